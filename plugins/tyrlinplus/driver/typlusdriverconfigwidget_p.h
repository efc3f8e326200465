/*
 * Private data of the settings page: the base's private state plus the generated Tyrlin Plus form.
 */
#ifndef TYPLUSDRIVERCONFIGWIDGET_P_H
#define TYPLUSDRIVERCONFIGWIDGET_P_H

#include "typlusdriverconfigwidget.h"

#include <familydriverconfigwidget_p.h>
#include <forms/TYPlusDriverCfgWidget.h>

class TYPlusDriverConfigWidgetPrivate : public FamilyDriverConfigWidgetPrivate
{
    Q_DECLARE_PUBLIC(TYPlusDriverConfigWidget)

public:
    using FamilyDriverConfigWidgetPrivate::FamilyDriverConfigWidgetPrivate;

    // Filled by setupUi in the widget's constructor.
    Ui_TYPlusDriverCfgWidget form;
};

#endif // TYPLUSDRIVERCONFIGWIDGET_P_H
