#pragma once

// The production-type change without its window: the work tables that tell
// cows from heifers, the offer of the farm's females with that mark, and
// the batch save of the new production type with its event rows.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "UOdmietnutie.h"

class TDataModuleHlavny;

// Rebuilds, for the farm's females, KravyPom (those known to have calved),
// KravyPom2 (those whose first movement is a birth, 2 or 28) and KravyPom3
// (those that left for a farm that is not an own one). Runs DROP and
// CREATE: never inside a transaction. Throws TChybaSql.
void PostavTabulkyKrav(TDataModuleHlavny &dm, int farmaId);

// The farm's females with their production type (uzzam) and mark (krava:
// K cow, J heifer, - not known): :pFarmaID, :pvsetsam (false: only those
// without a production type), :pVsetky (false: only born in :proknar),
// :pvyber2 (true: only those in the arrival filter, pohybypom).
extern const QString SqlSamic;

enum class TPoleUzitZam { Ziadne, Zoznam };
using TOdmietnutieUzitZam = TOdmietnutiePola<TPoleUzitZam>;

struct TUlozenieUzitZam
{
    std::optional<TOdmietnutieUzitZam> Odmietnutie;
    int ChybnaPolozka = -1;
    int Pocet = 0;
};

// Writes the production type ("1" dairy, "2" suckler) for every entry in
// one transaction: an event 37 with the note of code A1, and the register.
// Refused, nothing written: an empty list, an entry that is no longer a
// female of the farm. Throws TChybaSql (nothing written).
TUlozenieUzitZam UlozUzitZam(TDataModuleHlavny &dm, int farmaId, const QDate &datum, const QString &kod,
                             const QStringList &zoznam);
