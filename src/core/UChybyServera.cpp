/*
 * Turns a server or tool error into a Slovak message for the user: the error number picks one
 * fixed sentence, and the server's or tool's own text follows as a detail. The QSqlError overloads
 * read the number from nativeErrorCode and the text through TextChyby, then hand both to the
 * number-based functions. PopisChybyNastroja first finds the number in a tool's output.
 */
#include "UChybyServera.h"

#include <QRegularExpression>
#include <QSqlError>

#include "USql.h"

namespace {

// The sentences by the server's and the client library's error numbers.
QString Veta(int kod)
{
    // Several numbers share one sentence; any number not listed, including 0 when no number was
    // found, gets the general sentence.
    switch (kod) {
    case 2002: case 2003: case 2006: case 2013: case 2055: case 1927: case 4031:
        return QStringLiteral("Spojenie s databázovým serverom sa prerušilo: server sa zastavil alebo nie je dostupný.");
    case 1205: case 1213:
        return QStringLiteral("Záznam práve zapisuje iné pracovisko, skúste to znova.");
    case 1406:
        return QStringLiteral("Hodnota je dlhšia, než koľko pole v databáze pojme.");
    case 1264:
        return QStringLiteral("Hodnota je mimo rozsahu, ktorý pole v databáze pojme.");
    case 1062: case 1586:
        return QStringLiteral("Taký záznam už v databáze je (zhoduje sa jeho kľúč).");
    case 1044: case 1045: case 1142: case 1143: case 1227: case 1370:
        return QStringLiteral("Databázový server odmietol prístup: nesprávny používateľ alebo heslo, alebo chýba "
                              "oprávnenie.");
    case 1021: case 1114: case 3: case 28:
        return QStringLiteral("Na disku databázového servera už nie je miesto.");
    case 1146:
        return QStringLiteral("Tabuľka v databáze neexistuje.");
    case 2026:
        return QStringLiteral("Zabezpečené spojenie (TLS) s databázovým serverom sa nepodarilo nadviazať.");
    default:
        return QStringLiteral("Databázový server ohlásil chybu.");
    }
}

} // namespace

bool JeStrataSpojenia(int kod)
{
    // Only these five numbers count as a lost connection; 2002 and 2003 get the same sentence in
    // Veta but return false here.
    return kod == 2006 || kod == 2013 || kod == 2055 || kod == 1927 || kod == 4031;
}

bool JeStrataSpojenia(const QSqlError &chyba)
{
    // A code that is not a number converts to 0, which is not a lost connection.
    return JeStrataSpojenia(chyba.nativeErrorCode().toInt());
}

QString SlovenskaChyba(int kod, const QString &textServera)
{
    // A refusal that the database's own triggers and procedures raise
    // (SIGNAL) is already written for the user.
    if (kod == 1644 && !textServera.isEmpty())
        return textServera;
    // Example: 1146 with the server text "Table x doesn't exist" gives the missing-table sentence,
    // a line break, "Podrobnosti: " and then the server text.
    return textServera.isEmpty() ? Veta(kod) : Veta(kod) + QStringLiteral("\nPodrobnosti: ") + textServera;
}

QString SlovenskaChyba(const QSqlError &chyba)
{
    // An error without the server's number is the program's own, written in Slovak.
    if (chyba.nativeErrorCode().isEmpty())
        return TextChyby(chyba);
    return SlovenskaChyba(chyba.nativeErrorCode().toInt(), TextChyby(chyba));
}

QString PopisChybyNastroja(const QString &vystup)
{
    const QString text = vystup.trimmed();
    if (text.isEmpty())
        return {};
    // Only the first match counts: one to four digits after one of the three prefixes. "ERROR 1146
    // (42S02)" yields 1146 and "Got error: 2013:" yields 2013; with no match the number is 0.
    static const QRegularExpression cislo(QStringLiteral("(?:ERROR |error: |errno: )(\\d{1,4})\\b"));
    const QRegularExpressionMatch m = cislo.match(text);
    return SlovenskaChyba(m.hasMatch() ? m.captured(1).toInt() : 0, text);
}
