#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>

// The numbers behind the farm view's "Stav stáda" charts, read from the
// farm's movements (not from today's register alone).

// The kinds of movements the charts count. Arrivals: a birth, a purchase
// (from a keeper, an import), another arrival (entry of unknown origin,
// a cancelled departure…); departures: a sale (to a keeper, an export), a
// slaughter (51, 61, to a slaughterhouse), a death (a loss to predators,
// to a rendering plant or a carcass collection point), another departure
// (a loss, a cancelled arrival…). Movements that move no animal (a
// stillbirth or an abortion on the mother, corrections of the data, the
// sex or the production type) are no kind and count nowhere.
enum class TDruhPohybu { Narodenie, Kupa, InyPrisun, Predaj, Zabitie, Uhyn, InyOdsun };
inline constexpr int PocetDruhovPohybu = 7;
QString NazovDruhu(TDruhPohybu druh);
bool JePrisun(TDruhPohybu druh);

// The kind of a movement as an SQL expression over pohyby p and KodUdal k;
// NULL for a movement that moves no animal.
extern const QString SqlDruhuPohybu;

// Age classes of the current herd: 0–6 months, 6–12, 12–24, 24 and more.
inline constexpr int PocetVekovychTried = 4;
QString NazovVekovejTriedy(int trieda);
// The class of an animal born on `narodeny`, on `dnes`, by whole months.
int VekovaTrieda(const QDate &narodeny, const QDate &dnes);

struct TMesiacStada
{
    QDate Mesiac;    // its first day
    int Samice = 0;  // on the farm at the month's end (the current month: today)
    int Samce = 0;
    std::array<int, PocetDruhovPohybu> Pohyby{};  // movements of the month by kind
};

struct TStavStada
{
    // The last 24 months up to the current one, oldest first, or fewer
    // since the farm's first movement.
    QList<TMesiacStada> Mesiace;
    // The animals on the farm today by age class: females, males.
    std::array<int, PocetVekovychTried> VekSamice{};
    std::array<int, PocetVekovychTried> VekSamce{};
};

inline constexpr int MesiacovStavu = 24;

// The farm's herd from its movements: an animal is on the farm from its
// arrival until its departure (one on the same day as the arrival leaves
// it off the farm at the day's end; one that comes back is on again), in
// the order of the events, same-day ones in the order they were recorded.
// Throws TChybaSql.
TStavStada StavStada(const QSqlDatabase &db, int farmaId, const QDate &dnes);
