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
#include <QRegularExpressionValidator>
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

const QStringList titulkyStlpcov = {
    "Ušná značka-štát", "Ušná značka-číslo NARV", "Dátum prísunu", "Kód", "Popis udalosti", "Farm-odkiaľ",
    "Štát-odkiaľ", "Dátum narodenia", "Pohlavie"};

} // namespace

void ChybovyBoxPrisunu(const QString &text)
{
    UkazSpravu(text, TitulokPrisunu, TIkona::Chyba);
}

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
    const auto combo = [this](const char *meno, bool deleteMaze = false) {
        auto *c = Pomenovany(meno, new TLookupCombo(this));
        c->DeleteMaze = deleteMaze;
        return c;
    };
    const auto edit = [this](const char *meno) { return Pomenovany(meno, new QLineEdit(this)); };
    const auto datum = [this](const char *meno) {
        return Pomenovany(meno, new TDatum(this));
    };
    const auto *podiel = new QRegularExpressionValidator(QRegularExpression(VzorPodielu()), this);

    DBLookupComboBoxUdalost = combo("DBLookupComboBoxUdalost");
    DBLookupComboBoxUdalost->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    DateTimePickerDatumPrisunu = datum("DateTimePickerDatumPrisunu");
    DBEditFarmaPrisunu = edit("DBEditFarmaPrisunu");
    ViazNaStlpec(DBEditFarmaPrisunu, m_dm.ADOConnectionVuradeDE(), "pohyby", "POCisFarmy");
    SpeedButtonNajdiFarmu = Pomenovany("SpeedButtonNajdiFarmu", new QToolButton(this));
    SpeedButtonNajdiFarmu->setText(QStringLiteral("..."));
    SpeedButtonNajdiFarmu->setFocusPolicy(Qt::NoFocus);  // a speed button: Enter and Tab pass it by
    DBLookupComboBoxStatPrisunu = combo("DBLookupComboBoxStatPrisunu");
    LabelPocDni = Pomenovany("LabelPocDni", new QLabel(this));
    LabelPocDni->setStyleSheet(QStringLiteral("color: grey"));
    // Its room is kept while it is empty, so the fields do not move when it shows.
    LabelPocDni->setMinimumWidth(LabelPocDni->fontMetrics().horizontalAdvance(PocitadloDni(QStringLiteral("01"), QDate(9999, 1, 1), QDate(1900, 1, 1))));
    DBLookupComboBoxZvieraStat = combo("DBLookupComboBoxZvieraStat");
    DBEditZvieraCislo = edit("DBEditZvieraCislo");
    ViazNaStlpec(DBEditZvieraCislo, m_dm.ADOConnectionVuradeDE(), "pohyby", "JCNARV");
    DBLookupComboBoxPovodnyStat = combo("DBLookupComboBoxPovodnyStat", true);
    DBEditPovodneCislo = edit("DBEditPovodneCislo");
    ViazNaStlpec(DBEditPovodneCislo, m_dm.ADOConnectionVuradeDE(), "pohyby", "PovNARV");
    DateTimePickerDatumNarodenia = datum("DateTimePickerDatumNarodenia");
    DBRadioGroupPohlavie = Pomenovany("DBRadioGroupPohlavie",
                                   new TRadioHodnoty(QStringLiteral(" Pohlavie "), {"samec", "samica"}, {"2", "1"}, this));
    const std::array<const char *, 5> menaPlemien = {"DBLookupComboBoxPlemeno1", "DBLookupComboBoxPlemeno2",
                                                    "DBLookupComboBoxPlemeno3", "DBLookupComboBoxPlemeno4",
                                                    "DBLookupComboBoxPlemeno5"};
    const std::array<const char *, 4> menaPodielov = {"DBEditkrv1", "DBEditkrv2", "DBEditkrv3", "DBEditkrv4"};
    for (int i = 0; i < 5; ++i) {
        m_plemena[i] = combo(menaPlemien[i], i > 0);
        if (i < 4) {
            m_podiely[i] = edit(menaPodielov[i]);
            m_podiely[i]->setMaxLength(4);
            m_podiely[i]->setValidator(podiel);
        }
    }
    DBLookupComboBoxPlemeno1 = m_plemena[0];
    DBLookupComboBoxPlemeno2 = m_plemena[1];
    DBLookupComboBoxPlemeno3 = m_plemena[2];
    DBLookupComboBoxPlemeno4 = m_plemena[3];
    DBLookupComboBoxPlemeno5 = m_plemena[4];
    DBEditkrv1 = m_podiely[0];
    DBEditkrv2 = m_podiely[1];
    DBEditkrv3 = m_podiely[2];
    DBEditkrv4 = m_podiely[3];
    DBLookupComboBoxPodielKrvi = combo("DBLookupComboBoxPodielKrvi");
    DBLookupComboBoxFarba = combo("DBLookupComboBoxFarba", true);
    DBLookupComboBoxLinia = combo("DBLookupComboBoxLinia", true);
    EditOtecRegister = edit("EditOtecRegister");
    EditOtecRegister->setMaxLength(5);
    DBLookupComboBoxOtecStat = combo("DBLookupComboBoxOtecStat");
    DBEditOtecCislo = edit("DBEditOtecCislo");
    DBLookupComboBoxMatkaStat = combo("DBLookupComboBoxMatkaStat", true);
    DBEditMatkaCislo = edit("DBEditMatkaCislo");
    ViazNaStlpec(DBEditMatkaCislo, m_dm.ADOConnectionVuradeDE(), "pohyby", "MaJCNARV");
    DBLookupComboBoxDonorkaStat = combo("DBLookupComboBoxDonorkaStat", true);
    DBEditDonorkaCislo = edit("DBEditDonorkaCislo");
    ViazNaStlpec(DBEditDonorkaCislo, m_dm.ADOConnectionVuradeDE(), "pohyby", "DonorJCNARV");
    DBEditUsneCisloLave = edit("DBEditUsneCisloLave");
    DBEditUsneCisloPrave = edit("DBEditUsneCisloPrave");
    LabelMajitel = Pomenovany("LabelMajitel", new QLabel(QStringLiteral("Majiteľ: "), this));
    DBLookupComboBoxMajitel = combo("DBLookupComboBoxMajitel", true);
    DBRadioGroupUzitZam = Pomenovany("DBRadioGroupUzitZam",
                                  new TRadioHodnoty(QStringLiteral("Úžitkové zameranie kravy"),
                                                    {"dojnica", "dojčiaca krava", "nezadané"}, {"1", "2", "0"}, this));
    BitBtnUloz = Pomenovany("BitBtnUloz", new QPushButton(QStringLiteral("&Ulož"), this));
    BitBtnKoniec = Pomenovany("BitBtnKoniec", new QPushButton(QStringLiteral("&Koniec"), this));

    // Carried only from the register; never typed.
    for (QWidget *skryty : std::initializer_list<QWidget *>{DBLookupComboBoxPodielKrvi, DBLookupComboBoxOtecStat,
                                                           DBEditOtecCislo, DBEditUsneCisloLave, DBEditUsneCisloPrave}) {
        skryty->hide();
        skryty->setEnabled(false);
    }

    GroupBoxPrisuny = Pomenovany("GroupBoxPrisuny", new QGroupBox(QStringLiteral("Zobrazenie prísunov"), this));
    ADOQueryPrisuny = new TZoznam(this);
    ADOQueryPrisuny->setObjectName(QStringLiteral("ADOQueryPrisuny"));
    DBGridPrisuny = Pomenovany("DBGridPrisuny", new QTableView(GroupBoxPrisuny));
    DBGridPrisuny->setModel(ADOQueryPrisuny);
    DBGridPrisuny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridPrisuny->setSelectionBehavior(QAbstractItemView::SelectRows);
    StatusBarPrisuny = Pomenovany("StatusBarPrisuny", new QStatusBar(this));
    StatusBarPrisuny->setSizeGripEnabled(false);
    StatusBarPrisuny->showMessage(QStringLiteral("Počet záznamov: "));
}

void TFormNovyPrisun::VytvorRozlozenie()
{
    auto *mriezka = new QGridLayout;
    RozlozPolia(mriezka, this, OvladacePrisunu(), LabelPocDni, LabelMajitel, true);

    auto *tlacidla = new QHBoxLayout;
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtnUloz);
    tlacidla->addWidget(BitBtnKoniec);

    auto *zoznam = new QVBoxLayout(GroupBoxPrisuny);
    zoznam->addWidget(DBGridPrisuny);

    auto *hlavne = new QVBoxLayout(this);
    hlavne->addLayout(mriezka);
    hlavne->addLayout(tlacidla);
    hlavne->addWidget(GroupBoxPrisuny, 1);
    hlavne->addWidget(StatusBarPrisuny);
}

void TFormNovyPrisun::PripojObsluhy()
{
    PriOdchode(DBLookupComboBoxUdalost, TitulokPrisunu, [this] { DBLookupComboBoxUdalostExit(); });
    PriOdchode(DateTimePickerDatumPrisunu, TitulokPrisunu, [this] { DateTimePickerDatumPrisunuExit(); });
    PriOdchode(DBEditFarmaPrisunu, TitulokPrisunu, [this] { DBEditFarmaPrisunuExit(); });
    PriOdchode(DBLookupComboBoxStatPrisunu, TitulokPrisunu, [this] { NastavZvStat(); });
    PriOdchode(DBEditZvieraCislo, TitulokPrisunu, [this] { DBEditZvieraCisloExit(); });
    PriOdchode(DateTimePickerDatumNarodenia, TitulokPrisunu, [this] { DateTimePickerDatumNarodeniaExit(); });
    for (int n = 1; n <= 4; ++n) {
        PriOdchode(m_plemena[n - 1], TitulokPrisunu, [this, n] { DBLookupComboBoxPlemenoExit(n); });
        PriOdchode(m_podiely[n - 1], TitulokPrisunu, [this, n] { DBEditkrvExit(n); });
    }
    PriOdchode(EditOtecRegister, TitulokPrisunu, [this] { EditOtecRegisterExit(); });
    PriOdchode(DBEditOtecCislo, TitulokPrisunu, [this] { DBEditOtecCisloExit(); });
    PriOdchode(DBEditMatkaCislo, TitulokPrisunu, [this] { DBEditMatkaCisloExit(); });
    PriOdchode(DBEditDonorkaCislo, TitulokPrisunu, [this] { DBEditDonorkaCisloExit(); });
    DBLookupComboBoxZvieraStat->installEventFilter(this);
    DBLookupComboBoxPodielKrvi->installEventFilter(this);

    // Close-up of the event and dam combos and of the date pickers' calendars.
    connect(DBLookupComboBoxUdalost, &QComboBox::activated, this, ChranenaObsluha([this] { KontrolaMedziobdobia(); }, TitulokPrisunu));
    connect(DBLookupComboBoxMatkaStat, &QComboBox::activated, this, ChranenaObsluha([this] { KontrolaMedziobdobia(); }, TitulokPrisunu));
    for (TDatum *datum : {DateTimePickerDatumPrisunu, DateTimePickerDatumNarodenia})
        connect(datum, &TDatum::VybranyZKalendara, this, ChranenaObsluha([this] { KontrolaMedziobdobia(); }, TitulokPrisunu));
    connect(SpeedButtonNajdiFarmu, &QToolButton::clicked, this,
            ChranenaObsluha([this] { SpeedButtonNajdiFarmuClick(); }, TitulokPrisunu));
    connect(DBRadioGroupPohlavie, &TRadioHodnoty::Click, this,
            ChranenaObsluha([this] { DBRadioGroupPohlavieClick(); }, TitulokPrisunu));
    connect(DBRadioGroupUzitZam, &TRadioHodnoty::Click, this,
            ChranenaObsluha([this] { DBRadioGroupUzitZamClick(); }, TitulokPrisunu));
    VelkePismena(DBEditFarmaPrisunu);
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }, TitulokPrisunu));
    connect(BitBtnKoniec, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, &TFormNovyPrisun::FormClose);
}

bool TFormNovyPrisun::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (udalost->type() == QEvent::FocusIn) {
        if (objekt == DBLookupComboBoxZvieraStat)
            NastavZvStat();
        else if (objekt == DBLookupComboBoxPodielKrvi)
            Chranene([this] { DBLookupComboBoxPodielKrviEnter(); }, TitulokPrisunu);
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TFormNovyPrisun::PripravDotazy()
{
    const QSqlDatabase db = m_dm.ADOConnectionVuradeDE();
    const auto priprav = [&db](QSqlQuery &dotaz, const QString &sql) {
        dotaz = QSqlQuery(db);
        dotaz.prepare(sql);
    };
    priprav(ADOQueryUdalosti, SqlUdalostiPrisunu);
    m_zoznamy.Priprav(db);
}

void TFormNovyPrisun::FormShow()
{
    setWindowTitle(TitulokOkna());
    Chranene([this] {
        OtvorZoznamy();
        OtvorPrisuny();
    }, TitulokPrisunu);
    GroupBoxPrisuny->setEnabled(false);  // the list is for viewing only
    VycistiFormular();
    DBLookupComboBoxUdalost->setFocus();
    OpustenyDatumPrisunu = false;
    OpustenyDatumNarodenia = false;
}

void TFormNovyPrisun::OtvorZoznamy()
{
    m_udalosti = NacitajUdalosti(ADOQueryUdalosti);
    DBLookupComboBoxUdalost->Napln(ADOQueryUdalosti, "Udal_ID", "Popis");
    // Its longest description shows whole, whatever size the window was left
    // in; the window takes the width before it appears on the screen.
    DBLookupComboBoxUdalost->setMinimumWidth(DBLookupComboBoxUdalost->sizeHint().width());
    layout()->activate();

    JeMajitel = m_zoznamy.Napln(OvladacePrisunu());
    LabelMajitel->setEnabled(JeMajitel);
}

void TFormNovyPrisun::OtvorPrisuny()
{
    ADOQueryPrisuny->Otvor(m_dm.ADOConnectionVuradeDE(), ZoznamPrisunov(QString::fromUtf8(stlpcePrisunov), FarmaId()));
    for (int i = 0; i < titulkyStlpcov.size(); ++i)
        ADOQueryPrisuny->setHeaderData(i, Qt::Horizontal, titulkyStlpcov[i]);
    UpravStlpce(DBGridPrisuny);
    DataSourcePrisunyDataChange();
}

void TFormNovyPrisun::DataSourcePrisunyDataChange()
{
    StatusBarPrisuny->showMessage(QStringLiteral("Počet prísunov: ") + QString::number(ADOQueryPrisuny->Pocet()));
}

void TFormNovyPrisun::FormClose()
{
    m_hlavny.NacitajStrom();
}

void TFormNovyPrisun::VycistiFormular()
{
    DBLookupComboBoxUdalost->NastavKluc({});
    AktKod.clear();
    AktSkupina.clear();
    const QDate dnes = QDate::currentDate();
    DateTimePickerDatumPrisunu->setMaximumDate(dnes);
    DateTimePickerDatumNarodenia->setMaximumDate(dnes);
    DateTimePickerDatumPrisunu->setDate(dnes);
    DBEditFarmaPrisunu->clear();
    DBLookupComboBoxStatPrisunu->NastavKluc({});
    LabelPocDni->clear();
    VycistiZviera();
}

void TFormNovyPrisun::VycistiZviera()
{
    for (TLookupCombo *c : {DBLookupComboBoxZvieraStat, DBLookupComboBoxPovodnyStat, DBLookupComboBoxPlemeno1,
                            DBLookupComboBoxPlemeno2, DBLookupComboBoxPlemeno3, DBLookupComboBoxPlemeno4,
                            DBLookupComboBoxPlemeno5, DBLookupComboBoxMajitel, DBLookupComboBoxPodielKrvi,
                            DBLookupComboBoxOtecStat, DBLookupComboBoxLinia, DBLookupComboBoxMatkaStat,
                            DBLookupComboBoxDonorkaStat, DBLookupComboBoxFarba})
        c->NastavKluc({});
    for (QLineEdit *e : {DBEditZvieraCislo, DBEditUsneCisloLave, DBEditUsneCisloPrave, DBEditPovodneCislo, DBEditkrv1,
                         DBEditkrv2, DBEditkrv3, DBEditkrv4, DBEditOtecCislo, EditOtecRegister, DBEditMatkaCislo,
                         DBEditDonorkaCislo})
        e->clear();
    DateTimePickerDatumNarodenia->setDate(QDate::currentDate());
    DBRadioGroupPohlavie->NastavHodnotu({});
    DBRadioGroupUzitZam->NastavHodnotu(QStringLiteral("0"));
    // The looked-up dam and donor are gone with their fields.
    MatkaVRegistri = false;
    DonorkaNaFarme = false;
}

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
    return DBLookupComboBoxUdalost->Kluc().toInt();
}

void TFormNovyPrisun::DBLookupComboBoxUdalostExit()
{
    // The list always stands on one of its rows: before an event is chosen, on
    // its first one, so leaving it then is no wrong code (the save still asks
    // for an event).
    const bool nezvolena = DBLookupComboBoxUdalost->Kluc().isEmpty() && !m_udalosti.empty();
    const TUdalost *udalost = nezvolena ? &m_udalosti.front() : NajdiUdalost(ZvolenaUdalost());
    AktKod = udalost ? udalost->Kod : QString();
    if (!udalost) {
        ChybovyBoxPrisunu(QStringLiteral("Nekorektne uvedený kód udalosti !"));
        DBLookupComboBoxUdalost->setFocus();
        return;
    }
    if (JeKodBitunku(AktKod) && !m_hlavny.AktCisFarmy.startsWith(QLatin1Char('B'))) {
        ChybovyBoxPrisunu(QStringLiteral("Kód udalosti 65 a 66 sa môže použiť len pre bitúnok!"));
        DBLookupComboBoxUdalost->setFocus();
    }
    AktSkupina = udalost->PreEdit;
    NastavEdit();
    if (AktSkupina != QLatin1String("0") || AktKod == QLatin1String("30"))
        DBEditFarmaPrisunu->clear();
    if (AktSkupina != QLatin1String("3"))
        DBLookupComboBoxStatPrisunu->NastavKluc({});
    if (AktSkupina == QLatin1String("1") || AktSkupina == QLatin1String("4"))
        DBLookupComboBoxZvieraStat->NastavKluc(m_hlavny.DomaciStat);
    if (AktSkupina == QLatin1String("6") || AktSkupina == QLatin1String("7") || JeKodBitunku(AktKod)) {
        for (int i = 0; i < 4; ++i)
            m_plemena[i]->NastavKluc({});
        DBLookupComboBoxPodielKrvi->NastavKluc({});
    }
    if (JeKodBitunku(AktKod) || AktKod == QLatin1String("08") || AktKod == QLatin1String("09")) {
        for (QLineEdit *e : m_podiely)
            e->clear();
        EditOtecRegister->clear();
        DBEditMatkaCislo->clear();
        DBEditDonorkaCislo->clear();
        for (TLookupCombo *c : {DBLookupComboBoxLinia, DBLookupComboBoxMatkaStat, DBLookupComboBoxDonorkaStat,
                                DBLookupComboBoxFarba, DBLookupComboBoxMajitel})
            c->NastavKluc({});
        if (AktKod == QLatin1String("08"))
            UkazSpravu(QStringLiteral("Nezabudni, že pohyb 08-zmetanie musí byť v hlásení potvrdený veterinárom."),
                       QString(), TIkona::Informacia);
    }
    ZobrazPocitadloDni();
    DateTimePickerDatumPrisunu->setFocus();
}

void TFormNovyPrisun::ZobrazPocitadloDni()
{
    LabelPocDni->setText(PocitadloDni(AktKod, QDate::currentDate(), DateTimePickerDatumPrisunu->date()));
}

void TFormNovyPrisun::NastavEdit()
{
    const TStavOvladacov stav = NastavenieOvladacov(AktSkupina, AktKod, JeMajitel);
    PouziNastavenie(OvladacePrisunu(), stav);
    if (!stav.PredvolenePohlavie.isEmpty())
        DBRadioGroupPohlavie->NastavHodnotu(stav.PredvolenePohlavie);
    if (!stav.UzitZam)
        DBRadioGroupUzitZam->NastavHodnotu(QStringLiteral("0"));
}
