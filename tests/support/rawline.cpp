/*
 * Opens a path as a raw, non-blocking line. It reads until a count is reached or the line stays
 * quiet, and records how many reads that took and whether the far end hung up.
 */
#include "rawline.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

RawLine::RawLine(const QString &path)
{
    // O_NOCTTY keeps the line from becoming the process's controlling terminal; if the open fails,
    // m_fd stays negative and no settings are applied.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios settings;
    if (m_fd >= 0 && tcgetattr(m_fd, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(m_fd, TCSANOW, &settings);
    }
}

RawLine::~RawLine()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RawLine::write(const QByteArray &bytes)
{
    // A partial write counts as a failure.
    return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

QByteArray RawLine::read(int count, int quietMs)
{
    QByteArray bytes;
    m_pieces = 0;
    // A negative count reads until quiet. quietMs bounds each gap, not the total: with count 10, 6
    // bytes and then silence return the 6.
    while (count < 0 || bytes.size() < count) {
        pollfd line = {m_fd, POLLIN, 0};
        if (poll(&line, 1, quietMs) <= 0)
            break;
        char buffer[4096];
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got <= 0) {
            // End of file or EIO counts as a hang-up; other errors go back to polling.
            m_hungUp = got == 0 || errno == EIO;
            if (m_hungUp)
                break;
            continue;
        }
        bytes.append(buffer, int(got));
        ++m_pieces;
    }
    return bytes;
}
