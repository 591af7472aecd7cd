#pragma once

// The import of a transfer file (E type) from another installation, without
// any window: the reader with its checks, the staging of the animals in the
// work table RegZvPom, the questions and the choice of an owner, and the one
// transaction that puts the animals on the destination farm with their
// arrivals. A value of the file reaches SQL only through the typed helpers.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class TDataModuleHlavny;

// One animal as the file gives it, its values checked and converted.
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

// A transfer file as read.
struct TSuborImportu
{
    enum class TStav {
        Precitany,
        Neotvoreny,     // no file, or no well-formed XML
        ChybaHlavicky,  // root, species or farm numbers
        ChybaObsahu,    // date, animals, a value that is no date or number, an animal twice
    };
    TStav Stav = TStav::Neotvoreny;
    QString Zdroj;       // ZDROJ_REG_CISLO
    QString Ciel;        // CIEL_REG_CISLO
    QString CielICO;     // CIEL_ICO
    QDate Datum;         // DATUM
    QList<TZvieraImportu> Zvierata;

    int PocetSamic() const;
    // The ICO of every animal when all carry the same one, else empty.
    QString SpolocneICO() const;
};

// Reads the file at the path (the path itself names the species when the
// file does not). Never throws.
TSuborImportu CitajSuborImportu(const QString &cesta);

// What the import asks of its window.
struct TOknaImportu
{
    // The owners window in choosing mode: the chosen owner's IČO, empty for none.
    std::function<QString()> VyberMajitela;
    // The progress bar: shown with its maximum, moved, hidden (maximum 0).
    std::function<void(int pozicia, int maximum)> Postup;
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
// transaction that writes. Throws nothing a window must catch.
TVysledokImportu ImportujZvierata(TDataModuleHlavny &dm, const QString &cesta, const TOknaImportu &okna);
