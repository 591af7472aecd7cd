// Times the new-departure window opened on a farm of 4,000 animals (its
// latest movements rebuilt, the offer of the farm's animals listed), and the
// save of a departure of 1,000 animals sold to another own farm (code 00:
// departure row, arrival row and register change per animal), on a database
// of 5 own farms with 4,000 animals each and 200,000 movements; the opening
// beside the server's own time for its statements (its slow log with
// long_query_time=0), the save beside the same statements sent as one
// script through the database's command-line client on the same server.
// "--farmy 50" runs it at ten times the herd.
#include <QApplication>
#include <QTableView>
#include <algorithm>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QTextStream>
#include <cstdio>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "DMZostavy.h"
#include "FOdsun.h"
#include "FPremiestnenie.h"
#include "TestOkno.h"
#include "UNastrojeDB.h"
#include "UOdsun.h"

namespace {

constexpr int pocetZvierat = 1000;

// The animals back on farm 1 without owner, the departure's movements gone.
void Obnov(const QSqlDatabase &db, int poslednyPohyb)
{
    Vykonaj(db, QStringLiteral("DELETE FROM pohyby WHERE id_pohybu > %1").arg(poslednyPohyb));
    Vykonaj(db, QStringLiteral("UPDATE RegZv SET Farma_ID = 1, Vlastnik_ID = 0 WHERE ZVStat = 'SK' AND JCNARV <= '%1'")
                    .arg(QString::number(pocetZvierat).rightJustified(12, QLatin1Char('0'))));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    NaplnStado(db, PocetFariem(argc, argv), 4000, 10);

    // The window as the main window opens it for farm 1.
    QList<double> otvorenia;
    QList<double> otvoreniaServera;
    int ponuka = 0;
    {
        TBenchFarma farma;
        dm.NastavSpolocne(&farma);
        TDataModuleZostavy zostavy(dm);
        TFormPremiestnenie premiestnenie(dm, farma, zostavy);
        TFormOdsun okno(dm, farma, premiestnenie);
        TCasServera casServera(db);
        for (int i = 0; i < 7; ++i) {
            casServera.Zmeraj(otvorenia, otvoreniaServera, [&okno] { okno.ZobrazPre(1); });
            okno.hide();
        }
        ponuka = TestOkno::Ovladac<QTableView>(&okno, "DBGridZvierataNaFarme")->model()->rowCount();
        dm.NastavSpolocne(nullptr);
    }
    Vykonaj(db, QStringLiteral("INSERT INTO vlastnik (Vlastnik_ID, ICO_RC, PNazov) VALUES (7, '12345678', 'Odberateľ')"));
    QSqlQuery posledny(db);
    Otvor(posledny, QStringLiteral("SELECT MAX(id_pohybu) FROM pohyby"));
    posledny.next();
    const int poslednyPohyb = posledny.value(0).toInt();

    TKontextOdsunu kontext{1, QStringLiteral("A00001"), {}, QDate::currentDate()};
    QSqlQuery udalosti(db);
    udalosti.prepare(QStringLiteral("SELECT * FROM kodudal WHERE typ='O'"));
    kontext.Udalosti = NacitajUdalosti(udalosti);
    TPolozkyOdsunu polozky;
    polozky.UdalId = 19;  // 00: to a registered holder
    polozky.DatumOdsunu = QDate::currentDate();
    polozky.FarmaKam = QStringLiteral("A00002");
    polozky.ICO = QStringLiteral("12345678");
    polozky.Skupina = QStringLiteral("1");
    polozky.DatumUhynu = QDate::currentDate();
    QStringList zoznam;
    for (int i = 1; i <= pocetZvierat; ++i)
        zoznam << PolozkaZoznamu(QStringLiteral("SK"), QString::number(i).rightJustified(12, QLatin1Char('0')));

    QList<double> casy;
    QList<TSqlText> prikazy;
    for (int i = 0; i < 7; ++i) {
        Obnov(db, poslednyPohyb);
        QElapsedTimer cas;
        cas.start();
        const TKontrolaOdsunu kontrola = KontrolaOdsunu(dm, polozky, kontext, zoznam);
        if (kontrola.Odmietnutie || kontrola.Odsun.VlastnaFarmaID != 2) {
            std::printf("refused: %s\n", qPrintable(kontrola.Odmietnutie ? kontrola.Odmietnutie->Sprava : QString()));
            return 1;
        }
        const TUlozenieOdsunu ulozenie = UlozOdsun(dm, kontrola.Odsun, kontext, zoznam);
        casy << cas.nsecsElapsed() / 1e6;
        if (ulozenie.Odmietnutie || ulozenie.Prikazy.size() != 3 * pocetZvierat) {
            std::printf("the save did not write %d animals\n", pocetZvierat);
            return 1;
        }
        prikazy = ulozenie.Prikazy;
    }

    // The same statements in one transaction, as one script for the client.
    QTemporaryFile skript;
    if (!skript.open())
        return 1;
    {
        QTextStream zapis(&skript);
        zapis << "START TRANSACTION;\n";
        for (const TSqlText &prikaz : prikazy)
            zapis << prikaz.Sql() << ";\n";
        zapis << "COMMIT;\n";
    }
    skript.close();
    const TVolbyKlienta volby(dm);
    const QString klient = NajdiProgram({QStringLiteral("mariadb"), QStringLiteral("mysql")});
    QList<double> casyKlienta;
    for (int i = 0; i < 7; ++i) {
        Obnov(db, poslednyPohyb);
        QElapsedTimer cas;
        cas.start();
        if (SpustiProgram(klient, {volby.Argument(), QStringLiteral("vuradede")}, skript.fileName()) != 0) {
            std::printf("the client failed\n");
            return 1;
        }
        casyKlienta << cas.nsecsElapsed() / 1e6;
    }
    std::sort(casy.begin(), casy.end());
    std::sort(casyKlienta.begin(), casyKlienta.end());
    std::printf("%s\n%s\nanimals offered: %d\n",
                qPrintable(Suhrn(QStringLiteral("new departure window opened on a farm of 4000 animals"), otvorenia)),
                qPrintable(Suhrn(QStringLiteral("  the server's own time for its statements"), otvoreniaServera)),
                ponuka);
    std::printf("%s\n%s\nratio of the medians: %.2f\n",
                qPrintable(Suhrn(QStringLiteral("departure of 1000 animals to an own farm (KontrolaOdsunu + UlozOdsun)"),
                                 casy)),
                qPrintable(Suhrn(QStringLiteral("the same 3000 statements as one script through the client"), casyKlienta)),
                casy[casy.size() / 2] / casyKlienta[casyKlienta.size() / 2]);
    return 0;
}
