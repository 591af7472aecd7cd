#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// Writes a file a test prepares; false when it cannot be written (check it
// with QVERIFY, so that the test stops there).
inline bool ZapisTestovySubor(const QString &cesta, const QByteArray &obsah)
{
    QFile subor(cesta);
    return subor.open(QIODevice::WriteOnly | QIODevice::Truncate) && subor.write(obsah) == obsah.size();
}

// The text of a report file as a person reads it, one entry per non-empty
// line with its blanks squeezed: a PDF through pdftotext, an RTF through
// unrtf's HTML (its plain text knows no Unicode).
QStringList TextSuboru(const QString &subor);

// A word of a PDF page and its box, in points from the page's top left corner.
struct TSlovoPdf
{
    QString Text;
    QRectF Obdlznik;
};

// The words of every page of a PDF as pdftotext places them (-bbox-layout);
// empty when the file cannot be read.
QList<QList<TSlovoPdf>> SlovaPdf(const QString &subor);
