#pragma once

// The history of the register: every correction and deletion of a movement,
// and every other change of an animal's register row (owner assignment,
// production type change, a deletion's effect on the register, the import),
// leaves a row in `historia`, written in the same transaction as the change,
// with the database user who made it; the animal view and the inspection
// pack show it in words a farmer reads.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

class TPrikaz;

// What was done, as `historia.Akcia` keeps it.
inline const QString AkciaOprava = QStringLiteral("oprava");
inline const QString AkciaZrusenie = QStringLiteral("zrušenie");
inline const QString AkciaMajitel = QStringLiteral("majiteľ");
inline const QString AkciaUzitZam = QStringLiteral("úžit.zam.");
inline const QString AkciaImport = QStringLiteral("import");

// The movement row by its id, locked for the rest of the transaction; nothing
// when there is none. Throws TChybaSql.
std::optional<QSqlRecord> RiadokPohybu(const QSqlDatabase &db, int idPohybu);
// The animal's register row, locked likewise; nothing when it is not in the
// register. Throws TChybaSql.
std::optional<QSqlRecord> RiadokZvierata(const QSqlDatabase &db, const QString &stat, const QString &cislo);
// The id the server gave the row inserted last on this connection.
int IdPoslednehoVlozenia(const QSqlDatabase &db);

// The row as the history keeps it: one "Column=value" line per column.
QString TextRiadku(const QSqlRecord &riadok);

// Writes one row of history of a movement through the command: the movement
// before the change and, unless it was deleted, after it. Throws TChybaSql.
void ZapisHistoriu(TPrikaz &prikaz, const QString &akcia, const QSqlRecord &pred,
                   const std::optional<QSqlRecord> &po);

// Writes one row of history of the animal's register row as `pred` found it
// (nothing for a new animal) and as it is now, when the change altered it;
// `idPohybu` is the movement that caused the change, `farmaId` the farm it
// was made on. Throws TChybaSql.
void ZapisHistoriuRegistra(const QSqlDatabase &db, TPrikaz &prikaz, const QString &akcia, int idPohybu, int farmaId,
                           const QString &stat, const QString &cislo, const std::optional<QSqlRecord> &pred);

// One change as the animal view and the inspection pack list it.
struct TZaznamHistorie
{
    QDateTime Kedy;
    QString Pouzivatel;
    QString Zviera;  // "SK 000000000101"
    QString Akcia;   // in words: "Oprava pohybu", "Priradenie majiteľa", ...
    QString Pohyb;   // the movement: its event and date
    QStringList Zmeny;  // "caption: old → new", one per changed column
};

// The caption a farmer reads for a column of a movement or register row;
// the column's own name when it has none.
QString NazovStlpca(const QString &stlpec);

// The changes that concern the animal (also those of a movement whose ear tag
// was corrected from or to it), newest first. Throws TChybaSql.
QList<TZaznamHistorie> HistoriaZvierata(const QSqlDatabase &db, const QString &stat, const QString &cislo);
// The changes made on the farm since the day, newest first. Throws TChybaSql.
QList<TZaznamHistorie> HistoriaFarmy(const QSqlDatabase &db, int farmaId, const QDate &od);
