#pragma once

#include <QString>

// Every window of the program opens in the size the user left it in the last
// time, kept per window in the file `subor` (within the screen it opens on).
// Message boxes, popups and the splash size themselves. Call once after the
// application exists.
void PamatajVelkostiOkien(const QString &subor);
// The file beside the program's settings file.
QString SuborVelkostiOkien();
// Every short edit of the program (an ear tag's 12 digits, a farm number, an
// IČO) is at least as wide as its longest value, whatever room its window's
// layout leaves it. Call once after the application exists.
void SirkaPoliPodlaDlzky();
// Every list and grid of a dialog shows its header and at least eight rows,
// whatever room its window's layout leaves it. Call once after the
// application exists.
void VyskaZoznamovNaOsemRiadkov();
// Every combo shows its whole current entry in its tooltip, also where its
// field is narrower than the entry. Call once after the application exists.
void CeleZoznamyKodov();
