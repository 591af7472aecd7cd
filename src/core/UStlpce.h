#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QSqlQuery;
class QSqlQueryModel;
class QTableView;
class TZoznam;

// A list's column and its caption; an empty caption shows the column's name.
using TStlpecMriezky = QPair<QString, QString>;

// Fits the grid's columns to their captions and to the rows shown, and gives
// each column captioned by its bare name the tooltip saying what it holds
// (PopisyStlpcov). Call after the grid's list is opened and captioned.
void UpravStlpce(QTableView *mriezka);

// Shows the query's rows in the grid: only the named columns, in their
// order, with their captions (names compared ignoring letter case); the
// rest of the query's columns stay hidden; then UpravStlpce. The query must
// be executed.
void ZobrazVMriezke(QTableView *mriezka, QSqlQueryModel *model, QSqlQuery &&dotaz,
                    const QList<TStlpecMriezky> &stlpce);
// The same for a list read by screenfuls, already opened.
void ZobrazVMriezke(QTableView *mriezka, TZoznam *zoznam, const QList<TStlpecMriezky> &stlpce);
