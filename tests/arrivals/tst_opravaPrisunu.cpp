// The arrival correction window against the test database: a recorded
// movement shown in the controls, the identity check of a corrected ear tag,
// the correction save and the deletion with what they write into pohyby,
// RegZv and the history, and the reported period.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlQueryModel>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include "DMHlavny.h"
#include "FOpravaPrisunu.h"
#include "ObsahPrisunu.h"
#include "SkriptovaneSpravy.h"
#include "SubeznyZapis.h"
#include "TestDB.h"
#include "TestKlavesnica.h"
#include "TestMriezka.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UDatum.h"
#include "UHistoria.h"
#include "UOvladaceDB.h"
#include "UPrisun.h"
#include "ZaznamHlavneho.h"

// Changes of a case by short names: the controls it types into.
using TPolia = QMap<QString, QString>;
// What a case expects changed: the movement's columns, the register rows' columns.
struct TZmeny
{
    // Column name to new value for the one movement row the case edits; Zmenene merges these into
    // the row with the case's id_pohybu, so every column left out must stay as recorded.
    TRiadok pohyb;
    // Register changes keyed by state and number run together, as "SK000000000103"; Zmenene and
    // BezPohybu hand them to Ocakavany, which builds the expected RegZv rows.
    TZmenyRegistra zvierata;
};
// The metatype declaration is what lets QTest::addColumn and QFETCH carry this struct through a
// QVariant in the data-driven cases.
Q_DECLARE_METATYPE(TZmeny)
// A case's change of the valid correction of a birth: the record, the event's code.
using TZmenaOpravy = std::function<void(TPrisun &, QString &)>;
// A std::function needs the same declaration before a data row can hold it; each row stores a
// lambda that edits the valid birth correction and may also switch the event code.
Q_DECLARE_METATYPE(TZmenaOpravy)
Q_DECLARE_METATYPE(TPolePrisunu)
Q_DECLARE_METATYPE(TIkona)
// A case's change of a recorded arrival as the fields show it.
using TZmenaPrisunu = std::function<void(TPrisun &)>;
// Declared for kontrolaUlozeniaOpravy, whose rows each store a lambda applied to a copy of the
// arrival as the fields show it.
Q_DECLARE_METATYPE(TZmenaPrisunu)

class TestOpravaPrisunu : public TTestSDatabazou
{
    Q_OBJECT

    TZaznamHlavneho hlavny;
    // One window serves the whole test case. initTestCase creates it after dm knows the main
    // window's record, and cleanupTestCase destroys it before dm, because the window was built
    // with a reference to *dm. Each test shows it again through init's Zobraz.
    std::unique_ptr<TFormOpravaPrisunu> okno;

    // A control of this window by its name; the farms picker it owns has
    // controls of the same names.
    template <typename T>
    T *Ovladac(const char *meno) const
    {
        return TestOkno::VlastnyOvladac<T>(okno.get(), meno);
    }
    // Shortcuts by control kind. Each one looks the control up by name on every call and keeps no
    // pointer.
    QLineEdit *Edit(const char *meno) const { return Ovladac<QLineEdit>(meno); }
    TLookupCombo *Combo(const char *meno) const { return Ovladac<TLookupCombo>(meno); }
    TDatum *Datum(const char *meno) const { return Ovladac<TDatum>(meno); }
    TRadioHodnoty *Radio(const char *meno) const { return Ovladac<TRadioHodnoty>(meno); }
    QPushButton *Tlacidlo(const char *meno) const { return Ovladac<QPushButton>(meno); }
    QTableView *Zoznam() const { return Ovladac<QTableView>("DBGridPrisuny"); }

    // Shows the window on the farm as the main window does.
    void Zobraz(int farma = 1) { QVERIFY(TestOkno::OtvorPre(okno.get(), farma)); }
    // Makes the movement the list's current row, as a click into the grid does.
    void Vyber(int idPohybu)
    {
        // The search walks only the rows the model has read so far. In a paged list, such as the
        // one zoznamPoStrankach builds, a movement beyond those rows is reported as not listed.
        const QAbstractItemModel *model = Zoznam()->model();
        // Counted from zero, id_pohybu is the thirtieth and last column of the list's query, as
        // celyZoznam in zoznamPoStrankach spells it out.
        const int stlpec = 29;  // id_pohybu, hidden
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->index(r, stlpec).data().toInt() == idPohybu) {
                // Setting the current index on column 0 is what the window reacts to: it fills its
                // controls from the new row.
                Zoznam()->setCurrentIndex(model->index(r, 0));
                return;
            }
        }
        // QFAIL returns from Vyber only; the caller's KROK keeps the test from going on with the
        // wrong row.
        QFAIL(qPrintable(QString("movement %1 not listed").arg(idPohybu)));
    }
    // Moving the focus to the close button makes the edited field lose it, so the field's own
    // leave check runs exactly as it would when the user tabs away.
    void Opusti() { Tlacidlo("BitBtnKoniec")->setFocus(); }
    // Types the fields, each left as the user leaves it.
    void Zadaj(const TPolia &polia)
    {
        // Date fields take a number of days back from today, so "10" means the date ten days
        // before the day the test runs. No case then depends on a fixed calendar day.
        const QDate dnes = QDate::currentDate();
        // QMap iterates in key order, not in the order the case lists the fields. For example
        // {datnar, matka, pl2, pk1, pk2} is typed as datnar, matka, pk1, pk2, pl2, and the
        // messages raised on leaving the fields come in that order.
        for (auto it = polia.begin(); it != polia.end(); ++it) {
            const QString &k = it.key(), &v = it.value();
            // The focus is set before the text, so the leave that Opusti causes afterwards belongs
            // to this field.
            if (k == "cislo") { Edit("MaskEditZvieraCislo")->setFocus(); Edit("MaskEditZvieraCislo")->setText(v); }
            else if (k == "datum") { Datum("DateTimePickerDatumPrisunu")->setFocus(); Datum("DateTimePickerDatumPrisunu")->setDate(dnes.addDays(-v.toInt())); }
            else if (k == "datnar") { Datum("DateTimePickerDatumNarodenia")->setFocus(); Datum("DateTimePickerDatumNarodenia")->setDate(dnes.addDays(-v.toInt())); }
            else if (k == "farma") { Edit("MaskEditFarmaPrisunu")->setFocus(); Edit("MaskEditFarmaPrisunu")->setText(v); }
            else if (k == "matka") { Edit("MaskEditMatkaCislo")->setFocus(); Edit("MaskEditMatkaCislo")->setText(v); }
            else if (k == "donorka") { Edit("MaskEditDonorkaCislo")->setFocus(); Edit("MaskEditDonorkaCislo")->setText(v); }
            else if (k == "majitel") Combo("DBLookupComboBoxMajitel")->NastavKluc(v);
            else if (k == "pl1") Combo("ComboBoxPlemeno1")->NastavKluc(v);
            else if (k == "pl2") Combo("ComboBoxPlemeno2")->NastavKluc(v);
            else if (k == "pk1") { Edit("EditK1")->setFocus(); Edit("EditK1")->setText(v); }
            else if (k == "pk2") { Edit("Editk2")->setFocus(); Edit("Editk2")->setText(v); }
            else if (k == "farba") Combo("ComboBoxFarba")->NastavKluc(v);
            else if (k == "povcislo") { Edit("EditPovodneCislo")->setFocus(); Edit("EditPovodneCislo")->setText(v); }
            else if (k == "uzit") Radio("RadioGroupUzitZam")->NastavHodnotu(v);
            else QFAIL(qPrintable("unknown field " + k));
            // Leaving after every single field lets each field's check run before the next value
            // is typed. A refused value can then restore its field before the next one depends on
            // it.
            Opusti();
        }
    }
    void Uloz(const QList<TOdpoved> &odpovede = {})
    {
        // The log is cleared first, so Texty() afterwards holds only what this click produced. The
        // scripted answers are then used, in order, by the questions the save asks.
        spravy->Vymaz();
        spravy->Odpovede = odpovede;
        QTest::mouseClick(Tlacidlo("BitBtnUloz"), Qt::LeftButton);
    }
    void Zrus(const QList<TOdpoved> &odpovede)
    {
        // The deletion asks "Skutočne chcete zrušiť prísun ?" first, so the first scripted answer
        // always goes to that question. Any later answer goes to the reported-period question.
        spravy->Vymaz();
        spravy->Odpovede = odpovede;
        QTest::mouseClick(Tlacidlo("BitBtnZrusPrisun"), Qt::LeftButton);
    }
    // The tables with the history, every row and column; a history row's
    // time reads "<teraz>" when within a minute of the server's clock.
    struct TStav
    {
        // Every table the tests compare, as ObsahTabuliek reads them from this connection.
        TObsah obsah;
        // History rows in Historia_ID order. Volatile columns are replaced by markers, so expected
        // rows can be written without knowing the clock or the user.
        QList<TRiadok> historia;
    };
    TStav Stav()
    {
        // The server computes both flags itself. "teraz" compares Kedy against the server's own
        // NOW(), so a client clock that differs from the server cannot break the match.
        QList<TRiadok> historia = TestDB::RiadkyPodlaStlpcov(
            db(), "SELECT *, ABS(TIMESTAMPDIFF(SECOND, Kedy, NOW())) <= 60 AS teraz, Pouzivatel = USER() AS ja "
                  "FROM historia ORDER BY Historia_ID");
        for (TRiadok &r : historia) {
            // take() also drops the helper column. A row written within the last 60 seconds reads
            // "<teraz>", which is exactly what RiadokHistorie puts in expected rows.
            r["Kedy"] = r.take("teraz") == "1" ? "<teraz>" : r["Kedy"];
            r["Pouzivatel"] = r.take("ja") == "1" ? "<ja>" : r["Pouzivatel"];
            // Historia_ID is dropped because auto-increment values depend on earlier tests and
            // runs.
            r.remove("Historia_ID");
        }
        // Both parts are read on the same connection, so they reflect the same committed state.
        return {ObsahTabuliek(db()), historia};
    }
    // The rows are joined into one text, so a failed QCOMPARE shows the whole history side by
    // side.
    static QString TextHistorie(const QList<TRiadok> &historia) { return TestDB::Text(historia).join('\n'); }
    // The history row of a change of a movement, made now by this connection's user.
    static TRiadok RiadokHistorie(int idPohybu, const QString &akcia, const QString &pred, const QString &po)
    {
        // Takes the text after "JCNARV=" up to the end of that line. A row text holding
        // "JCNARV=000000000103" on its own line gives "000000000103". An empty text, meaning no
        // row after a deletion, gives "<NULL>".
        const auto cislo = [](const QString &riadok) {
            return riadok.isEmpty() ? QString("<NULL>") : riadok.section("JCNARV=", 1).section('\n', 0, 0);
        };
        // The farm is fixed to 1 and the state to SK, as in the data the tests change. An empty
        // "after" text gives a NULL new state and a NULL new row, which is how a deletion is
        // recorded.
        return {{"Kedy", "<teraz>"}, {"Pouzivatel", "<ja>"}, {"id_pohybu", QString::number(idPohybu)},
                {"Farma_ID", "1"}, {"Akcia", akcia}, {"Tabulka", "pohyby"}, {"ZVStat", "SK"}, {"JCNARV", cislo(pred)},
                {"NoveZVStat", po.isEmpty() ? "<NULL>" : "SK"}, {"NoveJCNARV", cislo(po)}, {"Povodne", pred},
                {"Nove", po.isEmpty() ? "<NULL>" : po}};
    }
    // Nothing written since `pred`: the tables and the history as they were.
    void NicNezapisane(const TStav &pred)
    {
        // Compares both the tables and the history, so a stray history row without any table
        // change is caught too.
        const TStav po = Stav();
        POROVNAJ_OBSAH(po.obsah, pred.obsah);
        QCOMPARE(TextHistorie(po.historia), TextHistorie(pred.historia));
    }
    // The register row now as the history keeps it.
    QString RiadokZvierataTeraz(const QString &cislo) { return TextRiadku(RiadokZvierata(db(), "SK", cislo).value()); }
    // The movement row now as the history keeps it.
    QString RiadokPohybuTeraz(int id) { return TextRiadku(RiadokPohybu(db(), id).value()); }
    // Takes the content by value and changes the copy. The case's columns are inserted into the
    // matching movement row, replacing the values recorded there. Ocakavany then applies the
    // register changes, with no movements added.
    static TObsah Zmenene(TObsah obsah, int idPohybu, const TZmeny &zmeny)
    {
        for (TRiadok &p : obsah.pohyby)
            if (p.value("id_pohybu") == QString::number(idPohybu))
                p.insert(zmeny.pohyb);
        return Ocakavany(obsah, {}, zmeny.zvierata);
    }
    // The deleted movement's row is removed from the copy, and the register changes the deletion
    // causes are applied.
    static TObsah BezPohybu(TObsah obsah, int idPohybu, const TZmenyRegistra &zvierata)
    {
        obsah.pohyby.removeIf([&](const TRiadok &p) { return p.value("id_pohybu") == QString::number(idPohybu); });
        return Ocakavany(obsah, {}, zvierata);
    }

    // A correction saved: the movement and register rows as the case
    // expects, one row of history with the movement before and after.
    void OverOpravu(int idPohybu, const TPolia &polia, const TZmeny &zmeny)
    {
        KROK(Vyber(idPohybu));
        // Both snapshots are taken after the row is chosen and before any field is typed. That way
        // a leave check that wrote something on its own would show up as a difference.
        const TStav pred = Stav();
        const QString riadokPred = RiadokPohybuTeraz(idPohybu);
        KROK(Zadaj(polia));
        // No scripted answers are given: a correction that asked a question would find none
        // queued.
        Uloz();
        // Exactly one message is expected: the success text, with no warning before it.
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol zmenený."});
        const TStav po = Stav();
        // Only the movement's own columns and the listed register rows may differ; every other
        // table must stay as it was.
        POROVNAJ_OBSAH(po.obsah, Zmenene(pred.obsah, idPohybu, zmeny));
        const QString riadokPo = RiadokPohybuTeraz(idPohybu);
        QCOMPARE(TextHistorie(po.historia),
                 TextHistorie({RiadokHistorie(idPohybu, "oprava", riadokPred, riadokPo)}));
        // Without this guard, a save that rewrote the row unchanged would still yield a matching
        // "before/after" history pair.
        QVERIFY(riadokPred != riadokPo);
        // The correction must not call anything on hlavny; Volania collects every such call.
        QCOMPARE(hlavny.Volania, QStringList());
    }

private slots:
    void initTestCase()
    {
        // The database is prepared once for the whole case; each test then starts from it in init.
        PripravDatabazu();
        // Farm 1 with number A10001: messages such as "prisunuté na farme A10001" and the register
        // rows of farm 1 depend on these values.
        hlavny.AktFarmaID = 1;
        hlavny.AktCisFarmy = "A10001";
        hlavny.AktNazovFarmy = "PD Dolný Háj";
        // The shared data module gets the main record before the window is built from it.
        dm->NastavSpolocne(&hlavny);
        // The window keeps references to *dm and hlavny, so both must outlive it; cleanupTestCase
        // therefore resets okno first.
        okno = std::make_unique<TFormOpravaPrisunu>(*dm, hlavny);
    }
    void init()
    {
        // The rows below are added on top of what ZacniTest leaves, in every test.
        KROK(ZacniTest());
        // Cow 104 of the farm; cow 101 with an abortion, a change of production
        // type and a correction of her data; a stillbirth and a change of type
        // of cow 104; an import (105) and an embryo transfer (106), each with a
        // sex correction.
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, MaStat, MaJCNARV, DatNar, "
                          "Pohlavie, PL1, Pk1, UzitZam, ET, Import) VALUES (1, 1, 'SK', '000000000104', '', '', "
                          "'2018-02-02', '1', 'HO', 100.0, '2', 0, 0)");
        // Movements 10 to 18. DatumEvid decides their place in the list, which is newest first.
        // Cow events carry owner 0. Movements 15 and 16 are the sex corrections of 106 and 105,
        // and movement 17 is the data correction of cow 101.
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, "
                          "POCisFarmy, PoStat, Pohlavie, DatNar, PL1, Pk1, KodFarby, PovStat, PovNARV, DonorStat, "
                          "DonorJCNARV, UzitZam, DatumEvid) VALUES "
                          "(10, 1, 0, 33, 'SK', '000000000101', '2025-06-01', '', '', '1', NULL, '', 0, '', '', '', "
                          "'', '', '1', '2025-06-02 10:00:00'),"
                          "(11, 1, 0, 37, 'SK', '000000000101', '2025-07-01', '', '', '1', NULL, '', 0, '', '', '', "
                          "'', '', '2', '2025-07-02 10:00:00'),"
                          "(12, 1, 0, 30, 'SK', '000000000104', '2025-08-01', '', '', '1', NULL, '', 0, '', '', '', "
                          "'', '', NULL, '2025-08-02 10:00:00'),"
                          "(13, 1, 1, 35, 'SK', '000000000105', '2025-09-01', '', 'AT', '1', '2024-01-01', 'SS', 100, "
                          "'01', 'AT', '123', '', '', NULL, '2025-09-02 10:00:00'),"
                          "(14, 1, 1, 28, 'SK', '000000000106', '2025-10-01', '', '', '1', '2025-10-01', 'SS', 100, "
                          "'01', '', '', 'SK', '000000000104', '2', '2025-10-02 10:00:00'),"
                          "(15, 1, 0, 8, 'SK', '000000000106', '2025-10-05', '', '', '2', NULL, '', 0, '', '', '', "
                          "'', '', NULL, '2025-10-05 10:00:00'),"
                          "(16, 1, 0, 9, 'SK', '000000000105', '2025-09-05', '', '', '1', NULL, '', 0, '', '', '', "
                          "'', '', NULL, '2025-09-05 10:00:00'),"
                          "(17, 1, 0, 10, 'SK', '000000000101', '2025-05-01', '', '', '1', '2019-03-14', '', 0, '', "
                          "'', '', '', '', '1', '2025-05-01 10:00:00'),"
                          "(18, 1, 0, 37, 'SK', '000000000104', '2025-08-10', '', '', '1', NULL, '', 0, '', '', '', "
                          "'', '', '2', '2025-08-10 10:00:00')");
        // Movement 3, the birth of 103, gets dam 101, a colour and the dam's type 1. Later cases
        // compare against exactly these values.
        VYKONAJ_SQL(db(), "UPDATE pohyby SET MaStat = 'SK', MaJCNARV = '000000000101', KodFarby = '01', UzitZam = '1' "
                          "WHERE id_pohybu = 3");
        // Every movement with the empty texts a save writes, the purchases with a breed.
        VYKONAJ_SQL(db(), "UPDATE pohyby SET PoStat = IF(Udal_ID = 35, PoStat, ''), LUC = '', PUC = '', "
                          "OtLinia = '', OtStat = '', OtJCNARV = '', Otregister = 0, MaStat = COALESCE(MaStat, ''), "
                          "MaJCNARV = COALESCE(MaJCNARV, ''), PL1 = COALESCE(PL1, 'SS'), Pk1 = COALESCE(Pk1, 100), "
                          "PL2 = '', Pk2 = 0, PL3 = '', Pk3 = 0, PL4 = '', Pk4 = 0, PL5 = '', KodPKrvi = '', "
                          "KodFarby = COALESCE(KodFarby, ''), PovStat = COALESCE(PovStat, ''), "
                          "PovNARV = COALESCE(PovNARV, ''), DonorStat = COALESCE(DonorStat, ''), "
                          "DonorJCNARV = COALESCE(DonorJCNARV, '')");
        // The events of these codes (movements 10, 11, 12, 15, 16 and 18 here) get an empty breed
        // and a share of 0, which undoes the SS 100 that COALESCE just filled in.
        VYKONAJ_SQL(db(), "UPDATE pohyby SET PL1 = '', Pk1 = 0 WHERE Udal_ID IN (8, 9, 30, 33, 37)");
        // Register rows that match the import (105, Import 1) and the embryo transfer (106, ET 1,
        // dam 104). The sex of 106 is already 2, as movement 15 set it, so deleting 15 brings back
        // 1.
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, MaStat, MaJCNARV, DatNar, "
                          "Pohlavie, PL1, Pk1, UzitZam, ET, Import) VALUES "
                          "(1, 1, 'SK', '000000000105', '', '', '2024-01-01', '1', 'SS', 100.0, '0', 0, 1),"
                          "(1, 1, 'SK', '000000000106', 'SK', '000000000104', '2025-10-01', '2', 'SS', 100.0, '0', 1, 0)");
        // Cow 101's type is 2, as her A1 (movement 11) left it; the A1 deletion then falls back to
        // her abortion's type 1.
        VYKONAJ_SQL(db(), "UPDATE RegZv SET UzitZam = '2' WHERE JCNARV = '000000000101'");
        // Shown only after the inserts, so the list and its count of 13 include the nine movements
        // added here.
        KROK(Zobraz());
    }
    void cleanup()
    {
        // Hiding the window lets the next test's Zobraz show it afresh, reading the list again.
        okno->hide();
        SkonciTest();
    }
    void cleanupTestCase()
    {
        // The window goes first because it holds a reference to the data module reset next.
        okno.reset();
        dm.reset();
    }

    // Enter walks from the arrival date round the window showing a purchase,
    // through its radio groups, combo boxes and buttons, and changes no
    // choice; nothing is written.
    void enterNemeniVolby()
    {
        // Movement 1 is a purchase, so the farm field and the owner are open for the walk.
        KROK(Vyber(1));
        // Volby snapshots every choice made in the window's radio groups and combo boxes, so the
        // comparison below catches any choice Enter changed.
        const QStringList volby = TestOkno::Volby(okno.get());
        const QStringList pohyby = TestDB::Riadky(db(), "SELECT * FROM pohyby ORDER BY id_pohybu");
        spravy->Vymaz();
        // The walk is capped at 150 Enter presses. An empty path means the walk did not work, and
        // the messages raised on the way are shown as the reason.
        const QList<QWidget *> cesta = TestOkno::PrejdiEnterom(Datum("DateTimePickerDatumPrisunu"), 150);
        QVERIFY2(!cesta.isEmpty(), qPrintable(spravy->Texty().join(" | ")));
        // A single radio button of the sex group must be on the path, not only the group.
        QVERIFY(cesta.contains(Radio("RadioGroupPohlavie")->Polozka("1")));
        QVERIFY(cesta.contains(Tlacidlo("BitBtnUloz")));
        // The colour, where a full share sends the focus, comes after the
        // parents: Enter goes on from it to the owner.
        const qsizetype farba = cesta.indexOf(Combo("ComboBoxFarba"));
        // The colour must be on the path before its successor is checked.
        QVERIFY(farba >= 0);
        QCOMPARE(cesta.value(farba + 1), Combo("DBLookupComboBoxMajitel"));
        // Enter may move the focus but must change no choice and write no movement.
        QCOMPARE(TestOkno::Volby(okno.get()), volby);
        QCOMPARE(TestDB::Riadky(db(), "SELECT * FROM pohyby ORDER BY id_pohybu"), pohyby);
        QVERIFY(okno->isVisible());
    }

    // Showing a movement of each edit group: the event, the values as
    // recorded, which controls the correction's own rules leave open (the
    // sex also for births and imports, the owner also for a cow event), the
    // production type's caption; the list newest recorded first with its count.
    void zobrazeniePohybu_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<QString>("hodnoty");
        QTest::addColumn<QString>("otvorene");
        // Twelve parts joined by '|': event, arrival date, birth date, farm, state and number,
        // sex, breed and share, original state and number, colour, dam's state and number, owner,
        // and type only when the type group is open. An empty breed shows as " 0".
        QTest::newRow("narodenie 02") << 3
            << "02 - narodenie samice|2025-11-20|2025-11-20||SK000000000103|1|SS 100||01|SK000000000101|1|1"
            << "pohlavie=1 udaje=1 farma=0 stat=0 povodna=0 donorka=0 majitel=1 uzit=Úžitkové zameranie matky";
        QTest::newRow("kúpa 00") << 1
            << "00 - prísun od registrovaného držiteľa (kúpa, presun)|2021-04-01|2019-03-14|C33333|SK000000000101|1|"
               "SS 100||||1|"
            << "pohlavie=1 udaje=1 farma=1 stat=0 povodna=0 donorka=0 majitel=1 uzit=";
        QTest::newRow("import 92") << 13
            << "92 - dovoz (import) samice|2025-09-01|2024-01-01||SK000000000105|1|SS 100|AT123|01||1|"
            << "pohlavie=1 udaje=1 farma=0 stat=1 povodna=1 donorka=0 majitel=1 uzit=";
        QTest::newRow("embryotransfer 12") << 14
            << "12 - narodenie samice z embryotransferu|2025-10-01|2025-10-01||SK000000000106|1|SS 100||01||1|2"
            << "pohlavie=1 udaje=1 farma=0 stat=0 povodna=0 donorka=1 majitel=1 uzit=Úžitkové zameranie matky";
        QTest::newRow("zmena úžit. zamerania A1") << 11
            << "A1 - zmena úžitkového zamerania kravy|2025-07-01|1899-12-30||SK000000000101|1| 0|||||2"
            << "pohlavie=0 udaje=0 farma=0 stat=0 povodna=0 donorka=0 majitel=1 uzit=Úžitkové zameranie kravy";
    }
    void zobrazeniePohybu()
    {
        QFETCH(int, idPohybu);
        QFETCH(QString, hodnoty);
        QFETCH(QString, otvorene);
        // Thirteen counts the data set's arrivals and the nine added in init.
        QCOMPARE(Ovladac<QStatusBar>("StatusBarPrisuny")->currentMessage(), "Počet prísunov: 13");
        // Movement 3 is first because its DatumEvid is the newest of farm 1's movements.
        QCOMPARE(Zoznam()->model()->index(0, 29).data().toInt(), 3);  // recorded last
        KROK(Vyber(idPohybu));
        // Read in the same order as the expected text, so one joined string shows every field at
        // once.
        const QStringList skutocne = {
            Edit("EditUdalost")->text(),
            Datum("DateTimePickerDatumPrisunu")->date().toString(Qt::ISODate),
            Datum("DateTimePickerDatumNarodenia")->date().toString(Qt::ISODate),
            Edit("MaskEditFarmaPrisunu")->text(),
            Combo("ComboBoxZvieraStat")->Kluc() + Edit("MaskEditZvieraCislo")->text(),
            Radio("RadioGroupPohlavie")->Hodnota(),
            Combo("ComboBoxPlemeno1")->Kluc() + " " + Edit("EditK1")->text(),
            Combo("ComboBoxPovodnyStat")->Kluc() + Edit("EditPovodneCislo")->text(),
            Combo("ComboBoxFarba")->Kluc(),
            Combo("ComboBoxMatkaStat")->Kluc() + Edit("MaskEditMatkaCislo")->text(),
            Combo("DBLookupComboBoxMajitel")->Kluc(),
            Radio("RadioGroupUzitZam")->isEnabled() ? Radio("RadioGroupUzitZam")->Hodnota() : QString()};
        QCOMPARE(skutocne.join('|'), hodnoty);
        // The event's whole description fits its field.
        QLineEdit *udalost = Edit("EditUdalost");
        // The field's pixel width must be larger than the text's advance in the field's font; the
        // message names both when it is not.
        QVERIFY2(udalost->width() > udalost->fontMetrics().horizontalAdvance(udalost->text()),
                 qPrintable(QStringLiteral("%1 px for %2").arg(udalost->width()).arg(udalost->text())));
        // "1" means the control is enabled. The type group also reports its title, since the
        // caption changes between the dam's type and the cow's type.
        const auto zap = [](QWidget *w) { return QString(w->isEnabled() ? "1" : "0"); };
        auto *uzit = Radio("RadioGroupUzitZam");
        const QString stav = "pohlavie=" + zap(Radio("RadioGroupPohlavie")) + " udaje=" + zap(Combo("ComboBoxPlemeno1")) +
                             " farma=" + zap(Edit("MaskEditFarmaPrisunu")) + " stat=" + zap(Combo("ComboBoxStatPrisunu")) +
                             " povodna=" + zap(Edit("EditPovodneCislo")) + " donorka=" + zap(Edit("MaskEditDonorkaCislo")) +
                             " majitel=" + zap(Combo("DBLookupComboBoxMajitel")) +
                             " uzit=" + (uzit->isEnabled() ? uzit->title() : QString());
        QCOMPARE(stav, otvorene);
        // With the data set's reported period none of these movements counts as reported, so the
        // label stays empty; hlaseneObdobie covers the other case.
        QCOMPARE(Ovladac<QLabel>("LabelUzHlasene")->text(), QString());
    }

    // Corrections saved: the movement row rewritten (its event and recording
    // time kept), the register brought in line, one row of history with the
    // row before and after; "Prísun bol zmenený." once committed.
    void oprava_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<TPolia>("polia");
        QTest::addColumn<TZmeny>("zmeny");
        // den10 is the text the movement and register hold for the date Zadaj types from "10".
        const QString den10 = Den(10);
        // Only the values changed go into the movement and the animal's
        // register row; the dam's type is written again as she has it.
        QTest::newRow("narodenie: dátum, matka, plemená s bodkou a čiarkou")
            << 3 << TPolia{{"datnar", "10"}, {"matka", "104"}, {"pl2", "HO"}, {"pk1", "50.5"}, {"pk2", "49,5"}}
            << TZmeny{{{"DatUdal", den10}, {"DatNar", den10}, {"MaJCNARV", "000000000104"}, {"Pk1", "50.5"},
                       {"PL2", "HO"}, {"Pk2", "49.5"}, {"UzitZam", "2"}},
                      {{"SK000000000103", {{"DatNar", den10}, {"Pk1", "50.5"}, {"PL2", "HO"}, {"Pk2", "49.5"},
                                           {"MaJCNARV", "000000000104"}}}}};
        // The movement's type changes from the 1 set in init to 2; the register already holds 2
        // for cow 101, so no register row changes.
        QTest::newRow("narodenie: typ matky, ktorý už má")
            << 3 << TPolia{{"uzit", "2"}} << TZmeny{{{"UzitZam", "2"}}, {}};
        // Purchase 2 moves from bull 102 to the new tag 555. 102 leaves the farm (Farma_ID 0), 555
        // gets a new register row with the purchase's owner, birth date and breed, and the sex
        // becomes 1.
        QTest::newRow("kúpa: nová značka mimo registra")
            << 2 << TPolia{{"cislo", "555"}, {"farma", "C44444"}}
            << TZmeny{{{"JCNARV", "000000000555"}, {"POCisFarmy", "C44444"}, {"Pohlavie", "1"}},
                      {{"SK000000000102", {{"Farma_ID", "0"}}},
                       {"SK000000000555", {{"Vlastnik_ID", "1"}, {"DatNar", "2021-05-02"}, {"Pohlavie", "1"},
                                           {"PL1", "SS"}, {"Pk1", "100"}}}}};
        // Animal 301 already has a register row. Prepis makes the expected row replace it: the
        // purchase's owner with 301's own birth date and sex, so the movement takes the birth date
        // 2020-01-10.
        QTest::newRow("kúpa: značka zvieraťa mimo fariem")
            << 2 << TPolia{{"cislo", "301"}}
            << TZmeny{{{"JCNARV", "000000000301"}, {"DatNar", "2020-01-10"}},
                      {{"SK000000000102", {{"Farma_ID", "0"}}},
                       {"SK000000000301", Prepis({{"Vlastnik_ID", "1"}, {"DatNar", "2020-01-10"}, {"Pohlavie", "2"},
                                                  {"PL1", "SS"}, {"Pk1", "100"}})}}};
        // A sex correction after the import owns only the sex.
        QTest::newRow("import: pôvodná značka s apostrofom")
            << 13 << TPolia{{"povcislo", "O'12"}}
            << TZmeny{{{"PovNARV", "O'12"}}, {{"SK000000000105", {{"PovJCNARV", "O'12"}}}}};
        // Only the colour changes, in the movement and in bull 102's register row.
        QTest::newRow("kúpa: farba")
            << 2 << TPolia{{"farba", "02"}}
            << TZmeny{{{"KodFarby", "02"}}, {{"SK000000000102", {{"KodFarby", "02"}}}}};
        // Movement 18 is cow 104's latest type change, so the register takes its type. The date,
        // five days back, is written only to the movement.
        QTest::newRow("zmena typu A1, posledná: do registra len úžit. zameranie")
            << 18 << TPolia{{"datum", "5"}, {"uzit", "1"}}
            << TZmeny{{{"DatUdal", Den(5)}, {"UzitZam", "1"}}, {{"SK000000000104", {{"UzitZam", "1"}}}}};
        // The data correction of cow 101 carries the breed into her register row. The share is
        // written to the movement only, as the expected changes show.
        QTest::newRow("39: plemeno do registra")
            << 17 << TPolia{{"pl1", "HO"}, {"pk1", "100"}}
            << TZmeny{{{"PL1", "HO"}, {"Pk1", "100"}}, {{"SK000000000101", {{"PL1", "HO"}}}}};
    }
    void oprava()
    {
        QFETCH(int, idPohybu);
        QFETCH(TPolia, polia);
        QFETCH(TZmeny, zmeny);
        // KROK keeps a failure inside OverOpravu from letting the rest of the test run on.
        KROK(OverOpravu(idPohybu, polia, zmeny));
    }

    // An arrival straight to a slaughterhouse records no birth date as new;
    // corrected to a new animal, the register takes the birth date shown.
    void bitunokNoveZviera()
    {
        // Movement 40 is an arrival from AT whose birth date is recorded only in the movement,
        // with DatUdal on 2025-11-01.
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, "
                          "POCisFarmy, PoStat, Pohlavie, DatNar, PL1, Pk1, PL2, Pk2, PL3, Pk3, PL4, Pk4, PL5, KodFarby, "
                          "KodPKrvi, PovStat, PovNARV, LUC, PUC, OtStat, OtJCNARV, OtLinia, Otregister, MaStat, "
                          "MaJCNARV, DonorStat, DonorJCNARV, DatumEvid) VALUES (40, 1, 1, 12, 'SK', '000000000640', "
                          "'2025-11-01', '', 'AT', '1', '2024-03-03', '', 0, '', 0, '', 0, '', 0, '', '', '', '', '', "
                          "'', '', '', '', '', 0, '', '', '', '', '2025-11-01 10:00:00')");
        // The register row of 640 has no birth date and an empty breed, with Import 1.
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, MaStat, MaJCNARV, Pohlavie, PL1, "
                          "Pk1, UzitZam, ET, Import) VALUES (1, 1, 'SK', '000000000640', '', '', '1', '', 0, '0', 0, 1)");
        // Shown again, so the list reads the new movement 40.
        KROK(Zobraz());
        // The new animal 641 takes the birth date, sex, empty breed and import flag as the
        // movement shows them, while 640 leaves the farm.
        KROK(OverOpravu(40, {{"cislo", "641"}},
                        TZmeny{{{"JCNARV", "000000000641"}},
                               {{"SK000000000640", {{"Farma_ID", "0"}}},
                                {"SK000000000641", {{"Vlastnik_ID", "1"}, {"DatNar", "2024-03-03"}, {"Pohlavie", "1"},
                                                    {"PL1", ""}, {"Pk1", "0"}, {"Import", "1"}}}}}));
    }


    // Leaving the ear tag when it names another animal: a refused one puts
    // the recorded tag back and changes nothing; one allowed takes the
    // register's data (the shares stay the movement's) or a new animal's sex.
    void zmenaZnacky_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<QString>("znacka");
        // Each row gives the movement, the number typed, the messages expected on leaving the
        // field (several joined by '|', none when empty) and the tag the field then shows.
        QTest::newRow("31 sa dá len zrušiť") << 15 << "106"
            << "Pri tomto kóde udalosti nemôžete opravovať prísun. Môžete ho len zrušiť !" << "000000000106";
        QTest::newRow("39 bez zmeny zvieraťa") << 17 << "104"
            << "Pri tomto kóde prísunu nemôžete meniť číslo zvieraťa !" << "000000000101";
        // Movement 5's animal 301 has already left the farm, so its number may not change.
        QTest::newRow("pôvodné zviera odišlo") << 5 << "555"
            << "Pôvodné zviera už nie je na farme. Nemôžete meniť číslo zvieraťa !" << "000000000301";
        QTest::newRow("kúpa: zviera na inej farme") << 2 << "201"
            << "Dané zviera je už prisunuté na farme B20002. Nemôžem ho prisunuť!" << "000000000102";
        QTest::newRow("kúpa: zviera na tejto farme") << 2 << "104"
            << "Dané zviera je už prisunuté na farme A10001. Nemôžem ho prisunuť!" << "000000000102";
        // A cow event: where the cow should be, then where she is.
        QTest::newRow("zmetanie: krava na inej farme") << 10 << "201"
            << "Zviera nie je na aktuál.farme. Nemôžeš mu hlásiť zmetanie/nar.mŕtv.teľ./zmenu úžit.zam.!|"
               "Dané zviera je už prisunuté na farme B20002. Nemôžem ho prisunuť!"
            << "000000000101";
        QTest::newRow("zmetanie: zviera mimo registra") << 10 << "555"
            << "Zviera nie je na farme. Nemôžeš mu hlásiť zmetanie/narod.mŕtv.teľ./zmenu úžit.zam.!"
            << "000000000101";
        QTest::newRow("kúpa 101 po ďalšom pohybe") << 1 << "555"
            << "Zviera má po tomto prísune zapísaný ďalší pohyb. Prísun nemôžete zrušiť, zmeniť jeho dátum ani "
               "zviera, kým neopravíte neskorší pohyb !" << "000000000101";
        // Allowed cases raise no message and keep the typed tag, even though nothing is saved yet.
        QTest::newRow("kúpa: zviera mimo fariem prevezme register") << 2 << "301" << "" << "000000000301";
        QTest::newRow("zmetanie: iná krava farmy") << 10 << "104" << "" << "000000000104";
        QTest::newRow("kúpa: nové zviera") << 2 << "777" << "" << "000000000777";
    }
    void zmenaZnacky()
    {
        QFETCH(int, idPohybu);
        QFETCH(QString, cislo);
        QFETCH(QString, sprava);
        QFETCH(QString, znacka);
        // Only leaving the field is tested here; there is no save.
        KROK(Vyber(idPohybu));
        const TStav pred = Stav();
        spravy->Vymaz();
        KROK(Zadaj({{"cislo", cislo}}));
        // split('|') turns the expected text into a list of messages; an empty text means none.
        QCOMPARE(spravy->Texty(), sprava.isEmpty() ? QStringList() : sprava.split('|'));
        QCOMPARE(Edit("MaskEditZvieraCislo")->text(), znacka);
        const TStav po = Stav();
        // Even an allowed number must not write anything on leaving the field.
        POROVNAJ_OBSAH(po.obsah, pred.obsah);
        QCOMPARE(TextHistorie(po.historia), TextHistorie(pred.historia));
        // The fields take 301's register values, while the share of 100 keeps the movement's
        // value.
        if (cislo == "301") {  // its register row: a bull born 2020-01-10; the movement's share stays
            QCOMPARE(Datum("DateTimePickerDatumNarodenia")->date(), QDate(2020, 1, 10));
            QCOMPARE(Radio("RadioGroupPohlavie")->Hodnota(), "2");
            QCOMPARE(Edit("EditK1")->text(), "100");
        }
        // After leaving the new number 777, the sex group shows 1.
        if (cislo == "777")  // a purchase gives a new animal no sex of its own
            QCOMPARE(Radio("RadioGroupPohlavie")->Hodnota(), "1");
    }

    // A refused correction: its message (after any field's own) and focus;
    // nothing written, no history.
    void kontrolyUlozenia_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<TPolia>("polia");
        // A field refused keeps the focus: the click on "&Ulož" leaves it again.
        QTest::addColumn<QStringList>("spravy");
        // The name of the window's direct child that holds the focus after the save.
        QTest::addColumn<QString>("fokus");
        const QString redatovanie = "Zviera má po tomto prísune zapísaný ďalší pohyb. Prísun nemôžete zrušiť, zmeniť "
                                    "jeho dátum ani zviera, kým neopravíte neskorší pohyb !";
        QTest::newRow("31 sa dá len zrušiť") << 15 << TPolia{{"farba", "02"}}
            << QStringList{"Pri tomto kóde udalosti nemôžete opravovať prísun. Môžete ho len zrušiť !"}
            << "MaskEditZvieraCislo";
        QTest::newRow("nový dátum kúpy po ďalšom pohybe") << 1 << TPolia{{"datum", "3"}}
            << QStringList{redatovanie} << "MaskEditZvieraCislo";
        // "0" means today, which is after purchase 2's arrival date. The message appears three
        // times in all, counting the field and the save.
        QTest::newRow("narodenie po prísune") << 2 << TPolia{{"datnar", "0"}}
            << QStringList(3, "Dátum narodenia je väčší ako dátum prísunu!")
            << "DateTimePickerDatumNarodenia";
        QTest::newRow("kúpa bez farmy") << 2 << TPolia{{"farma", ""}}
            << QStringList{"Nie je zadaná farma prísunu !"} << "MaskEditFarmaPrisunu";
        QTest::newRow("narodenie bez farby") << 3 << TPolia{{"farba", ""}}
            << QStringList{"Nezadaná farba zvieraťa !"} << "ComboBoxFarba";
        // Share 1 at 60 with no other share leaves the sum at 60.
        QTest::newRow("súčet podielov pod 100") << 3 << TPolia{{"pk1", "60"}}
            << QStringList{"Súčet podielu krvi je menší ako 100%!"} << "EditK1";
        // 102 is a bull, as the history in historiaZvierata calls him.
        QTest::newRow("matka je samec") << 3 << TPolia{{"matka", "102"}}
            << QStringList(3, "Zviera uvedené ako matka je samec !")
            << "MaskEditMatkaCislo";
        QTest::newRow("zmena typu kravy bez typu") << 11 << TPolia{{"uzit", "0"}}
            << QStringList{"Nezadané úžitkové zameranie kravy !"} << "RadioGroupUzitZam";
        // The correction's own check of the animal: refused as left, then on save.
        QTest::newRow("zviera s písmenom") << 2 << TPolia{{"cislo", "12A"}}
            << QStringList{"Nekorektne uvedené číslo NARV !", "Nesprávne zadané zviera !"} << "MaskEditZvieraCislo";
        // A dam's or donor's number of anything but digits: refused where typed and on save.
        const QString zlaMatka = "Nekorektne uvedené číslo ušnej značky matky ! Zadajte len číslice (najviac 12).";
        const QString zlaDonorka = "Nekorektne uvedené číslo ušnej značky donorky ! Zadajte len číslice (najviac 12).";
        // An apostrophe, a double quote, an emoji and a right-to-left mark must all be refused.
        QTest::newRow("matka s apostrofom, úvodzovkou, emoji a značkou RTL") << 3
            << TPolia{{"matka", QString::fromUtf8("1'\"😀\u200f")}} << QStringList(3, zlaMatka) << "MaskEditMatkaCislo";
        QTest::newRow("matka s písmenami") << 3 << TPolia{{"matka", "ABC"}} << QStringList(3, zlaMatka)
            << "MaskEditMatkaCislo";
        // A number made only of zeros is refused like any wrong number.
        QTest::newRow("matka z núl") << 3 << TPolia{{"matka", "000"}} << QStringList(3, zlaMatka)
            << "MaskEditMatkaCislo";
        QTest::newRow("donorka s písmenami") << 14 << TPolia{{"donorka", "12A"}} << QStringList(3, zlaDonorka)
            << "MaskEditDonorkaCislo";
        // These are decimal digits in Unicode but not the ASCII digits 0 to 9, and they are
        // refused.
        QTest::newRow("donorka arabsko-indické číslice") << 14 << TPolia{{"donorka", QString::fromUtf8("١٢٣")}}
            << QStringList(3, zlaDonorka) << "MaskEditDonorkaCislo";
    }
    void kontrolyUlozenia()
    {
        QFETCH(int, idPohybu);
        QFETCH(TPolia, polia);
        QFETCH(QStringList, spravy);
        QFETCH(QString, fokus);
        KROK(Vyber(idPohybu));
        const TStav pred = Stav();
        this->spravy->Vymaz();
        KROK(Zadaj(polia));
        // Messages from leaving the fields are kept apart first, because Uloz clears the log.
        const QStringList poleSpravy = this->spravy->Texty();
        Uloz();
        QCOMPARE(poleSpravy + this->spravy->Texty(), spravy);
        // The focus may sit inside a composite control, such as one button of a radio group, so
        // the walk climbs to the window's direct child.
        QWidget *w = okno->focusWidget();
        while (w && w->parentWidget() != okno.get())
            w = w->parentWidget();
        QCOMPARE(w ? w->objectName() : QString(), fokus);
        // Every refused case must leave the tables and the history as they were.
        KROK(NicNezapisane(pred));
    }

    // The correction's own checks, in their order: each case breaks two of
    // them and the earlier one is shown, with its focus; the new arrival's
    // checks of the farm number's form, the import state, the donor and a
    // slaughterhouse's event are not made; a sex against the code is refused
    // without a question.
    void kontrolyOpravyVPoradi_data()
    {
        QTest::addColumn<TZmenaOpravy>("zmena");
        QTest::addColumn<QString>("sprava");  // empty: the correction passes
        QTest::addColumn<TPolePrisunu>("fokus");
        // Turns the valid birth into a purchase from farm C33333 with no type, for the cases that
        // need event 00.
        const auto kupa = [](TPrisun &p, QString &kod) {
            kod = "00";
            p.POCisFarmy = "C33333";
            p.Zviera.UzitZam = "0";
        };
        // The base record unchanged: a valid correction of birth 02 passes with no message.
        QTest::newRow("platná oprava narodenia") << TZmenaOpravy([](TPrisun &, QString &) {}) << QString()
                                                 << TPolePrisunu::Ziadne;
        // Checks that only a new arrival makes must not refuse a correction: a malformed farm, an
        // import from SK, a bull as donor, and event 66 without a breed.
        QTest::newRow("farma zlého tvaru") << TZmenaOpravy([=](TPrisun &p, QString &kod) {
            kupa(p, kod);
            p.POCisFarmy = "X1";
        }) << QString() << TPolePrisunu::Ziadne;
        QTest::newRow("import so štátom SK") << TZmenaOpravy([](TPrisun &p, QString &kod) {
            kod = "92";
            p.POStat = "SK";
            p.Zviera.UzitZam = "0";
        }) << QString() << TPolePrisunu::Ziadne;
        QTest::newRow("donorka je samec") << TZmenaOpravy([](TPrisun &p, QString &kod) {
            kod = "12";
            p.Zviera.DonorStat = "SK";
            p.Zviera.DonorJCNARV = "000000000102";
        }) << QString() << TPolePrisunu::Ziadne;
        QTest::newRow("66 mimo bitúnku, bez plemena") << TZmenaOpravy([](TPrisun &p, QString &kod) {
            kod = "66";
            p.POStat = "AT";
            p.Zviera.PL1.clear();
            p.Zviera.Pk1 = 0;
            p.Zviera.UzitZam = "0";
        }) << QString() << TPolePrisunu::Ziadne;
        // From here on, each row breaks two checks, and the message and focus of the earlier one
        // must come out.
        QTest::newRow("farma pred štátom") << TZmenaOpravy([=](TPrisun &p, QString &kod) {
            kupa(p, kod);
            p.POCisFarmy.clear();
            p.POStat = "AT";
        }) << "Nie je zadaná farma prísunu !" << TPolePrisunu::FarmaPrisunu;
        QTest::newRow("štát pred donorkou") << TZmenaOpravy([](TPrisun &p, QString &kod) {
            kod = "12";
            p.POStat = "AT";
        }) << "Štát prísunu môže byť zadaný len pri importe zvierat !" << TPolePrisunu::Ziadne;
        QTest::newRow("donorka pred pohlavím") << TZmenaOpravy([](TPrisun &p, QString &kod) {
            kod = "12";
            p.Zviera.Pohlavie = "2";
        }) << "Nie je/nesprávne zadaná ušná značka donorky pri embryotransfére!" << TPolePrisunu::DonorkaStat;
        // The sex against the code is reported without a question and without a focus field.
        QTest::newRow("pohlavie podľa kódu pred dátumom") << TZmenaOpravy([](TPrisun &p, QString &) {
            p.Zviera.Pohlavie = "2";
            p.DatUdal = NulovyDatum;
        }) << "Nesprávne pohlavie zvieraťa !" << TPolePrisunu::Ziadne;
        QTest::newRow("dátum pred zvieraťom") << TZmenaOpravy([](TPrisun &p, QString &) {
            p.DatUdal = NulovyDatum;
            p.Zviera.JCNARV.clear();
        }) << "Nesprávny dátum prísunu zvieraťa !" << TPolePrisunu::DatumPrisunu;
        QTest::newRow("prázdne zviera pred plemenom") << TZmenaOpravy([](TPrisun &p, QString &) {
            p.Zviera.JCNARV.clear();
            p.Zviera.PL1 = "XX";
        }) << "Nesprávne zadané zviera !" << TPolePrisunu::ZvieraCislo;
        QTest::newRow("plemeno pred podielmi") << TZmenaOpravy([](TPrisun &p, QString &) {
            p.Zviera.PL1 = "XX";
            p.Zviera.Pk1 = 60;
        }) << "Nesprávne plemeno zvieraťa !" << TPolePrisunu::Plemeno1;
        QTest::newRow("podiely pred úžitkovým zameraním") << TZmenaOpravy([](TPrisun &p, QString &) {
            p.Zviera.Pk1 = 60;
            p.Zviera.UzitZam = "0";
        }) << "Súčet podielu krvi je menší ako 100%!" << TPolePrisunu::Podiel1;
        QTest::newRow("úžitkové zameranie pred matkou") << TZmenaOpravy([](TPrisun &p, QString &) {
            p.Zviera.MaStat.clear();
            p.Zviera.MaJCNARV.clear();
        }) << "Nemôže byť zadané úžit.zam. matky ak nie je zadaná alebo nie je na farme !" << TPolePrisunu::UzitZam;
        QTest::newRow("úžitkové zameranie pred farbou") << TZmenaOpravy([](TPrisun &p, QString &) {
            p.Zviera.UzitZam = "0";
            p.Zviera.KodFarby.clear();
        }) << "Nezadané úžitkové zameranie matky !" << TPolePrisunu::UzitZam;
        QTest::newRow("matka pred farbou") << TZmenaOpravy([](TPrisun &p, QString &) {
            p.Zviera.MaStat.clear();
            p.Zviera.MaJCNARV.clear();
            p.Zviera.UzitZam = "0";
            p.Zviera.KodFarby.clear();
        }) << "Nezadaná matka zvieraťa !" << TPolePrisunu::MatkaStat;
        QTest::newRow("farba") << TZmenaOpravy([](TPrisun &p, QString &) { p.Zviera.KodFarby.clear(); })
                               << "Nezadaná farba zvieraťa !" << TPolePrisunu::Farba;
    }
    void kontrolyOpravyVPoradi()
    {
        QFETCH(TZmenaOpravy, zmena);
        QFETCH(QString, sprava);
        QFETCH(TPolePrisunu, fokus);
        // The base: a female born on the day of arrival, SS 100, colour 01, dam 101 (a cow in farm
        // 1's register) with type 2.
        TPrisun prisun;
        prisun.DatUdal = QDate(2025, 6, 1);
        TZviera &z = prisun.Zviera;
        z.ZVStat = "SK";
        z.JCNARV = "000000000555";
        z.DatNar = QDate(2025, 6, 1);
        z.Pohlavie = "1";
        z.PL1 = "SS";
        z.Pk1 = 100;
        z.KodFarby = "01";
        z.MaStat = "SK";
        z.MaJCNARV = "000000000101";
        z.UzitZam = "2";
        // Code 02 unless a case switches it; the lambda may change both the record and the code.
        QString kod = "02";
        zmena(prisun, kod);
        TKontextPrisunu kontext;
        kontext.FarmaID = 1;
        kontext.CisFarmy = "A10001";
        kontext.DomaciStat = "SK";
        kontext.KodSamica = "1";
        kontext.KodSamec = "2";
        kontext.Plemena = QStringList{"SS", "HO"};
        // The event's id and PreEdit come from kodudal for the code and type 'P', joined by '|'
        // and split again just below.
        const QString udalost = TestDB::Hodnota(db(), QString("SELECT CONCAT(Udal_ID, '|', PreEdit) FROM kodudal "
                                                              "WHERE Kod = '%1' AND Typ = 'P'").arg(kod)).toString();
        kontext.Udalost = TUdalost{udalost.section('|', 0, 0).toInt(), kod, QString(), udalost.section('|', 1)};
        QStringList otazky;
        // Each question is recorded and answered yes. Since the test expects none, a yes cannot
        // hide a check that asks.
        kontext.Otazka = [&otazky](const QString &otazka) {
            otazky << otazka;
            return true;
        };
        const TObsah pred = ObsahTabuliek(db());
        // The animal is given as outside the register, so no register row decides any check.
        const TKontrolaPrisunu kontrola = KontrolaOpravyPrisunu(*dm, prisun, kontext, TStavZvierata::MimoRegistra);
        QCOMPARE(kontrola.Odmietnutie ? kontrola.Odmietnutie->Sprava : QString(), sprava);
        QCOMPARE(kontrola.Odmietnutie ? kontrola.Odmietnutie->Fokus : TPolePrisunu::Ziadne, fokus);
        // Every refusal of these checks carries the caption "Prísun".
        if (kontrola.Odmietnutie)
            QCOMPARE(kontrola.Odmietnutie->Titulok, "Prísun");
        QCOMPARE(otazky, QStringList());
        // The check only reads; the tables must be unchanged whatever the outcome.
        POROVNAJ_OBSAH(ObsahTabuliek(db()), pred);
    }

    // The save's check sequence of a correction without the window, in its
    // order (each case breaks two checks; the earlier one refuses): its
    // message, caption, icon, field and the message before it; whether the
    // reported-period question was asked; nothing written. A passing check
    // gives the record, the recorded movement and the changed values.
    void kontrolaUlozeniaOpravy_data()
    {
        // SQL run before the case, empty for none.
        QTest::addColumn<QString>("priprava");
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<TZmenaPrisunu>("zmena");
        QTest::addColumn<bool>("odpoved");  // to the reported-period question
        QTest::addColumn<bool>("otazka");   // the question was asked
        // A message shown before the refusal itself, as for a cow on another farm.
        QTest::addColumn<QString>("pred");
        QTest::addColumn<QString>("sprava");  // empty with no icon: passes
        QTest::addColumn<QString>("titulok");
        QTest::addColumn<TIkona>("ikona");
        QTest::addColumn<TPolePrisunu>("fokus");
        const auto farba = [](TPrisun &p) { p.Zviera.KodFarby = "02"; };
        const QString redatovanie = "Zviera má po tomto prísune zapísaný ďalší pohyb. Prísun nemôžete zrušiť, zmeniť "
                                    "jeho dátum ani zviera, kým neopravíte neskorší pohyb !";
        // With nothing changed, the reported-period question is not asked, even though its answer
        // would be yes.
        QTest::newRow("bez zmeny sa nepýta") << QString() << 3 << TZmenaPrisunu([](TPrisun &) {}) << true << false
            << QString() << "Nezmenili ste žiadny údaj prísunu. Nič nebolo zapísané." << "Prísun"
            << TIkona::Informacia << TPolePrisunu::Ziadne;
        // Answering No to the reported-period question refuses with the error icon and no message;
        // the bad number after it is never checked.
        QTest::newRow("hlásené, Nie, pred zvieraťom") << QString() << 3 << TZmenaPrisunu([=](TPrisun &p) {
            farba(p);
            p.Zviera.JCNARV = "12A";
        }) << false << true << QString() << QString() << QString() << TIkona::Chyba << TPolePrisunu::Ziadne;
        // Purchase 1 has a later movement. The bad number is refused first, before the redating
        // would be.
        QTest::newRow("zviera s písmenom pred dátumom") << QString() << 1 << TZmenaPrisunu([](TPrisun &p) {
            p.Zviera.JCNARV = "12A";
            p.DatUdal = p.DatUdal.addDays(1);
        }) << true << true << QString() << "Nesprávne zadané zviera !" << "Prísun" << TIkona::Chyba
            << TPolePrisunu::ZvieraCislo;
        // Code 31 may only be deleted; this refusal has no caption and no icon, with the focus on
        // the number.
        QTest::newRow("31 sa dá len zrušiť") << QString() << 15 << TZmenaPrisunu(farba) << true << true << QString()
            << "Pri tomto kóde udalosti nemôžete opravovať prísun. Môžete ho len zrušiť !" << QString()
            << TIkona::Ziadna << TPolePrisunu::ZvieraCislo;
        // The first message goes to PredOdmietnutim, and the refusal carries the second.
        QTest::newRow("zmetanie inej farmy: správa pred odmietnutím") << QString() << 10
            << TZmenaPrisunu([](TPrisun &p) { p.Zviera.JCNARV = "000000000201"; }) << true << true
            << "Zviera nie je na aktuál.farme. Nemôžeš mu hlásiť zmetanie/nar.mŕtv.teľ./zmenu úžit.zam.!"
            << "Dané zviera je už prisunuté na farme B20002. Nemôžem ho prisunuť!" << QString() << TIkona::Ziadna
            << TPolePrisunu::ZvieraCislo;
        // The redating refusal puts the focus on the number field, not on the empty farm.
        QTest::newRow("nový dátum po ďalšom pohybe pred farmou") << QString() << 1 << TZmenaPrisunu([](TPrisun &p) {
            p.DatUdal = p.DatUdal.addDays(1);
            p.POCisFarmy.clear();
        }) << true << true << QString() << redatovanie << "Prísun" << TIkona::Chyba << TPolePrisunu::ZvieraCislo;
        // Movement 3 is given type 2, so changing it to 1 would conflict with cow 101's later
        // abortion.
        const QString typ2 = "UPDATE pohyby SET UzitZam = '2' WHERE id_pohybu = 3";
        QTest::newRow("farba pred neskoršou zmenou") << typ2 << 3 << TZmenaPrisunu([](TPrisun &p) {
            p.Zviera.UzitZam = "1";
            p.Zviera.KodFarby.clear();
        }) << true << true << QString() << "Nezadaná farba zvieraťa !" << "Prísun" << TIkona::Chyba
            << TPolePrisunu::Farba;
        // The refusal names the later movement and its date, which comes from movement 10.
        QTest::newRow("neskoršia zmena typu matky") << typ2 << 3
            << TZmenaPrisunu([](TPrisun &p) { p.Zviera.UzitZam = "1"; }) << true << true << QString()
            << "Údaj „Úžitkové zameranie matky“ v registri už zmenil neskorší pohyb „08 - zmetanie“ zo dňa "
               "01.06.2025. Oprava prísunu ho nemôže prepísať, nič nebolo zapísané !"
            << "Prísun" << TIkona::Chyba << TPolePrisunu::UzitZam;
        // A colour change is the only difference, so it passes and reports exactly one changed
        // value.
        QTest::newRow("platná oprava") << QString() << 3 << TZmenaPrisunu(farba) << true << true << QString()
            << QString() << QString() << TIkona::Ziadna << TPolePrisunu::Ziadne;
    }
    void kontrolaUlozeniaOpravy()
    {
        QFETCH(QString, priprava);
        QFETCH(int, idPohybu);
        QFETCH(TZmenaPrisunu, zmena);
        QFETCH(bool, odpoved);
        QFETCH(bool, otazka);
        QFETCH(QString, pred);
        QFETCH(QString, sprava);
        QFETCH(QString, titulok);
        QFETCH(TIkona, ikona);
        QFETCH(TPolePrisunu, fokus);
        if (!priprava.isEmpty())
            VYKONAJ_SQL(db(), priprava);
        // The arrival as the fields show the recorded movement.
        const QSqlRecord r = PohybNaOpravu(db(), idPohybu);
        const auto text = [&r](const char *stlpec) { return r.value(stlpec).toString(); };
        TPrisun zobrazeny;
        zobrazeny.Udal_ID = r.value("Udal_ID").toInt();
        zobrazeny.DatUdal = r.value("DatUdal").toDate();
        zobrazeny.POCisFarmy = text("POCisFarmy");
        TZviera &z = zobrazeny.Zviera;
        z.ZVStat = text("ZVStat");
        z.JCNARV = text("JCNARV");
        z.DatNar = DatumZRegistra(r.value("DatNar"));
        z.Pohlavie = text("Pohlavie");
        z.PL1 = text("PL1");
        z.Pk1 = r.value("Pk1").toDouble();
        z.KodFarby = text("KodFarby");
        z.MaStat = text("MaStat");
        z.MaJCNARV = text("MaJCNARV");
        // A type JeUzitZam does not accept, such as the NULL of movement 12, shows as "0".
        z.UzitZam = JeUzitZam(text("UzitZam")) ? text("UzitZam") : "0";
        z.Vlastnik_ID = r.value("Vlastnik_ID").toInt();
        // The shown record stays untouched; the check finds the changes by comparing it with the
        // edited copy.
        TPrisun prisun = zobrazeny;
        zmena(prisun);
        TKontextPrisunu kontext = KontextFarmy(1, hlavny);
        kontext.Udalost = TUdalost{zobrazeny.Udal_ID, text("Kod"), QString(), text("PreEdit")};
        kontext.Plemena = QStringList{"SS", "HO"};
        // The context's own question answers no. The reported-period question goes to the separate
        // callback below, which counts how often it is asked.
        kontext.Otazka = [](const QString &) { return false; };
        int otazok = 0;
        const TStav predtym = Stav();
        const TKontrolaUlozeniaOpravy kontrola = KontrolaUlozeniaOpravy(*dm, zobrazeny, prisun, kontext, idPohybu,
                                                                        [&] {
                                                                            ++otazok;
                                                                            return odpoved;
                                                                        });
        // Even a passing check writes nothing; writing is left to the save.
        KROK(NicNezapisane(predtym));
        QCOMPARE(otazok, otazka ? 1 : 0);
        QCOMPARE(kontrola.PredOdmietnutim, pred);
        // A missing refusal is compared as empty fields with no icon and no field, which is how
        // the passing rows are written.
        const TOdmietnutie odmietnutie = kontrola.Odmietnutie.value_or(TOdmietnutie{{}, {}, TIkona::Ziadna, {}});
        QCOMPARE(odmietnutie.Sprava, sprava);
        QCOMPARE(odmietnutie.Titulok, titulok);
        QCOMPARE(odmietnutie.Ikona, ikona);
        QCOMPARE(odmietnutie.Fokus, fokus);
        if (kontrola.Odmietnutie)
            return;
        // A passing check keeps the movement's id and the number as shown, and lists KodFarby as
        // its only changed column.
        QCOMPARE(kontrola.Oprava.IdPohybu, idPohybu);
        QCOMPARE(kontrola.Oprava.CisloPrisunu, z.JCNARV);
        QCOMPARE(kontrola.Prisun.Zviera.KodFarby, prisun.Zviera.KodFarby);
        QCOMPARE(kontrola.Zmenene.size(), 1);
        QCOMPARE(kontrola.Zmenene.front()->Stlpec, "KodFarby");
    }

    // "&Zrušiť prísun": the movement deleted, the register by the event, a
    // row of history with the deleted row; "Prísun bol vymazaný." once committed.
    void zrusenie_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<TZmenyRegistra>("zvierata");
        QTest::addColumn<QString>("pripravaSql");
        // The movement to delete, the register changes the deletion must cause, and optional SQL
        // to prepare it.
        QTest::newRow("narodenie: zviera odchádza") << 3
            << TZmenyRegistra{{"SK000000000103", {{"Farma_ID", "0"}}}} << QString();
        QTest::newRow("kúpa: zviera odchádza") << 2
            << TZmenyRegistra{{"SK000000000102", {{"Farma_ID", "0"}}}} << QString();
        QTest::newRow("zmetanie: register ostáva") << 10 << TZmenyRegistra{} << QString();
        QTest::newRow("mŕtve teľa: register ostáva") << 12 << TZmenyRegistra{} << QString();
        // Deleting cow 101's A1 brings back the type of her abortion (movement 10), which is 1.
        QTest::newRow("A1: typ z predošlého zmetania") << 11
            << TZmenyRegistra{{"SK000000000101", {{"UzitZam", "1"}}}} << QString();
        // With no other type-setting movement, cow 104's type becomes 0.
        QTest::newRow("A1: bez iného typu nezadané") << 18
            << TZmenyRegistra{{"SK000000000104", {{"UzitZam", "0"}}}} << QString();
        // Deleting a sex correction sets the register sex back to what it was before.
        QTest::newRow("oprava pohlavia 31: späť samica") << 15
            << TZmenyRegistra{{"SK000000000106", {{"Pohlavie", "1"}}}} << QString();
        QTest::newRow("oprava pohlavia 32: späť samec") << 16
            << TZmenyRegistra{{"SK000000000105", {{"Pohlavie", "2"}}}} << QString();
        // A second change of type: the first one decides again.
        QTest::newRow("A1: typ z predošlej zmeny typu") << 19 << TZmenyRegistra{{"SK000000000104", {{"UzitZam", "2"}}}}
            << QString("INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, "
                       "Pohlavie, UzitZam, DatumEvid) VALUES (19, 1, 0, 37, 'SK', '000000000104', '2025-08-20', "
                       "'1', '1', '2025-08-20 10:00:00')");
    }
    void zrusenie()
    {
        QFETCH(int, idPohybu);
        QFETCH(TZmenyRegistra, zvierata);
        QFETCH(QString, pripravaSql);
        if (!pripravaSql.isEmpty()) {
            VYKONAJ_SQL(db(), pripravaSql);
            // The register is given 19's type, as if 19 had been saved through the window.
            VYKONAJ_SQL(db(), "UPDATE RegZv SET UzitZam = '1' WHERE JCNARV = '000000000104'");
            // Shown again, so the list includes movement 19.
            KROK(Zobraz());
        }
        KROK(Vyber(idPohybu));
        // The count is read before the deletion; the check below expects it one lower.
        const QString pocet = Ovladac<QStatusBar>("StatusBarPrisuny")->currentMessage();
        const TStav pred = Stav();
        const QString riadok = RiadokPohybuTeraz(idPohybu);
        // The number is taken from the row text, so the register row can be read before and after.
        const QString cislo = riadok.section("JCNARV=", 1).section('\n', 0, 0);
        const QString zvieraPred = RiadokZvierataTeraz(cislo);
        Zrus({TOdpoved::Ano});
        QCOMPARE(spravy->Texty(), (QStringList{"Skutočne chcete zrušiť prísun ?", "Prísun bol vymazaný."}));
        // The confirmation question's caption, trailing space included.
        QCOMPARE(spravy->Zaznam.value(0).Titulok, "Zmena už zapísaných prísunov ");
        const TStav po = Stav();
        POROVNAJ_OBSAH(po.obsah, BezPohybu(pred.obsah, idPohybu, zvierata));
        // The deleted movement, and the register row as the deletion changed it.
        QList<TRiadok> historia{RiadokHistorie(idPohybu, "zrušenie", riadok, QString())};
        // A deletion that changes no register row writes only the movement's history row.
        if (!zvierata.isEmpty()) {
            TRiadok r = RiadokHistorie(idPohybu, "zrušenie", zvieraPred, RiadokZvierataTeraz(cislo));
            r["Tabulka"] = "RegZv";
            historia << r;
        }
        QCOMPARE(TextHistorie(po.historia), TextHistorie(historia));
        // The list shows its new first row.
        QCOMPARE(Ovladac<QStatusBar>("StatusBarPrisuny")->currentMessage(),
                 "Počet prísunov: " + QString::number(pocet.section(' ', -1).toInt() - 1));
        // After the deletion the list moves to its first row.
        QCOMPARE(Zoznam()->currentIndex().row(), 0);
    }

    // A deletion refused or declined changes nothing.
    void zrusenieOdmietnute_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<QList<TOdpoved>>("odpovede");
        QTest::addColumn<QStringList>("spravy");
        const QString otazka = "Skutočne chcete zrušiť prísun ?";
        // Event 39 is refused before any question, so no answer is queued.
        QTest::newRow("39") << 17 << QList<TOdpoved>{}
            << QStringList{"Udalosť 39 (oprava evidovaných údajov) nemôžete vymazať !"};
        QTest::newRow("Nie") << 3 << QList<TOdpoved>{TOdpoved::Nie} << QStringList{otazka};
        // Movement 5's animal has left the farm; the refusal comes only after the Yes.
        QTest::newRow("zviera odišlo") << 5 << QList<TOdpoved>{TOdpoved::Ano}
            << QStringList{otazka, "Zviera už nie je na farme. Nemôžete vymazať jeho prísun !"};
        QTest::newRow("zviera má ďalší pohyb") << 1 << QList<TOdpoved>{TOdpoved::Ano}
            << QStringList{otazka, "Zviera má po tomto prísune zapísaný ďalší pohyb. Prísun nemôžete zrušiť, zmeniť "
                                   "jeho dátum ani zviera, kým neopravíte neskorší pohyb !"};
    }
    void zrusenieOdmietnute()
    {
        QFETCH(int, idPohybu);
        QFETCH(QList<TOdpoved>, odpovede);
        QFETCH(QStringList, spravy);
        KROK(Vyber(idPohybu));
        const TStav pred = Stav();
        Zrus(odpovede);
        QCOMPARE(this->spravy->Texty(), spravy);
        KROK(NicNezapisane(pred));
    }

    // A movement recorded on or before the last reported day: the label, and
    // the question before a correction or after the deletion's; No changes nothing.
    void hlaseneObdobie_data()
    {
        QTest::addColumn<QString>("hlasDo");
        QTest::addColumn<QString>("stitok");
        // Movement 3 was recorded 2025-11-21 08:30:00; a report ends before HlasDo.
        QTest::newRow("hlásenie po zápise") << "2025-11-21 08:30:01"
            << "Prísun už bol hlásený do NARV, nemali by ste robiť zmeny !";
        QTest::newRow("hlásenie presne v čase zápisu") << "2025-11-21 08:30:00" << "";
        QTest::newRow("hlásenie skôr v deň zápisu") << "2025-11-21 00:10:00" << "";
    }
    void hlaseneObdobie()
    {
        QFETCH(QString, hlasDo);
        QFETCH(QString, stitok);
        // The farm's HlasDo is set first, and the window is then shown again to read it.
        VYKONAJ_SQL(db(), "UPDATE FarlLic SET HlasDo = '" + hlasDo + "' WHERE Farma_ID = 1");
        KROK(Zobraz());
        KROK(Vyber(3));
        QCOMPARE(Ovladac<QLabel>("LabelUzHlasene")->text(), stitok);
        const QString otazka = "Prísun už bol hlásený do NARV. Opravu hláseného prísunu by si mal robiť pohybom "
                               "rušenie.... Ak potvrdíš zápis tejto zmeny, musíš si sám ošetriť hlásenie tejto opravy "
                               "do NARV. Chceš zmenu skutočne vykonať ?";
        const TStav pred = Stav();
        // Not reported: declining the deletion asks only the confirmation, and the colour
        // correction saves with no question.
        if (stitok.isEmpty()) {
            Zrus({TOdpoved::Nie});
            QCOMPARE(spravy->Texty(), QStringList{"Skutočne chcete zrušiť prísun ?"});
            KROK(Zadaj({{"farba", "02"}}));
            Uloz();
            QCOMPARE(spravy->Texty(), QStringList{"Prísun bol zmenený."});
            return;
        }
        KROK(Zadaj({{"farba", "02"}}));
        // Reported: the question comes before the correction, with the warning icon, and No writes
        // nothing.
        Uloz({TOdpoved::Nie});
        QCOMPARE(spravy->Texty(), QStringList{otazka});
        QCOMPARE(spravy->Zaznam.value(0).Ikona, TIkona::Varovanie);
        // In a deletion, the question comes after the confirmation; Yes followed by No still
        // writes nothing.
        Zrus({TOdpoved::Ano, TOdpoved::Nie});
        QCOMPARE(spravy->Texty(), (QStringList{"Skutočne chcete zrušiť prísun ?", otazka}));
        KROK(NicNezapisane(pred));
        // Yes to the question saves, followed by the usual success message.
        Uloz({TOdpoved::Ano});
        QCOMPARE(spravy->Texty(), (QStringList{otazka, "Prísun bol zmenený."}));
    }

    // The register's statement failing after the movement's: the movement,
    // the register and the history stay as they were; "Chyba: " and the server's text.
    void chybaDatabazy()
    {
        // Every update of a RegZv row fails with this text, so both the deletion of movement 3 and
        // the colour correction fail at their register step.
        VYKONAJ_SQL(db(), "CREATE TRIGGER test_regzv BEFORE UPDATE ON RegZv FOR EACH ROW "
                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'register zamknutý'");
        // The trigger is dropped when the test function returns, including early returns from a
        // failed QCOMPARE.
        const auto zrusTrigger = qScopeGuard([this] { TestDB::Vykonaj(db(), "DROP TRIGGER IF EXISTS test_regzv"); });
        KROK(Vyber(3));
        const TStav pred = Stav();
        Zrus({TOdpoved::Ano});
        // The server's text follows "Chyba: ", and the movement's deletion is not kept.
        QCOMPARE(spravy->Texty(), (QStringList{"Skutočne chcete zrušiť prísun ?", "Chyba: register zamknutý"}));
        KROK(Zadaj({{"farba", "02"}}));
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{"Chyba: register zamknutý"});
        // The movement, the register and the history all stay as they were before both attempts.
        KROK(NicNezapisane(pred));
    }

    // Another workstation records a movement of an animal while the
    // correction or the deletion of purchase 2 (of cow 102) is saved, after
    // their checks passed: the save waits for it, finds the animal changed and
    // is refused; the tables stay exactly as the other workstation left
    // them, with no history.
    void subeznyZapis_data()
    {
        QTest::addColumn<TPolia>("polia");  // none: the deletion
        QTest::addColumn<QStringList>("ine");
        // The other workstation locks the register row first, then records its movement and
        // updates the register.
        const QString zamkni = "SELECT 1 FROM RegZv WHERE ZVStat = 'SK' AND JCNARV = '%1' FOR UPDATE";
        const QString pohyb = "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, "
                              "DatUdal, POCisFarmy, DatUh, DatumEvid) VALUES (30, %1, 1, %2, 'SK', '%3', "
                              "'2025-09-01', '%4', %5, '2025-09-01 10:00:00')";
        // Bull 102 leaves farm 1 by a movement 30 with a departure date.
        const QStringList odsun102{zamkni.arg("000000000102"),
                                   pohyb.arg("1", "22", "000000000102", "", "'2025-09-01'"),
                                   "UPDATE RegZv SET Farma_ID = 0, DatUh = '2025-09-01' WHERE JCNARV = '000000000102'"};
        // Animal 301 arrives on farm 2 from C33333.
        QTest::newRow("iné zviera, ktoré medzitým prišlo na inú farmu")
            << TPolia{{"cislo", "301"}}
            << QStringList{zamkni.arg("000000000301"), pohyb.arg("2", "18", "000000000301", "C33333", "NULL"),
                           "UPDATE RegZv SET Farma_ID = 2 WHERE JCNARV = '000000000301'"};
        // The rows differ in what the correction changes: another animal, the date, or the
        // deletion when polia is empty.
        QTest::newRow("iné zviera, pôvodné medzitým odišlo") << TPolia{{"cislo", "301"}} << odsun102;
        QTest::newRow("nový dátum, zviera medzitým odišlo") << TPolia{{"datum", "10"}} << odsun102;
        QTest::newRow("zrušenie, zviera medzitým odišlo") << TPolia() << odsun102;
    }
    void subeznyZapis()
    {
        QFETCH(TPolia, polia);
        QFETCH(QStringList, ine);
        KROK(Vyber(2));
        KROK(Zadaj(polia));
        // The tables as the other workstation leaves them.
        VYKONAJ_SQL(db(), "BEGIN");
        for (const QString &sql : ine)
            TestDB::Vykonaj(db(), sql);
        const TStav poInom = Stav();
        VYKONAJ_SQL(db(), "ROLLBACK");
        // A failure in the statements above stops the test before the concurrent part.
        if (QTest::currentTestFailed())
            return;
        // The other workstation's writes start here and are finished by Dokonci, which returns an
        // empty text when all of its statements succeeded.
        TSubeznyZapis inePracovisko(ine);
        if (polia.isEmpty())
            Zrus({TOdpoved::Ano});
        else
            Uloz();
        QCOMPARE(inePracovisko.Dokonci(), QString());
        const QString znova = "Chyba: Zviera práve zapisuje iné pracovisko, skúste to znova.";
        const QStringList ocakavane =
            polia.isEmpty() ? QStringList{"Skutočne chcete zrušiť prísun ?", znova} : QStringList{znova};
        // A deletion still shows its confirmation first; either way the refusal asks the user to
        // try again.
        QCOMPARE(spravy->Texty(), ocakavane);
        const TStav po = Stav();
        // The tables must equal what the other workstation alone produced, and no history is
        // written.
        POROVNAJ_OBSAH(po.obsah, poInom.obsah);
        QCOMPARE(TextHistorie(po.historia), QString());
    }

    // A farm with no arrival: nothing shown, nothing to save or delete.
    void bezPrisunov()
    {
        // Farm 3 has no arrival in the data.
        KROK(Zobraz(3));
        QCOMPARE(Ovladac<QStatusBar>("StatusBarPrisuny")->currentMessage(), "Počet prísunov: 0");
        QVERIFY(!Tlacidlo("BitBtnUloz")->isEnabled());
        QVERIFY(!Tlacidlo("BitBtnZrusPrisun")->isEnabled());
        // The Alt shortcuts of the disabled buttons must raise no message.
        QTest::keyClick(okno.get(), Qt::Key_Z, Qt::AltModifier);
        QTest::keyClick(okno.get(), Qt::Key_U, Qt::AltModifier);
        QCOMPARE(spravy->Texty(), QStringList());
    }

    // The search: a number found becomes the current row; one not listed
    // leaves the row and says so.
    void hladanie()
    {
        KROK(Vyber(2));
        Edit("EditZvieraCislo")->setFocus();
        // 999 is listed nowhere; after the message the current row is still purchase 2.
        Edit("EditZvieraCislo")->setText("999");
        Opusti();
        QTest::mouseClick(Tlacidlo("BitBtnVyhladaj"), Qt::LeftButton);
        QCOMPARE(spravy->Texty(), QStringList{"Nenašiel som zviera so zadaným číslom."});
        QCOMPARE(Edit("MaskEditZvieraCislo")->text(), "000000000102");
        Edit("EditZvieraCislo")->setFocus();
        Edit("EditZvieraCislo")->setText("105");
        Opusti();
        QTest::mouseClick(Tlacidlo("BitBtnVyhladaj"), Qt::LeftButton);
        QCOMPARE(Edit("EditZvieraStat")->text(), "SK");
        QCOMPARE(Edit("MaskEditZvieraCislo")->text(), "000000000105");
        // Animal 105's newest recorded arrival is its sex correction (movement 16), recorded after
        // its import (movement 13).
        QCOMPARE(Edit("EditUdalost")->text(), "32 - oprava pohlavia na samicu");  // its newest arrival
    }

    // A farm of 463 arrivals: the list reads a screenful at a time what the
    // whole list showed; a correction and a deletion bring the rows read up
    // to date without reading the list again, the count follows; the search
    // reads the list as far as the animal found.
    void zoznamPoStrankach()
    {
        // Older than the data set's, three in each second of recording.
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal, Pohlavie, DatumEvid) "
                          "SELECT 1, 18, 'SK', LPAD(1000 + seq, 12, '0'), '2010-01-01', '1', "
                          "'2010-01-01 10:00:00' + INTERVAL (seq DIV 3) SECOND FROM seq_1_to_450");
        KROK(Zobraz());
        // The list's query read whole, in the window's order, with id_pohybu last: the reference
        // every page is compared with.
        const QString celyZoznam =
            "SELECT p.ZVStat, p.JCNARV, LEFT(k.Popis, 2) AS kod2, k.Popis, p.DatUdal, p.POCisFarmy, p.PoStat, "
            "p.DatNar, c.popis AS pohlpopis, p.OtLinia, p.Otregister, p.MaStat, p.MaJCNARV, p.DatUh, p.PL1, p.Pk1, "
            "p.PL2, p.Pk2, p.PL3, p.Pk3, p.PL4, p.Pk4, p.PL5, p.KodFarby, p.PovStat, p.PovNARV, p.DatumEvid, "
            "p.DonorStat, p.DonorJCNARV, p.id_pohybu FROM kodudal k, pohyby p LEFT JOIN cpohl c on c.pohl=p.pohlavie "
            "WHERE p.udal_id = k.udal_id AND k.typ = 'P' AND p.farma_id = 1 "
            "ORDER BY p.datumEvid DESC, p.id_pohybu DESC";
        const auto stav = [this] { return Ovladac<QStatusBar>("StatusBarPrisuny")->currentMessage(); };
        const QAbstractItemModel &model = *Zoznam()->model();
        QStringList vsetky = TestDB::Riadky(db(), celyZoznam);
        // 463 is the 13 arrivals of farm 1 plus the 450 added here.
        QCOMPARE(vsetky.size(), 463);
        // Before any scrolling only the first 200 rows are read.
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, 200));
        QCOMPARE(stav(), "Počet prísunov: 463");
        // Scrolling to the end reads one more page, 400 rows in all.
        QVERIFY(TestMriezka::PosunNaKoniec(*Zoznam()));
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, 400));

        KROK(Vyber(3));
        // Type 2 is already the dam's type in the register, so the correction touches only the
        // movement.
        KROK(Zadaj({{"uzit", "2"}}));
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol zmenený."});
        vsetky = TestDB::Riadky(db(), celyZoznam);
        // The rows already read are brought up to date in place: still 400 of them, and the count
        // is unchanged.
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, 400));
        QCOMPARE(stav(), "Počet prísunov: 463");
        // Movement 3 keeps its recording time, so it stays first.
        QCOMPARE(Zoznam()->currentIndex().row(), 0);

        KROK(Vyber(12));
        Zrus({TOdpoved::Ano});
        QCOMPARE(spravy->Texty(), (QStringList{"Skutočne chcete zrušiť prísun ?", "Prísun bol vymazaný."}));
        vsetky = TestDB::Riadky(db(), celyZoznam);
        QCOMPARE(vsetky.size(), 462);
        // One row fewer is read (399) and the count follows, without the list being read again.
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, 399));
        QCOMPARE(stav(), "Počet prísunov: 462");

        spravy->Vymaz();
        Edit("EditZvieraCislo")->setFocus();
        // 1002 is one of the oldest rows, far beyond the rows read so far.
        Edit("EditZvieraCislo")->setText("1002");
        Opusti();
        QTest::mouseClick(Tlacidlo("BitBtnVyhladaj"), Qt::LeftButton);
        QCOMPARE(spravy->Texty(), QStringList());
        QCOMPARE(Edit("MaskEditZvieraCislo")->text(), "000000001002");
        const int riadok = Zoznam()->currentIndex().row();
        // The found row is the current row and holds that number.
        QCOMPARE(vsetky.value(riadok).section('|', 1, 1), "000000001002");
        // Shown at the grid's end, the row lets the grid read on as scrolling does.
        QVERIFY(model.rowCount() > riadok);
        // The search read the list only as far as needed, in the same order as the full query.
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, model.rowCount()));
        // Keeps scrolling until no more rows come, after which every row must match the full
        // query.
        while (TestMriezka::PosunNaKoniec(*Zoznam()))
            ;
        QCOMPARE(TestMriezka::Riadky(model), vsetky);
    }

    // "&Ulož" with nothing changed: says so, asks nothing, writes nothing.
    void bezZmeny_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::newRow("narodenie") << 3;
        QTest::newRow("kúpa") << 2;
        QTest::newRow("zmena typu A1") << 11;
        QTest::newRow("kúpa s líniou otca inej inštalácie") << 1;
    }
    void bezZmeny()
    {
        QFETCH(int, idPohybu);
        // A line of another installation's transfer file, not in this one's list.
        VYKONAJ_SQL(db(), "UPDATE pohyby SET OtLinia = 'QQ9' WHERE id_pohybu = 1");
        // Every movement then lies in the reported period, so any question asked here would be the
        // reported-period one; none is expected.
        VYKONAJ_SQL(db(), "UPDATE FarlLic SET HlasDo = '2030-01-01' WHERE Farma_ID = 1");
        KROK(Zobraz());
        KROK(Vyber(idPohybu));
        const TStav pred = Stav();
        spravy->Vymaz();
        // The button clicks after its short animation.
        QTest::keyClick(okno.get(), Qt::Key_U, Qt::AltModifier);
        // Waits for the message instead of assuming the click was immediate.
        QTRY_VERIFY(!spravy->Zaznam.isEmpty());
        // Only the information message appears, with no reported-period question before it.
        QCOMPARE(spravy->Texty(), QStringList{"Nezmenili ste žiadny údaj prísunu. Nič nebolo zapísané."});
        QCOMPARE(spravy->Zaznam.value(0).Titulok, "Prísun");
        QCOMPARE(spravy->Zaznam.value(0).Ikona, TIkona::Informacia);
        KROK(NicNezapisane(pred));
    }

    // Share 1 = 60 with breed 2 chosen and share 2 left at 0: the
    // correction's own message, the focus on breed 2, no share proposed;
    // the save is refused and writes nothing.
    void podielBezPlemena()
    {
        KROK(Vyber(3));
        const TStav pred = Stav();
        spravy->Vymaz();
        // The share is typed by keys and left by Tab, as a user would do it.
        Edit("EditK1")->setFocus();
        Edit("EditK1")->selectAll();
        QTest::keyClicks(Edit("EditK1"), "60");
        QTest::keyClick(Edit("EditK1"), Qt::Key_Tab);
        Combo("ComboBoxPlemeno2")->setFocus();
        Combo("ComboBoxPlemeno2")->NastavKluc("HO");
        // Return moves on from breed 2 to share 2.
        QTest::keyClick(Combo("ComboBoxPlemeno2"), Qt::Key_Return);  // on to share 2, left empty
        QCOMPARE(okno->focusWidget(), Edit("Editk2"));
        // Leaving share 2 at 0 raises the breed's own error and sends the focus back to breed 2.
        QTest::keyClick(Edit("Editk2"), Qt::Key_Return);
        QCOMPARE(spravy->Texty(), QStringList{"Chyba: Plemeno zadané, podiel krvi je nezadaný´"});
        QCOMPARE(spravy->Zaznam.value(0).Ikona, TIkona::Chyba);
        QCOMPARE(okno->focusWidget(), Combo("ComboBoxPlemeno2"));
        QCOMPARE(Edit("Editk2")->text(), "0");  // as shown, nothing proposed
        // On save, the sum check refuses: 60 is under 100.
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{"Súčet podielu krvi je menší ako 100%!"});
        KROK(NicNezapisane(pred));
    }

    // The sire line of another installation stays when a correction does not touch it.
    void liniaInejInstalacie()
    {
        // The same foreign sire line is set in the movement and in the register.
        VYKONAJ_SQL(db(), "UPDATE pohyby SET OtLinia = 'QQ9' WHERE id_pohybu = 3");
        VYKONAJ_SQL(db(), "UPDATE RegZv SET OtLinia = 'QQ9' WHERE JCNARV = '000000000103'");
        KROK(Zobraz());
        KROK(Vyber(3));
        const TStav pred = Stav();
        KROK(Zadaj({{"farba", "02"}}));
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol zmenený."});
        // Only the colour may differ; the line column stays equal in both tables.
        POROVNAJ_OBSAH(Stav().obsah, Zmenene(pred.obsah, 3, {{{"KodFarby", "02"}},
                                                          {{"SK000000000103", {{"KodFarby", "02"}}}}}));
        // Checked once more directly, so the line really is still QQ9.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT OtLinia FROM pohyby WHERE id_pohybu = 3").toString(), "QQ9");
    }

    // A correction never overwrites what a later movement of the animal set:
    // a value it would change there is refused, naming the movement and its
    // date, with the focus on the field; nothing written. A value the later
    // movement does not own is written.
    void neskorsiStav_data()
    {
        // SQL run before the case.
        QTest::addColumn<QStringList>("priprava");
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<TPolia>("polia");
        QTest::addColumn<QString>("sprava");  // empty: saved
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<TZmeny>("zmeny");
        const QString text = "Údaj „%1“ v registri už zmenil neskorší pohyb „%2“ zo dňa %3. Oprava prísunu ho "
                             "nemôže prepísať, nič nebolo zapísané !";
        const QString predaj = "00 - odsun k registrovanému držiteľovi (predaj, presun, kafiléria)";
        // Cow 501 bought on farm A10001 with owner 1, sold with code 00 to own
        // farm B20002 with owner 2: the register is hers there.
        const QString majitel3 = "INSERT INTO vlastnik (Vlastnik_ID, ICO_RC, PNazov) VALUES (3, '12345678', 'Tretí')";
        // Movements 40 to 42 give cow 501 a purchase on farm 1 with owner 1, a sale to B20002 on
        // 1.6.2024, and a purchase there with owner 2 one second later. Her register row is on
        // farm 2 with owner 2 and colour 03.
        const QStringList predana{
            majitel3,
            "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie, PL1, Pk1, KodFarby, UzitZam, "
            "ET, Import) VALUES (2, 2, 'SK', '000000000501', '2019-01-01', '1', 'HO', 100, '03', '2', 0, 0)",
            "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, "
            "PoStat, Pohlavie, DatNar, PL1, Pk1, PL2, Pk2, PL3, Pk3, PL4, Pk4, PL5, KodFarby, KodPKrvi, LUC, PUC, "
            "PovStat, PovNARV, OtStat, OtJCNARV, OtLinia, Otregister, MaStat, MaJCNARV, DonorStat, DonorJCNARV, "
            "DatumEvid) VALUES "
            "(40, 1, 1, 18, 'SK', '000000000501', '2024-01-10', 'C33333', '', '1', '2019-01-01', 'HO', 100, '', 0, "
            "'', 0, '', 0, '', '03', '', '', '', '', '', '', '', '', 0, '', '', '', '', '2024-01-10 10:00:00'),"
            "(41, 1, 0, 19, 'SK', '000000000501', '2024-06-01', 'B20002', '', '1', '2019-01-01', 'HO', 100, '', 0, "
            "'', 0, '', 0, '', '03', '', '', '', '', '', '', '', '', 0, '', '', '', '', '2024-06-01 10:00:00'),"
            "(42, 2, 2, 18, 'SK', '000000000501', '2024-06-01', 'A10001', '', '1', '2019-01-01', 'HO', 100, '', 0, "
            "'', 0, '', 0, '', '03', '', '', '', '', '', '', '', '', 0, '', '', '', '', '2024-06-01 10:00:01')"};
        // Owner 1 is what movement 40 already has, so the save reports that nothing changed.
        QTest::newRow("predaná krava: majiteľ") << predana << 40 << TPolia{{"majitel", "1"}}
            << "" << "" << TZmeny{};
        // Owner 2 equals the register, so only the movement changes.
        QTest::newRow("predaná krava: majiteľ, akého už má") << predana << 40 << TPolia{{"majitel", "2"}}
            << "" << "" << TZmeny{{{"Vlastnik_ID", "2"}}, {}};
        QTest::newRow("predaná krava: iný majiteľ") << predana << 40 << TPolia{{"majitel", "3"}}
            << text.arg("Majiteľ", predaj, "01.06.2024") << "DBLookupComboBoxMajitel" << TZmeny{};
        QTest::newRow("predaná krava: farba") << predana << 40 << TPolia{{"farba", "01"}}
            << text.arg("Farba", predaj, "01.06.2024") << "ComboBoxFarba" << TZmeny{};
        // The farm of origin is not held in the register, so it is written.
        QTest::newRow("predaná krava: len farma pôvodu") << predana << 40 << TPolia{{"farma", "C44444"}}
            << "" << "" << TZmeny{{{"POCisFarmy", "C44444"}}, {}};
        // Bull 102 given owner 2 by an owner assignment on his farm.
        const QStringList priradeny{
            majitel3,
            "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, "
            "OVlastnik, DatumEvid) VALUES "
            "(43, 1, 0, 19, 'SK', '000000000102', '2024-03-01', 'A10001', '44556677', '2024-03-01 10:00:00'),"
            "(44, 1, 2, 18, 'SK', '000000000102', '2024-03-01', 'A10001', '', '2024-03-01 10:00:00')",
            "UPDATE RegZv SET Vlastnik_ID = 2 WHERE JCNARV = '000000000102'"};
        // Movement 43 (code 19) on 1.3.2024 is the later movement named by the owner refusal of
        // bull 102.
        QTest::newRow("priradený majiteľ: majiteľ") << priradeny << 2 << TPolia{{"majitel", "3"}}
            << text.arg("Majiteľ", predaj, "01.03.2024") << "DBLookupComboBoxMajitel" << TZmeny{};
        // The colour is not held by those later movements, so the register takes it.
        QTest::newRow("priradený majiteľ: farba") << priradeny << 2 << TPolia{{"farba", "02"}}
            << "" << "" << TZmeny{{{"KodFarby", "02"}}, {{"SK000000000102", {{"KodFarby", "02"}}}}};
        // Cow 101's type set by her abortion of 1.6.2025 (10) and her A1 of
        // 1.7.2025 (11) after her calf's birth (3); cow 104's by her A1 (18)
        // after her stillbirth (12).
        const QString zmenaTypu = "A1 - zmena úžitkového zamerania kravy";
        // Cow 101's type at her calf's birth conflicts with her later abortion (movement 10) of
        // 1.6.2025.
        QTest::newRow("zmena typu: typ matky pri narodení")
            << QStringList{"UPDATE pohyby SET UzitZam = '2' WHERE id_pohybu = 3"} << 3 << TPolia{{"uzit", "1"}}
            << text.arg("Úžitkové zameranie matky", "08 - zmetanie", "01.06.2025") << "RadioGroupUzitZam"
            << TZmeny{};
        // Type 2 for the abortion equals what her later A1 set, so only the movement changes.
        QTest::newRow("zmena typu: typ pri zmetaní") << QStringList() << 10 << TPolia{{"uzit", "2"}}
            << "" << "" << TZmeny{{{"UzitZam", "2"}}, {}};
        QTest::newRow("zmena typu: iný typ pri zmetaní")
            << QStringList{"UPDATE pohyby SET UzitZam = '2' WHERE id_pohybu = 10"} << 10 << TPolia{{"uzit", "1"}}
            << text.arg("Úžitkové zameranie", zmenaTypu, "01.07.2025") << "RadioGroupUzitZam" << TZmeny{};
        // Movement 12's type is refused because of cow 104's A1, movement 18 of 10.8.2025.
        QTest::newRow("zmena typu: typ pri mŕtvom teľati") << QStringList() << 12 << TPolia{{"uzit", "1"}}
            << text.arg("Úžitkové zameranie", zmenaTypu, "10.08.2025") << "RadioGroupUzitZam" << TZmeny{};
    }
    void neskorsiStav()
    {
        QFETCH(QStringList, priprava);
        QFETCH(int, idPohybu);
        QFETCH(TPolia, polia);
        QFETCH(QString, sprava);
        QFETCH(QString, fokus);
        QFETCH(TZmeny, zmeny);
        for (const QString &sql : priprava)
            VYKONAJ_SQL(db(), sql);
        KROK(Zobraz());
        KROK(Vyber(idPohybu));
        const TStav pred = Stav();
        KROK(Zadaj(polia));
        Uloz();
        // No message expected and no change expected means the "nothing changed" case, which then
        // also checks that nothing was written.
        if (sprava.isEmpty() && zmeny.pohyb.isEmpty()) {
            QCOMPARE(spravy->Texty(), QStringList{"Nezmenili ste žiadny údaj prísunu. Nič nebolo zapísané."});
        } else if (sprava.isEmpty()) {
            QCOMPARE(spravy->Texty(), QStringList{"Prísun bol zmenený."});
            // Saved cases compare the changed tables and return before the check that nothing was
            // written.
            POROVNAJ_OBSAH(Stav().obsah, Zmenene(pred.obsah, idPohybu, zmeny));
            return;
        } else {
            QCOMPARE(spravy->Texty(), QStringList{sprava});
            QCOMPARE(spravy->Zaznam.value(0).Titulok, "Prísun");
            QCOMPARE(spravy->Zaznam.value(0).Ikona, TIkona::Chyba);
            // The focus is climbed up to the window's direct child, as in kontrolyUlozenia.
            QWidget *w = okno->focusWidget();
            while (w && w->parentWidget() != okno.get())
                w = w->parentWidget();
            QCOMPARE(w ? w->objectName() : QString(), fokus);
        }
        KROK(NicNezapisane(pred));
    }

    // The history of an animal in words: a purchase moved to a new ear tag,
    // then deleted; each tag lists the changes that concern it, newest first.
    void historiaZvierata()
    {
        KROK(Vyber(2));
        KROK(Zadaj({{"cislo", "555"}}));
        Uloz();
        // The row is selected again because the list was read anew after the save.
        KROK(Vyber(2));
        Zrus({TOdpoved::Ano});
        QCOMPARE(spravy->Texty(), (QStringList{"Skutočne chcete zrušiť prísun ?", "Prísun bol vymazaný."}));
        const QString ja = TestDB::Hodnota(db(), "SELECT USER()").toString();
        const auto zaznamy = [&](const QString &cislo) {
            QStringList texty;
            for (const TZaznamHistorie &z : HistoriaZvierata(db(), "SK", cislo)) {
                // Entries written by this user in the last two minutes are shown without time and
                // user, so the expected texts stay fixed.
                const bool terazJa = qAbs(z.Kedy.secsTo(QDateTime::currentDateTime())) < 120 && z.Pouzivatel == ja;
                texty << (terazJa ? QString() : z.Kedy.toString() + " " + z.Pouzivatel + " | ") + z.Zviera + " | " + z.Akcia + " | " + z.Pohyb + " | " + z.Zmeny.join("; ");
            }
            return texty;
        };
        const QString kupa = "00 - prísun od registrovaného držiteľa (kúpa, presun), 15.01.2022";
        // The correction concerns both tags, so it appears under 102 and under 555.
        const QString oprava = "SK 000000000555 | Oprava pohybu | " + kupa +
                               " | Ušná značka – číslo: 000000000102 → 000000000555; Pohlavie: samec → samica";
        QCOMPARE(zaznamy("000000000102"), QStringList{oprava});
        // Under 555, the register change of the deletion comes first, then the deletion, then the
        // correction.
        QCOMPARE(zaznamy("000000000555"),
                 (QStringList{"SK 000000000555 | Zrušenie pohybu – zmena registra | " + kupa +
                                  " | Farma: A10001 → mimo vlastných fariem",
                              "SK 000000000555 | Zrušenie pohybu | " + kupa + " | ", oprava}));
    }
};

// Builds the application and runs the private slots: initTestCase once, init and cleanup around
// each test, cleanupTestCase at the end.
QTEST_MAIN(TestOpravaPrisunu)
#include "tst_opravaPrisunu.moc"
