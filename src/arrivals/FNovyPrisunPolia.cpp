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

const QString textVekMatky = QStringLiteral("Vek matky je menší ako 18 mesiacov.");
const QString textCisloNARV = QStringLiteral("Nekorektne uvedené číslo NARV !");

void Informacia(const QString &text)
{
    UkazSpravu(text, QString(), TIkona::Informacia);
}

bool Otazka(const QString &text)
{
    return UkazSpravu(text, QStringLiteral("Nový prísun"), TIkona::Informacia, TTlacidla::AnoNie, TOdpoved::Ano) ==
           TOdpoved::Ano;
}

} // namespace

TKontextPrisunu TFormNovyPrisun::KontextPrisunu() const
{
    TKontextPrisunu kontext = KontextFarmy(FarmaId(), m_hlavny);
    kontext.Udalost = TUdalost{ZvolenaUdalost(), AktKod, PoznamkaUdalosti, AktSkupina};
    kontext.TextRegistraOtca = EditOtecRegister->text();
    kontext.Plemena = DBLookupComboBoxPlemeno1->Kluce();
    kontext.Otazka = Otazka;
    return kontext;
}

TOvladacePrisunu TFormNovyPrisun::OvladacePrisunu() const
{
    return {DBLookupComboBoxUdalost, DateTimePickerDatumPrisunu, DBEditFarmaPrisunu, SpeedButtonNajdiFarmu,
            DBLookupComboBoxStatPrisunu, DBLookupComboBoxZvieraStat, DBEditZvieraCislo, DBLookupComboBoxPovodnyStat,
            DBEditPovodneCislo, DateTimePickerDatumNarodenia, DBRadioGroupPohlavie, m_plemena, m_podiely,
            DBLookupComboBoxPodielKrvi, DBLookupComboBoxFarba, DBLookupComboBoxLinia, EditOtecRegister,
            DBLookupComboBoxOtecStat, DBEditOtecCislo, DBLookupComboBoxMatkaStat, DBEditMatkaCislo,
            DBLookupComboBoxDonorkaStat, DBEditDonorkaCislo, DBEditUsneCisloLave, DBEditUsneCisloPrave,
            DBLookupComboBoxMajitel, DBRadioGroupUzitZam};
}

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

bool TFormNovyPrisun::KontrolaCislaZvierata()
{
    if (!JeKladneCislo(DBEditZvieraCislo->text())) {
        ChybovyBoxPrisunu(textCisloNARV);
        return false;
    }
    DoplnZnacku(DBLookupComboBoxZvieraStat, DBEditZvieraCislo);
    return true;
}

void TFormNovyPrisun::DBEditZvieraCisloExit()
{
    // Leaving a wrong number keeps the focus where the user went.
    if (!KontrolaCislaZvierata())
        return;
    NacitajPrisun();
    const TPrisun precitany = m_prisun;
    const TStavPrisunu stav = KontrolaStavuZvierata(m_dm, m_prisun, KontextPrisunu(), true);
    StavZvierata = stav.Zviera.Stav;
    ZobrazDoplnene(precitany);
    if (stav.PrevziatZRegistra)
        PrevezmiZRegistra(stav.Zviera);
    Prijate(stav.Odmietnutie);
    if (AktKod == QLatin1String("08") || AktKod == QLatin1String("09"))
        KontrolaMedziobdobia();
}

// An animal back from no farm: its register data fill the fields.
void TFormNovyPrisun::PrevezmiZRegistra(const TNajdeneZviera &zviera)
{
    ZobrazZRegistra(OvladacePrisunu(), zviera, true);
    DBLookupComboBoxMajitel->NastavKluc(zviera.Hodnota(QStringLiteral("Vlastnik_id")).toString());
    QString pohlavie = zviera.Hodnota(QStringLiteral("Pohlavie")).toString();
    if (Prijate(PohlaviePodlaUdalosti(pohlavie, KontextPrisunu())))
        DBRadioGroupPohlavie->NastavHodnotu(pohlavie);
}

void TFormNovyPrisun::OznamVekMatky(const QString &text)
{
    if (ZvolenaUdalost() == 32 &&
        CeleDni(DateTimePickerDatumNarodenia->date(), DateTimePickerDatumPrisunu->date()) < 540)
        Informacia(text);
}

void TFormNovyPrisun::DateTimePickerDatumPrisunuExit()
{
    // The age is judged on the birth date as typed, before the arrival date replaces it.
    if (OpustenyDatumNarodenia)
        OznamVekMatky(textVekMatky);
    DateTimePickerDatumNarodenia->setDate(DateTimePickerDatumPrisunu->date());
    OpustenyDatumPrisunu = true;
    ZobrazPocitadloDni();
}

void TFormNovyPrisun::DateTimePickerDatumNarodeniaExit()
{
    if (JeSkupina(AktSkupina, "14")) {
        DateTimePickerDatumPrisunu->setDate(DateTimePickerDatumNarodenia->date());
        LabelPocDni->setText(TextPocitadlaDni +
                             QString::number(CeleDni(QDate::currentDate(), DateTimePickerDatumPrisunu->date())));
    }
    if (DateTimePickerDatumNarodenia->date() > DateTimePickerDatumPrisunu->date()) {
        ChybovyBoxPrisunu(QStringLiteral("Dátum narodenia je väčší ako dátum prísunu!"));
        if (AktSkupina != QLatin1String("6"))
            DateTimePickerDatumNarodenia->setFocus();
    }
    OpustenyDatumNarodenia = true;
    if (OpustenyDatumPrisunu)
        OznamVekMatky(textVekMatky + QLatin1Char(')'));
}

void TFormNovyPrisun::DBEditFarmaPrisunuExit()
{
    if (ZvolenaUdalost() != 0)
        Prijate(KontrolaFarmyPrisunu(DBEditFarmaPrisunu->text(), KontextPrisunu()));
}

void TFormNovyPrisun::SpeedButtonNajdiFarmuClick()
{
    FormSFarmy.VyberDo(DBEditFarmaPrisunu);
}

void TFormNovyPrisun::NastavZvStat()
{
    if (AktSkupina == QLatin1String("3") &&
        Prijate(KontrolaStatuPrisunu(DBLookupComboBoxStatPrisunu->Kluc(), KontextPrisunu())))
        DBLookupComboBoxZvieraStat->NastavKluc(DBLookupComboBoxStatPrisunu->Kluc());
}

std::optional<TNajdeneZviera> TFormNovyPrisun::StavMatky()
{
    const QString cislo = DBEditMatkaCislo->text();
    if (cislo.isEmpty())
        return std::nullopt;
    return m_dm.NajdiZviera2(DBLookupComboBoxMatkaStat->Kluc(), cislo);
}

void TFormNovyPrisun::DBEditMatkaCisloExit()
{
    if (!Prijate(KontrolaCislaZnacky(DBEditMatkaCislo->text(), TPolePrisunu::MatkaCislo)))
        return;
    DoplnZnacku(DBLookupComboBoxMatkaStat, DBEditMatkaCislo);
    const std::optional<TNajdeneZviera> matka = StavMatky();
    if (matka) {
        StavZvierata = matka->Stav;
        const QString uzitZam = matka->Hodnota(QStringLiteral("UzitZam")).toString();
        if (JeSkupina(AktSkupina, "147") && !PotvrdMatku(m_dm, *matka, QStringLiteral("Nový prísun")))
            DBEditMatkaCislo->setFocus();
        Prijate(KontrolaPohlaviaMatky(*matka, KontextPrisunu()));
        MatkaVRegistri = matka->VRegistri();
        if (MatkaVRegistri && JeSkupina(AktSkupina, "14") && JeUzitZam(uzitZam))
            DBRadioGroupUzitZam->NastavHodnotu(uzitZam);
    }
    KontrolaMedziobdobia();
}

void TFormNovyPrisun::DBEditDonorkaCisloExit()
{
    if (!Prijate(KontrolaCislaZnacky(DBEditDonorkaCislo->text(), TPolePrisunu::DonorkaCislo)))
        return;
    DoplnZnacku(DBLookupComboBoxDonorkaStat, DBEditDonorkaCislo);
    const QString cislo = DBEditDonorkaCislo->text();
    if (!cislo.isEmpty())
        Prijate(KontrolaDonorky(m_dm, DBLookupComboBoxDonorkaStat->Kluc(), cislo, KontextPrisunu(), DonorkaNaFarme));
}

void TFormNovyPrisun::DBEditOtecCisloExit()
{
    DoplnZnacku(DBLookupComboBoxOtecStat, DBEditOtecCislo);
}

void TFormNovyPrisun::EditOtecRegisterExit()
{
    OpustRegisterOtca(EditOtecRegister);
}

void TFormNovyPrisun::DBRadioGroupPohlavieClick()
{
    DBLookupComboBoxPlemeno1->setFocus();
}

void TFormNovyPrisun::DBLookupComboBoxPlemenoExit(int n)
{
    m_podiely[n - 1]->setFocus();
}

void TFormNovyPrisun::DBEditkrvExit(int n)
{
    PouziPravidloPodielu(OvladacePrisunu(), n);
}

void TFormNovyPrisun::DBRadioGroupUzitZamClick()
{
    KontrolaUzitZamMatky(OvladacePrisunu(), AktSkupina, MatkaVRegistri);
}

void TFormNovyPrisun::DBLookupComboBoxPodielKrviEnter()
{
    const auto [od, po] = RozsahSkladby(DBLookupComboBoxPlemeno2->Kluc(), DBLookupComboBoxPlemeno3->Kluc(),
                                        DBLookupComboBoxPlemeno4->Kluc());
    m_zoznamy.NaplnSkladby(DBLookupComboBoxPodielKrvi, od, po);
    if (po == QLatin1String("00"))
        DBLookupComboBoxPodielKrvi->NastavKluc(po);
}

// Whole days from the cow's last calving or abortion that no later event
// cancelled to the arrival date; none when there is no such event.
std::optional<int> TFormNovyPrisun::DniOdPoslednehoOtelenia(const QString &stat, const QString &cislo)
{
    const std::optional<QDate> otelenie = PosledneOtelenie(m_dm.ADOConnectionVuradeDE(), stat, cislo);
    if (!otelenie)
        return std::nullopt;
    return CeleDni(DateTimePickerDatumPrisunu->date(), *otelenie);
}

void TFormNovyPrisun::KontrolaMedziobdobia()
{
    const int udalost = ZvolenaUdalost();
    if (udalost == 0)
        return;
    const auto upozorni = [this, udalost](QComboBox *stat, QLineEdit *cislo) {
        if (stat->currentText().isEmpty() || cislo->text().isEmpty())
            return;
        if (const std::optional<QString> upozornenie =
                UpozornenieMedziobdobia(udalost, DniOdPoslednehoOtelenia(stat->currentText(), cislo->text())))
            Informacia(*upozornenie);
    };
    if (udalost == 1 || udalost == 2) {
        upozorni(DBLookupComboBoxMatkaStat, DBEditMatkaCislo);
    } else if (udalost == 33 || udalost == 30) {
        upozorni(DBLookupComboBoxZvieraStat, DBEditZvieraCislo);
    } else if (udalost == 32 && OpustenyDatumPrisunu && OpustenyDatumNarodenia) {
        OznamVekMatky(textVekMatky);
    }
}
