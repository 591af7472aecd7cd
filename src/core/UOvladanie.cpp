#include "UOvladanie.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QAbstractItemView>

#include "UDatum.h"
#include "UFormaty.h"
#include "UChyba.h"
#include "USchema.h"
#include "USpolocne.h"
#include "USpravy.h"

namespace {

bool PrijimaTab(QWidget *w, QWidget *okno)
{
    // Qt leaves the tab focus of a group's radio buttons with the one checked
    // when it last looked, not with the one checked now: the group's own rule
    // (ZastupujeSkupinu) decides for them.
    const bool tab = qobject_cast<QRadioButton *>(w) ? w->focusPolicy() != Qt::NoFocus
                                                     : bool(w->focusPolicy() & Qt::TabFocus);
    return w != okno && tab && !w->focusProxy() && w->isEnabled() && w->isVisibleTo(okno) && okno->isAncestorOf(w);
}

// The radio buttons that exclude each other with `volba`: its button group,
// else its auto-exclusive siblings.
QList<QAbstractButton *> SkupinaVolby(QRadioButton *volba)
{
    if (volba->group())
        return volba->group()->buttons();
    QList<QAbstractButton *> skupina;
    if (!volba->autoExclusive() || !volba->parentWidget())
        return {volba};
    for (auto *r : volba->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
        if (r->autoExclusive())
            skupina << r;
    }
    return skupina;
}

// A radio button takes the focus for its group: the checked one, or the first
// of the group in tab order while none is checked.
bool ZastupujeSkupinu(QWidget *w, QWidget *okno)
{
    auto *volba = qobject_cast<QRadioButton *>(w);
    if (!volba || volba->isChecked())
        return true;
    const QList<QAbstractButton *> skupina = SkupinaVolby(volba);
    const bool zvolena = std::any_of(skupina.begin(), skupina.end(), [okno](QAbstractButton *b) {
        return b->isChecked() && PrijimaTab(b, okno);
    });
    if (zvolena)
        return false;
    for (QWidget *p = w->previousInFocusChain(); p && p != w; p = p->previousInFocusChain()) {
        if (skupina.contains(p) && PrijimaTab(p, okno))
            return false;
        if (!skupina.contains(p))
            break;
    }
    return true;
}

class TFilterEnter final : public QObject
{
public:
    explicit TFilterEnter(QWidget *okno) : QObject(okno), m_okno(okno) {}

    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::KeyPress)
            return false;
        const int kluc = static_cast<QKeyEvent *>(udalost)->key();
        if (kluc != Qt::Key_Return && kluc != Qt::Key_Enter)
            return false;
        auto *widget = qobject_cast<QWidget *>(objekt);
        // Enter in an open list or calendar picks there.
        if (!widget || widget != QApplication::focusWidget() || !m_okno->isAncestorOf(widget) ||
            QApplication::activePopupWidget())
            return false;
        if (QWidget *dalsi = DalsiOvladac(m_okno, widget))
            dalsi->setFocus(Qt::TabFocusReason);
        // The key itself does nothing more: a button, a check box or a combo
        // box that got it would act on it.
        return true;
    }

private:
    QWidget *m_okno;
};

// An empty masked edit holds at most the mask's literal separators and blanks.
bool JeBezZnakov(const QString &text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

class TFilterMaskEdit final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::MouseButtonPress)
            return false;
        auto *edit = static_cast<QLineEdit *>(objekt);
        if (!JeBezZnakov(edit->text()))
            return false;
        edit->setFocus(Qt::MouseFocusReason);
        edit->deselect();
        edit->setCursorPosition(0);
        return true;
    }
};

// Set on a window while one of its exit handlers runs, or while an action
// moves the focus itself: no exit handler of the window starts meanwhile.
constexpr const char *bezOdchodov = "vuradede_bezOdchodov";

class TFilterOdchodu final : public QObject
{
public:
    explicit TFilterOdchodu(QWidget *ovladac) : QObject(ovladac), m_ovladac(ovladac) {}

    // The control's one filter, made on its first handler.
    static TFilterOdchodu &Pre(QWidget *ovladac)
    {
        for (QObject *dieta : ovladac->children()) {
            if (auto *filter = dynamic_cast<TFilterOdchodu *>(dieta))
                return *filter;
        }
        auto *filter = new TFilterOdchodu(ovladac);
        ovladac->installEventFilter(filter);
        return *filter;
    }

    std::function<bool()> Straz;
    std::vector<std::function<void()>> Obsluhy;  // each through Chranene

    bool eventFilter(QObject *, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::FocusOut)
            return false;
        QWidget *okno = m_ovladac->window();
        // A window that is closed or torn down leaves no field: its focus goes
        // away without the user having finished a field.
        if (!okno->isVisible() || okno->property(bezOdchodov).toBool() || !IdeNaInePole(okno))
            return false;
        okno->setProperty(bezOdchodov, true);
        // A handler that throws must not leave every exit of the window switched off.
        const auto koniec = qScopeGuard([okno] { okno->setProperty(bezOdchodov, false); });
        bool prijate = true;
        if (Straz && !Chranene([&] { prijate = Straz(); }))
            return false;
        // Each handler was given with its caption, wrapped in the error boundary.
        for (const auto &obsluha : Obsluhy) {
            if (!prijate)
                break;
            obsluha();
        }
        return false;
    }

private:
    // The focus has gone to another field of the window: not to the control's
    // own popup, another window, a popup, or nowhere.
    bool IdeNaInePole(QWidget *okno) const
    {
        QWidget *novy = QApplication::focusWidget();
        return novy && novy != m_ovladac && novy->window() == okno && !m_ovladac->isAncestorOf(novy) &&
               !QApplication::activePopupWidget();
    }

    QWidget *m_ovladac;
};

} // namespace

TBezOdchodov::TBezOdchodov(QWidget *okno)
    : m_okno(okno), m_predtym(okno->property(bezOdchodov).toBool())
{
    m_okno->setProperty(bezOdchodov, true);
}

TBezOdchodov::~TBezOdchodov()
{
    m_okno->setProperty(bezOdchodov, m_predtym);
}

void PriOdchode(QWidget *ovladac, const QString &titulok, std::function<void()> obsluha)
{
    TFilterOdchodu::Pre(ovladac).Obsluhy.push_back(ChranenaObsluha(std::move(obsluha), titulok));
}

void StrazOdchodu(QWidget *ovladac, std::function<bool()> kontrola)
{
    TFilterOdchodu::Pre(ovladac).Straz = std::move(kontrola);
}

QWidget *DalsiOvladac(QWidget *okno, QWidget *od)
{
    for (QWidget *w = od->nextInFocusChain(); w && w != od; w = w->nextInFocusChain()) {
        if (PrijimaTab(w, okno) && ZastupujeSkupinu(w, okno))
            return w;
    }
    return nullptr;
}

void PosunNaEnter(QWidget *okno)
{
    auto *filter = new TFilterEnter(okno);
    const auto widgety = okno->findChildren<QWidget *>();
    for (QWidget *w : widgety) {
        w->installEventFilter(filter);
        if (auto *tlacidlo = qobject_cast<QPushButton *>(w)) {
            tlacidlo->setAutoDefault(false);
            tlacidlo->setDefault(false);
        }
    }
}

void PoziciaMaskEdit(QLineEdit *edit)
{
    edit->installEventFilter(new TFilterMaskEdit(edit));
}

void VelkePismena(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const int kurzor = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(kurzor);
    });
}

void DoplnNuly(QLineEdit *edit)
{
    const QString doplnene = DoplnNuly(edit->text());
    if (doplnene != edit->text())
        edit->setText(doplnene);
}

QGroupBox *NovaSkupina(QWidget *okno, const char *meno, const QString &titulok)
{
    return Pomenovany(meno, new QGroupBox(titulok, okno));
}

QLabel *NovyPopis(QWidget *okno, const char *meno, const QString &text)
{
    return Pomenovany(meno, new QLabel(text, okno));
}

QPushButton *NoveTlacidlo(QWidget *okno, const char *meno, const QString &text)
{
    return Pomenovany(meno, new QPushButton(text, okno));
}

TDatum *NovyDatum(QWidget *okno, const char *meno)
{
    return Pomenovany(meno, new TDatum(okno));
}

QLineEdit *NoveCislice(QWidget *okno, const char *meno, int dlzka)
{
    auto *e = Pomenovany(meno, new QLineEdit(okno));
    e->setMaxLength(dlzka);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(dlzka)), e));
    PoziciaMaskEdit(e);
    return e;
}

namespace {

void Viaz(QLineEdit *edit, const QSqlDatabase &db, const QString &t, const QString &s)
{
    const TDefiniciaStlpca definicia = DefiniciaStlpca(db, t, s);
    edit->setProperty(VlastnostStlpca, t + QLatin1Char('.') + s);
    QString cislice;
    switch (definicia.Druh) {
    case TDefiniciaStlpca::TDruh::Text: edit->setMaxLength(definicia.Dlzka); break;
    case TDefiniciaStlpca::TDruh::Datum: edit->setMaxLength(int(FormatZobraz.KratkyDatum.size())); break;
    case TDefiniciaStlpca::TDruh::CeleCislo:
        edit->setMaxLength(definicia.Dlzka);
        cislice = QStringLiteral("[0-9]{0,%1}").arg(definicia.Dlzka);
        break;
    case TDefiniciaStlpca::TDruh::DesatinneCislo: {
        const int cele = definicia.Dlzka - definicia.Desatinne;
        edit->setMaxLength(definicia.Dlzka + 1);
        cislice = QStringLiteral("[0-9]{0,%1}([.,][0-9]{0,%2})?").arg(cele).arg(definicia.Desatinne);
        break;
    }
    case TDefiniciaStlpca::TDruh::Ine: throw TChyba(QStringLiteral("Pole nemožno viazať na stĺpec ") + t + QLatin1Char('.') + s);
    }
    if (!cislice.isEmpty())
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(cislice), edit));
}

// A cell's editor bound to the cell's column of the grid's table.
class TEditorStlpca : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *rodic, const QStyleOptionViewItem &volby, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(rodic, volby, index);
        auto *edit = qobject_cast<QLineEdit *>(editor);
        const auto *tabulka = qobject_cast<const QSqlTableModel *>(index.model());
        if (edit && tabulka)
            Chranene([&] { Viaz(edit, tabulka->database(), tabulka->tableName(), tabulka->record().fieldName(index.column())); });
        return editor;
    }
};

} // namespace

void ViazNaStlpec(QLineEdit *edit, const QSqlDatabase &db, const char *tabulka, const char *stlpec)
{
    Viaz(edit, db, QString::fromLatin1(tabulka), QString::fromLatin1(stlpec));
}

void ViazBunkyNaStlpce(QAbstractItemView *mriezka)
{
    mriezka->setItemDelegate(new TEditorStlpca(mriezka));
}

void TRiadkyFormulara::Pridaj(const QString &popis, std::initializer_list<QWidget *> ovladace)
{
    if (!popis.isEmpty())
        m_mriezka->addWidget(new QLabel(popis, m_okno), m_riadok, m_prvyStlpec);
    int stlpec = m_prvyStlpec + 1;
    for (QWidget *ovladac : ovladace)
        m_mriezka->addWidget(ovladac, m_riadok, stlpec++);
    ++m_riadok;
}
