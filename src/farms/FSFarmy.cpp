/*
 * Lists the farms of Slovakia returned by FarmySlovenska and lets the user sort them, find one by
 * the start of its number and of a chosen name, and pick one. Every showing reopens the list
 * ordered by number and clears the last choice, so VybraneCislo and VybranyNazov hold only what
 * was picked in the latest showing. Choosing a farm, by Výber or a double click, stores column 0
 * as the number and column 1 as the name, then accepts. VyberDo wraps this for a caller's edit.
 */
#include "FSFarmy.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UFarma.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpravy.h"

namespace {

// The columns of the list: CisFarmy, Nazov, NazovP, obec, ulica, pcislo, PSC.
const QStringList titulkyStlpcov = {QStringLiteral("číslo farmy"), QStringLiteral("názov farmy"),
                                    QStringLiteral("názov podniku"), QStringLiteral("obec"),
                                    QStringLiteral("ulica"), QStringLiteral("popisné číslo"),
                                    QStringLiteral("PSČ")};
// The columns of the farm's number and names: "hľadaj názov" looks in one of
// the names, "Usporiadať podľa" orders by the number or one of the names.
const QString stlpecCisla = QStringLiteral("CisFarmy");
// The radio groups' values are these column names. RadioGroupNazov offers the three in order
// (farmy, podniku, obce), and RadioGroupTriedenie puts CisFarmy before them, so Hodnota() yields a
// column name directly.
const QStringList stlpceNazvov = {QStringLiteral("Nazov"), QStringLiteral("NazovP"), QStringLiteral("Obec")};

} // namespace

TFormSFarmy::TFormSFarmy(TDataModuleHlavny &dm, QWidget *parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FormSFarmy"));
    setWindowTitle(QStringLiteral("Farmy Slovenska"));

    ADOQuerySFarmy = new QSqlQueryModel(this);
    ADOQuerySFarmy->setObjectName(QStringLiteral("ADOQuerySFarmy"));
    DBGridSFarmy = new QTableView(this);
    DBGridSFarmy->setObjectName(QStringLiteral("DBGridSFarmy"));
    DBGridSFarmy->setModel(ADOQuerySFarmy);
    DBGridSFarmy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridSFarmy->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridSFarmy->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridSFarmy->horizontalHeader()->setStretchLastSection(true);
    // A double click chooses the row and accepts the dialog even when NastavVyber(false) has
    // hidden Výber.
    connect(DBGridSFarmy, &QTableView::doubleClicked, this, ChranenaObsluha([this] { DBGridSFarmyDblClick(); }, windowTitle()));

    EditCislo = new QLineEdit(this);
    EditCislo->setObjectName(QStringLiteral("EditCislo"));
    // Six characters is the length TFormPrvaFarma requires of a farm number.
    EditCislo->setMaxLength(6);
    EditNazov = new QLineEdit(this);
    EditNazov->setObjectName(QStringLiteral("EditNazov"));
    RadioGroupNazov = new TRadioHodnoty(
        QStringLiteral("hľadaj názov"), {QStringLiteral("farmy"), QStringLiteral("podniku"), QStringLiteral("obce")},
        stlpceNazvov, this);
    RadioGroupNazov->setObjectName(QStringLiteral("RadioGroupNazov"));
    RadioGroupNazov->NastavHodnotu(stlpceNazvov.first());
    BitBtnVyhladaj = new QPushButton(QStringLiteral("&Vyhľadaj"), this);
    BitBtnVyhladaj->setObjectName(QStringLiteral("BitBtnVyhladaj"));
    connect(BitBtnVyhladaj, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnVyhladajClick(); }, windowTitle()));

    RadioGroupTriedenie = new TRadioHodnoty(QStringLiteral("Usporiadať podľa"),
                                            {QStringLiteral("čísla farmy"), QStringLiteral("názvu farmy"),
                                             QStringLiteral("názvu podniku"), QStringLiteral("názvu obce")},
                                            QStringList{stlpecCisla} + stlpceNazvov, this);
    RadioGroupTriedenie->setObjectName(QStringLiteral("RadioGroupTriedenie"));
    connect(RadioGroupTriedenie, &TRadioHodnoty::Click, this,
            ChranenaObsluha([this] { RadioGroupTriedenieClick(); }, windowTitle()));

    BitBtnVyber = new QPushButton(QStringLiteral("Výber"), this);
    BitBtnVyber->setObjectName(QStringLiteral("BitBtnVyber"));
    connect(BitBtnVyber, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnVyberClick(); }, windowTitle()));
    BitBtnZavriet = new QPushButton(QStringLiteral("&Koniec"), this);
    BitBtnZavriet->setObjectName(QStringLiteral("BitBtnZavriet"));
    connect(BitBtnZavriet, &QPushButton::clicked, this, &QDialog::reject);

    auto *hladanie = new QGridLayout;
    hladanie->addWidget(new QLabel(QStringLiteral("Číslo :"), this), 0, 0);
    hladanie->addWidget(EditCislo, 0, 1);
    hladanie->addWidget(new QLabel(QStringLiteral("Názov :"), this), 1, 0);
    hladanie->addWidget(EditNazov, 1, 1);
    hladanie->addWidget(BitBtnVyhladaj, 2, 1);
    hladanie->addWidget(RadioGroupNazov, 0, 2, 3, 1);
    auto *tlacidla = new QVBoxLayout;
    tlacidla->addWidget(BitBtnVyber);
    tlacidla->addWidget(BitBtnZavriet);
    tlacidla->addStretch();
    auto *spodok = new QHBoxLayout;
    spodok->addLayout(hladanie);
    spodok->addWidget(RadioGroupTriedenie);
    spodok->addStretch();
    spodok->addLayout(tlacidla);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(DBGridSFarmy, 1);
    rozlozenie->addLayout(spodok);
    resize(820, 560);
    PosunNaEnter(this);
}

void TFormSFarmy::NastavVyber(bool vyber)
{
    BitBtnVyber->setVisible(vyber);
}

void TFormSFarmy::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormActivate runs on every showing, after the base class has handled the show. Any search
    // text or sort order set before exec() is therefore reset.
    Chranene([this] { FormActivate(); }, windowTitle());
}

// Each showing starts over: the list by farm number, no search, no choice.
void TFormSFarmy::FormActivate()
{
    m_cislo.clear();
    m_nazov.clear();
    EditCislo->clear();
    EditNazov->clear();
    RadioGroupTriedenie->NastavHodnotu(stlpecCisla);
    OtvorZoznam();
}

void TFormSFarmy::RadioGroupTriedenieClick()
{
    OtvorZoznam();
}

void TFormSFarmy::OtvorZoznam()
{
    // The query is rebuilt, not just resorted: the chosen column name is passed to FarmySlovenska,
    // and the selection starts again at the top.
    ADOQuerySFarmy->setQuery(FarmySlovenska(m_dm.ADOConnectionVuradeDE(), RadioGroupTriedenie->Hodnota()));
    // The search walks the whole list.
    while (ADOQuerySFarmy->canFetchMore())
        ADOQuerySFarmy->fetchMore();
    // Titles are assigned by position and match the column order listed above. Najdi and
    // BitBtnVyberClick likewise read the number from column 0 and the name from column 1.
    for (int stlpec = 0; stlpec < titulkyStlpcov.size(); ++stlpec)
        ADOQuerySFarmy->setHeaderData(stlpec, Qt::Horizontal, titulkyStlpcov[stlpec]);
    // On an empty result no row becomes current, and BitBtnVyberClick then does nothing.
    DBGridSFarmy->selectRow(0);
}

// The first row in the list's order whose number begins with `cislo` and
// whose name chosen by "hľadaj názov" begins with `nazov`; an empty text
// matches every row. Letter case counts only for a number sought alone.
int TFormSFarmy::Najdi(const QString &cislo, const QString &nazov) const
{
    // The name column is looked up in the current result by the value of "hľadaj názov".
    const int stlpecNazvu = ADOQuerySFarmy->record().indexOf(RadioGroupNazov->Hodnota());
    // Example: the number "ab" with no name is compared case-sensitively and misses "AB1234". The
    // same "ab" with the name "p" ignores case, so it finds an AB row whose chosen name starts
    // with P.
    const Qt::CaseSensitivity pismenaCisla = nazov.isEmpty() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The scan follows the list's current sort order, so when two rows match, the one that comes
    // first in that order wins.
    for (int riadok = 0; riadok < ADOQuerySFarmy->rowCount(); ++riadok) {
        const QString cisloRiadku = ADOQuerySFarmy->index(riadok, 0).data().toString();
        const QString nazovRiadku = ADOQuerySFarmy->index(riadok, stlpecNazvu).data().toString();
        if (cisloRiadku.startsWith(cislo, pismenaCisla) && nazovRiadku.startsWith(nazov, Qt::CaseInsensitive))
            return riadok;
    }
    return -1;
}

void TFormSFarmy::BitBtnVyhladajClick()
{
    const QString cislo = EditCislo->text();
    const QString nazov = EditNazov->text();
    // When both edits are empty there is no search and no message. Otherwise both edits are
    // cleared below, whether or not a farm was found.
    if (cislo.isEmpty() && nazov.isEmpty())
        return;
    const int riadok = Najdi(cislo, nazov);
    if (riadok < 0) {
        UkazSpravu(QStringLiteral("Daná farma nie je v databáze!"), windowTitle(), TIkona::Ziadna);
    } else {
        DBGridSFarmy->selectRow(riadok);
        DBGridSFarmy->scrollTo(DBGridSFarmy->currentIndex());
    }
    EditCislo->clear();
    EditNazov->clear();
    DBGridSFarmy->setFocus();
}

void TFormSFarmy::BitBtnVyberClick()
{
    const int riadok = DBGridSFarmy->currentIndex().row();
    // With no current row (an empty list), the dialog stays open and nothing is chosen.
    if (riadok < 0)
        return;
    m_cislo = ADOQuerySFarmy->index(riadok, 0).data().toString();
    m_nazov = ADOQuerySFarmy->index(riadok, 1).data().toString();
    accept();
}

void TFormSFarmy::DBGridSFarmyDblClick()
{
    BitBtnVyberClick();
}

bool TFormSFarmy::VyberDo(QLineEdit *cislo)
{
    // Výber stays visible after this call until NastavVyber(false) hides it.
    NastavVyber(true);
    // A farm counts as chosen only when the dialog was accepted with a non-empty number. An
    // accepted row whose CisFarmy is empty leaves the edit unchanged.
    const bool vybrana = Spravy().SpustiOkno(*this) == QDialog::Accepted && !m_cislo.isEmpty();
    if (vybrana)
        cislo->setText(m_cislo);
    // The edit gets the focus back whether or not a farm was chosen.
    cislo->setFocus();
    return vybrana;
}
