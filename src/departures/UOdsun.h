#pragma once

// The departure without its window: the rules of its event fields, the
// checks of a save, the tests of the cancellation codes, the statements and
// the save itself, from the fields as typed, a context and the chosen list.
// The window reads its controls into a TPolozkyOdsunu, calls these and maps
// a refusal's field to its own control.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "DMHlavny.h"
#include "UDefinicie.h"
#include "UOdmietnutie.h"
#include "URegister.h"
#include "USql.h"

class TDataModuleHlavny;

// The fields of a departure that a refusal puts the focus on.
enum class TPoleOdsunu {
    Ziadne,
    Udalost,
    DatumOdsunu,
    FarmaKam,
    Skupina,
    StatKam,
    DatumUhynu,
    Zoznam,       // the chosen list, at the refused entry
    ZvieraCislo,  // the animal of a recorded departure
};

using TOdmietnutieOdsunu = TOdmietnutiePola<TPoleOdsunu>;


// Which destination fields an event leaves open. Before any event is
// chosen all are open; the death date opens only for a rendering plant.
struct TPoliaOdsunu
{
    bool FarmaKam = true;    // with its "..." button
    bool StatKam = true;
    bool Majitel = true;     // the new owner's IČO with its "..." button, and the group order
    bool DatumUhynu = true;
};
TPoliaOdsunu NastavPolia(const QString &preEdit, const QString &kod);

// A destination that is a rendering plant: its number begins with "K" or "VZP".
bool JeKafileria(const QString &farmaKam);

// The destination farm as its field is left, by the event's field class.
std::optional<TOdmietnutieOdsunu> KontrolaFarmyKam(const QString &text, const QString &preEdit);
// The group order as its field is left: one digit.
std::optional<TOdmietnutieOdsunu> KontrolaSkupiny(const QString &text);
// The reminder shown when code 41 is chosen.
extern const QString TextPripomienky41;

// An entry of the chosen list, "SK 000123456789", and its ear tag read back.
QString PolozkaZoznamu(const QString &stat, const QString &cislo);
std::pair<QString, QString> ZnackaPolozky(const QString &polozka);

// The event fields as the window holds them.
struct TPolozkyOdsunu
{
    std::optional<int> UdalId;  // the event list's value, when one is chosen
    QDate DatumOdsunu;
    QString FarmaKam;           // as typed
    QString StatKam;            // the state list's value, empty when none
    QString ICO;
    QString Skupina;
    QDate DatumUhynu;
};

// What a departure is checked and written against, besides its fields.
struct TKontextOdsunu
{
    int FarmaID = 0;      // the current farm the animals leave
    QString CisFarmy;     // its number, the automatic arrival's source farm
    QList<TUdalost> Udalosti;  // the departure events of the catalogue
    QDate Dnes = QDate::currentDate();
    QString DomaciStat = QStringLiteral("SK");  // of an ear tag typed without a state
};

// A departure that passed its checks, ready to be written for every chosen animal.
struct TPripravenyOdsun
{
    TOdsun Odsun;              // event, date, destination, IČO, group, death date
    TUdalost Udalost;
    int VlastnikPodlaICO = 0;  // the new owner found by the IČO, 0 when none
    int VlastnaFarmaID = 0;    // the destination when it is an own farm, else 0

    bool JeKod(const char *kod) const { return Udalost.Kod == QLatin1String(kod); }
    // A sale to a rendering plant carries the death date.
    bool DoKafilerie() const { return JeKod("00") && JeKafileria(Odsun.POCisFarmy); }
    // A sale carries the group order when one is given.
    bool SoSkupinou() const { return JeKod("00") && !Odsun.Skupina.trimmed().isEmpty(); }
};

// The texts in which the new departure and the correction of a recorded
// one word the same checks.
struct TTextyKontrolOdsunu
{
    QString FarmaNepovolena;  // a destination farm with a class that takes none
    QString StatNepovoleny;   // a destination state with a class that takes none
    QString BezDatumuUhynu;   // a rendering plant without the death date
    QString UhynPoOdsune;     // the death date after the departure date
};

// The checks of a save that both windows run, each refusing with its field:
// the destination farm by the field class (none for a class other than a
// holder or an export, one for a holder, in its form);
std::optional<TOdmietnutieOdsunu> KontrolaFarmyOdsunu(const QString &preEdit, const QString &farmaKam,
                                                      const TTextyKontrolOdsunu &texty);
// the death date of a sale to a rendering plant, given and not after the departure;
std::optional<TOdmietnutieOdsunu> KontrolaUhynu(const QDate &datumUhynu, const QDate &datumOdsunu,
                                                const TTextyKontrolOdsunu &texty);
// the group order of a sale, a number or none;
std::optional<TOdmietnutieOdsunu> KontrolaSkupinyOdsunu(const QString &skupina);
// the destination state by the field class, then the departure date (given, not in the future).
std::optional<TOdmietnutieOdsunu> KontrolaStatuADatumu(const QString &preEdit, const QString &statKam,
                                                       const QDate &datum, const QDate &dnes,
                                                       const TTextyKontrolOdsunu &texty);
// The own farm that a sale or a cancelled purchase goes to; 0 for another
// destination or code. Throws TChybaSql.
int VlastnaFarmaCiela(TDataModuleHlavny &dm, const TPripravenyOdsun &odsun);

struct TKontrolaOdsunu
{
    std::optional<TOdmietnutieOdsunu> Odmietnutie;
    TPripravenyOdsun Odsun;
};

// The checks of a save, in order; a cancellation code tests every chosen
// animal (KontrolaRusenia). Throws TChybaSql.
TKontrolaOdsunu KontrolaOdsunu(TDataModuleHlavny &dm, const TPolozkyOdsunu &polozky, const TKontextOdsunu &kontext,
                               const QStringList &zoznam);

// The chosen animals that lack the movement that a cancellation code (88, 93,
// 96, 99) cancels: one message each; returns their count. `farmaKam` is the
// destination as typed. Throws TChybaSql.
int KontrolaRusenia(TDataModuleHlavny &dm, const QString &kod, const QDate &datum, const QString &statKam,
                    const QString &farmaKam, const QStringList &zoznam);

// The automatic arrival on an own destination farm, once per save: its
// event (sale "00", or "97" for a cancelled arrival) and note, date and
// source farm. Nothing when the catalogue lacks the event. Throws TChybaSql.
struct TAutomatickyPrisun
{
    TPrisun Prisun;
    QString Poznamka;
};
std::optional<TAutomatickyPrisun> PripravPrisun(TDataModuleHlavny &dm, const TPripravenyOdsun &odsun,
                                                const TKontextOdsunu &kontext);
// The arrival's animal from the departing animal's register row; its owner
// is the new one found by the IČO of a sale, else the departure's.
void NaplnPrisun(TPrisun &prisun, const TPripravenyOdsun &odsun, const TNajdeneZviera &zviera);

// The statements of one animal.
TSqlText PrikazOdsunu(const TPripravenyOdsun &odsun, const TKontextOdsunu &kontext);
TSqlText PrikazAutomatickehoPrisunu(const TAutomatickyPrisun &prisun, const TPripravenyOdsun &odsun);
// The register change; nothing for a code that leaves the register row alone (88).
std::optional<TSqlText> PrikazRegistraOdsunu(const TPripravenyOdsun &odsun, const TPrisun *prisun);

struct TUlozenieOdsunu
{
    // A chosen animal no longer on the farm: nothing was written.
    std::optional<TOdmietnutieOdsunu> Odmietnutie;
    int ChybnaPolozka = -1;  // its entry in the list
    int Pocet = 0;
    bool AutomatickyPrisun = false;
    QList<TSqlText> Prikazy;  // the statements run, in order
};

// Writes a checked departure for every chosen animal in one transaction: the
// departure row, the automatic arrival on an own farm, the register change.
// Committed only when every animal was written. Throws TChybaSql (nothing written).
TUlozenieOdsunu UlozOdsun(TDataModuleHlavny &dm, const TPripravenyOdsun &odsun, const TKontextOdsunu &kontext,
                          const QStringList &zoznam);

// The code lists the departure windows offer: the departure events, the
// states other than Slovakia for a new departure, every state for its
// correction.
extern const QString SqlUdalostiOdsunu;
extern const QString SqlStatovOdsunu;
extern const QString SqlStatovOpravyOdsunu;
// The connection's work table pohybymax, which the departure offer reads:
// each animal's last movement day on the farm. Throws TChybaSql.
void PripravPoslednePohyby(TPrikaz &prikaz, int farmaId);
