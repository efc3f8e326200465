/*
 * Shared helpers for the plug-in's tests: an adapter profile carrying the test serial, a reader
 * for a form's label text, a fixture pairing a simulated adapter with a driver, and a device stub
 * whose port leads nowhere. connectDevice calls the driver's scanSuccess slot directly, in place
 * of a real scan.
 */
#include "plexotestsupport.h"

#include <QLabel>
#include <QSignalSpy>

const QString PlexoTestUid = QStringLiteral("50584F0011223344556677AB");

SimPlexoProfile plexoTestProfile()
{
    SimPlexoProfile profile;
    profile.hardware = 7;
    profile.bootloader = 3;
    // The serial bytes are the hex of PlexoTestUid, so the identifier read back matches the
    // string.
    profile.serial = QByteArray::fromHex(PlexoTestUid.toLatin1());
    profile.rebootMs = 500;
    return profile;
}

QString shownText(QWidget *widget, const char *label)
{
    const QLabel *found = widget ? widget->findChild<QLabel *>(QLatin1String(label)) : nullptr;
    return found ? found->text() : QStringLiteral("<no %1>").arg(QLatin1String(label));
}

bool PlexoDeviceFixture::start()
{
    m_adapter = std::make_unique<SimulatedPlexo>(plexoTestProfile());
    m_driver = std::make_unique<PlexoDriver>();
    return m_adapter->start();
}

void PlexoDeviceFixture::stop()
{
    // The driver, and whatever it made, goes before the adapter it talks to.
    m_driver.reset();
    m_adapter.reset();
}

Plexo *PlexoDeviceFixture::connectDevice()
{
    QSignalSpy discovered(m_driver.get(), &RotavisDriver::deviceDiscovered);
    QMetaObject::invokeMethod(m_driver.get(), "scanSuccess", Q_ARG(int, 1),
                              Q_ARG(QString, m_adapter->portPath()), Q_ARG(QString, PlexoTestUid));
    return discovered.isEmpty()
            ? nullptr
            : qobject_cast<Plexo *>(discovered.first().first().value<QObject *>());
}

FakePlexo::FakePlexo()
    : PlexoDevice(nullptr, PlexoTestUid)
    , m_port(QStringLiteral("/nonexistent/cu.none"), 0)
{ }
