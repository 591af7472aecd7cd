/*
 * Builds the code-list dialog. Four read-only tabs sit on QSqlQueryModel lists over the
 * SqlCiselnika queries, and one editable tab shows the linie table through a TZdielanaTabulka with
 * manual submit. PridajZalozku makes each tab as a new page of PageControlCiselniky, with a grid
 * and its TNavigatorTabulky. The read-only navigators get a NacitajZoznam callback that reruns
 * their query. FormActivate, on each show the program asks for, calls Otvor on every navigator and
 * then sizes the columns. done closes only when the linie navigator's Uloz succeeds.
 */
#include "FCiselniky.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QSqlQueryModel>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UCiselniky.h"
#include "UOvladanie.h"
#include "UZdielanaTabulka.h"

TFormCiselniky::TFormCiselniky(TDataModuleHlavny &dm, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormCiselniky"));
    setWindowTitle(QStringLiteral("Číselníky"));
    resize(760, 480);

    PageControlCiselniky = new QTabWidget(this);
    PageControlCiselniky->setObjectName(QStringLiteral("PageControlCiselniky"));
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(PageControlCiselniky);

    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    const auto zoznam = [this, &db](const QString &nazov, const QString &titulok, const QString &sql,
                                    const QStringList &titulky, const QList<TNavigatorTabulky::TTlacidlo> &tlacidla,
                                    QSqlQueryModel *&model, QTableView *&grid, TNavigatorTabulky *&navigator) {
        model = new QSqlQueryModel(this);
        model->setObjectName(QStringLiteral("ADOTable") + nazov);
        PridajZalozku(nazov, titulok, model, tlacidla, grid, navigator);
        // Read-only tabs: no cell opens an editor, whatever buttons the navigator has.
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Captures the model, query, titles and connection by value, so the callback stays usable
        // after the constructor's locals are gone.
        navigator->NacitajZoznam = [model, sql, titulky, db] {
            model->setQuery(sql, db);
            // Titles are set by column position after every query. With an empty title list, as
            // for breeds and colours, the grid shows the query's own column names.
            for (int i = 0; i < titulky.size(); ++i)
                model->setHeaderData(i, Qt::Horizontal, titulky[i]);
        };
    };
    zoznam(QStringLiteral("Kody"), QStringLiteral("Kódy udalosti"),
           SqlCiselnikaKodov,
           {QStringLiteral("Kod - Popis"), QStringLiteral("Typ"), QStringLiteral("Poznámka"), QStringLiteral("platný")},
           TNavigatorTabulky::Vsetky, ADOTableKody, DBGridKody, DBNavigatorKody);
    zoznam(QStringLiteral("Staty"), QStringLiteral("Štáty"),
           SqlCiselnikaStatov,
           {QStringLiteral("Kód štátu"), QStringLiteral("Názov štátu"), QStringLiteral("EU")},
           TNavigatorTabulky::Pohyb, ADOTableStaty, DBGridStaty, DBNavigatorStaty);
    zoznam(QStringLiteral("Plemena"), QStringLiteral("Plemená"),
           SqlCiselnikaPlemien, {}, TNavigatorTabulky::Pohyb, ADOTablePlemena,
           DBGridPlemena, DBNavigatorPlemena);
    zoznam(QStringLiteral("Farby"), QStringLiteral("Farby"), SqlCiselnikaFarieb, {},
           TNavigatorTabulky::Pohyb, ADOTableFarby, DBGridFarby, DBNavigatorFarby);

    ADOTableLinie = new TZdielanaTabulka(this, db);
    ADOTableLinie->setObjectName(QStringLiteral("ADOTableLinie"));
    // Edits stay in the model until the navigator saves them, which is what done relies on to keep
    // unsaved rows.
    ADOTableLinie->setEditStrategy(QSqlTableModel::OnManualSubmit);
    ADOTableLinie->setTable(QStringLiteral("linie"));
    // Sorted by the first column of linie.
    ADOTableLinie->setSort(0, Qt::AscendingOrder);
    PridajZalozku(QStringLiteral("Linie"), QStringLiteral("Linie býkov"), ADOTableLinie, TNavigatorTabulky::Vsetky,
                  DBGridLinie, DBNavigatorLinie);
    ViazBunkyNaStlpce(DBGridLinie);
    // Any key, a double click or the edit key opens a cell for typing.
    DBGridLinie->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
}

// A tab with a grid over the list and its navigator under it.
void TFormCiselniky::PridajZalozku(const QString &nazov, const QString &titulok, QSqlQueryModel *model,
                                   const QList<TNavigatorTabulky::TTlacidlo> &tlacidla, QTableView *&grid,
                                   TNavigatorTabulky *&navigator)
{
    auto *zalozka = new QWidget(PageControlCiselniky);
    zalozka->setObjectName(QStringLiteral("TabSheet") + nazov);
    grid = new QTableView(zalozka);
    grid->setObjectName(QStringLiteral("DBGrid") + nazov);
    grid->setModel(model);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Rows are the font height plus 6 pixels: a 14-pixel font gives 20-pixel rows.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    navigator = new TNavigatorTabulky(grid, tlacidla, zalozka);
    navigator->setObjectName(QStringLiteral("DBNavigator") + nazov);
    auto *rozlozenie = new QVBoxLayout(zalozka);
    rozlozenie->addWidget(grid);
    rozlozenie->addWidget(navigator);
    PageControlCiselniky->addTab(zalozka, titulok);
}

void TFormCiselniky::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as restoring a minimised window, does not reread the lists; only a
    // show from the program does.
    if (!event->spontaneous())
        FormActivate();
}

void TFormCiselniky::FormActivate()
{
    for (TNavigatorTabulky *navigator :
         {DBNavigatorKody, DBNavigatorStaty, DBNavigatorPlemena, DBNavigatorFarby, DBNavigatorLinie})
        navigator->Otvor();
    for (QTableView *grid : {DBGridKody, DBGridStaty, DBGridPlemena, DBGridFarby, DBGridLinie})
        grid->resizeColumnsToContents();
}

void TFormCiselniky::done(int vysledok)
{
    // When the save fails, done is not passed on and the dialog stays open.
    if (DBNavigatorLinie->Uloz())
        QDialog::done(vysledok);
}
