#include "ptypeer.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

// How often the thread looks at its stop flag while the line is quiet.
constexpr int PollIntervalMs = 10;

} // namespace

PtyPeer::PtyPeer(Responder responder)
    : m_responder(std::move(responder))
{
    QString error;
    if (m_line.open(&error) && m_responder)
        m_thread = std::thread(&PtyPeer::run, this);
}

PtyPeer::~PtyPeer()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void PtyPeer::run()
{
    char buffer[4096];
    while (!m_stop) {
        pollfd watch{m_line.peerFd(), POLLIN, 0};
        if (poll(&watch, 1, PollIntervalMs) <= 0 || !(watch.revents & POLLIN))
            continue;
        const ssize_t count = ::read(m_line.peerFd(), buffer, sizeof buffer);
        if (count > 0)
            send(m_responder(QByteArray(buffer, int(count))));
    }
}

// The peer end does not block: a full line is waited out.
void PtyPeer::send(const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size() && !m_stop) {
        const ssize_t count
                = ::write(m_line.peerFd(), bytes.constData() + sent, size_t(bytes.size() - sent));
        if (count > 0) {
            sent += count;
        } else if (errno == EAGAIN) {
            pollfd watch{m_line.peerFd(), POLLOUT, 0};
            poll(&watch, 1, PollIntervalMs);
        } else if (errno != EINTR) {
            return;
        }
    }
}
