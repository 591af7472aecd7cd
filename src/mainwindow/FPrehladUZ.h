#pragma once

#include <QDialog>

class QPushButton;
class QSqlQueryModel;
class QTableView;
class TDataModuleHlavny;
class TSpolocneUdaje;

// After an import: the imported females by production type; the user may
// go on to change the production type (ZmenitUzitZam of the main window).
class TFormPrehladUZ : public QDialog
{
    Q_OBJECT

public:
    TFormPrehladUZ(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *udalost) override;

private:
    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    QTableView *DBGridPrehladUz;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QSqlQueryModel *ADOQueryPrehladUZ;
};
