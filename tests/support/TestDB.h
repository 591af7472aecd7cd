#pragma once

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include "UNastavenia.h"
#include "USql.h"

// Runs a step that fails the running test through QTest (a helper, a query
// of TestDB) and stops the test function there, as QVERIFY does: a failed
// step must not let the test carry on with the window or the data half set.
#define KROK(...)                                                                                                  \
    do {                                                                                                           \
        __VA_ARGS__;                                                                                               \
        if (QTest::currentTestFailed())                                                                            \
            return;                                                                                                \
    } while (false)
// Runs a statement; a failing one fails the test with the server's message and stops it.
#define VYKONAJ_SQL(db, sql) KROK(TestDB::Vykonaj(db, sql))

// The throwaway database server of a test run and its small data set.
namespace TestDB {

// Organisation and program names, so that QStandardPaths finds the test
// home's settings; call first in every test program.
void PripravAplikaciu();

QString AdresarServera();
QString SuborNastaveni();
TNastavenia Nastavenia();

// Empties the tables the tests change (the history of changes and of
// reports too) and loads the data set again: two own farms, their animals
// and movements, owners, the installation parameters.
void Obnov(const QSqlDatabase &db);

// Runs a statement and fails the running test with the server's message when it fails.
void Vykonaj(const QSqlDatabase &db, const QString &sql);
// The first column of the first row; an invalid QVariant when there is none.
// A query that fails fails the running test.
QVariant Hodnota(const QSqlDatabase &db, const QString &sql);
// Every row of the result, its columns joined by "|" (NULL as "NULL"), for
// comparing whole rows. A query that fails fails the running test.
QStringList Riadky(const QSqlDatabase &db, const QString &sql);

// One whole row: every column's value as text by the column's name, NULL as "<NULL>".
using TRiadok = QMap<QString, QString>;
// Every row of a query by column names; a query that fails fails the running test.
QList<TRiadok> RiadkyPodlaStlpcov(const QSqlDatabase &db, const QString &sql);
// The rows written out one per entry ("column=value|..."), so that QCOMPARE
// names the row and the column that differ.
QStringList Text(const QList<TRiadok> &riadky);

// The animal's register row ("000000000501" of SK) as the history keeps it.
QString RiadokRegistra(const QSqlDatabase &db, const QString &cislo);
// The history's rows of changes of the register, oldest first: action,
// farm, ear tag, the event of the movement that caused it (empty: none),
// whether that movement is the animal's, whether this connection's user
// made it within a minute, the register row before and after.
QStringList HistoriaRegistra(const QSqlDatabase &db);
// One such row as a case expects it, made now by this connection's user.
QString RiadokHistorieRegistra(const QString &akcia, int farmaId, const QString &cislo, const QString &udalost,
                               const QString &pred, const QString &po);

} // namespace TestDB
