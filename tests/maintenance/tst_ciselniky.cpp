// The code lists window: five lists, only the sire lines may be changed; the
// update of the code lists keeps the users' sire lines.
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "FCiselniky.h"
#include "TestDB.h"
#include "TestMriezka.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UNastrojeDB.h"

// Each test gets a new window in init and loses it in cleanup. Cleanup also deletes the event
// codes of type X and rebuilds the whole sire line table from the copy taken in initTestCase, so
// the slots may change the shared code lists in any order.
class TestCiselniky : public TTestSDatabazou
{
    Q_OBJECT

private:
    // Created anew in init and destroyed in cleanup before SkonciTest, so no window outlives the
    // test that opened it.
    std::unique_ptr<TFormCiselniky> okno;

    // The window's control by its name.
    template <typename T>
    T *Ovladac(const char *meno) const { return TestOkno::Ovladac<T>(okno.get(), meno); }
    // The editable model behind the sire line grid, found by its object name; tests read rows and
    // the dirty state through it, not through the view.
    QSqlTableModel *Linie() const { return Ovladac<QSqlTableModel>("ADOTableLinie"); }
    QTableView *MriezkaLinii() const { return Ovladac<QTableView>("DBGridLinie"); }
    // Every sire line as (abbreviation, name), read once in initTestCase; cleanup rebuilds the
    // table from it, and the deletion test counts against its size.
    QList<QPair<QString, QString>> povodneLinie;

    // A fingerprint of a whole table, to see that nothing in it changed.
    QString Odtlacok(const QString &tabulka)
    {
        QSqlQuery dotaz(db());
        // Returns an empty string when the statement fails or yields no row. Callers check that
        // the fingerprint taken before is not empty, because two empty fingerprints would compare
        // equal and hide a change.
        if (!dotaz.exec("CHECKSUM TABLE " + tabulka) || !dotaz.next())
            return {};
        // CHECKSUM TABLE gives the table name in column 0 and the checksum in column 1.
        return dotaz.value(1).toString();
    }

    QTableView *Grid(int zalozka) const
    {
        // Indexed by tab, in the order of PageControlCiselniky as zalozkyUkazujuTabulky_data lists
        // it: 0 the event codes through 4 the sire lines; only 0..4 are valid.
        static const char *const mena[] = {"DBGridKody", "DBGridStaty", "DBGridPlemena", "DBGridFarby", "DBGridLinie"};
        return Ovladac<QTableView>(mena[zalozka]);
    }

    // Shows the sire lines with the given line as the current row.
    void ChodNaLiniu(const QString &skratka, int stlpec)
    {
        Ovladac<QTabWidget>("PageControlCiselniky")->setCurrentIndex(4);
        QSqlTableModel *linie = Linie();
        // A linear search on column 0, the abbreviation, where the first match wins; with no match
        // QFAIL records the failure.
        for (int r = 0; r < linie->rowCount(); ++r)
            if (linie->data(linie->index(r, 0)).toString() == skratka) {
                // The column decides which cell the next Vloz or Oprav edits; callers pass 0 for
                // the abbreviation and 1 for the name.
                MriezkaLinii()->setCurrentIndex(linie->index(r, stlpec));
                return;
            }
        QFAIL(qPrintable("no line " + skratka));
    }

    // Types into the cell editor that the grid has open, key by key (Slovak
    // letters included, which QTest::keyClicks cannot send).
    void Napis(const QString &text)
    {
        // indexWidget returns the editor open on the current cell; the cast is null when none is
        // open or it is not a line edit.
        auto *editor = qobject_cast<QLineEdit *>(MriezkaLinii()->indexWidget(MriezkaLinii()->currentIndex()));
        QVERIFY2(editor, "no cell editor is open");
        // Selecting everything first makes the typed text replace the cell's content instead of
        // being inserted into it.
        editor->selectAll();
        // Each character goes as a key event with Key_unknown and the character as its text, so
        // the line edit inserts exactly that character; "O'K" is three clicks.
        for (const QChar znak : text)
            QTest::sendKeyEvent(QTest::KeyAction::Click, editor, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }

    // Presses a button of the sire line navigator by its kind, as a user would.
    void Stlac(TNavigatorTabulky::TTlacidlo tlacidlo)
    {
        Ovladac<TNavigatorTabulky>("DBNavigatorLinie")->Tlacidlo(tlacidlo)->click();
    }

    QString NazovLinie(const QString &skratka)
    {
        // SqlEsc quotes the abbreviation for the literal, which "O'K" needs; the deletion test
        // takes a non-empty name as the row still being there.
        return TestDB::Hodnota(db(), "SELECT nazov FROM linie WHERE skratka='" + SqlEsc(skratka) + "'").toString();
    }

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        QSqlQuery linie(db());
        QVERIFY(linie.exec("SELECT skratka, nazov FROM linie"));
        while (linie.next())
            povodneLinie << qMakePair(linie.value(0).toString(), linie.value(1).toString());
        // More than ten rows shows that the installed sire lines are present, which the tests on
        // BEL, HAX and SEM rely on.
        QVERIFY(povodneLinie.size() > 10);
    }
    void init()
    {
        ZacniTest();
        okno = std::make_unique<TFormCiselniky>(*dm);
    }
    void cleanup()
    {
        // The window is destroyed before SkonciTest and before the restore statements below run.
        okno.reset();
        SkonciTest();
        // The code lists are shared with the other test programs: leave them as installed.
        TestDB::Vykonaj(db(), "DELETE FROM kodudal WHERE Typ='X'");
        // Deleting everything and inserting the saved copy brings back lines that a test renamed,
        // added or deleted alike.
        TestDB::Vykonaj(db(), "DELETE FROM linie");
        for (const auto &[skratka, nazov] : povodneLinie)
            TestDB::Vykonaj(db(), "INSERT INTO linie (skratka, nazov) VALUES ('" + SqlEsc(skratka) + "', '" +
                                      SqlEsc(nazov) + "')");
    }

    void zalozkyUkazujuTabulky_data()
    {
        QTest::addColumn<int>("zalozka");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<QString>("tabulka");
        QTest::addColumn<QStringList>("titulky");
        QTest::addColumn<QString>("prvaBunka");
        // The tabulka column is a FROM clause, a condition included, used for the row count;
        // prvaBunka is a query for the value expected in the first row's first cell.
        QTest::newRow("kódy") << 0 << "Kódy udalosti" << "kodudal WHERE typ <> 'X'"
                              << QStringList{"Kod - Popis", "Typ", "Poznámka", "platný"}
                              << "SELECT Popis FROM kodudal ORDER BY Udal_ID LIMIT 1";
        QTest::newRow("štáty") << 1 << "Štáty" << "tabstat" << QStringList{"Kód štátu", "Názov štátu", "EU"}
                               << "SELECT KodSt FROM tabstat ORDER BY KodSt LIMIT 1";
        QTest::newRow("plemená") << 2 << "Plemená" << "plemena" << QStringList{"KodPl12", "Nazov"}
                                 << "SELECT KodPl12 FROM plemena ORDER BY KodPl12 LIMIT 1";
        QTest::newRow("farby") << 3 << "Farby" << "farby" << QStringList{"kod", "nazov"}
                               << "SELECT kod FROM farby ORDER BY kod LIMIT 1";
        QTest::newRow("línie") << 4 << "Linie býkov" << "linie" << QStringList{"skratka", "nazov"}
                               << "SELECT skratka FROM linie ORDER BY skratka LIMIT 1";
    }
    void zalozkyUkazujuTabulky()
    {
        QFETCH(int, zalozka);
        QFETCH(QString, nazov);
        QFETCH(QString, tabulka);
        QFETCH(QStringList, titulky);
        QFETCH(QString, prvaBunka);
        // A row of type X never shows among the event codes.
        TestDB::Vykonaj(db(), "INSERT INTO kodudal (Kod, Popis, Typ) VALUES ('ZZ', 'ZZ - skrytý', 'X')");
        okno->show();
        QCOMPARE(okno->windowTitle(), QStringLiteral("Číselníky"));
        QCOMPARE(Ovladac<QTabWidget>("PageControlCiselniky")->count(), 5);
        QCOMPARE(Ovladac<QTabWidget>("PageControlCiselniky")->tabText(zalozka), nazov);
        const QAbstractItemModel *model = Grid(zalozka)->model();
        // The window must show exactly as many rows as the table, or the filtered table for the
        // event codes; an empty table would make the comparison prove nothing.
        const int pocet = TestDB::Hodnota(db(), "SELECT COUNT(*) FROM " + tabulka).toInt();
        QVERIFY(pocet > 0);
        QCOMPARE(model->rowCount(), pocet);
        QCOMPARE(TestMriezka::Titulky(*Grid(zalozka)), titulky);
        QCOMPARE(model->data(model->index(0, 0)).toString(), TestDB::Hodnota(db(), prvaBunka).toString());
        QCOMPARE(Grid(zalozka)->currentIndex().row(), 0);
        // Column 1 is Typ by the titles above, so the inserted X row must be absent from the event
        // codes.
        if (zalozka == 0)
            QVERIFY(!TestMriezka::Stlpec(*model, 1).contains("X"));
    }

    // Code lists updated while the window was closed show at its next opening.
    void kazdeZobrazenieCitaZnova()
    {
        okno->show();
        okno->hide();
        TestDB::Vykonaj(db(), "INSERT INTO kodudal (Kod, Popis, Typ) VALUES ('ZY', 'ZY - nový', 'P')");
        // Counted after the insert, so the count includes the new row and matches only if showing
        // the window reads the table again.
        const int pocet = TestDB::Hodnota(db(), "SELECT COUNT(*) FROM kodudal WHERE typ <> 'X'").toInt();
        okno->show();
        QCOMPARE(Ovladac<QSqlQueryModel>("ADOTableKody")->rowCount(), pocet);
        // Removed here because cleanup deletes only event codes of type X, and this row is of type
        // P.
        TestDB::Vykonaj(db(), "DELETE FROM kodudal WHERE Kod='ZY'");
    }

    void citatelneZoznamyNeprijmuZmenu_data()
    {
        QTest::addColumn<int>("zalozka");
        QTest::addColumn<QString>("tabulka");
        QTest::newRow("kódy") << 0 << "kodudal";
        QTest::newRow("štáty") << 1 << "tabstat";
        QTest::newRow("plemená") << 2 << "plemena";
        QTest::newRow("farby") << 3 << "farby";
    }
    void citatelneZoznamyNeprijmuZmenu()
    {
        QFETCH(int, zalozka);
        QFETCH(QString, tabulka);
        const QString pred = Odtlacok(tabulka);
        QVERIFY(!pred.isEmpty());
        okno->show();
        Ovladac<QTabWidget>("PageControlCiselniky")->setCurrentIndex(zalozka);
        QTableView *grid = Grid(zalozka);
        QAbstractItemModel *model = grid->model();
        // Column 1 of the first row, a cell that holds data in every read-only list.
        const QModelIndex bunka = model->index(0, 1);
        const QVariant hodnota = model->data(bunka);
        grid->setCurrentIndex(bunka);

        // The three ways a user starts an edit (F2, typing, double click) must each leave the cell
        // without an editor.
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(grid, "Zmena");
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(bunka).center());
        QVERIFY(!grid->indexWidget(bunka));
        // The model itself must also refuse: no editable flag, and no setData, insert or remove,
        // whatever the view does.
        QVERIFY(!(model->flags(bunka) & Qt::ItemIsEditable));
        QVERIFY(!model->setData(bunka, "Zmena"));
        QVERIFY(!model->insertRow(0));
        QVERIFY(!model->removeRow(0));
        QCOMPARE(model->data(bunka), hodnota);
        // An unchanged checksum shows that nothing reached the database either.
        QCOMPARE(Odtlacok(tabulka), pred);

        // The event codes carry the whole navigator, its editing buttons disabled;
        // the other lists only move (a button a navigator lacks is neither shown nor enabled).
        const char *const navigatory[] = {"DBNavigatorKody", "DBNavigatorStaty", "DBNavigatorPlemena", "DBNavigatorFarby"};
        // navigatory has only four entries, matching the data rows 0..3 of this test.
        TNavigatorTabulky *navigator = Ovladac<TNavigatorTabulky>(navigatory[zalozka]);
        for (const auto druh : {TNavigatorTabulky::Vloz, TNavigatorTabulky::Vymaz, TNavigatorTabulky::Oprav,
                                TNavigatorTabulky::Potvrd, TNavigatorTabulky::Zrus}) {
            QToolButton *tlacidlo = navigator->Tlacidlo(druh);
            // A button counts as present only if it exists and is visible: present on the event
            // code navigator, absent elsewhere, and disabled everywhere.
            QCOMPARE(tlacidlo && tlacidlo->isVisible(), zalozka == 0);
            QVERIFY(!tlacidlo || !tlacidlo->isEnabled());
        }
        QToolButton *obnov = navigator->Tlacidlo(TNavigatorTabulky::Obnov);
        QCOMPARE(obnov && obnov->isVisible(), zalozka == 0);
        // The next-row button exists on every navigator here, so it is used without a null check.
        QVERIFY(navigator->Tlacidlo(TNavigatorTabulky::Nasledujuci)->isVisible());
    }

    void navigatorPrechadzaRiadky()
    {
        okno->show();
        TNavigatorTabulky *navigator = Ovladac<TNavigatorTabulky>("DBNavigatorStaty");
        QTableView *grid = Ovladac<QTableView>("DBGridStaty");
        const int posledny = grid->model()->rowCount() - 1;
        // On opening, the current row is the first, so both buttons leading backwards are
        // disabled.
        QVERIFY(!navigator->Tlacidlo(TNavigatorTabulky::Prvy)->isEnabled());
        QVERIFY(!navigator->Tlacidlo(TNavigatorTabulky::Predchadzajuci)->isEnabled());
        navigator->Tlacidlo(TNavigatorTabulky::Posledny)->click();
        QCOMPARE(grid->currentIndex().row(), posledny);
        QVERIFY(!navigator->Tlacidlo(TNavigatorTabulky::Nasledujuci)->isEnabled());
        QVERIFY(!navigator->Tlacidlo(TNavigatorTabulky::Posledny)->isEnabled());
        // Stepping back from the last row needs at least two states in the table.
        navigator->Tlacidlo(TNavigatorTabulky::Predchadzajuci)->click();
        QCOMPARE(grid->currentIndex().row(), posledny - 1);
        navigator->Tlacidlo(TNavigatorTabulky::Nasledujuci)->click();
        QCOMPARE(grid->currentIndex().row(), posledny);
        navigator->Tlacidlo(TNavigatorTabulky::Prvy)->click();
        QCOMPARE(grid->currentIndex().row(), 0);
    }

    void linieVlozenieAOprava()
    {
        okno->show();
        const int pocet = Linie()->rowCount();
        // Vloz inserts a new row and the editor opens on column 0, where the abbreviation is
        // typed; apostrophes in both values test the quoting on store.
        ChodNaLiniu("BEL", 0);
        Stlac(TNavigatorTabulky::Vloz);
        Napis("O'K");
        // Moves to column 1 of the same new row so that Oprav edits its name.
        MriezkaLinii()->setCurrentIndex(Linie()->index(MriezkaLinii()->currentIndex().row(), 1));
        Stlac(TNavigatorTabulky::Oprav);
        Napis("Línia 'skúšobná'");
        Stlac(TNavigatorTabulky::Potvrd);
        QVERIFY(spravy->Zaznam.isEmpty());
        QCOMPARE(NazovLinie("O'K"), QStringLiteral("Línia 'skúšobná'"));
        // One row more than before in the model, matched by the stored name above.
        QCOMPARE(Linie()->rowCount(), pocet + 1);
        // The stored row stays the current one.
        const QModelIndex aktualna = MriezkaLinii()->currentIndex();
        QCOMPARE(Linie()->data(aktualna.siblingAtColumn(0)).toString(), QStringLiteral("O'K"));

        // Posted with the cell editor still open: what it holds is stored.
        ChodNaLiniu("BEL", 1);
        Stlac(TNavigatorTabulky::Oprav);
        // A backslash is typed to check that it reaches the database unchanged.
        Napis("Bell \\ upravená");
        Stlac(TNavigatorTabulky::Potvrd);
        QCOMPARE(NazovLinie("BEL"), QStringLiteral("Bell \\ upravená"));
        // Still one row more: the edit of BEL changed a row and added none.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM linie").toInt(), pocet + 1);
        QVERIFY(spravy->Zaznam.isEmpty());
    }

    void linieChybaUlozeniaNechaRiadok()
    {
        okno->show();
        const QString pred = Odtlacok("linie");
        const int pocet = Linie()->rowCount();
        ChodNaLiniu("BEL", 0);
        Stlac(TNavigatorTabulky::Vloz);
        Napis("BEL");  // the abbreviation of a line already there
        Stlac(TNavigatorTabulky::Potvrd);
        QCOMPARE(spravy->Zaznam.size(), 1);
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        // The message starts with the window's own text, and after "Podrobnosti" comes the
        // database's duplicate key report.
        QVERIFY2(spravy->Zaznam[0].Text.startsWith("Chyba: Taký záznam už v databáze je (zhoduje sa jeho kľúč).\nPodrobnosti: Duplicate entry 'BEL'"),
                 qPrintable(spravy->Zaznam[0].Text));
        QCOMPARE(Odtlacok("linie"), pred);
        // The rejected row stays in the model as the current one, while the table keeps its
        // checksum.
        QCOMPARE(Linie()->rowCount(), pocet + 1);
        QCOMPARE(Linie()->data(MriezkaLinii()->currentIndex()).toString(), QStringLiteral("BEL"));

        // Closing tries the store again and stays open while it fails.
        okno->reject();
        QVERIFY(okno->isVisible());
        // The second attempt at storing fails again and adds the second message.
        QCOMPARE(spravy->Zaznam.size(), 2);

        // Zrus drops the pending row, so the model is clean and the next reject can close the
        // window.
        Stlac(TNavigatorTabulky::Zrus);
        QCOMPARE(Linie()->rowCount(), pocet);
        QVERIFY(!Linie()->isDirty());
        okno->reject();
        QVERIFY(!okno->isVisible());
        QCOMPARE(Odtlacok("linie"), pred);
    }

    void linieVymazaniePoOtazke()
    {
        okno->show();
        ChodNaLiniu("BEL", 0);
        // Odpovede is the queued answer to the next question; Nie must leave the row in place.
        spravy->Odpovede << TOdpoved::Nie;
        Stlac(TNavigatorTabulky::Vymaz);
        QVERIFY(!NazovLinie("BEL").isEmpty());
        QCOMPARE(spravy->Zaznam.size(), 1);
        QCOMPARE(spravy->Zaznam[0].Text, QStringLiteral("Vymazať záznam ?"));
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Číselníky"));
        // The question's default answer is Nie, so pressing Enter deletes nothing.
        QCOMPARE(spravy->Zaznam[0].Predvolena, TOdpoved::Nie);

        spravy->Odpovede << TOdpoved::Ano;
        Stlac(TNavigatorTabulky::Vymaz);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM linie WHERE skratka='BEL'").toInt(), 0);
        // Measured against the restored copy, so this holds only if no earlier test left an extra
        // line.
        QCOMPARE(Linie()->rowCount(), povodneLinie.size() - 1);
    }

    // The update of the code lists loads the installation's script again, as
    // the database client with the file on its input: the shipped lists come
    // back as shipped, the sire lines stay as the users left them, and only a
    // shipped line that is missing is added.
    void aktualizaciaCiselnikovNechaLinie()
    {
        const QStringList ciselniky{"kodudal", "cpohl", "tabstat", "plemena", "farby", "podkrvi"};
        QMap<QString, QString> odtlacky;
        for (const QString &tabulka : ciselniky)
            odtlacky[tabulka] = Odtlacok(tabulka);
        const QString sqlLinii = QStringLiteral("SELECT * FROM linie");
        // SEM is a shipped line that is deleted below; the update must add it back with these
        // exact values.
        const QList<TestDB::TRiadok> dodaneSEM = TestDB::RiadkyPodlaStlpcov(db(), sqlLinii + " WHERE skratka='SEM'");
        QCOMPARE(dodaneSEM.size(), 1);

        // User changes to the sire lines: a renamed line, a new one, one with a NULL name, and a
        // deleted shipped line.
        TestDB::Vykonaj(db(), "UPDATE linie SET nazov='Bell (naša úprava)' WHERE skratka='BEL'");
        TestDB::Vykonaj(db(), "INSERT INTO linie (skratka, nazov) VALUES ('XYZ', 'Vlastná línia')");
        TestDB::Vykonaj(db(), "INSERT INTO linie (skratka, nazov) VALUES ('ZZ', NULL)");
        TestDB::Vykonaj(db(), "DELETE FROM linie WHERE skratka='SEM'");
        // A snapshot of the lines as the users left them, which is what must remain apart from
        // SEM.
        const QList<TestDB::TRiadok> linie = TestDB::RiadkyPodlaStlpcov(db(), sqlLinii);
        // Changes to four other code lists; the check below makes sure each one altered the
        // fingerprint, so the final comparison shows real restoring.
        TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='zmenená' WHERE Udal_ID=18");
        TestDB::Vykonaj(db(), "UPDATE tabstat SET NazSt='Iný štát', EU='0' WHERE KodSt='SK'");
        TestDB::Vykonaj(db(), "INSERT INTO plemena (KodPl12, Nazov) VALUES ('Q9', 'nie je v zozname')");
        TestDB::Vykonaj(db(), "DELETE FROM farby ORDER BY kod LIMIT 1");
        for (const QString &tabulka : QStringList{"kodudal", "tabstat", "plemena", "farby"})
            QVERIFY2(Odtlacok(tabulka) != odtlacky[tabulka], qPrintable(tabulka));

        const TVolbyKlienta volby(*dm);
        // Runs the first database client found, with the connection options and the script on its
        // input; anything but exit code 0 fails the test.
        QCOMPARE(SpustiProgram(NajdiProgram({"mariadb", "mysql"}), {volby.Argument(), NazovDatabazy},
                               QStringLiteral(VURADEDE_DB_SKRIPTY "/ciselniky.sql")),
                 0);

        // Sorted on both sides, because SELECT * without ORDER BY fixes no row order.
        QStringList ocakavane = TestDB::Text(linie + dodaneSEM);
        QStringList linieTeraz = TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlLinii));
        ocakavane.sort();
        linieTeraz.sort();
        QCOMPARE(linieTeraz, ocakavane);
        // All six code lists, the two never changed included, must match their installed
        // fingerprints.
        for (const QString &tabulka : ciselniky)
            QVERIFY2(Odtlacok(tabulka) == odtlacky[tabulka], qPrintable(tabulka));
    }

    // A change not yet posted is stored when the window closes.
    void zatvorenieUloziRozpisanuZmenu()
    {
        okno->show();
        // Column 1, so the typed text replaces the name of HAX.
        ChodNaLiniu("HAX", 1);
        Stlac(TNavigatorTabulky::Oprav);
        Napis("Haxl");
        // Closing with the cell editor still open must store its text without any message.
        okno->reject();
        QVERIFY(!okno->isVisible());
        QCOMPARE(NazovLinie("HAX"), QStringLiteral("Haxl"));
        QVERIFY(spravy->Zaznam.isEmpty());
    }
};

// Builds the test program's main, which runs the slots of TestCiselniky with init and cleanup
// around each one.
QTEST_MAIN(TestCiselniky)
#include "tst_ciselniky.moc"
