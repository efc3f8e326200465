/*
 * Implements the test driver and device: both constructors pass fixed metadata or their arguments
 * to the base classes, and removeDevice counts each call before handing it to the base class.
 */
#include "testdriver.h"

TestDriver::TestDriver(const QString &name, QObject *parent)
    : RotavisDriver(name, QStringLiteral("Rotavis test driver"), QStringLiteral("(c) tests"),
                    QIcon(), parent)
{ }

void TestDriver::removeDevice(RotavisDevice *device)
{
    ++m_removeCalls;
    RotavisDriver::removeDevice(device);
}

TestDevice::TestDevice(RotavisDriver *driver, const QString &uniqueIdentifier)
    : RotavisDevice(driver, uniqueIdentifier)
{ }
