/*
 * Checks and saves departures of animals from a farm. KontrolaOdsunu turns the form's values into
 * a prepared departure or into a rejection that names the field to focus. It uses small checks
 * that each return no value when their field passes. UlozOdsun then writes, in one transaction and
 * for each listed animal, a movement row, an automatic arrival when the target is an own farm, and
 * the register update. The Prikaz functions build those statements as SQL text. KontrolaRusenia
 * confirms that each animal in a cancellation arrived by the cancelled movement.
 * PripravPoslednePohyby fills the work table pohybymax with each animal's latest movement date on
 * the farm.
 */
#include "UOdsun.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "DMHlavny.h"
#include "URegister.h"
#include "USpolocne.h"

const QString TextPripomienky41 = QStringLiteral(
    "Nezabudni, že pohyb 41 - strata vplyvom predátorov musí byť v hlásení potvrdený veterinárom.");

namespace {

const QString titulokOdsun = QStringLiteral("Odsun");

// A rejection shown with the error icon, moving the focus to the given field. The title is "Odsun"
// unless the caller passes another.
TOdmietnutieOdsunu Chyba(const QString &text, TPoleOdsunu fokus, const QString &titulok = titulokOdsun)
{
    return {text, titulok, TIkona::Chyba, fokus};
}

// The four messages that differ between the checks' callers; these are the ones used for a new
// departure.
const TTextyKontrolOdsunu textyNovehoOdsunu = {
    QStringLiteral("Farma odsunu/exp.farma môže byť zadaná len pri odsune registr. držiteľovi alebo exporte!"),
    QStringLiteral("Štát odsunu môže byť zadaný len pri exporte zvieraťa alebo rušení importu !"),
    QStringLiteral("Nie je zadaný dátum úhynu (odsun do kafilérie)!"),
    QStringLiteral("Dátum úhynu je väčší ako dátum odsunu!")};

// The whole text must convert to a 64-bit integer. "07" and "-3" pass; "" and "1a" fail, so an
// empty text is never a number here.
bool JeCeleCislo(const QString &text)
{
    bool cislo = false;
    text.toLongLong(&cislo);
    return cislo;
}

// An exact, case-sensitive match of the code against each listed code.
bool JeJedenZ(const QString &kod, std::initializer_list<const char *> kody)
{
    for (const char *k : kody)
        if (kod == QLatin1String(k))
            return true;
    return false;
}

// The base of the look-up of the movement that a cancellation code cancels.
TSqlText ZakladRusenia(const QString &kod, const QDate &datum, const QString &stat, const QString &farmaKam)
{
    if (kod == QLatin1String("88"))
        return TSqlText("SELECT * FROM pohyby WHERE (Udal_ID=30 OR Udal_id=33) AND datudal=") << SqlDatum(datum);
    if (kod == QLatin1String("93"))
        return TSqlText("SELECT * FROM pohyby WHERE Udal_ID=18 AND POCisFarmy=")
               << SqlText(farmaKam) << " AND datudal= " << SqlDatum(datum);
    TSqlText sql;
    if (kod == QLatin1String("96"))
        sql << "SELECT * FROM pohyby WHERE (Udal_ID=34 OR Udal_id=35) AND datudal= " << SqlDatum(datum) << " AND ";
    else
        sql << "SELECT * FROM pohyby WHERE ((Udal_ID >= 1 AND  Udal_ID <= 7) OR (Udal_ID>=27 AND Udal_ID<=28) OR "
               "(Udal_ID = 32)) AND  (datudal= "
            << SqlDatum(datum) << ") " << "  AND ";
    // No state chosen matches an import recorded without one.
    sql << "(POStat=" << SqlText(stat) << " OR (POStat IS NULL AND " << SqlText(stat) << "=''))";
    return sql;
}

} // namespace

// preEdit "0" or "3" enables the destination farm, and "3" or "2" enables the state. The owner is
// enabled only with the farm and code "00". The death date always starts disabled. Example:
// preEdit "3" with code "00" enables the farm, the owner and the state.
TPoliaOdsunu NastavPolia(const QString &preEdit, const QString &kod)
{
    TPoliaOdsunu polia;
    polia.DatumUhynu = false;
    polia.FarmaKam = preEdit == QLatin1String("0") || preEdit == QLatin1String("3");
    polia.Majitel = polia.FarmaKam && kod == QLatin1String("00");
    polia.StatKam = preEdit == QLatin1String("3") || preEdit == QLatin1String("2");
    return polia;
}

// An empty number is not a knackery, since it starts with neither prefix.
bool JeKafileria(const QString &farmaKam)
{
    return farmaKam.startsWith(QLatin1Char('K')) || farmaKam.startsWith(QLatin1String("VZP"));
}

// A trimmed length of 1 to 5 is always rejected, without a title or an icon. An empty value is
// rejected only for preEdit "0". Six characters with preEdit "0" need characters 2 to 6 to be five
// digits, or a VZP prefix with characters 4 to 6 digits. Examples: "K12345" passes on "12345";
// "VZP123" passes on "123"; "AB1234" fails. Longer values, and six characters for preEdit "3", are
// not checked further.
std::optional<TOdmietnutieOdsunu> KontrolaFarmyKam(const QString &text, const QString &preEdit)
{
    const qsizetype dlzka = text.trimmed().size();
    if ((dlzka >= 1 && dlzka <= 5) || (dlzka == 0 && preEdit == QLatin1String("0")))
        return TOdmietnutieOdsunu{QStringLiteral(" Nesprávne číslo farmy"), QString(), TIkona::Ziadna,
                                  TPoleOdsunu::FarmaKam};
    if (dlzka == 6 && preEdit == QLatin1String("0")) {
        // A farm number: a letter or digit and five digits; or VZP and three digits.
        const QString a = text.mid(1, 5);
        const QString b = text.mid(3, 3);
        const bool spravne =
            a.trimmed().size() == 5 && (JeCeleCislo(a) || (JeCeleCislo(b) && text.startsWith(QLatin1String("VZP"))));
        if (!spravne)
            return Chyba(QStringLiteral("Nekorektne uvedené označenie farmy !"), TPoleOdsunu::FarmaKam);
    }
    return std::nullopt;
}

std::optional<TOdmietnutieOdsunu> KontrolaSkupiny(const QString &text)
{
    // An empty group fails here because it is not a number, unlike in KontrolaSkupinyOdsunu.
    if (JeCeleCislo(text))
        return std::nullopt;
    return Chyba(QStringLiteral("Nekorektne uvedené číslo skupiny (len 0,1..9)!"), TPoleOdsunu::Skupina,
                 QStringLiteral("Prísun"));
}

QString PolozkaZoznamu(const QString &stat, const QString &cislo)
{
    // An entry is state, a blank and number, e.g. "SK" and "123" give "SK 123".
    return stat + QLatin1Char(' ') + cislo;
}

std::pair<QString, QString> ZnackaPolozky(const QString &polozka)
{
    // This is the inverse of PolozkaZoznamu only for a two-character state. "SK 123" gives "SK"
    // and "123", read from offset 3 for at most DlzkaCislaZvierata characters.
    return {polozka.left(2), polozka.mid(3, DlzkaCislaZvierata)};
}

// A farm is allowed only for preEdit "0" or "3" and required for "0". Example: preEdit "3" with an
// empty farm passes both tests, and KontrolaFarmyKam accepts the empty value because preEdit is
// not "0".
std::optional<TOdmietnutieOdsunu> KontrolaFarmyOdsunu(const QString &preEdit, const QString &farmaKam,
                                                      const TTextyKontrolOdsunu &texty)
{
    const bool kHolderovi = preEdit == QLatin1String("0");
    const bool export_ = preEdit == QLatin1String("3");
    const QString farma = farmaKam.trimmed();
    if (!kHolderovi && !export_ && !farma.isEmpty())
        return Chyba(texty.FarmaNepovolena, TPoleOdsunu::FarmaKam);
    if (kHolderovi && farma.isEmpty())
        return Chyba(QStringLiteral("Nie je zadaná farma odsunu !"), TPoleOdsunu::FarmaKam);
    // A save by the button's shortcut does not leave the destination field.
    if (kHolderovi || export_)
        return KontrolaFarmyKam(farmaKam, preEdit);
    return std::nullopt;
}

std::optional<TOdmietnutieOdsunu> KontrolaUhynu(const QDate &datumUhynu, const QDate &datumOdsunu,
                                                const TTextyKontrolOdsunu &texty)
{
    // A date that is invalid or equal to NulovyDatum counts as missing. A death on the day of the
    // departure itself is accepted.
    if (!datumUhynu.isValid() || datumUhynu == NulovyDatum)
        return Chyba(texty.BezDatumuUhynu, TPoleOdsunu::DatumUhynu);
    if (datumUhynu > datumOdsunu)
        return Chyba(texty.UhynPoOdsune, TPoleOdsunu::DatumUhynu);
    return std::nullopt;
}

std::optional<TOdmietnutieOdsunu> KontrolaSkupinyOdsunu(const QString &skupina)
{
    // A blank group is allowed; any other group must be a whole number.
    if (JeCeleCislo(skupina) || skupina.trimmed().isEmpty())
        return std::nullopt;
    return Chyba(QStringLiteral("Nekorektne uvedené číslo skupiny !"), TPoleOdsunu::Skupina, QStringLiteral("Prísun"));
}

std::optional<TOdmietnutieOdsunu> KontrolaStatuADatumu(const QString &preEdit, const QString &statKam,
                                                       const QDate &datum, const QDate &dnes,
                                                       const TTextyKontrolOdsunu &texty)
{
    // The state is allowed only for preEdit "3" or "2" and required for "3". It is checked before
    // the date, so the state field gets the focus when both are wrong. The date must be valid, not
    // NulovyDatum and not after dnes.
    const bool export_ = preEdit == QLatin1String("3");
    if (!export_ && preEdit != QLatin1String("2") && !statKam.isEmpty())
        return Chyba(texty.StatNepovoleny, TPoleOdsunu::StatKam);
    if (export_ && statKam.isEmpty())
        return Chyba(QStringLiteral("Nie je zadaný štát odsunu pri exporte !"), TPoleOdsunu::StatKam);
    if (!datum.isValid() || datum == NulovyDatum || datum > dnes)
        return Chyba(QStringLiteral("Nesprávny dátum odsunu zvieraťa !"), TPoleOdsunu::DatumOdsunu);
    return std::nullopt;
}

// Only codes "00" and "93" can target an own farm. The result is non-zero only when the
// destination number matches a farm in the database, and a non-zero id is what makes UlozOdsun add
// an arrival.
int VlastnaFarmaCiela(TDataModuleHlavny &dm, const TPripravenyOdsun &odsun)
{
    if (!odsun.JeKod("00") && !odsun.JeKod("93"))
        return 0;
    const auto farma = dm.FarmaPodlaCisla(odsun.Odsun.POCisFarmy);
    return farma ? farma->Farma_ID : 0;
}

// The fields are copied into the departure before any check, so a rejection still carries them.
// The event is found by id in the context's list; with no id or no match the departure is
// rejected. For code "00" the owner, death date and group are handled before the cancellation,
// farm and state checks. The farm check sees the untrimmed field, while the stored farm number is
// trimmed.
TKontrolaOdsunu KontrolaOdsunu(TDataModuleHlavny &dm, const TPolozkyOdsunu &polozky, const TKontextOdsunu &kontext,
                               const QStringList &zoznam)
{
    TKontrolaOdsunu kontrola;
    TPripravenyOdsun &p = kontrola.Odsun;
    TOdsun &o = p.Odsun;
    // Each rejection returns a copy of the result with the rejection set, ending the checks at the
    // first failure.
    const auto odmietni = [&kontrola](TOdmietnutieOdsunu odmietnutie) {
        kontrola.Odmietnutie = std::move(odmietnutie);
        return kontrola;
    };
    o.Udal_ID = polozky.UdalId.value_or(0);
    o.DatUdal = polozky.DatumOdsunu;
    o.POCisFarmy = polozky.FarmaKam.trimmed();
    o.POStat = polozky.StatKam;
    const TUdalost *udalost = nullptr;
    for (const TUdalost &u : kontext.Udalosti)
        if (polozky.UdalId && u.Id == *polozky.UdalId)
            udalost = &u;

    if (udalost && udalost->Kod == QLatin1String("00")) {
        o.OVlastnik = polozky.ICO.trimmed();
        // An ICO with no matching owner leaves the owner id at 0; NaplnPrisun then keeps the
        // animal's current owner.
        if (!o.OVlastnik.isEmpty())
            p.VlastnikPodlaICO = dm.MajitelPodlaICO(o.OVlastnik).value_or(0);
        // The death date is read and stored only for a knackery destination, so it stays unset for
        // any other departure.
        if (JeKafileria(o.POCisFarmy)) {
            if (auto uhyn = KontrolaUhynu(polozky.DatumUhynu, polozky.DatumOdsunu, textyNovehoOdsunu))
                return odmietni(*uhyn);
            o.Zviera.DatUh = polozky.DatumUhynu;
        }
        if (auto skupina = KontrolaSkupinyOdsunu(polozky.Skupina))
            return odmietni(*skupina);
        o.Skupina = polozky.Skupina;
    }
    if (!udalost)
        return odmietni(Chyba(QStringLiteral("Nekorektne uvedený kód udalosti !"), TPoleOdsunu::Udalost));
    p.Udalost = *udalost;
    const QString &preEdit = udalost->PreEdit;

    // For the cancellation codes, every listed animal is checked and each mismatch is shown. The
    // summary then rejects the departure without moving the focus.
    if (JeJedenZ(udalost->Kod, {"99", "93", "88", "96"})) {
        const int nesedia = KontrolaRusenia(dm, udalost->Kod, o.DatUdal, o.POStat, polozky.FarmaKam, zoznam);
        if (nesedia > 0)
            return odmietni({QStringLiteral("V zozname na odsun je ") + QString::number(nesedia) +
                                 QStringLiteral(" zvierat, ktoré neodpovedajú rušenému pohybu. Nemôžem vykonať odsun."),
                             QString(), TIkona::Informacia, TPoleOdsunu::Ziadne});
    }
    if (auto farma = KontrolaFarmyOdsunu(preEdit, polozky.FarmaKam, textyNovehoOdsunu))
        return odmietni(*farma);
    if (auto stat = KontrolaStatuADatumu(preEdit, o.POStat, o.DatUdal, kontext.Dnes, textyNovehoOdsunu))
        return odmietni(*stat);
    p.VlastnaFarmaID = VlastnaFarmaCiela(dm, p);
    return kontrola;
}

// One query runs for each list entry, reusing one query object; finish releases each result before
// the next. Each animal without a matching arrival shows its own message and raises the count.
// Example: three entries with one unmatched give one message and return 1.
int KontrolaRusenia(TDataModuleHlavny &dm, const QString &kod, const QDate &datum, const QString &statKam,
                    const QString &farmaKam, const QStringList &zoznam)
{
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    int nesedia = 0;
    for (const QString &polozka : zoznam) {
        const auto [stat, cislo] = ZnackaPolozky(polozka);
        TSqlText sql = ZakladRusenia(kod, datum, statKam, farmaKam);
        if (kod == QLatin1String("88"))
            // An arrival that a row 31 of the same day has already cancelled does not count.
            sql << "  AND ZvStat=" << SqlText(stat) << "  AND JCNARV=" << SqlText(cislo)
                << " AND pohyby.datudal NOT IN (SELECT pohyby.datudal FROM pohyby WHERE Udal_ID=31"
                << " AND datudal= " << SqlDatum(datum) << " AND ZvStat= " << SqlText(stat)
                << " AND JCNARV=" << SqlText(cislo) << ")";
        else
            sql << " AND ZvStat=" << SqlText(stat) << "  AND JCNARV=" << SqlText(cislo);
        Otvor(dotaz, sql.Sql());
        if (!dotaz.first()) {
            UkazSpravu(QStringLiteral("Zviera ") + stat + cislo +
                           QStringLiteral(" nebolo prisunuté rušeným pohybom a dátumom."),
                       QString(), TIkona::Informacia);
            ++nesedia;
        }
        dotaz.finish();
    }
    return nesedia;
}

// Code "00" takes the arrival event of code 00 and type P; code 93 takes code 97. The first
// matching row is used. The arrival's farm number is the sending farm's, so the arrival records
// where the animal came from.
std::optional<TAutomatickyPrisun> PripravPrisun(TDataModuleHlavny &dm, const TPripravenyOdsun &odsun,
                                                const TKontextOdsunu &kontext)
{
    QSqlQuery ADOQueryPUdalost(dm.ADOConnectionVuradeDE());
    Otvor(ADOQueryPUdalost, odsun.JeKod("00") ? QStringLiteral("SELECT * FROM KodUdal WHERE Kod='00' AND Typ='P'")
                                              : QStringLiteral("SELECT * FROM KodUdal WHERE Kod='97'"));
    if (!ADOQueryPUdalost.first())
        return std::nullopt;
    TAutomatickyPrisun a;
    a.Prisun.Udal_ID = ADOQueryPUdalost.value(QStringLiteral("Udal_ID")).toInt();
    a.Poznamka = ADOQueryPUdalost.value(QStringLiteral("Poznamka")).toString();
    a.Prisun.DatUdal = odsun.Odsun.DatUdal;
    a.Prisun.POCisFarmy = kontext.CisFarmy;
    return a;
}

void NaplnPrisun(TPrisun &prisun, const TPripravenyOdsun &odsun, const TNajdeneZviera &zviera)
{
    TZviera &z = prisun.Zviera;
    // The register data is copied first, then the tag and the owner are overwritten. For code "00"
    // the owner is the one found by ICO when found; otherwise it is the owner read from the
    // register in UlozOdsun.
    z = ZvieraZRegistra(zviera);
    z.ZVStat = odsun.Odsun.Zviera.ZVStat;
    z.JCNARV = odsun.Odsun.Zviera.JCNARV;
    z.Vlastnik_ID = odsun.JeKod("00") && odsun.VlastnikPodlaICO > 0 ? odsun.VlastnikPodlaICO
                                                                      : odsun.Odsun.Zviera.Vlastnik_ID;
}

// The column list and the values grow in step. The group number goes to uzivatel_id and the death
// date to datuh, each only when its condition holds, and both are tested again in the same order
// for the values. A group that is not a number is written as 0.
TSqlText PrikazOdsunu(const TPripravenyOdsun &odsun, const TKontextOdsunu &kontext)
{
    const TOdsun &o = odsun.Odsun;
    TSqlText sql("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal, pocisfarmy,    ovlastnik, postat, "
                 "zvstat, jcnarv, poznamka, ");
    if (odsun.SoSkupinou())
        sql << "uzivatel_id, ";
    if (odsun.DoKafilerie())
        sql << " datuh, ";
    sql << "     datumevid) " << "VALUES (" << SqlCislo(kontext.FarmaID) << ", " << "   "
        << SqlCislo(o.Zviera.Vlastnik_ID) << ", " << "   " << SqlCislo(o.Udal_ID) << ", " << "   "
        << SqlDatum(o.DatUdal) << ", ";
    // These six values must stay in the order of the columns pocisfarmy to poznamka.
    SqlTexty(sql, {o.POCisFarmy, o.OVlastnik, o.POStat, o.Zviera.ZVStat, o.Zviera.JCNARV, odsun.Udalost.Poznamka});
    if (odsun.SoSkupinou())
        sql << "    " << SqlCislo(o.Skupina.trimmed().toInt()) << ", ";
    if (odsun.DoKafilerie())
        sql << "   " << SqlDatum(o.Zviera.DatUh) << ", ";
    sql << "   " << SqlTeraz() << ")";
    return sql;
}

// The arrival is written on the own target farm, with the owner set by NaplnPrisun. Its values
// must follow the column list. The columns after povnarv and before mastat are written by
// SqlHodnotyZvierata. rusenie is X for code 93 and empty otherwise.
TSqlText PrikazAutomatickehoPrisunu(const TAutomatickyPrisun &prisun, const TPripravenyOdsun &odsun)
{
    const TPrisun &p = prisun.Prisun;
    const TZviera &z = p.Zviera;
    TSqlText sql("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal, pocisfarmy,    postat, zvstat, "
                 "jcnarv, luc, puc, povstat, povnarv, datnar,    pohlavie, pl1, pk1, pl2, pk2, pl3, pk3, pl4, pk4, "
                 "pl5, KodFarby, kodpkrvi, otstat, otjcnarv,    otlinia, otregister, mastat, majcnarv, poznamka, "
                 "rusenie, datumevid) VALUES (");
    sql << SqlCislo(odsun.VlastnaFarmaID) << ", " << "   " << SqlCislo(z.Vlastnik_ID) << ", " << "   "
        << SqlCislo(p.Udal_ID) << ", " << "   " << SqlDatum(p.DatUdal) << ", ";
    SqlTexty(sql, {p.POCisFarmy, p.POStat, z.ZVStat, z.JCNARV, z.LUC, z.PUC, z.PovZVStat, z.PovJCNARV});
    SqlHodnotyZvierata(sql, z, true, false, "");
    // A cancelled arrival from a holder is marked in the movement.
    SqlTexty(sql, {z.MaStat, z.MaJCNARV, prisun.Poznamka, odsun.JeKod("93") ? QStringLiteral("X") : QString()});
    sql << "   " << SqlTeraz() << ")";
    return sql;
}

// With an arrival, the animal moves to the own farm under the arrival's owner. Codes 41, 51 and 61
// clear the farm and set the death date to the departure date. Code 88 changes no register row.
// Any other code clears the farm. Example: code 41 gives "farma_id = 0, DatUh = <departure date>
// WHERE zvstat = ... AND jcnarv = ...".
std::optional<TSqlText> PrikazRegistraOdsunu(const TPripravenyOdsun &odsun, const TPrisun *prisun)
{
    const TOdsun &o = odsun.Odsun;
    TSqlText sql("UPDATE regzv SET farma_id = ");
    if (prisun) {
        sql << SqlCislo(odsun.VlastnaFarmaID) << ", " << "   Vlastnik_id = " << SqlCislo(prisun->Zviera.Vlastnik_ID);
        if (odsun.DoKafilerie())
            sql << "   ,datuh = " << SqlDatum(o.Zviera.DatUh) << " ";
        sql << "   WHERE zvstat = ";
    } else if (JeJedenZ(odsun.Udalost.Kod, {"41", "51", "61"})) {
        sql << "0, DatUh = " << SqlDatum(o.DatUdal) << " " << "WHERE zvstat = ";
    } else if (odsun.JeKod("88")) {
        return std::nullopt;
    } else {
        sql << "0 ";
        if (odsun.DoKafilerie())
            sql << "   ,datuh = " << SqlDatum(o.Zviera.DatUh) << " ";
        sql << " WHERE zvstat = ";
    }
    sql << SqlText(o.Zviera.ZVStat) << " AND " << "   jcnarv = " << SqlText(o.Zviera.JCNARV);
    return sql;
}

TUlozenieOdsunu UlozOdsun(TDataModuleHlavny &dm, const TPripravenyOdsun &pripraveny, const TKontextOdsunu &kontext,
                          const QStringList &zoznam)
{
    TUlozenieOdsunu vysledok;
    std::optional<TAutomatickyPrisun> prisun;
    // The arrival event is looked up before the transaction starts, so a missing code rejects the
    // save with nothing written.
    if (pripraveny.VlastnaFarmaID > 0) {
        prisun = PripravPrisun(dm, pripraveny, kontext);
        if (!prisun) {
            vysledok.Odmietnutie = Chyba(QStringLiteral("V číselníku udalostí chýba prísun, ktorý odsun na vlastnú "
                                                        "farmu zapisuje."),
                                         TPoleOdsunu::Udalost);
            return vysledok;
        }
    }
    TPripravenyOdsun odsun = pripraveny;
    TZviera &z = odsun.Odsun.Zviera;
    TTransakcia transakcia(dm.ADOConnectionVuradeDE());
    // The animals are looked up at once, not one round trip each: an animal
    // is in the list once, so no row of the save changes another's register row.
    QList<std::pair<QString, QString>> znacky;
    for (const QString &polozka : zoznam)
        znacky << ZnackaPolozky(polozka);
    // Another workstation's save of the same animals is waited for and its
    // result checked.
    ZamkniZvierata(dm.ADOConnectionVuradeDE(), znacky);
    const QHash<QString, TNajdeneZviera> zvierata = NajdiZvierata(dm, znacky);
    // Index i of znacky matches entry i of the list. An animal is looked up by state and number
    // joined without a separator.
    for (qsizetype i = 0; i < zoznam.size(); ++i) {
        std::tie(z.ZVStat, z.JCNARV) = znacky[i];
        const TNajdeneZviera zviera = zvierata.value(z.ZVStat + z.JCNARV);
        // The list outlives the window: an animal chosen earlier may have
        // left the farm since, or the farm may have changed.
        if (!zviera.VRegistri() || zviera.Hodnota(QStringLiteral("Farma_ID")).toInt() != kontext.FarmaID) {
            // The rejection is a new result, so it lists no executed statements.
            TUlozenieOdsunu odmietnuty;  // what was run is rolled back
            odmietnuty.Odmietnutie = Chyba(QStringLiteral("Dané zviera nie je na farme. Nemôžem ho odsunúť."),
                                           TPoleOdsunu::Zoznam);
            odmietnuty.ChybnaPolozka = int(i);
            return odmietnuty;
        }
        // The same departure copy serves every animal. The tag, the owner and, for an arrival, the
        // animal data are set again on each pass, so no value carries over from the previous
        // animal.
        z.Vlastnik_ID = zviera.Hodnota(QStringLiteral("vlastnik_id")).toInt();
        // Each statement that runs is recorded in the result in the order it ran.
        const auto vykonaj = [&vysledok](TPrikaz &prikaz, TSqlText sql) {
            prikaz.CommandText = std::move(sql);
            prikaz.Execute();
            vysledok.Prikazy << prikaz.CommandText;
        };
        vykonaj(dm.ADOCommandOdsun, PrikazOdsunu(odsun, kontext));
        if (prisun) {
            NaplnPrisun(prisun->Prisun, odsun, zviera);
            vykonaj(dm.ADOCommandPrisun, PrikazAutomatickehoPrisunu(*prisun, odsun));
        }
        if (auto registra = PrikazRegistraOdsunu(odsun, prisun ? &prisun->Prisun : nullptr))
            vykonaj(dm.ADOCommandPom, std::move(*registra));
    }
    transakcia.Commit();
    // The count is the whole list, since a save either writes every entry or returns a rejection
    // before the commit.
    vysledok.Pocet = int(zoznam.size());
    vysledok.AutomatickyPrisun = prisun.has_value();
    return vysledok;
}

// The departure events are those of type O. A new departure's states leave out SK; the
// correction's list includes it.
const QString SqlUdalostiOdsunu = QStringLiteral("SELECT *\nFROM kodudal\nWHERE typ='O'");
const QString SqlStatovOdsunu =
    QStringLiteral("SELECT *, CONCAT(kodst,' - ',nazst) AS kodnazov\nFROM tabstat WHERE KodSt<>'SK'");
const QString SqlStatovOpravyOdsunu = QStringLiteral("SELECT *, CONCAT(kodst,' - ',nazst) AS kodnazov\nFROM tabstat");

// The table is dropped and created again, then filled with each animal's latest movement date on
// the farm. A MySQL temporary table exists only in the session that created it, so only queries on
// that connection see it. The statements run in order, and a failure stops the ones after it.
void PripravPoslednePohyby(TPrikaz &prikaz, int farmaId)
{
    const TSqlText prikazy[] = {
        TSqlText("DROP TEMPORARY TABLE IF EXISTS `vuradede`.`pohybymax`;"),
        TSqlText("CREATE TEMPORARY TABLE  `vuradede`.`pohybymax` (`ZVStat` varchar(2) NOT NULL, `JCNARV` varchar(12) NOT NULL, "
                 "`DatUdal` date default NULL) ENGINE=InnoDB DEFAULT CHARSET=latin1;"),
        TSqlText("insert into pohybymax (ZVStat, JCNARV, DatUdal) select ZVStat, JcnARV, max(pohyby.DatUdal) as "
                 "DatUdal from pohyby where Farma_ID = ")
            << SqlCislo(farmaId) << " group by ZvStat,JCNARV"};
    for (const TSqlText &sql : prikazy) {
        prikaz.CommandText = sql;
        prikaz.Execute();
    }
}
