#pragma once

#include <QList>
#include <QSqlQuery>
#include <QVariant>
#include <array>

#include "DMHlavny.h"
#include "FSFarmy.h"
#include "UDefinicie.h"
#include "UOpravaPrisunu.h"
#include "FPoliaPrisunu.h"
#include "UPrisun.h"
#include "UOknoFarmy.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
class TSpolocneUdaje;

// The arrivals already recorded on the current farm: the list, the selected
// movement in the controls, its correction ("&Ulož") and its deletion
// ("&Zrušiť prísun"). The event of a recorded arrival stays; its ear tag may
// be corrected to another animal. Each change keeps a row of history.
class TFormOpravaPrisunu : public TOknoFarmy
{
    Q_OBJECT

public:
    TFormOpravaPrisunu(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent = nullptr);

private:
    QString AktKod;
    QString AktSkupina;
    TStavZvierata StavZvierata = TStavZvierata::MimoRegistra;
    bool MatkaVRegistri = false;
    bool JeMajitel = false;
    // The movement shown: its id (0 for none) and the ear tag and date it was recorded with.
    int IdPohybu = 0;
    QString ZvStatPrisunu;
    QString CisloPrisunu;
    QDateTime DatumEvid;
    TUdalost Udalost;
    // The arrival as the controls showed it, before the user changed anything.
    TPrisun m_zobrazenyPrisun;
    // While set, a change of the list's current row does not show it.
    bool BezZobrazenia = false;
    // The day up to which the farm's changes were reported.
    QVariant HlasDo;

    QLineEdit *EditUdalost;
    // The animal's fields, shared with the new-arrival window.
    TPoliaPrisunu m_polia;
    QLabel *LabelUzHlasene;
    QPushButton *BitBtnUloz;
    QPushButton *BitBtnZrusPrisun;
    QPushButton *BitBtnKoniec;
    QLineEdit *EditZvieraStat;
    QLineEdit *EditZvieraCislo;
    QPushButton *BitBtnVyhladaj;
    QGroupBox *GroupBoxPrisuny;
    QTableView *DBGridPrisuny;
    QStatusBar *StatusBarPrisuny;

    TZoznam *ADOQueryPrisuny;
    TFormSFarmy FormSFarmy;

    void VytvorOvladace();
    void VytvorRozlozenie();
    void PripojObsluhy();
    void PripravDotazy();
    void FormShow() override;
    void FormClose();
    void OtvorZoznamy();
    void OtvorPrisuny();
    void ZobrazPrisun();
    void NastavEdit();
    TKontextPrisunu KontextPrisunu() const;
    void Odmietni(const TOdmietnutie &odmietnutie);
    // A refusal with the plain message that comes before it (TZmenaZvierata).
    void OdmietniZmenu(const QString &predOdmietnutim, const TOdmietnutie &odmietnutie);
    bool PotvrdHlasene();

    // Field handlers.
    void MaskEditZvieraCisloExit();
    void DateTimePickerDatumPrisunuExit();
    void DateTimePickerDatumNarodeniaExit();
    void MaskEditMatkaCisloExit();
    void MaskEditDonorkaCisloExit();
    void RadioGroupPohlavieClick();
    void RadioGroupUzitZamClick();
    void BitBtnVyhladajClick();

    // Correction and deletion.
    TPrisun NacitajOpravu() const;
    void BitBtnUlozClick();
    void BitBtnZrusPrisunClick();
    // The changed or deleted movement brought up to date in the list, and the first row shown.
    void ObnovPoZmene(int idPohybu);

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    QList<TUdalost> m_udalosti;

    QSqlQuery ADOQueryPUdalosti;
    TZoznamyPrisunu m_zoznamy;
};
