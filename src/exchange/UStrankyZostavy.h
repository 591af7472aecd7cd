#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;
class QTextTable;
class QTextBlock;
class QTextCharFormat;

// One cell of a table as it lies on a page: which table of the report (in
// order), which row of it (the heading rows first), which column, where (in
// points from the paper's top left corner) and its text.
struct TBunkaStrany
{
    int Tabulka = 0;
    int Riadok = 0;
    int Stlpec = 0;
    QRectF Obdlznik;
    QString Text;
};

// A laid-out report cut into pages, as a paper form: each table is a grid
// whose columns are as wide as their values need (within the page's width),
// a long value wraps inside its cell, a row never breaks across pages, the
// table's heading rows (<thead>) repeat at the top of every page it goes on,
// a paragraph that leads into a table stays with the table's first row, and
// every page's foot reads "strana N z M".
class TStrankyZostavy
{
public:
    TStrankyZostavy(const QTextDocument &dokument, const QPageLayout &strana);
    ~TStrankyZostavy();

    int Pocet() const;
    // Draws every page onto the device (a printer, the preview, a PDF).
    void Kresli(QPagedPaintDevice &zariadenie) const;
    // The table cells placed on the page (0-based).
    QList<TBunkaStrany> Bunky(int strana) const;

    // The text of the foot of a page.
    static QString Paticka(int strana, int pocet);

private:
    struct TText;
    struct TPrvok;
    struct TBunka;
    struct TRiadok;
    struct TStrana;

    int Pismo(const QTextCharFormat &format);
    TText Text(const QList<QTextBlock> &bloky);
    // The text wrapped to the width; vzdy: laid out even when it fits on a line.
    TText Zalom(TText text, qreal sirka, bool vzdy);
    // A paragraph, a row of pictures, or a page break before them.
    void Blok(const QTextDocument &dokument, const QTextBlock &blok);
    bool Obrazky(const QTextDocument &dokument, const QTextBlock &blok);
    void Odsek(const QTextBlock &blok);
    void Tabulka(QTextTable *tabulka);
    // A new page unless what follows fits on this one.
    void Miesto(qreal vyska);
    void NovaStrana();
    void Poloz(TPrvok prvok, qreal vyska);
    // Places the paragraph that waited for a table that did not come.
    void Uvod();

    QPageLayout m_strana;
    QFont m_predvolene;
    qreal m_sirka = 0;
    qreal m_vyska = 0;
    qreal m_y = 0;
    QList<QFont> m_pisma;
    QList<QFontMetricsF> m_metriky;
    QHash<int, int> m_pismaFormatov;
    QList<TStrana> m_strany;
    int m_tabulky = 0;
    // A paragraph that waits to be placed with the first row of the table after it.
    std::unique_ptr<TPrvok> m_uvod;
    qreal m_vyskaUvodu = 0;
};
