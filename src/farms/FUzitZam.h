#pragma once

#include <QDate>
#include <QDialog>

#include "UOvladaceDavky.h"

#include "UUzitZam.h"

class QCheckBox;
class TDatum;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class TDataModuleHlavny;
class TRadioHodnoty;
class TVyberZvierat;

// Changes the production type of many females of the current farm: the
// offer marks each as cow, heifer or not known, the chosen ones get the new
// type from the given date.
class TFormUzitZam : public QDialog
{
    Q_OBJECT

public:
    TFormUzitZam(TDataModuleHlavny &dm, QWidget *parent = nullptr);

    // Opens the window, modal over its parent, for the females of the farm;
    // returns at once.
    void ZobrazPre(int farmaId);
    // The same after an import: the offer holds the females that arrived
    // on the day from the farm, and the change is dated with that day.
    void ZobrazPrePrisun(int farmaId, const QDate &datum, const QString &zFarmy);

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    void VytvorOvladace();
    void VytvorRozlozenie();
    void PripojObsluhy();
    void FormShow();
    void OtvorPonuku();
    void CheckBoxFilterClick();
    void CheckBox1Click();
    void Button1Click();
    void BitBtnUlozClick();

    TDataModuleHlavny &m_dm;
    int m_farmaId = 0;
    // Arrival mode: the filter's day and farm are preset by the import.
    bool m_prisun = false;
    bool m_vsetkySamice = true;
    bool m_vsetkyRoky = true;
    bool m_filterPrisunu = false;

    TRadioHodnoty *RadioGroupFilter;
    QGroupBox *GroupBox1;
    QLabel *LabelRokNar;
    QLineEdit *MaskEditRokNar;
    QCheckBox *CheckBoxFilter;
    QCheckBox *CheckBox1;
    TRadioHodnoty *RadioGroup1;
    QPushButton *Button1;
    TRadioHodnoty *RadioGroupUzitZam;
    QLabel *LabelDatZmeny;
    TDatum *DateTimePickerDatZmeny;
    QPushButton *BitBtnUloz;

    TOvladaceDavky m_o;
    TVyberZvierat *m_vyber;
};
