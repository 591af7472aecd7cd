#pragma once

// The animal's fields of an arrival window, built once for both arrival
// windows (the new arrival and the correction): the arrival date and origin,
// the ear tags, birth date, sex, breeds and shares, colour, the sire and the
// dam, the donor, the owner and the production type. The controls are the
// window's own children, each under the window's own object name, created in
// the window's tab order, with their limits from the columns they are saved
// to; the window keeps its event control, its label beside the date and its
// buttons.
#include <QSqlDatabase>

#include "UOvladacePrisunu.h"

class QGridLayout;
class QLabel;

// Which window the fields are built for: the names and manners of its controls.
enum class TOknoPrisunu { NovyPrisun, Oprava };

class TPoliaPrisunu : public TOvladacePrisunu
{
public:
    TPoliaPrisunu() = default;
    // Creates the fields in `okno` after its event control `udalost`.
    // Throws TChybaSql, TChyba (a column's definition).
    TPoliaPrisunu(QWidget *okno, QWidget *udalost, const QSqlDatabase &db, TOknoPrisunu druh);

    QLabel *PopisMajitela = nullptr;

    // Lays the fields out in the grid in three columns side by side, so that
    // the window with its list fits a small screen: the movement and the
    // animal, its sex and breeds, its parents, owner and production type.
    // The event spans both field columns; `priDatume` stands beside the
    // arrival date.
    void Rozloz(QGridLayout *mriezka, QWidget *priDatume) const;

    // The arrival as the fields hold it: everything but the event; the
    // production type "0" unless one is chosen while its group is open.
    TPrisun Prisun() const;

private:
    QWidget *m_okno = nullptr;
    TOknoPrisunu m_druh = TOknoPrisunu::NovyPrisun;
};
