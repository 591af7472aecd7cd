#pragma once

// The import of a transfer file (E type) from another installation, without
// any window: the reader with its checks, the staging of the animals in the
// work table RegZvPom, the questions and the choice of an owner, and the one
// transaction that puts the animals on the destination farm with their
// arrivals. A value of the file reaches SQL only through the typed helpers.
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class TDataModuleHlavny;

// One animal as the file gives it, every value checked against the rules of
// a typed arrival and converted: the ear tags in the register's form, codes
// from their code lists.
struct TZvieraImportu
{
    QString ZVStat, JCNARV;
    QString OtLinia;
    std::optional<int> Otregister;  // nothing: missing or empty
    QString MaStat, MaJCNARV;
    QDate DatNar;                   // invalid: missing or empty
    QString Pohlavie;               // as this installation codes it
    QString PL[5];
    std::optional<double> Pk[4];    // nothing: missing or empty
    QString KodFarby;
    QString UzitZam;                // "1", "2" or empty
    QString DonorStat, DonorJCNARV;
    QString ICO;                    // the animal's owner, optional
};

// The codes a value of the file must come from.
struct TCiselnikyImportu
{
    QSet<QString> Staty, Plemena, Farby, Linie;
};

// The code lists of the database. Throws TChybaSql.
TCiselnikyImportu NacitajCiselniky(TDataModuleHlavny &dm);

// A transfer file as read.
struct TSuborImportu
{
    enum class TStav {
        Precitany,
        Neotvoreny,     // no file, or no well-formed XML
        ChybaHlavicky,  // root, species or farm numbers, an element nested where none belongs
        ChybaObsahu,    // no date or animals, a value its field does not take (Chyba tells which)
        Zruseny,        // the reading was cancelled
    };
    TStav Stav = TStav::Neotvoreny;
    // With ChybaObsahu: the refused value's riadok, animal and field, and why.
    QString Chyba;
    QString Zdroj;       // ZDROJ_REG_CISLO
    QString Ciel;        // CIEL_REG_CISLO
    QString CielICO;     // CIEL_ICO
    QDate Datum;         // DATUM
    QList<TZvieraImportu> Zvierata;

    int PocetSamic() const;
    // The ICO of every animal when all carry the same one, else empty.
    QString SpolocneICO() const;
};

// The progress of a long step: position of maximum; false when the user
// cancelled.
using TPostupImportu = std::function<bool(qint64 pozicia, qint64 maximum)>;

// Reads the file at the path (the path itself names the species when the
// file does not) as a stream, refusing an element nested deeper than the
// format's at once, and checks every value as of `dnes`. Never throws.
TSuborImportu CitajSuborImportu(const QString &cesta, const TCiselnikyImportu &ciselniky, const QDate &dnes,
                                const TPostupImportu &postup = {});

// What the import asks of its window.
struct TOknaImportu
{
    // The owners window in choosing mode: the chosen owner's IČO, empty for none.
    std::function<QString()> VyberMajitela;
    // The progress of a large file (over a few hundred animals): shown
    // with its maximum, moved, hidden (maximum 0); false when the user
    // cancelled, and then nothing is written.
    TPostupImportu Postup;
};

struct TVysledokImportu
{
    bool Hotovo = false;  // committed
    int Pocet = 0;
    int PocetSamic = 0;
    int FarmaID = 0;      // the destination farm
    QString Zdroj;
    QDate Datum;
};

// The whole import of the file at the path, its questions and closing
// message included. The staging table is made before any transaction; the
// questions and the owners window come between the staging and the one
// transaction that writes, which locks the animals' register rows and sees
// them as the staging did, or writes nothing. Throws nothing a window must catch.
TVysledokImportu ImportujZvierata(TDataModuleHlavny &dm, const QString &cesta, const TOknaImportu &okna);
