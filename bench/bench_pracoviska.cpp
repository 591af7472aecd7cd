// Eight workstations saving at once for a minute on the database of 5 own
// farms with 4,000 animals each and 200,000 movements: eight programs (this
// benchmark's own processes, each with its own connection) enter purchases
// of new animals onto their farm, sales to another own farm (the departure
// with its automatic arrival there) and slaughters, the departures of
// animals drawn from the first 200 of a random farm, so that they often
// meet on one animal. Then it checks that no save was lost (the movements
// written are the ones the saves reported) and the register's rules: every
// animal on a farm has its arrival there as its last movement there, and no
// animal is on a farm it last left (on two farms).
// Prints the saves per second, the slowest save and the refusals.
// "--farmy 50" runs it at ten times the herd; "--sekundy N" for another length.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "UOdsun.h"
#include "UPrisun.h"

namespace {

constexpr int pocetPracovisk = 8;

int Cislo(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery dotaz(db);
    Otvor(dotaz, sql);
    return dotaz.next() ? dotaz.value(0).toInt() : -1;
}

struct TVysledok
{
    int Ulozene = 0;
    int Odmietnute = 0;
    int Znova = 0;  // told to try again
    int Chyby = 0;
    int Pohybov = 0;  // the movements the saves wrote
    double Najdlhsie = 0;
};

// One workstation: saves for the given seconds, then prints its result.
int Pracovisko(const QString &nastavenia, int poradie, int farmy, int sekundy)
{
    TDataModuleHlavny dm(TNastavenia::Nacitaj(nastavenia));
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    TBenchFarma hlavny;
    dm.NastavSpolocne(&hlavny);
    QSqlQuery udalosti(db);
    udalosti.prepare(QStringLiteral("SELECT * FROM kodudal WHERE typ='O'"));
    const QList<TUdalost> udalostiOdsunu = NacitajUdalosti(udalosti);
    QRandomGenerator nahoda(quint32(poradie + 1));
    const int mojaFarma = 1 + poradie % farmy;
    const auto cisloFarmy = [](int farma) { return QStringLiteral("A%1").arg(farma, 5, 10, QLatin1Char('0')); };

    TVysledok vysledok;
    int novych = 0;
    QElapsedTimer beh;
    beh.start();
    while (beh.elapsed() < sekundy * 1000) {
        const int druh = nahoda.bounded(3);
        QElapsedTimer cas;
        cas.start();
        try {
            if (druh == 0) {
                // A purchase of a new animal from a registered holder.
                hlavny.AktFarmaID = mojaFarma;
                hlavny.AktCisFarmy = cisloFarmy(mojaFarma);
                TPrisun prisun;
                prisun.Udal_ID = 18;
                prisun.DatUdal = QDate::currentDate();
                prisun.POCisFarmy = QStringLiteral("C33333");
                TZviera &z = prisun.Zviera;
                z.ZVStat = QStringLiteral("SK");
                z.JCNARV = QStringLiteral("9%1%2").arg(poradie, 2, 10, QLatin1Char('0')).arg(++novych, 9, 10, QLatin1Char('0'));
                z.DatNar = QDate(2023, 5, 1);
                z.Pohlavie = QStringLiteral("1");
                z.PL1 = QStringLiteral("SS");
                z.Pk1 = 100;
                TKontextPrisunu kontext = KontextFarmy(mojaFarma, hlavny);
                kontext.Udalost = TUdalost{18, QStringLiteral("00"), QString(), QStringLiteral("0")};
                kontext.Plemena = {QStringLiteral("SS")};
                kontext.Otazka = [](const QString &) { return true; };
                const TKontrolaPrisunu kontrola = KontrolaPrisunu(dm, prisun, kontext);
                if (kontrola.Odmietnutie) {
                    std::fprintf(stderr, "arrival refused: %s\n", qPrintable(kontrola.Odmietnutie->Sprava));
                    ++vysledok.Odmietnute;
                } else {
                    UlozPrisun(dm, prisun, kontext, kontrola.StavZvierata);
                    ++vysledok.Ulozene;
                    vysledok.Pohybov += 1;
                }
            } else {
                // A sale to another own farm, or a slaughter, of one of the
                // first animals of a farm.
                const int farma = 1 + nahoda.bounded(farmy);
                hlavny.AktFarmaID = farma;
                hlavny.AktCisFarmy = cisloFarmy(farma);
                QSqlQuery zviera(db);
                Otvor(zviera, QStringLiteral("SELECT ZVStat, JCNARV FROM RegZv WHERE Farma_ID = %1 ORDER BY JCNARV "
                                             "LIMIT 1 OFFSET %2")
                                  .arg(farma)
                                  .arg(nahoda.bounded(200)));
                if (!zviera.next())
                    continue;
                const QStringList zoznam{PolozkaZoznamu(zviera.value(0).toString(), zviera.value(1).toString())};
                const TKontextOdsunu kontext{farma, cisloFarmy(farma), udalostiOdsunu, QDate::currentDate()};
                TPolozkyOdsunu polozky;
                polozky.DatumOdsunu = QDate::currentDate();
                polozky.DatumUhynu = QDate::currentDate();
                polozky.Skupina = QStringLiteral("1");
                const bool predaj = druh == 1;
                if (predaj) {
                    polozky.UdalId = 19;  // 00: to a registered holder, here an own farm
                    polozky.FarmaKam = cisloFarmy(1 + (farma + nahoda.bounded(farmy - 1)) % farmy);
                } else {
                    polozky.UdalId = 22;  // 51: slaughter
                }
                const TKontrolaOdsunu kontrola = KontrolaOdsunu(dm, polozky, kontext, zoznam);
                const TUlozenieOdsunu ulozenie =
                    kontrola.Odmietnutie ? TUlozenieOdsunu{} : UlozOdsun(dm, kontrola.Odsun, kontext, zoznam);
                if (kontrola.Odmietnutie || ulozenie.Odmietnutie) {
                    ++vysledok.Odmietnute;
                } else {
                    ++vysledok.Ulozene;
                    vysledok.Pohybov += ulozenie.AutomatickyPrisun ? 2 : 1;
                }
            }
        } catch (const TChyba &chyba) {
            // The loser of two saves of one animal is told to try again.
            if (chyba.Text().endsWith(QStringLiteral("práve zapisuje iné pracovisko, skúste to znova."))) {
                ++vysledok.Znova;
            } else {
                std::fprintf(stderr, "save failed: %s\n", qPrintable(chyba.Text()));
                ++vysledok.Chyby;
            }
        }
        vysledok.Najdlhsie = qMax(vysledok.Najdlhsie, cas.nsecsElapsed() / 1e6);
    }
    std::printf("%d %d %d %d %d %.1f\n", vysledok.Ulozene, vysledok.Odmietnute, vysledok.Znova, vysledok.Chyby,
                vysledok.Pohybov, vysledok.Najdlhsie);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 5 && QLatin1String(argv[1]) == QLatin1String("pracovisko"))
        return Pracovisko(QString::fromLocal8Bit(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));

    int sekundy = 60;
    for (int i = 1; i + 1 < argc; ++i)
        if (QLatin1String(argv[i]) == QLatin1String("--sekundy"))
            sekundy = atoi(argv[i + 1]);
    const int farmy = PocetFariem(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    NaplnStado(db, farmy, 4000, 10);
    const int pohybovPred = Cislo(db, QStringLiteral("SELECT COUNT(*) FROM pohyby"));

    // The workstations reach the same server through a settings file.
    QTemporaryDir adresar;
    const QString nastavenia = adresar.filePath(QStringLiteral("nastavenia.ini"));
    {
        QSettings subor(nastavenia, QSettings::IniFormat);
        subor.setValue(QStringLiteral("databaza/socket"), server.Nastavenia().Socket);
        subor.setValue(QStringLiteral("databaza/pouzivatel"), server.Nastavenia().Pouzivatel);
        subor.setValue(QStringLiteral("databaza/heslo"), server.Nastavenia().Heslo);
    }
    QList<QProcess *> pracoviska;
    for (int i = 0; i < pocetPracovisk; ++i) {
        auto *proces = new QProcess(&app);
        proces->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces->start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("pracovisko"), nastavenia, QString::number(i), QString::number(farmy),
                       QString::number(sekundy)});
        pracoviska << proces;
    }
    TVysledok spolu;
    for (QProcess *proces : pracoviska) {
        proces->waitForFinished((sekundy + 120) * 1000);
        const QStringList cisla = QString::fromUtf8(proces->readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        if (proces->exitCode() != 0 || cisla.size() != 6) {
            std::printf("a workstation failed: %s\n", qPrintable(cisla.join(QLatin1Char(' '))));
            return 1;
        }
        spolu.Ulozene += cisla[0].toInt();
        spolu.Odmietnute += cisla[1].toInt();
        spolu.Znova += cisla[2].toInt();
        spolu.Chyby += cisla[3].toInt();
        spolu.Pohybov += cisla[4].toInt();
        spolu.Najdlhsie = qMax(spolu.Najdlhsie, cisla[5].toDouble());
    }

    const int zapisanych = Cislo(db, QStringLiteral("SELECT COUNT(*) FROM pohyby")) - pohybovPred;
    // The last arrival or departure of an animal on each farm it has been
    // on: an arrival exactly on the farm the register keeps it on.
    const int porusenia = Cislo(db, QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT p.ZVStat, p.JCNARV, p.Farma_ID, MAX(p.id_pohybu) AS posledny "
        "FROM pohyby p JOIN kodudal k ON k.Udal_ID = p.Udal_ID WHERE k.Typ = 'O' OR k.PreEdit NOT IN ('6', '7') "
        "GROUP BY p.ZVStat, p.JCNARV, p.Farma_ID) x "
        "JOIN pohyby p ON p.id_pohybu = x.posledny JOIN kodudal k ON k.Udal_ID = p.Udal_ID "
        "JOIN RegZv r ON r.ZVStat = x.ZVStat AND r.JCNARV = x.JCNARV "
        "WHERE (k.Typ = 'P') <> (IFNULL(r.Farma_ID, 0) = x.Farma_ID)"));
    const int bezPrisunu = Cislo(db, QStringLiteral(
        "SELECT COUNT(*) FROM RegZv r WHERE r.Farma_ID > 0 AND NOT EXISTS "
        "(SELECT 1 FROM pohyby p WHERE p.ZVStat = r.ZVStat AND p.JCNARV = r.JCNARV AND p.Farma_ID = r.Farma_ID)"));
    std::printf("%d workstations, %d s, %d own farms of 4000 animals:\n"
                "  %d saves (%.1f per second), %d refused by their checks, %d told to try again, %d failed\n"
                "  slowest save %.1f ms\n"
                "  movements written %d, reported by the saves %d\n"
                "  animals whose last movement on a farm contradicts the register %d, on a farm without arrival %d\n",
                pocetPracovisk, sekundy, farmy, spolu.Ulozene, spolu.Ulozene / double(sekundy), spolu.Odmietnute,
                spolu.Znova, spolu.Chyby, spolu.Najdlhsie, zapisanych, spolu.Pohybov, porusenia, bezPrisunu);
    return zapisanych == spolu.Pohybov && porusenia == 0 && bezPrisunu == 0 && spolu.Chyby == 0 ? 0 : 1;
}
