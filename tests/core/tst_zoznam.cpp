// The list read by screenfuls over the test database: the rows and their
// order as the whole query gives them, on opening, after scrolling, after a
// row is saved or deleted, and when a row is searched for.
#include <QSqlQuery>
#include <QTest>

#include "TestSDatabazou.h"
#include "UPohlady.h"
#include "UPrisun.h"
#include "UZoznam.h"

namespace {

// Arrivals of farm A10001 beside the data set's four (ids 1, 2, 3, 5): one
// recorded in the same second as id 2, two without a recording time, a
// departure and another farm's arrival that the list leaves out.
const QStringList dalsiePohyby = {
    "(11, 1, 18, 'SK', '000000000401', '2022-01-15', '2022-01-15 10:00:00')",
    "(12, 1, 18, 'SK', '000000000402', '2022-02-01', NULL)",
    "(13, 1, 18, 'SK', '000000000403', '2022-02-02', NULL)",
    "(14, 1, 19, 'SK', '000000000101', '2024-01-01', '2024-01-01 10:00:00')",
    "(15, 2, 18, 'SK', '000000000404', '2024-01-01', '2030-01-01 10:00:00')"};

// The order of the list: the newest recorded first, the later id first
// within a second, those without a time last.
const QList<int> poradie = {3, 11, 2, 1, 5, 13, 12};

// The arrival list as the windows read it whole, with its columns named.
const QString celyZoznam = QStringLiteral(
    "SELECT p.id_pohybu, p.ZVStat, p.JCNARV, LEFT(k.Popis, 2) AS kod2, p.DatUdal, c.popis AS pohlavie, p.DatumEvid\n"
    "FROM kodudal k, pohyby p LEFT JOIN cpohl c on c.pohl=p.pohlavie\n"
    "WHERE p.udal_id = k.udal_id AND k.typ = 'P' AND p.farma_id = 1\n"
    "ORDER BY p.datumEvid DESC, p.id_pohybu DESC");
const QString stlpce = QStringLiteral(
    "p.id_pohybu, p.ZVStat, p.JCNARV, LEFT(k.Popis, 2) AS kod2, p.DatUdal, c.popis AS pohlavie, p.DatumEvid");

QList<int> Idcka(const TZoznam &zoznam)
{
    QList<int> idcka;
    for (int r = 0; r < zoznam.rowCount(); ++r)
        idcka << zoznam.record(r).value(QStringLiteral("id_pohybu")).toInt();
    return idcka;
}

// Every row the model holds, all its columns, as the test database's rows read.
QStringList Riadky(const TZoznam &zoznam)
{
    QStringList riadky;
    for (int r = 0; r < zoznam.rowCount(); ++r) {
        QStringList hodnoty;
        for (int s = 0; s < zoznam.columnCount(); ++s) {
            const QVariant v = zoznam.index(r, s).data();
            hodnoty << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        riadky << hodnoty.join(QLatin1Char('|'));
    }
    return riadky;
}

} // namespace

class TestZoznam : public TTestSDatabazou
{
    Q_OBJECT

    void Otvor(TZoznam &zoznam) { zoznam.Otvor(db(), ZoznamPrisunov(stlpce, 1)); }

private slots:
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        KROK(ZacniTest());
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal, DatumEvid) VALUES " +
                              dalsiePohyby.join(", "));
    }
    void cleanup() { SkonciTest(); }

    // Read a screenful at a time, the list gives the rows of the whole query,
    // whole, in its order, and knows its count before it is read to the end.
    void poStrankach_data()
    {
        QTest::addColumn<int>("stranka");
        for (const int stranka : {1, 2, 3, 6, 7, 200})
            QTest::newRow(qPrintable(QString::number(stranka))) << stranka;
    }
    void poStrankach()
    {
        QFETCH(int, stranka);
        TZoznam zoznam(nullptr, stranka);
        KROK(Otvor(zoznam));
        const int prva = std::min<int>(stranka, poradie.size());
        QCOMPARE(Idcka(zoznam), poradie.mid(0, prva));
        QCOMPARE(zoznam.canFetchMore(), stranka < poradie.size());
        QCOMPARE(zoznam.Pocet(), poradie.size());
        int citani = 0;
        while (zoznam.canFetchMore()) {
            zoznam.fetchMore();
            QVERIFY(++citani <= poradie.size());
        }
        QCOMPARE(Idcka(zoznam), poradie);
        QCOMPARE(Riadky(zoznam), TestDB::Riadky(db(), celyZoznam));
        QCOMPARE(zoznam.Pocet(), poradie.size());
        QCOMPARE(zoznam.headerData(3, Qt::Horizontal).toString(), QStringLiteral("kod2"));
        QCOMPARE(zoznam.columnCount(), 7);  // the keys the model reads stay out of sight
    }

    // The farm's animals by ear tag: the server's Slovak order of the
    // countries ("CH" after "HU") holds across the screenfuls too.
    void poradieServera()
    {
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, ZVStat, JCNARV, Pohlavie) VALUES "
                          "(1, 'CH', '000000000001', '1'), (1, 'HU', '000000000002', '2'), (1, 'CZ', '000000000003', '1')");
        const QStringList ocakavane = TestDB::Riadky(
            db(), "SELECT ZVStat, JCNARV FROM RegZv WHERE Farma_ID = 1 ORDER BY ZVStat, JCNARV");
        QCOMPARE(ocakavane.mid(0, 3), (QStringList{"CZ|000000000003", "HU|000000000002", "CH|000000000001"}));
        TZoznam zoznam(nullptr, 1);
        KROK(zoznam.Otvor(db(), DotazZvierat(1, {})));
        while (zoznam.canFetchMore())
            zoznam.fetchMore();
        QStringList riadky;
        for (int r = 0; r < zoznam.rowCount(); ++r)
            riadky << zoznam.record(r).value("ZVStat").toString() + "|" + zoznam.record(r).value("JCNARV").toString();
        QCOMPARE(riadky, ocakavane);
    }

    // A row saved or deleted is brought up to date in the rows read (two of
    // them), in its place; one whose place lies further is left to scrolling,
    // which then reads it once; the count follows.
    void obnovaRiadku_data()
    {
        QTest::addColumn<QString>("zmena");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("novy");
        QTest::addColumn<int>("riadok");
        QTest::addColumn<QList<int>>("precitane");
        QTest::addColumn<QList<int>>("vsetky");
        QTest::newRow("nový na začiatku")
            << "INSERT INTO pohyby (id_pohybu, Farma_ID, Udal_ID, ZVStat, JCNARV, DatumEvid) "
               "VALUES (20, 1, 2, 'SK', '000000000501', '2029-01-01 10:00:00')"
            << 20 << true << 0 << QList<int>{20, 3, 11} << QList<int>{20, 3, 11, 2, 1, 5, 13, 12};
        QTest::newRow("nový ďalej v zozname")
            << "INSERT INTO pohyby (id_pohybu, Farma_ID, Udal_ID, ZVStat, JCNARV, DatumEvid) "
               "VALUES (20, 1, 2, 'SK', '000000000501', '2020-01-01 10:00:00')"
            << 20 << true << -1 << QList<int>{3, 11} << QList<int>{3, 11, 2, 1, 5, 20, 13, 12};
        QTest::newRow("nový bez času evidencie")
            << "INSERT INTO pohyby (id_pohybu, Farma_ID, Udal_ID, ZVStat, JCNARV) VALUES (20, 1, 2, 'SK', '000000000501')"
            << 20 << true << -1 << QList<int>{3, 11} << QList<int>{3, 11, 2, 1, 5, 20, 13, 12};
        QTest::newRow("opravený na mieste")
            << "UPDATE pohyby SET JCNARV = '000000000999' WHERE id_pohybu = 11"
            << 11 << false << 1 << QList<int>{3, 11} << poradie;
        QTest::newRow("opravený preč z prečítaných")
            << "UPDATE pohyby SET DatumEvid = '2019-01-01 00:00:00' WHERE id_pohybu = 11"
            << 11 << false << -1 << QList<int>{3} << QList<int>{3, 2, 1, 5, 11, 13, 12};
        QTest::newRow("opravený medzi prečítané")
            << "UPDATE pohyby SET DatumEvid = '2029-01-01 00:00:00' WHERE id_pohybu = 5"
            << 5 << false << 0 << QList<int>{5, 3, 11} << QList<int>{5, 3, 11, 2, 1, 13, 12};
        QTest::newRow("vymazaný")
            << "DELETE FROM pohyby WHERE id_pohybu = 3" << 3 << false << -1 << QList<int>{11}
            << QList<int>{11, 2, 1, 5, 13, 12};
        QTest::newRow("presunutý na inú farmu")
            << "UPDATE pohyby SET Farma_ID = 2 WHERE id_pohybu = 11" << 11 << false << -1 << QList<int>{3}
            << QList<int>{3, 2, 1, 5, 13, 12};
        QTest::newRow("vymazaný ďalej v zozname")
            << "DELETE FROM pohyby WHERE id_pohybu = 13" << 13 << false << -1 << QList<int>{3, 11}
            << QList<int>{3, 11, 2, 1, 5, 12};
    }
    void obnovaRiadku()
    {
        QFETCH(QString, zmena);
        QFETCH(int, id);
        QFETCH(bool, novy);
        QFETCH(int, riadok);
        QFETCH(QList<int>, precitane);
        QFETCH(QList<int>, vsetky);
        TZoznam zoznam(nullptr, 2);
        KROK(Otvor(zoznam));
        QCOMPARE(zoznam.Pocet(), poradie.size());
        VYKONAJ_SQL(db(), zmena);
        QCOMPARE(zoznam.ObnovRiadok({id}, novy), riadok);
        QCOMPARE(Idcka(zoznam), precitane);
        QCOMPARE(zoznam.Pocet(), vsetky.size());
        while (zoznam.canFetchMore())
            zoznam.fetchMore();
        QCOMPARE(Idcka(zoznam), vsetky);
        QCOMPARE(Riadky(zoznam), TestDB::Riadky(db(), celyZoznam));
    }

    // The first row in the list's order that meets the condition: the rows up
    // to it are read, scrolling reads the rest once.
    void hladanie_data()
    {
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<int>("riadok");
        QTest::addColumn<int>("precitanych");
        QTest::newRow("medzi prečítanými") << "000000000401" << 1 << 2;
        QTest::newRow("ďalej v zozname") << "000000000301" << 4 << 5;
        QTest::newRow("posledný") << "000000000402" << 6 << 7;
        QTest::newRow("nikde") << "000000000404" << -1 << 2;
    }
    void hladanie()
    {
        QFETCH(QString, cislo);
        QFETCH(int, riadok);
        QFETCH(int, precitanych);
        TZoznam zoznam(nullptr, 2);
        KROK(Otvor(zoznam));
        QCOMPARE(zoznam.NajdiRiadok("p.JCNARV = :cislo", {{":cislo", cislo}}), riadok);
        QCOMPARE(Idcka(zoznam), poradie.mid(0, precitanych));
        while (zoznam.canFetchMore())
            zoznam.fetchMore();
        QCOMPARE(Idcka(zoznam), poradie);
    }
};

QTEST_MAIN(TestZoznam)
#include "tst_zoznam.moc"
