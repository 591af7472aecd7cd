#include "USpravy.h"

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

void UkazChybu(const QString &sprava)
{
    UkazSpravu(QStringLiteral("Chyba: ") + sprava, QStringLiteral("Chyba"), TIkona::Chyba);
}
