#include "USql.h"

#include "UChybyServera.h"
#include "UFormaty.h"
#include "UNastavenia.h"
#include "UPracoviska.h"

#include <QLoggingCategory>
#include <QStringDecoder>
#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(logSql, "vuradede.sql")

namespace {

// A prepared query's text and the values bound to it, as support needs them.
QString TextDotazu(const QSqlQuery &dotaz)
{
    QString text = dotaz.lastQuery();
    const QVariantList hodnoty = dotaz.boundValues();
    if (!hodnoty.isEmpty()) {
        QStringList texty;
        for (const QVariant &h : hodnoty)
            texty << (h.isNull() ? QStringLiteral("NULL") : h.toString());
        text += QStringLiteral(" [") + texty.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return text;
}

// The MariaDB driver reads the message of a failed prepared statement (a
// grid's store, a named query) as Latin-1, though the server writes it in the
// connection's character set, UTF-8: 'Žilina' arrives as 'Å½ilina'. Such a
// text is read again as the UTF-8 it was. A text with a letter beyond
// Latin-1, or whose bytes are no UTF-8 (a correctly read 'á'), stays.
QString TextAkoUtf8(const QString &text)
{
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0xFF; }))
        return text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString precitany = utf8.decode(text.toLatin1());
    return utf8.hasError() ? text : precitany;
}

// Transactions begun and not yet ended.
int otvoreneTransakcie = 0;
quint64 pocetZapisov = 0;

} // namespace

bool JeOtvorenaTransakcia()
{
    return otvoreneTransakcie > 0;
}

quint64 PocetZapisov()
{
    return pocetZapisov;
}

TChybaSql::TChybaSql(const QSqlError &chyba, const QString &prikaz)
    : TChyba(JeKoliziaPracovisk(chyba) ? QStringLiteral("Záznam práve zapisuje iné pracovisko, skúste to znova.")
                                       : SlovenskaChyba(chyba)),
      m_prikaz(prikaz), m_strataSpojenia(JeStrataSpojenia(chyba)), m_vTransakcii(JeOtvorenaTransakcia())
{
    qCWarning(logSql).noquote() << "failed:" << (prikaz.isEmpty() ? QStringLiteral("(no statement)") : prikaz)
                                << "--" << TextChyby(chyba);
}

QString TextChyby(const QSqlError &chyba)
{
    const QString server = TextAkoUtf8(chyba.databaseText().trimmed());
    return server.isEmpty() ? chyba.text().trimmed() : server;
}

QString SqlEsc(const QString &hodnota)
{
    QString vysledok;
    vysledok.reserve(hodnota.size() + 8);
    for (const QChar c : hodnota) {
        switch (c.unicode()) {
        case '\'': vysledok += QStringLiteral("''"); break;
        case '\\': vysledok += QStringLiteral("\\\\"); break;
        case 0: vysledok += QStringLiteral("\\0"); break;
        default: vysledok += c;
        }
    }
    return vysledok;
}

TSqlHodnota SqlText(const QString &hodnota)
{
    return TSqlHodnota(QLatin1Char('\'') + SqlEsc(hodnota) + QLatin1Char('\''));
}

TSqlHodnota SqlDatum(const QDate &datum)
{
    return TSqlHodnota(QLatin1Char('\'') + FormatujDatum(datum, FormatSQL) + QLatin1Char('\''));
}

TSqlHodnota SqlDatumCas(const QDateTime &cas)
{
    return TSqlHodnota(QLatin1Char('\'') + FormatujDatumCas(cas, FormatSQLCas) + QLatin1Char('\''));
}

TSqlHodnota SqlDesatinne(double cislo)
{
    return TSqlHodnota(FormatujCislo(cislo, FormatBodka));
}

TSqlHodnota SqlTeraz()
{
    return TSqlHodnota(QStringLiteral("now()"));
}

TPrikaz::TPrikaz(const QString &nazovSpojenia) : m_spojenie(nazovSpojenia) {}

int TPrikaz::Execute()
{
    ++pocetZapisov;
    QSqlQuery dotaz(QSqlDatabase::database(m_spojenie, false));
    if (!dotaz.exec(CommandText.Sql()))
        throw TChybaSql(dotaz.lastError(), CommandText.Sql());
    return dotaz.numRowsAffected();
}

void Otvor(QSqlQuery &dotaz)
{
    if (dotaz.exec())
        return;
    // A statement prepared on the program's connection before the program
    // connected anew belongs to the connection that was lost: prepared again
    // with its values, it runs on the new one. On a connection lost for good
    // the preparing fails as well, so nothing runs twice.
    const QSqlDatabase db = QSqlDatabase::database(NazovSpojenia, false);
    if (JeStrataSpojenia(dotaz.lastError()) && db.isOpen() && dotaz.driver() == db.driver()) {
        QSqlQuery znova(db);
        znova.setForwardOnly(dotaz.isForwardOnly());
        if (znova.prepare(dotaz.lastQuery())) {
            const QVariantList hodnoty = dotaz.boundValues();
            for (int i = 0; i < hodnoty.size(); ++i)
                znova.bindValue(i, hodnoty[i]);
            dotaz = std::move(znova);
            if (dotaz.exec())
                return;
        }
    }
    throw TChybaSql(dotaz.lastError(), TextDotazu(dotaz));
}

void Otvor(QSqlQuery &dotaz, const QString &sql)
{
    if (!dotaz.exec(sql))
        throw TChybaSql(dotaz.lastError(), sql);
}

TTransakcia::TTransakcia(const QSqlDatabase &db) : m_db(db)
{
    ++otvoreneTransakcie;
    ++pocetZapisov;
    if (!m_db.transaction()) {
        --otvoreneTransakcie;
        throw TChybaSql(m_db.lastError());
    }
}

TTransakcia::~TTransakcia()
{
    if (!m_ukoncena) {
        m_db.rollback();
        --otvoreneTransakcie;
    }
}

void TTransakcia::Commit()
{
    if (!m_db.commit())
        throw TChybaSql(m_db.lastError());
    m_ukoncena = true;
    --otvoreneTransakcie;
}
