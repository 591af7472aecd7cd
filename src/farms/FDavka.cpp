/*
 * Builds the part that the batch windows over a farm's animals share. The constructor makes the
 * common controls and the filter's check box, VytvorVyber puts a TVyberZvierat picker over the
 * offer grid, and RozlozSkupiny arranges everything into three groups. A derived window calls
 * VytvorVyber before OtvorPonuku, NastavFilterPrisunu or PotvrdUlozenie, since they go through
 * m_vyber. It also sets m_datumZmeny before the filter can be switched.
 */
#include "FDavka.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "UDatum.h"
#include "UOvladanie.h"
#include "USpravy.h"
#include "UZvieraMajitel.h"

TFormDavka::TFormDavka(TDataModuleHlavny &dm, const QString &titulokChyby, const TPopisyDavky &popisy,
                       const char *menoFiltra, QWidget *parent)
    : TOknoFarmy(titulokChyby, parent), m_dm(dm), m_o(VytvorOvladaceDavky(this, popisy)),
      m_filterPrisunu(Pomenovany(menoFiltra, new QCheckBox(QStringLiteral("Vypnutý filter"), this)))
{
    // By the time the click arrives, the box has already toggled. NastavFilterPrisunu sets the
    // same state again, relabels the box and rereads the offer.
    connect(m_filterPrisunu, &QCheckBox::clicked, this,
            ChranenaObsluha([this] { NastavFilterPrisunu(m_filterPrisunu->isChecked()); }));
}

void TFormDavka::VytvorVyber(const TOvladaceVyberu &ovladace, TDotazPonuky dotaz, TPodmienkaRiadku vsetky)
{
    m_vyber = new TVyberZvierat(m_dm, ovladace, std::move(dotaz), this);
    m_vyber->PripojTlacidla(TlacidlaVyberu(m_o));
    // vsetky is moved into the lambda, so the condition lives as long as the connection; an empty
    // one adds every row.
    connect(m_o.ButtonVyberVsetky, &QPushButton::clicked, this,
            ChranenaObsluha([this, vsetky = std::move(vsetky)] { m_vyber->PridajVsetky(vsetky); }));
    PosunNaEnter(this);
}

QHBoxLayout *TFormDavka::RozlozSkupiny(const QList<QWidget *> &podPonukou, const QList<QWidget *> &medziTlacidlami,
                                       QVBoxLayout *&zoznam)
{
    // Each layout is created on its group box, so the group owns it. Only skupiny is returned
    // without a parent, for the caller to put into its own layout.
    auto *filter = new QGridLayout(m_o.GroupBoxFilter);
    filter->addWidget(m_o.LabelDatumPrisunu, 0, 0);
    filter->addWidget(m_o.DateTimePicker1, 0, 1);
    filter->addWidget(m_o.LabelFarma, 1, 0);
    filter->addWidget(m_o.MaskEditFarma, 1, 1);
    filter->addWidget(m_filterPrisunu, 2, 0, 1, 2);
    auto *hladaj = new QHBoxLayout(m_o.GroupBoxHladaj);
    // The state code is short, so its field keeps a fixed 40 pixels and the number field takes the
    // rest of the row.
    m_o.MaskEditZvieraStat->setFixedWidth(40);
    for (QWidget *w : {static_cast<QWidget *>(m_o.MaskEditZvieraStat), static_cast<QWidget *>(m_o.MaskEditZvieraCislo),
                       static_cast<QWidget *>(m_o.ButtonVyhladaj)})
        hladaj->addWidget(w);
    auto *pocet1 = new QHBoxLayout;
    pocet1->addWidget(m_o.LabelPocetvponuke);
    pocet1->addWidget(m_o.LabelPocet1);
    pocet1->addStretch();
    auto *ponuka = new QVBoxLayout(m_o.GroupBoxZvierataBezMajitela);
    ponuka->addWidget(m_o.DBGridPonuka, 1);
    ponuka->addLayout(pocet1);
    for (QWidget *w : podPonukou)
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
    for (QWidget *w : QList<QWidget *>{m_o.ButtonVyberZviera, m_o.ButtonOdoberZviera, m_o.ButtonVyberVsetky,
                                       m_o.ButtonOdoberVsetky} + medziTlacidlami)
        vyber->addWidget(w);
    vyber->addLayout(rada);
    vyber->addStretch();

    auto *pocet2 = new QHBoxLayout;
    pocet2->addWidget(m_o.LabelpocetVyberu);
    pocet2->addWidget(m_o.LabelPocet2);
    pocet2->addStretch();
    zoznam = new QVBoxLayout(m_o.GroupBoxZoznam);
    zoznam->addWidget(m_o.ListBoxVybraneZvierata, 1);
    zoznam->addLayout(pocet2);

    auto *skupiny = new QHBoxLayout;
    // Width is shared 3:2:2, so the offer is wider than the buttons and the chosen list.
    skupiny->addWidget(m_o.GroupBoxZvierataBezMajitela, 3);
    skupiny->addWidget(m_o.GroupBoxVyber, 2);
    skupiny->addWidget(m_o.GroupBoxZoznam, 2);
    return skupiny;
}

void TFormDavka::PoradieTabulatora(const QList<QWidget *> &poradie)
{
    // Links each widget to the next one; with fewer than two widgets, nothing changes.
    for (qsizetype i = 1; i < poradie.size(); ++i)
        setTabOrder(poradie[i - 1], poradie[i]);
}

void TFormDavka::OtvorPonuku()
{
    m_vyber->OtvorPonuku();
    // The count is read from the grid's model after the picker has reread it, so it matches the
    // rows shown.
    m_o.LabelPocet1->setText(QString::number(m_o.DBGridPonuka->model()->rowCount()));
}

bool TFormDavka::FiltrujePrisun() const
{
    return m_filterPrisunu->isChecked();
}

void TFormDavka::NastavFilterPrisunu(bool zapnuty)
{
    m_filterPrisunu->setChecked(zapnuty);
    if (zapnuty) {
        m_filterPrisunu->setText(QStringLiteral("Zapnutý filter"));
        // The filter is filled from the day and farm typed in the filter group before the offer is
        // read again, and the change date takes that same day.
        NaplnFilterPrisunu(m_dm, FarmaId(), m_o.DateTimePicker1->date(), m_o.MaskEditFarma->text());
        m_datumZmeny->setDate(m_o.DateTimePicker1->date());
    } else {
        m_filterPrisunu->setText(QStringLiteral("Vypnutý filter"));
        m_datumZmeny->setDate(QDate::currentDate());
    }
    OtvorPonuku();
}

void TFormDavka::PotvrdUlozenie(int pocet, const QString &coSaStalo)
{
    UkazSpravu(QStringLiteral("Vybraným zvieratám v počte ") + QString::number(pocet) + QLatin1Char(' ') + coSaStalo,
               QString(), TIkona::Informacia);
    m_vyber->Vyprazdni();
    OtvorPonuku();
}

void TFormDavka::OznacVybrane(int polozka)
{
    // Focus moves to the list, so the keyboard acts on the refused animal right away.
    m_o.ListBoxVybraneZvierata->setCurrentRow(polozka);
    m_o.ListBoxVybraneZvierata->setFocus();
}
