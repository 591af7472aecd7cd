/*
 * Lists the current farm's animals in a grid and narrows them by sex, birth year, owner and, for
 * females, production type, then prints the same selection as a report. Each filter handler writes
 * one field of m_filter and calls OtvorZvierata, which rereads the list for the current farm and
 * filter, stores its row count in m_vybranychZvierat and shows it; ZobrazStav then emits both
 * counts. Zobraz clears every control and the filter, reloads, stores the unfiltered count as the
 * farm's animal count and refills the owner list. The output button fills a separate query,
 * registered with the reports module in the constructor, and passes the filter to the report as
 * captions.
 */
#include "FFarmaZalozky.h"

#include <QCheckBox>
#include <QComboBox>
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
#include "UExportMriezky.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "UStlpce.h"
#include "UZoznam.h"

namespace {

// The grid's columns in order, each a result field with its heading; a few fields have an empty
// heading.
const QList<TStlpecMriezky> stlpceZvierat = {
    {"ZVStat", "Zv štát"}, {"JCNARV", "Zviera číslo"}, {"Popis", "Pohlavie"}, {"OtLinia", "O Linia"},
    {"otregister2", "O register"}, {"MaStat", "M štát"}, {"MaJCNARV", "M číslo"}, {"DatNar", "Dátum narodenia"},
    {"DatUh", "Dátum úhynu"}, {"PL1", "1.plemeno"}, {"Pk1", ""}, {"PL2", "2.plemeno"}, {"Pk2", ""},
    {"PL3", "3.plemeno"}, {"Pk3", ""}, {"PL4", "4.plemeno"}, {"Pk4", ""}, {"PL5", "5.plemeno"},
    {"KodFarby", "Kód Farby"}, {"nazuzzam", "Úžit.zamer.kravy"}, {"ET", "Embryotransfér"}, {"Import", ""},
    {"PovZVStat", "Pôv.uš.značka-štát"}, {"PovJCNARV", "Pôv.uš.značka-číslo"}, {"DonorStat", "Donorka-štát"},
    {"DonorJCNARV", "Donorka-číslo"}};

} // namespace

TZalozkaZvierata::TZalozkaZvierata(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy, QWidget *parent)
    : TZalozkaFarmy("TabSheetZvierata", dm, hlavny, parent), m_zostavy(zostavy), m_zvierata(new TZoznam(this)),
      ADOQueryZvierata(dm.ADOConnectionVuradeDE())
{
    // The report query is registered under this connection name once, here; BiBtnVyZv only refills
    // ADOQueryZvierata before each run.
    m_zostavy.NastavSpojenie(QStringLiteral("RvDataSetConnectionZvierata"), &ADOQueryZvierata);
    auto *zoznam = new QGroupBox(QStringLiteral("Zoznam zvierat na farme"), this);
    DBGridZoznam = MriezkaZalozky(zoznam, "DBGridZoznam");
    (new QVBoxLayout(zoznam))->addWidget(DBGridZoznam);

    auto *vybery = new QGroupBox(QStringLiteral("Výbery zvierat"), this);
    // The item values are what Hodnota returns, and RadioGroupVyberPohlavieClick casts them
    // straight to TPohlavieFiltra, so they follow that enum's numbering, not the captions.
    RadioGroupVyberPohlavie = Pomenovany("RadioGroupVyberPohlavie",
        new TRadioHodnoty(QStringLiteral("pohlavie"), {QStringLiteral("všetky"), QStringLiteral("samice"),
                          QStringLiteral("samce")}, {"0", "1", "2"}, vybery));
    auto *rok = new QGroupBox(QStringLiteral("rok narodenia"), vybery);
    EditRok = EditZalozky(rok, "EditRok", 4);
    (new QVBoxLayout(rok))->addWidget(EditRok);
    GroupBoxMajitel = Pomenovany("GroupBoxMajitel", new QGroupBox(QStringLiteral("Majiteľ"), vybery));
    ComboBoxMajitel = Pomenovany("ComboBoxMajitel", new QComboBox(GroupBoxMajitel));
    // The user may type an owner, but NoInsert keeps typed text from becoming a new item;
    // CheckBoxMajitelClick matches the text against the existing items instead.
    ComboBoxMajitel->setEditable(true);
    ComboBoxMajitel->setInsertPolicy(QComboBox::NoInsert);
    CheckBoxMajitel = Pomenovany("CheckBoxMajitel", new QCheckBox(QStringLiteral("Vypnutý filter"), GroupBoxMajitel));
    auto *majitel = new QVBoxLayout(GroupBoxMajitel);
    majitel->addWidget(ComboBoxMajitel);
    majitel->addWidget(CheckBoxMajitel);
    // Values 0 to 3 are cast straight to TUzitZamFiltra in both handlers that read this group.
    RadioGroupUzitZam = Pomenovany("RadioGroupUzitZam",
        new TRadioHodnoty(QStringLiteral("úžitkové zameranie kravy"),
                          {QStringLiteral("všetky"), QStringLiteral("dojnica"), QStringLiteral("dojčiaca krava"),
                           QStringLiteral("nezadané")}, {"0", "1", "2", "3"}, vybery));
    BitBtn1 = Pomenovany("BitBtn1", new QPushButton(QStringLiteral("Vytvor výstup"), vybery));
    auto *v = new QVBoxLayout(vybery);
    for (QWidget *w : {static_cast<QWidget *>(RadioGroupVyberPohlavie), static_cast<QWidget *>(rok),
                       static_cast<QWidget *>(GroupBoxMajitel), static_cast<QWidget *>(RadioGroupUzitZam)})
        v->addWidget(w);
    // The two outputs side by side, so that the tab fits a small screen.
    auto *vystupy = new QHBoxLayout;
    vystupy->addWidget(BitBtn1);
    vystupy->addWidget(TlacidloExportu(DBGridZoznam, QStringLiteral("Zvierata"), m_dm.Nastavenia().Koren, vybery));
    v->addLayout(vystupy);
    v->addStretch();

    auto *rozlozenie = new QHBoxLayout(this);
    // Stretch 1 gives the grid all extra width; the selection panel keeps its own width.
    rozlozenie->addWidget(zoznam, 1);
    rozlozenie->addWidget(vybery);

    connect(RadioGroupVyberPohlavie, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupVyberPohlavieClick(); }));
    connect(RadioGroupUzitZam, &TRadioHodnoty::Click, this, ChranenaObsluha([this] { RadioGroupUzitZamClick(); }));
    connect(CheckBoxMajitel, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxMajitelClick(); }));
    connect(BitBtn1, &QPushButton::clicked, this, ChranenaObsluha([this] { BiBtnVyZv(); }));
    // The birth year is applied when the field is left, not on every keystroke.
    PriOdchode(EditRok, TitulokChybyZalozky, [this] { EditRokExit(); });
    PosunNaEnter(rok);
}

// The single reload path: every filter change and Zobraz come here, and m_vybranychZvierat is
// valid only after it.
void TZalozkaZvierata::OtvorZvierata()
{
    m_zvierata->Otvor(m_dm.ADOConnectionVuradeDE(), DotazZvierat(m_hlavny.AktFarmaID, m_filter));
    m_vybranychZvierat = m_zvierata->Pocet();
    ZobrazVMriezke(DBGridZoznam, m_zvierata, stlpceZvierat);
}

void TZalozkaZvierata::ZobrazStav()
{
    // Gives text such as "Počet zvierat na farme: 120 / Počet vybraných zvierat : 35", the farm's
    // total from the shared data and the filtered count.
    emit Stav(QStringLiteral("Počet zvierat na farme: ") + QString::number(m_hlavny.PocetZvierat) +
              QStringLiteral(" / Počet vybraných zvierat : ") + QString::number(m_vybranychZvierat));
}

void TZalozkaZvierata::RadioGroupVyberPohlavieClick()
{
    m_filter.Pohlavie = static_cast<TPohlavieFiltra>(RadioGroupVyberPohlavie->Hodnota().toInt());
    const bool samice = m_filter.Pohlavie == TPohlavieFiltra::Samice;
    // The production type only applies to females, so its group is usable only then.
    RadioGroupUzitZam->setEnabled(samice);
    // Another sex leaves the production type out even while its group shows an item.
    m_filter.UzitZam = samice ? static_cast<TUzitZamFiltra>(RadioGroupUzitZam->Hodnota().toInt())
                                     : TUzitZamFiltra::Vsetky;
    OtvorZvierata();
    ZobrazStav();
}

void TZalozkaZvierata::RadioGroupUzitZamClick()
{
    // The group is enabled only while females are chosen, so the value is stored without checking
    // the sex.
    m_filter.UzitZam = static_cast<TUzitZamFiltra>(RadioGroupUzitZam->Hodnota().toInt());
    OtvorZvierata();
    ZobrazStav();
}

void TZalozkaZvierata::EditRokExit()
{
    // The typed year is checked against today's date; nullopt means the text is not an acceptable
    // year.
    const std::optional<int> rok = RokNarodenia(EditRok->text(), QDate::currentDate());
    if (!rok) {
        UkazSpravu(QStringLiteral("Zadaný ročník narodenia je nesprávny "), QString(), TIkona::Varovanie);
        // On a bad year the filter and list stay as they were and the user is kept in the field.
        EditRok->setFocus();
    } else {
        m_filter.RokNar = *rok;
        OtvorZvierata();
        DBGridZoznam->setFocus();
    }
    // The status is refreshed in both branches, even when nothing was reloaded.
    ZobrazStav();
}

void TZalozkaZvierata::CheckBoxMajitelClick()
{
    // The first owner whose name begins with the typed text.
    const QString text = ComboBoxMajitel->currentText();
    // Reset so that text matching no item leaves no owner; empty text matches every item by
    // startsWith, so it selects the first owner.
    m_filter.Vlastnik = 0;
    for (int i = 0; i < ComboBoxMajitel->count(); ++i) {
        if (ComboBoxMajitel->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            m_filter.Vlastnik = ComboBoxMajitel->itemData(i).toInt();
            break;
        }
    }
    // The owner id is looked up even while the box is unchecked; VyberVlastnika decides whether
    // the selection uses it.
    m_filter.VyberVlastnika = CheckBoxMajitel->isChecked();
    CheckBoxMajitel->setText(CheckBoxMajitel->isChecked() ? FilterZapnuty : FilterVypnuty);
    OtvorZvierata();
    ZobrazStav();
}

void TZalozkaZvierata::BiBtnVyZv()
{
    // The report query gets the same farm and filter as the grid, so the printout matches what is
    // listed.
    PripravZvierata(ADOQueryZvierata, m_hlavny.AktFarmaID, m_filter);
    // The chosen sex's caption, e.g. "samice"; with a production type the parameter becomes
    // "samice, dojnica".
    const QString pohlavie = RadioGroupVyberPohlavie->Polozka(RadioGroupVyberPohlavie->Hodnota())->text();
    QString uzitZam;
    // Mirrors the filter rule: the production type shows only for females and only when a specific
    // type is chosen.
    if (m_filter.Pohlavie == TPohlavieFiltra::Samice && m_filter.UzitZam != TUzitZamFiltra::Vsetky)
        uzitZam = QStringLiteral(", ") + RadioGroupUzitZam->Polozka(RadioGroupUzitZam->Hodnota())->text();
    // A birth year of 0 prints as "všetky ročníky"; the owner prints as the typed text only while
    // the filter is on and an owner was found, otherwise "bez výberu".
    m_zostavy.Spusti(QStringLiteral("ReportZvierata"),
                     {{QStringLiteral("pPohlavie"), pohlavie + uzitZam},
                      {QStringLiteral("pRokNar"), m_filter.RokNar > 0 ? QString::number(m_filter.RokNar)
                                                                             : QStringLiteral("všetky ročníky")},
                      {QStringLiteral("pMajitel"), m_filter.Vlastnik > 0 && m_filter.VyberVlastnika
                                                       ? ComboBoxMajitel->currentText()
                                                       : QStringLiteral("bez výberu")}},
                     {QStringLiteral("Zvierata"), m_hlavny.AktCisFarmy});
}

void TZalozkaZvierata::Zobraz()
{
    // Default filter: every sex and production type, no year, no owner selection.
    m_filter = {};
    RadioGroupVyberPohlavie->NastavHodnotu(QStringLiteral("0"));
    RadioGroupUzitZam->NastavHodnotu(QStringLiteral("0"));
    // Disabled to match the sex group's reset to all sexes.
    RadioGroupUzitZam->setEnabled(false);
    EditRok->clear();
    CheckBoxMajitel->setChecked(false);
    CheckBoxMajitel->setText(QStringLiteral("Vypnutý filter"));
    OtvorZvierata();
    // With the filter just cleared, the count read here is taken as the farm's total animal count,
    // the first number in ZobrazStav.
    m_hlavny.PocetZvierat = m_vybranychZvierat;

    // The owners are reread on every display; each item holds its Vlastnik_ID as item data, read
    // by CheckBoxMajitelClick.
    ComboBoxMajitel->clear();
    QSqlQuery majitelia(m_dm.ADOConnectionVuradeDE());
    Otvor(majitelia, TDataModuleHlavny::SqlMajitel);
    while (majitelia.next())
        ComboBoxMajitel->addItem(majitelia.value(QStringLiteral("menovlastnika")).toString(),
                                 majitelia.value(QStringLiteral("Vlastnik_ID")));
    // No owner preselected, so the combo text is empty until the user types or picks one.
    ComboBoxMajitel->setCurrentIndex(-1);
    // Without any owner the whole owner group is disabled, box and check box included.
    const bool suMajitelia = ComboBoxMajitel->count() > 0;
    for (QWidget *w : {static_cast<QWidget *>(GroupBoxMajitel), static_cast<QWidget *>(ComboBoxMajitel),
                       static_cast<QWidget *>(CheckBoxMajitel)})
        w->setEnabled(suMajitelia);
    ZobrazStav();
}
