/*
 * Implements the serial unit behind the host: it holds the identity values that device families
 * set, runs a keep-alive that reschedules itself every pingInterval milliseconds and ejects the
 * unit when verify() fails while pinging is on, and decides which page the host shows. Every page
 * goes through show(), which hands the widget to the host and records currentView. overrideView()
 * pushes the covered view onto viewStack, and restoreView() and withdrawView() return to it,
 * passing over deleted pages. showAlone() empties that stack first; the main view, plain views and
 * both message panels go through it. The attached data set and preset store become children of the
 * device, and their signals are relayed unchanged as the device's own.
 */
#include "zvdevice.h"

#include "zvdata.h"
#include "zvdevice_p.h"
#include "zvfirmwareupdate_p.h"
#include "zvmessageview.h"
#include "zvpreset.h"

#include <rotavisdevicescope.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

ZVDevicePrivate::ZVDevicePrivate(RotavisDriver *driver, const QString &uniqueIdentifier,
                                 const SYSPort &port)
    : RotavisDevicePrivate(driver, uniqueIdentifier)
    , port(port)
{ }

ZVDevicePrivate::~ZVDevicePrivate()
{
    // Deleting through the guarded pointers does nothing for a panel already destroyed, because
    // data() then yields nullptr.
    delete errorPanel.data();
    delete successPanel.data();
}

void ZVDevicePrivate::detach()
{
    // With pinging false, a ping already queued keeps rescheduling itself but no longer calls
    // verify().
    pinging = false;
    retire(mainView);
    retire(currentView);
    // Pages waiting on the override stack retire as well, not only the main and the current one.
    for (const QPointer<ZVDeviceView> &view : qAsConst(viewStack))
        retire(view);
}

void ZVDevicePrivate::createPanels()
{
    Q_Q(ZVDevice);
    errorPanel = new ZVMessageView(q, ZVMessageView::Error);
    successPanel = new ZVMessageView(q, ZVMessageView::Success);
}

void ZVDevicePrivate::show(ZVDeviceView *view)
{
    Q_Q(ZVDevice);
    q->setWidget(view);
    // currentView is what overrideView() pushes and what withdrawView() compares against.
    currentView = view;
}

void ZVDevicePrivate::showAlone(ZVDeviceView *view)
{
    const RotavisDeviceScope scope(q_func());
    // Clearing first means no later restoreView() can return to a page shown before this one.
    viewStack.clear();
    show(view);
    QCoreApplication::processEvents();
}

void ZVDevicePrivate::showPanel(ZVMessageView *panel, const QString &header,
                                const QString &description)
{
    // The panel's updates let events run: a keep-alive among them may eject the device.
    const RotavisDeviceScope scope(q_func());
    panel->setHeader(header);
    panel->setDescription(description);
    // After an ejection the panel keeps its new texts, but the host is not given it.
    if (!scope.ejected())
        showAlone(panel);
}

void ZVDevicePrivate::applyAutostore(const RotavisDeviceConfig &config)
{
    // Without a data set there is nothing to set; setData() applies the setting again once one is
    // attached.
    if (data)
        data->setAutostore(config.value(QStringLiteral("autostore")).toBool());
}

ZVDevice::ZVDevice(RotavisDriver *driver, const SYSPort &port, const QString &uniqueIdentifier)
    : ZVDevice(*new ZVDevicePrivate(driver, uniqueIdentifier, port))
{ }

ZVDevice::ZVDevice(ZVDevicePrivate &dd)
    : RotavisDevice(dd)
{
    // The function-local static registers ZVDataEntry once per process, however many devices are
    // built; the registration lets entries be passed through queued connections.
    static const int entryType = qRegisterMetaType<ZVDataEntry>("ZVDataEntry");
    Q_UNUSED(entryType)
    Q_D(ZVDevice);
    d->createPanels();
}

ZVDevice::~ZVDevice()
{
    Q_D(ZVDevice);
    // deleteLater() defers the deletion to the event loop, so a view that is in the middle of a
    // call is not destroyed under it; the guards skip views already gone.
    if (d->mainView)
        d->mainView->deleteLater();
    if (d->currentView)
        d->currentView->deleteLater();
}

bool ZVDevice::isInitialized() const
{
    return d_func()->initialised;
}

bool ZVDevice::initialize()
{
    Q_D(ZVDevice);
    // A second call returns false without verifying again.
    if (d->initialised)
        return false;
    // Set first: the verify() below already takes the keep-alive path.
    d->initialised = true;
    // A failed first verify() leaves initialised true, so any later call also returns false.
    if (!verify())
        return false;
    // The first ping runs from the event loop after initialize() has returned; each ping then
    // schedules the next.
    QMetaObject::invokeMethod(this, &ZVDevice::ping, Qt::QueuedConnection);
    return true;
}

QString ZVDevice::serialNumber() const
{
    return d_func()->serialNumber;
}
QString ZVDevice::hardwareVersion() const
{
    Q_D(const ZVDevice);
    // No padding: major 2 and minor 5 give "2.5"; the firmware string works the same, e.g.
    // "1.4.12".
    return QStringLiteral("%1.%2").arg(d->hardwareVersionMajor).arg(d->hardwareVersionMinor);
}
QString ZVDevice::firmwareVersion() const
{
    Q_D(const ZVDevice);
    return QStringLiteral("%1.%2.%3")
            .arg(d->firmwareVersionMajor)
            .arg(d->firmwareVersionMinor)
            .arg(d->firmwareVersionPatch);
}
QString ZVDevice::dataVersion() const
{
    Q_D(const ZVDevice);
    return QStringLiteral("%1.%2").arg(d->dataVersionMajor).arg(d->dataVersionMinor);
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
    // Returned by reference, so callers act on the device's own port object.
    return d_func()->port;
}

void ZVDevice::updateFirmware(const TYUpdate &update, bool resetToBootloader)
{
    // The ZVFirmwareUpdate object lives only for this call.
    ZVFirmwareUpdate(this).run(update, resetToBootloader);
}
// The menu, receiver-scan and FFT operations do nothing here and the bool ones return false; a
// subclass overrides those its unit supports.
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

void ZVDevice::setSerialNumber(const QString &serialNumber)
{
    d_func()->serialNumber = serialNumber;
}
void ZVDevice::setHardwareVersion(ushort versionMajor, ushort versionMinor)
{
    Q_D(ZVDevice);
    d->hardwareVersionMajor = versionMajor;
    d->hardwareVersionMinor = versionMinor;
}
void ZVDevice::setFirmwareVersion(ushort versionMajor, ushort versionMinor, ushort versionPatch)
{
    Q_D(ZVDevice);
    d->firmwareVersionMajor = versionMajor;
    d->firmwareVersionMinor = versionMinor;
    d->firmwareVersionPatch = versionPatch;
}
void ZVDevice::setDataVersion(ushort versionMajor, ushort versionMinor)
{
    Q_D(ZVDevice);
    d->dataVersionMajor = versionMajor;
    d->dataVersionMinor = versionMinor;
}
void ZVDevice::setInitCode(ushort initCode)
{
    d_func()->initCode = initCode;
}
void ZVDevice::setFeatures(int features)
{
    d_func()->features = features;
}
void ZVDevice::setSvnRevision(int revision)
{
    d_func()->svnRevision = revision;
}

void ZVDevice::setConfig(const RotavisDeviceConfig &config)
{
    Q_D(ZVDevice);
    RotavisDevice::setConfig(config);
    // A config without deviceName gives an empty name.
    setName(config.value(QStringLiteral("deviceName")).toString());
    // Autostore follows the new config at once, not only from the next data change.
    d->applyAutostore(config);
}

void ZVDevice::setMainView(ZVDeviceView *pMainView)
{
    Q_D(ZVDevice);
    // The main view is stored before it is shown, so showMainView() can return to it later.
    d->mainView = pMainView;
    d->showAlone(pMainView);
}
void ZVDevice::showMainView()
{
    Q_D(ZVDevice);
    d->showAlone(d->mainView);
}
void ZVDevice::showView(ZVDeviceView *pView)
{
    d_func()->showAlone(pView);
}
void ZVDevice::showError(const QString &header, const QString &description)
{
    Q_D(ZVDevice);
    d->showPanel(d->errorPanel, header, description);
}
void ZVDevice::showSuccess(const QString &header, const QString &description)
{
    Q_D(ZVDevice);
    d->showPanel(d->successPanel, header, description);
}
void ZVDevice::overrideView(ZVDeviceView *pView)
{
    Q_D(ZVDevice);
    // The covered view is pushed, not pView: with M shown, overrideView(A) then overrideView(B)
    // leaves the stack [M, A] and B current.
    d->viewStack.append(d->currentView);
    d->show(pView);
}
void ZVDevice::restoreView()
{
    Q_D(ZVDevice);
    // Pops until a surviving page turns up: with stack [M, A] and A deleted, M is shown and the
    // stack ends empty.
    while (!d->viewStack.isEmpty()) {
        const QPointer<ZVDeviceView> view = d->viewStack.takeLast();
        if (view) {
            d->show(view);
            return;
        }
    }
    // An empty stack, or one holding only deleted pages, ends in the error panel, which also
    // clears the stack through showAlone().
    showError(tr("Internal Error"), tr("A permanent error occured. Please restart your device."));
}
void ZVDevice::withdrawView(ZVDeviceView *pView)
{
    Q_D(ZVDevice);
    // Trace with stack [M, A] and B current: withdrawView(B) shows A; withdrawView(A) instead
    // drops A, so a later restore from B goes to M.
    if (d->currentView == pView)
        restoreView();
    else
        d->viewStack.removeAll(pView);
}

void ZVDevice::ping()
{
    Q_D(ZVDevice);
    // Once the unit is ejected, the chain of single-shot timers ends here.
    if (currentState() == Ejected)
        return;
    // With pinging off the unit is not polled, but the timer keeps running, so polling resumes as
    // soon as enablePinging() is called.
    if (d->pinging && !verify()) {
        ejectDevice();
        return;
    }
    // The timer is bound to this object, so it is dropped if the device is deleted first.
    QTimer::singleShot(d->pingInterval, this, &ZVDevice::ping);
}
void ZVDevice::enablePinging()
{
    d_func()->pinging = true;
}
void ZVDevice::disablePinging()
{
    d_func()->pinging = false;
}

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
    // The pointer converts to bool: true exactly while a data set is attached.
    return d_func()->data;
}
bool ZVDevice::hasPreset() const
{
    return d_func()->preset;
}
ZVDataModel *ZVDevice::dataModel() const
{
    Q_D(const ZVDevice);
    return d->data ? d->data->model() : nullptr;
}

void ZVDevice::setData(ZVData *pData, ushort reloadIdMin, ushort reloadIdMax)
{
    Q_D(ZVDevice);
    // Only connections from the old data set to this device are cut; the old object keeps this
    // device as its parent.
    if (d->data)
        disconnect(d->data, nullptr, this, nullptr);
    d->data = pData;
    // Passing nullptr detaches the data set and queues no read.
    if (!pData)
        return;
    // A child of the device: a queued read then goes with it.
    pData->setParent(this);
    connect(pData, &ZVData::entryDefinitionChanged, this, &ZVDevice::dataEntryDefinitionChanged);
    connect(pData, &ZVData::entryChanged, this, &ZVDevice::dataEntryChanged);
    connect(pData, &ZVData::pendingEntryCountChanged, this,
            &ZVDevice::dataPendingEntryCountChanged);
    connect(pData, &ZVData::entryPendingChanged, this, &ZVDevice::dataEntryPendingChanged);
    // The stored setting holds from the attachment on, not only from its next change: a unit
    // found again with autostore off must not write what its window keeps pending.
    d->applyAutostore(config());
    // reload is invoked by name with two quint16 arguments and runs once control is back in the
    // event loop; equal bounds, such as the defaults 0 and 0, queue nothing.
    if (reloadIdMin < reloadIdMax)
        QMetaObject::invokeMethod(pData, "reload", Qt::QueuedConnection,
                                  Q_ARG(quint16, reloadIdMin), Q_ARG(quint16, reloadIdMax));
}
void ZVDevice::setPreset(ZVPreset *pPreset)
{
    Q_D(ZVDevice);
    if (d->preset)
        disconnect(d->preset, nullptr, this, nullptr);
    d->preset = pPreset;
    if (!pPreset)
        return;
    // Parenting ties the preset store's lifetime to the device's.
    pPreset->setParent(this);
    connect(pPreset, &ZVPreset::presetUpdated, this, &ZVDevice::presetValueChanged);
}

void ZVDevice::dataEntryDefinitionChanged(const ZVDataEntry &entry)
{
    // These slots relay the signals of the current data set and preset store, so pages connect
    // once to the device and keep working when the data set is replaced.
    emit entryDefinitionChanged(entry);
}
void ZVDevice::dataEntryChanged(const ZVDataEntry &entry)
{
    emit entryChanged(entry);
}
void ZVDevice::dataPendingEntryCountChanged(int count)
{
    emit pendingEntryCountChanged(count);
}
void ZVDevice::dataEntryPendingChanged(const ZVDataEntry &entry)
{
    emit entryPendingChanged(entry);
}
void ZVDevice::presetValueChanged(QPair<int, int> menuPoint, int value)
{
    emit presetChanged(menuPoint, value);
}
