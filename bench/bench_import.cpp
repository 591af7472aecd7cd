// Times the batch work of many animals on a database of 5 own farms with
// 4,000 animals each and 200,000 movements: the import of a transfer file
// of 1,000 animals (reading, staging, writing, questions answered at once),
// an owner given to 1,000 animals, and the showing of the production-type
// window for a farm of 4,000 animals (its work tables rebuilt, its offer of
// females filled); then a file of 100,000 animals read and checked (time
// and peak resident memory) and imported, beside the server's own time for
// the import's statements.
// "--farmy 50" runs it at ten times the herd.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "FUzitZam.h"
#include "UImportZvierat.h"
#include "UUzitZam.h"
#include "USpravy.h"
#include "UZvieraMajitel.h"

namespace {

// The size of the small transfer file and of the owner batch; both checks compare counts with it.
constexpr int pocetZvierat = 1000;

// Returns the first column of the first row as an int, or −1 when there is no row.
int Hodnota(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery dotaz(db);
    Otvor(dotaz, sql);
    return dotaz.next() ? dotaz.value(0).toInt() : -1;
}

// Allows the import and gives its animals no owner, without a window.
class TOdpovede final : public TRozhranieSprav
{
public:
    // Keeps every message text for the failure report. Only messages beginning with "V
    // importovanom" are answered Ano; every other message gets Nie.
    TOdpoved Ukaz(const TSprava &sprava) override
    {
        Texty << sprava.Text;
        return sprava.Text.startsWith(QLatin1String("V importovanom")) ? TOdpoved::Ano : TOdpoved::Nie;
    }
    // No file is ever chosen.
    QString VyberSubor(const TSuborovyDialog &) override { return {}; }
    QStringList Texty;
};

// A transfer file of `pocet` animals SK <predcislie>00000000001.. that no
// farm keeps yet, written as it goes.
bool ZapisSubor(const QString &cesta, int pocet, char predcislie)
{
    QFile subor(cesta);
    // Opening for writing empties any existing file. A failed open gives false.
    if (!subor.open(QIODevice::WriteOnly))
        return false;
    subor.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<narv>\n <ZDROJ_REG_CISLO>C33333</ZDROJ_REG_CISLO>\n"
                " <CIEL_REG_CISLO>A00002</CIEL_REG_CISLO>\n <CIEL_ICO></CIEL_ICO>\n <DATUM>2024-03-10</DATUM>\n"
                " <riadky>\n");
    // Animal i gets predcislie followed by i padded to 11 digits, so '9' and 42 give 900000000042.
    // Odd i gets Pohlavie 2 and even i gets 1.
    for (int i = 1; i <= pocet; ++i)
        subor.write(QStringLiteral("  <riadok><ZVStat>SK</ZVStat><JCNARV>%1</JCNARV><OtLinia>ELE</OtLinia>"
                                   "<Otregister>12</Otregister><MaStat>SK</MaStat><MaJCNARV>000000000001</MaJCNARV>"
                                   "<DatNar>2020-01-01</DatNar><Pohlavie>%2</Pohlavie><PL1>HO</PL1><Pk1>62.5</Pk1>"
                                   "<PL2>SS</PL2><Pk2>37.5</Pk2><KodFarby>5</KodFarby><SucklerCow>true</SucklerCow>"
                                   "<DairyCow>false</DairyCow><DonorStat></DonorStat><DonorJCNARV></DonorJCNARV>"
                                   "</riadok>\n")
                        .arg(QLatin1Char(predcislie) + QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')))
                        .arg(i % 2 + 1)
                        .toUtf8());
    return subor.write(" </riadky>\n</narv>\n") > 0;
}

// The process's peak resident memory in MB since the last Vynuluj().
double NajviacPamate()
{
    // VmHWM is in kB, so "VmHWM: 204800 kB" gives 200 MB. −1 means the file or the line was
    // missing.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &riadok : status.readAll().split('\n'))
        if (riadok.startsWith("VmHWM:"))
            return riadok.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}
void VynulujNajviacPamate()
{
    // Writing "5" to clear_refs resets the kernel's peak resident size to the current one. If the
    // file cannot be opened, the peak is simply not reset.
    QFile obnova(QStringLiteral("/proc/self/clear_refs"));
    if (obnova.open(QIODevice::WriteOnly))
        obnova.write("5");
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication exists, so the windows need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    NaplnStado(db, PocetFariem(argc, argv), 4000, 10);
    // Owner 7 is the one the owner batch gives to its animals.
    Vykonaj(db, QStringLiteral("INSERT INTO vlastnik (Vlastnik_ID, ICO_RC, PNazov) VALUES (7, '12345678', 'Odberateľ')"));
    // Deleting every movement above this id returns pohyby to the state NaplnStado left, before
    // each run.
    const int poslednyPohyb = Hodnota(db, QStringLiteral("SELECT MAX(id_pohybu) FROM pohyby"));
    TOdpovede odpovede;
    // Every message goes to odpovede until the reset to nullptr at the end, which comes before
    // odpovede is destroyed.
    NastavSpravy(&odpovede);

    QTemporaryDir adresar;
    const QString cesta = QDir(adresar.path()).filePath(QStringLiteral("E C33333 A00002_0_ 2024.03.10_HD_.xml"));
    if (!ZapisSubor(cesta, pocetZvierat, '9'))
        return 1;
    QList<double> casyImportu;
    // Each of the seven runs starts by removing the previous import's movements and its '9…'
    // animals, so every run imports into the same state.
    for (int i = 0; i < 7; ++i) {
        Vykonaj(db, QStringLiteral("DELETE FROM pohyby WHERE id_pohybu > %1").arg(poslednyPohyb));
        Vykonaj(db, QStringLiteral("DELETE FROM RegZv WHERE JCNARV LIKE '9%'"));
        QElapsedTimer cas;
        cas.start();
        const TVysledokImportu vysledok = ImportujZvierata(dm, cesta, {});
        casyImportu << cas.nsecsElapsed() / 1e6;
        // The file's target A00002 is Farma_ID 2 under NaplnStado's numbering, so success needs
        // exactly 1000 '9…' animals on farm 2.
        if (!vysledok.Hotovo ||
            Hodnota(db, QStringLiteral("SELECT COUNT(*) FROM RegZv WHERE Farma_ID = 2 AND JCNARV LIKE '9%'")) !=
                pocetZvierat) {
            std::printf("the import failed: %s\n", qPrintable(odpovede.Texty.join(QLatin1String(" | "))));
            return 1;
        }
    }

    TPriradenieMajitela priradenie;
    priradenie.FarmaID = 1;
    priradenie.CisFarmy = QStringLiteral("A00001");
    priradenie.Datum = QDate::currentDate();
    priradenie.Majitel = TMajitel{7, QStringLiteral("12345678"), QStringLiteral("Odberateľ")};
    QStringList zoznam;
    // Entries run from SK 000000000001 to SK 000000001000. With 4000 animals a farm, NaplnStado
    // put all of them on farm 1.
    for (int i = 1; i <= pocetZvierat; ++i)
        zoznam << QStringLiteral("SK ") + QString::number(i).rightJustified(12, QLatin1Char('0'));
    QList<double> casyMajitela;
    for (int i = 0; i < 7; ++i) {
        Vykonaj(db, QStringLiteral("DELETE FROM pohyby WHERE id_pohybu > %1").arg(poslednyPohyb));
        // Clears farm 1's owners, so each run gives the owner to all 1000 animals again.
        Vykonaj(db, QStringLiteral("UPDATE RegZv SET Vlastnik_ID = 0 WHERE Farma_ID = 1"));
        QElapsedTimer cas;
        cas.start();
        const TUlozenieMajitela ulozenie = UlozMajitela(dm, priradenie, zoznam);
        casyMajitela << cas.nsecsElapsed() / 1e6;
        if (ulozenie.Odmietnutie || ulozenie.Pocet != pocetZvierat) {
            std::printf("the owner batch was refused\n");
            return 1;
        }
    }

    // The window's share that is the rebuild of its work tables.
    QList<double> casyTabuliek;
    // PostavTabulkyKrav is timed alone, giving the share of the window's opening spent on it.
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer cas;
        cas.start();
        PostavTabulkyKrav(dm, 1);
        casyTabuliek << cas.nsecsElapsed() / 1e6;
    }
    TFormUzitZam okno(dm);
    QList<double> casyOkna;
    int ponuka = 0;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer cas;
        cas.start();
        // processEvents lets pending events finish inside the timed span. The offer count kept is
        // the last run's.
        okno.ZobrazPre(1);
        QCoreApplication::processEvents();
        casyOkna << cas.nsecsElapsed() / 1e6;
        ponuka = okno.findChild<QAbstractItemView *>(QStringLiteral("DBGridPonuka"))->model()->rowCount();
        okno.close();
    }
    // A file of 100,000 animals: reading and checking alone, then the whole
    // import with the server's own time for its statements.
    constexpr int velkyPocet = 100000;
    const QString velkaCesta = QDir(adresar.path()).filePath(QStringLiteral("E C33333 A00002_0_ 2024.03.11_HD_.xml"));
    // The '8' prefix keeps these animals apart from the small file's '9' ones and from the
    // register's '0…' numbers.
    if (!ZapisSubor(velkaCesta, velkyPocet, '8'))
        return 1;
    // The code lists are loaded once, outside the timing.
    const TCiselnikyImportu ciselniky = NacitajCiselniky(dm);
    QList<double> casyCitania;
    double pamat = 0;
    // The peak is reset before each read, and pamat keeps the highest of the three.
    for (int i = 0; i < 3; ++i) {
        VynulujNajviacPamate();
        QElapsedTimer cas;
        cas.start();
        const TSuborImportu velky = CitajSuborImportu(velkaCesta, ciselniky, QDate::currentDate());
        casyCitania << cas.nsecsElapsed() / 1e6;
        pamat = std::max(pamat, NajviacPamate());
        if (velky.Stav != TSuborImportu::TStav::Precitany || velky.Zvierata.size() != velkyPocet) {
            std::printf("the large file was not read: %s\n", qPrintable(velky.Chyba));
            return 1;
        }
    }
    QList<double> casyVelkeho, casyVelkehoServera;
    // This reset makes pamatImportu cover the large import alone, although memory still resident
    // at this point counts toward it.
    VynulujNajviacPamate();
    {
        // Inside this block `server` is the TCasServera. Its destructor switches the global slow
        // log off as the block ends.
        TCasServera server(db);
        server.Zmeraj(casyVelkeho, casyVelkehoServera, [&] {
            // A failed import is printed, but the run still goes on to the summary.
            if (!ImportujZvierata(dm, velkaCesta, {}).Hotovo)
                std::printf("the import of the large file failed: %s\n",
                            qPrintable(odpovede.Texty.join(QLatin1String(" | "))));
        });
    }
    const double pamatImportu = NajviacPamate();
    // Detached before odpovede goes out of scope.
    NastavSpravy(nullptr);
    std::printf("%s\n%s\n%s (%d females offered)\n%s\n",
                qPrintable(Suhrn(QStringLiteral("import of a transfer file of 1000 animals"), casyImportu)),
                qPrintable(Suhrn(QStringLiteral("owner given to 1000 animals (UlozMajitela)"), casyMajitela)),
                qPrintable(Suhrn(QStringLiteral("production-type window shown for a farm of 4000 animals"), casyOkna)),
                ponuka, qPrintable(Suhrn(QStringLiteral("  of which the cow work tables rebuilt"), casyTabuliek)));
    std::printf("%s, peak resident %.0f MB\n%s, peak resident %.0f MB\n%s\n",
                qPrintable(Suhrn(QStringLiteral("file of 100000 animals read and checked"), casyCitania)), pamat,
                qPrintable(Suhrn(QStringLiteral("file of 100000 animals imported"), casyVelkeho)), pamatImportu,
                qPrintable(Suhrn(QStringLiteral("  the server's own time for its statements"), casyVelkehoServera)));
    return 0;
}
