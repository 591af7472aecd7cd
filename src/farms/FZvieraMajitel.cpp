#include "FZvieraMajitel.h"

#include <QCheckBox>
#include <QComboBox>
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
#include "UDatum.h"
#include "UFormaty.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "UOvladaceDavky.h"
#include "UVyberZvierat.h"

TFormZvieraMajitel::TFormZvieraMajitel(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FormZvieraMajitel"));
    setWindowTitle(QStringLiteral("FormZvieraMajitel"));
    VytvorOvladace();
    VytvorRozlozenie();
    m_vyber = new TVyberZvierat(m_dm, OvladaceVyberu(m_o), [this] {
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
    m_o = VytvorOvladaceDavky(this, {QStringLiteral("Zvieratá na aktuálnej farme bez majiteľa"),
                                     QStringLiteral("Filter zvierat bez majiteľa"), QStringLiteral("Dátum prísunu : "),
                                     QStringLiteral("Všetky zvieratá  > > >")});
    CheckBoxFilter = Pomenovany("CheckBoxFilter", new QCheckBox(QStringLiteral("Vypnutý filter"), this));

    GroupBoxMajitel = NovaSkupina(this, "GroupBoxMajitel", QString());
    LabelVlastnik = NovyPopis(this, "LabelVlastnik", QStringLiteral("Majiteľ: "));
    ComboBoxVlastnik = Pomenovany("ComboBoxVlastnik", new QComboBox(this));
    ComboBoxVlastnik->setEditable(true);
    ComboBoxVlastnik->setInsertPolicy(QComboBox::NoInsert);
    LabelDatumZapisu = NovyPopis(this, "LabelDatumZapisu", QStringLiteral("Dátum zápisu majiteľa: "));
    DateTimePicker2 = NovyDatum(this, "DateTimePicker2");
    BitBtnUloz = NoveTlacidlo(this, "BitBtnUloz", QStringLiteral("&Zapíš majiteľa vybraným zvieratám"));
}

void TFormZvieraMajitel::VytvorRozlozenie()
{
    auto *filter = new QGridLayout(m_o.GroupBoxFilter);
    filter->addWidget(m_o.LabelDatumPrisunu, 0, 0);
    filter->addWidget(m_o.DateTimePicker1, 0, 1);
    filter->addWidget(m_o.LabelFarma, 1, 0);
    filter->addWidget(m_o.MaskEditFarma, 1, 1);
    filter->addWidget(CheckBoxFilter, 2, 0, 1, 2);
    auto *hladaj = new QHBoxLayout(m_o.GroupBoxHladaj);
    m_o.MaskEditZvieraStat->setFixedWidth(40);
    for (QWidget *w : std::initializer_list<QWidget *>{m_o.MaskEditZvieraStat, m_o.MaskEditZvieraCislo, m_o.ButtonVyhladaj})
        hladaj->addWidget(w);
    auto *pocet1 = new QHBoxLayout;
    pocet1->addWidget(m_o.LabelPocetvponuke);
    pocet1->addWidget(m_o.LabelPocet1);
    pocet1->addStretch();
    auto *ponuka = new QVBoxLayout(m_o.GroupBoxZvierataBezMajitela);
    ponuka->addWidget(m_o.DBGridPonuka, 1);
    ponuka->addLayout(pocet1);
    ponuka->addWidget(m_o.GroupBoxFilter);
    ponuka->addWidget(m_o.GroupBoxHladaj);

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
                                                       m_o.ButtonOdoberVsetky})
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

    auto *majitel = new QHBoxLayout(GroupBoxMajitel);
    majitel->addWidget(LabelVlastnik);
    majitel->addWidget(ComboBoxVlastnik, 1);
    majitel->addWidget(LabelDatumZapisu);
    majitel->addWidget(DateTimePicker2);
    majitel->addWidget(BitBtnUloz);

    auto *horne = new QHBoxLayout;
    horne->addWidget(m_o.GroupBoxZvierataBezMajitela, 3);
    horne->addWidget(m_o.GroupBoxVyber, 2);
    horne->addWidget(m_o.GroupBoxZoznam, 2);
    auto *hlavne = new QVBoxLayout(this);
    hlavne->addLayout(horne, 1);
    hlavne->addWidget(GroupBoxMajitel);

    const QList<QWidget *> poradie{m_o.DBGridPonuka, m_o.DateTimePicker1, m_o.MaskEditFarma, CheckBoxFilter, m_o.MaskEditZvieraStat,
                                   m_o.MaskEditZvieraCislo, m_o.ButtonVyhladaj, m_o.ButtonVyberZviera, m_o.ButtonOdoberZviera,
                                   m_o.ButtonVyberVsetky, m_o.ButtonOdoberVsetky, m_o.EditStat, m_o.MaskEditCisloMin,
                                   m_o.MaskEditCisloMax, m_o.ButtonVyberCisRada, m_o.ListBoxVybraneZvierata, ComboBoxVlastnik,
                                   DateTimePicker2, BitBtnUloz};
    for (qsizetype i = 1; i < poradie.size(); ++i)
        setTabOrder(poradie[i - 1], poradie[i]);
}

void TFormZvieraMajitel::PripojObsluhy()
{
    TTlacidlaVyberu tlacidla = TlacidlaVyberu(m_o);
    tlacidla.PridajVsetky = m_o.ButtonVyberVsetky;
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
    m_o.DateTimePicker1->setDate(dnes);
    DateTimePicker2->setDate(dnes);
}

void TFormZvieraMajitel::OtvorPonuku()
{
    m_vyber->OtvorPonuku();
    m_o.LabelPocet1->setText(QString::number(m_o.DBGridPonuka->model()->rowCount()));
}

void TFormZvieraMajitel::CheckBoxFilterClick()
{
    m_vsetky = !CheckBoxFilter->isChecked();
    if (m_vsetky) {
        CheckBoxFilter->setText(QStringLiteral("Vypnutý filter"));
        DateTimePicker2->setDate(QDate::currentDate());
    } else {
        CheckBoxFilter->setText(QStringLiteral("Zapnutý filter"));
        NaplnFilterPrisunu(m_dm, m_farmaId, m_o.DateTimePicker1->date(), m_o.MaskEditFarma->text());
        DateTimePicker2->setDate(m_o.DateTimePicker1->date());
    }
    OtvorPonuku();
}

void TFormZvieraMajitel::Odmietni(const TOdmietnutieMajitela &odmietnutie, int polozka)
{
    UkazSpravu(odmietnutie.Sprava, odmietnutie.Titulok, odmietnutie.Ikona);
    if (odmietnutie.Fokus == TPoleMajitela::Majitel) {
        ComboBoxVlastnik->setFocus();
    } else if (odmietnutie.Fokus == TPoleMajitela::Zoznam) {
        m_o.ListBoxVybraneZvierata->setCurrentRow(polozka);
        m_o.ListBoxVybraneZvierata->setFocus();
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
