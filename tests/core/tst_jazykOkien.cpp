// What every window of the program shares whatever the system's language:
// Qt's own dialogs in Slovak, dates in grids as dd.mm.yyyy, and the size a
// window was left in. Runs under LANG=C.UTF-8.
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "UFormaty.h"
#include "USpravy.h"
#include "USpravyOkna.h"
#include "USlovencina.h"
#include "UVelkostOkien.h"

// An empty QWidget subclass that adds only Q_OBJECT. velkostOknaZostane relies on it getting back,
// at its next instance's first show, the size an earlier instance was closed at.
class TOknoSVelkostou : public QWidget
{
    Q_OBJECT
};

class TestJazykOkien : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test function, so each test below sees the locale the program sets.
    void initTestCase()
    {
        // The environment must be C.UTF-8 and not Slovak, or the Slovak texts checked below would
        // come from the system instead of from PouziSlovencinu.
        QCOMPARE(qEnvironmentVariable("LANG"), QStringLiteral("C.UTF-8"));
        PouziSlovencinu();
    }

    // The program's save dialog, as a backup opens it, and the calendar.
    void dialogySuPoSlovensky()
    {
        QCOMPARE(QLocale().language(), QLocale::Slovak);
        PouziDialogySprav();
        QStringList tlacidla, popisy;
        // A zero timer fires only once the modal dialog's own event loop is running. It records
        // the texts and then rejects the dialog so that VyberSubor returns. If no QFileDialog is
        // active, both lists stay empty and the comparisons below fail.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The texts are read from the dialog's child widgets, so the dialog has to be Qt's
            // widget-based one rather than a native window.
            for (QAbstractButton *b : dialog->findChild<QDialogButtonBox *>()->buttons())
                tlacidla << b->text();
            for (QLabel *l : dialog->findChildren<QLabel *>())
                popisy << l->text();
            dialog->reject();
        });
        TSuborovyDialog zaloha;
        zaloha.Ulozit = true;
        zaloha.Titulok = QStringLiteral("Uložiť zálohu");
        // A rejected dialog yields an empty path.
        QCOMPARE(Spravy().VyberSubor(zaloha), QString());
        // Ulozit set to true puts the dialog in save mode, so the accept button reads "&Uložiť"
        // instead of an open label.
        QCOMPARE(tlacidla, (QStringList{QStringLiteral("&Uložiť"), QStringLiteral("Zrušiť")}));
        QVERIFY2(popisy.contains(QStringLiteral("Hľadať v:")) && popisy.contains(QStringLiteral("&Názov súboru:")),
                 qPrintable(popisy.join(u'|')));

        QCalendarWidget kalendar;
        kalendar.setSelectedDate(QDate(2026, 12, 2));
        kalendar.show();
        QStringList mesiac;
        for (QToolButton *b : kalendar.findChildren<QToolButton *>())
            mesiac << b->text();
        // Slovak writes the month in lower case, and this case-sensitive match is what tells it
        // apart from the English "December".
        QVERIFY2(mesiac.contains(QStringLiteral("december")), qPrintable(mesiac.join(u'|')));
    }

    void datumyVMriezke_data()
    {
        QTest::addColumn<QVariant>("hodnota");
        QTest::addColumn<QString>("text");
        // Dates show as dd.MM.yyyy. A date-time drops its seconds, so 01:41:59 becomes "13.12.2026
        // 01:41".
        QTest::newRow("dátum") << QVariant(QDate(2026, 12, 2)) << QStringLiteral("02.12.2026");
        QTest::newRow("dátum a čas") << QVariant(QDateTime(QDate(2026, 12, 13), QTime(1, 41, 59)))
                                     << QStringLiteral("13.12.2026 01:41");
        // NulovyDatum stands for "no date" and must show as blank.
        QTest::newRow("chýbajúci dátum") << QVariant(NulovyDatum) << QString();
        // Text that looks like a number keeps its leading zeros and is not reformatted.
        QTest::newRow("text") << QVariant(QStringLiteral("000204811537")) << QStringLiteral("000204811537");
    }
    void datumyVMriezke()
    {
        QFETCH(QVariant, hodnota);
        QFETCH(QString, text);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), hodnota);
        QTableView mriezka;
        mriezka.setModel(&model);
        mriezka.show();
        // The view's delegate must be a QStyledItemDelegate. Calling displayText with the view's
        // own locale checks exactly the text the grid would paint.
        auto *delegat = qobject_cast<QStyledItemDelegate *>(mriezka.itemDelegateForIndex(model.index(0, 0)));
        QVERIFY(delegat);
        QCOMPARE(delegat->displayText(hodnota, mriezka.locale()), text);
    }

    void velkostOknaZostane()
    {
        QTemporaryDir priecinok;
        // Sizes are kept in a file inside a fresh temporary directory, so the test starts with
        // nothing remembered and leaves no settings behind.
        PamatajVelkostiOkien(priecinok.filePath(QStringLiteral("okna.ini")));
        {
            TOknoSVelkostou okno;
            okno.show();
            // Resizing after show is a change the user could make. QTRY_COMPARE waits because the
            // window system may apply it later.
            okno.resize(640, 410);
            QTRY_COMPARE(okno.size(), QSize(640, 410));
            // Closing, then leaving the scope, is when the 640×410 size must be stored.
            okno.close();
        }
        TOknoSVelkostou okno;
        // A size set in code before the first show is overridden by the remembered one.
        okno.resize(200, 100);
        okno.show();
        QCOMPARE(okno.size(), QSize(640, 410));
        // A window shown again keeps the size it has.
        okno.hide();
        // A later show keeps whatever size the window currently has, so the remembered size is
        // applied on the first show only.
        okno.resize(300, 200);
        okno.show();
        QCOMPARE(okno.size(), QSize(300, 200));
    }
};

// A full QApplication is needed because the tests create widgets and dialogs.
QTEST_MAIN(TestJazykOkien)
#include "tst_jazykOkien.moc"
