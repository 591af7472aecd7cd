// The farm view beside the tree: its basic data and their save, the animals
// and movements with every filter, the individual register with its sort
// keys and filters, the deadline list, the printouts read back from PDF.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "FNaseFarmy.h"
#include "OdpovedeOknam.h"
#include "OknoPohladov.h"
#include "SkriptovaneSpravy.h"
#include "StavPriSprave.h"
#include "SubeznyZapis.h"
#include "TestDB.h"
#include "TestMriezka.h"
#include "TestSDatabazou.h"
#include "TestSubor.h"
#include "UDatum.h"
#include "UFarma.h"
#include "UNavigatorTabulky.h"
#include "UPohlady.h"

namespace {

// Animal grid rows are compared by their ear number alone, so each row of Zvierata() is one JCNARV
// string such as "000000000104".
const QStringList stlpceZvierat = {"JCNARV"};
// Each movement row becomes ear number, two-character code and event date joined by spaces, as in
// "000000000102 00 2024-05-05"; the code is LEFT of the event description, so two different events
// can both show "00".
const QStringList stlpcePohybov = {"JCNARV", "Kod", "DatUdal"};

// Farm A10001 besides the data set's animals (101 dairy cow 2019, 102 bull
// 2021 "0", 103 female 2025 "0", owner 1): females of every production type
// (104 suckler, 105 NULL, 106 empty as the import writes it) and a bull
// (107), some of owner 2; two more departures; and SK 000000000501, born
// here, sold to the own farm B20002 and bought back.
const char *const doplnokFarmy[] = {
    "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, MaStat, MaJCNARV, DatNar, Pohlavie, PL1, Pk1, UzitZam) VALUES"
    " (1, 2, 'SK', '000000000104', '', '', '2024-01-10', '1', 'CH', 100.0, '2'),"
    " (1, 2, 'SK', '000000000105', '', '', '2024-06-01', '1', 'SS', 100.0, NULL),"
    " (1, 1, 'SK', '000000000106', '', '', '2010-04-04', '1', 'SS', 100.0, ''),"
    " (1, 2, 'SK', '000000000107', '', '', '2024-07-07', '2', 'HO', 100.0, NULL),"
    " (1, 1, 'SK', '000000000501', 'SK', '000000000101', '2022-02-02', '1', 'SS', 50.0, '1')",
    "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, PoStat, Pohlavie,"
    " DatNar, DatumEvid, Poznamka) VALUES"
    " (7, 1, 1, 24, 'SK', '000000000101', '2024-03-10', '', 'AT', '1', '2019-03-14', '2024-03-11 08:00:00', ''),"
    " (8, 1, 1, 19, 'SK', '000000000102', '2024-05-05', 'E55555', 'SK', '2', '2021-05-02', '2024-05-06 08:00:00', ''),"
    " (11, 1, 1, 2, 'SK', '000000000501', '2022-02-02', '', 'SK', '1', '2022-02-02', '2022-02-03 08:00:00', 'narodená'),"
    " (12, 1, 1, 19, 'SK', '000000000501', '2023-03-03', 'B20002', 'SK', '1', '2022-02-02', '2023-03-03 09:00:00', 'predaj'),"
    " (13, 2, 2, 18, 'SK', '000000000501', '2023-03-03', 'A10001', 'SK', '1', '2022-02-02', '2023-03-03 09:00:00', ''),"
    " (14, 2, 2, 19, 'SK', '000000000501', '2024-04-04', 'A10001', 'SK', '1', '2022-02-02', '2024-04-04 09:00:00', ''),"
    " (15, 1, 1, 18, 'SK', '000000000501', '2024-04-04', 'B20002', 'SK', '1', '2022-02-02', '2024-04-04 09:30:00', 'späť')",
};

// The columns of a farm's details, which every save of them writes whole.
const QStringList textyDetailuFarmy = {"Nazov",  "Ulica",       "PCislo",    "Obec",   "PSC",     "DFirma",
                                       "DrICO",  "DTitulPred",  "DMeno",     "DPriezvisko", "DTiltulZa", "DUlica",
                                       "DPCislo", "DObec",      "DPSC",      "DTelefon", "DFax",   "DEmail"};
// The whole row of farm 1, which is A10001. It is read before and after a save so that a save
// which blanks, cuts or changes any column it was not asked to change shows up in the comparison.
const QString riadokFarmy = QStringLiteral("SELECT * FROM FarlLic WHERE Farma_ID = 1");

// The three ways of storing a farm's details.
enum class TCestaDetailov { PohladFarmy, TlacidloMojichFariem, MriezkaMojichFariem };

} // namespace

// Each test starts from the prepared data set plus doplnokFarmy, opens a TOknoPohladov on a farm
// and drives the farm view's controls by object name. It then checks the grids, the status text,
// the queued message boxes in spravy and the database rows through db().
class TestFarma : public TTestSDatabazou
{
    Q_OBJECT

    std::unique_ptr<TOknoPohladov> okno;

    // Finds a control of the farm view by object name. It needs okno to be set first, by
    // ZobrazFarmu or by prikazyZobrazit, or it dereferences a null window.
    template <typename T>
    T *F(const char *meno) const { return okno->Farma<T>(meno); }
    // Reads the animal grid in its displayed order, one ear number per row.
    QStringList Zvierata() const { return TOknoPohladov::Riadky(F<QTableView>("DBGridZoznam"), stlpceZvierat); }
    // Reads the movement grid in its displayed order, one "number code date" line per row.
    QStringList Pohyby() const { return TOknoPohladov::Riadky(F<QTableView>("DBGridPohyby"), stlpcePohybov); }
    // The first panel of the main window's status bar. The farm view writes the count of animals
    // on the farm and the count that passes the filters there, e.g. "…: 8 / … : 3".
    QString Stav() const { return TestOkno::Ovladac<QLabel>(okno->Hlavny(), "PanelStavu0")->text(); }

    // Builds a fresh window over the shared data module on every call and drops any earlier one.
    // It then selects the tree item with this exact text. The default item is farm A10001, which
    // the queries address as Farma_ID 1.
    void ZobrazFarmu(const QString &farma = QStringLiteral("Farma: A10001"))
    {
        // A new window per call, so no state of a previous selection or filter survives into the
        // next one.
        okno = std::make_unique<TOknoPohladov>(*dm);
        KROK(okno->Vyber(farma));
        // A visible farm group box proves that the selection switched the right-hand side to the
        // farm view rather than to an animal.
        QVERIFY(F<QWidget>("GroupBoxFarma")->isVisible());
    }
    // Tab indexes as the tests use them: 0 basic data, 1 animals, 2 movements, 3 individual
    // register, 4 deadlines.
    void Zalozka(int index) { F<QTabWidget>("PageControlFarma")->setCurrentIndex(index); }

    // Farm A10001's details open in the window of the way.
    std::unique_ptr<TFormNaseFarmy> naseFarmy;
    // For PohladFarmy the farm view already holds the edits, so only the view is opened. The other
    // two ways also open the own-farms form.
    void OtvorDetaily(TCestaDetailov cesta)
    {
        KROK(ZobrazFarmu());
        if (cesta == TCestaDetailov::PohladFarmy)
            return;
        // The form is built on the main window of okno, which is why cleanup destroys naseFarmy
        // before okno.
        naseFarmy = std::make_unique<TFormNaseFarmy>(*dm, *okno->Hlavny());
        // PripravZoznam must succeed before the form is shown; a false result means its list of
        // farms could not be loaded.
        QVERIFY(naseFarmy->PripravZoznam());
        naseFarmy->show();
        // The farm number label proves that the form's current row is A10001, the row that
        // riadokFarmy reads back.
        QCOMPARE(TestOkno::Ovladac<QLabel>(naseFarmy.get(), "DBTextCisFarmy")->text(), QStringLiteral("A10001"));
    }
    // Types over the edit of the column with keys, as a user does.
    void NapisDetail(TCestaDetailov cesta, const QString &stlpec, const QString &text)
    {
        // In the farm view only Nazov, DTelefon and DMeno are mapped to their edits, the three
        // columns the tests type there. In the own-farms form the edit is named "DBEdit" followed
        // by the column name.
        QLineEdit *edit = nullptr;
        if (cesta == TCestaDetailov::PohladFarmy) {
            const QMap<QString, const char *> edity = {
                {"Nazov", "DBEditNazov"}, {"DTelefon", "DBEditTelefon"}, {"DMeno", "DBEditMeno"}};
            edit = F<QLineEdit>(edity.value(stlpec));
        } else {
            edit = TestOkno::Ovladac<QLineEdit>(naseFarmy.get(), qPrintable("DBEdit" + stlpec));
        }
        // The edit gets focus first so that the key events reach it. Ctrl+A then selects the old
        // text, so the typed keys replace it instead of appending.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        // Proves that every key was taken. For example, the 61-character name must not be cut by a
        // length limit on the edit.
        QCOMPARE(edit->text(), text);
    }
    // The view's button and the form's button are pressed with the Space key, as the keyboard does
    // it. The grid way posts through the navigator's confirm button instead.
    void UlozDetaily(TCestaDetailov cesta)
    {
        switch (cesta) {
        case TCestaDetailov::PohladFarmy: QTest::keyClick(F<QPushButton>("BitBtnUloz"), Qt::Key_Space); break;
        case TCestaDetailov::TlacidloMojichFariem:
            QTest::keyClick(TestOkno::Ovladac<QPushButton>(naseFarmy.get(), "BitBtnUloz"), Qt::Key_Space);
            break;
        case TCestaDetailov::MriezkaMojichFariem:
            TestOkno::Ovladac<TNavigatorTabulky>(naseFarmy.get(), "DBNavigatorNFarmy")
                ->Tlacidlo(TNavigatorTabulky::Potvrd)
                ->click();
            break;
        }
    }
    // Farm A10001's row as a save of its details writes it: the row read
    // before, a missing text as an empty one, a missing date as the missing date.
    TestDB::TRiadok UlozenyRiadok()
    {
        // "<NULL>" is how RiadkyPodlaStlpcov renders an SQL NULL. If farm 1 were missing, value(0)
        // would give an empty row.
        TestDB::TRiadok riadok = TestDB::RiadkyPodlaStlpcov(db(), riadokFarmy).value(0);
        // Every save writes all texts of textyDetailuFarmy, so a NULL text column comes back as an
        // empty string. Columns outside that list stay as they were read.
        for (const QString &stlpec : textyDetailuFarmy) {
            if (riadok[stlpec] == QLatin1String("<NULL>"))
                riadok[stlpec].clear();
        }
        // A missing keeper's date of birth is written as 1899-12-30. ulozenieDetailuFarmy shows
        // the same value for an empty date field.
        if (riadok["DDatNar"] == QLatin1String("<NULL>"))
            riadok["DDatNar"] = "1899-12-30";
        return riadok;
    }

    // Types into a field and leaves it for the next control, as a user does.
    void Napis(QLineEdit *pole, const QString &text, QWidget *dalej)
    {
        // Focus and selectAll make the new text replace the old one. For empty text a Delete key
        // event clears the field, so the edit sees a real change.
        pole->setFocus();
        pole->selectAll();
        if (text.isEmpty())
            QTest::keyClick(pole, Qt::Key_Delete);
        else
            pole->insert(text);  // typed at once: the test's keys know no accented letters
        // Moving the focus away is what runs the field's on-leave handling. That is where a
        // refused year or an invalid date raises its message and takes the focus back.
        dalej->setFocus();
    }

private slots:
    // The database is prepared once for the whole class; each test then works inside ZacniTest and
    // SkonciTest.
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        // ZacniTest runs before the extra rows are inserted, so each test sees the data set plus
        // doplnokFarmy and none of the rows written by an earlier test.
        ZacniTest();
        for (const char *sql : doplnokFarmy)
            VYKONAJ_SQL(db(), sql);
    }
    // The form first, then the window it was built on, and only then SkonciTest, so no widget
    // outlives the test's data.
    void cleanup()
    {
        naseFarmy.reset();
        okno.reset();
        SkonciTest();
    }

    // A farm of 458 animals and 460 movements: each list reads a screenful
    // at a time what the whole list showed, whole rows in the same order,
    // with a type filter too; the count of animals comes without reading them all.
    void zoznamyPoStrankach()
    {
        // Adds 450 animals numbered 000000001001 to 000000001450 (LPAD of 1000 + seq). They
        // alternate between SK and CH, so the ZVStat, JCNARV order interleaves them, and every
        // third one is a bull. With the 8 animals of farm 1 that makes 458. The next insert adds
        // 450 movements, even seq with Udal_ID 19 and odd with 30.
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie, PL1, Pk1) "
                          "SELECT 1, 1, IF(seq MOD 2 = 0, 'SK', 'CH'), LPAD(1000 + seq, 12, '0'), '2024-01-01', "
                          "IF(seq MOD 3 = 0, '2', '1'), 'SS', 100 FROM seq_1_to_450");
        // Departures and arrivals, five a day.
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, Pohlavie) "
                          "SELECT 1, 1, IF(seq MOD 2 = 0, 19, 30), 'SK', LPAD(1000 + seq, 12, '0'), "
                          "'2024-01-01' + INTERVAL (seq DIV 5) DAY, '1' FROM seq_1_to_450");
        // The status count is checked before the animal tab is ever shown, so no page of the grid
        // has been read at that point.
        KROK(ZobrazFarmu());
        // Mirrors the movement grid's query with %1 taking an extra condition. ORDER BY DatUdal,
        // id_pohybu gives a fixed order to the many rows that share a day.
        const QString pohyby =
            "SELECT p.ZVStat, p.JCNARV, f.CisFarmy, LEFT(k.Popis,2) as Kod, p.DatUdal, p.POCisFarmy, p.POStat, "
            "p.MaStat, p.Majcnarv, p.OtStat, p.OtJCNARV, p.otlinia, case when (p.otregister is not null) and "
            "(p.otregister>0) then RIGHT(p.otregister+1000,3) else '' end as otregister2, p.pk1, p.pk2, p.pk3, "
            "p.pk4, p.pl5, p.KodFarby, p.pl1, p.pl2, p.pl3, p.pl4, p.KodPKrvi, p.pohlavie, p.PovStat, p.PovNARV, "
            "k.preEdit, k.Typ, c.popis, CASE WHEN k.typ = 'P' THEN 'Prísun' ELSE 'Odsun' END as nazovtypu "
            "FROM Pohyby p JOIN KodUdal k ON p.Udal_ID=k.Udal_ID JOIN FarlLic f ON p.Farma_ID=f.Farma_ID "
            "LEFT JOIN cpohl c on p.pohlavie=c.pohl WHERE p.Farma_ID=1 %1 ORDER BY p.DatUdal, p.id_pohybu";
        // The grid must first hold exactly the first 200 rows. PosunNaKoniec is then repeated
        // until it reports no further move, and the full list must match, so pages append in order
        // with no gap or duplicate. For a list shorter than 200, mid returns the whole list.
        const auto porovnaj = [](QTableView *mriezka, const QStringList &vsetky) {
            const QAbstractItemModel &model = *mriezka->model();
            QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, 200));
            while (TestMriezka::PosunNaKoniec(*mriezka))
                ;
            QCOMPARE(TestMriezka::Riadky(model), vsetky);
        };
        // The same columns and order, ZVStat then JCNARV, as the animal grid.
        const QStringList zvierata = TestDB::Riadky(
            db(), "SELECT r.*, c.Popis, case when (r.otregister is not null) and (r.otregister>0) then "
                  "RIGHT(r.otregister+1000,3) else '' end as otregister2, case when r.uzitzam='1' then 'dojnica' "
                  "when r.uzitzam='2' then 'dojčiaca krava' else 'nezadané' end as nazuzzam FROM RegZv r "
                  "JOIN cpohl c ON r.pohlavie=c.pohl WHERE r.Farma_ID=1 ORDER BY r.ZVStat, r.JCNARV");
        QCOMPARE(zvierata.size(), 458);
        // 458 is both the farm count and the selected count, because no filter is on.
        QCOMPARE(Stav(), QStringLiteral("Počet zvierat na farme: 458 / Počet vybraných zvierat : 458"));
        Zalozka(1);
        KROK(porovnaj(F<QTableView>("DBGridZoznam"), zvierata));
        Zalozka(2);
        const QStringList vsetky = TestDB::Riadky(db(), QString(pohyby).arg(""));
        // The 450 new rows plus the 10 movements farm 1 already has.
        QCOMPARE(vsetky.size(), 460);
        KROK(porovnaj(F<QTableView>("DBGridPohyby"), vsetky));
        // Klikni picks the radio item whose value is "O", the type the query's k.Typ = 'O'
        // condition matches.
        TOknoPohladov::Klikni(F<TRadioHodnoty>("RadioGroupTyp"), "O");
        const QStringList odsuny = TestDB::Riadky(db(), QString(pohyby).arg("AND k.Typ='O'"));
        // The 225 new rows with even seq (Udal_ID 19) plus the 4 departures farm 1 already has
        // make 229.
        QCOMPARE(odsuny.size(), 229);
        KROK(porovnaj(F<QTableView>("DBGridPohyby"), odsuny));
    }

    // Selecting a farm: its data, every list opened with every filter off,
    // the heading, the title bar and the status text; irpar keeps the farm.
    void vyberFarmy()
    {
        // B20002 is farm 2. Its item text has the same "Farma: " form as the default.
        KROK(ZobrazFarmu("Farma: B20002"));
        // The heading joins the farm number with the farm's name.
        QCOMPARE(F<QGroupBox>("GroupBoxFarma")->title(), QStringLiteral("Farma B20002 Agrofarma Horné Lúky"));
        QCOMPARE(TestOkno::Ovladac<QLabel>(okno->Hlavny(), "LabelVyber")->text(),
                 QStringLiteral("Aktuálna farma B20002 Agrofarma Horné Lúky"));
        // A newly selected farm opens on the basic data tab.
        QCOMPARE(F<QTabWidget>("PageControlFarma")->currentIndex(), 0);
        QVERIFY(F<TRadioHodnoty>("RadioGroupTyp")->Polozka("")->isChecked());  // "všetky" shown chosen
        QCOMPARE(F<QLineEdit>("DBEditCisloFarmy")->text(), QStringLiteral("B20002"));
        QCOMPARE(F<QLineEdit>("DBEditFirmaNazov")->text(), QStringLiteral("Agrofarma s.r.o."));
        // With no date of birth the field shows ten spaces, the width of a dd.MM.yyyy date.
        QCOMPARE(F<QLineEdit>("EditDatNar")->text(), QString(10, ' '));  // no date of birth
        QCOMPARE(Zvierata(), QStringList{"000000000201"});
        // Farm 2's own animal and the two movements of 501 recorded under farm 2 (ids 13 and 14),
        // ordered by date.
        QCOMPARE(Pohyby(), (QStringList{"000000000201 00 2020-05-05", "000000000501 00 2023-03-03",
                                        "000000000501 00 2024-04-04"}));
        QCOMPARE(Stav(), QStringLiteral("Počet zvierat na farme: 1 / Počet vybraných zvierat : 1"));
        // irpar holds a single row that the selection rewrites with the farm's id and number.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CONCAT(IRPar_ID, ' ', CisFarmy) FROM irpar").toString(),
                 QStringLiteral("2 B20002"));
        // The production type group stays disabled until the sex filter is set to females, as
        // filtreZvierat checks for every case.
        QVERIFY(!F<TRadioHodnoty>("RadioGroupUzitZam")->isEnabled());
        // The code and country combos are filled when the view opens, not when their tab is shown.
        QVERIFY(F<QComboBox>("ComboBoxKodUdal")->count() > 30);
        QVERIFY(F<QComboBox>("ComboBoxStat")->findText("AT - Rakúsko") >= 0);
    }

    // Each animal filter alone and together; switching the sex back to
    // "všetky" drops the production type although its group keeps its item.
    void filtreZvierat_data()
    {
        // Rows of farm 1 in doplnokFarmy plus the data set's 101, 102 and 103. Owner 2 holds 104,
        // 105 and 107.
        QTest::addColumn<QStringList>("kroky");  // "p<sex>", "u<type>", "r<year>", "m<owner prefix>", "m-" off
        QTest::addColumn<QStringList>("zvierata");
        QTest::addColumn<int>("vybranych");
        const QStringList vsetky = {"000000000101", "000000000102", "000000000103", "000000000104",
                                    "000000000105", "000000000106", "000000000107", "000000000501"};
        // Eight animals with no filter: the data set's three, the five of doplnokFarmy.
        QTest::newRow("bez filtra") << QStringList{} << vsetky << 8;
        QTest::newRow("samice") << QStringList{"p1"}
            << QStringList{"000000000101", "000000000103", "000000000104", "000000000105", "000000000106", "000000000501"} << 6;
        QTest::newRow("samce") << QStringList{"p2"} << QStringList{"000000000102", "000000000107"} << 2;
        // u1 keeps the dairy cows 101 and 501. The suckler 104 and the unset types drop out.
        QTest::newRow("samice dojnice") << QStringList{"p1", "u1"} << QStringList{"000000000101", "000000000501"} << 2;
        QTest::newRow("samice dojčiace") << QStringList{"p1", "u2"} << QStringList{"000000000104"} << 1;
        // 103 has "0", 105 NULL and 106 an empty string; all three count as not set.
        QTest::newRow("samice nezadané: NULL, 0 aj prázdne") << QStringList{"p1", "u3"}
            << QStringList{"000000000103", "000000000105", "000000000106"} << 3;
        // u1 stays selected, but once the sex is males it narrows nothing.
        QTest::newRow("samce po dojniciach") << QStringList{"p1", "u1", "p2"}
            << QStringList{"000000000102", "000000000107"} << 2;
        QTest::newRow("všetky po dojniciach") << QStringList{"p1", "u1", "p0"} << vsetky << 8;
        // The type group kept u1, so going back to females applies it again and gives 101 and 501.
        QTest::newRow("samice znova s dojnicami") << QStringList{"p1", "u1", "p0", "p1"}
            << QStringList{"000000000101", "000000000501"} << 2;
        // "24" is read as 2024, which leaves 104, 105 and 107.
        QTest::newRow("rok dvojmiestne") << QStringList{"r24"}
            << QStringList{"000000000104", "000000000105", "000000000107"} << 3;
        QTest::newRow("rok štvormiestne") << QStringList{"r2019"} << QStringList{"000000000101"} << 1;
        QTest::newRow("rok a samice") << QStringList{"r24", "p1"} << QStringList{"000000000104", "000000000105"} << 2;
        QTest::newRow("rok zmazaný") << QStringList{"r24", "r"} << vsetky << 8;
        // A year of 0 is no filter, the same as an empty field.
        QTest::newRow("rok 0") << QStringList{"r24", "r0"} << vsetky << 8;
        // The owner combo's text is matched from the start of the owner's name. Here it matches
        // owner 2's animals.
        QTest::newRow("majiteľ podľa začiatku mena") << QStringList{"mIng"}
            << QStringList{"000000000104", "000000000105", "000000000107"} << 3;
        QTest::newRow("majiteľ a samce") << QStringList{"mPD", "p2"} << QStringList{"000000000102"} << 1;
        QTest::newRow("majiteľ vypnutý") << QStringList{"mIng", "m-"} << vsetky << 8;
        // Owner 2 gives 104, 105 and 107; females leave 104 and 105; unset type leaves 105; 2024
        // keeps it.
        QTest::newRow("všetko spolu") << QStringList{"mIng", "p1", "u3", "r24"} << QStringList{"000000000105"} << 1;
    }
    // Each step is applied in order on the animal tab, so the cases also prove that the filters
    // combine and that an earlier choice survives a later one.
    void filtreZvierat()
    {
        QFETCH(QStringList, kroky);
        QFETCH(QStringList, zvierata);
        QFETCH(int, vybranych);
        KROK(ZobrazFarmu());
        Zalozka(1);
        for (const QString &krok : kroky) {
            const QString hodnota = krok.mid(1);
            // The first letter picks the control and the rest is the value. An "m" step with "-"
            // only clicks the checkbox, which turns off the owner filter the previous step
            // switched on.
            if (krok[0] == 'p')
                TOknoPohladov::Klikni(F<TRadioHodnoty>("RadioGroupVyberPohlavie"), hodnota);
            else if (krok[0] == 'u')
                TOknoPohladov::Klikni(F<TRadioHodnoty>("RadioGroupUzitZam"), hodnota);
            else if (krok[0] == 'r')
                Napis(F<QLineEdit>("EditRok"), hodnota, F<QTableView>("DBGridZoznam"));
            else if (hodnota == "-")
                F<QCheckBox>("CheckBoxMajitel")->click();
            else {
                // The edit text is set before the checkbox is clicked, because the filter takes
                // the owner text when it is switched on.
                F<QComboBox>("ComboBoxMajitel")->setEditText(hodnota);
                F<QCheckBox>("CheckBoxMajitel")->click();
            }
        }
        QCOMPARE(Zvierata(), zvierata);
        // The farm count stays 8 whatever the filters, while the selected count follows them.
        QCOMPARE(Stav(), QStringLiteral("Počet zvierat na farme: 8 / Počet vybraných zvierat : %1").arg(vybranych));
        // The type group is enabled exactly when the sex filter's value is "1", the females.
        QCOMPARE(F<TRadioHodnoty>("RadioGroupUzitZam")->isEnabled(), F<TRadioHodnoty>("RadioGroupVyberPohlavie")->Hodnota() == "1");
        // No case, including a cleared year, may raise a message box.
        QVERIFY(spravy->Zaznam.isEmpty());
    }

    // The birth year: two digits take the century that keeps it in the past;
    // 20 years back is the oldest year taken.
    void rokNarodenia_data()
    {
        QTest::addColumn<QString>("text");
        // A result of 0 means no year filter.
        QTest::addColumn<int>("rok");  // -1: refused
        QTest::newRow("prázdne") << "" << 0;
        QTest::newRow("medzery") << "  " << 0;
        QTest::newRow("nula") << "0" << 0;
        // 2026 minus 21; the oldest year taken is 2006, twenty years back.
        QTest::newRow("05 je 2005") << "05" << -1;      // 21 years back in 2026
        QTest::newRow("06 je 2006") << "06" << 2006;
        // Two digits become 20xx unless that would be after the reference year.
        QTest::newRow("26 je 2026") << "26" << 2026;
        // 2027 would be in the future, so the year becomes 1927, which is far older than twenty
        // years.
        QTest::newRow("27 je 1927") << "27" << -1;
        QTest::newRow("30 je 1930") << "30" << -1;
        QTest::newRow("2006") << "2006" << 2006;
        QTest::newRow("2005") << "2005" << -1;
        // Four digits are taken as they are, so a future year is refused rather than moved a
        // century back.
        QTest::newRow("budúci 2027") << "2027" << -1;
        QTest::newRow("písmená") << "19x5" << -1;
        QTest::newRow("záporné") << "-5" << -1;
    }
    void rokNarodenia()
    {
        QFETCH(QString, text);
        QFETCH(int, rok);
        // A fixed reference date of 2026-12-12 keeps the expectations independent of today. An
        // empty optional means refused, shown here as -1.
        QCOMPARE(RokNarodenia(text, QDate(2026, 12, 12)).value_or(-1), rok);
    }

    // A refused year: the warning, the focus back, the list as it was.
    void nespravnyRokNarodenia()
    {
        // The animal tab has to be open, because the year field belongs to it.
        KROK(ZobrazFarmu());
        Zalozka(1);
        // A first valid year, so that the list is already narrowed when the refused year comes.
        KROK(Napis(F<QLineEdit>("EditRok"), "24", F<QTableView>("DBGridZoznam")));
        // Always exactly 21 years before the current year, refused by the twenty-year rule
        // whatever the date the test runs.
        const QString rokSpat = QString::number(QDate::currentDate().year() - 21);
        KROK(Napis(F<QLineEdit>("EditRok"), rokSpat, F<QTableView>("DBGridZoznam")));
        QCOMPARE(spravy->Zaznam.size(), 1);
        QCOMPARE(spravy->Zaznam[0].Text, QStringLiteral("Zadaný ročník narodenia je nesprávny "));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Varovanie);
        // The refused field takes the focus back, so the user cannot leave it with a wrong year.
        QCOMPARE(QApplication::focusWidget(), F<QLineEdit>("EditRok"));
        // The list keeps the 2024 filter: 104, 105 and 107.
        QCOMPARE(Zvierata(), (QStringList{"000000000104", "000000000105", "000000000107"}));
        QCOMPARE(Stav(), QStringLiteral("Počet zvierat na farme: 8 / Počet vybraných zvierat : 3"));
    }

    // Movement filters: type, date range with both bounds, code with the
    // farm and the country from or to, which alone narrow nothing.
    void filtrePohybov_data()
    {
        QTest::addColumn<QString>("typ");
        // An invalid date leaves both pickers as they are and the date checkbox off.
        QTest::addColumn<QDate>("od");      // invalid: date filter off
        QTest::addColumn<QDate>("doDatum");
        // The code text is put into the combo's editor and then switched on with its checkbox.
        QTest::addColumn<QString>("kod");   // empty: code filter off
        QTest::addColumn<QString>("farma");
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QStringList>("pohyby");
        // Farm 1's ten movements in DatUdal order. The data set's movements are mixed with the
        // departures and the return of 501 from doplnokFarmy.
        const QStringList vsetky = {"000000000301 00 2020-06-01", "000000000101 00 2021-04-01",
                                    "000000000102 00 2022-01-15", "000000000501 02 2022-02-02",
                                    "000000000501 00 2023-03-03", "000000000301 00 2023-09-30",
                                    "000000000101 80 2024-03-10", "000000000501 00 2024-04-04",
                                    "000000000102 00 2024-05-05", "000000000103 02 2025-11-20"};
        QTest::newRow("bez filtra") << "" << QDate() << QDate() << "" << "" << "" << vsetky;
        QTest::newRow("prísun") << "P" << QDate() << QDate() << "" << "" << ""
            << QStringList{"000000000301 00 2020-06-01", "000000000101 00 2021-04-01", "000000000102 00 2022-01-15",
                           "000000000501 02 2022-02-02", "000000000501 00 2024-04-04", "000000000103 02 2025-11-20"};
        QTest::newRow("odsun") << "O" << QDate() << QDate() << "" << "" << ""
            << QStringList{"000000000501 00 2023-03-03", "000000000301 00 2023-09-30", "000000000101 80 2024-03-10",
                           "000000000102 00 2024-05-05"};
        // Both bounds are inclusive: the rows dated 2022-01-15 and 2023-09-30 are both kept.
        QTest::newRow("dátum s hranicami") << "" << QDate(2022, 1, 15) << QDate(2023, 9, 30) << "" << "" << ""
            << QStringList{"000000000102 00 2022-01-15", "000000000501 02 2022-02-02", "000000000501 00 2023-03-03",
                           "000000000301 00 2023-09-30"};
        // Departures inside the period. 501's departure on 2023-03-03 lies before the lower bound.
        QTest::newRow("odsun v období") << "O" << QDate(2023, 9, 30) << QDate(2024, 3, 10) << "" << "" << ""
            << QStringList{"000000000301 00 2023-09-30", "000000000101 80 2024-03-10"};
        // Two codes both show "00", one for an arrival and one for a departure. The text after the
        // digits, even cut to "00 - prí", tells them apart.
        QTest::newRow("kód 00 prísun") << "" << QDate() << QDate() << "00 - prí" << "" << ""
            << QStringList{"000000000301 00 2020-06-01", "000000000101 00 2021-04-01", "000000000102 00 2022-01-15",
                           "000000000501 00 2024-04-04"};
        // With the code, the farm number narrows the 00 departures to the single one going to
        // D44444.
        QTest::newRow("kód a farma") << "" << QDate() << QDate() << "00 - odsun" << "D44444" << ""
            << QStringList{"000000000301 00 2023-09-30"};
        // Farm E55555 and the country SK both have to match the departure of 102.
        QTest::newRow("kód, farma a štát") << "" << QDate() << QDate() << "00 - odsun" << "E55555" << "SK - Slovensko"
            << QStringList{"000000000102 00 2024-05-05"};
        QTest::newRow("kód a štát") << "" << QDate() << QDate() << "80" << "" << "AT - Rakúsko"
            << QStringList{"000000000101 80 2024-03-10"};
        // Code 80 exists only with AT, so SK leaves nothing.
        QTest::newRow("kód a iný štát") << "" << QDate() << QDate() << "80" << "" << "SK - Slovensko" << QStringList{};
        // The type, the date range and the code all combine: of the 00 departures only 102's falls
        // in 2024.
        QTest::newRow("kód, typ a dátum") << "O" << QDate(2024, 1, 1) << QDate(2024, 12, 31) << "00 - odsun" << "" << ""
            << QStringList{"000000000102 00 2024-05-05"};
        // An arrival type with a departure code is a contradiction, so the result is empty rather
        // than either filter alone.
        QTest::newRow("prísun s kódom odsunu") << "P" << QDate() << QDate() << "00 - odsun" << "" << "" << QStringList{};
        // A code that matches nothing empties the list instead of being ignored.
        QTest::newRow("neznámy kód") << "" << QDate() << QDate() << "ZZ" << "" << "" << QStringList{};
    }
    void filtrePohybov()
    {
        QFETCH(QString, typ);
        QFETCH(QDate, od);
        QFETCH(QDate, doDatum);
        QFETCH(QString, kod);
        QFETCH(QString, farma);
        QFETCH(QString, stat);
        QFETCH(QStringList, pohyby);
        KROK(ZobrazFarmu());
        Zalozka(2);
        // An empty typ selects the "všetky" item, so every case clicks the type group.
        TOknoPohladov::Klikni(F<TRadioHodnoty>("RadioGroupTyp"), typ);
        if (od.isValid()) {
            // Both bounds are set before the checkbox is clicked, because switching the filter on
            // takes the dates as they are at that moment.
            F<TDatum>("DateTimePickerOd")->setDate(od);
            F<TDatum>("DateTimePickerDo")->setDate(doDatum);
            F<QCheckBox>("CheckBoxDatUdal")->click();
        }
        // The farm and the country fields alone change nothing.
        F<QLineEdit>("EditCisloFarmy")->setText(farma);
        // The country combo is set by its displayed text, such as "AT - Rakúsko".
        F<QComboBox>("ComboBoxStat")->setCurrentIndex(F<QComboBox>("ComboBoxStat")->findText(stat));
        // The farm and the country were set before the code filter is switched on, so the click
        // applies all three together.
        if (!kod.isEmpty()) {
            F<QComboBox>("ComboBoxKodUdal")->setEditText(kod);
            F<QCheckBox>("CheckBoxKodUdal")->click();
        }
        QCOMPARE(Pohyby(), pohyby);
        // Each checkbox's caption reports whether its filter is on.
        QCOMPARE(F<QCheckBox>("CheckBoxDatUdal")->text(), od.isValid() ? QStringLiteral("Filter zapnutý") : QStringLiteral("Filter vypnutý"));
        QCOMPARE(F<QCheckBox>("CheckBoxKodUdal")->text(), !kod.isEmpty() ? QStringLiteral("Filter zapnutý") : QStringLiteral("Filter vypnutý"));
    }

    // The farm and the country act only with the code: the code filter
    // switched off again lists every movement whatever the two fields hold.
    void kodVypnutyPoFarmeAState()
    {
        // A single code with a farm number, so that switching the code off has something to undo.
        KROK(ZobrazFarmu());
        Zalozka(2);
        F<QComboBox>("ComboBoxKodUdal")->setEditText("00 - odsun");
        F<QLineEdit>("EditCisloFarmy")->setText("D44444");
        F<QCheckBox>("CheckBoxKodUdal")->click();
        // With the code on, D44444 narrows the 00 departures to 301's.
        QCOMPARE(Pohyby(), QStringList{"000000000301 00 2023-09-30"});
        F<QCheckBox>("CheckBoxKodUdal")->click();
        // All 10 of farm 1's movements, although D44444 is still in the farm field.
        QCOMPARE(Pohyby().size(), 10);
        QCOMPARE(F<QCheckBox>("CheckBoxKodUdal")->text(), QStringLiteral("Filter vypnutý"));
    }

    // The register view's lines of an animal born here, sold to the own farm
    // B20002 and bought back: one line per stay, each with its departure.
    void registerZvierataSNavratom()
    {
        // The register tab is filled from the view pohyby18por01.
        KROK(ZobrazFarmu());
        Zalozka(3);
        const QString stlpce = QStringLiteral(
            "CisFarmy, ZVStat, JCNARV, DatNar, PopisPohl, PL1, pk1, PL2, pk2, PL3, pk3, PL4, pk4, pl5, kodfarby, "
            "KodPKrvi, DojcKr, Dojnica, DatUdal, POCisFarmy, POStat, ODatUdal, OFarma, OStat, OPoznamka, Mastat, "
            "MaJCNARV, OtStat, OtJCNARV, otlinia, otregister, Poznamka, DatumEvid, Kod");
        // ORDER BY riadok is the register's line order. Line numbers cover the whole farm, not
        // only 501.
        const auto riadky = TestDB::RiadkyPodlaStlpcov(
            db(), "SELECT " + stlpce + " FROM pohyby18por01 WHERE JCNARV = '000000000501' ORDER BY riadok");
        // Builds the expected line of 501 for one stay. The columns taken from the animal (mother
        // 101, SS 50, female, a dairy cow marked "X") are the same in every line. OStat is NULL
        // exactly when the stay has no departure.
        const auto riadok = [](const QString &datUdal, const QString &odkial, const QString &odsun,
                               const QString &kam, const QString &oPoznamka, const QString &poznamka,
                               const QString &evid, const QString &kod) {
            const QString n = QStringLiteral("<NULL>");
            return TestDB::TRiadok{
                {"CisFarmy", "A10001"}, {"ZVStat", "SK"}, {"JCNARV", "000000000501"}, {"DatNar", "2022-02-02"},
                {"PopisPohl", "samica"}, {"PL1", "SS"}, {"pk1", "50"}, {"PL2", n}, {"pk2", n}, {"PL3", n},
                {"pk3", n}, {"PL4", n}, {"pk4", n}, {"pl5", n}, {"kodfarby", n}, {"KodPKrvi", n}, {"DojcKr", ""},
                {"Dojnica", "X"}, {"DatUdal", datUdal}, {"POCisFarmy", odkial}, {"POStat", "SK"},
                {"ODatUdal", odsun}, {"OFarma", kam}, {"OStat", odsun == n ? n : "SK"}, {"OPoznamka", oPoznamka},
                {"Mastat", "SK"}, {"MaJCNARV", "000000000101"}, {"OtStat", n}, {"OtJCNARV", n}, {"otlinia", n},
                {"otregister", n}, {"Poznamka", poznamka}, {"DatumEvid", evid}, {"Kod", kod}};
        };
        const QString n = QStringLiteral("<NULL>");
        // The first stay runs from the birth (code 02) on 2022-02-02 to the departure to B20002 on
        // 2023-03-03, with "predaj" as the departure's note. The second stay starts with the
        // arrival from B20002 on 2024-04-04 and has no departure. Farm 2's own movements 13 and 14
        // give no line.
        QCOMPARE(TestDB::Text(riadky),
                 TestDB::Text({riadok("2022-02-02", "", "2023-03-03", "B20002", "predaj", "narodená",
                                      "2022-02-03T08:00:00.000", "02"),
                               riadok("2024-04-04", "B20002", n, n, n, "späť", "2024-04-04T09:30:00.000", "00")}));
        // Line numbering starts at 1.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT MIN(riadok) FROM pohyby18por01").toInt(), 1);
        // The grid shows every line of the view, not a single page.
        QCOMPARE(TOknoPohladov::Riadky(F<QTableView>("DBGridIR"), {"JCNARV", "DatUdal"}).size(),
                 TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby18por01").toInt());
        // The register's columns under their names, each with a tooltip
        // saying what it holds; no caption is cut.
        const QStringList mena{"riadok", "CisFarmy", "ZVStat", "JCNARV", "DatNar", "PopisPohl", "PL1", "Pk1", "PL2",
                               "Pk2", "PL3", "Pk3", "PL4", "Pk4", "PL5", "KodFarby"};
        // mena and mena2 list the columns whose caption is the column's own name, around the one
        // column captioned "Dojčiaca krava".
        const QStringList mena2{"Dojnica", "DatUdal", "POCisFarmy", "PoStat", "ODatUdal", "OFarma", "OStat",
                                "OPoznamka", "MaStat", "MaJCNARV", "OtLinia", "OtRegister", "Poznamka", "DatumEvid"};
        const QTableView *ir = F<QTableView>("DBGridIR");
        // The dairy cow column sits between KodFarby and Dojnica, in the same place as DojcKr in
        // the expected line.
        QCOMPARE(TestMriezka::Titulky(*ir), mena + QStringList{"Dojčiaca krava"} + mena2);
        // Returns the listed columns that lack a tooltip; none may lack one.
        QCOMPARE(TestMriezka::TitulkyBezPopisu(*ir, mena + mena2), QStringList());
        // No caption may be shorter on screen than its text.
        QCOMPARE(TestMriezka::OrezaneTitulky(*ir), QStringList());
    }

    // The sort keys and the two filters of the register; showing the tab
    // again starts over with every filter off.
    void registerTriedenieAFiltre_data()
    {
        // The values of the sort group: "0" ear number, "1" event date, "2" time of recording.
        QTest::addColumn<QString>("triedenie");
        QTest::addColumn<QString>("cislo");  // empty: number filter off
        QTest::addColumn<bool>("vyradene");
        QTest::addColumn<QStringList>("riadky");
        // By ear number, and within 501 by date, so its two stays keep their order.
        QTest::newRow("podľa ušného čísla") << "0" << "" << false
            << QStringList{"000000000101 2021-04-01", "000000000102 2022-01-15", "000000000103 2025-11-20",
                           "000000000301 2020-06-01", "000000000501 2022-02-02", "000000000501 2024-04-04"};
        QTest::newRow("podľa dátumu udalosti") << "1" << "" << false
            << QStringList{"000000000301 2020-06-01", "000000000101 2021-04-01", "000000000102 2022-01-15",
                           "000000000501 2022-02-02", "000000000501 2024-04-04", "000000000103 2025-11-20"};
        // In the data the recording times follow the event dates, so the list equals the
        // event-date order. The test then moves 102 to the end, because its recording time is
        // changed to 2026.
        QTest::newRow("podľa zápisu") << "2" << "" << false
            << QStringList{"000000000301 2020-06-01", "000000000101 2021-04-01", "000000000102 2022-01-15",
                           "000000000501 2022-02-02", "000000000501 2024-04-04", "000000000103 2025-11-20"};
        // "501" is padded with zeros to 000000000501, and the typed country is upper-cased.
        QTest::newRow("jedno zviera, číslo doplnené nulami") << "1" << "501" << false
            << QStringList{"000000000501 2022-02-02", "000000000501 2024-04-04"};
        // The discarded filter leaves only 301's line.
        QTest::newRow("len vyradené") << "0" << "" << true << QStringList{"000000000301 2020-06-01"};
        // Both filters apply together, and 101 is not discarded, so nothing is left.
        QTest::newRow("vyradené a iné číslo") << "0" << "101" << true << QStringList{};
    }
    void registerTriedenieAFiltre()
    {
        QFETCH(QString, triedenie);
        QFETCH(QString, cislo);
        QFETCH(bool, vyradene);
        QFETCH(QStringList, riadky);
        // Recorded out of the order of the events, so that the two dates sort apart.
        VYKONAJ_SQL(db(), "UPDATE pohyby SET DatumEvid = '2026-01-01 08:00:00' WHERE id_pohybu = 2");
        // The update runs before the view opens, so the grid reads the new recording time.
        KROK(ZobrazFarmu());
        Zalozka(3);
        TOknoPohladov::Klikni(F<TRadioHodnoty>("RadioGroupVyber"), triedenie);
        if (!cislo.isEmpty()) {
            F<QCheckBox>("CheckBoxCisloZvierata")->click();
            // "sk" is typed in lower case; the field must upper-case it.
            KROK(Napis(F<QLineEdit>("EditStatZvierata"), "sk", F<QLineEdit>("EditCisloZvierata")));
            // Leaving the number field for the grid applies the number filter.
            KROK(Napis(F<QLineEdit>("EditCisloZvierata"), cislo, F<QTableView>("DBGridIR")));
            QCOMPARE(F<QLineEdit>("EditStatZvierata")->text(), QStringLiteral("SK"));
            QCOMPARE(F<QCheckBox>("CheckBoxCisloZvierata")->text(), QStringLiteral("Filter zapnutý"));
        }
        if (vyradene)
            F<QCheckBox>("CheckBoxVyradeneZvierata")->click();
        QStringList ocakavane = riadky;
        // Only the recording-time sort sees the 2026 recording time of movement 2, which belongs
        // to 102.
        if (triedenie == "2") {  // 102 was recorded last
            ocakavane.removeOne("000000000102 2022-01-15");
            ocakavane << "000000000102 2022-01-15";
        }
        QCOMPARE(TOknoPohladov::Riadky(F<QTableView>("DBGridIR"), {"JCNARV", "DatUdal"}), ocakavane);

        // Leaving the register tab and showing it again must reset the tab completely.
        Zalozka(0);
        Zalozka(3);
        // All six lines are back, with no filter on and the ear-number sort chosen.
        QCOMPARE(TOknoPohladov::Riadky(F<QTableView>("DBGridIR"), {"JCNARV"}).size(), 6);
        QCOMPARE(F<TRadioHodnoty>("RadioGroupVyber")->Hodnota(), QStringLiteral("0"));
        QVERIFY(!F<QCheckBox>("CheckBoxCisloZvierata")->isChecked());
        QVERIFY(!F<QCheckBox>("CheckBoxVyradeneZvierata")->isChecked());
        QVERIFY(F<QLineEdit>("EditCisloZvierata")->text().isEmpty());
    }

    // The save of the basic data: every value as typed (a quote too), the
    // keeper's date of birth, the message after the commit.
    void ulozenieDetailuFarmy_data()
    {
        QTest::addColumn<QString>("datNar");
        QTest::addColumn<QString>("ulozeny");
        // A date typed as dd.MM.yyyy is stored as an ISO date.
        QTest::newRow("dátum") << "05.06.1970" << "1970-06-05";
        // An empty field is stored as 1899-12-30, not as NULL.
        QTest::newRow("prázdny je nulový dátum") << "" << "1899-12-30";
    }
    void ulozenieDetailuFarmy()
    {
        QFETCH(QString, datNar);
        QFETCH(QString, ulozeny);
        KROK(ZobrazFarmu());
        // Each field is left for the email edit, so every value passes its on-leave handling. The
        // email edit itself is left for the name edit.
        auto *dalej = F<QLineEdit>("DBEditEMail");
        // The single quotes and the backslash must reach the column unchanged.
        KROK(Napis(F<QLineEdit>("DBEditNazov"), "Farma 'U Jána' \\ 1", dalej));
        KROK(Napis(F<QLineEdit>("DBEditUlica"), "Dolná", dalej));
        KROK(Napis(F<QLineEdit>("DBEditPCislo"), "7a", dalej));
        KROK(Napis(F<QLineEdit>("DBEditObec"), "Nitra", dalej));
        KROK(Napis(F<QLineEdit>("DBEditPSC"), "94911", dalej));
        // An emptied company name is stored as an empty string.
        KROK(Napis(F<QLineEdit>("DBEditFirmaNazov"), "", dalej));
        KROK(Napis(F<QLineEdit>("DBEditICO"), "12345678", dalej));
        KROK(Napis(F<QLineEdit>("DBEditTitulPred"), "Ing.", dalej));
        KROK(Napis(F<QLineEdit>("DBEditMeno"), "Ján", dalej));
        KROK(Napis(F<QLineEdit>("DBEditPriezvisko"), "O'Hara", dalej));
        KROK(Napis(F<QLineEdit>("DBEditTitulZa"), "PhD.", dalej));
        // The date goes through the same on-leave check that zlyDatumNarodenia shows refusing a
        // non-existent date.
        KROK(Napis(F<QLineEdit>("EditDatNar"), datNar, dalej));
        KROK(Napis(F<QLineEdit>("DBEditDUlica"), "Horná", dalej));
        KROK(Napis(F<QLineEdit>("DBEditDPCislo"), "8", dalej));
        KROK(Napis(F<QLineEdit>("DBEditDPSC"), "94912", dalej));
        KROK(Napis(F<QLineEdit>("DBEditDObec"), "Lehota", dalej));
        KROK(Napis(F<QLineEdit>("DBEditTelefon"), "0905 111 222", dalej));
        KROK(Napis(F<QLineEdit>("DBEditFax"), "037 111", dalej));
        KROK(Napis(F<QLineEdit>("DBEditEMail"), "jan@farma.sk", F<QLineEdit>("DBEditNazov")));
        // None of the typed values may raise a message before the save.
        QVERIFY(spravy->Zaznam.isEmpty());
        {
            // The message comes when the change is committed.
            TStavPriSprave stav(db(), "SELECT Nazov FROM FarlLic WHERE Farma_ID = 1");
            // stav.Stav holds what its query returned while the message was up, so the new name
            // there shows the row was already committed.
            F<QPushButton>("BitBtnUloz")->click();
            QCOMPARE(stav.Stav, QStringList{"Farma 'U Jána' \\ 1"});
        }
        QCOMPARE(spravy->Texty(), QStringList{"Zmeny boli uložené."});
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Informacia);
        // PPosta is not typed, yet the expected row has "Nitra", the typed town, in it.
        const QString stlpce = "CisFarmy, Nazov, Ulica, PCislo, Obec, PSC, PPosta, DFirma, DrICO, DTitulPred, DMeno, "
                               "DPriezvisko, DTiltulZa, DDatNar, DUlica, DPCislo, DPSC, DObec, DTelefon, DFax, DEmail";
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), "SELECT " + stlpce + " FROM FarlLic WHERE Farma_ID = 1")),
                 TestDB::Text({{{"CisFarmy", "A10001"}, {"Nazov", "Farma 'U Jána' \\ 1"}, {"Ulica", "Dolná"},
                                {"PCislo", "7a"}, {"Obec", "Nitra"}, {"PSC", "94911"}, {"PPosta", "Nitra"},
                                {"DFirma", ""}, {"DrICO", "12345678"}, {"DTitulPred", "Ing."}, {"DMeno", "Ján"},
                                {"DPriezvisko", "O'Hara"}, {"DTiltulZa", "PhD."}, {"DDatNar", ulozeny},
                                {"DUlica", "Horná"}, {"DPCislo", "8"}, {"DPSC", "94912"}, {"DObec", "Lehota"},
                                {"DTelefon", "0905 111 222"}, {"DFax", "037 111"}, {"DEmail", "jan@farma.sk"}}}));
        // The farm of the other row is untouched; the view and the title bar show the new name.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT Nazov FROM FarlLic WHERE Farma_ID = 2").toString(),
                 QStringLiteral("Agrofarma Horné Lúky"));
        // The field shows the typed date, or ten spaces when empty, rather than 1899-12-30.
        QCOMPARE(F<QLineEdit>("EditDatNar")->text(), datNar.isEmpty() ? QString(10, ' ') : datNar);
        // The heading is rebuilt from the saved name.
        QCOMPARE(F<QGroupBox>("GroupBoxFarma")->title(), QStringLiteral("Farma A10001 Farma 'U Jána' \\ 1"));
    }

    // A name of 55 characters (the column holds 64) and a town of 40: after
    // the phone is changed and saved, both are stored whole, and so is the
    // rest of the row.
    void celyNazovPoZmeneTelefonu()
    {
        // 55 characters, more than 50 and less than the 64 the column holds.
        const QString nazov = QStringLiteral("Polnohospodarske druzstvo Dolny Haj a Horne Luky, spol.");
        const QString obec = QStringLiteral("Dolna Streda nad Vahom pri Seredi-Sladke");
        // Guards the premise of the test: the name really is 55 characters long.
        QCOMPARE(nazov.size(), 55);
        // The long values are stored directly in the database, so the view must load them whole
        // before anything is typed.
        VYKONAJ_SQL(db(), QStringLiteral("UPDATE FarlLic SET Nazov = '%1', Obec = '%2' WHERE Farma_ID = 1").arg(nazov, obec));
        KROK(ZobrazFarmu());
        // The tab a newly selected farm opens on is the basic data one.
        QCOMPARE(F<QTabWidget>("PageControlFarma")->tabText(F<QTabWidget>("PageControlFarma")->currentIndex()),
                 QStringLiteral("Základné údaje"));
        QCOMPARE(F<QLineEdit>("DBEditNazov")->text(), nazov);
        QCOMPARE(F<QLineEdit>("DBEditObec")->text(), obec);
        // Taken before the save, so the only expected change is the phone. Every other column must
        // come back as UlozenyRiadok says the save writes it.
        TestDB::TRiadok ocakavany = UlozenyRiadok();
        ocakavany["DTelefon"] = "0905 123 456";
        KROK(NapisDetail(TCestaDetailov::PohladFarmy, "DTelefon", "0905 123 456"));
        KROK(UlozDetaily(TCestaDetailov::PohladFarmy));
        QCOMPARE(spravy->Texty(), QStringList{"Zmeny boli uložené."});
        // The whole row is compared, so the long name and the long town must survive a save that
        // did not touch them.
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), riadokFarmy)), TestDB::Text({ocakavany}));
        QCOMPARE(F<QLineEdit>("DBEditNazov")->text(), nazov);
    }

    // The farm view, the own farms' button and their grid store the same
    // typed details as the same whole row.
    void trojeUlozeniaDetailovRovnakyRiadok_data()
    {
        QTest::addColumn<TCestaDetailov>("cesta");
        // Each way writes the same columns, so the three cases share one expectation.
        QTest::newRow("pohľad farmy") << TCestaDetailov::PohladFarmy;
        QTest::newRow("tlačidlo mojich fariem") << TCestaDetailov::TlacidloMojichFariem;
        QTest::newRow("mriežka mojich fariem") << TCestaDetailov::MriezkaMojichFariem;
    }
    void trojeUlozeniaDetailovRovnakyRiadok()
    {
        QFETCH(TCestaDetailov, cesta);
        // 61 characters, more than 50 and within the column's 64.
        const QString nazov = QStringLiteral("Farma s dlhym nazvom, ktory presahuje starych padesiat znakov");
        // The expected row is built before the window opens, from what the database holds.
        TestDB::TRiadok ocakavany = UlozenyRiadok();
        ocakavany["Nazov"] = nazov;
        ocakavany["DTelefon"] = "037 555 666";
        ocakavany["DMeno"] = "Jozef";
        // The typed values differ from the stored ones, so a save that drops any of them fails the
        // comparison.
        KROK(OtvorDetaily(cesta));
        KROK(NapisDetail(cesta, "Nazov", nazov));
        KROK(NapisDetail(cesta, "DTelefon", "037 555 666"));
        KROK(NapisDetail(cesta, "DMeno", "Jozef"));
        KROK(UlozDetaily(cesta));
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), riadokFarmy)), TestDB::Text({ocakavany}));
    }

    // Another workstation changes the farm's row while its details are typed
    // here, and still holds it when the save starts: the save waits for it,
    // finds the row changed and refuses in Slovak; nothing typed here is written.
    void detailyZmeneneInymPracoviskom_data() { trojeUlozeniaDetailovRovnakyRiadok_data(); }
    // Runs for each of the three ways of storing, using the rows of
    // trojeUlozeniaDetailovRovnakyRiadok_data.
    void detailyZmeneneInymPracoviskom()
    {
        QFETCH(TCestaDetailov, cesta);
        KROK(OtvorDetaily(cesta));
        KROK(NapisDetail(cesta, "DTelefon", "037 555 666"));
        KROK(NapisDetail(cesta, "DMeno", "Jozef"));
        // The row read before, changed only by the other station's email. Here no NULL is turned
        // into an empty string, because nothing typed here may be written.
        TestDB::TRiadok ocakavany = TestDB::RiadkyPodlaStlpcov(db(), riadokFarmy).value(0);
        ocakavany["DEmail"] = "ine@farma.sk";
        {
            // The other station's update is started when ine is constructed and must be still open
            // when the save begins.
            TSubeznyZapis ine({"UPDATE FarlLic SET DEmail = 'ine@farma.sk' WHERE Farma_ID = 1"});
            KROK(UlozDetaily(cesta));
            // Dokonci must finish the other station's work with no error text.
            QCOMPARE(ine.Dokonci(), QString());
        }
        QCOMPARE(spravy->Zaznam.size(), 1);
        // The message ends with the shared TextFarmaZmenenaInde text. It is printed if the check
        // fails.
        QVERIFY2(spravy->Zaznam[0].Text.endsWith(TextFarmaZmenenaInde), qPrintable(spravy->Zaznam[0].Text));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        // The row holds exactly the other station's email, and neither the phone nor the name
        // typed here.
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), riadokFarmy)), TestDB::Text({ocakavany}));
        // No transaction is left open on this connection after the refusal.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT @@in_transaction").toInt(), 0);
    }

    // A date that is none: the error box and the focus back; the save
    // refuses it too and writes nothing.
    void zlyDatumNarodenia()
    {
        KROK(ZobrazFarmu());
        // 31 February does not exist. Leaving the field for the next one triggers the check.
        KROK(Napis(F<QLineEdit>("EditDatNar"), "31.02.1970", F<QLineEdit>("DBEditDUlica")));
        QCOMPARE(spravy->Texty(), QStringList{"Zle zadaný dátum "});
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        QCOMPARE(QApplication::focusWidget(), F<QLineEdit>("EditDatNar"));
        // setText does not move the focus, so the date field is not checked again here. The save
        // has to check it by itself.
        F<QLineEdit>("DBEditNazov")->setText("Nová");
        // The queue is emptied so that the next message can only come from the save.
        spravy->Vymaz();
        F<QPushButton>("BitBtnUloz")->click();
        QCOMPARE(spravy->Texty(), QStringList{"Zle zadaný dátum "});
        // The row still holds the name of the data set; the new name was not written.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT Nazov FROM FarlLic WHERE Farma_ID = 1").toString(),
                 QStringLiteral("PD Dolný Háj"));
    }

    // A failed save: "Chyba: " and the server's text, nothing stored, the
    // typed values stay on screen.
    void zlyhaneUlozenie()
    {
        // The name is changed in the edit before the trigger exists, so only the save itself meets
        // it.
        KROK(ZobrazFarmu());
        F<QLineEdit>("DBEditNazov")->setText("Nová 'farma'");
        // The trigger makes every UPDATE of FarlLic fail with this text.
        VYKONAJ_SQL(db(), "CREATE TRIGGER farllic_stop BEFORE UPDATE ON FarlLic FOR EACH ROW "
                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'farma zamknutá'");
        // The guard drops the trigger on every exit from the test, even when a check fails and
        // returns early, so later tests can update FarlLic again.
        const auto bezSpusta = qScopeGuard([this] { TestDB::Vykonaj(db(), "DROP TRIGGER IF EXISTS farllic_stop"); });
        F<QPushButton>("BitBtnUloz")->click();
        // Exactly one message box, with the server's text after "Chyba: ".
        QCOMPARE(spravy->Zaznam.size(), 1);
        QVERIFY2(spravy->Zaznam[0].Text.startsWith("Chyba: ") && spravy->Zaznam[0].Text.contains("farma zamknutá"),
                 qPrintable(spravy->Zaznam[0].Text));
        // The typed value stays in the edit after the failure.
        QCOMPARE(F<QLineEdit>("DBEditNazov")->text(), QStringLiteral("Nová 'farma'"));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT Nazov FROM FarlLic WHERE Farma_ID = 1").toString(),
                 QStringLiteral("PD Dolný Háj"));
    }

    // The deadline list: movements that the change report carries and that
    // no confirmed report holds, each with its age; past 7 days it is late.
    void terminyHlasenia()
    {
        // The dates are relative to today, so the ages of 7, 8 and 9 days hold whenever the test
        // runs.
        const QDate dnes = QDate::currentDate();
        // Four births: 601 is 8 days old, 602 is 7 days old, 603 is 9 days old, and 604 is 7 days
        // old with Udal_ID 1. The next insert puts 603, 501's birth and 101's movement 7 into a
        // confirmed report, which keeps them off the list.
        VYKONAJ_SQL(db(), QStringLiteral(
            "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, PoStat,"
            " Pohlavie, DatNar, DatumEvid) VALUES"
            " (21, 1, 1, 2, 'SK', '000000000601', '%1', '', 'SK', '1', '%1', NOW()),"
            " (22, 1, 1, 2, 'SK', '000000000602', '%2', '', 'SK', '1', '%2', NOW()),"
            " (23, 1, 1, 2, 'SK', '000000000603', '%3', '', 'SK', '1', '%3', NOW()),"
            " (24, 1, 1, 1, 'SK', '000000000604', '%2', '', 'SK', '2', '%2', NOW())")
            .arg(dnes.addDays(-8).toString(Qt::ISODate), dnes.addDays(-7).toString(Qt::ISODate),
                 dnes.addDays(-9).toString(Qt::ISODate)));
        // 603, the birth of 501 and the export of 101 are in a confirmed report; the birth of 103 is not.
        VYKONAJ_SQL(db(), "INSERT INTO hlaszmien (id_pohybu, Farma_id, vlastnik_id, KOD) "
                          "SELECT id_pohybu, Farma_ID, 0, 1 FROM pohyby WHERE id_pohybu IN (11, 7, 23)");
        KROK(ZobrazFarmu());
        Zalozka(4);
        // 103's age is the number of days from 2025-11-20 to today. Exactly 7 days is still in
        // time; 8 is late.
        QCOMPARE(TOknoPohladov::Riadky(F<QTableView>("DBGridTerminy"), {"JCNARV", "Kod", "Dni", "Stav"}),
                 (QStringList{"000000000103 02 " + QString::number(QDate(2025, 11, 20).daysTo(dnes)) + " po termíne",
                              "000000000601 02 8 po termíne", "000000000602 02 7 ", "000000000604 01 7 "}));
        // Four unreported movements, two of them late: 103 and 601.
        QCOMPARE(F<QLabel>("LabelTerminy")->text(), QStringLiteral("Nenahlásených pohybov: 4, z toho po termíne: 2"));
        auto *model = F<QTableView>("DBGridTerminy")->model();
        // The late row 601 is painted red.
        QCOMPARE(model->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        // The row of 602, still in time, sets no foreground colour at all.
        QVERIFY(!model->index(2, 0).data(Qt::ForegroundRole).isValid());
    }

    // The printouts as a farmer shows them: the heading, the filters, every
    // row, the page number; read back from the PDF.
    void zostavaRegistraDoPdf()
    {
        KROK(ZobrazFarmu());
        Zalozka(3);
        // The number filter is switched on before typing, so leaving the field applies it at once.
        F<QCheckBox>("CheckBoxCisloZvierata")->click();
        KROK(Napis(F<QLineEdit>("EditCisloZvierata"), "501", F<QTableView>("DBGridIR")));
        QTemporaryDir vystup;
        // Queued answers for the dialogs: the file name for the save dialog, then the report
        // settings with PDF as the output.
        spravy->Subory << vystup.filePath("register.pdf");
        spravy->Okna << NastaveniaZostavy(TVystupZostavy::Pdf);
        F<QPushButton>("BitBtnVytvorVystup")->click();
        // 501's lines keep their register numbers 4 and 5, numbered over the whole register and
        // not over the filtered list.
        QCOMPARE(TextSuboru(vystup.filePath("register.pdf")),
                 (QStringList{"Individuálny register HD",
                              "Farma: A10001 PD Dolný Háj Adresa: Hlavná 12, 94901 Dolný Háj",
                              "Držiteľ: PD Dolný Háj IČO: 31234567", "Individuálny register zvierat",
                              "Por. Ušná značka Narodené Pohl. Plemeno Farba Matka Otec Dojn. Dojč. Prísun Odkiaľ Odsun "
                              "Kam Poznámka",
                              "4 SK 000000000501 02.02.2022 samica SS 50 SK 000000000101 X 02.02.2022 SK 03.03.2023 "
                              "B20002 SK narodená predaj",
                              "5 SK 000000000501 02.02.2022 samica SS 50 SK 000000000101 X 04.04.2024 B20002 SK späť",
                              "strana 1 z 1"}));
        // Writing the report raises no message box.
        QCOMPARE(spravy->Texty(), QStringList{});
        // Offered under the report's, the farm's and today's name; shown once written.
        QCOMPARE(spravy->Dialogy[0].Subor, QDir(dm->Nastavenia().Koren)
                                               .filePath("Vystup/Register_A10001_" + QDate::currentDate().toString("yyyy-MM-dd") + ".pdf"));
        // The written file is shown once.
        QCOMPARE(spravy->Ukazane, (QList<QPair<QString, qsizetype>>{{vystup.filePath("register.pdf"), 0}}));
    }

    // Animal and movement printouts, each with its filters described under the heading.
    void zostavaZvieratAPohybovDoPdf()
    {
        KROK(ZobrazFarmu());
        Zalozka(1);
        // Females and then sucklers. The type group is enabled only once the sex is females.
        TOknoPohladov::Klikni(F<TRadioHodnoty>("RadioGroupVyberPohlavie"), "1");
        TOknoPohladov::Klikni(F<TRadioHodnoty>("RadioGroupUzitZam"), "2");
        QTemporaryDir vystup;
        // Two files and two settings answers, used in the order the two reports ask for them.
        spravy->Subory << vystup.filePath("zvierata.pdf") << vystup.filePath("pohyby.pdf");
        spravy->Okna << NastaveniaZostavy(TVystupZostavy::Pdf) << NastaveniaZostavy(TVystupZostavy::Pdf);
        F<QPushButton>("BitBtn1")->click();
        const QStringList zvierata = TextSuboru(vystup.filePath("zvierata.pdf"));
        // The first three lines are the heading and the farm and holder lines that
        // zostavaRegistraDoPdf checks. 104 is farm 1's only female suckler.
        QCOMPARE(zvierata.mid(3), (QStringList{
            "Zoznam zvierat na farme", "Pohlavie: samice, dojčiaca krava, rok narodenia: všetky ročníky, majiteľ: bez výberu",
            "Ušná značka Pohlavie Dátum nar. Dátum úhynu Matka Otec línia/reg. Plemenná skladba Farba Úžit. zameranie",
            "SK 000000000104 samica 10.01.2024 CH 100 dojčiaca krava", "strana 1 z 1"}));

        Zalozka(2);
        TOknoPohladov::Klikni(F<TRadioHodnoty>("RadioGroupTyp"), "O");
        // Both bounds are set before the checkbox is clicked, as in filtrePohybov.
        F<TDatum>("DateTimePickerOd")->setDate(QDate(2024, 1, 1));
        F<TDatum>("DateTimePickerDo")->setDate(QDate(2024, 12, 31));
        F<QCheckBox>("CheckBoxDatUdal")->click();
        F<QComboBox>("ComboBoxKodUdal")->setEditText("00 - odsun");
        // The farm number acts only together with the code, so it is set before the code filter is
        // switched on.
        F<QLineEdit>("EditCisloFarmy")->setText("E55555");
        F<QCheckBox>("CheckBoxKodUdal")->click();
        F<QPushButton>("BitBtn2")->click();
        // Only 102's departure to E55555 falls in 2024 with the code 00.
        QCOMPARE(TextSuboru(vystup.filePath("pohyby.pdf")).mid(3), (QStringList{
            "Pohyby zvierat na farme",
            "Typ pohybu: odsun, dátum pohybu: od 01.01.2024 do 31.12.2024, udalosť: 00 - odsun, farma od/kam: E55555",
            "Ušná značka Udalosť Typ Dátum udalosti Odkiaľ/kam Pohlavie Matka Plemenná skladba",
            "SK 000000000102 00 Odsun 05.05.2024 E55555 SK samec", "strana 1 z 1"}));
        QCOMPARE(spravy->Texty(), QStringList{});
    }

    // One click: the whole register, the last 12 months' movements and history of changes in one PDF.
    void podkladyPreKontrolu()
    {
        // The movement is dated two months back, inside the last 12 months the pack covers.
        const QDate dnes = QDate::currentDate();
        VYKONAJ_SQL(db(), QStringLiteral(
            "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, PoStat,"
            " Pohlavie, DatNar, DatumEvid) VALUES (21, 1, 1, 2, 'SK', '000000000601', '%1', '', 'SK', '1', '%1', NOW())")
            .arg(dnes.addMonths(-2).toString(Qt::ISODate)));
        // The farm's history of the last 12 months; an older change and another farm's are left out.
        const QString kedy = dnes.addMonths(-1).toString(Qt::ISODate) + " 09:15:00";
        // The same date is written into both versions of the history entry, so only KodFarby
        // differs between them.
        const QString datum = dnes.addMonths(-2).toString(Qt::ISODate);
        // One entry of farm 1 from a month ago changes KodFarby from 01 to 02. One entry is 13
        // months old, and one belongs to farm 2. Only the first is expected in the printout.
        VYKONAJ_SQL(db(), "INSERT INTO historia (Kedy, Pouzivatel, id_pohybu, Farma_ID, Akcia, Tabulka, ZVStat, "
                          "JCNARV, NoveZVStat, NoveJCNARV, Povodne, Nove) VALUES "
                          "('" + kedy + "', 'kancelaria1', 21, 1, 'oprava', 'pohyby', 'SK', '000000000601', 'SK', "
                          "'000000000601', 'Udal_ID=2\nDatUdal=" + datum + "\nKodFarby=01', 'Udal_ID=2\nDatUdal=" +
                          datum + "\nKodFarby=02'),"
                          "(NOW() - INTERVAL 13 MONTH, 'kancelaria1', 21, 1, 'oprava', 'pohyby', 'SK', '000000000601', "
                          "'SK', '000000000601', 'Udal_ID=2\nKodFarby=03', 'Udal_ID=2\nKodFarby=01'),"
                          "(NOW(), 'kancelaria2', 4, 2, 'úžit.zam.', 'RegZv', 'SK', '000000000201', 'SK', "
                          "'000000000201', 'UzitZam=1', 'UzitZam=2')");
        // The pack is run from the register tab of farm A10001.
        KROK(ZobrazFarmu());
        QTemporaryDir vystup;
        // Only a file name is queued, because the pack asks for no report settings.
        spravy->Subory << vystup.filePath("kontrola.pdf");
        Zalozka(3);
        // With the discarded filter on, the tab lists only 301, while the pack must still cover
        // the whole register.
        F<QCheckBox>("CheckBoxVyradeneZvierata")->click();  // the pack ignores the tab's filters
        F<QPushButton>("BitBtnKontrola")->click();
        // A single dialog, the save dialog for the file name.
        QCOMPARE(spravy->Dialogy.size(), 1);
        QCOMPARE(spravy->Dialogy[0].Subor,
                 QDir(dm->Nastavenia().Koren).filePath("Vystup/Kontrola_A10001_" + dnes.toString("yyyy-MM-dd") + ".pdf"));
        // The message gives the path with the platform's separators.
        QCOMPARE(spravy->Texty(), QStringList{"Podklady pre kontrolu sú uložené v súbore " +
                                              QDir::toNativeSeparators(vystup.filePath("kontrola.pdf"))});
        const QStringList text = TextSuboru(vystup.filePath("kontrola.pdf"));
        // The period runs from the same day 12 months back up to today, in dd.MM.yyyy.
        const QString obdobie = " od " + dnes.addMonths(-12).toString("dd.MM.yyyy") + " do " + dnes.toString("dd.MM.yyyy");
        // The register comes first, so the movements' heading must stand after at least one line.
        const qsizetype pohyby = text.indexOf("Pohyby zvierat za obdobie" + obdobie);
        QVERIFY2(pohyby > 0, qPrintable(text.join('\n')));
        // Register lines: every arrival of an animal in the register (6), before the movements.
        QCOMPARE(text.mid(0, pohyby).filter(QRegularExpression("^\\d+ SK 0000000")).size(), 6);
        // The column heading and then 601's birth two months back.
        QCOMPARE(text.mid(pohyby + 1, 2), (QStringList{
            "Štát Číslo zvieraťa Udalosť Typ Dátum udalosti Farma odkiaľ/kam Štát odkiaľ/kam Pohlavie",
            "SK 000000000601 02 Prísun " + dnes.addMonths(-2).toString("dd.MM.yyyy") + " SK samica"}));
        // The history section must follow the movements.
        const qsizetype historia = text.indexOf("História zmien za obdobie" + obdobie);
        QVERIFY2(historia > pohyby, qPrintable(text.join('\n')));
        // Only the one-month-old change of farm 1 appears, with its time, user, animal and
        // movement. The colour change is shown as "Farba: 01 → 02". The first page count says two
        // pages, and the second page holds only the herd heading.
        QCOMPARE(text.mid(historia + 1), (QStringList{
            "Kedy Kto Zviera Čo Pohyb Zmeny",
            dnes.addMonths(-1).toString("dd.MM.yyyy") + " 09:15 kancelaria1 SK 000000000601 Oprava pohybu 02 - narodenie "
                "samice, " + dnes.addMonths(-2).toString("dd.MM.yyyy") + " Farba: 01 → 02", "strana 1 z 2",
            // The herd's charts on a page of their own.
            "Stav stáda", "strana 2 z 2"}));
        // The tab still shows its own filter's rows.
        QCOMPARE(TOknoPohladov::Riadky(F<QTableView>("DBGridIR"), {"JCNARV"}), QStringList{"000000000301"});
    }

    // The menu's view commands open the current farm's view on their tab.
    void prikazyZobrazit_data()
    {
        // The name of the menu action and the tab index it must open.
        QTest::addColumn<QString>("prikaz");
        QTest::addColumn<int>("zalozka");
        QTest::newRow("zvieratá") << "Prehladyzvierat" << 1;
        QTest::newRow("pohyby") << "PrehladyPohybov" << 2;
        // The register opens on tab 3, the same index the register tests use.
        QTest::newRow("register") << "Indregister" << 3;
    }
    void prikazyZobrazit()
    {
        QFETCH(QString, prikaz);
        QFETCH(int, zalozka);
        // The window starts on an animal of farm B20002, not on a farm.
        okno = std::make_unique<TOknoPohladov>(*dm);
        KROK(okno->Vyber("SK 000000000201"));  // another farm's animal
        // The action switches to the farm of the animal shown, so the view and its lists are farm
        // 2's.
        TestOkno::Ovladac<QAction>(okno->Hlavny(), qPrintable(prikaz))->trigger();
        QVERIFY(F<QWidget>("GroupBoxFarma")->isVisible());
        // The animal's group is hidden when the farm view appears.
        QVERIFY(!okno->Zviera<QWidget>("GroupBoxZviera")->isVisible());
        QCOMPARE(F<QGroupBox>("GroupBoxFarma")->title(), QStringLiteral("Farma B20002 Agrofarma Horné Lúky"));
        // The tab of the command is current, not the basic data tab a plain farm selection opens.
        QCOMPARE(F<QTabWidget>("PageControlFarma")->currentIndex(), zalozka);
        QCOMPARE(Zvierata(), QStringList{"000000000201"});
    }
};

// Creates the application the widgets need and runs every private slot of TestFarma in order, data
// rows included.
QTEST_MAIN(TestFarma)
#include "tst_farma.moc"
