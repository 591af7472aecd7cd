#include <QApplication>

#include "UIni.h"
#include "UNastavenia.h"
#include "USpravyOkna.h"
#include "UStart.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PripravProgram();
    PouziDialogySprav();
    return SpustiVuradeDE(TNastavenia::CestaSuboru(), CestaIniProgramu());
}
