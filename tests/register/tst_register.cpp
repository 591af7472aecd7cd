// The register's own unit without windows (this program links no widgets):
// the whole rows its statements write, the animal's values in the column
// order of a movement, the lock of an animal's row as a second connection
// sees it, where an animal is, and whether a movement came later.
#include <QTest>

#include "SubeznyZapis.h"
#include "TestDB.h"
#include "TestSDatabazou.h"
#include "UFormaty.h"
#include "UHistoria.h"
#include "URegister.h"
#include "ZaznamHlavneho.h"

Q_DECLARE_METATYPE(TStavZvierata)
Q_DECLARE_METATYPE(TZapisRegistra)
Q_DECLARE_METATYPE(TNeskorsiePohyby)

namespace {

using TRiadok = TestDB::TRiadok;

// An animal with every value of a register row distinct and not empty, so
// that a value dropped or written into another column shows.
TZviera PlneZviera(const QString &cislo)
{
    TZviera z;
    z.ZVStat = QStringLiteral("SK");
    z.JCNARV = cislo;
    z.PovZVStat = QStringLiteral("CZ");
    z.PovJCNARV = QStringLiteral("000000007777");
    z.OtStat = QStringLiteral("DE");
    z.OtJCNARV = QStringLiteral("000000008888");
    z.OtLinia = QStringLiteral("ABC");
    z.OtRegister = 321;
    z.MaStat = QStringLiteral("HU");
    z.MaJCNARV = QStringLiteral("000000000101");
    z.DonorStat = QStringLiteral("AT");
    z.DonorJCNARV = QStringLiteral("000000009999");
    z.LUC = QStringLiteral("L1");
    z.PUC = QStringLiteral("P2");
    z.Pohlavie = QStringLiteral("2");
    z.DatNar = QDate(2024, 2, 3);
    z.PL1 = QStringLiteral("SS");
    z.Pk1 = 50;
    z.PL2 = QStringLiteral("HO");
    z.Pk2 = 25;
    z.PL3 = QStringLiteral("CH");
    z.Pk3 = 12.5;
    z.PL4 = QStringLiteral("LM");
    z.Pk4 = 12.5;
    z.PL5 = QStringLiteral("AN");
    z.KodFarby = QStringLiteral("03");
    z.KodPKrvi = QStringLiteral("K7");
    z.Vlastnik_ID = 2;
    z.UzitZam = QStringLiteral("2");
    return z;
}

// The register row of PlneZviera as a whole insert writes it, every column.
TRiadok PlnyRiadok(const QString &cislo)
{
    return {{"Farma_ID", "2"},       {"Vlastnik_ID", "2"},    {"ZVStat", "SK"},
            {"JCNARV", cislo},       {"LUC", "L1"},           {"PUC", "P2"},
            {"OtStat", "DE"},        {"OtJCNARV", "000000008888"}, {"OtLinia", "ABC"},
            {"Otregister", "321"},   {"MaStat", "HU"},        {"MaJCNARV", "000000000101"},
            {"DatNar", "2024-02-03"}, {"DatUh", "<NULL>"},    {"Pohlavie", "2"},
            {"PL1", "SS"},           {"Pk1", "50"},           {"PL2", "HO"},
            {"Pk2", "25"},           {"PL3", "CH"},           {"Pk3", "12.5"},
            {"PL4", "LM"},           {"Pk4", "12.5"},         {"PL5", "AN"},
            {"KodFarby", "03"},      {"KodPKrvi", "K7"},      {"UzitZam", "2"},
            {"ET", "1"},             {"Import", "0"},         {"PovZVStat", "CZ"},
            {"PovJCNARV", "000000007777"}, {"DonorStat", "AT"}, {"DonorJCNARV", "000000009999"},
            {"VlastnaPoznamka", ""}};
}

TRiadok Zmenene(TRiadok riadok, const TRiadok &zmeny)
{
    riadok.insert(zmeny);
    return riadok;
}

} // namespace

class TestRegister : public TTestSDatabazou
{
    Q_OBJECT

    TZaznamHlavneho hlavny;

    // The animal's register row, every column.
    QStringList Riadok(const QString &cislo)
    {
        return TestDB::Text(TestDB::RiadkyPodlaStlpcov(
            db(), QStringLiteral("SELECT * FROM RegZv WHERE ZVStat = 'SK' AND JCNARV = '%1'").arg(cislo)));
    }

    void Vykonaj(const TSqlText &sql)
    {
        TPrikaz prikaz(NazovSpojenia);
        prikaz.CommandText = sql;
        prikaz.Execute();
    }

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        dm->NastavSpolocne(&hlavny);
    }
    void init()
    {
        ZacniTest();
        hlavny.AktFarmaID = 1;
    }
    void cleanup() { SkonciTest(); }
    void cleanupTestCase() { dm.reset(); }

    // A new animal: the whole row, with and without the birth date and the
    // production type, and both flags.
    void noveZviera_data()
    {
        QTest::addColumn<TZapisRegistra>("zapis");
        QTest::addColumn<TRiadok>("zmeny");
        TZapisRegistra plny;
        plny.FarmaID = 2;
        plny.SUzitZam = true;
        plny.Embryotransfer = true;
        QTest::newRow("všetko") << plny << TRiadok{};
        TZapisRegistra bezDatumu = plny;
        bezDatumu.SDatNar = false;
        bezDatumu.SUzitZam = false;
        bezDatumu.Embryotransfer = false;
        bezDatumu.Import = true;
        QTest::newRow("bez dátumu narodenia a úžitkového zamerania, import")
            << bezDatumu << TRiadok{{"DatNar", "<NULL>"}, {"UzitZam", "<NULL>"}, {"ET", "0"}, {"Import", "1"}};
    }
    void noveZviera()
    {
        QFETCH(TZapisRegistra, zapis);
        QFETCH(TRiadok, zmeny);
        const QString cislo = QStringLiteral("000000000555");
        Vykonaj(PrikazVlozeniaZvierata(PlneZviera(cislo), zapis));
        QCOMPARE(Riadok(cislo), TestDB::Text({Zmenene(PlnyRiadok(cislo), zmeny)}));
    }

    // The full update of an animal back from no farm, whose row held other
    // values and a death date: every value is overwritten, the farm only when
    // asked; the history, written in the same transaction as a correction's,
    // keeps the whole row before and after.
    void uplnaZmena_data()
    {
        QTest::addColumn<TZapisRegistra>("zapis");
        QTest::addColumn<TRiadok>("zmeny");
        TZapisRegistra naFarmu;
        naFarmu.FarmaID = 2;
        naFarmu.SUzitZam = true;
        naFarmu.BezUhynu = true;
        QTest::newRow("na farmu, bez úhynu") << naFarmu << TRiadok{{"DatUh", "1899-12-30"}, {"ET", "0"}};
        TZapisRegistra naMieste;
        naMieste.FarmaID = 2;
        naMieste.SFarmou = false;
        naMieste.SDatNar = false;
        naMieste.Import = true;
        QTest::newRow("farma, dátum narodenia a úžitkové zameranie ostávajú")
            << naMieste
            << TRiadok{{"Farma_ID", "0"}, {"DatNar", "2020-01-10"}, {"DatUh", "2023-10-02"}, {"UzitZam", "0"},
                       {"ET", "0"}, {"Import", "1"}};
    }
    void uplnaZmena()
    {
        QFETCH(TZapisRegistra, zapis);
        QFETCH(TRiadok, zmeny);
        const QString cislo = QStringLiteral("000000000301");
        VYKONAJ_SQL(db(), "UPDATE RegZv SET DatUh = '2023-10-02' WHERE JCNARV = '000000000301'");
        const QString pred = TestDB::RiadokRegistra(db(), cislo);
        {
            TTransakcia transakcia(db());
            const std::optional<QSqlRecord> zamknuty = RiadokZvierata(db(), QStringLiteral("SK"), cislo);
            Vykonaj(PrikazObnoveniaZvierata(PlneZviera(cislo), zapis));
            ZapisHistoriuRegistra(db(), dm->ADOCommandPom2, AkciaOprava, 0, 2, QStringLiteral("SK"), cislo,
                                  zamknuty);
            transakcia.Commit();
        }
        QCOMPARE(Riadok(cislo), TestDB::Text({Zmenene(PlnyRiadok(cislo), zmeny)}));
        QCOMPARE(TestDB::HistoriaRegistra(db()),
                 QStringList{TestDB::RiadokHistorieRegistra(AkciaOprava, 2, cislo, QString(), pred,
                                                            TestDB::RiadokRegistra(db(), cislo))});
    }

    // The animal's values in the column order of a movement row: a movement
    // written with them holds each in its own column.
    void hodnotyPohybu_data()
    {
        QTest::addColumn<bool>("sDatNar");
        QTest::addColumn<bool>("sUzitZam");
        QTest::newRow("s dátumom narodenia a úžitkovým zameraním") << true << true;
        QTest::newRow("bez nich") << false << false;
    }
    void hodnotyPohybu()
    {
        QFETCH(bool, sDatNar);
        QFETCH(bool, sUzitZam);
        const TZviera z = PlneZviera(QStringLiteral("000000000555"));
        TSqlText sql("INSERT INTO pohyby (id_pohybu, farma_id, udal_id, datudal, zvstat, jcnarv, ");
        if (sDatNar)
            sql << "datnar, ";
        sql << "pohlavie, pl1, pk1, pl2, pk2, pl3, pk3, pl4, pk4, pl5, kodfarby, kodpkrvi, ";
        if (sUzitZam)
            sql << "uzitzam, ";
        sql << "otstat, otjcnarv, otlinia, otregister, datumevid) VALUES (50, 1, 18, '2026-01-05', ";
        SqlTexty(sql, {z.ZVStat, z.JCNARV});
        SqlHodnotyZvierata(sql, z, sDatNar, sUzitZam, "   ");
        sql << "'2026-01-05 10:00:00')";
        Vykonaj(sql);
        const QStringList pohyb = TestDB::Riadky(
            db(), "SELECT ZVStat, JCNARV, DatNar, Pohlavie, PL1, Pk1, PL2, Pk2, PL3, Pk3, PL4, Pk4, PL5, KodFarby, "
                  "KodPKrvi, UzitZam, OtStat, OtJCNARV, OtLinia, Otregister FROM pohyby WHERE id_pohybu = 50");
        QCOMPARE(pohyb, QStringList{QStringLiteral("SK|000000000555|%1|2|SS|50|HO|25|CH|12.5|LM|12.5|AN|03|K7|%2|"
                                                   "DE|000000008888|ABC|321")
                                        .arg(sDatNar ? QStringLiteral("2024-02-03") : QStringLiteral("NULL"),
                                             sUzitZam ? QStringLiteral("2") : QStringLiteral("NULL"))});
    }

    // What a movement carries over from the register row, and nothing else.
    void zvieraZRegistra()
    {
        VYKONAJ_SQL(db(), "UPDATE RegZv SET LUC = 'L1', PUC = 'P2', OtStat = 'DE', OtJCNARV = '000000008888', "
                          "OtLinia = 'ABC', Otregister = 321, MaStat = 'HU', PL2 = 'HO', Pk1 = 50, Pk2 = 50, "
                          "PL5 = 'AN', KodFarby = '03', KodPKrvi = 'K7', PovZVStat = 'CZ', PovJCNARV = '7', "
                          "DonorStat = 'AT', DonorJCNARV = '9', DatUh = '2026-01-01' "
                          "WHERE JCNARV = '000000000103'");
        const TZviera z = ZvieraZRegistra(NajdiZviera2(*dm, QStringLiteral("SK"), QStringLiteral("000000000103")));
        const QStringList hodnoty{z.LUC, z.PUC, FormatujDatum(z.DatNar, FormatSQL), z.Pohlavie, z.PL1,
                                  QString::number(z.Pk1), z.PL2, QString::number(z.Pk2), z.PL3,
                                  QString::number(z.Pk3), z.PL4, QString::number(z.Pk4), z.PL5, z.KodFarby,
                                  z.KodPKrvi, z.OtStat, z.OtJCNARV, z.OtLinia, QString::number(z.OtRegister),
                                  z.MaStat, z.MaJCNARV};
        QCOMPARE(hodnoty.join('|'), QStringLiteral("L1|P2|2025-11-20|1|SS|50|HO|50||0||0|AN|03|K7|DE|000000008888|"
                                                   "ABC|321|HU|000000000101"));
        // What each movement decides itself stays as an empty record has it.
        TZviera prazdne;
        const QStringList vlastne{z.ZVStat, z.JCNARV, z.PovZVStat, z.PovJCNARV, z.DonorStat, z.DonorJCNARV,
                                  z.UzitZam, FormatujDatum(z.DatUh, FormatSQL), QString::number(z.Vlastnik_ID)};
        QCOMPARE(vlastne, (QStringList{prazdne.ZVStat, prazdne.JCNARV, prazdne.PovZVStat, prazdne.PovJCNARV,
                                       prazdne.DonorStat, prazdne.DonorJCNARV, prazdne.UzitZam,
                                       FormatujDatum(prazdne.DatUh, FormatSQL), QString::number(prazdne.Vlastnik_ID)}));
    }

    // The lock holds the animals' rows for the rest of the transaction: a
    // second connection cannot lock a held row, only another one, and any
    // once the transaction ends.
    void zamok_data()
    {
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<bool>("zamknute");
        QTest::newRow("zamknuté zviera") << "000000000201" << true;
        QTest::newRow("druhé zamknuté zviera") << "000000000101" << true;
        QTest::newRow("iné zviera") << "000000000102" << false;
    }
    void zamok()
    {
        QFETCH(QString, cislo);
        QFETCH(bool, zamknute);
        const QStringList druhe{
            QStringLiteral("SELECT 1 FROM RegZv WHERE ZVStat = 'SK' AND JCNARV = '%1' FOR UPDATE NOWAIT").arg(cislo)};
        {
            TTransakcia transakcia(db());
            ZamkniZvierata(db(), {{QStringLiteral("SK"), QStringLiteral("000000000201")},
                                  {QStringLiteral("SK"), QStringLiteral("000000000101")}});
            TSubeznyZapis inePracovisko(druhe);
            const QString chyba = inePracovisko.Dokonci();
            QVERIFY2(chyba.contains(QLatin1String("Lock wait timeout")) == zamknute, qPrintable(chyba));
        }
        TSubeznyZapis poTransakcii(druhe);
        QCOMPARE(poTransakcii.Dokonci(), QString());
    }

    // Where the register keeps an animal against the current farm, one by
    // one and many at once.
    void stavZvierata_data()
    {
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<int>("aktFarma");
        QTest::addColumn<TStavZvierata>("stav");
        QTest::addColumn<bool>("naFarme");
        using enum TStavZvierata;
        QTest::newRow("neznáme") << "000000000999" << 1 << MimoRegistra << false;
        QTest::newRow("len v pohyboch") << "000000000777" << 1 << MimoRegistra << false;
        QTest::newRow("mimo vlastných fariem") << "000000000301" << 1 << MimoFariem << false;
        QTest::newRow("na aktuálnej farme") << "000000000101" << 1 << NaAktualnejFarme << true;
        QTest::newRow("na inej farme") << "000000000201" << 1 << NaInejFarme << true;
        QTest::newRow("na inej farme, tá je aktuálna") << "000000000201" << 2 << NaAktualnejFarme << true;
        QTest::newRow("farma nezapísaná") << "000000000401" << 1 << NaInejFarme << true;
        QTest::newRow("farma nezapísaná, žiadna aktuálna") << "000000000401" << 0 << NaInejFarme << true;
    }
    void stavZvierata()
    {
        QFETCH(QString, cislo);
        QFETCH(int, aktFarma);
        QFETCH(TStavZvierata, stav);
        QFETCH(bool, naFarme);
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal) "
                          "VALUES (1, 18, 'SK', '000000000777', '2024-01-01')");
        hlavny.AktFarmaID = aktFarma;
        const TNajdeneZviera zviera = NajdiZviera2(*dm, QStringLiteral("SK"), cislo);
        QCOMPARE(zviera.Stav, stav);
        // The row comes with the state, whatever is looked up next.
        QCOMPARE(zviera.Riadok.has_value(), stav != TStavZvierata::MimoRegistra);
        const std::optional<QSqlRecord> naVlastnejFarme = NajdiZviera(*dm, QStringLiteral("SK"), cislo);
        QCOMPARE(naVlastnejFarme.has_value(), naFarme);
        NajdiZviera2(*dm, QStringLiteral("SK"), QStringLiteral("000000000999"));
        if (zviera.Riadok)
            QCOMPARE(zviera.Hodnota(QStringLiteral("JCNARV")).toString(), cislo);
        if (naVlastnejFarme)
            QCOMPARE(naVlastnejFarme->value(QStringLiteral("JCNARV")).toString(), cislo);
        // Many at once, beside an animal of another state: the same state, or missing.
        const QHash<QString, TNajdeneZviera> zvierata =
            NajdiZvierata(*dm, {{QStringLiteral("SK"), cislo}, {QStringLiteral("CZ"), cislo}});
        QCOMPARE(zvierata.size(), stav == TStavZvierata::MimoRegistra ? 0 : 1);
        if (stav != TStavZvierata::MimoRegistra)
            QCOMPARE(zvierata.value(QStringLiteral("SK") + cislo).Stav, stav);
    }

    // Whether the animal has a movement recorded after another: SK000000000301
    // arrived (5), left (6), and has a cow's event (30) recorded after that.
    void neskorsiPohyb_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<TNeskorsiePohyby>("ktore");
        QTest::addColumn<bool>("neskorsi");
        QTest::newRow("po prísune odsun") << 5 << TNeskorsiePohyby{} << true;
        QTest::newRow("po odsune udalosť kravy") << 6 << TNeskorsiePohyby{} << true;
        QTest::newRow("po odsune bez udalostí kravy") << 6 << TNeskorsiePohyby{0, true} << false;
        QTest::newRow("po prísune bez odsunu a udalostí kravy") << 5 << TNeskorsiePohyby{6, true} << false;
        QTest::newRow("po prísune bez odsunu") << 5 << TNeskorsiePohyby{6, false} << true;
        QTest::newRow("po poslednom") << 7 << TNeskorsiePohyby{} << false;
    }
    void neskorsiPohyb()
    {
        QFETCH(int, idPohybu);
        QFETCH(TNeskorsiePohyby, ktore);
        QFETCH(bool, neskorsi);
        // Another animal's later movement does not count.
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Udal_ID, ZVStat, JCNARV, DatUdal) VALUES "
                          "(7, 1, 30, 'SK', '000000000301', '2024-01-01'), "
                          "(8, 1, 18, 'SK', '000000000302', '2024-01-02')");
        QCOMPARE(JeNeskorsiPohyb(db(), QStringLiteral("SK"), QStringLiteral("000000000301"), idPohybu, ktore),
                 neskorsi);
    }
};

QTEST_MAIN(TestRegister)
#include "tst_register.moc"
