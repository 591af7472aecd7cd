// Starts ("start") or stops ("stop") the throwaway database server of a test
// run. The start makes a new server from the installation scripts and writes
// the settings file through which every test program reaches it. The server
// also listens on a free TCP port of 127.0.0.1 for a workstation's user with
// only the rights a workstation needs, named by a second settings file.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <arpa/inet.h>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "TestDB.h"
#include "TestPracovisko.h"
#include "USql.h"
#include "USukromnyServer.h"

namespace {

// A TCP port of 127.0.0.1 that nothing listens on now.
int VolnyPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t dlzka = sizeof adresa;
    int port = 0;
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr *>(&adresa), sizeof adresa) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr *>(&adresa), &dlzka) == 0)
        port = ntohs(adresa.sin_port);
    if (s >= 0)
        ::close(s);
    return port;
}

// The workstation's user: its rows, temporary tables, and the sight of the
// other connections (to clear the rows of ended ones).
void VytvorPouzivatelaPracoviska(const TSukromnyServer &server)
{
    const QString nazov = QStringLiteral("spravca");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMARIADB"), nazov);
        db.setUserName(TSukromnyServer::Pouzivatel);
        db.setPassword(TSukromnyServer::Heslo);
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + server.Socket());
        if (!db.open())
            throw TChybaServera(TextChyby(db.lastError()));
        QSqlQuery dotaz(db);
        for (const QString &prikaz :
             {QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY '%2'").arg(TestPracovisko::Pouzivatel, TestPracovisko::Heslo),
              QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE TEMPORARY TABLES ON VuradeDE.* TO '%1'@'127.0.0.1'")
                  .arg(TestPracovisko::Pouzivatel),
              QStringLiteral("GRANT PROCESS ON *.* TO '%1'@'127.0.0.1'").arg(TestPracovisko::Pouzivatel)}) {
            if (!dotaz.exec(prikaz))
                throw TChybaServera(TextChyby(dotaz.lastError()));
        }
    }
    QSqlDatabase::removeDatabase(nazov);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestDB::PripravAplikaciu();
    const QString prikaz = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    TSukromnyServer server(TestDB::AdresarServera(), QStringLiteral(VURADEDE_DB_SKRIPTY));
    try {
        server.ZastavBeziaci();
        if (prikaz == QLatin1String("stop"))
            return 0;
        if (prikaz != QLatin1String("start")) {
            std::fprintf(stderr, "usage: vuradede_testserver start|stop\n");
            return 2;
        }
        QDir(TestDB::AdresarServera()).removeRecursively();
        QElapsedTimer cas;
        cas.start();
        const int port = VolnyPort();
        server.PocuvajNaPorte(port);
        server.Spusti();
        VytvorPouzivatelaPracoviska(server);
        QSettings nastavenia(TestDB::SuborNastaveni(), QSettings::IniFormat);
        nastavenia.clear();
        nastavenia.setValue(QStringLiteral("databaza/socket"), server.Socket());
        nastavenia.setValue(QStringLiteral("databaza/pouzivatel"), TSukromnyServer::Pouzivatel);
        nastavenia.setValue(QStringLiteral("databaza/heslo"), TSukromnyServer::Heslo);
        nastavenia.setValue(QStringLiteral("instalacia/koren"), QStringLiteral(VURADEDE_TEST_HOME "/koren"));
        nastavenia.sync();
        QFile::setPermissions(TestDB::SuborNastaveni(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QSettings pracovisko(TestPracovisko::SuborNastaveni(), QSettings::IniFormat);
        pracovisko.clear();
        pracovisko.setValue(QStringLiteral("databaza/server"), QStringLiteral("127.0.0.1"));
        pracovisko.setValue(QStringLiteral("databaza/port"), port);
        pracovisko.setValue(QStringLiteral("databaza/pouzivatel"), TestPracovisko::Pouzivatel);
        pracovisko.setValue(QStringLiteral("databaza/heslo"), TestPracovisko::Heslo);
        pracovisko.setValue(QStringLiteral("instalacia/koren"), QStringLiteral(VURADEDE_TEST_HOME "/koren"));
        pracovisko.sync();
        QFile::setPermissions(TestPracovisko::SuborNastaveni(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        std::printf("test database server ready in %lld ms on %s\n", static_cast<long long>(cas.elapsed()),
                    qPrintable(server.Socket()));
        return 0;
    } catch (const TChybaServera &chyba) {
        std::fprintf(stderr, "%s\n", qPrintable(chyba.Text()));
        return 1;
    }
}
