#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes a file a test prepares; false when it cannot be written (check it
// with QVERIFY, so that the test stops there).
inline bool ZapisTestovySubor(const QString &cesta, const QByteArray &obsah)
{
    QFile subor(cesta);
    return subor.open(QIODevice::WriteOnly | QIODevice::Truncate) && subor.write(obsah) == obsah.size();
}
