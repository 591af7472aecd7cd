#pragma once

#include <QString>

// Names the program for Qt: the organisation and the program's name place
// the settings file and the private database in the user's folders
// (~/.config/TOLVA/VuradeDE, ~/.local/share/TOLVA/VuradeDE).
void PomenujProgram();

// The folder of the files that the program reads beside its database: the
// version ini file, the manual page, the installation scripts db/ and the
// report project reports/. A build keeps them beside the program, an
// installed program in <prefix>/share/vuradede. The program's own folder
// wins when it holds the installation scripts; otherwise the installed
// folder when it does; when neither does, the program's own folder, so that
// messages name the place where the files are missing.
QString AdresarDat(const QString &adresarProgramu);
// The same for the running program.
QString AdresarDat();
