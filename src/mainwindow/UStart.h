#pragma once

#include <QString>

struct TNastavenia;

// Names the program (its settings and data folders), ties its windows to the
// desktop entry vuradede.desktop and gives them the program's icon; its
// edits and lists get the sizes that show their data.
void PripravProgram();

// The start-up of the program: the data module and its connection, the
// version from the ini file, the splash for a while, then the main window.
// Returns the program's exit code. A database that cannot be reached ends
// the program with an error box carrying the driver's or server's message.
// The signals that end a session end the program in order, at any moment.
int SpustiVuradeDE(const TNastavenia &nastavenia, const QString &cestaIni, int pauzaUvodu = 3000);

// The same with the settings read from their file; a settings file that
// cannot be used ends the program with an error box that names it.
int SpustiVuradeDE(const QString &cestaNastaveni, const QString &cestaIni);
