#include "FFarma.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "DMZostavy.h"
#include "FStavStada.h"
#include "UDatum.h"
#include "UExport.h"
#include "UExportMriezky.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "UStlpce.h"
#include "UZoznam.h"

namespace {

const QString filterZapnuty = QStringLiteral("Filter zapnutý");
const QString filterVypnuty = QStringLiteral("Filter vypnutý");
const QString titulokChyby = QStringLiteral("Chyba");

const QList<TStlpecMriezky> stlpceZvierat = {
    {"ZVStat", "Zv štát"}, {"JCNARV", "Zviera číslo"}, {"Popis", "Pohlavie"}, {"OtLinia", "O Linia"},
    {"otregister2", "O register"}, {"MaStat", "M štát"}, {"MaJCNARV", "M číslo"}, {"DatNar", "Dátum narodenia"},
    {"DatUh", "Dátum úhynu"}, {"PL1", "1.plemeno"}, {"Pk1", ""}, {"PL2", "2.plemeno"}, {"Pk2", ""},
    {"PL3", "3.plemeno"}, {"Pk3", ""}, {"PL4", "4.plemeno"}, {"Pk4", ""}, {"PL5", "5.plemeno"},
    {"KodFarby", "Kód Farby"}, {"nazuzzam", "Úžit.zamer.kravy"}, {"ET", "Embryotransfér"}, {"Import", ""},
    {"PovZVStat", "Pôv.uš.značka-štát"}, {"PovJCNARV", "Pôv.uš.značka-číslo"}, {"DonorStat", "Donorka-štát"},
    {"DonorJCNARV", "Donorka-číslo"}};

const QList<TStlpecMriezky> stlpcePohybov = {
    {"ZVStat", "Zv štát"}, {"JCNARV", "Zviera číslo"}, {"Kod", "Udalosť"}, {"nazovtypu", "Typ pohybu"},
    {"DatUdal", "Dátum udalosti"}, {"POCisFarmy", "Farma odkiaľ/kam"}, {"POStat", "Štát odkiaľ/kam"},
    {"popis", "Pohlavie"}, {"MaStat", "M štát"}, {"Majcnarv", "M číslo"}, {"otlinia", "O linia"},
    {"otregister2", "O register"}, {"pl1", "1.plemeno"}, {"pk1", ""}, {"pl2", "2.plemeno"}, {"pk2", ""},
    {"pl3", "3.plemeno"}, {"pk3", ""}, {"pl4", "4.plemeno"}, {"pk4", ""}, {"pl5", "5.plemeno"},
    {"KodFarby", ""}, {"PovStat", "Pôv.uš.značka-štát"}, {"PovNARV", "Pôv.uš.značka-číslo"}};

const QList<TStlpecMriezky> stlpceRegistra = {
    {"riadok", ""}, {"CisFarmy", ""}, {"ZVStat", ""}, {"JCNARV", ""}, {"DatNar", ""}, {"PopisPohl", ""},
    {"PL1", ""}, {"Pk1", ""}, {"PL2", ""}, {"Pk2", ""}, {"PL3", ""}, {"Pk3", ""}, {"PL4", ""}, {"Pk4", ""},
    {"PL5", ""}, {"KodFarby", ""}, {"DojcKr", "Dojčiaca krava"}, {"Dojnica", ""}, {"DatUdal", ""},
    {"POCisFarmy", ""}, {"PoStat", ""}, {"ODatUdal", ""}, {"OFarma", ""}, {"OStat", ""}, {"OPoznamka", ""},
    {"MaStat", ""}, {"MaJCNARV", ""}, {"OtLinia", ""}, {"otregister2", "OtRegister"}, {"Poznamka", ""},
    {"DatumEvid", ""}};

const QList<TStlpecMriezky> stlpceTerminov = {
    {"ZVStat", "Zv štát"}, {"JCNARV", "Zviera číslo"}, {"Kod", "Udalosť"}, {"DatUdal", "Dátum udalosti"},
    {"DatumEvid", "Zapísané"}, {"Dni", "Dní od udalosti"}, {"Stav", "Stav"}};

// The waiting movements; the late ones in red.
class TModelTerminov : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::ForegroundRole && record(index.row()).value(QStringLiteral("Dni")).toInt() > LehotaHlasenia)
            return QBrush(Qt::red);
        return QSqlQueryModel::data(index, role);
    }
};

QLineEdit *Edit(QWidget *rodic, const char *meno, int dlzka = 0)
{
    auto *edit = Pomenovany(meno, new QLineEdit(rodic));
    if (dlzka > 0)
        edit->setMaxLength(dlzka);
    return edit;
}

QTableView *Mriezka(QWidget *rodic, const char *meno)
{
    auto *mriezka = Pomenovany(meno, new QTableView(rodic));
    mriezka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mriezka->setSelectionBehavior(QAbstractItemView::SelectRows);
    return mriezka;
}

} // namespace

struct TFrameFarma::TPoleDetailu
{
    QLineEdit *TFrameFarma::*edit;
    const char *meno;
    const char *stlpec;  // of FarlLic
    QString TDetailFarmy::*pole;
};

const TFrameFarma::TPoleDetailu TFrameFarma::PolaDetailu[] = {
    {&TFrameFarma::DBEditCisloFarmy, "DBEditCisloFarmy", "CisFarmy", &TDetailFarmy::CisFarmy},
    {&TFrameFarma::DBEditNazov, "DBEditNazov", "Nazov", &TDetailFarmy::Nazov},
    {&TFrameFarma::DBEditUlica, "DBEditUlica", "Ulica", &TDetailFarmy::Ulica},
    {&TFrameFarma::DBEditPCislo, "DBEditPCislo", "PCislo", &TDetailFarmy::PCislo},
    {&TFrameFarma::DBEditObec, "DBEditObec", "Obec", &TDetailFarmy::Obec},
    {&TFrameFarma::DBEditPSC, "DBEditPSC", "PSC", &TDetailFarmy::PSC},
    {&TFrameFarma::DBEditFirmaNazov, "DBEditFirmaNazov", "DFirma", &TDetailFarmy::DFirma},
    {&TFrameFarma::DBEditICO, "DBEditICO", "DrICO", &TDetailFarmy::DrICO},
    {&TFrameFarma::DBEditTitulPred, "DBEditTitulPred", "DTitulPred", &TDetailFarmy::DTitulPred},
    {&TFrameFarma::DBEditMeno, "DBEditMeno", "DMeno", &TDetailFarmy::DMeno},
    {&TFrameFarma::DBEditPriezvisko, "DBEditPriezvisko", "DPriezvisko", &TDetailFarmy::DPriezvisko},
    {&TFrameFarma::DBEditTitulZa, "DBEditTitulZa", "DTiltulZa", &TDetailFarmy::DTiltulZa},
    {&TFrameFarma::DBEditDUlica, "DBEditDUlica", "DUlica", &TDetailFarmy::DUlica},
    {&TFrameFarma::DBEditDPCislo, "DBEditDPCislo", "DPCislo", &TDetailFarmy::DPCislo},
    {&TFrameFarma::DBEditDPSC, "DBEditDPSC", "DPSC", &TDetailFarmy::DPSC},
    {&TFrameFarma::DBEditDObec, "DBEditDObec", "DObec", &TDetailFarmy::DObec},
    {&TFrameFarma::DBEditTelefon, "DBEditTelefon", "DTelefon", &TDetailFarmy::DTelefon},
    {&TFrameFarma::DBEditFax, "DBEditFax", "DFax", &TDetailFarmy::DFax},
    {&TFrameFarma::DBEditEMail, "DBEditEMail", "DEmail", &TDetailFarmy::DEmail},
};

TFrameFarma::TFrameFarma(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_hlavny(hlavny), m_zostavy(zostavy)
{
    setObjectName(QStringLiteral("FrameFarma"));
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    ADOQueryKodUdal = QSqlQuery(db);
    ADOQueryZvierata = QSqlQuery(db);
    ADOQueryPohyby = QSqlQuery(db);
    ADOQueryPohybyRoka = QSqlQuery(db);
    ADOQueryHistoriaRoka = QSqlQuery(db);
    m_zvierata = new TZoznam(this);
    m_pohyby = new TZoznam(this);
    m_register = new QSqlQueryModel(this);
    m_terminy = new TModelTerminov(this);

    GroupBoxFarma = Pomenovany("GroupBoxFarma", new QGroupBox(this));
    PageControlFarma = Pomenovany("PageControlFarma", new QTabWidget(GroupBoxFarma));
    const auto zalozka = [this](const char *meno, const QString &titulok) {
        auto *stranka = Pomenovany(meno, new QWidget(PageControlFarma));
        PageControlFarma->addTab(stranka, titulok);
        return stranka;
    };
    VytvorZakladneUdaje(zalozka("TabSheetZaklUdaje", QStringLiteral("Základné údaje")));
    VytvorZvierata(zalozka("TabSheetZvierata", QStringLiteral("Zvieratá")));
    VytvorPohyby(zalozka("TabSheetPohyby", QStringLiteral("Pohyby")));
    VytvorRegister(zalozka("TabSheetIndRegister", QStringLiteral("Individuálny register")));
    VytvorTerminy(zalozka("TabSheetTerminy", QStringLiteral("Termíny hlásenia")));
    FrameStavStada = new TFrameStavStada(dm, zalozka("TabSheetStavStada", QStringLiteral("Stav stáda")));
    (new QVBoxLayout(FrameStavStada->parentWidget()))->addWidget(FrameStavStada);
    connect(FrameStavStada, &TFrameStavStada::PohybyDruhu, this,
            [this](const QDate &mesiac, TDruhPohybu druh) { Chranene([=, this] { ZobrazPohybyDruhu(mesiac, druh); }); });
    connect(PageControlFarma, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == IndRegister)
            Chranene([this] { TabSheetIndRegisterShow(); });
        else if (index == Terminy)
            Chranene([this] { OtvorTerminy(); });
        else if (index == StavStada)
            Chranene([this] { FrameStavStada->Zobraz(m_hlavny.AktFarmaID, QDate::currentDate()); });
    });

    (new QVBoxLayout(GroupBoxFarma))->addWidget(PageControlFarma);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->addWidget(GroupBoxFarma);

    m_zostavy.NastavSpojenie(QStringLiteral("RvDataSetConnectionZvierata"), &ADOQueryZvierata);
    m_zostavy.NastavSpojenie(QStringLiteral("RvDataSetConnectionPohyby"), &ADOQueryPohyby);
    m_zostavy.NastavSpojenie(QStringLiteral("RvDataSetConnectionPohybyRoka"), &ADOQueryPohybyRoka);
    m_zostavy.NastavSpojenie(QStringLiteral("RvDataSetConnectionHistoria"), &ADOQueryHistoriaRoka);
}

void TFrameFarma::VytvorZakladneUdaje(QWidget *zalozka)
{
    auto *detail = new QGroupBox(QStringLiteral(" Detail"), zalozka);
    const QSqlDatabase db = m_dm.ADOConnectionVuradeDE();
    for (const TPoleDetailu &pole : PolaDetailu) {
        this->*pole.edit = Edit(detail, pole.meno);
        ViazNaStlpec(this->*pole.edit, db, "FarlLic", pole.stlpec);
    }
    DBEditCisloFarmy->setReadOnly(true);
    DBEditNazov->setToolTip(QStringLiteral("názov aktuálnej farmy"));
    EditDatNar = Edit(detail, "EditDatNar");
    ViazNaStlpec(EditDatNar, db, "FarlLic", "DDatNar");
    setTabOrder(DBEditTitulZa, EditDatNar);
    BitBtnUloz = Pomenovany("BitBtnUloz", new QPushButton(QStringLiteral("Ulož zmeny detailov farmy"), detail));

    auto *f = new QGridLayout(detail);
    TRiadkyFormulara riadky(f, detail);
    const auto nadpis = [&](const QString &text) {
        auto *l = new QLabel(text, detail);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        f->addWidget(l, riadky.DalsiRiadok(), 0, 1, 5);
    };
    riadky.Pridaj(QStringLiteral("Register:"), {DBEditCisloFarmy});
    riadky.Pridaj(QStringLiteral("Názov:"), {DBEditNazov});
    nadpis(QStringLiteral("Adresa:"));
    riadky.Pridaj(QStringLiteral("Ulica:"), {DBEditUlica, new QLabel(QStringLiteral("Popis.číslo:"), detail), DBEditPCislo});
    riadky.Pridaj(QStringLiteral("Obec:"), {DBEditObec, new QLabel(QStringLiteral("PSČ:"), detail), DBEditPSC});
    nadpis(QStringLiteral("Držiteľ farmy:"));
    nadpis(QStringLiteral("Právnická osoba : "));
    riadky.Pridaj(QStringLiteral("Názov : "), {DBEditFirmaNazov, new QLabel(QStringLiteral("IČO : "), detail), DBEditICO});
    nadpis(QStringLiteral("Fyzická osoba : "));
    riadky.Pridaj(QStringLiteral("Titul pred: "), {DBEditTitulPred, new QLabel(QStringLiteral("Titul za:"), detail), DBEditTitulZa});
    riadky.Pridaj(QStringLiteral("Meno:"), {DBEditMeno, new QLabel(QStringLiteral("Priezvisko:"), detail), DBEditPriezvisko});
    riadky.Pridaj(QStringLiteral("Dátum narodenia (DD.MM.RRRR) : "), {EditDatNar});
    riadky.Pridaj(QStringLiteral("Adresa držiteľa : "), {DBEditDUlica, DBEditDPCislo, DBEditDPSC, DBEditDObec});
    f->addWidget(new QLabel(QStringLiteral("(vyplňte buď právnickú alebo fyzickú osobu, podľa toho kto je držiteľom farmy)"),
                            detail), riadky.DalsiRiadok(), 0, 1, 5);
    riadky.Pridaj(QStringLiteral("Telefón:"), {DBEditTelefon, new QLabel(QStringLiteral("Fax:"), detail), DBEditFax});
    riadky.Pridaj(QStringLiteral("E Mail:"), {DBEditEMail});
    f->addWidget(BitBtnUloz, riadky.DalsiRiadok(), 1);
    f->setRowStretch(riadky.Riadok(), 1);
    (new QVBoxLayout(zalozka))->addWidget(detail);

    PriOdchode(EditDatNar, titulokChyby, [this] { EditDatNarExit(); });
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }));
    PosunNaEnter(detail);
}

void TFrameFarma::VytvorZvierata(QWidget *zalozka)
{
    auto *zoznam = new QGroupBox(QStringLiteral("Zoznam zvierat na farme"), zalozka);
    DBGridZoznam = Mriezka(zoznam, "DBGridZoznam");
    (new QVBoxLayout(zoznam))->addWidget(DBGridZoznam);

    auto *vybery = new QGroupBox(QStringLiteral("Výbery zvierat"), zalozka);
    RadioGroupVyberPohlavie = Pomenovany("RadioGroupVyberPohlavie",
        new TRadioHodnoty(QStringLiteral("pohlavie"), {QStringLiteral("všetky"), QStringLiteral("samice"),
                          QStringLiteral("samce")}, {"0", "1", "2"}, vybery));
    auto *rok = new QGroupBox(QStringLiteral("rok narodenia"), vybery);
    EditRok = Edit(rok, "EditRok", 4);
    (new QVBoxLayout(rok))->addWidget(EditRok);
    GroupBoxMajitel = Pomenovany("GroupBoxMajitel", new QGroupBox(QStringLiteral("Majiteľ"), vybery));
    ComboBoxMajitel = Pomenovany("ComboBoxMajitel", new QComboBox(GroupBoxMajitel));
    ComboBoxMajitel->setEditable(true);
    ComboBoxMajitel->setInsertPolicy(QComboBox::NoInsert);
    CheckBoxMajitel = Pomenovany("CheckBoxMajitel", new QCheckBox(QStringLiteral("Vypnutý filter"), GroupBoxMajitel));
    auto *majitel = new QVBoxLayout(GroupBoxMajitel);
    majitel->addWidget(ComboBoxMajitel);
    majitel->addWidget(CheckBoxMajitel);
    RadioGroupUzitZam = Pomenovany("RadioGroupUzitZam",
        new TRadioHodnoty(QStringLiteral("úžitkové zameranie kravy"),
                          {QStringLiteral("všetky"), QStringLiteral("dojnica"), QStringLiteral("dojčiaca krava"),
                           QStringLiteral("nezadané")}, {"0", "1", "2", "3"}, vybery));
    BitBtn1 = Pomenovany("BitBtn1", new QPushButton(QStringLiteral("Vytvor výstup"), vybery));
    auto *v = new QVBoxLayout(vybery);
    for (QWidget *w : {static_cast<QWidget *>(RadioGroupVyberPohlavie), static_cast<QWidget *>(rok),
                       static_cast<QWidget *>(GroupBoxMajitel), static_cast<QWidget *>(RadioGroupUzitZam)})
        v->addWidget(w);
    // The two outputs side by side, so that the tab fits a small screen.
    auto *vystupy = new QHBoxLayout;
    vystupy->addWidget(BitBtn1);
    vystupy->addWidget(TlacidloExportu(DBGridZoznam, QStringLiteral("Zvierata"), m_dm.Nastavenia().Koren, vybery));
    v->addLayout(vystupy);
    v->addStretch();

    auto *rozlozenie = new QHBoxLayout(zalozka);
    rozlozenie->addWidget(zoznam, 1);
    rozlozenie->addWidget(vybery);

    connect(RadioGroupVyberPohlavie, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupVyberPohlavieClick(); }));
    connect(RadioGroupUzitZam, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupUzitZamClick(); }));
    connect(CheckBoxMajitel, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxMajitelClick(); }));
    connect(BitBtn1, &QPushButton::clicked, this, ChranenaObsluha([this] { BiBtnVyZv(); }));
    PriOdchode(EditRok, titulokChyby, [this] { EditRokExit(); });
    PosunNaEnter(rok);
}

void TFrameFarma::VytvorPohyby(QWidget *zalozka)
{
    DBGridPohyby = Mriezka(zalozka, "DBGridPohyby");
    auto *datum = new QGroupBox(QStringLiteral("Dátum pohybu"), zalozka);
    DateTimePickerOd = Pomenovany("DateTimePickerOd", new TDatum(datum));
    DateTimePickerDo = Pomenovany("DateTimePickerDo", new TDatum(datum));
    CheckBoxDatUdal = Pomenovany("CheckBoxDatUdal", new QCheckBox(filterVypnuty, datum));
    auto *d = new QFormLayout(datum);
    d->addRow(QStringLiteral("Od:"), DateTimePickerOd);
    d->addRow(QStringLiteral("Do:"), DateTimePickerDo);
    d->addRow(CheckBoxDatUdal);

    auto *udalost = new QGroupBox(QStringLiteral("Udalosť"), zalozka);
    ComboBoxKodUdal = Pomenovany("ComboBoxKodUdal", new QComboBox(udalost));
    ComboBoxStat = Pomenovany("ComboBoxStat", new QComboBox(udalost));
    for (QComboBox *c : {ComboBoxKodUdal, ComboBoxStat}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    EditCisloFarmy = Edit(udalost, "EditCisloFarmy", 6);
    CheckBoxKodUdal = Pomenovany("CheckBoxKodUdal", new QCheckBox(filterVypnuty, udalost));
    auto *u = new QFormLayout(udalost);
    u->addRow(QStringLiteral("Kód:"), ComboBoxKodUdal);
    u->addRow(QStringLiteral("Farma od/kam:"), EditCisloFarmy);
    u->addRow(QStringLiteral("Štát od/kam:"), ComboBoxStat);
    u->addRow(CheckBoxKodUdal);

    RadioGroupTyp = Pomenovany("RadioGroupTyp", new TRadioHodnoty(QStringLiteral("Typ pohybu"),
        {QStringLiteral("všetky"), QStringLiteral("prísun"), QStringLiteral("odsun")}, {"", "P", "O"}, zalozka));
    BitBtn2 = Pomenovany("BitBtn2", new QPushButton(QStringLiteral("Vytvor výstup"), zalozka));
    CheckBoxDruhPohybu = Pomenovany("CheckBoxDruhPohybu", new QCheckBox(zalozka));
    CheckBoxDruhPohybu->hide();

    auto *filtre = new QHBoxLayout;
    filtre->addWidget(datum);
    filtre->addWidget(udalost, 1);
    filtre->addWidget(RadioGroupTyp);
    auto *vystupy = new QVBoxLayout;
    vystupy->addWidget(BitBtn2);
    vystupy->addWidget(TlacidloExportu(DBGridPohyby, QStringLiteral("Pohyby"), m_dm.Nastavenia().Koren, zalozka));
    filtre->addLayout(vystupy);
    auto *rozlozenie = new QVBoxLayout(zalozka);
    rozlozenie->addLayout(filtre);
    rozlozenie->addWidget(CheckBoxDruhPohybu);
    rozlozenie->addWidget(DBGridPohyby, 1);

    connect(RadioGroupTyp, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupTypClick(); }));
    connect(CheckBoxDatUdal, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxDatUdalClick(); }));
    connect(CheckBoxKodUdal, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxKodUdalClick(); }));
    connect(CheckBoxDruhPohybu, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxDruhPohybuClick(); }));
    connect(BitBtn2, &QPushButton::clicked, this, ChranenaObsluha([this] { VytVystPohyby(); }));
}

void TFrameFarma::VytvorRegister(QWidget *zalozka)
{
    DBGridIR = Mriezka(zalozka, "DBGridIR");
    BitBtnVytvorVystup = Pomenovany("BitBtnVytvorVystup", new QPushButton(QStringLiteral("Vytvor výstup"), zalozka));
    BitBtnKontrola = Pomenovany("BitBtnKontrola", new QPushButton(QStringLiteral("Podklady pre kontrolu (PDF)"), zalozka));
    BitBtnKontrola->setToolTip(QStringLiteral("Individuálny register, pohyby a história zmien za posledných 12 mesiacov v jednom PDF súbore"));
    BitBtnKontrolaExcel = Pomenovany("BitBtnKontrolaExcel",
                                     new QPushButton(QStringLiteral("Podklady pre kontrolu (Excel)"), zalozka));
    BitBtnKontrolaExcel->setToolTip(QStringLiteral("Zoznamy podkladov pre kontrolu do súboru pre tabuľkový procesor, každý na vlastnom hárku"));
    RadioGroupVyber = Pomenovany("RadioGroupVyber", new TRadioHodnoty(QStringLiteral("Výber triedenia"),
        {QStringLiteral("Podľa ušného čísla"), QStringLiteral("Podľa dátumu udalosti"),
         QStringLiteral("Podľa dátumu zápisu udalosti")}, {"0", "1", "2"}, zalozka));
    auto *cislo = new QGroupBox(QStringLiteral("Výber podľa čísla zvieraťa"), zalozka);
    CheckBoxCisloZvierata = Pomenovany("CheckBoxCisloZvierata", new QCheckBox(filterVypnuty, cislo));
    PanelCisloZvierata = Pomenovany("PanelCisloZvierata", new QFrame(cislo));
    EditStatZvierata = Edit(PanelCisloZvierata, "EditStatZvierata", 2);
    EditStatZvierata->setFixedWidth(36);
    EditCisloZvierata = Edit(PanelCisloZvierata, "EditCisloZvierata", DlzkaCislaZvierata);
    auto *panel = new QHBoxLayout(PanelCisloZvierata);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(EditStatZvierata);
    panel->addWidget(EditCisloZvierata);
    auto *c = new QVBoxLayout(cislo);
    c->addWidget(CheckBoxCisloZvierata);
    c->addWidget(PanelCisloZvierata);
    auto *vyradene = new QGroupBox(QStringLiteral("Výber vyradených zvierat"), zalozka);
    CheckBoxVyradeneZvierata = Pomenovany("CheckBoxVyradeneZvierata",
                                          new QCheckBox(QStringLiteral("Zobraz len vyradené zvieratá"), vyradene));
    (new QVBoxLayout(vyradene))->addWidget(CheckBoxVyradeneZvierata);

    auto *tlacidla = new QVBoxLayout;
    tlacidla->addWidget(BitBtnVytvorVystup);
    tlacidla->addWidget(BitBtnKontrola);
    tlacidla->addWidget(BitBtnKontrolaExcel);
    tlacidla->addWidget(TlacidloExportu(DBGridIR, QStringLiteral("Individualny register"), m_dm.Nastavenia().Koren, zalozka));
    auto *filtre = new QHBoxLayout;
    filtre->addLayout(tlacidla);
    filtre->addWidget(RadioGroupVyber);
    filtre->addWidget(cislo);
    filtre->addWidget(vyradene);
    auto *rozlozenie = new QVBoxLayout(zalozka);
    rozlozenie->addLayout(filtre);
    rozlozenie->addWidget(DBGridIR, 1);

    connect(RadioGroupVyber, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupVyberClick(); }));
    connect(CheckBoxCisloZvierata, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxCisloZvierataClick(); }));
    connect(CheckBoxVyradeneZvierata, &QCheckBox::clicked, this,
            ChranenaObsluha([this] { CheckBoxVyradeneZvierataClick(); }));
    connect(BitBtnVytvorVystup, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnVytvorVystupClick(); }));
    connect(BitBtnKontrola, &QPushButton::clicked, this, ChranenaObsluha([this] { PodkladyPreKontrolu(false); }));
    connect(BitBtnKontrolaExcel, &QPushButton::clicked, this, ChranenaObsluha([this] { PodkladyPreKontrolu(true); }));
    PriOdchode(EditStatZvierata, titulokChyby, [this] { EditStatZvierataExit(); });
    PriOdchode(EditCisloZvierata, titulokChyby, [this] { EditCisloZvierataExit(); });
    PosunNaEnter(PanelCisloZvierata);
}

void TFrameFarma::VytvorTerminy(QWidget *zalozka)
{
    DBGridTerminy = Mriezka(zalozka, "DBGridTerminy");
    LabelTerminy = Pomenovany("LabelTerminy", new QLabel(zalozka));
    auto *rozlozenie = new QVBoxLayout(zalozka);
    rozlozenie->addWidget(new QLabel(QStringLiteral("Pohyby, ktoré ešte nie sú v potvrdenom hlásení zmien "
                                                    "(lehota na nahlásenie je %1 dní):").arg(LehotaHlasenia), zalozka));
    rozlozenie->addWidget(DBGridTerminy, 1);
    auto *spodok = new QHBoxLayout;
    spodok->addWidget(LabelTerminy, 1);
    spodok->addWidget(TlacidloExportu(DBGridTerminy, QStringLiteral("Terminy hlasenia"), m_dm.Nastavenia().Koren, zalozka));
    rozlozenie->addLayout(spodok);
}

void TFrameFarma::ZobrazFarmu()
{
    PageControlFarma->setCurrentIndex(ZaklUdaje);
    OtvorFarmu();
    const QString farma = m_hlavny.AktCisFarmy + QLatin1Char(' ') + m_hlavny.AktNazovFarmy;
    GroupBoxFarma->setTitle(QStringLiteral("Farma ") + farma);

    m_filterZvierat = {};
    RadioGroupVyberPohlavie->NastavHodnotu(QStringLiteral("0"));
    RadioGroupUzitZam->NastavHodnotu(QStringLiteral("0"));
    RadioGroupUzitZam->setEnabled(false);
    EditRok->clear();
    CheckBoxMajitel->setChecked(false);
    CheckBoxMajitel->setText(QStringLiteral("Vypnutý filter"));
    OtvorZvierata();
    m_hlavny.PocetZvierat = m_vybranychZvierat;

    const QDate dnes = QDate::currentDate();
    for (TDatum *d : {DateTimePickerOd, DateTimePickerDo}) {
        d->setMaximumDate(dnes);
        d->setDate(dnes);
    }
    m_filterPohybov = {};
    CheckBoxDruhPohybu->hide();
    RadioGroupTyp->Polozka(QString())->setChecked(true);  // "všetky"
    for (QCheckBox *c : {CheckBoxDatUdal, CheckBoxKodUdal}) {
        c->setChecked(false);
        c->setText(filterVypnuty);
    }
    OtvorPohyby();
    m_filterRegistra = {};
    RadioGroupVyber->NastavHodnotu(QStringLiteral("0"));
    NaplnVybery();
    ZobrazStav();
    show();
}

void TFrameFarma::ZobrazZalozku(TZalozka zalozka)
{
    PageControlFarma->setCurrentIndex(zalozka);
}

void TFrameFarma::OtvorFarmu()
{
    m_detail = NacitajDetailFarmy(m_dm.ADOConnectionVuradeDE(), m_hlavny.AktCisFarmy).value_or(TDetailFarmy{});
    for (const TPoleDetailu &pole : PolaDetailu)
        (this->*pole.edit)->setText(m_detail.*pole.pole);
    EditDatNar->setText(m_detail.DDatNar != NulovyDatum ? FormatujDatum(m_detail.DDatNar, FormatZobraz)
                                                         : QString(10, QLatin1Char(' ')));
}

void TFrameFarma::NaplnVybery()
{
    Otvor(ADOQueryKodUdal, SqlKodovPohladu);
    ComboBoxKodUdal->clear();
    while (ADOQueryKodUdal.next())
        ComboBoxKodUdal->addItem(ADOQueryKodUdal.value(1).toString(), ADOQueryKodUdal.value(0));
    ComboBoxKodUdal->setCurrentIndex(-1);
    EditCisloFarmy->clear();
    QSqlQuery staty(m_dm.ADOConnectionVuradeDE());
    Otvor(staty, SqlStatovPohladu);
    ComboBoxStat->clear();
    while (staty.next())
        ComboBoxStat->addItem(staty.value(0).toString());
    ComboBoxStat->setCurrentIndex(-1);

    ComboBoxMajitel->clear();
    QSqlQuery majitelia(m_dm.ADOConnectionVuradeDE());
    Otvor(majitelia, TDataModuleHlavny::SqlMajitel);
    while (majitelia.next())
        ComboBoxMajitel->addItem(majitelia.value(QStringLiteral("menovlastnika")).toString(),
                                 majitelia.value(QStringLiteral("Vlastnik_ID")));
    ComboBoxMajitel->setCurrentIndex(-1);
    const bool suMajitelia = ComboBoxMajitel->count() > 0;
    for (QWidget *w : {static_cast<QWidget *>(GroupBoxMajitel), static_cast<QWidget *>(ComboBoxMajitel),
                       static_cast<QWidget *>(CheckBoxMajitel)})
        w->setEnabled(suMajitelia);
}

void TFrameFarma::OtvorZvierata()
{
    m_zvierata->Otvor(m_dm.ADOConnectionVuradeDE(), DotazZvierat(m_hlavny.AktFarmaID, m_filterZvierat));
    m_vybranychZvierat = m_zvierata->Pocet();
    ZobrazVMriezke(DBGridZoznam, m_zvierata, stlpceZvierat);
}

void TFrameFarma::OtvorPohyby()
{
    m_pohyby->Otvor(m_dm.ADOConnectionVuradeDE(), DotazPohybov(m_hlavny.AktFarmaID, m_filterPohybov));
    ZobrazVMriezke(DBGridPohyby, m_pohyby, stlpcePohybov);
}

void TFrameFarma::OtvorRegister()
{
    QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
    PripravRegister(dotaz, m_filterRegistra);
    Otvor(dotaz);
    ZobrazVMriezke(DBGridIR, m_register, std::move(dotaz), stlpceRegistra);
}

void TFrameFarma::OtvorTerminy()
{
    QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
    PripravTerminy(dotaz, m_hlavny.AktFarmaID);
    Otvor(dotaz);
    int neskoro = 0;
    int spolu = 0;
    while (dotaz.next()) {
        ++spolu;
        neskoro += dotaz.value(QStringLiteral("Dni")).toInt() > LehotaHlasenia;
    }
    ZobrazVMriezke(DBGridTerminy, m_terminy, std::move(dotaz), stlpceTerminov);
    LabelTerminy->setText(QStringLiteral("Nenahlásených pohybov: %1, z toho po termíne: %2").arg(spolu).arg(neskoro));
}

void TFrameFarma::ZobrazStav()
{
    emit Stav(QStringLiteral("Počet zvierat na farme: ") + QString::number(m_hlavny.PocetZvierat) +
              QStringLiteral(" / Počet vybraných zvierat : ") + QString::number(m_vybranychZvierat));
}

void TFrameFarma::RadioGroupVyberPohlavieClick()
{
    m_filterZvierat.Pohlavie = static_cast<TPohlavieFiltra>(RadioGroupVyberPohlavie->Hodnota().toInt());
    const bool samice = m_filterZvierat.Pohlavie == TPohlavieFiltra::Samice;
    RadioGroupUzitZam->setEnabled(samice);
    // Another sex leaves the production type out even while its group shows an item.
    m_filterZvierat.UzitZam = samice ? static_cast<TUzitZamFiltra>(RadioGroupUzitZam->Hodnota().toInt())
                                     : TUzitZamFiltra::Vsetky;
    OtvorZvierata();
    ZobrazStav();
}

void TFrameFarma::RadioGroupUzitZamClick()
{
    m_filterZvierat.UzitZam = static_cast<TUzitZamFiltra>(RadioGroupUzitZam->Hodnota().toInt());
    OtvorZvierata();
    ZobrazStav();
}

void TFrameFarma::EditRokExit()
{
    const std::optional<int> rok = RokNarodenia(EditRok->text(), QDate::currentDate());
    if (!rok) {
        UkazSpravu(QStringLiteral("Zadaný ročník narodenia je nesprávny "), QString(), TIkona::Varovanie);
        EditRok->setFocus();
    } else {
        m_filterZvierat.RokNar = *rok;
        OtvorZvierata();
        DBGridZoznam->setFocus();
    }
    ZobrazStav();
}

void TFrameFarma::CheckBoxMajitelClick()
{
    // The first owner whose name begins with the typed text.
    const QString text = ComboBoxMajitel->currentText();
    m_filterZvierat.Vlastnik = 0;
    for (int i = 0; i < ComboBoxMajitel->count(); ++i) {
        if (ComboBoxMajitel->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            m_filterZvierat.Vlastnik = ComboBoxMajitel->itemData(i).toInt();
            break;
        }
    }
    m_filterZvierat.VyberVlastnika = CheckBoxMajitel->isChecked();
    CheckBoxMajitel->setText(CheckBoxMajitel->isChecked() ? filterZapnuty : filterVypnuty);
    OtvorZvierata();
    ZobrazStav();
}

void TFrameFarma::BiBtnVyZv()
{
    PripravZvierata(ADOQueryZvierata, m_hlavny.AktFarmaID, m_filterZvierat);
    const QString pohlavie = RadioGroupVyberPohlavie->Polozka(RadioGroupVyberPohlavie->Hodnota())->text();
    QString uzitZam;
    if (m_filterZvierat.Pohlavie == TPohlavieFiltra::Samice && m_filterZvierat.UzitZam != TUzitZamFiltra::Vsetky)
        uzitZam = QStringLiteral(", ") + RadioGroupUzitZam->Polozka(RadioGroupUzitZam->Hodnota())->text();
    m_zostavy.Spusti(QStringLiteral("ReportZvierata"),
                     {{QStringLiteral("pPohlavie"), pohlavie + uzitZam},
                      {QStringLiteral("pRokNar"), m_filterZvierat.RokNar > 0 ? QString::number(m_filterZvierat.RokNar)
                                                                             : QStringLiteral("všetky ročníky")},
                      {QStringLiteral("pMajitel"), m_filterZvierat.Vlastnik > 0 && m_filterZvierat.VyberVlastnika
                                                       ? ComboBoxMajitel->currentText()
                                                       : QStringLiteral("bez výberu")}},
                     {QStringLiteral("Zvierata"), m_hlavny.AktCisFarmy});
}

void TFrameFarma::RadioGroupTypClick()
{
    m_filterPohybov.Typ = RadioGroupTyp->Hodnota();
    m_filterPohybov.UdalostiTypu =
        m_filterPohybov.Typ.isEmpty() ? QList<int>() : UdalostiTypu(m_dm.ADOConnectionVuradeDE(), m_filterPohybov.Typ);
    OtvorPohyby();
}

void TFrameFarma::CheckBoxDatUdalClick()
{
    m_filterPohybov.Od = DateTimePickerOd->date();
    m_filterPohybov.Do = DateTimePickerDo->date();
    m_filterPohybov.VyberDatumu = CheckBoxDatUdal->isChecked();
    CheckBoxDatUdal->setText(CheckBoxDatUdal->isChecked() ? filterZapnuty : filterVypnuty);
    OtvorPohyby();
}

void TFrameFarma::CheckBoxKodUdalClick()
{
    // The first event whose description begins with the typed text.
    const QString text = ComboBoxKodUdal->currentText();
    m_filterPohybov.UdalId = 0;
    for (int i = 0; i < ComboBoxKodUdal->count() && !text.isEmpty(); ++i) {
        if (ComboBoxKodUdal->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            m_filterPohybov.UdalId = ComboBoxKodUdal->itemData(i).toInt();
            break;
        }
    }
    m_filterPohybov.Farma = EditCisloFarmy->text();
    m_filterPohybov.Stat = ComboBoxStat->currentText().left(2);
    m_filterPohybov.VyberKod = CheckBoxKodUdal->isChecked();
    CheckBoxKodUdal->setText(CheckBoxKodUdal->isChecked() ? filterZapnuty : filterVypnuty);
    OtvorPohyby();
}

void TFrameFarma::ZobrazPohybyDruhu(const QDate &mesiac, TDruhPohybu druh)
{
    const QString typ = JePrisun(druh) ? QStringLiteral("P") : QStringLiteral("O");
    RadioGroupTyp->NastavHodnotu(typ);
    m_filterPohybov.Typ = typ;
    m_filterPohybov.UdalostiTypu = UdalostiTypu(m_dm.ADOConnectionVuradeDE(), typ);
    DateTimePickerOd->setDate(mesiac);
    DateTimePickerDo->setDate(std::min(mesiac.addMonths(1).addDays(-1), QDate::currentDate()));
    m_filterPohybov.Od = DateTimePickerOd->date();
    m_filterPohybov.Do = DateTimePickerDo->date();
    m_filterPohybov.VyberDatumu = true;
    CheckBoxDatUdal->setChecked(true);
    CheckBoxDatUdal->setText(filterZapnuty);
    m_filterPohybov.VyberKod = false;
    CheckBoxKodUdal->setChecked(false);
    CheckBoxKodUdal->setText(filterVypnuty);
    m_filterPohybov.Druh = int(druh);
    CheckBoxDruhPohybu->setText(QStringLiteral("Len pohyby druhu „%1“ (z grafu Stav stáda)").arg(NazovDruhu(druh)));
    CheckBoxDruhPohybu->setChecked(true);
    CheckBoxDruhPohybu->show();
    OtvorPohyby();
    PageControlFarma->setCurrentIndex(Pohyby);
}

void TFrameFarma::CheckBoxDruhPohybuClick()
{
    m_filterPohybov.Druh.reset();
    CheckBoxDruhPohybu->hide();
    OtvorPohyby();
}

void TFrameFarma::VytVystPohyby()
{
    PripravPohyby(ADOQueryPohyby, m_hlavny.AktFarmaID, m_filterPohybov);
    QString datum = QStringLiteral("bez výberu dátumu");
    if (m_filterPohybov.VyberDatumu)
        datum = QStringLiteral(" od ") + FormatujDatum(m_filterPohybov.Od, FormatZobraz) + QStringLiteral(" do ") +
                FormatujDatum(m_filterPohybov.Do, FormatZobraz);
    QString kod = QStringLiteral("bez výberu");
    if (m_filterPohybov.VyberKod) {
        kod = ComboBoxKodUdal->currentText();
        if (!EditCisloFarmy->text().trimmed().isEmpty())
            kod += QStringLiteral(", farma od/kam: ") + EditCisloFarmy->text().trimmed();
        if (!ComboBoxStat->currentText().trimmed().isEmpty())
            kod += QStringLiteral(", štát od/kam: ") + ComboBoxStat->currentText();
    }
    // The kind chosen on the herd's chart narrows the list too: the printout says so.
    if (m_filterPohybov.Druh)
        kod = (m_filterPohybov.VyberKod ? kod + QStringLiteral(", ") : QString()) + QStringLiteral("druh pohybu ") +
              NazovDruhu(TDruhPohybu(*m_filterPohybov.Druh));
    const QMap<QString, QString> parametre = {
        {QStringLiteral("pTyp"), RadioGroupTyp->Polozka(RadioGroupTyp->Hodnota())->text()},
        {QStringLiteral("pDatPohybu"), datum},
        {QStringLiteral("pKod"), kod}};
    m_zostavy.Spusti(QStringLiteral("ReportPohyby"), parametre, {QStringLiteral("Pohyby"), m_hlavny.AktCisFarmy});
}

void TFrameFarma::TabSheetIndRegisterShow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto kurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ObnovRegister(m_zostavy.ADOCommandParametre);
    m_filterRegistra = {};
    EditStatZvierata->clear();
    EditCisloZvierata->clear();
    CheckBoxVyradeneZvierata->setChecked(false);
    RadioGroupVyber->NastavHodnotu(QStringLiteral("0"));
    CheckBoxCisloZvierata->setChecked(false);
    CheckBoxCisloZvierata->setText(filterVypnuty);
    OtvorRegister();
}

void TFrameFarma::RadioGroupVyberClick()
{
    m_filterRegistra.Triedenie = static_cast<TTriedenieRegistra>(RadioGroupVyber->Hodnota().toInt());
    OtvorRegister();
}

void TFrameFarma::CheckBoxCisloZvierataClick()
{
    CheckBoxCisloZvierata->setText(CheckBoxCisloZvierata->isChecked() ? filterZapnuty : filterVypnuty);
    m_filterRegistra.VyberCisla = CheckBoxCisloZvierata->isChecked();
    PanelCisloZvierataExit();
}

void TFrameFarma::PanelCisloZvierataExit()
{
    m_filterRegistra.Stat = EditStatZvierata->text();
    m_filterRegistra.Cislo = EditCisloZvierata->text();
    OtvorRegister();
}

void TFrameFarma::EditStatZvierataExit()
{
    EditStatZvierata->setText(EditStatZvierata->text().toUpper());
    if (CheckBoxCisloZvierata->isChecked())
        PanelCisloZvierataExit();
}

void TFrameFarma::EditCisloZvierataExit()
{
    EditCisloZvierata->setText(DoplnNuly(EditCisloZvierata->text()));
    if (CheckBoxCisloZvierata->isChecked())
        PanelCisloZvierataExit();
}

void TFrameFarma::CheckBoxVyradeneZvierataClick()
{
    m_filterRegistra.LenVyradene = CheckBoxVyradeneZvierata->isChecked();
    OtvorRegister();
}

void TFrameFarma::BitBtnVytvorVystupClick()
{
    PripravRegister(m_zostavy.ADOQueryRegister, m_filterRegistra);
    m_zostavy.Spusti(QStringLiteral("ReportRegister"), {}, {QStringLiteral("Register"), m_hlavny.AktCisFarmy});
}

void TFrameFarma::PodkladyPreKontrolu(bool excel)
{
    const QString adresar = QDir(m_dm.Nastavenia().Koren).filePath(QStringLiteral("Vystup"));
    QDir().mkpath(adresar);
    const QString subor = Spravy().VyberSubor(
        {true, QStringLiteral("Podklady pre kontrolu"),
         NavrhniSubor(adresar, {QStringLiteral("Kontrola"), m_hlavny.AktCisFarmy},
                      excel ? QStringLiteral("xlsx") : QStringLiteral("pdf")),
         excel ? FilterExportu() : QStringLiteral("Adobe Acrobat (PDF) (*.pdf)"), {}});
    if (subor.isEmpty())
        return;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto kurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        // The whole register, whatever the tab's filters show.
        ObnovRegister(m_zostavy.ADOCommandParametre);
        PripravRegister(m_zostavy.ADOQueryRegister, TFilterRegistra{});
        const QDate dnes = QDate::currentDate();
        PripravPohybyRoka(ADOQueryPohybyRoka, m_hlavny.AktFarmaID, dnes);
        PripravHistoriuRoka(m_dm.ADOConnectionVuradeDE(), m_zostavy.ADOCommandParametre, ADOQueryHistoriaRoka,
                            m_hlavny.AktFarmaID, dnes);
        const QMap<QString, QString> parametre = {
            {QStringLiteral("pObdobie"), QStringLiteral(" od ") + FormatujDatum(dnes.addMonths(-12), FormatZobraz) +
                                             QStringLiteral(" do ") + FormatujDatum(dnes, FormatZobraz)}};
        if (excel) {
            m_zostavy.Exportuj(QStringLiteral("ReportKontrola"), parametre, subor);
        } else {
            const std::unique_ptr<QTextDocument> dokument = m_zostavy.Rozloz(QStringLiteral("ReportKontrola"), parametre);
            TFrameStavStada::PridajDoDokumentu(*dokument, m_dm, m_hlavny.AktFarmaID, dnes);
            TDataModuleZostavy::Uloz(*dokument, TVystupZostavy::Pdf, subor);
        }
        if (PageControlFarma->currentIndex() == IndRegister)
            OtvorRegister();
    }
    UkazSpravu(QStringLiteral("Podklady pre kontrolu sú uložené v súbore ") + QDir::toNativeSeparators(subor),
               QString(), TIkona::Informacia);
}

void TFrameFarma::EditDatNarExit()
{
    if (!DatumNarodeniaDrzitela(EditDatNar->text())) {
        UkazSpravu(QStringLiteral("Zle zadaný dátum "), QString(), TIkona::Chyba);
        EditDatNar->setFocus();
    }
}

void TFrameFarma::BitBtnUlozClick()
{
    const std::optional<QDate> datNar = DatumNarodeniaDrzitela(EditDatNar->text());
    if (!datNar) {
        EditDatNarExit();
        return;
    }
    TDetailFarmy detail = m_detail;
    for (const TPoleDetailu &pole : PolaDetailu)
        detail.*pole.pole = (this->*pole.edit)->text();
    detail.DDatNar = *datNar;
    if (const auto odmietnutie = UlozDetailFarmy(m_dm.ADOConnectionVuradeDE(), m_detail, detail)) {
        UkazSpravu(odmietnutie->Sprava, odmietnutie->Titulok, odmietnutie->Ikona);
        return;
    }
    UkazSpravu(QStringLiteral("Zmeny boli uložené."), QString(), TIkona::Informacia);
    // The farm's new name shows in the heading and the title bar too.
    m_hlavny.ZmenAktFarmu(m_hlavny.AktCisFarmy);
    GroupBoxFarma->setTitle(QStringLiteral("Farma ") + m_hlavny.AktCisFarmy + QLatin1Char(' ') + m_hlavny.AktNazovFarmy);
    OtvorFarmu();
}
