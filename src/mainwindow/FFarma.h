#pragma once

#include <QSqlQuery>
#include <QWidget>

#include "UFarma.h"
#include "UPohlady.h"
#include "UStavStada.h"

class QCheckBox;
class QComboBox;
class TDatum;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTabWidget;
class QTableView;
class TDataModuleHlavny;
class TDataModuleZostavy;
class TFrameStavStada;
class TRadioHodnoty;
class TSpolocneUdaje;
class TZoznam;

// The farm view beside the tree: the current farm's basic data (editable),
// its animals, its movements and its individual register, each list with
// its filters and its printout; the movements waiting for the change report.
class TFrameFarma : public QWidget
{
    Q_OBJECT

public:
    TFrameFarma(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy,
                QWidget *parent = nullptr);

    // Tabs of the view, in order.
    enum TZalozka { ZaklUdaje = 0, Zvierata = 1, Pohyby = 2, IndRegister = 3, Terminy = 4, StavStada = 5 };

    // Shows the current farm (AktCisFarmy) on its first tab, every filter off.
    void ZobrazFarmu();
    void ZobrazZalozku(TZalozka zalozka);

signals:
    // The text of the main window's status panel (the animal counts).
    void Stav(const QString &text);

private:
    void VytvorZakladneUdaje(QWidget *zalozka);
    void VytvorZvierata(QWidget *zalozka);
    void VytvorPohyby(QWidget *zalozka);
    void VytvorRegister(QWidget *zalozka);
    void VytvorTerminy(QWidget *zalozka);

    void OtvorFarmu();
    void OtvorZvierata();
    void OtvorPohyby();
    void OtvorRegister();
    void OtvorTerminy();
    void NaplnVybery();
    void ZobrazStav();

    // Animals tab.
    void RadioGroupVyberPohlavieClick();
    void RadioGroupUzitZamClick();
    void EditRokExit();
    void CheckBoxMajitelClick();
    void BiBtnVyZv();
    // Movements tab.
    void RadioGroupTypClick();
    void CheckBoxDatUdalClick();
    void CheckBoxKodUdalClick();
    // A bar of the herd's movements chart: that month's movements of that kind.
    void ZobrazPohybyDruhu(const QDate &mesiac, TDruhPohybu druh);
    void CheckBoxDruhPohybuClick();
    void VytVystPohyby();
    // Register tab.
    void TabSheetIndRegisterShow();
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
    // Basic data tab.
    void EditDatNarExit();
    void BitBtnUlozClick();

    // The basic data tab's edits, each with its FarlLic column and field of the farm's record.
    struct TPoleDetailu;
    static const TPoleDetailu PolaDetailu[];
    // The farm's details as the tab shows them; the keeper's date of birth apart.
    TDetailFarmy m_detail;

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    TDataModuleZostavy &m_zostavy;

    TFilterZvierat m_filterZvierat;
    TFilterPohybov m_filterPohybov;
    TFilterRegistra m_filterRegistra;

    QGroupBox *GroupBoxFarma;
    QTabWidget *PageControlFarma;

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

    QTableView *DBGridZoznam;
    TRadioHodnoty *RadioGroupVyberPohlavie;
    QLineEdit *EditRok;
    QGroupBox *GroupBoxMajitel;
    QComboBox *ComboBoxMajitel;
    QCheckBox *CheckBoxMajitel;
    TRadioHodnoty *RadioGroupUzitZam;
    QPushButton *BitBtn1;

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

    QTableView *DBGridTerminy;
    QLabel *LabelTerminy;

    TFrameStavStada *FrameStavStada;

    QSqlQuery ADOQueryKodUdal;
    // The lists as the printouts read them; the grids show their own copies.
    QSqlQuery ADOQueryZvierata;
    QSqlQuery ADOQueryPohyby;
    QSqlQuery ADOQueryPohybyRoka;
    QSqlQuery ADOQueryHistoriaRoka;
    TZoznam *m_zvierata;
    TZoznam *m_pohyby;
    QSqlQueryModel *m_register;
    QSqlQueryModel *m_terminy;
    int m_vybranychZvierat = 0;
};
