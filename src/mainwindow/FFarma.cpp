/*
 * Builds the farm view: a group box titled with the current farm's number and name, holding a tab
 * widget whose six tabs are created here in the order of the TZalozka values, so that enum value
 * and tab index are the same number. The constructor wires the tabs together: saving the basic
 * data re-titles the box, the animal tab's status text is passed on as Stav, and a click on the
 * herd chart fills the movements tab and switches to it. The register, reporting-deadline and
 * herd-state tabs load each time they become current. ZobrazFarmu refreshes the other lists for
 * the farm held in m_hlavny.
 */
#include "FFarma.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "FFarmaZalozky.h"
#include "FStavStada.h"
#include "UOvladanie.h"
#include "USpolocne.h"
#include "USpravy.h"

// Texts of the filter check boxes when on and off, also used by the movements tab.
const QString FilterZapnuty = QStringLiteral("Filter zapnutý");
const QString FilterVypnuty = QStringLiteral("Filter vypnutý");
const QString TitulokChybyZalozky = QStringLiteral("Chyba");

// A named line edit for a tab; a length of zero or less keeps the default maximum length.
QLineEdit *EditZalozky(QWidget *rodic, const char *meno, int dlzka)
{
    auto *edit = Pomenovany(meno, new QLineEdit(rodic));
    if (dlzka > 0)
        edit->setMaxLength(dlzka);
    return edit;
}

// A named read-only grid for a tab that selects whole rows.
QTableView *MriezkaZalozky(QWidget *rodic, const char *meno)
{
    auto *mriezka = Pomenovany(meno, new QTableView(rodic));
    mriezka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mriezka->setSelectionBehavior(QAbstractItemView::SelectRows);
    return mriezka;
}

TZalozkaFarmy::TZalozkaFarmy(const char *meno, TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_hlavny(hlavny)
{
    setObjectName(QString::fromLatin1(meno));
}

TFrameFarma::TFrameFarma(TDataModuleHlavny &dm, TSpolocneUdaje &hlavny, TDataModuleZostavy &zostavy, QWidget *parent)
    : QWidget(parent), m_hlavny(hlavny)
{
    setObjectName(QStringLiteral("FrameFarma"));
    GroupBoxFarma = Pomenovany("GroupBoxFarma", new QGroupBox(this));
    PageControlFarma = Pomenovany("PageControlFarma", new QTabWidget(GroupBoxFarma));
    m_zaklUdaje = new TZalozkaZaklUdaje(dm, hlavny, PageControlFarma);
    m_zvierata = new TZalozkaZvierata(dm, hlavny, zostavy, PageControlFarma);
    m_pohyby = new TZalozkaPohyby(dm, hlavny, zostavy, PageControlFarma);
    m_register = new TZalozkaRegister(dm, hlavny, zostavy, PageControlFarma);
    m_terminy = new TZalozkaTerminy(dm, hlavny, PageControlFarma);
    auto *stavStada = Pomenovany("TabSheetStavStada", new QWidget(PageControlFarma));
    FrameStavStada = new TFrameStavStada(dm, stavStada);
    (new QVBoxLayout(stavStada))->addWidget(FrameStavStada);
    // The order of these addTab calls must match TZalozka, because setCurrentIndex and the
    // currentChanged handler below compare indexes with enum values.
    PageControlFarma->addTab(m_zaklUdaje, QStringLiteral("Základné údaje"));
    PageControlFarma->addTab(m_zvierata, QStringLiteral("Zvieratá"));
    PageControlFarma->addTab(m_pohyby, QStringLiteral("Pohyby"));
    PageControlFarma->addTab(m_register, QStringLiteral("Individuálny register"));
    PageControlFarma->addTab(m_terminy, QStringLiteral("Termíny hlásenia"));
    PageControlFarma->addTab(stavStada, QStringLiteral("Stav stáda"));

    connect(m_zaklUdaje, &TZalozkaZaklUdaje::Ulozene, this, ChranenaObsluha([this] { NastavNadpis(); }));
    connect(m_zvierata, &TZalozkaZvierata::Stav, this, ChranenaObsluha([this](const QString &text) { emit Stav(text); }));
    // The movements tab is filtered to the chart's month and kind before it is shown, so it never
    // shows its earlier list. Switching to Pohyby starts no reload in the currentChanged handler.
    connect(FrameStavStada, &TFrameStavStada::PohybyDruhu, this, [this](const QDate &mesiac, TDruhPohybu druh) {
        Chranene([=, this] {
            m_pohyby->ZobrazPohybyDruhu(mesiac, druh);
            PageControlFarma->setCurrentIndex(Pohyby);
        });
    });
    // These three tabs reload when they are selected. The herd state is drawn for the current farm
    // as of today.
    connect(PageControlFarma, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == IndRegister)
            Chranene([this] { m_register->TabSheetIndRegisterShow(); });
        else if (index == Terminy)
            Chranene([this] { m_terminy->OtvorTerminy(); });
        else if (index == StavStada)
            Chranene([this] { FrameStavStada->Zobraz(m_hlavny.AktFarmaID, QDate::currentDate()); });
    });

    (new QVBoxLayout(GroupBoxFarma))->addWidget(PageControlFarma);
    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->addWidget(GroupBoxFarma);
}

// The first tab is chosen before the lists are refreshed. The deadline and herd-state tabs are not
// refreshed here; they load when selected.
void TFrameFarma::ZobrazFarmu()
{
    PageControlFarma->setCurrentIndex(ZaklUdaje);
    m_zaklUdaje->OtvorFarmu();
    NastavNadpis();
    m_zvierata->Zobraz();
    m_pohyby->Zobraz();
    m_register->Zobraz();
    show();
}

void TFrameFarma::ZobrazZalozku(TZalozka zalozka)
{
    PageControlFarma->setCurrentIndex(zalozka);
}

void TFrameFarma::NastavNadpis()
{
    GroupBoxFarma->setTitle(QStringLiteral("Farma ") + m_hlavny.AktCisFarmy + QLatin1Char(' ') + m_hlavny.AktNazovFarmy);
}
