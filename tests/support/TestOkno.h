#pragma once

#include <QByteArray>
#include <QObject>
#include <QtGlobal>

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

} // namespace TestOkno
