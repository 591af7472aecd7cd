#pragma once

// The correction and deletion of a recorded arrival without their window:
// the animal-identity check, the checks of a deletion, the statements and
// the writes, each with a row of history in the same transaction.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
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

// The arrival by its movement id as recorded now. Throws TChybaSql;
// TChybaUdajov when it is no longer recorded.
TOpravaPrisunu PovodnyPrisun(TDataModuleHlavny &dm, int idPohybu);

// The events reported on a cow already on the farm: abortion, stillbirth,
// change of production type.
bool JeUdalostKravy(const QString &kod);

// Whether a movement recorded at this time falls into the period the farm
// has already reported: `hlasDo` is the end of the last confirmed report,
// itself outside it (none when null).
bool UzHlasene(const QVariant &hlasDo, const QDateTime &datumEvid);

// What the identity check found for the ear tag in the controls.
struct TZmenaZvierata
{
    std::optional<TOdmietnutie> Odmietnutie;
    // A plain message shown before the refusal: a cow event names the cow's
    // wrong place first, then where she is.
    QString PredOdmietnutim;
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

// A value of a recorded arrival that a correction may change: its column in
// the movement (as the history names it), its assignment there and in the
// animal's register row (none for the movement's own data), the field it is
// typed in and its value in a record.
struct TStlpecPrisunu
{
    const char *Stlpec;
    TSqlKus Pohyb;
    std::optional<TSqlKus> Register;
    TPolePrisunu Pole;
    TSqlHodnota (*Hodnota)(const TPrisun &);
};
using TZmeneneStlpce = QList<const TStlpecPrisunu *>;

// The values the user changed: those in which the arrival as the controls
// showed it and as they hold it now differ. A correction writes only these,
// so a value the controls cannot show (a sire line of another installation)
// stays as recorded.
TZmeneneStlpce ZmeneneStlpce(const TPrisun &zobrazeny, const TPrisun &novy);

// A correction writes into the register of the animal it keeps only what the
// arrival set and no later movement changed since: a later movement that
// changed a value the correction would write refuses it, naming the movement
// and its date, with the focus on the value's field (unless the register
// already holds the value); the same for the dam's production type that a
// birth writes. An owner assignment owns the owner, a
// change of production type, an abortion, a stillbirth or a later calf's
// birth the production type, a sex correction the sex, any other movement
// every value. Throws TChybaSql.
std::optional<TOdmietnutie> KontrolaNeskorsichZmien(TDataModuleHlavny &dm, const TPrisun &prisun,
                                                    const TKontextPrisunu &kontext, const TOpravaPrisunu &oprava,
                                                    const TZmenaZvierata &zmena, const TZmeneneStlpce &zmenene);

// The movement's changed values rewritten; its event stays as recorded.
TSqlText PrikazOpravyPohybu(const TPrisun &prisun, int idPohybu, const TZmeneneStlpce &stlpce);

// A correction as its checks left it, ready to be written; or their refusal.
struct TKontrolaUlozeniaOpravy
{
    // A refusal without a message: the user declined the question.
    std::optional<TOdmietnutie> Odmietnutie;
    // A plain message shown before the refusal (TZmenaZvierata).
    QString PredOdmietnutim;
    // The record with its ear tags completed.
    TPrisun Prisun;
    TOpravaPrisunu Oprava;
    TZmenaZvierata Zmena;
    TZmeneneStlpce Zmenene;
};

// The checks of a correction's save, in order: something changed against the
// arrival as shown (an information box otherwise), `potvrdHlasene` asked for
// an arrival already reported (No refuses without a message), the ear tag a
// number, the recorded movement read again, the animal's identity, a later
// movement when the date changed, the correction's own checks
// (KontrolaOpravyPrisunu), the values a later movement owns. Throws TChybaSql;
// TChybaUdajov when the movement is no longer recorded.
TKontrolaUlozeniaOpravy KontrolaUlozeniaOpravy(TDataModuleHlavny &dm, const TPrisun &zobrazeny, const TPrisun &prisun,
                                               const TKontextPrisunu &kontext, int idPohybu,
                                               const std::function<bool()> &potvrdHlasene);

// Writes a checked correction in one transaction: the recorded animal off
// the farm when the ear tag names another one (not for a cow event), the
// changed values of the movement, the register (a new animal's as the new
// arrival writes it; the same animal's changed values only), the dam's
// production type when it or the dam changed, the recorded cow's type
// recomputed after an A1 moved to another cow, and the history. Returns the
// statements run. Throws TChybaSql (nothing written); TChybaUdajov when the
// movement is no longer recorded, and with TextZvieraZapisujeIne when another
// workstation's save changed the animals since the checks.
QList<TSqlText> UlozOpravuPrisunu(TDataModuleHlavny &dm, const TKontrolaUlozeniaOpravy &oprava,
                                  const TKontextPrisunu &kontext);

// An event 39 (a correction of recorded data) is never deleted: refused
// before the deletion is asked about.
std::optional<TOdmietnutie> KontrolaKoduZrusenia(const QString &kod);

// Deletes the arrival in one transaction and undoes its effect on the
// register: the animal leaves the farm, a cow's production type is
// recomputed (A1), a sex correction is reversed, an abortion or stillbirth
// leaves the register as it is; with the history. Returns the statements
// run. Throws TChybaSql (nothing written); TChybaUdajov with
// TextZvieraZapisujeIne when the checks of the deletion no longer hold.
QList<TSqlText> ZrusPrisun(TDataModuleHlavny &dm, const TKontextPrisunu &kontext, const TOpravaPrisunu &oprava);
