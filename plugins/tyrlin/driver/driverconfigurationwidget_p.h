/*
 * Private state of DriverConfigurationWidget: the base's private data, with its constructor taken
 * over unchanged, plus the generated form the public widget builds into itself.
 */
#ifndef DRIVERCONFIGURATIONWIDGET_P_H
#define DRIVERCONFIGURATIONWIDGET_P_H

#include "driverconfigurationwidget.h"

#include <familydriverconfigwidget_p.h>
#include <forms/TyrlinDriverCfgWidget.h>

class DriverConfigurationWidgetPrivate : public FamilyDriverConfigWidgetPrivate
{
    Q_DECLARE_PUBLIC(DriverConfigurationWidget)

public:
    using FamilyDriverConfigWidgetPrivate::FamilyDriverConfigWidgetPrivate;

    Ui_TyrlinDriverCfgWidget form;
};

#endif // DRIVERCONFIGURATIONWIDGET_P_H
