/*
 * Opens a pseudo-terminal pair, makes the terminal end raw, and marks both ends close-on-exec,
 * with the peer end non-blocking. The terminal can also be exposed through a "cu."-prefixed
 * symlink, and close(), which the destructor also runs, tears all of this down. open must succeed
 * before link, because link points at the terminal path that open records. Failures are reported
 * as text through the error pointer.
 */
#include "pseudoterminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// This reads errno, so it must run right after the failing call, before anything else can change
// errno.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

// The existing status flags are read first so that adding O_NONBLOCK keeps them.
bool setFlags(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0
            && fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

// Accepts only a single path component: not empty, not "." or "..", and with no slash or NUL.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
            && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::open(QString *error)
{
    // The first descriptor openpty fills is the master end, kept as the peer; the second is the
    // terminal end.
    if (openpty(&m_peerFd, &m_terminalFd, nullptr, nullptr, nullptr) != 0) {
        *error = systemError("openpty");
        // Both descriptors are reset so that isOpen and close see nothing open.
        m_peerFd = m_terminalFd = -1;
        return false;
    }
    // Raw from the start: no echo or line editing by the kernel, whoever opens it.
    termios settings;
    bool ok = tcgetattr(m_terminalFd, &settings) == 0;
    if (ok) {
        cfmakeraw(&settings);
        ok = tcsetattr(m_terminalFd, TCSANOW, &settings) == 0;
    }
    char name[128] = {};
    // ttyname_r writes the terminal's path into the zeroed buffer; any failed step from here on
    // sends the pair to close().
    ok = ok && ttyname_r(m_terminalFd, name, sizeof name) == 0 && setFlags(m_peerFd)
            && fcntl(m_terminalFd, F_SETFD, FD_CLOEXEC) == 0;
    if (!ok) {
        *error = systemError("pseudo-terminal set-up");
        close();
        return false;
    }
    m_terminalPath = QString::fromLocal8Bit(name);
    return true;
}

bool PseudoTerminal::link(const QString &folder, const QString &name, QString *error)
{
    if (!isPlainName(name)) {
        *error = QStringLiteral("the port name \"%1\" is not a plain file name").arg(name);
        return false;
    }
    const QString path = QDir(folder).absoluteFilePath(QLatin1String("cu.") + name);
    const QFileInfo existing(path);
    // A symlink of that name is replaced wherever it points, while a regular file or folder makes
    // this fail.
    if (existing.isSymLink()) {
        QFile::remove(path);
    } else if (existing.exists()) {
        *error = QStringLiteral("%1 exists and is not a link").arg(path);
        return false;
    }
    if (!QFile::link(m_terminalPath, path)) {
        *error = QStringLiteral("cannot link %1 to %2").arg(path, m_terminalPath);
        return false;
    }
    m_linkPath = path;
    return true;
}

void PseudoTerminal::close()
{
    // The link is removed only while it is still a symlink, so a file put there since is kept.
    if (!m_linkPath.isEmpty() && QFileInfo(m_linkPath).isSymLink())
        QFile::remove(m_linkPath);
    m_linkPath.clear();
    // Each descriptor is set to -1, so a second close, such as the destructor's after an explicit
    // one, does nothing.
    for (int *fd : {&m_peerFd, &m_terminalFd}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}
