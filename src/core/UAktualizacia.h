#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Bringing the database of an older version up to date when the program
// connects: the installation scripts added after the first version are built
// into the program, and each one that has not run yet on this database runs
// (each creates only what is missing). A central server whose administrator
// loaded the scripts of `db/` has nothing left to do, so its workstations'
// users need no right to change the tables.

// The statements of a script as the database client reads them: "--" lines
// are comments, a statement ends with the delimiter at the end of a line, and
// "DELIMITER x" changes the delimiter (for blocks of several statements).
QStringList PrikazySkriptu(const QString &skript);

// Runs the built-in scripts that this database still lacks. Throws TChybaSql.
void AktualizujDatabazu(const QSqlDatabase &db);
