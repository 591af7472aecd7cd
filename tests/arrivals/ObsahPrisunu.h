#pragma once

// What an arrival's save leaves in pohyby and RegZv, every row and column,
// and the tables as a case expects them: shared by the tests of the arrival's
// layer and of its window.
#include <QDate>
#include <QMap>
#include <QSqlDatabase>
#include <QTest>
#include <algorithm>
#include <limits>

#include "TestDB.h"

using TRiadok = TestDB::TRiadok;
// What a save changes in RegZv: the columns of each row by its key, state and
// number ("SK000000000555"); a row not in the register is a new one.
using TZmenyRegistra = QMap<QString, TRiadok>;

// pohyby and RegZv, every row and column.
struct TObsah
{
    QList<TRiadok> pohyby;
    QList<TRiadok> zvierata;
};

// Compares the tables with the expected ones row by row, every column, and
// stops the test at the first difference.
#define POROVNAJ_OBSAH(skutocny, ocakavany)                                                                        \
    do {                                                                                                           \
        const TObsah s_ = (skutocny), o_ = (ocakavany);                                                            \
        QCOMPARE(TestDB::Text(s_.pohyby), TestDB::Text(o_.pohyby));                                                \
        QCOMPARE(TestDB::Text(s_.zvierata), TestDB::Text(o_.zvierata));                                            \
    } while (false)

// The row with the changes over it.
inline TRiadok Zmenene(TRiadok riadok, const TRiadok &zmeny)
{
    riadok.insert(zmeny);
    return riadok;
}

// A date so many days back, as the tables read it.
inline QString Den(int dniSpat)
{
    return QDate::currentDate().addDays(-dniSpat).toString(Qt::ISODate);
}

// The tables now. The movements after the first `starych` are the save's:
// their id reads "<nový>", and a recording time within a minute of the
// server's clock "<teraz>".
inline TObsah ObsahTabuliek(const QSqlDatabase &db, qsizetype starych = std::numeric_limits<qsizetype>::max())
{
    TObsah obsah{TestDB::RiadkyPodlaStlpcov(db, "SELECT *, ABS(TIMESTAMPDIFF(SECOND, DatumEvid, NOW())) <= 60 "
                                                  "AS teraz FROM pohyby ORDER BY id_pohybu"),
                 TestDB::RiadkyPodlaStlpcov(db, "SELECT * FROM RegZv ORDER BY ZVStat, JCNARV")};
    for (qsizetype i = 0; i < obsah.pohyby.size(); ++i) {
        TRiadok &pohyb = obsah.pohyby[i];
        const QString teraz = pohyb.take("teraz");
        if (i < starych)
            continue;
        pohyb["id_pohybu"] = "<nový>";
        if (teraz == "1")
            pohyb["DatumEvid"] = "<teraz>";
    }
    return obsah;
}
// The tables as a save should leave them: the movement, when the case
// gives one, after those before it, every column as an empty form writes
// it but the case's; the register rows changed by the case's columns, a
// new row starting from what an empty form writes.
inline TObsah Ocakavany(const TObsah &pred, const TRiadok &pohyb, const TZmenyRegistra &zvierata)
{
    TObsah obsah = pred;
    if (!pohyb.isEmpty()) {
        TRiadok novy{{"id_pohybu", "<nový>"}, {"Farma_ID", "1"}, {"Vlastnik_ID", "0"}, {"Udal_ID", ""},
                     {"ZVStat", "SK"}, {"JCNARV", ""}, {"DatUdal", Den(0)}, {"POCisFarmy", ""},
                     {"OVlastnik", "<NULL>"}, {"PoStat", ""}, {"Poznamka", ""}, {"LUC", ""}, {"PUC", ""},
                     {"OtLinia", ""}, {"Otregister", "0"}, {"OtStat", ""}, {"OtJCNARV", ""}, {"MaStat", ""},
                     {"MaJCNARV", ""}, {"DatNar", Den(0)}, {"DatUh", "<NULL>"}, {"Pohlavie", ""},
                     {"PL1", ""}, {"Pk1", "0"}, {"PL2", ""}, {"Pk2", "0"}, {"PL3", ""}, {"Pk3", "0"},
                     {"PL4", ""}, {"Pk4", "0"}, {"PL5", ""}, {"KodFarby", ""}, {"KodPKrvi", ""},
                     {"Hlas", "<NULL>"}, {"PovStat", ""}, {"PovNARV", ""}, {"DatumEvid", "<teraz>"},
                     {"Rusenie", ""}, {"Uzivatel_ID", "<NULL>"}, {"DonorStat", ""}, {"DonorJCNARV", ""},
                     {"UzitZam", "<NULL>"}};
        novy.insert(pohyb);
        obsah.pohyby << novy;
    }
    const auto kluc = [](const TRiadok &r) { return r.value("ZVStat") + r.value("JCNARV"); };
    for (auto zmeny = zvierata.begin(); zmeny != zvierata.end(); ++zmeny) {
        auto riadok = std::find_if(obsah.zvierata.begin(), obsah.zvierata.end(),
                                   [&](const TRiadok &r) { return kluc(r) == zmeny.key(); });
        if (riadok == obsah.zvierata.end()) {
            obsah.zvierata << TRiadok{
                {"Farma_ID", "1"}, {"Vlastnik_ID", "0"}, {"ZVStat", zmeny.key().left(2)},
                {"JCNARV", zmeny.key().mid(2)}, {"LUC", ""}, {"PUC", ""}, {"OtStat", ""}, {"OtJCNARV", ""},
                {"OtLinia", ""}, {"Otregister", "0"}, {"MaStat", ""}, {"MaJCNARV", ""}, {"DatNar", Den(0)},
                {"DatUh", "<NULL>"}, {"Pohlavie", ""}, {"PL1", ""}, {"Pk1", "0"}, {"PL2", ""}, {"Pk2", "0"},
                {"PL3", ""}, {"Pk3", "0"}, {"PL4", ""}, {"Pk4", "0"}, {"PL5", ""}, {"KodFarby", ""},
                {"KodPKrvi", ""}, {"UzitZam", "<NULL>"}, {"ET", "0"}, {"Import", "0"}, {"PovZVStat", ""},
                {"PovJCNARV", ""}, {"DonorStat", ""}, {"DonorJCNARV", ""}, {"VlastnaPoznamka", ""}};
            riadok = std::prev(obsah.zvierata.end());
        }
        riadok->insert(zmeny.value());
    }
    std::sort(obsah.zvierata.begin(), obsah.zvierata.end(),
              [&](const TRiadok &a, const TRiadok &b) { return kluc(a) < kluc(b); });
    return obsah;
}
// A register row overwritten by a full update: every column the update
// writes as an empty form writes it, then the case's.
inline TRiadok Prepis(const TRiadok &zmeny)
{
    TRiadok riadok{{"Farma_ID", "1"}, {"Vlastnik_ID", "0"}, {"LUC", ""}, {"PUC", ""}, {"PovZVStat", ""},
                   {"PovJCNARV", ""}, {"DatNar", Den(0)}, {"Pohlavie", ""}, {"PL1", ""}, {"Pk1", "0"}, {"PL2", ""},
                   {"Pk2", "0"}, {"PL3", ""}, {"Pk3", "0"}, {"PL4", ""}, {"Pk4", "0"}, {"PL5", ""},
                   {"KodFarby", ""}, {"KodPKrvi", ""}, {"OtStat", ""}, {"OtJCNARV", ""}, {"OtLinia", ""},
                   {"Otregister", "0"}, {"MaStat", ""}, {"MaJCNARV", ""}, {"DonorStat", ""}, {"DonorJCNARV", ""},
                   {"ET", "0"}, {"Import", "0"}};
    riadok.insert(zmeny);
    return riadok;
}
