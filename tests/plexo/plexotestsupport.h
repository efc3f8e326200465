#ifndef PLEXOTESTSUPPORT_H
#define PLEXOTESTSUPPORT_H

#include "plexo.h"
#include "plexodriver.h"
#include "plexoport.h"
#include "simulatedplexo.h"

#include <memory>

class QWidget;

// The serial number of the simulated adapters, as the device's unique identifier.
extern const QString PlexoTestUid;

SimPlexoProfile plexoTestProfile();

// The text of the form's label; a marker text when there is none.
QString shownText(QWidget *widget, const char *label);

// A simulated adapter and the driver, which announces the adapter's device as its scan would.
class PlexoDeviceFixture
{
public:
    bool start();
    void stop();
    // The announced device; null when the driver did not add one.
    Plexo *connectDevice();

    SimulatedPlexo &adapter() { return *m_adapter; }
    PlexoDriver &driver() { return *m_driver; }

private:
    std::unique_ptr<SimulatedPlexo> m_adapter;
    std::unique_ptr<PlexoDriver> m_driver;
};

// A device without an adapter, for the view stack and the pages: every check succeeds and an
// upload is only recorded.
class FakePlexo : public PlexoDevice
{
public:
    FakePlexo();

    PlexoPort &port() const override { return m_port; }
    void updateFirmware(QByteArray data) override { uploaded.append(data); }

    QList<QByteArray> uploaded;

protected:
    bool verify() override { return true; }

private:
    mutable PlexoPort m_port;
};

#endif // PLEXOTESTSUPPORT_H
