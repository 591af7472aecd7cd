/*
 * Changes the production type (Dojnica code 1, Dojčiaca krava code 2) of chosen females on the
 * current farm, building on TFormDavka. An offer of females from SqlSamic, narrowed by the female
 * filter, the birth-year filter and the arrival filter, feeds a list of chosen animals.
 * BitBtnUlozClick writes that list with UlozUzitZam at the chosen date. The constructor creates
 * the controls, lays them out, configures the offer with its query and its "all cows" test, and
 * connects the handlers last. A showing through ZobrazPrePrisun opens in arrival mode, which
 * FormShow consumes.
 */
#include "FUzitZam.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "DMHlavny.h"
#include "UDatum.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpravy.h"

namespace {

const QString titulokUzitZam = QStringLiteral("Úžitkové zameranie");

} // namespace

TFormUzitZam::TFormUzitZam(TDataModuleHlavny &dm, QWidget *parent)
    : TFormDavka(dm, titulokUzitZam,
                 {QStringLiteral("Samice na aktuálnej farme (K=krava, J=jalovica , - neviem určiť)"),
                  QStringLiteral("Filter - prísun zvierat"), QStringLiteral("Dát.prís.: "),
                  QStringLiteral("Všetky kravy  > > >")},
                 "CheckBox1", parent)
{
    setObjectName(QStringLiteral("FormUzitZam"));
    setWindowTitle(titulokUzitZam);
    VytvorOvladace();
    VytvorRozlozenie();
    TOvladaceVyberu vyber = OvladaceVyberu(m_o);
    // The production type's code stays out of sight: "Úžit.zam." says it in words.
    vyber.StlpcePonuky = {{QStringLiteral("ZVStat"), QString()},
                          {QStringLiteral("JCNARV"), QString()},
                          {QStringLiteral("DatNar"), QStringLiteral("Dát.nar.")},
                          {QStringLiteral("uzzam"), QStringLiteral("Úžit.zam.")},
                          {QStringLiteral("krava"), QStringLiteral("Krava")}};
    // "All cows": only the offered animals marked K.
    VytvorVyber(vyber, [this] {
        // The offer is queried again with the filter state current at each call: the farm, the
        // female flag, the negated "Vypnutý filter" box, the birth-year text as typed (possibly
        // empty) and the arrival filter.
        QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
        dotaz.prepare(SqlSamic);
        dotaz.bindValue(QStringLiteral(":pFarmaID"), FarmaId());
        dotaz.bindValue(QStringLiteral(":pvsetsam"), m_vsetkySamice);
        dotaz.bindValue(QStringLiteral(":pVsetky"), !CheckBoxFilter->isChecked());
        dotaz.bindValue(QStringLiteral(":proknar"), MaskEditRokNar->text());
        dotaz.bindValue(QStringLiteral(":pvyber2"), FiltrujePrisun());
        return dotaz;
    }, [](const QSqlRecord &r) { return r.value(QStringLiteral("krava")) == QLatin1String("K"); });
    PripojObsluhy();
}

void TFormUzitZam::VytvorOvladace()
{
    RadioGroupFilter = Pomenovany("RadioGroupFilter",
                                  new TRadioHodnoty(QString(), {QStringLiteral("Všetky samice"),
                                                                QStringLiteral("Bez úžit.zam.")},
                                                    {QStringLiteral("0"), QStringLiteral("1")}, this));
    // The start value is "0" (all females). The Click handler sets m_vsetkySamice to false only
    // for "1".
    RadioGroupFilter->NastavHodnotu(QStringLiteral("0"));

    GroupBox1 = NovaSkupina(this, "GroupBox1", QStringLiteral("Filter - rok narodenia"));
    LabelRokNar = NovyPopis(this, "LabelRokNar", QStringLiteral("Rok nar.: "));
    MaskEditRokNar = NoveCislice(this, "MaskEditRokNar", 4);
    CheckBoxFilter = Pomenovany("CheckBoxFilter", new QCheckBox(QStringLiteral("Vypnutý filter"), this));

    RadioGroup1 = Pomenovany("RadioGroup1", new TRadioHodnoty(QStringLiteral("Výber zvierat podľa ich úžit.zam."),
                                                              {QStringLiteral("Dojnica"),
                                                               QStringLiteral("Dojčiaca krava")},
                                                              {QStringLiteral("1"), QStringLiteral("2")}, this));
    // Button1Click compares these codes, as text, with each animal's uzitzam value.
    RadioGroup1->NastavHodnotu(QStringLiteral("1"));
    Button1 = NoveTlacidlo(this, "Button1", QStringLiteral("Kravy  vybraného úžit.zam.> > >"));

    RadioGroupUzitZam = Pomenovany("RadioGroupUzitZam",
                                   new TRadioHodnoty(QStringLiteral("Zadaj nové úžitkové zameranie"),
                                                     {QStringLiteral("Dojnica"), QStringLiteral("Dojčiaca krava")},
                                                     {QStringLiteral("1"), QStringLiteral("2")}, this));
    RadioGroupUzitZam->NastavHodnotu(QStringLiteral("1"));
    LabelDatZmeny = NovyPopis(this, "LabelDatZmeny", QStringLiteral("Dátum zmeny úžit.zam.: "));
    DateTimePickerDatZmeny = NovyDatum(this, "DateTimePickerDatZmeny");
    m_datumZmeny = DateTimePickerDatZmeny;
    BitBtnUloz = NoveTlacidlo(this, "BitBtnUloz", QStringLiteral("&Zapíš úžitkové zameranie"));
}

void TFormUzitZam::VytvorRozlozenie()
{
    auto *rok = new QHBoxLayout(GroupBox1);
    for (QWidget *w : std::initializer_list<QWidget *>{LabelRokNar, MaskEditRokNar, CheckBoxFilter})
        rok->addWidget(w);
    QVBoxLayout *zoznam;
    // RozlozSkupiny builds the main layout and sets zoznam. The new type, the change date and the
    // store button are then appended to zoznam in that order.
    setLayout(RozlozSkupiny({RadioGroupFilter, GroupBox1, m_o.GroupBoxHladaj, m_o.GroupBoxFilter}, {RadioGroup1, Button1},
                            zoznam));
    zoznam->addWidget(RadioGroupUzitZam);
    auto *zmena = new QHBoxLayout;
    zmena->addWidget(LabelDatZmeny);
    zmena->addWidget(DateTimePickerDatZmeny);
    zoznam->addLayout(zmena);
    zoznam->addWidget(BitBtnUloz);

    // Tab order runs from the offer grid through the filters and search and the choice buttons,
    // then the number range and the chosen list, and ends at the change date and the store button.
    PoradieTabulatora({m_o.DBGridPonuka, MaskEditRokNar, CheckBoxFilter, m_o.MaskEditZvieraStat, m_o.MaskEditZvieraCislo,
                       m_o.ButtonVyhladaj, m_o.DateTimePicker1, m_o.MaskEditFarma, m_filterPrisunu, m_o.ButtonVyberZviera,
                       m_o.ButtonOdoberZviera, m_o.ButtonVyberVsetky, m_o.ButtonOdoberVsetky, Button1, m_o.EditStat,
                       m_o.MaskEditCisloMin, m_o.MaskEditCisloMax, m_o.ButtonVyberCisRada, m_o.ListBoxVybraneZvierata,
                       DateTimePickerDatZmeny, BitBtnUloz});
}

void TFormUzitZam::PripojObsluhy()
{
    connect(Button1, &QPushButton::clicked, this, ChranenaObsluha([this] { Button1Click(); }));
    connect(RadioGroupFilter, &TRadioHodnoty::Click, this, ChranenaObsluha([this] {
        // The flag is kept in a member because FormShow and the offer query both read it. Any
        // value other than "1" means all females.
        m_vsetkySamice = RadioGroupFilter->Hodnota() != QLatin1String("1");
        OtvorPonuku();
    }));
    // Toggling "Vypnutý filter" reopens the offer so that :pVsetky takes the box's new state.
    connect(CheckBoxFilter, &QCheckBox::clicked, this, ChranenaObsluha([this] { OtvorPonuku(); }));
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }));
}

void TFormUzitZam::ZobrazPrePrisun(int farmaId, const QDate &datum, const QString &zFarmy)
{
    // FormShow reads and clears m_prisun with std::exchange, so the arrival date and farm set here
    // apply to one showing only.
    m_prisun = true;
    m_o.DateTimePicker1->setDate(datum);
    m_o.MaskEditFarma->setText(zFarmy);
    ZobrazPre(farmaId);
}

// A failing rebuild of the work tables stops the preparation (the error
// boundary shows it). The arrival mode holds for this showing only.
void TFormUzitZam::FormShow()
{
    // The cow work tables are rebuilt for the current farm before the filters are reset.
    PostavTabulkyKrav(m_dm, FarmaId());
    CheckBoxFilter->setChecked(false);
    // Arrival mode forces all females and turns on the arrival filter with the given date and
    // farm. Otherwise the female filter keeps its last choice, the farm is cleared, the date is
    // set to today and the arrival filter is turned off.
    if (std::exchange(m_prisun, false)) {
        m_vsetkySamice = true;
        RadioGroupFilter->NastavHodnotu(QStringLiteral("0"));
        NastavFilterPrisunu(true);
    } else {
        m_vsetkySamice = RadioGroupFilter->Hodnota() != QLatin1String("1");
        m_o.MaskEditFarma->clear();
        m_o.DateTimePicker1->setDate(QDate::currentDate());
        NastavFilterPrisunu(false);
    }
}

void TFormUzitZam::Button1Click()
{
    const QString kod = RadioGroup1->Hodnota();
    // Adds every offered animal whose uzitzam text equals the chosen code. For example, "2" adds
    // only those marked as Dojčiaca krava.
    m_vyber->PridajVsetky([&kod](const QSqlRecord &r) { return r.value(QStringLiteral("uzitzam")).toString() == kod; });
}

void TFormUzitZam::BitBtnUlozClick()
{
    // Storing is left to UlozUzitZam, which receives the farm, the change date, the new code and
    // the chosen list.
    const TUlozenieUzitZam ulozenie = UlozUzitZam(m_dm, FarmaId(), DateTimePickerDatZmeny->date(),
                                                  RadioGroupUzitZam->Hodnota(), m_vyber->Zoznam());
    // A refusal shows its own message, title and icon, and no confirmation follows. A non-negative
    // ChybnaPolozka also marks that entry in the chosen list.
    if (ulozenie.Odmietnutie) {
        UkazSpravu(ulozenie.Odmietnutie->Sprava, ulozenie.Odmietnutie->Titulok, ulozenie.Odmietnutie->Ikona);
        if (ulozenie.ChybnaPolozka >= 0)
            OznacVybrane(ulozenie.ChybnaPolozka);
        return;
    }
    // The new types show at once.
    PotvrdUlozenie(ulozenie.Pocet, QStringLiteral("bolo zmenené úžitkové zameranie."));
}
