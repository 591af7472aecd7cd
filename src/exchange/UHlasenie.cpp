/*
 * Works out a change report's period from the user's settings and the farm's last confirmed
 * report, and runs a fixed sequence of SQL over the report's work tables. OtvorHlasenie prepares
 * irpar and the history. VyberHlasenie writes the period into irpar and rebuilds pohyby03por01,
 * pohyby06por01 and the temporary snapshot Pohyby07Por02. KontrolaPredOdoslanim, SuborHlasenia and
 * PotvrdHlasenie then read that snapshot. A MySQL temporary table exists only on the connection
 * that created it, so those three steps must run after VyberHlasenie and on the same connection.
 */
#include "UHlasenie.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

#include "UFormaty.h"
#include "UPracoviska.h"

namespace {

// Midnight at the start of the day, so a period that starts here takes in every recording time of
// that whole day: day D gives D 00:00:00.
QDateTime ZaciatokDna(const QDate &den)
{
    return QDateTime(den, QTime(0, 0));
}

// A date-time read from the database; a missing one (NULL, the empty date
// 1899-12-30 or earlier) is invalid.
QDateTime DatumCas(const QVariant &hodnota)
{
    // toDateTime of a NULL value is invalid, so the validity test covers NULL and the date
    // comparison covers a stored empty date.
    const QDateTime cas = hodnota.toDateTime();
    return cas.isValid() && cas.date() > NulovyDatum ? cas : QDateTime();
}

// A period end that is not there yet (no report confirmed so far) starts
// at the beginning of the register.
QDateTime AleboZaciatok(const QDateTime &cas)
{
    // Midnight of NulovyDatum lies before any recorded movement, so a period that starts here
    // takes in everything recorded so far.
    return cas.isValid() ? cas : ZaciatokDna(NulovyDatum);
}

// A blood share in the Slovak form the register reads: one decimal and a
// comma whatever the machine's settings; a missing share is zero.
QString PodielZ(const QVariant &hodnota)
{
    // QString::number does not follow the system locale, so the point is always swapped for a
    // comma: 62.5 gives "62,5", 100 gives "100,0" and NULL gives "0,0".
    return QString::number(hodnota.isNull() ? 0.0 : hodnota.toDouble(), 'f', 1).replace(QLatin1Char('.'),
                                                                                          QLatin1Char(','));
}

// The event date of a line, ddmmyy, from the 18-character "dd      mm      yy".
QString DdmmrrHlasenia(const QString &datum)
{
    // The characters at offsets 0, 8 and 16 are kept, two each: "12      07      19" gives
    // "120719".
    return datum.mid(0, 2) + datum.mid(8, 2) + datum.mid(16, 2);
}

TSqlText SqlParametrov(const TObdobieHlasenia &obdobie)
{
    // The statement has no WHERE clause, so every irpar row gets the period. The ends go to
    // PomHlasOd and PomHlasDo, so irpar.HlasDo, which CitajStavHlaseni reads as the take-over
    // time, is left alone.
    return TSqlText("UPDATE irpar SET TypHlas = ")
           << SqlCislo(obdobie.Typ) << ", PomHlasOd = " << SqlDatumCas(obdobie.Od)
           << ", PomHlasDo = " << SqlDatumCas(obdobie.Do) << ", KodUdal = " << SqlText(obdobie.KodUdal);
}

QList<TSqlText> SqlVyberuRiadkov()
{
    // The statements must run in this order: each table is emptied before it is refilled, and the
    // snapshot is copied last, after the tables above are rebuilt. Rows taken from pohyby05por01
    // get two spaces as UDALOST, which is the value that KontrolaPredOdoslanim's filter excludes.
    // UNION drops rows that are identical in both sources. DROP TEMPORARY TABLE IF EXISTS lets a
    // repeated selection on the same connection replace the previous snapshot.
    return {
        TSqlText("DELETE FROM VUradeDE.pohyby03por01"),
        TSqlText("INSERT INTO VUradeDE.pohyby03por01 (id_pohybu, Farma_id, vlastnik_id, REG_CISLO, STAT, "
                 "REG_CISLO_ZV, UDALOST, KOD2, TypUdalosti, PreHlasenie, EU, DATUM_UD, STAT_MATKA, "
                 "REG_CISLO_MATKA, STAT_OTEC, REG_CISLO_OTEC, OtLinia, OtRegister, PLEMENO_1, KRV_1, PLEMENO_2, "
                 "KRV_2, PLEMENO_3, KRV_3, PLEMENO_4, KRV_4, PLEMENO_5, SRST, UzitZam, KRV, R2_STAT, "
                 "R2_REG_CISLO_ZV, R2_DATUM_UD, R2_STAT_MATKA, R2_REG_CISLO_MATKA, R2_STAT_OTEC, "
                 "R2_REG_CISLO_OTEC, R2_PLEMENO_1, R2_KRV_1, R2_PLEMENO_2, R2_KRV_2, R2_PLEMENO_3, R2_KRV_3, "
                 "R2_PLEMENO_4, R2_KRV_4, R2_PLEMENO_5, R2_SRST, R2_KRV) "
                 "SELECT p.id_pohybu, p.Farma_id, 0, p.CisloFarmy, p.STAT, p.REG_CISLO, p.UDALOST, p.KOD2, "
                 "p.TypUdalosti, p.PreHlasenie, p.EU, p.DATUM, p.STAT_MATKA, p.REG_CISLO_MATKA, p.STAT_OTEC, "
                 "p.REG_CISLO_OTEC, p.OtLinia, p.Otregister, p.PLEMENO_1, p.KRV_1, p.PLEMENO_2, p.KRV_2, "
                 "p.PLEMENO_3, p.KRV_3, p.PLEMENO_4, p.KRV_4, p.PLEMENO_5, p.SRST, p.UzitZam, p.KRV, p.R2_STAT, "
                 "p.R2_REG_CISLO, p.R2_DATUM, p.R2_STAT_MATKA, p.R2_REG_CISLO_MATKA, p.R2_STAT_OTEC, "
                 "p.R2_REG_CISLO_OTEC, p.R2_PLEMENO_1, p.R2_KRV_1, p.R2_PLEMENO_2, p.R2_KRV_2, p.R2_PLEMENO_3, "
                 "p.R2_KRV_3, p.R2_PLEMENO_4, p.R2_KRV_4, p.R2_PLEMENO_5, p.R2_SRST, p.R2_KRV "
                 "FROM VUradeDE.pohyby02por01 p WHERE p.UDALOST <> '00' AND p.UDALOST <> '93' AND p.UDALOST <> '97'"),
        TSqlText("DELETE FROM VUradeDE.pohyby06por01"),
        TSqlText("INSERT INTO VUradeDE.pohyby06por01 (id_pohybu, Farma_id, vlastnik_id, REG_CISLO, STAT, "
                 "REG_CISLO_ZV, UDALOST, TypUdalosti, PreHlasenie, EU, DATUM_UD, STAT_MATKA, REG_CISLO_MATKA, "
                 "STAT_OTEC, REG_CISLO_OTEC, PLEMENO_1, KRV_1, PLEMENO_2, KRV_2, PLEMENO_3, KRV_3, PLEMENO_4, "
                 "KRV_4, PLEMENO_5, SRST, UzitZam, KRV, Poradie, KOD2) "
                 "SELECT id_pohybu, Farma_id, vlastnik_id, REG_CISLO, STAT, REG_CISLO_ZV, UDALOST, TypUdalosti, "
                 "PreHlasenie, EU, DATUM_UD, STAT_MATKA, REG_CISLO_MATKA, STAT_OTEC, REG_CISLO_OTEC, PLEMENO_1, "
                 "KRV_1, PLEMENO_2, KRV_2, PLEMENO_3, KRV_3, PLEMENO_4, KRV_4, PLEMENO_5, SRST, UzitZam, KRV, "
                 "Poradie, KOD2 FROM VUradeDE.pohyby04por01 p1 UNION "
                 "SELECT id_pohybu, Farma_id, vlastnik_id, REG_CISLO, STAT, REG_CISLO_ZV, '  ', TypUdalosti, "
                 "PreHlasenie, EU, DATUM_UD, STAT_MATKA, REG_CISLO_MATKA, STAT_OTEC, REG_CISLO_OTEC, PLEMENO_1, "
                 "KRV_1, PLEMENO_2, KRV_2, PLEMENO_3, KRV_3, PLEMENO_4, KRV_4, PLEMENO_5, SRST, ' ', KRV, "
                 "Poradie, '  ' FROM VUradeDE.pohyby05por01 p2 ORDER BY Poradie"),
        TSqlText("DROP TEMPORARY TABLE IF EXISTS Pohyby07Por02"),
        TSqlText("CREATE TEMPORARY TABLE Pohyby07Por02 SELECT * FROM Pohyby07Por01"),
    };
}

} // namespace

std::variant<TObdobieHlasenia, TOdmietnutieHlasenia> ObdobieHlasenia(const TNastavenieHlasenia &nastavenie,
                                                                     const TStavHlaseni &stav,
                                                                     const QDateTime &teraz)
{
    TObdobieHlasenia obdobie;
    obdobie.Typ = nastavenie.Typ;
    // A report by code and event day ignores the chosen option and the farm's state. Both Posun
    // flags stay false, so confirming it never moves FarlLic's period.
    if (nastavenie.Typ == 1) {
        obdobie.Od = ZaciatokDna(nastavenie.DatumUdalosti);
        obdobie.Do = teraz;
        obdobie.KodUdal = nastavenie.KodUdal;
        return obdobie;
    }
    switch (nastavenie.Volba) {
    case TVolbaHlasenia::OdPosledneho:
        // The period starts where the last confirmed one ended, or at the start of the register
        // when there is none. Both flags are set, so confirming it sets HlasOd to Od and HlasDo to
        // Do, and the next report of this kind starts at this one's end.
        obdobie.Od = AleboZaciatok(stav.HlasDo);
        obdobie.Do = teraz;
        obdobie.PosunOd = obdobie.PosunDo = true;
        break;
    // No flag is set, so confirming a repeat leaves FarlLic unchanged. When the farm has no
    // confirmed report, both ends fall back to the same instant and the period is empty.
    case TVolbaHlasenia::Zopakovanie:
        obdobie.Od = AleboZaciatok(stav.HlasOd);
        obdobie.Do = AleboZaciatok(stav.HlasDo);
        break;
    case TVolbaHlasenia::OdDo:
        obdobie.Od = ZaciatokDna(nastavenie.Od);
        if (stav.Prevzatie.isValid()) {
            const QDate den = stav.Prevzatie.date();
            // Only the day of the take-over is compared: an Od before that day is refused, and an
            // Od on that very day starts at the take-over instant, so movements recorded earlier
            // that day stay out.
            if (nastavenie.Od < den)
                return TOdmietnutieHlasenia{QStringLiteral(" Do hlásenia môžu ísť iba pohyby po výbere databázy z NARV !"),
                                            QCoreApplication::applicationName(), TIkona::Ziadna,
                                            TPoleHlasenia::DatumOd};
            if (nastavenie.Od == den)
                obdobie.Od = stav.Prevzatie;
        }
        // A past day ends at 23:59:59 of that day, while today or a later day is capped at the
        // current time. If the current day is T, a Do of T-1 gives T-1 23:59:59 and a Do of T+2
        // gives teraz.
        obdobie.Do = nastavenie.Do < teraz.date() ? QDateTime(nastavenie.Do, QTime(23, 59, 59)) : teraz;
        // Only PosunDo is set, so confirming can move FarlLic's end, and PotvrdHlasenie moves it
        // only when the new end is later.
        obdobie.PosunDo = true;
        break;
    }
    return obdobie;
}

TStavHlaseni CitajStavHlaseni(const QSqlDatabase &db, int farmaId)
{
    // A farm without a FarlLic row keeps both ends invalid. An irpar without a row leaves
    // Prevzatie invalid, which makes the OdDo check skip the take-over day.
    TStavHlaseni stav;
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT HlasOd, HlasDo FROM FarlLic WHERE farma_ID = :pFarmaID"));
    dotaz.bindValue(QStringLiteral(":pFarmaID"), farmaId);
    Otvor(dotaz);
    if (dotaz.next()) {
        stav.HlasOd = DatumCas(dotaz.value(0));
        stav.HlasDo = DatumCas(dotaz.value(1));
    }
    // The same query object is reused for the second statement; the take-over time is read from
    // irpar's first row.
    Otvor(dotaz, QStringLiteral("SELECT HlasDo FROM irpar"));
    if (dotaz.next())
        stav.Prevzatie = DatumCas(dotaz.value(0));
    return stav;
}

const QString SqlRiadkovHlasenia = QStringLiteral("SELECT * FROM Pohyby07Por02 ORDER BY RIADOK");
// A code that has several Typ rows in KodUdal is listed once for each of them.
const QString SqlKodovUdalosti = QStringLiteral("SELECT Kod, Popis FROM KodUdal ORDER BY Kod, Typ");

QString OtvorHlasenie(const QSqlDatabase &db, TPrikaz &prikaz, const QString &cisFarmy)
{
    // The farm number goes into every irpar row, because the statement has no WHERE clause.
    prikaz.CommandText = TSqlText("UPDATE irpar SET CisFarmy = ") << SqlText(cisFarmy);
    prikaz.Execute();
    QSqlQuery dotaz(db);
    Otvor(dotaz, QStringLiteral("SELECT 1 FROM hlaszmien LIMIT 1"));
    // The seed row, with all zeros and KOD 0, is written only when the history has no row at all,
    // so opening the window again adds nothing.
    if (!dotaz.next()) {
        prikaz.CommandText = TSqlText("INSERT INTO VUradeDE.hlaszmien (id_pohybu, Farma_id, vlastnik_id, KOD) "
                                      "VALUES (0,0,0,0)");
        prikaz.Execute();
    }
    Otvor(dotaz, QStringLiteral("SELECT KodUdal FROM irpar"));
    // An empty string is returned when irpar has no row.
    return dotaz.next() ? dotaz.value(0).toString() : QString();
}

void VyberHlasenie(TPrikaz &prikaz, const TObdobieHlasenia &obdobie)
{
    // The parameters are written first, then ZozMaj is emptied, then the work-table chain runs;
    // each statement is executed on its own in list order.
    QList<TSqlText> prikazy{SqlParametrov(obdobie), TSqlText("DELETE FROM ZozMaj")};
    prikazy << SqlVyberuRiadkov();
    for (const TSqlText &sql : prikazy) {
        prikaz.CommandText = sql;
        prikaz.Execute();
    }
}

QString TNalez::Text() const
{
    // The texts are indexed by the numeric value of TDruhNalezu, so they must keep the enum's
    // order; there are five, one for each value.
    static const char *const texty[] = {
        "udalosť pred narodením zvieraťa",
        "udalosť po úhyne zvieraťa",
        "narodenie, matka nie je v registri",
        "rovnaká udalosť zvieraťa dvakrát v ten istý deň",
        "udalosť pred výberom databázy z NARV",
    };
    return QStringLiteral("Riadok %1: %2 %3, kód %4 – %5")
        .arg(Riadok)
        .arg(Stat, Cislo, Kod, QString::fromUtf8(texty[static_cast<int>(Druh)]));
}

// Each line is joined with the numbers 0 to 4, and a row comes out only for each number whose
// condition holds. A line can therefore yield several findings and a clean line yields none. The
// '1900-01-01' tests skip missing dates, and an animal missing from RegZv has NULL dates, so kinds
// 0 and 1 cannot fire for it. Kind 4 compares against the take-over day, not the instant, and
// yields nothing when irpar has no valid take-over time.
QList<TNalez> KontrolaPredOdoslanim(const QSqlDatabase &db)
{
    // The main lines with their movements; a second line repeats its main
    // line's movement under the former ear tag and is checked with it.
    // Births on the farm are the codes 01, 02, 11 and 12.
    static const QString sql = QStringLiteral(
        "SELECT l.RIADOK, l.STAT, l.REG_CISLO_ZV, l.KOD2, n.Druh FROM Pohyby07Por02 l "
        "JOIN pohyby p ON p.id_pohybu = l.id_pohybu "
        "JOIN kodudal k ON k.Udal_ID = p.Udal_ID "
        "LEFT JOIN RegZv r ON r.ZVStat = p.ZVStat AND r.JCNARV = p.JCNARV "
        "JOIN (SELECT 0 AS Druh UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) n "
        "ON (n.Druh = 0 AND r.DatNar > '1900-01-01' AND p.DatUdal < r.DatNar) "
        "OR (n.Druh = 1 AND r.DatUh > '1900-01-01' AND p.DatUdal > r.DatUh) "
        "OR (n.Druh = 2 AND k.Typ = 'P' AND k.Kod IN ('01', '02', '11', '12') AND NOT EXISTS "
        "    (SELECT 1 FROM RegZv m WHERE m.ZVStat = p.MaStat AND m.JCNARV = p.MaJCNARV)) "
        "OR (n.Druh = 3 AND EXISTS (SELECT 1 FROM pohyby d WHERE d.ZVStat = p.ZVStat AND d.JCNARV = p.JCNARV "
        "    AND d.DatUdal = p.DatUdal AND d.Udal_ID = p.Udal_ID AND d.id_pohybu <> p.id_pohybu)) "
        "OR (n.Druh = 4 AND p.DatUdal < (SELECT DATE(i.HlasDo) FROM irpar i WHERE i.HlasDo > '1900-01-01')) "
        "WHERE l.UDALOST <> '  ' "
        "ORDER BY l.RIADOK, n.Druh");
    QSqlQuery dotaz(db);
    Otvor(dotaz, sql);
    QList<TNalez> nalezy;
    // The fifth column's number 0 to 4 is cast straight to TDruhNalezu, so the numbers in the
    // query must follow the enum's order.
    while (dotaz.next())
        nalezy << TNalez{dotaz.value(0).toInt(), dotaz.value(1).toString(), dotaz.value(2).toString(),
                         dotaz.value(3).toString(), static_cast<TDruhNalezu>(dotaz.value(4).toInt())};
    return nalezy;
}

TSuborDokladu SuborHlasenia(const QList<QSqlRecord> &riadky, const QString &cisFarmy, const QDate &dnes)
{
    // riadky.first() requires a non-empty list. The header's DATUM and the KOD in the file name
    // are taken from the first row only.
    const QSqlRecord &prvy = riadky.first();
    const QString predpona = QLatin1String("H ") + cisFarmy + DatumNazvu(dnes) + QLatin1String("_HD_");
    QStringList l = ZaciatokSuboruNarv(QStringLiteral("Z"), DatumHlavicky(TextStlpca(prvy, "DATUM")),
                                       predpona + TextStlpca(prvy, "KOD"));
    l << QStringLiteral("  <HLAVICKA>")
      << QStringLiteral("    <REG_CISLO>%1</REG_CISLO>").arg(XmlText(cisFarmy))
      << QStringLiteral("    <NAZOV></NAZOV>")
      << QStringLiteral("    <ICO>%1</ICO>").arg(XmlText(TextStlpca(prvy, "ICO_RC")))
      << QStringLiteral("  </HLAVICKA>")
      << QStringLiteral("  <RIADKY>");
    // Every element value passes through XmlText, and the opening and closing tags both use the
    // same name through %1.
    const auto prvok = [&l](const char *meno, const QString &hodnota) {
        l << QStringLiteral("      <%1>%2</%1>").arg(QLatin1String(meno), XmlText(hodnota));
    };
    // The columns by their place, found once for a file of thousands of lines.
    const auto stlpec = [&prvy](const char *meno) { return prvy.indexOf(QLatin1String(meno)); };
    // Every row comes from the same snapshot query, so the column positions found in the first
    // record hold for all rows.
    const int riadok = stlpec("RIADOK"), list = stlpec("LIST"), cisloRiadku = stlpec("CISLO_RIADKU"),
              stat = stlpec("STAT"), cislo = stlpec("REG_CISLO_ZV"), udalost = stlpec("KOD2"),
              datum = stlpec("DATUM_UD"), statMatky = stlpec("STAT_MATKA"), cisloMatky = stlpec("REG_CISLO_MATKA"),
              srst = stlpec("SRST"), dojciacaKrava = stlpec("DOJCKR"), dojnica = stlpec("DOJNICA");
    // Only four breed and share pairs go into the file.
    const std::pair<const char *, const char *> plemena[] = {
        {"PLEMENO_1", "KRV_1"}, {"PLEMENO_2", "KRV_2"}, {"PLEMENO_3", "KRV_3"}, {"PLEMENO_4", "KRV_4"}};
    QList<std::pair<int, int>> stlpcePlemien;
    for (const auto &[plemeno, krv] : plemena)
        stlpcePlemien << std::pair{stlpec(plemeno), stlpec(krv)};
    // A NULL column yields an empty string instead of whatever toString gives for a null value.
    const auto text = [](const QSqlRecord &r, int i) { return r.isNull(i) ? QString() : r.value(i).toString(); };
    // Only the text "X" becomes "1"; anything else, NULL included, becomes "0".
    const auto znacka = [&text](const QSqlRecord &r, int i) {
        return text(r, i) == QLatin1String("X") ? QStringLiteral("1") : QStringLiteral("0");
    };
    for (const QSqlRecord &r : riadky) {
        // The line number is prefixed with "r": RIADOK 12 gives cislo="r12".
        l << QStringLiteral("    <RIADOK cislo=\"r%1\">").arg(XmlText(text(r, riadok)));
        prvok("LIST", text(r, list));
        prvok("CISLO_RIADKU", text(r, cisloRiadku));
        prvok("STAT", text(r, stat));
        prvok("REG_CISLO", text(r, cislo));
        prvok("UDALOST", text(r, udalost));
        prvok("DATUM", DdmmrrHlasenia(text(r, datum)));
        prvok("STAT_MATKA", text(r, statMatky));
        prvok("REG_CISLO_MATKA", text(r, cisloMatky));
        for (qsizetype i = 0; i < stlpcePlemien.size(); ++i) {
            prvok(plemena[i].first, text(r, stlpcePlemien[i].first));
            // The shares go through PodielZ, so a missing share is written as "0,0".
            prvok(plemena[i].second, PodielZ(r.value(stlpcePlemien[i].second)));
        }
        prvok("SRST", text(r, srst));
        prvok("SUCKLER_COW", znacka(r, dojciacaKrava));
        prvok("DAIRY_COW", znacka(r, dojnica));
        l << QStringLiteral("    </RIADOK>");
    }
    // Each line, the last one included, ends with CRLF.
    l << QStringLiteral("  </RIADKY>") << QStringLiteral("</NARV>");
    // The file declares UTF-8; its values are codes and numbers, so the bytes
    // are the same in the Central European code page.
    return {predpona + QLatin1String(".xml"), (l.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8()};
}

std::optional<QString> PotvrdHlasenie(const QSqlDatabase &db, TPrikaz &prikaz, const TObdobieHlasenia &obdobie,
                                      int farmaId)
{
    // The farm's row is locked first, so that a report of the farm that
    // another workstation confirms meanwhile is seen by the checks.
    TTransakcia transakcia(db);
    ZamkniFarmu(db, farmaId);
    // A report is confirmed once: its number is then in the farm's history.
    QSqlQuery dotaz(db);
    // The snapshot's distinct farm and number pairs are counted against the history. COUNT over
    // the LEFT JOIN is 0 when there is no matching row, so only a number already recorded for this
    // farm refuses the confirmation. An empty snapshot gives no row and passes.
    Otvor(dotaz, QStringLiteral("SELECT p.KOD, COUNT(h.KOD) FROM (SELECT DISTINCT Farma_id, KOD FROM Pohyby07Por02) p "
                                "LEFT JOIN hlaszmien h ON h.Farma_id = p.Farma_id AND h.KOD = p.KOD GROUP BY p.KOD"));
    if (dotaz.next() && dotaz.value(1).toInt() > 0)
        return QStringLiteral("Hlásenie č. %1 tejto farmy je už potvrdené, možno ho medzitým potvrdilo iné pracovisko. "
                              "Nič nebolo zapísané. Vyberte hlásenie znova tlačidlom „Nastavenie OK“.")
            .arg(dotaz.value(0).toString());
    // The state is read inside the transaction after the lock, so the comparison of HlasDo below
    // uses the value as it stands now.
    const TStavHlaseni stav = CitajStavHlaseni(db, farmaId);

    // Every snapshot line is copied into the history, each carrying its report number KOD and
    // farm.
    prikaz.CommandText = TSqlText(
        "INSERT INTO VUradeDE.hlaszmien (id_pohybu, Farma_id, vlastnik_id, DATUM, KOD, REG_CISLO, RIADOK, LIST, "
        "CISLO_RIADKU, STAT, REG_CISLO_ZV, DATUM_UD, UDALOST, STAT_MATKA, REG_CISLO_MATKA, STAT_OTEC, "
        "REG_CISLO_OTEC, PLEMENO_1, KRV_1, PLEMENO_2, KRV_2, PLEMENO_3, KRV_3, PLEMENO_4, KRV_4, PLEMENO_5, SRST, "
        "KRV) SELECT p.id_pohybu, p.Farma_id, p.vlastnik_id, p.DATUM, p.KOD, p.REG_CISLO, p.RIADOK, p.LIST, "
        "p.CISLO_RIADKU, p.STAT, p.REG_CISLO_ZV, p.DATUM_UD, p.UDALOST, p.STAT_MATKA, p.REG_CISLO_MATKA, "
        "p.STAT_OTEC, p.REG_CISLO_OTEC, p.PLEMENO_1, p.KRV_1, p.PLEMENO_2, p.KRV_2, p.PLEMENO_3, p.KRV_3, "
        "p.PLEMENO_4, p.KRV_4, p.PLEMENO_5, p.SRST, p.KRV FROM VUradeDE.pohyby07por02 p");
    prikaz.Execute();
    // A report from the last one sets both ends. Otherwise the end moves only when none is stored
    // yet or the new end is later: a stored end in the evening of day 10 is not replaced by a new
    // end of day 9 at 23:59:59.
    if (obdobie.PosunOd) {
        prikaz.CommandText = TSqlText("UPDATE FarlLic SET HlasOd = ")
                             << SqlDatumCas(obdobie.Od) << ", HlasDo = " << SqlDatumCas(obdobie.Do)
                             << " WHERE farma_id = " << SqlCislo(farmaId);
        prikaz.Execute();
    } else if (obdobie.PosunDo && (!stav.HlasDo.isValid() || obdobie.Do > stav.HlasDo)) {
        prikaz.CommandText = TSqlText("UPDATE FarlLic SET HlasDo = ")
                             << SqlDatumCas(obdobie.Do) << " WHERE farma_id = " << SqlCislo(farmaId);
        prikaz.Execute();
    }
    // The history rows and the moved period are committed together, before the work tables are
    // touched.
    transakcia.Commit();

    // The two work tables are emptied after the commit and outside the transaction, so a failure
    // here leaves the confirmation recorded. The snapshot Pohyby07Por02 itself is not removed.
    for (TSqlKus tabulka : {TSqlKus("DELETE FROM VUradeDE.pohyby03por01"), TSqlKus("DELETE FROM VUradeDE.pohyby06por01")}) {
        prikaz.CommandText = TSqlText(tabulka);
        prikaz.Execute();
    }
    return std::nullopt;
}
