/*
 * Checks and saves an arrival movement of an animal and builds the SQL text written for it.
 * KontrolaPrisunu and KontrolaOpravyPrisunu run small checks in a fixed order and return the first
 * refusal with the control to focus, together with the animal's register state and whether the dam
 * or donor was found; on the way they rewrite the arrival itself, zero-filling ear-tag numbers,
 * adding the home state and setting the sex. UlozPrisun takes that state, builds the movement
 * insert and the register statements, locks the animal and the dam, re-reads the animal's state,
 * executes everything in one transaction and returns the statements. The remaining functions feed
 * the windows: the movement list, the last calving, the event lists and the movement to correct.
 */
#include "UPrisun.h"

#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <functional>

#include "UFormaty.h"
#include "UPravidlaPrisunu.h"
#include "UPracoviska.h"
#include "USpolocne.h"

namespace {

// Shared by the animal's ear-tag check and the sire's register-number check, each of which focuses
// its own field.
const QString textCisloNARV = QStringLiteral("Nekorektne uvedené číslo NARV !");

// Maps a 0-based index to breed fields 1 to 5 with no range check; callers pass a loop index or
// TChybaPodielov::N − 1.
TPolePrisunu PolePlemena(int i)
{
    static constexpr TPolePrisunu polia[] = {TPolePrisunu::Plemeno1, TPolePrisunu::Plemeno2, TPolePrisunu::Plemeno3,
                                             TPolePrisunu::Plemeno4, TPolePrisunu::Plemeno5};
    return polia[i];
}

TPolePrisunu PolePodielu(int i)
{
    static constexpr TPolePrisunu polia[] = {TPolePrisunu::Podiel1, TPolePrisunu::Podiel2, TPolePrisunu::Podiel3,
                                             TPolePrisunu::Podiel4};
    return polia[i];
}

// A breed code the lists offer: a code that one of them starts with.
bool ZnamePlemeno(const QString &plemeno, const QStringList &plemena)
{
    // A prefix match: a typed "A" is accepted when any listed code starts with "A"; callers pass
    // only non-empty codes.
    return std::any_of(plemena.begin(), plemena.end(), [&](const QString &p) { return p.startsWith(plemeno); });
}

// Whether the departure that an arrival of groups 5, 8, 9 or code 97 cancels
// is recorded: same farm, date and animal.
bool ExistujeRusenyOdsun(TDataModuleHlavny &dm, const TPrisun &prisun, const TKontextPrisunu &kontext)
{
    const QString skupina = kontext.Skupina();
    QString sql;
    QString parameter;
    QString hodnota;
    const QString zaklad =
        QStringLiteral("SELECT * FROM  pohyby p, kodudal k  WHERE p.udal_id = k.udal_id AND k.typ = 'O' AND ");
    const QString zviera =
        QStringLiteral(" AND p.farma_id = :pFarma AND p.DatUdal=:pDatum AND p.ZVStat=:pZStat AND p.JCNARV=:pCislo");
    // Groups 5 and 8 look for their own two departure codes, group 9 for code 80 with the same
    // state of origin, code 97 for code 00 to the same farm number; the group branches come first,
    // so a code 97 inside those groups takes them.
    if (skupina == QLatin1String("5") || skupina == QLatin1String("8")) {
        sql = zaklad + (skupina == QLatin1String("5") ? QStringLiteral("(k.Kod='40' OR k.kod='41')")
                                                      : QStringLiteral("(k.Kod='51' OR k.kod='61')")) + zviera;
    } else if (skupina == QLatin1String("9")) {
        sql = zaklad + QStringLiteral("k.Kod=:pkod1") + zviera + QStringLiteral(" AND p.POStat=:pStat");
        parameter = QStringLiteral(":pStat");
        hodnota = prisun.POStat;
    } else if (kontext.Kod() == QLatin1String("97")) {
        sql = QStringLiteral("SELECT * FROM pohyby p, kodudal k  WHERE p.udal_id = k.udal_id AND k.typ = 'O' AND "
                             "k.Kod=:pkod1") + zviera + QStringLiteral(" AND p.POCisFarmy=:pPOCisFarmy");
        parameter = QStringLiteral(":pPOCisFarmy");
        hodnota = prisun.POCisFarmy.trimmed();
    }
    // Arrivals that cancel nothing build no query and count as having their departure.
    if (sql.isEmpty())
        return true;
    QSqlQuery odsun(dm.ADOConnectionVuradeDE());
    odsun.prepare(sql);
    // :pkod1 occurs only in the group 9 and code 97 queries, which get "80" and "00".
    if (sql.contains(QLatin1String(":pkod1")))
        odsun.bindValue(QStringLiteral(":pkod1"), skupina == QLatin1String("9") ? "80" : "00");
    if (!parameter.isEmpty())
        odsun.bindValue(parameter, hodnota);
    odsun.bindValue(QStringLiteral(":pFarma"), kontext.FarmaID);
    // The date is bound as text in FormatSQL, not as a QDate value.
    odsun.bindValue(QStringLiteral(":pDatum"), FormatujDatum(prisun.DatUdal, FormatSQL));
    odsun.bindValue(QStringLiteral(":pZStat"), prisun.Zviera.ZVStat);
    odsun.bindValue(QStringLiteral(":pCislo"), prisun.Zviera.JCNARV);
    Otvor(odsun);
    // True when at least one departure row matches.
    return odsun.first();
}

// The flags ET and Import of the register.
QString Priznak(bool nastaveny)
{
    // The register stores both flags as the text "1" or "0".
    return nastaveny ? QStringLiteral("1") : QStringLiteral("0");
}

bool JeEmbryotransfer(const TKontextPrisunu &kontext)
{
    // Group 4 sets the ET flag and group 3 the Import flag of the register row.
    return kontext.Skupina() == QLatin1String("4");
}

bool JeImport(const TKontextPrisunu &kontext)
{
    return kontext.Skupina() == QLatin1String("3");
}

} // namespace

TOdmietnutie ChybaPrisunu(const QString &text, TPolePrisunu fokus)
{
    // A refusal with the error icon and the "Prísun" title; SpravaPrisunu below gives the same
    // text without icon or title.
    return {text, QStringLiteral("Prísun"), TIkona::Chyba, fokus};
}

TOdmietnutie SpravaPrisunu(const QString &text, TPolePrisunu fokus)
{
    return {text, QString(), TIkona::Ziadna, fokus};
}

void SqlTexty(TSqlText &sql, std::initializer_list<QString> hodnoty)
{
    // Each value is quoted by SqlText and followed by ", ", so a list never ends a statement: the
    // caller always appends another value after it.
    for (const QString &hodnota : hodnoty)
        sql << "   " << SqlText(hodnota) << ", ";
}

// The same values go into the movement and into a new register row.
void SqlHodnotyZvierata(TSqlText &sql, const TZviera &z, bool sDatNar, bool sUzitZam, TSqlKus predUzitZam)
{
    // Values must follow the column order of both inserts: datnar when `sDatNar`, sex, breed and
    // share 1 to 4 in pairs, breed 5, colour, composition, uzitzam when `sUzitZam`, then the sire;
    // both flags must match the ones used for the column list, or values land in the wrong
    // columns.
    if (sDatNar)
        sql << "   " << SqlDatum(z.DatNar) << ", ";
    sql << "   " << SqlText(z.Pohlavie) << ", ";
    for (int i = 0; i < 4; ++i)
        sql << "   " << SqlText(Plemena(z)[i]) << ", " << "   " << SqlDesatinne(Podiely(z)[i]) << ", ";
    SqlTexty(sql, {z.PL5, z.KodFarby, z.KodPKrvi});
    if (sUzitZam)
        sql << predUzitZam << SqlText(z.UzitZam) << ", ";
    SqlTexty(sql, {z.OtStat, z.OtJCNARV, z.OtLinia});
    sql << "   " << SqlCislo(z.OtRegister) << ", ";
}

void SqlPohlavieAPlemena(TSqlText &sql, const TZviera &z)
{
    // The columns of the breeds and shares 1 to 4.
    static constexpr TSqlKus plemena[] = {"   pl1 = ", "   pl2 = ", "   pl3 = ", "   pl4 = "};
    static constexpr TSqlKus podiely[] = {"   pk1 = ", "   pk2 = ", "   pk3 = ", "   pk4 = "};
    // SET fragments of the register update, each ending with ", " so the caller can append the
    // composition next.
    sql << "   pohlavie = " << SqlText(z.Pohlavie) << ", ";
    for (int i = 0; i < 4; ++i)
        sql << plemena[i] << SqlText(Plemena(z)[i]) << ", " << podiely[i] << SqlDesatinne(Podiely(z)[i]) << ", ";
    sql << "   pl5 = " << SqlText(z.PL5) << ", " << "   kodfarby = " << SqlText(z.KodFarby) << ", ";
}

bool PohybSUzitZam(const TZviera &z, const TKontextPrisunu &kontext)
{
    const QString kod = kontext.Kod();
    // The movement carries the production type only when one is given and the event is of group 1,
    // 4 or 7 or code 22 or 89.
    return JeUzitZam(z.UzitZam) &&
           (JeSkupina(kontext.Skupina(), "147") || kod == QLatin1String("22") || kod == QLatin1String("89"));
}

TKontextPrisunu KontextFarmy(int farmaId, const TSpolocneUdaje &hlavny)
{
    // Only the farm's data is filled; the event, the question callback and the other fields stay
    // at their defaults for the caller to set.
    TKontextPrisunu kontext;
    kontext.FarmaID = farmaId;
    kontext.CisFarmy = hlavny.AktCisFarmy;
    kontext.DomaciStat = hlavny.DomaciStat;
    kontext.KodSamica = hlavny.KodSamica;
    kontext.KodSamec = hlavny.KodSamec;
    return kontext;
}

QDate DatumZRegistra(const QVariant &hodnota)
{
    const QDate datum = hodnota.toDate();
    // A NULL or unreadable column gives an invalid QDate, which becomes NulovyDatum, the value the
    // checks treat as no date.
    return datum.isValid() ? datum : NulovyDatum;
}

std::array<QString, 5> Plemena(const TZviera &z)
{
    return {z.PL1, z.PL2, z.PL3, z.PL4, z.PL5};
}

std::array<double, 4> Podiely(const TZviera &z)
{
    return {z.Pk1, z.Pk2, z.Pk3, z.Pk4};
}

void DoplnZnacku(QString &stat, QString &cislo, const QString &domaciStat)
{
    // The number is brought to the register's form first; the home state is added only when a
    // number remains and no state was given.
    cislo = DoplnNuly(cislo);
    if (!cislo.isEmpty() && stat.isEmpty())
        stat = domaciStat;
}

std::optional<TOdmietnutie> KontrolaCislaZnacky(const QString &cislo, TPolePrisunu pole)
{
    // An empty number passes; anything else must pass CisloZvierataRegistra, the same form the
    // register look-ups use.
    if (cislo.trimmed().isEmpty() || CisloZvierataRegistra(cislo))
        return std::nullopt;
    return ChybaPrisunu(QStringLiteral("Nekorektne uvedené číslo ušnej značky ") +
                            (pole == TPolePrisunu::DonorkaCislo ? QStringLiteral("donorky") : QStringLiteral("matky")) +
                            QStringLiteral(" ! Zadajte len číslice (najviac 12)."),
                        pole);
}

std::optional<TOdmietnutie> KontrolaFarmyPrisunu(const QString &cisFarmy, const TKontextPrisunu &kontext)
{
    switch (KontrolaOznaceniaFarmy(cisFarmy, kontext.Skupina())) {
    case TOznacenieFarmy::Spravne:
        break;
    case TOznacenieFarmy::KratkeOznacenie:
        return ChybaPrisunu(QStringLiteral("Nesprávne označenie farmy. Má mať 6 znakov !"), TPolePrisunu::FarmaPrisunu);
    case TOznacenieFarmy::Nekorektne:
        return ChybaPrisunu(QStringLiteral("Nekorektne uvedené označenie farmy !"), TPolePrisunu::FarmaPrisunu);
    }
    return std::nullopt;
}

std::optional<TOdmietnutie> KontrolaStatuPrisunu(const QString &stat, const TKontextPrisunu &kontext)
{
    // Only imports (group 3) are checked, and there an empty state or the home state is refused.
    if (kontext.Skupina() != QLatin1String("3") || (!stat.isEmpty() && stat != kontext.DomaciStat))
        return std::nullopt;
    return ChybaPrisunu(QStringLiteral("Nie je zadaný štát prísunu pri importe alebo je nesprávny !"), TPolePrisunu::StatPrisunu);
}

std::optional<TOdmietnutie> KontrolaDonorky(TDataModuleHlavny &dm, const QString &stat, const QString &cislo,
                                            const TKontextPrisunu &kontext, bool &naFarme)
{
    // `naFarme` reports whether the look-up found the donor at all; a donor not found is not
    // refused, only one whose sex is the male code.
    const std::optional<QSqlRecord> donorka = dm.NajdiZviera(stat, cislo);
    naFarme = donorka.has_value();
    if (!donorka || donorka->value(QStringLiteral("pohlavie")).toString() != kontext.KodSamec)
        return std::nullopt;
    return ChybaPrisunu(QStringLiteral("Zviera uvedené ako donorka je samec !"), TPolePrisunu::DonorkaCislo);
}

std::optional<TOdmietnutie> KontrolaPohlaviaMatky(const TNajdeneZviera &matka, const TKontextPrisunu &kontext)
{
    // A dam outside the register passes; only a registered dam with the male code is refused.
    if (!matka.VRegistri() || matka.Hodnota(QStringLiteral("pohlavie")).toString() != kontext.KodSamec)
        return std::nullopt;
    return ChybaPrisunu(QStringLiteral("Zviera uvedené ako matka je samec !"), TPolePrisunu::MatkaCislo);
}

TOdmietnutie ChybaPodieluNad100(TPolePrisunu fokus)
{
    // Same text as PravidloPodielu's above-100 message, with the error icon and no title.
    return {QStringLiteral("Chyba: Podiel krvi > 100"), QString(), TIkona::Chyba, fokus};
}

std::optional<TOdmietnutie> PohlaviePodlaUdalosti(QString &pohlavie, const TKontextPrisunu &kontext)
{
    // Asks only for groups 1 to 4 and codes that require a sex. Example: code "11" with sex "1"
    // requires "2"; a yes rewrites the caller's sex and passes, a no refuses with no field to
    // focus.
    const QString pozadovane = PozadovanePohlavie(kontext.Kod());
    if (!JeSkupina(kontext.Skupina(), "1234") || pozadovane.isEmpty() || pohlavie == pozadovane)
        return std::nullopt;
    if (!kontext.Otazka(QStringLiteral("Pohlavie zvieraťa neodpovedá kódu prísunu. Opraviť pohlavie ? ")))
        return ChybaPrisunu(QStringLiteral("Nesprávne pohlavie zvieraťa !"));
    pohlavie = pozadovane;
    return std::nullopt;
}

TStavPrisunu KontrolaStavuZvierata(TDataModuleHlavny &dm, TPrisun &prisun, const TKontextPrisunu &kontext,
                                   bool prevziat)
{
    TZviera &z = prisun.Zviera;
    const QString kod = kontext.Kod();
    const QString skupina = kontext.Skupina();
    // Decides by where the register holds the animal. On a farm: groups other than 6 and 7 are
    // refused, those two need it on this farm, and 08, 09 and A1 need a female. Outside farms: 6
    // and 7 are refused, other arrivals need the departure they cancel. Outside the register: 6
    // and 7 are refused, and the sex is set. `prevziat` decides what is taken over from the
    // register.
    TStavPrisunu stav{dm.NajdiZviera2(z.ZVStat, z.JCNARV), std::nullopt, false};
    const TNajdeneZviera &zviera = stav.Zviera;
    // Groups 6 and 7 are the events that need the animal on this farm.
    const bool udalostNaFarme = JeSkupina(skupina, "67");
    switch (zviera.Stav) {
    case TStavZvierata::NaAktualnejFarme:
    case TStavZvierata::NaInejFarme: {
        const QVariant farma = zviera.Hodnota(QStringLiteral("Farma_ID"));
        const QString pohlavie = zviera.Hodnota(QStringLiteral("Pohlavie")).toString();
        const QString uzitZam = zviera.Hodnota(QStringLiteral("UzitZam")).toString();
        const QString cisFarmy = dm.CisloFarmy(farma).value_or(QString());
        if (!udalostNaFarme)
            stav.Odmietnutie = SpravaPrisunu(QStringLiteral("Dané zviera je už prisunuté na farme ") + cisFarmy +
                                      QStringLiteral(". Nemôžem ho prisunuť!"));
        else if (farma.isNull() || farma.toInt() != kontext.FarmaID)
            stav.Odmietnutie = SpravaPrisunu(QStringLiteral("Dané zviera je prisunuté na farme ") + cisFarmy + QStringLiteral(" !"));
        else if (QStringList{"08", "09", "A1"}.contains(kod) && pohlavie == kontext.KodSamec)
            stav.Odmietnutie =
                SpravaPrisunu(QStringLiteral("Zmetanie/narodenie mŕtveho teľaťa/zmena úžit.zamerania hlásené býkovi"));
        if (stav.Odmietnutie)
            return stav;
        // The birth date always comes from the register, whatever the window showed.
        z.DatNar = DatumZRegistra(zviera.Hodnota(QStringLiteral("DatNar")));
        // The cow's production type is offered when her number is entered; the
        // save must keep the type the user then chose, or a change of
        // production type (A1) could never be recorded.
        if (prevziat && JeUzitZam(uzitZam))
            z.UzitZam = uzitZam;
        if ((kod == QLatin1String("31") && pohlavie == kontext.KodSamec) ||
            (kod == QLatin1String("32") && pohlavie == kontext.KodSamica)) {
            stav.Odmietnutie = SpravaPrisunu(QStringLiteral("Zviera má požadované pohlavie. Netreba robiť opravu"));
            return stav;
        }
        // Code 31 sets the male code and every other code reaching this line the female one; 31
        // and 32 whose sex already matches were refused just above.
        z.Pohlavie = kod == QLatin1String("31") ? kontext.KodSamec : kontext.KodSamica;
        return stav;
    }
    case TStavZvierata::MimoFariem:
        // String comparisons: groups "0" to "5" without a slaughterhouse code, or "8" and "9",
        // take the register row over, and only while `prevziat`.
        stav.PrevziatZRegistra =
            prevziat && ((skupina < QLatin1String("6") && !JeKodBitunku(kod)) || skupina > QLatin1String("7"));
        if (udalostNaFarme)
            stav.Odmietnutie = SpravaPrisunu(QStringLiteral("Dané zviera už nie je na farme !"));
        else if (!ExistujeRusenyOdsun(dm, prisun, kontext))
            stav.Odmietnutie = SpravaPrisunu(QStringLiteral("Neexistuje rušený odsun pre dané zviera. Nemôže byť vykonaný "
                                                     "pohyb ZRUŠENIE OMYLOM...!"));
        return stav;
    case TStavZvierata::MimoRegistra:
        break;
    }
    if (udalostNaFarme) {
        stav.Odmietnutie = SpravaPrisunu(QStringLiteral("Dané zviera nie je na farme. Nemôžete mu hlásiť "
                                                 "zmetanie/narod.mŕtv.teľaťa/zmenu úžit.zamer.!"));
        return stav;
    }
    // A new animal's sex follows the code in groups 1 to 4. Elsewhere female is
    // only the first offer when the number is entered: the save must keep the
    // sex the user then chose, or every bought bull would be stored as a cow.
    if (JeSkupina(skupina, "1234"))
        z.Pohlavie = PohlaviePodlaKodu(kod);
    else if (prevziat)
        z.Pohlavie = kontext.KodSamica;
    return stav;
}

namespace {

using TChybaKontroly = std::optional<TOdmietnutie>;

// What leaving the ear-tag fields checks and completes.
TChybaKontroly KontrolaZnaciek(TPrisun &prisun, const TKontextPrisunu &kontext)
{
    TZviera &z = prisun.Zviera;
    // The animal's number is checked and zero-filled first; the dam's and donor's numbers are both
    // checked before either is filled, so a bad donor number returns with the dam's number still
    // as typed. Later look-ups go by the filled numbers.
    if (!z.JCNARV.trimmed().isEmpty()) {
        if (!JeKladneCislo(z.JCNARV))
            return ChybaPrisunu(textCisloNARV, TPolePrisunu::ZvieraCislo);
        DoplnZnacku(z.ZVStat, z.JCNARV, kontext.DomaciStat);
    }
    for (const auto &[cislo, pole] : {std::pair{z.MaJCNARV, TPolePrisunu::MatkaCislo},
                                      std::pair{z.DonorJCNARV, TPolePrisunu::DonorkaCislo}})
        if (TChybaKontroly odmietnutie = KontrolaCislaZnacky(cislo, pole))
            return odmietnutie;
    DoplnZnacku(z.MaStat, z.MaJCNARV, kontext.DomaciStat);
    DoplnZnacku(z.DonorStat, z.DonorJCNARV, kontext.DomaciStat);
    return std::nullopt;
}

// The farm of origin is given exactly for a purchase other than code 30.
TChybaKontroly KontrolaZadanejFarmy(const TPrisun &prisun, const TKontextPrisunu &kontext)
{
    // Mirrors the window's farm rule: a farm is wanted in group 0 except code 30 and refused
    // elsewhere, the latter with no field to focus.
    const bool bezFarmy = kontext.Skupina() != QLatin1String("0") || kontext.Kod() == QLatin1String("30");
    const bool farma = !prisun.POCisFarmy.trimmed().isEmpty();
    if (farma && bezFarmy)
        return ChybaPrisunu(QStringLiteral("Farma prísunu môže byť zadaná len pri prísune od reg.držiteľa /rušení "
                                           "odsunu reg.držiteľovi !"));
    if (!farma && !bezFarmy)
        return ChybaPrisunu(QStringLiteral("Nie je zadaná farma prísunu !"), TPolePrisunu::FarmaPrisunu);
    return std::nullopt;
}

// The state of origin is given exactly for an import or a cancelled export.
TChybaKontroly KontrolaZadanehoStatu(const TPrisun &prisun, const TKontextPrisunu &kontext)
{
    // Groups 3 and 9 need a state of origin; any other group given one is refused with no field to
    // focus.
    const bool sStatom = JeSkupina(kontext.Skupina(), "39");
    if (!prisun.POStat.isEmpty() && !sStatom)
        return ChybaPrisunu(QStringLiteral("Štát prísunu môže byť zadaný len pri importe zvierat !"));
    if (prisun.POStat.isEmpty() && sStatom)
        return ChybaPrisunu(QStringLiteral("Nie je zadaný štát prísunu pri importe / rušení exportu !"),
                            TPolePrisunu::StatPrisunu);
    return std::nullopt;
}

TChybaKontroly KontrolaDonorkyET(const TZviera &z, const TKontextPrisunu &kontext)
{
    // Embryo transfer (group 4) needs both the donor's state and number.
    if (kontext.Skupina() == QLatin1String("4") && (z.DonorStat.isEmpty() || z.DonorJCNARV.trimmed().isEmpty()))
        return ChybaPrisunu(QStringLiteral("Nie je/nesprávne zadaná ušná značka donorky pri embryotransfére!"),
                            TPolePrisunu::DonorkaStat);
    return std::nullopt;
}

// The animal's own values: sex by the event, the dates, the ear tag, sex,
// breeds and shares.
TChybaKontroly KontrolaUdajovZvierata(TPrisun &prisun, const TKontextPrisunu &kontext)
{
    TZviera &z = prisun.Zviera;
    const QString kod = kontext.Kod();
    const QString skupina = kontext.Skupina();
    // The sex question runs first because it may rewrite the sex that a later check tests.
    if (TChybaKontroly pohlavie = PohlaviePodlaUdalosti(z.Pohlavie, kontext))
        return pohlavie;
    const bool naFarme = JeSkupina(skupina, "67");
    // Groups 6 and 7 may go without an arrival date, and for them the sex and breed 1 are not
    // required either.
    if (prisun.DatUdal == NulovyDatum && !naFarme)
        return ChybaPrisunu(QStringLiteral("Nesprávny dátum prísunu zvieraťa !"), TPolePrisunu::DatumPrisunu);
    if (z.DatNar > prisun.DatUdal)
        return ChybaPrisunu(QStringLiteral("Dátum narodenia je väčší ako dátum prísunu!"),
                            skupina == QLatin1String("6") ? TPolePrisunu::Ziadne : TPolePrisunu::DatumNarodenia);
    if (z.ZVStat.isEmpty() || z.JCNARV.trimmed().isEmpty())
        return ChybaPrisunu(QStringLiteral("Nesprávne zadané zviera !"), TPolePrisunu::ZvieraCislo);
    if (z.Pohlavie != kontext.KodSamica && z.Pohlavie != kontext.KodSamec && !naFarme)
        return ChybaPrisunu(QStringLiteral("Nesprávne zadané pohlavie !"), TPolePrisunu::Pohlavie);
    const QString zlePlemeno = QStringLiteral("Nesprávne plemeno zvieraťa !");
    // Breed 1 may be missing only for groups 6 and 7 and slaughterhouse codes, and group 6 may not
    // give it at all.
    if (z.PL1.isEmpty() && !naFarme && !JeKodBitunku(kod))
        return ChybaPrisunu(zlePlemeno, TPolePrisunu::Plemeno1);
    if (!z.PL1.isEmpty() && !ZnamePlemeno(z.PL1, kontext.Plemena))
        return ChybaPrisunu(zlePlemeno, TPolePrisunu::Plemeno1);
    if (!z.PL1.isEmpty() && skupina == QLatin1String("6"))
        return ChybaPrisunu(QStringLiteral("Pri pohybe Oprava pohlavia sa neudáva plemeno zvieraťa !"));
    // Breeds 2 to 5 are only checked against the lists here; whether each has its share is left to
    // KontrolaPodielov.
    const auto plemena = Plemena(z);
    for (int i = 1; i < 5; ++i) {
        if (!plemena[i].isEmpty() && !ZnamePlemeno(plemena[i], kontext.Plemena))
            return ChybaPrisunu(zlePlemeno, PolePlemena(i));
    }
    const std::optional<TChybaPodielov> podiely = KontrolaPodielov(plemena, Podiely(z));
    if (!podiely)
        return std::nullopt;
    // N is 1 for the sum failures, so they focus share 1; PodielNad100 leaves the switch and is
    // refused at share N by ChybaPodieluNad100.
    const int i = podiely->N - 1;
    switch (podiely->Druh) {
    case TChybaPodielov::TDruh::SucetPod100:
        return ChybaPrisunu(QStringLiteral("Súčet podielu krvi je menší ako 100%!"), PolePodielu(i));
    case TChybaPodielov::TDruh::SucetNad100:
        return ChybaPrisunu(QStringLiteral("Súčet podielu krvi je väčší ako 100%!"), PolePodielu(i));
    case TChybaPodielov::TDruh::PlemenoBezPodielu:
        return ChybaPrisunu(QStringLiteral("Je zadané plemeno a nie je zadaný podiel krvi alebo naopak !"),
                            PolePlemena(i));
    case TChybaPodielov::TDruh::PodielNad100:
        break;
    }
    return ChybaPodieluNad100(PolePodielu(i));
}

// The dam as the save finds her now, not as her field was last left; sets
// whether she is in the register.
TChybaKontroly KontrolaMatkyVRegistri(TDataModuleHlavny &dm, const TZviera &z, const TKontextPrisunu &kontext,
                                      TKontrolaPrisunu &vysledok)
{
    // Without a dam number MatkaVRegistri stays unset, which the production-type check reads as
    // not in the register.
    if (z.MaJCNARV.isEmpty())
        return std::nullopt;
    const TNajdeneZviera matka = dm.NajdiZviera2(z.MaStat, z.MaJCNARV);
    vysledok.MatkaVRegistri = matka.VRegistri();
    return KontrolaPohlaviaMatky(matka, kontext);
}

TChybaKontroly KontrolaZadanejMatky(const TZviera &z, const TKontextPrisunu &kontext)
{
    // A birth (group 1) must name its dam.
    if (kontext.Skupina() == QLatin1String("1") && (z.MaStat.isEmpty() || z.MaJCNARV.trimmed().isEmpty()))
        return ChybaPrisunu(QStringLiteral("Nezadaná matka zvieraťa !"), TPolePrisunu::MatkaStat);
    return std::nullopt;
}

TChybaKontroly KontrolaFarby(const TZviera &z, const TKontextPrisunu &kontext)
{
    // The colour is required in groups 1, 2 and 4 and for codes 91 to 93.
    if (z.KodFarby.isEmpty() &&
        (JeSkupina(kontext.Skupina(), "124") || QStringList{"91", "92", "93"}.contains(kontext.Kod())))
        return ChybaPrisunu(QStringLiteral("Nezadaná farba zvieraťa !"), TPolePrisunu::Farba);
    return std::nullopt;
}

// The production type: a cow's own for 89 and group 7, the dam's for births
// and embryo transfers exactly when the dam is in the register.
TChybaKontroly KontrolaUzitZam(const TZviera &z, const TKontextPrisunu &kontext, bool matkaVRegistri)
{
    const QString skupina = kontext.Skupina();
    if ((kontext.Kod() == QLatin1String("89") || skupina == QLatin1String("7")) && !JeUzitZam(z.UzitZam))
        return ChybaPrisunu(QStringLiteral("Nezadané úžitkové zameranie kravy !"), TPolePrisunu::UzitZam);
    // For groups 1 and 4 the type is wanted exactly when the dam is in the register. Example:
    // group 1 with a dam not found and type "1" is refused; a dam found and no type is refused
    // too.
    if (JeSkupina(skupina, "14")) {
        if (matkaVRegistri && !JeUzitZam(z.UzitZam))
            return ChybaPrisunu(QStringLiteral("Nezadané úžitkové zameranie matky !"), TPolePrisunu::UzitZam);
        if (!matkaVRegistri && JeUzitZam(z.UzitZam))
            return ChybaPrisunu(QStringLiteral("Nemôže byť zadané úžit.zam. matky ak nie je zadaná alebo nie je na "
                                               "farme !"),
                                TPolePrisunu::UzitZam);
    }
    return std::nullopt;
}

// The first refusal of the checks, run in order.
TChybaKontroly PrvaChyba(std::initializer_list<std::function<TChybaKontroly()>> kontroly)
{
    // Each check is a lambda run only when every earlier one passed, so the later look-ups and the
    // flags they set happen only for an arrival that got that far.
    for (const auto &kontrola : kontroly)
        if (TChybaKontroly odmietnutie = kontrola())
            return odmietnutie;
    return std::nullopt;
}

} // namespace

TKontrolaPrisunu KontrolaPrisunu(TDataModuleHlavny &dm, TPrisun &prisun, const TKontextPrisunu &kontext)
{
    TKontrolaPrisunu vysledok;
    TZviera &z = prisun.Zviera;
    auto kontroly = [&]() -> TChybaKontroly {
        // The ear-tag check runs first because it zero-fills the numbers every later look-up uses;
        // the event must exist before its code is read.
        if (TChybaKontroly odmietnutie = KontrolaZnaciek(prisun, kontext))
            return odmietnutie;
        if (!kontext.Udalost)
            return ChybaPrisunu(QStringLiteral("Nekorektne uvedený kód udalosti !"), TPolePrisunu::Udalost);
        // Codes 65 and 66 are allowed only for a farm whose number starts with 'B'.
        if (JeKodBitunku(kontext.Kod()) && !kontext.CisFarmy.startsWith(QLatin1Char('B')))
            return ChybaPrisunu(QStringLiteral("Kód udalosti 65 a 66 sa môže použiť len pre bitúnok!"),
                                TPolePrisunu::Udalost);
        // With `prevziat` false, a registered animal's production type is not copied over the
        // typed one, and an unregistered animal outside groups 1 to 4 keeps its typed sex.
        TStavPrisunu stav = KontrolaStavuZvierata(dm, prisun, kontext, false);
        // The state is returned even when the animal is refused.
        vysledok.StavZvierata = stav.Zviera.Stav;
        if (stav.Odmietnutie) {
            // Every state refusal is shown at the animal's number, whatever focus it carried.
            stav.Odmietnutie->Fokus = TPolePrisunu::ZvieraCislo;
            return stav.Odmietnutie;
        }
        // The dam look-up sets MatkaVRegistri before the production-type check reads it; in the
        // other order that check would read the unset value as false.
        return PrvaChyba({
            [&] { return KontrolaZadanejFarmy(prisun, kontext); },
            [&] { return KontrolaFarmyPrisunu(prisun.POCisFarmy, kontext); },
            [&] { return KontrolaZadanehoStatu(prisun, kontext); },
            [&] { return KontrolaStatuPrisunu(prisun.POStat, kontext); },
            [&] { return KontrolaDonorkyET(z, kontext); },
            [&]() -> TChybaKontroly {
                // DonorkaNaFarme is set only when a donor number is given.
                if (z.DonorJCNARV.isEmpty())
                    return std::nullopt;
                bool naFarme = false;
                TChybaKontroly odmietnutie = KontrolaDonorky(dm, z.DonorStat, z.DonorJCNARV, kontext, naFarme);
                vysledok.DonorkaNaFarme = naFarme;
                return odmietnutie;
            },
            [&] { return KontrolaUdajovZvierata(prisun, kontext); },
            // An empty field means no register number and is written as 0.
            [&]() -> TChybaKontroly {
                if (!CisloRegistraOtca(kontext.TextRegistraOtca))
                    return ChybaPrisunu(textCisloNARV, TPolePrisunu::OtecRegister);
                return std::nullopt;
            },
            [&] { return KontrolaZadanejMatky(z, kontext); },
            [&] { return KontrolaMatkyVRegistri(dm, z, kontext, vysledok); },
            [&] { return KontrolaFarby(z, kontext); },
            [&] { return KontrolaUzitZam(z, kontext, vysledok.MatkaVRegistri.value_or(false)); },
            [&]() -> TChybaKontroly {
                if (kontext.Skupina() != QLatin1String("6"))
                    return std::nullopt;
                // Group 6 carries only the event and the animal's ear tag; any of these fields
                // filled in is refused.
                const QStringList ine = {z.LUC, z.PUC, z.PovZVStat, z.PovJCNARV, z.OtStat, z.OtJCNARV, z.MaStat,
                                         z.MaJCNARV, z.DonorStat, z.DonorJCNARV, z.PL1, z.PL2, z.PL3, z.PL4,
                                         z.KodPKrvi};
                if (std::any_of(ine.begin(), ine.end(), [](const QString &s) { return !s.isEmpty(); }))
                    return ChybaPrisunu(QStringLiteral("Pri pohybe Oprava pohlavia... sa nezadávajú iné údaje okrem "
                                                       "udalosti a ušnej značky NARV !"));
                return std::nullopt;
            },
        });
    };
    vysledok.Odmietnutie = kontroly();
    return vysledok;
}

TKontrolaPrisunu KontrolaOpravyPrisunu(TDataModuleHlavny &dm, TPrisun &prisun, const TKontextPrisunu &kontext,
                                       TStavZvierata stavZvierata)
{
    // Uses the register state the caller passes instead of looking the animal up, so it has no
    // state, donor or slaughterhouse-farm check and no farm-form or home-state check. The dam
    // look-up runs right after the ear tags, so MatkaVRegistri is set even when a later check
    // refuses.
    TKontrolaPrisunu vysledok;
    vysledok.StavZvierata = stavZvierata;
    TZviera &z = prisun.Zviera;
    // A sex against the code is refused, not offered to be put right.
    TKontextPrisunu bezOtazky = kontext;
    // A question always answered no: PohlaviePodlaUdalosti then refuses a sex against the code
    // instead of rewriting it.
    bezOtazky.Otazka = [](const QString &) { return false; };
    vysledok.Odmietnutie = PrvaChyba({
        // What the fields' exits check comes first: the save leaves no field.
        [&] { return KontrolaZnaciek(prisun, kontext); },
        [&] { return KontrolaMatkyVRegistri(dm, z, kontext, vysledok); },
        [&]() -> TChybaKontroly {
            if (!kontext.Udalost)
                return ChybaPrisunu(QStringLiteral("Nekorektne uvedený kód udalosti !"), TPolePrisunu::Udalost);
            return std::nullopt;
        },
        [&] { return KontrolaZadanejFarmy(prisun, kontext); },
        [&] { return KontrolaZadanehoStatu(prisun, kontext); },
        [&] { return KontrolaDonorkyET(z, kontext); },
        [&] { return KontrolaUdajovZvierata(prisun, bezOtazky); },
        [&] { return KontrolaUzitZam(z, kontext, vysledok.MatkaVRegistri.value_or(false)); },
        [&] { return KontrolaZadanejMatky(z, kontext); },
        [&] { return KontrolaFarby(z, kontext); },
        // An empty field means no register number and is written as 0.
        [&]() -> TChybaKontroly {
            if (!CisloRegistraOtca(kontext.TextRegistraOtca))
                return ChybaPrisunu(textCisloNARV, TPolePrisunu::OtecRegister);
            return std::nullopt;
        },
    });
    return vysledok;
}

TSqlText PrikazZvierata(TSqlKus stlpec, const QString &hodnota, const QString &stat, const QString &cislo)
{
    // `stlpec` goes into the SQL as it is; the value and the key, the animal's state and number,
    // are quoted by SqlText.
    TSqlText sql("UPDATE regzv SET    ");
    sql << stlpec << " = " << SqlText(hodnota) << " " << "WHERE zvstat = " << SqlText(stat) << " AND "
        << "   jcnarv = " << SqlText(cislo);
    return sql;
}

TSqlText PrikazPohybu(const TPrisun &prisun, const TKontextPrisunu &kontext)
{
    const TZviera &z = prisun.Zviera;
    const QString kod = kontext.Kod();
    const bool sDatNar = !JeKodBitunku(kod);
    // The same two flags drive the column list and SqlHodnotyZvierata: datnar is left out for
    // codes 65 and 66, uzitzam goes by PohybSUzitZam.
    const bool sUzitZam = PohybSUzitZam(z, kontext);
    // A cancelled departure to a holder is marked in the movement.
    const QString rusenie = kod == QLatin1String("97") ? QStringLiteral("X") : QString();
    TSqlText sql("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal, pocisfarmy,    postat, poznamka,    "
                 "zvstat, jcnarv, luc, puc, povstat, povnarv, ");
    if (sDatNar)
        sql << "datnar, ";
    sql << "   pohlavie, pl1, pk1, pl2, pk2, pl3, pk3, pl4, pk4, pl5, kodfarby, ";
    sql << "   kodpkrvi, ";
    if (sUzitZam)
        sql << "uzitzam ,";
    sql << "   otstat, otjcnarv, otlinia, otregister, ";
    sql << "   mastat, majcnarv,donorstat, donorjcnarv, rusenie, datumevid) ";
    sql << "VALUES (";
    // Values in column order: farm, owner and event as numbers, the date, then nine texts from
    // pocisfarmy to povnarv with the event's note among them.
    sql << SqlCislo(kontext.FarmaID) << ", " << "   " << SqlCislo(z.Vlastnik_ID) << ", " << "   "
        << SqlCislo(prisun.Udal_ID) << ", ";
    sql << "   " << SqlDatum(prisun.DatUdal) << ", ";
    SqlTexty(sql, {prisun.POCisFarmy, prisun.POStat, kontext.Udalost ? kontext.Udalost->Poznamka : QString(), z.ZVStat,
                z.JCNARV, z.LUC, z.PUC, z.PovZVStat, z.PovJCNARV});
    SqlHodnotyZvierata(sql, z, sDatNar, sUzitZam, "    ");
    SqlTexty(sql, {z.MaStat, z.MaJCNARV, z.DonorStat, z.DonorJCNARV, rusenie});
    // datumevid takes the current time from SqlTeraz and closes the list.
    sql << "   " << SqlTeraz() << ")";
    return sql;
}

TSqlText PrikazVlozeniaZvierata(const TPrisun &prisun, const TKontextPrisunu &kontext, bool sDatNar)
{
    const TZviera &z = prisun.Zviera;
    const QString kod = kontext.Kod();
    // A new register row takes the production type only for code 89.
    const bool sUzitZam = kod == QLatin1String("89") && JeUzitZam(z.UzitZam);
    TSqlText sql("INSERT INTO RegZv (farma_id, vlastnik_id, zvstat, jcnarv, luc, puc, povZVstat, povjcnarv, ");
    if (sDatNar)
        sql << "datnar, ";
    sql << "   pohlavie, pl1, pk1, pl2, pk2, pl3, pk3, pl4, pk4, pl5, kodfarby, kodpkrvi, ";
    if (sUzitZam)
        sql << " uzitzam, ";
    sql << "   otstat, otjcnarv, otlinia, otregister, ";
    sql << "   mastat, majcnarv, donorstat, donorjcnarv, ET, Import) ";
    sql << "VALUES (";
    sql << SqlCislo(kontext.FarmaID) << ", " << "    " << SqlCislo(z.Vlastnik_ID) << ", ";
    SqlTexty(sql, {z.ZVStat, z.JCNARV, z.LUC, z.PUC, z.PovZVStat, z.PovJCNARV});
    SqlHodnotyZvierata(sql, z, sDatNar, sUzitZam, "   ");
    // ET comes from group 4 and Import from group 3; Import closes the list without a comma.
    SqlTexty(sql, {z.MaStat, z.MaJCNARV, z.DonorStat, z.DonorJCNARV, Priznak(JeEmbryotransfer(kontext))});
    sql << "   " << SqlText(Priznak(JeImport(kontext))) << ")";
    return sql;
}

TSqlText PrikazObnoveniaZvierata(const TPrisun &prisun, const TKontextPrisunu &kontext, bool sFarmou, bool sDatNar)
{
    const TZviera &z = prisun.Zviera;
    const QString kod = kontext.Kod();
    TSqlText sql("UPDATE regzv SET ");
    // The farm is set only with `sFarmou`; the WHERE clause uses the same zvstat and jcnarv the
    // SET writes, so the key does not change.
    if (sFarmou)
        sql << "   Farma_ID = " << SqlCislo(kontext.FarmaID) << ", ";
    sql << "   Vlastnik_id = " << SqlCislo(z.Vlastnik_ID) << ", ";
    sql << "   zvstat = " << SqlText(z.ZVStat) << ", " << "   jcnarv = " << SqlText(z.JCNARV) << ", "
        << "   luc = " << SqlText(z.LUC) << ", " << "   puc = " << SqlText(z.PUC) << ", "
        << "   povzvstat = " << SqlText(z.PovZVStat) << ", " << "   povjcnarv = " << SqlText(z.PovJCNARV) << ", ";
    if (sDatNar)
        sql << "   datnar = " << SqlDatum(z.DatNar) << ", ";
    // A code 97 from a farm number starting with 'K' also resets datuh to NulovyDatum.
    if (kod == QLatin1String("97") && prisun.POCisFarmy.startsWith(QLatin1Char('K')))
        sql << "   datuh = " << SqlDatum(NulovyDatum) << ", ";
    SqlPohlavieAPlemena(sql, z);
    sql << "   kodpkrvi = " << SqlText(z.KodPKrvi) << ", ";
    if (kod == QLatin1String("89") && JeUzitZam(z.UzitZam))
        sql << "   uzitzam = " << SqlText(z.UzitZam) << ", ";
    sql << "   otstat = " << SqlText(z.OtStat) << ", " << "   otjcnarv = " << SqlText(z.OtJCNARV) << ", "
        << "   otlinia = " << SqlText(z.OtLinia) << ", " << "   otregister =  " << SqlCislo(z.OtRegister) << ", ";
    sql << "   mastat = " << SqlText(z.MaStat) << ", " << "   majcnarv = " << SqlText(z.MaJCNARV) << ", "
        << "   donorstat = " << SqlText(z.DonorStat) << ", " << "   donorjcnarv = " << SqlText(z.DonorJCNARV) << ", ";
    sql << "   ET = " << SqlText(Priznak(JeEmbryotransfer(kontext))) << ", " << "   Import = "
        << SqlText(Priznak(JeImport(kontext))) << " " << "WHERE zvstat = " << SqlText(z.ZVStat) << " AND "
        << "   jcnarv = " << SqlText(z.JCNARV);
    return sql;
}

QList<TSqlText> PrikazyRegistra(const TPrisun &prisun, const TKontextPrisunu &kontext, TStavZvierata stavZvierata,
                                bool sFarmou, bool sDatNar)
{
    const TZviera &z = prisun.Zviera;
    const QString skupina = kontext.Skupina();
    // Outside the register: an insert. Groups "0" to "5", "8" and "9" (string comparison): a full
    // update. Group 7: only the production type, nothing when none is given. Group 6: only the
    // sex.
    if (stavZvierata == TStavZvierata::MimoRegistra)
        return {PrikazVlozeniaZvierata(prisun, kontext, sDatNar)};
    if (skupina < QLatin1String("6") || skupina > QLatin1String("7"))
        return {PrikazObnoveniaZvierata(prisun, kontext, sFarmou, sDatNar)};
    if (skupina == QLatin1String("7") && JeUzitZam(z.UzitZam))
        return {PrikazZvierata("uzitzam", z.UzitZam, z.ZVStat, z.JCNARV)};
    // The register keeps the corrected sex: a second correction the same
    // way is refused, and so is a cow's event on an animal corrected to a bull.
    if (skupina == QLatin1String("6"))
        return {PrikazZvierata("pohlavie", z.Pohlavie, z.ZVStat, z.JCNARV)};
    return {};
}

std::optional<std::pair<QString, QString>> MatkaSUzitZam(const TPrisun &prisun, const TKontextPrisunu &kontext)
{
    const TZviera &z = prisun.Zviera;
    // Groups 1 and 4 and code 22 with a production type and a dam's number return the dam's key,
    // used both for the lock and for her update.
    if ((JeSkupina(kontext.Skupina(), "14") || kontext.Kod() == QLatin1String("22")) && JeUzitZam(z.UzitZam) &&
        !z.MaJCNARV.trimmed().isEmpty())
        return std::pair{z.MaStat, z.MaJCNARV};
    return std::nullopt;
}

void ZapisUzitZamMatky(TDataModuleHlavny &dm, const TPrisun &prisun, const TKontextPrisunu &kontext,
                       QList<TSqlText> &prikazy)
{
    const std::optional<std::pair<QString, QString>> matka = MatkaSUzitZam(prisun, kontext);
    if (!matka)
        return;
    // She is looked up inside the transaction, after the calf's rows and
    // her own lock: a bull now is another workstation's save meanwhile.
    const TNajdeneZviera najdena = dm.NajdiZviera2(matka->first, matka->second);
    // A dam outside the register is left alone.
    if (!najdena.VRegistri())
        return;
    if (najdena.Hodnota(QStringLiteral("pohlavie")).toString() == kontext.KodSamec)
        throw TChybaUdajov(TextZvieraZapisujeIne);
    // The update is added to the returned statements and runs through ADOCommandRegZv inside the
    // same transaction.
    prikazy << PrikazZvierata("uzitzam", prisun.Zviera.UzitZam, matka->first, matka->second);
    dm.ADOCommandRegZv.CommandText = prikazy.last();
    dm.ADOCommandRegZv.Execute();
}

QList<TSqlText> UlozPrisun(TDataModuleHlavny &dm, const TPrisun &prisun, const TKontextPrisunu &kontext,
                           TStavZvierata stavZvierata)
{
    // The statements are built before the transaction opens; the farm is always set and datnar
    // written except for codes 65 and 66.
    QList<TSqlText> prikazy{PrikazPohybu(prisun, kontext)};
    prikazy << PrikazyRegistra(prisun, kontext, stavZvierata, true, !JeKodBitunku(kontext.Kod()));
    TTransakcia transakcia(dm.ADOConnectionVuradeDE());
    // The checks saw the animal in this state: another workstation's save
    // of it, or of the dam whose production type follows, since then is
    // waited for, and makes this one try again.
    const TZviera &z = prisun.Zviera;
    QList<std::pair<QString, QString>> znacky{{z.ZVStat, z.JCNARV}};
    if (const auto matka = MatkaSUzitZam(prisun, kontext))
        znacky.append(*matka);
    ZamkniZvierata(dm.ADOConnectionVuradeDE(), znacky);
    // Example: the checks saw MimoRegistra and another workstation has since registered the
    // animal; the states differ, so this throws before any statement runs.
    if (dm.NajdiZviera2(z.ZVStat, z.JCNARV).Stav != stavZvierata)
        throw TChybaUdajov(TextZvieraZapisujeIne);
    for (const TSqlText &prikaz : prikazy) {
        dm.ADOCommandPrisun.CommandText = prikaz;
        dm.ADOCommandPrisun.Execute();
    }
    // The dam's production type is written last, after the calf's movement and register rows.
    ZapisUzitZamMatky(dm, prisun, kontext, prikazy);
    // Commit is reached only when every statement ran without throwing.
    transakcia.Commit();
    return prikazy;
}

TDotazZoznamu ZoznamPrisunov(const QString &stlpce, int farmaId)
{
    TDotazZoznamu dotaz;
    dotaz.Stlpce = stlpce;
    dotaz.Zdroj = QStringLiteral("\n  kodudal k, pohyby p\nLEFT JOIN cpohl c on c.pohl=p.pohlavie");
    // Without the sex's name, whose join keeps the server from counting on the farm's index.
    dotaz.ZdrojPoctu = QStringLiteral("kodudal k, pohyby p");
    // Only arrival events (type 'P') of the farm bound as :Farma.
    dotaz.Podmienka = QStringLiteral("\n   p.udal_id = k.udal_id AND\n   k.typ = 'P' AND\n  p.farma_id = :Farma");
    // Movements recorded in the same second, the later one first.
    dotaz.Poradie = {{QStringLiteral("p.datumEvid"), true}, {QStringLiteral("p.id_pohybu"), true}};
    dotaz.Identita = {QStringLiteral("p.id_pohybu")};
    dotaz.Hodnoty = {{QStringLiteral(":Farma"), farmaId}};
    return dotaz;
}

std::optional<QDate> PosledneOtelenie(const QSqlDatabase &db, const QString &stat, const QString &cislo)
{
    QSqlQuery dotaz(db);
    // Takes the movement with the highest id, the latest recorded rather than the latest dated:
    // one naming the cow as dam with udal_id below 3, or her own with udal_id 30 or 33. A movement
    // is skipped when its animal has, on the same date, one with udal_id 26 (first kind) or 31
    // (second kind).
    dotaz.prepare(QStringLiteral(
        "select * from pohyby where id_pohybu=(select max(p.id_pohybu) from  Pohyby p\n"
        "where ((p.udal_id <3 AND  p.MaStat = :pStatM and p.MaJCNARV = :pCisM)\n"
        "       OR ((p.udal_id=30 or p.udal_id=33) AND  p.ZvStat = :pStatM2 and p.JCNARV = :pCisM2))\n"
        "       and (SELECT count(*) from pohyby h where p.ZvStat=h.zvstat and p.JCNARV=h.JCNARV AND\n"
        "       p.DatUdal=h.DatUdal AND ((p.udal_id<3 AND h.udal_id=26) OR (p.udal_id>3 AND h.udal_id=31)))=0)"));
    // Each placeholder name occurs once in the SQL, so the cow's state and number are bound twice
    // under two names.
    dotaz.bindValue(QStringLiteral(":pStatM"), stat);
    dotaz.bindValue(QStringLiteral(":pCisM"), cislo);
    dotaz.bindValue(QStringLiteral(":pStatM2"), stat);
    dotaz.bindValue(QStringLiteral(":pCisM2"), cislo);
    Otvor(dotaz);
    // No calving, or one without a valid date, gives nothing, which UpozornenieMedziobdobia takes
    // as an unknown interval.
    if (!dotaz.first())
        return std::nullopt;
    const QDate datum = dotaz.value(QStringLiteral("DatUdal")).toDate();
    if (!datum.isValid())
        return std::nullopt;
    return datum;
}

// The new arrival offers every arrival event except codes 21 and 22; the correction offers all of
// them, 22 included.
const QString SqlUdalostiPrisunu = QStringLiteral("SELECT *\nFROM kodudal\nWHERE typ='P'\nand Kod <> '21' and Kod <> '22'");
const QString SqlUdalostiOpravyPrisunu = QStringLiteral("SELECT *\nFROM kodudal\nWHERE typ='P'");

QSqlRecord PohybNaOpravu(const QSqlDatabase &db, int idPohybu)
{
    QSqlQuery dotaz(db);
    // The event's note is renamed so it does not clash with the movement's own poznamka column in
    // the record.
    dotaz.prepare(QStringLiteral("SELECT p.*, k.Kod, k.PreEdit, k.Popis, k.Poznamka AS PoznamkaUdalosti\n"
                                 "FROM pohyby p, kodudal k\n"
                                 "WHERE p.udal_id = k.udal_id AND p.id_pohybu = :id"));
    dotaz.bindValue(QStringLiteral(":id"), idPohybu);
    Otvor(dotaz);
    // A movement id without a row throws TChybaUdajov instead of returning an empty record.
    if (!dotaz.first())
        throw TChybaUdajov(TextPrisunNieJeZapisany);
    return dotaz.record();
}
