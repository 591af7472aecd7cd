#pragma once

#include <QString>

// Females of the import's work table regzvpom by production type; "0",
// empty and NULL are one group.
inline const QString SqlPrehladUZ = QStringLiteral(
    "select case when uzitzam='1' then 'dojnica' \n"
    " when uzitzam='2' then 'dojčiaca krava' \n"
    "else 'bez úžit.zamerania' end as uzzam, count(1) as pocet \n"
    "from regzvpom where pohlavie='1' \n"
    "group by uzzam \n"
    "order by min(case when uzitzam in ('1','2') then uzitzam else '3' end)");
