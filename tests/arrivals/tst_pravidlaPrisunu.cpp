// The pure rules of the arrival window: control states by event, sex by code,
// day counter, blood shares, farm-number form and composition range.
#include <QTest>

#include "UPravidlaPrisunu.h"

namespace {

// The control states as one line: sex, animal data, former ear tag, farm,
// state of origin, donor, owner, production type ("E"/"D"), preset sex, "m" for the dam's caption.
QString Stav(const TStavOvladacov &s)
{
    // The lambda turns each flag into a letter, "E" for true and "D" for false, so the eight flags
    // read as an eight-letter word whose positions follow the order in the comment above.
    const auto e = [](bool b) { return b ? QStringLiteral("E") : QStringLiteral("D"); };
    // The space is always added, even when the preset sex is empty and there is no "m". That is
    // why expected lines such as "EEDEDDED " end in a trailing space. "DEDDDDEE 2m" reads as: sex
    // closed, animal data open, owner and production type open, preset "2", dam's caption on.
    return e(s.Pohlavie) + e(s.UdajeZvierata) + e(s.PovodnaZnacka) + e(s.FarmaPrisunu) + e(s.StatPrisunu) +
           e(s.Donorka) + e(s.Majitel) + e(s.UzitZam) + QLatin1Char(' ') + s.PredvolenePohlavie +
           (s.UzitZamMatky ? QStringLiteral("m") : QString());
}

} // namespace

// Qt Test runs each private slot as a test. A slot with a matching _data slot runs once per row,
// and QFETCH pulls that row's columns by their names.
class TestPravidlaPrisunu : public QObject
{
    Q_OBJECT

private slots:
    // Pairs of rows that differ in one column show what that column decides. Rows "00 kúpa" and
    // "bez majiteľov" differ only in majitel, and only the seventh letter changes from E to D. So
    // the owner control follows the majitel argument.
    void stavOvladacov_data()
    {
        QTest::addColumn<bool>("oprava");
        QTest::addColumn<QString>("skupina");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("majitel");
        QTest::addColumn<QString>("stav");
        QTest::newRow("00 kúpa") << false << "0" << "00" << true << "EEDEDDED ";
        QTest::newRow("97 rušenie odsunu") << false << "0" << "97" << true << "EEDEDDDD ";
        QTest::newRow("30 bez farmy") << false << "0" << "30" << true << "EEDDDDED ";
        // Row 37 and row 38 differ only in code 01 against 02, and the preset sex follows: "2" for
        // one and "1" for the other. The same "m" is added to both.
        QTest::newRow("01 narodenie samca") << false << "1" << "01" << true << "DEDDDDEE 2m";
        QTest::newRow("02 narodenie samice") << false << "1" << "02" << true << "DEDDDDEE 1m";
        QTest::newRow("81 zaradenie") << false << "2" << "81" << true << "DEDDDDED 2";
        QTest::newRow("89 otelená krava") << false << "2" << "89" << true << "DEDDDDEE 1";
        QTest::newRow("91 import") << false << "3" << "91" << true << "DEEDEDED 2";
        QTest::newRow("12 embryotransfer") << false << "4" << "12" << true << "DEDDDEEE 1m";
        // Codes 65 and 66 give the same letters and differ only in the preset sex, as in rows 37
        // and 38.
        QTest::newRow("65 bitúnok") << false << "3" << "65" << true << "DDDDEDED 2";
        QTest::newRow("66 bitúnok") << false << "3" << "66" << true << "DDDDEDED 1";
        QTest::newRow("94 rušenie straty") << false << "5" << "94" << true << "EEDDDDDD ";
        QTest::newRow("31 oprava pohlavia") << false << "6" << "31" << true << "DEDDDDDD ";
        QTest::newRow("08 zmetanie") << false << "7" << "08" << true << "DDDDDDDE ";
        QTest::newRow("A1 zmena zamerania") << false << "7" << "A1" << true << "DDDDDDDE ";
        QTest::newRow("39 iná udalosť kravy") << false << "7" << "39" << true << "EEDDDDDE ";
        QTest::newRow("95 rušenie porážky") << false << "8" << "95" << true << "EEDDDDDD ";
        QTest::newRow("98 rušenie vývozu") << false << "9" << "98" << true << "EEDDEDDD ";
        // Row 52 repeats row 34 with majitel false. It ends the same as row 35, which turns the
        // owner off even when owners exist.
        QTest::newRow("bez majiteľov") << false << "0" << "00" << false << "EEDEDDDD ";
        // The correction window's own rules: the sex open with the animal's
        // data (closed only for 65, 66, 08, 09, A1), nothing preset; the
        // owner also in group 7, never for 97 and 88.
        QTest::newRow("oprava 00 kúpa") << true << "0" << "00" << true << "EEDEDDED ";
        QTest::newRow("oprava 97 rušenie odsunu") << true << "0" << "97" << true << "EEDEDDDD ";
        QTest::newRow("oprava 88") << true << "0" << "88" << true << "EEDEDDDD ";
        // Compare with row 37: the correction opens the sex control ("E" first) and drops the
        // preset "2", but keeps the dam's "m".
        QTest::newRow("oprava 01 narodenie samca") << true << "1" << "01" << true << "EEDDDDEE m";
        QTest::newRow("oprava 22 narodenie z pôvodnej evidencie") << true << "2" << "22" << true << "EEDDDDEE m";
        QTest::newRow("oprava 89 otelená krava") << true << "2" << "89" << true << "EEDDDDEE ";
        QTest::newRow("oprava 91 import") << true << "3" << "91" << true << "EEEDEDED ";
        QTest::newRow("oprava 12 embryotransfer") << true << "4" << "12" << true << "EEDDDEEE m";
        QTest::newRow("oprava 65 bitúnok") << true << "3" << "65" << true << "DDDDEDED ";
        QTest::newRow("oprava 66 bitúnok") << true << "3" << "66" << true << "DDDDEDED ";
        QTest::newRow("oprava 31 oprava pohlavia") << true << "6" << "31" << true << "EEDDDDDD ";
        // Compare with row 47: in the correction window, group 7 code 08 turns the owner letter to
        // E. Row 71 shows that majitel false turns it back to D.
        QTest::newRow("oprava 08 zmetanie") << true << "7" << "08" << true << "DDDDDDEE ";
        QTest::newRow("oprava 09 mŕtve teľa") << true << "7" << "09" << true << "DDDDDDEE ";
        QTest::newRow("oprava A1 zmena zamerania") << true << "7" << "A1" << true << "DDDDDDEE ";
        QTest::newRow("oprava 39 oprava údajov") << true << "7" << "39" << true << "EEDDDDEE ";
        QTest::newRow("oprava A1 bez majiteľov") << true << "7" << "A1" << false << "DDDDDDDE ";
        QTest::newRow("oprava 95 rušenie porážky") << true << "8" << "95" << true << "EEDDDDDD ";
    }
    // The oprava column chooses between the two functions. Both take group, code and owner flag
    // and return the same TStavOvladacov, so one expected line format serves both windows.
    void stavOvladacov()
    {
        QFETCH(QString, skupina);
        QFETCH(QString, kod);
        QFETCH(bool, majitel);
        QFETCH(QString, stav);
        QFETCH(bool, oprava);
        QCOMPARE(Stav(oprava ? NastavenieOvladacovOpravy(skupina, kod, majitel)
                             : NastavenieOvladacov(skupina, kod, majitel)), stav);
    }

    // Each code is checked against two functions: the sex preset in the window and the sex the
    // event requires. Row "00" shows they can differ: preset "1", nothing required.
    void pohlaviePodlaKodu_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("predvolene");
        QTest::addColumn<QString>("pozadovane");
        QTest::newRow("01") << "01" << "2" << "2";
        QTest::newRow("02") << "02" << "1" << "1";
        QTest::newRow("65") << "65" << "2" << "2";
        QTest::newRow("66") << "66" << "1" << "1";
        QTest::newRow("89") << "89" << "1" << "1";
        QTest::newRow("00") << "00" << "1" << "";
        QTest::newRow("A1") << "A1" << "2" << "2";
    }
    void pohlaviePodlaKodu()
    {
        QFETCH(QString, kod);
        QFETCH(QString, predvolene);
        QFETCH(QString, pozadovane);
        QCOMPARE(PohlaviePodlaKodu(kod), predvolene);
        QCOMPARE(PozadovanePohlavie(kod), pozadovane);
    }

    // dniSpat is how many days before the fixed reference day the event date lies. The expected
    // text embeds that number unchanged.
    void pocitadloDni_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("dniSpat");
        QTest::addColumn<QString>("text");
        QTest::newRow("01, 10 dní") << "01" << 10 << "Počet uplynutých dní : 10";
        QTest::newRow("93, dnes") << "93" << 0 << "Počet uplynutých dní : 0";
        QTest::newRow("08, rok") << "08" << 365 << "Počet uplynutých dní : 365";
        QTest::newRow("00 bez počítadla") << "00" << 10 << "";
        QTest::newRow("bez udalosti") << "" << 3 << "";
    }
    void pocitadloDni()
    {
        QFETCH(QString, kod);
        QFETCH(int, dniSpat);
        QFETCH(QString, text);
        // A fixed reference day keeps the results independent of the day the test runs. addDays
        // counts calendar days, so 365 stays 365 whatever the year.
        const QDate dnes(2024, 3, 1);
        // PocitadloDni gets the code, today and the event date. It gives text only for codes that
        // have a counter: "00" and an empty code give an empty string. CeleDni(from, to) must give
        // back exactly dniSpat for every row, whatever the code.
        QCOMPARE(PocitadloDni(kod, dnes, dnes.addDays(-dniSpat)), text);
        QCOMPARE(CeleDni(dnes.addDays(-dniSpat), dnes), dniSpat);
    }

    // n is the number each row's title starts with, passed unchanged to PravidloPodielu. The four
    // breeds and shares fill the four slots of TPodielyKrvi.
    void podielKrvi_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("plemena");
        QTest::addColumn<QList<double>>("podiely");
        // errors ">100", "bez plemena", completed share (-1 none), breed emptied, emptied from, focus
        QTest::addColumn<QString>("vysledok");
        const QList<double> nic{0, 0, 0, 0};
        // Traced: n 1, breed "SS" with share 0. The rule proposes 100, empties nothing from a
        // breed, sets VyprazdniOd to 2 and focuses F.
        QTest::newRow("1: plemeno bez podielu -> 100") << 1 << QStringList{"SS", "", "", ""} << nic << "-- 100 - 2 F";
        QTest::newRow("2: 60 + doplnenie 40") << 2 << QStringList{"SS", "HO", "", ""} << QList<double>{60, 0, 0, 0}
                                             << "-- 40 - 3 F";
        // The first share already reaches 100, so no share is proposed (-1). The breed at n is
        // emptied (X), everything from slot 3 on is cleared, and focus goes to F.
        QTest::newRow("2: už 100 -> plemeno preč") << 2 << QStringList{"SS", "HO", "", ""}
                                                  << QList<double>{100, 0, 0, 0} << "-- -1 X 3 F";
        // 100.05 raises no ">" error. Row 143 (60 + 50.2 = 110.2) does, so the error threshold
        // lies above 100.05 even though PorovnajSo100 already rates 100.05 as above.
        QTest::newRow("1: 100,05 prejde") << 1 << QStringList{"SS", "", "", ""} << QList<double>{100.05, 0, 0, 0}
                                          << "-- -1 - 0 -";
        QTest::newRow("2: súčet nad 100,1") << 2 << QStringList{"SS", "HO", "", ""} << QList<double>{60, 50.2, 0, 0}
                                            << ">- -1 - 0 P";
        // A share of 10 in slot 3 with an empty breed sets the B error and moves focus to B.
        QTest::newRow("3: podiel bez plemena") << 3 << QStringList{"SS", "HO", "", ""}
                                               << QList<double>{50, 25, 10, 0} << "-B -1 - 0 B";
        // Both errors together send focus to the missing breed (B), not to the share (P).
        QTest::newRow("3: obe chyby, fokus na plemeno") << 3 << QStringList{"SS", "HO", "", ""}
                                                        << QList<double>{60, 40, 10, 0} << ">B -1 - 0 B";
        // 50 + 25 + 25 reaches exactly 100 at n 3, so VyprazdniOd is 4 even though slot 4 holds a
        // share of 10.
        QTest::newRow("3: presne 100 vyprázdni 4") << 3 << QStringList{"SS", "HO", "CH", "PC"}
                                                   << QList<double>{50, 25, 25, 10} << "-- -1 - 4 F";
        // At n 4 the missing 12.5 is proposed (100 − 50 − 25 − 12.5), and focus moves on to L.
        QTest::newRow("4: doplnenie -> línia otca") << 4 << QStringList{"SS", "HO", "CH", "PC"}
                                                   << QList<double>{50, 25, 12.5, 0} << "-- 12.5 - 0 L";
        QTest::newRow("4: bez zmeny") << 4 << QStringList{"SS", "HO", "CH", "PC"}
                                      << QList<double>{50, 25, 12.5, 12.5} << "-- -1 - 0 -";
    }
    void podielKrvi()
    {
        QFETCH(int, n);
        QFETCH(QStringList, plemena);
        QFETCH(QList<double>, podiely);
        QFETCH(QString, vysledok);
        TPodielyKrvi p;
        // Exactly four slots are copied, so every row's lists need four entries.
        for (int i = 0; i < 4; ++i) {
            p.Plemena[i] = plemena[i];
            p.Podiely[i] = podiely[i];
        }
        const TVysledokPodielu v = PravidloPodielu(n, p);
        // The focus enum value indexes "-PBFL", which ties the enum order to these letters: 0
        // none, 1 P, 2 B, 3 F, 4 L. Reordering the enum breaks the comparison.
        const QString fokus = QStringLiteral("-PBFL").at(static_cast<int>(v.Fokus));
        // value_or(-1) prints a missing proposal as -1. QString::number prints 100 as "100" and
        // 12.5 as "12.5", which matches the expected text.
        const QString text = QString(v.ChybaNad100 ? ">" : "-") + (v.ChybaBezPlemena ? "B" : "-") + " " +
                             QString::number(v.NovyPodiel.value_or(-1)) + " " + (v.VyprazdniPlemeno ? "X" : "-") +
                             " " + QString::number(v.VyprazdniOd) + " " + fokus;
        QCOMPARE(text, vysledok);
    }

    // The correction's own share rule with breed 5: breeds and shares as
    // left ("breed share" 1 to 4), its messages in order, the focus.
    void podielKrviOpravy_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("plemena");
        QTest::addColumn<QList<double>>("podiely");
        QTest::addColumn<bool>("plemeno5");
        QTest::addColumn<QString>("vysledok");
        QTest::addColumn<QStringList>("chyby");
        // This is the fixed message expected whenever the correction rule fills in a share on its
        // own. It is the plain breed-without-share message with a suffix, and row 186 expects the
        // message without that suffix.
        const QString navrh = "Chyba: Plemeno zadané, podiel krvi je nezadaný´- navrhujem zadať";
        // At n 2 with 60 already in slot 1, the breed "HO" without a share is left at 0. Only the
        // short message is given, and focus goes to B.
        QTest::newRow("2: 60 a plemeno bez podielu, nič nenavrhne") << 2 << QStringList{"SS", "HO", "", ""}
            << QList<double>{60, 0, 0, 0} << false << "SS 60|HO 0| 0| 0 B"
            << QStringList{"Chyba: Plemeno zadané, podiel krvi je nezadaný´"};
        QTest::newRow("2: už 100 -> plemeno 2 preč") << 2 << QStringList{"SS", "HO", "", ""}
            << QList<double>{100, 0, 0, 0} << false << "SS 100| 0| 0| 0 F" << QStringList{};
        QTest::newRow("1: plemeno bez podielu -> navrhne 100") << 1 << QStringList{"SS", "", "", ""}
            << QList<double>{0, 0, 0, 0} << false << "SS 100| 0| 0| 0 P" << QStringList{navrh};
        // The proposal is the remainder: 100 − 50 − 30 = 20, placed in slot 3.
        QTest::newRow("3: navrhne zvyšok") << 3 << QStringList{"SS", "HO", "CH", ""}
            << QList<double>{50, 30, 0, 0} << false << "SS 50|HO 30|CH 20| 0 P" << QStringList{navrh};
        // Rows 195 and 198 share their input and differ only in plemeno5. Without breed 5, the
        // second share is cut to 100 − 60 = 40. With breed 5, it stays at 50 under a different
        // message.
        QTest::newRow("2: nad 100 bez plemena 5 -> oprava") << 2 << QStringList{"SS", "HO", "", ""}
            << QList<double>{60, 50, 0, 0} << false << "SS 60|HO 40| 0| 0 P"
            << QStringList{"Chyba: Podiel krvi > 100 - ponukam opravu"};
        QTest::newRow("2: nad 100 s plemenom 5") << 2 << QStringList{"SS", "HO", "", ""}
            << QList<double>{60, 50, 0, 0} << true << "SS 60|HO 50| 0| 0 P"
            << QStringList{"Chyba: Podiel krvi >= 100"};
        // A share in slot 2 with an empty breed keeps the shares as they are and focuses B. The
        // printed item is " 50", with an empty breed before the space.
        QTest::newRow("2: 100 s podielom bez plemena") << 2 << QStringList{"SS", "", "", ""}
            << QList<double>{50, 50, 0, 0} << false << "SS 50| 50| 0| 0 B"
            << QStringList{"Chyba: Podiel krvi zadaný a plemeno nezadané"};
        // 60 + 40 reaches 100 at n 2, so breeds and shares 3 and 4 are cleared with no message.
        QTest::newRow("2: presne 100 vyprázdni 3 a 4") << 2 << QStringList{"SS", "HO", "CH", "PC"}
            << QList<double>{60, 40, 10, 5} << false << "SS 60|HO 40| 0| 0 F" << QStringList{};
        QTest::newRow("4: bez zmeny") << 4 << QStringList{"SS", "HO", "CH", "PC"}
            << QList<double>{50, 25, 12.5, 12.5} << false << "SS 50|HO 25|CH 12.5|PC 12.5 -" << QStringList{};
    }
    void podielKrviOpravy()
    {
        QFETCH(int, n);
        QFETCH(QStringList, plemena);
        QFETCH(QList<double>, podiely);
        QFETCH(bool, plemeno5);
        QFETCH(QString, vysledok);
        QFETCH(QStringList, chyby);
        TPodielyKrvi p;
        for (int i = 0; i < 4; ++i) {
            p.Plemena[i] = plemena[i];
            p.Podiely[i] = podiely[i];
        }
        const TVysledokPodieluOpravy v = PravidloPodieluOpravy(n, p, plemeno5);
        QStringList polozky;
        for (int i = 0; i < 4; ++i)
            polozky << v.Podiely.Plemena[i] + " " + QString::number(v.Podiely.Podiely[i]);
        // Each slot prints as "breed share" and the slots are joined with '|'. The focus letter
        // uses the same "-PBFL" index as in podielKrvi.
        QCOMPARE(polozky.join('|') + " " + QStringLiteral("-PBFL").at(static_cast<int>(v.Fokus)), vysledok);
        // The messages are compared as a whole list, so both their order and their count matter.
        QCOMPARE(v.Chyby, chyby);
    }

    void porovnanieSo100()
    {
        // 33.3 + 33.3 + 33.4 and 12.5 + 87.5 are summed in double. PorovnajSo100 must rate both as
        // equal to 100, while 100.05 and 99.9 fall outside its tolerance on either side.
        QCOMPARE(PorovnajSo100(33.3 + 33.3 + 33.4), 0);
        QCOMPARE(PorovnajSo100(12.5 + 87.5), 0);
        QCOMPARE(PorovnajSo100(100.05), 1);
        QCOMPARE(PorovnajSo100(99.9), -1);
    }

    // The save's checks of breeds and shares, in order: the sum (only with
    // breed 1 and without breed 5), each breed with its share, no share
    // bringing the sum so far above 100 %. "breed share" 1 to 4, breed 5;
    // the fault and its breed or share, empty for none.
    void kontrolaPodielov_data()
    {
        QTest::addColumn<QStringList>("krv");
        QTest::addColumn<QString>("plemeno5");
        QTest::addColumn<QString>("chyba");
        // Each item is "breed share". An empty breed is written as a leading space, so " 0" is no
        // breed and share 0.
        QTest::newRow("jedno plemeno 100") << QStringList{"SS 100", " 0", " 0", " 0"} << "" << "";
        QTest::newRow("tri tretiny bez šumu") << QStringList{"SS 33.3", "HO 33.3", "CH 33.4", " 0"} << "" << "";
        QTest::newRow("bez plemien a podielov") << QStringList{" 0", " 0", " 0", " 0"} << "" << "";
        QTest::newRow("súčet pod 100") << QStringList{"SS 60", " 0", " 0", " 0"} << "" << "pod100 1";
        // The sum 110 is reported as a sum error with N 1 before any share check. The sum check
        // comes first, as the comment above says.
        QTest::newRow("súčet nad 100 pred podielom nad 100") << QStringList{"SS 60", "HO 50", " 0", " 0"} << ""
                                                             << "nad100 1";
        QTest::newRow("súčet pred plemenom bez podielu") << QStringList{"SS 60", "HO 0", " 0", " 0"} << ""
                                                         << "pod100 1";
        QTest::newRow("podiel bez plemena") << QStringList{"SS 60", " 40", " 0", " 0"} << "" << "plemeno 2";
        // Without breed 1 the sum of 60 is never checked. The share without a breed is what fails,
        // at slot 1.
        QTest::newRow("bez plemena 1 sa súčet nekontroluje") << QStringList{" 60", " 0", " 0", " 0"} << ""
                                                             << "plemeno 1";
        QTest::newRow("s plemenom 5 sa súčet nekontroluje") << QStringList{"SS 60", "HO 30", " 0", " 0"} << "PC"
                                                            << "";
        QTest::newRow("s plemenom 5 plemeno bez podielu") << QStringList{"SS 60", "HO 0", " 0", " 0"} << "PC"
                                                          << "plemeno 2";
        // With breed 5 the running sum 80 + 30 = 110 fails at the share that crosses 100, slot 2.
        QTest::newRow("s plemenom 5 podiel nad 100") << QStringList{"SS 80", "HO 30", " 0", " 0"} << "PC"
                                                     << "podiel 2";
        // Slot 3 has a breed with share 0 before the sum crosses 100 at slot 2. The breed error at
        // slot 3 still wins, so breed checks come before share checks.
        QTest::newRow("plemeno bez podielu pred podielom nad 100") << QStringList{"SS 80", "HO 30", "CH 0", " 0"}
                                                                   << "PC" << "plemeno 3";
        // 50 + 25 + 25 + 0.5 = 100.5 fails at slot 4, so half a percent already counts as above
        // 100.
        QTest::newRow("podiel 4 nad 100") << QStringList{"SS 50", "HO 25", "CH 25", "PC 0.5"} << "PL" << "podiel 4";
    }
    void kontrolaPodielov()
    {
        QFETCH(QStringList, krv);
        QFETCH(QString, plemeno5);
        QFETCH(QString, chyba);
        // Five breeds against four shares: the fifth slot is breed 5, which has no share of its
        // own.
        std::array<QString, 5> plemena;
        std::array<double, 4> podiely{};
        for (int i = 0; i < 4; ++i) {
            plemena[i] = krv[i].section(' ', 0, 0);
            podiely[i] = krv[i].section(' ', 1).toDouble();
        }
        plemena[4] = plemeno5;
        const std::optional<TChybaPodielov> v = KontrolaPodielov(plemena, podiely);
        const QStringList druhy{"pod100", "nad100", "plemeno", "podiel"};
        // Druh indexes the names in the same order as the enum: pod100, nad100, plemeno, podiel.
        // No fault gives an empty string, matching the empty chyba column.
        QCOMPARE(v ? druhy[static_cast<int>(v->Druh)] + " " + QString::number(v->N) : QString(), chyba);
    }

    void oznacenieFarmy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("skupina");
        QTest::addColumn<int>("vysledok");
        // The enum values become ints, so the data column can hold them.
        const int ok = int(TOznacenieFarmy::Spravne), kratke = int(TOznacenieFarmy::KratkeOznacenie),
                  zle = int(TOznacenieFarmy::Nekorektne);
        QTest::newRow("A12345") << "A12345" << "0" << ok;
        QTest::newRow("VZP123") << "VZP123" << "0" << ok;
        QTest::newRow("VZPABC") << "VZPABC" << "0" << zle;
        QTest::newRow("A12B45") << "A12B45" << "0" << zle;
        // In group "0" a six-character form must start with "VZP" or a single letter, followed by
        // digits. "XZP123" fails because its prefix is neither.
        QTest::newRow("XZP123 bez VZP") << "XZP123" << "0" << zle;
        QTest::newRow("B1234 krátke") << "B1234" << "0" << kratke;
        // Length is checked in every group: "B1" is short in group "5" too. Row 299 shows the form
        // itself is checked only in group "0".
        QTest::newRow("krátke aj mimo skupiny 0") << "B1" << "5" << kratke;
        QTest::newRow("tvar sa mimo skupiny 0 nekontroluje") << "A12B45" << "5" << ok;
        // Blank text is accepted. So is the seven-character "A123456", so only text shorter than
        // the expected length is called short.
        QTest::newRow("prázdne") << "  " << "0" << ok;
        QTest::newRow("dlhé ostane") << "A123456" << "0" << ok;
    }
    void oznacenieFarmy()
    {
        QFETCH(QString, text);
        QFETCH(QString, skupina);
        QFETCH(int, vysledok);
        QCOMPARE(int(KontrolaOznaceniaFarmy(text, skupina)), vysledok);
    }

    // RozsahSkladby takes the second, third and fourth breeds and returns a pair of two-digit
    // codes from how many of them are filled.
    void rozsahSkladby_data()
    {
        QTest::addColumn<QStringList>("plemena");
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("po");
        // No further breed gives "00" to "00". Each further breed then moves the range on: one
        // gives "01" to "04", two give "05" to "09", three give "10" to "14".
        QTest::newRow("jedno plemeno") << QStringList{"", "", ""} << "00" << "00";
        QTest::newRow("dve") << QStringList{"HO", "", ""} << "01" << "04";
        QTest::newRow("tri") << QStringList{"HO", "CH", ""} << "05" << "09";
        QTest::newRow("štyri") << QStringList{"HO", "CH", "PC"} << "10" << "14";
    }
    void rozsahSkladby()
    {
        QFETCH(QStringList, plemena);
        QFETCH(QString, od);
        QFETCH(QString, po);
        QCOMPARE(RozsahSkladby(plemena[0], plemena[1], plemena[2]), std::make_pair(od, po));
    }

    // The calving interval's warning at its bounds: 270 days after a calving
    // for a calving (1, 2) or a calving record (30), 210 for an abortion (33);
    // twins (0 days) and an unknown interval warn of nothing.
    void medziobdobie_data()
    {
        QTest::addColumn<int>("udalost");
        QTest::addColumn<int>("dni");      // -1: no earlier calving
        QTest::addColumn<QString>("text"); // empty: no warning
        const QString t270 = "Obdobie, ktoré uplynulo medzi práve hláseným a iným otelením u zvolenej matky, je menej "
                             "ako 270 dní ! (Uplynulo %1 dní.)";
        const QString t210 = "Obdobie, ktoré uplynulo medzi práve hláseným zmetaním a iným otelením u zvolenej matky, "
                             "je menej ako 210 dní ! (Uplynulo %1 dní.)";
        QTest::newRow("pôrod 269") << 1 << 269 << t270.arg(269);
        // 270 days give no warning while 269 do, so the warning is for strictly fewer than 270
        // days.
        QTest::newRow("pôrod 270") << 2 << 270 << "";
        // A 0-day interval is taken as twins and gives no warning for a calving. For a calving
        // record, row 346 does warn at 0.
        QTest::newRow("dvojčatá") << 1 << 0 << "";
        QTest::newRow("bez otelenia") << 1 << -1 << "";
        QTest::newRow("záznam 269") << 30 << 269 << t270.arg(269);
        QTest::newRow("záznam 0") << 30 << 0 << t270.arg(0);
        QTest::newRow("zmetanie 209") << 33 << 209 << t210.arg(209);
        QTest::newRow("zmetanie 210") << 33 << 210 << "";
        // An event number outside 1, 2, 30 and 33 gives no warning even at 10 days.
        QTest::newRow("iná udalosť") << 82 << 10 << "";
    }
    void medziobdobie()
    {
        QFETCH(int, udalost);
        QFETCH(int, dni);
        QFETCH(QString, text);
        // A negative dni in the data stands for no earlier calving and is passed as std::nullopt.
        // An empty expected text means the function returns no value.
        const std::optional<QString> upozornenie =
            UpozornenieMedziobdobia(udalost, dni < 0 ? std::nullopt : std::optional<int>(dni));
        QCOMPARE(upozornenie.value_or(QString()), text);
    }

    void kladneCislo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("platne");
        QTest::newRow("123") << "123" << true;
        // Spaces around the number are accepted. Zero in any form, a sign, a letter or empty text
        // is not.
        QTest::newRow("s medzerami") << " 7 " << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("000") << "000" << false;
        QTest::newRow("12A") << "12A" << false;
        QTest::newRow("záporné") << "-5" << false;
        QTest::newRow("prázdne") << "" << false;
    }
    void kladneCislo()
    {
        QFETCH(QString, text);
        QFETCH(bool, platne);
        QCOMPARE(JeKladneCislo(text), platne);
    }

    void cisloRegistraOtca_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cislo");  // -1: no number the register holds
        // Empty text, spaces and zeros give the value 0 rather than a failure.
        QTest::newRow("prázdne") << "" << 0;
        QTest::newRow("medzery") << "  " << 0;
        QTest::newRow("nuly") << "000" << 0;
        QTest::newRow("7") << " 7 " << 7;
        // 32767, the largest 16-bit signed value, is accepted and 32768 is rejected.
        QTest::newRow("najväčšie") << "32767" << 32767;
        QTest::newRow("nad najväčšie") << "32768" << -1;
        QTest::newRow("s písmenom") << "12A" << -1;
        QTest::newRow("záporné") << "-5" << -1;
        // An explicit plus sign is rejected, as are digits outside ASCII, so only plain ASCII
        // digits are parsed.
        QTest::newRow("so znamienkom") << "+5" << -1;
        QTest::newRow("arabské číslice") << "\u0661\u0662" << -1;
    }
    void cisloRegistraOtca()
    {
        QFETCH(QString, text);
        QFETCH(int, cislo);
        QCOMPARE(CisloRegistraOtca(text).value_or(-1), cislo);
    }
};

// QTEST_APPLESS_MAIN builds main without creating a QApplication. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestPravidlaPrisunu)
#include "tst_pravidlaPrisunu.moc"
