// The own farms window: the list of own farms, the choice of the current farm
// and the details of a farm.
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "FHlavny.h"
#include "FNaseFarmy.h"
#include "TestDB.h"
#include "TestMriezka.h"
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UNavigatorTabulky.h"
#include "UOvladanie.h"
#include "ZaznamHlavneho.h"

namespace {

// Shown when FarlLic holds no farm; each Priprav call that finds none shows it once.
const QString bezFariem = QStringLiteral("Nie sú evidované žiadne licenčné farmy !");
const QString otazkaZmien = QStringLiteral("Údaje farmy boli zmenené. Uložiť zmeny ?");
// Snapshots read with this query are in key order, so index 0 is farm 1.
const QString sqlFariem = QStringLiteral("SELECT * FROM FarlLic ORDER BY Farma_ID");

// The details edits in tab order, with their labels and FarlLic columns.
struct TDetail
{
    // Object name of a details edit; Stlpec derives the FarlLic column from it.
    const char *edit;
    // Label text as the form shows it, trailing colon or space included, since it is compared
    // exactly.
    const char *popis;
};
// The details edits in tab order, with their labels; detailyVPoradiSPopismi walks the window's tab
// chain against this order.
const TDetail detaily[] = {
    {"DBEditNazov", "Názov"},           {"DBEditUlica", "Ulica"},          {"DBEditPCislo", "Popis.číslo:"},
    {"DBEditPSC", "PSČ:"},              {"DBEditObec", "Obec:"},           {"DBEditDTitulPred", "Titul pred: "},
    {"DBEditDMeno", "Meno:"},           {"DBEditDPriezvisko", "Priezvisko:"}, {"DBEditDTiltulZa", "Titul za:"},
    {"DBEditDPSC", "PSČ:"},             {"DBEditDUlica", "Ulica:"},        {"DBEditDPCislo", "Popis.číslo:"},
    {"DBEditDObec", "Obec:"},           {"DBEditDTelefon", "Telefón"},     {"DBEditDFax", "Fax:"},
    {"DBEditDEmail", "E Mail:"},
};

QString Stlpec(const char *edit)
{
    // Drops the six characters of the edit prefix, so every edit name must be that prefix plus the
    // exact column name, e.g. DBEditDTiltulZa gives DTiltulZa.
    return QString::fromLatin1(edit).mid(6);  // DBEditNazov -> Nazov
}

// The window's controls that the tests use most, by their names.
QLabel *CisloFarmy(const TFormNaseFarmy &okno) { return TestOkno::Ovladac<QLabel>(&okno, "DBTextCisFarmy"); }
QComboBox *ZoznamFariem(const TFormNaseFarmy &okno) { return TestOkno::Ovladac<QComboBox>(&okno, "ComboBoxNFarmy"); }
TNavigatorTabulky *Navigator(const TFormNaseFarmy &okno)
{
    return TestOkno::Ovladac<TNavigatorTabulky>(&okno, "DBNavigatorNFarmy");
}
QLineEdit *Detail(const TFormNaseFarmy &okno, const char *edit) { return TestOkno::Ovladac<QLineEdit>(&okno, edit); }

} // namespace

// Tests of the own farms window in both of its modes, picking the current farm and listing the
// farms. The TZaznamHlavneho record stands in for the main window, except in
// ulozVyberFarmyZmeniAktualnuFarmu, and its Volania show which main-window calls happen. Each test
// builds its own window on the stack.
class TestNaseFarmy : public TTestSDatabazou
{
    Q_OBJECT

private:
    // init sets the current farm to farm 1, whose number and name match the prepared rows.
    TZaznamHlavneho hlavny;

    // Reads one column of one farm from the database; NULL comes back as <NULL>, so an empty
    // stored text reads as an empty string. The column text is pasted into the SQL, which lets
    // callers pass an expression such as CONCAT_WS.
    QString Farma(int id, const QString &stlpec)
    {
        return TestDB::Hodnota(db(), QStringLiteral("SELECT IFNULL(%1, '<NULL>') FROM FarlLic WHERE Farma_ID=%2")
                                         .arg(stlpec)
                                         .arg(id))
            .toString();
    }

    // A server-side failure of every change of FarlLic, dropped again when the guard ends.
    auto ZamkniFarmy()
    {
        // The trigger fires before every UPDATE of FarlLic and fails it with its own message,
        // which the window then shows after "Chyba: ".
        TestDB::Vykonaj(db(), "CREATE TRIGGER farllic_zamok BEFORE UPDATE ON FarlLic FOR EACH ROW "
                              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'farmy sú zamknuté'");
        // Returned by value, so the caller's scope decides how long updates keep failing.
        return qScopeGuard([this] { TestDB::Vykonaj(db(), "DROP TRIGGER IF EXISTS farllic_zamok"); });
    }

private slots:
    void initTestCase() { PripravDatabazu(); }
    void init()
    {
        ZacniTest();
        hlavny.Volania.clear();
        hlavny.AktFarmaID = 1;
        hlavny.AktCisFarmy = "A10001";
        hlavny.AktNazovFarmy = "PD Dolný Háj";
    }
    void cleanup() { SkonciTest(); }

    // With no farms neither mode prepares: both calls return false and each shows the error once,
    // titled Zoznam farmy with the error icon.
    void bezVlastnychFariemSaNeotvori()
    {
        TestDB::Vykonaj(db(), "DELETE FROM FarlLic");
        TFormNaseFarmy okno(*dm, hlavny);
        QVERIFY(!okno.PripravVyber());
        QVERIFY(!okno.PripravZoznam());
        QCOMPARE(spravy->Texty(), (QStringList{bezFariem, bezFariem}));
        QCOMPARE(spravy->Zaznam[0].Titulok, QStringLiteral("Zoznam fariem"));
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
    }

    void detailyVPoradiSPopismi()
    {
        TFormNaseFarmy okno(*dm, hlavny);
        QVERIFY(okno.PripravZoznam());
        // The label is looked for in every form layout of the details group, because the edits may
        // sit in more than one layout.
        const auto popisPola = [&okno](QWidget *pole) -> QString {
            const auto *skupina = TestOkno::Ovladac<QGroupBox>(&okno, "GroupBoxDetaily");
            for (QFormLayout *formular : skupina->findChildren<QFormLayout *>())
                if (auto *popis = qobject_cast<QLabel *>(formular->labelForField(pole)))
                    return popis->text();
            // A field without a label gives this text, so a missing label fails the comparison by
            // name.
            return QStringLiteral("<bez popisu>");
        };
        QCOMPARE(popisPola(CisloFarmy(okno)), QStringLiteral("Register"));
        QWidget *pole = Detail(okno, "DBEditNazov");
        for (const TDetail &detail : detaily) {
            QCOMPARE(pole->objectName(), QLatin1String(detail.edit));
            QCOMPARE(popisPola(pole), QString::fromUtf8(detail.popis));
            // DalsiOvladac gives the next control in tab order, which the next entry of detaily
            // must match.
            pole = DalsiOvladac(&okno, pole);
        }
        // After the last detail the chain leaves the line edits.
        QVERIFY(!qobject_cast<QLineEdit *>(pole));  // the last detail hands over to the buttons
        QCOMPARE(CisloFarmy(okno)->toolTip(), QStringLiteral("Registračné číslo aktuálnej farmy"));
        QCOMPARE(Detail(okno, "DBEditNazov")->toolTip(), QStringLiteral("názov aktuálnej farmy"));
    }

    // Farm 3 has no name, so its item reads "C30003 ", the number and a space.
    void vyberPonukneFarmyAPredvoliAktualnu_data()
    {
        QTest::addColumn<int>("aktFarmaId");
        QTest::addColumn<int>("polozka");
        QTest::addColumn<QString>("cisFarmy");
        QTest::newRow("aktuálna prvá") << 1 << 0 << "A10001";
        QTest::newRow("aktuálna druhá") << 2 << 1 << "B20002";
        QTest::newRow("aktuálna bez mena") << 3 << 2 << "C30003";
        // A current farm that is gone: the first one is shown, never an empty farm.
        QTest::newRow("aktuálna nejestvuje") << 99 << 0 << "A10001";
    }
    void vyberPonukneFarmyAPredvoliAktualnu()
    {
        QFETCH(int, aktFarmaId);
        QFETCH(int, polozka);
        QFETCH(QString, cisFarmy);
        // Farm 3 is inserted for every row, so the list always holds three items.
        TestDB::Vykonaj(db(), "INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov) VALUES (3, 'C30003', NULL)");
        hlavny.AktFarmaID = aktFarmaId;
        TFormNaseFarmy okno(*dm, hlavny);
        QVERIFY(okno.PripravVyber());
        okno.show();
        QCOMPARE(okno.windowTitle(), QStringLiteral("Licenčné farmy - vyber aktualnej farmy"));
        QVERIFY(TestOkno::Ovladac<QGroupBox>(&okno, "GroupBoxVyberFarmy")->isVisible());
        QVERIFY(TestOkno::Ovladac<QPushButton>(&okno, "BitBtnOK")->isVisible());
        QVERIFY(!TestOkno::Ovladac<QGroupBox>(&okno, "GroupBoxZoznamFarmy")->isVisible());
        QVERIFY(!Navigator(okno)->isVisible());
        QStringList polozky;
        QList<int> idcka;
        // Each item's data holds its Farma_ID, in the same order as the texts.
        for (int i = 0; i < ZoznamFariem(okno)->count(); ++i) {
            polozky << ZoznamFariem(okno)->itemText(i);
            idcka << ZoznamFariem(okno)->itemData(i).toInt();
        }
        QCOMPARE(polozky, (QStringList{"A10001 PD Dolný Háj", "B20002 Agrofarma Horné Lúky", "C30003 "}));
        QCOMPARE(idcka, (QList<int>{1, 2, 3}));
        QCOMPARE(ZoznamFariem(okno)->currentIndex(), polozka);
        // The shown farm follows the item chosen in the list.
        QCOMPARE(CisloFarmy(okno)->text(), cisFarmy);
        // Preparing the picking mode calls SkryPohlady once.
        QCOMPARE(hlavny.Volania, QStringList{"SkryPohlady"});
    }

    // The current farm is farm 1; saving its details also renames it in the main record and calls
    // ZobrazAktFarmu, while saving another farm leaves the main record alone.
    void ulozDetailyZobrazenejFarmy_data()
    {
        QTest::addColumn<bool>("zoznam");
        QTest::addColumn<int>("polozka");
        QTest::addColumn<int>("farmaId");
        QTest::addColumn<QString>("nazovHlavneho");
        QTest::addColumn<QStringList>("volania");
        // The other farm's row changes, not the current one's.
        QTest::newRow("výber, iná farma") << false << 1 << 2 << "PD Dolný Háj" << QStringList{"SkryPohlady"};
        // The current farm's new name reaches the main window as well.
        QTest::newRow("výber, aktuálna farma") << false << 0 << 1 << "n'\\0"
                                               << QStringList{"SkryPohlady", "ZobrazAktFarmu"};
        QTest::newRow("zoznam, iná farma") << true << 1 << 2 << "PD Dolný Háj" << QStringList{"SkryPohlady"};
    }
    void ulozDetailyZobrazenejFarmy()
    {
        QFETCH(bool, zoznam);
        QFETCH(int, polozka);
        QFETCH(int, farmaId);
        QFETCH(QString, nazovHlavneho);
        QFETCH(QStringList, volania);
        TFormNaseFarmy okno(*dm, hlavny);
        QVERIFY(zoznam ? okno.PripravZoznam() : okno.PripravVyber());
        okno.show();
        // In list mode the navigator chooses the row; in picking mode the combo box does.
        if (zoznam)
            Navigator(okno)->ChodNa(polozka);
        else
            ZoznamFariem(okno)->setCurrentIndex(polozka);
        QCOMPARE(CisloFarmy(okno)->text(), Farma(farmaId, "CisFarmy"));
        // Every detail gets a value of its own, with a quote and a backslash typed in.
        QMap<QString, QString> hodnoty;
        int poradie = 0;
        for (const TDetail &detail : detaily) {
            // Letter, quote, backslash, number: poradie 3 gives d'\3 and poradie 13 gives n'\13,
            // at most five characters, so left(5) keeps each whole.
            const QString hodnota = QStringLiteral("%1'\\%2").arg(QChar(u'a' + poradie % 26)).arg(poradie);
            hodnoty[Stlpec(detail.edit)] = hodnota.left(5);
            Detail(okno, detail.edit)->setText(hodnota);
            ++poradie;
        }
        // The name gets its own value, the one nazovHlavneho expects in the main record when the
        // current farm is saved.
        hodnoty["Nazov"] = "n'\\0";
        Detail(okno, "DBEditNazov")->setText(hodnoty["Nazov"]);
        // 3 - farmaId is the other of farms 1 and 2; its columns are read before the save to show
        // the save does not touch them.
        const QString inaFarma = Farma(3 - farmaId, "CONCAT_WS('|', Nazov, Ulica, Obec, DMeno, DEmail)");

        TestOkno::Ovladac<QPushButton>(&okno, "BitBtnUloz")->click();
        QCOMPARE(spravy->Texty(), QStringList{"Zmeny boli uložené."});
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Informacia);
        for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it)
            QCOMPARE(Farma(farmaId, it.key()), it.value());
        QCOMPARE(Farma(3 - farmaId, "CONCAT_WS('|', Nazov, Ulica, Obec, DMeno, DEmail)"), inaFarma);
        // After the save the window still shows the same farm, and the name edit holds the value
        // read back.
        QCOMPARE(CisloFarmy(okno)->text(), Farma(farmaId, "CisFarmy"));  // still the saved farm
        QCOMPARE(Detail(okno, "DBEditNazov")->text(), hodnoty["Nazov"]);             // read back from the database
        // Saving never changes which farm is current; only its name reaches the main record.
        QCOMPARE(hlavny.AktFarmaID, 1);
        QCOMPARE(hlavny.AktNazovFarmy, nazovHlavneho);
        QCOMPARE(hlavny.Volania, volania);
    }

    // A refused save keeps the typed text, leaves the stored row unchanged and leaves no
    // transaction open.
    void neuspesneUlozenieDetailovSaVrati()
    {
        TFormNaseFarmy okno(*dm, hlavny);
        QVERIFY(okno.PripravVyber());
        Detail(okno, "DBEditNazov")->setText("Nový názov");
        {
            // The lock lasts only for the click; the guard drops the trigger at the end of the
            // block.
            const auto zamok = ZamkniFarmy();
            TestOkno::Ovladac<QPushButton>(&okno, "BitBtnUloz")->click();
        }
        QCOMPARE(spravy->Texty(), QStringList{"Chyba: farmy sú zamknuté"});
        QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Chyba);
        QCOMPARE(Farma(1, "Nazov"), QStringLiteral("PD Dolný Háj"));
        QCOMPARE(TestDB::Hodnota(db(), "SELECT @@in_transaction").toInt(), 0);  // rolled back, not left open
        QCOMPARE(Detail(okno, "DBEditNazov")->text(), QStringLiteral("Nový názov"));     // the typed value stays
    }

    void ulozVyberFarmyZmeniAktualnuFarmu()
    {
        // The real main window is used, so OK must also update its label and the irpar row.
        TFormHlavny hlavne(*dm);
        hlavne.AktFarmaID = 1;
        hlavne.AktCisFarmy = "A10001";
        TFormNaseFarmy okno(*dm, hlavne);
        QVERIFY(okno.PripravVyber());
        okno.show();
        ZoznamFariem(okno)->setCurrentIndex(1);
        TestOkno::Ovladac<QPushButton>(&okno, "BitBtnOK")->click();
        QCOMPARE(hlavne.AktFarmaID, 2);
        QCOMPARE(hlavne.AktCisFarmy, QStringLiteral("B20002"));
        QCOMPARE(hlavne.AktNazovFarmy, QStringLiteral("Agrofarma Horné Lúky"));
        QCOMPARE(TestOkno::Ovladac<QLabel>(&hlavne, "LabelVyber")->text(),
                 QStringLiteral("Aktuálna farma B20002 Agrofarma Horné Lúky"));
        // irpar holds one row afterwards, pointing to farm 2 by both id and number.
        QCOMPARE(TestDB::Hodnota(db(), "SELECT GROUP_CONCAT(CONCAT(IRPar_ID, '/', CisFarmy)) FROM irpar").toString(),
                 QStringLiteral("2/B20002"));
        // OK changes the current farm without closing the window.
        QVERIFY(okno.isVisible());  // the window stays open
        QVERIFY(spravy->Zaznam.isEmpty());
    }

    void zoznamUkladaUpravyRiadku()
    {
        TFormNaseFarmy okno(*dm, hlavny);
        QVERIFY(okno.PripravZoznam());
        okno.show();
        QCOMPARE(okno.windowTitle(), QStringLiteral("Licenčné farmy - zoznam fariem"));
        QVERIFY(TestOkno::Ovladac<QGroupBox>(&okno, "GroupBoxZoznamFarmy")->isVisible());
        QVERIFY(!TestOkno::Ovladac<QGroupBox>(&okno, "GroupBoxVyberFarmy")->isVisible());
        QVERIFY(!TestOkno::Ovladac<QPushButton>(&okno, "BitBtnOK")->isVisible());
        QCOMPARE(TestMriezka::Titulky(*TestOkno::Ovladac<QTableView>(&okno, "DBGridNFarmy")),
                 (QStringList{"Číslo farmy", "Názov farmy"}));
        // Only farms 1 and 2 exist here, as no farm 3 is inserted.
        QCOMPARE(TestOkno::Ovladac<QSqlTableModel>(&okno, "ADOQueryFarLic2")->rowCount(), 2);
        QStringList hinty;
        for (QToolButton *t : Navigator(okno)->findChildren<QToolButton *>())
            hinty << t->toolTip();
        // List mode offers only moving between rows and posting, with no insert, delete or cancel.
        QCOMPARE(hinty, (QStringList{"Prvý záznam", "Predchádzajúci záznam", "Následujúci záznam", "Posledný záznam",
                                     "Potvrdenie opravy"}));
        QCOMPARE(CisloFarmy(okno)->text(), QStringLiteral("A10001"));

        // Leaving an edited row stores what was typed; the rest of the row keeps
        // its values (the farm's save writes the whole row, a missing value as
        // an empty one).
        Navigator(okno)->Tlacidlo(TNavigatorTabulky::Posledny)->click();
        QCOMPARE(CisloFarmy(okno)->text(), QStringLiteral("B20002"));
        QTest::keyClicks(Detail(okno, "DBEditDMeno"), "Maria");
        Navigator(okno)->Tlacidlo(TNavigatorTabulky::Prvy)->click();
        QCOMPARE(CisloFarmy(okno)->text(), QStringLiteral("A10001"));
        // Farm 1's DMeno shows empty, so the typed name stayed with farm 2.
        QCOMPARE(Detail(okno, "DBEditDMeno")->text(), QString());
        QCOMPARE(Farma(2, "DMeno"), QStringLiteral("Maria"));
        QCOMPARE(Farma(2, "DFax"), QString());

        // Post stores the shown row and stays on it.
        Detail(okno, "DBEditPSC")->clear();
        QTest::keyClicks(Detail(okno, "DBEditPSC"), "94002");
        Navigator(okno)->Tlacidlo(TNavigatorTabulky::Potvrd)->click();
        QCOMPARE(Farma(1, "PSC"), QStringLiteral("94002"));
        QCOMPARE(CisloFarmy(okno)->text(), QStringLiteral("A10001"));

        // A failed store keeps the row and what was typed; closing offers to
        // store it, and while the store fails the window stays.
        QTest::keyClicks(Detail(okno, "DBEditDFax"), "0376");
        {
            const auto zamok = ZamkniFarmy();
            // Moving on tries to store the typed fax; the lock refuses it and the row stays
            // current.
            Navigator(okno)->Tlacidlo(TNavigatorTabulky::Nasledujuci)->click();
            QCOMPARE(spravy->Texty(), QStringList{"Chyba: farmy sú zamknuté"});
            QCOMPARE(CisloFarmy(okno)->text(), QStringLiteral("A10001"));
            QCOMPARE(Detail(okno, "DBEditDFax")->text(), QStringLiteral("0376"));
            // Answering Ano makes close try the store again; it is refused once more, so the
            // window stays.
            spravy->Odpovede << TOdpoved::Ano;
            okno.close();
            QVERIFY(okno.isVisible());
        }
        // Once the lock is gone, the same answer stores the fax and the window closes.
        spravy->Odpovede << TOdpoved::Ano;
        okno.close();
        QVERIFY(!okno.isVisible());
        QCOMPARE(Farma(1, "DFax"), QStringLiteral("0376"));
        // Five messages in order: refusal on moving, question and refusal on the first close,
        // question and confirmation on the second.
        QCOMPARE(spravy->Texty(), (QStringList{"Chyba: farmy sú zamknuté", otazkaZmien, "Chyba: farmy sú zamknuté",
                                               otazkaZmien, "Zmeny boli uložené."}));
    }

    // Closing with details typed and not stored asks whether to store them;
    // the answer decides what reaches FarlLic and whether the window stays.
    void zatvorenieSNeulozenymiDetailmi_data()
    {
        QTest::addColumn<bool>("zoznam");
        QTest::addColumn<bool>("escape");  // Esc in the edit, otherwise close() as the close box does
        QTest::addColumn<QString>("napisane");
        // OK queues no answer, because no question is expected.
        QTest::addColumn<TOdpoved>("odpoved");  // OK: no question expected
        QTest::addColumn<bool>("zamknute");     // the store is refused
        QTest::addColumn<bool>("ulozene");
        QTest::addColumn<bool>("otvorene");
        QTest::addColumn<QStringList>("texty");
        // A stored close ends with the confirmation; a refused one with the lock's message.
        const QStringList ulozene{otazkaZmien, "Zmeny boli uložené."};
        const QStringList odmietnute{otazkaZmien, "Chyba: farmy sú zamknuté"};
        QTest::newRow("zoznam, Esc, áno") << true << true << "Jozef" << TOdpoved::Ano << false << true << false
                                          << ulozene;
        QTest::newRow("zoznam, zatvorenie, nie") << true << false << "Jozef" << TOdpoved::Nie << false << false
                                                 << false << QStringList{otazkaZmien};
        QTest::newRow("zoznam, Esc, zrušiť") << true << true << "Jozef" << TOdpoved::Zrusit << false << false << true
                                             << QStringList{otazkaZmien};
        QTest::newRow("výber, zatvorenie, áno") << false << false << "Jozef" << TOdpoved::Ano << false << true
                                                << false << ulozene;
        QTest::newRow("výber, Esc, nie") << false << true << "Jozef" << TOdpoved::Nie << false << false << false
                                         << QStringList{otazkaZmien};
        QTest::newRow("výber, zatvorenie, zrušiť") << false << false << "Jozef" << TOdpoved::Zrusit << false << false
                                                   << true << QStringList{otazkaZmien};
        QTest::newRow("zoznam, uloženie odmietnuté") << true << false << "Jozef" << TOdpoved::Ano << true << false
                                                     << true << odmietnute;
        QTest::newRow("výber, uloženie odmietnuté") << false << true << "Jozef" << TOdpoved::Ano << true << false
                                                    << true << odmietnute;
        QTest::newRow("zoznam bez zmien") << true << true << "" << TOdpoved::OK << false << false << false
                                          << QStringList{};
        QTest::newRow("výber bez zmien") << false << false << "" << TOdpoved::OK << false << false << false
                                         << QStringList{};
    }
    void zatvorenieSNeulozenymiDetailmi()
    {
        QFETCH(bool, zoznam);
        QFETCH(bool, escape);
        QFETCH(QString, napisane);
        QFETCH(TOdpoved, odpoved);
        QFETCH(bool, zamknute);
        QFETCH(bool, ulozene);
        QFETCH(bool, otvorene);
        QFETCH(QStringList, texty);
        TFormNaseFarmy okno(*dm, hlavny);
        QVERIFY(zoznam ? okno.PripravZoznam() : okno.PripravVyber());
        okno.show();
        QCOMPARE(CisloFarmy(okno)->text(), QStringLiteral("A10001"));
        QList<TestDB::TRiadok> ocakavane = TestDB::RiadkyPodlaStlpcov(db(), sqlFariem);
        QTest::keyClicks(Detail(okno, "DBEditDMeno"), napisane);
        // The fax is typed only when a name is typed, so the rows without changes leave every edit
        // untouched.
        QTest::keyClicks(Detail(okno, "DBEditDFax"), napisane.isEmpty() ? QString() : QStringLiteral("0376"));
        if (odpoved != TOdpoved::OK)
            spravy->Odpovede << odpoved;
        // Esc in an edit and close() must both lead to the same question.
        const auto zatvor = [&] {
            if (escape)
                QTest::keyClick(Detail(okno, "DBEditDMeno"), Qt::Key_Escape);
            else
                okno.close();
        };
        // The lock holds only for the closing, and the guard ends with the branch.
        if (zamknute) {
            const auto zamok = ZamkniFarmy();
            zatvor();
        } else {
            zatvor();
        }
        QCOMPARE(spravy->Texty(), texty);
        if (!texty.isEmpty()) {
            // The question carries the window title, so its text differs between the two modes.
            QCOMPARE(spravy->Zaznam[0].Titulok, okno.windowTitle());
            QCOMPARE(spravy->Zaznam[0].Ikona, TIkona::Otazka);
            QCOMPARE(spravy->Zaznam[0].Tlacidla, TTlacidla::AnoNieZrusit);
            QCOMPARE(spravy->Zaznam[0].Predvolena, TOdpoved::Ano);
        }
        if (ulozene) {
            // The save writes the text of every detail edit, an empty one as '',
            // and the keeper's missing date of birth as the missing date.
            for (const TDetail &detail : detaily) {
                // The save writes every details edit's text, so a NULL column comes back as an
                // empty string.
                QString &hodnota = ocakavane[0][Stlpec(detail.edit)];
                if (hodnota == QLatin1String("<NULL>"))
                    hodnota.clear();
            }
            ocakavane[0]["DDatNar"] = "1899-12-30";
            ocakavane[0]["DMeno"] = napisane;
            ocakavane[0]["DFax"] = "0376";
        }
        QCOMPARE(TestDB::Text(TestDB::RiadkyPodlaStlpcov(db(), sqlFariem)), TestDB::Text(ocakavane));
        // Only Zrusit or a refused store keeps the window open.
        QCOMPARE(okno.isVisible(), otvorene);
        // Dropped details show the stored farm again; kept ones stay as typed.
        QCOMPARE(Detail(okno, "DBEditDMeno")->text(), odpoved == TOdpoved::Nie ? QString() : napisane);
    }
};

// QTEST_MAIN runs the class's private slots as tests, each between init and cleanup.
QTEST_MAIN(TestNaseFarmy)
#include "tst_naseFarmy.moc"
