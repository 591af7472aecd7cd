/*
 * Pads typed numbers with zeros and asks for a farm through the message seam.
 */
#include "USpolocne.h"

#include "USpravy.h"

QString DoplnNuly(const QString &cislo, int dlzka)
{
    const QString orezane = cislo.trimmed();
    if (orezane.isEmpty() || orezane.size() >= dlzka)
        return cislo;
    // Example: ' 42 ' with length 5 gives 00042.
    return orezane.rightJustified(dlzka, QLatin1Char('0'));
}

void VyzvaNaVyberFarmy()
{
    UkazSpravu(QStringLiteral(" Vyber aktuálnu farmu !"), QStringLiteral(" Počiatočné parametre aplikácie RuvENA-ov "),
               TIkona::Informacia);
}
