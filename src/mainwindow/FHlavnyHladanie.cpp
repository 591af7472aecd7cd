// The main window's search as the user types: every animal ever kept on an
// own farm, found by the end of its ear tag, with where it is now.
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "DMHlavny.h"
#include "FHlavny.h"
#include "FZviera.h"
#include "UExportMriezky.h"
#include "UOvladanie.h"
#include "USpravy.h"

namespace {

// The keys of the search field that work the list below it, so that the
// typing never leaves the field.
class TKlavesyHladania : public QObject
{
public:
    // The handler gets each pressed key and returns true when it used it.
    TKlavesyHladania(QObject *rodic, std::function<bool(int)> obsluha) : QObject(rodic), m_obsluha(std::move(obsluha)) {}

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        // A key the handler used is consumed, so the line edit never sees it; every other event
        // goes on as usual.
        if (udalost->type() == QEvent::KeyPress && m_obsluha(static_cast<QKeyEvent *>(udalost)->key()))
            return true;
        return QObject::eventFilter(objekt, udalost);
    }

private:
    std::function<bool(int)> m_obsluha;
};

// The list is at most this many rows high; further results scroll.
constexpr int RiadkovZoznamu = 12;

} // namespace

void TFormHlavny::VytvorHladanie()
{
    QToolBar *lista = addToolBar(QStringLiteral("Hľadanie"));
    lista->setObjectName(QStringLiteral("ToolBarHladanie"));
    lista->setMovable(false);
    lista->addWidget(new QLabel(QStringLiteral(" Hľadaj zviera: "), lista));
    EditHladajZviera = Pomenovany("EditHladajZviera", new QLineEdit(lista));
    EditHladajZviera->setPlaceholderText(QStringLiteral("koniec ušného čísla, napr. 1234 alebo SK 1234"));
    EditHladajZviera->setClearButtonEnabled(true);
    EditHladajZviera->setMinimumWidth(280);
    lista->addWidget(EditHladajZviera);

    // The list floats over the window under the field; it takes no focus,
    // so the field keeps the typing while the list follows it.
    PanelNajdene = Pomenovany("PanelNajdene", new QFrame(this));
    // The frame is a child of the window outside any layout, so it needs its own background to
    // paint over the widgets beneath it.
    PanelNajdene->setFrameShape(QFrame::Box);
    PanelNajdene->setAutoFillBackground(true);
    TreeViewNajdene = Pomenovany("TreeViewNajdene", new QTreeWidget(PanelNajdene));
    TreeViewNajdene->setHeaderLabels(
        {QStringLiteral("Zviera"), QStringLiteral("Kde je teraz"), QStringLiteral("Posledný pohyb")});
    TreeViewNajdene->setRootIsDecorated(false);
    TreeViewNajdene->setUniformRowHeights(true);
    // With no focus the list never takes the typing from the field, and the focus handler below
    // does not hide it.
    TreeViewNajdene->setFocusPolicy(Qt::NoFocus);
    TreeViewNajdene->header()->setStretchLastSection(true);
    TreeViewNajdene->setColumnWidth(0, 130);
    TreeViewNajdene->setColumnWidth(1, 330);
    LabelNajdene = Pomenovany("LabelNajdene", new QLabel(PanelNajdene));
    LabelNajdene->setWordWrap(true);
    auto *rozlozenie = new QVBoxLayout(PanelNajdene);
    rozlozenie->setContentsMargins(2, 2, 2, 2);
    rozlozenie->addWidget(TreeViewNajdene, 1);
    rozlozenie->addWidget(LabelNajdene);
    // It takes no focus either, so that the list stays while it writes.
    QPushButton *export_ = TlacidloExportu(TreeViewNajdene, QStringLiteral("Hladanie"), m_dm.Nastavenia().Koren, PanelNajdene);
    // Clicking export would otherwise move the focus and hide the list before it writes.
    export_->setFocusPolicy(Qt::NoFocus);
    rozlozenie->addWidget(export_, 0, Qt::AlignRight);
    // Hidden until the first search.
    PanelNajdene->hide();

    // textEdited, not textChanged: only the user's typing starts a search, so clearing the field
    // in VyberNajdene does not search again.
    connect(EditHladajZviera, &QLineEdit::textEdited, this, ChranenaObsluha([this] { EditHladajZvieraChange(); }));
    connect(TreeViewNajdene, &QTreeWidget::itemClicked, this, ChranenaObsluha([this](QTreeWidgetItem *riadok) {
        VyberNajdene(TreeViewNajdene->indexOfTopLevelItem(riadok));
    }));
    EditHladajZviera->installEventFilter(new TKlavesyHladania(EditHladajZviera, [this](int klaves) {
        // While no list shows, every key goes to the field as usual.
        if (!PanelNajdene->isVisible())
            return false;
        // -1 when no row is current.
        const int riadok = TreeViewNajdene->indexOfTopLevelItem(TreeViewNajdene->currentItem());
        switch (klaves) {
        case Qt::Key_Down:
        case Qt::Key_Up:
            // topLevelItem returns nullptr past either end, so the first and last rows stay
            // current; the key is consumed anyway.
            if (QTreeWidgetItem *dalsi = TreeViewNajdene->topLevelItem(riadok + (klaves == Qt::Key_Down ? 1 : -1)))
                TreeViewNajdene->setCurrentItem(dalsi);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With no current row riadok is -1, and VyberNajdene returns at once.
            Chranene([&] { VyberNajdene(riadok); });
            return true;
        case Qt::Key_Escape:
            PanelNajdene->hide();
            return true;
        default:
            return false;
        }
    }));
    // The list goes away as soon as the user works elsewhere.
    connect(qApp, &QApplication::focusChanged, PanelNajdene, ChranenaObsluha([this](QWidget *, QWidget *teraz) {
        // Any focus that lands outside the search field hides the list.
        if (teraz != EditHladajZviera)
            PanelNajdene->hide();
    }));
}

void TFormHlavny::EditHladajZvieraChange()
{
    // The old results go before anything else, so a blank or invalid text never shows them.
    TreeViewNajdene->clear();
    m_najdene.clear();
    const QString text = EditHladajZviera->text();
    if (text.trimmed().isEmpty()) {
        PanelNajdene->hide();
        return;
    }
    const std::optional<THladaneCislo> hladane = HladaneCislo(text);
    // Text that is not an ear-tag ending shows only a hint, in a list one row high.
    if (!hladane) {
        LabelNajdene->setText(
            QStringLiteral("Zadajte koniec ušného čísla (číslice), prípadne so štátom pred ním, napr. SK 1234."));
        UkazNajdene();
        return;
    }
    const TVysledokHladania vysledok = HladajZvierata(m_dm.ADOConnectionVuradeDE(), *hladane);
    m_najdene = vysledok.Zvierata;
    QList<QTreeWidgetItem *> riadky;
    for (const TZvieraHladania &zviera : std::as_const(m_najdene))
        riadky << new QTreeWidgetItem(
            QStringList{TextZvierata(zviera), KdeJeZviera(zviera, AktFarmaID), PoslednyPohyb(zviera)});
    TreeViewNajdene->addTopLevelItems(riadky);
    // The first row becomes current so that Enter opens it at once.
    if (!riadky.isEmpty())
        TreeViewNajdene->setCurrentItem(riadky.first());
    // State "SK" and ending "1234" give "SK 1234"; without a state only "1234".
    const QString koniec = (hladane->Stat.isEmpty() ? QString() : hladane->Stat + QLatin1Char(' ')) + hladane->Koniec;
    if (m_najdene.isEmpty())
        LabelNajdene->setText(QStringLiteral("Nenašiel som žiadne zviera s ušným číslom končiacim na ") + koniec +
                              QLatin1Char('.'));
    else if (vysledok.Dalsie)
        LabelNajdene->setText(QStringLiteral("Zobrazených je prvých %1 zvierat; ďalšie nájdete po zadaní ďalších číslic.")
                                  .arg(NajviacNajdenych));
    else
        LabelNajdene->setText(QStringLiteral("Nájdené zvieratá: %1").arg(m_najdene.size()));
    UkazNajdene();
}

void TFormHlavny::UkazNajdene()
{
    // At least one row even for no results, at most twelve: 0 results give 1 row, 30 give 12.
    const int riadkov = std::clamp(int(m_najdene.size()), 1, RiadkovZoznamu);
    // Header, then each row at one and a half lines, then the label and export button, plus 20 for
    // margins; a 16-pixel font and 5 rows give 120 for the rows.
    const int vyska = TreeViewNajdene->header()->sizeHint().height() +
                      riadkov * TreeViewNajdene->fontMetrics().height() * 3 / 2 + LabelNajdene->sizeHint().height() +
                      PanelNajdene->findChild<QPushButton *>()->sizeHint().height() + 20;
    // At most 720 pixels wide, and never wider than the window.
    const int sirka = std::min(720, width());
    QPoint miesto = EditHladajZviera->mapTo(this, QPoint(0, EditHladajZviera->height()));
    // Shifted left if needed to stay inside the window: a 1000-pixel window and a 720-pixel list
    // allow x from 0 to 280.
    miesto.setX(std::clamp(miesto.x(), 0, std::max(0, width() - sirka)));
    PanelNajdene->setGeometry(QRect(miesto, QSize(sirka, vyska)));
    // Raised above the other children of the window, which it overlaps.
    PanelNajdene->raise();
    PanelNajdene->show();
}

void TFormHlavny::VyberNajdene(int riadok)
{
    // Covers -1 from Enter with no current row and any row past the results.
    if (riadok < 0 || riadok >= m_najdene.size())
        return;
    // Copied, as m_najdene is cleared below.
    const TZvieraHladania zviera = m_najdene.at(riadok);
    PanelNajdene->hide();
    // clear() emits no textEdited, so no new search starts.
    EditHladajZviera->clear();
    TreeViewNajdene->clear();
    m_najdene.clear();
    OtvorNajdene(zviera);
}

void TFormHlavny::OtvorNajdene(const TZvieraHladania &zviera)
{
    const QString text = TextZvierata(zviera);
    TreeViewZvierata->setFocus();
    // An animal on an own farm is a node of that farm: selecting it opens
    // everything as a click in the tree does.
    if (QTreeWidgetItem *uzol = zviera.FarmaId != 0 ? UzolZvierata(zviera.FarmaZvierata, text) : nullptr) {
        // Selecting the node that is already current emits no change, so the handler is called
        // directly.
        if (TreeViewZvierata->currentItem() == uzol)
            TreeViewZvierataChange(uzol);
        else
            TreeViewZvierata->setCurrentItem(uzol);
        return;
    }
    // An animal that left has no node: the farm it left is selected (and
    // becomes current), and the animal view takes the farm view's place.
    if (QTreeWidgetItem *farma = UzolFarmy(FarmaOtvorenia(zviera))) {
        TreeViewZvierata->setCurrentItem(farma);
    } else {
        // Blocked so that clearing the selection does not run TreeViewZvierataChange.
        const QSignalBlocker ticho(TreeViewZvierata);
        TreeViewZvierata->setCurrentItem(nullptr);
    }
    // The farm view that selecting the farm may show is hidden, so the animal view takes its
    // place.
    SkryPohlady();
    HladaneZviera = text;
    FrameZviera->ZobrazZviera();
}
