#pragma once

// Answers for TSkriptovaneSpravy::Okna: the windows that ask for a choice (a
// picker, the report's set-up) run as their user would run them, without a
// timer waiting for them to come up.
#include <functional>

#include "DMZostavy.h"

class QDialog;

using TOdpovedOknu = std::function<int(QDialog &)>;

// Shows the window, does `akcia` on it as its user would (keys, clicks) and
// closes it as Esc would unless the action closed it; the window's result.
TOdpovedOknu OdpovedOknu(std::function<void(QDialog &)> akcia);
// The report's set-up dialog with the output chosen and OK.
TOdpovedOknu NastaveniaZostavy(TVystupZostavy vystup);
