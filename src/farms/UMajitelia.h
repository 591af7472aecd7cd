#pragma once

// The owners of animals (their vlastnik rows) without a window: one record
// and one save. The owners' grid stores a row only through UlozMajitela and
// ZapisNovehoMajitela, which write the whole record with its company number
// padded; a row that another workstation changed or deleted since it was
// read is refused with TZdielanaTabulka::TextZmenenyInde and nothing is
// written.
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariant>
#include <optional>

#include "USql.h"
#include "UZdielanaTabulka.h"

struct TUdajeMajitela
{
    int VlastnikId = 0;  // 0: an owner not stored yet
    // The columns as stored; a null value is NULL, which differs from an empty text.
    QVariant ICO_RC, PNazov, TitulPred, Meno, Priezvisko, TitulZa, ICD, Obec, Ulica, PCislo, DPosta, PSC, Telefon,
        Fax, EMail;

    bool operator==(const TUdajeMajitela &iny) const;
};

// The owner in a row of vlastnik read whole ("SELECT * FROM vlastnik ...").
TUdajeMajitela Majitel(const QSqlRecord &riadok);

// Stores `novy` whole in one transaction, with the owner's row locked and
// found as it was read (`precitany`); an owner that another workstation
// changed or deleted meanwhile is refused with TZdielanaTabulka::TextZmenenyInde
// and nothing is written. Nothing when stored. Throws TChybaSql (rolled back).
std::optional<QString> UlozMajitela(const QSqlDatabase &db, const TUdajeMajitela &precitany, const TUdajeMajitela &novy);
// Writes a new owner; LAST_INSERT_ID() of the connection is its Vlastnik_ID
// afterwards. Throws TChybaSql.
void ZapisNovehoMajitela(const QSqlDatabase &db, const TUdajeMajitela &novy);

// The owners' list for a grid: a row posted there is stored by the owner's
// save above, and deleted only while it is as the list read it.
class TTabulkaMajitelov : public TZdielanaTabulka
{
public:
    TTabulkaMajitelov(QObject *rodic, const QSqlDatabase &db);

protected:
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool insertRowIntoTable(const QSqlRecord &values) override;
};
