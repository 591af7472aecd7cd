// Times the building of the main window's tree for 5 own farms with 4,000
// animals each, on a private server in a temporary folder, with the first
// farm current (its animals read at once), and the opening of another farm
// (its animals read then).
// "--farmy 50" runs it at ten times the herd.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTreeWidget>
#include <cstdio>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "FHlavny.h"
#include "TestOkno.h"

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    NaplnStado(dm.ADOConnectionVuradeDE(), PocetFariem(argc, argv), 4000, 1);
    TFormHlavny::KoniecBezZalohy = true;
    TFormHlavny hlavny(dm);
    hlavny.ZmenAktFarmu(QStringLiteral("A00001"));
    QList<double> casy;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer cas;
        cas.start();
        hlavny.NacitajStrom();
        casy << cas.nsecsElapsed() / 1e6;
    }
    // Each other farm opened once after a fresh build.
    QList<double> otvorenie;
    auto *strom = TestOkno::Ovladac<QTreeWidget>(&hlavny, "TreeViewZvierata");
    for (int i = 1; i < std::min(PocetFariem(argc, argv), 15); ++i) {
        QTreeWidgetItem *farma = strom->topLevelItem(0)->child(i);
        QElapsedTimer cas;
        cas.start();
        farma->setExpanded(true);
        otvorenie << cas.nsecsElapsed() / 1e6;
        if (farma->childCount() != 4000)
            qFatal("farm %d opened with %d animals", i + 1, int(farma->childCount()));
    }
    std::printf("%s\n%s\n%s\n", qPrintable(Suhrn(QStringLiteral("NacitajStrom, %1 farms x 4000 animals").arg(PocetFariem(argc, argv)), casy)),
                qPrintable(TestOkno::Ovladac<QLabel>(&hlavny, "PanelStavu0")->text()),
                qPrintable(Suhrn(QStringLiteral("another farm opened (its 4000 animals read)"), otvorenie)));
    return 0;
}
