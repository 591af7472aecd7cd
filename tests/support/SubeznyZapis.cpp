/*
 * Plays a second writer against the test's database. The constructor starts Zapis on its own
 * thread and blocks on m_zamknute until that thread either holds the transaction's locks or has
 * failed. Zapis releases the semaphore once on either path. Dokonci joins the thread and returns
 * m_chyba, and the destructor calls it too, so the thread is always joined.
 */
#include "SubeznyZapis.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>

#include "TestPracovisko.h"
#include "USql.h"

TSubeznyZapis::TSubeznyZapis(const QStringList &prikazy)
{
    // The list is captured by value, so the caller's list may go away before the thread reads it.
    m_vlakno = std::thread([this, prikazy] { Zapis(prikazy); });
    m_zamknute.acquire();
}

TSubeznyZapis::~TSubeznyZapis()
{
    Dokonci();
}

QString TSubeznyZapis::Dokonci()
{
    // The joinable check lets Dokonci run twice: once from the test and once from the destructor.
    if (m_vlakno.joinable())
        m_vlakno.join();
    return m_chyba;
}

void TSubeznyZapis::Zapis(const QStringList &prikazy)
{
    const QString nazov = QStringLiteral("subezny_zapis");
    bool zamknute = false;
    {
        const TNastavenia nastavenia = TestPracovisko::Nastavenia();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMARIADB"), nazov);
        db.setHostName(nastavenia.Server);
        db.setPort(nastavenia.Port);
        db.setUserName(nastavenia.Pouzivatel);
        db.setPassword(nastavenia.Heslo);
        db.setDatabaseName(NazovDatabazy);
        if (db.open()) {
            QSqlQuery dotaz(db);
            const auto vykonaj = [&](const QString &sql) {
                if (dotaz.exec(sql))
                    return true;
                m_chyba = sql + QLatin1Char('\n') + TextChyby(dotaz.lastError());
                return false;
            };
            // all_of stops at the first statement that fails, leaving that statement and its error
            // in m_chyba; COMMIT is then never sent.
            if (vykonaj(QStringLiteral("BEGIN")) && std::all_of(prikazy.cbegin(), prikazy.cend(), vykonaj)) {
                zamknute = true;
                // Released before the sleep, so the constructor returns while the locks are still
                // held.
                m_zamknute.release();
                // Long enough for the window's checks to end and its save to wait.
                QThread::msleep(1000);
                vykonaj(QStringLiteral("COMMIT"));
            }
        } else {
            m_chyba = TextChyby(db.lastError());
        }
    }
    QSqlDatabase::removeDatabase(nazov);
    // Without this release, a failed connection or statement would leave the constructor waiting
    // forever.
    if (!zamknute)
        m_zamknute.release();
}
