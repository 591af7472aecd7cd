#include "TestSDatabazou.h"

#include <QTest>

#include "TestDB.h"

void TTestSDatabazou::PripravDatabazu()
{
    TestDB::PripravAplikaciu();
    dm = std::make_unique<TDataModuleHlavny>(TestDB::Nastavenia());
}

void TTestSDatabazou::ZacniTest()
{
    // The old seam goes first: its end uninstalls whatever seam is installed.
    spravy.reset();
    spravy = std::make_unique<TSkriptovaneSpravy>();
    TestDB::Obnov(db());
}

void TTestSDatabazou::SkonciTest()
{
    const QStringList necakane = spravy->Necakane;
    // An answer left over means a question the test waited for never came.
    const qsizetype nepouzite = spravy->Odpovede.size() + spravy->Subory.size() + spravy->Okna.size();
    spravy.reset();
    QVERIFY2(necakane.isEmpty(), qPrintable(necakane.join(QStringLiteral(" | "))));
    QVERIFY2(nepouzite == 0, "answers prepared for questions, file dialogs or windows that never came");
}
