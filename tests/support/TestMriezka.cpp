/*
 * Turns what a table view and its model hold into plain string lists that tests compare with
 * expected text. The caption helpers walk the header in its visual order, skip hidden columns and
 * read captions and tooltips from the model's header data. The row helpers read the model
 * directly, whatever the view shows.
 */
#include "TestMriezka.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

namespace TestMriezka {

QStringList Stlpec(const QAbstractItemModel &model, int stlpec)
{
    QStringList hodnoty;
    for (int riadok = 0; riadok < model.rowCount(); ++riadok)
        hodnoty << model.index(riadok, stlpec).data().toString();
    return hodnoty;
}

namespace {

// The logical columns the grid shows, left to right.
QList<int> UkazaneStlpce(const QTableView &grid)
{
    QList<int> stlpce;
    const QHeaderView *hlavicka = grid.horizontalHeader();
    for (int poradie = 0; poradie < hlavicka->count(); ++poradie) {
        // Positions are visual and indexes are logical. If a user drags logical column 3 to the
        // front, position 0 maps back to 3, which the hidden check and the header data expect.
        const int stlpec = hlavicka->logicalIndex(poradie);
        if (!grid.isColumnHidden(stlpec))
            stlpce << stlpec;
    }
    return stlpce;
}

QString Titulok(const QTableView &grid, int stlpec, int rola = Qt::DisplayRole)
{
    return grid.model()->headerData(stlpec, Qt::Horizontal, rola).toString();
}

} // namespace

QStringList Titulky(const QTableView &grid)
{
    QStringList titulky;
    for (const int stlpec : UkazaneStlpce(grid))
        titulky << Titulok(grid, stlpec);
    return titulky;
}

QStringList TitulkyBezPopisu(const QTableView &grid, const QStringList &titulky)
{
    QStringList bezPopisu;
    for (const int stlpec : UkazaneStlpce(grid))
        if (titulky.contains(Titulok(grid, stlpec)) && Titulok(grid, stlpec, Qt::ToolTipRole).trimmed().isEmpty())
            bezPopisu << Titulok(grid, stlpec);
    return bezPopisu;
}

QStringList OrezaneTitulky(const QTableView &grid)
{
    QStringList orezane;
    const QHeaderView *hlavicka = grid.horizontalHeader();
    // The header margin counts on both sides of the text. With a margin of 4, a 70 px caption
    // needs 78 px, so an 80 px section is not cut and a 77 px one is.
    const int okraje = 2 * hlavicka->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, hlavicka);
    for (const int stlpec : UkazaneStlpce(grid)) {
        const QString titulok = Titulok(grid, stlpec);
        if (hlavicka->sectionSize(stlpec) < hlavicka->fontMetrics().horizontalAdvance(titulok) + okraje)
            orezane << titulok;
    }
    return orezane;
}

QStringList Riadky(const QAbstractItemModel &model)
{
    QStringList riadky;
    for (int riadok = 0; riadok < model.rowCount(); ++riadok) {
        QStringList hodnoty;
        for (int stlpec = 0; stlpec < model.columnCount(); ++stlpec) {
            const QVariant hodnota = model.index(riadok, stlpec).data();
            // A null value is written as NULL so that it differs from an empty string.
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
    // The second pass lets the view act on the new scroll position and ask the model for more
    // rows, so the count compared below can grow.
    QApplication::processEvents();
    return grid.model()->rowCount() > pred;
}

} // namespace TestMriezka
