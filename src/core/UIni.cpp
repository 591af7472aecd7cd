/*
 * Locates the program's ini file in the data folder and reads two values from it, the version and
 * its date, by scanning sections and key=value lines. A missing file yields an empty
 * TVerziaProgramu, and an unreadable one throws TChybaIni. NacitajVerziuSHlasenim turns that error
 * into a message.
 */
#include "UIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "UProgram.h"
#include "USpravy.h"

QString CestaIni(const QString &cestaProgramu)
{
    const QFileInfo program(cestaProgramu);
    // completeBaseName drops only the last suffix: "a.b.exe" gives "a.b.ini", and "prog" without a
    // suffix gives "prog.ini".
    const QString meno = program.suffix().isEmpty() ? program.fileName() : program.completeBaseName();
    return program.dir().filePath(meno + QStringLiteral(".ini"));
}

QString CestaIniProgramu()
{
    // The ini is looked for in AdresarDat under the program file's own name, not beside the
    // executable.
    return CestaIni(QDir(AdresarDat()).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

namespace {

// Ini files written on other systems may be in the Central European code
// page rather than UTF-8.
QString Dekoduj(const QByteArray &data)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(data);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1250("windows-1250");
    // isValid is false when the Qt build lacks this codec. Latin-1 then keeps every byte as one
    // character.
    if (cp1250.isValid())
        return cp1250.decode(data);
    return QString::fromLatin1(data);
}

QString BezUvodzoviek(const QString &hodnota)
{
    if (hodnota.size() >= 2 && hodnota.startsWith(QLatin1Char('"')) && hodnota.endsWith(QLatin1Char('"')))
        return hodnota.mid(1, hodnota.size() - 2);
    return hodnota;
}

} // namespace

TVerziaProgramu NacitajVerziu(const QString &cestaIni)
{
    TVerziaProgramu verzia;
    QFile subor(cestaIni);
    if (!subor.exists())
        return verzia;
    if (!subor.open(QIODevice::ReadOnly))
        throw TChybaIni();
    const QString text = Dekoduj(subor.readAll());
    if (subor.error() != QFileDevice::NoError)
        throw TChybaIni();

    QString sekcia;
    // Splitting on \n and then trimming also removes a trailing \r from Windows line ends.
    for (const QString &riadok : text.split(QLatin1Char('\n'))) {
        const QString r = riadok.trimmed();
        if (r.isEmpty() || r.startsWith(QLatin1Char(';')))
            continue;
        if (r.startsWith(QLatin1Char('[')) && r.endsWith(QLatin1Char(']'))) {
            sekcia = r.mid(1, r.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype rovnaSa = r.indexOf(QLatin1Char('='));
        if (rovnaSa < 0)
            continue;
        // Section and key names are lower-cased, while values keep their case. A later duplicate
        // key overwrites an earlier one.
        const QString kluc = r.left(rovnaSa).trimmed().toLower();
        const QString hodnota = BezUvodzoviek(r.mid(rovnaSa + 1).trimmed());
        if (sekcia == QLatin1String("verzia programu") && kluc == QLatin1String("verzia"))
            verzia.Verzia = hodnota;
        else if (sekcia == QLatin1String("datum verzie") && kluc == QLatin1String("datumverzie"))
            verzia.DatumVerzie = hodnota;
    }
    return verzia;
}

TVerziaProgramu NacitajVerziuSHlasenim(const QString &cestaIni)
{
    try {
        return NacitajVerziu(cestaIni);
    } catch (const TChybaIni &) {
        UkazSpravu(QStringLiteral("Chyba pri nacitani konfiguracie."), QString(), TIkona::Chyba);
        return {};
    }
}
