// The version read from the ini file beside the program, and the settings
// file that tells where the database is.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "SkriptovaneSpravy.h"
#include "TestSubor.h"
#include "UIni.h"
#include "UNastavenia.h"

class TestIni : public QObject
{
    Q_OBJECT

private slots:
    void cestaIni()
    {
        // The extension is replaced by .ini, or .ini is added when there is none, keeping the
        // folder and spaces: VuradeDE.exe gives VuradeDE.ini.
        QCOMPARE(CestaIni("/opt/vuradede/vuradede"), QStringLiteral("/opt/vuradede/vuradede.ini"));
        QCOMPARE(CestaIni("/opt/vuradede/VuradeDE.exe"), QStringLiteral("/opt/vuradede/VuradeDE.ini"));
        QCOMPARE(CestaIni("/opt/v d/vuradede"), QStringLiteral("/opt/v d/vuradede.ini"));
    }

    void nacitanie_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("verzia");
        QTest::addColumn<QString>("datum");
        // Version and date come from two separate sections.
        QTest::newRow("uplny") << QByteArray("[verzia programu]\nverzia=1.0\n[datum verzie]\ndatumverzie=11.12.2026\n")
                               << "1.0" << "11.12.2026";
        QTest::newRow("len verzia") << QByteArray("[verzia programu]\nverzia=1.0\n") << "1.0" << "";
        // CRLF line ends and any letter case in section and key names are accepted, and spaces
        // around a value are trimmed: " 2.3 " reads as "2.3".
        QTest::newRow("windows konce a velke pismena")
            << QByteArray("[Verzia Programu]\r\nVerzia = 2.3 \r\n[DATUM VERZIE]\r\nDatumVerzie=marec 2008\r\n")
            << "2.3" << "marec 2008";
        // A key found outside its own section is ignored.
        QTest::newRow("kluc v inej sekcii") << QByteArray("[datum verzie]\nverzia=9.9\n") << "" << "";
        // The byte in the date is not UTF-8; it must be read in the Central European code page to
        // give the ú of the expected text.
        QTest::newRow("stredoeuropska kodova stranka")
            << QByteArray("[datum verzie]\ndatumverzie=j\xfal 2008\n") << "" << "júl 2008";
        // An empty file yields two empty values and no message.
        QTest::newRow("prazdny subor") << QByteArray() << "" << "";
    }
    void nacitanie()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, verzia);
        QFETCH(QString, datum);
        QTemporaryDir adresar;
        const QString cesta = adresar.filePath("vuradede.ini");
        QFile subor(cesta);
        QVERIFY(subor.open(QIODevice::WriteOnly));
        subor.write(obsah);
        subor.close();
        // spravy records the messages the call shows; an empty Zaznam means none was shown.
        TSkriptovaneSpravy spravy;
        const TVerziaProgramu v = NacitajVerziuSHlasenim(cesta);
        QCOMPARE(v.Verzia, verzia);
        QCOMPARE(v.DatumVerzie, datum);
        QVERIFY(spravy.Zaznam.isEmpty());
    }

    void chybajuciSuborNieJeChyba()
    {
        TSkriptovaneSpravy spravy;
        // A missing file is not an error: both values stay empty and no message is shown.
        const TVerziaProgramu v = NacitajVerziuSHlasenim(QDir::temp().filePath("neexistuje-vuradede.ini"));
        QVERIFY(v.Verzia.isEmpty());
        QVERIFY(v.DatumVerzie.isEmpty());
        QVERIFY(spravy.Zaznam.isEmpty());
    }

    void necitatelnySuborHlasiChybu()
    {
        // A folder in place of the file cannot be read as one.
        QTemporaryDir adresar;
        // A folder with the ini file's name exists but cannot be read as a file.
        QVERIFY(QDir(adresar.path()).mkdir("vuradede.ini"));
        TSkriptovaneSpravy spravy;
        const TVerziaProgramu v = NacitajVerziuSHlasenim(adresar.filePath("vuradede.ini"));
        QVERIFY(v.Verzia.isEmpty());
        // Exactly one message, the configuration error, is shown, with the OK button alone.
        QCOMPARE(spravy.Texty(), QStringList{"Chyba pri nacitani konfiguracie."});
        QCOMPARE(spravy.Zaznam.first().Tlacidla, TTlacidla::OK);
    }

    // Connection, server, port, socket, user, password, installation root.
    void nastavenia_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("ocakavane");
        // The default installation root lies under the home folder.
        const QString koren = QDir::home().filePath("TOLVA/VuradeDE");
        // An empty file means the program's own server with the default port, user and password.
        QTest::newRow("prázdny: vlastný server") << QByteArray() << "S|||3306|root|kvet|" + koren;
        // An ODBC source wins over a server in the same section.
        QTest::newRow("odbc má prednosť") << QByteArray("[databaza]\nodbc=Farma\nserver=db.sk\n")
                                          << "O:Farma|db.sk||3306|root|kvet|" + koren;
        // Spaces around the server name are trimmed, while the space inside the password is kept.
        QTest::newRow("server a port") << QByteArray("[databaza]\nserver= db.farma.sk \nport=3307\npouzivatel=jano\nheslo=x y\n"
                                                     "[instalacia]\nkoren=/srv/farma\n")
                                       << "H|db.farma.sk||3307|jano|x y|/srv/farma";
        // A socket alone selects a server connection with the default port.
        QTest::newRow("socket") << QByteArray("[databaza]\nsocket=/run/mysqld/mysqld.sock\n")
                                << "H||/run/mysqld/mysqld.sock|3306|root|kvet|" + koren;
        // A file with only the installation root still means the program's own server.
        QTest::newRow("len koreň: vlastný server") << QByteArray("[instalacia]\nkoren=/srv/farma\n")
                                                  << "S|||3306|root|kvet|/srv/farma";
    }
    void nastavenia()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, ocakavane);
        QTemporaryDir adresar;
        const QString subor = adresar.filePath("nastavenia.ini");
        QVERIFY(ZapisTestovySubor(subor, obsah));
        // Owner-only permissions keep the password check in hesloCitatelneInymi from refusing the
        // file.
        QVERIFY(QFile::setPermissions(subor, QFile::ReadOwner | QFile::WriteOwner));
        const TNastavenia n = TNastavenia::Nacitaj(subor);
        // The way in becomes one letter, and ODBC also carries the source name.
        const QString sposob = n.Pripojenie == TNastavenia::Sposob::Odbc     ? "O:" + n.OdbcZdroj
                               : n.Pripojenie == TNastavenia::Sposob::Server ? QStringLiteral("H")
                                                                             : QStringLiteral("S");
        // All fields joined with | are compared with the row's expected text as one string.
        QCOMPARE(QStringList({sposob, n.Server, n.Socket, QString::number(n.Port), n.Pouzivatel, n.Heslo, n.Koren})
                     .join('|'),
                 ocakavane);
    }

    // A password that other users of the machine can read is refused with
    // the way to mend it; the same file for its owner alone is taken, with
    // the certificates of a TLS connection.
    void hesloCitatelneInymi_data()
    {
        QTest::addColumn<int>("prava");
        QTest::addColumn<bool>("odmietnuty");
        const int vlastnik = int(QFile::ReadOwner | QFile::WriteOwner);
        // Owner read and write only is accepted; adding read for the group or for others is
        // refused.
        QTest::newRow("600") << vlastnik << false;
        QTest::newRow("640") << (vlastnik | int(QFile::ReadGroup)) << true;
        QTest::newRow("604") << (vlastnik | int(QFile::ReadOther)) << true;
    }
    void hesloCitatelneInymi()
    {
        QFETCH(int, prava);
        QFETCH(bool, odmietnuty);
        QTemporaryDir adresar;
        const QString subor = adresar.filePath("nastavenia.ini");
        const QString ca = adresar.filePath("ca.pem");
        // The certificate file exists, so the paths in ssl_ca and ssl_cert point to a real file.
        QVERIFY(ZapisTestovySubor(ca, "-----BEGIN CERTIFICATE-----\n"));
        QVERIFY(ZapisTestovySubor(subor, "[databaza]\nserver=db.farma.sk\nheslo=tajné\nssl_ca=" + ca.toUtf8() +
                                             "\nssl_cert=" + ca.toUtf8() + "\n"));
        // The permissions are set after the write, so each row tests its own mode.
        QVERIFY(QFile::setPermissions(subor, QFile::Permissions(prava)));
        try {
            const TNastavenia n = TNastavenia::Nacitaj(subor);
            QVERIFY(!odmietnuty);
            // SslKey is empty when the file does not name it.
            QCOMPARE(QStringList({n.Heslo, n.SslCa, n.SslCert, n.SslKey}), QStringList({"tajné", ca, ca, ""}));
        } catch (const TChybaNastaveni &chyba) {
            QVERIFY2(odmietnuty, qPrintable(chyba.Text()));
            // The refusal names the file twice: as the problem and in the chmod command that mends
            // it.
            QCOMPARE(chyba.Text(), QStringLiteral("Súbor nastavení %1 sa nedá použiť: obsahuje heslo databázy a môžu "
                                                  "ho čítať aj iní používatelia počítača. Nastavte ho na čítanie len "
                                                  "pre seba príkazom chmod 600 \"%1\".")
                                       .arg(subor));
        }
    }

    // A file that names no usable database is refused with its name and the
    // problem, instead of leaving the user on a new empty database.
    void chybneNastavenia_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("problem");
        // Unknown section names, key names and keys before any section are each refused by name.
        QTest::newRow("preklep v sekcii") << QByteArray("[databza]\nserver=db.farma.sk\n")
                                          << "neznáma sekcia [databza] (platné sú [databaza] a [instalacia])";
        QTest::newRow("preklep v kľúči") << QByteArray("[databaza]\nservr=db.farma.sk\n")
                                         << "neznámy kľúč servr v sekcii [databaza]";
        QTest::newRow("kľúč mimo sekcie") << QByteArray("server=db.farma.sk\n")
                                          << "kľúč server nepatrí do žiadnej sekcie";
        // A section without odbc, server or socket, or with an empty server, names no database.
        QTest::newRow("databáza bez servera") << QByteArray("[databaza]\npouzivatel=jano\nheslo=x\n")
                                              << "sekcia [databaza] neurčuje databázu (chýba odbc, server alebo socket)";
        QTest::newRow("prázdny server") << QByteArray("[databaza]\nserver=\n")
                                        << "sekcia [databaza] neurčuje databázu (chýba odbc, server alebo socket)";
        // The port must be a whole number from 1 to 65535: 33o6 and 70000 are both refused.
        QTest::newRow("port nie je číslo") << QByteArray("[databaza]\nserver=db.farma.sk\nport=33o6\n")
                                           << "port 33o6 nie je číslo od 1 do 65535";
        QTest::newRow("port mimo rozsahu") << QByteArray("[databaza]\nserver=db.farma.sk\nport=70000\n")
                                           << "port 70000 nie je číslo od 1 do 65535";
        // Binary content fails on its first line.
        QTest::newRow("smeti") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0garbage\n\xff\xfe")
                               << "riadok 1 nie je sekcia ani kľúč=hodnota";
        QTest::newRow("text bez tvaru") << QByteArray("[databaza]\n; server\nserver=db.farma.sk\nport 3306\n")
                                        << "riadok 4 nie je sekcia ani kľúč=hodnota";
    }
    void chybneNastavenia()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, problem);
        QTemporaryDir adresar;
        const QString subor = adresar.filePath("nastavenia.ini");
        QVERIFY(ZapisTestovySubor(subor, obsah));
        try {
            TNastavenia::Nacitaj(subor);
            QFAIL("the settings were taken");
        } catch (const TChybaNastaveni &chyba) {
            // Every refusal shares one frame: the file's path, then the problem with a closing
            // full stop.
            QCOMPARE(chyba.Text(), QStringLiteral("Súbor nastavení %1 sa nedá použiť: %2.").arg(subor, problem));
        }
    }

    void necitatelneNastavenia()
    {
        QTemporaryDir adresar;
        QVERIFY(QDir(adresar.path()).mkdir("nastavenia.ini"));  // a folder where the file should be
        try {
            TNastavenia::Nacitaj(adresar.filePath("nastavenia.ini"));
            QFAIL("a folder was taken for the settings");
        } catch (const TChybaNastaveni &chyba) {
            // A settings path that cannot be read as a file is refused with its own problem text.
            QVERIFY2(chyba.Text().endsWith("sa nedá použiť: nedá sa prečítať."), qPrintable(chyba.Text()));
        }
    }
};

QTEST_GUILESS_MAIN(TestIni)
#include "tst_ini.moc"
