// Keyboard and mouse conventions that every input window attaches, and the
// buttons and answers of the program's real message boxes.
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "SkriptovaneSpravy.h"
#include "UChyba.h"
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

    void enterVPoliNestlaciTlacidlo()
    {
        QDialog okno;
        auto *l = new QVBoxLayout(&okno);
        auto *pole = new QLineEdit(&okno);
        auto *uloz = new QPushButton(QStringLiteral("&Ulož"), &okno);
        auto *dalsie = new QLineEdit(&okno);
        l->addWidget(pole);
        l->addWidget(uloz);
        l->addWidget(dalsie);
        uloz->setDefault(true);
        PosunNaEnter(&okno);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QSignalSpy kliknutia(uloz, &QPushButton::clicked);

        pole->setFocus();
        QTest::keyClick(pole, Qt::Key_Return);
        QCOMPARE(kliknutia.count(), 0);
        QCOMPARE(QApplication::focusWidget(), uloz);
        QVERIFY(okno.isVisible());
        QTest::keyClick(uloz, Qt::Key_Return);  // Enter on the focused button presses it
        QCOMPARE(kliknutia.count(), 1);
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
        PriOdchode(cislo, [&] {
            ++odchodyCisla;
            if (cislo->text() != QLatin1String("ok"))
                cislo->setFocus();
        });
        PriOdchode(datum, [&] { ++odchodyDatumu; });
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
        PriOdchode(pole, [&] {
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
        PriOdchode(cislo, [&] {
            ++odchodyCisla;
            const TBezOdchodov vnorena(&okno);
        });
        PriOdchode(datum, [&] { ++odchodyDatumu; });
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
