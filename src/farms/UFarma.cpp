/*
 * Reads and writes own farms' FarlLic rows and runs a few single queries on farms and owners.
 * DetailFarmy turns a whole row into a TDetailFarmy. UlozDetailFarmy opens a transaction and
 * rereads the row under a lock through ZamknutyDetail. It compares that row with the copy read
 * earlier and writes the full UPDATE from PrikazUlozeniaFarmy only when the two are equal. The
 * remaining functions each run one statement and throw on SQL errors.
 */
#include "UFarma.h"

#include <QSqlQuery>
#include <QVariant>

#include "UFormaty.h"

namespace {

QString Text(const QSqlRecord &riadok, const char *stlpec)
{
    // A missing or NULL column gives an empty string through toString(). This is why, in the
    // defaulted ==, NULL and empty compare equal.
    return riadok.value(QLatin1String(stlpec)).toString();
}

// The row as it is now, locked until the transaction ends; nothing when it is gone.
std::optional<TDetailFarmy> ZamknutyDetail(const QSqlDatabase &db, int farmaId)
{
    QSqlQuery dotaz(db);
    // FOR UPDATE keeps the row locked until db's transaction ends, so it takes effect only when
    // called inside TTransakcia.
    Otvor(dotaz, (TSqlText("SELECT * FROM FarlLic WHERE Farma_ID = ") << SqlCislo(farmaId) << " FOR UPDATE").Sql());
    if (!dotaz.next())
        return std::nullopt;
    return DetailFarmy(dotaz.record());
}

} // namespace

TDetailFarmy DetailFarmy(const QSqlRecord &riadok)
{
    TDetailFarmy d;
    d.FarmaId = riadok.value(QStringLiteral("Farma_ID")).toInt();
    d.CisFarmy = Text(riadok, "CisFarmy");
    d.Nazov = Text(riadok, "Nazov");
    d.Ulica = Text(riadok, "Ulica");
    d.PCislo = Text(riadok, "PCislo");
    d.Obec = Text(riadok, "Obec");
    d.PSC = Text(riadok, "PSC");
    d.DFirma = Text(riadok, "DFirma");
    d.DrICO = Text(riadok, "DrICO");
    d.DTitulPred = Text(riadok, "DTitulPred");
    d.DMeno = Text(riadok, "DMeno");
    d.DPriezvisko = Text(riadok, "DPriezvisko");
    d.DTiltulZa = Text(riadok, "DTiltulZa");
    const QDate datNar = riadok.value(QStringLiteral("DDatNar")).toDate();
    // A NULL or unreadable date becomes NulovyDatum, so a read copy and a reread copy agree when
    // there is no date.
    d.DDatNar = datNar.isValid() ? datNar : NulovyDatum;
    d.DUlica = Text(riadok, "DUlica");
    d.DPCislo = Text(riadok, "DPCislo");
    d.DObec = Text(riadok, "DObec");
    d.DPSC = Text(riadok, "DPSC");
    d.DTelefon = Text(riadok, "DTelefon");
    d.DFax = Text(riadok, "DFax");
    d.DEmail = Text(riadok, "DEmail");
    return d;
}

std::optional<TDetailFarmy> NacitajDetailFarmy(const QSqlDatabase &db, const QString &cisFarmy)
{
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT * FROM FarlLic WHERE CisFarmy = :pCisFarmy"));
    dotaz.bindValue(QStringLiteral(":pCisFarmy"), cisFarmy);
    Otvor(dotaz);
    // Only the first matching row is used.
    if (!dotaz.next())
        return std::nullopt;
    return DetailFarmy(dotaz.record());
}

std::optional<QDate> DatumNarodeniaDrzitela(const QString &text)
{
    // Blank or whitespace-only text counts as no date (NulovyDatum), not as an error. Only
    // non-blank text that CitajDatum rejects yields nothing.
    if (text.trimmed().isEmpty())
        return NulovyDatum;
    return CitajDatum(text.trimmed(), FormatZobraz);
}

TSqlText PrikazUlozeniaFarmy(const TDetailFarmy &d)
{
    // Every column except CisFarmy and Farma_ID is overwritten, so the farm's number never changes
    // here.
    TSqlText sql("UPDATE FarlLic SET Nazov = ");
    sql << SqlText(d.Nazov) << ", Ulica = " << SqlText(d.Ulica) << ", Obec = " << SqlText(d.Obec)
        << ", PCislo = " << SqlText(d.PCislo) << ", PSC = " << SqlText(d.PSC) << ", DFirma = " << SqlText(d.DFirma)
        << ", DrICO = " << SqlText(d.DrICO) << ", DTitulPred = " << SqlText(d.DTitulPred)
        << ", DMeno = " << SqlText(d.DMeno) << ", DPriezvisko = " << SqlText(d.DPriezvisko)
        << ", DTiltulZa = " << SqlText(d.DTiltulZa) << ", DDatNar = " << SqlDatum(d.DDatNar)
        << ", DUlica = " << SqlText(d.DUlica) << ", DObec = " << SqlText(d.DObec)
        << ", DPCislo = " << SqlText(d.DPCislo) << ", DPSC = " << SqlText(d.DPSC)
        << ", DTelefon = " << SqlText(d.DTelefon) << ", DFax = " << SqlText(d.DFax)
        << ", DEmail = " << SqlText(d.DEmail) << " WHERE Farma_ID = " << SqlCislo(d.FarmaId);
    return sql;
}

std::optional<TOdmietnutieFarmy> UlozDetailFarmy(const QSqlDatabase &db, const TDetailFarmy &precitany,
                                                 const TDetailFarmy &novy)
{
    Q_ASSERT(precitany.FarmaId == novy.FarmaId);
    TTransakcia transakcia(db);
    // A deleted row gives nullopt, which never equals `precitany`, so a deleted farm is refused
    // the same way as a changed one. The return comes before Commit.
    if (ZamknutyDetail(db, precitany.FarmaId) != precitany)
        return TOdmietnutieFarmy{TextFarmaZmenenaInde, QString(), TIkona::Chyba, TPoleFarmy::Ziadne};
    // The command uses the same connection name, so the UPDATE runs inside the open transaction.
    TPrikaz prikaz(db.connectionName());
    prikaz.CommandText = PrikazUlozeniaFarmy(novy);
    prikaz.Execute();
    transakcia.Commit();
    return std::nullopt;
}

void ZalozPrvuFarmu(const QSqlDatabase &db, const QString &cisFarmy, const QString &nazov)
{
    TPrikaz prikaz(db.connectionName());
    // Only the number and the name are given; every other column takes the table's default.
    prikaz.CommandText = TSqlText("INSERT INTO FarlLic (CisFarmy, Nazov) VALUES (")
                         << SqlText(cisFarmy) << ", " << SqlText(nazov) << ")";
    prikaz.Execute();
}

QVariant HlasenaDo(const QSqlDatabase &db, int farmaId)
{
    QSqlQuery dotaz(db);
    Otvor(dotaz, (TSqlText("SELECT HlasDo FROM FarlLic WHERE Farma_ID = ") << SqlCislo(farmaId)).Sql());
    // No row gives a null QVariant, and a NULL HlasDo also comes back as a null value.
    return dotaz.next() ? dotaz.value(0) : QVariant();
}

QList<QPair<QString, int>> ZoznamVlastnychFariem(const QSqlDatabase &db)
{
    QSqlQuery farmy(db);
    // IFNULL keeps CONCAT from turning into NULL for a farm without a name: number 123456 with
    // Nazov NULL lists as "123456 ". There is no ORDER BY, so the order is whatever the server
    // returns.
    Otvor(farmy, QStringLiteral("SELECT *,CONCAT(CisFarmy,' ',IFNULL(Nazov,'')) AS \n"
                                "farma, farma_ID  FROM farllic"));
    QList<QPair<QString, int>> zoznam;
    while (farmy.next())
        zoznam.append({farmy.value(QStringLiteral("farma")).toString(), farmy.value(QStringLiteral("farma_ID")).toInt()});
    return zoznam;
}

int PocetZvieratMajitela(const QSqlDatabase &db, int vlastnikId)
{
    QSqlQuery pocet(db);
    Otvor(pocet, (TSqlText("SELECT COUNT(*) FROM RegZv WHERE Vlastnik_ID = ") << SqlCislo(vlastnikId)).Sql());
    // COUNT(*) always returns one row, so the 0 fallback is only reached if no row is read.
    return pocet.next() ? pocet.value(0).toInt() : 0;
}

QSqlQuery FarmySlovenska(const QSqlDatabase &db, const QString &poradie)
{
    // The column is one of the picker's own, never a typed text.
    Q_ASSERT((QStringList{QStringLiteral("CisFarmy"), QStringLiteral("Nazov"), QStringLiteral("NazovP"),
                          QStringLiteral("Obec")}
                  .contains(poradie)));
    QSqlQuery farmy(db);
    // The query comes back already executed; the caller only steps through it with next().
    Otvor(farmy, QStringLiteral("SELECT CisFarmy, Nazov, NazovP, obec, ulica, pcislo, PSC FROM farmy ORDER BY ") +
                     poradie);
    return farmy;
}
