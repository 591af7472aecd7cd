#include "UIkony.h"

#include <QDirIterator>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <functional>
#include <set>

namespace {

// A square icon painted by `kresba` on a `navrh`-pixel grid, on a transparent
// ground with a pen and brush of the given colour. It is painted in every
// pixel size that a tree (16), a toolbar (24) or a large toolbar (32) asks
// for on screens scaled from 100 % to 300 %, so that no screen gets it
// enlarged from fewer pixels.
QIcon Namaluj(int navrh, const QColor &farba, const std::function<void(QPainter &)> &kresba)
{
    std::set<int> velkosti;
    for (const int zobrazena : {16, 24, 32})
        for (const qreal mierka : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
            velkosti.insert(qRound(zobrazena * mierka));
    QIcon ikona;
    for (const int velkost : velkosti) {
        QPixmap obrazok(velkost, velkost);
        obrazok.fill(Qt::transparent);
        QPainter p(&obrazok);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(qreal(velkost) / navrh, qreal(velkost) / navrh);
        p.setPen(farba.darker(150));
        p.setBrush(farba);
        kresba(p);
        p.end();
        ikona.addPixmap(obrazok);
    }
    return ikona;
}

QIcon Farma()
{
    return Namaluj(16, QColor("#c0392b"), [](QPainter &p) {
        QPainterPath strecha;
        strecha.moveTo(1, 8);
        strecha.lineTo(8, 1.5);
        strecha.lineTo(15, 8);
        strecha.closeSubpath();
        p.drawPath(strecha);
        p.setBrush(QColor("#e8d3a8"));
        p.drawRect(QRectF(3, 8, 10, 7));
        p.setBrush(QColor("#5a3b1f"));
        p.drawRect(QRectF(6.5, 10, 3, 5));
    });
}

QIcon Zviera(const QColor &farba)
{
    return Namaluj(16, farba, [](QPainter &p) {
        p.drawEllipse(QRectF(2, 4, 11, 8));
        p.drawEllipse(QRectF(10, 2, 5, 5));
    });
}

QIcon Koren()
{
    return Namaluj(16, QColor("#e9c85b"), [](QPainter &p) {
        p.drawRoundedRect(QRectF(1, 4, 14, 10), 2, 2);
        p.drawRect(QRectF(1, 2.5, 6, 2));
    });
}

} // namespace

QIcon IkonaUzla(TDruhUzla druh)
{
    // Painted once: a tree holds thousands of animals.
    static const std::array<QIcon, 4> ikony = {Koren(), Farma(), Zviera(QColor("#3d6fb6")),
                                               Zviera(QColor("#c2577a"))};
    return ikony[static_cast<std::size_t>(druh)];
}

QIcon IkonaNastroja(const QString &znak, const QColor &farba)
{
    return Namaluj(32, farba, [&znak](QPainter &p) {
        p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
        QFont pismo = p.font();
        pismo.setBold(true);
        pismo.setPixelSize(znak.size() > 1 ? 12 : 18);
        p.setFont(pismo);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, znak);
    });
}

QIcon IkonaProgramu()
{
    QIcon ikona;
    for (QDirIterator subory(QStringLiteral(":/ikona"), QDirIterator::Subdirectories); subory.hasNext();)
        if (const QString subor = subory.next(); subor.endsWith(QLatin1String(".png")))
            ikona.addFile(subor);
    return ikona;
}
