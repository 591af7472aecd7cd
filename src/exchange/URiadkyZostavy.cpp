/*
 * Replaces each table in the root frame of a document, one at a time, with plain blocks whose
 * columns line up at tab stops. TabulkyNaRiadky finds a table, and TabulkaNaRiadky measures every
 * cell through Bunka and takes each column's widest cell as its width. It then removes the table
 * and writes every row as one block, with a tab between cells. The search starts over after each
 * table, because the replaced table's frame is gone from the frame list.
 */
#include "URiadkyZostavy.h"

#include <QFontMetricsF>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// Space between two columns, in the document's units.
constexpr qreal medzera = 12;

// One cell's text as pieces that keep their own character format. Sirka is the pieces' summed
// advance, with fonts the format leaves open taken from the document's default font.
struct TBunka
{
    QList<QPair<QString, QTextCharFormat>> Kusy;
    qreal Sirka = 0;
};

// vpravo is only ever set here, never cleared, so the caller passes false and learns whether any
// block of the cell is right-aligned. Line separators and tabs become blanks, since a tab inside a
// cell would jump to the next column's stop.
TBunka Bunka(const QTextTableCell &bunka, const QTextDocument &dokument, bool &vpravo)
{
    TBunka b;
    for (QTextFrame::iterator it = bunka.begin(); !it.atEnd(); ++it) {
        const QTextBlock blok = it.currentBlock();
        if (!blok.isValid())
            continue;
        if (blok.blockFormat().alignment() & Qt::AlignRight)
            vpravo = true;
        for (auto kus = blok.begin(); !kus.atEnd(); ++kus) {
            QString text = kus.fragment().text();
            text.replace(QChar::LineSeparator, QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
            b.Kusy << qMakePair(text, kus.fragment().charFormat());
        }
    }
    // Blanks at the cell's edges go, those between its pieces stay.
    while (!b.Kusy.isEmpty()) {
        QString &text = b.Kusy.first().first;
        qsizetype i = 0;
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        text.remove(0, i);
        if (!text.isEmpty())
            break;
        b.Kusy.removeFirst();
    }
    while (!b.Kusy.isEmpty()) {
        QString &text = b.Kusy.last().first;
        qsizetype n = text.size();
        while (n > 0 && text.at(n - 1).isSpace())
            --n;
        text.truncate(n);
        if (!text.isEmpty())
            break;
        b.Kusy.removeLast();
    }
    for (const auto &[text, format] : b.Kusy)
        b.Sirka += QFontMetricsF(format.font().resolve(dokument.defaultFont())).horizontalAdvance(text);
    return b;
}

void TabulkaNaRiadky(QTextDocument &dokument, QTextTable *tabulka)
{
    const int riadky = tabulka->rows();
    const int stlpce = tabulka->columns();
    QList<QList<TBunka>> bunky(riadky);
    QList<qreal> sirky(stlpce, 0);
    QList<bool> vpravo(stlpce, false);
    for (int r = 0; r < riadky; ++r)
        for (int s = 0; s < stlpce; ++s) {
            bool doprava = false;
            bunky[r] << Bunka(tabulka->cellAt(r, s), dokument, doprava);
            // Row 0 is the heading, so its alignment does not count: only a right-aligned data
            // cell makes the whole column right-aligned.
            vpravo[s] = vpravo[s] || (doprava && r > 0);
            sirky[s] = qMax(sirky[s], bunky[r][s].Sirka);
        }
    QList<QTextOption::Tab> zarazky;
    qreal x = 0;
    // Each column takes its widest cell plus the gap. For example, with widths 40 and 30, column 1
    // gets a left stop at 52, or a right stop at 82 (52 + 30) when it is right-aligned.
    for (int s = 0; s < stlpce; ++s) {
        // A column's text starts (or, aligned right, ends) at its stop; the
        // first column starts at the margin and needs no stop.
        if (s > 0)
            zarazky << QTextOption::Tab(vpravo[s] ? x + sirky[s] : x,
                                        vpravo[s] ? QTextOption::RightTab : QTextOption::LeftTab);
        x += sirky[s] + medzera;
    }
    QTextBlockFormat format;
    format.setTabPositions(zarazky);
    format.setTopMargin(0);
    format.setBottomMargin(0);

    // The table goes; a new empty block in its place, between the blocks
    // around it, takes the first line.
    const int kde = tabulka->firstPosition() - 1;
    tabulka->removeRows(0, riadky);
    QTextCursor kurzor(&dokument);
    kurzor.setPosition(kde);
    kurzor.beginEditBlock();
    kurzor.insertBlock();
    kurzor.insertBlock();
    kurzor.movePosition(QTextCursor::PreviousBlock);
    // The first row reuses the empty block with the tab-stop format, and each later row opens a
    // new block with that format. Cell pieces keep their formats; the separating tabs get a plain
    // one.
    for (int r = 0; r < riadky; ++r) {
        if (r == 0)
            kurzor.setBlockFormat(format);
        else
            kurzor.insertBlock(format, QTextCharFormat());
        for (int s = 0; s < stlpce; ++s) {
            if (s > 0)
                kurzor.insertText(QStringLiteral("\t"), QTextCharFormat());
            for (const auto &[text, pismo] : bunky[r][s].Kusy)
                kurzor.insertText(text, pismo);
        }
    }
    kurzor.endEditBlock();
}

} // namespace

void TabulkyNaRiadky(QTextDocument &dokument)
{
    // Only tables directly in the root frame are found; the loop ends when none is left.
    for (;;) {
        QTextTable *tabulka = nullptr;
        for (QTextFrame::iterator it = dokument.rootFrame()->begin(); !it.atEnd() && !tabulka; ++it)
            tabulka = qobject_cast<QTextTable *>(it.currentFrame());
        if (!tabulka)
            return;
        TabulkaNaRiadky(dokument, tabulka);
    }
}
