#pragma once

// The code lists that the window "Číselníky" shows read-only, each read in
// the order the window lists it.
#include <QString>

extern const QString SqlCiselnikaKodov;
extern const QString SqlCiselnikaStatov;
extern const QString SqlCiselnikaPlemien;
extern const QString SqlCiselnikaFarieb;
