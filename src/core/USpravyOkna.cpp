/*
 * Implements the message seam with Qt widgets and makes it the program's own seam when
 * PouziDialogySprav runs. Message boxes get Slovak buttons and return the seam's answers. File
 * dialogs get extra sidebar places, and chosen windows run modally. Written files open in the
 * desktop's viewer. One progress dialog is kept across Priebeh calls until the wait ends.
 */
#include "USpravyOkna.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>
#include <memory>

#include "USpravy.h"

namespace {


class TQtSpravy final : public TRozhranieSprav
{
public:
    TOdpoved Ukaz(const TSprava &sprava) override
    {
        // A plain message carries the program's name in its title bar.
        const QString titulok = sprava.Titulok.isEmpty() ? QApplication::applicationName() : sprava.Titulok;
        // Parented to the active window so it sits over it; with no active window the box is
        // top-level.
        QMessageBox box(ikona(sprava.Ikona), titulok, sprava.Text, QMessageBox::NoButton, QApplication::activeWindow());
        if (sprava.Tlacidla != TTlacidla::OK) {
            QPushButton *ano = box.addButton(QStringLiteral("Áno"), QMessageBox::YesRole);
            QPushButton *nie = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
            QPushButton *zrusit = sprava.Tlacidla == TTlacidla::AnoNieZrusit
                                      ? box.addButton(QStringLiteral("Zrušiť"), QMessageBox::RejectRole)
                                      : nullptr;
            // Zrušiť can be the default only when it is shown; any other default, OK included,
            // falls to Nie.
            box.setDefaultButton(sprava.Predvolena == TOdpoved::Ano                 ? ano
                                 : sprava.Predvolena == TOdpoved::Zrusit && zrusit ? zrusit
                                                                                    : nie);
            // Esc and the box's close button take the answer that changes nothing.
            box.setEscapeButton(zrusit ? zrusit : nie);
            box.exec();
            if (box.clickedButton() == ano)
                return TOdpoved::Ano;
            // Any outcome other than Áno returns Nie, or Zrušiť when that button was shown and
            // clicked; Esc clicks the escape button.
            return zrusit && box.clickedButton() == zrusit ? TOdpoved::Zrusit : TOdpoved::Nie;
        }
        box.addButton(QMessageBox::Ok);
        box.exec();
        return TOdpoved::OK;
    }

    int SpustiOkno(QDialog &okno) override { return okno.exec(); }

    void UkazSubor(const QString &subor) override { QDesktopServices::openUrl(QUrl::fromLocalFile(subor)); }

    QString VyberSubor(const TSuborovyDialog &dialog) override
    {
        QFileDialog okno(QApplication::activeWindow(), dialog.Titulok, dialog.Subor, dialog.Filter);
        okno.setAcceptMode(dialog.Ulozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        okno.setFileMode(dialog.Ulozit ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // Qt's Slovak translation leaves the standard buttons in English.
        okno.setLabelText(QFileDialog::Reject, QStringLiteral("Zrušiť"));
        QList<QUrl> miesta = okno.sidebarUrls();
        for (const QString &miesto : dialog.Miesta)
            miesta << QUrl::fromLocalFile(miesto);
        okno.setSidebarUrls(miesta);
        // Only the first selected file is returned; the file mode allows just one in either case.
        return okno.exec() == QDialog::Accepted ? okno.selectedFiles().value(0) : QString();
    }

    bool Priebeh(const QString &text, int percento) override
    {
        // An empty text or percento 100 destroys the dialog, so the next call starts a fresh one.
        if (text.isEmpty() || percento >= 100) {
            m_priebeh.reset();
            return true;
        }
        if (!m_priebeh) {
            m_priebeh = std::make_unique<QProgressDialog>(text, QStringLiteral("Zrušiť"), 0, 100,
                                                          QApplication::activeWindow());
            m_priebeh->setWindowTitle(QApplication::applicationName());
            m_priebeh->setWindowModality(Qt::ApplicationModal);
            // A zero minimum duration shows the dialog at once instead of after Qt's default
            // delay.
            m_priebeh->setMinimumDuration(0);
        }
        m_priebeh->setValue(percento);
        // Events are processed so the dialog paints and its cancel button works while the caller
        // loops on the main thread.
        QApplication::processEvents();
        return !m_priebeh->wasCanceled();
    }

private:
    std::unique_ptr<QProgressDialog> m_priebeh;

    static QMessageBox::Icon ikona(TIkona ikona)
    {
        switch (ikona) {
        case TIkona::Informacia: return QMessageBox::Information;
        case TIkona::Varovanie: return QMessageBox::Warning;
        case TIkona::Chyba: return QMessageBox::Critical;
        case TIkona::Otazka: return QMessageBox::Question;
        case TIkona::Ziadna: break;
        }
        return QMessageBox::NoIcon;
    }
};


} // namespace

void PouziDialogySprav()
{
    // A function-local static lives until the program ends, so the seam's pointer to it stays
    // valid.
    static TQtSpravy qtSpravy;
    NastavPredvoleneSpravy(qtSpravy);
}
