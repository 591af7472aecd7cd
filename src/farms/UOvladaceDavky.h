#pragma once

#include <QString>

#include "UVyberZvierat.h"

class TDatum;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QWidget;

// The controls that the two batch windows (owner assignment, production-type
// change) share, with the same names: the offer and its count, the search,
// the arrival filter's day and farm, the choice buttons with the number
// range, the chosen list and its count.
struct TOvladaceDavky
{
    QGroupBox *GroupBoxZvierataBezMajitela = nullptr;
    QTableView *DBGridPonuka = nullptr;
    QLabel *LabelPocetvponuke = nullptr;
    QLabel *LabelPocet1 = nullptr;
    QGroupBox *GroupBoxHladaj = nullptr;
    QLineEdit *MaskEditZvieraStat = nullptr;
    QLineEdit *MaskEditZvieraCislo = nullptr;
    QPushButton *ButtonVyhladaj = nullptr;
    QGroupBox *GroupBoxFilter = nullptr;
    QLabel *LabelDatumPrisunu = nullptr;
    TDatum *DateTimePicker1 = nullptr;
    QLabel *LabelFarma = nullptr;
    QLineEdit *MaskEditFarma = nullptr;
    QGroupBox *GroupBoxVyber = nullptr;
    QPushButton *ButtonVyberZviera = nullptr;
    QPushButton *ButtonOdoberZviera = nullptr;
    QPushButton *ButtonVyberVsetky = nullptr;
    QPushButton *ButtonOdoberVsetky = nullptr;
    QLabel *LabelStat = nullptr;
    QLineEdit *EditStat = nullptr;
    QLabel *LabelOd = nullptr;
    QLineEdit *MaskEditCisloMin = nullptr;
    QLabel *LabelDo = nullptr;
    QLineEdit *MaskEditCisloMax = nullptr;
    QPushButton *ButtonVyberCisRada = nullptr;
    QGroupBox *GroupBoxZoznam = nullptr;
    QListWidget *ListBoxVybraneZvierata = nullptr;
    QLabel *LabelpocetVyberu = nullptr;
    QLabel *LabelPocet2 = nullptr;
};

// The captions in which the two windows differ.
struct TPopisyDavky
{
    QString Ponuka;        // the offer's group
    QString Filter;        // the arrival filter's group
    QString DatumPrisunu;  // the arrival filter's day
    QString VyberVsetky;   // the button that adds the whole offer
};

TOvladaceDavky VytvorOvladaceDavky(QWidget *okno, const TPopisyDavky &popisy);

// The picker's controls and buttons among them; the button that adds the
// whole offer is left to the window, which may add only a part.
TOvladaceVyberu OvladaceVyberu(const TOvladaceDavky &o);
TTlacidlaVyberu TlacidlaVyberu(const TOvladaceDavky &o);
