#pragma once

#include <QList>
#include <QSqlQuery>

#include "FMajitelia.h"
#include "FSFarmy.h"
#include "UOdsun.h"
#include "UOknoFarmy.h"

class TDatum;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDataModuleHlavny;
class TFormPremiestnenie;
class TFrameVyberZvierat;
class TLookupCombo;
class TSpolocneUdaje;

// A new departure of many animals from the current farm: the animals are
// picked above, one event below is written for each of them by "&Ulož". The
// event's field class and code decide which destination fields are open; a
// sale to an own farm records the arrival there too, and a sale may go on
// to the movement document.
class TFormOdsun : public TOknoFarmy
{
    Q_OBJECT

public:
    TFormOdsun(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TFormPremiestnenie &premiestnenie,
               QWidget *parent = nullptr);

private:
    void VytvorOvladace();
    void VytvorRozlozenie();
    void PripojObsluhy();
    void FormShow() override;
    void OtvorZoznamy();
    void VycistiOdsun();
    void NastavPolia();

    void DBLookupComboBoxUdalostExit();
    void EditFarmaKamExit();
    void MaskEditICOExit();
    void EditSkupinaExit();
    void SpeedButtonVyberFarmuClick();
    void SpeedButtonVyberMajClick();
    void BitBtnUlozClick();
    void PonukniDoklad(const TPripravenyOdsun &odsun);

    TPolozkyOdsunu Polozky() const;
    TKontextOdsunu Kontext() const;
    QWidget *Pole(TPoleOdsunu pole) const;
    void Odmietni(const TOdmietnutieOdsunu &odmietnutie);

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    TFormPremiestnenie &m_premiestnenie;
    TFormSFarmy FormSFarmy;
    TFormMajitelia FormMajitelia;

    // The event taken when the event list was last left.
    TUdalost m_udalost;
    QList<TUdalost> m_udalosti;

    TFrameVyberZvierat *m_vyber;
    QGroupBox *GroupBoxUdalost;
    QLabel *LabelUdalost;
    TLookupCombo *DBLookupComboBoxUdalost;
    QLabel *LabelDatumOdsunu;
    TDatum *DateTimePickerDatumOdsunu;
    QLabel *LabelFarmaKam;
    QLineEdit *EditFarmaKam;
    QToolButton *SpeedButtonVyberFarmu;
    QLabel *LabelSkupina1;
    QLabel *LabelSkupina2;
    QLineEdit *EditSkupina;
    QLabel *LabelStatKam;
    TLookupCombo *DBLookupComboBoxStatKam;
    QLabel *LabelICO;
    QLineEdit *MaskEditICO;
    QToolButton *SpeedButtonVyberMaj;
    QLabel *Label1;
    TDatum *DateTimePickerDatUh;
    QPushButton *BitBtnUloz;
    QPushButton *BitBtnKoniec;

    QSqlQuery ADOQueryOUdalosti;
    QSqlQuery ADOQueryStat;
};
