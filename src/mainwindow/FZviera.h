#pragma once

#include <QSqlQuery>
#include <QWidget>

#include "UPohlady.h"

class QCheckBox;
class QComboBox;
class TDatum;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class TZoznam;
class QTabWidget;
class QTableView;
class TDataModuleHlavny;
class TRadioHodnoty;
class TSpolocneUdaje;

// The animal view beside the tree: the animal's register data, an owner for
// an animal that has none, its movements on every own farm and the history
// of the changes of its movements and register row.
class TFrameZviera : public QWidget
{
    Q_OBJECT

public:
    TFrameZviera(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent = nullptr);

    // Shows the animal of the node text HladaneZviera, on the current farm.
    void ZobrazZviera();

signals:
    // The owner was saved: the tree takes the focus back.
    void MajitelUlozeny();

private:
    void VytvorZakladneUdaje(QWidget *zalozka);
    void VytvorPohyby(QWidget *zalozka);
    void OtvorPohyby();
    void VytvorHistoriu(QWidget *zalozka);
    // The animal's history of changes, newest first.
    void OtvorHistoriu();
    void RadioGroupTypPohybuClick();
    void CheckBoxDatUdalClick();
    void DBLookupComboBoxMajitelCloseUp();
    void ButtonUlozMajClick();

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    QString TextZvierata;
    QString m_stat;
    QString m_cislo;
    TFilterPohybovZvierata m_filter;

    QGroupBox *GroupBoxZviera;
    QTabWidget *PageControlZviera;
    QLineEdit *DBEditZvStat;
    QLineEdit *DBEditZvieraCislo;
    QLineEdit *EditDatumNarodenia;
    TRadioHodnoty *DBRadioGroupPohlavie;
    QComboBox *DBLookupComboBoxPlemeno1;
    QComboBox *DBLookupComboBoxPlemeno2;
    QComboBox *DBLookupComboBoxPlemeno3;
    QComboBox *DBLookupComboBoxPlemeno4;
    QComboBox *DBLookupComboBox1;
    QLineEdit *DBEdit4;
    QLineEdit *DBEdit5;
    QLineEdit *DBEdit6;
    QLineEdit *DBEdit7;
    QLineEdit *DBEdit2;
    QLineEdit *DBEditOtecCislo;
    QLineEdit *DBEdit3;
    QLineEdit *DBEditMatkaCislo;
    QLineEdit *DBEditDonorStat;
    QLineEdit *DBEditDonorJCNARV;
    QComboBox *DBLookupComboBoxMajitel;
    QPushButton *ButtonUlozMaj;
    TRadioHodnoty *RadioGroupUzitZam;

    QTableView *DBGridPohyby;
    TRadioHodnoty *RadioGroupTypPohybu;
    TDatum *DateTimePickerOd;
    TDatum *DateTimePickerDo;
    QCheckBox *CheckBoxDatUdal;
    QTableView *DBGridHistoria;
    QStandardItemModel *m_historia;

    TZoznam *m_pohyby;
};
