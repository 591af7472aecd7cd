/*
 * Pages read-only lists by key instead of by offset. Citaj selects the shown columns, then the
 * order's columns aliased zoznam_poradieN, then the identity columns aliased zoznam_identitaN, and
 * every stored row keeps them in that sequence. Otvor reads one row more than a page to learn
 * whether more remain. fetchMore and NacitajVsetky continue strictly after the last row read,
 * using a condition built by PodmienkaPoradia. ObnovRiadok and NajdiRiadok find rows by identity
 * and place them by counting the rows ordered before them. Otvor resets the shared state:
 * m_vsetky, m_pocet, m_stlpce and the titles.
 */
#include "UZoznam.h"

#include <QSqlField>
#include <QSqlQuery>

#include "USql.h"

namespace {

using THodnoty = QList<QPair<QString, QVariant>>;

// A placeholder of its own for each value the model adds to a condition.
QString Hodnota(THodnoty &hodnoty, const QVariant &hodnota)
{
    // The name is the count of values already in the list, so names stay unique while each
    // condition appends to the same list: with 2 values present, the next one is :zoznam2.
    const QString meno = QStringLiteral(":zoznam%1").arg(hodnoty.size());
    hodnoty.append({meno, hodnota});
    return meno;
}

// "Equal" with NULL equal to NULL, as the order puts them side by side.
QString Rovne(const QString &stlpec, const QVariant &hodnota, THodnoty &hodnoty)
{
    // A NULL becomes IS NULL without a placeholder; any other value uses MySQL's null-safe <=>
    // operator.
    return hodnota.isNull() ? stlpec + QStringLiteral(" IS NULL")
                            : stlpec + QStringLiteral(" <=> ") + Hodnota(hodnoty, hodnota);
}

void Viaz(QSqlQuery &dotaz, const THodnoty &hodnoty)
{
    for (const auto &[meno, hodnota] : hodnoty)
        dotaz.bindValue(meno, hodnota);
}

} // namespace

QString TDotazZoznamu::Sql() const
{
    QStringList poradie;
    for (const TPoradieZoznamu &p : Poradie)
        poradie << p.Stlpec + (p.Zostupne ? QStringLiteral(" DESC") : QString());
    // Uses the same Poradie columns and directions as the paged reading, so a printout lists rows
    // in the order the screen shows them.
    return QStringLiteral("SELECT ") + Stlpce + QStringLiteral("\nFROM ") + Zdroj + QStringLiteral("\nWHERE ") +
           Podmienka + QStringLiteral("\nORDER BY ") + poradie.join(QStringLiteral(", "));
}

void TDotazZoznamu::Priprav(QSqlQuery &dotaz) const
{
    dotaz.prepare(Sql());
    Viaz(dotaz, Hodnoty);
}

TZoznam::TZoznam(QObject *parent, int stranka) : QAbstractTableModel(parent), m_stranka(stranka) {}

void TZoznam::Otvor(const QSqlDatabase &db, const TDotazZoznamu &dotaz)
{
    beginResetModel();
    m_db = db;
    m_dotaz = dotaz;
    m_riadky.clear();
    // Emptying m_stlpce makes the next Citaj rebuild the column record from the new query's
    // result.
    m_stlpce = QSqlRecord();
    m_pocetStlpcov = 0;
    m_vsetky = true;
    m_pocet.reset();
    m_titulky.clear();
    try {
        m_riadky = Citaj({}, {}, m_stranka + 1);
    } catch (...) {
        // endResetModel must pair the beginResetModel above even when reading fails, and the model
        // is then left empty.
        endResetModel();
        throw;
    }
    // With stranka 200, a result of 201 rows sets m_vsetky false, and the 201st row is dropped so
    // that fetchMore reads it again.
    m_vsetky = m_riadky.size() <= m_stranka;
    if (!m_vsetky)
        m_riadky.removeLast();
    endResetModel();
}

QList<TZoznam::TRiadok> TZoznam::Citaj(const QString &podmienka, const THodnoty &hodnoty, std::optional<int> limit)
{
    QStringList stlpce{m_dotaz.Stlpce};
    QStringList poradie;
    for (int i = 0; i < m_dotaz.Poradie.size(); ++i) {
        const TPoradieZoznamu &p = m_dotaz.Poradie[i];
        // The order's values are selected under their own aliases so that each row carries its
        // keys for the next page's condition, even when they are expressions.
        stlpce << p.Stlpec + QStringLiteral(" AS zoznam_poradie%1").arg(i);
        poradie << p.Stlpec + (p.Zostupne ? QStringLiteral(" DESC") : QString());
    }
    for (int i = 0; i < m_dotaz.Identita.size(); ++i)
        stlpce << m_dotaz.Identita[i] + QStringLiteral(" AS zoznam_identita%1").arg(i);
    QString sql = QStringLiteral("SELECT ") + stlpce.join(QStringLiteral(", ")) + QStringLiteral("\nFROM ") +
                  m_dotaz.Zdroj + QStringLiteral("\nWHERE (") + m_dotaz.Podmienka + QLatin1Char(')');
    if (!podmienka.isEmpty())
        sql += QStringLiteral(" AND (") + podmienka + QLatin1Char(')');
    sql += QStringLiteral("\nORDER BY ") + poradie.join(QStringLiteral(", "));
    if (limit)
        sql += QStringLiteral(" LIMIT %1").arg(*limit);

    QSqlQuery dotaz(m_db);
    dotaz.setForwardOnly(true);
    dotaz.prepare(sql);
    Viaz(dotaz, m_dotaz.Hodnoty);
    // One query binds both lists: the placeholders of Podmienka and the :zoznamN ones the added
    // condition introduced.
    Viaz(dotaz, hodnoty);
    ::Otvor(dotaz);
    const QSqlRecord zaznam = dotaz.record();
    if (m_stlpce.isEmpty()) {
        // Only the first reading after Otvor sets the shown columns, as the field count minus the
        // appended columns: 5 fields with 2 order columns and 1 identity column leave 2 shown.
        m_pocetStlpcov = zaznam.count() - m_dotaz.Poradie.size() - m_dotaz.Identita.size();
        for (int i = 0; i < m_pocetStlpcov; ++i)
            m_stlpce.append(zaznam.field(i));
        // record() therefore gives names and types but no values.
        m_stlpce.clearValues();
    }
    QList<TRiadok> riadky;
    while (dotaz.next()) {
        TRiadok riadok;
        riadok.reserve(zaznam.count());
        for (int i = 0; i < zaznam.count(); ++i)
            riadok << dotaz.value(i);
        riadky << riadok;
    }
    return riadky;
}

QString TZoznam::PodmienkaPoradia(const TRiadok &riadok, bool za, THodnoty &hodnoty) const
{
    // Ascending, NULL comes first; descending, last. "Before" in one
    // direction is "after" in the other.
    QStringList moznosti;
    QStringList rovnost;
    for (int i = 0; i < m_dotaz.Poradie.size(); ++i) {
        const TPoradieZoznamu &p = m_dotaz.Poradie[i];
        const QVariant &hodnota = riadok[m_pocetStlpcov + i];
        // vacsie means the wanted rows have a larger value in this column: after the row when
        // ascending, before it when descending.
        const bool vacsie = p.Zostupne != za;
        QString krok;
        if (vacsie)
            krok = hodnota.isNull() ? p.Stlpec + QStringLiteral(" IS NOT NULL")
                                    : p.Stlpec + QStringLiteral(" > ") + Hodnota(hodnoty, hodnota);
        else if (!hodnota.isNull())
            krok = QStringLiteral("(%1 < %2 OR %1 IS NULL)").arg(p.Stlpec, Hodnota(hodnoty, hodnota));
        if (!krok.isEmpty())
            moznosti << QStringList(rovnost + QStringList{krok}).join(QStringLiteral(" AND "));
        rovnost << Rovne(p.Stlpec, hodnota, hodnoty);
    }
    // When no alternative exists (for example, every order value is NULL in the smaller
    // direction), no row qualifies, hence FALSE.
    return moznosti.isEmpty() ? QStringLiteral("FALSE")
                              : QStringLiteral("((") + moznosti.join(QStringLiteral(") OR (")) + QStringLiteral("))");
}

QString TZoznam::PodmienkaIdentity(const QVariantList &identita, THodnoty &hodnoty) const
{
    Q_ASSERT(identita.size() == m_dotaz.Identita.size());
    QStringList rovnost;
    for (int i = 0; i < m_dotaz.Identita.size(); ++i)
        rovnost << Rovne(m_dotaz.Identita[i], identita[i], hodnoty);
    return rovnost.join(QStringLiteral(" AND "));
}

int TZoznam::RiadokIdentity(const QVariantList &identita) const
{
    // Identity values start after the shown and order columns, and the whole tail is compared by
    // QVariant equality.
    const int prva = m_pocetStlpcov + m_dotaz.Poradie.size();
    for (int r = 0; r < m_riadky.size(); ++r)
        if (m_riadky[r].mid(prva) == identita)
            return r;
    return -1;
}

int TZoznam::PocetPred(const TRiadok &riadok, int najviac)
{
    // Starts from the list's own values so the new placeholders number after them and all of them
    // bind to this one query.
    THodnoty hodnoty = m_dotaz.Hodnoty;
    const QString pred = PodmienkaPoradia(riadok, false, hodnoty);
    QSqlQuery dotaz(m_db);
    dotaz.prepare(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM ") + m_dotaz.Zdroj + QStringLiteral(" WHERE (") +
                  m_dotaz.Podmienka + QStringLiteral(") AND ") + pred + QStringLiteral(" LIMIT %1) t").arg(najviac));
    Viaz(dotaz, hodnoty);
    ::Otvor(dotaz);
    return dotaz.next() ? dotaz.value(0).toInt() : 0;
}

int TZoznam::rowCount(const QModelIndex &rodic) const
{
    return rodic.isValid() ? 0 : int(m_riadky.size());
}

int TZoznam::columnCount(const QModelIndex &rodic) const
{
    return rodic.isValid() ? 0 : m_pocetStlpcov;
}

QVariant TZoznam::data(const QModelIndex &index, int rola) const
{
    // Columns past m_pocetStlpcov hold the order and identity values, and they stay hidden from
    // views.
    if (!index.isValid() || index.row() >= m_riadky.size() || index.column() >= m_pocetStlpcov ||
        (rola != Qt::DisplayRole && rola != Qt::EditRole))
        return {};
    return m_riadky[index.row()][index.column()];
}

QVariant TZoznam::headerData(int sekcia, Qt::Orientation smer, int rola) const
{
    if (smer == Qt::Horizontal && sekcia >= 0 && sekcia < m_pocetStlpcov) {
        if (rola == Qt::DisplayRole || rola == Qt::EditRole)
            return m_titulky.contains(sekcia) ? m_titulky.value(sekcia) : QVariant(m_stlpce.fieldName(sekcia));
        if (rola == Qt::ToolTipRole)
            return m_popisy.value(sekcia);
    }
    return QAbstractTableModel::headerData(sekcia, smer, rola);
}

bool TZoznam::setHeaderData(int sekcia, Qt::Orientation smer, const QVariant &hodnota, int rola)
{
    if (smer != Qt::Horizontal || sekcia < 0 || (rola != Qt::DisplayRole && rola != Qt::EditRole && rola != Qt::ToolTipRole))
        return false;
    (rola == Qt::ToolTipRole ? m_popisy : m_titulky).insert(sekcia, hodnota);
    emit headerDataChanged(smer, sekcia, sekcia);
    return true;
}

bool TZoznam::canFetchMore(const QModelIndex &rodic) const
{
    return !rodic.isValid() && !m_vsetky;
}

void TZoznam::fetchMore(const QModelIndex &rodic)
{
    if (!canFetchMore(rodic))
        return;
    THodnoty hodnoty;
    // The next page starts strictly after the last row read. Because the order is total, no row
    // repeats or is skipped.
    const QString za = PodmienkaPoradia(m_riadky.last(), true, hodnoty);
    QList<TRiadok> dalsie = Citaj(za, hodnoty, m_stranka + 1);
    m_vsetky = dalsie.size() <= m_stranka;
    if (!m_vsetky)
        dalsie.removeLast();
    // An empty page can follow a full one when the rows ran out exactly at the page boundary;
    // m_vsetky is already set by then.
    if (dalsie.isEmpty())
        return;
    beginInsertRows({}, int(m_riadky.size()), int(m_riadky.size() + dalsie.size() - 1));
    m_riadky += dalsie;
    endInsertRows();
}

void TZoznam::NacitajVsetky()
{
    if (m_vsetky)
        return;
    THodnoty hodnoty;
    const QString za = PodmienkaPoradia(m_riadky.last(), true, hodnoty);
    // No limit: the rest of the list arrives in one reading.
    const QList<TRiadok> dalsie = Citaj(za, hodnoty, std::nullopt);
    m_vsetky = true;
    if (dalsie.isEmpty())
        return;
    beginInsertRows({}, int(m_riadky.size()), int(m_riadky.size() + dalsie.size() - 1));
    m_riadky += dalsie;
    endInsertRows();
}

QSqlQuery TZoznam::OtvorVsetky() const
{
    QSqlQuery dotaz(m_db);
    dotaz.setForwardOnly(true);
    m_dotaz.Priprav(dotaz);
    ::Otvor(dotaz);
    return dotaz;
}

QSqlRecord TZoznam::record() const
{
    return m_stlpce;
}

QSqlRecord TZoznam::record(int riadok) const
{
    QSqlRecord zaznam = m_stlpce;
    if (riadok >= 0 && riadok < m_riadky.size())
        for (int i = 0; i < m_pocetStlpcov; ++i)
            zaznam.setValue(i, m_riadky[riadok][i]);
    return zaznam;
}

int TZoznam::Pocet()
{
    if (m_vsetky)
        return int(m_riadky.size());
    // The count is cached until Otvor runs or until ObnovRiadok cannot tell how it changed.
    if (!m_pocet) {
        QSqlQuery dotaz(m_db);
        const QString zdroj = m_dotaz.ZdrojPoctu.isEmpty() ? m_dotaz.Zdroj : m_dotaz.ZdrojPoctu;
        dotaz.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + zdroj + QStringLiteral(" WHERE ") + m_dotaz.Podmienka);
        Viaz(dotaz, m_dotaz.Hodnoty);
        ::Otvor(dotaz);
        m_pocet = dotaz.next() ? dotaz.value(0).toInt() : 0;
    }
    return *m_pocet;
}

int TZoznam::ObnovRiadok(const QVariantList &identita, bool novy)
{
    THodnoty hodnoty;
    const QList<TRiadok> najdeny = Citaj(PodmienkaIdentity(identita, hodnoty), hodnoty, 1);
    const int stary = RiadokIdentity(identita);
    // Whether the list held it before: known when it was read, new, or the whole list is read.
    const std::optional<bool> bol = stary >= 0 ? std::optional(true)
                                    : novy || m_vsetky ? std::optional(false)
                                                       : std::nullopt;
    // For example, a row that was listed and is found again leaves the count as it is; one that
    // vanished subtracts 1; a new one found adds 1. An unknown bol drops the cache.
    if (m_pocet) {
        if (bol)
            *m_pocet += int(!najdeny.isEmpty()) - int(*bol);
        else
            m_pocet.reset();
    }
    // Counts the rows read, excluding the old copy, because the row is removed before it is
    // reinserted.
    const int ostatnych = int(m_riadky.size()) - (stary >= 0 ? 1 : 0);
    int novyRiadok = -1;
    if (!najdeny.isEmpty()) {
        // Its place among the rows read, or right after them; further on,
        // the next screenful reads it.
        const int pred = PocetPred(najdeny.first(), ostatnych + 1);
        if (pred <= ostatnych)
            novyRiadok = pred;
    }
    // When the place is unchanged, the row is replaced in place with dataChanged, so the view
    // keeps its current row.
    if (stary >= 0 && stary == novyRiadok) {
        m_riadky[stary] = najdeny.first();
        emit dataChanged(index(stary, 0), index(stary, m_pocetStlpcov - 1));
        return stary;
    }
    // Removal comes first because novyRiadok was counted without the old row.
    if (stary >= 0) {
        beginRemoveRows({}, stary, stary);
        m_riadky.removeAt(stary);
        endRemoveRows();
    }
    if (novyRiadok >= 0) {
        beginInsertRows({}, novyRiadok, novyRiadok);
        m_riadky.insert(novyRiadok, najdeny.first());
        endInsertRows();
    }
    return novyRiadok;
}

int TZoznam::NajdiRiadok(const QString &podmienka, const THodnoty &hodnoty)
{
    const QList<TRiadok> prvy = Citaj(podmienka, hodnoty, 1);
    if (prvy.isEmpty())
        return -1;
    // The identity is the tail of the row found, after the shown and order columns.
    const QVariantList identita = prvy.first().mid(m_pocetStlpcov + m_dotaz.Poradie.size());
    // A row not found among those read, once the whole list has been read, means the list does not
    // hold it, and -1 is returned.
    if (const int riadok = RiadokIdentity(identita); riadok >= 0 || m_vsetky)
        return riadok;
    // The rows after the last one read up to the one found, in one reading.
    THodnoty medze;
    const QString za = PodmienkaPoradia(m_riadky.last(), true, medze);
    const QString pred = PodmienkaPoradia(prvy.first(), false, medze);
    QStringList rovnost;
    for (int i = 0; i < m_dotaz.Poradie.size(); ++i)
        rovnost << Rovne(m_dotaz.Poradie[i].Stlpec, prvy.first()[m_pocetStlpcov + i], medze);
    const QList<TRiadok> dalsie =
        Citaj(za + QStringLiteral(" AND (") + pred + QStringLiteral(" OR (") + rovnost.join(QStringLiteral(" AND ")) +
                  QStringLiteral("))"),
              medze, std::nullopt);
    if (!dalsie.isEmpty()) {
        beginInsertRows({}, int(m_riadky.size()), int(m_riadky.size() + dalsie.size() - 1));
        m_riadky += dalsie;
        endInsertRows();
    }
    // The found row is now among those read, so its index is found here.
    return RiadokIdentity(identita);
}
