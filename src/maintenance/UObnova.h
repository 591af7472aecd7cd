#pragma once

// The restore of a backup, all or nothing: the backup is loaded into a
// staging database on the same server, brought up to date and checked
// there, and then all its tables take the place of the live ones in one
// atomic RENAME TABLE. The live database is never half loaded; a restore
// that a killed program left behind is found and tidied by the next start.
#include <QString>
#include <functional>
#include <optional>

class TDataModuleHlavny;
struct TNastrojeDB;

// The databases of a restore under way: the backup as it loads, and the
// live tables it replaced until they are dropped. Their comment holds the
// path of the restore's safety backup.
inline const QString DatabazaObnovy = QStringLiteral("vuradede_obnova");
inline const QString DatabazaPovodna = QStringLiteral("vuradede_povodna");

// Restores the backup `subor` (checked by KontrolaSkriptu already): the
// backup is loaded into the staging database, updated with the
// program's own database update, checked to hold every table of the
// installation, and swapped in. Throws TChyba with the reason; the live
// database is then unchanged.
// `chybaBehu` is the failure text when the client fails. The safety backup
// is written by the caller while the backup loads: `dokonciPoistnu` waits
// for it before the swap and throws TChyba when it failed. Its path is kept
// in the staging database's comment, so that the next start can offer it if
// the program dies.
void ObnovZalohu(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &subor,
                 const QString &chybaBehu, const QString &poistnaZaloha,
                 const std::function<void()> &dokonciPoistnu);

// A restore that an earlier program did not finish.
struct TPrerusenaObnova
{
    bool Dokoncena = false;  // the tables had been swapped: the backup is in place
    QString PoistnaZaloha;   // the state before it
};

// Finds a restore left unfinished, drops what it left on the server and
// says how far it came; nothing when there is none. Throws TChybaSql.
std::optional<TPrerusenaObnova> UpracPrerusenuObnovu(TDataModuleHlavny &dm);

// The question of the next start about such a restore: what happened, and
// whether to load its safety backup.
QString OtazkaPrerusenejObnovy(const TPrerusenaObnova &obnova);

// At start: a restore left unfinished is told of in Slovak and its safety
// backup offered; when the user takes it, it is restored (with a safety
// backup of its own in `adresarAutomatickych`). Returns whether it was, and
// the program is to end so that it starts again on the restored data.
bool SkontrolujPrerusenuObnovu(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &adresarAutomatickych);
