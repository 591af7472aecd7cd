// The owner assignment window over the test database: its offer of animals
// without an owner, the arrival filter, and the rows a batch save writes,
// every column, or the refusals that write nothing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "FZvieraMajitel.h"
#include "StavPriSprave.h"
#include "SubeznyZapis.h"
#include "TestDB.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UDatum.h"
#include "ZaznamHlavneho.h"

using TRiadok = TestDB::TRiadok;

namespace {

QString Sprava(const TSprava &s)
{
    return s.Text + " | " + s.Titulok + " | " + QString::number(static_cast<int>(s.Ikona));
}
QString Sprava(const QString &text, const QString &titulok, TIkona ikona)
{
    return Sprava(TSprava{text, titulok, ikona});
}

const QDate prvyDen(2024, 3, 10);
const QString sqlNovychPohybov = QStringLiteral("SELECT * FROM pohyby WHERE id_pohybu > 10 ORDER BY id_pohybu");
const QString sqlRegistra = QStringLiteral("SELECT * FROM RegZv ORDER BY ZVStat, JCNARV");

// A movement of the owner change as the save writes it: the columns it
// names, every other one NULL.
TRiadok Pohyb(const TRiadok &hodnoty)
{
    TRiadok riadok;
    for (const char *stlpec :
         {"Farma_ID", "Vlastnik_ID", "Udal_ID", "ZVStat", "JCNARV", "DatUdal", "POCisFarmy", "OVlastnik", "PoStat",
          "Poznamka", "LUC", "PUC", "OtLinia", "Otregister", "OtStat", "OtJCNARV", "MaStat", "MaJCNARV", "DatNar",
          "DatUh", "Pohlavie", "PL1", "Pk1", "PL2", "Pk2", "PL3", "Pk3", "PL4", "Pk4", "PL5", "KodFarby", "KodPKrvi",
          "Hlas", "PovStat", "PovNARV", "Rusenie", "Uzivatel_ID", "DonorStat", "DonorJCNARV", "UzitZam"})
        riadok[stlpec] = "<NULL>";
    riadok.insert({{"id_pohybu", "<nový>"}, {"Farma_ID", "1"}, {"POCisFarmy", "A10001"}, {"DatumEvid", "<teraz>"}});
    riadok.insert(hodnoty);
    return riadok;
}

// The departure to nobody and the arrival with owner 2 (Kováč) of one animal.
QList<TRiadok> ZmenaMajitela(const QString &cislo, const QDate &datum)
{
    const QString den = datum.toString(Qt::ISODate);
    return {Pohyb({{"Vlastnik_ID", "0"}, {"Udal_ID", "19"}, {"ZVStat", "SK"}, {"JCNARV", cislo}, {"DatUdal", den},
                   {"OVlastnik", "7501011234"}, {"PoStat", ""}, {"Poznamka", "odsun 00"}}),
            Pohyb({{"Vlastnik_ID", "2"}, {"Udal_ID", "18"}, {"ZVStat", "SK"}, {"JCNARV", cislo}, {"DatUdal", den},
                   {"Poznamka", "prísun 00"}})};
}

} // namespace

class TestZvieraMajitel : public TTestSDatabazou
{
    Q_OBJECT

    TZaznamHlavneho hlavny;
    std::unique_ptr<TFormZvieraMajitel> okno;

    template <typename T>
    T *O(const char *meno) const
    {
        return TestOkno::Ovladac<T>(okno.get(), meno);
    }
    // The offer's animals, sorted.
    QStringList Ponuka() const
    {
        const QAbstractItemModel *model = O<QTableView>("DBGridPonuka")->model();
        QStringList zvierata;
        for (int i = 0; i < model->rowCount(); ++i)
            zvierata << model->index(i, 0).data().toString() + " " + model->index(i, 1).data().toString();
        zvierata.sort();
        return zvierata;
    }
    QStringList Zoznam() const
    {
        QStringList polozky;
        auto *zoznam = O<QListWidget>("ListBoxVybraneZvierata");
        for (int i = 0; i < zoznam->count(); ++i)
            polozky << zoznam->item(i)->text();
        return polozky;
    }
    // Adds the animals by their numbers, as a user searches and adds them.
    void Vyber(const QStringList &cisla)
    {
        for (const QString &cislo : cisla) {
            O<QLineEdit>("MaskEditZvieraStat")->setText("SK");
            O<QLineEdit>("MaskEditZvieraCislo")->setText(cislo);
            QTest::mouseClick(O<QPushButton>("ButtonVyhladaj"), Qt::LeftButton);
            QTest::mouseClick(O<QPushButton>("ButtonVyberZviera"), Qt::LeftButton);
        }
    }
    void Filter(const QDate &datum, const QString &farma)
    {
        O<TDatum>("DateTimePicker1")->setDate(datum);
        O<QLineEdit>("MaskEditFarma")->setText(farma);
        O<QCheckBox>("CheckBoxFilter")->click();
    }
    void Uloz() { QTest::mouseClick(O<QPushButton>("BitBtnUloz"), Qt::LeftButton); }
    QStringList Spravy() const
    {
        QStringList texty;
        for (const TSprava &s : spravy->Zaznam)
            texty << Sprava(s);
        return texty;
    }
    QList<TRiadok> NovePohyby() const
    {
        QList<TRiadok> pohyby = TestDB::RiadkyPodlaStlpcov(
            db(), "SELECT *, ABS(TIMESTAMPDIFF(SECOND, DatumEvid, NOW())) <= 60 AS teraz FROM pohyby "
                  "WHERE id_pohybu > 10 ORDER BY id_pohybu");
        for (TRiadok &p : pohyby) {
            p["id_pohybu"] = "<nový>";
            if (p.take("teraz") == "1")
                p["DatumEvid"] = "<teraz>";
        }
        return pohyby;
    }

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        // Notes of their own, so a note taken from the wrong event shows.
        TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='prísun 00' WHERE Udal_ID=18");
        TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='odsun 00' WHERE Udal_ID=19");
    }
    void cleanupTestCase() { TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='' WHERE Udal_ID IN (18, 19)"); }
    // Farm 1 gets three animals without an owner, arrived from two farms on
    // two days; one with NULL for an owner; farm 2 one without an owner.
    void init()
    {
        ZacniTest();
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie, UzitZam) VALUES "
                          "(1, 0, 'SK', '000000000501', '2022-01-01', '1', '0'), "
                          "(1, 0, 'SK', '000000000502', '2022-01-02', '2', '0'), "
                          "(1, 0, 'SK', '000000000503', '2022-01-03', '1', '0'), "
                          "(1, NULL, 'SK', '000000000504', '2022-01-04', '1', '0'), "
                          "(2, 0, 'SK', '000000000505', '2022-01-05', '1', '0')");
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, "
                          "POCisFarmy) VALUES (7, 1, 0, 18, 'SK', '000000000501', '2024-03-10', 'C33333'), "
                          "(8, 1, 0, 18, 'SK', '000000000502', '2024-03-10', 'D44444'), "
                          "(9, 1, 0, 18, 'SK', '000000000503', '2024-03-11', 'C33333'), "
                          "(10, 2, 0, 18, 'SK', '000000000505', '2024-03-10', 'C33333')");
        hlavny.AktFarmaID = 1;
        hlavny.AktCisFarmy = "A10001";
        okno = std::make_unique<TFormZvieraMajitel>(*dm, hlavny);
    }
    void cleanup()
    {
        okno.reset();
        TestDB::Vykonaj(db(), "DROP TRIGGER IF EXISTS chyba_druheho");
        SkonciTest();
    }

    // The offer: the farm's animals whose owner is 0 (NULL is an owner
    // unknown, not none); every owner listed once however often the window
    // shows; the chosen list kept from the last showing.
    void ponukaAMajitelia()
    {
        const QStringList ponuka{"SK 000000000501", "SK 000000000502", "SK 000000000503"};
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        QCOMPARE(Ponuka(), ponuka);
        QCOMPARE(O<QLabel>("LabelPocet1")->text(), QStringLiteral("3"));
        KROK(Vyber({"502"}));
        okno->close();
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        QCOMPARE(Ponuka(), ponuka);
        QCOMPARE(Zoznam(), QStringList{"SK 000000000502"});
        QCOMPARE(O<QLabel>("LabelPocet2")->text(), QStringLiteral("1"));
        auto *majitelia = O<QComboBox>("ComboBoxVlastnik");
        QStringList mena;
        for (int i = 0; i < majitelia->count(); ++i)
            mena << majitelia->itemText(i);
        QCOMPARE(mena, (QStringList{"PD Dolný Háj , Dolný Háj", "Ing. Kováč Ján  , Horné Lúky"}));
        QCOMPARE(majitelia->currentIndex(), 0);
        QCOMPARE(O<TDatum>("DateTimePicker2")->date(), QDate::currentDate());
        QCOMPARE(O<QCheckBox>("CheckBoxFilter")->text(), QStringLiteral("Vypnutý filter"));
        QCOMPARE(Spravy(), QStringList());
    }

    // Enter moves on from the fields, the search button and the owner box.
    void enterPosunie_data()
    {
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("na");
        QTest::newRow("dátum prísunu") << "DateTimePicker1" << "MaskEditFarma";
        QTest::newRow("z farmy") << "MaskEditFarma" << "CheckBoxFilter";
        QTest::newRow("číslo zvieraťa") << "MaskEditZvieraCislo" << "ButtonVyhladaj";
        QTest::newRow("štát rady") << "EditStat" << "MaskEditCisloMin";
        QTest::newRow("do") << "MaskEditCisloMax" << "ButtonVyberCisRada";
        QTest::newRow("majiteľ") << "ComboBoxVlastnik" << "DateTimePicker2";
        QTest::newRow("dátum zápisu") << "DateTimePicker2" << "BitBtnUloz";
    }
    void enterPosunie()
    {
        QFETCH(QString, z);
        QFETCH(QString, na);
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        QWidget *pole = O<QWidget>(qPrintable(z));
        pole->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), na);
    }

    // The arrival filter keeps the animals without an owner that arrived
    // (18) on exactly that day from exactly that farm, and dates the owner
    // change with that day; unticked, the whole offer and today come back.
    void filterPrisunu_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("farma");
        QTest::addColumn<QStringList>("ponuka");
        QTest::newRow("deň a farma") << prvyDen << "C33333" << QStringList{"SK 000000000501"};
        QTest::newRow("iná farma") << prvyDen << "D44444" << QStringList{"SK 000000000502"};
        QTest::newRow("iný deň") << prvyDen.addDays(1) << "C33333" << QStringList{"SK 000000000503"};
        QTest::newRow("bez farmy") << prvyDen << "" << QStringList();
    }
    void filterPrisunu()
    {
        QFETCH(QDate, datum);
        QFETCH(QString, farma);
        QFETCH(QStringList, ponuka);
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Filter(datum, farma));
        QCOMPARE(O<QCheckBox>("CheckBoxFilter")->text(), QStringLiteral("Zapnutý filter"));
        QCOMPARE(Ponuka(), ponuka);
        QCOMPARE(O<QLabel>("LabelPocet1")->text(), QString::number(ponuka.size()));
        QCOMPARE(O<TDatum>("DateTimePicker2")->date(), datum);
        O<QCheckBox>("CheckBoxFilter")->click();
        QCOMPARE(O<QCheckBox>("CheckBoxFilter")->text(), QStringLiteral("Vypnutý filter"));
        QCOMPARE(Ponuka().size(), 3);
        QCOMPARE(O<QLabel>("LabelPocet1")->text(), QStringLiteral("3"));
        QCOMPARE(O<TDatum>("DateTimePicker2")->date(), QDate::currentDate());
    }

    // A batch: per animal in list order its departure to nobody, then its
    // arrival with the owner chosen in the box, both on the owner date; the
    // register gets the owner and nothing else changes; the message follows
    // the commit, the list empties and the animals leave the offer.
    void ulozenie()
    {
        const QDate datum = QDate::currentDate().addDays(-3);
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Vyber({"503", "501"}));
        O<QComboBox>("ComboBoxVlastnik")->setCurrentIndex(1);
        O<TDatum>("DateTimePicker2")->setDate(datum);
        QList<TRiadok> register_ = TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra);
        for (TRiadok &r : register_)
            if (r["JCNARV"] == "000000000501" || r["JCNARV"] == "000000000503")
                r["Vlastnik_ID"] = "2";
        const QString pred503 = TestDB::RiadokRegistra(db(), "000000000503");
        const QString pred501 = TestDB::RiadokRegistra(db(), "000000000501");
        {
            TStavPriSprave stav(db(), "SELECT COUNT(*) FROM pohyby WHERE id_pohybu > 10");
            Uloz();
            QCOMPARE(stav.Stav, QStringList{"4"});
        }
        // The history of each register row, by the arrival with the owner.
        QCOMPARE(TestDB::HistoriaRegistra(db()),
                 (QStringList{TestDB::RiadokHistorieRegistra("majiteľ", 1, "000000000503", "00", pred503,
                                                             TestDB::RiadokRegistra(db(), "000000000503")),
                              TestDB::RiadokHistorieRegistra("majiteľ", 1, "000000000501", "00", pred501,
                                                             TestDB::RiadokRegistra(db(), "000000000501"))}));
        QVERIFY(pred501.contains("Vlastnik_ID=0") && TestDB::RiadokRegistra(db(), "000000000501").contains("Vlastnik_ID=2"));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM historia h JOIN pohyby p ON p.id_pohybu = h.id_pohybu "
                                       "WHERE p.Udal_ID = 18").toInt(), 2);
        QCOMPARE(Spravy(), QStringList{Sprava("Vybraným zvieratám v počte 2 bol pridelený majiteľ.", "",
                                              TIkona::Informacia)});
        QCOMPARE(TestDB::Text(NovePohyby()),
                 TestDB::Text(ZmenaMajitela("000000000503", datum) + ZmenaMajitela("000000000501", datum)));
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra)), TestDB::Text(register_));
        QCOMPARE(Zoznam(), QStringList());
        QCOMPARE(O<QLabel>("LabelPocet2")->text(), QStringLiteral("0"));
        QCOMPARE(Ponuka(), QStringList{"SK 000000000502"});
        QCOMPARE(O<QLabel>("LabelPocet1")->text(), QStringLiteral("1"));
    }

    // Another workstation saves an animal of the list while this one saves:
    // the save waits for it, finds the animal no longer on the farm without
    // an owner and writes nothing; the rows are what the other one wrote.
    void subeznyZapis_data()
    {
        QTest::addColumn<QStringList>("ine");
        QTest::newRow("zviera medzitým predané")
            << QStringList{"UPDATE RegZv SET Farma_ID = 0 WHERE JCNARV = '000000000503'",
                           "INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy) "
                           "VALUES (1, 0, 19, 'SK', '000000000503', '2024-03-12', 'D44444')"};
        QTest::newRow("zviera medzitým dostalo majiteľa")
            << QStringList{"UPDATE RegZv SET Vlastnik_ID = 1 WHERE JCNARV = '000000000503'"};
    }
    void subeznyZapis()
    {
        QFETCH(QStringList, ine);
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Vyber({"501", "503"}));
        VYKONAJ_SQL(db(), "BEGIN");
        for (const QString &sql : ine)
            TestDB::Vykonaj(db(), sql);
        const QStringList registerPoInom = TestDB::Riadky(db(), sqlRegistra);
        const QStringList pohybyPoInom = TestDB::Riadky(db(), "SELECT Udal_ID, JCNARV FROM pohyby WHERE id_pohybu > 10");
        VYKONAJ_SQL(db(), "ROLLBACK");
        TSubeznyZapis inePracovisko(ine);
        Uloz();
        QCOMPARE(inePracovisko.Dokonci(), QString());
        QCOMPARE(Spravy(), QStringList{Sprava("Chyba: Zviera práve zapisuje iné pracovisko, skúste to znova.", "Chyba",
                                              TIkona::Chyba)});
        QCOMPARE(TestDB::Riadky(db(), sqlRegistra), registerPoInom);
        QCOMPARE(TestDB::Riadky(db(), "SELECT Udal_ID, JCNARV FROM pohyby WHERE id_pohybu > 10"), pohybyPoInom);
        QCOMPARE(Zoznam(), (QStringList{"SK 000000000501", "SK 000000000503"}));
    }

    // A save that writes nothing: its message, where the focus goes, and
    // the chosen list kept.
    void odmietnutie_data()
    {
        QTest::addColumn<QStringList>("cisla");
        QTest::addColumn<QString>("majitel");  // typed into the owner box; empty: the first one chosen
        QTest::addColumn<QString>("sql");      // run after the animals were chosen
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("prázdny zoznam")
            << QStringList() << "" << ""
            << Sprava("V zozname na priradenie majiteľa nie je ani jedno zviera.", "", TIkona::Informacia) << "";
        QTest::newRow("neznámy majiteľ")
            << QStringList{"501"} << "Nikto taký" << ""
            << Sprava("Zadaný majiteľ nie je v zozname majiteľov. Vyber majiteľa zo zoznamu.",
                      "Priradenie majiteľa", TIkona::Varovanie)
            << "ComboBoxVlastnik";
        QTest::newRow("malé písmená nie sú začiatok mena")
            << QStringList{"501"} << "ing. Kováč" << ""
            << Sprava("Zadaný majiteľ nie je v zozname majiteľov. Vyber majiteľa zo zoznamu.",
                      "Priradenie majiteľa", TIkona::Varovanie)
            << "ComboBoxVlastnik";
        QTest::newRow("zviera medzičasom dostalo majiteľa")
            << QStringList{"501", "503"} << "" << "UPDATE RegZv SET Vlastnik_ID=1 WHERE JCNARV='000000000503'"
            << Sprava("Zviera SK 000000000503 už nie je na aktuálnej farme bez majiteľa. Odober ho zo zoznamu.",
                      "Priradenie majiteľa", TIkona::Varovanie)
            << "ListBoxVybraneZvierata";
        QTest::newRow("zviera medzičasom odišlo z farmy")
            << QStringList{"502"} << "" << "UPDATE RegZv SET Farma_ID=2 WHERE JCNARV='000000000502'"
            << Sprava("Zviera SK 000000000502 už nie je na aktuálnej farme bez majiteľa. Odober ho zo zoznamu.",
                      "Priradenie majiteľa", TIkona::Varovanie)
            << "ListBoxVybraneZvierata";
        QTest::newRow("chyba databázy pri druhom zvierati")
            << QStringList{"501", "503"} << ""
            << "CREATE TRIGGER chyba_druheho BEFORE INSERT ON pohyby FOR EACH ROW "
               "IF NEW.JCNARV = '000000000503' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'druhé zlyhalo'; END IF"
            << Sprava("Chyba: druhé zlyhalo", "Chyba", TIkona::Chyba) << "";
    }
    void odmietnutie()
    {
        QFETCH(QStringList, cisla);
        QFETCH(QString, majitel);
        QFETCH(QString, sql);
        QFETCH(QString, sprava);
        QFETCH(QString, fokus);
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Vyber(cisla));
        if (!majitel.isEmpty())
            O<QComboBox>("ComboBoxVlastnik")->setEditText(majitel);
        if (!sql.isEmpty())
            VYKONAJ_SQL(db(), sql);
        const QStringList zoznam = Zoznam();
        const QStringList register_ = TestDB::Riadky(db(), sqlRegistra);
        Uloz();
        QCOMPARE(Spravy(), QStringList{sprava});
        QCOMPARE(TestDB::Riadky(db(), sqlNovychPohybov), QStringList());
        QCOMPARE(TestDB::Riadky(db(), sqlRegistra), register_);
        QCOMPARE(Zoznam(), zoznam);
        if (!fokus.isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), fokus);
    }
};

QTEST_MAIN(TestZvieraMajitel)
#include "tst_zvieraMajitel.moc"
