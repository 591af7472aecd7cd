// Start-up, the restored current farm, the first own farm and the end of the program.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "DMHlavny.h"
#include "FHlavny.h"
#include "FPrvaFarma.h"
#include "FUvodny.h"
#include "SkriptovaneSpravy.h"
#include "TestDB.h"
#include "TestOkno.h"
#include "TestSubor.h"
#include "USql.h"
#include "TestSDatabazou.h"
#include "UStart.h"
#include "USukromnyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class TestStart : public TTestSDatabazou
{
    Q_OBJECT

private:
    // Scratch directory shared by every test of the class: the ini files, settings files and
    // backups are written here. QTemporaryDir removes it with its contents when the test object is
    // destroyed.
    QTemporaryDir docasny;

    // Writes the given bytes to vuradede.ini in the scratch directory and returns its path. Each
    // call truncates the same file, and an empty array leaves an empty file, so a test that passes
    // `{}` gets an ini with no sections.
    QString ZapisIni(const QByteArray &obsah)
    {
        const QString cesta = docasny.filePath("vuradede.ini");
        QFile subor(cesta);
        if (subor.open(QIODevice::WriteOnly | QIODevice::Truncate))
            subor.write(obsah);
        return cesta;
    }

    // The main window as the program shows it at start.
    std::unique_ptr<TFormHlavny> ZobrazHlavne()
    {
        // The window is built on the shared data module `dm`, so it works on the same test
        // database the test has just prepared. Tests read `spravy` right after this returns, which
        // means construction and show already run the window's start-up messages.
        auto hlavny = std::make_unique<TFormHlavny>(*dm);
        hlavny->show();
        return hlavny;
    }

    // Closes the main window answering No to the backup question.
    void ZatvorBezZalohy(TFormHlavny &hlavny)
    {
        // The No must be queued before close, because closing asks whether to back up the database
        // and takes the next answer from Odpovede.
        spravy->Odpovede << TOdpoved::Nie;
        hlavny.close();
    }

private slots:
    // The test database is prepared once for the whole class; ZacniTest and SkonciTest then
    // bracket each test.
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        ZacniTest();
        // KoniecBezZalohy is static and is set by UkonciBezZalohy (see ukonciBezZalohyNepyta), so
        // it is reset here to keep one test's end from reaching the next.
        TFormHlavny::KoniecBezZalohy = false;
    }
    void cleanup() { SkonciTest(); }

    // Each row pairs an irpar row with the expected splash title and main window title. Only
    // Typ_Zv '1' gives the plain titles; '0', an empty value and no row at all all give the titles
    // with *HD* marked.
    void titulkyPodlaTypu_data()
    {
        QTest::addColumn<QString>("irpar");
        QTest::addColumn<QString>("uvod");
        QTest::addColumn<QString>("hlavne");
        QTest::newRow("1") << "INSERT INTO irpar (IRPar_ID, CisFarmy, Typ_Zv) VALUES (1, 'A10001', '1')"
                           << "Register HD na farme" << "Individuálny register HD";
        QTest::newRow("0") << "INSERT INTO irpar (IRPar_ID, CisFarmy, Typ_Zv) VALUES (1, 'A10001', '0')"
                           << "Register *HD* na farme" << "Individuálny register *HD*";
        QTest::newRow("prázdny") << "INSERT INTO irpar (IRPar_ID, CisFarmy, Typ_Zv) VALUES (1, 'A10001', '')"
                                 << "Register *HD* na farme" << "Individuálny register *HD*";
        QTest::newRow("bez riadku") << "" << "Register *HD* na farme" << "Individuálny register *HD*";
    }
    void titulkyPodlaTypu()
    {
        QFETCH(QString, irpar);
        QFETCH(QString, uvod);
        QFETCH(QString, hlavne);
        // The table is emptied first so that the case's row is the only one, and the "bez riadku"
        // case really has none.
        TestDB::Vykonaj(db(), "DELETE FROM irpar");
        if (!irpar.isEmpty())
            TestDB::Vykonaj(db(), irpar);
        // An empty ini suffices because only the titles, the name label and the image are checked
        // here.
        TFormUvodny uvodne(*dm, ZapisIni({}));
        uvodne.show();
        QCOMPARE(TestOkno::Ovladac<QLabel>(&uvodne, "LabelTitul")->text(), uvod);
        QCOMPARE(TestOkno::Ovladac<QLabel>(&uvodne, "LabelNazov")->text(), QStringLiteral("VuradeDE"));
        QVERIFY(!TestOkno::Ovladac<QLabel>(&uvodne, "ImageUvod")->pixmap().isNull());
        auto hlavny = ZobrazHlavne();
        QCOMPARE(hlavny->windowTitle(), hlavne);
        // Only the case without a row also lacks a stored farm, so only that case expects the
        // single prompt to choose a current farm.
        if (irpar.isEmpty())  // no stored farm either
            QCOMPARE(spravy->Texty(), QStringList{" Vyber aktuálnu farmu !"});
        ZatvorBezZalohy(*hlavny);
    }

    // The splash and the main window both read the installation's parameters;
    // a failed read is reported and leaves the marked titles.
    void chybaParametrovInstalacie()
    {
        // Renaming the table makes every read of the installation parameters fail while keeping
        // its data for the rename back.
        TestDB::Vykonaj(db(), "RENAME TABLE irpar TO irparOdlozene");
        {
            // The splash lives only in this block, so it is destroyed before the main window does
            // its own read.
            TFormUvodny uvodne(*dm, ZapisIni({}));
            uvodne.show();
            QCOMPARE(TestOkno::Ovladac<QLabel>(&uvodne, "LabelTitul")->text(),
                     QStringLiteral("Register *HD* na farme"));
        }
        auto hlavny = ZobrazHlavne();
        // The table is restored right after the main window's start-up, so the close below and
        // later tests find irpar again. Both failed reads are already recorded, one from each
        // window, hence the count of 2.
        TestDB::Vykonaj(db(), "RENAME TABLE irparOdlozene TO irpar");
        QCOMPARE(spravy->Zaznam.size(), 2);
        for (const TSprava &sprava : spravy->Zaznam)
            QVERIFY2(sprava.Text.startsWith("Chyba: ") && sprava.Text.contains("irpar", Qt::CaseInsensitive),
                     qPrintable(sprava.Text));
        ZatvorBezZalohy(*hlavny);
    }

    // Rows give ini content and the expected splash and status-bar texts. Version and version date
    // come from their own sections, and a missing key leaves its part empty while the separators
    // stay: the empty file gives "verzia ,  ".
    void verziaZIni_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("uvod");
        QTest::addColumn<QString>("stav");
        QTest::newRow("úplný") << QByteArray("[verzia programu]\nverzia=1.0\n[datum verzie]\ndatumverzie=11.12.2026\n")
                               << "verzia 1.0,  11.12.2026" << "Verzia programu: 1.0,  11.12.2026";
        QTest::newRow("len verzia") << QByteArray("[verzia programu]\nverzia=1.0\n") << "verzia 1.0,  "
                                    << "Verzia programu: 1.0,  ";
        QTest::newRow("prázdny") << QByteArray() << "verzia ,  " << "Verzia programu: ,  ";
    }
    void verziaZIni()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, uvod);
        QFETCH(QString, stav);
        const QString cesta = ZapisIni(ini);
        // The data module is re-created on this ini so that the main window, which gets only `dm`,
        // reads the same version. The splash takes the path directly.
        dm->DataModuleCreate(cesta);
        TFormUvodny uvodne(*dm, cesta);
        uvodne.show();
        QCOMPARE(TestOkno::Ovladac<QLabel>(&uvodne, "LabelVerzia")->text(), uvod);
        auto hlavny = ZobrazHlavne();
        QCOMPARE(TestOkno::Ovladac<QLabel>(hlavny.get(), "PanelStavu1")->text(), stav);
        ZatvorBezZalohy(*hlavny);
    }

    // Each row stores a farm number and expects the id, name and selection label the main window
    // restores. Z99999 is not a known farm, so it gives id 0 and an empty name but keeps the
    // number in the label.
    void obnovenaAktualnaFarma_data()
    {
        QTest::addColumn<QString>("cisFarmy");
        QTest::addColumn<int>("farmaId");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<QString>("vyber");
        QTest::newRow("prvá") << "A10001" << 1 << "PD Dolný Háj" << "Aktuálna farma A10001 PD Dolný Háj";
        QTest::newRow("druhá") << "B20002" << 2 << "Agrofarma Horné Lúky" << "Aktuálna farma B20002 Agrofarma Horné Lúky";
        QTest::newRow("už nejestvuje") << "Z99999" << 0 << "" << "Aktuálna farma Z99999 ";
    }
    void obnovenaAktualnaFarma()
    {
        QFETCH(QString, cisFarmy);
        QFETCH(int, farmaId);
        QFETCH(QString, nazov);
        QFETCH(QString, vyber);
        // With no WHERE, every irpar row takes the case's farm number, so whichever row the window
        // reads holds it.
        TestDB::Vykonaj(db(), QStringLiteral("UPDATE irpar SET CisFarmy='%1'").arg(cisFarmy));
        auto hlavny = ZobrazHlavne();
        QCOMPARE(hlavny->AktCisFarmy, cisFarmy);
        QCOMPARE(hlavny->AktFarmaID, farmaId);
        QCOMPARE(hlavny->AktNazovFarmy, nazov);
        QCOMPARE(TestOkno::Ovladac<QLabel>(hlavny.get(), "LabelVyber")->text(), vyber);
        // LabelDatum shows today's date, so the expectation is built from QDate::currentDate in
        // dd.MM.yyyy form.
        QCOMPARE(TestOkno::Ovladac<QLabel>(hlavny.get(), "LabelDatum")->text(),
                 "Dátum : " + QDate::currentDate().toString("dd.MM.yyyy"));
        // Restoring a stored farm, even one that no longer exists, raises no message at all.
        QVERIFY(spravy->Zaznam.isEmpty());
        ZatvorBezZalohy(*hlavny);
    }

    void bezUlozenejFarmy()
    {
        // A number of three spaces counts as no stored farm, giving the same information prompt
        // and an AktFarmaID of 0.
        TestDB::Vykonaj(db(), "UPDATE irpar SET CisFarmy='   '");
        auto hlavny = ZobrazHlavne();
        QCOMPARE(spravy->Zaznam.size(), 1);
        QCOMPARE(spravy->Zaznam[0].Text, QStringLiteral(" Vyber aktuálnu farmu !"));
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral(" Počiatočné parametre aplikácie RuvENA-ov "));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Informacia);
        QCOMPARE(hlavny->AktFarmaID, 0);
        QVERIFY(TestOkno::Ovladac<QLabel>(hlavny.get(), "LabelVyber")->text().isEmpty());
        ZatvorBezZalohy(*hlavny);
    }

    void ulozAktFarmuPrepisujeAleboVklada()
    {
        auto hlavny = ZobrazHlavne();
        // A farm chosen in the tree is stored. Update: the one row takes the
        // farm and keeps the report parameters.
        TestDB::Vykonaj(db(), "UPDATE irpar SET Typ_Zv='0', HlasDo='2024-03-01 08:00:00', TypHlas=1, "
                              "PomHlasOd='2024-04-01 00:00:00', PomHlasDo='2024-04-30 23:59:59', KodUdal='18'");
        // The expected row is the current one with only IRPar_ID and CisFarmy changed, so every
        // report parameter set above must survive the update. IRPar_ID becomes 2, the Farma_ID
        // that obnovenaAktualnaFarma shows for B20002.
        QList<TestDB::TRiadok> ocakavane = TestDB::RiadkyPodlaStlpcov(db(), "SELECT * FROM irpar");
        QCOMPARE(ocakavane.size(), 1);
        ocakavane[0]["IRPar_ID"] = "2";
        ocakavane[0]["CisFarmy"] = "B20002";
        auto *strom = TestOkno::Ovladac<QTreeWidget>(hlavny.get(), "TreeViewZvierata");
        const auto zvolFarmuB = [strom] {
            // Passing through the root first makes the farm node a real change of the current
            // item, so the store runs even if B20002 was already current.
            strom->setCurrentItem(strom->topLevelItem(0));  // the root stores nothing
            strom->setCurrentItem(TFormHlavny::NajdiUzol(strom, "Farma: B20002"));
        };
        zvolFarmuB();
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), "SELECT * FROM irpar")), TestDB::Text(ocakavane));

        // Insert into an empty table: the farm with the installation's defaults.
        TestDB::Vykonaj(db(), "DELETE FROM irpar");
        // The same two selections again; this time the table is empty, so the store must insert
        // rather than update.
        zvolFarmuB();
        // The inserted row holds the farm with the defaults: Typ_Zv '1', TypHlas 0, NULL report
        // dates and an empty KodUdal.
        const TestDB::TRiadok vlozeny{{"jediny", "1"},       {"IRPar_ID", "2"},      {"CisFarmy", "B20002"},
                                      {"Typ_Zv", "1"},       {"HlasDo", "<NULL>"},   {"TypHlas", "0"},
                                      {"PomHlasOd", "<NULL>"}, {"PomHlasDo", "<NULL>"}, {"KodUdal", ""}};
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), "SELECT * FROM irpar")), TestDB::Text({vlozeny}));
        QVERIFY(spravy->Zaznam.isEmpty());
        ZatvorBezZalohy(*hlavny);
    }

    void koniecBezAktualnejFarmy()
    {
        TestDB::Vykonaj(db(), "UPDATE irpar SET CisFarmy=''");
        auto hlavny = ZobrazHlavne();
        // This clears the start-up prompt about choosing a farm, so only the messages of the end
        // are checked.
        spravy->Vymaz();
        spravy->Odpovede << TOdpoved::Nie;
        // The Koniec1 action ends the program through the same close path as the window's close
        // button, backup question included.
        TestOkno::Ovladac<QAction>(hlavny.get(), "Koniec1")->trigger();
        QVERIFY(!hlavny->isVisible());
        // "0//" means the row keeps IRPar_ID 0 and an empty CisFarmy that is not NULL. In MySQL,
        // CONCAT with a NULL part yields NULL.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CONCAT(IRPar_ID, '/', CisFarmy, '/') FROM irpar").toString(),
                 QStringLiteral("0//"));
        QCOMPARE(spravy->Texty(), QStringList{"Chceš zálohovať databázu ? "});
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Záloha databázy"));
        // The backup question's default button is No, so a plain Enter does not start a backup.
        QCOMPARE(spravy->Zaznam[0].Predvolena, TOdpoved::Nie);
        // Because the answer was No, no save dialog is opened.
        QVERIFY(spravy->Dialogy.isEmpty());
    }

    void ukonciBezZalohyNepyta()
    {
        auto hlavny = ZobrazHlavne();
        // This closes without the backup question and sets the static flag that init resets.
        hlavny->UkonciBezZalohy();
        QVERIFY(!hlavny->isVisible());
        QVERIFY(spravy->Zaznam.isEmpty());
        QVERIFY(TFormHlavny::KoniecBezZalohy);
    }

    // Rows give the name entered in the save dialog, the file expected on disk and the last
    // message. A name without an extension gets ".sql"; "zaloha.SQL" and "zaloha.sql.bak" are kept
    // as typed. A folder that does not exist makes the backup fail, so no file is checked.
    void zalohaPriZatvoreni_data()
    {
        QTest::addColumn<QString>("subor");
        QTest::addColumn<QString>("ulozeny");
        QTest::addColumn<QString>("sprava");
        QTest::newRow("bez prípony") << "zaloha 1" << "zaloha 1.sql" << "Záloha databázy prebehla úspešne.";
        QTest::newRow("veľké SQL") << "zaloha.SQL" << "zaloha.SQL" << "Záloha databázy prebehla úspešne.";
        QTest::newRow("sql.bak") << "zaloha.sql.bak" << "zaloha.sql.bak" << "Záloha databázy prebehla úspešne.";
        QTest::newRow("chýbajúci priečinok") << "nie je/zaloha.sql" << ""
                                             << "Záloha databázy zlyhala: Chyba počas behu zálohy databázy !";
    }
    void zalohaPriZatvoreni()
    {
        QFETCH(QString, subor);
        QFETCH(QString, ulozeny);
        QFETCH(QString, sprava);
        auto hlavny = ZobrazHlavne();
        // Quotes in a stored value must come out escaped in the dump, as checked below with \'.
        TestDB::Vykonaj(db(), "UPDATE vlastnik SET PNazov='Záloha ''test''' WHERE Vlastnik_ID=1");
        spravy->Odpovede << TOdpoved::Ano;
        // The file name answers the save dialog that follows a Yes to the backup question.
        spravy->Subory << docasny.filePath(subor);
        hlavny->close();
        QCOMPARE(spravy->Dialogy.size(), 1);
        QCOMPARE(spravy->Dialogy[0].Titulok, QStringLiteral("Záloha databázy programu VuradeDE"));
        // Ulozit marks the dialog as a save dialog rather than an open one.
        QVERIFY(spravy->Dialogy[0].Ulozit);
        QCOMPARE(spravy->Texty().last(), sprava);
        if (!ulozeny.isEmpty()) {
            QFile zaloha(docasny.filePath(ulozeny));
            QVERIFY2(zaloha.open(QIODevice::ReadOnly), qPrintable(zaloha.fileName()));
            const QString obsah = QString::fromUtf8(zaloha.readAll());
            QVERIFY(obsah.contains(QLatin1String("CREATE TABLE `regzv`")));
            // The doubled quotes of the UPDATE appear in the dump as backslash-escaped quotes.
            QVERIFY(obsah.contains(QStringLiteral("Záloha \\'test\\'")));
        }
    }

    // The backup tool gets the program's user and password through an option
    // file: quotes, backslashes, '#' and line breaks in them must reach it as
    // they are, and cannot add options of their own.
    void zalohaSHeslomSoZnakmi()
    {
        // The password mixes a double quote, a backslash, '#', an apostrophe, line breaks and a
        // line shaped like a host option.
        const QString heslo = QStringLiteral("a\"b\\c #d'e\nhost=nikde.invalid\r\n");
        // SqlEsc escapes the password for the SQL literal, so the server stores exactly the
        // characters above.
        TestDB::Vykonaj(db(), "CREATE USER IF NOT EXISTS 'zaloha'@'localhost' IDENTIFIED BY '" + SqlEsc(heslo) + "'");
        TestDB::Vykonaj(db(), "GRANT ALL ON *.* TO 'zaloha'@'localhost'");
        // This is kept for the rest of the test, as in the other tests where the program opens its
        // own connection.
        const auto spojenieTestu = BezSpojeniaTestu();
        TNastavenia nastavenia = TestDB::Nastavenia();
        nastavenia.Pouzivatel = QStringLiteral("zaloha");
        nastavenia.Heslo = heslo;
        // This separate data module logs in as the new user with the awkward password, and the
        // backup uses its credentials.
        TDataModuleHlavny dmZalohy(nastavenia);
        {
            // The window lives in this block, so its close and backup are finished, and it is
            // destroyed, before the file is checked.
            TFormHlavny hlavny(dmZalohy);
            hlavny.show();
            spravy->Odpovede << TOdpoved::Ano;
            spravy->Subory << docasny.filePath("zaloha-heslo.sql");
            hlavny.close();
        }
        QCOMPARE(spravy->Texty().last(), QStringLiteral("Záloha databázy prebehla úspešne."));
        QFile zaloha(docasny.filePath("zaloha-heslo.sql"));
        QVERIFY(zaloha.open(QIODevice::ReadOnly));
        QVERIFY(zaloha.readAll().contains("CREATE TABLE `regzv`"));
    }

    // The backup of a program whose server has gone must fail, and not dump
    // whatever server the tool finds through the user's or the system's
    // client settings (here the test server, with a database of the same name).
    void zalohaBezServeraZlyha()
    {
        QTemporaryDir adresar;
        // The private server keeps its data in a directory under `adresar`. The guard stops it on
        // every exit from the test, QFAIL included.
        TSukromnyServer server(adresar.filePath("databaza"), QStringLiteral(VURADEDE_DB_SKRIPTY));
        const auto zastav = qScopeGuard([&server] { server.Zastav(); });
        try {
            server.Spusti();
        } catch (const TChybaServera &chyba) {
            // A server that fails to start ends the test with the server's own error text.
            QFAIL(qPrintable(chyba.Text()));
        }
        // The user's own client settings name the test server.
        QVERIFY(ZapisTestovySubor(adresar.filePath(".my.cnf"),
                                  "[client]\nsocket=" + QFile::encodeName(TestDB::Nastavenia().Socket) + "\n"));
        const QByteArray domov = qgetenv("HOME");
        // HOME now points at `adresar`, whose .my.cnf names the test server's socket. The guard
        // below puts the old value back on every exit.
        qputenv("HOME", QFile::encodeName(adresar.path()));
        const auto vrat = qScopeGuard([&domov] { qputenv("HOME", domov); });
        const auto spojenieTestu = BezSpojeniaTestu();
        TNastavenia nastavenia;
        nastavenia.Pripojenie = TNastavenia::Sposob::Server;
        nastavenia.Socket = server.Socket();
        TDataModuleHlavny dmZalohy(nastavenia);
        // A farm is added on the private server and made current, so the window starts there with
        // a current farm of its own.
        TestDB::Vykonaj(dmZalohy.ADOConnectionVuradeDE(), "INSERT INTO FarlLic (CisFarmy, Nazov) VALUES ('A99999', 'Iná')");
        TestDB::Vykonaj(dmZalohy.ADOConnectionVuradeDE(), "UPDATE irpar SET CisFarmy = 'A99999'");
        {
            TFormHlavny hlavny(dmZalohy);
            hlavny.show();
            // The server is stopped while the window is open, so the backup at close finds it
            // gone.
            server.ZastavBeziaci();
            hlavny.close();
        }
        // The server gone is told in Slovak and sought again (the wait cancelled); nothing is asked.
        QCOMPARE(spravy->Zaznam.last().Ikona, TIkona::Chyba);
        QVERIFY2(spravy->Texty().first().startsWith("Databázový server sa zastavil alebo sa s ním prerušilo spojenie."),
                 qPrintable(spravy->Texty().first()));
        QVERIFY2(spravy->Texty().last().startsWith("Chyba: K databázovému serveru sa nepodarilo znova pripojiť.\n"),
                 qPrintable(spravy->Texty().last()));
        // No backup file may exist afterwards; the same checks for nothing asked also appear in
        // the recorded messages above.
        QVERIFY(!QFile::exists(docasny.filePath("zaloha-bez-servera.sql")));
    }

    // Settings that name no usable database end the program with a message
    // naming the file, before any database is started or created.
    void chybneNastaveniaUkonciaProgram()
    {
        // The default private-server directory is checked before and after the run, so any trace
        // of one started by the program would show.
        const QString sukromny = TSukromnyServer::PredvolenyAdresar();
        QVERIFY(!QDir(sukromny).exists());
        const QString cesta = docasny.filePath("nastavenia.ini");
        // The section name is misspelled on purpose, so the file names a section the program does
        // not know.
        QVERIFY(ZapisTestovySubor(cesta, "[databza]\nserver=db.farma.sk\n"));
        // The run returns exit code 1, and exactly one error message names the file and the valid
        // sections.
        QCOMPARE(SpustiVuradeDE(cesta, ZapisIni({})), 1);
        QCOMPARE(spravy->Zaznam.size(), 1);
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        QCOMPARE(spravy->Zaznam[0].Text,
                 "Súbor nastavení " + cesta + " sa nedá použiť: neznáma sekcia [databza] (platné sú [databaza] a "
                 "[instalacia]).\n\nOpravte ho alebo ho odstráňte (bez neho program pracuje s vlastnou databázou). "
                 "Program sa ukončí.");
        QVERIFY(!QDir(sukromny).exists());
    }

    // A server that takes the connection but never answers: the program
    // tells that the database cannot be reached within seconds.
    void tichyServerNezdrziStart()
    {
        // The socket is bound to loopback with port 0, so the system picks a free port;
        // getsockname then reads it back into `adresa`.
        const int pocuva = ::socket(AF_INET, SOCK_STREAM, 0);
        // The guard closes the listening socket on every exit, including a failed QVERIFY.
        const auto zatvor = qScopeGuard([pocuva] { ::close(pocuva); });
        sockaddr_in adresa{};
        adresa.sin_family = AF_INET;
        adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t dlzka = sizeof adresa;
        QVERIFY(::bind(pocuva, reinterpret_cast<sockaddr *>(&adresa), sizeof adresa) == 0);
        QVERIFY(::listen(pocuva, 4) == 0);  // connections are taken by the system, never answered
        QVERIFY(::getsockname(pocuva, reinterpret_cast<sockaddr *>(&adresa), &dlzka) == 0);
        const auto spojenieTestu = BezSpojeniaTestu();
        TNastavenia nastavenia;
        nastavenia.Pripojenie = TNastavenia::Sposob::Server;
        nastavenia.Server = QStringLiteral("127.0.0.1");
        // sin_port is in network byte order, so ntohs gives the port number the settings expect.
        nastavenia.Port = ntohs(adresa.sin_port);
        QElapsedTimer cas;
        cas.start();
        QCOMPARE(SpustiVuradeDE(nastavenia, ZapisIni({}), 0), 1);
        // The whole failed start must take under 15 000 ms; the elapsed time is printed if it does
        // not.
        QVERIFY2(cas.elapsed() < 15000, qPrintable(QString::number(cas.elapsed())));
        QCOMPARE(spravy->Zaznam.size(), 1);
        QVERIFY(spravy->Zaznam[0].Text.startsWith("Databáza programu VuradeDE nie je dostupná"));
    }

    void prvaVlastnaFarma()
    {
        // A new installation: no own farm, the parameters row without a farm.
        TestDB::Vykonaj(db(), "DELETE FROM FarlLic");
        // IRPar_ID 0 with a NULL farm, together with the empty FarlLic, is the state of a new
        // installation.
        TestDB::Vykonaj(db(), "UPDATE irpar SET IRPar_ID = 0, CisFarmy = NULL");
        QStringList dialog;
        // A zero-delay shot runs once the event loop turns, which here is inside the modal
        // first-farm dialog opened during the main window's start-up. The lambda drives that
        // dialog and records its title and the field after the first save.
        QTimer::singleShot(0, this, [&dialog] {
            auto *okno = qobject_cast<TFormPrvaFarma *>(QApplication::activeModalWidget());
            if (!okno)
                return;
            dialog << okno->windowTitle();
            auto *cislo = TestOkno::Ovladac<QLineEdit>(okno, "EditCisFarmy");
            auto *uloz = TestOkno::Ovladac<QPushButton>(okno, "BitBtnUloz");
            QTest::keyClicks(cislo, "c123");  // typed in lower case, short
            TestOkno::Ovladac<QLineEdit>(okno, "EditNazov")->setText("Farma pod 'Hájom'");
            // "c123" is four characters, so this save is refused with the six-character message,
            // and the field then reads "C123" in upper case.
            uloz->click();
            dialog << cislo->text();
            QTest::keyClicks(cislo, "45");
            // Appending "45" makes C12345, six characters, and this save is accepted.
            uloz->click();
        });
        auto hlavny = ZobrazHlavne();
        QCOMPARE(dialog, (QStringList{"Prvá vlastná farma", "C123"}));
        QCOMPARE(spravy->Texty(), QStringList{"Nesprávne označenie farmy. Má mať 6 znakov !"});
        const int id = TestDB::Hodnota(db(), "SELECT Farma_ID FROM FarlLic WHERE CisFarmy='C12345'").toInt();
        QVERIFY(id > 0);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT Nazov FROM FarlLic WHERE Farma_ID=" + QString::number(id)).toString(),
                 QStringLiteral("Farma pod 'Hájom'"));
        QCOMPARE(hlavny->AktFarmaID, id);
        QCOMPARE(TestOkno::Ovladac<QLabel>(hlavny.get(), "LabelVyber")->text(),
                 QStringLiteral("Aktuálna farma C12345 Farma pod 'Hájom'"));
        // One irpar row now holds the new farm as current.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CONCAT(COUNT(*), '|', MAX(CisFarmy)) FROM irpar").toString(),
                 QStringLiteral("1|C12345"));
        QCOMPARE(hlavny->windowTitle(), QStringLiteral("Individuálny register HD"));
        ZatvorBezZalohy(*hlavny);

        // Cancelled: no farm is stored and the program runs without a current farm.
        TestDB::Vykonaj(db(), "DELETE FROM FarlLic");
        // This time irpar is emptied completely, so the first-farm dialog appears without any
        // parameters row.
        TestDB::Vykonaj(db(), "DELETE FROM irpar");
        spravy->Vymaz();
        // Cancelling the dialog leaves no farm, so start-up continues with the usual prompt to
        // choose one.
        QTimer::singleShot(0, this, [] {
            if (auto *okno = qobject_cast<TFormPrvaFarma *>(QApplication::activeModalWidget()))
                TestOkno::Ovladac<QPushButton>(okno, "BitBtnZrus")->click();
        });
        auto druhe = ZobrazHlavne();
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM FarlLic").toInt(), 0);
        QCOMPARE(spravy->Texty(), QStringList{" Vyber aktuálnu farmu !"});
        ZatvorBezZalohy(*druhe);
    }

    void celySpustenieAKoniec()
    {
        const auto spojenieTestu = BezSpojeniaTestu();  // the program opens its own connection
        QString titulok;
        QTimer hladanie;  // waits for the main window, then ends the program as after a restore
        // Every 20 ms the slot looks through the top-level windows for a visible main window whose
        // status bar already counts the animals. It records the title and selection, then ends the
        // program without the backup question.
        connect(&hladanie, &QTimer::timeout, this, [&titulok] {
            for (QWidget *okno : QApplication::topLevelWidgets())
                // Once the window has built its tree, as a user would wait for it.
                if (auto *hlavny = qobject_cast<TFormHlavny *>(okno);
                    hlavny && hlavny->isVisible() &&
                    TestOkno::Ovladac<QLabel>(hlavny, "PanelStavu0")->text().startsWith("Počet zvierat")) {
                    titulok = hlavny->windowTitle() + " | " + TestOkno::Ovladac<QLabel>(hlavny, "LabelVyber")->text();
                    hlavny->UkonciBezZalohy();
                }
        });
        hladanie.start(20);
        // This runs the whole program and returns its exit code only after the timer has ended it.
        // The ini gives only a version.
        const int kod = SpustiVuradeDE(TestDB::Nastavenia(), ZapisIni("[verzia programu]\nverzia=1.0\n"), 0);
        // Exit code 0: an end through UkonciBezZalohy counts as a normal end.
        QCOMPARE(kod, 0);
        QCOMPARE(titulok, QStringLiteral("Individuálny register HD | Aktuálna farma A10001 PD Dolný Háj"));
    }

    void nedostupnaDatabazaUkonciProgram()
    {
        const auto spojenieTestu = BezSpojeniaTestu();
        TNastavenia nastavenia;
        nastavenia.Pripojenie = TNastavenia::Sposob::Server;
        // The socket file does not exist in the scratch directory, so no server can be reached.
        nastavenia.Socket = docasny.filePath("ziadny.sock");
        const int kod = SpustiVuradeDE(nastavenia, ZapisIni({}), 0);
        QCOMPARE(kod, 1);
        QCOMPARE(spravy->Zaznam.size(), 1);
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        QVERIFY(spravy->Zaznam[0].Text.startsWith("Databáza programu VuradeDE nie je dostupná"));
        // The message names the socket path, so the user can see which database was tried.
        QVERIFY2(spravy->Zaznam[0].Text.contains("ziadny.sock"), qPrintable(spravy->Zaznam[0].Text));
        // After the failed start, no main window may remain among the top-level widgets.
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget *w) { return qobject_cast<TFormHlavny *>(w) != nullptr; }));
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot, with init and cleanup around
// each test.
QTEST_MAIN(TestStart)
#include "tst_start.moc"
