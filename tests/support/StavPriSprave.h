#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include "USpravy.h"

// While it lives, notes at every message what another connection reads with
// its query: what the program had committed when it spoke (a success shown
// before the commit reads the old state). The messages go on to the seam
// that was in force, which records and answers them.
class TStavPriSprave final : public TRozhranieSprav
{
public:
    TStavPriSprave(const QSqlDatabase &db, const QString &sql) : m_predtym(&Spravy()), m_sql(sql)
    {
        m_db = QSqlDatabase::cloneDatabase(db, QStringLiteral("stav_pri_sprave"));
        m_db.open();
        NastavSpravy(this);
    }
    ~TStavPriSprave() override
    {
        NastavSpravy(m_predtym);
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("stav_pri_sprave"));
    }

    TOdpoved Ukaz(const TSprava &sprava) override
    {
        QSqlQuery dotaz(m_db);
        Stav << (dotaz.exec(m_sql) && dotaz.next() ? dotaz.value(0).toString() : QStringLiteral("(chyba dotazu)"));
        return m_predtym->Ukaz(sprava);
    }
    QString VyberSubor(const TSuborovyDialog &dialog) override { return m_predtym->VyberSubor(dialog); }

    QStringList Stav;

private:
    TRozhranieSprav *m_predtym;
    QString m_sql;
    QSqlDatabase m_db;
};
