/*
 * Builds the page of a connected adapter from its form. The labels show the device's versions and
 * unique identifier. The online content widget is pointed at that identifier, and its two ready
 * signals are forwarded to the view.
 */
#include "plexomainview.h"
#include "plexodevice.h"
#include "plexomainview_p.h"

#include <QEvent>

PlexoMainView::PlexoMainView(PlexoDevice *device)
    : PlexoDeviceView(*new PlexoMainViewPrivate(device))
{
    Q_D(PlexoMainView);
    d->ui.setupUi(this);
    resizeFonts();
    d->ui.lblDevInfoFWVer->setText(QString::number(device->hardwareVersion()));
    d->ui.lblDevInfoBLVer->setText(QString::number(device->bootloaderVersion()));
    const QString uniqueIdentifier = device->uniqueIdentifier();
    d->ui.lblDevInfoSerial->setText(uniqueIdentifier);
    // The one identifier serves the online content widget as both its UID and its serial.
    d->ui.dknetOnlineContent->setDeviceUID(uniqueIdentifier);
    d->ui.dknetOnlineContent->setDeviceSerial(uniqueIdentifier);
    // The handlers dknetOnlineContentReady and dknetCachedContentReady come from the base view,
    // since this class declares neither.
    connect(d->ui.dknetOnlineContent, &DKNetContentWidget::contentReady, this,
            &PlexoMainView::dknetOnlineContentReady);
    connect(d->ui.dknetOnlineContent, &DKNetContentWidget::cachedContentReady, this,
            &PlexoMainView::dknetCachedContentReady);
}

PlexoMainView::~PlexoMainView() = default;

void PlexoMainView::changeEvent(QEvent *event)
{
    Q_D(PlexoMainView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    PlexoDeviceView::changeEvent(event);
}
