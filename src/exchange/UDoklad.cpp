#include "UDoklad.h"

#include <QSqlQuery>

#include "UPracoviska.h"

namespace {

const TSqlText sqlDoHistorie(
    "INSERT INTO presun (id_pohybu, Farma_id, vlastnik_id, DATUM, KOD, ZDROJ_REG_CISLO, CIEL_REG_CISLO, "
    "CielVlastnik, OBCH_REG_CISLO, RUSENIE, RIADOK, LIST, CISLO_RIADKU, STAT, REG_CISLO_ZV, DATUM_UD, UDALOST) "
    "SELECT p.id_pohybu, p.Farma_id, p.vlastnik_id, p.DATUM, p.KOD, p.ZDROJ_REG_CISLO, p.CIEL_REG_CISLO, "
    "p.CielVlastnik, p.OBCH_REG_CISLO, p.RUSENIE, p.RIADOK, p.LIST, p.CISLO_RIADKU, p.STAT, p.REG_CISLO_ZV, "
    "p.DATUM_UD, p.UDALOST FROM pohyby10por01 p");

} // namespace

std::optional<QString> PotvrdDoklad(const QSqlDatabase &db, TPrikaz &prikaz, int farmaId, qint64 cisloVystupu)
{
    // The history and the emptied work tables together: DELETE, not
    // TRUNCATE, which would commit the transaction half-way.
    TTransakcia transakcia(db);
    // The farm's documents are numbered from its history: another
    // workstation's confirmation of the farm's document goes first or after.
    ZamkniFarmu(db, farmaId);
    QSqlQuery dotaz(db);
    Otvor(dotaz, (TSqlText("SELECT COALESCE(MAX(KOD), 0) + 1 FROM presun WHERE Farma_id = ") << SqlCislo(farmaId))
                     .Sql());
    const qint64 cislo = dotaz.next() ? dotaz.value(0).toLongLong() : 1;
    if (cislo != cisloVystupu)
        return QStringLiteral("Doklad č. %1 tejto farmy medzitým potvrdilo iné pracovisko, nič nebolo zapísané. "
                              "Vytvorte výstup znova: doklad dostane číslo %2.")
            .arg(cisloVystupu)
            .arg(cislo);
    for (const TSqlText &sql : {sqlDoHistorie, TSqlText("DELETE FROM pohyby09por01"), TSqlText("DELETE FROM pohybypom")}) {
        prikaz.CommandText = sql;
        prikaz.Execute();
    }
    transakcia.Commit();
    return std::nullopt;
}
