#pragma once

// The owner assignment without its window: the offer of the farm's animals
// without an owner, the arrival filter shared with the production-type
// change, the owners to choose from and the batch save, which records for
// every chosen animal a departure to nobody and an arrival with the new owner.
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

#include "UOdmietnutie.h"
#include "USql.h"

class TDataModuleHlavny;

// The farm's animals without an owner (Vlastnik_id 0; NULL is no "none"):
// :pFarmaID, and :pVsetky false keeps only those in the arrival filter (pohybypom).
extern const QString SqlZvieratBezMajitela;

// The arrival filter: the arrivals (18) on the farm from one farm on one day,
// copied into pohybypom. Run outside a transaction: TRUNCATE commits.
// Throws TChybaSql.
void NaplnFilterPrisunu(TDataModuleHlavny &dm, int farmaId, const QDate &datum, const QString &zFarmy);

// The note written with the movements of code 00 of the kind ("P" arrival,
// "O" departure). Throws TChybaSql.
QString PoznamkaKodu00(TDataModuleHlavny &dm, const char *typ);

// An owner as the owner box lists it.
struct TMajitel
{
    int VlastnikID = 0;
    QString ICO;
    QString Meno;  // menovlastnika
};

// Every owner in the order of the owners list. Throws TChybaSql.
QList<TMajitel> NacitajMajitelov(TDataModuleHlavny &dm);
// The owner the box names: the item chosen when the text is its name, else
// the first whose name begins with the text (letter case counts); nothing
// for an empty text or one that begins no name.
std::optional<TMajitel> MajitelPodlaTextu(const QList<TMajitel> &majitelia, const QString &text, int vybraty);

enum class TPoleMajitela { Ziadne, Majitel, Zoznam };
using TOdmietnutieMajitela = TOdmietnutiePola<TPoleMajitela>;

// What a batch is written with.
struct TPriradenieMajitela
{
    int FarmaID = 0;
    QString CisFarmy;   // the farm's number, the movements' farm
    QDate Datum;        // the owner date
    std::optional<TMajitel> Majitel;  // as the box names it
};

// The statements of one animal, in order: departure (19) to owner 0 with the
// new owner's IČO, arrival (18) with the new owner, the register's owner.
TSqlText PrikazOdsunuMajitela(const TPriradenieMajitela &p, const TMajitel &m, const QString &stat,
                              const QString &cislo, const QString &poznamka);
TSqlText PrikazPrisunuMajitela(const TPriradenieMajitela &p, const TMajitel &m, const QString &stat,
                               const QString &cislo, const QString &poznamka);
TSqlText PrikazRegistraMajitela(const TMajitel &m, const QString &stat, const QString &cislo);

// In the running transaction, locks the register rows of a batch list's
// animals ("SK 000000000101"), so that another workstation's save of one of
// them since the list was checked is waited for, then reads `ponuka` again:
// an entry no longer in it throws TChybaUdajov with TextZvieraZapisujeIne.
// Returns the entries as (state, number).
QList<std::pair<QString, QString>> ZamkniZoznam(TDataModuleHlavny &dm, const QStringList &zoznam,
                                               const std::function<QSet<QString>()> &ponuka);

struct TUlozenieMajitela
{
    std::optional<TOdmietnutieMajitela> Odmietnutie;
    int ChybnaPolozka = -1;  // the refused entry of the list
    int Pocet = 0;
};

// Writes the owner for every entry in one transaction, committed only when
// all were written. Refused, with nothing written: an empty list, an owner
// the box does not name, an entry no longer on the farm without an owner.
// Throws TChybaSql (nothing written).
TUlozenieMajitela UlozMajitela(TDataModuleHlavny &dm, const TPriradenieMajitela &priradenie,
                               const QStringList &zoznam);
