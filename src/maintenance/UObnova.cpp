#include "UObnova.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>
#include <utility>

#include "DMHlavny.h"
#include "UAktualizacia.h"
#include "UNastrojeDB.h"
#include "USpravy.h"
#include "USql.h"
#include "UUdrzba.h"

namespace {

const QString spojenieObnovy = QStringLiteral("ADOConnectionVuradeDE_obnova");

// A name of the server's catalogue in a statement. The names come from the
// server itself, never from what a user typed.
QString Meno(const QString &meno)
{
    return QLatin1Char('`') + QString(meno).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
}

void Vykonaj(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery dotaz(db);
    Otvor(dotaz, sql);
}

// The base tables of a database, in lower case.
QStringList Tabulky(const QSqlDatabase &db, const QString &databaza)
{
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT LOWER(TABLE_NAME) FROM information_schema.TABLES "
                                 "WHERE LOWER(TABLE_SCHEMA) = LOWER(:pDatabaza) AND TABLE_TYPE = 'BASE TABLE' "
                                 "ORDER BY 1"));
    dotaz.bindValue(QStringLiteral(":pDatabaza"), databaza);
    Otvor(dotaz);
    QStringList tabulky;
    while (dotaz.next())
        tabulky << dotaz.value(0).toString();
    return tabulky;
}

// The tables of the live database that `databaza` lacks.
QStringList Chybajuce(const QSqlDatabase &db, const QString &databaza)
{
    const QStringList ma = Tabulky(db, databaza);
    QStringList chybajuce;
    for (const QString &tabulka : Tabulky(db, NazovDatabazy))
        if (!ma.contains(tabulka))
            chybajuce << tabulka;
    return chybajuce;
}

// The statements that create the triggers of the connection's database, and
// the triggers dropped: a table with a trigger cannot move to another database.
QStringList OdoberSpustace(const QSqlDatabase &db)
{
    QSqlQuery dotaz(db);
    Otvor(dotaz, QStringLiteral("SHOW TRIGGERS"));
    QStringList mena;
    while (dotaz.next())
        mena << dotaz.value(0).toString();
    QStringList prikazy;
    for (const QString &meno : std::as_const(mena)) {
        Otvor(dotaz, QStringLiteral("SHOW CREATE TRIGGER ") + Meno(meno));
        dotaz.next();
        prikazy << dotaz.value(QStringLiteral("SQL Original Statement")).toString();
        Vykonaj(db, QStringLiteral("DROP TRIGGER ") + Meno(meno));
    }
    return prikazy;
}

// A second connection of the program, working in the staging database.
class TSpojenieObnovy
{
public:
    explicit TSpojenieObnovy(const QSqlDatabase &hlavne)
    {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(hlavne, spojenieObnovy);
        if (!db.open())
            throw TChybaSql(db.lastError());
        Vykonaj(db, QStringLiteral("SET SESSION sql_mode='%1'").arg(QLatin1String(RezimSql)));
        Vykonaj(db, QStringLiteral("USE ") + DatabazaObnovy);
    }
    ~TSpojenieObnovy()
    {
        QSqlDatabase::database(spojenieObnovy, false).close();
        QSqlDatabase::removeDatabase(spojenieObnovy);
    }
    TSpojenieObnovy(const TSpojenieObnovy &) = delete;
    TSpojenieObnovy &operator=(const TSpojenieObnovy &) = delete;

    QSqlDatabase Db() const { return QSqlDatabase::database(spojenieObnovy, false); }
};

QString NieJeCelaZaloha(const QString &subor, const QStringList &chybajuce)
{
    return QStringLiteral("Súbor %1 nie je celá záloha databázy programu VuradeDE: chýbajú v ňom tabuľky %2.")
        .arg(QDir::toNativeSeparators(subor), chybajuce.mid(0, 5).join(QStringLiteral(", ")) +
                                                  (chybajuce.size() > 5 ? QStringLiteral("…") : QString()));
}

// The name in a dump's line that begins with `zaciatok` and a name in backquotes.
QByteArray MenoVRiadku(const QByteArray &riadok, const QByteArray &zaciatok)
{
    const qsizetype koniec = riadok.indexOf('`', zaciatok.size());
    return koniec < 0 ? QByteArray() : riadok.mid(zaciatok.size(), koniec - zaciatok.size());
}

// Opens the backup for reading. Throws TChyba.
void OtvorZalohu(QFile &zaloha)
{
    if (!zaloha.open(QIODevice::ReadOnly))
        throw TChyba(QStringLiteral("Súbor %1 sa nedá čítať: %2")
                         .arg(QDir::toNativeSeparators(zaloha.fileName()), zaloha.errorString()));
}

// A part of the backup file: its bytes from `Od` up to `Do`.
struct TUsek
{
    qint64 Od;
    qint64 Do;
};

// How a backup is loaded, read once before the load. The big tables (1 MB
// of rows and more; the movements are nearly all of a backup) get their
// plain keys after their rows. Their rows go in through two clients side
// by side as soon as the tables exist, while a third client creates the
// other tables and loads the small ones: on two cores one client leaves a
// core idle, and the many small statements of the tables wait more on the
// server than they work. A table's rows are loaded so only when its data
// part of the dump holds nothing else (a trigger, which the dump creates
// after the rows and which would run for them, keeps them in order).
class TRozdelenieZalohy
{
public:
    explicit TRozdelenieZalohy(QFile &zaloha)
    {
        static const QByteArray vkladanie = "INSERT INTO `";
        static const QByteArray struktura = "-- Table structure for table `";
        static const QByteArray udaje = "-- Dumping data for table `";
        // A map: its elements stay where they are while others are added.
        std::map<QByteArray, TTabulka> tabulky;
        TTabulka *cast = nullptr;  // the table whose part of the dump is being read
        TUsek *usek = nullptr;     // and that part
        bool hlavicka = true;
        bool poOddelovaci = false;
        qint64 prikaz = -1;  // the start of a statement of rows being read
        while (!zaloha.atEnd()) {
            const qint64 pozicia = zaloha.pos();
            const QByteArray riadok = zaloha.readLine();
            // The dump's settings before its first statement: the character
            // set, time zone and mode its rows are written in.
            hlavicka = hlavicka && (riadok.startsWith("/*") || riadok.startsWith("--") || riadok.trimmed().isEmpty());
            if (hlavicka)
                m_hlavicka += riadok;
            // A part of the dump begins with a comment under a line "--".
            if (poOddelovaci && riadok.startsWith("-- ")) {
                if (usek)
                    usek->Do = pozicia;
                cast = nullptr;
                usek = nullptr;
                for (const QByteArray &druh : {struktura, udaje})
                    if (riadok.startsWith(druh)) {
                        cast = &tabulky[MenoVRiadku(riadok, druh).toLower()];
                        usek = druh == struktura ? &cast->Struktura : &cast->Udaje;
                        *usek = TUsek{pozicia, -1};
                    }
            }
            poOddelovaci = riadok.trimmed() == "--";
            if (!cast || usek != &cast->Udaje)
                continue;
            if (riadok.startsWith(vkladanie) || riadok.startsWith('(')) {
                cast->Velkost += riadok.size();
                if (riadok.startsWith(vkladanie))
                    prikaz = pozicia;
                // Values never hold a line break: a statement ends on the line that ends with ';'.
                if (prikaz >= 0 && riadok.trimmed().endsWith(';'))
                    cast->Prikazy << TUsek{std::exchange(prikaz, -1), zaloha.pos()};
            } else if (!JeRiadokUdajov(riadok)) {
                cast->LenRiadky = false;
            }
        }
        if (usek)
            usek->Do = zaloha.pos();
        zaloha.seek(0);
        const qint64 velkostSuboru = zaloha.size();
        QList<TUsek> vynechane;
        for (const auto &[meno, t] : tabulky) {
            if (t.Velkost < velkaTabulka)
                continue;
            m_velke << meno;
            if (!t.LenRiadky || t.Struktura.Do < 0 || t.Udaje.Do < 0)
                continue;
            m_tabulky << t.Struktura;
            m_delene << t.Prikazy;
            vynechane << t.Struktura << t.Udaje;
        }
        const auto poradie = [](const TUsek &a, const TUsek &b) { return a.Od < b.Od; };
        std::sort(m_tabulky.begin(), m_tabulky.end(), poradie);
        std::sort(m_delene.begin(), m_delene.end(), poradie);
        std::sort(vynechane.begin(), vynechane.end(), poradie);
        qint64 od = 0;
        for (const TUsek &v : std::as_const(vynechane)) {
            m_ostatne << TUsek{od, v.Od};
            od = v.Do;
        }
        m_ostatne << TUsek{od, velkostSuboru};
    }

    // The dump's settings, which every client that reads a part of it needs.
    const QByteArray &Hlavicka() const { return m_hlavicka; }
    // The big tables, in lower case.
    const QSet<QByteArray> &Velke() const { return m_velke; }
    // How the tables whose rows are loaded side by side are created.
    const QList<TUsek> &Tabulky() const { return m_tabulky; }
    // The rest of the file: the other tables with their rows, the triggers, the views.
    const QList<TUsek> &Ostatne() const { return m_ostatne; }

    // The rows loaded side by side, in `pocet` parts of about the same size
    // (fewer when there are fewer statements), each in the file's order.
    QList<QList<TUsek>> Delene(int pocet) const
    {
        qint64 spolu = 0;
        for (const TUsek &usek : m_delene)
            spolu += usek.Do - usek.Od;
        QList<QList<TUsek>> casti(pocet);
        qint64 pred = 0;
        for (const TUsek &usek : m_delene) {
            casti[pred * pocet / spolu] << usek;
            pred += usek.Do - usek.Od;
        }
        casti.removeIf([](const QList<TUsek> &cast) { return cast.isEmpty(); });
        return casti;
    }

private:
    static constexpr qint64 velkaTabulka = 1 << 20;

    // A table's two parts of the dump and its statements of rows.
    struct TTabulka
    {
        TUsek Struktura{-1, -1};
        TUsek Udaje{-1, -1};
        QList<TUsek> Prikazy;
        qint64 Velkost = 0;
        bool LenRiadky = true;  // its data part holds nothing but rows and their locks
    };

    // A line of a data part that only the rows need: a comment, the table's
    // lock, or keys turned off for a table kind that has no such thing.
    static bool JeRiadokUdajov(const QByteArray &riadok)
    {
        static const QRegularExpression zamky(
            QStringLiteral("^(--.*|\\s*|LOCK TABLES `[^`]+` WRITE;|UNLOCK TABLES;|"
                           "/\\*!40000 ALTER TABLE `[^`]+` (DISABLE|ENABLE) KEYS \\*/;)\\s*$"));
        return zamky.match(QString::fromUtf8(riadok)).hasMatch();
    }

    QByteArray m_hlavicka;
    QSet<QByteArray> m_velke;
    QList<TUsek> m_tabulky;
    QList<TUsek> m_delene;
    QList<TUsek> m_ostatne;
};

// The plain secondary keys of a backup's big tables are built after their
// rows are in: one sorted build per key instead of an entry per row, the
// most of a restore's time. A table with constraints keeps its keys where
// they are.
class TOdlozeneKluce
{
public:
    explicit TOdlozeneKluce(const QSet<QByteArray> &velke) : m_velke(velke) {}

    // What the client gets for a line of the dump: the line, or nothing while
    // a big table's statement is collected, and then the statement without the keys.
    QByteArray Riadok(const QByteArray &riadok)
    {
        static const QByteArray tvorba = "CREATE TABLE `";
        if (m_tvorba.isEmpty() &&
            !(riadok.startsWith(tvorba) && m_velke.contains(MenoVRiadku(riadok, tvorba).toLower())))
            return riadok;
        m_tvorba << riadok;
        return riadok.startsWith(')') ? BezKlucov(std::exchange(m_tvorba, {})) : QByteArray();
    }

    // The statements that add the keys left out, one for each table.
    const QList<QByteArray> &Pridania() const { return m_pridania; }

private:
    QByteArray BezKlucov(const QList<QByteArray> &tvorba)
    {
        const QList<QByteArray> casti = tvorba.mid(1, tvorba.size() - 2);
        QList<QByteArray> kluce;
        QList<QByteArray> ostatne;
        for (const QByteArray &riadok : casti) {
            if (riadok.contains("CONSTRAINT ") || riadok.contains("FOREIGN KEY"))
                return tvorba.join();
            QByteArray cast = riadok.trimmed();
            if (cast.endsWith(','))
                cast.chop(1);
            (riadok.startsWith("  KEY `") ? kluce : ostatne) << "  " + cast;
        }
        if (kluce.isEmpty())
            return tvorba.join();
        m_pridania << "ALTER TABLE `" + MenoVRiadku(tvorba.first(), "CREATE TABLE `") + "` ADD" +
                          kluce.join(", ADD") + ";\n";
        return tvorba.first() + ostatne.join(",\n") + '\n' + tvorba.last();
    }

    QSet<QByteArray> m_velke;
    QList<QByteArray> m_tvorba;
    QList<QByteArray> m_pridania;
};

// What a client of the staging load is given, part by part; an empty part
// ends its input.
using TVstupKlienta = std::function<QByteArray()>;

// A client's input from the backup: `uvod`, then the parts `useky` of the
// file line by line, each line as `riadok` makes it.
TVstupKlienta VstupZoZalohy(const QString &subor, QByteArray uvod, const QList<TUsek> &useky,
                            const std::function<QByteArray(const QByteArray &)> &riadok)
{
    auto zaloha = std::make_shared<QFile>(subor);
    OtvorZalohu(*zaloha);
    return [zaloha, uvod, useky, riadok, dalsi = qsizetype(0)]() mutable {
        QByteArray cast = std::exchange(uvod, {});
        while (cast.size() < 1 << 20 && dalsi < useky.size()) {
            if (zaloha->pos() < useky[dalsi].Od)
                zaloha->seek(useky[dalsi].Od);
            if (zaloha->pos() >= useky[dalsi].Do || zaloha->atEnd())
                ++dalsi;
            else
                cast += riadok(zaloha->readLine());
        }
        return cast;
    };
}

// Runs a client in the staging database for each input, side by side, and
// waits for them all; the windows stay painted meanwhile. The first client
// that fails (or ends before it read its input) ends the others and throws
// TChyba with what it said.
void SpustiKlientov(const TNastrojeDB &nastroje, const TVolbyKlienta &volby, const QString &chybaBehu,
                    const QList<TVstupKlienta> &vstupy)
{
    std::vector<std::unique_ptr<QProcess>> klienti;
    const auto ukonci = qScopeGuard([&klienti] {
        for (const std::unique_ptr<QProcess> &klient : klienti)
            if (klient->state() != QProcess::NotRunning) {
                klient->kill();
                klient->waitForFinished();
            }
    });
    for (qsizetype i = 0; i < vstupy.size(); ++i) {
        klienti.push_back(std::make_unique<QProcess>());
        klienti.back()->setProcessChannelMode(QProcess::SeparateChannels);
        klienti.back()->start(nastroje.Klient, {volby.Argument(), QStringLiteral("--one-database"), DatabazaObnovy});
        if (!klienti.back()->waitForStarted())
            throw TChyba(ChybaNastroja(chybaBehu, nastroje.Klient, -1, {}));
    }
    QList<bool> zadane(vstupy.size(), false);
    // Wakes the wait for news below at the latest after a while.
    QTimer budik;
    budik.start(50);
    for (bool bezi = true; bezi;) {
        bezi = false;
        for (qsizetype i = 0; i < vstupy.size(); ++i) {
            QProcess &klient = *klienti[i];
            if (klient.state() == QProcess::NotRunning) {
                const int kod = klient.exitStatus() == QProcess::NormalExit ? klient.exitCode() : -1;
                if (kod != 0 || !zadane[i])
                    throw TChyba(ChybaNastroja(chybaBehu, nastroje.Klient, kod,
                                               QString::fromLocal8Bit(klient.readAllStandardError()).trimmed()));
                continue;
            }
            bezi = true;
            while (!zadane[i] && klient.bytesToWrite() < 1 << 20) {
                const QByteArray cast = vstupy[i]();
                if (cast.isEmpty()) {
                    klient.closeWriteChannel();
                    zadane[i] = true;
                } else {
                    klient.write(cast);
                }
            }
        }
        if (bezi)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}

// Loads the backup into the staging database through the client: first
// the big tables are created, then their rows go in through two clients
// beside a third that loads the rest of the file, then their keys are
// built, each table's through a client of its own. The clients work only
// there: a statement of the file that switches to another database is
// passed over. The rows go in without the checks of unique and foreign keys
// that a whole backup needs no more, each statement of the dump (a thousand
// rows and more) in its own transaction: measured, one transaction per
// table was slower. Throws TChyba.
void NahrajDoStagingu(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &subor,
                      const QString &chybaBehu)
{
    QFile zaloha(subor);
    OtvorZalohu(zaloha);
    const TRozdelenieZalohy rozdelenie(zaloha);
    TOdlozeneKluce kluce(rozdelenie.Velke());
    const auto bezKlucov = [&kluce](const QByteArray &riadok) { return kluce.Riadok(riadok); };
    const TVolbyKlienta volby(dm);
    const QByteArray bezKontrol = "SET unique_checks=0, foreign_key_checks=0;\n";
    // A part of the file is read in the character set and mode of the dump's heading.
    const QByteArray uvod = rozdelenie.Hlavicka() + bezKontrol;
    if (!rozdelenie.Tabulky().isEmpty())
        SpustiKlientov(nastroje, volby, chybaBehu, {VstupZoZalohy(subor, uvod, rozdelenie.Tabulky(), bezKlucov)});
    QList<TVstupKlienta> vstupy{VstupZoZalohy(subor, bezKontrol, rozdelenie.Ostatne(), bezKlucov)};
    for (const QList<TUsek> &cast : rozdelenie.Delene(2))
        vstupy << VstupZoZalohy(subor, uvod, cast, [](const QByteArray &riadok) { return riadok; });
    SpustiKlientov(nastroje, volby, chybaBehu, vstupy);
    QList<TVstupKlienta> pridania;
    for (const QByteArray &pridanie : kluce.Pridania())
        pridania << [text = pridanie]() mutable { return std::exchange(text, {}); };
    SpustiKlientov(nastroje, volby, chybaBehu, pridania);
}

// Brings the staging database up to date and checks that it holds every
// table of the installation. Throws TChyba with the refusal.
void SkontrolujObnovu(const QSqlDatabase &db, const QString &subor)
{
    const QStringList chybajucePred = Chybajuce(db, DatabazaObnovy);
    const TSpojenieObnovy obnova(db);
    try {
        AktualizujDatabazu(obnova.Db());
    } catch (const TChyba &chyba) {
        // A part of a database: the update stumbles over the tables it lacks.
        if (!chybajucePred.isEmpty())
            throw TChyba(NieJeCelaZaloha(subor, chybajucePred));
        throw TChyba(QStringLiteral("Zálohu sa nepodarilo aktualizovať na túto verziu programu.\n") + chyba.Text());
    }
    if (const QStringList chybajuce = Chybajuce(db, DatabazaObnovy); !chybajuce.isEmpty())
        throw TChyba(NieJeCelaZaloha(subor, chybajuce));
}

// Puts the staging tables in place of the live ones in one RENAME TABLE;
// the live ones go to the database of the replaced tables. Returns the
// statements of the triggers that the live tables are to get back.
QStringList VymenTabulky(const QSqlDatabase &db, const QString &komentar)
{
    const TSpojenieObnovy obnova(db);
    const QStringList spustace = OdoberSpustace(obnova.Db());
    Vykonaj(db, QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci COMMENT '%2'")
                    .arg(DatabazaPovodna, komentar));
    OdoberSpustace(db);
    QSqlQuery dotaz(db);
    Otvor(dotaz, QStringLiteral("SELECT DATABASE()"));
    dotaz.next();
    const QString ziva = Meno(dotaz.value(0).toString()) + QLatin1Char('.');
    QStringList premenovania;
    for (const QString &tabulka : Tabulky(db, NazovDatabazy))
        premenovania << ziva + Meno(tabulka) + QStringLiteral(" TO ") + DatabazaPovodna + QLatin1Char('.') + Meno(tabulka);
    for (const QString &tabulka : Tabulky(db, DatabazaObnovy))
        premenovania << DatabazaObnovy + QLatin1Char('.') + Meno(tabulka) + QStringLiteral(" TO ") + ziva + Meno(tabulka);
    // Another workstation's long statement must not hold the swap for ever.
    Vykonaj(db, QStringLiteral("SET SESSION lock_wait_timeout = 30"));
    Vykonaj(db, QStringLiteral("RENAME TABLE ") + premenovania.join(QStringLiteral(", ")));
    return spustace;
}

void OdstranPracovneDatabazy(const QSqlDatabase &db)
{
    Vykonaj(db, QStringLiteral("DROP DATABASE IF EXISTS ") + DatabazaObnovy);
    Vykonaj(db, QStringLiteral("DROP DATABASE IF EXISTS ") + DatabazaPovodna);
}

// The server carries on with a swap whose program died: a RENAME TABLE that
// waits for another connection's table goes on waiting after the program is
// gone. The start ends it before it looks how far the restore came, so that
// what it tells stays true: the staging database it then drops could
// otherwise still be swapped in, or the replaced tables moved into the
// database it drops, depending on the order in which the server takes the
// tables' locks. A swap ended so leaves all or nothing.
void UkonciNedokoncenuVymenu(const QSqlDatabase &db)
{
    const QString najdi = QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE ID <> CONNECTION_ID() "
                                         "AND INFO LIKE 'RENAME TABLE %' AND LOWER(INFO) LIKE '%%1.%'")
                              .arg(DatabazaObnovy);
    QSqlQuery dotaz(db);
    Otvor(dotaz, najdi);
    QStringList vymeny;
    while (dotaz.next())
        vymeny << dotaz.value(0).toString();
    for (const QString &id : std::as_const(vymeny)) {
        // Gone meanwhile: it has ended by itself.
        if (!dotaz.exec(QStringLiteral("KILL ") + id) && dotaz.lastError().nativeErrorCode() != QLatin1String("1094"))
            throw TChybaSql(dotaz.lastError());
    }
    for (QDeadlineTimer limit(30000); !vymeny.isEmpty() && !limit.hasExpired(); QThread::msleep(100)) {
        Otvor(dotaz, najdi);
        if (!dotaz.next())
            return;
    }
}

} // namespace

void ObnovZalohu(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &subor,
                 const QString &chybaBehu, const QString &poistnaZaloha,
                 const std::function<void()> &dokonciPoistnu)
{
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    QStringList spustace;
    try {
        OdstranPracovneDatabazy(db);
        // The comment tells the next start where the state before the restore is.
        const QString komentar = SqlEsc(QDir::toNativeSeparators(poistnaZaloha));
        Vykonaj(db, QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci COMMENT '%2'")
                        .arg(DatabazaObnovy, komentar));
        NahrajDoStagingu(dm, nastroje, subor, chybaBehu);
        SkontrolujObnovu(db, subor);
        dokonciPoistnu();
        spustace = VymenTabulky(db, komentar);
    } catch (const TChyba &chyba) {
        try {
            OdstranPracovneDatabazy(db);
        } catch (const TChyba &) {
            // The next start tidies what stayed.
        }
        throw TChyba(chyba.Text() + QStringLiteral("\nDatabáza sa nezmenila."));
    }
    for (const QString &spustac : std::as_const(spustace))
        Vykonaj(db, spustac);
    OdstranPracovneDatabazy(db);
}

std::optional<TPrerusenaObnova> UpracPrerusenuObnovu(TDataModuleHlavny &dm)
{
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    UkonciNedokoncenuVymenu(db);
    QSqlQuery dotaz(db);
    dotaz.prepare(QStringLiteral("SELECT SCHEMA_COMMENT FROM information_schema.SCHEMATA "
                                 "WHERE LOWER(SCHEMA_NAME) IN (:pObnova, :pPovodna) ORDER BY SCHEMA_COMMENT DESC"));
    dotaz.bindValue(QStringLiteral(":pObnova"), DatabazaObnovy);
    dotaz.bindValue(QStringLiteral(":pPovodna"), DatabazaPovodna);
    Otvor(dotaz);
    if (!dotaz.next())
        return std::nullopt;
    // Once the replaced tables are in their database, the backup's are live.
    const TPrerusenaObnova obnova{!Tabulky(db, DatabazaPovodna).isEmpty(), dotaz.value(0).toString()};
    OdstranPracovneDatabazy(db);
    // The swap takes the triggers off its tables first and gives them back last.
    AktualizujDatabazu(db, true);
    return obnova;
}

QString OtazkaPrerusenejObnovy(const TPrerusenaObnova &obnova)
{
    const QString stav =
        obnova.Dokoncena
            ? QStringLiteral("Obnova databázy zo zálohy bola prerušená po výmene tabuliek: databáza je už celá "
                             "obnovená zo zálohy.")
            : QStringLiteral("Obnova databázy zo zálohy bola prerušená skôr, než sa dokončila. Databáza zostala "
                             "celá v stave pred obnovou, nič sa v nej nezmenilo.");
    if (obnova.PoistnaZaloha.isEmpty() || !QFileInfo::exists(obnova.PoistnaZaloha))
        return stav;
    return stav + QStringLiteral("\n\nStav pred obnovou je uložený v poistnej zálohe %1.\nChceš databázu obnoviť z "
                                 "poistnej zálohy?")
                      .arg(obnova.PoistnaZaloha);
}

bool SkontrolujPrerusenuObnovu(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &adresarAutomatickych)
{
    const std::optional<TPrerusenaObnova> obnova = UpracPrerusenuObnovu(dm);
    if (!obnova)
        return false;
    const QString titulok = QStringLiteral("Obnova databázy");
    const QString otazka = OtazkaPrerusenejObnovy(*obnova);
    if (!otazka.endsWith(QLatin1Char('?'))) {
        UkazSpravu(otazka, titulok, TIkona::Varovanie);
        return false;
    }
    if (UkazSpravu(otazka, titulok, TIkona::Varovanie, TTlacidla::AnoNie, TOdpoved::Nie) != TOdpoved::Ano)
        return false;
    const QString poistna = NovaPoistnaZaloha(adresarAutomatickych, TDruhSkriptu::Zaloha, QDateTime::currentDateTime());
    try {
        NacitajSkript(dm, nastroje, TDruhSkriptu::Zaloha, obnova->PoistnaZaloha, poistna);
    } catch (const TChyba &chyba) {
        UkazSpravu(NacitanieSkriptu(TDruhSkriptu::Zaloha).Zlyhala + chyba.Text(), titulok, TIkona::Chyba);
        return false;
    }
    UkazSpravu(SpravaPoNacitani(TDruhSkriptu::Zaloha, poistna), titulok, TIkona::Informacia);
    return true;
}
