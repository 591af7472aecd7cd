#pragma once

// The window walked through by the keyboard, as the user walks it: tests only
// (they need Qt Test).
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace TestOkno {

// Every choice of the window as text: each radio button and check box
// checked or not, each combo box's current item.
inline QStringList Volby(const QWidget *okno)
{
    QStringList volby;
    for (const QAbstractButton *b : okno->findChildren<QAbstractButton *>()) {
        if (b->isCheckable() && b->window() == okno)
            volby << b->objectName() + QLatin1Char('/') + b->text() + (b->isChecked() ? QLatin1String(" ✓") : QLatin1String(""));
    }
    for (const QComboBox *c : okno->findChildren<QComboBox *>()) {
        if (c->window() == okno)
            volby << c->objectName() + QLatin1String(": ") + c->currentText();
    }
    return volby;
}

// Presses Enter as the user does, from `od` round the window until the focus
// comes back to it; the controls the focus went through, or none when it
// stayed in a control or went round more than `najviac` times.
inline QList<QWidget *> PrejdiEnterom(QWidget *od, int najviac = 80)
{
    od->setFocus(Qt::TabFocusReason);
    QList<QWidget *> cesta;
    for (int i = 0; i < najviac; ++i) {
        QWidget *tu = QApplication::focusWidget();
        QTest::keyClick(tu, Qt::Key_Return);
        QWidget *dalsi = QApplication::focusWidget();
        if (dalsi == tu)
            return {};
        cesta << dalsi;
        if (dalsi == od)
            return cesta;
    }
    return {};
}

} // namespace TestOkno
