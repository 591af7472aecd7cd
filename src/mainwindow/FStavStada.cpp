/*
 * Draws three charts of one farm's herd from a single StavStada read: the head count at each
 * month's end stacked by sex, the monthly movements by kind with arrivals above the axis and
 * departures below it, and today's herd by age class. Hovering a bar shows its value in a bubble
 * and in LabelHodnota. Clicking a movement bar emits PohybyDruhu with its month and kind. Each
 * chart can be saved as PNG or PDF, and PridajDoDokumentu puts all three as images on a new page
 * of a text document. Zobraz must run before any hover, since the handlers index m_stav.
 */
#include "FStavStada.h"

#include <algorithm>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>
#include <QValueAxis>

#include "DMHlavny.h"
#include "UChyba.h"
#include "UOvladanie.h"
#include "USpravy.h"

namespace {

// The colours of the sexes, shared by the stock chart and the age chart.
const QColor farbaSamic(0xD9, 0x5F, 0x7F);
const QColor farbaSamcov(0x3C, 0x78, 0xB4);
// Arrivals in greens, departures in reds and greys.
const QColor farbyDruhov[PocetDruhovPohybu] = {QColor(0x2E, 0x8B, 0x57), QColor(0x6B, 0xB3, 0x4A), QColor(0xA8, 0xD0, 0x8D),
                                              QColor(0xE0, 0x8A, 0x1E), QColor(0xB2, 0x22, 0x22), QColor(0x55, 0x55, 0x55),
                                              QColor(0xA0, 0xA0, 0xA0)};

// The chart's bubble with the value of the bar under the pointer.
QLabel *Bublina(QChartView *graf)
{
    // Graf creates exactly one QLabel directly on the viewport, the bubble, and this lookup finds
    // it.
    return graf->viewport()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

QBarSet *Sada(const QString &nazov, const QColor &farba)
{
    auto *sada = new QBarSet(nazov);
    sada->setColor(farba);
    // The border is the fill colour darkened by a factor of 1.2.
    sada->setBorderColor(farba.darker(120));
    return sada;
}

// A new chart of the series over the categories, its axis from `dole` to
// `hore` (rounded), in place of the view's old one.
void NovyGraf(QChartView *graf, const QString &titulok, QAbstractBarSeries *seria, const QStringList &kategorie,
              int dole, int hore)
{
    // A fresh chart is built on each draw. Replacing and deleting the old one also drops its
    // series, bar sets and their hover connections.
    auto *chart = new QChart;
    chart->setTitle(titulok);
    chart->addSeries(seria);
    auto *x = new QBarCategoryAxis(chart);
    x->append(kategorie);
    // More than 12 captions, such as the months, are turned vertical and shrunk to 80% of their
    // size.
    if (kategorie.size() > 12) {
        x->setLabelsAngle(-90);
        QFont pismo = x->labelsFont();
        pismo.setPointSizeF(pismo.pointSizeF() * 0.8);
        x->setLabelsFont(pismo);
    }
    auto *y = new QValueAxis(chart);
    // Integer labels: a fractional tick is printed as a whole number.
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    seria->attachAxis(x);
    seria->attachAxis(y);
    // The top is kept at least one above the bottom, so an empty herd (0 to 0) still gets an axis
    // of 0 to 1.
    y->setRange(dole, std::max(hore, dole + 1));
    y->applyNiceNumbers();
    // Whole animals: a small herd's axis gets a line per head, not fractions
    // that its captions would round to the same number twice.
    if (const int rozsah = qRound(y->max() - y->min()); rozsah < y->tickCount() - 1)
        y->setTickCount(rozsah + 1);
    // A chart of few categories is narrow: its legend goes under it.
    chart->legend()->setAlignment(kategorie.size() > 12 ? Qt::AlignRight : Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    QChart *stary = graf->chart();
    graf->setChart(chart);
    // setChart does not delete the previous chart, so it is deleted here, after the swap.
    delete stary;
}

} // namespace

TFrameStavStada::TFrameStavStada(TDataModuleHlavny &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FrameStavStada"));
    LabelHodnota = Pomenovany("LabelHodnota", new QLabel(this));
    LabelHodnota->setText(QStringLiteral("Ukážte myšou na stĺpec grafu; klik na stĺpec pohybov ich ukáže v zozname pohybov."));
    auto *rozlozenie = new QGridLayout(this);
    // The two charts by months get the width their 24 captions need.
    rozlozenie->addWidget(Graf(ChartViewStav, "ChartViewStav", QStringLiteral("Stav_stada")), 0, 0);
    rozlozenie->addWidget(Graf(ChartViewVek, "ChartViewVek", QStringLiteral("Stado_podla_veku")), 0, 1);
    rozlozenie->addWidget(Graf(ChartViewPohyby, "ChartViewPohyby", QStringLiteral("Pohyby_po_mesiacoch")), 1, 0, 1, 2);
    rozlozenie->addWidget(LabelHodnota, 2, 0, 1, 2);
    // The wide column holds the stock chart and half of the movement chart, which spans both
    // columns.
    rozlozenie->setColumnStretch(0, 3);
    rozlozenie->setColumnStretch(1, 1);
    rozlozenie->setRowStretch(0, 1);
    rozlozenie->setRowStretch(1, 1);
}

// Builds a frame with the chart view, its save button and a hidden bubble, and stores the view
// through the reference into the member. The control names come from the view's name:
// "ChartViewStav" yields "ButtonUlozStav" and "LabelBublinaStav".
QWidget *TFrameStavStada::Graf(QChartView *&graf, const char *meno, const QString &nazovSuboru)
{
    auto *ramec = new QWidget(this);
    graf = Pomenovany(meno, new QChartView(new QChart, ramec));
    graf->setRenderHint(QPainter::Antialiasing);
    graf->setMinimumHeight(180);
    const auto menoOvladaca = [meno](const QString &druh) {
        return QString::fromLatin1(meno).replace(QStringLiteral("ChartView"), druh);
    };
    auto *uloz = Pomenovany(qPrintable(menoOvladaca(QStringLiteral("ButtonUloz"))),
                            new QPushButton(QStringLiteral("Uložiť ako obrázok"), ramec));
    // The value beside the pointer sits in the chart itself and lets the
    // mouse through: a tooltip window that came under the pointer would
    // take the click meant for the bar.
    auto *bublina = Pomenovany(qPrintable(menoOvladaca(QStringLiteral("LabelBublina"))), new QLabel(graf->viewport()));
    // The bubble lets mouse events through to the bars beneath it.
    bublina->setAttribute(Qt::WA_TransparentForMouseEvents);
    bublina->setPalette(QToolTip::palette());
    bublina->setFont(QToolTip::font());
    bublina->setAutoFillBackground(true);
    bublina->setFrameShape(QFrame::Box);
    bublina->setMargin(2);
    bublina->hide();
    auto *v = new QVBoxLayout(ramec);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(graf, 1);
    v->addWidget(uloz, 0, Qt::AlignRight);
    QChartView *g = graf;
    // Each button saves its own chart under a default file name, such as "Stav_stada".
    connect(uloz, &QPushButton::clicked, this, ChranenaObsluha([this, g, nazovSuboru] { UlozObrazokClick(g, nazovSuboru); }));
    return ramec;
}

void TFrameStavStada::Zobraz(int farmaId, const QDate &dnes)
{
    // m_stav holds the read data for all later draws and hovers. m_mesiace holds the month
    // captions (two-digit month and year) that the stock and movement charts share.
    m_stav = StavStada(m_dm.ADOConnectionVuradeDE(), farmaId, dnes);
    m_mesiace.clear();
    for (const TMesiacStada &m : std::as_const(m_stav.Mesiace))
        m_mesiace << m.Mesiac.toString(QStringLiteral("MM/yy"));
    KresliStav();
    KresliPohyby();
    KresliVek();
}

void TFrameStavStada::ZobrazHodnotu(QChartView *graf, bool nad, const QString &text)
{
    QLabel *bublina = Bublina(graf);
    // A hidden tab's chart is still told of the pointer when its scene changes.
    if (!nad || !isVisible()) {
        bublina->hide();
        return;
    }
    LabelHodnota->setText(text);
    bublina->setText(text);
    bublina->adjustSize();
    // Above and to the right of the pointer, within the chart.
    const QSize miesto = graf->viewport()->size() - bublina->size();
    const QPoint bod = graf->viewport()->mapFromGlobal(QCursor::pos()) + QPoint(12, -bublina->height() - 4);
    // std::clamp needs its lower bound no greater than its upper one. The max with 0 keeps that
    // true when the bubble is larger than the chart, and the bubble is then pinned to the
    // top-left.
    bublina->move(std::clamp(bod.x(), 0, std::max(0, miesto.width())), std::clamp(bod.y(), 0, std::max(0, miesto.height())));
    bublina->show();
}

void TFrameStavStada::KresliStav()
{
    // Stacked bars: females at the bottom of each month's bar, males on top.
    auto *seria = new QStackedBarSeries;
    QBarSet *samice = Sada(QStringLiteral("samice"), farbaSamic);
    QBarSet *samce = Sada(QStringLiteral("samce"), farbaSamcov);
    for (const TMesiacStada &m : std::as_const(m_stav.Mesiace)) {
        samice->append(m.Samice);
        samce->append(m.Samce);
    }
    seria->append({samice, samce});
    // The top of a stacked bar is the month's total, so the axis is scaled to the largest total.
    int najviac = 0;
    for (const TMesiacStada &m : std::as_const(m_stav.Mesiace))
        najviac = std::max(najviac, m.Samice + m.Samce);
    for (QBarSet *sada : {samice, samce})
        connect(sada, &QBarSet::hovered, this, ChranenaObsluha([this, sada](bool nad, int i) {
            // The hovered index is the month's position in m_stav.Mesiace, the same order the sets
            // were filled in.
            const TMesiacStada &m = m_stav.Mesiace[i];
            ZobrazHodnotu(ChartViewStav, nad, QStringLiteral("%1 %2: %3 (spolu %4)")
                                   .arg(m_stav.Mesiace[i].Mesiac.toString(QStringLiteral("MM/yyyy")), sada->label())
                                   .arg(int(sada->at(i)))
                                   .arg(m.Samice + m.Samce));
        }));
    NovyGraf(ChartViewStav, QStringLiteral("Počet zvierat na farme na konci mesiaca (tento mesiac k dnešku)"), seria,
             m_mesiace, 0, najviac);
}

void TFrameStavStada::KresliPohyby()
{
    // Arrivals above the axis, departures below it.
    auto *seria = new QStackedBarSeries;
    // The largest monthly sum on each side sets the axis. A month with arrivals of 3 and 2 and
    // departures of 4 gives an axis from -4 to 5 before rounding.
    int prisunov = 0, odsunov = 0;
    for (const TMesiacStada &m : std::as_const(m_stav.Mesiace)) {
        int p = 0, o = 0;
        for (int d = 0; d < PocetDruhovPohybu; ++d)
            (JePrisun(TDruhPohybu(d)) ? p : o) += m.Pohyby[d];
        prisunov = std::max(prisunov, p);
        odsunov = std::max(odsunov, o);
    }
    for (int d = 0; d < PocetDruhovPohybu; ++d) {
        const auto druh = TDruhPohybu(d);
        QBarSet *sada = Sada(NazovDruhu(druh), farbyDruhov[d]);
        for (const TMesiacStada &m : std::as_const(m_stav.Mesiace))
            sada->append(JePrisun(druh) ? m.Pohyby[d] : -m.Pohyby[d]);
        seria->append(sada);
        connect(sada, &QBarSet::hovered, this, ChranenaObsluha([this, druh](bool nad, int i) {
            ZobrazHodnotu(ChartViewPohyby, nad, QStringLiteral("%1 %2: %3")
                                   .arg(m_stav.Mesiace[i].Mesiac.toString(QStringLiteral("MM/yyyy")), NazovDruhu(druh))
                                   .arg(m_stav.Mesiace[i].Pohyby[int(druh)]));
        }));
        // A click emits the month and kind of the bar, whichever side of the axis it is on.
        connect(sada, &QBarSet::clicked, this,
                ChranenaObsluha([this, druh](int i) { emit PohybyDruhu(m_stav.Mesiace[i].Mesiac, druh); }));
    }
    NovyGraf(ChartViewPohyby, QStringLiteral("Prísuny (nad osou) a odsuny (pod osou) po mesiacoch"), seria, m_mesiace,
             -odsunov, prisunov);
}

void TFrameStavStada::KresliVek()
{
    // Bars of each age class stand side by side rather than stacked.
    auto *seria = new QBarSeries;
    QBarSet *samice = Sada(QStringLiteral("samice"), farbaSamic);
    QBarSet *samce = Sada(QStringLiteral("samce"), farbaSamcov);
    QStringList triedy;
    int najviac = 0;
    for (int t = 0; t < PocetVekovychTried; ++t) {
        samice->append(m_stav.VekSamice[t]);
        samce->append(m_stav.VekSamce[t]);
        // Since bars are not stacked, the axis needs only the tallest single bar.
        najviac = std::max({najviac, m_stav.VekSamice[t], m_stav.VekSamce[t]});
        triedy << NazovVekovejTriedy(t);
    }
    seria->append({samice, samce});
    for (QBarSet *sada : {samice, samce})
        connect(sada, &QBarSet::hovered, this, ChranenaObsluha([this, sada](bool nad, int i) {
            ZobrazHodnotu(ChartViewVek, nad, QStringLiteral("%1, %2 mesiacov: %3").arg(sada->label(), NazovVekovejTriedy(i))
                                   .arg(int(sada->at(i))));
        }));
    NovyGraf(ChartViewVek, QStringLiteral("Stádo dnes podľa veku (mesiace)"), seria, triedy, 0, najviac);
}

// A ".pdf" name in any letter case gives an A4 landscape page at 150 dpi with the chart drawn to
// fill it. Any other name is written as PNG content whatever its extension. A failure at begin,
// end or save throws TChyba with the path in native form.
void TFrameStavStada::UlozObrazok(QChartView *graf, const QString &subor)
{
    bool zapisany = false;
    if (subor.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        QPdfWriter pdf(subor);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(150);
        QPainter malovanie;
        if (malovanie.begin(&pdf)) {
            graf->render(&malovanie, QRectF(malovanie.viewport()), graf->viewport()->rect());
            zapisany = malovanie.end();
        }
    } else {
        zapisany = graf->grab().save(subor, "PNG");
    }
    if (!zapisany)
        throw TChyba(QStringLiteral("Obrázok sa nepodarilo zapísať do súboru %1.").arg(QDir::toNativeSeparators(subor)));
}

void TFrameStavStada::PridajDoDokumentu(QTextDocument &dokument, TDataModuleHlavny &dm, int farmaId,
                                        const QDate &dnes)
{
    // Drawn off screen at the size of a landscape page's width.
    TFrameStavStada grafy(dm);
    grafy.resize(1600, 1100);
    grafy.Zobraz(farmaId, dnes);
    QTextCursor kurzor(&dokument);
    kurzor.movePosition(QTextCursor::End);
    QTextBlockFormat novaStrana;
    novaStrana.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // The page break makes the heading start a new page.
    kurzor.insertBlock(novaStrana);
    QTextCharFormat nadpis;
    nadpis.setFontWeight(QFont::Bold);
    nadpis.setFontPointSize(13);
    kurzor.insertText(QStringLiteral("Stav stáda"), nadpis);
    // Each chart is registered as an image resource under its own name so the three do not replace
    // each other. The height keeps the grabbed image's ratio: a 1200 × 500 grab at width 640
    // becomes 640 × 266.7.
    const auto obrazok = [&](QChartView *graf, const QString &meno, qreal sirka) {
        const QImage obraz = graf->grab().toImage();
        dokument.addResource(QTextDocument::ImageResource, QUrl(meno), obraz);
        QTextImageFormat format;
        format.setName(meno);
        format.setWidth(sirka);
        format.setHeight(sirka * obraz.height() / obraz.width());
        kurzor.insertImage(format);
    };
    // A block with default formats stops the heading's bold, enlarged format from carrying into
    // the images.
    kurzor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    // The stock chart fills a line of its own. The movement and age charts share the next line,
    // separated by a space.
    obrazok(grafy.ChartViewStav, QStringLiteral("stav-stada://stav"), 640);
    kurzor.insertBlock();
    obrazok(grafy.ChartViewPohyby, QStringLiteral("stav-stada://pohyby"), 400);
    kurzor.insertText(QStringLiteral(" "));
    obrazok(grafy.ChartViewVek, QStringLiteral("stav-stada://vek"), 265);
}

void TFrameStavStada::UlozObrazokClick(QChartView *graf, const QString &nazovSuboru)
{
    // The dialog starts in "Vystup" under the settings' Koren, which is created if missing, with a
    // ".png" default name.
    const QString adresar = QDir(m_dm.Nastavenia().Koren).filePath(QStringLiteral("Vystup"));
    QDir().mkpath(adresar);
    const QString subor = Spravy().VyberSubor({true, QStringLiteral("Uložiť ako obrázok"),
                                               QDir(adresar).filePath(nazovSuboru + QStringLiteral(".png")),
                                               QStringLiteral("Obrázok PNG (*.png);;Adobe Acrobat (PDF) (*.pdf)"), {}});
    if (subor.isEmpty())
        return;
    // UlozObrazok throws on failure, so the message below appears only after a file was written.
    UlozObrazok(graf, subor);
    UkazSpravu(QStringLiteral("Graf je uložený v súbore ") + QDir::toNativeSeparators(subor), QString(),
               TIkona::Informacia);
}
