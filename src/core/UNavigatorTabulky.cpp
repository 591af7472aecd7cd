/*
 * Builds a row of tool buttons from the popisy table, one per requested TTlacidlo, and routes each
 * click through Stlac. It follows the grid's selection model: when the current row changes, the
 * row left behind is stored through UlozRiadok. After a store or delete, every row is fetched
 * again and the wanted row is found again by its primary key. Whenever the navigator moves the
 * grid or changes the model itself, it sets m_presun for that scope, so these moves trigger no
 * store. When the grid's model is not a QSqlTableModel, m_tabulka is null, no row has a key, and
 * only the moving buttons are enabled.
 */
#include "UChybyServera.h"
#include "UNavigatorTabulky.h"

#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QTableView>
#include <QToolButton>

#include "USpravy.h"
#include "USql.h"

namespace {

struct TPopisTlacidla
{
    // The button's object name; znak is its text and hint its tooltip.
    const char *nazov;
    const char *znak;
    const char *hint;
};

// In the order of TTlacidlo.
const TPopisTlacidla popisy[] = {
    {"Prvy", "|◀", "Prvý záznam"},
    {"Predchadzajuci", "◀", "Predchádzajúci záznam"},
    {"Nasledujuci", "▶", "Následujúci záznam"},
    {"Posledny", "▶|", "Posledný záznam"},
    {"Vloz", "+", "Vlož záznam"},
    {"Vymaz", "−", "Vymaž záznam"},
    {"Oprav", "▲", "Oprav záznam"},
    {"Potvrd", "✓", "Potvrdenie opravy"},
    {"Zrus", "✗", "Zrušenie opravy"},
    {"Obnov", "↻", "Ulož dáta"},
};

} // namespace

TNavigatorTabulky::TNavigatorTabulky(QTableView *grid, const QList<TTlacidlo> &tlacidla, QWidget *parent)
    : QWidget(parent), m_grid(grid), m_model(qobject_cast<QSqlQueryModel *>(grid->model())),
      m_tabulka(qobject_cast<QSqlTableModel *>(grid->model()))
{
    Q_ASSERT(m_model);
    if (m_tabulka) {
        // OnManualSubmit keeps every edit pending until submitAll in UlozRiadok or VymazClick.
        // Only the first field of the primary key is used as the row's key.
        Q_ASSERT(m_tabulka->editStrategy() == QSqlTableModel::OnManualSubmit);
        m_stlpecKluca = m_tabulka->primaryKey().fieldName(0);
    }
    auto *rozlozenie = new QHBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->setSpacing(0);
    for (const TTlacidlo tlacidlo : tlacidla) {
        // popisy is indexed by the enum value, so its entries must keep the order of TTlacidlo.
        const TPopisTlacidla &popis = popisy[tlacidlo];
        auto *tlacidloNavigatora = new QToolButton(this);
        tlacidloNavigatora->setObjectName(QString::fromLatin1(popis.nazov));
        tlacidloNavigatora->setText(QString::fromUtf8(popis.znak));
        tlacidloNavigatora->setToolTip(QString::fromUtf8(popis.hint));
        tlacidloNavigatora->setMinimumWidth(28);
        connect(tlacidloNavigatora, &QToolButton::clicked, this, [this, tlacidlo] { Stlac(tlacidlo); });
        rozlozenie->addWidget(tlacidloNavigatora);
        m_tlacidla << qMakePair(tlacidlo, tlacidloNavigatora);
    }
    rozlozenie->addStretch();

    // The grid stays in the user's column when the navigator shows a row again.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &novy) {
        // Stlpec() uses the remembered column when the navigator later selects a row itself.
        if (novy.isValid())
            m_stlpec = novy.column();
        NastavTlacidla();
    });
    // Leaving a row for another, by mouse, keyboard or the buttons, stores it.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &novy, const QModelIndex &stary) {
                // stary is invalid when there was no current row, and then -1 is passed, which
                // stores only whatever change is already pending in the table.
                if (!m_presun)
                    UlozRiadok(stary.isValid() ? stary.row() : -1, novy.isValid() ? novy.row() : -1);
            });
    // Row counts change on reset, insertion and removal, so the enabled state of the buttons is
    // worked out again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TNavigatorTabulky::NastavTlacidla);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TNavigatorTabulky::NastavTlacidla);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &TNavigatorTabulky::NastavTlacidla);
    NastavTlacidla();
}

QToolButton *TNavigatorTabulky::Tlacidlo(TTlacidlo tlacidlo) const
{
    for (const auto &[druh, tlacidloNavigatora] : m_tlacidla) {
        if (druh == tlacidlo)
            return tlacidloNavigatora;
    }
    return nullptr;
}

void TNavigatorTabulky::Stlac(TTlacidlo tlacidlo)
{
    switch (tlacidlo) {
    case Prvy: ChodNa(0); break;
    // From -1 (no row) this asks for -2, and from the first row for -1; ChodNa ignores both.
    case Predchadzajuci: ChodNa(Riadok() - 1); break;
    case Nasledujuci: ChodNa(Riadok() + 1); break;
    case Posledny: ChodNa(m_model->rowCount() - 1); break;
    case Vloz: VlozClick(); break;
    case Vymaz: VymazClick(); break;
    case Oprav: OpravClick(); break;
    case Potvrd: Uloz(); break;
    case Zrus: ZrusClick(); break;
    case Obnov: ObnovClick(); break;
    }
}

bool TNavigatorTabulky::Otvor()
{
    // The key is taken before reading, since row numbers change. A row that is gone gives -1,
    // which Zobraz turns into the first row.
    const QVariant kluc = Kluc(Riadok());
    const bool nacitana = Nacitaj();
    Zobraz(RiadokKluca(kluc));
    return nacitana;
}

bool TNavigatorTabulky::Uloz()
{
    PrevezmiEditor();
    // Source and target are the same row, so after the store the grid follows that row by its key.
    return UlozRiadok(Riadok(), Riadok());
}

int TNavigatorTabulky::Riadok() const
{
    const QModelIndex aktualny = m_grid->currentIndex();
    return aktualny.isValid() ? aktualny.row() : -1;
}

void TNavigatorTabulky::ChodNa(int riadok)
{
    // Without m_presun the move below reaches currentRowChanged, so the row being left is stored
    // there.
    if (riadok < 0 || riadok >= m_model->rowCount() || riadok == Riadok())
        return;
    PrevezmiEditor();
    m_grid->selectionModel()->setCurrentIndex(m_model->index(riadok, Stlpec()),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool TNavigatorTabulky::PotvrdZatvorenie(const QString &otazka, const std::function<bool()> &uloz)
{
    if (!JeZmena())
        return true;
    switch (UkazSpravu(otazka, window()->windowTitle(), TIkona::Otazka, TTlacidla::AnoNieZrusit, TOdpoved::Ano)) {
    case TOdpoved::Ano: return uloz ? uloz() : Uloz();
    case TOdpoved::Nie: ZrusClick(); return true;
    // Zrušiť, or closing the box without an answer, keeps the window open.
    default: return false;
    }
}

void TNavigatorTabulky::VlozClick()
{
    // A pending change that cannot be stored blocks the insertion, so at most one row is unstored
    // at a time.
    if (!Uloz())
        return;
    // The new row goes above the shown row, or at 0 in an empty list. m_presun keeps the shifting
    // current row from triggering a store.
    const int riadok = qMax(Riadok(), 0);
    {
        const QScopedValueRollback<bool> presun(m_presun, true);
        if (!m_tabulka->insertRow(riadok)) {
            ChybaTabulky();
            return;
        }
    }
    Zobraz(riadok);
    m_grid->setFocus();
    m_grid->edit(m_grid->currentIndex());
}

void TNavigatorTabulky::VymazClick()
{
    PrevezmiEditor();
    const int riadok = Riadok();
    if (riadok < 0 || !(PotvrdVymazanie ? PotvrdVymazanie(riadok) : PotvrdVymazanieZaznamu()))
        return;
    {
        const QScopedValueRollback<bool> presun(m_presun, true);
        // A deletion is sent at once. If it fails, revertRow puts the row back and the grid
        // returns to it.
        if (!m_tabulka->removeRow(riadok) || !m_tabulka->submitAll()) {
            ChybaTabulky();
            m_tabulka->revertRow(riadok);
            NastavRiadok(riadok);
            return;
        }
    }
    DocitajVsetko();
    // Shows the row that moved into the deleted row's place. After deleting the last of 5 rows
    // (index 4), 4 rows remain and qBound picks index 3.
    Zobraz(riadok);
}

void TNavigatorTabulky::OpravClick()
{
    m_grid->setFocus();
    m_grid->edit(m_grid->currentIndex());
}

void TNavigatorTabulky::ZrusClick()
{
    const QModelIndex aktualny = m_grid->currentIndex();
    if (QWidget *editor = aktualny.isValid() ? m_grid->indexWidget(aktualny) : nullptr)
        emit m_grid->itemDelegateForIndex(aktualny)->closeEditor(editor, QAbstractItemDelegate::NoHint);
    const int riadok = Riadok();
    // Read before revertAll, which removes inserted rows and shifts the positions of the others.
    const QVariant kluc = Kluc(riadok);
    {
        const QScopedValueRollback<bool> presun(m_presun, true);
        m_tabulka->revertAll();
    }
    // A new row is gone again: the row that now stands in its place is shown.
    const int riadokKluca = RiadokKluca(kluc);
    Zobraz(riadokKluca >= 0 ? riadokKluca : riadok);
}

void TNavigatorTabulky::ObnovClick()
{
    // The list is read again only after the store succeeded, so select() cannot throw away typed
    // changes.
    if (Uloz())
        Otvor();
}

// Stores the pending changes of `riadok`, then shows the row `ciel` (which
// may be `riadok` itself). The rows are read again after a store, so both are
// found again by their keys; a new row takes the key the server gave it.
bool TNavigatorTabulky::UlozRiadok(int riadok, int ciel)
{
    // Runs for any shown row, even over a read-only list, before the dirty check, so edits outside
    // the grid count as changes.
    if (riadok >= 0 && PrenesUpravy)
        PrenesUpravy(riadok);
    if (!m_tabulka || !m_tabulka->isDirty()) {
        // Nothing to store: the grid has already moved, so the move is only announced.
        emit RiadokZobrazeny(ciel);
        return true;
    }
    // Both keys are taken now, because the list is read again after submitAll and row numbers may
    // change.
    QVariant klucRiadku = Kluc(riadok);
    const QVariant klucCiela = Kluc(ciel);
    bool ulozene;
    {
        const QScopedValueRollback<bool> presun(m_presun, true);
        ulozene = m_tabulka->submitAll();
    }
    if (!ulozene) {
        ChybaTabulky();
        // Returns the grid to the refused row without a second store attempt, keeping the typed
        // values.
        NastavRiadok(riadok);
        return false;
    }
    // A new row has no key until the server gives one. LAST_INSERT_ID() returns the auto-increment
    // value of this connection. If that query fails, the key stays null and the first row is
    // shown.
    if (klucRiadku.isNull()) {
        QSqlQuery posledny(m_tabulka->database());
        if (posledny.exec(QStringLiteral("SELECT LAST_INSERT_ID()")) && posledny.next())
            klucRiadku = posledny.value(0);
    }
    DocitajVsetko();
    // When the row was stored for its own sake (Uloz), the grid follows it by its key; when
    // leaving it for another row, the grid follows the target's key.
    Zobraz(RiadokKluca(ciel == riadok ? klucRiadku : klucCiela));
    return true;
}

// Whether the shown row holds anything not stored: what its cell editor and
// the edits of the row (PrenesUpravy) hold is handed to the table first.
bool TNavigatorTabulky::JeZmena()
{
    PrevezmiEditor();
    const int riadok = Riadok();
    if (riadok >= 0 && PrenesUpravy)
        PrenesUpravy(riadok);
    return m_tabulka && m_tabulka->isDirty();
}

bool TNavigatorTabulky::Nacitaj()
{
    // select() resets the model and moves the current index, which must not store anything.
    const QScopedValueRollback<bool> presun(m_presun, true);
    bool nacitany = true;
    if (m_tabulka) {
        nacitany = m_tabulka->select();
    } else if (NacitajZoznam) {
        NacitajZoznam();
        // The callback returns nothing, so its success is judged by the model's last error.
        nacitany = !m_model->lastError().isValid();
    }
    if (!nacitany) {
        ChybaTabulky();
        return false;
    }
    DocitajVsetko();
    return true;
}

// The model fetches a big list in parts; the rows are looked up by key and
// Last must reach the real last row, so all of them are wanted.
void TNavigatorTabulky::DocitajVsetko()
{
    while (m_model->canFetchMore())
        m_model->fetchMore();
}

// A value still typed in the grid's cell editor belongs to the row as well.
void TNavigatorTabulky::PrevezmiEditor()
{
    const QModelIndex aktualny = m_grid->currentIndex();
    QWidget *editor = aktualny.isValid() ? m_grid->indexWidget(aktualny) : nullptr;
    if (!editor)
        return;
    QAbstractItemDelegate *delegat = m_grid->itemDelegateForIndex(aktualny);
    emit delegat->commitData(editor);
    emit delegat->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QVariant TNavigatorTabulky::Kluc(int riadok) const
{
    // Over a read-only list every key is null, so RiadokKluca gives -1 and a re-read list shows
    // its first row.
    if (!m_tabulka || riadok < 0 || riadok >= m_tabulka->rowCount())
        return {};
    // The column is found by field name, so the key column may stand anywhere and may be hidden.
    return m_tabulka->data(m_tabulka->index(riadok, m_tabulka->fieldIndex(m_stlpecKluca)));
}

int TNavigatorTabulky::RiadokKluca(const QVariant &kluc) const
{
    if (kluc.isNull())
        return -1;
    // A linear scan over all rows; DocitajVsetko has fetched them beforehand.
    for (int riadok = 0; riadok < m_model->rowCount(); ++riadok) {
        if (Kluc(riadok) == kluc)
            return riadok;
    }
    return -1;
}

// The user's column, or the first one the grid shows.
int TNavigatorTabulky::Stlpec() const
{
    // A remembered column that is now hidden falls back to the first visible column, or to 0 when
    // every column is hidden.
    if (m_stlpec >= 0 && !m_grid->isColumnHidden(m_stlpec))
        return m_stlpec;
    for (int stlpec = 0; stlpec < m_model->columnCount(); ++stlpec) {
        if (!m_grid->isColumnHidden(stlpec))
            return stlpec;
    }
    return 0;
}

void TNavigatorTabulky::NastavRiadok(int riadok)
{
    // Selecting a row here, such as after a refused store, must not start another store.
    const QScopedValueRollback<bool> presun(m_presun, true);
    if (riadok < 0) {
        m_grid->selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_model->index(riadok, Stlpec());
    m_grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->scrollTo(index);
}

// Shows the row (the nearest one when it is gone, the first when none is given).
void TNavigatorTabulky::Zobraz(int riadok)
{
    const int pocet = m_model->rowCount();
    // With 10 rows, 12 becomes 9 and -1 becomes 0; with no rows, the selection is cleared and -1
    // is announced.
    riadok = pocet == 0 ? -1 : qBound(0, riadok, pocet - 1);
    NastavRiadok(riadok);
    emit RiadokZobrazeny(riadok);
}

// Moving is offered where there is a row to move to; editing only over a table.
void TNavigatorTabulky::NastavTlacidla()
{
    const int riadok = Riadok();
    const int posledny = m_model->rowCount() - 1;
    const bool menitelna = m_tabulka != nullptr;
    for (const auto &[druh, tlacidlo] : m_tlacidla) {
        switch (druh) {
        case Prvy:
        // With no current row (-1), these two buttons are off, while the two below are on whenever
        // the list has rows (-1 < 2 with 3 rows).
        case Predchadzajuci: tlacidlo->setEnabled(riadok > 0); break;
        case Nasledujuci:
        case Posledny: tlacidlo->setEnabled(riadok < posledny); break;
        case Vymaz:
        case Oprav: tlacidlo->setEnabled(menitelna && riadok >= 0); break;
        case Vloz:
        case Potvrd:
        case Zrus: tlacidlo->setEnabled(menitelna); break;
        // Refresh is never disabled here, since it also works over a read-only list.
        case Obnov: break;
        }
    }
}

bool TNavigatorTabulky::PotvrdVymazanieZaznamu()
{
    // The default button is Nie, so Enter keeps the row.
    return UkazSpravu(QStringLiteral("Vymazať záznam ?"), window()->windowTitle(), TIkona::Otazka, TTlacidla::AnoNie,
                      TOdpoved::Nie) == TOdpoved::Ano;
}

void TNavigatorTabulky::ChybaTabulky()
{
    // m_model is the same object as m_tabulka over a table, so table errors are read from it as
    // well.
    UkazChybu(SlovenskaChyba(m_model->lastError()));
}
