/*
 * Corrects and deletes a recorded departure. PovodnyOdsun reads the recorded row with its event
 * code and field class and, for a sale or a cancelled purchase (93) to an own farm, finds the
 * automatic arrival written with it. KontrolaOpravy checks the corrected animal and fields against
 * that record and the shared departure checks. UlozOpravuOdsunu then rewrites the departure,
 * rewrites, adds or deletes the automatic arrival, and moves the register rows of the recorded and
 * the new animal. ZrusOdsun deletes the departure and its arrival and puts the animal back; both
 * writers lock the animals and rows in one transaction, repeat the place check and write history
 * before committing.
 */
#include "UOpravaOdsunu.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "DMHlavny.h"
#include "UHistoria.h"
#include "UPracoviska.h"
#include "UPravidlaPrisunu.h"
#include "UPrisun.h"

namespace {

// The correction's wording for the checks it shares with a new departure, in the field order of
// TTextyKontrolOdsunu: farm not allowed, state not allowed, no death date, death after departure.
const TTextyKontrolOdsunu textyOpravy = {
    QStringLiteral("Farma odsunu môže byť zadaná len pri odsune registrovanému držiteľovi!"),
    QStringLiteral("Štát odsunu môže byť zadaný len pri exporte zvierat / zrušení importu !"),
    QStringLiteral("Nie je zadaný dátum úhynu !"), QStringLiteral("Dátum úhynu je väčší ako dátum odsunu !")};

// A refusal with the error icon that puts the focus on the given field under the given window
// title.
TOdmietnutieOdsunu Chyba(const QString &text, TPoleOdsunu fokus, const QString &titulok)
{
    return {text, titulok, TIkona::Chyba, fokus};
}

// An invalid date and NulovyDatum both count as no date, so a death date read back from the
// register as the zero date is written as NULL again.
bool JeNulovy(const QDate &datum)
{
    return !datum.isValid() || datum == NulovyDatum;
}

// Appends the date literal, or the bare word NULL when JeNulovy holds, so the column is cleared
// rather than set to the zero date.
void SqlDatumAleboNull(TSqlText &sql, const QDate &datum)
{
    if (JeNulovy(datum))
        sql << "NULL";
    else
        sql << SqlDatum(datum);
}

// Whether the animal moved after the departure: a movement recorded later
// than the departure and its automatic arrival, other than the events of a
// cow that leave her where she is (08, 09, A1, 88). Throws TChybaSql.
bool NeskorsiPohyb(TDataModuleHlavny &dm, const TPovodnyOdsun &povodny)
{
    // Reads through the main connection; when called inside a save's transaction it sees that
    // transaction's locks and writes.
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    // Movements of the same ear tag with a higher id than the departure count as later; the
    // automatic arrival is excluded by its id because it is recorded after the departure yet
    // belongs to it.
    dotaz.prepare(QStringLiteral("SELECT 1 FROM pohyby WHERE ZVStat = :stat AND JCNARV = :cislo AND\n"
                                 "  id_pohybu > :id AND id_pohybu <> :prisun AND Udal_ID NOT IN (30, 31, 33, 37) "
                                 "LIMIT 1"));
    dotaz.bindValue(QStringLiteral(":stat"), povodny.Odsun.Zviera.ZVStat);
    dotaz.bindValue(QStringLiteral(":cislo"), povodny.Odsun.Zviera.JCNARV);
    dotaz.bindValue(QStringLiteral(":id"), povodny.IdPohybu);
    // A departure without an automatic arrival binds 0, which matches no movement id, so nothing
    // extra is excluded.
    dotaz.bindValue(QStringLiteral(":prisun"), povodny.IdPrisunu.value_or(0));
    Otvor(dotaz);
    return dotaz.first();
}

// Whether the recorded animal is still where the departure left it: an 88
// leaves it on the farm; a departure with an automatic arrival on that own
// farm; any other off the own farms. An animal that came back and left again
// is not: the register would lose what its later movements wrote.
bool ZvieraNaMieste(TDataModuleHlavny &dm, const TPovodnyOdsun &povodny)
{
    // An 88 never moved the animal, so there is nothing it could have lost and the later-movement
    // test is skipped.
    if (povodny.JeKod("88"))
        return true;
    if (NeskorsiPohyb(dm, povodny))
        return false;
    // The register row is read only after no later movement was found, to compare the farm the
    // departure left the animal on.
    const TNajdeneZviera zviera = dm.NajdiZviera2(povodny.Odsun.Zviera.ZVStat, povodny.Odsun.Zviera.JCNARV);
    // With an own destination the animal must sit on exactly that other own farm; on the current
    // farm or another own farm it has moved since.
    if (povodny.PredoslaFarmaID() > 0)
        return zviera.Stav == TStavZvierata::NaInejFarme &&
               zviera.Hodnota(QStringLiteral("Farma_ID")).toInt() == povodny.PredoslaFarmaID();
    // Any other departure sent the animal off the own farms, so it is in place only while the
    // register shows it on neither the current nor another own farm.
    return zviera.Stav != TStavZvierata::NaAktualnejFarme && zviera.Stav != TStavZvierata::NaInejFarme;
}

// Whether the animal named by the correction may leave: the recorded one,
// or another on the current farm.
bool MozeOdist(TDataModuleHlavny &dm, const TPovodnyOdsun &povodny, const QString &stat, const QString &cislo)
{
    // The recorded animal may be named again even though the register no longer shows it on the
    // current farm; any other animal must be there now.
    const TZviera &povodne = povodny.Odsun.Zviera;
    return (stat == povodne.ZVStat && cislo == povodne.JCNARV) ||
           dm.NajdiZviera2(stat, cislo).Stav == TStavZvierata::NaAktualnejFarme;
}

// The register row of an animal a correction or deletion moves: its farm,
// its owner when the change decides one, its death date (NULL for none).
TSqlText PrikazRegistra(int farmaId, std::optional<int> vlastnikId, const QDate &datUh, const QString &stat,
                        const QString &cislo)
{
    // For example farma 0, owner 12 and no date give "UPDATE regzv SET farma_id = 0,  vlastnik_id
    // = 12,  DatUh = NULL WHERE ..." for that ear tag.
    TSqlText sql("UPDATE regzv SET farma_id = ");
    sql << SqlCislo(farmaId) << ", ";
    // Without an owner the column is left out of the SET list, so the register keeps the owner it
    // has.
    if (vlastnikId)
        sql << " vlastnik_id = " << SqlCislo(*vlastnikId) << ", ";
    sql << " DatUh = ";
    SqlDatumAleboNull(sql, datUh);
    sql << " WHERE zvstat = " << SqlText(stat) << " AND " << "   jcnarv = " << SqlText(cislo);
    return sql;
}

// The departure row rewritten; the owner it left with changes with the animal.
TSqlText PrikazOpravyOdsunu(const TPripravenyOdsun &odsun, const TKontextOdsunu &kontext, int idPohybu,
                            bool zmenaZvierata)
{
    const TOdsun &o = odsun.Odsun;
    // The departure keeps belonging to the current farm the window was opened on.
    TSqlText sql("UPDATE pohyby SET farma_id = ");
    sql << SqlCislo(kontext.FarmaID) << ", ";
    // The owner is rewritten only for a new animal; the recorded animal keeps the owner stored in
    // the row when it left.
    if (zmenaZvierata)
        sql << "vlastnik_id = " << SqlCislo(o.Zviera.Vlastnik_ID) << ", ";
    sql << "udal_id = " << SqlCislo(o.Udal_ID) << ", " << "datudal = " << SqlDatum(o.DatUdal) << ", "
        << "pocisfarmy = " << SqlText(o.POCisFarmy) << ", " << "ovlastnik = " << SqlText(o.OVlastnik) << ", "
        << "postat = " << SqlText(o.POStat) << ", " << "poznamka = " << SqlText(odsun.Udalost.Poznamka) << ", "
        << "zvstat = " << SqlText(o.Zviera.ZVStat) << ", " << "jcnarv = " << SqlText(o.Zviera.JCNARV) << ", ";
    // Only a sale carries a group, as a new departure writes it.
    sql << "uzivatel_id = ";
    // The group is stored as a number in uzivatel_id: " 3 " is trimmed to "3" and written as 3;
    // any other event, or a sale without a group, clears it.
    if (odsun.SoSkupinou())
        sql << SqlCislo(o.Skupina.trimmed().toInt());
    else
        sql << "NULL";
    sql << ", datuh = ";
    // The death date set by the checks for a rendering plant or for codes 41, 51 and 61; a missing
    // date is written as NULL.
    SqlDatumAleboNull(sql, o.Zviera.DatUh);
    sql << " WHERE ID_pohybu = " << SqlCislo(idPohybu);
    return sql;
}

// The automatic arrival row rewritten for the corrected departure; a
// cancelled purchase keeps its cancelling arrival 97 with its mark.
TSqlText PrikazOpravyPrisunu(const TAutomatickyPrisun &prisun, const TPripravenyOdsun &odsun, int idPrisunu)
{
    const TPrisun &p = prisun.Prisun;
    const TZviera &z = p.Zviera;
    // The arrival row moves to the own destination farm and carries the whole animal filled by
    // NaplnPrisun, so a changed animal replaces every animal column.
    TSqlText sql("UPDATE pohyby SET farma_id = ");
    sql << SqlCislo(odsun.VlastnaFarmaID) << ", " << "vlastnik_id = " << SqlCislo(z.Vlastnik_ID) << ", "
        << "udal_id = " << SqlCislo(p.Udal_ID) << ", " << "datudal = " << SqlDatum(p.DatUdal) << ", "
        << "pocisfarmy = " << SqlText(p.POCisFarmy) << ", " << "postat = " << SqlText(p.POStat) << ", "
        << "zvstat = " << SqlText(z.ZVStat) << ", " << "jcnarv =" << SqlText(z.JCNARV) << ", "
        << "poznamka = " << SqlText(prisun.Poznamka) << ", " << "luc = " << SqlText(z.LUC) << ", "
        << "puc = " << SqlText(z.PUC) << ", " << "povstat = " << SqlText(z.PovZVStat) << ", "
        << "povnarv =" << SqlText(z.PovJCNARV) << ", " << "datnar = " << SqlDatum(z.DatNar) << ", ";
    SqlPohlavieAPlemena(sql, z);
    sql << "kodpkrvi = " << SqlText(z.KodPKrvi) << ", " << "otstat = " << SqlText(z.OtStat) << ", "
        << "otjcnarv = " << SqlText(z.OtJCNARV) << ", " << "otlinia = " << SqlText(z.OtLinia) << ", "
        << "otregister =  " << SqlCislo(z.OtRegister) << ", " << "mastat = " << SqlText(z.MaStat) << ", "
        << "majcnarv =" << SqlText(z.MaJCNARV) << ", "
        << "rusenie = " << SqlText(odsun.JeKod("93") ? QStringLiteral("X") : QString()) << " "
        << "WHERE ID_pohybu = " << SqlCislo(idPrisunu);
    return sql;
}

TSqlText PrikazZmazania(int idPohybu)
{
    // Used for the departure itself, for its automatic arrival when the correction drops it, and
    // for both when the departure is deleted.
    TSqlText sql("DELETE FROM pohyby WHERE ID_pohybu = ");
    sql << SqlCislo(idPohybu);
    return sql;
}

// The recorded row, locked for the rest of the transaction; one deleted
// meanwhile is an error, so a write never changes no row.
QSqlRecord ZamknutyPohyb(TDataModuleHlavny &dm, int idPohybu, const QString &chyba)
{
    // RiadokPohybu yields nothing when the row is gone, and the window then has to be reopened to
    // load the current state.
    const std::optional<QSqlRecord> riadok = RiadokPohybu(dm.ADOConnectionVuradeDE(), idPohybu);
    if (!riadok)
        throw TChybaUdajov(chyba + QStringLiteral(" už nie je zapísaný. Zatvorte okno a otvorte ho znova."));
    return *riadok;
}

// The recorded rows as they were before the change, kept for the history of the correction or
// deletion.
struct TZamknutyOdsun
{
    QSqlRecord Odsun;
    // Empty when the recorded departure has no automatic arrival.
    std::optional<QSqlRecord> Prisun;
};

TZamknutyOdsun Zamkni(TDataModuleHlavny &dm, const TPovodnyOdsun &povodny)
{
    // The departure is locked first and its arrival second, so both writers take the rows in the
    // same order.
    TZamknutyOdsun zamknuty{ZamknutyPohyb(dm, povodny.IdPohybu, QStringLiteral("Odsun")), std::nullopt};
    if (povodny.IdPrisunu)
        zamknuty.Prisun = ZamknutyPohyb(dm, *povodny.IdPrisunu, QStringLiteral("Automatický prísun"));
    return zamknuty;
}

// An animal's register row as it was before the change, for its history.
struct TRegisterPred
{
    // The ear tag whose register row is recorded.
    QString Stat;
    QString Cislo;
    // Empty when the register has no row for the ear tag; it is passed on to ZapisHistoriuRegistra
    // as it is.
    std::optional<QSqlRecord> Riadok;
};

// The history of each register row the change altered; throws TChybaSql.
void ZapisHistoriuRegistrov(TDataModuleHlavny &dm, const QString &akcia, int idPohybu, int farmaId,
                            const QList<TRegisterPred> &registre)
{
    // Every entry is written with the same action, departure id and current farm, one history
    // record per animal the change touched.
    for (const TRegisterPred &r : registre)
        ZapisHistoriuRegistra(dm.ADOConnectionVuradeDE(), dm.ADOCommandPom2, akcia, idPohybu, farmaId, r.Stat,
                              r.Cislo, r.Riadok);
}

// Each statement runs on the command passed in and is added to the returned list only after
// Execute returns, so the list keeps the order in which statements ran.
void Vykonaj(TPrikaz &prikaz, TSqlText sql, QList<TSqlText> &prikazy)
{
    prikaz.CommandText = std::move(sql);
    prikaz.Execute();
    prikazy << prikaz.CommandText;
}

} // namespace

// Loads what the correction window starts from; throws TChybaUdajov when the row was deleted,
// TChybaSql on a failing query.
TPovodnyOdsun PovodnyOdsun(TDataModuleHlavny &dm, int idPohybu, const QString &cisFarmy)
{
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    // The left joins keep a departure whose event or destination has no row: the code and field
    // class are then empty and lic_farma_id reads as 0.
    dotaz.prepare(QStringLiteral("SELECT p.*, k.Kod, k.PreEdit, f.Farma_ID AS lic_farma_id\n"
                                 "FROM pohyby p\n"
                                 "    LEFT JOIN kodudal k ON p.udal_id = k.udal_ID\n"
                                 "    LEFT JOIN FarlLic f ON f.CisFarmy = p.POCisFarmy\n"
                                 "WHERE p.id_pohybu = :id"));
    dotaz.bindValue(QStringLiteral(":id"), idPohybu);
    Otvor(dotaz);
    if (!dotaz.first())
        throw TChybaUdajov(QStringLiteral("Odsun už nie je zapísaný. Zatvorte okno a otvorte ho znova."));
    const auto text = [&dotaz](const char *stlpec) { return dotaz.value(QString::fromLatin1(stlpec)).toString(); };
    TPovodnyOdsun p;
    p.IdPohybu = idPohybu;
    TOdsun &o = p.Odsun;
    o.Udal_ID = dotaz.value(QStringLiteral("Udal_ID")).toInt();
    o.DatUdal = DatumZRegistra(dotaz.value(QStringLiteral("DatUdal")));
    o.POCisFarmy = text("POCisFarmy");
    o.POStat = text("PoStat");
    o.OVlastnik = text("OVlastnik");
    // A departure without a group shows none.
    const QVariant skupina = dotaz.value(QStringLiteral("Uzivatel_ID"));
    // A NULL uzivatel_id becomes an empty group, so the field shows nothing instead of 0.
    o.Skupina = skupina.isNull() ? QString() : skupina.toString();
    o.Zviera.ZVStat = text("ZVStat");
    o.Zviera.JCNARV = text("JCNARV");
    o.Zviera.DatUh = DatumZRegistra(dotaz.value(QStringLiteral("DatUh")));
    o.Zviera.Vlastnik_ID = dotaz.value(QStringLiteral("Vlastnik_ID")).toInt();
    p.Kod = text("Kod");
    p.PreEdit = text("PreEdit");
    p.DatumEvid = dotaz.value(QStringLiteral("DatumEvid")).toDateTime();
    // Only a sale or a cancelled purchase writes an automatic arrival, so only these look up the
    // destination among the own farms.
    if (p.JeKod("00") || p.JeKod("93"))
        p.VlastnaFarmaID = dotaz.value(QStringLiteral("lic_farma_id")).toInt();
    // The first query is released before the second one runs on the same connection.
    dotaz.finish();
    if (p.VlastnaFarmaID == 0)
        return p;
    QSqlQuery prisun(dm.ADOConnectionVuradeDE());
    // The arrival is matched by its own farm, the same ear tag and date, and this farm's number as
    // its source, of an event of type P; the lowest id wins if several match.
    prisun.prepare(QStringLiteral("SELECT p.id_pohybu FROM pohyby p, kodudal k\n"
                                  "WHERE p.udal_id = k.udal_id AND k.typ = 'P' AND\n"
                                  "  p.farma_id = :pFarmaID AND p.ZvStat = :pZvStat AND p.JCNARV = :pJCNARV AND\n"
                                  "  p.DatUdal = :pDatUdal AND p.POCisFarmy = :pPOCisFarmy\n"
                                  "ORDER BY p.id_pohybu LIMIT 1"));
    prisun.bindValue(QStringLiteral(":pFarmaID"), p.VlastnaFarmaID);
    prisun.bindValue(QStringLiteral(":pZvStat"), o.Zviera.ZVStat);
    prisun.bindValue(QStringLiteral(":pJCNARV"), o.Zviera.JCNARV);
    prisun.bindValue(QStringLiteral(":pDatUdal"), o.DatUdal);
    prisun.bindValue(QStringLiteral(":pPOCisFarmy"), cisFarmy);
    Otvor(prisun);
    // IdPrisunu stays empty when no such arrival is found, even though VlastnaFarmaID is set.
    if (prisun.first())
        p.IdPrisunu = prisun.value(0).toInt();
    return p;
}

std::optional<TOdmietnutieOdsunu> KontrolaZvierataOdsunu(TDataModuleHlavny &dm, const TKontextOdsunu &kontext,
                                                         const TPovodnyOdsun &povodny, QString &stat, QString &cislo)
{
    // The number is checked before DoplnZnacku completes the ear tag; the refusal is titled as an
    // arrival, not as the correction.
    if (!JeKladneCislo(cislo.trimmed()))
        return Chyba(QStringLiteral("Nekorektne uvedené číslo NARV !"), TPoleOdsunu::ZvieraCislo,
                     QStringLiteral("Prísun"));
    // stat and cislo are passed by reference, so the caller works on the completed ear tag from
    // here on.
    DoplnZnacku(stat, cislo, kontext.DomaciStat);
    if (!MozeOdist(dm, povodny, stat, cislo))
        return Chyba(QStringLiteral("Dané zviera nie je na farme. Nemôžem ho odsunúť."), TPoleOdsunu::ZvieraCislo,
                     TitulokOpravyOdsunu);
    return std::nullopt;
}

TKontrolaOpravyOdsunu KontrolaOpravy(TDataModuleHlavny &dm, const TPolozkyOpravyOdsunu &polozky,
                                     const TKontextOdsunu &kontext, const TPovodnyOdsun &povodny)
{
    TKontrolaOpravyOdsunu kontrola;
    TPripravenyOdsun &p = kontrola.Odsun;
    TOdsun &o = p.Odsun;
    const TPolozkyOdsunu &pole = polozky.Odsun;
    // Each refusal returns the check with the fields filled so far; the caller must look at
    // Odmietnutie before using Odsun.
    const auto odmietni = [&kontrola](TOdmietnutieOdsunu odmietnutie) {
        kontrola.Odmietnutie = std::move(odmietnutie);
        return kontrola;
    };
    QString stat = polozky.ZvStat, cislo = polozky.Cislo;
    if (auto zviera = KontrolaZvierataOdsunu(dm, kontext, povodny, stat, cislo))
        return odmietni(*zviera);
    // Checked before any field, so a recorded animal that came back to the own farms blocks every
    // correction, whatever is changed.
    if (!ZvieraNaMieste(dm, povodny))
        return odmietni(Chyba(QStringLiteral("Pôvodné zviera v odsune je znovu prisunuté na jednej z vašich fariem. "
                                             "Nemôžete meniť zviera v odsune !"),
                              TPoleOdsunu::ZvieraCislo, TitulokOpravyOdsunu));
    const TUdalost *udalost = nullptr;
    // The event must be in the context's catalogue; with no event chosen none matches and the
    // event field is refused.
    for (const TUdalost &u : kontext.Udalosti)
        if (pole.UdalId && u.Id == *pole.UdalId)
            udalost = &u;
    if (!udalost)
        return odmietni(Chyba(QStringLiteral("Nekorektne uvedený kód udalosti !"), TPoleOdsunu::Udalost,
                              QStringLiteral("Odsun")));
    p.Udalost = *udalost;
    o.Udal_ID = udalost->Id;
    o.DatUdal = pole.DatumOdsunu;
    o.POCisFarmy = pole.FarmaKam.trimmed();
    o.POStat = pole.StatKam;
    // The IČO and group are read only for a sale; an IČO matching no owner leaves VlastnikPodlaICO
    // at 0.
    if (p.JeKod("00")) {
        o.OVlastnik = pole.ICO.trimmed();
        if (!o.OVlastnik.isEmpty())
            p.VlastnikPodlaICO = dm.MajitelPodlaICO(o.OVlastnik).value_or(0);
        if (auto skupina = KontrolaSkupinyOdsunu(pole.Skupina))
            return odmietni(*skupina);
        o.Skupina = pole.Skupina;
    }
    TZviera &z = o.Zviera;
    z.ZVStat = stat;
    z.JCNARV = cislo;
    // Another animal leaves with its own owner; the recorded one with the owner it left with.
    const bool zmenaZvierata = stat != povodny.Odsun.Zviera.ZVStat || cislo != povodny.Odsun.Zviera.JCNARV;
    // The new animal's owner is read from its current register row.
    z.Vlastnik_ID = zmenaZvierata ? dm.NajdiZviera2(stat, cislo).Hodnota(QStringLiteral("vlastnik_id")).toInt()
                                  : povodny.Odsun.Zviera.Vlastnik_ID;

    // The farm check gets the field as typed, while POCisFarmy holds it trimmed.
    if (auto farma = KontrolaFarmyOdsunu(udalost->PreEdit, pole.FarmaKam, textyOpravy))
        return odmietni(*farma);
    // The death date is required only for a sale to a rendering plant, decided by the trimmed
    // destination.
    if (p.DoKafilerie()) {
        if (auto uhyn = KontrolaUhynu(pole.DatumUhynu, o.DatUdal, textyOpravy))
            return odmietni(*uhyn);
        z.DatUh = pole.DatumUhynu;
    }
    if (auto stav = KontrolaStatuADatumu(udalost->PreEdit, o.POStat, o.DatUdal, kontext.Dnes, textyOpravy))
        return odmietni(*stav);
    // For 41, 51 and 61 the death date is the departure date, overriding nothing else, as these
    // events carry no death date field.
    if (p.JeKod("41") || p.JeKod("51") || p.JeKod("61"))
        z.DatUh = o.DatUdal;
    // Last, because it needs the event and the trimmed destination; 0 keeps the correction off the
    // automatic arrival.
    p.VlastnaFarmaID = VlastnaFarmaCiela(dm, p);
    return kontrola;
}

QList<TSqlText> UlozOpravuOdsunu(TDataModuleHlavny &dm, const TPripravenyOdsun &odsun, const TKontextOdsunu &kontext,
                                 const TPovodnyOdsun &povodny)
{
    const TZviera &z = odsun.Odsun.Zviera;
    const TZviera &povodne = povodny.Odsun.Zviera;
    const bool zmenaZvierata = z.ZVStat != povodne.ZVStat || z.JCNARV != povodne.JCNARV;
    // Above 0 when the recorded departure went to an own farm with an automatic arrival, which the
    // code below then rewrites or deletes.
    const int predoslaFarma = povodny.PredoslaFarmaID();
    std::optional<TAutomatickyPrisun> prisun;
    if (odsun.VlastnaFarmaID > 0) {
        // Prepared before the transaction starts; a catalogue without the arrival event refuses
        // the whole correction and writes nothing.
        prisun = PripravPrisun(dm, odsun, kontext);
        if (!prisun)
            throw TChybaUdajov(QStringLiteral("V číselníku udalostí chýba prísun, ktorý odsun na vlastnú farmu zapisuje."));
    }
    QList<TSqlText> prikazy;
    TTransakcia transakcia(dm.ADOConnectionVuradeDE());
    // The checks saw the animals so: another workstation's save of them
    // since then is waited for, and makes this one try again.
    QList<std::pair<QString, QString>> znacky{{povodne.ZVStat, povodne.JCNARV}};
    if (zmenaZvierata)
        znacky.append({z.ZVStat, z.JCNARV});
    // Both ear tags are locked before the place checks are repeated, so the checks and the writes
    // see the same register rows.
    ZamkniZvierata(dm.ADOConnectionVuradeDE(), znacky);
    // Another save between the window's check and this one makes the correction fail with
    // TextZvieraZapisujeIne.
    if (!ZvieraNaMieste(dm, povodny) || !MozeOdist(dm, povodny, z.ZVStat, z.JCNARV))
        throw TChybaUdajov(TextZvieraZapisujeIne);
    const TZamknutyOdsun pred = Zamkni(dm, povodny);
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    // The register rows are read after the locks and before any UPDATE, so the history records
    // their state before this change.
    QList<TRegisterPred> registre{{povodne.ZVStat, povodne.JCNARV, RiadokZvierata(db, povodne.ZVStat, povodne.JCNARV)}};
    if (zmenaZvierata)
        registre.append({z.ZVStat, z.JCNARV, RiadokZvierata(db, z.ZVStat, z.JCNARV)});
    if (prisun)
        NaplnPrisun(prisun->Prisun, odsun, dm.NajdiZviera2(z.ZVStat, z.JCNARV));
    // The recorded animal is back on the farm when another one leaves, or
    // when an 88 that never moves the animal takes the departure's place.
    if (!povodny.JeKod("88") && (zmenaZvierata || odsun.JeKod("88")))
        Vykonaj(dm.ADOCommandPom,
                PrikazRegistra(kontext.FarmaID, povodne.Vlastnik_ID, NulovyDatum, povodne.ZVStat, povodne.JCNARV),
                prikazy);
    // An 88 leaves the register row alone, so the new animal's row changes only for other codes.
    if (!odsun.JeKod("88")) {
        // With an own destination the animal goes onto that farm with the arrival's owner and no
        // death date.
        if (prisun)
            Vykonaj(dm.ADOCommandPom,
                    PrikazRegistra(odsun.VlastnaFarmaID, prisun->Prisun.Zviera.Vlastnik_ID, NulovyDatum, z.ZVStat,
                                   z.JCNARV),
                    prikazy);
        else
            // Back from the own farm of the automatic arrival: the owner it left with.
            Vykonaj(dm.ADOCommandPom,
                    PrikazRegistra(0, predoslaFarma > 0 ? std::optional<int>(z.Vlastnik_ID) : std::nullopt, z.DatUh,
                                   z.ZVStat, z.JCNARV),
                    prikazy);
    }
    Vykonaj(dm.ADOCommandOdsun, PrikazOpravyOdsunu(odsun, kontext, povodny.IdPohybu, zmenaZvierata), prikazy);
    // Old and new own arrival: the existing row is rewritten; only new: a row is inserted; only
    // old: it is deleted.
    if (prisun && predoslaFarma > 0)
        Vykonaj(dm.ADOCommandPrisun, PrikazOpravyPrisunu(*prisun, odsun, *povodny.IdPrisunu), prikazy);
    else if (prisun)
        Vykonaj(dm.ADOCommandPrisun, PrikazAutomatickehoPrisunu(*prisun, odsun), prikazy);
    else if (predoslaFarma > 0)
        Vykonaj(dm.ADOCommandPrisun, PrikazZmazania(*povodny.IdPrisunu), prikazy);

    // The departure's history pairs the locked row before with the row read back after the UPDATE.
    ZapisHistoriu(dm.ADOCommandPom2, AkciaOprava, pred.Odsun, RiadokPohybu(db, povodny.IdPohybu));
    if (pred.Prisun)
        ZapisHistoriu(dm.ADOCommandPom2, prisun ? AkciaOprava : AkciaZrusenie, *pred.Prisun,
                      prisun ? RiadokPohybu(db, *povodny.IdPrisunu) : std::nullopt);
    ZapisHistoriuRegistrov(dm, AkciaOprava, povodny.IdPohybu, kontext.FarmaID, registre);
    transakcia.Commit();
    return prikazy;
}

std::optional<TOdmietnutieOdsunu> KontrolaZruseniaOdsunu(TDataModuleHlavny &dm, const TPovodnyOdsun &povodny)
{
    // The deletion is refused under the same condition as a change of the animal, but with no
    // field to focus.
    if (ZvieraNaMieste(dm, povodny))
        return std::nullopt;
    return Chyba(QStringLiteral("Pôvodné zviera v odsune je znovu prisunuté na jednej z vašich fariem. Nemôžete "
                                "vymazať odsun !"),
                 TPoleOdsunu::Ziadne, TitulokOpravyOdsunu);
}

QList<TSqlText> ZrusOdsun(TDataModuleHlavny &dm, const TKontextOdsunu &kontext, const TPovodnyOdsun &povodny)
{
    const TZviera &z = povodny.Odsun.Zviera;
    QList<TSqlText> prikazy;
    TTransakcia transakcia(dm.ADOConnectionVuradeDE());
    // The animal is put back only while it is where the checks saw it.
    ZamkniZvierata(dm.ADOConnectionVuradeDE(), {{z.ZVStat, z.JCNARV}});
    if (!ZvieraNaMieste(dm, povodny))
        throw TChybaUdajov(TextZvieraZapisujeIne);
    const TZamknutyOdsun pred = Zamkni(dm, povodny);
    const QList<TRegisterPred> registre{
        {z.ZVStat, z.JCNARV, RiadokZvierata(dm.ADOConnectionVuradeDE(), z.ZVStat, z.JCNARV)}};
    // Except for an 88, which never moved it, the animal returns to the current farm with its
    // recorded owner and no death date.
    if (!povodny.JeKod("88"))
        Vykonaj(dm.ADOCommandPom, PrikazRegistra(kontext.FarmaID, z.Vlastnik_ID, NulovyDatum, z.ZVStat, z.JCNARV),
                prikazy);
    Vykonaj(dm.ADOCommandOdsun, PrikazZmazania(povodny.IdPohybu), prikazy);
    // The automatic arrival goes with its departure; without one only the departure row is
    // deleted.
    if (povodny.IdPrisunu)
        Vykonaj(dm.ADOCommandPrisun, PrikazZmazania(*povodny.IdPrisunu), prikazy);
    // Both deleted rows are recorded with no row after them.
    ZapisHistoriu(dm.ADOCommandPom2, AkciaZrusenie, pred.Odsun, std::nullopt);
    if (pred.Prisun)
        ZapisHistoriu(dm.ADOCommandPom2, AkciaZrusenie, *pred.Prisun, std::nullopt);
    ZapisHistoriuRegistrov(dm, AkciaZrusenie, povodny.IdPohybu, kontext.FarmaID, registre);
    transakcia.Commit();
    return prikazy;
}

TDotazZoznamu ZoznamOdsunov(const QString &stlpce, int farmaId, TPoradieOdsunov poradie, bool filter, const QDate &od,
                            const QDate &po)
{
    TDotazZoznamu dotaz;
    dotaz.Stlpce = stlpce;
    // Only the FROM and WHERE parts are given here; the caller supplies the columns and whoever
    // runs the query binds the values below.
    dotaz.Zdroj = QStringLiteral("\n   pohyby p, kodudal k ");
    // With :pVyberDatumu false the date range is ignored and every departure of the farm is
    // listed.
    dotaz.Podmienka = QStringLiteral("(p.udal_id = k.udal_id) AND\n         (k.typ = 'O') AND (p.farma_id = :Farma) AND\n"
                                     "         (Not(:pVyberDatumu) OR (p.DatUdal>=:pDatumOd) AND (p.DatUdal<=:pdatumDo))");
    // The order's value selects the key by position: 0 the ear tag number, 1 the departure date, 2
    // the recording time.
    const char *const kluce[] = {"p.JCNARV", "p.DatUdal", "p.DatumEvid"};
    // Departures of the same key, the later recorded first.
    dotaz.Poradie = {{QString::fromLatin1(kluce[int(poradie)]), true}, {QStringLiteral("p.id_pohybu"), true}};
    // The departure's id identifies each row of the list.
    dotaz.Identita = {QStringLiteral("p.id_pohybu")};
    dotaz.Hodnoty = {{QStringLiteral(":Farma"), farmaId},
                     {QStringLiteral(":pVyberDatumu"), filter},
                     {QStringLiteral(":pDatumOd"), od},
                     {QStringLiteral(":pdatumDo"), po}};
    return dotaz;
}
