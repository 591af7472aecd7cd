#include "DMHlavny.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QSqlError>

#include "UAktualizacia.h"
#include "UChybyServera.h"
#include "UIni.h"
#include "UNastrojeDB.h"
#include "UPracoviska.h"
#include "UProgram.h"
#include "USpolocne.h"
#include "USpravy.h"
#include "USukromnyServer.h"

namespace {

// Tables and views that the windows read as they are created; a database
// without one of them cannot be worked with.
const char *const sqlTabuliekStartu =
    "SELECT 1 FROM pohyby, kodudal, RegZv, pohybymax, FarlLic, vlastnik, cpohl, tabstat, "
    "plemena, podkrvi, linie, Farmy, hlaszmien, pohyby10por01 LIMIT 0";

// The program's statements rely on this session mode whatever the server's own default.
// A save waiting for an animal that another workstation is saving gives up
// after a few seconds and is told to try again.
const QString sqlRezimRelacie =
    QStringLiteral("SET SESSION sql_mode='%1', innodb_lock_wait_timeout=10").arg(QLatin1String(RezimSql));

// A server that accepts the connection but never answers must not hang the
// program: the connection gives up after a few seconds, a statement whose
// answer stops coming after a minute (a report on a big herd takes seconds).
const QString volbyCasuMariaDB =
    QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=8;MYSQL_OPT_READ_TIMEOUT=60;MYSQL_OPT_WRITE_TIMEOUT=60");
const QString volbyCasuOdbc = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=8;SQL_ATTR_CONNECTION_TIMEOUT=60");

// How long a lost server of the settings is tried again, in milliseconds.
constexpr int casObnovySpojenia = 60000;

QString VolbyMariaDB(const QString &socket)
{
    return socket.isEmpty() ? volbyCasuMariaDB : QStringLiteral("UNIX_SOCKET=") + socket + QLatin1Char(';') + volbyCasuMariaDB;
}

// The driver's TLS options: the connection is encrypted and the server's
// certificate checked against the authority of the settings.
QString VolbyTls(const TNastavenia &n)
{
    if (n.SslCa.isEmpty())
        return {};
    QString volby = QStringLiteral(";SSL_CA=") + n.SslCa;
    if (!n.SslCert.isEmpty())
        volby += QStringLiteral(";SSL_CERT=") + n.SslCert;
    if (!n.SslKey.isEmpty())
        volby += QStringLiteral(";SSL_KEY=") + n.SslKey;
    return volby;
}

// The first row of a prepared look-up whose values are bound; the query is
// finished so that it holds no result between look-ups.
std::optional<QSqlRecord> PrvyRiadok(QSqlQuery &dotaz)
{
    Otvor(dotaz);
    std::optional<QSqlRecord> riadok;
    if (dotaz.first())
        riadok = dotaz.record();
    dotaz.finish();
    return riadok;
}

} // namespace

TDataModuleHlavny::TDataModuleHlavny(const TNastavenia &nastavenia, QObject *parent)
    : QObject(parent), m_nastavenia(nastavenia)
{
    try {
        Pripoj();
        OtvorZdielaneDotazy();
    } catch (...) {
        Uvolni();
        throw;
    }
    NastavObnovuSpojenia([this] { ObnovSpojenie(); });
}

TDataModuleHlavny::~TDataModuleHlavny()
{
    NastavObnovuSpojenia({});
    Uvolni();
}

void TDataModuleHlavny::Uvolni()
{
    m_dotazCislaFarmy = QSqlQuery();
    m_dotazFarmy = QSqlQuery();
    m_dotazMajitela = QSqlQuery();
    ADOQueryZvierata = QSqlQuery();
    ADOQueryMajitel = QSqlQuery();
    ADOTableIRPar = QSqlQuery();
    QSqlDatabase::database(NazovSpojenia, false).close();
    QSqlDatabase::removeDatabase(NazovSpojenia);
    if (m_server)
        m_server->Zastav();
    m_server.reset();
}

void TDataModuleHlavny::Pripoj()
{
    QSqlDatabase db;
    switch (m_nastavenia.Pripojenie) {
    case TNastavenia::Sposob::Odbc:
        db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), NazovSpojenia);
        db.setDatabaseName(m_nastavenia.OdbcZdroj);
        db.setUserName(m_nastavenia.Pouzivatel);
        db.setPassword(m_nastavenia.Heslo);
        db.setConnectOptions(volbyCasuOdbc);
        break;
    case TNastavenia::Sposob::Server:
        db = QSqlDatabase::addDatabase(QStringLiteral("QMARIADB"), NazovSpojenia);
        db.setDatabaseName(NazovDatabazy);
        db.setHostName(m_nastavenia.Server);
        db.setPort(m_nastavenia.Port);
        db.setUserName(m_nastavenia.Pouzivatel);
        db.setPassword(m_nastavenia.Heslo);
        db.setConnectOptions(VolbyMariaDB(m_nastavenia.Socket) + VolbyTls(m_nastavenia));
        break;
    case TNastavenia::Sposob::SukromnyServer:
        m_server = std::make_unique<TSukromnyServer>(
            TSukromnyServer::PredvolenyAdresar(), QDir(AdresarDat()).filePath(QStringLiteral("db")));
        try {
            m_server->Spusti();
        } catch (const TChybaServera &chyba) {
            throw TChybaPripojenia(chyba.Text());
        }
        db = QSqlDatabase::addDatabase(QStringLiteral("QMARIADB"), NazovSpojenia);
        db.setDatabaseName(NazovDatabazy);
        db.setUserName(TSukromnyServer::Pouzivatel);
        db.setPassword(TSukromnyServer::Heslo);
        db.setConnectOptions(VolbyMariaDB(m_server->Socket()));
        break;
    }
    if (!db.isValid())
        throw TChybaPripojenia(QStringLiteral("Ovládač databázy nie je nainštalovaný: ") + TextChyby(db.lastError()));
    if (!db.open())
        throw TChybaPripojenia(SlovenskaChyba(db.lastError()));
    PripravSpojenie();
}

void TDataModuleHlavny::PripravSpojenie()
{
    const QSqlDatabase db = ADOConnectionVuradeDE();
    QSqlQuery rezim(db);
    // The client library may settle for clear text with a server without TLS.
    if (!m_nastavenia.SslCa.isEmpty() &&
        (!rezim.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'")) || !rezim.next() ||
         rezim.value(1).toString().isEmpty()))
        throw TChybaPripojenia(QStringLiteral("Spojenie s databázovým serverom nie je šifrované (TLS), hoci to "
                                              "nastavenia žiadajú (ssl_ca). Program sa k nemu nepripojí."));
    if (!rezim.exec(sqlRezimRelacie))
        throw TChybaPripojenia(SlovenskaChyba(rezim.lastError()));
    try {
        AktualizujDatabazu(db);
        PripravPracovisko(db);
    } catch (const TChyba &chyba) {
        throw TChybaPripojenia(chyba.Text());
    }
}

void TDataModuleHlavny::ObnovSpojenie()
{
    QSqlDatabase db = ADOConnectionVuradeDE();
    db.close();
    if (m_server) {
        // The private server stopped (killed, crashed): started again on its data.
        try {
            m_server->Spusti();
        } catch (const TChybaServera &chyba) {
            throw TChybaPripojenia(chyba.Text());
        }
    }
    // A server of the settings may be restarting or the network coming back.
    QDeadlineTimer limit(m_server ? 5000 : casObnovySpojenia);
    while (!db.open()) {
        const int zostava = int(limit.remainingTime());
        if (zostava <= 0 || !Spravy().Priebeh(QStringLiteral("Pripájam sa znova k databázovému serveru…"),
                                               100 - zostava * 100 / casObnovySpojenia))
            throw TChybaPripojenia(SlovenskaChyba(db.lastError()));
        QThread::msleep(500);
    }
    Spravy().Priebeh({}, 100);
    PripravSpojenie();
    OtvorZdielaneDotazy();
}

void TDataModuleHlavny::OverSpojenie()
{
    // Closed by a reconnection that gave up: as lost as a server gone away.
    if (!ADOConnectionVuradeDE().isOpen())
        throw TChybaSql(QSqlError(QStringLiteral("Spojenie s databázou je zatvorené."), {},
                                  QSqlError::ConnectionError, QStringLiteral("2006")));
    QSqlQuery dotaz(ADOConnectionVuradeDE());
    if (!dotaz.exec(QStringLiteral("SELECT 1")))
        throw TChybaSql(dotaz.lastError(), QStringLiteral("SELECT 1"));
}

QString TDataModuleHlavny::SocketServera() const
{
    if (m_server)
        return m_server->Socket();
    return m_nastavenia.Pripojenie == TNastavenia::Sposob::Server ? m_nastavenia.Socket : QString();
}

void TDataModuleHlavny::OtvorZdielaneDotazy()
{
    const QSqlDatabase db = ADOConnectionVuradeDE();
    try {
        QSqlQuery kontrola(db);
        Otvor(kontrola, QString::fromLatin1(sqlTabuliekStartu));

        m_dotazCislaFarmy = QSqlQuery(db);
        m_dotazCislaFarmy.prepare(QStringLiteral("SELECT CisFarmy FROM FarlLic WHERE Farma_ID=:pFarma"));
        m_dotazFarmy = QSqlQuery(db);
        m_dotazFarmy.prepare(QStringLiteral("SELECT Farma_ID, CisFarmy, Nazov FROM FarlLic WHERE CisFarmy=:pCisFarmy"));
        m_dotazMajitela = QSqlQuery(db);
        m_dotazMajitela.prepare(
            QStringLiteral("SELECT Vlastnik_ID FROM vlastnik WHERE ICO_RC=:pICO ORDER BY Vlastnik_ID LIMIT 1"));

        ADOQueryZvierata = QSqlQuery(db);
        ADOQueryZvierata.prepare(SqlZvierata);
        ADOQueryZvierata.bindValue(QStringLiteral(":FarmaId"), 0);
        Otvor(ADOQueryZvierata);

        ADOQueryMajitel = QSqlQuery(db);
        Otvor(ADOQueryMajitel, SqlMajitel);
        ADOTableIRPar = QSqlQuery(db);
        Otvor(ADOTableIRPar, QStringLiteral("SELECT * FROM irpar"));
    } catch (const TChybaSql &chyba) {
        throw TChybaPripojenia(chyba.Text());
    }
}

void TDataModuleHlavny::DataModuleCreate(const QString &cestaIni)
{
    const TVerziaProgramu verzia = NacitajVerziuSHlasenim(cestaIni);
    Verzia = verzia.Verzia;
    DatumVerzie = verzia.DatumVerzie;
}

QSqlDatabase TDataModuleHlavny::ADOConnectionVuradeDE() const
{
    return QSqlDatabase::database(NazovSpojenia, false);
}

bool TDataModuleHlavny::JeVlastnaFarma()
{
    QSqlQuery dotaz(ADOConnectionVuradeDE());
    Otvor(dotaz, QStringLiteral("SELECT COUNT(*) FROM FarlLic"));
    return dotaz.next() && dotaz.value(0).toInt() > 0;
}

std::optional<int> TDataModuleHlavny::AktualnaFarma() const
{
    if (!m_spolocne)
        return std::nullopt;
    return m_spolocne->AktFarmaID;
}

std::optional<QString> TDataModuleHlavny::CisloFarmy(const QVariant &farmaId)
{
    m_dotazCislaFarmy.bindValue(QStringLiteral(":pFarma"), farmaId);
    const std::optional<QSqlRecord> riadok = PrvyRiadok(m_dotazCislaFarmy);
    if (!riadok)
        return std::nullopt;
    return riadok->value(0).toString();
}

std::optional<TVlastnaFarma> TDataModuleHlavny::FarmaPodlaCisla(const QString &cisFarmy)
{
    m_dotazFarmy.bindValue(QStringLiteral(":pCisFarmy"), cisFarmy);
    const std::optional<QSqlRecord> riadok = PrvyRiadok(m_dotazFarmy);
    if (!riadok)
        return std::nullopt;
    return TVlastnaFarma{riadok->value(0).toInt(), riadok->value(1).toString(), riadok->value(2).toString()};
}

std::optional<int> TDataModuleHlavny::MajitelPodlaICO(const QString &ico)
{
    m_dotazMajitela.bindValue(QStringLiteral(":pICO"), ico);
    const std::optional<QSqlRecord> riadok = PrvyRiadok(m_dotazMajitela);
    if (!riadok)
        return std::nullopt;
    return riadok->value(0).toInt();
}
