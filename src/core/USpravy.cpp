/*
 * Keeps the message seam in two pointers, the program's own and the one in force, both starting at
 * a log-only implementation. On that seam it builds the error boundary Chranene. For a lost
 * connection, Chranene reconnects through the callback set by NastavObnovuSpojenia. It compares
 * PocetZapisov before and after the action to tell reading from writing, and runs only a reading
 * action again.
 */
#include "USpravy.h"

#include "UChyba.h"
#include "USql.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(logSpravy, "vuradede.spravy")

// Without windows a message goes to the log and takes its default answer; no file is chosen.
class TSpravyBezOkien final : public TRozhranieSprav
{
public:
    TOdpoved Ukaz(const TSprava &sprava) override
    {
        qCWarning(logSpravy).noquote() << sprava.Titulok << sprava.Text;
        // A question gets its Predvolena answer, so code run without windows goes on as if the
        // user took the default.
        return sprava.Predvolena;
    }
    QString VyberSubor(const TSuborovyDialog &) override { return {}; }
};

TSpravyBezOkien spravyBezOkien;
TRozhranieSprav *predvoleneSpravy = &spravyBezOkien;
TRozhranieSprav *aktualneSpravy = &spravyBezOkien;
std::function<void()> obnovaSpojenia;

} // namespace

int TRozhranieSprav::SpustiOkno(QDialog &)
{
    return 0;  // QDialog::Rejected
}

TRozhranieSprav &Spravy()
{
    return *aktualneSpravy;
}

void NastavSpravy(TRozhranieSprav *spravy)
{
    // nullptr restores whatever NastavPredvoleneSpravy last set, which need not be the log.
    aktualneSpravy = spravy ? spravy : predvoleneSpravy;
}

void NastavPredvoleneSpravy(TRozhranieSprav &spravy)
{
    if (aktualneSpravy == predvoleneSpravy)
        aktualneSpravy = &spravy;
    predvoleneSpravy = &spravy;
}

TOdpoved UkazSpravu(const QString &text, const QString &titulok, TIkona ikona, TTlacidla tlacidla,
                    TOdpoved predvolena)
{
    return Spravy().Ukaz(TSprava{text, titulok, ikona, tlacidla, predvolena});
}

void UkazChybu(const QString &sprava, const QString &titulok)
{
    UkazSpravu(QStringLiteral("Chyba: ") + sprava, titulok, TIkona::Chyba);
}

void NastavObnovuSpojenia(std::function<void()> obnova)
{
    obnovaSpojenia = std::move(obnova);
}

namespace {

// After a lost connection: the user learns of it, the program connects
// again, and says what became of the action. Returns whether to run it again.
bool ObnovSpojeniePoChybe(const TChybaSql &chyba, bool zapisovala, const QString &titulok)
{
    UkazSpravu(QStringLiteral("Databázový server sa zastavil alebo sa s ním prerušilo spojenie. Program sa k nemu "
                              "pripojí znova.\nPodrobnosti: ") +
                   chyba.Text().section(QStringLiteral("Podrobnosti: "), 1),
               titulok, TIkona::Varovanie);
    try {
        obnovaSpojenia();
    } catch (const TChyba &znova) {
        UkazChybu(QStringLiteral("K databázovému serveru sa nepodarilo znova pripojiť.\n") + znova.Text(), titulok);
        return false;
    }
    // VTransakcii was recorded when the error was built, so this tells whether a transaction was
    // open at the moment the connection broke.
    if (chyba.VTransakcii()) {
        UkazSpravu(QStringLiteral("Zmena nebola uložená: spojenie s databázou sa prerušilo počas zápisu a server ho "
                                  "vrátil. Zadajte ju znova."),
                   titulok, TIkona::Chyba);
        return false;
    }
    if (zapisovala) {
        UkazSpravu(QStringLiteral("Spojenie s databázou sa prerušilo počas zápisu, zmena nemusela byť uložená. "
                                  "Skontrolujte ju a podľa potreby ju zadajte znova."),
                   titulok, TIkona::Chyba);
        return false;
    }
    return true;
}

} // namespace

bool Chranene(const std::function<void()> &akcia, const QString &titulok)
{
    // PocetZapisov grows with each TPrikaz::Execute and each begun transaction; a change across
    // the action marks it as writing.
    const quint64 zapisy = PocetZapisov();
    try {
        akcia();
        return true;
    } catch (const TChybaSql &chyba) {
        // Without a reconnect callback a lost connection is shown like any other SQL error.
        if (!chyba.StrataSpojenia() || !obnovaSpojenia) {
            UkazChybu(chyba.Text(), titulok);
            return false;
        }
        if (!ObnovSpojeniePoChybe(chyba, PocetZapisov() != zapisy, titulok))
            return false;
    } catch (const TChyba &chyba) {
        UkazChybu(chyba.Text(), titulok);
        return false;
    } catch (const std::exception &chyba) {
        UkazChybu(QString::fromLocal8Bit(chyba.what()), titulok);
        return false;
    }
    // The reading action once more, on the new connection.
    try {
        akcia();
        return true;
    } catch (const TChyba &chyba) {
        UkazChybu(chyba.Text(), titulok);
    } catch (const std::exception &chyba) {
        UkazChybu(QString::fromLocal8Bit(chyba.what()), titulok);
    }
    return false;
}
