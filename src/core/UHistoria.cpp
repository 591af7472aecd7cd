#include "UHistoria.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>

#include "UFormaty.h"
#include "USql.h"

namespace {

QString TextHodnoty(const QVariant &hodnota)
{
    if (hodnota.isNull())
        return QStringLiteral("<NULL>");
    switch (hodnota.typeId()) {
    case QMetaType::QDate:
        return hodnota.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return hodnota.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return hodnota.toString();
    }
}

} // namespace

std::optional<QSqlRecord> RiadokPohybu(const QSqlDatabase &db, int idPohybu)
{
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT * FROM pohyby WHERE id_pohybu = :id FOR UPDATE"));
    dotaz.bindValue(QStringLiteral(":id"), idPohybu);
    Otvor(dotaz);
    if (!dotaz.first())
        return std::nullopt;
    return dotaz.record();
}

QString TextRiadku(const QSqlRecord &riadok)
{
    QStringList riadky;
    for (int i = 0; i < riadok.count(); ++i)
        riadky << riadok.fieldName(i) + QLatin1Char('=') + TextHodnoty(riadok.value(i));
    return riadky.join(QLatin1Char('\n'));
}

void ZapisHistoriu(TPrikaz &prikaz, const QString &akcia, const QSqlRecord &pred, const std::optional<QSqlRecord> &po)
{
    const auto text = [](const QSqlRecord &r, const char *stlpec) { return r.value(QLatin1String(stlpec)).toString(); };
    TSqlText sql("INSERT INTO historia (Kedy, id_pohybu, Farma_ID, Akcia, ZVStat, JCNARV, NoveZVStat, NoveJCNARV, "
                 "Povodne, Nove) VALUES (");
    sql << SqlTeraz() << ", " << SqlCislo(pred.value(QStringLiteral("id_pohybu")).toInt()) << ", "
        << SqlCislo(pred.value(QStringLiteral("Farma_ID")).toInt()) << ", " << SqlText(akcia) << ", "
        << SqlText(text(pred, "ZVStat")) << ", " << SqlText(text(pred, "JCNARV")) << ", ";
    if (po)
        sql << SqlText(text(*po, "ZVStat")) << ", " << SqlText(text(*po, "JCNARV")) << ", " << SqlText(TextRiadku(pred))
            << ", " << SqlText(TextRiadku(*po)) << ")";
    else
        sql << "NULL, NULL, " << SqlText(TextRiadku(pred)) << ", NULL)";
    prikaz.CommandText = sql;
    prikaz.Execute();
}

QList<TZmenaPohybu> HistoriaZvierata(const QSqlDatabase &db, const QString &stat, const QString &cislo)
{
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT Kedy, id_pohybu, Akcia, Povodne, Nove FROM historia\n"
                                 "WHERE (ZVStat = :stat AND JCNARV = :cislo)\n"
                                 "   OR (NoveZVStat = :stat2 AND NoveJCNARV = :cislo2)\n"
                                 "ORDER BY Historia_ID"));
    dotaz.bindValue(QStringLiteral(":stat"), stat);
    dotaz.bindValue(QStringLiteral(":cislo"), cislo);
    dotaz.bindValue(QStringLiteral(":stat2"), stat);
    dotaz.bindValue(QStringLiteral(":cislo2"), cislo);
    Otvor(dotaz);
    QList<TZmenaPohybu> zmeny;
    while (dotaz.next())
        zmeny << TZmenaPohybu{dotaz.value(0).toDateTime(), dotaz.value(1).toInt(), dotaz.value(2).toString(),
                              dotaz.value(3).toString(), dotaz.value(4).toString()};
    return zmeny;
}
