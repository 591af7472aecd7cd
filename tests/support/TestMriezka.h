#pragma once

#include <QStringList>

class QAbstractItemModel;
class QTableView;

// What a grid shows, as text, for comparing with the database.
namespace TestMriezka {

// The text of one column in every row of the model.
QStringList Stlpec(const QAbstractItemModel &model, int stlpec);
// The captions of the columns the grid shows, left to right.
QStringList Titulky(const QTableView &grid);
// Those of the given captions of shown columns that have no header tooltip.
QStringList TitulkyBezPopisu(const QTableView &grid, const QStringList &titulky);
// The captions of shown columns narrower than their caption's text: cut.
QStringList OrezaneTitulky(const QTableView &grid);
// Every row the model holds, all its columns joined by "|" (NULL as
// "NULL"), as TestDB::Riadky writes a query's rows.
QStringList Riadky(const QAbstractItemModel &model);
// Scrolls the grid to its last row once, as a user drags to the end; the
// grid asks its model for more rows there. Returns whether the model read any.
bool PosunNaKoniec(QTableView &grid);

} // namespace TestMriezka
