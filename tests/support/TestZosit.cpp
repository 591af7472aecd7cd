/*
 * Reads an .xlsx workbook back for checks by extracting its XML members with the unzip tool and
 * walking them with QXmlStreamReader. FormatyStylov runs first: it turns the styles member into a
 * list indexed like a cell's style attribute, and CitajHarok joins each cell's value with that
 * format code. Rows come out as lists padded out to each cell's column. The sheet's frozen pane
 * and autofilter are kept apart from the rows.
 */
#include "TestZosit.h"

#include <QDate>
#include <QHash>
#include <QProcess>
#include <QXmlStreamReader>

QByteArray ZoZipu(const QString &subor, const QString &clen)
{
    QProcess unzip;
    // With -p, unzip writes the member's bytes to standard output. A failure, or a run longer than
    // 20 seconds, ends the test program.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), subor, clen});
    if (!unzip.waitForFinished(20000) || unzip.exitCode() != 0)
        qFatal("unzip %s %s failed", qPrintable(subor), qPrintable(clen));
    return unzip.readAllStandardOutput();
}

// Each cell style's number format code ("General" when it has none).
static QStringList FormatyStylov(const QString &subor)
{
    QXmlStreamReader xml(ZoZipu(subor, QStringLiteral("xl/styles.xml")));
    QHash<int, QString> kody{{0, QStringLiteral("General")}, {49, QStringLiteral("@")}};
    QStringList formaty;
    // Only xf elements inside cellXfs are collected, so each one's list position equals the style
    // number that cells refer to. A format id that is neither seeded here nor declared by a numFmt
    // gives "?".
    bool bunky = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            bunky = false;
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("numFmt"))
            kody.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
        else if (xml.name() == QLatin1String("cellXfs"))
            bunky = true;
        else if (bunky && xml.name() == QLatin1String("xf"))
            formaty << kody.value(a.value(QLatin1String("numFmtId")).toInt(), QStringLiteral("?"));
    }
    return formaty;
}

static int StlpecBunky(const QString &adresa)
{
    int stlpec = 0;
    for (const QChar z : adresa) {
        if (!z.isLetter())
            break;
        // Letters are read in base 26 with A as 1. "AB12" gives 1, then 1·26+2 = 28, stops at the
        // digit and returns column index 27.
        stlpec = stlpec * 26 + (z.unicode() - 'A' + 1);
    }
    return stlpec - 1;
}

THarok CitajHarok(const QString &subor, int cislo)
{
    const QStringList formaty = FormatyStylov(subor);
    QXmlStreamReader xml(ZoZipu(subor, QStringLiteral("xl/worksheets/sheet%1.xml").arg(cislo)));
    THarok harok;
    QString adresa, typ, format, hodnota;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("row")) {
                harok.Riadky << QStringList();
            } else if (xml.name() == QLatin1String("c")) {
                adresa = a.value(QLatin1String("r")).toString();
                typ = a.value(QLatin1String("t")).toString();
                // A missing style attribute reads as style 0. Only a number past the end of the
                // list falls back to General.
                format = formaty.value(a.value(QLatin1String("s")).toInt(), QStringLiteral("General"));
                hodnota.clear();
            } else if (xml.name() == QLatin1String("t") || xml.name() == QLatin1String("v")) {
                hodnota += xml.readElementText();
            } else if (xml.name() == QLatin1String("pane")) {
                if (a.value(QLatin1String("state")) == QLatin1String("frozen"))
                    harok.Ukotvenie = a.value(QLatin1String("topLeftCell")).toString();
            } else if (xml.name() == QLatin1String("autoFilter")) {
                harok.Filter = a.value(QLatin1String("ref")).toString();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
            QString text;
            if (typ == QLatin1String("inlineStr") || typ == QLatin1String("str"))
                text = QLatin1Char('"') + hodnota + QLatin1Char('"');
            else if (format.contains(QLatin1String("yy")))
                text = QDate(1899, 12, 30).addDays(qint64(hodnota.toDouble())).toString(QStringLiteral("dd.MM.yyyy"));
            else
                text = hodnota;
            QStringList &riadok = harok.Riadky.last();
            const int stlpec = StlpecBunky(adresa);
            // Skipped cells are padded with empty strings, so in a row holding only A1 and C1, C's
            // text stays at index 2.
            while (riadok.size() <= stlpec)
                riadok << QString();
            riadok[stlpec] = text + QLatin1Char('|') + format;
        }
    }
    if (xml.hasError())
        qFatal("sheet %d of %s: %s", cislo, qPrintable(subor), qPrintable(xml.errorString()));
    return harok;
}

QStringList Harky(const QString &subor)
{
    QXmlStreamReader xml(ZoZipu(subor, QStringLiteral("xl/workbook.xml")));
    QStringList harky;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
            harky << xml.attributes().value(QLatin1String("name")).toString();
    return harky;
}
