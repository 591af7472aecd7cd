#pragma once

// The register of animals (`RegZv`, one row an animal) without widgets: where
// an animal is, its ear tag as the register keys it, its values in the order
// the statements write them, the statements of its row, the lock of the rows
// a save writes, and whether a movement was recorded after another or is
// already reported. Arrivals, departures, their corrections and the import
// write the register through these; nothing here knows which of them calls.
// It stands on the core alone.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "DMHlavny.h"
#include "UDefinicie.h"
#include "USql.h"

// Where the register keeps an animal, compared with the current farm.
enum class TStavZvierata {
    MimoRegistra = 0,      // not in the register
    MimoFariem = 1,        // in the register on no own farm (farm 0)
    NaAktualnejFarme = 2,  // on the current farm
    NaInejFarme = 3,       // on another own farm, or on a farm not recorded at all
};

// An animal looked up in the register: its state and, unless it is not in
// the register, its row.
struct TNajdeneZviera
{
    TStavZvierata Stav = TStavZvierata::MimoRegistra;
    std::optional<QSqlRecord> Riadok;

    bool VRegistri() const { return Stav != TStavZvierata::MimoRegistra; }
    // A column of the row; empty when the animal is not in the register.
    QVariant Hodnota(const QString &stlpec) const { return Riadok ? Riadok->value(stlpec) : QVariant(); }
};

// The animal's register state and row, against the main window's current
// farm. Throws TChybaSql.
TNajdeneZviera NajdiZviera2(TDataModuleHlavny &dm, const QString &stat, const QString &cislo);
// The animal's register row when it is on an own farm (current or another).
// Throws TChybaSql.
std::optional<QSqlRecord> NajdiZviera(TDataModuleHlavny &dm, const QString &stat, const QString &cislo);
// The register state and row of many animals at once (state, number), by
// state + number; an animal not in the register is missing. Throws TChybaSql.
QHash<QString, TNajdeneZviera> NajdiZvierata(TDataModuleHlavny &dm, const QList<std::pair<QString, QString>> &znacky);

// Locks the register rows of the animals (state, number) until the running
// transaction ends, so that the checks that follow see what another
// workstation's save of the same animal has committed. A lock that cannot
// be had in time throws TChybaSql with TextZvieraZapisujeIne; so does any
// other failure, with the server's text.
void ZamkniZvierata(const QSqlDatabase &db, const QList<std::pair<QString, QString>> &znacky);

// An ear tag typed as the register keys it: the number padded with zeros,
// the home state given to a number without one.
void DoplnZnacku(QString &stat, QString &cislo, const QString &domaciStat);

// Which movements recorded after another one count as later ones.
struct TNeskorsiePohyby
{
    int Okrem = 0;  // a movement that does not count (a departure's automatic arrival), 0 for none
    // Without the events of a cow that leave her where she is (ids 30, 31, 33, 37).
    bool BezUdalostiKravy = false;
};
// Whether the animal has a movement recorded after the movement `idPohybu`.
// Throws TChybaSql.
bool JeNeskorsiPohyb(const QSqlDatabase &db, const QString &stat, const QString &cislo, int idPohybu,
                     const TNeskorsiePohyby &ktore = {});

// Whether the animal's register row holds the value in the column, given
// as its assignment piece ("   pl1 = "). Throws TChybaSql.
bool MaZvieraHodnotu(const QSqlDatabase &db, const QString &stat, const QString &cislo, TSqlKus stlpec,
                     const TSqlHodnota &hodnota);

// Whether a movement recorded at this time falls into the period the farm
// has already reported: `hlasDo` is the end of the last confirmed report,
// itself outside it (none when null).
bool UzHlasene(const QVariant &hlasDo, const QDateTime &datumEvid);

// A date of the register; a missing one is the day that stands for none.
QDate DatumZRegistra(const QVariant &hodnota);
// Breeds 1 to 5 and shares 1 to 4 of an animal, in order.
std::array<QString, 5> Plemena(const TZviera &zviera);
std::array<double, 4> Podiely(const TZviera &zviera);
// What a movement carries over from the animal's register row: ear marks,
// birth date, sex, breeds and shares, colour, blood code, sire and dam. Its
// ear tag, farm, owner, former ear tag, donor, production type and death
// date each movement decides itself: they stay empty.
TZviera ZvieraZRegistra(const TNajdeneZviera &zviera);

// Pieces of the statements of movements and register rows: text values,
// each "   'value', "; the animal's values from the birth date (unless left
// out) to the sire's register number, in the column order of a movement
// row, the production type after `predUzitZam` when `sUzitZam`.
void SqlTexty(TSqlText &sql, std::initializer_list<QString> hodnoty);
void SqlHodnotyZvierata(TSqlText &sql, const TZviera &z, bool sDatNar, bool sUzitZam, TSqlKus predUzitZam);
// A date, or NULL for none (the day that stands for none included).
void SqlDatumAleboNull(TSqlText &sql, const QDate &datum);
// Assignments of an UPDATE: sex, breeds and shares 1 to 4, breed 5, colour.
void SqlPohlavieAPlemena(TSqlText &sql, const TZviera &z);

// How a whole register row is written, besides the animal's values.
struct TZapisRegistra
{
    int FarmaID = 0;
    bool SFarmou = true;         // an update puts the animal on the farm
    bool SDatNar = true;         // the birth date is written
    bool SUzitZam = false;       // the production type is written
    bool BezUhynu = false;       // an update clears the death date
    bool Embryotransfer = false; // the flag ET
    bool Import = false;         // the flag Import
};
// The register row of a new animal.
TSqlText PrikazVlozeniaZvierata(const TZviera &z, const TZapisRegistra &zapis);
// The full update of the animal's register row.
TSqlText PrikazObnoveniaZvierata(const TZviera &z, const TZapisRegistra &zapis);
// One column of an animal's register row.
TSqlText PrikazZvierata(TSqlKus stlpec, const QString &hodnota, const QString &stat, const QString &cislo);
// Columns of an animal's register row, each an assignment piece ("   pl1 = ") and its value.
TSqlText PrikazStlpcovZvierata(const QList<std::pair<TSqlKus, TSqlHodnota>> &stlpce, const QString &stat,
                               const QString &cislo);
// The animal moved in the register: its farm, its owner when the change
// decides one, its death date (NULL for none).
TSqlText PrikazPresunuZvierata(int farmaId, std::optional<int> vlastnikId, const QDate &datUh, const QString &stat,
                               const QString &cislo);
