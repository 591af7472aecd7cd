#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QObject>
#include <QWidget>
#include <QtGlobal>
#include <qtestsupport_widgets.h>

// Tests reach a window's controls by their object names, as a user finds
// them by their captions, not through the window's members.
namespace TestOkno {

// The window's control of that name and kind. A missing one ends the test
// program with the name: a test must never carry on against the wrong control.
template <typename T>
T *Ovladac(const QObject *okno, const char *meno)
{
    T *ovladac = okno->findChild<T *>(QString::fromLatin1(meno));
    if (!ovladac)
        qFatal("V okne %s chýba ovládač %s požadovaného druhu", qPrintable(okno->objectName()), meno);
    return ovladac;
}

// The control of that name that belongs to the window itself, when a picker
// the window owns (a window of its own) has controls of the same names.
template <typename T>
T *VlastnyOvladac(const QWidget *okno, const char *meno)
{
    for (T *ovladac : okno->findChildren<T *>(QString::fromLatin1(meno)))
        if (ovladac->window() == okno)
            return ovladac;
    return Ovladac<T>(okno, meno);
}

// Opens a farm's window as the main window does (`ZobrazPre`), again if it
// was open, and waits until it is the active window.
template <typename TOkno>
bool OtvorPre(TOkno *okno, int farmaId)
{
    okno->hide();
    okno->ZobrazPre(farmaId);
    QApplication::setActiveWindow(okno);
    return QTest::qWaitForWindowActive(okno);
}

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
