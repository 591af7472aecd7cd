// Keyboard and mouse conventions that every input window attaches, and the
// buttons and answers of the program's real message boxes.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QHBoxLayout>

#include "SkriptovaneSpravy.h"
#include "UChyba.h"
#include "UDatum.h"
#include "UFormaty.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpravy.h"
#include "USpravyOkna.h"

class TestOvladanie : public QObject
{
    Q_OBJECT

private slots:
    // The message boxes below are the program's own Qt dialogs.
    void initTestCase() { PouziDialogySprav(); }

    void enterPosuvaNaDalsiOvladac()
    {
        QDialog okno;
        auto *l = new QVBoxLayout(&okno);
        auto *prvy = new QLineEdit(&okno);
        auto *vypnuty = new QLineEdit(&okno);
        vypnuty->setEnabled(false);
        auto *skryty = new QLineEdit(&okno);
        auto *bezTabu = new QCheckBox(&okno);
        bezTabu->setFocusPolicy(Qt::ClickFocus);
        auto *druhy = new QLineEdit(&okno);
        auto *posledny = new QLineEdit(&okno);
        for (QWidget *w : {static_cast<QWidget *>(prvy), static_cast<QWidget *>(vypnuty), static_cast<QWidget *>(skryty),
                           static_cast<QWidget *>(bezTabu), static_cast<QWidget *>(druhy), static_cast<QWidget *>(posledny)})
            l->addWidget(w);
        skryty->hide();
        PosunNaEnter(&okno);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));

        prvy->setFocus();
        QTest::keyClick(prvy, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), druhy);  // disabled, hidden and click-only controls skipped
        QTest::keyClick(druhy, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), posledny);
        QTest::keyClick(posledny, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), prvy);  // wraps around after the last control
        QTest::keyClick(prvy, Qt::Key_A);
        QCOMPARE(QApplication::focusWidget(), prvy);  // other keys stay where they are
        QCOMPARE(prvy->text(), QStringLiteral("a"));
    }

    // Enter walks over every kind of control and changes none of them: no
    // button pressed (not even the window's default one), no radio button or
    // check box checked, no other item of a combo box taken. Of a group of
    // radio buttons the focus lands on the checked one, and the arrow keys
    // move the choice.
    void enterNemeniVolby()
    {
        QDialog okno;
        auto *l = new QVBoxLayout(&okno);
        auto *pole = new QLineEdit(&okno);
        auto *pohlavie = new TRadioHodnoty(QStringLiteral("Pohlavie"), {QStringLiteral("samica"), QStringLiteral("samec")},
                                           {QStringLiteral("1"), QStringLiteral("2")}, &okno);
        auto *volby = new QWidget(&okno);  // radio buttons that exclude each other by their parent
        auto *v = new QHBoxLayout(volby);
        auto *prva = new QRadioButton(QStringLiteral("prvá"), volby);
        auto *druha = new QRadioButton(QStringLiteral("druhá"), volby);
        v->addWidget(prva);
        v->addWidget(druha);
        auto *zaskrtnutie = new QCheckBox(QStringLiteral("Rušenie"), &okno);
        auto *combo = new QComboBox(&okno);
        combo->addItems({QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02")});
        combo->setCurrentIndex(1);
        auto *uloz = new QPushButton(QStringLiteral("&Ulož"), &okno);
        auto *posledne = new QLineEdit(&okno);
        for (QWidget *w : std::initializer_list<QWidget *>{pole, pohlavie, volby, zaskrtnutie, combo, uloz, posledne})
            l->addWidget(w);
        pohlavie->NastavHodnotu(QStringLiteral("1"));
        uloz->setDefault(true);
        PosunNaEnter(&okno);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QSignalSpy kliknutia(uloz, &QPushButton::clicked);
        QSignalSpy volbyPohlavia(pohlavie, &TRadioHodnoty::Click);

        pole->setFocus();
        const QList<QWidget *> cesta{pohlavie->Polozka(QStringLiteral("1")), prva, zaskrtnutie, combo, uloz, posledne, pole};
        for (QWidget *ocakavany : cesta) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), ocakavany);
        }
        QCOMPARE(pohlavie->Hodnota(), QStringLiteral("1"));
        QVERIFY(!prva->isChecked() && !druha->isChecked());
        QVERIFY(!zaskrtnutie->isChecked());
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(kliknutia.count(), 0);
        QCOMPARE(volbyPohlavia.count(), 0);
        QVERIFY(okno.isVisible());

        // Within a group the focus lands on the checked button; the arrows change the choice.
        druha->setChecked(true);
        pohlavie->NastavHodnotu(QStringLiteral("2"));
        pole->setFocus();
        QTest::keyClick(pole, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), pohlavie->Polozka(QStringLiteral("2")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), druha);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QVERIFY(prva->isChecked());
        pole->setFocus();
        QTest::keyClick(pole, Qt::Key_Enter);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(pohlavie->Hodnota(), QStringLiteral("1"));
        QCOMPARE(volbyPohlavia.count(), 1);
        // A button is pressed by Space.
        uloz->setFocus();
        QTest::keyClick(uloz, Qt::Key_Space);
        QCOMPARE(kliknutia.count(), 1);
    }

    // A date typed as a person writes it, from a selected or an empty field:
    // taken exactly on leaving, or refused with the bound named, the focus
    // and the typed text kept.
    void datumAkoHoPisuLudia_data()
    {
        QTest::addColumn<QString>("pisane");
        QTest::addColumn<bool>("zPrazdneho");
        QTest::addColumn<QDate>("datum");    // invalid: refused
        QTest::addColumn<QString>("sprava");
        const QDate dnes = QDate::currentDate();
        const QDate d = dnes.addDays(-40);
        const auto f = [](const QDate &x, const char *vzor) { return x.toString(QString::fromLatin1(vzor)); };
        for (bool prazdne : {false, true}) {
            const char *odkial = prazdne ? " z prázdneho" : " prepísaný";
            QTest::newRow(qPrintable("d.M.yyyy" + QString::fromLatin1(odkial))) << f(d, "d.M.yyyy") << prazdne << d << QString();
            QTest::newRow(qPrintable("dd.MM.yyyy" + QString::fromLatin1(odkial))) << f(d, "dd.MM.yyyy") << prazdne << d << QString();
            QTest::newRow(qPrintable("d.M.yy" + QString::fromLatin1(odkial))) << f(d, "d.M.yy") << prazdne << d << QString();
            QTest::newRow(qPrintable("ddMMyyyy" + QString::fromLatin1(odkial))) << f(d, "ddMMyyyy") << prazdne << d << QString();
            QTest::newRow(qPrintable("ddMMyy" + QString::fromLatin1(odkial))) << f(d, "ddMMyy") << prazdne << d << QString();
        }
        // A two-digit year after today falls into the last century.
        const QDate zajtra = dnes.addDays(1);
        const QDate najskor = dnes.addYears(-3);
        QTest::newRow("rok yy po dnešku") << f(zajtra, "dd.MM.yy") << false << QDate()
                                          << "Dátum " + f(zajtra.addYears(-100), "dd.MM.yyyy") +
                                                 " nemôže byť skorší ako " + f(najskor, "dd.MM.yyyy") + ".";
        QTest::newRow("dnes") << f(dnes, "d.M.yy") << false << dnes << QString();
        QTest::newRow("zajtra") << f(zajtra, "dd.MM.yyyy") << false << QDate()
                                << "Dátum " + f(zajtra, "dd.MM.yyyy") + " nemôže byť neskorší ako dnešný dátum " +
                                       f(dnes, "dd.MM.yyyy") + ".";
        QTest::newRow("pred najskorším") << f(najskor.addDays(-1), "ddMMyyyy") << false << QDate()
                                         << "Dátum " + f(najskor.addDays(-1), "dd.MM.yyyy") +
                                                " nemôže byť skorší ako " + f(najskor, "dd.MM.yyyy") + ".";
        const QString vzor = QStringLiteral("Zadajte dátum v tvare dd.mm.rrrr, napríklad 05.05.2026.");
        QTest::newRow("31. februára") << QStringLiteral("31.02.2025") << false << QDate()
                                      << "„31.02.2025“ nie je platný dátum. " + vzor;
        QTest::newRow("13. mesiac") << QStringLiteral("011325") << false << QDate() << "„011325“ nie je platný dátum. " + vzor;
        QTest::newRow("neúplný") << QStringLiteral("5.5.") << false << QDate() << "„5.5.“ nie je platný dátum. " + vzor;
        QTest::newRow("prázdny") << QString() << true << QDate() << "Dátum nie je zadaný. " + vzor;
        QTest::newRow("písmená sa nezapíšu") << QStringLiteral("ab") << true << QDate() << "Dátum nie je zadaný. " + vzor;
    }
    void datumAkoHoPisuLudia()
    {
        QFETCH(QString, pisane);
        QFETCH(bool, zPrazdneho);
        QFETCH(QDate, datum);
        QFETCH(QString, sprava);
        TSkriptovaneSpravy spravy;
        const QDate dnes = QDate::currentDate();
        QDialog okno;
        auto *l = new QVBoxLayout(&okno);
        auto *pred = new QLineEdit(&okno);
        auto *pole = NovyDatum(&okno, "DateTimePickerDatum");
        auto *za = new QLineEdit(&okno);
        for (QWidget *w : std::initializer_list<QWidget *>{pred, pole, za})
            l->addWidget(w);
        pole->setDateRange(dnes.addYears(-3), dnes);
        pole->setDate(dnes.addDays(-2));
        PosunNaEnter(&okno);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QSignalSpy zmeny(pole, &TDatum::dateChanged);

        pred->setFocus();
        QTest::keyClick(pred, Qt::Key_Tab);  // the whole date selected, as the user arrives with Tab
        QCOMPARE(QApplication::focusWidget(), pole);
        QCOMPARE(pole->selectedText(), FormatujDatum(dnes.addDays(-2), FormatZobraz));
        if (zPrazdneho) {
            QTest::keyClick(pole, Qt::Key_Delete);
            QTest::mouseClick(pole, Qt::LeftButton);
        }
        QTest::keyClicks(pole, pisane);
        QTest::keyClick(pole, Qt::Key_Return);
        if (datum.isValid()) {
            QCOMPARE(spravy.Texty(), QStringList());
            QCOMPARE(QApplication::focusWidget(), za);
            QCOMPARE(pole->date(), datum);
            QCOMPARE(pole->text(), datum.toString(QStringLiteral("dd.MM.yyyy")));
            QCOMPARE(zmeny.count(), 1);
            QCOMPARE(zmeny.at(0).at(0).toDate(), datum);
        } else {
            QCOMPARE(spravy.Texty(), QStringList{sprava});
            QCOMPARE(QApplication::focusWidget(), pole);
            QCOMPARE(pole->text(), pisane.contains(QLatin1Char('a')) ? QString() : pisane);
            QCOMPARE(zmeny.count(), 0);
            // Leaving with Tab is refused the same way; a corrected date is taken.
            QTest::keyClick(pole, Qt::Key_Tab);
            QCOMPARE(spravy.Texty(), (QStringList{sprava, sprava}));
            QCOMPARE(QApplication::focusWidget(), pole);
            QTest::keyClicks(pole, dnes.toString(QStringLiteral("ddMMyy")));
            QTest::keyClick(pole, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), za);
            QCOMPARE(pole->date(), dnes);
        }
    }

    // The field is checked only when the focus goes to another field of its
    // window: not when its own calendar opens, nor when another window takes
    // the focus; the calendar puts the picked date into it.
    void datumKontrolaLenPriOdchodeNaPole()
    {
        TSkriptovaneSpravy spravy;
        QDialog okno;
        auto *l = new QVBoxLayout(&okno);
        auto *pole = NovyDatum(&okno, "DateTimePickerDatum");
        auto *za = new QLineEdit(&okno);
        l->addWidget(pole);
        l->addWidget(za);
        pole->setMaximumDate(QDate::currentDate());
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        pole->setFocus();
        QTest::keyClicks(pole, QStringLiteral("99"));

        QTest::keyClick(pole, Qt::Key_F4);
        auto *kalendar = pole->findChild<QCalendarWidget *>(QStringLiteral("kalendar"));
        QVERIFY(kalendar && kalendar->isVisible());
        QCOMPARE(spravy.Texty(), QStringList());
        const QDate vybrany = QDate::currentDate().addDays(-1);
        kalendar->setSelectedDate(vybrany);
        QTest::keyClick(kalendar->findChild<QTableView *>(), Qt::Key_Return);
        QVERIFY(!kalendar->isVisible());
        QCOMPARE(pole->text(), vybrany.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(QApplication::focusWidget(), pole);

        pole->setText(QStringLiteral("99"));
        QWidget ine;
        ine.show();
        ine.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ine));
        QCOMPARE(spravy.Texty(), QStringList());
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        za->setFocus(Qt::MouseFocusReason);
        QCOMPARE(spravy.Texty().size(), 1);
        QCOMPARE(QApplication::focusWidget(), pole);

        // A button's Alt+letter leaves the focus in the field: the field refuses
        // first and the button does not act.
        auto *uloz = new QPushButton(QStringLiteral("&Ulož"), &okno);
        l->addWidget(uloz);
        uloz->show();
        QSignalSpy kliknutia(uloz, &QPushButton::clicked);
        QTest::keyClick(pole, Qt::Key_U, Qt::AltModifier);
        QTest::qWait(300);  // the button clicks after its short animation
        QCOMPARE(spravy.Texty().size(), 2);
        QCOMPARE(kliknutia.count(), 0);
        QCOMPARE(pole->text(), QStringLiteral("99"));
    }

    void klikDoPraznehoMaskovanehoPola()
    {
        QDialog okno;
        auto *l = new QVBoxLayout(&okno);
        auto *maska = new QLineEdit(&okno);
        maska->setInputMask(QStringLiteral("99.99.9999;_"));
        maska->setMinimumWidth(300);
        l->addWidget(maska);
        PoziciaMaskEdit(maska);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));

        QTest::mouseClick(maska, Qt::LeftButton, {}, QPoint(maska->width() / 2, maska->height() / 2));
        QCOMPARE(maska->cursorPosition(), 0);
        QVERIFY(maska->hasFocus());

        maska->setText(QStringLiteral("12.03"));
        maska->setCursorPosition(0);
        QTest::mouseClick(maska, Qt::LeftButton, {}, QPoint(maska->width() - 5, maska->height() / 2));
        QVERIFY(maska->cursorPosition() > 0);  // a partly filled edit keeps the clicked place
    }

    void odchodBezOpakovania()
    {
        QDialog okno;
        auto *l = new QVBoxLayout(&okno);
        auto *cislo = new QLineEdit(&okno);
        auto *datum = new QLineEdit(&okno);
        auto *tretie = new QLineEdit(&okno);
        l->addWidget(cislo);
        l->addWidget(datum);
        l->addWidget(tretie);
        int odchodyCisla = 0;
        int odchodyDatumu = 0;
        // A refused number puts the focus back to its field, as a failed check does.
        PriOdchode(cislo, QStringLiteral("Chyba"), [&] {
            ++odchodyCisla;
            if (cislo->text() != QLatin1String("ok"))
                cislo->setFocus();
        });
        PriOdchode(datum, QStringLiteral("Chyba"), [&] { ++odchodyDatumu; });
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));

        cislo->setFocus();
        QTest::keyClick(cislo, Qt::Key_Tab);
        QCOMPARE(odchodyCisla, 1);
        QCOMPARE(odchodyDatumu, 0);  // the field the focus only passed through does not check itself
        QCOMPARE(QApplication::focusWidget(), cislo);

        cislo->setText(QStringLiteral("ok"));
        QTest::keyClick(cislo, Qt::Key_Tab);
        QCOMPARE(odchodyCisla, 2);
        QCOMPARE(QApplication::focusWidget(), datum);
        QTest::keyClick(datum, Qt::Key_Tab);
        QCOMPARE(odchodyDatumu, 1);

        // Focus lost to a popup or another window is no exit.
        tretie->setFocus();
        cislo->setFocus(Qt::OtherFocusReason);
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(cislo, &popup);
        QFocusEvent ineOkno(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(cislo, &ineOkno);
        QCOMPARE(odchodyCisla, 2);
    }

    // An action that moves the focus itself leaves no field; a handler
    // running meanwhile keeps the exits off until it ends.
    // The one error boundary: a failure that escapes an action or an exit
    // handler becomes "Chyba: " + its text under the caption given.
    void chybaNeopustiObsluhu_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("sprava");
        QTest::newRow("bez chyby") << 0 << QString();
        QTest::newRow("chyba programu") << 1 << "Chyba: Duplicate entry 'Žilina' for key 'x'";
        QTest::newRow("iná výnimka") << 2 << "Chyba: nedostatok pamäte";
    }
    void chybaNeopustiObsluhu()
    {
        QFETCH(int, druh);
        QFETCH(QString, sprava);
        TSkriptovaneSpravy spravy;
        const auto akcia = [druh] {
            if (druh == 1)
                throw TChyba(QStringLiteral("Duplicate entry 'Žilina' for key 'x'"));
            if (druh == 2)
                throw std::runtime_error("nedostatok pamäte");
        };
        QCOMPARE(Chranene(akcia, QStringLiteral("Prísun")), druh == 0);
        QCOMPARE(spravy.Texty(), sprava.isEmpty() ? QStringList() : QStringList{sprava});
        if (druh != 0) {
            QCOMPARE(spravy.Zaznam[0].Titulok, QStringLiteral("Prísun"));
            QCOMPARE(spravy.Zaznam[0].Ikona, TIkona::Chyba);
        }

        // An exit handler goes through it too, and the exits stay on.
        QDialog okno;
        auto *l = new QVBoxLayout(&okno);
        auto *pole = new QLineEdit(&okno);
        auto *dalsie = new QLineEdit(&okno);
        l->addWidget(pole);
        l->addWidget(dalsie);
        int odchody = 0;
        PriOdchode(pole, QStringLiteral("Prísun"), [&] {
            ++odchody;
            akcia();
        });
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        spravy.Vymaz();
        for (int i = 0; i < 2; ++i) {
            pole->setFocus();
            QTest::keyClick(pole, Qt::Key_Tab);
        }
        QCOMPARE(odchody, 2);
        QCOMPARE(spravy.Texty(), sprava.isEmpty() ? QStringList() : (QStringList{sprava, sprava}));
        for (const TSprava &zaznam : spravy.Zaznam)
            QCOMPARE(zaznam.Titulok, QStringLiteral("Prísun"));  // the handler's own caption
    }

    void bezOdchodovPocasAkcie()
    {
        QDialog okno;
        auto *l = new QVBoxLayout(&okno);
        auto *cislo = new QLineEdit(&okno);
        auto *datum = new QLineEdit(&okno);
        l->addWidget(cislo);
        l->addWidget(datum);
        int odchodyCisla = 0;
        int odchodyDatumu = 0;
        PriOdchode(cislo, QStringLiteral("Chyba"), [&] {
            ++odchodyCisla;
            const TBezOdchodov vnorena(&okno);
        });
        PriOdchode(datum, QStringLiteral("Chyba"), [&] { ++odchodyDatumu; });
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));

        cislo->setFocus();
        {
            const TBezOdchodov akcia(&okno);
            datum->setFocus();
            cislo->setFocus();
        }
        QCOMPARE(odchodyCisla, 0);
        QCOMPARE(odchodyDatumu, 0);
        // Once the action is over, leaving a field runs its handler again,
        // also after a handler that switched the exits off for a while.
        datum->setFocus();
        QCOMPARE(odchodyCisla, 1);
        cislo->setFocus();
        QCOMPARE(odchodyDatumu, 1);
    }

    void doplnNulyVPoli()
    {
        QLineEdit pole;
        pole.setText(QStringLiteral(" 42 "));
        DoplnNuly(&pole);
        QCOMPARE(pole.text(), QStringLiteral("000000000042"));
        pole.setText(QStringLiteral("   "));
        DoplnNuly(&pole);
        QCOMPARE(pole.text(), QStringLiteral("   "));
    }

    // Esc or the box's close button must never pick an answer that changes data.
    void otazkaOdpovedaTlacidlom_data()
    {
        QTest::addColumn<TTlacidla>("tlacidla");
        QTest::addColumn<TOdpoved>("predvolena");
        QTest::addColumn<QString>("stlac");  // a button's text, or "Esc"
        QTest::addColumn<QStringList>("ponuka");
        QTest::addColumn<QString>("predvoleneTlacidlo");
        QTest::addColumn<TOdpoved>("odpoved");
        const QStringList dve{"Nie", "Áno"};
        const QStringList tri{"Nie", "Zrušiť", "Áno"};
        QTest::newRow("áno/nie, áno") << TTlacidla::AnoNie << TOdpoved::Nie << "Áno" << dve << "Nie" << TOdpoved::Ano;
        QTest::newRow("áno/nie, Esc") << TTlacidla::AnoNie << TOdpoved::Ano << "Esc" << dve << "Áno" << TOdpoved::Nie;
        QTest::newRow("tri, áno") << TTlacidla::AnoNieZrusit << TOdpoved::Ano << "Áno" << tri << "Áno" << TOdpoved::Ano;
        QTest::newRow("tri, nie") << TTlacidla::AnoNieZrusit << TOdpoved::Ano << "Nie" << tri << "Áno" << TOdpoved::Nie;
        QTest::newRow("tri, zrušiť") << TTlacidla::AnoNieZrusit << TOdpoved::Ano << "Zrušiť" << tri << "Áno"
                                     << TOdpoved::Zrusit;
        QTest::newRow("tri, Esc") << TTlacidla::AnoNieZrusit << TOdpoved::Ano << "Esc" << tri << "Áno"
                                  << TOdpoved::Zrusit;
        QTest::newRow("tri, predvolené zrušiť") << TTlacidla::AnoNieZrusit << TOdpoved::Zrusit << "Áno" << tri
                                                << "Zrušiť" << TOdpoved::Ano;
    }
    void otazkaOdpovedaTlacidlom()
    {
        QFETCH(TTlacidla, tlacidla);
        QFETCH(TOdpoved, predvolena);
        QFETCH(QString, stlac);
        QFETCH(QStringList, ponuka);
        QFETCH(QString, predvoleneTlacidlo);
        QFETCH(TOdpoved, odpoved);
        QStringList ponukaBoxu;
        QString predvoleneBoxu;
        // Answers the box once it shows; a box still open after that is closed, so no run can hang.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton *tlacidlo : box->buttons())
                ponukaBoxu << tlacidlo->text();
            ponukaBoxu.sort();
            predvoleneBoxu = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (stlac == QLatin1String("Esc")) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton *tlacidlo : box->buttons())
                if (tlacidlo->text() == stlac)
                    tlacidlo->click();
        });
        QTimer poistka;
        connect(&poistka, &QTimer::timeout, this, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->done(-1);
        });
        poistka.start(3000);
        const TOdpoved dostala = UkazSpravu(QStringLiteral("Uložiť zmeny ?"), QStringLiteral("Skúška"), TIkona::Otazka,
                                            tlacidla, predvolena);
        ponuka.sort();
        QCOMPARE(ponukaBoxu, ponuka);
        QCOMPARE(predvoleneBoxu, predvoleneTlacidlo);
        QCOMPARE(dostala, odpoved);
    }
};

QTEST_MAIN(TestOvladanie)
#include "tst_ovladanie.moc"
