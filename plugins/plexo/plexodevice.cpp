/*
 * Implements what all Plexo devices share: initialization, a keep-alive, the page shown and the
 * firmware upload. Every view goes through the private show, which records currentView.
 * overrideView pushes the current view onto viewStack and restoreView pops it, while showMainView
 * and showView clear the stack. ping reschedules itself every 500 ms and ejects the device when an
 * enabled check fails. An upload turns the keep-alive off, rechecks the identity and sends the
 * image; either way it then ejects the device after a delay.
 */
#include "plexodevice.h"
#include "plexocommand.h"
#include "plexodevice_p.h"
#include "plexoprogressview.h"

#include <rotavisdevicescope.h>

#include <QCoreApplication>
#include <QTimer>

namespace {

constexpr int UploadTimeoutMs = 5000;
constexpr int EjectAfterSuccessMs = 3000;
constexpr int EjectAfterFailureMs = 5000;

} // namespace

PlexoDevicePrivate::PlexoDevicePrivate(RotavisDriver *driver, const QString &uniqueIdentifier)
    : RotavisDevicePrivate(driver, uniqueIdentifier)
{ }

PlexoDevicePrivate::~PlexoDevicePrivate() = default;

void PlexoDevicePrivate::detach()
{
    // Stops the identity checks; ping keeps rescheduling until the device is ejected.
    pinging = false;
    retire(mainView);
    retire(currentView);
    for (PlexoDeviceView *view : qAsConst(viewStack))
        retire(view);
}

void PlexoDevicePrivate::createPanels()
{
    Q_Q(PlexoDevice);
    // The panels take the device, so they are made in the constructor once the public object
    // exists.
    errorView = std::make_unique<PlexoErrorView>(q);
    successView = std::make_unique<PlexoSuccessView>(q);
}

void PlexoDevicePrivate::show(PlexoDeviceView *view)
{
    Q_Q(PlexoDevice);
    // Recorded so overrideView can push it back later.
    currentView = view;
    q->setWidget(view);
}

PlexoDevice::PlexoDevice(RotavisDriver *driver, const QString &uniqueIdentifier)
    : PlexoDevice(*new PlexoDevicePrivate(driver, uniqueIdentifier))
{ }

PlexoDevice::PlexoDevice(PlexoDevicePrivate &dd)
    : RotavisDevice(dd)
{
    dd.createPanels();
}

PlexoDevice::~PlexoDevice() = default;

bool PlexoDevice::initialize()
{
    Q_D(PlexoDevice);
    // A second call changes nothing and returns false.
    if (d->initialized)
        return false;
    setIcon(QIcon(QStringLiteral(":/Plexo/Resources/png/small/plexo.png")));
    setName(config().value(QStringLiteral("deviceName")).toString());
    // Set before verify, so the verify it calls compares serials instead of initializing again,
    // which would recurse.
    d->initialized = true;
    if (!verify())
        return false;
    // Queued, so the first ping runs from the event loop after the caller returns.
    QMetaObject::invokeMethod(this, "ping", Qt::QueuedConnection);
    return true;
}

bool PlexoDevice::isInitialized() const
{
    Q_D(const PlexoDevice);
    return d->initialized;
}

bool PlexoDevice::isPinging() const
{
    Q_D(const PlexoDevice);
    return d->pinging;
}

quint8 PlexoDevice::hardwareVersion() const
{
    Q_D(const PlexoDevice);
    return d->hardwareVersion;
}

quint8 PlexoDevice::bootloaderVersion() const
{
    Q_D(const PlexoDevice);
    return d->bootloaderVersion;
}

void PlexoDevice::setHardwareVersion(quint8 version)
{
    Q_D(PlexoDevice);
    d->hardwareVersion = version;
}

void PlexoDevice::setBootloaderVersion(quint8 version)
{
    Q_D(PlexoDevice);
    d->bootloaderVersion = version;
}

void PlexoDevice::showMainView(PlexoDeviceView *pMainView)
{
    Q_D(PlexoDevice);
    if (!d->mainView)
        d->mainView = pMainView;
    showMainView();
}

void PlexoDevice::showMainView()
{
    Q_D(PlexoDevice);
    // Pushed views are dropped; a later restoreView with nothing pushed shows the error panel.
    d->viewStack.clear();
    d->show(d->mainView);
}

void PlexoDevice::showView(PlexoDeviceView *pView)
{
    Q_D(PlexoDevice);
    d->viewStack.clear();
    d->show(pView);
}

void PlexoDevice::showError(QString errorName, QString errorDescription)
{
    Q_D(PlexoDevice);
    d->errorView->setHeader(errorName);
    d->errorView->setDescription(errorDescription);
    showView(d->errorView.get());
}

void PlexoDevice::showSuccess(QString header, QString description)
{
    Q_D(PlexoDevice);
    d->successView->setHeader(header);
    d->successView->setDescription(description);
    showView(d->successView.get());
}

void PlexoDevice::overrideView(PlexoDeviceView *pView)
{
    Q_D(PlexoDevice);
    // The current view is pushed even when it is null.
    d->viewStack.append(d->currentView);
    d->show(pView);
}

void PlexoDevice::restoreView()
{
    Q_D(PlexoDevice);
    // With nothing to restore, the internal error panel is shown instead.
    if (d->viewStack.isEmpty()) {
        showError(tr("Internal Error"),
                  tr("A permanent error occured. Please restart yourdevice."));
        return;
    }
    d->show(d->viewStack.takeLast());
}

void PlexoDevice::enablePinging()
{
    Q_D(PlexoDevice);
    d->pinging = true;
}

void PlexoDevice::disablePinging()
{
    Q_D(PlexoDevice);
    d->pinging = false;
}

void PlexoDevice::ping()
{
    Q_D(PlexoDevice);
    // Ends the chain: an ejected device schedules no more pings.
    if (currentState() == Ejected)
        return;
    // With pinging off, no check runs but the chain keeps going, so enablePinging resumes checks
    // within 500 ms.
    if (!d->pinging || verify())
        QTimer::singleShot(d->pingIntervalMs, this, &PlexoDevice::ping);
    else
        ejectDevice();
}

void PlexoDevice::updateFirmware(QByteArray data)
{
    // The scope reports whether the device was ejected during the event processing below.
    const RotavisDeviceScope scope(this);
    // Stays off from here on: every path below ends in ejection.
    disablePinging();
    // The keep-alive was off while the user was asked: make sure the image goes to this adapter.
    if (data.isEmpty() || !verify()) {
        failUpdate();
        return;
    }

    PlexoProgressView progress(this);
    progress.setHeader(QStringLiteral("Updating Device"));
    progress.setCurrentTask(QStringLiteral("Uploading firmware..."));
    progress.setDescription(QStringLiteral("Rotavis is uploading the new firmware."));
    showView(&progress);
    // Lets the progress page paint before the blocking upload; events handled here can eject the
    // device, which is checked next.
    QCoreApplication::processEvents();
    if (scope.ejected())
        return;

    // Uses the device's own open connection.
    PlexoCommand command(port());
    const bool uploaded = command.transferUpdateData(data, UploadTimeoutMs);
    // Set to 100 whatever the result, since the whole image goes in one request.
    progress.setProgress(100);
    if (!uploaded) {
        failUpdate();
        return;
    }
    showSuccess(tr("Update finished successfully"),
                tr("The update finished successfully. Rebooting device..."));
    // The reset's result is ignored; the device is ejected 3 s later either way.
    command.reset();
    QTimer::singleShot(EjectAfterSuccessMs, Qt::PreciseTimer, this, &RotavisDevice::ejectDevice);
}

void PlexoDevice::failUpdate()
{
    showError(tr("Update failed"),
              tr("The update did not finish successfully. Disconnect the device and try "
                 "again.\nIf this problem persists contact support."));
    QTimer::singleShot(EjectAfterFailureMs, Qt::PreciseTimer, this, &RotavisDevice::ejectDevice);
}
