/*
 * Writes, checks and loads the database's SQL files and keeps the backup folder in order. A backup
 * runs the dump tool into a temporary file beside its target, and that file is renamed over the
 * target only when the tool succeeds. A script is checked first and then loaded only after a
 * safety backup is started. A backup file is then restored through ObnovZalohu, which finishes the
 * safety backup just before its swap. An update script instead waits for the safety backup, runs
 * through the client, and on failure the safety backup is loaded back. Automatic backups are named
 * by date, rotated per series, and old animals that are off the farms can be deleted.
 */
#include "UUdrzba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "DMHlavny.h"
#include "UChybyServera.h"
#include "UNastavenia.h"
#include "UNastrojeDB.h"
#include "UObnova.h"

namespace {

// The failure text of every backup; the tool's own message is added under it when there is one.
const QString textChybyZalohy = QStringLiteral("Chyba počas behu zálohy databázy !");
// The daily automatic backup's name: %1 takes the ISO date, which menoAutomatickejZalohy reads
// back in its "vuradede" series.
const QString vzorAutomatickejZalohy = QStringLiteral("vuradede_%1.sql");
// The series of automatic backups: the daily ones and the safety backups
// before a restore or an update, each dated (the safety backups with a time).
const QRegularExpression menoAutomatickejZalohy(
    QStringLiteral("^(vuradede|pred_obnovou|pred_aktualizaciou)_(\\d{4}-\\d{2}-\\d{2})(?:_(\\d{4}|\\d{6}))?\\.sql$"));
// RotujZalohy keeps this many newest backups of each series, and then up to tyzdennychZaloh older
// ones, each from a different ISO week.
constexpr int dennychZaloh = 7;
constexpr int tyzdennychZaloh = 4;

// Runs the client with the file as its input; the exit code, the tool's message in `chyby`.
int NacitajSubor(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &subor, QString &chyby)
{
    const TVolbyKlienta volby(dm);
    return SpustiProgram(nastroje.Klient, {volby.Argument(), NazovDatabazy}, subor, {}, &chyby);
}

// The first `dlzka` bytes of the file and its last `dlzka` bytes (the same
// bytes for a short file); nothing when it cannot be read.
std::optional<std::pair<QByteArray, QByteArray>> ZaciatokAKoniec(QFile &f, qint64 dlzka)
{
    // On failure the caller reads f.errorString() for its message.
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray zaciatok = f.read(dlzka);
    // Example with dlzka 4096: a file of 10000 bytes is read again from byte 5904, while a file of
    // 1000 bytes is read from 0, so both halves hold the same bytes.
    f.seek(std::max<qint64>(0, f.size() - dlzka));
    return std::pair{zaciatok, f.read(dlzka)};
}

QString PoslednyRiadok(const QByteArray &text)
{
    // Trimming drops the final line break, so the last element is the last line with text; empty
    // text still gives one empty element, so last() is valid.
    const QList<QByteArray> riadky = text.trimmed().split('\n');
    return QString::fromUtf8(riadky.last()).trimmed();
}

// A backup written by the dump tool of this database, whole: its heading
// names the tool and the database, its last line the dump's end.
std::optional<QString> KontrolaZalohy(const QString &meno, const QByteArray &zaciatok, const QByteArray &koniec)
{
    bool jeVypis = false;
    QString databaza;
    static const QRegularExpression riadokDatabazy(QStringLiteral("^-- Host: .*Database: (\\S+)\\s*$"));
    // The tool may begin with a line of its own before the heading.
    for (const QByteArray &riadok : zaciatok.split('\n').mid(0, 10)) {
        const QString r = QString::fromUtf8(riadok);
        // The tool's line may be any of the first ten; where several lines name a database, the
        // last one wins.
        jeVypis = jeVypis || r.startsWith(QLatin1String("-- MariaDB dump")) || r.startsWith(QLatin1String("-- MySQL dump"));
        if (const QRegularExpressionMatch m = riadokDatabazy.match(r); m.hasMatch())
            databaza = m.captured(1);
    }
    if (!jeVypis || databaza.isEmpty())
        return QStringLiteral("Súbor %1 nie je záloha databázy programu VuradeDE.").arg(meno);
    // The name is compared without regard to case, so a dump of a database spelled differently is
    // still accepted.
    if (databaza.compare(NazovDatabazy, Qt::CaseInsensitive) != 0)
        return QStringLiteral("Súbor %1 je záloha inej databázy (%2).").arg(meno, databaza);
    // `koniec` holds only the file's last bytes, enough to reach the dump tool's closing comment.
    if (!PoslednyRiadok(koniec).startsWith(QLatin1String("-- Dump completed")))
        return QStringLiteral("Záloha v súbore %1 je neúplná, chýba jej koniec.").arg(meno);
    return std::nullopt;
}

// An update script as the program ships it: it fills its table and ends
// with the commit of its one transaction.
std::optional<QString> KontrolaAktualizacie(const QString &meno, const QByteArray &text, const char *plnenie,
                                            const QString &popis)
{
    // Both are needed: the fill statement somewhere in the bytes read, and a last line that is
    // exactly "COMMIT;".
    if (!text.contains(plnenie) || PoslednyRiadok(text) != QLatin1String("COMMIT;"))
        return QStringLiteral("Súbor %1 nie je skript %2.").arg(meno, popis);
    return std::nullopt;
}

// An automatic backup's series and time; nothing for a file of another name.
std::optional<std::pair<QString, QDateTime>> SeriaACasZalohy(const QString &meno)
{
    // Group 1 is the series, group 2 the date, and group 3 an optional time of four or six digits.
    const QRegularExpressionMatch m = menoAutomatickejZalohy.match(meno);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate datum = QDate::fromString(m.captured(2), Qt::ISODate);
    // Padding makes "1430" into "143000", which is 14:30:00, and an absent time into "000000"; a
    // time that does not parse becomes midnight below.
    const QTime cas = QTime::fromString(m.captured(3).leftJustified(6, QLatin1Char('0')), QStringLiteral("HHmmss"));
    // A date that fits the pattern but not the calendar leaves the file out of rotation.
    if (!datum.isValid())
        return std::nullopt;
    return std::pair{m.captured(1), QDateTime(datum, cas.isValid() ? cas : QTime(0, 0))};
}

} // namespace

QString ChybaNastroja(const QString &text, const QString &nastroj, int kod, const QString &vystup)
{
    QString popis = PopisChybyNastroja(vystup);
    // An empty tool message with code -1 means the tool never started; an empty path means no tool
    // was found at all.
    if (popis.isEmpty() && kod == -1)
        popis = nastroj.isEmpty() ? QStringLiteral("Nástroj databázy sa nenašiel.")
                                  : QStringLiteral("Nástroj %1 sa nepodarilo spustiť.").arg(nastroj);
    // The tool's description goes on a line of its own under the caller's text; without one, only
    // the text is returned.
    return popis.isEmpty() ? text : text + QLatin1Char('\n') + popis;
}

TNastrojeDB TNastrojeDB::Najdi()
{
    return {NastrojZalohy(), NastrojKlienta()};
}

QString AdresarZaloh(const TNastavenia &nastavenia)
{
    // Backups go to "zalohaDB" under the installation's root, and automatic ones to its subfolder
    // "auto".
    return QDir(nastavenia.Koren).filePath(QStringLiteral("zalohaDB"));
}

QString AdresarAutomatickychZaloh(const TNastavenia &nastavenia)
{
    return QDir(AdresarZaloh(nastavenia)).filePath(QStringLiteral("auto"));
}

QString SPriponouSql(const QString &subor)
{
    // The test looks for ".sql" anywhere in the name, ignoring case: "zal.SQL" and "zal.sql.bak"
    // stay as they are, while "zal" becomes "zal.sql".
    return subor.toLower().contains(QLatin1String(".sql")) ? subor : subor + QStringLiteral(".sql");
}

void ZalohujDatabazu(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &subor)
{
    // Dokonci waits for the tool and throws TChyba when the backup failed; the object then kills
    // any tool still running.
    TZapisZalohy(dm, nastroje, subor).Dokonci();
}

// The temporary file sits in the target's own folder, so that the final rename stays on one file
// system; the constructor starts the tool and returns while it runs.
TZapisZalohy::TZapisZalohy(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &subor)
    : m_subor(QFileInfo(subor).absoluteFilePath()), m_nastroj(nastroje.Zaloha),
      m_docasny(std::make_unique<QTemporaryFile>(
          QFileInfo(subor).dir().filePath(QStringLiteral(".vuradede-zaloha-XXXXXX.sql")))),
      m_volby(std::make_unique<TVolbyKlienta>(dm)), m_dump(std::make_unique<QProcess>())
{
    // Opening the file creates its unique name; it is closed again because the tool's output is
    // pointed at that name.
    if (!m_docasny->open())
        throw TChyba(textChybyZalohy);
    m_docasny->close();
    m_dump->setStandardOutputFile(m_docasny->fileName());
    m_dump->setProcessChannelMode(QProcess::SeparateChannels);
    // Uloz runs when the tool ends; a tool that never started emits no finished signal, so
    // FailedToStart calls Uloz too.
    QObject::connect(m_dump.get(), &QProcess::finished, [this] { Uloz(); });
    QObject::connect(m_dump.get(), &QProcess::errorOccurred, [this](QProcess::ProcessError chyba) {
        if (chyba == QProcess::FailedToStart)
            Uloz();
    });
    // --single-transaction makes the dump read the tables from one consistent snapshot.
    m_dump->start(m_nastroj, {m_volby->Argument(), QStringLiteral("--single-transaction"), NazovDatabazy});
}

TZapisZalohy::~TZapisZalohy()
{
    // A backup given up: its tool does not write on after the file is gone.
    m_dump->disconnect();
    if (m_dump->state() != QProcess::NotRunning) {
        m_dump->kill();
        m_dump->waitForFinished();
    }
}

void TZapisZalohy::Uloz()
{
    // m_chyba has no value until Uloz has run once; after that it holds an empty string for
    // success or the failure text, so later calls do nothing.
    if (m_chyba)
        return;
    // A tool that failed to start or crashed has no exit code of its own and counts as -1.
    const bool spadol = m_dump->error() == QProcess::FailedToStart || m_dump->exitStatus() != QProcess::NormalExit;
    const int kod = spadol ? -1 : m_dump->exitCode();
    if (kod != 0) {
        // A tool that never started has no output to read.
        const QString chyby = spadol && m_dump->error() == QProcess::FailedToStart
                                  ? QString()
                                  : QString::fromLocal8Bit(m_dump->readAllStandardError()).trimmed();
        m_chyba = ChybaNastroja(textChybyZalohy, m_nastroj, kod, chyby);
        return;
    }
    // rename(2) replaces the old file in one step; QFile::rename would refuse it.
    std::error_code chyba;
    std::filesystem::rename(QFile::encodeName(m_docasny->fileName()).toStdString(),
                            QFile::encodeName(m_subor).toStdString(), chyba);
    if (chyba) {
        m_chyba = textChybyZalohy + QLatin1Char('\n') + QString::fromLocal8Bit(chyba.message());
        return;
    }
    // After the rename the temporary name no longer exists, so the object is kept from trying to
    // remove it.
    m_docasny->setAutoRemove(false);
    m_chyba = QString();
}

void TZapisZalohy::Dokonci()
{
    // The loop waits in 50 ms steps, handling events other than user input so the windows repaint.
    // It stops once the signal has already run Uloz or the tool has ended.
    while (!m_chyba && m_dump->state() != QProcess::NotRunning && !m_dump->waitForFinished(50))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // This covers an end whose signal has not been delivered yet; after a run through the signal
    // it returns at once.
    Uloz();
    // Uloz has set m_chyba on every path by now; an empty text means the backup was written.
    if (!m_chyba->isEmpty())
        throw TChyba(*m_chyba);
}

const TNacitanieSkriptu &NacitanieSkriptu(TDruhSkriptu druh)
{
    static const std::map<TDruhSkriptu, TNacitanieSkriptu> nacitania = {
        {TDruhSkriptu::Zaloha,
         {TDruhSkriptu::Zaloha, QStringLiteral("Chceš obnoviť databázu zo zálohy ? "),
          QStringLiteral("Obnova databázy"), TOdpoved::Ano, QStringLiteral("Obnova databázy programu VuradeDE"),
          QStringLiteral("vuradede_zal.sql"), QStringLiteral("SQL script (*.sql);;všetky súbory (*.*)"),
          QStringLiteral("Chyba počas behu obnovy databázy."), QStringLiteral("Obnova databázy zlyhala: "),
          QStringLiteral("Prebehla obnova databázy. Po stlačení tlačidla OK sa program automaticky ukončí.")}},
        // The shipped scripts are named in small letters, and file names are case sensitive here.
        {TDruhSkriptu::FarmySlovenska,
         {TDruhSkriptu::FarmySlovenska, QStringLiteral("Chceš aktualizovať tabuľku fariem Slovenska ? "),
          QStringLiteral("Aktualizácia fariem Slovenska"), TOdpoved::Ano,
          QStringLiteral("Aktualizácia fariem Slovenska"), QStringLiteral("farmy.sql"),
          QStringLiteral("Farmy Slovenska (farmy.sql Farmy.sql)"),
          QStringLiteral("Chyba počas behu aktualizácie fariem Slovenska."),
          QStringLiteral("Aktualizácia tabuľky fariem Slovenska zlyhala: "),
          QStringLiteral(
              "Prebehla aktualizácia fariem Slovenska. Po stlačení tlačidla OK sa program automaticky ukončí.")}},
        {TDruhSkriptu::Ciselniky,
         {TDruhSkriptu::Ciselniky, QStringLiteral("Chceš aktualizovať číselníky  ? "),
          QStringLiteral("Aktualizácia číselníkov"), TOdpoved::Ano, QStringLiteral("Obnova číselníkov"),
          QStringLiteral("ciselniky.sql"), QStringLiteral("Ciselniky (ciselniky.sql Ciselniky.sql)"),
          QStringLiteral("Chyba počas behu aktualizácie číselníkov."),
          QStringLiteral("Aktualizácia číselníkov zlyhala: "),
          QStringLiteral("Prebehla aktualizácia číselníkov. Po stlačení tlačidla OK sa program automaticky ukončí.")}},
    };
    // at() throws std::out_of_range for a kind that has no entry.
    return nacitania.at(druh);
}

std::optional<QString> KontrolaSkriptu(const QString &subor, TDruhSkriptu druh)
{
    const QString meno = QDir::toNativeSeparators(subor);
    // An update script is small and read whole; of a backup its heading and end.
    QFile f(subor);
    // A backup is read 4096 bytes from each end; an update script up to 16 << 20 bytes, that is 16
    // MiB.
    const auto obsah = ZaciatokAKoniec(f, druh == TDruhSkriptu::Zaloha ? 4096 : 16 << 20);
    if (!obsah)
        return QStringLiteral("Súbor %1 sa nedá čítať: %2").arg(meno, f.errorString());
    const auto &[zaciatok, koniec] = *obsah;
    // A file of nothing but whitespace counts as empty.
    if (zaciatok.trimmed().isEmpty())
        return QStringLiteral("Súbor %1 je prázdny.").arg(meno);
    switch (druh) {
    case TDruhSkriptu::Zaloha:
        return KontrolaZalohy(meno, zaciatok, koniec);
    case TDruhSkriptu::FarmySlovenska:
        return KontrolaAktualizacie(meno, zaciatok, "INSERT INTO Farmy ", QStringLiteral("aktualizácie fariem Slovenska"));
    case TDruhSkriptu::Ciselniky:
        return KontrolaAktualizacie(meno, zaciatok, "INSERT INTO kodudal ", QStringLiteral("aktualizácie číselníkov"));
    }
    // Reached only for a kind outside the three cases above.
    return std::nullopt;
}

void NacitajSkript(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, TDruhSkriptu druh, const QString &subor,
                   const QString &poistnaZaloha)
{
    const TNacitanieSkriptu &nacitanie = NacitanieSkriptu(druh);
    // A refused file is reported before any safety backup is started.
    if (const std::optional<QString> odmietnutie = KontrolaSkriptu(subor, druh))
        throw TChyba(*odmietnutie);
    // Without the client the safety backup could not be loaded back either.
    if (!QFileInfo(nastroje.Klient).isExecutable())
        throw TChyba(ChybaNastroja(nacitanie.ChybaBehu, nastroje.Klient, -1, {}));
    // Any failure of the safety backup is reported as a failure before the change, with the tool's
    // text under it.
    const auto zaPoistnou = [](const auto &akcia) {
        try {
            akcia();
        } catch (const TChyba &chyba) {
            throw TChyba(QStringLiteral("Databázu sa pred zmenou nepodarilo zálohovať, nič sa nezmenilo.\n") +
                         chyba.Text());
        }
    };
    std::unique_ptr<TZapisZalohy> poistna;
    zaPoistnou([&] {
        // The safety backup's folder may not exist yet; its dump then runs while the rest below
        // goes on.
        QDir().mkpath(QFileInfo(poistnaZaloha).absolutePath());
        poistna = std::make_unique<TZapisZalohy>(dm, nastroje, poistnaZaloha);
    });
    // Waits for the safety backup and then rotates its folder. A restore calls this after its
    // staging load and check, just before the swap.
    const auto dokonciPoistnu = [&] {
        zaPoistnou([&] {
            poistna->Dokonci();
            RotujZalohy(QFileInfo(poistnaZaloha).absolutePath());
        });
    };
    if (druh == TDruhSkriptu::Zaloha) {
        ObnovZalohu(dm, nastroje, subor, nacitanie.ChybaBehu, poistnaZaloha, dokonciPoistnu);
        return;
    }
    // An update script changes the live tables directly, so its safety backup must be complete
    // first.
    dokonciPoistnu();
    QString chyby;
    const int kod = NacitajSubor(dm, nastroje, subor, chyby);
    if (kod == 0)
        return;
    const QString text = ChybaNastroja(nacitanie.ChybaBehu, nastroje.Klient, kod, chyby);
    QString chybyNavratu;
    // The failed script may have changed part of the data, so the safety backup is loaded back
    // through the same client.
    const int kodNavratu = NacitajSubor(dm, nastroje, poistnaZaloha, chybyNavratu);
    if (kodNavratu != 0)
        throw TChyba(text + QStringLiteral("\nDatabázu sa nepodarilo vrátiť do stavu pred zmenou (%1). Ten stav je "
                                           "uložený v súbore %2.")
                                .arg(ChybaNastroja(QStringLiteral("chyba"), nastroje.Klient, kodNavratu, chybyNavratu),
                                     QDir::toNativeSeparators(poistnaZaloha)));
    throw TChyba(text + QStringLiteral("\nDatabáza bola vrátená do stavu pred zmenou."));
}

QString SpravaPoNacitani(TDruhSkriptu druh, const QString &poistnaZaloha)
{
    return NacitanieSkriptu(druh).Uspech +
           QStringLiteral("\n\nStav databázy pred zmenou je uložený v súbore %1.").arg(QDir::toNativeSeparators(poistnaZaloha));
}

QString NovaPoistnaZaloha(const QString &adresarAutomatickych, TDruhSkriptu druh, const QDateTime &cas)
{
    const QString predpona =
        druh == TDruhSkriptu::Zaloha ? QStringLiteral("pred_obnovou_") : QStringLiteral("pred_aktualizaciou_");
    const QDir adresar(adresarAutomatickych);
    // The name has the minute, as in _1430. When that file already exists, the seconds are added,
    // as in _143015.
    const QString subor = adresar.filePath(predpona + cas.toString(QStringLiteral("yyyy-MM-dd_HHmm")) + ".sql");
    return QFile::exists(subor) ? adresar.filePath(predpona + cas.toString(QStringLiteral("yyyy-MM-dd_HHmmss")) + ".sql")
                                : subor;
}

QString AutomatickaZaloha(TDataModuleHlavny &dm, const TNastrojeDB &nastroje, const QString &adresar,
                          const QDate &dnes)
{
    const QString subor = QDir(adresar).filePath(vzorAutomatickejZalohy.arg(dnes.toString(Qt::ISODate)));
    // An existing file for today means the day's backup is already done, and an empty string tells
    // the caller so.
    if (QFile::exists(subor))
        return {};
    if (!QDir().mkpath(adresar))
        throw TChyba(QStringLiteral("Priečinok %1 sa nedá vytvoriť.").arg(QDir::toNativeSeparators(adresar)));
    ZalohujDatabazu(dm, nastroje, subor);
    RotujZalohy(adresar);
    return subor;
}

QStringList RotujZalohy(const QString &adresar)
{
    // Each series by its own times, the newest first.
    std::map<QString, std::map<QDateTime, QString, std::greater<>>> serie;
    // Files whose names do not match the pattern, or whose date does not parse, are never touched.
    for (const QString &meno : QDir(adresar).entryList(QDir::Files))
        if (const auto seriaACas = SeriaACasZalohy(meno))
            serie[seriaACas->first][seriaACas->second] = meno;
    QStringList vymazane;
    // Each series is rotated on its own, so safety backups never push daily backups out.
    for (const auto &[seria, zalohy] : serie) {
        QList<int> tyzdne;  // year * 100 + week of the weekly backups kept
        int poradie = 0;
        // The times run newest first. Example: if the eighth and ninth newest fall in the same
        // week, the eighth is kept as that week's backup and the ninth is removed.
        for (const auto &[cas, meno] : zalohy) {
            if (poradie++ < dennychZaloh)
                continue;
            int rok = 0;
            // weekNumber gives the ISO week together with the year it belongs to, so rok * 100 +
            // tyzden differs for every week, even across a year's end.
            const int tyzden = cas.date().weekNumber(&rok);
            if (tyzdne.size() < tyzdennychZaloh && !tyzdne.contains(rok * 100 + tyzden)) {
                tyzdne << rok * 100 + tyzden;
                continue;
            }
            QFile::remove(QDir(adresar).filePath(meno));
            // The returned list holds each name passed to removal.
            vymazane << meno;
        }
    }
    return vymazane;
}

QDate PredvolenyDatumCistenia(const QDate &dnes)
{
    // 1095 days is three years of 365 days.
    return dnes.addDays(-1095);
}

QString OtazkaCistenia(const QDate &datum)
{
    // The date is shown in the short format of the system's locale, the way the user reads it.
    return QStringLiteral("Chceš skutočne vymazať položky zvierat, ktoré nie sú na farme pred dátumom ") +
           QLocale::system().toString(datum, QLocale::ShortFormat) + QStringLiteral(" (vrátane) ?");
}

int VycistiDatabazu(TPrikaz &prikaz, const QDate &datum)
{
    // The animals are chosen in a derived table that the server materialises
    // (it groups), so the statement may delete from the tables it reads.
    // An undated movement keeps its animal.
    prikaz.CommandText = TSqlText("DELETE p.*, r.* FROM RegZv r "
                    "JOIN (SELECT z.ZVStat, z.JCNARV FROM RegZv z "
                    "JOIN pohyby q ON q.ZVStat = z.ZVStat AND q.JCNARV = z.JCNARV "
                    "WHERE ((z.Farma_ID = 0) OR (z.Farma_ID IS NULL)) "
                    "GROUP BY z.ZVStat, z.JCNARV "
                    "HAVING COUNT(*) = COUNT(q.DatUdal) AND MAX(q.DatUdal) <= ")
           << SqlDatum(datum)
           << ") v ON v.ZVStat = r.ZVStat AND v.JCNARV = r.JCNARV "
              "JOIN pohyby p ON p.ZVStat = r.ZVStat AND p.JCNARV = r.JCNARV";
    return prikaz.Execute();
}

QString SpravaCistenia(int pocet)
{
    // Slovak word forms by count: 0 has its own sentence, 1 takes "položka", 2 to 4 take "položky"
    // (3 gives "vymazané 3 položky"), and 5 and up take "položiek".
    if (pocet == 0)
        return QStringLiteral("Čistením databázy nebola odstránená žiadna položka.");
    if (pocet == 1)
        return QStringLiteral("Čistenie databázy prebehlo úspešne. Bola vymazaná 1 položka.");
    if (pocet <= 4)
        return QStringLiteral("Čistenie databázy prebehlo úspešne. Spolu boli vymazané %1 položky.").arg(pocet);
    return QStringLiteral("Čistenie databázy prebehlo úspešne. Spolu bolo vymazaných %1 položiek.").arg(pocet);
}
