// A program that restores a backup on the test database and nothing else, so
// that a test can kill it (with its database client) at a chosen moment.
// Arguments: the backup, the safety backup. Exit code 0 when the restore ran
// to its end; its failure is written to the error output.
#include <QCoreApplication>
#include <cstdio>

#include "DMHlavny.h"
#include "TestDB.h"
#include "UUdrzba.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestDB::PripravAplikaciu();
    if (argc != 3)
        return 2;
    try {
        TDataModuleHlavny dm(TestDB::Nastavenia());
        NacitajSkript(dm, TNastrojeDB::Najdi(), TDruhSkriptu::Zaloha, QString::fromLocal8Bit(argv[1]),
                      QString::fromLocal8Bit(argv[2]));
    } catch (const TChyba &chyba) {
        std::fprintf(stderr, "%s\n", qPrintable(chyba.Text()));
        return 1;
    }
    return 0;
}
