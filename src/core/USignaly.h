#pragma once

#include <QObject>
#include <csignal>
#include <iterator>

class QSocketNotifier;

// The signals that end a user's session (SIGTERM at shutdown, SIGHUP at
// logout, SIGINT from a terminal) turned into a Qt signal on the main thread,
// so that the program can end in order and stop its database server instead
// of dying with it running. Installed while the object lives; one at a time.
class TSignalyKonca : public QObject
{
    Q_OBJECT

public:
    explicit TSignalyKonca(QObject *parent = nullptr);
    ~TSignalyKonca() override;

    // Whether such a signal has come (and been delivered as Koniec()).
    bool Prisiel() const { return m_prisiel; }

signals:
    void Koniec();

private:
    static constexpr int Signaly[] = {SIGTERM, SIGHUP, SIGINT};

    void Precitaj();

    int m_citanie = -1;
    QSocketNotifier *m_oznamovac = nullptr;
    struct sigaction m_povodne[std::size(Signaly)] = {};
    bool m_prisiel = false;
};
