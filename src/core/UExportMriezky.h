#pragma once

#include <QString>

class QAbstractItemView;
class QPushButton;
class QWidget;

// "Export do Excelu" of a grid: the shown columns in their order with their
// captions, and the whole list, also the rows the grid has not read yet.

// The button beside a grid; its click asks for the file (in <koren>/Vystup/,
// named after the list) and writes it.
QPushButton *TlacidloExportu(QAbstractItemView *mriezka, const QString &nazov, const QString &koren,
                             QWidget *rodic);
// Writes the grid's list into `subor` (.xlsx, or .csv); the number of rows.
// Throws TChyba.
int ExportujMriezku(QAbstractItemView *mriezka, const QString &nazov, const QString &subor);
// Tells the user where the list went and how many rows it has.
void OznamExportu(const QString &subor, int riadkov);
