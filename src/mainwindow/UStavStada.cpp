/*
 * Builds one farm's herd numbers from its movement rows rather than from the register alone.
 * StavStada reads the movements up to today, sorted by animal, date and id, and turns each
 * animal's alternating arrivals and departures into stays. It counts the stays open at each
 * month's end with a difference array, then tallies the movements per month and kind. The SQL CASE
 * yields the position of a TDruhPohybu value, so JePrisun and the per-kind arrays depend on that
 * enum's order.
 */
#include "UStavStada.h"

#include <QSqlQuery>

#include "USql.h"

namespace {

// The events that move no animal: an abortion or a stillbirth (on the
// mother), corrections of the data, the sex and the production type.
#define KODY_BEZ_PRESUNU "('08','09','A1','39','31','32')"

// Slaughterhouses' numbers begin with B; rendering plants' with K, carcass
// collection points' with VZP.
const QString sqlDruhu = QStringLiteral(
    "CASE WHEN k.Kod IN " KODY_BEZ_PRESUNU " THEN NULL\n"
    " WHEN k.Typ='P' AND k.Kod IN ('01','02','11','12','21','22') THEN 0\n"
    " WHEN k.Typ='P' AND k.Kod IN ('00','30','91','92') THEN 1\n"
    " WHEN k.Typ='P' THEN 2\n"
    " WHEN k.Kod IN ('51','61') OR (k.Kod='00' AND p.POCisFarmy LIKE 'B%') THEN 4\n"
    " WHEN k.Kod='41' OR (k.Kod='00' AND (p.POCisFarmy LIKE 'K%' OR p.POCisFarmy LIKE 'VZP%')) THEN 5\n"
    " WHEN k.Kod IN ('00','80') THEN 3\n"
    " ELSE 6 END");

// Counts whole calendar months and ignores days; from November of one year to February of the next
// gives 12 + 2 - 11 = 3, and an earlier month gives a negative value.
int IndexMesiaca(const QDate &prvy, const QDate &datum)
{
    return (datum.year() - prvy.year()) * 12 + datum.month() - prvy.month();
}

} // namespace

const QString SqlDruhuPohybu = sqlDruhu;

QString NazovDruhu(TDruhPohybu druh)
{
    switch (druh) {
    case TDruhPohybu::Narodenie: return QStringLiteral("narodenie");
    case TDruhPohybu::Kupa: return QStringLiteral("kúpa");
    case TDruhPohybu::InyPrisun: return QStringLiteral("iný prísun");
    case TDruhPohybu::Predaj: return QStringLiteral("predaj");
    case TDruhPohybu::Zabitie: return QStringLiteral("zabitie");
    case TDruhPohybu::Uhyn: return QStringLiteral("úhyn");
    case TDruhPohybu::InyOdsun: break;
    }
    return QStringLiteral("iný odsun");
}

// Works only because the three arrival kinds come first in the enum: 0 to 2 are arrivals, and 3 to
// 6 are departures.
bool JePrisun(TDruhPohybu druh)
{
    return druh <= TDruhPohybu::InyPrisun;
}

QString NazovVekovejTriedy(int trieda)
{
    static const QString nazvy[PocetVekovychTried] = {QStringLiteral("0–6"), QStringLiteral("6–12"), QStringLiteral("12–24"),
                                                      QStringLiteral("24+")};
    // There is no range check, so trieda must lie in 0 to 3, which is the range VekovaTrieda
    // returns.
    return nazvy[trieda];
}

int VekovaTrieda(const QDate &narodeny, const QDate &dnes)
{
    // A month counts only once its day is reached: an animal born on the 31st and checked on the
    // 15th six months later gives index 6 minus 1, which is 5 months and class 0.
    const int mesiacov = IndexMesiaca(narodeny, dnes) - (dnes.day() < narodeny.day() ? 1 : 0);
    return mesiacov < 6 ? 0 : mesiacov < 12 ? 1 : mesiacov < 24 ? 2 : 3;
}

TStavStada StavStada(const QSqlDatabase &db, int farmaId, const QDate &dnes)
{
    QSqlQuery dotaz(db);
    dotaz.setForwardOnly(true);
    dotaz.prepare(QStringLiteral("SELECT p.ZVStat, p.JCNARV, p.DatUdal, ") + sqlDruhu +
                  QStringLiteral(" AS druh, COALESCE(r.Pohlavie, p.Pohlavie), COALESCE(r.DatNar, p.DatNar)\n"
                                 "FROM pohyby p JOIN KodUdal k ON k.Udal_ID=p.Udal_ID\n"
                                 " LEFT JOIN RegZv r ON r.ZVStat=p.ZVStat AND r.JCNARV=p.JCNARV\n"
                                 "WHERE p.Farma_ID=:farma AND p.DatUdal<=:dnes\n"
                                 " AND k.Kod NOT IN " KODY_BEZ_PRESUNU "\n"
                                 "ORDER BY p.ZVStat, p.JCNARV, p.DatUdal, p.id_pohybu"));
    dotaz.bindValue(QStringLiteral(":farma"), farmaId);
    dotaz.bindValue(QStringLiteral(":dnes"), dnes);
    Otvor(dotaz);

    // A stay on the farm: from its arrival up to (without) its departure's day.
    struct TPobyt
    {
        QDate Od, Do;  // Do invalid: still on the farm
        bool Samica;
        QDate Narodeny;
    };
    QList<TPobyt> pobyty;
    struct TPohyb
    {
        QDate Datum;
        int Druh;
    };
    QList<TPohyb> pohyby;
    QDate prvyPohyb;
    QString zviera;
    bool naFarme = false;
    // naFarme follows the current animal and resets when the state and number change. An arrival
    // while the animal is off the farm opens a stay, and a departure while it is on closes the
    // last stay. Two arrivals or two departures in a row add nothing.
    while (dotaz.next()) {
        const QString toto = dotaz.value(0).toString() + dotaz.value(1).toString();
        if (toto != zviera) {
            zviera = toto;
            naFarme = false;
        }
        const QDate datum = dotaz.value(2).toDate();
        const int druh = dotaz.value(3).toInt();
        pohyby << TPohyb{datum, druh};
        if (!prvyPohyb.isValid() || datum < prvyPohyb)
            prvyPohyb = datum;
        const bool prisun = JePrisun(TDruhPohybu(druh));
        if (prisun && !naFarme)
            pobyty << TPobyt{datum, {}, dotaz.value(4).toString() == QLatin1String("1"), dotaz.value(5).toDate()};
        else if (!prisun && naFarme)
            pobyty.last().Do = datum;
        naFarme = prisun;
    }

    TStavStada stav;
    const QDate tento(dnes.year(), dnes.month(), 1);
    // A farm without movements has only its current month to show.
    QDate prvy = tento.addMonths(1 - MesiacovStavu);
    // With today in month m, prvy starts 23 months earlier, giving 24 months inclusive. It moves
    // later, to the first movement's month, when that month is newer.
    if (!prvyPohyb.isValid() || prvyPohyb > prvy)
        prvy = prvyPohyb.isValid() ? QDate(prvyPohyb.year(), prvyPohyb.month(), 1) : tento;
    for (QDate m = prvy; m <= tento; m = m.addMonths(1))
        stav.Mesiace << TMesiacStada{m};
    const int mesiacov = int(stav.Mesiace.size());

    // A stay spans the ends of the months from its arrival's month up to
    // the one before its departure's month (both days are at most today).
    QList<int> samice(mesiacov + 1), samce(mesiacov + 1);
    for (const TPobyt &p : std::as_const(pobyty)) {
        if (!p.Do.isValid())
            ++(p.Samica ? stav.VekSamice : stav.VekSamce)[VekovaTrieda(p.Narodeny, dnes)];
        // A stay that arrived before the window starts counting at index 0, and a stay still open
        // counts up to the last month.
        const int od = std::max(0, IndexMesiaca(prvy, p.Od));
        const int po = p.Do.isValid() ? std::min(IndexMesiaca(prvy, p.Do), mesiacov) : mesiacov;
        // A departure in the arrival's month, or one before the window, gives od >= po, so the
        // stay is counted at no month's end.
        if (od >= po)
            continue;
        QList<int> &rozdiel = p.Samica ? samice : samce;
        ++rozdiel[od];
        --rozdiel[po];
    }
    int f = 0, m = 0;
    // The running sums turn the differences into counts: a stay with od 2 and po 5 adds 1 at index
    // 2 and takes 1 at index 5, so months 2, 3 and 4 include it.
    for (int i = 0; i < mesiacov; ++i) {
        stav.Mesiace[i].Samice = f += samice[i];
        stav.Mesiace[i].Samce = m += samce[i];
    }
    // Movements outside the window are dropped. Excluded codes never reach this point, so Druh is
    // always a kind from 0 to 6.
    for (const TPohyb &p : std::as_const(pohyby))
        if (const int i = IndexMesiaca(prvy, p.Datum); i >= 0 && i < mesiacov)
            ++stav.Mesiace[i].Pohyby[p.Druh];
    return stav;
}
