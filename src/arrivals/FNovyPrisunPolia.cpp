// The field handlers of the new-arrival window: what happens as each field is left.
#include "FNovyPrisun.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <optional>

#include "DMHlavny.h"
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

QString TextPodielu(const QVariant &hodnota)
{
    return hodnota.isNull() ? QString() : FormatujCislo(hodnota.toDouble(), FormatSQL);
}

} // namespace

TKontextPrisunu TFormNovyPrisun::KontextPrisunu() const
{
    TKontextPrisunu kontext;
    kontext.FarmaID = FarmaID;
    kontext.CisFarmy = m_hlavny.AktCisFarmy;
    kontext.DomaciStat = m_hlavny.DomaciStat;
    kontext.KodSamica = m_hlavny.KodSamica;
    kontext.KodSamec = m_hlavny.KodSamec;
    kontext.Udalost = TUdalost{ZvolenaUdalost(), AktKod, PoznamkaUdalosti, AktSkupina};
    kontext.TextRegistraOtca = EditOtecRegister->text();
    kontext.Plemena = DBLookupComboBoxPlemeno1->Kluce();
    kontext.Otazka = Otazka;
    return kontext;
}

QString TFormNovyPrisun::NacitajCisloFarmy(const QVariant &farmaId)
{
    return m_dm.CisloFarmy(farmaId).value_or(QString());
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
    const auto text = [&zviera](const char *stlpec) { return zviera.Hodnota(QString::fromLatin1(stlpec)).toString(); };
    DBEditUsneCisloLave->setText(text("LUC"));
    DBEditUsneCisloPrave->setText(text("PUC"));
    DBLookupComboBoxPovodnyStat->NastavKluc(text("PovZVStat"));
    DBEditPovodneCislo->setText(text("PovJCNARV"));
    DateTimePickerDatumNarodenia->setDate(DatumZRegistra(zviera.Hodnota(QStringLiteral("DatNar"))));
    QString pohlavie = text("Pohlavie");
    DBRadioGroupPohlavie->NastavHodnotu(pohlavie);
    const std::array<const char *, 5> plemena = {"Pl1", "Pl2", "Pl3", "Pl4", "Pl5"};
    const std::array<const char *, 4> podiely = {"pk1", "pk2", "pk3", "pk4"};
    for (int i = 0; i < 5; ++i) {
        m_plemena[i]->NastavKluc(text(plemena[i]));
        if (i < 4)
            m_podiely[i]->setText(TextPodielu(zviera.Hodnota(QString::fromLatin1(podiely[i]))));
    }
    DBLookupComboBoxFarba->NastavKluc(text("KodFarby"));
    DBLookupComboBoxLinia->NastavKluc(text("Otlinia"));
    EditOtecRegister->setText(text("otregister"));
    DBLookupComboBoxPodielKrvi->NastavKluc(text("KodPKrvi"));
    DBLookupComboBoxMajitel->NastavKluc(text("Vlastnik_id"));
    DBLookupComboBoxMatkaStat->NastavKluc(text("MaStat"));
    DBEditMatkaCislo->setText(text("MaJCNARV"));
    DBLookupComboBoxOtecStat->NastavKluc(text("OtStat"));
    DBEditOtecCislo->setText(text("OtJCNARV"));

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
    DoplnZnacku(DBLookupComboBoxMatkaStat, DBEditMatkaCislo);
    const std::optional<TNajdeneZviera> matka = StavMatky();
    if (matka) {
        StavZvierata = matka->Stav;
        const QString uzitZam = matka->Hodnota(QStringLiteral("UzitZam")).toString();
        if (JeSkupina(AktSkupina, "147")) {
            bool spravne = true;
            if (matka->Stav == TStavZvierata::MimoRegistra || matka->Stav == TStavZvierata::MimoFariem)
                spravne = Otazka(QStringLiteral("Matka nie je na farme. Je to správne  ? "));
            else if (matka->Stav == TStavZvierata::NaInejFarme)
                spravne = Otazka(QStringLiteral("Matka je na farme ") +
                                 NacitajCisloFarmy(matka->Hodnota(QStringLiteral("Farma_ID"))) +
                                 QStringLiteral(". Je to správne  ? "));
            if (!spravne)
                DBEditMatkaCislo->setFocus();
        }
        Prijate(KontrolaPohlaviaMatky(*matka, KontextPrisunu()));
        MatkaVRegistri = matka->VRegistri();
        if (MatkaVRegistri && JeSkupina(AktSkupina, "14") && JeUzitZam(uzitZam))
            DBRadioGroupUzitZam->NastavHodnotu(uzitZam);
    }
    KontrolaMedziobdobia();
}

void TFormNovyPrisun::DBEditDonorkaCisloExit()
{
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
    // Leaving the field wants a number: an empty one is refused too, and the
    // focus stays where the user went.
    const QString text = EditOtecRegister->text().trimmed();
    if (CisloRegistraOtca(text).value_or(0) == 0) {
        ChybovyBoxPrisunu(textCisloNARV);
        return;
    }
    if (text.size() < 3)
        EditOtecRegister->setText(text.rightJustified(3, QLatin1Char('0')));
}

void TFormNovyPrisun::DBRadioGroupPohlavieClick()
{
    DBLookupComboBoxPlemeno1->setFocus();
}

void TFormNovyPrisun::DBLookupComboBoxPlemenoExit(int n)
{
    m_podiely[n - 1]->setFocus();
}

TPodielyKrvi TFormNovyPrisun::PodielyKrvi() const
{
    TPodielyKrvi podiely;
    for (int i = 0; i < 4; ++i) {
        podiely.Plemena[i] = m_plemena[i]->Kluc();
        podiely.Podiely[i] = CitajCislo(m_podiely[i]->text(), FormatSQL).value_or(0);
    }
    return podiely;
}

void TFormNovyPrisun::DBEditkrvExit(int n)
{
    using TFokus = TVysledokPodielu::TFokus;
    const TVysledokPodielu vysledok = PravidloPodielu(n, PodielyKrvi());
    if (vysledok.ChybaNad100)
        Odmietni(ChybaPodieluNad100());
    if (vysledok.ChybaBezPlemena)
        UkazSpravu(QStringLiteral("Chyba: Podiel krvi zadaný a plemeno nezadané"), QString(), TIkona::Chyba);
    if (vysledok.NovyPodiel)
        m_podiely[n - 1]->setText(FormatujCislo(*vysledok.NovyPodiel, FormatSQL));
    if (vysledok.VyprazdniPlemeno)
        m_plemena[n - 1]->NastavKluc({});
    for (int i = vysledok.VyprazdniOd; i >= 1 && i <= 4; ++i) {
        m_plemena[i - 1]->NastavKluc({});
        m_podiely[i - 1]->clear();
    }
    switch (vysledok.Fokus) {
    case TFokus::Ziadny: break;
    case TFokus::Podiel: m_podiely[n - 1]->setFocus(); break;
    case TFokus::Plemeno: m_plemena[n - 1]->setFocus(); break;
    case TFokus::Farba: DBLookupComboBoxFarba->setFocus(); break;
    case TFokus::LiniaOtca: DBLookupComboBoxLinia->setFocus(); break;
    }
}

void TFormNovyPrisun::DBRadioGroupUzitZamClick()
{
    if (JeUzitZam(DBRadioGroupUzitZam->Hodnota()) && JeSkupina(AktSkupina, "14") &&
        (DBEditMatkaCislo->text().isEmpty() || !MatkaVRegistri)) {
        ChybovyBoxPrisunu(QStringLiteral("Nie je matka. Zmením úžitkové zameranie na nezadané !"));
        DBRadioGroupUzitZam->NastavHodnotu(QStringLiteral("0"));
    }
}

void TFormNovyPrisun::DBLookupComboBoxPodielKrviEnter()
{
    const auto [od, po] = RozsahSkladby(DBLookupComboBoxPlemeno2->Kluc(), DBLookupComboBoxPlemeno3->Kluc(),
                                        DBLookupComboBoxPlemeno4->Kluc());
    ADOQueryPodiely.bindValue(QStringLiteral(":minkod"), od);
    ADOQueryPodiely.bindValue(QStringLiteral(":maxkod"), po);
    Otvor(ADOQueryPodiely);
    DBLookupComboBoxPodielKrvi->Napln(ADOQueryPodiely, QStringLiteral("CisKod"), QStringLiteral("skladba"));
    if (po == QLatin1String("00"))
        DBLookupComboBoxPodielKrvi->NastavKluc(po);
}

// Whole days from the cow's last calving or abortion that no later event
// cancelled to the arrival date; none when there is no such event.
std::optional<int> TFormNovyPrisun::DniOdPoslednehoOtelenia(const QString &stat, const QString &cislo)
{
    ADOQueryMedziobdobie.bindValue(QStringLiteral(":pStatM"), stat);
    ADOQueryMedziobdobie.bindValue(QStringLiteral(":pCisM"), cislo);
    ADOQueryMedziobdobie.bindValue(QStringLiteral(":pStatM2"), stat);
    ADOQueryMedziobdobie.bindValue(QStringLiteral(":pCisM2"), cislo);
    Otvor(ADOQueryMedziobdobie);
    if (!ADOQueryMedziobdobie.first())
        return std::nullopt;
    const QDate datum = ADOQueryMedziobdobie.value(QStringLiteral("DatUdal")).toDate();
    if (!datum.isValid())
        return std::nullopt;
    return CeleDni(DateTimePickerDatumPrisunu->date(), datum);
}

void TFormNovyPrisun::KontrolaMedziobdobia()
{
    const int udalost = ZvolenaUdalost();
    if (udalost == 0)
        return;
    const QString text270 = QStringLiteral("Obdobie, ktoré uplynulo medzi práve hláseným a iným otelením u zvolenej "
                                           "matky, je menej ako 270 dní ! (Uplynulo %1 dní.)");
    if (udalost == 1 || udalost == 2) {
        if (DBLookupComboBoxMatkaStat->currentText().isEmpty() || DBEditMatkaCislo->text().isEmpty())
            return;
        const std::optional<int> dni =
            DniOdPoslednehoOtelenia(DBLookupComboBoxMatkaStat->currentText(), DBEditMatkaCislo->text());
        if (dni && *dni > 0 && *dni < 270)
            Informacia(text270.arg(*dni));
    } else if (udalost == 33 || udalost == 30) {
        if (DBLookupComboBoxZvieraStat->currentText().isEmpty() || DBEditZvieraCislo->text().isEmpty())
            return;
        const std::optional<int> dni =
            DniOdPoslednehoOtelenia(DBLookupComboBoxZvieraStat->currentText(), DBEditZvieraCislo->text());
        if (!dni)
            return;
        if (udalost == 33 && *dni < 210)
            Informacia(QStringLiteral("Obdobie, ktoré uplynulo medzi práve hláseným zmetaním a iným otelením u "
                                      "zvolenej matky, je menej ako 210 dní ! (Uplynulo %1 dní.)")
                           .arg(*dni));
        else if (udalost == 30 && *dni < 270)
            Informacia(text270.arg(*dni));
    } else if (udalost == 32 && OpustenyDatumPrisunu && OpustenyDatumNarodenia) {
        OznamVekMatky(textVekMatky);
    }
}
