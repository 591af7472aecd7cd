// Times a report of 4,000 lines (the animals of a farm): laying it out and
// paginating it as the preview does, and writing it as a PDF (kept in the
// file named by the first argument, to look at).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "DMZostavy.h"
#include "UStrankyZostavy.h"

// Fills one farm of 4,000 animals, writes a report layout into a temporary copy of the reports
// folder, then times five rounds of reading, laying out, paginating and writing a PDF.
int main(int argc, char *argv[])
{
    // The offscreen platform lets the application and its document rendering run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    NaplnStado(dm.ADOConnectionVuradeDE(), 1, 4000, 1);

    QTemporaryDir projekt;
    // Copies every shipped report file, so the layout written next sits beside them without
    // touching the folder itself.
    for (const QFileInfo &subor : QDir(QStringLiteral(VURADEDE_ZOSTAVY)).entryInfoList(QDir::Files))
        QFile::copy(subor.absoluteFilePath(), projekt.filePath(subor.fileName()));
    QFile rozlozenie(projekt.filePath(QStringLiteral("ReportZvierat.html")));
    // Without the layout nothing can be timed, so the run ends with 1 before any round.
    if (!rozlozenie.open(QIODevice::WriteOnly))
        return 1;
    // The Zvierata section repeats one table row per record of the source of that name, which is
    // bound to the query below.
    rozlozenie.write("{{>hlavicka}}<h2>Zvieratá farmy</h2><table class=\"riadky\">"
                     "<thead><tr><th>Štát</th><th>Číslo</th><th>Narodené</th><th>Pohlavie</th><th>Plemeno</th>"
                     "<th class=\"cislo\">Podiel</th></tr></thead>{{#Zvierata}}<tr><td>{{ZVStat}}</td><td>{{JCNARV}}</td>"
                     "<td>{{DatNar}}</td><td>{{Pohlavie}}</td><td>{{PL1}}</td><td class=\"cislo\">{{Pk1}}</td></tr>"
                     "{{/Zvierata}}</table>");
    rozlozenie.close();

    TDataModuleZostavy zostavy(dm);
    zostavy.AdresarProjektu = projekt.path();
    QSqlQuery zvierata(dm.ADOConnectionVuradeDE());
    zvierata.prepare(QStringLiteral("SELECT ZVStat, JCNARV, DatNar, Pohlavie, PL1, Pk1 FROM RegZv "
                                    "WHERE Farma_ID = 1 ORDER BY JCNARV"));
    zostavy.NastavSpojenie(QStringLiteral("Zvierata"), &zvierata);

    QList<double> databaza;
    QList<double> dokumenty;
    QList<double> nahlad;
    QList<double> pdf;
    int strany = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer cas;
        cas.start();
        // The database's share: the rows alone, read as the report reads them.
        Otvor(zvierata);
        // The rows are only stepped through, so this figure is the database's part alone.
        while (zvierata.next()) {
        }
        databaza << cas.nsecsElapsed() / 1e6;

        cas.restart();
        auto dokument = zostavy.Rozloz(QStringLiteral("ReportZvierat"), {});
        dokumenty << cas.nsecsElapsed() / 1e6;
        strany = TStrankyZostavy(*dokument, TDataModuleZostavy::Strana(*dokument)).Pocet();
        // The clock is not restarted here, so the preview figure includes the layout just
        // recorded; the summary prints that one as "of which".
        nahlad << cas.nsecsElapsed() / 1e6;

        cas.restart();
        // A fresh layout, not the previous document, so the PDF figure also includes laying out,
        // as the preview's does.
        auto naPdf = zostavy.Rozloz(QStringLiteral("ReportZvierat"), {});
        TDataModuleZostavy::Uloz(*naPdf, TVystupZostavy::Pdf,
                                 argc > 1 ? QString::fromLocal8Bit(argv[1]) : projekt.filePath(QStringLiteral("zvierata.pdf")));
        pdf << cas.nsecsElapsed() / 1e6;
    }
    std::printf("%s\n%s\n%s\n%s\n%d pages\n",
                qPrintable(Suhrn(QStringLiteral("the 4000 rows read from the database"), databaza)),
                qPrintable(Suhrn(QStringLiteral("report of 4000 animals laid out and paginated for the preview"), nahlad)),
                qPrintable(Suhrn(QStringLiteral("  of which the rows read and filled into the document"), dokumenty)),
                qPrintable(Suhrn(QStringLiteral("report of 4000 animals laid out and written as PDF"), pdf)), strany);
    return 0;
}
