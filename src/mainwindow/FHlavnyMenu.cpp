// The main window's menu, toolbar and the handlers that open other windows.
#include <QAction>
#include <QDir>
#include <QHash>
#include <QProgressDialog>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "DMHlavny.h"
#include "FHlavny.h"
#include "FFarma.h"
#include "FHlavnyDialogy.h"
#include "UIkony.h"
#include "UImportZvierat.h"
#include "UIni.h"
#include "UOvladanie.h"
#include "UProgram.h"
#include "USpravy.h"

// The members are built in the order the class declares them, not the order listed here.
// DataModuleZostavy is handed to FormPremiestnenie and FormHlasenie, and FormPremiestnenie is
// handed to FormOdsun, so each of these must be declared before the dialogs that take it.
TFormHlavny::TDialogy::TDialogy(TDataModuleHlavny &dm, TFormHlavny &hlavny)
    : FormNaseFarmy(dm, hlavny, &hlavny), FormSFarmy(dm, &hlavny), FormMajitelia(dm, hlavny, &hlavny),
      FormCiselniky(dm, &hlavny), FormCistenieDatabazy(hlavny, &hlavny),
      FormOPrograme(CestaIniProgramu(), &hlavny), FormPrirucka(CestaPrirucky(AdresarDat()), &hlavny),
      FormNovyPrisun(dm, hlavny, &hlavny), FormOpravaPrisunu(dm, hlavny, &hlavny), DataModuleZostavy(dm, &hlavny),
      FormPremiestnenie(dm, hlavny, DataModuleZostavy, &hlavny),
      FormHlasenie(dm, hlavny, DataModuleZostavy, &hlavny), FormOdsun(dm, hlavny, FormPremiestnenie, &hlavny),
      FormOpravaOdsunu(dm, hlavny, &hlavny), FormPrehladUZ(dm, hlavny, &hlavny),
      FormZvieraMajitel(dm, hlavny, &hlavny), FormUzitZam(dm, &hlavny)
{
}

// The menu's commands in the order shown. A command's menu is its caption,
// a submenu's "menu > submenu"; a row without a name is a separator.
const QList<TFormHlavny::TPrikazMenu> &TFormHlavny::PrikazyMenu()
{
    using H = TFormHlavny;
    using D = TDostupnost;
    // The list is built once, on the first call. A row holds the menu path, caption, hint, object
    // name, handler and availability. A menu takes its place on the menu bar, and a submenu its
    // place in its parent, where its path is first met. So the first row puts Súbor first, and
    // "&Aktualizácia" sits after the restore command.
    static const QList<TPrikazMenu> prikazy = {
        {"&Súbor", {}, {}, nullptr, nullptr, D::Vzdy},
        {"&Súbor", "&Záloha databázy", {}, "ZalohaDatabazy1", &H::ZalohaDatabazy1Click, D::Vzdy},
        {"&Súbor", "&Obnova databázy", {}, "ObnovaDatabazy1", &H::ObnovaDatabazy1Click, D::Vzdy},
        {"&Súbor > &Aktualizácia", "&Fariem Slovenska", {}, "FariemSlovenska1", &H::FariemSlovenska1Click, D::Vzdy},
        {"&Súbor > &Aktualizácia", "&Číselníkov", {}, "AktualCiselnikov", &H::AktualCiselnikovClick, D::Vzdy},
        {"&Súbor", {}, {}, nullptr, nullptr, D::Vzdy},
        {"&Súbor", "&Import zvierat z inej farmy", {}, "ImportzXML1", &H::ImportzXML1Click, D::Vzdy},
        {"&Súbor", {}, {}, nullptr, nullptr, D::Vzdy},
        {"&Súbor", "Z&mena úžitkového zamerania", {}, "ZmenaUzitZam", &H::ZmenaUzitZamClick, D::SFarmou},
        {"&Súbor", "&Priradenie majiteľa zvieratám", {}, "PrirMajitelZviera", &H::PrirMajitelZvieraClick, D::SFarmouAMajitelom},
        {"&Súbor", {}, {}, nullptr, nullptr, D::Vzdy},
        {"&Súbor", "Čistenie databázy", {}, "Cisteniedatabazy1", &H::Cisteniedatabazy1Click, D::Vzdy},
        {"&Súbor", {}, {}, nullptr, nullptr, D::Vzdy},
        {"&Súbor", "&Koniec", {}, "Koniec1", &H::KoniecClick, D::Vzdy},
        {"&Farmy a majitelia", "&Výber farmy", "Výber aktuálnej farmy", "VyberFarmy", &H::VyberFarmyClick, D::Vzdy},
        {"&Farmy a majitelia", "&Moje farmy", "Prezeranie a editácia detailov mojch fariem", "MojeFarmy",
         &H::MojeFarmyClick, D::Vzdy},
        {"&Farmy a majitelia", "&Farmy SR", "Číselník fariem Slovenska", "FarmySR", &H::FarmySRClick, D::Vzdy},
        {"&Farmy a majitelia", "M&ajitelia", "Zoznam majiteľov", "Majitelia", &H::MajiteliaClick, D::Vzdy},
        {"&Pohyby > &Prísun", "&Nové prísuny", {}, "NovyPrisun", &H::NovyPrisunClick, D::SFarmou},
        {"&Pohyby > &Prísun", "&Zmena už zapísaných prísunov", {}, "OpravaPrisunu", &H::OpravaPrisunuClick, D::SFarmou},
        {"&Pohyby > &Odsun", "&Nové odsuny", {}, "NovyOdsun", &H::NovyOdsunClick, D::SFarmou},
        {"&Pohyby > &Odsun", "&Zmena už zapísaných odsunov", {}, "OpravaOdsunu", &H::OpravaOdsunuClick, D::SFarmou},
        {"&Hlásenia do NARV", "&Hlásenie zmien ", {}, "Hlasenie", &H::HlasenieClick, D::SFarmou},
        {"&Hlásenia do NARV", "&Doklad k premiesteniu", {}, "Premiestnenie", &H::PremiestnenieClick, D::SFarmou},
        {"Z&obraziť", "&Individuálny register", {}, "Indregister", &H::IndregisterClick, D::SFarmou},
        {"Z&obraziť", "&Prehľady pohybov", {}, "PrehladyPohybov", &H::PrehladyPohybovClick, D::SFarmou},
        {"Z&obraziť", "Prehľady &zvierat", {}, "Prehladyzvierat", &H::PrehladyzvieratClick, D::SFarmou},
        {"Z&obraziť", "Číselníky", {}, "ciselniky", &H::ciselnikyClick, D::Vzdy},
        {"&Pomoc", "Príručka", {}, "Prruka1", &H::Prruka1Click, D::Vzdy},
        {"&Pomoc", "O programe", {}, "Oprograme1", &H::Oprograme1Click, D::Vzdy},
    };
    // The list is a function-local static, so the returned reference stays valid for the rest of
    // the program.
    return prikazy;
}

// Builds the menus from PrikazyMenu and then a toolbar whose buttons mirror some of those menu
// actions, looking them up by object name. The toolbar part relies on the names collected in the
// first loop.
void TFormHlavny::VytvorMenu()
{
    // This gives the menu bar a name that findChild can look up.
    menuBar()->setObjectName(QStringLiteral("MainMenuHlavne"));
    // What a submenu's item says in the status bar.
    const QHash<QString, QString> napovedyPodmenu = {
        {QStringLiteral("&Pohyby > &Prísun"), QStringLiteral("Prísuny zvierat na aktuálnu farmu")},
        {QStringLiteral("&Pohyby > &Odsun"), QStringLiteral("Odsunz yvierat z aktuálnej farmy")}};
    // `menu` maps a path to its QMenu. `prikazy` maps a command's object name to its action, so
    // the toolbar can find it.
    QHash<QString, QMenu *> menu;
    QHash<QString, QAction *> prikazy;
    // Makes a menu the first time its path is asked for. A path with " > " is split at the last
    // separator, so "&Pohyby > &Prísun" becomes the caption "&Prísun" under the parent "&Pohyby".
    // The parent must already be in `menu`, because value() returns null for a missing key.
    const auto menuPrikazu = [&](const QString &cesta) {
        QMenu *&m = menu[cesta];
        if (!m) {
            const qsizetype oddelovac = cesta.lastIndexOf(QLatin1String(" > "));
            m = oddelovac < 0 ? menuBar()->addMenu(cesta)
                              : menu.value(cesta.left(oddelovac))->addMenu(cesta.mid(oddelovac + 3));
            // Only the paths listed in napovedyPodmenu get a tip. Every other menu gets an empty
            // QString.
            m->menuAction()->setStatusTip(napovedyPodmenu.value(cesta));
        }
        return m;
    };
    for (const TPrikazMenu &p : PrikazyMenu()) {
        // The table's paths have at most one " > ". When one is present, the parent is created
        // here first, so the submenu's lookup finds it.
        const qsizetype oddelovac = p.Menu.indexOf(QLatin1String(" > "));
        if (oddelovac >= 0)
            menuPrikazu(p.Menu.left(oddelovac));
        QMenu *m = menuPrikazu(p.Menu);
        // A row without a name only adds a separator. It gets no action, no handler and no entry
        // in `prikazy`.
        if (!p.Meno) {
            m->addSeparator();
            continue;
        }
        // The toolbar later builds its button names from this action's objectName().
        QAction *prikaz = Pomenovany(p.Meno, m->addAction(p.Text));
        // When a hint is given it serves as both the status-bar text and the tooltip. Otherwise
        // both stay unset.
        if (!p.Napoveda.isEmpty()) {
            prikaz->setStatusTip(p.Napoveda);
            prikaz->setToolTip(p.Napoveda);
        }
        // The member pointer is copied into the lambda, so the handler does not depend on the
        // table row after this loop.
        connect(prikaz, &QAction::triggered, this, ChranenaObsluha([this, obsluha = p.Obsluha] { (this->*obsluha)(); }));
        // Commands that are always available go into neither list and stay enabled.
        // NastavPrikazyFarmy below sets the state of the two lists, so it must run after every row
        // has been added.
        if (p.Dostupnost == TDostupnost::SFarmou)
            m_prikazyFarmy << prikaz;
        else if (p.Dostupnost == TDostupnost::SFarmouAMajitelom)
            m_prikazyMajitela << prikaz;
        // The key is the row's name. A second row with the same name would replace the first in
        // this map.
        prikazy.insert(QString::fromLatin1(p.Meno), prikaz);
    }
    NastavPrikazyFarmy();

    // The toolbar repeats the movement and report commands, icons only.
    QToolBar *nastroje = addToolBar(QStringLiteral("Nástroje"));
    nastroje->setObjectName(QStringLiteral("ToolBarHlavny"));
    nastroje->setToolButtonStyle(Qt::ToolButtonIconOnly);
    nastroje->setMovable(false);
    // A command's button: its hint, the sign and colour of its icon; a row without a command is a gap.
    struct TTlacidlo
    {
        // The object name of a menu command from PrikazyMenu. A null value marks a gap.
        const char *Prikaz;
        QString Napoveda;
        QString Znak;
        // A colour in "#rrggbb" form, read by QColor.
        const char *Farba;
    };
    // A row written as {} is value-initialised, so its Prikaz is null and it becomes a separator.
    const QList<TTlacidlo> tlacidla = {
        {"NovyPrisun", QStringLiteral("Nový prísun"), QStringLiteral("P+"), "#3f8f3a"},
        {"OpravaPrisunu", QStringLiteral("Zmena už zapísaných prísunov"), QStringLiteral("P"), "#6aa564"},
        {},
        {"NovyOdsun", QStringLiteral("Nový odsun"), QStringLiteral("O+"), "#b5651d"},
        {"OpravaOdsunu", QStringLiteral("Zmena už zapísaných odsunov"), QStringLiteral("O"), "#c98c4f"},
        {},
        {"Hlasenie", QStringLiteral("Hlásenie zmien"), QStringLiteral("H"), "#2e6ca4"},
        {"Premiestnenie", QStringLiteral("Doklad k premiestneniu"), QStringLiteral("D"), "#5a8cc0"},
        {},
        {"Koniec1", QStringLiteral("Koniec"), QStringLiteral("X"), "#8a8a8a"},
    };
    for (const TTlacidlo &t : tlacidla) {
        if (!t.Prikaz) {
            nastroje->addSeparator();
            continue;
        }
        // The name must match a row's name in PrikazyMenu.
        QAction *prikaz = prikazy.value(QString::fromLatin1(t.Prikaz));
        // The button shows only an icon, drawn from the sign and colour. The hint is the button's
        // text.
        QAction *kopia = nastroje->addAction(IkonaNastroja(t.Znak, QColor(QLatin1String(t.Farba))), t.Napoveda);
        // For example, the button for "NovyPrisun" becomes "ToolButtonNovyPrisun".
        kopia->setObjectName(QStringLiteral("ToolButton") + prikaz->objectName());
        kopia->setToolTip(t.Napoveda);
        // The button copies the menu action's enabled state now and follows every later change.
        // Enabling the farm commands in the menu therefore also enables their buttons.
        kopia->setEnabled(prikaz->isEnabled());
        connect(prikaz, &QAction::enabledChanged, kopia, &QAction::setEnabled);
        // Pressing the button triggers the menu action, so the handler runs once, through the menu
        // action's own connection.
        connect(kopia, &QAction::triggered, prikaz, &QAction::trigger);
    }
}

// Both own-farm preparations say themselves when there is no own farm.
void TFormHlavny::VyberFarmyClick()
{
    // If preparation fails, nothing is shown and the tree keeps its selection.
    if (!m_dialogy->FormNaseFarmy.PripravVyber())
        return;
    m_dialogy->FormNaseFarmy.exec();
    // Whatever the dialog returns, the tree then selects the node of AktCisFarmy.
    VyberAktFarmu();
}

void TFormHlavny::MojeFarmyClick()
{
    // The dialog opens only when the list was prepared.
    if (m_dialogy->FormNaseFarmy.PripravZoznam())
        m_dialogy->FormNaseFarmy.exec();
}

void TFormHlavny::FarmySRClick()
{
    // The flag is set again each time before the window opens from the menu.
    m_dialogy->FormSFarmy.NastavVyber(false);
    m_dialogy->FormSFarmy.exec();
}

// The owners window refreshes the shared owner list as it closes.
void TFormHlavny::MajiteliaClick()
{
    // The import also uses this dialog, through Vyber(). The flag is set to false here before each
    // opening from the menu.
    m_dialogy->FormMajitelia.NastavVyber(false);
    m_dialogy->FormMajitelia.exec();
}
void TFormHlavny::NovyPrisunClick()
{
    // The current farm's id is passed in. This command is available only with a farm (SFarmou in
    // PrikazyMenu), like the other movement commands.
    m_dialogy->FormNovyPrisun.ZobrazPre(AktFarmaID);
}

void TFormHlavny::OpravaPrisunuClick()
{
    m_dialogy->FormOpravaPrisunu.ZobrazPre(AktFarmaID);
}

void TFormHlavny::NovyOdsunClick()
{
    m_dialogy->FormOdsun.ZobrazPre(AktFarmaID);
}

void TFormHlavny::OpravaOdsunuClick()
{
    m_dialogy->FormOpravaOdsunu.ZobrazPre(AktFarmaID);
}

void TFormHlavny::HlasenieClick()
{
    m_dialogy->FormHlasenie.exec();
}

// The animals go to the farm the file names, whichever farm is current.
void TFormHlavny::ImportzXML1Click()
{
    // The file dialog starts in "vstup" under the settings' Koren, with a default file name.
    const QString vstup = QDir(m_dm.Nastavenia().Koren).filePath(QStringLiteral("vstup"));
    const QString cesta = Spravy().VyberSubor(
        {false, QStringLiteral("Výber XML dokumentu pre prísun od registrovaného chovateľa"),
         QDir(vstup).filePath(QStringLiteral("ShowReportHD.xml")), QStringLiteral("súbory pre import zvierat (*.xml)"), {}});
    // An empty path means the user cancelled.
    if (cesta.isEmpty())
        return;
    // A file of many animals shows its progress, with a button that
    // cancels the import before anything is written.
    QProgressDialog ProgressBarImport(QStringLiteral("Import zvierat zo súboru…"), QStringLiteral("Zrušiť"), 0, 0, this);
    ProgressBarImport.setObjectName(QStringLiteral("ProgressBarImport"));
    ProgressBarImport.setWindowTitle(QStringLiteral("Import zvierat z inej farmy"));
    ProgressBarImport.setWindowModality(Qt::WindowModal);
    ProgressBarImport.setMinimumWidth(width() / 3);
    ProgressBarImport.setMinimumDuration(0);
    // Without this, reaching the maximum of 1000 would reset the dialog while the import is still
    // running.
    ProgressBarImport.setAutoReset(false);
    // Resetting keeps the dialog hidden until Postup first sets a value.
    ProgressBarImport.reset();
    TOknaImportu okna;
    okna.VyberMajitela = [this] { return m_dialogy->FormMajitelia.Vyber(); };
    // A maximum of 0 hides the bar and lets the import go on. Otherwise the position is scaled to
    // thousandths in 64-bit arithmetic: 250 of 4000 gives 250 × 1000 / 4000 = 62. The return value
    // is false once Zrušiť was pressed.
    okna.Postup = [&ProgressBarImport](qint64 pozicia, qint64 maximum) {
        if (maximum == 0) {
            ProgressBarImport.reset();
            return true;
        }
        // The bar counts in thousandths, whatever the step counts in.
        ProgressBarImport.setMaximum(1000);
        ProgressBarImport.setValue(int(pozicia * 1000 / maximum));
        return !ProgressBarImport.wasCanceled();
    };
    // If the import did not finish, the tree and views are left as they were.
    const TVysledokImportu vysledok = ImportujZvierata(m_dm, cesta, okna);
    if (!vysledok.Hotovo)
        return;
    // The tree is rebuilt and the views are hidden, so the new animals show up in the tree.
    NacitajStrom();
    SkryPohlady();
    if (vysledok.PocetSamic == 0) {
        UkazSpravu(QStringLiteral("V zozname prisúvaných zvierat nie je samica.\n\rPreto nezobrazím prehľad podľa "
                                  "úžitkového zamerania."),
                   QString(), TIkona::Informacia);
        return;
    }
    UkazSpravu(QStringLiteral("Zobrazím prehľad počtu prisunutých samíc podľa úžitkového zamerania.\n\r\n\rAk budete "
                              "chcieť zmeniť úžitkové zameranie, stlačte tlačidlo Zmena úžitkového zamerania."),
               QString(), TIkona::Informacia);
    // FormPrehladUZ clears ZmenitUzitZam each time it is shown and sets it only from its change
    // button. The flag is therefore true here only if the user asked for the change.
    m_dialogy->FormPrehladUZ.exec();
    if (ZmenitUzitZam)
        m_dialogy->FormUzitZam.ZobrazPrePrisun(vysledok.FarmaID, vysledok.Datum, vysledok.Zdroj);
}

void TFormHlavny::ZmenaUzitZamClick()
{
    m_dialogy->FormUzitZam.ZobrazPre(AktFarmaID);
}

void TFormHlavny::PrirMajitelZvieraClick()
{
    m_dialogy->FormZvieraMajitel.ZobrazPre(AktFarmaID);
}

void TFormHlavny::PremiestnenieClick()
{
    m_dialogy->FormPremiestnenie.exec();
}

void TFormHlavny::ciselnikyClick()
{
    m_dialogy->FormCiselniky.exec();
}

void TFormHlavny::Prruka1Click()
{
    m_dialogy->FormPrirucka.Zobraz();
}

void TFormHlavny::Oprograme1Click()
{
    m_dialogy->FormOPrograme.exec();
}

// Callers pass TFrameFarma::TZalozka values, which are cast back here.
void TFormHlavny::ZobrazZalozkuFarmy(int zalozka)
{
    // Selecting the farm's node opens its view on the first tab; the tab
    // asked for follows.
    VyberAktFarmu();
    // Selecting a farm node shows FrameFarma through TreeViewZvierataChange. If no node matched
    // AktCisFarmy, the frame stays hidden and no tab is switched.
    if (FrameFarma->isVisible())
        FrameFarma->ZobrazZalozku(static_cast<TFrameFarma::TZalozka>(zalozka));
}

void TFormHlavny::IndregisterClick()
{
    ZobrazZalozkuFarmy(TFrameFarma::IndRegister);
}

void TFormHlavny::PrehladyPohybovClick()
{
    ZobrazZalozkuFarmy(TFrameFarma::Pohyby);
}

void TFormHlavny::PrehladyzvieratClick()
{
    ZobrazZalozkuFarmy(TFrameFarma::Zvierata);
}
