#include "UVelkostOkien.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QWidget>
#include <algorithm>

namespace {

class TVelkostOkien final : public QObject
{
public:
    TVelkostOkien(const QString &subor, QObject *rodic)
        : QObject(rodic), m_nastavenia(subor, QSettings::IniFormat)
    {
    }

    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        // A window that the program's end tears down is closed but never hidden.
        const bool ukaz = udalost->type() == QEvent::Show;
        if (!ukaz && udalost->type() != QEvent::Hide && udalost->type() != QEvent::Close)
            return false;
        auto *okno = qobject_cast<QWidget *>(objekt);
        if (!okno || !Pamata(okno))
            return false;
        const QString kluc = okno->metaObject()->className() + QStringLiteral("/velkost");
        if (!ukaz) {
            m_nastavenia.setValue(kluc, okno->size());
            return false;
        }
        // Only the first showing: a window shown again keeps what it has.
        if (okno->property(obnovena).toBool())
            return false;
        okno->setProperty(obnovena, true);
        const QSize velkost = m_nastavenia.value(kluc).toSize();
        if (velkost.isValid() && okno->screen())
            okno->resize(velkost.boundedTo(okno->screen()->availableGeometry().size())
                             .expandedTo(okno->minimumSizeHint()));
        return false;
    }

private:
    static constexpr const char *obnovena = "vuradede_velkostObnovena";

    static bool Pamata(QWidget *okno)
    {
        const Qt::WindowType druh = okno->windowType();
        return okno->isWindow() && (druh == Qt::Window || druh == Qt::Dialog) && !qobject_cast<QMessageBox *>(okno) &&
               okno->metaObject()->className()[0] == 'T';
    }

    QSettings m_nastavenia;
};

// Gives a short edit, as it is first shown, the width of its longest value.
class TSirkaPoli final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::Polish)
            return false;
        auto *pole = qobject_cast<QLineEdit *>(objekt);
        if (!pole || pole->maxLength() > najdlhsie)
            return false;
        const QMargins okraje = pole->textMargins() + pole->contentsMargins();
        const int sirka = pole->fontMetrics().horizontalAdvance(QString(pole->maxLength() + 1, QLatin1Char('0'))) +
                          okraje.left() + okraje.right() + 12;
        pole->setMinimumWidth(std::max(pole->minimumWidth(), sirka));
        return false;
    }

private:
    // Longer edits hold free text, which may scroll.
    static constexpr int najdlhsie = 20;
};

// Gives a list or grid of a window, as it is first shown, the height of its
// header and eight rows at least, so that no layout squeezes it to a row or two.
class TVyskaZoznamov final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::Polish)
            return false;
        auto *zoznam = qobject_cast<QAbstractItemView *>(objekt);
        // Headers, a combo's or a completer's popup and a calendar's days are no lists of data.
        if (!zoznam || qobject_cast<QHeaderView *>(zoznam) || !qobject_cast<QDialog *>(zoznam->window()) ||
            qobject_cast<QCalendarWidget *>(zoznam->parentWidget()))
            return false;
        int riadok = zoznam->fontMetrics().lineSpacing() + 2 * zoznam->style()->pixelMetric(QStyle::PM_FocusFrameVMargin);
        int hlavicka = 0;
        if (const auto *mriezka = qobject_cast<QTableView *>(zoznam)) {
            riadok = mriezka->verticalHeader()->defaultSectionSize();
            // The header's own size is known only once it has columns.
            const QHeaderView *zahlavie = mriezka->horizontalHeader();
            if (!zahlavie->isHidden()) {
                QStyleOptionHeader popis;
                popis.initFrom(zahlavie);
                popis.text = QStringLiteral("Ág");
                hlavicka = zahlavie->style()->sizeFromContents(QStyle::CT_HeaderSection, &popis, QSize(), zahlavie).height();
            }
        }
        const int posuvnik = zoznam->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                                 ? 0 : zoznam->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, zoznam);
        const int vyska = 2 * zoznam->frameWidth() + hlavicka + najmenejRiadkov * riadok + posuvnik;
        zoznam->setMinimumHeight(std::max(zoznam->minimumHeight(), vyska));
        return false;
    }

private:
    static constexpr int najmenejRiadkov = 8;
};

// A code list's combo shows its code and as much of the name as its field
// holds (its open list shows every entry whole): the whole entry chosen is
// in its tooltip.
class TCeleZoznamyKodov final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::Polish)
            return false;
        auto *zoznam = qobject_cast<QComboBox *>(objekt);
        if (zoznam && zoznam->toolTip().isEmpty() && !zoznam->property(ukazujeText).toBool()) {
            zoznam->setProperty(ukazujeText, true);
            connect(zoznam, &QComboBox::currentTextChanged, zoznam, &QWidget::setToolTip);
            zoznam->setToolTip(zoznam->currentText());
        }
        return false;
    }

private:
    static constexpr const char *ukazujeText = "vuradedeTooltipKodu";
};

} // namespace

void CeleZoznamyKodov()
{
    qApp->installEventFilter(new TCeleZoznamyKodov(qApp));
}

void VyskaZoznamovNaOsemRiadkov()
{
    qApp->installEventFilter(new TVyskaZoznamov(qApp));
}

void SirkaPoliPodlaDlzky()
{
    qApp->installEventFilter(new TSirkaPoli(qApp));
}

void PamatajVelkostiOkien(const QString &subor)
{
    qApp->installEventFilter(new TVelkostOkien(subor, qApp));
}

QString SuborVelkostiOkien()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("okna.ini"));
}
