#include "plexosuccessview.h"

#include <QEvent>

PlexoSuccessView::PlexoSuccessView(PlexoDevice *device)
    : PlexoDeviceView(device)
{
    m_ui.setupUi(this);
    resizeFonts();
}

PlexoSuccessView::~PlexoSuccessView() = default;

void PlexoSuccessView::setHeader(QString header)
{
    m_ui.lblHeader->setText(header);
}

void PlexoSuccessView::setDescription(QString description)
{
    m_ui.lblDescription->setText(description);
}

void PlexoSuccessView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui.retranslateUi(this);
    PlexoDeviceView::changeEvent(event);
}
