// The main window's commands that keep the database: backups, restore,
// updates and the cleaning.
#include <QApplication>
#include <QDateTime>
#include <QDir>

#include "DMHlavny.h"
#include "FHlavny.h"
#include "FHlavnyDialogy.h"
#include "USpravy.h"
#include "UUdrzba.h"

void TFormHlavny::ZalohaDatabazy1Click()
{
    // The same title is used by every message of this command.
    const QString titulok = QStringLiteral("Záloha databázy");
    // A stopped server is mended by the error boundary before anything is asked.
    m_dm.OverSpojenie();
    // Any answer other than Ano, including closing the box, ends the command.
    if (UkazSpravu(QStringLiteral("Chceš zálohovať databázu ? "), titulok, TIkona::Informacia, TTlacidla::AnoNie,
                   TOdpoved::Nie) != TOdpoved::Ano)
        return;
    // Each setOverrideCursor needs a matching restore, so every return below restores the cursor
    // first. Otherwise the wait cursor would stay.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString adresar = AdresarZaloh(m_dm.Nastavenia());
    // The folder is created so the save dialog can open in it.
    QDir().mkpath(adresar);
    const QString subor = Spravy().VyberSubor({true, QStringLiteral("Záloha databázy programu VuradeDE"),
                                              QDir(adresar).filePath(QStringLiteral("*.sql")),
                                              QStringLiteral("SQL script (*.sql);;všetky súbory (*.*)"), {}});
    // An empty name means the dialog was cancelled.
    if (subor.isEmpty()) {
        QApplication::restoreOverrideCursor();
        return;
    }
    try {
        ZalohujDatabazu(m_dm, TNastrojeDB::Najdi(), SPriponouSql(subor));
    } catch (const TChyba &chyba) {
        QApplication::restoreOverrideCursor();
        UkazSpravu(QStringLiteral("Záloha databázy zlyhala: ") + chyba.Text(), titulok, TIkona::Chyba);
        return;
    }
    QApplication::restoreOverrideCursor();
    UkazSpravu(QStringLiteral("Záloha databázy prebehla úspešne."), titulok, TIkona::Informacia);
}

// Runs the automatic backup without asking. A failure is shown as a warning and the program
// carries on.
void TFormHlavny::AutomatickaZaloha()
{
    m_dm.OverSpojenie();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The `::` calls the free function of the same name, not this member, which would otherwise
    // recurse.
    try {
        ::AutomatickaZaloha(m_dm, TNastrojeDB::Najdi(), AdresarAutomatickychZaloh(m_dm.Nastavenia()),
                            QDate::currentDate());
    } catch (const TChyba &chyba) {
        QApplication::restoreOverrideCursor();
        UkazSpravu(QStringLiteral("Automatická záloha databázy zlyhala: ") + chyba.Text(),
                   QStringLiteral("Záloha databázy"), TIkona::Varovanie);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TFormHlavny::ObnovaDatabazy1Click()
{
    NacitajZoSuboru(TDruhSkriptu::Zaloha);
}

void TFormHlavny::FariemSlovenska1Click()
{
    NacitajZoSuboru(TDruhSkriptu::FarmySlovenska);
}

void TFormHlavny::AktualCiselnikovClick()
{
    NacitajZoSuboru(TDruhSkriptu::Ciselniky);
}

// Serves the restore and both updates. NacitanieSkriptu supplies each kind's question, titles,
// default file, filter and failure text.
void TFormHlavny::NacitajZoSuboru(TDruhSkriptu druh)
{
    const TNacitanieSkriptu &nacitanie = NacitanieSkriptu(druh);
    // The default answer comes from the kind's texts.
    if (UkazSpravu(nacitanie.Otazka, nacitanie.Titulok, TIkona::Informacia, TTlacidla::AnoNie,
                   nacitanie.Predvolena) != TOdpoved::Ano)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString adresar = AdresarZaloh(m_dm.Nastavenia());
    QDir().mkpath(adresar);
    TSuborovyDialog dialog{false, nacitanie.TitulokDialogu, QDir(adresar).filePath(nacitanie.PredvolenySubor),
                           nacitanie.Filter, {}};
    // A restore offers the automatic backups too.
    if (druh == TDruhSkriptu::Zaloha)
        dialog.Miesta << AdresarAutomatickychZaloh(m_dm.Nastavenia());
    // An empty path means the dialog was cancelled, so the cursor is restored and nothing is
    // loaded.
    const QString subor = Spravy().VyberSubor(dialog);
    if (subor.isEmpty()) {
        QApplication::restoreOverrideCursor();
        return;
    }
    // The state before the change is kept under a name of its own among the automatic backups.
    const QString poistna = NovaPoistnaZaloha(AdresarAutomatickychZaloh(m_dm.Nastavenia()), druh,
                                              QDateTime::currentDateTime());
    try {
        ::NacitajSkript(m_dm, TNastrojeDB::Najdi(), druh, subor, poistna);
    } catch (const TChyba &chyba) {
        QApplication::restoreOverrideCursor();
        UkazSpravu(nacitanie.Zlyhala + chyba.Text(), nacitanie.Titulok, TIkona::Chyba);
        return;
    }
    QApplication::restoreOverrideCursor();
    UkazSpravu(SpravaPoNacitani(druh, poistna), nacitanie.Titulok, TIkona::Informacia);
    // Only a successful load reaches UkonciBezZalohy. A cancel or failure leaves the window
    // running.
    UkonciBezZalohy();
}

void TFormHlavny::Cisteniedatabazy1Click()
{
    const QString titulok = QStringLiteral("Čistenie databázy");
    // Cleaning opens only after the user answers Ano. Any other answer gets the advice and stops.
    if (UkazSpravu(QStringLiteral("Pred spustením čistenia databázy sa odporúča zálohovať momentálny stav databázy. "
                                  "Bola vykonaná záloha databázy? "),
                   titulok, TIkona::Informacia, TTlacidla::AnoNie, TOdpoved::Nie) != TOdpoved::Ano) {
        UkazSpravu(QStringLiteral("Vykonajte najprv zálohu databázy. "), titulok, TIkona::Informacia);
        return;
    }
    m_dialogy->FormCistenieDatabazy.exec();
}
