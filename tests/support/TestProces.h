#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QThread>

// Helpers of the tests that run the program as a process of its own, on a
// home whose private database server lives in `zaklad` (.../TOLVA/VuradeDE/databaza).
namespace TestProces {

// Waits up to the limit for the condition, checking every 50 ms.
template <typename F>
bool Cakaj(F podmienka, int ms)
{
    QDeadlineTimer limit(ms);
    while (!podmienka()) {
        if (limit.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The servers running on the data of `zaklad`, by their option file on the command line.
QList<qint64> Servery(const QString &zaklad);

// How many programs are connected to the server of `zaklad`; -1 while it does not answer.
int PripojeneProgramy(const QString &zaklad);

} // namespace TestProces
