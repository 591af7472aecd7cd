#include "FUzitZam.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UDatum.h"
#include "UFormaty.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpravy.h"
#include "UOvladaceDavky.h"
#include "UVyberZvierat.h"
#include "UZvieraMajitel.h"

namespace {

const QString titulokUzitZam = QStringLiteral("Úžitkové zameranie");

} // namespace

TFormUzitZam::TFormUzitZam(TDataModuleHlavny &dm, QWidget *parent) : QDialog(parent), m_dm(dm)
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
    m_vyber = new TVyberZvierat(m_dm, vyber, [this] {
        QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
        dotaz.prepare(SqlSamic);
        dotaz.bindValue(QStringLiteral(":pFarmaID"), m_farmaId);
        dotaz.bindValue(QStringLiteral(":pvsetsam"), m_vsetkySamice);
        dotaz.bindValue(QStringLiteral(":pVsetky"), m_vsetkyRoky);
        dotaz.bindValue(QStringLiteral(":proknar"), MaskEditRokNar->text());
        dotaz.bindValue(QStringLiteral(":pvyber2"), m_filterPrisunu);
        return dotaz;
    }, this);
    PripojObsluhy();
    PosunNaEnter(this);
}

void TFormUzitZam::VytvorOvladace()
{
    m_o = VytvorOvladaceDavky(this, {QStringLiteral("Samice na aktuálnej farme (K=krava, J=jalovica , - neviem určiť)"),
                                     QStringLiteral("Filter - prísun zvierat"), QStringLiteral("Dát.prís.: "),
                                     QStringLiteral("Všetky kravy  > > >")});
    RadioGroupFilter = Pomenovany("RadioGroupFilter",
                                  new TRadioHodnoty(QString(), {QStringLiteral("Všetky samice"),
                                                                QStringLiteral("Bez úžit.zam.")},
                                                    {QStringLiteral("0"), QStringLiteral("1")}, this));
    RadioGroupFilter->NastavHodnotu(QStringLiteral("0"));

    GroupBox1 = NovaSkupina(this, "GroupBox1", QStringLiteral("Filter - rok narodenia"));
    LabelRokNar = NovyPopis(this, "LabelRokNar", QStringLiteral("Rok nar.: "));
    MaskEditRokNar = NoveCislice(this, "MaskEditRokNar", 4);
    CheckBoxFilter = Pomenovany("CheckBoxFilter", new QCheckBox(QStringLiteral("Vypnutý filter"), this));
    CheckBox1 = Pomenovany("CheckBox1", new QCheckBox(QStringLiteral("Vypnutý filter"), this));

    RadioGroup1 = Pomenovany("RadioGroup1", new TRadioHodnoty(QStringLiteral("Výber zvierat podľa ich úžit.zam."),
                                                              {QStringLiteral("Dojnica"),
                                                               QStringLiteral("Dojčiaca krava")},
                                                              {QStringLiteral("1"), QStringLiteral("2")}, this));
    RadioGroup1->NastavHodnotu(QStringLiteral("1"));
    Button1 = NoveTlacidlo(this, "Button1", QStringLiteral("Kravy  vybraného úžit.zam.> > >"));

    RadioGroupUzitZam = Pomenovany("RadioGroupUzitZam",
                                   new TRadioHodnoty(QStringLiteral("Zadaj nové úžitkové zameranie"),
                                                     {QStringLiteral("Dojnica"), QStringLiteral("Dojčiaca krava")},
                                                     {QStringLiteral("1"), QStringLiteral("2")}, this));
    RadioGroupUzitZam->NastavHodnotu(QStringLiteral("1"));
    LabelDatZmeny = NovyPopis(this, "LabelDatZmeny", QStringLiteral("Dátum zmeny úžit.zam.: "));
    DateTimePickerDatZmeny = NovyDatum(this, "DateTimePickerDatZmeny");
    BitBtnUloz = NoveTlacidlo(this, "BitBtnUloz", QStringLiteral("&Zapíš úžitkové zameranie"));
}

void TFormUzitZam::VytvorRozlozenie()
{
    auto *rok = new QHBoxLayout(GroupBox1);
    for (QWidget *w : std::initializer_list<QWidget *>{LabelRokNar, MaskEditRokNar, CheckBoxFilter})
        rok->addWidget(w);
    auto *hladaj = new QHBoxLayout(m_o.GroupBoxHladaj);
    m_o.MaskEditZvieraStat->setFixedWidth(40);
    for (QWidget *w : std::initializer_list<QWidget *>{m_o.MaskEditZvieraStat, m_o.MaskEditZvieraCislo, m_o.ButtonVyhladaj})
        hladaj->addWidget(w);
    auto *filter = new QGridLayout(m_o.GroupBoxFilter);
    filter->addWidget(m_o.LabelDatumPrisunu, 0, 0);
    filter->addWidget(m_o.DateTimePicker1, 0, 1);
    filter->addWidget(m_o.LabelFarma, 1, 0);
    filter->addWidget(m_o.MaskEditFarma, 1, 1);
    filter->addWidget(CheckBox1, 2, 0, 1, 2);
    auto *pocet1 = new QHBoxLayout;
    pocet1->addWidget(m_o.LabelPocetvponuke);
    pocet1->addWidget(m_o.LabelPocet1);
    pocet1->addStretch();
    auto *ponuka = new QVBoxLayout(m_o.GroupBoxZvierataBezMajitela);
    ponuka->addWidget(m_o.DBGridPonuka, 1);
    ponuka->addLayout(pocet1);
    for (QWidget *w : std::initializer_list<QWidget *>{RadioGroupFilter, GroupBox1, m_o.GroupBoxHladaj, m_o.GroupBoxFilter})
        ponuka->addWidget(w);

    auto *rada = new QGridLayout;
    rada->addWidget(m_o.LabelStat, 0, 0);
    rada->addWidget(m_o.EditStat, 0, 1);
    rada->addWidget(m_o.LabelOd, 1, 0);
    rada->addWidget(m_o.MaskEditCisloMin, 1, 1);
    rada->addWidget(m_o.LabelDo, 2, 0);
    rada->addWidget(m_o.MaskEditCisloMax, 2, 1);
    rada->addWidget(m_o.ButtonVyberCisRada, 3, 0, 1, 2);
    auto *vyber = new QVBoxLayout(m_o.GroupBoxVyber);
    for (QWidget *w : std::initializer_list<QWidget *>{m_o.ButtonVyberZviera, m_o.ButtonOdoberZviera, m_o.ButtonVyberVsetky,
                                                       m_o.ButtonOdoberVsetky, RadioGroup1, Button1})
        vyber->addWidget(w);
    vyber->addLayout(rada);
    vyber->addStretch();

    auto *pocet2 = new QHBoxLayout;
    pocet2->addWidget(m_o.LabelpocetVyberu);
    pocet2->addWidget(m_o.LabelPocet2);
    pocet2->addStretch();
    auto *zoznam = new QVBoxLayout(m_o.GroupBoxZoznam);
    zoznam->addWidget(m_o.ListBoxVybraneZvierata, 1);
    zoznam->addLayout(pocet2);
    zoznam->addWidget(RadioGroupUzitZam);
    auto *zmena = new QHBoxLayout;
    zmena->addWidget(LabelDatZmeny);
    zmena->addWidget(DateTimePickerDatZmeny);
    zoznam->addLayout(zmena);
    zoznam->addWidget(BitBtnUloz);

    auto *hlavne = new QHBoxLayout(this);
    hlavne->addWidget(m_o.GroupBoxZvierataBezMajitela, 3);
    hlavne->addWidget(m_o.GroupBoxVyber, 2);
    hlavne->addWidget(m_o.GroupBoxZoznam, 2);

    const QList<QWidget *> poradie{m_o.DBGridPonuka, MaskEditRokNar, CheckBoxFilter, m_o.MaskEditZvieraStat,
                                   m_o.MaskEditZvieraCislo, m_o.ButtonVyhladaj, m_o.DateTimePicker1, m_o.MaskEditFarma, CheckBox1,
                                   m_o.ButtonVyberZviera, m_o.ButtonOdoberZviera, m_o.ButtonVyberVsetky, m_o.ButtonOdoberVsetky,
                                   Button1, m_o.EditStat, m_o.MaskEditCisloMin, m_o.MaskEditCisloMax, m_o.ButtonVyberCisRada,
                                   m_o.ListBoxVybraneZvierata, DateTimePickerDatZmeny, BitBtnUloz};
    for (qsizetype i = 1; i < poradie.size(); ++i)
        setTabOrder(poradie[i - 1], poradie[i]);
}

void TFormUzitZam::PripojObsluhy()
{
    TTlacidlaVyberu tlacidla = TlacidlaVyberu(m_o);
    m_vyber->PripojTlacidla(tlacidla);
    // "All cows": only the offered animals marked K.
    connect(m_o.ButtonVyberVsetky, &QPushButton::clicked, this, ChranenaObsluha([this] {
        m_vyber->PridajVsetky([](const QSqlRecord &r) { return r.value(QStringLiteral("krava")) == QLatin1String("K"); });
    }));
    connect(Button1, &QPushButton::clicked, this, ChranenaObsluha([this] { Button1Click(); }));
    connect(RadioGroupFilter, &TRadioHodnoty::Click, this, ChranenaObsluha([this] {
        m_vsetkySamice = RadioGroupFilter->Hodnota() != QLatin1String("1");
        OtvorPonuku();
    }));
    connect(CheckBoxFilter, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxFilterClick(); }));
    connect(CheckBox1, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBox1Click(); }));
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }));
}

void TFormUzitZam::ZobrazPre(int farmaId)
{
    m_farmaId = farmaId;
    m_prisun = false;
    open();
}

void TFormUzitZam::ZobrazPrePrisun(int farmaId, const QDate &datum, const QString &zFarmy)
{
    m_farmaId = farmaId;
    m_prisun = true;
    m_o.DateTimePicker1->setDate(datum);
    m_o.MaskEditFarma->setText(zFarmy);
    open();
}

void TFormUzitZam::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    if (!udalost->spontaneous())
        Chranene([this] { FormShow(); }, titulokUzitZam);
}

// A failing rebuild of the work tables stops the preparation (the error
// boundary shows it).
void TFormUzitZam::FormShow()
{
    PostavTabulkyKrav(m_dm, m_farmaId);
    m_vsetkyRoky = true;
    CheckBoxFilter->setChecked(false);
    if (m_prisun) {
        m_vsetkySamice = true;
        RadioGroupFilter->NastavHodnotu(QStringLiteral("0"));
        CheckBox1->setChecked(true);
        CheckBox1Click();
    } else {
        m_vsetkySamice = RadioGroupFilter->Hodnota() != QLatin1String("1");
        m_o.MaskEditFarma->clear();
        m_o.DateTimePicker1->setDate(QDate::currentDate());
        CheckBox1->setChecked(false);
        CheckBox1Click();
    }
}

void TFormUzitZam::OtvorPonuku()
{
    m_vyber->OtvorPonuku();
    m_o.LabelPocet1->setText(QString::number(m_o.DBGridPonuka->model()->rowCount()));
}

void TFormUzitZam::CheckBoxFilterClick()
{
    m_vsetkyRoky = !CheckBoxFilter->isChecked();
    OtvorPonuku();
}

void TFormUzitZam::CheckBox1Click()
{
    m_filterPrisunu = CheckBox1->isChecked();
    if (m_filterPrisunu) {
        CheckBox1->setText(QStringLiteral("Zapnutý filter"));
        NaplnFilterPrisunu(m_dm, m_farmaId, m_o.DateTimePicker1->date(), m_o.MaskEditFarma->text());
        DateTimePickerDatZmeny->setDate(m_o.DateTimePicker1->date());
    } else {
        CheckBox1->setText(QStringLiteral("Vypnutý filter"));
        DateTimePickerDatZmeny->setDate(QDate::currentDate());
    }
    OtvorPonuku();
}

void TFormUzitZam::Button1Click()
{
    const QString kod = RadioGroup1->Hodnota();
    m_vyber->PridajVsetky([&kod](const QSqlRecord &r) { return r.value(QStringLiteral("uzitzam")).toString() == kod; });
}

void TFormUzitZam::BitBtnUlozClick()
{
    const TUlozenieUzitZam ulozenie = UlozUzitZam(m_dm, m_farmaId, DateTimePickerDatZmeny->date(),
                                                  RadioGroupUzitZam->Hodnota(), m_vyber->Zoznam());
    if (ulozenie.Odmietnutie) {
        UkazSpravu(ulozenie.Odmietnutie->Sprava, ulozenie.Odmietnutie->Titulok, ulozenie.Odmietnutie->Ikona);
        if (ulozenie.ChybnaPolozka >= 0) {
            m_o.ListBoxVybraneZvierata->setCurrentRow(ulozenie.ChybnaPolozka);
            m_o.ListBoxVybraneZvierata->setFocus();
        }
        return;
    }
    // Confirmed once committed; the new types show at once.
    UkazSpravu(QStringLiteral("Vybraným zvieratám v počte ") + QString::number(ulozenie.Pocet) +
                   QStringLiteral(" bolo zmenené úžitkové zameranie."),
               QString(), TIkona::Informacia);
    m_vyber->Vyprazdni();
    OtvorPonuku();
}
