/*
 * The main window: a top strip with the current farm and date, a left panel with the animal tree
 * and an ear-tag search, and a right panel where the farm and animal views take the background
 * picture's place. The constructor builds the layout before anything writes to its labels,
 * registers the window as shared data with the data module, then creates the dialogs, the views
 * (which need the dialogs' reports module), the menu and the search. On the first show FormShow
 * creates a first farm when needed, restores the stored current farm and reads the tree. The
 * current farm is AktCisFarmy, AktFarmaID and AktNazovFarmy; NastavAktFarmu sets them,
 * ZmenAktFarmu also stores them, and closing runs the backups unless KoniecBezZalohy is set.
 */
#include "FHlavny.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <algorithm>

#include "DMHlavny.h"
#include "FFarma.h"
#include "FHlavnyDialogy.h"
#include "FPrvaFarma.h"
#include "FUvodny.h"
#include "FZviera.h"
#include "UOvladanie.h"
#include "UPracoviska.h"
#include "USpravy.h"
#include "UTitulky.h"

TFormHlavny::TFormHlavny(TDataModuleHlavny &dm, QWidget *parent)
    : QMainWindow(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FormHlavny"));
    setGeometry(15, 10, 950, 720);
    VytvorRozlozenie();
    // PanelStavu1 exists only after VytvorRozlozenie, so this order must stay.
    PanelStavu1->setText(QStringLiteral("Verzia programu: ") + m_dm.Verzia + QStringLiteral(",  ") + m_dm.DatumVerzie);
    // The window is the data module's shared data from here until the destructor resets it.
    m_dm.NastavSpolocne(this);
    // The dialogs come before VytvorPohlady, which hands their reports module to the farm view.
    m_dialogy = std::make_unique<TDialogy>(m_dm, *this);
    VytvorPohlady();
    VytvorMenu();
    VytvorHladanie();
}

TFormHlavny::~TFormHlavny()
{
    // The data module stops pointing at a window that is being destroyed.
    m_dm.NastavSpolocne(nullptr);
}

void TFormHlavny::VytvorRozlozenie()
{
    PanelHorny = new QFrame(this);
    PanelHorny->setObjectName(QStringLiteral("PanelHorny"));
    PanelHorny->setStyleSheet(QStringLiteral("#PanelHorny { background: #808080; } QLabel { color: white; }"));
    auto *nazov = new QLabel(QStringLiteral("RUVENA HD"), PanelHorny);
    nazov->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    LabelVyber = new QLabel(PanelHorny);
    LabelVyber->setObjectName(QStringLiteral("LabelVyber"));
    LabelDatum = new QLabel(PanelHorny);
    LabelDatum->setObjectName(QStringLiteral("LabelDatum"));
    auto *horny = new QHBoxLayout(PanelHorny);
    horny->setContentsMargins(9, 2, 9, 2);  // the room goes to the views below
    horny->addWidget(nazov);
    horny->addSpacing(30);
    horny->addWidget(LabelVyber);
    horny->addStretch();
    horny->addWidget(LabelDatum);

    // Left: the tree, the strip that shows the progress of its building, the search.
    auto *panelLavy = new QWidget(this);
    panelLavy->setObjectName(QStringLiteral("PanelLavy"));
    TreeViewZvierata = new QTreeWidget(panelLavy);
    TreeViewZvierata->setObjectName(QStringLiteral("TreeViewZvierata"));
    TreeViewZvierata->setHeaderHidden(true);
    TreeViewZvierata->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeViewZvierata->setUniformRowHeights(true);
    // Selecting any node goes to TreeViewZvierataChange.
    connect(TreeViewZvierata, &QTreeWidget::currentItemChanged, this,
            ChranenaObsluha([this](QTreeWidgetItem *uzol) { TreeViewZvierataChange(uzol); }));
    // A farm node's animals are read when it is expanded, for farms not filled when the tree was
    // built.
    connect(TreeViewZvierata, &QTreeWidget::itemExpanded, this,
            ChranenaObsluha([this](QTreeWidgetItem *uzol) { NaplnFarmu(uzol); }));

    StatusBarStrom = new QStatusBar(panelLavy);
    StatusBarStrom->setObjectName(QStringLiteral("StatusBarStrom"));
    StatusBarStrom->setSizeGripEnabled(false);
    ProgressBarStrom = new QProgressBar(StatusBarStrom);
    ProgressBarStrom->setObjectName(QStringLiteral("ProgressBarStrom"));
    StatusBarStrom->addWidget(ProgressBarStrom, 1);
    // Hidden at start; the strip is part of the left panel's layout but takes no room while
    // hidden.
    StatusBarStrom->hide();

    auto *panelHladaj = new QFrame(panelLavy);
    panelHladaj->setObjectName(QStringLiteral("PanelHladaj"));
    panelHladaj->setFrameShape(QFrame::StyledPanel);
    EditHladajStat = new QLineEdit(panelHladaj);
    EditHladajStat->setObjectName(QStringLiteral("EditHladajStat"));
    // The state code is two characters, turned to upper case as it is typed.
    EditHladajStat->setMaxLength(2);
    EditHladajStat->setFixedWidth(36);
    VelkePismena(EditHladajStat);
    EditHladajJCNARV = new QLineEdit(panelHladaj);
    EditHladajJCNARV->setObjectName(QStringLiteral("EditHladajJCNARV"));
    EditHladajJCNARV->setMaxLength(DlzkaCisla);
    BitBtnHladaj = new QPushButton(QStringLiteral("&Vyhľadaj"), panelHladaj);
    BitBtnHladaj->setObjectName(QStringLiteral("BitBtnHladaj"));
    connect(BitBtnHladaj, &QPushButton::clicked, this, ChranenaObsluha([this] { BitBtnHladajClick(); }));
    // Both search fields are checked when they are left.
    PriOdchode(EditHladajStat, QStringLiteral("Chyba"), [this] { EditHladajStatExit(); });
    PriOdchode(EditHladajJCNARV, QStringLiteral("Chyba"), [this] { EditHladajJCNARVExit(); });
    auto *hladaj = new QGridLayout(panelHladaj);
    hladaj->addWidget(new QLabel(QStringLiteral("Zviera:"), panelHladaj), 0, 0, 1, 2);
    hladaj->addWidget(EditHladajStat, 1, 0);
    hladaj->addWidget(EditHladajJCNARV, 1, 1);
    hladaj->addWidget(BitBtnHladaj, 2, 0, 1, 2);

    auto *lavy = new QVBoxLayout(panelLavy);
    lavy->setContentsMargins(0, 0, 0, 0);
    lavy->addWidget(TreeViewZvierata, 1);
    lavy->addWidget(StatusBarStrom);
    lavy->addWidget(panelHladaj);

    // Right: the background picture; the farm view and the animal view take its place.
    ImageOvecka = new QLabel(this);
    ImageOvecka->setObjectName(QStringLiteral("ImageOvecka"));
    ImageOvecka->setAlignment(Qt::AlignCenter);
    // The picture is requested for the screen's pixel ratio, so it stays sharp on high-density
    // screens.
    ImageOvecka->setPixmap(ObrazokUvodu(devicePixelRatioF()));
    ImageOvecka->setStyleSheet(QStringLiteral("background: #f4f1e6;"));

    PanelPravy = new QWidget(this);
    auto *pravy = new QVBoxLayout(PanelPravy);
    pravy->setContentsMargins(0, 0, 0, 0);
    pravy->addWidget(ImageOvecka);

    auto *delic = new QSplitter(this);
    delic->addWidget(panelLavy);
    delic->addWidget(PanelPravy);
    // Extra width goes to the right panel; the initial sizes add up to the 950 pixels of the
    // window's width.
    delic->setStretchFactor(1, 1);
    delic->setSizes({225, 725});

    auto *stred = new QWidget(this);
    auto *rozlozenie = new QVBoxLayout(stred);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->setSpacing(0);
    rozlozenie->addWidget(PanelHorny);
    rozlozenie->addWidget(delic, 1);
    setCentralWidget(stred);

    PanelStavu0 = new QLabel(this);
    PanelStavu0->setObjectName(QStringLiteral("PanelStavu0"));
    PanelStavu0->setMinimumWidth(500);
    PanelStavu1 = new QLabel(this);
    PanelStavu1->setObjectName(QStringLiteral("PanelStavu1"));
    PanelStavu1->setMinimumWidth(500);
    statusBar()->setObjectName(QStringLiteral("StatusBarHlavny"));
    statusBar()->addWidget(PanelStavu0);
    statusBar()->addWidget(PanelStavu1);

    PosunNaEnter(panelHladaj);
}

// FormShow runs once, on the first show rather than in the constructor; m_zobrazene also tells
// UkonciSedenie whether a current farm was ever read.
void TFormHlavny::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_zobrazene)
        return;
    m_zobrazene = true;
    FormShow();
}

void TFormHlavny::FormShow()
{
    // Cleared so that a normal close asks for the backups.
    KoniecBezZalohy = false;
    Chranene([&] {
        ZalozPrvuFarmu();
        setWindowTitle(TitulHlavnehoOkna(TypZvInstalacie(m_dm)));
        // The stored farm number is in the first row of irpar; an empty table gives no farm.
        AktCisFarmy = m_dm.ADOTableIRPar.first() ? m_dm.ADOTableIRPar.value(QStringLiteral("CisFarmy")).toString()
                                                 : QString();
        // A blank or whitespace-only stored number counts as no farm, and the user is asked to
        // choose one.
        if (!AktCisFarmy.trimmed().isEmpty())
            NastavAktFarmu(AktCisFarmy);
        else
            VyzvaNaVyberFarmy();
        LabelDatum->setText(QStringLiteral("Dátum : ") + FormatujDatum(QDate::currentDate(), FormatZobraz));
        NastavPriradenieMajitela();
    });
    NacitajStrom();
}

// A new installation keeps no own farm yet: the user names the first one,
// and it becomes the current farm.
void TFormHlavny::ZalozPrvuFarmu()
{
    // Runs only while the installation has no own farm.
    if (m_dm.JeVlastnaFarma())
        return;
    TFormPrvaFarma prvaFarma(m_dm, this);
    // A cancelled dialog leaves no current farm, so FormShow goes on to ask for one.
    if (prvaFarma.exec() != QDialog::Accepted)
        return;
    ZmenAktFarmu(prvaFarma.CisloFarmy());
}

void TFormHlavny::ZmenAktFarmu(const QString &cisFarmy)
{
    NastavAktFarmu(cisFarmy);
    // Unlike NastavAktFarmu, this also stores the farm for the next start.
    UlozAktFarmu();
}

void TFormHlavny::NastavAktFarmu(const QString &cisFarmy)
{
    AktCisFarmy = cisFarmy;
    // A number that is not an own farm gives id 0 and an empty name, which disables the farm
    // commands.
    const std::optional<TVlastnaFarma> farma = m_dm.FarmaPodlaCisla(AktCisFarmy);
    AktFarmaID = farma ? farma->Farma_ID : 0;
    AktNazovFarmy = farma ? farma->Nazov : QString();
    ZobrazAktFarmu();
}

void TFormHlavny::ZobrazAktFarmu()
{
    // Shows e.g. "Aktuálna farma " followed by the number, a space and the farm's name.
    LabelVyber->setText(QStringLiteral("Aktuálna farma ") + AktCisFarmy + QStringLiteral(" ") + AktNazovFarmy);
    NastavPrikazyFarmy();
}

void TFormHlavny::NastavPrikazyFarmy()
{
    // A stored farm number that is no longer an own farm leaves the id 0 too.
    const bool jeFarma = AktFarmaID != 0;
    for (QAction *prikaz : std::as_const(m_prikazyFarmy))
        prikaz->setEnabled(jeFarma);
    // The owner commands need both a current farm and at least one owner, the latter known from
    // NastavPriradenieMajitela.
    for (QAction *prikaz : std::as_const(m_prikazyMajitela))
        prikaz->setEnabled(jeFarma && m_jeMajitel);
}

namespace {

// The background picture is shown only while no view is: a view takes its
// place, so the window keeps its size.
class TObrazokMiestoPohladu final : public QObject
{
public:
    // Parented to the picture, so the filter is deleted with it.
    TObrazokMiestoPohladu(QWidget *obrazok, QList<QWidget *> pohlady)
        : QObject(obrazok), m_obrazok(obrazok), m_pohlady(std::move(pohlady))
    {
    }

    bool eventFilter(QObject *, QEvent *udalost) override
    {
        // isHidden rather than isVisible: it reflects only an explicit hide, so the test also
        // holds before the window itself is shown.
        if (udalost->type() == QEvent::Show || udalost->type() == QEvent::Hide)
            m_obrazok->setVisible(std::all_of(m_pohlady.begin(), m_pohlady.end(),
                                              [](QWidget *pohlad) { return pohlad->isHidden(); }));
        // The views still receive their own show and hide events.
        return false;
    }

private:
    QWidget *m_obrazok;
    QList<QWidget *> m_pohlady;
};

} // namespace

void TFormHlavny::VytvorPohlady()
{
    FrameFarma = new TFrameFarma(m_dm, *this, m_dialogy->DataModuleZostavy, PanelPravy);
    FrameZviera = new TFrameZviera(m_dm, *this, PanelPravy);
    const QList<QWidget *> pohlady{FrameFarma, FrameZviera};
    auto *miesto = new TObrazokMiestoPohladu(ImageOvecka, pohlady);
    // Each view is hidden before the filter is installed, so at start only the picture shows.
    for (QWidget *pohlad : pohlady) {
        PanelPravy->layout()->addWidget(pohlad);
        pohlad->hide();
        pohlad->installEventFilter(miesto);
    }
    // The farm view's status text appears in the first status label.
    connect(FrameFarma, &TFrameFarma::Stav, PanelStavu0, &QLabel::setText);
    // After the animal view saves an owner, the focus goes back to the tree.
    connect(FrameZviera, &TFrameZviera::MajitelUlozeny, TreeViewZvierata,
            ChranenaObsluha([this] { TreeViewZvierata->setFocus(); }));
}

void TFormHlavny::SkryPohlady()
{
    // Hiding both views brings the background picture back through the event filter.
    FrameFarma->hide();
    FrameZviera->hide();
}

void TFormHlavny::NastavPriradenieMajitela()
{
    Otvor(m_dm.ADOQueryMajitel, TDataModuleHlavny::SqlMajitel);
    // first() rather than size(): an ODBC data source does not report the size of a result.
    m_jeMajitel = m_dm.ADOQueryMajitel.first();
    // The owner commands are re-enabled or disabled at once with the new answer.
    NastavPrikazyFarmy();
}

void TFormHlavny::UlozAktFarmu()
{
    Chranene([&] { UlozAktualnuFarmu(m_dm.ADOConnectionVuradeDE(), AktFarmaID, AktCisFarmy); });
}

void TFormHlavny::KoniecClick()
{
    // The farm is stored before closing; closeEvent then runs the backups.
    UlozAktFarmu();
    close();
}

void TFormHlavny::UkonciSedenie()
{
    // Set first, so that any close of the window that follows skips the backups.
    KoniecBezZalohy = true;
    // Every event loop ends first, so that a message box on the way returns
    // at once instead of waiting for an answer.
    QCoreApplication::exit(0);
    // Before the first show no current farm was read, so there is nothing to store.
    if (m_zobrazene)
        UlozAktFarmu();
}

void TFormHlavny::UkonciBezZalohy()
{
    KoniecBezZalohy = true;
    close();
}

void TFormHlavny::closeEvent(QCloseEvent *event)
{
    if (!KoniecBezZalohy) {
        // A server that stopped meanwhile is started again before the backups.
        Chranene([this] { AutomatickaZaloha(); });
        Chranene([this] { ZalohaDatabazy1Click(); });
    }
    // The close is always accepted, whatever the backups did.
    event->accept();
}
