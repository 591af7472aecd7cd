// The main window's tree of farms and animals, the search, the current farm
// following the selection, and the commands of the menu.
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QComboBox>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "DMHlavny.h"
#include "FHlavny.h"
#include "FMajitelia.h"
#include "FNovyPrisun.h"
#include "FOdsun.h"
#include "FNaseFarmy.h"
#include "FSFarmy.h"
#include "SkriptovaneSpravy.h"
#include "TestDB.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UDatum.h"
#include "UIkony.h"
#include "UOvladaceDB.h"
#include "USql.h"

namespace {

// A command of the menu reached by the keyboard: the accelerators typed
// after Alt, and what the command opens.
struct TPrikazZKlavesnice
{
    const char *Prikaz;
    QString Klavesy;
    QString Otvori;
};

const QList<TPrikazZKlavesnice> &PrikazyZKlavesnice()
{
    static const QList<TPrikazZKlavesnice> prikazy = {
        {"ZalohaDatabazy1", "sz", "otázka Záloha databázy"},
        {"ObnovaDatabazy1", "so", "otázka Obnova databázy"},
        {"FariemSlovenska1", "saf", "otázka Aktualizácia fariem Slovenska"},
        {"AktualCiselnikov", "sač", "otázka Aktualizácia číselníkov"},
        {"ImportzXML1", "si", "súbor Výber XML dokumentu pre prísun od registrovaného chovateľa"},
        {"ZmenaUzitZam", "sm", "FormUzitZam"},
        {"PrirMajitelZviera", "sp", "FormZvieraMajitel"},
        {"Cisteniedatabazy1", QString(), "otázka Čistenie databázy"},
        {"Koniec1", "sk", "koniec"},
        {"VyberFarmy", "fv", "FormNaseFarmy"},
        {"MojeFarmy", "fm", "FormNaseFarmy"},
        {"FarmySR", "ff", "FormSFarmy"},
        {"Majitelia", "fa", "FormMajitelia"},
        {"NovyPrisun", "ppn", "FormNovyPrisun"},
        {"OpravaPrisunu", "ppz", "FormOpravaPrisunu"},
        {"NovyOdsun", "pon", "FormOdsun"},
        {"OpravaOdsunu", "poz", "FormOpravaOdsunu"},
        {"Hlasenie", "hh", "FormHlasenie"},
        {"Premiestnenie", "hd", "FormPremiestnenie"},
        {"Indregister", "oi", "záložka Individuálny register"},
        {"PrehladyPohybov", "op", "záložka Pohyby"},
        {"Prehladyzvierat", "oz", "záložka Zvieratá"},
    };
    return prikazy;
}

// Each node as "text|kind", depth first.
QStringList Uzly(QTreeWidget *strom)
{
    QStringList uzly;
    std::function<void(QTreeWidgetItem *, int)> pridaj = [&](QTreeWidgetItem *uzol, int hlbka) {
        uzly << QString(hlbka * 2, QLatin1Char(' ')) + uzol->text(0) + QLatin1Char('|') +
                    QString::number(uzol->data(0, Qt::UserRole).toInt());
        for (int i = 0; i < uzol->childCount(); ++i)
            pridaj(uzol->child(i), hlbka + 1);
    };
    for (int i = 0; i < strom->topLevelItemCount(); ++i)
        pridaj(strom->topLevelItem(i), 0);
    return uzly;
}

} // namespace

class TestHlavny : public TTestSDatabazou
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavny> hlavny;

    // The main window's controls and commands by their names.
    template <typename T>
    T *Ovladac(const char *meno) const { return TestOkno::Ovladac<T>(hlavny.get(), meno); }
    QTreeWidget *Strom() const { return Ovladac<QTreeWidget>("TreeViewZvierata"); }
    QAction *Prikaz(const char *meno) const { return Ovladac<QAction>(meno); }

    void Zobraz()
    {
        hlavny = std::make_unique<TFormHlavny>(*dm);
        hlavny->show();
        QVERIFY(QTest::qWaitForWindowExposed(hlavny.get()));
    }

    // Triggers a command: the name of the modal window it opened (closed at
    // once), empty when it opened none.
    QString OtvoreneOkno(QAction *prikaz) { return OtvoreneOkno([prikaz] { prikaz->trigger(); }); }
    QString OtvoreneOkno(const std::function<void()> &prikaz)
    {
        QString okno;
        QTimer zatvor;
        zatvor.setSingleShot(true);
        connect(&zatvor, &QTimer::timeout, this, [&okno] {
            if (QWidget *modalne = QApplication::activeModalWidget()) {
                okno = modalne->objectName();
                modalne->close();
            }
        });
        zatvor.start(0);
        prikaz();
        // A window opened without its own event loop is closed here.
        QCoreApplication::processEvents();
        return okno;
    }

    // Whether the command is in the menu or one of its submenus.
    static bool ObsahujePrikaz(const QMenu *menu, const QAction *prikaz)
    {
        if (!menu)
            return false;
        for (const QAction *a : menu->actions())
            if (a == prikaz || ObsahujePrikaz(a->menu(), prikaz))
                return true;
        return false;
    }

    // Types a key as the user does, the letter given as text too (an
    // accelerator may be a letter beyond ASCII).
    static void Klaves(QWidget *kam, QChar znak, Qt::KeyboardModifiers modifikatory = Qt::NoModifier)
    {
        QTest::sendKeyEvent(QTest::Click, kam, Qt::Key(znak.toUpper().unicode()), QString(znak), modifikatory);
    }

    void Hladaj(const QString &stat, const QString &cislo)
    {
        Ovladac<QLineEdit>("EditHladajStat")->setFocus();
        QTest::keyClicks(Ovladac<QLineEdit>("EditHladajStat"), stat);
        Ovladac<QLineEdit>("EditHladajJCNARV")->setFocus();  // leaving the country field
        QTest::keyClicks(Ovladac<QLineEdit>("EditHladajJCNARV"), cislo);
        QTest::mouseClick(Ovladac<QPushButton>("BitBtnHladaj"), Qt::LeftButton);  // leaves the number field first
    }

private slots:
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        ZacniTest();
        TFormHlavny::KoniecBezZalohy = true;  // closing in cleanup asks nothing
    }
    void cleanup()
    {
        hlavny.reset();
        SkonciTest();
    }

    void stromFariemAZvierat()
    {
        TestDB::Vykonaj(db(), "INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov) VALUES (3, 'C30003', 'Bez zvierat')");
        Zobraz();
        QCOMPARE(Uzly(Strom()), (QStringList{
                                                     "Farmy|0",
                                                     "  Farma: A10001|1",
                                                     "    SK 000000000101|3",
                                                     "    SK 000000000102|2",
                                                     "    SK 000000000103|3",
                                                     "  Farma: B20002|1",
                                                     "    SK 000000000201|3",
                                                     "  Farma: C30003|1",
                                                 }));
        QCOMPARE(Ovladac<QLabel>("PanelStavu0")->text(), QStringLiteral("Počet zvierat: 4"));
        QVERIFY(!Ovladac<QStatusBar>("StatusBarStrom")->isVisible());
        QVERIFY(Strom()->selectedItems().isEmpty());  // nothing selected after start
        QVERIFY(Strom()->topLevelItem(0)->isExpanded());
        QCOMPARE(Strom()->topLevelItem(0)->child(0)->icon(0).cacheKey() != 0, true);
    }

    void najdiUzolBezOhladuNaVelkostPismen()
    {
        Zobraz();
        QCOMPARE(TFormHlavny::NajdiUzol(Strom(), "farma: b20002")->text(0),
                 QStringLiteral("Farma: B20002"));
        QCOMPARE(TFormHlavny::NajdiUzol(Strom(), "sk 000000000201")->text(0),
                 QStringLiteral("SK 000000000201"));
        QVERIFY(!TFormHlavny::NajdiUzol(Strom(), "SK 000000000301"));
        QTreeWidget prazdny;
        QVERIFY(!TFormHlavny::NajdiUzol(&prazdny, "Farmy"));
    }

    void chybaPriStavbeStromu()
    {
        Zobraz();
        TestDB::Vykonaj(db(), "ALTER TABLE RegZv RENAME TO RegZvOdlozene");
        hlavny->NacitajStrom();
        TestDB::Vykonaj(db(), "ALTER TABLE RegZvOdlozene RENAME TO RegZv");
        QCOMPARE(spravy->Zaznam.size(), 1);
        QVERIFY2(spravy->Zaznam[0].Text.startsWith("Chyba: ") && spravy->Zaznam[0].Text.contains("regzv", Qt::CaseInsensitive),
                 qPrintable(spravy->Zaznam[0].Text));
        // The farms and their counts are read in one statement: the tree keeps its root.
        QCOMPARE(Uzly(Strom()), (QStringList{"Farmy|0"}));
        QVERIFY(Strom()->topLevelItem(0)->isExpanded());
        QCOMPARE(Ovladac<QLabel>("PanelStavu0")->text(), QStringLiteral("Počet zvierat: 0"));
    }

    // A handler run between farms (a window closed, a farm chosen) looks a
    // farm up and asks for a new tree while this one is being built.
    void prestavbaPocasStavby()
    {
        Zobraz();
        int prestavby = 0;
        QTimer::singleShot(0, hlavny.get(), [&] {
            TestDB::Vykonaj(db(), "INSERT INTO RegZv (ZVStat, JCNARV, Farma_ID, Pohlavie) VALUES ('SK', '000000000202', 2, '2')");
            QCOMPARE(dm->FarmaPodlaCisla(QStringLiteral("B20002")).value().Farma_ID, 2);
            hlavny->NacitajStrom();
            ++prestavby;
        });
        hlavny->NacitajStrom();
        QCOMPARE(prestavby, 1);
        // The deferred rebuild leaves what a plain build gives, the new animal included.
        const QStringList poPrestavbe = Uzly(Strom());
        QVERIFY(poPrestavbe.contains("    SK 000000000202|2"));
        hlavny->NacitajStrom();
        QCOMPARE(poPrestavbe, Uzly(Strom()));
        QCOMPARE(Ovladac<QLabel>("PanelStavu0")->text(), QStringLiteral("Počet zvierat: 5"));
    }

    // A herd too big to open whole: the current farm opens with its animals,
    // every other farm reads them when it is opened; the search still
    // reaches an animal of a farm not opened yet.
    void velkyStrom()
    {
        VYKONAJ_SQL(db(), "INSERT INTO RegZv (Farma_ID, ZVStat, JCNARV, Pohlavie) "
                          "SELECT 2, 'SK', LPAD(1000 + seq, 12, '0'), IF(seq MOD 2 = 0, '2', '1') FROM seq_1_to_5000");
        Zobraz();
        QCOMPARE(Ovladac<QLabel>("PanelStavu0")->text(), QStringLiteral("Počet zvierat: 5004"));
        QCOMPARE(Uzly(Strom()), (QStringList{"Farmy|0", "  Farma: A10001|1", "    SK 000000000101|3",
                                             "    SK 000000000102|2", "    SK 000000000103|3", "  Farma: B20002|1"}));
        QTreeWidgetItem *farma = TFormHlavny::NajdiUzol(Strom(), "Farma: B20002");
        QVERIFY(TFormHlavny::NajdiUzol(Strom(), "Farma: A10001")->isExpanded());
        QVERIFY(!farma->isExpanded());
        QCOMPARE(farma->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);

        farma->setExpanded(true);
        QCOMPARE(farma->childCount(), 5001);
        QCOMPARE(Uzly(Strom()).mid(6, 3),
                 (QStringList{"    SK 000000000201|3", "    SK 000000001001|3", "    SK 000000001002|2"}));
        farma->setExpanded(false);
        farma->setExpanded(true);  // read once
        QCOMPARE(farma->childCount(), 5001);

        hlavny->NacitajStrom();
        Hladaj("", "6000");
        QVERIFY(spravy->Zaznam.isEmpty());
        QCOMPARE(Strom()->currentItem()->text(0), QStringLiteral("SK 000000006000"));
        QCOMPARE(hlavny->AktCisFarmy, QStringLiteral("B20002"));
    }

    void hladanie_data()
    {
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("najdene");
        QTest::addColumn<QString>("sprava");
        QTest::newRow("malé písmená a krátke číslo") << "sk" << "201" << "SK 000000000201" << "";
        QTest::newRow("bez štátu") << "" << "000000000102" << "SK 000000000102" << "";
        QTest::newRow("mimo fariem") << "SK" << "301" << ""
                                     << "Nenašiel som zviera s ušným číslom SK 000000000301";
        QTest::newRow("prázdne číslo") << "" << "" << "" << "Nenašiel som zviera s ušným číslom SK 000000000000";
    }
    void hladanie()
    {
        QFETCH(QString, stat);
        QFETCH(QString, cislo);
        QFETCH(QString, najdene);
        QFETCH(QString, sprava);
        Zobraz();
        Hladaj(stat, cislo);
        if (najdene.isEmpty()) {
            QCOMPARE(spravy->Texty(), QStringList{sprava});
            QVERIFY(Strom()->selectedItems().isEmpty());
            QVERIFY(!Ovladac<QLineEdit>("EditHladajJCNARV")->text().isEmpty());  // the fields keep their text
        } else {
            QVERIFY(spravy->Zaznam.isEmpty());
            QCOMPARE(Strom()->currentItem()->text(0), najdene);
            QCOMPARE(hlavny->HladaneZviera, najdene);
            QVERIFY(Ovladac<QLineEdit>("EditHladajStat")->text().isEmpty());
            QVERIFY(Ovladac<QLineEdit>("EditHladajJCNARV")->text().isEmpty());
        }
    }

    void aktualnaFarmaNasledujeVyber()
    {
        Zobraz();
        QCOMPARE(hlavny->AktFarmaID, 1);
        // An animal on the second farm makes that farm current, and it is stored at once.
        Strom()->setCurrentItem(TFormHlavny::NajdiUzol(Strom(), "SK 000000000201"));
        QCOMPARE(hlavny->AktFarmaID, 2);
        QCOMPARE(hlavny->AktCisFarmy, QStringLiteral("B20002"));
        QCOMPARE(hlavny->AktNazovFarmy, QStringLiteral("Agrofarma Horné Lúky"));
        QCOMPARE(hlavny->HladaneZviera, QStringLiteral("SK 000000000201"));
        QCOMPARE(Ovladac<QLabel>("LabelVyber")->text(), QStringLiteral("Aktuálna farma B20002 Agrofarma Horné Lúky"));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CONCAT(IRPar_ID, '/', CisFarmy) FROM irpar").toString(),
                 QStringLiteral("2/B20002"));

        // A farm node.
        Strom()->setCurrentItem(TFormHlavny::NajdiUzol(Strom(), "Farma: A10001"));
        QCOMPARE(hlavny->AktFarmaID, 1);
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CONCAT(IRPar_ID, '/', CisFarmy) FROM irpar").toString(),
                 QStringLiteral("1/A10001"));

        // The root changes nothing.
        Strom()->setCurrentItem(Strom()->topLevelItem(0));
        QCOMPARE(hlavny->AktFarmaID, 1);

        // The next start restores the farm chosen last.
        Strom()->setCurrentItem(TFormHlavny::NajdiUzol(Strom(), "Farma: B20002"));
        hlavny.reset();
        Zobraz();
        QCOMPARE(hlavny->AktFarmaID, 2);
        QCOMPARE(Ovladac<QLabel>("LabelVyber")->text(), QStringLiteral("Aktuálna farma B20002 Agrofarma Horné Lúky"));

        // Rebuilding leaves no node selected.
        Strom()->setCurrentItem(TFormHlavny::NajdiUzol(Strom(), "Farma: B20002"));
        QCOMPARE(Strom()->selectedItems().size(), 1);
        hlavny->NacitajStrom();
        QVERIFY(Strom()->selectedItems().isEmpty());
    }

    void vyberFarmyVOkneVlastnychFariem()
    {
        Zobraz();
        QStringList polozky;
        QTimer::singleShot(0, this, [&polozky] {
            auto *okno = qobject_cast<TFormNaseFarmy *>(QApplication::activeModalWidget());
            if (!okno)
                return;
            auto *farmy = TestOkno::Ovladac<QComboBox>(okno, "ComboBoxNFarmy");
            for (int i = 0; i < farmy->count(); ++i)
                polozky << farmy->itemText(i);
            farmy->setCurrentIndex(1);
            TestOkno::Ovladac<QPushButton>(okno, "BitBtnOK")->click();
            okno->close();
        });
        Prikaz("VyberFarmy")->trigger();
        QCOMPARE(polozky, (QStringList{"A10001 PD Dolný Háj", "B20002 Agrofarma Horné Lúky"}));
        QCOMPARE(hlavny->AktFarmaID, 2);
        QCOMPARE(Ovladac<QLabel>("LabelVyber")->text(), QStringLiteral("Aktuálna farma B20002 Agrofarma Horné Lúky"));
        QCOMPARE(Strom()->currentItem()->text(0), QStringLiteral("Farma: B20002"));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT CONCAT(IRPar_ID, '/', CisFarmy) FROM irpar").toString(),
                 QStringLiteral("2/B20002"));

        // Without own farms there is nothing to choose from.
        TestDB::Vykonaj(db(), "DELETE FROM FarlLic");
        Prikaz("VyberFarmy")->trigger();
        Prikaz("MojeFarmy")->trigger();
        QCOMPARE(spravy->Texty(), (QStringList{"Nie sú evidované žiadne licenčné farmy !",
                                               "Nie sú evidované žiadne licenčné farmy !"}));
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Zoznam fariem"));
    }

    // A purchase recorded in the arrival window, opened from the menu on the
    // current farm, shows in the tree once the window is closed.
    void novyPrisunNaAktualnuFarmu()
    {
        Zobraz();
        Strom()->setCurrentItem(TFormHlavny::NajdiUzol(Strom(), "Farma: B20002"));
        Prikaz("NovyPrisun")->trigger();
        auto *okno = qobject_cast<TFormNovyPrisun *>(QApplication::activeModalWidget());
        QVERIFY(okno);
        QVERIFY(QTest::qWaitForWindowActive(okno));
        using TestOkno::Ovladac;
        auto *udalost = Ovladac<TLookupCombo>(okno, "DBLookupComboBoxUdalost");
        udalost->setFocus();
        udalost->setCurrentIndex(udalost->findText("00 ", Qt::MatchStartsWith));
        Ovladac<QPushButton>(okno, "BitBtnKoniec")->setFocus();  // leaves the event
        Ovladac<TLookupCombo>(okno, "DBLookupComboBoxZvieraStat")->NastavKluc("SK");
        Ovladac<QLineEdit>(okno, "DBEditZvieraCislo")->setText("000000000555");
        Ovladac<QLineEdit>(okno, "DBEditFarmaPrisunu")->setText("C33333");
        Ovladac<TRadioHodnoty>(okno, "DBRadioGroupPohlavie")->NastavHodnotu("2");
        Ovladac<TLookupCombo>(okno, "DBLookupComboBoxPlemeno1")->NastavKluc("SS");
        Ovladac<QLineEdit>(okno, "DBEditkrv1")->setText("100");
        QTest::mouseClick(Ovladac<QPushButton>(okno, "BitBtnUloz"), Qt::LeftButton);
        okno->reject();
        // The window recorded the arrival onto the farm it was opened for.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT Farma_ID FROM pohyby WHERE JCNARV = '000000000555'").toInt(), 2);
        QCOMPARE(spravy->Texty(), QStringList{"Prísun bol vložený."});
        QTreeWidgetItem *kupene = TFormHlavny::NajdiUzol(Strom(), "SK 000000000555");
        QVERIFY(kupene);
        QCOMPARE(kupene->parent()->text(0), QStringLiteral("Farma: B20002"));
        QCOMPARE(kupene->data(0, Qt::UserRole).toInt(), static_cast<int>(TDruhUzla::Samec));
    }

    // A sale to another own farm, recorded in the departure window opened
    // from the menu on the current farm: once the window is closed the
    // animal is in the tree under that farm, with its arrival there.
    void novyOdsunNaVlastnuFarmu()
    {
        Zobraz();
        Strom()->setCurrentItem(TFormHlavny::NajdiUzol(Strom(), "Farma: A10001"));
        Prikaz("NovyOdsun")->trigger();
        auto *okno = qobject_cast<TFormOdsun *>(QApplication::activeModalWidget());
        QVERIFY(okno);
        QVERIFY(QTest::qWaitForWindowActive(okno));
        using TestOkno::Ovladac;
        Ovladac<QLineEdit>(okno, "MaskEditZvieraStat")->setText("SK");
        Ovladac<QLineEdit>(okno, "MaskEditZvieraCislo")->setText("101");
        QTest::mouseClick(Ovladac<QPushButton>(okno, "ButtonVyhladaj"), Qt::LeftButton);
        QTest::mouseClick(Ovladac<QPushButton>(okno, "ButtonVyberZviera"), Qt::LeftButton);
        QCOMPARE(Ovladac<QListWidget>(okno, "ListBoxVyber")->count(), 1);
        auto *udalost = Ovladac<TLookupCombo>(okno, "DBLookupComboBoxUdalost");
        udalost->setFocus();
        udalost->setCurrentIndex(udalost->findText("00 ", Qt::MatchStartsWith));
        Ovladac<QLineEdit>(okno, "EditFarmaKam")->setFocus();  // leaves the event
        Ovladac<QLineEdit>(okno, "EditFarmaKam")->setText("B20002");
        spravy->Odpovede << TOdpoved::Nie;  // no movement document
        QTest::mouseClick(Ovladac<QPushButton>(okno, "BitBtnUloz"), Qt::LeftButton);
        QTest::mouseClick(Ovladac<QPushButton>(okno, "BitBtnKoniec"), Qt::LeftButton);
        QCOMPARE(spravy->Texty(), QStringList({"Odsun 1 zvierat bol vložený.",
                                               "Automatický prísun 1 zvierat na vlastnú farmu bol vložený.",
                                               "Chceš vytvoriť doklad premiestnenia  ? "}));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT COUNT(*) FROM pohyby WHERE Farma_ID = 2 AND Udal_ID = 18"
                                       " AND JCNARV = '000000000101'").toInt(), 1);
        QTreeWidgetItem *predana = TFormHlavny::NajdiUzol(Strom(), "SK 000000000101");
        QVERIFY(predana);
        QCOMPARE(predana->parent()->text(0), QStringLiteral("Farma: B20002"));
    }

    // The commands that work on the current farm wait for one: with no farm
    // stored, or with a stored farm that is gone, the new arrival and the
    // movement document (menu items and toolbar buttons) are disabled and open
    // nothing; a farm chosen in the tree or in the own-farms window enables them.
    void prikazyCakajuNaAktualnuFarmu_data()
    {
        QTest::addColumn<QString>("ulozena");  // irpar.CisFarmy
        QTest::addColumn<QString>("vyber");    // the node selected, or "okno": the own-farms window
        QTest::addColumn<int>("farma");
        QTest::newRow("bez farmy, farma v strome") << "" << "Farma: B20002" << 2;
        QTest::newRow("bez farmy, zviera v strome") << "" << "SK 000000000101" << 1;
        QTest::newRow("farma už nejestvuje, farma v strome") << "Z99999" << "Farma: A10001" << 1;
        QTest::newRow("farma už nejestvuje, moje farmy") << "Z99999" << "okno" << 2;
    }
    void prikazyCakajuNaAktualnuFarmu()
    {
        QFETCH(QString, ulozena);
        QFETCH(QString, vyber);
        QFETCH(int, farma);
        TestDB::Vykonaj(db(), "UPDATE irpar SET CisFarmy = '" + ulozena + "'");
        Zobraz();
        QCOMPARE(hlavny->AktFarmaID, 0);
        // The commands whose windows exist, with their toolbar buttons and windows.
        const QList<std::pair<QAction *, QString>> prikazy = {{Prikaz("NovyPrisun"), "FormNovyPrisun"},
                                                              {Prikaz("OpravaPrisunu"), "FormOpravaPrisunu"},
                                                              {Prikaz("NovyOdsun"), "FormOdsun"},
                                                              {Prikaz("OpravaOdsunu"), "FormOpravaOdsunu"},
                                                              {Prikaz("Premiestnenie"), "FormPremiestnenie"},
                                                              {Prikaz("Hlasenie"), "FormHlasenie"}};
        for (const auto &[prikaz, okno] : prikazy) {
            QAction *tlacidlo = hlavny->findChild<QAction *>("ToolButton" + prikaz->objectName());
            QVERIFY(tlacidlo);
            QVERIFY(!prikaz->isEnabled());
            QVERIFY(!tlacidlo->isEnabled());
            QCOMPARE(OtvoreneOkno(tlacidlo), QString());
            QCOMPARE(OtvoreneOkno(prikaz), QString());
        }
        // Selecting the root makes no farm current.
        Strom()->setCurrentItem(Strom()->topLevelItem(0));
        QVERIFY(!Prikaz("NovyPrisun")->isEnabled());

        if (vyber == "okno") {
            QTimer::singleShot(0, this, [] {
                if (auto *okno = qobject_cast<TFormNaseFarmy *>(QApplication::activeModalWidget())) {
                    TestOkno::Ovladac<QComboBox>(okno, "ComboBoxNFarmy")->setCurrentIndex(1);
                    TestOkno::Ovladac<QPushButton>(okno, "BitBtnOK")->click();
                    okno->close();
                }
            });
            Prikaz("VyberFarmy")->trigger();
        } else {
            Strom()->setCurrentItem(TFormHlavny::NajdiUzol(Strom(), vyber));
        }
        QCOMPARE(hlavny->AktFarmaID, farma);
        for (const auto &[prikaz, okno] : prikazy) {
            QAction *tlacidlo = hlavny->findChild<QAction *>("ToolButton" + prikaz->objectName());
            QVERIFY(prikaz->isEnabled());
            QVERIFY(tlacidlo->isEnabled());
            QCOMPARE(OtvoreneOkno(tlacidlo), okno);
        }
    }

    // The batch windows open on the current farm from their menu items.
    void davkoveOkna()
    {
        Zobraz();
        Strom()->setCurrentItem(TFormHlavny::NajdiUzol(Strom(), "Farma: A10001"));
        QCOMPARE(OtvoreneOkno(Prikaz("PrirMajitelZviera")), QStringLiteral("FormZvieraMajitel"));
        QCOMPARE(OtvoreneOkno(Prikaz("ZmenaUzitZam")), QStringLiteral("FormUzitZam"));
    }

    // The import from the menu: the file chosen in the installation's
    // vstup folder, the animal on the farm the file names (not the current
    // one) and in the tree, and without a female no overview.
    void importZInejFarmy()
    {
        Zobraz();
        const QString vstup = QDir(dm->Nastavenia().Koren).filePath("vstup");
        QVERIFY(QDir().mkpath(vstup));
        const QString cesta = QDir(vstup).filePath("E C33333 B20002_0_ 2024.03.10_HD_.xml");
        QFile subor(cesta);
        QVERIFY(subor.open(QIODevice::WriteOnly));
        subor.write("<narv><ZDROJ_REG_CISLO>C33333</ZDROJ_REG_CISLO><CIEL_REG_CISLO>B20002</CIEL_REG_CISLO>"
                    "<DATUM>2024-03-10</DATUM><riadky><riadok><ZVStat>SK</ZVStat><JCNARV>000000000601</JCNARV>"
                    "<DatNar>2023-01-01</DatNar><Pohlavie>2</Pohlavie></riadok></riadky></narv>");
        subor.close();
        spravy->Subory << cesta;
        spravy->Odpovede << TOdpoved::Ano << TOdpoved::Nie;
        Prikaz("ImportzXML1")->trigger();
        QFile::remove(cesta);
        QCOMPARE(spravy->Dialogy.size(), 1);
        QCOMPARE(spravy->Dialogy.first().Titulok,
                 QStringLiteral("Výber XML dokumentu pre prísun od registrovaného chovateľa"));
        QCOMPARE(spravy->Dialogy.first().Subor, QDir(vstup).filePath("ShowReportHD.xml"));
        QCOMPARE(spravy->Texty().mid(3),
                 (QStringList{"Import zvierat zo súboru od registrovaného chovateľa z farmy \"C33333\" na tunajšiu "
                              "farmu \"B20002\" prebehol v poriadku. \n\rPočet naimportovaných zvierat: 1.",
                              "V zozname prisúvaných zvierat nie je samica.\n\rPreto nezobrazím prehľad podľa "
                              "úžitkového zamerania."}));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT Farma_ID FROM RegZv WHERE JCNARV = '000000000601'").toInt(), 2);
        QTreeWidgetItem *zviera = TFormHlavny::NajdiUzol(Strom(), "SK 000000000601");
        QVERIFY(zviera);
        QCOMPARE(zviera->parent()->text(0), QStringLiteral("Farma: B20002"));
    }

    // Females among the imported animals: the overview counts them by
    // production type, and its button opens the production-type change on
    // the arrived females, dated with the move.
    void importSamic()
    {
        Zobraz();
        const QString cesta = QDir(dm->Nastavenia().Koren).filePath("vstup/E C33333 B20002_0_ 2024.03.10_HD_.xml");
        QVERIFY(QDir().mkpath(QFileInfo(cesta).path()));
        QFile subor(cesta);
        QVERIFY(subor.open(QIODevice::WriteOnly));
        subor.write("<narv><ZDROJ_REG_CISLO>C33333</ZDROJ_REG_CISLO><CIEL_REG_CISLO>B20002</CIEL_REG_CISLO>"
                    "<DATUM>2024-03-10</DATUM><riadky>"
                    "<riadok><ZVStat>SK</ZVStat><JCNARV>000000000602</JCNARV><Pohlavie>1</Pohlavie>"
                    "<SucklerCow>true</SucklerCow></riadok>"
                    "<riadok><ZVStat>SK</ZVStat><JCNARV>000000000603</JCNARV><Pohlavie>1</Pohlavie></riadok>"
                    "<riadok><ZVStat>SK</ZVStat><JCNARV>000000000604</JCNARV><Pohlavie>2</Pohlavie></riadok>"
                    "</riadky></narv>");
        subor.close();
        spravy->Subory << cesta;
        spravy->Odpovede << TOdpoved::Ano << TOdpoved::Nie;
        QStringList prehlad;
        // The tree's rebuild lets events through before the overview shows:
        // the timer waits for the overview.
        QTimer prehladu;
        connect(&prehladu, &QTimer::timeout, this, [&prehlad] {
            auto *okno = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!okno || okno->objectName() != "FormPrehladUZ")
                return;
            const QAbstractItemModel *m = TestOkno::Ovladac<QTableView>(okno, "DBGridPrehladUz")->model();
            for (int i = 0; i < m->rowCount(); ++i)
                prehlad << m->index(i, 0).data().toString() + "|" + m->index(i, 1).data().toString();
            prehlad.sort();
            TestOkno::Ovladac<QPushButton>(okno, "BitBtn1")->click();
        });
        prehladu.start(20);
        Prikaz("ImportzXML1")->trigger();
        prehladu.stop();
        QFile::remove(cesta);
        QCOMPARE(spravy->Texty().mid(3),
                 (QStringList{"Import zvierat zo súboru od registrovaného chovateľa z farmy \"C33333\" na tunajšiu "
                              "farmu \"B20002\" prebehol v poriadku. \n\rPočet naimportovaných zvierat: 3.",
                              "Zobrazím prehľad počtu prisunutých samíc podľa úžitkového zamerania.\n\r\n\rAk budete "
                              "chcieť zmeniť úžitkové zameranie, stlačte tlačidlo Zmena úžitkového zamerania."}));
        QCOMPARE(prehlad, (QStringList{"bez úžit.zamerania|1", "dojnica|1"}));
        auto *zmena = hlavny->findChild<QDialog *>("FormUzitZam");
        QVERIFY(zmena->isVisible());
        const QAbstractItemModel *ponuka = TestOkno::Ovladac<QTableView>(zmena, "DBGridPonuka")->model();
        QStringList samice;
        for (int i = 0; i < ponuka->rowCount(); ++i)
            samice << ponuka->index(i, 1).data().toString();
        samice.sort();
        QCOMPARE(samice, (QStringList{"000000000602", "000000000603"}));
        QVERIFY(TestOkno::Ovladac<QCheckBox>(zmena, "CheckBox1")->isChecked());
        QCOMPARE(TestOkno::Ovladac<TDatum>(zmena, "DateTimePickerDatZmeny")->date(), QDate(2024, 3, 10));
        zmena->close();
    }

    void farmySRAMajiteliaBezVyberu()
    {
        Zobraz();
        bool vyberFariem = true;
        bool vyberMajitela = true;
        QTimer::singleShot(0, this, [&vyberFariem] {
            if (auto *okno = qobject_cast<TFormSFarmy *>(QApplication::activeModalWidget())) {
                vyberFariem = TestOkno::Ovladac<QPushButton>(okno, "BitBtnVyber")->isVisible();
                okno->reject();
            }
        });
        Prikaz("FarmySR")->trigger();
        QTimer::singleShot(0, this, [&vyberMajitela] {
            if (auto *okno = qobject_cast<TFormMajitelia *>(QApplication::activeModalWidget())) {
                vyberMajitela = TestOkno::Ovladac<QPushButton>(okno, "BitBtnVyber")->isVisible();
                okno->reject();
            }
        });
        Prikaz("Majitelia")->trigger();
        QVERIFY(!vyberFariem);
        QVERIFY(!vyberMajitela);
    }

    // Every command of the menu, reached by the keyboard as the user does:
    // Alt with the menu's accelerator, then each submenu's and the command's
    // own (one without an accelerator from its item). What it opens: a window by its name, a question or a file dialog
    // by its caption (answered "Nie" or cancelled), a tab of the farm view,
    // or the end of the program.
    void prikazyZKlavesnice_data()
    {
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QString>("prikaz");
        QTest::addColumn<QString>("otvori");
        for (const TPrikazZKlavesnice &p : PrikazyZKlavesnice())
            QTest::newRow(p.Prikaz) << p.Klavesy << QString::fromLatin1(p.Prikaz) << p.Otvori;
    }
    void prikazyZKlavesnice()
    {
        QFETCH(QString, klavesy);
        QFETCH(QString, prikaz);
        QFETCH(QString, otvori);
        Zobraz();
        TFormHlavny::KoniecBezZalohy = true;  // "&Koniec" asks nothing here
        Strom()->setCurrentItem(TFormHlavny::NajdiUzol(Strom(), "Farma: A10001"));
        // The command is the one the keys reach, of the caption they spell.
        QAction *akcia = Prikaz(qPrintable(prikaz));
        QVERIFY(akcia->isEnabled());
        // A caption without an accelerator is reached from its item only.
        QCOMPARE(QKeySequence::mnemonic(akcia->text()),
                 klavesy.isEmpty() ? QKeySequence() : QKeySequence(QStringLiteral("Alt+") + klavesy.back().toUpper()));
        spravy->Odpovede << TOdpoved::Nie;
        spravy->Subory << QString();
        bool spusteny = false;
        connect(akcia, &QAction::triggered, this, [&spusteny] { spusteny = true; });
        const QString okno = OtvoreneOkno([this, &klavesy, akcia] {
            if (klavesy.isEmpty()) {
                akcia->trigger();
                return;
            }
            // Alt+P names two menus ("&Pohyby", "&Pomoc"): pressed again
            // after Esc, it opens the other one, as for the user.
            Klaves(hlavny.get(), klavesy[0], Qt::AltModifier);
            if (!ObsahujePrikaz(qobject_cast<QMenu *>(QApplication::activePopupWidget()), akcia)) {
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                Klaves(hlavny.get(), klavesy[0], Qt::AltModifier);
            }
            for (qsizetype i = 1; i < klavesy.size(); ++i) {
                QWidget *menu = QApplication::activePopupWidget();
                QVERIFY2(menu, qPrintable(klavesy.left(i)));
                Klaves(menu, klavesy[i]);
            }
        });
        QVERIFY(spusteny);
        QString vysledok = okno;
        if (vysledok.isEmpty() && !spravy->Zaznam.isEmpty())
            vysledok = "otázka " + spravy->Zaznam[0].Titulok;
        else if (vysledok.isEmpty() && !spravy->Dialogy.isEmpty())
            vysledok = "súbor " + spravy->Dialogy[0].Titulok;
        else if (vysledok.isEmpty() && !hlavny->isVisible())
            vysledok = "koniec";
        else if (vysledok.isEmpty()) {
            auto *zalozky = Ovladac<QTabWidget>("PageControlFarma");
            QVERIFY(zalozky->isVisible());
            vysledok = "záložka " + zalozky->tabText(zalozky->currentIndex());
        }
        // The answers a command did not ask for are not its fault.
        spravy->Odpovede.clear();
        spravy->Subory.clear();
        QCOMPARE(vysledok, otvori);
    }

    // The rows above cover every command of the menu's table but the three
    // whose windows only show (the code lists, the manual, the program's
    // version), which open from their items.
    void prikazyMenuOtvaraju()
    {
        Zobraz();
        QCOMPARE(OtvoreneOkno(Prikaz("ciselniky")), QStringLiteral("FormCiselniky"));
        QCOMPARE(OtvoreneOkno(Prikaz("Oprograme1")), QStringLiteral("FormOPrograme"));
        Prikaz("Prruka1")->trigger();
        QTRY_VERIFY(Ovladac<QWidget>("FormPrirucka")->isVisible());
        Ovladac<QWidget>("FormPrirucka")->close();

        QStringList preverene = {"ciselniky", "Oprograme1", "Prruka1"};
        for (const TPrikazZKlavesnice &p : PrikazyZKlavesnice())
            preverene << QString::fromLatin1(p.Prikaz);
        QStringList vTabulke;
        for (const TFormHlavny::TPrikazMenu &p : TFormHlavny::PrikazyMenu())
            if (p.Meno)
                vTabulke << QString::fromLatin1(p.Meno);
        preverene.sort();
        vTabulke.sort();
        QCOMPARE(vTabulke, preverene);
    }

    void prikazyMenu()
    {
        Zobraz();
        QStringList menu;
        for (QAction *hlavne : hlavny->menuBar()->actions()) {
            menu << hlavne->text();
            for (QAction *a : hlavne->menu()->actions()) {
                if (a->isSeparator())
                    menu << "-";
                else if (a->menu())
                    for (QAction *b : a->menu()->actions())
                        menu << a->text() + " > " + b->text() + (b->isEnabled() ? "" : " (x)");
                else
                    menu << "  " + a->text() + (a->isEnabled() ? "" : " (x)");
            }
        }
        QCOMPARE(menu, (QStringList{
                           "&Súbor", "-", "  &Záloha databázy", "  &Obnova databázy",
                           "&Aktualizácia > &Fariem Slovenska", "&Aktualizácia > &Číselníkov", "-",
                           "  &Import zvierat z inej farmy", "-", "  Z&mena úžitkového zamerania",
                           "  &Priradenie majiteľa zvieratám", "-", "  Čistenie databázy", "-", "  &Koniec",
                           "&Farmy a majitelia", "  &Výber farmy", "  &Moje farmy", "  &Farmy SR", "  M&ajitelia",
                           "&Pohyby", "&Prísun > &Nové prísuny", "&Prísun > &Zmena už zapísaných prísunov",
                           "&Odsun > &Nové odsuny", "&Odsun > &Zmena už zapísaných odsunov",
                           "&Hlásenia do NARV", "  &Hlásenie zmien ", "  &Doklad k premiesteniu",
                           "Z&obraziť", "  &Individuálny register", "  &Prehľady pohybov",
                           "  Prehľady &zvierat", "  Číselníky", "&Pomoc", "  Príručka", "  O programe"}));
        QCOMPARE(Prikaz("VyberFarmy")->toolTip(), QStringLiteral("Výber aktuálnej farmy"));

        auto *nastroje = hlavny->findChild<QToolBar *>("ToolBarHlavny");
        QStringList tlacidla;
        for (QAction *a : nastroje->actions())
            tlacidla << (a->isSeparator() ? QStringLiteral("-") : a->toolTip());
        QCOMPARE(tlacidla, (QStringList{"Nový prísun", "Zmena už zapísaných prísunov", "-", "Nový odsun",
                                        "Zmena už zapísaných odsunov", "-", "Hlásenie zmien",
                                        "Doklad k premiestneniu", "-", "Koniec"}));
    }
};

QTEST_MAIN(TestHlavny)
#include "tst_hlavny.moc"
