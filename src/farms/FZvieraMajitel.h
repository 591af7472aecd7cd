#pragma once

#include <QList>

#include "FDavka.h"
#include "UZvieraMajitel.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TSpolocneUdaje;

// Gives an owner to many animals of the current farm that have none: the
// animals are picked from the offer on the left into the list on the right,
// an owner and a date are chosen below, and the save records the change
// of owner for each of them.
class TFormZvieraMajitel : public TFormDavka
{
    Q_OBJECT

public:
    TFormZvieraMajitel(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent = nullptr);

private:
    void VytvorOvladace();
    void VytvorRozlozenie();
    void FormShow() override;
    void BitBtnUlozClick();
    void Odmietni(const TOdmietnutieMajitela &odmietnutie, int polozka);

    TSpolocneUdaje &m_hlavny;
    QList<TMajitel> m_majitelia;

    QGroupBox *GroupBoxMajitel;
    QLabel *LabelVlastnik;
    QComboBox *ComboBoxVlastnik;
    QLabel *LabelDatumZapisu;
    TDatum *DateTimePicker2;
    QPushButton *BitBtnUloz;
};
