/*
 * Helpers for the test run's database. Every query that fails becomes a failure of the running
 * test through QTest, which the KROK-based macros then stop on. Obnov empties the changed tables
 * and replays zaklad.sql statement by statement. The register-history helpers read and build rows
 * in the same pipe-joined form, so a test can compare HistoriaRegistra with a list of
 * RiadokHistorieRegistra results.
 */
#include "TestDB.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include "UHistoria.h"
#include "UProgram.h"

namespace TestDB {

void PripravAplikaciu()
{
    PomenujProgram();
}

QString AdresarServera()
{
    // VURADEDE_TEST_HOME is a string literal joined to the suffix at compile time.
    return QStringLiteral(VURADEDE_TEST_HOME "/server");
}

QString SuborNastaveni()
{
    return QStringLiteral(VURADEDE_TEST_HOME "/config/TOLVA/VuradeDE/nastavenia.ini");
}

TNastavenia Nastavenia()
{
    return TNastavenia::Nacitaj(SuborNastaveni());
}

void Vykonaj(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery dotaz(db);
    // QFAIL returns only from Vykonaj. Stopping the test is left to the caller, as VYKONAJ_SQL
    // does.
    if (!dotaz.exec(sql))
        QFAIL(qPrintable(QStringLiteral("%1\n%2").arg(sql, TextChyby(dotaz.lastError()))));
}

QVariant Hodnota(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery dotaz(db);
    if (!dotaz.exec(sql)) {
        // A broken check query must not pass for an empty result.
        QTest::qFail(qPrintable(QStringLiteral("%1\n%2").arg(sql, TextChyby(dotaz.lastError()))), __FILE__, __LINE__);
        return {};
    }
    // A query with no rows gives an invalid QVariant, the same as a failed one. Only the failure
    // message tells them apart.
    return dotaz.next() ? dotaz.value(0) : QVariant();
}

namespace {

// Calls the function with every row of the query; a query that fails fails the running test.
template <typename F>
void KazdyRiadok(const QSqlDatabase &db, const QString &sql, F riadok)
{
    QSqlQuery dotaz(db);
    if (!dotaz.exec(sql)) {
        QTest::qFail(qPrintable(QStringLiteral("%1\n%2").arg(sql, TextChyby(dotaz.lastError()))), __FILE__, __LINE__);
        return;
    }
    while (dotaz.next())
        riadok(dotaz.record());
}

} // namespace

QStringList Riadky(const QSqlDatabase &db, const QString &sql)
{
    QStringList riadky;
    KazdyRiadok(db, sql, [&riadky](const QSqlRecord &zaznam) {
        QStringList stlpce;
        for (int i = 0; i < zaznam.count(); ++i)
            stlpce << (zaznam.isNull(i) ? QStringLiteral("NULL") : zaznam.value(i).toString());
        riadky << stlpce.join(QLatin1Char('|'));
    });
    return riadky;
}

QList<TRiadok> RiadkyPodlaStlpcov(const QSqlDatabase &db, const QString &sql)
{
    QList<TRiadok> riadky;
    KazdyRiadok(db, sql, [&riadky](const QSqlRecord &zaznam) {
        TRiadok riadok;
        for (int i = 0; i < zaznam.count(); ++i)
            riadok[zaznam.fieldName(i)] = zaznam.isNull(i) ? QStringLiteral("<NULL>") : zaznam.value(i).toString();
        riadky << riadok;
    });
    return riadky;
}

QStringList Text(const QList<TRiadok> &riadky)
{
    QStringList texty;
    for (const TRiadok &riadok : riadky) {
        QStringList stlpce;
        for (auto it = riadok.cbegin(); it != riadok.cend(); ++it)
            stlpce << it.key() + QLatin1Char('=') + it.value();
        texty << stlpce.join(QLatin1Char('|'));
    }
    return texty;
}

void Obnov(const QSqlDatabase &db)
{
    static const QStringList tabulky = {QStringLiteral("RegZv"),   QStringLiteral("pohyby"),
                                        QStringLiteral("FarlLic"), QStringLiteral("vlastnik"),
                                        QStringLiteral("pohybymax"),
                                        QStringLiteral("historia"), QStringLiteral("hlaszmien")};
    for (const QString &tabulka : tabulky)
        VYKONAJ_SQL(db, QStringLiteral("TRUNCATE TABLE ") + tabulka);
    // The connection's own parameters row (irpar is a view of it).
    VYKONAJ_SQL(db, QStringLiteral("DELETE FROM irpar"));

    QFile subor(QStringLiteral(VURADEDE_TEST_DATA "/zaklad.sql"));
    // QVERIFY2 returns from Obnov, so a missing data file loads nothing.
    QVERIFY2(subor.open(QIODevice::ReadOnly), qPrintable(subor.fileName()));
    QString prikaz;
    // Lines starting with "--" are skipped. Other lines gather until one ends with ";", which is
    // dropped before the statement runs. A ";" in the middle of a line does not split it, and text
    // after the last ";" never runs.
    for (const QString &riadok : QString::fromUtf8(subor.readAll()).split(QLatin1Char('\n'))) {
        if (riadok.trimmed().startsWith(QLatin1String("--")))
            continue;
        prikaz += riadok + QLatin1Char('\n');
        if (riadok.trimmed().endsWith(QLatin1Char(';'))) {
            // VYKONAJ_SQL returns from Obnov at the first failing statement, leaving the data half
            // loaded.
            VYKONAJ_SQL(db, prikaz.trimmed().chopped(1));
            prikaz.clear();
        }
    }
    // What the user last worked with is that row: a program started now begins with it.
    VYKONAJ_SQL(db, QStringLiteral("DELETE FROM pracoviska"));
    // One workstation row per irpar row, owned by this connection's user.
    VYKONAJ_SQL(db, QStringLiteral("INSERT INTO pracoviska (Pouzivatel, IRPar_ID, CisFarmy, TypHlas, PomHlasOd, "
                                   "PomHlasDo, KodUdal) SELECT CURRENT_USER(), IRPar_ID, CisFarmy, TypHlas, "
                                   "PomHlasOd, PomHlasDo, KodUdal FROM irpar"));
}

QString RiadokRegistra(const QSqlDatabase &db, const QString &cislo)
{
    const std::optional<QSqlRecord> riadok = RiadokZvierata(db, QStringLiteral("SK"), cislo);
    // An animal with no register row gives an empty string.
    return riadok ? TextRiadku(*riadok) : QString();
}

QStringList HistoriaRegistra(const QSqlDatabase &db)
{
    // The fifth column is 0 when no movement is joined. The sixth column is 1 only for this
    // connection's user within 60 seconds either side of now.
    return Riadky(db, "SELECT h.Akcia, h.Farma_ID, CONCAT(h.ZVStat, ' ', h.JCNARV, ' ', h.NoveZVStat, ' ', "
                      "h.NoveJCNARV), IFNULL(k.Kod, ''), IFNULL(p.ZVStat = h.ZVStat AND p.JCNARV = h.JCNARV, 0), "
                      "h.Pouzivatel = USER() AND ABS(TIMESTAMPDIFF(SECOND, h.Kedy, NOW())) <= 60, h.Povodne, h.Nove "
                      "FROM historia h LEFT JOIN pohyby p ON p.id_pohybu = h.id_pohybu "
                      "LEFT JOIN kodudal k ON k.Udal_ID = p.Udal_ID WHERE h.Tabulka = 'RegZv' ORDER BY h.Historia_ID");
}

QString RiadokHistorieRegistra(const QString &akcia, int farmaId, const QString &cislo, const QString &udalost,
                               const QString &pred, const QString &po)
{
    // The ear-tag column repeats the number, for a change that keeps it. An empty udalost gives
    // "0", matching the history's IFNULL when no movement is joined. For example, (A, 1, 501, "",
    // p, n) gives "A|1|SK 501 SK 501||0|1|p|n".
    return QStringList{akcia, QString::number(farmaId), "SK " + cislo + " SK " + cislo, udalost,
                       udalost.isEmpty() ? "0" : "1", "1", pred, po}
        .join('|');
}

} // namespace TestDB
