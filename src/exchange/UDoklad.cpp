/*
 * Builds a movement document inside the database with SQL on one connection. NastavFarmuDokladu
 * sets in irpar the own farm that the views use. VyberDoklad empties the work tables, fills
 * pohybypom with the chosen pohyby rows, then fills pohyby09por01 with lines read back through the
 * view pohyby01por02. PotvrdDoklad copies the finished lines into presun and empties the work
 * tables inside one transaction, under the farm's lock.
 */
#include "UDoklad.h"

#include <QSqlQuery>

#include "UPracoviska.h"

namespace {

TSqlText SqlVyberuPohybov(const TVyberDokladu &vyber)
{
    TSqlText sql("INSERT INTO pohybypom SELECT p.* FROM pohyby p, kodudal k WHERE p.udal_id = k.udal_id AND ");
    sql << "p.Farma_ID = " << SqlCislo(vyber.FarmaId) << " AND p.DatUdal = " << SqlDatum(vyber.Datum)
        << " AND p.POCisFarmy = " << SqlText(vyber.FarmaKam) << " AND ";
    // A cancelled move ignores owner, trader and group and takes only movements with event code 97
    // of type P.
    if (vyber.Rusenie)
        return sql << "k.kod = '97' AND k.Typ = 'P'";
    const QString ico = vyber.Ico.trimmed();
    // Comparing the IČO literal with '' makes the owner condition true for every row when no IČO
    // was given. The group is compared as a number, and toInt turns a Skupina that is not a number
    // into 0.
    return sql << "(p.OVlastnik = " << SqlText(ico) << " OR " << SqlText(ico) << " = '') AND k.kod = '00' AND "
               << "k.Typ = 'O' AND p.uzivatel_id = " << SqlCislo(vyber.Skupina.toInt());
}

TSqlText SqlRiadkovZPohybov(const TVyberDokladu &vyber)
{
    // Every line gets the same trader number. The destination comes from PriOdsExpFarma, and the
    // owner comes from KomuVlastnik or else from Ico as passed in.
    return TSqlText("INSERT INTO pohyby09por01 (id_pohybu, Farma_id, vlastnik_id, ZDROJ_REG_CISLO, CIEL_REG_CISLO, "
                    "CielVlastnik, OBCH_REG_CISLO, RUSENIE, STAT, REG_CISLO_ZV, UDALOST, TypUdalosti, PreHlasenie, "
                    "EU, DATUM_UD, Datum_Uh) SELECT p.id_pohybu, p.Farma_id, p.vlastnik_id, p.CisloFarmy, "
                    "p.PriOdsExpFarma, CASE WHEN p.KomuVlastnik IS NULL THEN ")
           << SqlText(vyber.Ico) << " ELSE p.KomuVlastnik END, " << SqlText(vyber.Obchodnik)
           << ", p.Rusenie, p.STAT, p.REG_CISLO, p.UDALOST, p.TypUdalosti, p.PreHlasenie, p.EU, p.DATUM, p.DatUh "
              "FROM pohyby01por02 p";
}

void Vykonaj(TPrikaz &prikaz, const TSqlText &sql)
{
    prikaz.CommandText = sql;
    prikaz.Execute();
}

// Copies the lines with their numbering (KOD, RIADOK, LIST, CISLO_RIADKU) from the document view
// into the history.
const TSqlText sqlDoHistorie(
    "INSERT INTO presun (id_pohybu, Farma_id, vlastnik_id, DATUM, KOD, ZDROJ_REG_CISLO, CIEL_REG_CISLO, "
    "CielVlastnik, OBCH_REG_CISLO, RUSENIE, RIADOK, LIST, CISLO_RIADKU, STAT, REG_CISLO_ZV, DATUM_UD, UDALOST) "
    "SELECT p.id_pohybu, p.Farma_id, p.vlastnik_id, p.DATUM, p.KOD, p.ZDROJ_REG_CISLO, p.CIEL_REG_CISLO, "
    "p.CielVlastnik, p.OBCH_REG_CISLO, p.RUSENIE, p.RIADOK, p.LIST, p.CISLO_RIADKU, p.STAT, p.REG_CISLO_ZV, "
    "p.DATUM_UD, p.UDALOST FROM pohyby10por01 p");

} // namespace

const QString SqlRiadkovDokladu = QStringLiteral("SELECT * FROM pohyby10por01");
const QString SqlHlavickyDokladu = QStringLiteral("SELECT * FROM pohyby13por01 LIMIT 1");

void NastavFarmuDokladu(TPrikaz &prikaz, const QString &cisFarmy)
{
    Vykonaj(prikaz, TSqlText("UPDATE irpar SET CisFarmy = ") << SqlText(cisFarmy));
}

void VyprazdniDoklad(TPrikaz &prikaz)
{
    // DELETE, not TRUNCATE, which would commit a transaction around it.
    Vykonaj(prikaz, TSqlText("DELETE FROM pohyby09por01"));
    Vykonaj(prikaz, TSqlText("DELETE FROM pohybypom"));
}

void VyberDoklad(TPrikaz &prikaz, const TVyberDokladu &vyber)
{
    // The table is emptied first because the inserts only append; otherwise lines of an earlier
    // selection on this connection would stay in the document.
    VyprazdniDoklad(prikaz);
    Vykonaj(prikaz, SqlVyberuPohybov(vyber));
    Vykonaj(prikaz, SqlRiadkovZPohybov(vyber));
}

QString NazovFarmySlovenska(const QSqlDatabase &db, const QString &cislo)
{
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT Nazov FROM Farmy WHERE CisFarmy = :cislo"));
    dotaz.bindValue(QStringLiteral(":cislo"), cislo);
    Otvor(dotaz);
    return dotaz.next() ? dotaz.value(0).toString() : QString();
}

std::optional<QString> PotvrdDoklad(const QSqlDatabase &db, TPrikaz &prikaz, int farmaId, qint64 cisloVystupu)
{
    // The history and the emptied work tables together.
    TTransakcia transakcia(db);
    // The farm's documents are numbered from its history: another
    // workstation's confirmation of the farm's document goes first or after.
    ZamkniFarmu(db, farmaId);
    // The number as the document's view gives it now, read under the lock:
    // the view alone defines it. A document without lines writes nothing.
    QSqlQuery dotaz(db);
    Otvor(dotaz, (TSqlText("SELECT KOD FROM pohyby10por01 WHERE Farma_id = ") << SqlCislo(farmaId) << " LIMIT 1")
                     .Sql());
    // Suppose the user saw number 12 and another workstation has since confirmed 12, so the view
    // now gives 13. The two numbers differ, and the message names both 12 and 13.
    const qint64 cislo = dotaz.next() ? dotaz.value(0).toLongLong() : cisloVystupu;
    if (cislo != cisloVystupu)
        return QStringLiteral("Doklad č. %1 tejto farmy medzitým potvrdilo iné pracovisko, nič nebolo zapísané. "
                              "Vytvorte výstup znova: doklad dostane číslo %2.")
            .arg(cisloVystupu)
            .arg(cislo);
    // The lines are copied before the work tables are emptied, because the history insert reads
    // them through the view.
    Vykonaj(prikaz, sqlDoHistorie);
    VyprazdniDoklad(prikaz);
    transakcia.Commit();
    return std::nullopt;
}
