/*
 * Edits and saves the current farm's details. The static table PolaDetailu links each edit member
 * to its widget name, its FarlLic column and its TDetailFarmy field, so the constructor,
 * OtvorFarmu and BitBtnUlozClick all loop over the same list. The holder's date of birth is
 * outside the table because it is parsed and formatted as a date. Saving validates that date,
 * copies the edits over the loaded m_detail, and passes both old and new records to
 * UlozDetailFarmy. Only on success is the current farm refreshed, Ulozene emitted and the tab
 * reloaded.
 */
#include "FFarmaZalozky.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UFormaty.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"

struct TZalozkaZaklUdaje::TPoleDetailu
{
    // Pointer to the member slot that the constructor fills through this->*edit.
    QLineEdit *TZalozkaZaklUdaje::*edit;
    const char *meno;
    const char *stlpec;  // of FarlLic
    // The field of the farm's record that this edit shows and writes back.
    QString TDetailFarmy::*pole;
};

// The table's order is also the creation order of the edits, and therefore their default tab
// order.
const TZalozkaZaklUdaje::TPoleDetailu TZalozkaZaklUdaje::PolaDetailu[] = {
    {&TZalozkaZaklUdaje::DBEditCisloFarmy, "DBEditCisloFarmy", "CisFarmy", &TDetailFarmy::CisFarmy},
    {&TZalozkaZaklUdaje::DBEditNazov, "DBEditNazov", "Nazov", &TDetailFarmy::Nazov},
    {&TZalozkaZaklUdaje::DBEditUlica, "DBEditUlica", "Ulica", &TDetailFarmy::Ulica},
    {&TZalozkaZaklUdaje::DBEditPCislo, "DBEditPCislo", "PCislo", &TDetailFarmy::PCislo},
    {&TZalozkaZaklUdaje::DBEditObec, "DBEditObec", "Obec", &TDetailFarmy::Obec},
    {&TZalozkaZaklUdaje::DBEditPSC, "DBEditPSC", "PSC", &TDetailFarmy::PSC},
    {&TZalozkaZaklUdaje::DBEditFirmaNazov, "DBEditFirmaNazov", "DFirma", &TDetailFarmy::DFirma},
    {&TZalozkaZaklUdaje::DBEditICO, "DBEditICO", "DrICO", &TDetailFarmy::DrICO},
    {&TZalozkaZaklUdaje::DBEditTitulPred, "DBEditTitulPred", "DTitulPred", &TDetailFarmy::DTitulPred},
    {&TZalozkaZaklUdaje::DBEditMeno, "DBEditMeno", "DMeno", &TDetailFarmy::DMeno},
    {&TZalozkaZaklUdaje::DBEditPriezvisko, "DBEditPriezvisko", "DPriezvisko", &TDetailFarmy::DPriezvisko},
    {&TZalozkaZaklUdaje::DBEditTitulZa, "DBEditTitulZa", "DTiltulZa", &TDetailFarmy::DTiltulZa},
    {&TZalozkaZaklUdaje::DBEditDUlica, "DBEditDUlica", "DUlica", &TDetailFarmy::DUlica},
    {&TZalozkaZaklUdaje::DBEditDPCislo, "DBEditDPCislo", "DPCislo", &TDetailFarmy::DPCislo},
    {&TZalozkaZaklUdaje::DBEditDPSC, "DBEditDPSC", "DPSC", &TDetailFarmy::DPSC},
    {&TZalozkaZaklUdaje::DBEditDObec, "DBEditDObec", "DObec", &TDetailFarmy::DObec},
    {&TZalozkaZaklUdaje::DBEditTelefon, "DBEditTelefon", "DTelefon", &TDetailFarmy::DTelefon},
    {&TZalozkaZaklUdaje::DBEditFax, "DBEditFax", "DFax", &TDetailFarmy::DFax},
    {&TZalozkaZaklUdaje::DBEditEMail, "DBEditEMail", "DEmail", &TDetailFarmy::DEmail},
};

TZalozkaZaklUdaje::TZalozkaZaklUdaje(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : TZalozkaFarmy("TabSheetZaklUdaje", dm, hlavny, parent)
{
    auto *detail = new QGroupBox(QStringLiteral(" Detail"), this);
    const QSqlDatabase db = m_dm.ADOConnectionVuradeDE();
    for (const TPoleDetailu &pole : PolaDetailu) {
        // The widget is stored in its member slot first, so later code can reach it both through
        // the table and by name.
        this->*pole.edit = EditZalozky(detail, pole.meno);
        ViazNaStlpec(this->*pole.edit, db, "FarlLic", pole.stlpec);
    }
    // It is still filled by OtvorFarmu and copied back by the save, so the number is saved
    // unchanged.
    DBEditCisloFarmy->setReadOnly(true);
    DBEditNazov->setToolTip(QStringLiteral("názov aktuálnej farmy"));
    EditDatNar = EditZalozky(detail, "EditDatNar");
    ViazNaStlpec(EditDatNar, db, "FarlLic", "DDatNar");
    // The date edit is created after the table's edits. Without this call it would come last in
    // the tab order; here it is placed right after the title-after edit.
    setTabOrder(DBEditTitulZa, EditDatNar);
    BitBtnUloz = Pomenovany("BitBtnUloz", new QPushButton(QStringLiteral("Ulož zmeny detailov farmy"), detail));

    auto *f = new QGridLayout(detail);
    TRiadkyFormulara riadky(f, detail);
    // Each heading takes its own row across all five grid columns.
    const auto nadpis = [&](const QString &text) {
        auto *l = new QLabel(text, detail);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        f->addWidget(l, riadky.DalsiRiadok(), 0, 1, 5);
    };
    riadky.Pridaj(QStringLiteral("Register:"), {DBEditCisloFarmy});
    riadky.Pridaj(QStringLiteral("Názov:"), {DBEditNazov});
    nadpis(QStringLiteral("Adresa:"));
    riadky.Pridaj(QStringLiteral("Ulica:"), {DBEditUlica, new QLabel(QStringLiteral("Popis.číslo:"), detail), DBEditPCislo});
    riadky.Pridaj(QStringLiteral("Obec:"), {DBEditObec, new QLabel(QStringLiteral("PSČ:"), detail), DBEditPSC});
    nadpis(QStringLiteral("Držiteľ farmy:"));
    nadpis(QStringLiteral("Právnická osoba : "));
    riadky.Pridaj(QStringLiteral("Názov : "), {DBEditFirmaNazov, new QLabel(QStringLiteral("IČO : "), detail), DBEditICO});
    nadpis(QStringLiteral("Fyzická osoba : "));
    riadky.Pridaj(QStringLiteral("Titul pred: "), {DBEditTitulPred, new QLabel(QStringLiteral("Titul za:"), detail), DBEditTitulZa});
    riadky.Pridaj(QStringLiteral("Meno:"), {DBEditMeno, new QLabel(QStringLiteral("Priezvisko:"), detail), DBEditPriezvisko});
    riadky.Pridaj(QStringLiteral("Dátum narodenia (DD.MM.RRRR) : "), {EditDatNar});
    riadky.Pridaj(QStringLiteral("Adresa držiteľa : "), {DBEditDUlica, DBEditDPCislo, DBEditDPSC, DBEditDObec});
    f->addWidget(new QLabel(QStringLiteral("(vyplňte buď právnickú alebo fyzickú osobu, podľa toho kto je držiteľom farmy)"),
                            detail), riadky.DalsiRiadok(), 0, 1, 5);
    riadky.Pridaj(QStringLiteral("Telefón:"), {DBEditTelefon, new QLabel(QStringLiteral("Fax:"), detail), DBEditFax});
    riadky.Pridaj(QStringLiteral("E Mail:"), {DBEditEMail});
    f->addWidget(BitBtnUloz, riadky.DalsiRiadok(), 1);
    // The stretch below the last row keeps the form packed at the top.
    f->setRowStretch(riadky.Riadok(), 1);
    (new QVBoxLayout(this))->addWidget(detail);

    PriOdchode(EditDatNar, TitulokChybyZalozky, [this] { EditDatNarExit(); });
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }));
    PosunNaEnter(detail);
}

void TZalozkaZaklUdaje::OtvorFarmu()
{
    // If the farm's details are not found, an empty record is used, so every edit is cleared.
    m_detail = NacitajDetailFarmy(m_dm.ADOConnectionVuradeDE(), m_hlavny.AktCisFarmy).value_or(TDetailFarmy{});
    for (const TPoleDetailu &pole : PolaDetailu)
        (this->*pole.edit)->setText(m_detail.*pole.pole);
    // A NulovyDatum shows as ten spaces, the length of DD.MM.RRRR, instead of a date.
    EditDatNar->setText(m_detail.DDatNar != NulovyDatum ? FormatujDatum(m_detail.DDatNar, FormatZobraz)
                                                         : QString(10, QLatin1Char(' ')));
}

void TZalozkaZaklUdaje::EditDatNarExit()
{
    // An invalid date shows an error and returns focus to the edit, so the user stays on it.
    if (!DatumNarodeniaDrzitela(EditDatNar->text())) {
        UkazSpravu(QStringLiteral("Zle zadaný dátum "), QString(), TIkona::Chyba);
        EditDatNar->setFocus();
    }
}

void TZalozkaZaklUdaje::BitBtnUlozClick()
{
    const std::optional<QDate> datNar = DatumNarodeniaDrzitela(EditDatNar->text());
    // An invalid date stops the save, and the exit handler shows the same error.
    if (!datNar) {
        EditDatNarExit();
        return;
    }
    // Starting from the loaded record keeps any field not covered by the table.
    TDetailFarmy detail = m_detail;
    for (const TPoleDetailu &pole : PolaDetailu)
        detail.*pole.pole = (this->*pole.edit)->text();
    detail.DDatNar = *datNar;
    // UlozDetailFarmy receives both the old and the new record; a returned refusal brings its own
    // message, title and icon, and the tab then keeps the user's edits.
    if (const auto odmietnutie = UlozDetailFarmy(m_dm.ADOConnectionVuradeDE(), m_detail, detail)) {
        UkazSpravu(odmietnutie->Sprava, odmietnutie->Titulok, odmietnutie->Ikona);
        return;
    }
    UkazSpravu(QStringLiteral("Zmeny boli uložené."), QString(), TIkona::Informacia);
    // The farm's new name shows in the view's heading and the title bar too.
    m_hlavny.ZmenAktFarmu(m_hlavny.AktCisFarmy);
    // Emitted after the current farm has been refreshed. The reload then shows the values as
    // stored.
    emit Ulozene();
    OtvorFarmu();
}
