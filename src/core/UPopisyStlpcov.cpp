/*
 * Turns a column's bare name into a tooltip text. The table here, keyed by the lower-case name,
 * wins; otherwise NazovStlpca's name is used, but only when it differs from the input.
 * PopisyStlpcov applies this to each horizontal header.
 */
#include "UPopisyStlpcov.h"

#include <QAbstractItemModel>
#include <QHash>

#include "UHistoria.h"

namespace {

// Columns that the history of changes does not name, or names too briefly
// for a grid's header, by the column's name in lower case.
const QHash<QString, QString> &VlastnePopisy()
{
    static const QHash<QString, QString> popisy = {
        {"datumevid", "Dátum a čas zápisu pohybu do evidencie"},
        {"popis", "Popis udalosti"},
        {"popispohl", "Pohlavie zvieraťa"},
        {"riadok", "Poradové číslo riadku registra"},
        {"cisfarmy", "Číslo farmy"},
        {"pocisfarmy", "Číslo farmy, odkiaľ zviera prišlo alebo kam odišlo"},
        {"postat", "Štát, odkiaľ zviera prišlo alebo kam odišlo"},
        {"odatudal", "Dátum odsunu zvieraťa z farmy"},
        {"ofarma", "Číslo farmy, kam zviera odišlo"},
        {"ostat", "Štát, kam zviera odišlo"},
        {"opoznamka", "Poznámka k odsunu"},
        {"dojnica", "Úžitkové zameranie kravy: dojnica"},
        {"kodfarby", "Kód farby zvieraťa"},
        {"import", "Zviera z dovozu (1 = áno)"},
    };
    return popisy;
}

} // namespace

QString PopisStlpca(const QString &meno)
{
    const QString popis = VlastnePopisy().value(meno.toLower());
    if (!popis.isEmpty())
        return popis;
    const QString nazov = NazovStlpca(meno);
    // When NazovStlpca returns the input unchanged, it is read as no column name, so the result is
    // empty and PopisyStlpcov sets no tooltip.
    return nazov == meno ? QString() : nazov;
}

void PopisyStlpcov(QAbstractItemModel &model)
{
    for (int stlpec = 0; stlpec < model.columnCount(); ++stlpec) {
        // Reads the display caption. Only the tooltip role is written, so the visible caption
        // stays as it was.
        const QString popis = PopisStlpca(model.headerData(stlpec, Qt::Horizontal).toString());
        if (!popis.isEmpty())
            model.setHeaderData(stlpec, Qt::Horizontal, popis, Qt::ToolTipRole);
    }
}
