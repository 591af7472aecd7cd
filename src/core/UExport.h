#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

#include "UChyba.h"

class QAbstractItemModel;
class QSqlQuery;

// Lists and reports written for spreadsheets: an .xlsx workbook (one sheet
// per list, the header row frozen and filtered) or a CSV file (UTF-8 with a
// byte order mark, ';' between values) for other programs.

// How a column's values are written: text stays text (ear tags keep their
// leading zeros), numbers are numbers, shares have one decimal, dates are
// date cells shown dd.mm.yyyy.
enum class TDruhBunky { Text, Cislo, Desatinne, Datum, DatumCas };

struct TStlpecExportu
{
    QString Titulok;
    TDruhBunky Druh = TDruhBunky::Text;
};

// One list to write: its columns and a reader of its rows, called until it
// returns false; each row holds a value per column.
struct TTabulkaExportu
{
    QString Nazov;  // the sheet's name
    QList<TStlpecExportu> Stlpce;
    std::function<bool(QVariantList &riadok)> DalsiRiadok;
};

// A list or a file that cannot be written.
class TChybaExportu : public TChyba
{
public:
    using TChyba::TChyba;
};

// The kind of cell for a column of this type.
TDruhBunky DruhBunky(QMetaType typ);

// A column of a list and its caption; an empty caption: the column's name.
using TStlpecDotazu = QPair<QString, QString>;

// The rows of an executed query, only the named columns in their order (the
// names compared ignoring letter case; those the query lacks are left out).
// The query is read forward, row by row, as the file is written.
TTabulkaExportu TabulkaDotazu(QSqlQuery &dotaz, const QList<TStlpecDotazu> &stlpce, const QString &nazov);

// Every row of a model (the rows it has not read yet read first), the given
// columns in their order with the model's captions; each column's kind from
// its first value that is not empty.
TTabulkaExportu TabulkaModelu(QAbstractItemModel &model, const QList<int> &stlpce, const QString &nazov);

// Writes the lists into the file, as a workbook or, for a name ending in
// .csv, as CSV (the lists one after another, a blank line between them).
// Returns the number of rows written. Throws TChybaExportu.
int Exportuj(QList<TTabulkaExportu> &tabulky, const QString &subor);

// The file dialog's filter for the two formats, the workbook first.
QString FilterExportu();
