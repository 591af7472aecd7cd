#pragma once

// The movement document ("Doklad k premiestneniu HD") without its window:
// the selection of a move's movements into the connection's work tables,
// the statements that read the document's lines and heading, and the
// confirmation, which records the lines in the farm's history and empties
// the work tables.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "USql.h"

// The move the user chose in the window.
struct TVyberDokladu
{
    int FarmaId = 0;
    QDate Datum;           // the day of the move
    QString FarmaKam;      // the destination farm's number
    QString Ico;           // the new owner's company number, empty: any owner
    QString Obchodnik;     // the trader's farm number
    QString Skupina;       // the group, one digit
    bool Rusenie = false;  // the cancelling arrivals (97) of the move instead
};

// The document's lines (view pohyby10por01) and its printed heading.
extern const QString SqlRiadkovDokladu;
extern const QString SqlHlavickyDokladu;

// The own farm whose documents the work-table views number and address.
void NastavFarmuDokladu(TPrikaz &prikaz, const QString &cisFarmy);
// Empties the document's work tables.
void VyprazdniDoklad(TPrikaz &prikaz);
// The work tables emptied, then filled with the chosen move's movements and
// their document lines: for a cancelled move the cancelling arrivals (97)
// of that day from the destination, otherwise the departures 00 of that day
// to the destination, of that group, to the given owner (any owner when
// none); a line without a new owner takes the company number chosen.
void VyberDoklad(TPrikaz &prikaz, const TVyberDokladu &vyber);
// The name of a farm of Slovakia (Farmy) by its number; empty when unknown.
QString NazovFarmySlovenska(const QSqlDatabase &db, const QString &cislo);

// Confirms the document prepared on this connection, numbered
// `cisloVystupu` on the output the user has just seen. Under the farm's lock
// the number is taken again: when another workstation has meanwhile
// confirmed a document of the farm, the output's number is no longer the
// next one and nothing is written; the refusal's message is returned.
std::optional<QString> PotvrdDoklad(const QSqlDatabase &db, TPrikaz &prikaz, int farmaId, qint64 cisloVystupu);
