#include "plexomainview.h"
#include "plexodevice.h"

#include <QEvent>

PlexoMainView::PlexoMainView(PlexoDevice *device)
    : PlexoDeviceView(device)
{
    m_ui.setupUi(this);
    resizeFonts();
    m_ui.lblDevInfoFWVer->setText(QString::number(device->hardwareVersion()));
    m_ui.lblDevInfoBLVer->setText(QString::number(device->bootloaderVersion()));
    const QString uniqueIdentifier = device->uniqueIdentifier();
    m_ui.lblDevInfoSerial->setText(uniqueIdentifier);
    m_ui.dknetOnlineContent->setDeviceUID(uniqueIdentifier);
    m_ui.dknetOnlineContent->setDeviceSerial(uniqueIdentifier);
    connect(m_ui.dknetOnlineContent, &DKNetContentWidget::contentReady, this,
            &PlexoMainView::dknetOnlineContentReady);
    connect(m_ui.dknetOnlineContent, &DKNetContentWidget::cachedContentReady, this,
            &PlexoMainView::dknetCachedContentReady);
}

PlexoMainView::~PlexoMainView() = default;

void PlexoMainView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui.retranslateUi(this);
    PlexoDeviceView::changeEvent(event);
}
