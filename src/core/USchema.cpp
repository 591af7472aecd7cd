/*
 * Looks up a column's kind, length and decimals in the server's information_schema. The first
 * lookup under a connection name reads every column of that connection's current database into a
 * hash keyed by lower-cased table.column. Later lookups under that name are answered from the
 * hash. A mutex guards the shared cache, so threads can look up at the same time.
 */
#include "USchema.h"

#include <QHash>
#include <QMutex>
#include <QSqlQuery>
#include <QVariant>

#include "USql.h"

namespace {

using TStlpce = QHash<QString, TDefiniciaStlpca>;

// Lower-cased so that names match in any letter case: ("Farma","ID") and ("farma","id") both give
// farma.id.
QString Kluc(const QString &tabulka, const QString &stlpec)
{
    return (tabulka + QLatin1Char('.') + stlpec).toLower();
}

TDefiniciaStlpca::TDruh Druh(const QString &typ)
{
    static const QHash<QString, TDefiniciaStlpca::TDruh> druhy = {
        {QStringLiteral("char"), TDefiniciaStlpca::TDruh::Text},
        {QStringLiteral("varchar"), TDefiniciaStlpca::TDruh::Text},
        {QStringLiteral("tinytext"), TDefiniciaStlpca::TDruh::Text},
        {QStringLiteral("text"), TDefiniciaStlpca::TDruh::Text},
        {QStringLiteral("mediumtext"), TDefiniciaStlpca::TDruh::Text},
        {QStringLiteral("longtext"), TDefiniciaStlpca::TDruh::Text},
        {QStringLiteral("tinyint"), TDefiniciaStlpca::TDruh::CeleCislo},
        {QStringLiteral("smallint"), TDefiniciaStlpca::TDruh::CeleCislo},
        {QStringLiteral("mediumint"), TDefiniciaStlpca::TDruh::CeleCislo},
        {QStringLiteral("int"), TDefiniciaStlpca::TDruh::CeleCislo},
        {QStringLiteral("bigint"), TDefiniciaStlpca::TDruh::CeleCislo},
        {QStringLiteral("decimal"), TDefiniciaStlpca::TDruh::DesatinneCislo},
        {QStringLiteral("float"), TDefiniciaStlpca::TDruh::DesatinneCislo},
        {QStringLiteral("double"), TDefiniciaStlpca::TDruh::DesatinneCislo},
        {QStringLiteral("date"), TDefiniciaStlpca::TDruh::Datum},
        {QStringLiteral("datetime"), TDefiniciaStlpca::TDruh::Datum},
    };
    // The type name is compared in lower case; any type not in the table, such as blob or time,
    // gives Ine.
    return druhy.value(typ.toLower(), TDefiniciaStlpca::TDruh::Ine);
}

TStlpce NacitajStlpce(const QSqlDatabase &db)
{
    QSqlQuery dotaz(db);
    Otvor(dotaz, QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH,\n"
                                "       NUMERIC_PRECISION, NUMERIC_SCALE\n"
                                "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE()"));
    TStlpce stlpce;
    while (dotaz.next()) {
        TDefiniciaStlpca definicia;
        definicia.Druh = Druh(dotaz.value(2).toString());
        const bool text = definicia.Druh == TDefiniciaStlpca::TDruh::Text;
        // A text column of 64K characters or more is no limit a field needs.
        definicia.Dlzka = text ? int(qMin<qlonglong>(dotaz.value(3).toLongLong(), 65535)) : dotaz.value(4).toInt();
        definicia.Desatinne = text ? 0 : dotaz.value(5).toInt();
        stlpce.insert(Kluc(dotaz.value(0).toString(), dotaz.value(1).toString()), definicia);
    }
    return stlpce;
}

} // namespace

TDefiniciaStlpca DefiniciaStlpca(const QSqlDatabase &db, const QString &tabulka, const QString &stlpec)
{
    static QMutex zamok;
    static QHash<QString, TStlpce> spojenia;
    const QMutexLocker zamknute(&zamok);
    // The cache is keyed by connection name only, so a connection opened again under the same name
    // keeps the columns read for the earlier one.
    auto spojenie = spojenia.find(db.connectionName());
    if (spojenie == spojenia.end())
        spojenie = spojenia.insert(db.connectionName(), NacitajStlpce(db));
    const auto najdeny = spojenie->constFind(Kluc(tabulka, stlpec));
    // An absent column throws rather than giving a default definition; the cache is not read
    // again, so a column added after the first read stays unknown on that connection.
    if (najdeny == spojenie->constEnd())
        throw TChyba(QStringLiteral("Databáza nemá stĺpec ") + tabulka + QLatin1Char('.') + stlpec);
    return *najdeny;
}
