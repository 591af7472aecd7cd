#pragma once

#include <QString>

class QSqlError;

// The database server's errors that the program can meet, told in Slovak:
// a sentence that says what happened, with the server's or the tool's own
// text kept as a detail for support.

// Whether the error number means that the connection to the server is lost
// (the server stopped, was killed, or the network went).
bool JeStrataSpojenia(int kod);
bool JeStrataSpojenia(const QSqlError &chyba);

// The Slovak text of a server error: the sentence for its number and the
// server's text as a detail ("Podrobnosti: …").
QString SlovenskaChyba(int kod, const QString &textServera);
QString SlovenskaChyba(const QSqlError &chyba);

// A database tool's error output in Slovak: the error number that the tool
// names ("ERROR 1146 (42S02)", "Got error: 2013:") gives the sentence, and
// the tool's text stays as the detail. Empty for an empty output.
QString PopisChybyNastroja(const QString &vystup);
