// "Export do Excelu": lists and reports written as .xlsx (read back from the
// sheet's XML inside the file, every cell with its number format) and as
// CSV; a grid writes its whole list, also the rows it has not read yet.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include "DMZostavy.h"
#include "OdpovedeOknam.h"
#include "OknoPohladov.h"
#include "SkriptovaneSpravy.h"
#include "TestDB.h"
#include "TestMriezka.h"
#include "TestSDatabazou.h"
#include "TestZosit.h"
#include "UExport.h"
#include "UExportMriezky.h"
#include "UFormaty.h"
#include "USql.h"
#include "UZoznam.h"

namespace {

// The fixture: a 12-digit ear tag with leading zeros, dates, a share of
// 12.5, an empty value, a whole number, a time of recording.
const char *const tabulkaZvierat =
    "CREATE TEMPORARY TABLE exportZvierat (ZVStat CHAR(2), JCNARV CHAR(12), DatNar DATE, Pk1 FLOAT(4,1), "
    "Poznamka VARCHAR(40), Pocet INT, DatumEvid DATETIME)";
const char *const zvierata =
    "INSERT INTO exportZvierat VALUES ('SK', '000000000101', '2019-03-14', 12.5, NULL, 3, '2024-03-11 08:30:00'),"
    " ('CZ', '012345678901', '2024-02-29', 100.0, 'kúpená; \"Malá\"', 0, NULL),"
    " ('SK', '000000000007', NULL, NULL, '', -2, '2025-12-31 23:59:00')";
const QList<TStlpecDotazu> stlpceZvierat = {{"ZVStat", "Štát"}, {"JCNARV", "Ušné číslo"}, {"DatNar", "Narodené"},
                                           {"Pk1", "Podiel krvi"}, {"Poznamka", ""}, {"Pocet", "Počet"},
                                           {"DatumEvid", "Zapísané"}};

} // namespace

class TestExport : public TTestSDatabazou
{
    Q_OBJECT

    QTemporaryDir m_adresar;

    QString Subor(const QString &meno) const { return m_adresar.filePath(meno); }

    // The fixture's rows, in their order; a failed statement fails the test.
    QSqlQuery Zvierata()
    {
        for (const char *sql : {"DROP TEMPORARY TABLE IF EXISTS exportZvierat", tabulkaZvierat, zvierata})
            TestDB::Vykonaj(db(), sql);
        QSqlQuery dotaz(db());
        dotaz.setForwardOnly(true);
        Otvor(dotaz, QStringLiteral("SELECT * FROM exportZvierat ORDER BY ZVStat DESC, JCNARV"));
        return dotaz;
    }

    // The grid's whole list as the sheet should hold it: each cell of the
    // model, every row read, in the grid's order of columns.
    static QList<QStringList> RiadkyMriezky(QTableView &mriezka)
    {
        QAbstractItemModel &model = *mriezka.model();
        while (model.canFetchMore({}))
            model.fetchMore({});
        QList<int> stlpce;
        for (int v = 0; v < model.columnCount(); ++v)
            if (const int s = mriezka.horizontalHeader()->logicalIndex(v); !mriezka.isColumnHidden(s))
                stlpce << s;
        QStringList titulky;
        for (const int s : stlpce)
            titulky << model.headerData(s, Qt::Horizontal).toString();
        QList<QStringList> riadky{titulky};
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList riadok;
            for (const int s : stlpce) {
                const QVariant h = model.index(r, s).data(Qt::EditRole);
                const bool datum = h.typeId() == QMetaType::QDate || h.typeId() == QMetaType::QDateTime;
                riadok << (h.isNull() || h.toString().isEmpty() || (datum && h.toDate() == NulovyDatum) ? QString()
                           : datum ? h.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                           : h.typeId() == QMetaType::Double ? QString::number(h.toDouble())
                                                             : h.toString());
            }
            riadky << riadok;
        }
        return riadky;
    }

    // The sheet's values without their formats and quotes, as RiadkyMriezky writes them.
    static QList<QStringList> Hodnoty(const THarok &harok, int stlpcov)
    {
        QList<QStringList> riadky;
        for (const QStringList &riadok : harok.Riadky) {
            QStringList hodnoty;
            for (int s = 0; s < stlpcov; ++s) {
                QString h = riadok.value(s).section(QLatin1Char('|'), 0, 0);
                if (h.startsWith(QLatin1Char('"')))
                    h = h.mid(1, h.size() - 2);
                hodnoty << h;
            }
            riadky << hodnoty;
        }
        return riadky;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_adresar.isValid());
        PripravDatabazu();
    }
    void init() { ZacniTest(); }
    void cleanup() { SkonciTest(); }

    // Every cell of the fixture's list: captions (a column's name when it
    // has none) in the frozen, filtered header row; ear tags as text with
    // their zeros; dates as date cells; the share with one decimal; whole
    // numbers as numbers; empty values and the missing date as no cell.
    void zosit()
    {
        QSqlQuery dotaz = Zvierata();
        QList<TTabulkaExportu> tabulky{TabulkaDotazu(dotaz, stlpceZvierat, QStringLiteral("Zvieratá: výber [1]"))};
        QCOMPARE(Exportuj(tabulky, Subor("zvierata.xlsx")), 3);
        const THarok harok = CitajHarok(Subor("zvierata.xlsx"));
        const QList<QStringList> ocakavane = {
            {"\"Štát\"|General", "\"Ušné číslo\"|General", "\"Narodené\"|General", "\"Podiel krvi\"|General",
             "\"Poznamka\"|General", "\"Počet\"|General", "\"Zapísané\"|General"},
            {"\"SK\"|@", "\"000000000007\"|@", "", "", "", "-2|General", "31.12.2025|dd.mm.yyyy hh:mm"},
            {"\"SK\"|@", "\"000000000101\"|@", "14.03.2019|dd.mm.yyyy", "12.5|0.0", "", "3|General",
             "11.03.2024|dd.mm.yyyy hh:mm"},
            {"\"CZ\"|@", "\"012345678901\"|@", "29.02.2024|dd.mm.yyyy", "100|0.0", "\"kúpená; \"Malá\"\"|@",
             "0|General"}};
        QCOMPARE(harok.Riadky, ocakavane);
        QCOMPARE(harok.Ukotvenie, QStringLiteral("A2"));
        QCOMPARE(harok.Filter, QStringLiteral("A1:G4"));
        // The time of the recording is kept in the cell, beside the date.
        QVERIFY(ZoZipu(Subor("zvierata.xlsx"), "xl/worksheets/sheet1.xml").contains("<v>45362.354166"));
        QVERIFY(ZoZipu(Subor("zvierata.xlsx"), "xl/workbook.xml").contains("name=\"Zvieratá_ výber _1_\""));
    }

    // The same list as CSV: UTF-8 with its mark, ';' between values, quotes
    // where a value holds one, dates dd.mm.yyyy, the decimal comma.
    void csv()
    {
        QSqlQuery dotaz = Zvierata();
        QList<TTabulkaExportu> tabulky{TabulkaDotazu(dotaz, stlpceZvierat, QStringLiteral("Zvieratá"))};
        QCOMPARE(Exportuj(tabulky, Subor("zvierata.CSV")), 3);
        QFile f(Subor("zvierata.CSV"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 QString::fromUtf8("\xEF\xBB\xBF"
                                   "Štát;Ušné číslo;Narodené;Podiel krvi;Poznamka;Počet;Zapísané\r\n"
                                   "SK;000000000007;;;;-2;31.12.2025 23:59\r\n"
                                   "SK;000000000101;14.03.2019;12,5;;3;11.03.2024 08:30\r\n"
                                   "CZ;012345678901;29.02.2024;100,0;\"kúpená; \"\"Malá\"\"\";0;\r\n"));
    }

    // A file that cannot be written is refused with its name, and what was
    // under the chosen name stays as it was.
    void nezapisatelny()
    {
        const QString subor = Subor("stary.xlsx");
        {
            QFile f(subor);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("stary");
        }
        QList<TTabulkaExportu> tabulky{{QStringLiteral("Chyba"), {{QStringLiteral("A"), TDruhBunky::Text}},
                                        [](QVariantList &) -> bool { throw TChyba(QStringLiteral("spojenie prerušené")); }}};
        QVERIFY_THROWS_EXCEPTION(TChyba, Exportuj(tabulky, subor));
        QFile f(subor);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("stary"));
        QVERIFY(!QFile::exists(subor + ".novy"));
        QList<TTabulkaExportu> prazdne{{QStringLiteral("A"), {}, [](QVariantList &) { return false; }}};
        QVERIFY_THROWS_EXCEPTION(TChybaExportu, Exportuj(prazdne, Subor("chyba/neexistuje/a.xlsx")));
    }

    // A list read by screenfuls writes all its rows, also those the grid
    // has not read, the shown columns in the grid's order with its captions.
    void celyZoznam()
    {
        VYKONAJ_SQL(db(), "DROP TEMPORARY TABLE IF EXISTS exportZvierat");
        VYKONAJ_SQL(db(), tabulkaZvierat);
        VYKONAJ_SQL(db(), "INSERT INTO exportZvierat SELECT 'SK', LPAD(seq, 12, '0'), '2024-01-01' + INTERVAL seq DAY, "
                          "seq MOD 100 + 0.5, IF(seq MOD 7 = 0, NULL, CONCAT('p', seq)), seq, NULL FROM seq_1_to_25");
        TZoznam zoznam(nullptr, 4);
        zoznam.Otvor(db(), {QStringLiteral("ZVStat, JCNARV, DatNar, Pk1, Poznamka, Pocet"),
                            QStringLiteral("exportZvierat"), {}, QStringLiteral("Pocet > 2"),
                            {{QStringLiteral("Pocet"), true}}, {QStringLiteral("Pocet")}, {}});
        QTableView mriezka;
        mriezka.setModel(&zoznam);
        zoznam.setHeaderData(1, Qt::Horizontal, QStringLiteral("Ušné číslo"));
        mriezka.setColumnHidden(0, true);
        mriezka.horizontalHeader()->moveSection(5, 1);
        QCOMPARE(zoznam.rowCount(), 4);
        QCOMPARE(ExportujMriezku(&mriezka, QStringLiteral("Zoznam"), Subor("zoznam.xlsx")), 23);
        QCOMPARE(zoznam.rowCount(), 4);  // the grid itself reads no more
        const THarok harok = CitajHarok(Subor("zoznam.xlsx"));
        QCOMPARE(harok.Riadky.size(), 24);
        QCOMPARE(harok.Riadky[0], (QStringList{"\"Pocet\"|General", "\"Ušné číslo\"|General", "\"DatNar\"|General",
                                                "\"Pk1\"|General", "\"Poznamka\"|General"}));
        QCOMPARE(harok.Riadky[1], (QStringList{"25|General", "\"000000000025\"|@", "26.01.2024|dd.mm.yyyy",
                                                "25.5|0.0", "\"p25\"|@"}));
        QCOMPARE(harok.Riadky[19], (QStringList{"7|General", "\"000000000007\"|@", "08.01.2024|dd.mm.yyyy", "7.5|0.0"}));
        QCOMPARE(harok.Riadky[23], (QStringList{"3|General", "\"000000000003\"|@", "04.01.2024|dd.mm.yyyy",
                                                 "3.5|0.0", "\"p3\"|@"}));
        QCOMPARE(Hodnoty(harok, 5), RiadkyMriezky(mriezka));
        QCOMPARE(harok.Filter, QStringLiteral("A1:E24"));
    }

    // "Export do Excelu" of the farm view's lists, clicked: the file asked
    // for in the output folder, the whole list with the grid's captions, as
    // the grid shows it read to its end; a cancelled dialog writes nothing.
    void zoznamyFarmy_data()
    {
        QTest::addColumn<int>("zalozka");
        QTest::addColumn<QString>("mriezka");
        QTest::addColumn<QString>("nazov");
        QTest::newRow("zvieratá") << 1 << "DBGridZoznam" << "Zvierata";
        QTest::newRow("pohyby") << 2 << "DBGridPohyby" << "Pohyby";
        QTest::newRow("register") << 3 << "DBGridIR" << "Individualny register";
        QTest::newRow("termíny") << 4 << "DBGridTerminy" << "Terminy hlasenia";
    }
    void zoznamyFarmy()
    {
        QFETCH(int, zalozka);
        QFETCH(QString, mriezka);
        QFETCH(QString, nazov);
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie, PL1, Pk1, PL2, Pk2) "
                          "SELECT 1, 1, 'SK', LPAD(1000 + seq, 12, '0'), '2024-01-01', '1', 'SS', 87.5, 'HO', 12.5 "
                          "FROM seq_1_to_230");
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, Pohlavie, pl1, pk1) "
                          "SELECT 1, 1, 18, 'SK', LPAD(1000 + seq, 12, '0'), '2024-01-01' + INTERVAL seq DAY, '1', "
                          "'SS', 12.5 FROM seq_1_to_230");
        TOknoPohladov okno(*dm);
        KROK(okno.Vyber(QStringLiteral("Farma: A10001")));
        okno.Farma<QTabWidget>("PageControlFarma")->setCurrentIndex(zalozka);
        auto *grid = okno.Farma<QTableView>(qPrintable(mriezka));
        auto *tlacidlo = okno.Farma<QPushButton>(qPrintable(mriezka + "Export"));
        QCOMPARE(tlacidlo->text(), QStringLiteral("Export do Excelu"));

        spravy->Subory << QString();
        QTest::mouseClick(tlacidlo, Qt::LeftButton);
        QCOMPARE(spravy->Dialogy.size(), 1);
        QCOMPARE(spravy->Dialogy[0].Subor, QDir(TestDB::Nastavenia().Koren).filePath("Vystup/" + nazov + ".xlsx"));
        QVERIFY(spravy->Dialogy[0].Ulozit);
        QVERIFY(spravy->Zaznam.isEmpty());

        const QString subor = Subor(nazov + ".xlsx");
        spravy->Subory << subor;
        QTest::mouseClick(tlacidlo, Qt::LeftButton);
        const THarok harok = CitajHarok(subor);
        const QList<QStringList> riadky = RiadkyMriezky(*grid);
        QVERIFY(riadky.size() > 1);
        QCOMPARE(Hodnoty(harok, int(riadky[0].size())), riadky);
        QCOMPARE(spravy->Texty(), QStringList{QStringLiteral("Zoznam je uložený v súbore %1 (riadkov: %2).")
                                                  .arg(QDir::toNativeSeparators(subor))
                                                  .arg(riadky.size() - 1)});
        QCOMPARE(harok.Ukotvenie, QStringLiteral("A2"));
    }

    // A report's lists: a sheet per table row the layout repeats, captioned
    // by its heading row; a cell of one mark keeps the column's kind, a cell
    // of several is the text as printed.
    void zostava()
    {
        QTemporaryDir projekt;
        QFile::copy(QStringLiteral(VURADEDE_ZOSTAVY "/hlavicka.html"), projekt.filePath("hlavicka.html"));
        QFile f(projekt.filePath("Skuska.html"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{{>hlavicka}}<h2>Zvieratá</h2>\n<table class=\"riadky\">\n"
                "<tr><th>Ušná značka</th><th>Číslo</th><th class=\"cislo\">Narodené</th><th>Krv</th><th>Pozn.</th></tr>\n"
                "{{#Zvierata}}<tr><td>{{ZVStat}} {{JCNARV}}</td><td>{{JCNARV}}</td><td class=\"cislo\">{{DatNar}}</td>"
                "<td>{{Pk1}}</td><td><b>{{Poznamka}}</b></td></tr>\n{{/Zvierata}}</table>\n"
                "<table><tr><td>{{#Zvierata}}{{Pocet}} {{/Zvierata}}</td></tr></table>");
        f.close();
        QSqlQuery dotaz = Zvierata();
        TDataModuleZostavy zostavy(*dm);
        zostavy.AdresarProjektu = projekt.path();
        zostavy.NastavSpojenie(QStringLiteral("Zvierata"), &dotaz);
        dotaz.prepare(QStringLiteral("SELECT * FROM exportZvierat ORDER BY ZVStat DESC, JCNARV"));
        QCOMPARE(zostavy.Exportuj(QStringLiteral("Skuska"), {}, Subor("skuska.xlsx")), 3);
        QCOMPARE(CitajHarok(Subor("skuska.xlsx")).Riadky,
                 (QList<QStringList>{{"\"Ušná značka\"|General", "\"Číslo\"|General", "\"Narodené\"|General",
                                      "\"Krv\"|General", "\"Pozn.\"|General"},
                                     {"\"SK 000000000007\"|@", "\"000000000007\"|@"},
                                     {"\"SK 000000000101\"|@", "\"000000000101\"|@", "14.03.2019|dd.mm.yyyy", "12.5|0.0"},
                                     {"\"CZ 012345678901\"|@", "\"012345678901\"|@", "29.02.2024|dd.mm.yyyy",
                                      "100|0.0", "\"kúpená; \"Malá\"\"|@"}}));
    }

    // The farm view's reports through their set-up dialog: "Export do
    // Excelu" writes the report's list with its layout's captions, every row.
    void zostavaCezNastavenia_data()
    {
        QTest::addColumn<int>("zalozka");
        QTest::addColumn<QString>("tlacidlo");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<QStringList>("titulky");
        QTest::addColumn<QStringList>("prvy");
        QTest::addColumn<int>("riadkov");
        // the animals on the farm now, an empty date of death left empty
        QTest::newRow("zvieratá") << 1 << "BitBtn1" << "Zvierata"
                                  << QStringList{"\"Ušná značka\"|General", "\"Pohlavie\"|General",
                                                 "\"Dátum nar.\"|General", "\"Dátum úhynu\"|General",
                                                 "\"Matka\"|General", "\"Otec línia/reg.\"|General",
                                                 "\"Plemenná skladba\"|General", "\"Farba\"|General",
                                                 "\"Úžit. zameranie\"|General"}
                                  << QStringList{"\"SK 000000000101\"|@", "\"samica\"|@", "14.03.2019|dd.mm.yyyy", "",
                                                 "", "", "\"SS 100\"|@", "", "\"dojnica\"|@"}
                                  << 3;
        // the oldest movement first; the empty mother and breeds leave no cells
        QTest::newRow("pohyby") << 2 << "BitBtn2" << "Pohyby"
                                << QStringList{"\"Ušná značka\"|General", "\"Udalosť\"|General", "\"Typ\"|General",
                                               "\"Dátum udalosti\"|General", "\"Odkiaľ/kam\"|General",
                                               "\"Pohlavie\"|General", "\"Matka\"|General",
                                               "\"Plemenná skladba\"|General"}
                                << QStringList{"\"SK 000000000301\"|@", "\"00\"|@", "\"Prísun\"|@",
                                               "01.06.2020|dd.mm.yyyy", "\"C33333 SK\"|@", "\"samec\"|@"}
                                << TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby WHERE Farma_ID=1").toInt();
        // an arrival's line by ear tag, its number as a number
        QTest::newRow("register") << 3 << "BitBtnVytvorVystup" << "Register"
                                  << QStringList{"\"Por.\"|General", "\"Ušná značka\"|General", "\"Narodené\"|General",
                                                 "\"Pohl.\"|General", "\"Plemeno\"|General", "\"Farba\"|General",
                                                 "\"Matka\"|General", "\"Otec\"|General", "\"Dojn.\"|General",
                                                 "\"Dojč.\"|General", "\"Prísun\"|General", "\"Odkiaľ\"|General",
                                                 "\"Odsun\"|General", "\"Kam\"|General", "\"Poznámka\"|General"}
                                  << QStringList{"2|General", "\"SK 000000000101\"|@", "14.03.2019|dd.mm.yyyy",
                                                 "\"samica\"|@", "\"SS 100\"|@", "", "", "", "\"X\"|@", "",
                                                 "01.04.2021|dd.mm.yyyy", "\"C33333 SK\"|@"}
                                  << 4;
    }
    void zostavaCezNastavenia()
    {
        QFETCH(int, zalozka);
        QFETCH(QString, tlacidlo);
        QFETCH(QString, nazov);
        QFETCH(QStringList, titulky);
        QFETCH(QStringList, prvy);
        QFETCH(int, riadkov);
        TOknoPohladov okno(*dm);
        KROK(okno.Vyber(QStringLiteral("Farma: A10001")));
        okno.Farma<QTabWidget>("PageControlFarma")->setCurrentIndex(zalozka);
        spravy->Okna << NastaveniaZostavy(TVystupZostavy::Excel);
        const QString subor = Subor(nazov + ".xlsx");
        spravy->Subory << subor;
        QTest::mouseClick(okno.Farma<QPushButton>(qPrintable(tlacidlo)), Qt::LeftButton);
        QCOMPARE(spravy->Dialogy.size(), 1);
        // offered under the report's, the farm's and today's name, as its PDF is
        QCOMPARE(spravy->Dialogy[0].Subor, QDir(TestDB::Nastavenia().Koren)
                                               .filePath("Vystup/" + nazov + "_A10001_" +
                                                         QDate::currentDate().toString("yyyy-MM-dd") + ".xlsx"));
        const THarok harok = CitajHarok(subor);
        QCOMPARE(spravy->Texty(), QStringList{QStringLiteral("Zoznam je uložený v súbore %1 (riadkov: %2).")
                                                  .arg(QDir::toNativeSeparators(subor))
                                                  .arg(riadkov)});
        QCOMPARE(harok.Riadky.size(), 1 + riadkov);
        QCOMPARE(harok.Riadky.value(0), titulky);
        QCOMPARE(harok.Riadky.value(1), prvy);
        QCOMPARE(harok.Ukotvenie, QStringLiteral("A2"));
    }

    // The inspection pack's lists as a workbook of a sheet each: the whole
    // register (whatever the tab's filter shows), the movements and the
    // history of changes of the last 12 months, every cell with its kind.
    void podkladyPreKontrolu()
    {
        const QDate dnes = QDate::currentDate();
        const QString narodena = dnes.addMonths(-2).toString(Qt::ISODate);
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, "
                          "POCisFarmy, PoStat, Pohlavie, DatNar, DatumEvid) VALUES (21, 1, 1, 2, 'SK', '000000000601', '" +
                          narodena + "', '', 'SK', '1', '" + narodena + "', NOW())");
        VYKONAJ_SQL(db(), "INSERT INTO historia (Kedy, Pouzivatel, id_pohybu, Farma_ID, Akcia, Tabulka, ZVStat, JCNARV, "
                          "NoveZVStat, NoveJCNARV, Povodne, Nove) VALUES ('" + dnes.addMonths(-1).toString(Qt::ISODate) +
                          " 09:15:00', 'kancelaria1', 21, 1, 'oprava', 'pohyby', 'SK', '000000000601', 'SK', "
                          "'000000000601', 'Udal_ID=2\nKodFarby=01', 'Udal_ID=2\nKodFarby=02')");
        TOknoPohladov okno(*dm);
        KROK(okno.Vyber(QStringLiteral("Farma: A10001")));
        okno.Farma<QTabWidget>("PageControlFarma")->setCurrentIndex(3);
        okno.Farma<QCheckBox>("CheckBoxVyradeneZvierata")->click();
        auto *tlacidlo = okno.Farma<QPushButton>("BitBtnKontrolaExcel");
        QCOMPARE(tlacidlo->text(), QStringLiteral("Podklady pre kontrolu (Excel)"));
        const QString subor = Subor("kontrola.xlsx");
        spravy->Subory << subor;
        QTest::mouseClick(tlacidlo, Qt::LeftButton);
        QCOMPARE(spravy->Dialogy.size(), 1);
        QCOMPARE(spravy->Dialogy[0].Subor, QDir(TestDB::Nastavenia().Koren)
                                               .filePath("Vystup/Kontrola_A10001_" + dnes.toString("yyyy-MM-dd") + ".xlsx"));
        QCOMPARE(spravy->Texty(), QStringList{"Podklady pre kontrolu sú uložené v súbore " + QDir::toNativeSeparators(subor)});
        QCOMPARE(Harky(subor), (QStringList{"Register", "PohybyRoka", "Historia"}));
        // the register by ear tag, each line's number as a number, a breed
        // of several marks as its text
        const THarok reg = CitajHarok(subor, 1);
        QCOMPARE(reg.Riadky, (QList<QStringList>{
            {"\"Por.\"|General", "\"Ušná značka\"|General", "\"Narodené\"|General", "\"Pohl.\"|General",
             "\"Plemeno\"|General", "\"Farba\"|General", "\"Matka\"|General", "\"Otec\"|General",
             "\"Dojn.\"|General", "\"Dojč.\"|General", "\"Prísun\"|General", "\"Odkiaľ\"|General",
             "\"Odsun\"|General", "\"Kam\"|General", "\"Poznámka\"|General"},
            {"2|General", "\"SK 000000000101\"|@", "14.03.2019|dd.mm.yyyy", "\"samica\"|@", "\"SS 100\"|@", "", "", "",
             "\"X\"|@", "", "01.04.2021|dd.mm.yyyy", "\"C33333 SK\"|@"},
            {"3|General", "\"SK 000000000102\"|@", "02.05.2021|dd.mm.yyyy", "\"samec\"|@", "\"HO 100\"|@", "", "", "",
             "", "", "15.01.2022|dd.mm.yyyy", "\"C33333 SK\"|@"},
            {"4|General", "\"SK 000000000103\"|@", "20.11.2025|dd.mm.yyyy", "\"samica\"|@", "\"SS 100\"|@", "",
             "\"SK 000000000101\"|@", "", "", "", "20.11.2025|dd.mm.yyyy", "\"SK\"|@"},
            {"1|General", "\"SK 000000000301\"|@", "10.01.2020|dd.mm.yyyy", "\"samec\"|@", "\"SS 100\"|@", "", "", "",
             "", "", "01.06.2020|dd.mm.yyyy", "\"C33333 SK\"|@", "30.09.2023|dd.mm.yyyy", "\"D44444 SK\"|@"}}));
        QCOMPARE(reg.Ukotvenie, QStringLiteral("A2"));
        QCOMPARE(reg.Filter, QStringLiteral("A1:O5"));
        // only the movement of the last 12 months, its farm empty
        const THarok pohyby = CitajHarok(subor, 2);
        QCOMPARE(pohyby.Riadky, (QList<QStringList>{
            {"\"Štát\"|General", "\"Číslo zvieraťa\"|General", "\"Udalosť\"|General", "\"Typ\"|General",
             "\"Dátum udalosti\"|General", "\"Farma odkiaľ/kam\"|General", "\"Štát odkiaľ/kam\"|General",
             "\"Pohlavie\"|General"},
            {"\"SK\"|@", "\"000000000601\"|@", "\"02\"|@", "\"Prísun\"|@",
             dnes.addMonths(-2).toString("dd.MM.yyyy") + "|dd.mm.yyyy", "", "\"SK\"|@", "\"samica\"|@"}}));
        QCOMPARE(pohyby.Filter, QStringLiteral("A1:H2"));
        const THarok historia = CitajHarok(subor, 3);
        QCOMPARE(historia.Riadky, (QList<QStringList>{
            {"\"Kedy\"|General", "\"Kto\"|General", "\"Zviera\"|General", "\"Čo\"|General", "\"Pohyb\"|General",
             "\"Zmeny\"|General"},
            {"\"" + dnes.addMonths(-1).toString("dd.MM.yyyy") + " 09:15\"|@", "\"kancelaria1\"|@",
             "\"SK 000000000601\"|@", "\"Oprava pohybu\"|@", "\"02 - narodenie samice, –\"|@",
             "\"Farba: 01 → 02\"|@"}}));
        // the tab still shows its own filter's rows
        QCOMPARE(TOknoPohladov::Riadky(okno.Farma<QTableView>("DBGridIR"), {"JCNARV"}), QStringList{"000000000301"});
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
