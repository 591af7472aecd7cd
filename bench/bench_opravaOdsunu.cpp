// Times the departure correction window on a farm with 36,000 departures
// (5 own farms of 4,000 animals, 200,000 movements; farm A00001's movements
// after each arrival are departures, the last one of each animal a sale to
// the own farm A00002 with its automatic arrival there): the window shown with its
// departure list (its first screenful), a screenful more read as the list
// scrolls, a departure of the list shown in the controls, and the correction
// of a sale's date with its automatic arrival and the list's update, the
// list read afresh in each of its orders (by ear tag, departure date,
// recording); each
// beside the server's own time for its statements (its slow log with
// long_query_time=0).
// "--farmy 50" runs it at ten times the herd.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <cstdio>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "FOpravaOdsunu.h"
#include "TestOkno.h"
#include "UDatum.h"
#include "USpolocne.h"
#include "UOvladaceDB.h"
#include "USpravy.h"
#include "UZoznam.h"

namespace {

// The confirmations of a correction are counted; any other message means
// the window did not do what it should.
class TSpravy final : public TRozhranieSprav
{
public:
    TOdpoved Ukaz(const TSprava &sprava) override
    {
        if (sprava.Text.startsWith(QStringLiteral("Oprava odsunu bola vložená.")))
            ++Opravy;
        else if (!sprava.Text.startsWith(QStringLiteral("Automatický prísun"))) {
            std::printf("unexpected message: %s\n", qPrintable(sprava.Text));
            ++Necakane;
        }
        return TOdpoved::OK;
    }
    QString VyberSubor(const TSuborovyDialog &) override { return {}; }
    int Opravy = 0;
    int Necakane = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    NaplnStado(db, PocetFariem(argc, argv), 4000, 10);
    // The events after each arrival on farm A00001 become its departures:
    // slaughters, and the last one a sale to the own farm A00002.
    Vykonaj(db, QStringLiteral("UPDATE pohyby SET Udal_ID = IF(DatUdal = DatNar + INTERVAL 600 DAY, 19, 22), "
                               "POCisFarmy = IF(DatUdal = DatNar + INTERVAL 600 DAY, 'A00002', '') "
                               "WHERE Farma_ID = 1 AND Udal_ID = 30"));
    Vykonaj(db, QStringLiteral("INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, "
                               "Pohlavie, DatNar, DatumEvid) "
                               "SELECT 2, 0, 18, ZVStat, JCNARV, DatUdal, 'A00001', Pohlavie, DatNar, DatumEvid "
                               "FROM pohyby WHERE Farma_ID = 1 AND Udal_ID = 19"));
    Vykonaj(db, QStringLiteral("ANALYZE TABLE pohyby"));
    TBenchFarma farma;
    dm.NastavSpolocne(&farma);
    TSpravy spravy;
    NastavSpravy(&spravy);

    TFormOpravaOdsunu okno(dm, farma);
    auto *zoznam = TestOkno::Ovladac<QTableView>(&okno, "DBGridOdsuny");
    TCasServera casServera(db);
    QList<double> zobrazenia, zobrazeniaServera;
    for (int i = 0; i < 7; ++i) {
        // lists the farm's departures and shows the newest
        casServera.Zmeraj(zobrazenia, zobrazeniaServera, [&] { okno.ZobrazPre(1); });
        okno.hide();
    }
    okno.ZobrazPre(1);
    auto *model = qobject_cast<TZoznam *>(zoznam->model());
    QList<double> dalsie, dalsieServera;
    for (int i = 0; i < 25 && model->canFetchMore({}); ++i)
        casServera.Zmeraj(dalsie, dalsieServera, [&] { model->fetchMore({}); });
    const int riadkov = model->rowCount();
    QList<double> odsuny, odsunyServera;
    for (int i = 0; i < 25; ++i) {
        // rows spread over the rows read, the last ones included
        const int riadok = (riadkov - 1) - (i * 1597) % riadkov;
        casServera.Zmeraj(odsuny, odsunyServera, [&] { zoznam->setCurrentIndex(model->index(riadok, 0)); });
    }
    // Sales to the own farm: the departure and its automatic arrival re-dated.
    QList<double> opravy, opravyServera;
    auto *datum = TestOkno::Ovladac<TDatum>(&okno, "DateTimePickerDatumOdsunu");
    auto *uloz = TestOkno::Ovladac<QPushButton>(&okno, "BitBtnUloz");
    for (int i = 0; i < 9; ++i) {
        zoznam->setCurrentIndex(zoznam->model()->index(2 * i, 0));
        if (zoznam->model()->index(2 * i, 3).data().toString() != QLatin1String("A00002"))
            zoznam->setCurrentIndex(zoznam->model()->index(2 * i + 1, 0));
        // The animal sold is where its automatic arrival put it.
        Vykonaj(db, QStringLiteral("UPDATE RegZv SET Farma_ID = 2 WHERE JCNARV = '%1'")
                        .arg(zoznam->model()->index(zoznam->currentIndex().row(), 1).data().toString()));
        datum->setDate(datum->date().addDays(-1));
        casServera.Zmeraj(opravy, opravyServera, [&] { uloz->click(); });
    }
    // Each order chosen in turn, a few times over; the farm picker the window
    // owns has an order of the same name.
    QList<QRadioButton *> tlacidlaPoradia;
    for (auto *triedenie : okno.findChildren<TRadioHodnoty *>(QStringLiteral("RadioGroupTriedenie")))
        if (triedenie->window() == &okno)
            tlacidlaPoradia = triedenie->findChildren<QRadioButton *>();
    QList<QList<double>> poradia(tlacidlaPoradia.size()), poradiaServera(tlacidlaPoradia.size());
    for (int i = 0; i < 5; ++i)
        for (int p = 0; p < tlacidlaPoradia.size(); ++p)
            casServera.Zmeraj(poradia[p], poradiaServera[p], [&] { tlacidlaPoradia[p]->click(); });
    const int odsunov = model->Pocet();
    const QString naServeri = QStringLiteral("  the server's own time for its statements");
    std::printf("%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n",
                qPrintable(Suhrn(QStringLiteral("FormShow, departure list of a farm with 36000 departures"),
                                 zobrazenia)),
                qPrintable(Suhrn(naServeri, zobrazeniaServera)),
                qPrintable(Suhrn(QStringLiteral("fetchMore, a screenful more as the list scrolls"), dalsie)),
                qPrintable(Suhrn(naServeri, dalsieServera)),
                qPrintable(Suhrn(QStringLiteral("NacitajOdsun, a departure of that list"), odsuny)),
                qPrintable(Suhrn(naServeri, odsunyServera)),
                qPrintable(Suhrn(QStringLiteral("BitBtnUlozClick, a sale to an own farm re-dated with its arrival"),
                                 opravy)),
                qPrintable(Suhrn(naServeri, opravyServera)));
    for (int p = 0; p < tlacidlaPoradia.size(); ++p)
        std::printf("%s\n%s\n",
                    qPrintable(Suhrn(QStringLiteral("RadioGroupTriedenie, the list read afresh by ") +
                                         tlacidlaPoradia[p]->text(),
                                     poradia[p])),
                    qPrintable(Suhrn(naServeri, poradiaServera[p])));
    std::printf("departures read: %d of %d\n", riadkov, odsunov);
    NastavSpravy(nullptr);
    return spravy.Necakane == 0 && spravy.Opravy == opravy.size() && odsunov == 36000 ? 0 : 1;
}
