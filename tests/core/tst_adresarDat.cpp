// Where the program finds the files it reads beside its database: beside
// itself in a build, in the installed data folder once installed.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "TestSubor.h"
#include "UProgram.h"

class TestAdresarDat : public QObject
{
    Q_OBJECT

private slots:
    // Folders (with a trailing slash) and files laid out under a temporary
    // root, the program's folder, and the data folder found from it.
    void adresarDat_data()
    {
        const QString data = QStringLiteral("program v d/bin/" VURADEDE_DATA_OD_PROGRAMU);
        QTest::addColumn<QStringList>("rozlozenie");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("ocakavany");
        QTest::newRow("zostavenie: dáta vedľa programu")
            << QStringList{"build/db/", "build/reports/"} << "build" << "build";
        QTest::newRow("inštalácia: dáta v share")
            << QStringList{"program v d/bin/", data + "/db/", data + "/reports/"} << "program v d/bin" << data;
        QTest::newRow("oboje: vyhráva priečinok programu")
            << QStringList{"program v d/bin/db/", data + "/db/"} << "program v d/bin" << "program v d/bin";
        QTest::newRow("db ako súbor sa nepočíta")
            << QStringList{"program v d/bin/db", data + "/db/"} << "program v d/bin" << data;
        QTest::newRow("nič: priečinok programu")
            << QStringList{"program v d/bin/", data + "/reports/"} << "program v d/bin" << "program v d/bin";
    }
    void adresarDat()
    {
        QFETCH(QStringList, rozlozenie);
        QFETCH(QString, program);
        QFETCH(QString, ocakavany);
        QTemporaryDir koren;
        QVERIFY(koren.isValid());
        for (const QString &cesta : rozlozenie) {
            if (cesta.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(koren.path()).mkpath(cesta));
            else
                QVERIFY(QDir(koren.path()).mkpath(QFileInfo(koren.filePath(cesta)).path()) &&
                        ZapisTestovySubor(koren.filePath(cesta), "SELECT 1;"));
        }
        QCOMPARE(AdresarDat(koren.filePath(program)), QDir::cleanPath(koren.filePath(ocakavany)));
    }
};

QTEST_GUILESS_MAIN(TestAdresarDat)
#include "tst_adresarDat.moc"
