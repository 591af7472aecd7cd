/*
 * Builds the SQL behind the farm and animal views' lists and a few small lookups and writes. The
 * lists of animals, movements and one animal's movements are TDotazZoznamu descriptions (columns,
 * source, condition, order, identity columns, bound values), and Priprav turns them into a
 * prepared query. The register, deadline and history lists prepare their QSqlQuery directly.
 * ObnovRegister and PripravHistoriuRoka first fill a work table through a TPrikaz, and only the
 * query prepared afterwards reads it. Most switchable filters are written as "(condition OR
 * NOT(:flag))", so a filter that is off binds its flag false and its condition always holds.
 */
#include "UPohlady.h"

#include <QVariant>

#include "UFormaty.h"
#include "UHistoria.h"
#include "URegister.h"
#include "USql.h"
#include "UStavStada.h"

namespace {

// Dates of a switched-off filter: any value does, the condition is not asked.
QString DatumParametra(const QDate &datum)
{
    // An invalid date is replaced by NulovyDatum, so the bound text is always a formatted date,
    // even when its flag switches the condition off.
    return FormatujDatum(datum.isValid() ? datum : NulovyDatum, FormatSQL);
}

} // namespace

TDotazZoznamu DotazZvierat(int farmaId, const TFilterZvierat &filter)
{
    // The production type asks only while females are chosen; "nezadané"
    // takes NULL, "0" and the empty text that the import writes.
    const bool samice = filter.Pohlavie == TPohlavieFiltra::Samice;
    // A production type kept from an earlier female filter does not select while males or all
    // animals are chosen.
    const bool vyberUzZam = samice && filter.UzitZam != TUzitZamFiltra::Vsetky;
    TDotazZoznamu dotaz;
    // otregister2 pads the sire's herd-book number to three digits: 7 gives 1007 and then "007",
    // while NULL or 0 gives an empty text.
    dotaz.Stlpce = QStringLiteral(
        "r.*, c.Popis,\n"
        "case when (r.otregister is not null) and (r.otregister>0) then RIGHT(r.otregister+1000,3) \n"
        "else '' end as otregister2,\n"
        "case when r.uzitzam='1' then 'dojnica' when r.uzitzam='2' then 'dojčiaca krava'\n"
        " else 'nezadané' end as nazuzzam ");
    dotaz.Zdroj = QStringLiteral("RegZv r JOIN cpohl c ON r.pohlavie=c.pohl ");
    // Every filter line pairs its value with its on/off flag from Hodnoty, so the text of the
    // condition stays the same for every filter.
    dotaz.Podmienka = QStringLiteral(
        "r.Farma_ID=:pFarmaID AND \n"
        "(r.pohlavie=:pPohlavie OR NOT(:pVyberPohlavia)) AND\n"
        "(year(r.DatNar)=:pRokNar OR NOT(:pVyberRokNar)) AND\n"
        "(r.vlastnik_id=:pVlastnik OR NOT(:pVyberVlastnika)) AND\n"
        "(r.uzitzam=:pUzZam OR (:pNezadane AND COALESCE(r.uzitzam,'') IN ('','0')) OR NOT(:pVyberUzZam))");
    // The list is ordered by country and number, and the same pair identifies a row.
    dotaz.Poradie = {{QStringLiteral("r.ZVStat")}, {QStringLiteral("r.JCNARV")}};
    dotaz.Identita = {QStringLiteral("r.ZVStat"), QStringLiteral("r.JCNARV")};
    // Sex and production type are bound as the enum's number in text: Samice gives "1" and Dojnica
    // gives "1", compared with r.pohlavie and r.uzitzam. For Nezadane the :pNezadane branch
    // selects the rows.
    dotaz.Hodnoty = {{QStringLiteral(":pFarmaID"), farmaId},
                     {QStringLiteral(":pPohlavie"), QString::number(static_cast<int>(filter.Pohlavie))},
                     {QStringLiteral(":pVyberPohlavia"), filter.Pohlavie != TPohlavieFiltra::Vsetky},
                     {QStringLiteral(":pRokNar"), filter.RokNar},
                     {QStringLiteral(":pVyberRokNar"), filter.RokNar > 0},
                     {QStringLiteral(":pVlastnik"), filter.Vlastnik},
                     {QStringLiteral(":pVyberVlastnika"), filter.VyberVlastnika},
                     {QStringLiteral(":pUzZam"), QString::number(static_cast<int>(filter.UzitZam))},
                     {QStringLiteral(":pNezadane"), filter.UzitZam == TUzitZamFiltra::Nezadane},
                     {QStringLiteral(":pVyberUzZam"), vyberUzZam}};
    return dotaz;
}

void PripravZvierata(QSqlQuery &dotaz, int farmaId, const TFilterZvierat &filter)
{
    DotazZvierat(farmaId, filter).Priprav(dotaz);
}

std::optional<int> RokNarodenia(const QString &text, const QDate &dnes)
{
    const QString rok = text.trimmed();
    // An empty text means no year filter, which is not an error.
    if (rok.isEmpty())
        return 0;
    bool cislo = false;
    int hodnota = rok.toInt(&cislo);
    // A non-number or a negative number is rejected, not treated as no filter.
    if (!cislo || hodnota < 0)
        return std::nullopt;
    if (hodnota == 0)
        return 0;
    // Only one- and two-digit texts get a century. In 2026, "26" is not greater than 26 and gives
    // 2026, and "7" gives 2007; "999" is left as it is and then fails the range check.
    if (rok.size() <= 2) {
        const int storocie = dnes.year() / 100 * 100;
        hodnota += hodnota > dnes.year() % 100 ? storocie - 100 : storocie;
    }
    // In 2026 the accepted years are 2006 to 2026, so "30", read as 1930, is rejected here.
    if (hodnota < dnes.year() - 20 || hodnota > dnes.year())
        return std::nullopt;
    return hodnota;
}

QList<int> UdalostiTypu(const QSqlDatabase &db, const QString &typ)
{
    QSqlQuery dotaz(db);
    // Ordering by id gives the same list, and so the same placeholder numbering in DotazPohybov,
    // for the same catalogue.
    dotaz.prepare(QStringLiteral("SELECT Udal_ID FROM KodUdal WHERE Typ = :pTyp ORDER BY Udal_ID"));
    dotaz.bindValue(QStringLiteral(":pTyp"), typ);
    Otvor(dotaz);
    QList<int> udalosti;
    while (dotaz.next())
        udalosti << dotaz.value(0).toInt();
    return udalosti;
}

TDotazZoznamu DotazPohybov(int farmaId, const TFilterPohybov &filter)
{
    // Only the filters that are on enter the condition, so that the server
    // can use the farm's date, event and type indexes on a farm of tens of
    // thousands of movements. The type is asked as its events: the server
    // then knows from the farm's event index how many movements it takes
    // and whether to read them in the date order or find them first. The
    // farm and the country narrow only the code filter.
    TDotazZoznamu dotaz;
    dotaz.Stlpce = QStringLiteral(
        "p.ZVStat, p.JCNARV, f.CisFarmy, LEFT(k.Popis,2) as Kod, p.DatUdal, p.POCisFarmy,\n"
        "   p.POStat, p.MaStat, p.Majcnarv, p.OtStat, p.OtJCNARV, p.otlinia,\n"
        "  case when (p.otregister is not null) and (p.otregister>0) then RIGHT(p.otregister+1000,3) \n"
        "  else '' end as otregister2,\n"
        "   p.pk1, p.pk2, p.pk3, p.pk4, p.pl5, p.KodFarby,\n"
        "   p.pl1, p.pl2, p.pl3, p.pl4, p.KodPKrvi, p.pohlavie,\n"
        "   p.PovStat, p.PovNARV, k.preEdit, k.Typ, c.popis,\n"
        "   CASE WHEN k.typ = 'P' THEN 'Prísun' ELSE 'Odsun' END as nazovtypu ");
    dotaz.Zdroj = QStringLiteral(
        "Pohyby p JOIN KodUdal k ON p.Udal_ID=k.Udal_ID JOIN FarlLic f ON p.Farma_ID=f.Farma_ID\n"
        "     LEFT JOIN cpohl c on p.pohlavie=c.pohl ");
    dotaz.Podmienka = QStringLiteral("p.Farma_ID=:pFarmaID");
    dotaz.Hodnoty = {{QStringLiteral(":pFarmaID"), farmaId}};
    const auto hodnota = [&dotaz](const QString &meno, const QVariant &v) { dotaz.Hodnoty.append({meno, v}); };
    const QString farma = filter.Farma.trimmed();
    const QString stat = filter.Stat.trimmed();
    // Each event of the type gets its own placeholder (:pTyp0, :pTyp1, …). The caller fills
    // UdalostiTypu, and when it is empty the condition becomes AND FALSE, so a type with no events
    // selects no movement.
    if (!filter.Typ.isEmpty()) {
        QStringList udalosti;
        for (int i = 0; i < filter.UdalostiTypu.size(); ++i) {
            udalosti << QStringLiteral(":pTyp%1").arg(i);
            hodnota(udalosti.last(), filter.UdalostiTypu[i]);
        }
        dotaz.Podmienka += udalosti.isEmpty() ? QStringLiteral("\n AND FALSE")
                                              : QStringLiteral("\n AND p.Udal_ID IN (") +
                                                    udalosti.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // Both ends are inclusive: a movement dated exactly Od or Do is listed.
    if (filter.VyberDatumu) {
        dotaz.Podmienka += QStringLiteral("\n AND p.DatUdal >= :pDatumOd AND p.DatUdal <= :pDatumDo");
        hodnota(QStringLiteral(":pDatumOd"), DatumParametra(filter.Od));
        hodnota(QStringLiteral(":pDatumDo"), DatumParametra(filter.Do));
    }
    // UdalId 0 matches no movement. Farm and country are trimmed and added only when not blank,
    // and only together with the code filter.
    if (filter.VyberKod) {
        dotaz.Podmienka += QStringLiteral("\n AND p.Udal_ID=:pKod");
        hodnota(QStringLiteral(":pKod"), filter.UdalId);
        if (!farma.isEmpty()) {
            dotaz.Podmienka += QStringLiteral(" AND p.POCisFarmy=:pPOCisFarmy");
            hodnota(QStringLiteral(":pPOCisFarmy"), farma);
        }
        if (!stat.isEmpty()) {
            dotaz.Podmienka += QStringLiteral(" AND p.POStat=:pStat");
            hodnota(QStringLiteral(":pStat"), stat);
        }
    }
    // The chart's kind is compared with the value of the SqlDruhuPohybu expression computed for
    // each movement.
    if (filter.Druh) {
        dotaz.Podmienka += QStringLiteral("\n AND (") + SqlDruhuPohybu + QStringLiteral(") = :pDruh");
        hodnota(QStringLiteral(":pDruh"), *filter.Druh);
    }
    // id_pohybu breaks ties between movements of the same date and alone identifies a row.
    dotaz.Poradie = {{QStringLiteral("p.DatUdal")}, {QStringLiteral("p.id_pohybu")}};
    dotaz.Identita = {QStringLiteral("p.id_pohybu")};
    return dotaz;
}

void PripravPohyby(QSqlQuery &dotaz, int farmaId, const TFilterPohybov &filter)
{
    DotazPohybov(farmaId, filter).Priprav(dotaz);
}

void ObnovRegister(TPrikaz &prikaz)
{
    // Emptying and refilling run as two separate commands; the INSERT's ORDER BY sets the order in
    // which the copied rows are inserted.
    prikaz.CommandText = TSqlText("DELETE FROM VUradeDE.pohyby18por01");
    prikaz.Execute();
    prikaz.CommandText = TSqlText(
        "INSERT INTO VUradeDE.pohyby18por01 (CisFarmy, ZVStat, JCNARV, DatNar, PopisPohl, PL1, pk1, PL2, pk2, "
        "PL3, pk3, PL4, pk4, pl5, kodfarby, KodPKrvi, DojcKr, Dojnica, DatUdal, POCisFarmy, POStat, ODatUdal, "
        "OFarma, OStat, OPoznamka, Mastat, MaJCNARV, OtStat, OtJCNARV, otlinia, otregister, Poznamka, DatumEvid, "
        "Kod) SELECT CisFarmy, ZVStat, JCNARV, DatNar, PopisPohl, PL1, pk1, PL2, pk2, PL3, pk3, PL4, pk4, pL5, "
        "kodfarby, KodPKrvi, DojcKr, Dojnica, DatUdal, POCisFarmy, POStat, ODatUdal, OFarma, OStat, OPoznamka, "
        "Mastat, MaJCNARV, OtStat, OtJCNARV, otlinia, otregister, Poznamka, DatumEvid, Kod "
        "FROM VUradeDE.pohyby17por01 p ORDER BY DatUdal, DatumEvid, ZVStat, JCNARV");
    prikaz.Execute();
}

void PripravRegister(QSqlQuery &dotaz, const TFilterRegistra &filter)
{
    // Indexed by the value of TTriedenieRegistra (0 to 2), so the array must follow the enum's
    // order. Each order ends with p.riadok, so rows with equal keys keep a fixed order.
    static const QString triedenie[] = {QStringLiteral("p.ZVStat, p.JCNARV, p.riadok"),
                                        QStringLiteral("p.DatUdal, p.riadok"),
                                        QStringLiteral("p.DatumEvid, p.riadok")};
    // The inner JOIN with regzv keeps only rows whose animal is still in the register; with
    // LenVyradene only those whose Farma_ID is 0 or NULL remain.
    dotaz.prepare(QStringLiteral(
        "select p.*, case when (p.otregister is not null) and (p.otregister>0) then RIGHT(p.otregister+1000,3) \n"
        "else '' end as otregister2 \n"
        "from pohyby18por01 p JOIN regzv r ON p.JCNARV = r.JCNARV AND p.ZVStat = r.ZVStat\n"
        "where ((p.JCNARV = :pCisloZvierata and p.ZVStat = :pStatZvierata) or not(:pVyberCisloZvierata)) and\n"
        "((r.Farma_ID = 0 or r.Farma_ID is null) or not(:pVyberVyradeneZvierata))\n"
        "order by ") + triedenie[static_cast<int>(filter.Triedenie)]);
    // A blank country is bound as "SK" even when the number filter is off, where it is not
    // compared.
    const QString stat = filter.Stat.trimmed().isEmpty() ? QStringLiteral("SK") : filter.Stat.trimmed();
    dotaz.bindValue(QStringLiteral(":pCisloZvierata"), filter.Cislo);
    dotaz.bindValue(QStringLiteral(":pStatZvierata"), stat);
    dotaz.bindValue(QStringLiteral(":pVyberCisloZvierata"), filter.VyberCisla);
    dotaz.bindValue(QStringLiteral(":pVyberVyradeneZvierata"), filter.LenVyradene);
}

// Dni is counted from the server's current date: with LehotaHlasenia 7, a movement 8 days old is
// "po termíne", and one 7 days old is not. Movements already in hlaszmien for the same farm drop
// out.
void PripravTerminy(QSqlQuery &dotaz, int farmaId)
{
    // Only events that the change report carries; the movement document
    // reports the others when it is written.
    dotaz.prepare(QStringLiteral(
        "SELECT p.ZVStat, p.JCNARV, LEFT(k.Popis,2) AS Kod, k.Popis, p.DatUdal, p.DatumEvid,\n"
        "  DATEDIFF(CURDATE(), p.DatUdal) AS Dni,\n"
        "  CASE WHEN DATEDIFF(CURDATE(), p.DatUdal) > :pLehota THEN 'po termíne' ELSE '' END AS Stav\n"
        "FROM pohyby p JOIN kodudal k ON k.Udal_ID = p.Udal_ID AND k.PreHlasenie = 'Z'\n"
        "WHERE p.Farma_ID = :pFarmaID\n"
        "  AND NOT EXISTS (SELECT 1 FROM hlaszmien h WHERE h.id_pohybu = p.id_pohybu AND h.Farma_id = p.Farma_ID)\n"
        "ORDER BY p.DatUdal, p.id_pohybu"));
    dotaz.bindValue(QStringLiteral(":pLehota"), LehotaHlasenia);
    dotaz.bindValue(QStringLiteral(":pFarmaID"), farmaId);
}

// The year's movements go through the ordinary movement filter with only the date switched on,
// from twelve months before dnes to dnes inclusive.
void PripravPohybyRoka(QSqlQuery &dotaz, int farmaId, const QDate &dnes)
{
    TFilterPohybov filter;
    filter.VyberDatumu = true;
    filter.Od = dnes.addMonths(-12);
    filter.Do = dnes;
    PripravPohyby(dotaz, farmaId, filter);
}

// The table is dropped first, so a repeated call on the same connection starts empty. A temporary
// table exists only on the connection that made it, so `dotaz` has to read through the connection
// `prikaz` used.
void PripravHistoriuRoka(const QSqlDatabase &db, TPrikaz &prikaz, QSqlQuery &dotaz, int farmaId, const QDate &dnes)
{
    // Kept per connection, so that workstations do not see each other's.
    prikaz.CommandText = TSqlText("DROP TEMPORARY TABLE IF EXISTS HistoriaPom");
    prikaz.Execute();
    prikaz.CommandText = TSqlText("CREATE TEMPORARY TABLE HistoriaPom (Poradie int NOT NULL, Kedy varchar(19), "
                                  "Kto varchar(141), Zviera varchar(20), Akcia varchar(60), Pohyb varchar(250), "
                                  "Zmeny text) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci");
    prikaz.Execute();
    const QList<TZaznamHistorie> zaznamy = HistoriaFarmy(db, farmaId, dnes.addMonths(-12));
    for (qsizetype i = 0; i < zaznamy.size(); ++i) {
        const TZaznamHistorie &z = zaznamy[i];
        // Poradie is the record's index, so the table keeps HistoriaFarmy's order; Kedy is stored
        // as formatted text, and the list of changes is joined with "; ". Each record is inserted
        // with its own command.
        prikaz.CommandText = TSqlText("INSERT INTO HistoriaPom VALUES (")
                             << SqlCislo(i) << ", " << SqlText(z.Kedy.toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                             << ", " << SqlText(z.Pouzivatel) << ", " << SqlText(z.Zviera) << ", "
                             << SqlText(z.Akcia) << ", " << SqlText(z.Pohyb) << ", "
                             << SqlText(z.Zmeny.join(QStringLiteral("; "))) << ")";
        prikaz.Execute();
    }
    dotaz.prepare(QStringLiteral("SELECT * FROM HistoriaPom ORDER BY Poradie"));
}

TDotazZoznamu DotazPohybovZvierata(const QString &stat, const QString &cislo, const TFilterPohybovZvierata &filter)
{
    TDotazZoznamu dotaz;
    dotaz.Stlpce = QStringLiteral("p.*, f.CisFarmy, c.Popis AS Popis_1, LEFT(k.Popis,2) as Kod2 ");
    dotaz.Zdroj = QStringLiteral(
        "Pohyby p JOIN KodUdal k ON p.Udal_ID=k.Udal_ID JOIN FarlLic f ON p.farma_ID=f.farma_ID\n"
        "     LEFT JOIN cpohl c on p.pohlavie=c.pohl ");
    // The type and date filters use the flag pattern, so the animal's movements are selected only
    // by country and number when both are off.
    dotaz.Podmienka = QStringLiteral(
        "p.ZvStat=:pZvStat AND p.JCNARV=:pJCNARV\n"
        "   AND (k.Typ=:pTyp OR NOT(:pVyberTyp))\n"
        "   AND ((p.DatUdal>=:pDatumOd AND p.DatUdal<=:pDatumDo) OR NOT(:pVyberDatumu))");
    dotaz.Poradie = {{QStringLiteral("p.DatUdal")}, {QStringLiteral("p.id_pohybu")}};
    dotaz.Identita = {QStringLiteral("p.id_pohybu")};
    dotaz.Hodnoty = {{QStringLiteral(":pZvStat"), stat},
                     {QStringLiteral(":pJCNARV"), cislo},
                     {QStringLiteral(":pTyp"), filter.Typ},
                     {QStringLiteral(":pVyberTyp"), !filter.Typ.isEmpty()},
                     {QStringLiteral(":pDatumOd"), DatumParametra(filter.Od)},
                     {QStringLiteral(":pDatumDo"), DatumParametra(filter.Do)},
                     {QStringLiteral(":pVyberDatumu"), filter.VyberDatumu}};
    return dotaz;
}

// Events of type 'X' are left out; Typ DESC puts the 'P' events before the 'O' events.
const QString SqlKodovPohladu =
    QStringLiteral("SELECT udal_ID,Popis FROM KodUdal where typ<>'X' ORDER BY Typ DESC, Kod");
const QString SqlStatovPohladu = QStringLiteral("SELECT CONCAT(KodSt,' - ',NazST) AS KodNazov FROM TABSTAT ORDER BY KodSt");

std::optional<QSqlRecord> ZvieraRegistra(const QSqlDatabase &db, const QString &stat, const QString &cislo)
{
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT r.* FROM RegZV r WHERE r.ZVStat=:pZvStat AND r.JCNARV=:pJCNARV"));
    dotaz.bindValue(QStringLiteral(":pZvStat"), stat);
    dotaz.bindValue(QStringLiteral(":pJCNARV"), cislo);
    Otvor(dotaz);
    if (!dotaz.next())
        return std::nullopt;
    return dotaz.record();
}

QList<QPair<QString, QString>> PlemenaPohladu(const QSqlDatabase &db)
{
    QSqlQuery dotaz(db);
    // LPAD pads a one-character code to two: code "1" is shown as " 1 - " and the breed's name.
    Otvor(dotaz, QStringLiteral("SELECT KodPl12, CONCAT(LPAD(kodpl12,2,' '),' - ',nazov) AS kodnazov FROM plemena"));
    QList<QPair<QString, QString>> plemena;
    while (dotaz.next())
        plemena.append({dotaz.value(0).toString(), dotaz.value(1).toString()});
    return plemena;
}

QList<TFarmaStromu> FarmyStromu(const QSqlDatabase &db)
{
    QSqlQuery dotaz(db);
    // A correlated count gives each farm its number of register animals; a farm with none gets 0
    // and is still listed.
    Otvor(dotaz, QStringLiteral("SELECT f.Farma_Id, f.CisFarmy, (SELECT COUNT(*) FROM RegZv r WHERE r.Farma_ID = "
                                "f.Farma_Id) FROM farlLic f"));
    QList<TFarmaStromu> farmy;
    while (dotaz.next())
        farmy.append({dotaz.value(0), dotaz.value(1).toString(), dotaz.value(2).toInt()});
    return farmy;
}

QList<TZvieraStromu> ZvierataStromu(const QSqlDatabase &db, const QVariant &farmaId)
{
    QSqlQuery dotaz(db);
    dotaz.setForwardOnly(true);
    dotaz.prepare(QStringLiteral("SELECT ZVStat, JCNARV, Pohlavie FROM RegZv WHERE Farma_id = :pFarmaID ORDER BY ZVStat, JCNARV"));
    dotaz.bindValue(QStringLiteral(":pFarmaID"), farmaId);
    Otvor(dotaz);
    QList<TZvieraStromu> zvierata;
    while (dotaz.next())
        zvierata.append({dotaz.value(0).toString(), dotaz.value(1).toString(), dotaz.value(2).toString()});
    return zvierata;
}

// Splits at the first space and cuts the number to dlzkaCisla characters: with 12, "SK
// 000000000101" gives "SK" and "000000000101". A text without a space gives the whole text as the
// country and an empty number.
std::pair<QString, QString> ZvieraUzla(const QString &text, int dlzkaCisla)
{
    const qsizetype medzera = text.indexOf(QLatin1Char(' '));
    if (medzera < 0)
        return {text, QString()};
    return {text.left(medzera), text.mid(medzera + 1, dlzkaCisla)};
}

std::optional<QString> PriradMajitelaZvierata(const QSqlDatabase &db, TPrikaz &prikaz, TPrikaz &prikazHistorie,
                                              int vlastnikId, int farmaId, const QString &stat, const QString &cislo)
{
    // The lock, the read of the row before the change and the update all run in one transaction;
    // pred is what the history records as the previous state.
    TTransakcia transakcia(db);
    ZamkniZvierata(db, {{stat, cislo}});
    const std::optional<QSqlRecord> pred = RiadokZvierata(db, stat, cislo);
    prikaz.CommandText = TSqlText("UPDATE RegZv SET Vlastnik_id = ")
                         << SqlCislo(vlastnikId) << " WHERE ZvStat = " << SqlText(stat) << " AND JCNARV = "
                         << SqlText(cislo) << " AND COALESCE(Vlastnik_id, 0) < 1";
    // COALESCE(Vlastnik_id, 0) < 1 makes the update touch no row when an owner is already set, and
    // anything other than one changed row returns the message before Commit.
    if (prikaz.Execute() != 1)
        return QStringLiteral("Zviera %1 %2 už má majiteľa, možno ho medzitým priradilo iné pracovisko. Majiteľ sa "
                              "potom mení len pohybom, nič nebolo zapísané.")
            .arg(stat, cislo);
    // The history is written in the same transaction, so it is committed together with the owner
    // or not at all.
    ZapisHistoriuRegistra(db, prikazHistorie, AkciaMajitel, 0, farmaId, stat, cislo, pred);
    transakcia.Commit();
    return std::nullopt;
}
