#pragma once

#include <QList>
#include <QStringList>

#include "USpravy.h"

// Stands in for every message box and file dialog while it lives: records
// each message, answers questions and file dialogs from queues, and notes
// every question or dialog it had no answer for, and every answer that the
// question's buttons do not offer.
class TSkriptovaneSpravy final : public TRozhranieSprav
{
public:
    TSkriptovaneSpravy();
    ~TSkriptovaneSpravy() override;

    TOdpoved Ukaz(const TSprava &sprava) override;
    QString VyberSubor(const TSuborovyDialog &dialog) override;
    void UkazSubor(const QString &subor) override;
    // A wait with progress is recorded, and cancelled at once unless the
    // test waits for a server that comes back.
    bool Priebeh(const QString &text, int percento) override;

    QStringList Texty() const;
    void Vymaz();

    QList<TSprava> Zaznam;
    QList<TSuborovyDialog> Dialogy;
    QList<TOdpoved> Odpovede;
    QStringList Subory;
    // Each file shown and how many messages had been shown before it.
    QList<QPair<QString, qsizetype>> Ukazane;
    QStringList Necakane;
    QList<QPair<QString, int>> Priebehy;
    bool CakajPriPriebehu = false;
};
