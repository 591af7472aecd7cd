#pragma once

#include <QString>

#include "USpravy.h"

// A save or a field refused: the message box to show and the field to put
// the focus on. Each subsystem names its own fields; its window maps a field
// to its control.
template <typename TPole>
struct TOdmietnutiePola
{
    QString Sprava;
    QString Titulok;
    TIkona Ikona = TIkona::Chyba;
    TPole Fokus{};
};
