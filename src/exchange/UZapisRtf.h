#pragma once

#include <QByteArray>

class QTextDocument;

// The laid-out report as a Rich Text Format file that office programs open:
// its paragraphs (bold, size, alignment) and its tables row by row, the text
// in Unicode escapes so Slovak letters survive any code page; on A4 pages,
// landscape ones when naSirku.
QByteArray RtfZDokumentu(const QTextDocument &dokument, bool naSirku);
