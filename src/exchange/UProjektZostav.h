#pragma once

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

// The report project: a folder with one layout per report name
// ("<name>.html"), the shared heading ("hlavicka.html") and the style
// ("styl.css"). A layout is HTML with these marks:
//   {{name}}          a parameter, or a column of the row being repeated
//                     (escaped for HTML; dates dd.mm.yyyy, a missing date blank)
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

private:
    QString Citaj(const QString &subor) const;
    QString Rozloz(const QString &zostava) const;

    QString m_adresar;
};
