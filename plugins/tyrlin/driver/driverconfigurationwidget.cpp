/*
 * Builds the Tyrlin settings page on the shared family page. The constructor loads resources,
 * builds the form, enlarges fonts and gives the base the controls it manages; changeEvent
 * re-applies the form's texts when the language changes.
 */
#include "driverconfigurationwidget.h"

#include "driverconfigurationwidget_p.h"

#include <tyrlinresources.h>
#include <zvfontincrements.h>

DriverConfigurationWidget::DriverConfigurationWidget(RotavisDriver *driver, QWidget *parent)
    : FamilyDriverConfigWidget(*new DriverConfigurationWidgetPrivate(driver), parent)
{
    Q_D(DriverConfigurationWidget);
    // Called before setupUi, because the form's pictures come from the plug-in's resources.
    initTyrlinResources();
    d->form.setupUi(this);
    zvRaiseFontPointSizes(this);
    // Only after setupUi, once these widgets exist.
    setControls({d->form.btnGrpPortUsage, d->form.listPorts, d->form.btnRefreshPortList,
                 d->form.edtDefaultDeviceName, d->form.chkDefaultAutostore,
                 d->form.sbDefaultKeepAlive});
}

DriverConfigurationWidget::~DriverConfigurationWidget() = default;

void DriverConfigurationWidget::changeEvent(QEvent *event)
{
    Q_D(DriverConfigurationWidget);
    if (event->type() == QEvent::LanguageChange)
        d->form.retranslateUi(this);
}
