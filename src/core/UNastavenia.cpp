/*
 * Turns the settings file into a TNastavenia, starting from the defaults and the installation root
 * under the home folder, and returning those unchanged when the file does not exist. An existing
 * file passes three checks in order, and the first problem found is thrown as TChybaNastaveni
 * naming the file. First its raw lines are checked, because QSettings skips lines it cannot parse.
 * Then its sections and keys are checked through QSettings. Last, each value is checked as it is
 * read.
 */
#include "UNastavenia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString sekciaDatabazy = QStringLiteral("databaza");
const QString sekciaInstalacie = QStringLiteral("instalacia");

// QSettings passes over lines it cannot read; here every line must be a
// comment, a section or a key with its value.
QString ProblemRiadkov(const QString &cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return QStringLiteral("nedá sa prečítať");
    int cislo = 0;
    for (const QByteArray &riadok : subor.readAll().split('\n')) {
        ++cislo;
        const QByteArray r = riadok.trimmed();
        // A line passes when it is empty, a comment, a bracketed section, or has '=' after at
        // least one character: "port=1" passes, while "=1" (index 0) and "port" (index -1) are
        // refused.
        if (!r.isEmpty() && !r.startsWith(';') && !r.startsWith('#') && !(r.startsWith('[') && r.endsWith(']')) &&
            r.indexOf('=') <= 0)
            return QStringLiteral("riadok %1 nie je sekcia ani kľúč=hodnota").arg(cislo);
    }
    return {};
}

QString Problem(const QSettings &s)
{
    const QStringList kluceDatabazy = {QStringLiteral("odbc"),       QStringLiteral("server"),
                                       QStringLiteral("socket"),     QStringLiteral("port"),
                                       QStringLiteral("pouzivatel"), QStringLiteral("heslo"),
                                       QStringLiteral("ssl_ca"),     QStringLiteral("ssl_cert"),
                                       QStringLiteral("ssl_key")};
    if (s.status() != QSettings::NoError)
        return QStringLiteral("nemá tvar súboru nastavení");
    // Keys written before any section come back as top-level keys, which belong to no section
    // here.
    if (const QStringList mimo = s.childKeys(); !mimo.isEmpty())
        return QStringLiteral("kľúč %1 nepatrí do žiadnej sekcie").arg(mimo.first());
    for (const QString &sekcia : s.childGroups()) {
        const QStringList dovolene =
            sekcia == sekciaDatabazy ? kluceDatabazy
            : sekcia == sekciaInstalacie ? QStringList{QStringLiteral("koren")}
                                         : QStringList();
        if (dovolene.isEmpty())
            return QStringLiteral("neznáma sekcia [%1] (platné sú [databaza] a [instalacia])").arg(sekcia);
        // allKeys() gives "section/key" paths, so the keys of this section are those with its
        // prefix, compared without it.
        for (const QString &kluc : s.allKeys())
            if (kluc.startsWith(sekcia + QLatin1Char('/')) && !dovolene.contains(kluc.mid(sekcia.size() + 1)))
                return QStringLiteral("neznámy kľúč %1 v sekcii [%2]").arg(kluc.mid(sekcia.size() + 1), sekcia);
    }
    return {};
}

} // namespace

QString TNastavenia::CestaSuboru()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("nastavenia.ini"));
}

TNastavenia TNastavenia::Nacitaj(const QString &cestaSuboru)
{
    TNastavenia n;
    // Set before the file is looked at, so a missing file or a file without [instalacia] still
    // gives a root.
    n.Koren = QDir::home().filePath(QStringLiteral("TOLVA/VuradeDE"));
    const QFileInfo subor(cestaSuboru);
    if (!subor.exists())
        return n;
    // A file that says something the program does not understand must not
    // quietly leave it on a new empty database of its own.
    const auto chyba = [&cestaSuboru](const QString &problem) {
        return TChybaNastaveni(QStringLiteral("Súbor nastavení %1 sa nedá použiť: %2.").arg(cestaSuboru, problem));
    };
    // The path exists but is not a regular file, for example a folder.
    if (!subor.isFile())
        throw chyba(QStringLiteral("nedá sa prečítať"));
    if (const QString problem = ProblemRiadkov(cestaSuboru); !problem.isEmpty())
        throw chyba(problem);
    const QSettings s(cestaSuboru, QSettings::IniFormat);
    if (const QString problem = Problem(s); !problem.isEmpty())
        throw chyba(problem);

    // Values read through this lambda lose surrounding blanks; the user name and password below
    // are read untrimmed, so blanks in them are kept.
    const auto text = [&s](const QString &kluc) { return s.value(sekciaDatabazy + QLatin1Char('/') + kluc).toString().trimmed(); };
    const QString odbc = text(QStringLiteral("odbc"));
    n.Server = text(QStringLiteral("server"));
    n.Socket = text(QStringLiteral("socket"));
    // odbc takes precedence over server and socket. A [databaza] section with none of the three is
    // refused, while a file with no such section keeps the private server.
    if (!odbc.isEmpty()) {
        n.Pripojenie = Sposob::Odbc;
        n.OdbcZdroj = odbc;
    } else if (!n.Server.isEmpty() || !n.Socket.isEmpty()) {
        n.Pripojenie = Sposob::Server;
    } else if (s.childGroups().contains(sekciaDatabazy)) {
        throw chyba(QStringLiteral("sekcia [databaza] neurčuje databázu (chýba odbc, server alebo socket)"));
    }
    if (const QString port = text(QStringLiteral("port")); !port.isEmpty()) {
        bool cislo = false;
        // A text that is not a number fails toInt ("abc"), and a number outside the range is
        // refused as well ("70000" or "0").
        n.Port = port.toInt(&cislo);
        if (!cislo || n.Port < 1 || n.Port > 65535)
            throw chyba(QStringLiteral("port %1 nie je číslo od 1 do 65535").arg(port));
    }
    n.Pouzivatel = s.value(QStringLiteral("databaza/pouzivatel"), n.Pouzivatel).toString();
    // A password that other users of the machine can read is no password.
    if (s.contains(QStringLiteral("databaza/heslo")) &&
        (subor.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)))
        throw chyba(QStringLiteral("obsahuje heslo databázy a môžu ho čítať aj iní používatelia počítača. Nastavte "
                                   "ho na čítanie len pre seba príkazom chmod 600 \"%1\"")
                        .arg(cestaSuboru));
    // Read only after the permission check, and only a file that contains the key is checked.
    n.Heslo = s.value(QStringLiteral("databaza/heslo"), n.Heslo).toString();
    n.SslCa = text(QStringLiteral("ssl_ca"));
    n.SslCert = text(QStringLiteral("ssl_cert"));
    n.SslKey = text(QStringLiteral("ssl_key"));
    // A CA alone is accepted; a workstation certificate or key without a CA is refused.
    if (n.SslCa.isEmpty() && !(n.SslCert.isEmpty() && n.SslKey.isEmpty()))
        throw chyba(QStringLiteral("ssl_cert a ssl_key platia len spolu s ssl_ca (certifikačnou autoritou servera)"));
    // Each given path must be readable at load time, not only when the connection is opened.
    for (const QString &certifikat : {n.SslCa, n.SslCert, n.SslKey})
        if (!certifikat.isEmpty() && !QFileInfo(certifikat).isReadable())
            throw chyba(QStringLiteral("súbor certifikátu %1 sa nedá čítať").arg(certifikat));
    // Without instalacia/koren, the root set at the start stays.
    n.Koren = s.value(QStringLiteral("instalacia/koren"), n.Koren).toString();
    return n;
}
