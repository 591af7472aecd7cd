// The program's connection when its database server fails, on a private
// server of the test's own home: the server killed under the running
// program is started again, a reading action runs again and a save that
// was cut off is reported as not saved; the server's errors are told in
// Slovak with the server's own text as a detail.
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "DMHlavny.h"
#include "SkriptovaneSpravy.h"
#include "TestDB.h"
#include "TestProces.h"
#include "UNastrojeDB.h"
#include "UChybyServera.h"
#include "USql.h"
#include "USukromnyServer.h"

class TestSpojenie : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir domov;
    std::unique_ptr<TSukromnyServer> instalacia;
    std::unique_ptr<TDataModuleHlavny> dm;

    QSqlDatabase db() const { return dm->ADOConnectionVuradeDE(); }

    // Kills the private server as a crash would; returns its pid.
    static qint64 ZabiServer()
    {
        const QList<qint64> servery = TestProces::Servery(TSukromnyServer::PredvolenyAdresar());
        for (const qint64 pid : servery)
            ::kill(pid_t(pid), SIGKILL);
        TestProces::Cakaj([] { return TestProces::Servery(TSukromnyServer::PredvolenyAdresar()).isEmpty(); }, 10000);
        return servery.value(0);
    }

    // A statement on the program's connection through the command object of saves.
    static void Zapis(TSqlText sql)
    {
        TPrikaz prikaz(NazovSpojenia);
        prikaz.CommandText = std::move(sql);
        prikaz.Execute();
    }

    // A reading action of the tree's window: counts its runs and the event codes.
    bool CitajKody(int &behy, int &kodov)
    {
        return Chranene(
            [&] {
                ++behy;
                QSqlQuery dotaz(db());
                Otvor(dotaz, QStringLiteral("SELECT COUNT(*) FROM kodudal"));
                dotaz.next();
                kodov = dotaz.value(0).toInt();
            },
            QStringLiteral("Strom"));
    }

    static constexpr const char *sprava =
        "Databázový server sa zastavil alebo sa s ním prerušilo spojenie. Program sa k nemu pripojí znova.\n"
        "Podrobnosti: ";

private slots:
    void initTestCase()
    {
        TestDB::PripravAplikaciu();
        qputenv("XDG_DATA_HOME", QFile::encodeName(domov.filePath("data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(domov.filePath("config")));
        // The installation first, from the scripts beside the tests; the
        // program then works on it as its own private server.
        instalacia = std::make_unique<TSukromnyServer>(TSukromnyServer::PredvolenyAdresar(),
                                                       QStringLiteral(VURADEDE_DB_SKRIPTY));
        try {
            instalacia->Spusti();
            dm = std::make_unique<TDataModuleHlavny>(TNastavenia());
        } catch (const TChyba &chyba) {
            QFAIL(qPrintable(chyba.Text()));
        }
    }
    void cleanupTestCase()
    {
        dm.reset();
        if (instalacia)
            instalacia->Zastav();
    }

    // A reading action that meets a killed server: the user reads in
    // Slovak what happened, the server runs again, the action runs again
    // and ends well.
    void citanieSaZopakuje()
    {
        TSkriptovaneSpravy spravy;
        const qint64 zabity = ZabiServer();
        QVERIFY(zabity > 0);
        int behy = 0;
        int kodov = 0;
        const bool hotovo = CitajKody(behy, kodov);
        QVERIFY(hotovo);
        QCOMPARE(behy, 2);
        QVERIFY(kodov > 10);
        QCOMPARE(spravy.Zaznam.size(), 1);
        QVERIFY2(spravy.Zaznam[0].Text.startsWith(sprava), qPrintable(spravy.Zaznam[0].Text));
        QCOMPARE(spravy.Zaznam[0].Titulok, QStringLiteral("Strom"));
        QCOMPARE(spravy.Zaznam[0].Ikona, TIkona::Varovanie);
        const QList<qint64> teraz = TestProces::Servery(TSukromnyServer::PredvolenyAdresar());
        QCOMPARE(teraz.size(), 1);
        QVERIFY(teraz[0] != zabity);
        // The shared queries work on the new connection.
        QCOMPARE(dm->JeVlastnaFarma(), false);
    }

    // A query that a window prepared before the server was killed reads
    // again after the program connected anew, with the values bound to it.
    void pripravenyDotazPoObnove()
    {
        TSkriptovaneSpravy spravy;
        QSqlQuery dotaz(db());
        QVERIFY(dotaz.prepare(QStringLiteral("SELECT COUNT(*) FROM kodudal WHERE Typ = :typ")));
        dotaz.bindValue(QStringLiteral(":typ"), QStringLiteral("O"));
        const auto citaj = [&dotaz] {
            Otvor(dotaz);
            dotaz.next();
            return dotaz.value(0).toInt();
        };
        int pred = 0;
        QVERIFY(Chranene([&] { pred = citaj(); }));
        QVERIFY(pred > 0);
        QVERIFY(ZabiServer() > 0);
        int behy = 0;
        int po = 0;
        QVERIFY2(Chranene(
                     [&] {
                         ++behy;
                         po = citaj();
                     }),
                 qPrintable(spravy.Texty().join('\n')));
        QCOMPARE(behy, 2);
        QCOMPARE(po, pred);
        QCOMPARE(spravy.Zaznam.size(), 1);
        // Prepared anew once, it keeps working with other values.
        dotaz.bindValue(QStringLiteral(":typ"), QStringLiteral("P"));
        const int prisuny = citaj();
        QVERIFY(prisuny > 0);
        QVERIFY(prisuny != pred);
    }

    // A server of the settings (a central one, here on its socket) that
    // stops and comes back while the program waits for it: the program
    // tries again with a progress shown, and the reading action runs again
    // on the new connection.
    void centralnyServerSaVrati()
    {
        QTemporaryDir adresar;
        TSukromnyServer centralny(adresar.filePath("centrálny"), QStringLiteral(VURADEDE_DB_SKRIPTY));
        const auto zastav = qScopeGuard([&centralny] { centralny.Zastav(); });
        TNastavenia n;
        n.Pripojenie = TNastavenia::Sposob::Server;
        n.Socket = centralny.Socket();
        n.Pouzivatel = TSukromnyServer::Pouzivatel;
        n.Heslo = TSukromnyServer::Heslo;
        dm.reset();
        // The connection's name is one: the central server's module goes before the private one comes back.
        const auto spat = qScopeGuard([this] {
            dm.reset();
            dm = std::make_unique<TDataModuleHlavny>(TNastavenia());
        });
        try {
            centralny.Spusti();
            dm = std::make_unique<TDataModuleHlavny>(n);
        } catch (const TChyba &chyba) {
            QFAIL(qPrintable(chyba.Text()));
        }
        const QString zaklad = adresar.filePath("centrálny");
        const QList<qint64> servery = TestProces::Servery(zaklad);
        QCOMPARE(servery.size(), 1);
        ::kill(pid_t(servery[0]), SIGKILL);
        QVERIFY(TestProces::Cakaj([&] { return TestProces::Servery(zaklad).isEmpty(); }, 10000));
        // Whoever runs the central server starts it again a few seconds later.
        QVERIFY(QProcess::startDetached("sh", {"-c", "sleep 3; exec \"$0\" --defaults-file=\"$1\"",
                                               NajdiProgram({"mariadbd", "mysqld"}), zaklad + "/my.cnf"}));
        TSkriptovaneSpravy spravy;
        spravy.CakajPriPriebehu = true;
        int behy = 0;
        int kodov = 0;
        const bool hotovo = CitajKody(behy, kodov);
        QVERIFY2(hotovo, qPrintable(spravy.Texty().join('\n')));
        QCOMPARE(behy, 2);
        QVERIFY(kodov > 10);
        QCOMPARE(spravy.Zaznam.size(), 1);
        QVERIFY2(spravy.Zaznam[0].Text.startsWith(sprava), qPrintable(spravy.Zaznam[0].Text));
        // Tried for seconds with the progress shown, which closes at the end.
        QVERIFY(spravy.Priebehy.size() >= 3);
        QCOMPARE(spravy.Priebehy.first().first, QStringLiteral("Pripájam sa znova k databázovému serveru…"));
        QCOMPARE(spravy.Priebehy.last(), qMakePair(QString(), 100));
        QCOMPARE(TestProces::Servery(zaklad).size(), 1);
    }

    // A save whose server dies between its statements: nothing of it is
    // in the database, and the user is told that it was not saved.
    void prerusenyZapisNieJeUlozeny()
    {
        TSkriptovaneSpravy spravy;
        int behy = 0;
        const bool hotovo = Chranene(
            [&] {
                ++behy;
                TTransakcia transakcia(db());
                Zapis(TSqlText("INSERT INTO vlastnik (Vlastnik_ID, ICO_RC, PNazov) VALUES (77, '77777777', 'Nový')"));
                ZabiServer();
                Zapis(TSqlText("UPDATE vlastnik SET Obec = 'Lúčky' WHERE Vlastnik_ID = 77"));
                transakcia.Commit();
            },
            QStringLiteral("Majitelia"));
        QVERIFY(!hotovo);
        QCOMPARE(behy, 1);
        QCOMPARE(spravy.Zaznam.size(), 2);
        QVERIFY2(spravy.Zaznam[0].Text.startsWith(sprava), qPrintable(spravy.Zaznam[0].Text));
        QCOMPARE(spravy.Zaznam[1].Text, QStringLiteral("Zmena nebola uložená: spojenie s databázou sa prerušilo počas "
                                                       "zápisu a server ho vrátil. Zadajte ju znova."));
        QCOMPARE(spravy.Zaznam[1].Ikona, TIkona::Chyba);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM vlastnik WHERE Vlastnik_ID = 77").toInt(), 0);
    }

    // The server's errors the program can meet, each met for real, in
    // Slovak with the server's text after "Podrobnosti: ".
    void chybyServera_data()
    {
        QTest::addColumn<QString>("prikaz");
        QTest::addColumn<QString>("veta");
        QTest::addColumn<QString>("podrobnosti");
        QTest::newRow("duplicitný kľúč") << "INSERT INTO chyby (id) VALUES (1)"
                                         << "Taký záznam už v databáze je (zhoduje sa jeho kľúč)."
                                         << "Duplicate entry '1' for key 'PRIMARY'";
        QTest::newRow("príliš dlhé") << "UPDATE chyby SET kratky = 'ABC'"
                                     << "Hodnota je dlhšia, než koľko pole v databáze pojme."
                                     << "Data too long for column 'kratky' at row 1";
        QTest::newRow("mimo rozsahu") << "UPDATE chyby SET maly = 300"
                                      << "Hodnota je mimo rozsahu, ktorý pole v databáze pojme."
                                      << "Out of range value for column 'maly' at row 1";
        QTest::newRow("tabuľka chýba") << "SELECT * FROM nie_je" << "Tabuľka v databáze neexistuje."
                                       << "Table 'vuradede.nie_je' doesn't exist";
        QTest::newRow("prístup") << "SELECT * FROM mysql.user" << "Databázový server odmietol prístup: nesprávny "
                                                                  "používateľ alebo heslo, alebo chýba oprávnenie."
                                 << "SELECT command denied to user 'obmedzeny'@'localhost' for table";
        QTest::newRow("čakanie na zámok") << "UPDATE chyby SET kratky = 'A' WHERE id = 1"
                                          << "Záznam práve zapisuje iné pracovisko, skúste to znova." << QString();
        QTest::newRow("spojenie ukončené") << "KILL CONNECTION CONNECTION_ID()"
                                           << "Spojenie s databázovým serverom sa prerušilo: server sa zastavil alebo "
                                              "nie je dostupný."
                                           << "Connection was killed";
    }
    void chybyServera()
    {
        QFETCH(QString, prikaz);
        QFETCH(QString, veta);
        QFETCH(QString, podrobnosti);
        TestDB::Vykonaj(db(), "CREATE TABLE IF NOT EXISTS chyby (id int PRIMARY KEY, kratky varchar(2), maly tinyint)");
        TestDB::Vykonaj(db(), "INSERT IGNORE INTO chyby VALUES (1, 'A', 1)");
        TestDB::Vykonaj(db(), "CREATE USER IF NOT EXISTS 'obmedzeny'@'localhost' IDENTIFIED BY 'x'");
        TestDB::Vykonaj(db(), "GRANT SELECT, INSERT, UPDATE ON VuradeDE.* TO 'obmedzeny'@'localhost'");
        // A connection of its own, of a user without rights beyond the database.
        const QString meno = QStringLiteral("chyby");
        {
            QSqlDatabase druha = QSqlDatabase::cloneDatabase(db(), meno);
            druha.setUserName(QStringLiteral("obmedzeny"));
            druha.setPassword(QStringLiteral("x"));
            QVERIFY2(druha.open(), qPrintable(TextChyby(druha.lastError())));
            TestDB::Vykonaj(druha, "SET SESSION sql_mode = 'STRICT_ALL_TABLES', innodb_lock_wait_timeout = 1");
            // The lock case: the program's connection holds the row.
            const bool zamok = podrobnosti.isEmpty();
            if (zamok) {
                QVERIFY(db().transaction());
                TestDB::Vykonaj(db(), "SELECT * FROM chyby WHERE id = 1 FOR UPDATE");
            }
            QString text;
            QSqlQuery dotaz(druha);
            try {
                Otvor(dotaz, prikaz);
            } catch (const TChybaSql &chyba) {
                text = chyba.Text();
            }
            if (zamok)
                QVERIFY(db().rollback());
            QVERIFY2(text.startsWith(veta), qPrintable(text));
            if (zamok)
                QCOMPARE(text, veta);
            else
                QVERIFY2(text.startsWith(veta + "\nPodrobnosti: " + podrobnosti), qPrintable(text));
        }
        QSqlDatabase::removeDatabase(meno);
    }

    // What the tools write, and a connection refused.
    void chybyNastrojov_data()
    {
        QTest::addColumn<QString>("vystup");
        QTest::addColumn<QString>("text");
        QTest::newRow("disk plný") << "ERROR 1021 (HY000) at line 12: Disk full (/var/tmp/#sql_1.MAI); waiting for "
                                      "someone to free some space..."
                                   << "Na disku databázového servera už nie je miesto.";
        QTest::newRow("nepripojí sa") << "mariadb-dump: Got error: 2002: \"Can't connect to local server through "
                                         "socket '/x.sock' (2)\" when trying to connect"
                                      << "Spojenie s databázovým serverom sa prerušilo: server sa zastavil alebo nie "
                                         "je dostupný.";
        QTest::newRow("bez čísla") << "mariadb: unknown option '--x'" << "Databázový server ohlásil chybu.";
    }
    void chybyNastrojov()
    {
        QFETCH(QString, vystup);
        QFETCH(QString, text);
        QCOMPARE(PopisChybyNastroja(vystup), text + "\nPodrobnosti: " + vystup);
    }

    void pristupOdmietnuty()
    {
        TNastavenia nastavenia;
        nastavenia.Pripojenie = TNastavenia::Sposob::Server;
        nastavenia.Socket = dm->SocketServera();
        nastavenia.Heslo = QStringLiteral("zlé heslo");
        const auto spojenie = qScopeGuard([this] { dm = std::make_unique<TDataModuleHlavny>(TNastavenia()); });
        dm.reset();
        try {
            TDataModuleHlavny zle(nastavenia);
            QFAIL("connected with a wrong password");
        } catch (const TChybaPripojenia &chyba) {
            QVERIFY2(chyba.Text().startsWith("Databázový server odmietol prístup: nesprávny používateľ alebo heslo, "
                                             "alebo chýba oprávnenie.\nPodrobnosti: Access denied for user 'root'"),
                     qPrintable(chyba.Text()));
        }
    }
};

QTEST_MAIN(TestSpojenie)
#include "tst_spojenie.moc"
