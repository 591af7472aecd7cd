// The database as the program sees it: the ways in, the installed schema
// and code list, SQL text and transactions.
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include "DMHlavny.h"
#include "OcakavanaSchema.h"
#include "SkriptovaneSpravy.h"
#include "TestDB.h"
#include "URegister.h"
#include "ZaznamHlavneho.h"

class TestDatabaza : public QObject
{
    Q_OBJECT

private:
    // Held through a unique_ptr so BezSpojeniaTestu can drop the module and rebuild it while a
    // test opens its own connection.
    std::unique_ptr<TDataModuleHlavny> dm;
    // Handed to every data module by pointer through NastavSpolocne, including the rebuilt ones;
    // init sets its AktFarmaID to 1 before each test.
    TZaznamHlavneho spolocne;
    // Asks the current module each time, so after BezSpojeniaTestu rebuilds dm it returns the new
    // module's connection.
    QSqlDatabase db() const { return dm->ADOConnectionVuradeDE(); }

    // Closes the test's connection for a test that opens its own (the program
    // keeps one connection under one name); it is back however the test ends.
    auto BezSpojeniaTestu()
    {
        // The module is dropped first, so the test's own module can take the connection name.
        dm.reset();
        // The guard rebuilds the module with the test settings and reattaches spolocne when it
        // goes out of scope, also when a QFAIL returns early or an exception leaves the block.
        return qScopeGuard([this] {
            dm = std::make_unique<TDataModuleHlavny>(TestDB::Nastavenia());
            dm->NastavSpolocne(&spolocne);
        });
    }

    // A table's column names in lower case, in their order; empty when the table is missing.
    QStringList MenaStlpcov(const char *tabulka) const
    {
        QSqlQuery dotaz(db());
        // LIMIT 0 reads the column list without fetching rows; if the table is missing, exec
        // fails, record() has no fields and the list stays empty.
        dotaz.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(QLatin1String(tabulka)));
        const QSqlRecord zaznam = dotaz.record();
        QStringList mena;
        for (int i = 0; i < zaznam.count(); ++i)
            mena << zaznam.fieldName(i).toLower();
        return mena;
    }

private slots:
    void initTestCase()
    {
        // The application is prepared before the first module is built from the test settings.
        TestDB::PripravAplikaciu();
        dm = std::make_unique<TDataModuleHlavny>(TestDB::Nastavenia());
        dm->NastavSpolocne(&spolocne);
    }
    void init()
    {
        // Restores the test data before each test, so the deletes and updates of one test do not
        // reach the next.
        TestDB::Obnov(db());
        spolocne.AktFarmaID = 1;
    }
    // The module and its connection are closed before the test object is torn down.
    void cleanupTestCase() { dm.reset(); }

    void schemaMaVsetkyTabulkyAStlpce()
    {
        // Each expected table must exist and hold every listed column; names are compared in lower
        // case, and extra columns in the database pass.
        for (const OcakavanaTabulka &tabulka : ocakavaneTabulky) {
            const QStringList mena = MenaStlpcov(tabulka.nazov);
            QVERIFY2(!mena.isEmpty(), tabulka.nazov);
            for (const QString &stlpec : tabulka.stlpce)
                QVERIFY2(mena.contains(stlpec.toLower()),
                         qPrintable(QStringLiteral("%1.%2 chýba").arg(QLatin1String(tabulka.nazov), stlpec)));
        }
    }

    // Movements are copied with INSERT INTO pohybypom SELECT * FROM pohyby.
    void pohybypomMaStlpcePohybovVPoradi()
    {
        QVERIFY(!MenaStlpcov("pohyby").isEmpty());
        // The order must match too, since SELECT * fills the columns of pohybypom by position.
        QCOMPARE(MenaStlpcov("pohybypom"), MenaStlpcov("pohyby"));
        TestDB::Vykonaj(db(), "DELETE FROM pohybypom");
        TestDB::Vykonaj(db(), "INSERT INTO pohybypom SELECT * FROM pohyby");
        // A second copy of the same rows must be accepted, so the count doubles: 3 rows in pohyby
        // give 6 in pohybypom.
        TestDB::Vykonaj(db(), "INSERT INTO pohybypom SELECT * FROM pohyby");  // ids may repeat there
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohybypom").toInt(),
                 2 * TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby").toInt());
        // pohybypom is left empty, as it was found.
        TestDB::Vykonaj(db(), "DELETE FROM pohybypom");
    }

    // Every report view joins irpar: a second row would double every report line.
    void parametreMajuJedinyRiadok()
    {
        QSqlQuery dotaz(db());
        // irpar is the connection's row of irpar_pracoviska, keyed by the connection's id and jediny.
        const QString spojenie = TestDB::Hodnota(db(), "SELECT CONNECTION_ID()").toString();
        // Without jediny, the insert collides with the existing row; the expected text shows the
        // key is the connection's id joined with jediny, and jediny defaults to 1.
        QVERIFY(!dotaz.exec("INSERT INTO irpar (irpar_id, cisfarmy) VALUES (2, 'B20002')"));
        QCOMPARE(TextChyby(dotaz.lastError()), QStringLiteral("Duplicate entry '%1-1' for key 'PRIMARY'").arg(spojenie));
        // An explicit jediny other than 1 is stopped by the check constraint on irpar_pracoviska.
        QVERIFY(!dotaz.exec("INSERT INTO irpar (jediny, irpar_id, cisfarmy) VALUES (2, 2, 'B20002')"));
        QCOMPARE(TextChyby(dotaz.lastError()),
                 QStringLiteral("CONSTRAINT `irpar_jediny_riadok` failed for `vuradede`.`irpar_pracoviska`"));
        // Moving the row to jediny 2 is refused as well, and the row keeps its values 1/1/A10001.
        QVERIFY(!dotaz.exec("UPDATE irpar SET jediny = 2"));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CONCAT_WS('/', jediny, IRPar_ID, CisFarmy) FROM irpar").toString(),
                 QStringLiteral("1/1/A10001"));
        // irparhlav must also give a single row.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM irparhlav").toInt(), 1);

        // The program's own statements keep working on the one row.
        TestDB::Vykonaj(db(), "UPDATE irpar SET    IRPar_ID = 2,    cisfarmy = 'B20002'");
        // A trailing semicolon and space must still run as one statement.
        TestDB::Vykonaj(db(), "UPDATE irpar SET CisFarmy = 'A10001'; ");
        TestDB::Vykonaj(db(), "DELETE FROM irpar");
        // After a delete, a plain insert again yields the single row, now with the new values.
        TestDB::Vykonaj(db(), "INSERT INTO irpar (irpar_id, cisfarmy) VALUES (2,    'B20002')");
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CONCAT_WS('/', COUNT(*), MIN(IRPar_ID), MIN(CisFarmy)) FROM irpar")
                     .toString(),
                 QStringLiteral("1/2/B20002"));
    }

    void tabulkyBezOhladuNaVelkostPismen()
    {
        // Each spelling must name an existing table; an invalid value means the query failed.
        for (const char *meno : {"REgZv", "regzv", "farlLic", "KodUdal", "Pohyby", "TABSTAT"})
            QVERIFY2(TestDB::Hodnota(db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(meno))).isValid(),
                     meno);
        // A schema-qualified name in other letter case must also resolve.
        QVERIFY(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM VUradeDE.RegZV").isValid());
        QVERIFY(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM `vuradede`.`pohybymax`").isValid());
    }

    void pevneIdentityUdalosti()
    {
        // Each fixed event id must exist with exactly its code, type and PreEdit group.
        for (const PevnaUdalost &u : pevneUdalosti) {
            QSqlQuery dotaz(db());
            QVERIFY(dotaz.exec(QStringLiteral("SELECT Kod, Typ, PreEdit FROM kodudal WHERE Udal_ID=%1").arg(u.udalId)));
            QVERIFY2(dotaz.next(), qPrintable(QStringLiteral("Udal_ID %1 chýba").arg(u.udalId)));
            QCOMPARE(dotaz.value(0).toString(), QLatin1String(u.kod));
            QCOMPARE(dotaz.value(1).toString(), QString(QLatin1Char(u.typ)));
            QCOMPARE(dotaz.value(2).toString(), QLatin1String(u.preEdit));
        }
        // GROUP_CONCAT joins the PreEdit of every row with that code and type, so a duplicate row
        // would show as two values and fail the comparison.
        for (const MenovanyKod &k : menovaneKody)
            QCOMPARE(TestDB::Hodnota(db(), QStringLiteral("SELECT GROUP_CONCAT(PreEdit) FROM kodudal WHERE Kod='%1' AND Typ='%2'")
                                               .arg(QLatin1String(k.kod), QString(QLatin1Char(k.typ))))
                         .toString(),
                     QLatin1String(k.preEdit));
        // Groups 0, 6 and 7 hold exactly these arrival codes (production type and sex rules).
        QCOMPARE(TestDB::Hodnota(db(), "SELECT GROUP_CONCAT(Kod ORDER BY Kod) FROM kodudal WHERE Typ='P' AND PreEdit IN ('0','6')")
                     .toString(),
                 QStringLiteral("00,30,31,32,97"));
        // Every code's description starts with the code itself.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM kodudal WHERE LEFT(Popis,2) <> Kod").toInt(), 0);
        // The farm list must be installed with at least 200 rows.
        QVERIFY(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM Farmy").toInt() >= 200);
    }

    // Values that change the statement if pasted into SQL unquoted, including a backslash that
    // some servers treat as an escape.
    void hodnotyUlozeneTakAkoBoliNapisane_data()
    {
        QTest::addColumn<QString>("hodnota");
        QTest::newRow("apostrof") << "O'Brien";
        QTest::newRow("spätná lomka") << "C:\\farma\\";
        QTest::newRow("lomka a apostrof") << "\\'";
        QTest::newRow("pokus o príkaz") << "x'); DELETE FROM RegZv; --";
        QTest::newRow("slovenské písmená") << "Ľubica Šťastná, Žitný ostrov";
        // An embedded null character must survive the round trip, not cut the value at "a".
        QTest::newRow("nulový znak") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    }
    void hodnotyUlozeneTakAkoBoliNapisane()
    {
        QFETCH(QString, hodnota);
        // SqlText quotes the value into the statement text; Execute must report exactly one
        // changed row.
        dm->ADOCommandPom.CommandText =
            TSqlText("UPDATE vlastnik SET PNazov=") << SqlText(hodnota) << " WHERE Vlastnik_ID=1";
        QCOMPARE(dm->ADOCommandPom.Execute(), 1);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT PNazov FROM vlastnik WHERE Vlastnik_ID=1").toString(), hodnota);
        // RegZv still holds its 6 rows, so the DELETE inside the value ran as text, not as a
        // statement.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM RegZv").toInt(), 6);
    }

    void chybaPrikazuNesieTextServera()
    {
        // This key already exists after the restore, so the insert fails and TChybaSql carries the
        // server's "Duplicate entry" text.
        dm->ADOCommandPom.CommandText = TSqlText("INSERT INTO RegZv (ZVStat, JCNARV) VALUES ('SK', '000000000101')");
        try {
            dm->ADOCommandPom.Execute();
            QFAIL("duplicate key accepted");
        } catch (const TChybaSql &chyba) {
            QVERIFY2(chyba.Text().contains(QLatin1String("Duplicate entry")), qPrintable(chyba.Text()));
        }
        // Strict mode: an over-long value is an error, never a silent truncation.
        dm->ADOCommandPom.CommandText = TSqlText("UPDATE RegZv SET ZVStat='SKX' WHERE JCNARV='000000000101'");
        // A three-letter value in ZVStat must throw rather than be cut short.
        QVERIFY_THROWS_EXCEPTION(TChybaSql, dm->ADOCommandPom.Execute());
    }

    // A failing statement keeps its text, with the values of a prepared
    // query, and is logged for support in the category vuradede.sql.
    void chybnyPrikazSaZaznamena()
    {
        // SqlText doubles the apostrophe: x'y becomes 'x''y', as the logged text and Prikaz show.
        dm->ADOCommandPom.CommandText = TSqlText("UPDATE RegZv SET nejestvuje = ") << SqlText("x'y");
        // The warning is announced before Execute, so the test framework takes it as expected and
        // the regular expression anchors it at the start.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^failed: UPDATE RegZv SET nejestvuje = 'x''y' -- Unknown column"));
        try {
            dm->ADOCommandPom.Execute();
            QFAIL("the statement ran");
        } catch (const TChybaSql &chyba) {
            QCOMPARE(chyba.Prikaz(), QStringLiteral("UPDATE RegZv SET nejestvuje = 'x''y'"));
            // The message shown to the user opens with a fixed line, then the server's own text
            // after "Podrobnosti:".
            QVERIFY2(chyba.Text().startsWith("Databázový server ohlásil chybu.\nPodrobnosti: Unknown column 'nejestvuje'"), qPrintable(chyba.Text()));
        }
        QSqlQuery dotaz(db());
        dotaz.prepare("SELECT nejestvuje FROM RegZv WHERE Farma_ID = :farma");
        // The bound value appears in Prikaz after the statement, in brackets: 42 gives " [42]".
        dotaz.bindValue(":farma", 42);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^failed: SELECT nejestvuje FROM RegZv WHERE Farma_ID = "));
        try {
            Otvor(dotaz);
            QFAIL("the query ran");
        } catch (const TChybaSql &chyba) {
            QVERIFY2(chyba.Prikaz().endsWith(" [42]"), qPrintable(chyba.Prikaz()));
        }
    }

    void transakciaBezPotvrdeniaSaVrati()
    {
        try {
            // The second statement throws before Commit, so leaving the block without Commit rolls
            // back the delete and the row count stays 1.
            TTransakcia transakcia(db());
            dm->ADOCommandPrisun.CommandText = TSqlText("DELETE FROM pohyby WHERE JCNARV='000000000101'");
            dm->ADOCommandPrisun.Execute();
            dm->ADOCommandRegZv.CommandText = TSqlText("UPDATE RegZv SET nejestvuje=1");
            dm->ADOCommandRegZv.Execute();
            transakcia.Commit();
        } catch (const TChybaSql &) {
        }
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby WHERE JCNARV='000000000101'").toInt(), 1);

        {
            // Committed, the same delete stays, and the count drops to 0.
            TTransakcia transakcia(db());
            dm->ADOCommandPrisun.CommandText = TSqlText("DELETE FROM pohyby WHERE JCNARV='000000000101'");
            dm->ADOCommandPrisun.Execute();
            transakcia.Commit();
        }
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby WHERE JCNARV='000000000101'").toInt(), 0);
    }

    void odbcZdrojVediDoTejIstejDatabazy()
    {
        QTemporaryDir adresar;
        // The DSN uses the test server's socket, so the ODBC way in reaches the same database as
        // the test connection.
        const QString socket = TestDB::Nastavenia().Socket;
        QFile odbcIni(adresar.filePath("odbc.ini"));
        QVERIFY(odbcIni.open(QIODevice::WriteOnly));
        odbcIni.write("[MyVuradeDE]\nDriver=MariaDB Unicode\nDatabase=VuradeDE\nSocket=" + socket.toUtf8() +
                      "\nServer=localhost\n");
        odbcIni.close();
        // ODBCINI points the ODBC driver manager at the temporary file, and only for this test.
        qputenv("ODBCINI", QFile::encodeName(odbcIni.fileName()));

        TNastavenia nastavenia;
        // Only the way in is set; the other settings keep their defaults.
        nastavenia.Pripojenie = TNastavenia::Sposob::Odbc;
        {
            // The test's connection is closed only inside this block and is rebuilt when the block
            // ends, before ODBCINI is unset.
            const auto spojenieTestu = BezSpojeniaTestu();
            TDataModuleHlavny odbc(nastavenia);
            QCOMPARE(odbc.ADOConnectionVuradeDE().driverName(), QStringLiteral("QODBC"));
            odbc.NastavSpolocne(&spolocne);
            // A known animal looked up through ODBC must show the same state and values as the
            // restored data.
            const TNajdeneZviera zviera = NajdiZviera2(odbc, QStringLiteral("SK"), QStringLiteral("000000000201"));
            QCOMPARE(zviera.Stav, TStavZvierata::NaInejFarme);
            QCOMPARE(zviera.Hodnota(QStringLiteral("Pohlavie")).toString(), QStringLiteral("1"));
        }
        qunsetenv("ODBCINI");
        // After the block, db() is the rebuilt native MariaDB connection again.
        QCOMPARE(db().driverName(), QStringLiteral("QMARIADB"));
    }

    void nedostupnyServerNesieSpravuOvladaca()
    {
        TNastavenia nastavenia;
        nastavenia.Pripojenie = TNastavenia::Sposob::Server;
        // A socket path that does not exist must fail the constructor with TChybaPripojenia naming
        // that path.
        nastavenia.Socket = QStringLiteral("/nonexistent/vuradede.sock");
        // One guard covers both failed connections and rebuilds the test connection when the test
        // ends.
        const auto spojenieTestu = BezSpojeniaTestu();
        try {
            TDataModuleHlavny nedostupny(nastavenia);
            QFAIL("connected to a server that does not exist");
        } catch (const TChybaPripojenia &chyba) {
            QVERIFY2(chyba.Text().contains(QLatin1String("/nonexistent/vuradede.sock")), qPrintable(chyba.Text()));
        }
        nastavenia.Socket = TestDB::Nastavenia().Socket;
        // The real socket with a wrong password must fail with the server's "Access denied".
        nastavenia.Heslo = QStringLiteral("zle");
        try {
            TDataModuleHlavny zleHeslo(nastavenia);
            QFAIL("connected with a wrong password");
        } catch (const TChybaPripojenia &chyba) {
            QVERIFY2(chyba.Text().contains(QLatin1String("Access denied")), qPrintable(chyba.Text()));
        }
    }
};

QTEST_GUILESS_MAIN(TestDatabaza)
#include "tst_databaza.moc"
