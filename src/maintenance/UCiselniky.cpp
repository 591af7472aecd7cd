/*
 * Holds the SELECT statements for the code lists: event codes except type 'X', states, breeds and
 * colours, each in a fixed order.
 */
#include "UCiselniky.h"

const QString SqlCiselnikaKodov =
    QStringLiteral("SELECT Popis, Typ, Poznamka, platny FROM kodudal WHERE typ <> 'X' ORDER BY Udal_ID");
const QString SqlCiselnikaStatov = QStringLiteral("SELECT KodSt, NazSt, EU FROM tabstat ORDER BY KodSt");
const QString SqlCiselnikaPlemien = QStringLiteral("SELECT * FROM plemena ORDER BY KodPl12");
const QString SqlCiselnikaFarieb = QStringLiteral("SELECT * FROM farby ORDER BY kod");
