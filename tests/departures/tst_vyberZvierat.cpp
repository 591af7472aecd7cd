// The new departure's choice of animals against the test database: the
// offer of the farm's animals, every way of choosing them, the checks of the
// fields and the messages, driven through the controls as a user does.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "FVyberOdsunu.h"
#include "TestDB.h"
#include "TestMriezka.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UDatum.h"
#include "UOvladanie.h"

namespace {

const int tentoRok = QDate::currentDate().year();

// A day of the year `rokovSpat` years before this one.
QString Datum(int rokovSpat, const char *mesiacDen)
{
    return QString::number(tentoRok - rokovSpat) + QLatin1Char('-') + QLatin1String(mesiacDen);
}

// Farm 1 gets, beside the data set's SK101 to SK103: animals born 16, 20, 21
// and 0 years ago, one from CZ, their latest movements in March 2024 and
// around it; SK160 is on the farm with a movement only on farm 2; SK170
// came in March and had a later movement in April; SK180's movement has no
// date.
QString ZvieratFarmy()
{
    return "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie) VALUES"
           " (1, 1, 'SK', '000000000120', '" + Datum(16, "06-15") + "', '1'),"
           " (1, 1, 'SK', '000000000130', '" + Datum(20, "01-10") + "', '1'),"
           " (1, 1, 'SK', '000000000140', '" + Datum(21, "12-31") + "', '2'),"
           " (1, 1, 'CZ', '000000000150', '" + Datum(16, "02-01") + "', '1'),"
           " (1, 1, 'SK', '000000000160', '" + Datum(16, "03-03") + "', '1'),"
           " (1, 1, 'SK', '000000000170', '" + Datum(0, "01-01") + "', '2'),"
           " (1, 1, 'SK', '000000000180', '" + Datum(5, "05-05") + "', '1')";
}

const char *const pohybyFarmy =
    "INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal) VALUES"
    " (1, 1, 18, 'SK', '000000000120', '2024-03-01'),"
    " (1, 1, 18, 'SK', '000000000130', '2024-03-31'),"
    " (1, 1, 18, 'SK', '000000000140', '2024-02-29'),"
    " (1, 1, 18, 'CZ', '000000000150', '2024-03-15'),"
    " (2, 2, 18, 'SK', '000000000160', '2024-03-10'),"
    " (1, 1, 18, 'SK', '000000000170', '2024-03-20'),"
    " (1, 1, 2, 'SK', '000000000170', '2024-04-01'),"
    " (1, 1, 18, 'SK', '000000000180', NULL)";

// The offer of farm 1 in its order (by ear-tag number).
const QStringList ponukaFarmy1{"SK 000000000101", "SK 000000000102", "SK 000000000103",
                              "SK 000000000120", "SK 000000000130", "SK 000000000140",
                              "CZ 000000000150", "SK 000000000170", "SK 000000000180"};

QString Ikona(TIkona ikona)
{
    switch (ikona) {
    case TIkona::Informacia: return QStringLiteral("informácia");
    case TIkona::Varovanie: return QStringLiteral("varovanie");
    case TIkona::Chyba: return QStringLiteral("chyba");
    case TIkona::Otazka: return QStringLiteral("otázka");
    case TIkona::Ziadna: break;
    }
    return QStringLiteral("žiadna");
}

} // namespace

class TestVyberZvierat : public TTestSDatabazou
{
    Q_OBJECT

    std::unique_ptr<QDialog> okno;
    TFrameVyberZvierat *vyber = nullptr;

    // The frame in a dialog, as the departure window holds it, prepared as
    // on showing for farm 1.
    void OtvorOkno()
    {
        okno = std::make_unique<QDialog>();
        okno->setObjectName("DialogOdsunu");
        vyber = new TFrameVyberZvierat(*dm, okno.get());
        (new QVBoxLayout(okno.get()))->addWidget(vyber);
        PosunNaEnter(okno.get());
        okno->resize(1200, 800);
        okno->show();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        vyber->NastavDatumy();
        vyber->VycistiPolia();
        vyber->PostavPonuku(1);
    }

    template <typename T>
    T *O(const char *meno) const
    {
        return TestOkno::Ovladac<T>(okno.get(), meno);
    }
    QTableView *Mriezka() const { return O<QTableView>("DBGridZvierataNaFarme"); }
    QListWidget *Zoznam() const { return O<QListWidget>("ListBoxVyber"); }
    QString Pocet() const { return O<QLabel>("LabelPocetZvierat")->text(); }
    void Klikni(const char *tlacidlo) { QTest::mouseClick(O<QPushButton>(tlacidlo), Qt::LeftButton); }

    // The user types into the field and leaves it for `kam`.
    void Opusti(const char *pole, const QString &text, const char *kam = "ListBoxVyber")
    {
        O<QLineEdit>(pole)->setFocus();
        O<QLineEdit>(pole)->setText(text);
        O<QWidget>(kam)->setFocus();
    }

    // The offer as the grid shows it: country, blank, number per row.
    QStringList Ponuka() const
    {
        const QStringList staty = TestMriezka::Stlpec(*Mriezka()->model(), 0);
        const QStringList cisla = TestMriezka::Stlpec(*Mriezka()->model(), 1);
        QStringList ponuka;
        for (qsizetype i = 0; i < staty.size(); ++i)
            ponuka << staty[i] + ' ' + cisla[i];
        return ponuka;
    }
    QString AktualneZviera() const { return Ponuka().value(Mriezka()->currentIndex().row(), "(žiadne)"); }
    QModelIndex Bunka(const QString &zviera) const
    {
        const int riadok = Ponuka().indexOf(zviera);
        if (riadok < 0)
            qFatal("Zviera %s nie je v ponuke", qPrintable(zviera));
        return Mriezka()->model()->index(riadok, 1);
    }
    void KlikniNaZviera(const QString &zviera)
    {
        Mriezka()->scrollTo(Bunka(zviera));
        QTest::mouseClick(Mriezka()->viewport(), Qt::LeftButton, {}, Mriezka()->visualRect(Bunka(zviera)).center());
    }
    QStringList Vybrate() const
    {
        QStringList vybrate;
        for (int i = 0; i < Zoznam()->count(); ++i)
            vybrate << Zoznam()->item(i)->text();
        return vybrate;
    }
    // Every message shown: text, caption and icon.
    QStringList Hlasenia() const
    {
        QStringList hlasenia;
        for (const TSprava &s : spravy->Zaznam)
            hlasenia << s.Text + " | " + s.Titulok + " | " + Ikona(s.Ikona);
        return hlasenia;
    }
    QString Fokus() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "(nič)"; }

    // The work table of latest movements made into something else, restored
    // however the test ends.
    auto InaPracovnaTabulka(const QString &vytvor)
    {
        TestDB::Vykonaj(db(), "DROP TABLE IF EXISTS pohybymax");
        TestDB::Vykonaj(db(), vytvor);
        return qScopeGuard([this] {
            // The window's own work table is the connection's temporary one.
            TestDB::Vykonaj(db(), "DROP TEMPORARY TABLE IF EXISTS pohybymax");
            const bool pohlad = TestDB::Hodnota(db(), "SELECT COUNT(*) FROM information_schema.VIEWS"
                                                      " WHERE TABLE_SCHEMA = 'vuradede' AND TABLE_NAME = 'pohybymax'")
                                    .toInt() > 0;
            TestDB::Vykonaj(db(), pohlad ? "DROP VIEW pohybymax" : "DROP TABLE pohybymax");
            TestDB::Vykonaj(db(), "CREATE TABLE pohybymax (ZVStat varchar(2) NOT NULL, JCNARV varchar(12) NOT NULL,"
                                  " DatUdal date default NULL) ENGINE=InnoDB DEFAULT CHARSET=latin1");
        });
    }

private slots:
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        ZacniTest();
        VYKONAJ_SQL(db(), ZvieratFarmy());
        VYKONAJ_SQL(db(), pohybyFarmy);
    }
    void cleanup()
    {
        okno.reset();
        SkonciTest();
    }

    // The work table is made anew with its layout and holds the latest
    // movement of every animal moved on the farm; the offer is the animals
    // the register places on the farm among them, with their columns.
    void ponukaFarmy()
    {
        const auto obnova = InaPracovnaTabulka("CREATE TABLE pohybymax (Iny int) ENGINE=MyISAM");
        KROK(OtvorOkno());
        // The connection's own table (temporary, so the schema does not list it), as the window's statement makes it.
        QCOMPARE(TestDB::Riadky(db(), "SHOW CREATE TABLE pohybymax").value(0),
                 QStringLiteral("pohybymax|CREATE TEMPORARY TABLE `pohybymax` (\n  `ZVStat` varchar(2) NOT NULL,\n"
                                "  `JCNARV` varchar(12) NOT NULL,\n  `DatUdal` date DEFAULT NULL\n"
                                ") ENGINE=InnoDB DEFAULT CHARSET=latin1 COLLATE=latin1_swedish_ci"));
        QCOMPARE(TestDB::Riadky(db(), "SELECT * FROM pohybymax ORDER BY ZVStat, JCNARV"),
                 QStringList({"CZ|000000000150|2024-03-15", "SK|000000000101|2021-04-01", "SK|000000000102|2022-01-15",
                              "SK|000000000103|2025-11-20", "SK|000000000120|2024-03-01", "SK|000000000130|2024-03-31",
                              "SK|000000000140|2024-02-29", "SK|000000000170|2024-04-01", "SK|000000000180|NULL",
                              "SK|000000000301|2023-09-30"}));
        QCOMPARE(TestMriezka::Titulky(*Mriezka()), QStringList({"ZVStat", "JCNARV", "DatNar", "DatUdal"}));
        QCOMPARE(TestMriezka::TitulkyBezPopisu(*Mriezka(), {"ZVStat", "JCNARV", "DatNar", "DatUdal"}), QStringList());
        QCOMPARE(TestMriezka::OrezaneTitulky(*Mriezka()), QStringList());
        QCOMPARE(Ponuka(), ponukaFarmy1);
        QCOMPARE(TestMriezka::Stlpec(*Mriezka()->model(), 3).mid(6, 3), QStringList({"2024-03-15", "2024-04-01", ""}));
        QCOMPARE(Mriezka()->model()->index(3, 2).data().toDate().toString(Qt::ISODate), Datum(16, "06-15"));
        QCOMPARE(AktualneZviera(), QStringLiteral("SK 000000000101"));
        QCOMPARE(Pocet(), QStringLiteral("0"));
        QCOMPARE(Hlasenia(), QStringList());

        vyber->PostavPonuku(2);
        QCOMPARE(TestDB::Riadky(db(), "SELECT * FROM pohybymax ORDER BY ZVStat, JCNARV"),
                 QStringList({"SK|000000000160|2024-03-10", "SK|000000000201|2020-05-05"}));
        QCOMPARE(Ponuka(), QStringList{"SK 000000000201"});
    }

    // A work table that cannot be filled (the movements cannot be read):
    // the server's error is shown once and the offer opens from what the
    // table holds.
    void pracovnaTabulkaZlyha()
    {
        VYKONAJ_SQL(db(), "RENAME TABLE pohyby TO pohybyOdlozene");
        const auto obnova = qScopeGuard([this] { TestDB::Vykonaj(db(), "RENAME TABLE pohybyOdlozene TO pohyby"); });
        KROK(OtvorOkno());
        QCOMPARE(spravy->Zaznam.size(), 1);
        QVERIFY2(spravy->Zaznam[0].Text.startsWith("Chyba: ") && spravy->Zaznam[0].Text.contains("pohyby"),
                 qPrintable(spravy->Zaznam[0].Text));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        QCOMPARE(Ponuka(), QStringList());
    }

    // The animal of the grid's row goes into the list once; the second time
    // it is refused with a message; by the button and by a double click.
    void pridajZviera_data()
    {
        QTest::addColumn<bool>("dvojklik");
        QTest::newRow("tlačidlo") << false;
        QTest::newRow("dvojklik v mriežke") << true;
    }
    void pridajZviera()
    {
        QFETCH(bool, dvojklik);
        KROK(OtvorOkno());
        for (int i = 0; i < 2; ++i) {
            if (dvojklik) {
                KlikniNaZviera("CZ 000000000150");
                const QRect bunka = Mriezka()->visualRect(Bunka("CZ 000000000150"));
                QTest::mouseDClick(Mriezka()->viewport(), Qt::LeftButton, {}, bunka.center());
            } else {
                KlikniNaZviera("CZ 000000000150");
                Klikni("ButtonVyberZviera");
            }
        }
        QCOMPARE(Vybrate(), QStringList{"CZ 000000000150"});
        QCOMPARE(vyber->Zoznam(), QStringList{"CZ 000000000150"});
        QCOMPARE(Pocet(), QStringLiteral("1"));
        QCOMPARE(Hlasenia(), QStringList{"Dané zviera je už vybraté. |  | informácia"});
        QCOMPARE(AktualneZviera(), QStringLiteral("CZ 000000000150"));
    }

    // An animal is the same whatever the letter case of its country: the
    // register corrected to lower case after the pick still finds it chosen.
    void vybrateBezOhladuNaVelkostPismen()
    {
        KROK(OtvorOkno());
        KlikniNaZviera("CZ 000000000150");
        Klikni("ButtonVyberZviera");
        VYKONAJ_SQL(db(), "UPDATE RegZv SET ZVStat = 'cz' WHERE JCNARV = '000000000150'");
        vyber->ObnovPonuku();
        KlikniNaZviera("cz 000000000150");
        Klikni("ButtonVyberZviera");
        Klikni("ButtonVyberCelaFarma");
        QCOMPARE(vyber->Zoznam().filter("000000000150"), QStringList{"CZ 000000000150"});
        QCOMPARE(Hlasenia(), QStringList{"Dané zviera je už vybraté. |  | informácia"});
    }

    // An empty offer adds nothing.
    void pridajZPrazdnejPonuky()
    {
        KROK(OtvorOkno());
        vyber->PostavPonuku(99);
        Klikni("ButtonVyberZviera");
        Klikni("ButtonVyberCelaFarma");
        QCOMPARE(Vybrate(), QStringList());
        QCOMPARE(Hlasenia(), QStringList());
    }

    // The whole farm after single picks adds only the missing animals, in
    // the offer's order, without a message; the grid's row does not move.
    void celaFarma()
    {
        KROK(OtvorOkno());
        for (const char *zviera : {"SK 000000000102", "CZ 000000000150"}) {
            KlikniNaZviera(zviera);
            Klikni("ButtonVyberZviera");
        }
        KlikniNaZviera("SK 000000000130");
        Klikni("ButtonVyberCelaFarma");
        QCOMPARE(Vybrate(), QStringList({"SK 000000000102", "CZ 000000000150", "SK 000000000101", "SK 000000000103",
                                         "SK 000000000120", "SK 000000000130", "SK 000000000140", "SK 000000000170",
                                         "SK 000000000180"}));
        QCOMPARE(Pocet(), QStringLiteral("9"));
        QCOMPARE(Hlasenia(), QStringList());
        QCOMPARE(AktualneZviera(), QStringLiteral("SK 000000000130"));
    }

    // Removing the selected entry (button, double click), nothing without a
    // selection, and all of them; the count follows each.
    void odober()
    {
        KROK(OtvorOkno());
        Klikni("ButtonVyberCelaFarma");
        QListWidget *zoznam = Zoznam();
        zoznam->setCurrentRow(1);
        Klikni("ButtonOdoberZviera");
        QCOMPARE(Vybrate().mid(0, 3), QStringList({"SK 000000000101", "SK 000000000103", "SK 000000000120"}));
        QCOMPARE(Pocet(), QStringLiteral("8"));

        const QPoint prvy = zoznam->visualItemRect(zoznam->item(0)).center();
        QTest::mouseClick(zoznam->viewport(), Qt::LeftButton, {}, prvy);
        QTest::mouseDClick(zoznam->viewport(), Qt::LeftButton, {}, prvy);
        QCOMPARE(Vybrate().mid(0, 2), QStringList({"SK 000000000103", "SK 000000000120"}));
        QCOMPARE(Pocet(), QStringLiteral("7"));

        zoznam->clearSelection();
        Klikni("ButtonOdoberZviera");
        QCOMPARE(Vybrate().size(), 7);
        QCOMPARE(Pocet(), QStringLiteral("7"));

        Klikni("ButtonOdoberVsetky");
        QCOMPARE(Vybrate(), QStringList());
        QCOMPARE(Pocet(), QStringLiteral("0"));
        QCOMPARE(Hlasenia(), QStringList());
    }

    // The number range: bounds included, compared as numbers, of the
    // range's country or of every country; the grid's row does not move.
    void ciselnaRada_data()
    {
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("po");
        QTest::addColumn<QStringList>("vybrate");
        QTest::newRow("od = do") << "" << "000000000120" << "000000000120" << QStringList{"SK 000000000120"};
        QTest::newRow("hranice patria do rady")
            << "" << "000000000102" << "000000000130"
            << QStringList{"SK 000000000102", "SK 000000000103", "SK 000000000120", "SK 000000000130"};
        QTest::newRow("bez štátu všetky štáty") << "" << "000000000140" << "000000000160"
                                                << QStringList{"SK 000000000140", "CZ 000000000150"};
        QTest::newRow("len SK") << "SK" << "000000000140" << "000000000160" << QStringList{"SK 000000000140"};
        QTest::newRow("len CZ") << "CZ" << "000000000001" << "999999999999" << QStringList{"CZ 000000000150"};
        QTest::newRow("ako čísla, nie text") << "" << "99" << "000000000101" << QStringList{"SK 000000000101"};
        QTest::newRow("medzi zvieratami") << "" << "000000000131" << "000000000139" << QStringList{};
    }
    void ciselnaRada()
    {
        QFETCH(QString, stat);
        QFETCH(QString, od);
        QFETCH(QString, po);
        QFETCH(QStringList, vybrate);
        KROK(OtvorOkno());
        KlikniNaZviera("SK 000000000103");
        O<QLineEdit>("EditStat")->setText(stat);
        O<QLineEdit>("MaskEditCisloMin")->setText(od);
        O<QLineEdit>("MaskEditCisloMax")->setText(po);
        Klikni("ButtonVyberCisRada");
        QCOMPARE(Vybrate(), vybrate);
        QCOMPARE(Pocet(), QString::number(vybrate.size()));
        QCOMPARE(Hlasenia(), QStringList());
        QCOMPARE(AktualneZviera(), QStringLiteral("SK 000000000103"));
    }

    // A range that is refused adds nothing: lowest above highest puts the
    // focus on the lowest number; a bound that is no number is an error.
    void ciselnaRadaOdmietnuta_data()
    {
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("po");
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("od nad do") << "000000000121" << "000000000120"
                                   << "Nesprávne zadaná číselná rada od - do. |  | informácia" << "MaskEditCisloMin";
        QTest::newRow("prázdne od") << "" << "000000000120" << "Chyba: '' nie je platné celé číslo. | Chyba | chyba"
                                    << "ButtonVyberCisRada";
        QTest::newRow("do nie je číslo") << "000000000101" << "12a" << "Chyba: '12a' nie je platné celé číslo. | Chyba | chyba"
                                         << "ButtonVyberCisRada";
    }
    void ciselnaRadaOdmietnuta()
    {
        QFETCH(QString, od);
        QFETCH(QString, po);
        QFETCH(QString, sprava);
        QFETCH(QString, fokus);
        KROK(OtvorOkno());
        O<QLineEdit>("MaskEditCisloMin")->setText(od);
        O<QLineEdit>("MaskEditCisloMax")->setText(po);
        Klikni("ButtonVyberCisRada");
        QCOMPARE(Hlasenia(), QStringList{sprava});
        QCOMPARE(Fokus(), fokus);
        QCOMPARE(Vybrate(), QStringList());
        QCOMPARE(Pocet(), QStringLiteral("0"));
    }

    // An ear tag in the offer that is no number ends the range with the
    // error; the animals added before it stay.
    void ciselnaRadaZleCisloVPonuke()
    {
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, ZVStat, JCNARV) VALUES (1, 'SK', '0000000001X5')");
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal)"
                          " VALUES (1, 18, 'SK', '0000000001X5', '2024-05-05')");
        KROK(OtvorOkno());
        O<QLineEdit>("MaskEditCisloMin")->setText("000000000101");
        O<QLineEdit>("MaskEditCisloMax")->setText("000000000999");
        Klikni("ButtonVyberCisRada");
        QCOMPARE(Vybrate(), ponukaFarmy1);
        QCOMPARE(Pocet(), QStringLiteral("9"));
        QCOMPARE(Hlasenia(), QStringList{"Chyba: '0000000001X5' nie je platné celé číslo. | Chyba | chyba"});
    }

    // Leaving a bound pads a shorter number with zeros to twelve digits; by
    // Enter too, which moves on to the next field.
    void hranicaRadyOdchodom_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("potom");
        QTest::newRow("od 123") << "MaskEditCisloMin" << "123" << "000000000123";
        QTest::newRow("do 5") << "MaskEditCisloMax" << "5" << "000000000005";
        QTest::newRow("prázdne ostane") << "MaskEditCisloMin" << "" << "";
        QTest::newRow("celé ostane") << "MaskEditCisloMax" << "123456789012" << "123456789012";
    }
    void hranicaRadyOdchodom()
    {
        QFETCH(QString, pole);
        QFETCH(QString, text);
        QFETCH(QString, potom);
        KROK(OtvorOkno());
        Opusti(qPrintable(pole), text);
        QCOMPARE(O<QLineEdit>(qPrintable(pole))->text(), potom);

        O<QLineEdit>(qPrintable(pole))->setFocus();
        O<QLineEdit>(qPrintable(pole))->setText(text);
        QTest::keyClick(O<QLineEdit>(qPrintable(pole)), Qt::Key_Return);
        QCOMPARE(O<QLineEdit>(qPrintable(pole))->text(), potom);
        QCOMPARE(Fokus(), pole == "MaskEditCisloMin" ? QStringLiteral("MaskEditCisloMax") : QStringLiteral("ButtonVyberCisRada"));
        QCOMPARE(Hlasenia(), QStringList());
    }

    // The birth year: two digits become the nearest year not in the future;
    // only the last twenty years are accepted.
    void rocnik_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("potom");
        QTest::addColumn<QStringList>("vybrate");
        QTest::addColumn<bool>("odmietnuty");
        const QString pred16 = QString::number(tentoRok - 16);
        QTest::newRow("95 je 1995, príliš starý") << "95" << "1995" << QStringList{} << true;
        QTest::newRow("dve číslice, pred 16 rokmi") << pred16.right(2) << pred16
                                                    << QStringList{"SK 000000000120", "CZ 000000000150"} << false;
        QTest::newRow("pred 20 rokmi") << QString::number(tentoRok - 20) << QString::number(tentoRok - 20)
                                       << QStringList{"SK 000000000130"} << false;
        QTest::newRow("pred 21 rokmi") << QString::number(tentoRok - 21) << QString::number(tentoRok - 21)
                                       << QStringList{} << true;
        QTest::newRow("tento rok") << QString::number(tentoRok) << QString::number(tentoRok)
                                   << QStringList{"SK 000000000170"} << false;
        QTest::newRow("dve číslice tohto roka") << QString::number(tentoRok).right(2) << QString::number(tentoRok)
                                                << QStringList{"SK 000000000170"} << false;
        QTest::newRow("budúci rok") << QString::number(tentoRok + 1) << QString::number(tentoRok + 1)
                                    << QStringList{} << true;
        QTest::newRow("nie je číslo") << "ab" << "ab" << QStringList{} << true;
        QTest::newRow("prázdny") << "" << "" << QStringList{} << true;
    }
    void rocnik()
    {
        QFETCH(QString, text);
        QFETCH(QString, potom);
        QFETCH(QStringList, vybrate);
        QFETCH(bool, odmietnuty);
        KROK(OtvorOkno());
        KlikniNaZviera("SK 000000000140");
        O<QLineEdit>("MaskEditRocnik")->setText(text);
        Klikni("ButtonVyberRocnik");
        QCOMPARE(O<QLineEdit>("MaskEditRocnik")->text(), potom);
        QCOMPARE(Vybrate(), vybrate);
        QCOMPARE(Pocet(), QString::number(vybrate.size()));
        QCOMPARE(Hlasenia(), odmietnuty ? QStringList{"Zadaný ročník narodenia je nesprávny  |  | varovanie"} : QStringList{});
        QCOMPARE(Fokus(), odmietnuty ? QStringLiteral("MaskEditRocnik") : QStringLiteral("ButtonVyberRocnik"));
        QCOMPARE(AktualneZviera(), QStringLiteral("SK 000000000140"));
    }

    // The arrival range takes the animals whose latest movement on the farm
    // falls within it, both days included; a movement without a date never.
    void datumPrisunu_data()
    {
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("po");
        QTest::addColumn<QStringList>("vybrate");
        QTest::newRow("marec 2024") << QDate(2024, 3, 1) << QDate(2024, 3, 31)
                                    << QStringList{"SK 000000000120", "SK 000000000130", "CZ 000000000150"};
        QTest::newRow("jeden deň") << QDate(2024, 3, 15) << QDate(2024, 3, 15) << QStringList{"CZ 000000000150"};
        QTest::newRow("posledný pohyb, nie prvý") << QDate(2024, 3, 16) << QDate(2024, 3, 30) << QStringList{};
        QTest::newRow("všetko") << QDate(2000, 1, 1) << QDate::currentDate()
                                << QStringList{"SK 000000000101", "SK 000000000102", "SK 000000000103",
                                               "SK 000000000120", "SK 000000000130", "SK 000000000140",
                                               "CZ 000000000150", "SK 000000000170"};
    }
    void datumPrisunu()
    {
        QFETCH(QDate, od);
        QFETCH(QDate, po);
        QFETCH(QStringList, vybrate);
        KROK(OtvorOkno());
        KlikniNaZviera("SK 000000000102");
        O<TDatum>("DateTimePickerPrisunOd")->setDate(od);
        O<TDatum>("DateTimePickerPrisunDo")->setDate(po);
        Klikni("ButtonDatumPrisunu");
        QCOMPARE(Vybrate(), vybrate);
        QCOMPARE(Pocet(), QString::number(vybrate.size()));
        QCOMPARE(Hlasenia(), QStringList());
        QCOMPARE(AktualneZviera(), QStringLiteral("SK 000000000102"));
    }

    // The range's pickers as on showing, and each one's date limiting the other.
    void datumyPrisunu()
    {
        KROK(OtvorOkno());
        TDatum *od = O<TDatum>("DateTimePickerPrisunOd");
        TDatum *po = O<TDatum>("DateTimePickerPrisunDo");
        const QDate dnes = QDate::currentDate();
        const auto stav = [od, po] {
            return QStringList{od->date().toString(Qt::ISODate), od->maximumDate().toString(Qt::ISODate),
                               po->date().toString(Qt::ISODate), po->minimumDate().toString(Qt::ISODate),
                               po->maximumDate().toString(Qt::ISODate)};
        };
        const QString d = dnes.toString(Qt::ISODate), rokSpat = dnes.addDays(-365).toString(Qt::ISODate);
        QCOMPARE(stav(), QStringList({rokSpat, d, d, rokSpat, d}));

        od->setDate(dnes.addDays(-10));
        QCOMPARE(po->minimumDate(), dnes.addDays(-10));
        po->setDate(dnes.addDays(-5));
        QCOMPARE(od->maximumDate(), dnes.addDays(-5));
        // A date past the bound is kept as given and refused when the user leaves it.
        od->setDate(dnes.addDays(-3));
        QCOMPARE(od->date(), dnes.addDays(-3));
        QCOMPARE(od->Odmietnutie(), "Dátum " + dnes.addDays(-3).toString("dd.MM.yyyy") + " nemôže byť neskorší ako " +
                                        dnes.addDays(-5).toString("dd.MM.yyyy") + ".");

        vyber->NastavDatumy();
        QCOMPARE(stav(), QStringList({rokSpat, d, d, rokSpat, d}));
    }

    // The search fills the number with zeros and the country with SK, and
    // puts the grid on the first animal that begins so, ready to be added;
    // none found leaves the row where it was.
    void vyhladaj_data()
    {
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("statPotom");
        QTest::addColumn<QString>("cisloPotom");
        QTest::addColumn<QString>("najdene");
        const QString nenajdene = "SK 000000000103";
        QTest::newRow("len číslo") << "" << "120" << "SK" << "000000000120" << "SK 000000000120";
        QTest::newRow("so štátom") << "CZ" << "150" << "CZ" << "000000000150" << "CZ 000000000150";
        QTest::newRow("len štát") << "CZ" << "" << "CZ" << "" << "CZ 000000000150";
        QTest::newRow("iný štát nenájde") << "" << "150" << "SK" << "000000000150" << QString();
        QTest::newRow("nie je v ponuke") << "SK" << "160" << "SK" << "000000000160" << QString();
    }
    void vyhladaj()
    {
        QFETCH(QString, stat);
        QFETCH(QString, cislo);
        QFETCH(QString, statPotom);
        QFETCH(QString, cisloPotom);
        QFETCH(QString, najdene);
        KROK(OtvorOkno());
        KlikniNaZviera("SK 000000000103");
        O<QLineEdit>("MaskEditZvieraStat")->setText(stat);
        O<QLineEdit>("MaskEditZvieraCislo")->setText(cislo);
        Klikni("ButtonVyhladaj");
        QCOMPARE(O<QLineEdit>("MaskEditZvieraStat")->text(), statPotom);
        QCOMPARE(O<QLineEdit>("MaskEditZvieraCislo")->text(), cisloPotom);
        if (najdene.isEmpty()) {
            QCOMPARE(Hlasenia(), QStringList{"Nenašiel som zviera so zadaným číslom. |  | informácia"});
            QCOMPARE(AktualneZviera(), QStringLiteral("SK 000000000103"));
            return;
        }
        QCOMPARE(Hlasenia(), QStringList());
        QCOMPARE(AktualneZviera(), najdene);
        QCOMPARE(Mriezka()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(Mriezka()->selectionModel()->selectedRows().first().row(), Ponuka().indexOf(najdene));
        Klikni("ButtonVyberZviera");
        QCOMPARE(Vybrate(), QStringList{najdene});
    }

    // Leaving the range's country: upper case, checked against the
    // countries; an unknown one is refused once and keeps the focus.
    void statRady_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("potom");
        QTest::addColumn<bool>("odmietnuty");
        QTest::newRow("sk") << "sk" << "SK" << false;
        QTest::newRow("cz") << "Cz" << "CZ" << false;
        QTest::newRow("začiatok skratky") << "s" << "S" << false;
        QTest::newRow("neznámy") << "xx" << "XX" << true;
        QTest::newRow("prázdny") << "" << "" << false;
    }
    void statRady()
    {
        QFETCH(QString, text);
        QFETCH(QString, potom);
        QFETCH(bool, odmietnuty);
        KROK(OtvorOkno());
        Opusti("EditStat", text, "MaskEditRocnik");
        QCOMPARE(O<QLineEdit>("EditStat")->text(), potom);
        QCOMPARE(Hlasenia(), odmietnuty ? QStringList{"Nenašiel som štát so zadanou skratkou |  | informácia"}
                                      : QStringList{});
        QCOMPARE(Fokus(), odmietnuty ? QStringLiteral("EditStat") : QStringLiteral("MaskEditRocnik"));
    }

    // Reopening the offer drops an animal that has left the farm and does
    // not rebuild the work table; the chosen list stays until it is emptied.
    void obnovPonuku()
    {
        KROK(OtvorOkno());
        for (const char *zviera : {"SK 000000000120", "SK 000000000101"}) {
            KlikniNaZviera(zviera);
            Klikni("ButtonVyberZviera");
        }
        VYKONAJ_SQL(db(), "UPDATE RegZv SET Farma_ID = 2 WHERE JCNARV = '000000000120'");
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, ZVStat, JCNARV) VALUES (1, 'SK', '000000000190')");
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal)"
                          " VALUES (1, 18, 'SK', '000000000190', '2024-06-01')");
        vyber->ObnovPonuku();
        QStringList bez120 = ponukaFarmy1;
        bez120.removeOne("SK 000000000120");
        QCOMPARE(Ponuka(), bez120);
        QCOMPARE(vyber->Zoznam(), QStringList({"SK 000000000120", "SK 000000000101"}));
        QCOMPARE(Pocet(), QStringLiteral("2"));

        vyber->PostavPonuku(1);
        QCOMPARE(Ponuka(), bez120 << "SK 000000000190");
        QCOMPARE(vyber->Zoznam(), QStringList({"SK 000000000120", "SK 000000000101"}));

        vyber->Vyprazdni();
        QCOMPARE(vyber->Zoznam(), QStringList());
        QCOMPARE(Pocet(), QStringLiteral("0"));
        QCOMPARE(Hlasenia(), QStringList());
    }

    // The chosen list stays when the offer is built for another farm: the
    // save, not the picker, refuses an animal that is not on the farm.
    void inaFarmaZoznamOstava()
    {
        KROK(OtvorOkno());
        Klikni("ButtonVyberCelaFarma");
        const QStringList vybrate = vyber->Zoznam();
        QVERIFY(!vybrate.isEmpty());
        vyber->PostavPonuku(2);
        QCOMPARE(vyber->Zoznam(), vybrate);
        QCOMPARE(Pocet(), QString::number(vybrate.size()));
        QCOMPARE(Ponuka(), QStringList{"SK 000000000201"});
    }

    // Opening empties the range, year, search and country fields.
    void vycistiPolia()
    {
        KROK(OtvorOkno());
        const char *const polia[] = {"MaskEditZvieraStat", "MaskEditZvieraCislo", "EditStat",
                                     "MaskEditCisloMin", "MaskEditCisloMax", "MaskEditRocnik"};
        for (const char *pole : polia)
            O<QLineEdit>(pole)->setText("12");
        vyber->VycistiPolia();
        for (const char *pole : polia)
            QVERIFY2(O<QLineEdit>(pole)->text().isEmpty(), pole);
    }

    // The captions and the tab order of the controls.
    void ovladace()
    {
        KROK(OtvorOkno());
        const QList<QPair<const char *, QString>> titulky{
            {"GroupBoxZvierataNaFarme", " Zvieratá na farme "}, {"GroupBoxVyberZvierat", " Výber zvierat "},
            {"GroupBoxOdsuvaneZvierata", " Zoznam zvierat na odsun "}};
        for (const auto &[meno, titulok] : titulky)
            QCOMPARE(O<QGroupBox>(meno)->title(), titulok);
        const QList<QPair<const char *, QString>> texty{
            {"LabelZviera", "Zviera:"}, {"LabelStat", "Štát :"}, {"LabelOd", "Od : "}, {"LabelDo", "Do : "},
            {"OdDatumPrisunu", "Od :"}, {"DoDatumPrisunu", "Do :"}, {"LabelRocnik", "Rok narodenia : "},
            {"LabelPocet", "Počet odsúvaných zvierat:"}};
        for (const auto &[meno, text] : texty)
            QCOMPARE(O<QLabel>(meno)->text(), text);
        const QList<QPair<const char *, QString>> tlacidla{
            {"ButtonVyhladaj", "Vyhľadaj"}, {"ButtonVyberZviera", "Pridaj zviera >>>"},
            {"ButtonOdoberZviera", "<<< Odober zviera"}, {"ButtonVyberCelaFarma", "Celá farma >>>"},
            {"ButtonOdoberVsetky", "<<< Odober všetky zvieratá "}, {"ButtonVyberCisRada", "Čiselná rada >>>"},
            {"ButtonDatumPrisunu", "Dátum prísunu >>>"}, {"ButtonVyberRocnik", "Ročník narodenia >>>"}};
        for (const auto &[meno, text] : tlacidla)
            QCOMPARE(O<QPushButton>(meno)->text(), text);

        QStringList poradie{"DBGridZvierataNaFarme"};
        for (QWidget *w = Mriezka(); poradie.size() < 19;) {
            w = DalsiOvladac(okno.get(), w);
            poradie << w->objectName();
        }
        QCOMPARE(poradie, QStringList({"DBGridZvierataNaFarme", "MaskEditZvieraStat", "MaskEditZvieraCislo",
                                       "ButtonVyhladaj", "ButtonVyberZviera", "ButtonVyberCelaFarma", "EditStat",
                                       "MaskEditCisloMin", "MaskEditCisloMax", "ButtonVyberCisRada",
                                       "MaskEditRocnik", "ButtonVyberRocnik", "ButtonOdoberZviera",
                                       "ButtonOdoberVsetky", "DateTimePickerPrisunOd", "DateTimePickerPrisunDo",
                                       "ButtonDatumPrisunu", "ListBoxVyber", "DBGridZvierataNaFarme"}));
    }
};

QTEST_MAIN(TestVyberZvierat)
#include "tst_vyberZvierat.moc"
