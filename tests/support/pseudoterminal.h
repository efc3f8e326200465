#ifndef PSEUDOTERMINAL_H
#define PSEUDOTERMINAL_H

#include <QString>

// A line for tests: a pseudo-terminal whose terminal end the code under test opens like a
// serial port, raw, while the test's peer talks on the other end (non-blocking). A descriptor
// of the terminal end stays open inside, so the line survives the code under test closing and
// reopening its port.
class PseudoTerminal
{
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool open(QString *error);
    // Links the terminal end as folder/"cu."name; an old link of that name is replaced,
    // anything else there is left alone.
    bool link(const QString &folder, const QString &name, QString *error);
    // Pulls the plug: both ends closed, the link removed.
    void close();

    bool isOpen() const { return m_peerFd >= 0; }
    int peerFd() const { return m_peerFd; }
    // What the code under test opens: the link, or the terminal when there is none.
    QString portPath() const { return m_linkPath.isEmpty() ? m_terminalPath : m_linkPath; }

private:
    int m_peerFd = -1;
    int m_terminalFd = -1;
    QString m_terminalPath;
    QString m_linkPath;
};

#endif // PSEUDOTERMINAL_H
