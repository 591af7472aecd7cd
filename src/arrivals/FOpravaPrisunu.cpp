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
#include <QRegularExpressionValidator>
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
#include "UPracoviska.h"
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
constexpr int stlpcovMriezky = 29;

const QString titulokOpravy = QStringLiteral("Oprava prísunu");

} // namespace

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
    const auto combo = [this](const char *meno) { return Pomenovany(meno, new TLookupCombo(this)); };
    // Without a length the edit takes its column's (ViazNaStlpec).
    const auto edit = [this](const char *meno, int dlzka = 0) {
        auto *e = Pomenovany(meno, new QLineEdit(this));
        if (dlzka > 0)
            e->setMaxLength(dlzka);
        return e;
    };
    const auto maska = [this, &edit](const char *meno, int dlzka = 0) {
        QLineEdit *e = edit(meno, dlzka);
        PoziciaMaskEdit(e);
        return e;
    };
    const auto datum = [this](const char *meno) {
        return Pomenovany(meno, new TDatum(this));
    };
    const auto *podiel = new QRegularExpressionValidator(QRegularExpression(VzorPodielu()), this);

    EditUdalost = edit("EditUdalost", 32767);
    EditUdalost->setReadOnly(true);
    DateTimePickerDatumPrisunu = datum("DateTimePickerDatumPrisunu");
    MaskEditFarmaPrisunu = maska("MaskEditFarmaPrisunu");
    ViazNaStlpec(MaskEditFarmaPrisunu, m_dm.ADOConnectionVuradeDE(), "pohyby", "POCisFarmy");
    SpeedButtonNajdiFarmu = Pomenovany("SpeedButtonNajdiFarmu", new QToolButton(this));
    SpeedButtonNajdiFarmu->setText(QStringLiteral("..."));
    SpeedButtonNajdiFarmu->setFocusPolicy(Qt::NoFocus);
    ComboBoxStatPrisunu = combo("ComboBoxStatPrisunu");
    LabelUzHlasene = Pomenovany("LabelUzHlasene", new QLabel(this));
    LabelUzHlasene->setStyleSheet(QStringLiteral("color: red"));
    ComboBoxZvieraStat = combo("ComboBoxZvieraStat");
    MaskEditZvieraCislo = maska("MaskEditZvieraCislo");
    ViazNaStlpec(MaskEditZvieraCislo, m_dm.ADOConnectionVuradeDE(), "pohyby", "JCNARV");
    ComboBoxPovodnyStat = combo("ComboBoxPovodnyStat");
    EditPovodneCislo = edit("EditPovodneCislo");
    ViazNaStlpec(EditPovodneCislo, m_dm.ADOConnectionVuradeDE(), "pohyby", "PovNARV");
    DateTimePickerDatumNarodenia = datum("DateTimePickerDatumNarodenia");
    RadioGroupPohlavie = Pomenovany("RadioGroupPohlavie",
                                 new TRadioHodnoty(QStringLiteral("Pohlavie"), {"samec", "samica"}, {"2", "1"}, this));
    const std::array<const char *, 5> menaPlemien = {"ComboBoxPlemeno1", "ComboBoxPlemeno2", "ComboBoxPlemeno3",
                                                    "ComboBoxPlemeno4", "ComboBoxPlemeno5"};
    const std::array<const char *, 4> menaPodielov = {"EditK1", "Editk2", "Editk3", "Editk4"};
    for (int i = 0; i < 5; ++i) {
        m_plemena[i] = combo(menaPlemien[i]);
        m_plemena[i]->DeleteMaze = true;
        if (i < 4) {
            m_podiely[i] = edit(menaPodielov[i], 5);
            m_podiely[i]->setValidator(podiel);
        }
    }
    ComboBoxPodielKrvi = combo("ComboBoxPodielKrvi");
    ComboBoxLinia = combo("ComboBoxLinia");
    ComboBoxLinia->DeleteMaze = true;
    MaskEditRegister = maska("MaskEditRegister", 3);
    ComboBoxOtecStat = combo("ComboBoxOtecStat");
    MaskEditOtecCislo = maska("MaskEditOtecCislo");
    ViazNaStlpec(MaskEditOtecCislo, m_dm.ADOConnectionVuradeDE(), "pohyby", "OtJCNARV");
    ComboBoxMatkaStat = combo("ComboBoxMatkaStat");
    ComboBoxMatkaStat->DeleteMaze = true;
    MaskEditMatkaCislo = maska("MaskEditMatkaCislo");
    ViazNaStlpec(MaskEditMatkaCislo, m_dm.ADOConnectionVuradeDE(), "pohyby", "MaJCNARV");
    ComboBoxDonorkaStat = combo("ComboBoxDonorkaStat");
    ComboBoxDonorkaStat->DeleteMaze = true;
    MaskEditDonorkaCislo = maska("MaskEditDonorkaCislo", DlzkaCislaZvierata);
    ComboBoxFarba = combo("ComboBoxFarba");
    ComboBoxFarba->DeleteMaze = true;
    EditUsneCisloLave = edit("EditUsneCisloLave", 5);
    EditUsneCisloPrave = edit("EditUsneCisloPrave", 5);
    LabelMajitel = Pomenovany("LabelMajitel", new QLabel(QStringLiteral("Majiteľ: "), this));
    DBLookupComboBoxMajitel = combo("DBLookupComboBoxMajitel");
    DBLookupComboBoxMajitel->DeleteMaze = true;
    RadioGroupUzitZam = Pomenovany("RadioGroupUzitZam",
                                new TRadioHodnoty(QStringLiteral("Úžitkové zameranie kravy"),
                                                  {"dojnica", "dojčiaca krava", "nezadané"}, {"1", "2", "0"}, this));
    BitBtnUloz = Pomenovany("BitBtnUloz", new QPushButton(QStringLiteral("&Ulož"), this));
    BitBtnZrusPrisun = Pomenovany("BitBtnZrusPrisun", new QPushButton(QStringLiteral("&Zrušiť prísun"), this));
    BitBtnKoniec = Pomenovany("BitBtnKoniec", new QPushButton(QStringLiteral("&Koniec"), this));
    EditZvieraStat = edit("EditZvieraStat", 2);
    VelkePismena(EditZvieraStat);
    EditZvieraCislo = edit("EditZvieraCislo", DlzkaCislaZvierata);
    BitBtnVyhladaj = Pomenovany("BitBtnVyhladaj", new QPushButton(QStringLiteral("Vyhľadaj"), this));
    VelkePismena(MaskEditFarmaPrisunu);

    // Carried only from the movement or the register; never typed.
    for (QWidget *skryty : std::initializer_list<QWidget *>{ComboBoxPodielKrvi, ComboBoxOtecStat, MaskEditOtecCislo,
                                                           EditUsneCisloLave, EditUsneCisloPrave}) {
        skryty->hide();
        skryty->setEnabled(false);
    }

    GroupBoxPrisuny = Pomenovany("GroupBoxPrisuny", new QGroupBox(QStringLiteral(" Prísuny "), this));
    DBGridPrisuny = Pomenovany("DBGridPrisuny", new QTableView(GroupBoxPrisuny));
    DBGridPrisuny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridPrisuny->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridPrisuny->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridPrisuny->verticalHeader()->setDefaultSectionSize(DBGridPrisuny->fontMetrics().height() + 4);
    ADOQueryPrisuny = new TZoznam(this);
    DBGridPrisuny->setModel(ADOQueryPrisuny);
    StatusBarPrisuny = Pomenovany("StatusBarPrisuny", new QStatusBar(this));
    StatusBarPrisuny->setSizeGripEnabled(false);
    StatusBarPrisuny->showMessage(QStringLiteral("Počet záznamov: "));
}

void TFormOpravaPrisunu::VytvorRozlozenie()
{
    auto *mriezka = new QGridLayout;
    RozlozPolia(mriezka, this, OvladacePrisunu(), LabelUzHlasene, LabelMajitel, false);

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
    zoznam->addWidget(TlacidloExportu(DBGridPrisuny, QStringLiteral("Prisuny"), m_dm.Nastavenia().Koren, GroupBoxPrisuny), 0, Qt::AlignRight);
    auto *hlavne = new QVBoxLayout(this);
    hlavne->addLayout(mriezka);
    hlavne->addLayout(tlacidla);
    hlavne->addWidget(GroupBoxPrisuny, 1);
    hlavne->addWidget(StatusBarPrisuny);
}

void TFormOpravaPrisunu::PripojObsluhy()
{
    PriOdchode(DateTimePickerDatumPrisunu, TitulokPrisunu, [this] { DateTimePickerDatumPrisunuExit(); });
    PriOdchode(DateTimePickerDatumNarodenia, TitulokPrisunu, [this] { DateTimePickerDatumNarodeniaExit(); });
    PriOdchode(MaskEditZvieraCislo, TitulokPrisunu, [this] { MaskEditZvieraCisloExit(); });
    PriOdchode(MaskEditMatkaCislo, TitulokPrisunu, [this] { MaskEditMatkaCisloExit(); });
    PriOdchode(MaskEditDonorkaCislo, TitulokPrisunu, [this] { MaskEditDonorkaCisloExit(); });
    PriOdchode(MaskEditOtecCislo, TitulokPrisunu, [this] {
        QString stat = ComboBoxOtecStat->Kluc(), cislo = MaskEditOtecCislo->text();
        DoplnZnacku(stat, cislo, m_hlavny.DomaciStat);
        MaskEditOtecCislo->setText(cislo);
        ComboBoxOtecStat->NastavKluc(stat);
    });
    PriOdchode(MaskEditRegister, TitulokPrisunu, [this] { OpustRegisterOtca(MaskEditRegister); });
    PriOdchode(EditZvieraCislo, TitulokPrisunu, [this] { EditZvieraCislo->setText(DoplnNuly(EditZvieraCislo->text())); });
    for (int n = 1; n <= 4; ++n) {
        PriOdchode(m_plemena[n - 1], TitulokPrisunu, [this, n] { m_podiely[n - 1]->setFocus(); });
        PriOdchode(m_podiely[n - 1], TitulokPrisunu, [this, n] { PouziPravidloPodieluOpravy(OvladacePrisunu(), n); });
    }
    connect(SpeedButtonNajdiFarmu, &QToolButton::clicked, this,
            ChranenaObsluha([this] { FormSFarmy.VyberDo(MaskEditFarmaPrisunu); }, TitulokPrisunu));
    connect(RadioGroupPohlavie, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupPohlavieClick(); }, TitulokPrisunu));
    connect(RadioGroupUzitZam, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupUzitZamClick(); }, TitulokPrisunu));
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }, TitulokPrisunu));
    connect(BitBtnZrusPrisun, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnZrusPrisunClick(); }, TitulokPrisunu));
    connect(BitBtnVyhladaj, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnVyhladajClick(); }, TitulokPrisunu));
    // The grid keeps its selection model while the list is reopened.
    connect(DBGridPrisuny->selectionModel(), &QItemSelectionModel::currentRowChanged, this, ChranenaObsluha([this] {
                if (!BezZobrazenia)
                    ZobrazPrisun();
            }));
    connect(BitBtnKoniec, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, &TFormOpravaPrisunu::FormClose);
}

void TFormOpravaPrisunu::PripravDotazy()
{
    const QSqlDatabase db = m_dm.ADOConnectionVuradeDE();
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
    const QDate zajtra = QDate::currentDate().addDays(1);
    DateTimePickerDatumPrisunu->setMaximumDate(zajtra);
    DateTimePickerDatumNarodenia->setMaximumDate(zajtra);
    OtvorZoznamy();
    IdPohybu = 0;
    HlasDo = HlasenaDo(m_dm.ADOConnectionVuradeDE(), FarmaId());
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
    EditUdalost->setMinimumWidth(najsirsia + okraje.left() + okraje.right() + 12);
    JeMajitel = m_zoznamy.Napln(OvladacePrisunu());
    LabelMajitel->setEnabled(JeMajitel);
}

void TFormOpravaPrisunu::OtvorPrisuny()
{
    // The grid reads the rows it shows as it scrolls.
    ADOQueryPrisuny->Otvor(m_dm.ADOConnectionVuradeDE(), ZoznamPrisunov(QString::fromUtf8(stlpcePrisunov), FarmaId()));
    for (int i = 0; i < titulkyStlpcov.size(); ++i)
        ADOQueryPrisuny->setHeaderData(i, Qt::Horizontal, titulkyStlpcov[i]);
    UpravStlpce(DBGridPrisuny);
    for (int i = stlpcovMriezky; i < ADOQueryPrisuny->columnCount(); ++i)
        DBGridPrisuny->setColumnHidden(i, true);
    GroupBoxPrisuny->setEnabled(true);
    if (ADOQueryPrisuny->rowCount() > 0)
        DBGridPrisuny->setCurrentIndex(ADOQueryPrisuny->index(0, 0));
}

void TFormOpravaPrisunu::FormClose()
{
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
    const int id = ADOQueryPrisuny->index(aktualny.row(), stlpcovMriezky).data().toInt();
    if (id == IdPohybu)
        return;
    const std::optional<QSqlRecord> pohyb = PohybNaOpravu(m_dm.ADOConnectionVuradeDE(), id);
    if (!pohyb)
        throw TChybaUdajov(QStringLiteral("Prísun už nie je zapísaný. Zatvorte okno a otvorte ho znova."));
    const QSqlRecord &r = *pohyb;
    const auto text = [&r](const char *stlpec) { return r.value(QString::fromLatin1(stlpec)).toString(); };
    DatumEvid = r.value(QStringLiteral("DatumEvid")).toDateTime();
    LabelUzHlasene->setText(UzHlasene(HlasDo, DatumEvid)
                                ? QStringLiteral("Prísun už bol hlásený do NARV, nemali by ste robiť zmeny !")
                                : QString());
    Udalost = TUdalost{r.value(QStringLiteral("Udal_ID")).toInt(), text("Kod"), text("PoznamkaUdalosti"),
                       text("PreEdit")};
    AktSkupina = Udalost.PreEdit;
    AktKod = Udalost.Kod;
    EditUdalost->setText(text("Popis"));
    DateTimePickerDatumPrisunu->setDate(DatumZRegistra(r.value(QStringLiteral("DatUdal"))));
    DateTimePickerDatumNarodenia->setDate(DatumZRegistra(r.value(QStringLiteral("DatNar"))));
    MaskEditFarmaPrisunu->setText(text("POCisFarmy"));
    ZvStatPrisunu = text("ZVStat");
    CisloPrisunu = text("JCNARV");
    MaskEditZvieraCislo->setText(CisloPrisunu);
    ComboBoxZvieraStat->NastavKluc(ZvStatPrisunu);
    ComboBoxStatPrisunu->NastavKluc(text("PoStat"));
    EditUsneCisloLave->setText(text("LUC"));
    EditUsneCisloPrave->setText(text("PUC"));
    ComboBoxPovodnyStat->NastavKluc(text("PovStat"));
    EditPovodneCislo->setText(text("PovNARV"));
    RadioGroupPohlavie->NastavHodnotu(text("Pohlavie") == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
    const std::array<const char *, 5> plemena = {"PL1", "PL2", "PL3", "PL4", "PL5"};
    const std::array<const char *, 4> podiely = {"Pk1", "Pk2", "Pk3", "Pk4"};
    for (int i = 0; i < 5; ++i) {
        m_plemena[i]->NastavKluc(text(plemena[i]));
        if (i < 4)
            m_podiely[i]->setText(TextPodielu(r.value(QString::fromLatin1(podiely[i])).toDouble()));
    }
    ComboBoxPodielKrvi->NastavKluc(text("KodPKrvi"));
    ComboBoxLinia->NastavKluc(text("OtLinia"));
    const QString farba = text("KodFarby").trimmed();
    ComboBoxFarba->NastavKluc(farba.size() == 1 ? QLatin1Char('0') + farba : farba);
    ComboBoxOtecStat->NastavKluc(text("OtStat"));
    MaskEditOtecCislo->setText(text("OtJCNARV"));
    // No register number (0) shows as an empty field.
    const int register_ = r.value(QStringLiteral("Otregister")).toInt();
    MaskEditRegister->setText(register_ > 0 ? QString::number(register_).rightJustified(3, QLatin1Char('0')) : QString());
    ComboBoxMatkaStat->NastavKluc(text("MaStat"));
    MaskEditMatkaCislo->setText(text("MaJCNARV"));
    ComboBoxDonorkaStat->NastavKluc(text("DonorStat"));
    MaskEditDonorkaCislo->setText(text("DonorJCNARV"));
    MatkaVRegistri = !text("MaJCNARV").isEmpty();
    DBLookupComboBoxMajitel->NastavKluc(JeMajitel ? text("Vlastnik_ID") : QString());
    NastavEdit();
    if (RadioGroupUzitZam->isEnabled())
        RadioGroupUzitZam->NastavHodnotu(JeUzitZam(text("UzitZam")) ? text("UzitZam") : QStringLiteral("0"));
    // What the user changes is told from the arrival as shown.
    m_zobrazenyPrisun = NacitajOpravu();
    IdPohybu = id;
    EditUdalost->setFocus();
}

void TFormOpravaPrisunu::NastavEdit()
{
    PouziNastavenie(OvladacePrisunu(), NastavenieOvladacovOpravy(AktSkupina, AktKod, JeMajitel));
}

TOvladacePrisunu TFormOpravaPrisunu::OvladacePrisunu() const
{
    return {EditUdalost, DateTimePickerDatumPrisunu, MaskEditFarmaPrisunu, SpeedButtonNajdiFarmu, ComboBoxStatPrisunu,
            ComboBoxZvieraStat, MaskEditZvieraCislo, ComboBoxPovodnyStat, EditPovodneCislo,
            DateTimePickerDatumNarodenia, RadioGroupPohlavie, m_plemena, m_podiely, ComboBoxPodielKrvi, ComboBoxFarba,
            ComboBoxLinia, MaskEditRegister, ComboBoxOtecStat, MaskEditOtecCislo, ComboBoxMatkaStat,
            MaskEditMatkaCislo, ComboBoxDonorkaStat, MaskEditDonorkaCislo, EditUsneCisloLave, EditUsneCisloPrave,
            DBLookupComboBoxMajitel, RadioGroupUzitZam};
}

TKontextPrisunu TFormOpravaPrisunu::KontextPrisunu() const
{
    TKontextPrisunu kontext = KontextFarmy(FarmaId(), m_hlavny);
    kontext.Udalost = Udalost;
    kontext.TextRegistraOtca = MaskEditRegister->text();
    kontext.Plemena = m_plemena[0]->Kluce();
    // The sex of a recorded arrival is not put right by a question: a wrong one is refused.
    kontext.Otazka = [](const QString &) { return false; };
    return kontext;
}

void TFormOpravaPrisunu::Odmietni(const TOdmietnutie &odmietnutie)
{
    OdmietniNaOvladaci(OvladacePrisunu(), odmietnutie);
}

void TFormOpravaPrisunu::OdmietniZmenu(const TZmenaZvierata &zmena)
{
    if (!zmena.PredOdmietnutim.isEmpty())
        UkazSpravu(zmena.PredOdmietnutim, QString(), TIkona::Ziadna);
    Odmietni(*zmena.Odmietnutie);
}

bool TFormOpravaPrisunu::PotvrdHlasene()
{
    return !UzHlasene(HlasDo, DatumEvid) ||
           UkazSpravu(QStringLiteral("Prísun už bol hlásený do NARV. Opravu hláseného prísunu by si mal robiť pohybom "
                                     "rušenie.... Ak potvrdíš zápis tejto zmeny, musíš si sám ošetriť hlásenie tejto "
                                     "opravy do NARV. Chceš zmenu skutočne vykonať ?"),
                      TitulokZmenyPrisunov + QLatin1Char(' '), TIkona::Varovanie, TTlacidla::AnoNie,
                      TOdpoved::Nie) == TOdpoved::Ano;
}

void TFormOpravaPrisunu::MaskEditZvieraCisloExit()
{
    if (IdPohybu == 0)
        return;
    if (!JeKladneCislo(MaskEditZvieraCislo->text())) {
        ChybovyBoxPrisunu(QStringLiteral("Nekorektne uvedené číslo NARV !"));
        return;
    }
    QString stat = ComboBoxZvieraStat->Kluc(), cislo = MaskEditZvieraCislo->text();
    DoplnZnacku(stat, cislo, m_hlavny.DomaciStat);
    MaskEditZvieraCislo->setText(cislo);
    ComboBoxZvieraStat->NastavKluc(stat);
    const TOpravaPrisunu oprava = PovodnyPrisun(m_dm, IdPohybu);
    ZvStatPrisunu = oprava.ZvStatPrisunu;
    CisloPrisunu = oprava.CisloPrisunu;
    const TZmenaZvierata zmena = KontrolaZmenyZvierata(m_dm, oprava, KontextPrisunu(), stat, cislo);
    StavZvierata = zmena.Zviera.Stav;
    if (zmena.Odmietnutie) {
        OdmietniZmenu(zmena);
        ComboBoxZvieraStat->NastavKluc(ZvStatPrisunu);
        MaskEditZvieraCislo->setText(CisloPrisunu);
        return;
    }
    // The shares stay those of the movement being corrected.
    if (zmena.Prevziat)
        ZobrazZRegistra(OvladacePrisunu(), zmena.Zviera, false);
    if (!zmena.Pohlavie.isEmpty())
        RadioGroupPohlavie->NastavHodnotu(zmena.Pohlavie);
}

void TFormOpravaPrisunu::DateTimePickerDatumPrisunuExit()
{
    if (JeSkupina(AktSkupina, "14"))
        DateTimePickerDatumNarodenia->setDate(DateTimePickerDatumPrisunu->date());
}

void TFormOpravaPrisunu::DateTimePickerDatumNarodeniaExit()
{
    if (JeSkupina(AktSkupina, "14"))
        DateTimePickerDatumPrisunu->setDate(DateTimePickerDatumNarodenia->date());
    if (DateTimePickerDatumNarodenia->date() > DateTimePickerDatumPrisunu->date()) {
        ChybovyBoxPrisunu(QStringLiteral("Dátum narodenia je väčší ako dátum prísunu!"));
        DateTimePickerDatumNarodenia->setFocus();
    }
}

void TFormOpravaPrisunu::MaskEditMatkaCisloExit()
{
    if (const std::optional<TOdmietnutie> odmietnutie =
            KontrolaCislaZnacky(MaskEditMatkaCislo->text(), TPolePrisunu::MatkaCislo)) {
        Odmietni(*odmietnutie);
        return;
    }
    QString stat = ComboBoxMatkaStat->Kluc(), cislo = MaskEditMatkaCislo->text();
    DoplnZnacku(stat, cislo, m_hlavny.DomaciStat);
    MaskEditMatkaCislo->setText(cislo);
    ComboBoxMatkaStat->NastavKluc(stat);
    if (cislo.isEmpty())
        return;
    const TNajdeneZviera matka = m_dm.NajdiZviera2(stat, cislo);
    if (JeSkupina(AktSkupina, "147") && !PotvrdMatku(m_dm, matka, titulokOpravy))
        MaskEditMatkaCislo->setFocus();
    if (const std::optional<TOdmietnutie> odmietnutie = KontrolaPohlaviaMatky(matka, KontextPrisunu()))
        Odmietni(*odmietnutie);
    MatkaVRegistri = matka.VRegistri();
    if (MatkaVRegistri && (JeSkupina(AktSkupina, "14") || AktKod == QLatin1String("22"))) {
        const QString uzitZam = matka.Hodnota(QStringLiteral("UzitZam")).toString();
        RadioGroupUzitZam->NastavHodnotu(JeUzitZam(uzitZam) ? uzitZam : QStringLiteral("0"));
    }
}

void TFormOpravaPrisunu::MaskEditDonorkaCisloExit()
{
    if (const std::optional<TOdmietnutie> odmietnutie =
            KontrolaCislaZnacky(MaskEditDonorkaCislo->text(), TPolePrisunu::DonorkaCislo)) {
        Odmietni(*odmietnutie);
        return;
    }
    QString stat = ComboBoxDonorkaStat->Kluc(), cislo = MaskEditDonorkaCislo->text();
    DoplnZnacku(stat, cislo, m_hlavny.DomaciStat);
    MaskEditDonorkaCislo->setText(cislo);
    ComboBoxDonorkaStat->NastavKluc(stat);
    bool naFarme = false;
    if (!cislo.isEmpty())
        if (const std::optional<TOdmietnutie> odmietnutie = KontrolaDonorky(m_dm, stat, cislo, KontextPrisunu(), naFarme))
            Odmietni(*odmietnutie);
}

void TFormOpravaPrisunu::RadioGroupPohlavieClick()
{
    if (JeKodBitunku(AktKod)) {
        BitBtnUloz->setFocus();
        return;
    }
    m_plemena[0]->setEnabled(true);
    m_plemena[0]->setFocus();
}

void TFormOpravaPrisunu::RadioGroupUzitZamClick()
{
    KontrolaUzitZamMatky(OvladacePrisunu(), AktSkupina, MatkaVRegistri);
}

void TFormOpravaPrisunu::BitBtnVyhladajClick()
{
    const QString stat = EditZvieraStat->text().isEmpty() ? m_hlavny.DomaciStat : EditZvieraStat->text();
    EditZvieraStat->setText(stat);
    const QString cislo = EditZvieraCislo->text();
    // The first arrival in the list's order whose ear tag begins so, letter for letter.
    const int riadok = ADOQueryPrisuny->NajdiRiadok(
        QStringLiteral("BINARY LEFT(p.ZVStat, :dlzkaStatu) = :stat AND BINARY LEFT(p.JCNARV, :dlzkaCisla) = :cislo"),
        {{QStringLiteral(":dlzkaStatu"), stat.size()}, {QStringLiteral(":stat"), stat},
         {QStringLiteral(":dlzkaCisla"), cislo.size()}, {QStringLiteral(":cislo"), cislo}});
    if (riadok >= 0) {
        DBGridPrisuny->setCurrentIndex(ADOQueryPrisuny->index(riadok, 0));
        return;
    }
    UkazSpravu(QStringLiteral("Nenašiel som zviera so zadaným číslom."), QString(), TIkona::Informacia);
}

TPrisun TFormOpravaPrisunu::NacitajOpravu() const
{
    TPrisun prisun;
    TZviera &z = prisun.Zviera;
    prisun.Udal_ID = Udalost.Id;
    prisun.DatUdal = DateTimePickerDatumPrisunu->date();
    // The origin only when the event has one: a value recorded against the
    // event's rules (a home state on a birth) would make the arrival unsaveable.
    prisun.POCisFarmy = MaskEditFarmaPrisunu->isEnabled() ? MaskEditFarmaPrisunu->text() : QString();
    prisun.POStat = ComboBoxStatPrisunu->isEnabled() ? ComboBoxStatPrisunu->Kluc() : QString();
    z.ZVStat = ComboBoxZvieraStat->Kluc();
    z.JCNARV = MaskEditZvieraCislo->text();
    z.LUC = EditUsneCisloLave->text();
    z.PUC = EditUsneCisloPrave->text();
    z.PovZVStat = ComboBoxPovodnyStat->Kluc();
    z.PovJCNARV = EditPovodneCislo->text();
    z.DatNar = DateTimePickerDatumNarodenia->date();
    z.Pohlavie = RadioGroupPohlavie->Hodnota();
    const TPodielyKrvi podiely = PodielyKrvi(OvladacePrisunu());
    z.PL1 = podiely.Plemena[0];
    z.PL2 = podiely.Plemena[1];
    z.PL3 = podiely.Plemena[2];
    z.PL4 = podiely.Plemena[3];
    z.PL5 = m_plemena[4]->Kluc();
    z.Pk1 = podiely.Podiely[0];
    z.Pk2 = podiely.Podiely[1];
    z.Pk3 = podiely.Podiely[2];
    z.Pk4 = podiely.Podiely[3];
    z.KodFarby = ComboBoxFarba->Kluc();
    z.KodPKrvi = ComboBoxPodielKrvi->Kluc();
    z.OtLinia = ComboBoxLinia->Kluc();
    z.OtRegister = CisloRegistraOtca(MaskEditRegister->text()).value_or(0);
    z.OtStat = ComboBoxOtecStat->Kluc();
    z.OtJCNARV = MaskEditOtecCislo->text();
    z.MaStat = ComboBoxMatkaStat->Kluc();
    z.MaJCNARV = MaskEditMatkaCislo->text();
    z.DonorStat = ComboBoxDonorkaStat->Kluc();
    z.DonorJCNARV = MaskEditDonorkaCislo->text();
    z.Vlastnik_ID = DBLookupComboBoxMajitel->Kluc().toInt();
    const QString uzitZam = RadioGroupUzitZam->Hodnota();
    z.UzitZam = RadioGroupUzitZam->isEnabled() && JeUzitZam(uzitZam) ? uzitZam : QStringLiteral("0");
    return prisun;
}

void TFormOpravaPrisunu::BitBtnUlozClick()
{
    if (IdPohybu == 0)
        return;
    // The save puts the focus on a refused field: no field is left by the user meanwhile.
    const TBezOdchodov bezOdchodov(this);
    TPrisun prisun = NacitajOpravu();
    const TZmeneneStlpce zmenene = ZmeneneStlpce(m_zobrazenyPrisun, prisun);
    if (zmenene.isEmpty()) {
        UkazSpravu(QStringLiteral("Nezmenili ste žiadny údaj prísunu. Nič nebolo zapísané."), QStringLiteral("Prísun"),
                   TIkona::Informacia);
        return;
    }
    if (!PotvrdHlasene())
        return;
    const TKontextPrisunu kontext = KontextPrisunu();
    // A failure leaves the handler for the error boundary, before the message.
    TZviera &z = prisun.Zviera;
    if (!JeKladneCislo(z.JCNARV)) {
        Odmietni(ChybaPrisunu(QStringLiteral("Nesprávne zadané zviera !"), TPolePrisunu::ZvieraCislo));
        return;
    }
    DoplnZnacku(z.ZVStat, z.JCNARV, kontext.DomaciStat);
    const TOpravaPrisunu oprava = PovodnyPrisun(m_dm, IdPohybu);
    const TZmenaZvierata zmena = KontrolaZmenyZvierata(m_dm, oprava, kontext, z.ZVStat, z.JCNARV);
    if (zmena.Odmietnutie) {
        OdmietniZmenu(zmena);
        return;
    }
    std::optional<TOdmietnutie> odmietnutie;
    if (prisun.DatUdal != oprava.DatUdal)
        odmietnutie = KontrolaNeskorsichPohybov(m_dm, oprava, AktKod, QStringLiteral("Prísun"));
    if (!odmietnutie)
        odmietnutie = KontrolaOpravyPrisunu(m_dm, prisun, kontext, zmena.Zviera.Stav).Odmietnutie;
    if (!odmietnutie)
        odmietnutie = KontrolaNeskorsichZmien(m_dm, prisun, kontext, oprava, zmena, zmenene);
    if (odmietnutie) {
        Odmietni(*odmietnutie);
        return;
    }
    UlozOpravuPrisunu(m_dm, prisun, kontext, oprava, zmena, zmenene);
    UkazSpravu(QStringLiteral("Prísun bol zmenený."), QString(), TIkona::Informacia);
    ObnovPoZmene(IdPohybu);
}

void TFormOpravaPrisunu::BitBtnZrusPrisunClick()
{
    if (IdPohybu == 0)
        return;
    if (AktKod == QLatin1String("39")) {
        UkazSpravu(QStringLiteral("Udalosť 39 (oprava evidovaných údajov) nemôžete vymazať !"), TitulokZmenyPrisunov,
                   TIkona::Chyba);
        return;
    }
    if (UkazSpravu(QStringLiteral("Skutočne chcete zrušiť prísun ?"), TitulokZmenyPrisunov + QLatin1Char(' '),
                   TIkona::Informacia, TTlacidla::AnoNie, TOdpoved::Nie) != TOdpoved::Ano ||
        !PotvrdHlasene())
        return;
    // A failure leaves the handler for the error boundary, before the message.
    const TOpravaPrisunu oprava = PovodnyPrisun(m_dm, IdPohybu);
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
    IdPohybu = 0;
    {
        BezZobrazenia = true;
        const auto obnovene = qScopeGuard([this] { BezZobrazenia = false; });
        ADOQueryPrisuny->ObnovRiadok({idPohybu});
        DBGridPrisuny->setCurrentIndex(ADOQueryPrisuny->index(0, 0));
    }
    ZobrazPrisun();
}
