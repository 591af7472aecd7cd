#include "FUzitZam.h"

#include <QCheckBox>
#include <QDateEdit>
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
#include "UFormaty.h"
#include "UOvladaceDB.h"
#include "UOvladanie.h"
#include "USpravy.h"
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
    TOvladaceVyberu ovladace;
    ovladace.Ponuka = DBGridPonuka;
    ovladace.Vyber = ListBoxVybraneZvierata;
    ovladace.Pocet = LabelPocet2;
    ovladace.HladajStat = MaskEditZvieraStat;
    ovladace.HladajCislo = MaskEditZvieraCislo;
    ovladace.RadaStat = EditStat;
    ovladace.RadaMin = MaskEditCisloMin;
    ovladace.RadaMax = MaskEditCisloMax;
    m_vyber = new TVyberZvierat(m_dm, ovladace, [this] {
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
    const auto skupina = [this](const char *meno, const QString &titulok) {
        return Pomenovany(meno, new QGroupBox(titulok, this));
    };
    const auto popis = [this](const char *meno, const QString &text) { return Pomenovany(meno, new QLabel(text, this)); };
    const auto tlacidlo = [this](const char *meno, const QString &text) {
        return Pomenovany(meno, new QPushButton(text, this));
    };
    const auto cislice = [this](const char *meno, int dlzka) {
        auto *e = Pomenovany(meno, new QLineEdit(this));
        e->setMaxLength(dlzka);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(dlzka)), e));
        PoziciaMaskEdit(e);
        return e;
    };
    const auto datum = [this](const char *meno) {
        auto *d = Pomenovany(meno, new QDateEdit(this));
        d->setCalendarPopup(true);
        d->setDisplayFormat(FormatZobraz.KratkyDatum);
        return d;
    };

    GroupBoxZvierataBezMajitela = skupina("GroupBoxZvierataBezMajitela",
                                          QStringLiteral("Samice na aktuálnej farme (K=krava, J=jalovica , - neviem "
                                                         "určiť)"));
    DBGridPonuka = Pomenovany("DBGridPonuka", new QTableView(this));
    DBGridPonuka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridPonuka->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridPonuka->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridPonuka->verticalHeader()->hide();
    LabelPocetvponuke = popis("LabelPocetvponuke", QStringLiteral("Počet zvierat v ponuke : "));
    LabelPocet1 = popis("LabelPocet1", QStringLiteral("0"));
    RadioGroupFilter = Pomenovany("RadioGroupFilter",
                                  new TRadioHodnoty(QString(), {QStringLiteral("Všetky samice"),
                                                                QStringLiteral("Bez úžit.zam.")},
                                                    {QStringLiteral("0"), QStringLiteral("1")}, this));
    RadioGroupFilter->NastavHodnotu(QStringLiteral("0"));

    GroupBox1 = skupina("GroupBox1", QStringLiteral("Filter - rok narodenia"));
    LabelRokNar = popis("LabelRokNar", QStringLiteral("Rok nar.: "));
    MaskEditRokNar = cislice("MaskEditRokNar", 4);
    CheckBoxFilter = Pomenovany("CheckBoxFilter", new QCheckBox(QStringLiteral("Vypnutý filter"), this));

    GroupBoxHladaj = skupina("GroupBoxHladaj", QStringLiteral("Vyhľadaj zviera"));
    MaskEditZvieraStat = Pomenovany("MaskEditZvieraStat", new QLineEdit(this));
    MaskEditZvieraStat->setMaxLength(2);
    VelkePismena(MaskEditZvieraStat);
    PoziciaMaskEdit(MaskEditZvieraStat);
    MaskEditZvieraCislo = cislice("MaskEditZvieraCislo", 12);
    ButtonVyhladaj = tlacidlo("ButtonVyhladaj", QStringLiteral("Vyhľadaj"));

    GroupBoxFilter = skupina("GroupBoxFilter", QStringLiteral("Filter - prísun zvierat"));
    LabelDatumPrisunu = popis("LabelDatumPrisunu", QStringLiteral("Dát.prís.: "));
    DateTimePicker1 = datum("DateTimePicker1");
    LabelFarma = popis("LabelFarma", QStringLiteral("Z farmy :"));
    MaskEditFarma = Pomenovany("MaskEditFarma", new QLineEdit(this));
    MaskEditFarma->setMaxLength(6);
    VelkePismena(MaskEditFarma);
    PoziciaMaskEdit(MaskEditFarma);
    CheckBox1 = Pomenovany("CheckBox1", new QCheckBox(QStringLiteral("Vypnutý filter"), this));

    GroupBoxVyber = skupina("GroupBoxVyber", QStringLiteral("Výber zvierat"));
    ButtonVyberZviera = tlacidlo("ButtonVyberZviera", QStringLiteral("Pridaj zviera > > >"));
    ButtonOdoberZviera = tlacidlo("ButtonOdoberZviera", QStringLiteral("< < < Odober zviera"));
    ButtonVyberVsetky = tlacidlo("ButtonVyberVsetky", QStringLiteral("Všetky kravy  > > >"));
    ButtonOdoberVsetky = tlacidlo("ButtonOdoberVsetky", QStringLiteral("< < < Odober všetky "));
    RadioGroup1 = Pomenovany("RadioGroup1", new TRadioHodnoty(QStringLiteral("Výber zvierat podľa ich úžit.zam."),
                                                              {QStringLiteral("Dojnica"),
                                                               QStringLiteral("Dojčiaca krava")},
                                                              {QStringLiteral("1"), QStringLiteral("2")}, this));
    RadioGroup1->NastavHodnotu(QStringLiteral("1"));
    Button1 = tlacidlo("Button1", QStringLiteral("Kravy  vybraného úžit.zam.> > >"));
    LabelStat = popis("LabelStat", QStringLiteral("Štát :"));
    EditStat = Pomenovany("EditStat", new QLineEdit(this));
    EditStat->setMaxLength(2);
    VelkePismena(EditStat);
    LabelOd = popis("LabelOd", QStringLiteral("Od : "));
    MaskEditCisloMin = cislice("MaskEditCisloMin", 12);
    LabelDo = popis("LabelDo", QStringLiteral("Do : "));
    MaskEditCisloMax = cislice("MaskEditCisloMax", 12);
    ButtonVyberCisRada = tlacidlo("ButtonVyberCisRada", QStringLiteral("Čiselná rada >>>"));

    GroupBoxZoznam = skupina("GroupBoxZoznam", QStringLiteral("Zoznam vybraných zvierat"));
    ListBoxVybraneZvierata = Pomenovany("ListBoxVybraneZvierata", new QListWidget(this));
    LabelpocetVyberu = popis("LabelpocetVyberu", QStringLiteral("Počet vybraných zvierat : "));
    LabelPocet2 = popis("LabelPocet2", QStringLiteral("0"));

    RadioGroupUzitZam = Pomenovany("RadioGroupUzitZam",
                                   new TRadioHodnoty(QStringLiteral("Zadaj nové úžitkové zameranie"),
                                                     {QStringLiteral("Dojnica"), QStringLiteral("Dojčiaca krava")},
                                                     {QStringLiteral("1"), QStringLiteral("2")}, this));
    RadioGroupUzitZam->NastavHodnotu(QStringLiteral("1"));
    LabelDatZmeny = popis("LabelDatZmeny", QStringLiteral("Dátum zmeny úžit.zam.: "));
    DateTimePickerDatZmeny = datum("DateTimePickerDatZmeny");
    BitBtnUloz = tlacidlo("BitBtnUloz", QStringLiteral("&Zapíš úžitkové zameranie"));
}

void TFormUzitZam::VytvorRozlozenie()
{
    auto *rok = new QHBoxLayout(GroupBox1);
    for (QWidget *w : std::initializer_list<QWidget *>{LabelRokNar, MaskEditRokNar, CheckBoxFilter})
        rok->addWidget(w);
    auto *hladaj = new QHBoxLayout(GroupBoxHladaj);
    MaskEditZvieraStat->setFixedWidth(40);
    for (QWidget *w : std::initializer_list<QWidget *>{MaskEditZvieraStat, MaskEditZvieraCislo, ButtonVyhladaj})
        hladaj->addWidget(w);
    auto *filter = new QGridLayout(GroupBoxFilter);
    filter->addWidget(LabelDatumPrisunu, 0, 0);
    filter->addWidget(DateTimePicker1, 0, 1);
    filter->addWidget(LabelFarma, 1, 0);
    filter->addWidget(MaskEditFarma, 1, 1);
    filter->addWidget(CheckBox1, 2, 0, 1, 2);
    auto *pocet1 = new QHBoxLayout;
    pocet1->addWidget(LabelPocetvponuke);
    pocet1->addWidget(LabelPocet1);
    pocet1->addStretch();
    auto *ponuka = new QVBoxLayout(GroupBoxZvierataBezMajitela);
    ponuka->addWidget(DBGridPonuka, 1);
    ponuka->addLayout(pocet1);
    for (QWidget *w : std::initializer_list<QWidget *>{RadioGroupFilter, GroupBox1, GroupBoxHladaj, GroupBoxFilter})
        ponuka->addWidget(w);

    auto *rada = new QGridLayout;
    rada->addWidget(LabelStat, 0, 0);
    rada->addWidget(EditStat, 0, 1);
    rada->addWidget(LabelOd, 1, 0);
    rada->addWidget(MaskEditCisloMin, 1, 1);
    rada->addWidget(LabelDo, 2, 0);
    rada->addWidget(MaskEditCisloMax, 2, 1);
    rada->addWidget(ButtonVyberCisRada, 3, 0, 1, 2);
    auto *vyber = new QVBoxLayout(GroupBoxVyber);
    for (QWidget *w : std::initializer_list<QWidget *>{ButtonVyberZviera, ButtonOdoberZviera, ButtonVyberVsetky,
                                                       ButtonOdoberVsetky, RadioGroup1, Button1})
        vyber->addWidget(w);
    vyber->addLayout(rada);
    vyber->addStretch();

    auto *pocet2 = new QHBoxLayout;
    pocet2->addWidget(LabelpocetVyberu);
    pocet2->addWidget(LabelPocet2);
    pocet2->addStretch();
    auto *zoznam = new QVBoxLayout(GroupBoxZoznam);
    zoznam->addWidget(ListBoxVybraneZvierata, 1);
    zoznam->addLayout(pocet2);
    zoznam->addWidget(RadioGroupUzitZam);
    auto *zmena = new QHBoxLayout;
    zmena->addWidget(LabelDatZmeny);
    zmena->addWidget(DateTimePickerDatZmeny);
    zoznam->addLayout(zmena);
    zoznam->addWidget(BitBtnUloz);

    auto *hlavne = new QHBoxLayout(this);
    hlavne->addWidget(GroupBoxZvierataBezMajitela, 3);
    hlavne->addWidget(GroupBoxVyber, 2);
    hlavne->addWidget(GroupBoxZoznam, 2);

    const QList<QWidget *> poradie{DBGridPonuka, MaskEditRokNar, CheckBoxFilter, MaskEditZvieraStat,
                                   MaskEditZvieraCislo, ButtonVyhladaj, DateTimePicker1, MaskEditFarma, CheckBox1,
                                   ButtonVyberZviera, ButtonOdoberZviera, ButtonVyberVsetky, ButtonOdoberVsetky,
                                   Button1, EditStat, MaskEditCisloMin, MaskEditCisloMax, ButtonVyberCisRada,
                                   ListBoxVybraneZvierata, DateTimePickerDatZmeny, BitBtnUloz};
    for (qsizetype i = 1; i < poradie.size(); ++i)
        setTabOrder(poradie[i - 1], poradie[i]);
}

void TFormUzitZam::PripojObsluhy()
{
    TTlacidlaVyberu tlacidla;
    tlacidla.Vyhladaj = ButtonVyhladaj;
    tlacidla.PridajZviera = ButtonVyberZviera;
    tlacidla.OdoberZviera = ButtonOdoberZviera;
    tlacidla.CiselnaRada = ButtonVyberCisRada;
    tlacidla.OdoberVsetky = ButtonOdoberVsetky;
    m_vyber->PripojTlacidla(tlacidla);
    // "All cows": only the offered animals marked K.
    connect(ButtonVyberVsetky, &QPushButton::clicked, this, ChranenaObsluha([this] {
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
    DateTimePicker1->setDate(datum);
    MaskEditFarma->setText(zFarmy);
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
        MaskEditFarma->clear();
        DateTimePicker1->setDate(QDate::currentDate());
        CheckBox1->setChecked(false);
        CheckBox1Click();
    }
}

void TFormUzitZam::OtvorPonuku()
{
    m_vyber->OtvorPonuku();
    LabelPocet1->setText(QString::number(DBGridPonuka->model()->rowCount()));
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
        NaplnFilterPrisunu(m_dm, m_farmaId, DateTimePicker1->date(), MaskEditFarma->text());
        DateTimePickerDatZmeny->setDate(DateTimePicker1->date());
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
            ListBoxVybraneZvierata->setCurrentRow(ulozenie.ChybnaPolozka);
            ListBoxVybraneZvierata->setFocus();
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
