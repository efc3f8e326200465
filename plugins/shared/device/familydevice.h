#ifndef FAMILYDEVICE_H
#define FAMILYDEVICE_H

#include <zvdevice.h>

#include <functional>

class FamilyDevicePrivate;
class TYCommandV4;

// Builds the page a device shows as its main view; the plug-in that creates the devices
// supplies it, so the devices build without their pages.
using FamilyViewFactory = std::function<ZVDeviceView *(ZVDevice *device)>;

// A device class's static probe, run by the scan on the port it holds open: true when the unit
// on the port is one of the class's, with its unique identifier.
using FamilyProbe = bool (*)(const SYSPort &port, QString &uniqueIdentifier);

// What every device of a family does when it is built: open its port with retries, read the
// unit's identity again, start the keep-alive and name itself. A device that fails on the way
// has ejected itself.
class FamilyDevice : public ZVDevice
{
    Q_OBJECT

public:
    // The retries of a device's port; a scan's port makes none.
    static constexpr unsigned int PortRetries = 3;

protected:
    explicit FamilyDevice(FamilyDevicePrivate &dd);

    // False when the device ejected itself. The description's "%1 on %2 - %3" comes
    // marked for translation in the concrete class's context, as does a fixed name, which a
    // unit without an identifier of its own has in place of its "deviceName".
    bool start(const char *descriptionFormat, const char *fixedName = nullptr);
    // FirstGeneration: the versions of the first command generation's shorter answer, which
    // carries no init code.
    enum IdentityRead { Versions, VersionsAndFeatures, FirstGeneration };
    // The identity read before initialisation: false when it fails or another unit answers.
    // Feature bits and source revision are taken when the unit gives them.
    bool readIdentity(TYCommandV4 &command, IdentityRead read);
    // The identity read again, stored nowhere: false when it fails or another unit answers.
    bool checkIdentity(TYCommandV4 &command, IdentityRead read = Versions);
    void showMainView(const FamilyViewFactory &mainView);
    // Logs why a keep-alive or identity check failed, with the line's reason; returns false.
    bool refuse(const char *check);

private:
    Q_DECLARE_PRIVATE(FamilyDevice)
};

#endif // FAMILYDEVICE_H
