// The program on the screens of today's laptops: sharp pictures and icons on
// a screen scaled to 200 % (the test runs with QT_SCALE_FACTOR=2), and
// windows that fit a 1366 × 768 screen. Also the program's name and icon.
#include <QApplication>
#include <algorithm>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "DMHlavny.h"
#include "FHlavny.h"
#include "FOPrograme.h"
#include "FPrvaFarma.h"
#include "FUvodny.h"
#include "TestMriezka.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UIkony.h"
#include "UStart.h"

namespace {

// A 1366 × 768 screen less a desktop panel (40) and a window's title bar (30).
const QSize miestoNaOkno(1366, 698);

// Lists and grids show at least this many rows in a window's default size.
constexpr int najmenejRiadkov = 8;

// Whole rows the list shows in its present size.
int ViditelneRiadky(const QAbstractItemView *zoznam)
{
    int vyskaRiadku = zoznam->fontMetrics().height();
    if (const auto *mriezka = qobject_cast<const QTableView *>(zoznam))
        vyskaRiadku = mriezka->verticalHeader()->defaultSectionSize();
    else if (zoznam->model() && zoznam->model()->rowCount() > 0)
        vyskaRiadku = std::max(vyskaRiadku, zoznam->sizeHintForRow(0));
    return zoznam->viewport()->height() / vyskaRiadku;
}

// Whether the control is a part of a list or a scroll area, which shows it
// scrolled or within its own frame.
bool VPosuvnejPlohe(const QWidget *ovladac, const QWidget *okno)
{
    for (const QWidget *w = ovladac->parentWidget(); w && w != okno; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    return false;
}

// What of the window, as shown, is cut off: a list showing fewer rows than
// it should, a control reaching beyond the window's edge.
QStringList NedostatkyOkna(QWidget *okno)
{
    QStringList nedostatky;
    for (QWidget *ovladac : okno->findChildren<QWidget *>()) {
        if (!ovladac->isVisible() || ovladac->window() != okno)
            continue;
        const QRect miesto(ovladac->mapTo(okno, QPoint(0, 0)), ovladac->size());
        if (!VPosuvnejPlohe(ovladac, okno) && !okno->rect().contains(miesto))
            nedostatky << QStringLiteral("%1.%2 (%3) mimo okna").arg(okno->objectName(), ovladac->objectName(), QString::fromLatin1(ovladac->metaObject()->className()));
        const auto *zoznam = qobject_cast<const QAbstractItemView *>(ovladac);
        if (zoznam && !qobject_cast<const QHeaderView *>(zoznam) && ViditelneRiadky(zoznam) < najmenejRiadkov)
            nedostatky << QStringLiteral("%1.%2 (%3) ukazuje %4 riadky").arg(okno->objectName(), ovladac->objectName(), QString::fromLatin1(ovladac->metaObject()->className())).arg(ViditelneRiadky(zoznam));
        const auto *mriezka = qobject_cast<const QTableView *>(ovladac);
        if (mriezka && mriezka->model() && !TestMriezka::OrezaneTitulky(*mriezka).isEmpty())
            nedostatky << QStringLiteral("%1.%2 oreže %3").arg(okno->objectName(), ovladac->objectName(), TestMriezka::OrezaneTitulky(*mriezka).join(QStringLiteral(", ")));
    }
    return nedostatky;
}

// Empty when the pixmap is drawn for its place at the given scale, not
// enlarged from fewer pixels; otherwise what it is.
QString Neostry(const QPixmap &obrazok, const QSize &miesto, qreal pomer, const QString &co)
{
    if (obrazok.size() == (QSizeF(miesto) * pomer).toSize() && qFuzzyCompare(obrazok.devicePixelRatio(), pomer))
        return {};
    return QStringLiteral("%1: %2×%3 device pixels at %4").arg(co).arg(obrazok.width()).arg(obrazok.height()).arg(obrazok.devicePixelRatio());
}

} // namespace

class TestObrazovka : public TTestSDatabazou
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        PripravProgram();
        QCOMPARE(qApp->devicePixelRatio(), 2.0);  // the run's scale, that the checks below rely on
    }
    void init() { ZacniTest(); }
    void cleanup() { SkonciTest(); }

    // The name and organisation place the settings and the database in the
    // folders the README names; the windows carry the program's icon in
    // every size of the desktop's menu.
    void menoAIkonaProgramu()
    {
        for (const auto miesto : {QStandardPaths::AppConfigLocation, QStandardPaths::AppDataLocation})
            QVERIFY2(QStandardPaths::writableLocation(miesto).endsWith(QStringLiteral("/TOLVA/VuradeDE")),
                     qPrintable(QStandardPaths::writableLocation(miesto)));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("vuradede"));
        QList<int> velkosti;
        for (const QSize &velkost : QApplication::windowIcon().availableSizes())
            velkosti << (velkost.width() == velkost.height() ? velkost.width() : -1);
        std::sort(velkosti.begin(), velkosti.end());
        QCOMPARE(velkosti, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));
    }

    // The tree's and the toolbar's icons at 100, 125, 150, 200 and 300 %.
    void ikonyOstre_data()
    {
        QTest::addColumn<qreal>("pomer");
        for (const qreal pomer : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(pomer * 100))) << pomer;
    }
    void ikonyOstre()
    {
        QFETCH(qreal, pomer);
        TFormHlavny::KoniecBezZalohy = true;
        TFormHlavny hlavny(*dm);
        const QSize stromova(hlavny.style()->pixelMetric(QStyle::PM_SmallIconSize),
                             hlavny.style()->pixelMetric(QStyle::PM_SmallIconSize));
        QStringList neostre;
        for (const TDruhUzla druh : {TDruhUzla::Koren, TDruhUzla::Farma, TDruhUzla::Samec, TDruhUzla::Samica})
            neostre << Neostry(IkonaUzla(druh).pixmap(stromova, pomer), stromova, pomer,
                               QStringLiteral("uzol %1").arg(int(druh)));
        const auto *nastroje = TestOkno::Ovladac<QToolBar>(&hlavny, "ToolBarHlavny");
        int tlacidiel = 0;
        for (const QAction *prikaz : nastroje->actions()) {
            if (prikaz->isSeparator())
                continue;
            ++tlacidiel;
            for (const QIcon::Mode stav : {QIcon::Normal, QIcon::Disabled})
                neostre << Neostry(prikaz->icon().pixmap(nastroje->iconSize(), pomer, stav), nastroje->iconSize(), pomer,
                                   prikaz->objectName());
        }
        QCOMPARE(tlacidiel, 7);
        neostre.removeAll(QString());
        QVERIFY2(neostre.isEmpty(), qPrintable(neostre.join(QStringLiteral(", "))));
    }

    // The splash picture, the main window's background and the about
    // window's logo come from the large picture on this screen, not
    // enlarged from the small one; at 100 % the small one is shown as it is.
    void obrazokUvodu()
    {
        const QImage velky(QStringLiteral(":/obrazky/uvod@2x.jpg"));
        QCOMPARE(velky.size(), QSize(1040, 520));
        QCOMPARE(ObrazokUvodu(2.0).toImage(), velky.convertToFormat(ObrazokUvodu(2.0).toImage().format()));
        const QImage maly(QStringLiteral(":/obrazky/uvod.jpg"));
        QCOMPARE(ObrazokUvodu(1.0).toImage(), maly.convertToFormat(ObrazokUvodu(1.0).toImage().format()));
        QCOMPARE(Neostry(ObrazokUvodu(1.5), QSize(520, 260), 1.5, QStringLiteral("150 %")), QString());

        TFormUvodny uvod(*dm, QString());
        QCOMPARE(Neostry(TestOkno::Ovladac<QLabel>(&uvod, "ImageUvod")->pixmap(), QSize(520, 260), 2.0, "ImageUvod"),
                 QString());
        TFormHlavny::KoniecBezZalohy = true;
        TFormHlavny hlavny(*dm);
        QCOMPARE(Neostry(TestOkno::Ovladac<QLabel>(&hlavny, "ImageOvecka")->pixmap(), QSize(520, 260), 2.0, "ImageOvecka"),
                 QString());
        TFormOPrograme oPrograme{QString()};
        QCOMPARE(Neostry(TestOkno::Ovladac<QLabel>(&oPrograme, "ImageLogo")->pixmap(), QSize(320, 160), 2.0, "ImageLogo"),
                 QString());
    }

    // The main window (it opens maximised) and every window it opens, as
    // shown, can be laid out within a 1366 × 768 screen, and no dialog opens
    // larger; in its default size every window's lists show at least eight
    // rows, no grid cuts a caption, and none of its controls reaches beyond
    // its edge.
    void oknaSaZmestia()
    {
        TFormHlavny::KoniecBezZalohy = true;
        TFormHlavny hlavny(*dm);
        hlavny.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hlavny));
        TFormUvodny uvod(*dm, QString());
        TFormPrvaFarma prvaFarma(*dm);
        QList<QWidget *> okna{&hlavny, &uvod, &prvaFarma};
        for (QDialog *dialog : hlavny.findChildren<QDialog *>())
            if (dialog->parentWidget() == &hlavny)
                okna << dialog;
        QVERIFY2(okna.size() >= 18, "the main window's windows were not found");
        QStringList privelke;
        for (QWidget *okno : okna) {
            okno->show();
            QVERIFY(QTest::qWaitForWindowExposed(okno));
            const QSize najmensia = okno->minimumSizeHint().expandedTo(okno->minimumSize());
            for (const QSize &velkost : {najmensia, okno == &hlavny ? najmensia : okno->size()})
                if (velkost.width() > miestoNaOkno.width() || velkost.height() > miestoNaOkno.height())
                    privelke << QStringLiteral("%1: %2×%3").arg(okno->objectName()).arg(velkost.width()).arg(velkost.height());
            if (okno != &hlavny)
                privelke << NedostatkyOkna(okno);
            if (okno != &hlavny)
                okno->hide();
        }
        for (const QString &chyba : std::as_const(privelke))
            qWarning("%s", qPrintable(chyba));
        QVERIFY2(privelke.isEmpty(), "the windows above do not fit");
    }

    // A code list's combo narrower than its entries: the entry chosen by
    // keys is whole in its tooltip.
    void zoznamKodovCely()
    {
        QDialog okno;
        auto *zoznam = new QComboBox(&okno);
        zoznam->addItems({QStringLiteral("AA - aberdeen angus"), QStringLiteral("HC - holštajnský červenostrakatý"),
                          QStringLiteral("HO - holštajnský")});
        zoznam->setFixedWidth(80);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(zoznam->toolTip(), QStringLiteral("AA - aberdeen angus"));
        zoznam->setFocus();
        QTest::keyClick(zoznam, Qt::Key_Down);
        QCOMPARE(zoznam->toolTip(), QStringLiteral("HC - holštajnský červenostrakatý"));
    }

    // The farm view and the animal view take the background picture's place:
    // the main window with either open, its search, the farm's save button and
    // the status line all fit a 1366 × 768 screen.
    void pohladyMiestoObrazka()
    {
        TFormHlavny::KoniecBezZalohy = true;
        TFormHlavny hlavny(*dm);
        hlavny.showNormal();
        hlavny.resize(miestoNaOkno);
        QVERIFY(QTest::qWaitForWindowExposed(&hlavny));
        auto *strom = TestOkno::Ovladac<QTreeWidget>(&hlavny, "TreeViewZvierata");
        auto *obrazok = TestOkno::Ovladac<QLabel>(&hlavny, "ImageOvecka");
        QVERIFY(obrazok->isVisible());
        for (const char *uzol : {"Farma: A10001", "SK 000000000201", "Farma: B20002"}) {
            strom->setCurrentItem(TFormHlavny::NajdiUzol(strom, QString::fromLatin1(uzol)));
            QVERIFY2(!obrazok->isVisible(), uzol);
            QApplication::processEvents();
            const QSize najmensia = hlavny.minimumSizeHint().expandedTo(hlavny.minimumSize());
            QVERIFY2(najmensia.width() <= miestoNaOkno.width() && najmensia.height() <= miestoNaOkno.height(),
                     qPrintable(QStringLiteral("%1: %2×%3").arg(QString::fromLatin1(uzol)).arg(najmensia.width()).arg(najmensia.height())));
            QCOMPARE(hlavny.size(), miestoNaOkno);
            for (QWidget *w : {static_cast<QWidget *>(TestOkno::Ovladac<QLineEdit>(&hlavny, "EditHladajJCNARV")),
                               static_cast<QWidget *>(hlavny.statusBar())}) {
                const QRect miesto(w->mapTo(&hlavny, QPoint(0, 0)), w->size());
                QVERIFY2(hlavny.rect().contains(miesto), qPrintable(w->objectName()));
            }
        }
        strom->setCurrentItem(strom->topLevelItem(0));
        QVERIFY(obrazok->isVisible());
    }
};

QTEST_MAIN(TestObrazovka)
#include "tst_obrazovka.moc"
