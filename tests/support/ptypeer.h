#ifndef PTYPEER_H
#define PTYPEER_H

#include "pseudoterminal.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

// The far end of a serial line for tests: a pseudo-terminal whose terminal path the code under
// test opens as a serial port. With a responder, a thread of its own hands every batch of bytes
// that arrive to it and sends back what it returns; without one the line stays silent.
class PtyPeer
{
public:
    using Responder = std::function<QByteArray(const QByteArray &received)>;

    explicit PtyPeer(Responder responder = {});
    ~PtyPeer();
    PtyPeer(const PtyPeer &) = delete;
    PtyPeer &operator=(const PtyPeer &) = delete;

    bool isValid() const { return m_line.isOpen(); }
    QString portPath() const { return m_line.portPath(); }

private:
    void run();
    void send(const QByteArray &bytes);

    Responder m_responder;
    PseudoTerminal m_line;
    std::atomic_bool m_stop{false};
    std::thread m_thread;
};

#endif // PTYPEER_H
