#pragma once

#include <QSqlTableModel>
#include <functional>
#include <optional>

// A list of shared rows edited in a grid (own farms, owners, sire lines) that
// several workstations may edit at once. A row is stored or deleted only
// while the table still holds what the list read: a row that another
// workstation changed or deleted meanwhile is refused with TextZmenenyInde
// (lastError()), and the user reads the list again instead of overwriting it.
class TZdielanaTabulka : public QSqlTableModel
{
public:
    using QSqlTableModel::QSqlTableModel;

    static inline const QString TextZmenenyInde =
        QStringLiteral("Záznam medzitým zmenilo iné pracovisko. Zrušte opravu, načítajte zoznam znova a opravu zopakujte.");

    // The row as the list read it (record() gives the edited values).
    QSqlRecord Precitany(int row) const;
    // The row as the list read it with the values the user changed (`values`
    // of updateRowInTable, whose changed columns are generated).
    QSqlRecord SoZmenami(int row, const QSqlRecord &values) const;

protected:
    // A table whose rows its subsystem's layer stores runs the layer's save
    // here: the refusal it returns, or the failure it throws, becomes
    // lastError() and the store fails.
    bool Zapis(const std::function<std::optional<QString>()> &ulozenie);

    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;

private:
    // Runs the store of the row in one transaction after the row, locked,
    // was found as read.
    template <typename F>
    bool AkNezmeneny(int row, F ulozenie);
};
