#pragma once

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <optional>

#include "USql.h"
#include "UZoznam.h"

// The farm view's and the animal view's lists without their widgets: the
// queries, how each filter sets its parameters and the register's work
// table. Every filter keeps its own part of the state, so changing one
// leaves the others as they were.

// ---------------------------------------------------------------------
// Animals of a farm.

// "pohlavie": všetky, samice, samce; "úžitkové zameranie kravy": všetky,
// dojnica, dojčiaca krava, nezadané (item indexes of the radio groups).
enum class TPohlavieFiltra { Vsetky = 0, Samice = 1, Samce = 2 };
enum class TUzitZamFiltra { Vsetky = 0, Dojnica = 1, DojciacaKrava = 2, Nezadane = 3 };

struct TFilterZvierat
{
    TPohlavieFiltra Pohlavie = TPohlavieFiltra::Vsetky;
    // Kept while the sex changes; it selects only while "samice" is chosen.
    TUzitZamFiltra UzitZam = TUzitZamFiltra::Vsetky;
    int RokNar = 0;  // 0: every year
    int Vlastnik = 0;
    bool VyberVlastnika = false;
};

// The farm's animals as the filter selects them, ordered by ear tag; the
// production type is named in nazuzzam, the sire's herd-book number in
// otregister2. The list reads it by screenfuls; the printout prepares it whole.
TDotazZoznamu DotazZvierat(int farmaId, const TFilterZvierat &filter);
void PripravZvierata(QSqlQuery &dotaz, int farmaId, const TFilterZvierat &filter);

// A birth year as typed: empty gives 0 (no filter); two digits take the
// century that keeps the year not in the future (in 2026, 30 is 1930 and
// 05 is 2005); the year must lie from 20 years back to this year. Nothing
// for any other text.
std::optional<int> RokNarodenia(const QString &text, const QDate &dnes);

// ---------------------------------------------------------------------
// Movements of a farm.

struct TFilterPohybov
{
    QString Typ;  // "P", "O"; empty: both
    QList<int> UdalostiTypu;  // the events of that type (UdalostiTypu)
    bool VyberDatumu = false;
    QDate Od;
    QDate Do;
    // The code filter: the event, and within it the farm and the country
    // from or to which the animal moved (each only when not blank).
    bool VyberKod = false;
    int UdalId = 0;  // 0: no event of the typed description, no movement matches
    QString Farma;
    QString Stat;
    // A kind of the herd's charts (TDruhPohybu), chosen by a click on its bar.
    std::optional<int> Druh;
};

// The events of the catalogue of one type ("P", "O").
QList<int> UdalostiTypu(const QSqlDatabase &db, const QString &typ);

// The farm's movements as the filter selects them, by event date.
TDotazZoznamu DotazPohybov(int farmaId, const TFilterPohybov &filter);
void PripravPohyby(QSqlQuery &dotaz, int farmaId, const TFilterPohybov &filter);

// ---------------------------------------------------------------------
// Individual register of the current farm.

// "Výber triedenia": by ear tag, by event date, by time of recording.
enum class TTriedenieRegistra { UsneCislo = 0, DatumUdalosti = 1, DatumZapisu = 2 };

struct TFilterRegistra
{
    TTriedenieRegistra Triedenie = TTriedenieRegistra::UsneCislo;
    bool VyberCisla = false;
    QString Stat;   // blank: "SK"
    QString Cislo;
    bool LenVyradene = false;  // only animals no longer on an own farm
};

// Fills the work table pohyby18por01 afresh from the register view of the
// farm stored in irpar, its lines numbered in the order of the events.
// TRUNCATE commits by itself: never inside a transaction.
void ObnovRegister(TPrikaz &prikaz);
void PripravRegister(QSqlQuery &dotaz, const TFilterRegistra &filter);

// ---------------------------------------------------------------------
// Farm's movements waiting for the change report (hlaszmien): each with its
// age in days; older than the central register's limit is late.
inline constexpr int LehotaHlasenia = 7;
void PripravTerminy(QSqlQuery &dotaz, int farmaId);

// The farm's movements of the 12 months up to `dnes`, for the inspection pack.
void PripravPohybyRoka(QSqlQuery &dotaz, int farmaId, const QDate &dnes);
// The farm's history of changes of the 12 months up to `dnes` for the
// inspection pack, in words: the connection's work table HistoriaPom filled
// through the command, and `dotaz` reading it newest first. Throws TChybaSql.
void PripravHistoriuRoka(const QSqlDatabase &db, TPrikaz &prikaz, QSqlQuery &dotaz, int farmaId, const QDate &dnes);

// ---------------------------------------------------------------------
// One animal.

struct TFilterPohybovZvierata
{
    QString Typ;  // "P", "O"; empty: both
    bool VyberDatumu = false;
    QDate Od;
    QDate Do;
};

// The animal's movements on every own farm, oldest first.
TDotazZoznamu DotazPohybovZvierata(const QString &stat, const QString &cislo, const TFilterPohybovZvierata &filter);
// The farm view's lists: the event codes ("Druh pohybu") and the states.
extern const QString SqlKodovPohladu;
extern const QString SqlStatovPohladu;
// The animal's register row; none when it is no longer in the register.
std::optional<QSqlRecord> ZvieraRegistra(const QSqlDatabase &db, const QString &stat, const QString &cislo);
// The breeds for the animal view's lists: code and "code - name".
QList<QPair<QString, QString>> PlemenaPohladu(const QSqlDatabase &db);
// The own farms of the tree with the number of their animals, and the
// animals of one farm (state, number, sex), in the order the tree shows.
struct TFarmaStromu
{
    QVariant Id;
    QString CisFarmy;
    int Zvierat = 0;
};
QList<TFarmaStromu> FarmyStromu(const QSqlDatabase &db);
struct TZvieraStromu
{
    QString Stat;
    QString Cislo;
    QString Pohlavie;
};
QList<TZvieraStromu> ZvierataStromu(const QSqlDatabase &db, const QVariant &farmaId);
// Country and number of an animal's node text ("SK 000000000101").
std::pair<QString, QString> ZvieraUzla(const QString &text, int dlzkaCisla);
// Gives an animal without an owner its owner (vlastnik), with the register's
// history; given here, the owner has no movement of its own. An owner once
// given changes only with a movement: when the animal has one by then (also
// given meanwhile by another workstation), nothing is written and the
// refusal's message is returned. Throws TChybaSql.
std::optional<QString> PriradMajitelaZvierata(const QSqlDatabase &db, TPrikaz &prikaz, TPrikaz &prikazHistorie,
                                              int vlastnikId, int farmaId, const QString &stat, const QString &cislo);
