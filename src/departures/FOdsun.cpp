/*
 * Dialog for entering a departure of animals from the current farm. An upper frame picks the
 * animals, and a group box holds the event, the dates, the destination farm, the state and the
 * owner's IČO. Construction builds the widgets, the layout and the handlers, and prepares the
 * event and state queries; FormShow runs them and resets the fields. Leaving a field checks it
 * through functions outside the class, and a refusal is reported by Odmietni, which moves the
 * focus to the refused field. Saving checks the whole entry, stores it, confirms the count, may
 * offer a movement document and clears the fields for the next departure.
 */
#include "FOdsun.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "FPremiestnenie.h"
#include "FVyberOdsunu.h"
#include "UDatum.h"
#include "UFormaty.h"
#include "UIco.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"

namespace {

const QString titulokOdsun = QStringLiteral("Odsun");

} // namespace

TFormOdsun::TFormOdsun(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TFormPremiestnenie &premiestnenie,
                       QWidget *parent)
    : TOknoFarmy(titulokOdsun, parent), m_dm(dm), m_hlavny(hlavny), m_premiestnenie(premiestnenie), FormSFarmy(dm, this),
      FormMajitelia(dm, hlavny, this)
{
    setObjectName(QStringLiteral("FormOdsun"));
    setWindowTitle(QStringLiteral("Nový odsun"));
    VytvorOvladace();
    VytvorRozlozenie();
    PripojObsluhy();
    PosunNaEnter(this);
    const QSqlDatabase db = m_dm.ADOConnectionVuradeDE();
    // The queries are only prepared here; OtvorZoznamy runs them whenever the window shows, so the
    // lookups are current.
    ADOQueryOUdalosti = QSqlQuery(db);
    ADOQueryOUdalosti.prepare(SqlUdalostiOdsunu);
    ADOQueryStat = QSqlQuery(db);
    ADOQueryStat.prepare(SqlStatovOdsunu);
}

void TFormOdsun::VytvorOvladace()
{
    // Without a length the edit takes its column's (ViazNaStlpec).
    const auto edit = [this](const char *meno, int dlzka = 0) {
        auto *e = Pomenovany(meno, new QLineEdit(this));
        if (dlzka > 0)
            e->setMaxLength(dlzka);
        return e;
    };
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
    m_vyber = Pomenovany("FrameVyberZvierat", new TFrameVyberZvierat(m_dm, this));
    GroupBoxUdalost = NovaSkupina(this, "GroupBoxUdalost", QStringLiteral(" Udalosť "));
    LabelUdalost = NovyPopis(this, "LabelUdalost", QStringLiteral("Udalosť:"));
    DBLookupComboBoxUdalost = Pomenovany("DBLookupComboBoxUdalost", new TLookupCombo(this));
    LabelDatumOdsunu = NovyPopis(this, "LabelDatumOdsunu", QStringLiteral("Dátum odsunu:"));
    DateTimePickerDatumOdsunu = datum("DateTimePickerDatumOdsunu");
    LabelFarmaKam = NovyPopis(this, "LabelFarmaKam", QStringLiteral("Farma kam / Exportná farma:"));
    EditFarmaKam = edit("EditFarmaKam");
    ViazNaStlpec(EditFarmaKam, m_dm.ADOConnectionVuradeDE(), "pohyby", "POCisFarmy");
    VelkePismena(EditFarmaKam);
    SpeedButtonVyberFarmu = vyber("SpeedButtonVyberFarmu");
    LabelSkupina1 = NovyPopis(this, "LabelSkupina1", QStringLiteral("Poradie skupiny zvierat: "));
    LabelSkupina2 = NovyPopis(this, "LabelSkupina2", QStringLiteral("(v rámci dňa  a farmy kam) "));
    // A single character, which starts at "0"; VycistiOdsun leaves it unchanged between
    // departures.
    EditSkupina = edit("EditSkupina", 1);
    EditSkupina->setText(QStringLiteral("0"));
    LabelStatKam = NovyPopis(this, "LabelStatKam", QStringLiteral("Štát kam:"));
    DBLookupComboBoxStatKam = Pomenovany("DBLookupComboBoxStatKam", new TLookupCombo(this));
    DBLookupComboBoxStatKam->DeleteMaze = true;
    LabelICO = NovyPopis(this, "LabelICO", QStringLiteral("IČO kam: "));
    MaskEditICO = edit("MaskEditICO");
    ViazNaStlpec(MaskEditICO, m_dm.ADOConnectionVuradeDE(), "pohyby", "OVlastnik");
    // Only digits and spaces can be typed; on leaving, MaskEditICOExit replaces the text with
    // DoplnNulyICO's result.
    MaskEditICO->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), this));
    PoziciaMaskEdit(MaskEditICO);
    SpeedButtonVyberMaj = vyber("SpeedButtonVyberMaj");
    Label1 = NovyPopis(this, "Label1", QStringLiteral("Dátum úhynu:"));
    DateTimePickerDatUh = datum("DateTimePickerDatUh");
    BitBtnUloz = NoveTlacidlo(this, "BitBtnUloz", QStringLiteral("&Ulož"));
    BitBtnKoniec = NoveTlacidlo(this, "BitBtnKoniec", QStringLiteral("Koniec"));
}

void TFormOdsun::VytvorRozlozenie()
{
    auto *mriezka = new QGridLayout(GroupBoxUdalost);
    mriezka->addWidget(LabelUdalost, 0, 0);
    mriezka->addWidget(DBLookupComboBoxUdalost, 0, 1, 1, 4);
    // Two columns of fields, so that the window fits a laptop's screen.
    mriezka->addWidget(LabelDatumOdsunu, 1, 0);
    mriezka->addWidget(DateTimePickerDatumOdsunu, 1, 1);
    mriezka->addWidget(Label1, 1, 3);
    mriezka->addWidget(DateTimePickerDatUh, 1, 4);
    mriezka->addWidget(LabelFarmaKam, 2, 0);
    mriezka->addWidget(EditFarmaKam, 2, 1);
    mriezka->addWidget(SpeedButtonVyberFarmu, 2, 2);
    mriezka->addWidget(LabelSkupina1, 2, 3);
    mriezka->addWidget(EditSkupina, 2, 4);
    mriezka->addWidget(LabelStatKam, 3, 0);
    mriezka->addWidget(DBLookupComboBoxStatKam, 3, 1, 1, 2);
    mriezka->addWidget(LabelSkupina2, 3, 3, 1, 2);
    mriezka->addWidget(LabelICO, 4, 0);
    mriezka->addWidget(MaskEditICO, 4, 1);
    mriezka->addWidget(SpeedButtonVyberMaj, 4, 2);

    auto *tlacidla = new QHBoxLayout;
    tlacidla->addStretch();
    tlacidla->addWidget(BitBtnUloz);
    tlacidla->addWidget(BitBtnKoniec);

    auto *hlavne = new QVBoxLayout(this);
    hlavne->addWidget(m_vyber);
    hlavne->addWidget(GroupBoxUdalost);
    hlavne->addLayout(tlacidla);
    // The window takes the layout's size hint and cannot be resized.
    hlavne->setSizeConstraint(QLayout::SetFixedSize);

    QWidget *predchadzajuci = m_vyber;
    // The tab chain starts at the animal frame and leaves out the "..." buttons, matching their
    // NoFocus policy.
    for (QWidget *ovladac : std::initializer_list<QWidget *>{
             DBLookupComboBoxUdalost, DateTimePickerDatumOdsunu, EditFarmaKam, EditSkupina, DBLookupComboBoxStatKam,
             MaskEditICO, DateTimePickerDatUh, BitBtnUloz, BitBtnKoniec}) {
        setTabOrder(predchadzajuci, ovladac);
        predchadzajuci = ovladac;
    }
}

void TFormOdsun::PripojObsluhy()
{
    // Odmietni suspends these leave handlers while it moves the focus back, so a refusal does not
    // trigger a second check.
    PriOdchode(DBLookupComboBoxUdalost, titulokOdsun, [this] { DBLookupComboBoxUdalostExit(); });
    PriOdchode(EditFarmaKam, titulokOdsun, [this] { EditFarmaKamExit(); });
    PriOdchode(MaskEditICO, titulokOdsun, [this] { MaskEditICOExit(); });
    PriOdchode(EditSkupina, titulokOdsun, [this] { EditSkupinaExit(); });
    connect(SpeedButtonVyberFarmu, &QToolButton::clicked, this,
            ChranenaObsluha([this] { SpeedButtonVyberFarmuClick(); }, titulokOdsun));
    connect(SpeedButtonVyberMaj, &QToolButton::clicked, this,
            ChranenaObsluha([this] { SpeedButtonVyberMajClick(); }, titulokOdsun));
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }, titulokOdsun));
    // Koniec only rejects; the finished connection below reloads the tree after either outcome.
    connect(BitBtnKoniec, &QPushButton::clicked, this, &QDialog::reject);
    // The tree shows where the animals went.
    connect(this, &QDialog::finished, this, ChranenaObsluha([this] { m_hlavny.NacitajStrom(); }));
}

void TFormOdsun::FormShow()
{
    setWindowTitle(QStringLiteral("Nový odsun z farmy ") + m_hlavny.AktCisFarmy + QLatin1Char(' ') +
                   m_hlavny.AktNazovFarmy);
    OtvorZoznamy();
    m_vyber->PostavPonuku(FarmaId());
    m_vyber->NastavDatumy();
    const QDate dnes = QDate::currentDate();
    // Neither date may lie in the future. Today is taken when the window shows, so a window left
    // open past midnight keeps the earlier limit.
    DateTimePickerDatumOdsunu->setMaximumDate(dnes);
    DateTimePickerDatUh->setMaximumDate(dnes);
    // The death date is set only here, and VycistiOdsun leaves it, so it carries over from one
    // departure to the next.
    DateTimePickerDatUh->setDate(dnes);
    VycistiOdsun();
}

void TFormOdsun::OtvorZoznamy()
{
    // DBLookupComboBoxUdalostExit picks from m_udalosti by the combo's index, so both are filled
    // from the same query.
    m_udalosti = NacitajUdalosti(ADOQueryOUdalosti);
    DBLookupComboBoxUdalost->Napln(ADOQueryOUdalosti, "Udal_ID", "Popis");
    Otvor(ADOQueryStat);
    DBLookupComboBoxStatKam->Napln(ADOQueryStat, "KodSt", "kodnazov");
}

// The event fields for the next departure; the group order, the death date
// and the chosen animals stay.
void TFormOdsun::VycistiOdsun()
{
    DBLookupComboBoxUdalost->NastavKluc({});
    DateTimePickerDatumOdsunu->setDate(QDate::currentDate());
    EditFarmaKam->clear();
    DBLookupComboBoxStatKam->NastavKluc({});
    m_vyber->VycistiPolia();
    MaskEditICO->clear();
}

void TFormOdsun::NastavPolia()
{
    const TPoliaOdsunu polia = ::NastavPolia(m_udalost.PreEdit, m_udalost.Kod);
    for (QWidget *w : std::initializer_list<QWidget *>{EditFarmaKam, SpeedButtonVyberFarmu})
        w->setEnabled(polia.FarmaKam);
    for (QWidget *w : std::initializer_list<QWidget *>{LabelICO, MaskEditICO, SpeedButtonVyberMaj, LabelSkupina1,
                                                       LabelSkupina2, EditSkupina})
        w->setEnabled(polia.Majitel);
    DBLookupComboBoxStatKam->setEnabled(polia.StatKam);
    DateTimePickerDatUh->setEnabled(polia.DatumUhynu);
}

void TFormOdsun::DBLookupComboBoxUdalostExit()
{
    if (m_udalosti.isEmpty())
        return;
    // While no event is chosen the list stands on the catalogue's first row;
    // the list offers only the catalogue's events, so the code is always one of them.
    const int index = DBLookupComboBoxUdalost->currentIndex();
    // QList::value gives a default event when the index lies past the list.
    m_udalost = m_udalosti.value(index < 0 ? 0 : index);
    NastavPolia();
    // These clears follow NastavPolia, so a changed event keeps no farm or state entered for the
    // previous one.
    if (m_udalost.PreEdit != QLatin1String("0"))
        EditFarmaKam->clear();
    if (m_udalost.PreEdit != QLatin1String("3") && m_udalost.PreEdit != QLatin1String("2"))
        DBLookupComboBoxStatKam->NastavKluc({});
    // The reminder appears every time the field is left with this event chosen, not only when the
    // event changes.
    if (m_udalost.Kod == QLatin1String("41"))
        UkazSpravu(TextPripomienky41, QString(), TIkona::Informacia);
}

void TFormOdsun::EditFarmaKamExit()
{
    const QString text = EditFarmaKam->text();
    if (const auto odmietnutie = KontrolaFarmyKam(text, m_udalost.PreEdit)) {
        Odmietni(*odmietnutie);
        // A number of the wrong length ends the check; one of the wrong form
        // may still be a rendering plant's.
        if (odmietnutie->Ikona == TIkona::Ziadna)
            return;
    }
    // With this event code, a farm that JeKafileria accepts enables the death date even where
    // NastavPolia disabled it.
    if (m_udalost.Kod == QLatin1String("00") && JeKafileria(text))
        DateTimePickerDatUh->setEnabled(true);
}

void TFormOdsun::MaskEditICOExit()
{
    const QString doplnene = DoplnNulyICO(MaskEditICO->text());
    // setText runs only on a change, so leaving an unchanged field does not move its cursor.
    if (doplnene != MaskEditICO->text())
        MaskEditICO->setText(doplnene);
}

void TFormOdsun::EditSkupinaExit()
{
    if (const auto odmietnutie = KontrolaSkupiny(EditSkupina->text()))
        Odmietni(*odmietnutie);
}

void TFormOdsun::SpeedButtonVyberFarmuClick()
{
    FormSFarmy.VyberDo(EditFarmaKam);
    // The focus returns to the edit, so its leave check runs when the user moves on.
    EditFarmaKam->setFocus();
}

void TFormOdsun::SpeedButtonVyberMajClick()
{
    const QString ico = FormMajitelia.Vyber();
    // An empty result keeps whatever IČO was already typed.
    if (!ico.isEmpty())
        MaskEditICO->setText(ico);
    MaskEditICO->setFocus();
}

TPolozkyOdsunu TFormOdsun::Polozky() const
{
    TPolozkyOdsunu p;
    // Without a chosen event, UdalId keeps the default of TPolozkyOdsunu.
    if (DBLookupComboBoxUdalost->currentIndex() >= 0)
        p.UdalId = DBLookupComboBoxUdalost->Kluc().toInt();
    p.DatumOdsunu = DateTimePickerDatumOdsunu->date();
    p.FarmaKam = EditFarmaKam->text();
    p.StatKam = DBLookupComboBoxStatKam->Kluc();
    p.ICO = MaskEditICO->text();
    p.Skupina = EditSkupina->text();
    p.DatumUhynu = DateTimePickerDatUh->date();
    return p;
}

TKontextOdsunu TFormOdsun::Kontext() const
{
    // The date is taken when the entry is checked and saved, not when the window opened.
    return {FarmaId(), m_hlavny.AktCisFarmy, m_udalosti, QDate::currentDate()};
}

QWidget *TFormOdsun::Pole(TPoleOdsunu pole) const
{
    switch (pole) {
    case TPoleOdsunu::Ziadne:
        return nullptr;
    case TPoleOdsunu::Udalost:
        return DBLookupComboBoxUdalost;
    case TPoleOdsunu::DatumOdsunu:
        return DateTimePickerDatumOdsunu;
    case TPoleOdsunu::FarmaKam:
        return EditFarmaKam;
    case TPoleOdsunu::Skupina:
        return EditSkupina;
    case TPoleOdsunu::StatKam:
        return DBLookupComboBoxStatKam;
    case TPoleOdsunu::DatumUhynu:
        return DateTimePickerDatUh;
    case TPoleOdsunu::Zoznam:
        return nullptr;  // the save shows the refused entry itself
    case TPoleOdsunu::ZvieraCislo:
        return nullptr;  // the animals are chosen in the list
    }
    return nullptr;
}

void TFormOdsun::Odmietni(const TOdmietnutieOdsunu &odmietnutie)
{
    // Moving the focus back is no leaving of a field by the user.
    TBezOdchodov bezOdchodov(this);
    UkazSpravu(odmietnutie.Sprava, odmietnutie.Titulok, odmietnutie.Ikona);
    // Refusals tied to the animal list or to the list entry have no field, so the focus stays
    // where it is.
    if (QWidget *pole = Pole(odmietnutie.Fokus))
        pole->setFocus();
}

void TFormOdsun::BitBtnUlozClick()
{
    const QStringList zoznam = m_vyber->Zoznam();
    if (zoznam.isEmpty()) {
        UkazSpravu(QStringLiteral("V zozname na odsun nie je ani jedno zviera."), QString(), TIkona::Informacia);
        return;
    }
    const TKontextOdsunu kontext = Kontext();
    // Only the event prepared by this check reaches UlozOdsun, so nothing is stored while a field
    // is refused.
    const TKontrolaOdsunu kontrola = KontrolaOdsunu(m_dm, Polozky(), kontext, zoznam);
    if (kontrola.Odmietnutie) {
        Odmietni(*kontrola.Odmietnutie);
        return;
    }
    const TUlozenieOdsunu ulozenie = UlozOdsun(m_dm, kontrola.Odsun, kontext, zoznam);
    if (ulozenie.Odmietnutie) {
        Odmietni(*ulozenie.Odmietnutie);
        // ChybnaPolozka points the selection frame at the animal the save refused.
        if (ulozenie.ChybnaPolozka >= 0)
            m_vyber->UkazPolozku(ulozenie.ChybnaPolozka);
        return;
    }
    // Confirmed once committed: a failing commit must not follow a "saved".
    const QString pocet = QString::number(ulozenie.Pocet);
    UkazSpravu(QStringLiteral("Odsun ") + pocet + QStringLiteral(" zvierat bol vložený."), QString(), TIkona::Informacia);
    if (ulozenie.AutomatickyPrisun)
        UkazSpravu(QStringLiteral("Automatický prísun ") + pocet + QStringLiteral(" zvierat na vlastnú farmu bol vložený."),
                   QString(), TIkona::Informacia);
    // The movement document is offered only for this event code, and only after the confirmations
    // above.
    if (kontrola.Odsun.JeKod("00"))
        PonukniDoklad(kontrola.Odsun);
    // The event fields, the chosen animals and the offer are reset for the next departure, in that
    // order.
    VycistiOdsun();
    m_vyber->Vyprazdni();
    m_vyber->ObnovPonuku();
}

// The movement document reads the committed rows: it empties work tables,
// which would commit an open transaction, and a modal window must not hold
// the register's row locks.
void TFormOdsun::PonukniDoklad(const TPripravenyOdsun &odsun)
{
    // Ano is the default button, so Enter accepts.
    if (UkazSpravu(QStringLiteral("Chceš vytvoriť doklad premiestnenia  ? "), QStringLiteral("Nový odsun"),
                   TIkona::Informacia, TTlacidla::AnoNie, TOdpoved::Ano) != TOdpoved::Ano)
        return;
    const TOdsun &o = odsun.Odsun;
    // The form is filled from the departure as checked, and exec then keeps this dialog waiting
    // until it closes.
    m_premiestnenie.Vypln(o.DatUdal, o.POCisFarmy, o.OVlastnik, o.Skupina);
    m_premiestnenie.exec();
}
