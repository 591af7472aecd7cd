/*
 * Checks and writes corrections and deletions of a recorded arrival movement, together with the
 * animal's register row and a history row. KontrolaUlozeniaOpravy runs the checks without a
 * transaction and returns a TKontrolaUlozeniaOpravy. UlozOpravuPrisunu takes that result, locks
 * the animals, runs the identity and later-change checks again inside a transaction, and throws
 * TextZvieraZapisujeIne instead of writing if their outcome has changed. The stlpcePrisunu table
 * drives change detection, the movement UPDATE and the register UPDATE; an entry with no register
 * fragment is never written to the register. ZrusPrisun locks, checks again, deletes and restores
 * the register the same way, and each save returns the SQL it executed.
 */
#include "UOpravaPrisunu.h"

#include <QSqlQuery>
#include <algorithm>

#include "UFormaty.h"
#include "UHistoria.h"
#include "UPracoviska.h"
#include "UPravidlaPrisunu.h"

namespace {

// Given to the caller as the plain message shown before the refusal when a cow event names an
// animal that is not on this farm.
const QString textIneZviera = QStringLiteral("Zviera nie je na aktuál.farme. Nemôžeš mu hlásiť "
                                             "zmetanie/nar.mŕtv.teľ./zmenu úžit.zam.!");

// Every identity refusal sends the focus back to the animal's number field.
TOdmietnutie Hlasenie(const QString &text)
{
    return SpravaPrisunu(text, TPolePrisunu::ZvieraCislo);
}

// The register statement of a deletion by the event; none for an abortion
// or a stillbirth, which left the register as it was.
std::optional<TSqlText> PrikazZruseniaVRegistri(TDataModuleHlavny &dm, const TKontextPrisunu &kontext,
                                                const TOpravaPrisunu &oprava)
{
    const QString kod = kontext.Kod();
    const QString &stat = oprava.ZvStatPrisunu;
    const QString &cislo = oprava.CisloPrisunu;
    // Codes 08 and 09 leave the register untouched.
    if (kod == QLatin1String("08") || kod == QLatin1String("09"))
        return std::nullopt;
    // For A1 the production type is computed again from the animal's other movements, without the
    // one being deleted.
    if (kod == QLatin1String("A1"))
        return PrikazZvierata("uzitzam", UzitZamZHistorie(dm, oprava.IdPohybu, stat, cislo), stat, cislo);
    // The sex goes back to the opposite of the corrected one.
    if (kontext.Skupina() == QLatin1String("6"))
        return PrikazZvierata("pohlavie", kod == QLatin1String("31") ? kontext.KodSamica : kontext.KodSamec, stat,
                              cislo);
    // Every other event frees the animal by setting its Farma_ID to "0".
    return PrikazZvierata("Farma_ID", QStringLiteral("0"), stat, cislo);
}

// The values of a recorded arrival in the column order of a movement row.
const TStlpecPrisunu stlpcePrisunu[] = {
    {"Vlastnik_ID", "   vlastnik_id = ", TSqlKus("   Vlastnik_id = "), TPolePrisunu::Majitel,
     [](const TPrisun &p) { return SqlCislo(p.Zviera.Vlastnik_ID); }},
    {"DatUdal", "   datudal = ", std::nullopt, TPolePrisunu::DatumPrisunu,
     [](const TPrisun &p) { return SqlDatum(p.DatUdal); }},
    {"POCisFarmy", "   pocisfarmy = ", std::nullopt, TPolePrisunu::FarmaPrisunu,
     [](const TPrisun &p) { return SqlText(p.POCisFarmy); }},
    {"PoStat", "   postat = ", std::nullopt, TPolePrisunu::StatPrisunu,
     [](const TPrisun &p) { return SqlText(p.POStat); }},
    // The register row is the animal's by its ear tag: a new one is written whole.
    {"ZVStat", "   zvstat = ", std::nullopt, TPolePrisunu::ZvieraCislo,
     [](const TPrisun &p) { return SqlText(p.Zviera.ZVStat); }},
    {"JCNARV", "   jcnarv = ", std::nullopt, TPolePrisunu::ZvieraCislo,
     [](const TPrisun &p) { return SqlText(p.Zviera.JCNARV); }},
    {"LUC", "   luc = ", TSqlKus("   luc = "), TPolePrisunu::Ziadne,
     [](const TPrisun &p) { return SqlText(p.Zviera.LUC); }},
    {"PUC", "   puc = ", TSqlKus("   puc = "), TPolePrisunu::Ziadne,
     [](const TPrisun &p) { return SqlText(p.Zviera.PUC); }},
    {"PovStat", "   povstat = ", TSqlKus("   povzvstat = "), TPolePrisunu::PovodnyStat,
     [](const TPrisun &p) { return SqlText(p.Zviera.PovZVStat); }},
    {"PovNARV", "   povnarv = ", TSqlKus("   povjcnarv = "), TPolePrisunu::PovodneCislo,
     [](const TPrisun &p) { return SqlText(p.Zviera.PovJCNARV); }},
    {"DatNar", "   datnar = ", TSqlKus("   datnar = "), TPolePrisunu::DatumNarodenia,
     [](const TPrisun &p) { return SqlDatum(p.Zviera.DatNar); }},
    {"Pohlavie", "   pohlavie = ", TSqlKus("   pohlavie = "), TPolePrisunu::Pohlavie,
     [](const TPrisun &p) { return SqlText(p.Zviera.Pohlavie); }},
    {"PL1", "   pl1 = ", TSqlKus("   pl1 = "), TPolePrisunu::Plemeno1,
     [](const TPrisun &p) { return SqlText(p.Zviera.PL1); }},
    {"Pk1", "   pk1 = ", TSqlKus("   pk1 = "), TPolePrisunu::Podiel1,
     [](const TPrisun &p) { return SqlDesatinne(p.Zviera.Pk1); }},
    {"PL2", "   pl2 = ", TSqlKus("   pl2 = "), TPolePrisunu::Plemeno2,
     [](const TPrisun &p) { return SqlText(p.Zviera.PL2); }},
    {"Pk2", "   pk2 = ", TSqlKus("   pk2 = "), TPolePrisunu::Podiel2,
     [](const TPrisun &p) { return SqlDesatinne(p.Zviera.Pk2); }},
    {"PL3", "   pl3 = ", TSqlKus("   pl3 = "), TPolePrisunu::Plemeno3,
     [](const TPrisun &p) { return SqlText(p.Zviera.PL3); }},
    {"Pk3", "   pk3 = ", TSqlKus("   pk3 = "), TPolePrisunu::Podiel3,
     [](const TPrisun &p) { return SqlDesatinne(p.Zviera.Pk3); }},
    {"PL4", "   pl4 = ", TSqlKus("   pl4 = "), TPolePrisunu::Plemeno4,
     [](const TPrisun &p) { return SqlText(p.Zviera.PL4); }},
    {"Pk4", "   pk4 = ", TSqlKus("   pk4 = "), TPolePrisunu::Podiel4,
     [](const TPrisun &p) { return SqlDesatinne(p.Zviera.Pk4); }},
    {"PL5", "   pl5 = ", TSqlKus("   pl5 = "), TPolePrisunu::Plemeno5,
     [](const TPrisun &p) { return SqlText(p.Zviera.PL5); }},
    {"KodFarby", "   kodfarby = ", TSqlKus("   kodfarby = "), TPolePrisunu::Farba,
     [](const TPrisun &p) { return SqlText(p.Zviera.KodFarby); }},
    {"UzitZam", "   uzitzam = ", TSqlKus("   uzitzam = "), TPolePrisunu::UzitZam,
     [](const TPrisun &p) { return SqlText(p.Zviera.UzitZam); }},
    {"KodPKrvi", "   kodpkrvi = ", TSqlKus("   kodpkrvi = "), TPolePrisunu::Ziadne,
     [](const TPrisun &p) { return SqlText(p.Zviera.KodPKrvi); }},
    {"OtStat", "   otstat = ", TSqlKus("   otstat = "), TPolePrisunu::Ziadne,
     [](const TPrisun &p) { return SqlText(p.Zviera.OtStat); }},
    {"OtJCNARV", "   otjcnarv = ", TSqlKus("   otjcnarv = "), TPolePrisunu::Ziadne,
     [](const TPrisun &p) { return SqlText(p.Zviera.OtJCNARV); }},
    {"OtLinia", "   otlinia = ", TSqlKus("   otlinia = "), TPolePrisunu::Linia,
     [](const TPrisun &p) { return SqlText(p.Zviera.OtLinia); }},
    {"Otregister", "   otregister =  ", TSqlKus("   otregister =  "), TPolePrisunu::OtecRegister,
     [](const TPrisun &p) { return SqlCislo(p.Zviera.OtRegister); }},
    {"MaStat", "   mastat = ", TSqlKus("   mastat = "), TPolePrisunu::MatkaStat,
     [](const TPrisun &p) { return SqlText(p.Zviera.MaStat); }},
    {"MaJCNARV", "   majcnarv = ", TSqlKus("   majcnarv = "), TPolePrisunu::MatkaCislo,
     [](const TPrisun &p) { return SqlText(p.Zviera.MaJCNARV); }},
    {"DonorStat", "   donorstat = ", TSqlKus("   donorstat = "), TPolePrisunu::DonorkaStat,
     [](const TPrisun &p) { return SqlText(p.Zviera.DonorStat); }},
    {"DonorJCNARV", "   donorjcnarv = ", TSqlKus("   donorjcnarv = "), TPolePrisunu::DonorkaCislo,
     [](const TPrisun &p) { return SqlText(p.Zviera.DonorJCNARV); }},
};

// Exact, case-sensitive comparison with the movement column name, so "UzitZam" matches and
// "uzitzam" does not.
bool JeStlpec(const TStlpecPrisunu *stlpec, const char *meno)
{
    return qstrcmp(stlpec->Stlpec, meno) == 0;
}

// True when any changed column has any of the names; an empty list of names gives false.
bool ObsahujeStlpec(const TZmeneneStlpce &stlpce, std::initializer_list<const char *> mena)
{
    return std::any_of(stlpce.begin(), stlpce.end(), [&](const TStlpecPrisunu *s) {
        return std::any_of(mena.begin(), mena.end(), [&](const char *meno) { return JeStlpec(s, meno); });
    });
}

// The changed values the movement keeps: a production type only where the
// event records one.
TZmeneneStlpce StlpcePohybu(const TPrisun &prisun, const TKontextPrisunu &kontext, const TZmeneneStlpce &zmenene)
{
    // Every changed column is kept, except UzitZam when PohybSUzitZam says the movement does not
    // record a type.
    TZmeneneStlpce stlpce;
    for (const TStlpecPrisunu *s : zmenene)
        if (!JeStlpec(s, "UzitZam") || PohybSUzitZam(prisun.Zviera, kontext))
            stlpce << s;
    return stlpce;
}

// The changed values the register of the same animal takes: a cow event
// gives it only the production type; the production type only a cow event,
// a correction of recorded data (group 7) or a calved cow's registration.
TZmeneneStlpce StlpceRegistra(const TPrisun &prisun, const TKontextPrisunu &kontext, const TZmeneneStlpce &zmenene)
{
    // Columns with no register fragment (date, origin farm, origin country and the ear tag) are
    // skipped. For 08, 09 and A1 the other columns are dropped. UzitZam passes only for group 7 or
    // code 89 and only when JeUzitZam accepts the new type.
    const QString kod = kontext.Kod();
    TZmeneneStlpce stlpce;
    for (const TStlpecPrisunu *s : zmenene) {
        if (!s->Register)
            continue;
        if (JeStlpec(s, "UzitZam")) {
            if ((kontext.Skupina() == QLatin1String("7") || kod == QLatin1String("89")) &&
                JeUzitZam(prisun.Zviera.UzitZam))
                stlpce << s;
        } else if (!JeUdalostKravy(kod)) {
            stlpce << s;
        }
    }
    return stlpce;
}

// Whether the save writes the dam's production type: a birth whose type,
// dam or calf changed, with a type given and the dam in the register.
bool ZapisujeUzitZamMatky(TDataModuleHlavny &dm, const TPrisun &prisun, const TKontextPrisunu &kontext,
                          const TZmenaZvierata &zmena, const TZmeneneStlpce &zmenene)
{
    // The dam's number is checked for emptiness before NajdiZviera2 is called, so an empty dam is
    // never looked up.
    const TZviera &z = prisun.Zviera;
    return (zmena.ZmenaZvierata || ObsahujeStlpec(zmenene, {"UzitZam", "MaStat", "MaJCNARV"})) &&
           (JeSkupina(kontext.Skupina(), "14") || kontext.Kod() == QLatin1String("22")) && JeUzitZam(z.UzitZam) &&
           !z.MaJCNARV.trimmed().isEmpty() && dm.NajdiZviera2(z.MaStat, z.MaJCNARV).VRegistri();
}

// What a later movement of an animal may have changed in its register row.
enum class TDruhUdaja { Majitel, UzitZam, Pohlavie, Ostatne };

// The kind of a changed column decides which later movements count as having overwritten it in
// NeskorsiaZmena.
TDruhUdaja DruhUdaja(const TStlpecPrisunu *stlpec)
{
    if (JeStlpec(stlpec, "Vlastnik_ID"))
        return TDruhUdaja::Majitel;
    if (JeStlpec(stlpec, "UzitZam"))
        return TDruhUdaja::UzitZam;
    if (JeStlpec(stlpec, "Pohlavie"))
        return TDruhUdaja::Pohlavie;
    return TDruhUdaja::Ostatne;
}

// The first movement recorded after `idPohybu` that changed the animal's
// register value of this kind, as "„event“ zo dňa date"; empty when the
// value is still the one the arrival set.
QString NeskorsiaZmena(TDataModuleHlavny &dm, const QString &stat, const QString &cislo, int idPohybu,
                       TDruhUdaja druh)
{
    // Selects, oldest first, the animal's own later movements and the later ones that name it as
    // the dam with type 1 or 2 under the filter on k.Typ and k.PreEdit. Column 4 is whether the
    // row is the animal's own; column 5 is whether it is a "00" event whose origin farm is the
    // movement's own farm.
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    dotaz.prepare(QStringLiteral(
        "SELECT k.Kod, k.Typ, k.Popis, p.DatUdal, p.ZVStat = :stat AND p.JCNARV = :cislo AS vlastny,\n"
        "  k.Kod = '00' AND p.POCisFarmy = f.CisFarmy AS majitel\n"
        "FROM pohyby p JOIN kodudal k ON k.Udal_ID = p.Udal_ID LEFT JOIN FarlLic f ON f.Farma_ID = p.Farma_ID\n"
        "WHERE p.id_pohybu > :id AND (p.ZVStat = :stat2 AND p.JCNARV = :cislo2\n"
        "  OR p.MaStat = :stat3 AND p.MaJCNARV = :cislo3 AND p.UzitZam IN ('1', '2') AND k.Typ = 'P'\n"
        "     AND (k.PreEdit IN ('1', '4') OR k.Kod = '22'))\n"
        "ORDER BY p.id_pohybu"));
    for (const char *meno : {":stat", ":stat2", ":stat3"})
        dotaz.bindValue(QString::fromLatin1(meno), stat);
    for (const char *meno : {":cislo", ":cislo2", ":cislo3"})
        dotaz.bindValue(QString::fromLatin1(meno), cislo);
    dotaz.bindValue(QStringLiteral(":id"), idPohybu);
    Otvor(dotaz);
    while (dotaz.next()) {
        const QString kod = dotaz.value(0).toString();
        const bool prisun = dotaz.value(1).toString() == QLatin1String("P");
        // A calf's birth, a cow event and a change of production type set
        // only the type; a sex correction only the sex; an owner assignment
        // (a departure and an arrival on the farm from itself) only the owner.
        TDruhUdaja meni = TDruhUdaja::Ostatne;
        // A row where the animal is only the dam counts as a change of production type, as does an
        // own cow event. The first row that is Ostatne or of the asked kind is returned, and rows
        // of another single kind are passed over. For example, when checking the sex, an
        // owner-only row is skipped but any ordinary movement stops the search.
        if (!dotaz.value(4).toBool() || (prisun && JeUdalostKravy(kod)))
            meni = TDruhUdaja::UzitZam;
        else if (prisun && (kod == QLatin1String("31") || kod == QLatin1String("32")))
            meni = TDruhUdaja::Pohlavie;
        else if (dotaz.value(5).toBool())
            meni = TDruhUdaja::Majitel;
        if (meni == TDruhUdaja::Ostatne || meni == druh)
            return QStringLiteral("„") + dotaz.value(2).toString() + QStringLiteral("“ zo dňa ") +
                   FormatujDatum(dotaz.value(3).toDate(), FormatZobraz);
    }
    return QString();
}

// Whether the animal's register row already holds the record's value of the
// column: writing it again overwrites nothing.
bool RegisterMaHodnotu(TDataModuleHlavny &dm, const QString &stat, const QString &cislo,
                       const TStlpecPrisunu *stlpec, const TPrisun &prisun)
{
    // The register fragment ends in " = ", so appending the value gives an equality test; a row
    // exists only when the stored value equals the new one. Every caller passes a column that has
    // a register fragment.
    TSqlText sql("SELECT 1 FROM RegZv WHERE zvstat = ");
    sql << SqlText(stat) << " AND jcnarv = " << SqlText(cislo) << " AND " << *stlpec->Register
        << stlpec->Hodnota(prisun);
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    Otvor(dotaz, sql.Sql());
    return dotaz.next();
}

TOdmietnutie ChybaNeskorsejZmeny(const QString &udaj, const QString &pohyb, TPolePrisunu pole)
{
    return ChybaPrisunu(QStringLiteral("Údaj „") + udaj + QStringLiteral("“ v registri už zmenil neskorší pohyb ") +
                            pohyb + QStringLiteral(". Oprava prísunu ho nemôže prepísať, nič nebolo zapísané !"),
                        pole);
}

// The statement is recorded only after Execute returns, so a statement that throws is not in the
// returned list.
void Vykonaj(TPrikaz &prikaz, const TSqlText &sql, QList<TSqlText> &prikazy)
{
    prikaz.CommandText = sql;
    prikaz.Execute();
    prikazy << sql;
}

// The recorded row (locked within a transaction); a movement deleted
// meanwhile is an error, so a write can never change no row.
QSqlRecord ZamknutyPohyb(TDataModuleHlavny &dm, int idPohybu)
{
    const std::optional<QSqlRecord> riadok = RiadokPohybu(dm.ADOConnectionVuradeDE(), idPohybu);
    if (!riadok)
        throw TChybaUdajov(TextPrisunNieJeZapisany);
    return *riadok;
}

} // namespace

// The ear tag and date are read from the stored row, not from the controls, so the later checks
// compare with what is recorded. Throws TChybaUdajov when the row is gone.
TOpravaPrisunu PovodnyPrisun(TDataModuleHlavny &dm, int idPohybu)
{
    const QSqlRecord riadok = ZamknutyPohyb(dm, idPohybu);
    return TOpravaPrisunu{idPohybu, riadok.value(QStringLiteral("ZVStat")).toString(),
                          riadok.value(QStringLiteral("JCNARV")).toString(),
                          DatumZRegistra(riadok.value(QStringLiteral("DatUdal")))};
}

bool JeUdalostKravy(const QString &kod)
{
    // Exactly these three codes count as cow events; all others are arrivals of an animal.
    return kod == QLatin1String("08") || kod == QLatin1String("09") || kod == QLatin1String("A1");
}

bool UzHlasene(const QVariant &hlasDo, const QDateTime &datumEvid)
{
    const QDateTime koniec = hlasDo.toDateTime();
    // Strictly earlier: a record made at the very end of the reported period is not yet reported,
    // and an invalid value on either side gives false.
    return koniec.isValid() && datumEvid.isValid() && datumEvid < koniec;
}

TZmenaZvierata KontrolaZmenyZvierata(TDataModuleHlavny &dm, const TOpravaPrisunu &oprava,
                                     const TKontextPrisunu &kontext, const QString &stat, const QString &cislo)
{
    TZmenaZvierata vysledok;
    const QString kod = kontext.Kod();
    // Besides 31 and 32, codes are compared as text, so "94" to "98" are refused while "93" and
    // "99" are not.
    if (kod == QLatin1String("31") || kod == QLatin1String("32") ||
        (kod > QLatin1String("93") && kod < QLatin1String("99"))) {
        vysledok.Odmietnutie =
            Hlasenie(QStringLiteral("Pri tomto kóde udalosti nemôžete opravovať prísun. Môžete ho len zrušiť !"));
        return vysledok;
    }
    // Any difference in the country or the number counts as a move to another animal.
    vysledok.ZmenaZvierata = stat != oprava.ZvStatPrisunu || cislo != oprava.CisloPrisunu;
    if (kod == QLatin1String("39") && vysledok.ZmenaZvierata) {
        vysledok.Odmietnutie = Hlasenie(QStringLiteral("Pri tomto kóde prísunu nemôžete meniť číslo zvieraťa !"));
        return vysledok;
    }
    // Until now Zviera is the original animal; when the tag is unchanged the caller gets its
    // state.
    vysledok.Zviera = dm.NajdiZviera2(oprava.ZvStatPrisunu, oprava.CisloPrisunu);
    if (!vysledok.ZmenaZvierata)
        return vysledok;
    if (vysledok.Zviera.Stav != TStavZvierata::NaAktualnejFarme) {
        vysledok.Odmietnutie =
            Hlasenie(QStringLiteral("Pôvodné zviera už nie je na farme. Nemôžete meniť číslo zvieraťa !"));
        return vysledok;
    }
    if ((vysledok.Odmietnutie = KontrolaNeskorsichPohybov(dm, oprava, kod, QString())))
        return vysledok;
    // From here Zviera is the new animal, whose state decides whether it may take over the
    // arrival.
    vysledok.Zviera = dm.NajdiZviera2(stat, cislo);
    const bool udalostKravy = JeUdalostKravy(kod);
    switch (vysledok.Zviera.Stav) {
    case TStavZvierata::MimoRegistra:
        if (udalostKravy)
            vysledok.Odmietnutie = Hlasenie(QStringLiteral("Zviera nie je na farme. Nemôžeš mu hlásiť "
                                                           "zmetanie/narod.mŕtv.teľ./zmenu úžit.zam.!"));
        else
            vysledok.Pohlavie = PohlaviePodlaKodu(kod);
        break;
    case TStavZvierata::MimoFariem:
    case TStavZvierata::NaAktualnejFarme:
    case TStavZvierata::NaInejFarme: {
        const bool naFarme = vysledok.Zviera.Stav == TStavZvierata::NaAktualnejFarme;
        const bool mimoFariem = vysledok.Zviera.Stav == TStavZvierata::MimoFariem;
        // A cow event needs the new animal on this farm; any other arrival needs it on no farm.
        // For example, an ordinary arrival naming a cow of this farm gets the "already moved in"
        // refusal.
        vysledok.Prevziat = udalostKravy ? naFarme : mimoFariem;
        if (vysledok.Prevziat)
            break;
        // A cow event needs a cow on this farm; any other arrival an animal on no farm.
        if (udalostKravy)
            vysledok.PredOdmietnutim = textIneZviera;
        // The number of the farm holding the animal, or an empty string when it is not found.
        vysledok.Odmietnutie =
            Hlasenie(QStringLiteral("Dané zviera je už prisunuté na farme ") +
                     dm.CisloFarmy(vysledok.Zviera.Hodnota(QStringLiteral("Farma_ID"))).value_or(QString()) +
                     QStringLiteral(". Nemôžem ho prisunuť!"));
        break;
    }
    }
    return vysledok;
}

std::optional<TOdmietnutie> KontrolaNeskorsichPohybov(TDataModuleHlavny &dm, const TOpravaPrisunu &oprava,
                                                      const QString &kod, const QString &titulok)
{
    // Cow events are never blocked by later movements.
    if (JeUdalostKravy(kod))
        return std::nullopt;
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    // Any movement of the original animal with a higher id blocks the change. An empty title gives
    // a refusal with no icon, as used during the identity check.
    dotaz.prepare(QStringLiteral("SELECT 1 FROM pohyby WHERE ZVStat = :stat AND JCNARV = :cislo AND "
                                 "id_pohybu > :id LIMIT 1"));
    dotaz.bindValue(QStringLiteral(":stat"), oprava.ZvStatPrisunu);
    dotaz.bindValue(QStringLiteral(":cislo"), oprava.CisloPrisunu);
    dotaz.bindValue(QStringLiteral(":id"), oprava.IdPohybu);
    Otvor(dotaz);
    if (!dotaz.first())
        return std::nullopt;
    return TOdmietnutie{QStringLiteral("Zviera má po tomto prísune zapísaný ďalší pohyb. Prísun nemôžete zrušiť, "
                                       "zmeniť jeho dátum ani zviera, kým neopravíte neskorší pohyb !"),
                        titulok, titulok.isEmpty() ? TIkona::Ziadna : TIkona::Chyba, TPolePrisunu::ZvieraCislo};
}

std::optional<TOdmietnutie> KontrolaZrusenia(TDataModuleHlavny &dm, const TOpravaPrisunu &oprava, const QString &kod)
{
    // Deletion first needs the animal to still be on this farm, then no later movement of it.
    if (dm.NajdiZviera2(oprava.ZvStatPrisunu, oprava.CisloPrisunu).Stav != TStavZvierata::NaAktualnejFarme)
        return TOdmietnutie{QStringLiteral("Zviera už nie je na farme. Nemôžete vymazať jeho prísun !"),
                            TitulokZmenyPrisunov, TIkona::Chyba, TPolePrisunu::Ziadne};
    return KontrolaNeskorsichPohybov(dm, oprava, kod, TitulokZmenyPrisunov);
}

QString UzitZamZHistorie(TDataModuleHlavny &dm, int idPohybu, const QString &stat, const QString &cislo)
{
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    // Takes the type from the newest movement other than idPohybu that the filter on event ids
    // picks, either as the animal's own or as a dam's. No row, or a value JeUzitZam rejects, gives
    // "0".
    dotaz.prepare(QStringLiteral(
        "SELECT UzitZam FROM pohyby WHERE id_pohybu = (SELECT max(id_pohybu) FROM pohyby WHERE id_pohybu <> :id AND\n"
        "  (ZvStat = :stat AND JCNARV = :cislo AND Udal_id in (30,32,33,37)\n"
        "   OR MaStat = :mstat AND MaJCNARV = :mcislo AND Udal_id in (1,2,6,27,28)))"));
    dotaz.bindValue(QStringLiteral(":id"), idPohybu);
    dotaz.bindValue(QStringLiteral(":stat"), stat);
    dotaz.bindValue(QStringLiteral(":cislo"), cislo);
    dotaz.bindValue(QStringLiteral(":mstat"), stat);
    dotaz.bindValue(QStringLiteral(":mcislo"), cislo);
    Otvor(dotaz);
    const QString uzitZam = dotaz.first() ? dotaz.value(0).toString() : QString();
    return JeUzitZam(uzitZam) ? uzitZam : QStringLiteral("0");
}

TZmeneneStlpce ZmeneneStlpce(const TPrisun &zobrazeny, const TPrisun &novy)
{
    TZmeneneStlpce zmenene;
    // Compares the rendered SQL text of each column, so a change is whatever alters the text that
    // would be written. The pointers point into the static table and keep its order.
    for (const TStlpecPrisunu &s : stlpcePrisunu)
        if (s.Hodnota(zobrazeny).Text() != s.Hodnota(novy).Text())
            zmenene << &s;
    return zmenene;
}

std::optional<TOdmietnutie> KontrolaNeskorsichZmien(TDataModuleHlavny &dm, const TPrisun &prisun,
                                                    const TKontextPrisunu &kontext, const TOpravaPrisunu &oprava,
                                                    const TZmenaZvierata &zmena, const TZmeneneStlpce &zmenene)
{
    // An animal corrected to another one has no later movement: the identity check saw to it.
    if (!zmena.ZmenaZvierata) {
        // A value already in the register needs no overwrite check; otherwise the oldest later
        // movement of the same kind refuses the save.
        for (const TStlpecPrisunu *s : StlpceRegistra(prisun, kontext, zmenene)) {
            if (RegisterMaHodnotu(dm, oprava.ZvStatPrisunu, oprava.CisloPrisunu, s, prisun))
                continue;
            const QString pohyb =
                NeskorsiaZmena(dm, oprava.ZvStatPrisunu, oprava.CisloPrisunu, oprava.IdPohybu, DruhUdaja(s));
            if (!pohyb.isEmpty())
                return ChybaNeskorsejZmeny(NazovStlpca(QString::fromLatin1(s->Stlpec)), pohyb, s->Pole);
        }
    }
    const TZviera &z = prisun.Zviera;
    // The table has exactly one UzitZam entry, so the iterator is never the end.
    const auto uzitZam = std::find_if(std::begin(stlpcePrisunu), std::end(stlpcePrisunu),
                                      [](const TStlpecPrisunu &s) { return JeStlpec(&s, "UzitZam"); });
    // The dam is checked only when the save would write her type and her register does not already
    // hold it.
    if (ZapisujeUzitZamMatky(dm, prisun, kontext, zmena, zmenene) &&
        !RegisterMaHodnotu(dm, z.MaStat, z.MaJCNARV, uzitZam, prisun)) {
        const QString pohyb = NeskorsiaZmena(dm, z.MaStat, z.MaJCNARV, oprava.IdPohybu, TDruhUdaja::UzitZam);
        if (!pohyb.isEmpty())
            return ChybaNeskorsejZmeny(QStringLiteral("Úžitkové zameranie matky"), pohyb, TPolePrisunu::UzitZam);
    }
    return std::nullopt;
}

// Callers pass only a non-empty list, because an empty one would leave SET with no assignment.
TSqlText PrikazOpravyPohybu(const TPrisun &prisun, int idPohybu, const TZmeneneStlpce &stlpce)
{
    TSqlText sql("UPDATE pohyby SET ");
    for (qsizetype i = 0; i < stlpce.size(); ++i) {
        if (i > 0)
            sql << ", ";
        sql << stlpce[i]->Pohyb << stlpce[i]->Hodnota(prisun);
    }
    sql << " WHERE id_pohybu = " << SqlCislo(idPohybu);
    return sql;
}

TKontrolaUlozeniaOpravy KontrolaUlozeniaOpravy(TDataModuleHlavny &dm, const TPrisun &zobrazeny, const TPrisun &prisun,
                                               const TKontextPrisunu &kontext, int idPohybu,
                                               const std::function<bool()> &potvrdHlasene)
{
    TKontrolaUlozeniaOpravy kontrola;
    kontrola.Prisun = prisun;
    // Each refusal returns a copy of the result as far as it was filled, so later fields may stay
    // at their defaults.
    const auto odmietni = [&kontrola](TOdmietnutie odmietnutie) {
        kontrola.Odmietnutie = std::move(odmietnutie);
        return kontrola;
    };
    kontrola.Zmenene = ZmeneneStlpce(zobrazeny, prisun);
    // With nothing changed, the save stops with an information message and nothing is locked or
    // read.
    if (kontrola.Zmenene.isEmpty())
        return odmietni({QStringLiteral("Nezmenili ste žiadny údaj prísunu. Nič nebolo zapísané."),
                         QStringLiteral("Prísun"), TIkona::Informacia});
    // A declined confirmation gives an empty refusal, which stops the save with no further
    // message.
    if (!potvrdHlasene())
        return odmietni(TOdmietnutie{});
    TZviera &z = kontrola.Prisun.Zviera;
    if (!JeKladneCislo(z.JCNARV))
        return odmietni(ChybaPrisunu(QStringLiteral("Nesprávne zadané zviera !"), TPolePrisunu::ZvieraCislo));
    // The ear tag is completed with the home country before the identity check compares it with
    // the stored tag.
    DoplnZnacku(z.ZVStat, z.JCNARV, kontext.DomaciStat);
    kontrola.Oprava = PovodnyPrisun(dm, idPohybu);
    kontrola.Zmena = KontrolaZmenyZvierata(dm, kontrola.Oprava, kontext, z.ZVStat, z.JCNARV);
    if (kontrola.Zmena.Odmietnutie) {
        // Carries the plain message that must come before the refusal.
        kontrola.PredOdmietnutim = kontrola.Zmena.PredOdmietnutim;
        return odmietni(*kontrola.Zmena.Odmietnutie);
    }
    // A changed arrival date is blocked by any later movement of the original animal.
    if (kontrola.Prisun.DatUdal != kontrola.Oprava.DatUdal)
        if (auto neskorsi = KontrolaNeskorsichPohybov(dm, kontrola.Oprava, kontext.Kod(), QStringLiteral("Prísun")))
            return odmietni(*neskorsi);
    // KontrolaOpravyPrisunu gets the state of the animal the movement will name, so its checks
    // follow the identity outcome.
    if (auto oprava = KontrolaOpravyPrisunu(dm, kontrola.Prisun, kontext, kontrola.Zmena.Zviera.Stav).Odmietnutie)
        return odmietni(*oprava);
    if (auto neskorsie = KontrolaNeskorsichZmien(dm, kontrola.Prisun, kontext, kontrola.Oprava, kontrola.Zmena,
                                                 kontrola.Zmenene))
        return odmietni(*neskorsie);
    return kontrola;
}

std::optional<TOdmietnutie> KontrolaKoduZrusenia(const QString &kod)
{
    // Only event 39 is blocked here; all other codes pass.
    if (kod != QLatin1String("39"))
        return std::nullopt;
    return TOdmietnutie{QStringLiteral("Udalosť 39 (oprava evidovaných údajov) nemôžete vymazať !"),
                        TitulokZmenyPrisunov, TIkona::Chyba};
}

QList<TSqlText> UlozOpravuPrisunu(TDataModuleHlavny &dm, const TKontrolaUlozeniaOpravy &skontrolovana,
                                  const TKontextPrisunu &kontext)
{
    const TPrisun &prisun = skontrolovana.Prisun;
    const TOpravaPrisunu &oprava = skontrolovana.Oprava;
    const TZmenaZvierata &zmena = skontrolovana.Zmena;
    const TZmeneneStlpce &zmenene = skontrolovana.Zmenene;
    const QString kod = kontext.Kod();
    const bool udalostKravy = JeUdalostKravy(kod);
    QList<TSqlText> prikazy;
    // Commit is the last step, so any exception before it leaves nothing committed.
    TTransakcia transakcia(dm.ADOConnectionVuradeDE());
    // The checks saw the animals so: another workstation's save of them
    // since then is waited for, and makes this one try again.
    const TZviera &z = prisun.Zviera;
    // Locks the original animal, the new one when the tag changed, and the dam whose type may be
    // written, in one call.
    QList<std::pair<QString, QString>> znacky{{oprava.ZvStatPrisunu, oprava.CisloPrisunu}};
    if (zmena.ZmenaZvierata)
        znacky.append({z.ZVStat, z.JCNARV});
    if (const auto matka = MatkaSUzitZam(prisun, kontext))
        znacky.append(*matka);
    ZamkniZvierata(dm.ADOConnectionVuradeDE(), znacky);
    // The same checks as before the save, now under the locks. A refusal, another state of the
    // animal, a new later movement after a date change or a new later register change makes the
    // save stop.
    const TZmenaZvierata teraz = KontrolaZmenyZvierata(dm, oprava, kontext, z.ZVStat, z.JCNARV);
    if (teraz.Odmietnutie || teraz.Zviera.Stav != zmena.Zviera.Stav ||
        (prisun.DatUdal != oprava.DatUdal && KontrolaNeskorsichPohybov(dm, oprava, kod, QString())) ||
        KontrolaNeskorsichZmien(dm, prisun, kontext, oprava, zmena, zmenene))
        throw TChybaUdajov(TextZvieraZapisujeIne);
    // The row as it was before any write, kept for the history.
    const QSqlRecord pred = ZamknutyPohyb(dm, oprava.IdPohybu);
    // An arrival moved to another animal releases the original one, except for a cow event, where
    // the animal stays where it was.
    if (zmena.ZmenaZvierata && !udalostKravy)
        Vykonaj(dm.ADOCommandPom, PrikazZvierata("Farma_ID", QStringLiteral("0"), oprava.ZvStatPrisunu,
                                                 oprava.CisloPrisunu), prikazy);
    const TZmeneneStlpce stlpcePohybu = StlpcePohybu(prisun, kontext, zmenene);
    if (!stlpcePohybu.isEmpty())
        Vykonaj(dm.ADOCommandPrisun, PrikazOpravyPohybu(prisun, oprava.IdPohybu, stlpcePohybu), prikazy);
    if (zmena.ZmenaZvierata) {
        // The animal the movement names now takes the arrival's data whole,
        // the birth date shown also for an arrival straight to a slaughterhouse.
        for (const TSqlText &prikaz : PrikazyRegistra(prisun, kontext, zmena.Zviera.Stav, true, true))
            Vykonaj(dm.ADOCommandRegZv, prikaz, prikazy);
    } else if (const TZmeneneStlpce stlpce = StlpceRegistra(prisun, kontext, zmenene); !stlpce.isEmpty()) {
        TSqlText sql("UPDATE regzv SET ");
        for (qsizetype i = 0; i < stlpce.size(); ++i) {
            if (i > 0)
                sql << ", ";
            sql << *stlpce[i]->Register << stlpce[i]->Hodnota(prisun);
        }
        sql << " WHERE zvstat = " << SqlText(z.ZVStat) << " AND " << "   jcnarv = " << SqlText(z.JCNARV);
        Vykonaj(dm.ADOCommandRegZv, sql, prikazy);
    }
    if (ZapisujeUzitZamMatky(dm, prisun, kontext, zmena, zmenene))
        ZapisUzitZamMatky(dm, prisun, kontext, prikazy);
    // An A1 moved away from an animal gives it back the production type from its other movements.
    if (zmena.ZmenaZvierata && kod == QLatin1String("A1"))
        Vykonaj(dm.ADOCommandPom,
                PrikazZvierata("uzitzam", UzitZamZHistorie(dm, oprava.IdPohybu, oprava.ZvStatPrisunu,
                                                           oprava.CisloPrisunu),
                               oprava.ZvStatPrisunu, oprava.CisloPrisunu),
                prikazy);
    // History stores the row before and after the correction.
    ZapisHistoriu(dm.ADOCommandPom2, AkciaOprava, pred, RiadokPohybu(dm.ADOConnectionVuradeDE(), oprava.IdPohybu));
    transakcia.Commit();
    return prikazy;
}

QList<TSqlText> ZrusPrisun(TDataModuleHlavny &dm, const TKontextPrisunu &kontext, const TOpravaPrisunu &oprava)
{
    QList<TSqlText> prikazy;
    TTransakcia transakcia(dm.ADOConnectionVuradeDE());
    // The register is restored only while the animal is where the checks saw it.
    ZamkniZvierata(dm.ADOConnectionVuradeDE(), {{oprava.ZvStatPrisunu, oprava.CisloPrisunu}});
    // Any refusal now, under the lock, means the animal changed since the check, and nothing is
    // deleted.
    if (KontrolaZrusenia(dm, oprava, kontext.Kod()))
        throw TChybaUdajov(TextZvieraZapisujeIne);
    const QSqlRecord pred = ZamknutyPohyb(dm, oprava.IdPohybu);
    TSqlText zmazanie("DELETE FROM pohyby WHERE id_pohybu = ");
    zmazanie << SqlCislo(oprava.IdPohybu);
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    // The register row is read before anything changes, so the register history keeps the state
    // before the deletion.
    const std::optional<QSqlRecord> zviera = RiadokZvierata(db, oprava.ZvStatPrisunu, oprava.CisloPrisunu);
    // The row is deleted before the register is restored, so UzitZamZHistorie in the A1 case no
    // longer sees it.
    Vykonaj(dm.ADOCommandPrisun, zmazanie, prikazy);
    if (const std::optional<TSqlText> prikaz = PrikazZruseniaVRegistri(dm, kontext, oprava))
        Vykonaj(dm.ADOCommandRegZv, *prikaz, prikazy);
    ZapisHistoriu(dm.ADOCommandPom2, AkciaZrusenie, pred, std::nullopt);
    ZapisHistoriuRegistra(db, dm.ADOCommandPom2, AkciaZrusenie, oprava.IdPohybu, kontext.FarmaID,
                          oprava.ZvStatPrisunu, oprava.CisloPrisunu, zviera);
    transakcia.Commit();
    return prikazy;
}
