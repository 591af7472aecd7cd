/*
 * Sets the Slovak locale and Qt's Slovak translation. It also installs an application-wide event
 * filter: as each item view is polished, its plain styled delegate is swapped for one that writes
 * dates in UFormaty's display format.
 */
#include "USlovencina.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTranslator>
#include <typeinfo>

#include "UFormaty.h"

namespace {

class TDelegatDatumov final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &hodnota, const QLocale &jazyk) const override
    {
        switch (hodnota.typeId()) {
        case QMetaType::QDate:
            // A date equal to NulovyDatum shows as an empty cell.
            return hodnota.toDate() == NulovyDatum ? QString() : FormatujDatum(hodnota.toDate(), FormatZobraz);
        case QMetaType::QDateTime:
            return hodnota.toDateTime().toString(FormatZobraz.KratkyDatum + QStringLiteral(" hh:mm"));
        default:
            return QStyledItemDelegate::displayText(hodnota, jazyk);
        }
    }
};

// Gives every grid of the program, as it is first shown, the delegate that
// writes dates in the one form; grids with a delegate of their own keep it.
class TDatumyVMriezkach final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::Polish)
            return false;
        auto *mriezka = qobject_cast<QAbstractItemView *>(objekt);
        // typeid compares the exact type, so a grid's own subclass of QStyledItemDelegate is left
        // alone; the new delegate is parented to the grid.
        if (mriezka && mriezka->itemDelegate() && typeid(*mriezka->itemDelegate()) == typeid(QStyledItemDelegate))
            mriezka->setItemDelegate(new TDelegatDatumov(mriezka));
        // Returning false lets the Polish event reach the widget as usual.
        return false;
    }
};

} // namespace

void PouziSlovencinu()
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    auto *preklad = new QTranslator(qApp);
    const QString priecinok = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (preklad->load(QStringLiteral("qtbase_sk"), priecinok))
        QCoreApplication::installTranslator(preklad);
    else
        qWarning("Slovenský preklad Qt (qtbase_sk) sa nenašiel v %s.", qPrintable(priecinok));
    qApp->installEventFilter(new TDatumyVMriezkach(qApp));
}
