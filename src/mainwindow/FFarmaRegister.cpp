/*
 * Shows the current farm's individual register in a grid, with controls that sort it, narrow it to
 * one animal or to retired animals, print it, and write the inspection pack. The filter controls
 * share m_filter: each handler updates one field of it and calls OtvorRegister, which builds a new
 * query from it with PripravRegister and replaces the grid's contents. TabSheetIndRegisterShow
 * first refreshes the register's work table with ObnovRegister, then resets the controls and
 * m_filter before reading. PodkladyPreKontrolu refreshes the work table itself and fills the
 * report module's queries with the whole register, then either exports them to a workbook or lays
 * them out as a PDF with the herd charts added.
 */
#include "FFarmaZalozky.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "DMZostavy.h"
#include "FStavStada.h"
#include "UExport.h"
#include "UExportMriezky.h"
#include "UFormaty.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "UStlpce.h"

namespace {

// The grid's columns in display order, passed to ZobrazVMriezke; only DojcKr and otregister2 carry
// a second text, and the others leave it empty.
const QList<TStlpecMriezky> stlpceRegistra = {
    {"riadok", ""}, {"CisFarmy", ""}, {"ZVStat", ""}, {"JCNARV", ""}, {"DatNar", ""}, {"PopisPohl", ""},
    {"PL1", ""}, {"Pk1", ""}, {"PL2", ""}, {"Pk2", ""}, {"PL3", ""}, {"Pk3", ""}, {"PL4", ""}, {"Pk4", ""},
    {"PL5", ""}, {"KodFarby", ""}, {"DojcKr", "Dojčiaca krava"}, {"Dojnica", ""}, {"DatUdal", ""},
    {"POCisFarmy", ""}, {"PoStat", ""}, {"ODatUdal", ""}, {"OFarma", ""}, {"OStat", ""}, {"OPoznamka", ""},
    {"MaStat", ""}, {"MaJCNARV", ""}, {"OtLinia", ""}, {"otregister2", "OtRegister"}, {"Poznamka", ""},
    {"DatumEvid", ""}};

} // namespace

// The two year queries use the same connection as the grid and are handed by address to the
// reports module under the connection names the inspection report uses.
TZalozkaRegister::TZalozkaRegister(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy, QWidget *parent)
    : TZalozkaFarmy("TabSheetIndRegister", dm, hlavny, parent), m_zostavy(zostavy), m_register(new QSqlQueryModel(this)),
      ADOQueryPohybyRoka(dm.ADOConnectionVuradeDE()), ADOQueryHistoriaRoka(dm.ADOConnectionVuradeDE())
{
    m_zostavy.NastavSpojenie(QStringLiteral("RvDataSetConnectionPohybyRoka"), &ADOQueryPohybyRoka);
    m_zostavy.NastavSpojenie(QStringLiteral("RvDataSetConnectionHistoria"), &ADOQueryHistoriaRoka);
    DBGridIR = MriezkaZalozky(this, "DBGridIR");
    BitBtnVytvorVystup = Pomenovany("BitBtnVytvorVystup", new QPushButton(QStringLiteral("Vytvor výstup"), this));
    BitBtnKontrola = Pomenovany("BitBtnKontrola", new QPushButton(QStringLiteral("Podklady pre kontrolu (PDF)"), this));
    BitBtnKontrola->setToolTip(QStringLiteral("Individuálny register, pohyby a história zmien za posledných 12 mesiacov v jednom PDF súbore"));
    BitBtnKontrolaExcel = Pomenovany("BitBtnKontrolaExcel",
                                     new QPushButton(QStringLiteral("Podklady pre kontrolu (Excel)"), this));
    BitBtnKontrolaExcel->setToolTip(QStringLiteral("Zoznamy podkladov pre kontrolu do súboru pre tabuľkový procesor, každý na vlastnom hárku"));
    // The values "0", "1" and "2" are cast directly to TTriedenieRegistra in RadioGroupVyberClick,
    // so their order must follow that enum; for example, the second choice gives "1", which
    // becomes sorting by event date.
    RadioGroupVyber = Pomenovany("RadioGroupVyber", new TRadioHodnoty(QStringLiteral("Výber triedenia"),
        {QStringLiteral("Podľa ušného čísla"), QStringLiteral("Podľa dátumu udalosti"),
         QStringLiteral("Podľa dátumu zápisu udalosti")}, {"0", "1", "2"}, this));
    auto *cislo = new QGroupBox(QStringLiteral("Výber podľa čísla zvieraťa"), this);
    // The caption starts as FilterVypnuty and switches to FilterZapnuty in
    // CheckBoxCisloZvierataClick.
    CheckBoxCisloZvierata = Pomenovany("CheckBoxCisloZvierata", new QCheckBox(FilterVypnuty, cislo));
    PanelCisloZvierata = Pomenovany("PanelCisloZvierata", new QFrame(cislo));
    EditStatZvierata = EditZalozky(PanelCisloZvierata, "EditStatZvierata", 2);
    EditStatZvierata->setFixedWidth(36);
    EditCisloZvierata = EditZalozky(PanelCisloZvierata, "EditCisloZvierata", DlzkaCislaZvierata);
    auto *panel = new QHBoxLayout(PanelCisloZvierata);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(EditStatZvierata);
    panel->addWidget(EditCisloZvierata);
    auto *c = new QVBoxLayout(cislo);
    c->addWidget(CheckBoxCisloZvierata);
    c->addWidget(PanelCisloZvierata);
    auto *vyradene = new QGroupBox(QStringLiteral("Výber vyradených zvierat"), this);
    CheckBoxVyradeneZvierata = Pomenovany("CheckBoxVyradeneZvierata",
                                          new QCheckBox(QStringLiteral("Zobraz len vyradené zvieratá"), vyradene));
    (new QVBoxLayout(vyradene))->addWidget(CheckBoxVyradeneZvierata);

    auto *tlacidla = new QVBoxLayout;
    tlacidla->addWidget(BitBtnVytvorVystup);
    tlacidla->addWidget(BitBtnKontrola);
    tlacidla->addWidget(BitBtnKontrolaExcel);
    tlacidla->addWidget(TlacidloExportu(DBGridIR, QStringLiteral("Individualny register"), m_dm.Nastavenia().Koren, this));
    auto *filtre = new QHBoxLayout;
    filtre->addLayout(tlacidla);
    filtre->addWidget(RadioGroupVyber);
    filtre->addWidget(cislo);
    filtre->addWidget(vyradene);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addLayout(filtre);
    rozlozenie->addWidget(DBGridIR, 1);

    connect(RadioGroupVyber, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupVyberClick(); }));
    connect(CheckBoxCisloZvierata, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxCisloZvierataClick(); }));
    connect(CheckBoxVyradeneZvierata, &QCheckBox::clicked, this,
            ChranenaObsluha([this] { CheckBoxVyradeneZvierataClick(); }));
    connect(BitBtnVytvorVystup, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnVytvorVystupClick(); }));
    connect(BitBtnKontrola, &QPushButton::clicked, this, ChranenaObsluha([this] { PodkladyPreKontrolu(false); }));
    connect(BitBtnKontrolaExcel, &QPushButton::clicked, this, ChranenaObsluha([this] { PodkladyPreKontrolu(true); }));
    // The state and number edits are checked when focus leaves them, and TitulokChybyZalozky is
    // used as the error title.
    PriOdchode(EditStatZvierata, TitulokChybyZalozky, [this] { EditStatZvierataExit(); });
    PriOdchode(EditCisloZvierata, TitulokChybyZalozky, [this] { EditCisloZvierataExit(); });
    PosunNaEnter(PanelCisloZvierata);
}

// Every filter change ends here. The query is built fresh from m_filter on the main connection,
// run, and then moved into m_register so the grid shows it with stlpceRegistra.
void TZalozkaRegister::OtvorRegister()
{
    QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
    PripravRegister(dotaz, m_filter);
    Otvor(dotaz);
    ZobrazVMriezke(DBGridIR, m_register, std::move(dotaz), stlpceRegistra);
}

void TZalozkaRegister::TabSheetIndRegisterShow()
{
    // The scope guard restores the cursor even if a later step throws. Processing non-input events
    // lets the wait cursor appear before the slow refresh starts.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto kurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Refreshes the work table before the grid reads it, so the tab never shows a stale register.
    ObnovRegister(m_zostavy.ADOCommandParametre);
    m_filter = {};
    EditStatZvierata->clear();
    EditCisloZvierata->clear();
    // setChecked does not emit clicked, so these resets do not trigger their handlers; the grid is
    // read only once, at the end.
    CheckBoxVyradeneZvierata->setChecked(false);
    RadioGroupVyber->NastavHodnotu(QStringLiteral("0"));
    CheckBoxCisloZvierata->setChecked(false);
    CheckBoxCisloZvierata->setText(FilterVypnuty);
    OtvorRegister();
}

void TZalozkaRegister::RadioGroupVyberClick()
{
    // For example, choosing "2" sorts by the date the event was entered.
    m_filter.Triedenie = static_cast<TTriedenieRegistra>(RadioGroupVyber->Hodnota().toInt());
    OtvorRegister();
}

void TZalozkaRegister::CheckBoxCisloZvierataClick()
{
    CheckBoxCisloZvierata->setText(CheckBoxCisloZvierata->isChecked() ? FilterZapnuty : FilterVypnuty);
    m_filter.VyberCisla = CheckBoxCisloZvierata->isChecked();
    // Reuses the panel's exit handler, so the edits are copied into the filter and the grid is
    // reread in both cases. Turning the filter off gives a list with VyberCisla false.
    PanelCisloZvierataExit();
}

void TZalozkaRegister::PanelCisloZvierataExit()
{
    // Both texts are copied whether or not the filter box is checked.
    m_filter.Stat = EditStatZvierata->text();
    m_filter.Cislo = EditCisloZvierata->text();
    OtvorRegister();
}

void TZalozkaRegister::EditStatZvierataExit()
{
    // The grid is reread only while the number filter is on, so typing with the filter off does
    // not run a query.
    EditStatZvierata->setText(EditStatZvierata->text().toUpper());
    if (CheckBoxCisloZvierata->isChecked())
        PanelCisloZvierataExit();
}

void TZalozkaRegister::EditCisloZvierataExit()
{
    // Normalised by DoplnNuly before it is used in the filter.
    EditCisloZvierata->setText(DoplnNuly(EditCisloZvierata->text()));
    if (CheckBoxCisloZvierata->isChecked())
        PanelCisloZvierataExit();
}

void TZalozkaRegister::CheckBoxVyradeneZvierataClick()
{
    m_filter.LenVyradene = CheckBoxVyradeneZvierata->isChecked();
    OtvorRegister();
}

void TZalozkaRegister::BitBtnVytvorVystupClick()
{
    // The printout reads the report module's own query, prepared with the tab's current filter, so
    // it matches what the grid shows.
    PripravRegister(m_zostavy.ADOQueryRegister, m_filter);
    m_zostavy.Spusti(QStringLiteral("ReportRegister"), {}, {QStringLiteral("Register"), m_hlavny.AktCisFarmy});
}

void TZalozkaRegister::PodkladyPreKontrolu(bool excel)
{
    // The suggested file goes in the Vystup folder under Koren, which is created first so the file
    // dialog can open there.
    const QString adresar = QDir(m_dm.Nastavenia().Koren).filePath(QStringLiteral("Vystup"));
    QDir().mkpath(adresar);
    const QString subor = Spravy().VyberSubor(
        {true, QStringLiteral("Podklady pre kontrolu"),
         NavrhniSubor(adresar, {QStringLiteral("Kontrola"), m_hlavny.AktCisFarmy},
                      excel ? QStringLiteral("xlsx") : QStringLiteral("pdf")),
         excel ? FilterExportu() : QStringLiteral("Adobe Acrobat (PDF) (*.pdf)"), {}});
    // A cancelled dialog returns an empty name, and nothing is written.
    if (subor.isEmpty())
        return;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto kurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        // The whole register, whatever the tab's filters show.
        ObnovRegister(m_zostavy.ADOCommandParametre);
        // An empty filter selects the whole register, whatever the tab's controls are set to.
        PripravRegister(m_zostavy.ADOQueryRegister, TFilterRegistra{});
        // A single date is used for all parts, so the lists, the period text and the charts cover
        // the same twelve months.
        const QDate dnes = QDate::currentDate();
        PripravPohybyRoka(ADOQueryPohybyRoka, m_hlavny.AktFarmaID, dnes);
        PripravHistoriuRoka(m_dm.ADOConnectionVuradeDE(), m_zostavy.ADOCommandParametre, ADOQueryHistoriaRoka,
                            m_hlavny.AktFarmaID, dnes);
        // The pObdobie parameter reads " od " plus the date twelve months back, then " do " plus
        // today, both in FormatZobraz.
        const QMap<QString, QString> parametre = {
            {QStringLiteral("pObdobie"), QStringLiteral(" od ") + FormatujDatum(dnes.addMonths(-12), FormatZobraz) +
                                             QStringLiteral(" do ") + FormatujDatum(dnes, FormatZobraz)}};
        // The workbook receives only the report's lists; the herd state charts are added only to
        // the PDF.
        if (excel) {
            m_zostavy.Exportuj(QStringLiteral("ReportKontrola"), parametre, subor);
        } else {
            const std::unique_ptr<QTextDocument> dokument = m_zostavy.Rozloz(QStringLiteral("ReportKontrola"), parametre);
            TFrameStavStada::PridajDoDokumentu(*dokument, m_dm, m_hlavny.AktFarmaID, dnes);
            TDataModuleZostavy::Uloz(*dokument, TVystupZostavy::Pdf, subor);
        }
        // The refresh above changed the work table, so the grid is reread with the tab's own
        // filter, but only while the tab is on screen.
        if (isVisible())  // the tab is shown
            OtvorRegister();
    }
    // The inner braces end the cursor guard first, so the wait cursor is already gone when this
    // message appears.
    UkazSpravu(QStringLiteral("Podklady pre kontrolu sú uložené v súbore ") + QDir::toNativeSeparators(subor),
               QString(), TIkona::Informacia);
}

// Resets only the filter and the sort choice. It neither rereads the grid nor clears the edits and
// check boxes; TabSheetIndRegisterShow does the full reset.
void TZalozkaRegister::Zobraz()
{
    m_filter = {};
    RadioGroupVyber->NastavHodnotu(QStringLiteral("0"));
}
