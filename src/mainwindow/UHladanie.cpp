/*
 * Turns a typed ear-tag ending into a register search and turns each found animal into the texts
 * the main window shows. HladaneCislo parses the text, and HladajZvierata runs one query over the
 * reversed-tag column and collects at most the asked number of rows into TVysledokHladania.
 * TextZvierata, KdeJeZviera, PoslednyPohyb and FarmaOtvorenia only read one TZvieraHladania and
 * touch no database. VlastnaFarmaZvierata is a separate single-row lookup.
 */
#include "UHladanie.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <tuple>

#include "USpolocne.h"
#include "USql.h"

namespace {

// The animals are found through the register's reversed ear tag, whose index
// turns "ends with" into "starts with" and gives the first animals in its own
// order, so that one typed digit reads a handful of index entries instead of
// sorting a tenth of the register. The last movement and the last departure
// of each are read through the movements' index by animal and date, the
// departure only for an animal off the farms: an animal on a farm would have
// all its movements read in vain.
const QString SqlHladania = QStringLiteral(
    "SELECT z.ZVStat, z.JCNARV, IFNULL(fz.Farma_ID, 0) AS FarmaId, fz.CisFarmy AS FarmaZvierata,\n"
    "  p.DatUdal, LEFT(kp.Popis,2) AS Kod, kp.Typ, fp.CisFarmy AS FarmaPohybu,\n"
    "  o.DatUdal AS DatumOdsunu, LEFT(ko.Popis,2) AS KodOdsunu, fo.CisFarmy AS FarmaOdsunu,\n"
    "  o.POCisFarmy AS KamOdsunu\n"
    "FROM (SELECT r.ZVStat, r.JCNARV, r.JCNARVOtocene, r.Farma_ID,\n"
    "   (SELECT q.id_pohybu FROM pohyby q JOIN FarlLic f ON f.Farma_ID=q.Farma_ID\n"
    "     WHERE q.ZVStat=r.ZVStat AND q.JCNARV=r.JCNARV\n"
    "     ORDER BY q.DatUdal DESC, q.id_pohybu DESC LIMIT 1) AS IdPohybu,\n"
    "   IF(EXISTS(SELECT 1 FROM FarlLic f WHERE f.Farma_ID=r.Farma_ID), NULL,\n"
    "    (SELECT q.id_pohybu FROM pohyby q JOIN FarlLic f ON f.Farma_ID=q.Farma_ID\n"
    "      JOIN kodudal k ON k.Udal_ID=q.Udal_ID\n"
    "      WHERE q.ZVStat=r.ZVStat AND q.JCNARV=r.JCNARV AND k.Typ='O'\n"
    "      ORDER BY q.DatUdal DESC, q.id_pohybu DESC LIMIT 1)) AS IdOdsunu\n"
    "  FROM (SELECT ZVStat, JCNARV, JCNARVOtocene, Farma_ID FROM RegZv\n"
    "        WHERE JCNARVOtocene LIKE :pOtoceneCislo AND (ZVStat=:pStat OR NOT(:pVyberStatu))\n"
    "        ORDER BY JCNARVOtocene, ZVStat LIMIT :pNajviac) r\n"
    "  ORDER BY r.JCNARVOtocene, r.ZVStat LIMIT :pNajviac2) z\n"
    "LEFT JOIN FarlLic fz ON fz.Farma_ID=z.Farma_ID\n"
    "LEFT JOIN pohyby p ON p.id_pohybu=z.IdPohybu\n"
    "LEFT JOIN kodudal kp ON kp.Udal_ID=p.Udal_ID\n"
    "LEFT JOIN FarlLic fp ON fp.Farma_ID=p.Farma_ID\n"
    "LEFT JOIN pohyby o ON o.id_pohybu=z.IdOdsunu\n"
    "LEFT JOIN kodudal ko ON ko.Udal_ID=o.Udal_ID\n"
    "LEFT JOIN FarlLic fo ON fo.Farma_ID=o.Farma_ID\n"
    "ORDER BY z.JCNARVOtocene, z.ZVStat");

// Every date in these texts goes through the one display format.
QString Datum(const QDate &datum)
{
    return FormatujDatum(datum, FormatZobraz);
}

} // namespace

std::optional<THladaneCislo> HladaneCislo(const QString &text)
{
    // Built once; the text is trimmed and uppercased before matching, so " sk 12 " becomes "SK 12"
    // and gives Stat "SK" and Koniec "12", while "12" alone leaves captured(1) empty, meaning any
    // country.
    static const QRegularExpression tvar(QStringLiteral("^([A-Z]{2})? *([0-9]{1,%1})$").arg(DlzkaCislaZvierata));
    const QRegularExpressionMatch zhoda = tvar.match(text.trimmed().toUpper());
    if (!zhoda.hasMatch())
        return std::nullopt;
    return THladaneCislo{zhoda.captured(1), zhoda.captured(2)};
}

TVysledokHladania HladajZvierata(const QSqlDatabase &db, const THladaneCislo &hladane, int najviac)
{
    // Reversing lets a LIKE prefix act as an "ends with": "1234" becomes "4321", and "4321%"
    // matches every tag ending in 1234.
    QString otocene = hladane.Koniec;
    std::reverse(otocene.begin(), otocene.end());
    QSqlQuery dotaz(db);
    dotaz.setForwardOnly(true);
    dotaz.prepare(SqlHladania);
    dotaz.bindValue(QStringLiteral(":pOtoceneCislo"), otocene + QLatin1Char('%'));
    dotaz.bindValue(QStringLiteral(":pStat"), hladane.Stat);
    // With no country typed this binds false, so NOT(:pVyberStatu) makes the country condition
    // true for every row and the bound empty country is never compared.
    dotaz.bindValue(QStringLiteral(":pVyberStatu"), !hladane.Stat.isEmpty());
    // One more than is shown tells whether there are more.
    dotaz.bindValue(QStringLiteral(":pNajviac"), najviac + 1);
    // The query names the limit twice, once for the inner and once for the outer subquery, so both
    // placeholders get the same najviac + 1.
    dotaz.bindValue(QStringLiteral(":pNajviac2"), najviac + 1);
    Otvor(dotaz);
    TVysledokHladania vysledok;
    while (dotaz.next()) {
        // With the list already full, a further row only sets Dalsie and is dropped; for najviac
        // 50 at most 51 rows are read.
        if (vysledok.Zvierata.size() == najviac) {
            vysledok.Dalsie = true;
            break;
        }
        // Columns from the LEFT JOINs come back NULL when there is no movement or departure; they
        // give empty strings, and the date columns give invalid QDates, which the text functions
        // below test.
        const auto text = [&](const char *stlpec) { return dotaz.value(QLatin1String(stlpec)).toString(); };
        vysledok.Zvierata.append({text("ZVStat"), text("JCNARV"), dotaz.value(QLatin1String("FarmaId")).toInt(),
                                  text("FarmaZvierata"), dotaz.value(QLatin1String("DatUdal")).toDate(), text("Kod"),
                                  text("Typ"), text("FarmaPohybu"), dotaz.value(QLatin1String("DatumOdsunu")).toDate(),
                                  text("KodOdsunu"), text("FarmaOdsunu"), text("KamOdsunu")});
    }
    // The query returns rows in reversed-tag order; re-sorting by number, then country, makes the
    // list read by ear tag, as TVysledokHladania promises.
    std::sort(vysledok.Zvierata.begin(), vysledok.Zvierata.end(), [](const auto &a, const auto &b) {
        return std::tie(a.Cislo, a.Stat) < std::tie(b.Cislo, b.Stat);
    });
    return vysledok;
}

QString TextZvierata(const TZvieraHladania &zviera)
{
    return zviera.Stat + QLatin1Char(' ') + zviera.Cislo;
}

QString KdeJeZviera(const TZvieraHladania &zviera, int aktFarmaId)
{
    // FarmaId is non-zero only when the register's farm is an own farm, because the query maps a
    // missing farm to 0 through IFNULL.
    if (zviera.FarmaId != 0)
        return QStringLiteral("na farme ") + zviera.FarmaZvierata +
               (zviera.FarmaId == aktFarmaId ? QStringLiteral(" (aktuálna)") : QString());
    // Off the farms with no departure found on an own farm: the subquery found no movement of type
    // 'O'.
    if (!zviera.DatumOdsunu.isValid())
        return QStringLiteral("mimo fariem");
    QString text = QStringLiteral("mimo fariem, odsun ") + zviera.KodOdsunu + QStringLiteral(" dňa ") +
                   Datum(zviera.DatumOdsunu) + QStringLiteral(" z farmy ") + zviera.FarmaOdsunu;
    // The recorded destination is trimmed, and the " na " part is added only when something
    // remains.
    if (!zviera.KamOdsunu.trimmed().isEmpty())
        text += QStringLiteral(" na ") + zviera.KamOdsunu.trimmed();
    return text;
}

QString PoslednyPohyb(const TZvieraHladania &zviera)
{
    // An invalid date means no movement on an own farm was found.
    if (!zviera.DatumPohybu.isValid())
        return QString();
    // Any type other than "O" is shown as an arrival.
    const QString druh = zviera.TypPohybu == QLatin1String("O") ? QStringLiteral("odsun") : QStringLiteral("prísun");
    return Datum(zviera.DatumPohybu) + QLatin1Char(' ') + druh + QLatin1Char(' ') + zviera.KodPohybu +
           QStringLiteral(", farma ") + zviera.FarmaPohybu;
}

QString FarmaOtvorenia(const TZvieraHladania &zviera)
{
    if (zviera.FarmaId != 0)
        return zviera.FarmaZvierata;
    // Off the farms, the farm of the last departure wins, and the farm of the last movement is
    // used only when there is no departure; both are empty when the animal has neither.
    return zviera.DatumOdsunu.isValid() ? zviera.FarmaOdsunu : zviera.FarmaPohybu;
}

QString VlastnaFarmaZvierata(const QSqlDatabase &db, const QString &stat, const QString &cislo)
{
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT f.CisFarmy FROM RegZv r JOIN FarlLic f ON f.Farma_ID=r.Farma_ID "
                                 "WHERE r.ZVStat=:pZvStat AND r.JCNARV=:pJCNARV"));
    dotaz.bindValue(QStringLiteral(":pZvStat"), stat);
    dotaz.bindValue(QStringLiteral(":pJCNARV"), cislo);
    Otvor(dotaz);
    // Only the first row counts; the JOIN gives no row, and so an empty result, when the animal is
    // not in the register or its farm is not in FarlLic.
    return dotaz.next() ? dotaz.value(0).toString() : QString();
}
