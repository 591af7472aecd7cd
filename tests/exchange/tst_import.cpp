// The import of a transfer file: the reader's checks and their messages,
// the values it converts, the owner questions and the rows it writes,
// every column; a refused file writes nothing.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "OdpovedeOknam.h"
#include "FMajitelia.h"
#include "StavPriSprave.h"
#include "SubeznyZapis.h"
#include "TestDB.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UImportZvierat.h"
#include "ZaznamHlavneho.h"

using TRiadok = TestDB::TRiadok;
using TPolia = QMap<QString, QString>;

namespace {

// Generic structure message that most refusals in odmietnutySubor_data, zlaHodnota and vnorenie
// expect. Zlyhanie wraps it, with or without the farm names.
const QString chybaStruktury = QStringLiteral("Nesprávna štruktúra XML dokumentu alebo dát.");
// Default name Uloz writes under. Its source C33333 and target B20002 match the header defaults in
// Dokument. The "_HD_" part is what "cesta bez HD" drops to get a refusal.
const QString nazovSuboru = QStringLiteral("E C33333 B20002_0_ 2024.03.10_HD_.xml");
// %1 takes the number of animals in the file, e.g. arg(2) for the two-animal file in
// prisunNepovoleny. Both farm numbers are the header defaults of Dokument.
const QString otazkaPrisunu = QStringLiteral(
    "V importovanom súbore je prísun z farmy C33333 na farmu B20002 počet prisúvaných zvierat %1. Môžem urobiť "
    "prísun ? ");
const QString otazkaJednemu = QStringLiteral("Prisúvané zvieratá chceš prideliť jednému majiteľovi ? ");
// Follows a yes to otazkaJednemu in the owner cases, right before the owners window opens.
const QString upozornenieOkna = QStringLiteral(" V nasledujúcom okne výber majiteľa prisúvaných zvierat !");
// The hint that closes the questions when no owner is assigned. It comes after a no to
// otazkaJednemu, or after the owners window closes without a choice.
const QString bezMajitela = QStringLiteral(
    "Pridelenie majiteľa prisúvaným zvieratam si môžeš urobiť v menu Súbor - Priradenie majiteľa zvieratám .");
// Both snapshots are ordered, so before-and-after lists compare row by row.
const QString sqlRegistra = QStringLiteral("SELECT * FROM RegZv ORDER BY ZVStat, JCNARV");
const QString sqlPohybov = QStringLiteral("SELECT * FROM pohyby ORDER BY id_pohybu");
// A leftover of an earlier import in the staging table.
const char *const staryPom = "SK 000000000999";

// The closing message of a successful import, e.g. Hotovo(2) for the two animals of
// zvieraVRegistri. The "\n\r" sits in that order inside the expected text.
QString Hotovo(int pocet)
{
    return QStringLiteral("Import zvierat zo súboru od registrovaného chovateľa z farmy \"C33333\" na tunajšiu farmu "
                          "\"B20002\" prebehol v poriadku. \n\rPočet naimportovaných zvierat: %1.")
        .arg(pocet);
}
// sFarmami false gives the message without the farm names. The data sets use that for files
// refused before both farms are taken from the header: wrong root, path, species, missing or empty
// farm, an element nested in the header.
QString Zlyhanie(const QString &dovod, bool sFarmami = true)
{
    return QStringLiteral("Zvieratá zo súboru od registrovaného chovateľa") +
           (sFarmami ? QStringLiteral(" z farmy \"C33333\" na tunajšiu farmu \"B20002\"") : QString()) +
           QStringLiteral(" nie je možné naimportovať!\n\r") + dovod;
}
// meno as the owner question quotes it, e.g. "PD Dolný Háj , Dolný Háj" for IČO 31234567.
QString PrisunMajitela(const QString &meno)
{
    return " Prisúvané zvieratá majú byť pridelené majiteľovi " + meno + ". Je to správne? ";
}

// The file's animal: a heifer of two breeds with its dam, sire line,
// colour, production type and donor; a value "-" leaves its element out.
TPolia Zviera(const QString &cislo, const TPolia &zmeny = {})
{
    // The defaults pass every check: shares 62.5 + 37.5 = 100, birth 2023-04-05 before the
    // transfer date, codes from the code lists. A case then breaks just the value it changes.
    TPolia z{{"ZVStat", "SK"},       {"JCNARV", cislo},    {"OtLinia", "ELE"},      {"Otregister", "123"},
             {"MaStat", "SK"},       {"MaJCNARV", "000000000101"}, {"DatNar", "2023-04-05"},
             {"Pohlavie", "1"},      {"PL1", "HO"},        {"Pk1", "62.5"},         {"PL2", "SS"},
             {"Pk2", "37.5"},        {"PL3", ""},          {"Pk3", ""},             {"PL4", ""},
             {"Pk4", ""},            {"PL5", ""},          {"KodFarby", "05"},      {"SucklerCow", "true"},
             {"DairyCow", "false"},  {"DonorStat", "CZ"},  {"DonorJCNARV", "000000000777"}};
    // QMap::insert of a whole map replaces the keys both maps share, so `zmeny` overrides defaults
    // and may add keys such as ICO.
    z.insert(zmeny);
    return z;
}

// toHtmlEscaped turns &, <, > and " into entities. A value such as "A'<" thus keeps the file well
// formed, and the reader gets the raw text back.
QString Escapuj(const QString &text)
{
    return text.toHtmlEscaped();
}

// QMap iterates by key, so elements come out in alphabetical order, not in the order listed. "-"
// leaves the element out entirely, while "" writes an empty element; several cases tell these two
// apart.
QString Prvky(const TPolia &polia, const QString &odsadenie)
{
    QString xml;
    for (auto it = polia.begin(); it != polia.end(); ++it)
        if (it.value() != "-")
            xml += odsadenie + "<" + it.key() + ">" + Escapuj(it.value()) + "</" + it.key() + ">\n";
    return xml;
}

// A transfer file as the movement document writes it, the header's
// elements changed or left out ("-") by the case.
QByteArray Dokument(const QList<TPolia> &zvierata, const TPolia &hlavicka = {})
{
    // An empty CIEL_ICO means the file names no owner. The owner cases rely on this.
    TPolia h{{"ZDROJ_REG_CISLO", "C33333"}, {"CIEL_REG_CISLO", "B20002"}, {"CIEL_ICO", ""}, {"DATUM", "2024-03-10"}};
    h.insert(hlavicka);
    // One element per line, header indented one space, riadok two, values three. zlaHodnota counts
    // these newlines to find the line a riadok starts on.
    QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<narv>\n" + Prvky(h, " ") + " <riadky>\n";
    for (const TPolia &z : zvierata)
        xml += "  <riadok>\n" + Prvky(z, "   ") + "  </riadok>\n";
    xml += " </riadky>\n</narv>\n";
    // UTF-8 bytes, matching the encoding the declaration names.
    return xml.toUtf8();
}

// The animal's register row after the import onto farm B20002 (id 2).
TRiadok Register(const QString &cislo, const TRiadok &zmeny = {})
{
    // "<NULL>" is the text the comparisons use for SQL NULL (hodnoty builds the same with IFNULL).
    // Empty file shares Pk3/Pk4 are expected as 0. UzitZam "1" is what SucklerCow true with
    // DairyCow false gives here. Vlastnik_ID "0" means no owner.
    TRiadok r{{"Farma_ID", "2"},       {"Vlastnik_ID", "0"},   {"ZVStat", "SK"},          {"JCNARV", cislo},
              {"LUC", "<NULL>"},       {"PUC", "<NULL>"},      {"OtStat", ""},            {"OtJCNARV", ""},
              {"OtLinia", "ELE"},      {"Otregister", "123"},  {"MaStat", "SK"},          {"MaJCNARV", "000000000101"},
              {"DatNar", "2023-04-05"}, {"DatUh", "<NULL>"},   {"Pohlavie", "1"},         {"PL1", "HO"},
              {"Pk1", "62.5"},         {"PL2", "SS"},          {"Pk2", "37.5"},           {"PL3", ""},
              {"Pk3", "0"},            {"PL4", ""},            {"Pk4", "0"},              {"PL5", ""},
              {"KodFarby", "05"},      {"KodPKrvi", "<NULL>"}, {"UzitZam", "1"},          {"ET", "<NULL>"},
              {"Import", "<NULL>"},    {"PovZVStat", ""},      {"PovJCNARV", ""},         {"DonorStat", "CZ"},
              {"DonorJCNARV", "000000000777"}, {"VlastnaPoznamka", ""}};
    // Changes override the defaults by key, e.g. {"Vlastnik_ID", "1"} in zvieraVRegistri.
    r.insert(zmeny);
    return r;
}

// A movement as the import writes it: the columns it names, the rest NULL.
TRiadok Pohyb(const TRiadok &hodnoty)
{
    // Every listed column starts as "<NULL>", so callers name only what the import fills in. Any
    // column left unset must come out NULL in the database.
    TRiadok riadok;
    for (const char *stlpec :
         {"Farma_ID", "Vlastnik_ID", "Udal_ID", "ZVStat", "JCNARV", "DatUdal", "POCisFarmy", "OVlastnik", "PoStat",
          "Poznamka", "LUC", "PUC", "OtLinia", "Otregister", "OtStat", "OtJCNARV", "MaStat", "MaJCNARV", "DatNar",
          "DatUh", "Pohlavie", "PL1", "Pk1", "PL2", "Pk2", "PL3", "Pk3", "PL4", "Pk4", "PL5", "KodFarby", "KodPKrvi",
          "Hlas", "PovStat", "PovNARV", "Rusenie", "Uzivatel_ID", "DonorStat", "DonorJCNARV", "UzitZam"})
        riadok[stlpec] = "<NULL>";
    // "<nový>" and "<teraz>" are the placeholders NovePohyby puts in for the generated id and a
    // recent DatumEvid. DatUdal is the header DATUM of Dokument.
    riadok.insert({{"id_pohybu", "<nový>"}, {"Farma_ID", "2"}, {"DatUdal", "2024-03-10"}, {"DatumEvid", "<teraz>"},
                   {"ZVStat", "SK"}});
    // Caller values go last, so they win over the fixed ones.
    riadok.insert(hodnoty);
    return riadok;
}

// The arrival of the animal with its register data (changed by `zmeny`).
TRiadok Prisun(const QString &cislo, const QString &vlastnik, const TRiadok &zmeny = {})
{
    // Event 18 with the note "prísun 00", which initTestCase sets on the code list. The departure
    // farm is the file's source C33333.
    TRiadok p = Pohyb({{"Vlastnik_ID", vlastnik}, {"Udal_ID", "18"}, {"JCNARV", cislo}, {"POCisFarmy", "C33333"},
                       {"PoStat", ""}, {"Poznamka", "prísun 00"}});
    // Taken from the expected register row, so a change in `zmeny` (e.g. UzitZam "2") is expected
    // in the register and the arrival alike.
    const TRiadok r = Register(cislo, zmeny);
    for (const char *stlpec : {"OtLinia", "Otregister", "MaStat", "MaJCNARV", "DatNar", "Pohlavie", "PL1", "Pk1",
                               "PL2", "Pk2", "PL3", "Pk3", "PL4", "Pk4", "PL5", "KodFarby", "UzitZam", "DonorStat",
                               "DonorJCNARV"})
        p[stlpec] = r[stlpec];
    return p;
}

// The change to the owner with this IČO and id right after the arrival.
QList<TRiadok> ZmenaMajitela(const QString &cislo, const QString &ico, const QString &vlastnik)
{
    // Two rows: a departure (event 19, "odsun 00") from owner 0 that names the new owner's IČO in
    // OVlastnik, then an arrival (event 18) to that owner on the own farm B20002. Of the animal
    // data, only Pohlavie is set, and only on the departure.
    return {Pohyb({{"Vlastnik_ID", "0"}, {"Udal_ID", "19"}, {"JCNARV", cislo}, {"POCisFarmy", "B20002"},
                   {"OVlastnik", ico}, {"Poznamka", "odsun 00"}, {"Pohlavie", "1"}}),
            Pohyb({{"Vlastnik_ID", vlastnik}, {"Udal_ID", "18"}, {"JCNARV", cislo}, {"POCisFarmy", "B20002"},
                   {"Poznamka", "prísun 00"}})};
}

} // namespace

// Each test writes a file into m_adresar and runs it through Importuj. It then compares the
// messages recorded in spravy and the register and movement tables before and after.
class TestImport : public TTestSDatabazou
{
    Q_OBJECT

    TZaznamHlavneho hlavny;
    // Created in init and reset in cleanup, so every test gets a fresh owners window.
    std::unique_ptr<TFormMajitelia> majitelia;
    QString m_adresar;

    // Opening or writing fewer bytes than given fails the test through qFail. The path is returned
    // either way.
    QString Uloz(const QByteArray &obsah, const QString &nazov = nazovSuboru)
    {
        const QString cesta = QDir(m_adresar).filePath(nazov);
        QFile subor(cesta);
        if (!subor.open(QIODevice::WriteOnly) || subor.write(obsah) != obsah.size())
            QTest::qFail("súbor sa nedá zapísať", __FILE__, __LINE__);
        return cesta;
    }
    // The import as the main window runs it: the owners window chooses the
    // owner with this IČO (none: closed without a choice).
    TVysledokImportu Importuj(const QString &cesta, const QString &vybraneICO = {})
    {
        // The import asks the caller for the owner through this callback. Only VyberMajitela is
        // set here.
        TOknaImportu okna;
        // The handler for the next dialog is queued before majitelia->Vyber() is called, so it is
        // waiting when the owners window appears.
        okna.VyberMajitela = [&] {
            // vybraneICO is captured by reference. That holds because ImportujZvierata runs and
            // returns inside Importuj.
            spravy->Okna << OdpovedOknu([&](QDialog &okno) {
                // With no IČO given, the window closes with nothing chosen. "okno bez výberu"
                // expects bezMajitela and owner 0 from that.
                if (vybraneICO.isEmpty())
                    return;  // closed as Esc closes it
                auto *mriezka = TestOkno::Ovladac<QTableView>(&okno, "DBGridMajitelia");
                auto *model = TestOkno::Ovladac<QSqlTableModel>(&okno, "ADOQueryMajitelia");
                // Selects the row whose ICO_RC matches. If none matches, no row is made current
                // and the click still follows.
                for (int i = 0; i < model->rowCount(); ++i)
                    if (model->record(i).value("ICO_RC").toString() == vybraneICO)
                        mriezka->setCurrentIndex(model->index(i, 1));
                QTest::mouseClick(TestOkno::Ovladac<QPushButton>(&okno, "BitBtnVyber"), Qt::LeftButton);
            });
            return majitelia->Vyber();
        };
        // Runs the same entry point the main window uses, with the test's callbacks.
        return ImportujZvierata(*dm, cesta, okna);
    }
    // Rows with id_pohybu above 6 are the ones the tests count as new.
    QList<TRiadok> NovePohyby() const
    {
        // The extra column `teraz` is 1 when DatumEvid lies within 60 seconds of NOW, so the check
        // does not depend on the exact second of the write.
        QList<TRiadok> pohyby = TestDB::RiadkyPodlaStlpcov(
            db(), "SELECT *, ABS(TIMESTAMPDIFF(SECOND, DatumEvid, NOW())) <= 60 AS teraz FROM pohyby "
                  "WHERE id_pohybu > 6 ORDER BY id_pohybu");
        for (TRiadok &p : pohyby) {
            // The generated id is replaced, so expectations need not know the auto-increment
            // value.
            p["id_pohybu"] = "<nový>";
            // take() removes the helper column, so it never shows in the compared row.
            if (p.take("teraz") == "1")
                p["DatumEvid"] = "<teraz>";
        }
        return pohyby;
    }
    TRiadok RegisterZvierata(const QString &cislo) const
    {
        const QList<TRiadok> r = TestDB::RiadkyPodlaStlpcov(db(), "SELECT * FROM RegZv WHERE JCNARV='" + cislo + "'");
        // An animal not in the register gives an empty row rather than a failure.
        return r.isEmpty() ? TRiadok{} : r.first();
    }

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        // The notes of events 18 and 19 are set to what Prisun and ZmenaMajitela expect in
        // Poznamka. cleanupTestCase clears them again.
        TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='prísun 00' WHERE Udal_ID=18");
        TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='odsun 00' WHERE Udal_ID=19");
        // The import directory under the build-time test home; init empties and recreates it.
        m_adresar = QStringLiteral(VURADEDE_TEST_HOME "/import");
    }
    void cleanupTestCase() { TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='' WHERE Udal_ID IN (18, 19)"); }
    void init()
    {
        ZacniTest();
        // Removed and recreated, so no file from an earlier test can be read.
        QDir(m_adresar).removeRecursively();
        QVERIFY(QDir().mkpath(m_adresar));
        VYKONAJ_SQL(db(), "DROP TEMPORARY TABLE IF EXISTS regzvpom");
        // The staging table is rebuilt for every test with one leftover row (SK 000000000999). Pk1
        // is float(4,1), which is why a staged 100 reads back as "100.0".
        VYKONAJ_SQL(db(), "CREATE TEMPORARY TABLE RegZvPom (ZVStat varchar(2), JCNARV varchar(12), Pk1 float(4,1))");
        VYKONAJ_SQL(db(), "INSERT INTO RegZvPom VALUES ('SK', '000000000999', NULL)");
        // hlavny is passed to the owners window, as the main window would pass itself.
        majitelia = std::make_unique<TFormMajitelia>(*dm, hlavny);
    }
    void cleanup()
    {
        // The window goes before SkonciTest ends the test's database work.
        majitelia.reset();
        SkonciTest();
    }

    // A file refused before anything is written: its closing message, the
    // register and the movements untouched, the staging table left empty
    // (or, for a file that cannot be read, not even made again).
    void odmietnutySubor_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<QString>("sprava");
        // 1 means the leftover row survived because the file could not be read. 0 means the
        // staging table was emptied.
        QTest::addColumn<int>("pomocnych");  // rows left in RegZvPom
        // One valid animal, so only the altered part of the file can cause the refusal.
        const QList<TPolia> jedno{Zviera("000000000601")};
        // Unreadable XML and a missing file share the "cannot open" message and the Informacia
        // icon, and both leave the leftover staging row.
        QTest::newRow("pokazené XML") << QByteArray("<narv><riadky><riadok></narv>") << nazovSuboru
                                      << "Súbor zo zvoleného priečinka nie je možné otvoriť" << 1;
        // The empty name makes odmietnutySubor skip writing, so the path names a file that does
        // not exist.
        QTest::newRow("žiadny súbor") << QByteArray() << QString() << "Súbor zo zvoleného priečinka nie je možné otvoriť"
                                      << 1;
        // QByteArray::replace changes every occurrence, so both root tags become "iny" and the XML
        // stays well formed.
        QTest::newRow("iný koreň") << Dokument(jedno).replace("narv>", "iny>") << nazovSuboru
                                   << Zlyhanie(chybaStruktury, false) << 0;
        QTest::newRow("cesta bez HD") << Dokument(jedno) << "E C33333 B20002_0_ 2024.03.10.xml"
                                      << Zlyhanie(chybaStruktury, false) << 0;
        // A species element other than HD is refused.
        QTest::newRow("iný druh zvierat")
            << Dokument(jedno).replace("<narv>", "<narv><DRUHZVIERAT>OV</DRUHZVIERAT>") << nazovSuboru
            << Zlyhanie(chybaStruktury, false) << 0;
        // "-" removes the source farm element, while the next case keeps the target element but
        // empties it.
        QTest::newRow("bez zdrojovej farmy") << Dokument(jedno, {{"ZDROJ_REG_CISLO", "-"}}) << nazovSuboru
                                             << Zlyhanie(chybaStruktury, false) << 0;
        QTest::newRow("prázdna cieľová farma") << Dokument(jedno, {{"CIEL_REG_CISLO", ""}}) << nazovSuboru
                                               << Zlyhanie(chybaStruktury, false) << 0;
        // A target farm that is not in the database gets its own reason, with the file's target
        // number quoted.
        QTest::newRow("cieľová farma nie je vlastná")
            << Dokument(jedno, {{"CIEL_REG_CISLO", "X99999"}}) << nazovSuboru
            << QStringLiteral("Zvieratá zo súboru od registrovaného chovateľa z farmy \"C33333\" na tunajšiu farmu "
                              "\"X99999\" nie je možné naimportovať!\n\rFarma číslo \"X99999\" nie je v databáze.")
            << 0;
        // From here on, the farms are read before the refusal, so the message names them.
        QTest::newRow("bez dátumu") << Dokument(jedno, {{"DATUM", ""}}) << nazovSuboru << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("bez zvierat") << Dokument({}) << nazovSuboru << Zlyhanie(chybaStruktury) << 0;
        // Both the opening and closing tag are renamed, so the file is well formed but has no
        // riadky.
        QTest::newRow("bez riadkov") << Dokument(jedno).replace("riadky>", "zvierata>") << nazovSuboru
                                     << Zlyhanie(chybaStruktury) << 0;
        // Elements nested where the format has text are refused as they come.
        QTest::newRow("prvok v hodnote") << Dokument(jedno).replace("<PL1>HO</PL1>", "<PL1><b>HO</b></PL1>")
                                         << nazovSuboru << Zlyhanie(chybaStruktury) << 0;
        // The header is written alphabetically, so DATUM comes before ZDROJ_REG_CISLO. The
        // expected message names no farms here.
        QTest::newRow("prvok v hlavičke") << Dokument(jedno).replace("<DATUM>", "<DATUM><b/>") << nazovSuboru
                                          << Zlyhanie(chybaStruktury, false) << 0;
        // An unknown element inside riadky is refused even though it wraps a riadok.
        QTest::newRow("neznámy prvok v riadkoch")
            << Dokument(jedno).replace("<riadky>", "<riadky><iny><riadok/></iny>") << nazovSuboru
            << Zlyhanie(chybaStruktury) << 0;
    }
    void odmietnutySubor()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, nazov);
        QFETCH(QString, sprava);
        QFETCH(int, pomocnych);
        // For "žiadny souboru" nothing is written; any other case saves its content under its
        // name.
        const QString cesta = nazov.isEmpty() ? QDir(m_adresar).filePath(nazovSuboru) : Uloz(obsah, nazov);
        const QStringList register_ = TestDB::Riadky(db(), sqlRegistra);
        const QStringList pohyby = TestDB::Riadky(db(), sqlPohybov);
        const TVysledokImportu vysledok = Importuj(cesta);
        QVERIFY(!vysledok.Hotovo);
        QCOMPARE(spravy->Texty(), QStringList{sprava});
        // The icon follows the staging count: Informacia when the leftover row stayed, Chyba for
        // every refusal after the file was read.
        QCOMPARE(spravy->Zaznam.first().Ikona, pomocnych ? TIkona::Informacia : TIkona::Chyba);
        QCOMPARE(TestDB::Riadky(db(), sqlRegistra), register_);
        QCOMPARE(TestDB::Riadky(db(), sqlPohybov), pohyby);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM RegZvPom").toInt(), pomocnych);
    }

    // A value its field does not take refuses the whole file before
    // anything is written, naming the riadok (and its line in the file),
    // the animal and the field: the same rules as a typed arrival, the
    // codes from their code lists, the lengths of the columns.
    void zlaHodnota_data()
    {
        QTest::addColumn<TPolia>("zmeny");     // of the bad animal, after `predtym` good ones
        QTest::addColumn<TPolia>("hlavicka");
        QTest::addColumn<int>("predtym");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("hodnota");  // as the message quotes it
        QTest::addColumn<QString>("dovod");
        // The reasons the message ends with, shared by several cases each.
        const QString znacka = "číslo zvieraťa má mať 1 až 12 číslic 0 až 9 a nesmie byť nulové.";
        const QString stat = "štát nie je v číselníku štátov.";
        const QString pohlavie = "pohlavie má byť 1 alebo 2.";
        const QString datum = "nie je platný dátum v tvare rrrr-mm-dd.";
        const QString podiel = "podiel krvi má byť číslo od 0 do 100 s najviac jedným desatinným miestom za bodkou.";
        const QString register_ = "číslo registra otca má byť celé číslo od 0 do 32767.";
        const QString priznak = "má byť true alebo false.";
        // A header date after today is refused with today's date in the reason.
        const QString dnes = QDate::currentDate().toString(Qt::ISODate);
        // One animal row, after `predtym` good animals (1 by default), with the header unchanged.
        const auto riadok = [](const char *meno, const TPolia &zmeny, const QString &pole, const QString &hodnota,
                               const QString &dovod, int predtym = 1) {
            QTest::newRow(meno) << zmeny << TPolia{} << predtym << pole << hodnota << dovod;
        };
        riadok("písmená v čísle", {{"JCNARV", "ABCDEFGHIJKL"}}, "JCNARV", "ABCDEFGHIJKL", znacka);
        // Digits outside ASCII 0-9 are refused even though they are numeric characters.
        riadok("arabsko-indické číslice", {{"JCNARV", "٠٠٠٠٠٠٠٠٠٦٠٢"}}, "JCNARV", "٠٠٠٠٠٠٠٠٠٦٠٢", znacka);
        riadok("apostrof v čísle", {{"JCNARV", "00000000'55"}}, "JCNARV", "00000000'55", znacka);
        riadok("13 číslic", {{"JCNARV", "1234567890123"}}, "JCNARV", "1234567890123", znacka);
        riadok("samé nuly", {{"JCNARV", "0000"}}, "JCNARV", "0000", znacka);
        // A missing element is quoted as an empty value.
        riadok("bez čísla", {{"JCNARV", "-"}}, "JCNARV", "", znacka);
        // "601" becomes 000000000601, the number of the good animal before it. The import counts
        // it as the same animal twice.
        riadok("to isté zviera bez núl", {{"JCNARV", "601"}}, "JCNARV", "601", "zviera je v súbore dvakrát.");
        riadok("štát XX", {{"ZVStat", "XX"}}, "ZVStat", "XX", stat);
        riadok("štát S", {{"ZVStat", "S"}}, "ZVStat", "S", stat);
        riadok("štát malými", {{"ZVStat", "sk"}}, "ZVStat", "sk", stat);
        riadok("pohlavie X", {{"Pohlavie", "X"}}, "Pohlavie", "X", pohlavie);
        riadok("bez pohlavia", {{"Pohlavie", "-"}}, "Pohlavie", "", pohlavie);
        riadok("narodenie 2099", {{"DatNar", "2099-01-01"}}, "DatNar", "2099-01-01",
               "dátum narodenia je neskorší ako dátum presunu (DATUM).");
        // One day after the header DATUM 2024-03-10 is already too late.
        riadok("narodenie po prísune", {{"DatNar", "2024-03-11"}}, "DatNar", "2024-03-11",
               "dátum narodenia je neskorší ako dátum presunu (DATUM).");
        // 1900-01-01 is the earliest date accepted.
        riadok("narodenie 1899", {{"DatNar", "1899-12-30"}}, "DatNar", "1899-12-30", "dátum je skorší ako 1900-01-01.");
        riadok("narodenie bodkami", {{"DatNar", "05.04.2023"}}, "DatNar", "05.04.2023", datum);
        // Right form but no such day.
        riadok("31. apríl", {{"DatNar", "2023-04-31"}}, "DatNar", "2023-04-31", datum);
        riadok("Pk1 záporný", {{"Pk1", "-50"}}, "Pk1", "-50", podiel);
        riadok("Pk1 s čiarkou", {{"Pk1", "62,5"}}, "Pk1", "62,5", podiel);
        riadok("Pk1 dve desatinné", {{"Pk1", "62.55"}}, "Pk1", "62.55", podiel);
        riadok("Pk3 1000", {{"Pk3", "1000"}}, "Pk3", "1000", podiel);
        // PL2/Pk2 are cleared, so 100.5 fails on its own range, not on the sum.
        riadok("Pk1 nad 100", {{"Pk1", "100.5"}, {"PL2", ""}, {"Pk2", ""}}, "Pk1", "100.5", podiel);
        riadok("Pk2 so SQL", {{"Pk2", "1); DROP TABLE RegZv; --"}}, "Pk2", "1); DROP TABLE RegZv; --", podiel);
        // 62.5 + 60 = 122.5, over 100, though each share is in range.
        riadok("súčet nad 100", {{"Pk2", "60"}}, "Pk2", "60", "súčet podielov krvi je väčší ako 100 %.");
        riadok("register -5", {{"Otregister", "-5"}}, "Otregister", "-5", register_);
        riadok("register s písmenom", {{"Otregister", "12a"}}, "Otregister", "12a", register_);
        // 32767 is accepted ("krajné hodnoty"); 32768 is one past it.
        riadok("register nad stĺpec", {{"Otregister", "32768"}}, "Otregister", "32768", register_);
        riadok("neznáme plemeno", {{"PL2", "QQ"}}, "PL2", "QQ", "plemeno nie je v číselníku plemien.");
        // PL5 takes no three-letter code.
        riadok("dlhé plemeno", {{"PL5", "HOX"}}, "PL5", "HOX", "plemeno nie je v číselníku plemien.");
        riadok("neznáma farba", {{"KodFarby", "99"}}, "KodFarby", "99", "farba nie je v číselníku farieb.");
        riadok("línia s apostrofom", {{"OtLinia", "A'<"}}, "OtLinia", "A'<", "línia otca nie je v číselníku línií.");
        riadok("dlhá línia", {{"OtLinia", "ELEV"}}, "OtLinia", "ELEV", "línia otca nie je v číselníku línií.");
        riadok("štát matky", {{"MaStat", "XX"}}, "MaStat", "XX", stat);
        // The mother's number stays the default, so an empty state is refused. An empty number
        // together with an empty state is accepted in hodnoty.
        riadok("číslo matky bez štátu", {{"MaStat", ""}}, "MaStat", "", stat);
        riadok("číslo matky", {{"MaJCNARV", "00000000010A"}}, "MaJCNARV", "00000000010A", znacka);
        riadok("číslo donorky so SQL", {{"DonorJCNARV", "\\'); --"}}, "DonorJCNARV", "\\'); --", znacka);
        // Only true/false pass, in any letter case, as hodnoty accepts TRUE and True.
        riadok("príznak áno", {{"SucklerCow", "ano"}}, "SucklerCow", "ano", priznak);
        riadok("príznak 1", {{"DairyCow", "1"}}, "DairyCow", "1", priznak);
        // 11 characters against the 10 allowed.
        riadok("dlhé IČO", {{"ICO", "12345678901"}}, "ICO", "12345678901", "IČO má mať najviac 10 znakov.");
        // 9999 good animals plus the bad one make 10000 riadky; the message names riadok 10000.
        riadok("10000 riadkov, posledný zlý", {{"DatNar", "2023-04-31"}}, "DatNar", "2023-04-31", datum, 9999);
        // predtym -1 marks a header case: one good animal and no bad one. The message says
        // "hlavička", and the quoted value is the header's.
        const auto hlavicka = [](const char *meno, const TPolia &zmeny, const QString &pole, const QString &dovod) {
            QTest::newRow(meno) << TPolia{} << zmeny << -1 << pole << zmeny.value(pole) << dovod;
        };
        // The reason quotes today's date, taken from dnes.
        hlavicka("dátum 2099", {{"DATUM", "2099-12-31"}}, "DATUM", "dátum je neskorší ako " + dnes + ".");
        hlavicka("dátum 0001", {{"DATUM", "0001-01-01"}}, "DATUM", "dátum je skorší ako 1900-01-01.");
        hlavicka("zlý dátum", {{"DATUM", "2024-02-30"}}, "DATUM", datum);
        hlavicka("dátum s apostrofom", {{"DATUM", "2024-03-10'"}}, "DATUM", datum);
        // Five and seven characters around the required six. The message also shows this farm
        // instead of C33333.
        hlavicka("krátka farma pôvodu", {{"ZDROJ_REG_CISLO", "C3333"}}, "ZDROJ_REG_CISLO",
                 "číslo farmy má mať 6 znakov: písmeno a päť číslic.");
        hlavicka("dlhá farma pôvodu", {{"ZDROJ_REG_CISLO", "C333333"}}, "ZDROJ_REG_CISLO",
                 "číslo farmy má mať 6 znakov: písmeno a päť číslic.");
        hlavicka("dlhé IČO cieľa", {{"CIEL_ICO", "12345678901"}}, "CIEL_ICO", "IČO má mať najviac 10 znakov.");
    }
    void zlaHodnota()
    {
        QFETCH(TPolia, zmeny);
        QFETCH(TPolia, hlavicka);
        QFETCH(int, predtym);
        QFETCH(QString, pole);
        QFETCH(QString, hodnota);
        QFETCH(QString, dovod);
        QList<TPolia> zvierata;
        // std::max keeps at least one good animal in header cases. Animal i gets 600 + i padded to
        // 12 digits, e.g. 000000000601.
        for (int i = 1; i <= std::max(predtym, 1); ++i)
            zvierata << Zviera(QStringLiteral("%1").arg(600 + i, 12, 10, QLatin1Char('0')));
        // The bad animal comes last, under a number no good animal has.
        if (predtym >= 0)
            zvierata << Zviera("000000000599", zmeny);
        const QByteArray obsah = Dokument(zvierata, hlavicka);
        QString kde = "hlavička";
        if (predtym >= 0) {
            // The line of the file where the bad riadok begins.
            const qsizetype zaciatok = obsah.lastIndexOf("<riadok>");
            const int riadokSuboru = int(obsah.left(zaciatok).count('\n')) + 1;
            // An element left out ("-") is named with an empty value in the message.
            const auto text = [&zmeny](const char *pole, const QString &inak) {
                const QString hodnota = zmeny.value(pole, inak);
                return hodnota == "-" ? QString() : hodnota;
            };
            // The riadok's number counts from 1, so after one good animal the bad one is riadok 2.
            kde = QStringLiteral("riadok %1 (riadok súboru %2), zviera %3 %4")
                      .arg(predtym + 1)
                      .arg(riadokSuboru)
                      .arg(text("ZVStat", "SK"), text("JCNARV", "000000000599"));
        }
        QString sprava =
            Zlyhanie("Chybný údaj v súbore – " + kde + ", pole " + pole + " \"" + hodnota + "\": " + dovod);
        // A changed source farm changes the farm the message names.
        if (hlavicka.contains("ZDROJ_REG_CISLO"))
            sprava.replace("z farmy \"C33333\"", "z farmy \"" + hlavicka["ZDROJ_REG_CISLO"] + "\"");
        const QList<TRiadok> register_ = TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra);
        const QStringList pohyby = TestDB::Riadky(db(), sqlPohybov);
        QVERIFY(!Importuj(Uloz(obsah)).Hotovo);
        QCOMPARE(spravy->Texty(), QStringList{sprava});
        QCOMPARE(spravy->Zaznam.first().Ikona, TIkona::Chyba);
        // The register is compared column by column, so nothing may change in any row.
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra)), TestDB::Text(register_));
        QCOMPARE(TestDB::Riadky(db(), sqlPohybov), pohyby);
        // A refused value leaves the staging table empty, the leftover included.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM RegZvPom").toInt(), 0);
    }

    // An element nested 200,000 deep is refused as soon as the reader
    // reaches the first level the format does not have.
    void vnorenie_data()
    {
        QTest::addColumn<QByteArray>("pred");  // the file up to the nesting
        QTest::addColumn<QString>("sprava");
        QTest::newRow("v hodnote zvieraťa")
            << Dokument({Zviera("000000000601")}).left(Dokument({Zviera("000000000601")}).indexOf("<DairyCow>") + 10)
            << Zlyhanie(chybaStruktury);
        // Nesting right under the root, before any header element, so no farms are named.
        QTest::newRow("pod koreňom") << QByteArray("<?xml version=\"1.0\"?>\n<narv>\n") << Zlyhanie(chybaStruktury, false);
    }
    void vnorenie()
    {
        QFETCH(QByteArray, pred);
        QFETCH(QString, sprava);
        constexpr int hlbka = 200000;
        // Opening and closing tags are balanced. The tail then closes the animal's elements, which
        // is irrelevant to the root case, since it is refused at the first <a>.
        const QByteArray obsah = pred + QByteArray("<a>").repeated(hlbka) + QByteArray("</a>").repeated(hlbka) +
                                 "</DairyCow></riadok></riadky></narv>\n";
        const QString cesta = Uloz(obsah);
        const QStringList register_ = TestDB::Riadky(db(), sqlRegistra);
        const QStringList pohyby = TestDB::Riadky(db(), sqlPohybov);
        QElapsedTimer cas;
        cas.start();
        QVERIFY(!Importuj(cesta).Hotovo);
        // The refusal must come in under a second, not after walking all 200000 levels.
        QCOMPARE_LT(cas.elapsed(), 1000);
        QCOMPARE(spravy->Texty(), QStringList{sprava});
        QCOMPARE(TestDB::Riadky(db(), sqlRegistra), register_);
        QCOMPARE(TestDB::Riadky(db(), sqlPohybov), pohyby);
    }

    // The values the reader converts: sexes of a file that names its
    // species, production type flags, colour, a missing share, text with a
    // quote and a "<"; each lands in the register and the arrival alike.
    // The questions come with the staging committed and nothing else
    // written; the closing message after the commit.
    void hodnoty_data()
    {
        QTest::addColumn<bool>("druh");
        QTest::addColumn<TPolia>("subor");
        QTest::addColumn<TRiadok>("zmeny");
        // Pk1 as it reads back from the staging table.
        QTest::addColumn<QString>("pomocny");  // Pk1 staged
        QTest::newRow("ako zo súboru") << false << TPolia{} << TRiadok{} << "62.5";
        // A file that names species HD turns sex 1 into 2 and 2 into 1. Without the species
        // element, the sex is kept.
        QTest::newRow("s druhom samica na samca") << true << TPolia{} << TRiadok{{"Pohlavie", "2"}} << "62.5";
        QTest::newRow("s druhom samec na samicu") << true << TPolia{{"Pohlavie", "2"}} << TRiadok{{"Pohlavie", "1"}}
                                                  << "62.5";
        QTest::newRow("bez druhu samec") << false << TPolia{{"Pohlavie", "2"}} << TRiadok{{"Pohlavie", "2"}} << "62.5";
        QTest::newRow("SucklerCow TRUE") << false << TPolia{{"SucklerCow", "TRUE"}} << TRiadok{} << "62.5";
        // SucklerCow stays true by default, so both true gives UzitZam 2.
        QTest::newRow("obe pravdivé") << false << TPolia{{"DairyCow", "True"}} << TRiadok{{"UzitZam", "2"}} << "62.5";
        // False and missing flags give an empty UzitZam.
        QTest::newRow("žiadne") << false << TPolia{{"SucklerCow", "false"}, {"DairyCow", "-"}}
                                << TRiadok{{"UzitZam", ""}} << "62.5";
        // A one-digit colour is stored as "05", the default expectation.
        QTest::newRow("farba 5") << false << TPolia{{"KodFarby", "5"}} << TRiadok{} << "62.5";
        // A missing or empty share is staged as NULL but lands as 0 in the register and the
        // arrival.
        QTest::newRow("chýba Pk1") << false << TPolia{{"Pk1", "-"}} << TRiadok{{"Pk1", "0"}} << "<NULL>";
        QTest::newRow("prázdny Pk1") << false << TPolia{{"Pk1", ""}} << TRiadok{{"Pk1", "0"}} << "<NULL>";
        // Ear tags take the register's form before any look-up.
        QTest::newRow("čísla bez núl") << false
                                       << TPolia{{"JCNARV", " 601"}, {"MaJCNARV", "101"}, {"DonorJCNARV", "777 "}}
                                       << TRiadok{} << "62.5";
        // An empty mother and a missing donor stay empty. Spaces around values are dropped: " HO "
        // lands as HO.
        QTest::newRow("bez matky a donorky, hodnoty s medzerami")
            << false << TPolia{{"MaStat", ""}, {"MaJCNARV", ""}, {"DonorStat", "-"}, {"DonorJCNARV", "-"},
                               {"PL1", " HO "}, {"Pk1", " 62.5"}}
            << TRiadok{{"MaStat", ""}, {"MaJCNARV", ""}, {"DonorStat", ""}, {"DonorJCNARV", ""}} << "62.5";
        // Edge values that are accepted: a 100 share, a 0.0 share stored as 0, register 32767,
        // birth on the transfer day itself. The staged share reads back as "100.0" from the
        // float(4,1) column.
        QTest::newRow("krajné hodnoty") << false
                                        << TPolia{{"PL1", "HO"}, {"Pk1", "100"}, {"PL2", ""}, {"Pk2", "0.0"},
                                                  {"Otregister", "32767"}, {"DatNar", "2024-03-10"}}
                                        << TRiadok{{"Pk1", "100"}, {"PL2", ""}, {"Pk2", "0"}, {"Otregister", "32767"},
                                                   {"DatNar", "2024-03-10"}}
                                        << "100.0";
        // An empty birth date is stored as NULL.
        QTest::newRow("bez dátumu narodenia") << false << TPolia{{"DatNar", ""}} << TRiadok{{"DatNar", "<NULL>"}}
                                              << "62.5";
    }
    void hodnoty()
    {
        QFETCH(bool, druh);
        QFETCH(TPolia, subor);
        QFETCH(TRiadok, zmeny);
        QFETCH(QString, pomocny);
        QByteArray obsah = Dokument({Zviera("000000000601", subor)});
        if (druh)
            obsah.replace("<narv>", "<narv><DRUHZVIERAT>HD</DRUHZVIERAT>");
        // Yes to the arrival, no to one owner: the hint follows and the animals stay with owner 0.
        spravy->Odpovede << TOdpoved::Ano << TOdpoved::Nie;
        {
            // Another connection sees the movements; the staging table is
            // the import's own (temporary) and is counted after it.
            TStavPriSprave stav(db(), "SELECT COUNT(*) FROM pohyby WHERE id_pohybu > 6");
            KROK(QVERIFY(Importuj(Uloz(obsah)).Hotovo));
            QCOMPARE(stav.Stav, (QStringList{"0", "0", "0", "1"}));
        }
        // The file's animal replaced the leftover row, so one row remains.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM RegZvPom").toInt(), 1);
        QCOMPARE(spravy->Texty(), (QStringList{otazkaPrisunu.arg(1), otazkaJednemu, bezMajitela, Hotovo(1)}));
        QCOMPARE(TestDB::Text({RegisterZvierata("000000000601")}),
                 TestDB::Text({Register("000000000601", zmeny)}));
        QCOMPARE(TestDB::Text(NovePohyby()), TestDB::Text({Prisun("000000000601", "0", zmeny)}));
        // Staged with the target farm 2 and owner 0.
        QCOMPARE(TestDB::Riadky(db(), "SELECT ZVStat, JCNARV, Farma_ID, Vlastnik_ID, IFNULL(Pk1, '<NULL>') FROM RegZvPom"),
                 QStringList{"SK|000000000601|2|0|" + pomocny});
    }

    // An animal already on an own farm rolls the whole file back; one in
    // the register on no farm (0 or NULL) comes back with the file's farm,
    // owner and production type, its other columns as they were.
    void zvieraVRegistri_data()
    {
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<bool>("hotovo");
        QTest::newRow("na farme") << "000000000101" << false;
        // Without its zeros, and with 11 digits, the number still matches animal 000000000101 on
        // the own farm.
        QTest::newRow("na farme, číslo bez núl") << "101" << false;
        QTest::newRow("na farme, 11 číslic") << "00000000101" << false;
        // Animals in the register on farm 0 and on NULL come back with the file.
        QTest::newRow("farma 0") << "000000000301" << true;
        QTest::newRow("farma NULL") << "000000000401" << true;
    }
    void zvieraVRegistri()
    {
        QFETCH(QString, cislo);
        QFETCH(bool, hotovo);
        // Animal 601 is new, the second is the case's. DairyCow true gives the second animal
        // UzitZam 2, and CIEL_ICO 31234567 is owner 1.
        const QString cesta = Uloz(Dokument({Zviera("000000000601"), Zviera(cislo, {{"DairyCow", "true"}})},
                                            {{"CIEL_ICO", "31234567"}}));
        QList<TRiadok> register_ = TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra);
        const QStringList pohyby = TestDB::Riadky(db(), sqlPohybov);
        // The animal's register row before the import, for the history check.
        const QString predZviera = TestDB::RiadokRegistra(db(), cislo);
        // Only an accepted file asks questions: yes to the arrival, yes to the file's owner.
        if (hotovo)
            spravy->Odpovede << TOdpoved::Ano << TOdpoved::Ano;
        const TVysledokImportu vysledok = Importuj(cesta);
        QCOMPARE(vysledok.Hotovo, hotovo);
        // One animal already on an own farm refuses the whole file, the new animal 601 included.
        if (!hotovo) {
            QCOMPARE(spravy->Texty(),
                     QStringList{Zlyhanie("Chyba: Niektoré importované zvieratá sa už nachádzajú na farme!")});
            QCOMPARE(TestDB::Riadky(db(), sqlPohybov), pohyby);
            QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra)), TestDB::Text(register_));
            return;
        }
        QCOMPARE(spravy->Texty(),
                 (QStringList{otazkaPrisunu.arg(2), PrisunMajitela("PD Dolný Háj , Dolný Háj"), Hotovo(2)}));
        // The returning animal gets farm 2, owner 1 and UzitZam 2; its other columns stay as they
        // were.
        for (TRiadok &r : register_)
            if (r["JCNARV"] == cislo)
                r.insert({{"Farma_ID", "2"}, {"Vlastnik_ID", "1"}, {"UzitZam", "2"}});
        register_ << Register("000000000601", {{"Vlastnik_ID", "1"}});
        // Sorted by number, as sqlRegistra orders them (all rows are SK).
        std::sort(register_.begin(), register_.end(),
                  [](const TRiadok &a, const TRiadok &b) { return a["JCNARV"] < b["JCNARV"]; });
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra)), TestDB::Text(register_));
        QCOMPARE(TestDB::Text(NovePohyby()),
                 TestDB::Text({Prisun("000000000601", "1"), Prisun(cislo, "1", {{"UzitZam", "2"}})}));
        // The history of both register rows, the new animal's from nothing, by its arrival.
        QCOMPARE(TestDB::HistoriaRegistra(db()),
                 (QStringList{TestDB::RiadokHistorieRegistra("import", 2, "000000000601", "00", QString(),
                                                             TestDB::RiadokRegistra(db(), "000000000601")),
                              TestDB::RiadokHistorieRegistra("import", 2, cislo, "00", predZviera,
                                                             TestDB::RiadokRegistra(db(), cislo))}));
    }

    // Who gets the animals: the file's owner, the owner all animals share,
    // one chosen in the owners window, or none; an owner other than the
    // file's takes the animals over right after their arrival.
    void majitel_data()
    {
        QTest::addColumn<QString>("cielICO");
        QTest::addColumn<QString>("icoZvierat");     // each animal's ICO; "-" none
        QTest::addColumn<QList<TOdpoved>>("odpovede");
        QTest::addColumn<QString>("vybrane");        // chosen in the owners window
        QTest::addColumn<QStringList>("otazky");     // the messages between the first question and the last message
        QTest::addColumn<QString>("majitel");        // the register's owner
        QTest::addColumn<QString>("prisun");         // the arrival's owner
        QTest::addColumn<bool>("zmena");             // the change rows to the register's owner follow
        // The expectations tie hajIco to owner id 1 and kovacIco to owner id 2.
        const QString hajIco = "31234567", kovacIco = "7501011234";
        const QString haj = PrisunMajitela("PD Dolný Háj , Dolný Háj");
        const QString kovac = PrisunMajitela("Ing. Kováč Ján  , Horné Lúky");
        using O = QList<TOdpoved>;
        // Yes to the file's owner: register and arrival both get owner 1, with no change rows.
        QTest::newRow("majiteľ súboru áno") << hajIco << "-" << O{TOdpoved::Ano, TOdpoved::Ano} << ""
                                            << QStringList{haj} << "1" << "1" << false;
        // With no owner in the header, the IČO all animals share is offered.
        QTest::newRow("spoločné ICO zvierat") << "" << kovacIco << O{TOdpoved::Ano, TOdpoved::Ano} << ""
                                              << QStringList{kovac} << "2" << "2" << false;
        // No to the file's owner, yes to one owner, and Kováč chosen in the window. The arrival
        // gets owner 0, and the change rows then move the animal to owner 2.
        QTest::newRow("majiteľ súboru nie, iný z okna")
            << hajIco << "-" << O{TOdpoved::Ano, TOdpoved::Nie, TOdpoved::Ano} << kovacIco
            << QStringList{haj, otazkaJednemu, upozornenieOkna} << "2" << "0" << true;
        QTest::newRow("bez majiteľa súboru, z okna")
            << "" << "-" << O{TOdpoved::Ano, TOdpoved::Ano} << hajIco
            << QStringList{otazkaJednemu, upozornenieOkna} << "1" << "0" << true;
        // For this IČO no owner question comes. The window then closes without a choice, so the
        // owner stays 0.
        QTest::newRow("okno bez výberu") << "99999999" << "-" << O{TOdpoved::Ano, TOdpoved::Ano} << ""
                                         << QStringList{otazkaJednemu, upozornenieOkna, bezMajitela} << "0" << "0"
                                         << false;
        QTest::newRow("žiadny majiteľ") << "" << "-" << O{TOdpoved::Ano, TOdpoved::Nie} << ""
                                        << QStringList{otazkaJednemu, bezMajitela} << "0" << "0" << false;
        // Two no answers leave the file's owner on both the register and the arrival.
        QTest::newRow("majiteľ súboru nie a nie: ostáva") << hajIco << "-"
                                                          << O{TOdpoved::Ano, TOdpoved::Nie, TOdpoved::Nie} << ""
                                                          << QStringList{haj, otazkaJednemu} << "1" << "1" << false;
    }
    void majitel()
    {
        QFETCH(QString, cielICO);
        QFETCH(QString, icoZvierat);
        QFETCH(QList<TOdpoved>, odpovede);
        QFETCH(QString, vybrane);
        QFETCH(QStringList, otazky);
        QFETCH(QString, majitel);
        QFETCH(QString, prisun);
        QFETCH(bool, zmena);
        // icoZvierat "-" leaves ICO out of the animal.
        const QString cesta = Uloz(Dokument({Zviera("000000000601", {{"ICO", icoZvierat}})}, {{"CIEL_ICO", cielICO}}));
        spravy->Odpovede << odpovede;
        KROK(QVERIFY(Importuj(cesta, vybrane).Hotovo));
        QCOMPARE(spravy->Texty(), QStringList{otazkaPrisunu.arg(1)} + otazky + QStringList{Hotovo(1)});
        QCOMPARE(TestDB::Text({RegisterZvierata("000000000601")}),
                 TestDB::Text({Register("000000000601", {{"Vlastnik_ID", majitel}})}));
        QList<TRiadok> pohyby{Prisun("000000000601", prisun)};
        // The change rows name the chosen owner's IČO: "1" is Dolný Háj, otherwise Kováč.
        if (zmena)
            pohyby << ZmenaMajitela("000000000601", majitel == "1" ? "31234567" : "7501011234", majitel);
        QCOMPARE(TestDB::Text(NovePohyby()), TestDB::Text(pohyby));
    }

    // Another workstation saves an animal of the file while the import
    // asks its questions: the import waits for it, finds the animal no
    // longer as the staging saw it and writes nothing; the register is what
    // the other workstation wrote.
    void subeznyZapis_data()
    {
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QStringList>("ine");
        // Another farm (1) takes the animal in from D44444 a day before the file's date.
        const QString prisun = "INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, "
                               "POCisFarmy) VALUES (1, 0, 18, 'SK', '%1', '2024-03-09', 'D44444')";
        // One case sends an animal on no farm to farm 1, the other adds a new animal on farm 1.
        QTest::newRow("zviera z registra medzitým prisunuté")
            << "000000000301"
            << QStringList{"UPDATE RegZv SET Farma_ID = 1 WHERE JCNARV = '000000000301'", prisun.arg("000000000301")};
        QTest::newRow("nové zviera medzitým prisunuté")
            << "000000000601"
            << QStringList{"INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, Pohlavie) VALUES "
                           "(1, 0, 'SK', '000000000601', '1')",
                           prisun.arg("000000000601")};
    }
    void subeznyZapis()
    {
        QFETCH(QString, cislo);
        QFETCH(QStringList, ine);
        const QString cesta = Uloz(Dokument({Zviera("000000000602"), Zviera(cislo)}));
        // The other workstation's writes run in a transaction only to snapshot the result.
        // ROLLBACK then restores the start for the import.
        VYKONAJ_SQL(db(), "BEGIN");
        for (const QString &sql : ine)
            TestDB::Vykonaj(db(), sql);
        // The other workstation's movement gets its own id.
        const auto pohyby = [this] {
            QList<TRiadok> riadky = TestDB::RiadkyPodlaStlpcov(db(), sqlPohybov);
            for (TRiadok &r : riadky)
                r.remove("id_pohybu");
            return TestDB::Text(riadky);
        };
        const QStringList registerPoInom = TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra));
        const QStringList pohybyPoInom = pohyby();
        VYKONAJ_SQL(db(), "ROLLBACK");
        // Without both snapshots there is nothing to compare against.
        if (QTest::currentTestFailed())
            return;
        // Runs the same statements as another workstation. Dokonci returns an empty text when they
        // went through.
        TSubeznyZapis inePracovisko(ine);
        // Yes to the arrival, no to one owner, so the import reaches its writes.
        spravy->Odpovede << TOdpoved::Ano << TOdpoved::Nie;
        QVERIFY(!Importuj(cesta).Hotovo);
        QCOMPARE(inePracovisko.Dokonci(), QString());
        // All questions are asked before the refusal, so the writing step is what fails.
        QCOMPARE(spravy->Texty(),
                 (QStringList{otazkaPrisunu.arg(2), otazkaJednemu, bezMajitela,
                              Zlyhanie("Chyba: Zviera práve zapisuje iné pracovisko, skúste to znova.")}));
        // The register holds exactly what the other workstation wrote, nothing from the file.
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra)), registerPoInom);
        QCOMPARE(pohyby(), pohybyPoInom);
    }

    // No to the first question: nothing written.
    void prisunNepovoleny()
    {
        const QStringList register_ = TestDB::Riadky(db(), sqlRegistra);
        const QStringList pohyby = TestDB::Riadky(db(), sqlPohybov);
        // Only the first question is answered; a no ends the import there.
        spravy->Odpovede << TOdpoved::Nie;
        QVERIFY(!Importuj(Uloz(Dokument({Zviera("000000000601"), Zviera("000000000602")}))).Hotovo);
        QCOMPARE(spravy->Texty(), (QStringList{otazkaPrisunu.arg(2), Zlyhanie("Nebol povolený prísun.")}));
        QCOMPARE(TestDB::Riadky(db(), sqlRegistra), register_);
        QCOMPARE(TestDB::Riadky(db(), sqlPohybov), pohyby);
    }
};

QTEST_MAIN(TestImport)
#include "tst_import.moc"
