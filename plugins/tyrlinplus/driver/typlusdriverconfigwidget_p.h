#ifndef TYPLUSDRIVERCONFIGWIDGET_P_H
#define TYPLUSDRIVERCONFIGWIDGET_P_H

#include "typlusdriverconfigwidget.h"
#include <forms/TYPlusDriverCfgWidget.h>

class TYPlusDriverConfigWidgetPrivate
{
    Q_DECLARE_PUBLIC(TYPlusDriverConfigWidget)

public:
    TYPlusDriverConfigWidgetPrivate(TYPlusDriverConfigWidget *q, TYPlusDriver *driver);

    // Takes a fresh copy of the driver's settings and shows it with the ports present.
    void showDriverSettings(const QStringList &present);
    void fillPortList(const QStringList &present);

    TYPlusDriverConfigWidget *const q_ptr;
    TYPlusDriver *const driver;
    Ui_TYPlusDriverCfgWidget form;
    RotavisDriverConfig settings;
};

#endif // TYPLUSDRIVERCONFIGWIDGET_P_H
