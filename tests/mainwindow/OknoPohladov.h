#pragma once

// The main window as the view tests drive it: shown, a node of its tree
// selected, and the controls of its farm and animal views found by name.
#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "FHlavny.h"
#include "TestOkno.h"
#include "UOvladaceDB.h"
#include "UZoznam.h"

class TOknoPohladov
{
public:
    explicit TOknoPohladov(TDataModuleHlavny &dm) : m_hlavny(std::make_unique<TFormHlavny>(dm))
    {
        TFormHlavny::KoniecBezZalohy = true;
        m_hlavny->show();
        m_hlavny->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_hlavny.get()));
    }

    TFormHlavny *Hlavny() const { return m_hlavny.get(); }

    template <typename T>
    T *Ovladac(const char *pohlad, const char *meno) const
    {
        return TestOkno::Ovladac<T>(TestOkno::Ovladac<QWidget>(m_hlavny.get(), pohlad), meno);
    }
    template <typename T>
    T *Farma(const char *meno) const { return Ovladac<T>("FrameFarma", meno); }
    template <typename T>
    T *Zviera(const char *meno) const { return Ovladac<T>("FrameZviera", meno); }

    // Selects the tree's node of this text (as a click on it does).
    void Vyber(const QString &uzol)
    {
        auto *strom = TestOkno::Ovladac<QTreeWidget>(m_hlavny.get(), "TreeViewZvierata");
        const auto najdene = strom->findItems(uzol, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!najdene.isEmpty(), qPrintable(uzol));
        strom->setFocus();
        strom->setCurrentItem(najdene.first());
    }

    // Chooses the radio group's item of the value as a click does.
    static void Klikni(TRadioHodnoty *skupina, const QString &hodnota) { skupina->Polozka(hodnota)->click(); }

    // Each row of the grid as the values of the named columns joined by blanks.
    static QStringList Riadky(QTableView *mriezka, const QStringList &stlpce)
    {
        QAbstractItemModel *model = mriezka->model();
        while (model->canFetchMore({}))
            model->fetchMore({});
        // The lists read by screenfuls and the ones read whole.
        const auto riadok = [model](int r) {
            if (const auto *zoznam = qobject_cast<TZoznam *>(model))
                return zoznam->record(r);
            return qobject_cast<QSqlQueryModel *>(model)->record(r);
        };
        QStringList riadky;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QSqlRecord zaznam = riadok(r);
            QStringList hodnoty;
            for (const QString &stlpec : stlpce) {
                const QVariant v = zaznam.value(stlpec);
                hodnoty << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
            }
            riadky << hodnoty.join(QLatin1Char(' '));
        }
        return riadky;
    }

private:
    std::unique_ptr<TFormHlavny> m_hlavny;
};
