// The movement document: its lines from the views, the P/R file for the
// register and the E file for the receiving farm, byte for byte.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "DMZostavy.h"
#include "OdpovedeOknam.h"
#include "FPremiestnenie.h"
#include "SubeznyZapis.h"
#include "TestDB.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "TestSubor.h"
#include "TestZosit.h"
#include "UDatum.h"
#include "UDokladSubory.h"
#include "ZaznamHlavneho.h"

namespace {

// The moves of the tests, recorded on the own farm AB0123 (id 3), whose
// name holds an & and a <:
//   15.01.2007, group 2, to CD0456 through the trader EF0789: three
//   departures 00, two with the new owner 12345678, one without (the typed
//   company number goes in); SK501 died the day before (death date on the
//   movement), born 1968, blood share 12.5, no production type; SK502 born
//   1971, dairy (1); SK503 born 2005, production type 2;
//   04.03.1971: a cancelling arrival 97 of SK501 from CD0456.
const char *const pohybyPresunu =
    "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy,"
    " OVlastnik, PoStat, DatUh, Rusenie, Uzivatel_ID) VALUES"
    " (501, 3, 1, 19, 'SK', '000000000501', '2007-01-15', 'CD0456', '12345678', 'SK', '2007-01-14', NULL, 2),"
    " (502, 3, 1, 19, 'SK', '000000000502', '2007-01-15', 'CD0456', '12345678', 'SK', NULL, NULL, 2),"
    " (503, 3, 1, 19, 'SK', '000000000503', '2007-01-15', 'CD0456', NULL, 'SK', NULL, NULL, 2),"
    " (504, 3, 1, 15, 'SK', '000000000501', '1971-03-04', 'CD0456', NULL, 'SK', NULL, 'X', 0)";

// Movements that are not the move of 15.01.2007 to CD0456, group 2: another
// group, destination, day, farm, a departure to another owner, an arrival.
const char *const inePohyby =
    "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy,"
    " OVlastnik, Uzivatel_ID) VALUES"
    " (505, 3, 1, 19, 'SK', '000000000505', '2007-01-15', 'CD0456', '12345678', 3),"
    " (506, 3, 1, 19, 'SK', '000000000506', '2007-01-15', 'XY0001', '12345678', 2),"
    " (507, 3, 1, 19, 'SK', '000000000507', '2007-01-16', 'CD0456', '12345678', 2),"
    " (508, 1, 1, 19, 'SK', '000000000508', '2007-01-15', 'CD0456', '12345678', 2),"
    " (509, 3, 1, 19, 'SK', '000000000509', '2007-01-15', 'CD0456', '99999999', 2),"
    " (510, 3, 1, 18, 'SK', '000000000510', '2007-01-15', 'CD0456', '12345678', 2)";

// Register rows for the three moved animals, all with Farma_ID 0, in the order that the expected E
// file rows follow: 501 has two breeds (12.5 and 87.5) and empty usage, 502 has usage '1', colour
// code '05', a mother and a donor, and 503 has usage '2'. The expected rows in subory_data turn
// usage '1' into SucklerCow true, '2' into DairyCow true, and an empty value into both false.
const char *const zvieratPresunu =
    "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, OtLinia, Otregister, MaStat, MaJCNARV,"
    " DatNar, Pohlavie, PL1, Pk1, PL2, Pk2, KodFarby, UzitZam, DonorStat, DonorJCNARV) VALUES"
    " (0, 1, 'SK', '000000000501', NULL, NULL, '', '', '1968-05-20', '1', 'SS', 12.5, 'HO', 87.5, NULL, '', '', ''),"
    " (0, 1, 'SK', '000000000502', 'ABC', 123, 'SK', '000000000101', '1971-02-03', '1', 'HO', 100, NULL, NULL, '05',"
    " '1', 'CZ', '000000000777'),"
    " (0, 1, 'SK', '000000000503', NULL, NULL, '', '', '2005-06-07', '2', 'CH', 100, NULL, NULL, NULL, '2', '', '')";

// Decodes the bytes as UTF-8 and splits them on the given line ending. One trailing empty piece is
// dropped, so a file that ends with its terminator has no blank last line: "a\r\nb\r\n" gives
// ["a", "b"]. Empty content gives [""], which then becomes an empty list. Blank lines inside the
// file are kept.
QStringList Riadky(const QByteArray &obsah, const char *koniecRiadku)
{
    QStringList riadky = QString::fromUtf8(obsah).split(QLatin1String(koniecRiadku));
    if (riadky.last().isEmpty())
        riadky.removeLast();
    return riadky;
}

// The text of the only element of that name in a well-formed file.
QString TextPrvku(const QByteArray &obsah, const QString &prvok)
{
    // Failures come back as readable text rather than an empty string, so a QCOMPARE shows what
    // went wrong: "(nie je XML)" when parsing fails, and "(0 krát)" or "(2 krát)" when the element
    // is missing or repeated.
    QDomDocument dokument;
    if (!dokument.setContent(obsah))
        return QStringLiteral("(nie je XML)");
    const QDomNodeList najdene = dokument.elementsByTagName(prvok);
    return najdene.size() == 1 ? najdene.at(0).toElement().text() : QStringLiteral("(%1 krát)").arg(najdene.size());
}

// The P/R file's lines from the document's heading and its lines (sheet,
// line, animal, ddmmyy movement and death date).
QStringList RiadkyPreRegister(const QString &kod, const QString &ciel, const QString &ico, const QString &obchodnik,
                              int rusenie, const QList<QStringList> &riadky)
{
    // The expected file starts with its declaration, the DOCTYPE, one blank line and the root.
    // DATUM is today's date as dd.MM.yyyy, so the expected lines are built when the test runs.
    // Every value is inserted as given, so callers pass text that is already escaped.
    QStringList l{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                  "<!DOCTYPE NARV PUBLIC \"-//NARV Mapping DTD 1.0//EN\" \"https://www.narv.sk/dtd/hd-p.dtd\">",
                  "",
                  "<NARV>",
                  "  <DRUH>HD</DRUH>",
                  "  <TYP>P</TYP>",
                  "  <DATUM>" + QDate::currentDate().toString("dd.MM.yyyy") + "</DATUM>",
                  "  <KOD>" + kod + "</KOD>"};
    // Thirteen empty elements in a fixed order, each written self-closing with a space before the
    // slash, e.g. "  <REPORT_ID />".
    for (const char *prvok : {"REPORT_ID", "UZIVATEL", "POCET_RIADKOV", "POCET_ZNAKOV", "DATUM_START", "DATUM_KONIEC",
                              "DOBA_ZADAVANIA", "UZIVATEL_2", "POCET_RIADKOV_2", "POCET_ZNAKOV_2", "DATUM_START_2",
                              "DATUM_KONIEC_2", "DOBA_ZADAVANIA_2"})
        l << QStringLiteral("  <%1 />").arg(prvok);
    // The source number is always AB0123. The name and date elements stay empty, so the farm name
    // with its & and < never reaches this file. RUSENIE is written as the number passed in: 0 for
    // a move, 1 for a cancellation.
    l << "  <HLAVICKA>"
      << "    <ZDROJ_REG_CISLO>AB0123</ZDROJ_REG_CISLO>"
      << "    <ZDROJ_NAZOV></ZDROJ_NAZOV>"
      << "    <ZDROJ_DATUM></ZDROJ_DATUM>"
      << "    <CIEL_REG_CISLO>" + ciel + "</CIEL_REG_CISLO>"
      << "    <CIEL_NAZOV></CIEL_NAZOV>"
      << "    <CIEL_DATUM></CIEL_DATUM>"
      << "    <CIEL_ICO>" + ico + "</CIEL_ICO>"
      << "    <OBCH_REG_CISLO>" + obchodnik + "</OBCH_REG_CISLO>"
      << "    <OBCH_NAZOV></OBCH_NAZOV>"
      << "    <OBCH_DATUM></OBCH_DATUM>"
      << "    <RUSENIE>" + QString::number(rusenie) + "</RUSENIE>"
      << "  </HLAVICKA>"
      << "  <RIADKY>";
    // The RIADOK attribute counts r1, r2, … by position in the list and does not depend on the
    // line number in r[1]. Each entry must hold five strings: sheet, line, animal, ddmmyy movement
    // date and death date.
    int cislo = 0;
    for (const QStringList &r : riadky)
        l << QStringLiteral("    <RIADOK cislo=\"r%1\">").arg(++cislo)
          << "      <LIST>" + r[0] + "</LIST>"
          << "      <CISLO_RIADKU>" + r[1] + "</CISLO_RIADKU>"
          << "      <STAT>SK</STAT>"
          << "      <REG_CISLO>" + r[2] + "</REG_CISLO>"
          << "      <DATUM>" + r[3] + "</DATUM>"
          << "      <DATUM_UHYNU>" + r[4] + "</DATUM_UHYNU>"
          << "    </RIADOK>";
    l << "  </RIADKY>" << "</NARV>";
    return l;
}

// One animal of the E file: the register row's values in the order of
// the file.
QStringList RiadokPreFarmu(const QStringList &hodnoty)
{
    // The 22 element names in file order. PL5 has no matching Pk5. Every hodnoty list must hold 22
    // values in this order, because indexing is unchecked.
    static const QStringList prvky{"ZVStat", "JCNARV", "OtLinia", "Otregister", "MaStat", "MaJCNARV", "DatNar",
                                   "Pohlavie", "PL1", "Pk1", "PL2", "Pk2", "PL3", "Pk3", "PL4", "Pk4", "PL5",
                                   "KodFarby", "SucklerCow", "DairyCow", "DonorStat", "DonorJCNARV"};
    // Each value sits on its own line with a three-space indent and is inserted verbatim, e.g. "
    // <Pk2>0.0</Pk2>".
    QStringList l{"  <riadok>"};
    for (qsizetype i = 0; i < prvky.size(); ++i)
        l << QStringLiteral("   <%1>%2</%1>").arg(prvky[i], hodnoty[i]);
    l << "  </riadok>";
    return l;
}

// The E file uses plain LF endings, a one-space indent and an ISO date. Source and destination are
// fixed to AB0123 and CD0456.
QStringList RiadkyPreFarmu(const QString &ico, const QString &datum, const QList<QStringList> &zvierata)
{
    QStringList l{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                  "<narv>",
                  " <ZDROJ_REG_CISLO>AB0123</ZDROJ_REG_CISLO>",
                  " <CIEL_REG_CISLO>CD0456</CIEL_REG_CISLO>",
                  " <CIEL_ICO>" + ico + "</CIEL_ICO>",
                  " <DATUM>" + datum + "</DATUM>"};
    // With no animals, the expected file holds a self-closing <riadky/>, which is what the
    // cancellation row of subory_data expects.
    if (zvierata.isEmpty()) {
        l << " <riadky/>";
    } else {
        l << " <riadky>";
        for (const QStringList &z : zvierata)
            l << RiadokPreFarmu(z);
        l << " </riadky>";
    }
    l << "</narv>";
    return l;
}

} // namespace

// Fixture that works on the test database. hlavny carries the current farm. zostavy and okno are
// built per test by OtvorOkno and released in cleanup.
class TestDoklad : public TTestSDatabazou
{
    Q_OBJECT

    TZaznamHlavneho hlavny;
    // okno is built on *zostavy, so zostavy must outlive it. cleanup therefore resets okno first.
    std::unique_ptr<TDataModuleZostavy> zostavy;
    std::unique_ptr<TFormPremiestnenie> okno;

    // The window's control by its name.
    template <typename T>
    T *Ovladac(const char *meno) const { return TestOkno::Ovladac<T>(okno.get(), meno); }

    // The document window of farm AB0123, shown as the main window shows it
    // (after the departure save has filled it in, when `vyplnenie` is given).
    void OtvorOkno(const std::function<void()> &vyplnenie = {})
    {
        // Farm id 3 with the number and name that init inserts into FarlLic. The & and < in the
        // name let the tests check that the title and the printed document show it unescaped.
        hlavny.AktFarmaID = 3;
        hlavny.AktCisFarmy = "AB0123";
        hlavny.AktNazovFarmy = "Farma & syn <Háj>";
        zostavy = std::make_unique<TDataModuleZostavy>(*dm);
        zostavy->AdresarProjektu = VURADEDE_ZOSTAVY;
        okno = std::make_unique<TFormPremiestnenie>(*dm, hlavny, *zostavy);
        // The fill runs after construction but before show(), as the main window does after a
        // departure save, so the window appears already filled.
        if (vyplnenie)
            vyplnenie();
        okno->show();
        // Waiting for the window to be active lets the later focus moves, such as the one in
        // Opusti, take effect.
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    }
    // Types into the field while it has focus, then moves focus to BitBtnKoniec. The field's leave
    // handling therefore runs just as when a user tabs out of it.
    void Opusti(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->setText(text);
        Ovladac<QPushButton>("BitBtnKoniec")->setFocus();
    }
    // Reads REG_CISLO_ZV of each grid row, in grid order.
    QStringList ZvieratVMriezke() const
    {
        QStringList zvierata;
        for (int i = 0; i < Ovladac<QSqlQueryModel>("ADOQueryPresunXML")->rowCount(); ++i)
            zvierata << Ovladac<QSqlQueryModel>("ADOQueryPresunXML")->record(i).value("REG_CISLO_ZV").toString();
        return zvierata;
    }
    // Ends with a slash, so a file name can be appended directly, and chopped(1) gives the bare
    // path that chybaZapisu replaces with a file.
    QString Vystup() const { return QDir(dm->Nastavenia().Koren).filePath("Vystup/"); }

    // The document as "Výber OK" leaves it: the chosen movements copied
    // into pohybypom and made into lines with the typed company number and
    // trader. Returns the finished lines.
    QList<QSqlRecord> Doklad(const QString &idPohybov, const QString &ico, const QString &obchodnik)
    {
        // idPohybov is spliced into the SQL as a comma list, e.g. "501, 502, 503". The ids are
        // taken as given, without the window's filters.
        TestDB::Vykonaj(db(), "INSERT INTO pohybypom SELECT * FROM pohyby WHERE id_pohybu IN (" + idPohybov + ")");
        // Builds the document lines from the view pohyby01por02. COALESCE keeps the view's
        // KomuVlastnik and falls back to the typed number only where that is NULL. In the first
        // subory row, 503 has no new owner, so its line gets the typed 87654321, while 501 and 502
        // keep 12345678.
        TestDB::Vykonaj(db(),
            "INSERT INTO pohyby09por01 (id_pohybu, Farma_id, vlastnik_id, ZDROJ_REG_CISLO, CIEL_REG_CISLO,"
            " CielVlastnik, OBCH_REG_CISLO, RUSENIE, STAT, REG_CISLO_ZV, UDALOST, TypUdalosti, PreHlasenie, EU,"
            " DATUM_UD, Datum_Uh) SELECT p.id_pohybu, p.Farma_id, p.vlastnik_id, p.CisloFarmy, p.PriOdsExpFarma,"
            " COALESCE(p.KomuVlastnik, '" + SqlEsc(ico) + "'), '" + SqlEsc(obchodnik) + "', p.Rusenie, p.STAT,"
            " p.REG_CISLO, p.UDALOST, p.TypUdalosti, p.PreHlasenie, p.EU, p.DATUM, p.DatUh FROM pohyby01por02 p");
        // Returns the finished lines as pohyby10por01 presents them, numbered and joined with the
        // document data.
        return Zaznamy("SELECT * FROM pohyby10por01");
    }

    // Runs the query through the fixture's Otvor and collects every record in result order. A
    // query with no rows gives an empty list.
    QList<QSqlRecord> Zaznamy(const QString &sql)
    {
        QSqlQuery dotaz(db());
        Otvor(dotaz, sql);
        QList<QSqlRecord> zaznamy;
        while (dotaz.next())
            zaznamy << dotaz.record();
        return zaznamy;
    }

private slots:
    // The database is prepared once for the whole class. init and cleanup then bracket each test.
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        // Empties the working copy, the lines and the history before seeding, so no earlier test's
        // document or confirmation changes the numbering or the selection.
        ZacniTest();
        for (const char *tabulka : {"pohybypom", "pohyby09por01", "presun"})
            TestDB::Vykonaj(db(), QStringLiteral("DELETE FROM %1").arg(tabulka));
        // Farm 3's row supplies the source name, address and DrICO 31234567, which appear in the
        // lines and on the printed document.
        TestDB::Vykonaj(db(), "INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov, Ulica, PCislo, PSC, Obec, DrICO)"
                              " VALUES (3, 'AB0123', 'Farma & syn <Háj>', 'Hlavná', '5', '94901', 'Háj', '31234567')");
        // Owner with ICO_RC 12345678, whose name is printed as the destination owner.
        TestDB::Vykonaj(db(), "INSERT INTO vlastnik (Vlastnik_ID, ICO_RC, PNazov) VALUES (3, '12345678', 'Odberateľ s.r.o.')");
        // REPLACE lets the rows go in even if they are already present. EF0789 has no street,
        // number or postcode, so only its town appears after its name. cleanup deletes both farms.
        TestDB::Vykonaj(db(), "REPLACE INTO Farmy (CisFarmy, Nazov, Ulica, PCislo, PSC, Obec) VALUES ('CD0456',"
                              " 'Odberateľ & spol.', 'Dolná', '7', '03401', 'Lúčky'),"
                              " ('EF0789', 'Obchod s dobytkom', NULL, NULL, NULL, 'Nitra')");
        // Animals first, then the move's movements, then the distractors. The farm 1 confirmation
        // (77) seeded afterwards leaves farm 3's next number at 41 + 1 = 42, because numbering is
        // per farm.
        TestDB::Vykonaj(db(), zvieratPresunu);
        TestDB::Vykonaj(db(), pohybyPresunu);
        TestDB::Vykonaj(db(), inePohyby);
        // An earlier confirmed document of the farm: the next one is number 42.
        TestDB::Vykonaj(db(), "INSERT INTO presun (Farma_id, KOD) VALUES (3, 41), (1, 77)");
    }
    void cleanup()
    {
        // The window goes first because it was built on the reports module, then the farms added
        // by REPLACE are removed.
        okno.reset();
        zostavy.reset();
        TestDB::Vykonaj(db(), "DELETE FROM Farmy WHERE CisFarmy IN ('CD0456', 'EF0789')");
        SkonciTest();
    }

    // The finished lines of a move: numbering, document number and date,
    // addresses, dates in the register's layout.
    void riadkyDokladu()
    {
        // The typed number equals the owner of 501 and 502, so all three lines carry 12345678.
        const QList<QSqlRecord> riadky = Doklad("501, 502, 503", "12345678", "EF0789");
        QStringList text;
        for (const QSqlRecord &r : riadky) {
            QStringList stlpce;
            // Each line is flattened to its columns joined with '|', so one QCOMPARE checks
            // numbering, heading and dates together.
            for (const char *s : {"RIADOK", "LIST", "CISLO_RIADKU", "LIST25", "CISLO_RIADKU25", "KOD",
                                  "ZDROJ_REG_CISLO", "ZNazov", "ICO_RC", "CIEL_REG_CISLO", "CNazov", "CObec",
                                  "CielVlastnik", "OBCH_REG_CISLO", "ONazov", "RUSENIE", "REG_CISLO_ZV",
                                  "UDALOST", "TypUdalosti", "EU", "DATUM_UD", "DATUM_UH"})
                stlpce << r.value(s).toString();
            text << stlpce.join('|');
        }
        // The shared middle is: document number 42, source number, name and DrICO, destination
        // number, name and town, owner, and trader number and name. After it comes an empty
        // RUSENIE, because 501–503 have NULL there.
        const QString spolocne = "42|AB0123|Farma & syn <Háj>|31234567|CD0456|Odberateľ & spol.|Lúčky|12345678|"
                                 "EF0789|Obchod s dobytkom|";
        // Dates take the register's layout: day, then month, each left-aligned in ten characters,
        // then the two-digit year, e.g. "15" + 8 spaces + "01" + 8 spaces + "07". Only 501 has a
        // death date. The sheet stays 1 and the line number runs 1–3 in both layouts.
        QCOMPARE(text, QStringList({
            "1|1|1|1|1|" + spolocne + "|000000000501|00|O|1|15        01        07|14        01        07",
            "2|1|2|1|2|" + spolocne + "|000000000502|00|O|1|15        01        07|",
            "3|1|3|1|3|" + spolocne + "|000000000503|00|O|1|15        01        07|"}));
        // DATUM is today's date with spaces after the dots, unlike the dd.MM.yyyy of the P file
        // heading.
        QCOMPARE(riadky.first().value("DATUM").toString(), QDate::currentDate().toString("dd. MM. yyyy"));
    }

    // The P/R file and the E file of a move and of a cancelled move, line by
    // line, with their names; under a locale that writes a decimal comma.
    void subory_data()
    {
        QTest::addColumn<QString>("pohyby");
        QTest::addColumn<QString>("ico");
        QTest::addColumn<QString>("obchodnik");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("nazovP");
        QTest::addColumn<QStringList>("riadkyP");
        QTest::addColumn<QString>("nazovE");
        QTest::addColumn<QStringList>("riadkyE");
        // The file name takes the group "_2_" from the context and the owner of the first line,
        // not the typed 87654321. KOD drops the group, ends with the document number 42 and has no
        // ".xml". Dates are yyyy.MM.dd in names, ddmmyy in P lines and ISO in the E file. Shares
        // print as 12.5 or 100.0 and missing ones as 0.0, even under the Slovak locale set in
        // subory.
        QTest::newRow("presun s obchodníkom")
            << "501, 502, 503" << "87654321" << "EF0789" << QDate(2007, 1, 15)
            << "P AB0123 CD0456_2_12345678 2007.01.15_HD_.xml"
            << RiadkyPreRegister("P AB0123 CD0456_12345678 2007.01.15_HD_42", "CD0456", "12345678", "EF0789", 0,
                                 {{"1", "1", "000000000501", "150107", "140107"},
                                  {"1", "2", "000000000502", "150107", ""},
                                  {"1", "3", "000000000503", "150107", ""}})
            << "E AB0123 CD0456_2_12345678 2007.01.15_HD_.xml"
            << RiadkyPreFarmu("12345678", "2007-01-15",
                              {{"SK", "000000000501", "", "", "", "", "1968-05-20", "1", "SS", "12.5", "HO", "87.5",
                                "", "0.0", "", "0.0", "", "", "false", "false", "", ""},
                               {"SK", "000000000502", "ABC", "123", "SK", "000000000101", "1971-02-03", "1", "HO",
                                "100.0", "", "0.0", "", "0.0", "", "0.0", "", "05", "true", "false", "CZ",
                                "000000000777"},
                               {"SK", "000000000503", "", "", "", "", "2005-06-07", "2", "CH", "100.0", "", "0.0", "",
                                "0.0", "", "0.0", "", "", "false", "true", "", ""}});
        // The typed company number holds XML's special characters: they
        // are escaped in the P file, and the E file still reads back.
        QTest::newRow("rušenie")
            << "504" << "1&2<3>'\"" << "      " << QDate(1971, 3, 4)
            << "R AB0123 CD0456_2_1&2<3>'\" 1971.03.04_HD_.xml"
            << RiadkyPreRegister("R AB0123 CD0456_1&amp;2&lt;3&gt;&apos;&quot; 1971.03.04_HD_42", "CD0456",
                                 "1&amp;2&lt;3&gt;&apos;&quot;", "", 1, {{"1", "1", "000000000501", "040371", ""}})
            << "E AB0123 CD0456_2_1&2<3>'\" 1971.03.04_HD_.xml"
            << RiadkyPreFarmu("1&amp;2&lt;3>'\"", "1971-03-04", {});
    }
    void subory()
    {
        QFETCH(QString, pohyby);
        QFETCH(QString, ico);
        QFETCH(QString, obchodnik);
        QFETCH(QDate, datum);
        QFETCH(QString, nazovP);
        QFETCH(QStringList, riadkyP);
        QFETCH(QString, nazovE);
        QFETCH(QStringList, riadkyE);
        // Slovak is the default locale for this test, and the guard restores the C locale even
        // when a QCOMPARE returns early.
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        const auto naspat = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

        const QList<QSqlRecord> riadky = Doklad(pohyby, ico, obchodnik);
        // Context: farm number, group "2" and the move date, which the names and headings use.
        const TKontextDokladu kontext{"AB0123", "2", datum};
        const TSuborDokladu p = SuborPreRegister(riadky, kontext);
        QCOMPARE(p.Nazov, nazovP);
        // The P file is compared line by line split on CRLF, with its blank third line included.
        QCOMPARE(Riadky(p.Obsah, "\r\n"), riadkyP);
        QVERIFY(p.Obsah.endsWith("</NARV>\r\n"));
        // The file contains no "\n\n" and as many CR as LF, so every LF belongs to a CRLF.
        QVERIFY(!p.Obsah.contains("\n\n") && p.Obsah.count('\n') == p.Obsah.count('\r'));

        // The animals come from SqlZvieratDokladu run on the same database, and the destination is
        // passed separately.
        const TSuborDokladu e = SuborPreFarmu(riadky, Zaznamy(SqlZvieratDokladu), "CD0456", kontext);
        QCOMPARE(e.Nazov, nazovE);
        QCOMPARE(Riadky(e.Obsah, "\n"), riadkyE);
        // Parsing both files back must give the first line's CielVlastnik, so the escaped value
        // round-trips. The P file is parsed from its <NARV> root on, leaving out its declaration
        // and DOCTYPE.
        QCOMPARE(TextPrvku(e.Obsah, "CIEL_ICO"), riadky.first().value("CielVlastnik").toString());
        QCOMPARE(TextPrvku(p.Obsah.mid(p.Obsah.indexOf("<NARV>")), "CIEL_ICO"),
                 riadky.first().value("CielVlastnik").toString());
    }

    // The P file is UTF-8 as it declares: a Slovak letter in a typed value
    // is written as its two UTF-8 bytes. The E file's heading comes from the
    // first line whichever line is last.
    void kodovanieAPrvyRiadok()
    {
        // 501 gets an owner with non-ASCII letters. 503 gets another owner and day, which would
        // change the heading if it came from the last line.
        TestDB::Vykonaj(db(), "UPDATE pohyby SET OVlastnik = 'ŽŠ1' WHERE id_pohybu = 501");
        TestDB::Vykonaj(db(), "UPDATE pohyby SET OVlastnik = '99999999', DatUdal = '2007-01-16' WHERE id_pohybu = 503");
        // Empty typed number and trader. Doklad takes the ids as given, so both lines exist even
        // though 503 no longer matches the move.
        const QList<QSqlRecord> riadky = Doklad("501, 503", "", "");
        QCOMPARE(riadky.size(), 2);
        const TKontextDokladu kontext{"AB0123", "2", QDate(2007, 1, 15)};
        const TSuborDokladu p = SuborPreRegister(riadky, kontext);
        // The literal is split before "1" because a hex escape would otherwise swallow the
        // following hex digit as part of the byte.
        QVERIFY(p.Obsah.contains("    <CIEL_ICO>\xc5\xbd\xc5\xa0" "1</CIEL_ICO>\r\n"));
        const TSuborDokladu e = SuborPreFarmu(riadky, Zaznamy(SqlZvieratDokladu), "CD0456", kontext);
        QCOMPARE(TextPrvku(e.Obsah, "CIEL_ICO"), QStringLiteral("ŽŠ1"));
        // The DATUM stays the first line's 15.01.2007 although 503 now moves on the 16th.
        QCOMPARE(TextPrvku(e.Obsah, "DATUM"), QStringLiteral("2007-01-15"));
        QCOMPARE(e.Nazov, QStringLiteral("E AB0123 CD0456_2_ŽŠ1 2007.01.15_HD_.xml"));
    }

    // The output directory is made on first use; a file written there holds
    // exactly the bytes, and a second write replaces it.
    void adresarVystupu()
    {
        // A fresh temporary root, so the first call has to create Vystup/ itself.
        QTemporaryDir koren;
        const QString adresar = AdresarVystupu(koren.path());
        QCOMPARE(adresar, koren.path() + "/Vystup/");
        QVERIFY(QDir(adresar).exists());
        // The second write has to replace the first file's bytes under the same name.
        UlozSubor(adresar, {"P x.xml", "prvý\r\n"});
        UlozSubor(adresar, {"P x.xml", "druhý\r\n"});
        QFile subor(adresar + "P x.xml");
        QVERIFY(subor.open(QIODevice::ReadOnly));
        QCOMPARE(subor.readAll(), QByteArray("druhý\r\n"));
        // A later call on an existing directory returns the same path and does not fail.
        QCOMPARE(AdresarVystupu(koren.path()), adresar);
        // A target directory that does not exist is not created by UlozSubor. The call throws
        // TChyba instead.
        QVERIFY_THROWS_EXCEPTION(TChyba, UlozSubor(koren.filePath("nie/je"), {"P x.xml", "x"}));
    }
    // Leaving the company number pads 1 to 7 characters to 8; the group
    // takes one digit, anything else (nothing included) is refused there.
    void pravidlaPoli_data()
    {
        // pole names the field, text is what is typed, potom is the field's text after leaving it,
        // and odmietnute says whether the group message is expected.
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("potom");
        QTest::addColumn<bool>("odmietnute");
        QTest::newRow("IČO 3 číslice") << "MaskEditICO" << "123" << "00000123" << false;
        // The spaces are trimmed before padding, so " 1234567 " becomes 7 digits and then
        // "01234567". Ten characters stay as typed, and empty stays empty.
        QTest::newRow("IČO 7 znakov s medzerami") << "MaskEditICO" << " 1234567 " << "01234567" << false;
        QTest::newRow("IČO 8 číslic") << "MaskEditICO" << "12345678" << "12345678" << false;
        QTest::newRow("rodné číslo") << "MaskEditICO" << "7501011234" << "7501011234" << false;
        QTest::newRow("IČO prázdne") << "MaskEditICO" << "" << "" << false;
        QTest::newRow("skupina 0") << "EditSkupina" << "0" << "0" << false;
        QTest::newRow("skupina 9") << "EditSkupina" << "9" << "9" << false;
        QTest::newRow("skupina prázdna") << "EditSkupina" << "" << "" << true;
        QTest::newRow("skupina písmeno") << "EditSkupina" << "x" << "x" << true;
    }
    void pravidlaPoli()
    {
        QFETCH(QString, pole);
        QFETCH(QString, text);
        QFETCH(QString, potom);
        QFETCH(bool, odmietnute);
        // Each row opens a fresh window, so the message list holds only what leaving this field
        // produced.
        OtvorOkno();
        auto *edit = okno->findChild<QLineEdit *>(pole);
        Opusti(edit, text);
        QCOMPARE(edit->text(), potom);
        // A refusal is exactly one error message titled "Prísun", and focus stays in the group
        // field instead of moving to BitBtnKoniec.
        if (odmietnute) {
            QCOMPARE(spravy->Zaznam.size(), 1);
            QCOMPARE(spravy->Zaznam[0].Text, QStringLiteral("Nekorektne uvedené číslo skupiny (len 0,1..9)  !"));
            QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Prísun"));
            QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
            QCOMPARE(QApplication::focusWidget(), edit);
        } else {
            QVERIFY(spravy->Zaznam.isEmpty());
        }
    }

    // "Výber OK" takes exactly the move's movements: the departures 00 of
    // that day from the current farm to that farm in that group, to the
    // owner when one is given; for a cancellation the cancelling arrivals.
    // A group that is not a digit stops it with the field's message.
    void vyber_data()
    {
        // rusenie sets the cancellation box, and zvierata are the expected grid rows in order.
        // spravy are the expected messages, empty when the selection is accepted.
        QTest::addColumn<bool>("rusenie");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("ico");
        QTest::addColumn<QString>("skupina");
        QTest::addColumn<QStringList>("zvierata");
        QTest::addColumn<QStringList>("spravy");
        const QStringList ziadne;
        // With no owner, 509 (owner 99999999) joins 501–503. Left out are 505 (Uzivatel_ID 3), 506
        // (another destination), 507 (another day), 508 (farm 1) and 510 (event 18). So the group
        // is matched against Uzivatel_ID.
        QTest::newRow("každý majiteľ") << false << QDate(2007, 1, 15) << "" << "2"
            << QStringList{"000000000501", "000000000502", "000000000503", "000000000509"} << ziadne;
        // 503 has no owner and 509 has another one, so only 501 and 502 remain.
        QTest::newRow("majiteľ 12345678") << false << QDate(2007, 1, 15) << "12345678" << "2"
            << QStringList{"000000000501", "000000000502"} << ziadne;
        QTest::newRow("skupina 3") << false << QDate(2007, 1, 15) << "" << "3"
            << QStringList{"000000000505"} << ziadne;
        // Group 7 and owner 12345678 still find 504, whose Uzivatel_ID is 0 and owner NULL, so the
        // cancellation selection applies neither of them.
        QTest::newRow("rušenie") << true << QDate(1971, 3, 4) << "12345678" << "7"
            << QStringList{"000000000501"} << ziadne;
        QTest::newRow("bez skupiny") << false << QDate(2007, 1, 15) << "" << ""
            << QStringList{} << QStringList{"Nekorektne uvedené číslo skupiny (len 0,1..9)  !"};
    }
    void vyber()
    {
        QFETCH(bool, rusenie);
        QFETCH(QDate, datum);
        QFETCH(QString, ico);
        QFETCH(QString, skupina);
        QFETCH(QStringList, zvierata);
        QFETCH(QStringList, spravy);
        OtvorOkno();
        // Fills date, destination, typed number and group as the main window would. The
        // cancellation box is set separately.
        okno->Vypln(datum, "CD0456", ico, skupina);
        Ovladac<QCheckBox>("CheckBoxRusenie")->setChecked(rusenie);
        Ovladac<QPushButton>("BitBtnOK")->click();
        QCOMPARE(ZvieratVMriezke(), zvierata);
        QCOMPARE(this->spravy->Texty(), spravy);
        // pohybypom must hold exactly the chosen movements. For the refused group it holds none.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohybypom").toInt(), zvierata.size());
    }

    // The whole output: the printed document as a PDF, the P file and the
    // E file in Vystup/ (made when missing), then the question. No leaves
    // the history and the lines alone; Yes appends every line to presun and
    // empties the document.
    void vystup()
    {
        // The output directory is removed so that the run must create it.
        QDir(Vystup()).removeRecursively();
        OtvorOkno([this] { okno->Vypln(QDate(2007, 1, 15), "CD0456", "12345678", "2"); });
        QCOMPARE(okno->windowTitle(), QStringLiteral("Doklad k premiestneniu HD z farmy AB0123 Farma & syn <Háj>"));
        QCOMPARE(Ovladac<TDatum>("DateTimePickerDatumPrem")->date(), QDate(2007, 1, 15));
        // The move date cannot be later than tomorrow.
        QCOMPARE(Ovladac<TDatum>("DateTimePickerDatumPrem")->maximumDate(), QDate::currentDate().addDays(1));
        QCOMPARE(Ovladac<QLineEdit>("EditNazovFarmyKam")->text(), QStringLiteral("Odberateľ & spol."));
        QCOMPARE(Ovladac<QLineEdit>("MaskEditICO")->text(), QStringLiteral("12345678"));
        QCOMPARE(Ovladac<QLineEdit>("EditSkupina")->text(), QStringLiteral("2"));
        // Defaults: printed document and P file are on, E file and cancellation are off.
        QVERIFY(Ovladac<QCheckBox>("CheckBoxZostava")->isChecked());
        QVERIFY(Ovladac<QCheckBox>("CheckBoxElForma")->isChecked());
        QVERIFY(!Ovladac<QCheckBox>("CheckBoxExportOdsun")->isChecked());
        QVERIFY(!Ovladac<QCheckBox>("CheckBoxRusenie")->isChecked());
        // Leaving the trader field looks up its name in Farmy.
        Opusti(Ovladac<QLineEdit>("MaskEditObchodnik"), "EF0789");
        QCOMPARE(Ovladac<QLineEdit>("EditNazovO")->text(), QStringLiteral("Obchod s dobytkom"));
        Ovladac<QCheckBox>("CheckBoxExportOdsun")->setChecked(true);
        // The typed owner limits the selection to 501 and 502, so two lines.
        Ovladac<QPushButton>("BitBtnOK")->click();
        // A snapshot of the lines, which after Yes must reappear unchanged in presun.
        const QStringList riadky = TestDB::Riadky(db(), "SELECT id_pohybu, Farma_id, vlastnik_id, DATUM, KOD,"
            " ZDROJ_REG_CISLO, CIEL_REG_CISLO, CielVlastnik, OBCH_REG_CISLO, RUSENIE, RIADOK, LIST, CISLO_RIADKU,"
            " STAT, REG_CISLO_ZV, DATUM_UD, UDALOST FROM pohyby10por01");
        QCOMPARE(riadky.size(), 2);
        // id_pohybu IS NOT NULL leaves out the two confirmations seeded in init, so only rows this
        // test writes count.
        const QString historia = "SELECT id_pohybu, Farma_id, vlastnik_id, DATUM, KOD, ZDROJ_REG_CISLO,"
            " CIEL_REG_CISLO, CielVlastnik, OBCH_REG_CISLO, RUSENIE, RIADOK, LIST, CISLO_RIADKU, STAT, REG_CISLO_ZV,"
            " DATUM_UD, UDALOST FROM presun WHERE id_pohybu IS NOT NULL ORDER BY RIADOK";

        // Queued answers: the save dialog gets the PDF path, the question gets No, and the report
        // settings window chooses PDF output.
        QTemporaryDir pdf;
        this->spravy->Subory << pdf.filePath("doklad.pdf");
        this->spravy->Odpovede << TOdpoved::Nie;
        this->spravy->Okna << NastaveniaZostavy(TVystupZostavy::Pdf);
        Ovladac<QPushButton>("BitBtnVystup")->click();
        const QString nazovP = "P AB0123 CD0456_2_12345678 2007.01.15_HD_.xml";
        const QString nazovE = "E AB0123 CD0456_2_12345678 2007.01.15_HD_.xml";
        // Messages in order: the P file saved, the E file saved, then the question.
        QCOMPARE(this->spravy->Texty(), QStringList({
            " Súbor \"" + nazovP + "\" pre NARV je uložený v adresári \"" + Vystup() + "\"",
            " Súbor \"" + nazovE + "\" pre farmu, kde sa zvieratá premiestňujú, je uložený v adresári \"" + Vystup() + "\"",
            "Výstup je v poriadku ?"}));
        // No: nothing written, the document still there.
        QCOMPARE(TestDB::Riadky(db(), historia), QStringList());
        QCOMPARE(ZvieratVMriezke(), QStringList({"000000000501", "000000000502"}));
        // The files are checked against what the two functions produce from the grid's own
        // records, so any difference comes from the writing, not the content.
        QList<QSqlRecord> zaznamy;
        for (int i = 0; i < Ovladac<QSqlQueryModel>("ADOQueryPresunXML")->rowCount(); ++i)
            zaznamy << Ovladac<QSqlQueryModel>("ADOQueryPresunXML")->record(i);
        const TKontextDokladu kontext{"AB0123", "2", QDate(2007, 1, 15)};
        const auto obsah = [this](const QString &nazov) {
            QFile subor(Vystup() + nazov);
            return subor.open(QIODevice::ReadOnly) ? subor.readAll() : QByteArray("(chýba)");
        };
        QCOMPARE(obsah(nazovP), SuborPreRegister(zaznamy, kontext).Obsah);
        QCOMPARE(obsah(nazovE), SuborPreFarmu(zaznamy, Zaznamy(SqlZvieratDokladu), "CD0456", kontext).Obsah);
        QCOMPARE(obsah(nazovE).count("<riadok>"), 2);
        // The printed text has number 42, the raw farm names, both addresses and IČOs, the
        // trader's town, 501's death date, the totals and today's issue date.
        QCOMPARE(TextSuboru(pdf.filePath("doklad.pdf")).join("\n"), QStringList({
            "Doklad k premiestneniu HD č. 42",
            "Dátum premiestnenia: 15.01.2007, skupina: 2",
            "Odkiaľ: AB0123 Farma & syn <Háj> Kam: CD0456 Odberateľ & spol.",
            "Hlavná 5, 94901 Háj Dolná 7, 03401 Lúčky",
            "Majiteľ: PD Dolný Háj Majiteľ: Odberateľ s.r.o.",
            "IČO: 31234567 IČO: 12345678",
            "Sprostredkovateľ/obchodník: EF0789 Obchod s dobytkom Nitra",
            "List Riadok Por. Štát Číslo zvieraťa Kód Premiestnené Úhyn",
            "1 1 1 SK 000000000501 00 15.01.2007 14.01.2007",
            "1 2 2 SK 000000000502 00 15.01.2007",
            "Spolu: 2 zvieratá, 1 list",
            "Dátum vystavenia: " + QDate::currentDate().toString("dd.MM.yyyy"),
            "Odovzdal: ............................ Prevzal: ............................",
            "strana 1 z 1"}).join("\n"));
        // The suggested name is Doklad_<farm>_c<number>_<ISO date>.pdf inside Vystup/.
        QCOMPARE(this->spravy->Dialogy[0].Subor, QDir(dm->Nastavenia().Koren).filePath("Vystup/Doklad_AB0123_c42_2007-01-15.pdf"));
        // The document was before the user's eyes before any message.
        QCOMPARE(this->spravy->Ukazane, (QList<QPair<QString, qsizetype>>{{pdf.filePath("doklad.pdf"), 0}}));

        // Yes (the P file alone this time): the lines in the history, the document emptied.
        this->spravy->Vymaz();
        Ovladac<QCheckBox>("CheckBoxZostava")->setChecked(false);
        Ovladac<QCheckBox>("CheckBoxExportOdsun")->setChecked(false);
        this->spravy->Odpovede << TOdpoved::Ano;
        Ovladac<QPushButton>("BitBtnVystup")->click();
        QCOMPARE(this->spravy->Texty().last(), QStringLiteral("Výstup je v poriadku ?"));
        // On Yes, presun receives every line with the same id, number, addresses, numbering and
        // dates as the snapshot.
        QCOMPARE(TestDB::Riadky(db(), historia), riadky);
        QCOMPARE(ZvieratVMriezke(), QStringList());
        // Both working tables are emptied as well as the grid, so the same movements cannot be
        // confirmed twice.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohybypom").toInt(), 0);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby09por01").toInt(), 0);
        QDir(Vystup()).removeRecursively();
    }

    // Without a chosen output or without lines nothing is made.
    // "Export do Excelu" of the document: its lines on a sheet with the
    // layout's captions, told to the user before the question.
    void vystupDoExcelu()
    {
        // The report checkbox stays on by default, and the P file is switched off before the
        // click.
        OtvorOkno([this] { okno->Vypln(QDate(2007, 1, 15), "CD0456", "12345678", "2"); });
        Ovladac<QPushButton>("BitBtnOK")->click();
        Ovladac<QCheckBox>("CheckBoxElForma")->setChecked(false);
        QTemporaryDir adresar;
        const QString subor = adresar.filePath("doklad.xlsx");
        spravy->Subory << subor;
        spravy->Odpovede << TOdpoved::Nie;
        this->spravy->Okna << NastaveniaZostavy(TVystupZostavy::Excel);
        Ovladac<QPushButton>("BitBtnVystup")->click();
        // The message uses native separators and the line count, 2.
        QCOMPARE(spravy->Texty(), (QStringList{"Zoznam je uložený v súbore " + QDir::toNativeSeparators(subor) + " (riadkov: 2).",
                                               "Výstup je v poriadku ?"}));
        QCOMPARE(spravy->Dialogy[0].Subor, QDir(dm->Nastavenia().Koren).filePath("Vystup/Doklad_AB0123_c42_2007-01-15.xlsx"));
        // the dates of the move and of the death as date cells
        QCOMPARE(CitajHarok(subor).Riadky, (QList<QStringList>{
            {"\"List\"|General", "\"Riadok\"|General", "\"Por.\"|General", "\"Štát\"|General",
             "\"Číslo zvieraťa\"|General", "\"Kód\"|General", "\"Premiestnené\"|General", "\"Úhyn\"|General"},
            {"1|General", "1|General", "1|General", "\"SK\"|@", "\"000000000501\"|@", "\"00\"|@",
             "15.01.2007|dd.mm.yyyy", "14.01.2007|dd.mm.yyyy"},
            {"1|General", "2|General", "2|General", "\"SK\"|@", "\"000000000502\"|@", "\"00\"|@",
             "15.01.2007|dd.mm.yyyy"}}));
    }

    // Without Výber OK there are no lines, so the first click reports no data.
    void bezVystupu()
    {
        OtvorOkno();
        Ovladac<QPushButton>("BitBtnVystup")->click();
        Ovladac<QCheckBox>("CheckBoxZostava")->setChecked(false);
        Ovladac<QCheckBox>("CheckBoxElForma")->setChecked(false);
        // Still with no lines but now with no output chosen, only the form message appears, so the
        // output choice is checked before the data.
        Ovladac<QPushButton>("BitBtnVystup")->click();
        QCOMPARE(spravy->Texty(), QStringList({"Nie sú žiadne dáta na výstup !", "Nie je zadaná forma výstupu !"}));
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Doklad premiestnenia ..."));
        // Only the two seeded confirmations remain in presun.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM presun").toInt(), 2);
    }
    // The "..." buttons pick a farm of Slovakia: the destination gets its
    // number and name, the trader its number; the focus is back in the field.
    void vyberFarmy_data()
    {
        QTest::addColumn<QString>("tlacidlo");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<QString>("nazovPotom");
        // Picking the destination fills its name from Farmy. Picking the trader fills only the
        // number, so its name field stays empty.
        QTest::newRow("kam") << "ButtonFarmaKam" << "MaskEditFarmaKam" << "EditNazovFarmyKam" << "Odberateľ & spol.";
        QTest::newRow("obchodník") << "ButtonFarmaObch" << "MaskEditObchodnik" << "EditNazovO" << "";
    }
    void vyberFarmy()
    {
        QFETCH(QString, tlacidlo);
        QFETCH(QString, pole);
        QFETCH(QString, nazov);
        QFETCH(QString, nazovPotom);
        OtvorOkno();
        // The queued handler fetches every row, because the model may load in batches, selects
        // CD0456 and confirms with BitBtnVyber. QVERIFY there returns from the handler only.
        spravy->Okna << OdpovedOknu([](QDialog &okno) {
            auto *vyber = qobject_cast<TFormSFarmy *>(&okno);
            QVERIFY(vyber);
            auto *model = TestOkno::Ovladac<QSqlQueryModel>(vyber, "ADOQuerySFarmy");
            while (model->canFetchMore())
                model->fetchMore();
            const int stlpec = model->record().indexOf("CisFarmy");
            for (int i = 0; i < model->rowCount(); ++i)
                if (model->index(i, stlpec).data().toString() == "CD0456")
                    TestOkno::Ovladac<QTableView>(vyber, "DBGridSFarmy")->selectRow(i);
            QTest::mouseClick(TestOkno::Ovladac<QPushButton>(vyber, "BitBtnVyber"), Qt::LeftButton);
        });
        QTest::mouseClick(okno->findChild<QToolButton *>(tlacidlo), Qt::LeftButton);
        QCOMPARE(okno->findChild<QLineEdit *>(pole)->text(), QStringLiteral("CD0456"));
        QCOMPARE(okno->findChild<QLineEdit *>(nazov)->text(), nazovPotom);
        QCOMPARE(okno->focusWidget(), okno->findChild<QLineEdit *>(pole));
    }
    // A file that cannot be written: the P file's error stops the run before
    // the E file and the question; an E file that cannot be written says so
    // and the run goes on to the question. Nothing reaches presun on No.
    void chybaZapisu_data()
    {
        // adresarJeSubor chooses which write fails, and texty are the messages expected once any
        // cause text is cut off.
        QTest::addColumn<bool>("adresarJeSubor");
        QTest::addColumn<QStringList>("texty");
        const QString nazovP = "P AB0123 CD0456_2_12345678 2007.01.15_HD_.xml";
        // A plain file named Vystup blocks the directory, so there is a single message: no P file,
        // no E file and no question.
        QTest::newRow("Vystup je súbor") << true << QStringList{
            "Adresár " + QDir::toNativeSeparators(QDir(TestDB::Nastavenia().Koren).filePath("Vystup/"))
            + " nie je možné vytvoriť."};
        // A directory with the E file's name blocks only that file, so the P file is saved, the E
        // file fails and the question still comes.
        QTest::newRow("súbor E je adresár") << false << QStringList{
            " Súbor \"" + nazovP + "\" pre NARV je uložený v adresári \""
                + QDir(TestDB::Nastavenia().Koren).filePath("Vystup/") + "\"",
            " Súbor pre farmu, kde sa zvieratá premiestňujú, nie je možné vytvoriť ! ",
            "Výstup je v poriadku ?"};
    }
    void chybaZapisu()
    {
        QFETCH(bool, adresarJeSubor);
        QFETCH(QStringList, texty);
        // Both a leftover directory and a leftover plain file named Vystup are removed, so each
        // row starts from the same state.
        QDir(Vystup()).removeRecursively();
        QFile::remove(Vystup().chopped(1));
        if (adresarJeSubor)
            QVERIFY(ZapisTestovySubor(Vystup().chopped(1), "x"));
        else
            QVERIFY(QDir().mkpath(Vystup() + "E AB0123 CD0456_2_12345678 2007.01.15_HD_.xml"));
        // The guard removes whichever blocker was made, even when a check fails early.
        const auto upratanie = qScopeGuard([this] {
            QDir(Vystup()).removeRecursively();
            QFile::remove(Vystup().chopped(1));
        });
        OtvorOkno([this] { okno->Vypln(QDate(2007, 1, 15), "CD0456", "12345678", "2"); });
        Ovladac<QCheckBox>("CheckBoxZostava")->setChecked(false);
        Ovladac<QCheckBox>("CheckBoxExportOdsun")->setChecked(true);
        Ovladac<QPushButton>("BitBtnOK")->click();
        // No is queued only where the question is asked. In the directory case no answer is
        // consumed.
        if (!adresarJeSubor)
            spravy->Odpovede << TOdpoved::Nie;
        Ovladac<QPushButton>("BitBtnVystup")->click();
        // The E file's message keeps its cause on a line of its own.
        QStringList zobrazene = spravy->Texty();
        // The system's cause after the newline differs by platform, so it is only checked for the
        // file name and "nie je možné zapísať: " and then cut off before the comparison.
        for (QString &text : zobrazene) {
            const qsizetype riadok = text.indexOf(QLatin1Char('\n'));
            if (riadok < 0)
                continue;
            QVERIFY2(text.mid(riadok + 1).startsWith(QStringLiteral("Súbor ")) &&
                         text.contains(QStringLiteral("E AB0123 CD0456_2_12345678 2007.01.15_HD_.xml nie je možné zapísať: ")),
                     qPrintable(text));
            text.truncate(riadok);
        }
        QCOMPARE(zobrazene, texty);
        // Neither case writes to presun, and the grid keeps both lines.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM presun").toInt(), 2);
        QCOMPARE(ZvieratVMriezke().size(), 2);
    }
    // Another workstation confirms a document of the farm while this one's
    // output, numbered 42, waits for its Yes: the other's number stands
    // alone in the history, nothing of this document is written, and the
    // grid offers the next number, under which Yes then records it.
    void cisloPotvrdeneInymPracoviskom()
    {
        QDir(Vystup()).removeRecursively();
        OtvorOkno([this] { okno->Vypln(QDate(2007, 1, 15), "CD0456", "12345678", "2"); });
        Ovladac<QCheckBox>("CheckBoxZostava")->setChecked(false);
        Ovladac<QPushButton>("BitBtnOK")->click();
        const QString historia = "SELECT Farma_id, KOD, ZDROJ_REG_CISLO, CIEL_REG_CISLO, RIADOK, REG_CISLO_ZV, DATUM_UD"
                                 " FROM presun ORDER BY Farma_id, KOD, RIADOK";
        const QString praca = "SELECT * FROM pohybypom ORDER BY id_pohybu";
        // A snapshot of the working copy, which a refused confirmation must leave unchanged.
        const QStringList riadkyPrace = TestDB::Riadky(db(), praca);
        spravy->Odpovede << TOdpoved::Ano;
        {
            // The other connection locks farm 3's FarlLic row and confirms number 42 for another
            // destination. Dokonci must return an empty string.
            TSubeznyZapis inePracovisko({"SELECT 1 FROM FarlLic WHERE Farma_ID = 3 FOR UPDATE",
                                         "INSERT INTO presun (Farma_id, KOD, ZDROJ_REG_CISLO, CIEL_REG_CISLO, RIADOK,"
                                         " REG_CISLO_ZV, DATUM_UD) VALUES (3, 42, 'AB0123', 'GH0999', 1,"
                                         " '000000000999', '15        01        07')"});
            Ovladac<QPushButton>("BitBtnVystup")->click();
            QCOMPARE(inePracovisko.Dokonci(), QString());
        }
        // mid(1) skips the P file's saved message, leaving the question and then the refusal
        // naming 42 and 43.
        QCOMPARE(spravy->Texty().mid(1), QStringList({"Výstup je v poriadku ?",
            "Doklad č. 42 tejto farmy medzitým potvrdilo iné pracovisko, nič nebolo zapísané. "
            "Vytvorte výstup znova: doklad dostane číslo 43."}));
        QCOMPARE(TestDB::Riadky(db(), historia), QStringList({
            "1|77|NULL|NULL|NULL|NULL|NULL", "3|41|NULL|NULL|NULL|NULL|NULL",
            "3|42|AB0123|GH0999|1|000000000999|15        01        07"}));
        QCOMPARE(TestDB::Riadky(db(), praca), riadkyPrace);
        // The grid now offers 43, one above the number the other workstation took.
        QCOMPARE(Ovladac<QSqlQueryModel>("ADOQueryPresunXML")->record(0).value("KOD").toInt(), 43);

        spravy->Vymaz();
        spravy->Odpovede << TOdpoved::Ano;
        // The second Yes records both lines under 43 as RIADOK 1 and 2 next to the other's 42.
        Ovladac<QPushButton>("BitBtnVystup")->click();
        QCOMPARE(spravy->Texty().mid(1), QStringList{"Výstup je v poriadku ?"});
        QCOMPARE(TestDB::Riadky(db(), historia), QStringList({
            "1|77|NULL|NULL|NULL|NULL|NULL", "3|41|NULL|NULL|NULL|NULL|NULL",
            "3|42|AB0123|GH0999|1|000000000999|15        01        07",
            "3|43|AB0123|CD0456|1|000000000501|15        01        07",
            "3|43|AB0123|CD0456|2|000000000502|15        01        07"}));
        // The file name carries no document number, so the second run replaces the first P file
        // and only one remains.
        QCOMPARE(QDir(Vystup()).entryList({"P *"}, QDir::Files).size(), 1);
        QDir(Vystup()).removeRecursively();
    }

    // The E file alone is written without the question: the history and
    // the document stay as they are.
    void lenSuborPreFarmu()
    {
        // A clean output directory, so the file listing below shows only what this run wrote.
        QDir(Vystup()).removeRecursively();
        OtvorOkno([this] { okno->Vypln(QDate(2007, 1, 15), "CD0456", "12345678", "2"); });
        Ovladac<QCheckBox>("CheckBoxZostava")->setChecked(false);
        Ovladac<QCheckBox>("CheckBoxElForma")->setChecked(false);
        // Only the E file is on, so the run ends after its message without the question.
        Ovladac<QCheckBox>("CheckBoxExportOdsun")->setChecked(true);
        Ovladac<QPushButton>("BitBtnOK")->click();
        Ovladac<QPushButton>("BitBtnVystup")->click();
        const QString nazovE = "E AB0123 CD0456_2_12345678 2007.01.15_HD_.xml";
        QCOMPARE(spravy->Texty(), QStringList({" Súbor \"" + nazovE
            + "\" pre farmu, kde sa zvieratá premiestňujú, je uložený v adresári \"" + Vystup() + "\""}));
        // Only the E file is on disk. With no P file written, presun keeps its two seeded rows and
        // the grid keeps its lines.
        QCOMPARE(QDir(Vystup()).entryList(QDir::Files), QStringList{nazovE});
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM presun").toInt(), 2);
        QCOMPARE(ZvieratVMriezke().size(), 2);
        QDir(Vystup()).removeRecursively();
    }
};

// Builds the application object and runs each private slot as a test, with each _data slot
// supplying its rows.
QTEST_MAIN(TestDoklad)
#include "tst_doklad.moc"
