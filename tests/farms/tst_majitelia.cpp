// The owners window: the company number rule, editing in the grid, deleting
// and the picked owner.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "FMajitelia.h"
#include "TestDB.h"
#include "TestMriezka.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "SubeznyZapis.h"
#include "UIco.h"
#include "UMajitelia.h"
#include "UNavigatorTabulky.h"
#include "UZdielanaTabulka.h"
#include "ZaznamHlavneho.h"

namespace {

// The question the owners window asks when a typed owner has not been stored; the closing tests
// expect exactly this text among the recorded messages.
const QString otazkaZmien = QStringLiteral("Údaje majiteľa boli zmenené. Uložiť zmeny ?");
// Snapshots read with this query are in key order, so index 0 is owner 1, index 1 owner 2 and the
// last row owner 3, which init inserts.
const QString sqlMajitelov = QStringLiteral("SELECT * FROM vlastnik ORDER BY Vlastnik_ID");

} // namespace

// Tests of the owners window against a real vlastnik table. Each test gets its own window built in
// init over rows prepared once in initTestCase. It drives the window through its named child
// controls and checks both the grid and the stored rows.
class TestMajitelia : public TTestSDatabazou
{
    Q_OBJECT

private:
    // Records the main-window calls the owners window makes; init clears Volania so each test
    // compares only its own calls.
    TZaznamHlavneho hlavny;
    // Held by pointer so cleanup can destroy the window before SkonciTest runs.
    std::unique_ptr<TFormMajitelia> okno;

    // These helpers look controls up by the names passed, so a control renamed in the window must
    // be renamed here too.
    QTableView *Mriezka() const { return TestOkno::Ovladac<QTableView>(okno.get(), "DBGridMajitelia"); }
    TNavigatorTabulky *Navigator() const
    {
        return TestOkno::Ovladac<TNavigatorTabulky>(okno.get(), "DBNavigatorMajitelia");
    }
    QPushButton *TlacidloVyber() const { return TestOkno::Ovladac<QPushButton>(okno.get(), "BitBtnVyber"); }
    QSqlTableModel *Model() const { return TestOkno::Ovladac<QSqlTableModel>(okno.get(), "ADOQueryMajitelia"); }
    // fieldIndex gives -1 for an unknown column, which makes the returned index invalid rather
    // than pointing at another column.
    QModelIndex Bunka(int riadok, const char *stlpec) const
    {
        return Model()->index(riadok, Model()->fieldIndex(QLatin1String(stlpec)));
    }
    // Searches by key instead of trusting the row number; returns -1 when the owner is not in the
    // model, which vymazanieSaPyta uses to see that a deleted owner left the grid.
    int RiadokMajitela(int vlastnikId) const
    {
        for (int riadok = 0; riadok < Model()->rowCount(); ++riadok)
            if (Model()->record(riadok).value("Vlastnik_ID").toInt() == vlastnikId)
                return riadok;
        return -1;
    }
    // Reads the database, not the grid. IFNULL turns NULL into the text <NULL>, so a missing value
    // differs from an empty string. The condition is pasted into the SQL as is, so callers pass
    // only fixed conditions.
    QString Majitel(const QString &stlpec, const QString &podmienka)
    {
        return TestDB::Hodnota(db(), QStringLiteral("SELECT IFNULL(%1, '<NULL>') FROM vlastnik WHERE %2")
                                         .arg(stlpec, podmienka))
            .toString();
    }
    void Stlac(TNavigatorTabulky::TTlacidlo tlacidlo)
    {
        Navigator()->Tlacidlo(tlacidlo)->click();
    }
    // Goes to the cell (as the arrow keys would) and types over its text in
    // the cell editor, key by key (Slovak letters included, which
    // QTest::keyClicks cannot send).
    QLineEdit *Napis(int riadok, const char *stlpec, const QString &text)
    {
        // An unknown column gives an invalid index here, no editor opens and nullptr is returned,
        // which fails the callers' QVERIFY.
        const QModelIndex bunka = Bunka(riadok, stlpec);
        Mriezka()->setCurrentIndex(bunka);
        Mriezka()->edit(bunka);
        auto *editor = qobject_cast<QLineEdit *>(Mriezka()->indexWidget(bunka));
        if (editor) {
            // Clearing first makes the typed text replace the cell's old value instead of being
            // added to it.
            editor->selectAll();
            editor->del();
            // Each character goes as its own key event with Key_unknown and the character as the
            // event's text, which is what the line edit inserts.
            for (const QChar znak : text)
                QTest::sendKeyEvent(QTest::KeyAction::Click, editor, Qt::Key_unknown, QString(znak), Qt::NoModifier);
        }
        return editor;
    }
    void Zobraz(bool vyber)
    {
        // The mode is set before showing, because vyberMajitela shows the same window again in
        // another mode.
        okno->NastavVyber(vyber);
        okno->show();
        // A failed wait ends only this helper; the calling test still runs on.
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
    }

private slots:
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        // Owner 3 already has an eight-digit company number and, per vymazanieSaPyta, no animals;
        // with the two prepared owners the grid holds three rows.
        ZacniTest();
        TestDB::Vykonaj(db(), "INSERT INTO vlastnik (Vlastnik_ID, ICO_RC, PNazov) VALUES (3, '00012345', 'Mlyn s.r.o.')");
        hlavny.Volania.clear();
        // Built after the insert so the window's first read of vlastnik already includes owner 3.
        okno = std::make_unique<TFormMajitelia>(*dm, hlavny);
    }
    void cleanup()
    {
        // The window goes first, so it no longer holds the database when SkonciTest ends the
        // test's work.
        okno.reset();
        SkonciTest();
    }

    // The padding rule: under eight characters, zeros are added in front ("7" becomes "00000007");
    // eight or more, such as a ten-digit personal number, stay as given. " 123 " is trimmed and
    // then padded to "00000123", yet "   " stays three spaces and is not padded.
    void doplnNulyICO_data()
    {
        QTest::addColumn<QString>("ico");
        QTest::addColumn<QString>("doplnene");
        QTest::newRow("4 znaky") << "1234" << "00001234";
        QTest::newRow("1 znak") << "7" << "00000007";
        QTest::newRow("7 znakov") << "1234567" << "01234567";
        QTest::newRow("s medzerami") << " 123 " << "00000123";
        QTest::newRow("8 znakov") << "12345678" << "12345678";
        QTest::newRow("rodné číslo") << "7501011234" << "7501011234";
        QTest::newRow("prázdne") << "" << "";
        QTest::newRow("medzery") << "   " << "   ";
    }
    void doplnNulyICO()
    {
        QFETCH(QString, ico);
        QFETCH(QString, doplnene);
        QCOMPARE(DoplnNulyICO(ico), doplnene);
    }

    // List mode offers the navigator and editing; picking mode swaps it for the pick button and a
    // read-only grid.
    void rezimy()
    {
        Zobraz(false);
        QCOMPARE(okno->windowTitle(), QStringLiteral("Zoznam majiteľov"));
        QCOMPARE(TestOkno::Ovladac<QGroupBox>(okno.get(), "GroupBoxMajitelia")->title(),
                 QStringLiteral("Zoznam majiteľov zvierat"));
        QCOMPARE(TestMriezka::Titulky(*Mriezka()),
                 (QStringList{"IČO", "Názov firmy", "Titul pred", "Meno", "Priezvisko", "Titul za", "DIČ", "Obec",
                              "Ulica", "Popisné číslo", "Pošta", "PSČ", "Telefón", "Fax", "Mail"}));
        QCOMPARE(Model()->rowCount(), 3);
        QStringList hinty;
        // The tooltips are compared in the order findChildren returns the buttons.
        for (QToolButton *t : Navigator()->findChildren<QToolButton *>())
            hinty << t->toolTip();
        QCOMPARE(hinty, (QStringList{"Prvý záznam", "Predchádzajúci záznam", "Následujúci záznam", "Posledný záznam",
                                     "Vlož záznam", "Vymaž záznam", "Oprav záznam", "Potvrdenie opravy",
                                     "Zrušenie opravy", "Ulož dáta"}));
        QVERIFY(Navigator()->isVisible() && Navigator()->isEnabled());
        QVERIFY(TlacidloVyber()->isHidden() && !TlacidloVyber()->isEnabled());
        QVERIFY(Mriezka()->editTriggers() != QAbstractItemView::NoEditTriggers);

        // Hidden first, so the second Zobraz shows the window anew in picking mode.
        okno->hide();
        Zobraz(true);
        QCOMPARE(TlacidloVyber()->text(), QStringLiteral("Výber majiteľa"));
        QVERIFY(TlacidloVyber()->isVisible() && TlacidloVyber()->isEnabled());
        QVERIFY(Navigator()->isHidden() && !Navigator()->isEnabled());
        // In picking mode no trigger opens an editor, so Napis would return nullptr there.
        QCOMPARE(Mriezka()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void ulozenieDoplniICO_data()
    {
        QTest::addColumn<bool>("novy");
        QTest::addColumn<QString>("ico");
        QTest::addColumn<QString>("ulozene");
        QTest::newRow("nový 1234") << true << "1234" << "00001234";
        QTest::newRow("nový 12345678") << true << "12345678" << "12345678";
        QTest::newRow("nový bez IČO") << true << "" << "";
        QTest::newRow("oprava 1234") << false << "1234" << "00001234";
        QTest::newRow("oprava rodné číslo") << false << "7501011234" << "7501011234";
        QTest::newRow("oprava vymazané") << false << "" << "";
    }
    void ulozenieDoplniICO()
    {
        QFETCH(bool, novy);
        QFETCH(QString, ico);
        QFETCH(QString, ulozene);
        Zobraz(false);
        // An edit targets owner 1; a new row has no known key yet, so it is found by the name
        // typed into it.
        QString podmienka = QStringLiteral("Vlastnik_ID = 1");
        if (novy) {
            Stlac(TNavigatorTabulky::Vloz);  // opens the new row's first cell, the company number
            auto *editor = qobject_cast<QLineEdit *>(Mriezka()->indexWidget(
                Mriezka()->currentIndex()));
            QVERIFY(editor);
            // keyClicks is enough here because the numbers and the name use no Slovak letters.
            QTest::keyClicks(editor, ico);
            QTest::keyClick(editor, Qt::Key_Tab);  // on to the firm's name
            editor = qobject_cast<QLineEdit *>(Mriezka()->indexWidget(Mriezka()->currentIndex()));
            QVERIFY(editor);
            QTest::keyClicks(editor, "Novy majitel");
            podmienka = QStringLiteral("PNazov = 'Novy majitel'");
        } else {
            QVERIFY(Napis(RiadokMajitela(1), "ICO_RC", ico));
        }
        // Potvrd posts the row, and the company number is expected to be padded on the way.
        Stlac(TNavigatorTabulky::Potvrd);
        // A stored row raises no message at all.
        QVERIFY(spravy->Zaznam.isEmpty());
        QCOMPARE(Majitel("ICO_RC", podmienka), ulozene);
        // A new owner makes four rows; an edit keeps three.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM vlastnik").toInt(), novy ? 4 : 3);
        // The grid stays on the stored row and shows it as stored.
        const QModelIndex aktualna = Mriezka()->currentIndex();
        // The grid's current row must carry the stored key, so for a new owner the grid has taken
        // the key the database gave it.
        QCOMPARE(Model()->record(aktualna.row()).value("Vlastnik_ID").toString(), Majitel("Vlastnik_ID", podmienka));
        QCOMPARE(Bunka(aktualna.row(), "ICO_RC").data().toString(), ulozene);
    }

    // Moving the editor to another row posts the first row at once, while the second stays only
    // typed until the window closes and the answer stores it.
    void opustenieRiadkuHoUlozi()
    {
        Zobraz(false);
        QVERIFY(Napis(RiadokMajitela(1), "Obec", "Nitra"));
        QVERIFY(Napis(RiadokMajitela(2), "Telefon", "0905111222"));  // on to the next row
        QCOMPARE(Majitel("Obec", "Vlastnik_ID = 1"), QStringLiteral("Nitra"));
        QCOMPARE(Majitel("Telefon", "Vlastnik_ID = 2"), QStringLiteral("<NULL>"));  // still typed only
        QVERIFY(spravy->Zaznam.isEmpty());
        // The answer is queued before close, since the question is asked during close.
        spravy->Odpovede << TOdpoved::Ano;
        okno->close();
        QCOMPARE(Majitel("Telefon", "Vlastnik_ID = 2"), QStringLiteral("0905111222"));
        // NastavPriradenieMajitela is called once, when the window actually closes.
        QCOMPARE(hlavny.Volania, QStringList{"NastavPriradenieMajitela"});
        QCOMPARE(spravy->Texty(), QStringList{otazkaZmien});
    }

    // Closing with an owner typed and not stored asks whether to store it;
    // the answer decides what reaches vlastnik and whether the window stays.
    void zatvorenieSNeulozenymMajitelom_data()
    {
        // Zrusit keeps the window open and stores nothing; Nie closes without storing; Ano stores
        // and closes.
        QTest::addColumn<bool>("escape");  // the cell posted by Enter, then Esc; otherwise close() with the cell still open
        QTest::addColumn<TOdpoved>("odpoved");
        QTest::addColumn<bool>("ulozene");
        QTest::addColumn<bool>("otvorene");
        QTest::newRow("Esc, áno") << true << TOdpoved::Ano << true << false;
        QTest::newRow("Esc, nie") << true << TOdpoved::Nie << false << false;
        QTest::newRow("Esc, zrušiť") << true << TOdpoved::Zrusit << false << true;
        QTest::newRow("zatvorenie, áno") << false << TOdpoved::Ano << true << false;
        QTest::newRow("zatvorenie, nie") << false << TOdpoved::Nie << false << false;
        QTest::newRow("zatvorenie, zrušiť") << false << TOdpoved::Zrusit << false << true;
    }
    void zatvorenieSNeulozenymMajitelom()
    {
        QFETCH(bool, escape);
        QFETCH(TOdpoved, odpoved);
        QFETCH(bool, ulozene);
        QFETCH(bool, otvorene);
        Zobraz(false);
        // Snapshot before typing, so every unchanged column is checked too.
        QList<TestDB::TRiadok> ocakavane = TestDB::RiadkyPodlaStlpcov(db(), sqlMajitelov);
        QLineEdit *editor = Napis(RiadokMajitela(1), "Obec", "Nitra");
        QVERIFY(editor);
        spravy->Odpovede << odpoved;
        if (escape) {
            // Return commits the cell into the model; the editor closes later, so the test waits
            // for it before pressing Esc on the grid.
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(!Mriezka()->indexWidget(Bunka(RiadokMajitela(1), "Obec")));  // closed queued
            QTest::keyClick(Mriezka(), Qt::Key_Escape);
        } else {
            okno->close();
        }
        QCOMPARE(spravy->Texty(), QStringList{otazkaZmien});
        // The question carries the window title, a question icon, Yes/No/Cancel buttons and Yes as
        // the default.
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Zoznam majiteľov"));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Otazka);
        QCOMPARE(spravy->Zaznam[0].Tlacidla, TTlacidla::AnoNieZrusit);
        QCOMPARE(spravy->Zaznam[0].Predvolena, TOdpoved::Ano);
        // Index 0 is owner 1, by the key order of sqlMajitelov.
        if (ulozene)
            ocakavane[0]["Obec"] = "Nitra";
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlMajitelov)), TestDB::Text(ocakavane));
        QCOMPARE(okno->isVisible(), otvorene);
        // Dropped, the grid shows the stored owner again; kept, what was typed.
        QCOMPARE(Bunka(RiadokMajitela(1), "Obec").data().toString(),
                 odpoved == TOdpoved::Nie ? QStringLiteral("Dolný Háj") : QStringLiteral("Nitra"));
        // The main window is told only when the window really closes, never after Zrusit.
        QCOMPARE(hlavny.Volania, otvorene ? QStringList{} : QStringList{"NastavPriradenieMajitela"});
    }

    void neuspesneUlozenieZostaneNapisane()
    {
        // The cell takes no more than the column holds, so the server refuses by a rule of its own.
        TestDB::Vykonaj(db(), "ALTER TABLE vlastnik ADD CONSTRAINT vlastnik_skuska CHECK (ICO_RC <> '12345678')");
        // The guard drops the rule on any exit from the test, a failed check included, so later
        // tests can store that number.
        const auto bezPravidla =
            qScopeGuard([this] { TestDB::Vykonaj(db(), "ALTER TABLE vlastnik DROP CONSTRAINT vlastnik_skuska"); });
        // Compared with startsWith, so the check holds whatever further detail follows the
        // server's text.
        const QString odmietnutie = QStringLiteral("Chyba: Databázový server ohlásil chybu.\nPodrobnosti: CONSTRAINT `vlastnik_skuska` failed");
        Zobraz(false);
        const int riadok = RiadokMajitela(1);
        QVERIFY(Napis(riadok, "ICO_RC", "12345678"));
        Stlac(TNavigatorTabulky::Potvrd);
        QCOMPARE(spravy->Zaznam.size(), 1);
        QVERIFY2(spravy->Zaznam[0].Text.startsWith(odmietnutie), qPrintable(spravy->Zaznam[0].Text));
        // The refused post leaves owner 1's stored number unchanged.
        QCOMPARE(Majitel("ICO_RC", "Vlastnik_ID = 1"), QStringLiteral("31234567"));
        // The grid stays on the refused row and still shows the typed number, so nothing typed is
        // lost.
        QCOMPARE(Mriezka()->currentIndex().row(), riadok);
        QCOMPARE(Bunka(riadok, "ICO_RC").data().toString(), QStringLiteral("12345678"));

        spravy->Odpovede << TOdpoved::Ano;
        okno->close();  // cannot be stored: the window stays
        QVERIFY(okno->isVisible());
        // Closing adds two messages: the question, then the same refusal from the repeated store.
        QCOMPARE(spravy->Zaznam.size(), 3);
        QCOMPARE(spravy->Zaznam[1].Text, otazkaZmien);
        QVERIFY2(spravy->Zaznam[2].Text.startsWith(odmietnutie), qPrintable(spravy->Zaznam[2].Text));
        // No main-window call while the window stays open.
        QVERIFY(hlavny.Volania.isEmpty());

        // Zrus drops the typed value, and the grid shows the stored number again.
        Stlac(TNavigatorTabulky::Zrus);
        QCOMPARE(Bunka(riadok, "ICO_RC").data().toString(), QStringLiteral("31234567"));
        okno->close();
        QVERIFY(!okno->isVisible());
        QCOMPARE(spravy->Zaznam.size(), 3);  // nothing left to store: no question
        QCOMPARE(hlavny.Volania, QStringList{"NastavPriradenieMajitela"});
    }

    // A refusal that quotes a value with Slovak letters reads as the server wrote it.
    void chybaServeraCitatelna()
    {
        // Owner 2 takes Žilina and a unique index on Obec follows, so giving owner 1 Žilina too
        // breaks the key.
        TestDB::Vykonaj(db(), "UPDATE vlastnik SET Obec='Žilina' WHERE Vlastnik_ID=2");
        TestDB::Vykonaj(db(), "CREATE UNIQUE INDEX vlastnik_obec ON vlastnik (Obec)");
        const auto bezIndexu = qScopeGuard([this] { TestDB::Vykonaj(db(), "DROP INDEX vlastnik_obec ON vlastnik"); });
        Zobraz(false);
        const QList<TestDB::TRiadok> pred = TestDB::RiadkyPodlaStlpcov(db(), sqlMajitelov);
        QVERIFY(Napis(RiadokMajitela(1), "Obec", "Žilina"));
        Stlac(TNavigatorTabulky::Potvrd);
        // The Slovak letters of the quoted value must come through intact in the details.
        QCOMPARE(spravy->Texty(), QStringList{"Chyba: Taký záznam už v databáze je (zhoduje sa jeho kľúč).\nPodrobnosti: Duplicate entry 'Žilina' for key 'vlastnik_obec'"});
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlMajitelov)), TestDB::Text(pred));
        // The refused edit is dropped, so the window holds no pending change when cleanup destroys
        // it.
        Stlac(TNavigatorTabulky::Zrus);
    }

    // Another workstation changes an owner while its cell is typed here, and
    // still holds the row when the row is posted: the post waits for it,
    // finds the row changed and refuses; the other's change stays whole and
    // nothing typed here is written. Read again, the row takes the change.
    void majitelZmenenyInymPracoviskom()
    {
        Zobraz(false);
        const int riadok = RiadokMajitela(2);
        QLineEdit *editor = Napis(riadok, "Obec", "Nitra");
        QVERIFY(editor);
        // The cell is committed into the model but not posted; the post comes only with Potvrd
        // inside the block.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!Mriezka()->indexWidget(Bunka(riadok, "Obec")));
        // Index 1 is owner 2; the expected rows take the other workstation's change and none of
        // the typed one.
        QList<TestDB::TRiadok> ocakavane = TestDB::RiadkyPodlaStlpcov(db(), sqlMajitelov);
        ocakavane[1]["Ulica"] = "Krátka";
        {
            // The other writer lives only for this block; Dokonci is expected to report no error
            // text, so its change went through whole.
            TSubeznyZapis ine({"UPDATE vlastnik SET Ulica = 'Krátka' WHERE Vlastnik_ID = 2"});
            Stlac(TNavigatorTabulky::Potvrd);
            QCOMPARE(ine.Dokonci(), QString());
        }
        QCOMPARE(spravy->Texty(), QStringList{"Chyba: " + TZdielanaTabulka::TextZmenenyInde});
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlMajitelov)), TestDB::Text(ocakavane));
        // The refused post leaves no transaction open on the connection.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT @@in_transaction").toInt(), 0);

        // Clearing messages, dropping the edit and reading again lets the repeated edit start from
        // the changed row and post with no message.
        spravy->Vymaz();
        Stlac(TNavigatorTabulky::Zrus);
        Stlac(TNavigatorTabulky::Obnov);
        QVERIFY(Napis(RiadokMajitela(2), "Obec", "Nitra"));
        Stlac(TNavigatorTabulky::Potvrd);
        QVERIFY(spravy->Zaznam.isEmpty());
        // Both changes now stand: the other's Ulica and this window's Obec.
        ocakavane[1]["Obec"] = "Nitra";
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlMajitelov)), TestDB::Text(ocakavane));
    }

    // The owner's save itself: the whole record written, its NULLs kept and
    // the company number padded; a row deleted meanwhile is refused and not
    // written again.
    void ulozenieMajitela_data()
    {
        QTest::addColumn<bool>("vymazany");
        QTest::newRow("zapísaný") << false;
        QTest::newRow("medzitým vymazaný") << true;
    }
    void ulozenieMajitela()
    {
        QFETCH(bool, vymazany);
        // Owner 3 is read straight from the table, so the save is tested without the window.
        QSqlQuery riadok(db());
        QVERIFY(riadok.exec("SELECT * FROM vlastnik WHERE Vlastnik_ID = 3") && riadok.next());
        // The global qualifier reaches the free Majitel function, which the class's own Majitel
        // member would otherwise hide.
        const TUdajeMajitela precitany = ::Majitel(riadok.record());
        // finish releases the read before UlozMajitela writes the row.
        riadok.finish();
        TUdajeMajitela novy = precitany;
        // Four digits, so the stored number must come out padded as 00004567.
        novy.ICO_RC = QStringLiteral("4567");
        novy.Obec = QStringLiteral("Nitra");
        QList<TestDB::TRiadok> ocakavane = TestDB::RiadkyPodlaStlpcov(db(), sqlMajitelov);
        if (vymazany) {
            // Deleted after reading, so precitany describes a row that no longer exists.
            TestDB::Vykonaj(db(), "DELETE FROM vlastnik WHERE Vlastnik_ID = 3");
            ocakavane.removeLast();
        } else {
            ocakavane.last()["ICO_RC"] = "00004567";
            ocakavane.last()["Obec"] = "Nitra";
        }
        // UlozMajitela compares against precitany and returns the refusal text, or nullopt when
        // the row was written.
        const std::optional<QString> odmietnutie = UlozMajitela(dm->ADOConnectionVuradeDE(), precitany, novy);
        QCOMPARE(odmietnutie, vymazany ? std::optional(TZdielanaTabulka::TextZmenenyInde) : std::nullopt);
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlMajitelov)), TestDB::Text(ocakavane));
    }

    // An owner without animals is asked with the question icon; an owner with animals gets a
    // warning that names the count of animals.
    void vymazanieSaPyta_data()
    {
        QTest::addColumn<int>("vlastnikId");
        QTest::addColumn<TOdpoved>("odpoved");
        QTest::addColumn<QString>("otazka");
        QTest::addColumn<TIkona>("ikona");
        QTest::newRow("bez zvierat, áno") << 3 << TOdpoved::Ano << "Naozaj chcete vymazať majiteľa 00012345 Mlyn s.r.o. ?"
                                          << TIkona::Otazka;
        QTest::newRow("bez zvierat, nie") << 3 << TOdpoved::Nie << "Naozaj chcete vymazať majiteľa 00012345 Mlyn s.r.o. ?"
                                          << TIkona::Otazka;
        QTest::newRow("so zvieratami") << 1 << TOdpoved::Ano
                                       << "Majiteľ 31234567 PD Dolný Háj je v registri priradený zvieratám: 4.\n"
                                          "Naozaj ho chcete vymazať ?"
                                       << TIkona::Varovanie;
        QTest::newRow("osoba so zvieraťom") << 2 << TOdpoved::Nie
                                            << "Majiteľ 7501011234 Kováč Ján je v registri priradený zvieratám: 1.\n"
                                               "Naozaj ho chcete vymazať ?"
                                            << TIkona::Varovanie;
    }
    void vymazanieSaPyta()
    {
        QFETCH(int, vlastnikId);
        QFETCH(TOdpoved, odpoved);
        QFETCH(QString, otazka);
        QFETCH(TIkona, ikona);
        Zobraz(false);
        // ChodNa makes the owner's row current, which is the row Vymaz deletes.
        Navigator()->ChodNa(RiadokMajitela(vlastnikId));
        spravy->Odpovede << odpoved;
        Stlac(TNavigatorTabulky::Vymaz);
        QCOMPARE(spravy->Texty(), QStringList{otazka});
        QCOMPARE(spravy->Zaznam[0].Ikona, ikona);
        // Only Yes and No are offered, with No as the default.
        QCOMPARE(spravy->Zaznam[0].Tlacidla, TTlacidla::AnoNie);
        QCOMPARE(spravy->Zaznam[0].Predvolena, TOdpoved::Nie);
        // Only Nie keeps the owner, both in the table and in the model.
        const bool zostal = odpoved == TOdpoved::Nie;
        QCOMPARE(TestDB::Hodnota(db(), QStringLiteral("SELECT COUNT(*) FROM vlastnik WHERE Vlastnik_ID = %1")
                                           .arg(vlastnikId))
                     .toInt(),
                 zostal ? 1 : 0);
        QCOMPARE(Model()->rowCount(), zostal ? 3 : 2);
        QCOMPARE(RiadokMajitela(vlastnikId) >= 0, zostal);
    }

    // Picking returns the chosen owner's company number through VybraneICO and accepts the dialog.
    void vyberMajitela()
    {
        Zobraz(true);
        Navigator()->ChodNa(RiadokMajitela(2));
        TlacidloVyber()->click();
        QCOMPARE(okno->result(), int(QDialog::Accepted));
        // Owner 2's number, given as stored, ten digits and unpadded.
        QCOMPARE(okno->VybraneICO(), QStringLiteral("7501011234"));
        QCOMPARE(hlavny.Volania, QStringList{"NastavPriradenieMajitela"});

        // Each showing starts without a choice; closing chooses nothing.
        Zobraz(true);
        QVERIFY(okno->VybraneICO().isEmpty());
        okno->close();
        QCOMPARE(okno->result(), int(QDialog::Rejected));
        QVERIFY(okno->VybraneICO().isEmpty());
        // Two calls in all: one for each closing of the window.
        QCOMPARE(hlavny.Volania.size(), 2);

        // A double click chooses too, in either mode.
        for (const bool vyber : {true, false}) {
            Zobraz(vyber);
            const QRect bunka = Mriezka()->visualRect(Bunka(RiadokMajitela(1), "PNazov"));
            // The single click selects the row first; the double click on the same point then
            // chooses it.
            QTest::mouseClick(Mriezka()->viewport(), Qt::LeftButton, {}, bunka.center());
            QTest::mouseDClick(Mriezka()->viewport(), Qt::LeftButton, {}, bunka.center());
            // Either mode closes the window on the double click and accepts it with owner 1's
            // number.
            QVERIFY(!okno->isVisible());
            QCOMPARE(okno->result(), int(QDialog::Accepted));
            QCOMPARE(okno->VybraneICO(), QStringLiteral("31234567"));
        }
        // Picking raises no message.
        QVERIFY(spravy->Zaznam.isEmpty());
    }
};

QTEST_MAIN(TestMajitelia)
#include "tst_majitelia.moc"
