/*
 * Writes the list behind a grid to a spreadsheet file. The button's click handler picks a file
 * under the Vystup folder, calls ExportujMriezku under a wait cursor, and then reports the row
 * count with OznamExportu. ExportujMriezku takes the visible columns in on-screen order from the
 * grid's header. For a TZoznam model it reads all rows through the query that OtvorVsetky returns
 * and names columns by their record fields; for any other model it exports the model's own rows.
 */
#include "UExportMriezky.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTreeView>

#include "UExport.h"
#include "USpravy.h"
#include "USql.h"
#include "UZoznam.h"

namespace {

const QString titulokExportu = QStringLiteral("Export do Excelu");

// Only table and tree views are handled. Any other view yields null, and the caller then takes
// every model column in model order, with none hidden.
QHeaderView *Hlavicka(QAbstractItemView *mriezka)
{
    if (auto *tabulka = qobject_cast<QTableView *>(mriezka))
        return tabulka->horizontalHeader();
    if (auto *strom = qobject_cast<QTreeView *>(mriezka))
        return strom->header();
    return nullptr;
}

// The model's columns as the grid shows them, left to right.
QList<int> UkazaneStlpce(QAbstractItemView *mriezka)
{
    QList<int> stlpce;
    QHeaderView *hlavicka = Hlavicka(mriezka);
    const int pocet = mriezka->model()->columnCount();
    // Walks visual positions, so a column the user dragged left comes first. With logical columns
    // 0, 1, 2 shown as 2, 0, 1, the list is {2, 0, 1}; hidden sections are dropped.
    for (int v = 0; v < pocet; ++v) {
        const int stlpec = hlavicka ? hlavicka->logicalIndex(v) : v;
        if (!hlavicka || !hlavicka->isSectionHidden(stlpec))
            stlpce << stlpec;
    }
    return stlpce;
}

// The file chosen for the export of `nazov` in <koren>/Vystup/; empty: cancelled.
QString SuborExportu(const QString &nazov, const QString &koren)
{
    const QString adresar = QDir(koren).filePath(QStringLiteral("Vystup"));
    // mkpath also succeeds when the folder already exists, so the default path offered points into
    // an existing folder.
    QDir().mkpath(adresar);
    return Spravy().VyberSubor({true, titulokExportu, QDir(adresar).filePath(nazov + QStringLiteral(".xlsx")),
                                FilterExportu(), {}});
}

} // namespace

int ExportujMriezku(QAbstractItemView *mriezka, const QString &nazov, const QString &subor)
{
    QAbstractItemModel *model = mriezka->model();
    if (!model)
        throw TChyba(QStringLiteral("Zoznam nie je otvorený."));
    const QList<int> stlpce = UkazaneStlpce(mriezka);
    QList<TTabulkaExportu> tabulky;
    // Declared outside the branch so the query stays alive until Exportuj returns.
    QSqlQuery dotaz;
    if (auto *zoznam = qobject_cast<TZoznam *>(model)) {
        // The list read by screenfuls: the whole of it in one forward reading.
        dotaz = zoznam->OtvorVsetky();
        QList<TStlpecDotazu> mena;
        // Field names come from the record by logical column index, so the model's columns must
        // line up with the record's fields; captions come from the header.
        for (const int stlpec : stlpce)
            mena << TStlpecDotazu{zoznam->record().fieldName(stlpec), model->headerData(stlpec, Qt::Horizontal).toString()};
        tabulky << TabulkaDotazu(dotaz, mena, nazov);
    } else {
        tabulky << TabulkaModelu(*model, stlpce, nazov);
    }
    return Exportuj(tabulky, subor);
}

void OznamExportu(const QString &subor, int riadkov)
{
    UkazSpravu(QStringLiteral("Zoznam je uložený v súbore %1 (riadkov: %2).").arg(QDir::toNativeSeparators(subor)).arg(riadkov),
               titulokExportu, TIkona::Informacia);
}

QPushButton *TlacidloExportu(QAbstractItemView *mriezka, const QString &nazov, const QString &koren, QWidget *rodic)
{
    auto *tlacidlo = new QPushButton(titulokExportu, rodic);
    tlacidlo->setObjectName(mriezka->objectName() + QStringLiteral("Export"));
    tlacidlo->setToolTip(QStringLiteral("Celý zoznam do súboru pre tabuľkový procesor (XLSX alebo CSV)"));
    QObject::connect(tlacidlo, &QPushButton::clicked, tlacidlo, ChranenaObsluha([mriezka, nazov, koren] {
        const QString subor = SuborExportu(nazov, koren);
        if (subor.isEmpty())
            return;
        int riadkov = 0;
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const auto kurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            riadkov = ExportujMriezku(mriezka, nazov, subor);
        }
        OznamExportu(subor, riadkov);
    }));
    return tlacidlo;
}
