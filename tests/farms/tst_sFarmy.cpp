// The farms of Slovakia: order, search and the picked farm.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>

#include "FSFarmy.h"
#include "TestDB.h"
#include "TestMriezka.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UOvladaceDB.h"

namespace {

// The one message the window should raise when a search finds no farm. hladanie expects exactly
// this text and no other message.
const QString bezZhody = QStringLiteral("Daná farma nie je v databáze!");

// Farms of the test beside the installed list, with names the installed
// list does not begin with.
const char *const vlastneFarmy =
    "INSERT INTO Farmy (CisFarmy, Nazov, NazovP, Obec, Ulica, PCislo, PSC) VALUES "
    "('AB0100', 'Horný dvor', 'PD Brezina', 'Brezina', 'Hlavná', '1', '07201'), "
    "('AB0123', 'Ďatelinová farma', 'Xénia agro s.r.o.', 'agrovce', 'Poľná', '2', '07202'), "
    "('Z90001', 'Farma pri potoku', 'Roľník Zeman', 'Agrovo', 'Dolná', '3', '07203')";

} // namespace

// Each test slot gets a newly built and shown farm window over the prepared database. The three
// extra farms are inserted once per test case and deleted at its end.
class TestSFarmy : public TTestSDatabazou
{
    Q_OBJECT

private:
    // Created in init and destroyed in cleanup, so no chosen farm, sort order or selection mode
    // carries over from one slot to the next.
    std::unique_ptr<TFormSFarmy> okno;

    // The window's control by its name.
    template <typename T>
    T *Ovladac(const char *meno) const { return TestOkno::Ovladac<T>(okno.get(), meno); }
    QTableView *Mriezka() const { return Ovladac<QTableView>("DBGridSFarmy"); }
    QSqlQueryModel *Model() const { return Ovladac<QSqlQueryModel>("ADOQuerySFarmy"); }

    // The values of one column of the window's query model, in the model's row order.
    QStringList Stlpec(int stlpec) const { return TestMriezka::Stlpec(*Model(), stlpec); }
    // The farm number (column 0) of the grid's current row, used to tell whether a search moved
    // the cursor. With no current index the result is an empty string.
    QString AktualneCislo() const { return Mriezka()->currentIndex().siblingAtColumn(0).data().toString(); }
    // The window is hidden and shown again so the tests can check what a new showing resets.
    void ZobrazZnova()
    {
        okno->hide();
        okno->show();
    }

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        // Rows left behind by an interrupted earlier run are deleted first, so the insert below
        // does not meet the same farm numbers twice.
        TestDB::Vykonaj(db(), "DELETE FROM Farmy WHERE CisFarmy IN ('AB0100', 'AB0123', 'Z90001')");
        TestDB::Vykonaj(db(), vlastneFarmy);
    }
    void init()
    {
        ZacniTest();
        // The window is built after ZacniTest and destroyed before SkonciTest, so its whole life
        // lies inside each test's bracket.
        okno = std::make_unique<TFormSFarmy>(*dm);
        okno->show();
        // hladanie checks focus and the double-click test uses viewport geometry, so both need the
        // window actually active.
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    }
    void cleanup()
    {
        okno.reset();
        SkonciTest();
    }
    void cleanupTestCase()
    {
        TestDB::Vykonaj(db(), "DELETE FROM Farmy WHERE CisFarmy IN ('AB0100', 'AB0123', 'Z90001')");
    }

    void zoznamSoStlpcami()
    {
        QCOMPARE(TestMriezka::Titulky(*Mriezka()), (QStringList{"číslo farmy", "názov farmy", "názov podniku",
                                                                          "obec", "ulica", "popisné číslo", "PSČ"}));
        // The grid holds every farm row, the installed ones and the three added here, with no
        // filter.
        QCOMPARE(Model()->rowCount(), TestDB::Hodnota(db(), "SELECT COUNT(*) FROM Farmy").toInt());
        QCOMPARE(okno->windowTitle(), QStringLiteral("Farmy Slovenska"));
        QCOMPARE(Ovladac<QLineEdit>("EditCislo")->maxLength(), 6);
    }

    // Each row gives the order to pick and another order to click first, so that the pick is a
    // real change. It also gives the grid column showing the sorted field and the query that
    // yields the expected order.
    void triedenie_data()
    {
        QTest::addColumn<QString>("polozka");
        QTest::addColumn<QString>("ina");
        QTest::addColumn<int>("stlpec");
        QTest::addColumn<QString>("sql");
        QTest::newRow("čísla farmy") << "CisFarmy" << "Obec" << 0 << "SELECT CisFarmy FROM Farmy ORDER BY CisFarmy";
        QTest::newRow("názvu farmy") << "Nazov" << "NazovP" << 1 << "SELECT Nazov FROM Farmy ORDER BY Nazov";
        QTest::newRow("názvu podniku") << "NazovP" << "Nazov" << 2 << "SELECT NazovP FROM Farmy ORDER BY NazovP";
        QTest::newRow("názvu obce") << "Obec" << "CisFarmy" << 3 << "SELECT Obec FROM Farmy ORDER BY Obec";
    }
    void triedenie()
    {
        QFETCH(QString, polozka);
        QFETCH(QString, ina);
        QFETCH(int, stlpec);
        QFETCH(QString, sql);
        Ovladac<TRadioHodnoty>("RadioGroupTriedenie")->Polozka(ina)->click();  // another order first
        Ovladac<TRadioHodnoty>("RadioGroupTriedenie")->Polozka(polozka)->click();
        QSqlQuery dotaz(db());
        QVERIFY(dotaz.exec(sql));
        QStringList ocakavane;
        while (dotaz.next())
            ocakavane << dotaz.value(0).toString();
        // The expected list comes from the database's own ORDER BY, so the window must sort with
        // the same collation, e.g. where 'Ďatelinová farma' falls against 'Horný dvor'.
        QCOMPARE(Stlpec(stlpec), ocakavane);
        QCOMPARE(Mriezka()->currentIndex().row(), 0);

        // Each showing starts again by farm number.
        ZobrazZnova();
        QCOMPARE(Ovladac<TRadioHodnoty>("RadioGroupTriedenie")->Hodnota(), QStringLiteral("CisFarmy"));
        // Checking the data and not only the radio button shows that the farm-number order is
        // really applied again.
        QCOMPARE(Stlpec(0).first(), TestDB::Hodnota(db(), "SELECT MIN(CisFarmy) FROM Farmy").toString());
    }

    // The rows show the matching rules. The number is case-sensitive ("ab01" finds nothing). The
    // name ignores case and searches only the chosen field ("agrovo" is a village, not a farm
    // name). Both texts must fit the same farm. Where several farms fit, the earlier one in
    // farm-number order is expected: 'agro' in Obec fits 'agrovce' and 'Agrovo', and AB0123 comes
    // before Z90001.
    void hladanie_data()
    {
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<QString>("polozkaNazvu");
        QTest::addColumn<QString>("najdene");  // empty: no match
        QTest::newRow("číslo") << "AB01" << "" << "Nazov" << "AB0100";
        QTest::newRow("číslo malými") << "ab01" << "" << "Nazov" << "";
        QTest::newRow("názov farmy") << "" << "ďATEL" << "Nazov" << "AB0123";
        QTest::newRow("názov podniku") << "" << "xénia" << "NazovP" << "AB0123";
        QTest::newRow("názov obce") << "" << "agro" << "Obec" << "AB0123";
        QTest::newRow("názov farmy nie v obci") << "" << "agrovo" << "Nazov" << "";
        QTest::newRow("oboje") << "z9" << "AGRO" << "Obec" << "Z90001";
        QTest::newRow("oboje bez zhody") << "AB01" << "agro" << "Nazov" << "";
        QTest::newRow("nič") << "Q" << "" << "Nazov" << "";
    }
    void hladanie()
    {
        QFETCH(QString, cislo);
        QFETCH(QString, nazov);
        QFETCH(QString, polozkaNazvu);
        QFETCH(QString, najdene);
        // Row 5 gives a known cursor position to compare against when nothing is found.
        Mriezka()->selectRow(5);
        const QString povodne = AktualneCislo();
        Ovladac<TRadioHodnoty>("RadioGroupNazov")->Polozka(polozkaNazvu)->click();
        // The number is typed key by key, as a user would, so the field's own key handling
        // applies.
        QTest::keyClicks(Ovladac<QLineEdit>("EditCislo"), cislo);
        Ovladac<QLineEdit>("EditNazov")->setText(nazov);
        Ovladac<QPushButton>("BitBtnVyhladaj")->click();
        if (najdene.isEmpty()) {
            QCOMPARE(spravy->Texty(), QStringList{bezZhody});
            QCOMPARE(AktualneCislo(), povodne);
        } else {
            QVERIFY(spravy->Zaznam.isEmpty());
            QCOMPARE(AktualneCislo(), najdene);
        }
        // Found or not, both search fields end up empty and focus returns to the grid.
        QVERIFY(Ovladac<QLineEdit>("EditCislo")->text().isEmpty());
        QVERIFY(Ovladac<QLineEdit>("EditNazov")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), Mriezka());
    }

    // With both fields empty, pressing search raises no message and leaves the cursor where it
    // was.
    void hladanieBezTextuNehlada()
    {
        Mriezka()->selectRow(7);
        const QString povodne = AktualneCislo();
        Ovladac<QPushButton>("BitBtnVyhladaj")->click();
        QVERIFY(spravy->Zaznam.isEmpty());
        QCOMPARE(AktualneCislo(), povodne);
    }

    void vyberVratiCisloANazov()
    {
        okno->hide();
        // Selection mode is switched on while the window is hidden. A search then puts the cursor
        // on AB0123, and BitBtnVyber accepts the dialog with that row's number and name.
        okno->NastavVyber(true);
        okno->show();
        QVERIFY(Ovladac<QPushButton>("BitBtnVyber")->isVisible());
        Ovladac<QLineEdit>("EditCislo")->setText("AB0123");
        Ovladac<QPushButton>("BitBtnVyhladaj")->click();
        Ovladac<QPushButton>("BitBtnVyber")->click();
        QCOMPARE(okno->result(), int(QDialog::Accepted));
        QCOMPARE(okno->VybraneCislo(), QStringLiteral("AB0123"));
        QCOMPARE(okno->VybranyNazov(), QStringLiteral("Ďatelinová farma"));

        // A new showing forgets the choice; "Koniec" chooses nothing.
        okno->show();
        QVERIFY(okno->VybraneCislo().isEmpty());
        QVERIFY(okno->VybranyNazov().isEmpty());
        Ovladac<QPushButton>("BitBtnZavriet")->click();
        QCOMPARE(okno->result(), int(QDialog::Rejected));
        QVERIFY(okno->VybraneCislo().isEmpty());

        // A double click on a row chooses it as well.
        okno->show();
        Ovladac<QLineEdit>("EditCislo")->setText("Z90001");
        Ovladac<QPushButton>("BitBtnVyhladaj")->click();
        const QRect bunka = Mriezka()->visualRect(Mriezka()->currentIndex());
        // The single click before the double click puts the press on the cell the search made
        // current.
        QTest::mouseClick(Mriezka()->viewport(), Qt::LeftButton, {}, bunka.center());
        QTest::mouseDClick(Mriezka()->viewport(), Qt::LeftButton, {}, bunka.center());
        QCOMPARE(okno->result(), int(QDialog::Accepted));
        QVERIFY(!okno->isVisible());
        QCOMPARE(okno->VybraneCislo(), QStringLiteral("Z90001"));
        QCOMPARE(okno->VybranyNazov(), QStringLiteral("Farma pri potoku"));
    }

    // On a window that is already shown, the button's visibility follows NastavVyber at once, in
    // both directions.
    void bezVyberuJeTlacidloSkryte()
    {
        okno->NastavVyber(false);
        QVERIFY(!Ovladac<QPushButton>("BitBtnVyber")->isVisible());
        okno->NastavVyber(true);
        QVERIFY(Ovladac<QPushButton>("BitBtnVyber")->isVisible());
    }
};

QTEST_MAIN(TestSFarmy)
#include "tst_sFarmy.moc"
