// Times one save of the new-arrival window (a birth to a cow of the herd:
// checks, movement, register row, dam update, the new arrival taken into the
// farm's list of 40,000 arrivals) on a database of 5 own farms with 4,000
// animals each and 200,000 movements, beside the server's own time for the
// save's statements (its slow log with long_query_time=0).
// "--farmy 50" runs it at ten times the herd.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <cstdio>
#include <functional>

#include "BenchDB.h"
#include "DMHlavny.h"
#include "FNovyPrisun.h"
#include "TestOkno.h"
#include "UOvladaceDB.h"
#include "USpolocne.h"
#include "USpravy.h"

namespace {

// Confirms every message; counts the ones that are not the save's confirmation.
class TPotvrdenia final : public TRozhranieSprav
{
public:
    TOdpoved Ukaz(const TSprava &sprava) override
    {
        if (sprava.Text != QStringLiteral("Prísun bol vložený.")) {
            std::printf("unexpected message: %s\n", qPrintable(sprava.Text));
            ++Necakane;
        }
        return TOdpoved::Ano;
    }
    int Necakane = 0;
    QString VyberSubor(const TSuborovyDialog &) override { return {}; }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchServer server;
    TDataModuleHlavny dm(server.Nastavenia());
    NaplnStado(dm.ADOConnectionVuradeDE(), PocetFariem(argc, argv), 4000, 10);
    TBenchFarma farma;
    dm.NastavSpolocne(&farma);
    TPotvrdenia potvrdenia;
    NastavSpravy(&potvrdenia);

    TFormNovyPrisun okno(dm, farma);
    okno.ZobrazPre(1);
    // Exit handlers run on focus changes, which only an active window gets.
    QApplication::setActiveWindow(&okno);
    if (!okno.isActiveWindow()) {
        std::printf("the arrival window is not active\n");
        return 1;
    }
    // The window is driven as a user does, through its controls.
    using TestOkno::Ovladac;
    auto *koniec = Ovladac<QPushButton>(&okno, "BitBtnKoniec");
    const auto zadaj = [koniec](QWidget *pole, const std::function<void()> &zmena) {
        pole->setFocus();
        zmena();
        koniec->setFocus();  // leaves the field
    };
    auto *udalost = Ovladac<TLookupCombo>(&okno, "DBLookupComboBoxUdalost");
    zadaj(udalost, [udalost] { udalost->NastavKluc(QStringLiteral("2")); });
    auto *cislo = Ovladac<QLineEdit>(&okno, "DBEditZvieraCislo");
    cislo->setText(QStringLiteral("900000000001"));
    Ovladac<TLookupCombo>(&okno, "DBLookupComboBoxPlemeno1")->NastavKluc(QStringLiteral("SS"));
    Ovladac<QLineEdit>(&okno, "DBEditkrv1")->setText(QStringLiteral("100"));
    Ovladac<TLookupCombo>(&okno, "DBLookupComboBoxFarba")->NastavKluc(QStringLiteral("01"));
    auto *matkaStat = Ovladac<TLookupCombo>(&okno, "DBLookupComboBoxMatkaStat");
    auto *matkaCislo = Ovladac<QLineEdit>(&okno, "DBEditMatkaCislo");
    auto *uloz = Ovladac<QPushButton>(&okno, "BitBtnUloz");
    QList<double> casy;
    QList<double> casyServera;
    TCasServera casServera(dm.ADOConnectionVuradeDE());
    int prikazov = 0;
    for (int i = 0; i < 15; ++i) {
        // the dam: a cow of farm 1 (every third animal is a bull)
        matkaStat->NastavKluc(QStringLiteral("SK"));
        zadaj(matkaCislo, [matkaCislo, i] {
            matkaCislo->setText(QString::number(1 + 3 * i + 1).rightJustified(12, QLatin1Char('0')));
        });
        // the form proposes the next number itself
        casServera.Zmeraj(casy, casyServera, [uloz] { uloz->click(); });
        prikazov = casServera.Prikazov();
    }
    const int riadkov = Ovladac<QTableView>(&okno, "DBGridPrisuny")->model()->rowCount();
    std::printf("%s\n%s\n%s\nstatements of one save: %d, arrivals read into the list: %d\n",
                qPrintable(Suhrn(QStringLiteral("BitBtnUlozClick, birth on a farm of 4000 animals, list updated"), casy)),
                qPrintable(Suhrn(QStringLiteral("  the server's own time for the save's statements"), casyServera)),
                qPrintable(cislo->text()), prikazov, riadkov);
    NastavSpravy(nullptr);
    return potvrdenia.Necakane == 0 ? 0 : 1;  // a refused save would time the wrong path
}
