#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariant>
#include <optional>

class QSqlQuery;

// One column of a list's order: an expression of the query's tables.
struct TPoradieZoznamu
{
    QString Stlpec;
    bool Zostupne = false;
};

// A list's query in its parts, so that it can be read a screenful at a
// time: SELECT Stlpce FROM Zdroj WHERE Podmienka ORDER BY Poradie.
struct TDotazZoznamu
{
    QString Stlpce;
    QString Zdroj;      // the tables with their joins
    // The tables the count needs, when joins that only add columns would
    // slow it; empty: Zdroj.
    QString ZdrojPoctu;
    QString Podmienka;  // with named placeholders bound from Hodnoty
    // Ends with columns that set every row apart, so that the order is
    // total and a screenful can start where the last one ended.
    QList<TPoradieZoznamu> Poradie;
    // The columns that name one row (its key), to find it again after a save.
    QStringList Identita;
    QList<QPair<QString, QVariant>> Hodnoty;

    // The whole list in its order, as one query; the printouts read it so.
    QString Sql() const;
    // Prepares `dotaz` with Sql() and binds the values; not run.
    void Priprav(QSqlQuery &dotaz) const;
};

// A read-only list that holds only the rows read so far: the first
// screenful on opening, the next ones as the view scrolls to the end
// (canFetchMore, fetchMore), each starting after the last row read, so the
// server reads each screenful from the order's index. The number of rows
// comes from a count query. A save brings one row up to date in place
// (ObnovRiadok) instead of reading the list again.
class TZoznam : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Rows read at a time: a few screenfuls.
    static constexpr int Stranka = 200;

    explicit TZoznam(QObject *parent = nullptr, int stranka = Stranka);

    // Opens the list afresh on the connection, its first screenful read.
    // Throws TChybaSql.
    void Otvor(const QSqlDatabase &db, const TDotazZoznamu &dotaz);

    int rowCount(const QModelIndex &rodic = {}) const override;
    int columnCount(const QModelIndex &rodic = {}) const override;
    QVariant data(const QModelIndex &index, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcia, Qt::Orientation smer, int rola = Qt::DisplayRole) const override;
    bool setHeaderData(int sekcia, Qt::Orientation smer, const QVariant &hodnota, int rola = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &rodic = {}) const override;
    void fetchMore(const QModelIndex &rodic = {}) override;

    // The list's columns by name, without values; a row's values by name.
    QSqlRecord record() const;
    QSqlRecord record(int riadok) const;

    // Rows of the whole list, read rows or not (one count query, kept until
    // the list changes in a way the model cannot count).
    int Pocet();
    // Reads the rest of the list.
    void NacitajVsetky();
    // The whole list in its order, executed and read forward, without
    // taking its rows into the model (the export reads it so). Throws TChybaSql.
    QSqlQuery OtvorVsetky() const;

    // The row of this identity (values of Identita) read again after a
    // save: changed in place, moved to its place in the order, taken out
    // when the list no longer holds it, put in when it is new (`novy`: it
    // was not in the list before). A row whose place lies beyond the rows
    // read is left for scrolling to read. Returns its index or -1.
    int ObnovRiadok(const QVariantList &identita, bool novy = false);

    // The index of the first row, in the list's order, that meets the
    // condition (named placeholders bound from `hodnoty`), the rows up to
    // it read; -1 when none does.
    int NajdiRiadok(const QString &podmienka, const QList<QPair<QString, QVariant>> &hodnoty);

private:
    using TRiadok = QList<QVariant>;

    // Runs SELECT of the list's columns with the key columns after them,
    // under the list's condition and `podmienka`, in the list's order.
    QList<TRiadok> Citaj(const QString &podmienka, const QList<QPair<QString, QVariant>> &hodnoty,
                         std::optional<int> limit);
    // The condition "ordered after (or before) the row of these key values".
    QString PodmienkaPoradia(const TRiadok &riadok, bool za, QList<QPair<QString, QVariant>> &hodnoty) const;
    QString PodmienkaIdentity(const QVariantList &identita, QList<QPair<QString, QVariant>> &hodnoty) const;
    int RiadokIdentity(const QVariantList &identita) const;
    // Rows of the list ordered before this one, counted up to `najviac`.
    int PocetPred(const TRiadok &riadok, int najviac);

    const int m_stranka;
    QSqlDatabase m_db;
    TDotazZoznamu m_dotaz;
    QSqlRecord m_stlpce;  // the shown columns
    int m_pocetStlpcov = 0;
    QList<TRiadok> m_riadky;  // shown columns, then the order's, then the identity's
    bool m_vsetky = true;
    std::optional<int> m_pocet;
    QHash<int, QVariant> m_titulky;
    QHash<int, QVariant> m_popisy;  // the headers' tooltips
};
