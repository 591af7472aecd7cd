#pragma once

#include <QList>
#include <QString>

#include "UOknoFarmy.h"
#include "UOvladaceDavky.h"
#include "UVyberZvierat.h"

class QCheckBox;
class QHBoxLayout;
class QVBoxLayout;
class TDataModuleHlavny;

// What the batch windows over many animals of the current farm (owner
// assignment, production-type change) share: the offer on the left with its
// search and arrival filter, the choice buttons with the number range in the
// middle and the chosen list on the right, and how a save ends.
class TFormDavka : public TOknoFarmy
{
    Q_OBJECT

protected:
    // The shared controls; the arrival filter's check box is named
    // `menoFiltra`.
    TFormDavka(TDataModuleHlavny &dm, const QString &titulokChyby, const TPopisyDavky &popisy, const char *menoFiltra,
               QWidget *parent);

    // The picker over the offer that `dotaz` reads, with its buttons; the
    // button that adds the whole offer adds the rows of `vsetky` (every row
    // without one).
    void VytvorVyber(const TOvladaceVyberu &ovladace, TDotazPonuky dotaz, TPodmienkaRiadku vsetky = {});
    // The three groups side by side: the window's `podPonukou` under the
    // offer and its count, `medziTlacidlami` under the choice buttons; the
    // chosen list's layout is given back for the window to add to.
    QHBoxLayout *RozlozSkupiny(const QList<QWidget *> &podPonukou, const QList<QWidget *> &medziTlacidlami,
                               QVBoxLayout *&zoznam);
    // Tab moves through the controls in this order.
    void PoradieTabulatora(const QList<QWidget *> &poradie);

    void OtvorPonuku();
    // Whether the offer holds only the arrivals of the filter's day and farm.
    bool FiltrujePrisun() const;
    // Switches the arrival filter as its check box does: on, the filter's
    // arrivals are read and `datumZmeny` takes their day; off, today.
    void NastavFilterPrisunu(bool zapnuty);
    // The save is confirmed once committed ("Vybraným zvieratám v počte N "
    // and what was done), the chosen list empties and the offer is read again.
    void PotvrdUlozenie(int pocet, const QString &coSaStalo);
    // The chosen animal that a save refused, selected in the list.
    void OznacVybrane(int polozka);

    TDataModuleHlavny &m_dm;
    TOvladaceDavky m_o;
    QCheckBox *m_filterPrisunu;
    // The date of the change, set from the arrival filter.
    TDatum *m_datumZmeny = nullptr;
    TVyberZvierat *m_vyber = nullptr;
};
