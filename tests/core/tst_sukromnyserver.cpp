// The program's own database server: first start, restart, reuse, failures.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "TestDB.h"
#include "TestSubor.h"
#include "USukromnyServer.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Connects to the private server as the program does and runs one statement.
QVariant Dotaz(const TSukromnyServer &server, const QString &sql)
{
    QVariant vysledok;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMARIADB"), QStringLiteral("test"));
        db.setDatabaseName(NazovDatabazy);
        db.setUserName(TSukromnyServer::Pouzivatel);
        db.setPassword(TSukromnyServer::Heslo);
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + server.Socket());
        if (!db.open()) {
            qWarning() << db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                vysledok = q.value(0);
            else if (q.lastError().isValid())
                qWarning() << q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
    return vysledok;
}

// Tries the socket as user nobody, in a child process; 0 when it connects,
// otherwise the error of the attempt.
int PripojenieInehoPouzivatela(const QString &socket)
{
    const QByteArray cesta = QFile::encodeName(socket);
    const pid_t dieta = ::fork();
    if (dieta == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(250);
        sockaddr_un adresa{};
        adresa.sun_family = AF_UNIX;
        std::memcpy(adresa.sun_path, cesta.constData(), qMin<size_t>(cesta.size(), sizeof adresa.sun_path - 1));
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::_exit(::connect(s, reinterpret_cast<const sockaddr *>(&adresa), sizeof adresa) == 0 ? 0 : errno);
    }
    int stav = 0;
    ::waitpid(dieta, &stav, 0);
    return WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
}

// Starts the server; a failure fails the test with the server's own text.
// A server started here is stopped however the test ends.
#define SPUSTI(server)                                                                                              \
    const auto zastavPoTeste_##server = qScopeGuard([&] { (server).Zastav(); });                                    \
    do {                                                                                                            \
        try {                                                                                                       \
            (server).Spusti();                                                                                      \
        } catch (const TChybaServera &chyba) {                                                                      \
            QFAIL(qPrintable(chyba.Text()));                                                                        \
        }                                                                                                           \
    } while (false)

} // namespace

class TestSukromnyServer : public QObject
{
    Q_OBJECT

private slots:
    void prvyStartAOpakovanyStart()
    {
        QTemporaryDir adresar;
        const QString zaklad = adresar.filePath("dáta farmy");  // blanks and letters in the path
        {
            TSukromnyServer server(zaklad, QStringLiteral(VURADEDE_DB_SKRIPTY));
            SPUSTI(server);
            QVERIFY(server.SpustenyNami());
            QVERIFY(QFile::exists(zaklad + "/instalacia-dokoncena"));
            QVERIFY(Dotaz(server, "SELECT COUNT(*) FROM kodudal").toInt() > 20);
            QCOMPARE(Dotaz(server, "SELECT @@lower_case_table_names").toInt(), 1);
            QCOMPARE(Dotaz(server, "SELECT @@collation_server").toString(), QStringLiteral("utf8mb4_slovak_ci"));
            QCOMPARE(Dotaz(server, "SELECT @@skip_networking").toInt(), 1);
            QCOMPARE(Dotaz(server, "SELECT @@tmpdir").toString(), zaklad + "/tmp");  // not shared with other servers
            // A new installation has its parameters row (the one every connection starts from,
            // Spojenie 0): plain titles, no current farm yet.
            QCOMPARE(Dotaz(server, "SELECT CONCAT(COUNT(*), '|', MAX(Typ_Zv), '|', IFNULL(MAX(CisFarmy), '-')) "
                                   "FROM irpar_pracoviska WHERE Spojenie = 0")
                         .toString(),
                     QStringLiteral("1|1|-"));
            Dotaz(server, "INSERT INTO FarlLic (CisFarmy, Nazov) VALUES ('A99999', 'Skúšobná')");

            // A second program finds the running server; the server runs
            // until the last of the two ends, whichever started it.
            TSukromnyServer druhy(zaklad, QStringLiteral(VURADEDE_DB_SKRIPTY));
            SPUSTI(druhy);
            QVERIFY(!druhy.SpustenyNami());
            server.Zastav();
            QCOMPARE(Dotaz(druhy, "SELECT Nazov FROM FarlLic WHERE CisFarmy='A99999'").toString(),
                     QStringLiteral("Skúšobná"));
            druhy.Zastav();
            QVERIFY(!QFile::exists(zaklad + "/mariadb.pid"));
            QVERIFY(!QFile::exists(druhy.Socket()));
        }
        {
            TSukromnyServer server(zaklad, QStringLiteral(VURADEDE_DB_SKRIPTY));
            SPUSTI(server);
            QVERIFY(server.SpustenyNami());
            QCOMPARE(Dotaz(server, "SELECT Nazov FROM FarlLic WHERE CisFarmy='A99999'").toString(),
                     QStringLiteral("Skúšobná"));  // data kept across the restart
            server.Zastav();
        }
    }

    // An installation that a killed program left unfinished (its server still
    // running, the scripts half loaded) is finished by the next start, and
    // what the user entered meanwhile survives every later start: the
    // program never deletes a database folder.
    void nedokoncenaInstalaciaSaDokonci()
    {
        QTemporaryDir adresar;
        const QString zaklad = adresar.filePath("databaza");
        QTemporaryDir skripty;
        for (const QFileInfo &skript : QDir(QStringLiteral(VURADEDE_DB_SKRIPTY)).entryInfoList({"*.sql"}))
            QVERIFY(QFile::copy(skript.absoluteFilePath(), skripty.filePath(skript.fileName())));
        // The load stops here, as if the program were killed.
        QVERIFY(ZapisTestovySubor(skripty.filePath("zz_prerusenie.sql"), "SELECT nie_je_taky_stlpec;\n"));
        {
            TSukromnyServer prerusena(zaklad, skripty.path());
            try {
                prerusena.Spusti();
                QFAIL("the installation went through a failing script");
            } catch (const TChybaServera &chyba) {
                QVERIFY2(chyba.Text().contains("zz_prerusenie.sql"), qPrintable(chyba.Text()));
            }
            QVERIFY(!QFile::exists(zaklad + "/instalacia-dokoncena"));
        }  // gone without stopping its server, like a killed program

        TSukromnyServer server(zaklad, QStringLiteral(VURADEDE_DB_SKRIPTY));
        {
            SPUSTI(server);
            QVERIFY(!server.SpustenyNami());  // the orphaned server is used
            QVERIFY(QFile::exists(zaklad + "/instalacia-dokoncena"));
            QCOMPARE(Dotaz(server, "SELECT COUNT(*) FROM irpar_pracoviska WHERE Spojenie = 0").toInt(), 1);
            Dotaz(server, "INSERT INTO FarlLic (CisFarmy, Nazov) VALUES ('A99999', 'Skúšobná')");
        }
        // Restarted, and restarted once more with the marks of the
        // installation lost: the data stay, the scripts add nothing twice.
        for (const bool bezZnaciek : {false, true}) {
            if (bezZnaciek) {
                QVERIFY(QFile::remove(zaklad + "/instalacia-dokoncena"));
                QVERIFY(QFile::remove(zaklad + "/systemove-tabulky"));
            }
            TSukromnyServer znova(zaklad, QStringLiteral(VURADEDE_DB_SKRIPTY));
            SPUSTI(znova);
            QVERIFY(znova.SpustenyNami());
            QCOMPARE(Dotaz(znova, "SELECT CONCAT(COUNT(*), '|', MAX(Nazov)) FROM FarlLic").toString(),
                     QStringLiteral("1|Skúšobná"));
            QCOMPARE(Dotaz(znova, "SELECT COUNT(*) FROM irpar_pracoviska WHERE Spojenie = 0").toInt(), 1);
            QVERIFY(QFile::exists(zaklad + "/instalacia-dokoncena"));
        }
    }

    // What an interrupted installer of the server left is moved aside and the
    // installation starts on an empty folder.
    void zvysokInstalatoraSaOdlozi()
    {
        QTemporaryDir adresar;
        QVERIFY(QDir().mkpath(adresar.filePath("data/mysql")));
        QVERIFY(ZapisTestovySubor(adresar.filePath("data/mysql/db.frm"), "nedokončené"));
        TSukromnyServer server(adresar.path(), QStringLiteral(VURADEDE_DB_SKRIPTY));
        SPUSTI(server);
        QVERIFY(Dotaz(server, "SELECT COUNT(*) FROM kodudal").toInt() > 20);
        const QStringList odlozene = QDir(adresar.path()).entryList({"data-nedokoncene-*"}, QDir::Dirs);
        QCOMPARE(odlozene.size(), 1);
        QFile odlozeny(adresar.filePath(odlozene.first() + "/mysql/db.frm"));
        QVERIFY(odlozeny.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(odlozeny.readAll()), QStringLiteral("nedokončené"));
    }

    // Only this user may reach the server: its folder and the socket's folder
    // (also the private folder in /tmp for a long path) are closed to others.
    void socketLenPrePouzivatela_data()
    {
        QTest::addColumn<QString>("podadresar");
        QTest::newRow("socket v adresári databázy") << QString("db");
        QTest::newRow("dlhá cesta: socket v /tmp") << QString("dlha-cesta-").repeated(10);
    }
    void socketLenPrePouzivatela()
    {
        QFETCH(QString, podadresar);
        QTemporaryDir adresar;
        const QString zaklad = adresar.filePath(podadresar);
        TSukromnyServer server(zaklad, QStringLiteral(VURADEDE_DB_SKRIPTY));
        SPUSTI(server);
        const QString adresarSocketu = QFileInfo(server.Socket()).path();
        QCOMPARE(adresarSocketu == zaklad, podadresar == "db");
        for (const QString &priecinok : {zaklad, adresarSocketu}) {
            struct stat st{};
            QCOMPARE(::stat(QFile::encodeName(priecinok).constData(), &st), 0);
            QCOMPARE(st.st_mode & 07777, 0700u);
            QCOMPARE(st.st_uid, ::geteuid());
        }
        if (::geteuid() != 0)
            QSKIP("another user's attempt needs root to switch users");
        QCOMPARE(PripojenieInehoPouzivatela(server.Socket()), EACCES);
    }

    // A folder for the socket that another user made in /tmp beforehand
    // would let that user in: the server refuses to use it.
    void cudziAdresarSocketu()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to make a folder that belongs to another user");
        QTemporaryDir adresar;
        TSukromnyServer server(adresar.filePath(QString("dlha-cesta-").repeated(10)), QStringLiteral(VURADEDE_DB_SKRIPTY));
        const QByteArray cudzi = QFile::encodeName(QFileInfo(server.Socket()).path());
        QVERIFY(::mkdir(cudzi.constData(), 0777) == 0);
        const auto uprac = qScopeGuard([&cudzi] { ::rmdir(cudzi.constData()); });
        QVERIFY(::chown(cudzi.constData(), 65534, 65534) == 0);
        try {
            server.Spusti();
            server.Zastav();
            QFAIL("the server used a folder of another user");
        } catch (const TChybaServera &chyba) {
            QVERIFY2(chyba.Text().contains("nepatrí tomuto používateľovi"), qPrintable(chyba.Text()));
        }
    }

    void zastaralyPidSubor()
    {
        QTemporaryDir adresar;
        TSukromnyServer server(adresar.path(), QStringLiteral(VURADEDE_DB_SKRIPTY));
        SPUSTI(server);
        server.Zastav();
        // A pid file left behind by a crash names a process that is gone.
        QVERIFY(ZapisTestovySubor(adresar.filePath("mariadb.pid"), "999999\n"));
        TSukromnyServer znova(adresar.path(), QStringLiteral(VURADEDE_DB_SKRIPTY));
        SPUSTI(znova);
        QVERIFY(znova.SpustenyNami());
        QVERIFY(Dotaz(znova, "SELECT COUNT(*) FROM kodudal").toInt() > 20);
        znova.Zastav();
    }

    void adresarSaNedaVytvorit()
    {
        QTemporaryDir adresar;
        QFile subor(adresar.filePath("subor"));
        QVERIFY(subor.open(QIODevice::WriteOnly));
        subor.close();
        TSukromnyServer server(adresar.filePath("subor/databaza"), QStringLiteral(VURADEDE_DB_SKRIPTY));
        try {
            server.Spusti();
            QFAIL("started in a folder that cannot exist");
        } catch (const TChybaServera &chyba) {
            QVERIFY2(chyba.Text().startsWith(QStringLiteral("Nepodarilo sa vytvoriť adresár databázy")),
                     qPrintable(chyba.Text()));
        }
    }

    void serverKtorySaNespustiUkazeSvojZaznam()
    {
        QTemporaryDir adresar;
        {
            TSukromnyServer server(adresar.path(), QStringLiteral(VURADEDE_DB_SKRIPTY));
            SPUSTI(server);
            server.Zastav();
        }
        // A damaged system tablespace keeps the server from coming up.
        QFile tablespace(adresar.filePath("data/ibdata1"));
        QVERIFY(tablespace.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tablespace.write(QByteArray(4096, 'x'));
        tablespace.close();
        TSukromnyServer server(adresar.path(), QStringLiteral(VURADEDE_DB_SKRIPTY));
        try {
            server.Spusti();
            server.Zastav();
            QFAIL("a server without its system tables started");
        } catch (const TChybaServera &chyba) {
            QVERIFY2(chyba.Text().startsWith(QStringLiteral("Databázový server sa nespustil")), qPrintable(chyba.Text()));
            QVERIFY2(chyba.Text().contains(QLatin1String("[ERROR]")), qPrintable(chyba.Text()));
        }
    }
};

QTEST_GUILESS_MAIN(TestSukromnyServer)
#include "tst_sukromnyserver.moc"
