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

void TFormNovyPrisun::NacitajPrisun()
{
    m_prisun = m_polia.Prisun();
    m_prisun.Udal_ID = ZvolenaUdalost();
}

void TFormNovyPrisun::Odmietni(const TOdmietnutie &odmietnutie)
{
    OdmietniNaOvladaci(m_polia, odmietnutie);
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
    znacka(m_polia.ZvieraStat, m_polia.ZvieraCislo, z.ZVStat, z.JCNARV);
    znacka(m_polia.MatkaStat, m_polia.MatkaCislo, z.MaStat, z.MaJCNARV);
    znacka(m_polia.DonorkaStat, m_polia.DonorkaCislo, z.DonorStat, z.DonorJCNARV);
    if (z.DatNar != pred.DatNar)
        m_polia.DatumNarodenia->setDate(z.DatNar);
    if (z.Pohlavie != pred.Pohlavie)
        m_polia.Pohlavie->NastavHodnotu(z.Pohlavie);
    if (z.UzitZam != pred.UzitZam)
        m_polia.UzitZam->NastavHodnotu(z.UzitZam);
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
    m_polia.ZvieraStat->setFocus();
}

// The form proposes the next animal of the same kind: the next number, the
// same event, dates, breed composition, sex, colour, owner and production type.
void TFormNovyPrisun::PredvyplnDalsie(const TPrisun &ulozeny)
{
    const TZviera &z = ulozeny.Zviera;
    DBLookupComboBoxUdalost->NastavKluc(QString::number(ulozeny.Udal_ID));
    m_polia.DatumPrisunu->setDate(ulozeny.DatUdal);
    m_polia.DatumNarodenia->setDate(z.DatNar);
    m_polia.FarmaPrisunu->setText(ulozeny.POCisFarmy);
    m_polia.StatPrisunu->NastavKluc(ulozeny.POStat);
    m_polia.ZvieraStat->NastavKluc(z.ZVStat);
    bool cislo = false;
    const qulonglong jcnarv = z.JCNARV.trimmed().toULongLong(&cislo);
    const QString dalsie = DoplnNuly(QString::number(jcnarv + 1));
    if (cislo && dalsie.size() <= DlzkaCislaZvierata)  // no proposal past the last number
        m_polia.ZvieraCislo->setText(dalsie);
    m_polia.Pohlavie->NastavHodnotu(z.Pohlavie);
    for (int i = 0; i < 5; ++i) {
        m_polia.Plemena[i]->NastavKluc(Plemena(z)[i]);
        if (i < 4 && Podiely(z)[i] != 0)
            m_polia.Podiely[i]->setText(TextPodielu(Podiely(z)[i]));
    }
    m_polia.Linia->NastavKluc(z.OtLinia);
    m_polia.Farba->NastavKluc(z.KodFarby);
    m_polia.UzitZam->NastavHodnotu(z.UzitZam);
    m_polia.PodielKrvi->NastavKluc(z.KodPKrvi);
    m_polia.Majitel->NastavKluc(z.Vlastnik_ID ? QString::number(z.Vlastnik_ID) : QString());
}
