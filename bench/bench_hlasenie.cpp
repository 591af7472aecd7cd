// Times the change report of a farm's whole year on a database of 5 own
// farms with 4,000 animals each and 200,000 movements: "Nastavenie OK" of
// the real window (the period, the work tables, the snapshot, the grid and
// the check before sending) and the Z file (the lines read from the
// snapshot, the file built and written into Vystup/).
// "--farmy 50" runs it at ten times the herd.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "DMZostavy.h"
#include "FHlasenie.h"
#include "TestOkno.h"
#include "UDatum.h"
#include "UHlasenie.h"
#include "ZaznamHlavneho.h"

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchServer server;
    // The Z file goes into a temporary installation root.
    QTemporaryDir koren;
    TNastavenia nastavenia = server.Nastavenia();
    nastavenia.Koren = koren.path();
    TDataModuleHlavny dm(nastavenia);
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    NaplnStado(db, PocetFariem(argc, argv), 4000, 10);
    // The last report of farm 1 ended with 2019; the year 2020 is reported.
    QSqlQuery priprava(db);
    Otvor(priprava, QStringLiteral("UPDATE FarlLic SET HlasOd = '2019-01-01 00:00:00', HlasDo = '2019-12-31 23:59:59', "
                                   "DrICO = '31234567' WHERE Farma_ID = 1"));
    Otvor(priprava, QStringLiteral("UPDATE irpar SET HlasDo = NULL"));

    TZaznamHlavneho hlavny;
    hlavny.AktFarmaID = 1;
    hlavny.AktCisFarmy = QStringLiteral("A00001");
    hlavny.AktNazovFarmy = QStringLiteral("Farma 1");
    TDataModuleZostavy zostavy(dm);
    TFormHlasenie okno(dm, hlavny, zostavy);
    okno.show();
    const auto ovladac = [&okno](const char *meno) { return TestOkno::Ovladac<QWidget>(&okno, meno); };

    QList<double> vyber;
    QList<double> subor;
    int riadkov = 0;
    for (int i = 0; i < 7; ++i) {
        qobject_cast<QRadioButton *>(ovladac("RadioButtonOdDo"))->click();
        qobject_cast<TDatum *>(ovladac("DateTimePickerOd"))->setDate(QDate(2020, 1, 1));
        qobject_cast<TDatum *>(ovladac("DateTimePickerDo"))->setDate(QDate(2020, 12, 31));
        QElapsedTimer cas;
        cas.start();
        qobject_cast<QPushButton *>(ovladac("BitBtnOK"))->click();
        vyber << cas.nsecsElapsed() / 1e6;
        riadkov = TestOkno::Ovladac<QSqlQueryModel>(&okno, "ADOQueryHlasenie")->rowCount();

        cas.start();
        QSqlQuery dotaz(db);
        Otvor(dotaz, SqlRiadkovHlasenia);
        QList<QSqlRecord> riadky;
        while (dotaz.next())
            riadky << dotaz.record();
        UlozSubor(AdresarVystupu(dm.Nastavenia().Koren), SuborHlasenia(riadky, hlavny.AktCisFarmy, QDate::currentDate()));
        subor << cas.nsecsElapsed() / 1e6;
    }
    if (riadkov < 1000) {
        std::printf("the year gave only %d lines\n", riadkov);
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(Suhrn(QStringLiteral("Nastavenie OK, a farm's year of %1 lines").arg(riadkov), vyber)),
                qPrintable(Suhrn(QStringLiteral("the Z file of the same lines"), subor)));
    return 0;
}
