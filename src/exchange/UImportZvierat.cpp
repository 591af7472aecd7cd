#include "UImportZvierat.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "DMHlavny.h"
#include "UHistoria.h"
#include "USpravy.h"
#include "USql.h"
#include "UZvieraMajitel.h"

namespace {

const QString titulokImportu = QStringLiteral("Import zvierat z inej farmy");
const QString chybaStruktury = QStringLiteral("Nesprávna štruktúra XML dokumentu alebo dát.");
const QString formatDatumu = QStringLiteral("yyyy-MM-dd");

// The text of the child element of that name: empty when it is missing or
// holds anything but text.
QString TextPrvku(const QDomElement &rodic, const QString &meno)
{
    const QDomElement prvok = rodic.firstChildElement(meno);
    const QDomNodeList deti = prvok.childNodes();
    if (deti.size() == 1 && deti.at(0).isCharacterData() && !deti.at(0).isComment())
        return deti.at(0).toCharacterData().data();
    return QString();
}

// A date of the file: empty gives an invalid date, a text that is no
// yyyy-mm-dd day fails.
bool Datum(const QString &text, QDate &datum)
{
    datum = QDate::fromString(text.trimmed(), formatDatumu);
    return text.trimmed().isEmpty() || datum.isValid();
}

// A blood share: empty is none, else a number with a point that the
// column (one decimal, below 1000) holds.
bool Podiel(const QString &text, std::optional<double> &podiel)
{
    podiel.reset();
    if (text.trimmed().isEmpty())
        return true;
    bool cislo = false;
    const double hodnota = QLocale::c().toDouble(text.trimmed(), &cislo);
    if (!cislo || !std::isfinite(hodnota) || std::fabs(hodnota) >= 1000)
        return false;
    podiel = hodnota;
    return true;
}

bool CeleCislo(const QString &text, std::optional<int> &cislo)
{
    cislo.reset();
    if (text.trimmed().isEmpty())
        return true;
    bool jeCislo = false;
    const int hodnota = text.trimmed().toInt(&jeCislo);
    if (!jeCislo || hodnota < -32768 || hodnota > 32767)
        return false;
    cislo = hodnota;
    return true;
}

bool JePravda(const QString &text)
{
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// One riadok; false when a value is not what its column takes.
bool CitajZviera(const QDomElement &riadok, bool druhZvierat, TZvieraImportu &z)
{
    const auto text = [&riadok](const char *meno) { return TextPrvku(riadok, QLatin1String(meno)); };
    z.ZVStat = text("ZVStat");
    z.JCNARV = text("JCNARV");
    z.OtLinia = text("OtLinia");
    z.MaStat = text("MaStat");
    z.MaJCNARV = text("MaJCNARV");
    z.Pohlavie = text("Pohlavie");
    // A file that names its species codes the sexes the other way round.
    if (druhZvierat && !z.Pohlavie.isEmpty())
        z.Pohlavie = z.Pohlavie == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    for (int i = 0; i < 5; ++i)
        z.PL[i] = TextPrvku(riadok, QStringLiteral("PL%1").arg(i + 1));
    z.KodFarby = text("KodFarby");
    if (z.KodFarby.trimmed().size() == 1)
        z.KodFarby = QLatin1Char('0') + z.KodFarby.trimmed();
    z.UzitZam.clear();
    if (JePravda(text("SucklerCow")))
        z.UzitZam = QStringLiteral("1");
    if (JePravda(text("DairyCow")))
        z.UzitZam = QStringLiteral("2");
    z.DonorStat = text("DonorStat");
    z.DonorJCNARV = text("DonorJCNARV");
    z.ICO = text("ICO");
    bool spravne = !z.ZVStat.trimmed().isEmpty() && !z.JCNARV.trimmed().isEmpty();
    spravne = Datum(text("DatNar"), z.DatNar) && spravne;
    spravne = CeleCislo(text("Otregister"), z.Otregister) && spravne;
    for (int i = 0; i < 4; ++i)
        spravne = Podiel(TextPrvku(riadok, QStringLiteral("Pk%1").arg(i + 1)), z.Pk[i]) && spravne;
    return spravne;
}

// Pieces shared by the statements: text values between quotes, numbers bare.
void ZapisTexty(TSqlText &sql, std::initializer_list<QString> hodnoty)
{
    for (const QString &h : hodnoty)
        sql << "   " << SqlText(h) << ", ";
}
// A share or a number of the register: NULL when missing (RegZvPom) or 0.
void ZapisPodiel(TSqlText &sql, const std::optional<double> &podiel, bool nulaZaNull)
{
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
    ZapisTexty(sql, {z.Pohlavie});
    for (int i = 0; i < 4; ++i) {
        ZapisTexty(sql, {z.PL[i]});
        ZapisPodiel(sql, z.Pk[i], nulaZaNull);
    }
    ZapisTexty(sql, {z.PL[4], z.KodFarby, z.UzitZam});
}

TSqlText PrikazPracovnehoRiadku(const TZvieraImportu &z, int farmaId, int vlastnikId)
{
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
    sql << SqlCislo(p.FarmaID) << ", 0, " << "   19, " << "   " << SqlDatum(p.Datum) << ", ";
    ZapisTexty(sql, {p.CisFarmy, ico, z.ZVStat, z.JCNARV, p.PoznamkaOdsunu, z.Pohlavie});
    sql << "  " << SqlTeraz() << ")";
    return sql;
}

TSqlText PrikazPrisunuMajitela(const TZvieraImportu &z, const TPrisunImportu &p, int vlastnikId)
{
    TSqlText sql("INSERT INTO pohyby (farma_id, vlastnik_id, udal_id, datudal,     zvstat, jcnarv, pocisfarmy, "
                 "poznamka, datumevid) VALUES (");
    sql << SqlCislo(p.FarmaID) << ", " << SqlCislo(vlastnikId) << ", " << "   18, " << "   " << SqlDatum(p.Datum)
        << ", ";
    ZapisTexty(sql, {z.ZVStat, z.JCNARV, p.CisFarmy, p.PoznamkaPrisunu});
    sql << "   " << SqlTeraz() << ")";
    return sql;
}

void PripravPracovnuTabulku(TDataModuleHlavny &dm)
{
    dm.ADOCommandPom.CommandText = TSqlText("DROP TEMPORARY TABLE IF EXISTS regzvpom");
    dm.ADOCommandPom.Execute();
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
    return UkazSpravu(text, titulokImportu, TIkona::Informacia, TTlacidla::AnoNie, TOdpoved::Ano);
}

void ZaverecnaChyba(const TSuborImportu &s, const QString &dovod)
{
    QString text = QStringLiteral("Zvieratá zo súboru od registrovaného chovateľa");
    if (!s.Zdroj.isEmpty() && !s.Ciel.isEmpty())
        text += QStringLiteral(" z farmy \"") + s.Zdroj + QStringLiteral("\" na tunajšiu farmu \"") + s.Ciel +
                QLatin1Char('"');
    text += QStringLiteral(" nie je možné naimportovať!") + QStringLiteral("\n\r") + dovod;
    UkazSpravu(text, QString(), TIkona::Chyba);
}

} // namespace

int TSuborImportu::PocetSamic() const
{
    int pocet = 0;
    for (const TZvieraImportu &z : Zvierata)
        pocet += z.Pohlavie == QLatin1String("1") ? 1 : 0;
    return pocet;
}

QString TSuborImportu::SpolocneICO() const
{
    if (Zvierata.isEmpty())
        return QString();
    for (const TZvieraImportu &z : Zvierata)
        if (z.ICO != Zvierata.first().ICO)
            return QString();
    return Zvierata.first().ICO;
}

TSuborImportu CitajSuborImportu(const QString &cesta)
{
    TSuborImportu s;
    QFile subor(cesta);
    QDomDocument dokument;
    if (!subor.open(QIODevice::ReadOnly) || !dokument.setContent(&subor))
        return s;
    s.Stav = TSuborImportu::TStav::ChybaHlavicky;
    const QDomElement narv = dokument.documentElement();
    if (narv.tagName() != QLatin1String("narv") || !narv.hasChildNodes())
        return s;
    const bool druhZvierat = !narv.firstChildElement(QStringLiteral("DRUHZVIERAT")).isNull();
    const QString druh = TextPrvku(narv, QStringLiteral("DRUHZVIERAT"));
    if (!druh.isEmpty() ? druh != QLatin1String("HD") : !cesta.contains(QLatin1String("HD")))
        return s;
    s.Zdroj = TextPrvku(narv, QStringLiteral("ZDROJ_REG_CISLO"));
    s.Ciel = TextPrvku(narv, QStringLiteral("CIEL_REG_CISLO"));
    if (s.Zdroj.isEmpty() || s.Ciel.isEmpty())
        return s;
    s.Stav = TSuborImportu::TStav::ChybaObsahu;
    s.CielICO = TextPrvku(narv, QStringLiteral("CIEL_ICO"));
    const QString datum = TextPrvku(narv, QStringLiteral("DATUM"));
    s.Datum = QDate::fromString(datum, formatDatumu);
    if (!s.Datum.isValid())
        return s;
    const QDomElement riadky = narv.firstChildElement(QStringLiteral("riadky"));
    QSet<QString> zvierata;
    for (QDomElement riadok = riadky.firstChildElement(QStringLiteral("riadok")); !riadok.isNull();
         riadok = riadok.nextSiblingElement(QStringLiteral("riadok"))) {
        TZvieraImportu z;
        // An animal listed twice would arrive twice.
        if (!CitajZviera(riadok, druhZvierat, z) || zvierata.contains(Kluc(z)))
            return s;
        zvierata.insert(Kluc(z));
        s.Zvierata << z;
    }
    if (s.Zvierata.isEmpty())
        return s;
    s.Stav = TSuborImportu::TStav::Precitany;
    return s;
}

TVysledokImportu ImportujZvierata(TDataModuleHlavny &dm, const QString &cesta, const TOknaImportu &okna)
{
    TVysledokImportu vysledok;
    const TSuborImportu s = CitajSuborImportu(cesta);
    if (s.Stav == TSuborImportu::TStav::Neotvoreny) {
        UkazSpravu(QStringLiteral("Súbor zo zvoleného priečinka nie je možné otvoriť"), QString(),
                   TIkona::Informacia);
        return vysledok;
    }
    const auto postup = [&okna](int pozicia, int maximum) {
        if (okna.Postup)
            okna.Postup(pozicia, maximum);
    };
    try {
        PripravPracovnuTabulku(dm);
        if (s.Stav == TSuborImportu::TStav::ChybaHlavicky) {
            ZaverecnaChyba(s, chybaStruktury);
            return vysledok;
        }
        const std::optional<TVlastnaFarma> farma = dm.FarmaPodlaCisla(s.Ciel);
        if (!farma) {
            ZaverecnaChyba(s, QStringLiteral("Farma číslo \"") + s.Ciel + QStringLiteral("\" nie je v databáze."));
            return vysledok;
        }
        if (s.Stav != TSuborImportu::TStav::Precitany) {
            ZaverecnaChyba(s, chybaStruktury);
            return vysledok;
        }
        const QList<TMajitel> majitelia = NacitajMajitelov(dm);
        QString icoSuboru = s.CielICO;
        std::optional<TMajitelImportu> navrhnuty = MajitelPodlaICO(majitelia, icoSuboru);

        // Staging: the file's animals in RegZvPom, none of them on a farm.
        postup(0, int(s.Zvierata.size()));
        {
            TTransakcia transakcia(dm.ADOConnectionVuradeDE());
            for (qsizetype i = 0; i < s.Zvierata.size(); ++i) {
                dm.ADOCommandPom.CommandText =
                    PrikazPracovnehoRiadku(s.Zvierata[i], farma->Farma_ID, navrhnuty ? navrhnuty->Id : 0);
                dm.ADOCommandPom.Execute();
                postup(int(i + 1), int(s.Zvierata.size()));
            }
            NieJeNaFarme(FarmyVRegistri(dm));
            transakcia.Commit();
        }
        postup(0, 0);

        // The questions, with no transaction open.
        if (Otazka(QStringLiteral("V importovanom súbore je prísun z farmy ") + s.Zdroj +
                   QStringLiteral(" na farmu ") + s.Ciel + QStringLiteral(" počet prisúvaných zvierat ") +
                   QString::number(s.Zvierata.size()) + QStringLiteral(". Môžem urobiť prísun ? ")) != TOdpoved::Ano) {
            ZaverecnaChyba(s, QStringLiteral("Nebol povolený prísun."));
            return vysledok;
        }
        if (const auto spolocny = MajitelPodlaICO(majitelia, s.SpolocneICO())) {
            navrhnuty = spolocny;
            icoSuboru = spolocny->ICO;
        }
        std::optional<TMajitelImportu> pridany;
        if (navrhnuty && Otazka(QStringLiteral(" Prisúvané zvieratá majú byť pridelené majiteľovi ") + navrhnuty->Meno +
                                QStringLiteral(". Je to správne? ")) == TOdpoved::Ano)
            pridany = navrhnuty;
        if (!pridany && !majitelia.isEmpty()) {
            if (Otazka(QStringLiteral("Prisúvané zvieratá chceš prideliť jednému majiteľovi ? ")) == TOdpoved::Ano) {
                UkazSpravu(QStringLiteral(" V nasledujúcom okne výber majiteľa prisúvaných zvierat !"), QString(),
                           TIkona::Informacia);
                pridany = MajitelPodlaICO(majitelia, okna.VyberMajitela ? okna.VyberMajitela() : QString());
            } else {
                pridany = navrhnuty;
            }
        }
        if (!pridany && !majitelia.isEmpty())
            UkazSpravu(QStringLiteral("Pridelenie majiteľa prisúvaným zvieratam si môžeš urobiť v menu Súbor - "
                                      "Priradenie majiteľa zvieratám ."),
                       QString(), TIkona::Informacia);
        const TMajitelImportu majitel = pridany.value_or(TMajitelImportu{});

        // The write: every animal with its arrival, or none.
        const TPrisunImportu prisun{farma->Farma_ID, s.Ciel, s.Zdroj, s.Datum, PoznamkaKodu00(dm, "P"),
                                    PoznamkaKodu00(dm, "O")};
        TTransakcia transakcia(dm.ADOConnectionVuradeDE());
        const QHash<QString, int> vRegistri = FarmyVRegistri(dm);
        NieJeNaFarme(vRegistri);
        const QSqlDatabase db = dm.ADOConnectionVuradeDE();
        for (const TZvieraImportu &z : s.Zvierata) {
            const std::optional<QSqlRecord> pred = RiadokZvierata(db, z.ZVStat, z.JCNARV);
            dm.ADOCommandRegZv.CommandText = vRegistri.contains(Kluc(z))
                                                 ? PrikazReaktivacie(z, farma->Farma_ID, majitel.Id)
                                                 : PrikazNovehoZvierata(z, farma->Farma_ID, majitel.Id);
            dm.ADOCommandRegZv.Execute();
            // The file's owner, or the animal's own when the file names none,
            // keeps the arrival; another owner takes the animal over after it.
            const QString predchodca = icoSuboru.isEmpty() ? z.ICO : icoSuboru;
            const bool zmena = !majitel.ICO.isEmpty() && majitel.ICO != predchodca;
            dm.ADOCommandPrisun.CommandText = PrikazPrisunu(z, prisun, zmena ? 0 : majitel.Id);
            dm.ADOCommandPrisun.Execute();
            ZapisHistoriuRegistra(db, dm.ADOCommandPom2, AkciaImport, IdPoslednehoVlozenia(db), farma->Farma_ID,
                                  z.ZVStat, z.JCNARV, pred);
            if (zmena) {
                dm.ADOCommandOdsun.CommandText = PrikazOdsunuKMajitelovi(z, prisun, majitel.ICO);
                dm.ADOCommandOdsun.Execute();
                dm.ADOCommandPrisun.CommandText = PrikazPrisunuMajitela(z, prisun, majitel.Id);
                dm.ADOCommandPrisun.Execute();
            }
        }
        transakcia.Commit();
        vysledok = {true, int(s.Zvierata.size()), s.PocetSamic(), farma->Farma_ID, s.Zdroj, s.Datum};
    } catch (const TChyba &chyba) {
        postup(0, 0);
        ZaverecnaChyba(s, QStringLiteral("Chyba: ") + chyba.Text());
        return vysledok;
    }
    UkazSpravu(QStringLiteral("Import zvierat zo súboru od registrovaného chovateľa z farmy \"") + s.Zdroj +
                   QStringLiteral("\" na tunajšiu farmu \"") + s.Ciel + QStringLiteral("\" prebehol v poriadku. ") +
                   QStringLiteral("\n\r") + QStringLiteral("Počet naimportovaných zvierat: ") +
                   QString::number(vysledok.Pocet) + QLatin1Char('.'),
               QString(), TIkona::Informacia);
    return vysledok;
}
