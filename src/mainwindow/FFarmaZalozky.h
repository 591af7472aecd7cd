#pragma once

// The tabs of the farm view (TFrameFarma), each a class of its own over the
// current farm: its controls, its list with the filters and its printout.
#include <QSqlQuery>
#include <QWidget>

#include "UFarma.h"
#include "UPohlady.h"
#include "UStavStada.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTableView;
class TDataModuleHlavny;
class TDataModuleZostavy;
class TDatum;
class TRadioHodnoty;
class TSpolocneUdaje;
class TZoznam;

// A tab of the farm view, the page of that name, over the current farm
// (m_hlavny.AktFarmaID, AktCisFarmy).
class TZalozkaFarmy : public QWidget
{
    Q_OBJECT

protected:
    TZalozkaFarmy(const char *meno, TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent);

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
};

// "Základné údaje": the farm's details, editable, and their one save.
class TZalozkaZaklUdaje : public TZalozkaFarmy
{
    Q_OBJECT

public:
    TZalozkaZaklUdaje(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent);
    // Reads the current farm's details into the edits.
    void OtvorFarmu();

signals:
    // The details were saved; the farm's new name is current.
    void Ulozene();

private:
    void EditDatNarExit();
    void BitBtnUlozClick();

    // The tab's edits, each with its FarlLic column and field of the farm's record.
    struct TPoleDetailu;
    static const TPoleDetailu PolaDetailu[];
    // The farm's details as the tab shows them; the keeper's date of birth apart.
    TDetailFarmy m_detail;

    QLineEdit *DBEditCisloFarmy;
    QLineEdit *DBEditNazov;
    QLineEdit *DBEditUlica;
    QLineEdit *DBEditPCislo;
    QLineEdit *DBEditObec;
    QLineEdit *DBEditPSC;
    QLineEdit *DBEditFirmaNazov;
    QLineEdit *DBEditICO;
    QLineEdit *DBEditTitulPred;
    QLineEdit *DBEditMeno;
    QLineEdit *DBEditPriezvisko;
    QLineEdit *DBEditTitulZa;
    QLineEdit *EditDatNar;
    QLineEdit *DBEditDUlica;
    QLineEdit *DBEditDPCislo;
    QLineEdit *DBEditDPSC;
    QLineEdit *DBEditDObec;
    QLineEdit *DBEditTelefon;
    QLineEdit *DBEditFax;
    QLineEdit *DBEditEMail;
    QPushButton *BitBtnUloz;
};

// "Zvieratá": the farm's animals by sex, production type, birth year and owner.
class TZalozkaZvierata : public TZalozkaFarmy
{
    Q_OBJECT

public:
    TZalozkaZvierata(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy, QWidget *parent);
    // Every filter off, the farm's animals counted (PocetZvierat) and the
    // owners offered afresh.
    void Zobraz();

signals:
    // The text of the main window's status panel (the animal counts).
    void Stav(const QString &text);

private:
    void OtvorZvierata();
    void ZobrazStav();
    void RadioGroupVyberPohlavieClick();
    void RadioGroupUzitZamClick();
    void EditRokExit();
    void CheckBoxMajitelClick();
    void BiBtnVyZv();

    TDataModuleZostavy &m_zostavy;
    TFilterZvierat m_filter;
    TZoznam *m_zvierata;
    // The list as the printout reads it; the grid shows its own copy.
    QSqlQuery ADOQueryZvierata;
    int m_vybranychZvierat = 0;

    QTableView *DBGridZoznam;
    TRadioHodnoty *RadioGroupVyberPohlavie;
    QLineEdit *EditRok;
    QGroupBox *GroupBoxMajitel;
    QComboBox *ComboBoxMajitel;
    QCheckBox *CheckBoxMajitel;
    TRadioHodnoty *RadioGroupUzitZam;
    QPushButton *BitBtn1;
};

// "Pohyby": the farm's movements by type, date, event code and the kind
// chosen on the herd's chart.
class TZalozkaPohyby : public TZalozkaFarmy
{
    Q_OBJECT

public:
    TZalozkaPohyby(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy, QWidget *parent);
    // Every filter off, the dates today, the event codes and states offered afresh.
    void Zobraz();
    // A bar of the herd's movements chart: that month's movements of that kind.
    void ZobrazPohybyDruhu(const QDate &mesiac, TDruhPohybu druh);

private:
    void NaplnVybery();
    void OtvorPohyby();
    void RadioGroupTypClick();
    void CheckBoxDatUdalClick();
    void CheckBoxKodUdalClick();
    void CheckBoxDruhPohybuClick();
    void VytVystPohyby();

    TDataModuleZostavy &m_zostavy;
    TFilterPohybov m_filter;
    TZoznam *m_pohyby;
    QSqlQuery ADOQueryKodUdal;
    // The list as the printout reads it; the grid shows its own copy.
    QSqlQuery ADOQueryPohyby;

    QTableView *DBGridPohyby;
    TDatum *DateTimePickerOd;
    TDatum *DateTimePickerDo;
    QCheckBox *CheckBoxDatUdal;
    QComboBox *ComboBoxKodUdal;
    QLineEdit *EditCisloFarmy;
    QComboBox *ComboBoxStat;
    QCheckBox *CheckBoxKodUdal;
    TRadioHodnoty *RadioGroupTyp;
    QPushButton *BitBtn2;
    QCheckBox *CheckBoxDruhPohybu;  // shown while a chart's kind filters the list
};

// "Individuálny register": the register of the current farm, its printout
// and the inspection pack.
class TZalozkaRegister : public TZalozkaFarmy
{
    Q_OBJECT

public:
    TZalozkaRegister(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy, QWidget *parent);
    // The order by ear tag, no other filter.
    void Zobraz();
    // As the tab shows: the register's work table filled afresh, every filter off.
    void TabSheetIndRegisterShow();

private:
    void OtvorRegister();
    void RadioGroupVyberClick();
    void CheckBoxCisloZvierataClick();
    void PanelCisloZvierataExit();
    void EditStatZvierataExit();
    void EditCisloZvierataExit();
    void CheckBoxVyradeneZvierataClick();
    void BitBtnVytvorVystupClick();
    // The inspection pack written as a PDF (with the herd's charts) or, for
    // `excel`, its lists as a workbook of a sheet each.
    void PodkladyPreKontrolu(bool excel);

    TDataModuleZostavy &m_zostavy;
    TFilterRegistra m_filter;
    QSqlQueryModel *m_register;
    // The inspection pack's lists as its printout reads them.
    QSqlQuery ADOQueryPohybyRoka;
    QSqlQuery ADOQueryHistoriaRoka;

    QTableView *DBGridIR;
    QPushButton *BitBtnVytvorVystup;
    QPushButton *BitBtnKontrola;
    QPushButton *BitBtnKontrolaExcel;
    TRadioHodnoty *RadioGroupVyber;
    QCheckBox *CheckBoxCisloZvierata;
    QFrame *PanelCisloZvierata;
    QLineEdit *EditStatZvierata;
    QLineEdit *EditCisloZvierata;
    QCheckBox *CheckBoxVyradeneZvierata;
};

// "Termíny hlásenia": the movements waiting for the change report, the late ones in red.
class TZalozkaTerminy : public TZalozkaFarmy
{
    Q_OBJECT

public:
    TZalozkaTerminy(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent);
    void OtvorTerminy();

private:
    QSqlQueryModel *m_terminy;
    QTableView *DBGridTerminy;
    QLabel *LabelTerminy;
};

// What the tabs share: the filter check box's captions, a list's grid and an edit.
extern const QString FilterZapnuty;
extern const QString FilterVypnuty;
extern const QString TitulokChybyZalozky;
QTableView *MriezkaZalozky(QWidget *rodic, const char *meno);
QLineEdit *EditZalozky(QWidget *rodic, const char *meno, int dlzka = 0);
