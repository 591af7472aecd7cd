// The save of the new-arrival window: the record read from the controls, the
// checks and the save of the arrival's layer, their refusals and completions
// shown on the controls.
#include "FNovyPrisun.h"

#include <QLineEdit>
#include <QTableView>

#include "DMHlavny.h"
#include "UHistoria.h"
#include "UDatum.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "USql.h"
#include "UZoznam.h"

namespace {

std::array<QString *, 5> PolePlemien(TZviera &z)
{
    return {&z.PL1, &z.PL2, &z.PL3, &z.PL4, &z.PL5};
}

std::array<double *, 4> PolePodielov(TZviera &z)
{
    return {&z.Pk1, &z.Pk2, &z.Pk3, &z.Pk4};
}

} // namespace

void TFormNovyPrisun::NacitajPrisun()
{
    m_prisun.Vynuluj();
    TZviera &z = m_prisun.Zviera;
    m_prisun.Udal_ID = ZvolenaUdalost();
    m_prisun.DatUdal = DateTimePickerDatumPrisunu->date();
    m_prisun.POCisFarmy = DBEditFarmaPrisunu->text();
    m_prisun.POStat = DBLookupComboBoxStatPrisunu->Kluc();
    z.ZVStat = DBLookupComboBoxZvieraStat->Kluc();
    z.JCNARV = DBEditZvieraCislo->text();
    z.LUC = DBEditUsneCisloLave->text();
    z.PUC = DBEditUsneCisloPrave->text();
    z.PovZVStat = DBLookupComboBoxPovodnyStat->Kluc();
    z.PovJCNARV = DBEditPovodneCislo->text();
    z.DatNar = DateTimePickerDatumNarodenia->date();
    z.Pohlavie = DBRadioGroupPohlavie->Hodnota();
    for (int i = 0; i < 5; ++i) {
        *PolePlemien(z)[i] = m_plemena[i]->Kluc();
        if (i < 4)
            *PolePodielov(z)[i] = CitajPodiel(m_podiely[i]->text());
    }
    z.KodFarby = DBLookupComboBoxFarba->Kluc();
    z.OtLinia = DBLookupComboBoxLinia->Kluc();
    z.KodPKrvi = DBLookupComboBoxPodielKrvi->Kluc();
    z.OtRegister = CisloRegistraOtca(EditOtecRegister->text()).value_or(0);
    z.OtStat = DBLookupComboBoxOtecStat->Kluc();
    z.OtJCNARV = DBEditOtecCislo->text();
    z.MaStat = DBLookupComboBoxMatkaStat->Kluc();
    z.MaJCNARV = DBEditMatkaCislo->text();
    z.DonorStat = DBLookupComboBoxDonorkaStat->Kluc();
    z.DonorJCNARV = DBEditDonorkaCislo->text();
    z.Vlastnik_ID = DBLookupComboBoxMajitel->Kluc().toInt();
    if (DBRadioGroupUzitZam->isEnabled() && !DBRadioGroupUzitZam->Hodnota().isEmpty())
        z.UzitZam = DBRadioGroupUzitZam->Hodnota();
}

void TFormNovyPrisun::Odmietni(const TOdmietnutie &odmietnutie)
{
    OdmietniNaOvladaci(OvladacePrisunu(), odmietnutie);
}

bool TFormNovyPrisun::Prijate(const std::optional<TOdmietnutie> &odmietnutie)
{
    if (odmietnutie)
        Odmietni(*odmietnutie);
    return !odmietnutie;
}

void TFormNovyPrisun::ZobrazDoplnene(const TPrisun &precitany)
{
    const TZviera &pred = precitany.Zviera;
    const TZviera &z = m_prisun.Zviera;
    const auto znacka = [](TLookupCombo *stat, QLineEdit *cislo, const QString &novyStat, const QString &noveCislo) {
        if (cislo->text() != noveCislo)
            cislo->setText(noveCislo);
        if (stat->Kluc() != novyStat)
            stat->NastavKluc(novyStat);
    };
    znacka(DBLookupComboBoxZvieraStat, DBEditZvieraCislo, z.ZVStat, z.JCNARV);
    znacka(DBLookupComboBoxMatkaStat, DBEditMatkaCislo, z.MaStat, z.MaJCNARV);
    znacka(DBLookupComboBoxDonorkaStat, DBEditDonorkaCislo, z.DonorStat, z.DonorJCNARV);
    if (z.DatNar != pred.DatNar)
        DateTimePickerDatumNarodenia->setDate(z.DatNar);
    if (z.Pohlavie != pred.Pohlavie)
        DBRadioGroupPohlavie->NastavHodnotu(z.Pohlavie);
    if (z.UzitZam != pred.UzitZam)
        DBRadioGroupUzitZam->NastavHodnotu(z.UzitZam);
}

void TFormNovyPrisun::BitBtnUlozClick()
{
    OpustenyDatumPrisunu = false;
    OpustenyDatumNarodenia = false;
    // The main window offers the window only with a farm current; without
    // one the animal would be recorded on no farm.
    if (FarmaId() == 0) {
        VyzvaNaVyberFarmy();
        return;
    }
    // The save puts the focus on a refused field or on the next animal: no
    // field is left by the user meanwhile.
    const TBezOdchodov bezOdchodov(this);
    NacitajPrisun();
    const TUdalost *udalost = NajdiUdalost(m_prisun.Udal_ID);
    if (udalost) {
        AktKod = udalost->Kod;
        AktSkupina = udalost->PreEdit;
        PoznamkaUdalosti = udalost->Poznamka;
    }
    TKontextPrisunu kontext = KontextPrisunu();
    if (!udalost)
        kontext.Udalost.reset();
    const TPrisun precitany = m_prisun;
    // A failure leaves the handler for the error boundary, before the message of the save.
    const TKontrolaPrisunu kontrola = KontrolaPrisunu(m_dm, m_prisun, kontext);
    ZobrazDoplnene(precitany);
    StavZvierata = kontrola.StavZvierata;
    MatkaVRegistri = kontrola.MatkaVRegistri.value_or(MatkaVRegistri);
    DonorkaNaFarme = kontrola.DonorkaNaFarme.value_or(DonorkaNaFarme);
    if (!Prijate(kontrola.Odmietnutie))
        return;
    UlozPrisun(m_dm, m_prisun, kontext, kontrola.StavZvierata);
    // Confirmed once committed: a failing commit must not follow a "saved".
    UkazSpravu(QStringLiteral("Prísun bol vložený."), QString(), TIkona::Informacia);
    // The arrival is saved; a failed refresh only leaves the list as it was.
    // The list takes in the new movement alone, not read again whole.
    Chranene([this] {
        // The register rows have no ids of their own: the last id is the movement's.
        ADOQueryPrisuny->ObnovRiadok({IdPoslednehoVlozenia(m_dm.ADOConnectionVuradeDE())}, true);
        // A saved row's values may be longer than those the columns were sized for.
        DBGridPrisuny->resizeColumnsToContents();
        DataSourcePrisunyDataChange();
    }, TitulokPrisunu);
    const TPrisun ulozeny = m_prisun;
    VycistiZviera();
    PredvyplnDalsie(ulozeny);
    OpustenyDatumPrisunu = false;
    OpustenyDatumNarodenia = false;
    DBLookupComboBoxZvieraStat->setFocus();
}

// The form proposes the next animal of the same kind: the next number, the
// same event, dates, breed composition, sex, colour, owner and production type.
void TFormNovyPrisun::PredvyplnDalsie(const TPrisun &ulozeny)
{
    const TZviera &z = ulozeny.Zviera;
    DBLookupComboBoxUdalost->NastavKluc(QString::number(ulozeny.Udal_ID));
    DateTimePickerDatumPrisunu->setDate(ulozeny.DatUdal);
    DateTimePickerDatumNarodenia->setDate(z.DatNar);
    DBEditFarmaPrisunu->setText(ulozeny.POCisFarmy);
    DBLookupComboBoxStatPrisunu->NastavKluc(ulozeny.POStat);
    DBLookupComboBoxZvieraStat->NastavKluc(z.ZVStat);
    bool cislo = false;
    const qulonglong jcnarv = z.JCNARV.trimmed().toULongLong(&cislo);
    const QString dalsie = DoplnNuly(QString::number(jcnarv + 1));
    if (cislo && dalsie.size() <= DlzkaCislaZvierata)  // no proposal past the last number
        DBEditZvieraCislo->setText(dalsie);
    DBRadioGroupPohlavie->NastavHodnotu(z.Pohlavie);
    for (int i = 0; i < 5; ++i) {
        m_plemena[i]->NastavKluc(Plemena(z)[i]);
        if (i < 4 && Podiely(z)[i] != 0)
            m_podiely[i]->setText(TextPodielu(Podiely(z)[i]));
    }
    DBLookupComboBoxLinia->NastavKluc(z.OtLinia);
    DBLookupComboBoxFarba->NastavKluc(z.KodFarby);
    DBRadioGroupUzitZam->NastavHodnotu(z.UzitZam);
    DBLookupComboBoxPodielKrvi->NastavKluc(z.KodPKrvi);
    DBLookupComboBoxMajitel->NastavKluc(z.Vlastnik_ID ? QString::number(z.Vlastnik_ID) : QString());
}
