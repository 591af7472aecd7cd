/*
 * Runs the change report of the current farm in a dialog built in code. Each showing resets the
 * choices and reads the farm's last report period from the database to bound the date pickers.
 * "Nastavenie OK" turns the choices into a period through ObdobieHlasenia, has VyberHlasenie fill
 * the report lines, and shows them with the check's findings. That period stays in m_obdobie until
 * "Vytvor výstup", which prints the report, writes the file and, on confirmation, passes the same
 * period to PotvrdHlasenie. Output therefore follows a successful "Nastavenie OK", and the grid's
 * model holds the rows that every later step reads.
 */
#include "FHlasenie.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "DMZostavy.h"
#include "UDatum.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"

namespace {

// Title of the message boxes about the report's output and confirmation.
const QString titulokHlasenia = QStringLiteral("Hlásenie zmien ...");

// The grid's columns of the report lines: field and title.
const QList<QPair<QString, QString>> stlpceMriezky = {
    {"REG_CISLO", "Farma"}, {"STAT", "Štát-zviera"}, {"REG_CISLO_ZV", "Číslo zvieraťa"},
    {"KOD2", "Kód udalosti"}, {"DATUM_UD", "Dátum udalosti"}, {"STAT_MATKA", "Štát-matka"},
    {"REG_CISLO_MATKA", "Číslo matky"}, {"PLEMENO_1", "1.plemeno"}, {"KRV_1", "Krv 1"},
    {"PLEMENO_2", "2.plemeno"}, {"KRV_2", "Krv 2"}, {"PLEMENO_3", "3.plemeno"}, {"KRV_3", "Krv 3"},
    {"PLEMENO_4", "4.plemeno"}, {"KRV_4", "Krv 4"}, {"PLEMENO_5", "5.plemeno"}, {"SRST", "SRST"},
    {"LIST", "List"}, {"CISLO_RIADKU", "Číslo riadku"}, {"Poradie", "Poradie"}, {"DATUM", "Dátum"},
    {"KOD", "Kód"}, {"DOJCKR", "Dojčiaca krava"}, {"DOJNICA", "Dojnica"}};

// Text of a report time for the last-report line. An invalid time, as for a farm never reported,
// gives an empty text, so the line then reads only "od :  do :".
QString DatumCasText(const QDateTime &cas)
{
    return cas.isValid() ? FormatujDatumCas(cas, FormatSQLCas) : QString();
}

// The current time cut to whole seconds: 10:15:30.742 becomes 10:15:30. This is the "now" that
// ObdobieHlasenia measures the chosen period against.
QDateTime Teraz()
{
    const QDateTime teraz = QDateTime::currentDateTime();
    return teraz.addMSecs(-teraz.time().msec());
}

} // namespace

// The controls must exist before the layout places them and before the handlers connect to their
// pointers, so these steps keep this order.
TFormHlasenie::TFormHlasenie(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy,
                             QWidget *parent)
    : QDialog(parent), m_dm(dm), m_hlavny(hlavny), m_zostavy(zostavy)
{
    setObjectName(QStringLiteral("FormHlasenie"));
    VytvorOvladace();
    VytvorRozlozenie();
    PripojObsluhy();
    PosunNaEnter(this);
}

void TFormHlasenie::VytvorOvladace()
{
    const auto volba = [this](const char *meno, const QString &text) {
        return Pomenovany(meno, new QRadioButton(text, this));
    };
    const auto popis = [this](const char *meno, const QString &text) {
        return Pomenovany(meno, new QLabel(text, this));
    };
    EditPosledneHlasenie = Pomenovany("EditPosledneHlasenie", new QLineEdit(this));
    EditPosledneHlasenie->setReadOnly(true);
    // The two options carry the values "0" (by recording time) and "1" (by event code and day).
    // The rest of the dialog tests only for "1", so any other value counts as by recording time.
    RadioGroupTypHlasenia = Pomenovany("RadioGroupTypHlasenia", new TRadioHodnoty(
        QStringLiteral("Vyber typ hlásenia"),
        {QStringLiteral("podľa dátumu zápisu udalosti"), QStringLiteral("podľa kódu a dátumu udalosti")},
        {QStringLiteral("0"), QStringLiteral("1")}, this));
    GroupBoxPodlaDatumuZapisu = Pomenovany("GroupBoxPodlaDatumuZapisu",
                                           new QGroupBox(QStringLiteral("Podľa dátumu zápisu udalosti"), this));
    RadioButtonOdPosledneho = volba("RadioButtonOdPosledneho", QStringLiteral("od posledného hlásenia doteraz"));
    RadioButtonZopakovanie = volba("RadioButtonZopakovanie", QStringLiteral("zopakovanie posledného hlásenia"));
    RadioButtonOdDo = volba("RadioButtonOdDo", QStringLiteral("hlásenie od - do"));
    LabelOd = popis("LabelOd", QStringLiteral("Od:"));
    DateTimePickerOd = NovyDatum(this, "DateTimePickerOd");
    LabelDo = popis("LabelDo", QStringLiteral("Do:"));
    DateTimePickerDo = NovyDatum(this, "DateTimePickerDo");
    GroupBoxUdalost = Pomenovany("GroupBoxUdalost", new QGroupBox(QStringLiteral("Podľa kódu a dátumu udalosti"), this));
    LabelKodUdal = popis("LabelKodUdal", QStringLiteral("Kód udalosti :"));
    DBLookupComboBoxKodUdal = Pomenovany("DBLookupComboBoxKodUdal", new TLookupCombo(this));
    LabelDatUdal = popis("LabelDatUdal", QStringLiteral("Dátum udalosti:"));
    DateTimePickerDatUdal = NovyDatum(this, "DateTimePickerDatUdal");
    BitBtnOK = Pomenovany("BitBtnOK", new QPushButton(QStringLiteral("Nastavenie OK"), this));

    CheckBoxZostava = Pomenovany("CheckBoxZostava", new QCheckBox(QStringLiteral("Zostava"), this));
    CheckBoxElForma = Pomenovany("CheckBoxElForma", new QCheckBox(QStringLiteral("Elektr.forma"), this));
    BitBtnVystup = Pomenovany("BitBtnVystup", new QPushButton(QStringLiteral("Vytvor výstup"), this));

    // The model the grid shows and the output reads; OtvorRiadky fills its rows with the report
    // lines.
    ADOQueryHlasenie = Pomenovany("ADOQueryHlasenie", new QSqlQueryModel(this));
    DBGridHlasenie = Pomenovany("DBGridHlasenie", new QTableView(this));
    DBGridHlasenie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridHlasenie->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridHlasenie->verticalHeader()->hide();
    DBGridHlasenie->setWordWrap(false);
    // The lines hold codes of one width: a few rows tell a column's width.
    DBGridHlasenie->horizontalHeader()->setResizeContentsPrecision(50);
    MemoKontrola = Pomenovany("MemoKontrola", new QPlainTextEdit(this));
    MemoKontrola->setReadOnly(true);
    BitBtnkoniec = Pomenovany("BitBtnkoniec", new QPushButton(QStringLiteral("Koniec"), this));
}

void TFormHlasenie::VytvorRozlozenie()
{
    auto *podlaZapisu = new QGridLayout(GroupBoxPodlaDatumuZapisu);
    podlaZapisu->addWidget(RadioButtonOdPosledneho, 0, 0, 1, 4);
    podlaZapisu->addWidget(RadioButtonZopakovanie, 1, 0, 1, 4);
    podlaZapisu->addWidget(RadioButtonOdDo, 2, 0, 1, 4);
    podlaZapisu->addWidget(LabelOd, 3, 0);
    podlaZapisu->addWidget(DateTimePickerOd, 3, 1);
    podlaZapisu->addWidget(LabelDo, 3, 2);
    podlaZapisu->addWidget(DateTimePickerDo, 3, 3);
    auto *podlaUdalosti = new QFormLayout(GroupBoxUdalost);
    podlaUdalosti->addRow(LabelKodUdal, DBLookupComboBoxKodUdal);
    podlaUdalosti->addRow(LabelDatUdal, DateTimePickerDatUdal);

    auto *nastavenie = new QGroupBox(QStringLiteral("Nastavenie typu hlásenia"), this);
    auto *typ = new QHBoxLayout(nastavenie);
    typ->addWidget(RadioGroupTypHlasenia);
    typ->addWidget(GroupBoxPodlaDatumuZapisu);
    typ->addWidget(GroupBoxUdalost);
    typ->addWidget(BitBtnOK, 0, Qt::AlignBottom);

    auto *vystup = new QGroupBox(QStringLiteral("Výstup"), this);
    auto *volby = new QVBoxLayout(vystup);
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBoxZostava, CheckBoxElForma, BitBtnVystup})
        volby->addWidget(w);
    volby->addStretch();

    auto *vybrane = new QGroupBox(QStringLiteral("Pohyby vybrané do hlásenia"), this);
    (new QVBoxLayout(vybrane))->addWidget(DBGridHlasenie);
    auto *kontrola = new QGroupBox(QStringLiteral("Kontrola pred odoslaním"), this);
    (new QVBoxLayout(kontrola))->addWidget(MemoKontrola);

    auto *hore = new QHBoxLayout;
    hore->addWidget(nastavenie, 1);
    hore->addWidget(vystup);
    auto *dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(BitBtnkoniec);
    auto *okno = new QVBoxLayout(this);
    okno->addWidget(EditPosledneHlasenie);
    okno->addLayout(hore);
    // Stretch 3 against 1: the lines' grid gets three quarters of the height left beside the fixed
    // rows, and the check gets the rest.
    okno->addWidget(vybrane, 3);
    okno->addWidget(kontrola, 1);
    okno->addLayout(dole);
    resize(1000, 660);
}

void TFormHlasenie::PripojObsluhy()
{
    connect(RadioGroupTypHlasenia, &TRadioHodnoty::Click, this,
            ChranenaObsluha([this] { RadioGroupTypHlaseniaClick(); }));
    // Every radio click, whether on the type group or on a period option, ends in
    // RadioGroupTypHlaseniaClick, which keeps the enabled controls in step with the choice.
    for (QRadioButton *volba : {RadioButtonOdPosledneho, RadioButtonZopakovanie, RadioButtonOdDo})
        connect(volba, &QRadioButton::clicked, this, ChranenaObsluha([this, volba] { NastavVolbu(volba); }));
    connect(BitBtnOK, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnOKClick(); }));
    connect(BitBtnVystup, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnVystupClick(); }));
    connect(BitBtnkoniec, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormHlasenie::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // Only a show the program asks for is not spontaneous. A window coming back from the system,
    // such as one restored after minimising, keeps its choices and rows instead of being reset.
    if (!udalost->spontaneous())
        Chranene([this] { FormShow(); });
}

void TFormHlasenie::FormShow()
{
    setWindowTitle(QStringLiteral("Hlásenie zmien HD z farmy ") + m_hlavny.AktCisFarmy + QLatin1Char(' ')
                   + m_hlavny.AktNazovFarmy);
    // The default choice is by recording time, from the last report. The click handler then
    // enables just that group and leaves Od/Do disabled.
    RadioGroupTypHlasenia->NastavHodnotu(QStringLiteral("0"));
    RadioButtonOdPosledneho->setChecked(true);
    RadioGroupTypHlaseniaClick();
    // The grid stays detached until the next "Nastavenie OK" opens the lines again.
    DBGridHlasenie->setModel(nullptr);
    MemoKontrola->clear();

    const QSqlDatabase db = m_dm.ADOConnectionVuradeDE();
    QSqlQuery kody(db);
    Otvor(kody, SqlKodovUdalosti);
    // The lookup lists the event codes by Kod and shows Popis. OtvorHlasenie, given the work
    // command and the farm number, returns the key the lookup starts on.
    DBLookupComboBoxKodUdal->Napln(kody, QStringLiteral("Kod"), QStringLiteral("Popis"));
    DBLookupComboBoxKodUdal->NastavKluc(OtvorHlasenie(db, m_zostavy.ADOCommandParametre, m_hlavny.AktCisFarmy));

    const TStavHlaseni stav = CitajStavHlaseni(db, m_hlavny.AktFarmaID);
    const QDate dnes = QDate::currentDate();
    // Od can't go before the day the farm was taken over. With no such day recorded, NulovyDatum
    // is the bound.
    DateTimePickerOd->setMinimumDate(stav.Prevzatie.isValid() ? stav.Prevzatie.date() : NulovyDatum);
    DateTimePickerDatUdal->setMaximumDate(dnes);
    DateTimePickerDatUdal->setDate(dnes);
    // Od starts on the day after the last report's end and can't be set later; for example, a
    // report up to day 10 gives day 11. A farm never reported starts at today.
    const QDate poPoslednom = stav.HlasDo.isValid() ? stav.HlasDo.date().addDays(1) : dnes;
    DateTimePickerOd->setMaximumDate(poPoslednom);
    DateTimePickerOd->setDate(poPoslednom);
    // Neither Do nor the event day can pass today.
    DateTimePickerDo->setMaximumDate(dnes);
    DateTimePickerDo->setDate(dnes);
    // The selection of the last "Nastavenie OK" keeps its own period: a
    // confirmation after the window was opened again moves the farm's period
    // to it, not back to the period already there.
    ZobrazPosledneHlasenie(stav);

    // Both outputs are offered by default.
    CheckBoxZostava->setChecked(true);
    CheckBoxElForma->setChecked(true);
}

// Shows the stored last-report period. It runs on show, and again after a confirmation with the
// state read afresh.
void TFormHlasenie::ZobrazPosledneHlasenie(const TStavHlaseni &stav)
{
    EditPosledneHlasenie->setText(QStringLiteral("Posledné hlásenie od : ") + DatumCasText(stav.HlasOd)
                                  + QStringLiteral("  do : ") + DatumCasText(stav.HlasDo));
}

void TFormHlasenie::RadioGroupTypHlaseniaClick()
{
    // Only "1" switches to the event group. The Od/Do dates are enabled only when "hlásenie od -
    // do" is chosen inside the recording-time group.
    const bool podlaZapisu = RadioGroupTypHlasenia->Hodnota() != QLatin1String("1");
    GroupBoxPodlaDatumuZapisu->setEnabled(podlaZapisu);
    GroupBoxUdalost->setEnabled(!podlaZapisu);
    const bool odDo = podlaZapisu && RadioButtonOdDo->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{LabelOd, DateTimePickerOd, LabelDo, DateTimePickerDo})
        w->setEnabled(odDo);
}

// Handler of each period option. The clicked button is set checked before the refresh, so
// RadioGroupTypHlaseniaClick reads the new choice.
void TFormHlasenie::NastavVolbu(QRadioButton *volba)
{
    volba->setChecked(true);
    RadioGroupTypHlaseniaClick();
}

// Reads every control whatever the type, so the set holds the values of both groups, and
// ObdobieHlasenia picks the ones the type and option use. When neither Zopakovanie nor OdDo is
// checked, the option is OdPosledneho.
TNastavenieHlasenia TFormHlasenie::Nastavenie() const
{
    TNastavenieHlasenia n;
    n.Typ = RadioGroupTypHlasenia->Hodnota() == QLatin1String("1") ? 1 : 0;
    n.Volba = RadioButtonZopakovanie->isChecked() ? TVolbaHlasenia::Zopakovanie
              : RadioButtonOdDo->isChecked()      ? TVolbaHlasenia::OdDo
                                                  : TVolbaHlasenia::OdPosledneho;
    n.Od = DateTimePickerOd->date();
    n.Do = DateTimePickerDo->date();
    n.KodUdal = DBLookupComboBoxKodUdal->Kluc();
    n.DatumUdalosti = DateTimePickerDatUdal->date();
    return n;
}

void TFormHlasenie::BitBtnOKClick()
{
    // The move flags are cleared first. A rejected selection then leaves m_obdobie asking to move
    // neither end of the farm's period, so a later confirmation can't act on an earlier
    // selection's flags.
    m_obdobie.PosunOd = m_obdobie.PosunDo = false;
    // The state is read again rather than taken from the show, so a report confirmed in the
    // meantime counts.
    const TStavHlaseni stav = CitajStavHlaseni(m_dm.ADOConnectionVuradeDE(), m_hlavny.AktFarmaID);
    const auto vysledok = ObdobieHlasenia(Nastavenie(), stav, Teraz());
    // A rejection carries its own message, title and icon. Focus returns to the Od picker, and the
    // grid and the check stay as they were.
    if (const auto *odmietnutie = std::get_if<TOdmietnutieHlasenia>(&vysledok)) {
        UkazSpravu(odmietnutie->Sprava, odmietnutie->Titulok, odmietnutie->Ikona);
        DateTimePickerOd->setFocus();
        return;
    }
    m_obdobie = std::get<TObdobieHlasenia>(vysledok);
    // The work command fills the report lines for the period, OtvorRiadky then shows them, and the
    // columns are sized to their content only after that.
    VyberHlasenie(m_zostavy.ADOCommandParametre, m_obdobie);
    OtvorRiadky();
    DBGridHlasenie->resizeColumnsToContents();

    QStringList texty;
    // Each finding of the check on the just-selected lines becomes one line of the memo.
    for (const TNalez &nalez : KontrolaPredOdoslanim(m_dm.ADOConnectionVuradeDE()))
        texty << nalez.Text();
    MemoKontrola->setPlainText(texty.isEmpty() ? QStringLiteral("Vybrané riadky neobsahujú nič, čo by NARV odmietol.")
                                               : texty.join(QLatin1Char('\n')));
}

// Opens the report lines into the model and shows only the columns of stlpceMriezky, in its order
// and with its titles.
void TFormHlasenie::OtvorRiadky()
{
    QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
    Otvor(dotaz, SqlRiadkovHlasenia);
    ADOQueryHlasenie->setQuery(std::move(dotaz));
    // The model fetches rows in batches. All rows are fetched here, so rowCount and record(i),
    // which the output uses, cover every line.
    while (ADOQueryHlasenie->canFetchMore())
        ADOQueryHlasenie->fetchMore();
    const QSqlRecord stlpce = ADOQueryHlasenie->record();
    // The model is set before columns are hidden, because hiding acts on the header of the view's
    // current model.
    DBGridHlasenie->setModel(ADOQueryHlasenie);
    for (int i = 0; i < stlpce.count(); ++i)
        DBGridHlasenie->setColumnHidden(i, true);
    // Every column was hidden above; each listed field is now shown and its section moved to the
    // list's place. For example, REG_CISLO, first in the list, goes to visual place 0 whatever its
    // place in the query.
    for (int poradie = 0; poradie < stlpceMriezky.size(); ++poradie) {
        const int i = stlpce.indexOf(stlpceMriezky[poradie].first);
        ADOQueryHlasenie->setHeaderData(i, Qt::Horizontal, stlpceMriezky[poradie].second);
        DBGridHlasenie->setColumnHidden(i, false);
        DBGridHlasenie->horizontalHeader()->moveSection(DBGridHlasenie->horizontalHeader()->visualIndex(i), poradie);
    }
}

void TFormHlasenie::BitBtnVystupClick()
{
    // At least one output must be chosen and lines must be selected; each check stops with a
    // message before anything is written.
    if (!CheckBoxZostava->isChecked() && !CheckBoxElForma->isChecked()) {
        UkazSpravu(QStringLiteral("Nie je zadaná forma výstupu !"), titulokHlasenia, TIkona::Chyba);
        return;
    }
    if (ADOQueryHlasenie->rowCount() == 0) {
        UkazSpravu(QStringLiteral("Nie sú žiadne dáta na výstup !"), titulokHlasenia, TIkona::Chyba);
        return;
    }
    // The lines are copied once, and both the report's heading and the file read this list.
    QList<QSqlRecord> riadky;
    for (int i = 0; i < ADOQueryHlasenie->rowCount(); ++i)
        riadky << ADOQueryHlasenie->record(i);

    if (CheckBoxZostava->isChecked()) {
        // The heading of the form: the farm's name and every column of the first line.
        QMap<QString, QString> parametre = ParametreZRiadku(riadky.first());
        parametre.insert(QStringLiteral("pNazovFarmy"), m_hlavny.AktNazovFarmy);
        // The file name's date is the document date of the first line, or today when that date is
        // not valid.
        const QDate datum = DatumDokladu(riadky.first());
        m_zostavy.Spusti(QStringLiteral("ReportHlasenia"), parametre,
                         {QStringLiteral("Hlasenie"), m_hlavny.AktCisFarmy, parametre.value(QStringLiteral("pKOD")),
                          datum.isValid() ? datum : QDate::currentDate()});
    }
    if (CheckBoxElForma->isChecked()) {
        // The file is dated today. An error finding the folder or writing the file stops here, so
        // no confirmation follows a file that was not written.
        const TSuborDokladu subor = SuborHlasenia(riadky, m_hlavny.AktCisFarmy, QDate::currentDate());
        QString adresar;
        try {
            adresar = AdresarVystupu(m_dm.Nastavenia().Koren);
            UlozSubor(adresar, subor);
        } catch (const TChyba &chyba) {
            UkazSpravu(chyba.Text(), titulokHlasenia, TIkona::Chyba);
            return;
        }
        UkazSpravu(QStringLiteral(" Súbor hlásení ") + subor.Nazov + QStringLiteral(" je uložený v adresári ")
                       + adresar,
                   QCoreApplication::applicationName(), TIkona::Ziadna);
    }
    // Only Yes records. No leaves the lines and m_obdobie as they are, so the output can be made
    // again.
    if (UkazSpravu(QStringLiteral("Výstup je v poriadku ?"), titulokHlasenia, TIkona::Informacia, TTlacidla::AnoNie,
                   TOdpoved::Ano) != TOdpoved::Ano)
        return;
    // PotvrdHlasenie returns a message only when it refuses. In both cases the rows and the state
    // are read again afterwards.
    if (const std::optional<QString> odmietnutie = PotvrdHlasenie(m_dm.ADOConnectionVuradeDE(),
                                                                  m_zostavy.ADOCommandParametre, m_obdobie,
                                                                  m_hlavny.AktFarmaID))
        UkazSpravu(*odmietnutie, titulokHlasenia, TIkona::Chyba);
    // The grid is reopened to show the lines as the confirmation left them. The Od picker's limit
    // then follows the new period end, which the last-report line also shows.
    OtvorRiadky();
    const TStavHlaseni stav = CitajStavHlaseni(m_dm.ADOConnectionVuradeDE(), m_hlavny.AktFarmaID);
    if (stav.HlasDo.isValid())
        DateTimePickerOd->setMaximumDate(stav.HlasDo.date());
    ZobrazPosledneHlasenie(stav);
}
