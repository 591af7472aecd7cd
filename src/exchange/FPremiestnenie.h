#pragma once

#include <QDate>
#include <QDialog>
#include <QMap>

#include "FSFarmy.h"
#include "USql.h"

class QCheckBox;
class TDatum;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTableView;
class QToolButton;
class TDataModuleHlavny;
class TDataModuleZostavy;
class TSpolocneUdaje;

// The movement document ("Doklad k premiestneniu HD") of one move from the
// current farm: one day, one destination farm, its owner and one group (or,
// for a cancelled move, the cancelling arrivals of that day). "Výber OK"
// makes the document lines; "Vytvor výstup" prints the document, writes the
// P/R file for the register and the E file for the receiving farm into
// Vystup/, and on confirmation appends the lines to the history presun.
class TFormPremiestnenie : public QDialog
{
    Q_OBJECT

public:
    TFormPremiestnenie(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy,
                       QWidget *parent = nullptr);

    // The departure save's way in: the move it has just recorded.
    void Vypln(const QDate &datum, const QString &cisFarmy, const QString &ico, const QString &skupina);

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    // Group "Výber premiestnenia", in tab order.
    QCheckBox *CheckBoxRusenie;
    TDatum *DateTimePickerDatumPrem;
    QLineEdit *MaskEditFarmaKam;
    QToolButton *ButtonFarmaKam;
    QLineEdit *EditNazovFarmyKam;
    QLineEdit *EditSkupina;
    QLineEdit *MaskEditICO;
    QLineEdit *MaskEditObchodnik;
    QToolButton *ButtonFarmaObch;
    QLineEdit *EditNazovO;
    QPushButton *BitBtnOK;
    // Group "Výstup premiestnenia".
    QCheckBox *CheckBoxZostava;
    QCheckBox *CheckBoxElForma;
    QCheckBox *CheckBoxExportOdsun;
    QPushButton *BitBtnVystup;
    // Group "Zobrazenie premiestnenia".
    QTableView *DBGridPresun;
    QPushButton *BitBtnKoniec;

    QSqlQueryModel *ADOQueryPresunXML;
    TFormSFarmy FormSFarmy;

    void FormShow();
    void MaskEditFarmaKamExit();
    void MaskEditObchodnikExit();
    void ButtonFarmaKamClick();
    void ButtonFarmaObchClick();
    void MaskEditICOExit();
    void EditSkupinaExit();
    void BitBtnOKClick();
    void BitBtnVystupClick();

    void VytvorOvladace();
    void VytvorRozlozenie();
    void PripojObsluhy();
    bool SkupinaJeSpravna();
    void OtvorRiadky();
    QMap<QString, QString> ParametreZostavy() const;
    void VytvorVystup();

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    TDataModuleZostavy &m_zostavy;
    // Set by "Výber OK"; they go into the file names.
    QString m_skupina;
    QDate m_datum;
};
