#pragma once

#include <QString>

#include "UNastavenia.h"

// A workstation's connection to the test server: over TCP, as a user that
// is not root and has only the rights a workstation needs. The test server
// writes its settings file at start.
namespace TestPracovisko {

inline const QString Pouzivatel = QStringLiteral("pracovisko");
inline const QString Heslo = QStringLiteral("stanica");

inline QString SuborNastaveni()
{
    return QStringLiteral(VURADEDE_TEST_HOME "/pracovisko.ini");
}

inline TNastavenia Nastavenia()
{
    return TNastavenia::Nacitaj(SuborNastaveni());
}

} // namespace TestPracovisko
