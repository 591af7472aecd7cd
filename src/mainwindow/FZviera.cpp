/*
 * Shows one animal of the register in three tabs: its register data, its movements and its history
 * of changes. The constructor builds the tabs once. ZobrazZviera then takes the animal from the
 * node text in the shared data (`m_hlavny`), keeps its state and number in `m_stat`/`m_cislo`,
 * fills every field and resets the movement filter. It ends by calling OtvorPohyby and
 * OtvorHistoriu. The movement filter (`m_filter`) is changed only by the filter handlers, and each
 * change runs the query again. The owner combo is the one editable control: saving goes through
 * PriradMajitelaZvierata, then updates the shared owner and emits MajitelUlozeny.
 */
#include "FZviera.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UExportMriezky.h"
#include "UDatum.h"
#include "UFormaty.h"
#include "UHistoria.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "UStlpce.h"
#include "UZoznam.h"

namespace {

// Columns of the movements grid in display order, each a query field paired with its header
// caption; the breed fields PL1–PL5 and their shares Pk1–Pk4 have empty captions.
const QList<TStlpecMriezky> stlpcePohybov = {
    {"Kod2", "Udalosť"}, {"CisFarmy", "Farma"}, {"ZVStat", "Štát"}, {"JCNARV", "Číslo"},
    {"DatUdal", "Dátum udal"}, {"POCisFarmy", "Farma odkiaľ/kam"}, {"OVlastnik", "Vlastník"},
    {"PoStat", "Pôvod Štát"}, {"Poznamka", "Poznámka"}, {"OtLinia", "O linia"}, {"Otregister", "O register"},
    {"MaStat", "M Štat"}, {"MaJCNARV", "M číslo"}, {"DatNar", "Dát.narod"}, {"DatUh", "Dát.uhynu"},
    {"Popis_1", "Pohlavie"}, {"PL1", ""}, {"Pk1", ""}, {"PL2", ""}, {"Pk2", ""}, {"PL3", ""}, {"Pk3", ""},
    {"PL4", ""}, {"Pk4", ""}, {"PL5", ""}, {"KodFarby", "Kód farby"}, {"PovStat", "Pôv.Štat"},
    {"PovNARV", "Pôvodné číslo"}, {"DatumEvid", "Dát.evid."}, {"DonorStat", "Donor.Štát"},
    {"DonorJCNARV", "Donorka číslo"}};

// Register fields are shown here but never edited, so every text field is created read-only under
// its object name.
QLineEdit *Pole(QWidget *rodic, const char *meno)
{
    auto *pole = Pomenovany(meno, new QLineEdit(rodic));
    pole->setReadOnly(true);
    return pole;
}

// Breed combos are disabled so the user cannot pick a breed; ZobrazZviera still fills and selects
// them.
QComboBox *Plemeno(QWidget *rodic, const char *meno)
{
    auto *plemeno = Pomenovany(meno, new QComboBox(rodic));
    plemeno->setEnabled(false);
    return plemeno;
}

} // namespace

// The three tab pages must exist before the Vytvor* builders run, because each builder lays its
// controls out inside the page it is given.
TFrameZviera::TFrameZviera(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FrameZviera"));
    m_pohyby = new TZoznam(this);
    GroupBoxZviera = Pomenovany("GroupBoxZviera", new QGroupBox(this));
    PageControlZviera = Pomenovany("PageControlZviera", new QTabWidget(GroupBoxZviera));
    auto *zaklad = Pomenovany("TabSheetZaklUdaje", new QWidget(PageControlZviera));
    auto *pohyby = Pomenovany("TabSheetPohyby", new QWidget(PageControlZviera));
    auto *historia = Pomenovany("TabSheetHistoria", new QWidget(PageControlZviera));
    PageControlZviera->addTab(zaklad, QStringLiteral("Základné údaje"));
    PageControlZviera->addTab(pohyby, QStringLiteral("Pohyby"));
    PageControlZviera->addTab(historia, QStringLiteral("História zmien"));
    VytvorZakladneUdaje(zaklad);
    VytvorPohyby(pohyby);
    VytvorHistoriu(historia);
    (new QVBoxLayout(GroupBoxZviera))->addWidget(PageControlZviera);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->addWidget(GroupBoxZviera);
}

void TFrameZviera::VytvorZakladneUdaje(QWidget *z)
{
    DBEditZvStat = Pole(z, "DBEditZvStat");
    DBEditZvieraCislo = Pole(z, "DBEditZvieraCislo");
    EditDatumNarodenia = Pole(z, "EditDatumNarodenia");
    // The values behind the sex buttons are "2" for samec and "1" for samica, matched against the
    // register's Pohlavie.
    DBRadioGroupPohlavie = Pomenovany("DBRadioGroupPohlavie", new TRadioHodnoty(QStringLiteral(" Pohlavie "),
        {QStringLiteral("samec"), QStringLiteral("samica")}, {"2", "1"}, z));
    // The sex is display only.
    DBRadioGroupPohlavie->setEnabled(false);
    DBLookupComboBoxPlemeno1 = Plemeno(z, "DBLookupComboBoxPlemeno1");
    DBLookupComboBoxPlemeno2 = Plemeno(z, "DBLookupComboBoxPlemeno2");
    DBLookupComboBoxPlemeno3 = Plemeno(z, "DBLookupComboBoxPlemeno3");
    DBLookupComboBoxPlemeno4 = Plemeno(z, "DBLookupComboBoxPlemeno4");
    DBLookupComboBox1 = Plemeno(z, "DBLookupComboBox1");
    DBEdit4 = Pole(z, "DBEdit4");
    DBEdit5 = Pole(z, "DBEdit5");
    DBEdit6 = Pole(z, "DBEdit6");
    DBEdit7 = Pole(z, "DBEdit7");
    DBEdit2 = Pole(z, "DBEdit2");
    DBEditOtecCislo = Pole(z, "DBEditOtecCislo");
    DBEdit3 = Pole(z, "DBEdit3");
    DBEditMatkaCislo = Pole(z, "DBEditMatkaCislo");
    DBEditDonorStat = Pole(z, "DBEditDonorStat");
    DBEditDonorJCNARV = Pole(z, "DBEditDonorJCNARV");
    // The owner combo stays enabled here; ZobrazZviera decides per animal whether it can be used.
    DBLookupComboBoxMajitel = Pomenovany("DBLookupComboBoxMajitel", new QComboBox(z));
    ButtonUlozMaj = Pomenovany("ButtonUlozMaj", new QPushButton(QStringLiteral("Ulož majiteľa"), z));
    // The values behind these buttons are "1", "2" and "0"; ZobrazZviera maps anything else to "0"
    // (nezadané).
    RadioGroupUzitZam = Pomenovany("RadioGroupUzitZam", new TRadioHodnoty(QStringLiteral("Úžitkové zameranie kravy"),
        {QStringLiteral("dojnica"), QStringLiteral("dojčiaca krava"), QStringLiteral("nezadané")}, {"1", "2", "0"}, z));
    RadioGroupUzitZam->setEnabled(false);

    auto *g = new QGridLayout(z);
    g->setVerticalSpacing(3);  // the animal's data fit a 1366 × 768 screen beside the tree
    TRiadkyFormulara riadky(g, z);
    // A widget can sit in only one place of a layout, so each breed row gets its own new "%" label
    // from this lambda.
    const auto percento = [z] { return new QLabel(QStringLiteral("%"), z); };
    riadky.Pridaj(QStringLiteral("Ušná značka NARV:"), {DBEditZvStat, DBEditZvieraCislo});
    riadky.Pridaj(QStringLiteral("Dátum narodenia:"), {EditDatumNarodenia});
    // The sex group gets a row of its own with no caption, spanning the two field columns.
    g->addWidget(DBRadioGroupPohlavie, riadky.DalsiRiadok(), 1, 1, 2);
    riadky.Pridaj(QStringLiteral("Plemenná skladba:"), {DBLookupComboBoxPlemeno1, DBEdit4, percento()});
    riadky.Pridaj(QString(), {DBLookupComboBoxPlemeno2, DBEdit5, percento()});
    riadky.Pridaj(QString(), {DBLookupComboBoxPlemeno3, DBEdit6, percento()});
    riadky.Pridaj(QString(), {DBLookupComboBoxPlemeno4, DBEdit7, percento()});
    riadky.Pridaj(QString(), {DBLookupComboBox1});
    riadky.Pridaj(QStringLiteral("Otec línia:"), {DBEdit2, new QLabel(QStringLiteral("register:"), z), DBEditOtecCislo});
    riadky.Pridaj(QStringLiteral("Ušná značka matky:"), {DBEdit3, DBEditMatkaCislo});
    riadky.Pridaj(QStringLiteral("Donorka:"), {DBEditDonorStat, DBEditDonorJCNARV});
    riadky.Pridaj(QStringLiteral("Majiteľ: "), {DBLookupComboBoxMajitel, ButtonUlozMaj});
    g->addWidget(RadioGroupUzitZam, riadky.DalsiRiadok(), 1, 1, 2);
    // Stretch below the last row keeps the form at the top, and stretch in column 4 keeps the
    // fields at their natural width on the left.
    g->setRowStretch(riadky.Riadok(), 1);
    g->setColumnStretch(4, 1);

    // QComboBox::activated fires only on a user's choice. Filling and selecting the combo in
    // ZobrazZviera therefore never enables the save button.
    connect(DBLookupComboBoxMajitel, &QComboBox::activated, this,
            ChranenaObsluha([this] { DBLookupComboBoxMajitelCloseUp(); }));
    connect(ButtonUlozMaj, &QPushButton::clicked, this, ChranenaObsluha([this] { ButtonUlozMajClick(); }));
}

void TFrameZviera::VytvorPohyby(QWidget *z)
{
    DBGridPohyby = Pomenovany("DBGridPohyby", new QTableView(z));
    DBGridPohyby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridPohyby->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Filter values: "" means all movements, "P" means arrivals, "O" means departures;
    // RadioGroupTypPohybuClick copies the chosen one into m_filter.Typ.
    RadioGroupTypPohybu = Pomenovany("RadioGroupTypPohybu", new TRadioHodnoty(QStringLiteral("Výber druh pohybu"),
        {QStringLiteral("všetky pohyby"), QStringLiteral("prísun"), QStringLiteral("odsun")}, {"", "P", "O"}, z));
    auto *datum = new QGroupBox(QStringLiteral("Dátum pohybu"), z);
    DateTimePickerOd = Pomenovany("DateTimePickerOd", new TDatum(datum));
    DateTimePickerDo = Pomenovany("DateTimePickerDo", new TDatum(datum));
    CheckBoxDatUdal = Pomenovany("CheckBoxDatUdal", new QCheckBox(QStringLiteral("Vypnutý filter"), datum));
    auto *d = new QFormLayout(datum);
    d->addRow(QStringLiteral("Od:"), DateTimePickerOd);
    d->addRow(QStringLiteral("Do:"), DateTimePickerDo);
    d->addRow(CheckBoxDatUdal);
    auto *filtre = new QVBoxLayout;
    filtre->addWidget(RadioGroupTypPohybu);
    filtre->addWidget(datum);
    filtre->addWidget(TlacidloExportu(DBGridPohyby, QStringLiteral("Pohyby zvierata"), m_dm.Nastavenia().Koren, z));
    filtre->addStretch();
    auto *rozlozenie = new QHBoxLayout(z);
    rozlozenie->addWidget(DBGridPohyby, 1);
    rozlozenie->addLayout(filtre);

    connect(RadioGroupTypPohybu, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupTypPohybuClick(); }));
    // Only the checkbox triggers a new query, and the pickers have no handler. Dates changed after
    // a click take effect only at the next click of the checkbox.
    connect(CheckBoxDatUdal, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxDatUdalClick(); }));
}

void TFrameZviera::VytvorHistoriu(QWidget *z)
{
    // Five columns filled in this order by OtvorHistoriu: when, who, what, movement, changes.
    m_historia = new QStandardItemModel(0, 5, this);
    m_historia->setHorizontalHeaderLabels({QStringLiteral("Kedy"), QStringLiteral("Kto"), QStringLiteral("Čo"),
                                           QStringLiteral("Pohyb"), QStringLiteral("Zmeny")});
    DBGridHistoria = Pomenovany("DBGridHistoria", new QTableView(z));
    DBGridHistoria->setModel(m_historia);
    DBGridHistoria->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridHistoria->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A record's changes are joined with line breaks, so word wrap and row resizing are needed to
    // show them all.
    DBGridHistoria->setWordWrap(true);
    DBGridHistoria->horizontalHeader()->setStretchLastSection(true);
    auto *rozlozenie = new QVBoxLayout(z);
    auto *nad = new QHBoxLayout;
    nad->addWidget(new QLabel(QStringLiteral("Opravy a zrušenia pohybov a zmeny registra zvieraťa, "
                                             "najnovšie hore."), z));
    nad->addStretch();
    nad->addWidget(TlacidloExportu(DBGridHistoria, QStringLiteral("Historia zmien zvierata"), m_dm.Nastavenia().Koren, z));
    rozlozenie->addLayout(nad);
    rozlozenie->addWidget(DBGridHistoria);
}

void TFrameZviera::OtvorHistoriu()
{
    // All rows are removed first, so calling this again rebuilds the list instead of adding to it.
    m_historia->removeRows(0, m_historia->rowCount());
    for (const TZaznamHistorie &z : HistoriaZvierata(m_dm.ADOConnectionVuradeDE(), m_stat, m_cislo)) {
        QList<QStandardItem *> riadok;
        for (const QString &text : {z.Kedy.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), z.Pouzivatel, z.Akcia, z.Pohyb,
                                    z.Zmeny.join(QLatin1Char('\n'))})
            riadok << new QStandardItem(text);
        m_historia->appendRow(riadok);
    }
    // Both resizes run after the rows are in, so multi-line change lists get full-height rows.
    DBGridHistoria->resizeColumnsToContents();
    DBGridHistoria->resizeRowsToContents();
}

void TFrameZviera::ZobrazZviera()
{
    TextZvierata = m_hlavny.HladaneZviera;
    GroupBoxZviera->setTitle(QStringLiteral(" Zviera ") + TextZvierata);
    // State and number come from the node text and the shared number length; these two values key
    // the register, movements and history queries.
    std::tie(m_stat, m_cislo) = ZvieraUzla(TextZvierata, m_hlavny.DlzkaCisla);

    // An animal no longer in the register opens an empty view.
    const std::optional<QSqlRecord> zviera = ZvieraRegistra(m_dm.ADOConnectionVuradeDE(), m_stat, m_cislo);
    const bool je = zviera.has_value();
    // Without a register row, every value is a null QVariant. Fields then clear: toString gives
    // "", toDate is invalid, toInt is 0.
    const auto hodnota = [&](const char *stlpec) { return je ? zviera->value(QLatin1String(stlpec)) : QVariant(); };
    // A share is shown with one decimal, e.g. 62.5 → "62.5" and 50 → "50.0". A null share stays
    // empty instead of becoming "0.0".
    const auto podiel = [&](const char *stlpec) {
        const QVariant v = hodnota(stlpec);
        return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 1);
    };
    DBEditZvStat->setText(hodnota("ZVStat").toString());
    DBEditZvieraCislo->setText(hodnota("JCNARV").toString());
    const QDate datNar = hodnota("DatNar").toDate();
    EditDatumNarodenia->setText(datNar.isValid() ? FormatujDatum(datNar, FormatZobraz) : QString());
    DBRadioGroupPohlavie->NastavHodnotu(hodnota("Pohlavie").toString());

    const QList<QPair<QString, QString>> zoznamPlemien = PlemenaPohladu(m_dm.ADOConnectionVuradeDE());
    const std::pair<QComboBox *, const char *> plemenaZvierata[] = {
        {DBLookupComboBoxPlemeno1, "PL1"}, {DBLookupComboBoxPlemeno2, "PL2"}, {DBLookupComboBoxPlemeno3, "PL3"},
        {DBLookupComboBoxPlemeno4, "PL4"}, {DBLookupComboBox1, "PL5"}};
    // Each of the five combos is refilled from the same breed list, with the code as item data. A
    // code not in the list gives findData −1, which leaves the combo unselected.
    for (const auto &[combo, stlpec] : plemenaZvierata) {
        combo->clear();
        for (const auto &[kod, text] : zoznamPlemien)
            combo->addItem(text, kod);
        combo->setCurrentIndex(combo->findData(hodnota(stlpec).toString()));
    }
    DBEdit4->setText(podiel("Pk1"));
    DBEdit5->setText(podiel("Pk2"));
    DBEdit6->setText(podiel("Pk3"));
    DBEdit7->setText(podiel("Pk4"));
    DBEdit2->setText(hodnota("OtLinia").toString());
    DBEditOtecCislo->setText(hodnota("Otregister").toString());
    DBEdit3->setText(hodnota("MaStat").toString());
    DBEditMatkaCislo->setText(hodnota("MaJCNARV").toString());
    DBEditDonorStat->setText(hodnota("DonorStat").toString());
    DBEditDonorJCNARV->setText(hodnota("DonorJCNARV").toString());

    // The owner ID goes into the shared data, where ButtonUlozMajClick and the combo handler
    // compare against it; it is 0 when there is no row or no owner.
    m_hlavny.VlastnikZvierata = hodnota("Vlastnik_ID").toInt();
    DBLookupComboBoxMajitel->clear();
    QSqlQuery majitelia(m_dm.ADOConnectionVuradeDE());
    Otvor(majitelia, TDataModuleHlavny::SqlMajitel);
    while (majitelia.next())
        DBLookupComboBoxMajitel->addItem(majitelia.value(QStringLiteral("menovlastnika")).toString(),
                                         majitelia.value(QStringLiteral("Vlastnik_ID")).toInt());
    // An owner ID of 0 or one not in the list selects nothing.
    DBLookupComboBoxMajitel->setCurrentIndex(DBLookupComboBoxMajitel->findData(m_hlavny.VlastnikZvierata));
    // An owner once given is changed only with a movement (owner assignment).
    DBLookupComboBoxMajitel->setEnabled(je && m_hlavny.VlastnikZvierata < 1);
    // The save button waits until a different owner is picked in the combo.
    ButtonUlozMaj->setEnabled(false);

    const QString uzitZam = hodnota("UzitZam").toString();
    RadioGroupUzitZam->NastavHodnotu(uzitZam == QLatin1String("1") || uzitZam == QLatin1String("2") ? uzitZam
                                                                                                  : QStringLiteral("0"));
    // Use-orientation is hidden for males, judged by comparing the sex code with the shared
    // KodSamec.
    RadioGroupUzitZam->setVisible(hodnota("Pohlavie").toString() != m_hlavny.KodSamec);

    const QDate dnes = QDate::currentDate();
    // Both pickers go back to today, and today is also their maximum, so no future date can be
    // chosen.
    for (TDatum *d : {DateTimePickerOd, DateTimePickerDo}) {
        d->setMaximumDate(dnes);
        d->setDate(dnes);
    }
    // The controls and m_filter are reset together, so the shown filter matches the query
    // OtvorPohyby runs next.
    RadioGroupTypPohybu->Polozka(QString())->setChecked(true);  // "všetky pohyby"
    CheckBoxDatUdal->setChecked(false);
    CheckBoxDatUdal->setText(QStringLiteral("Vypnutý filter"));
    m_filter = {};
    OtvorPohyby();
    OtvorHistoriu();
    show();
}

// The query is built from the animal's key and the current m_filter, and every filter handler
// calls this after updating m_filter.
void TFrameZviera::OtvorPohyby()
{
    m_pohyby->Otvor(m_dm.ADOConnectionVuradeDE(), DotazPohybovZvierata(m_stat, m_cislo, m_filter));
    ZobrazVMriezke(DBGridPohyby, m_pohyby, stlpcePohybov);
}

void TFrameZviera::RadioGroupTypPohybuClick()
{
    m_filter.Typ = RadioGroupTypPohybu->Hodnota();
    OtvorPohyby();
}

void TFrameZviera::CheckBoxDatUdalClick()
{
    // The dates are copied even when the filter is being switched off; m_filter.VyberDatumu
    // decides whether the query uses them.
    m_filter.VyberDatumu = CheckBoxDatUdal->isChecked();
    m_filter.Od = DateTimePickerOd->date();
    m_filter.Do = DateTimePickerDo->date();
    CheckBoxDatUdal->setText(CheckBoxDatUdal->isChecked() ? QStringLiteral("Zapnutý filter")
                                                          : QStringLiteral("Vypnutý filter"));
    OtvorPohyby();
}

void TFrameZviera::DBLookupComboBoxMajitelCloseUp()
{
    // The button is enabled only when the picked owner differs from the stored one; focus moves to
    // it so the user can save at once.
    const bool iny = DBLookupComboBoxMajitel->currentData().toInt() != m_hlavny.VlastnikZvierata;
    ButtonUlozMaj->setEnabled(iny);
    if (iny)
        ButtonUlozMaj->setFocus();
}

void TFrameZviera::ButtonUlozMajClick()
{
    const int vlastnik = DBLookupComboBoxMajitel->currentData().toInt();
    // A returned message means the assignment was refused. It is shown, and ZobrazZviera reloads
    // the animal, which resets the combo to the stored owner.
    if (const std::optional<QString> odmietnutie =
            PriradMajitelaZvierata(m_dm.ADOConnectionVuradeDE(), m_dm.ADOCommandPom, m_dm.ADOCommandPom2, vlastnik,
                                   m_hlavny.AktFarmaID, m_stat, m_cislo)) {
        UkazSpravu(*odmietnutie, QStringLiteral("Majiteľ"), TIkona::Chyba);
        ZobrazZviera();
        return;
    }
    // After a successful save the owner counts as given, so the combo and button are locked as
    // ZobrazZviera would lock them. The history is then read again.
    m_hlavny.VlastnikZvierata = vlastnik;
    DBLookupComboBoxMajitel->setEnabled(false);
    ButtonUlozMaj->setEnabled(false);
    OtvorHistoriu();
    emit MajitelUlozeny();
}
