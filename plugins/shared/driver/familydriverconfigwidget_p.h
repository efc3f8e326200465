#ifndef FAMILYDRIVERCONFIGWIDGET_P_H
#define FAMILYDRIVERCONFIGWIDGET_P_H

#include "familydriverconfigwidget.h"

class RotavisDriver;

class FamilyDriverConfigWidgetPrivate
{
    Q_DECLARE_PUBLIC(FamilyDriverConfigWidget)

public:
    explicit FamilyDriverConfigWidgetPrivate(RotavisDriver *driver);
    virtual ~FamilyDriverConfigWidgetPrivate();

    // Takes a fresh copy of the driver's settings and shows it with the ports present.
    void showDriverSettings(const QStringList &present);
    void fillPortList(const QStringList &present);

    FamilyDriverConfigWidget *q_ptr = nullptr;
    RotavisDriver *const driver;
    FamilyDriverConfigWidget::Controls controls{};
    RotavisDriverConfig settings;
};

#endif // FAMILYDRIVERCONFIGWIDGET_P_H
