#pragma once

#include <QDialog>
#include <QString>

// A window that works on one own farm: the main window opens it for the
// current farm with ZobrazPre, and each showing reads the window's content
// afresh (FormShow) through the error boundary under the window's caption.
class TOknoFarmy : public QDialog
{
    Q_OBJECT

public:
    // Opens the window, modal over its parent, for this farm; returns at once.
    void ZobrazPre(int farmaId);

protected:
    TOknoFarmy(const QString &titulokChyby, QWidget *parent);
    void showEvent(QShowEvent *udalost) override;
    // Prepares the window for the farm as it shows (not when it only comes
    // back from being minimised or covered).
    virtual void FormShow() = 0;
    int FarmaId() const { return m_farmaId; }

private:
    QString m_titulokChyby;
    int m_farmaId = 0;
};
