// The main window's tree of own farms and their animals, and the search in it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTreeWidget>

#include "DMHlavny.h"
#include "FHlavny.h"
#include "FFarma.h"
#include "FZviera.h"
#include "UHladanie.h"
#include "UIkony.h"
#include "USpravy.h"

namespace {

TDruhUzla DruhUzla(const QTreeWidgetItem *uzol)
{
    return static_cast<TDruhUzla>(uzol->data(0, Qt::UserRole).toInt());
}

// What a farm node keeps beside its kind: its farm's id, and whether its
// animals were read.
constexpr int IdFarmy = Qt::UserRole + 1;
constexpr int FarmaNaplnena = Qt::UserRole + 2;

QTreeWidgetItem *NovyUzol(const QString &text, TDruhUzla druh)
{
    auto *uzol = new QTreeWidgetItem(QStringList{text});
    uzol->setData(0, Qt::UserRole, static_cast<int>(druh));
    uzol->setIcon(0, IkonaUzla(druh));
    return uzol;
}

// A farm node reads "Farma: " and the farm number.
QString CisloFarmyUzla(const QTreeWidgetItem *farma)
{
    return farma->text(0).section(QLatin1Char(' '), 1);
}

} // namespace

void TFormHlavny::NacitajStrom()
{
    // The build lets pending events run between farms; a rebuild asked for
    // meanwhile (a window closed, say) follows once this one is complete
    // instead of tearing down the tree that is being built.
    if (m_stromSaStavia) {
        m_stromZnova = true;
        return;
    }
    const QScopedValueRollback stavia(m_stromSaStavia, true);
    do {
        m_stromZnova = false;
        PostavStrom();
    } while (m_stromZnova);
}

void TFormHlavny::PostavStrom()
{
    PanelStavu0->setText(QStringLiteral("Vyberám dáta pre farmy."));
    {
        // A rebuild selects nothing and shows nothing new on the right.
        const QSignalBlocker ticho(TreeViewZvierata);
        TreeViewZvierata->clear();
    }
    ProgressBarStrom->setRange(0, 0);
    ProgressBarStrom->setValue(0);
    StatusBarStrom->show();

    int pocetZvierat = 0;
    Chranene([&] {
        QTreeWidgetItem *koren = NovyUzol(QStringLiteral("Farmy"), TDruhUzla::Koren);
        TreeViewZvierata->addTopLevelItem(koren);
        koren->setExpanded(true);
        // The farms are read whole before the loop: a handler run between
        // farms may use the shared queries of the data module.
        const QList<TFarmaStromu> vlastneFarmy = FarmyStromu(m_dm.ADOConnectionVuradeDE());
        ProgressBarStrom->setMaximum(vlastneFarmy.size());
        int pocetFariem = 0;
        for (const TFarmaStromu &vlastna : vlastneFarmy) {
            QApplication::processEvents();
            QTreeWidgetItem *farma = NovyUzol(QStringLiteral("Farma: ") + vlastna.CisFarmy, TDruhUzla::Farma);
            farma->setData(0, IdFarmy, vlastna.Id);
            koren->addChild(farma);
            farma->setChildIndicatorPolicy(vlastna.Zvierat > 0 ? QTreeWidgetItem::ShowIndicator
                                                               : QTreeWidgetItem::DontShowIndicator);
            pocetZvierat += vlastna.Zvierat;
            ProgressBarStrom->setValue(++pocetFariem);
        }
        // A small herd opens whole; a big one opens the current farm, and
        // every other farm reads its animals when it is first opened.
        for (int i = 0; i < koren->childCount(); ++i) {
            QTreeWidgetItem *farma = koren->child(i);
            if (pocetZvierat <= NajviacZvieratOtvorenych ||
                CisloFarmyUzla(farma).compare(AktCisFarmy, Qt::CaseInsensitive) == 0) {
                NaplnFarmu(farma);
                farma->setExpanded(true);
            }
        }
    });
    StatusBarStrom->hide();
    PanelStavu0->setText(QStringLiteral("Počet zvierat: ") + QString::number(pocetZvierat));
}

void TFormHlavny::NaplnFarmu(QTreeWidgetItem *farma)
{
    if (DruhUzla(farma) != TDruhUzla::Farma || farma->data(0, FarmaNaplnena).toBool())
        return;
    QList<QTreeWidgetItem *> uzly;
    for (const TZvieraStromu &zviera : ZvierataStromu(m_dm.ADOConnectionVuradeDE(), farma->data(0, IdFarmy)))
        uzly << NovyUzol(zviera.Stat + QLatin1Char(' ') + zviera.Cislo,
                         zviera.Pohlavie == KodSamec ? TDruhUzla::Samec : TDruhUzla::Samica);
    farma->addChildren(uzly);
    farma->setData(0, FarmaNaplnena, true);
}

QTreeWidgetItem *TFormHlavny::UzolFarmy(const QString &cisFarmy) const
{
    QTreeWidgetItem *koren = TreeViewZvierata->topLevelItem(0);
    const QString text = QStringLiteral("Farma: ") + cisFarmy;
    for (int i = 0; koren && !cisFarmy.isEmpty() && i < koren->childCount(); ++i)
        if (koren->child(i)->text(0).compare(text, Qt::CaseInsensitive) == 0)
            return koren->child(i);
    return nullptr;
}

QTreeWidgetItem *TFormHlavny::UzolZvierata(const QString &cisFarmy, const QString &text)
{
    QTreeWidgetItem *farma = UzolFarmy(cisFarmy);
    if (!farma)
        return nullptr;
    NaplnFarmu(farma);
    for (int i = 0; i < farma->childCount(); ++i)
        if (farma->child(i)->text(0).compare(text, Qt::CaseInsensitive) == 0)
            return farma->child(i);
    return nullptr;
}

QTreeWidgetItem *TFormHlavny::NajdiUzol(QTreeWidget *strom, const QString &text)
{
    QList<QTreeWidgetItem *> naPrehladanie;
    for (int i = strom->topLevelItemCount() - 1; i >= 0; --i)
        naPrehladanie << strom->topLevelItem(i);
    while (!naPrehladanie.isEmpty()) {
        QTreeWidgetItem *uzol = naPrehladanie.takeLast();
        if (uzol->text(0).compare(text, Qt::CaseInsensitive) == 0)
            return uzol;
        for (int i = uzol->childCount() - 1; i >= 0; --i)
            naPrehladanie << uzol->child(i);
    }
    return nullptr;
}

void TFormHlavny::VyberAktFarmu()
{
    if (QTreeWidgetItem *farma = NajdiUzol(TreeViewZvierata, QStringLiteral("Farma: ") + AktCisFarmy)) {
        TreeViewZvierata->setFocus();
        TreeViewZvierata->setCurrentItem(farma);
    }
}

void TFormHlavny::TreeViewZvierataChange(QTreeWidgetItem *uzol)
{
    if (!uzol)
        return;
    SkryPohlady();
    switch (DruhUzla(uzol)) {
    case TDruhUzla::Koren:
        return;
    case TDruhUzla::Farma:
        ZmenAktFarmu(CisloFarmyUzla(uzol));
        FrameFarma->ZobrazFarmu();
        break;
    case TDruhUzla::Samec:
    case TDruhUzla::Samica:
        HladaneZviera = uzol->text(0);
        ZmenAktFarmu(CisloFarmyUzla(uzol->parent()));
        FrameZviera->ZobrazZviera();
        break;
    }
}

void TFormHlavny::EditHladajStatExit()
{
    EditHladajStat->setText(EditHladajStat->text().toUpper());
}

void TFormHlavny::EditHladajJCNARVExit()
{
    // Unlike the entry windows, the search pads even an empty or blank number.
    EditHladajJCNARV->setText(EditHladajJCNARV->text().rightJustified(DlzkaCisla, QLatin1Char('0')));
}

void TFormHlavny::BitBtnHladajClick()
{
    if (EditHladajStat->text().trimmed().isEmpty())
        EditHladajStat->setText(DomaciStat);
    HladaneZviera = EditHladajStat->text() + QLatin1Char(' ') + EditHladajJCNARV->text();
    QTreeWidgetItem *uzol = NajdiUzol(TreeViewZvierata, HladaneZviera);
    // A farm not opened yet reads its animals when the register puts the animal there.
    if (!uzol)
        uzol = UzolZvierata(
            VlastnaFarmaZvierata(m_dm.ADOConnectionVuradeDE(), EditHladajStat->text(), EditHladajJCNARV->text()),
            HladaneZviera);
    if (uzol) {
        TreeViewZvierata->setFocus();
        TreeViewZvierata->setCurrentItem(uzol);
        EditHladajStat->clear();
        EditHladajJCNARV->clear();
    } else {
        UkazSpravu(QStringLiteral("Nenašiel som zviera s ušným číslom ") + HladaneZviera, QString(),
                   TIkona::Informacia);
    }
}
