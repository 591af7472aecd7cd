#pragma once

// What the arrival windows (the new arrival and the correction) do alike to
// their animal controls: the shares as typed and shown, the share rule on
// leaving a share, an animal's register data taken into the controls and the
// questions about the dam.
#include <QSqlQuery>
#include <QString>
#include <array>

#include "UPravidlaPrisunu.h"
#include "UPrisun.h"

class TDatum;
class QLineEdit;
class QToolButton;
class QWidget;
class TDataModuleHlavny;
class TLookupCombo;
class TRadioHodnoty;
struct TNajdeneZviera;

// The entry controls of an arrival window.
struct TOvladacePrisunu
{
    QWidget *Udalost = nullptr;
    TDatum *DatumPrisunu = nullptr;
    QLineEdit *FarmaPrisunu = nullptr;
    QToolButton *NajdiFarmu = nullptr;
    TLookupCombo *StatPrisunu = nullptr;
    TLookupCombo *ZvieraStat = nullptr;
    QLineEdit *ZvieraCislo = nullptr;
    TLookupCombo *PovodnyStat = nullptr;
    QLineEdit *PovodneCislo = nullptr;
    TDatum *DatumNarodenia = nullptr;
    TRadioHodnoty *Pohlavie = nullptr;
    std::array<TLookupCombo *, 5> Plemena{};
    std::array<QLineEdit *, 4> Podiely{};
    TLookupCombo *PodielKrvi = nullptr;
    TLookupCombo *Farba = nullptr;
    TLookupCombo *Linia = nullptr;
    QLineEdit *OtecRegister = nullptr;
    TLookupCombo *OtecStat = nullptr;
    QLineEdit *OtecCislo = nullptr;
    TLookupCombo *MatkaStat = nullptr;
    QLineEdit *MatkaCislo = nullptr;
    TLookupCombo *DonorkaStat = nullptr;
    QLineEdit *DonorkaCislo = nullptr;
    QLineEdit *UsneCisloLave = nullptr;
    QLineEdit *UsneCisloPrave = nullptr;
    TLookupCombo *Majitel = nullptr;
    TRadioHodnoty *UzitZam = nullptr;
};

// The control of a field a refusal names; none for no field.
QWidget *PoleOvladaca(const TOvladacePrisunu &o, TPolePrisunu pole);
// Shows the refusal and puts the focus on its field's control.
void OdmietniNaOvladaci(const TOvladacePrisunu &o, const TOdmietnutie &odmietnutie);

// The code lists of the arrival windows' combos.
struct TZoznamyPrisunu
{
    QSqlQuery Staty;
    QSqlQuery Plemena;
    QSqlQuery Podiely;  // compositions from :minkod to :maxkod
    QSqlQuery Linie;
    QSqlQuery Farby;
    QSqlQuery Vlastnik;

    void Priprav(const QSqlDatabase &db);
    // Fills the combos (every composition); returns whether there is an
    // owner to choose, and enables the owner combo by it. Throws TChybaSql.
    bool Napln(const TOvladacePrisunu &o);
    // The compositions from one code to another in the combo. Throws TChybaSql.
    void NaplnSkladby(TLookupCombo *skladba, const QString &od, const QString &po);
};

// A dam's production type chosen for a birth without a dam in the register
// goes back to "nezadané" with a message.
void KontrolaUzitZamMatky(const TOvladacePrisunu &o, const QString &skupina, bool matkaVRegistri);

// Enables the controls the event leaves open, with the production type's
// caption; a disabled production type keeps its choice and caption.
void PouziNastavenie(const TOvladacePrisunu &o, const TStavOvladacov &stav);

// Leaving the sire's register number: a number is wanted (an empty one is
// refused too, the focus staying where the user went), padded to three digits.
void OpustRegisterOtca(QLineEdit *register_);

// A share as typed, with a decimal comma or point; 0 when empty or not a number.
double CitajPodiel(const QString &text);
// A share as the windows show it: the shortest form with a decimal comma.
QString TextPodielu(double podiel);

// Breeds 1 to 4 and their shares as the controls hold them.
TPodielyKrvi PodielyKrvi(const TOvladacePrisunu &o);

// Leaving share N (1 to 4): its messages, the completed share or emptied
// breeds, and the focus where the rule sends it.
void PouziPravidloPodielu(const TOvladacePrisunu &o, int n);
// The same in the correction window, by its own rule with breed 5.
void PouziPravidloPodieluOpravy(const TOvladacePrisunu &o, int n);

// The register row's data in the controls: ear numbers, former ear tag,
// birth date, sex, breeds, colour, composition, sire and dam; the shares
// only `sPodielmi`.
void ZobrazZRegistra(const TOvladacePrisunu &o, const TNajdeneZviera &zviera, bool sPodielmi);

// The questions about a dam not on the current farm; true when the user
// confirms her or she needs none.
bool PotvrdMatku(TDataModuleHlavny &dm, const TNajdeneZviera &matka, const QString &titulok);
