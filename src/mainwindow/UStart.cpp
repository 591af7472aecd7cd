#include "UStart.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <memory>

#include "DMHlavny.h"
#include "FHlavny.h"
#include "FUvodny.h"
#include "UIkony.h"
#include "UNastavenia.h"
#include "UObnova.h"
#include "UUdrzba.h"
#include "UProgram.h"
#include "USignaly.h"
#include "USpravy.h"
#include "UVelkostOkien.h"

void PripravProgram()
{
    PomenujProgram();
    QGuiApplication::setDesktopFileName(QStringLiteral("vuradede"));
    QApplication::setWindowIcon(IkonaProgramu());
    SirkaPoliPodlaDlzky();
    VyskaZoznamovNaOsemRiadkov();
    CeleZoznamyKodov();
}

int SpustiVuradeDE(const TNastavenia &nastavenia, const QString &cestaIni, int pauzaUvodu)
{
    // Lives longest, so that a signal cannot cut the server's stop short.
    const TSignalyKonca signaly;
    std::unique_ptr<TDataModuleHlavny> dm;
    try {
        dm = std::make_unique<TDataModuleHlavny>(nastavenia);
    } catch (const TChybaPripojenia &chyba) {
        UkazSpravu(QStringLiteral("Databáza programu VuradeDE nie je dostupná, program sa ukončí.\n\n") + chyba.Text(),
                   QStringLiteral("VuradeDE"), TIkona::Chyba);
        return 1;
    }
    dm->DataModuleCreate(cestaIni);
    // A restore that a killed program left is told of before anything is shown.
    bool obnovena = false;
    Chranene([&dm, &obnovena] {
        obnovena = SkontrolujPrerusenuObnovu(*dm, TNastrojeDB::Najdi(), AdresarAutomatickychZaloh(dm->Nastavenia()));
    });
    if (obnovena)
        return 0;

    std::unique_ptr<TFormHlavny> hlavny;
    {
        TFormUvodny uvod(*dm, cestaIni);
        uvod.show();
        // The splash stays still on screen; only painting goes on meanwhile.
        QDeadlineTimer pauza(pauzaUvodu);
        do {
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(20);
        } while (!pauza.hasExpired() && !signaly.Prisiel());
        if (signaly.Prisiel())
            return 0;
        hlavny = std::make_unique<TFormHlavny>(*dm);
    }
    QObject::connect(&signaly, &TSignalyKonca::Koniec, hlavny.get(), &TFormHlavny::UkonciSedenie);
    hlavny->showMaximized();
    // A signal that came while the window was being shown has ended its
    // dialogs already; the event loop would not learn of it any more.
    if (signaly.Prisiel())
        return 0;
    return QApplication::exec();
}

int SpustiVuradeDE(const QString &cestaNastaveni, const QString &cestaIni)
{
    TNastavenia nastavenia;
    try {
        nastavenia = TNastavenia::Nacitaj(cestaNastaveni);
    } catch (const TChybaNastaveni &chyba) {
        UkazSpravu(chyba.Text() + QStringLiteral("\n\nOpravte ho alebo ho odstráňte (bez neho program pracuje "
                                                 "s vlastnou databázou). Program sa ukončí."),
                   QStringLiteral("VuradeDE"), TIkona::Chyba);
        return 1;
    }
    return SpustiVuradeDE(nastavenia, cestaIni);
}
