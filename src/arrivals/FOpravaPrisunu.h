#pragma once

#include <QList>
#include <QSqlQuery>
#include <QVariant>
#include <array>

#include "DMHlavny.h"
#include "FSFarmy.h"
#include "UDefinicie.h"
#include "UOpravaPrisunu.h"
#include "UOvladacePrisunu.h"
#include "UPrisun.h"
#include "UOknoFarmy.h"

class TDatum;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolButton;
class TLookupCombo;
class TRadioHodnoty;
class TSpolocneUdaje;

// The arrivals already recorded on the current farm: the list, the selected
// movement in the controls, its correction ("&Ulož") and its deletion
// ("&Zrušiť prísun"). The event of a recorded arrival stays; its ear tag may
// be corrected to another animal. Each change keeps a row of history.
class TFormOpravaPrisunu : public TOknoFarmy
{
    Q_OBJECT

public:
    TFormOpravaPrisunu(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent = nullptr);

private:
    QString AktKod;
    QString AktSkupina;
    TStavZvierata StavZvierata = TStavZvierata::MimoRegistra;
    bool MatkaVRegistri = false;
    bool JeMajitel = false;
    // The movement shown: its id (0 for none) and the ear tag and date it was recorded with.
    int IdPohybu = 0;
    QString ZvStatPrisunu;
    QString CisloPrisunu;
    QDateTime DatumEvid;
    TUdalost Udalost;
    // The arrival as the controls showed it, before the user changed anything.
    TPrisun m_zobrazenyPrisun;
    // While set, a change of the list's current row does not show it.
    bool BezZobrazenia = false;
    // The day up to which the farm's changes were reported.
    QVariant HlasDo;

    QLineEdit *EditUdalost;
    TDatum *DateTimePickerDatumPrisunu;
    QLineEdit *MaskEditFarmaPrisunu;
    QToolButton *SpeedButtonNajdiFarmu;
    TLookupCombo *ComboBoxStatPrisunu;
    QLabel *LabelUzHlasene;
    TLookupCombo *ComboBoxZvieraStat;
    QLineEdit *MaskEditZvieraCislo;
    TLookupCombo *ComboBoxPovodnyStat;
    QLineEdit *EditPovodneCislo;
    TDatum *DateTimePickerDatumNarodenia;
    TRadioHodnoty *RadioGroupPohlavie;
    std::array<TLookupCombo *, 5> m_plemena{};
    std::array<QLineEdit *, 4> m_podiely{};
    TLookupCombo *ComboBoxPodielKrvi;
    TLookupCombo *ComboBoxLinia;
    QLineEdit *MaskEditRegister;
    TLookupCombo *ComboBoxOtecStat;
    QLineEdit *MaskEditOtecCislo;
    TLookupCombo *ComboBoxMatkaStat;
    QLineEdit *MaskEditMatkaCislo;
    TLookupCombo *ComboBoxDonorkaStat;
    QLineEdit *MaskEditDonorkaCislo;
    TLookupCombo *ComboBoxFarba;
    QLineEdit *EditUsneCisloLave;
    QLineEdit *EditUsneCisloPrave;
    QLabel *LabelMajitel;
    TLookupCombo *DBLookupComboBoxMajitel;
    TRadioHodnoty *RadioGroupUzitZam;
    QPushButton *BitBtnUloz;
    QPushButton *BitBtnZrusPrisun;
    QPushButton *BitBtnKoniec;
    QLineEdit *EditZvieraStat;
    QLineEdit *EditZvieraCislo;
    QPushButton *BitBtnVyhladaj;
    QGroupBox *GroupBoxPrisuny;
    QTableView *DBGridPrisuny;
    QStatusBar *StatusBarPrisuny;

    TZoznam *ADOQueryPrisuny;
    TFormSFarmy FormSFarmy;

    void VytvorOvladace();
    void VytvorRozlozenie();
    void PripojObsluhy();
    void PripravDotazy();
    void FormShow() override;
    void FormClose();
    void OtvorZoznamy();
    void OtvorPrisuny();
    void ZobrazPrisun();
    void NastavEdit();
    TOvladacePrisunu OvladacePrisunu() const;
    TKontextPrisunu KontextPrisunu() const;
    void Odmietni(const TOdmietnutie &odmietnutie);
    // The identity check's refusal with the message that comes before it.
    void OdmietniZmenu(const TZmenaZvierata &zmena);
    bool PotvrdHlasene();

    // Field handlers.
    void MaskEditZvieraCisloExit();
    void DateTimePickerDatumPrisunuExit();
    void DateTimePickerDatumNarodeniaExit();
    void MaskEditMatkaCisloExit();
    void MaskEditDonorkaCisloExit();
    void RadioGroupPohlavieClick();
    void RadioGroupUzitZamClick();
    void BitBtnVyhladajClick();

    // Correction and deletion.
    TPrisun NacitajOpravu() const;
    void BitBtnUlozClick();
    void BitBtnZrusPrisunClick();
    // The changed or deleted movement brought up to date in the list, and the first row shown.
    void ObnovPoZmene(int idPohybu);

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    QList<TUdalost> m_udalosti;

    QSqlQuery ADOQueryPUdalosti;
    TZoznamyPrisunu m_zoznamy;
};
