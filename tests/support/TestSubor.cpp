#include "TestSubor.h"

#include <QProcess>
#include <QTextDocument>

QStringList TextSuboru(const QString &subor)
{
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
