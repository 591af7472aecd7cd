/*
 * Builds the answers that TSkriptovaneSpravy::SpustiOkno takes from its Okna queue. Each answer
 * shows the dialog, waits for it to become the active window, runs an action on it and rejects the
 * dialog if the action left it open, then returns the dialog's result. NastaveniaZostavy is one
 * such action: it checks that the window is the report set-up, clicks the radio button for the
 * chosen output, sets the file type for PDF or RTF, and presses OK.
 */
#include "OdpovedeOknam.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "TestOkno.h"

TOdpovedOknu OdpovedOknu(std::function<void(QDialog &)> akcia)
{
    return [akcia = std::move(akcia)](QDialog &okno) {
        // Starts from Rejected, so a result set by an earlier run of the same dialog cannot be
        // returned when the action closes nothing.
        okno.setResult(QDialog::Rejected);
        okno.show();
        QApplication::setActiveWindow(&okno);
        // Keys and clicks only reach the active window. If it never becomes active, the failure is
        // recorded but the action still runs.
        if (!QTest::qWaitForWindowActive(&okno))
            QTest::qFail("Okno na výber sa neukázalo ako aktívne", __FILE__, __LINE__);
        akcia(okno);
        // Rejects the dialog as Esc would, so the caller never gets back a window that is still
        // shown.
        if (okno.isVisible())
            okno.reject();
        return okno.result();
    };
}

TOdpovedOknu NastaveniaZostavy(TVystupZostavy vystup)
{
    return OdpovedOknu([vystup](QDialog &okno) {
        if (okno.objectName() != QLatin1String("TFormNastaveniaZostavy")) {
            QTest::qFail(qPrintable(QStringLiteral("Čakali sa nastavenia zostavy, ukázalo sa okno ") + okno.objectName()),
                         __FILE__, __LINE__);
            return;
        }
        // Both Pdf and Rtf choose RadioButtonSubor; the combo box below then tells them apart.
        const char *volba = vystup == TVystupZostavy::Nahlad       ? "RadioButtonNahlad"
                            : vystup == TVystupZostavy::Tlaciaren ? "RadioButtonTlaciaren"
                            : vystup == TVystupZostavy::Excel     ? "RadioButtonExcel"
                                                                  : "RadioButtonSubor";
        auto *radio = TestOkno::Ovladac<QRadioButton>(&okno, volba);
        // Clicks 6 px from the left edge at half the button's height, on the radio circle rather
        // than its label.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));  // on its circle
        // Pdf picks index 0 and Rtf picks index 1. Any other output leaves the combo box as it
        // was.
        if (vystup == TVystupZostavy::Pdf || vystup == TVystupZostavy::Rtf)
            TestOkno::Ovladac<QComboBox>(&okno, "ComboBoxTypSuboru")->setCurrentIndex(vystup == TVystupZostavy::Pdf ? 0 : 1);
        QTest::mouseClick(okno.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
}
