/*
 * Sets up the Tyrlin Plus settings form on the shared settings-page base and retranslates it when
 * the language changes.
 */
#include "typlusdriverconfigwidget.h"

#include "typlusdriverconfigwidget_p.h"

#include <zvfontincrements.h>

TYPlusDriverConfigWidget::TYPlusDriverConfigWidget(RotavisDriver *driver, QWidget *parent)
    : FamilyDriverConfigWidget(*new TYPlusDriverConfigWidgetPrivate(driver), parent)
{
    Q_D(TYPlusDriverConfigWidget);
    d->form.setupUi(this);
    zvRaiseFontPointSizes(this);
    // setupUi must run first: these form widgets exist only after it, and setControls hands them
    // to the shared page logic.
    setControls({d->form.btnGrpPortUsage, d->form.listPorts, d->form.btnRefreshPortList,
                 d->form.edtDefaultDeviceName, d->form.chkDefaultAutostore,
                 d->form.sbDefaultKeepAlive});
}

TYPlusDriverConfigWidget::~TYPlusDriverConfigWidget() = default;

void TYPlusDriverConfigWidget::changeEvent(QEvent *event)
{
    Q_D(TYPlusDriverConfigWidget);
    if (event->type() == QEvent::LanguageChange)
        d->form.retranslateUi(this);
}
