// The movement document: its lines from the views, the P/R file for the
// register and the E file for the receiving farm, byte for byte.
#include <QDir>
#include <QDomDocument>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include "TestDB.h"
#include "TestSDatabazou.h"
#include "UDokladSubory.h"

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

const char *const zvieratPresunu =
    "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, OtLinia, Otregister, MaStat, MaJCNARV,"
    " DatNar, Pohlavie, PL1, Pk1, PL2, Pk2, KodFarby, UzitZam, DonorStat, DonorJCNARV) VALUES"
    " (0, 1, 'SK', '000000000501', NULL, NULL, '', '', '1968-05-20', '1', 'SS', 12.5, 'HO', 87.5, NULL, '', '', ''),"
    " (0, 1, 'SK', '000000000502', 'ABC', 123, 'SK', '000000000101', '1971-02-03', '1', 'HO', 100, NULL, NULL, '05',"
    " '1', 'CZ', '000000000777'),"
    " (0, 1, 'SK', '000000000503', NULL, NULL, '', '', '2005-06-07', '2', 'CH', 100, NULL, NULL, NULL, '2', '', '')";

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
    QStringList l{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                  "<!DOCTYPE NARV PUBLIC \"-//NARV Mapping DTD 1.0//EN\" \"https://www.narv.sk/dtd/hd-p.dtd\">",
                  "",
                  "<NARV>",
                  "  <DRUH>HD</DRUH>",
                  "  <TYP>P</TYP>",
                  "  <DATUM>" + QDate::currentDate().toString("dd.MM.yyyy") + "</DATUM>",
                  "  <KOD>" + kod + "</KOD>"};
    for (const char *prvok : {"REPORT_ID", "UZIVATEL", "POCET_RIADKOV", "POCET_ZNAKOV", "DATUM_START", "DATUM_KONIEC",
                              "DOBA_ZADAVANIA", "UZIVATEL_2", "POCET_RIADKOV_2", "POCET_ZNAKOV_2", "DATUM_START_2",
                              "DATUM_KONIEC_2", "DOBA_ZADAVANIA_2"})
        l << QStringLiteral("  <%1 />").arg(prvok);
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
    static const QStringList prvky{"ZVStat", "JCNARV", "OtLinia", "Otregister", "MaStat", "MaJCNARV", "DatNar",
                                   "Pohlavie", "PL1", "Pk1", "PL2", "Pk2", "PL3", "Pk3", "PL4", "Pk4", "PL5",
                                   "KodFarby", "SucklerCow", "DairyCow", "DonorStat", "DonorJCNARV"};
    QStringList l{"  <riadok>"};
    for (qsizetype i = 0; i < prvky.size(); ++i)
        l << QStringLiteral("   <%1>%2</%1>").arg(prvky[i], hodnoty[i]);
    l << "  </riadok>";
    return l;
}

QStringList RiadkyPreFarmu(const QString &ico, const QString &datum, const QList<QStringList> &zvierata)
{
    QStringList l{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                  "<narv>",
                  " <ZDROJ_REG_CISLO>AB0123</ZDROJ_REG_CISLO>",
                  " <CIEL_REG_CISLO>CD0456</CIEL_REG_CISLO>",
                  " <CIEL_ICO>" + ico + "</CIEL_ICO>",
                  " <DATUM>" + datum + "</DATUM>"};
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

class TestDoklad : public TTestSDatabazou
{
    Q_OBJECT

    // The document as "Výber OK" leaves it: the chosen movements copied
    // into pohybypom and made into lines with the typed company number and
    // trader. Returns the finished lines.
    QList<QSqlRecord> Doklad(const QString &idPohybov, const QString &ico, const QString &obchodnik)
    {
        TestDB::Vykonaj(db(), "INSERT INTO pohybypom SELECT * FROM pohyby WHERE id_pohybu IN (" + idPohybov + ")");
        TestDB::Vykonaj(db(),
            "INSERT INTO pohyby09por01 (id_pohybu, Farma_id, vlastnik_id, ZDROJ_REG_CISLO, CIEL_REG_CISLO,"
            " CielVlastnik, OBCH_REG_CISLO, RUSENIE, STAT, REG_CISLO_ZV, UDALOST, TypUdalosti, PreHlasenie, EU,"
            " DATUM_UD, Datum_Uh) SELECT p.id_pohybu, p.Farma_id, p.vlastnik_id, p.CisloFarmy, p.PriOdsExpFarma,"
            " COALESCE(p.KomuVlastnik, '" + SqlEsc(ico) + "'), '" + SqlEsc(obchodnik) + "', p.Rusenie, p.STAT,"
            " p.REG_CISLO, p.UDALOST, p.TypUdalosti, p.PreHlasenie, p.EU, p.DATUM, p.DatUh FROM pohyby01por02 p");
        return Zaznamy("SELECT * FROM pohyby10por01");
    }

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
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        ZacniTest();
        for (const char *tabulka : {"pohybypom", "pohyby09por01", "presun"})
            TestDB::Vykonaj(db(), QStringLiteral("TRUNCATE TABLE %1").arg(tabulka));
        TestDB::Vykonaj(db(), "INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov, DrICO)"
                              " VALUES (3, 'AB0123', 'Farma & syn <Háj>', '31234567')");
        TestDB::Vykonaj(db(), "REPLACE INTO Farmy (CisFarmy, Nazov, Obec) VALUES ('CD0456', 'Odberateľ & spol.',"
                              " 'Lúčky'), ('EF0789', 'Obchod s dobytkom', 'Nitra')");
        TestDB::Vykonaj(db(), zvieratPresunu);
        TestDB::Vykonaj(db(), pohybyPresunu);
        // An earlier confirmed document of the farm: the next one is number 42.
        TestDB::Vykonaj(db(), "INSERT INTO presun (Farma_id, KOD) VALUES (3, 41), (1, 77)");
    }
    void cleanup()
    {
        TestDB::Vykonaj(db(), "DELETE FROM Farmy WHERE CisFarmy IN ('CD0456', 'EF0789')");
        SkonciTest();
    }

    // The finished lines of a move: numbering, document number and date,
    // addresses, dates in the register's layout.
    void riadkyDokladu()
    {
        const QList<QSqlRecord> riadky = Doklad("501, 502, 503", "12345678", "EF0789");
        QStringList text;
        for (const QSqlRecord &r : riadky) {
            QStringList stlpce;
            for (const char *s : {"RIADOK", "LIST", "CISLO_RIADKU", "LIST25", "CISLO_RIADKU25", "KOD",
                                  "ZDROJ_REG_CISLO", "ZNazov", "ICO_RC", "CIEL_REG_CISLO", "CNazov", "CObec",
                                  "CielVlastnik", "OBCH_REG_CISLO", "ONazov", "RUSENIE", "REG_CISLO_ZV",
                                  "UDALOST", "TypUdalosti", "EU", "DATUM_UD", "DATUM_UH"})
                stlpce << r.value(s).toString();
            text << stlpce.join('|');
        }
        const QString spolocne = "42|AB0123|Farma & syn <Háj>|31234567|CD0456|Odberateľ & spol.|Lúčky|12345678|"
                                 "EF0789|Obchod s dobytkom|";
        QCOMPARE(text, QStringList({
            "1|1|1|1|1|" + spolocne + "|000000000501|00|O|1|15        01        07|14        01        07",
            "2|1|2|1|2|" + spolocne + "|000000000502|00|O|1|15        01        07|",
            "3|1|3|1|3|" + spolocne + "|000000000503|00|O|1|15        01        07|"}));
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
                                "", "", "", "", "", "", "false", "false", "", ""},
                               {"SK", "000000000502", "ABC", "123", "SK", "000000000101", "1971-02-03", "1", "HO",
                                "100.0", "", "", "", "", "", "", "", "05", "true", "false", "CZ", "000000000777"},
                               {"SK", "000000000503", "", "", "", "", "2005-06-07", "2", "CH", "100.0", "", "", "",
                                "", "", "", "", "", "false", "true", "", ""}});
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
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        const auto naspat = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

        const QList<QSqlRecord> riadky = Doklad(pohyby, ico, obchodnik);
        const TKontextDokladu kontext{"AB0123", "2", datum};
        const TSuborDokladu p = SuborPreRegister(riadky, kontext);
        QCOMPARE(p.Nazov, nazovP);
        QCOMPARE(Riadky(p.Obsah, "\r\n"), riadkyP);
        QVERIFY(p.Obsah.endsWith("</NARV>\r\n"));
        QVERIFY(!p.Obsah.contains("\n\n") && p.Obsah.count('\n') == p.Obsah.count('\r'));

        const TSuborDokladu e = SuborPreFarmu(riadky, Zaznamy(SqlZvieratDokladu), "CD0456", kontext);
        QCOMPARE(e.Nazov, nazovE);
        QCOMPARE(Riadky(e.Obsah, "\n"), riadkyE);
        QCOMPARE(TextPrvku(e.Obsah, "CIEL_ICO"), riadky.first().value("CielVlastnik").toString());
        QCOMPARE(TextPrvku(p.Obsah.mid(p.Obsah.indexOf("<NARV>")), "CIEL_ICO"),
                 riadky.first().value("CielVlastnik").toString());
    }

    // The P file is UTF-8 as it declares: a Slovak letter in a typed value
    // is written as its two UTF-8 bytes. The E file's heading comes from the
    // first line whichever line is last.
    void kodovanieAPrvyRiadok()
    {
        TestDB::Vykonaj(db(), "UPDATE pohyby SET OVlastnik = 'ŽŠ1' WHERE id_pohybu = 501");
        TestDB::Vykonaj(db(), "UPDATE pohyby SET OVlastnik = '99999999', DatUdal = '2007-01-16' WHERE id_pohybu = 503");
        const QList<QSqlRecord> riadky = Doklad("501, 503", "", "");
        QCOMPARE(riadky.size(), 2);
        const TKontextDokladu kontext{"AB0123", "2", QDate(2007, 1, 15)};
        const TSuborDokladu p = SuborPreRegister(riadky, kontext);
        QVERIFY(p.Obsah.contains("    <CIEL_ICO>\xc5\xbd\xc5\xa0" "1</CIEL_ICO>\r\n"));
        const TSuborDokladu e = SuborPreFarmu(riadky, Zaznamy(SqlZvieratDokladu), "CD0456", kontext);
        QCOMPARE(TextPrvku(e.Obsah, "CIEL_ICO"), QStringLiteral("ŽŠ1"));
        QCOMPARE(TextPrvku(e.Obsah, "DATUM"), QStringLiteral("2007-01-15"));
        QCOMPARE(e.Nazov, QStringLiteral("E AB0123 CD0456_2_ŽŠ1 2007.01.15_HD_.xml"));
    }

    // The output directory is made on first use; a file written there holds
    // exactly the bytes, and a second write replaces it.
    void adresarVystupu()
    {
        QTemporaryDir koren;
        const QString adresar = AdresarVystupu(koren.path());
        QCOMPARE(adresar, koren.path() + "/Vystup/");
        QVERIFY(QDir(adresar).exists());
        UlozSubor(adresar, {"P x.xml", "prvý\r\n"});
        UlozSubor(adresar, {"P x.xml", "druhý\r\n"});
        QFile subor(adresar + "P x.xml");
        QVERIFY(subor.open(QIODevice::ReadOnly));
        QCOMPARE(subor.readAll(), QByteArray("druhý\r\n"));
        QCOMPARE(AdresarVystupu(koren.path()), adresar);
        QVERIFY_THROWS_EXCEPTION(TChyba, UlozSubor(koren.filePath("nie/je"), {"P x.xml", "x"}));
    }
};

QTEST_MAIN(TestDoklad)
#include "tst_doklad.moc"
