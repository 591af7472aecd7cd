// Pure helpers shared by every window: ear-tag padding, SQL text escaping,
// the text of a server error, the formatting profiles, record resets and the
// titles by installation type.
#include <QTest>

#include "UDefinicie.h"
#include "UFormaty.h"
#include "USpolocne.h"
#include "USql.h"
#include "UTitulky.h"

// Checks pure functions and record types without showing any window.
class TestPomocnici : public QObject
{
    Q_OBJECT

private slots:
    // The input is trimmed and then padded on the left to twelve characters. For example, "  123 "
    // becomes "123", which gets nine zeros. Empty or blank input comes back unchanged, spaces
    // included. So does anything longer than twelve characters, which keeps even its surrounding
    // spaces.
    void doplnNuly_data()
    {
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("vysledok");
        QTest::newRow("kratke") << "123" << "000000000123";
        QTest::newRow("medzery okolo") << "  123 " << "000000000123";
        QTest::newRow("jeden znak") << "7" << "000000000007";
        QTest::newRow("jedenast znakov") << "12345678901" << "012345678901";
        QTest::newRow("prazdne") << "" << "";
        QTest::newRow("len medzery") << "   " << "   ";
        QTest::newRow("dvanast znakov") << "123456789012" << "123456789012";
        QTest::newRow("trinast znakov ostava") << "1234567890123" << "1234567890123";
        QTest::newRow("dlhe s medzerami ostava netknute") << " 1234567890123 " << " 1234567890123 ";
    }
    void doplnNuly()
    {
        QFETCH(QString, vstup);
        QFETCH(QString, vysledok);
        QCOMPARE(DoplnNuly(vstup), vysledok);
    }

    void sqlEsc_data()
    {
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<QString>("text");
        // Each apostrophe and each backslash is doubled. The rest of the text passes through
        // verbatim, and a NUL character becomes the two characters backslash and zero.
        QTest::newRow("obycajny") << "Dolný Háj" << "Dolný Háj";
        QTest::newRow("apostrof") << "O'Brien" << "O''Brien";
        QTest::newRow("spatna lomka") << "C:\\farma\\" << "C:\\\\farma\\\\";
        // A backslash followed by an apostrophe doubles both, giving four characters: two
        // backslashes, then two apostrophes.
        QTest::newRow("lomka pred apostrofom") << "\\'" << "\\\\''";
        // Only the apostrophe changes, so the rest of the input stays inside the one quoted
        // literal.
        QTest::newRow("pokus o prikaz") << "x'); DROP TABLE RegZv; --" << "x''); DROP TABLE RegZv; --";
        QTest::newRow("nulovy znak") << QString(QChar(0)) << "\\0";
    }
    void sqlEsc()
    {
        QFETCH(QString, hodnota);
        QFETCH(QString, text);
        QCOMPARE(SqlEsc(hodnota), text);
    }

    // The MariaDB driver reads a prepared statement's error as Latin-1 though
    // the server wrote UTF-8; the user reads what the server wrote.
    void textChyby_data()
    {
        QTest::addColumn<QString>("ovladac");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("text");
        // Widening each byte of a UTF-8 literal into its own character reproduces the misread text
        // the driver hands over.
        const auto akoLatin1 = [](const char *utf8) { return QString::fromLatin1(utf8); };
        QTest::newRow("Ž čítané ako Latin-1") << "QMYSQL: Unable to execute statement"
                                              << akoLatin1("Duplicate entry '\xC5\xBDilina' for key 'PRIMARY'")
                                              << "Duplicate entry 'Žilina' for key 'PRIMARY'";
        QTest::newRow("ú, é čítané ako Latin-1") << "QMYSQL: Unable to execute statement"
                                                 << akoLatin1("farmy s\xC3\xBA zamknut\xC3\xA9")
                                                 << "farmy sú zamknuté";
        QTest::newRow("čítané správne") << "QMYSQL: Unable to execute query"
                                        << "Duplicate entry 'Žilina' for key 'PRIMARY'"
                                        << "Duplicate entry 'Žilina' for key 'PRIMARY'";
        // Text the driver read correctly can also contain letters that exist in Latin-1. It must
        // not be "repaired", so the conversion cannot be applied to every message.
        QTest::newRow("správne, len písmená Latin-1") << "QMYSQL: Unable to execute query"
                                                      << "Duplicate entry 'Ján Kováč' for key 'meno'"
                                                      << "Duplicate entry 'Ján Kováč' for key 'meno'";
        QTest::newRow("správne, á pred ASCII") << "QMYSQL: Unable to execute query" << "Dolný Háj"
                                               << "Dolný Háj";
        // With no server text, the driver's own text is what the user gets.
        QTest::newRow("bez textu servera") << "QMYSQL: Unable to connect" << "" << "QMYSQL: Unable to connect";
    }
    void textChyby()
    {
        QFETCH(QString, ovladac);
        QFETCH(QString, server);
        QFETCH(QString, text);
        // The first argument is the driver text and the second the database text. The error type
        // is a statement error.
        QCOMPARE(TextChyby(QSqlError(ovladac, server, QSqlError::StatementError)), text);
    }

    void formatovanieDatumu()
    {
        const QDate datum(2008, 3, 5);
        QCOMPARE(FormatujDatum(datum, FormatSQL), QStringLiteral("2008-03-05"));
        QCOMPARE(FormatujDatum(datum, FormatZobraz), QStringLiteral("05.03.2008"));
        // NulovyDatum is written to SQL as 1899-12-30.
        QCOMPARE(FormatujDatum(NulovyDatum, FormatSQL), QStringLiteral("1899-12-30"));
        // The SQL date-time profile keeps the seconds, unlike the grid's display.
        QCOMPARE(FormatujDatumCas(QDateTime(datum, QTime(7, 8, 9)), FormatSQLCas),
                 QStringLiteral("2008-03-05 07:08:09"));
    }

    void citanieDatumu_data()
    {
        QTest::addColumn<QString>("text");
        // The profile is passed as an int and mapped to a format in citanieDatumu.
        QTest::addColumn<int>("profil");  // 0 FormatZobraz, 1 FormatSQL
        QTest::addColumn<QDate>("datum");
        QTest::newRow("zobrazenie") << "05.03.2008" << 0 << QDate(2008, 3, 5);
        // The display profile accepts day and month without leading zeros.
        QTest::newRow("bez nul") << "5.3.2008" << 0 << QDate(2008, 3, 5);
        QTest::newRow("sql") << "2008-03-05" << 1 << QDate(2008, 3, 5);
        // The SQL profile accepts only hyphens as separators.
        QTest::newRow("zly oddelovac") << "2008.03.05" << 1 << QDate();
        QTest::newRow("31. februar") << "31.02.2008" << 0 << QDate();
        QTest::newRow("pismena") << "aa.bb.cccc" << 0 << QDate();
        QTest::newRow("prazdny") << "" << 0 << QDate();
    }
    void citanieDatumu()
    {
        QFETCH(QString, text);
        QFETCH(int, profil);
        QFETCH(QDate, datum);
        const auto precitany = CitajDatum(text, profil == 0 ? FormatZobraz : FormatSQL);
        // CitajDatum returns an empty optional on failure. value_or maps that to an invalid QDate,
        // so one column covers both success and refusal.
        QCOMPARE(precitany.value_or(QDate()), datum);
    }

    void cisla()
    {
        // A whole number is printed without a decimal part, so 50 gives "50", not "50.0".
        QCOMPARE(FormatujCislo(12.5, FormatBodka), QStringLiteral("12.5"));
        QCOMPARE(FormatujCislo(50, FormatBodka), QStringLiteral("50"));
        // Under FormatSQL a comma is the decimal separator and a dot is refused. FormatBodka reads
        // the dot.
        QCOMPARE(CitajCislo(QStringLiteral("12,5"), FormatSQL).value_or(-1), 12.5);
        QVERIFY(!CitajCislo(QStringLiteral("12.5"), FormatSQL));
        QVERIFY(!CitajCislo(QStringLiteral("dvanast"), FormatSQL));
        QCOMPARE(CitajCislo(QStringLiteral("87.5"), FormatBodka).value_or(-1), 87.5);
    }

    // Vynuluj empties strings, zeroes numbers and sets dates to NulovyDatum. UzitZam is the
    // exception: it becomes "0", not empty.
    void vynulujZviera()
    {
        TZviera z;
        z.ZVStat = "SK";
        z.JCNARV = "000000000101";
        z.OtRegister = 5;
        z.Pk1 = 50;
        z.DatNar = QDate(2020, 1, 1);
        z.Vlastnik_ID = 3;
        z.UzitZam = "1";
        z.Vynuluj();
        QVERIFY(z.ZVStat.isEmpty());
        QVERIFY(z.JCNARV.isEmpty());
        QCOMPARE(z.OtRegister, 0);
        QCOMPARE(z.Pk1, 0.0);
        QCOMPARE(z.DatNar, NulovyDatum);
        QCOMPARE(z.Vlastnik_ID, 0);
        QCOMPARE(z.UzitZam, QStringLiteral("0"));
    }

    // Resetting a TPrisun or a TOdsun also resets its nested Zviera.
    void vynulujPrisunAOdsun()
    {
        TPrisun p;
        p.Udal_ID = 18;
        p.DatUdal = QDate(2024, 5, 1);
        p.POCisFarmy = "A10001";
        p.Zviera.JCNARV = "1";
        p.Zviera.UzitZam = "2";
        p.Vynuluj();
        QCOMPARE(p.Udal_ID, 0);
        QCOMPARE(p.DatUdal, NulovyDatum);
        QVERIFY(p.POCisFarmy.isEmpty());
        QVERIFY(p.Zviera.JCNARV.isEmpty());
        QCOMPARE(p.Zviera.UzitZam, QStringLiteral("0"));

        TOdsun o;
        o.OVlastnik = "31234567";
        o.Skupina = "3";
        o.Zviera.DatUh = QDate(2024, 1, 1);
        o.Vynuluj();
        QVERIFY(o.OVlastnik.isEmpty());
        QVERIFY(o.Skupina.isEmpty());
        QCOMPARE(o.Zviera.DatUh, NulovyDatum);
        // UzitZam is "0" after the reset even though this record never set it.
        QCOMPARE(o.Zviera.UzitZam, QStringLiteral("0"));
    }

    void titulkyPodlaTypu_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("uvod");
        QTest::addColumn<QString>("hlavne");
        // Only type "1" gives the plain titles. "0" and an empty type both give the titles with
        // asterisks.
        QTest::newRow("1") << "1" << "Register HD na farme" << "Individuálny register HD";
        QTest::newRow("0") << "0" << "Register *HD* na farme" << "Individuálny register *HD*";
        QTest::newRow("prazdny") << "" << "Register *HD* na farme" << "Individuálny register *HD*";
    }
    void titulkyPodlaTypu()
    {
        QFETCH(QString, typ);
        QFETCH(QString, uvod);
        QFETCH(QString, hlavne);
        QCOMPARE(TitulUvodu(typ), uvod);
        QCOMPARE(TitulHlavnehoOkna(typ), hlavne);
    }
};

// No QApplication with widgets is needed, because only values, strings and QSqlError objects are
// built.
QTEST_GUILESS_MAIN(TestPomocnici)
#include "tst_pomocnici.moc"
