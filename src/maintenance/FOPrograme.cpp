/*
 * Builds the about dialog: a logo drawn for the screen's pixel ratio, a name and a register
 * caption, a version label and a maker caption, closed by a single default button. FormShow
 * rereads the version from the ini file at m_cestaIni on each show the program asks for, so a
 * changed file shows at the next opening. An ini error is reported in a message and leaves the
 * label as it was.
 */
#include "FOPrograme.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "FUvodny.h"
#include "UIni.h"
#include "USpravy.h"

TFormOPrograme::TFormOPrograme(const QString &cestaIni, QWidget *parent) : QDialog(parent), m_cestaIni(cestaIni)
{
    setObjectName(QStringLiteral("FormOPrograme"));
    setWindowTitle(QStringLiteral("FormOPrograme"));

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    // The picture is requested for this widget's device pixel ratio, so it stays sharp on scaled
    // screens.
    ImageLogo->setPixmap(ObrazokUvodu(devicePixelRatioF(), 320));
    ImageLogo->setAlignment(Qt::AlignCenter);

    LabelNazov = new QLabel(QStringLiteral("VuradeDE"), this);
    LabelNazov->setObjectName(QStringLiteral("LabelNazov"));
    LabelNazov->setStyleSheet(QStringLiteral("font-size: 24pt; font-weight: bold; color: #2f5d2a;"));
    LabelNazov->setAlignment(Qt::AlignCenter);

    LabelRegister = new QLabel(QStringLiteral("register HD na farme"), this);
    LabelRegister->setObjectName(QStringLiteral("LabelRegister"));
    LabelRegister->setStyleSheet(QStringLiteral("font-size: 13pt;"));
    LabelRegister->setAlignment(Qt::AlignCenter);

    // Empty until the first show fills it.
    LabelVerzia = new QLabel(this);
    LabelVerzia->setObjectName(QStringLiteral("LabelVerzia"));
    LabelVerzia->setAlignment(Qt::AlignCenter);

    auto *vyrobca = new QLabel(QStringLiteral("TOLVA\nsoftvér pre poľnohospodárov"), this);
    vyrobca->setObjectName(QStringLiteral("LabelVyrobca"));
    vyrobca->setAlignment(Qt::AlignCenter);
    vyrobca->setStyleSheet(QStringLiteral("color: #6b6b5a;"));

    BitBtnKoniec = new QPushButton(QStringLiteral("Koniec"), this);
    BitBtnKoniec->setObjectName(QStringLiteral("BitBtnKoniec"));
    // As the default button, Enter closes the window.
    BitBtnKoniec->setDefault(true);
    connect(BitBtnKoniec, &QPushButton::clicked, this, &QDialog::accept);

    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(ImageLogo);
    rozlozenie->addWidget(LabelNazov);
    rozlozenie->addWidget(LabelRegister);
    rozlozenie->addWidget(LabelVerzia);
    rozlozenie->addSpacing(8);
    rozlozenie->addWidget(vyrobca);
    rozlozenie->addWidget(BitBtnKoniec, 0, Qt::AlignHCenter);
}

void TFormOPrograme::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormOPrograme::FormShow()
{
    try {
        const TVerziaProgramu verzia = NacitajVerziu(m_cestaIni);
        // Builds "verzia " plus Verzia, a comma and two spaces, then DatumVerzie: Verzia "2.1"
        // gives "verzia 2.1,  " followed by the date text.
        LabelVerzia->setText(QStringLiteral("verzia ") + verzia.Verzia + QStringLiteral(",  ") + verzia.DatumVerzie);
    } catch (const TChybaIni &) {
        // The label keeps the version it showed last time.
        UkazSpravu(QStringLiteral("Chyba pri nacitani konfiguracie."), QString(), TIkona::Chyba);
    }
}
