/*
 * Builds the error panel from its generated form and fills its header and description labels. It
 * retranslates the form's texts whenever the application language changes.
 */
#include "plexoerrorview.h"
#include "plexoerrorview_p.h"

#include <QEvent>

PlexoErrorView::PlexoErrorView(PlexoDevice *device)
    : PlexoDeviceView(*new PlexoErrorViewPrivate(device))
{
    Q_D(PlexoErrorView);
    d->ui.setupUi(this);
    // This runs after setupUi so that the form's widgets already exist when their fonts grow.
    resizeFonts();
}

PlexoErrorView::~PlexoErrorView() = default;

void PlexoErrorView::setHeader(QString header)
{
    Q_D(PlexoErrorView);
    d->ui.lblErrorName->setText(header);
}

void PlexoErrorView::setDescription(QString description)
{
    Q_D(PlexoErrorView);
    d->ui.lblErrorDescription->setText(description);
}

void PlexoErrorView::changeEvent(QEvent *event)
{
    Q_D(PlexoErrorView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    // The base view receives every change event, whether or not it is a language change.
    PlexoDeviceView::changeEvent(event);
}
