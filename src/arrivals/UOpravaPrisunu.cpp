#include "UOpravaPrisunu.h"

#include <QSqlQuery>

#include "UHistoria.h"
#include "UPracoviska.h"
#include "UPravidlaPrisunu.h"

namespace {

const QString textIneZviera = QStringLiteral("Zviera nie je na aktuál.farme. Nemôžeš mu hlásiť "
                                             "zmetanie/nar.mŕtv.teľ./zmenu úžit.zam.!");

TOdmietnutie Hlasenie(const QString &text)
{
    return SpravaPrisunu(text, TPolePrisunu::ZvieraCislo);
}

// The register statement of a deletion by the event; none for an abortion
// or a stillbirth, which left the register as it was.
std::optional<TSqlText> PrikazZruseniaVRegistri(TDataModuleHlavny &dm, const TKontextPrisunu &kontext,
                                                const TOpravaPrisunu &oprava)
{
    const QString kod = kontext.Kod();
    const QString &stat = oprava.ZvStatPrisunu;
    const QString &cislo = oprava.CisloPrisunu;
    if (kod == QLatin1String("08") || kod == QLatin1String("09"))
        return std::nullopt;
    if (kod == QLatin1String("A1"))
        return PrikazZvierata("uzitzam", UzitZamZHistorie(dm, oprava.IdPohybu, stat, cislo), stat, cislo);
    // The sex goes back to the opposite of the corrected one.
    if (kontext.Skupina() == QLatin1String("6"))
        return PrikazZvierata("pohlavie", kod == QLatin1String("31") ? kontext.KodSamica : kontext.KodSamec, stat,
                              cislo);
    return PrikazZvierata("Farma_ID", QStringLiteral("0"), stat, cislo);
}

void Vykonaj(TPrikaz &prikaz, const TSqlText &sql, QList<TSqlText> &prikazy)
{
    prikaz.CommandText = sql;
    prikaz.Execute();
    prikazy << sql;
}

// The recorded row (locked within a transaction); a movement deleted
// meanwhile is an error, so a write can never change no row.
QSqlRecord ZamknutyPohyb(TDataModuleHlavny &dm, int idPohybu)
{
    const std::optional<QSqlRecord> riadok = RiadokPohybu(dm.ADOConnectionVuradeDE(), idPohybu);
    if (!riadok)
        throw TChybaSql(QStringLiteral("Prísun už nie je zapísaný. Zatvorte okno a otvorte ho znova."));
    return *riadok;
}

} // namespace

TOpravaPrisunu PovodnyPrisun(TDataModuleHlavny &dm, int idPohybu)
{
    const QSqlRecord riadok = ZamknutyPohyb(dm, idPohybu);
    return TOpravaPrisunu{idPohybu, riadok.value(QStringLiteral("ZVStat")).toString(),
                          riadok.value(QStringLiteral("JCNARV")).toString(),
                          DatumZRegistra(riadok.value(QStringLiteral("DatUdal")))};
}

bool JeUdalostKravy(const QString &kod)
{
    return kod == QLatin1String("08") || kod == QLatin1String("09") || kod == QLatin1String("A1");
}

bool UzHlasene(const QVariant &hlasDo, const QDateTime &datumEvid)
{
    const QDate den = hlasDo.toDate();
    return den.isValid() && datumEvid.isValid() && datumEvid.date() <= den;
}

TZmenaZvierata KontrolaZmenyZvierata(TDataModuleHlavny &dm, const TOpravaPrisunu &oprava,
                                     const TKontextPrisunu &kontext, const QString &stat, const QString &cislo)
{
    TZmenaZvierata vysledok;
    const QString kod = kontext.Kod();
    if (kod == QLatin1String("31") || kod == QLatin1String("32") ||
        (kod > QLatin1String("93") && kod < QLatin1String("99"))) {
        vysledok.Odmietnutie =
            Hlasenie(QStringLiteral("Pri tomto kóde udalosti nemôžete opravovať prísun. Môžete ho len zrušiť !"));
        return vysledok;
    }
    vysledok.ZmenaZvierata = stat != oprava.ZvStatPrisunu || cislo != oprava.CisloPrisunu;
    if (kod == QLatin1String("39") && vysledok.ZmenaZvierata) {
        vysledok.Odmietnutie = Hlasenie(QStringLiteral("Pri tomto kóde prísunu nemôžete meniť číslo zvieraťa !"));
        return vysledok;
    }
    vysledok.Zviera = dm.NajdiZviera2(oprava.ZvStatPrisunu, oprava.CisloPrisunu);
    if (!vysledok.ZmenaZvierata)
        return vysledok;
    if (vysledok.Zviera.Stav != TStavZvierata::NaAktualnejFarme) {
        vysledok.Odmietnutie =
            Hlasenie(QStringLiteral("Pôvodné zviera už nie je na farme. Nemôžete meniť číslo zvieraťa !"));
        return vysledok;
    }
    if ((vysledok.Odmietnutie = KontrolaNeskorsichPohybov(dm, oprava, kod, QString())))
        return vysledok;
    vysledok.Zviera = dm.NajdiZviera2(stat, cislo);
    const bool udalostKravy = JeUdalostKravy(kod);
    switch (vysledok.Zviera.Stav) {
    case TStavZvierata::MimoRegistra:
        if (udalostKravy)
            vysledok.Odmietnutie = Hlasenie(QStringLiteral("Zviera nie je na farme. Nemôžeš mu hlásiť "
                                                           "zmetanie/narod.mŕtv.teľ./zmenu úžit.zam.!"));
        else
            vysledok.Pohlavie = PohlaviePodlaKodu(kod);
        break;
    case TStavZvierata::MimoFariem:
    case TStavZvierata::NaAktualnejFarme:
    case TStavZvierata::NaInejFarme: {
        const bool naFarme = vysledok.Zviera.Stav == TStavZvierata::NaAktualnejFarme;
        const bool mimoFariem = vysledok.Zviera.Stav == TStavZvierata::MimoFariem;
        vysledok.Prevziat = udalostKravy ? naFarme : mimoFariem;
        if (vysledok.Prevziat)
            break;
        // A cow event needs a cow on this farm; any other arrival an animal on no farm.
        if (udalostKravy)
            vysledok.Odmietnutie = Hlasenie(textIneZviera);
        else
            vysledok.Odmietnutie =
                Hlasenie(QStringLiteral("Dané zviera je už prisunuté na farme ") +
                         dm.CisloFarmy(vysledok.Zviera.Hodnota(QStringLiteral("Farma_ID"))).value_or(QString()) +
                         QStringLiteral(". Nemôžem ho prisunuť!"));
        break;
    }
    }
    return vysledok;
}

std::optional<TOdmietnutie> KontrolaNeskorsichPohybov(TDataModuleHlavny &dm, const TOpravaPrisunu &oprava,
                                                      const QString &kod, const QString &titulok)
{
    if (JeUdalostKravy(kod))
        return std::nullopt;
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    dotaz.prepare(QStringLiteral("SELECT 1 FROM pohyby WHERE ZVStat = :stat AND JCNARV = :cislo AND "
                                 "id_pohybu > :id LIMIT 1"));
    dotaz.bindValue(QStringLiteral(":stat"), oprava.ZvStatPrisunu);
    dotaz.bindValue(QStringLiteral(":cislo"), oprava.CisloPrisunu);
    dotaz.bindValue(QStringLiteral(":id"), oprava.IdPohybu);
    Otvor(dotaz);
    if (!dotaz.first())
        return std::nullopt;
    return TOdmietnutie{QStringLiteral("Zviera má po tomto prísune zapísaný ďalší pohyb. Prísun nemôžete zrušiť, "
                                       "zmeniť jeho dátum ani zviera, kým neopravíte neskorší pohyb !"),
                        titulok, titulok.isEmpty() ? TIkona::Ziadna : TIkona::Chyba, TPolePrisunu::ZvieraCislo};
}

std::optional<TOdmietnutie> KontrolaZrusenia(TDataModuleHlavny &dm, const TOpravaPrisunu &oprava, const QString &kod)
{
    if (dm.NajdiZviera2(oprava.ZvStatPrisunu, oprava.CisloPrisunu).Stav != TStavZvierata::NaAktualnejFarme)
        return TOdmietnutie{QStringLiteral("Zviera už nie je na farme. Nemôžete vymazať jeho prísun !"),
                            TitulokZmenyPrisunov, TIkona::Chyba, TPolePrisunu::Ziadne};
    return KontrolaNeskorsichPohybov(dm, oprava, kod, TitulokZmenyPrisunov);
}

QString UzitZamZHistorie(TDataModuleHlavny &dm, int idPohybu, const QString &stat, const QString &cislo)
{
    QSqlQuery dotaz(dm.ADOConnectionVuradeDE());
    dotaz.prepare(QStringLiteral(
        "SELECT UzitZam FROM pohyby WHERE id_pohybu = (SELECT max(id_pohybu) FROM pohyby WHERE id_pohybu <> :id AND\n"
        "  (ZvStat = :stat AND JCNARV = :cislo AND Udal_id in (30,32,33,37)\n"
        "   OR MaStat = :mstat AND MaJCNARV = :mcislo AND Udal_id in (1,2,6,27,28)))"));
    dotaz.bindValue(QStringLiteral(":id"), idPohybu);
    dotaz.bindValue(QStringLiteral(":stat"), stat);
    dotaz.bindValue(QStringLiteral(":cislo"), cislo);
    dotaz.bindValue(QStringLiteral(":mstat"), stat);
    dotaz.bindValue(QStringLiteral(":mcislo"), cislo);
    Otvor(dotaz);
    const QString uzitZam = dotaz.first() ? dotaz.value(0).toString() : QString();
    return JeUzitZam(uzitZam) ? uzitZam : QStringLiteral("0");
}

TSqlText PrikazOpravyPohybu(const TPrisun &prisun, const TKontextPrisunu &kontext, int idPohybu)
{
    const TZviera &z = prisun.Zviera;
    TSqlText sql("UPDATE pohyby SET    vlastnik_id = ");
    sql << SqlCislo(z.Vlastnik_ID) << ", " << "   datudal = " << SqlDatum(prisun.DatUdal) << ", "
        << "   pocisfarmy = " << SqlText(prisun.POCisFarmy) << ", " << "   postat = " << SqlText(prisun.POStat)
        << ", " << "   zvstat = " << SqlText(z.ZVStat) << ", " << "   jcnarv = " << SqlText(z.JCNARV) << ", "
        << "   luc = " << SqlText(z.LUC) << ", " << "   puc = " << SqlText(z.PUC) << ", "
        << "   povstat = " << SqlText(z.PovZVStat) << ", " << "   povnarv = " << SqlText(z.PovJCNARV) << ", ";
    // Slaughterhouse imports carry no birth date, as when recorded.
    if (!JeKodBitunku(kontext.Kod()))
        sql << "   datnar = " << SqlDatum(z.DatNar) << ", ";
    SqlPohlavieAPlemena(sql, z);
    if (PohybSUzitZam(z, kontext))
        sql << "   uzitzam = " << SqlText(z.UzitZam) << ", ";
    sql << "   kodpkrvi = " << SqlText(z.KodPKrvi) << ", " << "   otstat = " << SqlText(z.OtStat) << ", "
        << "   otjcnarv = " << SqlText(z.OtJCNARV) << ", " << "   otlinia = " << SqlText(z.OtLinia) << ", "
        << "   otregister =  " << SqlCislo(z.OtRegister) << ", " << "   mastat = " << SqlText(z.MaStat) << ", "
        << "   majcnarv = " << SqlText(z.MaJCNARV) << ", " << "   donorstat = " << SqlText(z.DonorStat) << ", "
        << "   donorjcnarv = " << SqlText(z.DonorJCNARV) << " " << "WHERE id_pohybu = " << SqlCislo(idPohybu);
    return sql;
}

QList<TSqlText> UlozOpravuPrisunu(TDataModuleHlavny &dm, const TPrisun &prisun, const TKontextPrisunu &kontext,
                                  const TOpravaPrisunu &oprava, const TZmenaZvierata &zmena)
{
    const QString kod = kontext.Kod();
    const bool udalostKravy = JeUdalostKravy(kod);
    QList<TSqlText> prikazy;
    TTransakcia transakcia(dm.ADOConnectionVuradeDE());
    // The checks saw the animals so: another workstation's save of them
    // since then is waited for, and makes this one try again.
    const TZviera &z = prisun.Zviera;
    QList<std::pair<QString, QString>> znacky{{oprava.ZvStatPrisunu, oprava.CisloPrisunu}};
    if (zmena.ZmenaZvierata)
        znacky.append({z.ZVStat, z.JCNARV});
    if (const auto matka = MatkaSUzitZam(prisun, kontext))
        znacky.append(*matka);
    ZamkniZvierata(dm.ADOConnectionVuradeDE(), znacky);
    const TZmenaZvierata teraz = KontrolaZmenyZvierata(dm, oprava, kontext, z.ZVStat, z.JCNARV);
    if (teraz.Odmietnutie || teraz.Zviera.Stav != zmena.Zviera.Stav ||
        (prisun.DatUdal != oprava.DatUdal && KontrolaNeskorsichPohybov(dm, oprava, kod, QString())))
        throw TChybaSql(TextZvieraZapisujeIne);
    const QSqlRecord pred = ZamknutyPohyb(dm, oprava.IdPohybu);
    if (zmena.ZmenaZvierata && !udalostKravy)
        Vykonaj(dm.ADOCommandPom, PrikazZvierata("Farma_ID", QStringLiteral("0"), oprava.ZvStatPrisunu,
                                                 oprava.CisloPrisunu), prikazy);
    Vykonaj(dm.ADOCommandPrisun, PrikazOpravyPohybu(prisun, kontext, oprava.IdPohybu), prikazy);
    // The register as the new arrival writes it; an animal still the same keeps its farm.
    for (const TSqlText &prikaz : PrikazyRegistra(prisun, kontext, zmena.Zviera.Stav, zmena.ZmenaZvierata))
        Vykonaj(dm.ADOCommandRegZv, prikaz, prikazy);
    ZapisUzitZamMatky(dm, prisun, kontext, prikazy);
    if (zmena.ZmenaZvierata && kod == QLatin1String("A1"))
        Vykonaj(dm.ADOCommandPom,
                PrikazZvierata("uzitzam", UzitZamZHistorie(dm, oprava.IdPohybu, oprava.ZvStatPrisunu,
                                                           oprava.CisloPrisunu),
                               oprava.ZvStatPrisunu, oprava.CisloPrisunu),
                prikazy);
    ZapisHistoriu(dm.ADOCommandPom2, AkciaOprava, pred, RiadokPohybu(dm.ADOConnectionVuradeDE(), oprava.IdPohybu));
    transakcia.Commit();
    return prikazy;
}

QList<TSqlText> ZrusPrisun(TDataModuleHlavny &dm, const TKontextPrisunu &kontext, const TOpravaPrisunu &oprava)
{
    QList<TSqlText> prikazy;
    TTransakcia transakcia(dm.ADOConnectionVuradeDE());
    // The register is restored only while the animal is where the checks saw it.
    ZamkniZvierata(dm.ADOConnectionVuradeDE(), {{oprava.ZvStatPrisunu, oprava.CisloPrisunu}});
    if (KontrolaZrusenia(dm, oprava, kontext.Kod()))
        throw TChybaSql(TextZvieraZapisujeIne);
    const QSqlRecord pred = ZamknutyPohyb(dm, oprava.IdPohybu);
    TSqlText zmazanie("DELETE FROM pohyby WHERE id_pohybu = ");
    zmazanie << SqlCislo(oprava.IdPohybu);
    Vykonaj(dm.ADOCommandPrisun, zmazanie, prikazy);
    if (const std::optional<TSqlText> prikaz = PrikazZruseniaVRegistri(dm, kontext, oprava))
        Vykonaj(dm.ADOCommandRegZv, *prikaz, prikazy);
    ZapisHistoriu(dm.ADOCommandPom2, AkciaZrusenie, pred, std::nullopt);
    transakcia.Commit();
    return prikazy;
}
