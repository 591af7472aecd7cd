#pragma once

// The correction and deletion of a recorded departure without their window:
// the departure as stored with the automatic arrival it caused on an own
// farm, the checks of a correction and of a deletion, the statements and the
// writes. Each write runs in one transaction with the register rows of the
// animals involved, the automatic arrival created, rewritten or deleted, and
// a row of history for every movement changed.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "UOdsun.h"
#include "UZoznam.h"

inline const QString TitulokOpravyOdsunu = QStringLiteral("Oprava odsunu");
inline const QString TitulokZmenyOdsunov = QStringLiteral("Zmena už zapísaných odsunov ");

// A recorded departure as its movement row keeps it.
struct TPovodnyOdsun
{
    int IdPohybu = 0;
    // Event, date, destination, IČO, state, group, and the animal with the
    // owner it had when it left and the death date.
    TOdsun Odsun;
    QString Kod;
    QString PreEdit;
    QDateTime DatumEvid;
    // The own farm a sale or a cancelled purchase went to, else 0.
    int VlastnaFarmaID = 0;
    // The automatic arrival it caused there, when it can still be found.
    std::optional<int> IdPrisunu;

    // The own farm whose automatic arrival the departure stands for; 0 when
    // there is none to rewrite or delete.
    int PredoslaFarmaID() const { return IdPrisunu ? VlastnaFarmaID : 0; }
    bool JeKod(const char *kod) const { return Kod == QLatin1String(kod); }
};

// The departure by its movement id as recorded now, with its automatic
// arrival from `cisFarmy` (the current farm's number). Throws TChybaSql;
// TChybaUdajov when it is no longer recorded.
TPovodnyOdsun PovodnyOdsun(TDataModuleHlavny &dm, int idPohybu, const QString &cisFarmy);

// The fields of a correction: the event fields and the animal.
struct TPolozkyOpravyOdsunu
{
    TPolozkyOdsunu Odsun;
    QString ZvStat;
    QString Cislo;
};

// The animal typed for a recorded departure, as its number field is left:
// a number is wanted, padded with zeros, the home state for none; another
// animal must be on the current farm. `stat` and `cislo` come back padded.
// Throws TChybaSql.
std::optional<TOdmietnutieOdsunu> KontrolaZvierataOdsunu(TDataModuleHlavny &dm, const TKontextOdsunu &kontext,
                                                         const TPovodnyOdsun &povodny, QString &stat, QString &cislo);

struct TKontrolaOpravyOdsunu
{
    std::optional<TOdmietnutieOdsunu> Odmietnutie;
    // The departure as corrected; its animal carries the owner it leaves with.
    TPripravenyOdsun Odsun;
};

// The checks of a correction, in order: the animal, the recorded animal
// still where the departure left it, the event, the destination, the death
// date, the state and the date; then the own destination farm. Throws TChybaSql.
TKontrolaOpravyOdsunu KontrolaOpravy(TDataModuleHlavny &dm, const TPolozkyOpravyOdsunu &polozky,
                                     const TKontextOdsunu &kontext, const TPovodnyOdsun &povodny);

// Writes a checked correction in one transaction: the recorded animal back
// on the farm when another one leaves (or an 88 keeps it there), the
// register of the departing animal, the departure row, the automatic arrival
// created, rewritten or deleted, and the history. Returns the statements
// run. Throws TChybaSql (nothing written); TChybaUdajov when the departure or
// its automatic arrival is no longer recorded, and with TextZvieraZapisujeIne
// when another workstation's save changed the animals since the checks.
QList<TSqlText> UlozOpravuOdsunu(TDataModuleHlavny &dm, const TPripravenyOdsun &odsun, const TKontextOdsunu &kontext,
                                 const TPovodnyOdsun &povodny);

// The check of a deletion after the user confirmed it: the animal must still
// be where the departure left it (an 88 leaves it on the farm). Throws TChybaSql.
std::optional<TOdmietnutieOdsunu> KontrolaZruseniaOdsunu(TDataModuleHlavny &dm, const TPovodnyOdsun &povodny);

// Deletes the departure in one transaction with its automatic arrival, puts
// the animal back on the farm with the owner it left with (not for an 88,
// which never moved it), and writes the history. Returns the statements run.
// Throws TChybaSql (nothing written); TChybaUdajov with TextZvieraZapisujeIne
// when the animal is no longer where the departure left it.
QList<TSqlText> ZrusOdsun(TDataModuleHlavny &dm, const TKontextOdsunu &kontext, const TPovodnyOdsun &povodny);

// The orders of the departure list, newest first.
enum class TPoradieOdsunov { UsneCislo, DatumOdsunu, Zapis };

// The farm's departures as the correction window lists them, in the chosen
// order; `stlpce` are the window's columns. With `filter` on, only those
// dated from `od` to `po`, both days included.
TDotazZoznamu ZoznamOdsunov(const QString &stlpce, int farmaId, TPoradieOdsunov poradie, bool filter, const QDate &od,
                            const QDate &po);
