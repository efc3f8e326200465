#ifndef PLEXODRIVER_H
#define PLEXODRIVER_H

#include <rotavisdriver.h>

struct SerialPortFilter;

// Finds Plexo adapters on the serial ports and creates a device for each.
class PlexoDriver : public RotavisDriver
{
    Q_OBJECT

public:
    explicit PlexoDriver(QObject *parent = nullptr);
    ~PlexoDriver() override;

    // The ports a scan probes under these driver settings.
    static SerialPortFilter portFilter(const RotavisDriverConfig &config);

public slots:
    void scan() override;
    void loadConfiguration() override;
    void saveConfiguration() override;

protected slots:
    void scanSuccess(int kind, QString portname, QString deviceUid);
};

#endif // PLEXODRIVER_H
