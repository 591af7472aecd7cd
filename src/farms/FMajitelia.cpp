/*
 * Shows the owners in a grid over a TTabulkaMajitelov model and serves two uses, switched by
 * NastavVyber. In editing, the navigator is shown and cells edit in place. In choosing, the grid
 * is read-only, and the button or a double click returns the current row's ICO_RC. Each showing
 * clears the last choice and reopens the list. Deleting asks first, and closing asks about unsaved
 * changes before the main data refreshes its owner assignment.
 */
#include "FMajitelia.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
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
#include "UMajitelia.h"

namespace {

// The window title and the caption of every message this window shows.
const QString titulok = QStringLiteral("Zoznam majiteľov");

// The grid's columns and their captions; other columns of vlastnik stay hidden.
const QPair<const char *, const char *> stlpce[] = {
    {"ICO_RC", "IČO"},     {"PNazov", "Názov firmy"}, {"TitulPred", "Titul pred"}, {"Meno", "Meno"},
    {"Priezvisko", "Priezvisko"}, {"TitulZa", "Titul za"}, {"ICD", "DIČ"},   {"Obec", "Obec"},
    {"Ulica", "Ulica"},    {"PCislo", "Popisné číslo"}, {"DPosta", "Pošta"},  {"PSC", "PSČ"},
    {"Telefon", "Telefón"}, {"Fax", "Fax"},           {"EMail", "Mail"},
};

// A double click chooses the owner, so it does not open a cell for editing.
constexpr QAbstractItemView::EditTriggers upravaBunky =
    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked;

} // namespace

TFormMajitelia::TFormMajitelia(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FormMajitelia"));
    setWindowTitle(titulok);

    ADOQueryMajitelia = new TTabulkaMajitelov(this, m_dm.ADOConnectionVuradeDE());
    ADOQueryMajitelia->setObjectName(QStringLiteral("ADOQueryMajitelia"));

    GroupBoxMajitelia = new QGroupBox(QStringLiteral("Zoznam majiteľov zvierat"), this);
    GroupBoxMajitelia->setObjectName(QStringLiteral("GroupBoxMajitelia"));
    DBGridMajitelia = new QTableView(GroupBoxMajitelia);
    DBGridMajitelia->setObjectName(QStringLiteral("DBGridMajitelia"));
    DBGridMajitelia->setModel(ADOQueryMajitelia);
    DBGridMajitelia->setSelectionMode(QAbstractItemView::SingleSelection);
    ViazBunkyNaStlpce(DBGridMajitelia);
    // Every column starts hidden, and only those listed in stlpce are shown again, with their
    // Slovak captions.
    for (int stlpec = 0; stlpec < ADOQueryMajitelia->columnCount(); ++stlpec)
        DBGridMajitelia->setColumnHidden(stlpec, true);
    for (const auto &[stlpec, popis] : stlpce) {
        const int index = ADOQueryMajitelia->fieldIndex(QLatin1String(stlpec));
        DBGridMajitelia->setColumnHidden(index, false);
        ADOQueryMajitelia->setHeaderData(index, Qt::Horizontal, QString::fromUtf8(popis));
    }
    // A double click runs the same choice as the button.
    connect(DBGridMajitelia, &QTableView::doubleClicked, this, ChranenaObsluha([this] { DBGridMajiteliaDblClick(); }, titulok));
    auto *skupina = new QVBoxLayout(GroupBoxMajitelia);
    skupina->addWidget(DBGridMajitelia);

    DBNavigatorMajitelia = new TNavigatorTabulky(DBGridMajitelia, TNavigatorTabulky::Vsetky, this);
    DBNavigatorMajitelia->setObjectName(QStringLiteral("DBNavigatorMajitelia"));
    DBNavigatorMajitelia->PotvrdVymazanie = [this](int riadok) { return PotvrdVymazanie(riadok); };

    BitBtnVyber = new QPushButton(QStringLiteral("Výber majiteľa"), this);
    BitBtnVyber->setObjectName(QStringLiteral("BitBtnVyber"));
    connect(BitBtnVyber, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnVyberClick(); }, titulok));

    auto *spodok = new QHBoxLayout;
    spodok->addWidget(DBNavigatorMajitelia);
    spodok->addStretch();
    spodok->addWidget(BitBtnVyber);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(GroupBoxMajitelia, 1);
    rozlozenie->addLayout(spodok);
    resize(900, 500);
    // The window starts in editing mode; Vyber switches it to choosing and never switches it back.
    NastavVyber(false);
}

void TFormMajitelia::NastavVyber(bool vyber)
{
    // The button and the navigator are never shown or enabled at the same time.
    BitBtnVyber->setVisible(vyber);
    BitBtnVyber->setEnabled(vyber);
    DBNavigatorMajitelia->setVisible(!vyber);
    DBNavigatorMajitelia->setEnabled(!vyber);
    // Without the navigator an edited row could be neither posted nor cancelled.
    DBGridMajitelia->setEditTriggers(vyber ? QAbstractItemView::NoEditTriggers : upravaBunky);
}

QString TFormMajitelia::Vyber()
{
    NastavVyber(true);
    // Only an accepted run returns m_ico; any other result gives an empty string.
    return Spravy().SpustiOkno(*this) == QDialog::Accepted ? m_ico : QString();
}

void TFormMajitelia::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Cleared on every showing, so VybraneICO never reports a choice from an earlier showing.
    m_ico.clear();
    DBNavigatorMajitelia->Otvor();
}

void TFormMajitelia::BitBtnVyberClick()
{
    // A typed company number is chosen as it is stored, padded.
    if (!DBNavigatorMajitelia->Uloz())
        return;
    // -1 when there is no current row, for example in an empty table; nothing is chosen then, and
    // the window stays open.
    const int riadok = DBNavigatorMajitelia->Riadok();
    if (riadok < 0)
        return;
    // Read after the store, so this is the value the database holds for the row.
    m_ico = ADOQueryMajitelia->record(riadok).value(QStringLiteral("ICO_RC")).toString();
    accept();
}

void TFormMajitelia::DBGridMajiteliaDblClick()
{
    BitBtnVyberClick();
}

// Animals keep their owner by Vlastnik_ID, and nothing in the database stops
// the deletion of an owner they still name: the question says so.
bool TFormMajitelia::PotvrdVymazanie(int riadok)
{
    const QSqlRecord majitel = ADOQueryMajitelia->record(riadok);
    const QString nazov = majitel.value(QStringLiteral("PNazov")).toString().trimmed().isEmpty()
                              ? majitel.value(QStringLiteral("Priezvisko")).toString() + QLatin1Char(' ') +
                                    majitel.value(QStringLiteral("Meno")).toString()
                              : majitel.value(QStringLiteral("PNazov")).toString();
    // simplified trims and collapses spaces, so a missing ICO_RC or name leaves no stray blanks in
    // the question.
    const QString popis = (majitel.value(QStringLiteral("ICO_RC")).toString() + QLatin1Char(' ') + nazov).simplified();
    int zvierat = 0;
    // A row not yet stored has no Vlastnik_ID, so there are no animals to count.
    if (!majitel.isNull(QStringLiteral("Vlastnik_ID"))) {
        // When the count fails, the deletion is refused rather than asked without the warning.
        if (!Chranene([&] {
            zvierat = PocetZvieratMajitela(m_dm.ADOConnectionVuradeDE(),
                                           majitel.value(QStringLiteral("Vlastnik_ID")).toInt());
        }))
            return false;
    }
    // Both questions default to Nie, so only an explicit Ano deletes the owner.
    if (zvierat > 0)
        return UkazSpravu(QStringLiteral("Majiteľ ") + popis + QStringLiteral(" je v registri priradený zvieratám: ") +
                              QString::number(zvierat) + QStringLiteral(".\nNaozaj ho chcete vymazať ?"),
                          titulok, TIkona::Varovanie, TTlacidla::AnoNie, TOdpoved::Nie) == TOdpoved::Ano;
    return UkazSpravu(QStringLiteral("Naozaj chcete vymazať majiteľa ") + popis + QStringLiteral(" ?"), titulok,
                      TIkona::Otazka, TTlacidla::AnoNie, TOdpoved::Nie) == TOdpoved::Ano;
}

void TFormMajitelia::done(int vysledok)
{
    // When PotvrdZatvorenie returns false, the dialog stays open with the typed row.
    if (!DBNavigatorMajitelia->PotvrdZatvorenie(QStringLiteral("Údaje majiteľa boli zmenené. Uložiť zmeny ?")))
        return;
    QDialog::done(vysledok);
    // Runs after the dialog has closed, whatever the result, so the owner assignment follows the
    // edits and deletions made here.
    Chranene([&] {
        m_hlavny.NastavPriradenieMajitela();
    });
}
