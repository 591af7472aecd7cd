// The field handlers of the new-arrival window: what happens as each field is left.
#include "FNovyPrisun.h"

#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QToolButton>
#include <optional>

#include "DMHlavny.h"
#include "UDatum.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "USql.h"

namespace {

// Shown by OznamVekMatky for event 32 when CeleDni of the birth and arrival dates is under 540,
// which is 18 months of 30 days each.
const QString textVekMatky = QStringLiteral("Vek matky je menší ako 18 mesiacov.");
const QString textCisloNARV = QStringLiteral("Nekorektne uvedené číslo NARV !");

// Shows the text with the information icon and no title of its own.
void Informacia(const QString &text)
{
    UkazSpravu(text, QString(), TIkona::Informacia);
}

// Asks a yes/no question under the new-arrival title, with yes as the default; true only on a yes.
// KontextPrisunu passes this function to the shared checks as the way they ask the user.
bool Otazka(const QString &text)
{
    return UkazSpravu(text, QStringLiteral("Nový prísun"), TIkona::Informacia, TTlacidla::AnoNie, TOdpoved::Ano) ==
           TOdpoved::Ano;
}

} // namespace

// Built again on each call, so the shared checks see the farm, the event now chosen with its code,
// note and group, the sire's register text and the first breed's keys as they stand at that
// moment.
TKontextPrisunu TFormNovyPrisun::KontextPrisunu() const
{
    TKontextPrisunu kontext = KontextFarmy(FarmaId(), m_hlavny);
    kontext.Udalost = TUdalost{ZvolenaUdalost(), AktKod, PoznamkaUdalosti, AktSkupina};
    kontext.TextRegistraOtca = m_polia.OtecRegister->text();
    kontext.Plemena = m_polia.Plemena[0]->Kluce();
    kontext.Otazka = Otazka;
    return kontext;
}

// Works on copies of the state key and the number, lets the shared DoplnZnacku complete them with
// the home state, and writes back only a part that changed.
void TFormNovyPrisun::DoplnZnacku(TLookupCombo *stat, QLineEdit *cislo)
{
    QString kluc = stat->Kluc();
    QString text = cislo->text();
    ::DoplnZnacku(kluc, text, m_hlavny.DomaciStat);
    if (text != cislo->text())
        cislo->setText(text);
    if (kluc != stat->Kluc())
        stat->NastavKluc(kluc);
}

// A number that is not a positive number is refused with a message and the tag is left
// uncompleted; true means the number passed and the tag was completed.
bool TFormNovyPrisun::KontrolaCislaZvierata()
{
    if (!JeKladneCislo(m_polia.ZvieraCislo->text())) {
        ChybovyBoxPrisunu(textCisloNARV);
        return false;
    }
    DoplnZnacku(m_polia.ZvieraStat, m_polia.ZvieraCislo);
    return true;
}

void TFormNovyPrisun::DBEditZvieraCisloExit()
{
    // Leaving a wrong number keeps the focus where the user went.
    if (!KontrolaCislaZvierata())
        return;
    // precitany keeps the record as read, so ZobrazDoplnene shows only what KontrolaStavuZvierata
    // then changes in m_prisun.
    NacitajPrisun();
    const TPrisun precitany = m_prisun;
    const TStavPrisunu stav = KontrolaStavuZvierata(m_dm, m_prisun, KontextPrisunu(), true);
    StavZvierata = stav.Zviera.Stav;
    ZobrazDoplnene(precitany);
    // The register's data fill the fields before any refusal is shown on them.
    if (stav.PrevziatZRegistra)
        PrevezmiZRegistra(stav.Zviera);
    Prijate(stav.Odmietnutie);
    // For codes "08" and "09" the interval check also runs; it picks the animal or the mother by
    // the event's id, not by this code.
    if (AktKod == QLatin1String("08") || AktKod == QLatin1String("09"))
        KontrolaMedziobdobia();
}

// An animal back from no farm: its register data fill the fields.
void TFormNovyPrisun::PrevezmiZRegistra(const TNajdeneZviera &zviera)
{
    ZobrazZRegistra(m_polia, zviera, true);
    m_polia.Majitel->NastavKluc(zviera.Hodnota(QStringLiteral("Vlastnik_id")).toString());
    QString pohlavie = zviera.Hodnota(QStringLiteral("Pohlavie")).toString();
    // The register's sex is put in only when PohlaviePodlaUdalosti accepts it for the event;
    // otherwise the refusal is shown and the field keeps its value.
    if (Prijate(PohlaviePodlaUdalosti(pohlavie, KontextPrisunu())))
        m_polia.Pohlavie->NastavHodnotu(pohlavie);
}

void TFormNovyPrisun::OznamVekMatky(const QString &text)
{
    // Only event 32 is judged. For example, CeleDni of 59 is under 540, so the message is shown;
    // 600 shows nothing.
    if (ZvolenaUdalost() == 32 &&
        CeleDni(m_polia.DatumNarodenia->date(), m_polia.DatumPrisunu->date()) < 540)
        Informacia(text);
}

void TFormNovyPrisun::DateTimePickerDatumPrisunuExit()
{
    // The age is judged on the birth date as typed, before the arrival date replaces it.
    if (OpustenyDatumNarodenia)
        OznamVekMatky(textVekMatky);
    // Each leave of the arrival date copies it into the birth date, replacing a birth date typed
    // before.
    m_polia.DatumNarodenia->setDate(m_polia.DatumPrisunu->date());
    // Tells DateTimePickerDatumNarodeniaExit and KontrolaMedziobdobia that the arrival date has
    // been left; BitBtnUlozClick clears it.
    OpustenyDatumPrisunu = true;
    ZobrazPocitadloDni();
}

void TFormNovyPrisun::DateTimePickerDatumNarodeniaExit()
{
    // In the groups that JeSkupina matches for "14", the arrival date follows the birth date and
    // the day counter is redrawn against today.
    if (JeSkupina(AktSkupina, "14")) {
        m_polia.DatumPrisunu->setDate(m_polia.DatumNarodenia->date());
        LabelPocDni->setText(TextPocitadlaDni +
                             QString::number(CeleDni(QDate::currentDate(), m_polia.DatumPrisunu->date())));
    }
    if (m_polia.DatumNarodenia->date() > m_polia.DatumPrisunu->date()) {
        ChybovyBoxPrisunu(QStringLiteral("Dátum narodenia je väčší ako dátum prísunu!"));
        // The message is shown for every group, but group "6" does not get the focus back on the
        // birth date.
        if (AktSkupina != QLatin1String("6"))
            m_polia.DatumNarodenia->setFocus();
    }
    OpustenyDatumNarodenia = true;
    // The age is told only once both dates have been left, in either order.
    if (OpustenyDatumPrisunu)
        OznamVekMatky(textVekMatky + QLatin1Char(')'));
}

void TFormNovyPrisun::DBEditFarmaPrisunuExit()
{
    // With ZvolenaUdalost at 0 the farm is not checked.
    if (ZvolenaUdalost() != 0)
        Prijate(KontrolaFarmyPrisunu(m_polia.FarmaPrisunu->text(), KontextPrisunu()));
}

void TFormNovyPrisun::SpeedButtonNajdiFarmuClick()
{
    FormSFarmy.VyberDo(m_polia.FarmaPrisunu);
}

void TFormNovyPrisun::NastavZvStat()
{
    // Only in group "3": the arrival state, once accepted, becomes the animal's ear-tag state as
    // well.
    if (AktSkupina == QLatin1String("3") &&
        Prijate(KontrolaStatuPrisunu(m_polia.StatPrisunu->Kluc(), KontextPrisunu())))
        m_polia.ZvieraStat->NastavKluc(m_polia.StatPrisunu->Kluc());
}

std::optional<TNajdeneZviera> TFormNovyPrisun::StavMatky()
{
    const QString cislo = m_polia.MatkaCislo->text();
    // An empty mother number gives no lookup, so the caller skips all checks on the mother.
    if (cislo.isEmpty())
        return std::nullopt;
    return NajdiZviera2(m_dm, m_polia.MatkaStat->Kluc(), cislo);
}

void TFormNovyPrisun::DBEditMatkaCisloExit()
{
    // A refused number stops here, before the tag is completed.
    if (!Prijate(KontrolaCislaZnacky(m_polia.MatkaCislo->text(), TPolePrisunu::MatkaCislo)))
        return;
    DoplnZnacku(m_polia.MatkaStat, m_polia.MatkaCislo);
    const std::optional<TNajdeneZviera> matka = StavMatky();
    if (matka) {
        StavZvierata = matka->Stav;
        const QString uzitZam = matka->Hodnota(QStringLiteral("UzitZam")).toString();
        // In the groups matched by "147", an unconfirmed mother gets the focus back, yet the
        // checks below still run.
        if (JeSkupina(AktSkupina, "147") && !PotvrdMatku(m_dm, *matka, QStringLiteral("Nový prísun")))
            m_polia.MatkaCislo->setFocus();
        Prijate(KontrolaPohlaviaMatky(*matka, KontextPrisunu()));
        // Read later by DBRadioGroupUzitZamClick through KontrolaUzitZamMatky.
        MatkaVRegistri = matka->VRegistri();
        // The production type is taken over only from a mother in the register, in the groups
        // matched by "14", and only a value JeUzitZam accepts.
        if (MatkaVRegistri && JeSkupina(AktSkupina, "14") && JeUzitZam(uzitZam))
            m_polia.UzitZam->NastavHodnotu(uzitZam);
    }
    // Runs even when no mother was found, so the interval is judged on the numbers as they now
    // stand.
    KontrolaMedziobdobia();
}

void TFormNovyPrisun::DBEditDonorkaCisloExit()
{
    if (!Prijate(KontrolaCislaZnacky(m_polia.DonorkaCislo->text(), TPolePrisunu::DonorkaCislo)))
        return;
    DoplnZnacku(m_polia.DonorkaStat, m_polia.DonorkaCislo);
    const QString cislo = m_polia.DonorkaCislo->text();
    if (!cislo.isEmpty())
        Prijate(KontrolaDonorky(m_dm, m_polia.DonorkaStat->Kluc(), cislo, KontextPrisunu(), DonorkaNaFarme));
}

void TFormNovyPrisun::DBEditOtecCisloExit()
{
    DoplnZnacku(m_polia.OtecStat, m_polia.OtecCislo);
}

void TFormNovyPrisun::EditOtecRegisterExit()
{
    OpustRegisterOtca(m_polia.OtecRegister);
}

void TFormNovyPrisun::DBRadioGroupPohlavieClick()
{
    m_polia.Plemena[0]->setFocus();
}

void TFormNovyPrisun::DBLookupComboBoxPlemenoExit(int n)
{
    // n counts from 1: breed n passes the focus to share n, held at index n - 1.
    m_polia.Podiely[n - 1]->setFocus();
}

void TFormNovyPrisun::DBEditkrvExit(int n)
{
    PouziPravidloPodielu(m_polia, n);
}

void TFormNovyPrisun::DBRadioGroupUzitZamClick()
{
    KontrolaUzitZamMatky(m_polia, AktSkupina, MatkaVRegistri);
}

void TFormNovyPrisun::DBLookupComboBoxPodielKrviEnter()
{
    // The range comes from breeds 2 to 4 (indices 1 to 3); the list of compositions is refilled
    // for it, and an upper bound of "00" is also selected.
    const auto [od, po] = RozsahSkladby(m_polia.Plemena[1]->Kluc(), m_polia.Plemena[2]->Kluc(),
                                        m_polia.Plemena[3]->Kluc());
    m_zoznamy.NaplnSkladby(m_polia.PodielKrvi, od, po);
    if (po == QLatin1String("00"))
        m_polia.PodielKrvi->NastavKluc(po);
}

// Whole days from the cow's last calving or abortion that no later event
// cancelled to the arrival date; none when there is no such event.
std::optional<int> TFormNovyPrisun::DniOdPoslednehoOtelenia(const QString &stat, const QString &cislo)
{
    // No calving or abortion found gives no day count, and UpozornenieMedziobdobia receives an
    // empty value.
    const std::optional<QDate> otelenie = PosledneOtelenie(m_dm.ADOConnectionVuradeDE(), stat, cislo);
    if (!otelenie)
        return std::nullopt;
    return CeleDni(m_polia.DatumPrisunu->date(), *otelenie);
}

void TFormNovyPrisun::KontrolaMedziobdobia()
{
    const int udalost = ZvolenaUdalost();
    // Events are matched by id: 1 and 2 check the mother, 30 and 33 the animal, 32 the mother's
    // age; event 0 and any other id check nothing.
    if (udalost == 0)
        return;
    const auto upozorni = [this, udalost](QComboBox *stat, QLineEdit *cislo) {
        // A tag missing its state or its number is skipped, so no lookup runs on half a tag.
        if (stat->currentText().isEmpty() || cislo->text().isEmpty())
            return;
        if (const std::optional<QString> upozornenie =
                UpozornenieMedziobdobia(udalost, DniOdPoslednehoOtelenia(stat->currentText(), cislo->text())))
            Informacia(*upozornenie);
    };
    if (udalost == 1 || udalost == 2) {
        upozorni(m_polia.MatkaStat, m_polia.MatkaCislo);
    } else if (udalost == 33 || udalost == 30) {
        upozorni(m_polia.ZvieraStat, m_polia.ZvieraCislo);
    } else if (udalost == 32 && OpustenyDatumPrisunu && OpustenyDatumNarodenia) {
        OznamVekMatky(textVekMatky);
    }
}
