#include "hostdriver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <QThread>

RotavisDriver *HostDriverFactory::create()
{
    return new HostDriver(this);
}

HostTestDevice::HostTestDevice(RotavisDriver *driver, const QString &uniqueIdentifier)
    : RotavisDevice(driver, uniqueIdentifier)
{
    setObjectName(uniqueIdentifier);
}

HostTestDevice::~HostTestDevice()
{
    // Pages belong to the device side; the host only borrows them.
    delete m_page;
}

void HostTestDevice::show(const QString &name, const QString &description)
{
    setName(name);
    setDescription(description);
    m_page = new QLabel(QStringLiteral("page of ") + name);
    m_page->setObjectName(QStringLiteral("page_") + uniqueIdentifier());
    setWidget(m_page);
    if (qEnvironmentVariableIsSet("HOST_DRIVER_QUIT_WHEN_SHOWN"))
        quitOnceShown();
}

// For the program run as a process: ends it the ordinary way once the host
// shows this device's page. Asked again on every tick, since a modal dialog
// that opens after the first request runs an event loop of its own.
void HostTestDevice::quitOnceShown()
{
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this] {
        if (!m_page || !m_page->isVisible())
            return;
        if (!m_reportedShown)
            std::fprintf(stderr, "device page shown\n");
        m_reportedShown = true;
        QCoreApplication::quit();
    });
    poll->start(20);
}

void HostTestDevice::rename(const QString &name)
{
    setName(name);
    // Made before the old one goes, so that it cannot take the old one's address.
    QWidget *old = m_page;
    m_page = new QLabel(QStringLiteral("page of ") + name);
    m_page->setObjectName(QStringLiteral("page_") + uniqueIdentifier() + QStringLiteral("_2"));
    setWidget(m_page);
    delete old;
}

void HostTestDevice::clearWidget()
{
    setWidget(nullptr);
}

HostDriver::HostDriver(QObject *parent)
    : RotavisDriver(QStringLiteral(HOST_DRIVER_NAME), QStringLiteral("Host test driver"),
                    QStringLiteral("(c) tests"), QIcon(), parent)
{
    setObjectName(QStringLiteral(HOST_DRIVER_NAME));
    addTranslatorFile(QStringLiteral(":/" HOST_DRIVER_NAME "/translations/hostdriver_"));
#ifdef HOST_DRIVER_SETTINGS_PAGE
    auto *page = new QLabel(QStringLiteral("settings of " HOST_DRIVER_NAME));
    page->setObjectName(QStringLiteral("settings_" HOST_DRIVER_NAME));
    setConfigurationWidget(page);
#endif
}

HostDriver::~HostDriver()
{
    // The settings page is the driver's; the host only borrows it.
    delete configurationWidget();
}

void HostDriver::scan()
{
    startScan();
    m_scanThread = QThread::currentThread()->objectName();
    announceFromEnvironment();
    QMetaObject::invokeMethod(this, "endScan", Qt::QueuedConnection);
}

void HostDriver::saveConfiguration()
{
    emit configurationSaved(name());
}

void HostDriver::setHoldScans(bool hold)
{
    m_hold = hold;
    if (!hold && m_scanPending)
        endScan();
}

void HostDriver::endScan()
{
    if (m_hold) {
        m_scanPending = true;
        return;
    }
    m_scanPending = false;
    stopScan();
    emit scanned(name(), m_scanThread);
}

void HostDriver::announce(const QString &uniqueIdentifier, const QString &name,
                          const QString &description)
{
    auto *device = new HostTestDevice(this, uniqueIdentifier);
    device->show(name, description);
    addDevice(device);
}

void HostDriver::renameAndReplaceWidget(const QString &uniqueIdentifier, const QString &name)
{
    device(uniqueIdentifier)->rename(name);
}

void HostDriver::clearWidget(const QString &uniqueIdentifier)
{
    device(uniqueIdentifier)->clearWidget();
}

void HostDriver::describe(const QString &uniqueIdentifier, const QString &description)
{
    device(uniqueIdentifier)->setDescription(description);
}

void HostDriver::lose(const QString &uniqueIdentifier)
{
    device(uniqueIdentifier)->ejectDevice();
}

void HostDriver::loseStranger()
{
    emit deviceLost(new HostTestDevice(this, QStringLiteral("stranger")));
}

HostTestDevice *HostDriver::device(const QString &uniqueIdentifier) const
{
    return findChild<HostTestDevice *>(uniqueIdentifier, Qt::FindDirectChildrenOnly);
}

// For the program run as a process: HOST_DRIVER_DEVICE="<driver>:<id>:<name>"
// makes that driver find the unit on its first scan.
void HostDriver::announceFromEnvironment()
{
    const QStringList fields
            = QString::fromLocal8Bit(qgetenv("HOST_DRIVER_DEVICE")).split(QLatin1Char(':'));
    if (m_environmentDeviceAnnounced || fields.size() != 3 || fields.at(0) != name())
        return;
    m_environmentDeviceAnnounced = true;
    QMetaObject::invokeMethod(this, "announce", Qt::QueuedConnection, Q_ARG(QString, fields.at(1)),
                              Q_ARG(QString, fields.at(2)), Q_ARG(QString, QString()));
}
