/*
 * A batch window that gives an owner to animals of the current farm that have none. The
 * constructor builds the controls and the layout, then hands the picker controls and a query
 * factory to VytvorVyber. FormShow reloads the owners into the combo box each time the window is
 * shown. The save gathers the farm, the date, the owner and the chosen list and passes them to
 * UlozMajitela. A refusal comes back to Odmietni, and a stored batch ends with PotvrdUlozenie and
 * its count.
 */
#include "FZvieraMajitel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UDatum.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"

TFormZvieraMajitel::TFormZvieraMajitel(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : TFormDavka(dm, QStringLiteral("Chyba"),
                 {QStringLiteral("Zvieratá na aktuálnej farme bez majiteľa"),
                  QStringLiteral("Filter zvierat bez majiteľa"), QStringLiteral("Dátum prísunu : "),
                  QStringLiteral("Všetky zvieratá  > > >")},
                 "CheckBoxFilter", parent),
      m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FormZvieraMajitel"));
    setWindowTitle(QStringLiteral("FormZvieraMajitel"));
    VytvorOvladace();
    VytvorRozlozenie();
    // The factory prepares a fresh query on each call and binds the current farm. :pVsetky is
    // bound to the negation of FiltrujePrisun(), so it is true whenever the arrival filter is off.
    VytvorVyber(OvladaceVyberu(m_o), [this] {
        QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
        dotaz.prepare(SqlZvieratBezMajitela);
        dotaz.bindValue(QStringLiteral(":pFarmaID"), FarmaId());
        dotaz.bindValue(QStringLiteral(":pVsetky"), !FiltrujePrisun());
        return dotaz;
    });
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }));
}

void TFormZvieraMajitel::VytvorOvladace()
{
    GroupBoxMajitel = NovaSkupina(this, "GroupBoxMajitel", QString());
    LabelVlastnik = NovyPopis(this, "LabelVlastnik", QStringLiteral("Majiteľ: "));
    ComboBoxVlastnik = Pomenovany("ComboBoxVlastnik", new QComboBox(this));
    // The combo box is editable so an owner can be typed. NoInsert keeps typed text out of the
    // items, so combo index i keeps matching m_majitelia[i].
    ComboBoxVlastnik->setEditable(true);
    ComboBoxVlastnik->setInsertPolicy(QComboBox::NoInsert);
    LabelDatumZapisu = NovyPopis(this, "LabelDatumZapisu", QStringLiteral("Dátum zápisu majiteľa: "));
    DateTimePicker2 = NovyDatum(this, "DateTimePicker2");
    // The base's m_datumZmeny points at this same picker, so the base and this window read one
    // date control.
    m_datumZmeny = DateTimePicker2;
    BitBtnUloz = NoveTlacidlo(this, "BitBtnUloz", QStringLiteral("&Zapíš majiteľa vybraným zvieratám"));
}

void TFormZvieraMajitel::VytvorRozlozenie()
{
    QVBoxLayout *zoznam;
    QHBoxLayout *horne = RozlozSkupiny({m_o.GroupBoxFilter, m_o.GroupBoxHladaj}, {}, zoznam);
    auto *majitel = new QHBoxLayout(GroupBoxMajitel);
    majitel->addWidget(LabelVlastnik);
    majitel->addWidget(ComboBoxVlastnik, 1);
    majitel->addWidget(LabelDatumZapisu);
    majitel->addWidget(DateTimePicker2);
    majitel->addWidget(BitBtnUloz);
    auto *hlavne = new QVBoxLayout(this);
    hlavne->addLayout(horne, 1);
    hlavne->addWidget(GroupBoxMajitel);

    // Tab order runs through the offer, the filter, the search, the choice buttons and the range,
    // then the chosen list, and ends with the owner, the date and the save.
    PoradieTabulatora({m_o.DBGridPonuka, m_o.DateTimePicker1, m_o.MaskEditFarma, m_filterPrisunu, m_o.MaskEditZvieraStat,
                       m_o.MaskEditZvieraCislo, m_o.ButtonVyhladaj, m_o.ButtonVyberZviera, m_o.ButtonOdoberZviera,
                       m_o.ButtonVyberVsetky, m_o.ButtonOdoberVsetky, m_o.EditStat, m_o.MaskEditCisloMin,
                       m_o.MaskEditCisloMax, m_o.ButtonVyberCisRada, m_o.ListBoxVybraneZvierata, ComboBoxVlastnik,
                       DateTimePicker2, BitBtnUloz});
}

// The chosen list keeps its entries from the last showing.
void TFormZvieraMajitel::FormShow()
{
    // The arrival filter is switched off on every showing.
    NastavFilterPrisunu(false);
    // Owners are reread on each showing and added in m_majitelia's order. The index is -1 on an
    // empty list, so no owner is preselected.
    m_majitelia = NacitajMajitelov(m_dm);
    ComboBoxVlastnik->clear();
    for (const TMajitel &m : std::as_const(m_majitelia))
        ComboBoxVlastnik->addItem(m.Meno);
    ComboBoxVlastnik->setCurrentIndex(m_majitelia.isEmpty() ? -1 : 0);
    m_o.DateTimePicker1->setDate(QDate::currentDate());
}

// Shows the refusal, then moves focus to the field it names: the combo box for the owner, or list
// entry `polozka` for the chosen list. Any other value leaves focus where it was.
void TFormZvieraMajitel::Odmietni(const TOdmietnutieMajitela &odmietnutie, int polozka)
{
    UkazSpravu(odmietnutie.Sprava, odmietnutie.Titulok, odmietnutie.Ikona);
    if (odmietnutie.Fokus == TPoleMajitela::Majitel)
        ComboBoxVlastnik->setFocus();
    else if (odmietnutie.Fokus == TPoleMajitela::Zoznam)
        OznacVybrane(polozka);
}

void TFormZvieraMajitel::BitBtnUlozClick()
{
    TPriradenieMajitela priradenie;
    priradenie.FarmaID = FarmaId();
    priradenie.CisFarmy = m_hlavny.AktCisFarmy;
    priradenie.Datum = DateTimePicker2->date();
    // Both the text and the index are passed, because an editable combo box's text need not match
    // the item at its current index.
    priradenie.Majitel = MajitelPodlaTextu(m_majitelia, ComboBoxVlastnik->currentText(),
                                           ComboBoxVlastnik->currentIndex());
    const TUlozenieMajitela ulozenie = UlozMajitela(m_dm, priradenie, m_vyber->Zoznam());
    if (ulozenie.Odmietnutie) {
        Odmietni(*ulozenie.Odmietnutie, ulozenie.ChybnaPolozka);
        return;
    }
    // Reached only when nothing was refused; the count is the number of stored animals.
    PotvrdUlozenie(ulozenie.Pocet, QStringLiteral("bol pridelený majiteľ."));
}
