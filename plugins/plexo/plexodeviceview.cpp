/*
 * Implements the base of the Plexo pages: access to the device, the font enlargement and the
 * online content. A firmware item pauses the keep-alive and asks the user. On yes it hands the
 * image to the device's update; otherwise it resumes pinging. A PDF item is opened in the
 * desktop's viewer only when its file lies inside the content cache.
 */
#include "plexodeviceview.h"
#include "plexodevice.h"
#include "plexodeviceview_p.h"
#include "plexofonts.h"
#include "plexologging.h"

#include <dkn.h>
#include <rotavisdevicescope.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Where the online-content widget keeps its documents.
QString contentCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QLatin1String("/offlineContent/");
}

// A cached document is opened only when it is a regular file inside the cache folder: the file
// name comes from the service.
bool isCachedDocument(const QString &filename)
{
    const QFileInfo file(filename);
    // Canonical paths resolve links and dot segments, so a name leading outside the folder fails
    // the prefix test; a missing folder gives an empty path and refuses every file.
    const QString folder = QFileInfo(contentCacheFolder()).canonicalFilePath();
    // The added slash keeps a sibling such as offlineContent2 from matching the prefix.
    return file.isFile() && !folder.isEmpty()
            && file.canonicalFilePath().startsWith(folder + QLatin1Char('/'));
}

} // namespace

PlexoDeviceView::PlexoDeviceView(PlexoDevice *device)
    : PlexoDeviceView(*new PlexoDeviceViewPrivate(device))
{ }

PlexoDeviceView::PlexoDeviceView(PlexoDeviceViewPrivate &dd)
    : QWidget(nullptr)
    , d_ptr(&dd)
{ }

PlexoDeviceView::~PlexoDeviceView() = default;

PlexoDevice *PlexoDeviceView::device() const
{
    Q_D(const PlexoDeviceView);
    return d->device;
}

void PlexoDeviceView::switchSubview(int subviewIndex)
{
    Q_UNUSED(subviewIndex)
}

void PlexoDeviceView::resizeFonts()
{
    raiseFontPointSizes(this);
}

void PlexoDeviceView::dknetOnlineContentReady(DKNetDataDescriptor descriptor, QByteArray data)
{
    Q_D(PlexoDeviceView);
    const RotavisDeviceScope scope(d->device);
    // Off while the question is open, so no identity check runs under the dialog.
    d->device->disablePinging();
    if (descriptor.contentType() != dkn::Firmware) {
        d->device->enablePinging();
        return;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("Update Confirmation"),
            tr("Are you sure you want to update this device with the firmware \"%1\"?")
                    .arg(descriptor.description()),
            QMessageBox::Yes | QMessageBox::No);
    // The dialog runs its own event loop, in which the device may have been ejected; nothing more
    // is done then.
    if (scope.ejected())
        return;
    if (answer == QMessageBox::Yes) {
        // The update keeps pinging off and ejects the device when it ends.
        d->device->updateFirmware(data);
        return;
    }
    d->device->enablePinging();
}

void PlexoDeviceView::dknetCachedContentReady(DKNetDataDescriptor descriptor, QString filename)
{
    if (descriptor.contentType() != dkn::PDFDocument)
        return;
    if (!isCachedDocument(filename)) {
        qCDebug(lcPlexoLink) << "Not a document of the content cache:" << filename;
        return;
    }
    // The canonical path is opened, the same path that was checked.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filename).canonicalFilePath()));
}
