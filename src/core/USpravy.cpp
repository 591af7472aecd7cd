#include "USpravy.h"

#include "UChyba.h"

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
        return sprava.Predvolena;
    }
    QString VyberSubor(const TSuborovyDialog &) override { return {}; }
};

TSpravyBezOkien spravyBezOkien;
TRozhranieSprav *predvoleneSpravy = &spravyBezOkien;
TRozhranieSprav *aktualneSpravy = &spravyBezOkien;

} // namespace

TRozhranieSprav &Spravy()
{
    return *aktualneSpravy;
}

void NastavSpravy(TRozhranieSprav *spravy)
{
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

bool Chranene(const std::function<void()> &akcia, const QString &titulok)
{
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
