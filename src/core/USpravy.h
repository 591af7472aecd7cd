#pragma once

#include <QString>
#include <QStringList>
#include <concepts>
#include <functional>

class QDialog;

// Every message box and file dialog of the program, every window that asks
// for a choice (a picker, a report's set-up), and a written file shown to the
// user, goes through this seam:
// the program shows real Qt dialogs, tests install a scripted stand-in that
// records each message and answers questions from a queue.

enum class TIkona { Ziadna, Informacia, Varovanie, Chyba, Otazka };
enum class TTlacidla { OK, AnoNie, AnoNieZrusit };
enum class TOdpoved { OK, Ano, Nie, Zrusit };

struct TSprava
{
    QString Text;
    QString Titulok;
    TIkona Ikona = TIkona::Informacia;
    TTlacidla Tlacidla = TTlacidla::OK;
    TOdpoved Predvolena = TOdpoved::OK;
};

struct TSuborovyDialog
{
    bool Ulozit = false;   // save dialog, otherwise open dialog
    QString Titulok;
    QString Subor;         // initial directory and file name
    QString Filter;        // Qt filter text, e.g. "SQL script (*.sql);;všetky súbory (*.*)"
    QStringList Miesta;    // folders offered beside the system's places
};

class TRozhranieSprav
{
public:
    virtual ~TRozhranieSprav() = default;
    virtual TOdpoved Ukaz(const TSprava &sprava) = 0;
    // The chosen file's path, or empty when the dialog was cancelled.
    virtual QString VyberSubor(const TSuborovyDialog &dialog) = 0;
    // Runs a window that asks for a choice (a picker, a report's set-up) to its
    // end and returns its QDialog result; without windows it is rejected.
    virtual int SpustiOkno(QDialog &okno);
    // Shows a file the program wrote (the desktop's viewer opens it); without
    // windows nothing is shown.
    virtual void UkazSubor(const QString &) {}
    // Progress of a long wait (0 to 100; 100 or an empty text ends it).
    // Returns false when the user cancelled the wait.
    virtual bool Priebeh(const QString &text, int percento)
    {
        Q_UNUSED(text);
        Q_UNUSED(percento);
        return true;
    }
};

// The seam in force: the program's own (the Qt dialogs once PouziDialogySprav
// installed them, else the log) unless a test installed a stand-in.
TRozhranieSprav &Spravy();
// Installs a stand-in (nullptr restores the program's own).
void NastavSpravy(TRozhranieSprav *spravy);
// Makes `spravy` the program's own; a stand-in in force stays.
void NastavPredvoleneSpravy(TRozhranieSprav &spravy);

TOdpoved UkazSpravu(const QString &text, const QString &titulok, TIkona ikona,
                    TTlacidla tlacidla = TTlacidla::OK, TOdpoved predvolena = TOdpoved::OK);
// The error box of a failed action: "Chyba: " and the server's message.
void UkazChybu(const QString &sprava, const QString &titulok = QStringLiteral("Chyba"));

// How the program connects again after its connection to the database was
// lost (the data module sets it; empty: it cannot). Throws TChyba.
void NastavObnovuSpojenia(std::function<void()> obnova);

// The one error boundary of slots and exit handlers: runs the action, and a
// failure of the program that escapes it is shown as "Chyba: " + its text
// under the caption given instead of leaving the slot. A lost connection to
// the database is told in Slovak and mended (NastavObnovuSpojenia); then an
// action that only read runs once more, and one that was writing is
// reported as not saved. Returns whether the action ran to its end.
bool Chranene(const std::function<void()> &akcia, const QString &titulok = QStringLiteral("Chyba"));
// A slot for connect() that runs its handler through Chranene: every slot of
// a window is connected through it (tools/sloty_bez_hranice checks that). The
// handler takes the signal's leading arguments it names, or none.
template <typename F>
auto ChranenaObsluha(F obsluha, const QString &titulok = QStringLiteral("Chyba"))
{
    return [obsluha, titulok](auto &&...argumenty)
        requires std::invocable<const F &, decltype(argumenty)...>
    {
        Chranene([&] { obsluha(argumenty...); }, titulok);
    };
}
