#pragma once

// A spreadsheet written by the program read back: the workbook unzipped and
// its sheets' XML read, each cell with its number format.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A sheet as read back from the file: each row's cells as "value|format",
// a string's value in quotes, a date cell's value as dd.mm.yyyy; a missing
// cell empty.
struct THarok
{
    QList<QStringList> Riadky;
    QString Ukotvenie;  // the frozen pane's top-left cell
    QString Filter;     // the autofilter's range
};

// A member of the zipped file as stored; one that cannot be read ends the test program.
QByteArray ZoZipu(const QString &subor, const QString &clen);
// The sheet of this number (1 the first); a file that cannot be read ends the test program.
THarok CitajHarok(const QString &subor, int cislo = 1);
// The names of the workbook's sheets in their order.
QStringList Harky(const QString &subor);
