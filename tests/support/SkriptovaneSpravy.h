#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "USpravy.h"

// Stands in for every message box, file dialog and window asking for a
// choice while it lives: records each message, answers questions, file
// dialogs and windows from queues, and notes every question, dialog or window
// it had no answer for, and every answer that the question's buttons do not
// offer.
class TSkriptovaneSpravy final : public TRozhranieSprav
{
public:
    TSkriptovaneSpravy();
    ~TSkriptovaneSpravy() override;

    TOdpoved Ukaz(const TSprava &sprava) override;
    QString VyberSubor(const TSuborovyDialog &dialog) override;
    void UkazSubor(const QString &subor) override;
    int SpustiOkno(QDialog &okno) override;
    // A wait with progress is recorded, and cancelled at once unless the
    // test waits for a server that comes back.
    bool Priebeh(const QString &text, int percento) override;

    QStringList Texty() const;
    void Vymaz();

    QList<TSprava> Zaznam;
    QList<TSuborovyDialog> Dialogy;
    QList<TOdpoved> Odpovede;
    QStringList Subory;
    // Each runs the next window asking for a choice as its user would and
    // returns the window's result (OdpovedeOknam.h makes them).
    QList<std::function<int(QDialog &)>> Okna;
    // Each file shown and how many messages had been shown before it.
    QList<QPair<QString, qsizetype>> Ukazane;
    QStringList Necakane;
    QList<QPair<QString, int>> Priebehy;
    bool CakajPriPriebehu = false;
};
