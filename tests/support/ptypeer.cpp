#include "ptypeer.h"

#include <cerrno>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// How often the thread looks at its stop flag while the line is quiet.
constexpr int PollIntervalMs = 10;

} // namespace

PtyPeer::PtyPeer(Responder responder)
    : m_responder(std::move(responder))
{
    char name[256] = {};
    if (openpty(&m_master, &m_terminal, name, nullptr, nullptr) != 0) {
        m_master = m_terminal = -1;
        return;
    }
    // Raw, so that the kernel never echoes or translates; the terminal end stays open so the
    // master sees no hang-up while the code under test has the port closed.
    termios settings;
    tcgetattr(m_terminal, &settings);
    cfmakeraw(&settings);
    tcsetattr(m_terminal, TCSANOW, &settings);
    m_path = QString::fromLocal8Bit(name);
    if (m_responder)
        m_thread = std::thread(&PtyPeer::run, this);
}

PtyPeer::~PtyPeer()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_terminal >= 0)
        ::close(m_terminal);
    if (m_master >= 0)
        ::close(m_master);
}

void PtyPeer::run()
{
    char buffer[4096];
    while (!m_stop) {
        pollfd watch{m_master, POLLIN, 0};
        if (poll(&watch, 1, PollIntervalMs) <= 0 || !(watch.revents & POLLIN))
            continue;
        const ssize_t count = ::read(m_master, buffer, sizeof buffer);
        if (count > 0)
            send(m_responder(QByteArray(buffer, int(count))));
    }
}

void PtyPeer::send(const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count
                = ::write(m_master, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (count < 0 && errno != EINTR)
            return;
        if (count > 0)
            sent += count;
    }
}
