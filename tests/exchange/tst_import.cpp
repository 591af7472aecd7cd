// The import of a transfer file: the reader's checks and their messages,
// the values it converts, the owner questions and the rows it writes,
// every column; a refused file writes nothing.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "FMajitelia.h"
#include "StavPriSprave.h"
#include "TestDB.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UImportZvierat.h"
#include "ZaznamHlavneho.h"

using TRiadok = TestDB::TRiadok;
using TPolia = QMap<QString, QString>;

namespace {

const QString chybaStruktury = QStringLiteral("Nesprávna štruktúra XML dokumentu alebo dát.");
const QString nazovSuboru = QStringLiteral("E C33333 B20002_0_ 2024.03.10_HD_.xml");
const QString otazkaPrisunu = QStringLiteral(
    "V importovanom súbore je prísun z farmy C33333 na farmu B20002 počet prisúvaných zvierat %1. Môžem urobiť "
    "prísun ? ");
const QString otazkaJednemu = QStringLiteral("Prisúvané zvieratá chceš prideliť jednému majiteľovi ? ");
const QString upozornenieOkna = QStringLiteral(" V nasledujúcom okne výber majiteľa prisúvaných zvierat !");
const QString bezMajitela = QStringLiteral(
    "Pridelenie majiteľa prisúvaným zvieratam si môžeš urobiť v menu Súbor - Priradenie majiteľa zvieratám .");
const QString sqlRegistra = QStringLiteral("SELECT * FROM RegZv ORDER BY ZVStat, JCNARV");
const QString sqlPohybov = QStringLiteral("SELECT * FROM pohyby ORDER BY id_pohybu");
// A leftover of an earlier import in the staging table.
const char *const staryPom = "SK 000000000999";

QString Hotovo(int pocet)
{
    return QStringLiteral("Import zvierat zo súboru od registrovaného chovateľa z farmy \"C33333\" na tunajšiu farmu "
                          "\"B20002\" prebehol v poriadku. \n\rPočet naimportovaných zvierat: %1.")
        .arg(pocet);
}
QString Zlyhanie(const QString &dovod, bool sFarmami = true)
{
    return QStringLiteral("Zvieratá zo súboru od registrovaného chovateľa") +
           (sFarmami ? QStringLiteral(" z farmy \"C33333\" na tunajšiu farmu \"B20002\"") : QString()) +
           QStringLiteral(" nie je možné naimportovať!\n\r") + dovod;
}
QString PrisunMajitela(const QString &meno)
{
    return " Prisúvané zvieratá majú byť pridelené majiteľovi " + meno + ". Je to správne? ";
}

// The file's animal: a heifer of two breeds with its dam, sire line,
// colour, production type and donor; a value "-" leaves its element out.
TPolia Zviera(const QString &cislo, const TPolia &zmeny = {})
{
    TPolia z{{"ZVStat", "SK"},       {"JCNARV", cislo},    {"OtLinia", "ABC"},      {"Otregister", "123"},
             {"MaStat", "SK"},       {"MaJCNARV", "000000000101"}, {"DatNar", "2023-04-05"},
             {"Pohlavie", "1"},      {"PL1", "HO"},        {"Pk1", "62.5"},         {"PL2", "SS"},
             {"Pk2", "37.5"},        {"PL3", ""},          {"Pk3", ""},             {"PL4", ""},
             {"Pk4", ""},            {"PL5", ""},          {"KodFarby", "05"},      {"SucklerCow", "true"},
             {"DairyCow", "false"},  {"DonorStat", "CZ"},  {"DonorJCNARV", "000000000777"}};
    z.insert(zmeny);
    return z;
}

QString Escapuj(const QString &text)
{
    return text.toHtmlEscaped();
}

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
    TPolia h{{"ZDROJ_REG_CISLO", "C33333"}, {"CIEL_REG_CISLO", "B20002"}, {"CIEL_ICO", ""}, {"DATUM", "2024-03-10"}};
    h.insert(hlavicka);
    QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<narv>\n" + Prvky(h, " ") + " <riadky>\n";
    for (const TPolia &z : zvierata)
        xml += "  <riadok>\n" + Prvky(z, "   ") + "  </riadok>\n";
    xml += " </riadky>\n</narv>\n";
    return xml.toUtf8();
}

// The animal's register row after the import onto farm B20002 (id 2).
TRiadok Register(const QString &cislo, const TRiadok &zmeny = {})
{
    TRiadok r{{"Farma_ID", "2"},       {"Vlastnik_ID", "0"},   {"ZVStat", "SK"},          {"JCNARV", cislo},
              {"LUC", "<NULL>"},       {"PUC", "<NULL>"},      {"OtStat", ""},            {"OtJCNARV", ""},
              {"OtLinia", "ABC"},      {"Otregister", "123"},  {"MaStat", "SK"},          {"MaJCNARV", "000000000101"},
              {"DatNar", "2023-04-05"}, {"DatUh", "<NULL>"},   {"Pohlavie", "1"},         {"PL1", "HO"},
              {"Pk1", "62.5"},         {"PL2", "SS"},          {"Pk2", "37.5"},           {"PL3", ""},
              {"Pk3", "0"},            {"PL4", ""},            {"Pk4", "0"},              {"PL5", ""},
              {"KodFarby", "05"},      {"KodPKrvi", "<NULL>"}, {"UzitZam", "1"},          {"ET", "<NULL>"},
              {"Import", "<NULL>"},    {"PovZVStat", ""},      {"PovJCNARV", ""},         {"DonorStat", "CZ"},
              {"DonorJCNARV", "000000000777"}, {"VlastnaPoznamka", ""}};
    r.insert(zmeny);
    return r;
}

// A movement as the import writes it: the columns it names, the rest NULL.
TRiadok Pohyb(const TRiadok &hodnoty)
{
    TRiadok riadok;
    for (const char *stlpec :
         {"Farma_ID", "Vlastnik_ID", "Udal_ID", "ZVStat", "JCNARV", "DatUdal", "POCisFarmy", "OVlastnik", "PoStat",
          "Poznamka", "LUC", "PUC", "OtLinia", "Otregister", "OtStat", "OtJCNARV", "MaStat", "MaJCNARV", "DatNar",
          "DatUh", "Pohlavie", "PL1", "Pk1", "PL2", "Pk2", "PL3", "Pk3", "PL4", "Pk4", "PL5", "KodFarby", "KodPKrvi",
          "Hlas", "PovStat", "PovNARV", "Rusenie", "Uzivatel_ID", "DonorStat", "DonorJCNARV", "UzitZam"})
        riadok[stlpec] = "<NULL>";
    riadok.insert({{"id_pohybu", "<nový>"}, {"Farma_ID", "2"}, {"DatUdal", "2024-03-10"}, {"DatumEvid", "<teraz>"},
                   {"ZVStat", "SK"}});
    riadok.insert(hodnoty);
    return riadok;
}

// The arrival of the animal with its register data (changed by `zmeny`).
TRiadok Prisun(const QString &cislo, const QString &vlastnik, const TRiadok &zmeny = {})
{
    TRiadok p = Pohyb({{"Vlastnik_ID", vlastnik}, {"Udal_ID", "18"}, {"JCNARV", cislo}, {"POCisFarmy", "C33333"},
                       {"PoStat", ""}, {"Poznamka", "prísun 00"}});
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
    return {Pohyb({{"Vlastnik_ID", "0"}, {"Udal_ID", "19"}, {"JCNARV", cislo}, {"POCisFarmy", "B20002"},
                   {"OVlastnik", ico}, {"Poznamka", "odsun 00"}, {"Pohlavie", "1"}}),
            Pohyb({{"Vlastnik_ID", vlastnik}, {"Udal_ID", "18"}, {"JCNARV", cislo}, {"POCisFarmy", "B20002"},
                   {"Poznamka", "prísun 00"}})};
}

} // namespace

class TestImport : public TTestSDatabazou
{
    Q_OBJECT

    TZaznamHlavneho hlavny;
    std::unique_ptr<TFormMajitelia> majitelia;
    QString m_adresar;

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
        TOknaImportu okna;
        okna.VyberMajitela = [&] {
            QTimer::singleShot(0, this, [&] {
                auto *okno = qobject_cast<TFormMajitelia *>(QApplication::activeModalWidget());
                if (!okno)
                    return;
                if (vybraneICO.isEmpty()) {
                    okno->reject();
                    return;
                }
                auto *mriezka = TestOkno::Ovladac<QTableView>(okno, "DBGridMajitelia");
                auto *model = TestOkno::Ovladac<QSqlTableModel>(okno, "ADOQueryMajitelia");
                for (int i = 0; i < model->rowCount(); ++i)
                    if (model->record(i).value("ICO_RC").toString() == vybraneICO)
                        mriezka->setCurrentIndex(model->index(i, 1));
                TestOkno::Ovladac<QPushButton>(okno, "BitBtnVyber")->click();
            });
            majitelia->NastavVyber(true);
            majitelia->exec();
            return majitelia->VybraneICO();
        };
        return ImportujZvierata(*dm, cesta, okna);
    }
    QList<TRiadok> NovePohyby() const
    {
        QList<TRiadok> pohyby = TestDB::RiadkyPodlaStlpcov(
            db(), "SELECT *, ABS(TIMESTAMPDIFF(SECOND, DatumEvid, NOW())) <= 60 AS teraz FROM pohyby "
                  "WHERE id_pohybu > 6 ORDER BY id_pohybu");
        for (TRiadok &p : pohyby) {
            p["id_pohybu"] = "<nový>";
            if (p.take("teraz") == "1")
                p["DatumEvid"] = "<teraz>";
        }
        return pohyby;
    }
    TRiadok RegisterZvierata(const QString &cislo) const
    {
        const QList<TRiadok> r = TestDB::RiadkyPodlaStlpcov(db(), "SELECT * FROM RegZv WHERE JCNARV='" + cislo + "'");
        return r.isEmpty() ? TRiadok{} : r.first();
    }

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='prísun 00' WHERE Udal_ID=18");
        TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='odsun 00' WHERE Udal_ID=19");
        m_adresar = QStringLiteral(VURADEDE_TEST_HOME "/import");
    }
    void cleanupTestCase() { TestDB::Vykonaj(db(), "UPDATE kodudal SET Poznamka='' WHERE Udal_ID IN (18, 19)"); }
    void init()
    {
        ZacniTest();
        QDir(m_adresar).removeRecursively();
        QVERIFY(QDir().mkpath(m_adresar));
        VYKONAJ_SQL(db(), "DROP TEMPORARY TABLE IF EXISTS regzvpom");
        VYKONAJ_SQL(db(), "CREATE TEMPORARY TABLE RegZvPom (ZVStat varchar(2), JCNARV varchar(12), Pk1 float(4,1))");
        VYKONAJ_SQL(db(), "INSERT INTO RegZvPom VALUES ('SK', '000000000999', NULL)");
        majitelia = std::make_unique<TFormMajitelia>(*dm, hlavny);
    }
    void cleanup()
    {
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
        QTest::addColumn<int>("pomocnych");  // rows left in RegZvPom
        const QList<TPolia> jedno{Zviera("000000000601")};
        QTest::newRow("pokazené XML") << QByteArray("<narv><riadky><riadok></narv>") << nazovSuboru
                                      << "Súbor zo zvoleného priečinka nie je možné otvoriť" << 1;
        QTest::newRow("žiadny súbor") << QByteArray() << QString() << "Súbor zo zvoleného priečinka nie je možné otvoriť"
                                      << 1;
        QTest::newRow("iný koreň") << Dokument(jedno).replace("narv>", "iny>") << nazovSuboru
                                   << Zlyhanie(chybaStruktury, false) << 0;
        QTest::newRow("cesta bez HD") << Dokument(jedno) << "E C33333 B20002_0_ 2024.03.10.xml"
                                      << Zlyhanie(chybaStruktury, false) << 0;
        QTest::newRow("iný druh zvierat")
            << Dokument(jedno).replace("<narv>", "<narv><DRUHZVIERAT>OV</DRUHZVIERAT>") << nazovSuboru
            << Zlyhanie(chybaStruktury, false) << 0;
        QTest::newRow("bez zdrojovej farmy") << Dokument(jedno, {{"ZDROJ_REG_CISLO", "-"}}) << nazovSuboru
                                             << Zlyhanie(chybaStruktury, false) << 0;
        QTest::newRow("prázdna cieľová farma") << Dokument(jedno, {{"CIEL_REG_CISLO", ""}}) << nazovSuboru
                                               << Zlyhanie(chybaStruktury, false) << 0;
        QTest::newRow("cieľová farma nie je vlastná")
            << Dokument(jedno, {{"CIEL_REG_CISLO", "X99999"}}) << nazovSuboru
            << QStringLiteral("Zvieratá zo súboru od registrovaného chovateľa z farmy \"C33333\" na tunajšiu farmu "
                              "\"X99999\" nie je možné naimportovať!\n\rFarma číslo \"X99999\" nie je v databáze.")
            << 0;
        QTest::newRow("bez dátumu") << Dokument(jedno, {{"DATUM", ""}}) << nazovSuboru << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("zlý dátum") << Dokument(jedno, {{"DATUM", "2024-02-30"}}) << nazovSuboru
                                   << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("dátum s úvodzovkou") << Dokument(jedno, {{"DATUM", "2024-03-10'"}}) << nazovSuboru
                                            << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("bez zvierat") << Dokument({}) << nazovSuboru << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("bez riadkov") << Dokument(jedno).replace("riadky>", "zvierata>") << nazovSuboru
                                     << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("bez čísla zvieraťa") << Dokument({Zviera("-")}) << nazovSuboru << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("zlý dátum narodenia") << Dokument({Zviera("000000000601", {{"DatNar", "05.04.2023"}})})
                                             << nazovSuboru << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("podiel s čiarkou") << Dokument({Zviera("000000000601", {{"Pk1", "62,5"}})}) << nazovSuboru
                                          << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("podiel so SQL") << Dokument({Zviera("000000000601", {{"Pk2", "1); DROP TABLE RegZv; --"}})})
                                       << nazovSuboru << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("podiel mimo stĺpca") << Dokument({Zviera("000000000601", {{"Pk3", "1000"}})}) << nazovSuboru
                                            << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("register nie je číslo") << Dokument({Zviera("000000000601", {{"Otregister", "12a"}})})
                                               << nazovSuboru << Zlyhanie(chybaStruktury) << 0;
        QTest::newRow("zviera dvakrát")
            << Dokument({Zviera("000000000601"), Zviera("000000000602"), Zviera("000000000601")}) << nazovSuboru
            << Zlyhanie(chybaStruktury) << 0;
        QList<TPolia> mnoho;
        for (int i = 1; i < 10000; ++i)
            mnoho << Zviera(QStringLiteral("%1").arg(100000 + i, 12, 10, QLatin1Char('0')));
        mnoho << Zviera("000000000601", {{"DatNar", "2023-04-31"}});
        QTest::newRow("10000 riadkov, posledný zlý") << Dokument(mnoho) << nazovSuboru << Zlyhanie(chybaStruktury) << 0;
    }
    void odmietnutySubor()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, nazov);
        QFETCH(QString, sprava);
        QFETCH(int, pomocnych);
        const QString cesta = nazov.isEmpty() ? QDir(m_adresar).filePath(nazovSuboru) : Uloz(obsah, nazov);
        const QStringList register_ = TestDB::Riadky(db(), sqlRegistra);
        const QStringList pohyby = TestDB::Riadky(db(), sqlPohybov);
        const TVysledokImportu vysledok = Importuj(cesta);
        QVERIFY(!vysledok.Hotovo);
        QCOMPARE(spravy->Texty(), QStringList{sprava});
        QCOMPARE(spravy->Zaznam.first().Ikona, pomocnych ? TIkona::Informacia : TIkona::Chyba);
        QCOMPARE(TestDB::Riadky(db(), sqlRegistra), register_);
        QCOMPARE(TestDB::Riadky(db(), sqlPohybov), pohyby);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM RegZvPom").toInt(), pomocnych);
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
        QTest::addColumn<QString>("pomocny");  // Pk1 staged
        QTest::newRow("ako zo súboru") << false << TPolia{} << TRiadok{} << "62.5";
        QTest::newRow("s druhom samica na samca") << true << TPolia{} << TRiadok{{"Pohlavie", "2"}} << "62.5";
        QTest::newRow("s druhom samec na samicu") << true << TPolia{{"Pohlavie", "2"}} << TRiadok{{"Pohlavie", "1"}}
                                                  << "62.5";
        QTest::newRow("bez druhu samec") << false << TPolia{{"Pohlavie", "2"}} << TRiadok{{"Pohlavie", "2"}} << "62.5";
        QTest::newRow("SucklerCow TRUE") << false << TPolia{{"SucklerCow", "TRUE"}} << TRiadok{} << "62.5";
        QTest::newRow("obe pravdivé") << false << TPolia{{"DairyCow", "True"}} << TRiadok{{"UzitZam", "2"}} << "62.5";
        QTest::newRow("žiadne") << false << TPolia{{"SucklerCow", "false"}, {"DairyCow", "-"}}
                                << TRiadok{{"UzitZam", ""}} << "62.5";
        QTest::newRow("farba 5") << false << TPolia{{"KodFarby", "5"}} << TRiadok{} << "62.5";
        QTest::newRow("chýba Pk1") << false << TPolia{{"Pk1", "-"}} << TRiadok{{"Pk1", "0"}} << "<NULL>";
        QTest::newRow("prázdny Pk1") << false << TPolia{{"Pk1", ""}} << TRiadok{{"Pk1", "0"}} << "<NULL>";
        QTest::newRow("úvodzovka a <") << false << TPolia{{"OtLinia", "A'<"}, {"DonorJCNARV", "\\'); --"}}
                                       << TRiadok{{"OtLinia", "A'<"}, {"DonorJCNARV", "\\'); --"}} << "62.5";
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
        spravy->Odpovede << TOdpoved::Ano << TOdpoved::Nie;
        {
            // Another connection sees the movements; the staging table is
            // the import's own (temporary) and is counted after it.
            TStavPriSprave stav(db(), "SELECT COUNT(*) FROM pohyby WHERE id_pohybu > 6");
            KROK(QVERIFY(Importuj(Uloz(obsah)).Hotovo));
            QCOMPARE(stav.Stav, (QStringList{"0", "0", "0", "1"}));
        }
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM RegZvPom").toInt(), 1);
        QCOMPARE(spravy->Texty(), (QStringList{otazkaPrisunu.arg(1), otazkaJednemu, bezMajitela, Hotovo(1)}));
        QCOMPARE(TestDB::Text({RegisterZvierata("000000000601")}),
                 TestDB::Text({Register("000000000601", zmeny)}));
        QCOMPARE(TestDB::Text(NovePohyby()), TestDB::Text({Prisun("000000000601", "0", zmeny)}));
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
        QTest::newRow("farma 0") << "000000000301" << true;
        QTest::newRow("farma NULL") << "000000000401" << true;
    }
    void zvieraVRegistri()
    {
        QFETCH(QString, cislo);
        QFETCH(bool, hotovo);
        const QString cesta = Uloz(Dokument({Zviera("000000000601"), Zviera(cislo, {{"DairyCow", "true"}})},
                                            {{"CIEL_ICO", "31234567"}}));
        QList<TRiadok> register_ = TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra);
        const QStringList pohyby = TestDB::Riadky(db(), sqlPohybov);
        const QString predZviera = TestDB::RiadokRegistra(db(), cislo);
        if (hotovo)
            spravy->Odpovede << TOdpoved::Ano << TOdpoved::Ano;
        const TVysledokImportu vysledok = Importuj(cesta);
        QCOMPARE(vysledok.Hotovo, hotovo);
        if (!hotovo) {
            QCOMPARE(spravy->Texty(),
                     QStringList{Zlyhanie("Chyba: Niektoré importované zvieratá sa už nachádzajú na farme!")});
            QCOMPARE(TestDB::Riadky(db(), sqlPohybov), pohyby);
            QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlRegistra)), TestDB::Text(register_));
            return;
        }
        QCOMPARE(spravy->Texty(),
                 (QStringList{otazkaPrisunu.arg(2), PrisunMajitela("PD Dolný Háj , Dolný Háj"), Hotovo(2)}));
        for (TRiadok &r : register_)
            if (r["JCNARV"] == cislo)
                r.insert({{"Farma_ID", "2"}, {"Vlastnik_ID", "1"}, {"UzitZam", "2"}});
        register_ << Register("000000000601", {{"Vlastnik_ID", "1"}});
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
        const QString hajIco = "31234567", kovacIco = "7501011234";
        const QString haj = PrisunMajitela("PD Dolný Háj , Dolný Háj");
        const QString kovac = PrisunMajitela("Ing. Kováč Ján  , Horné Lúky");
        using O = QList<TOdpoved>;
        QTest::newRow("majiteľ súboru áno") << hajIco << "-" << O{TOdpoved::Ano, TOdpoved::Ano} << ""
                                            << QStringList{haj} << "1" << "1" << false;
        QTest::newRow("spoločné ICO zvierat") << "" << kovacIco << O{TOdpoved::Ano, TOdpoved::Ano} << ""
                                              << QStringList{kovac} << "2" << "2" << false;
        QTest::newRow("majiteľ súboru nie, iný z okna")
            << hajIco << "-" << O{TOdpoved::Ano, TOdpoved::Nie, TOdpoved::Ano} << kovacIco
            << QStringList{haj, otazkaJednemu, upozornenieOkna} << "2" << "0" << true;
        QTest::newRow("bez majiteľa súboru, z okna")
            << "" << "-" << O{TOdpoved::Ano, TOdpoved::Ano} << hajIco
            << QStringList{otazkaJednemu, upozornenieOkna} << "1" << "0" << true;
        QTest::newRow("okno bez výberu") << "99999999" << "-" << O{TOdpoved::Ano, TOdpoved::Ano} << ""
                                         << QStringList{otazkaJednemu, upozornenieOkna, bezMajitela} << "0" << "0"
                                         << false;
        QTest::newRow("žiadny majiteľ") << "" << "-" << O{TOdpoved::Ano, TOdpoved::Nie} << ""
                                        << QStringList{otazkaJednemu, bezMajitela} << "0" << "0" << false;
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
        const QString cesta = Uloz(Dokument({Zviera("000000000601", {{"ICO", icoZvierat}})}, {{"CIEL_ICO", cielICO}}));
        spravy->Odpovede << odpovede;
        KROK(QVERIFY(Importuj(cesta, vybrane).Hotovo));
        QCOMPARE(spravy->Texty(), QStringList{otazkaPrisunu.arg(1)} + otazky + QStringList{Hotovo(1)});
        QCOMPARE(TestDB::Text({RegisterZvierata("000000000601")}),
                 TestDB::Text({Register("000000000601", {{"Vlastnik_ID", majitel}})}));
        QList<TRiadok> pohyby{Prisun("000000000601", prisun)};
        if (zmena)
            pohyby << ZmenaMajitela("000000000601", majitel == "1" ? "31234567" : "7501011234", majitel);
        QCOMPARE(TestDB::Text(NovePohyby()), TestDB::Text(pohyby));
    }

    // No to the first question: nothing written.
    void prisunNepovoleny()
    {
        const QStringList register_ = TestDB::Riadky(db(), sqlRegistra);
        const QStringList pohyby = TestDB::Riadky(db(), sqlPohybov);
        spravy->Odpovede << TOdpoved::Nie;
        QVERIFY(!Importuj(Uloz(Dokument({Zviera("000000000601"), Zviera("000000000602")}))).Hotovo);
        QCOMPARE(spravy->Texty(), (QStringList{otazkaPrisunu.arg(2), Zlyhanie("Nebol povolený prísun.")}));
        QCOMPARE(TestDB::Riadky(db(), sqlRegistra), register_);
        QCOMPARE(TestDB::Riadky(db(), sqlPohybov), pohyby);
    }
};

QTEST_MAIN(TestImport)
#include "tst_import.moc"
