/*
 * Starts the program: it prepares it, switches to Slovak, keeps window sizes in their file and
 * uses the message dialogs, then returns the exit code of SpustiVuradeDE.
 */
#include <QApplication>

#include "UIni.h"
#include "UNastavenia.h"
#include "USlovencina.h"
#include "USpravyOkna.h"
#include "UStart.h"
#include "UVelkostOkien.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PripravProgram();
    PouziSlovencinu();
    PamatajVelkostiOkien(SuborVelkostiOkien());
    PouziDialogySprav();
    return SpustiVuradeDE(TNastavenia::CestaSuboru(), CestaIniProgramu());
}
