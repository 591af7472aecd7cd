#pragma once

#include <QDialog>

#include "USql.h"

class TDatum;
class QLabel;
class QPushButton;
class TSpolocneUdaje;

// The cleaning of the database: removes the animals that are on no own farm
// and whose movements all lie on or before the chosen date, with all their
// movements. Opened modally by the main window; the tree follows a cleaning
// that removed anything.
class TFormCistenieDatabazy : public QDialog
{
    Q_OBJECT

public:
    explicit TFormCistenieDatabazy(TSpolocneUdaje &hlavny, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *LabelCistenieDB;
    TDatum *DateTimePickerCistenieDB;
    QPushButton *ButtonOKCistenieDB;
    QPushButton *ButtonCanceCistenieDB;

    TPrikaz ADOCommandCistenieDB;

    void FormShow();
    void ButtonOKCistenieDBClick();

    TSpolocneUdaje &m_hlavny;
};
