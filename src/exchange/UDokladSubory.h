#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The two files of a movement document: the P file (R for a cancelled move)
// that the central register takes in, and the E file that the receiving
// farm's installation imports. Both are built from the finished document
// lines (pohyby10por01) without any window.

// What a document's files name besides its lines.
struct TKontextDokladu
{
    QString CisFarmy;      // the current farm, the animals' source
    QString Skupina;       // the group of the move, 0-9
    QDate DatumPresunu;    // the movement date
};

struct TSuborDokladu
{
    QString Nazov;         // without its directory
    QByteArray Obsah;      // exact bytes
};

// The animals of the document for the E file: the register row of every
// animal on a line with event code 00, in the order of the lines.
extern const QString SqlZvieratDokladu;

// The P/R file: "<P|R> <farm> <destination>_<group>_<IČO> yyyy.mm.dd_HD_.xml",
// UTF-8 text with CR LF line ends. The lines must not be empty.
TSuborDokladu SuborPreRegister(const QList<QSqlRecord> &riadky, const TKontextDokladu &kontext);

// The E file: "E <farm> <destination>_<group>_<IČO> yyyy.mm.dd_HD_.xml".
// cielFarma is the destination as typed in the dialog; the destination's
// company number and the movement date come from the first document line.
TSuborDokladu SuborPreFarmu(const QList<QSqlRecord> &riadky, const QList<QSqlRecord> &zvierata,
                            const QString &cielFarma, const TKontextDokladu &kontext);

// What the files for the register share: a column as text (NULL as empty),
// a value escaped for XML, the date yyyy.mm.dd of a file name, the date
// dd.mm.yyyy of a heading from the 12-character "dd. mm. yyyy", and the
// file's first 21 lines up to the register's own empty elements.
QString TextStlpca(const QSqlRecord &riadok, const char *stlpec);
QString XmlText(const QString &hodnota);
QString DatumNazvu(const QDate &datum);
QString DatumHlavicky(const QString &datum);
QStringList ZaciatokSuboruNarv(const QString &typ, const QString &datum, const QString &kod);

// The output directory "<root>/Vystup/", created when missing. Throws TChyba.
QString AdresarVystupu(const QString &koren);
// Writes the file into the directory, an existing one overwritten. Throws TChyba.
void UlozSubor(const QString &adresar, const TSuborDokladu &subor);
