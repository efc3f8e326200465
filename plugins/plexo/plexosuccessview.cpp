/*
 * Builds the success panel from its generated form and fills its header and description labels. It
 * retranslates the form's texts whenever the application language changes.
 */
#include "plexosuccessview.h"
#include "plexosuccessview_p.h"

#include <QEvent>

PlexoSuccessView::PlexoSuccessView(PlexoDevice *device)
    : PlexoDeviceView(*new PlexoSuccessViewPrivate(device))
{
    Q_D(PlexoSuccessView);
    d->ui.setupUi(this);
    // This runs after setupUi so that the form's widgets exist when their fonts grow.
    resizeFonts();
}

PlexoSuccessView::~PlexoSuccessView() = default;

void PlexoSuccessView::setHeader(QString header)
{
    Q_D(PlexoSuccessView);
    d->ui.lblHeader->setText(header);
}

void PlexoSuccessView::setDescription(QString description)
{
    Q_D(PlexoSuccessView);
    d->ui.lblDescription->setText(description);
}

void PlexoSuccessView::changeEvent(QEvent *event)
{
    Q_D(PlexoSuccessView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    // Every change event still reaches the base view.
    PlexoDeviceView::changeEvent(event);
}
