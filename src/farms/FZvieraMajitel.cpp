#include "FZvieraMajitel.h"

#include <QCheckBox>
#include <QComboBox>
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
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UFormaty.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "UVyberZvierat.h"

TFormZvieraMajitel::TFormZvieraMajitel(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FormZvieraMajitel"));
    setWindowTitle(QStringLiteral("FormZvieraMajitel"));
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
        dotaz.prepare(SqlZvieratBezMajitela);
        dotaz.bindValue(QStringLiteral(":pFarmaID"), m_farmaId);
        dotaz.bindValue(QStringLiteral(":pVsetky"), m_vsetky);
        return dotaz;
    }, this);
    PripojObsluhy();
    PosunNaEnter(this);
}

void TFormZvieraMajitel::VytvorOvladace()
{
    const auto skupina = [this](const char *meno, const QString &titulok) {
        return Pomenovany(meno, new QGroupBox(titulok, this));
    };
    const auto popis = [this](const char *meno, const QString &text) { return Pomenovany(meno, new QLabel(text, this)); };
    const auto tlacidlo = [this](const char *meno, const QString &text) {
        return Pomenovany(meno, new QPushButton(text, this));
    };
    // A masked edit of digits: its mask becomes a length and a validator.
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
                                          QStringLiteral("Zvieratá na aktuálnej farme bez majiteľa"));
    DBGridPonuka = Pomenovany("DBGridPonuka", new QTableView(this));
    DBGridPonuka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridPonuka->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridPonuka->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridPonuka->verticalHeader()->hide();
    LabelPocetvponuke = popis("LabelPocetvponuke", QStringLiteral("Počet zvierat v ponuke : "));
    LabelPocet1 = popis("LabelPocet1", QStringLiteral("0"));

    GroupBoxFilter = skupina("GroupBoxFilter", QStringLiteral("Filter zvierat bez majiteľa"));
    LabelDatumPrisunu = popis("LabelDatumPrisunu", QStringLiteral("Dátum prísunu : "));
    DateTimePicker1 = datum("DateTimePicker1");
    LabelFarma = popis("LabelFarma", QStringLiteral("Z farmy :"));
    MaskEditFarma = Pomenovany("MaskEditFarma", new QLineEdit(this));
    MaskEditFarma->setMaxLength(6);
    MaskEditFarma->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,3}[0-9]{0,3}")), MaskEditFarma));
    VelkePismena(MaskEditFarma);
    PoziciaMaskEdit(MaskEditFarma);
    CheckBoxFilter = Pomenovany("CheckBoxFilter", new QCheckBox(QStringLiteral("Vypnutý filter"), this));

    GroupBoxHladaj = skupina("GroupBoxHladaj", QStringLiteral("Vyhľadaj zviera"));
    MaskEditZvieraStat = Pomenovany("MaskEditZvieraStat", new QLineEdit(this));
    MaskEditZvieraStat->setMaxLength(2);
    MaskEditZvieraStat->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,2}")), MaskEditZvieraStat));
    VelkePismena(MaskEditZvieraStat);
    PoziciaMaskEdit(MaskEditZvieraStat);
    MaskEditZvieraCislo = cislice("MaskEditZvieraCislo", 12);
    ButtonVyhladaj = tlacidlo("ButtonVyhladaj", QStringLiteral("Vyhľadaj"));

    GroupBoxVyber = skupina("GroupBoxVyber", QStringLiteral("Výber zvierat"));
    ButtonVyberZviera = tlacidlo("ButtonVyberZviera", QStringLiteral("Pridaj zviera > > >"));
    ButtonOdoberZviera = tlacidlo("ButtonOdoberZviera", QStringLiteral("< < < Odober zviera"));
    ButtonVyberVsetky = tlacidlo("ButtonVyberVsetky", QStringLiteral("Všetky zvieratá  > > >"));
    ButtonOdoberVsetky = tlacidlo("ButtonOdoberVsetky", QStringLiteral("< < < Odober všetky "));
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

    GroupBoxMajitel = skupina("GroupBoxMajitel", QString());
    LabelVlastnik = popis("LabelVlastnik", QStringLiteral("Majiteľ: "));
    ComboBoxVlastnik = Pomenovany("ComboBoxVlastnik", new QComboBox(this));
    ComboBoxVlastnik->setEditable(true);
    ComboBoxVlastnik->setInsertPolicy(QComboBox::NoInsert);
    LabelDatumZapisu = popis("LabelDatumZapisu", QStringLiteral("Dátum zápisu majiteľa: "));
    DateTimePicker2 = datum("DateTimePicker2");
    BitBtnUloz = tlacidlo("BitBtnUloz", QStringLiteral("&Zapíš majiteľa vybraným zvieratám"));
}

void TFormZvieraMajitel::VytvorRozlozenie()
{
    auto *filter = new QGridLayout(GroupBoxFilter);
    filter->addWidget(LabelDatumPrisunu, 0, 0);
    filter->addWidget(DateTimePicker1, 0, 1);
    filter->addWidget(LabelFarma, 1, 0);
    filter->addWidget(MaskEditFarma, 1, 1);
    filter->addWidget(CheckBoxFilter, 2, 0, 1, 2);
    auto *hladaj = new QHBoxLayout(GroupBoxHladaj);
    MaskEditZvieraStat->setFixedWidth(40);
    for (QWidget *w : std::initializer_list<QWidget *>{MaskEditZvieraStat, MaskEditZvieraCislo, ButtonVyhladaj})
        hladaj->addWidget(w);
    auto *pocet1 = new QHBoxLayout;
    pocet1->addWidget(LabelPocetvponuke);
    pocet1->addWidget(LabelPocet1);
    pocet1->addStretch();
    auto *ponuka = new QVBoxLayout(GroupBoxZvierataBezMajitela);
    ponuka->addWidget(DBGridPonuka, 1);
    ponuka->addLayout(pocet1);
    ponuka->addWidget(GroupBoxFilter);
    ponuka->addWidget(GroupBoxHladaj);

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
                                                       ButtonOdoberVsetky})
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

    auto *majitel = new QHBoxLayout(GroupBoxMajitel);
    majitel->addWidget(LabelVlastnik);
    majitel->addWidget(ComboBoxVlastnik, 1);
    majitel->addWidget(LabelDatumZapisu);
    majitel->addWidget(DateTimePicker2);
    majitel->addWidget(BitBtnUloz);

    auto *horne = new QHBoxLayout;
    horne->addWidget(GroupBoxZvierataBezMajitela, 3);
    horne->addWidget(GroupBoxVyber, 2);
    horne->addWidget(GroupBoxZoznam, 2);
    auto *hlavne = new QVBoxLayout(this);
    hlavne->addLayout(horne, 1);
    hlavne->addWidget(GroupBoxMajitel);

    const QList<QWidget *> poradie{DBGridPonuka, DateTimePicker1, MaskEditFarma, CheckBoxFilter, MaskEditZvieraStat,
                                   MaskEditZvieraCislo, ButtonVyhladaj, ButtonVyberZviera, ButtonOdoberZviera,
                                   ButtonVyberVsetky, ButtonOdoberVsetky, EditStat, MaskEditCisloMin,
                                   MaskEditCisloMax, ButtonVyberCisRada, ListBoxVybraneZvierata, ComboBoxVlastnik,
                                   DateTimePicker2, BitBtnUloz};
    for (qsizetype i = 1; i < poradie.size(); ++i)
        setTabOrder(poradie[i - 1], poradie[i]);
}

void TFormZvieraMajitel::PripojObsluhy()
{
    TTlacidlaVyberu tlacidla;
    tlacidla.Vyhladaj = ButtonVyhladaj;
    tlacidla.PridajZviera = ButtonVyberZviera;
    tlacidla.OdoberZviera = ButtonOdoberZviera;
    tlacidla.PridajVsetky = ButtonVyberVsetky;
    tlacidla.CiselnaRada = ButtonVyberCisRada;
    tlacidla.OdoberVsetky = ButtonOdoberVsetky;
    m_vyber->PripojTlacidla(tlacidla);
    connect(CheckBoxFilter, &QCheckBox::clicked, this, ChranenaObsluha([this] { CheckBoxFilterClick(); }));
    connect(BitBtnUloz, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnUlozClick(); }));
}

void TFormZvieraMajitel::ZobrazPre(int farmaId)
{
    m_farmaId = farmaId;
    open();
}

void TFormZvieraMajitel::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    if (!udalost->spontaneous())
        Chranene([this] { FormShow(); });
}

// The chosen list keeps its entries from the last showing.
void TFormZvieraMajitel::FormShow()
{
    m_vsetky = true;
    CheckBoxFilter->setChecked(false);
    CheckBoxFilter->setText(QStringLiteral("Vypnutý filter"));
    OtvorPonuku();
    m_majitelia = NacitajMajitelov(m_dm);
    ComboBoxVlastnik->clear();
    for (const TMajitel &m : std::as_const(m_majitelia))
        ComboBoxVlastnik->addItem(m.Meno);
    ComboBoxVlastnik->setCurrentIndex(m_majitelia.isEmpty() ? -1 : 0);
    const QDate dnes = QDate::currentDate();
    DateTimePicker1->setDate(dnes);
    DateTimePicker2->setDate(dnes);
}

void TFormZvieraMajitel::OtvorPonuku()
{
    m_vyber->OtvorPonuku();
    LabelPocet1->setText(QString::number(DBGridPonuka->model()->rowCount()));
}

void TFormZvieraMajitel::CheckBoxFilterClick()
{
    m_vsetky = !CheckBoxFilter->isChecked();
    if (m_vsetky) {
        CheckBoxFilter->setText(QStringLiteral("Vypnutý filter"));
        DateTimePicker2->setDate(QDate::currentDate());
    } else {
        CheckBoxFilter->setText(QStringLiteral("Zapnutý filter"));
        NaplnFilterPrisunu(m_dm, m_farmaId, DateTimePicker1->date(), MaskEditFarma->text());
        DateTimePicker2->setDate(DateTimePicker1->date());
    }
    OtvorPonuku();
}

void TFormZvieraMajitel::Odmietni(const TOdmietnutieMajitela &odmietnutie, int polozka)
{
    UkazSpravu(odmietnutie.Sprava, odmietnutie.Titulok, odmietnutie.Ikona);
    if (odmietnutie.Fokus == TPoleMajitela::Majitel) {
        ComboBoxVlastnik->setFocus();
    } else if (odmietnutie.Fokus == TPoleMajitela::Zoznam) {
        ListBoxVybraneZvierata->setCurrentRow(polozka);
        ListBoxVybraneZvierata->setFocus();
    }
}

void TFormZvieraMajitel::BitBtnUlozClick()
{
    TPriradenieMajitela priradenie;
    priradenie.FarmaID = m_farmaId;
    priradenie.CisFarmy = m_hlavny.AktCisFarmy;
    priradenie.Datum = DateTimePicker2->date();
    priradenie.Majitel = MajitelPodlaTextu(m_majitelia, ComboBoxVlastnik->currentText(),
                                           ComboBoxVlastnik->currentIndex());
    const TUlozenieMajitela ulozenie = UlozMajitela(m_dm, priradenie, m_vyber->Zoznam());
    if (ulozenie.Odmietnutie) {
        Odmietni(*ulozenie.Odmietnutie, ulozenie.ChybnaPolozka);
        return;
    }
    // Confirmed once committed.
    UkazSpravu(QStringLiteral("Vybraným zvieratám v počte ") + QString::number(ulozenie.Pocet) +
                   QStringLiteral(" bol pridelený majiteľ."),
               QString(), TIkona::Informacia);
    m_vyber->Vyprazdni();
    OtvorPonuku();
}
