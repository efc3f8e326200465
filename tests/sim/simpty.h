#ifndef SIMPTY_H
#define SIMPTY_H

#include <QString>

// The line between the computer and a simulated unit: a pseudo-terminal whose
// application end the computer opens like a serial port. The unit talks on
// the other end. A descriptor of the application end stays open inside, so
// the line survives the computer closing and reopening its port.
class SimPty
{
public:
    SimPty() = default;
    ~SimPty();
    SimPty(const SimPty &) = delete;
    SimPty &operator=(const SimPty &) = delete;

    bool open(QString *error);
    // Links the application end as folder/"cu."name; an old link of that name
    // is replaced, anything else there is left alone.
    bool link(const QString &folder, const QString &name, QString *error);
    // Pulls the plug: both ends closed, the link removed.
    void close();

    int unitFd() const { return m_unitFd; }
    // What the computer opens: the link, or the device when there is none.
    QString portPath() const { return m_linkPath.isEmpty() ? m_devicePath : m_linkPath; }

private:
    int m_unitFd = -1;
    int m_computerFd = -1;
    QString m_devicePath;
    QString m_linkPath;
};

#endif // SIMPTY_H
