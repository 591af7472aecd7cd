// The main window's search as the user types: every animal ever kept on an
// own farm, found by the end of its ear tag, where it is now and its last
// movement; choosing one opens its farm and the animal view.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "DMHlavny.h"
#include "FHlavny.h"
#include "SkriptovaneSpravy.h"
#include "TestDB.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"

class TestHladanie : public TTestSDatabazou
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavny> hlavny;

    template <typename T>
    T *Ovladac(const char *meno) const { return TestOkno::Ovladac<T>(hlavny.get(), meno); }
    QLineEdit *Pole() const { return Ovladac<QLineEdit>("EditHladajZviera"); }
    QTreeWidget *Zoznam() const { return Ovladac<QTreeWidget>("TreeViewNajdene"); }
    QTreeWidget *Strom() const { return Ovladac<QTreeWidget>("TreeViewZvierata"); }

    void Zobraz()
    {
        hlavny = std::make_unique<TFormHlavny>(*dm);
        hlavny->show();
        QVERIFY(QTest::qWaitForWindowExposed(hlavny.get()));
        hlavny->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(hlavny.get()));
    }

    // Typed key by key into the search field, as the user types.
    void Napis(const QString &text)
    {
        Pole()->setFocus();
        QTest::keyClicks(Pole(), text);
    }

    // Every row of the list: its three columns joined by "|".
    QStringList Riadky() const
    {
        QStringList riadky;
        for (int i = 0; i < Zoznam()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *riadok = Zoznam()->topLevelItem(i);
            riadky << riadok->text(0) + QLatin1Char('|') + riadok->text(1) + QLatin1Char('|') + riadok->text(2);
        }
        return riadky;
    }

private slots:
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        ZacniTest();
        TFormHlavny::KoniecBezZalohy = true;
    }
    void cleanup()
    {
        hlavny.reset();
        SkonciTest();
    }

    // Farm A10001 is current. SK 000000000301 left A10001 for D44444;
    // SK 000000000401 has neither a farm nor a movement.
    void najdeneZvierata_data()
    {
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QStringList>("riadky");
        QTest::addColumn<QString>("popis");
        const QString odisla = "SK 000000000301|mimo fariem, odsun 00 dňa 30.09.2023 z farmy A10001 na D44444|"
                               "30.09.2023 odsun 00, farma A10001";
        const QString naInejFarme = "SK 000000000201|na farme B20002|05.05.2020 prísun 00, farma B20002";
        QTest::newRow("zviera, ktoré odišlo") << "301" << QStringList{odisla} << "Nájdené zvieratá: 1";
        QTest::newRow("zviera na inej farme, so štátom") << "sk 201" << QStringList{naInejFarme} << "Nájdené zvieratá: 1";
        QTest::newRow("koniec čísla, všetky stavy")
            << "01"
            << QStringList{"SK 000000000101|na farme A10001 (aktuálna)|01.04.2021 prísun 00, farma A10001",
                           naInejFarme, odisla, "SK 000000000401|mimo fariem|"}
            << "Nájdené zvieratá: 4";
        QTest::newRow("celé číslo") << "SK000000000103"
                                    << QStringList{"SK 000000000103|na farme A10001 (aktuálna)|"
                                                   "20.11.2025 prísun 02, farma A10001"}
                                    << "Nájdené zvieratá: 1";
        QTest::newRow("číslo, ktoré nikdy nebolo") << "999999" << QStringList{}
                                                  << "Nenašiel som žiadne zviera s ušným číslom končiacim na 999999.";
        QTest::newRow("iný štát") << "CZ 201" << QStringList{}
                                  << "Nenašiel som žiadne zviera s ušným číslom končiacim na CZ 201.";
        QTest::newRow("nie je číslo") << "20a" << QStringList{}
                                      << "Zadajte koniec ušného čísla (číslice), prípadne so štátom pred ním, napr. SK 1234.";
    }
    void najdeneZvierata()
    {
        QFETCH(QString, napisane);
        QFETCH(QStringList, riadky);
        QFETCH(QString, popis);
        KROK(Zobraz());
        Napis(napisane);
        QVERIFY(Ovladac<QFrame>("PanelNajdene")->isVisible());
        QCOMPARE(Riadky(), riadky);
        QCOMPARE(Ovladac<QLabel>("LabelNajdene")->text(), popis);
        QVERIFY(spravy->Zaznam.isEmpty());

        // Emptying the field puts the list away.
        Pole()->selectAll();
        QTest::keyClick(Pole(), Qt::Key_Backspace);
        QVERIFY(!Ovladac<QFrame>("PanelNajdene")->isVisible());
    }

    // Many animals with the same end: the list shows 50 and says there are
    // more; every further digit narrows it to the animals that end so.
    void mnohoZvierat()
    {
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, ZVStat, JCNARV, Pohlavie) "
                          "SELECT 2, 'SK', LPAD(seq * 100 + 77, 12, '0'), '1' FROM seq_1_to_60");
        KROK(Zobraz());
        Napis("77");
        QCOMPARE(Zoznam()->topLevelItemCount(), 50);
        QCOMPARE(Ovladac<QLabel>("LabelNajdene")->text(),
                 QStringLiteral("Zobrazených je prvých 50 zvierat; ďalšie nájdete po zadaní ďalších číslic."));
        QStringList cisla;
        for (int i = 0; i < Zoznam()->topLevelItemCount(); ++i)
            cisla << Zoznam()->topLevelItem(i)->text(0);
        QStringList usporiadane = cisla;
        usporiadane.sort();
        QCOMPARE(cisla, usporiadane);

        Napis("1");  // "771": none ends so
        QCOMPARE(Zoznam()->topLevelItemCount(), 0);
        QTest::keyClick(Pole(), Qt::Key_Backspace);
        QTest::keyClick(Pole(), Qt::Key_Home);
        QTest::keyClick(Pole(), Qt::Key_1);  // "177"
        QCOMPARE(Riadky(), (QStringList{"SK 000000000177|na farme B20002|", "SK 000000001177|na farme B20002|",
                                        "SK 000000002177|na farme B20002|", "SK 000000003177|na farme B20002|",
                                        "SK 000000004177|na farme B20002|", "SK 000000005177|na farme B20002|"}));
        QCOMPARE(Ovladac<QLabel>("LabelNajdene")->text(), QStringLiteral("Nájdené zvieratá: 6"));
    }

    // The register keeps the tag's end for the search on every change of the number.
    void zmeneneCislo()
    {
        VYKONAJ_SQL(db(), "UPDATE RegZv SET JCNARV = '000000000999' WHERE JCNARV = '000000000401'");
        KROK(Zobraz());
        Napis("401");
        QCOMPARE(Zoznam()->topLevelItemCount(), 0);
        Pole()->clear();
        Napis("999");
        QCOMPARE(Riadky(), QStringList{"SK 000000000999|mimo fariem|"});
    }

    // Enter, a click or the arrow keys choose an animal: its farm becomes
    // current and is selected in the tree (the animal's own node when it is
    // on the farm), and the animal view shows it.
    void vyberOtvoriFarmuAZviera_data()
    {
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QString>("volba");  // "Enter", "klik 2" (the third row), "dole dole Enter"
        QTest::addColumn<QString>("uzol");
        QTest::addColumn<QString>("farma");
        QTest::addColumn<QString>("zviera");
        QTest::newRow("na inej farme, Enter") << "201" << "Enter" << "SK 000000000201" << "B20002" << "SK 000000000201";
        QTest::newRow("odišlo, klik") << "01" << "klik 2" << "Farma: A10001" << "A10001" << "SK 000000000301";
        QTest::newRow("odišlo, šípky") << "01" << "dole dole Enter" << "Farma: A10001" << "A10001" << "SK 000000000301";
        QTest::newRow("na farme A10001") << "103" << "Enter" << "SK 000000000103" << "A10001" << "SK 000000000103";
        QTest::newRow("bez farmy aj pohybov") << "401" << "Enter" << "" << "B20002" << "SK 000000000401";
    }
    void vyberOtvoriFarmuAZviera()
    {
        QFETCH(QString, napisane);
        QFETCH(QString, volba);
        QFETCH(QString, uzol);
        QFETCH(QString, farma);
        QFETCH(QString, zviera);
        KROK(Zobraz());
        // Another farm is current before the search.
        Strom()->setCurrentItem(TFormHlavny::NajdiUzol(Strom(), "Farma: B20002"));
        QCOMPARE(hlavny->AktCisFarmy, QStringLiteral("B20002"));
        Napis(napisane);
        if (volba == "klik 2") {
            const QRect miesto = Zoznam()->visualItemRect(Zoznam()->topLevelItem(2));
            QTest::mouseClick(Zoznam()->viewport(), Qt::LeftButton, {}, miesto.center());
        } else {
            for (const QString &klaves : volba.split(' '))
                QTest::keyClick(Pole(), klaves == "dole" ? Qt::Key_Down : Qt::Key_Return);
        }
        QCOMPARE(Strom()->currentItem() ? Strom()->currentItem()->text(0) : QString(), uzol);
        QCOMPARE(hlavny->AktCisFarmy, farma);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CisFarmy FROM irpar").toString(), farma);
        QVERIFY(Ovladac<QWidget>("FrameZviera")->isVisible());
        QVERIFY(!Ovladac<QWidget>("FrameFarma")->isVisible());
        QCOMPARE(Ovladac<QGroupBox>("GroupBoxZviera")->title(), " Zviera " + zviera);
        QCOMPARE(Ovladac<QLineEdit>("DBEditZvieraCislo")->text(), zviera.mid(3));
        QVERIFY(!Ovladac<QFrame>("PanelNajdene")->isVisible());
        QVERIFY(Pole()->text().isEmpty());
        QVERIFY(spravy->Zaznam.isEmpty());
    }

    // Escape and a move into another control put the list away and open nothing.
    void zrusenieZoznamu()
    {
        KROK(Zobraz());
        Napis("201");
        QTest::keyClick(Pole(), Qt::Key_Escape);
        QVERIFY(!Ovladac<QFrame>("PanelNajdene")->isVisible());
        QTest::keyClick(Pole(), Qt::Key_Return);
        QVERIFY(!Ovladac<QWidget>("FrameZviera")->isVisible());
        QVERIFY(Strom()->selectedItems().isEmpty());
        Napis("1");
        QVERIFY(Ovladac<QFrame>("PanelNajdene")->isVisible());
        Strom()->setFocus();
        QVERIFY(!Ovladac<QFrame>("PanelNajdene")->isVisible());
        QVERIFY(!Ovladac<QWidget>("FrameZviera")->isVisible());
    }

    void chybaDatabazy()
    {
        KROK(Zobraz());
        VYKONAJ_SQL(db(), "ALTER TABLE RegZv RENAME TO RegZvOdlozene");
        Napis("1");
        VYKONAJ_SQL(db(), "ALTER TABLE RegZvOdlozene RENAME TO RegZv");
        QCOMPARE(spravy->Zaznam.size(), 1);
        QVERIFY2(spravy->Zaznam[0].Text.startsWith("Chyba: ") &&
                     spravy->Zaznam[0].Text.contains("regzv", Qt::CaseInsensitive),
                 qPrintable(spravy->Zaznam[0].Text));
    }
};

QTEST_MAIN(TestHladanie)
#include "tst_hladanie.moc"
