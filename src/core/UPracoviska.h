#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <utility>

#include "USql.h"

// Several workstations on one server: each connection works on its own rows
// of the work tables and its own parameters row (views over base tables
// `<name>_pracoviska` keyed by the connection's id), and saves that touch
// the same animal or the same row of a shared list wait for each other.

class QSqlError;

// A lock that another connection held too long, or a deadlock with it: the
// statement may be tried again.
bool JeKoliziaPracovisk(const QSqlError &chyba);

// What the loser of two saves of the same animal is told.
inline const QString TextZvieraZapisujeIne =
    QStringLiteral("Zviera práve zapisuje iné pracovisko, skúste to znova.");

// Statements over the register rows of many animals (state, number): the
// piece `vyber` ending in "ZVStat=", the state, " AND JCNARV IN (" and a
// thousand numbers at most, then `koniec` (starting with ")"); one statement
// per state and thousand numbers, on the register's key.
QList<TSqlText> PrikazyZvierat(const QList<std::pair<QString, QString>> &znacky, TSqlKus vyber, TSqlKus koniec);

// At the start of a connection: clears the rows of connections that have
// ended (ids are reused) and makes the connection's parameters row from the
// installation's row and what its user last worked with. Throws TChybaSql.
void PripravPracovisko(const QSqlDatabase &db);

// Locks the register rows of the animals (state, number) until the running
// transaction ends, so that the checks that follow see what another
// workstation's save of the same animal has committed. A lock that cannot
// be had in time throws TChybaSql with TextZvieraZapisujeIne; so does any
// other failure, with the server's text.
void ZamkniZvierata(const QSqlDatabase &db, const QList<std::pair<QString, QString>> &znacky);

// Locks the own farm's row (its reported periods) until the running
// transaction ends. Throws TChybaSql.
void ZamkniFarmu(const QSqlDatabase &db, int farmaId);

// The workstation's current farm into its parameters (irpar), the row
// written when there is none yet. Throws TChybaSql.
void UlozAktualnuFarmu(const QSqlDatabase &db, int farmaId, const QString &cisFarmy);
