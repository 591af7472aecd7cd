// Times the arrival correction window on a farm with 40,000 arrivals (5 own
// farms of 4,000 animals, 200,000 movements): the window shown with its
// arrival list (its first screenful and the count), a screenful more read as
// the list scrolls, and a movement of the list shown in the controls; each
// beside the server's own time for its statements (its slow log with
// long_query_time=0).
// "--farmy 50" runs it at ten times the herd.
#include <QApplication>
#include <QStatusBar>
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
    TCasServera casServera(dm.ADOConnectionVuradeDE());
    QList<double> zobrazenia, zobrazeniaServera;
    for (int i = 0; i < 7; ++i) {
        // lists the farm's arrivals and shows the newest
        casServera.Zmeraj(zobrazenia, zobrazeniaServera, [&] { okno.ZobrazPre(1); });
        okno.hide();
    }
    okno.ZobrazPre(1);
    QAbstractItemModel *model = zoznam->model();
    QList<double> dalsie, dalsieServera;
    for (int i = 0; i < 25 && model->canFetchMore({}); ++i)
        casServera.Zmeraj(dalsie, dalsieServera, [&] { model->fetchMore({}); });
    const int riadkov = model->rowCount();
    QList<double> pohyby, pohybyServera;
    for (int i = 0; i < 25; ++i) {
        // rows spread over the rows read, the last ones included
        const int riadok = (riadkov - 1) - (i * 1597) % riadkov;
        casServera.Zmeraj(pohyby, pohybyServera, [&] { zoznam->setCurrentIndex(model->index(riadok, 0)); });
    }
    const QString stav = TestOkno::Ovladac<QStatusBar>(&okno, "StatusBarPrisuny")->currentMessage();
    std::printf("%s\n%s\n%s\n%s\n%s\n%s\narrivals read: %d; %s\n",
                qPrintable(Suhrn(QStringLiteral("FormShow, arrival list of a farm with 40000 arrivals"), zobrazenia)),
                qPrintable(Suhrn(QStringLiteral("  the server's own time for its statements"), zobrazeniaServera)),
                qPrintable(Suhrn(QStringLiteral("fetchMore, a screenful more as the list scrolls"), dalsie)),
                qPrintable(Suhrn(QStringLiteral("  the server's own time for its statements"), dalsieServera)),
                qPrintable(Suhrn(QStringLiteral("ZobrazPrisun, a movement of that list"), pohyby)),
                qPrintable(Suhrn(QStringLiteral("  the server's own time for its statements"), pohybyServera)), riadkov,
                qPrintable(stav));
    NastavSpravy(nullptr);
    return spravy.Necakane == 0 && stav == QStringLiteral("Počet prísunov: 40000") ? 0 : 1;
}
