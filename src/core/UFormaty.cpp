/*
 * Converts dates and numbers between text and values according to a TFormatProfil. The first
 * space-separated part of KratkyDatum gives the date pattern, the date separator splits typed
 * text, and the decimal separator stands in for the point.
 */
#include "UFormaty.h"

#include <QRegularExpression>
#include <QStringList>

QString FormatujDatum(const QDate &datum, const TFormatProfil &profil)
{
    // For FormatSQLCas, the pattern "yyyy-MM-dd hh:mm:ss" yields "yyyy-MM-dd", so only the date
    // part is written.
    const QString vzor = profil.KratkyDatum.section(QLatin1Char(' '), 0, 0);
    return datum.toString(vzor);
}

QString FormatujDatumCas(const QDateTime &cas, const TFormatProfil &profil)
{
    return cas.toString(profil.KratkyDatum);
}

std::optional<QDate> CitajDatum(const QString &text, const TFormatProfil &profil)
{
    const QStringList casti = text.trimmed().split(profil.OddelovacDatumu);
    if (casti.size() != 3)
        return std::nullopt;
    const QString vzor = profil.KratkyDatum.section(QLatin1Char(' '), 0, 0);
    const QStringList poradie = vzor.split(profil.OddelovacDatumu);
    int den = 0, mesiac = 0, rok = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const QString cast = casti[i].trimmed();
        const int hodnota = cast.toInt(&ok);
        if (!ok || cast.isEmpty() || cast.startsWith(QLatin1Char('-')) || cast.startsWith(QLatin1Char('+')))
            return std::nullopt;
        // The first letter of the pattern part says which value this is. A part that is neither d
        // nor M, or is missing, is taken as the year.
        const QChar druh = poradie.value(i).isEmpty() ? QChar() : poradie.value(i).at(0);
        if (druh == QLatin1Char('d'))
            den = hodnota;
        else if (druh == QLatin1Char('M'))
            mesiac = hodnota;
        else if (cast.size() <= 2) {
            const int dnesRok = QDate::currentDate().year();
            // Two digits are placed in the current century and pulled within 50 years of this
            // year. In 2040, "95" gives 2095, which is above 2090, so the result is 1995.
            rok = dnesRok / 100 * 100 + hodnota;
            if (rok > dnesRok + 50)
                rok -= 100;
            else if (rok <= dnesRok - 50)
                rok += 100;
        } else
            rok = hodnota;
    }
    const QDate datum(rok, mesiac, den);
    if (!datum.isValid())
        return std::nullopt;
    return datum;
}

std::optional<QDate> CitajZadanyDatum(const QString &text, const QDate &najneskor)
{
    static const QRegularExpression sBodkami(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    static const QRegularExpression bezBodiek(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
    QRegularExpressionMatch zhoda = sBodkami.match(text.trimmed());
    if (!zhoda.hasMatch())
        zhoda = bezBodiek.match(text.trimmed());
    if (!zhoda.hasMatch())
        return std::nullopt;
    const int den = zhoda.captured(1).toInt();
    const int mesiac = zhoda.captured(2).toInt();
    const QString rokText = zhoda.captured(3);
    // One- and three-digit years cannot match. A two-digit year is first tried as 20yy and falls
    // back to 19yy only when 20yy is valid and after najneskor: "010199" gives 2099, or 1999 past
    // the limit.
    QDate datum(rokText.toInt(), mesiac, den);
    if (rokText.size() == 2) {
        datum = QDate(2000 + rokText.toInt(), mesiac, den);
        if (datum.isValid() && najneskor.isValid() && datum > najneskor)
            datum = QDate(1900 + rokText.toInt(), mesiac, den);
    }
    if (!datum.isValid())
        return std::nullopt;
    return datum;
}

QString FormatujCislo(double cislo, const TFormatProfil &profil)
{
    // Gives up to 15 significant digits without trailing zeros, so 12.5 becomes "12,5" under a
    // comma profile. Very large or very small values come out in exponent form.
    QString text = QString::number(cislo, 'g', 15);
    if (!profil.DesatinnyOddelovac.isNull())
        text.replace(QLatin1Char('.'), profil.DesatinnyOddelovac);
    return text;
}

std::optional<double> CitajCislo(const QString &text, const TFormatProfil &profil)
{
    QString cislo = text.trimmed();
    // A point is refused unless it is the profile's separator. Under FormatSQL, "12.5" fails while
    // "12,5" becomes 12.5; with no separator, any point fails.
    if (cislo.isEmpty() || (cislo.contains(QLatin1Char('.')) && profil.DesatinnyOddelovac != QLatin1Char('.')))
        return std::nullopt;
    if (!profil.DesatinnyOddelovac.isNull())
        cislo.replace(profil.DesatinnyOddelovac, QLatin1Char('.'));
    bool ok = false;
    const double hodnota = cislo.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return hodnota;
}
