/*
 * Builds the panel where the animals of a new departure are chosen. It has three groups: the
 * farm's animals in a grid with a search, the ways of picking animals (one animal, the whole farm,
 * a number range, a birth year or an arrival date), and the list of chosen animals with its count.
 * The constructor creates the controls and lays them out, then hands them to a TVyberZvierat. It
 * also gives that object a function that builds the query of the farm's animals. The public
 * methods only forward to that object, except UkazPolozku, which acts on the list directly.
 */
#include "FVyberOdsunu.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

#include "DMHlavny.h"
#include "UDatum.h"
#include "UOdsun.h"
#include "UOvladanie.h"
#include "USpravy.h"
#include "USql.h"
#include "UVyberZvierat.h"

// The order matters. The controls must exist before they are copied into the control set. m_vyber
// must exist before PripojObsluhy hands it the buttons.
TFrameVyberZvierat::TFrameVyberZvierat(TDataModuleHlavny &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FrameVyberZvierat"));
    VytvorOvladace();
    VytvorRozlozenie();
    TOvladaceVyberu ovladace;
    ovladace.Ponuka = DBGridZvierataNaFarme;
    ovladace.Vyber = ListBoxVyber;
    ovladace.Pocet = LabelPocetZvierat;
    ovladace.HladajStat = MaskEditZvieraStat;
    ovladace.HladajCislo = MaskEditZvieraCislo;
    ovladace.RadaStat = EditStat;
    ovladace.RadaMin = MaskEditCisloMin;
    ovladace.RadaMax = MaskEditCisloMax;
    ovladace.Rocnik = MaskEditRocnik;
    ovladace.PrisunOd = DateTimePickerPrisunOd;
    ovladace.PrisunDo = DateTimePickerPrisunDo;
    // Each call builds a new query on the main connection and binds m_farmaId as it is at that
    // moment. A later change of farm in PostavPonuku therefore needs no new selection object.
    m_vyber = new TVyberZvierat(m_dm, ovladace, [this] {
        QSqlQuery dotaz(m_dm.ADOConnectionVuradeDE());
        dotaz.prepare(TDataModuleHlavny::SqlZvierata);
        dotaz.bindValue(QStringLiteral(":FarmaId"), m_farmaId);
        return dotaz;
    }, this);
    PripojObsluhy();
}

void TFrameVyberZvierat::VytvorOvladace()
{
    // One framed sub-panel for each way of choosing by value (number range, birth year, arrival
    // date), named for lookup by object name.
    const auto panel = [this](const char *meno) {
        auto *p = Pomenovany(meno, new QFrame(this));
        p->setFrameShape(QFrame::StyledPanel);
        return p;
    };

    GroupBoxZvierataNaFarme = NovaSkupina(this, "GroupBoxZvierataNaFarme", QStringLiteral(" Zvieratá na farme "));
    DBGridZvierataNaFarme = Pomenovany("DBGridZvierataNaFarme", new QTableView(this));
    // The grid is read-only and selects one whole row at a time, so a pick always means a single
    // animal.
    DBGridZvierataNaFarme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridZvierataNaFarme->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridZvierataNaFarme->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridZvierataNaFarme->verticalHeader()->hide();
    LabelZviera = NovyPopis(this, "LabelZviera", QStringLiteral("Zviera:"));
    MaskEditZvieraStat = Pomenovany("MaskEditZvieraStat", new QLineEdit(this));
    // The country code is up to two letters. The validator accepts zero to two letters, so the
    // field may stay empty or half-typed while the user edits.
    MaskEditZvieraStat->setMaxLength(2);
    MaskEditZvieraStat->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,2}")), MaskEditZvieraStat));
    VelkePismena(MaskEditZvieraStat);
    PoziciaMaskEdit(MaskEditZvieraStat);
    // Twelve characters, the same width as the JCNARV column of the pohybymax work table.
    MaskEditZvieraCislo = NoveCislice(this, "MaskEditZvieraCislo", 12);
    ButtonVyhladaj = NoveTlacidlo(this, "ButtonVyhladaj", QStringLiteral("Vyhľadaj"));

    GroupBoxVyberZvierat = NovaSkupina(this, "GroupBoxVyberZvierat", QStringLiteral(" Výber zvierat "));
    ButtonVyberZviera = NoveTlacidlo(this, "ButtonVyberZviera", QStringLiteral("Pridaj zviera >>>"));
    ButtonVyberCelaFarma = NoveTlacidlo(this, "ButtonVyberCelaFarma", QStringLiteral("Celá farma >>>"));
    PanelCiselnaRada = panel("PanelCiselnaRada");
    LabelStat = NovyPopis(this, "LabelStat", QStringLiteral("Štát :"));
    EditStat = Pomenovany("EditStat", new QLineEdit(this));
    EditStat->setMaxLength(2);
    VelkePismena(EditStat);
    LabelOd = NovyPopis(this, "LabelOd", QStringLiteral("Od : "));
    MaskEditCisloMin = NoveCislice(this, "MaskEditCisloMin", 12);
    LabelDo = NovyPopis(this, "LabelDo", QStringLiteral("Do : "));
    MaskEditCisloMax = NoveCislice(this, "MaskEditCisloMax", 12);
    ButtonVyberCisRada = NoveTlacidlo(this, "ButtonVyberCisRada", QStringLiteral("Čiselná rada >>>"));
    PanelRocnik = panel("PanelRocnik");
    LabelRocnik = NovyPopis(this, "LabelRocnik", QStringLiteral("Rok narodenia : "));
    // Four characters, one year.
    MaskEditRocnik = NoveCislice(this, "MaskEditRocnik", 4);
    ButtonVyberRocnik = NoveTlacidlo(this, "ButtonVyberRocnik", QStringLiteral("Ročník narodenia >>>"));
    ButtonOdoberZviera = NoveTlacidlo(this, "ButtonOdoberZviera", QStringLiteral("<<< Odober zviera"));
    ButtonOdoberVsetky = NoveTlacidlo(this, "ButtonOdoberVsetky", QStringLiteral("<<< Odober všetky zvieratá "));
    PanelDatumPrisunu = panel("PanelDatumPrisunu");
    OdDatumPrisunu = NovyPopis(this, "OdDatumPrisunu", QStringLiteral("Od :"));
    DateTimePickerPrisunOd = NovyDatum(this, "DateTimePickerPrisunOd");
    DoDatumPrisunu = NovyPopis(this, "DoDatumPrisunu", QStringLiteral("Do :"));
    DateTimePickerPrisunDo = NovyDatum(this, "DateTimePickerPrisunDo");
    ButtonDatumPrisunu = NoveTlacidlo(this, "ButtonDatumPrisunu", QStringLiteral("Dátum prísunu >>>"));

    GroupBoxOdsuvaneZvierata = NovaSkupina(this, "GroupBoxOdsuvaneZvierata", QStringLiteral(" Zoznam zvierat na odsun "));
    ListBoxVyber = Pomenovany("ListBoxVyber", new QListWidget(this));
    LabelPocet = NovyPopis(this, "LabelPocet", QStringLiteral("Počet odsúvaných zvierat:"));
    // The count starts at 0, matching the empty list.
    LabelPocetZvierat = NovyPopis(this, "LabelPocetZvierat", QStringLiteral("0"));
}

void TFrameVyberZvierat::VytvorRozlozenie()
{
    auto *hladanie = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{LabelZviera, MaskEditZvieraStat, MaskEditZvieraCislo, ButtonVyhladaj})
        hladanie->addWidget(w);
    // Only the two-letter country field gets a fixed width; the number field beside it takes the
    // rest of the row.
    MaskEditZvieraStat->setFixedWidth(40);
    auto *naFarme = new QVBoxLayout(GroupBoxZvierataNaFarme);
    naFarme->addWidget(DBGridZvierataNaFarme, 1);
    naFarme->addLayout(hladanie);

    auto *rada = new QGridLayout(PanelCiselnaRada);
    rada->addWidget(LabelStat, 0, 0);
    rada->addWidget(EditStat, 0, 1);
    rada->addWidget(LabelOd, 1, 0);
    rada->addWidget(MaskEditCisloMin, 1, 1);
    rada->addWidget(LabelDo, 2, 0);
    rada->addWidget(MaskEditCisloMax, 2, 1);
    rada->addWidget(ButtonVyberCisRada, 3, 0, 1, 2);
    auto *rocnik = new QGridLayout(PanelRocnik);
    rocnik->addWidget(LabelRocnik, 0, 0);
    rocnik->addWidget(MaskEditRocnik, 0, 1);
    rocnik->addWidget(ButtonVyberRocnik, 1, 0, 1, 2);
    auto *prisun = new QGridLayout(PanelDatumPrisunu);
    prisun->addWidget(OdDatumPrisunu, 0, 0);
    prisun->addWidget(DateTimePickerPrisunOd, 0, 1);
    prisun->addWidget(DoDatumPrisunu, 1, 0);
    prisun->addWidget(DateTimePickerPrisunDo, 1, 1);
    prisun->addWidget(ButtonDatumPrisunu, 2, 0, 1, 2);
    auto *vyber = new QVBoxLayout(GroupBoxVyberZvierat);
    for (QWidget *w : std::initializer_list<QWidget *>{ButtonVyberZviera, ButtonVyberCelaFarma, PanelCiselnaRada,
                                                       PanelRocnik, ButtonOdoberZviera, ButtonOdoberVsetky,
                                                       PanelDatumPrisunu})
        vyber->addWidget(w);
    vyber->addStretch();

    auto *pocet = new QHBoxLayout;
    pocet->addWidget(LabelPocet);
    pocet->addWidget(LabelPocetZvierat);
    pocet->addStretch();
    auto *odsuvane = new QVBoxLayout(GroupBoxOdsuvaneZvierata);
    odsuvane->addWidget(ListBoxVyber, 1);
    odsuvane->addLayout(pocet);

    // The frame has no margins of its own, so it lines up with the window that holds it. The
    // farm's animals get 3 parts of the width, and the choice and the list 2 parts each.
    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(GroupBoxZvierataNaFarme, 3);
    frame->addWidget(GroupBoxVyberZvierat, 2);
    frame->addWidget(GroupBoxOdsuvaneZvierata, 2);

    // The layouts moved the controls into their groups: the tab order is set last.
    const QList<QWidget *> poradie{DBGridZvierataNaFarme, MaskEditZvieraStat, MaskEditZvieraCislo, ButtonVyhladaj,
                                   ButtonVyberZviera, ButtonVyberCelaFarma, EditStat, MaskEditCisloMin,
                                   MaskEditCisloMax, ButtonVyberCisRada, MaskEditRocnik, ButtonVyberRocnik,
                                   ButtonOdoberZviera, ButtonOdoberVsetky, DateTimePickerPrisunOd,
                                   DateTimePickerPrisunDo, ButtonDatumPrisunu, ListBoxVyber};
    // Each pair of neighbours in the list is chained. Starting at 1 links entry 0 to 1, 1 to 2 and
    // so on; a list of one entry or none sets nothing.
    for (qsizetype i = 1; i < poradie.size(); ++i)
        setTabOrder(poradie[i - 1], poradie[i]);
}

void TFrameVyberZvierat::PripojObsluhy()
{
    // The frame has no handlers of its own. All eight buttons are wired by the selection object.
    m_vyber->PripojTlacidla({ButtonVyhladaj, ButtonVyberZviera, ButtonOdoberZviera, ButtonVyberCelaFarma,
                             ButtonVyberCisRada, ButtonVyberRocnik, ButtonOdoberVsetky, ButtonDatumPrisunu});
}

// The farm is stored first so that the query built while the offer opens binds the new farm, not
// the previous one.
void TFrameVyberZvierat::PostavPonuku(int farmaId)
{
    // The list outlives the window and a change of farm; the save refuses
    // an animal that is not on the farm.
    m_farmaId = farmaId;
    // Only a TChybaSql is caught here; any other exception leaves this method before the offer
    // opens.
    try {
        PripravPoslednePohyby(m_dm.ADOCommandPohybyMax, farmaId);
    } catch (const TChybaSql &chyba) {
        // The offer opens all the same, from whatever the work table holds.
        UkazChybu(chyba.Text());
    }
    m_vyber->OtvorPonuku();
}

void TFrameVyberZvierat::ObnovPonuku()
{
    // The work table stays as the last PostavPonuku left it, so arrivals since then are not
    // reflected in it.
    m_vyber->OtvorPonuku();
}

void TFrameVyberZvierat::NastavDatumy()
{
    m_vyber->NastavDatumy();
}

void TFrameVyberZvierat::VycistiPolia()
{
    m_vyber->VycistiPolia();
}

QStringList TFrameVyberZvierat::Zoznam() const
{
    return m_vyber->Zoznam();
}

void TFrameVyberZvierat::Vyprazdni()
{
    m_vyber->Vyprazdni();
}

void TFrameVyberZvierat::UkazPolozku(int index)
{
    // The focus goes to the list after the row is set, so the keyboard acts on the selected entry.
    ListBoxVyber->setCurrentRow(index);
    ListBoxVyber->setFocus();
}
