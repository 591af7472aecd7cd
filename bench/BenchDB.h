#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "UNastavenia.h"
#include "USpolocne.h"
#include "USukromnyServer.h"

// A private database server in a temporary folder, installed from the
// program's scripts, for one benchmark run.
class TBenchServer
{
public:
    TBenchServer();
    ~TBenchServer();
    TNastavenia Nastavenia() const;
    // The processor time so far, in milliseconds, of the server, of this
    // program and of the tools it ran and waited for: on a machine that
    // others share, the measure that their load does not stretch.
    double CasProcesora() const;

private:
    QTemporaryDir m_adresar;
    std::unique_ptr<TSukromnyServer> m_server;
};

// The main window's shared state with farm 1 (A00001) current; its services do nothing.
class TBenchFarma final : public TSpolocneUdaje
{
public:
    TBenchFarma()
    {
        AktFarmaID = 1;
        AktCisFarmy = QStringLiteral("A00001");
    }
    void ZmenAktFarmu(const QString &) override {}
    void ZobrazAktFarmu() override {}
    void SkryPohlady() override {}
    void NastavPriradenieMajitela() override {}
    void NacitajStrom() override {}
};

// Runs one statement; a failure throws std::runtime_error with the
// statement and the server's text.
void Vykonaj(const QSqlDatabase &db, const QString &sql);

// The number of own farms of the benchmark database, from the arguments
// "--farmy N": 5 when not given, 50 for ten times the herd.
int PocetFariem(int argc, char *argv[]);

// Fills a database with `farmy` own farms of `zvierat` animals each, every
// animal with `pohybov` movements (its arrival first), in a few statements.
void NaplnStado(const QSqlDatabase &db, int farmy, int zvierat, int pohybov);

// The server's own time for the statements that any connection runs, read
// from its slow log kept in a table with long_query_time=0: Zacni() empties
// the log, Cas() sums the statements logged since, in milliseconds.
class TCasServera
{
public:
    explicit TCasServera(const QSqlDatabase &db);
    ~TCasServera();
    void Zacni();
    double Cas();
    // Statements logged since Zacni(), for a look at what the time went to.
    int Prikazov();

    // Runs the action and adds its time to `casy` and the server's time for
    // its statements to `casyServera`, in milliseconds.
    template <typename TAkcia>
    void Zmeraj(QList<double> &casy, QList<double> &casyServera, const TAkcia &akcia)
    {
        Zacni();
        QElapsedTimer cas;
        cas.start();
        akcia();
        casy << cas.nsecsElapsed() / 1e6;
        casyServera << Cas();
    }

private:
    QSqlDatabase m_db;
};

// Median and extremes of a series of times in milliseconds, one line.
QString Suhrn(const QString &nazov, QList<double> casy);
