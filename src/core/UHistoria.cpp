/*
 * Writes and reads the rows of the historia table. The writers take a movement or register row as
 * it was before the change, with RiadokPohybu and RiadokZvierata locking it. They turn each record
 * into "Column=value" lines with TextRiadku and insert them through a TPrikaz; a deleted movement
 * is stored with NULL in Nove and in the new ear tag. The readers select history rows by a
 * condition and split the stored text back into column/value pairs. They compare before and after
 * column by column and turn codes into words through code lists loaded once per call.
 */
#include "UHistoria.h"

#include <QHash>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>

#include "DMHlavny.h"
#include "UFormaty.h"
#include "USql.h"

namespace {

const QString tabulkaPohyby = QStringLiteral("pohyby");
const QString tabulkaRegister = QStringLiteral("RegZv");

// Dates and date-times get fixed ISO forms so the stored text does not depend on locale. NULL
// becomes the marker "<NULL>", which Slovom later shows as a dash.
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

// Captions of the columns of a movement and of a register row, by the
// column's name in lower case; columns a farmer never reads are left out.
const QHash<QString, QString> &Nazvy()
{
    // Keys are lower case, and both lookups lower the column name first. A column missing here is
    // never listed by Zmeny, and NazovStlpca falls back to the name itself.
    static const QHash<QString, QString> nazvy = {
        {"farma_id", "Farma"}, {"vlastnik_id", "Majiteľ"}, {"udal_id", "Udalosť"}, {"datudal", "Dátum udalosti"},
        {"pocisfarmy", "Farma odkiaľ/kam"}, {"ovlastnik", "IČO nového majiteľa"}, {"postat", "Štát odkiaľ/kam"},
        {"poznamka", "Poznámka"}, {"zvstat", "Ušná značka – štát"}, {"jcnarv", "Ušná značka – číslo"},
        {"luc", "Ľavé ušné číslo"}, {"puc", "Pravé ušné číslo"}, {"povstat", "Pôvodná ušná značka – štát"},
        {"povzvstat", "Pôvodná ušná značka – štát"}, {"povnarv", "Pôvodná ušná značka – číslo"},
        {"povjcnarv", "Pôvodná ušná značka – číslo"}, {"datnar", "Dátum narodenia"}, {"datuh", "Dátum úhynu"},
        {"pohlavie", "Pohlavie"}, {"pl1", "Plemeno 1"}, {"pk1", "Podiel krvi 1"}, {"pl2", "Plemeno 2"},
        {"pk2", "Podiel krvi 2"}, {"pl3", "Plemeno 3"}, {"pk3", "Podiel krvi 3"}, {"pl4", "Plemeno 4"},
        {"pk4", "Podiel krvi 4"}, {"pl5", "Plemeno 5"}, {"kodfarby", "Farba"}, {"kodpkrvi", "Skladba krvi"},
        {"uzitzam", "Úžitkové zameranie"}, {"otstat", "Ušná značka otca – štát"},
        {"otjcnarv", "Ušná značka otca – číslo"}, {"otlinia", "Línia otca"}, {"otregister", "Register otca"},
        {"mastat", "Ušná značka matky – štát"}, {"majcnarv", "Ušná značka matky – číslo"},
        {"donorstat", "Donorka – štát"}, {"donorjcnarv", "Donorka – číslo"}, {"et", "Embryotransfer"},
        {"import", "Import"}, {"rusenie", "Rušenie"}, {"uzivatel_id", "Poradie skupiny"},
        {"vlastnapoznamka", "Vlastná poznámka"}};
    return nazvy;
}

// What the history means by its action, in words.
QString TextAkcie(const QString &akcia, const QString &tabulka)
{
    // Corrections and deletions also touch the register, so a RegZv row gets its own wording. An
    // action not known here is shown as stored.
    if (akcia == AkciaOprava)
        return tabulka == tabulkaRegister ? QStringLiteral("Oprava pohybu – zmena registra")
                                          : QStringLiteral("Oprava pohybu");
    if (akcia == AkciaZrusenie)
        return tabulka == tabulkaRegister ? QStringLiteral("Zrušenie pohybu – zmena registra")
                                          : QStringLiteral("Zrušenie pohybu");
    if (akcia == AkciaMajitel)
        return QStringLiteral("Priradenie majiteľa");
    if (akcia == AkciaUzitZam)
        return QStringLiteral("Zmena úžitkového zamerania");
    if (akcia == AkciaImport)
        return QStringLiteral("Import z inej farmy");
    return akcia;
}

// A row of the history's text back as column and value, in order.
QList<std::pair<QString, QString>> Stlpce(const QString &text)
{
    QList<std::pair<QString, QString>> stlpce;
    // Splits at the first "=" only, so a value may contain "=". A line with no "=", or one
    // starting with "=", is dropped.
    for (const QString &riadok : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype rovnasa = riadok.indexOf(QLatin1Char('='));
        if (rovnasa > 0)
            stlpce.append({riadok.left(rovnasa), riadok.mid(rovnasa + 1)});
    }
    return stlpce;
}

QString Hodnota(const QList<std::pair<QString, QString>> &stlpce, const QString &stlpec)
{
    // Column names compare case-insensitively. A missing column gives an empty string, which
    // Slovom shows like NULL.
    for (const auto &[meno, hodnota] : stlpce)
        if (meno.compare(stlpec, Qt::CaseInsensitive) == 0)
            return hodnota;
    return QString();
}

// The code lists that turn stored codes into words.
struct TSlovnik
{
    QHash<QString, QString> Udalosti;  // Udal_ID → description
    QHash<QString, QString> Farmy;     // Farma_ID → farm number
    QHash<QString, QString> Majitelia; // Vlastnik_ID → name

    explicit TSlovnik(const QSqlDatabase &db)
    {
        // Each list is read once per history request. A later row with the same key replaces an
        // earlier one, and values are trimmed.
        const auto nacitaj = [&db](QHash<QString, QString> &mapa, const QString &sql) {
            QSqlQuery dotaz(db);
            Otvor(dotaz, sql);
            while (dotaz.next())
                mapa.insert(dotaz.value(0).toString(), dotaz.value(1).toString().trimmed());
        };
        nacitaj(Udalosti, QStringLiteral("SELECT Udal_ID, Popis FROM kodudal"));
        nacitaj(Farmy, QStringLiteral("SELECT Farma_ID, CisFarmy FROM FarlLic"));
        // SqlMajitel is wrapped as a subquery, so it has to give the columns Vlastnik_ID and
        // menovlastnika.
        nacitaj(Majitelia, QStringLiteral("SELECT Vlastnik_ID, menovlastnika FROM (") +
                               TDataModuleHlavny::SqlMajitel + QStringLiteral(") m"));
    }

    // A stored value as the farmer reads it; "–" for none.
    QString Slovom(const QString &stlpec, const QString &hodnota) const
    {
        const QString s = stlpec.toLower();
        // "1899-12-30" is NulovyDatum as TextHodnoty writes it, the missing date.
        if (hodnota.isEmpty() || hodnota == QLatin1String("<NULL>") || hodnota == QLatin1String("1899-12-30"))
            return QStringLiteral("–");
        if (s == QLatin1String("pohlavie"))
            return hodnota == QLatin1String("1") ? QStringLiteral("samica")
                   : hodnota == QLatin1String("2") ? QStringLiteral("samec") : hodnota;
        // Any code but 1 or 2, including 0, reads as not entered.
        if (s == QLatin1String("uzitzam"))
            return hodnota == QLatin1String("1") ? QStringLiteral("dojnica")
                   : hodnota == QLatin1String("2") ? QStringLiteral("dojčiaca krava") : QStringLiteral("nezadané");
        if (s == QLatin1String("farma_id"))
            return hodnota == QLatin1String("0") ? QStringLiteral("mimo vlastných fariem")
                                                 : Farmy.value(hodnota, hodnota);
        if (s == QLatin1String("vlastnik_id"))
            return hodnota == QLatin1String("0") ? QStringLiteral("bez majiteľa")
                                                 : Majitelia.value(hodnota, hodnota);
        if (s == QLatin1String("udal_id"))
            return Udalosti.value(hodnota, hodnota);
        if (s == QLatin1String("et") || s == QLatin1String("import"))
            return hodnota == QLatin1String("1") ? QStringLiteral("áno") : QStringLiteral("nie");
        // Only a value of exactly 10 characters is reformatted, so a stored date-time stays as it
        // is. "yyyy-MM-dd" becomes "dd.MM.yyyy".
        const QDate datum = QDate::fromString(hodnota, Qt::ISODate);
        if (datum.isValid() && hodnota.size() == 10)
            return FormatujDatum(datum, FormatZobraz);
        return hodnota;
    }

    // The movement in words: its event and its date.
    QString Pohyb(const QList<std::pair<QString, QString>> &riadok) const
    {
        const QString udalost = Hodnota(riadok, QStringLiteral("Udal_ID"));
        // An empty result tells Historia to fill in the movement afterwards.
        if (udalost.isEmpty())
            return QString();
        return Slovom(QStringLiteral("Udal_ID"), udalost) + QStringLiteral(", ") +
               Slovom(QStringLiteral("DatUdal"), Hodnota(riadok, QStringLiteral("DatUdal")));
    }

    // Each column of a farmer's interest that differs, "caption: old → new".
    QStringList Zmeny(const QList<std::pair<QString, QString>> &pred,
                      const QList<std::pair<QString, QString>> &po) const
    {
        QStringList zmeny;
        // Walks only the columns of `po`, so a deletion, which passes an empty `po`, yields no
        // changes. Values are compared as stored text, before translation.
        for (const auto &[stlpec, nova] : po) {
            const QString stara = Hodnota(pred, stlpec);
            if (stara == nova || !Nazvy().contains(stlpec.toLower()))
                continue;
            zmeny << NazovStlpca(stlpec) + QStringLiteral(": ") + Slovom(stlpec, stara) + QStringLiteral(" → ") +
                         Slovom(stlpec, nova);
        }
        return zmeny;
    }
};

// The history rows that the condition selects, newest first, in words.
QList<TZaznamHistorie> Historia(const QSqlDatabase &db, const QString &podmienka,
                                const QList<std::pair<QString, QVariant>> &hodnoty)
{
    const TSlovnik slovnik(db);
    QSqlQuery dotaz(db);
    // `podmienka` is placed into the text and its placeholders are bound from `hodnoty`. The LEFT
    // JOIN finds the movement as it is now, and nothing when it has been deleted.
    dotaz.prepare(QStringLiteral("SELECT h.Kedy, h.Pouzivatel, h.id_pohybu, h.Akcia, h.Tabulka, h.ZVStat, h.JCNARV,\n"
                                 "  h.NoveZVStat, h.NoveJCNARV, h.Povodne, h.Nove, p.Udal_ID, p.DatUdal\n"
                                 "FROM historia h LEFT JOIN pohyby p ON p.id_pohybu = h.id_pohybu\nWHERE ") +
                  podmienka + QStringLiteral("\nORDER BY h.Historia_ID DESC"));
    for (const auto &[meno, hodnota] : hodnoty)
        dotaz.bindValue(meno, hodnota);
    Otvor(dotaz);
    QList<TZaznamHistorie> zaznamy;
    // A deleted movement is known by the row of its deletion.
    QHash<int, QString> zrusenePohyby;
    QList<int> idPohybov;
    while (dotaz.next()) {
        const QString tabulka = dotaz.value(4).toString();
        const auto pred = Stlpce(dotaz.value(9).toString());
        const auto po = Stlpce(dotaz.value(10).toString());
        TZaznamHistorie z;
        z.Kedy = dotaz.value(0).toDateTime();
        z.Pouzivatel = dotaz.value(1).toString();
        // A corrected ear tag shows the new one. Rows without a new tag, such as deletions, show
        // the old one.
        const QString stat = dotaz.value(7).isNull() ? dotaz.value(5).toString() : dotaz.value(7).toString();
        const QString cislo = dotaz.value(8).isNull() ? dotaz.value(6).toString() : dotaz.value(8).toString();
        z.Zviera = stat + QLatin1Char(' ') + cislo;
        z.Akcia = TextAkcie(dotaz.value(3).toString(), tabulka);
        const int idPohybu = dotaz.value(2).toInt();
        if (tabulka == tabulkaPohyby) {
            // The movement as the change left it; a deleted one as it was.
            z.Pohyb = slovnik.Pohyb(po.isEmpty() ? pred : po);
            // Column 10 (Nove) being NULL marks a deletion, as ZapisHistoriu writes it. Its text
            // from before the deletion is kept by id for the register rows of that movement.
            if (!dotaz.value(10).isNull())
                z.Zmeny = slovnik.Zmeny(pred, po);
            else
                zrusenePohyby.insert(idPohybu, slovnik.Pohyb(pred));
        } else {
            // Register rows describe their movement from the joined row. For a deleted movement
            // the join gives NULL, and the text is filled in below.
            z.Pohyb = dotaz.value(11).isNull()
                          ? QString()
                          : slovnik.Pohyb({{QStringLiteral("Udal_ID"), dotaz.value(11).toString()},
                                           {QStringLiteral("DatUdal"), TextHodnoty(dotaz.value(12))}});
            z.Zmeny = slovnik.Zmeny(pred, po);
        }
        zaznamy << z;
        idPohybov << idPohybu;
    }
    // Done after the loop so a register row finds its movement's deletion text whichever row came
    // first. Id 0 gets the fixed text for a change without a movement, a known deletion gives its
    // saved text, and anything else gets "pohyb č. N".
    for (qsizetype i = 0; i < zaznamy.size(); ++i)
        if (zaznamy[i].Pohyb.isEmpty())
            zaznamy[i].Pohyb = idPohybov[i] == 0 ? QStringLiteral("bez pohybu (v okne zvieraťa)")
                                                 : zrusenePohyby.value(idPohybov[i],
                                                                       QStringLiteral("pohyb č. %1").arg(idPohybov[i]));
    return zaznamy;
}

} // namespace

std::optional<QSqlRecord> RiadokPohybu(const QSqlDatabase &db, int idPohybu)
{
    QSqlQuery dotaz(db);
    // FOR UPDATE holds the row lock until the surrounding transaction ends, so other transactions
    // cannot change the before-image between reading it and writing the history.
    dotaz.prepare(QStringLiteral("SELECT * FROM pohyby WHERE id_pohybu = :id FOR UPDATE"));
    dotaz.bindValue(QStringLiteral(":id"), idPohybu);
    Otvor(dotaz);
    if (!dotaz.first())
        return std::nullopt;
    return dotaz.record();
}

std::optional<QSqlRecord> RiadokZvierata(const QSqlDatabase &db, const QString &stat, const QString &cislo)
{
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT * FROM RegZv WHERE ZVStat = :stat AND JCNARV = :cislo FOR UPDATE"));
    dotaz.bindValue(QStringLiteral(":stat"), stat);
    dotaz.bindValue(QStringLiteral(":cislo"), cislo);
    Otvor(dotaz);
    if (!dotaz.first())
        return std::nullopt;
    return dotaz.record();
}

int IdPoslednehoVlozenia(const QSqlDatabase &db)
{
    QSqlQuery dotaz(db);
    Otvor(dotaz, QStringLiteral("SELECT LAST_INSERT_ID()"));
    // 0 when the query returns no row.
    return dotaz.next() ? dotaz.value(0).toInt() : 0;
}

QString TextRiadku(const QSqlRecord &riadok)
{
    QStringList riadky;
    // Fields are written in the record's order, one per line; Stlpce reads this back.
    for (int i = 0; i < riadok.count(); ++i)
        riadky << riadok.fieldName(i) + QLatin1Char('=') + TextHodnoty(riadok.value(i));
    return riadky.join(QLatin1Char('\n'));
}

void ZapisHistoriu(TPrikaz &prikaz, const QString &akcia, const QSqlRecord &pred, const std::optional<QSqlRecord> &po)
{
    const auto text = [](const QSqlRecord &r, const char *stlpec) { return r.value(QLatin1String(stlpec)).toString(); };
    TSqlText sql("INSERT INTO historia (Kedy, Pouzivatel, id_pohybu, Farma_ID, Akcia, Tabulka, ZVStat, JCNARV, "
                 "NoveZVStat, NoveJCNARV, Povodne, Nove) VALUES (");
    // The id and the farm come from the before-image. The Tabulka column is always pohyby, which
    // Historia uses to choose how it reads the row.
    sql << SqlTeraz() << ", USER(), " << SqlCislo(pred.value(QStringLiteral("id_pohybu")).toInt()) << ", "
        << SqlCislo(pred.value(QStringLiteral("Farma_ID")).toInt()) << ", " << SqlText(akcia) << ", "
        << SqlText(tabulkaPohyby) << ", " << SqlText(text(pred, "ZVStat")) << ", " << SqlText(text(pred, "JCNARV"))
        << ", ";
    if (po)
        sql << SqlText(text(*po, "ZVStat")) << ", " << SqlText(text(*po, "JCNARV")) << ", " << SqlText(TextRiadku(pred))
            << ", " << SqlText(TextRiadku(*po)) << ")";
    else
        sql << "NULL, NULL, " << SqlText(TextRiadku(pred)) << ", NULL)";
    prikaz.CommandText = sql;
    prikaz.Execute();
}

void ZapisHistoriuRegistra(const QSqlDatabase &db, TPrikaz &prikaz, const QString &akcia, int idPohybu, int farmaId,
                           const QString &stat, const QString &cislo, const std::optional<QSqlRecord> &pred)
{
    // Reads the row itself, so it must be called after the change has been applied in the same
    // transaction, with `pred` read before that change.
    const std::optional<QSqlRecord> po = RiadokZvierata(db, stat, cislo);
    const QString predText = pred ? TextRiadku(*pred) : QString();
    const QString poText = po ? TextRiadku(*po) : QString();
    // Equal text means no column changed. Two absent rows also give two empty strings and write
    // nothing.
    if (predText == poText)
        return;
    TSqlText sql("INSERT INTO historia (Kedy, Pouzivatel, id_pohybu, Farma_ID, Akcia, Tabulka, ZVStat, JCNARV, "
                 "NoveZVStat, NoveJCNARV, Povodne, Nove) VALUES (");
    // The old and new tag are both the animal's tag. An absent side is stored as an empty string,
    // not NULL.
    sql << SqlTeraz() << ", USER(), " << SqlCislo(idPohybu) << ", " << SqlCislo(farmaId) << ", " << SqlText(akcia)
        << ", " << SqlText(tabulkaRegister) << ", " << SqlText(stat) << ", " << SqlText(cislo) << ", "
        << SqlText(stat) << ", " << SqlText(cislo) << ", " << SqlText(predText) << ", " << SqlText(poText) << ")";
    prikaz.CommandText = sql;
    prikaz.Execute();
}

QString NazovStlpca(const QString &stlpec)
{
    return Nazvy().value(stlpec.toLower(), stlpec);
}

QList<TZaznamHistorie> HistoriaZvierata(const QSqlDatabase &db, const QString &stat, const QString &cislo)
{
    // Matches either tag, so a movement corrected from or to this animal appears. The values are
    // bound a second time under separate names for the second pair.
    return Historia(db,
                    QStringLiteral("(h.ZVStat = :stat AND h.JCNARV = :cislo) OR "
                                   "(h.NoveZVStat = :stat2 AND h.NoveJCNARV = :cislo2)"),
                    {{QStringLiteral(":stat"), stat}, {QStringLiteral(":cislo"), cislo},
                     {QStringLiteral(":stat2"), stat}, {QStringLiteral(":cislo2"), cislo}});
}

QList<TZaznamHistorie> HistoriaFarmy(const QSqlDatabase &db, int farmaId, const QDate &od)
{
    // Counted from midnight at the start of `od`.
    return Historia(db, QStringLiteral("h.Farma_ID = :farma AND h.Kedy >= :od"),
                    {{QStringLiteral(":farma"), farmaId}, {QStringLiteral(":od"), QDateTime(od, QTime(0, 0))}});
}
