/*
 * Assigns an owner to a batch of the farm's animals that have none. UlozMajitela refuses an empty
 * list, an owner the box does not name, or an entry missing from the ZvieraBezMajitela offer. It
 * then opens a transaction, locks and rechecks the list through ZamkniZoznam, and for each animal
 * runs the departure, arrival and register statements built by the three Prikaz functions before
 * one commit. NaplnFilterPrisunu fills pohybypom, which SqlZvieratBezMajitela reads when :pVsetky
 * is false. The data module's ADOCommandPom, ADOCommandOdsun and ADOCommandPrisun are shared, so
 * each gets its text just before its Execute.
 */
#include "UZvieraMajitel.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include "DMHlavny.h"
#include "UHistoria.h"
#include "UPracoviska.h"
#include "URegister.h"

// When :pVsetky is true the OR holds for every row, so only the farm and Vlastnik_id=0 filter.
// When it is false, a row must also have its state and number, concatenated, among the copied
// arrivals.
const QString SqlZvieratBezMajitela = QStringLiteral(
    "SELECT r.ZVStat, r.JCNARV, r.DatNar\n"
    "FROM RegZv r \n"
    "WHERE (r.Farma_ID =  :pFarmaID)  AND (r.Vlastnik_id=0)  AND ((:pVsetky) \n"
    " OR concat(r.ZvStat,r.JCNARV) IN (SELECT concat(p.ZvStat,p.JCNARV) FROM PohybyPom p))");

namespace {

const QString titulokMajitela = QStringLiteral("Priradenie majiteľa");

// The farm's animals without an owner, as list entries.
QSet<QString> ZvieraBezMajitela(TDataModuleHlavny &dm, int farmaId)
{
    // Builds each entry as the upper-cased state, a space and the number: "sk" with "000000000101"
    // gives "SK 000000000101". That is the form ZamkniZoznam splits and the callers compare after
    // toUpper.
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    dotaz.prepare(SqlZvieratBezMajitela);
    dotaz.bindValue(QStringLiteral(":pFarmaID"), farmaId);
    // Always true here, so the arrival filter in pohybypom plays no part: every ownerless animal
    // on the farm counts.
    dotaz.bindValue(QStringLiteral(":pVsetky"), true);
    Otvor(dotaz);
    QSet<QString> zvierata;
    while (dotaz.next())
        zvierata.insert(dotaz.value(0).toString().toUpper() + QLatin1Char(' ') + dotaz.value(1).toString());
    return zvierata;
}

} // namespace

QString PoznamkaKodu00(TDataModuleHlavny &dm, const char *typ)
{
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    dotaz.prepare(QStringLiteral("SELECT Poznamka FROM kodudal WHERE typ=:typ AND Kod='00'"));
    dotaz.bindValue(QStringLiteral(":typ"), QString::fromLatin1(typ));
    Otvor(dotaz);
    // Only the first row is read; with no code '00' row for the kind, the note is an empty string.
    return dotaz.next() ? dotaz.value(0).toString() : QString();
}

void NaplnFilterPrisunu(TDataModuleHlavny &dm, int farmaId, const QDate &datum, const QString &zFarmy)
{
    // Empties the whole of pohybypom, not just this farm's rows, before refilling it. The table is
    // shared with the production-type offer.
    dm.ADOCommandPom.CommandText = TSqlText("DELETE FROM PohybyPom");
    dm.ADOCommandPom.Execute();
    // The date, farm number and farm id are spliced into the statement text through SqlDatum,
    // SqlText and SqlCislo rather than bound.
    dm.ADOCommandPom.CommandText = TSqlText("INSERT INTO pohybypom SELECT * FROM pohyby p WHERE (p.Udal_ID=18) AND "
                                            "(p.DatUdal= ")
                                   << SqlDatum(datum) << ") AND (p.POCisFarmy=" << SqlText(zFarmy)
                                   << ") AND (p.Farma_ID = " << SqlCislo(farmaId) << ")";
    dm.ADOCommandPom.Execute();
}

QList<TMajitel> NacitajMajitelov(TDataModuleHlavny &dm)
{
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    // Reads the columns vlastnik_id, ICO_RC and menovlastnika, in the order
    // TDataModuleHlavny::SqlMajitel returns them.
    Otvor(dotaz, TDataModuleHlavny::SqlMajitel);
    QList<TMajitel> majitelia;
    while (dotaz.next())
        majitelia << TMajitel{dotaz.value(QStringLiteral("vlastnik_id")).toInt(),
                              dotaz.value(QStringLiteral("ICO_RC")).toString(),
                              dotaz.value(QStringLiteral("menovlastnika")).toString()};
    return majitelia;
}

std::optional<TMajitel> MajitelPodlaTextu(const QList<TMajitel> &majitelia, const QString &text, int vybraty)
{
    if (text.isEmpty())
        return std::nullopt;
    // The bounds check lets -1 (nothing chosen) or an index from an older list fall through to the
    // prefix search. Example: with owners "Novak" then "Novakova" and text "Nov", the search
    // returns "Novak", the first in list order.
    if (vybraty >= 0 && vybraty < majitelia.size() && majitelia[vybraty].Meno == text)
        return majitelia[vybraty];
    for (const TMajitel &m : majitelia)
        if (m.Meno.startsWith(text))
            return m;
    return std::nullopt;
}

TSqlText PrikazOdsunuMajitela(const TPriradenieMajitela &p, const TMajitel &m, const QString &stat,
                              const QString &cislo, const QString &poznamka)
{
    // The departure row carries owner 0 and puts the new owner's ICO in ovlastnik, with an empty
    // postat. datumevid is the moment of writing, not the owner date.
    return TSqlText("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal, pocisfarmy,    ovlastnik, postat, "
                    "zvstat, jcnarv, poznamka, datumevid) VALUES (")
           << SqlCislo(p.FarmaID) << ", " << "   " << "0" << ", " << "   " << "19" << ", " << "   "
           << SqlDatum(p.Datum) << ", " << "   " << SqlText(p.CisFarmy) << ", " << "   " << SqlText(m.ICO) << ", "
           << "   " << SqlText(QString()) << ", " << "   " << SqlText(stat) << ", " << "   " << SqlText(cislo)
           << ", " << "   " << SqlText(poznamka) << ", " << "   " << SqlTeraz() << ")";
}

TSqlText PrikazPrisunuMajitela(const TPriradenieMajitela &p, const TMajitel &m, const QString &stat,
                               const QString &cislo, const QString &poznamka)
{
    return TSqlText("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal,     zvstat, jcnarv, pocisfarmy, "
                    "poznamka, datumevid) VALUES (")
           << SqlCislo(p.FarmaID) << ", " << "   " << SqlCislo(m.VlastnikID) << ", " << "   " << "18" << ", "
           << "   " << SqlDatum(p.Datum) << ", " << "   " << SqlText(stat) << ", " << "   " << SqlText(cislo) << ", "
           << "   " << SqlText(p.CisFarmy) << ", " << "   " << SqlText(poznamka) << ", " << "   " << SqlTeraz()
           << ")";
}

TSqlText PrikazRegistraMajitela(const TMajitel &m, const QString &stat, const QString &cislo)
{
    // Matches the register row by state and number only; the farm is not part of the condition.
    return TSqlText("UPDATE regzv SET Vlastnik_id = ")
           << SqlCislo(m.VlastnikID) << " WHERE zvstat = " << SqlText(stat) << " AND " << "   jcnarv = "
           << SqlText(cislo);
}

QList<std::pair<QString, QString>> ZamkniZoznam(TDataModuleHlavny &dm, const QStringList &zoznam,
                                               const std::function<QSet<QString>()> &ponuka)
{
    QList<std::pair<QString, QString>> znacky;
    for (const QString &polozka : zoznam)
        znacky.append({polozka.left(2), polozka.mid(3, 12)});
    ZamkniZvierata(dm.ADOConnectionVuradeDE(), znacky);
    // The offer is read again only after the lock, so a save by another workstation that committed
    // in the meantime is seen.
    const QSet<QString> poZamknuti = ponuka();
    for (const QString &polozka : zoznam)
        if (!poZamknuti.contains(polozka.toUpper()))
            throw TChybaUdajov(TextZvieraZapisujeIne);
    return znacky;
}

TUlozenieMajitela UlozMajitela(TDataModuleHlavny &dm, const TPriradenieMajitela &priradenie,
                               const QStringList &zoznam)
{
    TUlozenieMajitela vysledok;
    // An empty list gives an information with no title and no field to focus.
    if (zoznam.isEmpty()) {
        vysledok.Odmietnutie = TOdmietnutieMajitela{
            QStringLiteral("V zozname na priradenie majiteľa nie je ani jedno zviera."), QString(),
            TIkona::Informacia, TPoleMajitela::Ziadne};
        return vysledok;
    }
    if (!priradenie.Majitel) {
        vysledok.Odmietnutie = TOdmietnutieMajitela{
            QStringLiteral("Zadaný majiteľ nie je v zozname majiteľov. Vyber majiteľa zo zoznamu."), titulokMajitela,
            TIkona::Varovanie, TPoleMajitela::Majitel};
        return vysledok;
    }
    // The list outlives the window and a change of farm: every entry must
    // still be offered, on this farm and without an owner.
    const QSet<QString> ponuka = ZvieraBezMajitela(dm, priradenie.FarmaID);
    for (qsizetype i = 0; i < zoznam.size(); ++i) {
        if (!ponuka.contains(zoznam[i].toUpper())) {
            vysledok.Odmietnutie = TOdmietnutieMajitela{
                QStringLiteral("Zviera ") + zoznam[i] +
                    QStringLiteral(" už nie je na aktuálnej farme bez majiteľa. Odober ho zo zoznamu."),
                titulokMajitela, TIkona::Varovanie, TPoleMajitela::Zoznam};
            // Only the first missing entry is reported; its index lets the window point at it.
            vysledok.ChybnaPolozka = int(i);
            return vysledok;
        }
    }
    // Both notes are read before the transaction opens and are reused for every animal.
    const QString poznamkaOdsunu = PoznamkaKodu00(dm, "O");
    const QString poznamkaPrisunu = PoznamkaKodu00(dm, "P");
    const TMajitel &majitel = *priradenie.Majitel;
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    TTransakcia transakcia(db);
    // The animals must still be on the farm without an owner.
    const auto znacky = ZamkniZoznam(dm, zoznam, [&] { return ZvieraBezMajitela(dm, priradenie.FarmaID); });
    for (const auto &[stat, cislo] : znacky) {
        // The register row is taken before the update so the history can record the previous
        // state.
        const std::optional<QSqlRecord> pred = RiadokZvierata(db, stat, cislo);
        dm.ADOCommandOdsun.CommandText = PrikazOdsunuMajitela(priradenie, majitel, stat, cislo, poznamkaOdsunu);
        dm.ADOCommandOdsun.Execute();
        dm.ADOCommandPrisun.CommandText = PrikazPrisunuMajitela(priradenie, majitel, stat, cislo, poznamkaPrisunu);
        dm.ADOCommandPrisun.Execute();
        // Read right after the arrival insert and before the register update, so the history entry
        // links to the arrival row.
        const int idPrisunu = IdPoslednehoVlozenia(db);
        dm.ADOCommandPom.CommandText = PrikazRegistraMajitela(majitel, stat, cislo);
        dm.ADOCommandPom.Execute();
        ZapisHistoriuRegistra(db, dm.ADOCommandPom2, AkciaMajitel, idPrisunu, priradenie.FarmaID, stat, cislo, pred);
    }
    // Reached only after every animal was written; an exception at any step skips it.
    transakcia.Commit();
    // Equals the rows written, since every entry passed both checks.
    vysledok.Pocet = int(zoznam.size());
    return vysledok;
}
