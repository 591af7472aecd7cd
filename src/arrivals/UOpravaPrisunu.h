#pragma once

// The correction and deletion of a recorded arrival without their window:
// the animal-identity check, the checks of a deletion, the statements and
// the writes, each with a row of history in the same transaction.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

#include "UPrisun.h"

// A recorded arrival as its movement row keeps it.
struct TOpravaPrisunu
{
    int IdPohybu = 0;
    QString ZvStatPrisunu;
    QString CisloPrisunu;
    QDate DatUdal = NulovyDatum;
};

// The arrival by its movement id as recorded now. Throws TChybaSql, also
// when it is no longer recorded.
TOpravaPrisunu PovodnyPrisun(TDataModuleHlavny &dm, int idPohybu);

// The events reported on a cow already on the farm: abortion, stillbirth,
// change of production type.
bool JeUdalostKravy(const QString &kod);

// Whether a movement recorded on this date falls into the period the farm
// has already reported (up to `hlasDo`, none when null): its last day included.
bool UzHlasene(const QVariant &hlasDo, const QDateTime &datumEvid);

// What the identity check found for the ear tag in the controls.
struct TZmenaZvierata
{
    std::optional<TOdmietnutie> Odmietnutie;
    bool ZmenaZvierata = false;
    // The animal the movement names after the correction, as the register keeps it.
    TNajdeneZviera Zviera;
    // An animal of the register whose data should fill the controls.
    bool Prevziat = false;
    // A new animal's sex by the code; empty when the check sets none.
    QString Pohlavie;
};

// The ear tag of the controls against the recorded one: whether the event
// lets it change, whether the recorded animal may leave the movement and
// where the new one is. Throws TChybaSql.
TZmenaZvierata KontrolaZmenyZvierata(TDataModuleHlavny &dm, const TOpravaPrisunu &oprava,
                                     const TKontextPrisunu &kontext, const QString &stat, const QString &cislo);

// An animal with a movement recorded after this arrival (it left and came
// back, or a cow event followed): the arrival can be neither deleted, nor
// re-dated, nor moved to another animal. A cow event (`kod`) does not move
// the animal and is free of the rule. Throws TChybaSql.
std::optional<TOdmietnutie> KontrolaNeskorsichPohybov(TDataModuleHlavny &dm, const TOpravaPrisunu &oprava,
                                                      const QString &kod, const QString &titulok);

// The checks of a deletion after the user confirmed it: the animal must still
// be on the current farm and have no later movement. Throws TChybaSql.
std::optional<TOdmietnutie> KontrolaZrusenia(TDataModuleHlavny &dm, const TOpravaPrisunu &oprava, const QString &kod);
inline const QString TitulokZmenyPrisunov = QStringLiteral("Zmena už zapísaných prísunov");

// A cow's production type as her latest movement other than this one that
// carries one decides: her own A1, 08, 09 or 89, or a birth naming her as dam;
// "0" when none. Throws TChybaSql.
QString UzitZamZHistorie(TDataModuleHlavny &dm, int idPohybu, const QString &stat, const QString &cislo);

// The movement row rewritten; its event stays as recorded.
TSqlText PrikazOpravyPohybu(const TPrisun &prisun, const TKontextPrisunu &kontext, int idPohybu);

// Writes a checked correction in one transaction: the recorded animal off
// the farm when the ear tag names another one (not for a cow event), the
// movement rewritten, the register as the new arrival writes it, the dam's
// production type, the recorded cow's type recomputed after an A1 moved to
// another cow, and the history. Returns the statements run. Throws TChybaSql
// (nothing written), also when the movement is no longer recorded, and with
// TextZvieraZapisujeIne when another workstation's save changed the animals
// since the checks.
QList<TSqlText> UlozOpravuPrisunu(TDataModuleHlavny &dm, const TPrisun &prisun, const TKontextPrisunu &kontext,
                                  const TOpravaPrisunu &oprava, const TZmenaZvierata &zmena);

// Deletes the arrival in one transaction and undoes its effect on the
// register: the animal leaves the farm, a cow's production type is
// recomputed (A1), a sex correction is reversed, an abortion or stillbirth
// leaves the register as it is; with the history. Returns the statements
// run. Throws TChybaSql (nothing written), with TextZvieraZapisujeIne when
// the checks of the deletion no longer hold.
QList<TSqlText> ZrusPrisun(TDataModuleHlavny &dm, const TKontextPrisunu &kontext, const TOpravaPrisunu &oprava);
