/*
 * Asks for the number and name of the first own farm, checks both and stores them with
 * ZalozPrvuFarmu before accepting, so an accepted dialog means the farm was stored. CisloFarmy
 * then gives the caller the number as typed, trimmed.
 */
#include "FPrvaFarma.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UOvladanie.h"
#include "UFarma.h"
#include "USpravy.h"

namespace {
const QString titulok = QStringLiteral("Prvá vlastná farma");
}

TFormPrvaFarma::TFormPrvaFarma(TDataModuleHlavny &dm, QWidget *parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FormPrvaFarma"));
    setWindowTitle(titulok);

    auto *uvod = new QLabel(QStringLiteral("V databáze ešte nie je žiadna vlastná farma.\n"
                                           "Zadajte číslo a názov farmy, ktorej stádo budete evidovať."),
                            this);
    EditCisFarmy = new QLineEdit(this);
    EditCisFarmy->setObjectName(QStringLiteral("EditCisFarmy"));
    ViazNaStlpec(EditCisFarmy, m_dm.ADOConnectionVuradeDE(), "FarlLic", "CisFarmy");
    // Only letters, digits and spaces can be typed. Inner spaces stay and count toward the six
    // characters, while CisloFarmy trims the outer ones.
    EditCisFarmy->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9 ]*")), EditCisFarmy));
    VelkePismena(EditCisFarmy);
    EditNazov = new QLineEdit(this);
    EditNazov->setObjectName(QStringLiteral("EditNazov"));
    ViazNaStlpec(EditNazov, m_dm.ADOConnectionVuradeDE(), "FarlLic", "Nazov");

    BitBtnUloz = new QPushButton(QStringLiteral("&Ulož"), this);
    BitBtnUloz->setObjectName(QStringLiteral("BitBtnUloz"));
    BitBtnZrus = new QPushButton(QStringLiteral("&Zrušiť"), this);
    BitBtnZrus->setObjectName(QStringLiteral("BitBtnZrus"));
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }, titulok));
    // Zrušiť rejects without storing anything, and the caller sees Rejected.
    connect(BitBtnZrus, &QPushButton::clicked, this, &QDialog::reject);

    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Číslo farmy:"), EditCisFarmy);
    formular->addRow(QStringLiteral("Názov farmy:"), EditNazov);
    auto *tlacidla = new QHBoxLayout;
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtnUloz);
    tlacidla->addWidget(BitBtnZrus);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(uvod);
    rozlozenie->addLayout(formular);
    rozlozenie->addLayout(tlacidla);
    PosunNaEnter(this);
}

QString TFormPrvaFarma::CisloFarmy() const
{
    return EditCisFarmy->text().trimmed();
}

void TFormPrvaFarma::BitBtnUlozClick()
{
    // The trimmed length must be exactly six: " AB12C " trims to "AB12C" (5) and is refused, while
    // "AB 12C" passes. The focus goes back to the faulty edit and nothing is stored.
    if (CisloFarmy().size() != 6) {
        UkazSpravu(QStringLiteral("Nesprávne označenie farmy. Má mať 6 znakov !"), titulok, TIkona::Chyba);
        EditCisFarmy->setFocus();
        return;
    }
    const QString nazov = EditNazov->text().trimmed();
    // A name made only of spaces counts as empty.
    if (nazov.isEmpty()) {
        UkazSpravu(QStringLiteral("Zadajte názov farmy !"), titulok, TIkona::Chyba);
        EditNazov->setFocus();
        return;
    }
    // If ZalozPrvuFarmu throws, accept() is not reached and the dialog stays open with the typed
    // values.
    ZalozPrvuFarmu(m_dm.ADOConnectionVuradeDE(), CisloFarmy(), nazov);
    accept();
}
