/*
 * Reads event rows into TUdalost by column name. The Vynuluj methods reset the typed records to
 * their defaults, bringing back NulovyDatum dates and the production type "0".
 */
#include "UDefinicie.h"

#include <QSqlQuery>

#include "USql.h"

QList<TUdalost> NacitajUdalosti(QSqlQuery &dotaz)
{
    Otvor(dotaz);
    QList<TUdalost> udalosti;
    while (dotaz.next())
        udalosti << TUdalost{dotaz.value(QStringLiteral("Udal_ID")).toInt(), dotaz.value(QStringLiteral("Kod")).toString(),
                             dotaz.value(QStringLiteral("Poznamka")).toString(),
                             dotaz.value(QStringLiteral("PreEdit")).toString()};
    return udalosti;
}

void TZviera::Vynuluj()
{
    *this = TZviera{};
}

void TPrisun::Vynuluj()
{
    *this = TPrisun{};
}

void TOdsun::Vynuluj()
{
    *this = TOdsun{};
}
