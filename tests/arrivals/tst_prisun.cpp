// The arrival's layer without its window: which check refuses a record, with
// what message, caption, icon and field; what a save writes, whole rows.
#include <QTest>

#include "ObsahPrisunu.h"
#include "SubeznyZapis.h"
#include "TestDB.h"
#include "TestSDatabazou.h"
#include "UPracoviska.h"
#include "UPrisun.h"
#include "ZaznamHlavneho.h"

Q_DECLARE_METATYPE(TPolePrisunu)
Q_DECLARE_METATYPE(TIkona)

namespace {

// A calf born two days ago to the dairy cow SK000000000101 of farm A10001, as
// the form reads it before its fields are completed.
TPrisun Narodenie()
{
    TPrisun prisun;
    prisun.Udal_ID = 2;
    prisun.DatUdal = QDate::currentDate().addDays(-2);
    TZviera &z = prisun.Zviera;
    z.ZVStat = QStringLiteral("SK");
    z.JCNARV = QStringLiteral("555");
    z.DatNar = prisun.DatUdal;
    z.Pohlavie = QStringLiteral("1");
    z.PL1 = QStringLiteral("SS");
    z.Pk1 = 100;
    z.KodFarby = QStringLiteral("01");
    z.MaJCNARV = QStringLiteral("101");
    z.UzitZam = QStringLiteral("1");
    return prisun;
}

// A change of the record or its context that a case makes.
using TZmena = std::function<void(TPrisun &, TKontextPrisunu &)>;

} // namespace

class TestPrisun : public TTestSDatabazou
{
    Q_OBJECT

    TZaznamHlavneho hlavny;
    QStringList otazky;        // the questions asked, in order
    QList<bool> odpovede;      // the answers to give

    TKontextPrisunu Kontext(const TPrisun &prisun)
    {
        TKontextPrisunu kontext;
        kontext.FarmaID = 1;
        kontext.CisFarmy = QStringLiteral("A10001");
        kontext.DomaciStat = QStringLiteral("SK");
        kontext.KodSamica = QStringLiteral("1");
        kontext.KodSamec = QStringLiteral("2");
        const QStringList udalost = TestDB::Riadky(db(), QStringLiteral("SELECT Udal_ID, Kod, Poznamka, PreEdit "
                                                                        "FROM kodudal WHERE Udal_ID = %1")
                                                              .arg(prisun.Udal_ID))
                                        .value(0)
                                        .split('|');
        if (udalost.size() == 4)
            kontext.Udalost = TUdalost{udalost[0].toInt(), udalost[1], udalost[2], udalost[3]};
        kontext.Plemena = {QStringLiteral("CH"), QStringLiteral("HO"), QStringLiteral("SS")};
        kontext.Otazka = [this](const QString &text) {
            otazky << text;
            return !odpovede.isEmpty() && odpovede.takeFirst();
        };
        return kontext;
    }

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        hlavny.AktFarmaID = 1;
        hlavny.AktCisFarmy = QStringLiteral("A10001");
        dm->NastavSpolocne(&hlavny);
    }
    void init()
    {
        ZacniTest();
        otazky.clear();
        odpovede.clear();
    }
    void cleanup() { SkonciTest(); }
    void cleanupTestCase() { dm.reset(); }

    void odmietnutie_data()
    {
        QTest::addColumn<TZmena>("zmena");
        QTest::addColumn<QList<bool>>("odpovede");
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<QString>("titulok");
        QTest::addColumn<TIkona>("ikona");
        QTest::addColumn<TPolePrisunu>("fokus");
        const QString prisun = QStringLiteral("Prísun");
        using enum TPolePrisunu;
        QTest::newRow("číslo nie je číslo")
            << TZmena([](TPrisun &p, TKontextPrisunu &) { p.Zviera.JCNARV = "55a"; }) << QList<bool>{}
            << "Nekorektne uvedené číslo NARV !" << prisun << TIkona::Chyba << ZvieraCislo;
        QTest::newRow("udalosť mimo zoznamu")
            << TZmena([](TPrisun &, TKontextPrisunu &k) { k.Udalost.reset(); }) << QList<bool>{}
            << "Nekorektne uvedený kód udalosti !" << prisun << TIkona::Chyba << Udalost;
        QTest::newRow("zviera už na farme")
            << TZmena([](TPrisun &p, TKontextPrisunu &) { p.Zviera.JCNARV = "000000000201"; }) << QList<bool>{}
            << "Dané zviera je už prisunuté na farme B20002. Nemôžem ho prisunuť!" << QString() << TIkona::Ziadna
            << ZvieraCislo;
        // Both the farm of origin and the birth date are wrong: the farm is checked first.
        QTest::newRow("farma pred dátumom narodenia")
            << TZmena([](TPrisun &p, TKontextPrisunu &) {
                   p.POCisFarmy = "C33333";
                   p.Zviera.DatNar = p.DatUdal.addDays(1);
               })
            << QList<bool>{}
            << "Farma prísunu môže byť zadaná len pri prísune od reg.držiteľa /rušení odsunu reg.držiteľovi !"
            << prisun << TIkona::Chyba << Ziadne;
        // An animal back from no farm keeps its sex: the code's is asked for.
        QTest::newRow("pohlavie neopravené")
            << TZmena([](TPrisun &p, TKontextPrisunu &) {
                   p.Zviera.JCNARV = "301";
                   p.Zviera.Pohlavie = "2";
               })
            << QList<bool>{false}
            << "Nesprávne pohlavie zvieraťa !" << prisun << TIkona::Chyba << Ziadne;
        QTest::newRow("súčet podielov pod 100")
            << TZmena([](TPrisun &p, TKontextPrisunu &) { p.Zviera.Pk1 = 60; }) << QList<bool>{}
            << "Súčet podielu krvi je menší ako 100%!" << prisun << TIkona::Chyba << Podiel1;
        QTest::newRow("podiel nad 100 s plemenom 5")
            << TZmena([](TPrisun &p, TKontextPrisunu &) {
                   p.Zviera.PL2 = "HO";
                   p.Zviera.Pk2 = 50;
                   p.Zviera.PL5 = "CH";
               })
            << QList<bool>{} << "Chyba: Podiel krvi > 100" << QString() << TIkona::Chyba << Podiel2;
        QTest::newRow("register otca")
            << TZmena([](TPrisun &, TKontextPrisunu &k) { k.TextRegistraOtca = "4x"; }) << QList<bool>{}
            << "Nekorektne uvedené číslo NARV !" << prisun << TIkona::Chyba << OtecRegister;
        QTest::newRow("matka je samec")
            << TZmena([](TPrisun &p, TKontextPrisunu &) { p.Zviera.MaJCNARV = "102"; }) << QList<bool>{}
            << "Zviera uvedené ako matka je samec !" << prisun << TIkona::Chyba << MatkaCislo;
        QTest::newRow("úžitkové zameranie bez matky v registri")
            << TZmena([](TPrisun &p, TKontextPrisunu &) { p.Zviera.MaJCNARV = "999"; }) << QList<bool>{}
            << "Nemôže byť zadané úžit.zam. matky ak nie je zadaná alebo nie je na farme !" << prisun
            << TIkona::Chyba << UzitZam;
    }
    void odmietnutie()
    {
        QFETCH(TZmena, zmena);
        QFETCH(QList<bool>, odpovede);
        QFETCH(QString, sprava);
        QFETCH(QString, titulok);
        QFETCH(TIkona, ikona);
        QFETCH(TPolePrisunu, fokus);
        TPrisun prisun = Narodenie();
        TKontextPrisunu kontext = Kontext(prisun);
        zmena(prisun, kontext);
        this->odpovede = odpovede;
        const TObsah pred = ObsahTabuliek(db());
        const TKontrolaPrisunu kontrola = KontrolaPrisunu(*dm, prisun, kontext);
        QVERIFY(kontrola.Odmietnutie);
        QCOMPARE(kontrola.Odmietnutie->Sprava, sprava);
        QCOMPARE(kontrola.Odmietnutie->Titulok, titulok);
        QCOMPARE(kontrola.Odmietnutie->Ikona, ikona);
        QCOMPARE(kontrola.Odmietnutie->Fokus, fokus);
        QCOMPARE(otazky.size(), odpovede.size());
        // A check writes nothing.
        POROVNAJ_OBSAH(ObsahTabuliek(db()), pred);
    }

    // The checks complete the record as leaving the fields does: numbers
    // padded, the dam's state given, the sex the code asks for put right on
    // Yes for an animal back from no farm.
    void kontrolaDoplniZaznam()
    {
        TPrisun prisun = Narodenie();
        prisun.Zviera.JCNARV = QStringLiteral("301");
        prisun.Zviera.Pohlavie = QStringLiteral("2");
        const TKontextPrisunu kontext = Kontext(prisun);
        odpovede = {true};
        const TKontrolaPrisunu kontrola = KontrolaPrisunu(*dm, prisun, kontext);
        QVERIFY(!kontrola.Odmietnutie);
        QCOMPARE(otazky, QStringList{"Pohlavie zvieraťa neodpovedá kódu prísunu. Opraviť pohlavie ? "});
        QCOMPARE(prisun.Zviera.Pohlavie, QStringLiteral("1"));
        QCOMPARE(prisun.Zviera.JCNARV, QStringLiteral("000000000301"));
        QCOMPARE(prisun.Zviera.MaStat, QStringLiteral("SK"));
        QCOMPARE(prisun.Zviera.MaJCNARV, QStringLiteral("000000000101"));
        QCOMPARE(kontrola.StavZvierata, TStavZvierata::MimoFariem);
        QCOMPARE(kontrola.MatkaVRegistri, std::optional<bool>(true));
    }

    // A birth: the movement, the new register row and the dam's production type.
    void ulozenieNarodenia()
    {
        TPrisun prisun = Narodenie();
        prisun.Zviera.UzitZam = QStringLiteral("2");
        const TKontextPrisunu kontext = Kontext(prisun);
        const TKontrolaPrisunu kontrola = KontrolaPrisunu(*dm, prisun, kontext);
        QVERIFY(!kontrola.Odmietnutie);
        const TObsah pred = ObsahTabuliek(db());
        const QList<TSqlText> prikazy = UlozPrisun(*dm, prisun, kontext, kontrola.StavZvierata);
        QCOMPARE(prikazy.size(), 3);
        const TRiadok spolocne{{"JCNARV", "000000000555"}, {"DatNar", Den(2)}, {"Pohlavie", "1"}, {"PL1", "SS"},
                               {"Pk1", "100"}, {"KodFarby", "01"}, {"MaStat", "SK"}, {"MaJCNARV", "000000000101"}};
        POROVNAJ_OBSAH(ObsahTabuliek(db(), pred.pohyby.size()),
                       Ocakavany(pred, Zmenene(spolocne, {{"Udal_ID", "2"}, {"DatUdal", Den(2)}, {"UzitZam", "2"}}),
                                 {{"SK000000000555", spolocne}, {"SK000000000101", {{"UzitZam", "2"}}}}));
    }

    // The dam whose production type the birth writes is locked with the
    // calf: another workstation that corrects her to a bull meanwhile is
    // waited for, and the birth is refused with nothing written.
    void matkaMedzitymSamec()
    {
        TPrisun prisun = Narodenie();
        const TKontextPrisunu kontext = Kontext(prisun);
        const TKontrolaPrisunu kontrola = KontrolaPrisunu(*dm, prisun, kontext);
        QVERIFY(!kontrola.Odmietnutie);
        const QStringList ine{"UPDATE RegZv SET Pohlavie = '2' WHERE JCNARV = '000000000101'"};
        VYKONAJ_SQL(db(), "BEGIN");
        TestDB::Vykonaj(db(), ine.first());
        const TObsah poInom = ObsahTabuliek(db());
        VYKONAJ_SQL(db(), "ROLLBACK");
        TSubeznyZapis inePracovisko(ine);
        QString chyba;
        try {
            UlozPrisun(*dm, prisun, kontext, kontrola.StavZvierata);
        } catch (const TChyba &c) {
            chyba = c.Text();
        }
        QCOMPARE(inePracovisko.Dokonci(), QString());
        QCOMPARE(chyba, TextZvieraZapisujeIne);
        POROVNAJ_OBSAH(ObsahTabuliek(db()), poInom);
    }

    // An animal back from no farm: its register row is overwritten and moved
    // to the farm; a failing statement leaves nothing written.
    void ulozenieNavratuAZlyhanie()
    {
        TPrisun prisun;
        prisun.Udal_ID = 18;
        prisun.DatUdal = QDate::currentDate().addDays(-3);
        prisun.POCisFarmy = QStringLiteral("C33333");
        prisun.Zviera.ZVStat = QStringLiteral("SK");
        prisun.Zviera.JCNARV = QStringLiteral("000000000301");
        prisun.Zviera.DatNar = QDate(2020, 1, 10);
        prisun.Zviera.Pohlavie = QStringLiteral("2");
        prisun.Zviera.PL1 = QStringLiteral("SS");
        prisun.Zviera.Pk1 = 100;
        const TKontextPrisunu kontext = Kontext(prisun);
        const TKontrolaPrisunu kontrola = KontrolaPrisunu(*dm, prisun, kontext);
        QVERIFY(!kontrola.Odmietnutie);
        QCOMPARE(kontrola.StavZvierata, TStavZvierata::MimoFariem);
        const TObsah pred = ObsahTabuliek(db());
        UlozPrisun(*dm, prisun, kontext, kontrola.StavZvierata);
        const TRiadok zviera{{"JCNARV", "000000000301"}, {"DatNar", "2020-01-10"}, {"Pohlavie", "2"},
                             {"PL1", "SS"}, {"Pk1", "100"}};
        POROVNAJ_OBSAH(ObsahTabuliek(db(), pred.pohyby.size()),
                       Ocakavany(pred,
                                 Zmenene(zviera, {{"Udal_ID", "18"}, {"DatUdal", Den(3)}, {"POCisFarmy", "C33333"}}),
                                 {{"SK000000000301", Prepis(zviera)}}));

        // The register row written as a new one fails on its key after the
        // movement is written: the transaction takes the movement back too.
        const TObsah poUlozeni = ObsahTabuliek(db());
        QVERIFY_THROWS_EXCEPTION(TChybaUdajov, UlozPrisun(*dm, prisun, kontext, TStavZvierata::MimoRegistra));
        POROVNAJ_OBSAH(ObsahTabuliek(db()), poUlozeni);
    }
};

QTEST_MAIN(TestPrisun)
#include "tst_prisun.moc"
