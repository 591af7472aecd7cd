// Times the main window's search as the user types, on 5 own farms of 4,000
// animals with 200,000 movements, every tenth animal gone from the farms:
// each keystroke of a five-digit end of an ear tag (the query and the list
// filled), beside the server's own time for the same statements from its
// slow log (long_query_time 0) in the same run.
// "--farmy 50" runs it at ten times the herd.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>
#include <cstdio>
#include <stdexcept>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "FHlavny.h"
#include "TestOkno.h"
#include "UHladanie.h"

namespace {

// The server's times of the search statements logged since the last call, in milliseconds.
QList<double> CasyServera(const QSqlDatabase &db)
{
    QSqlQuery dotaz(db);
    if (!dotaz.exec(QStringLiteral("SELECT TIME_TO_SEC(query_time) * 1000 FROM mysql.slow_log "
                                   "WHERE sql_text LIKE '%JCNARVOtocene LIKE%' AND sql_text NOT LIKE '%slow_log%'")))
        throw std::runtime_error(dotaz.lastError().text().toStdString());
    QList<double> casy;
    while (dotaz.next())
        casy << dotaz.value(0).toDouble();
    Vykonaj(db, QStringLiteral("TRUNCATE mysql.slow_log"));
    return casy;
}

void Stlac(QLineEdit *pole, const QChar &znak)
{
    QKeyEvent stlacenie(QEvent::KeyPress, Qt::Key_0 + znak.digitValue(), Qt::NoModifier, QString(znak));
    QApplication::sendEvent(pole, &stlacenie);
}

} // namespace

// The herd, every animal whose number ends in 7 sold away from the farms.
void Napln(const QSqlDatabase &db, int farmy);
// Types the ends and prints the times.
int Meraj(TDataModuleHlavny &dm, int farmy);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    try {
        // Filled through a connection of its own: two million movements take
        // longer than the program's connection waits for one statement.
        {
            QSqlDatabase plnenie = QSqlDatabase::addDatabase(QStringLiteral("QMARIADB"), QStringLiteral("plnenie"));
            plnenie.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + server.Nastavenia().Socket);
            plnenie.setUserName(server.Nastavenia().Pouzivatel);
            plnenie.setPassword(server.Nastavenia().Heslo);
            plnenie.setDatabaseName(QStringLiteral("VuradeDE"));
            if (!plnenie.open())
                throw std::runtime_error(plnenie.lastError().text().toStdString());
            Napln(plnenie, PocetFariem(argc, argv));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plnenie"));
        return Meraj(dm, PocetFariem(argc, argv));
    } catch (const std::exception &chyba) {
        // Returned rather than thrown on, so that the server is stopped.
        std::fprintf(stderr, "%s\n", chyba.what());
        return 1;
    }
}

void Napln(const QSqlDatabase &db, int farmy)
{
    NaplnStado(db, farmy, 4000, 10);
    Vykonaj(db, QStringLiteral("INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, "
                               "POCisFarmy, Pohlavie, DatNar, DatumEvid) "
                               "SELECT Farma_ID, 0, 19, ZVStat, JCNARV, '2025-06-01', 'D44444', Pohlavie, DatNar, "
                               "'2025-06-01 10:00:00' FROM RegZv WHERE JCNARV LIKE '%7'"));
    Vykonaj(db, QStringLiteral("UPDATE RegZv SET Farma_ID = 0 WHERE JCNARV LIKE '%7'"));
    Vykonaj(db, QStringLiteral("ANALYZE TABLE RegZv, pohyby"));
}

int Meraj(TDataModuleHlavny &dm, int farmy)
{
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();

    TFormHlavny::KoniecBezZalohy = true;
    TFormHlavny hlavny(dm);
    hlavny.ZmenAktFarmu(QStringLiteral("A00001"));
    hlavny.show();
    QApplication::processEvents();
    auto *pole = TestOkno::Ovladac<QLineEdit>(&hlavny, "EditHladajZviera");
    auto *zoznam = TestOkno::Ovladac<QTreeWidget>(&hlavny, "TreeViewNajdene");
    pole->setFocus();

    Vykonaj(db, QStringLiteral("SET GLOBAL log_output = 'TABLE'"));
    Vykonaj(db, QStringLiteral("SET SESSION long_query_time = 0"));
    // Every statement, whatever its plan.
    Vykonaj(db, QStringLiteral("SET SESSION log_slow_filter = ''"));
    Vykonaj(db, QStringLiteral("SET GLOBAL slow_query_log = 1"));
    // The session took its value when it connected.
    Vykonaj(db, QStringLiteral("SET SESSION slow_query_log = 1"));
    CasyServera(db);

    // Ends of five digits of animals of the register, typed digit by digit;
    // the window's time and the server's of each keystroke, by digits typed.
    constexpr int Cisel = 30;
    constexpr int Cislic = 5;
    QRandomGenerator nahoda(17);
    QList<QList<double>> okno(Cislic), serverCasy(Cislic), bezOkna(Cislic);
    QList<int> riadky(Cislic);
    for (int i = 0; i < Cisel; ++i) {
        const QString koniec = QStringLiteral("%1").arg(1 + nahoda.bounded(farmy * 4000), 12, 10, QLatin1Char('0')).right(Cislic);
        pole->clear();
        for (int c = 0; c < Cislic; ++c) {
            QElapsedTimer cas;
            cas.start();
            Stlac(pole, koniec.at(c));
            okno[c] << cas.nsecsElapsed() / 1e6;
            riadky[c] += zoznam->topLevelItemCount();
        }
        const QList<double> server = CasyServera(db);
        if (server.size() != Cislic)
            throw std::runtime_error("the slow log holds no time for every keystroke");
        for (int c = 0; c < Cislic; ++c)
            serverCasy[c] << server[c];
        // The same statements without the window: the query and its rows on the client.
        for (int c = 0; c < Cislic; ++c) {
            QElapsedTimer cas;
            cas.start();
            HladajZvierata(db, {QString(), koniec.left(c + 1)});
            bezOkna[c] << cas.nsecsElapsed() / 1e6;
        }
        CasyServera(db);
    }
    Vykonaj(db, QStringLiteral("SET GLOBAL slow_query_log = 0"));

    std::printf("Search as you type, %d farms x 4000 animals, %d ends of %d digits typed digit by digit\n", farmy,
                Cisel, Cislic);
    for (int c = 0; c < Cislic; ++c) {
        const QString nazov = QStringLiteral("%1 digit(s), %2 rows on average").arg(c + 1).arg(riadky[c] / double(Cisel), 0, 'f', 1);
        std::printf("%s\n  %s\n  %s\n", qPrintable(Suhrn(QStringLiteral("keystroke (query + list) ") + nazov, okno[c])),
                    qPrintable(Suhrn(QStringLiteral("query and rows on the client"), bezOkna[c])),
                    qPrintable(Suhrn(QStringLiteral("server's own time (slow log)"), serverCasy[c])));
    }
    QList<double> vsetkyOkno, vsetkyServer;
    for (int c = 0; c < Cislic; ++c) {
        vsetkyOkno << okno[c];
        vsetkyServer << serverCasy[c];
    }
    std::printf("%s\n%s\n", qPrintable(Suhrn(QStringLiteral("every keystroke"), vsetkyOkno)),
                qPrintable(Suhrn(QStringLiteral("server's own time, every keystroke"), vsetkyServer)));
    return 0;
}
