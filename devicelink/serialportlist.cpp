/*
 * Lists serial ports by joining the platform's scan with the paths from an environment variable,
 * then keeping those that the caller's filter accepts. Each variable entry must be an absolute
 * path to an existing character device. A bad entry is logged only once per process, under a
 * mutex, since scans repeat. The filter tests descriptions, the user's list, call-out names and
 * skipped names in that order, and a port must pass every test.
 */
#include "serialportlist.h"

#include "devicelinklog_p.h"

#include <QFileInfo>
#include <QMutex>
#include <QSerialPortInfo>
#include <QSet>

#include <sys/stat.h>

namespace {

constexpr char ExtraPortsVariable[] = "ROTAVIS_EXTRA_PORTS";

// Why an entry of the variable names no port; empty when it names one.
QString problemWith(const QString &entry)
{
    // Splitting "a::b" or a value with a trailing colon yields empty entries, which are reported
    // here.
    if (entry.isEmpty())
        return QStringLiteral("empty entry");
    if (QFileInfo(entry).isRelative())
        return QStringLiteral("not an absolute path");
    struct stat status
    { };
    // stat() follows symbolic links, so a link to a character device is accepted.
    if (::stat(QFile::encodeName(entry).constData(), &status) != 0)
        return QStringLiteral("does not exist");
    if (!S_ISCHR(status.st_mode))
        return QStringLiteral("not a character device");
    return QString();
}

// Scans list the ports twice a second; each bad entry is reported once.
void warnOnce(const QString &entry, const QString &problem)
{
    static QMutex mutex;
    // Kept for the life of the process; the mutex guards it when scans run on several threads.
    static QSet<QString> reported;
    const QMutexLocker locker(&mutex);
    if (reported.contains(entry))
        return;
    reported.insert(entry);
    qCWarning(lcDeviceLink).noquote()
            << ExtraPortsVariable << "entry" << QLatin1Char('"') + entry + QLatin1Char('"')
            << "skipped:" << problem;
}

QList<SerialPortRecord> extraPorts()
{
    QList<SerialPortRecord> ports;
    const QString variable = qEnvironmentVariable(ExtraPortsVariable);
    if (variable.isEmpty())
        return ports;
    for (const QString &entry : variable.split(QLatin1Char(':'))) {
        const QString problem = problemWith(entry);
        // The short name is the path's file name, so "/dev/pts/3" is listed as "3", with an empty
        // description.
        if (problem.isEmpty())
            ports.append({QFileInfo(entry).fileName(), entry, QString()});
        else
            warnOnce(entry, problem);
    }
    return ports;
}

} // namespace

bool SerialPortRecord::operator==(const SerialPortRecord &other) const
{
    return name == other.name && systemLocation == other.systemLocation
            && description == other.description;
}

bool SerialPortFilter::accepts(const SerialPortRecord &port) const
{
    for (const QString &text : skippedDescriptions) {
        if (port.description.contains(text, Qt::CaseInsensitive))
            return false;
    }
    // With listedPortsExcluded true a listed name is skipped, with false an unlisted one; an empty
    // list with false therefore takes no port.
    if (listedPorts.contains(port.name) == listedPortsExcluded)
        return false;
    if (callOutNamesOnly && !isCallOutName(port.name))
        return false;
    return !skippedNames.contains(port.name);
}

QList<SerialPortRecord> availableSerialPorts(const SerialPortFilter &filter)
{
    QList<SerialPortRecord> ports;
    const auto platformPorts = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : platformPorts)
        ports.append({info.portName(), info.systemLocation(), info.description()});
    // Extra ports come after the platform's ports and pass through the same filter.
    ports.append(extraPorts());

    QList<SerialPortRecord> accepted;
    for (const SerialPortRecord &port : qAsConst(ports)) {
        if (filter.accepts(port))
            accepted.append(port);
    }
    return accepted;
}

QStringList availableSerialPortNames(const SerialPortFilter &filter)
{
    QStringList names;
    const QList<SerialPortRecord> ports = availableSerialPorts(filter);
    for (const SerialPortRecord &port : ports)
        names << port.name;
    return names;
}

bool isCallOutName(const QString &name)
{
    // The "cu." prefix counts on every platform.
    if (name.startsWith(QLatin1String("cu.")))
        return true;
#ifdef Q_OS_LINUX
    return name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM"));
#else
    return false;
#endif
}
