/*
 * Creates the widgets shared by the two batch windows as children of `okno` and returns pointers
 * to them in a TOvladaceDavky. Object names come from the field names, so both windows name them
 * alike. Only the captions in TPopisyDavky differ. No layout is made here; each window arranges
 * the widgets itself. OvladaceVyberu and TlacidlaVyberu then pick out the subsets that the animal
 * picker works with.
 */
#include "UOvladaceDavky.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>

#include "UDatum.h"
#include "UOvladanie.h"

namespace {

// A masked edit: its mask becomes a length and a validator, with the caret rule.
QLineEdit *Maska(QWidget *okno, const char *meno, int dlzka, const QString &znaky)
{
    auto *e = Pomenovany(meno, new QLineEdit(okno));
    // The length caps the whole input, and the validator limits which characters fit where.
    e->setMaxLength(dlzka);
    // The validator is parented to the edit, so it is deleted with it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(znaky), e));
    PoziciaMaskEdit(e);
    return e;
}

} // namespace

TOvladaceDavky VytvorOvladaceDavky(QWidget *okno, const TPopisyDavky &popisy)
{
    TOvladaceDavky o;
    o.GroupBoxZvierataBezMajitela = NovaSkupina(okno, "GroupBoxZvierataBezMajitela", popisy.Ponuka);
    o.DBGridPonuka = Pomenovany("DBGridPonuka", new QTableView(okno));
    // The offer is read-only and selects one whole row at a time; row numbers are hidden.
    o.DBGridPonuka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    o.DBGridPonuka->setSelectionBehavior(QAbstractItemView::SelectRows);
    o.DBGridPonuka->setSelectionMode(QAbstractItemView::SingleSelection);
    o.DBGridPonuka->verticalHeader()->hide();
    o.LabelPocetvponuke = NovyPopis(okno, "LabelPocetvponuke", QStringLiteral("Počet zvierat v ponuke : "));
    // Both counts start at "0" until a list is loaded.
    o.LabelPocet1 = NovyPopis(okno, "LabelPocet1", QStringLiteral("0"));

    o.GroupBoxHladaj = NovaSkupina(okno, "GroupBoxHladaj", QStringLiteral("Vyhľadaj zviera"));
    // Up to two letters, shown in upper case.
    o.MaskEditZvieraStat = Maska(okno, "MaskEditZvieraStat", 2, QStringLiteral("[A-Za-z]{0,2}"));
    VelkePismena(o.MaskEditZvieraStat);
    o.MaskEditZvieraCislo = NoveCislice(okno, "MaskEditZvieraCislo", 12);
    o.ButtonVyhladaj = NoveTlacidlo(okno, "ButtonVyhladaj", QStringLiteral("Vyhľadaj"));

    o.GroupBoxFilter = NovaSkupina(okno, "GroupBoxFilter", popisy.Filter);
    o.LabelDatumPrisunu = NovyPopis(okno, "LabelDatumPrisunu", popisy.DatumPrisunu);
    o.DateTimePicker1 = NovyDatum(okno, "DateTimePicker1");
    o.LabelFarma = NovyPopis(okno, "LabelFarma", QStringLiteral("Z farmy :"));
    // A farm number is up to three letters or digits followed by up to three digits. "ABC123"
    // fits, but "123ABC" does not, because the trailing letters can fall only into the digit part.
    o.MaskEditFarma = Maska(okno, "MaskEditFarma", 6, QStringLiteral("[A-Za-z0-9]{0,3}[0-9]{0,3}"));
    VelkePismena(o.MaskEditFarma);

    o.GroupBoxVyber = NovaSkupina(okno, "GroupBoxVyber", QStringLiteral("Výber zvierat"));
    o.ButtonVyberZviera = NoveTlacidlo(okno, "ButtonVyberZviera", QStringLiteral("Pridaj zviera > > >"));
    o.ButtonOdoberZviera = NoveTlacidlo(okno, "ButtonOdoberZviera", QStringLiteral("< < < Odober zviera"));
    o.ButtonVyberVsetky = NoveTlacidlo(okno, "ButtonVyberVsetky", popisy.VyberVsetky);
    o.ButtonOdoberVsetky = NoveTlacidlo(okno, "ButtonOdoberVsetky", QStringLiteral("< < < Odober všetky "));
    o.LabelStat = NovyPopis(okno, "LabelStat", QStringLiteral("Štát :"));
    o.EditStat = Pomenovany("EditStat", new QLineEdit(okno));
    // Unlike MaskEditZvieraStat, this edit has no validator; only its length and upper-case
    // display are set.
    o.EditStat->setMaxLength(2);
    VelkePismena(o.EditStat);
    o.LabelOd = NovyPopis(okno, "LabelOd", QStringLiteral("Od : "));
    o.MaskEditCisloMin = NoveCislice(okno, "MaskEditCisloMin", 12);
    o.LabelDo = NovyPopis(okno, "LabelDo", QStringLiteral("Do : "));
    o.MaskEditCisloMax = NoveCislice(okno, "MaskEditCisloMax", 12);
    o.ButtonVyberCisRada = NoveTlacidlo(okno, "ButtonVyberCisRada", QStringLiteral("Čiselná rada >>>"));

    o.GroupBoxZoznam = NovaSkupina(okno, "GroupBoxZoznam", QStringLiteral("Zoznam vybraných zvierat"));
    o.ListBoxVybraneZvierata = Pomenovany("ListBoxVybraneZvierata", new QListWidget(okno));
    o.LabelpocetVyberu = NovyPopis(okno, "LabelpocetVyberu", QStringLiteral("Počet vybraných zvierat : "));
    o.LabelPocet2 = NovyPopis(okno, "LabelPocet2", QStringLiteral("0"));
    return o;
}

TOvladaceVyberu OvladaceVyberu(const TOvladaceDavky &o)
{
    TOvladaceVyberu v;
    v.Ponuka = o.DBGridPonuka;
    v.Vyber = o.ListBoxVybraneZvierata;
    // Pocet is the chosen list's count (LabelPocet2), not the offer's.
    v.Pocet = o.LabelPocet2;
    v.HladajStat = o.MaskEditZvieraStat;
    v.HladajCislo = o.MaskEditZvieraCislo;
    v.RadaStat = o.EditStat;
    v.RadaMin = o.MaskEditCisloMin;
    v.RadaMax = o.MaskEditCisloMax;
    return v;
}

// ButtonVyberVsetky is left out here as well.
TTlacidlaVyberu TlacidlaVyberu(const TOvladaceDavky &o)
{
    TTlacidlaVyberu t;
    t.Vyhladaj = o.ButtonVyhladaj;
    t.PridajZviera = o.ButtonVyberZviera;
    t.OdoberZviera = o.ButtonOdoberZviera;
    t.CiselnaRada = o.ButtonVyberCisRada;
    t.OdoberVsetky = o.ButtonOdoberVsetky;
    return t;
}
