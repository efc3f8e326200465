/*
 * Builds the KM5x0 driver's settings page from the family's generated form and hands its widgets
 * to FamilyDriverConfigWidget, which runs the page; this class itself handles only language
 * changes.
 */
#include "km5x0driverconfigwidget.h"

#include "km5x0driverconfigwidget_p.h"

#include <km5x0resources.h>
#include <zvfontincrements.h>

KM5x0DriverConfigWidget::KM5x0DriverConfigWidget(RotavisDriver *driver, QWidget *parent)
    : FamilyDriverConfigWidget(*new KM5x0DriverConfigWidgetPrivate(driver), parent)
{
    Q_D(KM5x0DriverConfigWidget);
    // Must come before setupUi, since the form can load pictures from the plug-in's resource
    // paths.
    initKM5x0Resources();
    d->form.setupUi(this);
    // Runs after setupUi so it reaches every widget the form created.
    zvRaiseFontPointSizes(this);
    // The port, device-name, autostore and keep-alive widgets go to the shared page logic.
    setControls({d->form.btnGrpPortUsage, d->form.listPorts, d->form.btnRefreshPortList,
                 d->form.edtDefaultDeviceName, d->form.chkDefaultAutostore,
                 d->form.sbDefaultKeepAlive});
}

KM5x0DriverConfigWidget::~KM5x0DriverConfigWidget() = default;

void KM5x0DriverConfigWidget::changeEvent(QEvent *event)
{
    Q_D(KM5x0DriverConfigWidget);
    // Rebuilds every form text in the newly chosen language.
    if (event->type() == QEvent::LanguageChange)
        d->form.retranslateUi(this);
}
