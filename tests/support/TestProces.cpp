/*
 * Inspects a test's private database server from outside: it finds the server's processes through
 * /proc and counts the clients connected to its database.
 */
#include "TestProces.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace TestProces {

QList<qint64> Servery(const QString &zaklad)
{
    QList<qint64> pidy;
    const QByteArray volby = QFile::encodeName(zaklad + "/my.cnf");
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile prikaz("/proc/" + pid + "/cmdline");
        // Non-numeric entries such as "self" give 0 and are skipped. A process counts as the
        // server when its argument bytes contain the option file's path.
        if (pid.toLongLong() > 0 && prikaz.open(QIODevice::ReadOnly) && prikaz.readAll().contains(volby))
            pidy << pid.toLongLong();
    }
    return pidy;
}

int PripojeneProgramy(const QString &zaklad)
{
    int pocet = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMARIADB"), QStringLiteral("kontrola"));
        db.setUserName(QStringLiteral("root"));
        db.setPassword(QStringLiteral("kvet"));
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + zaklad + QStringLiteral("/mariadb.sock"));
        if (db.open()) {
            QSqlQuery dotaz(db);
            if (dotaz.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                          "WHERE ID <> CONNECTION_ID() AND LOWER(DB) = 'vuradede'")) &&
                dotaz.next())
                pocet = dotaz.value(0).toInt();
        }
    }
    // The named connection can be removed only after the inner block has destroyed its handle. The
    // count leaves out this checking connection and stays -1 when the connection or the query
    // fails.
    QSqlDatabase::removeDatabase(QStringLiteral("kontrola"));
    return pocet;
}

} // namespace TestProces
