// The new departure window over the test database: the event fields by
// field class and code, the checks of a save, the cancellation codes, and
// the rows that a save leaves in pohyby and RegZv, every column.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "DMZostavy.h"
#include "FOdsun.h"
#include "FPremiestnenie.h"
#include "ObsahPrisunu.h"
#include "TestDB.h"
#include "TestKlavesnica.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UDatum.h"
#include "UOvladaceDB.h"
#include "ZaznamHlavneho.h"

// The fields a case fills, by short names.
using TPolia = QMap<QString, QString>;

namespace {

// A message as the tests compare it: text, caption and icon.
QString Sprava(const TSprava &s)
{
    // Joins text, caption and icon with " | ", so two expected messages compare equal only when
    // all three agree; the icon goes in as its integer value, so an information message and an
    // error with the same text give different strings.
    return s.Text + " | " + s.Titulok + " | " + QString::number(static_cast<int>(s.Ikona));
}
// Lets data rows state an expected message from its three parts without building a TSprava first;
// the result is the same string the recorded messages are turned into.
QString Sprava(const QString &text, const QString &titulok, TIkona ikona)
{
    return Sprava(TSprava{text, titulok, ikona});
}

// A departure row as the save writes it: the columns it names, the rest NULL.
TRiadok Odsun(const TRiadok &hodnoty)
{
    // Keys are column names and values their texts, so an expected row compares column by column
    // with what the tables hold.
    TRiadok riadok;
    // Every listed column starts as "<NULL>"; only the common values below and the case's own
    // values replace it, so a column the save leaves empty must not be named by the case.
    for (const char *stlpec :
         {"Farma_ID", "Vlastnik_ID", "Udal_ID", "ZVStat", "JCNARV", "DatUdal", "POCisFarmy", "OVlastnik", "PoStat",
          "Poznamka", "LUC", "PUC", "OtLinia", "Otregister", "OtStat", "OtJCNARV", "MaStat", "MaJCNARV", "DatNar",
          "DatUh", "Pohlavie", "PL1", "Pk1", "PL2", "Pk2", "PL3", "Pk3", "PL4", "Pk4", "PL5", "KodFarby", "KodPKrvi",
          "Hlas", "PovStat", "PovNARV", "Rusenie", "Uzivatel_ID", "DonorStat", "DonorJCNARV", "UzitZam"})
        riadok[stlpec] = "<NULL>";
    // Values that every departure row has unless a case says otherwise: farm 1, today's date
    // through Den(0), and empty texts rather than NULL for the target farm, owner, state and note.
    riadok.insert({{"id_pohybu", "<nový>"}, {"Farma_ID", "1"}, {"DatUdal", Den(0)}, {"POCisFarmy", ""},
                   {"OVlastnik", ""}, {"PoStat", ""}, {"Poznamka", ""}, {"DatumEvid", "<teraz>"}});
    // Inserted last, so the case's values win over both the NULL columns and the common ones; for
    // example Odsun({{"DatUdal", Den(3)}}) ends with the date three days back instead of today.
    riadok.insert(hodnoty);
    return riadok;
}

// The automatic arrival of cow SK000000000101 (owner 1) on farm 2 from farm A10001.
TRiadok PrisunKravy(const TRiadok &hodnoty)
{
    // Built on Odsun, so columns not named here are NULL or take its common values; this sets farm
    // 2, event 18, source farm A10001, owner NULL and the cow's register data (birth date, sex,
    // breed shares) as the arrival copies them.
    TRiadok riadok = Odsun({{"Farma_ID", "2"}, {"Vlastnik_ID", "1"}, {"Udal_ID", "18"}, {"ZVStat", "SK"},
                            {"JCNARV", "000000000101"}, {"POCisFarmy", "A10001"}, {"OVlastnik", "<NULL>"},
                            {"LUC", ""}, {"PUC", ""}, {"PovStat", ""}, {"PovNARV", ""}, {"DatNar", "2019-03-14"},
                            {"Pohlavie", "1"}, {"PL1", "SS"}, {"Pk1", "100"}, {"PL2", ""}, {"Pk2", "0"},
                            {"PL3", ""}, {"Pk3", "0"}, {"PL4", ""}, {"Pk4", "0"}, {"PL5", ""}, {"KodFarby", ""},
                            {"KodPKrvi", ""}, {"OtStat", ""}, {"OtJCNARV", ""}, {"OtLinia", ""},
                            {"Otregister", "0"}, {"MaStat", ""}, {"MaJCNARV", ""}, {"Rusenie", ""}});
    // The case's values go in last, so a case can change the owner (2) or the event and
    // cancellation mark (15, "X").
    riadok.insert(hodnoty);
    return riadok;
}

// The cow's state and number joined with nothing between, the form zapis builds from each register
// row's ZVStat and JCNARV to find the one row it changes.
const QString kravaKluc = QStringLiteral("SK000000000101");

} // namespace

// Each test gets a new window: init builds the window and the objects it needs, and cleanup
// destroys them before the test's database work ends.
class TestOdsun : public TTestSDatabazou
{
    Q_OBJECT

    TZaznamHlavneho hlavny;
    // Held by pointer so init can build them in order and cleanup can destroy them in reverse: the
    // window takes the movement document by reference, and the document takes the reports module.
    std::unique_ptr<TDataModuleZostavy> zostavy;
    std::unique_ptr<TFormPremiestnenie> premiestnenie;
    std::unique_ptr<TFormOdsun> okno;

    // Looks up a control of the open window by its object name and type through TestOkno::Ovladac,
    // so the tests reach controls only by name.
    template <typename T>
    T *O(const char *meno) const
    {
        return TestOkno::Ovladac<T>(okno.get(), meno);
    }

    // Moves the focus to a control without an exit handler: the focused field is left.
    void Opusti() { O<QPushButton>("BitBtnKoniec")->setFocus(); }
    // Types into a field the way a user does: focus in, text, then focus out, so the field's exit
    // handler runs; farmaKam and icoASkupina depend on that handler.
    void Zadaj(const char *pole, const QString &text)
    {
        auto *edit = O<QLineEdit>(pole);
        edit->setFocus();
        edit->setText(text);
        Opusti();
    }
    // Chooses the event by its code (nothing: none) and leaves the list.
    void Zvol(const QString &kod)
    {
        // Works through the event list's own focus, so the choice takes effect only when Opusti
        // moves the focus away.
        auto *udalost = O<TLookupCombo>("DBLookupComboBoxUdalost");
        udalost->setFocus();
        // Matches the text beginning "code - ", so "00" picks the row that starts with that code
        // and not one whose code only begins with it; an empty code gives -1, no event.
        const int index = kod.isEmpty() ? -1 : udalost->findText(kod + " - ", Qt::MatchStartsWith);
        // An unknown code fails the test and names the code, rather than silently choosing no
        // event.
        QVERIFY2(kod.isEmpty() || index >= 0, qPrintable(kod));
        // Index -1 clears the choice; leaving the list with it applies the catalogue's first row,
        // as poliaPodlaUdalosti checks.
        udalost->setCurrentIndex(index);
        Opusti();
    }
    // Picks the animals of farm A10001 by their numbers, as a user searches and adds them.
    void Vyber(const QStringList &cisla)
    {
        // Each number goes through search and add in turn, with the state fixed to SK; short
        // numbers such as "101" are typed as they are, and the list then shows the full number,
        // e.g. "SK 000000000101".
        for (const QString &cislo : cisla) {
            O<QLineEdit>("MaskEditZvieraStat")->setText("SK");
            O<QLineEdit>("MaskEditZvieraCislo")->setText(cislo);
            QTest::mouseClick(O<QPushButton>("ButtonVyhladaj"), Qt::LeftButton);
            QTest::mouseClick(O<QPushButton>("ButtonVyberZviera"), Qt::LeftButton);
        }
    }
    // Fills the event fields of a case: "farma" and "ico" are left as a
    // user leaves them, "farma!" only typed; "udalost" chooses another event
    // without leaving the list, as a save by its shortcut does; dates are
    // days back, "nulovy" the empty date.
    void Vypln(const TPolia &polia)
    {
        // "nulovy" gives NulovyDatum; any other value is days before today, so "5" is today minus
        // five days and "0" is today.
        const auto datum = [](const QString &hodnota) {
            return hodnota == "nulovy" ? NulovyDatum : QDate::currentDate().addDays(-hodnota.toInt());
        };
        // TPolia is a QMap, so keys are handled in sorted order (datum, farma, farma!, ico,
        // skupina, stat, udalost, uhyn); thus "udalost" comes after "stat", and a state is set
        // while the earlier event still keeps it open.
        for (auto it = polia.begin(); it != polia.end(); ++it) {
            const QString &k = it.key(), &v = it.value();
            // "farma" and "ico" go through Zadaj and run their exit checks; "farma!" only sets the
            // text, so a malformed farm reaches the save unchecked.
            if (k == "farma") KROK(Zadaj("EditFarmaKam", v));
            else if (k == "farma!") O<QLineEdit>("EditFarmaKam")->setText(v);
            else if (k == "ico") KROK(Zadaj("MaskEditICO", v));
            else if (k == "stat") O<TLookupCombo>("DBLookupComboBoxStatKam")->NastavKluc(v);
            else if (k == "skupina") O<QLineEdit>("EditSkupina")->setText(v);
            else if (k == "datum") O<TDatum>("DateTimePickerDatumOdsunu")->setDate(datum(v));
            else if (k == "uhyn") O<TDatum>("DateTimePickerDatUh")->setDate(datum(v));
            else if (k == "udalost") {
                // Changes the event with no focus change, so the new event's field rules are not
                // applied and fields opened by the earlier event keep their values for the save to
                // check.
                auto *udalost = O<TLookupCombo>("DBLookupComboBoxUdalost");
                // The index found is not checked here; an unknown code sets -1, no event.
                udalost->setCurrentIndex(udalost->findText(v + " - ", Qt::MatchStartsWith));
            } else QFAIL(qPrintable("unknown field " + k));
        }
    }
    // The texts of the chosen animals in the order the list shows them, e.g. "SK 000000000101".
    QStringList Zoznam() const
    {
        QStringList polozky;
        auto *zoznam = O<QListWidget>("ListBoxVyber");
        for (int i = 0; i < zoznam->count(); ++i)
            polozky << zoznam->item(i)->text();
        return polozky;
    }
    // Clicks the save button directly; the messages that follow are recorded at once, so the
    // caller can compare them right after.
    void Uloz() { QTest::mouseClick(O<QPushButton>("BitBtnUloz"), Qt::LeftButton); }
    // Saves by the button's shortcut Alt+U, no field left, and waits for the
    // save's first message (the button clicks after its short animation).
    void UlozKlavesou()
    {
        // The shortcut goes to the window, so no field loses focus and no exit handler runs before
        // the save's checks.
        QTest::keyClick(okno.get(), Qt::Key_U, Qt::AltModifier);
        // Polls until the first message is recorded; asserting right after the key press would run
        // before the delayed click.
        QTRY_VERIFY(!spravy->Zaznam.isEmpty());
    }
    // The recorded messages in the order shown, each in the form Sprava gives, ready to compare
    // with a data row's list.
    QStringList Spravy() const
    {
        QStringList texty;
        for (const TSprava &s : spravy->Zaznam)
            texty << Sprava(s);
        return texty;
    }
    // Empty when no widget has focus, so a comparison then fails with an empty name rather than a
    // crash.
    QString Fokus() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

private slots:
    // The test database is prepared once; each test's changes begin with ZacniTest and end with
    // SkonciTest.
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        // Started before the window is built, so the window's own reads fall within this test's
        // database work.
        ZacniTest();
        // The main window's current farm as the departure window reads it: id 1, number A10001,
        // whose name the caption shows.
        hlavny.AktFarmaID = 1;
        hlavny.AktCisFarmy = "A10001";
        hlavny.AktNazovFarmy = "PD Dolný Háj";
        // Built in dependency order: reports from the data module, the movement document from
        // those, the departure window from the document.
        zostavy = std::make_unique<TDataModuleZostavy>(*dm);
        premiestnenie = std::make_unique<TFormPremiestnenie>(*dm, hlavny, *zostavy);
        okno = std::make_unique<TFormOdsun>(*dm, hlavny, *premiestnenie);
    }
    void cleanup()
    {
        // Destroyed in reverse order, the window first, since it holds a reference to the document
        // and the document to the reports.
        okno.reset();
        premiestnenie.reset();
        zostavy.reset();
        // Only chybaDatabazyNaTretiomZvierati creates this trigger; IF EXISTS makes the drop
        // harmless after every other test, and it runs before SkonciTest.
        TestDB::Vykonaj(db(), "DROP TRIGGER IF EXISTS chyba_tretieho");
        SkonciTest();
    }

    // The caption names the farm; closing rebuilds the main window's tree.
    void otvorenieAZatvorenie()
    {
        // The window opens for farm 1, the current farm init set.
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        QCOMPARE(okno->windowTitle(), QStringLiteral("Nový odsun z farmy A10001 PD Dolný Háj"));
        QCOMPARE(O<TLookupCombo>("DBLookupComboBoxUdalost")->currentIndex(), -1);
        QCOMPARE(O<QLineEdit>("EditSkupina")->text(), QStringLiteral("0"));
        QCOMPARE(O<TDatum>("DateTimePickerDatumOdsunu")->date(), QDate::currentDate());
        // The departure date can't be later than today.
        QCOMPARE(O<TDatum>("DateTimePickerDatumOdsunu")->maximumDate(), QDate::currentDate());
        // The destination states are every state but the home one.
        auto *staty = O<TLookupCombo>("DBLookupComboBoxStatKam");
        // The list must not be empty, or the two key checks below would prove nothing.
        QVERIFY(staty->count() > 0);
        QVERIFY(!staty->Kluce().contains("SK"));
        QVERIFY(staty->Kluce().contains("AT"));
        // Closing goes through the end button; the main window's record must then hold exactly one
        // call, to rebuild its tree.
        QTest::mouseClick(O<QPushButton>("BitBtnKoniec"), Qt::LeftButton);
        QVERIFY(!okno->isVisible());
        QCOMPARE(hlavny.Volania, QStringList{"NacitajStrom"});
    }

    // Enter walks from the event list round the window with a sale to a farm
    // and an animal picked, through the picker's controls and the buttons,
    // and changes no choice; nothing is written.
    void enterNemeniVolby()
    {
        // The sale to farm C33333 and the picked cow open the farm field and the picker, so the
        // walk passes through every kind of control.
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Zvol("00"));
        KROK(Vypln({{"farma", "C33333"}}));
        KROK(Vyber({"000000000101"}));
        // Snapshots of every choice, the list and the whole pohyby table, compared after the walk.
        const QStringList volby = TestOkno::Volby(okno.get());
        const QStringList zoznam = Zoznam();
        const QStringList pohyby = TestDB::Riadky(db(), "SELECT * FROM pohyby ORDER BY id_pohybu");
        // Messages are cleared so a failed walk reports only the messages raised on the way.
        spravy->Vymaz();
        // The walk starts at the event list; an empty path means it failed, and the failure text
        // then names the focused control and the messages to show where it stopped.
        const QList<QWidget *> cesta = TestOkno::PrejdiEnterom(O<TLookupCombo>("DBLookupComboBoxUdalost"), 150);
        QVERIFY2(!cesta.isEmpty(), qPrintable(Fokus() + " | " + Spravy().join(" | ")));
        // The path must reach the save button and the date picker, so Enter passes through them
        // and the table comparison shows that Enter on the button does not save.
        QVERIFY(cesta.contains(O<QPushButton>("BitBtnUloz")));
        QVERIFY(cesta.contains(O<TDatum>("DateTimePickerDatumOdsunu")));
        QCOMPARE(TestOkno::Volby(okno.get()), volby);
        QCOMPARE(Zoznam(), zoznam);
        QCOMPARE(TestDB::Riadky(db(), "SELECT * FROM pohyby ORDER BY id_pohybu"), pohyby);
        QVERIFY(okno->isVisible());
    }

    // Which destination fields an event opens, every control of the group;
    // leaving the list with no event applies the catalogue's first row (00).
    void poliaPodlaUdalosti_data()
    {
        // Each row names the event by code and the groups of controls it leaves enabled, one word
        // per group.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("otvorene");  // farm, state, owner and group (IČO, labels, buttons), death date
        QTest::addColumn<QStringList>("spravy");
        QTest::newRow("00 k držiteľovi") << "00" << "farma majitel" << QStringList();
        QTest::newRow("žiadna: prvý riadok číselníka") << "" << "farma majitel" << QStringList();
        QTest::newRow("93 rušenie prísunu") << "93" << "farma" << QStringList();
        QTest::newRow("80 export") << "80" << "farma stat" << QStringList();
        QTest::newRow("96 rušenie importu") << "96" << "stat" << QStringList();
        QTest::newRow("51 bez cieľa") << "51" << "" << QStringList();
        // Choosing 41 also raises its information reminder, with an empty caption.
        QTest::newRow("41 pripomienka") << "41" << ""
                                        << QStringList{Sprava(TextPripomienky41, "", TIkona::Informacia)};
    }
    void poliaPodlaUdalosti()
    {
        QFETCH(QString, kod);
        QFETCH(QString, otvorene);
        QFETCH(QStringList, spravy);
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Zvol(kod));
        // An empty string splits into no words, so rows like 51 expect every listed control
        // disabled.
        const QStringList o = otvorene.split(' ', Qt::SkipEmptyParts);
        // Each control belongs to one group; for "80 export" the farm field, its button and the
        // state list are enabled, while the IČO, group controls and death date are disabled.
        const QList<std::pair<const char *, QString>> ovladace = {
            {"EditFarmaKam", "farma"}, {"SpeedButtonVyberFarmu", "farma"}, {"DBLookupComboBoxStatKam", "stat"},
            {"LabelICO", "majitel"}, {"MaskEditICO", "majitel"}, {"SpeedButtonVyberMaj", "majitel"},
            {"LabelSkupina1", "majitel"}, {"LabelSkupina2", "majitel"}, {"EditSkupina", "majitel"},
            {"DateTimePickerDatUh", "uhyn"}};
        // A control must be enabled exactly when its group is named; the failure message names the
        // control.
        for (const auto &[meno, skupina] : ovladace)
            QVERIFY2(O<QWidget>(meno)->isEnabled() == o.contains(skupina), meno);
        // Only code 41 may raise a message here; every other row expects none.
        QCOMPARE(Spravy(), spravy);
    }

    // A field that the new event closes is emptied with it.
    void zatvorenePolePrazdne()
    {
        // Event 80 opens farm and state, so both take values first.
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Zvol("80"));
        O<TLookupCombo>("DBLookupComboBoxStatKam")->NastavKluc("AT");
        KROK(Zadaj("EditFarmaKam", "AT1234"));
        // 96 leaves only the state open, so the farm is emptied and AT stays.
        KROK(Zvol("96"));
        QCOMPARE(O<QLineEdit>("EditFarmaKam")->text(), QString());
        QCOMPARE(O<TLookupCombo>("DBLookupComboBoxStatKam")->Kluc(), QStringLiteral("AT"));
        // 00 closes the state list, which is emptied both as a key and as a selection.
        KROK(Zvol("00"));
        QCOMPARE(O<TLookupCombo>("DBLookupComboBoxStatKam")->Kluc(), QString());
        QCOMPARE(O<TLookupCombo>("DBLookupComboBoxStatKam")->currentIndex(), -1);
    }

    // Leaving the destination farm: its form by field class, and a rendering
    // plant opening the death date for a sale.
    void farmaKam_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("farma");
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<bool>("uhyn");
        // The length message has no caption and no icon and starts with a space; the form message
        // is an error captioned "Odsun".
        const QString dlzka = Sprava(" Nesprávne číslo farmy", "", TIkona::Ziadna);
        const QString tvar = Sprava("Nekorektne uvedené označenie farmy !", "Odsun", TIkona::Chyba);
        QTest::newRow("farma") << "00" << "100001" << "" << false;
        // VZP followed by digits and K followed by digits open the death date for event 00.
        QTest::newRow("VZP s číslami") << "00" << "VZP123" << "" << true;
        QTest::newRow("kafiléria K") << "00" << "K00001" << "" << true;
        // "VZPABC" is refused for its form, yet the death date is still opened.
        QTest::newRow("VZP s písmenami") << "00" << "VZPABC" << tvar << true;
        QTest::newRow("písmeno na konci") << "00" << "X1234A" << tvar << false;
        QTest::newRow("krátka") << "00" << "AB12" << dlzka << false;
        QTest::newRow("prázdna k držiteľovi") << "00" << "" << dlzka << false;
        // Under 93 the same rendering plant does not open the death date.
        QTest::newRow("93 kafiléria bez úhynu") << "93" << "K00001" << "" << false;
        // For export only the length is checked: an empty farm passes and any six characters pass,
        // while four are too short.
        QTest::newRow("export prázdny") << "80" << "" << "" << false;
        QTest::newRow("export krátky") << "80" << "AT12" << dlzka << false;
        QTest::newRow("export ľubovoľný tvar") << "80" << "ATXXXX" << "" << false;
    }
    // The farm is left through Zadaj, so its exit check is what gives the message.
    void farmaKam()
    {
        QFETCH(QString, kod);
        QFETCH(QString, farma);
        QFETCH(QString, sprava);
        QFETCH(bool, uhyn);
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Zvol(kod));
        KROK(Zadaj("EditFarmaKam", farma));
        QCOMPARE(Spravy(), sprava.isEmpty() ? QStringList() : QStringList{sprava});
        // With a message, focus goes back to the farm field; without one it stays where Opusti put
        // it.
        QCOMPARE(Fokus(), sprava.isEmpty() ? QStringLiteral("BitBtnKoniec") : QStringLiteral("EditFarmaKam"));
        QCOMPARE(O<TDatum>("DateTimePickerDatUh")->isEnabled(), uhyn);
    }

    // Leaving the IČO fills a short one with zeros; leaving the group order
    // takes one digit only.
    void icoASkupina()
    {
        // Event 00 opens the IČO and group fields.
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Zvol("00"));
        // Five digits are padded to eight with leading zeros: "12345" becomes "00012345".
        KROK(Zadaj("MaskEditICO", "12345"));
        QCOMPARE(O<QLineEdit>("MaskEditICO")->text(), QStringLiteral("00012345"));
        // Nine digits are already past eight and stay as typed.
        KROK(Zadaj("MaskEditICO", "123456789"));
        QCOMPARE(O<QLineEdit>("MaskEditICO")->text(), QStringLiteral("123456789"));
        KROK(Zadaj("EditSkupina", "7"));
        QCOMPARE(Spravy(), QStringList());
        // A letter gives an error captioned "Prísun", not "Odsun", and focus goes back to the
        // group field.
        KROK(Zadaj("EditSkupina", "A"));
        QCOMPARE(Spravy(), QStringList{Sprava("Nekorektne uvedené číslo skupiny (len 0,1..9)!", "Prísun",
                                              TIkona::Chyba)});
        QCOMPARE(Fokus(), QStringLiteral("EditSkupina"));
    }

    // Each check of a save: its message, caption and icon, the field it
    // focuses, and nothing written; two broken checks: the first one wins.
    void kontrolaOdsunu_data()
    {
        // Each row gives the event, the fields, the one expected error message and caption, and
        // the control that gets the focus.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<TPolia>("polia");  // typed without leaving the fields
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<QString>("titulok");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("bez udalosti") << "" << TPolia{} << "Nekorektne uvedený kód udalosti !" << "Odsun"
                                      << "DBLookupComboBoxUdalost";
        // The farm is left, so the rendering plant opens the death date; "nulovy" then leaves it
        // empty for the save to find.
        QTest::newRow("kafiléria bez dátumu úhynu")
            << "00" << TPolia{{"farma", "K00001"}, {"uhyn", "nulovy"}}
            << "Nie je zadaný dátum úhynu (odsun do kafilérie)!" << "Odsun" << "DateTimePickerDatUh";
        // Departure five days back and death four days back: death is one day later than
        // departure, which the save refuses.
        QTest::newRow("úhyn po odsune") << "00" << TPolia{{"farma", "K00001"}, {"datum", "5"}, {"uhyn", "4"}}
                                        << "Dátum úhynu je väčší ako dátum odsunu!" << "Odsun"
                                        << "DateTimePickerDatUh";
        QTest::newRow("skupina nie je číslo") << "00" << TPolia{{"farma", "C33333"}, {"skupina", "x"}}
                                              << "Nekorektne uvedené číslo skupiny !" << "Prísun" << "EditSkupina";
        // Keys run farma!, stat, udalost: farm and state are filled under 80, then 41 is chosen
        // without leaving the list, so both stay filled and the farm check comes first.
        QTest::newRow("farma aj štát pri strate: farma prvá")
            << "80" << TPolia{{"farma!", "AT1234"}, {"stat", "AT"}, {"udalost", "41"}}
            << "Farma odsunu/exp.farma môže byť zadaná len pri odsune registr. držiteľovi alebo exporte!" << "Odsun"
            << "EditFarmaKam";
        QTest::newRow("bez farmy") << "00" << TPolia{} << "Nie je zadaná farma odsunu !" << "Odsun" << "EditFarmaKam";
        // The farm was only typed, so its exit check never ran and the save's own check finds the
        // form.
        QTest::newRow("farma zlého tvaru, neopustená")
            << "00" << TPolia{{"farma!", "X1234A"}} << "Nekorektne uvedené označenie farmy !" << "Odsun"
            << "EditFarmaKam";
        QTest::newRow("štát pri strate")
            << "80" << TPolia{{"stat", "AT"}, {"udalost", "41"}}
            << "Štát odsunu môže byť zadaný len pri exporte zvieraťa alebo rušení importu !" << "Odsun"
            << "DBLookupComboBoxStatKam";
        QTest::newRow("export bez štátu") << "80" << TPolia{{"farma", "AT1234"}}
                                          << "Nie je zadaný štát odsunu pri exporte !" << "Odsun"
                                          << "DBLookupComboBoxStatKam";
        // Event 51 opens no target field, so only the empty departure date is wrong.
        QTest::newRow("bez dátumu odsunu") << "51" << TPolia{{"datum", "nulovy"}} << "Nesprávny dátum odsunu zvieraťa !"
                                           << "Odsun" << "DateTimePickerDatumOdsunu";
    }
    // Two animals are picked before the event, so no case stops at an empty list.
    void kontrolaOdsunu()
    {
        QFETCH(QString, kod);
        QFETCH(TPolia, polia);
        QFETCH(QString, sprava);
        QFETCH(QString, titulok);
        QFETCH(QString, fokus);
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Vyber({"101", "103"}));
        KROK(Zvol(kod));
        KROK(Vypln(polia));
        // Cleared after filling, so exit messages raised while filling don't count and exactly one
        // message from the save is expected.
        spravy->Vymaz();
        // A full snapshot before the save; the tables must match it afterwards, so a refused save
        // writes nothing.
        const TObsah pred = ObsahTabuliek(db());
        KROK(UlozKlavesou());
        QCOMPARE(Spravy(), QStringList{Sprava(sprava, titulok, TIkona::Chyba)});
        QCOMPARE(Fokus(), fokus);
        POROVNAJ_OBSAH(ObsahTabuliek(db()), pred);
        // A refused save keeps both picked animals in the list.
        QCOMPARE(Zoznam(), QStringList({"SK 000000000101", "SK 000000000103"}));
    }

    // Event 51 needs no target, so the only thing missing is an animal and the save stops at the
    // empty list.
    void prazdnyZoznam()
    {
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Zvol("51"));
        Uloz();
        QCOMPARE(Spravy(), QStringList{Sprava("V zozname na odsun nie je ani jedno zviera.", "", TIkona::Informacia)});
    }

    // The cancellation codes test each chosen animal against the movement it
    // cancels, of any farm; with one missing nothing is written.
    void kontrolaRusenia_data()
    {
        // Each row gives the cancelling event, the state and farm set on the window, the movements
        // already stored, and the animals expected to be refused.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("farma");
        QTest::addColumn<QString>("pohyby");  // (id, Udal_ID, JCNARV, POCisFarmy, PoStat) of the departure day
        QTest::addColumn<QStringList>("chybaju");
        const QString k = "000000000101", t = "000000000103";
        // Builds one VALUES tuple on farm 2, owner 1, state SK, today; farm and state are raw SQL,
        // so '' and NULL differ. p(50, 30, k, "''", "''") gives "(50, 2, 1, 30, 'SK',
        // '000000000101', CURDATE(), '', '')".
        const auto p = [](int id, int udal, const QString &cislo, const QString &farma, const QString &stat) {
            return QStringLiteral("(%1, 2, 1, %2, 'SK', '%3', CURDATE(), %4, %5)")
                .arg(id).arg(udal).arg(cislo, farma, stat);
        };
        QTest::newRow("88 obe zvieratá") << "88" << "" << ""
                                         << p(50, 30, k, "''", "''") + "," + p(51, 33, t, "''", "''")
                                         << QStringList();
        // The cow's 30 is followed by a 31 the same day, so 88 no longer finds it and the cow is
        // refused.
        QTest::newRow("88 prísun 30 už zrušený 31")
            << "88" << "" << "" << p(50, 30, k, "''", "''") + "," + p(51, 31, k, "''", "''") + "," + p(52, 33, t, "''", "''")
            << QStringList{k};
        QTest::newRow("88 bez prísunu") << "88" << "" << "" << p(50, 30, k, "''", "''") << QStringList{t};
        // 93 takes only arrivals 18 from the farm typed in the window; the calf's arrival from
        // D44444 does not count.
        QTest::newRow("93 od tej farmy") << "93" << "" << "C33333"
                                         << p(50, 18, k, "'C33333'", "''") + "," + p(51, 18, t, "'C33333'", "''")
                                         << QStringList();
        QTest::newRow("93 od inej farmy") << "93" << "" << "C33333"
                                          << p(50, 18, k, "'C33333'", "''") + "," + p(51, 18, t, "'D44444'", "''")
                                          << QStringList{t};
        // With no state given, both a NULL and an empty import state pass; with AT, only an import
        // from AT passes.
        QTest::newRow("96 bez štátu, import bez štátu")
            << "96" << "" << "" << p(50, 34, k, "''", "NULL") + "," + p(51, 35, t, "''", "''") << QStringList();
        QTest::newRow("96 so štátom, import bez štátu")
            << "96" << "AT" << "" << p(50, 34, k, "''", "'AT'") + "," + p(51, 35, t, "''", "NULL") << QStringList{t};
        // For 99 events 2 and 32 count, while arrival 18 does not.
        QTest::newRow("99 narodenie a zaradenie")
            << "99" << "" << "" << p(50, 2, k, "''", "NULL") + "," + p(51, 32, t, "''", "''") << QStringList();
        QTest::newRow("99 prísun 18 sa neráta")
            << "99" << "" << "" << p(50, 2, k, "''", "NULL") + "," + p(51, 18, t, "''", "''") << QStringList{t};
    }
    void kontrolaRusenia()
    {
        QFETCH(QString, kod);
        QFETCH(QString, stat);
        QFETCH(QString, farma);
        QFETCH(QString, pohyby);
        QFETCH(QStringList, chybaju);
        // The movements are another farm's: the test is not limited to the current one.
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal,"
                          " POCisFarmy, PoStat) VALUES " + pohyby);
        // The window opens for farm 1, although the movements are stored under farm 2.
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Vyber({"101", "103"}));
        KROK(Zvol(kod));
        // State and farm are set without leaving, so no exit check runs before the save.
        O<TLookupCombo>("DBLookupComboBoxStatKam")->NastavKluc(stat);
        O<QLineEdit>("EditFarmaKam")->setText(farma);
        spravy->Vymaz();
        const TObsah pred = ObsahTabuliek(db());
        Uloz();
        // Success expects the count message first and exactly two new pohyby rows, one per animal.
        if (chybaju.isEmpty()) {
            QCOMPARE(Spravy().first(), Sprava("Odsun 2 zvierat bol vložený.", "", TIkona::Informacia));
            QCOMPARE(ObsahTabuliek(db()).pohyby.size(), pred.pohyby.size() + 2);
            return;
        }
        // Failure expects one message per refused animal, in the row's order, then a summary with
        // their count.
        QStringList ocakavane;
        for (const QString &cislo : chybaju)
            ocakavane << Sprava("Zviera SK" + cislo + " nebolo prisunuté rušeným pohybom a dátumom.", "",
                                TIkona::Informacia);
        ocakavane << Sprava("V zozname na odsun je " + QString::number(chybaju.size()) +
                                " zvierat, ktoré neodpovedajú rušenému pohybu. Nemôžem vykonať odsun.",
                            "", TIkona::Informacia);
        QCOMPARE(Spravy(), ocakavane);
        // Nothing is written when any animal is refused, and the list keeps both.
        POROVNAJ_OBSAH(ObsahTabuliek(db()), pred);
        QCOMPARE(Zoznam().size(), 2);
    }

    // The rows a save leaves, every column, by code and destination: the
    // departure row, the automatic arrival on an own farm, the register row.
    void zapis_data()
    {
        // Each row gives the event, the fields, the expected pohyby rows after the save, the
        // changes to the cow's register row, and the messages in order.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<TPolia>("polia");
        QTest::addColumn<QList<TRiadok>>("pohyby");
        QTest::addColumn<TRiadok>("zviera");  // the cow's register row changed
        QTest::addColumn<QStringList>("spravy");
        // The question text keeps its double space and trailing space as the window shows it.
        const QString odsun = Sprava("Odsun 1 zvierat bol vložený.", "", TIkona::Informacia);
        const QString prisun = Sprava("Automatický prísun 1 zvierat na vlastnú farmu bol vložený.", "", TIkona::Informacia);
        const QString doklad = Sprava("Chceš vytvoriť doklad premiestnenia  ? ", "Nový odsun", TIkona::Informacia);
        // Common to the cow's departures: owner 1, SK 000000000101 and event 19, which code 00
        // writes; odsunKravy lays a case's values over these and then over Odsun.
        const TRiadok kravy{{"Vlastnik_ID", "1"}, {"ZVStat", "SK"}, {"JCNARV", "000000000101"}, {"Udal_ID", "19"}};
        const auto odsunKravy = [&kravy](const TRiadok &hodnoty) {
            TRiadok r = kravy;
            r.insert(hodnoty);
            return Odsun(r);
        };

        // B20002 is own farm 2: the departure carries the owner IČO and group 3 as Uzivatel_ID,
        // and an automatic arrival for owner 2 follows; the register row moves to farm 2 under
        // owner 2.
        QTest::newRow("00 na vlastnú farmu s novým majiteľom")
            << "00" << TPolia{{"farma", "B20002"}, {"ico", "7501011234"}, {"skupina", "3"}}
            << QList<TRiadok>{odsunKravy({{"POCisFarmy", "B20002"}, {"OVlastnik", "7501011234"}, {"Uzivatel_ID", "3"}}),
                              PrisunKravy({{"Vlastnik_ID", "2"}})}
            << TRiadok{{"Farma_ID", "2"}, {"Vlastnik_ID", "2"}} << QStringList{odsun, prisun, doklad};
        // The owner is found by the whole IČO: 75010112 only begins owner 2's.
        QTest::newRow("00 na vlastnú farmu, IČO nikoho")
            << "00" << TPolia{{"farma", "B20002"}, {"ico", "75010112"}, {"skupina", ""}}
            << QList<TRiadok>{odsunKravy({{"POCisFarmy", "B20002"}, {"OVlastnik", "75010112"}}), PrisunKravy({})}
            << TRiadok{{"Farma_ID", "2"}} << QStringList{odsun, prisun, doklad};
        // A foreign farm gets no arrival; the group keeps the 0 the window starts with, and the
        // register row's farm becomes 0.
        QTest::newRow("00 na cudziu farmu so známym IČO")
            << "00" << TPolia{{"farma", "C33333"}, {"ico", "7501011234"}}
            << QList<TRiadok>{odsunKravy({{"POCisFarmy", "C33333"}, {"OVlastnik", "7501011234"}, {"Uzivatel_ID", "0"}})}
            << TRiadok{{"Farma_ID", "0"}} << QStringList{odsun, doklad};
        // Departure and death both three days back, written to the departure row and to the
        // register row's death date.
        QTest::newRow("00 do kafilérie")
            << "00" << TPolia{{"farma", "K00001"}, {"datum", "3"}, {"uhyn", "3"}}
            << QList<TRiadok>{odsunKravy({{"POCisFarmy", "K00001"}, {"DatUdal", Den(3)}, {"DatUh", Den(3)},
                                          {"Uzivatel_ID", "0"}})}
            << TRiadok{{"Farma_ID", "0"}, {"DatUh", Den(3)}} << QStringList{odsun, doklad};
        // Cancelling an arrival to an own farm writes event 25 out and an arrival with event 15
        // and cancellation mark X, with no document question.
        QTest::newRow("93 na vlastnú farmu")
            << "93" << TPolia{{"farma", "B20002"}}
            << QList<TRiadok>{odsunKravy({{"Udal_ID", "25"}, {"POCisFarmy", "B20002"}, {"Poznamka", "rušenie prísunu 00"}}),
                              PrisunKravy({{"Udal_ID", "15"}, {"Poznamka", "rušenie odsunu 00"}, {"Rusenie", "X"}})}
            << TRiadok{{"Farma_ID", "2"}} << QStringList{odsun, prisun};
        QTest::newRow("93 na cudziu farmu")
            << "93" << TPolia{{"farma", "C33333"}}
            << QList<TRiadok>{odsunKravy({{"Udal_ID", "25"}, {"POCisFarmy", "C33333"}, {"Poznamka", "rušenie prísunu 00"}})}
            << TRiadok{{"Farma_ID", "0"}} << QStringList{odsun};
        // One row per code: 41, 51 and 61 write events 21, 22 and 23 ten days back, and the
        // register takes that date as death; only 41 adds its note and the reminder before the
        // departure message.
        for (const auto &[kod, udal, poznamka] : {std::tuple{"41", "21", "potvrdenie veterinárom"},
                                                  std::tuple{"51", "22", ""}, std::tuple{"61", "23", ""}})
            QTest::addRow("%s úhyn", kod)
                << kod << TPolia{{"datum", "10"}}
                << QList<TRiadok>{odsunKravy({{"Udal_ID", udal}, {"DatUdal", Den(10)}, {"Poznamka", poznamka}})}
                << TRiadok{{"Farma_ID", "0"}, {"DatUh", Den(10)}}
                << (QString(kod) == "41" ? QStringList{Sprava(TextPripomienky41, "", TIkona::Informacia), odsun}
                                         : QStringList{odsun});
        // Export writes event 24 with the foreign farm and the state AT.
        QTest::newRow("80 export")
            << "80" << TPolia{{"farma", "AT1234"}, {"stat", "AT"}}
            << QList<TRiadok>{odsunKravy({{"Udal_ID", "24"}, {"POCisFarmy", "AT1234"}, {"PoStat", "AT"}})}
            << TRiadok{{"Farma_ID", "0"}} << QStringList{odsun};
        // Loss needs no field and writes event 20.
        QTest::newRow("40 strata") << "40" << TPolia{}
                                   << QList<TRiadok>{odsunKravy({{"Udal_ID", "20"}})} << TRiadok{{"Farma_ID", "0"}}
                                   << QStringList{odsun};
    }
    void zapis()
    {
        QFETCH(QString, kod);
        QFETCH(TPolia, polia);
        QFETCH(QList<TRiadok>, pohyby);
        QFETCH(TRiadok, zviera);
        QFETCH(QStringList, spravy);
        // The arrival that 93 cancels.
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy)"
                          " VALUES (1, 1, 18, 'SK', '000000000101', CURDATE(), '" + polia.value("farma") + "')");
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Vyber({"101"}));
        KROK(Zvol(kod));
        KROK(Vypln(polia));
        // The snapshot is taken after filling, so it holds the rows before the save; the case's
        // rows and register changes are then laid over it.
        TObsah ocakavany = ObsahTabuliek(db());
        ocakavany.pohyby << pohyby;
        // Only the cow's register row is changed, found through kravaKluc.
        for (TRiadok &r : ocakavany.zvierata)
            if (r.value("ZVStat") + r.value("JCNARV") == kravaKluc)
                r.insert(zviera);
        // Event 00 asks about the movement document; the queued No answers it, so no document
        // opens.
        if (kod == "00")
            this->spravy->Odpovede << TOdpoved::Nie;  // no movement document
        Uloz();
        QCOMPARE(Spravy(), spravy);
        // The second argument is the number of pohyby rows before the save.
        POROVNAJ_OBSAH(ObsahTabuliek(db(), ocakavany.pohyby.size() - pohyby.size()), ocakavany);
        // The save's end: the list empty, the animal gone from the offer, the fields reset.
        QCOMPARE(Zoznam(), QStringList());
        QCOMPARE(O<QLabel>("LabelPocetZvierat")->text(), QStringLiteral("0"));
        QCOMPARE(O<TLookupCombo>("DBLookupComboBoxUdalost")->currentIndex(), -1);
        QCOMPARE(O<QLineEdit>("EditFarmaKam")->text(), QString());
        QCOMPARE(O<QLineEdit>("MaskEditICO")->text(), QString());
    }

    // 88 writes only the departure row: the register row stays.
    void zrusenieZmetania()
    {
        // The cow's 33 today on farm 1 is what 88 cancels.
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal)"
                          " VALUES (1, 1, 33, 'SK', '000000000101', CURDATE())");
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Vyber({"101"}));
        KROK(Zvol("88"));
        TObsah ocakavany = ObsahTabuliek(db());
        // The expected departure is event 31 with its note; the register part of the snapshot is
        // left untouched.
        ocakavany.pohyby << Odsun({{"Vlastnik_ID", "1"}, {"Udal_ID", "31"}, {"ZVStat", "SK"},
                                   {"JCNARV", "000000000101"}, {"Poznamka", "rušenie 08/09"}});
        Uloz();
        QCOMPARE(Spravy(), QStringList{Sprava("Odsun 1 zvierat bol vložený.", "", TIkona::Informacia)});
        POROVNAJ_OBSAH(ObsahTabuliek(db(), ocakavany.pohyby.size() - 1), ocakavany);
    }

    // Five animals, the third refused by the database: nothing of the save
    // stays, the error is shown, the list keeps its five entries.
    void chybaDatabazyNaTretiomZvierati()
    {
        // Two more animals, with movements, make five on farm 1 so the picked order puts 103
        // third.
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie)"
                          " VALUES (1, 1, 'SK', '000000000104', '2024-01-01', '1'), (1, 1, 'SK', '000000000105', '2024-01-01', '2')");
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal)"
                          " VALUES (1, 1, 2, 'SK', '000000000104', '2024-01-01'), (1, 1, 1, 'SK', '000000000105', '2024-01-01')");
        // The trigger fails every update of 103's register row, so the save fails after two
        // animals are already done.
        VYKONAJ_SQL(db(), "CREATE TRIGGER chyba_tretieho BEFORE UPDATE ON RegZv FOR EACH ROW"
                          " IF NEW.JCNARV = '000000000103' THEN"
                          " SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Zápis zlyhal'; END IF");
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Vyber({"101", "102", "103", "104", "105"}));
        KROK(Zvol("00"));
        KROK(Zadaj("EditFarmaKam", "B20002"));
        const TObsah pred = ObsahTabuliek(db());
        Uloz();
        // The database's own text follows "Chyba: ", captioned "Odsun".
        QCOMPARE(Spravy(), QStringList{Sprava("Chyba: Zápis zlyhal", "Odsun", TIkona::Chyba)});
        // Unchanged tables show the two animals written before the failure were undone too.
        POROVNAJ_OBSAH(ObsahTabuliek(db()), pred);
        // List and farm field are kept so the user can save again.
        QCOMPARE(Zoznam(), QStringList({"SK 000000000101", "SK 000000000102", "SK 000000000103", "SK 000000000104",
                                        "SK 000000000105"}));
        QCOMPARE(O<QLineEdit>("EditFarmaKam")->text(), QStringLiteral("B20002"));
    }

    // The list outlives the window: an animal that has left the farm since
    // it was chosen is refused and nothing is written.
    void zvieraUzNieJeNaFarme()
    {
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        // The animals are picked, then the window closes with its list kept.
        KROK(Vyber({"101", "102"}));
        QTest::mouseClick(O<QPushButton>("BitBtnKoniec"), Qt::LeftButton);
        // 102 moves to farm 2 while the window is closed.
        VYKONAJ_SQL(db(), "UPDATE RegZv SET Farma_ID = 2 WHERE JCNARV = '000000000102'");
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        // Reopening keeps both animals, including the one no longer on farm 1.
        QCOMPARE(Zoznam(), QStringList({"SK 000000000101", "SK 000000000102"}));
        KROK(Zvol("51"));
        const TObsah pred = ObsahTabuliek(db());
        Uloz();
        QCOMPARE(Spravy(), QStringList{Sprava("Dané zviera nie je na farme. Nemôžem ho odsunúť.", "Odsun",
                                              TIkona::Chyba)});
        // Unchanged tables show that 101, though still on the farm, was not written either.
        POROVNAJ_OBSAH(ObsahTabuliek(db()), pred);
        // The list points at row 1, the refused animal 102.
        QCOMPARE(O<QListWidget>("ListBoxVyber")->currentRow(), 1);
    }

    // A sale goes on to the movement document, filled in from the sale and
    // reading the committed rows.
    void dokladPremiestnenia()
    {
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Vyber({"101", "103"}));
        KROK(Zvol("00"));
        KROK(Zadaj("EditFarmaKam", "C33333"));
        KROK(Zadaj("MaskEditICO", "7501011234"));
        // Group and date are set directly, no exit check, so the document must take them from the
        // window's fields.
        O<QLineEdit>("EditSkupina")->setText("4");
        O<TDatum>("DateTimePickerDatumOdsunu")->setDate(QDate::currentDate().addDays(-2));
        // Stay empty and -1 unless the timer below finds the document open.
        QStringList vDoklade;
        int zapisanych = -1;
        // Fires once, on the first pass of an event loop, here the document's modal loop during
        // the save; if no document is the active modal widget then, it returns and the comparisons
        // below fail.
        QTimer::singleShot(0, this, [&] {
            auto *doklad = qobject_cast<TFormPremiestnenie *>(QApplication::activeModalWidget());
            if (!doklad)
                return;
            vDoklade << TestOkno::Ovladac<TDatum>(doklad, "DateTimePickerDatumPrem")->date().toString(Qt::ISODate)
                     << TestOkno::Ovladac<QLineEdit>(doklad, "MaskEditFarmaKam")->text()
                     << TestOkno::Ovladac<QLineEdit>(doklad, "MaskEditICO")->text()
                     << TestOkno::Ovladac<QLineEdit>(doklad, "EditSkupina")->text();
            // Another connection sees the departure: it is committed.
            {
                // A separate connection sees only committed rows, so two rows here show the save
                // is committed before the document opens.
                QSqlDatabase ina = QSqlDatabase::cloneDatabase(db(), "ine_spojenie");
                if (ina.open()) {
                    QSqlQuery dotaz(ina);
                    if (dotaz.exec("SELECT COUNT(*) FROM pohyby WHERE Udal_ID = 19 AND POCisFarmy = 'C33333'") &&
                        dotaz.next())
                        zapisanych = dotaz.value(0).toInt();
                }
            }
            // Removed after the block, when no QSqlDatabase object for it remains.
            QSqlDatabase::removeDatabase("ine_spojenie");
            // Closes the document so the save can return.
            doklad->reject();
        });
        // Yes to the document question, so the document opens.
        spravy->Odpovede << TOdpoved::Ano;
        Uloz();
        // The document shows the date two days back, the farm, the IČO and group 4 from the
        // window.
        QCOMPARE(vDoklade, QStringList({Den(2), "C33333", "7501011234", "4"}));
        QCOMPARE(zapisanych, 2);
        QCOMPARE(Spravy(), QStringList({Sprava("Odsun 2 zvierat bol vložený.", "", TIkona::Informacia),
                                        Sprava("Chceš vytvoriť doklad premiestnenia  ? ", "Nový odsun",
                                               TIkona::Informacia)}));
    }
};

QTEST_MAIN(TestOdsun)
#include "tst_odsun.moc"
