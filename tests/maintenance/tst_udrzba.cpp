// Database maintenance: backups chosen and automatic, restore and the two
// updates with their safety backup, the cleaning of animals that left.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <unistd.h>

#include "DMHlavny.h"
#include "FCistenieDatabazy.h"
#include "FHlavny.h"
#include "TestProces.h"
#include "UObnova.h"
#include "UPracoviska.h"
#include "SkriptovaneSpravy.h"
#include "TestDB.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "TestSubor.h"
#include "UDatum.h"
#include "UNastrojeDB.h"
#include "USukromnyServer.h"
#include "UUdrzba.h"
#include "ZaznamHlavneho.h"

namespace {

// Every base table of the database with all its rows, sorted: two
// databases hold the same data exactly when these are equal.
QStringList ObsahDatabazy(const QSqlDatabase &db)
{
    QStringList obsah;
    for (const QString &tabulka :
         TestDB::Riadky(db, "SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE() "
                            "AND table_type = 'BASE TABLE' ORDER BY table_name")) {
        QStringList riadky = TestDB::Riadky(db, "SELECT * FROM `" + tabulka + "`");
        riadky.sort();
        for (const QString &riadok : std::as_const(riadky))
            obsah << tabulka.toLower() + ": " + riadok;
        obsah << tabulka.toLower() + QStringLiteral(" (%1 riadkov)").arg(riadky.size());
    }
    return obsah;
}

// How every base table of the database is created, its keys included.
QStringList StrukturaDatabazy(const QSqlDatabase &db)
{
    QStringList struktura;
    for (const QString &tabulka :
         TestDB::Riadky(db, "SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE() "
                            "AND table_type = 'BASE TABLE' ORDER BY table_name"))
        struktura << TestDB::Riadky(db, "SHOW CREATE TABLE `" + tabulka + "`");
    return struktura;
}

QByteArray Obsah(const QString &subor)
{
    QFile f(subor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestUdrzba : public TTestSDatabazou
{
    Q_OBJECT

private:
    QTemporaryDir docasny;
    // A folder whose name has blanks and Slovak letters.
    QString slovenskyAdresar;

    std::unique_ptr<TFormHlavny> ZobrazHlavne()
    {
        auto hlavny = std::make_unique<TFormHlavny>(*dm);
        hlavny->show();
        return hlavny;
    }

    void ZatvorBezZalohy(TFormHlavny &hlavny)
    {
        spravy->Odpovede << TOdpoved::Nie;
        hlavny.close();
    }

    // A backup of the test database in the folder with Slovak letters
    // (a failed one fails the test).
    QString Zaloha(const QString &meno)
    {
        const QString subor = QDir(slovenskyAdresar).filePath(meno);
        try {
            ZalohujDatabazu(*dm, TNastrojeDB::Najdi(), subor);
        } catch (const TChyba &chyba) {
            QTest::qFail(qPrintable(chyba.Text()), __FILE__, __LINE__);
        }
        return subor;
    }

    // The text of the failure of a load, empty when it succeeded.
    static QString Nacitaj(TDataModuleHlavny &modul, TDruhSkriptu druh, const QString &subor, const QString &poistna)
    {
        try {
            NacitajSkript(modul, TNastrojeDB::Najdi(), druh, subor, poistna);
        } catch (const TChyba &chyba) {
            return chyba.Text();
        }
        return {};
    }

    QString PoistnaZaloha() const { return AdresarZaloh(dm->Nastavenia()) + "/pred_zmenou.sql"; }

    // The safety backups that the menu's loads wrote among the automatic backups.
    QStringList PoistneZalohy() const
    {
        QDir adresar(AdresarAutomatickychZaloh(dm->Nastavenia()));
        QStringList zalohy;
        for (const QString &meno : adresar.entryList({"pred_*.sql"}, QDir::Files, QDir::Name))
            zalohy << adresar.filePath(meno);
        return zalohy;
    }

    // Puts a statement into a backup between the register's rows and the owners' table.
    static bool VlozPredVlastnikov(const QString &subor, const QByteArray &prikaz)
    {
        QByteArray text = Obsah(subor);
        const qsizetype vlastnik = text.indexOf("-- Table structure for table `vlastnik`");
        if (vlastnik < 0 || text.indexOf("-- Dumping data for table `regzv`") > vlastnik)
            return false;
        text.insert(vlastnik, prikaz + '\n');
        return ZapisTestovySubor(subor, text);
    }

    // Triggers a command of the main window's menu.
    static void Prikaz(TFormHlavny &hlavny, const char *meno) { TestOkno::Ovladac<QAction>(&hlavny, meno)->trigger(); }

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        slovenskyAdresar = docasny.filePath("záloha čísla 'ľ'");
        QVERIFY(QDir().mkpath(slovenskyAdresar));
    }
    void init()
    {
        ZacniTest();
        TFormHlavny::KoniecBezZalohy = false;
        QFile::remove(PoistnaZaloha());
        for (const QString &subor : PoistneZalohy())
            QFile::remove(subor);
    }
    void cleanup() { SkonciTest(); }

    void priponaSql_data()
    {
        QTest::addColumn<QString>("subor");
        QTest::addColumn<QString>("ulozeny");
        QTest::newRow("bez prípony") << "/z/zaloha 1" << "/z/zaloha 1.sql";
        QTest::newRow("malé") << "/z/zaloha.sql" << "/z/zaloha.sql";
        QTest::newRow("veľké") << "/z/zaloha.SQL" << "/z/zaloha.SQL";
        QTest::newRow("zmiešané") << "/z/Zaloha.Sql" << "/z/Zaloha.Sql";
        QTest::newRow("sql.bak") << "/z/zaloha.sql.bak" << "/z/zaloha.sql.bak";
        QTest::newRow("iná prípona") << "/z/zaloha.txt" << "/z/zaloha.txt.sql";
        QTest::newRow("sql bez bodky") << "/z/zalohasql" << "/z/zalohasql.sql";
    }
    void priponaSql()
    {
        QFETCH(QString, subor);
        QFETCH(QString, ulozeny);
        QCOMPARE(SPriponouSql(subor), ulozeny);
    }

    void spravaCistenia_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QString>("sprava");
        QTest::newRow("0") << 0 << "Čistením databázy nebola odstránená žiadna položka.";
        QTest::newRow("1") << 1 << "Čistenie databázy prebehlo úspešne. Bola vymazaná 1 položka.";
        QTest::newRow("2") << 2 << "Čistenie databázy prebehlo úspešne. Spolu boli vymazané 2 položky.";
        QTest::newRow("3") << 3 << "Čistenie databázy prebehlo úspešne. Spolu boli vymazané 3 položky.";
        QTest::newRow("4") << 4 << "Čistenie databázy prebehlo úspešne. Spolu boli vymazané 4 položky.";
        QTest::newRow("5") << 5 << "Čistenie databázy prebehlo úspešne. Spolu bolo vymazaných 5 položiek.";
        QTest::newRow("21") << 21 << "Čistenie databázy prebehlo úspešne. Spolu bolo vymazaných 21 položiek.";
    }
    void spravaCistenia()
    {
        QFETCH(int, pocet);
        QFETCH(QString, sprava);
        QCOMPARE(SpravaCistenia(pocet), sprava);
    }

    // A new user's round trip: a backup from the menu into a folder with
    // blanks, quotes and Slovak letters, loaded into a fresh installation,
    // gives every table back row for row; then a restore from the menu
    // brings the changed database back to the backup and ends the program.
    void zalohaAObnovaCelejDatabazy()
    {
        const QStringList povodny = ObsahDatabazy(db());
        QVERIFY(povodny.size() > 20);
        const QString subor = QDir(slovenskyAdresar).filePath("moja záloha ďalšia");
        {
            auto hlavny = ZobrazHlavne();
            spravy->Odpovede << TOdpoved::Ano;
            spravy->Subory << subor;
            Prikaz(*hlavny, "ZalohaDatabazy1");
            QCOMPARE(spravy->Texty().last(), QStringLiteral("Záloha databázy prebehla úspešne."));
            ZatvorBezZalohy(*hlavny);
        }
        QVERIFY(QFile::exists(subor + ".sql"));

        QTemporaryDir adresar;
        TSukromnyServer server(adresar.filePath("nová inštalácia"), QStringLiteral(VURADEDE_DB_SKRIPTY));
        const auto zastav = qScopeGuard([&server] { server.Zastav(); });
        try {
            server.Spusti();
        } catch (const TChybaServera &chyba) {
            QFAIL(qPrintable(chyba.Text()));
        }
        {
            const auto spojenieTestu = BezSpojeniaTestu();
            TNastavenia nastavenia;
            nastavenia.Pripojenie = TNastavenia::Sposob::Server;
            nastavenia.Socket = server.Socket();
            TDataModuleHlavny nova(nastavenia);
            QVERIFY(ObsahDatabazy(nova.ADOConnectionVuradeDE()) != povodny);
            QCOMPARE(Nacitaj(nova, TDruhSkriptu::Zaloha, subor + ".sql", adresar.filePath("poistná.sql")), QString());
            QCOMPARE(ObsahDatabazy(nova.ADOConnectionVuradeDE()), povodny);
        }

        VYKONAJ_SQL(db(), "DELETE FROM pohyby WHERE JCNARV = '000000000301'");
        VYKONAJ_SQL(db(), "UPDATE RegZv SET Farma_ID = 2 WHERE JCNARV = '000000000101'");
        VYKONAJ_SQL(db(), "INSERT INTO vlastnik (Vlastnik_ID, ICO_RC, PNazov) VALUES (9, '99999999', 'Nový')");
        const QStringList zmeneny = ObsahDatabazy(db());
        auto hlavny = ZobrazHlavne();
        spravy->Vymaz();
        spravy->Odpovede << TOdpoved::Ano;
        spravy->Subory << subor + ".sql";
        Prikaz(*hlavny, "ObnovaDatabazy1");
        QCOMPARE(PoistneZalohy().size(), 1);
        const QString poistna = PoistneZalohy().first();
        QVERIFY2(QFileInfo(poistna).fileName().contains(
                     QRegularExpression("^pred_obnovou_" + QDate::currentDate().toString(Qt::ISODate) + "_\\d{4}\\.sql$")),
                 qPrintable(poistna));
        QCOMPARE(spravy->Texty(), (QStringList{"Chceš obnoviť databázu zo zálohy ? ",
                                               "Prebehla obnova databázy. Po stlačení tlačidla OK sa program "
                                               "automaticky ukončí.\n\nStav databázy pred zmenou je uložený v súbore " +
                                                   poistna + "."}));
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Obnova databázy"));
        QCOMPARE(spravy->Zaznam[0].Predvolena, TOdpoved::Ano);
        QCOMPARE(spravy->Zaznam[1].Ikona, TIkona::Informacia);
        QCOMPARE(spravy->Dialogy.size(), 1);
        QCOMPARE(spravy->Dialogy[0].Titulok, QStringLiteral("Obnova databázy programu VuradeDE"));
        QVERIFY(!spravy->Dialogy[0].Ulozit);
        QCOMPARE(spravy->Dialogy[0].Subor, AdresarZaloh(dm->Nastavenia()) + "/vuradede_zal.sql");
        QCOMPARE(spravy->Dialogy[0].Filter, QStringLiteral("SQL script (*.sql);;všetky súbory (*.*)"));
        QCOMPARE(spravy->Dialogy[0].Miesta, QStringList{AdresarAutomatickychZaloh(dm->Nastavenia())});
        QCOMPARE(ObsahDatabazy(db()), povodny);
        QVERIFY(!hlavny->isVisible());
        QVERIFY(TFormHlavny::KoniecBezZalohy);
        // The state before the restore was kept, and it restores the changed database.
        QCOMPARE(KontrolaSkriptu(poistna, TDruhSkriptu::Zaloha), std::nullopt);
        QCOMPARE(Nacitaj(*dm, TDruhSkriptu::Zaloha, poistna, PoistnaZaloha()), QString());
        QCOMPARE(ObsahDatabazy(db()), zmeneny);
    }

    // The reproduction: a backup restored from the menu, then its safety
    // backup restored from the menu gives the state before the first
    // restore back; neither safety backup is the file being restored, and
    // the first stays as it was.
    void obnovaPoistnejZalohy()
    {
        const QString b1 = Zaloha("b1.sql");
        VYKONAJ_SQL(db(), "UPDATE vlastnik SET PNazov = 'Po b1' WHERE Vlastnik_ID = 1");
        VYKONAJ_SQL(db(), "DELETE FROM pohyby WHERE JCNARV = '000000000101'");
        const QStringList pred = ObsahDatabazy(db());
        const auto obnovZMenu = [this](const QString &subor) {
            auto hlavny = ZobrazHlavne();
            spravy->Vymaz();
            spravy->Odpovede << TOdpoved::Ano;
            spravy->Subory << subor;
            Prikaz(*hlavny, "ObnovaDatabazy1");
            return spravy->Texty().value(1);
        };
        QVERIFY(obnovZMenu(b1).startsWith("Prebehla obnova databázy."));
        QVERIFY(ObsahDatabazy(db()) != pred);
        QCOMPARE(PoistneZalohy().size(), 1);
        const QString prva = PoistneZalohy().first();
        const QByteArray prvaObsah = Obsah(prva);
        const QString sprava = obnovZMenu(prva);
        QVERIFY2(sprava.startsWith("Prebehla obnova databázy."), qPrintable(sprava));
        QCOMPARE(ObsahDatabazy(db()), pred);
        QCOMPARE(PoistneZalohy().size(), 2);
        QCOMPARE(Obsah(prva), prvaObsah);
        const QString druha = PoistneZalohy().at(PoistneZalohy().indexOf(prva) == 0 ? 1 : 0);
        QVERIFY(sprava.endsWith("v súbore " + druha + "."));
        // Nothing of the restore stays on the server.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE "
                                       "'vuradede\\_%'").toInt(), 0);
    }

    // A backup whose movements are a big table: 12,000 more movements in
    // several statements of rows, the first with the number 0, which the
    // rows keep only in the mode of the dump's heading.
    QString VelkaZaloha(const QString &meno)
    {
        TestDB::Vykonaj(db(), "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal, Poznamka, MaStat, "
                          "MaJCNARV, DatumEvid) SELECT 1 + seq MOD 2, 1, 'SK', LPAD(seq, 12, '0'), "
                          "'2020-01-01' + INTERVAL seq MOD 900 DAY, 'veľký presun', 'SK', LPAD(seq + 7, 12, '0'), "
                          "'2021-03-04 05:06:07' FROM seq_1_to_12000");
        TestDB::Vykonaj(db(), "UPDATE pohyby SET id_pohybu = 0 ORDER BY id_pohybu LIMIT 1");
        const QString subor = Zaloha(meno);
        // Big enough that its keys are put off and its rows loaded side by side.
        if (QFileInfo(subor).size() < 3 << 20 >> 1 || Obsah(subor).count("INSERT INTO `pohyby`") < 2)
            QTest::qFail("the backup is too small", __FILE__, __LINE__);
        return subor;
    }

    // The keys of a big table are built after its rows are loaded, the rows
    // through two clients side by side: the restored database has every
    // table with the same keys and the same rows.
    void obnovaVelkejTabulky()
    {
        QString subor;
        KROK(subor = VelkaZaloha("veľká.sql"));
        const QStringList obsah = ObsahDatabazy(db());
        const QStringList struktura = StrukturaDatabazy(db());
        QVERIFY(struktura.join('\n').contains("KEY `pohyby_farma_cislo`"));
        VYKONAJ_SQL(db(), "DELETE FROM pohyby WHERE Poznamka = 'veľký presun' AND Farma_ID = 2");
        VYKONAJ_SQL(db(), "ALTER TABLE pohyby DROP KEY pohyby_evid");
        QCOMPARE(Nacitaj(*dm, TDruhSkriptu::Zaloha, subor, PoistnaZaloha()), QString());
        QCOMPARE(StrukturaDatabazy(db()), struktura);
        QCOMPARE(ObsahDatabazy(db()), obsah);
    }

    // The last rows of the big table, which the second of the two clients
    // loads, hold a row that the server refuses: the whole restore fails
    // with what that client said, and the live database stays as it was.
    void obnovaZlyhanaVDruhomKlientovi()
    {
        QString subor;
        KROK(subor = VelkaZaloha("pokazená veľká.sql"));
        QByteArray text = Obsah(subor);
        const qsizetype koniec = text.indexOf(");\n/*!40000 ALTER TABLE `pohyby` ENABLE KEYS */;");
        QVERIFY(koniec > 0);
        text.replace(koniec, 2, "),(1);");
        QVERIFY(ZapisTestovySubor(subor, text));
        VYKONAJ_SQL(db(), "DELETE FROM pohyby WHERE Poznamka = 'veľký presun' AND Farma_ID = 2");
        VYKONAJ_SQL(db(), "UPDATE vlastnik SET PNazov = 'Zmenený' WHERE Vlastnik_ID = 1");
        const QStringList predtym = ObsahDatabazy(db());
        const QString chyba = Nacitaj(*dm, TDruhSkriptu::Zaloha, subor, PoistnaZaloha());
        QVERIFY2(chyba.startsWith("Chyba počas behu obnovy databázy.\n") && chyba.contains("ERROR 1136") &&
                     chyba.endsWith("\nDatabáza sa nezmenila."),
                 qPrintable(chyba));
        QCOMPARE(ObsahDatabazy(db()), predtym);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE "
                                       "'vuradede\\_%'").toInt(), 0);
    }

    // A backup cut short is refused before anything changes.
    void obnovaZNeuplnejZalohy()
    {
        const QString subor = Zaloha("neúplná.sql");
        const QByteArray cela = Obsah(subor);
        QVERIFY(ZapisTestovySubor(subor, cela.left(cela.size() / 2)));
        VYKONAJ_SQL(db(), "UPDATE RegZv SET Farma_ID = 2 WHERE JCNARV = '000000000101'");
        const QStringList predtym = ObsahDatabazy(db());
        auto hlavny = ZobrazHlavne();
        spravy->Odpovede << TOdpoved::Ano;
        spravy->Subory << subor;
        Prikaz(*hlavny, "ObnovaDatabazy1");
        QCOMPARE(spravy->Texty().last(), "Obnova databázy zlyhala: Záloha v súbore " + subor +
                                             " je neúplná, chýba jej koniec.");
        QCOMPARE(spravy->Zaznam.last().Ikona, TIkona::Chyba);
        QCOMPARE(ObsahDatabazy(db()), predtym);
        QCOMPARE(PoistneZalohy(), QStringList());
        QVERIFY(hlavny->isVisible());
        ZatvorBezZalohy(*hlavny);
    }

    // A backup that fails halfway through the load (a statement the server
    // refuses after several tables were loaded): the live database was never
    // touched, and the box says what the client said and that nothing changed.
    void obnovaZlyhanaVPoloviciVratiDatabazu()
    {
        const QString subor = Zaloha("pokazená.sql");
        QVERIFY(VlozPredVlastnikov(subor, "INSERT INTO neexistuje VALUES (1);"));
        VYKONAJ_SQL(db(), "DELETE FROM pohyby WHERE JCNARV = '000000000101'");
        VYKONAJ_SQL(db(), "UPDATE RegZv SET Farma_ID = 2, DatUh = '2026-01-01' WHERE JCNARV = '000000000101'");
        VYKONAJ_SQL(db(), "UPDATE vlastnik SET PNazov = 'Zmenený' WHERE Vlastnik_ID = 1");
        const QStringList predtym = ObsahDatabazy(db());
        auto hlavny = ZobrazHlavne();
        spravy->Odpovede << TOdpoved::Ano;
        spravy->Subory << subor;
        Prikaz(*hlavny, "ObnovaDatabazy1");
        const QString sprava = spravy->Texty().last();
        QVERIFY2(sprava.startsWith("Obnova databázy zlyhala: Chyba počas behu obnovy databázy.\n"), qPrintable(sprava));
        QVERIFY2(sprava.contains("\nTabuľka v databáze neexistuje.\nPodrobnosti: ") && sprava.contains("ERROR 1146") &&
                     sprava.contains("neexistuje' doesn't exist"),
                 qPrintable(sprava));
        QVERIFY2(sprava.endsWith("\nDatabáza sa nezmenila."), qPrintable(sprava));
        QCOMPARE(spravy->Zaznam.last().Ikona, TIkona::Chyba);
        QCOMPARE(ObsahDatabazy(db()), predtym);
        QVERIFY(hlavny->isVisible());
        QVERIFY(!TFormHlavny::KoniecBezZalohy);
        ZatvorBezZalohy(*hlavny);
    }

    // A backup of an earlier version (the tables of the first version: no
    // per-workstation tables, no later indexes, irpar a table) is restored
    // and brought up to date with the program's own update; the data come
    // back whole.
    void obnovaStarejVerzie()
    {
        const QString udaje = "SELECT * FROM %1 ORDER BY 1, 2, 3";
        const QStringList tabulky = {"RegZv", "pohyby", "vlastnik", "FarlLic"};
        QStringList povodne;
        for (const QString &tabulka : tabulky)
            povodne << TestDB::Riadky(db(), udaje.arg(tabulka));
        const QString parametre = "SELECT IRPar_ID, CisFarmy, Typ_Zv, HlasDo FROM irpar_pracoviska WHERE Spojenie = 0";
        const QStringList povodneParametre = TestDB::Riadky(db(), parametre);
        VYKONAJ_SQL(db(), "DROP DATABASE IF EXISTS stara_verzia");
        VYKONAJ_SQL(db(), "CREATE DATABASE stara_verzia CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci");
        const auto zmaz = qScopeGuard([this] { TestDB::Vykonaj(db(), "DROP DATABASE IF EXISTS stara_verzia"); });
        const TNastrojeDB nastroje = TNastrojeDB::Najdi();
        const TVolbyKlienta volby(*dm);
        for (const char *skript : {"01_tabulky.sql", "02_pohlady.sql"})
            QCOMPARE(SpustiProgram(nastroje.Klient, {volby.Argument(), "stara_verzia"},
                                   QStringLiteral(VURADEDE_DB_SKRIPTY "/") + skript),
                     0);
        for (const QString &tabulka : tabulky)
            VYKONAJ_SQL(db(), "INSERT INTO stara_verzia." + tabulka + " SELECT * FROM " + tabulka);
        // The script names the installation's database for this work table.
        VYKONAJ_SQL(db(), "CREATE TABLE stara_verzia.pohybymax LIKE pohybymax");
        VYKONAJ_SQL(db(), "UPDATE stara_verzia.irpar i JOIN irpar_pracoviska p ON p.Spojenie = 0 SET "
                          "i.IRPar_ID = p.IRPar_ID, i.CisFarmy = p.CisFarmy, i.Typ_Zv = p.Typ_Zv, i.HlasDo = p.HlasDo");
        QCOMPARE(TestDB::Hodnota(db(), "SELECT TABLE_TYPE FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
                                       "'stara_verzia' AND TABLE_NAME = 'irpar'").toString(),
                 QStringLiteral("BASE TABLE"));
        const QString subor = QDir(slovenskyAdresar).filePath("stará verzia.sql");
        QCOMPARE(SpustiProgram(nastroje.Zaloha, {volby.Argument(), "--single-transaction", "stara_verzia"}, {}, subor), 0);
        // The dump of the installation's database as the earlier version kept it.
        QByteArray text = Obsah(subor);
        QVERIFY(text.contains("Database: stara_verzia\n"));
        text.replace("Database: stara_verzia\n", "Database: VuradeDE\n");
        QVERIFY(ZapisTestovySubor(subor, text));

        VYKONAJ_SQL(db(), "UPDATE vlastnik SET PNazov = 'Zmenený' WHERE Vlastnik_ID = 1");
        VYKONAJ_SQL(db(), "DELETE FROM pohyby WHERE JCNARV = '000000000101'");
        VYKONAJ_SQL(db(), "UPDATE irpar_pracoviska SET HlasDo = '2020-02-02' WHERE Spojenie = 0");
        QCOMPARE(Nacitaj(*dm, TDruhSkriptu::Zaloha, subor, PoistnaZaloha()), QString());
        QStringList obnovene;
        for (const QString &tabulka : tabulky)
            obnovene << TestDB::Riadky(db(), udaje.arg(tabulka));
        QCOMPARE(obnovene, povodne);
        QCOMPARE(TestDB::Riadky(db(), parametre), povodneParametre);
        // Up to date: irpar a view of the connection's row, the later indexes, the trigger.
        QCOMPARE(TestDB::Riadky(db(), "SELECT LOWER(TABLE_NAME), TABLE_TYPE FROM information_schema.TABLES WHERE "
                                      "TABLE_SCHEMA = DATABASE() AND TABLE_NAME IN ('irpar', 'irpar_pracoviska', "
                                      "'pohybypom', 'pohybypom_pracoviska') ORDER BY 1"),
                 (QStringList{"irpar|VIEW", "irpar_pracoviska|BASE TABLE", "pohybypom|VIEW",
                              "pohybypom_pracoviska|BASE TABLE"}));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(DISTINCT INDEX_NAME) FROM information_schema.STATISTICS WHERE "
                                       "TABLE_SCHEMA = DATABASE() AND INDEX_NAME IN ('regzv_strom', "
                                       "'pohyby_farma_zviera', 'pohyby_farma_cislo')").toInt(),
                 3);
        QCOMPARE(TestDB::Riadky(db(), "SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = "
                                      "DATABASE()"),
                 QStringList{"irpar_pracoviska_zmena"});
    }

    // A dump of one table names the installation's database in its heading
    // but is no whole backup: it is refused, and the database stays as it was.
    void obnovaJednejTabulky()
    {
        const QString subor = QDir(slovenskyAdresar).filePath("len pohyby.sql");
        const TVolbyKlienta volby(*dm);
        QCOMPARE(SpustiProgram(TNastrojeDB::Najdi().Zaloha, {volby.Argument(), "VuradeDE", "pohyby"}, {}, subor), 0);
        QCOMPARE(KontrolaSkriptu(subor, TDruhSkriptu::Zaloha), std::nullopt);
        VYKONAJ_SQL(db(), "DELETE FROM pohyby WHERE JCNARV = '000000000101'");
        const QStringList predtym = ObsahDatabazy(db());
        const QString chyba = Nacitaj(*dm, TDruhSkriptu::Zaloha, subor, PoistnaZaloha());
        QVERIFY2(chyba.startsWith("Súbor " + subor + " nie je celá záloha databázy programu VuradeDE: chýbajú v "
                                  "ňom tabuľky cpohl, farby, farllic, farmy, historia….\nDatabáza sa nezmenila."),
                 qPrintable(chyba));
        QCOMPARE(ObsahDatabazy(db()), predtym);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE "
                                       "'vuradede\\_%'").toInt(), 0);
    }

    // A restore killed with its client while the backup loads into the
    // staging database leaves the live database exactly as before. Killed
    // while its swap waits for a table that another connection holds, the
    // server still carries out the one RENAME TABLE it was given once the
    // table is free: the database is then the whole backup, never a part.
    // A start while the swap still waits ends it first: the database stays
    // as before, also after the other connection frees its table, and the
    // message says so. Either way the next start tells what happened and
    // offers the safety backup, which gives the state before the restore back.
    void prerusenaObnova_data()
    {
        QTest::addColumn<bool>("pocasVymeny");
        QTest::addColumn<bool>("startPocasCakania");
        QTest::addColumn<QString>("sprava");
        const QString pred = "Obnova databázy zo zálohy bola prerušená skôr, než sa dokončila. Databáza zostala celá "
                             "v stave pred obnovou, nič sa v nej nezmenilo.";
        QTest::newRow("počas nahrávania") << false << false << pred;
        QTest::newRow("počas výmeny") << true << false
                                     << "Obnova databázy zo zálohy bola prerušená po výmene tabuliek: databáza je "
                                        "už celá obnovená zo zálohy.";
        QTest::newRow("štart počas čakajúcej výmeny") << true << true << pred;
    }
    void prerusenaObnova()
    {
        QFETCH(bool, pocasVymeny);
        QFETCH(bool, startPocasCakania);
        QFETCH(QString, sprava);
        // What a start does first: the rows of connections that ended go.
        const auto start = [this] {
            try {
                PripravPracovisko(db());
            } catch (const TChyba &chyba) {
                QFAIL(qPrintable(chyba.Text()));
            }
        };
        const auto bezVymeny = [this] {
            return TestProces::Cakaj(
                [this] {
                    return TestDB::Hodnota(db(), "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO "
                                                 "LIKE 'RENAME%'").toInt() == 0;
                },
                30000);
        };
        KROK(start());
        const QString subor = Zaloha("prerušená.sql");
        const QStringList vZalohe = ObsahDatabazy(db());
        // The load stops for a while after the register's rows.
        if (!pocasVymeny)
            QVERIFY(VlozPredVlastnikov(subor, "SELECT SLEEP(120);"));
        VYKONAJ_SQL(db(), "UPDATE vlastnik SET PNazov = 'Pred obnovou' WHERE Vlastnik_ID = 1");
        VYKONAJ_SQL(db(), "DELETE FROM pohyby WHERE JCNARV = '000000000101'");
        const QStringList predtym = ObsahDatabazy(db());
        const QString poistna = QDir(slovenskyAdresar).filePath("poistná pred prerušenou.sql");
        QFile::remove(poistna);
        // Another workstation holds the owners' table for a while and then
        // lets it go by itself, whatever this program is doing meanwhile.
        const TVolbyKlienta volby(*dm);
        QProcess ina;
        const auto koniecInej = qScopeGuard([&ina] {
            ina.kill();
            ina.waitForFinished();
        });
        {
            QSqlDatabase zamok = QSqlDatabase::cloneDatabase(db(), "zamok");
            const auto zatvor = qScopeGuard([&zamok] {
                zamok.close();
                zamok = QSqlDatabase();
                QSqlDatabase::removeDatabase("zamok");
            });
            QVERIFY(zamok.open());
            if (startPocasCakania) {
                ina.start(TNastrojeDB::Najdi().Klient, {volby.Argument(), NazovDatabazy, "-e",
                                                        "LOCK TABLES vlastnik READ; SELECT SLEEP(15)"});
                QVERIFY(TestProces::Cakaj(
                    [&] {
                        return TestDB::Hodnota(zamok, "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE "
                                                      "INFO = 'SELECT SLEEP(15)'").toInt() == 1;
                    },
                    10000));
            } else if (pocasVymeny) {
                VYKONAJ_SQL(zamok, "LOCK TABLES vlastnik READ");
            }
            QProcess proces;
            // Its own process group, so that its client dies with it.
            proces.setChildProcessModifier([] { ::setpgid(0, 0); });
            proces.start(VURADEDE_OBNOVA_PROCES, {subor, poistna});
            QVERIFY(proces.waitForStarted());
            const QString cakanie = pocasVymeny ? "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO "
                                                  "LIKE 'RENAME TABLE%'"
                                                : "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO = "
                                                  "'SELECT SLEEP(120)'";
            const bool zastihnuty =
                TestProces::Cakaj([&] { return TestDB::Hodnota(zamok, cakanie).toInt() == 1; }, 60000);
            ::kill(-proces.processId(), SIGKILL);
            QVERIFY(proces.waitForFinished());
            QVERIFY2(zastihnuty, proces.readAllStandardError().constData());
            if (pocasVymeny && !startPocasCakania)
                VYKONAJ_SQL(zamok, "UNLOCK TABLES");
        }
        if (startPocasCakania) {
            // The swap still waits for the other workstation's table.
            QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO LIKE "
                                           "'RENAME TABLE%'").toInt(), 1);
            spravy->Odpovede << TOdpoved::Nie;
            QVERIFY(!SkontrolujPrerusenuObnovu(*dm, TNastrojeDB::Najdi(), AdresarAutomatickychZaloh(dm->Nastavenia())));
            QCOMPARE(spravy->Texty(), QStringList{sprava + "\n\nStav pred obnovou je uložený v poistnej zálohe " +
                                                  poistna + ".\nChceš databázu obnoviť z poistnej zálohy?"});
            // The start did not wait for the other workstation.
            QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO = "
                                           "'SELECT SLEEP(15)'").toInt(), 1);
            QVERIFY(ina.waitForFinished(30000));
            QVERIFY(bezVymeny());
            KROK(start());
            QCOMPARE(ObsahDatabazy(db()), predtym);
            return;
        }
        QVERIFY(bezVymeny());
        KROK(start());
        QCOMPARE(ObsahDatabazy(db()), pocasVymeny ? vZalohe : predtym);
        QVERIFY(QFile::exists(poistna));

        // The next start: the message, the safety backup offered and taken.
        spravy->Odpovede << TOdpoved::Ano;
        QVERIFY(SkontrolujPrerusenuObnovu(*dm, TNastrojeDB::Najdi(), AdresarAutomatickychZaloh(dm->Nastavenia())));
        QCOMPARE(spravy->Texty().size(), 2);
        QCOMPARE(spravy->Texty().first(), sprava + "\n\nStav pred obnovou je uložený v poistnej zálohe " + poistna +
                                              ".\nChceš databázu obnoviť z poistnej zálohy?");
        QCOMPARE(spravy->Zaznam[0].Tlacidla, TTlacidla::AnoNie);
        QCOMPARE(spravy->Zaznam[0].Predvolena, TOdpoved::Nie);
        QVERIFY2(spravy->Texty().last().startsWith("Prebehla obnova databázy."), qPrintable(spravy->Texty().last()));
        KROK(start());
        QCOMPARE(ObsahDatabazy(db()), predtym);
        // Tidied, the trigger that the swap takes off is back: a later start has nothing to say.
        QVERIFY(!SkontrolujPrerusenuObnovu(*dm, TNastrojeDB::Najdi(), AdresarAutomatickychZaloh(dm->Nastavenia())));
        QCOMPARE(TestDB::Riadky(db(), "SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = "
                                      "DATABASE()"),
                 QStringList{"irpar_pracoviska_zmena"});
    }

    // Files that are not what the command loads are refused before anything
    // changes: no safety backup is even written.
    void nespravnySubor_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("odmietnutie");
        const int zaloha = int(TDruhSkriptu::Zaloha);
        const int farmy = int(TDruhSkriptu::FarmySlovenska);
        const int ciselniky = int(TDruhSkriptu::Ciselniky);
        QTest::newRow("prázdny") << zaloha << QByteArray() << "Súbor %1 je prázdny.";
        QTest::newRow("chýbajúci") << ciselniky << QByteArray("chýbajúci")
                                  << "Súbor %1 sa nedá čítať: No such file or directory";
        QTest::newRow("len medzery") << farmy << QByteArray(" \n\n") << "Súbor %1 je prázdny.";
        QTest::newRow("text") << zaloha << QByteArray("Zoznam kráv\nMinka\n")
                              << "Súbor %1 nie je záloha databázy programu VuradeDE.";
        QTest::newRow("záloha inej databázy")
            << zaloha << QByteArray("-- MariaDB dump 10.19  Distrib 10.11.19-MariaDB\n--\n-- Host: localhost    "
                                    "Database: mysql\n-- ---\nCREATE TABLE t (a int);\n-- Dump completed on 2026-12-12\n")
            << "Súbor %1 je záloha inej databázy (mysql).";
        QTest::newRow("farmy ako záloha") << zaloha << QByteArray("farmy") << "Súbor %1 nie je záloha databázy programu VuradeDE.";
        QTest::newRow("záloha ako farmy") << farmy << QByteArray("zaloha")
                                          << "Súbor %1 nie je skript aktualizácie fariem Slovenska.";
        QTest::newRow("farmy ako číselníky") << ciselniky << QByteArray("farmy")
                                             << "Súbor %1 nie je skript aktualizácie číselníkov.";
        QTest::newRow("neúplné farmy") << farmy << QByteArray("neúplné farmy")
                                       << "Súbor %1 nie je skript aktualizácie fariem Slovenska.";
    }
    void nespravnySubor()
    {
        QFETCH(int, druh);
        QFETCH(QByteArray, obsah);
        QFETCH(QString, odmietnutie);
        const QString subor = QDir(slovenskyAdresar).filePath("súbor na načítanie.sql");
        // The real files stand where the case names them.
        if (obsah == "farmy" || obsah == "neúplné farmy") {
            QByteArray farmy = Obsah(QStringLiteral(VURADEDE_DB_SKRIPTY "/farmy.sql"));
            QVERIFY(farmy.size() > 1000);
            if (obsah == "neúplné farmy")
                farmy.chop(farmy.size() - farmy.indexOf("COMMIT;"));
            obsah = farmy;
        } else if (obsah == "zaloha") {
            obsah = Obsah(Zaloha("celá.sql"));
        }
        QVERIFY(ZapisTestovySubor(subor, obsah));
        if (obsah == "chýbajúci")
            QVERIFY(QFile::remove(subor));
        VYKONAJ_SQL(db(), "DELETE FROM Farmy WHERE CisFarmy LIKE 'A%'");
        const QStringList predtym = ObsahDatabazy(db());
        QCOMPARE(KontrolaSkriptu(subor, TDruhSkriptu(druh)), odmietnutie.arg(subor));
        QCOMPARE(Nacitaj(*dm, TDruhSkriptu(druh), subor, PoistnaZaloha()), odmietnutie.arg(subor));
        QCOMPARE(ObsahDatabazy(db()), predtym);
        QVERIFY(!QFile::exists(PoistnaZaloha()));
    }

    // A tool that cannot be started, or that fails, gives the failure box
    // with the reason, and an earlier backup under the chosen name stays whole.
    void nastrojSaNedaSpustit()
    {
        const QString subor = QDir(slovenskyAdresar).filePath("stará záloha.sql");
        const QByteArray stara = Obsah(Zaloha("stará záloha.sql"));
        QVERIFY(QDir(AdresarAutomatickychZaloh(dm->Nastavenia())).removeRecursively());
        QVERIFY(stara.contains("CREATE TABLE `regzv`"));
        {
            // No tool on the path: the program finds none.
            const QByteArray cesta = qgetenv("PATH");
            qputenv("PATH", QFile::encodeName(docasny.path()));
            const auto vrat = qScopeGuard([&cesta] { qputenv("PATH", cesta); });
            QVERIFY(TNastrojeDB::Najdi().Zaloha.isEmpty());
            auto hlavny = ZobrazHlavne();
            spravy->Odpovede << TOdpoved::Ano;
            spravy->Subory << subor;
            Prikaz(*hlavny, "ZalohaDatabazy1");
            QCOMPARE(spravy->Texty().last(), QStringLiteral("Záloha databázy zlyhala: Chyba počas behu zálohy "
                                                            "databázy !\nNástroj databázy sa nenašiel."));
            QCOMPARE(spravy->Zaznam.last().Ikona, TIkona::Chyba);

            // The restore refuses before any change: without the client the
            // safety backup could not be loaded back.
            spravy->Odpovede << TOdpoved::Ano;
            spravy->Subory << subor;
            Prikaz(*hlavny, "ObnovaDatabazy1");
            QCOMPARE(spravy->Texty().last(), QStringLiteral("Obnova databázy zlyhala: Chyba počas behu obnovy "
                                                            "databázy.\nNástroj databázy sa nenašiel."));
            QCOMPARE(PoistneZalohy(), QStringList());
            QVERIFY(hlavny->isVisible());
            spravy->Odpovede << TOdpoved::Nie;
            hlavny->close();
            QCOMPARE(spravy->Texty().at(spravy->Texty().size() - 2).left(37),
                     QStringLiteral("Automatická záloha databázy zlyhala: "));
        }
        QCOMPARE(Obsah(subor), stara);

        const auto chyba = [this](const TNastrojeDB &nastroje, const QString &ciel) {
            try {
                ZalohujDatabazu(*dm, nastroje, ciel);
            } catch (const TChyba &c) {
                return c.Text();
            }
            return QString();
        };
        const TNastrojeDB nastroje = TNastrojeDB::Najdi();
        QCOMPARE(chyba({"/nie/je/mariadb-dump", nastroje.Klient}, subor),
                 QStringLiteral("Chyba počas behu zálohy databázy !\nNástroj /nie/je/mariadb-dump sa nepodarilo "
                                "spustiť."));
        // A tool that runs and fails halfway: its own message is shown.
        const QString zlyhava = docasny.filePath("zlyhavajuci-dump");
        QVERIFY(ZapisTestovySubor(zlyhava, "#!/bin/sh\necho '-- MariaDB dump'\n"
                                           "echo 'mariadb-dump: Got error: 2013: Lost connection' >&2\nexit 2\n"));
        QVERIFY(QFile::setPermissions(zlyhava, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(chyba({zlyhava, nastroje.Klient}, subor),
                 QStringLiteral("Chyba počas behu zálohy databázy !\nSpojenie s databázovým serverom sa prerušilo: "
                                "server sa zastavil alebo nie je dostupný.\nPodrobnosti: mariadb-dump: Got error: "
                                "2013: Lost connection"));
        // A restore whose safety backup, written while the backup loads, fails: nothing is swapped.
        const QString dobra = Zaloha("dobrá.sql");
        VYKONAJ_SQL(db(), "UPDATE vlastnik SET PNazov = 'Bez poistky' WHERE Vlastnik_ID = 1");
        const QStringList predtym = ObsahDatabazy(db());
        try {
            NacitajSkript(*dm, {zlyhava, nastroje.Klient}, TDruhSkriptu::Zaloha, dobra, docasny.filePath("poistná.sql"));
            QFAIL("the restore went on without its safety backup");
        } catch (const TChyba &c) {
            QCOMPARE(c.Text(), QStringLiteral("Databázu sa pred zmenou nepodarilo zálohovať, nič sa nezmenilo.\nChyba "
                                              "počas behu zálohy databázy !\nSpojenie s databázovým serverom sa "
                                              "prerušilo: server sa zastavil alebo nie je dostupný.\nPodrobnosti: "
                                              "mariadb-dump: Got error: 2013: Lost connection\nDatabáza sa nezmenila."));
        }
        QCOMPARE(ObsahDatabazy(db()), predtym);
        QVERIFY(!QFile::exists(docasny.filePath("poistná.sql")));
        QCOMPARE(chyba(nastroje, docasny.filePath("nie je/z.sql")), QStringLiteral("Chyba počas behu zálohy databázy !"));
        QCOMPARE(Obsah(subor), stara);
        QCOMPARE(QDir(slovenskyAdresar).entryList(QDir::Files | QDir::Hidden).filter(".vuradede-zaloha"), QStringList());
    }

    // The updates load the scripts shipped with the program from the menu:
    // the changed table is as the script fills it, the rest untouched, and
    // the program ends.
    void aktualizacieNacitajuDodaneSkripty_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("prikaz");
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QString>("zmena");
        QTest::addColumn<QStringList>("texty");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("farmy") << int(TDruhSkriptu::FarmySlovenska) << "FariemSlovenska1" << "farmy.sql"
                               << "DELETE FROM Farmy WHERE CisFarmy LIKE 'A%'"
                               << QStringList{"Chceš aktualizovať tabuľku fariem Slovenska ? ",
                                              "Prebehla aktualizácia fariem Slovenska. Po stlačení tlačidla OK sa "
                                              "program automaticky ukončí."}
                               << "Aktualizácia fariem Slovenska|farmy.sql|Farmy Slovenska (farmy.sql Farmy.sql)";
        QTest::newRow("číselníky") << int(TDruhSkriptu::Ciselniky) << "AktualCiselnikov" << "ciselniky.sql"
                                   << "UPDATE kodudal SET Poznamka = 'zmenená' WHERE Udal_ID = 18"
                                   << QStringList{"Chceš aktualizovať číselníky  ? ",
                                                  "Prebehla aktualizácia číselníkov. Po stlačení tlačidla OK sa "
                                                  "program automaticky ukončí."}
                                   << "Obnova číselníkov|ciselniky.sql|Ciselniky (ciselniky.sql Ciselniky.sql)";
    }
    void aktualizacieNacitajuDodaneSkripty()
    {
        QFETCH(int, druh);
        QFETCH(QString, prikaz);
        QFETCH(QString, skript);
        QFETCH(QString, zmena);
        QFETCH(QStringList, texty);
        QFETCH(QString, dialog);
        const QString subor = QStringLiteral(VURADEDE_DB_SKRIPTY "/") + skript;
        // Whatever an earlier test program left, the tables start as shipped.
        QCOMPARE(Nacitaj(*dm, TDruhSkriptu(druh), subor, PoistnaZaloha()), QString());
        const QStringList dodany = ObsahDatabazy(db());
        VYKONAJ_SQL(db(), zmena);
        QVERIFY(ObsahDatabazy(db()) != dodany);
        auto hlavny = ZobrazHlavne();
        spravy->Odpovede << TOdpoved::Ano;
        spravy->Subory << subor;
        Prikaz(*hlavny, qPrintable(prikaz));
        QCOMPARE(PoistneZalohy().size(), 1);
        QVERIFY2(QFileInfo(PoistneZalohy().first()).fileName().startsWith("pred_aktualizaciou_"),
                 qPrintable(PoistneZalohy().first()));
        texty.last() += "\n\nStav databázy pred zmenou je uložený v súbore " + PoistneZalohy().first() + ".";
        QCOMPARE(spravy->Texty(), texty);
        QCOMPARE(spravy->Zaznam[0].Titulok, spravy->Zaznam[1].Titulok);
        QCOMPARE(spravy->Zaznam[0].Predvolena, TOdpoved::Ano);
        QCOMPARE(spravy->Dialogy.size(), 1);
        QVERIFY(spravy->Dialogy[0].Miesta.isEmpty());
        QCOMPARE(spravy->Dialogy[0].Titulok + "|" + QFileInfo(spravy->Dialogy[0].Subor).fileName() + "|" +
                     spravy->Dialogy[0].Filter,
                 dialog);
        QCOMPARE(QFileInfo(spravy->Dialogy[0].Subor).absolutePath(), AdresarZaloh(dm->Nastavenia()));
        QCOMPARE(ObsahDatabazy(db()), dodany);
        QVERIFY(!hlavny->isVisible());
        QVERIFY(TFormHlavny::KoniecBezZalohy);
    }

    // The automatic backups keep the 7 newest days and, of the older ones,
    // the newest of each of the 4 latest weeks; other files stay.
    void rotaciaAutomatickychZaloh_data()
    {
        QTest::addColumn<QStringList>("datumy");
        QTest::addColumn<QStringList>("ponechane");
        QStringList kazdyDen;
        for (QDate d(2026, 10, 1); d <= QDate(2026, 12, 12); d = d.addDays(1))
            kazdyDen << d.toString(Qt::ISODate);
        QTest::newRow("každý deň") << kazdyDen
                                   << QStringList{"2026-11-15", "2026-11-22", "2026-11-29", "2026-12-05",
                                                  "2026-12-06", "2026-12-07", "2026-12-08", "2026-12-09",
                                                  "2026-12-10", "2026-12-11", "2026-12-12"};
        QTest::newRow("s medzerami")
            << QStringList{"2026-12-12", "2026-12-10", "2026-12-03", "2026-11-20", "2026-11-19",
                           "2026-11-18", "2026-11-17", "2026-11-16", "2026-11-15", "2026-11-14",
                           "2026-11-01", "2026-10-31", "2026-10-01", "2025-12-31"}
            << QStringList{"2026-10-01", "2026-11-01", "2026-11-15", "2026-11-16", "2026-11-17", "2026-11-18",
                           "2026-11-19", "2026-11-20", "2026-12-03", "2026-12-10", "2026-12-12"};
        QTest::newRow("málo") << QStringList{"2026-12-12", "2024-01-01"} << QStringList{"2024-01-01", "2026-12-12"};
    }
    void rotaciaAutomatickychZaloh()
    {
        QFETCH(QStringList, datumy);
        QFETCH(QStringList, ponechane);
        QTemporaryDir adresar;
        const QStringList ine = {"moja.sql", "vuradede_zal.sql", "vuradede_2026-13-01.sql"};
        for (const QString &meno : ine)
            QVERIFY(ZapisTestovySubor(adresar.filePath(meno), "x"));
        for (const QString &datum : datumy)
            QVERIFY(ZapisTestovySubor(adresar.filePath("vuradede_" + datum + ".sql"), datum.toLatin1()));
        QStringList vymazane = RotujZalohy(adresar.path());
        QStringList ocakavane = ine;
        for (const QString &datum : ponechane)
            ocakavane << "vuradede_" + datum + ".sql";
        ocakavane.sort();
        QCOMPARE(QDir(adresar.path()).entryList(QDir::Files, QDir::Name), ocakavane);
        QCOMPARE(vymazane.size(), datumy.size() - ponechane.size());
    }

    // The day's backup is written once and the folder rotated; the main
    // window writes it as it closes, not after a restore.
    void automatickaZaloha()
    {
        QTemporaryDir adresar;
        const QString auto_ = adresar.filePath("zálohy/auto");
        QVERIFY(QDir().mkpath(auto_));
        const QDate dnes(2026, 12, 12);
        for (int i = 1; i <= 12; ++i)
            QVERIFY(ZapisTestovySubor(QDir(auto_).filePath("vuradede_" + dnes.addDays(-i).toString(Qt::ISODate) + ".sql"), "x"));
        const QString subor = ::AutomatickaZaloha(*dm, TNastrojeDB::Najdi(), auto_, dnes);
        QCOMPARE(subor, QDir(auto_).filePath("vuradede_2026-12-12.sql"));
        QCOMPARE(KontrolaSkriptu(subor, TDruhSkriptu::Zaloha), std::nullopt);
        // 12-06 to 12-12, and of week 49 (11-30 to 12-05) its newest.
        QCOMPARE(QDir(auto_).entryList(QDir::Files).size(), 7 + 1);
        QVERIFY(QFile::exists(QDir(auto_).filePath("vuradede_2026-12-05.sql")));
        const QByteArray prva = Obsah(subor);
        VYKONAJ_SQL(db(), "UPDATE vlastnik SET PNazov = 'Po zálohe' WHERE Vlastnik_ID = 1");
        QCOMPARE(::AutomatickaZaloha(*dm, TNastrojeDB::Najdi(), auto_, dnes), QString());
        QCOMPARE(Obsah(subor), prva);

        const QString dnesna = QDir(AdresarAutomatickychZaloh(dm->Nastavenia()))
                                   .filePath("vuradede_" + QDate::currentDate().toString(Qt::ISODate) + ".sql");
        QVERIFY(QDir(AdresarAutomatickychZaloh(dm->Nastavenia())).removeRecursively());
        ZobrazHlavne()->UkonciBezZalohy();
        QVERIFY(!QFile::exists(dnesna));
        ZatvorBezZalohy(*ZobrazHlavne());
        QCOMPARE(KontrolaSkriptu(dnesna, TDruhSkriptu::Zaloha), std::nullopt);
        QVERIFY(Obsah(dnesna).contains("Po zálohe"));
        QCOMPARE(spravy->Texty(), QStringList{"Chceš zálohovať databázu ? "});
    }

    // The cleaning on its fixture: an animal that left before the date goes
    // with all its movements; one that left after it stays with all of its;
    // animals on a farm, without movements or with an undated movement stay.
    void cistenie()
    {
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie) VALUES "
                          "(0, 1, 'SK', '000000000501', '2018-05-05', '1'), "
                          "(NULL, 1, 'SK', '000000000601', '2018-06-06', '2'), "
                          "(0, 1, 'SK', '000000000701', '2018-07-07', '1')");
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal) VALUES "
                          "(11, 1, 1, 18, 'SK', '000000000501', '2019-01-01'), "
                          "(12, 1, 1, 19, 'SK', '000000000501', '2019-06-01'), "
                          "(13, 2, 1, 19, 'SK', '000000000601', '2023-01-01'), "
                          "(14, 1, 1, 18, 'SK', '000000000701', '2019-01-01'), "
                          "(15, 1, 1, 19, 'SK', '000000000701', NULL)");
        const auto zostava = [this](const QString &vymazane) {
            return QStringList{TestDB::Text(TestDB::RiadkyPodlaStlpcov(
                                   db(), "SELECT * FROM RegZv WHERE JCNARV NOT IN (" + vymazane + ") ORDER BY JCNARV")) +
                               TestDB::Text(TestDB::RiadkyPodlaStlpcov(
                                   db(), "SELECT * FROM pohyby WHERE JCNARV NOT IN (" + vymazane +
                                             ") ORDER BY id_pohybu"))};
        };
        const auto teraz = [&zostava] { return zostava("''"); };
        const QStringList bez501 = zostava("'000000000501'");
        const QStringList bez501a301a601 = zostava("'000000000501', '000000000301', '000000000601'");
        const QStringList predtym = teraz();

        TZaznamHlavneho hlavny;
        TFormCistenieDatabazy okno(hlavny);
        struct TBeh
        {
            QDate Datum;
            QString Sprava;
            QStringList Zostava;
            QStringList Volania;
        };
        const QStringList strom = {"NacitajStrom", "SkryPohlady"};
        for (const TBeh &beh : {TBeh{{2018, 12, 31}, "Čistením databázy nebola odstránená žiadna položka.", predtym, {}},
                                TBeh{{2022, 1, 1}, "Čistenie databázy prebehlo úspešne. Spolu boli vymazané 3 položky.",
                                     bez501, strom},
                                TBeh{{2024, 1, 1}, "Čistenie databázy prebehlo úspešne. Spolu bolo vymazaných 5 položiek.",
                                     bez501a301a601, strom}}) {
            spravy->Vymaz();
            hlavny.Volania.clear();
            spravy->Odpovede << TOdpoved::Ano;
            QTimer::singleShot(0, &okno, [&okno, &beh] {
                TestOkno::Ovladac<TDatum>(&okno, "DateTimePickerCistenieDB")->setDate(beh.Datum);
                TestOkno::Ovladac<QPushButton>(&okno, "ButtonOKCistenieDB")->click();
            });
            okno.exec();
            QCOMPARE(spravy->Texty(), (QStringList{OtazkaCistenia(beh.Datum), beh.Sprava}));
            QCOMPARE(teraz(), beh.Zostava);
            QCOMPARE(hlavny.Volania, beh.Volania);
        }
        QCOMPARE(OtazkaCistenia({2022, 1, 1}),
                 "Chceš skutočne vymazať položky zvierat, ktoré nie sú na farme pred dátumom " +
                     QLocale::system().toString(QDate(2022, 1, 1), QLocale::ShortFormat) + " (vrátane) ?");
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Čistenie databázy"));
        QCOMPARE(spravy->Zaznam[0].Predvolena, TOdpoved::Ano);
    }

    // From the menu: without a backup the window does not open; the window
    // offers three years back; Cancel, a No and an error of the server
    // remove nothing; the default date removes what left on that day or
    // before and nothing newer.
    void cistenieZMenu()
    {
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie) VALUES "
                          "(0, 1, 'SK', '000000000501', '2018-05-05', '1'), (0, 1, 'SK', '000000000601', '2018-06-06', '1')");
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal) VALUES "
                          "(11, 1, 1, 19, 'SK', '000000000501', CURDATE() - INTERVAL 1095 DAY), "
                          "(12, 1, 1, 19, 'SK', '000000000601', CURDATE() - INTERVAL 1094 DAY)");
        const QStringList predtym = ObsahDatabazy(db());
        auto hlavny = ZobrazHlavne();
        const QString titulok = QStringLiteral("Čistenie databázy");
        const QString otazka = QStringLiteral("Pred spustením čistenia databázy sa odporúča zálohovať momentálny "
                                              "stav databázy. Bola vykonaná záloha databázy? ");
        const QString potvrdenie = OtazkaCistenia(QDate::currentDate().addDays(-1095));

        spravy->Odpovede << TOdpoved::Nie;
        Prikaz(*hlavny, "Cisteniedatabazy1");
        QCOMPARE(spravy->Texty(), (QStringList{otazka, "Vykonajte najprv zálohu databázy. "}));
        QCOMPARE(spravy->Zaznam[0].Predvolena, TOdpoved::Nie);
        QCOMPARE(spravy->Zaznam[1].Titulok, titulok);

        struct TPripad
        {
            const char *Tlacidlo;
            QList<TOdpoved> Odpovede;
            QStringList Texty;
            bool Vymaze;
        };
        const QList<TPripad> pripady = {
            {"ButtonCanceCistenieDB", {TOdpoved::Ano}, {otazka}, false},
            {"ButtonOKCistenieDB", {TOdpoved::Ano, TOdpoved::Nie}, {otazka, potvrdenie}, false},
            {"ButtonOKCistenieDB", {TOdpoved::Ano, TOdpoved::Ano}, {otazka, potvrdenie, "Chyba: "}, false},
            {"ButtonOKCistenieDB", {TOdpoved::Ano, TOdpoved::Ano},
             {otazka, potvrdenie, "Čistenie databázy prebehlo úspešne. Spolu bolo vymazaných 5 položiek."}, true},
        };
        for (const TPripad &pripad : pripady) {
            const bool chybaServera = pripad.Texty.last() == QLatin1String("Chyba: ");
            if (chybaServera)
                VYKONAJ_SQL(db(), "ALTER TABLE pohyby RENAME TO pohybyOdlozene");
            spravy->Vymaz();
            spravy->Odpovede << pripad.Odpovede;
            QDate ponuknuty;
            QTimer::singleShot(0, this, [&ponuknuty, &pripad] {
                auto *okno = qobject_cast<TFormCistenieDatabazy *>(QApplication::activeModalWidget());
                if (!okno)
                    return;
                ponuknuty = TestOkno::Ovladac<TDatum>(okno, "DateTimePickerCistenieDB")->date();
                TestOkno::Ovladac<QPushButton>(okno, pripad.Tlacidlo)->click();
            });
            Prikaz(*hlavny, "Cisteniedatabazy1");
            if (chybaServera) {
                VYKONAJ_SQL(db(), "ALTER TABLE pohybyOdlozene RENAME TO pohyby");
                QVERIFY2(spravy->Texty().last().startsWith("Chyba: ") && spravy->Texty().last().contains("pohyby"),
                         qPrintable(spravy->Texty().last()));
                QCOMPARE(spravy->Zaznam.last().Ikona, TIkona::Chyba);
                spravy->Zaznam.last().Text = QStringLiteral("Chyba: ");
            }
            QCOMPARE(ponuknuty, QDate::currentDate().addDays(-1095));
            QCOMPARE(spravy->Texty(), pripad.Texty);
            if (!pripad.Vymaze)
                QCOMPARE(ObsahDatabazy(db()), predtym);
        }
        // The data set's SK000000000301 left on 2023-09-30, more than three years ago.
        QCOMPARE(TestDB::Riadky(db(), "SELECT JCNARV FROM RegZv WHERE JCNARV IN ('000000000301', '000000000501', "
                                      "'000000000601')"),
                 QStringList{"000000000601"});
        QCOMPARE(TestDB::Riadky(db(), "SELECT id_pohybu FROM pohyby WHERE JCNARV IN ('000000000301', "
                                      "'000000000501', '000000000601')"),
                 QStringList{"12"});
        ZatvorBezZalohy(*hlavny);
    }
};

QTEST_MAIN(TestUdrzba)
#include "tst_udrzba.moc"
