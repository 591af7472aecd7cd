// The builder of statement texts: every kind of value as the statements write
// it, hostile texts kept inside their quotes, and no way for a value to enter
// the text unescaped.
#include <QTest>
#include <type_traits>

#include "UFormaty.h"
#include "USql.h"

// Checked while compiling: a change that lets a QString, a pointer or bytes
// into the statement text unescaped breaks the build here.
template <typename T>
concept Pripojitelne = requires(TSqlText sql, T hodnota) { sql << hodnota; };
// True when SqlCislo accepts the type. The checks below require int and qint64 to pass and double,
// bool and QString to fail, so a fraction or a flag cannot be written as a whole number.
template <typename T>
concept CeleCislo = requires(T hodnota) { SqlCislo(hodnota); };

// A character array of seven (six letters and the terminator), a TSqlHodnota and a TSqlKus are the
// kinds that may be appended.
static_assert(Pripojitelne<const char (&)[7]> && Pripojitelne<TSqlHodnota> && Pripojitelne<TSqlKus>);
// No text known only at run time may be appended directly; it must pass through a value such as
// SqlText, which quotes and escapes it.
static_assert(!Pripojitelne<QString> && !Pripojitelne<const char *> && !Pripojitelne<QByteArray> &&
              !Pripojitelne<QLatin1String> && !Pripojitelne<QStringView> && !Pripojitelne<QVariant>);
// A TSqlKus is made from a character array, never from a pointer, a QString or bytes.
static_assert(std::is_constructible_v<TSqlKus, const char (&)[7]>);
static_assert(!std::is_constructible_v<TSqlKus, QString> && !std::is_constructible_v<TSqlKus, const char *> &&
              !std::is_constructible_v<TSqlKus, QByteArray>);
// Besides appending, building from or assigning a QString or a char pointer is closed too.
static_assert(!std::is_constructible_v<TSqlText, QString> && !std::is_assignable_v<TSqlText &, QString> &&
              !std::is_assignable_v<TSqlText &, const char *>);
// A value comes from the Sql functions, not straight from a QString.
static_assert(!std::is_constructible_v<TSqlHodnota, QString>);
static_assert(CeleCislo<int> && CeleCislo<qint64> && !CeleCislo<double> && !CeleCislo<bool> &&
              !CeleCislo<QString>);

class TestSql : public QObject
{
    Q_OBJECT

private slots:
    void hodnoty_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("text");
        // Appends one value to an empty builder, so each row shows exactly the text that value
        // adds.
        const auto s = [](const TSqlHodnota &hodnota) { return (TSqlText() << hodnota).Sql(); };
        QTest::newRow("text") << s(SqlText("Dolný Háj")) << "'Dolný Háj'";
        QTest::newRow("prázdny text") << s(SqlText(QString())) << "''";
        // The apostrophe is doubled: O'Brien becomes 'O''Brien'.
        QTest::newRow("apostrof") << s(SqlText("O'Brien")) << "'O''Brien'";
        QTest::newRow("spätná lomka") << s(SqlText("C:\\farma\\")) << "'C:\\\\farma\\\\'";
        // The input is a backslash and an apostrophe; the backslash doubles to two and the
        // apostrophe to two, so the backslash cannot escape the closing quote.
        QTest::newRow("lomka pred apostrofom") << s(SqlText("\\'")) << "'\\\\'''";
        // A zero character is written as backslash and 0.
        QTest::newRow("nulový znak") << s(SqlText(QStringLiteral("a") + QChar(0) + QStringLiteral("b")))
                                     << "'a\\0b'";
        // The apostrophe is doubled, so the whole attempt stays one quoted literal.
        QTest::newRow("pokus o príkaz") << s(SqlText("x'); DELETE FROM RegZv; --"))
                                        << "'x''); DELETE FROM RegZv; --'";
        QTest::newRow("slovenské písmená") << s(SqlText("Ľubica Šťastná, Žitný ostrov"))
                                           << "'Ľubica Šťastná, Žitný ostrov'";
        QTest::newRow("celé číslo") << s(SqlCislo(42)) << "42";
        QTest::newRow("záporné číslo") << s(SqlCislo(-7)) << "-7";
        QTest::newRow("nula") << s(SqlCislo(0)) << "0";
        QTest::newRow("veľké číslo") << s(SqlCislo(Q_INT64_C(9000000000))) << "9000000000";
        // Decimals use a dot and no trailing zeros: 100 gives 100, not 100.0.
        QTest::newRow("podiel 12.5") << s(SqlDesatinne(12.5)) << "12.5";
        QTest::newRow("podiel 87.5") << s(SqlDesatinne(87.5)) << "87.5";
        QTest::newRow("podiel 100") << s(SqlDesatinne(100)) << "100";
        QTest::newRow("podiel 0") << s(SqlDesatinne(0)) << "0";
        QTest::newRow("podiel 33.3") << s(SqlDesatinne(33.3)) << "33.3";
        // CitajCislo reads the comma; if it failed, value_or gives -1 and the row fails.
        QTest::newRow("napísaný s čiarkou") << s(SqlDesatinne(CitajCislo("12,5", FormatSQL).value_or(-1))) << "12.5";
        QTest::newRow("dátum") << s(SqlDatum(QDate(2008, 3, 5))) << "'2008-03-05'";
        QTest::newRow("priestupný deň") << s(SqlDatum(QDate(2024, 2, 29))) << "'2024-02-29'";
        QTest::newRow("prázdny dátum") << s(SqlDatum(NulovyDatum)) << "'1899-12-30'";
        QTest::newRow("dátum a čas") << s(SqlDatumCas(QDateTime(QDate(2008, 3, 5), QTime(7, 8, 9))))
                                     << "'2008-03-05 07:08:09'";
        // now() is left unquoted so the server evaluates it.
        QTest::newRow("teraz") << s(SqlTeraz()) << "now()";
    }
    void hodnoty()
    {
        QFETCH(QString, sql);
        QFETCH(QString, text);
        QCOMPARE(sql, text);
    }

    void celyPrikaz()
    {
        TSqlText sql("INSERT INTO pohyby (farma_id, udal_id, datudal, poznamka, pk1, pk2, datumevid) ");
        // Each piece is appended verbatim with its blanks: ", " then "   " gives four spaces
        // before 24.
        sql << "VALUES (" << SqlCislo(3) << ", " << "   " << SqlCislo(qint64(24)) << ", ";
        sql << "   " << SqlDatum(QDate(2024, 2, 29)) << ", " << "   " << SqlText("O'Neil \\ Žilina") << ", ";
        sql << "   " << SqlDesatinne(87.5) << ", " << "   " << SqlDesatinne(12.5) << ", " << "   " << SqlTeraz()
            << ")";
        QCOMPARE(sql.Sql(), QStringLiteral("INSERT INTO pohyby (farma_id, udal_id, datudal, poznamka, pk1, pk2, "
                                           "datumevid) VALUES (3,    24,    '2024-02-29',    'O''Neil \\\\ Žilina', "
                                           "   87.5,    12.5,    now())"));
        // Pieces are UTF-8 like the sources; a copy keeps the text.
        const TSqlText kopia = TSqlText("SELECT 'Žilina' AS obec WHERE 1=") << SqlCislo(1);
        QCOMPARE(kopia.Sql(), QStringLiteral("SELECT 'Žilina' AS obec WHERE 1=1"));
        // A builder with nothing appended is empty.
        QVERIFY(TSqlText().isEmpty());
        QVERIFY(!kopia.isEmpty());
    }
};

// Needs no window system, only the core application.
QTEST_GUILESS_MAIN(TestSql)
#include "tst_sql.moc"
