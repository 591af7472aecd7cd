#pragma once

// The movement document ("Doklad k premiestneniu HD") without its window:
// its confirmation, which records the document's lines in the farm's
// history and empties the work tables.
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "USql.h"

// Confirms the document prepared on this connection, numbered
// `cisloVystupu` on the output the user has just seen. Under the farm's lock
// the number is taken again: when another workstation has meanwhile
// confirmed a document of the farm, the output's number is no longer the
// next one and nothing is written; the refusal's message is returned.
std::optional<QString> PotvrdDoklad(const QSqlDatabase &db, TPrikaz &prikaz, int farmaId, qint64 cisloVystupu);
