/*
 * Asks for a cutoff date, confirms it and runs the cleaning through VycistiDatabazu on its own
 * command on the NazovSpojenia connection. Each show the program asks for resets the date to
 * PredvolenyDatumCistenia of today. OK closes the dialog first, then asks a yes/no question that
 * defaults to yes. Only a yes cleans and reports the count, and a count above zero makes the
 * shared main data reload its tree and hide its views.
 */
#include "FCistenieDatabazy.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "UDatum.h"
#include "UNastavenia.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "UOvladanie.h"
#include "UUdrzba.h"

// A title bar without the close and other window buttons, so Cancel or Escape is the way out.
TFormCistenieDatabazy::TFormCistenieDatabazy(TSpolocneUdaje &hlavny, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ADOCommandCistenieDB(NazovSpojenia), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FormCistenieDatabazy"));
    setWindowTitle(QStringLiteral("Čistenie databázy"));
    LabelCistenieDB = Pomenovany(
        "LabelCistenieDB",
        new QLabel(QStringLiteral("Z databázy budú vymazané staré položky zvierat, ktoré nie sú na farme až do "
                                  "dátumu (vrátane) : "),
                   this));
    LabelCistenieDB->setWordWrap(true);
    DateTimePickerCistenieDB = NovyDatum(this, "DateTimePickerCistenieDB");
    ButtonOKCistenieDB = Pomenovany("ButtonOKCistenieDB", new QPushButton(QStringLiteral("OK"), this));
    ButtonCanceCistenieDB = Pomenovany("ButtonCanceCistenieDB", new QPushButton(QStringLiteral("Cancel"), this));
    connect(ButtonOKCistenieDB, &QPushButton::clicked, this, ChranenaObsluha([this] { ButtonOKCistenieDBClick(); }));
    connect(ButtonCanceCistenieDB, &QPushButton::clicked, this, &QDialog::reject);

    auto *rozlozenie = new QGridLayout(this);
    rozlozenie->addWidget(LabelCistenieDB, 0, 0, 1, 3);
    rozlozenie->addWidget(DateTimePickerCistenieDB, 1, 0);
    rozlozenie->addWidget(ButtonOKCistenieDB, 2, 1);
    rozlozenie->addWidget(ButtonCanceCistenieDB, 2, 2);
    PosunNaEnter(this);
}

void TFormCistenieDatabazy::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormCistenieDatabazy::FormShow()
{
    // The default is recomputed from today on every opening, so a date picked last time is not
    // kept.
    DateTimePickerCistenieDB->setDate(PredvolenyDatumCistenia(QDate::currentDate()));
}

void TFormCistenieDatabazy::ButtonOKCistenieDBClick()
{
    // The dialog is closed before the question, so the question and the result show over the main
    // window; a no leaves nothing done.
    accept();
    const QString titulok = QStringLiteral("Čistenie databázy");
    const QDate datum = DateTimePickerCistenieDB->date();
    if (UkazSpravu(OtazkaCistenia(datum), titulok, TIkona::Informacia, TTlacidla::AnoNie, TOdpoved::Ano) !=
        TOdpoved::Ano)
        return;
    const int pocet = VycistiDatabazu(ADOCommandCistenieDB, datum);
    UkazSpravu(SpravaCistenia(pocet), titulok, TIkona::Informacia);
    // With nothing removed, the tree and views are left as they are.
    if (pocet > 0) {
        m_hlavny.NacitajStrom();
        m_hlavny.SkryPohlady();
    }
}
