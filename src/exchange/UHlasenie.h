#pragma once

// The change report ("Hlásenie zmien HD") without its window: the period
// that the chosen type and option give, the statements that select the
// report lines into the work tables, the findings of the check before
// sending, the Z file for the central register and the confirmation that
// records the lines and moves the farm's last-report period.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>
#include <variant>

#include "UDokladSubory.h"
#include "UOdmietnutie.h"
#include "USql.h"

// Which period a report of type 0 ("podľa dátumu zápisu udalosti") covers.
enum class TVolbaHlasenia {
    OdPosledneho,   // from the end of the last report until now
    Zopakovanie,    // the last report's period again
    OdDo,           // the days chosen with the two pickers
};

// What the user chose in the window.
struct TNastavenieHlasenia
{
    int Typ = 0;                 // 0 by recording time, 1 by code and event day
    TVolbaHlasenia Volba = TVolbaHlasenia::OdPosledneho;
    QDate Od;                    // "Od:" and "Do:" of "hlásenie od - do"
    QDate Do;
    QString KodUdal;             // type 1: the event code, empty when none chosen
    QDate DatumUdalosti;         // type 1: the event day
};

// The farm's last confirmed report (FarlLic.HlasOd, HlasDo) and the time
// the farm's data were taken over from the register (irpar.HlasDo); a
// missing one is invalid.
struct TStavHlaseni
{
    QDateTime HlasOd;
    QDateTime HlasDo;
    QDateTime Prevzatie;
};

// The selection of a report: the recording times from Od (included) up to
// Do (excluded), or type 1's code and day; and what a confirmation moves.
struct TObdobieHlasenia
{
    int Typ = 0;
    QDateTime Od;
    QDateTime Do;
    QString KodUdal;
    bool PosunOd = false;   // the confirmation moves both ends of FarlLic's period
    bool PosunDo = false;   // the confirmation moves its end, when later
};

enum class TPoleHlasenia { Ziadne, DatumOd };
using TOdmietnutieHlasenia = TOdmietnutiePola<TPoleHlasenia>;

// The period of the chosen report at the time `teraz` (whole seconds).
// "hlásenie od - do" starting before the take-over day is refused.
std::variant<TObdobieHlasenia, TOdmietnutieHlasenia> ObdobieHlasenia(const TNastavenieHlasenia &nastavenie,
                                                                     const TStavHlaseni &stav,
                                                                     const QDateTime &teraz);

// Reads FarlLic's period of the farm and irpar's take-over time. Throws TChybaSql.
TStavHlaseni CitajStavHlaseni(const QSqlDatabase &db, int farmaId);

// Opening the window: the farm's number into irpar, where the report's
// views read it, and the history's seed row (KOD 0) when the history is
// empty. Returns the event code of the last selection by code and day.
QString OtvorHlasenie(const QSqlDatabase &db, TPrikaz &prikaz, const QString &cisFarmy);
// The event codes of the list "Kód udalosti".
extern const QString SqlKodovUdalosti;
// The selection's parameters into irpar, then the chain of the report's
// work tables down to the snapshot of the finished lines (TRUNCATE, DROP
// and CREATE commit on their own: never in a transaction).
void VyberHlasenie(TPrikaz &prikaz, const TObdobieHlasenia &obdobie);
// The snapshot of the finished lines, in the order of the form.
extern const QString SqlRiadkovHlasenia;

// A line the register would refuse or question.
enum class TDruhNalezu {
    PredNarodenim,      // event dated before the animal's birth
    PoUhyne,            // event dated after its death
    BezMatky,           // a birth whose dam is not in the register
    DvakratVDen,        // the same event of the animal twice on one day
    PredPrevzatim,      // event dated before the take-over from the register
};
struct TNalez
{
    int Riadok = 0;
    QString Stat;
    QString Cislo;
    QString Kod;
    TDruhNalezu Druh = TDruhNalezu::PredNarodenim;
    QString Text() const;
};
// The findings of the main lines of the snapshot, by line. Throws TChybaSql.
QList<TNalez> KontrolaPredOdoslanim(const QSqlDatabase &db);

// The Z file of the lines (the snapshot's rows in order, not empty) of the
// farm, made on the day `dnes`: "H <farm>yyyy.mm.dd_HD_.xml".
TSuborDokladu SuborHlasenia(const QList<QSqlRecord> &riadky, const QString &cisFarmy, const QDate &dnes);

// Yes to "Výstup je v poriadku ?": the snapshot's lines into hlaszmien and
// the farm's period moved as the selection says, in one transaction; the
// work tables emptied after it. A report whose number is already in the
// farm's history (confirmed here before, or meanwhile by another
// workstation) records nothing: the refusal's message is returned.
// Throws TChybaSql.
std::optional<QString> PotvrdHlasenie(const QSqlDatabase &db, TPrikaz &prikaz, const TObdobieHlasenia &obdobie, int farmaId);
