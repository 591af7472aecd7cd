#include "UZapisRtf.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// Width of an A4 page less its margins, in twips.
constexpr int sirkaRiadku = 9638;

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
    for (auto it = blok.begin(); !it.atEnd(); ++it) {
        const QTextFragment kus = it.fragment();
        const QTextCharFormat format = kus.charFormat();
        const bool tucne = format.fontWeight() >= QFont::Bold;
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

QByteArray Tabulka(QTextTable *tabulka)
{
    QByteArray rtf;
    const int stlpce = tabulka->columns();
    for (int r = 0; r < tabulka->rows(); ++r) {
        rtf += "\\trowd\\trgaph70";
        for (int s = 1; s <= stlpce; ++s)
            rtf += "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx" +
                   QByteArray::number(sirkaRiadku * s / stlpce);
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

QByteArray Ramec(QTextFrame *ramec)
{
    QByteArray rtf;
    for (QTextFrame::iterator it = ramec->begin(); !it.atEnd(); ++it) {
        if (auto *tabulka = qobject_cast<QTextTable *>(it.currentFrame()))
            rtf += Tabulka(tabulka);
        else if (it.currentFrame())
            rtf += Ramec(it.currentFrame());
        else if (it.currentBlock().isValid())
            rtf += "\\pard" + Odsek(it.currentBlock()) + "\\par\n";
    }
    return rtf;
}

} // namespace

QByteArray RtfZDokumentu(const QTextDocument &dokument)
{
    return "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\n"
           "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\\f0\\fs20\n" +
           Ramec(dokument.rootFrame()) + "}\n";
}
