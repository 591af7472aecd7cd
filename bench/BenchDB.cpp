/*
 * Runs the benchmarks' shared machinery: a private MariaDB server in a temporary folder, reached
 * over its socket with the settings that Nastavenia() builds. NaplnStado fills that database from
 * MariaDB's seq_1_to_N sequence tables. CasProcesora adds the server's processor time from /proc
 * to this process's own. TCasServera reads the server's time per statement from its slow log,
 * which it switches on. Vykonaj and Cislo turn any failed statement into an exception, and Suhrn
 * turns a series of times into one printed line.
 */
#include "BenchDB.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

TBenchServer::TBenchServer()
{
    // m_adresar is declared before m_server, so the folder exists when the server is built in it,
    // and the server is destroyed before the folder is removed.
    m_server = std::make_unique<TSukromnyServer>(m_adresar.path(), QStringLiteral(VURADEDE_DB_SKRIPTY));
    m_server->Spusti();
}

TBenchServer::~TBenchServer()
{
    m_server->Zastav();
}

// The connection goes over the server's socket, with the user and password that TSukromnyServer
// fixes.
TNastavenia TBenchServer::Nastavenia() const
{
    TNastavenia n;
    n.Pripojenie = TNastavenia::Sposob::Server;
    n.Socket = m_server->Socket();
    n.Pouzivatel = TSukromnyServer::Pouzivatel;
    n.Heslo = TSukromnyServer::Heslo;
    return n;
}

void Vykonaj(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery dotaz(db);
    if (!dotaz.exec(sql))
        throw std::runtime_error((sql + QLatin1Char('\n') + dotaz.lastError().text()).toStdString());
}

// The server's share comes from the pid in mariadb.pid inside the server folder. If the file or
// /proc cannot be read, that share stays 0.
double TBenchServer::CasProcesora() const
{
    // utime and stime, the 14th and 15th fields, in clock ticks.
    QFile pid(QDir(m_adresar.path()).filePath(QStringLiteral("mariadb.pid")));
    QFile stat;
    double serverMs = 0;
    if (pid.open(QIODevice::ReadOnly)) {
        stat.setFileName(QStringLiteral("/proc/%1/stat").arg(pid.readAll().trimmed().toLongLong()));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray text = stat.readAll();
            // The command name in parentheses may hold spaces, so the fields are split after the
            // last ')' and its following space. The first field after it is field 3, so utime (14)
            // is index 11 and stime (15) is index 12. For example, 250 ticks at 100 ticks a second
            // give 2500 ms.
            const QList<QByteArray> polia = text.mid(text.lastIndexOf(')') + 2).split(' ');
            serverMs = (polia.value(11).toDouble() + polia.value(12).toDouble()) * 1000.0 / ::sysconf(_SC_CLK_TCK);
        }
    }
    // Adds user and system time as seconds × 1000 plus microseconds ÷ 1000.
    const auto ms = [](int kto) {
        rusage r{};
        ::getrusage(kto, &r);
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
    };
    return serverMs + ms(RUSAGE_SELF) + ms(RUSAGE_CHILDREN);
}

// Only a "--farmy" that has a value after it counts, and the first one wins. A value that is not a
// number, or is below 1, throws.
int PocetFariem(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--farmy") {
            bool cislo = false;
            const int farmy = QByteArray(argv[i + 1]).toInt(&cislo);
            if (!cislo || farmy < 1)
                throw std::invalid_argument("--farmy needs a positive number");
            return farmy;
        }
    return 5;
}

// Animal seq goes to farm 1 + (seq − 1) DIV zvierat. With 4000 animals a farm, seq 4000 is on farm
// 1 and seq 4001 on farm 2. Farm seq 1 gets CisFarmy A00001, and JCNARV is seq padded to 12
// digits.
void NaplnStado(const QSqlDatabase &db, int farmy, int zvierat, int pohybov)
{
    const int spolu = farmy * zvierat;
    Vykonaj(db, QStringLiteral("INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov) "
                               "SELECT seq, CONCAT('A', LPAD(seq, 5, '0')), CONCAT('Farma ', seq) FROM seq_1_to_%1")
                    .arg(farmy));
    Vykonaj(db, QStringLiteral("INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie, PL1, Pk1, "
                               "UzitZam) "
                               "SELECT 1 + (seq - 1) DIV %1, 0, 'SK', LPAD(seq, 12, '0'), "
                               "'2015-01-01' + INTERVAL (seq MOD 3000) DAY, IF(seq MOD 3 = 0, '2', '1'), 'SS', 100, "
                               "IF(seq MOD 3 = 0, '0', '1') FROM seq_1_to_%2")
                    .arg(zvierat)
                    .arg(spolu));
    // Every animal arrives (code 00) and then has further events on its farm;
    // five farms a statement, so that none outlasts the connection's timeout.
    for (int prva = 1; prva <= farmy; prva += 5)
        Vykonaj(db, QStringLiteral("INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, "
                                   "POCisFarmy, Pohlavie, DatNar, DatumEvid) "
                                   "SELECT r.Farma_ID, 0, IF(p.seq = 1, 18, 30), r.ZVStat, r.JCNARV, "
                                   "r.DatNar + INTERVAL (p.seq * 60) DAY, 'C33333', r.Pohlavie, r.DatNar, "
                                   "TIMESTAMP(r.DatNar + INTERVAL (p.seq * 60) DAY) "
                                   "FROM RegZv r, seq_1_to_%1 p WHERE r.Farma_ID BETWEEN %2 AND %3")
                        .arg(pohybov)
                        .arg(prva)
                        .arg(prva + 4));
    // The statistics a working database has long settled on.
    Vykonaj(db, QStringLiteral("ANALYZE TABLE FarlLic, RegZv, pohyby"));
}

// With long_query_time 0 every statement is logged into mysql.slow_log. Any statement the server
// refuses throws from here.
TCasServera::TCasServera(const QSqlDatabase &db) : m_db(db)
{
    Vykonaj(m_db, QStringLiteral("SET GLOBAL log_output = 'TABLE'"));
    Vykonaj(m_db, QStringLiteral("SET GLOBAL long_query_time = 0"));
    Vykonaj(m_db, QStringLiteral("SET SESSION long_query_time = 0"));
    Vykonaj(m_db, QStringLiteral("SET GLOBAL slow_query_log = 1"));
    // A session keeps the value it began with.
    Vykonaj(m_db, QStringLiteral("SET SESSION slow_query_log = 1"));
}

// Runs without Vykonaj, so a failure cannot throw from the destructor. Only the global slow log is
// switched off.
TCasServera::~TCasServera()
{
    QSqlQuery dotaz(m_db);
    dotaz.exec(QStringLiteral("SET GLOBAL slow_query_log = 0"));
}

// The TRUNCATE is logged too, which is why zaznamyMerania leaves it out.
void TCasServera::Zacni()
{
    Vykonaj(m_db, QStringLiteral("TRUNCATE TABLE mysql.slow_log"));
}

namespace {

// The log's rows of the measured statements: not its own emptying and reading.
const QString zaznamyMerania = QStringLiteral(
    " FROM mysql.slow_log WHERE sql_text NOT LIKE 'TRUNCATE TABLE mysql.slow_log%'");

// Returns the first column of the first row. It throws when the statement fails or returns no row.
double Cislo(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery dotaz(db);
    if (!dotaz.exec(sql) || !dotaz.next())
        throw std::runtime_error((sql + QLatin1Char('\n') + dotaz.lastError().text()).toStdString());
    return dotaz.value(0).toDouble();
}

} // namespace

double TCasServera::Cas()
{
    // COALESCE makes an empty log give 0 ms.
    return Cislo(m_db, QStringLiteral("SELECT COALESCE(SUM(TIME_TO_SEC(query_time)), 0) * 1000") + zaznamyMerania);
}

int TCasServera::Prikazov()
{
    return int(Cislo(m_db, QStringLiteral("SELECT COUNT(*)") + zaznamyMerania));
}

// casy is taken by value, so the sort leaves the caller's list alone. The median is the element at
// size/2: with 4 times, that is the third smallest. At least one time is expected.
QString Suhrn(const QString &nazov, QList<double> casy)
{
    std::sort(casy.begin(), casy.end());
    return QStringLiteral("%1: median %2 ms, min %3 ms, max %4 ms (%5 runs)")
        .arg(nazov)
        .arg(casy[casy.size() / 2], 0, 'f', 1)
        .arg(casy.first(), 0, 'f', 1)
        .arg(casy.last(), 0, 'f', 1)
        .arg(casy.size());
}
