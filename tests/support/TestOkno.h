#pragma once

#include <QApplication>
#include <QByteArray>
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

} // namespace TestOkno
