/*
 * Maps vlastnik rows through one column table, stlpce, which drives reading, comparing, the UPDATE
 * and the INSERT alike. A column added to stlpce therefore reaches all four. UlozMajitela locks
 * the row and compares it with the read copy before writing. TTabulkaMajitelov sends the grid's
 * updates and inserts to these saves through Zapis.
 */
#include "UMajitelia.h"

#include <QSqlQuery>

#include "UIco.h"

namespace {

// The columns of the record in the table's order.
struct TStlpecMajitela
{
    TSqlKus Nazov;
    // Pointer to the record's member that holds this column.
    QVariant TUdajeMajitela::*Pole;
};
// Each loop below walks this array in order, so the INSERT's column names and values line up.
const TStlpecMajitela stlpce[] = {
    {"ICO_RC", &TUdajeMajitela::ICO_RC}, {"PNazov", &TUdajeMajitela::PNazov}, {"TitulPred", &TUdajeMajitela::TitulPred},
    {"Meno", &TUdajeMajitela::Meno},     {"Priezvisko", &TUdajeMajitela::Priezvisko}, {"TitulZa", &TUdajeMajitela::TitulZa},
    {"ICD", &TUdajeMajitela::ICD},       {"Obec", &TUdajeMajitela::Obec},     {"Ulica", &TUdajeMajitela::Ulica},
    {"PCislo", &TUdajeMajitela::PCislo}, {"DPosta", &TUdajeMajitela::DPosta}, {"PSC", &TUdajeMajitela::PSC},
    {"Telefon", &TUdajeMajitela::Telefon}, {"Fax", &TUdajeMajitela::Fax},     {"EMail", &TUdajeMajitela::EMail},
};

// A text, or NULL for a null value.
void Pridaj(TSqlText &sql, const QVariant &hodnota)
{
    // A null value is written as NULL, so it stays distinct from an empty text.
    if (hodnota.isNull())
        sql << "NULL";
    else
        sql << SqlText(hodnota.toString());
}

// The values as stored: a company number of 1 to 7 characters padded to 8.
TUdajeMajitela NaZapis(TUdajeMajitela majitel)
{
    // A NULL company number stays NULL; only a present one is padded.
    if (!majitel.ICO_RC.isNull())
        majitel.ICO_RC = DoplnNulyICO(majitel.ICO_RC.toString());
    return majitel;
}

TSqlText PrikazUlozenia(const TUdajeMajitela &m)
{
    TSqlText sql("UPDATE vlastnik SET ");
    for (const TStlpecMajitela &s : stlpce) {
        // True for every element but the first, so each column after the first gets a leading
        // comma.
        if (&s != stlpce)
            sql << ", ";
        sql << s.Nazov << " = ";
        Pridaj(sql, m.*s.Pole);
    }
    // Vlastnik_ID is not in stlpce, so it is never overwritten; it only selects the row.
    sql << " WHERE Vlastnik_ID = " << SqlCislo(m.VlastnikId);
    return sql;
}

TSqlText PrikazZapisu(const TUdajeMajitela &m)
{
    TSqlText sql("INSERT INTO vlastnik (");
    for (const TStlpecMajitela &s : stlpce) {
        if (&s != stlpce)
            sql << ", ";
        sql << s.Nazov;
    }
    sql << ") VALUES (";
    for (const TStlpecMajitela &s : stlpce) {
        if (&s != stlpce)
            sql << ", ";
        Pridaj(sql, m.*s.Pole);
    }
    sql << ")";
    return sql;
}

// The row as it is now, locked until the transaction ends; nothing when it is gone.
std::optional<TUdajeMajitela> ZamknutyMajitel(const QSqlDatabase &db, int vlastnikId)
{
    QSqlQuery dotaz(db);
    Otvor(dotaz, (TSqlText("SELECT * FROM vlastnik WHERE Vlastnik_ID = ") << SqlCislo(vlastnikId) << " FOR UPDATE").Sql());
    if (!dotaz.next())
        return std::nullopt;
    return Majitel(dotaz.record());
}

} // namespace

// Two owners are equal when the ids match and every column is either null in both or not null in
// both with the same text. Unlike the farm record, NULL and "" differ here.
bool TUdajeMajitela::operator==(const TUdajeMajitela &iny) const
{
    if (VlastnikId != iny.VlastnikId)
        return false;
    for (const TStlpecMajitela &s : stlpce) {
        const QVariant &a = this->*s.Pole;
        const QVariant &b = iny.*s.Pole;
        if (a.isNull() != b.isNull() || a.toString() != b.toString())
            return false;
    }
    return true;
}

TUdajeMajitela Majitel(const QSqlRecord &riadok)
{
    TUdajeMajitela m;
    m.VlastnikId = riadok.value(QStringLiteral("Vlastnik_ID")).toInt();
    for (const TStlpecMajitela &s : stlpce) {
        const QVariant hodnota = riadok.value(s.Nazov.Kus().toString());
        // Values that are not null are kept as strings, so comparisons with a reread row stay text
        // against text. A column absent from the record reads as null.
        m.*s.Pole = hodnota.isNull() ? QVariant() : QVariant(hodnota.toString());
    }
    return m;
}

std::optional<QString> UlozMajitela(const QSqlDatabase &db, const TUdajeMajitela &precitany, const TUdajeMajitela &novy)
{
    Q_ASSERT(precitany.VlastnikId == novy.VlastnikId);
    TTransakcia transakcia(db);
    // A vanished row (nullopt) never equals `precitany`, so it is refused like a changed one. The
    // return comes before Commit.
    if (ZamknutyMajitel(db, precitany.VlastnikId) != precitany)
        return TZdielanaTabulka::TextZmenenyInde;
    TPrikaz prikaz(db.connectionName());
    // Padding applies only to what is written; the comparison above uses the values as read.
    prikaz.CommandText = PrikazUlozenia(NaZapis(novy));
    prikaz.Execute();
    transakcia.Commit();
    return std::nullopt;
}

void ZapisNovehoMajitela(const QSqlDatabase &db, const TUdajeMajitela &novy)
{
    TPrikaz prikaz(db.connectionName());
    prikaz.CommandText = PrikazZapisu(NaZapis(novy));
    prikaz.Execute();
}

TTabulkaMajitelov::TTabulkaMajitelov(QObject *rodic, const QSqlDatabase &db) : TZdielanaTabulka(rodic, db)
{
    setTable(QStringLiteral("vlastnik"));
    // Edits wait in the model until submitted, and each one then reaches the overrides below.
    setEditStrategy(QSqlTableModel::OnManualSubmit);
}

bool TTabulkaMajitelov::updateRowInTable(int row, const QSqlRecord &values)
{
    // Builds the read copy from Precitany(row) and the new one from SoZmenami(row, values), then
    // passes any refusal text on to Zapis.
    return Zapis([&] { return UlozMajitela(database(), Majitel(Precitany(row)), Majitel(SoZmenami(row, values))); });
}

bool TTabulkaMajitelov::insertRowIntoTable(const QSqlRecord &values)
{
    return Zapis([&]() -> std::optional<QString> {
        // An insert has nothing to compare against, so it is never refused.
        ZapisNovehoMajitela(database(), Majitel(values));
        return std::nullopt;
    });
}
