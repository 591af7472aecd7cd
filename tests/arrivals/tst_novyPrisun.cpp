// The new-arrival window against the test database: the control states of
// each kind of event and the checks as fields are left.
#include <QAbstractItemView>
#include <QCalendarWidget>

#include "OdpovedeOknam.h"
#include "OknoNovehoPrisunu.h"
#include "TestKlavesnica.h"
#include "TestMriezka.h"

class TestNovyPrisun : public TTestOknaNovehoPrisunu
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test function; what it prepares is then used by
    // every slot below, and the slots run in the order they are declared.
    void initTestCase() { PripravOkno(); }
    // Qt Test calls this before each test function and before each row of a data-driven one, so
    // every row begins from what it sets up, although the window itself may keep states from the
    // row before.
    void init() { ZacniTestOkna(); }
    // Called after each test function and after each data row, pairing with init().
    void cleanup() { SkonciTestOkna(); }
    // Called once after the last test function, ending what initTestCase() prepared.
    void cleanupTestCase() { ZrusOkno(); }

    // Checks the window as it stands right after showing, before any event is chosen: title with
    // the farm, the arrival count in the status bar, the grid's captions and order, the focus, the
    // bounds and defaults of the controls, and which event codes are offered.
    void oknoPoZobrazeni()
    {
        QCOMPARE(okno->windowTitle(), QStringLiteral("Nový prísun (vrátane opravných kódov) na farmu A10001 PD Dolný Háj"));
        QCOMPARE(Ovladac<QStatusBar>("StatusBarPrisuny")->currentMessage(), QStringLiteral("Počet prísunov: 4"));
        const QTableView *mriezka = Ovladac<QTableView>("DBGridPrisuny");
        const QAbstractItemModel *prisuny = mriezka->model();
        // The list's own captions, then the columns under their names, each
        // with a tooltip saying what it holds; no caption is cut.
        const QStringList mena{"OtLinia", "Otregister", "MaStat", "MaJCNARV", "DatUh", "PL1", "Pk1", "PL2", "Pk2",
                               "PL3", "Pk3", "PL4", "Pk4", "PL5", "KodFarby", "PovStat", "PovNARV", "DonorStat",
                               "DonorJCNARV", "DatumEvid"};
        // Nine captioned columns come first and the twenty raw names follow, so Titulky must
        // return exactly twenty-nine entries in this order.
        QCOMPARE(TestMriezka::Titulky(*mriezka),
                 QStringList({"Ušná značka-štát", "Ušná značka-číslo NARV", "Dátum prísunu", "Kód", "Popis udalosti",
                              "Farm-odkiaľ", "Štát-odkiaľ", "Dátum narodenia", "Pohlavie"}) + mena);
        QCOMPARE(TestMriezka::TitulkyBezPopisu(*mriezka, mena), QStringList());
        QCOMPARE(TestMriezka::OrezaneTitulky(*mriezka), QStringList());
        // Column 3 is the fourth caption, "Kód", so row 0 of the model must carry the code of the
        // newest arrival.
        QCOMPARE(prisuny->index(0, 3).data().toString(), QStringLiteral("02"));  // newest first
        QVERIFY(Combo("DBLookupComboBoxUdalost")->hasFocus());
        // The arrival date cannot be picked later than today; the "zajtra" rows of datumyPisane
        // are refused at this bound.
        QCOMPARE(Datum("DateTimePickerDatumPrisunu")->maximumDate(), QDate::currentDate());
        // The production type starts at "0", the value zameranieMatky expects a refused click to
        // fall back to.
        QCOMPARE(Radio("DBRadioGroupUzitZam")->Hodnota(), QStringLiteral("0"));
        // The farm field and the sex radio already accept input, while the group box checked next
        // does not.
        QVERIFY(Edit("DBEditFarmaPrisunu")->isEnabled() && Radio("DBRadioGroupPohlavie")->isEnabled());
        QVERIFY(!Ovladac<QGroupBox>("GroupBoxPrisuny")->isEnabled());
        QVERIFY(Combo("DBLookupComboBoxMajitel")->isEnabled());
        // Each item text starts with its event code, so left(2) yields the code, as at 561 where
        // "02" is read the same way; 00 must be offered, 21, 22 and 40 must not.
        QStringList kody;
        for (int i = 0; i < Combo("DBLookupComboBoxUdalost")->count(); ++i)
            kody << Combo("DBLookupComboBoxUdalost")->itemText(i).left(2);
        QVERIFY(!kody.contains("21") && !kody.contains("22") && kody.contains("00") && !kody.contains("40"));
    }

    // A purchase with "samica" preset: Enter walks from the event list round
    // the whole window, through the sex radio, the production type and the
    // buttons, and changes no choice; nothing is saved.
    void enterNemeniVolby()
    {
        // Event 00 comes first because, as ovladacePodlaUdalosti shows for 00, it opens the farm,
        // sex and animal data fields filled next.
        KROK(Zvol("00"));
        KROK(Vypln({{"cislo", "000204811537"}, {"farma", "B20001"}, {"datnar", "400"}, {"pohlavie", "1"},
                    {"pl1", "SS"}, {"pk1", "100"}}));
        // Both snapshots are taken before the walk, so any choice or record changed by Enter shows
        // up at 67 and 69.
        const QStringList volby = TestOkno::Volby(okno.get());
        const QStringList pohyby = Pohyby();
        // Cleared so that the failure text at 63 lists only the messages raised by the walk.
        spravy->Vymaz();
        // The walk starts at the event list and returns the widgets it passed; an empty result
        // means it stalled, and the failure then names the focused control and the messages.
        const QList<QWidget *> cesta = TestOkno::PrejdiEnterom(Combo("DBLookupComboBoxUdalost"));
        QVERIFY2(!cesta.isEmpty(), qPrintable(Fokus() + " | " + spravy->Texty().join(" | ")));
        // Only the checked sex button "1" is on the path and the unchecked "2" is not, so Enter
        // passes a radio group through its checked button only.
        QVERIFY(cesta.contains(Radio("DBRadioGroupPohlavie")->Polozka("1")));
        QVERIFY(!cesta.contains(Radio("DBRadioGroupPohlavie")->Polozka("2")));
        // The save button is reached, yet the comparison at 69 shows no new record.
        QVERIFY(cesta.contains(Tlacidlo("BitBtnUloz")));
        QCOMPARE(TestOkno::Volby(okno.get()), volby);
        QCOMPARE(Radio("DBRadioGroupPohlavie")->Hodnota(), QStringLiteral("1"));
        QCOMPARE(Pohyby(), pohyby);
        // Still shown after Enter has passed the buttons, so none of them closed the window.
        QVERIFY(okno->isVisible());
    }

    // The first click on the event list opens it: no field was left, so no
    // message, whether or not an event was chosen before; leaving the list
    // with no event chosen sets nothing up and refuses nothing.
    void prvyKlikNaUdalost()
    {
        auto *udalost = Combo("DBLookupComboBoxUdalost");
        // Focus starts on the arrival date, so the click is a real entry into the event list from
        // another control.
        Datum("DateTimePickerDatumPrisunu")->setFocus();
        QTest::mouseClick(udalost, Qt::LeftButton);
        // The popup opens through the event loop, so QTRY_VERIFY polls until it shows.
        QTRY_VERIFY(udalost->view()->isVisible());
        QCOMPARE(spravy->Texty(), QStringList());
        // Escape closes the popup without choosing, leaving the index at -1, which means no event
        // is chosen.
        QTest::keyClick(udalost->view(), Qt::Key_Escape);
        QTRY_VERIFY(!udalost->view()->isVisible());
        QCOMPARE(udalost->currentIndex(), -1);
        // A second open, this time with the list already holding the focus, must also pass without
        // a message.
        QTest::mouseClick(udalost, Qt::LeftButton);
        QTRY_VERIFY(udalost->view()->isVisible());
        QTest::keyClick(udalost->view(), Qt::Key_Escape);
        QTRY_VERIFY(!udalost->view()->isVisible());
        QVERIFY(udalost->hasFocus());
        // Tab leaves the list with no event chosen; focus moves on to the arrival date and nothing
        // is refused.
        QTest::keyClick(udalost, Qt::Key_Tab);
        QCOMPARE(spravy->Texty(), QStringList());
        QCOMPARE(Fokus(), QStringLiteral("DateTimePickerDatumPrisunu"));
    }

    // The arrival and birth dates typed as the user types them: taken as
    // typed, or refused at their bound with the focus and the text kept.
    void datumyPisane_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("pisane");
        QTest::addColumn<QString>("sprava");  // empty: taken
        // Both dates are taken when the rows are built, so the expected texts match the day the
        // test runs.
        const QDate dnes = QDate::currentDate();
        // Day 15 of month 3, three years back, is a valid past day in any year, so each format
        // below must be accepted; for example "ddMMyy" types six digits starting with 1503.
        const QDate d(dnes.year() - 3, 3, 15);
        // Tomorrow, spelled as the refusal message spells it, one day past the bound checked at
        // 40.
        const QString zajtra = dnes.addDays(1).toString("dd.MM.yyyy");
        // The same seven rows are built for each picker, fourteen rows in all.
        for (const char *pole : {"DateTimePickerDatumPrisunu", "DateTimePickerDatumNarodenia"}) {
            const QString p = QString::fromLatin1(pole);
            QTest::newRow(qPrintable(p + " d.M.yyyy")) << p << d.toString("d.M.yyyy") << QString();
            QTest::newRow(qPrintable(p + " dd.MM.yyyy")) << p << d.toString("dd.MM.yyyy") << QString();
            QTest::newRow(qPrintable(p + " d.M.yy")) << p << d.toString("d.M.yy") << QString();
            QTest::newRow(qPrintable(p + " ddMMyyyy")) << p << d.toString("ddMMyyyy") << QString();
            QTest::newRow(qPrintable(p + " ddMMyy")) << p << d.toString("ddMMyy") << QString();
            QTest::newRow(qPrintable(p + " zajtra")) << p << zajtra << "Dátum " + zajtra + " nemôže byť neskorší ako dnešný dátum " + dnes.toString("dd.MM.yyyy") + ".";
            // February has no day 30 in any year, so this is refused as an invalid date rather
            // than as a date past today; the year is last year's so that only the day is wrong.
            QTest::newRow(qPrintable(p + " 30.2.")) << p << QString("30.02.%1").arg(dnes.year() - 1)
                                                    << QString("„30.02.%1“ nie je platný dátum. Zadajte dátum v tvare dd.mm.rrrr, napríklad 05.05.2026.").arg(dnes.year() - 1);
        }
    }
    void datumyPisane()
    {
        QFETCH(QString, pole);
        QFETCH(QString, pisane);
        QFETCH(QString, sprava);
        // Event 00 opens both the arrival date and the birth date, so both pickers accept input.
        KROK(Zvol("00"));
        auto *datum = Ovladac<TDatum>(qPrintable(pole));
        // Entering by Tab and selecting all makes the typed text replace the whole current
        // content, as when a user tabs into the field.
        datum->setFocus(Qt::TabFocusReason);
        datum->selectAll();
        // Cleared so that only the messages raised by leaving the field are compared.
        spravy->Vymaz();
        QTest::keyClicks(datum, pisane);
        // Leaving the field with Tab is what triggers the check.
        QTest::keyClick(datum, Qt::Key_Tab);
        if (sprava.isEmpty()) {
            QCOMPARE(spravy->Texty(), QStringList());
            // Whatever format was typed, the accepted text is shown as dd.MM.yyyy, so each of the
            // five formats must come out as the same string.
            QCOMPARE(datum->text(), QDate(QDate::currentDate().year() - 3, 3, 15).toString("dd.MM.yyyy"));
            QVERIFY(Fokus() != pole);
        } else {
            QCOMPARE(spravy->Texty(), QStringList{sprava});
            // On refusal the focus stays in the field and the text is kept exactly as typed, not
            // reformatted.
            QCOMPARE(Fokus(), pole);
            QCOMPARE(datum->text(), pisane);
        }
    }

    void zatvorenieObnoviStrom()
    {
        // Cleared first so that calls from earlier tests do not count; the close must then add
        // exactly one entry, NacitajStrom.
        hlavny.Volania.clear();
        Tlacidlo("BitBtnKoniec")->click();
        QCOMPARE(hlavny.Volania, QStringList{"NacitajStrom"});
    }

    // The controls open for each kind of event, every control of each group
    // of the field rules; the rows run one after another on the same window,
    // so each finds the states the one before left.
    void ovladacePodlaUdalosti_data()
    {
        QTest::addColumn<QString>("kod");
        // farm, sex, animal data, state of origin, former ear tag, donor, owner, production type
        QTest::addColumn<QString>("stav");
        // The sex value expected after the choice; empty means none is set, "1" or "2" means the
        // event sets it, as 01 does with "2" and 02 with "1".
        QTest::addColumn<QString>("pohlavie");
        QTest::addColumn<QString>("titulok");
        // The expected text of the days counter label, dni for the events that show it and empty
        // for the rest.
        QTest::addColumn<QString>("pocitadlo");
        // The messages the choice itself raises, in order.
        QTest::addColumn<QStringList>("texty");
        // A disabled production-type radio keeps the caption it had before.
        const QString kravy = "Úžitkové zameranie kravy", matky = "Úžitkové zameranie matky", nezmeneny;
        const QString dni = "Počet uplynutých dní : 0";
        QTest::newRow("00") << "00" << "EEEDDDED" << "" << nezmeneny << "" << QStringList{};
        QTest::newRow("30") << "30" << "DEEDDDED" << "" << nezmeneny << "" << QStringList{};
        QTest::newRow("97") << "97" << "EEEDDDDD" << "" << nezmeneny << "" << QStringList{};
        QTest::newRow("01") << "01" << "DDEDDDEE" << "2" << matky << dni << QStringList{};
        QTest::newRow("02") << "02" << "DDEDDDEE" << "1" << matky << dni << QStringList{};
        QTest::newRow("81") << "81" << "DDEDDDED" << "2" << nezmeneny << dni << QStringList{};
        QTest::newRow("92") << "92" << "DDEEEDED" << "1" << nezmeneny << dni << QStringList{};
        QTest::newRow("91") << "91" << "DDEEEDED" << "2" << nezmeneny << dni << QStringList{};
        QTest::newRow("11") << "11" << "DDEDDEEE" << "2" << matky << "" << QStringList{};
        QTest::newRow("89") << "89" << "DDEDDDEE" << "1" << kravy << "" << QStringList{};
        QTest::newRow("94") << "94" << "DEEDDDDD" << "" << nezmeneny << "" << QStringList{};
        QTest::newRow("31") << "31" << "DDEDDDDD" << "" << nezmeneny << "" << QStringList{};
        QTest::newRow("08") << "08" << "DDDDDDDE" << "" << kravy << dni
                            << QStringList{"Nezabudni, že pohyb 08-zmetanie musí byť v hlásení potvrdený veterinárom."};
        QTest::newRow("39") << "39" << "DEEDDDDE" << "" << kravy << "" << QStringList{};
        QTest::newRow("A1") << "A1" << "DDDDDDDE" << "" << kravy << "" << QStringList{};
        QTest::newRow("12") << "12" << "DDEDDEEE" << "1" << matky << "" << QStringList{};
        QTest::newRow("09") << "09" << "DDDDDDDE" << "" << kravy << dni << QStringList{};
        QTest::newRow("95") << "95" << "DEEDDDDD" << "" << nezmeneny << "" << QStringList{};
        QTest::newRow("98") << "98" << "DEEEDDDD" << "" << nezmeneny << "" << QStringList{};
        QTest::newRow("32") << "32" << "DDEDDDDD" << "" << nezmeneny << "" << QStringList{};
        // The 65 row raises a refusal on this farm, yet its controls are still checked and the
        // state of origin stays; the next row, 00 again, must then show exactly what the first 00
        // row showed.
        QTest::newRow("65 mimo bitúnku") << "65" << "DDDEDDED" << "2" << nezmeneny << dni
                                         << QStringList{"Kód udalosti 65 a 66 sa môže použiť len pre bitúnok!"};
        QTest::newRow("00 po 65") << "00" << "EEEDDDED" << "" << nezmeneny << "" << QStringList{};
    }
    void ovladacePodlaUdalosti()
    {
        QFETCH(QString, kod);
        QFETCH(QString, stav);
        QFETCH(QString, pohlavie);
        QFETCH(QString, titulok);
        QFETCH(QString, pocitadlo);
        QFETCH(QStringList, texty);
        // Each letter of the state stands for every control of its group.
        const QList<QStringList> skupiny{
            {"DBEditFarmaPrisunu", "SpeedButtonNajdiFarmu"},
            {"DBRadioGroupPohlavie"},
            {"DateTimePickerDatumNarodenia", "DBLookupComboBoxPlemeno1", "DBLookupComboBoxPlemeno2",
             "DBLookupComboBoxPlemeno3", "DBLookupComboBoxPlemeno4", "DBLookupComboBoxPlemeno5", "DBEditkrv1",
             "DBEditkrv2", "DBEditkrv3", "DBEditkrv4", "DBLookupComboBoxLinia", "EditOtecRegister",
             "DBLookupComboBoxMatkaStat", "DBEditMatkaCislo", "DBLookupComboBoxFarba"},
            {"DBLookupComboBoxStatPrisunu"},
            {"DBLookupComboBoxPovodnyStat", "DBEditPovodneCislo"},
            {"DBLookupComboBoxDonorkaStat", "DBEditDonorkaCislo"},
            {"DBLookupComboBoxMajitel"},
            {"DBRadioGroupUzitZam"}};
        // open for every event; hidden and closed for every event
        const QStringList vzdyOtvorene{"DBLookupComboBoxUdalost", "DateTimePickerDatumPrisunu",
                                       "DBLookupComboBoxZvieraStat", "DBEditZvieraCislo"};
        // Expected disabled whatever the event.
        const QStringList vzdyZatvorene{"DBLookupComboBoxPodielKrvi", "DBLookupComboBoxOtecStat", "DBEditOtecCislo",
                                        "DBEditUsneCisloLave", "DBEditUsneCisloPrave"};
        // Expected and actual states are built as "name: E" or "name: D" strings, so a failing
        // QCOMPARE shows exactly which control differs.
        QStringList ocakavane;
        for (int i = 0; i < skupiny.size(); ++i) {
            for (const QString &meno : skupiny[i])
                ocakavane << meno + ": " + stav[i];
        }
        for (const QString &meno : vzdyOtvorene)
            ocakavane << meno + ": E";
        for (const QString &meno : vzdyZatvorene)
            ocakavane << meno + ": D";
        // The farm and the state of origin are filled before the choice, so 238 and 240 can see
        // which events clear them.
        KROK(Vypln({{"farma", "C33333"}, {"pstat", "AT"}}));
        // Read before the choice, for the rows whose expected caption is empty.
        const QString titulokPredtym = Radio("DBRadioGroupUzitZam")->title();
        KROK(Zvol(kod));
        QStringList skutocne;
        for (const QString &riadok : ocakavane) {
            // The name is recovered from "name: X" by taking the text before the first colon.
            const QString meno = riadok.section(':', 0, 0);
            auto *ovladac = okno->findChild<QWidget *>(meno);
            // A control missing from the window fails the row with its name rather than crashing
            // on a null pointer.
            QVERIFY2(ovladac, qPrintable(meno));
            skutocne << meno + (ovladac->isEnabled() ? ": E" : ": D");
        }
        QCOMPARE(skutocne, ocakavane);
        QCOMPARE(Radio("DBRadioGroupPohlavie")->Hodnota(), pohlavie);
        QCOMPARE(Radio("DBRadioGroupUzitZam")->title(), titulok.isEmpty() ? titulokPredtym : titulok);
        QCOMPARE(Ovladac<QLabel>("LabelPocDni")->text(), pocitadlo);
        QCOMPARE(spravy->Texty(), texty);
        // The farm "C33333" survives only where the farm group's letter is E; for the rest it is
        // cleared.
        QCOMPARE(Edit("DBEditFarmaPrisunu")->text(), QString(stav[0] == 'E' ? "C33333" : ""));
        // an import's state of origin stays
        QCOMPARE(Combo("DBLookupComboBoxStatPrisunu")->Kluc(), QString(QStringList{"91", "92", "65"}.contains(kod) ? "AT" : ""));
        QVERIFY(Datum("DateTimePickerDatumPrisunu")->hasFocus());  // also after a reminder or a refusal
    }

    void bezMajitelovJeMajitelVypnuty()
    {
        // With the owner table empty, the owner list must be disabled even for event 00, where
        // oknoPoZobrazeni and the 00 rows above found it enabled.
        VYKONAJ_SQL(db(), "DELETE FROM vlastnik");
        // The window shown again reads the owners afresh.
        okno->hide();
        // Shown again after hiding, so that the owner list is read from the emptied table.
        KROK(ZobrazOkno());
        KROK(Zvol("00"));
        QVERIFY(!Combo("DBLookupComboBoxMajitel")->isEnabled());
    }

    void stavZvierata_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QList<TOdpoved>>("odpovede");
        QTest::addColumn<QStringList>("texty");
        QTest::addColumn<QString>("pole");   // number field after leaving
        QTest::addColumn<QString>("pohlavie");
        QTest::addColumn<QString>("plemeno");
        const QList<TOdpoved> nic;
        // A short number is padded with zeros to twelve digits: "123" has three digits, nine zeros
        // go in front, and the field reads "000000000123".
        QTest::newRow("nové zviera") << "00" << "123" << nic << QStringList{} << "000000000123" << "1" << "";
        // "0" and "12A" are refused and stay as typed, not padded; the sex and the breed stay
        // empty.
        QTest::newRow("číslo 0") << "00" << "0" << nic << QStringList{"Nekorektne uvedené číslo NARV !"} << "0" << "" << "";
        QTest::newRow("číslo 12A") << "00" << "12A" << nic << QStringList{"Nekorektne uvedené číslo NARV !"} << "12A" << "" << "";
        QTest::newRow("stav 2 pri kúpe") << "00" << "101" << nic
                                         << QStringList{"Dané zviera je už prisunuté na farme A10001. Nemôžem ho prisunuť!"}
                                         << "000000000101" << "" << "";
        QTest::newRow("stav 3 pri kúpe") << "00" << "201" << nic
                                         << QStringList{"Dané zviera je už prisunuté na farme B20002. Nemôžem ho prisunuť!"}
                                         << "000000000201" << "" << "";
        // For this animal the farm's number comes out empty in the message, while the sex is still
        // set to "2".
        QTest::newRow("farma neznáma") << "01" << "401" << nic
                                       << QStringList{"Dané zviera je už prisunuté na farme . Nemôžem ho prisunuť!"}
                                       << "000000000401" << "2" << "";
        QTest::newRow("32 samici") << "32" << "101" << nic
                                   << QStringList{"Zviera má požadované pohlavie. Netreba robiť opravu"} << "000000000101" << "" << "";
        // Event 31 on the cow 101 raises nothing and sets the sex to "2", the opposite of 32,
        // which refuses the same cow.
        QTest::newRow("31 samici") << "31" << "101" << nic << QStringList{} << "000000000101" << "2" << "";
        QTest::newRow("08 býkovi") << "08" << "102" << nic
                                   << QStringList{"Nezabudni, že pohyb 08-zmetanie musí byť v hlásení potvrdený veterinárom.",
                                                  "Zmetanie/narodenie mŕtveho teľaťa/zmena úžit.zamerania hlásené býkovi"}
                                   << "000000000102" << "" << "";
        QTest::newRow("08 na inej farme") << "08" << "201" << nic
                                          << QStringList{"Nezabudni, že pohyb 08-zmetanie musí byť v hlásení potvrdený veterinárom.",
                                                         "Dané zviera je prisunuté na farme B20002 !"}
                                          << "000000000201" << "" << "";
        QTest::newRow("31 mimo fariem") << "31" << "301" << nic << QStringList{"Dané zviera už nie je na farme !"}
                                        << "000000000301" << "" << "";
        QTest::newRow("A1 neznámej") << "A1" << "999" << nic
                                     << QStringList{"Dané zviera nie je na farme. Nemôžete mu hlásiť zmetanie/narod.mŕtv.teľaťa/zmenu úžit.zamer.!"}
                                     << "000000000999" << "" << "";
        QTest::newRow("94 bez odsunu") << "94" << "301" << nic
                                       << QStringList{"Neexistuje rušený odsun pre dané zviera. Nemôže byť vykonaný pohyb ZRUŠENIE OMYLOM...!"}
                                       << "000000000301" << "2" << "SS";
        // A purchase of 301 takes her sex "2" and breed "SS" without a question.
        QTest::newRow("prevzatie pri kúpe") << "00" << "301" << nic << QStringList{} << "000000000301" << "2" << "SS";
        // For 02 the sex "2" does not fit, so the window asks; Ano turns the sex to "1", while Nie
        // in the next row keeps "2" and adds a refusal.
        QTest::newRow("prevzatie, oprava pohlavia") << "02" << "301" << QList<TOdpoved>{TOdpoved::Ano}
                                                    << QStringList{"Pohlavie zvieraťa neodpovedá kódu prísunu. Opraviť pohlavie ? "}
                                                    << "000000000301" << "1" << "SS";
        QTest::newRow("prevzatie, bez opravy") << "02" << "301" << QList<TOdpoved>{TOdpoved::Nie}
                                               << QStringList{"Pohlavie zvieraťa neodpovedá kódu prísunu. Opraviť pohlavie ? ",
                                                              "Nesprávne pohlavie zvieraťa !"}
                                               << "000000000301" << "2" << "SS";
    }
    void stavZvierata()
    {
        QFETCH(QString, kod);
        QFETCH(QString, cislo);
        QFETCH(QList<TOdpoved>, odpovede);
        QFETCH(QStringList, texty);
        QFETCH(QString, pole);
        QFETCH(QString, pohlavie);
        QFETCH(QString, plemeno);
        KROK(Zvol(kod));
        // The queued answers are used by the questions this entry raises, in order.
        spravy->Odpovede = odpovede;
        Zadaj(Edit("DBEditZvieraCislo"), cislo);
        // All messages raised by the entry are compared, reminders included, as in the 08 rows
        // where the reminder precedes the animal check.
        QCOMPARE(spravy->Texty(), texty);
        // The number field after the entry: padded for a taken or a refused existing number, as
        // typed for an invalid one.
        QCOMPARE(Edit("DBEditZvieraCislo")->text(), pole);
        QCOMPARE(Radio("DBRadioGroupPohlavie")->Hodnota(), pohlavie);
        QCOMPARE(Combo("DBLookupComboBoxPlemeno1")->Kluc(), plemeno);
    }

    void rusenyOdsunMusiByt()
    {
        // A record for the animal 301 dated three days back, the only one event 94 can find for it
        // here.
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal) "
                          "VALUES (1, 20, 'SK', '000000000301', CURDATE() - INTERVAL 3 DAY)");
        KROK(Zvol("94"));
        // The arrival date is set two days back, so the record three days back does not match and
        // 94 refuses once.
        KROK(Vypln({{"datum", "2"}}));
        Zadaj(Edit("DBEditZvieraCislo"), "301");  // a departure on another date does not count
        QCOMPARE(spravy->Texty().size(), 1);
        spravy->Vymaz();
        // With the arrival date three days back the dates match and the same number is taken
        // without a message.
        KROK(Vypln({{"datum", "3"}}));
        Zadaj(Edit("DBEditZvieraCislo"), "301");
        QCOMPARE(spravy->Texty(), QStringList{});
    }

    // A bull given as the dam or as the donor is refused as the field is left;
    // the donor only when she is on a farm.
    void samecAkoMatkaAleboDonorka_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("donorka");  // the donor's number, else the dam's
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QList<TOdpoved>>("odpovede");
        QTest::addColumn<QStringList>("texty");
        const QString matkaSamec = "Zviera uvedené ako matka je samec !";
        const QString donorkaSamec = "Zviera uvedené ako donorka je samec !";
        const QList<TOdpoved> nic;
        QTest::newRow("býk na farme ako matka") << "02" << false << "102" << nic << QStringList{matkaSamec};
        // The animal 301 is on no farm, so the dam check first asks whether that is right; Ano
        // continues, and only then is the bull refused.
        QTest::newRow("býk mimo fariem ako matka") << "02" << false << "301" << QList<TOdpoved>{TOdpoved::Ano}
                                                   << QStringList{"Matka nie je na farme. Je to správne  ? ", matkaSamec};
        QTest::newRow("krava ako matka") << "02" << false << "101" << nic << QStringList{};
        QTest::newRow("býk na farme ako donorka") << "11" << true << "102" << nic << QStringList{donorkaSamec};
        // A donor on no farm is not checked for sex, so the bull 301 passes here, while as a dam
        // he is refused.
        QTest::newRow("býk mimo fariem ako donorka") << "11" << true << "301" << nic << QStringList{};
        // A cow on another farm passes as donor.
        QTest::newRow("krava na inej farme ako donorka") << "11" << true << "201" << nic << QStringList{};
    }
    void samecAkoMatkaAleboDonorka()
    {
        QFETCH(QString, kod);
        QFETCH(bool, donorka);
        QFETCH(QString, cislo);
        QFETCH(QList<TOdpoved>, odpovede);
        QFETCH(QStringList, texty);
        KROK(Zvol(kod));
        // Cleared after choosing the event, so the messages that choice raises do not count.
        spravy->Vymaz();
        spravy->Odpovede = odpovede;
        QLineEdit *pole = donorka ? Edit("DBEditDonorkaCislo") : Edit("DBEditMatkaCislo");
        Zadaj(pole, cislo);
        QCOMPARE(spravy->Texty(), texty);
        // The typed digits are padded to twelve even when the animal is refused; "102" becomes
        // "000000000102".
        QCOMPARE(pole->text(), QStringLiteral("000000000") + cislo);
        // A refusal is recognised by the last message ending in "je samec !".
        const bool samec = !texty.isEmpty() && texty.last().endsWith("je samec !");
        // Focus stays in the field only for a refused bull; an accepted number lets the focus move
        // on.
        QCOMPARE(okno->focusWidget() == pole, samec);  // the focus goes back to the bull's number
        if (samec)
            QVERIFY(spravy->Zaznam.last().Titulok == "Prísun" && spravy->Zaznam.last().Ikona == TIkona::Chyba);
    }

    // A dam's or donor's number of anything but digits is refused as the
    // field is left, the focus back, the text as typed.
    void zleCisloMatkyAleboDonorky_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("donorka");
        QTest::addColumn<QString>("cislo");
        // Apostrophe, double quote, emoji and a right-to-left mark: none are digits, and
        // characters outside the Latin range must be refused like letters.
        QTest::newRow("matka s apostrofom, emoji a značkou RTL") << "02" << false << QString::fromUtf8("1'\"😀\u200f");
        QTest::newRow("matka z písmen") << "02" << false << "ABC";
        QTest::newRow("donorka s písmenom") << "11" << true << "12A";
    }
    void zleCisloMatkyAleboDonorky()
    {
        QFETCH(QString, kod);
        QFETCH(bool, donorka);
        QFETCH(QString, cislo);
        KROK(Zvol(kod));
        spravy->Vymaz();
        QLineEdit *pole = donorka ? Edit("DBEditDonorkaCislo") : Edit("DBEditMatkaCislo");
        Zadaj(pole, cislo);
        // The message names the field: "matky" for the dam, "donorky" for the donor.
        QCOMPARE(spravy->Texty(), QStringList{QStringLiteral("Nekorektne uvedené číslo ušnej značky ") +
                                              (donorka ? "donorky" : "matky") +
                                              " ! Zadajte len číslice (najviac 12)."});
        QCOMPARE(spravy->Zaznam.last().Titulok, "Prísun");
        QCOMPARE(okno->focusWidget(), pole);
        // Unlike an accepted number, which is padded as at 369, a refused one keeps the text
        // exactly as typed.
        QCOMPARE(pole->text(), cislo);
    }

    void podielyKrvi()
    {
        KROK(Zvol("00"));
        // Breed one with a share of 60.
        KROK(Vypln({{"pl1", "SS"}, {"pk1", "60"}}));
        Edit("DBEditkrv1")->setFocus();
        // Leaving the share field with only breed one filled raises nothing.
        Opusti();
        KROK(Vypln({{"pl2", "HO"}}));
        // A third breed is set before the second share is left, to see whether it survives the
        // filling of the remainder.
        Combo("DBLookupComboBoxPlemeno3")->NastavKluc("CH");
        Edit("DBEditkrv2")->setFocus();
        Opusti();
        // The second share is filled with what remains to 100: 100 - 60 = 40.
        QCOMPARE(Edit("DBEditkrv2")->text(), QStringLiteral("40"));
        // With the shares already at 100, the third breed is cleared.
        QCOMPARE(Combo("DBLookupComboBoxPlemeno3")->Kluc(), QString());
        // After the fill, focus skips the remaining breed fields and lands on the colour list.
        QVERIFY(Combo("DBLookupComboBoxFarba")->hasFocus());
        // 60 + 50 = 110, more than 100, so leaving the second share is refused and the focus
        // stays.
        KROK(Vypln({{"pk2", "50"}}));
        Edit("DBEditkrv2")->setFocus();
        Opusti();
        QCOMPARE(spravy->Texty(), QStringList{"Chyba: Podiel krvi > 100"});
        QVERIFY(Edit("DBEditkrv2")->hasFocus());
    }

    void farmaARegisterOtca()
    {
        KROK(Zvol("00"));
        // Five characters are refused for length and the focus stays in the farm field.
        Zadaj(Edit("DBEditFarmaPrisunu"), "B1234");
        QVERIFY(Edit("DBEditFarmaPrisunu")->hasFocus());
        // Six characters but letters after the prefix are refused; "VZP123" is then taken without
        // a message.
        Zadaj(Edit("DBEditFarmaPrisunu"), "VZPABC");
        Zadaj(Edit("DBEditFarmaPrisunu"), "VZP123");
        Zadaj(Edit("EditOtecRegister"), "7");
        // A short register number is padded with zeros to three digits: "7" becomes "007".
        QCOMPARE(Edit("EditOtecRegister")->text(), QStringLiteral("007"));
        Zadaj(Edit("EditOtecRegister"), "");
        Zadaj(Edit("EditOtecRegister"), "32767");
        Zadaj(Edit("EditOtecRegister"), "32768");  // beyond what the register holds
        // The too-large number is refused yet stays in the field as typed.
        QCOMPARE(Edit("EditOtecRegister")->text(), QStringLiteral("32768"));
        // The six entries raise exactly these four messages in this order; the first, for "B1234",
        // is the six-character rule.
        QCOMPARE(spravy->Texty(), (QStringList{"Nesprávne označenie farmy. Má mať 6 znakov !",
                                               "Nekorektne uvedené označenie farmy !", "Nekorektne uvedené číslo NARV !",
                                               "Nekorektne uvedené číslo NARV !"}));
        // The first message is shown as an error under the window's title "Prísun".
        QVERIFY(spravy->Zaznam[0].Titulok == "Prísun" && spravy->Zaznam[0].Ikona == TIkona::Chyba);
        // Digits alone, as many as the register's column holds: a letter is not taken.
        Edit("EditOtecRegister")->setFocus();
        Edit("EditOtecRegister")->clear();
        // Typed key by key so the field's own filter acts: "A" is dropped, five digits fill it,
        // and "678" does not fit, leaving "12345".
        QTest::keyClicks(Edit("EditOtecRegister"), "12A345678");
        QCOMPARE(Edit("EditOtecRegister")->text(), QStringLiteral("12345"));
    }

    // An import needs a foreign state of origin, which becomes the animal's
    // state; checked on leaving the state of origin and on entering the
    // animal's state.
    void statPrisunuPriImporte_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("stat");
        QTest::addColumn<bool>("vstupDoStatuZvierata");  // else the state of origin is left
        QTest::addColumn<bool>("chyba");
        QTest::addColumn<QString>("statZvierata");
        // Event 92 with no state or with SK is refused, and the animal's state stays empty.
        QTest::newRow("import bez štátu") << "92" << "" << false << true << "";
        QTest::newRow("import zo Slovenska") << "92" << "SK" << false << true << "";
        // A foreign state is accepted and copied into the animal's state.
        QTest::newRow("import z Rakúska") << "92" << "AT" << false << false << "AT";
        // For 91 the check runs on entering the animal's state instead of on leaving the state of
        // origin.
        QTest::newRow("import bez štátu, štát zvieraťa") << "91" << "" << true << true << "";
        QTest::newRow("import z Rakúska, štát zvieraťa") << "91" << "AT" << true << false << "AT";
        // Event 98 takes SK without a message and leaves the animal's state empty.
        QTest::newRow("rušenie exportu zo Slovenska") << "98" << "SK" << false << false << "";
    }
    void statPrisunuPriImporte()
    {
        QFETCH(QString, kod);
        QFETCH(QString, stat);
        QFETCH(bool, vstupDoStatuZvierata);
        QFETCH(bool, chyba);
        QFETCH(QString, statZvierata);
        KROK(Zvol(kod));
        // The key is set in code before any focus moves, so the check runs only through the focus
        // change that follows.
        Combo("DBLookupComboBoxStatPrisunu")->NastavKluc(stat);
        spravy->Vymaz();
        if (vstupDoStatuZvierata) {
            // Entering the animal's state while the state of origin is empty or wrong must send
            // the focus back, as 486 checks.
            Combo("DBLookupComboBoxZvieraStat")->setFocus();
        } else {
            Combo("DBLookupComboBoxStatPrisunu")->setFocus();
            Opusti();
        }
        QCOMPARE(spravy->Texty(), chyba ? QStringList{"Nie je zadaný štát prísunu pri importe alebo je nesprávny !"}
                                        : QStringList{});
        if (chyba)
            QVERIFY(spravy->Zaznam[0].Titulok == "Prísun" && spravy->Zaznam[0].Ikona == TIkona::Chyba);
        QCOMPARE(Combo("DBLookupComboBoxZvieraStat")->Kluc(), statZvierata);
        // Focus ends on the state of origin exactly when the input is refused.
        QCOMPARE(okno->focusWidget() == Combo("DBLookupComboBoxStatPrisunu"), chyba);
    }

    void medziobdobie_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("udalost");   // the earlier event: 1 birth of her calf, 33 her abortion
        QTest::addColumn<int>("dniPredtym");
        QTest::addColumn<bool>("zrusene");  // the earlier event cancelled on its date
        QTest::addColumn<QString>("text");
        // The placeholder takes the days counted between the two events.
        const QString t270 = "Obdobie, ktoré uplynulo medzi práve hláseným a iným otelením u zvolenej matky, je menej ako 270 dní ! (Uplynulo %1 dní.)";
        // Thirty days since her last calf is under 270, so the message counts 30.
        QTest::newRow("pôrod po 30 dňoch") << "02" << 1 << 30 << false << t270.arg(30);
        // Zero days means a second calf on the same date, and no message.
        QTest::newRow("dvojčatá") << "02" << 1 << 0 << false << "";
        QTest::newRow("pôrod po 300 dňoch") << "02" << 1 << 300 << false << "";
        // The earlier birth is cancelled on its date, so it no longer counts and the 30 days raise
        // nothing.
        QTest::newRow("zrušený pôrod") << "02" << 1 << 30 << true << "";
        // Event 08 uses a bound of 210 days; 100 is under it.
        QTest::newRow("zmetanie po 100 dňoch") << "08" << 1 << 100 << false
            << "Obdobie, ktoré uplynulo medzi práve hláseným zmetaním a iným otelením u zvolenej matky, je menej ako 210 dní ! (Uplynulo 100 dní.)";
        // After her own abortion, 250 days raise nothing for 08.
        QTest::newRow("zmetanie po 250 dňoch") << "08" << 33 << 250 << false << "";
        // Event 09 counts from the same earlier abortion but uses the 270-day bound, so 250 days
        // raise the message.
        QTest::newRow("mŕtve teľa po 250 dňoch") << "09" << 33 << 250 << false << t270.arg(250);
    }
    void medziobdobie()
    {
        QFETCH(QString, kod);
        QFETCH(int, udalost);
        QFETCH(int, dniPredtym);
        QFETCH(bool, zrusene);
        QFETCH(QString, text);
        // A database expression for the day N days before today, used as the date of each inserted
        // record.
        const QString datum = QString("CURDATE() - INTERVAL %1 DAY").arg(dniPredtym);
        // 1: a calf 104 born to the cow 101; otherwise a record of event 33 on the cow 101
        // herself.
        if (udalost == 1)
            VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, MaStat, MaJCNARV, DatUdal) "
                              "VALUES (1, 1, 'SK', '000000000104', 'SK', '000000000101', " + datum + ")");
        else
            VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal) "
                              "VALUES (1, 33, 'SK', '000000000101', " + datum + ")");
        // Inserted on the same date for the calf 104, the case the zrusene column marks as
        // cancelled.
        if (zrusene)
            VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal) "
                              "VALUES (1, 26, 'SK', '000000000104', " + datum + ")");
        KROK(Zvol(kod));
        spravy->Vymaz();
        // For a birth, 02, the cow is given as the dam; for the other events she is the animal
        // itself.
        if (kod == "02") {
            Zadaj(Edit("DBEditMatkaCislo"), "101");
        } else {
            Zadaj(Edit("DBEditZvieraCislo"), "101");
        }
        QCOMPARE(spravy->Texty(), text.isEmpty() ? QStringList{} : QStringList{text});
        // The message is informational, not an error, so the input is not refused.
        if (!text.isEmpty())
            QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Informacia);
    }

    // Closing up the event list, either date picker or the dam's state list
    // runs the inter-calving check on the dam, against the arrival date.
    void medziobdobiePriVybere_data()
    {
        QTest::addColumn<QString>("ovladac");
        QTest::newRow("zoznam udalostí") << "DBLookupComboBoxUdalost";
        QTest::newRow("dátum prísunu") << "DateTimePickerDatumPrisunu";
        QTest::newRow("dátum narodenia") << "DateTimePickerDatumNarodenia";
        QTest::newRow("štát matky") << "DBLookupComboBoxMatkaStat";
    }
    void medziobdobiePriVybere()
    {
        QFETCH(QString, ovladac);
        // her last calf born 30 days back; the arrival 11 days back, 10 once a picker moves it a day on
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, MaStat, MaJCNARV, DatUdal) "
                          "VALUES (1, 1, 'SK', '000000000104', 'SK', '000000000101', CURDATE() - INTERVAL 30 DAY)");
        // The event list row starts from 01 so that Down can step to 02; the other rows start on
        // 02.
        KROK(Zvol(ovladac == "DBLookupComboBoxUdalost" ? "01" : "02"));
        KROK(Vypln({{"matka", "000000000101"}, {"datum", ovladac == "DateTimePickerDatumPrisunu" ? "11" : "10"}}));
        // Filling the dam and the date raises nothing; only the closing of the listed controls
        // runs the check.
        QCOMPARE(spravy->Texty(), QStringList{});
        // The lists are TLookupCombo and the pickers are not, so a failed cast sends the row to
        // the calendar branch.
        auto *combo = okno->findChild<TLookupCombo *>(ovladac);
        if (combo) {
            // the list chosen from by the keyboard: the event 02 after 01, the dam's state SK
            if (combo == Combo("DBLookupComboBoxMatkaStat"))
                combo->setCurrentIndex(combo->findText("SK") + 1);
            combo->setFocus();
            QTest::keyClick(combo, combo == Combo("DBLookupComboBoxMatkaStat") ? Qt::Key_Up : Qt::Key_Down);
            QCOMPARE(Combo("DBLookupComboBoxUdalost")->currentText().left(2), QStringLiteral("02"));
            QCOMPARE(Combo("DBLookupComboBoxMatkaStat")->currentText(), QStringLiteral("SK"));
        } else {
            // the calendar opened by its button and a day chosen by the keyboard
            auto *datum = okno->findChild<TDatum *>(ovladac);
            QVERIFY(datum);
            // The picker's own button opens its calendar.
            auto *tlacidlo = datum->findChild<QToolButton *>();
            QVERIFY(tlacidlo && tlacidlo->isVisible());
            QTest::mouseClick(tlacidlo, Qt::LeftButton);
            QTRY_VERIFY(datum->calendarWidget()->isVisible());
            auto *dni = datum->calendarWidget()->findChild<QAbstractItemView *>();
            QVERIFY(dni);
            // Right moves the highlight one day on and Return picks it, closing the calendar.
            QTest::keyClick(dni, Qt::Key_Right);
            QTest::keyClick(dni, Qt::Key_Return);
            QTRY_VERIFY(!datum->calendarWidget()->isVisible());
            // For both date rows the arrival date ends 10 days back: moved from 11 by its own
            // picker, or untouched at 10 when the birth date is the one moved.
            QCOMPARE(Datum("DateTimePickerDatumPrisunu")->date(), QDate::currentDate().addDays(-10));
        }
        QCOMPARE(spravy->Texty(), QStringList{"Obdobie, ktoré uplynulo medzi práve hláseným a iným otelením u zvolenej "
                                              "matky, je menej ako 270 dní ! (Uplynulo 20 dní.)"});
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Informacia);
    }

    void vekMatky()
    {
        // Event 89 with the arrival date set to today.
        KROK(Zvol("89"));
        KROK(Vypln({{"datum", "0"}}));
        Datum("DateTimePickerDatumPrisunu")->setFocus();
        // Leaving the arrival date before any birth date is set.
        Opusti();
        // A birth date 400 days back is about 13 months, under 18; 600 days is about 20 months.
        // Three leaves in all raise the one message compared at 595.
        Datum("DateTimePickerDatumNarodenia")->setDate(QDate::currentDate().addDays(-400));
        Datum("DateTimePickerDatumNarodenia")->setFocus();
        Opusti();
        Datum("DateTimePickerDatumNarodenia")->setDate(QDate::currentDate().addDays(-600));
        Datum("DateTimePickerDatumNarodenia")->setFocus();
        Opusti();
        QCOMPARE(spravy->Texty(), QStringList{"Vek matky je menší ako 18 mesiacov.)"});
    }

    // A birth's production type belongs to a dam in the register: a click
    // without one is taken back, and with one the save wants the type given.
    void zameranieMatky_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("matka");
        QTest::addColumn<QList<TOdpoved>>("odpovede");
        QTest::addColumn<QString>("klik");
        QTest::addColumn<QStringList>("texty");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<QString>("ulozenie");  // the save's refusal; empty: not saved
        const QString nieJeMatka = "Nie je matka. Zmením úžitkové zameranie na nezadané !";
        const QList<TOdpoved> nic;
        // Without a dam, clicking "1" is taken back: the message follows and the value returns to
        // "0".
        QTest::newRow("bez matky") << "02" << "" << nic << "1" << QStringList{nieJeMatka} << "0" << "";
        // A dam outside the register first raises the question answered Ano, then the same
        // refusal.
        QTest::newRow("matka mimo registra") << "02" << "999" << QList<TOdpoved>{TOdpoved::Ano} << "2"
                                             << QStringList{"Matka nie je na farme. Je to správne  ? ", nieJeMatka} << "0" << "";
        QTest::newRow("embryotransfer bez matky") << "11" << "" << nic << "2" << QStringList{nieJeMatka} << "0" << "";
        // A dam in the register keeps the clicked "2" without a message.
        QTest::newRow("matka v registri") << "02" << "101" << nic << "2" << QStringList{} << "2" << "";
        // Event A1 needs no dam and keeps the click.
        QTest::newRow("zmena zamerania kravy") << "A1" << "" << nic << "2" << QStringList{} << "2" << "";
        // Clicking "0" keeps it, and the save that follows is refused because no type is given.
        QTest::newRow("matka v registri, nezadané") << "02" << "101" << nic << "0" << QStringList{} << "0"
                                                    << "Nezadané úžitkové zameranie matky !";
    }
    void zameranieMatky()
    {
        QFETCH(QString, kod);
        QFETCH(QString, matka);
        QFETCH(QList<TOdpoved>, odpovede);
        QFETCH(QString, klik);
        QFETCH(QStringList, texty);
        QFETCH(QString, hodnota);
        QFETCH(QString, ulozenie);
        KROK(Zvol(kod));
        spravy->Vymaz();
        spravy->Odpovede = odpovede;
        if (!matka.isEmpty())
            Zadaj(Edit("DBEditMatkaCislo"), matka);
        QRadioButton *polozka = Radio("DBRadioGroupUzitZam")->Polozka(klik);
        // The click lands half the button's height in from its left and top edge, which is where
        // the indicator sits, not the label's centre.
        QTest::mouseClick(polozka, Qt::LeftButton, {}, QPoint(polozka->height() / 2, polozka->height() / 2));
        QCOMPARE(spravy->Texty(), texty);
        // Any message is an error under the title "Prísun".
        if (!texty.isEmpty())
            QVERIFY(spravy->Zaznam.last().Titulok == "Prísun" && spravy->Zaznam.last().Ikona == TIkona::Chyba);
        QCOMPARE(Radio("DBRadioGroupUzitZam")->Hodnota(), hodnota);
        if (ulozenie.isEmpty())
            return;
        // The other fields are filled so that the save has only the production type left to
        // refuse.
        KROK(Vypln({{"cislo", "000000000555"}, {"pl1", "SS"}, {"pk1", "100"}, {"farba", "01"}}));
        spravy->Vymaz();
        // Snapshot before the save; the refused save must leave the contents unchanged and put the
        // focus on the production type.
        const TObsah pred = Obsah();
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{ulozenie});
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Prísun"));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        QCOMPARE(Fokus(), QStringLiteral("DBRadioGroupUzitZam"));
        POROVNAJ_OBSAH(Obsah(), pred);
    }

    // Last: the picker leaves the offscreen window without focus events.
    void vyberFarmySlovenska()
    {
        KROK(Zvol("00"));
        QString vybrana;
        // Queued for the dialog the search button opens: it selects the first farm, clicks Vyber
        // and keeps the chosen number.
        spravy->Okna << OdpovedOknu([&](QDialog &okno) {
            auto *vyber = qobject_cast<TFormSFarmy *>(&okno);
            QVERIFY(vyber);
            TestOkno::Ovladac<QTableView>(vyber, "DBGridSFarmy")->selectRow(0);
            QTest::mouseClick(TestOkno::Ovladac<QPushButton>(vyber, "BitBtnVyber"), Qt::LeftButton);
            vybrana = vyber->VybraneCislo();
        });
        QTest::mouseClick(Ovladac<QToolButton>("SpeedButtonNajdiFarmu"), Qt::LeftButton);
        // A non-empty number shows that the handler ran and the dialog returned a choice.
        QVERIFY(!vybrana.isEmpty());
        // The chosen number is written into the farm field.
        QCOMPARE(Edit("DBEditFarmaPrisunu")->text(), vybrana);
        QCOMPARE(okno->focusWidget(), Edit("DBEditFarmaPrisunu"));  // the offscreen window is not reactivated
    }
};

// Builds main() for this class; the moc include is needed because a Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestNovyPrisun)
#include "tst_novyPrisun.moc"
