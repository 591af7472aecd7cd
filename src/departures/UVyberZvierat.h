#pragma once

#include <QObject>
#include <QSqlQuery>
#include <QStringList>
#include <functional>

#include "UStlpce.h"

class TDatum;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSqlQueryModel;
class QSqlRecord;
class QTableView;
class TDataModuleHlavny;

// The controls of an animal picker, created and laid out by its window. The
// grid, the list and the count are required; a window without an operation
// leaves that operation's fields null and never calls it.
struct TOvladaceVyberu
{
    QTableView *Ponuka = nullptr;      // offered animals: ZVStat, JCNARV and the window's columns
    QListWidget *Vyber = nullptr;      // chosen animals: country, blank, ear-tag number
    QLabel *Pocet = nullptr;           // number of chosen animals
    QLineEdit *HladajStat = nullptr;   // search: country
    QLineEdit *HladajCislo = nullptr;  // search: ear-tag number
    QLineEdit *RadaStat = nullptr;     // number range: country (empty: every country)
    QLineEdit *RadaMin = nullptr;      // number range: lowest number
    QLineEdit *RadaMax = nullptr;      // number range: highest number
    QLineEdit *Rocnik = nullptr;       // birth year (DatNar)
    TDatum *PrisunOd = nullptr;     // arrival range (DatUdal): first day
    TDatum *PrisunDo = nullptr;     // arrival range: last day
    // The offer's columns with their captions; empty: every column of the
    // query under its name.
    QList<TStlpecMriezky> StlpcePonuky;
};

// The buttons of the picker's operations that a window has; a window
// without an operation leaves its button null.
struct TTlacidlaVyberu
{
    QPushButton *Vyhladaj = nullptr;
    QPushButton *PridajZviera = nullptr;
    QPushButton *OdoberZviera = nullptr;
    QPushButton *PridajVsetky = nullptr;  // every offered animal not chosen yet
    QPushButton *CiselnaRada = nullptr;
    QPushButton *Rocnik = nullptr;
    QPushButton *OdoberVsetky = nullptr;
    QPushButton *DatumPrisunu = nullptr;
};

// The offer's query, prepared on the shared connection with its parameters
// bound, not yet run; asked for anew each time the offer opens.
using TDotazPonuky = std::function<QSqlQuery()>;

// A condition on an offered row, for adding a part of the offer.
using TPodmienkaRiadku = std::function<bool(const QSqlRecord &)>;

// The animal picker: the window's offer of animals on the left, the list of
// chosen animals on the right and the ways of moving animals into the list.
// An animal is in the list at most once; the count follows every change of
// the list. Bulk additions walk the offer without moving the grid's row.
// The actions may throw (a range bound that is no number): the window runs
// them through its error boundary.
class TVyberZvierat : public QObject
{
    Q_OBJECT

public:
    TVyberZvierat(TDataModuleHlavny &dm, const TOvladaceVyberu &ovladace, TDotazPonuky dotazPonuky,
                  QObject *parent = nullptr);

    // Each button runs its operation through the error boundary.
    void PripojTlacidla(const TTlacidlaVyberu &tlacidla);

    // Opens (or reopens) the offer; the grid stands on its first row.
    void OtvorPonuku();

    // Adds the animal of the grid's row; one already chosen is refused with a message.
    void PridajZviera();
    // Removes the selected entry of the list.
    void OdoberZviera();
    // Adds every offered animal that meets the condition (all without one)
    // and is not chosen yet, without a message for the chosen ones.
    void PridajVsetky(const TPodmienkaRiadku &podmienka = {});
    // Adds the animals whose ear-tag number lies in the range (bounds
    // included), of the range's country when one is given.
    void PridajCiselnuRadu();
    // Adds the animals born in the typed year, one of the last twenty; a
    // two-digit year is completed to the nearest year not in the future.
    void PridajRocnik();
    // Adds the animals whose latest movement on the farm falls within the
    // arrival range, both days included.
    void PridajDatumPrisunu();
    // Moves the grid to the first animal whose country and number begin
    // with the typed ones (number zero-filled, country SK when none).
    void Vyhladaj();

    // The chosen entries in the order of adding.
    QStringList Zoznam() const;
    bool JeVybrate(const QString &stat, const QString &cislo) const;
    // Empties the list.
    void Vyprazdni();
    // Empties the search, range and birth-year fields.
    void VycistiPolia();
    // The arrival range as on showing: the last 365 days up to today.
    void NastavDatumy();

private:
    void Pridaj(const QString &stat, const QString &cislo);
    void ObnovPocet();
    void StatRadyExit();

    TDataModuleHlavny &m_dm;
    TOvladaceVyberu m_o;
    TDotazPonuky m_dotazPonuky;
    QSqlQueryModel *m_ponuka;
};
