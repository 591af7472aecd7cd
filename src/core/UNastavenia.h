#pragma once

#include <QString>

#include "UChyba.h"

// The settings file exists but cannot be used; Text() names the file and the problem.
class TChybaNastaveni : public TChyba
{
public:
    using TChyba::TChyba;
};

// Where the database is and where the installation keeps its files, read
// from the settings file in the user's configuration directory:
//
//   [databaza]
//   odbc=MyVuradeDE          ; an ODBC data source, or
//   server=db.farma.sk       ; a MariaDB server by host (with port) or
//   socket=/run/mysqld/mysqld.sock ; by Unix socket
//   port=3306
//   pouzivatel=root
//   heslo=kvet
//   ssl_ca=/etc/vuradede/ca.pem    ; TLS to the server, verified by this authority
//   ssl_cert=…  ssl_key=…          ; optionally the workstation's own certificate
//   [instalacia]
//   koren=/home/jano/TOLVA/VuradeDE
//
// Without the file, or with a file that names no database (only the
// installation root), the program runs its own private database server. A
// file that cannot be read, or has sections, keys or values the program does
// not know, or a [databaza] section without odbc, server or socket, is refused,
// and so is a file with a password that other users can read.
struct TNastavenia
{
    enum class Sposob { SukromnyServer, Odbc, Server };

    Sposob Pripojenie = Sposob::SukromnyServer;
    QString OdbcZdroj = QStringLiteral("MyVuradeDE");
    QString Server;
    QString Socket;
    int Port = 3306;
    QString Pouzivatel = QStringLiteral("root");
    QString Heslo = QStringLiteral("kvet");
    // With a certificate authority the connection is TLS, the server's
    // certificate verified, and never clear text.
    QString SslCa;
    QString SslCert;
    QString SslKey;
    QString Koren;  // installation root: Vystup/, vstup/, zalohaDB/

    static QString CestaSuboru();
    // Throws TChybaNastaveni.
    static TNastavenia Nacitaj(const QString &cestaSuboru = CestaSuboru());
};

// Name of the one database connection of the program.
inline const QString NazovSpojenia = QStringLiteral("ADOConnectionVuradeDE");
// Name of the database on every server.
inline const QString NazovDatabazy = QStringLiteral("VuradeDE");
