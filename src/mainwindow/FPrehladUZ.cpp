/*
 * Shows how many imported females fall under each production type, from a query run again each
 * time the dialog is shown. The change button sets the shared ZmenitUzitZam flag and accepts;
 * Koniec rejects. Because the flag is cleared on every show, the caller reads it after exec()
 * returns to learn whether the user asked for the change.
 */
#include "FPrehladUZ.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UOvladanie.h"
#include "UPrehladImportu.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "UStlpce.h"

TFormPrehladUZ::TFormPrehladUZ(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FormPrehladUZ"));
    setWindowTitle(QStringLiteral("Prehľad úžitkového zamerania"));
    setModal(true);
    ADOQueryPrehladUZ = new QSqlQueryModel(this);
    auto *skupina = new QGroupBox(QStringLiteral("Prehľad prisúvaných samíc podľa úžitkového zamerania"), this);
    DBGridPrehladUz = Pomenovany("DBGridPrehladUz", new QTableView(skupina));
    // The grid is read-only.
    DBGridPrehladUz->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(skupina))->addWidget(DBGridPrehladUz);
    BitBtn1 = Pomenovany("BitBtn1", new QPushButton(QStringLiteral("Zmena úžitkového zamerania"), this));
    BitBtn2 = Pomenovany("BitBtn2", new QPushButton(QStringLiteral("Koniec"), this));
    auto *tlacidla = new QHBoxLayout;
    tlacidla->addWidget(BitBtn1);
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtn2);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(skupina, 1);
    rozlozenie->addLayout(tlacidla);
    connect(BitBtn1, &QPushButton::clicked, this, ChranenaObsluha([this] {
        // The flag is set before accept(), so it is already set when exec() returns to the caller.
        m_hlavny.ZmenitUzitZam = true;
        accept();
    }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormPrehladUZ::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // The flag is cleared before the query, so a failed query still leaves it false.
    m_hlavny.ZmenitUzitZam = false;
    Chranene([this] {
        QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
        Otvor(dotaz, SqlPrehladUZ);
        // The query is moved into the grid's model. The uzzam and pocet columns get Slovak
        // captions.
        ZobrazVMriezke(DBGridPrehladUz, ADOQueryPrehladUZ, std::move(dotaz),
                       {{"uzzam", "Úžitkové zameranie"}, {"pocet", "Počet"}});
    });
}
