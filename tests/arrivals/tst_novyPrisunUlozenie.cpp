// The new-arrival window's save against the test database: the save checks,
// what a save writes into pohyby and RegZv, and the form left for the next animal.
#include "OknoNovehoPrisunu.h"
#include "TestMriezka.h"

// Save tests for the new-arrival window. The window is built once in initTestCase and destroyed in
// cleanupTestCase. Each test function and each data row is bracketed by ZacniTestOkna and
// SkonciTestOkna. A test picks an event code with Zvol, fills fields with Vypln, then saves with
// the button or by key. It then compares the recorded messages, the focused widget and the pohyby
// and RegZv content against a snapshot taken just before the save.
class TestNovyPrisunUlozenie : public TTestOknaNovehoPrisunu
{
    Q_OBJECT

private slots:
    void initTestCase() { PripravOkno(); }
    // Qt Test calls init before every test function and before every data row, and calls cleanup
    // after each one. Every row therefore starts fresh through ZacniTestOkna.
    void init() { ZacniTestOkna(); }
    void cleanup() { SkonciTestOkna(); }
    void cleanupTestCase() { ZrusOkno(); }

    // A refused save shows one refusal (after the questions it asked), with
    // its caption and icon, moves the focus to the field at fault or leaves it
    // on the button, and writes nothing. A case that breaks two checks in a
    // row shows the one that comes first.
    void kontrolyUlozenia_data()
    {
        // kod is the event chosen, where empty means none. odpovede holds the answers given, in
        // order, to the questions asked before the refusal. sprava, titulok and ikona describe the
        // last message expected. fokus is the object name of the widget that must hold the focus
        // afterwards.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<TPolia>("polia");
        QTest::addColumn<QList<TOdpoved>>("odpovede");
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<QString>("titulok");
        QTest::addColumn<TIkona>("ikona");
        QTest::addColumn<QString>("fokus");
        // Two base records. narodenie is a birth with dam 101 and colour 01. kupa is a purchase
        // from farm C33333 with sex 1. Each row starts from one of them and changes only the
        // fields that break the check it is about.
        const TPolia narodenie{{"cislo", "000000000555"}, {"pl1", "SS"}, {"pk1", "100"}, {"farba", "01"},
                               {"matka", "000000000101"}};
        const TPolia kupa{{"cislo", "000000000555"}, {"farma", "C33333"}, {"pohlavie", "1"}, {"pl1", "SS"}, {"pk1", "100"}};
        // Takes the base by value, so the shared narodenie or kupa stays intact for the next row.
        // It returns the copy with the given fields added, or replaced where the key is already
        // there. For example, s(kupa, {{"farma", ""}}) blanks the farm.
        const auto s = [](TPolia p, const TPolia &zmeny) { p.insert(zmeny); return p; };
        const QList<TOdpoved> nic;
        // the save checks' error box; the state check's plain message
        const auto chyba = [&](const char *pripad, const QString &kod, const TPolia &polia, const QString &sprava,
                               const QString &fokus, const QList<TOdpoved> &odpovede = {}) {
            QTest::newRow(pripad) << kod << polia << odpovede << sprava << "Prísun" << TIkona::Chyba << fokus;
        };
        // Rows for the animal-state check. That check reports with no caption and no icon, asks
        // nothing, and puts the focus back on the ear-tag field.
        const auto hlasenie = [&](const char *pripad, const QString &kod, const TPolia &polia, const QString &sprava) {
            QTest::newRow(pripad) << kod << polia << nic << sprava << "" << TIkona::Ziadna << "DBEditZvieraCislo";
        };
        const QString tlacidlo = "BitBtnUloz";  // a check that moves no focus
        // A10001 is farm 1, the current farm in every row here, so animal 101 counts as already
        // present on it.
        const QString naFarme = "Dané zviera je už prisunuté na farme A10001. Nemôžem ho prisunuť!";
        const QString farmaPriNarodeni =
            "Farma prísunu môže byť zadaná len pri prísune od reg.držiteľa /rušení odsunu reg.držiteľovi !";
        const QString statPriKupe = "Štát prísunu môže byť zadaný len pri importe zvierat !";
        const QString bezDonorky = "Nie je/nesprávne zadaná ušná značka donorky pri embryotransfére!";
        const QString zlePohlavie = "Nesprávne pohlavie zvieraťa !";
        const QString narodeniePoPrisune = "Dátum narodenia je väčší ako dátum prísunu!";
        const QString bezMatky = "Nezadaná matka zvieraťa !";
        const QString bezFarby = "Nezadaná farba zvieraťa !";
        const QString zlePlemeno = "Nesprávne plemeno zvieraťa !";
        const QString plemenoBezPodielu = "Je zadané plemeno a nie je zadaný podiel krvi alebo naopak !";
        const QString bitunok = "Kód udalosti 65 a 66 sa môže použiť len pre bitúnok!";
        // Days from QDate(1899, 12, 30) to today. The "datum" field counts days back from today,
        // so this value sets the arrival date to that day. That is the same zero day the "97 z
        // farmy K" row expects DatUh to be reset to.
        const int kNulovemuDatumu = QDate(1899, 12, 30).daysTo(QDate::currentDate());

        // kontrolyUlozenia selects 00 for an empty kod and then blanks the key. This leaves a
        // combo with no event without the combo's own exit refusal.
        chyba("bez udalosti", "", kupa, "Nekorektne uvedený kód udalosti !", "DBLookupComboBoxUdalost");
        // Code 65 on farm 1, which is not the slaughterhouse. The number is not padded to 12
        // digits here.
        chyba("65 mimo bitúnku", "65", TPolia{{"cislo", "555"}, {"pstat", "AT"}}, bitunok, "DBLookupComboBoxUdalost");
        hlasenie("zviera na farme", "00", s(kupa, {{"cislo", "000000000101"}}), naFarme);
        // Code 02 is a birth, and a farm of origin is refused for it. This check leaves the focus
        // on the save button.
        chyba("farma pri narodení", "02", s(narodenie, {{"farma", "C33333"}}), farmaPriNarodeni, tlacidlo);
        chyba("kúpa bez farmy", "00", s(kupa, {{"farma", ""}}), "Nie je zadaná farma prísunu !", "DBEditFarmaPrisunu");
        chyba("štát pri kúpe", "00", s(kupa, {{"pstat", "AT"}}), statPriKupe, tlacidlo);
        // Import code 92 with no state of arrival. The farm is blanked as well, so only the state
        // is missing.
        chyba("import bez štátu", "92", s(kupa, {{"farma", ""}}), "Nie je zadaný štát prísunu pri importe / rušení exportu !",
              "DBLookupComboBoxStatPrisunu");
        // Code 12 is an embryo transfer, which needs a donor. narodenie gives none, and the dam is
        // blanked too.
        chyba("ET bez donorky", "12", s(narodenie, {{"matka", ""}}), bezDonorky, "DBLookupComboBoxDonorkaStat");
        // an animal back from no farm keeps the sex typed: a bull under a female birth code
        chyba("pohlavie neopravené", "02", s(narodenie, {{"cislo", "000000000301"}, {"pohlavie", "2"}}), zlePohlavie,
              tlacidlo, {TOdpoved::Nie});
        // The arrival falls on the zero day. The birth is 20000 days back, about 54.8 years, which
        // is still later than that day, so the birth-after-arrival check would also fail. The
        // zero-arrival refusal is expected, so that check runs first.
        chyba("bez dátumu prísunu", "00", s(kupa, {{"datum", QString::number(kNulovemuDatumu)}, {"datnar", "20000"}}),
              "Nesprávny dátum prísunu zvieraťa !", "DateTimePickerDatumPrisunu");
        // The arrival is 5 days back and the birth 1 day back, so the birth falls 4 days after the
        // arrival.
        chyba("narodenie po prísune", "00", s(kupa, {{"datum", "5"}, {"datnar", "1"}}), narodeniePoPrisune,
              "DateTimePickerDatumNarodenia");
        chyba("bez čísla", "00", s(kupa, {{"cislo", ""}}), "Nesprávne zadané zviera !", "DBEditZvieraCislo");
        // Animal 301 has a register row but no farm. With its sex blanked, the missing-sex refusal
        // is expected.
        chyba("bez pohlavia", "00", s(kupa, {{"cislo", "000000000301"}, {"pohlavie", ""}}), "Nesprávne zadané pohlavie !",
              "DBRadioGroupPohlavie");
        chyba("bez plemena", "00", s(kupa, {{"pl1", ""}, {"pk1", ""}}), zlePlemeno, "DBLookupComboBoxPlemeno1");
        // Code 31 is a sex correction on animal 103, with a breed typed, which that code does not
        // take.
        chyba("plemeno pri oprave pohlavia", "31", TPolia{{"cislo", "000000000103"}, {"pl1", "SS"}},
              "Pri pohybe Oprava pohlavia sa neudáva plemeno zvieraťa !", tlacidlo);
        // A single breed share of 50 sums to 50, under 100.
        chyba("súčet pod 100", "00", s(kupa, {{"pk1", "50"}}), "Súčet podielu krvi je menší ako 100%!", "DBEditkrv1");
        // 100 + 0,1 sums to 100.1 with decimal commas, just over 100. The focus still goes to the
        // first share field.
        chyba("súčet nad 100", "00", s(kupa, {{"pl2", "HO"}, {"pk2", "0,1"}}), "Súčet podielu krvi je väčší ako 100%!",
              "DBEditkrv1");
        // 99,9 + 0,1 sums to exactly 100, so the sum check passes. Share 2 has no breed 2,
        // however, so the refusal points at breed 2.
        chyba("plemeno bez podielu", "00", s(kupa, {{"pk1", "99,9"}, {"pk2", "0,1"}}), plemenoBezPodielu,
              "DBLookupComboBoxPlemeno2");
        chyba("narodenie bez matky", "02", s(narodenie, {{"matka", ""}}), bezMatky, "DBLookupComboBoxMatkaStat");
        // Code 82 with neither dam nor colour gets the colour refusal, not the dam refusal that
        // code 02 gives for the same fields in "matka pred farbou".
        chyba("bez farby", "82", s(narodenie, {{"matka", ""}, {"farba", ""}}), bezFarby, "DBLookupComboBoxFarba");
        // A1 changes a cow's production type. With only the number given, the save asks for the
        // type.
        chyba("A1 bez zamerania", "A1", TPolia{{"cislo", "000000000103"}}, "Nezadané úžitkové zameranie kravy !",
              "DBRadioGroupUzitZam");
        chyba("89 bez zamerania", "89", s(narodenie, {{"matka", ""}, {"uzit", "0"}}), "Nezadané úžitkové zameranie kravy !",
              "DBRadioGroupUzitZam");
        // Dam 999 has no register row, so the dam's production type may not be given.
        chyba("zameranie bez matky v registri", "02", s(narodenie, {{"matka", "000000000999"}, {"uzit", "1"}}),
              "Nemôže byť zadané úžit.zam. matky ak nie je zadaná alebo nie je na farme !", "DBRadioGroupUzitZam");
        // With code 31, only the event and the number may be filled. A dam is one field too many.
        chyba("iné údaje pri oprave pohlavia", "31", TPolia{{"cislo", "000000000103"}, {"matka", "000000000101"}},
              "Pri pohybe Oprava pohlavia... sa nezadávajú iné údaje okrem udalosti a ušnej značky NARV !", tlacidlo);

        // two checks broken, in the order the save runs them: the first one's refusal
        chyba("bitúnok pred stavom zvieraťa", "65", TPolia{{"cislo", "000000000101"}, {"pstat", "AT"}}, bitunok,
              "DBLookupComboBoxUdalost");
        // Animal 101 is on the farm, and code 02 also carries a farm. The state check wins, so it
        // runs before the farm checks.
        hlasenie("stav zvieraťa pred farmou", "02", s(narodenie, {{"cislo", "000000000101"}, {"farma", "C33333"}}), naFarme);
        chyba("farma pri narodení pred štátom", "02", s(narodenie, {{"farma", "C33333"}, {"pstat", "AT"}}),
              farmaPriNarodeni, tlacidlo);
        chyba("chýbajúca farma pred štátom", "00", s(kupa, {{"farma", ""}, {"pstat", "AT"}}),
              "Nie je zadaná farma prísunu !", "DBEditFarmaPrisunu");
        // B1234 has five characters. The farm-format check runs before the state-with-purchase
        // check, whose field pstat is also filled.
        chyba("tvar farmy pred štátom", "00", s(kupa, {{"farma", "B1234"}, {"pstat", "AT"}}),
              "Nesprávne označenie farmy. Má mať 6 znakov !", "DBEditFarmaPrisunu");
        chyba("štát pred donorkou", "12", s(narodenie, {{"pstat", "AT"}}), statPriKupe, tlacidlo);
        chyba("donorka pred pohlavím", "12", s(narodenie, {{"cislo", "000000000301"}}), bezDonorky,
              "DBLookupComboBoxDonorkaStat");
        // A bull (sex 2) under birth code 02, with the birth after the arrival. The sex question
        // is answered No, and its refusal comes before the date refusal.
        chyba("pohlavie pred dátumom narodenia", "02",
              s(narodenie, {{"cislo", "000000000301"}, {"pohlavie", "2"}, {"datum", "5"}, {"datnar", "1"}}), zlePohlavie,
              tlacidlo, {TOdpoved::Nie});
        chyba("dátum narodenia pred číslom", "00", s(kupa, {{"cislo", ""}, {"datum", "5"}, {"datnar", "1"}}),
              narodeniePoPrisune, "DateTimePickerDatumNarodenia");
        chyba("číslo pred pohlavím", "00", s(kupa, {{"cislo", ""}, {"pohlavie", ""}}), "Nesprávne zadané zviera !",
              "DBEditZvieraCislo");
        chyba("pohlavie pred plemenom", "00", s(kupa, {{"cislo", "000000000301"}, {"pohlavie", ""}, {"pl1", ""}, {"pk1", ""}}),
              "Nesprávne zadané pohlavie !", "DBRadioGroupPohlavie");
        chyba("súčet pred plemenom bez podielu", "00", s(kupa, {{"pk1", "50"}, {"pl2", "HO"}}),
              "Súčet podielu krvi je menší ako 100%!", "DBEditkrv1");
        // A breed-share mismatch and a malformed sire register "12A". The share check runs first.
        chyba("plemeno bez podielu pred registrom otca", "00",
              s(kupa, {{"pk1", "99,9"}, {"pk2", "0,1"}, {"register", "12A"}}), plemenoBezPodielu,
              "DBLookupComboBoxPlemeno2");
        chyba("register otca pred matkou", "02", s(narodenie, {{"matka", ""}, {"register", "12A"}}),
              "Nekorektne uvedené číslo NARV !", "EditOtecRegister");
        chyba("matka pred farbou", "02", s(narodenie, {{"matka", ""}, {"farba", ""}}), bezMatky,
              "DBLookupComboBoxMatkaStat");
        // 102 is a male in the register. The dam-is-male check runs before the missing-colour
        // check.
        chyba("samec ako matka pred farbou", "02", s(narodenie, {{"matka", "000000000102"}, {"farba", ""}}),
              "Zviera uvedené ako matka je samec !", "DBEditMatkaCislo");
        chyba("farba pred zameraním kravy", "89", s(narodenie, {{"matka", ""}, {"farba", ""}, {"uzit", "0"}}), bezFarby,
              "DBLookupComboBoxFarba");
    }
    // Runs one row of kontrolyUlozenia_data: choose the event, fill, save with the given answers.
    // It then checks the message count and the last message, the focus, and that the database
    // matches the snapshot taken before.
    void kontrolyUlozenia()
    {
        QFETCH(QString, kod);
        QFETCH(TPolia, polia);
        QFETCH(QList<TOdpoved>, odpovede);
        QFETCH(QString, sprava);
        QFETCH(QString, titulok);
        QFETCH(TIkona, ikona);
        QFETCH(QString, fokus);
        // No event: one chosen and blanked again without leaving the list,
        // whose exit would refuse it on its own as the button takes the focus.
        KROK(Zvol(kod.isEmpty() ? "00" : kod));
        if (kod.isEmpty())
            Combo("DBLookupComboBoxUdalost")->NastavKluc({});
        // The snapshot is taken before the fields are filled. Nothing that filling or saving does
        // may then change pohyby or RegZv.
        const TObsah pred = Obsah();
        KROK(VyplnAUloz(polia, odpovede));
        QCOMPARE(spravy->Zaznam.size(), odpovede.size() + 1);  // the questions asked, then one refusal
        QCOMPARE(spravy->Zaznam.last().Text, sprava);
        QCOMPARE(spravy->Zaznam.last().Titulok, titulok);
        QCOMPARE(spravy->Zaznam.last().Ikona, ikona);
        // Fokus() is compared to an object name. The button name in tlacidlo stands for checks
        // that move no focus.
        QCOMPARE(Fokus(), fokus);
        POROVNAJ_OBSAH(Obsah(), pred);
    }

    // A save writes the movement and the register row, every column: the
    // values given, the event's note, the dates as given (the birth date
    // apart from the arrival date), the dam, the donor and the flags.
    void ulozenie_data()
    {
        // pohyb is the new pohyby row expected, as column to value. zvierata holds the RegZv
        // changes expected, keyed by state and 12-digit number, as in "SK000000000555".
        QTest::addColumn<QString>("kod");
        QTest::addColumn<TPolia>("polia");
        QTest::addColumn<TRiadok>("pohyb");
        QTest::addColumn<TZmenyRegistra>("zvierata");
        // A birth under 02 writes Udal_ID 2. No sex is filled, yet sex 1 is written to both rows.
        // The decimal-comma shares "12,5" and "87,5" are stored as "12.5" and "87.5". The dates
        // are 2 and 5 days back.
        QTest::newRow("narodenie, nové zviera")
            << "02" << TPolia{{"cislo", "000000000555"}, {"datum", "2"}, {"datnar", "5"}, {"pl1", "SS"}, {"pk1", "12,5"},
                              {"pl2", "HO"}, {"pk2", "87,5"}, {"farba", "01"}, {"matka", "000000000201"}, {"uzit", "1"}}
            << TRiadok{{"Udal_ID", "2"}, {"JCNARV", "000000000555"}, {"DatUdal", Den(2)}, {"DatNar", Den(5)},
                       {"Pohlavie", "1"}, {"PL1", "SS"}, {"Pk1", "12.5"}, {"PL2", "HO"}, {"Pk2", "87.5"},
                       {"KodFarby", "01"}, {"MaStat", "SK"}, {"MaJCNARV", "000000000201"}, {"UzitZam", "1"}}
            << TZmenyRegistra{{"SK000000000555", {{"DatNar", Den(5)}, {"Pohlavie", "1"}, {"PL1", "SS"}, {"Pk1", "12.5"},
                                                  {"PL2", "HO"}, {"Pk2", "87.5"}, {"KodFarby", "01"}, {"MaStat", "SK"},
                                                  {"MaJCNARV", "000000000201"}}},
                              // a birth gives the dam in the register its production type
                              {"SK000000000201", {{"UzitZam", "1"}}}};
        // Code 00 writes Udal_ID 18. Animal 301 already has a register row, so the expected
        // register change is built with Prepis rather than as a new row.
        QTest::newRow("kúpa, zviera bez farmy")
            << "00" << TPolia{{"cislo", "000000000301"}, {"datum", "3"}, {"datnar", "700"}, {"farma", "C33333"},
                              {"pohlavie", "2"}, {"pl1", "SS"}, {"pk1", "100"}}
            << TRiadok{{"Udal_ID", "18"}, {"JCNARV", "000000000301"}, {"DatUdal", Den(3)}, {"POCisFarmy", "C33333"},
                       {"DatNar", Den(700)}, {"Pohlavie", "2"}, {"PL1", "SS"}, {"Pk1", "100"}}
            << TZmenyRegistra{{"SK000000000301", Prepis({{"DatNar", Den(700)}, {"Pohlavie", "2"}, {"PL1", "SS"},
                                                         {"Pk1", "100"}})}};
        // Import code 92 writes Udal_ID 35. The key takes the animal's state AT, and the register
        // row gets Import 1. The original number O'B\1, with an apostrophe and a backslash, must
        // be stored exactly as typed.
        QTest::newRow("import s apostrofom")
            << "92" << TPolia{{"cislo", "000000000777"}, {"zstat", "AT"}, {"pstat", "AT"}, {"datum", "4"}, {"datnar", "30"},
                              {"pl1", "HO"}, {"pk1", "100"}, {"farba", "03"}, {"povcislo", "O'B\\1"}}
            << TRiadok{{"Udal_ID", "35"}, {"ZVStat", "AT"}, {"JCNARV", "000000000777"}, {"DatUdal", Den(4)},
                       {"PoStat", "AT"}, {"DatNar", Den(30)}, {"Pohlavie", "1"}, {"PL1", "HO"}, {"Pk1", "100"},
                       {"KodFarby", "03"}, {"PovStat", "AT"}, {"PovNARV", "O'B\\1"}}
            << TZmenyRegistra{{"AT000000000777", {{"DatNar", Den(30)}, {"Pohlavie", "1"}, {"PL1", "HO"}, {"Pk1", "100"},
                                                  {"KodFarby", "03"}, {"PovZVStat", "AT"}, {"PovJCNARV", "O'B\\1"},
                                                  {"Import", "1"}}}};
        // Embryo transfer 11 writes Udal_ID 27. Both the donor and the dam are written into the
        // movement, and the new register row gets ET 1. Dam 101 is given production type 2.
        QTest::newRow("embryotransfer")
            << "11" << TPolia{{"cislo", "000000000778"}, {"datum", "1"}, {"datnar", "6"}, {"pl1", "HO"}, {"pk1", "100"},
                              {"farba", "02"}, {"donor", "000000000201"}, {"matka", "000000000101"}, {"uzit", "2"}}
            << TRiadok{{"Udal_ID", "27"}, {"JCNARV", "000000000778"}, {"DatUdal", Den(1)}, {"DatNar", Den(6)},
                       {"Pohlavie", "2"}, {"PL1", "HO"}, {"Pk1", "100"}, {"KodFarby", "02"}, {"MaStat", "SK"},
                       {"MaJCNARV", "000000000101"}, {"DonorStat", "SK"}, {"DonorJCNARV", "000000000201"},
                       {"UzitZam", "2"}}
            << TZmenyRegistra{{"SK000000000778", {{"DatNar", Den(6)}, {"Pohlavie", "2"}, {"PL1", "HO"}, {"Pk1", "100"},
                                                  {"KodFarby", "02"}, {"MaStat", "SK"}, {"MaJCNARV", "000000000101"},
                                                  {"DonorStat", "SK"}, {"DonorJCNARV", "000000000201"}, {"ET", "1"}}},
                              {"SK000000000101", {{"UzitZam", "2"}}}};
        // A1 writes Udal_ID 37. No dates are filled, yet the movement carries DatNar and sex taken
        // from cow 101's register row, which is read when the number field is left.
        QTest::newRow("zmena zamerania kravy")
            << "A1" << TPolia{{"cislo", "000000000101"}, {"uzit", "2"}}
            << TRiadok{{"Udal_ID", "37"}, {"JCNARV", "000000000101"}, {"DatNar", "2019-03-14"}, {"Pohlavie", "1"},
                       {"UzitZam", "2"}}
            << TZmenyRegistra{{"SK000000000101", {{"UzitZam", "2"}}}};
        // Correction 31 writes Udal_ID 8 and turns cow 103's sex 1 into 2, in the movement and in
        // the register alike.
        QTest::newRow("oprava pohlavia")
            << "31" << TPolia{{"cislo", "000000000103"}}
            << TRiadok{{"Udal_ID", "8"}, {"JCNARV", "000000000103"}, {"DatNar", "2025-11-20"}, {"Pohlavie", "2"}}
            << TZmenyRegistra{{"SK000000000103", {{"Pohlavie", "2"}}}};
    }
    // Fills the fields with their exits, answers the dam and number questions, then saves with
    // nothing queued. It expects one confirmation, the rows described, and the focus ready for the
    // next animal.
    void ulozenie()
    {
        QFETCH(QString, kod);
        QFETCH(TPolia, polia);
        QFETCH(TRiadok, pohyb);
        QFETCH(TZmenyRegistra, zvierata);
        KROK(Zvol(kod));
        // Leaves the event combo so its exit runs before the fields are filled.
        Opusti();
        KROK(Vypln(polia));
        // The dam field is left on its own, with a Yes queued for the question its exit asks. The
        // production type is set only after that exit has run, and is 0 when the row gives none.
        if (polia.contains("matka")) {
            Edit("DBEditMatkaCislo")->setFocus();
            spravy->Odpovede = {TOdpoved::Ano};  // the dam on another farm is right
            Opusti();
            Radio("DBRadioGroupUzitZam")->NastavHodnotu(polia.value("uzit", "0"));
        }
        if (kod == "A1" || kod == "31") {  // leaving the number reads the cow's state
            Edit("DBEditZvieraCislo")->setFocus();
            Opusti();
            Radio("DBRadioGroupUzitZam")->NastavHodnotu(polia.value("uzit", "0"));
        }
        // Clears what filling recorded and any unused answer. The comparison then sees only the
        // save's messages, and an answer left over cannot be consumed by the save.
        spravy->Vymaz();
        spravy->Odpovede.clear();
        const TObsah pred = Obsah();
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol vložený."});
        POROVNAJ_OBSAH(Obsah(pred.pohyby.size()), Ocakavany(pred, pohyb, zvierata));
        QVERIFY(Combo("DBLookupComboBoxZvieraStat")->hasFocus());  // ready for the next animal's ear tag
    }

    // Saves that need data of their own: cancelled departures, which must
    // exist on the arrival date; the slaughterhouse codes on a slaughterhouse
    // farm; code 89, which keeps the cow's production type; a sex put right
    // at the save. A refusal writes nothing.
    void ulozeniePripady_data()
    {
        // The farm B20002 seen on farm 2 is the one that takes slaughterhouse codes 65 and 66.
        QTest::addColumn<int>("farma");  // the current farm: 1 A10001, 2 the slaughterhouse B20002
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("priprava");
        QTest::addColumn<TPolia>("polia");
        QTest::addColumn<QList<TOdpoved>>("odpovede");
        QTest::addColumn<QStringList>("texty");
        // An empty pohyb also means an empty zvierata, and the texts then hold one refusal.
        QTest::addColumn<TRiadok>("pohyb");  // empty: none written
        QTest::addColumn<TZmenyRegistra>("zvierata");
        const QString z301 = "000000000301";
        // SK000000000301 left with a death date and both flags set; a departure of it two days back.
        const QString zmen301 = "UPDATE RegZv SET DatUh = '2023-09-30', ET = 1, Import = 1 WHERE JCNARV = '" + z301 + "'";
        // Returns the register change plus one departure of 301 on farm 1, with the given Udal_ID,
        // farm of destination and state. The departure is dated 2 days back, the same day as
        // zruseny's arrival ("datum" "2"). The arrival therefore lands on the day of the departure
        // it cancels.
        const auto odsun = [&](int udalost, const QString &farma, const QString &stat) {
            return QStringList{zmen301, QString("INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, POCisFarmy, PoStat, "
                                                "DatUdal) VALUES (1, %1, 'SK', '%2', '%3', '%4', CURDATE() - INTERVAL 2 DAY)")
                                            .arg(udalost).arg(z301, farma, stat)};
        };
        const auto s = [](TPolia p, const TPolia &zmeny) { p.insert(zmeny); return p; };
        const TPolia zruseny{{"cislo", z301}, {"datum", "2"}, {"datnar", "1000"}, {"pohlavie", "2"}, {"pl1", "SS"}, {"pk1", "100"}};
        const TRiadok pohyb301{{"JCNARV", z301}, {"DatUdal", Den(2)}, {"DatNar", Den(1000)}, {"Pohlavie", "2"},
                               {"PL1", "SS"}, {"Pk1", "100"}};
        // The register row 301 is expected to end up with after a successful cancel. The rows then
        // add DatUh or the dam where the case changes them.
        const TRiadok vrateny301 = Prepis({{"DatNar", Den(1000)}, {"Pohlavie", "2"}, {"PL1", "SS"}, {"Pk1", "100"}});
        const QList<TOdpoved> nic;
        const QStringList ulozeny{"Prísun bol vložený."};
        const QStringList bezOdsunu{"Neexistuje rušený odsun pre dané zviera. Nemôže byť vykonaný pohyb ZRUŠENIE OMYLOM...!"};

        // 97 cancels a departure 00 to the farm of origin; from a K farm the animal lives again.
        QTest::newRow("97 z farmy K") << 1 << "97" << odsun(19, "K55555", "") << s(zruseny, {{"farma", "K55555"}}) << nic
                                      << ulozeny
                                      << Zmenene(pohyb301, {{"Udal_ID", "15"}, {"POCisFarmy", "K55555"},
                                                      {"Poznamka", "rušenie odsunu 00"}, {"Rusenie", "X"}})
                                      << TZmenyRegistra{{"SK" + z301, Zmenene(vrateny301, {{"DatUh", "1899-12-30"}})}};
        // The same cancel toward C33333. Here the expected register row names no DatUh, unlike the
        // K-farm row above.
        QTest::newRow("97 z inej farmy") << 1 << "97" << odsun(19, "C33333", "") << s(zruseny, {{"farma", "C33333"}})
                                         << nic << ulozeny
                                         << Zmenene(pohyb301, {{"Udal_ID", "15"}, {"POCisFarmy", "C33333"},
                                                         {"Poznamka", "rušenie odsunu 00"}, {"Rusenie", "X"}})
                                         << TZmenyRegistra{{"SK" + z301, vrateny301}};
        // The departure went to C33333 but the arrival names K55555. The farms differ, so no
        // departure matches.
        QTest::newRow("97, odsun na inú farmu") << 1 << "97" << odsun(19, "C33333", "") << s(zruseny, {{"farma", "K55555"}})
                                                << nic << bezOdsunu << TRiadok{} << TZmenyRegistra{};
        // Udal_ID 22 is a slaughter, not a departure 00. 97 finds nothing to cancel.
        QTest::newRow("97, porážka") << 1 << "97" << odsun(22, "K55555", "") << s(zruseny, {{"farma", "K55555"}}) << nic
                                     << bezOdsunu << TRiadok{} << TZmenyRegistra{};
        // group 5 cancels a loss, 40 or 41
        const TRiadok po94 = Zmenene(pohyb301, {{"Udal_ID", "13"}, {"Poznamka", "rušenie odsunu 40/41"}});
        // 94 writes Udal_ID 13 and cancels the losses stored as Udal_ID 20 and 21.
        QTest::newRow("94 po strate") << 1 << "94" << odsun(20, "", "") << zruseny << nic << ulozeny << po94
                                      << TZmenyRegistra{{"SK" + z301, vrateny301}};
        QTest::newRow("94 po strate predátormi") << 1 << "94" << odsun(21, "", "") << zruseny << nic << ulozeny << po94
                                                 << TZmenyRegistra{{"SK" + z301, vrateny301}};
        QTest::newRow("94 po porážke") << 1 << "94" << odsun(22, "", "") << zruseny << nic << bezOdsunu << TRiadok{}
                                       << TZmenyRegistra{};
        // group 8 cancels a slaughter, 51 or 61; the dam given is written into both rows
        const TRiadok po95 = Zmenene(pohyb301, {{"Udal_ID", "14"}, {"Poznamka", "rušenie odsunu 51/61"}});
        const TRiadok matka{{"MaStat", "SK"}, {"MaJCNARV", "000000000101"}};
        // 95 writes Udal_ID 14 and cancels slaughters 22 and 23. Only this row gives a dam, which
        // must appear in both the movement and the register row.
        QTest::newRow("95 po porážke") << 1 << "95" << odsun(22, "", "") << s(zruseny, {{"matka", "000000000101"}}) << nic
                                       << ulozeny << Zmenene(po95, matka) << TZmenyRegistra{{"SK" + z301, Zmenene(vrateny301, matka)}};
        QTest::newRow("95 po nútenej porážke") << 1 << "95" << odsun(23, "", "") << zruseny << nic << ulozeny << po95
                                               << TZmenyRegistra{{"SK" + z301, vrateny301}};
        // Udal_ID 19, a departure to C33333, is not one of the slaughters that 95 cancels.
        QTest::newRow("95 po predaji") << 1 << "95" << odsun(19, "C33333", "") << zruseny << nic << bezOdsunu << TRiadok{}
                                       << TZmenyRegistra{};
        QTest::newRow("95 po strate") << 1 << "95" << odsun(21, "", "") << zruseny << nic << bezOdsunu << TRiadok{}
                                      << TZmenyRegistra{};
        // group 9 cancels an export 80 to the state of origin
        QTest::newRow("98 po vývoze") << 1 << "98" << odsun(24, "", "AT") << s(zruseny, {{"pstat", "AT"}}) << nic << ulozeny
                                      << Zmenene(pohyb301, {{"Udal_ID", "16"}, {"PoStat", "AT"}, {"Poznamka", "rušenie exportu"}})
                                      << TZmenyRegistra{{"SK" + z301, vrateny301}};
        // The export went to DE but the arrival names AT. The states differ, so nothing is
        // cancelled.
        QTest::newRow("98, vývoz do iného štátu") << 1 << "98" << odsun(24, "", "DE") << s(zruseny, {{"pstat", "AT"}}) << nic
                                                  << bezOdsunu << TRiadok{} << TZmenyRegistra{};
        // The state matches, but Udal_ID 22 is a slaughter, not an export.
        QTest::newRow("98, porážka v štáte") << 1 << "98" << odsun(22, "", "AT") << s(zruseny, {{"pstat", "AT"}}) << nic
                                             << bezOdsunu << TRiadok{} << TZmenyRegistra{};

        // 65/66 on a slaughterhouse: no birth date written; an animal back from
        // no farm keeps the one it has.
        const TPolia dovoz{{"cislo", "000000000888"}, {"zstat", "AT"}, {"pstat", "AT"}};
        // On farm 2 the movement's birth date stays NULL.
        const TRiadok dovoz888{{"Farma_ID", "2"}, {"ZVStat", "AT"}, {"JCNARV", "000000000888"}, {"PoStat", "AT"},
                               {"DatNar", "<NULL>"}};
        const TRiadok novy888{{"Farma_ID", "2"}, {"DatNar", "<NULL>"}, {"Import", "1"}};
        // 65 writes Udal_ID 11 with sex 2, and 66 writes Udal_ID 12 with sex 1. The sex follows
        // the code even though none is filled. A new animal's register row is put on farm 2 with
        // Import 1.
        QTest::newRow("65 nové zviera") << 2 << "65" << QStringList{} << dovoz << nic << ulozeny
                                        << Zmenene(dovoz888, {{"Udal_ID", "11"}, {"Pohlavie", "2"}})
                                        << TZmenyRegistra{{"AT000000000888", Zmenene(novy888, {{"Pohlavie", "2"}})}};
        QTest::newRow("66 nové zviera") << 2 << "66" << QStringList{} << dovoz << nic << ulozeny
                                        << Zmenene(dovoz888, {{"Udal_ID", "12"}, {"Pohlavie", "1"}})
                                        << TZmenyRegistra{{"AT000000000888", Zmenene(novy888, {{"Pohlavie", "1"}})}};
        // Animal 301 keeps its register birth date while its movement's DatNar stays NULL.
        QTest::newRow("65 zviera bez farmy")
            << 2 << "65" << QStringList{} << TPolia{{"cislo", z301}, {"pstat", "AT"}} << nic << ulozeny
            << TRiadok{{"Farma_ID", "2"}, {"Udal_ID", "11"}, {"JCNARV", z301}, {"PoStat", "AT"}, {"DatNar", "<NULL>"},
                       {"Pohlavie", "2"}}
            << TZmenyRegistra{{"SK" + z301, Prepis({{"Farma_ID", "2"}, {"DatNar", "2020-01-10"}, {"Pohlavie", "2"},
                                                    {"Import", "1"}})}};

        // 89 writes the cow's production type into her register row, new or updated.
        const TPolia krava{{"pl1", "SS"}, {"pk1", "100"}, {"farba", "01"}, {"uzit", "2"}};
        // 89 writes Udal_ID 32 with sex 1 and the cow's production type. The rows below add the
        // number and what else they fill.
        const TRiadok krava89{{"Udal_ID", "32"}, {"Pohlavie", "1"}, {"PL1", "SS"}, {"Pk1", "100"}, {"KodFarby", "01"},
                              {"UzitZam", "2"}};
        // Owner 2 and sire register 12 are written to both the movement (Vlastnik_ID, Otregister)
        // and the new register row.
        QTest::newRow("89 nové zviera")
            << 1 << "89" << QStringList{} << s(krava, {{"cislo", "000000000556"}, {"majitel", "2"}, {"register", "12"}})
            << nic << ulozeny
            << Zmenene(krava89, {{"JCNARV", "000000000556"}, {"Vlastnik_ID", "2"}, {"Otregister", "12"}})
            << TZmenyRegistra{{"SK000000000556", {{"Vlastnik_ID", "2"}, {"Pohlavie", "1"}, {"PL1", "SS"}, {"Pk1", "100"},
                                                  {"KodFarby", "01"}, {"UzitZam", "2"}, {"Otregister", "12"}}}};
        // the save's sex question answered Yes: the sex follows the code and the save goes on
        QTest::newRow("89 zviera bez farmy, pohlavie opravené")
            << 1 << "89" << QStringList{} << s(krava, {{"cislo", z301}, {"pohlavie", "2"}, {"datnar", "1000"}})
            << QList<TOdpoved>{TOdpoved::Ano}
            << QStringList{"Pohlavie zvieraťa neodpovedá kódu prísunu. Opraviť pohlavie ? ", "Prísun bol vložený."}
            << Zmenene(krava89, {{"JCNARV", z301}, {"DatNar", Den(1000)}})
            << TZmenyRegistra{{"SK" + z301, Prepis({{"DatNar", Den(1000)}, {"Pohlavie", "1"}, {"PL1", "SS"}, {"Pk1", "100"},
                                                    {"KodFarby", "01"}, {"UzitZam", "2"}})}};
    }
    // Runs one row of ulozeniePripady_data. It moves to farm 2 where the row asks, runs the row's
    // SQL, then saves. It checks the texts, the last message's icon, the rows written or none, and
    // the focus.
    void ulozeniePripady()
    {
        QFETCH(int, farma);
        QFETCH(QString, kod);
        QFETCH(QStringList, priprava);
        QFETCH(TPolia, polia);
        QFETCH(QList<TOdpoved>, odpovede);
        QFETCH(QStringList, texty);
        QFETCH(TRiadok, pohyb);
        QFETCH(TZmenyRegistra, zvierata);
        // Puts farm A back after the row, also when a QCOMPARE returns early. The next row then
        // starts on farm 1.
        const auto obnov = qScopeGuard([this] { AktualnaFarmaA(); });
        if (farma == 2) {
            hlavny.AktFarmaID = 2;
            hlavny.AktCisFarmy = QStringLiteral("B20002");
            // Every field the current farm touches is set before the window is shown again for
            // farm 2.
            okno->ZobrazPre(2);  // the window, shown, now records onto farm 2
        }
        for (const QString &sql : priprava)
            VYKONAJ_SQL(db(), sql);
        KROK(Zvol(kod));
        // The snapshot is taken after the preparation. The prepared departure and the altered
        // register row are therefore part of what existed, not of what the save wrote.
        const TObsah pred = Obsah();
        KROK(VyplnAUloz(polia, odpovede));
        QCOMPARE(spravy->Texty(), texty);
        // the confirmation, or the state check's plain message
        QCOMPARE(spravy->Zaznam.last().Titulok, QString());
        // A refusal from the state check has no icon, while the confirmation carries the
        // information icon. The empty pohyb tells the two apart.
        QCOMPARE(spravy->Zaznam.last().Ikona, pohyb.isEmpty() ? TIkona::Ziadna : TIkona::Informacia);
        POROVNAJ_OBSAH(Obsah(pred.pohyby.size()), Ocakavany(pred, pohyb, zvierata));
        QCOMPARE(Fokus(), pohyb.isEmpty() ? "DBEditZvieraCislo" : "DBLookupComboBoxZvieraStat");
    }

    // The form proposes the next animal as the last one was saved, and the
    // proposal saves as it stands.
    void dalsieZvieraPredvyplnene()
    {
        // Saves a purchase, then checks that the form proposes the next number with the same code,
        // farm, breed and sex. A second save with no typing must write an identical record for
        // 000000000556.
        KROK(Zvol("00"));
        Opusti();  // the arrival date, left at the save, would give the birth date its date
        KROK(Vypln(TPolia{{"cislo", "000000000555"}, {"datum", "3"}, {"datnar", "400"}, {"farma", "C33333"},
                          {"pohlavie", "2"}, {"pl1", "SS"}, {"pk1", "100"}, {"majitel", "2"}}));
        // The expected movement without its number. Each save adds its own number with Zmenene.
        const TRiadok pohyb{{"Udal_ID", "18"}, {"Vlastnik_ID", "2"}, {"DatUdal", Den(3)}, {"POCisFarmy", "C33333"},
                            {"DatNar", Den(400)}, {"Pohlavie", "2"}, {"PL1", "SS"}, {"Pk1", "100"}};
        // the bull bought stays a bull
        const TRiadok zviera{{"Vlastnik_ID", "2"}, {"DatNar", Den(400)}, {"Pohlavie", "2"}, {"PL1", "SS"}, {"Pk1", "100"}};
        const TObsah pred = Obsah();
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol vložený."});
        // The state after the first save. The second expectation is built on it, so both saves
        // must show together.
        const TObsah prvy = Ocakavany(pred, Zmenene(pohyb, {{"JCNARV", "000000000555"}}), {{"SK000000000555", zviera}});
        POROVNAJ_OBSAH(Obsah(pred.pohyby.size()), prvy);
        // 000000000555 + 1, kept at 12 digits.
        QCOMPARE(Edit("DBEditZvieraCislo")->text(), QStringLiteral("000000000556"));
        QCOMPARE(Combo("DBLookupComboBoxUdalost")->currentText().left(2), QStringLiteral("00"));
        QCOMPARE(Edit("DBEditFarmaPrisunu")->text(), QStringLiteral("C33333"));
        QCOMPARE(Combo("DBLookupComboBoxPlemeno1")->Kluc(), QStringLiteral("SS"));
        QCOMPARE(Radio("DBRadioGroupPohlavie")->Hodnota(), QStringLiteral("2"));
        // Drops the first confirmation, so the second save must produce exactly one of its own.
        spravy->Vymaz();
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol vložený."});
        POROVNAJ_OBSAH(Obsah(pred.pohyby.size()),
                       Ocakavany(prvy, Zmenene(pohyb, {{"JCNARV", "000000000556"}}), {{"SK000000000556", zviera}}));
    }

    // A farm of 454 arrivals: the list reads a screenful at a time what the
    // whole list showed; a save puts the new arrival at the head of the rows
    // read without reading the list again, and the count follows.
    void zoznamPoStrankachAPoUlozeni()
    {
        // Three in each second of recording, the newest an hour ago.
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal, Pohlavie, DatumEvid) "
                          "SELECT 1, 18, 'SK', LPAD(1000 + seq, 12, '0'), CURDATE(), '1', "
                          "NOW() - INTERVAL 1 HOUR - INTERVAL (seq DIV 3) SECOND FROM seq_1_to_450");
        // The window is hidden and shown again, so the list is read afresh with the 450 inserted
        // rows on top of the 4 already on farm 1: 454 in all. Numbers run from LPAD(1001, 12, '0')
        // = 000000001001 to 000000001450.
        okno->hide();
        KROK(ZobrazOkno());
        // The reference query orders newest DatumEvid first, with ties broken by id descending.
        // Rows share a second three at a time, so the id fixes their order. The saved arrival is
        // recorded now, later than the inserted rows an hour back, so it heads the list.
        const QString celyZoznam =
            "SELECT p.ZVStat, p.JCNARV, p.DatUdal, LEFT(k.Popis, 2) AS kod2, k.Popis, p.POCisFarmy, p.PoStat, "
            "p.DatNar, c.popis AS popis_2, p.OtLinia, p.Otregister, p.MaStat, p.MaJCNARV, p.DatUh, p.PL1, p.Pk1, "
            "p.PL2, p.Pk2, p.PL3, p.Pk3, p.PL4, p.Pk4, p.PL5, p.KodFarby, p.PovStat, p.PovNARV, p.DonorStat, "
            "p.DonorJCNARV, p.DatumEvid FROM kodudal k, pohyby p LEFT JOIN cpohl c on c.pohl=p.pohlavie "
            "WHERE p.udal_id = k.udal_id AND k.typ = 'P' AND p.farma_id = 1 "
            "ORDER BY p.datumEvid DESC, p.id_pohybu DESC";
        const auto stav = [this] { return Ovladac<QStatusBar>("StatusBarPrisuny")->currentMessage(); };
        auto *mriezka = Ovladac<QTableView>("DBGridPrisuny");
        const QAbstractItemModel &model = *mriezka->model();
        // Each row is one string with the columns joined by '|'. That is why section('|', 0, 1)
        // below yields "SK|000000000301".
        QStringList vsetky = TestDB::Riadky(db(), celyZoznam);
        QCOMPARE(vsetky.size(), 454);
        // The first screenful is 200 rows, while the status bar already counts all 454.
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, 200));
        QCOMPARE(stav(), "Počet prísunov: 454");
        // One scroll to the end reads one more page of 200, giving the first 400 rows.
        QVERIFY(TestMriezka::PosunNaKoniec(*mriezka));
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, 400));

        KROK(Zvol("00"));
        Opusti();
        KROK(Vypln(TPolia{{"cislo", "000000000301"}, {"datum", "3"}, {"datnar", "700"}, {"farma", "C33333"},
                          {"pohlavie", "2"}, {"pl1", "SS"}, {"pk1", "100"}}));
        spravy->Vymaz();
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol vložený."});
        vsetky = TestDB::Riadky(db(), celyZoznam);
        QCOMPARE(vsetky.size(), 455);
        QCOMPARE(vsetky.first().section('|', 0, 1), "SK|000000000301");
        // The 400 rows read stay as they were, with the new arrival added in front: 401. Rows 401
        // to 454 are not read by the save.
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, 401));
        QCOMPARE(stav(), "Počet prísunov: 455");
        // Scrolls until PosunNaKoniec returns false, so that every row is read. The grid then must
        // equal all 455 rows.
        while (TestMriezka::PosunNaKoniec(*mriezka))
            ;
        QCOMPARE(TestMriezka::Riadky(model), vsetky);
    }

    // 999999999999 is the largest 12-digit number. After saving it, no next number can be
    // proposed, so the number field is left empty.
    void poslednemuCisluSaDalsieNenavrhuje()
    {
        KROK(Zvol("00"));
        KROK(Vypln(TPolia{{"cislo", "999999999999"}, {"farma", "C33333"}, {"pohlavie", "2"}, {"pl1", "SS"}, {"pk1", "100"}}));
        const TObsah pred = Obsah();
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol vložený."});
        POROVNAJ_OBSAH(Obsah(pred.pohyby.size()),
                       Ocakavany(pred,
                                 {{"Udal_ID", "18"}, {"JCNARV", "999999999999"}, {"POCisFarmy", "C33333"},
                                  {"Pohlavie", "2"}, {"PL1", "SS"}, {"Pk1", "100"}},
                                 {{"SK999999999999", {{"Pohlavie", "2"}, {"PL1", "SS"}, {"Pk1", "100"}}}}));
        QCOMPARE(Edit("DBEditZvieraCislo")->text(), QString());
    }

    // A sex correction writes the corrected sex into the register row as
    // well: a second correction the same way is refused, a correction back
    // is recorded, and a cow corrected to a bull is reported no abortion.
    void opravaPohlavia()
    {
        // Register row of cow 103, with %1 standing for her sex. It starts at 1, and each
        // correction below moves it.
        const QString riadok103 = "1|1|SK|000000000103|NULL|NULL|NULL|NULL|NULL|NULL|SK|000000000101|2025-11-20|NULL|%1|SS|100|"
                                  "NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|0|0|0|||||";
        const auto zviera103 = [this] { return TestDB::Riadky(db(), "SELECT * FROM RegZv WHERE JCNARV = '000000000103'"); };
        // Every other register row, in a fixed order, to prove the corrections touch only 103.
        const auto ostatne = [this] {
            return TestDB::Riadky(db(), "SELECT * FROM RegZv WHERE JCNARV <> '000000000103' ORDER BY ZVStat, JCNARV");
        };
        const QStringList ostatnePredtym = ostatne();
        QCOMPARE(zviera103(), QStringList{riadok103.arg(1)});
        // Selects the code, fills number 103 and saves, returning the messages of the save alone.
        const auto oprav = [this](const QString &kod) {
            Zvol(kod);
            Vypln({{"cislo", "000000000103"}});
            if (QTest::currentTestFailed())
                return QStringList{};  // fails the compare that follows, which stops the test
            spravy->Vymaz();
            Uloz();
            return spravy->Texty();
        };
        // The expected new movement, with %1 the Udal_ID and %2 the sex written. The number and
        // today's date are filled in.
        const QString pohyb = "id|1|0|%1|SK|000000000103|" + QDate::currentDate().toString(Qt::ISODate) +
                              "||NULL||||||0|||||2025-11-20|NULL|%2||0||0||0||0||||NULL|||teraz||NULL|||NULL";

        // Correction 31 writes Udal_ID 8 with sex 2, and the register row follows it to 2.
        QCOMPARE(oprav("31"), QStringList{"Prísun bol vložený."});
        QCOMPARE(NovyPohyb(), pohyb.arg(8).arg(2));
        QCOMPARE(zviera103(), QStringList{riadok103.arg(2)});

        const QStringList pohyby = Pohyby();
        // 103 is already sex 2, so a second 31 is refused and the focus returns to the number.
        QCOMPARE(oprav("31"), QStringList{"Zviera má požadované pohlavie. Netreba robiť opravu"});
        QVERIFY(Edit("DBEditZvieraCislo")->hasFocus());
        // Code 08 is refused for 103, now a bull. No movement is added and the register keeps sex
        // 2.
        QCOMPARE(oprav("08"), QStringList{"Zmetanie/narodenie mŕtveho teľaťa/zmena úžit.zamerania hlásené býkovi"});
        QCOMPARE(Pohyby(), pohyby);
        QCOMPARE(zviera103(), QStringList{riadok103.arg(2)});

        // Correction 32 writes Udal_ID 9 and takes 103 back to sex 1 in both tables.
        QCOMPARE(oprav("32"), QStringList{"Prísun bol vložený."});
        QCOMPARE(NovyPohyb(), pohyb.arg(9).arg(1));
        QCOMPARE(zviera103(), QStringList{riadok103.arg(1)});
        QCOMPARE(ostatne(), ostatnePredtym);
    }

    // Without a current farm the animal would land on no farm: the save asks
    // for a farm first and writes nothing.
    void bezAktualnejFarmyNeuklada()
    {
        KROK(Zvol("00"));
        // Farm 0 is given after the event is chosen, so the save is the first step to meet the
        // missing farm.
        okno->ZobrazPre(0);  // the window, shown, now has no farm
        const TObsah pred = Obsah();
        KROK(VyplnAUloz(TPolia{{"cislo", "000000000555"}, {"farma", "C33333"}, {"pohlavie", "2"}, {"pl1", "SS"}, {"pk1", "100"}},
                        {}));
        QCOMPARE(spravy->Texty(), QStringList{" Vyber aktuálnu farmu !"});
        // The caption keeps its leading and trailing spaces, and the compare is exact.
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral(" Počiatočné parametre aplikácie RuvENA-ov "));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Informacia);
        POROVNAJ_OBSAH(Obsah(), pred);
    }

    // Saved by Alt+U with the focus still in the field, so that the field's
    // exit check never ran: the save repeats every check that guards a value
    // it writes, with the field's own message and the focus on the field.
    void ulozenieKlavesouKontrolujePolia_data()
    {
        QTest::addColumn<QString>("kod");
        // A field listed here is filled without leaving it. Only pole is then typed into, and it
        // keeps the focus while Alt+U saves.
        QTest::addColumn<TPolia>("polia");  // filled without leaving them
        QTest::addColumn<QString>("pole");  // the field typed into last
        QTest::addColumn<QString>("text");  // typed; a combo's key; a date: days back
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<QString>("titulok");
        const TPolia kupa{{"cislo", "000000000555"}, {"farma", "C33333"}, {"pohlavie", "2"}, {"pl1", "SS"}, {"pk1", "100"}};
        // Returns a copy without the given field, so that field is left for pole to type into.
        const auto bez = [](TPolia p, const QString &pole) { p.remove(pole); return p; };
        const auto s = [](TPolia p, const TPolia &zmeny) { p.insert(zmeny); return p; };
        // The number is removed and its state set to SK, because the number is what pole types.
        const TPolia kupaBezCisla = s(bez(kupa, "cislo"), {{"zstat", "SK"}});
        const QString narv = "Nekorektne uvedené číslo NARV !";
        // An apostrophe in the number is refused as a malformed number, not stored.
        QTest::newRow("číslo s apostrofom") << "00" << kupaBezCisla << "DBEditZvieraCislo" << "12'3" << narv << "Prísun";
        QTest::newRow("číslo z písmen") << "00" << kupaBezCisla << "DBEditZvieraCislo" << "ABC" << narv << "Prísun";
        // A number of zeros only is refused.
        QTest::newRow("číslo z núl") << "00" << kupaBezCisla << "DBEditZvieraCislo" << "000" << narv << "Prísun";
        // One above 32767, the largest value of a signed 16-bit integer.
        QTest::newRow("register otca nad 32767") << "00" << kupa << "EditOtecRegister" << "32768" << narv << "Prísun";
        // Five characters where the farm takes six. A6-character value in the wrong form (A12B45)
        // gets a different message.
        QTest::newRow("farma s piatimi znakmi") << "00" << bez(kupa, "farma") << "DBEditFarmaPrisunu" << "B1234"
                                                << "Nesprávne označenie farmy. Má mať 6 znakov !" << "Prísun";
        QTest::newRow("farma v nesprávnom tvare") << "00" << bez(kupa, "farma") << "DBEditFarmaPrisunu" << "A12B45"
                                                  << "Nekorektne uvedené označenie farmy !" << "Prísun";
        // An import whose state of arrival is SK is refused by the same check as an import with no
        // state.
        QTest::newRow("import zo Slovenska") << "92"
            << TPolia{{"cislo", "000000000777"}, {"zstat", "AT"}, {"pl1", "HO"}, {"pk1", "100"}, {"farba", "03"}}
            << "DBLookupComboBoxStatPrisunu" << "SK" << "Nie je zadaný štát prísunu pri importe alebo je nesprávny !"
            << "Prísun";
        // 102 is a male in the register, so it is refused both as a dam and as a donor.
        QTest::newRow("býk ako matka") << "02"
            << TPolia{{"cislo", "000000000555"}, {"pl1", "SS"}, {"pk1", "100"}, {"farba", "01"}}
            << "DBEditMatkaCislo" << "102" << "Zviera uvedené ako matka je samec !" << "Prísun";
        QTest::newRow("býk ako donorka") << "11"
            << TPolia{{"cislo", "000000000778"}, {"pl1", "HO"}, {"pk1", "100"}, {"farba", "02"}}
            << "DBEditDonorkaCislo" << "102" << "Zviera uvedené ako donorka je samec !" << "Prísun";
        // A dam's or donor's number of anything but digits is stored neither escaped nor padded.
        const TPolia narodenie{{"cislo", "000000000555"}, {"pl1", "SS"}, {"pk1", "100"}, {"farba", "01"}};
        const QString zlaMatka = "Nekorektne uvedené číslo ušnej značky matky ! Zadajte len číslice (najviac 12).";
        // An apostrophe, a double quote and a backslash are refused by the digits-only rule, so
        // none of them reaches a statement.
        QTest::newRow("matka s apostrofom, úvodzovkou a spätným lomítkom") << "02" << narodenie << "DBEditMatkaCislo"
            << "1'\"\\" << zlaMatka << "Prísun";
        QTest::newRow("matka z písmen") << "02" << narodenie << "DBEditMatkaCislo" << "ABC" << zlaMatka << "Prísun";
        QTest::newRow("donorka z písmen") << "11"
            << TPolia{{"cislo", "000000000778"}, {"pl1", "HO"}, {"pk1", "100"}, {"farba", "02"}}
            << "DBEditDonorkaCislo" << "12A"
            << "Nekorektne uvedené číslo ušnej značky donorky ! Zadajte len číslice (najviac 12)." << "Prísun";
        // breed 5 spares the shares the save's sum check
        QTest::newRow("podiel nad 100") << "00" << s(bez(kupa, "pk1"), {{"pl5", "HO"}}) << "DBEditkrv1" << "150"
                                        << "Chyba: Podiel krvi > 100" << "";
        // The arrival is 5 days back and the birth is typed as 1 day back, so the birth falls
        // after the arrival.
        QTest::newRow("narodenie po prísune") << "00" << s(kupa, {{"datum", "5"}}) << "DateTimePickerDatumNarodenia" << "1"
                                              << "Dátum narodenia je väčší ako dátum prísunu!" << "Prísun";
    }
    // Fills the row's fields, then types into pole alone and saves by key with the focus still
    // there. Exactly one error must come, with the field's message and caption, the focus must
    // stay in the field, and nothing may be written.
    void ulozenieKlavesouKontrolujePolia()
    {
        QFETCH(QString, kod);
        QFETCH(TPolia, polia);
        QFETCH(QString, pole);
        QFETCH(QString, text);
        QFETCH(QString, sprava);
        QFETCH(QString, titulok);
        KROK(Zvol(kod));
        KROK(Vypln(polia));
        // Looks the widget up by object name. A name with no widget fails here instead of crashing
        // below.
        QWidget *ovladac = okno->findChild<QWidget *>(pole);
        QVERIFY(ovladac);
        ovladac->setFocus();
        // A date field takes text as dd.MM.yyyy, today minus the row's days. "1" types yesterday's
        // date, after the old date has been selected so it is overwritten.
        if (auto *datum = qobject_cast<TDatum *>(ovladac)) {
            datum->selectAll();
            QTest::keyClicks(datum, QDate::currentDate().addDays(-text.toInt()).toString("dd.MM.yyyy"));
        } else if (auto *edit = qobject_cast<QLineEdit *>(ovladac)) {
            edit->clear();
            QTest::keyClicks(edit, text);
        } else {
            // The remaining widgets are lookup combos, which are set by key, as in "SK".
            qobject_cast<TLookupCombo *>(ovladac)->NastavKluc(text);
        }
        const TObsah pred = Obsah();
        spravy->Vymaz();
        UlozKlavesou();
        QCOMPARE(spravy->Texty(), QStringList{sprava});  // one message: the field's exit did not run as well
        QCOMPARE(spravy->Zaznam[0].Titulok, titulok);
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        QCOMPARE(okno->focusWidget(), ovladac);
        POROVNAJ_OBSAH(Obsah(), pred);
    }

    // A number typed short and saved by Alt+U is stored padded, as leaving
    // the field would have padded it: no second key beside 000000000555.
    // The dam's number, never left either, is padded and given her state.
    void ulozenieKlavesouDoplniNuly()
    {
        // The number typed short, and the dam given without a state, must both be completed by the
        // save itself. Neither field's exit runs before the save.
        KROK(Zvol("00"));
        KROK(Vypln(TPolia{{"farma", "C33333"}, {"pohlavie", "2"}, {"pl1", "SS"}, {"pk1", "100"}, {"matkaBezStatu", "101"}}));
        Edit("DBEditZvieraCislo")->setFocus();
        // The focus stays in the number field with "555" typed, so the field's exit never pads it.
        QTest::keyClicks(Edit("DBEditZvieraCislo"), "555");
        const TObsah pred = Obsah();
        spravy->Vymaz();
        UlozKlavesou();
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol vložený."});
        const TRiadok zviera{{"Pohlavie", "2"}, {"PL1", "SS"}, {"Pk1", "100"}, {"MaStat", "SK"}, {"MaJCNARV", "000000000101"}};
        // Stored as 000000000555 and dam SK 000000000101. Without padding, a second RegZv key
        // beside 000000000555 would appear.
        POROVNAJ_OBSAH(Obsah(pred.pohyby.size()),
                       Ocakavany(pred, Zmenene(zviera, {{"Udal_ID", "18"}, {"JCNARV", "000000000555"}, {"POCisFarmy", "C33333"}}),
                                 {{"SK000000000555", zviera}}));
        // The next animal is proposed as saved: the number's exit did not run on it.
        QCOMPARE(Edit("DBEditZvieraCislo")->text(), QStringLiteral("000000000556"));
        // The sex from before the save is kept for the next animal.
        QCOMPARE(Radio("DBRadioGroupPohlavie")->Hodnota(), QStringLiteral("2"));
        QVERIFY(Combo("DBLookupComboBoxZvieraStat")->hasFocus());
    }

    // A failing register statement takes the movement back with it.
    void chybaRegistraNenechaPohyb()
    {
        // Makes every insert into RegZv fail with SQLSTATE 45000 and the text "register je
        // zamknuty". The register statement fails after the movement has been handled.
        VYKONAJ_SQL(db(), "CREATE TRIGGER test_regzv_zamknuty BEFORE INSERT ON RegZv FOR EACH ROW "
                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'register je zamknuty'");
        // Drops the trigger when the test ends, also after a failed QCOMPARE. The trigger lives in
        // the database and would otherwise break every later save of a new animal.
        const auto zrus = qScopeGuard([this] { TestDB::Vykonaj(db(), "DROP TRIGGER test_regzv_zamknuty"); });
        KROK(Zvol("00"));
        // 555 has no register row, so the save must insert one, and that insert fires the trigger.
        KROK(Vypln(TPolia{{"cislo", "000000000555"}, {"farma", "C33333"}, {"pohlavie", "2"}, {"pl1", "SS"}, {"pk1", "100"}}));
        const TObsah pred = Obsah();
        Uloz();
        // The save reports the server's message after "Chyba: ".
        QCOMPARE(spravy->Texty(), QStringList{"Chyba: register je zamknuty"});
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Prísun"));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        // Compared with no count passed: pohyby must hold no new row, so the movement went back
        // with the failed register statement.
        POROVNAJ_OBSAH(Obsah(), pred);
    }
};

QTEST_MAIN(TestNovyPrisunUlozenie)
#include "tst_novyPrisunUlozenie.moc"
