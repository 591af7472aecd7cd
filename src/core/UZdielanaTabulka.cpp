/*
 * Guards each store and delete of a shared grid table against concurrent edits. AkNezmeneny opens
 * a transaction and re-reads the row by its first primary-key field with SELECT … FOR UPDATE. It
 * compares that row column by column with Precitany, which holds the values the model read, and
 * only then runs the base QSqlTableModel store, committing or rolling back. Every failure ends up
 * in lastError(). Zapis lets a subclass's save callback report a refusal as text through that same
 * lastError().
 */
#include "UZdielanaTabulka.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

#include "UChyba.h"

namespace {

// Whether the query found the row and it holds every value as read.
bool RovnakyRiadok(QSqlQuery &dotaz, const QSqlRecord &precitany)
{
    if (!dotaz.next())
        return false;
    const QSqlRecord terajsi = dotaz.record();
    for (int i = 0; i < terajsi.count(); ++i) {
        const QVariant citany = precitany.value(terajsi.fieldName(i));
        // Nullness is compared first, so a NULL against a filled value counts as a change either
        // way. A column absent from precitany gives a null QVariant, which matches only a NULL.
        if (terajsi.isNull(i) != citany.isNull() || (!citany.isNull() && terajsi.value(i) != citany))
            return false;
    }
    return true;
}

} // namespace

QSqlRecord TZdielanaTabulka::Precitany(int row) const
{
    // The table model's own data() gives the edited values.
    QSqlRecord precitany = QSqlQueryModel::record();
    // QSqlQueryModel::data bypasses QSqlTableModel's edit cache, so these are the values of the
    // last select, not the pending edit.
    for (int i = 0; i < precitany.count(); ++i)
        precitany.setValue(i, QSqlQueryModel::data(index(row, i), Qt::EditRole));
    return precitany;
}

QSqlRecord TZdielanaTabulka::SoZmenami(int row, const QSqlRecord &values) const
{
    QSqlRecord zaznam = Precitany(row);
    for (int i = 0; i < zaznam.count(); ++i) {
        const int stlpec = values.indexOf(zaznam.fieldName(i));
        // Only generated fields are taken, so every column the user left alone keeps the value as
        // read.
        if (stlpec >= 0 && values.isGenerated(stlpec))
            zaznam.setValue(i, values.value(stlpec));
    }
    return zaznam;
}

bool TZdielanaTabulka::Zapis(const std::function<std::optional<QString>()> &ulozenie)
{
    std::optional<QString> odmietnutie;
    try {
        odmietnutie = ulozenie();
    } catch (const TChyba &chyba) {
        // A thrown TChyba is handled like a returned refusal, so the caller sees a single failure
        // path.
        odmietnutie = chyba.Text();
    }
    // Without the server's number the navigator shows the text as it is.
    if (odmietnutie)
        setLastError(QSqlError(*odmietnutie, QString(), QSqlError::TransactionError));
    return !odmietnutie;
}

template <typename F>
bool TZdielanaTabulka::AkNezmeneny(int row, F ulozenie)
{
    const QSqlRecord precitany = Precitany(row);
    // Only the first primary-key field locates the row for the lock and the comparison.
    const QString kluc = primaryKey().fieldName(0);
    QSqlDatabase db = database();
    if (!db.transaction()) {
        setLastError(db.lastError());
        return false;
    }
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? FOR UPDATE")
                      .arg(db.driver()->escapeIdentifier(tableName(), QSqlDriver::TableName),
                           db.driver()->escapeIdentifier(kluc, QSqlDriver::FieldName)));
    dotaz.addBindValue(precitany.value(kluc));
    const auto zlyhanie = [&](const QSqlError &chyba) {
        setLastError(chyba);
        db.rollback();
        return false;
    };
    if (!dotaz.exec())
        return zlyhanie(dotaz.lastError());
    if (!RovnakyRiadok(dotaz, precitany))
        return zlyhanie(QSqlError(TextZmenenyInde, TextZmenenyInde, QSqlError::TransactionError));
    // Releases the SELECT's result before the base store runs on the same connection; the row lock
    // lasts until commit or rollback.
    dotaz.finish();
    // The base store sets lastError() itself when it fails, and that error is passed on.
    if (!ulozenie())
        return zlyhanie(lastError());
    if (!db.commit())
        return zlyhanie(db.lastError());
    return true;
}

bool TZdielanaTabulka::updateRowInTable(int row, const QSqlRecord &values)
{
    return AkNezmeneny(row, [&] { return QSqlTableModel::updateRowInTable(row, values); });
}

bool TZdielanaTabulka::deleteRowFromTable(int row)
{
    return AkNezmeneny(row, [&] { return QSqlTableModel::deleteRowFromTable(row); });
}
