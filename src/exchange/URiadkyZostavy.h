#pragma once

class QTextDocument;

// Lays the tables of a report out again as lines with tab stops: a table of
// thousands of rows takes the text layout seconds, lines take milliseconds.
// Each column gets the width of its widest cell; a right-aligned column (a
// number) keeps its alignment; the character formats (bold headings) stay.
void TabulkyNaRiadky(QTextDocument &dokument);
