/*
 * Stores the farm id before open(), because open() shows the dialog and FormShow, run through
 * Chranene on each show the program itself causes, reads FarmaId().
 */
#include "UOknoFarmy.h"

#include <QShowEvent>

#include "USpravy.h"

TOknoFarmy::TOknoFarmy(const QString &titulokChyby, QWidget *parent) : QDialog(parent), m_titulokChyby(titulokChyby)
{
}

void TOknoFarmy::ZobrazPre(int farmaId)
{
    m_farmaId = farmaId;
    open();
}

void TOknoFarmy::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    if (!udalost->spontaneous())
        Chranene([this] { FormShow(); }, m_titulokChyby);
}
