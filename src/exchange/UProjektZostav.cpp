/*
 * Fills HTML report layouts from a report project directory with query rows and parameters, and
 * derives the column lists of their tables from the same layouts. Each layout is read as a UTF-8
 * file, and Rozloz splices its shared parts in before every other method looks at it. Html walks
 * the marks: a plain mark takes its value from the current row, then from the parameters, and a
 * {{#name}}…{{/name}} block repeats once per row of the connection of that name. Tabulky and
 * HodnotaBunky use the same mark pattern to turn a repeated table row into columns and cell
 * values. Free helpers turn values into printed text, build parameters from a record and propose
 * an unused output file name.
 */
#include "UProjektZostav.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlField>

#include <functional>

#include "UFormaty.h"
#include "UProgram.h"

namespace {

// Capture 1 is the kind: empty for a value, # to open a repetition, / to close it, > for a shared
// part. Capture 2 is one name, or several separated by blanks or commas. Blanks are allowed after
// the kind and before the closing braces.
const QRegularExpression znacka(QStringLiteral("\\{\\{([#/>]?)\\s*([A-Za-z0-9_]+(?:[ ,]+[A-Za-z0-9_]+)*)\\s*\\}\\}"));

bool ViacHodnot(const QString &meno)
{
    // Any blank or comma in the captured names means the mark combines several values.
    return meno.contains(QLatin1Char(' ')) || meno.contains(QLatin1Char(','));
}

// A mark of several names as the paper shows it: within a group the texts
// that are not empty joined by blanks, the groups that are not empty by ", ".
QString TextViacerych(const QString &meno, const std::function<QString(const QString &)> &hodnota)
{
    // Example: "A B, C" where A gives "x", B gives blank text and C gives "z" yields "x, z". When
    // every value is empty, the result is empty and no stray commas are left.
    QStringList skupiny;
    for (const QString &skupina : meno.split(QLatin1Char(','))) {
        QStringList hodnoty;
        for (const QString &m : skupina.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (const QString text = hodnota(m).trimmed(); !text.isEmpty())
                hodnoty << text;
        if (!hodnoty.isEmpty())
            skupiny << hodnoty.join(QLatin1Char(' '));
    }
    return skupiny.join(QStringLiteral(", "));
}

} // namespace

QString TextNaPapieri(const QVariant &hodnota)
{
    // A NULL prints as nothing, so a missing value leaves an empty cell rather than text such as
    // zero.
    if (hodnota.isNull())
        return {};
    switch (hodnota.typeId()) {
    case QMetaType::QDate: {
        const QDate datum = hodnota.toDate();
        // NulovyDatum is treated as no date and prints empty, like NULL.
        return datum == NulovyDatum ? QString() : FormatujDatum(datum, FormatZobraz);
    }
    case QMetaType::QDateTime: {
        const QDate datum = hodnota.toDateTime().date();
        return datum == NulovyDatum ? QString() : FormatujDatum(datum, FormatZobraz);
    }
    case QMetaType::Double:
        // Fifteen significant digits in 'g' form drop trailing zeros, so 2.50 prints as "2.5".
        return QString::number(hodnota.toDouble(), 'g', 15);
    default:
        return hodnota.toString();
    }
}

QMap<QString, QString> ParametreZRiadku(const QSqlRecord &riadok)
{
    QMap<QString, QString> parametre;
    // Each field becomes a parameter named with a leading "p", so a field KS is read as pKS.
    for (int i = 0; i < riadok.count(); ++i)
        parametre.insert(QLatin1Char('p') + riadok.fieldName(i), TextNaPapieri(riadok.value(i)));
    // This insert runs after the loop, so it replaces the plain text of a DATUM field with the
    // display format. That happens only when the text parses as a date; otherwise the text stays
    // as it was.
    if (const QDate datum = DatumDokladu(riadok); datum.isValid())
        parametre.insert(QStringLiteral("pDATUM"), FormatujDatum(datum, FormatZobraz));
    return parametre;
}

QDate DatumDokladu(const QSqlRecord &riadok)
{
    // simplified() collapses runs of blanks, so doubled blanks after the dots still parse. A
    // record without DATUM, or with other text in it, gives an invalid date.
    return QDate::fromString(riadok.value(QStringLiteral("DATUM")).toString().simplified(), QStringLiteral("dd. MM. yyyy"));
}

QString PocetSTvarom(int pocet, const QString &jeden, const QString &dvaAzStyri, const QString &viac)
{
    // 1 takes the first form, 2 to 4 the second, and every other count, including 0 and negatives,
    // the third. Example: 3 gives "3 " followed by dvaAzStyri.
    const QString tvar = pocet == 1 ? jeden : pocet >= 2 && pocet <= 4 ? dvaAzStyri : viac;
    return QString::number(pocet) + QLatin1Char(' ') + tvar;
}

QString NavrhniSubor(const QString &adresar, const TNazovVystupu &nazov, const QString &pripona)
{
    QStringList casti{nazov.Zostava};
    if (!nazov.Farma.trimmed().isEmpty())
        casti << nazov.Farma.trimmed();
    if (!nazov.Cislo.trimmed().isEmpty())
        casti << QStringLiteral("c") + nazov.Cislo.trimmed();
    // The parts are joined before the replacement, so blanks inside the farm or number become "-"
    // as well.
    casti << nazov.Datum.toString(QStringLiteral("yyyy-MM-dd"));
    // A name safe on every file system: no separators or other odd characters.
    const QString zaklad = casti.join(QLatin1Char('_')).replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\s]")),
                                                                 QStringLiteral("-"));
    const QDir dir(adresar);
    QString subor = dir.filePath(zaklad + QLatin1Char('.') + pripona);
    // When the name is taken, the suffixes _2, _3 and so on are tried until one is free. An
    // existing file is never proposed.
    for (int i = 2; QFileInfo::exists(subor); ++i)
        subor = dir.filePath(QStringLiteral("%1_%2.%3").arg(zaklad).arg(i).arg(pripona));
    return subor;
}

namespace {

// The text of a layout's cell without its tags and runs of blanks.
QString BezZnaciek(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    // Tags are removed before &nbsp; is replaced, and simplified() then trims the text and
    // collapses whitespace to single blanks.
    text.remove(tag);
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return text.simplified();
}

QStringList Bunky(const QString &html, const QString &znacka)
{
    // The lazy match with DotMatchesEverything takes each cell up to its own closing tag, even
    // when the cell spans several lines.
    const QRegularExpression bunka(QStringLiteral("<%1[^>]*>(.*?)</%1>").arg(znacka),
                                   QRegularExpression::DotMatchesEverythingOption);
    QStringList bunky;
    for (const QRegularExpressionMatch &m : bunka.globalMatch(html))
        bunky << BezZnaciek(m.captured(1));
    return bunky;
}

} // namespace

TProjektZostav::TProjektZostav(const QString &adresar) : m_adresar(adresar) {}

QString TProjektZostav::PredvolenyAdresar()
{
    return QDir(AdresarDat()).filePath(QStringLiteral("reports"));
}

QString TProjektZostav::Citaj(const QString &subor) const
{
    // Both failures throw TChybaZostavy with a message meant for the user, so a caller shows it
    // instead of printing an empty report.
    if (!QDir(m_adresar).exists())
        throw TChybaZostavy(QStringLiteral("Projekt zostáv %1 chýba, zostava sa nedá vytlačiť.").arg(m_adresar));
    QFile f(QDir(m_adresar).filePath(subor));
    if (!f.open(QIODevice::ReadOnly))
        throw TChybaZostavy(QStringLiteral("V projekte zostáv chýba súbor %1, zostava sa nedá vytlačiť.").arg(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

QString TProjektZostav::Rozloz(const QString &zostava) const
{
    // A shared part ({{>name}}: name.html) is put in once, one level deep.
    static const QRegularExpression cast(QStringLiteral("\\{\\{>(\\w+)\\}\\}"));
    // The {{>name}} marks are found only in the report's own file; the inserted text is not
    // scanned again. This pattern allows no blanks, unlike znacka, so "{{> name}}" is left in
    // place and Html later rejects it as superfluous.
    QString text = Citaj(zostava + QStringLiteral(".html"));
    QString vysledok;
    qsizetype od = 0;
    for (const QRegularExpressionMatch &m : cast.globalMatch(text)) {
        vysledok += text.mid(od, m.capturedStart() - od) + Citaj(m.captured(1) + QStringLiteral(".html"));
        od = m.capturedEnd();
    }
    return vysledok + text.mid(od);
}

bool TProjektZostav::NaSirku(const QString &zostava) const
{
    // The marker also counts when it sits in a shared part, because it is searched after the
    // splicing.
    return Rozloz(zostava).contains(QStringLiteral("<!-- na šírku -->"));
}

QString TProjektZostav::Styl() const
{
    return Citaj(QStringLiteral("styl.css"));
}

QStringList TProjektZostav::Spojenia(const QString &zostava) const
{
    QStringList spojenia;
    // The names are given in order of first use, with each name listed only once.
    for (const QRegularExpressionMatch &m : znacka.globalMatch(Rozloz(zostava)))
        if (m.captured(1) == QLatin1String("#") && !spojenia.contains(m.captured(2)))
            spojenia << m.captured(2);
    return spojenia;
}

QString TProjektZostav::Html(const QString &zostava, const TDataZostavy &data) const
{
    const QString sablona = Rozloz(zostava);
    const auto chyba = [&zostava](const QString &problem) {
        return TChybaZostavy(QStringLiteral("Rozloženie zostavy %1 je chybné: %2.").arg(zostava, problem));
    };
    QString html;
    // The row being repeated; marks outside a repetition read parameters only.
    const QSqlRecord *riadok = nullptr;
    // A field of the current row takes precedence over a parameter of the same name. Inside a
    // nested block only the innermost row is searched, so fields of outer rows cannot be reached
    // there. An unknown name throws.
    const auto hodnota = [&](const QString &meno) {
        if (riadok && riadok->indexOf(meno) >= 0)
            return TextNaPapieri(riadok->value(meno));
        if (data.Parametre.contains(meno))
            return data.Parametre.value(meno);
        throw chyba(QStringLiteral("neznáma hodnota {{%1}}").arg(meno));
    };
    // Repetitions are laid out by running their part of the layout once per row.
    std::function<void(qsizetype, qsizetype)> rozloz = [&](qsizetype od, qsizetype po) {
        QRegularExpressionMatchIterator i = znacka.globalMatch(sablona, od);
        qsizetype kde = od;
        while (i.hasNext()) {
            const QRegularExpressionMatch m = i.next();
            // Marks at or past po belong to the caller's range and are left for it to copy.
            if (m.capturedStart() >= po)
                break;
            html += sablona.mid(kde, m.capturedStart() - kde);
            kde = m.capturedEnd();
            const QString druh = m.captured(1);
            const QString meno = m.captured(2);
            const bool viacHodnot = ViacHodnot(meno);
            if (druh.isEmpty() && !viacHodnot) {
                html += hodnota(meno).toHtmlEscaped();
            } else if (druh.isEmpty()) {
                html += TextViacerych(meno, hodnota).toHtmlEscaped();
            } else if (viacHodnot) {
                throw chyba(QStringLiteral("{{%1%2}} môže mať len jedno meno").arg(druh, meno));
            } else if (druh == QLatin1String("#")) {
                const QString koniec = QStringLiteral("{{/%1}}").arg(meno);
                // The first exact "{{/name}}" after the opening mark closes it. A closing mark
                // written with blanks, or one beyond the enclosing block, counts as missing. A
                // block therefore cannot contain another block of the same name.
                const qsizetype koniecOd = sablona.indexOf(koniec, kde);
                if (koniecOd < 0 || koniecOd > po)
                    throw chyba(QStringLiteral("chýba %1").arg(koniec));
                const QSqlRecord *vonkajsi = riadok;
                // A name with no connection in the data gives an empty list, and the whole block
                // is left out.
                for (const QSqlRecord &r : data.Spojenia.value(meno)) {
                    riadok = &r;
                    rozloz(kde, koniecOd);
                }
                riadok = vonkajsi;
                kde = koniecOd + koniec.size();
                // The marks inside the block were already handled by the recursion, so the
                // iterator is moved past them.
                while (i.hasNext() && i.peekNext().capturedStart() < kde)
                    i.next();
            } else {
                // A / or > mark reaching this point has no matching opening mark.
                throw chyba(QStringLiteral("nadbytočné {{%1%2}}").arg(druh, meno));
            }
        }
        html += sablona.mid(kde, po - kde);
    };
    rozloz(0, sablona.size());
    return html;
}

QList<TTabulkaZostavy> TProjektZostav::Tabulky(const QString &zostava) const
{
    static const QRegularExpression riadokNadpisov(QStringLiteral("<tr[^>]*>\\s*<th.*?</tr>"),
                                                   QRegularExpression::DotMatchesEverythingOption);
    const QString sablona = Rozloz(zostava);
    QList<TTabulkaZostavy> tabulky;
    for (const QRegularExpressionMatch &m : znacka.globalMatch(sablona)) {
        if (m.captured(1) != QLatin1String("#"))
            continue;
        const QString koniec = QStringLiteral("{{/%1}}").arg(m.captured(2));
        const qsizetype koniecOd = sablona.indexOf(koniec, m.capturedEnd());
        // If the closing mark is missing, mid takes the rest of the layout; the check below then
        // skips the block.
        const QString blok = sablona.mid(m.capturedEnd(), koniecOd - m.capturedEnd()).trimmed();
        // Only a repeated table row is a list; the heading's block is not.
        if (koniecOd < 0 || !blok.startsWith(QLatin1String("<tr")))
            continue;
        const QStringList vzory = Bunky(blok, QStringLiteral("td"));
        // The heading row of the same table, the last one before the block.
        const qsizetype tabulka = sablona.lastIndexOf(QLatin1String("<table"), m.capturedStart());
        QStringList titulky;
        if (tabulka >= 0)
            for (const QRegularExpressionMatch &n :
                 riadokNadpisov.globalMatch(sablona.mid(tabulka, m.capturedStart() - tabulka)))
                titulky = Bunky(n.captured(), QStringLiteral("th"));
        TTabulkaZostavy t{m.captured(2), {}};
        for (int i = 0; i < vzory.size(); ++i)
            t.Stlpce << TStlpecZostavy{titulky.size() == vzory.size() ? titulky[i] : vzory[i], vzory[i]};
        tabulky << t;
    }
    return tabulky;
}

QVariant TProjektZostav::HodnotaBunky(const QString &vzor, const QSqlRecord &riadok)
{
    const QRegularExpressionMatch jedna = znacka.match(vzor);
    // A cell holding exactly one plain single-name mark keeps the raw typed value, so numbers and
    // dates keep their type. Example: "{{KS}}" returns the value itself, while "{{KS}} ks" returns
    // the text "5 ks".
    if (jedna.hasMatch() && jedna.capturedStart() == 0 && jedna.capturedEnd() == vzor.size() &&
        jedna.captured(1).isEmpty() && !ViacHodnot(jedna.captured(2)))
        return riadok.value(jedna.captured(2));
    // Unlike Html, a name missing from the row yields an empty QVariant here and prints empty
    // rather than throwing.
    const auto text = [&riadok](const QString &meno) { return TextNaPapieri(riadok.value(meno)); };
    QString bunka;
    qsizetype kde = 0;
    for (const QRegularExpressionMatch &m : znacka.globalMatch(vzor)) {
        bunka += vzor.mid(kde, m.capturedStart() - kde) + TextViacerych(m.captured(2), text);
        kde = m.capturedEnd();
    }
    return QString(bunka + vzor.mid(kde)).simplified();
}
