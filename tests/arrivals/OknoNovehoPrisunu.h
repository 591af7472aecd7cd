#pragma once

// The new-arrival window over the test database, shared by the tests of its
// fields and of its save: the window is shown for each test and hidden after
// it, so that no field left in focus runs its exit handler into the next
// test; the main window stands in with farm A10001 current.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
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
#include "TestOkno.h"
#include "TestSDatabazou.h"
#include "UDatum.h"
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

    // The window's controls by their names.
    template <typename T>
    T *Ovladac(const char *meno) const { return TestOkno::Ovladac<T>(okno.get(), meno); }
    QLineEdit *Edit(const char *meno) const { return Ovladac<QLineEdit>(meno); }
    TLookupCombo *Combo(const char *meno) const { return Ovladac<TLookupCombo>(meno); }
    TDatum *Datum(const char *meno) const { return Ovladac<TDatum>(meno); }
    TRadioHodnoty *Radio(const char *meno) const { return Ovladac<TRadioHodnoty>(meno); }
    QPushButton *Tlacidlo(const char *meno) const { return Ovladac<QPushButton>(meno); }

    // Chooses the event by its code and leaves the combo. A helper that fails
    // fails the test through QTest: call it within KROK.
    void Zvol(const QString &kod)
    {
        auto *c = Combo("DBLookupComboBoxUdalost");
        c->setFocus();
        int i = 0;
        while (i < c->count() && !c->itemText(i).startsWith(kod + " "))
            ++i;
        QVERIFY2(i < c->count(), qPrintable(kod));
        c->setCurrentIndex(i);
        Opusti();
    }
    // Moves the focus to a control that has no handler, so the focused field is left.
    void Opusti() { Tlacidlo("BitBtnKoniec")->setFocus(); }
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
            if (k == "cislo") { Combo("DBLookupComboBoxZvieraStat")->NastavKluc("SK"); Edit("DBEditZvieraCislo")->setText(v); }
            else if (k == "zstat") Combo("DBLookupComboBoxZvieraStat")->NastavKluc(v);
            else if (k == "farma") Edit("DBEditFarmaPrisunu")->setText(v);
            else if (k == "pstat") Combo("DBLookupComboBoxStatPrisunu")->NastavKluc(v);
            else if (k == "datum") Datum("DateTimePickerDatumPrisunu")->setDate(dnes.addDays(-v.toInt()));
            else if (k == "datnar") Datum("DateTimePickerDatumNarodenia")->setDate(dnes.addDays(-v.toInt()));
            else if (k == "pohlavie") Radio("DBRadioGroupPohlavie")->NastavHodnotu(v);
            else if (k == "pl1") Combo("DBLookupComboBoxPlemeno1")->NastavKluc(v);
            else if (k == "pk1") Edit("DBEditkrv1")->setText(v);
            else if (k == "pl2") Combo("DBLookupComboBoxPlemeno2")->NastavKluc(v);
            else if (k == "pk2") Edit("DBEditkrv2")->setText(v);
            else if (k == "pl5") Combo("DBLookupComboBoxPlemeno5")->NastavKluc(v);
            else if (k == "farba") Combo("DBLookupComboBoxFarba")->NastavKluc(v);
            else if (k == "matka") { Combo("DBLookupComboBoxMatkaStat")->NastavKluc("SK"); Edit("DBEditMatkaCislo")->setText(v); }
            else if (k == "matkaBezStatu") Edit("DBEditMatkaCislo")->setText(v);
            else if (k == "donor") { Combo("DBLookupComboBoxDonorkaStat")->NastavKluc("SK"); Edit("DBEditDonorkaCislo")->setText(v); }
            else if (k == "uzit") Radio("DBRadioGroupUzitZam")->NastavHodnotu(v);
            else if (k == "povcislo") { Combo("DBLookupComboBoxPovodnyStat")->NastavKluc("AT"); Edit("DBEditPovodneCislo")->setText(v); }
            else if (k == "register") Edit("EditOtecRegister")->setText(v);
            else if (k == "majitel") Combo("DBLookupComboBoxMajitel")->NastavKluc(v);
            else QFAIL(qPrintable("unknown field " + k));
        }
    }
    void Uloz() { QTest::mouseClick(Tlacidlo("BitBtnUloz"), Qt::LeftButton); }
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
        KROK(ZobrazOkno());
    }
    // Shows the window for farm A10001 as the main window opens it.
    void ZobrazOkno()
    {
        okno->ZobrazPre(1);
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
