// Times the farm view on 5 own farms of 4,000 animals with 200,000
// movements: selecting a farm (every list opened), each filter change, the
// individual register tab (its work table rebuilt), the "Stav stáda" tab
// (the herd's charts drawn), and the preview of the
// 4,000 animals' printout up to the preview window, as the user meets them;
// selecting an animal (the animal view opened). The farm and animal views
// and the filters beside the server's own time for their statements (its
// slow log with long_query_time=0).
// "--farmy 50" runs it at ten times the herd.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "FHlavny.h"
#include "TestOkno.h"
#include "UDatum.h"
#include "UOvladaceDB.h"
#include "USpravy.h"

namespace {

// Stands in for the user at the report: the set-up dialog answered with the
// preview, and the preview timed from the click until it is on screen. Other
// messages take their default answer.
class TOdpovedeZostave final : public TRozhranieSprav
{
public:
    TOdpovedeZostave() { NastavSpravy(this); }
    ~TOdpovedeZostave() override { NastavSpravy(nullptr); }

    TOdpoved Ukaz(const TSprava &sprava) override { return sprava.Predvolena; }
    QString VyberSubor(const TSuborovyDialog &) override { return {}; }
    int SpustiOkno(QDialog &okno) override
    {
        if (okno.objectName() == QLatin1String("TFormNastaveniaZostavy")) {
            okno.findChild<QRadioButton *>(QStringLiteral("RadioButtonNahlad"))->setChecked(true);
            return QDialog::Accepted;
        }
        okno.show();
        QApplication::processEvents();
        if (qobject_cast<QPrintPreviewDialog *>(&okno))
            Nahlad << OdKliku.nsecsElapsed() / 1e6;
        okno.reject();
        return QDialog::Rejected;
    }

    QElapsedTimer OdKliku;
    QList<double> Nahlad;
};

double Cas(const std::function<void()> &akcia)
{
    QElapsedTimer cas;
    cas.start();
    akcia();
    return cas.nsecsElapsed() / 1e6;
}

// The server's time for the statements of the actions timed through it.
struct TMeranieServera
{
    TCasServera &Server;
    QList<double> Casy;

    double operator()(const std::function<void()> &akcia)
    {
        Server.Zacni();
        const double cas = Cas(akcia);
        Casy << Server.Cas();
        return cas;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    NaplnStado(dm.ADOConnectionVuradeDE(), PocetFariem(argc, argv), 4000, 10);
    TFormHlavny::KoniecBezZalohy = true;
    TFormHlavny hlavny(dm);
    hlavny.show();
    app.processEvents();

    auto *strom = TestOkno::Ovladac<QTreeWidget>(&hlavny, "TreeViewZvierata");
    QWidget *farma = TestOkno::Ovladac<QWidget>(&hlavny, "FrameFarma");
    const auto ovladac = [farma](const char *meno) { return TestOkno::Ovladac<QWidget>(farma, meno); };
    const auto farmy = strom->findItems(QStringLiteral("Farma: "), Qt::MatchStartsWith | Qt::MatchRecursive);

    TCasServera casServera(dm.ADOConnectionVuradeDE());
    TMeranieServera vyberServera{casServera, {}};
    QList<double> vyber;
    for (int i = 0; i < 10; ++i)
        vyber << vyberServera([&] { strom->setCurrentItem(farmy[i % 2]); });

    const auto klikni = [&](const char *skupina, const QString &hodnota) {
        static_cast<TRadioHodnoty *>(ovladac(skupina))->Polozka(hodnota)->click();
    };
    // Each filter as the user switches it, in this order, five times over.
    const QList<QPair<QString, std::function<void()>>> zmeny = {
        {QStringLiteral("animals: samice"), [&] { klikni("RadioGroupVyberPohlavie", QStringLiteral("1")); }},
        {QStringLiteral("animals: nezadané"), [&] { klikni("RadioGroupUzitZam", QStringLiteral("3")); }},
        {QStringLiteral("animals: všetky"), [&] { klikni("RadioGroupVyberPohlavie", QStringLiteral("0")); }},
        {QStringLiteral("movements: odsun"), [&] { klikni("RadioGroupTyp", QStringLiteral("O")); }},
        {QStringLiteral("movements: všetky (40000 rows)"), [&] { klikni("RadioGroupTyp", QString()); }},
        {QStringLiteral("movements: date from 2020"), [&] {
             static_cast<TDatum *>(ovladac("DateTimePickerOd"))->setDate(QDate(2020, 1, 1));
             static_cast<QCheckBox *>(ovladac("CheckBoxDatUdal"))->click();
         }},
        {QStringLiteral("movements: code 00 on/off"), [&] {
             static_cast<QComboBox *>(ovladac("ComboBoxKodUdal"))->setEditText(QStringLiteral("00"));
             static_cast<QCheckBox *>(ovladac("CheckBoxKodUdal"))->click();
         }}};
    QList<double> filtre;
    QList<QList<double>> podlaFiltra(zmeny.size());
    std::vector<TMeranieServera> filtreServera(zmeny.size(), TMeranieServera{casServera, {}});
    for (int i = 0; i < 5; ++i)
        for (int z = 0; z < zmeny.size(); ++z) {
            const double cas = filtreServera[z](zmeny[z].second);
            filtre << cas;
            podlaFiltra[z] << cas;
        }

    auto *zalozky = static_cast<QTabWidget *>(ovladac("PageControlFarma"));
    QList<double> register_;
    QList<double> triedenie;
    for (int i = 0; i < 5; ++i) {
        zalozky->setCurrentIndex(0);
        register_ << Cas([&] { zalozky->setCurrentIndex(3); });
        triedenie << Cas([&] { klikni("RadioGroupVyber", QStringLiteral("1")); });
    }

    // The "Stav stáda" tab: the herd's numbers read from 40,000 movements and
    // the three charts drawn on screen.
    TMeranieServera stadoServera{casServera, {}};
    QList<double> stado;
    for (int i = 0; i < 5; ++i) {
        zalozky->setCurrentIndex(0);
        stado << stadoServera([&] {
            zalozky->setCurrentIndex(5);
            zalozky->currentWidget()->repaint();
        });
    }

    // The animals' printout from the click to the preview window on screen.
    klikni("RadioGroupVyberPohlavie", QStringLiteral("0"));
    TOdpovedeZostave odpovede;
    for (int i = 0; i < 3; ++i) {
        odpovede.OdKliku.start();
        static_cast<QPushButton *>(ovladac("BitBtn1"))->click();
    }

    // An animal of farm 1 selected in the tree: the animal view with its movements on every own farm.
    strom->setCurrentItem(farmy[0]);
    farmy[0]->setExpanded(true);
    TMeranieServera zvieraServera{casServera, {}};
    QList<double> zviera;
    for (int i = 0; i < 10 && i < farmy[0]->childCount(); ++i)
        zviera << zvieraServera([&] { strom->setCurrentItem(farmy[0]->child(i * 37 % farmy[0]->childCount())); });

    std::printf("%s\n%s\n%s\n%s\n",
                qPrintable(Suhrn(QStringLiteral("farm selected, every list opened (4000 animals, 40000 movements)"), vyber)),
                qPrintable(Suhrn(QStringLiteral("  the server's own time for its statements"), vyberServera.Casy)),
                qPrintable(Suhrn(QStringLiteral("animal selected, the animal view opened"), zviera)),
                qPrintable(Suhrn(QStringLiteral("  the server's own time for its statements"), zvieraServera.Casy)));
    std::printf("%s\n%s\n",
                qPrintable(Suhrn(QStringLiteral("\"Stav stáda\" tab shown, its charts drawn (40000 movements)"), stado)),
                qPrintable(Suhrn(QStringLiteral("  the server's own time for its statements"), stadoServera.Casy)));
    std::printf("%s\n%s\n%s\n%s\n",
                qPrintable(Suhrn(QStringLiteral("one filter changed"), filtre)),
                qPrintable(Suhrn(QStringLiteral("individual register tab shown, work table rebuilt"), register_)),
                qPrintable(Suhrn(QStringLiteral("register sort key changed"), triedenie)),
                qPrintable(Suhrn(QStringLiteral("4000 animals' printout from the click to the preview"), odpovede.Nahlad)));
    for (int z = 0; z < zmeny.size(); ++z)
        std::printf("  %s\n    %s\n", qPrintable(Suhrn(zmeny[z].first, podlaFiltra[z])),
                    qPrintable(Suhrn(QStringLiteral("the server's own time"), filtreServera[z].Casy)));
    return 0;
}
