#pragma once

#include <QList>
#include <QSqlQuery>
#include <array>
#include <optional>

#include "DMHlavny.h"
#include "FSFarmy.h"
#include "UDefinicie.h"
#include "FPoliaPrisunu.h"
#include "UPravidlaPrisunu.h"
#include "UPrisun.h"
#include "USql.h"
#include "UOknoFarmy.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class TChybaSql;
class TDataModuleHlavny;
class TLookupCombo;
class TSpolocneUdaje;

// The caption of the arrival windows' message boxes, and their error box.
inline const QString TitulokPrisunu = QStringLiteral("Prísun");
void ChybovyBoxPrisunu(const QString &text);

// A new arrival of one animal on the current farm: a birth, a purchase, an
// import, a cancelled departure or an event on a cow already on the farm.
// The event's edit group and code decide which fields are open, each field is
// checked as it is left, and "&Ulož" writes the movement and brings the
// animal's register row into step in one transaction.
class TFormNovyPrisun : public TOknoFarmy
{
    Q_OBJECT

public:
    TFormNovyPrisun(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    QString AktKod;
    QString AktSkupina;
    QString PoznamkaUdalosti;
    TStavZvierata StavZvierata = TStavZvierata::MimoRegistra;
    bool MatkaVRegistri = false;
    bool DonorkaNaFarme = false;
    bool JeMajitel = false;
    bool OpustenyDatumPrisunu = false;
    bool OpustenyDatumNarodenia = false;

    // Controls of the entry area, in tab order.
    TLookupCombo *DBLookupComboBoxUdalost;
    // The animal's fields, shared with the correction window.
    TPoliaPrisunu m_polia;
    QLabel *LabelPocDni;
    QPushButton *BitBtnUloz;
    QPushButton *BitBtnKoniec;
    QGroupBox *GroupBoxPrisuny;
    QTableView *DBGridPrisuny;
    QStatusBar *StatusBarPrisuny;

    TZoznam *ADOQueryPrisuny;
    TFormSFarmy FormSFarmy;

    // Window life cycle and event rules.
    void FormShow() override;
    void FormClose();
    void NastavEdit();
    void DBLookupComboBoxUdalostExit();
    void VycistiFormular();
    void VycistiZviera();
    void DataSourcePrisunyDataChange();

    // Field handlers.
    void DBEditZvieraCisloExit();
    void DateTimePickerDatumPrisunuExit();
    void DateTimePickerDatumNarodeniaExit();
    void DBEditFarmaPrisunuExit();
    void SpeedButtonNajdiFarmuClick();
    void NastavZvStat();
    void DBEditMatkaCisloExit();
    void DBEditDonorkaCisloExit();
    void DBEditOtecCisloExit();
    void EditOtecRegisterExit();
    void DBRadioGroupPohlavieClick();
    void DBLookupComboBoxPlemenoExit(int n);  // breed 1 to 4
    void DBEditkrvExit(int n);                // share 1 to 4
    void DBRadioGroupUzitZamClick();
    void DBLookupComboBoxPodielKrviEnter();
    void KontrolaMedziobdobia();

    // Save.
    void BitBtnUlozClick();
    void NacitajPrisun();

    void VytvorOvladace();
    void VytvorRozlozenie();
    void PripojObsluhy();
    void PripravDotazy();
    void OtvorZoznamy();
    void OtvorPrisuny();
    void ZobrazPocitadloDni();
    const TUdalost *NajdiUdalost(int id) const;
    int ZvolenaUdalost() const;
    QString TitulokOkna() const;
    void PrevezmiZRegistra(const TNajdeneZviera &zviera);
    std::optional<int> DniOdPoslednehoOtelenia(const QString &stat, const QString &cislo);
    void OznamVekMatky(const QString &text);
    // The arrival's layer sees the window through these: the context of the
    // current farm and event, a refused field's control, a refusal shown
    // (true when there is none), what the layer completed in the record shown.
    TKontextPrisunu KontextPrisunu() const;
    void Odmietni(const TOdmietnutie &odmietnutie);
    bool Prijate(const std::optional<TOdmietnutie> &odmietnutie);
    void ZobrazDoplnene(const TPrisun &precitany);
    // An ear tag typed: the number padded with zeros, the home state given
    // to a number without one.
    void DoplnZnacku(TLookupCombo *stat, QLineEdit *cislo);
    // The animal's number must be a positive integer (error box); then its ear tag is completed.
    bool KontrolaCislaZvierata();
    // The dam as the register keeps her; nothing when no number is given.
    std::optional<TNajdeneZviera> StavMatky();
    void PredvyplnDalsie(const TPrisun &ulozeny);

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    TPrisun m_prisun;
    QList<TUdalost> m_udalosti;

    QSqlQuery ADOQueryUdalosti;
    TZoznamyPrisunu m_zoznamy;
};
