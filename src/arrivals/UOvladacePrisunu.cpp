/*
 * Connects the arrival's controls (TOvladacePrisunu) to the arrival rules and data. It reads blood
 * shares from the controls and writes them back, and applies the results of the share rules to the
 * breed and share fields. It fills the controls from an animal's register row and maps a
 * TPolePrisunu to its widget, so a refusal can put the focus on that field. TZoznamyPrisunu holds
 * the lookup queries: Priprav must prepare them on a database before Napln or NaplnSkladby opens
 * them. The remaining functions enable controls by state, check the sire's register number and
 * confirm where a dam is.
 */
#include "UOvladacePrisunu.h"

#include <QLineEdit>
#include <QToolButton>

#include "DMHlavny.h"
#include "UDatum.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "UPrisun.h"
#include "USpravy.h"
#include "USql.h"

// The text is copied because replace changes its string in place. Any period becomes a comma
// before CitajCislo reads it with FormatSQL. Text that gives no value counts as 0.
double CitajPodiel(const QString &text)
{
    QString cislo = text;
    return CitajCislo(cislo.replace(QLatin1Char('.'), QLatin1Char(',')), FormatSQL).value_or(0);
}

// Writes with FormatSQL, the same format CitajPodiel reads, so a share shown this way reads back
// as the same number.
QString TextPodielu(double podiel)
{
    return FormatujCislo(podiel, FormatSQL);
}

// Covers only the four breeds that carry a share. The fifth breed control has no share and is left
// out.
TPodielyKrvi PodielyKrvi(const TOvladacePrisunu &o)
{
    TPodielyKrvi podiely;
    for (int i = 0; i < 4; ++i) {
        podiely.Plemena[i] = o.Plemena[i]->Kluc();
        podiely.Podiely[i] = CitajPodiel(o.Podiely[i]->text());
    }
    return podiely;
}

// `n` is the 1-based position of the edited share, so the field is at index n - 1. Any messages
// are shown before the controls change, and the focus moves last.
void PouziPravidloPodielu(const TOvladacePrisunu &o, int n)
{
    using TFokus = TVysledokPodielu::TFokus;
    const TVysledokPodielu vysledok = PravidloPodielu(n, PodielyKrvi(o));
    if (vysledok.ChybaNad100) {
        const TOdmietnutie chyba = ChybaPodieluNad100();
        UkazSpravu(chyba.Sprava, chyba.Titulok, chyba.Ikona);
    }
    if (vysledok.ChybaBezPlemena)
        UkazSpravu(QStringLiteral("Chyba: Podiel krvi zadaný a plemeno nezadané"), QString(), TIkona::Chyba);
    if (vysledok.NovyPodiel)
        o.Podiely[n - 1]->setText(TextPodielu(*vysledok.NovyPodiel));
    if (vysledok.VyprazdniPlemeno)
        o.Plemena[n - 1]->NastavKluc({});
    // Clears the breed and share from position VyprazdniOd through 4. For example, 3 clears
    // positions 3 and 4. A value outside 1 to 4, such as 0, clears nothing.
    for (int i = vysledok.VyprazdniOd; i >= 1 && i <= 4; ++i) {
        o.Plemena[i - 1]->NastavKluc({});
        o.Podiely[i - 1]->clear();
    }
    switch (vysledok.Fokus) {
    case TFokus::Ziadny: break;
    case TFokus::Podiel: o.Podiely[n - 1]->setFocus(); break;
    case TFokus::Plemeno: o.Plemena[n - 1]->setFocus(); break;
    case TFokus::Farba: o.Farba->setFocus(); break;
    case TFokus::LiniaOtca: o.Linia->setFocus(); break;
    }
}

// The correction's variant of PouziPravidloPodielu. It compares the rule's result with the shares
// read beforehand and writes only the controls whose values differ.
void PouziPravidloPodieluOpravy(const TOvladacePrisunu &o, int n)
{
    using TFokus = TVysledokPodielu::TFokus;
    const TPodielyKrvi pred = PodielyKrvi(o);
    // The rule is told whether the fifth breed, which has no share field, holds a key.
    const TVysledokPodieluOpravy vysledok = PravidloPodieluOpravy(n, pred, !o.Plemena[4]->Kluc().isEmpty());
    for (const QString &chyba : vysledok.Chyby)
        UkazSpravu(chyba, QString(), TIkona::Chyba);
    for (int i = 0; i < 4; ++i) {
        if (vysledok.Podiely.Plemena[i] != pred.Plemena[i])
            o.Plemena[i]->NastavKluc(vysledok.Podiely.Plemena[i]);
        // A resulting share of 0 is shown as an empty field, not as a number.
        if (vysledok.Podiely.Podiely[i] != pred.Podiely[i])
            o.Podiely[i]->setText(vysledok.Podiely.Podiely[i] == 0 ? QString()
                                                                  : TextPodielu(vysledok.Podiely.Podiely[i]));
    }
    switch (vysledok.Fokus) {
    // Unlike PouziPravidloPodielu, a LiniaOtca focus moves nothing here.
    case TFokus::Ziadny: case TFokus::LiniaOtca: break;
    case TFokus::Podiel: o.Podiely[n - 1]->setFocus(); break;
    case TFokus::Plemeno: o.Plemena[n - 1]->setFocus(); break;
    case TFokus::Farba: o.Farba->setFocus(); break;
    }
}

// Copies the register row's columns into the animal's controls, reading each one as text by column
// name. When `sPodielmi` is false, the breeds are still set but the share fields keep what they
// hold.
void ZobrazZRegistra(const TOvladacePrisunu &o, const TNajdeneZviera &zviera, bool sPodielmi)
{
    const auto text = [&zviera](const char *stlpec) { return zviera.Hodnota(QString::fromLatin1(stlpec)).toString(); };
    o.UsneCisloLave->setText(text("LUC"));
    o.UsneCisloPrave->setText(text("PUC"));
    o.PovodnyStat->NastavKluc(text("PovZVStat"));
    o.PovodneCislo->setText(text("PovJCNARV"));
    o.DatumNarodenia->setDate(DatumZRegistra(zviera.Hodnota(QStringLiteral("DatNar"))));
    o.Pohlavie->NastavHodnotu(text("Pohlavie"));
    const std::array<const char *, 5> plemena = {"Pl1", "Pl2", "Pl3", "Pl4", "Pl5"};
    const std::array<const char *, 4> podiely = {"pk1", "pk2", "pk3", "pk4"};
    for (int i = 0; i < 5; ++i) {
        o.Plemena[i]->NastavKluc(text(plemena[i]));
        // Only the first four breeds have a share column (pk1 to pk4), so the fifth gets a null
        // value that is never used.
        const QVariant podiel = i < 4 ? zviera.Hodnota(QString::fromLatin1(podiely[i])) : QVariant();
        if (i < 4 && sPodielmi)
            o.Podiely[i]->setText(podiel.isNull() ? QString() : TextPodielu(podiel.toDouble()));
    }
    o.Farba->NastavKluc(text("KodFarby"));
    o.Linia->NastavKluc(text("Otlinia"));
    o.OtecRegister->setText(text("otregister"));
    o.PodielKrvi->NastavKluc(text("KodPKrvi"));
    o.MatkaStat->NastavKluc(text("MaStat"));
    o.MatkaCislo->setText(text("MaJCNARV"));
    o.OtecStat->NastavKluc(text("OtStat"));
    o.OtecCislo->setText(text("OtJCNARV"));
}

// Returns null for Ziadne and for any value the switch does not list. Callers must therefore check
// before setting the focus.
QWidget *PoleOvladaca(const TOvladacePrisunu &o, TPolePrisunu pole)
{
    switch (pole) {
    case TPolePrisunu::Ziadne: return nullptr;
    case TPolePrisunu::Udalost: return o.Udalost;
    case TPolePrisunu::DatumPrisunu: return o.DatumPrisunu;
    case TPolePrisunu::FarmaPrisunu: return o.FarmaPrisunu;
    case TPolePrisunu::StatPrisunu: return o.StatPrisunu;
    case TPolePrisunu::ZvieraCislo: return o.ZvieraCislo;
    case TPolePrisunu::DatumNarodenia: return o.DatumNarodenia;
    case TPolePrisunu::Pohlavie: return o.Pohlavie;
    case TPolePrisunu::Plemeno1: return o.Plemena[0];
    case TPolePrisunu::Plemeno2: return o.Plemena[1];
    case TPolePrisunu::Plemeno3: return o.Plemena[2];
    case TPolePrisunu::Plemeno4: return o.Plemena[3];
    case TPolePrisunu::Plemeno5: return o.Plemena[4];
    case TPolePrisunu::Podiel1: return o.Podiely[0];
    case TPolePrisunu::Podiel2: return o.Podiely[1];
    case TPolePrisunu::Podiel3: return o.Podiely[2];
    case TPolePrisunu::Podiel4: return o.Podiely[3];
    case TPolePrisunu::Farba: return o.Farba;
    case TPolePrisunu::OtecRegister: return o.OtecRegister;
    case TPolePrisunu::MatkaStat: return o.MatkaStat;
    case TPolePrisunu::MatkaCislo: return o.MatkaCislo;
    case TPolePrisunu::DonorkaStat: return o.DonorkaStat;
    case TPolePrisunu::DonorkaCislo: return o.DonorkaCislo;
    case TPolePrisunu::UzitZam: return o.UzitZam;
    case TPolePrisunu::Majitel: return o.Majitel;
    case TPolePrisunu::PovodnyStat: return o.PovodnyStat;
    case TPolePrisunu::PovodneCislo: return o.PovodneCislo;
    case TPolePrisunu::Linia: return o.Linia;
    }
    return nullptr;
}

// The message comes first. The focus moves only when the refusal names a field that has a control.
void OdmietniNaOvladaci(const TOvladacePrisunu &o, const TOdmietnutie &odmietnutie)
{
    UkazSpravu(odmietnutie.Sprava, odmietnutie.Titulok, odmietnutie.Ikona);
    if (QWidget *pole = PoleOvladaca(o, odmietnutie.Fokus))
        pole->setFocus();
}

// Each query is rebuilt on `db` and prepared, not run. Napln and NaplnSkladby open the queries
// later.
void TZoznamyPrisunu::Priprav(const QSqlDatabase &db)
{
    const auto priprav = [&db](QSqlQuery &dotaz, const QString &sql) {
        dotaz = QSqlQuery(db);
        dotaz.prepare(sql);
    };
    priprav(Staty, "SELECT *, CONCAT(kodst,' - ',nazst) AS kodnazov\nFROM tabstat");
    priprav(Plemena, "SELECT *, CONCAT(RPAD(kodpl12,2,' '),' - ',nazov) AS kodnazov\nFROM plemena");
    // The code range is left to the placeholders :minkod and :maxkod, which NaplnSkladby binds
    // before each opening.
    priprav(Podiely, "SELECT *, CONCAT(ciskod,' - ',pl1,'% ',pl2,'% ',pl3,'% ',pl4,'%') AS skladba\n"
                     "FROM podkrvi WHERE ciskod>=:minkod AND ciskod<=:maxkod");
    priprav(Linie, "SELECT *, CONCAT(skratka,' - ',nazov) AS skratkanazov\nFROM linie");
    priprav(Farby, "SELECT *, CONCAT(kod,' - ',nazov) AS kodnazov\nFROM farby");
    priprav(Vlastnik, TDataModuleHlavny::SqlMajitel);
}

// Opens each query just before filling its combos. The arrival's state combo shows code and name,
// while the other state combos show the code only.
bool TZoznamyPrisunu::Napln(const TOvladacePrisunu &o)
{
    Otvor(Staty);
    o.StatPrisunu->Napln(Staty, "KodSt", "kodnazov");
    for (TLookupCombo *stat : {o.ZvieraStat, o.PovodnyStat, o.OtecStat, o.MatkaStat, o.DonorkaStat})
        stat->Napln(Staty, "KodSt", "KodSt");
    Otvor(Plemena);
    for (TLookupCombo *plemeno : o.Plemena)
        plemeno->Napln(Plemena, "KodPl12", "kodnazov");
    Otvor(Linie);
    o.Linia->Napln(Linie, "skratka", "skratkanazov");
    Otvor(Farby);
    o.Farba->Napln(Farby, "kod", "kodnazov");
    // The blood composition list of the controls is limited to codes 00 through 14.
    NaplnSkladby(o.PodielKrvi, QStringLiteral("00"), QStringLiteral("14"));
    Otvor(Vlastnik);
    o.Majitel->Napln(Vlastnik, "Vlastnik_ID", "menovlastnika");
    // The owner combo is disabled when the owner query returns no rows. The result tells the
    // caller whether any owner exists.
    const bool jeMajitel = o.Majitel->count() > 0;
    o.Majitel->setEnabled(jeMajitel);
    return jeMajitel;
}

void TZoznamyPrisunu::NaplnSkladby(TLookupCombo *skladba, const QString &od, const QString &po)
{
    Podiely.bindValue(QStringLiteral(":minkod"), od);
    Podiely.bindValue(QStringLiteral(":maxkod"), po);
    Otvor(Podiely);
    skladba->Napln(Podiely, QStringLiteral("CisKod"), QStringLiteral("skladba"));
}

// Applies when a production type is set and the group matches "14", but no dam number is typed or
// the dam is not in the register. The user is told, and the production type is reset to "0".
void KontrolaUzitZamMatky(const TOvladacePrisunu &o, const QString &skupina, bool matkaVRegistri)
{
    if (JeUzitZam(o.UzitZam->Hodnota()) && JeSkupina(skupina, "14") &&
        (o.MatkaCislo->text().isEmpty() || !matkaVRegistri)) {
        UkazSpravu(QStringLiteral("Nie je matka. Zmením úžitkové zameranie na nezadané !"), QStringLiteral("Prísun"),
                   TIkona::Chyba);
        o.UzitZam->NastavHodnotu(QStringLiteral("0"));
    }
}

void PouziNastavenie(const TOvladacePrisunu &o, const TStavOvladacov &stav)
{
    o.Pohlavie->setEnabled(stav.Pohlavie);
    for (QWidget *w : std::initializer_list<QWidget *>{o.DatumNarodenia, o.Plemena[0], o.Plemena[1], o.Plemena[2],
                                                       o.Plemena[3], o.Plemena[4], o.Podiely[0], o.Podiely[1],
                                                       o.Podiely[2], o.Podiely[3], o.Linia, o.OtecRegister,
                                                       o.MatkaStat, o.MatkaCislo, o.Farba})
        w->setEnabled(stav.UdajeZvierata);
    o.FarmaPrisunu->setEnabled(stav.FarmaPrisunu);
    o.NajdiFarmu->setEnabled(stav.FarmaPrisunu);
    o.StatPrisunu->setEnabled(stav.StatPrisunu);
    o.PovodnyStat->setEnabled(stav.PovodnaZnacka);
    o.PovodneCislo->setEnabled(stav.PovodnaZnacka);
    o.DonorkaStat->setEnabled(stav.Donorka);
    o.DonorkaCislo->setEnabled(stav.Donorka);
    o.Majitel->setEnabled(stav.Majitel);
    o.UzitZam->setEnabled(stav.UzitZam);
    // The caption names the dam or the cow only while the field is enabled. A disabled field keeps
    // its previous caption.
    if (stav.UzitZam)
        o.UzitZam->setTitle(stav.UzitZamMatky ? QStringLiteral("Úžitkové zameranie matky")
                                              : QStringLiteral("Úžitkové zameranie kravy"));
}

// A number that cannot be read, or that reads as 0, shows a message and leaves the text as typed.
// A valid one shorter than three characters is zero-padded on the left, for example "7" becomes
// "007".
void OpustRegisterOtca(QLineEdit *register_)
{
    const QString text = register_->text().trimmed();
    if (CisloRegistraOtca(text).value_or(0) == 0) {
        UkazSpravu(QStringLiteral("Nekorektne uvedené číslo NARV !"), QStringLiteral("Prísun"), TIkona::Chyba);
        return;
    }
    if (text.size() < 3)
        register_->setText(text.rightJustified(3, QLatin1Char('0')));
}

// Returns whether the dam is accepted. A dam on the current farm is accepted without a question.
// For any other place the user is asked, with Yes as the default. A dam on another farm is named
// by its farm number, which is empty when CisloFarmy finds none.
bool PotvrdMatku(TDataModuleHlavny &dm, const TNajdeneZviera &matka, const QString &titulok)
{
    const auto otazka = [&titulok](const QString &text) {
        return UkazSpravu(text, titulok, TIkona::Informacia, TTlacidla::AnoNie, TOdpoved::Ano) == TOdpoved::Ano;
    };
    switch (matka.Stav) {
    case TStavZvierata::MimoRegistra:
    case TStavZvierata::MimoFariem:
        return otazka(QStringLiteral("Matka nie je na farme. Je to správne  ? "));
    case TStavZvierata::NaInejFarme:
        return otazka(QStringLiteral("Matka je na farme ") +
                      dm.CisloFarmy(matka.Hodnota(QStringLiteral("Farma_ID"))).value_or(QString()) +
                      QStringLiteral(". Je to správne  ? "));
    case TStavZvierata::NaAktualnejFarme:
        break;
    }
    return true;
}
