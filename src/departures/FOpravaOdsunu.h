#pragma once

#include <QList>
#include <QSqlQuery>
#include <QVariant>
#include <functional>

#include "FMajitelia.h"
#include "FSFarmy.h"
#include "UOpravaOdsunu.h"
#include "UOknoFarmy.h"

class QCheckBox;
class TDatum;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TDataModuleHlavny;
class TLookupCombo;
class TRadioHodnoty;
class TSpolocneUdaje;

// The departures already recorded on the current farm: the list with its
// date filter and order, the selected departure in the controls, its
// correction ("&Ulož zmeny") and its deletion ("Zrušiť odsun"). Both follow
// up the register, the automatic arrival on an own farm and the history.
class TFormOpravaOdsunu : public TOknoFarmy
{
    Q_OBJECT

public:
    TFormOpravaOdsunu(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent = nullptr);

private:
    void VytvorOvladace();
    void VytvorRozlozenie();
    void PripojObsluhy();
    void FormShow() override;
    void OtvorZoznamy();
    void OtvorOdsuny();
    void NacitajOdsun();
    void NastavPoliaOpravy();

    void ComboBoxOUdalostExit();
    void MaskEditFarmaKamExit();
    void MaskEditZvieraCisloExit();
    void EditSkupinaExit();
    void MaskEditICOExit();
    void SpeedButtonVyberFarmuClick();
    void SpeedButtonVyberMajClick();
    void CheckBoxZapnutyClick();
    void ButtonVyhladajClick();
    void BitBtnUlozClick();
    void BitBtnVymazOdsunClick();
    bool KontrolaHlasenia();
    // The list read afresh for its order and filter, its first row shown.
    void ObnovZoznam();
    // The corrected or deleted departure brought up to date in the list
    // without reading it again, its first row shown.
    void ObnovPoZmene(int idPohybu);
    // Changes the list with no row loaded meanwhile, then shows its first row.
    void ZobrazPrvy(const std::function<void()> &zmena);

    TPolozkyOpravyOdsunu Polozky() const;
    TKontextOdsunu Kontext() const;
    QWidget *Pole(TPoleOdsunu pole) const;
    void Odmietni(const TOdmietnutieOdsunu &odmietnutie);

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    TFormSFarmy FormSFarmy;
    TFormMajitelia FormMajitelia;

    QList<TUdalost> m_udalosti;
    // The departure shown as stored; id 0 while none is shown.
    TPovodnyOdsun m_povodny;
    // The code whose rules the fields follow: the stored one, then the chosen one.
    QString m_kod;
    QString m_preEdit;
    // While set, a change of the list's current row does not load it.
    bool m_nacitava = false;
    // The day up to which the farm's changes were reported.
    QVariant m_hlasDo;

    QGroupBox *GroupBoxDetailyOdsunu;
    QLabel *LabelUdalost;
    TLookupCombo *ComboBoxOUdalost;
    QLabel *LabelDatumOdsunu;
    TDatum *DateTimePickerDatumOdsunu;
    QLabel *LabelUsnaZnackaNARV;
    TLookupCombo *ComboBoxZvStat;
    QLineEdit *MaskEditZvieraCislo;
    QLabel *LabelFarmaKam;
    QLineEdit *MaskEditFarmaKam;
    QToolButton *SpeedButtonVyberFarmu;
    QLabel *LabelSkupina1;
    QLabel *LabelSkupina2;
    QLineEdit *EditSkupina;
    QLabel *LabelStatKam;
    TLookupCombo *ComboBoxStatkam;
    QLabel *LabelICO;
    QLineEdit *MaskEditICO;
    QToolButton *SpeedButtonVyberMaj;
    QLabel *Label1;
    TDatum *DateTimePickerDatUh;
    QLabel *LabelUzHlasene;
    QPushButton *BitBtnUloz;
    QPushButton *BitBtnVymazOdsun;
    QPushButton *BitBtnKoniec;
    QGroupBox *GroupBoxOdsuny;
    QTableView *DBGridOdsuny;
    QGroupBox *GroupBoxFilter;
    TDatum *DateTimePickerOd;
    TDatum *DateTimePickerDo;
    QCheckBox *CheckBoxZapnuty;
    QGroupBox *GroupBoxVyhladaj;
    QLineEdit *MaskEditStat;
    QLineEdit *MaskEditCislo;
    QPushButton *ButtonVyhladaj;
    TRadioHodnoty *RadioGroupTriedenie;

    TZoznam *ADOQueryOdsuny;
    QSqlQuery ADOQueryOUdalosti;
    QSqlQuery ADOQueryStat;
};
