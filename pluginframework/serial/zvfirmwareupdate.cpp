/*
 * Drives a firmware replacement as one blocking call. run checks the update and the device, stops
 * pinging and shows a progress panel. reachBootloader and upload then talk to the bootloader over
 * the device's port, and finish shows the outcome and schedules the ejection. The panel's setters
 * let events run, so the scope is checked after them, and an ejected device ends the run at once
 * with nothing more shown.
 */
#include "zvfirmwareupdate_p.h"

#include "zvdevice.h"
#include "zvmessageview.h"

#include <tycommand.h>
#include <tycommandbl.h>
#include <tyupdate.h>

#include <QTimer>

namespace {

// The bootloader may answer a chunk this long after the port's own time-out.
constexpr unsigned int ChunkExtraWaitMs = 5000;
// Delays before the follow-up step: the main view after an unreadable file, or ejection after
// failure or success.
constexpr int BackToMainViewMs = 5000;
constexpr int EjectAfterFailureMs = 5000;
constexpr int EjectAfterSuccessMs = 3000;

} // namespace

template<typename Step>
void ZVFirmwareUpdate::schedule(int delayMs, Step step)
{
    // The device is the timer's context, so a device deleted during the delay also drops the step.
    if (!m_scope.ejected())
        QTimer::singleShot(delayMs, m_device, step);
}

ZVFirmwareUpdate::ZVFirmwareUpdate(ZVDevice *device)
    : m_device(device)
    , m_scope(device)
{ }

void ZVFirmwareUpdate::run(const TYUpdate &update, bool resetToBootloader)
{
    // An unreadable file leaves the device in normal operation, so only the main view returns; a
    // failed verify ends in ejection instead.
    if (!update.isReady()) {
        m_device->showError(ZVDevice::tr("Error reading update-file"),
                            ZVDevice::tr("The update-file you selected could not be read."));
        schedule(BackToMainViewMs, &ZVDevice::showMainView);
        return;
    }
    if (!m_device->verify()) {
        m_device->showError(ZVDevice::tr("Update failed"),
                            ZVDevice::tr("The update failed. Disconnect the device and try "
                                         "again.\nIf this problem persists contact support."));
        schedule(EjectAfterFailureMs, &ZVDevice::ejectDevice);
        return;
    }

    // From here on the device never returns to normal operation.
    m_device->disablePinging();
    // The panel lives on the stack for the whole run and is shown by the device; each setter below
    // paints it at once.
    ZVMessageView panel(m_device, ZVMessageView::Progress);
    panel.setHeader(QStringLiteral("Updating Device"));
    panel.setCurrentTask(QStringLiteral("Preparing update..."));
    panel.setDescription(QStringLiteral("Preparing device to upload new firmware."));
    m_device->showView(&panel);
    // Showing the panel lets events run, so the device may already be ejected; the run then stops
    // without touching the port.
    if (m_scope.ejected())
        return;

    const bool succeeded
            = reachBootloader(panel, resetToBootloader) && upload(panel, update.getChunks());
    finish(succeeded);
}

bool ZVFirmwareUpdate::reachBootloader(ZVMessageView &panel, bool resetToBootloader)
{
    if (resetToBootloader) {
        panel.setCurrentTask(QStringLiteral("Resetting to bootloader..."));
        // Whether or not the reset worked, the bootloader is still asked for its info below; the
        // outcome only changes the task text.
        const bool reset = TYCommand(m_device->port()).resetDevice(TYCommand::ResetToBootloader);
        panel.setCurrentTask(
                reset ? QStringLiteral("Reset Successfully, connecting bootloader...")
                      : QStringLiteral("Reset failed, trying to connect bootloader..."));
    } else {
        panel.setCurrentTask(QStringLiteral("Connecting bootloader..."));
    }
    unsigned short hardwareMajor = 0;
    unsigned char hardwareMinor = 0;
    // Only whether the bootloader answers decides the result.
    return TYCommandBL(m_device->port()).getBootloaderInfo(hardwareMajor, hardwareMinor);
}

bool ZVFirmwareUpdate::upload(ZVMessageView &panel, const QList<QByteArray> &chunks)
{
    // Summed first so that each step can show bytes and percent of the whole.
    int total = 0;
    for (const QByteArray &chunk : chunks)
        total += chunk.size();

    TYCommandBL bootloader(m_device->port());
    int sent = 0;
    for (const QByteArray &chunk : chunks) {
        if (!bootloader.transferUpdateData(chunk, ChunkExtraWaitMs))
            return false;
        const int done = sent + chunk.size();
        panel.setCurrentTask(QStringLiteral("Uploading firmware..."));
        panel.setDescription(ZVDevice::tr("Uploaded %1 of %2 bytes").arg(done).arg(total));
        // Widened to 64 bits so that done * 100 cannot overflow int: 30000 of 120000 bytes gives
        // 25.
        panel.setProgress(int(qint64(done) * 100 / total));
        // The setters above let events run; an ejection among them ends the upload as failed, and
        // finish then shows nothing.
        if (m_scope.ejected())
            return false;
        sent = done;
    }
    // An empty chunk list gives 0 == 0 and counts as success.
    return sent == total;
}

void ZVFirmwareUpdate::finish(bool succeeded)
{
    // The device was ejected during the run, so no outcome is shown and no further step is
    // scheduled.
    if (m_scope.ejected())
        return;
    if (succeeded) {
        m_device->showSuccess(
                ZVDevice::tr("Update finished successfully"),
                ZVDevice::tr("The update finished successfully. Rebooting device..."));
        // Ejection follows success as well, so the next scan finds the rebooted unit afresh.
        schedule(EjectAfterSuccessMs, &ZVDevice::ejectDevice);
    } else {
        m_device->showError(ZVDevice::tr("Update failed"),
                            ZVDevice::tr("The update did not finish successfully. Disconnect the "
                                         "device and try again.\nIf this problem persists contact "
                                         "support."));
        schedule(EjectAfterFailureMs, &ZVDevice::ejectDevice);
    }
}
