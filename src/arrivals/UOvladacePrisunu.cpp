#include "UOvladacePrisunu.h"

#include <QDateEdit>
#include <QLineEdit>

#include "DMHlavny.h"
#include "UOvladaceDB.h"
#include "UPrisun.h"
#include "USpravy.h"

double CitajPodiel(const QString &text)
{
    QString cislo = text;
    return CitajCislo(cislo.replace(QLatin1Char('.'), QLatin1Char(',')), FormatSQL).value_or(0);
}

QString TextPodielu(double podiel)
{
    return FormatujCislo(podiel, FormatSQL);
}

QString VzorPodielu()
{
    return QStringLiteral("\\d{0,3}([,.]\\d?)?");
}

TPodielyKrvi PodielyKrvi(const TOvladacePrisunu &o)
{
    TPodielyKrvi podiely;
    for (int i = 0; i < 4; ++i) {
        podiely.Plemena[i] = o.Plemena[i]->Kluc();
        podiely.Podiely[i] = CitajPodiel(o.Podiely[i]->text());
    }
    return podiely;
}

void PouziPravidloPodielu(const TOvladacePrisunu &o, int n)
{
    using TFokus = TVysledokPodielu::TFokus;
    const TVysledokPodielu vysledok = PravidloPodielu(n, PodielyKrvi(o));
    if (vysledok.ChybaNad100) {
        const TOdmietnutie chyba = ChybaPodieluNad100();
        UkazSpravu(chyba.Sprava, chyba.Titulok, chyba.Ikona);
    }
    if (vysledok.ChybaBezPlemena)
        UkazSpravu(QStringLiteral("Chyba: Podiel krvi zadaný a plemeno nezadané"), QString(), TIkona::Chyba);
    if (vysledok.NovyPodiel)
        o.Podiely[n - 1]->setText(TextPodielu(*vysledok.NovyPodiel));
    if (vysledok.VyprazdniPlemeno)
        o.Plemena[n - 1]->NastavKluc({});
    for (int i = vysledok.VyprazdniOd; i >= 1 && i <= 4; ++i) {
        o.Plemena[i - 1]->NastavKluc({});
        o.Podiely[i - 1]->clear();
    }
    switch (vysledok.Fokus) {
    case TFokus::Ziadny: break;
    case TFokus::Podiel: o.Podiely[n - 1]->setFocus(); break;
    case TFokus::Plemeno: o.Plemena[n - 1]->setFocus(); break;
    case TFokus::Farba: o.Farba->setFocus(); break;
    case TFokus::LiniaOtca: o.Linia->setFocus(); break;
    }
}

void ZobrazZRegistra(const TOvladacePrisunu &o, const TNajdeneZviera &zviera, bool sPodielmi)
{
    const auto text = [&zviera](const char *stlpec) { return zviera.Hodnota(QString::fromLatin1(stlpec)).toString(); };
    o.UsneCisloLave->setText(text("LUC"));
    o.UsneCisloPrave->setText(text("PUC"));
    o.PovodnyStat->NastavKluc(text("PovZVStat"));
    o.PovodneCislo->setText(text("PovJCNARV"));
    o.DatumNarodenia->setDate(DatumZRegistra(zviera.Hodnota(QStringLiteral("DatNar"))));
    o.Pohlavie->NastavHodnotu(text("Pohlavie"));
    const std::array<const char *, 5> plemena = {"Pl1", "Pl2", "Pl3", "Pl4", "Pl5"};
    const std::array<const char *, 4> podiely = {"pk1", "pk2", "pk3", "pk4"};
    for (int i = 0; i < 5; ++i) {
        o.Plemena[i]->NastavKluc(text(plemena[i]));
        const QVariant podiel = i < 4 ? zviera.Hodnota(QString::fromLatin1(podiely[i])) : QVariant();
        if (i < 4 && sPodielmi)
            o.Podiely[i]->setText(podiel.isNull() ? QString() : TextPodielu(podiel.toDouble()));
    }
    o.Farba->NastavKluc(text("KodFarby"));
    o.Linia->NastavKluc(text("Otlinia"));
    o.OtecRegister->setText(text("otregister"));
    o.PodielKrvi->NastavKluc(text("KodPKrvi"));
    o.MatkaStat->NastavKluc(text("MaStat"));
    o.MatkaCislo->setText(text("MaJCNARV"));
    o.OtecStat->NastavKluc(text("OtStat"));
    o.OtecCislo->setText(text("OtJCNARV"));
}

void PouziNastavenie(const TOvladacePrisunu &o, const TStavOvladacov &stav)
{
    o.Pohlavie->setEnabled(stav.Pohlavie);
    for (QWidget *w : std::initializer_list<QWidget *>{o.DatumNarodenia, o.Plemena[0], o.Plemena[1], o.Plemena[2],
                                                       o.Plemena[3], o.Plemena[4], o.Podiely[0], o.Podiely[1],
                                                       o.Podiely[2], o.Podiely[3], o.Linia, o.OtecRegister,
                                                       o.MatkaStat, o.MatkaCislo, o.Farba})
        w->setEnabled(stav.UdajeZvierata);
    o.FarmaPrisunu->setEnabled(stav.FarmaPrisunu);
    o.NajdiFarmu->setEnabled(stav.FarmaPrisunu);
    o.StatPrisunu->setEnabled(stav.StatPrisunu);
    o.PovodnyStat->setEnabled(stav.PovodnaZnacka);
    o.PovodneCislo->setEnabled(stav.PovodnaZnacka);
    o.DonorkaStat->setEnabled(stav.Donorka);
    o.DonorkaCislo->setEnabled(stav.Donorka);
    o.Majitel->setEnabled(stav.Majitel);
    o.UzitZam->setEnabled(stav.UzitZam);
    if (stav.UzitZam)
        o.UzitZam->setTitle(stav.UzitZamMatky ? QStringLiteral("Úžitkové zameranie matky")
                                              : QStringLiteral("Úžitkové zameranie kravy"));
}

void OpustRegisterOtca(QLineEdit *register_)
{
    const QString text = register_->text().trimmed();
    if (CisloRegistraOtca(text).value_or(0) == 0) {
        UkazSpravu(QStringLiteral("Nekorektne uvedené číslo NARV !"), QStringLiteral("Prísun"), TIkona::Chyba);
        return;
    }
    if (text.size() < 3)
        register_->setText(text.rightJustified(3, QLatin1Char('0')));
}

bool PotvrdMatku(TDataModuleHlavny &dm, const TNajdeneZviera &matka, const QString &titulok)
{
    const auto otazka = [&titulok](const QString &text) {
        return UkazSpravu(text, titulok, TIkona::Informacia, TTlacidla::AnoNie, TOdpoved::Ano) == TOdpoved::Ano;
    };
    switch (matka.Stav) {
    case TStavZvierata::MimoRegistra:
    case TStavZvierata::MimoFariem:
        return otazka(QStringLiteral("Matka nie je na farme. Je to správne  ? "));
    case TStavZvierata::NaInejFarme:
        return otazka(QStringLiteral("Matka je na farme ") +
                      dm.CisloFarmy(matka.Hodnota(QStringLiteral("Farma_ID"))).value_or(QString()) +
                      QStringLiteral(". Je to správne  ? "));
    case TStavZvierata::NaAktualnejFarme:
        break;
    }
    return true;
}
