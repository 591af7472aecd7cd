/*
 * Turns end-of-session signals into a Qt signal through a socket pair. The handler writes one byte
 * to one end. A QSocketNotifier on the other end wakes the event loop, and Precitaj drains it and
 * emits Koniec once. The write end is kept in a file-scope variable because a handler cannot reach
 * the object.
 */
#include "USignaly.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write a byte; the notifier reads it in the event loop.
volatile sig_atomic_t zapis = -1;

extern "C" void OznacSignal(int)
{
    // errno is saved and restored so the interrupted code sees its own value after the handler's
    // write.
    const int ulozene = errno;
    const char bajt = 1;
    [[maybe_unused]] const ssize_t zapisane = ::write(zapis, &bajt, 1);
    errno = ulozene;
}

} // namespace

TSignalyKonca::TSignalyKonca(QObject *parent) : QObject(parent)
{
    int par[2];
    // Nonblocking, so a full buffer makes the handler's write fail instead of hanging, and the
    // drain loop stops once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, par) != 0) {
        qWarning("signals of the session's end are not handled: %s", std::strerror(errno));
        return;
    }
    zapis = par[0];
    m_citanie = par[1];
    m_oznamovac = new QSocketNotifier(m_citanie, QSocketNotifier::Read, this);
    connect(m_oznamovac, &QSocketNotifier::activated, this, &TSignalyKonca::Precitaj);
    struct sigaction akcia = {};
    akcia.sa_handler = OznacSignal;
    sigemptyset(&akcia.sa_mask);
    akcia.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Signaly); ++i)
        ::sigaction(Signaly[i], &akcia, &m_povodne[i]);
}

TSignalyKonca::~TSignalyKonca()
{
    if (m_citanie < 0)
        return;
    for (std::size_t i = 0; i < std::size(Signaly); ++i)
        ::sigaction(Signaly[i], &m_povodne[i], nullptr);
    ::close(zapis);
    zapis = -1;
    ::close(m_citanie);
}

void TSignalyKonca::Precitaj()
{
    char bajty[16];
    while (::read(m_citanie, bajty, sizeof bajty) > 0) {
    }
    if (m_prisiel)
        return;  // a second signal while the program is ending changes nothing
    m_prisiel = true;
    emit Koniec();
}
