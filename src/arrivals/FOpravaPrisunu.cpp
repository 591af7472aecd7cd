/*
 * Corrects or deletes arrivals already recorded on the current farm. FormShow opens the lookup
 * lists and the grid of the farm's arrivals; each change of the grid's current row makes
 * ZobrazPrisun read that movement whole by the id in its hidden column, fill the shared
 * TPoliaPrisunu fields and keep IdPohybu together with m_zobrazenyPrisun, the arrival as shown.
 * Handlers run as a field is left: they complete ear tags, run the shared checks and show any
 * refusal on its control. Saving compares the shown arrival with the fields through
 * KontrolaUlozeniaOpravy, deleting runs KontrolaZrusenia, and both ask once more when the arrival
 * was already reported. After either, ObnovPoZmene refreshes the list, with BezZobrazenia holding
 * back row loads while the list changes.
 */
#include "FOpravaPrisunu.h"

#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "FNovyPrisun.h"
#include "UExportMriezky.h"
#include "UDatum.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "UFarma.h"
#include "UStlpce.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "USql.h"

namespace {

// The grid's columns of the farm's arrivals and the movement's id; the
// movement shown is read whole by its id.
const char *const stlpcePrisunov =
    "p.ZVStat, p.JCNARV, LEFT(k.Popis, 2) AS kod2, k.Popis, p.DatUdal, p.POCisFarmy, p.PoStat, p.DatNar,\n"
    "  c.popis AS pohlpopis, p.OtLinia, p.Otregister, p.MaStat, p.MaJCNARV, p.DatUh, p.PL1, p.Pk1, p.PL2, p.Pk2,\n"
    "  p.PL3, p.Pk3, p.PL4, p.Pk4, p.PL5, p.KodFarby, p.PovStat, p.PovNARV, p.DatumEvid, p.DonorStat,\n"
    "  p.DonorJCNARV, p.id_pohybu";
// The grid's columns with a title of their own; the other columns shown keep their names.
const QStringList titulkyStlpcov = {"Ušná značka-štát", "Ušnáznačka-číslo NARV", "Kód", "Popis udalosti",
                                    "Dátum udalosti", "Farma-odkiaľ", "Štát-odkiaľ", "Dátum narodenia", "Pohlavie"};
// Counts the 29 columns of stlpcePrisunov before p.id_pohybu; as an index, 29 is the id's own
// column, which ZobrazPrisun reads and OtvorPrisuny hides together with any column after it.
constexpr int stlpcovMriezky = 29;

const QString titulokOpravy = QStringLiteral("Oprava prísunu");

} // namespace

// The controls must exist before the layout places them and before PripojObsluhy connects them;
// the queries are only prepared here and run in FormShow.
TFormOpravaPrisunu::TFormOpravaPrisunu(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : TOknoFarmy(titulokOpravy, parent), FormSFarmy(dm, this), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FormOpravaPrisunu"));
    VytvorOvladace();
    VytvorRozlozenie();
    PripojObsluhy();
    PripravDotazy();
    PosunNaEnter(this);
}

void TFormOpravaPrisunu::VytvorOvladace()
{
    const QSqlDatabase db = m_dm.ADOConnectionVuradeDE();
    // Read-only, because a recorded arrival keeps its event; TPoliaPrisunu takes this control as
    // its event field for the correction window.
    EditUdalost = Pomenovany("EditUdalost", new QLineEdit(this));
    EditUdalost->setReadOnly(true);
    m_polia = TPoliaPrisunu(this, EditUdalost, db, TOknoPrisunu::Oprava);
    LabelUzHlasene = Pomenovany("LabelUzHlasene", new QLabel(this));
    LabelUzHlasene->setStyleSheet(QStringLiteral("color: red"));
    BitBtnUloz = Pomenovany("BitBtnUloz", new QPushButton(QStringLiteral("&Ulož"), this));
    BitBtnZrusPrisun = Pomenovany("BitBtnZrusPrisun", new QPushButton(QStringLiteral("&Zrušiť prísun"), this));
    BitBtnKoniec = Pomenovany("BitBtnKoniec", new QPushButton(QStringLiteral("&Koniec"), this));
    // The ear tag searched for holds what the list's ear-tag columns hold.
    EditZvieraStat = Pomenovany("EditZvieraStat", new QLineEdit(this));
    ViazNaStlpec(EditZvieraStat, db, "pohyby", "ZVStat");
    VelkePismena(EditZvieraStat);
    EditZvieraCislo = Pomenovany("EditZvieraCislo", new QLineEdit(this));
    ViazNaStlpec(EditZvieraCislo, db, "pohyby", "JCNARV");
    BitBtnVyhladaj = Pomenovany("BitBtnVyhladaj", new QPushButton(QStringLiteral("Vyhľadaj"), this));

    GroupBoxPrisuny = Pomenovany("GroupBoxPrisuny", new QGroupBox(QStringLiteral(" Prísuny "), this));
    DBGridPrisuny = Pomenovany("DBGridPrisuny", new QTableView(GroupBoxPrisuny));
    // The grid cannot be edited and selects one whole row, so the current row always stands for
    // one movement.
    DBGridPrisuny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridPrisuny->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridPrisuny->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridPrisuny->verticalHeader()->setDefaultSectionSize(DBGridPrisuny->fontMetrics().height() + 4);
    // The list's model is a TZoznam owned by the dialog; OtvorPrisuny fills it later.
    ADOQueryPrisuny = new TZoznam(this);
    DBGridPrisuny->setModel(ADOQueryPrisuny);
    StatusBarPrisuny = Pomenovany("StatusBarPrisuny", new QStatusBar(this));
    StatusBarPrisuny->setSizeGripEnabled(false);
    // Replaced by the count of arrivals on the first ZobrazPrisun.
    StatusBarPrisuny->showMessage(QStringLiteral("Počet záznamov: "));
}

void TFormOpravaPrisunu::VytvorRozlozenie()
{
    auto *mriezka = new QGridLayout;
    m_polia.Rozloz(mriezka, LabelUzHlasene);

    auto *hladanie = new QGroupBox(QStringLiteral(" Vyhľadaj zviera "), this);
    auto *hladanieRiadok = new QHBoxLayout(hladanie);
    hladanieRiadok->addWidget(new QLabel(QStringLiteral("Zviera:"), hladanie));
    hladanieRiadok->addWidget(EditZvieraStat);
    hladanieRiadok->addWidget(EditZvieraCislo);
    hladanieRiadok->addWidget(BitBtnVyhladaj);

    auto *tlacidla = new QHBoxLayout;
    tlacidla->addWidget(hladanie);
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtnUloz);
    tlacidla->addWidget(BitBtnZrusPrisun);
    tlacidla->addWidget(BitBtnKoniec);

    auto *zoznam = new QVBoxLayout(GroupBoxPrisuny);
    zoznam->addWidget(DBGridPrisuny);
    // Exports the grid under the name "Prisuny" into the root folder from the settings.
    zoznam->addWidget(TlacidloExportu(DBGridPrisuny, QStringLiteral("Prisuny"), m_dm.Nastavenia().Koren, GroupBoxPrisuny), 0, Qt::AlignRight);
    auto *hlavne = new QVBoxLayout(this);
    hlavne->addLayout(mriezka);
    hlavne->addLayout(tlacidla);
    hlavne->addWidget(GroupBoxPrisuny, 1);
    hlavne->addWidget(StatusBarPrisuny);
}

void TFormOpravaPrisunu::PripojObsluhy()
{
    // PriOdchode runs a handler as its field is left, with TitulokPrisunu as the title of any
    // error.
    PriOdchode(m_polia.DatumPrisunu, TitulokPrisunu, [this] { DateTimePickerDatumPrisunuExit(); });
    PriOdchode(m_polia.DatumNarodenia, TitulokPrisunu, [this] { DateTimePickerDatumNarodeniaExit(); });
    PriOdchode(m_polia.ZvieraCislo, TitulokPrisunu, [this] { MaskEditZvieraCisloExit(); });
    PriOdchode(m_polia.MatkaCislo, TitulokPrisunu, [this] { MaskEditMatkaCisloExit(); });
    PriOdchode(m_polia.DonorkaCislo, TitulokPrisunu, [this] { MaskEditDonorkaCisloExit(); });
    // The sire's tag is only completed in place; no check follows.
    PriOdchode(m_polia.OtecCislo, TitulokPrisunu, [this] {
        QString stat = m_polia.OtecStat->Kluc(), cislo = m_polia.OtecCislo->text();
        DoplnZnacku(stat, cislo, m_hlavny.DomaciStat);
        m_polia.OtecCislo->setText(cislo);
        m_polia.OtecStat->NastavKluc(stat);
    });
    PriOdchode(m_polia.OtecRegister, TitulokPrisunu, [this] { OpustRegisterOtca(m_polia.OtecRegister); });
    // The searched number is completed by DoplnNuly as the field is left, before
    // BitBtnVyhladajClick compares it.
    PriOdchode(EditZvieraCislo, TitulokPrisunu, [this] { EditZvieraCislo->setText(DoplnNuly(EditZvieraCislo->text())); });
    // Breeds 1 to 4 each have a share; n is captured by value, so each handler keeps its own
    // index. The fifth breed has no share and no handler.
    for (int n = 1; n <= 4; ++n) {
        PriOdchode(m_polia.Plemena[n - 1], TitulokPrisunu, [this, n] { m_polia.Podiely[n - 1]->setFocus(); });
        PriOdchode(m_polia.Podiely[n - 1], TitulokPrisunu, [this, n] { PouziPravidloPodieluOpravy(m_polia, n); });
    }
    connect(m_polia.NajdiFarmu, &QToolButton::clicked, this,
            ChranenaObsluha([this] { FormSFarmy.VyberDo(m_polia.FarmaPrisunu); }, TitulokPrisunu));
    connect(m_polia.Pohlavie, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupPohlavieClick(); }, TitulokPrisunu));
    connect(m_polia.UzitZam, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupUzitZamClick(); }, TitulokPrisunu));
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }, TitulokPrisunu));
    connect(BitBtnZrusPrisun, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnZrusPrisunClick(); }, TitulokPrisunu));
    connect(BitBtnVyhladaj, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnVyhladajClick(); }, TitulokPrisunu));
    // The grid keeps its selection model while the list is reopened.
    connect(DBGridPrisuny->selectionModel(), &QItemSelectionModel::currentRowChanged, this, ChranenaObsluha([this] {
                // While BezZobrazenia is set, a row change loads nothing; the code that set it
                // calls ZobrazPrisun once afterwards.
                if (!BezZobrazenia)
                    ZobrazPrisun();
            }));
    // Koniec rejects the dialog; finished then runs FormClose whichever way the dialog ends.
    connect(BitBtnKoniec, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, ChranenaObsluha([this] { FormClose(); }, TitulokPrisunu));
}

void TFormOpravaPrisunu::PripravDotazy()
{
    const QSqlDatabase db = m_dm.ADOConnectionVuradeDE();
    // Each query is built on the shared connection and prepared once; ADOQueryPUdalosti runs in
    // OtvorZoznamy.
    const auto priprav = [&db](QSqlQuery &dotaz, const QString &sql) {
        dotaz = QSqlQuery(db);
        dotaz.prepare(sql);
    };
    priprav(ADOQueryPUdalosti, SqlUdalostiOpravyPrisunu);
    m_zoznamy.Priprav(db);
}

void TFormOpravaPrisunu::FormShow()
{
    setWindowTitle(QStringLiteral("Oprava/prezeranie prísunu na farme ") + m_hlavny.AktCisFarmy + QLatin1Char(' ') +
                   m_hlavny.AktNazovFarmy);
    // Neither date may be later than tomorrow.
    const QDate zajtra = QDate::currentDate().addDays(1);
    m_polia.DatumPrisunu->setMaximumDate(zajtra);
    m_polia.DatumNarodenia->setMaximumDate(zajtra);
    OtvorZoznamy();
    // Clearing the id keeps ZobrazPrisun from skipping the first row as already shown.
    IdPohybu = 0;
    // HlasDo is the farm's reported-until value; UzHlasene compares each arrival's DatumEvid with
    // it.
    HlasDo = HlasenaDo(m_dm.ADOConnectionVuradeDE(), FarmaId());
    // No row is loaded while the list opens; ZobrazPrisun below loads the row that ends up
    // current.
    BezZobrazenia = true;
    OtvorPrisuny();
    BezZobrazenia = false;
    ZobrazPrisun();
}

void TFormOpravaPrisunu::OtvorZoznamy()
{
    Otvor(ADOQueryPUdalosti);
    m_udalosti = NacitajUdalosti(ADOQueryPUdalosti);
    // The event's text is as wide as the longest description, as the new arrival's list is.
    int najsirsia = 0;
    for (bool je = ADOQueryPUdalosti.first(); je; je = ADOQueryPUdalosti.next())
        najsirsia = std::max(najsirsia, EditUdalost->fontMetrics().horizontalAdvance(
                                            ADOQueryPUdalosti.value(QStringLiteral("Popis")).toString()));
    const QMargins okraje = EditUdalost->textMargins() + EditUdalost->contentsMargins();
    // For example, a longest description of 200 pixels with left and right margins of 4 each gives
    // 200 + 4 + 4 + 12 = 220.
    EditUdalost->setMinimumWidth(najsirsia + okraje.left() + okraje.right() + 12);
    // Without owners the owner's description stays disabled, and ZobrazPrisun leaves the owner
    // empty.
    JeMajitel = m_zoznamy.Napln(m_polia);
    m_polia.PopisMajitela->setEnabled(JeMajitel);
}

void TFormOpravaPrisunu::OtvorPrisuny()
{
    // The grid reads the rows it shows as it scrolls.
    ADOQueryPrisuny->Otvor(m_dm.ADOConnectionVuradeDE(), ZoznamPrisunov(QString::fromUtf8(stlpcePrisunov), FarmaId()));
    // Only the first 9 columns get the titles; the rest show their query names.
    for (int i = 0; i < titulkyStlpcov.size(); ++i)
        ADOQueryPrisuny->setHeaderData(i, Qt::Horizontal, titulkyStlpcov[i]);
    UpravStlpce(DBGridPrisuny);
    for (int i = stlpcovMriezky; i < ADOQueryPrisuny->columnCount(); ++i)
        DBGridPrisuny->setColumnHidden(i, true);
    GroupBoxPrisuny->setEnabled(true);
    // With no rows nothing is current, and ZobrazPrisun disables saving and deleting.
    if (ADOQueryPrisuny->rowCount() > 0)
        DBGridPrisuny->setCurrentIndex(ADOQueryPrisuny->index(0, 0));
}

void TFormOpravaPrisunu::FormClose()
{
    // As the dialog closes, the main window reads its tree again, so it shows the corrections.
    m_hlavny.NacitajStrom();
}

void TFormOpravaPrisunu::ZobrazPrisun()
{
    StatusBarPrisuny->showMessage(QStringLiteral("Počet prísunov: ") + QString::number(ADOQueryPrisuny->Pocet()));
    const QModelIndex aktualny = DBGridPrisuny->currentIndex();
    // With no arrival there is nothing to save or delete.
    BitBtnUloz->setEnabled(aktualny.isValid());
    BitBtnZrusPrisun->setEnabled(aktualny.isValid());
    if (!aktualny.isValid()) {
        IdPohybu = 0;
        return;
    }
    // The id is read from the hidden column 29. When it matches the arrival shown, the fields are
    // left as they are, and any unsaved changes in them stay.
    const int id = ADOQueryPrisuny->index(aktualny.row(), stlpcovMriezky).data().toInt();
    if (id == IdPohybu)
        return;
    const QSqlRecord r = PohybNaOpravu(m_dm.ADOConnectionVuradeDE(), id);
    const auto text = [&r](const char *stlpec) { return r.value(QString::fromLatin1(stlpec)).toString(); };
    DatumEvid = r.value(QStringLiteral("DatumEvid")).toDateTime();
    // The red warning appears when UzHlasene finds the arrival already reported for the farm's
    // HlasDo.
    LabelUzHlasene->setText(UzHlasene(HlasDo, DatumEvid)
                                ? QStringLiteral("Prísun už bol hlásený do NARV, nemali by ste robiť zmeny !")
                                : QString());
    Udalost = TUdalost{r.value(QStringLiteral("Udal_ID")).toInt(), text("Kod"), text("PoznamkaUdalosti"),
                       text("PreEdit")};
    // The recorded event's group and code steer NastavEdit and the field handlers.
    AktSkupina = Udalost.PreEdit;
    AktKod = Udalost.Kod;
    EditUdalost->setText(text("Popis"));
    m_polia.DatumPrisunu->setDate(DatumZRegistra(r.value(QStringLiteral("DatUdal"))));
    m_polia.DatumNarodenia->setDate(DatumZRegistra(r.value(QStringLiteral("DatNar"))));
    m_polia.FarmaPrisunu->setText(text("POCisFarmy"));
    // The recorded tag is kept so a refused change of the animal can put it back.
    ZvStatPrisunu = text("ZVStat");
    CisloPrisunu = text("JCNARV");
    m_polia.ZvieraCislo->setText(CisloPrisunu);
    m_polia.ZvieraStat->NastavKluc(ZvStatPrisunu);
    m_polia.StatPrisunu->NastavKluc(text("PoStat"));
    m_polia.UsneCisloLave->setText(text("LUC"));
    m_polia.UsneCisloPrave->setText(text("PUC"));
    m_polia.PovodnyStat->NastavKluc(text("PovStat"));
    m_polia.PovodneCislo->setText(text("PovNARV"));
    // Any value other than "2", an empty one included, shows as "1".
    m_polia.Pohlavie->NastavHodnotu(text("Pohlavie") == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
    const std::array<const char *, 5> plemena = {"PL1", "PL2", "PL3", "PL4", "PL5"};
    const std::array<const char *, 4> podiely = {"Pk1", "Pk2", "Pk3", "Pk4"};
    for (int i = 0; i < 5; ++i) {
        m_polia.Plemena[i]->NastavKluc(text(plemena[i]));
        if (i < 4)
            m_polia.Podiely[i]->setText(TextPodielu(r.value(QString::fromLatin1(podiely[i])).toDouble()));
    }
    m_polia.PodielKrvi->NastavKluc(text("KodPKrvi"));
    m_polia.Linia->NastavKluc(text("OtLinia"));
    const QString farba = text("KodFarby").trimmed();
    // A one-character colour code gets a leading zero, so "5" shows as "05"; a longer code stays
    // as it is.
    m_polia.Farba->NastavKluc(farba.size() == 1 ? QLatin1Char('0') + farba : farba);
    m_polia.OtecStat->NastavKluc(text("OtStat"));
    m_polia.OtecCislo->setText(text("OtJCNARV"));
    // No register number (0) shows as an empty field.
    const int register_ = r.value(QStringLiteral("Otregister")).toInt();
    // For example, 7 shows as "007" and 1234 as "1234".
    m_polia.OtecRegister->setText(register_ > 0 ? QString::number(register_).rightJustified(3, QLatin1Char('0')) : QString());
    m_polia.MatkaStat->NastavKluc(text("MaStat"));
    m_polia.MatkaCislo->setText(text("MaJCNARV"));
    m_polia.DonorkaStat->NastavKluc(text("DonorStat"));
    m_polia.DonorkaCislo->setText(text("DonorJCNARV"));
    // Here the mother counts as in the register whenever a mother number is recorded; no lookup is
    // made.
    MatkaVRegistri = !text("MaJCNARV").isEmpty();
    // Without an owner list the owner is cleared.
    m_polia.Majitel->NastavKluc(JeMajitel ? text("Vlastnik_ID") : QString());
    // NastavEdit runs first, as it decides whether the production type is enabled; a disabled one
    // keeps its previous value, and an enabled one gets "0" for any value JeUzitZam rejects.
    NastavEdit();
    if (m_polia.UzitZam->isEnabled())
        m_polia.UzitZam->NastavHodnotu(JeUzitZam(text("UzitZam")) ? text("UzitZam") : QStringLiteral("0"));
    // What the user changes is told from the arrival as shown.
    m_zobrazenyPrisun = NacitajOpravu();
    // The id is stored only once the fields are filled, so a failure midway leaves the previous
    // id.
    IdPohybu = id;
    EditUdalost->setFocus();
}

void TFormOpravaPrisunu::NastavEdit()
{
    PouziNastavenie(m_polia, NastavenieOvladacovOpravy(AktSkupina, AktKod, JeMajitel));
}

TKontextPrisunu TFormOpravaPrisunu::KontextPrisunu() const
{
    TKontextPrisunu kontext = KontextFarmy(FarmaId(), m_hlavny);
    kontext.Udalost = Udalost;
    kontext.TextRegistraOtca = m_polia.OtecRegister->text();
    kontext.Plemena = m_polia.Plemena[0]->Kluce();
    // The sex of a recorded arrival is not put right by a question: a wrong one is refused.
    kontext.Otazka = [](const QString &) { return false; };
    return kontext;
}

void TFormOpravaPrisunu::Odmietni(const TOdmietnutie &odmietnutie)
{
    OdmietniNaOvladaci(m_polia, odmietnutie);
}

void TFormOpravaPrisunu::OdmietniZmenu(const QString &predOdmietnutim, const TOdmietnutie &odmietnutie)
{
    // Any message from before the refusal comes first, without an icon.
    if (!predOdmietnutim.isEmpty())
        UkazSpravu(predOdmietnutim, QString(), TIkona::Ziadna);
    Odmietni(odmietnutie);
}

bool TFormOpravaPrisunu::PotvrdHlasene()
{
    // True without a question for an arrival not yet reported; otherwise only a yes to the warning
    // counts, and its default is no.
    return !UzHlasene(HlasDo, DatumEvid) ||
           UkazSpravu(QStringLiteral("Prísun už bol hlásený do NARV. Opravu hláseného prísunu by si mal robiť pohybom "
                                     "rušenie.... Ak potvrdíš zápis tejto zmeny, musíš si sám ošetriť hlásenie tejto "
                                     "opravy do NARV. Chceš zmenu skutočne vykonať ?"),
                      TitulokZmenyPrisunov + QLatin1Char(' '), TIkona::Varovanie, TTlacidla::AnoNie,
                      TOdpoved::Nie) == TOdpoved::Ano;
}

void TFormOpravaPrisunu::MaskEditZvieraCisloExit()
{
    // With no arrival shown, leaving the field checks nothing.
    if (IdPohybu == 0)
        return;
    if (!JeKladneCislo(m_polia.ZvieraCislo->text())) {
        ChybovyBoxPrisunu(QStringLiteral("Nekorektne uvedené číslo NARV !"));
        return;
    }
    QString stat = m_polia.ZvieraStat->Kluc(), cislo = m_polia.ZvieraCislo->text();
    DoplnZnacku(stat, cislo, m_hlavny.DomaciStat);
    m_polia.ZvieraCislo->setText(cislo);
    m_polia.ZvieraStat->NastavKluc(stat);
    // The movement is read again by its id, so the recorded tag that a refusal restores is the one
    // in the database.
    const TOpravaPrisunu oprava = PovodnyPrisun(m_dm, IdPohybu);
    ZvStatPrisunu = oprava.ZvStatPrisunu;
    CisloPrisunu = oprava.CisloPrisunu;
    const TZmenaZvierata zmena = KontrolaZmenyZvierata(m_dm, oprava, KontextPrisunu(), stat, cislo);
    StavZvierata = zmena.Zviera.Stav;
    // A refused change shows its messages and then puts the recorded state and number back into
    // the fields.
    if (zmena.Odmietnutie) {
        OdmietniZmenu(zmena.PredOdmietnutim, *zmena.Odmietnutie);
        m_polia.ZvieraStat->NastavKluc(ZvStatPrisunu);
        m_polia.ZvieraCislo->setText(CisloPrisunu);
        return;
    }
    // The shares stay those of the movement being corrected.
    if (zmena.Prevziat)
        ZobrazZRegistra(m_polia, zmena.Zviera, false);
    // An empty sex from the check leaves the field as it is.
    if (!zmena.Pohlavie.isEmpty())
        m_polia.Pohlavie->NastavHodnotu(zmena.Pohlavie);
}

void TFormOpravaPrisunu::DateTimePickerDatumPrisunuExit()
{
    // In the groups matched by "14" the birth date follows the arrival date.
    if (JeSkupina(AktSkupina, "14"))
        m_polia.DatumNarodenia->setDate(m_polia.DatumPrisunu->date());
}

void TFormOpravaPrisunu::DateTimePickerDatumNarodeniaExit()
{
    // In the groups matched by "14" the arrival date follows the birth date, before the two are
    // compared.
    if (JeSkupina(AktSkupina, "14"))
        m_polia.DatumPrisunu->setDate(m_polia.DatumNarodenia->date());
    if (m_polia.DatumNarodenia->date() > m_polia.DatumPrisunu->date()) {
        ChybovyBoxPrisunu(QStringLiteral("Dátum narodenia je väčší ako dátum prísunu!"));
        m_polia.DatumNarodenia->setFocus();
    }
}

void TFormOpravaPrisunu::MaskEditMatkaCisloExit()
{
    if (const std::optional<TOdmietnutie> odmietnutie =
            KontrolaCislaZnacky(m_polia.MatkaCislo->text(), TPolePrisunu::MatkaCislo)) {
        Odmietni(*odmietnutie);
        return;
    }
    QString stat = m_polia.MatkaStat->Kluc(), cislo = m_polia.MatkaCislo->text();
    DoplnZnacku(stat, cislo, m_hlavny.DomaciStat);
    m_polia.MatkaCislo->setText(cislo);
    m_polia.MatkaStat->NastavKluc(stat);
    // An empty mother number is completed, but no mother is looked up.
    if (cislo.isEmpty())
        return;
    const TNajdeneZviera matka = NajdiZviera2(m_dm, stat, cislo);
    // In the groups matched by "147" an unconfirmed mother gets the focus back; the sex check
    // below still runs.
    if (JeSkupina(AktSkupina, "147") && !PotvrdMatku(m_dm, matka, titulokOpravy))
        m_polia.MatkaCislo->setFocus();
    if (const std::optional<TOdmietnutie> odmietnutie = KontrolaPohlaviaMatky(matka, KontextPrisunu()))
        Odmietni(*odmietnutie);
    MatkaVRegistri = matka.VRegistri();
    // The mother's production type is taken over in the groups matched by "14" and also for code
    // "22"; a value JeUzitZam rejects becomes "0".
    if (MatkaVRegistri && (JeSkupina(AktSkupina, "14") || AktKod == QLatin1String("22"))) {
        const QString uzitZam = matka.Hodnota(QStringLiteral("UzitZam")).toString();
        m_polia.UzitZam->NastavHodnotu(JeUzitZam(uzitZam) ? uzitZam : QStringLiteral("0"));
    }
}

void TFormOpravaPrisunu::MaskEditDonorkaCisloExit()
{
    if (const std::optional<TOdmietnutie> odmietnutie =
            KontrolaCislaZnacky(m_polia.DonorkaCislo->text(), TPolePrisunu::DonorkaCislo)) {
        Odmietni(*odmietnutie);
        return;
    }
    QString stat = m_polia.DonorkaStat->Kluc(), cislo = m_polia.DonorkaCislo->text();
    DoplnZnacku(stat, cislo, m_hlavny.DomaciStat);
    m_polia.DonorkaCislo->setText(cislo);
    m_polia.DonorkaStat->NastavKluc(stat);
    bool naFarme = false;
    if (!cislo.isEmpty())
        if (const std::optional<TOdmietnutie> odmietnutie = KontrolaDonorky(m_dm, stat, cislo, KontextPrisunu(), naFarme))
            Odmietni(*odmietnutie);
}

void TFormOpravaPrisunu::RadioGroupPohlavieClick()
{
    // For a code JeKodBitunku accepts, the focus goes straight to saving, past the breeds.
    if (JeKodBitunku(AktKod)) {
        BitBtnUloz->setFocus();
        return;
    }
    // The first breed is enabled before it takes the focus.
    m_polia.Plemena[0]->setEnabled(true);
    m_polia.Plemena[0]->setFocus();
}

void TFormOpravaPrisunu::RadioGroupUzitZamClick()
{
    KontrolaUzitZamMatky(m_polia, AktSkupina, MatkaVRegistri);
}

void TFormOpravaPrisunu::BitBtnVyhladajClick()
{
    // An empty state searches the home state and is written into the field.
    const QString stat = EditZvieraStat->text().isEmpty() ? m_hlavny.DomaciStat : EditZvieraStat->text();
    EditZvieraStat->setText(stat);
    const QString cislo = EditZvieraCislo->text();
    // The first arrival in the list's order whose ear tag begins so, letter for letter.
    const int riadok = ADOQueryPrisuny->NajdiRiadok(
        QStringLiteral("BINARY LEFT(p.ZVStat, :dlzkaStatu) = :stat AND BINARY LEFT(p.JCNARV, :dlzkaCisla) = :cislo"),
        {{QStringLiteral(":dlzkaStatu"), stat.size()}, {QStringLiteral(":stat"), stat},
         {QStringLiteral(":dlzkaCisla"), cislo.size()}, {QStringLiteral(":cislo"), cislo}});
    // A negative row means no arrival matched.
    if (riadok >= 0) {
        DBGridPrisuny->setCurrentIndex(ADOQueryPrisuny->index(riadok, 0));
        return;
    }
    UkazSpravu(QStringLiteral("Nenašiel som zviera so zadaným číslom."), QString(), TIkona::Informacia);
}

TPrisun TFormOpravaPrisunu::NacitajOpravu() const
{
    TPrisun prisun = m_polia.Prisun();
    // The event stays the recorded one, as its field cannot be edited.
    prisun.Udal_ID = Udalost.Id;
    // The origin only when the event has one: a value recorded against the
    // event's rules (a home state on a birth) would make the arrival unsaveable.
    if (!m_polia.FarmaPrisunu->isEnabled())
        prisun.POCisFarmy.clear();
    if (!m_polia.StatPrisunu->isEnabled())
        prisun.POStat.clear();
    return prisun;
}

void TFormOpravaPrisunu::BitBtnUlozClick()
{
    // With no arrival shown, nothing is saved.
    if (IdPohybu == 0)
        return;
    // The save puts the focus on a refused field: no field is left by the user meanwhile.
    const TBezOdchodov bezOdchodov(this);
    const TKontextPrisunu kontext = KontextPrisunu();
    // A failure leaves the handler for the error boundary, before the message.
    const TKontrolaUlozeniaOpravy kontrola = KontrolaUlozeniaOpravy(m_dm, m_zobrazenyPrisun, NacitajOpravu(), kontext,
                                                                    IdPohybu, [this] { return PotvrdHlasene(); });
    // A refusal with an empty message ends the save without showing anything, and the fields stay
    // as they are.
    if (kontrola.Odmietnutie) {
        if (!kontrola.Odmietnutie->Sprava.isEmpty())
            OdmietniZmenu(kontrola.PredOdmietnutim, *kontrola.Odmietnutie);
        return;
    }
    // What KontrolaUlozeniaOpravy accepted is what gets written.
    UlozOpravuPrisunu(m_dm, kontrola, kontext);
    UkazSpravu(QStringLiteral("Prísun bol zmenený."), QString(), TIkona::Informacia);
    // The list and fields are refreshed even when the same arrival stays current.
    ObnovPoZmene(IdPohybu);
}

void TFormOpravaPrisunu::BitBtnZrusPrisunClick()
{
    if (IdPohybu == 0)
        return;
    // The event's code is judged first, before either question and before any reading.
    if (const std::optional<TOdmietnutie> odmietnutie = KontrolaKoduZrusenia(AktKod)) {
        Odmietni(*odmietnutie);
        return;
    }
    // A no to the first question, or to the warning about an arrival already reported, stops the
    // deletion.
    if (UkazSpravu(QStringLiteral("Skutočne chcete zrušiť prísun ?"), TitulokZmenyPrisunov + QLatin1Char(' '),
                   TIkona::Informacia, TTlacidla::AnoNie, TOdpoved::Nie) != TOdpoved::Ano ||
        !PotvrdHlasene())
        return;
    // A failure leaves the handler for the error boundary, before the message.
    const TOpravaPrisunu oprava = PovodnyPrisun(m_dm, IdPohybu);
    // The movement as now recorded is checked again before it is deleted.
    if (const std::optional<TOdmietnutie> odmietnutie = KontrolaZrusenia(m_dm, oprava, AktKod)) {
        Odmietni(*odmietnutie);
        return;
    }
    ZrusPrisun(m_dm, KontextPrisunu(), oprava);
    UkazSpravu(QStringLiteral("Prísun bol vymazaný."), QString(), TIkona::Informacia);
    ObnovPoZmene(IdPohybu);
}

void TFormOpravaPrisunu::ObnovPoZmene(int idPohybu)
{
    // Clearing the id makes ZobrazPrisun read the movement again, even when the same id comes up
    // first.
    IdPohybu = 0;
    {
        BezZobrazenia = true;
        // The guard clears BezZobrazenia even when the refresh throws.
        const auto obnovene = qScopeGuard([this] { BezZobrazenia = false; });
        ADOQueryPrisuny->ObnovRiadok({idPohybu});
        // The first row becomes current whichever row was changed, and ZobrazPrisun below loads it
        // once.
        DBGridPrisuny->setCurrentIndex(ADOQueryPrisuny->index(0, 0));
    }
    ZobrazPrisun();
}
