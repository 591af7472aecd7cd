#pragma once

#include <QDate>

#include "FDavka.h"
#include "UUzitZam.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioHodnoty;

// Changes the production type of many females of the current farm: the
// offer marks each as cow, heifer or not known, the chosen ones get the new
// type from the given date.
class TFormUzitZam : public TFormDavka
{
    Q_OBJECT

public:
    TFormUzitZam(TDataModuleHlavny &dm, QWidget *parent = nullptr);

    // Opens the window for the females of the farm (ZobrazPre) after an
    // import: the offer holds the females that arrived on the day from the
    // farm, and the change is dated with that day.
    void ZobrazPrePrisun(int farmaId, const QDate &datum, const QString &zFarmy);

private:
    void VytvorOvladace();
    void VytvorRozlozenie();
    void PripojObsluhy();
    void FormShow() override;
    void Button1Click();
    void BitBtnUlozClick();

    // Arrival mode for the next showing: the filter's day and farm are
    // preset by the import.
    bool m_prisun = false;
    bool m_vsetkySamice = true;

    TRadioHodnoty *RadioGroupFilter;
    QGroupBox *GroupBox1;
    QLabel *LabelRokNar;
    QLineEdit *MaskEditRokNar;
    QCheckBox *CheckBoxFilter;
    TRadioHodnoty *RadioGroup1;
    QPushButton *Button1;
    TRadioHodnoty *RadioGroupUzitZam;
    QLabel *LabelDatZmeny;
    TDatum *DateTimePickerDatZmeny;
    QPushButton *BitBtnUloz;
};
