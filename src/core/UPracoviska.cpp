#include "UPracoviska.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "USql.h"

namespace {

// The work tables kept per connection, and the parameters.
const char *const tabulkyPracoviska[] = {"pohybypom",     "pohyby03por01", "pohyby06por01", "pohyby09por01",
                                         "pohyby18por01", "zozmaj",        "irpar"};


} // namespace

QList<TSqlText> PrikazyZvierat(const QList<std::pair<QString, QString>> &znacky, TSqlKus vyber, TSqlKus koniec)
{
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

bool JeKoliziaPracovisk(const QSqlError &chyba)
{
    // The server's codes of a lock wait timeout and of a deadlock.
    return chyba.nativeErrorCode() == QLatin1String("1205") || chyba.nativeErrorCode() == QLatin1String("1213");
}

namespace {

// A statement of a connection's set-up. Programs that start at the same
// moment clear and fill the same tables, and the server may end one of two
// such statements as a deadlock: it rolled that statement back, so it is
// simply run again.
void VykonajPriStarte(QSqlQuery &dotaz, const QString &sql)
{
    for (int pokus = 1;; ++pokus) {
        if (dotaz.exec(sql))
            return;
        if (pokus == 5 || !JeKoliziaPracovisk(dotaz.lastError()))
            throw TChybaSql(dotaz.lastError(), sql);
    }
}

} // namespace

void PripravPracovisko(const QSqlDatabase &db)
{
    QSqlQuery dotaz(db);
    // Without the right to see other users' connections every other
    // connection would look ended: only the connection's own rows go then.
    for (const char *tabulka : tabulkyPracoviska)
        VykonajPriStarte(dotaz, QStringLiteral("DELETE FROM %1_pracoviska WHERE Spojenie = CONNECTION_ID() OR (Spojenie <> 0 "
                                    "AND Spojenie NOT IN (SELECT ID FROM information_schema.PROCESSLIST) "
                                    "AND EXISTS (SELECT 1 FROM information_schema.USER_PRIVILEGES "
                                    "WHERE PRIVILEGE_TYPE = 'PROCESS'))")
                         .arg(QLatin1String(tabulka)));
    VykonajPriStarte(dotaz, QStringLiteral(
                     "INSERT INTO irpar_pracoviska (Spojenie, Pouzivatel, IRPar_ID, CisFarmy, Typ_Zv, HlasDo, TypHlas, "
                     "PomHlasOd, PomHlasDo, KodUdal) "
                     "SELECT CONNECTION_ID(), CURRENT_USER(), "
                     "IF(p.Pouzivatel IS NULL, IFNULL(i.IRPar_ID, 0), IFNULL(p.IRPar_ID, 0)), "
                     "IF(p.Pouzivatel IS NULL, i.CisFarmy, p.CisFarmy), IFNULL(i.Typ_Zv, '1'), i.HlasDo, "
                     "IF(p.Pouzivatel IS NULL, IFNULL(i.TypHlas, 0), p.TypHlas), "
                     "IF(p.Pouzivatel IS NULL, i.PomHlasOd, p.PomHlasOd), "
                     "IF(p.Pouzivatel IS NULL, i.PomHlasDo, p.PomHlasDo), "
                     "IF(p.Pouzivatel IS NULL, IFNULL(i.KodUdal, ''), p.KodUdal) "
                     "FROM (SELECT 1) d LEFT JOIN irpar_pracoviska i ON i.Spojenie = 0 "
                     "LEFT JOIN pracoviska p ON p.Pouzivatel = CURRENT_USER()"));
}

void ZamkniZvierata(const QSqlDatabase &db, const QList<std::pair<QString, QString>> &znacky)
{
    // The rows are locked in the key's order, so two saves of the same
    // animals take them in the same order.
    QSqlQuery dotaz(db);
    for (const TSqlText &sql :
         PrikazyZvierat(znacky, "SELECT 1 FROM RegZv WHERE ZVStat=", ") ORDER BY ZVStat, JCNARV FOR UPDATE")) {
        if (!dotaz.exec(sql.Sql())) {
            if (JeKoliziaPracovisk(dotaz.lastError()))
                throw TChybaSql(TextZvieraZapisujeIne);
            throw TChybaSql(dotaz.lastError(), sql.Sql());
        }
    }
}

void ZamkniFarmu(const QSqlDatabase &db, int farmaId)
{
    QSqlQuery dotaz(db);
    Otvor(dotaz, (TSqlText("SELECT 1 FROM FarlLic WHERE Farma_ID = ") << SqlCislo(farmaId) << " FOR UPDATE").Sql());
}

void UlozAktualnuFarmu(const QSqlDatabase &db, int farmaId, const QString &cisFarmy)
{
    // Counted now rather than from the table as opened at start, so that
    // a row written meanwhile is updated instead of doubled.
    QSqlQuery dotaz(db);
    Otvor(dotaz, QStringLiteral("SELECT COUNT(*) FROM irpar"));
    const bool jeRiadok = dotaz.next() && dotaz.value(0).toInt() > 0;
    const TSqlText sql = jeRiadok ? TSqlText("UPDATE irpar SET IRPar_ID = ")
                                        << SqlCislo(farmaId) << ", cisfarmy = " << SqlText(cisFarmy)
                                  : TSqlText("INSERT INTO irpar (irpar_id, cisfarmy) VALUES (")
                                        << SqlCislo(farmaId) << ", " << SqlText(cisFarmy) << ")";
    Otvor(dotaz, sql.Sql());
}

