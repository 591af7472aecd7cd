/*
 * Implements the arrival rules that depend only on the edit group, the two-character event code
 * and typed values: which controls an event opens, the sex a code presets or requires, the day
 * counter, the breed-share rules and the checks of typed numbers. None of these functions reads
 * the database or a control; each returns a value that the windows and the save apply to the
 * arrival. The share rules build on one another: PorovnajSo100 decides when a sum counts as 100,
 * and KontrolaPodielov reuses PravidloPodielu for its last check.
 */
#include "UPravidlaPrisunu.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "USpolocne.h"

namespace {

QChar DruhyZnak(const QString &kod)
{
    return kod.size() > 1 ? kod.at(1) : QChar();
}

// Text made of the digits 0 to 9 only, at least one.
bool SuCislice(const QString &text)
{
    // QChar::isDigit also accepts digits of other scripts, so the ASCII test keeps only 0 to 9; an
    // empty text gives false.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128 && c.isDigit(); });
}

double Sucet(const TPodielyKrvi &p, int pocet)
{
    return std::accumulate(p.Podiely.begin(), p.Podiely.begin() + pocet, 0.0);
}

} // namespace

bool JeKodBitunku(const QString &kod)
{
    return kod == QLatin1String("65") || kod == QLatin1String("66");
}

// Later assignments override earlier ones: a group 7 cow event or a slaughterhouse code turns the
// sex off even where the group left it open. `skupina < "5"` is a string comparison, true for the
// one-character groups "0" to "4". Example: group "1", code "11" gives the sex disabled with
// preset "2", no farm or state of origin, the owner open only with `jeMajitel`, and the dam's
// production type.
TStavOvladacov NastavenieOvladacov(const QString &skupina, const QString &kod, bool jeMajitel)
{
    TStavOvladacov stav;
    if (JeSkupina(skupina, "1234")) {
        stav.Pohlavie = false;
        stav.PredvolenePohlavie = PohlaviePodlaKodu(kod);
    }
    if (skupina == QLatin1String("6"))
        stav.Pohlavie = false;
    const bool udalostKravy = skupina == QLatin1String("7") &&
                              QStringList{QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("A1")}.contains(kod);
    if (udalostKravy) {
        stav.UdajeZvierata = false;
        stav.Pohlavie = false;
    }
    stav.FarmaPrisunu = skupina == QLatin1String("0") && kod != QLatin1String("30");
    stav.StatPrisunu = skupina == QLatin1String("3") || skupina == QLatin1String("9");
    stav.PovodnaZnacka = skupina == QLatin1String("3") && !JeKodBitunku(kod);
    if (JeKodBitunku(kod)) {
        stav.UdajeZvierata = false;
        stav.Pohlavie = false;
    }
    stav.Donorka = skupina == QLatin1String("4");
    stav.Majitel = jeMajitel && skupina < QLatin1String("5") && kod != QLatin1String("97");
    // A birth taken over from earlier records (22, offered only by the
    // correction) names the dam as births do.
    stav.UzitZamMatky = skupina == QLatin1String("1") || skupina == QLatin1String("4") || kod == QLatin1String("22");
    stav.UzitZam = stav.UzitZamMatky || skupina == QLatin1String("7") || kod == QLatin1String("89");
    return stav;
}

TStavOvladacov NastavenieOvladacovOpravy(const QString &skupina, const QString &kod, bool jeMajitel)
{
    // Starts from the new arrival's rules and overrides four of them: data and sex follow the code
    // alone, no sex is preset, and the owner also excludes code 88 but admits group 7.
    TStavOvladacov stav = NastavenieOvladacov(skupina, kod, jeMajitel);
    const bool bezUdajov = JeKodBitunku(kod) || QStringList{QStringLiteral("08"), QStringLiteral("09"),
                                                            QStringLiteral("A1")}.contains(kod);
    stav.UdajeZvierata = !bezUdajov;
    stav.Pohlavie = !bezUdajov;
    stav.PredvolenePohlavie.clear();
    stav.Majitel = jeMajitel && ((skupina < QLatin1String("5") && kod != QLatin1String("97") &&
                                  kod != QLatin1String("88")) ||
                                 skupina == QLatin1String("7"));
    return stav;
}

QString PohlaviePodlaKodu(const QString &kod)
{
    // Example: "11" and "65" give "2"; "12", "89" and every other code give "1" as the default,
    // unlike PozadovanePohlavie, which is empty for codes without a requirement.
    return DruhyZnak(kod) == QLatin1Char('1') || kod == QLatin1String("65") ? QStringLiteral("2")
                                                                           : QStringLiteral("1");
}

QString PozadovanePohlavie(const QString &kod)
{
    if (DruhyZnak(kod) == QLatin1Char('1') || kod == QLatin1String("65"))
        return QStringLiteral("2");
    if (DruhyZnak(kod) == QLatin1Char('2') || kod == QLatin1String("66") || kod == QLatin1String("89"))
        return QStringLiteral("1");
    return {};
}

int CeleDni(const QDate &od, const QDate &po)
{
    return static_cast<int>(std::abs(od.daysTo(po)));
}

QString PocitadloDni(const QString &kod, const QDate &dnes, const QDate &datumPrisunu)
{
    static const QStringList kody = {"01", "02", "08", "09", "65", "66", "81", "82", "91", "92", "93"};
    if (!kody.contains(kod))
        return {};
    return TextPocitadlaDni + QString::number(CeleDni(dnes, datumPrisunu));
}

int PorovnajSo100(double sucet)
{
    // A tolerance instead of == 100, because decimal shares are inexact in binary: 33.3 + 33.3 +
    // 33.4 need not sum to exactly 100.0 but still compares as 0.
    constexpr double sum = 1e-9;
    if (sucet < 100.0 - sum)
        return -1;
    return sucet > 100.0 + sum ? 1 : 0;
}

// Judges share N against the sum of shares 1 to N-1; each later step that sets Fokus overrides the
// earlier one. Example: N = 2, share 1 is 60, breed 2 given with share 0: the share is completed
// to 40, the sum reaches 100, so breeds and shares from 3 on are emptied and the focus goes to the
// colour.
TVysledokPodielu PravidloPodielu(int n, const TPodielyKrvi &podiely)
{
    using TFokus = TVysledokPodielu::TFokus;
    TVysledokPodielu vysledok;
    const int i = n - 1;
    const QString &plemeno = podiely.Plemena[i];
    const double podiel = podiely.Podiely[i];
    const double predtym = Sucet(podiely, i);
    double spolu = predtym + podiel;

    if (spolu > 100.1) {
        vysledok.ChybaNad100 = true;
        vysledok.Fokus = TFokus::Podiel;
    }
    if (podiel > 0 && plemeno.isEmpty()) {
        vysledok.ChybaBezPlemena = true;
        vysledok.Fokus = TFokus::Plemeno;
    }
    // A breed without its share is completed: to 100 for breed 1, to the rest of 100 for a later
    // breed, or the breed is emptied when the earlier shares already make 100.
    const bool doplneny = podiel == 0 && !plemeno.isEmpty();
    if (doplneny) {
        if (n == 1)
            vysledok.NovyPodiel = 100.0;
        else if (predtym >= 100)
            vysledok.VyprazdniPlemeno = true;
        else
            vysledok.NovyPodiel = 100.0 - predtym;
        spolu = predtym + vysledok.NovyPodiel.value_or(0);
    }
    if (n < 4 && PorovnajSo100(spolu) == 0) {
        vysledok.VyprazdniOd = n + 1;
        vysledok.Fokus = TFokus::Farba;
    } else if (n == 4 && doplneny) {
        vysledok.Fokus = TFokus::LiniaOtca;
    }
    return vysledok;
}

// Stops at the first check that fails, in the header's order. Example: breeds A and B, shares 50
// and 60, no breed 5: the sum 110 gives SucetNad100 at share 1; with breed 5 the sum is skipped,
// the pairs pass, and PravidloPodielu for N = 2 sees 110 and gives PodielNad100 at share 2.
std::optional<TChybaPodielov> KontrolaPodielov(const std::array<QString, 5> &plemena,
                                               const std::array<double, 4> &podiely)
{
    using TDruh = TChybaPodielov::TDruh;
    TPodielyKrvi krv;
    std::copy_n(plemena.begin(), 4, krv.Plemena.begin());
    krv.Podiely = podiely;
    if (plemena[4].isEmpty() && !plemena[0].isEmpty()) {
        const int porovnanie = PorovnajSo100(Sucet(krv, 4));
        if (porovnanie != 0)
            return TChybaPodielov{porovnanie < 0 ? TDruh::SucetPod100 : TDruh::SucetNad100, 1};
    }
    for (int i = 0; i < 4; ++i)
        if (plemena[i].isEmpty() != (podiely[i] == 0))
            return TChybaPodielov{TDruh::PlemenoBezPodielu, i + 1};
    for (int n = 1; n <= 4; ++n)
        if (PravidloPodielu(n, krv).ChybaNad100)
            return TChybaPodielov{TDruh::PodielNad100, n};
    return std::nullopt;
}

// Returns the breeds and shares as it changed them, and may collect more than one message. Steps
// in order: a sum reaching 100 at share N empties the later breeds; then breed 5 with a total of
// 100.1 or more, or breed N without its share; then a total above 100.1 without breed 5; then a
// share without its breed.
TVysledokPodieluOpravy PravidloPodieluOpravy(int n, const TPodielyKrvi &podiely, bool plemeno5)
{
    using TFokus = TVysledokPodielu::TFokus;
    TVysledokPodieluOpravy v{podiely, {}, TFokus::Ziadny};
    const int i = n - 1;
    auto &p = v.Podiely;
    const auto spolu = [&p] { return Sucet(p, 4); };
    // The rest of 100 for share N, with one decimal as the field shows it.
    const auto zvysok = [&p, i] { return std::round((100.0 - (Sucet(p, 4) - p.Podiely[i])) * 10.0) / 10.0; };
    // Sucet(p, n) covers shares 1 to N; when they make 100, breeds and shares N+1 to 4 are cleared
    // before the later steps weigh the total.
    if (n < 4 && PorovnajSo100(Sucet(p, n)) == 0) {
        for (int j = n; j < 4; ++j) {
            p.Plemena[j].clear();
            p.Podiely[j] = 0;
        }
        v.Fokus = TFokus::Farba;
    }
    if (spolu() >= 100.1 && plemeno5) {
        v.Chyby << QStringLiteral("Chyba: Podiel krvi >= 100");
        v.Fokus = TFokus::Podiel;
    } else if (p.Podiely[i] == 0 && !p.Plemena[i].isEmpty()) {
        if (n != 2) {
            // Example: shares 33.33, 33.33 and 0 with breed 3 given, N = 3: the rest is 33.34,
            // rounded to one decimal 33.3.
            p.Podiely[i] = zvysok();
            v.Chyby << QStringLiteral("Chyba: Plemeno zadané, podiel krvi je nezadaný´- navrhujem zadať");
            v.Fokus = TFokus::Podiel;
        } else if (PorovnajSo100(p.Podiely[0]) != 0) {
            v.Chyby << QStringLiteral("Chyba: Plemeno zadané, podiel krvi je nezadaný´");
            v.Fokus = TFokus::Plemeno;
        } else {
            p.Plemena[i].clear();
        }
    }
    if (n > 1 && spolu() > 100.1 && !plemeno5) {
        // Without breed 5, a total above 100.1 replaces share N with the rest. Example: shares 60,
        // 30 and 25 at N = 3 total 115; the rest is 100 − 90 = 10.
        p.Podiely[i] = zvysok();
        v.Chyby << QStringLiteral("Chyba: Podiel krvi > 100 - ponukam opravu");
        v.Fokus = TFokus::Podiel;
    }
    if (p.Podiely[i] > 0 && p.Plemena[i].isEmpty()) {
        v.Chyby << QStringLiteral("Chyba: Podiel krvi zadaný a plemeno nezadané");
        v.Fokus = TFokus::Plemeno;
    }
    return v;
}

bool JeKladneCislo(const QString &text)
{
    const QString t = text.trimmed();
    return SuCislice(t) && std::any_of(t.begin(), t.end(), [](QChar c) { return c != QLatin1Char('0'); });
}

std::optional<QString> CisloZvierataRegistra(const QString &text)
{
    const QString cislo = text.trimmed();
    if (!JeKladneCislo(cislo) || cislo.size() > DlzkaCislaZvierata)
        return std::nullopt;
    return DoplnNuly(cislo);
}

std::optional<int> CisloRegistraOtca(const QString &text)
{
    constexpr int najvacsi = 32767;
    const QString cislo = text.trimmed();
    if (cislo.isEmpty())
        return 0;
    bool cele = false;
    const int hodnota = cislo.toInt(&cele);
    if (!SuCislice(cislo) || !cele || hodnota > najvacsi)
        return std::nullopt;
    return hodnota;
}

TOznacenieFarmy KontrolaOznaceniaFarmy(const QString &text, const QString &skupina)
{
    const QString farma = text.trimmed();
    // One to five characters are refused in every group; an empty field, more than six characters,
    // or six in a group other than 0 pass without further checks.
    if (farma.size() > 0 && farma.size() < 6)
        return TOznacenieFarmy::KratkeOznacenie;
    if (farma.size() != 6 || skupina != QLatin1String("0"))
        return TOznacenieFarmy::Spravne;
    const QString cislo = farma.mid(1, 5);
    // Example: "A12345" passes by its last five digits, "VZP123" by the prefix and three digits,
    // "AB1234" is refused.
    const bool tvar = SuCislice(cislo) || (SuCislice(farma.mid(3, 3)) && farma.startsWith(QLatin1String("VZP")));
    return tvar && cislo.trimmed().size() >= 5 ? TOznacenieFarmy::Spravne : TOznacenieFarmy::Nekorektne;
}

std::pair<QString, QString> RozsahSkladby(const QString &plemeno2, const QString &plemeno3, const QString &plemeno4)
{
    // `> "0"` is a string comparison, failed by an empty or "0" breed. The last breed given wins:
    // breeds 2 and 3 with no breed 4 give "05" to "09".
    if (plemeno4 > QLatin1String("0"))
        return {QStringLiteral("10"), QStringLiteral("14")};
    if (plemeno3 > QLatin1String("0"))
        return {QStringLiteral("05"), QStringLiteral("09")};
    if (plemeno2 > QLatin1String("0"))
        return {QStringLiteral("01"), QStringLiteral("04")};
    return {QStringLiteral("00"), QStringLiteral("00")};
}

bool JeUzitZam(const QString &uzitZam)
{
    return uzitZam == QLatin1String("1") || uzitZam == QLatin1String("2");
}

bool JeSkupina(const QString &skupina, const char *skupiny)
{
    return skupina.size() == 1 && QByteArray(skupiny).contains(skupina.at(0).toLatin1());
}

std::optional<QString> UpozornenieMedziobdobia(int udalost, std::optional<int> dni)
{
    if (!dni)
        return std::nullopt;
    const QString text270 = QStringLiteral("Obdobie, ktoré uplynulo medzi práve hláseným a iným otelením u zvolenej "
                                           "matky, je menej ako 270 dní ! (Uplynulo %1 dní.)");
    // A calving (1 or 2) warns only for a positive interval below 270, a calving record (30) also
    // at 0 days. Example: event 1 and 250 days give the 270-day text ending in 250.
    if ((udalost == 1 || udalost == 2) && *dni > 0 && *dni < 270)
        return text270.arg(*dni);
    if (udalost == 30 && *dni < 270)
        return text270.arg(*dni);
    if (udalost == 33 && *dni < 210)
        return QStringLiteral("Obdobie, ktoré uplynulo medzi práve hláseným zmetaním a iným otelením u "
                              "zvolenej matky, je menej ako 210 dní ! (Uplynulo %1 dní.)")
            .arg(*dni);
    return std::nullopt;
}
