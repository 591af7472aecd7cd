/*
 * Lists the current farm's movements that are not yet in a confirmed change report, and colours a
 * row red once its day count (Dni) passes LehotaHlasenia. OtvorTerminy runs the query, walks it
 * once to count all rows and the late ones, then hands it to the grid. The label under the grid
 * shows both counts.
 */
#include "FFarmaZalozky.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UExportMriezky.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USql.h"
#include "UStlpce.h"

namespace {

const QList<TStlpecMriezky> stlpceTerminov = {
    {"ZVStat", "Zv štát"}, {"JCNARV", "Zviera číslo"}, {"Kod", "Udalosť"}, {"DatUdal", "Dátum udalosti"},
    {"DatumEvid", "Zapísané"}, {"Dni", "Dní od udalosti"}, {"Stav", "Stav"}};

// The waiting movements; the late ones in red.
class TModelTerminov : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;

    // Only the foreground role is changed, and it is checked per cell, so the whole row of a late
    // movement turns red; every other role comes from the base model.
    QVariant data(const QModelIndex &index, int role) const override
    {
        // A movement at exactly LehotaHlasenia days is not yet late; one day more turns it red.
        if (role == Qt::ForegroundRole && record(index.row()).value(QStringLiteral("Dni")).toInt() > LehotaHlasenia)
            return QBrush(Qt::red);
        return QSqlQueryModel::data(index, role);
    }
};

} // namespace

TZalozkaTerminy::TZalozkaTerminy(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : TZalozkaFarmy("TabSheetTerminy", dm, hlavny, parent), m_terminy(new TModelTerminov(this))
{
    DBGridTerminy = MriezkaZalozky(this, "DBGridTerminy");
    LabelTerminy = Pomenovany("LabelTerminy", new QLabel(this));
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(new QLabel(QStringLiteral("Pohyby, ktoré ešte nie sú v potvrdenom hlásení zmien "
                                                    "(lehota na nahlásenie je %1 dní):").arg(LehotaHlasenia), this));
    rozlozenie->addWidget(DBGridTerminy, 1);
    auto *spodok = new QHBoxLayout;
    spodok->addWidget(LabelTerminy, 1);
    spodok->addWidget(TlacidloExportu(DBGridTerminy, QStringLiteral("Terminy hlasenia"), m_dm.Nastavenia().Koren, this));
    rozlozenie->addLayout(spodok);
}

void TZalozkaTerminy::OtvorTerminy()
{
    QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
    PripravTerminy(dotaz, m_hlavny.AktFarmaID);
    Otvor(dotaz);
    int neskoro = 0;
    int spolu = 0;
    // Uses the same test as the model, so the label's late count matches the red rows.
    while (dotaz.next()) {
        ++spolu;
        // The comparison adds 1 when the movement is late and 0 otherwise.
        neskoro += dotaz.value(QStringLiteral("Dni")).toInt() > LehotaHlasenia;
    }
    ZobrazVMriezke(DBGridTerminy, m_terminy, std::move(dotaz), stlpceTerminov);
    LabelTerminy->setText(QStringLiteral("Nenahlásených pohybov: %1, z toho po termíne: %2").arg(spolu).arg(neskoro));
}
