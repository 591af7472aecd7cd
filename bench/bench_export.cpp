// Times "Export do Excelu" of a list of 40,000 rows: the arrival correction
// window's list of a farm with 40,000 arrivals (5 own farms of 4,000
// animals, 200,000 movements), its whole list written as .xlsx and as CSV,
// each beside the server's own time for its statement (its slow log with
// long_query_time=0). "--farmy 50" runs it at ten times the herd.
#include <QApplication>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "FOpravaPrisunu.h"
#include "TestOkno.h"
#include "UExportMriezky.h"

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    NaplnStado(dm.ADOConnectionVuradeDE(), PocetFariem(argc, argv), 4000, 10);
    TBenchFarma farma;
    dm.NastavSpolocne(&farma);

    TFormOpravaPrisunu okno(dm, farma);
    okno.ZobrazPre(1);
    auto *zoznam = TestOkno::Ovladac<QTableView>(&okno, "DBGridPrisuny");
    QTemporaryDir adresar;
    TCasServera casServera(dm.ADOConnectionVuradeDE());
    bool spravne = true;
    QString vysledok;
    for (const QString &subor : {adresar.filePath(QStringLiteral("prisuny.xlsx")), adresar.filePath(QStringLiteral("prisuny.csv"))}) {
        QList<double> casy, casyServera;
        for (int i = 0; i < 5; ++i)
            casServera.Zmeraj(casy, casyServera, [&] {
                spravne = ExportujMriezku(zoznam, QStringLiteral("Prisuny"), subor) == 40000 && spravne;
            });
        std::sort(casy.begin(), casy.end());
        spravne = casy[casy.size() / 2] <= 2000 && spravne;
        vysledok += Suhrn(QStringLiteral("Export do Excelu, 40000 arrivals as ") + QFileInfo(subor).suffix(), casy) +
                    QLatin1Char('\n') + Suhrn(QStringLiteral("  the server's own time for its statements"), casyServera) +
                    QStringLiteral("\n  file: %1 kB\n").arg(QFileInfo(subor).size() / 1024);
    }
    std::printf("%s%s\n", qPrintable(vysledok),
                spravne ? "every export wrote 40000 rows, the median within 2 s" : "FAILED: rows missing or over 2 s");
    return spravne ? 0 : 1;
}
