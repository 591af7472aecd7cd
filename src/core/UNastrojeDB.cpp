#include "UNastrojeDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>

#include "DMHlavny.h"

int SpustiProgram(const QString &program, const QStringList &argumenty, const QString &vstup,
                  const QString &vystup, QString *chyby)
{
    QProcess proces;
    if (!vstup.isEmpty())
        proces.setStandardInputFile(vstup);
    if (!vystup.isEmpty())
        proces.setStandardOutputFile(vystup);
    // The channels not taken by a file go to the console, the error output
    // to `chyby` when it is given.
    if (chyby)
        proces.setProcessChannelMode(vystup.isEmpty() ? QProcess::ForwardedOutputChannel : QProcess::SeparateChannels);
    else
        proces.setProcessChannelMode(vystup.isEmpty() ? QProcess::ForwardedChannels : QProcess::ForwardedErrorChannel);
    proces.start(program, argumenty);
    if (!proces.waitForStarted())
        return -1;
    // The end may be noticed by the events processed here as well.
    while (proces.state() != QProcess::NotRunning && !proces.waitForFinished(0)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(50);
    }
    if (chyby)
        *chyby = QString::fromLocal8Bit(proces.readAllStandardError()).trimmed();
    if (proces.exitStatus() != QProcess::NormalExit)
        return -1;
    return proces.exitCode();
}

TVolbyKlienta::TVolbyKlienta(TDataModuleHlavny &dm)
    : m_subor(std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("vuradede-klient-XXXXXX.cnf"))))
{
    const TNastavenia &n = dm.Nastavenia();
    QByteArray text = "[client]\nuser=" + HodnotaVolby(dm.ADOConnectionVuradeDE().userName()).toUtf8() +
                      "\npassword=" + HodnotaVolby(dm.ADOConnectionVuradeDE().password()).toUtf8() + '\n';
    // The tool must reach the program's own server and no other: without a
    // socket or host of its own it would try the system's default server.
    if (const QString socket = dm.SocketServera(); !socket.isEmpty()) {
        text += "socket=" + HodnotaVolby(socket).toUtf8() + '\n';
    } else if (n.Pripojenie == TNastavenia::Sposob::Server) {
        text += "host=" + HodnotaVolby(n.Server).toUtf8() + "\nport=" + QByteArray::number(n.Port) + '\n';
    } else {
        // An ODBC source names its server in the driver's settings; the
        // server itself tells where it listens, or the tool has nowhere to go.
        QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
        if (!dotaz.exec(QStringLiteral("SELECT @@socket")) || !dotaz.next() || dotaz.value(0).toString().isEmpty())
            throw TChyba(QStringLiteral("Databázový server neodpovedá: ") + TextChyby(dotaz.lastError()));
        text += "socket=" + HodnotaVolby(dotaz.value(0).toString()).toUtf8() + '\n';
    }
    // The tools go to a server of the settings as safely as the program does.
    if (!n.SslCa.isEmpty()) {
        text += "ssl-ca=" + HodnotaVolby(n.SslCa).toUtf8() + "\nssl-verify-server-cert\n";
        if (!n.SslCert.isEmpty())
            text += "ssl-cert=" + HodnotaVolby(n.SslCert).toUtf8() + '\n';
        if (!n.SslKey.isEmpty())
            text += "ssl-key=" + HodnotaVolby(n.SslKey).toUtf8() + '\n';
    }
    if (!m_subor->open() || m_subor->write(text) != text.size() || !m_subor->flush())
        throw TChyba(QStringLiteral("Nepodarilo sa zapísať súbor %1: %2").arg(m_subor->fileName(), m_subor->errorString()));
    m_subor->close();
}

QString TVolbyKlienta::Argument() const
{
    return QStringLiteral("--defaults-file=") + m_subor->fileName();
}

QString NajdiProgram(const QStringList &mena)
{
    static const QStringList priecinkySbin = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                                              QStringLiteral("/sbin"), QStringLiteral("/usr/libexec"),
                                              QStringLiteral("/usr/local/mysql/bin")};
    for (const QString &meno : mena) {
        QString cesta = QStandardPaths::findExecutable(meno);
        if (cesta.isEmpty())
            cesta = QStandardPaths::findExecutable(meno, priecinkySbin);
        if (!cesta.isEmpty())
            return cesta;
    }
    return {};
}

QString NastrojZalohy()
{
    return NajdiProgram({QStringLiteral("mariadb-dump"), QStringLiteral("mysqldump")});
}

QString NastrojKlienta()
{
    return NajdiProgram({QStringLiteral("mariadb"), QStringLiteral("mysql")});
}

QString HodnotaVolby(const QString &text)
{
    QString v = text;
    // A line break must not end the value and start an option of its own.
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return QLatin1Char('"') + v + QLatin1Char('"');
}
