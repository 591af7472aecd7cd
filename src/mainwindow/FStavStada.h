#pragma once

#include <QDate>
#include <QWidget>

#include "UStavStada.h"

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTextDocument;
class TDataModuleHlavny;

// The farm view's "Stav stáda" tab: the herd at each month's end by sex,
// the movements of each month by kind (a click on a bar lists them), the
// herd today by age class; each chart with its numbers on hover and its
// "Uložiť ako obrázok" (PNG or PDF).
class TFrameStavStada : public QWidget
{
    Q_OBJECT

public:
    TFrameStavStada(TDataModuleHlavny &dm, QWidget *parent = nullptr);

    // Reads the farm's movements and draws the charts as of `dnes`.
    void Zobraz(int farmaId, const QDate &dnes);
    const TStavStada &Stav() const { return m_stav; }

    // The three charts as drawn.
    QChartView *GrafStavu() const { return ChartViewStav; }
    QChartView *GrafPohybov() const { return ChartViewPohyby; }
    QChartView *GrafVeku() const { return ChartViewVek; }

    // The chart drawn into a PNG or PDF file, by the file's suffix. Throws TChyba.
    static void UlozObrazok(QChartView *graf, const QString &subor);
    // The farm's three charts as of `dnes` on a page of their own at the
    // document's end (the inspection pack). Throws TChybaSql.
    static void PridajDoDokumentu(QTextDocument &dokument, TDataModuleHlavny &dm, int farmaId, const QDate &dnes);

signals:
    // A bar of the movements' chart clicked: that month's movements of that kind.
    void PohybyDruhu(const QDate &mesiac, TDruhPohybu druh);

private:
    QWidget *Graf(QChartView *&graf, const char *meno, const QString &nazovSuboru);
    void ZobrazHodnotu(QChartView *graf, bool nad, const QString &text);
    void UlozObrazokClick(QChartView *graf, const QString &nazovSuboru);
    void KresliStav();
    void KresliPohyby();
    void KresliVek();

    TDataModuleHlavny &m_dm;
    TStavStada m_stav;
    QStringList m_mesiace;  // the months' captions

    QChartView *ChartViewStav;
    QChartView *ChartViewPohyby;
    QChartView *ChartViewVek;
    QLabel *LabelHodnota;
};
