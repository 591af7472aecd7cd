#pragma once

// The database's maintenance without windows: backups (chosen and
// automatic), the loading of a backup or an update script with its safety
// backup, and the cleaning of animals that left the own farms.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "USpravy.h"
#include "USql.h"

class QProcess;
class QTemporaryFile;
class TDataModuleHlavny;
class TVolbyKlienta;
struct TNastavenia;

// The database's command-line tools that the maintenance runs.
struct TNastrojeDB
{
    QString Zaloha;  // the dump tool
    QString Klient;  // the client that loads a script

    // The tools of this system.
    static TNastrojeDB Najdi();
};

// The folder of backups under the installation root, and its folder of
// automatic backups.
QString AdresarZaloh(const TNastavenia &nastavenia);
QString AdresarAutomatickychZaloh(const TNastavenia &nastavenia);

// A backup file name as chosen: ".sql" is appended unless the name holds it
// in any letter case (zaloha.sql.bak is left as it is).
QString SPriponouSql(const QString &subor);

// Writes a backup of the database into `subor`. The dump goes into a
// temporary file beside it, which replaces `subor` only when the dump
// succeeded, so a failed backup leaves an earlier one whole. Throws TChyba
// with "Chyba počas behu zálohy databázy !" and the tool's own message.
void ZalohujDatabazu(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &subor);

// A backup written while the program goes on: the constructor starts the
// dump tool, whose file is put in place as ZalohujDatabazu does as soon as
// the tool ends (seen while events are processed); Dokonci() waits for
// that and throws TChyba when the backup failed. A backup given up leaves
// no file behind.
class TZapisZalohy
{
public:
    TZapisZalohy(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &subor);
    ~TZapisZalohy();
    TZapisZalohy(const TZapisZalohy &) = delete;
    TZapisZalohy &operator=(const TZapisZalohy &) = delete;
    void Dokonci();

private:
    void Uloz();

    std::optional<QString> m_chyba;  // once the tool has ended: empty when the file is in place
    QString m_subor;
    QString m_nastroj;
    std::unique_ptr<QTemporaryFile> m_docasny;
    std::unique_ptr<TVolbyKlienta> m_volby;
    std::unique_ptr<QProcess> m_dump;
};

// What a script loaded into the database is: a backup of this database or
// one of the update scripts shipped with the program.
enum class TDruhSkriptu { Zaloha, FarmySlovenska, Ciselniky };

// One loading command of the "&Súbor" menu: its question, file dialog and messages.
struct TNacitanieSkriptu
{
    TDruhSkriptu Druh;
    QString Otazka;
    QString Titulok;
    TOdpoved Predvolena;
    QString TitulokDialogu;
    QString PredvolenySubor;  // in the folder of backups
    QString Filter;
    QString ChybaBehu;        // the tool failed
    QString Zlyhala;          // the failure box, before its text
    QString Uspech;
};
const TNacitanieSkriptu &NacitanieSkriptu(TDruhSkriptu druh);

// Why `subor` cannot be loaded as this kind of script (unreadable, empty,
// not a backup of this database, a backup that was cut short, not the
// expected update script); nothing when it can.
std::optional<QString> KontrolaSkriptu(const QString &subor, TDruhSkriptu druh);

// Loads a script into the database. The file is checked and a safety backup
// of the database is written into `poistnaZaloha` before anything changes
// (before a restore, while the backup loads into the staging database).
// A backup is restored all or nothing (ObnovZalohu); when an update script
// fails halfway, the safety backup is loaded back. Throws TChyba with the
// text of the failure box: the refusal, or the tool's failure with its own
// message and whether the database was returned.
void NacitajSkript(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, TDruhSkriptu druh, const QString &subor,
                   const QString &poistnaZaloha);

// The safety backup of a load started at `cas`, a file of its own in the
// folder of automatic backups: `pred_obnovou_yyyy-MM-dd_HHmm.sql` before a
// restore, `pred_aktualizaciou_…` before an update (with the seconds when
// that minute has one already). Never the file being loaded.
QString NovaPoistnaZaloha(const QString &adresarAutomatickych, TDruhSkriptu druh, const QDateTime &cas);

// The message after a load: the command's own and where the state before it is kept.
QString SpravaPoNacitani(TDruhSkriptu druh, const QString &poistnaZaloha);

// The failure of a database tool: the action's text and what the tool
// said (in Slovak, with the tool's own text as a detail), or why it did not run.
QString ChybaNastroja(const QString &text, const QString &nastroj, int kod, const QString &vystup);

// The automatic backup of one day, `<folder>/vuradede_yyyy-MM-dd.sql`:
// written unless that day's file is there, then the folder is rotated.
// Returns the file written, empty when the day had its backup. Throws TChyba.
QString AutomatickaZaloha(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &adresar,
                          const QDate &dnes);
// Deletes the automatic backups no longer kept: of each series (the daily
// backups, the safety backups before a restore, before an update) the 7
// newest stay, and of the older ones the newest of each of the 4 latest
// weeks that have one. Files of other names are left alone. Returns the
// deleted names.
QStringList RotujZalohy(const QString &adresar);

// The cleaning's default date: three years (1095 days) back.
QDate PredvolenyDatumCistenia(const QDate &dnes);
// The confirmation with the chosen date in the system's short format.
QString OtazkaCistenia(const QDate &datum);
// Removes the animals on no own farm whose movements all lie on or before
// `datum` (at least one), with all their movements, in one statement;
// returns the rows removed. Throws TChybaSql.
int VycistiDatabazu(TPrikaz &prikaz, const QDate &datum);
// The message after a cleaning that removed `pocet` rows (animals and movements).
QString SpravaCistenia(int pocet);
