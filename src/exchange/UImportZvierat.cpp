/*
 * Imports animals that arrive from another farm, read from an XML file in the register's narv
 * form. CitajSuborImportu parses the file, checks every riadok against the code lists and turns it
 * into TZvieraImportu values. ImportujZvierata then runs CitajImport, PripravImport, OtazkyImportu
 * and ZapisImport in that order over one shared TPriebehImportu. Staging writes the animals into
 * the temporary RegZvPom and records which of them RegZv already holds. The questions run with no
 * transaction open, and the write locks the animals, compares their farms with the staging record
 * and then creates or reactivates each animal with its arrival and history in one transaction. A
 * cancellation through the progress callback and a thrown TChyba both end in a single closing
 * message.
 */
#include "UImportZvierat.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QVariant>
#include <QXmlStreamReader>
#include <array>

#include "DMHlavny.h"
#include "UHistoria.h"
#include "UPracoviska.h"
#include "UPravidlaPrisunu.h"
#include "USpravy.h"
#include "USql.h"
#include "UZvieraMajitel.h"

namespace {

const QString titulokImportu = QStringLiteral("Import zvierat z inej farmy");
const QString chybaStruktury = QStringLiteral("Nesprávna štruktúra XML dokumentu alebo dát.");
// Besides parsing dates, the format's length of ten characters is what Datum requires a date text
// to have.
const QString formatDatumu = QStringLiteral("yyyy-MM-dd");
// The earliest date the register keeps.
const QDate najskorsiDatum{1900, 1, 1};
// Files of more animals than this show the progress of their steps.
constexpr int zvieratBezPostupu = 300;
// About so many bytes of a file hold one animal.
constexpr qint64 bajtovNaZviera = 700;
// The progress moves every so many animals.
constexpr int krokPostupu = 100;
// The owner's IČO or birth number, as the movements keep it.
constexpr int najdlhsieICO = 10;

// The values of one riadok as the file gives them, in this order.
enum TPoleSuboru {
    // The enum values index both TRiadokSuboru::Texty and menaPoli, and PocetPoli (23) is their
    // count, so a new field must be added before PocetPoli and at the same place in menaPoli.
    ZVStat, JCNARV, OtLinia, Otregister, MaStat, MaJCNARV, DatNar, Pohlavie, PL1, PL2, PL3, PL4, PL5,
    Pk1, Pk2, Pk3, Pk4, KodFarby, SucklerCow, DairyCow, DonorStat, DonorJCNARV, ICO, PocetPoli
};
// These names are both the element names matched inside a riadok and the field names quoted in
// error messages.
const char *const menaPoli[PocetPoli] = {
    "ZVStat", "JCNARV", "OtLinia", "Otregister", "MaStat", "MaJCNARV", "DatNar", "Pohlavie", "PL1", "PL2", "PL3",
    "PL4", "PL5", "Pk1", "Pk2", "Pk3", "Pk4", "KodFarby", "SucklerCow", "DairyCow", "DonorStat", "DonorJCNARV", "ICO"};

struct TRiadokSuboru
{
    // A value stays empty until its element is read, and the reader fills a value only while it is
    // still empty.
    std::array<QString, PocetPoli> Texty;
    qint64 RiadokSuboru = 0;  // the line of the file where the riadok begins
};

// The user cancelled a long step: nothing is written.
struct TZrusenie
{
};

// A refused value: which field and why.
struct TChybaHodnoty
{
    QString Pole;
    QString Hodnota;
    QString Dovod;
};

// A value as the message quotes it: long ones shortened.
QString Ukazka(const QString &hodnota)
{
    // A value of 40 characters is cut to its first 30, followed by "…".
    constexpr int najviac = 30;
    return hodnota.size() > najviac ? hodnota.left(najviac) + QStringLiteral("…") : hodnota;
}

QString TextChyby(const QString &kde, const TChybaHodnoty &chyba)
{
    // The message reads, for example, "Chybný údaj v súbore – hlavička, pole DATUM "x": nie je
    // platný dátum v tvare rrrr-mm-dd."
    return QStringLiteral("Chybný údaj v súbore – ") + kde + QStringLiteral(", pole ") + chyba.Pole +
           QStringLiteral(" \"") + Ukazka(chyba.Hodnota) + QStringLiteral("\": ") + chyba.Dovod;
}

// A date of the file: yyyy-mm-dd, from 1900 to `najneskor`. Empty is
// allowed only where `povinny` is false.
std::optional<QString> Datum(const QString &text, const QDate &najneskor, bool povinny, QDate &datum)
{
    // The date is left valid when only the range check fails, which lets SkontrolujZviera tell a
    // birth after the move from other faults.
    datum = QDate();
    if (text.isEmpty())
        return povinny ? std::optional(QStringLiteral("údaj chýba.")) : std::nullopt;
    datum = QDate::fromString(text, formatDatumu);
    // The length test also turns away texts that fromString accepts but that are not exactly ten
    // characters long.
    if (!datum.isValid() || text.size() != formatDatumu.size())
        return QStringLiteral("nie je platný dátum v tvare rrrr-mm-dd.");
    if (datum < najskorsiDatum)
        return QStringLiteral("dátum je skorší ako 1900-01-01.");
    if (datum > najneskor)
        return QStringLiteral("dátum je neskorší ako ") + najneskor.toString(formatDatumu) + QLatin1Char('.');
    return std::nullopt;
}

// A blood share: empty is none, else a number from 0 to 100 with one
// decimal at most, after a point.
bool Podiel(const QString &text, std::optional<double> &podiel)
{
    // The pattern allows one to three digits with an optional point and one digit, so "1,5", ".5"
    // and "12.25" fail. "100.5" passes the pattern but fails the limit below, while "100.0" is
    // accepted.
    static const QRegularExpression tvar(QStringLiteral("^[0-9]{1,3}(\\.[0-9])?$"));
    podiel.reset();
    if (text.isEmpty())
        return true;
    if (!tvar.match(text).hasMatch())
        return false;
    // QLocale::c() reads the point as the decimal sign whatever the system settings are.
    const double hodnota = QLocale::c().toDouble(text);
    if (hodnota > 100)
        return false;
    podiel = hodnota;
    return true;
}

// A flag of the production type: empty, true or false in any letter case.
std::optional<bool> Priznak(const QString &text)
{
    // An empty flag counts as false, so a file may leave both production flags out.
    if (text.isEmpty() || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    return std::nullopt;
}

// An ear tag: a state of the code list and a number in the register's
// form; both empty where `povinna` is false.
std::optional<TChybaHodnoty> Znacka(const TRiadokSuboru &r, TPoleSuboru pStat, TPoleSuboru pCislo, bool povinna,
                                    const TCiselnikyImportu &ciselniky, QString &stat, QString &cislo)
{
    // The outputs are set before any check, so on an error they hold the raw text.
    stat = r.Texty[pStat];
    cislo = r.Texty[pCislo];
    // With an optional tag, one part given without the other still goes through both checks and
    // fails on the missing part.
    if (!povinna && stat.isEmpty() && cislo.isEmpty())
        return std::nullopt;
    if (!ciselniky.Staty.contains(stat))
        return TChybaHodnoty{QLatin1String(menaPoli[pStat]), stat, QStringLiteral("štát nie je v číselníku štátov.")};
    const std::optional<QString> kanonicke = CisloZvierataRegistra(cislo);
    if (!kanonicke)
        return TChybaHodnoty{QLatin1String(menaPoli[pCislo]), cislo,
                             QStringLiteral("číslo zvieraťa má mať 1 až 12 číslic 0 až 9 a nesmie byť nulové.")};
    // The number the register uses replaces the text of the file, so duplicate detection and the
    // SQL both work with it.
    cislo = *kanonicke;
    return std::nullopt;
}

// A code of the list, or empty.
std::optional<TChybaHodnoty> Kod(const TRiadokSuboru &r, TPoleSuboru pole, const QSet<QString> &zoznam,
                                 const QString &dovod, QString &kod)
{
    kod = r.Texty[pole];
    // An empty code is always accepted; a non-empty one must be in the set.
    if (kod.isEmpty() || zoznam.contains(kod))
        return std::nullopt;
    return TChybaHodnoty{QLatin1String(menaPoli[pole]), kod, dovod};
}

// Every value of one riadok, converted into the animal as the arrival
// window would take it typed.
std::optional<TChybaHodnoty> SkontrolujZviera(const TRiadokSuboru &r, bool druhZvierat,
                                              const TCiselnikyImportu &ciselniky, const QDate &datumPresunu,
                                              TZvieraImportu &z)
{
    // Errors built here quote the raw file text of the field, not the converted value.
    const auto chyba = [&r](TPoleSuboru pole, const QString &dovod) {
        return TChybaHodnoty{QLatin1String(menaPoli[pole]), r.Texty[pole], dovod};
    };
    if (auto c = Znacka(r, ZVStat, JCNARV, true, ciselniky, z.ZVStat, z.JCNARV))
        return c;
    // A birth date is optional, must not be later than the date of the move, and is checked
    // against that date rather than today.
    if (const auto c = Datum(r.Texty[DatNar], datumPresunu, false, z.DatNar))
        return chyba(DatNar, z.DatNar.isValid() && z.DatNar > datumPresunu
                                 ? QStringLiteral("dátum narodenia je neskorší ako dátum presunu (DATUM).")
                                 : *c);
    // A file that names its species codes the sexes the other way round.
    const QString pohlavie = r.Texty[Pohlavie];
    if (pohlavie != QLatin1String("1") && pohlavie != QLatin1String("2"))
        return chyba(Pohlavie, QStringLiteral("pohlavie má byť 1 alebo 2."));
    // When the header holds a DRUHZVIERAT element, "1" becomes "2" and "2" becomes "1"; without it
    // the value is kept as it is.
    z.Pohlavie = druhZvierat ? (pohlavie == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1")) : pohlavie;
    for (int i = 0; i < 5; ++i)
        if (auto c = Kod(r, TPoleSuboru(PL1 + i), ciselniky.Plemena, QStringLiteral("plemeno nie je v číselníku plemien."),
                         z.PL[i]))
            return c;
    TPodielyKrvi podiely;
    // A missing share counts as 0 in the sum of shares and is written as NULL or 0 by the
    // statements.
    for (int i = 0; i < 4; ++i) {
        if (!Podiel(r.Texty[Pk1 + i], z.Pk[i]))
            return chyba(TPoleSuboru(Pk1 + i), QStringLiteral("podiel krvi má byť číslo od 0 do 100 s najviac jedným "
                                                              "desatinným miestom za bodkou."));
        podiely.Plemena[i] = z.PL[i];
        podiely.Podiely[i] = z.Pk[i].value_or(0);
    }
    // No share may bring the sum of the shares so far above 100 %, as typed.
    for (int n = 1; n <= 4; ++n)
        if (PravidloPodielu(n, podiely).ChybaNad100)
            return chyba(TPoleSuboru(Pk1 + n - 1), QStringLiteral("súčet podielov krvi je väčší ako 100 %."));
    // A one-character colour gets a leading zero ("5" becomes "05") in a throwaway riadok, so Kod
    // checks and stores the padded code, and its error quotes the padded value.
    TRiadokSuboru farba;
    farba.Texty[KodFarby] = r.Texty[KodFarby].size() == 1 ? QLatin1Char('0') + r.Texty[KodFarby] : r.Texty[KodFarby];
    if (auto c = Kod(farba, KodFarby, ciselniky.Farby, QStringLiteral("farba nie je v číselníku farieb."), z.KodFarby))
        return c;
    if (auto c = Kod(r, OtLinia, ciselniky.Linie, QStringLiteral("línia otca nie je v číselníku línií."), z.OtLinia))
        return c;
    z.Otregister.reset();
    // The sire's register number is optional; CisloRegistraOtca both checks it and converts it.
    if (!r.Texty[Otregister].isEmpty()) {
        z.Otregister = CisloRegistraOtca(r.Texty[Otregister]);
        if (!z.Otregister)
            return chyba(Otregister, QStringLiteral("číslo registra otca má byť celé číslo od 0 do 32767."));
    }
    if (auto c = Znacka(r, MaStat, MaJCNARV, false, ciselniky, z.MaStat, z.MaJCNARV))
        return c;
    if (auto c = Znacka(r, DonorStat, DonorJCNARV, false, ciselniky, z.DonorStat, z.DonorJCNARV))
        return c;
    const std::optional<bool> dojciaca = Priznak(r.Texty[SucklerCow]);
    const std::optional<bool> dojnica = Priznak(r.Texty[DairyCow]);
    if (!dojciaca)
        return chyba(SucklerCow, QStringLiteral("má byť true alebo false."));
    if (!dojnica)
        return chyba(DairyCow, QStringLiteral("má byť true alebo false."));
    // A dairy cow gives "2" whatever SucklerCow says, a suckler cow alone gives "1", and neither
    // gives an empty value.
    z.UzitZam = *dojnica ? QStringLiteral("2") : *dojciaca ? QStringLiteral("1") : QString();
    z.ICO = r.Texty[ICO];
    if (z.ICO.size() > najdlhsieICO)
        return chyba(ICO, QStringLiteral("IČO má mať najviac 10 znakov."));
    return std::nullopt;
}

// Pieces shared by the statements: text values between quotes, numbers bare.
void ZapisTexty(TSqlText &sql, std::initializer_list<QString> hodnoty)
{
    // Every value is followed by ", ", so each statement writes its last value itself and closes
    // the list with ")".
    for (const QString &h : hodnoty)
        sql << "   " << SqlText(h) << ", ";
}
// A share or a number of the register: NULL when missing (RegZvPom) or 0.
void ZapisPodiel(TSqlText &sql, const std::optional<double> &podiel, bool nulaZaNull)
{
    // RegZvPom keeps a missing share as NULL, while RegZv and pohyby get 0; nulaZaNull picks
    // between the two.
    if (podiel)
        sql << "   " << SqlDesatinne(*podiel) << ", ";
    else if (nulaZaNull)
        sql << "   0, ";
    else
        sql << "   NULL, ";
}
void ZapisRegister(TSqlText &sql, const std::optional<int> &cislo, bool nulaZaNull)
{
    if (cislo)
        sql << "   " << SqlCislo(*cislo) << ", ";
    else if (nulaZaNull)
        sql << "   0, ";
    else
        sql << "   NULL, ";
}
// A missing birth date is written as NULL in every table.
void ZapisDatumNarodenia(TSqlText &sql, const QDate &datum)
{
    if (datum.isValid())
        sql << "   " << SqlDatum(datum) << ", ";
    else
        sql << "   NULL, ";
}
// Sex, breeds and shares, colour and production type, in the column order
// "pohlavie, pl1, pk1, ..., pl4, pk4, pl5, kodfarby, uzitzam".
void ZapisPlemenaAPodiely(TSqlText &sql, const TZvieraImportu &z, bool nulaZaNull)
{
    // This order must match the column lists of RegZvPom, RegZv and pohyby, which all name these
    // columns in the same sequence.
    ZapisTexty(sql, {z.Pohlavie});
    for (int i = 0; i < 4; ++i) {
        ZapisTexty(sql, {z.PL[i]});
        ZapisPodiel(sql, z.Pk[i], nulaZaNull);
    }
    ZapisTexty(sql, {z.PL[4], z.KodFarby, z.UzitZam});
}

TSqlText PrikazPracovnehoRiadku(const TZvieraImportu &z, int farmaId, int vlastnikId)
{
    // The staging row keeps the owner IČO from the file and the id of the proposed owner, so the
    // staged rows show who the animals would go to.
    TSqlText sql("INSERT INTO RegZvPom (farma_id, vlastnik_id, vlastnik_ICO, zvstat, jcnarv, datnar,    pohlavie, "
                 "pl1, pk1, pl2, pk2, pl3, pk3, pl4, pk4, pl5, kodfarby, uzitzam,    otlinia, otregister,    mastat, "
                 "majcnarv, donorstat, donorjcnarv) VALUES (");
    sql << "   " << SqlCislo(farmaId) << ", " << "   " << SqlCislo(vlastnikId) << ", ";
    ZapisTexty(sql, {z.ICO, z.ZVStat, z.JCNARV});
    ZapisDatumNarodenia(sql, z.DatNar);
    ZapisPlemenaAPodiely(sql, z, false);
    ZapisTexty(sql, {z.OtLinia});
    ZapisRegister(sql, z.Otregister, false);
    ZapisTexty(sql, {z.MaStat, z.MaJCNARV, z.DonorStat});
    sql << "   " << SqlText(z.DonorJCNARV) << ")";
    return sql;
}

TSqlText PrikazNovehoZvierata(const TZvieraImportu &z, int farmaId, int vlastnikId)
{
    // OtStat and OtJCNARV are written as empty texts.
    TSqlText sql("INSERT INTO RegZv (farma_id, vlastnik_id, zvstat, jcnarv, datnar,    pohlavie, pl1, pk1, pl2, pk2, "
                 "pl3, pk3, pl4, pk4, pl5, kodfarby, uzitzam,    mastat, majcnarv, otstat, otjcnarv, otlinia, "
                 "otregister, donorstat, donorjcnarv) VALUES (");
    sql << "   " << SqlCislo(farmaId) << ", " << "   " << SqlCislo(vlastnikId) << ", ";
    ZapisTexty(sql, {z.ZVStat, z.JCNARV});
    ZapisDatumNarodenia(sql, z.DatNar);
    ZapisPlemenaAPodiely(sql, z, true);
    // The file carries no sire number.
    ZapisTexty(sql, {z.MaStat, z.MaJCNARV, QString(), QString(), z.OtLinia});
    ZapisRegister(sql, z.Otregister, true);
    ZapisTexty(sql, {z.DonorStat});
    sql << "   " << SqlText(z.DonorJCNARV) << ")";
    return sql;
}

TSqlText PrikazReaktivacie(const TZvieraImportu &z, int farmaId, int vlastnikId)
{
    // An animal already in the register changes only its farm, owner and production type; the
    // other values from the file do not overwrite it.
    return TSqlText("UPDATE regzv SET farma_id = ")
           << SqlCislo(farmaId) << ", " << " vlastnik_id = " << SqlCislo(vlastnikId) << ", uzitzam = "
           << SqlText(z.UzitZam) << " " << " WHERE zvstat = " << SqlText(z.ZVStat) << " AND " << "   jcnarv = "
           << SqlText(z.JCNARV);
}

// What every arrival of one import shares.
struct TPrisunImportu
{
    int FarmaID = 0;
    QString CisFarmy;  // the destination
    QString Zdroj;
    QDate Datum;
    QString PoznamkaPrisunu, PoznamkaOdsunu;
};

TSqlText PrikazPrisunu(const TZvieraImportu &z, const TPrisunImportu &p, int vlastnikId)
{
    TSqlText sql("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal, pocisfarmy,    postat, poznamka,    "
                 "zvstat, jcnarv, datnar,    pohlavie, pl1, pk1, pl2, pk2, pl3, pk3, pl4, pk4, pl5, kodfarby, "
                 "uzitzam,    otlinia, otregister,    mastat, majcnarv, donorstat, donorjcnarv, datumevid) VALUES (");
    // The arrival is recorded on the day of the move with event id 18. pocisfarmy is the source
    // farm and postat is left empty, while datumevid is the time of the write.
    sql << "   " << SqlCislo(p.FarmaID) << ", " << "   " << SqlCislo(vlastnikId) << ", " << "   18, " << "   "
        << SqlDatum(p.Datum) << ", ";
    ZapisTexty(sql, {p.Zdroj, QString(), p.PoznamkaPrisunu, z.ZVStat, z.JCNARV});
    ZapisDatumNarodenia(sql, z.DatNar);
    ZapisPlemenaAPodiely(sql, z, true);
    ZapisTexty(sql, {z.OtLinia});
    ZapisRegister(sql, z.Otregister, true);
    ZapisTexty(sql, {z.MaStat, z.MaJCNARV, z.DonorStat, z.DonorJCNARV});
    sql << "   " << SqlTeraz() << ")";
    return sql;
}

// The change to the assigned owner right after the arrival, as the owner
// assignment records it.
TSqlText PrikazOdsunuKMajitelovi(const TZvieraImportu &z, const TPrisunImportu &p, const QString &ico)
{
    TSqlText sql("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal,    pocisfarmy, ovlastnik, zvstat, "
                 "jcnarv, poznamka, pohlavie, datumevid) VALUES (");
    // This movement has owner id 0, names the new owner only by IČO in ovlastnik, has this farm as
    // pocisfarmy and uses event id 19.
    sql << SqlCislo(p.FarmaID) << ", 0, " << "   19, " << "   " << SqlDatum(p.Datum) << ", ";
    ZapisTexty(sql, {p.CisFarmy, ico, z.ZVStat, z.JCNARV, p.PoznamkaOdsunu, z.Pohlavie});
    sql << "  " << SqlTeraz() << ")";
    return sql;
}

TSqlText PrikazPrisunuMajitela(const TZvieraImportu &z, const TPrisunImportu &p, int vlastnikId)
{
    TSqlText sql("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal,     zvstat, jcnarv, pocisfarmy, "
                 "poznamka, datumevid) VALUES (");
    // The second arrival carries only the animal's tag, the farm and the note, under the new
    // owner's id.
    sql << SqlCislo(p.FarmaID) << ", " << SqlCislo(vlastnikId) << ", " << "   18, " << "   " << SqlDatum(p.Datum)
        << ", ";
    ZapisTexty(sql, {z.ZVStat, z.JCNARV, p.CisFarmy, p.PoznamkaPrisunu});
    sql << "   " << SqlTeraz() << ")";
    return sql;
}

void PripravPracovnuTabulku(TDataModuleHlavny &dm)
{
    // A temporary table lives on its connection, so one left by an earlier import on the same
    // connection is dropped first.
    dm.ADOCommandPom.CommandText = TSqlText("DROP TEMPORARY TABLE IF EXISTS regzvpom");
    dm.ADOCommandPom.Execute();
    // Columns that the staging statement does not fill keep these defaults.
    dm.ADOCommandPom.CommandText = TSqlText(
        "CREATE TEMPORARY TABLE RegZvPom (Farma_ID int(10) unsigned default '0',Vlastnik_ID int(10) unsigned default '0',"
        "Vlastnik_ICO varchar(10) default NULL,ZVStat varchar(2) NOT NULL,JCNARV varchar(12) NOT NULL,LUC varchar(5) "
        "default NULL,PUC varchar(5) default NULL,OtStat varchar(2) default NULL,OtJCNARV varchar(12) default NULL,"
        "OtLinia char(3) default NULL,Otregister smallint(3) default NULL,MaStat varchar(2) default NULL,MaJCNARV "
        "varchar(12) default NULL,DatNar date default NULL,DatUh date default NULL,Pohlavie varchar(1) default NULL,"
        "PL1 varchar(2) default NULL,Pk1 float(4,1) default NULL,PL2 varchar(2) default NULL,Pk2 float(4,1) default "
        "NULL,PL3 varchar(2) default NULL,Pk3 float(4,1) default NULL,PL4 varchar(2) default NULL,Pk4 float(4,1) "
        "default NULL,PL5 varchar(2) default NULL,KodFarby char(2) default NULL,KodPKrvi char(2) default NULL,UzitZam "
        "char(1) default NULL,ET tinyint(1) default NULL,Import tinyint(1) default NULL,PovZVStat varchar(2) default "
        "'',PovJCNARV varchar(12) default '',DonorStat varchar(2) default '',DonorJCNARV varchar(12) default '',"
        "VlastnaPoznamka varchar(18) default '') ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci");
    dm.ADOCommandPom.Execute();
}

// The farms of the animals of the file that are in the register: Farma_ID
// by "country number", 0 for none. Throws TChybaSql.
QHash<QString, int> FarmyVRegistri(TDataModuleHlavny &dm)
{
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    // Only animals present in both RegZv and RegZvPom appear in the result. An animal on no farm
    // maps to 0, and an animal new to the register is absent from the hash.
    Otvor(dotaz, QStringLiteral("SELECT r.ZVStat, r.JCNARV, IFNULL(r.Farma_ID, 0) FROM RegZv r JOIN RegZvPom p "
                                "ON r.ZVStat = p.ZVStat AND r.JCNARV = p.JCNARV"));
    QHash<QString, int> farmy;
    while (dotaz.next())
        farmy.insert(dotaz.value(0).toString().toUpper() + QLatin1Char(' ') + dotaz.value(1).toString().toUpper(),
                     dotaz.value(2).toInt());
    return farmy;
}

QString Kluc(const TZvieraImportu &z)
{
    return z.ZVStat.toUpper() + QLatin1Char(' ') + z.JCNARV.toUpper();
}

void NieJeNaFarme(const QHash<QString, int> &farmy)
{
    // The first animal found on any farm aborts the import. The call sits inside the staging
    // transaction, so the throw comes before that transaction's commit.
    for (const int farma : farmy)
        if (farma != 0)
            throw TChyba(QStringLiteral("Niektoré importované zvieratá sa už nachádzajú na farme!"));
}

// The owner the animals get: its id (0 none) and IČO (empty none).
struct TMajitelImportu
{
    int Id = 0;
    QString ICO;
    QString Meno;
};

std::optional<TMajitelImportu> MajitelPodlaICO(const QList<TMajitel> &majitelia, const QString &ico)
{
    // An empty IČO never matches an owner, even one stored without an IČO.
    if (ico.isEmpty())
        return std::nullopt;
    // The lowest id of several with the same number, as everywhere.
    const TMajitel *najdeny = nullptr;
    for (const TMajitel &m : majitelia)
        if (m.ICO == ico && (!najdeny || m.VlastnikID < najdeny->VlastnikID))
            najdeny = &m;
    if (!najdeny)
        return std::nullopt;
    return TMajitelImportu{najdeny->VlastnikID, najdeny->ICO, najdeny->Meno};
}

TOdpoved Otazka(const QString &text)
{
    // The dialog's default answer is yes.
    return UkazSpravu(text, titulokImportu, TIkona::Informacia, TTlacidla::AnoNie, TOdpoved::Ano);
}

void ZaverecnaChyba(const TSuborImportu &s, const QString &dovod)
{
    QString text = QStringLiteral("Zvieratá zo súboru od registrovaného chovateľa");
    if (!s.Zdroj.isEmpty() && !s.Ciel.isEmpty())
        text += QStringLiteral(" z farmy \"") + s.Zdroj + QStringLiteral("\" na tunajšiu farmu \"") + s.Ciel +
                QLatin1Char('"');
    // The reason comes after the "\n\r" separator that the other messages of the import use too.
    text += QStringLiteral(" nie je možné naimportovať!") + QStringLiteral("\n\r") + dovod;
    UkazSpravu(text, QString(), TIkona::Chyba);
}

} // namespace

int TSuborImportu::PocetSamic() const
{
    int pocet = 0;
    // The count of "1" is taken after the sex swap of SkontrolujZviera.
    for (const TZvieraImportu &z : Zvierata)
        pocet += z.Pohlavie == QLatin1String("1") ? 1 : 0;
    return pocet;
}

// The result is empty for an empty file or when any two animals differ, and otherwise it is the
// shared value, which may itself be empty.
QString TSuborImportu::SpolocneICO() const
{
    if (Zvierata.isEmpty())
        return QString();
    for (const TZvieraImportu &z : Zvierata)
        if (z.ICO != Zvierata.first().ICO)
            return QString();
    return Zvierata.first().ICO;
}

TCiselnikyImportu NacitajCiselniky(TDataModuleHlavny &dm)
{
    // Each list is the set of its query's first column, read on the register connection.
    const auto kody = [&dm](const QString &sql) {
        QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
        Otvor(dotaz, sql);
        QSet<QString> kody;
        while (dotaz.next())
            kody.insert(dotaz.value(0).toString());
        return kody;
    };
    // The four sets are given in the order of TCiselnikyImportu's members, which the checks read
    // as Staty, Plemena, Farby and Linie.
    return {kody(QStringLiteral("SELECT KodSt FROM tabstat")), kody(QStringLiteral("SELECT KodPl12 FROM plemena")),
            kody(QStringLiteral("SELECT kod FROM farby")), kody(QStringLiteral("SELECT skratka FROM linie"))};
}

TSuborImportu CitajSuborImportu(const QString &cesta, const TCiselnikyImportu &ciselniky, const QDate &dnes,
                                const TPostupImportu &postup)
{
    TSuborImportu s;
    QFile subor(cesta);
    // A file that cannot be opened returns s with its state untouched.
    if (!subor.open(QIODevice::ReadOnly))
        return s;
    // Reading shows progress only when a callback is given and the file is larger than about 300
    // animals' worth of bytes.
    const bool sPostupom = postup && subor.size() > zvieratBezPostupu * bajtovNaZviera;
    // The format nests four deep: narv, its header elements and riadky,
    // riadok, the animal's values. Anything deeper is refused at once.
    constexpr int najhlbsie = 4;
    QXmlStreamReader xml(&subor);
    QHash<QString, QString> hlavicka;
    bool druhZvierat = false;
    bool riadky = false;
    QList<TRiadokSuboru> zvierata;
    bool zlaStruktura = false;
    int hlbka = 0;
    QString koren;
    // hlbka counts open elements. Each end tag lowers it, and after readElementText it is lowered
    // by hand, because that call consumes the end tag itself.
    while (!xml.atEnd() && !zlaStruktura) {
        if (xml.readNext() == QXmlStreamReader::EndElement) {
            --hlbka;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        ++hlbka;
        const QString meno = xml.name().toString();
        // A root other than narv stops reading; the check after the loop then refuses the header.
        if (hlbka == 1) {
            koren = meno;
            if (koren != QLatin1String("narv"))
                break;
        } else if (hlbka == 2 && meno == QLatin1String("riadky")) {
            riadky = true;
        } else if (hlbka == 2) {
            // A header element: text alone.
            druhZvierat = druhZvierat || meno == QLatin1String("DRUHZVIERAT");
            // A child element inside a header element makes readElementText fail with
            // UnexpectedElementError, which marks the structure bad and ends the loop.
            const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
            --hlbka;
            zlaStruktura = xml.error() == QXmlStreamReader::UnexpectedElementError;
            // The first occurrence of a header element wins.
            if (!hlavicka.contains(meno))
                hlavicka.insert(meno, text);
        } else if (hlbka == 3 && meno == QLatin1String("riadok")) {
            // The line number is kept so that an error message can point into the file.
            zvierata.append(TRiadokSuboru{{}, xml.lineNumber()});
            // Every 100 riadky the byte position is reported, and a false answer returns Zruseny
            // at once with nothing collected.
            if (sPostupom && zvierata.size() % krokPostupu == 0 && !postup(subor.pos(), subor.size())) {
                s.Stav = TSuborImportu::TStav::Zruseny;
                return s;
            }
        } else if (hlbka == najhlbsie) {
            // Only riadok elements reach this depth, since another element at depth 3 or anything
            // below depth 4 marks the structure bad first.
            const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
            --hlbka;
            zlaStruktura = xml.error() == QXmlStreamReader::UnexpectedElementError;
            // Unknown value names are ignored, and a repeated name fills only a value that is
            // still empty.
            for (int i = 0; i < PocetPoli; ++i)
                if (meno == QLatin1String(menaPoli[i]) && zvierata.last().Texty[i].isEmpty())
                    zvierata.last().Texty[i] = text;
        } else {
            zlaStruktura = true;
        }
    }
    // A parse error other than the structure check returns before any state is set.
    if (xml.hasError() && !zlaStruktura)
        return s;
    s.Stav = TSuborImportu::TStav::ChybaHlavicky;
    // ChybaHlavicky covers a wrong root, a file with neither header nor riadky, a species other
    // than HD and a missing farm number.
    if (koren != QLatin1String("narv") || (hlavicka.isEmpty() && !riadky))
        return s;
    const QString druh = hlavicka.value(QStringLiteral("DRUHZVIERAT"));
    // A non-empty DRUHZVIERAT must be "HD", and the path is not checked then. Without it the path
    // itself must contain "HD".
    if (!druh.isEmpty() ? druh != QLatin1String("HD") : !cesta.contains(QLatin1String("HD")))
        return s;
    s.Zdroj = hlavicka.value(QStringLiteral("ZDROJ_REG_CISLO"));
    s.Ciel = hlavicka.value(QStringLiteral("CIEL_REG_CISLO"));
    // The bad-structure test comes after both farm numbers are read, so the closing message can
    // still name the farms.
    if (s.Zdroj.isEmpty() || s.Ciel.isEmpty() || zlaStruktura)
        return s;
    // From here, a missing DATUM, a missing riadky or no animals return with Chyba empty, which
    // CitajImport shows as the structure message.
    s.Stav = TSuborImportu::TStav::ChybaObsahu;
    s.CielICO = hlavicka.value(QStringLiteral("CIEL_ICO"));
    const QString datum = hlavicka.value(QStringLiteral("DATUM"));
    if (datum.isEmpty() || !riadky || zvierata.isEmpty())
        return s;
    // The lambda stores the message in s and returns a copy of it as the result.
    const auto hodnotaHlavicky = [&s](const char *pole, const QString &hodnota, const QString &dovod) {
        s.Chyba = TextChyby(QStringLiteral("hlavička"), {QLatin1String(pole), hodnota, dovod});
        return s;
    };
    // DATUM is required and may not be later than today; it then bounds every birth date.
    if (const auto chyba = Datum(datum, dnes, true, s.Datum))
        return hodnotaHlavicky("DATUM", datum, *chyba);
    // The source farm number must also be exactly six characters long.
    if (KontrolaOznaceniaFarmy(s.Zdroj, QStringLiteral("0")) != TOznacenieFarmy::Spravne || s.Zdroj.size() != 6)
        return hodnotaHlavicky("ZDROJ_REG_CISLO", s.Zdroj,
                               QStringLiteral("číslo farmy má mať 6 znakov: písmeno a päť číslic."));
    if (s.CielICO.size() > najdlhsieICO)
        return hodnotaHlavicky("CIEL_ICO", s.CielICO, QStringLiteral("IČO má mať najviac 10 znakov."));
    QSet<QString> kluce;
    s.Zvierata.reserve(zvierata.size());
    // Animals are checked in file order, and the first fault clears every animal converted so far,
    // so a refused file yields none.
    for (qsizetype i = 0; i < zvierata.size(); ++i) {
        TRiadokSuboru &r = zvierata[i];
        TZvieraImportu z;
        std::optional<TChybaHodnoty> chyba = SkontrolujZviera(r, druhZvierat, ciselniky, s.Datum, z);
        // An animal listed twice, in any of its forms, would arrive twice.
        if (!chyba && kluce.contains(Kluc(z)))
            chyba = TChybaHodnoty{QStringLiteral("JCNARV"), r.Texty[JCNARV], QStringLiteral("zviera je v súbore dvakrát.")};
        if (chyba) {
            // i + 1 numbers riadky from 1: for example, "riadok 3 (riadok súboru 41), zviera SK
            // 123".
            s.Chyba = TextChyby(QStringLiteral("riadok %1 (riadok súboru %2), zviera %3 %4")
                                    .arg(i + 1)
                                    .arg(r.RiadokSuboru)
                                    .arg(Ukazka(r.Texty[ZVStat]), Ukazka(r.Texty[JCNARV])),
                                *chyba);
            s.Zvierata.clear();
            return s;
        }
        kluce.insert(Kluc(z));
        s.Zvierata << std::move(z);
        // The raw texts of a converted riadok are released as the loop goes, so a large file does
        // not keep both forms in memory.
        r = TRiadokSuboru();
    }
    s.Stav = TSuborImportu::TStav::Precitany;
    return s;
}

namespace {

// One import on its way through its steps: read, stage, ask, write.
struct TPriebehImportu
{
    TPriebehImportu(TDataModuleHlavny &dm, const TOknaImportu &okna) : dm(dm), okna(okna) {}

    TDataModuleHlavny &dm;
    const TOknaImportu &okna;
    TSuborImportu s;
    std::optional<TVlastnaFarma> farma;
    // The progress of a file of many animals; cancelling writes nothing.
    bool sPostupom = false;
    QList<TMajitel> majitelia;
    QString icoSuboru;
    std::optional<TMajitelImportu> navrhnuty;
    // The staged animals' farms in the register (0: on none) as the staging saw them.
    QHash<QString, int> staging;

    // Progress is reported only for large files and only at every 100th step or the last one.
    // Postup(0, 0) passes the test and closes the progress window, and a false answer throws
    // TZrusenie, which unwinds any open transaction before its commit.
    void Postup(qint64 pozicia, qint64 maximum) const
    {
        if (sPostupom && okna.Postup && (pozicia % krokPostupu == 0 || pozicia == maximum) &&
            !okna.Postup(pozicia, maximum))
            throw TZrusenie();
    }
};

// Reads the file and finds its destination farm; false when the import ends
// here, its message shown.
bool CitajImport(TPriebehImportu &p, const QString &cesta)
{
    TDataModuleHlavny &dm = p.dm;
    TSuborImportu &s = p.s;
    // The progress of reading follows the callback alone, and it is closed at once afterwards
    // whatever the outcome.
    s = CitajSuborImportu(cesta, NacitajCiselniky(dm), QDate::currentDate(), p.okna.Postup);
    if (p.okna.Postup)
        p.okna.Postup(0, 0);
    if (s.Stav == TSuborImportu::TStav::Zruseny)
        throw TZrusenie();
    if (s.Stav == TSuborImportu::TStav::Neotvoreny) {
        UkazSpravu(QStringLiteral("Súbor zo zvoleného priečinka nie je možné otvoriť"), QString(),
                   TIkona::Informacia);
        return false;
    }
    // The staging table is recreated for every file that opened, even one refused below.
    PripravPracovnuTabulku(dm);
    if (s.Stav == TSuborImportu::TStav::ChybaHlavicky) {
        ZaverecnaChyba(s, chybaStruktury);
        return false;
    }
    // A destination farm missing from the database is reported before any content error of the
    // file.
    p.farma = dm.FarmaPodlaCisla(s.Ciel);
    if (!p.farma) {
        ZaverecnaChyba(s, QStringLiteral("Farma číslo \"") + s.Ciel + QStringLiteral("\" nie je v databáze."));
        return false;
    }
    if (s.Stav != TSuborImportu::TStav::Precitany) {
        ZaverecnaChyba(s, s.Chyba.isEmpty() ? chybaStruktury : s.Chyba);
        return false;
    }
    // The staging and writing steps show progress by the number of animals, not by the file size.
    p.sPostupom = s.Zvierata.size() > zvieratBezPostupu;
    return true;
}

// Staging: the file's animals in RegZvPom, none of them on a farm.
void PripravImport(TPriebehImportu &p)
{
    TDataModuleHlavny &dm = p.dm;
    const TSuborImportu &s = p.s;
    p.majitelia = NacitajMajitelov(dm);
    p.icoSuboru = s.CielICO;
    // The owner proposed from the header's CIEL_ICO gives the owner id of the staging rows; with
    // no match that id is 0.
    p.navrhnuty = MajitelPodlaICO(p.majitelia, p.icoSuboru);
    {
        // The staging is committed before the questions, so no transaction stays open while the
        // user answers.
        TTransakcia transakcia(dm.ADOConnectionVuradeDE());
        for (qsizetype i = 0; i < s.Zvierata.size(); ++i) {
            dm.ADOCommandPom.CommandText =
                PrikazPracovnehoRiadku(s.Zvierata[i], p.farma->Farma_ID, p.navrhnuty ? p.navrhnuty->Id : 0);
            dm.ADOCommandPom.Execute();
            p.Postup(i + 1, s.Zvierata.size());
        }
        // Animals already in the register are recorded with their farm, 0 meaning none. The write
        // later reactivates those animals and compares this record.
        p.staging = FarmyVRegistri(dm);
        NieJeNaFarme(p.staging);
        transakcia.Commit();
    }
    p.Postup(0, 0);
}

// The questions, with no transaction open: the owner the animals get (none:
// an empty one), or nothing when the user refused the arrival, its message shown.
std::optional<TMajitelImportu> OtazkyImportu(TPriebehImportu &p)
{
    const TSuborImportu &s = p.s;
    // Any answer but yes ends the import with its message, before any owner question is asked.
    if (Otazka(QStringLiteral("V importovanom súbore je prísun z farmy ") + s.Zdroj +
               QStringLiteral(" na farmu ") + s.Ciel + QStringLiteral(" počet prisúvaných zvierat ") +
               QString::number(s.Zvierata.size()) + QStringLiteral(". Môžem urobiť prísun ? ")) != TOdpoved::Ano) {
        ZaverecnaChyba(s, QStringLiteral("Nebol povolený prísun."));
        return std::nullopt;
    }
    // When every animal names the same IČO of a known owner, that owner replaces the header's
    // proposal, and the file's IČO follows it.
    if (const auto spolocny = MajitelPodlaICO(p.majitelia, s.SpolocneICO())) {
        p.navrhnuty = spolocny;
        p.icoSuboru = spolocny->ICO;
    }
    std::optional<TMajitelImportu> pridany;
    // If the proposal is refused, the user may pick an owner; the picker's IČO is matched back to
    // an owner, and an empty one gives none. Answering no to picking keeps the proposal, if there
    // is one.
    if (p.navrhnuty && Otazka(QStringLiteral(" Prisúvané zvieratá majú byť pridelené majiteľovi ") + p.navrhnuty->Meno +
                              QStringLiteral(". Je to správne? ")) == TOdpoved::Ano)
        pridany = p.navrhnuty;
    if (!pridany && !p.majitelia.isEmpty()) {
        if (Otazka(QStringLiteral("Prisúvané zvieratá chceš prideliť jednému majiteľovi ? ")) == TOdpoved::Ano) {
            UkazSpravu(QStringLiteral(" V nasledujúcom okne výber majiteľa prisúvaných zvierat !"), QString(),
                       TIkona::Informacia);
            pridany = MajitelPodlaICO(p.majitelia, p.okna.VyberMajitela ? p.okna.VyberMajitela() : QString());
        } else {
            pridany = p.navrhnuty;
        }
    }
    if (!pridany && !p.majitelia.isEmpty())
        UkazSpravu(QStringLiteral("Pridelenie majiteľa prisúvaným zvieratam si môžeš urobiť v menu Súbor - "
                                  "Priradenie majiteľa zvieratám ."),
                   QString(), TIkona::Informacia);
    // No owner is returned as id 0 and an empty IČO, unlike nullopt, which means the arrival was
    // refused.
    return pridany.value_or(TMajitelImportu{});
}

// The write: every animal with its arrival, or none.
void ZapisImport(const TPriebehImportu &p, const TMajitelImportu &majitel)
{
    TDataModuleHlavny &dm = p.dm;
    const TSuborImportu &s = p.s;
    const std::optional<TVlastnaFarma> &farma = p.farma;
    const QHash<QString, int> &staging = p.staging;
    const QString &icoSuboru = p.icoSuboru;
    const TPrisunImportu prisun{farma->Farma_ID, farma->CisFarmy, s.Zdroj, s.Datum, PoznamkaKodu00(dm, "P"),
                                PoznamkaKodu00(dm, "O")};
    // The write runs in a single transaction, so a throw from a lock, a statement or a
    // cancellation leaves the commit below unreached.
    TTransakcia transakcia(dm.ADOConnectionVuradeDE());
    // The staging saw the animals as they were before the questions: a
    // save of one of them by another workstation since then is waited
    // for, and then refuses the whole file.
    QList<std::pair<QString, QString>> znacky;
    znacky.reserve(s.Zvierata.size());
    for (const TZvieraImportu &z : s.Zvierata)
        znacky.append({z.ZVStat, z.JCNARV});
    const QSqlDatabase db = dm.ADOConnectionVuradeDE();
    // After the lock, the whole hash is compared with the staging record: an animal that has
    // entered the register, left it or changed farm since then refuses the file.
    ZamkniZvierata(db, znacky);
    if (FarmyVRegistri(dm) != staging)
        throw TChybaUdajov(TextZvieraZapisujeIne);
    for (qsizetype i = 0; i < s.Zvierata.size(); ++i) {
        const TZvieraImportu &z = s.Zvierata[i];
        // The animal's row before the change is read for the history entry.
        const std::optional<QSqlRecord> pred = RiadokZvierata(db, z.ZVStat, z.JCNARV);
        // An animal the staging found in the register is reactivated, and any other is created.
        dm.ADOCommandRegZv.CommandText = staging.contains(Kluc(z))
                                             ? PrikazReaktivacie(z, farma->Farma_ID, majitel.Id)
                                             : PrikazNovehoZvierata(z, farma->Farma_ID, majitel.Id);
        dm.ADOCommandRegZv.Execute();
        // The file's owner, or the animal's own when the file names none,
        // keeps the arrival; another owner takes the animal over after it.
        const QString predchodca = icoSuboru.isEmpty() ? z.ICO : icoSuboru;
        // For example, a file IČO "A" with the chosen owner "B" is a change: the arrival goes
        // under owner 0, followed by a move to "B" and an arrival under B's id. An owner without
        // an IČO never counts as a change.
        const bool zmena = !majitel.ICO.isEmpty() && majitel.ICO != predchodca;
        dm.ADOCommandPrisun.CommandText = PrikazPrisunu(z, prisun, zmena ? 0 : majitel.Id);
        dm.ADOCommandPrisun.Execute();
        // IdPoslednehoVlozenia is read right after the arrival's insert, before the owner
        // movements, so the history refers to the arrival.
        ZapisHistoriuRegistra(db, dm.ADOCommandPom2, AkciaImport, IdPoslednehoVlozenia(db), farma->Farma_ID,
                              z.ZVStat, z.JCNARV, pred);
        if (zmena) {
            dm.ADOCommandOdsun.CommandText = PrikazOdsunuKMajitelovi(z, prisun, majitel.ICO);
            dm.ADOCommandOdsun.Execute();
            dm.ADOCommandPrisun.CommandText = PrikazPrisunuMajitela(z, prisun, majitel.Id);
            dm.ADOCommandPrisun.Execute();
        }
        p.Postup(i + 1, s.Zvierata.size());
    }
    transakcia.Commit();
    p.Postup(0, 0);
}

} // namespace

TVysledokImportu ImportujZvierata(TDataModuleHlavny &dm, const QString &cesta, const TOknaImportu &okna)
{
    TVysledokImportu vysledok;
    TPriebehImportu p{dm, okna};
    const TSuborImportu &s = p.s;
    try {
        // On false the message has already been shown, and the default result reports no import.
        if (!CitajImport(p, cesta))
            return vysledok;
        PripravImport(p);
        const std::optional<TMajitelImportu> majitel = OtazkyImportu(p);
        if (!majitel)
            return vysledok;
        ZapisImport(p, *majitel);
        // The result is filled only after the write has committed.
        vysledok = {true, int(s.Zvierata.size()), s.PocetSamic(), p.farma->Farma_ID, s.Zdroj, s.Datum};
    } catch (const TZrusenie &) {
        // The progress window is closed before the message, because a cancellation or error can
        // come in the middle of a step.
        if (okna.Postup)
            okna.Postup(0, 0);
        ZaverecnaChyba(s, QStringLiteral("Import bol zrušený, nič nebolo zapísané."));
        return vysledok;
    } catch (const TChyba &chyba) {
        if (okna.Postup)
            okna.Postup(0, 0);
        ZaverecnaChyba(s, QStringLiteral("Chyba: ") + chyba.Text());
        return vysledok;
    }
    // The success message is shown only when every step has passed.
    UkazSpravu(QStringLiteral("Import zvierat zo súboru od registrovaného chovateľa z farmy \"") + s.Zdroj +
                   QStringLiteral("\" na tunajšiu farmu \"") + s.Ciel + QStringLiteral("\" prebehol v poriadku. ") +
                   QStringLiteral("\n\r") + QStringLiteral("Počet naimportovaných zvierat: ") +
                   QString::number(vysledok.Pocet) + QLatin1Char('.'),
               QString(), TIkona::Informacia);
    return vysledok;
}
