/*
 * Holds the settings page's private state: the family's shared state, made from the driver through
 * the inherited constructors, plus the generated form.
 */
#ifndef KM5X0DRIVERCONFIGWIDGET_P_H
#define KM5X0DRIVERCONFIGWIDGET_P_H

#include "km5x0driverconfigwidget.h"

#include <familydriverconfigwidget_p.h>
#include <forms/KM5x0DriverCfgWidget.h>

class KM5x0DriverConfigWidgetPrivate : public FamilyDriverConfigWidgetPrivate
{
    Q_DECLARE_PUBLIC(KM5x0DriverConfigWidget)

public:
    using FamilyDriverConfigWidgetPrivate::FamilyDriverConfigWidgetPrivate;

    // Filled by setupUi in the page's constructor.
    Ui_KM5x0DriverCfgWidget form;
};

#endif // KM5X0DRIVERCONFIGWIDGET_P_H
