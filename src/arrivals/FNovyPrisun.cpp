/*
 * Builds and runs the new-arrival window: an event combo, the shared animal fields, save and close
 * buttons, and a view-only list of the current farm's arrivals with its count in the status bar.
 * The constructor creates the controls, lays them out, connects the field handlers and prepares
 * the events query, in that order. Each show reloads the lookup lists and the arrival list and
 * clears the form. Leaving the event combo turns the chosen event into AktKod and AktSkupina,
 * which decide through NastavEdit which fields are open and which are emptied. Closing the window
 * rebuilds the main tree through the shared data.
 */
#include "FNovyPrisun.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "DMHlavny.h"
#include "UDatum.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "UStlpce.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "USql.h"

namespace {

// The arrival list's columns: the movement with the event's code and the sex's name.
const char *const stlpcePrisunov =
    "p.ZVStat, p.JCNARV, p.DatUdal, LEFT(k.Popis, 2) AS kod2, k.Popis, p.POCisFarmy, p.PoStat, p.DatNar,\n"
    "  c.popis AS popis_2, p.OtLinia, p.Otregister, p.MaStat, p.MaJCNARV, p.DatUh, p.PL1, p.Pk1, p.PL2, p.Pk2,\n"
    "  p.PL3, p.Pk3, p.PL4, p.Pk4, p.PL5, p.KodFarby, p.PovStat, p.PovNARV, p.DonorStat, p.DonorJCNARV, p.DatumEvid";

// Titles of the list's first nine columns only; the other columns keep the headers the model gives
// them.
const QStringList titulkyStlpcov = {
    "Ušná značka-štát", "Ušná značka-číslo NARV", "Dátum prísunu", "Kód", "Popis udalosti", "Farm-odkiaľ",
    "Štát-odkiaľ", "Dátum narodenia", "Pohlavie"};

} // namespace

// Every error of the arrival windows shows under the same caption with the error icon.
void ChybovyBoxPrisunu(const QString &text)
{
    UkazSpravu(text, TitulokPrisunu, TIkona::Chyba);
}

// The order matters: the controls must exist before the layout places them and before the handlers
// are connected to them.
TFormNovyPrisun::TFormNovyPrisun(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : TOknoFarmy(TitulokPrisunu, parent), FormSFarmy(dm, this), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FormNovyPrisun"));
    VytvorOvladace();
    VytvorRozlozenie();
    PripojObsluhy();
    PripravDotazy();
    PosunNaEnter(this);
    setWindowTitle(TitulokOkna());
}

QString TFormNovyPrisun::TitulokOkna() const
{
    return QStringLiteral("Nový prísun (vrátane opravných kódov) na farmu ") + m_hlavny.AktCisFarmy +
           QLatin1Char(' ') + m_hlavny.AktNazovFarmy;
}

void TFormNovyPrisun::VytvorOvladace()
{
    DBLookupComboBoxUdalost = Pomenovany("DBLookupComboBoxUdalost", new TLookupCombo(this));
    DBLookupComboBoxUdalost->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Built after the event combo, which it is given; its own controls exist only after this.
    m_polia = TPoliaPrisunu(this, DBLookupComboBoxUdalost, m_dm.ADOConnectionVuradeDE(), TOknoPrisunu::NovyPrisun);
    LabelPocDni = Pomenovany("LabelPocDni", new QLabel(this));
    LabelPocDni->setStyleSheet(QStringLiteral("color: grey"));
    // Its room is kept while it is empty, so the fields do not move when it shows.
    LabelPocDni->setMinimumWidth(LabelPocDni->fontMetrics().horizontalAdvance(PocitadloDni(QStringLiteral("01"), QDate(9999, 1, 1), QDate(1900, 1, 1))));
    BitBtnUloz = Pomenovany("BitBtnUloz", new QPushButton(QStringLiteral("&Ulož"), this));
    BitBtnKoniec = Pomenovany("BitBtnKoniec", new QPushButton(QStringLiteral("&Koniec"), this));

    GroupBoxPrisuny = Pomenovany("GroupBoxPrisuny", new QGroupBox(QStringLiteral("Zobrazenie prísunov"), this));
    // The list model is parented to the window; the grid shows it with whole rows selected and no
    // editing.
    ADOQueryPrisuny = new TZoznam(this);
    ADOQueryPrisuny->setObjectName(QStringLiteral("ADOQueryPrisuny"));
    DBGridPrisuny = Pomenovany("DBGridPrisuny", new QTableView(GroupBoxPrisuny));
    DBGridPrisuny->setModel(ADOQueryPrisuny);
    DBGridPrisuny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridPrisuny->setSelectionBehavior(QAbstractItemView::SelectRows);
    StatusBarPrisuny = Pomenovany("StatusBarPrisuny", new QStatusBar(this));
    StatusBarPrisuny->setSizeGripEnabled(false);
    // Stands until OtvorPrisuny replaces it with the count.
    StatusBarPrisuny->showMessage(QStringLiteral("Počet záznamov: "));
}

void TFormNovyPrisun::VytvorRozlozenie()
{
    auto *mriezka = new QGridLayout;
    // The shared fields place themselves and the day counter into the grid.
    m_polia.Rozloz(mriezka, LabelPocDni);

    auto *tlacidla = new QHBoxLayout;
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtnUloz);
    tlacidla->addWidget(BitBtnKoniec);

    auto *zoznam = new QVBoxLayout(GroupBoxPrisuny);
    zoznam->addWidget(DBGridPrisuny);

    auto *hlavne = new QVBoxLayout(this);
    hlavne->addLayout(mriezka);
    hlavne->addLayout(tlacidla);
    // Stretch 1 gives any extra height to the list.
    hlavne->addWidget(GroupBoxPrisuny, 1);
    hlavne->addWidget(StatusBarPrisuny);
}

void TFormNovyPrisun::PripojObsluhy()
{
    // Each field's handler runs when the focus leaves that field, and all are given the arrival
    // caption.
    PriOdchode(DBLookupComboBoxUdalost, TitulokPrisunu, [this] { DBLookupComboBoxUdalostExit(); });
    PriOdchode(m_polia.DatumPrisunu, TitulokPrisunu, [this] { DateTimePickerDatumPrisunuExit(); });
    PriOdchode(m_polia.FarmaPrisunu, TitulokPrisunu, [this] { DBEditFarmaPrisunuExit(); });
    PriOdchode(m_polia.StatPrisunu, TitulokPrisunu, [this] { NastavZvStat(); });
    PriOdchode(m_polia.ZvieraCislo, TitulokPrisunu, [this] { DBEditZvieraCisloExit(); });
    PriOdchode(m_polia.DatumNarodenia, TitulokPrisunu, [this] { DateTimePickerDatumNarodeniaExit(); });
    // Breeds and shares 1 to 4 get one handler each, told their number n; only the first four
    // breeds have one.
    for (int n = 1; n <= 4; ++n) {
        PriOdchode(m_polia.Plemena[n - 1], TitulokPrisunu, [this, n] { DBLookupComboBoxPlemenoExit(n); });
        PriOdchode(m_polia.Podiely[n - 1], TitulokPrisunu, [this, n] { DBEditkrvExit(n); });
    }
    PriOdchode(m_polia.OtecRegister, TitulokPrisunu, [this] { EditOtecRegisterExit(); });
    PriOdchode(m_polia.OtecCislo, TitulokPrisunu, [this] { DBEditOtecCisloExit(); });
    PriOdchode(m_polia.MatkaCislo, TitulokPrisunu, [this] { DBEditMatkaCisloExit(); });
    PriOdchode(m_polia.DonorkaCislo, TitulokPrisunu, [this] { DBEditDonorkaCisloExit(); });
    // The animal's state and the blood share react to being entered rather than left, so they go
    // through eventFilter.
    m_polia.ZvieraStat->installEventFilter(this);
    m_polia.PodielKrvi->installEventFilter(this);

    // Close-up of the event and dam combos and of the date pickers' calendars.
    connect(DBLookupComboBoxUdalost, &QComboBox::activated, this, ChranenaObsluha([this] { KontrolaMedziobdobia(); }, TitulokPrisunu));
    // activated comes only from a user's choice, so keys set in code do not run the check.
    connect(m_polia.MatkaStat, &QComboBox::activated, this, ChranenaObsluha([this] { KontrolaMedziobdobia(); }, TitulokPrisunu));
    for (TDatum *datum : {m_polia.DatumPrisunu, m_polia.DatumNarodenia})
        connect(datum, &TDatum::VybranyZKalendara, this, ChranenaObsluha([this] { KontrolaMedziobdobia(); }, TitulokPrisunu));
    connect(m_polia.NajdiFarmu, &QToolButton::clicked, this,
            ChranenaObsluha([this] { SpeedButtonNajdiFarmuClick(); }, TitulokPrisunu));
    connect(m_polia.Pohlavie, &TRadioHodnoty::Click, this,
            ChranenaObsluha([this] { DBRadioGroupPohlavieClick(); }, TitulokPrisunu));
    connect(m_polia.UzitZam, &TRadioHodnoty::Click, this,
            ChranenaObsluha([this] { DBRadioGroupUzitZamClick(); }, TitulokPrisunu));
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }, TitulokPrisunu));
    // Koniec rejects the dialog; finished then runs FormClose.
    connect(BitBtnKoniec, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, ChranenaObsluha([this] { FormClose(); }, TitulokPrisunu));
}

bool TFormNovyPrisun::eventFilter(QObject *objekt, QEvent *udalost)
{
    // The event is always passed on, so both controls still take the focus after their handler.
    if (udalost->type() == QEvent::FocusIn) {
        if (objekt == m_polia.ZvieraStat)
            NastavZvStat();
        else if (objekt == m_polia.PodielKrvi)
            Chranene([this] { DBLookupComboBoxPodielKrviEnter(); }, TitulokPrisunu);
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TFormNovyPrisun::PripravDotazy()
{
    const QSqlDatabase db = m_dm.ADOConnectionVuradeDE();
    // Each query is bound to the main connection and prepared once; OtvorZoznamy runs it on every
    // show.
    const auto priprav = [&db](QSqlQuery &dotaz, const QString &sql) {
        dotaz = QSqlQuery(db);
        dotaz.prepare(sql);
    };
    priprav(ADOQueryUdalosti, SqlUdalostiPrisunu);
    // The owner and other lookup lists prepare their own queries on the same connection.
    m_zoznamy.Priprav(db);
}

void TFormNovyPrisun::FormShow()
{
    // Set again on every show, as the current farm in the shared data may have changed since the
    // constructor.
    setWindowTitle(TitulokOkna());
    Chranene([this] {
        OtvorZoznamy();
        OtvorPrisuny();
    }, TitulokPrisunu);
    GroupBoxPrisuny->setEnabled(false);  // the list is for viewing only
    VycistiFormular();
    DBLookupComboBoxUdalost->setFocus();
    // A fresh form counts neither date as left yet.
    OpustenyDatumPrisunu = false;
    OpustenyDatumNarodenia = false;
}

void TFormNovyPrisun::OtvorZoznamy()
{
    // The exit handler searches these events and takes their first one as the combo's first row.
    m_udalosti = NacitajUdalosti(ADOQueryUdalosti);
    DBLookupComboBoxUdalost->Napln(ADOQueryUdalosti, "Udal_ID", "Popis");
    // Its longest description shows whole, whatever size the window was left
    // in; the window takes the width before it appears on the screen.
    DBLookupComboBoxUdalost->setMinimumWidth(DBLookupComboBoxUdalost->sizeHint().width());
    layout()->activate();

    // The flag returned enables the owner's description and is passed to the field rules in
    // NastavEdit.
    JeMajitel = m_zoznamy.Napln(m_polia);
    m_polia.PopisMajitela->setEnabled(JeMajitel);
}

void TFormNovyPrisun::OtvorPrisuny()
{
    // The list is read for the current farm only.
    ADOQueryPrisuny->Otvor(m_dm.ADOConnectionVuradeDE(), ZoznamPrisunov(QString::fromUtf8(stlpcePrisunov), FarmaId()));
    for (int i = 0; i < titulkyStlpcov.size(); ++i)
        ADOQueryPrisuny->setHeaderData(i, Qt::Horizontal, titulkyStlpcov[i]);
    UpravStlpce(DBGridPrisuny);
    // The count is shown once the list is open and its columns fitted.
    DataSourcePrisunyDataChange();
}

void TFormNovyPrisun::DataSourcePrisunyDataChange()
{
    StatusBarPrisuny->showMessage(QStringLiteral("Počet prísunov: ") + QString::number(ADOQueryPrisuny->Pocet()));
}

void TFormNovyPrisun::FormClose()
{
    // Rebuilds the main window's tree, so the arrivals saved here show there.
    m_hlavny.NacitajStrom();
}

void TFormNovyPrisun::VycistiFormular()
{
    DBLookupComboBoxUdalost->NastavKluc({});
    AktKod.clear();
    AktSkupina.clear();
    const QDate dnes = QDate::currentDate();
    // Both dates are capped at today before the arrival date is set, so neither can be set in the
    // future.
    m_polia.DatumPrisunu->setMaximumDate(dnes);
    m_polia.DatumNarodenia->setMaximumDate(dnes);
    m_polia.DatumPrisunu->setDate(dnes);
    m_polia.FarmaPrisunu->clear();
    m_polia.StatPrisunu->NastavKluc({});
    LabelPocDni->clear();
    // The animal's fields are cleared last, after the event and the arrival's place.
    VycistiZviera();
}

void TFormNovyPrisun::VycistiZviera()
{
    // The fifth breed is cleared too, though it has no exit handler.
    for (TLookupCombo *c : {m_polia.ZvieraStat, m_polia.PovodnyStat, m_polia.Plemena[0],
                            m_polia.Plemena[1], m_polia.Plemena[2], m_polia.Plemena[3],
                            m_polia.Plemena[4], m_polia.Majitel, m_polia.PodielKrvi,
                            m_polia.OtecStat, m_polia.Linia, m_polia.MatkaStat,
                            m_polia.DonorkaStat, m_polia.Farba})
        c->NastavKluc({});
    for (QLineEdit *e : {m_polia.ZvieraCislo, m_polia.UsneCisloLave, m_polia.UsneCisloPrave, m_polia.PovodneCislo, m_polia.Podiely[0],
                         m_polia.Podiely[1], m_polia.Podiely[2], m_polia.Podiely[3], m_polia.OtecCislo, m_polia.OtecRegister, m_polia.MatkaCislo,
                         m_polia.DonorkaCislo})
        e->clear();
    m_polia.DatumNarodenia->setDate(QDate::currentDate());
    m_polia.Pohlavie->NastavHodnotu({});
    // Use goes back to "0", the value NastavEdit also forces when the rules close that field.
    m_polia.UzitZam->NastavHodnotu(QStringLiteral("0"));
    // The looked-up dam and donor are gone with their fields.
    MatkaVRegistri = false;
    DonorkaNaFarme = false;
}

// A linear search; nullptr when no event has the id, for example an empty key, which
// ZvolenaUdalost reads as 0.
const TUdalost *TFormNovyPrisun::NajdiUdalost(int id) const
{
    for (const TUdalost &u : m_udalosti) {
        if (u.Id == id)
            return &u;
    }
    return nullptr;
}

int TFormNovyPrisun::ZvolenaUdalost() const
{
    // A key that is not a number converts to 0.
    return DBLookupComboBoxUdalost->Kluc().toInt();
}

void TFormNovyPrisun::DBLookupComboBoxUdalostExit()
{
    // The list always stands on one of its rows: before an event is chosen, on
    // its first one, so leaving it then is no wrong code (the save still asks
    // for an event).
    const bool nezvolena = DBLookupComboBoxUdalost->Kluc().isEmpty() && !m_udalosti.empty();
    // No key with a non-empty list takes the first event; a key not in the list, or an empty list,
    // gives nullptr, which clears AktKod and returns the focus with an error.
    const TUdalost *udalost = nezvolena ? &m_udalosti.front() : NajdiUdalost(ZvolenaUdalost());
    AktKod = udalost ? udalost->Kod : QString();
    if (!udalost) {
        ChybovyBoxPrisunu(QStringLiteral("Nekorektne uvedený kód udalosti !"));
        DBLookupComboBoxUdalost->setFocus();
        return;
    }
    // Unlike an unknown code, this refusal does not return, so the rules below are still applied
    // to the code.
    if (JeKodBitunku(AktKod) && !m_hlavny.AktCisFarmy.startsWith(QLatin1Char('B'))) {
        ChybovyBoxPrisunu(QStringLiteral("Kód udalosti 65 a 66 sa môže použiť len pre bitúnok!"));
        DBLookupComboBoxUdalost->setFocus();
    }
    // The group is stored before NastavEdit, which reads it to open and close the fields.
    AktSkupina = udalost->PreEdit;
    NastavEdit();
    // Only group "0" keeps the farm of origin, and then not for code 30; for example group "1"
    // clears the farm and the state of origin and sets the animal's state to the home state.
    if (AktSkupina != QLatin1String("0") || AktKod == QLatin1String("30"))
        m_polia.FarmaPrisunu->clear();
    if (AktSkupina != QLatin1String("3"))
        m_polia.StatPrisunu->NastavKluc({});
    if (AktSkupina == QLatin1String("1") || AktSkupina == QLatin1String("4"))
        m_polia.ZvieraStat->NastavKluc(m_hlavny.DomaciStat);
    // Groups 6 and 7 and the slaughterhouse codes take no breeds: breeds 1 to 4 and the blood
    // share are emptied.
    if (AktSkupina == QLatin1String("6") || AktSkupina == QLatin1String("7") || JeKodBitunku(AktKod)) {
        for (int i = 0; i < 4; ++i)
            m_polia.Plemena[i]->NastavKluc({});
        m_polia.PodielKrvi->NastavKluc({});
    }
    // The slaughterhouse codes, 08 and 09 empty the shares, the sire's register, the dam, the
    // donor, the line, the colour and the owner; 08 also gets the reminder.
    if (JeKodBitunku(AktKod) || AktKod == QLatin1String("08") || AktKod == QLatin1String("09")) {
        for (QLineEdit *e : m_polia.Podiely)
            e->clear();
        m_polia.OtecRegister->clear();
        m_polia.MatkaCislo->clear();
        m_polia.DonorkaCislo->clear();
        for (TLookupCombo *c : {m_polia.Linia, m_polia.MatkaStat, m_polia.DonorkaStat,
                                m_polia.Farba, m_polia.Majitel})
            c->NastavKluc({});
        if (AktKod == QLatin1String("08"))
            UkazSpravu(QStringLiteral("Nezabudni, že pohyb 08-zmetanie musí byť v hlásení potvrdený veterinárom."),
                       QString(), TIkona::Informacia);
    }
    // The counter follows the new code; then the focus moves on to the arrival date.
    ZobrazPocitadloDni();
    m_polia.DatumPrisunu->setFocus();
}

void TFormNovyPrisun::ZobrazPocitadloDni()
{
    // The counter is built from the code, today and the arrival date.
    LabelPocDni->setText(PocitadloDni(AktKod, QDate::currentDate(), m_polia.DatumPrisunu->date()));
}

void TFormNovyPrisun::NastavEdit()
{
    // The rules give the fields' state from the group, the code and the owner flag; the sex is set
    // only when the rules propose one, and a closed use field is reset to "0".
    const TStavOvladacov stav = NastavenieOvladacov(AktSkupina, AktKod, JeMajitel);
    PouziNastavenie(m_polia, stav);
    if (!stav.PredvolenePohlavie.isEmpty())
        m_polia.Pohlavie->NastavHodnotu(stav.PredvolenePohlavie);
    if (!stav.UzitZam)
        m_polia.UzitZam->NastavHodnotu(QStringLiteral("0"));
}
