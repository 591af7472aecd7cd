#include "UAktualizacia.h"

#include <QFile>
#include <QSqlQuery>
#include <QStringList>

#include "USql.h"

namespace {

// A script added after the first version, and a query that finds what the
// script creates last: a row means the script has already run to its end.
struct TKrokAktualizacie
{
    const char *skript;
    const char *hotovo;
};

// Names are compared in lower case: the private server keeps table names in
// lower case, a central server may keep them as written.
const TKrokAktualizacie kroky[] = {
    // The views again when the document's dates are still written as text.
    {"02_pohlady.sql", "SELECT 1 FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                       "AND LOWER(TABLE_NAME) = 'pohyby13por01' AND LOWER(COLUMN_NAME) = 'datumprem' "
                       "AND DATA_TYPE = 'date'"},
    {"03_indexy.sql", "SELECT 1 FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                      "AND LOWER(TABLE_NAME) = 'pohyby' AND SEQ_IN_INDEX = 1 "
                      "AND LOWER(INDEX_NAME) IN ('pohyby_farma_zviera', 'pohyby_farma_cislo') HAVING COUNT(*) = 2"},
    {"03_register.sql", "SELECT 1 FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                        "AND LOWER(TABLE_NAME) = 'regzv' AND LOWER(INDEX_NAME) = 'regzv_strom'"},
    {"04_historia.sql", "SELECT 1 FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                        "AND LOWER(TABLE_NAME) = 'historia' AND LOWER(INDEX_NAME) = 'historia_farma_kedy'"},
    {"09_pracoviska.sql", "SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                          "AND LOWER(TABLE_NAME) = 'irpar' AND TABLE_TYPE = 'VIEW'"},
};

// The statements of a script as the database client reads them: "--" lines
// are comments, a statement ends with the delimiter at the end of a line, and
// "DELIMITER x" changes the delimiter (for blocks of several statements).
QStringList PrikazySkriptu(const QString &skript)
{
    QStringList prikazy;
    QString oddelovac = QStringLiteral(";");
    QString prikaz;
    for (const QString &riadok : skript.split(QLatin1Char('\n'))) {
        const QString orezany = riadok.trimmed();
        if (orezany.startsWith(QLatin1String("--")) || (prikaz.isEmpty() && orezany.isEmpty()))
            continue;
        if (orezany.startsWith(QLatin1String("DELIMITER "))) {
            oddelovac = orezany.mid(10).trimmed();
            continue;
        }
        prikaz += riadok + QLatin1Char('\n');
        if (orezany.endsWith(oddelovac)) {
            prikazy << prikaz.trimmed().chopped(oddelovac.size());
            prikaz.clear();
        }
    }
    return prikazy;
}

} // namespace

void AktualizujDatabazu(const QSqlDatabase &db, bool vsetky)
{
    QSqlQuery dotaz(db);
    for (const TKrokAktualizacie &krok : kroky) {
        Otvor(dotaz, QString::fromLatin1(krok.hotovo));
        if (dotaz.next() && !vsetky)
            continue;
        QFile skript(QStringLiteral(":/db/") + QLatin1String(krok.skript));
        if (!skript.open(QIODevice::ReadOnly))
            throw TChyba(QStringLiteral("Chýba skript databázy %1.").arg(skript.fileName()));
        for (const QString &prikaz : PrikazySkriptu(QString::fromUtf8(skript.readAll())))
            Otvor(dotaz, prikaz);
    }
}
