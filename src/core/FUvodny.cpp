/*
 * Builds the start-up splash dialog: a picture sized for the screen's pixel density, the product
 * name, a title chosen by the installation's animal type, and the version. The constructor creates
 * the labels and leaves the title and version empty. They are filled each time the dialog is
 * shown, because showEvent calls FormShow after the base class has handled the event. The type is
 * read through the data module, and the version is read from the ini path given at construction.
 */
#include "FUvodny.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UIni.h"
#include "USpravy.h"
#include "USql.h"
#include "UTitulky.h"

QPixmap ObrazokUvodu(qreal pomerPixelov, int sirka)
{
    // The height is half the width, in device pixels. For example, width 520 at ratio 1.5 gives
    // 780×390, which is wider than 520, so the larger picture is loaded and scaled down to that
    // size.
    const QSize velkost = (QSizeF(sirka, sirka / 2) * pomerPixelov).toSize();
    // The smallest source with enough pixels, scaled down smoothly when it has more.
    QPixmap obrazok(velkost.width() > 520 ? QStringLiteral(":/obrazky/uvod@2x.jpg") : QStringLiteral(":/obrazky/uvod.jpg"));
    if (obrazok.size() != velkost)
        obrazok = obrazok.scaled(velkost, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Without this ratio the label would draw the device-sized pixmap at that many logical pixels,
    // making it 1.5 times too large in the example.
    obrazok.setDevicePixelRatio(pomerPixelov);
    return obrazok;
}

TFormUvodny::TFormUvodny(TDataModuleHlavny &dm, const QString &cestaIni, QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_dm(dm), m_cestaIni(cestaIni)
{
    setObjectName(QStringLiteral("FormUvodny"));
    setStyleSheet(QStringLiteral("QDialog { background: #f4f1e6; border: 1px solid #6b6b5a; }"));

    ImageUvod = new QLabel(this);
    ImageUvod->setObjectName(QStringLiteral("ImageUvod"));
    ImageUvod->setPixmap(ObrazokUvodu(devicePixelRatioF()));
    ImageUvod->setAlignment(Qt::AlignCenter);

    LabelNazov = new QLabel(QStringLiteral("VuradeDE"), this);
    LabelNazov->setObjectName(QStringLiteral("LabelNazov"));
    LabelNazov->setStyleSheet(QStringLiteral("font-size: 30pt; font-weight: bold; color: #2f5d2a;"));
    LabelNazov->setAlignment(Qt::AlignCenter);

    LabelTitul = new QLabel(this);
    LabelTitul->setObjectName(QStringLiteral("LabelTitul"));
    LabelTitul->setStyleSheet(QStringLiteral("font-size: 16pt; color: #3b3b30;"));
    LabelTitul->setAlignment(Qt::AlignCenter);

    LabelVerzia = new QLabel(this);
    LabelVerzia->setObjectName(QStringLiteral("LabelVerzia"));
    LabelVerzia->setAlignment(Qt::AlignCenter);

    auto *vyrobca = new QLabel(QStringLiteral("TOLVA\nsoftvér pre poľnohospodárov"), this);
    vyrobca->setAlignment(Qt::AlignCenter);
    vyrobca->setStyleSheet(QStringLiteral("color: #6b6b5a;"));

    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(ImageUvod);
    rozlozenie->addWidget(LabelNazov);
    rozlozenie->addWidget(LabelTitul);
    rozlozenie->addWidget(LabelVerzia);
    rozlozenie->addWidget(vyrobca);
}

void TFormUvodny::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFormUvodny::FormShow()
{
    // A failed read leaves the marked title, as a missing row does.
    QString typZv;
    Chranene([&] {
        typZv = TypZvInstalacie(m_dm);
    });
    LabelTitul->setText(TitulUvodu(typZv));
    // The version is read again from the ini file here, not taken from the data module's Verzia.
    const TVerziaProgramu verzia = NacitajVerziuSHlasenim(m_cestaIni);
    LabelVerzia->setText(QStringLiteral("verzia ") + verzia.Verzia + QStringLiteral(",  ") + verzia.DatumVerzie);
}
