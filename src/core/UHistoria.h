#pragma once

// The history of recorded movements: every correction and deletion of a
// movement leaves a row in `historia`, written in the same transaction as
// the change, so that a farm's register can be shown with every amendment.
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>

class TPrikaz;

// What was done to a movement, as `historia.Akcia` keeps it.
inline const QString AkciaOprava = QStringLiteral("oprava");
inline const QString AkciaZrusenie = QStringLiteral("zrušenie");

// The movement row by its id, locked for the rest of the transaction; nothing
// when there is none. Throws TChybaSql.
std::optional<QSqlRecord> RiadokPohybu(const QSqlDatabase &db, int idPohybu);

// The row as the history keeps it: one "Column=value" line per column.
QString TextRiadku(const QSqlRecord &riadok);

// Writes one row of history through the command: the movement before the
// change and, unless it was deleted, after it. Throws TChybaSql.
void ZapisHistoriu(TPrikaz &prikaz, const QString &akcia, const QSqlRecord &pred,
                   const std::optional<QSqlRecord> &po);

// One change of a movement as the animal view lists it.
struct TZmenaPohybu
{
    QDateTime Kedy;
    int IdPohybu = 0;
    QString Akcia;
    QString Povodne;
    QString Nove;  // empty for a deletion
};

// The changes of every movement the animal had before or has after a
// change, oldest first. Throws TChybaSql.
QList<TZmenaPohybu> HistoriaZvierata(const QSqlDatabase &db, const QString &stat, const QString &cislo);
