// Two installations exchange animals: the first sells them with code 00
// through the departure window and writes the transfer file through the
// movement document; the second, a database of its own on a server of its
// own, imports that file. The animals arrive with their register data.
//
// The database's name is fixed for every installation, so the second
// installation is a second private server, started by this test.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "DMZostavy.h"
#include "FOdsun.h"
#include "FPremiestnenie.h"
#include "TestDB.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UDatum.h"
#include "UImportZvierat.h"
#include "USukromnyServer.h"
#include "ZaznamHlavneho.h"

using TRiadok = TestDB::TRiadok;

namespace {

const QStringList predane{"000000000101", "000000000102", "000000000103"};
// The register data that travel with an animal.
const char *const udajeZvierata[] = {"ZVStat", "JCNARV", "DatNar", "Pohlavie", "PL1", "Pk1", "PL2", "Pk2", "PL3",
                                     "Pk3", "PL4", "Pk4", "PL5", "OtLinia", "Otregister", "MaStat", "MaJCNARV",
                                     "KodFarby", "UzitZam", "DonorStat", "DonorJCNARV"};

// The columns that travel, as the receiving side stores them: the file
// knows no NULL, so a missing share or herd-book number is 0 and a
// missing code empty; a
// production type "0" (not given) is empty.
TRiadok Udaje(const TRiadok &riadok)
{
    TRiadok udaje;
    for (const char *stlpec : udajeZvierata)
        udaje[stlpec] = riadok.value(stlpec);
    for (auto it = udaje.begin(); it != udaje.end(); ++it)
        if (it.value() == "<NULL>")
            it.value() = it.key().startsWith("Pk") || it.key() == "Otregister" ? "0" : "";
    if (udaje["UzitZam"] == "0")
        udaje["UzitZam"] = "";
    return udaje;
}

QList<TRiadok> Zvierata(const QSqlDatabase &db)
{
    return TestDB::RiadkyPodlaStlpcov(db, "SELECT * FROM RegZv WHERE JCNARV IN ('" + predane.join("','") +
                                              "') ORDER BY JCNARV");
}

} // namespace

class TestPrenos : public TTestSDatabazou
{
    Q_OBJECT

    std::unique_ptr<TSukromnyServer> druhy;
    TNastavenia nastaveniaDruhej;

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        const QString adresar = QStringLiteral(VURADEDE_TEST_HOME "/druha");
        druhy = std::make_unique<TSukromnyServer>(adresar + "/server", QStringLiteral(VURADEDE_DB_SKRIPTY));
        try {
            druhy->ZastavBeziaci();
            QDir(adresar).removeRecursively();
            druhy->Spusti();
        } catch (const TChybaServera &chyba) {
            QFAIL(qPrintable(chyba.Text()));
        }
        nastaveniaDruhej.Pripojenie = TNastavenia::Sposob::Server;
        nastaveniaDruhej.Socket = druhy->Socket();
        nastaveniaDruhej.Koren = adresar + "/koren";
    }
    void cleanupTestCase()
    {
        if (druhy)
            druhy->Zastav();
    }
    void init() { ZacniTest(); }
    void cleanup() { SkonciTest(); }

    void prenosMedziInstalaciami()
    {
        // The first installation: farm A10001 sells a dairy cow with her
        // breeds, sire line, colour and donor, a bull and a heifer calf to
        // C33333, a farm kept by the second installation.
        VYKONAJ_SQL(db(), "UPDATE RegZv SET OtLinia='ELE', Otregister=12, MaStat='SK', MaJCNARV='000000000099', "
                          "PL1='HO', Pk1=62.5, PL2='SS', Pk2=37.5, KodFarby='05', DonorStat='CZ', "
                          "DonorJCNARV='000000000777' WHERE JCNARV='000000000101'");
        VYKONAJ_SQL(db(), "UPDATE RegZv SET KodFarby='12', PL5='PI' WHERE JCNARV='000000000103'");
        const QList<TRiadok> vPrvej = Zvierata(db());
        QCOMPARE(vPrvej.size(), 3);
        const QString vystup = QDir(dm->Nastavenia().Koren).filePath("Vystup/");
        QDir(vystup).removeRecursively();
        {
            TZaznamHlavneho hlavny;
            hlavny.AktFarmaID = 1;
            hlavny.AktCisFarmy = "A10001";
            hlavny.AktNazovFarmy = "PD Dolný Háj";
            TDataModuleZostavy zostavy(*dm);
            TFormPremiestnenie premiestnenie(*dm, hlavny, zostavy);
            TFormOdsun odsun(*dm, hlavny, premiestnenie);
            const auto o = [&odsun](const char *meno) { return TestOkno::Ovladac<QWidget>(&odsun, meno); };
            odsun.ZobrazPre(1);
            QVERIFY(QTest::qWaitForWindowActive(&odsun));
            for (const QString &cislo : predane) {
                qobject_cast<QLineEdit *>(o("MaskEditZvieraStat"))->setText("SK");
                qobject_cast<QLineEdit *>(o("MaskEditZvieraCislo"))->setText(cislo);
                QTest::mouseClick(o("ButtonVyhladaj"), Qt::LeftButton);
                QTest::mouseClick(o("ButtonVyberZviera"), Qt::LeftButton);
            }
            auto *udalost = TestOkno::Ovladac<QComboBox>(&odsun, "DBLookupComboBoxUdalost");
            udalost->setFocus();
            udalost->setCurrentIndex(udalost->findText("00 - ", Qt::MatchStartsWith));
            for (const auto &[pole, text] : {std::pair{"EditFarmaKam", "C33333"}, {"MaskEditICO", "7501011234"}}) {
                auto *edit = qobject_cast<QLineEdit *>(o(pole));
                edit->setFocus();
                edit->setText(text);
            }
            o("BitBtnKoniec")->setFocus();
            // The movement document: the lines of the sale, the E file alone.
            QTimer::singleShot(0, this, [] {
                auto *doklad = qobject_cast<TFormPremiestnenie *>(QApplication::activeModalWidget());
                if (!doklad)
                    return;
                TestOkno::Ovladac<QCheckBox>(doklad, "CheckBoxZostava")->setChecked(false);
                TestOkno::Ovladac<QCheckBox>(doklad, "CheckBoxElForma")->setChecked(false);
                TestOkno::Ovladac<QCheckBox>(doklad, "CheckBoxExportOdsun")->setChecked(true);
                TestOkno::Ovladac<QPushButton>(doklad, "BitBtnOK")->click();
                TestOkno::Ovladac<QPushButton>(doklad, "BitBtnVystup")->click();
                doklad->reject();
            });
            spravy->Odpovede << TOdpoved::Ano;
            QTest::mouseClick(o("BitBtnUloz"), Qt::LeftButton);
            QCOMPARE(spravy->Texty().mid(0, 2), (QStringList{"Odsun 3 zvierat bol vložený.",
                                                             "Chceš vytvoriť doklad premiestnenia  ? "}));
        }
        const QStringList subory = QDir(vystup).entryList({"E *"}, QDir::Files);
        QCOMPARE(subory, QStringList{"E A10001 C33333_0_7501011234 " +
                                     QDate::currentDate().toString("yyyy.MM.dd") + "_HD_.xml"});
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM RegZv WHERE Farma_ID=1 AND JCNARV IN ('" +
                                           predane.join("','") + "')").toInt(), 0);

        // The second installation keeps C33333 (and the buyer among its owners).
        const auto naspat = BezSpojeniaTestu();
        dm = std::make_unique<TDataModuleHlavny>(nastaveniaDruhej);
        VYKONAJ_SQL(db(), "INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov) VALUES (7, 'C33333', 'Farma Lúčky')");
        VYKONAJ_SQL(db(), "INSERT INTO vlastnik (Vlastnik_ID, ICO_RC, PNazov) VALUES (4, '7501011234', 'Kováč')");
        const QString vstup = QDir(nastaveniaDruhej.Koren).filePath("vstup");
        QVERIFY(QDir().mkpath(vstup));
        const QString subor = QDir(vstup).filePath(subory.first());
        QFile::remove(subor);
        QVERIFY(QFile::copy(vystup + subory.first(), subor));
        spravy->Vymaz();
        spravy->Odpovede << TOdpoved::Ano << TOdpoved::Ano;
        const TVysledokImportu vysledok = ImportujZvierata(*dm, subor, {});
        QVERIFY(vysledok.Hotovo);
        QCOMPARE(vysledok.PocetSamic, 2);
        QCOMPARE(spravy->Texty(),
                 (QStringList{"V importovanom súbore je prísun z farmy A10001 na farmu C33333 počet prisúvaných "
                              "zvierat 3. Môžem urobiť prísun ? ",
                              " Prisúvané zvieratá majú byť pridelené majiteľovi Kováč ,. Je to správne? ",
                              "Import zvierat zo súboru od registrovaného chovateľa z farmy \"A10001\" na tunajšiu "
                              "farmu \"C33333\" prebehol v poriadku. \n\rPočet naimportovaných zvierat: 3."}));
        const QList<TRiadok> vDruhej = Zvierata(db());
        QCOMPARE(vDruhej.size(), 3);
        const QList<TRiadok> prisuny = TestDB::RiadkyPodlaStlpcov(db(), "SELECT * FROM pohyby ORDER BY JCNARV");
        QCOMPARE(prisuny.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(TestDB::Text({Udaje(vDruhej[i])}), TestDB::Text({Udaje(vPrvej[i])}));
            QCOMPARE(vDruhej[i]["Farma_ID"], QStringLiteral("7"));
            QCOMPARE(vDruhej[i]["Vlastnik_ID"], QStringLiteral("4"));
            // The arrival carries the same data, from the first farm on the day of the sale.
            QCOMPARE(TestDB::Text({Udaje(prisuny[i])}), TestDB::Text({Udaje(vPrvej[i])}));
            QCOMPARE((QStringList{prisuny[i]["Farma_ID"], prisuny[i]["Vlastnik_ID"], prisuny[i]["Udal_ID"],
                                  prisuny[i]["DatUdal"], prisuny[i]["POCisFarmy"]}),
                     (QStringList{"7", "4", "18", QDate::currentDate().toString(Qt::ISODate), "A10001"}));
        }
        dm.reset();
    }
};

QTEST_MAIN(TestPrenos)
#include "tst_prenos.moc"
