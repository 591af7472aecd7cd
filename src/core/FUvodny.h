#pragma once

#include <QDialog>

class QLabel;
class QPixmap;
class TDataModuleHlavny;

// The splash picture `sirka` pixels wide for a screen that shows one pixel
// as `pomerPixelov` device pixels: on a scaled screen it is drawn from the
// picture of twice the size, never enlarged from the small one.
QPixmap ObrazokUvodu(qreal pomerPixelov, int sirka = 520);

// The splash window shown for a moment at start: the picture, the product
// name, the title by the installation's type and the version.
class TFormUvodny : public QDialog
{
    Q_OBJECT

public:
    TFormUvodny(TDataModuleHlavny &dm, const QString &cestaIni, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *ImageUvod;
    QLabel *LabelNazov;
    QLabel *LabelTitul;
    QLabel *LabelVerzia;

    void FormShow();

    TDataModuleHlavny &m_dm;
    QString m_cestaIni;
};
