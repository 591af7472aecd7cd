/*
 * Turns a QTextDocument into RTF by walking its root frame. Ramec visits frames in order, Tabulka
 * writes each table as RTF rows with column edges in twips, Odsek writes a paragraph's formatted
 * runs and Text escapes the characters. RtfZDokumentu wraps the body in a header that sets the
 * page size, the margins, one font and a 10 pt default size.
 */
#include "UZapisRtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// An A4 page and its margins, in twips.
constexpr int sirkaA4 = 11906;
constexpr int vyskaA4 = 16838;
// 1134 twips is 2 cm at 1440 twips per inch, so a portrait A4 row is 11906 - 2*1134 = 9638 twips
// wide.
constexpr int okraj = 1134;

QByteArray Text(const QString &text)
{
    QByteArray rtf;
    for (const QChar znak : text) {
        const ushort kod = znak.unicode();
        if (kod == '\\' || kod == '{' || kod == '}')
            rtf += '\\' + QByteArray(1, char(kod));
        else if (kod == 0x2029 || kod == '\n')
            rtf += "\\line ";
        else if (kod < 0x80)
            rtf += char(kod);
        else
            // In a group of its own, so that a reader that skips more than
            // the one fallback character cannot swallow the letters after it.
            rtf += "{\\u" + QByteArray::number(qint16(kod)) + "?}";
    }
    return rtf;
}

QByteArray Odsek(const QTextBlock &blok)
{
    QByteArray rtf;
    const Qt::Alignment zarovnanie = blok.blockFormat().alignment();
    if (zarovnanie & Qt::AlignHCenter)
        rtf += "\\qc";
    else if (zarovnanie & Qt::AlignRight)
        rtf += "\\qr";
    // Each fragment is one run of equal formatting and goes into its own group, so its bold and
    // size end with it. No paragraph marks are written here; the callers add \pard and \par.
    for (auto it = blok.begin(); !it.atEnd(); ++it) {
        const QTextFragment kus = it.fragment();
        const QTextCharFormat format = kus.charFormat();
        const bool tucne = format.fontWeight() >= QFont::Bold;
        // \fs counts half-points, so 10.5 pt gives 21. A font sized in pixels reports a negative
        // point size, so no \fs is written and the header's \fs20 applies.
        const int velkost = qRound(format.font().pointSizeF() * 2);
        rtf += '{';
        if (tucne)
            rtf += "\\b";
        if (velkost > 0)
            rtf += "\\fs" + QByteArray::number(velkost);
        rtf += ' ' + Text(kus.text()) + '}';
    }
    return rtf;
}

// A table row by row; its heading rows repeat on every page and no row
// breaks across pages; each column as wide as its longest text needs.
QByteArray Tabulka(QTextTable *tabulka, int sirkaRiadku)
{
    QByteArray rtf;
    const int stlpce = tabulka->columns();
    // Each column's weight is its longest cell text in characters, at least 2. So spolu is
    // positive whenever there is a column, and the division below never divides by zero.
    QList<qsizetype> znaky(stlpce, 2);
    qsizetype spolu = 0;
    for (int s = 0; s < stlpce; ++s) {
        for (int r = 0; r < tabulka->rows(); ++r) {
            const QTextTableCell bunka = tabulka->cellAt(r, s);
            QTextCursor od = bunka.firstCursorPosition();
            od.setPosition(bunka.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            znaky[s] = qMax(znaky[s], od.selectedText().size());
        }
        spolu += znaky[s];
    }
    const int hlavicka = tabulka->format().headerRowCount();
    for (int r = 0; r < tabulka->rows(); ++r) {
        rtf += "\\trowd\\trgaph70\\trkeep";
        if (r < hlavicka)
            rtf += "\\trhdr";
        qsizetype x = 0;
        for (int s = 0; s < stlpce; ++s) {
            // \cellx takes each cell's right edge, so the weights are summed. With weights 8 and 2
            // over 9638 twips, the edges are 9638*8/10 = 7710 and 9638; the last edge always
            // equals sirkaRiadku.
            x += znaky[s];
            rtf += "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx" +
                   QByteArray::number(sirkaRiadku * x / spolu);
        }
        rtf += '\n';
        for (int s = 0; s < stlpce; ++s) {
            const QTextTableCell bunka = tabulka->cellAt(r, s);
            rtf += "\\pard\\intbl";
            for (QTextFrame::iterator it = bunka.begin(); !it.atEnd(); ++it)
                if (it.currentBlock().isValid())
                    rtf += Odsek(it.currentBlock());
            rtf += "\\cell\n";
        }
        rtf += "\\row\n";
    }
    return rtf + "\\pard\n";
}

QByteArray Ramec(QTextFrame *ramec, int sirkaRiadku)
{
    QByteArray rtf;
    // Recurses into frames that are not tables, so a table nested in a frame is still written;
    // each plain block becomes a paragraph of its own.
    for (QTextFrame::iterator it = ramec->begin(); !it.atEnd(); ++it) {
        if (auto *tabulka = qobject_cast<QTextTable *>(it.currentFrame()))
            rtf += Tabulka(tabulka, sirkaRiadku);
        else if (it.currentFrame())
            rtf += Ramec(it.currentFrame(), sirkaRiadku);
        else if (it.currentBlock().isValid())
            rtf += "\\pard" + Odsek(it.currentBlock()) + "\\par\n";
    }
    return rtf;
}

} // namespace

QByteArray RtfZDokumentu(const QTextDocument &dokument, bool naSirku)
{
    const int sirka = naSirku ? vyskaA4 : sirkaA4;
    const int vyska = naSirku ? sirkaA4 : vyskaA4;
    const QByteArray okraje = QByteArray::number(okraj);
    return "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\n\\paperw" +
           QByteArray::number(sirka) + "\\paperh" + QByteArray::number(vyska) + (naSirku ? "\\landscape" : "") +
           "\\margl" + okraje + "\\margr" + okraje + "\\margt" + okraje + "\\margb" + okraje + "\\f0\\fs20\n" +
           Ramec(dokument.rootFrame(), sirka - 2 * okraj) + "}\n";
}
