/*
 * Reads report files back as text by running pdftotext or unrtf and parsing their output, either
 * as plain lines or, for a PDF, as the words on each page with their boxes.
 */
#include "TestSubor.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <QTextDocument>

QStringList TextSuboru(const QString &subor)
{
    // Only the extension decides: any file not ending in .pdf goes to unrtf.
    const bool pdf = subor.endsWith(QLatin1String(".pdf"));
    QProcess proces;
    proces.start(pdf ? QStringLiteral("pdftotext") : QStringLiteral("unrtf"),
                 pdf ? QStringList{"-layout", subor, "-"} : QStringList{"--html", "--nopict", subor});
    if (!proces.waitForFinished(30000) || proces.exitCode() != 0)
        return {QStringLiteral("(%1 sa nedal prečítať: %2)").arg(subor, QString::fromLocal8Bit(proces.readAllStandardError()))};
    QString text = QString::fromUtf8(proces.readAllStandardOutput());
    if (!pdf) {
        QTextDocument html;
        html.setHtml(text);
        text = html.toPlainText();
    }
    QStringList riadky;
    for (const QString &riadok : text.split(QLatin1Char('\n')))
        if (const QString r = riadok.simplified(); !r.isEmpty())
            riadky << r;
    return riadky;
}

QList<QList<TSlovoPdf>> SlovaPdf(const QString &subor)
{
    QProcess proces;
    proces.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), subor, QStringLiteral("-")});
    if (!proces.waitForFinished(60000) || proces.exitCode() != 0)
        return {};
    QList<QList<TSlovoPdf>> strany;
    QXmlStreamReader xml(proces.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            // Each page element opens a new list, and words before the first page are dropped.
            // readElementText takes the word's text up to its end tag.
            strany.append(QList<TSlovoPdf>());
        } else if (xml.name() == QLatin1String("word") && !strany.isEmpty()) {
            const QXmlStreamAttributes a = xml.attributes();
            const QPointF od(a.value("xMin").toDouble(), a.value("yMin").toDouble());
            const QPointF po(a.value("xMax").toDouble(), a.value("yMax").toDouble());
            strany.last().append({xml.readElementText(), QRectF(od, po)});
        }
    }
    return strany;
}
