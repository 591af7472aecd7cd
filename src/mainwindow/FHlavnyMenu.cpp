// The main window's menu, toolbar and the handlers that open other windows.
#include <QAction>
#include <QDir>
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

namespace {
const char *const pripravovany = "vuradede_pripravovany";
}

void OznacPripravovany(QAction *prikaz)
{
    prikaz->setProperty(pripravovany, true);
    prikaz->setEnabled(false);
}

bool JePripravovany(const QAction *prikaz)
{
    return prikaz->property(pripravovany).toBool();
}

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

void TFormHlavny::VytvorMenu()
{
    menuBar()->setObjectName(QStringLiteral("MainMenuHlavne"));
    // One menu item: caption, hint, object name, handler (none: its window comes later).
    const auto polozka = [this](QMenu *menu, const QString &text, const QString &hint, const char *meno,
                                void (TFormHlavny::*obsluha)()) {
        QAction *prikaz = menu->addAction(text);
        prikaz->setObjectName(QString::fromLatin1(meno));
        if (!hint.isEmpty()) {
            prikaz->setStatusTip(hint);
            prikaz->setToolTip(hint);
        }
        if (obsluha)
            connect(prikaz, &QAction::triggered, this, ChranenaObsluha([this, obsluha] { (this->*obsluha)(); }));
        else
            OznacPripravovany(prikaz);
        return prikaz;
    };

    QMenu *subor = menuBar()->addMenu(QStringLiteral("&Súbor"));
    subor->addSeparator();
    ZalohaDatabazy1 = polozka(subor, QStringLiteral("&Záloha databázy"), {}, "ZalohaDatabazy1",
                              &TFormHlavny::ZalohaDatabazy1Click);
    ObnovaDatabazy1 = polozka(subor, QStringLiteral("&Obnova databázy"), {}, "ObnovaDatabazy1",
                              &TFormHlavny::ObnovaDatabazy1Click);
    QMenu *aktualizacia = subor->addMenu(QStringLiteral("&Aktualizácia"));
    FariemSlovenska1 = polozka(aktualizacia, QStringLiteral("&Fariem Slovenska"), {}, "FariemSlovenska1",
                               &TFormHlavny::FariemSlovenska1Click);
    AktualCiselnikov = polozka(aktualizacia, QStringLiteral("&Číselníkov"), {}, "AktualCiselnikov",
                               &TFormHlavny::AktualCiselnikovClick);
    subor->addSeparator();
    ImportzXML1 = polozka(subor, QStringLiteral("&Import zvierat z inej farmy"), {}, "ImportzXML1",
                          &TFormHlavny::ImportzXML1Click);
    subor->addSeparator();
    ZmenaUzitZam = polozka(subor, QStringLiteral("Z&mena úžitkového zamerania"), {}, "ZmenaUzitZam",
                           &TFormHlavny::ZmenaUzitZamClick);
    PrirMajitelZviera =
        polozka(subor, QStringLiteral("&Priradenie majiteľa zvieratám"), {}, "PrirMajitelZviera",
                &TFormHlavny::PrirMajitelZvieraClick);
    subor->addSeparator();
    Cisteniedatabazy1 = polozka(subor, QStringLiteral("Čistenie databázy"), {}, "Cisteniedatabazy1",
                                &TFormHlavny::Cisteniedatabazy1Click);
    subor->addSeparator();
    Koniec1 = polozka(subor, QStringLiteral("&Koniec"), {}, "Koniec1", &TFormHlavny::KoniecClick);

    QMenu *farmy = menuBar()->addMenu(QStringLiteral("&Farmy a majitelia"));
    VyberFarmy = polozka(farmy, QStringLiteral("&Výber farmy"), QStringLiteral("Výber aktuálnej farmy"),
                         "VyberFarmy", &TFormHlavny::VyberFarmyClick);
    MojeFarmy = polozka(farmy, QStringLiteral("&Moje farmy"),
                        QStringLiteral("Prezeranie a editácia detailov mojch fariem"), "MojeFarmy",
                        &TFormHlavny::MojeFarmyClick);
    FarmySR = polozka(farmy, QStringLiteral("&Farmy SR"), QStringLiteral("Číselník fariem Slovenska"), "FarmySR",
                      &TFormHlavny::FarmySRClick);
    Majitelia = polozka(farmy, QStringLiteral("M&ajitelia"), QStringLiteral("Zoznam majiteľov"), "Majitelia",
                        &TFormHlavny::MajiteliaClick);

    QMenu *pohyby = menuBar()->addMenu(QStringLiteral("&Pohyby"));
    QMenu *prisun = pohyby->addMenu(QStringLiteral("&Prísun"));
    prisun->menuAction()->setStatusTip(QStringLiteral("Prísuny zvierat na aktuálnu farmu"));
    NovyPrisun = polozka(prisun, QStringLiteral("&Nové prísuny"), {}, "NovyPrisun", &TFormHlavny::NovyPrisunClick);
    OpravaPrisunu = polozka(prisun, QStringLiteral("&Zmena už zapísaných prísunov"), {}, "OpravaPrisunu",
                            &TFormHlavny::OpravaPrisunuClick);
    QMenu *odsun = pohyby->addMenu(QStringLiteral("&Odsun"));
    odsun->menuAction()->setStatusTip(QStringLiteral("Odsunz yvierat z aktuálnej farmy"));
    NovyOdsun = polozka(odsun, QStringLiteral("&Nové odsuny"), {}, "NovyOdsun", &TFormHlavny::NovyOdsunClick);
    OpravaOdsunu = polozka(odsun, QStringLiteral("&Zmena už zapísaných odsunov"), {}, "OpravaOdsunu",
                           &TFormHlavny::OpravaOdsunuClick);

    QMenu *hlasenia = menuBar()->addMenu(QStringLiteral("&Hlásenia do NARV"));
    Hlasenie = polozka(hlasenia, QStringLiteral("&Hlásenie zmien "), {}, "Hlasenie", &TFormHlavny::HlasenieClick);
    Premiestnenie = polozka(hlasenia, QStringLiteral("&Doklad k premiesteniu"), {}, "Premiestnenie",
                            &TFormHlavny::PremiestnenieClick);

    QMenu *zobrazit = menuBar()->addMenu(QStringLiteral("Z&obraziť"));
    Indregister = polozka(zobrazit, QStringLiteral("&Individuálny register"), {}, "Indregister",
                          &TFormHlavny::IndregisterClick);
    PrehladyPohybov = polozka(zobrazit, QStringLiteral("&Prehľady pohybov"), {}, "PrehladyPohybov",
                              &TFormHlavny::PrehladyPohybovClick);
    Prehladyzvierat = polozka(zobrazit, QStringLiteral("Prehľady &zvierat"), {}, "Prehladyzvierat",
                              &TFormHlavny::PrehladyzvieratClick);
    ciselniky = polozka(zobrazit, QStringLiteral("Číselníky"), {}, "ciselniky", &TFormHlavny::ciselnikyClick);

    QMenu *pomoc = menuBar()->addMenu(QStringLiteral("&Pomoc"));
    Prruka1 = polozka(pomoc, QStringLiteral("Príručka"), {}, "Prruka1", &TFormHlavny::Prruka1Click);
    Oprograme1 = polozka(pomoc, QStringLiteral("O programe"), {}, "Oprograme1", &TFormHlavny::Oprograme1Click);

    // Each of these records, reports or shows the data of the current farm.
    m_prikazyFarmy = {ZmenaUzitZam, PrirMajitelZviera, NovyPrisun, OpravaPrisunu, NovyOdsun, OpravaOdsunu,
                      Hlasenie, Premiestnenie, Indregister, PrehladyPohybov, Prehladyzvierat};
    NastavPrikazyFarmy();

    // The toolbar repeats the movement and report commands, icons only.
    QToolBar *nastroje = addToolBar(QStringLiteral("Nástroje"));
    nastroje->setObjectName(QStringLiteral("ToolBarHlavny"));
    nastroje->setToolButtonStyle(Qt::ToolButtonIconOnly);
    nastroje->setMovable(false);
    const auto tlacidlo = [nastroje](QAction *prikaz, const QString &hint, const QString &znak, const char *farba) {
        QAction *kopia = nastroje->addAction(IkonaNastroja(znak, QColor(QLatin1String(farba))), hint);
        kopia->setObjectName(QStringLiteral("ToolButton") + prikaz->objectName());
        kopia->setToolTip(hint);
        kopia->setEnabled(prikaz->isEnabled());
        connect(prikaz, &QAction::enabledChanged, kopia, &QAction::setEnabled);
        connect(kopia, &QAction::triggered, prikaz, &QAction::trigger);
    };
    tlacidlo(NovyPrisun, QStringLiteral("Nový prísun"), QStringLiteral("P+"), "#3f8f3a");
    tlacidlo(OpravaPrisunu, QStringLiteral("Zmena už zapísaných prísunov"), QStringLiteral("P"), "#6aa564");
    nastroje->addSeparator();
    tlacidlo(NovyOdsun, QStringLiteral("Nový odsun"), QStringLiteral("O+"), "#b5651d");
    tlacidlo(OpravaOdsunu, QStringLiteral("Zmena už zapísaných odsunov"), QStringLiteral("O"), "#c98c4f");
    nastroje->addSeparator();
    tlacidlo(Hlasenie, QStringLiteral("Hlásenie zmien"), QStringLiteral("H"), "#2e6ca4");
    tlacidlo(Premiestnenie, QStringLiteral("Doklad k premiestneniu"), QStringLiteral("D"), "#5a8cc0");
    nastroje->addSeparator();
    tlacidlo(Koniec1, QStringLiteral("Koniec"), QStringLiteral("X"), "#8a8a8a");
}

// Both own-farm preparations say themselves when there is no own farm.
void TFormHlavny::VyberFarmyClick()
{
    if (!m_dialogy->FormNaseFarmy.PripravVyber())
        return;
    m_dialogy->FormNaseFarmy.exec();
    VyberAktFarmu();
}

void TFormHlavny::MojeFarmyClick()
{
    if (m_dialogy->FormNaseFarmy.PripravZoznam())
        m_dialogy->FormNaseFarmy.exec();
}

void TFormHlavny::FarmySRClick()
{
    m_dialogy->FormSFarmy.NastavVyber(false);
    m_dialogy->FormSFarmy.exec();
}

// The owners window refreshes the shared owner list as it closes.
void TFormHlavny::MajiteliaClick()
{
    m_dialogy->FormMajitelia.NastavVyber(false);
    m_dialogy->FormMajitelia.exec();
}
void TFormHlavny::NovyPrisunClick()
{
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
    const QString vstup = QDir(m_dm.Nastavenia().Koren).filePath(QStringLiteral("vstup"));
    const QString cesta = Spravy().VyberSubor(
        {false, QStringLiteral("Výber XML dokumentu pre prísun od registrovaného chovateľa"),
         QDir(vstup).filePath(QStringLiteral("ShowReportHD.xml")), QStringLiteral("súbory pre import zvierat (*.xml)"), {}});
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
    ProgressBarImport.setAutoReset(false);
    ProgressBarImport.reset();
    TOknaImportu okna;
    okna.VyberMajitela = [this] { return m_dialogy->FormMajitelia.Vyber(); };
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
    const TVysledokImportu vysledok = ImportujZvierata(m_dm, cesta, okna);
    if (!vysledok.Hotovo)
        return;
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

void TFormHlavny::ZobrazZalozkuFarmy(int zalozka)
{
    // Selecting the farm's node opens its view on the first tab; the tab
    // asked for follows.
    VyberAktFarmu();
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
