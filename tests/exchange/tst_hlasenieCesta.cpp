// The road of a change report as a farmer walks it: arrivals recorded in the
// new-arrival window, the report "od posledného hlásenia doteraz" with its
// Z file, the confirmation, the next report starting where this one ended,
// the last report repeated.
#include <QCheckBox>
#include <QDir>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include "DMZostavy.h"
#include "FHlasenie.h"
#include "OknoNovehoPrisunu.h"

class TestHlasenieCesta : public TTestOknaNovehoPrisunu
{
    Q_OBJECT

    std::unique_ptr<TDataModuleZostavy> zostavy;
    std::unique_ptr<TFormHlasenie> hlasenie;

    template <typename T>
    T *VHlaseni(const char *meno) const { return TestOkno::Ovladac<T>(hlasenie.get(), meno); }

    // The farmer's report: the option, "Nastavenie OK", the Z file only, the answer.
    void Hlasenie(const char *volba, TOdpoved odpoved)
    {
        okno->hide();
        hlasenie->show();
        QVERIFY(QTest::qWaitForWindowActive(hlasenie.get()));
        VHlaseni<QRadioButton>(volba)->click();
        VHlaseni<QPushButton>("BitBtnOK")->click();
        VHlaseni<QCheckBox>("CheckBoxZostava")->setChecked(false);
        spravy->Vymaz();
        spravy->Odpovede << odpoved;
        VHlaseni<QPushButton>("BitBtnVystup")->click();
        hlasenie->hide();
    }
    QStringList Zvierata() const
    {
        QStringList zvierata;
        auto *model = VHlaseni<QSqlQueryModel>("ADOQueryHlasenie");
        for (int i = 0; i < model->rowCount(); ++i)
            zvierata << model->record(i).value("REG_CISLO_ZV").toString() + " " + model->record(i).value("KOD2").toString();
        return zvierata;
    }
    QByteArray SuborZ() const
    {
        QFile subor(QDir(dm->Nastavenia().Koren)
                        .filePath("Vystup/H A10001" + QDate::currentDate().toString("yyyy.MM.dd") + "_HD_.xml"));
        return subor.open(QIODevice::ReadOnly) ? subor.readAll() : QByteArray("(chýba)");
    }

private slots:
    void initTestCase()
    {
        KROK(PripravOkno());
        zostavy = std::make_unique<TDataModuleZostavy>(*dm);
        hlasenie = std::make_unique<TFormHlasenie>(*dm, hlavny, *zostavy);
    }
    void init()
    {
        KROK(ZacniTestOkna());
        TestDB::Vykonaj(db(), "TRUNCATE TABLE hlaszmien");
    }
    void cleanup()
    {
        hlasenie->hide();
        SkonciTestOkna();
    }
    void cleanupTestCase()
    {
        hlasenie.reset();
        zostavy.reset();
        ZrusOkno();
    }

    void odPoslednehoHlasenia()
    {
        // The farm's first report took everything recorded so far.
        KROK(Hlasenie("RadioButtonOdPosledneho", TOdpoved::Ano));
        QCOMPARE(Zvierata(), QStringList{"000000000103 02"});
        QTest::qWait(1100);

        // A calf born two days ago to the dairy cow (the birth records the dam's
        // production type), and the cow turned suckler.
        KROK(Zvol("02"));
        Opusti();
        KROK(Vypln(TPolia{{"cislo", "000000000555"}, {"datum", "2"}, {"datnar", "2"}, {"pl1", "SS"}, {"pk1", "50"},
                          {"pl2", "HO"}, {"pk2", "50"}, {"farba", "01"}, {"matka", "000000000101"}, {"uzit", "1"}}));
        spravy->Vymaz();
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol vložený."});
        // The form keeps the last date for the next record.
        KROK(Zvol("A1"));
        KROK(Vypln(TPolia{{"cislo", "000000000101"}}));
        Edit("DBEditZvieraCislo")->setFocus();
        Opusti();
        Radio("DBRadioGroupUzitZam")->NastavHodnotu("2");
        spravy->Vymaz();
        Uloz();
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol vložený."});
        QTest::qWait(1100);   // the report ends at a later second than the records

        KROK(Hlasenie("RadioButtonOdPosledneho", TOdpoved::Nie));
        QCOMPARE(Zvierata(), QStringList({"000000000555 02", "000000000101 A1"}));
        const QString pred2 = QDate::currentDate().addDays(-2).toString("ddMMyy");
        const QByteArray z = SuborZ();
        QVERIFY(z.contains("  <KOD>H A10001" + QDate::currentDate().toString("yyyy.MM.dd").toLatin1() + "_HD_2</KOD>\r\n"));
        QVERIFY2(z.contains("      <STAT>SK</STAT>\r\n      <REG_CISLO>000000000555</REG_CISLO>\r\n"
                            "      <UDALOST>02</UDALOST>\r\n      <DATUM>" + pred2.toLatin1() + "</DATUM>\r\n"
                            "      <STAT_MATKA>SK</STAT_MATKA>\r\n      <REG_CISLO_MATKA>000000000101</REG_CISLO_MATKA>\r\n"
                            "      <PLEMENO_1>SS</PLEMENO_1>\r\n      <KRV_1>50,0</KRV_1>\r\n"
                            "      <PLEMENO_2>HO</PLEMENO_2>\r\n      <KRV_2>50,0</KRV_2>\r\n"
                            "      <PLEMENO_3></PLEMENO_3>\r\n      <KRV_3>0,0</KRV_3>\r\n"
                            "      <PLEMENO_4></PLEMENO_4>\r\n      <KRV_4>0,0</KRV_4>\r\n      <SRST>01</SRST>\r\n"
                            "      <SUCKLER_COW>0</SUCKLER_COW>\r\n      <DAIRY_COW>1</DAIRY_COW>\r\n"),
                 z.constData());
        QVERIFY2(z.contains("      <REG_CISLO>000000000101</REG_CISLO>\r\n      <UDALOST>A1</UDALOST>\r\n"
                            "      <DATUM>" + pred2.toLatin1() + "</DATUM>\r\n"),
                 z.constData());
        QVERIFY(z.contains("      <SUCKLER_COW>1</SUCKLER_COW>\r\n      <DAIRY_COW>0</DAIRY_COW>\r\n    </RIADOK>\r\n"
                           "  </RIADKY>"));
        const QString koniec = VHlaseni<QLineEdit>("EditPosledneHlasenie")->text();

        // Yes: the next report starts where this one ended and finds nothing new.
        KROK(Hlasenie("RadioButtonOdPosledneho", TOdpoved::Ano));
        const QVariant hlasDo = TestDB::Hodnota(db(), "SELECT HlasDo FROM FarlLic WHERE Farma_ID = 1");
        QVERIFY(VHlaseni<QLineEdit>("EditPosledneHlasenie")->text() != koniec);
        QTest::qWait(1100);
        spravy->Odpovede.clear();
        hlasenie->show();
        VHlaseni<QPushButton>("BitBtnOK")->click();
        QCOMPARE(TestDB::Hodnota(db(), "SELECT PomHlasOd FROM irpar"), hlasDo);
        QCOMPARE(Zvierata(), QStringList());
        hlasenie->hide();

        // The last report repeated gives the same lines and moves nothing.
        KROK(Hlasenie("RadioButtonZopakovanie", TOdpoved::Ano));
        QCOMPARE(Zvierata(), QStringList({"000000000555 02", "000000000101 A1"}));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT HlasDo FROM FarlLic WHERE Farma_ID = 1"), hlasDo);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM hlaszmien WHERE id_pohybu > 6").toInt(), 4);
    }
};

QTEST_MAIN(TestHlasenieCesta)
#include "tst_hlasenieCesta.moc"
