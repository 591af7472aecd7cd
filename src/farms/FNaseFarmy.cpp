/*
 * Edits the own licensed farms in table FarlLic and chooses the current farm, in one dialog with
 * two modes set by NastavRezim. PripravZoznam lists every farm in a read-only grid with a
 * navigator. PripravVyber fills a drop-down and filters the model to the chosen farm. The Detaily
 * table drives the detail edits: VytvorDetaily makes them, ZobrazDetaily fills them for the shown
 * row, and PrenesDetaily copies typed values into the model before the navigator stores it.
 * UlozDetaily saves them directly; both paths end in UlozDetailFarmy, which may refuse with a
 * message.
 */
#include "FNaseFarmy.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UFarma.h"
#include "UNavigatorTabulky.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "USql.h"
#include "UZdielanaTabulka.h"

struct TFormNaseFarmy::TDetail
{
    // Pointer to the form's member that holds this edit; it is set while the edits are created.
    QLineEdit *TFormNaseFarmy::*edit;
    const char *stlpec;  // of FarlLic
    // Pointer to the TDetailFarmy field that UlozDetaily fills from this edit.
    QString TDetailFarmy::*pole;
    const char *popis;
    const char *nadpis;  // heading above the edit's row, if any
    bool drzitel;        // the keeper's data, shown beside the farm's
};

// The details of the shown farm, in tab order.
const TFormNaseFarmy::TDetail TFormNaseFarmy::Detaily[] = {
    {&TFormNaseFarmy::DBEditNazov, "Nazov", &TDetailFarmy::Nazov, "Názov", nullptr, false},
    {&TFormNaseFarmy::DBEditUlica, "Ulica", &TDetailFarmy::Ulica, "Ulica", "Adresa", false},
    {&TFormNaseFarmy::DBEditPCislo, "PCislo", &TDetailFarmy::PCislo, "Popis.číslo:", nullptr, false},
    {&TFormNaseFarmy::DBEditPSC, "PSC", &TDetailFarmy::PSC, "PSČ:", nullptr, false},
    {&TFormNaseFarmy::DBEditObec, "Obec", &TDetailFarmy::Obec, "Obec:", nullptr, false},
    {&TFormNaseFarmy::DBEditDTitulPred, "DTitulPred", &TDetailFarmy::DTitulPred, "Titul pred: ", "Držiteľ farmy", true},
    {&TFormNaseFarmy::DBEditDMeno, "DMeno", &TDetailFarmy::DMeno, "Meno:", nullptr, true},
    {&TFormNaseFarmy::DBEditDPriezvisko, "DPriezvisko", &TDetailFarmy::DPriezvisko, "Priezvisko:", nullptr, true},
    {&TFormNaseFarmy::DBEditDTiltulZa, "DTiltulZa", &TDetailFarmy::DTiltulZa, "Titul za:", nullptr, true},
    {&TFormNaseFarmy::DBEditDPSC, "DPSC", &TDetailFarmy::DPSC, "PSČ:", nullptr, true},
    {&TFormNaseFarmy::DBEditDUlica, "DUlica", &TDetailFarmy::DUlica, "Ulica:", nullptr, true},
    {&TFormNaseFarmy::DBEditDPCislo, "DPCislo", &TDetailFarmy::DPCislo, "Popis.číslo:", nullptr, true},
    {&TFormNaseFarmy::DBEditDObec, "DObec", &TDetailFarmy::DObec, "Obec:", nullptr, true},
    {&TFormNaseFarmy::DBEditDTelefon, "DTelefon", &TDetailFarmy::DTelefon, "Telefón", nullptr, true},
    {&TFormNaseFarmy::DBEditDFax, "DFax", &TDetailFarmy::DFax, "Fax:", nullptr, true},
    {&TFormNaseFarmy::DBEditDEmail, "DEmail", &TDetailFarmy::DEmail, "E Mail:", nullptr, true},
};

// The own farms' list. A row edited in the grid or in the details below it
// is stored whole by the farm's one save, not column by column.
class TFormNaseFarmy::TTabulkaFariem : public TZdielanaTabulka
{
public:
    using TZdielanaTabulka::TZdielanaTabulka;

protected:
    // Replaces the model's column-by-column update. The row as read and the row with the pending
    // changes are both turned into TDetailFarmy and handed to UlozDetailFarmy. A refusal returns
    // its message to Zapis; otherwise nullopt is returned.
    bool updateRowInTable(int row, const QSqlRecord &values) override
    {
        return Zapis([&]() -> std::optional<QString> {
            const std::optional<TOdmietnutieFarmy> odmietnutie =
                UlozDetailFarmy(database(), DetailFarmy(Precitany(row)), DetailFarmy(SoZmenami(row, values)));
            return odmietnutie ? std::optional(odmietnutie->Sprava) : std::nullopt;
        });
    }
};

namespace {

void HlasBezFariem()
{
    // Shown both by JeFarma and by PripravVyber when no own farm is found.
    UkazSpravu(QStringLiteral("Nie sú evidované žiadne licenčné farmy !"), QStringLiteral("Zoznam fariem"),
               TIkona::Chyba);
}

QLabel *Nadpis(const char *text, QWidget *rodic)
{
    auto *nadpis = new QLabel(QString::fromUtf8(text), rodic);
    // The style sheet sets only the weight, so the heading keeps the dialog's font family and
    // size.
    nadpis->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return nadpis;
}

} // namespace

TFormNaseFarmy::TFormNaseFarmy(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FormNaseFarmy"));

    ADOQueryFarLic2 = new TTabulkaFariem(this, m_dm.ADOConnectionVuradeDE());
    ADOQueryFarLic2->setObjectName(QStringLiteral("ADOQueryFarLic2"));
    ADOQueryFarLic2->setTable(QStringLiteral("FarlLic"));
    // Changes wait in the model until the navigator stores them, so a farm's row reaches
    // updateRowInTable whole.
    ADOQueryFarLic2->setEditStrategy(QSqlTableModel::OnManualSubmit);

    GroupBoxZoznamFarmy = new QGroupBox(QStringLiteral("Zoznam našich fariem"), this);
    GroupBoxZoznamFarmy->setObjectName(QStringLiteral("GroupBoxZoznamFarmy"));
    DBGridNFarmy = new QTableView(GroupBoxZoznamFarmy);
    DBGridNFarmy->setObjectName(QStringLiteral("DBGridNFarmy"));
    DBGridNFarmy->setModel(ADOQueryFarLic2);
    // The grid only selects rows; values are edited in the details.
    DBGridNFarmy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridNFarmy->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridNFarmy->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridNFarmy->horizontalHeader()->setStretchLastSection(true);
    const int stlpecCisla = ADOQueryFarLic2->fieldIndex(QStringLiteral("CisFarmy"));
    const int stlpecNazvu = ADOQueryFarLic2->fieldIndex(QStringLiteral("Nazov"));
    // Only the number and name columns stay visible in the grid.
    for (int stlpec = 0; stlpec < ADOQueryFarLic2->columnCount(); ++stlpec)
        DBGridNFarmy->setColumnHidden(stlpec, stlpec != stlpecCisla && stlpec != stlpecNazvu);
    ADOQueryFarLic2->setHeaderData(stlpecCisla, Qt::Horizontal, QStringLiteral("Číslo farmy"));
    ADOQueryFarLic2->setHeaderData(stlpecNazvu, Qt::Horizontal, QStringLiteral("Názov farmy"));
    auto *zoznam = new QVBoxLayout(GroupBoxZoznamFarmy);
    zoznam->addWidget(DBGridNFarmy);

    GroupBoxVyberFarmy = new QGroupBox(QStringLiteral("Výber aktuálnej farmy"), this);
    GroupBoxVyberFarmy->setObjectName(QStringLiteral("GroupBoxVyberFarmy"));
    ComboBoxNFarmy = new QComboBox(GroupBoxVyberFarmy);
    ComboBoxNFarmy->setObjectName(QStringLiteral("ComboBoxNFarmy"));
    // Choosing another farm reopens the model on it; PripravVyber blocks this signal while it
    // fills the box.
    connect(ComboBoxNFarmy, &QComboBox::currentIndexChanged, this,
            ChranenaObsluha([this](int polozka) { ComboBoxNaseFarmyChange(polozka); }));
    auto *vyber = new QVBoxLayout(GroupBoxVyberFarmy);
    vyber->addWidget(ComboBoxNFarmy);

    VytvorDetaily();

    DBNavigatorNFarmy =
        new TNavigatorTabulky(DBGridNFarmy, TNavigatorTabulky::Pohyb + QList{TNavigatorTabulky::Potvrd}, this);
    DBNavigatorNFarmy->setObjectName(QStringLiteral("DBNavigatorNFarmy"));
    // Before the navigator stores the row, the typed details are copied into it.
    DBNavigatorNFarmy->PrenesUpravy = [this](int riadok) { PrenesDetaily(riadok); };
    // Each row the navigator shows refills the details.
    connect(DBNavigatorNFarmy, &TNavigatorTabulky::RiadokZobrazeny, this,
            ChranenaObsluha([this](int riadok) { ZobrazDetaily(riadok); }));

    BitBtnUloz = new QPushButton(QStringLiteral("Ulož zmeny detailov farmy"), this);
    BitBtnUloz->setObjectName(QStringLiteral("BitBtnUloz"));
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }));
    BitBtnOK = new QPushButton(QStringLiteral("Ulož výber farmy"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    connect(BitBtnOK, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnOKClick(); }));

    auto *tlacidla = new QHBoxLayout;
    tlacidla->addWidget(BitBtnUloz);
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtnOK);
    // The list with its navigator beside the details, so that both fit a small screen.
    auto *farmy = new QVBoxLayout;
    farmy->addWidget(GroupBoxZoznamFarmy, 1);
    farmy->addWidget(DBNavigatorNFarmy);
    farmy->addWidget(GroupBoxVyberFarmy);
    auto *detaily = new QVBoxLayout;
    detaily->addWidget(GroupBoxDetaily);
    detaily->addStretch();
    detaily->addLayout(tlacidla);
    auto *rozlozenie = new QHBoxLayout(this);
    // The list column and the details column share the width 1:2.
    rozlozenie->addLayout(farmy, 1);
    rozlozenie->addLayout(detaily, 2);
    resize(960, 560);
    // Enter moves on through the details; "Ulož výber farmy" is pressed, not defaulted.
    PosunNaEnter(this);
}

void TFormNaseFarmy::VytvorDetaily()
{
    GroupBoxDetaily = new QGroupBox(QStringLiteral("Detaily farmy"), this);
    GroupBoxDetaily->setObjectName(QStringLiteral("GroupBoxDetaily"));
    DBTextCisFarmy = new QLabel(GroupBoxDetaily);
    DBTextCisFarmy->setObjectName(QStringLiteral("DBTextCisFarmy"));
    DBTextCisFarmy->setToolTip(QStringLiteral("Registračné číslo aktuálnej farmy"));

    auto *farma = new QFormLayout;
    auto *drzitel = new QFormLayout;
    farma->addRow(QStringLiteral("Register"), DBTextCisFarmy);
    QWidget *predosly = nullptr;
    for (const TDetail &detail : Detaily) {
        auto *edit = new QLineEdit(GroupBoxDetaily);
        // Named after its column; for example, column DMeno gives DBEditDMeno, the same name as
        // the member that holds the edit.
        edit->setObjectName(QStringLiteral("DBEdit") + QLatin1String(detail.stlpec));
        ViazNaStlpec(edit, m_dm.ADOConnectionVuradeDE(), "FarlLic", detail.stlpec);
        // Stores the edit in the member that the table names, so every DBEdit member exists once
        // the loop has finished.
        this->*detail.edit = edit;
        // Keeper rows go to the right-hand form and farm rows to the left; a heading row opens
        // each section.
        QFormLayout *strana = detail.drzitel ? drzitel : farma;
        if (detail.nadpis)
            strana->addRow(Nadpis(detail.nadpis, GroupBoxDetaily));
        strana->addRow(QString::fromUtf8(detail.popis), edit);
        // Tab moves in table order, down the farm column and then down the keeper column.
        if (predosly)
            setTabOrder(predosly, edit);
        predosly = edit;
    }
    // Set only after the loop, because DBEditNazov is created inside it.
    DBEditNazov->setToolTip(QStringLiteral("názov aktuálnej farmy"));

    auto *rozlozenie = new QHBoxLayout(GroupBoxDetaily);
    rozlozenie->addLayout(farma);
    rozlozenie->addSpacing(20);
    rozlozenie->addLayout(drzitel);
}

// The list with its navigator, or the drop-down choice with its button.
void TFormNaseFarmy::NastavRezim(bool zoznam)
{
    GroupBoxZoznamFarmy->setVisible(zoznam);
    DBNavigatorNFarmy->setVisible(zoznam);
    GroupBoxVyberFarmy->setVisible(!zoznam);
    BitBtnOK->setVisible(!zoznam);
    setWindowTitle(zoznam ? QStringLiteral("Licenčné farmy - zoznam fariem")
                          : QStringLiteral("Licenčné farmy - vyber aktualnej farmy"));
}

bool TFormNaseFarmy::PripravZoznam()
{
    if (!JeFarma())
        return false;
    NastavRezim(true);
    // An empty filter lists every farm.
    ADOQueryFarLic2->setFilter(QString());
    return DBNavigatorNFarmy->Otvor();
}

bool TFormNaseFarmy::PripravVyber()
{
    NastavRezim(false);

    // Blocks currentIndexChanged while the box is cleared, filled and positioned, so the farm is
    // opened only once, by the explicit call below.
    const QSignalBlocker bezZmeny(ComboBoxNFarmy);
    ComboBoxNFarmy->clear();
    if (!Chranene([&] {
        // A farm without a name is still listed by its number.
        for (const auto &[farma, id] : ZoznamVlastnychFariem(m_dm.ADOConnectionVuradeDE()))
            ComboBoxNFarmy->addItem(farma, id);
    }))
        return false;
    if (ComboBoxNFarmy->count() == 0) {
        HlasBezFariem();
        return false;
    }
    // Without a current farm among them the first farm is shown, so that
    // "Ulož výber farmy" never makes a missing farm current.
    ComboBoxNFarmy->setCurrentIndex(qMax(ComboBoxNFarmy->findData(m_hlavny.AktFarmaID), 0));
    OtvorFarmu(ComboBoxNFarmy->currentData().toInt());
    return true;
}

bool TFormNaseFarmy::JeFarma()
{
    bool jeFarma = false;
    // The message appears only when the check ran and found no farm; a failed check returns false
    // without it.
    if (Chranene([&] { jeFarma = m_dm.JeVlastnaFarma(); }) && !jeFarma)
        HlasBezFariem();
    return jeFarma;
}

void TFormNaseFarmy::OtvorFarmu(int farmaId)
{
    // For example, Farma_ID=12 keeps just that farm, so the navigator's row is the chosen farm.
    ADOQueryFarLic2->setFilter((TSqlText("Farma_ID=") << SqlCislo(farmaId)).Sql());
    DBNavigatorNFarmy->Otvor();
}

void TFormNaseFarmy::ComboBoxNaseFarmyChange(int polozka)
{
    // -1 comes when the box is emptied, and then no farm is opened.
    if (polozka >= 0)
        OtvorFarmu(ComboBoxNFarmy->itemData(polozka).toInt());
}

void TFormNaseFarmy::ZobrazDetaily(int riadok)
{
    // Without a row the record is empty, so every detail is blanked.
    const QSqlRecord zaznam = riadok >= 0 ? ADOQueryFarLic2->record(riadok) : QSqlRecord();
    const auto text = [&zaznam](const char *stlpec) {
        // A column that the record lacks gives an empty text instead of a null value.
        return zaznam.contains(QLatin1String(stlpec)) ? zaznam.value(QLatin1String(stlpec)).toString() : QString();
    };
    DBTextCisFarmy->setText(text("CisFarmy"));
    for (const TDetail &detail : Detaily)
        (this->*detail.edit)->setText(text(detail.stlpec));
}

// What the user typed into the details goes into the shown row of the farm
// query, to be stored with it.
void TFormNaseFarmy::PrenesDetaily(int riadok)
{
    for (const TDetail &detail : Detaily) {
        const QLineEdit *edit = this->*detail.edit;
        // Untouched edits are skipped, so those columns keep the values the model already holds.
        if (edit->isModified())
            ADOQueryFarLic2->setData(
                ADOQueryFarLic2->index(riadok, ADOQueryFarLic2->fieldIndex(QLatin1String(detail.stlpec))),
                edit->text());
    }
}

QVariant TFormNaseFarmy::Hodnota(const char *stlpec) const
{
    const int riadok = DBNavigatorNFarmy->Riadok();
    // A null QVariant when no row is current.
    return riadok < 0 ? QVariant() : ADOQueryFarLic2->record(riadok).value(QLatin1String(stlpec));
}

void TFormNaseFarmy::BitBtnUlozClick()
{
    UlozDetaily();
}

// False after the error box when the change is refused.
bool TFormNaseFarmy::UlozDetaily()
{
    const int riadok = DBNavigatorNFarmy->Riadok();
    // With no farm shown there is nothing to store, and closing can go on.
    if (riadok < 0)
        return true;
    const TDetailFarmy precitany = DetailFarmy(ADOQueryFarLic2->Precitany(riadok));
    // Starts from the row as read and overwrites every detail field from its edit, modified or
    // not; fields without an edit keep their read values, FarmaId among them.
    TDetailFarmy detail = precitany;
    for (const TDetail &d : Detaily)
        detail.*d.pole = (this->*d.edit)->text();
    std::optional<TOdmietnutieFarmy> odmietnutie;
    // Saved directly through the connection, not through the model; UlozDetailFarmy compares the
    // new values with precitany and may refuse the change.
    if (!Chranene([&] { odmietnutie = UlozDetailFarmy(m_dm.ADOConnectionVuradeDE(), precitany, detail); }))
        return false;
    if (odmietnutie) {
        UkazSpravu(odmietnutie->Sprava, windowTitle(), odmietnutie->Ikona);
        return false;
    }
    // Confirmed once the change is committed, not while it could still fail.
    UkazSpravu(QStringLiteral("Zmeny boli uložené."), windowTitle(), TIkona::Informacia);
    // The model is read again, so the grid and the details show what was stored.
    DBNavigatorNFarmy->Otvor();
    // The main window shows the current farm's name and hands it to the
    // other windows: a renamed current farm is renamed there too.
    if (detail.FarmaId == m_hlavny.AktFarmaID) {
        m_hlavny.AktNazovFarmy = detail.Nazov;
        m_hlavny.ZobrazAktFarmu();
    }
    return true;
}

void TFormNaseFarmy::BitBtnOKClick()
{
    if (DBNavigatorNFarmy->Riadok() < 0)
        return;
    // The current farm is changed by the registration number from the shown row, which is the farm
    // chosen in the drop-down because of the filter.
    m_hlavny.ZmenAktFarmu(Hodnota("CisFarmy").toString());
}

void TFormNaseFarmy::done(int vysledok)
{
    // The callback stores the details; when it returns false, for example after a refusal, the
    // dialog stays open.
    if (DBNavigatorNFarmy->PotvrdZatvorenie(QStringLiteral("Údaje farmy boli zmenené. Uložiť zmeny ?"),
                                            [this] { return UlozDetaily(); }))
        QDialog::done(vysledok);
}

void TFormNaseFarmy::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_hlavny.SkryPohlady();
}
