/*
 * Splits a text document into pages of placed elements, measured in 1/1200 inch; it draws them on
 * a paged device and reports where each table cell landed. The constructor walks the frames in
 * order. Each paragraph is held back in m_uvod until the next paragraph, picture, table or page
 * break places it. This lets a table pull the paragraph before it onto the same page as its
 * heading and first row. Tables are fitted to the page width and their cells wrapped, and the
 * heading rows are repeated on each new page. Kresli replays each page's elements and adds a
 * footer; Bunky gives one page's cell rectangles in points.
 */
#include "UStrankyZostavy.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <functional>

// The pages are laid out in units of 1/1200 inch: fonts get whole pixel
// sizes in them, fine enough for 6.5 pt as well as 14 pt, and the same
// metrics serve the preview, the PDF and the printer.
namespace {

constexpr qreal jednotiekNaPalec = 1200;
constexpr qreal jednotiekNaBod = jednotiekNaPalec / 72;
// Space inside a cell, between its border and its text.
constexpr qreal okrajBunkyX = 2.5 * jednotiekNaBod;
constexpr qreal okrajBunkyY = 1.2 * jednotiekNaBod;
// Space after a table, and between the text and the page's foot.
constexpr qreal medzeraZaTabulkou = 5 * jednotiekNaBod;
constexpr qreal medzeraNadPatickou = 6 * jednotiekNaBod;
// A line's width as the layout measures it may exceed the sum of its
// glyphs' advances by a hair; a column keeps this much more.
constexpr qreal rezerva = 0.5 * jednotiekNaBod;
// The width of a cell border's pen: half a point.
constexpr qreal ciaraRamceka = 0.5 * jednotiekNaBod;
// The footer's size in points; Pismo turns it into whole pixels like every other font.
constexpr qreal bodyPaticky = 8;
// The layouts' margins come as CSS pixels (96 an inch).
constexpr qreal jednotiekNaPixel = jednotiekNaPalec / 96;

} // namespace

// A piece of text: one line in one font drawn as it is, or a laid-out
// paragraph (several fonts, wrapped lines).
struct TStrankyZostavy::TText
{
    QString Text;
    // Index into m_pisma and m_metriky: the font used when the text is drawn without a layout.
    int Pismo = 0;
    // The summed advance of all pieces, as one unwrapped line.
    qreal Sirka = 0;
    // The widest blank-separated word: the narrowest a column can get without breaking inside a
    // word.
    qreal NajdlhsieSlovo = 0;
    // The tallest piece's line height; after Zalom lays the text out, at least the height of the
    // laid-out lines.
    qreal Vyska = 0;
    Qt::Alignment Zarovnanie = Qt::AlignLeft;
    // Pieces of the text in one font each.
    struct TKus
    {
        // Od and Dlzka are a range of Text; after Text trims the edges, the ranges count from the
        // trimmed start.
        int Od;
        int Dlzka;
        int Pismo;
    };
    QList<TKus> Kusy;
    // Set only by Zalom. It is shared, so copies of an element placed on pages point to one
    // layout.
    std::shared_ptr<QTextLayout> Rozlozenie;
};

// What is drawn: a cell (its background, border and text) or a paragraph.
struct TStrankyZostavy::TPrvok
{
    // Relative to the element's own top until Poloz or the table's poloz shifts it by m_y onto the
    // page.
    QRectF Obdlznik;
    QBrush Pozadie;
    bool Ramcek = false;
    // A cell's text lies inside its padding.
    bool Bunka = false;
    TText Text;
    // A picture put in the document (a chart), drawn over the rectangle.
    QImage Obrazok;
};

struct TStrankyZostavy::TBunka
{
    TText Text;
    QBrush Pozadie;
};

struct TStrankyZostavy::TRiadok
{
    // Row height: the tallest cell's text plus the vertical padding top and bottom; every cell is
    // stretched to it.
    QList<TPrvok> Bunky;
    qreal Vyska = 0;
};

struct TStrankyZostavy::TStrana
{
    QList<TPrvok> Prvky;
    // What Bunky reports for this page, kept apart from what is drawn.
    QList<TBunkaStrany> Bunky;
};

// The footer's font is registered before any other, so it is index 0. The page height here, the
// footer in Kresli and the fallback font in Text all rely on that. m_vyska is the printable height
// minus one footer line and its gap.
TStrankyZostavy::TStrankyZostavy(const QTextDocument &dokument, const QPageLayout &strana) : m_strana(strana)
{
    const QRectF plocha = strana.paintRect(QPageLayout::Inch);
    m_sirka = plocha.width() * jednotiekNaPalec;
    m_predvolene = dokument.defaultFont();
    QFont paticka = m_predvolene;
    paticka.setPointSizeF(bodyPaticky);
    QTextCharFormat formatPaticky;
    formatPaticky.setFont(paticka);
    Pismo(formatPaticky);
    m_vyska = plocha.height() * jednotiekNaPalec - m_metriky[0].height() - medzeraNadPatickou;
    m_strany.append(TStrana());

    // The root frame's paragraphs and tables in order; other frames only hold them.
    std::function<void(QTextFrame *)> prejdi = [&](QTextFrame *ramec) {
        for (QTextFrame::iterator it = ramec->begin(); !it.atEnd(); ++it) {
            if (auto *tabulka = qobject_cast<QTextTable *>(it.currentFrame()))
                Tabulka(tabulka);
            else if (it.currentFrame())
                prejdi(it.currentFrame());
            else if (it.currentBlock().isValid())
                Blok(dokument, it.currentBlock());
        }
    };
    prejdi(dokument.rootFrame());
    // Places the last paragraph still held back.
    Uvod();
}

TStrankyZostavy::~TStrankyZostavy() = default;

int TStrankyZostavy::Pocet() const
{
    return int(m_strany.size());
}

// For example, "strana 2 z 5".
QString TStrankyZostavy::Paticka(int strana, int pocet)
{
    return QStringLiteral("strana %1 z %2").arg(strana).arg(pocet);
}

// Sizes in points are kept; a pixel size is read at 96 per inch. The result is set as whole units:
// 10 pt gives 10 × 1200/72 = 166.7, so 167. Hinting is off so that the metrics do not depend on
// the device. An equal font already registered returns its index, which keeps m_pisma free of
// duplicates and in step with m_metriky.
int TStrankyZostavy::Pismo(const QTextCharFormat &format)
{
    QFont pismo = format.font().resolve(m_predvolene);
    const qreal body = pismo.pointSizeF() > 0 ? pismo.pointSizeF() : pismo.pixelSize() * 72.0 / 96;
    pismo.setPixelSize(qMax(1, qRound(body * jednotiekNaBod)));
    pismo.setHintingPreference(QFont::PreferNoHinting);
    const int i = int(m_pisma.indexOf(pismo));
    if (i >= 0)
        return i;
    m_pisma << pismo;
    m_metriky << QFontMetricsF(pismo);
    return int(m_pisma.size() - 1);
}

// Joins the blocks with line separators; alignment and the base font come from the first block.
// Fonts are cached per character-format index in m_pismaFormatov, so each format is resolved once.
// Adjacent fragments in the same font grow one piece.
TStrankyZostavy::TText TStrankyZostavy::Text(const QList<QTextBlock> &bloky)
{
    TText t;
    int pismoBloku = -1;
    for (const QTextBlock &blok : bloky) {
        if (pismoBloku < 0) {
            t.Zarovnanie = blok.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
            const int kluc = blok.charFormatIndex();
            pismoBloku = m_pismaFormatov.value(kluc, -1);
            if (pismoBloku < 0)
                m_pismaFormatov.insert(kluc, pismoBloku = Pismo(blok.charFormat()));
        } else {
            t.Text += QChar::LineSeparator;
        }
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment kus = it.fragment();
            const int kluc = kus.charFormatIndex();
            int pismo = m_pismaFormatov.value(kluc, -1);
            if (pismo < 0)
                m_pismaFormatov.insert(kluc, pismo = Pismo(kus.charFormat()));
            QString text = kus.text();
            text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QChar::Nbsp, QLatin1Char(' '));
            if (!t.Kusy.isEmpty() && t.Kusy.last().Pismo == pismo && t.Kusy.last().Od + t.Kusy.last().Dlzka == t.Text.size())
                t.Kusy.last().Dlzka += int(text.size());
            else
                t.Kusy << TText::TKus{int(t.Text.size()), int(text.size()), pismo};
            t.Text += text;
        }
    }
    // With no blocks pismoBloku stays -1, and the text falls back to font 0.
    t.Pismo = qMax(0, pismoBloku);
    // Blanks at the edges go (a value left empty between two), the ranges follow.
    qsizetype zaciatok = 0;
    while (zaciatok < t.Text.size() && t.Text.at(zaciatok).isSpace())
        ++zaciatok;
    qsizetype koniec = t.Text.size();
    while (koniec > zaciatok && t.Text.at(koniec - 1).isSpace())
        --koniec;
    // Pieces are clipped to the trimmed range and shifted to start at 0. For example, "  ab" in
    // pieces [0,2) and [2,4) leaves only the second piece, as [0,2).
    QList<TText::TKus> kusy;
    for (TText::TKus kus : std::as_const(t.Kusy)) {
        const qsizetype od = qMax<qsizetype>(kus.Od, zaciatok);
        const qsizetype po = qMin<qsizetype>(kus.Od + kus.Dlzka, koniec);
        if (po <= od)
            continue;
        kus.Od = int(od - zaciatok);
        kus.Dlzka = int(po - od);
        kusy << kus;
    }
    t.Text = t.Text.mid(zaciatok, koniec - zaciatok);
    t.Kusy = kusy;
    // A single remaining piece decides the font of an unwrapped line, even when it differs from
    // the block's font.
    if (t.Kusy.size() == 1)
        t.Pismo = t.Kusy[0].Pismo;
    for (const TText::TKus &kus : std::as_const(t.Kusy)) {
        const QFontMetricsF &metriky = m_metriky[kus.Pismo];
        const QString text = t.Text.mid(kus.Od, kus.Dlzka);
        const qreal sirka = metriky.horizontalAdvance(text);
        t.Sirka += sirka;
        // Words are measured within one piece, so a word that spans two fonts counts as its parts.
        if (!text.contains(QLatin1Char(' ')))
            t.NajdlhsieSlovo = qMax(t.NajdlhsieSlovo, sirka);
        else
            for (const QStringView slovo : QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                t.NajdlhsieSlovo = qMax(t.NajdlhsieSlovo, metriky.horizontalAdvance(slovo.toString()));
        t.Vyska = qMax(t.Vyska, metriky.height());
    }
    // An empty text still takes one line of its font, so an empty cell keeps a row's height.
    if (t.Vyska == 0)
        t.Vyska = m_metriky[t.Pismo].height();
    return t;
}

// vzdy forces a layout, as paragraphs need. Otherwise only text with several fonts, a line
// separator or too much width is laid out. Breaking anywhere lets a word wider than sirka still
// wrap.
TStrankyZostavy::TText TStrankyZostavy::Zalom(TText text, qreal sirka, bool vzdy)
{
    // One font on one line that fits is drawn as it is: most cells of a long list.
    if (!vzdy && text.Kusy.size() <= 1 && text.Sirka <= sirka && !text.Text.contains(QChar::LineSeparator))
        return text;
    auto rozlozenie = std::make_shared<QTextLayout>(text.Text, m_pisma[text.Pismo]);
    QList<QTextLayout::FormatRange> formaty;
    for (const TText::TKus &kus : std::as_const(text.Kusy)) {
        QTextLayout::FormatRange rozsah{kus.Od, kus.Dlzka, {}};
        rozsah.format.setFont(m_pisma[kus.Pismo]);
        formaty << rozsah;
    }
    rozlozenie->setFormats(formaty);
    QTextOption volby(text.Zarovnanie);
    volby.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    rozlozenie->setTextOption(volby);
    rozlozenie->setCacheEnabled(true);
    qreal y = 0;
    rozlozenie->beginLayout();
    for (QTextLine riadok = rozlozenie->createLine(); riadok.isValid(); riadok = rozlozenie->createLine()) {
        riadok.setLineWidth(sirka);
        riadok.setPosition(QPointF(0, y));
        y += riadok.height();
    }
    rozlozenie->endLayout();
    text.Vyska = qMax(y, text.Vyska);
    text.Rozlozenie = std::move(rozlozenie);
    return text;
}

void TStrankyZostavy::NovaStrana()
{
    m_strany.append(TStrana());
    m_y = 0;
}

// Breaks only when something is already on the page, so an element taller than a whole page is
// placed anyway rather than opening empty pages.
void TStrankyZostavy::Miesto(qreal vyska)
{
    if (m_y > 0 && m_y + vyska > m_vyska)
        NovaStrana();
}

// Places the held-back paragraph with its margins, on a new page when it no longer fits.
void TStrankyZostavy::Uvod()
{
    if (!m_uvod)
        return;
    Miesto(m_vyskaUvodu);
    Poloz(*m_uvod, m_vyskaUvodu);
    m_uvod.reset();
}

// vyska is how far the page fills. Obrazky passes 0 for each picture, because they sit side by
// side and advance m_y once.
void TStrankyZostavy::Poloz(TPrvok prvok, qreal vyska)
{
    prvok.Obdlznik.moveTop(prvok.Obdlznik.top() + m_y);
    m_strany.last().Prvky << std::move(prvok);
    m_y += vyska;
}

// Before a forced break, the held-back paragraph is placed on the old page. The new page opens
// only if the current one holds something.
void TStrankyZostavy::Blok(const QTextDocument &dokument, const QTextBlock &blok)
{
    if (blok.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
        Uvod();
        if (m_y > 0)
            NovaStrana();
    }
    if (!Obrazky(dokument, blok) && !blok.text().trimmed().isEmpty())
        Odsek(blok);
}

// Returns true when the block holds a picture; the block's text is then not printed. A picture
// wider than the page is scaled to the page width with its ratio kept. For example, 600 × 300 px
// is 7500 × 3750 units, or 9000 × 4500 units on a page 9000 units wide. Placing stops at the first
// picture that would pass the right edge.
bool TStrankyZostavy::Obrazky(const QTextDocument &dokument, const QTextBlock &blok)
{
    // The block's pictures side by side, each at the size the document gives it.
    QList<TPrvok> obrazky;
    qreal x = 0;
    qreal vyska = 0;
    for (QTextBlock::iterator it = blok.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (!format.isImageFormat())
            continue;
        const QTextImageFormat obrazok = format.toImageFormat();
        TPrvok prvok;
        prvok.Obrazok = dokument.resource(QTextDocument::ImageResource, QUrl(obrazok.name())).value<QImage>();
        const qreal sirka = qMin(obrazok.width() * jednotiekNaPixel, m_sirka);
        const qreal vyskaObrazka = sirka * obrazok.height() / obrazok.width();
        if (x > 0 && x + sirka > m_sirka)
            break;
        prvok.Obdlznik = QRectF(x, 0, sirka, vyskaObrazka);
        x += sirka;
        vyska = qMax(vyska, vyskaObrazka);
        obrazky << std::move(prvok);
    }
    if (obrazky.isEmpty())
        return false;
    Uvod();
    Miesto(vyska);
    for (TPrvok &prvok : obrazky)
        Poloz(std::move(prvok), 0);
    m_y += vyska;
    return true;
}

// The previous held-back paragraph is placed first. This one is wrapped to the page width and held
// back, with its CSS margins in units around it.
void TStrankyZostavy::Odsek(const QTextBlock &blok)
{
    Uvod();
    const QTextBlockFormat format = blok.blockFormat();
    const qreal nad = format.topMargin() * jednotiekNaPixel;
    const qreal pod = format.bottomMargin() * jednotiekNaPixel;
    TPrvok prvok;
    prvok.Text = Zalom(Text({blok}), m_sirka, true);
    prvok.Obdlznik = QRectF(0, nad, m_sirka, prvok.Text.Vyska);
    m_uvod = std::make_unique<TPrvok>(std::move(prvok));
    m_vyskaUvodu = nad + m_uvod->Text.Vyska + pod;
}

// Heading rows are capped at the row count. A border is drawn if the table or any cell has one.
// sirky holds each column's unwrapped need plus padding and slack; najmensie holds its longest
// word plus padding.
void TStrankyZostavy::Tabulka(QTextTable *tabulka)
{
    const int riadky = tabulka->rows();
    const int stlpce = tabulka->columns();
    const int hlavicka = qMin(riadky, tabulka->format().headerRowCount());
    QList<QList<TBunka>> bunky(riadky);
    QList<qreal> sirky(stlpce, 0);
    QList<qreal> najmensie(stlpce, 0);
    bool ramcek = tabulka->format().border() > 0;
    for (int r = 0; r < riadky; ++r)
        for (int s = 0; s < stlpce; ++s) {
            const QTextTableCell bunka = tabulka->cellAt(r, s);
            QList<QTextBlock> bloky;
            for (QTextFrame::iterator it = bunka.begin(); !it.atEnd(); ++it)
                if (it.currentBlock().isValid())
                    bloky << it.currentBlock();
            const QTextTableCellFormat format = bunka.format().toTableCellFormat();
            ramcek = ramcek || format.leftBorder() > 0;
            TBunka b{Text(bloky), format.background()};
            sirky[s] = qMax(sirky[s], b.Text.Sirka + 2 * okrajBunkyX + rezerva);
            najmensie[s] = qMax(najmensie[s], b.Text.NajdlhsieSlovo + 2 * okrajBunkyX);
            bunky[r] << std::move(b);
        }

    // Every column as wide as its longest value, widened to the page's
    // width; when they do not fit the page, each keeps its longest word and
    // the rest of the width goes to the columns that lose the most by wrapping.
    qreal spolu = 0;
    qreal spoluNajmensie = 0;
    for (int s = 0; s < stlpce; ++s) {
        spolu += sirky[s];
        spoluNajmensie += najmensie[s];
    }
    // Too wide: page 1000 and needs 800 + 600 with longest words 100 + 200 leave 700 to share by
    // what wrapping costs. That gives 100 + 700·700/1100 ≈ 545 and 200 + 700·400/1100 ≈ 455. Both
    // divisors are positive in their branches.
    if (spolu > m_sirka) {
        const qreal navyse = m_sirka - spoluNajmensie;
        for (int s = 0; s < stlpce; ++s)
            sirky[s] = navyse > 0 ? najmensie[s] + navyse * (sirky[s] - najmensie[s]) / (spolu - spoluNajmensie)
                                  : najmensie[s] * m_sirka / spoluNajmensie;
    } else if (spolu > 0) {
        // A form spans the page: the spare width goes to every column in proportion.
        for (int s = 0; s < stlpce; ++s)
            sirky[s] *= m_sirka / spolu;
    }

    // Each cell is wrapped to its column less the padding; the row takes its tallest cell.
    QList<TRiadok> rozlozene(riadky);
    for (int r = 0; r < riadky; ++r) {
        TRiadok &riadok = rozlozene[r];
        qreal x = 0;
        for (int s = 0; s < stlpce; ++s) {
            TPrvok prvok;
            prvok.Text = Zalom(std::move(bunky[r][s].Text), sirky[s] - 2 * okrajBunkyX, false);
            prvok.Pozadie = bunky[r][s].Pozadie;
            prvok.Ramcek = ramcek;
            prvok.Bunka = true;
            prvok.Obdlznik = QRectF(x, 0, sirky[s], 0);
            riadok.Vyska = qMax(riadok.Vyska, prvok.Text.Vyska + 2 * okrajBunkyY);
            riadok.Bunky << std::move(prvok);
            x += sirky[s];
        }
        for (TPrvok &prvok : riadok.Bunky)
            prvok.Obdlznik.setHeight(riadok.Vyska);
    }

    qreal vyskaHlavicky = 0;
    for (int r = 0; r < hlavicka; ++r)
        vyskaHlavicky += rozlozene[r].Vyska;
    // Records the cell for Bunky, with the table's number, row, column and page rectangle, and
    // shifts a copy onto the page at m_y.
    const auto poloz = [&](int r) {
        for (int s = 0; s < stlpce; ++s) {
            const TPrvok &prvok = rozlozene[r].Bunky[s];
            m_strany.last().Bunky << TBunkaStrany{m_tabulky, r, s, prvok.Obdlznik.translated(0, m_y), prvok.Text.Text};
            m_strany.last().Prvky << prvok;
            m_strany.last().Prvky.last().Obdlznik.translate(0, m_y);
        }
        m_y += rozlozene[r].Vyska;
    };
    const auto polozHlavicku = [&] {
        for (int r = 0; r < hlavicka; ++r)
            poloz(r);
    };
    // The paragraph before the table, the heading and the first row go together.
    const qreal prvy = riadky > hlavicka ? rozlozene[hlavicka].Vyska : 0;
    Miesto((m_uvod ? m_vyskaUvodu : 0) + vyskaHlavicky + prvy);
    if (m_uvod) {
        Poloz(*m_uvod, m_vyskaUvodu);
        m_uvod.reset();
    }
    polozHlavicku();
    for (int r = hlavicka; r < riadky; ++r) {
        // A row moves to a new page only if the page holds more than the heading. A row taller
        // than a page is therefore placed after a repeated heading instead of opening pages
        // without end.
        if (m_y + rozlozene[r].Vyska > m_vyska && m_y > vyskaHlavicky) {
            NovaStrana();
            polozHlavicku();
        }
        poloz(r);
    }
    m_y += medzeraZaTabulkou;
    // Numbers the tables in document order for TBunkaStrany.
    ++m_tabulky;
}

namespace {

// A laid-out text draws itself from the top-left corner. A plain line is drawn at top plus ascent
// and shifted by its measured width when aligned right or centred.
void KresliText(QPainter &maliar, const QRectF &kde, const QList<QFont> &pisma, const QList<QFontMetricsF> &metriky,
                const QTextLayout *rozlozenie, const QString &text, int pismo, qreal sirka, Qt::Alignment zarovnanie)
{
    if (rozlozenie) {
        rozlozenie->draw(&maliar, kde.topLeft());
        return;
    }
    qreal x = kde.left();
    if (zarovnanie & Qt::AlignRight)
        x = kde.right() - sirka;
    else if (zarovnanie & Qt::AlignHCenter)
        x = kde.left() + (kde.width() - sirka) / 2;
    maliar.setFont(pisma[pismo]);
    maliar.drawText(QPointF(x, kde.top() + metriky[pismo].ascent()), text);
}

} // namespace

void TStrankyZostavy::Kresli(QPagedPaintDevice &zariadenie) const
{
    QPainter maliar(&zariadenie);
    const QPen ciara(Qt::black, ciaraRamceka);
    for (int i = 0; i < Pocet(); ++i) {
        if (i > 0)
            zariadenie.newPage();
        maliar.save();
        // Scales units to the device: at 300 dpi one unit is 0.25 device pixels.
        maliar.scale(zariadenie.logicalDpiX() / jednotiekNaPalec, zariadenie.logicalDpiY() / jednotiekNaPalec);
        maliar.setPen(ciara);
        for (const TPrvok &prvok : m_strany[i].Prvky) {
            if (prvok.Pozadie.style() != Qt::NoBrush)
                maliar.fillRect(prvok.Obdlznik, prvok.Pozadie);
            if (prvok.Ramcek)
                maliar.drawRect(prvok.Obdlznik);
            if (!prvok.Obrazok.isNull()) {
                maliar.drawImage(prvok.Obdlznik, prvok.Obrazok);
                continue;
            }
            // A cell's text sits inside its padding; a picture is drawn instead of any text.
            const QRectF text = prvok.Bunka ? prvok.Obdlznik.adjusted(okrajBunkyX, okrajBunkyY, -okrajBunkyX, -okrajBunkyY)
                                      : prvok.Obdlznik;
            KresliText(maliar, text, m_pisma, m_metriky, prvok.Text.Rozlozenie.get(), prvok.Text.Text, prvok.Text.Pismo,
                       prvok.Text.Sirka, prvok.Text.Zarovnanie);
        }
        // The footer goes in the band below m_vyska, in font 0.
        maliar.setFont(m_pisma[0]);
        maliar.drawText(QRectF(0, m_vyska + medzeraNadPatickou, m_sirka, m_metriky[0].height()),
                        Qt::AlignHCenter | Qt::AlignBottom, Paticka(i + 1, Pocet()));
        maliar.restore();
    }
}

// Converts to points from the page's top-left corner: units are divided by 1200/72, and the
// printable area's offset is added. A page out of range gives an empty list.
QList<TBunkaStrany> TStrankyZostavy::Bunky(int strana) const
{
    const QPointF okraj = m_strana.paintRect(QPageLayout::Point).topLeft();
    QList<TBunkaStrany> bunky = m_strany.value(strana).Bunky;
    for (TBunkaStrany &bunka : bunky) {
        const QRectF &r = bunka.Obdlznik;
        bunka.Obdlznik = QRectF(okraj + r.topLeft() / jednotiekNaBod, r.size() / jednotiekNaBod);
    }
    return bunky;
}
