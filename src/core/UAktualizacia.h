#pragma once

#include <QSqlDatabase>

// Bringing the database of an older version up to date when the program
// connects: the installation scripts added after the first version are built
// into the program, and each one that has not run yet on this database runs
// (each creates only what is missing). A central server whose administrator
// loaded the scripts of `db/` has nothing left to do, so its workstations'
// users need no right to change the tables.

// Runs the built-in scripts that this database still lacks, or with `vsetky`
// every one of them again (what an interrupted change took away, such as a
// trigger, comes back). Throws TChybaSql.
void AktualizujDatabazu(const QSqlDatabase &db, bool vsetky = false);
