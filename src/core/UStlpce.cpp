/*
 * Shows a query's or a list's rows in a grid with only chosen columns: both ZobrazVMriezke
 * overloads hand the model and its record to one helper, which hides every column, then unhides
 * the named ones, captions them and moves them into the given order, and ends with UpravStlpce.
 */
#include "UStlpce.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

#include "UPopisyStlpcov.h"
#include "UZoznam.h"

namespace {

void UkazStlpce(QTableView *mriezka, QAbstractItemModel *model, const QSqlRecord &zaznam,
                const QList<TStlpecMriezky> &stlpce)
{
    if (mriezka->model() != model)
        mriezka->setModel(model);
    QHeaderView *hlavicka = mriezka->horizontalHeader();
    for (int i = 0; i < zaznam.count(); ++i)
        mriezka->setColumnHidden(i, true);
    int poradie = 0;
    for (const auto &[meno, titulok] : stlpce) {
        const int stlpec = zaznam.indexOf(meno);
        // A name missing from the record, or repeated in the list, is skipped, so a repeated name
        // keeps its first place.
        if (stlpec < 0 || !mriezka->isColumnHidden(stlpec))
            continue;
        mriezka->setColumnHidden(stlpec, false);
        model->setHeaderData(stlpec, Qt::Horizontal, titulok.isEmpty() ? meno : titulok);
        // poradie counts only the columns shown: the third found name moves to visual position 2,
        // before every hidden column.
        hlavicka->moveSection(hlavicka->visualIndex(stlpec), poradie++);
    }
    UpravStlpce(mriezka);
}

} // namespace

void UpravStlpce(QTableView *mriezka)
{
    PopisyStlpcov(*mriezka->model());
    mriezka->resizeColumnsToContents();
}

void ZobrazVMriezke(QTableView *mriezka, QSqlQueryModel *model, QSqlQuery &&dotaz,
                    const QList<TStlpecMriezky> &stlpce)
{
    model->setQuery(std::move(dotaz));
    UkazStlpce(mriezka, model, model->record(), stlpce);
}

void ZobrazVMriezke(QTableView *mriezka, TZoznam *zoznam, const QList<TStlpecMriezky> &stlpce)
{
    UkazStlpce(mriezka, zoznam, zoznam->record(), stlpce);
}
