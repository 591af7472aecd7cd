// A central server reached over TCP with TLS only, its certificate made by a
// throwaway authority: the program connects with the authority of its
// settings (and its tools back it up the same way), a connection in clear
// text is refused by the server, and a server whose certificate another
// authority signed is refused by the program.
#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "DMHlavny.h"
#include "TestDB.h"
#include "TestPracovisko.h"
#include "TestSubor.h"
#include "UUdrzba.h"
#include "USukromnyServer.h"

namespace {

// Runs openssl with the arguments in `adresar`; false when it fails.
bool Openssl(const QString &adresar, const QStringList &argumenty)
{
    QProcess proces;
    proces.setWorkingDirectory(adresar);
    proces.start(QStringLiteral("openssl"), argumenty);
    return proces.waitForFinished(60000) && proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0;
}

// A certificate authority `meno`.pem with its key.
bool Autorita(const QString &adresar, const QString &meno)
{
    return Openssl(adresar, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                             "/CN=" + meno, "-keyout", meno + "-kluc.pem", "-out", meno + ".pem"});
}

} // namespace

class TestTls : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir adresar;
    std::unique_ptr<TSukromnyServer> server;
    int port = 0;

    TNastavenia Nastavenia(const QString &autorita) const
    {
        TNastavenia n;
        n.Pripojenie = TNastavenia::Sposob::Server;
        n.Server = QStringLiteral("127.0.0.1");
        n.Port = port;
        n.Pouzivatel = QStringLiteral("stanica");
        n.Heslo = QStringLiteral("tajné");
        n.SslCa = autorita.isEmpty() ? QString() : adresar.filePath(autorita + ".pem");
        n.Koren = adresar.filePath("koren");
        return n;
    }

    // The refusal of a connection, empty when it was made.
    static QString Odmietnutie(const TNastavenia &nastavenia)
    {
        try {
            TDataModuleHlavny dm(nastavenia);
        } catch (const TChybaPripojenia &chyba) {
            return chyba.Text();
        }
        return {};
    }

private slots:
    // A server without TLS (the test run's server on its TCP port) is not
    // used in clear text when the settings name an authority.
    void serverBezTls()
    {
        TNastavenia n = TNastavenia::Nacitaj(TestPracovisko::SuborNastaveni());
        QVERIFY(n.Port > 0);
        n.SslCa = adresar.filePath("autorita.pem");
        const QString text = Odmietnutie(n);
        QCOMPARE(text, QStringLiteral("Spojenie s databázovým serverom nie je šifrované (TLS), hoci to nastavenia "
                                      "žiadajú (ssl_ca). Program sa k nemu nepripojí."));
    }

    void initTestCase()
    {
        TestDB::PripravAplikaciu();
        const QString a = adresar.path();
        QVERIFY(Autorita(a, "autorita"));
        QVERIFY(Autorita(a, "cudzia"));
        // The server's certificate for the address the workstations use.
        QVERIFY(Openssl(a, {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                            "server-kluc.pem", "-out", "server.csr"}));
        QVERIFY(ZapisTestovySubor(adresar.filePath("san.cnf"), "subjectAltName=IP:127.0.0.1\n"));
        QVERIFY(Openssl(a, {"x509", "-req", "-in", "server.csr", "-CA", "autorita.pem", "-CAkey", "autorita-kluc.pem",
                            "-CAcreateserial", "-days", "2", "-extfile", "san.cnf", "-out", "server.pem"}));
        server = std::make_unique<TSukromnyServer>(adresar.filePath("server"), QStringLiteral(VURADEDE_DB_SKRIPTY));
        port = 20000 + int(QCoreApplication::applicationPid() % 20000);
        server->PocuvajNaPorte(port);
        server->PouziTls(adresar.filePath("server.pem"), adresar.filePath("server-kluc.pem"));
        try {
            server->Spusti();
        } catch (const TChybaServera &chyba) {
            QFAIL(qPrintable(chyba.Text()));
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMARIADB"), QStringLiteral("spravca"));
            db.setUserName(TSukromnyServer::Pouzivatel);
            db.setPassword(TSukromnyServer::Heslo);
            db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + server->Socket());
            QVERIFY(db.open());
            TestDB::Vykonaj(db, "CREATE USER 'stanica'@'127.0.0.1' IDENTIFIED BY 'tajné'");
            TestDB::Vykonaj(db, "GRANT ALL ON VuradeDE.* TO 'stanica'@'127.0.0.1'");
            TestDB::Vykonaj(db, "GRANT PROCESS, RELOAD ON *.* TO 'stanica'@'127.0.0.1'");
        }
        QSqlDatabase::removeDatabase(QStringLiteral("spravca"));
    }
    void cleanupTestCase()
    {
        if (server)
            server->Zastav();
    }

    // With the server's authority: an encrypted connection, and a backup by
    // the dump tool over the same kind of connection.
    void tlsSpojenieFunguje()
    {
        TDataModuleHlavny dm(Nastavenia("autorita"));
        QCOMPARE(TestDB::Riadky(dm.ADOConnectionVuradeDE(), "SHOW SESSION STATUS LIKE 'Ssl_version'").value(0).left(16),
                 QStringLiteral("Ssl_version|TLSv"));
        QVERIFY(dm.JeVlastnaFarma() == false);
        const QString zaloha = adresar.filePath("záloha cez TLS.sql");
        try {
            ZalohujDatabazu(dm, TNastrojeDB::Najdi(), zaloha);
        } catch (const TChyba &chyba) {
            QFAIL(qPrintable(chyba.Text()));
        }
        QCOMPARE(KontrolaSkriptu(zaloha, TDruhSkriptu::Zaloha), std::nullopt);
    }

    // Clear text is refused by the server, another authority by the program;
    // each in Slovak.
    void odmietnutie_data()
    {
        QTest::addColumn<QString>("autorita");
        QTest::addColumn<QString>("zaciatok");
        QTest::addColumn<QString>("podrobnost");
        // The server answers a login in clear text as a wrong one, though the
        // same user and password over TLS get in.
        QTest::newRow("bez TLS") << QString()
                                 << "Databázový server odmietol prístup: nesprávny používateľ alebo heslo, alebo chýba "
                                    "oprávnenie."
                                 << "Access denied for user 'stanica'";
        QTest::newRow("cudzia autorita") << "cudzia"
                                         << "Zabezpečené spojenie (TLS) s databázovým serverom sa nepodarilo "
                                            "nadviazať."
                                         << "certificate";
    }
    void odmietnutie()
    {
        QFETCH(QString, autorita);
        QFETCH(QString, zaciatok);
        QFETCH(QString, podrobnost);
        const QString text = Odmietnutie(Nastavenia(autorita));
        QCOMPARE(text.isEmpty(), false);
        QVERIFY2(text.startsWith(zaciatok + "\nPodrobnosti: ") && text.contains(podrobnost), qPrintable(text));
    }
};

QTEST_MAIN(TestTls)
#include "tst_tls.moc"
