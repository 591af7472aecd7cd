#pragma once

// Answers the report engine's set-up dialog ("Nastavenia") while the timer
// lives: the named output chosen (RadioButtonSubor, RadioButtonExcel…) and OK.
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

inline std::unique_ptr<QTimer> OdpovedNastaveniam(const char *volba)
{
    auto casovac = std::make_unique<QTimer>();
    QObject::connect(casovac.get(), &QTimer::timeout, [volba] {
        QWidget *modalne = QApplication::activeModalWidget();
        if (modalne && modalne->objectName() == QLatin1String("TFormNastaveniaZostavy")) {
            modalne->findChild<QRadioButton *>(QLatin1String(volba))->setChecked(true);
            modalne->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }
    });
    casovac->start(20);
    return casovac;
}
