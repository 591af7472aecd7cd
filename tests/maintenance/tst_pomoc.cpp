// The windows of the Help menu: the about window and the manual.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "FOPrograme.h"
#include "FPrirucka.h"
#include "SkriptovaneSpravy.h"
#include "TestDB.h"
#include "TestOkno.h"

namespace {

// The manual window's page.
QTextBrowser *Stranka(const TFormPrirucka &okno)
{
    // Looked up again on each call rather than kept, so the checks read the page as the window
    // holds it after the latest Zobraz.
    return TestOkno::Ovladac<QTextBrowser>(&okno, "WebBrowserPrirucka");
}

} // namespace

class TestPomoc : public QObject
{
    Q_OBJECT

private:
    // Made new in init and dropped in cleanup, so each test starts with no scripted answers and no
    // recorded boxes.
    std::unique_ptr<TSkriptovaneSpravy> spravy;
    // Shared by every test of the object, so each data row below takes its own file name to avoid
    // reading another row's ini.
    QTemporaryDir docasny;

    void Zapis(const QString &cesta, const QByteArray &obsah)
    {
        QFile subor(cesta);
        // Truncate makes a second write replace the whole earlier content, which
        // oProgrameCitaIniPriKazdomZobrazeni relies on when it rewrites the ini between showings.
        QVERIFY2(subor.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(cesta));
        subor.write(obsah);
    }

private slots:
    void initTestCase() { TestDB::PripravAplikaciu(); }
    void init() { spravy = std::make_unique<TSkriptovaneSpravy>(); }
    void cleanup()
    {
        // Any box that no test expected fails the test here, after it has run, with all such texts
        // joined by " | " as the reason.
        QVERIFY2(spravy->Necakane.isEmpty(), qPrintable(spravy->Necakane.join(" | ")));
        spravy.reset();
    }

    void oProgrameUkazujeVerziu_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("verzia");
        // The label joins version and date with a comma and two blanks, so a missing date section
        // leaves "verzia 1.0,  " and a missing file leaves both parts empty.
        QTest::newRow("úplný") << QByteArray("[verzia programu]\nverzia=1.0\n[datum verzie]\ndatumverzie=11.12.2026\n")
                               << "verzia 1.0,  11.12.2026";
        QTest::newRow("len verzia") << QByteArray("[verzia programu]\nverzia=1.0\n") << "verzia 1.0,  ";
        // An empty ini means no file is written at all, so the window gets a path that does not
        // exist.
        QTest::newRow("chýba") << QByteArray() << "verzia ,  ";
    }
    void oProgrameUkazujeVerziu()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, verzia);
        // The data tag names the file, e.g. "len verzia.ini", so rows never share one.
        const QString cesta = docasny.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".ini");
        if (!ini.isEmpty())
            Zapis(cesta, ini);
        TFormOPrograme okno(cesta);
        okno.show();
        QCOMPARE(TestOkno::Ovladac<QLabel>(&okno, "LabelVerzia")->text(), verzia);
        QCOMPARE(TestOkno::Ovladac<QLabel>(&okno, "LabelNazov")->text(), QStringLiteral("VuradeDE"));
        QCOMPARE(TestOkno::Ovladac<QLabel>(&okno, "LabelRegister")->text(), QStringLiteral("register HD na farme"));
        // Even the missing file of the "chýba" row raises no box; only an unreadable one does, as
        // the next test shows.
        QVERIFY(spravy->Zaznam.isEmpty());
        TestOkno::Ovladac<QPushButton>(&okno, "BitBtnKoniec")->click();
        QVERIFY(!okno.isVisible());
    }

    // Each showing reads the ini file again; one that cannot be read is
    // reported and the label keeps the version it showed.
    void oProgrameCitaIniPriKazdomZobrazeni()
    {
        const QString cesta = docasny.filePath("vuradede.ini");
        Zapis(cesta, "[verzia programu]\nverzia=1.0\n[datum verzie]\ndatumverzie=11.12.2026\n");
        TFormOPrograme okno(cesta);
        okno.show();
        // Hiding and showing again is what makes the window read the ini a second time.
        okno.hide();
        Zapis(cesta, "[verzia programu]\nverzia=1.1\n[datum verzie]\ndatumverzie=1.2.2027\n");
        okno.show();
        QCOMPARE(TestOkno::Ovladac<QLabel>(&okno, "LabelVerzia")->text(), QStringLiteral("verzia 1.1,  1.2.2027"));
        okno.hide();

        QVERIFY(QFile::remove(cesta));
        QVERIFY(QDir(docasny.path()).mkdir("vuradede.ini"));  // a folder cannot be read as the file
        okno.show();
        // The label still holds 1.1 from the previous showing, not empty text, after the failed
        // read.
        QCOMPARE(TestOkno::Ovladac<QLabel>(&okno, "LabelVerzia")->text(), QStringLiteral("verzia 1.1,  1.2.2027"));
        QCOMPARE(spravy->Texty(), QStringList{"Chyba pri nacitani konfiguracie."});
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        QCOMPARE(spravy->Zaznam[0].Tlacidla, TTlacidla::OK);
    }

    // The page that the build puts beside the program (one folder above the tests).
    void priruckaUkazujeStranku()
    {
        // The manual lies one folder above the test program, so the folder given to CestaPrirucky
        // ends in "/..".
        const QString cesta = CestaPrirucky(QCoreApplication::applicationDirPath() + "/..");
        QVERIFY2(QFileInfo::exists(cesta), qPrintable(cesta));
        QWidget hlavne;
        hlavne.show();
        TFormPrirucka okno(cesta, &hlavne);
        okno.Zobraz();
        QVERIFY(okno.isVisible());
        // The manual opens modeless: the main window stays enabled and usable beside it.
        QVERIFY(!okno.isModal());
        QVERIFY(hlavne.isEnabled());
        QCOMPARE(okno.windowTitle(), QStringLiteral("Popis programu RuvenaOv"));
        QCOMPARE(Stranka(okno)->documentTitle(), QStringLiteral("VuradeDE – príručka používateľa"));
        const QString text = Stranka(okno)->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("VuradeDE – Register HD na farme")), qPrintable(text.left(80)));
        for (const QString &ponuka : QStringList{"Súbor", "Farmy a majitelia", "Zobraziť", "Pomoc", "Číselníky"})
            QVERIFY2(text.contains(ponuka), qPrintable(ponuka));
    }

    // A missing page says so in the window; once the page is there, the next
    // opening shows it.
    void chybajucaPriruckaHovoriPreco()
    {
        // The folder "program v d" does not exist yet, so the page cannot be found; the blanks
        // also check paths with spaces.
        const QString cesta = docasny.filePath("program v d/VuradeDE_prirucka.htm");
        TFormPrirucka okno(cesta);
        okno.Zobraz();
        QVERIFY(okno.isVisible());
        const QString text = Stranka(okno)->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Príručka sa nenašla")), qPrintable(text));
        // The notice names the exact path it looked for.
        QVERIFY2(text.contains(cesta), qPrintable(text));

        QVERIFY(QDir(docasny.path()).mkpath("program v d"));
        Zapis(cesta, "<html><head><meta charset=\"utf-8\"><title>Skúška</title></head>"
                     "<body><h1>Príručka je tu</h1></body></html>");
        // The same window is reopened, not made anew, so Zobraz itself must read the page again.
        okno.Zobraz();
        QCOMPARE(Stranka(okno)->documentTitle(), QStringLiteral("Skúška"));
        QCOMPARE(Stranka(okno)->toPlainText(), QStringLiteral("Príručka je tu"));

        // A changed page is read again at the next opening, and a page that is
        // gone again brings back the notice.
        Zapis(cesta, "<html><body><p>Nová verzia</p></body></html>");
        okno.Zobraz();
        QCOMPARE(Stranka(okno)->toPlainText(), QStringLiteral("Nová verzia"));
        QVERIFY(QFile::remove(cesta));
        okno.Zobraz();
        QVERIFY(Stranka(okno)->toPlainText().startsWith(QStringLiteral("Príručka sa nenašla")));
    }
};

QTEST_MAIN(TestPomoc)
#include "tst_pomoc.moc"
