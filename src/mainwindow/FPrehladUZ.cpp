#include "FPrehladUZ.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"

TFormPrehladUz::TFormPrehladUz(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FormPrehladUz"));
    setWindowTitle(QStringLiteral("FormPrehladUZ"));
    GroupBoxPrehlad = Pomenovany("GroupBoxPrehlad", new QGroupBox(
        QStringLiteral("Prehľad prisúvaných samíc podľa úžitkového zamerania"), this));
    DBGridPrehladUz = Pomenovany("DBGridPrehladUz", new QTableView(this));
    DBGridPrehladUz->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridPrehladUz->verticalHeader()->hide();
    ADOQueryPrehladUZ = Pomenovany("ADOQueryPrehladUZ", new QSqlQueryModel(this));
    DBGridPrehladUz->setModel(ADOQueryPrehladUZ);
    BitBtn1 = Pomenovany("BitBtn1", new QPushButton(QStringLiteral("Zmena úžitkového zamerania"), this));
    BitBtn2 = Pomenovany("BitBtn2", new QPushButton(QStringLiteral("Koniec"), this));

    (new QVBoxLayout(GroupBoxPrehlad))->addWidget(DBGridPrehladUz);
    auto *tlacidla = new QHBoxLayout;
    tlacidla->addWidget(BitBtn1);
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtn2);
    auto *hlavne = new QVBoxLayout(this);
    hlavne->addWidget(GroupBoxPrehlad);
    hlavne->addLayout(tlacidla);

    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        m_hlavny.ZmenitUzitZam = true;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormPrehladUz::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    if (udalost->spontaneous())
        return;
    m_hlavny.ZmenitUzitZam = false;
    Chranene([this] {
        QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
        Otvor(dotaz, QStringLiteral("select case when uzitzam='1' then 'dojnica' \n"
                                    " when uzitzam='2' then 'dojčiaca krava' \n"
                                    "else 'bez úžit.zamerania' end as uzzam, count(1) as pocet \n"
                                    "from regzvpom where pohlavie='1' \n"
                                    "group by uzitzam"));
        ADOQueryPrehladUZ->setQuery(std::move(dotaz));
        ADOQueryPrehladUZ->setHeaderData(0, Qt::Horizontal, QStringLiteral("Úžitkové zameranie"));
        ADOQueryPrehladUZ->setHeaderData(1, Qt::Horizontal, QStringLiteral("Počet"));
    });
}
