#pragma once

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUtf8StringView>
#include <concepts>
#include <cstddef>
#include <utility>

#include "UChyba.h"

// A failed statement: carries the server's (or driver's) own text, which the
// windows show as "Chyba: " + Text().
// The failing statement itself (with the values of a prepared query) is kept
// for support and logged in the category vuradede.sql.
class TChybaSql : public TChyba
{
public:
    using TChyba::TChyba;
    // The text is Slovak, with the server's own text as a detail.
    explicit TChybaSql(const QSqlError &chyba, const QString &prikaz = {});
    QString Prikaz() const { return m_prikaz; }
    // The connection to the server was lost; when a transaction was open, it was rolled back.
    bool StrataSpojenia() const { return m_strataSpojenia; }
    bool VTransakcii() const { return m_vTransakcii; }

private:
    QString m_prikaz;
    bool m_strataSpojenia = false;
    bool m_vTransakcii = false;
};

// Whether a TTransakcia is open on the program's connections now.
bool JeOtvorenaTransakcia();
// How many writes (transactions begun, commands run) the program has started:
// an action that failed tells by it whether it was writing.
quint64 PocetZapisov();

// The most telling text of a driver error: the server's message when there
// is one, readable whichever way the driver decoded it.
QString TextChyby(const QSqlError &chyba);

// Escapes a typed value for use between single quotes (quote, backslash,
// NUL), so that any text is stored exactly as typed and can never end the
// literal early. Statements take text values through SqlText(), which adds
// the quotes.
QString SqlEsc(const QString &hodnota);

// A piece of statement text. Only a string literal (a constant character
// array) becomes one, checked while compiling: a value typed or read at run
// time can never become SQL.
class TSqlKus
{
public:
    template <std::size_t N>
    consteval TSqlKus(const char (&kus)[N]) : m_kus(kus, N - 1)
    {
    }

    QUtf8StringView Kus() const { return m_kus; }

private:
    QUtf8StringView m_kus;
};

class TSqlHodnota;
TSqlHodnota SqlText(const QString &hodnota);
TSqlHodnota SqlDatum(const QDate &datum);
TSqlHodnota SqlDatumCas(const QDateTime &cas);
TSqlHodnota SqlDesatinne(double cislo);
TSqlHodnota SqlTeraz();

// A value as the statement text writes it; made only by the typed functions
// SqlText(), SqlCislo(), SqlDatum(), SqlDatumCas(), SqlDesatinne() and
// SqlTeraz(), each of which writes its kind of value safely.
class TSqlHodnota
{
public:
    const QString &Text() const { return m_text; }

private:
    explicit TSqlHodnota(QString text) : m_text(std::move(text)) {}

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    friend TSqlHodnota SqlCislo(T cislo);
    friend TSqlHodnota SqlText(const QString &hodnota);
    friend TSqlHodnota SqlDatum(const QDate &datum);
    friend TSqlHodnota SqlDatumCas(const QDateTime &cas);
    friend TSqlHodnota SqlDesatinne(double cislo);
    friend TSqlHodnota SqlTeraz();

    QString m_text;
};

// An integer: 42, -7.
template <std::integral T>
    requires(!std::same_as<T, bool>)
TSqlHodnota SqlCislo(T cislo)
{
    return TSqlHodnota(QString::number(cislo));
}

// The text of a statement: pieces of SQL only as string literals, values only
// through the typed functions, so that a value that skips escaping does not
// compile. SqlText() writes 'text' escaped, SqlDatum() 'yyyy-mm-dd',
// SqlDatumCas() 'yyyy-mm-dd hh:mm:ss', SqlDesatinne() the shortest number with
// a decimal point (12.5, 100), SqlTeraz() now().
//     TSqlText sql("UPDATE irpar SET cisfarmy = ");
//     sql << SqlText(cisFarmy) << " WHERE irpar_id = " << SqlCislo(id);
class TSqlText
{
public:
    TSqlText() = default;
    TSqlText(TSqlKus zaciatok) { *this << zaciatok; }

    TSqlText &operator<<(TSqlKus kus)
    {
        m_sql += kus.Kus().toString();
        return *this;
    }
    TSqlText &operator<<(const TSqlHodnota &hodnota)
    {
        m_sql += hodnota.Text();
        return *this;
    }

    const QString &Sql() const { return m_sql; }
    bool isEmpty() const { return m_sql.isEmpty(); }

private:
    QString m_sql;
};

// A data-changing statement on the shared connection: the caller sets the
// whole SQL text and executes it.
class TPrikaz
{
public:
    TPrikaz() = default;
    explicit TPrikaz(const QString &nazovSpojenia);

    TSqlText CommandText;

    // Runs CommandText; returns the number of rows it changed. Throws TChybaSql.
    int Execute();

private:
    QString m_spojenie;
};

// Runs a prepared or plain query that is already set up; throws TChybaSql.
void Otvor(QSqlQuery &dotaz);
void Otvor(QSqlQuery &dotaz, const QString &sql);

// One transaction on a connection: begun at construction, rolled back at
// destruction unless Commit() was called. Never nest two guards: the server
// would commit the first implicitly when the second begins.
class TTransakcia
{
public:
    explicit TTransakcia(const QSqlDatabase &db);
    ~TTransakcia();
    TTransakcia(const TTransakcia &) = delete;
    TTransakcia &operator=(const TTransakcia &) = delete;

    void Commit();

private:
    QSqlDatabase m_db;
    bool m_ukoncena = false;
};
