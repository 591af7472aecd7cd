/*
 * Reads and writes the animal register RegZv. Lookups classify a found row against the data
 * module's current farm. Bulk lookups and row locks split many ear tags into one statement per
 * state with at most a thousand numbers each. The remaining functions only build SQL text through
 * TSqlText and leave running it to the caller. The INSERT's column list and the value pieces from
 * SqlTexty and SqlHodnotyZvierata run in parallel, so they must change together.
 */
#include "URegister.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "UPracoviska.h"
#include "USpolocne.h"

namespace {

// The animal's state by its row's farm against the current farm.
TNajdeneZviera ZvieraZRiadku(const QSqlRecord &riadok, std::optional<int> aktualnaFarma)
{
    TNajdeneZviera zviera{TStavZvierata::NaInejFarme, riadok};
    const QVariant farma = riadok.value(QStringLiteral("Farma_ID"));
    // An unrecorded farm is neither farm 0 nor the current farm, not even
    // while no farm is current.
    if (farma.isNull())
        return zviera;
    // Farm 0 is compared as text, and the current farm as a number; the current farm is checked
    // only when one is set.
    if (farma.toString() == QLatin1String("0"))
        zviera.Stav = TStavZvierata::MimoFariem;
    else if (aktualnaFarma && farma.toInt() == *aktualnaFarma)
        zviera.Stav = TStavZvierata::NaAktualnejFarme;
    return zviera;
}

// Statements over the register rows of many animals (state, number): the
// piece `vyber` ending in "ZVStat=", the state, " AND JCNARV IN (" and a
// thousand numbers at most, then `koniec` (starting with ")"); one statement
// per state and thousand numbers, on the register's key.
QList<TSqlText> PrikazyZvierat(const QList<std::pair<QString, QString>> &znacky, TSqlKus vyber, TSqlKus koniec)
{
    // A QMap groups the numbers, so the statements come out in ascending state order, and within a
    // state the numbers keep the order they were given. For example, 2500 numbers of one state
    // give statements of 1000, 1000 and 500 numbers. Duplicates are kept, and an empty list gives
    // no statements.
    constexpr qsizetype naRaz = 1000;
    QMap<QString, QStringList> cislaPodlaStatu;
    for (const auto &[stat, cislo] : znacky)
        cislaPodlaStatu[stat] << cislo;
    QList<TSqlText> prikazy;
    for (auto it = cislaPodlaStatu.cbegin(); it != cislaPodlaStatu.cend(); ++it) {
        for (qsizetype od = 0; od < it.value().size(); od += naRaz) {
            TSqlText sql(vyber);
            sql << SqlText(it.key()) << " AND JCNARV IN (";
            const QStringList cisla = it.value().mid(od, naRaz);
            for (qsizetype i = 0; i < cisla.size(); ++i)
                sql << (i ? TSqlKus(", ") : TSqlKus("")) << SqlText(cisla[i]);
            prikazy << (sql << koniec);
        }
    }
    return prikazy;
}

// The flags ET and Import of the register.
QString Priznak(bool nastaveny)
{
    return nastaveny ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

TNajdeneZviera NajdiZviera2(TDataModuleHlavny &dm, const QString &stat, const QString &cislo)
{
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    dotaz.prepare(QStringLiteral("SELECT * FROM RegZv WHERE ZVStat=:pStat AND JCNARV=:pCislo"));
    dotaz.bindValue(QStringLiteral(":pStat"), stat);
    dotaz.bindValue(QStringLiteral(":pCislo"), cislo);
    Otvor(dotaz);
    // When no row is found, the result is the default: state MimoRegistra and no row.
    return dotaz.first() ? ZvieraZRiadku(dotaz.record(), dm.AktualnaFarma()) : TNajdeneZviera{};
}

std::optional<QSqlRecord> NajdiZviera(TDataModuleHlavny &dm, const QString &stat, const QString &cislo)
{
    const TNajdeneZviera zviera = NajdiZviera2(dm, stat, cislo);
    // Besides MimoRegistra this also drops MimoFariem, so an animal on farm 0 reads as not found
    // here, although NajdiZviera2 returns its row.
    if (zviera.Stav == TStavZvierata::NaAktualnejFarme || zviera.Stav == TStavZvierata::NaInejFarme)
        return zviera.Riadok;
    return std::nullopt;
}

QHash<QString, TNajdeneZviera> NajdiZvierata(TDataModuleHlavny &dm, const QList<std::pair<QString, QString>> &znacky)
{
    QHash<QString, TNajdeneZviera> zvierata;
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    for (const TSqlText &sql : PrikazyZvierat(znacky, "SELECT * FROM RegZv WHERE ZVStat=", ")")) {
        Otvor(dotaz, sql.Sql());
        while (dotaz.next()) {
            const QSqlRecord riadok = dotaz.record();
            // The key is the state and number joined with no separator; a tag without a row gets
            // no entry.
            zvierata.insert(riadok.value(QStringLiteral("ZVStat")).toString() +
                                riadok.value(QStringLiteral("JCNARV")).toString(),
                            ZvieraZRiadku(riadok, dm.AktualnaFarma()));
        }
    }
    return zvierata;
}

void ZamkniZvierata(const QSqlDatabase &db, const QList<std::pair<QString, QString>> &znacky)
{
    // The rows are locked in the key's order, so two saves of the same
    // animals take them in the same order. Read whole on the primary key,
    // the rows are found by their numbers: a read of the key's first column
    // alone (which the server prefers for a bare "SELECT 1") would lock every
    // animal of the state, and saves of other animals would wait.
    QSqlQuery dotaz(db);
    for (const TSqlText &sql : PrikazyZvierat(znacky, "SELECT * FROM RegZv FORCE INDEX (PRIMARY) WHERE ZVStat=",
                                              ") ORDER BY ZVStat, JCNARV FOR UPDATE")) {
        // When JeKoliziaPracovisk recognises the error, the exception carries
        // TextZvieraZapisujeIne; any other failure carries the server's error and the failing
        // statement.
        if (!dotaz.exec(sql.Sql())) {
            if (JeKoliziaPracovisk(dotaz.lastError()))
                throw TChybaSql(TextZvieraZapisujeIne);
            throw TChybaSql(dotaz.lastError(), sql.Sql());
        }
    }
}

void DoplnZnacku(QString &stat, QString &cislo, const QString &domaciStat)
{
    // The home state is filled in only when a number remains after padding, so an empty tag stays
    // empty in both parts.
    cislo = DoplnNuly(cislo);
    if (!cislo.isEmpty() && stat.isEmpty())
        stat = domaciStat;
}

bool JeNeskorsiPohyb(const QSqlDatabase &db, const QString &stat, const QString &cislo, int idPohybu,
                     const TNeskorsiePohyby &ktore)
{
    QSqlQuery dotaz(db);
    // Later means a larger id_pohybu, that is, recorded later, not a later event date. With
    // bezKravy false, the NOT :bezKravy term is true, so every Udal_ID counts.
    dotaz.prepare(QStringLiteral("SELECT 1 FROM pohyby WHERE ZVStat = :stat AND JCNARV = :cislo AND\n"
                                 "  id_pohybu > :id AND id_pohybu <> :okrem AND\n"
                                 "  (NOT :bezKravy OR Udal_ID NOT IN (30, 31, 33, 37)) LIMIT 1"));
    dotaz.bindValue(QStringLiteral(":stat"), stat);
    dotaz.bindValue(QStringLiteral(":cislo"), cislo);
    dotaz.bindValue(QStringLiteral(":id"), idPohybu);
    dotaz.bindValue(QStringLiteral(":okrem"), ktore.Okrem);
    dotaz.bindValue(QStringLiteral(":bezKravy"), ktore.BezUdalostiKravy);
    Otvor(dotaz);
    return dotaz.first();
}

bool MaZvieraHodnotu(const QSqlDatabase &db, const QString &stat, const QString &cislo, TSqlKus stlpec,
                     const TSqlHodnota &hodnota)
{
    TSqlText sql("SELECT 1 FROM RegZv WHERE zvstat = ");
    // Column and value are joined as plain text, so stlpec has to carry its own operator; any
    // matching row makes the result true.
    sql << SqlText(stat) << " AND jcnarv = " << SqlText(cislo) << " AND " << stlpec << hodnota;
    QSqlQuery dotaz(db);
    Otvor(dotaz, sql.Sql());
    return dotaz.next();
}

bool UzHlasene(const QVariant &hlasDo, const QDateTime &datumEvid)
{
    const QDateTime koniec = hlasDo.toDateTime();
    // If either time is invalid, the result is false. A time equal to the end is not yet reported,
    // because the end lies outside the reported period.
    return koniec.isValid() && datumEvid.isValid() && datumEvid < koniec;
}

QDate DatumZRegistra(const QVariant &hodnota)
{
    const QDate datum = hodnota.toDate();
    // A null or invalid value becomes NulovyDatum, and SqlDatumAleboNull writes that day back as
    // NULL.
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

TZviera ZvieraZRegistra(const TNajdeneZviera &zviera)
{
    // For an animal not in the register, Hodnota gives an empty QVariant, so texts come out empty,
    // shares 0.0, otregister 0 and the birth date NulovyDatum.
    const auto text = [&zviera](const char *stlpec) { return zviera.Hodnota(QString::fromLatin1(stlpec)).toString(); };
    const auto podiel = [&zviera](const char *stlpec) { return zviera.Hodnota(QString::fromLatin1(stlpec)).toDouble(); };
    TZviera z;
    z.LUC = text("LUC");
    z.PUC = text("PUC");
    z.DatNar = DatumZRegistra(zviera.Hodnota(QStringLiteral("DatNar")));
    z.Pohlavie = text("Pohlavie");
    z.PL1 = text("Pl1");
    z.Pk1 = podiel("Pk1");
    z.PL2 = text("Pl2");
    z.Pk2 = podiel("Pk2");
    z.PL3 = text("Pl3");
    z.Pk3 = podiel("Pk3");
    z.PL4 = text("Pl4");
    z.Pk4 = podiel("Pk4");
    z.PL5 = text("Pl5");
    z.KodFarby = text("KodFarby");
    z.KodPKrvi = text("KodPKrvi");
    z.OtStat = text("OtStat");
    z.OtJCNARV = text("OtJCNARV");
    z.OtLinia = text("otlinia");
    z.OtRegister = zviera.Hodnota(QStringLiteral("otregister")).toInt();
    z.MaStat = text("MaStat");
    z.MaJCNARV = text("MaJCNARV");
    return z;
}

void SqlTexty(TSqlText &sql, std::initializer_list<QString> hodnoty)
{
    for (const QString &hodnota : hodnoty)
        sql << "   " << SqlText(hodnota) << ", ";
}

// The same values go into the movement and into a new register row.
void SqlHodnotyZvierata(TSqlText &sql, const TZviera &z, bool sDatNar, bool sUzitZam, TSqlKus predUzitZam)
{
    // The order must match the INSERT's columns from datnar to otregister: breed then share for 1
    // to 4, then pl5, colour, blood code, the optional production type, and the sire.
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

void SqlDatumAleboNull(TSqlText &sql, const QDate &datum)
{
    // An invalid date and NulovyDatum both become NULL.
    if (!datum.isValid() || datum == NulovyDatum)
        sql << "NULL";
    else
        sql << SqlDatum(datum);
}

void SqlPohlavieAPlemena(TSqlText &sql, const TZviera &z)
{
    // The columns of the breeds and shares 1 to 4.
    static constexpr TSqlKus plemena[] = {"   pl1 = ", "   pl2 = ", "   pl3 = ", "   pl4 = "};
    static constexpr TSqlKus podiely[] = {"   pk1 = ", "   pk2 = ", "   pk3 = ", "   pk4 = "};
    sql << "   pohlavie = " << SqlText(z.Pohlavie) << ", ";
    for (int i = 0; i < 4; ++i)
        sql << plemena[i] << SqlText(Plemena(z)[i]) << ", " << podiely[i] << SqlDesatinne(Podiely(z)[i]) << ", ";
    // The text ends with ", ", so PrikazObnoveniaZvierata follows it with kodpkrvi.
    sql << "   pl5 = " << SqlText(z.PL5) << ", " << "   kodfarby = " << SqlText(z.KodFarby) << ", ";
}

TSqlText PrikazVlozeniaZvierata(const TZviera &z, const TZapisRegistra &zapis)
{
    // Each optional column (datnar, uzitzam) is added under the same flag that adds its value in
    // SqlHodnotyZvierata. ET and Import go as the quoted texts '1' or '0'.
    TSqlText sql("INSERT INTO RegZv (farma_id, vlastnik_id, zvstat, jcnarv, luc, puc, povZVstat, povjcnarv, ");
    if (zapis.SDatNar)
        sql << "datnar, ";
    sql << "   pohlavie, pl1, pk1, pl2, pk2, pl3, pk3, pl4, pk4, pl5, kodfarby, kodpkrvi, ";
    if (zapis.SUzitZam)
        sql << " uzitzam, ";
    sql << "   otstat, otjcnarv, otlinia, otregister, ";
    sql << "   mastat, majcnarv, donorstat, donorjcnarv, ET, Import) ";
    sql << "VALUES (";
    sql << SqlCislo(zapis.FarmaID) << ", " << "    " << SqlCislo(z.Vlastnik_ID) << ", ";
    SqlTexty(sql, {z.ZVStat, z.JCNARV, z.LUC, z.PUC, z.PovZVStat, z.PovJCNARV});
    // The production type follows the blood code with the same three-space prefix as the other
    // values.
    SqlHodnotyZvierata(sql, z, zapis.SDatNar, zapis.SUzitZam, "   ");
    SqlTexty(sql, {z.MaStat, z.MaJCNARV, z.DonorStat, z.DonorJCNARV, Priznak(zapis.Embryotransfer)});
    sql << "   " << SqlText(Priznak(zapis.Import)) << ")";
    return sql;
}

TSqlText PrikazObnoveniaZvierata(const TZviera &z, const TZapisRegistra &zapis)
{
    TSqlText sql("UPDATE regzv SET ");
    if (zapis.SFarmou)
        sql << "   Farma_ID = " << SqlCislo(zapis.FarmaID) << ", ";
    sql << "   Vlastnik_id = " << SqlCislo(z.Vlastnik_ID) << ", ";
    // The WHERE clause uses z's own ear tag, so this writes the tag back onto the row already
    // keyed by it, and another row is never renamed.
    sql << "   zvstat = " << SqlText(z.ZVStat) << ", " << "   jcnarv = " << SqlText(z.JCNARV) << ", "
        << "   luc = " << SqlText(z.LUC) << ", " << "   puc = " << SqlText(z.PUC) << ", "
        << "   povzvstat = " << SqlText(z.PovZVStat) << ", " << "   povjcnarv = " << SqlText(z.PovJCNARV) << ", ";
    if (zapis.SDatNar)
        sql << "   datnar = " << SqlDatum(z.DatNar) << ", ";
    // This writes NulovyDatum into datuh rather than NULL, unlike PrikazPresunuZvierata.
    if (zapis.BezUhynu)
        sql << "   datuh = " << SqlDatum(NulovyDatum) << ", ";
    SqlPohlavieAPlemena(sql, z);
    sql << "   kodpkrvi = " << SqlText(z.KodPKrvi) << ", ";
    if (zapis.SUzitZam)
        sql << "   uzitzam = " << SqlText(z.UzitZam) << ", ";
    sql << "   otstat = " << SqlText(z.OtStat) << ", " << "   otjcnarv = " << SqlText(z.OtJCNARV) << ", "
        << "   otlinia = " << SqlText(z.OtLinia) << ", " << "   otregister =  " << SqlCislo(z.OtRegister) << ", ";
    sql << "   mastat = " << SqlText(z.MaStat) << ", " << "   majcnarv = " << SqlText(z.MaJCNARV) << ", "
        << "   donorstat = " << SqlText(z.DonorStat) << ", " << "   donorjcnarv = " << SqlText(z.DonorJCNARV) << ", ";
    // The last assignment has no trailing comma before the WHERE clause.
    sql << "   ET = " << SqlText(Priznak(zapis.Embryotransfer)) << ", " << "   Import = "
        << SqlText(Priznak(zapis.Import)) << " " << "WHERE zvstat = " << SqlText(z.ZVStat) << " AND "
        << "   jcnarv = " << SqlText(z.JCNARV);
    return sql;
}

TSqlText PrikazZvierata(TSqlKus stlpec, const QString &hodnota, const QString &stat, const QString &cislo)
{
    TSqlText sql("UPDATE regzv SET    ");
    // Here stlpec is the bare column name joined to " = ", whereas PrikazStlpcovZvierata expects
    // pieces that carry their own operator.
    sql << stlpec << " = " << SqlText(hodnota) << " " << "WHERE zvstat = " << SqlText(stat) << " AND "
        << "   jcnarv = " << SqlText(cislo);
    return sql;
}

TSqlText PrikazStlpcovZvierata(const QList<std::pair<TSqlKus, TSqlHodnota>> &stlpce, const QString &stat,
                               const QString &cislo)
{
    TSqlText sql("UPDATE regzv SET ");
    // At least one column is needed; an empty list leaves nothing between SET and WHERE.
    for (qsizetype i = 0; i < stlpce.size(); ++i) {
        if (i > 0)
            sql << ", ";
        sql << stlpce[i].first << stlpce[i].second;
    }
    sql << " WHERE zvstat = " << SqlText(stat) << " AND " << "   jcnarv = " << SqlText(cislo);
    return sql;
}

TSqlText PrikazPresunuZvierata(int farmaId, std::optional<int> vlastnikId, const QDate &datUh, const QString &stat,
                               const QString &cislo)
{
    TSqlText sql("UPDATE regzv SET farma_id = ");
    sql << SqlCislo(farmaId) << ", ";
    // The owner stays unchanged when vlastnikId is empty.
    if (vlastnikId)
        sql << " vlastnik_id = " << SqlCislo(*vlastnikId) << ", ";
    sql << " DatUh = ";
    SqlDatumAleboNull(sql, datUh);
    sql << " WHERE zvstat = " << SqlText(stat) << " AND " << "   jcnarv = " << SqlText(cislo);
    return sql;
}
