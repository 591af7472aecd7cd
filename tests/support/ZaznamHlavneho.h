#pragma once

#include <QStringList>

#include "USpolocne.h"

// Stands in for the main window in a test of a dialog: records which of its
// services the dialog calls, in order.
class TZaznamHlavneho final : public TSpolocneUdaje
{
public:
    void ZmenAktFarmu(const QString &cisFarmy) override { Volania << QStringLiteral("ZmenAktFarmu ") + cisFarmy; }
    void ZobrazAktFarmu() override { Volania << QStringLiteral("ZobrazAktFarmu"); }
    void SkryPohlady() override { Volania << QStringLiteral("SkryPohlady"); }
    void NastavPriradenieMajitela() override { Volania << QStringLiteral("NastavPriradenieMajitela"); }
    void NacitajStrom() override { Volania << QStringLiteral("NacitajStrom"); }

    QStringList Volania;
};
