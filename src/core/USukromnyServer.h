#pragma once

#include <QString>

#include "UChyba.h"

// The server could not be prepared or started; Text() says why in Slovak and
// carries the server's own message.
class TChybaServera : public TChyba
{
public:
    using TChyba::TChyba;
};

// The program's own MariaDB server for one user: created on first use with
// the installation scripts loaded, listening only on a Unix socket in a
// folder that only this user can enter, shared by every program of the user
// that works on the same data, and stopped when the last of them ends.
//
// Its base directory (mode 0700) holds the data directory, the server's
// option file, error log and pid file, the client option file with the
// password and two lock files: one serialises starting and stopping, the
// other is held (shared) by every program that uses the server.
//
// The data are never deleted: an installation that did not finish is
// finished by the next start, and a data directory that an interrupted
// installer left without the database is moved aside, not removed.
class TSukromnyServer
{
public:
    // skriptyDB: the folder of installation scripts, loaded in name order
    // into the new database on first use.
    TSukromnyServer(const QString &zakladnyAdresar, const QString &skriptyDB);
    ~TSukromnyServer();

    static QString PredvolenyAdresar();

    // Makes sure the server runs and the database is installed, and counts
    // this object among the server's users. Throws TChybaServera.
    void Spusti();
    // Ends this object's use of the server; stops the server when no other
    // program uses it.
    void Zastav();
    // Stops the server running in this base directory, whoever uses it.
    void ZastavBeziaci();

    // Also listen on this TCP port of 127.0.0.1 (set before Spusti), as a
    // central server does for workstations; by default only the socket.
    void PocuvajNaPorte(int port) { m_port = port; }
    // On that port only TLS, with this certificate and key (set before
    // Spusti), as a central server of an office network runs.
    void PouziTls(const QString &certifikat, const QString &kluc)
    {
        m_certifikat = certifikat;
        m_kluc = kluc;
    }

    QString Socket() const { return m_socket; }
    QString CestaLogu() const;
    bool SpustenyNami() const { return m_spustenyNami; }

    static inline const QString Pouzivatel = QStringLiteral("root");
    static inline const QString Heslo = QStringLiteral("kvet");

private:
    QString Cesta(const QString &meno) const;
    void PripravAdresare() const;
    void ZapisNastavenia() const;
    qint64 BeziaciProces() const;
    void SpustiServer();
    void VytvorSystemoveTabulky();
    void DokonciInstalaciu();
    void NacitajSkripty();
    void ZastavProces();
    void CakajNaSocket(qint64 pid, int sekundy);
    QString KoniecLogu() const;

    QString m_zaklad;
    QString m_skripty;
    QString m_socket;
    QString m_mariadbd;
    qint64 m_pid = 0;
    bool m_spustenyNami = false;
    int m_port = 0;
    QString m_certifikat;
    QString m_kluc;
    int m_pouzivanie = -1;  // the shared lock on the users' file while Spusti() holds the server
};
