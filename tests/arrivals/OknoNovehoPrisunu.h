#pragma once

// The new-arrival window over the test database, shared by the tests of its
// fields and of its save: the window is shown for each test and hidden after
// it, so that no field left in focus runs its exit handler into the next
// test; the main window stands in with farm A10001 current.
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlQueryModel>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <limits>

#include "DMHlavny.h"
#include "FNovyPrisun.h"
#include "ObsahPrisunu.h"
#include "SkriptovaneSpravy.h"
#include "TestDB.h"
#include "TestSDatabazou.h"
#include "UOvladaceDB.h"
#include "USpolocne.h"
#include "ZaznamHlavneho.h"

// The form's fields as a case fills them, by short names.
using TPolia = QMap<QString, QString>;

class TTestOknaNovehoPrisunu : public TTestSDatabazou
{
protected:
    TZaznamHlavneho hlavny;
    std::unique_ptr<TFormNovyPrisun> okno;

    // Farm A10001 current, as the main window hands it to the arrival window.
    void AktualnaFarmaA()
    {
        hlavny.AktFarmaID = 1;
        hlavny.AktCisFarmy = QStringLiteral("A10001");
        hlavny.AktNazovFarmy = QStringLiteral("PD Dolný Háj");
    }

    // Chooses the event by its code and leaves the combo. A helper that fails
    // fails the test through QTest: call it within KROK.
    void Zvol(const QString &kod)
    {
        auto *c = okno->DBLookupComboBoxUdalost;
        c->setFocus();
        int i = 0;
        while (i < c->count() && !c->itemText(i).startsWith(kod + " "))
            ++i;
        QVERIFY2(i < c->count(), qPrintable(kod));
        c->setCurrentIndex(i);
        Opusti();
    }
    // Moves the focus to a control that has no handler, so the focused field is left.
    void Opusti() { okno->BitBtnKoniec->setFocus(); }
    void Zadaj(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->setText(text);
        Opusti();
    }
    // Fills fields without leaving them.
    void Vypln(const TPolia &polia)
    {
        const QDate dnes = QDate::currentDate();
        for (auto it = polia.begin(); it != polia.end(); ++it) {
            const QString &k = it.key(), &v = it.value();
            if (k == "cislo") { okno->DBLookupComboBoxZvieraStat->NastavKluc("SK"); okno->DBEditZvieraCislo->setText(v); }
            else if (k == "zstat") okno->DBLookupComboBoxZvieraStat->NastavKluc(v);
            else if (k == "farma") okno->DBEditFarmaPrisunu->setText(v);
            else if (k == "pstat") okno->DBLookupComboBoxStatPrisunu->NastavKluc(v);
            else if (k == "datum") okno->DateTimePickerDatumPrisunu->setDate(dnes.addDays(-v.toInt()));
            else if (k == "datnar") okno->DateTimePickerDatumNarodenia->setDate(dnes.addDays(-v.toInt()));
            else if (k == "pohlavie") okno->DBRadioGroupPohlavie->NastavHodnotu(v);
            else if (k == "pl1") okno->DBLookupComboBoxPlemeno1->NastavKluc(v);
            else if (k == "pk1") okno->DBEditkrv1->setText(v);
            else if (k == "pl2") okno->DBLookupComboBoxPlemeno2->NastavKluc(v);
            else if (k == "pk2") okno->DBEditkrv2->setText(v);
            else if (k == "pl5") okno->DBLookupComboBoxPlemeno5->NastavKluc(v);
            else if (k == "farba") okno->DBLookupComboBoxFarba->NastavKluc(v);
            else if (k == "matka") { okno->DBLookupComboBoxMatkaStat->NastavKluc("SK"); okno->DBEditMatkaCislo->setText(v); }
            else if (k == "matkaBezStatu") okno->DBEditMatkaCislo->setText(v);
            else if (k == "donor") { okno->DBLookupComboBoxDonorkaStat->NastavKluc("SK"); okno->DBEditDonorkaCislo->setText(v); }
            else if (k == "uzit") okno->DBRadioGroupUzitZam->NastavHodnotu(v);
            else if (k == "povcislo") { okno->DBLookupComboBoxPovodnyStat->NastavKluc("AT"); okno->DBEditPovodneCislo->setText(v); }
            else if (k == "register") okno->EditOtecRegister->setText(v);
            else if (k == "majitel") okno->DBLookupComboBoxMajitel->NastavKluc(v);
            else QFAIL(qPrintable("unknown field " + k));
        }
    }
    void Uloz() { QTest::mouseClick(okno->BitBtnUloz, Qt::LeftButton); }
    // Saves by the button's shortcut Alt+U, the focus staying in the field,
    // and waits for the first message of the save (the button clicks after
    // its short animation).
    void UlozKlavesou()
    {
        QTest::keyClick(okno.get(), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(!spravy->Zaznam.isEmpty());
    }
    // Every row of pohyby, all columns.
    QStringList Pohyby() { return TestDB::Riadky(db(), "SELECT * FROM pohyby ORDER BY id_pohybu"); }
    // Leaves the field in focus, fills the fields and saves with the answers ready.
    void VyplnAUloz(const TPolia &polia, const QList<TOdpoved> &odpovede)
    {
        Opusti();
        KROK(Vypln(polia));
        spravy->Vymaz();
        spravy->Odpovede = odpovede;
        Uloz();
    }
    // The newest movement, all columns; its id and its recording time (which
    // must be today) read "id" and "teraz".
    QString NovyPohyb()
    {
        QStringList pohyb =
            TestDB::Riadky(db(), "SELECT * FROM pohyby ORDER BY id_pohybu DESC LIMIT 1").value(0).split('|');
        const int datumEvid = 36;
        if (pohyb.size() != 42 || !pohyb[datumEvid].startsWith(QDate::currentDate().toString(Qt::ISODate)))
            return "unexpected movement: " + pohyb.join('|');
        pohyb[0] = "id";
        pohyb[datumEvid] = "teraz";
        return pohyb.join('|');
    }
    // The tables now; see ObsahTabuliek.
    TObsah Obsah(qsizetype starych = std::numeric_limits<qsizetype>::max()) { return ObsahTabuliek(db(), starych); }
    // The control that has the focus, by its name; a radio group for its buttons.
    QString Fokus() const
    {
        QWidget *w = okno->focusWidget();
        while (w && w->parentWidget() != okno.get())
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    }

    // From initTestCase(): the connection and the window.
    void PripravOkno()
    {
        PripravDatabazu();
        AktualnaFarmaA();
        dm->NastavSpolocne(&hlavny);
        okno = std::make_unique<TFormNovyPrisun>(*dm, hlavny);
    }
    // From init(): the data set, and the window as a new showing leaves it.
    void ZacniTestOkna()
    {
        KROK(ZacniTest());
        okno->FarmaID = 1;
        okno->show();
        // Exit handlers need focus events, which only an active window gets.
        // The offscreen platform counts a window shown again as still active
        // and reports no new activation: the application is told directly.
        QApplication::setActiveWindow(okno.get());
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    }
    // From cleanup(): the window hidden, which leaves its focused field
    // without running the field's exit handler, then the record of messages ended.
    void SkonciTestOkna()
    {
        okno->hide();
        SkonciTest();
    }
    // From cleanupTestCase().
    void ZrusOkno()
    {
        okno.reset();
        dm.reset();
    }
};
