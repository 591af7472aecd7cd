/*
 * While an instance lives, it is installed as the message seam. Ukaz, VyberSubor and SpustiOkno
 * each take their answer from the front of a queue (Odpovede, Subory, Okna). Anything that arrives
 * with nothing queued is noted in Necakane and gets a default. Zaznam, Dialogy, Ukazane and
 * Priebehy record what the program showed. Vymaz clears only these records.
 */
#include "SkriptovaneSpravy.h"

TSkriptovaneSpravy::TSkriptovaneSpravy()
{
    NastavSpravy(this);
}

TSkriptovaneSpravy::~TSkriptovaneSpravy()
{
    // Sets the seam to null rather than back to the one in force before construction.
    NastavSpravy(nullptr);
}

namespace {

// Whether a box with these buttons offers the answer. For example, AnoNie with Zrusit gives false.
bool Ponuka(TTlacidla tlacidla, TOdpoved odpoved)
{
    switch (tlacidla) {
    case TTlacidla::OK: return odpoved == TOdpoved::OK;
    case TTlacidla::AnoNie: return odpoved == TOdpoved::Ano || odpoved == TOdpoved::Nie;
    case TTlacidla::AnoNieZrusit:
        return odpoved == TOdpoved::Ano || odpoved == TOdpoved::Nie || odpoved == TOdpoved::Zrusit;
    }
    return false;
}

} // namespace

TOdpoved TSkriptovaneSpravy::Ukaz(const TSprava &sprava)
{
    Zaznam << sprava;
    // A message with only OK takes no queued answer, so Odpovede stays lined up with the real
    // questions.
    if (sprava.Tlacidla == TTlacidla::OK)
        return TOdpoved::OK;
    if (Odpovede.isEmpty()) {
        // The message's default is returned so the program carries on, and Necakane shows the
        // question.
        Necakane << sprava.Text;
        return sprava.Predvolena;
    }
    const TOdpoved odpoved = Odpovede.takeFirst();
    // A real box has no button for it: the test prepared the wrong answer.
    if (!Ponuka(sprava.Tlacidla, odpoved))
        Necakane << sprava.Text + QStringLiteral(" (odpoveď bez tlačidla)");
    return odpoved;
}

void TSkriptovaneSpravy::UkazSubor(const QString &subor)
{
    // For example, a file shown after two messages is recorded as (subor, 2), so a test can check
    // what came before it.
    Ukazane << qMakePair(subor, Zaznam.size());
}

QString TSkriptovaneSpravy::VyberSubor(const TSuborovyDialog &dialog)
{
    Dialogy << dialog;
    if (Subory.isEmpty()) {
        Necakane << dialog.Titulok;
        // With no queued file, the program gets an empty path.
        return {};
    }
    return Subory.takeFirst();
}

int TSkriptovaneSpravy::SpustiOkno(QDialog &okno)
{
    if (Okna.isEmpty()) {
        Necakane << QStringLiteral("okno bez odpovede");
        return 0;  // QDialog::Rejected, as Esc would leave it
    }
    // Removes the front answer and runs it on the window.
    return Okna.takeFirst()(okno);
}

QStringList TSkriptovaneSpravy::Texty() const
{
    QStringList texty;
    for (const TSprava &s : Zaznam)
        texty << s.Text;
    return texty;
}

void TSkriptovaneSpravy::Vymaz()
{
    // Leaves Odpovede, Subory, Okna and CakajPriPriebehu as they are, so answers queued for the
    // next step survive.
    Zaznam.clear();
    Dialogy.clear();
    Necakane.clear();
    Ukazane.clear();
    Priebehy.clear();
}

bool TSkriptovaneSpravy::Priebeh(const QString &text, int percento)
{
    Priebehy << qMakePair(text, percento);
    return CakajPriPriebehu;
}
