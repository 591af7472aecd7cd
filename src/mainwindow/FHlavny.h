#pragma once

#include <QList>
#include <QMainWindow>
#include <memory>

#include "UHladanie.h"
#include "USpolocne.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class TDataModuleHlavny;
class TFrameFarma;
class TFrameZviera;
enum class TDruhSkriptu;

// The main window: keeps the current farm for every other window, shows the
// own farms and their animals in a tree, and opens every other window.
class TFormHlavny : public QMainWindow, public TSpolocneUdaje
{
    Q_OBJECT

public:
    explicit TFormHlavny(TDataModuleHlavny &dm, QWidget *parent = nullptr);
    ~TFormHlavny() override;

    void ZobrazAktFarmu() override;
    void SkryPohlady() override;
    void NastavPriradenieMajitela() override;
    // Closes the program without the backup question (after a restore or update).
    void UkonciBezZalohy();
    void ZmenAktFarmu(const QString &cisFarmy) override;
    // The user's session ends (shutdown, logout): as "&Koniec" without the
    // backup question, which nobody is there to answer; open dialogs end too.
    void UkonciSedenie();

    // When set, closing the main window does not ask for a backup.
    static inline bool KoniecBezZalohy = false;

    // The tree of own farms and their animals.
    void NacitajStrom() override;
    // The first node, depth first from the root, whose text equals `text`
    // ignoring letter case; nullptr when there is none.
    static QTreeWidgetItem *NajdiUzol(QTreeWidget *strom, const QString &text);
    // A tree of more animals opens only the current farm; the other farms
    // read their animals when they are first opened.
    static constexpr int NajviacZvieratOtvorenych = 5000;

    // When a command of the menu can be given.
    enum class TDostupnost { Vzdy, SFarmou, SFarmouAMajitelom };
    // One command of the menu: the menu it is in ("menu > submenu" for a
    // submenu), its caption with its accelerator, its hint, the object name
    // and the handler; a row without a name is a separator.
    struct TPrikazMenu
    {
        QString Menu;
        QString Text;
        QString Napoveda;
        const char *Meno;
        void (TFormHlavny::*Obsluha)();
        TDostupnost Dostupnost;
    };
    // The menu's commands in the order shown.
    static const QList<TPrikazMenu> &PrikazyMenu();

private:
    // Controls.
    QFrame *PanelHorny;
    QLabel *LabelVyber;
    QLabel *LabelDatum;
    QTreeWidget *TreeViewZvierata;
    QStatusBar *StatusBarStrom;
    QProgressBar *ProgressBarStrom;
    QLineEdit *EditHladajStat;
    QLineEdit *EditHladajJCNARV;
    QPushButton *BitBtnHladaj;
    // The search as the user types, over every animal ever kept.
    QLineEdit *EditHladajZviera;
    QFrame *PanelNajdene;
    QTreeWidget *TreeViewNajdene;
    QLabel *LabelNajdene;
    QLabel *ImageOvecka;
    QWidget *PanelPravy;
    TFrameFarma *FrameFarma = nullptr;
    TFrameZviera *FrameZviera = nullptr;
    QLabel *PanelStavu0;
    QLabel *PanelStavu1;

    // Handlers.
    void KoniecClick();
    void ZalohaDatabazy1Click();
    void ObnovaDatabazy1Click();
    void FariemSlovenska1Click();
    void AktualCiselnikovClick();
    void Cisteniedatabazy1Click();
    void VyberFarmyClick();
    void MojeFarmyClick();
    void FarmySRClick();
    void MajiteliaClick();
    void NovyPrisunClick();
    void OpravaPrisunuClick();
    void NovyOdsunClick();
    void OpravaOdsunuClick();
    void HlasenieClick();
    void PremiestnenieClick();
    void PrirMajitelZvieraClick();
    void ImportzXML1Click();
    void ZmenaUzitZamClick();
    void ciselnikyClick();
    void IndregisterClick();
    void PrehladyPohybovClick();
    void PrehladyzvieratClick();
    void Prruka1Click();
    void Oprograme1Click();
    void TreeViewZvierataChange(QTreeWidgetItem *uzol);
    void BitBtnHladajClick();
    void EditHladajStatExit();
    void EditHladajJCNARVExit();
    void EditHladajZvieraChange();
    // Opens the found animal of this row of the list: its farm in the tree
    // and the animal view.
    void VyberNajdene(int riadok);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Stores the current farm in irpar, so that the next start restores it.
    void UlozAktFarmu();
    // Selects the current farm's node (which shows that farm).
    void VyberAktFarmu();
    void VytvorRozlozenie();
    void VytvorMenu();
    void VytvorPohlady();
    // The current farm's view on one of its tabs (an int of TFrameFarma::TZalozka).
    void ZobrazZalozkuFarmy(int zalozka);
    void FormShow();
    void ZalozPrvuFarmu();
    void NastavAktFarmu(const QString &cisFarmy);
    // The commands that work on the current farm are enabled only while a farm
    // is current, the owner assignment only while an owner exists too.
    void NastavPrikazyFarmy();
    void PostavStrom();
    // Reads the animals of a farm node that has none yet.
    void NaplnFarmu(QTreeWidgetItem *farma);
    QTreeWidgetItem *UzolFarmy(const QString &cisFarmy) const;
    // The animal's node under its farm, the farm's animals read first; nullptr when not there.
    QTreeWidgetItem *UzolZvierata(const QString &cisFarmy, const QString &text);
    void VytvorHladanie();
    // The list of found animals under the search field.
    void UkazNajdene();
    void OtvorNajdene(const TZvieraHladania &zviera);
    // Restore and updates: the question, the file, the load; the program
    // ends after a load that succeeded.
    void NacitajZoSuboru(TDruhSkriptu druh);
    // The day's backup into the folder of automatic backups, without asking.
    void AutomatickaZaloha();

    TDataModuleHlavny &m_dm;
    struct TDialogy;
    std::unique_ptr<TDialogy> m_dialogy;
    // The commands that work on the current farm, and of them the ones that
    // need an owner too.
    QList<QAction *> m_prikazyFarmy;
    QList<QAction *> m_prikazyMajitela;
    QList<TZvieraHladania> m_najdene;
    bool m_jeMajitel = false;
    bool m_zobrazene = false;
    bool m_stromSaStavia = false;
    bool m_stromZnova = false;
};
