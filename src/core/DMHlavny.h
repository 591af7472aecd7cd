#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <memory>
#include <optional>

#include "UNastavenia.h"
#include "USql.h"

class TSukromnyServer;
class TSpolocneUdaje;

// The database could not be reached at start; Text() carries the driver's or
// the server's own message.
class TChybaPripojenia : public TChyba
{
public:
    using TChyba::TChyba;
};

// An own farm of the installation.
struct TVlastnaFarma
{
    int Farma_ID = 0;
    QString CisFarmy;
    QString Nazov;
};

// The main data module: the one database connection, the shared queries and
// command objects, the own farms' and owners' look-ups and the program's version.
class TDataModuleHlavny : public QObject
{
    Q_OBJECT

public:
    // Opens the connection named by the settings (starting the private server
    // when they name none) and the queries that every window relies on.
    // Throws TChybaPripojenia.
    explicit TDataModuleHlavny(const TNastavenia &nastavenia, QObject *parent = nullptr);
    ~TDataModuleHlavny() override;

    // Reads the version from the ini file (a failure shows its message box).
    void DataModuleCreate(const QString &cestaIni);

    // The main window's shared state, whose current farm the register's
    // look-ups compare with.
    void NastavSpolocne(const TSpolocneUdaje *spolocne) { m_spolocne = spolocne; }
    // The main window's current farm; nothing before it shares its state.
    std::optional<int> AktualnaFarma() const;

    QSqlDatabase ADOConnectionVuradeDE() const;
    // Connects again after the connection was lost: the private server is
    // started again when it stopped, a server of the settings is tried for
    // a minute (shown as progress). The shared queries are opened again.
    // Throws TChybaPripojenia.
    void ObnovSpojenie();
    // Asks the server whether the connection is alive. Throws TChybaSql (a
    // lost connection is one, for the error boundary to mend).
    void OverSpojenie();
    const TNastavenia &Nastavenia() const { return m_nastavenia; }
    // The Unix socket of the server the program works with: its private
    // server's or the one the settings name; empty for a host or an ODBC source.
    QString SocketServera() const;

    // Whether the installation keeps at least one own farm.
    bool JeVlastnaFarma();

    // The own farm's number by its id; nothing for an id no own farm has.
    std::optional<QString> CisloFarmy(const QVariant &farmaId);
    // The own farm with the number.
    std::optional<TVlastnaFarma> FarmaPodlaCisla(const QString &cisFarmy);
    // The owner with exactly this company number (the lowest id of several).
    std::optional<int> MajitelPodlaICO(const QString &ico);

    QString Verzia;
    QString DatumVerzie;

    QSqlQuery ADOQueryZvierata;
    QSqlQuery ADOQueryMajitel;
    QSqlQuery ADOTableIRPar;

    TPrikaz ADOCommandPom{NazovSpojenia};
    TPrikaz ADOCommandPrisun{NazovSpojenia};
    TPrikaz ADOCommandOdsun{NazovSpojenia};
    TPrikaz ADOCommandRegZv{NazovSpojenia};
    TPrikaz ADOCommandPom2{NazovSpojenia};
    TPrikaz ADOCommandPohybyMax{NazovSpojenia};

    // The animals on a farm (:FarmaId) that have a movement there, with the
    // latest movement's date from the work table pohybymax.
    static inline const QString SqlZvierata = QStringLiteral("SELECT distinct r.ZVStat, r.JCNARV, r.DatNar, p.DatUdal \n"
                                                             "FROM RegZv r, pohybymax p\n"
                                                             "WHERE r.Farma_ID =  :FarmaId and \n"
                                                             "r.JCNARV = p.JCNARV and \n"
                                                             "r.ZVStat = p.ZVStat \n"
                                                             "order by JCNARV");

    static inline const QString SqlMajitel = QStringLiteral(
        "SELECT *, CONCAT_WS(' ',CONCAT_WS(' - ',pnazov,titulpred),CONCAT_WS(' ',priezvisko,meno,rtrim(titulza),',',obec)) AS menovlastnika\n"
        "FROM vlastnik");

private:
    void Pripoj();
    void PripravSpojenie();
    void Uvolni();
    void OtvorZdielaneDotazy();

    TNastavenia m_nastavenia;
    std::unique_ptr<TSukromnyServer> m_server;
    const TSpolocneUdaje *m_spolocne = nullptr;
    // Prepared look-ups of one own farm and one owner.
    QSqlQuery m_dotazCislaFarmy;
    QSqlQuery m_dotazFarmy;
    QSqlQuery m_dotazMajitela;
};
