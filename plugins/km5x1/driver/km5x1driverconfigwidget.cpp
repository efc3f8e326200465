/*
 * KM5x1 settings page. The constructor runs initKM5x1Resources, builds the form, raises its font
 * sizes and then gives the shared page logic its six controls. changeEvent retranslates the form
 * on a language change.
 */
#include "km5x1driverconfigwidget.h"

#include "km5x1driverconfigwidget_p.h"

#include <km5x1resources.h>
#include <zvfontincrements.h>

KM5x1DriverConfigWidget::KM5x1DriverConfigWidget(RotavisDriver *driver, QWidget *parent)
    : FamilyDriverConfigWidget(*new KM5x1DriverConfigWidgetPrivate(driver), parent)
{
    Q_D(KM5x1DriverConfigWidget);
    initKM5x1Resources();
    d->form.setupUi(this);
    zvRaiseFontPointSizes(this);
    // Runs after setupUi, since the controls exist only once the form is built.
    setControls({d->form.btnGrpPortUsage, d->form.listPorts, d->form.btnRefreshPortList,
                 d->form.edtDefaultDeviceName, d->form.chkDefaultAutostore,
                 d->form.sbDefaultKeepAlive});
}

KM5x1DriverConfigWidget::~KM5x1DriverConfigWidget() = default;

void KM5x1DriverConfigWidget::changeEvent(QEvent *event)
{
    Q_D(KM5x1DriverConfigWidget);
    if (event->type() == QEvent::LanguageChange)
        d->form.retranslateUi(this);
}
