#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QSqlRecord>
#include <QString>

#include "UChyba.h"

// A report cannot run: its project or its layout is missing or broken.
class TChybaZostavy : public TChyba
{
public:
    using TChyba::TChyba;
};

// What one run of a report shows: its parameters and the rows of each data
// connection that the layout names.
struct TDataZostavy
{
    QMap<QString, QString> Parametre;
    QMap<QString, QList<QSqlRecord>> Spojenia;
};

// What the proposed file of a report is named after: the report, the farm,
// the document's number (when it has one) and the date.
struct TNazovVystupu
{
    QString Zostava = {};
    QString Farma = {};
    QString Cislo = {};
    QDate Datum = QDate::currentDate();
};

// "<Zostava>_<Farma>[_c<Cislo>]_<yyyy-mm-dd>.<pripona>" in the folder; when
// such a file is there already, "_2", "_3"… is added, so that a proposed
// name never overwrites an earlier report.
QString NavrhniSubor(const QString &adresar, const TNazovVystupu &nazov, const QString &pripona);

// A value as the paper shows it: dates (also of a date and time) dd.mm.yyyy,
// a missing date blank, shares in their shortest form.
QString TextNaPapieri(const QVariant &hodnota);
// Every column of a row as a parameter "p" + column name, texts as on paper
// (also the document's date DATUM).
QMap<QString, QString> ParametreZRiadku(const QSqlRecord &riadok);
// The date of a document that its lines carry in DATUM ("dd. mm. yyyy");
// invalid when there is none.
QDate DatumDokladu(const QSqlRecord &riadok);
// A count with the Slovak plural of its noun: 1 zviera, 2 zvieratá, 5 zvierat.
QString PocetSTvarom(int pocet, const QString &jeden, const QString &dvaAzStyri, const QString &viac);

// A report's list as a spreadsheet reads it: one column per cell of the
// table row that a connection repeats, captioned by the heading row (<th>)
// above it; a cell's template is its text with the marks, tags taken out.
struct TStlpecZostavy
{
    QString Titulok;
    QString Vzor;
};
struct TTabulkaZostavy
{
    QString Spojenie;
    QList<TStlpecZostavy> Stlpce;
};

// The report project: a folder with one layout per report name
// ("<name>.html"), the shared heading ("hlavicka.html") and the style
// ("styl.css"). A layout is HTML with these marks:
//   {{name}}          a parameter, or a column of the row being repeated
//                     (escaped for HTML; dates dd.mm.yyyy, a missing date blank)
//   {{a b, c d}}      several values: those of a group joined by a blank,
//                     the groups by ", ", empty ones left out (an address
//                     without a street prints no stray comma)
//   {{#Spojenie}} … {{/Spojenie}}
//                     repeated for every row of that data connection
//   {{>hlavicka}}     the shared heading; {{>name}} any shared part name.html
//   <!-- na šírku -->  the report is printed on landscape pages (wide lists)
// Marks that name nothing known are an error of the layout, so that a typo
// does not silently print a blank.
class TProjektZostav
{
public:
    explicit TProjektZostav(const QString &adresar);

    // The report project of the program's data folder (AdresarDat()).
    static QString PredvolenyAdresar();

    // The data connections that the report's layout repeats, in order of
    // first use. Throws TChybaZostavy.
    QStringList Spojenia(const QString &zostava) const;
    // The report laid out as HTML. Throws TChybaZostavy.
    QString Html(const QString &zostava, const TDataZostavy &data) const;
    // Whether the layout asks for landscape pages. Throws TChybaZostavy.
    bool NaSirku(const QString &zostava) const;
    // The style every layout is laid out with. Throws TChybaZostavy.
    QString Styl() const;
    // The table rows the report repeats, in the layout's order. Throws TChybaZostavy.
    QList<TTabulkaZostavy> Tabulky(const QString &zostava) const;
    // A cell of the row: the column's own value when the cell is one mark
    // (a date stays a date, a number a number), otherwise its text as printed.
    static QVariant HodnotaBunky(const QString &vzor, const QSqlRecord &riadok);

private:
    QString Citaj(const QString &subor) const;
    QString Rozloz(const QString &zostava) const;

    QString m_adresar;
};
