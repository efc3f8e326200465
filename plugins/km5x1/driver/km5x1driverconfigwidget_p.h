/*
 * Private state of the KM5x1 settings page: the shared settings state, with its inherited
 * constructors, plus the generated form whose controls the page lists.
 */
#ifndef KM5X1DRIVERCONFIGWIDGET_P_H
#define KM5X1DRIVERCONFIGWIDGET_P_H

#include "km5x1driverconfigwidget.h"

#include <familydriverconfigwidget_p.h>
#include <forms/KM5x1DriverCfgWidget.h>

class KM5x1DriverConfigWidgetPrivate : public FamilyDriverConfigWidgetPrivate
{
    Q_DECLARE_PUBLIC(KM5x1DriverConfigWidget)

public:
    using FamilyDriverConfigWidgetPrivate::FamilyDriverConfigWidgetPrivate;

    Ui_KM5x1DriverCfgWidget form;
};

#endif // KM5X1DRIVERCONFIGWIDGET_P_H
