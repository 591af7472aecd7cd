#pragma once

// The details of an own farm (its FarlLic row) without a window: one record,
// read once, and one save of the whole record. The farm view and both ways of
// the own farms window (its button and its grid) store a farm's details only
// through UlozDetailFarmy, which refuses the save when another workstation
// changed the row since it was read.
#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <optional>

#include "UFormaty.h"
#include "UOdmietnutie.h"
#include "USql.h"

enum class TPoleFarmy { Ziadne, DatNar };
using TOdmietnutieFarmy = TOdmietnutiePola<TPoleFarmy>;

inline const QString TextFarmaZmenenaInde = QStringLiteral(
    "Údaje farmy medzitým zmenilo iné pracovisko, nič nebolo zapísané. Zobrazte farmu znova a zmeny zopakujte.");

struct TDetailFarmy
{
    int FarmaId = 0;
    QString CisFarmy;
    QString Nazov, Ulica, PCislo, Obec, PSC;
    QString DFirma, DrICO, DTitulPred, DMeno, DPriezvisko, DTiltulZa;
    QDate DDatNar = NulovyDatum;  // the keeper's date of birth; NulovyDatum: none
    QString DUlica, DPCislo, DObec, DPSC, DTelefon, DFax, DEmail;

    // A column without a value (NULL) equals an empty one.
    bool operator==(const TDetailFarmy &) const = default;
};

// The details in a row of FarlLic read whole ("SELECT * FROM FarlLic ...").
TDetailFarmy DetailFarmy(const QSqlRecord &riadok);
// The own farm by its number; nothing when it is not recorded. Throws TChybaSql.
std::optional<TDetailFarmy> NacitajDetailFarmy(const QSqlDatabase &db, const QString &cisFarmy);

// The keeper's date of birth as typed: blank is NulovyDatum; nothing for a
// text that is no date.
std::optional<QDate> DatumNarodeniaDrzitela(const QString &text);

// The UPDATE of the farm's whole row with the record's values.
TSqlText PrikazUlozeniaFarmy(const TDetailFarmy &detail);

// Stores `novy` whole in one transaction, with the farm's row locked and
// found as it was read (`precitany`); a farm that another workstation changed
// or deleted meanwhile is refused with TextFarmaZmenenaInde and nothing is
// written. Nothing when stored. Throws TChybaSql (rolled back).
std::optional<TOdmietnutieFarmy> UlozDetailFarmy(const QSqlDatabase &db, const TDetailFarmy &precitany,
                                                 const TDetailFarmy &novy);

// Writes the installation's first own farm, its number and name. Throws TChybaSql.
void ZalozPrvuFarmu(const QSqlDatabase &db, const QString &cisFarmy, const QString &nazov);

// The end of the own farm's last reported period (FarlLic.HlasDo); null
// when none was reported or the farm is gone. Throws TChybaSql.
QVariant HlasenaDo(const QSqlDatabase &db, int farmaId);

// The own farms as the own farms' picker lists them: "number name" (a farm
// without a name by its number) and the farm's id. Throws TChybaSql.
QList<QPair<QString, int>> ZoznamVlastnychFariem(const QSqlDatabase &db);
// The number of animals of the register that have the owner. Throws TChybaSql.
int PocetZvieratMajitela(const QSqlDatabase &db, int vlastnikId);

// The farms of Slovakia (farmy) as the farm picker lists them (CisFarmy,
// Nazov, NazovP, obec, ulica, pcislo, PSC), ordered by the column `poradie`:
// CisFarmy, Nazov, NazovP or Obec. Throws TChybaSql.
QSqlQuery FarmySlovenska(const QSqlDatabase &db, const QString &poradie);
