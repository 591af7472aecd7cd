#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QSqlQueryModel;
class QTableView;
class TDataModuleHlavny;
class TSpolocneUdaje;

// After an import: how many of the imported females have which production
// type. "Zmena úžitkového zamerania" tells the main window (ZmenitUzitZam)
// to open the production-type change for them.
class TFormPrehladUz : public QDialog
{
    Q_OBJECT

public:
    TFormPrehladUz(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;

    QGroupBox *GroupBoxPrehlad;
    QTableView *DBGridPrehladUz;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QSqlQueryModel *ADOQueryPrehladUZ;
};
