// The farm view's "Stav stáda": the herd's numbers from the movements of a
// farm counted by hand, the charts drawn from them, their numbers on hover,
// a click on a movements' bar listing those movements, the charts saved.
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>

#include "FStavStada.h"
#include "OdpovedeOknam.h"
#include "OknoPohladov.h"
#include "SkriptovaneSpravy.h"
#include "TestDB.h"
#include "TestSDatabazou.h"
#include "TestSubor.h"
#include "UStavStada.h"

namespace {

// Farm C30003 (Farma_ID 3), its animals' stays counted by hand:
//   901 female, bought 10.01.2025, a data correction (39) in February, an
//       abortion (08) on her in July, stays; her departure of 01.04.2026
//       lies after the day of the count;
//   902 male, bought and sent to a slaughterhouse on 05.03.2025 (same day);
//   903 female, bought 20.02.2025, sold 10.05.2025, bought back 01.08.2025;
//   904 male, born 03.06.2025 and sold 25.06.2025 (one month);
//   905 female, born 20.10.2025; 906 male, bought 15.09.2025;
//   907 female, bought 20.01.2025, taken by predators (41) 01.12.2025;
//   908 male, bought 04.04.2025, lost (40) 30.04.2025;
//   909 female, entered of unknown origin (82) 02.02.2026;
//   910 female, bought 10.04.2025, sent to a rendering plant 20.05.2025.
const char *const farmaGrafov[] = {
    "INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov) VALUES (3, 'C30003', 'Farma Grafy')",
    "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie, PL1, Pk1) VALUES"
    " (3, 1, 'SK', '000000000901', '2023-01-05', '1', 'SS', 100), (0, 1, 'SK', '000000000902', '2024-06-01', '2', 'SS', 100),"
    " (3, 1, 'SK', '000000000903', '2024-02-10', '1', 'SS', 100), (0, 1, 'SK', '000000000904', '2025-06-03', '2', 'SS', 100),"
    " (3, 1, 'SK', '000000000905', '2025-10-20', '1', 'SS', 100), (3, 1, 'SK', '000000000906', '2025-04-01', '2', 'SS', 100),"
    " (0, 1, 'SK', '000000000907', '2024-09-09', '1', 'SS', 100), (0, 1, 'SK', '000000000908', '2020-01-01', '2', 'SS', 100),"
    " (3, 1, 'SK', '000000000909', '2022-05-05', '1', 'SS', 100), (0, 1, 'SK', '000000000910', '2023-03-03', '1', 'SS', 100)",
    "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, PoStat, Pohlavie,"
    " DatNar, DatumEvid) VALUES"
    " (901, 3, 1, 18, 'SK', '000000000901', '2025-01-10', 'A11111', 'SK', '1', '2023-01-05', '2025-01-10 08:00:00'),"
    " (902, 3, 1, 10, 'SK', '000000000901', '2025-02-01', '', 'SK', '1', '2023-01-05', '2025-02-01 08:00:00'),"
    " (903, 3, 1, 33, 'SK', '000000000901', '2025-07-07', '', 'SK', '1', '2023-01-05', '2025-07-07 08:00:00'),"
    " (904, 3, 1, 19, 'SK', '000000000901', '2026-04-01', 'A22222', 'SK', '1', '2023-01-05', '2026-04-01 08:00:00'),"
    " (905, 3, 1, 18, 'SK', '000000000902', '2025-03-05', 'A11111', 'SK', '2', '2024-06-01', '2025-03-05 08:00:00'),"
    " (906, 3, 1, 19, 'SK', '000000000902', '2025-03-05', 'B12345', 'SK', '2', '2024-06-01', '2025-03-05 09:00:00'),"
    " (907, 3, 1, 18, 'SK', '000000000903', '2025-02-20', 'A11111', 'SK', '1', '2024-02-10', '2025-02-20 08:00:00'),"
    " (908, 3, 1, 19, 'SK', '000000000903', '2025-05-10', 'A55555', 'SK', '1', '2024-02-10', '2025-05-10 08:00:00'),"
    " (909, 3, 1, 18, 'SK', '000000000903', '2025-08-01', 'A55555', 'SK', '1', '2024-02-10', '2025-08-01 08:00:00'),"
    " (910, 3, 1, 1, 'SK', '000000000904', '2025-06-03', '', 'SK', '2', '2025-06-03', '2025-06-03 08:00:00'),"
    " (911, 3, 1, 19, 'SK', '000000000904', '2025-06-25', 'A66666', 'SK', '2', '2025-06-03', '2025-06-25 08:00:00'),"
    " (912, 3, 1, 2, 'SK', '000000000905', '2025-10-20', '', 'SK', '1', '2025-10-20', '2025-10-20 08:00:00'),"
    " (913, 3, 1, 18, 'SK', '000000000906', '2025-09-15', 'A11111', 'SK', '2', '2025-04-01', '2025-09-15 08:00:00'),"
    " (914, 3, 1, 18, 'SK', '000000000907', '2025-01-20', 'A11111', 'SK', '1', '2024-09-09', '2025-01-20 08:00:00'),"
    " (915, 3, 1, 21, 'SK', '000000000907', '2025-12-01', '', 'SK', '1', '2024-09-09', '2025-12-01 08:00:00'),"
    " (916, 3, 1, 18, 'SK', '000000000908', '2025-04-04', 'A11111', 'SK', '2', '2020-01-01', '2025-04-04 08:00:00'),"
    " (917, 3, 1, 20, 'SK', '000000000908', '2025-04-30', '', 'SK', '2', '2020-01-01', '2025-04-30 08:00:00'),"
    " (918, 3, 1, 4, 'SK', '000000000909', '2026-02-02', '', 'SK', '1', '2022-05-05', '2026-02-02 08:00:00'),"
    " (919, 3, 1, 18, 'SK', '000000000910', '2025-04-10', 'A11111', 'SK', '1', '2023-03-03', '2025-04-10 08:00:00'),"
    " (920, 3, 1, 19, 'SK', '000000000910', '2025-05-20', 'K00001', 'SK', '1', '2023-03-03', '2025-05-20 08:00:00')",
};

// Each month as "MM/yyyy females males | birth purchase other-in sale slaughter death other-out".
QStringList Mesiace(const TStavStada &stav)
{
    QStringList mesiace;
    for (const TMesiacStada &m : stav.Mesiace) {
        QStringList pohyby;
        for (const int p : m.Pohyby)
            pohyby << QString::number(p);
        mesiace << QStringLiteral("%1 %2 %3 | %4").arg(m.Mesiac.toString("MM/yyyy")).arg(m.Samice).arg(m.Samce)
                       .arg(pohyby.join(' '));
    }
    return mesiace;
}

const QStringList rucneSpocitane = {
    "01/2025 2 0 | 0 2 0 0 0 0 0", "02/2025 3 0 | 0 1 0 0 0 0 0", "03/2025 3 0 | 0 1 0 0 1 0 0",
    "04/2025 4 0 | 0 2 0 0 0 0 1", "05/2025 2 0 | 0 0 0 1 0 1 0", "06/2025 2 0 | 1 0 0 1 0 0 0",
    "07/2025 2 0 | 0 0 0 0 0 0 0", "08/2025 3 0 | 0 1 0 0 0 0 0", "09/2025 3 1 | 0 1 0 0 0 0 0",
    "10/2025 4 1 | 1 0 0 0 0 0 0", "11/2025 4 1 | 0 0 0 0 0 0 0", "12/2025 3 1 | 0 0 0 0 0 1 0",
    "01/2026 3 1 | 0 0 0 0 0 0 0", "02/2026 4 1 | 0 0 1 0 0 0 0", "03/2026 4 1 | 0 0 0 0 0 0 0"};

} // namespace

class TestStavStada : public TTestSDatabazou
{
    Q_OBJECT

    QTemporaryDir m_adresar;

    // The point of a bar's middle in the chart view's viewport.
    static QPoint Stlpec(QChartView *graf, int index, qreal hodnota)
    {
        QApplication::processEvents();  // the chart laid out at the view's size
        QChart *chart = graf->chart();
        const QPointF bod = chart->mapToPosition(QPointF(index, hodnota / 2), chart->series().first());
        return graf->mapFromScene(chart->mapToScene(bod));
    }

    // Whether the point lies on the bar of the month `index` that spans the
    // values `od` to `po` (a bar takes half its month's width).
    static bool NaStlpci(QChartView *graf, const QPoint &bod, int index, qreal od, qreal po)
    {
        QChart *chart = graf->chart();
        const QPointF h = chart->mapToValue(chart->mapFromScene(graf->mapToScene(bod)), chart->series().first());
        return qAbs(h.x() - index) < 0.25 && h.y() > std::min(od, po) && h.y() < std::max(od, po);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_adresar.isValid());
        PripravDatabazu();
    }
    void init()
    {
        ZacniTest();
        for (const char *sql : farmaGrafov)
            VYKONAJ_SQL(db(), sql);
    }
    void cleanup() { SkonciTest(); }

    // The numbers behind the charts against the hand count: a same-day
    // arrival and departure, an animal that left and came back, one born
    // and sold in a month, movements that move no animal, one after the
    // day of the count; the months since the first movement up to today.
    void rucnePocty()
    {
        const TStavStada stav = StavStada(db(), 3, QDate(2026, 3, 15));
        QCOMPARE(Mesiace(stav), rucneSpocitane);
        // today: 901, 903, 909 over 24 months, 905 under 6 (females); 906 of 11 months
        QCOMPARE(stav.VekSamice, (std::array<int, 4>{1, 0, 0, 3}));
        QCOMPARE(stav.VekSamce, (std::array<int, 4>{0, 1, 0, 0}));
    }

    // 24 months at most: the stays that began before the first month count
    // at its end; 901's departure is now in the past.
    void poslednych24Mesiacov()
    {
        const TStavStada stav = StavStada(db(), 3, QDate(2027, 6, 15));
        const QStringList mesiace = Mesiace(stav);
        QCOMPARE(mesiace.size(), 24);
        QCOMPARE(mesiace.first(), QStringLiteral("07/2025 2 0 | 0 0 0 0 0 0 0"));
        QCOMPARE(mesiace.mid(0, 9), rucneSpocitane.mid(6));
        QCOMPARE(mesiace[9], QStringLiteral("04/2026 3 1 | 0 0 0 1 0 0 0"));
        QCOMPARE(mesiace.last(), QStringLiteral("06/2027 3 1 | 0 0 0 0 0 0 0"));
        // 905 is 19 months old now, 906 26
        QCOMPARE(stav.VekSamice, (std::array<int, 4>{0, 0, 1, 2}));
        QCOMPARE(stav.VekSamce, (std::array<int, 4>{0, 0, 0, 1}));
        // A farm without movements: its current month, nobody.
        QCOMPARE(Mesiace(StavStada(db(), 2, QDate(2015, 1, 1))), QStringList{"01/2015 0 0 | 0 0 0 0 0 0 0"});
    }

    void vekovaTrieda_data()
    {
        QTest::addColumn<QDate>("narodeny");
        QTest::addColumn<int>("trieda");
        QTest::newRow("narodený dnes") << QDate(2026, 3, 15) << 0;
        QTest::newRow("deň pred 6 mesiacmi") << QDate(2025, 9, 16) << 0;
        QTest::newRow("presne 6 mesiacov") << QDate(2025, 9, 15) << 1;
        QTest::newRow("deň pred rokom") << QDate(2025, 3, 16) << 1;
        QTest::newRow("presne rok") << QDate(2025, 3, 15) << 2;
        QTest::newRow("deň pred 2 rokmi") << QDate(2024, 3, 16) << 2;
        QTest::newRow("presne 2 roky") << QDate(2024, 3, 15) << 3;
    }
    void vekovaTrieda()
    {
        QFETCH(QDate, narodeny);
        QFETCH(int, trieda);
        QCOMPARE(VekovaTrieda(narodeny, QDate(2026, 3, 15)), trieda);
    }

    // The tab draws the numbers of today; hovering a bar shows its number;
    // a click on the bar of a month's sales lists those sales on the
    // movements tab (not the month's other departures), and unticking that
    // filter lists the month's departures again.
    void zalozka()
    {
        TOknoPohladov okno(*dm);
        KROK(okno.Vyber(QStringLiteral("Farma: C30003")));
        okno.Farma<QTabWidget>("PageControlFarma")->setCurrentIndex(5);
        auto *ramec = okno.Farma<TFrameStavStada>("FrameStavStada");
        const TStavStada stav = StavStada(db(), 3, QDate::currentDate());
        QCOMPARE(Mesiace(ramec->Stav()), Mesiace(stav));
        const int jun = int(stav.Mesiace.size()) - 1 - ((QDate::currentDate().year() - 2025) * 12 + QDate::currentDate().month() - 6);
        QCOMPARE(stav.Mesiace[jun].Mesiac, QDate(2025, 6, 1));

        auto *stavGraf = ramec->GrafStavu();
        const auto sady = qobject_cast<QStackedBarSeries *>(stavGraf->chart()->series().first())->barSets();
        QCOMPARE(sady.size(), 2);
        for (int i = 0; i < stav.Mesiace.size(); ++i) {
            QCOMPARE(int(sady[0]->at(i)), stav.Mesiace[i].Samice);
            QCOMPARE(int(sady[1]->at(i)), stav.Mesiace[i].Samce);
        }
        auto *hodnota = okno.Farma<QLabel>("LabelHodnota");
        QTest::mouseMove(stavGraf->viewport(), QPoint(1, 1));  // the bar is entered from outside
        QTest::mouseMove(stavGraf->viewport(), Stlpec(stavGraf, jun + 3, 3));
        QTRY_COMPARE(hodnota->text(), QStringLiteral("09/2025 samice: 3 (spolu 4)"));

        auto *pohyby = ramec->GrafPohybov();
        QTest::mouseMove(pohyby->viewport(), Stlpec(pohyby, jun, 1));
        QTRY_COMPARE(hodnota->text(), QStringLiteral("06/2025 narodenie: 1"));
        // As a pointer does: the sale's bar entered near its top, its value
        // shown beside the pointer, then a click a little lower on the same
        // bar goes to whatever window lies under the pointer there.
        QTest::mouseMove(pohyby->viewport(), Stlpec(pohyby, jun - 1, -0.3));
        QTRY_COMPARE(hodnota->text(), QStringLiteral("05/2025 predaj: 1"));
        auto *bublina = okno.Farma<QLabel>("LabelBublinaPohyby");
        QVERIFY(bublina->isVisible());
        QCOMPARE(bublina->text(), QStringLiteral("05/2025 predaj: 1"));
        // the bubble lets the pointer through to the chart
        QCOMPARE(QApplication::widgetAt(bublina->mapToGlobal(bublina->rect().center())), pohyby->viewport());
        const QPoint klik = Stlpec(pohyby, jun - 1, -0.3) + QPoint(6, 22);
        QVERIFY(NaStlpci(pohyby, klik, jun - 1, 0, -1));
        const QPoint globalny = pohyby->viewport()->mapToGlobal(klik);
        QWidget *podUkazovatelom = QApplication::widgetAt(globalny);
        QTest::mouseClick(podUkazovatelom, Qt::LeftButton, {}, podUkazovatelom->mapFromGlobal(globalny));
        QCOMPARE(okno.Farma<QTabWidget>("PageControlFarma")->currentIndex(), 2);
        auto *zoznam = okno.Farma<QTableView>("DBGridPohyby");
        QCOMPARE(TOknoPohladov::Riadky(zoznam, {"JCNARV", "Kod", "DatUdal", "POCisFarmy"}),
                 QStringList{"000000000903 00 2025-05-10 A55555"});
        auto *druh = okno.Farma<QCheckBox>("CheckBoxDruhPohybu");
        QVERIFY(druh->isVisible());
        QCOMPARE(druh->text(), QStringLiteral("Len pohyby druhu „predaj“ (z grafu Stav stáda)"));
        QCOMPARE(okno.Farma<QCheckBox>("CheckBoxDatUdal")->text(), QStringLiteral("Filter zapnutý"));
        // the printout of the list names the kind among its filters
        spravy->Okna << NastaveniaZostavy(TVystupZostavy::Pdf);
        spravy->Subory << m_adresar.filePath("pohyby.pdf");
        QTest::mouseClick(okno.Farma<QPushButton>("BitBtn2"), Qt::LeftButton);
        QVERIFY(TextSuboru(m_adresar.filePath("pohyby.pdf"))
                    .contains("Typ pohybu: odsun, dátum pohybu: od 01.05.2025 do 31.05.2025, udalosť: druh pohybu predaj"));
        QTest::mouseClick(druh, Qt::LeftButton, {}, QPoint(6, druh->height() / 2));  // on its box
        QVERIFY(!druh->isVisible());
        // the month's departures, the kind no longer asked
        QCOMPARE(TOknoPohladov::Riadky(zoznam, {"JCNARV", "Kod", "DatUdal"}),
                 (QStringList{"000000000903 00 2025-05-10", "000000000910 00 2025-05-20"}));
        okno.Farma<QTabWidget>("PageControlFarma")->setCurrentIndex(5);
        QVERIFY(!bublina->isVisible());  // no value left over from before the switch
        QTest::mouseClick(pohyby->viewport(), Qt::LeftButton, {}, Stlpec(pohyby, jun, 1));
        QCOMPARE(TOknoPohladov::Riadky(zoznam, {"JCNARV", "Kod", "DatUdal"}), QStringList{"000000000904 01 2025-06-03"});

        // every axis line at a whole number of animals
        for (QChartView *graf : {stavGraf, pohyby, ramec->GrafVeku()}) {
            const auto *y = qobject_cast<QValueAxis *>(graf->chart()->axes(Qt::Vertical).first());
            const qreal krok = (y->max() - y->min()) / (y->tickCount() - 1);
            QVERIFY2(krok >= 1 && krok == std::floor(krok), qPrintable(graf->objectName()));
        }

        auto *vek = ramec->GrafVeku();
        const auto vekSady = qobject_cast<QAbstractBarSeries *>(vek->chart()->series().first())->barSets();
        for (int t = 0; t < PocetVekovychTried; ++t) {
            QCOMPARE(int(vekSady[0]->at(t)), stav.VekSamice[t]);
            QCOMPARE(int(vekSady[1]->at(t)), stav.VekSamce[t]);
        }
    }

    // "Uložiť ako obrázok": the file asked for in the output folder, a PNG
    // of the chart as shown or a PDF page; a cancelled dialog writes nothing.
    void ulozitObrazok()
    {
        TOknoPohladov okno(*dm);
        KROK(okno.Vyber(QStringLiteral("Farma: C30003")));
        okno.Farma<QTabWidget>("PageControlFarma")->setCurrentIndex(5);
        auto *tlacidlo = okno.Farma<QPushButton>("ButtonUlozStav");
        QCOMPARE(tlacidlo->text(), QStringLiteral("Uložiť ako obrázok"));
        const QString png = m_adresar.filePath("stav.png");
        const QString pdf = m_adresar.filePath("stav.pdf");
        spravy->Subory << QString() << png << pdf;
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(tlacidlo, Qt::LeftButton);
        QCOMPARE(spravy->Dialogy.size(), 3);
        QVERIFY(spravy->Dialogy[0].Subor.endsWith("/Vystup/Stav_stada.png"));
        QCOMPARE(spravy->Texty(), (QStringList{"Graf je uložený v súbore " + QDir::toNativeSeparators(png),
                                               "Graf je uložený v súbore " + QDir::toNativeSeparators(pdf)}));
        const QImage obrazok(png);
        QCOMPARE(obrazok.size(), okno.Farma<QChartView>("ChartViewStav")->size() *
                                     okno.Farma<QChartView>("ChartViewStav")->devicePixelRatioF());
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
    }

    // The inspection pack ends with the three charts on a page of their own.
    void podkladyPreKontrolu()
    {
        TOknoPohladov okno(*dm);
        KROK(okno.Vyber(QStringLiteral("Farma: C30003")));
        okno.Farma<QTabWidget>("PageControlFarma")->setCurrentIndex(3);
        const QString pdf = m_adresar.filePath("kontrola.pdf");
        spravy->Subory << pdf;
        okno.Farma<QPushButton>("BitBtnKontrola")->click();
        const QStringList text = TextSuboru(pdf);
        const qsizetype pohyby = text.indexOf(QRegularExpression("^Pohyby zvierat za obdobie.*"));
        QVERIFY2(pohyby > 0 && text.indexOf("Stav stáda") > pohyby, qPrintable(text.join('\n')));
        QProcess pdfimages;
        pdfimages.start("pdfimages", {"-list", pdf});
        QVERIFY(pdfimages.waitForFinished(20000));
        const QStringList obrazky = QString::fromUtf8(pdfimages.readAllStandardOutput())
                                        .split('\n')
                                        .filter(QRegularExpression("^\\s*\\d+\\s+\\d+\\s+image\\s"));
        QCOMPARE(obrazky.size(), 3);
    }
};

QTEST_MAIN(TestStavStada)
#include "tst_stavStada.moc"
