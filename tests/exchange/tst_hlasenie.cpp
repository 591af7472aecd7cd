// The change report: the period each option selects, the report lines, the
// Z file line by line, the confirmation with its history and period, the
// check before sending.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

#include "DMZostavy.h"
#include "FHlasenie.h"
#include "OdpovedeOknam.h"
#include "SubeznyZapis.h"
#include "TestDB.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "TestSubor.h"
#include "TestZosit.h"
#include "UDatum.h"
#include "UOvladaceDB.h"
#include "ZaznamHlavneho.h"

namespace {

// The movements of farm A10001 (id 1). The farm's last report ran from
// 01.01.2024 08:00:00 to 01.03.2024 10:00:00; its history ends with report 6.
//   701 birth 02 of a calf of the dam SK101, blood shares 50 and 50, colour 01;
//   702 cow 82 re-tagged from CZ 9999 (second line), dairy;
//   703, 704, 705 codes 00, 93, 97, which never reach a report;
//   706 slaughter 51 of the bull SK102, nothing but the code and day;
//   707 production type A1 of SK101 to suckler cow;
//   708 birth 02 recorded in the very second the last report ended, its
//       dam SK555 not in the register;
//   709, 711 recorded within the last report, 709 in its last second;
//   710 a movement of farm B20002.
const char *const pohybyHlasenia =
    "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, MaStat, MaJCNARV,"
    " PL1, Pk1, PL2, Pk2, KodFarby, KodPKrvi, UzitZam, PovStat, PovNARV, DatumEvid) VALUES"
    " (701, 1, 1, 2, 'SK', '000000000701', '2024-03-05', 'SK', '000000000101', 'SS', 50, 'HO', 50, '01', '02', '',"
    " NULL, NULL, '2024-03-05 09:00:00'),"
    " (702, 1, 1, 4, 'SK', '000000000702', '2024-03-06', '', '', 'HO', 100, NULL, NULL, NULL, NULL, '1',"
    " 'CZ', '000000009999', '2024-03-06 12:00:00'),"
    " (703, 1, 1, 18, 'SK', '000000000703', '2024-03-07', '', '', NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    " NULL, NULL, '2024-03-07 08:00:00'),"
    " (704, 1, 1, 25, 'SK', '000000000704', '2024-03-07', '', '', NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    " NULL, NULL, '2024-03-07 08:00:01'),"
    " (705, 1, 1, 15, 'SK', '000000000705', '2024-03-07', '', '', NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    " NULL, NULL, '2024-03-07 08:00:02'),"
    " (706, 1, 1, 22, 'SK', '000000000102', '2024-03-08', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    " NULL, NULL, '2024-03-08 07:00:00'),"
    " (707, 1, 1, 37, 'SK', '000000000101', '2024-03-09', '', '', 'SS', 100, NULL, NULL, NULL, NULL, '2',"
    " NULL, NULL, '2024-03-09 08:00:00'),"
    " (708, 1, 1, 2, 'SK', '000000000708', '2024-03-01', 'SK', '000000000555', 'SS', 100, NULL, NULL, NULL, NULL,"
    " '', NULL, NULL, '2024-03-01 10:00:00'),"
    " (709, 1, 1, 22, 'SK', '000000000301', '2024-02-20', '', '', NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    " NULL, NULL, '2024-03-01 09:59:59'),"
    " (710, 2, 2, 22, 'SK', '000000000201', '2024-03-08', '', '', NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    " NULL, NULL, '2024-03-08 07:00:00'),"
    " (711, 1, 1, 1, 'SK', '000000000711', '2024-01-01', 'SK', '000000000101', 'SS', 100, NULL, NULL, NULL, NULL,"
    " '', NULL, NULL, '2024-01-01 08:00:00')";

// The animals the fixture adds to the register (the calves, the cow).
const char *const zvieratHlasenia =
    "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, MaStat, MaJCNARV, DatNar, Pohlavie) VALUES"
    " (1, 1, 'SK', '000000000701', 'SK', '000000000101', '2024-03-05', '1'),"
    " (1, 1, 'SK', '000000000702', '', '', '2019-01-01', '1'),"
    " (1, 1, 'SK', '000000000708', 'SK', '000000000555', '2024-03-01', '2'),"
    " (1, 1, 'SK', '000000000711', 'SK', '000000000101', '2024-01-01', '2')";

QString Dnes(const char *format) { return QDate::currentDate().toString(QLatin1String(format)); }

// One line of the Z file: RIADOK, LIST, CISLO_RIADKU, STAT, REG_CISLO,
// UDALOST, DATUM (ddmmyy), STAT_MATKA, REG_CISLO_MATKA, PLEMENO_1, KRV_1 ..
// PLEMENO_4, KRV_4, SRST, SUCKLER_COW, DAIRY_COW.
QStringList RiadokZ(const QStringList &h)
{
    static const QStringList prvky{"LIST", "CISLO_RIADKU", "STAT", "REG_CISLO", "UDALOST", "DATUM", "STAT_MATKA",
                                   "REG_CISLO_MATKA", "PLEMENO_1", "KRV_1", "PLEMENO_2", "KRV_2", "PLEMENO_3",
                                   "KRV_3", "PLEMENO_4", "KRV_4", "SRST", "SUCKLER_COW", "DAIRY_COW"};
    QStringList l{"    <RIADOK cislo=\"r" + h[0] + "\">"};
    for (qsizetype i = 0; i < prvky.size(); ++i)
        l << QStringLiteral("      <%1>%2</%1>").arg(prvky[i], h[i + 1]);
    l << "    </RIADOK>";
    return l;
}

// The Z file of farm A10001 made today: the heading with the report number
// and the keeper's IČO, then the lines.
QStringList SuborZ(int kod, const QList<QStringList> &riadky)
{
    QStringList l{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                  "<!DOCTYPE NARV PUBLIC \"-//NARV Mapping DTD 1.0//EN\" \"https://www.narv.sk/dtd/hd-z.dtd\">",
                  "",
                  "<NARV>",
                  "  <DRUH>HD</DRUH>",
                  "  <TYP>Z</TYP>",
                  "  <DATUM>" + Dnes("dd.MM.yyyy") + "</DATUM>",
                  "  <KOD>H A10001" + Dnes("yyyy.MM.dd") + "_HD_" + QString::number(kod) + "</KOD>"};
    for (const char *prvok : {"REPORT_ID", "UZIVATEL", "POCET_RIADKOV", "POCET_ZNAKOV", "DATUM_START", "DATUM_KONIEC",
                              "DOBA_ZADAVANIA", "UZIVATEL_2", "POCET_RIADKOV_2", "POCET_ZNAKOV_2", "DATUM_START_2",
                              "DATUM_KONIEC_2", "DOBA_ZADAVANIA_2"})
        l << QStringLiteral("  <%1 />").arg(prvok);
    l << "  <HLAVICKA>"
      << "    <REG_CISLO>A10001</REG_CISLO>"
      << "    <NAZOV></NAZOV>"
      << "    <ICO>31234567</ICO>"
      << "  </HLAVICKA>"
      << "  <RIADKY>";
    for (const QStringList &r : riadky)
        l << RiadokZ(r);
    l << "  </RIADKY>" << "</NARV>";
    return l;
}

// The lines of the report from the end of the last one until now.
const QList<QStringList> riadkyOdPosledneho = {
    {"1", "1", "1", "SK", "000000000701", "02", "050324", "SK", "000000000101", "SS", "50,0", "HO", "50,0", "",
     "0,0", "", "0,0", "01", "0", "0"},
    {"2", "1", "2", "SK", "000000000702", "82", "060324", "", "", "HO", "100,0", "", "0,0", "", "0,0", "", "0,0", "",
     "0", "1"},
    {"3", "1", "3", "CZ", "000000009999", "", "060324", "", "", "HO", "100,0", "", "0,0", "", "0,0", "", "0,0", "",
     "0", "0"},
    {"4", "1", "4", "SK", "000000000102", "51", "080324", "", "", "", "0,0", "", "0,0", "", "0,0", "", "0,0", "", "0",
     "0"},
    {"5", "1", "5", "SK", "000000000101", "A1", "090324", "", "", "SS", "100,0", "", "0,0", "", "0,0", "", "0,0", "",
     "1", "0"},
    {"6", "1", "6", "SK", "000000000708", "02", "010324", "SK", "000000000555", "SS", "100,0", "", "0,0", "", "0,0",
     "", "0,0", "", "0", "0"}};

const char *const sqlParametrov = "SELECT CisFarmy, TypHlas, PomHlasOd, PomHlasDo, KodUdal FROM irpar";
const char *const sqlObdobia = "SELECT Farma_ID, HlasOd, HlasDo FROM FarlLic ORDER BY Farma_ID";
const char *const sqlHistorie = "SELECT * FROM hlaszmien ORDER BY Farma_id, KOD, RIADOK";
// Yes to a report whose number 7 the farm's history already holds.
const QString potvrdene7 = QStringLiteral(
    "Hlásenie č. 7 tejto farmy je už potvrdené, možno ho medzitým potvrdilo iné pracovisko. Nič nebolo zapísané. "
    "Vyberte hlásenie znova tlačidlom „Nastavenie OK“.");
const char *const posledneOd = "2024-01-01 08:00:00";
const char *const posledneDo = "2024-03-01 10:00:00";

} // namespace

class TestHlasenie : public TTestSDatabazou
{
    Q_OBJECT

    TZaznamHlavneho hlavny;
    std::unique_ptr<TDataModuleZostavy> zostavy;
    std::unique_ptr<TFormHlasenie> okno;
    // The time around the last "Nastavenie OK", whole seconds.
    QDateTime m_pred, m_po;

    template <typename T>
    T *Ovladac(const char *meno) const { return TestOkno::Ovladac<T>(okno.get(), meno); }

    void OtvorOkno()
    {
        hlavny.AktFarmaID = 1;
        hlavny.AktCisFarmy = "A10001";
        hlavny.AktNazovFarmy = "PD Dolný Háj";
        zostavy = std::make_unique<TDataModuleZostavy>(*dm);
        zostavy->AdresarProjektu = VURADEDE_ZOSTAVY;
        okno = std::make_unique<TFormHlasenie>(*dm, hlavny, *zostavy);
        okno->show();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    }
    // Chooses the type, the option and the days as a user does, then "Nastavenie OK".
    void Nastav(int typ, const char *volba, const QDate &od = {}, const QDate &po = {})
    {
        Ovladac<TRadioHodnoty>("RadioGroupTypHlasenia")->Polozka(QString::number(typ))->click();
        if (typ == 0) {
            Ovladac<QRadioButton>(volba)->click();
        } else {
            auto *kod = Ovladac<TLookupCombo>("DBLookupComboBoxKodUdal");
            kod->setCurrentIndex(kod->findText(QLatin1String(volba), Qt::MatchStartsWith));
        }
        if (od.isValid())
            Ovladac<TDatum>(typ == 0 ? "DateTimePickerOd" : "DateTimePickerDatUdal")->setDate(od);
        if (po.isValid())
            Ovladac<TDatum>("DateTimePickerDo")->setDate(po);
        m_pred = QDateTime::currentDateTime();
        m_pred = m_pred.addMSecs(-m_pred.time().msec());
        Ovladac<QPushButton>("BitBtnOK")->click();
        m_po = QDateTime::currentDateTime();
    }
    // The rows of a query, times to the second; a time within the last
    // "Nastavenie OK" reads "teraz".
    QStringList STerazou(const char *sql) const
    {
        QStringList riadky = TestDB::Riadky(db(), sql);
        for (QString &r : riadky) {
            QStringList stlpce = r.split('|');
            for (QString &stlpec : stlpce) {
                const QDateTime cas = QDateTime::fromString(stlpec, Qt::ISODate);
                if (cas.isValid())
                    stlpec = cas >= m_pred && cas <= m_po ? QStringLiteral("teraz") : cas.toString(Qt::ISODate);
            }
            r = stlpce.join('|');
        }
        return riadky;
    }
    QString Vystup() const { return QDir(dm->Nastavenia().Koren).filePath("Vystup/"); }
    QString NazovZ() const { return "H A10001" + Dnes("yyyy.MM.dd") + "_HD_.xml"; }
    QStringList RiadkySuboru(const QString &nazov) const
    {
        QFile subor(Vystup() + nazov);
        if (!subor.open(QIODevice::ReadOnly))
            return {"(chýba)"};
        const QByteArray obsah = subor.readAll();
        QStringList riadky = QString::fromUtf8(obsah).split("\r\n");
        if (!obsah.endsWith("</NARV>\r\n") || obsah.count('\n') != obsah.count('\r'))
            riadky << "(zlé konce riadkov)";
        else
            riadky.removeLast();
        return riadky;
    }
    // "Vytvor výstup" with the Z file only, answering the question.
    void Vytvor(TOdpoved odpoved)
    {
        Ovladac<QCheckBox>("CheckBoxZostava")->setChecked(false);
        spravy->Odpovede << odpoved;
        Ovladac<QPushButton>("BitBtnVystup")->click();
    }
    // The rows of the tables a confirmation changes, and of the selection.
    QStringList Stav() const
    {
        return TestDB::Riadky(db(), sqlHistorie) + QStringList{"--"} + TestDB::Riadky(db(), sqlObdobia)
               + QStringList{"--"} + TestDB::Riadky(db(), "SELECT * FROM pohyby03por01 ORDER BY id_pohybu")
               + TestDB::Riadky(db(), "SELECT * FROM pohyby06por01 ORDER BY Poradie")
               + TestDB::Riadky(db(), "SELECT * FROM Pohyby07Por02 ORDER BY RIADOK");
    }
    QStringList Zvierata() const
    {
        QStringList zvierata;
        auto *model = Ovladac<QSqlQueryModel>("ADOQueryHlasenie");
        for (int i = 0; i < model->rowCount(); ++i)
            zvierata << model->record(i).value("STAT").toString() + model->record(i).value("REG_CISLO_ZV").toString();
        return zvierata;
    }

private slots:
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        ZacniTest();
        for (const char *tabulka : {"hlaszmien", "pohyby03por01", "pohyby06por01", "ZozMaj"})
            TestDB::Vykonaj(db(), QStringLiteral("DELETE FROM %1").arg(tabulka));
        TestDB::Vykonaj(db(), "DROP TEMPORARY TABLE IF EXISTS Pohyby07Por02");
        TestDB::Vykonaj(db(), "CREATE TEMPORARY TABLE Pohyby07Por02 SELECT * FROM Pohyby07Por01");
        TestDB::Vykonaj(db(), "DELETE FROM pohyby");
        TestDB::Vykonaj(db(), pohybyHlasenia);
        TestDB::Vykonaj(db(), zvieratHlasenia);
        TestDB::Vykonaj(db(), QStringLiteral("UPDATE FarlLic SET HlasOd = '%1', HlasDo = '%2' WHERE Farma_ID = 1")
                                  .arg(posledneOd, posledneDo));
        TestDB::Vykonaj(db(), "INSERT INTO hlaszmien (id_pohybu, Farma_id, vlastnik_id, KOD) VALUES (0,0,0,0),"
                              " (600, 1, 1, 6), (601, 2, 2, 30)");
    }
    void cleanup()
    {
        okno.reset();
        zostavy.reset();
        TestDB::Vykonaj(db(), "DROP TRIGGER IF EXISTS farllic_chyba");
        QLocale::setDefault(QLocale::c());
        SkonciTest();
    }

    // The window as shown: caption, the last report, type 0 from the last
    // report with the pickers closed, both outputs ticked, the pickers'
    // limits, the take-over day as the earliest "Od".
    void zobrazenie()
    {
        TestDB::Vykonaj(db(), "UPDATE irpar SET HlasDo = '2023-06-15 13:14:15', KodUdal = '51', CisFarmy = 'B20002'");
        KROK(OtvorOkno());
        QCOMPARE(okno->windowTitle(), QStringLiteral("Hlásenie zmien HD z farmy A10001 PD Dolný Háj"));
        QCOMPARE(Ovladac<QLineEdit>("EditPosledneHlasenie")->text(),
                 QStringLiteral("Posledné hlásenie od : 2024-01-01 08:00:00  do : 2024-03-01 10:00:00"));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CisFarmy FROM irpar").toString(), QStringLiteral("A10001"));
        QCOMPARE(Ovladac<TRadioHodnoty>("RadioGroupTypHlasenia")->Hodnota(), QStringLiteral("0"));
        QVERIFY(Ovladac<QRadioButton>("RadioButtonOdPosledneho")->isChecked());
        QVERIFY(Ovladac<QCheckBox>("CheckBoxZostava")->isChecked());
        QVERIFY(Ovladac<QCheckBox>("CheckBoxElForma")->isChecked());
        QCOMPARE(Ovladac<TLookupCombo>("DBLookupComboBoxKodUdal")->Kluc(), QStringLiteral("51"));
        QCOMPARE(Ovladac<TDatum>("DateTimePickerOd")->date(), QDate(2024, 3, 2));
        QCOMPARE(Ovladac<TDatum>("DateTimePickerOd")->maximumDate(), QDate(2024, 3, 2));
        QCOMPARE(Ovladac<TDatum>("DateTimePickerOd")->minimumDate(), QDate(2023, 6, 15));
        QCOMPARE(Ovladac<TDatum>("DateTimePickerDo")->date(), QDate::currentDate());
        QCOMPARE(Ovladac<TDatum>("DateTimePickerDo")->maximumDate(), QDate::currentDate());
        QCOMPARE(Ovladac<TDatum>("DateTimePickerDatUdal")->maximumDate(), QDate::currentDate());
        QCOMPARE(Ovladac<QTableView>("DBGridHlasenie")->model(), nullptr);
    }

    // The type and the option open exactly their controls.
    void prepinanie_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("volba");
        QTest::addColumn<QStringList>("zapnute");
        const QStringList spolocne{"RadioGroupTypHlasenia", "BitBtnOK", "BitBtnVystup"};
        QTest::newRow("od posledného") << 0 << "RadioButtonOdPosledneho"
                                       << spolocne + QStringList{"GroupBoxPodlaDatumuZapisu"};
        QTest::newRow("zopakovanie") << 0 << "RadioButtonZopakovanie"
                                     << spolocne + QStringList{"GroupBoxPodlaDatumuZapisu"};
        QTest::newRow("od - do") << 0 << "RadioButtonOdDo"
                                 << spolocne + QStringList{"GroupBoxPodlaDatumuZapisu", "LabelOd", "DateTimePickerOd",
                                                           "LabelDo", "DateTimePickerDo"};
        QTest::newRow("kód a dátum") << 1 << "RadioButtonOdDo" << spolocne + QStringList{"GroupBoxUdalost"};
    }
    void prepinanie()
    {
        QFETCH(int, typ);
        QFETCH(QString, volba);
        QFETCH(QStringList, zapnute);
        KROK(OtvorOkno());
        Ovladac<QRadioButton>(qPrintable(volba))->click();
        Ovladac<TRadioHodnoty>("RadioGroupTypHlasenia")->Polozka(QString::number(typ))->click();
        QVERIFY(Ovladac<QRadioButton>(qPrintable(volba))->isChecked());
        QStringList skutocne;
        for (const char *meno : {"RadioGroupTypHlasenia", "GroupBoxPodlaDatumuZapisu", "LabelOd", "DateTimePickerOd",
                                 "LabelDo", "DateTimePickerDo", "GroupBoxUdalost", "BitBtnOK", "BitBtnVystup"})
            if (Ovladac<QWidget>(meno)->isEnabled())
                skutocne << meno;
        zapnute.sort();
        skutocne.sort();
        QCOMPARE(skutocne, zapnute);
        // Opening the window again resets the choice.
        okno->hide();
        okno->show();
        QVERIFY(Ovladac<QRadioButton>("RadioButtonOdPosledneho")->isChecked());
        QVERIFY(!Ovladac<TDatum>("DateTimePickerOd")->isEnabled());
        QVERIFY(!Ovladac<QGroupBox>("GroupBoxUdalost")->isEnabled());
    }

    // "Nastavenie OK" stores the period of each option in irpar and selects
    // by it: the end of the last report starts the next one; a day before
    // today ends at 23:59:59, today now; the take-over day starts at its
    // time; type 1 takes the code and the day.
    void obdobie_data()
    {
        QTest::addColumn<QString>("prevzatie");   // irpar.HlasDo
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("volba");       // option, or the code of type 1
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("po");
        QTest::addColumn<QString>("parametre");
        QTest::addColumn<QStringList>("zvierata");
        const QDate dnes = QDate::currentDate();
        QTest::newRow("od posledného") << "NULL" << 0 << "RadioButtonOdPosledneho" << QDate() << QDate()
            << "A10001|0|2024-03-01T10:00:00|teraz|"
            << QStringList{"SK000000000701", "SK000000000702", "CZ000000009999", "SK000000000102",
                           "SK000000000101", "SK000000000708"};
        QTest::newRow("zopakovanie") << "NULL" << 0 << "RadioButtonZopakovanie" << QDate() << QDate()
            << "A10001|0|2024-01-01T08:00:00|2024-03-01T10:00:00|"
            << QStringList{"SK000000000301", "SK000000000711"};
        QTest::newRow("od - do, deň pred dneškom") << "NULL" << 0 << "RadioButtonOdDo" << QDate(2024, 3, 2)
            << QDate(2024, 3, 8) << "A10001|0|2024-03-02T00:00:00|2024-03-08T23:59:59|"
            << QStringList{"SK000000000701", "SK000000000702", "CZ000000009999", "SK000000000102"};
        QTest::newRow("od - do, dnes") << "NULL" << 0 << "RadioButtonOdDo" << QDate(2024, 3, 2) << dnes
            << "A10001|0|2024-03-02T00:00:00|teraz|"
            << QStringList{"SK000000000701", "SK000000000702", "CZ000000009999", "SK000000000102",
                           "SK000000000101"};
        QTest::newRow("od - do, deň výberu z NARV") << "'2024-03-01 09:30:00'" << 0 << "RadioButtonOdDo"
            << QDate(2024, 3, 1) << QDate(2024, 3, 1) << "A10001|0|2024-03-01T09:30:00|2024-03-01T23:59:59|"
            << QStringList{"SK000000000708", "SK000000000301"};
        QTest::newRow("od - do, po dni výberu") << "'2024-02-29 09:30:00'" << 0 << "RadioButtonOdDo"
            << QDate(2024, 3, 1) << QDate(2024, 3, 1) << "A10001|0|2024-03-01T00:00:00|2024-03-01T23:59:59|"
            << QStringList{"SK000000000708", "SK000000000301"};
        QTest::newRow("kód a deň") << "NULL" << 1 << "51" << QDate(2024, 3, 8) << QDate()
            << "A10001|1|2024-03-08T00:00:00|teraz|51" << QStringList{"SK000000000102"};
        QTest::newRow("kód 00 sa nehlási") << "NULL" << 1 << "00" << QDate(2024, 3, 7) << QDate()
            << "A10001|1|2024-03-07T00:00:00|teraz|00" << QStringList{};
    }
    void obdobie()
    {
        QFETCH(QString, prevzatie);
        QFETCH(int, typ);
        QFETCH(QString, volba);
        QFETCH(QDate, od);
        QFETCH(QDate, po);
        QFETCH(QString, parametre);
        QFETCH(QStringList, zvierata);
        TestDB::Vykonaj(db(), "UPDATE irpar SET HlasDo = " + prevzatie);
        KROK(OtvorOkno());
        KROK(Nastav(typ, qPrintable(volba), od, po));
        QCOMPARE(STerazou(sqlParametrov), QStringList{parametre});
        QCOMPARE(Zvierata(), zvierata);
        QCOMPARE(Ovladac<QTableView>("DBGridHlasenie")->model(), Ovladac<QSqlQueryModel>("ADOQueryHlasenie"));
        QVERIFY(spravy->Zaznam.isEmpty());
    }

    // "Od" before the take-over day is refused; irpar and the selection
    // stay as the last "Nastavenie OK" left them.
    void predPrevzatim()
    {
        KROK(OtvorOkno());
        KROK(Nastav(0, "RadioButtonOdDo", QDate(2024, 3, 2), QDate(2024, 3, 6)));
        QCOMPARE(Zvierata(), QStringList({"SK000000000701", "SK000000000702", "CZ000000009999"}));
        const QStringList parametre = TestDB::Riadky(db(), sqlParametrov);
        const QStringList stav = Stav();
        // The farm's data taken over from the register after the window was opened.
        TestDB::Vykonaj(db(), "UPDATE irpar SET HlasDo = '2024-03-05 10:30:00'");
        Ovladac<QPushButton>("BitBtnOK")->click();
        QCOMPARE(spravy->Texty(), QStringList{" Do hlásenia môžu ísť iba pohyby po výbere databázy z NARV !"});
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Ziadna);
        QCOMPARE(QApplication::focusWidget(), Ovladac<TDatum>("DateTimePickerOd"));
        QCOMPARE(TestDB::Riadky(db(), sqlParametrov), parametre);
        QCOMPARE(Stav(), stav);
        QCOMPARE(Zvierata().size(), 3);
    }

    // The Z file, line by line, whatever the machine's regional settings;
    // the output directory made when missing; the snapshot's whole row.
    void suborZ_data()
    {
        QTest::addColumn<QLocale>("jazyk");
        QTest::newRow("slovenské nastavenia") << QLocale(QLocale::Slovak, QLocale::Slovakia);
        QTest::newRow("anglické nastavenia") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void suborZ()
    {
        QFETCH(QLocale, jazyk);
        QLocale::setDefault(jazyk);
        QDir(Vystup()).removeRecursively();
        KROK(OtvorOkno());
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        KROK(Vytvor(TOdpoved::Nie));
        QCOMPARE(spravy->Texty(), QStringList({" Súbor hlásení " + NazovZ() + " je uložený v adresári " + Vystup(),
                                                "Výstup je v poriadku ?"}));
        QCOMPARE(spravy->Zaznam[1].Titulok, QStringLiteral("Hlásenie zmien ..."));
        QCOMPARE(spravy->Zaznam[1].Ikona, TIkona::Informacia);
        QCOMPARE(spravy->Zaznam[1].Tlacidla, TTlacidla::AnoNie);
        QCOMPARE(RiadkySuboru(NazovZ()), SuborZ(7, riadkyOdPosledneho));
        QCOMPARE(QLocale().name(), jazyk.name());
    }

    // Every column of a finished line: numbering, report number and date,
    // the keeper, the marks of the cow; type 1 selects one code on one day.
    void riadokHlasenia()
    {
        TestDB::Vykonaj(db(), "UPDATE FarlLic SET DUlica = 'Poľná', DPCislo = '7', DObec = 'Háj', DPSC = '94901',"
                              " DDPosta = 'Nitra' WHERE Farma_ID = 1");
        KROK(OtvorOkno());
        KROK(Nastav(1, "A1", QDate(2024, 3, 9)));
        const QString dnes = Dnes("dd. MM. yyyy");
        const TestDB::TRiadok riadok{
            {"id_pohybu", "707"}, {"Farma_id", "1"}, {"vlastnik_id", "0"}, {"DATUM", dnes}, {"KOD", "7"},
            {"REG_CISLO", "A10001"}, {"Nazov", "PD Dolný Háj"}, {"Ulica", "Poľná"}, {"Obec", "Háj"},
            {"PCislo", "7"}, {"PPosta", "Nitra"}, {"PSC", "94901"}, {"ICO_RC", "31234567"}, {"RIADOK", "1"},
            {"LIST", "1"}, {"CISLO_RIADKU", "1"}, {"STAT", "SK"}, {"REG_CISLO_ZV", "000000000101"},
            {"UDALOST", "A1"}, {"TypUdalosti", "P"}, {"PreHlasenie", "Z"}, {"EU", ""},
            {"DATUM_UD", "09      03      24"}, {"STAT_MATKA", ""}, {"REG_CISLO_MATKA", ""},
            {"STAT_OTEC", "<NULL>"}, {"REG_CISLO_OTEC", "<NULL>"}, {"PLEMENO_1", "SS"}, {"KRV_1", "100"},
            {"PLEMENO_2", "<NULL>"}, {"KRV_2", "<NULL>"}, {"PLEMENO_3", "<NULL>"}, {"KRV_3", "<NULL>"},
            {"PLEMENO_4", "<NULL>"}, {"KRV_4", "<NULL>"}, {"PLEMENO_5", "<NULL>"}, {"SRST", "<NULL>"},
            {"KRV", "<NULL>"}, {"Poradie", "000011"}, {"KOD2", "A1"}, {"DOJCKR", "X"}, {"DOJNICA", ""}};
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), "SELECT * FROM Pohyby07Por02")),
                 TestDB::Text({riadok}));
    }

    // A report of more than 20 lines goes on to a second sheet.
    void dvaListy()
    {
        TestDB::Vykonaj(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal, DatumEvid)"
                              " SELECT 800 + seq, 1, 22, 'SK', LPAD(800 + seq, 12, '0'), '2024-03-10',"
                              " '2024-03-10 08:00:00' FROM seq_1_to_16");
        KROK(OtvorOkno());
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        QCOMPARE(TestDB::Riadky(db(), "SELECT RIADOK, LIST, CISLO_RIADKU, REG_CISLO_ZV FROM Pohyby07Por02"
                                      " WHERE RIADOK IN (1, 20, 21, 22) ORDER BY RIADOK"),
                 QStringList({"1|1|1|000000000701", "20|1|20|000000000814", "21|2|1|000000000815",
                              "22|2|2|000000000816"}));
    }

    // The first report of a farm starts at the beginning of the register.
    void prveHlasenie()
    {
        TestDB::Vykonaj(db(), "UPDATE FarlLic SET HlasOd = NULL, HlasDo = NULL WHERE Farma_ID = 1");
        KROK(OtvorOkno());
        QCOMPARE(Ovladac<QLineEdit>("EditPosledneHlasenie")->text(), QStringLiteral("Posledné hlásenie od :   do : "));
        QCOMPARE(Ovladac<TDatum>("DateTimePickerOd")->date(), QDate::currentDate());
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        QCOMPARE(STerazou(sqlParametrov), QStringList{"A10001|0|1899-12-30T00:00:00|teraz|"});
        QCOMPARE(Zvierata(), QStringList({"SK000000000701", "SK000000000702", "CZ000000009999", "SK000000000102",
                                          "SK000000000101", "SK000000000708", "SK000000000301", "SK000000000711"}));
        KROK(Vytvor(TOdpoved::Ano));
        QCOMPARE(STerazou(sqlObdobia), QStringList({"1|1899-12-30T00:00:00|teraz", "2|NULL|NULL"}));
    }

    // The selection keeps its period when the window is opened again: Yes
    // then moves the farm's period to it.
    void potvrdeniePoZnovuotvoreni()
    {
        KROK(OtvorOkno());
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        okno->hide();
        okno->show();
        QCOMPARE(Ovladac<QTableView>("DBGridHlasenie")->model(), nullptr);
        KROK(Vytvor(TOdpoved::Ano));
        QCOMPARE(STerazou(sqlObdobia), QStringList({"1|2024-03-01T10:00:00|teraz", "2|NULL|NULL"}));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM hlaszmien WHERE KOD = 7").toInt(), 6);
    }

    // The printed report: the heading of the form and every line with its
    // sheet and place, the page number at its foot.
    void zostava()
    {
        TestDB::Vykonaj(db(), "UPDATE FarlLic SET DUlica = 'Poľná', DPCislo = '7', DObec = 'Háj', DPSC = '94901',"
                              " DDPosta = 'Nitra' WHERE Farma_ID = 1");
        KROK(OtvorOkno());
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        Ovladac<QCheckBox>("CheckBoxElForma")->setChecked(false);
        QTemporaryDir pdf;
        spravy->Subory << pdf.filePath("hlasenie.pdf");
        spravy->Odpovede << TOdpoved::Nie;
        spravy->Okna << NastaveniaZostavy(TVystupZostavy::Pdf);
        Ovladac<QPushButton>("BitBtnVystup")->click();
        QCOMPARE(spravy->Texty(), QStringList{"Výstup je v poriadku ?"});
        // Offered under the report's, the farm's and the number's name; shown before the question.
        QCOMPARE(spravy->Dialogy[0].Subor, QDir(dm->Nastavenia().Koren).filePath("Vystup/Hlasenie_A10001_c7_" + Dnes("yyyy-MM-dd") + ".pdf"));
        QCOMPARE(spravy->Ukazane, (QList<QPair<QString, qsizetype>>{{pdf.filePath("hlasenie.pdf"), 0}}));
        // The text as read: every line of the form one line of the page, dates dd.mm.yyyy.
        QCOMPARE(TextSuboru(pdf.filePath("hlasenie.pdf")).join(' '), QStringList({
            "Hlásenie zmien HD č. 7",
            "Farma: A10001 PD Dolný Háj Dátum hlásenia: " + Dnes("dd.MM.yyyy"),
            "Držiteľ: PD Dolný Háj IČO/RČ: 31234567",
            "Poľná 7, 94901 Háj Nitra",
            "List Riadok Por. Štát Číslo zvieraťa Kód Dátum udalosti Matka Pl.1 Krv 1 Pl.2 Krv 2 Pl.3 Krv 3 Pl.4 Krv 4"
            " Pl.5 Srsť DK D",
            "1 1 1 SK 000000000701 02 05.03.2024 SK 000000000101 SS 50 HO 50 01",
            "1 2 2 SK 000000000702 82 06.03.2024 HO 100 X",
            "1 3 3 CZ 000000009999 06.03.2024 HO 100",
            "1 4 4 SK 000000000102 51 08.03.2024",
            "1 5 5 SK 000000000101 A1 09.03.2024 SS 100 X",
            "1 6 6 SK 000000000708 02 01.03.2024 SK 000000000555 SS 100",
            "DK – dojčiaca krava, D – dojnica.",
            "Vypracoval: ............................ Podpis a pečiatka: ............................",
            "strana 1 z 1"}).join(' '));
    }

    // "Export do Excelu" of the report: its lines on a sheet with the
    // layout's captions, told to the user before the question.
    void zostavaDoExcelu()
    {
        KROK(OtvorOkno());
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        Ovladac<QCheckBox>("CheckBoxElForma")->setChecked(false);
        QTemporaryDir adresar;
        const QString subor = adresar.filePath("hlasenie.xlsx");
        spravy->Subory << subor;
        spravy->Odpovede << TOdpoved::Nie;
        spravy->Okna << NastaveniaZostavy(TVystupZostavy::Excel);
        Ovladac<QPushButton>("BitBtnVystup")->click();
        QCOMPARE(spravy->Texty(), (QStringList{"Zoznam je uložený v súbore " + QDir::toNativeSeparators(subor) + " (riadkov: 6).",
                                               "Výstup je v poriadku ?"}));
        QCOMPARE(spravy->Dialogy[0].Subor, QDir(dm->Nastavenia().Koren).filePath("Vystup/Hlasenie_A10001_c7_" + Dnes("yyyy-MM-dd") + ".xlsx"));
        // the mother of two marks as printed, shares with one decimal
        QCOMPARE(CitajHarok(subor).Riadky, (QList<QStringList>{
            {"\"List\"|General", "\"Riadok\"|General", "\"Por.\"|General", "\"Štát\"|General",
             "\"Číslo zvieraťa\"|General", "\"Kód\"|General", "\"Dátum udalosti\"|General", "\"Matka\"|General",
             "\"Pl.1\"|General", "\"Krv 1\"|General", "\"Pl.2\"|General", "\"Krv 2\"|General", "\"Pl.3\"|General",
             "\"Krv 3\"|General", "\"Pl.4\"|General", "\"Krv 4\"|General", "\"Pl.5\"|General", "\"Srsť\"|General",
             "\"DK\"|General", "\"D\"|General"},
            {"1|General", "1|General", "1|General", "\"SK\"|@", "\"000000000701\"|@", "\"02\"|@",
             "05.03.2024|dd.mm.yyyy", "\"SK 000000000101\"|@", "\"SS\"|@", "50|0.0", "\"HO\"|@", "50|0.0", "", "",
             "", "", "", "\"01\"|@"},
            {"1|General", "2|General", "2|General", "\"SK\"|@", "\"000000000702\"|@", "\"82\"|@",
             "06.03.2024|dd.mm.yyyy", "", "\"HO\"|@", "100|0.0", "", "", "", "", "", "", "", "", "", "\"X\"|@"},
            {"1|General", "3|General", "3|General", "\"CZ\"|@", "\"000000009999\"|@", "", "06.03.2024|dd.mm.yyyy",
             "", "\"HO\"|@", "100|0.0"},
            {"1|General", "4|General", "4|General", "\"SK\"|@", "\"000000000102\"|@", "\"51\"|@",
             "08.03.2024|dd.mm.yyyy"},
            {"1|General", "5|General", "5|General", "\"SK\"|@", "\"000000000101\"|@", "\"A1\"|@",
             "09.03.2024|dd.mm.yyyy", "", "\"SS\"|@", "100|0.0", "", "", "", "", "", "", "", "", "\"X\"|@"},
            {"1|General", "6|General", "6|General", "\"SK\"|@", "\"000000000708\"|@", "\"02\"|@",
             "01.03.2024|dd.mm.yyyy", "\"SK 000000000555\"|@", "\"SS\"|@", "100|0.0"}}));
    }

    // Yes records the lines and moves the farm's period by the option; the
    // work tables are emptied, the snapshot stays; a second Yes records
    // nothing again.
    void potvrdenie_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("volba");
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("po");
        QTest::addColumn<QString>("obdobie");   // FarlLic of farm 1 after Yes
        QTest::addColumn<int>("riadkov");
        QTest::newRow("od posledného") << 0 << "RadioButtonOdPosledneho" << QDate() << QDate()
                                       << "1|2024-03-01T10:00:00|teraz" << 6;
        QTest::newRow("zopakovanie") << 0 << "RadioButtonZopakovanie" << QDate() << QDate()
                                     << "1|2024-01-01T08:00:00|2024-03-01T10:00:00" << 2;
        QTest::newRow("od - do, koniec neskôr") << 0 << "RadioButtonOdDo" << QDate(2024, 3, 2) << QDate(2024, 3, 8)
                                                << "1|2024-01-01T08:00:00|2024-03-08T23:59:59" << 4;
        QTest::newRow("od - do, koniec skôr") << 0 << "RadioButtonOdDo" << QDate(2024, 1, 1) << QDate(2024, 2, 28)
                                              << "1|2024-01-01T08:00:00|2024-03-01T10:00:00" << 1;
        QTest::newRow("kód a deň") << 1 << "51" << QDate(2024, 3, 8) << QDate()
                                   << "1|2024-01-01T08:00:00|2024-03-01T10:00:00" << 1;
    }
    void potvrdenie()
    {
        QFETCH(int, typ);
        QFETCH(QString, volba);
        QFETCH(QDate, od);
        QFETCH(QDate, po);
        QFETCH(QString, obdobie);
        QFETCH(int, riadkov);
        KROK(OtvorOkno());
        KROK(Nastav(typ, qPrintable(volba), od, po));
        const QStringList snimka = TestDB::Riadky(db(), "SELECT * FROM Pohyby07Por02 ORDER BY RIADOK");
        QCOMPARE(snimka.size(), riadkov);
        const QStringList historia = TestDB::Riadky(db(), sqlHistorie);
        KROK(Vytvor(TOdpoved::Ano));
        QCOMPARE(spravy->Necakane, QStringList());

        QCOMPARE(STerazou(sqlObdobia), QStringList({obdobie, "2|NULL|NULL"}));
        // The history: what was there and every line of the snapshot.
        const QStringList nove = TestDB::Riadky(db(),
            "SELECT id_pohybu, Farma_id, vlastnik_id, DATUM, KOD, REG_CISLO, RIADOK, LIST, CISLO_RIADKU, STAT,"
            " REG_CISLO_ZV, DATUM_UD, UDALOST, STAT_MATKA, REG_CISLO_MATKA, STAT_OTEC, REG_CISLO_OTEC, PLEMENO_1,"
            " KRV_1, PLEMENO_2, KRV_2, PLEMENO_3, KRV_3, PLEMENO_4, KRV_4, PLEMENO_5, SRST, KRV FROM hlaszmien"
            " WHERE KOD = 7 ORDER BY RIADOK");
        QCOMPARE(nove, TestDB::Riadky(db(),
            "SELECT id_pohybu, Farma_id, vlastnik_id, DATUM, KOD, REG_CISLO, RIADOK, LIST, CISLO_RIADKU, STAT,"
            " REG_CISLO_ZV, DATUM_UD, UDALOST, STAT_MATKA, REG_CISLO_MATKA, STAT_OTEC, REG_CISLO_OTEC, PLEMENO_1,"
            " KRV_1, PLEMENO_2, KRV_2, PLEMENO_3, KRV_3, PLEMENO_4, KRV_4, PLEMENO_5, SRST, KRV FROM Pohyby07Por02"
            " ORDER BY RIADOK"));
        QCOMPARE(nove.size(), riadkov);
        QCOMPARE(TestDB::Riadky(db(), sqlHistorie).size(), historia.size() + riadkov);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby03por01").toInt(), 0);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby06por01").toInt(), 0);
        QCOMPARE(TestDB::Riadky(db(), "SELECT * FROM Pohyby07Por02 ORDER BY RIADOK"), snimka);
        QCOMPARE(Ovladac<QSqlQueryModel>("ADOQueryHlasenie")->rowCount(), riadkov);
        QCOMPARE(Ovladac<QLineEdit>("EditPosledneHlasenie")->text(),
                 TestDB::Hodnota(db(), "SELECT CONCAT('Posledné hlásenie od : ', HlasOd, '  do : ', HlasDo)"
                                       " FROM FarlLic WHERE Farma_ID = 1").toString());

        // Yes again on the same selection: the file again, nothing recorded, and said so.
        const QStringList stav = Stav();
        spravy->Vymaz();
        KROK(Vytvor(TOdpoved::Ano));
        QCOMPARE(spravy->Texty(), QStringList({" Súbor hlásení " + NazovZ() + " je uložený v adresári " + Vystup(),
                                                "Výstup je v poriadku ?", potvrdene7}));
        QCOMPARE(Stav(), stav);
    }

    // Another workstation confirms a report of the farm under the same
    // number while this one's output waits for its Yes: nothing of this
    // report is recorded, the period stays, and the user is told.
    void cisloPotvrdeneInymPracoviskom()
    {
        KROK(OtvorOkno());
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        const QStringList stav = Stav();
        {
            TSubeznyZapis inePracovisko({"SELECT 1 FROM FarlLic WHERE Farma_ID = 1 FOR UPDATE",
                                         "INSERT INTO hlaszmien (Farma_id, KOD, RIADOK, REG_CISLO_ZV)"
                                         " VALUES (1, 7, 1, '000000000999')",
                                         "UPDATE FarlLic SET HlasDo = '2024-03-05 12:00:00' WHERE Farma_ID = 1"});
            KROK(Vytvor(TOdpoved::Ano));
            QCOMPARE(inePracovisko.Dokonci(), QString());
        }
        QCOMPARE(spravy->Texty().mid(1), QStringList({"Výstup je v poriadku ?", potvrdene7}));
        QCOMPARE(TestDB::Riadky(db(), "SELECT Farma_id, KOD, RIADOK, REG_CISLO_ZV FROM hlaszmien WHERE KOD = 7"),
                 QStringList{"1|7|1|000000000999"});
        QCOMPARE(TestDB::Riadky(db(), sqlObdobia), QStringList({"1|2024-01-01T08:00:00.000|2024-03-05T12:00:00.000",
                                                               "2|NULL|NULL"}));
        // The selection and the work tables as they were: the report can be selected again.
        const auto pracovneTabulky = [](const QStringList &s) { return s.mid(s.lastIndexOf("--")); };
        QCOMPARE(pracovneTabulky(Stav()), pracovneTabulky(stav));
    }

    // Consecutive reports: the next "od posledného" starts where the last
    // ended; a movement recorded in its very last second goes out once.
    void nadvaznost()
    {
        KROK(OtvorOkno());
        // Recorded at the start of a second, just before the report that ends in it.
        while (QTime::currentTime().msec() > 300)
            QTest::qWait(20);
        TestDB::Vykonaj(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal, DatumEvid)"
                              " VALUES (900, 1, 22, 'SK', '000000000900', CURDATE(), NOW())");
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        KROK(Vytvor(TOdpoved::Ano));
        const QString koniec = TestDB::Hodnota(db(), "SELECT HlasDo FROM FarlLic WHERE Farma_ID = 1")
                                   .toDateTime().toString("yyyy-MM-dd hh:mm:ss");
        // Recorded in the same second after the report was made.
        TestDB::Vykonaj(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal, DatumEvid)"
                              " VALUES (901, 1, 22, 'SK', '000000000901', CURDATE(), '" + koniec + "')");
        QTest::qWait(1100);
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT PomHlasOd FROM irpar").toDateTime().toString("yyyy-MM-dd hh:mm:ss"),
                 koniec);
        KROK(Vytvor(TOdpoved::Ano));
        QCOMPARE(TestDB::Riadky(db(), "SELECT id_pohybu, COUNT(*) FROM hlaszmien WHERE id_pohybu IN (708, 900, 901)"
                                      " GROUP BY id_pohybu"),
                 QStringList({"708|1", "900|1", "901|1"}));
        QCOMPARE(TestDB::Riadky(db(), "SELECT KOD FROM hlaszmien WHERE id_pohybu = 901"), QStringList{"8"});
    }

    // No leaves the history, the period and the selection as they were;
    // the outputs can be made again.
    void nie()
    {
        KROK(OtvorOkno());
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        const QStringList stav = Stav();
        KROK(Vytvor(TOdpoved::Nie));
        QCOMPARE(Stav(), stav);
        spravy->Vymaz();
        KROK(Vytvor(TOdpoved::Nie));
        QCOMPARE(spravy->Texty().size(), 2);
        QCOMPARE(Stav(), stav);
        QCOMPARE(RiadkySuboru(NazovZ()), SuborZ(7, riadkyOdPosledneho));
    }

    // A failure while recording leaves neither the history nor the period changed.
    void chybaPotvrdenia()
    {
        KROK(OtvorOkno());
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        const QStringList historia = TestDB::Riadky(db(), sqlHistorie);
        const QStringList obdobia = TestDB::Riadky(db(), sqlObdobia);
        TestDB::Vykonaj(db(), "CREATE TRIGGER farllic_chyba BEFORE UPDATE ON FarlLic FOR EACH ROW"
                              " SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Obdobie sa nedá posunúť'");
        KROK(Vytvor(TOdpoved::Ano));
        QCOMPARE(spravy->Texty().size(), 3);
        QVERIFY2(spravy->Texty().last().startsWith("Chyba: ") && spravy->Texty().last().contains("Obdobie sa nedá"),
                 qPrintable(spravy->Texty().last()));
        QCOMPARE(TestDB::Riadky(db(), sqlHistorie), historia);
        QCOMPARE(TestDB::Riadky(db(), sqlObdobia), obdobia);
    }

    // The seed row of the history is written by the first show only.
    void zaznamHistorie()
    {
        TestDB::Vykonaj(db(), "TRUNCATE TABLE hlaszmien");
        KROK(OtvorOkno());
        const QStringList nasada{"0|0|0|NULL|0|" + QStringList(23, "NULL").join('|')};
        QCOMPARE(TestDB::Riadky(db(), sqlHistorie), nasada);
        okno->hide();
        okno->show();
        QCOMPARE(TestDB::Riadky(db(), sqlHistorie), nasada);
    }

    // "Vytvor výstup" refuses without an output or without lines.
    void bezVystupu_data()
    {
        QTest::addColumn<bool>("zostava");
        QTest::addColumn<bool>("subor");
        QTest::addColumn<QString>("vyber");    // option of "Nastavenie OK", empty: none
        QTest::addColumn<QString>("sprava");
        QTest::newRow("bez formy") << false << false << "RadioButtonOdPosledneho" << "Nie je zadaná forma výstupu !";
        QTest::newRow("bez výberu") << true << true << "" << "Nie sú žiadne dáta na výstup !";
        QTest::newRow("prázdny výber") << false << true << "RadioButtonOdDo" << "Nie sú žiadne dáta na výstup !";
    }
    void bezVystupu()
    {
        QFETCH(bool, zostava);
        QFETCH(bool, subor);
        QFETCH(QString, vyber);
        QFETCH(QString, sprava);
        QDir(Vystup()).removeRecursively();
        KROK(OtvorOkno());
        if (!vyber.isEmpty())
            KROK(Nastav(0, qPrintable(vyber), QDate(2024, 3, 2), QDate(2024, 3, 2)));
        Ovladac<QCheckBox>("CheckBoxZostava")->setChecked(zostava);
        Ovladac<QCheckBox>("CheckBoxElForma")->setChecked(subor);
        const QStringList stav = Stav();
        Ovladac<QPushButton>("BitBtnVystup")->click();
        QCOMPARE(spravy->Texty(), QStringList{sprava});
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Hlásenie zmien ..."));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        QVERIFY(!QDir(Vystup()).exists(NazovZ()));
        QCOMPARE(Stav(), stav);
    }

    // The check before sending lists each line the register would refuse or question.
    void kontrola_data()
    {
        QTest::addColumn<QString>("uprava");
        QTest::addColumn<QStringList>("nalezy");
        const QString bezMatky = "Riadok 6: SK 000000000708, kód 02 – narodenie, matka nie je v registri";
        QTest::newRow("len matka mimo registra") << "" << QStringList{bezMatky};
        QTest::newRow("pred narodením")
            << "UPDATE RegZv SET DatNar = '2024-03-07' WHERE JCNARV = '000000000702'"
            << QStringList{"Riadok 2: SK 000000000702, kód 82 – udalosť pred narodením zvieraťa", bezMatky};
        QTest::newRow("po úhyne")
            << "UPDATE RegZv SET DatUh = '2024-03-07' WHERE JCNARV = '000000000101'"
            << QStringList{"Riadok 5: SK 000000000101, kód A1 – udalosť po úhyne zvieraťa", bezMatky};
        QTest::newRow("dvakrát v deň")
            << "INSERT INTO pohyby (id_pohybu, Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal, DatumEvid) VALUES"
               " (720, 1, 22, 'SK', '000000000102', '2024-03-08', '2023-01-01 00:00:00')"
            << QStringList{"Riadok 4: SK 000000000102, kód 51 – rovnaká udalosť zvieraťa dvakrát v ten istý deň",
                           bezMatky};
        QTest::newRow("pred výberom z NARV")
            << "UPDATE irpar, pohyby SET irpar.HlasDo = '2024-03-05 08:00:00', pohyby.DatUdal = '2024-03-04'"
               " WHERE pohyby.id_pohybu = 702"
            << QStringList{"Riadok 2: SK 000000000702, kód 82 – udalosť pred výberom databázy z NARV"};
        QTest::newRow("nič") << "UPDATE pohyby SET MaJCNARV = '000000000101' WHERE id_pohybu = 708"
                              << QStringList{"Vybrané riadky neobsahujú nič, čo by NARV odmietol."};
    }
    void kontrola()
    {
        QFETCH(QString, uprava);
        QFETCH(QStringList, nalezy);
        if (!uprava.isEmpty())
            TestDB::Vykonaj(db(), uprava);
        KROK(OtvorOkno());
        KROK(Nastav(0, "RadioButtonOdPosledneho"));
        QCOMPARE(Ovladac<QPlainTextEdit>("MemoKontrola")->toPlainText().split('\n'), nalezy);
        QVERIFY(Ovladac<QPlainTextEdit>("MemoKontrola")->isReadOnly());
        // Nothing is blocked: the outputs can be made.
        KROK(Vytvor(TOdpoved::Nie));
        QCOMPARE(RiadkySuboru(NazovZ()).filter("<RIADOK ").size(), Zvierata().size());
    }
};

QTEST_MAIN(TestHlasenie)
#include "tst_hlasenie.moc"
