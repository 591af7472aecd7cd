// The animal view beside the tree: the animal's data, its movements on
// every own farm with their filters, an owner for an animal without one;
// the production-type overview of imported females.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>

#include "OknoPohladov.h"
#include "SkriptovaneSpravy.h"
#include "SubeznyZapis.h"
#include "TestDB.h"
#include "TestSDatabazou.h"
#include "UDatum.h"

namespace {

// SK 000000000501: born on A10001, sold to the own farm B20002, bought back.
const char *const zvieraNaDvochFarmach[] = {
    "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, MaStat, MaJCNARV, DatNar, Pohlavie, PL1, Pk1, PL2, Pk2,"
    " OtLinia, Otregister, UzitZam) VALUES"
    " (1, 1, 'SK', '000000000501', 'SK', '000000000101', '2022-02-02', '1', 'SS', 62.5, 'HO', 37.5, 'BAS', 7, NULL)",
    "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, PoStat, Pohlavie,"
    " DatNar, DatumEvid) VALUES"
    " (11, 1, 1, 2, 'SK', '000000000501', '2022-02-02', '', 'SK', '1', '2022-02-02', '2022-02-03 08:00:00'),"
    " (12, 1, 1, 19, 'SK', '000000000501', '2023-03-03', 'B20002', 'SK', '1', '2022-02-02', '2023-03-03 09:00:00'),"
    " (13, 2, 2, 18, 'SK', '000000000501', '2023-03-03', 'A10001', 'SK', '1', '2022-02-02', '2023-03-03 09:00:00'),"
    " (14, 2, 2, 19, 'SK', '000000000501', '2024-04-04', 'A10001', 'SK', '1', '2022-02-02', '2024-04-04 09:00:00'),"
    " (15, 1, 1, 18, 'SK', '000000000501', '2024-04-04', 'B20002', 'SK', '1', '2022-02-02', '2024-04-04 09:30:00')",
};

} // namespace

// Each slot builds its own TOknoPohladov over the shared module dm. init inserts the two-farm
// animal's register row and five movements before every test. cleanup destroys the window before
// SkonciTest.
class TestZviera : public TTestSDatabazou
{
    Q_OBJECT

    std::unique_ptr<TOknoPohladov> okno;

    // Looks up a child of the window's animal view by object name and type; okno must be set
    // first, as ZobrazZviera or the test itself does.
    template <typename T>
    T *Z(const char *meno) const { return okno->Zviera<T>(meno); }
    // The history tab's rows, each as its cells joined by " | ".
    QStringList Historia() const
    {
        // Reads the model behind the history grid, so the comparison covers the data the view
        // holds rather than painted text.
        const QAbstractItemModel *model = Z<QTableView>("DBGridHistoria")->model();
        QStringList riadky;
        // Every row and every column in order: a row joins to "01.07.2024 10:00:00 | u | …", which
        // majitelPreZvieraBezMajitela splits again with section, so an added column shifts every
        // expected string.
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList bunky;
            for (int c = 0; c < model->columnCount(); ++c)
                bunky << model->index(r, c).data().toString();
            riadky << bunky.join(" | ");
        }
        return riadky;
    }
    // Resolves an owner id to its display name by wrapping the main module's SqlMajitel query as a
    // subquery, so expected texts follow whatever name that query produces for the id.
    QString Majitel(int id) const
    {
        return TestDB::Hodnota(db(), "SELECT menovlastnika FROM (" + TDataModuleHlavny::SqlMajitel +
                                         ") m WHERE Vlastnik_ID = " + QString::number(id)).toString();
    }
    QStringList Pohyby() const
    {
        // Keeps only the four named columns of each grid row, joined by single spaces; an empty
        // POCisFarmy leaves a trailing space, as in "A10001 02 2022-02-02 ".
        return TOknoPohladov::Riadky(Z<QTableView>("DBGridPohyby"), {"CisFarmy", "Kod2", "DatUdal", "POCisFarmy"});
    }

    // A new window on every call, so filters and selection from an earlier animal never carry
    // over.
    void ZobrazZviera(const QString &zviera)
    {
        okno = std::make_unique<TOknoPohladov>(*dm);
        KROK(okno->Vyber(zviera));
        // Selecting an animal node must switch the side panel: the animal group shown and the farm
        // group hidden.
        QVERIFY(Z<QWidget>("GroupBoxZviera")->isVisible());
        QVERIFY(!okno->Farma<QWidget>("GroupBoxFarma")->isVisible());
    }

private slots:
    // The database is prepared once for all slots.
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        ZacniTest();
        // Inserted after ZacniTest in every init, so each test and each data row starts from the
        // same freshly inserted animal.
        for (const char *sql : zvieraNaDvochFarmach)
            VYKONAJ_SQL(db(), sql);
    }
    void cleanup()
    {
        // The window and its models go first, before SkonciTest.
        okno.reset();
        SkonciTest();
    }

    // The animal's data as the register keeps them; the production type
    // only for a female; an owner once given is not changed here. Owner 1
    // is an owner like any other.
    void udajeZvierata_data()
    {
        // The tree node text "state number", which the group title and the two identity fields
        // must rebuild.
        QTest::addColumn<QString>("uzol");
        QTest::addColumn<QString>("farma");
        // In the dd.MM.yyyy form the field shows, while the register holds e.g. 2022-02-02.
        QTest::addColumn<QString>("narodenie");
        QTest::addColumn<QString>("pohlavie");
        QTest::addColumn<QString>("uzitZam");  // empty: the group hidden
        // Compared with the combo's data, the breed code, not its visible text.
        QTest::addColumn<QString>("plemeno1");
        QTest::addColumn<QString>("podiel1");
        // Empty when no mother is set; the test trims the joined "state number", so two empty
        // fields give "".
        QTest::addColumn<QString>("matka");
        // The first three rows come from the prepared database; the comment on the test says owner
        // 1 must behave like any other owner.
        QTest::newRow("dojnica majiteľa 1") << "SK 000000000101" << "A10001" << "14.03.2019" << "1" << "1"
                                            << "SS" << "100.0" << "";
        // Pohlavie "2" is a male, so the expected production type is empty and the group must be
        // hidden.
        QTest::newRow("býk") << "SK 000000000102" << "A10001" << "02.05.2021" << "2" << "" << "HO" << "100.0" << "";
        QTest::newRow("dojčiaca krava") << "SK 000000000201" << "B20002" << "08.08.2018" << "1" << "2" << "CH"
                                        << "100.0" << "";
        // The row from init: UzitZam NULL in RegZv is expected to show as "0", PL1 SS with share
        // 62.5, mother SK 000000000101.
        QTest::newRow("bez zamerania, kríženec") << "SK 000000000501" << "A10001" << "02.02.2022" << "1" << "0"
                                                 << "SS" << "62.5" << "SK 000000000101";
    }
    void udajeZvierata()
    {
        QFETCH(QString, uzol);
        QFETCH(QString, farma);
        QFETCH(QString, narodenie);
        QFETCH(QString, pohlavie);
        QFETCH(QString, uzitZam);
        QFETCH(QString, plemeno1);
        QFETCH(QString, podiel1);
        QFETCH(QString, matka);
        KROK(ZobrazZviera(uzol));
        QCOMPARE(Z<QGroupBox>("GroupBoxZviera")->title(), " Zviera " + uzol);
        // Selecting the animal also makes its farm the current one, both in the main module and in
        // the irpar table; e.g. SK 000000000201 switches it to B20002.
        QCOMPARE(okno->Hlavny()->AktCisFarmy, farma);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CisFarmy FROM irpar").toString(), farma);
        QCOMPARE(Z<QLineEdit>("DBEditZvStat")->text() + " " + Z<QLineEdit>("DBEditZvieraCislo")->text(), uzol);
        QCOMPARE(Z<QLineEdit>("EditDatumNarodenia")->text(), narodenie);
        QCOMPARE(Z<TRadioHodnoty>("DBRadioGroupPohlavie")->Hodnota(), pohlavie);
        // The group's visibility must match whether a production type is expected; its value is
        // checked only when it is shown.
        QCOMPARE(Z<TRadioHodnoty>("RadioGroupUzitZam")->isVisible(), !uzitZam.isEmpty());
        if (!uzitZam.isEmpty())
            QCOMPARE(Z<TRadioHodnoty>("RadioGroupUzitZam")->Hodnota(), uzitZam);
        QCOMPARE(Z<QComboBox>("DBLookupComboBoxPlemeno1")->currentData().toString(), plemeno1);
        QCOMPARE(Z<QLineEdit>("DBEdit4")->text(), podiel1);
        QCOMPARE((Z<QLineEdit>("DBEdit3")->text() + " " + Z<QLineEdit>("DBEditMatkaCislo")->text()).trimmed(), matka);
        // Every row here has an owner in the register, so the owner combo and the save button stay
        // disabled.
        QVERIFY(!Z<QComboBox>("DBLookupComboBoxMajitel")->isEnabled());
        QVERIFY(!Z<QPushButton>("ButtonUlozMaj")->isEnabled());
        // The combo still shows the stored owner, looked up in RegZv by the same "state number"
        // key the node uses.
        QCOMPARE(Z<QComboBox>("DBLookupComboBoxMajitel")->currentData().toInt(),
                 TestDB::Hodnota(db(), "SELECT Vlastnik_ID FROM RegZv WHERE CONCAT(ZVStat, ' ', JCNARV) = '" + uzol + "'").toInt());
    }

    // An animal that left the register after the tree was built opens an
    // empty view: no data, no owner to give, its movements still listed.
    void zvieraMimoRegistra()
    {
        // The window is built before the delete, so the tree still holds a node for an animal the
        // register no longer has.
        okno = std::make_unique<TOknoPohladov>(*dm);
        VYKONAJ_SQL(db(), "DELETE FROM RegZv WHERE JCNARV = '000000000103'");
        KROK(okno->Vyber("SK 000000000103"));
        QVERIFY(Z<QWidget>("GroupBoxZviera")->isVisible());
        QCOMPARE(Z<QGroupBox>("GroupBoxZviera")->title(), QStringLiteral(" Zviera SK 000000000103"));
        // QVERIFY2 names the field, so a failure says which one was not cleared.
        for (const char *pole : {"DBEditZvStat", "DBEditZvieraCislo", "EditDatumNarodenia", "DBEdit4", "DBEditMatkaCislo"})
            QVERIFY2(Z<QLineEdit>(pole)->text().isEmpty(), pole);
        // -1 means no breed is selected at all, rather than the list's first entry.
        QCOMPARE(Z<QComboBox>("DBLookupComboBoxPlemeno1")->currentIndex(), -1);
        QVERIFY(!Z<QComboBox>("DBLookupComboBoxMajitel")->isEnabled());
        // Movements come from pohyby, not RegZv, so the animal's single movement is still listed.
        QCOMPARE(Pohyby(), QStringList{"A10001 02 2025-11-20 "});
        // A missing register row must open quietly, with no message shown.
        QVERIFY(spravy->Zaznam.isEmpty());
    }

    // The movements on both own farms, oldest first, and the two filters
    // alone and together, their bounds included.
    void pohybyNaDvochFarmach_data()
    {
        // Value of the RadioGroupTypPohybu item to click: "" for all, "P" or "O".
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QDate>("od");  // invalid: date filter off
        // Upper date bound, used only when od is valid.
        QTest::addColumn<QDate>("doDatum");
        QTest::addColumn<QStringList>("pohyby");
        // The expected order follows the ids 11 to 15, with rows of both farms interleaved.
        QTest::newRow("všetky") << "" << QDate() << QDate()
            << QStringList{"A10001 02 2022-02-02 ", "A10001 00 2023-03-03 B20002", "B20002 00 2023-03-03 A10001",
                           "B20002 00 2024-04-04 A10001", "A10001 00 2024-04-04 B20002"};
        // "P" keeps ids 11, 13 and 15 (Udal_ID 2, 18, 18); "O" keeps ids 12 and 14 (Udal_ID 19).
        QTest::newRow("prísun") << "P" << QDate() << QDate()
            << QStringList{"A10001 02 2022-02-02 ", "B20002 00 2023-03-03 A10001", "A10001 00 2024-04-04 B20002"};
        QTest::newRow("odsun") << "O" << QDate() << QDate()
            << QStringList{"A10001 00 2023-03-03 B20002", "B20002 00 2024-04-04 A10001"};
        // Both bounds are inclusive: from 2023-03-03 keeps both rows of that day, and to
        // 2024-04-03 drops the two rows of 2024-04-04.
        QTest::newRow("obdobie s hranicami") << "" << QDate(2023, 3, 3) << QDate(2024, 4, 3)
            << QStringList{"A10001 00 2023-03-03 B20002", "B20002 00 2023-03-03 A10001"};
        // Both filters together: from 2023-03-04 drops the 2023-03-03 arrival and to 2024-04-04
        // keeps the arrival on that day, leaving only id 15.
        QTest::newRow("prísun v období") << "P" << QDate(2023, 3, 4) << QDate(2024, 4, 4)
            << QStringList{"A10001 00 2024-04-04 B20002"};
    }
    void pohybyNaDvochFarmach()
    {
        QFETCH(QString, typ);
        QFETCH(QDate, od);
        QFETCH(QDate, doDatum);
        QFETCH(QStringList, pohyby);
        KROK(ZobrazZviera("SK 000000000501"));
        TOknoPohladov::Klikni(Z<TRadioHodnoty>("RadioGroupTypPohybu"), typ);
        // Both dates are set before the click, so the filter is switched on with its bounds
        // already in place; a single click toggles it from its initial off state.
        if (od.isValid()) {
            Z<TDatum>("DateTimePickerOd")->setDate(od);
            Z<TDatum>("DateTimePickerDo")->setDate(doDatum);
            Z<QCheckBox>("CheckBoxDatUdal")->click();
        }
        QCOMPARE(Pohyby(), pohyby);
        // The checkbox text reports the date filter's state.
        QCOMPARE(Z<QCheckBox>("CheckBoxDatUdal")->text(),
                 od.isValid() ? QStringLiteral("Zapnutý filter") : QStringLiteral("Vypnutý filter"));

        // Another animal starts with both filters off again.
        KROK(okno->Vyber("SK 000000000103"));
        // The newly selected animal lists its movement unfiltered, although the previous animal
        // left both filters on.
        QCOMPARE(Pohyby(), QStringList{"A10001 02 2025-11-20 "});
        QCOMPARE(Z<QCheckBox>("CheckBoxDatUdal")->text(), QStringLiteral("Vypnutý filter"));
        // Polozka("") is the all-movements item.
        QVERIFY(Z<TRadioHodnoty>("RadioGroupTypPohybu")->Polozka("")->isChecked());  // "všetky pohyby" shown chosen
    }

    // Another workstation gives the animal its owner while this one's
    // choice waits for its save: an owner once given changes only with a
    // movement, so the save is refused, the register keeps the other's
    // owner, no history is written, and the view shows the owner locked.
    void majitelPriradenyInymPracoviskom()
    {
        // Vlastnik_ID 0 leaves the animal without an owner, which enables the owner combo.
        VYKONAJ_SQL(db(), "UPDATE RegZv SET Vlastnik_ID = 0 WHERE JCNARV = '000000000103'");
        const QString riadok = "SELECT * FROM RegZv ORDER BY ZVStat, JCNARV";
        // Snapshot of the whole register, so that a change to any animal shows.
        auto pred = TestDB::RiadkyPodlaStlpcov(db(), riadok);
        KROK(ZobrazZviera("SK 000000000103"));
        auto *majitel = Z<QComboBox>("DBLookupComboBoxMajitel");
        majitel->setFocus();
        // Two Down presses from focus pick the owner with id 2, as the next check confirms.
        QTest::keyClick(majitel, Qt::Key_Down);
        QTest::keyClick(majitel, Qt::Key_Down);
        QCOMPARE(majitel->currentData().toInt(), 2);
        {
            // The other connection's UPDATE giving owner 1 is set up before the save click;
            // Dokonci returns an empty string when that statement succeeded.
            TSubeznyZapis inePracovisko(
                {"UPDATE RegZv SET Vlastnik_ID = 1 WHERE ZVStat = 'SK' AND JCNARV = '000000000103'"});
            Z<QPushButton>("ButtonUlozMaj")->click();
            QCOMPARE(inePracovisko.Dokonci(), QString());
        }
        // The refusal text is the only message shown.
        QCOMPARE(spravy->Texty(), QStringList{"Zviera SK 000000000103 už má majiteľa, možno ho medzitým priradilo iné "
                                              "pracovisko. Majiteľ sa potom mení len pohybom, nič nebolo zapísané."});
        // The expected register is the snapshot with only this animal's owner set to 1, the other
        // workstation's value.
        for (TestDB::TRiadok &zviera : pred)
            if (zviera["JCNARV"] == "000000000103")
                zviera["Vlastnik_ID"] = "1";
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), riadok)), TestDB::Text(pred));
        // Nothing was written here, so the history tab is empty.
        QCOMPARE(Historia(), QStringList());
        // The view reloads the stored owner 1 and locks both controls.
        QCOMPARE(majitel->currentData().toInt(), 1);
        QVERIFY(!majitel->isEnabled());
        QVERIFY(!Z<QPushButton>("ButtonUlozMaj")->isEnabled());
    }

    // An animal without an owner gets one: only the owner changes, no
    // movement is written, the tree takes the focus.
    void majitelPreZvieraBezMajitela()
    {
        VYKONAJ_SQL(db(), "UPDATE RegZv SET Vlastnik_ID = 0 WHERE JCNARV = '000000000103'");
        // The whole register, so that a change of another animal shows too.
        const QString riadok = "SELECT * FROM RegZv ORDER BY ZVStat, JCNARV";
        auto pred = TestDB::RiadkyPodlaStlpcov(db(), riadok);
        // The movement count before the save; it must be unchanged afterwards, proving no movement
        // was written.
        const QVariant pohybov = TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby");
        KROK(ZobrazZviera("SK 000000000103"));
        auto *majitel = Z<QComboBox>("DBLookupComboBoxMajitel");
        QVERIFY(majitel->isEnabled());
        // Saving stays off until an owner is chosen.
        QVERIFY(!Z<QPushButton>("ButtonUlozMaj")->isEnabled());
        majitel->setFocus();
        QTest::keyClick(majitel, Qt::Key_Down);  // the first owner
        QTest::keyClick(majitel, Qt::Key_Down);  // the second
        QCOMPARE(majitel->currentData().toInt(), 2);
        QVERIFY(Z<QPushButton>("ButtonUlozMaj")->isEnabled());
        // Choosing an owner moves focus to the save button.
        QCOMPARE(QApplication::focusWidget(), Z<QPushButton>("ButtonUlozMaj"));
        Z<QPushButton>("ButtonUlozMaj")->click();
        for (TestDB::TRiadok &zviera : pred)
            if (zviera["JCNARV"] == "000000000103")
                zviera["Vlastnik_ID"] = "2";
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), riadok)), TestDB::Text(pred));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby"), pohybov);
        // After the save, focus returns to the animal tree.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TreeViewZvierata"));
        QVERIFY(!majitel->isEnabled());
        QVERIFY(spravy->Zaznam.isEmpty());
        // The history has the change, with who made it and when.
        const QStringList historia = Historia();
        QCOMPARE(historia.size(), 1);
        const QString kto = TestDB::Hodnota(db(), "SELECT USER()").toString();
        // Fields from the second onward, so the timestamp is checked separately; the old id 0
        // reads "bez majiteľa".
        QCOMPARE(historia[0].section(" | ", 1),
                 kto + " | Priradenie majiteľa | bez pohybu (v okne zvieraťa) | Majiteľ: bez majiteľa → " + Majitel(2));
        // Parsed in the grid's dd.MM.yyyy HH:mm:ss form and accepted within 120 seconds either way
        // of now.
        const QDateTime kedy = QDateTime::fromString(historia[0].section(" | ", 0, 0), "dd.MM.yyyy HH:mm:ss");
        QVERIFY2(qAbs(kedy.secsTo(QDateTime::currentDateTime())) < 120, qPrintable(historia[0]));
        // The stored row: action "majiteľ" on RegZv, movement id 0 for no movement, farm 1.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CONCAT(Akcia, ' ', Tabulka, ' ', id_pohybu, ' ', Farma_ID) FROM historia")
                     .toString(), "majiteľ RegZv 0 1");
    }

    // "História zmien": every kind of change of the animal, newest first, in
    // words: the action, the movement with its event and date (a deleted one
    // as it was), each changed value as old → new by its caption.
    void historiaZmien()
    {
        // Column prefix shared by the eight history rows inserted below.
        const QString vlozenie = "INSERT INTO historia (Kedy, Pouzivatel, id_pohybu, Farma_ID, Akcia, Tabulka, ZVStat, "
                                 "JCNARV, NoveZVStat, NoveJCNARV, Povodne, Nove) VALUES ";
        // Old and new identity are the same, so these rows belong to SK 000000000501.
        const QString zviera = "'SK', '000000000501', 'SK', '000000000501'";
        // Rows are inserted oldest first while the view must list them newest first. In row one
        // only Pohlavie and KodFarby differ, so only those two appear as changes. Movement 99 has
        // no pohyby row, yet Udal_ID=19 and DatUdal=2024-05-05 in Povodne produce its "05.05.2024"
        // description. Farma_ID 0 reads as "mimo vlastných fariem" and an empty DatUh as "–".
        VYKONAJ_SQL(db(), vlozenie +
            "('2024-01-01 10:00:00', 'kancelaria1@192.168.1.5', 11, 1, 'oprava', 'pohyby', " + zviera + ", "
            "'id_pohybu=11\nUdal_ID=2\nDatUdal=2022-02-02\nPohlavie=2\nKodFarby=01\nDatumEvid=2022-02-03 08:00:00', "
            "'id_pohybu=11\nUdal_ID=2\nDatUdal=2022-02-02\nPohlavie=1\nKodFarby=02\nDatumEvid=2022-02-03 08:00:00'),"
            "('2024-02-01 10:00:00', 'kancelaria2@192.168.1.6', 13, 2, 'import', 'RegZv', " + zviera + ", '', "
            "'Farma_ID=2\nVlastnik_ID=2\nPohlavie=1'),"
            "('2024-05-01 10:00:00', 'u', 15, 1, 'úžit.zam.', 'RegZv', " + zviera + ", "
            "'Farma_ID=1\nUzitZam=0', 'Farma_ID=1\nUzitZam=2'),"
            "('2024-06-01 10:00:00', 'u', 99, 1, 'zrušenie', 'pohyby', 'SK', '000000000501', NULL, NULL, "
            "'id_pohybu=99\nUdal_ID=19\nDatUdal=2024-05-05', NULL),"
            "('2024-06-01 10:00:01', 'u', 99, 1, 'zrušenie', 'RegZv', " + zviera + ", 'Farma_ID=1', 'Farma_ID=0'),"
            "('2024-06-15 10:00:00', 'u', 99, 1, 'oprava', 'RegZv', " + zviera + ", 'Farma_ID=1\nDatUh=', "
            "'Farma_ID=0\nDatUh=2024-06-10'),"
            "('2024-07-01 10:00:00', 'u', 0, 1, 'majiteľ', 'RegZv', " + zviera + ", 'Vlastnik_ID=0', 'Vlastnik_ID=1'),"
            // Another animal's change is not listed.
            "('2024-08-01 10:00:00', 'u', 3, 1, 'oprava', 'pohyby', 'SK', '000000000103', 'SK', '000000000103', "
            "'KodFarby=01', 'KodFarby=02')");
        KROK(ZobrazZviera("SK 000000000501"));
        // The description derived from the deleted movement 99's stored values; the three later
        // rows about movement 99 all reuse it.
        const QString odsun = "00 - odsun k registrovanému držiteľovi (predaj, presun, kafiléria), 05.05.2024";
        // A NULL Nove leaves the changes column empty, so the deletion line ends in " | ".
        QCOMPARE(Historia(), (QStringList{
            "01.07.2024 10:00:00 | u | Priradenie majiteľa | bez pohybu (v okne zvieraťa) | Majiteľ: bez majiteľa → " +
                Majitel(1),
            "15.06.2024 10:00:00 | u | Oprava pohybu – zmena registra | " + odsun +
                " | Farma: A10001 → mimo vlastných fariem\nDátum úhynu: – → 10.06.2024",
            "01.06.2024 10:00:01 | u | Zrušenie pohybu – zmena registra | " + odsun +
                " | Farma: A10001 → mimo vlastných fariem",
            "01.06.2024 10:00:00 | u | Zrušenie pohybu | " + odsun + " | ",
            "01.05.2024 10:00:00 | u | Zmena úžitkového zamerania | 00 - prísun od registrovaného držiteľa (kúpa, "
                "presun), 04.04.2024 | Úžitkové zameranie: nezadané → dojčiaca krava",
            "01.02.2024 10:00:00 | kancelaria2@192.168.1.6 | Import z inej farmy | 00 - prísun od registrovaného "
                "držiteľa (kúpa, presun), 03.03.2023 | Farma: – → B20002\nMajiteľ: – → " + Majitel(2) +
                "\nPohlavie: – → samica",
            "01.01.2024 10:00:00 | kancelaria1@192.168.1.5 | Oprava pohybu | 02 - narodenie samice, 02.02.2022 | "
                "Pohlavie: samec → samica\nFarba: 01 → 02"}));
        // The history grid sits on the third tab.
        QCOMPARE(Z<QTabWidget>("PageControlZviera")->tabText(2), "História zmien");
        const QAbstractItemModel *model = Z<QTableView>("DBGridHistoria")->model();
        QStringList hlavicky;
        for (int c = 0; c < model->columnCount(); ++c)
            hlavicky << model->headerData(c, Qt::Horizontal).toString();
        // Header captions are checked separately from the row texts.
        QCOMPARE(hlavicky, (QStringList{"Kedy", "Kto", "Čo", "Pohyb", "Zmeny"}));
    }

    // A failed owner update: "Chyba: " and the server's text, nothing stored.
    void zlyhanaZmenaMajitela()
    {
        // Without an owner, so the owner can be chosen and saved.
        VYKONAJ_SQL(db(), "UPDATE RegZv SET Vlastnik_ID = 0 WHERE JCNARV = '000000000103'");
        KROK(ZobrazZviera("SK 000000000103"));
        // The trigger is created after the view has loaded, so only the save's UPDATE hits the
        // SIGNAL.
        VYKONAJ_SQL(db(), "CREATE TRIGGER regzv_stop BEFORE UPDATE ON RegZv FOR EACH ROW "
                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'register zamknutý'");
        // Drops the trigger even when a check returns from the test early, so later tests can
        // still update RegZv.
        const auto bezSpusta = qScopeGuard([this] { TestDB::Vykonaj(db(), "DROP TRIGGER IF EXISTS regzv_stop"); });
        auto *majitel = Z<QComboBox>("DBLookupComboBoxMajitel");
        majitel->setFocus();
        // One Down press picks the first owner, which enables the save.
        QTest::keyClick(majitel, Qt::Key_Down);
        Z<QPushButton>("ButtonUlozMaj")->click();
        // Exactly one message, carrying the server's text after "Chyba: ".
        QCOMPARE(spravy->Zaznam.size(), 1);
        QVERIFY2(spravy->Zaznam[0].Text.startsWith("Chyba: ") && spravy->Zaznam[0].Text.contains("register zamknutý"),
                 qPrintable(spravy->Zaznam[0].Text));
        // The owner stays 0.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT Vlastnik_ID FROM RegZv WHERE JCNARV = '000000000103'").toInt(), 0);
    }

    // The overview of imported females: "0", empty and NULL are one group;
    // males are not counted; the button tells the main window the choice.
    void prehladUzitkovehoZamerania_data()
    {
        // Object name of the dialog button to click.
        QTest::addColumn<QString>("tlacidlo");
        // The value ZmenitUzitZam must hold after the click.
        QTest::addColumn<bool>("zmenit");
        QTest::newRow("zmena") << "BitBtn1" << true;
        QTest::newRow("koniec") << "BitBtn2" << false;
    }
    void prehladUzitkovehoZamerania()
    {
        QFETCH(QString, tlacidlo);
        QFETCH(bool, zmenit);
        // Dropped first in case an earlier run stopped before the DROP at the end.
        VYKONAJ_SQL(db(), "DROP TABLE IF EXISTS regzvpom");
        VYKONAJ_SQL(db(), "CREATE TABLE regzvpom (ZVStat varchar(2), JCNARV varchar(12), Pohlavie varchar(1), UzitZam char(1))");
        // Females 1–6 have UzitZam 1, 2, 2, 0, '' and NULL; male 7 is excluded. The expected
        // counts are 1 for "1", 2 for "2", and 3 for the "0", '' and NULL group.
        VYKONAJ_SQL(db(), "INSERT INTO regzvpom VALUES ('SK','1','1','1'), ('SK','2','1','2'), ('SK','3','1','2'),"
                          " ('SK','4','1','0'), ('SK','5','1',''), ('SK','6','1',NULL), ('SK','7','2','1')");
        okno = std::make_unique<TOknoPohladov>(*dm);
        auto *prehlad = TestOkno::Ovladac<QDialog>(okno->Hlavny(), "FormPrehladUZ");
        // Set to the opposite of the expected result: for "koniec" this proves open() resets it to
        // false, and for "zmena" that the click sets it to true.
        okno->Hlavny()->ZmenitUzitZam = !zmenit;
        prehlad->open();
        QCOMPARE(okno->Hlavny()->ZmenitUzitZam, false);
        QCOMPARE(TOknoPohladov::Riadky(TestOkno::Ovladac<QTableView>(prehlad, "DBGridPrehladUz"), {"uzzam", "pocet"}),
                 (QStringList{"dojnica 1", "dojčiaca krava 2", "bez úžit.zamerania 3"}));
        TestOkno::Ovladac<QPushButton>(prehlad, qPrintable(tlacidlo))->click();
        // Either button closes the dialog.
        QVERIFY(!prehlad->isVisible());
        QCOMPARE(okno->Hlavny()->ZmenitUzitZam, zmenit);
        VYKONAJ_SQL(db(), "DROP TABLE regzvpom");
    }
};

QTEST_MAIN(TestZviera)
#include "tst_zviera.moc"
