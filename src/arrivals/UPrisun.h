#pragma once

// The arrival without its window: the checks of a save, the register state of
// the animal, the statements and the save itself, from a record and a context.
// Windows that record arrivals read their controls into a TPrisun, call these
// and map a refusal's field to their own control.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

#include "DMHlavny.h"
#include "UOdmietnutie.h"
#include "UDefinicie.h"
#include "USpravy.h"
#include "UZoznam.h"
#include "USpolocne.h"
#include "USql.h"

// The fields of an arrival that a refusal puts the focus on.
enum class TPolePrisunu {
    Ziadne,
    Udalost,
    DatumPrisunu,
    FarmaPrisunu,
    StatPrisunu,
    ZvieraCislo,
    DatumNarodenia,
    Pohlavie,
    Plemeno1,
    Plemeno2,
    Plemeno3,
    Plemeno4,
    Plemeno5,
    Podiel1,
    Podiel2,
    Podiel3,
    Podiel4,
    Farba,
    OtecRegister,
    MatkaStat,
    MatkaCislo,
    DonorkaStat,
    DonorkaCislo,
    UzitZam,
    Majitel,
    PovodnyStat,
    PovodneCislo,
    Linia,
};

using TOdmietnutie = TOdmietnutiePola<TPolePrisunu>;


// The arrival's error box (caption "Prísun").
TOdmietnutie ChybaPrisunu(const QString &text, TPolePrisunu fokus = TPolePrisunu::Ziadne);
// A plain message about the animal's register state.
TOdmietnutie SpravaPrisunu(const QString &text, TPolePrisunu fokus = TPolePrisunu::Ziadne);

// What an arrival is checked and written against, besides the record.
struct TKontextPrisunu
{
    int FarmaID = 0;          // the current farm the animal arrives on
    QString CisFarmy;         // its number
    QString DomaciStat;
    QString KodSamica;
    QString KodSamec;
    // The chosen event; nothing when the event typed is not in the list.
    std::optional<TUdalost> Udalost;
    // The sire's register number as typed: the record keeps only a valid one.
    QString TextRegistraOtca;
    // The breed codes that may be given.
    QStringList Plemena;
    // Asks a Yes/No question (caption "Nový prísun"); true for Yes.
    std::function<bool(const QString &)> Otazka;

    QString Kod() const { return Udalost ? Udalost->Kod : QString(); }
    QString Skupina() const { return Udalost ? Udalost->PreEdit : QString(); }
};

// The context of an arrival onto the current farm of the main window; the
// window adds the event, the typed register number, the breeds and the question.
TKontextPrisunu KontextFarmy(int farmaId, const TSpolocneUdaje &hlavny);

// A date of the register; a missing one is the day that stands for none.
QDate DatumZRegistra(const QVariant &hodnota);

// Breeds 1 to 5 and shares 1 to 4 of an animal, in order.
std::array<QString, 5> Plemena(const TZviera &zviera);
std::array<double, 4> Podiely(const TZviera &zviera);

// The animal's register state as the arrival finds it.
struct TStavPrisunu
{
    TNajdeneZviera Zviera;
    std::optional<TOdmietnutie> Odmietnutie;
    // An animal back from no farm whose register data should fill the fields.
    bool PrevziatZRegistra = false;
};

// The animal of the record in the register. The record takes what the
// register decides (birth date, sex, with `prevziat` the cow's production
// type) even when the arrival is refused. Throws TChybaSql.
TStavPrisunu KontrolaStavuZvierata(TDataModuleHlavny &dm, TPrisun &prisun, const TKontextPrisunu &kontext,
                                   bool prevziat);

// The sex the event asks for in groups 1 to 4: a different one is put right
// when the user agrees; a refusal when the user declines.
std::optional<TOdmietnutie> PohlaviePodlaUdalosti(QString &pohlavie, const TKontextPrisunu &kontext);

// An ear tag typed: the number padded with zeros, the home state given to a
// number without one.
void DoplnZnacku(QString &stat, QString &cislo, const QString &domaciStat);

// The checks that leaving a field runs too; each refuses with the field's own message.
//
// A dam's or donor's ear-tag number (`pole` is its field): none, or a number
// of at most 12 digits, which the save pads with zeros.
std::optional<TOdmietnutie> KontrolaCislaZnacky(const QString &cislo, TPolePrisunu pole);
// The form of the farm number of origin.
std::optional<TOdmietnutie> KontrolaFarmyPrisunu(const QString &cisFarmy, const TKontextPrisunu &kontext);
// An import needs a foreign state of origin.
std::optional<TOdmietnutie> KontrolaStatuPrisunu(const QString &stat, const TKontextPrisunu &kontext);
// The donor may not be a bull of an own farm; `naFarme` tells whether she is on one.
std::optional<TOdmietnutie> KontrolaDonorky(TDataModuleHlavny &dm, const QString &stat, const QString &cislo,
                                            const TKontextPrisunu &kontext, bool &naFarme);
// The dam may not be a bull of the register.
std::optional<TOdmietnutie> KontrolaPohlaviaMatky(const TNajdeneZviera &matka, const TKontextPrisunu &kontext);
// The message of a share that brings the sum of the shares so far above 100 %.
TOdmietnutie ChybaPodieluNad100(TPolePrisunu fokus = TPolePrisunu::Ziadne);

// The checks of a save, in order, with what the fields' exits check and
// complete: a save by the button's shortcut leaves no field. The record is
// completed (ear tags, birth date, sex) even when the save is refused.
struct TKontrolaPrisunu
{
    std::optional<TOdmietnutie> Odmietnutie;
    TStavZvierata StavZvierata = TStavZvierata::MimoRegistra;
    std::optional<bool> MatkaVRegistri;  // when the dam's number is given
    std::optional<bool> DonorkaNaFarme;  // when the donor's number is given
};
TKontrolaPrisunu KontrolaPrisunu(TDataModuleHlavny &dm, TPrisun &prisun, const TKontextPrisunu &kontext);
// The checks of a correction of a recorded arrival, in their own order; the
// animal's register state is as its identity check left it. A correction
// keeps what was recorded: the new arrival's checks of the farm number's form,
// the import state, the donor and a slaughterhouse's event are not made.
TKontrolaPrisunu KontrolaOpravyPrisunu(TDataModuleHlavny &dm, TPrisun &prisun, const TKontextPrisunu &kontext,
                                       TStavZvierata stavZvierata);

// Pieces of the movement statements: text values, each "   'value', ";
// the animal's values from the birth date (unless left out) to the sire's
// register number, in the column order of a movement row.
void SqlTexty(TSqlText &sql, std::initializer_list<QString> hodnoty);
void SqlHodnotyZvierata(TSqlText &sql, const TZviera &z, bool sDatNar, bool sUzitZam, TSqlKus predUzitZam);

// Assignments of an UPDATE: sex, breeds and shares 1 to 4, breed 5, colour.
void SqlPohlavieAPlemena(TSqlText &sql, const TZviera &z);
// Whether the movement keeps the production type: when one is given for a
// birth (the dam's), a cow event or a calved cow's registration.
bool PohybSUzitZam(const TZviera &z, const TKontextPrisunu &kontext);

// The statements of a save.
TSqlText PrikazPohybu(const TPrisun &prisun, const TKontextPrisunu &kontext);
// The register row of a new animal; `sDatNar` writes its birth date (a new
// arrival straight to a slaughterhouse records none, a correction writes the
// one shown).
TSqlText PrikazVlozeniaZvierata(const TPrisun &prisun, const TKontextPrisunu &kontext, bool sDatNar);
// The full update of the register row; `sFarmou` puts the animal on the
// current farm (a correction of an animal still the same leaves its farm),
// `sDatNar` as above.
TSqlText PrikazObnoveniaZvierata(const TPrisun &prisun, const TKontextPrisunu &kontext, bool sFarmou, bool sDatNar);
// One column of an animal's register row: a cow's production type, or the
// sex that a correction puts right.
TSqlText PrikazZvierata(TSqlKus stlpec, const QString &hodnota, const QString &stat, const QString &cislo);

// What an arrival writes into the register by the animal's state: a new
// row, the full update (`sFarmou` and `sDatNar` as above), a cow's
// production type or the corrected sex.
QList<TSqlText> PrikazyRegistra(const TPrisun &prisun, const TKontextPrisunu &kontext, TStavZvierata stavZvierata,
                                bool sFarmou, bool sDatNar);
// The dam whose production type follows her calf's (births), when the save
// writes it: her register row is locked with the calf's.
std::optional<std::pair<QString, QString>> MatkaSUzitZam(const TPrisun &prisun, const TKontextPrisunu &kontext);
// The dam's production type follows her calf's; run inside the save's
// transaction, after the calf's rows and the lock of both. A dam that has
// become a bull meanwhile throws TChybaUdajov with TextZvieraZapisujeIne.
// Adds the statement run to `prikazy`.
void ZapisUzitZamMatky(TDataModuleHlavny &dm, const TPrisun &prisun, const TKontextPrisunu &kontext,
                       QList<TSqlText> &prikazy);

// Writes a checked arrival in one transaction: the movement, the animal's
// register row by its state, the dam's production type. Returns the
// statements run. Throws TChybaSql (nothing written).
QList<TSqlText> UlozPrisun(TDataModuleHlavny &dm, const TPrisun &prisun, const TKontextPrisunu &kontext,
                           TStavZvierata stavZvierata);

// The farm's arrivals as both arrival windows list them, newest recorded
// first; `stlpce` are the window's columns.
TDotazZoznamu ZoznamPrisunov(const QString &stlpce, int farmaId);

// The day of the cow's last calving (events 1, 2 naming her as the dam) or
// own abortion or calving record (30, 33) that no later event of the same day
// cancelled (26, 31); none when there is no such event. Throws TChybaSql.
std::optional<QDate> PosledneOtelenie(const QSqlDatabase &db, const QString &stat, const QString &cislo);

// A recorded movement with its event's code, edit group, description and
// note, as the correction shows it. Throws TChybaSql; TChybaUdajov when it
// is no longer recorded.
inline const QString TextPrisunNieJeZapisany =
    QStringLiteral("Prísun už nie je zapísaný. Zatvorte okno a otvorte ho znova.");
QSqlRecord PohybNaOpravu(const QSqlDatabase &db, int idPohybu);

// The event lists of the arrival windows: every arrival event for a
// correction, without the owner's own records 21 and 22 for a new arrival.
extern const QString SqlUdalostiPrisunu;
extern const QString SqlUdalostiOpravyPrisunu;
