#include "plexoerrorview.h"

#include <QEvent>

PlexoErrorView::PlexoErrorView(PlexoDevice *device)
    : PlexoDeviceView(device)
{
    m_ui.setupUi(this);
    resizeFonts();
}

PlexoErrorView::~PlexoErrorView() = default;

void PlexoErrorView::setHeader(QString header)
{
    m_ui.lblErrorName->setText(header);
}

void PlexoErrorView::setDescription(QString description)
{
    m_ui.lblErrorDescription->setText(description);
}

void PlexoErrorView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui.retranslateUi(this);
    PlexoDeviceView::changeEvent(event);
}
