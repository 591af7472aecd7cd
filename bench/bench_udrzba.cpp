// Times a backup and a restore of a database of 5 own farms with 4,000
// animals each and 200,000 movements, as the menu runs them: the backup
// through the dump tool into a temporary file renamed over the chosen one,
// the restore with its file check, its safety backup, the load into the
// staging database, its update and check and the swap; after each, the
// bare client loading the same backup into an empty database. Beside the times
// on the clock: the processor time that each took (which the load of
// others on a shared machine does not stretch), the restore's time as a
// share of the client's, and the machine's load.
// "--farmy 50" runs it at ten times the herd.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "UNastrojeDB.h"
#include "UUdrzba.h"

namespace {

double Median(QList<double> casy)
{
    std::sort(casy.begin(), casy.end());
    return casy[casy.size() / 2];
}

// The machine's load averages over 1, 5 and 15 minutes: the runs' times
// stretch with the work of others.
QString Zatazenie()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QString();
}

// Every register row and movement, to show that the restore gave them back.
QString Pocty(const QSqlDatabase &db)
{
    QSqlQuery dotaz(db);
    Otvor(dotaz, QStringLiteral("SELECT CONCAT((SELECT COUNT(*) FROM RegZv), ' animals, ', "
                                "(SELECT COUNT(*) FROM pohyby), ' movements')"));
    dotaz.next();
    return dotaz.value(0).toString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    NaplnStado(db, PocetFariem(argc, argv), 4000, 10);
    const QString povodne = Pocty(db);
    const TNastrojeDB nastroje = TNastrojeDB::Najdi();
    QTemporaryDir adresar;
    const QString zaloha = adresar.filePath(QStringLiteral("záloha stáda.sql"));

    QList<double> casyZalohy;
    QList<double> casyObnovy;
    QList<double> casyKlienta;
    QList<double> procesorObnovy;
    QList<double> procesorKlienta;
    const QString zatazeniePred = Zatazenie();
    try {
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer cas;
            cas.start();
            ZalohujDatabazu(dm, nastroje, zaloha);
            casyZalohy << cas.nsecsElapsed() / 1e6;
        }
        // Each restore beside a load of the bare client, so that the work
        // of others on a shared machine weighs on both alike.
        const TVolbyKlienta volby(dm);
        for (int i = 0; i < 5; ++i) {
            QSqlQuery zmena(db);
            Otvor(zmena, QStringLiteral("DELETE FROM pohyby WHERE Farma_ID = 1"));
            const double procesor = server.CasProcesora();
            QElapsedTimer cas;
            cas.start();
            NacitajSkript(dm, nastroje, TDruhSkriptu::Zaloha, zaloha, adresar.filePath(QStringLiteral("pred.sql")));
            casyObnovy << cas.nsecsElapsed() / 1e6;
            procesorObnovy << server.CasProcesora() - procesor;
            if (Pocty(db) != povodne) {
                std::printf("the restore gave %s instead of %s\n", qPrintable(Pocty(db)), qPrintable(povodne));
                return 1;
            }
            QSqlQuery prazdna(db);
            Otvor(prazdna, QStringLiteral("DROP DATABASE IF EXISTS klient_bench"));
            Otvor(prazdna, QStringLiteral("CREATE DATABASE klient_bench"));
            const double procesorKlientom = server.CasProcesora();
            QElapsedTimer casKlienta;
            casKlienta.start();
            if (SpustiProgram(nastroje.Klient, {volby.Argument(), QStringLiteral("klient_bench")}, zaloha) != 0) {
                std::printf("the client failed to load the backup\n");
                return 1;
            }
            casyKlienta << casKlienta.nsecsElapsed() / 1e6;
            procesorKlienta << server.CasProcesora() - procesorKlientom;
        }
    } catch (const TChyba &chyba) {
        std::printf("%s\n", qPrintable(chyba.Text()));
        return 1;
    }
    std::printf("%s (%s, %lld MB)\n%s\n%s\n%s\n%s\n",
                qPrintable(Suhrn(QStringLiteral("backup"), casyZalohy)), qPrintable(povodne),
                static_cast<long long>(QFileInfo(zaloha).size() >> 20),
                qPrintable(Suhrn(QStringLiteral("restore (check, safety backup, staging load, update, swap)"),
                                 casyObnovy)),
                qPrintable(Suhrn(QStringLiteral("the bare client loading the backup into an empty database"),
                                 casyKlienta)),
                qPrintable(Suhrn(QStringLiteral("processor time of the restore (server, tools, program)"),
                                 procesorObnovy)),
                qPrintable(Suhrn(QStringLiteral("processor time of the bare client's load (server, client)"),
                                 procesorKlienta)));
    std::printf("restore / bare client (medians): %.2f; load average before %s, after %s\n",
                Median(casyObnovy) / Median(casyKlienta), qPrintable(zatazeniePred), qPrintable(Zatazenie()));
    return 0;
}
