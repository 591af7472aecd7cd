#pragma once

#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <thread>

// Another workstation saving the same animals while the test's window saves:
// its own connection to the test server (over TCP, as the workstation's
// user), in a thread of its own, runs the statements in one transaction and
// holds their locks when the constructor returns. It commits a second
// later, so that a save started meanwhile passes its checks on what was
// there before, then waits for it and finds what it wrote.
class TSubeznyZapis
{
public:
    explicit TSubeznyZapis(const QStringList &prikazy);
    ~TSubeznyZapis();
    TSubeznyZapis(const TSubeznyZapis &) = delete;
    TSubeznyZapis &operator=(const TSubeznyZapis &) = delete;

    // Waits for the end of its transaction: empty when committed, else what failed.
    QString Dokonci();

private:
    void Zapis(const QStringList &prikazy);

    QSemaphore m_zamknute;
    QString m_chyba;
    std::thread m_vlakno;
};
