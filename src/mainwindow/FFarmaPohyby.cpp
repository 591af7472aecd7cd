/*
 * Shows the movements tab of the current farm: a grid of movements filtered by date range, by
 * event code with farm and country, by movement type, and by a movement kind chosen on the herd
 * chart. Every filter lives in m_filter. Each handler copies its own group's widgets into m_filter
 * and reopens the list with DotazPohybov, so date or code edits take effect only when their check
 * box is clicked. The printout fills ADOQueryPohyby with the same filter and passes the report
 * texts that describe it. Zobraz resets every filter and refills the choice lists from the
 * database.
 */
#include "FFarmaZalozky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "DMZostavy.h"
#include "UDatum.h"
#include "UExportMriezky.h"
#include "UFormaty.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "UStlpce.h"
#include "UZoznam.h"

namespace {

// Grid columns as field name and header; some columns have an empty header.
const QList<TStlpecMriezky> stlpcePohybov = {
    {"ZVStat", "Zv štát"}, {"JCNARV", "Zviera číslo"}, {"Kod", "Udalosť"}, {"nazovtypu", "Typ pohybu"},
    {"DatUdal", "Dátum udalosti"}, {"POCisFarmy", "Farma odkiaľ/kam"}, {"POStat", "Štát odkiaľ/kam"},
    {"popis", "Pohlavie"}, {"MaStat", "M štát"}, {"Majcnarv", "M číslo"}, {"otlinia", "O linia"},
    {"otregister2", "O register"}, {"pl1", "1.plemeno"}, {"pk1", ""}, {"pl2", "2.plemeno"}, {"pk2", ""},
    {"pl3", "3.plemeno"}, {"pk3", ""}, {"pl4", "4.plemeno"}, {"pk4", ""}, {"pl5", "5.plemeno"},
    {"KodFarby", ""}, {"PovStat", "Pôv.uš.značka-štát"}, {"PovNARV", "Pôv.uš.značka-číslo"}};

} // namespace

TZalozkaPohyby::TZalozkaPohyby(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy, QWidget *parent)
    : TZalozkaFarmy("TabSheetPohyby", dm, hlavny, parent), m_zostavy(zostavy), m_pohyby(new TZoznam(this)),
      ADOQueryKodUdal(dm.ADOConnectionVuradeDE()), ADOQueryPohyby(dm.ADOConnectionVuradeDE())
{
    // Registers ADOQueryPohyby with the report module. VytVystPohyby fills this same query just
    // before it runs the report.
    m_zostavy.NastavSpojenie(QStringLiteral("RvDataSetConnectionPohyby"), &ADOQueryPohyby);
    DBGridPohyby = MriezkaZalozky(this, "DBGridPohyby");
    auto *datum = new QGroupBox(QStringLiteral("Dátum pohybu"), this);
    DateTimePickerOd = Pomenovany("DateTimePickerOd", new TDatum(datum));
    DateTimePickerDo = Pomenovany("DateTimePickerDo", new TDatum(datum));
    CheckBoxDatUdal = Pomenovany("CheckBoxDatUdal", new QCheckBox(FilterVypnuty, datum));
    auto *d = new QFormLayout(datum);
    d->addRow(QStringLiteral("Od:"), DateTimePickerOd);
    d->addRow(QStringLiteral("Do:"), DateTimePickerDo);
    d->addRow(CheckBoxDatUdal);

    auto *udalost = new QGroupBox(QStringLiteral("Udalosť"), this);
    ComboBoxKodUdal = Pomenovany("ComboBoxKodUdal", new QComboBox(udalost));
    ComboBoxStat = Pomenovany("ComboBoxStat", new QComboBox(udalost));
    // Typing is allowed so that CheckBoxKodUdalClick can match the text by prefix, but typed text
    // is never added as a new item.
    for (QComboBox *c : {ComboBoxKodUdal, ComboBoxStat}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    EditCisloFarmy = EditZalozky(udalost, "EditCisloFarmy", 6);
    CheckBoxKodUdal = Pomenovany("CheckBoxKodUdal", new QCheckBox(FilterVypnuty, udalost));
    auto *u = new QFormLayout(udalost);
    u->addRow(QStringLiteral("Kód:"), ComboBoxKodUdal);
    u->addRow(QStringLiteral("Farma od/kam:"), EditCisloFarmy);
    u->addRow(QStringLiteral("Štát od/kam:"), ComboBoxStat);
    u->addRow(CheckBoxKodUdal);

    // The value "" stands for all types; RadioGroupTypClick and Zobraz rely on that empty value.
    RadioGroupTyp = Pomenovany("RadioGroupTyp", new TRadioHodnoty(QStringLiteral("Typ pohybu"),
        {QStringLiteral("všetky"), QStringLiteral("prísun"), QStringLiteral("odsun")}, {"", "P", "O"}, this));
    BitBtn2 = Pomenovany("BitBtn2", new QPushButton(QStringLiteral("Vytvor výstup"), this));
    // Stays hidden until a chart click in ZobrazPohybyDruhu shows it checked; unchecking it drops
    // the kind filter.
    CheckBoxDruhPohybu = Pomenovany("CheckBoxDruhPohybu", new QCheckBox(this));
    CheckBoxDruhPohybu->hide();

    auto *filtre = new QHBoxLayout;
    filtre->addWidget(datum);
    filtre->addWidget(udalost, 1);
    filtre->addWidget(RadioGroupTyp);
    auto *vystupy = new QVBoxLayout;
    vystupy->addWidget(BitBtn2);
    vystupy->addWidget(TlacidloExportu(DBGridPohyby, QStringLiteral("Pohyby"), m_dm.Nastavenia().Koren, this));
    filtre->addLayout(vystupy);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addLayout(filtre);
    rozlozenie->addWidget(CheckBoxDruhPohybu);
    rozlozenie->addWidget(DBGridPohyby, 1);

    connect(RadioGroupTyp, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupTypClick(); }));
    connect(CheckBoxDatUdal, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxDatUdalClick(); }));
    connect(CheckBoxKodUdal, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxKodUdalClick(); }));
    connect(CheckBoxDruhPohybu, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxDruhPohybuClick(); }));
    connect(BitBtn2, &QPushButton::clicked, this, ChranenaObsluha([this] { VytVystPohyby(); }));
}

void TZalozkaPohyby::OtvorPohyby()
{
    m_pohyby->Otvor(m_dm.ADOConnectionVuradeDE(), DotazPohybov(m_hlavny.AktFarmaID, m_filter));
    ZobrazVMriezke(DBGridPohyby, m_pohyby, stlpcePohybov);
}

void TZalozkaPohyby::RadioGroupTypClick()
{
    m_filter.Typ = RadioGroupTyp->Hodnota();
    // With all types the list is empty; otherwise it holds the events of that type read from the
    // database.
    m_filter.UdalostiTypu =
        m_filter.Typ.isEmpty() ? QList<int>() : UdalostiTypu(m_dm.ADOConnectionVuradeDE(), m_filter.Typ);
    OtvorPohyby();
}

void TZalozkaPohyby::CheckBoxDatUdalClick()
{
    m_filter.Od = DateTimePickerOd->date();
    m_filter.Do = DateTimePickerDo->date();
    m_filter.VyberDatumu = CheckBoxDatUdal->isChecked();
    CheckBoxDatUdal->setText(CheckBoxDatUdal->isChecked() ? FilterZapnuty : FilterVypnuty);
    OtvorPohyby();
}

void TZalozkaPohyby::CheckBoxKodUdalClick()
{
    // The first event whose description begins with the typed text.
    const QString text = ComboBoxKodUdal->currentText();
    // Stays 0 when the text is empty or no item matches. The match ignores case, so "pr" takes the
    // first item starting with "pr" or "PR". The item data is the id read from column 0.
    m_filter.UdalId = 0;
    for (int i = 0; i < ComboBoxKodUdal->count() && !text.isEmpty(); ++i) {
        if (ComboBoxKodUdal->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            m_filter.UdalId = ComboBoxKodUdal->itemData(i).toInt();
            break;
        }
    }
    m_filter.Farma = EditCisloFarmy->text();
    // Only the first two characters of the country text are kept; empty text gives an empty
    // country.
    m_filter.Stat = ComboBoxStat->currentText().left(2);
    m_filter.VyberKod = CheckBoxKodUdal->isChecked();
    CheckBoxKodUdal->setText(CheckBoxKodUdal->isChecked() ? FilterZapnuty : FilterVypnuty);
    OtvorPohyby();
}

// The type follows the kind's direction. The range runs from mesiac to one day before the next
// month's same day, capped at today; a month beginning on the 1st of February of a leap year ends
// on the 29th. The code filter is turned off but its texts stay. setChecked emits no clicked
// signal, so m_filter is set directly rather than through the handlers.
void TZalozkaPohyby::ZobrazPohybyDruhu(const QDate &mesiac, TDruhPohybu druh)
{
    const QString typ = JePrisun(druh) ? QStringLiteral("P") : QStringLiteral("O");
    RadioGroupTyp->NastavHodnotu(typ);
    m_filter.Typ = typ;
    m_filter.UdalostiTypu = UdalostiTypu(m_dm.ADOConnectionVuradeDE(), typ);
    DateTimePickerOd->setDate(mesiac);
    // The cap also keeps the date within the maximum that Zobraz sets on the picker.
    DateTimePickerDo->setDate(std::min(mesiac.addMonths(1).addDays(-1), QDate::currentDate()));
    m_filter.Od = DateTimePickerOd->date();
    m_filter.Do = DateTimePickerDo->date();
    m_filter.VyberDatumu = true;
    CheckBoxDatUdal->setChecked(true);
    CheckBoxDatUdal->setText(FilterZapnuty);
    m_filter.VyberKod = false;
    CheckBoxKodUdal->setChecked(false);
    CheckBoxKodUdal->setText(FilterVypnuty);
    m_filter.Druh = int(druh);
    CheckBoxDruhPohybu->setText(QStringLiteral("Len pohyby druhu „%1“ (z grafu Stav stáda)").arg(NazovDruhu(druh)));
    CheckBoxDruhPohybu->setChecked(true);
    CheckBoxDruhPohybu->show();
    OtvorPohyby();
}

void TZalozkaPohyby::CheckBoxDruhPohybuClick()
{
    // The box was shown checked, so a click means unchecking it; it is hidden until the next chart
    // pick.
    m_filter.Druh.reset();
    CheckBoxDruhPohybu->hide();
    OtvorPohyby();
}

void TZalozkaPohyby::VytVystPohyby()
{
    // The report reads the same filter as the grid.
    PripravPohyby(ADOQueryPohyby, m_hlavny.AktFarmaID, m_filter);
    QString datum = QStringLiteral("bez výberu dátumu");
    if (m_filter.VyberDatumu)
        datum = QStringLiteral(" od ") + FormatujDatum(m_filter.Od, FormatZobraz) + QStringLiteral(" do ") +
                FormatujDatum(m_filter.Do, FormatZobraz);
    QString kod = QStringLiteral("bez výberu");
    // The text describes what was typed in the combo box, not the item that CheckBoxKodUdalClick
    // matched.
    if (m_filter.VyberKod) {
        kod = ComboBoxKodUdal->currentText();
        if (!EditCisloFarmy->text().trimmed().isEmpty())
            kod += QStringLiteral(", farma od/kam: ") + EditCisloFarmy->text().trimmed();
        if (!ComboBoxStat->currentText().trimmed().isEmpty())
            kod += QStringLiteral(", štát od/kam: ") + ComboBoxStat->currentText();
    }
    // The kind chosen on the herd's chart narrows the list too: the printout says so.
    if (m_filter.Druh)
        kod = (m_filter.VyberKod ? kod + QStringLiteral(", ") : QString()) + QStringLiteral("druh pohybu ") +
              NazovDruhu(TDruhPohybu(*m_filter.Druh));
    // pTyp is the label of the radio item for the current type, such as "všetky" for the empty
    // value.
    const QMap<QString, QString> parametre = {
        {QStringLiteral("pTyp"), RadioGroupTyp->Polozka(RadioGroupTyp->Hodnota())->text()},
        {QStringLiteral("pDatPohybu"), datum},
        {QStringLiteral("pKod"), kod}};
    m_zostavy.Spusti(QStringLiteral("ReportPohyby"), parametre, {QStringLiteral("Pohyby"), m_hlavny.AktCisFarmy});
}

// Refills the event codes as text with id and the countries, leaving nothing chosen (index -1) so
// that no filter text is preselected.
void TZalozkaPohyby::NaplnVybery()
{
    Otvor(ADOQueryKodUdal, SqlKodovPohladu);
    ComboBoxKodUdal->clear();
    while (ADOQueryKodUdal.next())
        ComboBoxKodUdal->addItem(ADOQueryKodUdal.value(1).toString(), ADOQueryKodUdal.value(0));
    ComboBoxKodUdal->setCurrentIndex(-1);
    EditCisloFarmy->clear();
    QSqlQuery staty(m_dm.ADOConnectionVuradeDE());
    Otvor(staty, SqlStatovPohladu);
    ComboBoxStat->clear();
    while (staty.next())
        ComboBoxStat->addItem(staty.value(0).toString());
    ComboBoxStat->setCurrentIndex(-1);

}

// Resets the tab for a newly shown farm. Dates cannot go past today, and every filter starts off.
// The list opens unfiltered before the choice lists are refilled.
void TZalozkaPohyby::Zobraz()
{
    const QDate dnes = QDate::currentDate();
    for (TDatum *d : {DateTimePickerOd, DateTimePickerDo}) {
        d->setMaximumDate(dnes);
        d->setDate(dnes);
    }
    m_filter = {};
    CheckBoxDruhPohybu->hide();
    RadioGroupTyp->Polozka(QString())->setChecked(true);  // "všetky"
    for (QCheckBox *c : {CheckBoxDatUdal, CheckBoxKodUdal}) {
        c->setChecked(false);
        c->setText(FilterVypnuty);
    }
    OtvorPohyby();
    NaplnVybery();
}
