#include "zvdevice.h"

#include "zvdevice_p.h"

ZVDevicePrivate::ZVDevicePrivate(RotavisDriver *driver, const QString &uniqueIdentifier,
                                 const SYSPort &port)
    : RotavisDevicePrivate(driver, uniqueIdentifier)
    , port(port)
{ }

ZVDevicePrivate::~ZVDevicePrivate() = default;

void ZVDevicePrivate::createPanels()
{ }

void ZVDevicePrivate::show(ZVDeviceView *view)
{
    Q_UNUSED(view)
}

ZVDevice::ZVDevice(RotavisDriver *driver, const SYSPort &port, const QString &uniqueIdentifier)
    : ZVDevice(*new ZVDevicePrivate(driver, uniqueIdentifier, port))
{ }

ZVDevice::ZVDevice(ZVDevicePrivate &dd)
    : RotavisDevice(dd)
{
    Q_D(ZVDevice);
    d->createPanels();
}

ZVDevice::~ZVDevice() = default;

bool ZVDevice::isInitialized() const
{
    return d_func()->initialised;
}
bool ZVDevice::initialize()
{
    return false;
}
QString ZVDevice::serialNumber() const
{
    return d_func()->serialNumber;
}
QString ZVDevice::hardwareVersion() const
{
    return {};
}
QString ZVDevice::firmwareVersion() const
{
    return {};
}
QString ZVDevice::dataVersion() const
{
    return {};
}
int ZVDevice::hardwareVersionMajor() const
{
    return d_func()->hardwareVersionMajor;
}
int ZVDevice::hardwareVersionMinor() const
{
    return d_func()->hardwareVersionMinor;
}
int ZVDevice::firmwareVersionMajor() const
{
    return d_func()->firmwareVersionMajor;
}
int ZVDevice::firmwareVersionMinor() const
{
    return d_func()->firmwareVersionMinor;
}
int ZVDevice::firmwareVersionPatch() const
{
    return d_func()->firmwareVersionPatch;
}
int ZVDevice::dataVersionMajor() const
{
    return d_func()->dataVersionMajor;
}
int ZVDevice::dataVersionMinor() const
{
    return d_func()->dataVersionMinor;
}
int ZVDevice::initCode() const
{
    return d_func()->initCode;
}
int ZVDevice::features() const
{
    return d_func()->features;
}
int ZVDevice::svnRevision() const
{
    return d_func()->svnRevision;
}
SYSPort &ZVDevice::port()
{
    return d_func()->port;
}

void ZVDevice::updateFirmware(const TYUpdate &, bool)
{ }
bool ZVDevice::enterMenuPoint(uchar, uchar)
{
    return false;
}
bool ZVDevice::sendResetMenu(uchar, uchar)
{
    return false;
}
bool ZVDevice::exitCurrentMenu()
{
    return false;
}
bool ZVDevice::startReceiverScan()
{
    return false;
}
void ZVDevice::startFft(uchar)
{ }
void ZVDevice::stopFft()
{ }

void ZVDevice::setSerialNumber(const QString &)
{ }
void ZVDevice::setHardwareVersion(ushort, ushort)
{ }
void ZVDevice::setFirmwareVersion(ushort, ushort, ushort)
{ }
void ZVDevice::setDataVersion(ushort, ushort)
{ }
void ZVDevice::setInitCode(ushort)
{ }
void ZVDevice::setFeatures(int)
{ }
void ZVDevice::setSvnRevision(int)
{ }
void ZVDevice::setConfig(const RotavisDeviceConfig &)
{ }

void ZVDevice::setMainView(ZVDeviceView *)
{ }
void ZVDevice::showMainView()
{ }
void ZVDevice::showView(ZVDeviceView *)
{ }
void ZVDevice::showError(const QString &, const QString &)
{ }
void ZVDevice::showSuccess(const QString &, const QString &)
{ }
void ZVDevice::overrideView(ZVDeviceView *)
{ }
void ZVDevice::restoreView()
{ }

void ZVDevice::ping()
{ }
void ZVDevice::enablePinging()
{ }
void ZVDevice::disablePinging()
{ }

ZVData *ZVDevice::data() const
{
    return d_func()->data;
}
ZVPreset *ZVDevice::preset() const
{
    return d_func()->preset;
}
bool ZVDevice::hasData() const
{
    return d_func()->data;
}
bool ZVDevice::hasPreset() const
{
    return d_func()->preset;
}
ZVDataModel *ZVDevice::dataModel() const
{
    return nullptr;
}
void ZVDevice::setData(ZVData *, ushort, ushort)
{ }
void ZVDevice::setPreset(ZVPreset *)
{ }

void ZVDevice::dataEntryDefinitionChanged(const ZVDataEntry &)
{ }
void ZVDevice::dataEntryChanged(const ZVDataEntry &)
{ }
void ZVDevice::dataPendingEntryCountChanged(int)
{ }
void ZVDevice::dataEntryPendingChanged(const ZVDataEntry &)
{ }
void ZVDevice::presetValueChanged(QPair<int, int>, int)
{ }
