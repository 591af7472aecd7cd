#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The main window's search over every animal ever kept on an own farm, by
// the end of its ear tag, without widgets: what the typed text asks for,
// the query, and the texts of a found animal.

// The end of an ear-tag number as typed ("1234", "SK 1234", "sk1234"),
// with its country when one was typed.
struct THladaneCislo
{
    QString Stat;    // empty: any country
    QString Koniec;  // 1 to 12 digits
};

// What the typed text searches for; nothing for a text that is not an end
// of an ear tag (no digits, other characters, more than 12 digits).
std::optional<THladaneCislo> HladaneCislo(const QString &text);

// One found animal: where it is now and its last movement on an own farm.
struct TZvieraHladania
{
    QString Stat;
    QString Cislo;
    int FarmaId = 0;          // the own farm it is on; 0 when none
    QString FarmaZvierata;    // that farm's number
    QDate DatumPohybu;        // invalid: no movement on an own farm
    QString KodPohybu;
    QString TypPohybu;        // "P" arrival, "O" departure
    QString FarmaPohybu;
    QDate DatumOdsunu;        // the last departure of an animal off the farms; invalid when none
    QString KodOdsunu;
    QString FarmaOdsunu;
    QString KamOdsunu;        // the farm it went to, as recorded

    bool operator==(const TZvieraHladania &) const = default;
};

struct TVysledokHladania
{
    QList<TZvieraHladania> Zvierata;  // by ear tag
    bool Dalsie = false;             // more animals match than were returned
};

// The most animals one search returns.
inline constexpr int NajviacNajdenych = 50;

// The animals of the register whose ear tag ends in the digits (of the
// country, when given): at most `najviac`, the first ones by the tag read
// from its end, returned by ear tag.
// Throws TChybaSql.
TVysledokHladania HladajZvierata(const QSqlDatabase &db, const THladaneCislo &hladane,
                                 int najviac = NajviacNajdenych);

// "SK 000000000101", as the tree names an animal.
QString TextZvierata(const TZvieraHladania &zviera);
// Where the animal is now, seen from the current farm.
QString KdeJeZviera(const TZvieraHladania &zviera, int aktFarmaId);
// The last movement: date, event code, its kind and farm; empty when none.
QString PoslednyPohyb(const TZvieraHladania &zviera);
// The farm whose number opens with the animal: the one it is on, otherwise
// the one it left last (or moved on last); empty when it never had one.
QString FarmaOtvorenia(const TZvieraHladania &zviera);

// The number of the own farm the register puts the animal on; empty when none.
QString VlastnaFarmaZvierata(const QSqlDatabase &db, const QString &stat, const QString &cislo);
