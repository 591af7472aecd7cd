#include "USukromnyServer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#include "UNastavenia.h"
#include "UNastrojeDB.h"

Q_LOGGING_CATEGORY(logServer, "vuradede.server")

namespace {

QString PotrebnyProgram(const QStringList &mena, const QString &balik)
{
    const QString cesta = NajdiProgram(mena);
    if (cesta.isEmpty())
        throw TChybaServera(QStringLiteral("Nenašiel som program %1 databázového servera MariaDB. "
                                           "Nainštalujte balík %2.")
                                .arg(mena.first(), balik));
    return cesta;
}

// Whether a server accepts connections on the Unix socket.
bool SocketPrijima(const QString &cesta)
{
    const QByteArray cestaBajty = QFile::encodeName(cesta);
    sockaddr_un adresa{};
    if (cestaBajty.size() >= static_cast<qsizetype>(sizeof adresa.sun_path))
        return false;
    adresa.sun_family = AF_UNIX;
    std::memcpy(adresa.sun_path, cestaBajty.constData(), cestaBajty.size());
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    const bool spojene = ::connect(s, reinterpret_cast<const sockaddr *>(&adresa), sizeof adresa) == 0;
    ::close(s);
    return spojene;
}

bool ProcesZije(qint64 pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

void ZapisSubor(const QString &cesta, const QByteArray &obsah, QFileDevice::Permissions prava)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size())
        throw TChybaServera(QStringLiteral("Nepodarilo sa zapísať súbor %1: %2").arg(cesta, f.errorString()));
    f.setPermissions(prava);
}

// A lock on a file of the base directory, held while the object lives.
// Opened close-on-exec, so that the server and the tools started meanwhile
// do not inherit it and keep it after this program has gone.
class TZamok
{
public:
    TZamok(const QString &cesta, int operacia)
        : m_fd(::open(QFile::encodeName(cesta).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd < 0)
            return;
        int vysledok;
        do
            vysledok = ::flock(m_fd, operacia);
        while (vysledok != 0 && errno == EINTR);
        if (vysledok != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~TZamok()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TZamok(const TZamok &) = delete;
    TZamok &operator=(const TZamok &) = delete;

    bool Drzi() const { return m_fd >= 0; }
    // Hands the open, locked file over to the caller.
    int Uvolni() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Makes the folder if needed and keeps it for this user alone: whoever can
// enter the socket's folder can log in to the server. A folder in a shared
// place that someone else made (or a link planted there) is refused.
void SukromnyAdresar(const QString &cesta)
{
    const QByteArray c = QFile::encodeName(cesta);
    if (::mkdir(c.constData(), 0700) != 0 && errno != EEXIST)
        throw TChybaServera(QStringLiteral("Nepodarilo sa vytvoriť adresár databázy %1: %2")
                                .arg(cesta, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat st{};
    if (::lstat(c.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        throw TChybaServera(QStringLiteral("Adresár %1 nepatrí tomuto používateľovi; databázový server ho nepoužije.")
                                .arg(cesta));
    if ((st.st_mode & 07777) != 0700 && ::chmod(c.constData(), 0700) != 0)
        throw TChybaServera(QStringLiteral("Adresár databázy %1 sa nedá uzavrieť pred ostatnými používateľmi.").arg(cesta));
}

// What a tool said; its processes run with merged output channels.
QString VystupProcesu(QProcess &proces)
{
    return QString::fromLocal8Bit(proces.readAllStandardOutput()).trimmed();
}

// Runs a tool of the server to its end; what it printed is the detail of the
// error when it fails.
void SpustiNastroj(QProcess &proces, const QString &program, const QStringList &argumenty, int ms,
                   const QString &chyba)
{
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(program, argumenty);
    if (!proces.waitForFinished(ms) || proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
        throw TChybaServera(chyba + QLatin1Char('\n') + VystupProcesu(proces));
}

} // namespace

TSukromnyServer::TSukromnyServer(const QString &zakladnyAdresar, const QString &skriptyDB)
    : m_zaklad(QDir(zakladnyAdresar).absolutePath()), m_skripty(skriptyDB)
{
    // A Unix socket path must stay under about 100 characters; a deep home
    // directory puts the socket into a private folder of the temporary folder.
    m_socket = Cesta(QStringLiteral("mariadb.sock"));
    if (m_socket.toLocal8Bit().size() > 100) {
        const QByteArray odtlacok =
            QCryptographicHash::hash(m_zaklad.toUtf8(), QCryptographicHash::Sha1).toHex().left(10);
        m_socket = QDir(QDir::tempPath())
                       .filePath(QStringLiteral("vuradede-%1-%2/mariadb.sock")
                                     .arg(::geteuid())
                                     .arg(QString::fromLatin1(odtlacok)));
    }
}

TSukromnyServer::~TSukromnyServer()
{
    // Like a program that ends without Zastav(): the server stays for the others.
    if (m_pouzivanie >= 0)
        ::close(m_pouzivanie);
}

QString TSukromnyServer::PredvolenyAdresar()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("databaza"));
}

QString TSukromnyServer::Cesta(const QString &meno) const
{
    return QDir(m_zaklad).filePath(meno);
}

QString TSukromnyServer::CestaLogu() const
{
    return Cesta(QStringLiteral("mariadb.err"));
}

void TSukromnyServer::PripravAdresare() const
{
    if (!QDir().mkpath(QFileInfo(m_zaklad).path()))
        throw TChybaServera(QStringLiteral("Nepodarilo sa vytvoriť adresár databázy %1.").arg(m_zaklad));
    SukromnyAdresar(m_zaklad);
    SukromnyAdresar(QFileInfo(m_socket).path());
    if (!QDir().mkpath(Cesta(QStringLiteral("tmp"))))
        throw TChybaServera(QStringLiteral("Nepodarilo sa vytvoriť adresár databázy %1.").arg(m_zaklad));
}

void TSukromnyServer::ZapisNastavenia() const
{
    QByteArray server = "[mysqld]\n";
    const auto volba = [&server](const char *meno, const QString &hodnota) {
        server += meno + QByteArray("=") + HodnotaVolby(hodnota).toUtf8() + '\n';
    };
    volba("datadir", Cesta(QStringLiteral("data")));
    volba("socket", m_socket);
    volba("pid-file", Cesta(QStringLiteral("mariadb.pid")));
    volba("log-error", CestaLogu());
    // Temporary tables stay in the server's own folder: a server starting up
    // clears the leftovers of its temporary folder, so a shared /tmp would let
    // another server delete the files of a running query.
    volba("tmpdir", Cesta(QStringLiteral("tmp")));
    server += m_port ? "bind-address=127.0.0.1\nport=" + QByteArray::number(m_port) + '\n' : QByteArray("skip-networking\n");
    if (!m_certifikat.isEmpty()) {
        volba("ssl-cert", m_certifikat);
        volba("ssl-key", m_kluc);
        server += "require-secure-transport=ON\n";
    }
    server += "skip-name-resolve\n"
              "lower_case_table_names=1\n"
              "character-set-server=utf8mb4\n"
              "collation-server=utf8mb4_slovak_ci\n"
              "default-storage-engine=InnoDB\n"
              "sql_mode=" + QByteArray(RezimSql) + '\n';
    if (::geteuid() == 0)
        server += "user=root\n";
    ZapisSubor(Cesta(QStringLiteral("my.cnf")), server, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The password travels in this file, never on a command line.
    QByteArray klient = "[client]\n";
    klient += "user=" + Pouzivatel.toUtf8() + "\npassword=" + Heslo.toUtf8() + "\nsocket=" +
              HodnotaVolby(m_socket).toUtf8() + '\n';
    ZapisSubor(Cesta(QStringLiteral("klient.cnf")), klient, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

qint64 TSukromnyServer::BeziaciProces() const
{
    QFile pidSubor(Cesta(QStringLiteral("mariadb.pid")));
    if (!pidSubor.open(QIODevice::ReadOnly))
        return 0;
    const qint64 pid = pidSubor.readAll().trimmed().toLongLong();
    if (!ProcesZije(pid))
        return 0;
    // A pid left by a crash may since belong to another program.
    QFile prikaz(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (prikaz.open(QIODevice::ReadOnly) && !prikaz.readAll().contains(Cesta(QStringLiteral("my.cnf")).toLocal8Bit()))
        return 0;
    return pid;
}

void TSukromnyServer::Spusti()
{
    m_mariadbd = PotrebnyProgram({QStringLiteral("mariadbd"), QStringLiteral("mysqld")},
                                 QStringLiteral("mariadb-server"));
    PripravAdresare();
    // Programs starting at the same moment take turns: the first one starts
    // (or installs) the server, the others find it running.
    const TZamok spustenie(Cesta(QStringLiteral("spustenie.lock")), LOCK_EX);
    if (!spustenie.Drzi())
        throw TChybaServera(QStringLiteral("Nepodarilo sa zamknúť adresár databázy %1.").arg(m_zaklad));
    if (m_pouzivanie < 0) {
        TZamok pouzivanie(Cesta(QStringLiteral("pouzivatelia.lock")), LOCK_SH);
        if (!pouzivanie.Drzi())
            throw TChybaServera(QStringLiteral("Nepodarilo sa zamknúť adresár databázy %1.").arg(m_zaklad));
        m_pouzivanie = pouzivanie.Uvolni();
    }
    ZapisNastavenia();

    if (const qint64 pid = BeziaciProces()) {
        qCInfo(logServer) << "using the running server" << pid;
        m_pid = pid;
        CakajNaSocket(pid, 15);
    } else {
        SpustiServer();
    }
    if (!QFile::exists(Cesta(QStringLiteral("instalacia-dokoncena"))))
        DokonciInstalaciu();
}

void TSukromnyServer::SpustiServer()
{
    QFile::remove(Cesta(QStringLiteral("mariadb.pid")));
    QFile::remove(m_socket);

    const bool dokoncena = QFile::exists(Cesta(QStringLiteral("instalacia-dokoncena")));
    // An older installation has no mark of its system tables; its database folder stands for it.
    if (!dokoncena && !QFile::exists(Cesta(QStringLiteral("systemove-tabulky"))) &&
        !QDir(Cesta(QStringLiteral("data/vuradede"))).exists())
        VytvorSystemoveTabulky();

    QStringList argumenty{QStringLiteral("--defaults-file=") + Cesta(QStringLiteral("my.cnf"))};
    if (!dokoncena) {
        // Sets the password and creates the database; harmless when an
        // interrupted start already did so.
        ZapisSubor(Cesta(QStringLiteral("prvy-start.sql")),
                   "ALTER USER 'root'@'localhost' IDENTIFIED BY '" + Heslo.toUtf8() + "';\n"
                   "CREATE DATABASE IF NOT EXISTS " + NazovDatabazy.toUtf8() +
                       " CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci;\n",
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        argumenty << QStringLiteral("--init-file=") + Cesta(QStringLiteral("prvy-start.sql"));
    }
    qint64 pid = 0;
    if (!QProcess::startDetached(m_mariadbd, argumenty, m_zaklad, &pid))
        throw TChybaServera(QStringLiteral("Databázový server %1 sa nepodarilo spustiť.").arg(m_mariadbd));
    m_pid = pid;
    m_spustenyNami = true;
    CakajNaSocket(pid, dokoncena ? 30 : 60);
}

void TSukromnyServer::VytvorSystemoveTabulky()
{
    // What an interrupted installer left behind holds no database of the
    // program; it is kept aside rather than deleted, and the installer
    // starts on an empty folder.
    QDir data(Cesta(QStringLiteral("data")));
    if (data.exists() && !data.isEmpty()) {
        const QString nabok =
            Cesta(QStringLiteral("data-nedokoncene-%1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
        if (!QDir().rename(data.path(), nabok))
            throw TChybaServera(QStringLiteral("Nepodarilo sa odložiť nedokončenú inštaláciu databázy %1.").arg(data.path()));
        qCWarning(logServer) << "unfinished installation moved to" << nabok;
    }
    if (!QDir().mkpath(data.path()))
        throw TChybaServera(QStringLiteral("Nepodarilo sa vytvoriť adresár databázy %1.").arg(data.path()));

    const QString instalator = PotrebnyProgram(
        {QStringLiteral("mariadb-install-db"), QStringLiteral("mysql_install_db")}, QStringLiteral("mariadb-server"));
    // The installer is a shell script that breaks paths with blanks apart: it
    // gets the settings it needs as arguments instead of the option file, and
    // reaches the data directory through a link whose path has no blanks.
    QTemporaryDir odkazy(QDir::temp().filePath(QStringLiteral("vuradede-instalacia-XXXXXX")));
    const QString odkazNaData = odkazy.filePath(QStringLiteral("data"));
    if (!odkazy.isValid() || !QFile::link(data.path(), odkazNaData))
        throw TChybaServera(QStringLiteral("Nepodarilo sa pripraviť inštaláciu databázy v %1.").arg(QDir::tempPath()));
    QStringList argumenty{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + odkazNaData,
                          QStringLiteral("--tmpdir=") + odkazy.path(),
                          QStringLiteral("--auth-root-authentication-method=normal"),
                          QStringLiteral("--skip-test-db"), QStringLiteral("--lower-case-table-names=1"),
                          QStringLiteral("--character-set-server=utf8mb4"),
                          QStringLiteral("--collation-server=utf8mb4_slovak_ci")};
    if (::geteuid() == 0)
        argumenty << QStringLiteral("--user=root");
    QProcess proces;
    SpustiNastroj(proces, instalator, argumenty, 180000, QStringLiteral("Nepodarilo sa vytvoriť databázu servera MariaDB."));
    ZapisSubor(Cesta(QStringLiteral("systemove-tabulky")), QByteArray(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The installation scripts may run again over what an interrupted start
// loaded: they create only what is missing and reload the code lists.
void TSukromnyServer::DokonciInstalaciu()
{
    NacitajSkripty();
    ZapisSubor(Cesta(QStringLiteral("instalacia-dokoncena")), QByteArray(),
               QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(Cesta(QStringLiteral("prvy-start.sql")));
}

void TSukromnyServer::NacitajSkripty()
{
    const QString klient = PotrebnyProgram({QStringLiteral("mariadb"), QStringLiteral("mysql")},
                                           QStringLiteral("mariadb-client"));
    const QFileInfoList skripty =
        QDir(m_skripty).entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (skripty.isEmpty())
        throw TChybaServera(QStringLiteral("Nenašiel som inštalačné skripty databázy v %1.").arg(m_skripty));
    for (const QFileInfo &skript : skripty) {
        QProcess proces;
        proces.setStandardInputFile(skript.absoluteFilePath());
        SpustiNastroj(proces, klient,
                      {QStringLiteral("--defaults-file=") + Cesta(QStringLiteral("klient.cnf")), NazovDatabazy},
                      300000, QStringLiteral("Inštalačný skript %1 sa nepodarilo načítať.").arg(skript.fileName()));
    }
}

void TSukromnyServer::CakajNaSocket(qint64 pid, int sekundy)
{
    QDeadlineTimer limit(sekundy * 1000);
    while (!limit.hasExpired()) {
        if (SocketPrijima(m_socket))
            return;
        if (!ProcesZije(pid) && !BeziaciProces()) {
            throw TChybaServera(QStringLiteral("Databázový server sa nespustil.\n") + KoniecLogu());
        }
        QThread::msleep(100);
    }
    throw TChybaServera(QStringLiteral("Databázový server sa nespustil do %1 sekúnd.\n").arg(sekundy) + KoniecLogu());
}

QString TSukromnyServer::KoniecLogu() const
{
    QFile log(CestaLogu());
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("(záznam servera %1 chýba)").arg(CestaLogu());
    const QStringList riadky = QString::fromLocal8Bit(log.readAll()).trimmed().split(QLatin1Char('\n'));
    return riadky.mid(qMax(0, riadky.size() - 12)).join(QLatin1Char('\n'));
}

void TSukromnyServer::Zastav()
{
    if (m_pouzivanie < 0)
        return;
    const TZamok spustenie(Cesta(QStringLiteral("spustenie.lock")), LOCK_EX);
    ::close(m_pouzivanie);
    m_pouzivanie = -1;
    m_spustenyNami = false;
    // Another program that still uses the server holds its shared lock.
    if (const TZamok posledny(Cesta(QStringLiteral("pouzivatelia.lock")), LOCK_EX | LOCK_NB); posledny.Drzi())
        ZastavProces();
    else
        qCInfo(logServer) << "server left running for the other programs";
}

void TSukromnyServer::ZastavBeziaci()
{
    const TZamok spustenie(Cesta(QStringLiteral("spustenie.lock")), LOCK_EX);
    ZastavProces();
}

void TSukromnyServer::ZastavProces()
{
    const qint64 beziaci = BeziaciProces();
    const qint64 pid = beziaci ? beziaci : m_pid;
    if (!ProcesZije(pid))
        return;
    if (const QString admin = NajdiProgram({QStringLiteral("mariadb-admin"), QStringLiteral("mysqladmin")});
        !admin.isEmpty()) {
        QProcess proces;
        proces.start(admin, {QStringLiteral("--defaults-file=") + Cesta(QStringLiteral("klient.cnf")),
                             QStringLiteral("shutdown")});
        proces.waitForFinished(30000);
    }
    const auto cakaj = [pid](int ms) {
        QDeadlineTimer limit(ms);
        while (ProcesZije(pid) && !limit.hasExpired())
            QThread::msleep(50);
        return !ProcesZije(pid);
    };
    if (cakaj(20000))
        return;
    qCWarning(logServer) << "server did not stop, terminating" << pid;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    if (!cakaj(10000))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}
