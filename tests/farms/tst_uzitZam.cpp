// The production-type change over the test database: the cow and heifer
// marks from births, purchases and sales, the filters and bulk additions,
// and the event rows a batch writes, every column.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "FUzitZam.h"
#include "StavPriSprave.h"
#include "SubeznyZapis.h"
#include "TestDB.h"
#include "TestMriezka.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UDatum.h"
#include "UOvladaceDB.h"
#include "UUzitZam.h"

using TRiadok = TestDB::TRiadok;

namespace {

const QString sqlRegistra = QStringLiteral("SELECT * FROM RegZv ORDER BY ZVStat, JCNARV");

} // namespace

class TestUzitZam : public TTestSDatabazou
{
    Q_OBJECT

    std::unique_ptr<TFormUzitZam> okno;

    template <typename T>
    T *O(const char *meno) const
    {
        return TestOkno::Ovladac<T>(okno.get(), meno);
    }
    // The offer: number, production type and mark of each female, sorted.
    QStringList Ponuka() const
    {
        const QAbstractItemModel *m = O<QTableView>("DBGridPonuka")->model();
        QStringList riadky;
        for (int i = 0; i < m->rowCount(); ++i)
            riadky << m->index(i, 1).data().toString() + "|" + m->index(i, 4).data().toString() + "|" +
                          m->index(i, 5).data().toString();
        riadky.sort();
        return riadky;
    }
    QStringList Zoznam() const
    {
        QStringList polozky;
        auto *zoznam = O<QListWidget>("ListBoxVybraneZvierata");
        for (int i = 0; i < zoznam->count(); ++i)
            polozky << zoznam->item(i)->text();
        return polozky;
    }
    void Vyber(const QStringList &cisla)
    {
        for (const QString &cislo : cisla) {
            O<QLineEdit>("MaskEditZvieraStat")->setText("SK");
            O<QLineEdit>("MaskEditZvieraCislo")->setText(cislo);
            QTest::mouseClick(O<QPushButton>("ButtonVyhladaj"), Qt::LeftButton);
            QTest::mouseClick(O<QPushButton>("ButtonVyberZviera"), Qt::LeftButton);
        }
    }
    void Klikni(const char *tlacidlo) { QTest::mouseClick(O<QPushButton>(tlacidlo), Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='zmena UZ' WHERE Udal_ID=37");
    }
    void cleanupTestCase() { TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='' WHERE Udal_ID=37"); }
    // Farm 1 besides its cow 101 (dairy) and heifer 103 (born here):
    // 701 dam of a calf, 703 suckler, 704 born two months ago, 705 born
    // here but sold off the own farms once, 706 bought, 707 dam of a birth
    // cancelled the same day, 709 a calved cow entered herself, 713 born here
    // and back from a farm without a recorded sale; 710 a male.
    void init()
    {
        ZacniTest();
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie, UzitZam) VALUES "
                          "(1, 1, 'SK', '000000000701', '2015-01-01', '1', '0'), "
                          "(1, 1, 'SK', '000000000703', '2015-01-03', '1', '2'), "
                          "(1, 1, 'SK', '000000000704', DATE_SUB(CURDATE(), INTERVAL 2 MONTH), '1', NULL), "
                          "(1, 1, 'SK', '000000000705', '2015-01-05', '1', '0'), "
                          "(1, 1, 'SK', '000000000706', '2015-01-06', '1', '0'), "
                          "(1, 1, 'SK', '000000000707', '2015-01-07', '1', '0'), "
                          "(1, 1, 'SK', '000000000709', '2015-01-09', '1', '0'), "
                          "(1, 1, 'SK', '000000000710', '2015-01-10', '2', '0'), "
                          "(1, 1, 'SK', '000000000713', '2015-01-13', '1', '0')");
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, "
                          "MaStat, MaJCNARV) VALUES "
                          "(7, 1, 18, 'SK', '000000000701', '2016-01-01', 'C33333', NULL, NULL), "
                          "(8, 1, 2, 'SK', '000000000702', '2018-01-01', '', 'SK', '000000000701'), "
                          "(9, 1, 2, 'SK', '000000000705', '2015-01-05', '', NULL, NULL), "
                          "(10, 1, 19, 'SK', '000000000705', '2017-01-01', 'X99999', NULL, NULL), "
                          "(11, 1, 18, 'SK', '000000000705', '2018-01-01', 'X99999', NULL, NULL), "
                          "(12, 1, 18, 'SK', '000000000706', '2024-05-05', 'C33333', NULL, NULL), "
                          "(13, 1, 18, 'SK', '000000000707', '2016-01-01', 'C33333', NULL, NULL), "
                          "(14, 1, 1, 'SK', '000000000708', '2018-02-02', '', 'SK', '000000000707'), "
                          "(15, 1, 26, 'SK', '000000000708', '2018-02-02', '', NULL, NULL), "
                          "(16, 1, 2, 'SK', '000000000704', CURDATE(), '', NULL, NULL), "
                          "(17, 1, 32, 'SK', '000000000709', '2019-01-01', '', NULL, NULL), "
                          "(18, 1, 18, 'SK', '000000000710', '2024-05-05', 'C33333', NULL, NULL), "
                          "(19, 1, 2, 'SK', '000000000713', '2015-01-13', '', NULL, NULL), "
                          "(20, 1, 18, 'SK', '000000000713', '2019-01-01', 'C33333', NULL, NULL)");
        okno = std::make_unique<TFormUzitZam>(*dm);
    }
    void cleanup()
    {
        okno.reset();
        SkonciTest();
    }

    // The offer shows the window's own captions, the production type's code
    // kept out of sight; the columns captioned by their names say in a
    // tooltip what they hold, and no caption is cut.
    void stlpcePonuky()
    {
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        const QTableView *ponuka = O<QTableView>("DBGridPonuka");
        QCOMPARE(TestMriezka::Titulky(*ponuka), QStringList({"ZVStat", "JCNARV", "Dát.nar.", "Úžit.zam.", "Krava"}));
        QCOMPARE(TestMriezka::TitulkyBezPopisu(*ponuka, {"ZVStat", "JCNARV"}), QStringList());
        QCOMPARE(TestMriezka::OrezaneTitulky(*ponuka), QStringList());
        // The captions stay when a filter opens the offer again.
        QTest::mouseClick(O<TRadioHodnoty>("RadioGroupFilter")->Polozka("1"), Qt::LeftButton);
        QCOMPARE(TestMriezka::Titulky(*ponuka), QStringList({"ZVStat", "JCNARV", "Dát.nar.", "Úžit.zam.", "Krava"}));
    }

    // The marks: K for a dam of a recorded birth or a female with a
    // production type, J for one born within a year or born here and never
    // sold off the own farms, "-" otherwise; males are not offered.
    void znacky()
    {
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        const QStringList vsetky{"000000000101|dojnica|K", "000000000103| |J", "000000000701| |K",
                                 "000000000703|dojčiaca krava|K", "000000000704| |J", "000000000705| |-",
                                 "000000000706| |-", "000000000707| |-", "000000000709| |K",
                                 "000000000713| |J"};
        QCOMPARE(Ponuka(), vsetky);
        QCOMPARE(O<QLabel>("LabelPocet1")->text(), QStringLiteral("10"));
        // Without a production type: the dairy and the suckler cow leave.
        O<TRadioHodnoty>("RadioGroupFilter")->Polozka("1")->click();
        QStringList bez = vsetky;
        bez.removeAll("000000000101|dojnica|K");
        bez.removeAll("000000000703|dojčiaca krava|K");
        QCOMPARE(Ponuka(), bez);
        O<TRadioHodnoty>("RadioGroupFilter")->Polozka("0")->click();
        // The birth year.
        O<QLineEdit>("MaskEditRokNar")->setText("2015");
        O<QCheckBox>("CheckBoxFilter")->click();
        QCOMPARE(Ponuka().size(), 7);
        QCOMPARE(O<QLabel>("LabelPocet1")->text(), QStringLiteral("7"));
        O<QCheckBox>("CheckBoxFilter")->click();
        QCOMPARE(Ponuka(), vsetky);
    }

    // The bulk additions: every cow (never a heifer or "-"), the cows of a
    // production type; nothing twice.
    void hromadnyVyber()
    {
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        Klikni("ButtonVyberVsetky");
        QCOMPARE(Zoznam(), (QStringList{"SK 000000000101", "SK 000000000701", "SK 000000000703", "SK 000000000709"}));
        Klikni("ButtonOdoberVsetky");
        O<TRadioHodnoty>("RadioGroup1")->Polozka("2")->click();
        Klikni("Button1");
        QCOMPARE(Zoznam(), QStringList{"SK 000000000703"});
        O<TRadioHodnoty>("RadioGroup1")->Polozka("1")->click();
        Klikni("Button1");
        Klikni("Button1");
        QCOMPARE(Zoznam(), (QStringList{"SK 000000000703", "SK 000000000101"}));
        QCOMPARE(O<QLabel>("LabelPocet2")->text(), QStringLiteral("2"));
    }

    // A batch: one event 37 per animal in list order with the new type and
    // the note of A1, no owner; the register's type; the message after the commit.
    void ulozenie()
    {
        const QDate datum = QDate::currentDate().addDays(-5);
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Vyber({"704", "701"}));
        O<TRadioHodnoty>("RadioGroupUzitZam")->Polozka("2")->click();
        O<TDatum>("DateTimePickerDatZmeny")->setDate(datum);
        QList<TRiadok> register_ = TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra);
        for (TRiadok &r : register_)
            if (r["JCNARV"] == "000000000704" || r["JCNARV"] == "000000000701")
                r["UzitZam"] = "2";
        const QString pred704 = TestDB::RiadokRegistra(db(), "000000000704");
        const QString pred701 = TestDB::RiadokRegistra(db(), "000000000701");
        {
            TStavPriSprave stav(db(), "SELECT COUNT(*) FROM pohyby WHERE id_pohybu > 20");
            Klikni("BitBtnUloz");
            QCOMPARE(stav.Stav, QStringList{"2"});
        }
        // The history of each register row (types NULL and "0" before), by its event 37.
        QVERIFY(pred704.contains("UzitZam=<NULL>") && pred701.contains("UzitZam=0"));
        QCOMPARE(TestDB::HistoriaRegistra(db()),
                 (QStringList{TestDB::RiadokHistorieRegistra("úžit.zam.", 1, "000000000704", "A1", pred704,
                                                             TestDB::RiadokRegistra(db(), "000000000704")),
                              TestDB::RiadokHistorieRegistra("úžit.zam.", 1, "000000000701", "A1", pred701,
                                                             TestDB::RiadokRegistra(db(), "000000000701"))}));
        QCOMPARE(spravy->Texty(), QStringList{"Vybraným zvieratám v počte 2 bolo zmenené úžitkové zameranie."});
        QList<TRiadok> ocakavane;
        for (const char *cislo : {"000000000704", "000000000701"}) {
            TRiadok r;
            for (const char *stlpec :
                 {"Vlastnik_ID", "POCisFarmy", "OVlastnik", "PoStat", "LUC", "PUC", "OtLinia", "Otregister", "OtStat",
                  "OtJCNARV", "MaStat", "MaJCNARV", "DatNar", "DatUh", "Pohlavie", "PL1", "Pk1", "PL2", "Pk2", "PL3",
                  "Pk3", "PL4", "Pk4", "PL5", "KodFarby", "KodPKrvi", "Hlas", "PovStat", "PovNARV", "Rusenie",
                  "Uzivatel_ID", "DonorStat", "DonorJCNARV"})
                r[stlpec] = "<NULL>";
            r.insert({{"id_pohybu", "<nový>"}, {"Farma_ID", "1"}, {"Udal_ID", "37"}, {"ZVStat", "SK"},
                      {"JCNARV", cislo}, {"DatUdal", datum.toString(Qt::ISODate)}, {"UzitZam", "2"},
                      {"Poznamka", "zmena UZ"}, {"DatumEvid", "<teraz>"}});
            ocakavane << r;
        }
        QList<TRiadok> nove = TestDB::RiadkyPodlaStlpcov(
            db(), "SELECT *, ABS(TIMESTAMPDIFF(SECOND, DatumEvid, NOW())) <= 60 AS teraz FROM pohyby "
                  "WHERE id_pohybu > 20 ORDER BY id_pohybu");
        for (TRiadok &p : nove) {
            p["id_pohybu"] = "<nový>";
            if (p.take("teraz") == "1")
                p["DatumEvid"] = "<teraz>";
        }
        QCOMPARE(TestDB::Text(nove), TestDB::Text(ocakavane));
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra)), TestDB::Text(register_));
        QCOMPARE(Zoznam(), QStringList());
        QVERIFY(Ponuka().contains("000000000704|dojčiaca krava|K"));
    }

    // Nothing written: an empty list; an animal that has left the farm.
    void odmietnutie()
    {
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        Klikni("BitBtnUloz");
        KROK(Vyber({"706"}));
        VYKONAJ_SQL(db(), "UPDATE RegZv SET Farma_ID=2 WHERE JCNARV='000000000706'");
        const QStringList register_ = TestDB::Riadky(db(), sqlRegistra);
        Klikni("BitBtnUloz");
        QCOMPARE(spravy->Texty(),
                 (QStringList{"V zozname na zmenu úžitkového zamerania nie je ani jedno zviera.",
                              "Zviera SK 000000000706 už nie je samicou na aktuálnej farme. Odober ho zo zoznamu."}));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby WHERE id_pohybu > 20").toInt(), 0);
        QCOMPARE(TestDB::Riadky(db(), sqlRegistra), register_);
        QCOMPARE(Zoznam(), QStringList{"SK 000000000706"});
    }

    // Another workstation saves a female of the list while this one saves:
    // the save waits for it, finds her no longer a female of the farm and
    // writes nothing; the rows are what the other one wrote.
    void subeznyZapis_data()
    {
        QTest::addColumn<QStringList>("ine");
        QTest::newRow("samica medzitým predaná")
            << QStringList{"UPDATE RegZv SET Farma_ID = 0 WHERE JCNARV = '000000000701'",
                           "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy) "
                           "VALUES (1, 19, 'SK', '000000000701', '2024-03-12', 'D44444')"};
        QTest::newRow("pohlavie medzitým opravené")
            << QStringList{"UPDATE RegZv SET Pohlavie = '2' WHERE JCNARV = '000000000701'"};
    }
    void subeznyZapis()
    {
        QFETCH(QStringList, ine);
        QVERIFY(TestOkno::OtvorPre(okno.get(), 1));
        KROK(Vyber({"704", "701"}));
        O<TRadioHodnoty>("RadioGroupUzitZam")->Polozka("2")->click();
        VYKONAJ_SQL(db(), "BEGIN");
        for (const QString &sql : ine)
            TestDB::Vykonaj(db(), sql);
        const QStringList registerPoInom = TestDB::Riadky(db(), sqlRegistra);
        const QStringList pohybyPoInom = TestDB::Riadky(db(), "SELECT Udal_ID, JCNARV FROM pohyby WHERE id_pohybu > 20");
        VYKONAJ_SQL(db(), "ROLLBACK");
        TSubeznyZapis inePracovisko(ine);
        Klikni("BitBtnUloz");
        QCOMPARE(inePracovisko.Dokonci(), QString());
        QCOMPARE(spravy->Texty(), QStringList{"Chyba: Zviera práve zapisuje iné pracovisko, skúste to znova."});
        QCOMPARE(TestDB::Riadky(db(), sqlRegistra), registerPoInom);
        QCOMPARE(TestDB::Riadky(db(), "SELECT Udal_ID, JCNARV FROM pohyby WHERE id_pohybu > 20"), pohybyPoInom);
        QCOMPARE(Zoznam(), (QStringList{"SK 000000000704", "SK 000000000701"}));
    }

    // The farm keeps bulls too: a list that names one, as a list kept from
    // another farm or a stale offer could, writes nothing; every female of
    // the farm at once changes those females alone, every row compared.
    void samceNie()
    {
        const QStringList register_ = TestDB::Riadky(db(), sqlRegistra);
        const TUlozenieUzitZam odmietnute =
            UlozUzitZam(*dm, 1, QDate::currentDate(), "1", {"SK 000000000701", "SK 000000000710"});
        QVERIFY(odmietnute.Odmietnutie);
        QCOMPARE(odmietnute.Odmietnutie->Sprava,
                 "Zviera SK 000000000710 už nie je samicou na aktuálnej farme. Odober ho zo zoznamu.");
        QCOMPARE(odmietnute.ChybnaPolozka, 1);
        QCOMPARE(TestDB::Riadky(db(), sqlRegistra), register_);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby WHERE id_pohybu > 20").toInt(), 0);

        const QStringList samice = TestDB::Riadky(
            db(), "SELECT CONCAT(ZVStat, ' ', JCNARV) FROM RegZv WHERE Farma_ID = 1 AND Pohlavie = '1' ORDER BY JCNARV");
        QList<TRiadok> ocakavany = TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra);
        for (TRiadok &r : ocakavany)
            if (samice.contains(r["ZVStat"] + " " + r["JCNARV"]))
                r["UzitZam"] = "1";
        QCOMPARE(UlozUzitZam(*dm, 1, QDate(2025, 1, 2), "1", samice).Pocet, int(samice.size()));
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra)), TestDB::Text(ocakavany));
        QCOMPARE(TestDB::Riadky(db(), "SELECT Farma_ID, IFNULL(Vlastnik_ID, '-'), Udal_ID, CONCAT(ZVStat, ' ', JCNARV), DatUdal, UzitZam, Poznamka FROM "
                                      "pohyby WHERE id_pohybu > 20 ORDER BY id_pohybu"),
                 [&] {
                     QStringList r;
                     for (const QString &z : samice)
                         r << "1|-|37|" + z + "|2025-01-02|1|zmena UZ";
                     return r;
                 }());
    }

    // After an import the window offers the females of that arrival, the
    // filter on, the change dated with the arrival.
    void poImporte()
    {
        okno->ZobrazPrePrisun(1, QDate(2024, 5, 5), "C33333");
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        QCOMPARE(Ponuka(), QStringList{"000000000706| |-"});
        QVERIFY(O<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(O<QCheckBox>("CheckBox1")->text(), QStringLiteral("Zapnutý filter"));
        QCOMPARE(O<TDatum>("DateTimePickerDatZmeny")->date(), QDate(2024, 5, 5));
        O<QCheckBox>("CheckBox1")->click();
        QCOMPARE(Ponuka().size(), 10);
        QCOMPARE(O<TDatum>("DateTimePickerDatZmeny")->date(), QDate::currentDate());
    }
};

QTEST_MAIN(TestUzitZam)
#include "tst_uzitZam.moc"
