#pragma once

#include <QDialog>

#include "UHlasenie.h"

class QCheckBox;
class TDatum;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSqlQueryModel;
class QTableView;
class TDataModuleHlavny;
class TDataModuleZostavy;
class TLookupCombo;
class TRadioHodnoty;
class TSpolocneUdaje;

// The change report ("Hlásenie zmien HD") of the current farm: the period
// by recording time (from the last report, the last report again, chosen
// days) or one event code on one day; "Nastavenie OK" selects the report
// lines and lists what the register would question; "Vytvor výstup" prints
// the report, writes the Z file into Vystup/ and on confirmation records
// the lines in hlaszmien and moves the farm's last-report period.
class TFormHlasenie : public QDialog
{
    Q_OBJECT

public:
    TFormHlasenie(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy,
                  QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    QLineEdit *EditPosledneHlasenie;
    // Group "Nastavenie typu hlásenia".
    TRadioHodnoty *RadioGroupTypHlasenia;
    QGroupBox *GroupBoxPodlaDatumuZapisu;
    QRadioButton *RadioButtonOdPosledneho;
    QRadioButton *RadioButtonZopakovanie;
    QRadioButton *RadioButtonOdDo;
    QLabel *LabelOd;
    TDatum *DateTimePickerOd;
    QLabel *LabelDo;
    TDatum *DateTimePickerDo;
    QGroupBox *GroupBoxUdalost;
    QLabel *LabelKodUdal;
    TLookupCombo *DBLookupComboBoxKodUdal;
    QLabel *LabelDatUdal;
    TDatum *DateTimePickerDatUdal;
    QPushButton *BitBtnOK;
    // Group "Výstup".
    QCheckBox *CheckBoxZostava;
    QCheckBox *CheckBoxElForma;
    QPushButton *BitBtnVystup;
    // Group "Pohyby vybrané do hlásenia" and the check before sending.
    QTableView *DBGridHlasenie;
    QPlainTextEdit *MemoKontrola;
    QPushButton *BitBtnkoniec;

    QSqlQueryModel *ADOQueryHlasenie;

    void FormShow();
    void RadioGroupTypHlaseniaClick();
    void NastavVolbu(QRadioButton *volba);
    void BitBtnOKClick();
    void BitBtnVystupClick();

    void VytvorOvladace();
    void VytvorRozlozenie();
    void PripojObsluhy();
    void ZobrazPosledneHlasenie(const TStavHlaseni &stav);
    void OtvorRiadky();
    TNastavenieHlasenia Nastavenie() const;

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    TDataModuleZostavy &m_zostavy;
    // The selection of the last "Nastavenie OK", which a confirmation records.
    TObdobieHlasenia m_obdobie;
};
