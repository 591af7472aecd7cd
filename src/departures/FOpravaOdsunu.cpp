/*
 * Corrects or deletes one departure recorded from the current farm. The grid at the bottom lists
 * the farm's departures, with an optional date filter and a chosen order. Moving the current row
 * loads that departure by its movement id into the detail fields and keeps it in m_povodny as the
 * baseline. The event's code and field class decide which destination fields are open. Saving
 * re-reads the stored departure, checks the edited fields against it, writes the correction and
 * refreshes the grid; deleting asks first, checks, cancels the departure and refreshes. While the
 * list is reopened, m_nacitava keeps row changes from loading each row; ZobrazPrvy then loads the
 * first row once.
 */
#include "FOpravaOdsunu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UExportMriezky.h"
#include "UDatum.h"
#include "UIco.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "UFarma.h"
#include "UPracoviska.h"
#include "URegister.h"
#include "UStlpce.h"
#include "USpolocne.h"
#include "USpravy.h"

namespace {

// The grid's columns of the farm's departures and the movement's id; the
// departure shown is read whole by its id.
const char *const stlpceOdsunov =
    "p.ZVStat, p.JCNARV, p.DatUdal, p.POCisFarmy, p.Uzivatel_ID, p.PoStat, LEFT(k.Popis, 2) AS kod2,\n"
    "  k.Popis, p.DatumEvid, p.id_pohybu";
// Titles for columns 0 to 8 of stlpceOdsunov, in select order; id_pohybu, the tenth column, gets
// no title because it stays hidden.
const QStringList titulkyStlpcov = {"Ušná značka - štát", "Ušná značka číslo NARV", "Dátum odsunu", "Farma - kam",
                                    "Skupina", "Štát - kam", "Kód", "Popis", "DatumEvid"};
// Position of p.id_pohybu in stlpceOdsunov, counting from 0. NacitajOdsun reads the departure's id
// from this column and OtvorOdsuny hides it, so it must move with any change to the select list.
constexpr int stlpecId = 9;

} // namespace

// Builds the widgets, lays them out and wires the handlers, then prepares the two lookup queries.
// They are executed in OtvorZoznamy each time the form is shown.
TFormOpravaOdsunu::TFormOpravaOdsunu(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : TOknoFarmy(TitulokOpravyOdsunu, parent), m_dm(dm), m_hlavny(hlavny), FormSFarmy(dm, this), FormMajitelia(dm, hlavny, this)
{
    setObjectName(QStringLiteral("FormOpravaOdsunu"));
    setWindowTitle(TitulokOpravyOdsunu);
    VytvorOvladace();
    VytvorRozlozenie();
    PripojObsluhy();
    PosunNaEnter(this);
    // Both lookup queries run on the same connection as the departure list.
    const QSqlDatabase db = m_dm.ADOConnectionVuradeDE();
    ADOQueryOUdalosti = QSqlQuery(db);
    ADOQueryOUdalosti.prepare(SqlUdalostiOdsunu);
    ADOQueryStat = QSqlQuery(db);
    ADOQueryStat.prepare(SqlStatovOpravyOdsunu);
}

void TFormOpravaOdsunu::VytvorOvladace()
{
    // Detail date pickers go down to NulovyDatum; FormShow sets their upper bound to today on each
    // showing.
    const auto datum = [this](const char *meno) {
        auto *d = NovyDatum(this, meno);
        d->setMinimumDate(NulovyDatum);
        return d;
    };
    const auto vyber = [this](const char *meno) {
        auto *t = Pomenovany(meno, new QToolButton(this));
        t->setText(QStringLiteral("..."));
        t->setFocusPolicy(Qt::NoFocus);  // a speed button: Enter and Tab pass it by
        return t;
    };
    // An upper-case edit whose validator caps both the characters and the length, e.g. at most two
    // letters for a state code.
    const auto velke = [this](const char *meno, const QString &vzor) {
        auto *e = Pomenovany(meno, new QLineEdit(this));
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
        VelkePismena(e);
        PoziciaMaskEdit(e);
        return e;
    };

    GroupBoxDetailyOdsunu = NovaSkupina(this, "GroupBoxDetailyOdsunu", QStringLiteral("Detaily odsunu"));
    LabelUdalost = NovyPopis(this, "LabelUdalost", QStringLiteral("Udalosť:"));
    ComboBoxOUdalost = Pomenovany("ComboBoxOUdalost", new TLookupCombo(this));
    LabelDatumOdsunu = NovyPopis(this, "LabelDatumOdsunu", QStringLiteral("Dátum odsunu:"));
    DateTimePickerDatumOdsunu = datum("DateTimePickerDatumOdsunu");
    LabelUsnaZnackaNARV = NovyPopis(this, "LabelUsnaZnackaNARV", QStringLiteral("Ušná značka NARV:"));
    ComboBoxZvStat = Pomenovany("ComboBoxZvStat", new TLookupCombo(this));
    MaskEditZvieraCislo = NoveCislice(this, "MaskEditZvieraCislo", DlzkaCislaZvierata);
    ViazNaStlpec(MaskEditZvieraCislo, m_dm.ADOConnectionVuradeDE(), "pohyby", "JCNARV");
    LabelFarmaKam = NovyPopis(this, "LabelFarmaKam", QStringLiteral("Farma kam sa odsúva:"));
    // Three letters or digits, then three digits.
    MaskEditFarmaKam = velke("MaskEditFarmaKam", QStringLiteral("[A-Za-z0-9]{0,3}[0-9]{0,3}"));
    ViazNaStlpec(MaskEditFarmaKam, m_dm.ADOConnectionVuradeDE(), "pohyby", "POCisFarmy");
    SpeedButtonVyberFarmu = vyber("SpeedButtonVyberFarmu");
    LabelSkupina1 = NovyPopis(this, "LabelSkupina1", QStringLiteral("Poradie skupiny zvierat: "));
    LabelSkupina2 = NovyPopis(this, "LabelSkupina2", QStringLiteral("(v rámci dňa  a farmy kam) "));
    EditSkupina = Pomenovany("EditSkupina", new QLineEdit(this));
    // The group order is one character; KontrolaSkupiny checks it when the field is left.
    EditSkupina->setMaxLength(1);
    LabelStatKam = NovyPopis(this, "LabelStatKam", QStringLiteral("Štát kam sa odsúva:"));
    ComboBoxStatkam = Pomenovany("ComboBoxStatkam", new TLookupCombo(this));
    ComboBoxStatkam->DeleteMaze = true;
    LabelICO = NovyPopis(this, "LabelICO", QStringLiteral("IČO nového majiteľa: "));
    MaskEditICO = NoveCislice(this, "MaskEditICO", 10);
    ViazNaStlpec(MaskEditICO, m_dm.ADOConnectionVuradeDE(), "pohyby", "OVlastnik");
    SpeedButtonVyberMaj = vyber("SpeedButtonVyberMaj");
    Label1 = NovyPopis(this, "Label1", QStringLiteral("Dátum úhynu:"));
    DateTimePickerDatUh = datum("DateTimePickerDatUh");
    // Stays empty until NacitajOdsun finds that the loaded departure was already reported; then it
    // shows a red warning.
    LabelUzHlasene = NovyPopis(this, "LabelUzHlasene", QString());
    LabelUzHlasene->setStyleSheet(QStringLiteral("color: red"));
    BitBtnUloz = NoveTlacidlo(this, "BitBtnUloz", QStringLiteral("&Ulož zmeny"));
    BitBtnVymazOdsun = NoveTlacidlo(this, "BitBtnVymazOdsun", QStringLiteral("Zrušiť odsun"));
    // Click focus only, so Tab and Enter never land on delete or close; BitBtnUloz is the last
    // stop of the tab chain.
    BitBtnVymazOdsun->setFocusPolicy(Qt::ClickFocus);
    BitBtnKoniec = NoveTlacidlo(this, "BitBtnKoniec", QStringLiteral("Koniec"));
    BitBtnKoniec->setFocusPolicy(Qt::ClickFocus);

    GroupBoxOdsuny = NovaSkupina(this, "GroupBoxOdsuny", QStringLiteral("Odsuny"));
    DBGridOdsuny = Pomenovany("DBGridOdsuny", new QTableView(GroupBoxOdsuny));
    // Read-only grid, one whole row at a time: the current row is the single departure being
    // edited.
    DBGridOdsuny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridOdsuny->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridOdsuny->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridOdsuny->verticalHeader()->setDefaultSectionSize(DBGridOdsuny->fontMetrics().height() + 4);
    // The list model; OtvorOdsuny fills it with the query built from the filter and order.
    ADOQueryOdsuny = new TZoznam(this);
    DBGridOdsuny->setModel(ADOQueryOdsuny);

    GroupBoxFilter = NovaSkupina(this, "GroupBoxFilter", QStringLiteral("Filter-dátum odsunu"));
    DateTimePickerOd = NovyDatum(this, "DateTimePickerOd");
    DateTimePickerDo = NovyDatum(this, "DateTimePickerDo");
    // Checked means the date filter is on; CheckBoxZapnutyClick keeps the text in step with the
    // state.
    CheckBoxZapnuty = Pomenovany("CheckBoxZapnuty", new QCheckBox(QStringLiteral("Vypnutý filter"), this));
    GroupBoxVyhladaj = NovaSkupina(this, "GroupBoxVyhladaj", QStringLiteral("Vyhľadaj"));
    MaskEditStat = velke("MaskEditStat", QStringLiteral("[A-Za-z]{0,2}"));
    MaskEditCislo = NoveCislice(this, "MaskEditCislo", DlzkaCislaZvierata);
    ButtonVyhladaj = NoveTlacidlo(this, "ButtonVyhladaj", QStringLiteral("Vyhľadaj"));
    // The values 0, 1 and 2 become TPoradieOdsunov in OtvorOdsuny: ear number, departure date, or
    // order of entry.
    RadioGroupTriedenie = Pomenovany(
        "RadioGroupTriedenie", new TRadioHodnoty(QStringLiteral("Usporiadať podľa"),
                                                 {"ušného čísla", "dátumu odsunu", "zápisu udalosti"},
                                                 {"0", "1", "2"}, this));
}

void TFormOpravaOdsunu::VytvorRozlozenie()
{
    auto *detaily = new QGridLayout(GroupBoxDetailyOdsunu);
    detaily->addWidget(LabelUdalost, 0, 0);
    detaily->addWidget(ComboBoxOUdalost, 0, 1, 1, 4);
    detaily->addWidget(LabelDatumOdsunu, 1, 0);
    detaily->addWidget(DateTimePickerDatumOdsunu, 1, 1);
    detaily->addWidget(LabelUzHlasene, 1, 2, 1, 3);
    detaily->addWidget(LabelUsnaZnackaNARV, 2, 0);
    detaily->addWidget(ComboBoxZvStat, 2, 1);
    detaily->addWidget(MaskEditZvieraCislo, 2, 2);
    detaily->addWidget(LabelFarmaKam, 3, 0);
    detaily->addWidget(MaskEditFarmaKam, 3, 1);
    detaily->addWidget(SpeedButtonVyberFarmu, 3, 2);
    detaily->addWidget(LabelSkupina1, 3, 3);
    detaily->addWidget(EditSkupina, 3, 4);
    detaily->addWidget(LabelSkupina2, 4, 3, 1, 2);
    detaily->addWidget(LabelStatKam, 5, 0);
    detaily->addWidget(ComboBoxStatkam, 5, 1, 1, 2);
    detaily->addWidget(LabelICO, 6, 0);
    detaily->addWidget(MaskEditICO, 6, 1);
    detaily->addWidget(SpeedButtonVyberMaj, 6, 2);
    detaily->addWidget(Label1, 7, 0);
    detaily->addWidget(DateTimePickerDatUh, 7, 1);

    auto *tlacidla = new QHBoxLayout;
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtnUloz);
    tlacidla->addWidget(BitBtnVymazOdsun);
    tlacidla->addWidget(BitBtnKoniec);

    auto *filter = new QHBoxLayout(GroupBoxFilter);
    filter->addWidget(NovyPopis(this, "LabelOd", QStringLiteral("od:")));
    filter->addWidget(DateTimePickerOd);
    filter->addWidget(NovyPopis(this, "LabelDo", QStringLiteral("do:")));
    filter->addWidget(DateTimePickerDo);
    filter->addWidget(CheckBoxZapnuty);
    auto *hladanie = new QHBoxLayout(GroupBoxVyhladaj);
    hladanie->addWidget(NovyPopis(this, "LabelZviera", QStringLiteral("Zviera:")));
    hladanie->addWidget(MaskEditStat);
    hladanie->addWidget(MaskEditCislo);
    hladanie->addWidget(ButtonVyhladaj);
    auto *nastroje = new QHBoxLayout;
    nastroje->addWidget(GroupBoxFilter);
    nastroje->addWidget(GroupBoxVyhladaj);
    nastroje->addWidget(RadioGroupTriedenie);

    auto *zoznam = new QVBoxLayout(GroupBoxOdsuny);
    zoznam->addLayout(nastroje);
    zoznam->addWidget(DBGridOdsuny);
    zoznam->addWidget(TlacidloExportu(DBGridOdsuny, QStringLiteral("Odsuny"), m_dm.Nastavenia().Koren, GroupBoxOdsuny), 0, Qt::AlignRight);

    auto *hlavne = new QVBoxLayout(this);
    hlavne->addWidget(GroupBoxDetailyOdsunu);
    hlavne->addLayout(tlacidla);
    hlavne->addWidget(GroupBoxOdsuny, 1);

    // Tab chain runs from the event combo through the detail fields to the save button; the
    // filter, search and grid are reached only by mouse or by their own order.
    QWidget *predchadzajuci = ComboBoxOUdalost;
    for (QWidget *ovladac : std::initializer_list<QWidget *>{DateTimePickerDatumOdsunu, ComboBoxZvStat,
                                                            MaskEditZvieraCislo, MaskEditFarmaKam, EditSkupina,
                                                            ComboBoxStatkam, MaskEditICO, DateTimePickerDatUh,
                                                            BitBtnUloz}) {
        setTabOrder(predchadzajuci, ovladac);
        predchadzajuci = ovladac;
    }
}

void TFormOpravaOdsunu::PripojObsluhy()
{
    // Each handler runs when the user leaves its field; TBezOdchodov blocks these calls while a
    // save or a refusal moves the focus.
    PriOdchode(ComboBoxOUdalost, TitulokOpravyOdsunu, [this] { ComboBoxOUdalostExit(); });
    PriOdchode(MaskEditFarmaKam, TitulokOpravyOdsunu, [this] { MaskEditFarmaKamExit(); });
    PriOdchode(MaskEditZvieraCislo, TitulokOpravyOdsunu, [this] { MaskEditZvieraCisloExit(); });
    PriOdchode(EditSkupina, TitulokOpravyOdsunu, [this] { EditSkupinaExit(); });
    PriOdchode(MaskEditICO, TitulokOpravyOdsunu, [this] { MaskEditICOExit(); });
    connect(SpeedButtonVyberFarmu, &QToolButton::clicked, this,
            ChranenaObsluha([this] { SpeedButtonVyberFarmuClick(); }, TitulokOpravyOdsunu));
    connect(SpeedButtonVyberMaj, &QToolButton::clicked, this,
            ChranenaObsluha([this] { SpeedButtonVyberMajClick(); }, TitulokOpravyOdsunu));
    connect(CheckBoxZapnuty, &QCheckBox::clicked, this,
            ChranenaObsluha([this] { CheckBoxZapnutyClick(); }, TitulokOpravyOdsunu));
    connect(RadioGroupTriedenie, &TRadioHodnoty::Click, this,
            ChranenaObsluha([this] { ObnovZoznam(); }, TitulokOpravyOdsunu));
    connect(ButtonVyhladaj, &QPushButton::clicked, this,
            ChranenaObsluha([this] { ButtonVyhladajClick(); }, TitulokOpravyOdsunu));
    connect(BitBtnUloz, &QPushButton::clicked, this,
            ChranenaObsluha([this] { BitBtnUlozClick(); }, TitulokOpravyOdsunu));
    connect(BitBtnVymazOdsun, &QPushButton::clicked, this,
            ChranenaObsluha([this] { BitBtnVymazOdsunClick(); }, TitulokOpravyOdsunu));
    // The grid keeps its selection model while the list is reopened.
    connect(DBGridOdsuny->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            ChranenaObsluha(
                [this] {
                    // While ZobrazPrvy reopens the list, the flag suppresses loading each row the
                    // grid passes through; ZobrazPrvy loads the final row itself.
                    if (!m_nacitava)
                        NacitajOdsun();
                },
                TitulokOpravyOdsunu));
    // Close rejects the dialog; the finished connection below then reloads the tree.
    connect(BitBtnKoniec, &QPushButton::clicked, this, &QDialog::reject);
    // The tree shows where the animals are now.
    connect(this, &QDialog::finished, this, ChranenaObsluha([this] { m_hlavny.NacitajStrom(); }));
}

void TFormOpravaOdsunu::FormShow()
{
    // The title names the current farm by its number and name.
    setWindowTitle(QStringLiteral("Oprava/prezeranie odsunu z farmy ") + m_hlavny.AktCisFarmy + QLatin1Char(' ') +
                   m_hlavny.AktNazovFarmy);
    const QDate dnes = QDate::currentDate();
    // No date in the form can lie after today.
    for (TDatum *datum : {DateTimePickerDatumOdsunu, DateTimePickerDatUh, DateTimePickerOd, DateTimePickerDo})
        datum->setMaximumDate(dnes);
    // Each showing resets the filter to the last 365 days up to today and switches it off, so the
    // whole list shows until the user turns it on.
    DateTimePickerDo->setDate(dnes);
    DateTimePickerOd->setDate(dnes.addDays(-365));
    OtvorZoznamy();
    MaskEditStat->clear();
    MaskEditCislo->clear();
    MaskEditICO->clear();
    CheckBoxZapnuty->setChecked(false);
    CheckBoxZapnuty->setText(QStringLiteral("Vypnutý filter"));
    // Default order is by entry of the event.
    RadioGroupTriedenie->NastavHodnotu(QStringLiteral("2"));
    // The farm's reported-until mark; UzHlasene compares it with a departure's DatumEvid to decide
    // whether that departure was already reported.
    m_hlasDo = HlasenaDo(m_dm.ADOConnectionVuradeDE(), FarmaId());
    ObnovZoznam();
}

void TFormOpravaOdsunu::OtvorZoznamy()
{
    // ComboBoxOUdalostExit takes the event at the combo's current index from m_udalosti, so both
    // must be read from this one query in the same row order.
    m_udalosti = NacitajUdalosti(ADOQueryOUdalosti);
    ComboBoxOUdalost->Napln(ADOQueryOUdalosti, "Udal_ID", "Popis");
    // The state query is opened again for each of the two combos it fills.
    Otvor(ADOQueryStat);
    ComboBoxStatkam->Napln(ADOQueryStat, "KodSt", "kodnazov");
    Otvor(ADOQueryStat);
    ComboBoxZvStat->Napln(ADOQueryStat, "KodSt", "KodSt");
}

void TFormOpravaOdsunu::OtvorOdsuny()
{
    // The radio value is clamped to 0..2; text that is not a number gives toInt 0, ordering by ear
    // number.
    const auto poradie = TPoradieOdsunov(qBound(0, RadioGroupTriedenie->Hodnota().toInt(), 2));
    // The grid reads the rows it shows as it scrolls.
    ADOQueryOdsuny->Otvor(m_dm.ADOConnectionVuradeDE(),
                          ZoznamOdsunov(QString::fromUtf8(stlpceOdsunov), FarmaId(), poradie,
                                        CheckBoxZapnuty->isChecked(), DateTimePickerOd->date(),
                                        DateTimePickerDo->date()));
    // Headers and the hidden id column are set again after every reopen.
    for (int i = 0; i < titulkyStlpcov.size(); ++i)
        ADOQueryOdsuny->setHeaderData(i, Qt::Horizontal, titulkyStlpcov[i]);
    DBGridOdsuny->setColumnHidden(stlpecId, true);
    UpravStlpce(DBGridOdsuny);
}

void TFormOpravaOdsunu::ObnovZoznam()
{
    // Reopens the list and loads its first row.
    ZobrazPrvy([this] { OtvorOdsuny(); });
}

void TFormOpravaOdsunu::ObnovPoZmene(int idPohybu)
{
    // A correction may move the row in the order or out of the filter; a
    // deletion takes it out. The automatic arrival is another farm's.
    ZobrazPrvy([this, idPohybu] { ADOQueryOdsuny->ObnovRiadok({idPohybu}); });
}

void TFormOpravaOdsunu::ZobrazPrvy(const std::function<void()> &zmena)
{
    // Clearing the baseline makes NacitajOdsun reload even when the first row has the same id as
    // before, e.g. right after saving that departure.
    m_povodny = TPovodnyOdsun();
    {
        m_nacitava = true;
        // The guard clears the flag even if the reopen throws, so row changes are not silenced for
        // good.
        const auto nacitane = qScopeGuard([this] { m_nacitava = false; });
        zmena();
        // An empty list leaves no row to select; NacitajOdsun then disables save and delete.
        if (ADOQueryOdsuny->rowCount() > 0)
            DBGridOdsuny->setCurrentIndex(ADOQueryOdsuny->index(0, 0));
    }
    // A single load, after the guard has ended.
    NacitajOdsun();
}

void TFormOpravaOdsunu::NacitajOdsun()
{
    const QModelIndex aktualny = DBGridOdsuny->currentIndex();
    // With no departure there is nothing to save or delete.
    BitBtnUloz->setEnabled(aktualny.isValid());
    BitBtnVymazOdsun->setEnabled(aktualny.isValid());
    if (!aktualny.isValid()) {
        m_povodny = TPovodnyOdsun();
        return;
    }
    // The movement id, read from the hidden column of the current row.
    const int id = ADOQueryOdsuny->index(aktualny.row(), stlpecId).data().toInt();
    // The same departure is already loaded; returning keeps the user's edits in the fields.
    if (id == m_povodny.IdPohybu)
        return;
    // Reads the whole departure by id and keeps it as the baseline that the checks, save and
    // delete work from.
    m_povodny = PovodnyOdsun(m_dm, id, m_hlavny.AktCisFarmy);
    const TOdsun &o = m_povodny.Odsun;
    LabelUzHlasene->setText(UzHlasene(m_hlasDo, m_povodny.DatumEvid)
                                ? QStringLiteral("Odsun už bol hlásený do NARV, nemali by ste robiť zmeny !")
                                : QString());
    // The event's code and field class come from the stored departure until the user picks another
    // event in ComboBoxOUdalostExit.
    m_kod = m_povodny.Kod;
    m_preEdit = m_povodny.PreEdit;
    DateTimePickerDatumOdsunu->setDate(o.DatUdal);
    DateTimePickerDatUh->setDate(o.Zviera.DatUh);
    ComboBoxOUdalost->NastavKluc(QString::number(o.Udal_ID));
    ComboBoxZvStat->NastavKluc(o.Zviera.ZVStat);
    MaskEditZvieraCislo->setText(o.Zviera.JCNARV);
    MaskEditFarmaKam->setText(o.POCisFarmy);
    EditSkupina->setText(o.Skupina);
    MaskEditICO->setText(o.OVlastnik);
    ComboBoxStatkam->NastavKluc(o.POStat);
    // Opens or closes the destination fields for the loaded event.
    NastavPoliaOpravy();
}

void TFormOpravaOdsunu::NastavPoliaOpravy()
{
    // NastavPolia works out, from the event's field class and code, which destination groups are
    // open.
    const TPoliaOdsunu polia = NastavPolia(m_preEdit, m_kod);
    for (QWidget *w : std::initializer_list<QWidget *>{MaskEditFarmaKam, SpeedButtonVyberFarmu})
        w->setEnabled(polia.FarmaKam);
    // The new owner's ICO and the group order open and close together under the owner flag.
    for (QWidget *w : std::initializer_list<QWidget *>{LabelICO, MaskEditICO, SpeedButtonVyberMaj, LabelSkupina1,
                                                       LabelSkupina2, EditSkupina})
        w->setEnabled(polia.Majitel);
    ComboBoxStatkam->setEnabled(polia.StatKam);
    // The death date depends on both the code and the destination farm, so it is recomputed
    // whenever the fields change.
    MaskEditFarmaKamExit();
}

void TFormOpravaOdsunu::ComboBoxOUdalostExit()
{
    const int index = ComboBoxOUdalost->currentIndex();
    // An index outside m_udalosti, e.g. -1 when no event is chosen, is refused and the focus goes
    // back to the event.
    if (index < 0 || index >= m_udalosti.size()) {
        Odmietni({QStringLiteral("Nekorektne uvedený kód udalosti !"), QStringLiteral("Odsun"), TIkona::Chyba,
                  TPoleOdsunu::Udalost});
        return;
    }
    // The combo and m_udalosti share their order, so the index picks the matching event.
    m_kod = m_udalosti[index].Kod;
    m_preEdit = m_udalosti[index].PreEdit;
    NastavPoliaOpravy();
    // A field the event closes keeps no value.
    if (!MaskEditFarmaKam->isEnabled())
        MaskEditFarmaKam->clear();
    if (!ComboBoxStatkam->isEnabled())
        ComboBoxStatkam->NastavKluc({});
    // Any code other than "00" empties the ICO, even where the owner field stays open.
    if (m_kod != QLatin1String("00"))
        MaskEditICO->clear();
}

void TFormOpravaOdsunu::MaskEditFarmaKamExit()
{
    // The death date opens only for code "00" with a destination farm that JeKafileria accepts;
    // any other code or farm closes it.
    DateTimePickerDatUh->setEnabled(m_kod == QLatin1String("00") && JeKafileria(MaskEditFarmaKam->text().trimmed()));
}

void TFormOpravaOdsunu::MaskEditZvieraCisloExit()
{
    // With no departure loaded there is no baseline to check the ear tag against.
    if (m_povodny.IdPohybu == 0)
        return;
    // KontrolaZvierataOdsunu may rewrite the state and number; both are put back into the fields
    // before any refusal is shown.
    QString stat = ComboBoxZvStat->Kluc(), cislo = MaskEditZvieraCislo->text();
    const auto odmietnutie = KontrolaZvierataOdsunu(m_dm, Kontext(), m_povodny, stat, cislo);
    MaskEditZvieraCislo->setText(cislo);
    ComboBoxZvStat->NastavKluc(stat);
    if (odmietnutie)
        Odmietni(*odmietnutie);
}

void TFormOpravaOdsunu::EditSkupinaExit()
{
    if (const auto odmietnutie = KontrolaSkupiny(EditSkupina->text()))
        Odmietni(*odmietnutie);
}

void TFormOpravaOdsunu::MaskEditICOExit()
{
    // DoplnNulyICO pads the ICO with zeros; the text is set only when padding changed it.
    const QString doplnene = DoplnNulyICO(MaskEditICO->text());
    if (doplnene != MaskEditICO->text())
        MaskEditICO->setText(doplnene);
}

void TFormOpravaOdsunu::SpeedButtonVyberFarmuClick()
{
    // The picker writes the chosen farm into the edit; focus returns there, so leaving the field
    // runs MaskEditFarmaKamExit.
    FormSFarmy.VyberDo(MaskEditFarmaKam);
    MaskEditFarmaKam->setFocus();
}

void TFormOpravaOdsunu::SpeedButtonVyberMajClick()
{
    // An empty result, nothing picked, leaves the ICO as it was.
    const QString ico = FormMajitelia.Vyber();
    if (!ico.isEmpty())
        MaskEditICO->setText(ico);
    MaskEditICO->setFocus();
}

// The pickers' dates take effect when the filter is switched on.
void TFormOpravaOdsunu::CheckBoxZapnutyClick()
{
    // The text says whether the filter is on; the list is reopened either way.
    CheckBoxZapnuty->setText(CheckBoxZapnuty->isChecked() ? QStringLiteral("Zapnutý filter")
                                                          : QStringLiteral("Vypnutý filter"));
    ObnovZoznam();
}

void TFormOpravaOdsunu::ButtonVyhladajClick()
{
    // The number is zero-padded and an empty state defaults to the home state before searching.
    DoplnNuly(MaskEditCislo);
    if (MaskEditStat->text().trimmed().isEmpty())
        MaskEditStat->setText(m_hlavny.DomaciStat);
    const QString stat = MaskEditStat->text().trimmed();
    const QString cislo = MaskEditCislo->text().trimmed();
    // The first departure in the list's order whose ear tag begins so, letter for letter.
    const int riadok = ADOQueryOdsuny->NajdiRiadok(
        QStringLiteral("BINARY LEFT(p.ZVStat, :dlzkaStatu) = :stat AND BINARY LEFT(p.JCNARV, :dlzkaCisla) = :cislo"),
        {{QStringLiteral(":dlzkaStatu"), stat.size()}, {QStringLiteral(":stat"), stat},
         {QStringLiteral(":dlzkaCisla"), cislo.size()}, {QStringLiteral(":cislo"), cislo}});
    // Selecting the found row fires currentRowChanged, which loads that departure.
    if (riadok >= 0) {
        DBGridOdsuny->setCurrentIndex(ADOQueryOdsuny->index(riadok, 0));
        return;
    }
    // Not found: the selection stays where it was.
    UkazSpravu(QStringLiteral("Nenašiel som zviera so zadaným číslom."), QString(), TIkona::Informacia);
}

bool TFormOpravaOdsunu::KontrolaHlasenia()
{
    // An unreported departure passes without asking; a reported one goes on only if the user
    // answers yes, with no as the default.
    return !UzHlasene(m_hlasDo, m_povodny.DatumEvid) ||
           UkazSpravu(QStringLiteral("Odsun už bol hlásený do NARV. Opravu hláseného odsunu by si mal robiť pohybom "
                                     "rušenie.... Ak potvrdíš zápis tejto zmeny, musíš si sám ošetriť hlásenie tejto "
                                     "opravy do NARV. Chceš zmenu skutočne vykonať ?"),
                      TitulokZmenyOdsunov, TIkona::Varovanie, TTlacidla::AnoNie, TOdpoved::Nie) == TOdpoved::Ano;
}

void TFormOpravaOdsunu::BitBtnUlozClick()
{
    // Nothing loaded, nothing to save.
    if (m_povodny.IdPohybu == 0)
        return;
    // The save puts the focus on a refused field: no field is left by the user meanwhile.
    const TBezOdchodov bezOdchodov(this);
    // The reported check comes first, so a refusal there touches no field.
    if (!KontrolaHlasenia())
        return;
    // The ear tag as it is checked and written.
    DoplnNuly(MaskEditZvieraCislo);
    // A number given without a state takes the home state.
    if (!MaskEditZvieraCislo->text().isEmpty() && ComboBoxZvStat->Kluc().isEmpty())
        ComboBoxZvStat->NastavKluc(m_hlavny.DomaciStat);
    // Re-reads the departure, so the check and the write start from the row as it is stored now,
    // not as it was when loaded.
    const TPovodnyOdsun povodny = PovodnyOdsun(m_dm, m_povodny.IdPohybu, m_hlavny.AktCisFarmy);
    const TKontextOdsunu kontext = Kontext();
    // The check yields either a refusal naming the field to focus, or the departure to write.
    const TKontrolaOpravyOdsunu kontrola = KontrolaOpravy(m_dm, Polozky(), kontext, povodny);
    if (kontrola.Odmietnutie) {
        Odmietni(*kontrola.Odmietnutie);
        return;
    }
    UlozOpravuOdsunu(m_dm, kontrola.Odsun, kontext, povodny);
    // Confirmed once committed.
    UkazSpravu(QStringLiteral("Oprava odsunu bola vložená."), QString(), TIkona::Informacia);
    // An own-farm arrival is touched when either the new destination is an own farm or the earlier
    // one was.
    if (kontrola.Odsun.VlastnaFarmaID > 0 || povodny.PredoslaFarmaID() > 0)
        UkazSpravu(QStringLiteral("Automatický prísun na vlastnú farmu bol vložený/opravený."), QString(),
                   TIkona::Informacia);
    // Refreshes the changed row in place and loads the first row.
    ObnovPoZmene(povodny.IdPohybu);
}

void TFormOpravaOdsunu::BitBtnVymazOdsunClick()
{
    if (m_povodny.IdPohybu == 0)
        return;
    // Asks to delete first; a no ends it before the reported check, and only two yeses go on.
    if (UkazSpravu(QStringLiteral("Skutočne chcete zrušiť odsun ?"), TitulokZmenyOdsunov, TIkona::Informacia,
                   TTlacidla::AnoNie, TOdpoved::Nie) != TOdpoved::Ano ||
        !KontrolaHlasenia())
        return;
    // Re-reads the stored departure before the delete check, as on save.
    const TPovodnyOdsun povodny = PovodnyOdsun(m_dm, m_povodny.IdPohybu, m_hlavny.AktCisFarmy);
    if (const auto odmietnutie = KontrolaZruseniaOdsunu(m_dm, povodny)) {
        Odmietni(*odmietnutie);
        return;
    }
    ZrusOdsun(m_dm, Kontext(), povodny);
    UkazSpravu(QStringLiteral("Odsun bol vymazaný."), QString(), TIkona::Informacia);
    // A nonzero IdPrisunu means an automatic arrival was tied to this departure and went with it.
    if (povodny.IdPrisunu)
        UkazSpravu(QStringLiteral("Automatický prísun na vlastnú farmu bol vymazaný."), QString(), TIkona::Informacia);
    ObnovPoZmene(povodny.IdPohybu);
}

TPolozkyOpravyOdsunu TFormOpravaOdsunu::Polozky() const
{
    TPolozkyOpravyOdsunu p;
    TPolozkyOdsunu &o = p.Odsun;
    // With no event chosen UdalId keeps its default, and the check refuses it.
    if (ComboBoxOUdalost->currentIndex() >= 0)
        o.UdalId = ComboBoxOUdalost->Kluc().toInt();
    o.DatumOdsunu = DateTimePickerDatumOdsunu->date();
    // The destination only as far as the event has one: a value recorded
    // against the event's rules stays in a closed field, where the user could
    // not put it right.
    o.FarmaKam = MaskEditFarmaKam->isEnabled() ? MaskEditFarmaKam->text() : QString();
    o.StatKam = ComboBoxStatkam->isEnabled() ? ComboBoxStatkam->Kluc() : QString();
    o.ICO = MaskEditICO->isEnabled() ? MaskEditICO->text() : QString();
    o.Skupina = EditSkupina->text();
    o.DatumUhynu = DateTimePickerDatUh->date();
    // The ear tag as the user left it after padding.
    p.ZvStat = ComboBoxZvStat->Kluc();
    p.Cislo = MaskEditZvieraCislo->text();
    return p;
}

TKontextOdsunu TFormOpravaOdsunu::Kontext() const
{
    // Today's date and the event list go with every check and write, so the checks see the same
    // events as the combo.
    return {FarmaId(), m_hlavny.AktCisFarmy, m_udalosti, QDate::currentDate(), m_hlavny.DomaciStat};
}

QWidget *TFormOpravaOdsunu::Pole(TPoleOdsunu pole) const
{
    switch (pole) {
    // Ziadne and Zoznam map to no widget, so their refusal only shows the message.
    case TPoleOdsunu::Ziadne:
    case TPoleOdsunu::Zoznam:
        return nullptr;
    case TPoleOdsunu::Udalost:
        return ComboBoxOUdalost;
    case TPoleOdsunu::DatumOdsunu:
        return DateTimePickerDatumOdsunu;
    case TPoleOdsunu::FarmaKam:
        return MaskEditFarmaKam;
    case TPoleOdsunu::Skupina:
        return EditSkupina;
    case TPoleOdsunu::StatKam:
        return ComboBoxStatkam;
    case TPoleOdsunu::DatumUhynu:
        return DateTimePickerDatUh;
    case TPoleOdsunu::ZvieraCislo:
        return MaskEditZvieraCislo;
    }
    // A value outside the enum also gives no widget.
    return nullptr;
}

void TFormOpravaOdsunu::Odmietni(const TOdmietnutieOdsunu &odmietnutie)
{
    // Moving the focus back is no leaving of a field by the user.
    TBezOdchodov bezOdchodov(this);
    // The message comes before the focus moves to the refused field.
    UkazSpravu(odmietnutie.Sprava, odmietnutie.Titulok, odmietnutie.Ikona);
    if (QWidget *pole = Pole(odmietnutie.Fokus))
        pole->setFocus();
}
