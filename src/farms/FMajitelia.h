#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QSqlRecord;
class QSqlTableModel;
class QTableView;
class TDataModuleHlavny;
class TNavigatorTabulky;
class TSpolocneUdaje;

// The owners of animals (table vlastnik): edited in the grid, and the picker
// of an owner for the other windows (Vyber).
class TFormMajitelia : public QDialog
{
    Q_OBJECT

public:
    TFormMajitelia(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent = nullptr);

    // Choosing (a caller picks an owner: "Výber majiteľa", a read-only grid)
    // or editing (the menu "M&ajitelia": the navigator, cells edited in place).
    void NastavVyber(bool vyber);
    // ICO_RC of the owner chosen in the last showing; empty when none was chosen.
    QString VybraneICO() const { return m_ico; }
    // Shown as a picker: ICO_RC of the owner chosen, empty when none was.
    QString Vyber();

    // An owner typed and not stored: the user is asked whether to store it,
    // drop it or stay (a refused store keeps the window open with it); then
    // the main window's owner assignment follows the list.
    void done(int vysledok) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QGroupBox *GroupBoxMajitelia;
    QTableView *DBGridMajitelia;
    TNavigatorTabulky *DBNavigatorMajitelia;
    QPushButton *BitBtnVyber;

    QSqlTableModel *ADOQueryMajitelia;

    void BitBtnVyberClick();
    void DBGridMajiteliaDblClick();

    bool PotvrdVymazanie(int riadok);

    TDataModuleHlavny &m_dm;
    TSpolocneUdaje &m_hlavny;
    QString m_ico;
};
