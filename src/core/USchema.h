#pragma once

#include <QSqlDatabase>
#include <QString>

// A column's definition as the database server keeps it, so that a field
// bound to the column takes what the column can hold and no more.
struct TDefiniciaStlpca
{
    enum class TDruh { Text, CeleCislo, DesatinneCislo, Datum, Ine };
    TDruh Druh = TDruh::Ine;
    // Characters of a text; digits of a number (NUMERIC_PRECISION), its
    // decimals apart (Desatinne).
    int Dlzka = 0;
    int Desatinne = 0;
};

// The definition of tabulka.stlpec (names in any letter case). Every column
// of the connection's database is read from information_schema once per
// connection. Throws TChybaSql; TChyba when the database has no such column.
TDefiniciaStlpca DefiniciaStlpca(const QSqlDatabase &db, const QString &tabulka, const QString &stlpec);
