// Times the arrival correction window on a farm with 40,000 arrivals (5 own
// farms of 4,000 animals, 200,000 movements): the window shown with its
// arrival list, and a movement of the list shown in the controls.
// "--farmy 50" runs it at ten times the herd.
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <cstdio>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "FOpravaPrisunu.h"
#include "TestOkno.h"
#include "USpolocne.h"
#include "USpravy.h"

namespace {

// Any message means the window did not show what it should: counted.
class TSpravy final : public TRozhranieSprav
{
public:
    TOdpoved Ukaz(const TSprava &sprava) override
    {
        std::printf("unexpected message: %s\n", qPrintable(sprava.Text));
        ++Necakane;
        return TOdpoved::OK;
    }
    QString VyberSubor(const TSuborovyDialog &) override { return {}; }
    int Necakane = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    NaplnStado(dm.ADOConnectionVuradeDE(), PocetFariem(argc, argv), 4000, 10);
    TBenchFarma farma;
    dm.NastavSpolocne(&farma);
    TSpravy spravy;
    NastavSpravy(&spravy);

    TFormOpravaPrisunu okno(dm, farma);
    auto *zoznam = TestOkno::Ovladac<QTableView>(&okno, "DBGridPrisuny");
    QList<double> zobrazenia;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer cas;
        cas.start();
        okno.ZobrazPre(1);  // lists the farm's arrivals and shows the newest
        zobrazenia << cas.nsecsElapsed() / 1e6;
        okno.hide();
    }
    okno.ZobrazPre(1);
    const int riadkov = zoznam->model()->rowCount();
    QList<double> pohyby;
    for (int i = 0; i < 25; ++i) {
        // rows spread over the whole list, the last ones included
        const int riadok = (riadkov - 1) - (i * 1597) % riadkov;
        QElapsedTimer cas;
        cas.start();
        zoznam->setCurrentIndex(zoznam->model()->index(riadok, 0));
        pohyby << cas.nsecsElapsed() / 1e6;
    }
    std::printf("%s\n%s\narrivals listed: %d\n",
                qPrintable(Suhrn(QStringLiteral("FormShow, arrival list of a farm with 40000 arrivals"), zobrazenia)),
                qPrintable(Suhrn(QStringLiteral("ZobrazPrisun, a movement of that list"), pohyby)), riadkov);
    NastavSpravy(nullptr);
    return spravy.Necakane == 0 && riadkov == 40000 ? 0 : 1;
}
