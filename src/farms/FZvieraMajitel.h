#pragma once

#include <QDialog>

#include "UOvladaceDavky.h"
#include <QList>

#include "UZvieraMajitel.h"

class QCheckBox;
class QComboBox;
class TDatum;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class TDataModuleHlavny;
class TSpolocneUdaje;
class TVyberZvierat;

// Gives an owner to many animals of the current farm that have none: the
// animals are picked from the offer on the left into the list on the right,
// an owner and a date are chosen below, and the save records the change
// of owner for each of them.
class TFormZvieraMajitel : public QDialog
{
    Q_OBJECT

public:
    TFormZvieraMajitel(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent = nullptr);

    // Opens the window, modal over its parent, for the animals of this farm;
    // returns at once.
    void ZobrazPre(int farmaId);

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    void VytvorOvladace();
    void VytvorRozlozenie();
    void PripojObsluhy();
    void FormShow();
    void OtvorPonuku();
    void CheckBoxFilterClick();
    void BitBtnUlozClick();
    void Odmietni(const TOdmietnutieMajitela &odmietnutie, int polozka);

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    int m_farmaId = 0;
    // The whole offer, or only the arrivals of the filter.
    bool m_vsetky = true;
    QList<TMajitel> m_majitelia;

    QCheckBox *CheckBoxFilter;
    QGroupBox *GroupBoxMajitel;
    QLabel *LabelVlastnik;
    QComboBox *ComboBoxVlastnik;
    QLabel *LabelDatumZapisu;
    TDatum *DateTimePicker2;
    QPushButton *BitBtnUloz;

    TOvladaceDavky m_o;
    TVyberZvierat *m_vyber;
};
