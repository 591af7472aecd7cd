#include "TestMriezka.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QScrollBar>
#include <QTableView>

namespace TestMriezka {

QStringList Stlpec(const QAbstractItemModel &model, int stlpec)
{
    QStringList hodnoty;
    for (int riadok = 0; riadok < model.rowCount(); ++riadok)
        hodnoty << model.index(riadok, stlpec).data().toString();
    return hodnoty;
}

QStringList Titulky(const QTableView &grid)
{
    QStringList titulky;
    const QAbstractItemModel *model = grid.model();
    for (int stlpec = 0; stlpec < model->columnCount(); ++stlpec) {
        if (!grid.isColumnHidden(stlpec))
            titulky << model->headerData(stlpec, Qt::Horizontal).toString();
    }
    return titulky;
}

QStringList Riadky(const QAbstractItemModel &model)
{
    QStringList riadky;
    for (int riadok = 0; riadok < model.rowCount(); ++riadok) {
        QStringList hodnoty;
        for (int stlpec = 0; stlpec < model.columnCount(); ++stlpec) {
            const QVariant hodnota = model.index(riadok, stlpec).data();
            hodnoty << (hodnota.isNull() ? QStringLiteral("NULL") : hodnota.toString());
        }
        riadky << hodnoty.join(QLatin1Char('|'));
    }
    return riadky;
}

bool PosunNaKoniec(QTableView &grid)
{
    const int pred = grid.model()->rowCount();
    QApplication::processEvents();  // the grid lays out the rows it has
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QApplication::processEvents();
    return grid.model()->rowCount() > pred;
}

} // namespace TestMriezka
