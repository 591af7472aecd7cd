// The departure correction window over the test database with its two own
// farms: the recorded departure in the controls, the list's filter and
// orders, the correction with every way the previous and the new
// destination, the animal and the automatic arrival on an own farm combine,
// the deletion of each kind, the refusals, the reported period and a
// database error halfway; every row of pohyby, RegZv and the history compared.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

#include "DMHlavny.h"
#include "FOpravaOdsunu.h"
#include "ObsahPrisunu.h"
#include "SubeznyZapis.h"
#include "TestDB.h"
#include "TestKlavesnica.h"
#include "TestMriezka.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UDatum.h"
#include "UHistoria.h"
#include "UOvladaceDB.h"
#include "ZaznamHlavneho.h"

// The fields a case types, by short names; dates as yyyy-MM-dd or "nulovy".
using TPolia = QMap<QString, QString>;
// A movement's changed columns by its id; "<zmazaný>" in "id_pohybu" deletes it.
using TZmenyPohybov = QMap<int, TRiadok>;
// What a case leaves: the movements changed, a new automatic arrival (none
// when empty), the register rows changed, the history's actions by movement.
struct TVysledok
{
    TZmenyPohybov pohyby;
    TRiadok novyPrisun;
    TZmenyRegistra zvierata;
    QStringList historia;  // "id akcia", in order
    QStringList spravy;
};
Q_DECLARE_METATYPE(TVysledok)
Q_DECLARE_METATYPE(TZmenyPohybov)

namespace {

const QString opravena = QStringLiteral("Oprava odsunu bola vložená.");
const QString opravenyPrisun = QStringLiteral("Automatický prísun na vlastnú farmu bol vložený/opravený.");
const QString otazkaZrusenia = QStringLiteral("Skutočne chcete zrušiť odsun ?");
const QString vymazany = QStringLiteral("Odsun bol vymazaný.");
const QString vymazanyPrisun = QStringLiteral("Automatický prísun na vlastnú farmu bol vymazaný.");
const QString naMieste = QStringLiteral("Pôvodné zviera v odsune je znovu prisunuté na jednej z vašich fariem. "
                                        "Nemôžete meniť zviera v odsune !");
const QString naMiesteZrusenie = QStringLiteral("Pôvodné zviera v odsune je znovu prisunuté na jednej z vašich "
                                                "fariem. Nemôžete vymazať odsun !");
const QString otazkaHlasenia = QStringLiteral(
    "Odsun už bol hlásený do NARV. Opravu hláseného odsunu by si mal robiť pohybom rušenie.... Ak potvrdíš zápis "
    "tejto zmeny, musíš si sám ošetriť hlásenie tejto opravy do NARV. Chceš zmenu skutočne vykonať ?");

// The columns an automatic arrival takes from the register row of its animal.
TRiadok UdajeZRegistra(const TRiadok &zviera)
{
    TRiadok r;
    for (const char *stlpec : {"ZVStat", "JCNARV", "LUC", "PUC", "DatNar", "Pohlavie", "PL1", "Pk1", "PL2", "Pk2",
                               "PL3", "Pk3", "PL4", "Pk4", "PL5", "KodFarby", "KodPKrvi", "OtStat", "OtJCNARV",
                               "OtLinia", "Otregister", "MaStat", "MaJCNARV"})
        r[stlpec] = zviera.value(stlpec);
    r["PovStat"] = "";
    r["PovNARV"] = "";
    return r;
}

} // namespace

class TestOpravaOdsunu : public TTestSDatabazou
{
    Q_OBJECT

    TZaznamHlavneho hlavny;
    std::unique_ptr<TFormOpravaOdsunu> okno;

    // A control of this window by its name; the pickers it owns have controls of the same names.
    template <typename T>
    T *O(const char *meno) const
    {
        return TestOkno::VlastnyOvladac<T>(okno.get(), meno);
    }
    QLineEdit *Edit(const char *meno) const { return O<QLineEdit>(meno); }
    TLookupCombo *Combo(const char *meno) const { return O<TLookupCombo>(meno); }
    TDatum *Datum(const char *meno) const { return O<TDatum>(meno); }
    QTableView *Zoznam() const { return O<QTableView>("DBGridOdsuny"); }

    void Zobraz(int farma = 1) { QVERIFY(TestOkno::OtvorPre(okno.get(), farma)); }
    // The ids of the listed departures, in the list's order.
    QStringList Idcka() const
    {
        QStringList idcka;
        for (int r = 0; r < Zoznam()->model()->rowCount(); ++r)
            idcka << Zoznam()->model()->index(r, 9).data().toString();
        return idcka;
    }
    // Makes the departure the list's current row, as a click into the grid does.
    void Vyber(int idPohybu)
    {
        const int riadok = Idcka().indexOf(QString::number(idPohybu));
        QVERIFY2(riadok >= 0, qPrintable(QString("departure %1 not listed").arg(idPohybu)));
        Zoznam()->setCurrentIndex(Zoznam()->model()->index(riadok, 0));
    }
    void Opusti() { O<QPushButton>("BitBtnKoniec")->setFocus(); }
    void Zadaj(const char *meno, const QString &text)
    {
        Edit(meno)->setFocus();
        Edit(meno)->setText(text);
        Opusti();
    }
    static QDate Den(const QString &text) { return text == "nulovy" ? NulovyDatum : QDate::fromString(text, Qt::ISODate); }
    // Types the fields of a case, each left as the user leaves it.
    // The event first: it decides which fields are open.
    void Vypln(const TPolia &polia)
    {
        if (polia.contains("udalost")) {
            auto *udalost = Combo("ComboBoxOUdalost");
            udalost->setFocus();
            udalost->setCurrentIndex(udalost->findText(polia["udalost"] + " - ", Qt::MatchStartsWith));
            Opusti();
        }
        for (auto it = polia.begin(); it != polia.end(); ++it) {
            const QString &k = it.key(), &v = it.value();
            if (k == "udalost") continue;
            else if (k == "cislo") KROK(Zadaj("MaskEditZvieraCislo", v));
            else if (k == "farma") KROK(Zadaj("MaskEditFarmaKam", v));
            else if (k == "farma!") Edit("MaskEditFarmaKam")->setText(v);
            else if (k == "ico") KROK(Zadaj("MaskEditICO", v));
            else if (k == "skupina") KROK(Zadaj("EditSkupina", v));
            else if (k == "skupina!") Edit("EditSkupina")->setText(v);
            else if (k == "stat") Combo("ComboBoxStatkam")->NastavKluc(v);
            else if (k == "datum") Datum("DateTimePickerDatumOdsunu")->setDate(Den(v));
            else if (k == "uhyn") Datum("DateTimePickerDatUh")->setDate(Den(v));
            else QFAIL(qPrintable("unknown field " + k));
        }
    }
    void Uloz(const QList<TOdpoved> &odpovede = {})
    {
        spravy->Vymaz();
        spravy->Odpovede = odpovede;
        QTest::mouseClick(O<QPushButton>("BitBtnUloz"), Qt::LeftButton);
    }
    void Zrus(const QList<TOdpoved> &odpovede)
    {
        spravy->Vymaz();
        spravy->Odpovede = odpovede;
        QTest::mouseClick(O<QPushButton>("BitBtnVymazOdsun"), Qt::LeftButton);
    }
    // The messages as text | caption | icon.
    QStringList Spravy() const
    {
        QStringList texty;
        for (const TSprava &s : spravy->Zaznam)
            texty << s.Text + " | " + s.Titulok + " | " + QString::number(int(s.Ikona));
        return texty;
    }
    static QString Info(const QString &text) { return text + " |  | " + QString::number(int(TIkona::Informacia)); }
    static QString Chyba(const QString &text, const QString &titulok)
    {
        return text + " | " + titulok + " | " + QString::number(int(TIkona::Chyba));
    }
    QString Fokus() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    // The history of the movements: movement id and action, oldest first;
    // every row also carries the movement before (and after) as it was and is.
    QStringList Historia()
    {
        QStringList riadky;
        for (const TRiadok &r : TestDB::RiadkyPodlaStlpcov(
                 db(), "SELECT * FROM historia WHERE Tabulka = 'pohyby' ORDER BY Historia_ID"))
            riadky << r.value("id_pohybu") + " " + r.value("Akcia");
        return riadky;
    }
    // The tables as a case expects them from the tables before.
    static TObsah Ocakavane(const TObsah &pred, const TVysledok &v)
    {
        TObsah obsah = pred;
        for (auto it = v.pohyby.begin(); it != v.pohyby.end(); ++it) {
            const auto riadok = std::find_if(obsah.pohyby.begin(), obsah.pohyby.end(), [&](const TRiadok &p) {
                return p.value("id_pohybu") == QString::number(it.key());
            });
            if (riadok == obsah.pohyby.end())
                continue;
            if (it.value().value("id_pohybu") == "<zmazaný>")
                obsah.pohyby.erase(riadok);
            else
                riadok->insert(it.value());
        }
        if (!v.novyPrisun.isEmpty())
            obsah.pohyby << v.novyPrisun;
        return Ocakavany(obsah, {}, v.zvierata);
    }
    TRiadok Zviera(const QString &cislo)
    {
        const QList<TRiadok> riadky =
            TestDB::RiadkyPodlaStlpcov(db(), "SELECT * FROM RegZv WHERE JCNARV = '" + cislo + "'");
        return riadky.value(0);
    }
    // A new automatic arrival on farm B20002 from A10001 as a departure writes it.
    TRiadok NovyPrisun(const QString &cislo, const TRiadok &hodnoty)
    {
        TRiadok r{{"id_pohybu", "<nový>"}, {"Farma_ID", "2"}, {"Udal_ID", "18"}, {"POCisFarmy", "A10001"},
                  {"OVlastnik", "<NULL>"}, {"PoStat", ""}, {"Poznamka", ""}, {"DatUh", "<NULL>"}, {"Hlas", "<NULL>"},
                  {"DatumEvid", "<teraz>"}, {"Rusenie", ""}, {"Uzivatel_ID", "<NULL>"}, {"DonorStat", "<NULL>"},
                  {"DonorJCNARV", "<NULL>"}, {"UzitZam", "<NULL>"}};
        r.insert(UdajeZRegistra(Zviera(cislo)));
        r.insert(hodnoty);
        return r;
    }

private slots:
    void initTestCase()
    {
        PripravDatabazu();
        hlavny.AktFarmaID = 1;
        hlavny.AktCisFarmy = "A10001";
        hlavny.AktNazovFarmy = "PD Dolný Háj";
        dm->NastavSpolocne(&hlavny);
        okno = std::make_unique<TFormOpravaOdsunu>(*dm, hlavny);
    }
    void init()
    {
        KROK(ZacniTest());
        // Departures from farm A10001: 20 a sale of 104 to the own farm
        // B20002 to owner 2 with its automatic arrival 21; 22 a sale of 105 to
        // the farm C33333; 23 a slaughter (51) of 106; 24 a cancelled purchase
        // (93) of 107 back to B20002 with its cancelling arrival 25; 26 an 88
        // of cow 101, who stays. Every register row with the empty values a
        // save writes.
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, DatUh, Pohlavie, PL1, "
                          "Pk1, KodFarby, UzitZam, ET, Import) VALUES "
                          "(2, 2, 'SK', '000000000104', '2022-02-02', NULL, '1', 'HO', 100, '01', '0', 0, 0),"
                          "(0, 1, 'SK', '000000000105', '2022-03-03', NULL, '2', 'SS', 100, '02', '0', 0, 0),"
                          "(0, 1, 'SK', '000000000106', '2022-04-04', '2025-07-01', '2', 'SS', 100, '02', '0', 0, 0),"
                          "(2, 1, 'SK', '000000000107', '2022-05-05', NULL, '1', 'CH', 100, '01', '0', 0, 0)");
        VYKONAJ_SQL(db(), "UPDATE RegZv SET LUC = '', PUC = '', OtStat = '', OtJCNARV = '', OtLinia = '', "
                          "Otregister = 0, MaStat = COALESCE(MaStat, ''), MaJCNARV = COALESCE(MaJCNARV, ''), "
                          "PL2 = '', Pk2 = 0, PL3 = '', Pk3 = 0, PL4 = '', Pk4 = 0, PL5 = '', "
                          "KodFarby = COALESCE(KodFarby, ''), KodPKrvi = ''");
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, "
                          "POCisFarmy, OVlastnik, PoStat, Poznamka, DatUh, Uzivatel_ID, DatumEvid) VALUES "
                          "(20, 1, 1, 19, 'SK', '000000000104', '2025-06-10', 'B20002', '7501011234', '', '', NULL, 3, "
                          "'2025-06-10 10:00:00'),"
                          "(22, 1, 1, 19, 'SK', '000000000105', '2025-06-20', 'C33333', '', '', '', NULL, 0, "
                          "'2025-06-20 10:00:00'),"
                          "(23, 1, 1, 22, 'SK', '000000000106', '2025-07-01', '', '', '', '', NULL, NULL, "
                          "'2025-07-01 10:00:00'),"
                          "(24, 1, 1, 25, 'SK', '000000000107', '2025-07-15', 'B20002', '', '', 'rušenie prísunu 00', "
                          "NULL, NULL, '2025-07-15 10:00:00'),"
                          "(26, 1, 1, 31, 'SK', '000000000101', '2025-08-01', '', '', '', 'rušenie 08/09', NULL, "
                          "NULL, '2025-08-01 10:00:00')");
        const QString prisun = "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, "
                               "DatUdal, POCisFarmy, PoStat, LUC, PUC, PovStat, PovNARV, DatNar, Pohlavie, PL1, Pk1, "
                               "PL2, Pk2, PL3, Pk3, PL4, Pk4, PL5, KodFarby, KodPKrvi, OtStat, OtJCNARV, OtLinia, "
                               "Otregister, MaStat, MaJCNARV, Poznamka, Rusenie, DatumEvid) SELECT %1, 2, "
                               "Vlastnik_ID, %2, ZVStat, JCNARV, '%3', 'A10001', '', LUC, PUC, '', '', DatNar, "
                               "Pohlavie, PL1, Pk1, PL2, Pk2, PL3, Pk3, PL4, Pk4, PL5, KodFarby, KodPKrvi, OtStat, "
                               "OtJCNARV, OtLinia, Otregister, MaStat, MaJCNARV, '%4', '%5', '%3 10:00:00' FROM RegZv "
                               "WHERE JCNARV = '%6'";
        VYKONAJ_SQL(db(), prisun.arg("21", "18", "2025-06-10", "", "", "000000000104"));
        VYKONAJ_SQL(db(), prisun.arg("25", "15", "2025-07-15", "rušenie odsunu 00", "X", "000000000107"));
        KROK(Zobraz());
    }
    void cleanup()
    {
        okno->hide();
        TestDB::Vykonaj(db(), "DROP TRIGGER IF EXISTS test_chyba");
        SkonciTest();
    }
    void cleanupTestCase()
    {
        okno.reset();
        dm.reset();
    }

    // Enter walks from the departure date round the window showing a sale,
    // through its combo boxes and buttons, and changes no choice; nothing is
    // written.
    void enterNemeniVolby()
    {
        KROK(Vyber(20));
        const QStringList volby = TestOkno::Volby(okno.get());
        const QStringList pohyby = TestDB::Riadky(db(), "SELECT * FROM pohyby ORDER BY id_pohybu");
        spravy->Vymaz();
        const QList<QWidget *> cesta = TestOkno::PrejdiEnterom(O<TDatum>("DateTimePickerDatumOdsunu"), 150);
        QVERIFY2(!cesta.isEmpty(), qPrintable(spravy->Texty().join(" | ")));
        QVERIFY(cesta.contains(O<QPushButton>("BitBtnUloz")));
        QCOMPARE(TestOkno::Volby(okno.get()), volby);
        QCOMPARE(TestDB::Riadky(db(), "SELECT * FROM pohyby ORDER BY id_pohybu"), pohyby);
        QVERIFY(okno->isVisible());
    }

    // The caption, the list newest recorded first, and a departure of each
    // kind in the controls with the fields its code leaves open.
    void zobrazenie_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<QString>("hodnoty");
        QTest::addColumn<QString>("otvorene");  // farm, group and IČO, state, death date
        QTest::newRow("00 na vlastnú farmu") << 20 << "19|2025-06-10|SK000000000104|B20002|3||7501011234|1899-12-30"
                                             << "farma majitel";
        QTest::newRow("51 porážka") << 23 << "22|2025-07-01|SK000000000106|||||1899-12-30" << "";
        QTest::newRow("93 na vlastnú farmu") << 24 << "25|2025-07-15|SK000000000107|B20002||||1899-12-30" << "farma";
    }
    void zobrazenie()
    {
        QFETCH(int, idPohybu);
        QFETCH(QString, hodnoty);
        QFETCH(QString, otvorene);
        QCOMPARE(okno->windowTitle(), "Oprava/prezeranie odsunu z farmy A10001 PD Dolný Háj");
        QCOMPARE(Idcka(), (QStringList{"26", "24", "23", "22", "20", "6"}));
        QCOMPARE(Edit("MaskEditZvieraCislo")->text(), "000000000101");  // the first row shown
        KROK(Vyber(idPohybu));
        const QStringList skutocne = {Combo("ComboBoxOUdalost")->Kluc(),
                                      Datum("DateTimePickerDatumOdsunu")->date().toString(Qt::ISODate),
                                      Combo("ComboBoxZvStat")->Kluc() + Edit("MaskEditZvieraCislo")->text(),
                                      Edit("MaskEditFarmaKam")->text(), Edit("EditSkupina")->text(),
                                      Combo("ComboBoxStatkam")->Kluc(), Edit("MaskEditICO")->text(),
                                      Datum("DateTimePickerDatUh")->date().toString(Qt::ISODate)};
        QCOMPARE(skutocne.join('|'), hodnoty);
        const QStringList o = otvorene.split(' ', Qt::SkipEmptyParts);
        const QList<std::pair<const char *, QString>> ovladace = {
            {"MaskEditFarmaKam", "farma"}, {"SpeedButtonVyberFarmu", "farma"}, {"MaskEditICO", "majitel"},
            {"SpeedButtonVyberMaj", "majitel"}, {"EditSkupina", "majitel"}, {"LabelICO", "majitel"},
            {"ComboBoxStatkam", "stat"}, {"DateTimePickerDatUh", "uhyn"}};
        for (const auto &[meno, skupina] : ovladace)
            QVERIFY2(O<QWidget>(meno)->isEnabled() == o.contains(skupina), meno);
        QCOMPARE(O<QLabel>("LabelUzHlasene")->text(), QString());
    }

    // Leaving the event list opens the fields of the new code and empties
    // those it closes; a rendering plant opens the death date of a sale.
    void zmenaUdalosti()
    {
        KROK(Vyber(20));
        KROK(Vypln({{"udalost", "80"}}));
        QCOMPARE(Edit("MaskEditFarmaKam")->text(), "B20002");  // an export keeps its farm
        QCOMPARE(Edit("MaskEditICO")->text(), QString());
        QVERIFY(Combo("ComboBoxStatkam")->isEnabled());
        QVERIFY(!Edit("EditSkupina")->isEnabled());
        KROK(Vypln({{"udalost", "51"}}));
        QCOMPARE(Edit("MaskEditFarmaKam")->text(), QString());
        QVERIFY(!Edit("MaskEditFarmaKam")->isEnabled());
        QVERIFY(!Combo("ComboBoxStatkam")->isEnabled());
        KROK(Vypln({{"udalost", "00"}, {"farma", "K00001"}}));
        QVERIFY(Datum("DateTimePickerDatUh")->isEnabled());
        KROK(Vypln({{"farma", "C33333"}}));
        QVERIFY(!Datum("DateTimePickerDatUh")->isEnabled());
        QCOMPARE(Spravy(), QStringList());
    }

    // The orders of the list and its date filter (both days included; the
    // pickers take effect when it is switched on).
    void zoradenieAFilter()
    {
        const auto zorad = [this](const QString &polozka) {
            for (QRadioButton *b : O<TRadioHodnoty>("RadioGroupTriedenie")->findChildren<QRadioButton *>())
                if (b->text() == polozka)
                    QTest::mouseClick(b, Qt::LeftButton);
        };
        zorad("ušného čísla");
        QCOMPARE(Idcka(), (QStringList{"6", "24", "23", "22", "20", "26"}));
        zorad("dátumu odsunu");
        QCOMPARE(Idcka(), (QStringList{"26", "24", "23", "22", "20", "6"}));
        Datum("DateTimePickerOd")->setDate(QDate(2025, 6, 20));
        Datum("DateTimePickerDo")->setDate(QDate(2025, 7, 15));
        QCOMPARE(Idcka().size(), 6);
        auto *filter = O<QCheckBox>("CheckBoxZapnuty");
        QCOMPARE(filter->text(), "Vypnutý filter");
        QTest::mouseClick(filter, Qt::LeftButton);
        QCOMPARE(filter->text(), "Zapnutý filter");
        QCOMPARE(Idcka(), (QStringList{"24", "23", "22"}));
        QCOMPARE(Edit("MaskEditZvieraCislo")->text(), "000000000107");  // its first row shown
        QTest::mouseClick(filter, Qt::LeftButton);
        QCOMPARE(filter->text(), "Vypnutý filter");
        QCOMPARE(Idcka().size(), 6);
        // The search: found, and not listed.
        KROK(Zadaj("MaskEditCislo", "105"));
        QTest::mouseClick(O<QPushButton>("ButtonVyhladaj"), Qt::LeftButton);
        QCOMPARE(Edit("MaskEditStat")->text(), "SK");
        QCOMPARE(Edit("MaskEditZvieraCislo")->text(), "000000000105");
        KROK(Zadaj("MaskEditCislo", "999"));
        QTest::mouseClick(O<QPushButton>("ButtonVyhladaj"), Qt::LeftButton);
        QCOMPARE(Spravy(), QStringList{Info("Nenašiel som zviera so zadaným číslom.")});
        QCOMPARE(Edit("MaskEditZvieraCislo")->text(), "000000000105");
    }

    // A farm of 456 departures, in each order: the list reads a screenful at
    // a time what the whole list showed; corrections that move a row within
    // the rows read and beyond them, a deletion, and a sale to the own farm
    // whose automatic arrival is rewritten bring the rows read up to date
    // without reading the list again; the search reads the list as far as
    // the animal found.
    void zoznamPoStrankach_data()
    {
        QTest::addColumn<QString>("polozka");
        QTest::addColumn<QString>("poradie");
        QTest::addColumn<int>("precitanych");  // rows read after the corrections
        // By date, the first corrected departure moves beyond the rows read.
        QTest::newRow("ušného čísla") << "ušného čísla" << "p.JCNARV DESC, p.id_pohybu DESC" << 400;
        QTest::newRow("dátumu odsunu") << "dátumu odsunu" << "p.DatUdal DESC, p.id_pohybu DESC" << 399;
        QTest::newRow("zápisu udalosti") << "zápisu udalosti" << "p.DatumEvid DESC, p.id_pohybu DESC" << 400;
    }
    void zoznamPoStrankach()
    {
        QFETCH(QString, polozka);
        QFETCH(QString, poradie);
        QFETCH(int, precitanych);
        // Slaughters recorded before the data set's departures, two on each
        // day, three in each second of recording; the animals off the farm.
        VYKONAJ_SQL(db(), "INSERT INTO pohyby (Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, "
                          "OVlastnik, PoStat, Poznamka, DatUh, DatumEvid) "
                          "SELECT 1, 1, 22, 'SK', LPAD(1000 + seq, 12, '0'), '2025-01-01' + INTERVAL (seq DIV 2) DAY, "
                          "'', '', '', '', NULL, '2025-01-02 10:00:00' + INTERVAL (seq DIV 3) SECOND "
                          "FROM seq_1_to_450");
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, DatUh, Pohlavie, PL1, "
                          "Pk1, KodFarby, UzitZam, ET, Import) SELECT 0, 1, 'SK', JCNARV, '2022-01-01', DatUdal, '2', "
                          "'SS', 100, '02', '0', 0, 0 FROM pohyby WHERE Farma_ID = 1 AND JCNARV > '000000001000'");
        KROK(Zobraz());
        for (QRadioButton *b : O<TRadioHodnoty>("RadioGroupTriedenie")->findChildren<QRadioButton *>())
            if (b->text() == polozka && !b->isChecked())
                QTest::mouseClick(b, Qt::LeftButton);
        const QString celyZoznam =
            "SELECT p.ZVStat, p.JCNARV, p.DatUdal, p.POCisFarmy, p.Uzivatel_ID, p.PoStat, LEFT(k.Popis, 2) AS kod2, "
            "k.Popis, p.DatumEvid, p.id_pohybu FROM pohyby p, kodudal k WHERE p.udal_id = k.udal_id AND "
            "k.typ = 'O' AND p.farma_id = 1 ORDER BY " + poradie;
        const QAbstractItemModel &model = *Zoznam()->model();
        QStringList vsetky = TestDB::Riadky(db(), celyZoznam);
        QCOMPARE(vsetky.size(), 456);
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, 200));
        QVERIFY(TestMriezka::PosunNaKoniec(*Zoznam()));
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, 400));

        // The earliest date, then the latest: to the list's end and its start.
        const auto oprav = [&](int riadok, const QString &datum) {
            KROK(Vyber(Idcka().value(riadok).toInt()));
            KROK(Vypln({{"datum", datum}}));
            Uloz();
            QCOMPARE(spravy->Texty(), QStringList{opravena});
        };
        KROK(oprav(3, "2024-06-01"));
        KROK(oprav(300, "2025-08-20"));
        vsetky = TestDB::Riadky(db(), celyZoznam);
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, precitanych));
        QCOMPARE(Zoznam()->currentIndex().row(), 0);
        QCOMPARE(Edit("MaskEditZvieraCislo")->text(), vsetky[0].section('|', 1, 1));

        KROK(Vyber(Idcka().value(12).toInt()));
        Zrus({TOdpoved::Ano});
        QCOMPARE(spravy->Texty(), (QStringList{otazkaZrusenia, vymazany}));
        vsetky = TestDB::Riadky(db(), celyZoznam);
        QCOMPARE(vsetky.size(), 455);
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, precitanych - 1));

        // An animal listed beyond the rows read.
        const QString hladane = vsetky[430].section('|', 1, 1);
        spravy->Vymaz();
        KROK(Zadaj("MaskEditCislo", QString::number(hladane.toLongLong())));
        QTest::mouseClick(O<QPushButton>("ButtonVyhladaj"), Qt::LeftButton);
        QCOMPARE(spravy->Texty(), QStringList());
        QCOMPARE(Zoznam()->currentIndex().row(), 430);
        QCOMPARE(Edit("MaskEditZvieraCislo")->text(), hladane);
        QCOMPARE(TestMriezka::Riadky(model), vsetky.mid(0, model.rowCount()));
        while (TestMriezka::PosunNaKoniec(*Zoznam()))
            ;
        QCOMPARE(TestMriezka::Riadky(model), vsetky);

        // The automatic arrival it rewrites is farm B20002's, not in this list.
        KROK(Vyber(20));
        KROK(Vypln({{"datum", "2025-06-11"}}));
        Uloz();
        QCOMPARE(spravy->Texty(), (QStringList{opravena, opravenyPrisun}));
        QCOMPARE(TestMriezka::Riadky(model), TestDB::Riadky(db(), celyZoznam));
    }

    // Corrections saved, every combination of the previous destination (own
    // farm with its automatic arrival or not), the new one and the animal:
    // the departure row, the automatic arrival created, rewritten or
    // deleted, the register rows of both animals and the history.
    void oprava_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<QString>("pripravaSql");
        QTest::addColumn<TPolia>("polia");
        QTest::addColumn<TVysledok>("vysledok");
        const QStringList obe = {opravena, opravenyPrisun};
        const TRiadok spat{{"Farma_ID", "1"}, {"Vlastnik_ID", "1"}, {"DatUh", "<NULL>"}};

        QTest::newRow("vlastná > vlastná, to isté zviera: nový dátum") << 20 << QString()
            << TPolia{{"datum", "2025-06-12"}}
            << TVysledok{{{20, {{"DatUdal", "2025-06-12"}}}, {21, {{"DatUdal", "2025-06-12"}}}}, {},
                         {{"SK000000000104", {{"Farma_ID", "2"}, {"Vlastnik_ID", "2"}}}},
                         {"20 oprava", "21 oprava"}, obe};
        QTest::newRow("vlastná > vlastná, iné zviera") << 20 << QString() << TPolia{{"cislo", "102"}}
            << TVysledok{{{20, {{"JCNARV", "000000000102"}}},
                          {21, {{"zRegistra", "000000000102"}}}},
                         {},
                         {{"SK000000000104", spat}, {"SK000000000102", {{"Farma_ID", "2"}, {"Vlastnik_ID", "2"}}}},
                         {"20 oprava", "21 oprava"}, obe};
        QTest::newRow("vlastná > cudzia, to isté zviera") << 20 << QString() << TPolia{{"farma", "C33333"}}
            << TVysledok{{{20, {{"POCisFarmy", "C33333"}}}, {21, {{"id_pohybu", "<zmazaný>"}}}}, {},
                         {{"SK000000000104", {{"Farma_ID", "0"}, {"Vlastnik_ID", "1"}}}},
                         {"20 oprava", "21 zrušenie"}, obe};
        // The new animal leaves with its own owner, not the recorded one's.
        QTest::newRow("vlastná > cudzia, iné zviera") << 20 << "UPDATE RegZv SET Vlastnik_ID = 2 WHERE JCNARV = "
                                                             "'000000000102'"
            << TPolia{{"farma", "C33333"}, {"cislo", "102"}}
            << TVysledok{{{20, {{"POCisFarmy", "C33333"}, {"JCNARV", "000000000102"}, {"Vlastnik_ID", "2"}}},
                          {21, {{"id_pohybu", "<zmazaný>"}}}},
                         {},
                         {{"SK000000000104", spat}, {"SK000000000102", {{"Farma_ID", "0"}, {"Vlastnik_ID", "2"}}}},
                         {"20 oprava", "21 zrušenie"}, obe};
        QTest::newRow("cudzia > vlastná, to isté zviera") << 22 << QString() << TPolia{{"farma", "B20002"}}
            << TVysledok{{{22, {{"POCisFarmy", "B20002"}, {"Uzivatel_ID", "0"}}}}, TRiadok{{"zRegistra", "000000000105"}, {"Vlastnik_ID", "1"}, {"DatUdal", "2025-06-20"}},
                         {{"SK000000000105", {{"Farma_ID", "2"}}}}, {"22 oprava"}, obe};
        QTest::newRow("cudzia > vlastná, iné zviera s IČO") << 22 << QString()
            << TPolia{{"farma", "B20002"}, {"cislo", "103"}, {"ico", "7501011234"}}
            << TVysledok{{{22, {{"POCisFarmy", "B20002"}, {"JCNARV", "000000000103"}, {"OVlastnik", "7501011234"}}}},
                         TRiadok{{"zRegistra", "000000000103"}, {"Vlastnik_ID", "2"}, {"DatUdal", "2025-06-20"}},
                         {{"SK000000000105", spat}, {"SK000000000103", {{"Farma_ID", "2"}, {"Vlastnik_ID", "2"}}}},
                         {"22 oprava"}, obe};
        QTest::newRow("cudzia > kafiléria, to isté zviera") << 22 << QString()
            << TPolia{{"farma", "K00001"}, {"uhyn", "2025-06-19"}, {"skupina!", ""}}
            << TVysledok{{{22, {{"POCisFarmy", "K00001"}, {"DatUh", "2025-06-19"}, {"Uzivatel_ID", "<NULL>"}}}}, {},
                         {{"SK000000000105", {{"DatUh", "2025-06-19"}}}}, {"22 oprava"}, {opravena}};
        QTest::newRow("51 > 51, iné zviera") << 23 << QString() << TPolia{{"cislo", "102"}, {"datum", "2025-07-02"}}
            << TVysledok{{{23, {{"JCNARV", "000000000102"}, {"DatUdal", "2025-07-02"}, {"DatUh", "2025-07-02"}}}}, {},
                         {{"SK000000000106", spat}, {"SK000000000102", {{"Farma_ID", "0"}, {"DatUh", "2025-07-02"}}}},
                         {"23 oprava"}, {opravena}};
        // A live animal on an own farm has no death date.
        QTest::newRow("51 > 00 na vlastnú farmu") << 23 << QString()
            << TPolia{{"udalost", "00"}, {"farma", "B20002"}}
            << TVysledok{{{23, {{"Udal_ID", "19"}, {"POCisFarmy", "B20002"}}}},
                         TRiadok{{"zRegistra", "000000000106"}, {"Vlastnik_ID", "1"}, {"DatUdal", "2025-07-01"}},
                         {{"SK000000000106", {{"Farma_ID", "2"}, {"DatUh", "<NULL>"}}}}, {"23 oprava"}, obe};
        // An 88 never moves the animal: the slaughtered one is back, alive.
        QTest::newRow("51 > 88") << 23 << QString() << TPolia{{"udalost", "88"}}
            << TVysledok{{{23, {{"Udal_ID", "31"}, {"Poznamka", "rušenie 08/09"}}}}, {},
                         {{"SK000000000106", spat}}, {"23 oprava"}, {opravena}};
        QTest::newRow("88 > 88 nový dátum, krava ostáva") << 26 << QString() << TPolia{{"datum", "2025-08-02"}}
            << TVysledok{{{26, {{"DatUdal", "2025-08-02"}}}}, {}, {}, {"26 oprava"}, {opravena}};
        // The cancelling arrival stays a 97 with its mark.
        QTest::newRow("93 na vlastnú farmu, nový dátum") << 24 << QString() << TPolia{{"datum", "2025-07-16"}}
            << TVysledok{{{24, {{"DatUdal", "2025-07-16"}}}, {25, {{"DatUdal", "2025-07-16"}}}}, {},
                         {{"SK000000000107", {{"Farma_ID", "2"}}}}, {"24 oprava", "25 oprava"}, obe};
        // Values recorded against the event's rules, in closed fields, are not kept.
        QTest::newRow("51 s farmou a štátom") << 23
            << "UPDATE pohyby SET POCisFarmy = 'C33333', PoStat = 'AT', OVlastnik = '123' WHERE id_pohybu = 23"
            << TPolia{}
            << TVysledok{{{23, {{"POCisFarmy", ""}, {"PoStat", ""}, {"OVlastnik", ""}, {"DatUh", "2025-07-01"}}}}, {},
                         {}, {"23 oprava"}, {opravena}};
        QTest::newRow("vývoz s exportnou farmou") << 22 << QString()
            << TPolia{{"udalost", "80"}, {"farma", "AT1234"}, {"stat", "AT"}}
            << TVysledok{{{22, {{"Udal_ID", "24"}, {"POCisFarmy", "AT1234"}, {"PoStat", "AT"},
                                {"Uzivatel_ID", "<NULL>"}}}},
                         {}, {}, {"22 oprava"}, {opravena}};
        // The automatic arrival is gone: the sale is corrected as one without
        // it, and the arrival is written again.
        QTest::newRow("automatický prísun chýba") << 20
            << "DELETE FROM pohyby WHERE id_pohybu = 21; UPDATE RegZv SET Farma_ID = 0 WHERE JCNARV = '000000000104'"
            << TPolia{{"datum", "2025-06-11"}}
            << TVysledok{{{20, {{"DatUdal", "2025-06-11"}}}},
                         TRiadok{{"zRegistra", "000000000104"}, {"Vlastnik_ID", "2"}, {"DatUdal", "2025-06-11"}},
                         {{"SK000000000104", {{"Farma_ID", "2"}}}}, {"20 oprava"}, obe};
    }
    void oprava()
    {
        QFETCH(int, idPohybu);
        QFETCH(QString, pripravaSql);
        QFETCH(TPolia, polia);
        QFETCH(TVysledok, vysledok);
        for (const QString &sql : pripravaSql.split("; ", Qt::SkipEmptyParts))
            VYKONAJ_SQL(db(), sql);
        KROK(Zobraz());
        KROK(Vyber(idPohybu));
        // An automatic arrival takes its animal's values from the register before the change.
        if (!vysledok.novyPrisun.isEmpty()) {
            const QString cislo = vysledok.novyPrisun.take("zRegistra");
            vysledok.novyPrisun = NovyPrisun(cislo, vysledok.novyPrisun);
        }
        for (TRiadok &zmeny : vysledok.pohyby)
            if (zmeny.contains("zRegistra"))
                zmeny.insert(UdajeZRegistra(Zviera(zmeny.take("zRegistra"))));
        const TObsah pred = ObsahTabuliek(db());
        KROK(Vypln(polia));
        QCOMPARE(Spravy(), QStringList());
        Uloz();
        QStringList ocakavaneSpravy;
        for (const QString &s : vysledok.spravy)
            ocakavaneSpravy << Info(s);
        QCOMPARE(Spravy(), ocakavaneSpravy);
        POROVNAJ_OBSAH(ObsahTabuliek(db(), pred.pohyby.size()), Ocakavane(pred, vysledok));
        QCOMPARE(Historia(), vysledok.historia);
        // The list again, the departure shown as saved.
        QCOMPARE(Idcka().size(), 6);
        KROK(Vyber(idPohybu));
        QCOMPARE(Combo("ComboBoxZvStat")->Kluc() + Edit("MaskEditZvieraCislo")->text(),
                 "SK" + TestDB::Hodnota(db(), QString("SELECT JCNARV FROM pohyby WHERE id_pohybu = %1").arg(idPohybu)).toString());
    }

    // The history keeps each movement before and after the correction.
    void historiaOpravy()
    {
        KROK(Vyber(20));
        const QString predOdsun = TextRiadku(RiadokPohybu(db(), 20).value());
        const QString predPrisun = TextRiadku(RiadokPohybu(db(), 21).value());
        KROK(Vypln({{"cislo", "102"}}));
        Uloz();
        const QList<TRiadok> historia = TestDB::RiadkyPodlaStlpcov(
            db(), "SELECT * FROM historia WHERE Tabulka = 'pohyby' ORDER BY Historia_ID");
        QCOMPARE(historia.size(), 2);
        QCOMPARE(historia[0].value("Povodne"), predOdsun);
        QCOMPARE(historia[0].value("Nove"), TextRiadku(RiadokPohybu(db(), 20).value()));
        QCOMPARE(historia[1].value("Povodne"), predPrisun);
        QCOMPARE(historia[1].value("Nove"), TextRiadku(RiadokPohybu(db(), 21).value()));
        QCOMPARE(historia[0].value("Farma_ID") + historia[0].value("JCNARV") + historia[0].value("NoveJCNARV"),
                 "1000000000104000000000102");
        QCOMPARE(historia[1].value("Farma_ID"), "2");
    }

    // A correction or deletion that moves an animal in the register keeps its
    // register row before and after, made now by this connection's user, in
    // the order the animals are written; one that leaves the register as it
    // was keeps none.
    void historiaRegistra_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<TPolia>("polia");  // none: the departure is deleted
        QTest::addColumn<QString>("akcia");
        QTest::addColumn<QStringList>("zvierata");
        QTest::newRow("oprava, iné zviera") << 20 << TPolia{{"cislo", "102"}} << "oprava"
                                            << QStringList{"000000000104", "000000000102"};
        QTest::newRow("oprava na kafilériu") << 22 << TPolia{{"farma", "K00001"}, {"uhyn", "2025-06-19"}, {"skupina!", ""}}
                                             << "oprava" << QStringList{"000000000105"};
        QTest::newRow("oprava 88, krava ostáva") << 26 << TPolia{{"datum", "2025-08-02"}} << "oprava" << QStringList{};
        QTest::newRow("zrušenie predaja") << 22 << TPolia{} << "zrušenie" << QStringList{"000000000105"};
        QTest::newRow("zrušenie úhynu") << 23 << TPolia{} << "zrušenie" << QStringList{"000000000106"};
        QTest::newRow("zrušenie 88") << 26 << TPolia{} << "zrušenie" << QStringList{};
    }
    void historiaRegistra()
    {
        QFETCH(int, idPohybu);
        QFETCH(TPolia, polia);
        QFETCH(QString, akcia);
        QFETCH(QStringList, zvierata);
        KROK(Vyber(idPohybu));
        const auto riadok = [this](const QString &cislo) { return TextRiadku(RiadokZvierata(db(), "SK", cislo).value()); };
        QStringList pred;
        for (const QString &cislo : zvierata)
            pred << riadok(cislo);
        if (polia.isEmpty()) {
            Zrus({TOdpoved::Ano});
        } else {
            KROK(Vypln(polia));
            Uloz();
        }
        QList<TRiadok> ocakavane;
        for (qsizetype i = 0; i < zvierata.size(); ++i)
            ocakavane << TRiadok{{"teraz", "1"}, {"ja", "1"}, {"id_pohybu", QString::number(idPohybu)},
                                 {"Farma_ID", "1"}, {"Akcia", akcia}, {"Tabulka", "RegZv"}, {"ZVStat", "SK"},
                                 {"JCNARV", zvierata[i]}, {"NoveZVStat", "SK"}, {"NoveJCNARV", zvierata[i]},
                                 {"Povodne", pred[i]}, {"Nove", riadok(zvierata[i])}};
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(
                     db(), "SELECT ABS(TIMESTAMPDIFF(SECOND, Kedy, NOW())) <= 60 AS teraz, Pouzivatel = USER() AS ja, "
                           "id_pohybu, Farma_ID, Akcia, Tabulka, ZVStat, JCNARV, NoveZVStat, NoveJCNARV, Povodne, Nove "
                           "FROM historia WHERE Tabulka = 'RegZv' ORDER BY Historia_ID")),
                 TestDB::Text(ocakavane));
    }

    // A refused correction: its messages (a field's own first), caption and
    // icon, the focus; nothing written.
    void kontrolyOpravy_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<QString>("pripravaSql");
        QTest::addColumn<TPolia>("polia");
        // A field refused keeps the focus: the click on "&Ulož zmeny" leaves it again.
        QTest::addColumn<QStringList>("spravy");
        QTest::addColumn<QString>("fokus");
        const QString mimoFarmy = Chyba("Dané zviera nie je na farme. Nemôžem ho odsunúť.", "Oprava odsunu");
        QTest::newRow("nové zviera nie je na farme") << 22 << QString() << TPolia{{"cislo", "201"}}
            << QStringList(3, mimoFarmy) << "MaskEditZvieraCislo";
        QTest::newRow("prázdne číslo") << 22 << QString() << TPolia{{"cislo", ""}}
            << QStringList(3, Chyba("Nekorektne uvedené číslo NARV !", "Prísun")) << "MaskEditZvieraCislo";
        QTest::newRow("pôvodné zviera je späť na farme") << 22
            << "UPDATE RegZv SET Farma_ID = 1 WHERE JCNARV = '000000000105'" << TPolia{}
            << QStringList{Chyba(naMieste, "Oprava odsunu")} << "MaskEditZvieraCislo";
        QTest::newRow("pôvodné zviera je na inej vlastnej farme") << 23
            << "UPDATE RegZv SET Farma_ID = 2 WHERE JCNARV = '000000000106'" << TPolia{}
            << QStringList{Chyba(naMieste, "Oprava odsunu")} << "MaskEditZvieraCislo";
        // Its automatic arrival may be rewritten only while it is still there.
        QTest::newRow("zviera odišlo z vlastnej farmy") << 20
            << "UPDATE RegZv SET Farma_ID = 0 WHERE JCNARV = '000000000104'" << TPolia{}
            << QStringList{Chyba(naMieste, "Oprava odsunu")} << "MaskEditZvieraCislo";
        // It came back and was slaughtered: the sale's correction would bring her to life.
        QTest::newRow("zviera sa vrátilo a znova odišlo") << 22 << QString("INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, DatUh) VALUES "
               "(30, 1, 1, 18, 'SK', '000000000105', '2025-09-01', NULL), (31, 1, 1, 22, 'SK', '000000000105', "
               "'2025-10-01', '2025-10-01'); UPDATE RegZv SET DatUh = '2025-10-01' WHERE JCNARV = '000000000105'")
            << TPolia{{"datum", "2025-06-21"}} << QStringList{Chyba(naMieste, "Oprava odsunu")}
            << "MaskEditZvieraCislo";
        QTest::newRow("bez farmy") << 22 << QString() << TPolia{{"farma", ""}}
            << QStringList{Chyba("Nie je zadaná farma odsunu !", "Odsun")} << "MaskEditFarmaKam";
        QTest::newRow("neúplné číslo farmy") << 22 << QString() << TPolia{{"farma", "C333"}}
            << QStringList{" Nesprávne číslo farmy |  | 0"} << "MaskEditFarmaKam";
        QTest::newRow("kafiléria bez dátumu úhynu") << 22 << QString()
            << TPolia{{"farma", "K00001"}, {"uhyn", "nulovy"}}
            << QStringList{Chyba("Nie je zadaný dátum úhynu !", "Odsun")} << "DateTimePickerDatUh";
        QTest::newRow("úhyn po odsune") << 22 << QString() << TPolia{{"farma", "K00001"}, {"uhyn", "2025-06-21"}}
            << QStringList{Chyba("Dátum úhynu je väčší ako dátum odsunu !", "Odsun")} << "DateTimePickerDatUh";
        QTest::newRow("vývoz bez štátu") << 22 << QString() << TPolia{{"udalost", "80"}}
            << QStringList{Chyba("Nie je zadaný štát odsunu pri exporte !", "Odsun")} << "ComboBoxStatkam";
        QTest::newRow("prázdny dátum") << 22 << QString() << TPolia{{"datum", "nulovy"}}
            << QStringList{Chyba("Nesprávny dátum odsunu zvieraťa !", "Odsun")} << "DateTimePickerDatumOdsunu";
        QTest::newRow("skupina nie je číslo") << 22 << QString() << TPolia{{"skupina", "A"}}
            << QStringList{Chyba("Nekorektne uvedené číslo skupiny (len 0,1..9)!", "Prísun"),
                           Chyba("Nekorektne uvedené číslo skupiny (len 0,1..9)!", "Prísun"),
                           Chyba("Nekorektne uvedené číslo skupiny !", "Prísun")}
            << "EditSkupina";
        // Two broken fields: the farm is checked before the date.
        QTest::newRow("bez farmy aj dátumu") << 22 << QString() << TPolia{{"farma", ""}, {"datum", "nulovy"}}
            << QStringList{Chyba("Nie je zadaná farma odsunu !", "Odsun")} << "MaskEditFarmaKam";
    }
    void kontrolyOpravy()
    {
        QFETCH(int, idPohybu);
        QFETCH(QString, pripravaSql);
        QFETCH(TPolia, polia);
        QFETCH(QStringList, spravy);
        QFETCH(QString, fokus);
        if (!pripravaSql.isEmpty()) {
            for (const QString &sql : pripravaSql.split("; "))
                VYKONAJ_SQL(db(), sql);
            KROK(Zobraz());
        }
        KROK(Vyber(idPohybu));
        const TObsah pred = ObsahTabuliek(db());
        this->spravy->Vymaz();
        KROK(Vypln(polia));
        const QStringList poleSpravy = Spravy();
        Uloz();
        QCOMPARE(poleSpravy + Spravy(), spravy);
        QCOMPARE(Fokus(), fokus);
        POROVNAJ_OBSAH(ObsahTabuliek(db()), pred);
        QCOMPARE(Historia(), QStringList());
    }

    // "Zrušiť odsun" of each kind: the departure and its automatic arrival
    // gone, the animal back on the farm with the owner it left with and no
    // death date (an 88 never moved it), the history, the messages once committed.
    void zrusenie_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<QString>("pripravaSql");
        QTest::addColumn<TVysledok>("vysledok");
        const TRiadok spat{{"Farma_ID", "1"}, {"Vlastnik_ID", "1"}, {"DatUh", "<NULL>"}};
        const TRiadok zmazany{{"id_pohybu", "<zmazaný>"}};
        QTest::newRow("00 na vlastnú farmu") << 20 << QString()
            << TVysledok{{{20, zmazany}, {21, zmazany}}, {}, {{"SK000000000104", spat}},
                         {"20 zrušenie", "21 zrušenie"}, {vymazany, vymazanyPrisun}};
        QTest::newRow("00 na cudziu farmu") << 22 << QString()
            << TVysledok{{{22, zmazany}}, {}, {{"SK000000000105", spat}}, {"22 zrušenie"}, {vymazany}};
        for (const auto &[kod, udal] : {std::pair{"41", "21"}, std::pair{"51", "22"}, std::pair{"61", "23"}})
            QTest::addRow("%s úhyn", kod) << 23 << QString("UPDATE pohyby SET Udal_ID = %1 WHERE id_pohybu = 23").arg(udal)
                << TVysledok{{{23, zmazany}}, {}, {{"SK000000000106", spat}}, {"23 zrušenie"}, {vymazany}};
        // The owner changed since; the cow was never off the farm.
        QTest::newRow("88") << 26 << "UPDATE RegZv SET Vlastnik_ID = 2 WHERE JCNARV = '000000000101'"
            << TVysledok{{{26, zmazany}}, {}, {}, {"26 zrušenie"}, {vymazany}};
        QTest::newRow("93 na vlastnú farmu") << 24 << QString()
            << TVysledok{{{24, zmazany}, {25, zmazany}}, {}, {{"SK000000000107", spat}},
                         {"24 zrušenie", "25 zrušenie"}, {vymazany, vymazanyPrisun}};
        QTest::newRow("automatický prísun chýba") << 20
            << "DELETE FROM pohyby WHERE id_pohybu = 21; UPDATE RegZv SET Farma_ID = 0 WHERE JCNARV = '000000000104'"
            << TVysledok{{{20, zmazany}}, {}, {{"SK000000000104", spat}}, {"20 zrušenie"}, {vymazany}};
    }
    void zrusenie()
    {
        QFETCH(int, idPohybu);
        QFETCH(QString, pripravaSql);
        QFETCH(TVysledok, vysledok);
        for (const QString &sql : pripravaSql.split("; ", Qt::SkipEmptyParts))
            VYKONAJ_SQL(db(), sql);
        KROK(Zobraz());
        KROK(Vyber(idPohybu));
        const TObsah pred = ObsahTabuliek(db());
        Zrus({TOdpoved::Ano});
        QStringList ocakavaneSpravy{otazkaZrusenia + " | Zmena už zapísaných odsunov  | " +
                                    QString::number(int(TIkona::Informacia))};
        for (const QString &s : vysledok.spravy)
            ocakavaneSpravy << Info(s);
        QCOMPARE(Spravy(), ocakavaneSpravy);
        POROVNAJ_OBSAH(ObsahTabuliek(db()), Ocakavane(pred, vysledok));
        QCOMPARE(Historia(), vysledok.historia);
        QCOMPARE(Idcka().size(), 5);
        QCOMPARE(Zoznam()->currentIndex().row(), 0);
        QCOMPARE(Edit("MaskEditZvieraCislo")->text(),
                 Zoznam()->model()->index(0, 1).data().toString());  // the new first row shown
    }

    // A deletion declined or refused changes nothing.
    void zrusenieOdmietnute_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<QString>("pripravaSql");
        QTest::addColumn<QList<TOdpoved>>("odpovede");
        QTest::addColumn<QStringList>("spravy");
        QTest::newRow("Nie") << 22 << QString() << QList<TOdpoved>{TOdpoved::Nie} << QStringList{otazkaZrusenia};
        QTest::newRow("zviera je späť na farme") << 22
            << "UPDATE RegZv SET Farma_ID = 1 WHERE JCNARV = '000000000105'" << QList<TOdpoved>{TOdpoved::Ano}
            << QStringList{otazkaZrusenia, naMiesteZrusenie};
        QTest::newRow("zviera odišlo z vlastnej farmy") << 20
            << "UPDATE RegZv SET Farma_ID = 0 WHERE JCNARV = '000000000104'" << QList<TOdpoved>{TOdpoved::Ano}
            << QStringList{otazkaZrusenia, naMiesteZrusenie};
        QTest::newRow("zviera sa vrátilo a znova odišlo") << 22 << QString("INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, DatUh) VALUES "
               "(30, 1, 1, 18, 'SK', '000000000105', '2025-09-01', NULL), (31, 1, 1, 22, 'SK', '000000000105', "
               "'2025-10-01', '2025-10-01'); UPDATE RegZv SET DatUh = '2025-10-01' WHERE JCNARV = '000000000105'")
            << QList<TOdpoved>{TOdpoved::Ano} << QStringList{otazkaZrusenia, naMiesteZrusenie};
    }
    void zrusenieOdmietnute()
    {
        QFETCH(int, idPohybu);
        QFETCH(QString, pripravaSql);
        QFETCH(QList<TOdpoved>, odpovede);
        QFETCH(QStringList, spravy);
        if (!pripravaSql.isEmpty()) {
            for (const QString &sql : pripravaSql.split("; "))
                VYKONAJ_SQL(db(), sql);
            KROK(Zobraz());
        }
        KROK(Vyber(idPohybu));
        const TObsah pred = ObsahTabuliek(db());
        Zrus(odpovede);
        QCOMPARE(this->spravy->Texty(), spravy);
        POROVNAJ_OBSAH(ObsahTabuliek(db()), pred);
        QCOMPARE(Historia(), QStringList());
    }

    // A departure recorded before the end of the last confirmed report (the
    // end itself is outside the report; departure 22 was recorded 2025-06-20
    // 10:00:00): the note, and the question before a correction or after the
    // deletion's; No changes nothing, Yes goes on.
    void hlaseneObdobie_data()
    {
        QTest::addColumn<QString>("hlasDo");
        QTest::addColumn<QString>("stitok");
        QTest::newRow("hlásenie po zápise") << "2025-06-20 10:00:01"
                                            << "Odsun už bol hlásený do NARV, nemali by ste robiť zmeny !";
        QTest::newRow("hlásenie presne v čase zápisu") << "2025-06-20 10:00:00" << "";
        QTest::newRow("hlásenie skôr v deň zápisu") << "2025-06-20 08:00:00" << "";
        QTest::newRow("deň pred zápisom") << "2025-06-19 23:00:00" << "";
    }
    void hlaseneObdobie()
    {
        QFETCH(QString, hlasDo);
        QFETCH(QString, stitok);
        VYKONAJ_SQL(db(), "UPDATE FarlLic SET HlasDo = '" + hlasDo + "' WHERE Farma_ID = 1");
        KROK(Zobraz());
        KROK(Vyber(22));
        QCOMPARE(O<QLabel>("LabelUzHlasene")->text(), stitok);
        const TObsah pred = ObsahTabuliek(db());
        if (stitok.isEmpty()) {
            Uloz();
            QCOMPARE(spravy->Texty(), QStringList{opravena});
            return;
        }
        Uloz({TOdpoved::Nie});
        QCOMPARE(Spravy(), QStringList{otazkaHlasenia + " | Zmena už zapísaných odsunov  | " +
                                       QString::number(int(TIkona::Varovanie))});
        Zrus({TOdpoved::Ano, TOdpoved::Nie});
        QCOMPARE(spravy->Texty(), (QStringList{otazkaZrusenia, otazkaHlasenia}));
        POROVNAJ_OBSAH(ObsahTabuliek(db()), pred);
        QCOMPARE(Historia(), QStringList());
        Zrus({TOdpoved::Ano, TOdpoved::Ano});
        QCOMPARE(spravy->Texty(), (QStringList{otazkaZrusenia, otazkaHlasenia, vymazany}));
    }

    // The automatic arrival's statement failing after the register's and the
    // departure's: nothing stays, no history, "Chyba: " and the server's text.
    void chybaDatabazy()
    {
        VYKONAJ_SQL(db(), "CREATE TRIGGER test_chyba BEFORE UPDATE ON pohyby FOR EACH ROW "
                          "IF NEW.Farma_ID = 2 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'prísun zamknutý'; "
                          "END IF");
        VYKONAJ_SQL(db(), "CREATE TRIGGER test_chyba2 BEFORE DELETE ON pohyby FOR EACH ROW "
                          "IF OLD.Farma_ID = 2 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'prísun zamknutý'; "
                          "END IF");
        const auto zrusTrigger = qScopeGuard([this] { TestDB::Vykonaj(db(), "DROP TRIGGER IF EXISTS test_chyba2"); });
        KROK(Vyber(20));
        const TObsah pred = ObsahTabuliek(db());
        KROK(Vypln({{"cislo", "102"}, {"datum", "2025-06-11"}}));
        Uloz();
        QCOMPARE(Spravy(), QStringList{Chyba("Chyba: prísun zamknutý", "Oprava odsunu")});
        Zrus({TOdpoved::Ano});
        QCOMPARE(Spravy(), (QStringList{otazkaZrusenia + " | Zmena už zapísaných odsunov  | " +
                                            QString::number(int(TIkona::Informacia)),
                                        Chyba("Chyba: prísun zamknutý", "Oprava odsunu")}));
        POROVNAJ_OBSAH(ObsahTabuliek(db()), pred);
        QCOMPARE(Historia(), QStringList());
    }

    // Another workstation records a movement of the animal while the
    // correction or the deletion is saved, after their checks passed: the
    // save waits for it, finds the animal changed and is refused; the tables
    // stay exactly as the other workstation left them.
    void subeznyZapis_data()
    {
        QTest::addColumn<int>("idPohybu");
        QTest::addColumn<TPolia>("polia");  // none: the deletion
        QTest::addColumn<QStringList>("ine");
        const auto odsun = [](const QString &farma, const QString &cislo) {
            return QStringList{"SELECT 1 FROM RegZv WHERE ZVStat = 'SK' AND JCNARV = '" + cislo + "' FOR UPDATE",
                               "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, "
                               "DatUdal, POCisFarmy, DatUh, DatumEvid) VALUES (30, " + farma + ", 1, 22, 'SK', '" +
                                   cislo + "', '2025-09-01', '', '2025-09-01', '2025-09-01 10:00:00')",
                               "UPDATE RegZv SET Farma_ID = 0, DatUh = '2025-09-01' WHERE JCNARV = '" + cislo + "'"};
        };
        const QStringList kupaSpat{
            "SELECT 1 FROM RegZv WHERE ZVStat = 'SK' AND JCNARV = '000000000105' FOR UPDATE",
            "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, "
            "DatumEvid) VALUES (30, 1, 1, 18, 'SK', '000000000105', '2025-09-01', 'C33333', '2025-09-01 10:00:00')",
            "UPDATE RegZv SET Farma_ID = 1 WHERE JCNARV = '000000000105'"};
        QTest::newRow("oprava, pôvodné zviera kúpené späť") << 22 << TPolia{{"datum", "2025-06-21"}} << kupaSpat;
        QTest::newRow("oprava, nové zviera odsunuté") << 22 << TPolia{{"cislo", "102"}}
                                                      << odsun("1", "000000000102");
        QTest::newRow("oprava, zviera odsunuté z vlastnej farmy") << 20 << TPolia{{"datum", "2025-06-12"}}
                                                                  << odsun("2", "000000000104");
        QTest::newRow("zrušenie, pôvodné zviera kúpené späť") << 22 << TPolia() << kupaSpat;
        QTest::newRow("zrušenie, zviera odsunuté z vlastnej farmy") << 20 << TPolia() << odsun("2", "000000000104");
    }
    void subeznyZapis()
    {
        QFETCH(int, idPohybu);
        QFETCH(TPolia, polia);
        QFETCH(QStringList, ine);
        KROK(Vyber(idPohybu));
        KROK(Vypln(polia));
        // The tables as the other workstation leaves them.
        VYKONAJ_SQL(db(), "BEGIN");
        for (const QString &sql : ine)
            TestDB::Vykonaj(db(), sql);
        const TObsah poInom = ObsahTabuliek(db());
        VYKONAJ_SQL(db(), "ROLLBACK");
        if (QTest::currentTestFailed())
            return;
        TSubeznyZapis inePracovisko(ine);
        if (polia.isEmpty())
            Zrus({TOdpoved::Ano});
        else
            Uloz();
        QCOMPARE(inePracovisko.Dokonci(), QString());
        const QString znova = Chyba("Chyba: Zviera práve zapisuje iné pracovisko, skúste to znova.", "Oprava odsunu");
        const QStringList ocakavane =
            polia.isEmpty() ? QStringList{otazkaZrusenia + " | Zmena už zapísaných odsunov  | " +
                                              QString::number(int(TIkona::Informacia)),
                                          znova}
                            : QStringList{znova};
        QCOMPARE(Spravy(), ocakavane);
        POROVNAJ_OBSAH(ObsahTabuliek(db()), poInom);
        QCOMPARE(Historia(), QStringList());
    }

    // A departure deleted behind the window's back: the save and the
    // deletion say so and write nothing.
    void odsunUzNieJeZapisany()
    {
        KROK(Vyber(20));
        VYKONAJ_SQL(db(), "DELETE FROM pohyby WHERE id_pohybu = 20");
        const TObsah pred = ObsahTabuliek(db());
        const QString chyba = Chyba("Chyba: Odsun už nie je zapísaný. Zatvorte okno a otvorte ho znova.",
                                    "Oprava odsunu");
        Uloz();
        QCOMPARE(Spravy(), QStringList{chyba});
        Zrus({TOdpoved::Ano});
        QCOMPARE(Spravy().value(1), chyba);
        POROVNAJ_OBSAH(ObsahTabuliek(db()), pred);
        QCOMPARE(Historia(), QStringList());
    }

    // A farm with no departure: nothing shown, save and delete do nothing.
    void bezOdsunov()
    {
        KROK(Zobraz(2));
        QCOMPARE(Idcka(), QStringList());
        QVERIFY(!O<QPushButton>("BitBtnUloz")->isEnabled());
        QVERIFY(!O<QPushButton>("BitBtnVymazOdsun")->isEnabled());
        QTest::keyClick(okno.get(), Qt::Key_U, Qt::AltModifier);
        QCOMPARE(spravy->Texty(), QStringList());
    }

    // Closing the window rebuilds the main window's tree.
    void zatvorenie()
    {
        hlavny.Volania.clear();
        QTest::mouseClick(O<QPushButton>("BitBtnKoniec"), Qt::LeftButton);
        QVERIFY(!okno->isVisible());
        QCOMPARE(hlavny.Volania, QStringList{"NacitajStrom"});
    }
};

QTEST_MAIN(TestOpravaOdsunu)
#include "tst_opravaOdsunu.moc"
