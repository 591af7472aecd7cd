/*
 * Turns the finished lines of a movement document into two files and writes them. SuborPreRegister
 * builds the register's P or R file as text lines that open with ZaciatokSuboruNarv, escapes each
 * value with XmlText and joins the lines with CR LF. SuborPreFarmu builds the receiving farm's E
 * file as a QDomDocument from the lines and the animal rows read with SqlZvieratDokladu. Both take
 * their heading values from the first line. A caller then gets the directory from AdresarVystupu
 * and hands each TSuborDokladu to UlozSubor.
 */
#include "UDokladSubory.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QVariant>

#include "UChyba.h"

// This is an inner join: a line whose animal has no regzv row for its state and register number
// adds no animal to the E file. Lines with other event codes are left out.
const QString SqlZvieratDokladu = QStringLiteral(
    "SELECT r.*, p.ZDROJ_REG_CISLO, p.CIEL_REG_CISLO FROM regzv r, pohyby10por01 p "
    "where r.ZVStat = p.STAT and r.JCNARV = p.REG_CISLO_ZV and p.UDALOST = '00' "
    "ORDER BY p.RIADOK");

namespace {

// The register's 22-character date ("dd        mm        yy"): its day,
// month and two-digit year.
QString Ddmmrr(const QString &datum)
{
    // Takes two characters at each of positions 0, 10 and 20. A NULL column arrives as empty text,
    // so the result is empty and the element stays empty.
    return datum.mid(0, 2) + datum.mid(10, 2) + datum.mid(20, 2);
}

// The same date as yyyy-mm-dd; two-digit years up to 70 are 20yy, from 71 19yy.
QString DatumIso(const QString &datum)
{
    const QString rr = datum.mid(20, 2);
    // When fewer than two year characters are present, as for a NULL or short date, the result is
    // an empty DATUM rather than a partial one.
    if (rr.size() < 2)
        return QString();
    return (rr.toInt() <= 70 ? QLatin1String("20") : QLatin1String("19")) + rr + QLatin1Char('-')
           + datum.mid(10, 2) + QLatin1Char('-') + datum.mid(0, 2);
}

// The blood share with one decimal and always a point, whatever the locale;
// no share is 0.0, as the register saves it.
QString Podiel(const QVariant &hodnota)
{
    // For example, 50 becomes "50.0" and 12.5 stays "12.5".
    return QString::number(hodnota.toDouble(), 'f', 1);
}

} // namespace

// A column as text; NULL (a number too) as empty text.
QString TextStlpca(const QSqlRecord &riadok, const char *stlpec)
{
    const QVariant hodnota = riadok.value(QLatin1String(stlpec));
    return hodnota.isNull() ? QString() : hodnota.toString();
}

QString DatumNazvu(const QDate &datum)
{
    return datum.toString(QStringLiteral("yyyy.MM.dd"));
}

// A value from the database or the user as XML text: codes and numbers come
// out unchanged, a stored & or < cannot break the file.
QString XmlText(const QString &hodnota)
{
    QString vysledok;
    vysledok.reserve(hodnota.size());
    // Each character is replaced at most once, so an & already in the value becomes &amp; exactly
    // once in this pass. Every other character, non-ASCII included, is copied as it is.
    for (const QChar znak : hodnota) {
        switch (znak.unicode()) {
        case '&': vysledok += QLatin1String("&amp;"); break;
        case '<': vysledok += QLatin1String("&lt;"); break;
        case '>': vysledok += QLatin1String("&gt;"); break;
        case '"': vysledok += QLatin1String("&quot;"); break;
        case '\'': vysledok += QLatin1String("&apos;"); break;
        default: vysledok += znak;
        }
    }
    return vysledok;
}

QStringList ZaciatokSuboruNarv(const QString &typ, const QString &datum, const QString &kod)
{
    QStringList l;
    // Eight fixed lines plus thirteen empty elements make the 21 lines. The DTD file name uses typ
    // in lower case, so type P gives hd-p.dtd.
    l << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
      << QStringLiteral("<!DOCTYPE NARV PUBLIC \"-//NARV Mapping DTD 1.0//EN\" \"https://www.narv.sk/dtd/hd-%1.dtd\">")
             .arg(typ.toLower())
      << QString()
      << QStringLiteral("<NARV>")
      << QStringLiteral("  <DRUH>HD</DRUH>")
      << QStringLiteral("  <TYP>%1</TYP>").arg(typ)
      << QStringLiteral("  <DATUM>%1</DATUM>").arg(XmlText(datum))
      << QStringLiteral("  <KOD>%1</KOD>").arg(XmlText(kod));
    // The elements the register fills in itself on its side.
    for (const char *prvok : {"REPORT_ID", "UZIVATEL", "POCET_RIADKOV", "POCET_ZNAKOV", "DATUM_START",
                              "DATUM_KONIEC", "DOBA_ZADAVANIA", "UZIVATEL_2", "POCET_RIADKOV_2", "POCET_ZNAKOV_2",
                              "DATUM_START_2", "DATUM_KONIEC_2", "DOBA_ZADAVANIA_2"})
        l << QStringLiteral("  <%1 />").arg(QLatin1String(prvok));
    return l;
}

QString DatumHlavicky(const QString &datum)
{
    // Drops the characters at positions 3 and 7, the spaces after the two dots of "dd. mm. yyyy",
    // which leaves the 10-character "dd.mm.yyyy".
    return datum.mid(0, 3) + datum.mid(4, 3) + datum.mid(8, 4);
}

TSuborDokladu SuborPreRegister(const QList<QSqlRecord> &riadky, const TKontextDokladu &kontext)
{
    // The heading describes the whole document through its first line, which is why riadky.first()
    // needs a non-empty list.
    const QSqlRecord &prvy = riadky.first();
    // Only the exact text X marks a cancelled move and gives the R prefix and RUSENIE 1; anything
    // else gives P and 0.
    const bool rusenie = TextStlpca(prvy, "RUSENIE") == QLatin1String("X");
    const QString predpona = rusenie ? QStringLiteral("R") : QStringLiteral("P");
    const QString ciel = TextStlpca(prvy, "CIEL_REG_CISLO");
    const QString ico = TextStlpca(prvy, "CielVlastnik").trimmed();
    const QString datum = DatumNazvu(kontext.DatumPresunu);
    const QString datumDokladu = TextStlpca(prvy, "DATUM");

    // The report code has the parts of the file name except the group, and it ends with the
    // document number KOD instead of .xml.
    QStringList l = ZaciatokSuboruNarv(QStringLiteral("P"), DatumHlavicky(datumDokladu),
                                       predpona + QLatin1Char(' ') + kontext.CisFarmy + QLatin1Char(' ') + ciel
                                           + QLatin1Char('_') + ico + QLatin1Char(' ') + datum
                                           + QLatin1String("_HD_") + TextStlpca(prvy, "KOD"));
    l << QStringLiteral("  <HLAVICKA>")
      << QStringLiteral("    <ZDROJ_REG_CISLO>%1</ZDROJ_REG_CISLO>").arg(XmlText(kontext.CisFarmy))
      << QStringLiteral("    <ZDROJ_NAZOV></ZDROJ_NAZOV>")
      << QStringLiteral("    <ZDROJ_DATUM></ZDROJ_DATUM>")
      << QStringLiteral("    <CIEL_REG_CISLO>%1</CIEL_REG_CISLO>").arg(XmlText(ciel))
      << QStringLiteral("    <CIEL_NAZOV></CIEL_NAZOV>")
      << QStringLiteral("    <CIEL_DATUM></CIEL_DATUM>")
      << QStringLiteral("    <CIEL_ICO>%1</CIEL_ICO>").arg(XmlText(TextStlpca(prvy, "CielVlastnik")))
      << QStringLiteral("    <OBCH_REG_CISLO>%1</OBCH_REG_CISLO>").arg(XmlText(TextStlpca(prvy, "OBCH_REG_CISLO")))
      << QStringLiteral("    <OBCH_NAZOV></OBCH_NAZOV>")
      << QStringLiteral("    <OBCH_DATUM></OBCH_DATUM>")
      << QStringLiteral("    <RUSENIE>%1</RUSENIE>").arg(rusenie ? 1 : 0)
      << QStringLiteral("  </HLAVICKA>")
      << QStringLiteral("  <RIADKY>");
    for (const QSqlRecord &r : riadky) {
        l << QStringLiteral("    <RIADOK cislo=\"r%1\">").arg(XmlText(TextStlpca(r, "RIADOK")))
          << QStringLiteral("      <LIST>%1</LIST>").arg(XmlText(TextStlpca(r, "LIST")))
          << QStringLiteral("      <CISLO_RIADKU>%1</CISLO_RIADKU>").arg(XmlText(TextStlpca(r, "CISLO_RIADKU")))
          << QStringLiteral("      <STAT>%1</STAT>").arg(XmlText(TextStlpca(r, "STAT")))
          << QStringLiteral("      <REG_CISLO>%1</REG_CISLO>").arg(XmlText(TextStlpca(r, "REG_CISLO_ZV")))
          << QStringLiteral("      <DATUM>%1</DATUM>").arg(XmlText(Ddmmrr(TextStlpca(r, "DATUM_UD"))))
          << QStringLiteral("      <DATUM_UHYNU>%1</DATUM_UHYNU>").arg(XmlText(Ddmmrr(TextStlpca(r, "DATUM_UH"))))
          << QStringLiteral("    </RIADOK>");
    }
    l << QStringLiteral("  </RIADKY>") << QStringLiteral("</NARV>");

    const QString nazov = predpona + QLatin1Char(' ') + kontext.CisFarmy + QLatin1Char(' ') + ciel + QLatin1Char('_')
                          + kontext.Skupina + QLatin1Char('_') + ico + QLatin1Char(' ') + datum
                          + QLatin1String("_HD_.xml");
    // Every line, the last one too, ends with CR LF, and the text is encoded as UTF-8 to match the
    // declaration.
    return {nazov, (l.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8()};
}

TSuborDokladu SuborPreFarmu(const QList<QSqlRecord> &riadky, const QList<QSqlRecord> &zvierata,
                            const QString &cielFarma, const TKontextDokladu &kontext)
{
    const QSqlRecord &prvy = riadky.first();
    QDomDocument dokument;
    // QDomDocument escapes text nodes itself, so values go in here without XmlText. The
    // declaration is added as a processing instruction named xml.
    dokument.appendChild(dokument.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement narv = dokument.createElement(QStringLiteral("narv"));
    dokument.appendChild(narv);
    const auto prvok = [&dokument](QDomElement &rodic, const QString &meno, const QString &text) {
        QDomElement e = dokument.createElement(meno);
        e.appendChild(dokument.createTextNode(text));
        rodic.appendChild(e);
    };
    prvok(narv, QStringLiteral("ZDROJ_REG_CISLO"), kontext.CisFarmy);
    // This element holds the number typed in the dialog, while the file name takes CIEL_REG_CISLO
    // from the first line.
    prvok(narv, QStringLiteral("CIEL_REG_CISLO"), cielFarma);
    prvok(narv, QStringLiteral("CIEL_ICO"), TextStlpca(prvy, "CielVlastnik"));
    prvok(narv, QStringLiteral("DATUM"), DatumIso(TextStlpca(prvy, "DATUM_UD")));
    QDomElement zoznam = dokument.createElement(QStringLiteral("riadky"));
    narv.appendChild(zoznam);
    for (const QSqlRecord &z : zvierata) {
        QDomElement riadok = dokument.createElement(QStringLiteral("riadok"));
        zoznam.appendChild(riadok);
        const auto stlpec = [&](const char *meno) { prvok(riadok, QLatin1String(meno), TextStlpca(z, meno)); };
        const auto podiel = [&](const char *meno) {
            prvok(riadok, QLatin1String(meno), Podiel(z.value(QLatin1String(meno))));
        };
        for (const char *meno : {"ZVStat", "JCNARV", "OtLinia", "Otregister", "MaStat", "MaJCNARV"})
            stlpec(meno);
        // A NULL or unconvertible birth date gives an invalid QDate, which formats as empty text.
        prvok(riadok, QStringLiteral("DatNar"),
              z.value(QStringLiteral("DatNar")).toDate().toString(QStringLiteral("yyyy-MM-dd")));
        stlpec("Pohlavie");
        stlpec("PL1");
        podiel("Pk1");
        stlpec("PL2");
        podiel("Pk2");
        stlpec("PL3");
        podiel("Pk3");
        stlpec("PL4");
        podiel("Pk4");
        stlpec("PL5");
        stlpec("KodFarby");
        // The production type travels as two flags that the importing side
        // maps back: 1 (dairy) as SucklerCow, 2 as DairyCow.
        const QString uzitZam = TextStlpca(z, "UzitZam");
        prvok(riadok, QStringLiteral("SucklerCow"), uzitZam == QLatin1String("1") ? "true" : "false");
        prvok(riadok, QStringLiteral("DairyCow"), uzitZam == QLatin1String("2") ? "true" : "false");
        stlpec("DonorStat");
        stlpec("DonorJCNARV");
    }
    // The name follows the P file's pattern with E as its first letter, so the two files of one
    // move differ only in that letter.
    const QString nazov = QLatin1String("E ") + kontext.CisFarmy + QLatin1Char(' ') + TextStlpca(prvy, "CIEL_REG_CISLO")
                          + QLatin1Char('_') + kontext.Skupina + QLatin1Char('_')
                          + TextStlpca(prvy, "CielVlastnik").trimmed() + QLatin1Char(' ')
                          + DatumNazvu(kontext.DatumPresunu) + QLatin1String("_HD_.xml");
    // Nested elements are indented by one space, and the bytes are UTF-8.
    return {nazov, dokument.toByteArray(1)};
}

QString AdresarVystupu(const QString &koren)
{
    const QString adresar = QDir(koren).filePath(QStringLiteral("Vystup")) + QLatin1Char('/');
    // mkpath also succeeds when the directory already exists, so this throws only when the
    // directory cannot be created.
    if (!QDir().mkpath(adresar))
        throw TChyba(QStringLiteral("Adresár %1 nie je možné vytvoriť.").arg(QDir::toNativeSeparators(adresar)));
    return adresar;
}

void UlozSubor(const QString &adresar, const TSuborDokladu &subor)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an earlier file of that name untouched.
    QSaveFile vystup(QDir(adresar).filePath(subor.Nazov));
    if (!vystup.open(QIODevice::WriteOnly) || vystup.write(subor.Obsah) != subor.Obsah.size() || !vystup.commit())
        throw TChyba(QStringLiteral("Súbor %1 nie je možné zapísať: %2")
                         .arg(QDir::toNativeSeparators(vystup.fileName()), vystup.errorString()));
}
