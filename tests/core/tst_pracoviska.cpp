// Two workstations on one server at once: two programs of this test (the
// second and third process, each with its own connection and windows) reach
// the test server over TCP as a user that is not root. The test runs them
// step by step, interleaved, and checks that each gets exactly its own
// report lines and files and its own offer of animals, that one animal
// leaves only once when both save it at the same moment, and that an owner
// changed on one is not overwritten from the other.
//
// A workstation reads commands from its standard input, one a line, and
// answers each with its results and the line "HOTOVO".
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <iostream>
#include <string>

#include "DMZostavy.h"
#include "FHlasenie.h"
#include "FMajitelia.h"
#include "FNovyPrisun.h"
#include "FOdsun.h"
#include "FPremiestnenie.h"
#include "FVyberOdsunu.h"
#include "SkriptovaneSpravy.h"
#include "TestDB.h"
#include "TestOkno.h"
#include "TestPracovisko.h"
#include "TestSDatabazou.h"
#include "UAktualizacia.h"
#include "UDatum.h"
#include "UNastrojeDB.h"
#include "UNavigatorTabulky.h"
#include "UOvladaceDB.h"
#include "UPracoviska.h"
#include "USukromnyServer.h"
#include "UZdielanaTabulka.h"
#include "ZaznamHlavneho.h"

namespace {

// ---------------------------------------------------------------------------
// One workstation: a program of its own with the windows the test drives.
// ---------------------------------------------------------------------------
class TPracovisko
{
public:
    TPracovisko() : m_dm(TestPracovisko::Nastavenia()) { m_dm.NastavSpolocne(&m_hlavny); }

    // Runs one command and writes what it shows.
    void Vykonaj(const QStringList &prikaz)
    {
        const QString &co = prikaz.value(0);
        const QStringList a = prikaz.mid(1);
        if (co == QLatin1String("farma"))
            Farma(a.value(0).toInt());
        else if (co == QLatin1String("hlasenie"))
            Hlasenie(QDate::fromString(a.value(0), Qt::ISODate), QDate::fromString(a.value(1), Qt::ISODate));
        else if (co == QLatin1String("vystupHlasenia"))
            Vystup(m_hlasenie.get());
        else if (co == QLatin1String("doklad"))
            Doklad(QDate::fromString(a.value(0), Qt::ISODate), a.value(1));
        else if (co == QLatin1String("vystupDokladu"))
            Vystup(m_doklad.get());
        else if (co == QLatin1String("odsun"))
            OtvorOdsun();
        else if (co == QLatin1String("ponuka"))
            Ponuka();
        else if (co == QLatin1String("vyberOdsunu"))
            VyberOdsunu(a.value(0), a.value(1));
        else if (co == QLatin1String("ulozOdsun"))
            QTest::mouseClick(O<QPushButton>(m_odsun.get(), "BitBtnUloz"), Qt::LeftButton);
        else if (co == QLatin1String("cakanie"))
            VykonajSql(QStringLiteral("SET SESSION innodb_lock_wait_timeout = ") + QString::number(a.value(0).toInt()));
        else if (co == QLatin1String("prisun"))
            Prisun(a.value(0));
        else if (co == QLatin1String("ulozPrisun"))
            QTest::mouseClick(O<QPushButton>(m_prisun.get(), "BitBtnUloz"), Qt::LeftButton);
        else if (co == QLatin1String("majitelia"))
            OtvorMajitelov();
        else if (co == QLatin1String("upravMajitela"))
            UpravMajitela(a.value(0).toInt(), a.value(1), a.value(2));
        else if (co == QLatin1String("zrusAObnov"))
            ZrusAObnov();
        Vypis(QStringLiteral("spravy ") + m_spravy.Texty().join(QLatin1String(" | ")));
        m_spravy.Vymaz();
    }

private:
    template <typename T>
    static T *O(QWidget *okno, const char *meno)
    {
        return TestOkno::Ovladac<T>(okno, meno);
    }
    static void Vypis(const QString &riadok) { std::printf("%s\n", riadok.toUtf8().constData()); }
    void VykonajSql(const QString &sql)
    {
        QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
        Otvor(dotaz, sql);
    }

    void Farma(int farmaId)
    {
        const std::optional<QString> cislo = m_dm.CisloFarmy(farmaId);
        m_hlavny.AktFarmaID = farmaId;
        m_hlavny.AktCisFarmy = cislo.value_or(QString());
        m_hlavny.AktNazovFarmy = QStringLiteral("Farma ") + m_hlavny.AktCisFarmy;
        m_zostavy = std::make_unique<TDataModuleZostavy>(m_dm);
        m_zostavy->AdresarProjektu = VURADEDE_ZOSTAVY;
    }

    // The change report of the days, selected ("Nastavenie OK"): its lines.
    void Hlasenie(const QDate &od, const QDate &po)
    {
        m_hlasenie = std::make_unique<TFormHlasenie>(m_dm, m_hlavny, *m_zostavy);
        m_hlasenie->show();
        if (!QTest::qWaitForWindowExposed(m_hlasenie.get()))
            qFatal("Okno %s sa neukázalo", qPrintable(m_hlasenie->objectName()));
        O<TRadioHodnoty>(m_hlasenie.get(), "RadioGroupTypHlasenia")->Polozka(QStringLiteral("0"))->click();
        O<QRadioButton>(m_hlasenie.get(), "RadioButtonOdDo")->click();
        O<TDatum>(m_hlasenie.get(), "DateTimePickerOd")->setDate(od);
        O<TDatum>(m_hlasenie.get(), "DateTimePickerDo")->setDate(po);
        O<QPushButton>(m_hlasenie.get(), "BitBtnOK")->click();
        VypisModel(O<QSqlQueryModel>(m_hlasenie.get(), "ADOQueryHlasenie"), "REG_CISLO_ZV");
    }
    // The movement document of the day's sale to the farm, selected ("Výber OK"): its lines.
    void Doklad(const QDate &datum, const QString &farmaKam)
    {
        m_doklad = std::make_unique<TFormPremiestnenie>(m_dm, m_hlavny, *m_zostavy);
        m_doklad->Vypln(datum, farmaKam, QString(), QStringLiteral("1"));
        m_doklad->show();
        if (!QTest::qWaitForWindowExposed(m_doklad.get()))
            qFatal("Okno %s sa neukázalo", qPrintable(m_doklad->objectName()));
        O<QCheckBox>(m_doklad.get(), "CheckBoxExportOdsun")->setChecked(true);  // the transfer file too
        O<QPushButton>(m_doklad.get(), "BitBtnOK")->click();
        VypisModel(O<QSqlQueryModel>(m_doklad.get(), "ADOQueryPresunXML"), "REG_CISLO_ZV");
    }
    // "Vytvor výstup" of a report window: files only, answered Yes.
    void Vystup(QWidget *okno)
    {
        O<QCheckBox>(okno, "CheckBoxZostava")->setChecked(false);
        m_spravy.Odpovede << TOdpoved::Ano;
        O<QPushButton>(okno, "BitBtnVystup")->click();
    }

    void OtvorOdsun()
    {
        m_doklad = std::make_unique<TFormPremiestnenie>(m_dm, m_hlavny, *m_zostavy);
        m_odsun = std::make_unique<TFormOdsun>(m_dm, m_hlavny, *m_doklad);
        m_odsun->ZobrazPre(m_hlavny.AktFarmaID);
        if (!QTest::qWaitForWindowExposed(m_odsun.get()))
            qFatal("Okno %s sa neukázalo", qPrintable(m_odsun->objectName()));
    }
    // The offer of animals read again from the window's work table, as after a save.
    void Ponuka()
    {
        m_odsun->findChild<TFrameVyberZvierat *>()->ObnovPonuku();
        VypisModel(qobject_cast<QSqlQueryModel *>(O<QTableView>(m_odsun.get(), "DBGridZvierataNaFarme")->model()),
                   "JCNARV");
    }
    // The animal chosen as a user searches and adds it, and the event.
    void VyberOdsunu(const QString &cislo, const QString &kod)
    {
        O<QLineEdit>(m_odsun.get(), "MaskEditZvieraStat")->setText(QStringLiteral("SK"));
        O<QLineEdit>(m_odsun.get(), "MaskEditZvieraCislo")->setText(cislo);
        QTest::mouseClick(O<QPushButton>(m_odsun.get(), "ButtonVyhladaj"), Qt::LeftButton);
        QTest::mouseClick(O<QPushButton>(m_odsun.get(), "ButtonVyberZviera"), Qt::LeftButton);
        auto *udalost = O<TLookupCombo>(m_odsun.get(), "DBLookupComboBoxUdalost");
        udalost->setFocus();
        udalost->setCurrentIndex(udalost->findText(kod + QStringLiteral(" - "), Qt::MatchStartsWith));
        O<QPushButton>(m_odsun.get(), "BitBtnKoniec")->setFocus();
        auto *zoznam = O<QListWidget>(m_odsun.get(), "ListBoxVyber");
        for (int i = 0; i < zoznam->count(); ++i)
            Vypis(zoznam->item(i)->text());
    }

    // A purchase (00) of the animal from farm C33333, its data taken from the register.
    void Prisun(const QString &cislo)
    {
        m_prisun = std::make_unique<TFormNovyPrisun>(m_dm, m_hlavny);
        m_prisun->ZobrazPre(m_hlavny.AktFarmaID);
        if (!QTest::qWaitForWindowExposed(m_prisun.get()))
            qFatal("Okno %s sa neukázalo", qPrintable(m_prisun->objectName()));
        QApplication::setActiveWindow(m_prisun.get());
        auto *koniec = O<QPushButton>(m_prisun.get(), "BitBtnKoniec");
        auto *udalost = O<TLookupCombo>(m_prisun.get(), "DBLookupComboBoxUdalost");
        udalost->setFocus();
        udalost->setCurrentIndex(udalost->findText(QStringLiteral("00 "), Qt::MatchStartsWith));
        koniec->setFocus();
        O<TLookupCombo>(m_prisun.get(), "DBLookupComboBoxZvieraStat")->NastavKluc(QStringLiteral("SK"));
        for (const auto &[pole, text] : {std::pair{"DBEditZvieraCislo", cislo}, std::pair{"DBEditFarmaPrisunu", QStringLiteral("C33333")}}) {
            auto *edit = O<QLineEdit>(m_prisun.get(), pole);
            edit->setFocus();
            edit->setText(text);
            koniec->setFocus();
        }
    }

    void OtvorMajitelov()
    {
        m_majitelia = std::make_unique<TFormMajitelia>(m_dm, m_hlavny);
        m_majitelia->NastavVyber(false);
        m_majitelia->show();
        if (!QTest::qWaitForWindowExposed(m_majitelia.get()))
            qFatal("Okno %s sa neukázalo", qPrintable(m_majitelia->objectName()));
    }
    // Types over an owner's cell in the grid and posts the row.
    void UpravMajitela(int vlastnikId, const QString &stlpec, const QString &text)
    {
        auto *model = O<QSqlTableModel>(m_majitelia.get(), "ADOQueryMajitelia");
        auto *mriezka = O<QTableView>(m_majitelia.get(), "DBGridMajitelia");
        int riadok = 0;
        while (riadok < model->rowCount() && model->record(riadok).value(QStringLiteral("Vlastnik_ID")).toInt() != vlastnikId)
            ++riadok;
        const QModelIndex bunka = model->index(riadok, model->fieldIndex(stlpec));
        mriezka->setCurrentIndex(bunka);
        mriezka->edit(bunka);
        auto *editor = qobject_cast<QLineEdit *>(mriezka->indexWidget(bunka));
        if (editor) {
            editor->selectAll();
            editor->del();
            for (const QChar znak : text)  // key by key, Slovak letters included
                QTest::sendKeyEvent(QTest::KeyAction::Click, editor, Qt::Key_unknown, QString(znak), Qt::NoModifier);
        }
        O<TNavigatorTabulky>(m_majitelia.get(), "DBNavigatorMajitelia")->Tlacidlo(TNavigatorTabulky::Potvrd)->click();
    }
    void ZrusAObnov()
    {
        auto *navigator = O<TNavigatorTabulky>(m_majitelia.get(), "DBNavigatorMajitelia");
        navigator->Tlacidlo(TNavigatorTabulky::Zrus)->click();
        navigator->Tlacidlo(TNavigatorTabulky::Obnov)->click();
    }

    static void VypisModel(QSqlQueryModel *model, const char *stlpec)
    {
        QStringList hodnoty;
        for (int i = 0; model && i < model->rowCount(); ++i)
            hodnoty << model->record(i).value(QLatin1String(stlpec)).toString();
        Vypis(QStringLiteral("riadky ") + hodnoty.join(QLatin1Char(' ')));
    }

    TDataModuleHlavny m_dm;
    TZaznamHlavneho m_hlavny;
    TSkriptovaneSpravy m_spravy;
    std::unique_ptr<TDataModuleZostavy> m_zostavy;
    std::unique_ptr<TFormHlasenie> m_hlasenie;
    std::unique_ptr<TFormPremiestnenie> m_doklad;
    std::unique_ptr<TFormOdsun> m_odsun;
    std::unique_ptr<TFormMajitelia> m_majitelia;
    std::unique_ptr<TFormNovyPrisun> m_prisun;
};

int SpustiPracovisko()
{
    TestDB::PripravAplikaciu();
    try {
        TPracovisko pracovisko;
        std::printf("PRIPRAVENE\n");
        std::fflush(stdout);
        std::string riadok;
        while (std::getline(std::cin, riadok) && riadok != "koniec") {
            pracovisko.Vykonaj(QString::fromStdString(riadok).split(QLatin1Char(' ')));
            std::printf("HOTOVO\n");
            std::fflush(stdout);
        }
    } catch (const TChyba &chyba) {
        std::printf("CHYBA %s\nHOTOVO\n", chyba.Text().toUtf8().constData());
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The test's side: the workstations as processes.
// ---------------------------------------------------------------------------

// A running workstation; Posli() hands it a command, Vysledok() waits for its answer.
class TBeziacePracovisko
{
public:
    TBeziacePracovisko()
    {
        m_proces.setProgram(QCoreApplication::applicationFilePath());
        m_proces.setArguments({QStringLiteral("pracovisko")});
        m_proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proces.start();
        Citaj(QStringLiteral("PRIPRAVENE"));
    }
    ~TBeziacePracovisko()
    {
        m_proces.write("koniec\n");
        m_proces.closeWriteChannel();
        if (!m_proces.waitForFinished(20000))
            m_proces.kill();
    }
    void Posli(const QString &prikaz) { m_proces.write((prikaz + QLatin1Char('\n')).toUtf8()); }
    // The answer's lines without the closing "HOTOVO".
    QStringList Vysledok() { return Citaj(QStringLiteral("HOTOVO")); }
    QStringList Prikaz(const QString &prikaz)
    {
        Posli(prikaz);
        return Vysledok();
    }

private:
    QStringList Citaj(const QString &koniec)
    {
        QStringList riadky;
        QDeadlineTimer limit(60000);
        while (!limit.hasExpired()) {
            while (m_proces.canReadLine()) {
                const QString riadok = QString::fromUtf8(m_proces.readLine()).chopped(1);
                if (riadok == koniec)
                    return riadky;
                riadky << riadok;
            }
            if (!m_proces.waitForReadyRead(1000) && m_proces.state() != QProcess::Running)
                break;
        }
        riadky << QStringLiteral("(žiadna odpoveď)");
        return riadky;
    }

    QProcess m_proces;
};

// Farm 1 (A10001) and farm 2 (B20002): births recorded in March and in
// April 2024, and sales (00) to CD0456 on 2 and on 3 May 2024.
const char *const pohybyFariem =
    "INSERT INTO pohyby (id_pohybu, Farma_ID, Vlastnik_ID, Udal_ID, ZVStat, JCNARV, DatUdal, POCisFarmy, PoStat,"
    " Pohlavie, DatNar, Uzivatel_ID, DatumEvid) VALUES"
    " (801, 1, 1, 2, 'SK', '000000000801', '2024-03-05', '', 'SK', '1', '2024-03-05', 0, '2024-03-05 09:00:00'),"
    " (802, 1, 1, 2, 'SK', '000000000802', '2024-03-20', '', 'SK', '1', '2024-03-20', 0, '2024-03-20 09:00:00'),"
    " (803, 1, 1, 2, 'SK', '000000000803', '2024-04-10', '', 'SK', '1', '2024-04-10', 0, '2024-04-10 09:00:00'),"
    " (811, 2, 2, 2, 'SK', '000000000811', '2024-03-06', '', 'SK', '1', '2024-03-06', 0, '2024-03-06 09:00:00'),"
    " (812, 2, 2, 2, 'SK', '000000000812', '2024-04-11', '', 'SK', '1', '2024-04-11', 0, '2024-04-11 09:00:00'),"
    " (813, 2, 2, 2, 'SK', '000000000813', '2024-04-12', '', 'SK', '1', '2024-04-12', 0, '2024-04-12 09:00:00'),"
    " (821, 1, 1, 19, 'SK', '000000000821', '2024-05-02', 'CD0456', 'SK', '1', NULL, 1, '2024-05-02 09:00:00'),"
    " (822, 1, 1, 19, 'SK', '000000000822', '2024-05-02', 'CD0456', 'SK', '1', NULL, 1, '2024-05-02 09:00:00'),"
    " (831, 2, 2, 19, 'SK', '000000000831', '2024-05-03', 'CD0456', 'SK', '1', NULL, 1, '2024-05-03 09:00:00')";

// The register rows of those animals: the born ones on their farms, the sold ones on none.
const char *const zvierataFariem =
    "INSERT INTO RegZv (Farma_ID, Vlastnik_ID, ZVStat, JCNARV, DatNar, Pohlavie, PL1, Pk1, UzitZam) VALUES"
    " (1, 1, 'SK', '000000000801', '2024-03-05', '1', 'SS', 100, '0'),"
    " (1, 1, 'SK', '000000000802', '2024-03-20', '1', 'SS', 100, '0'),"
    " (1, 1, 'SK', '000000000803', '2024-04-10', '1', 'SS', 100, '0'),"
    " (2, 2, 'SK', '000000000811', '2024-03-06', '1', 'SS', 100, '0'),"
    " (2, 2, 'SK', '000000000812', '2024-04-11', '1', 'SS', 100, '0'),"
    " (2, 2, 'SK', '000000000813', '2024-04-12', '1', 'SS', 100, '0'),"
    " (0, 1, 'SK', '000000000821', '2022-01-01', '1', 'SS', 100, '0'),"
    " (0, 1, 'SK', '000000000822', '2022-01-02', '2', 'SS', 100, '0'),"
    " (0, 2, 'SK', '000000000831', '2022-01-03', '1', 'SS', 100, '0')";

// The numbers of the test's animals that a file of the output folder
// names, each once, in order.
QStringList CislaVSubore(const QString &cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return {QStringLiteral("(chýba ") + cesta + QLatin1Char(')')};
    QStringList cisla;
    const QRegularExpression cislo(QStringLiteral("0000000008\\d\\d"));
    for (auto it = cislo.globalMatch(QString::fromUtf8(subor.readAll())); it.hasNext();) {
        const QString najdene = it.next().captured();
        if (!cisla.contains(najdene))
            cisla << najdene;
    }
    return cisla;
}

} // namespace

class TestPracoviska : public TTestSDatabazou
{
    Q_OBJECT

    QString Vystup() const { return QDir(dm->Nastavenia().Koren).filePath(QStringLiteral("Vystup/")); }
    // The one file of the output folder whose name starts so.
    QString Subor(const QString &zaciatok) const
    {
        const QStringList subory = QDir(Vystup()).entryList({zaciatok + QLatin1Char('*')}, QDir::Files);
        return subory.size() == 1 ? Vystup() + subory[0] : QStringLiteral("(%1 súborov %2)").arg(subory.size()).arg(zaciatok);
    }

private slots:
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        ZacniTest();
        VYKONAJ_SQL(db(), pohybyFariem);
        VYKONAJ_SQL(db(), zvierataFariem);
        VYKONAJ_SQL(db(), "DELETE FROM presun");
        VYKONAJ_SQL(db(), "INSERT INTO Farmy (CisFarmy, Nazov) VALUES ('CD0456', 'Odberateľ') "
                          "ON DUPLICATE KEY UPDATE Nazov = 'Odberateľ'");
        QDir(Vystup()).removeRecursively();
    }
    void cleanup() { SkonciTest(); }

    // Both make a change report (other farm, other days) and a movement
    // document at once, each step of one between the steps of the other:
    // each selection, file and history holds exactly its own lines.
    void hlaseniaADokladySucasne()
    {
        TBeziacePracovisko a, b;
        QCOMPARE(a.Prikaz("farma 1"), QStringList{"spravy "});
        QCOMPARE(b.Prikaz("farma 2"), QStringList{"spravy "});

        QCOMPARE(a.Prikaz("hlasenie 2024-03-01 2024-03-31"),
                 QStringList({"riadky 000000000801 000000000802", "spravy "}));
        QCOMPARE(b.Prikaz("hlasenie 2024-04-01 2024-04-30"),
                 QStringList({"riadky 000000000812 000000000813", "spravy "}));
        QCOMPARE(a.Prikaz("doklad 2024-05-02 CD0456"), QStringList({"riadky 000000000821 000000000822", "spravy "}));
        QCOMPARE(b.Prikaz("doklad 2024-05-03 CD0456"), QStringList({"riadky 000000000831", "spravy "}));
        // Both outputs at the same moment.
        a.Posli("vystupHlasenia");
        b.Posli("vystupHlasenia");
        const QStringList vystupA = a.Vysledok(), vystupB = b.Vysledok();
        QVERIFY2(vystupA.join('\n').contains("Výstup je v poriadku ?"), qPrintable(vystupA.join('\n')));
        QVERIFY2(vystupB.join('\n').contains("Výstup je v poriadku ?"), qPrintable(vystupB.join('\n')));
        a.Posli("vystupDokladu");
        b.Posli("vystupDokladu");
        a.Vysledok();
        b.Vysledok();

        QCOMPARE(CislaVSubore(Subor("H A10001")), QStringList({"000000000801", "000000000802"}));
        QCOMPARE(CislaVSubore(Subor("H B20002")), QStringList({"000000000812", "000000000813"}));
        QCOMPARE(CislaVSubore(Subor("P A10001")), QStringList({"000000000821", "000000000822"}));
        QCOMPARE(CislaVSubore(Subor("E A10001")), QStringList({"000000000821", "000000000822"}));
        QCOMPARE(CislaVSubore(Subor("P B20002")), QStringList({"000000000831"}));
        QCOMPARE(CislaVSubore(Subor("E B20002")), QStringList({"000000000831"}));
        QCOMPARE(TestDB::Riadky(db(), "SELECT Farma_id, KOD, RIADOK, REG_CISLO, REG_CISLO_ZV FROM hlaszmien "
                                      "WHERE KOD > 0 ORDER BY Farma_id, RIADOK"),
                 QStringList({"1|1|1|A10001|000000000801", "1|1|2|A10001|000000000802",
                              "2|1|1|B20002|000000000812", "2|1|2|B20002|000000000813"}));
        QCOMPARE(TestDB::Riadky(db(), "SELECT Farma_id, KOD, ZDROJ_REG_CISLO, CIEL_REG_CISLO, REG_CISLO_ZV FROM presun "
                                      "WHERE id_pohybu IS NOT NULL ORDER BY Farma_id, REG_CISLO_ZV"),
                 QStringList({"1|1|A10001|CD0456|000000000821", "1|1|A10001|CD0456|000000000822",
                              "2|1|B20002|CD0456|000000000831"}));
        QCOMPARE(TestDB::Riadky(db(), "SELECT Farma_ID, HlasOd, HlasDo FROM FarlLic ORDER BY Farma_ID"),
                 QStringList({"1|NULL|2024-03-31T23:59:59.000", "2|NULL|2024-04-30T23:59:59.000"}));
    }

    // Both open the departure of their farm at once: each offer lists the
    // animals of its own farm, also when read again after the other's.
    void ponukaOdsunuSucasne()
    {
        TBeziacePracovisko a, b;
        a.Prikaz("farma 1");
        b.Prikaz("farma 2");
        QCOMPARE(a.Prikaz("odsun"), QStringList{"spravy "});
        QCOMPARE(b.Prikaz("odsun"), QStringList{"spravy "});
        QCOMPARE(a.Prikaz("ponuka"), QStringList({"riadky 000000000101 000000000102 000000000103 000000000801 000000000802 000000000803", "spravy "}));
        QCOMPARE(b.Prikaz("ponuka"), QStringList({"riadky 000000000201 000000000811 000000000812 000000000813", "spravy "}));
    }

    // The same animal saved as leaving by both at the same moment, while a
    // third connection holds its register row a little: both wait, one
    // wins, the other is refused; the animal has one departure.
    void rovnakeZvieraSucasne()
    {
        TBeziacePracovisko a, b;
        for (TBeziacePracovisko *p : {&a, &b}) {
            p->Prikaz("farma 1");
            p->Prikaz("odsun");
            QCOMPARE(p->Prikaz("vyberOdsunu 101 51"), QStringList({"SK 000000000101", "spravy "}));
        }
        VYKONAJ_SQL(db(), "BEGIN");
        VYKONAJ_SQL(db(), "SELECT * FROM RegZv WHERE JCNARV = '000000000101' FOR UPDATE");
        a.Posli("ulozOdsun");
        b.Posli("ulozOdsun");
        QTest::qWait(500);
        VYKONAJ_SQL(db(), "COMMIT");
        const QStringList spravy = QStringList{a.Vysledok().join('\n'), b.Vysledok().join('\n')};
        const QString ulozene = "spravy Odsun 1 zvierat bol vložený.";
        const QString odmietnute = "spravy Dané zviera nie je na farme. Nemôžem ho odsunúť.";
        QVERIFY2((spravy == QStringList{ulozene, odmietnute}) || (spravy == QStringList{odmietnute, ulozene}),
                 qPrintable(spravy.join(" || ")));
        QCOMPARE(TestDB::Riadky(db(), "SELECT Farma_ID, Udal_ID, ZVStat, JCNARV FROM pohyby "
                                      "WHERE JCNARV = '000000000101' AND Udal_ID = 22"),
                 QStringList{"1|22|SK|000000000101"});
        QCOMPARE(TestDB::Hodnota(db(), "SELECT Farma_ID FROM RegZv WHERE JCNARV = '000000000101'").toInt(), 0);
    }

    // An animal that left the own farms bought back onto farm 1 on one
    // workstation and onto farm 2 on the other at the same moment, while a
    // third connection holds its register row a little: one arrival is
    // saved, the other told to try again; the animal is on one farm.
    void rovnakyPrisunSucasne()
    {
        TBeziacePracovisko a, b;
        a.Prikaz("farma 1");
        b.Prikaz("farma 2");
        const QStringList pripravene{"spravy "};
        QCOMPARE(a.Prikaz("prisun 301"), pripravene);
        QCOMPARE(b.Prikaz("prisun 301"), pripravene);
        VYKONAJ_SQL(db(), "BEGIN");
        VYKONAJ_SQL(db(), "SELECT * FROM RegZv WHERE JCNARV = '000000000301' FOR UPDATE");
        a.Posli("ulozPrisun");
        b.Posli("ulozPrisun");
        QTest::qWait(500);
        VYKONAJ_SQL(db(), "COMMIT");
        const QStringList spravy = QStringList{a.Vysledok().join('\n'), b.Vysledok().join('\n')};
        const QString ulozene = "spravy Prísun bol vložený.";
        const QString znova = "spravy Chyba: " + TextZvieraZapisujeIne;
        QVERIFY2((spravy == QStringList{ulozene, znova}) || (spravy == QStringList{znova, ulozene}),
                 qPrintable(spravy.join(" || ")));
        const QString farma = spravy[0] == ulozene ? "1" : "2";
        QCOMPARE(TestDB::Riadky(db(), "SELECT Farma_ID, Udal_ID, POCisFarmy FROM pohyby WHERE JCNARV = '000000000301' "
                                      "AND id_pohybu > 6"),
                 QStringList{farma + "|18|C33333"});
        QCOMPARE(TestDB::Riadky(db(), "SELECT Farma_ID FROM RegZv WHERE JCNARV = '000000000301'"), QStringList{farma});
    }

    // A save that cannot have the animal in time says so, and writes nothing.
    void zvieraZamknuteDlho()
    {
        TBeziacePracovisko a;
        a.Prikaz("farma 1");
        a.Prikaz("odsun");
        a.Prikaz("vyberOdsunu 101 51");
        a.Prikaz("cakanie 1");
        const QStringList pred = TestDB::Riadky(db(), "SELECT * FROM pohyby ORDER BY id_pohybu");
        VYKONAJ_SQL(db(), "BEGIN");
        VYKONAJ_SQL(db(), "SELECT * FROM RegZv WHERE JCNARV = '000000000101' FOR UPDATE");
        const QStringList vysledok = a.Prikaz("ulozOdsun");
        VYKONAJ_SQL(db(), "COMMIT");
        QCOMPARE(vysledok, QStringList{"spravy Chyba: " + TextZvieraZapisujeIne});
        QCOMPARE(TestDB::Riadky(db(), "SELECT * FROM pohyby ORDER BY id_pohybu"), pred);
    }

    // An owner changed on one workstation while the other shows it: the
    // other's change of the row is refused and the first change stays; read
    // again, the row can be changed.
    void majitelZmenenyInde()
    {
        TBeziacePracovisko a, b;
        a.Prikaz("majitelia");
        b.Prikaz("majitelia");
        QCOMPARE(b.Prikaz("upravMajitela 2 Obec Martin"), QStringList{"spravy "});
        QCOMPARE(a.Prikaz("upravMajitela 2 Ulica Krátka"),
                 QStringList{"spravy Chyba: " + TZdielanaTabulka::TextZmenenyInde});
        const QString sql = "SELECT Vlastnik_ID, ICO_RC, Meno, Priezvisko, Obec, Ulica, PCislo, PSC FROM vlastnik "
                            "WHERE Vlastnik_ID = 2";
        QCOMPARE(TestDB::Riadky(db(), sql), QStringList{"2|7501011234|Ján|Kováč|Martin|Poľná|3|03601"});
        a.Prikaz("zrusAObnov");
        QCOMPARE(a.Prikaz("upravMajitela 2 Ulica Krátka"), QStringList{"spravy "});
        QCOMPARE(TestDB::Riadky(db(), sql), QStringList{"2|7501011234|Ján|Kováč|Martin|Krátka|3|03601"});
    }

    // A program that starts clears the work rows and parameters rows of
    // connections that have ended, and leaves those of running ones.
    void zvyskyUkoncenychSpojeni()
    {
        const QString moje = TestDB::Hodnota(db(), "SELECT CONNECTION_ID()").toString();
        VYKONAJ_SQL(db(), "INSERT INTO pohyby03por01_pracoviska (Spojenie, id_pohybu) VALUES (4000000000, 1), (" + moje
                              + ", 2)");
        VYKONAJ_SQL(db(), "INSERT INTO irpar_pracoviska (Spojenie, Pouzivatel, CisFarmy) VALUES (4000000000, 'x', 'Z')");
        const auto bezRiadkov = qScopeGuard([this] { TestDB::Vykonaj(db(), "DELETE FROM pohyby03por01"); });
        {
            TBeziacePracovisko a;
            QCOMPARE(TestDB::Riadky(db(), "SELECT Spojenie, id_pohybu FROM pohyby03por01_pracoviska"),
                     QStringList{moje + "|2"});
            QCOMPARE(TestDB::Riadky(db(), "SELECT COUNT(*) FROM irpar_pracoviska WHERE Spojenie = 4000000000"),
                     QStringList{"0"});
            QCOMPARE(TestDB::Riadky(db(), "SELECT CisFarmy FROM irpar"), QStringList{"A10001"});
        }
    }

    // An installation of the older version (scripts 01 and 02 only, one
    // parameters row, shared work rows) brought up to date at a program's
    // start: the work tables and irpar become views of the connection's rows,
    // the parameters row becomes the installation's, the old work rows go,
    // the register gets its reversed ear tags (also of the animals it already
    // holds) and the indexes of a big herd; a second update and a new load of
    // every script change nothing.
    void prevodStarejInstalacie()
    {
        const QString klient = NastrojKlienta();
        const QString volby = QStringLiteral("--defaults-file=") + TestDB::AdresarServera() + "/klient.cnf";
        const auto nahraj = [&](const QString &skript) {
            QProcess proces;
            proces.setStandardInputFile(QStringLiteral(VURADEDE_DB_SKRIPTY "/") + skript);
            proces.start(klient, {volby, QStringLiteral("vuradede_stara")});
            return proces.waitForFinished(120000) && proces.exitCode() == 0;
        };
        VYKONAJ_SQL(db(), "DROP DATABASE IF EXISTS vuradede_stara");
        VYKONAJ_SQL(db(), "CREATE DATABASE vuradede_stara CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci");
        const auto bezDatabazy = qScopeGuard([this] { TestDB::Vykonaj(db(), "DROP DATABASE IF EXISTS vuradede_stara"); });
        QVERIFY(nahraj("01_tabulky.sql"));
        QVERIFY(nahraj("02_pohlady.sql"));
        VYKONAJ_SQL(db(), "UPDATE vuradede_stara.irpar SET IRPar_ID = 2, CisFarmy = 'B20002', HlasDo = '2023-06-15', "
                          "TypHlas = 1, KodUdal = '51'");
        VYKONAJ_SQL(db(), "INSERT INTO vuradede_stara.pohyby03por01 (id_pohybu, STAT) VALUES (7, 'SK')");
        VYKONAJ_SQL(db(), "INSERT INTO vuradede_stara.RegZv (Farma_ID, ZVStat, JCNARV) VALUES (1, 'SK', '000000012345')");
        // the document's view of a version that wrote its dates as text
        VYKONAJ_SQL(db(), "CREATE OR REPLACE VIEW vuradede_stara.pohyby13por01 AS SELECT '' AS DatumPrem");

        const QString nazov = QStringLiteral("stara");
        {
            QSqlDatabase stara = QSqlDatabase::addDatabase(QStringLiteral("QMARIADB"), nazov);
            stara.setDatabaseName(QStringLiteral("vuradede_stara"));
            stara.setUserName(TSukromnyServer::Pouzivatel);
            stara.setPassword(TSukromnyServer::Heslo);
            stara.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + dm->SocketServera());
            QVERIFY(stara.open());
            const QString typy = "SELECT TABLE_NAME, TABLE_TYPE FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
                                 "'vuradede_stara' AND TABLE_NAME IN ('irpar', 'pohybypom', 'pohyby03por01', "
                                 "'pohyby06por01', 'pohyby09por01', 'pohyby18por01', 'zozmaj') ORDER BY TABLE_NAME";
            QCOMPARE(TestDB::Riadky(stara, typy).filter("BASE TABLE").size(), 7);
            AktualizujDatabazu(stara);
            const QStringList pohlady{"irpar|VIEW", "pohyby03por01|VIEW", "pohyby06por01|VIEW", "pohyby09por01|VIEW",
                                      "pohyby18por01|VIEW", "pohybypom|VIEW", "zozmaj|VIEW"};
            QCOMPARE(TestDB::Riadky(stara, typy), pohlady);
            const QString parametre = "SELECT Spojenie, IRPar_ID, CisFarmy, Typ_Zv, HlasDo, TypHlas, KodUdal "
                                      "FROM irpar_pracoviska ORDER BY Spojenie";
            const QStringList instalacie{"0|2|B20002|1|2023-06-15T00:00:00.000|1|51"};
            QCOMPARE(TestDB::Riadky(stara, parametre), instalacie);
            QCOMPARE(TestDB::Hodnota(stara, "SELECT COUNT(*) FROM pohyby03por01_pracoviska").toInt(), 0);
            const QString indexy = "SELECT LOWER(INDEX_NAME) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
                                   "'vuradede_stara' AND SEQ_IN_INDEX = 1 AND LOWER(INDEX_NAME) IN "
                                   "('pohyby_farma_cislo', 'pohyby_farma_zviera', 'regzv_koniec_cisla', 'regzv_strom') ORDER BY 1";
            const QStringList noveIndexy{"pohyby_farma_cislo", "pohyby_farma_zviera", "regzv_koniec_cisla",
                                         "regzv_strom"};
            QCOMPARE(TestDB::Riadky(stara, indexy), noveIndexy);
            const QString otocene = "SELECT JCNARV, JCNARVOtocene FROM RegZv";
            QCOMPARE(TestDB::Riadky(stara, otocene), QStringList{"000000012345|543210000000"});
            const QString datumy = "SELECT COLUMN_NAME, DATA_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                   "'vuradede_stara' AND TABLE_NAME = 'pohyby13por01' AND COLUMN_NAME IN ('DatumPrem', 'DatumUhynu') "
                                   "ORDER BY 1";
            QCOMPARE(TestDB::Riadky(stara, datumy), (QStringList{"DatumPrem|date", "DatumUhynu|date"}));

            AktualizujDatabazu(stara);
            QVERIFY(nahraj("01_tabulky.sql"));
            QVERIFY(nahraj("02_pohlady.sql"));
            for (const char *skript : {"03_indexy.sql", "03_register.sql", "04_historia.sql", "09_pracoviska.sql"})
                QVERIFY(nahraj(skript));
            QCOMPARE(TestDB::Riadky(stara, typy), pohlady);
            QCOMPARE(TestDB::Riadky(stara, indexy), noveIndexy);
            QCOMPARE(TestDB::Riadky(stara, otocene), QStringList{"000000012345|543210000000"});
            QCOMPARE(TestDB::Riadky(stara, parametre + " LIMIT 1"), instalacie);

            // A connection starts from the installation's row.
            PripravPracovisko(stara);
            QCOMPARE(TestDB::Riadky(stara, "SELECT * FROM irpar"),
                     QStringList{"2|B20002|1|2023-06-15T00:00:00.000|1|NULL|NULL|51|1"});
        }
        QSqlDatabase::removeDatabase(nazov);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("pracovisko"))
        return SpustiPracovisko();
    TestPracoviska test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pracoviska.moc"
