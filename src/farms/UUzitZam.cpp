/*
 * Backs the production-type change for a farm's females. SqlSamic lists the females with a type
 * text and a K/J/- mark. The mark joins three temporary tables that PostavTabulkyKrav builds.
 * Temporary tables exist only on the connection that made them, so the offer must run on that
 * connection after the tables are built. UlozUzitZam checks the list, then in one transaction
 * gives each animal a movement row, its new UzitZam and a register history entry.
 */
#include "UUzitZam.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include "DMHlavny.h"
#include "UHistoria.h"
#include "UZvieraMajitel.h"
#include "USql.h"

// krava is K when the female is in KravyPom or has uzitzam above '0'. It is J when she was born
// within the last 12 months, or is in KravyPom2 but not KravyPom3; otherwise it is '-'. :pvsetsam
// keeps females that already have a type, :pVsetky ignores the birth year :proknar, and :pvyber2
// limits the list to animals in PohybyPom.
const QString SqlSamic = QStringLiteral(
    "SELECT r.ZVStat, r.JCNARV, r.DatNar, r.uzitzam, case when r.uzitzam='1' then 'dojnica'\n"
    "when r.uzitzam='2' then 'dojčiaca krava' else ' ' end as uzzam,\n"
    "case when (k.jcnarv is not null) or ((r.uzitzam is not NULL) and (r.uzitzam>'0')) then 'K'\n"
    " when (r.DatNar>=DATE_SUB(CURDATE(), INTERVAL 12 month)) or ((k2.jcnarv is not null) and\n"
    "   (k3.jcnarv is null)) then 'J' else '-' end as krava\n"
    "FROM RegZv r LEFT OUTER JOIN KravyPom k on r.ZvStat=k.ZvStat and r.JCNARV=k.JCNARV\n"
    "LEFT OUTER JOIN KravyPom2 k2 on r.ZvStat=k2.ZvStat and r.JCNARV=k2.JCNARV\n"
    "LEFT OUTER JOIN KravyPom3 k3 on r.ZvStat=k3.ZvStat and r.JCNARV=k3.JCNARV\n"
    "WHERE (r.Farma_ID =  :pFarmaID)  AND (r.pohlavie='1') AND  ((:pvsetsam) or (r.UzitZam=0)  OR (r.UzitZam is "
    "null)) AND\n"
    "((:pVsetky)  OR (year(r.DatNar)=:proknar)) AND\n"
    "(not(:pvyber2) OR concat(r.ZvStat,r.JCNARV) IN (SELECT concat(p.ZvStat,p.JCNARV) FROM PohybyPom p))");

namespace {

const QString titulokUzitZam = QStringLiteral("Úžitkové zameranie");

// The farm's females, as list entries.
QSet<QString> SamiceFarmy(TDataModuleHlavny &dm, int farmaId)
{
    QSqlQuery samice(dm.ADOConnectionVuradeDE());
    samice.prepare(QStringLiteral("SELECT ZVStat, JCNARV FROM RegZv WHERE Farma_ID = :farma AND Pohlavie = '1'"));
    samice.bindValue(QStringLiteral(":farma"), farmaId);
    Otvor(samice);
    QSet<QString> ponuka;
    while (samice.next())
        ponuka.insert(samice.value(0).toString().toUpper() + QLatin1Char(' ') + samice.value(1).toString());
    return ponuka;
}

} // namespace

// Each table is dropped and rebuilt on every call, so a second call replaces the first one's rows.
// Each table holds only this farm's females.
void PostavTabulkyKrav(TDataModuleHlavny &dm, int farmaId)
{
    // Only the farm's females are ever looked up in the work tables: they
    // are made for those alone, each with the key the offer joins it by.
    const TSqlText prikazy[] = {
        TSqlText("DROP TEMPORARY TABLE IF EXISTS KravyPom"),
        TSqlText("CREATE TEMPORARY TABLE KravyPom (KEY (zvstat, jcnarv)) select p.mastat as zvstat, p.majcnarv as jcnarv FROM "
                 "pohyby p JOIN RegZv s ON s.ZVStat=p.mastat AND s.JCNARV=p.majcnarv AND s.Pohlavie='1' AND "
                 "s.Farma_ID=")
            << SqlCislo(farmaId)
            << " where ((p.udal_id <3) or (p.udal_id=27) or (p.udal_id=28)) AND NOT EXISTS (SELECT * FROM pohyby o "
               "WHERE o.id_pohybu>p.id_pohybu and o.udal_id=26 and o.zvStat=p.zvstat and o.jcnarv=p.jcnarv and "
               "o.datudal=p.datudal) union select p.zvstat as zvstat, p.jcnarv as jcnarv FROM pohyby p JOIN RegZv s "
               "ON s.ZVStat=p.zvstat AND s.JCNARV=p.jcnarv AND s.Pohlavie='1' AND s.Farma_ID="
            << SqlCislo(farmaId)
            << " where ((p.udal_id =32) or (p.udal_id=30) or (p.udal_id=33)) AND NOT EXISTS (SELECT * FROM pohyby o "
               "WHERE o.id_pohybu>p.id_pohybu and (p.udal_id=32 and o.udal_id=26 or p.udal_id=30 AND o.udal_id=31 or "
               "p.udal_id=33  AND o.udal_id=31 ) and o.zvStat=p.zvstat and o.jcnarv=p.jcnarv and "
               "o.datudal=p.datudal)ORDER BY jcnarv",
        TSqlText("DROP TEMPORARY TABLE IF EXISTS KravyPom2"),
        // The first movement of every female, found once by grouping.
        TSqlText("CREATE TEMPORARY TABLE KravyPom2 (KEY (zvstat, jcnarv)) select p.* from pohyby p join (select "
                 "min(o.id_pohybu) as prvy from pohyby o JOIN RegZv s ON s.ZVStat=o.zvstat AND s.JCNARV=o.jcnarv AND "
                 "s.Pohlavie='1' AND s.Farma_ID=")
            << SqlCislo(farmaId)
            << " group by o.zvstat, o.jcnarv) m on p.id_pohybu=m.prvy where ((udal_id=2) or (udal_id=28)) order by "
               "zvstat, jcnarv",
        TSqlText("DROP TEMPORARY TABLE IF EXISTS KravyPom3"),
        TSqlText("CREATE TEMPORARY TABLE KravyPom3 (KEY (zvstat, jcnarv)) select p.zvstat,p.jcnarv,min(p.id_pohybu) from pohyby "
                 "p JOIN RegZv s ON s.ZVStat=p.zvstat AND s.JCNARV=p.jcnarv AND s.Pohlavie='1' AND s.Farma_ID=")
            << SqlCislo(farmaId)
            << " left outer join farllic f on p.POCisFarmy=f.cisfarmy where (p.udal_id=19) and (f.farma_id is null) "
               "group by p.zvstat, p.jcnarv"};
    // Run in array order, so each DROP comes before its CREATE.
    for (const TSqlText &prikaz : prikazy) {
        dm.ADOCommandPom.CommandText = prikaz;
        dm.ADOCommandPom.Execute();
    }
}

TUlozenieUzitZam UlozUzitZam(TDataModuleHlavny &dm, int farmaId, const QDate &datum, const QString &kod,
                             const QStringList &zoznam)
{
    TUlozenieUzitZam vysledok;
    // An empty list is refused before any query runs.
    if (zoznam.isEmpty()) {
        vysledok.Odmietnutie = TOdmietnutieUzitZam{
            QStringLiteral("V zozname na zmenu úžitkového zamerania nie je ani jedno zviera."), QString(),
            TIkona::Informacia, TPoleUzitZam::Ziadne};
        return vysledok;
    }
    // The list outlives the window and a change of farm.
    const QSet<QString> ponuka = SamiceFarmy(dm, farmaId);
    for (qsizetype i = 0; i < zoznam.size(); ++i) {
        // The first entry that is not a female of the farm is refused, and its index is returned
        // so the window can mark it.
        if (!ponuka.contains(zoznam[i].toUpper())) {
            vysledok.Odmietnutie = TOdmietnutieUzitZam{
                QStringLiteral("Zviera ") + zoznam[i] +
                    QStringLiteral(" už nie je samicou na aktuálnej farme. Odober ho zo zoznamu."),
                titulokUzitZam, TIkona::Varovanie, TPoleUzitZam::Zoznam};
            vysledok.ChybnaPolozka = int(i);
            return vysledok;
        }
    }
    QSqlQuery poznamka(dm.ADOConnectionVuradeDE());
    // The note is read once, before the transaction; a missing kodudal row gives an empty note.
    Otvor(poznamka, QStringLiteral("SELECT Poznamka FROM kodudal WHERE typ='P' AND Kod='A1'"));
    const QString textPoznamky = poznamka.next() ? poznamka.value(0).toString() : QString();
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    TTransakcia transakcia(db);
    // Each must still be a female of the farm.
    const auto znacky = ZamkniZoznam(dm, zoznam, [&] { return SamiceFarmy(dm, farmaId); });
    for (const auto &[stat, cislo] : znacky) {
        // The row as it was before the update, kept for the history entry.
        const std::optional<QSqlRecord> pred = RiadokZvierata(db, stat, cislo);
        // One movement per animal, carrying the farm, event 37, the change date, the new code, the
        // note and the current time as datumevid.
        dm.ADOCommandPrisun.CommandText =
            TSqlText("INSERT INTO pohyby (farma_id, udal_id, datudal,     zvstat, jcnarv, uzitzam, poznamka, "
                     "datumevid) VALUES (")
            << SqlCislo(farmaId) << ", " << "   " << "37" << ", " << "   " << SqlDatum(datum) << ", " << "   "
            << SqlText(stat) << ", " << "   " << SqlText(cislo) << ", " << "   " << SqlText(kod) << ", " << "   "
            << SqlText(textPoznamky) << ", " << "   " << SqlTeraz() << ")";
        dm.ADOCommandPrisun.Execute();
        // Taken right after the INSERT on the same connection, so the history entry is linked to
        // this animal's movement.
        const int idZmeny = IdPoslednehoVlozenia(db);
        // The register's current type is overwritten with the new code.
        dm.ADOCommandPom.CommandText = TSqlText("UPDATE regzv SET UzitZam = ")
                                       << SqlText(kod) << " " << " WHERE zvstat = " << SqlText(stat) << " AND "
                                       << "   jcnarv = " << SqlText(cislo);
        dm.ADOCommandPom.Execute();
        ZapisHistoriuRegistra(db, dm.ADOCommandPom2, AkciaUzitZam, idZmeny, farmaId, stat, cislo, pred);
    }
    transakcia.Commit();
    // Set only after the commit, as the number of entries in the list.
    vysledok.Pocet = int(zoznam.size());
    return vysledok;
}
