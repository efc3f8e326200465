/*
 * Declares one designer plugin class per network widget. The classes differ only in the widget
 * description their constructors pass to the shared base.
 */
#ifndef DKNETCLIENTPLUGINS_H
#define DKNETCLIENTPLUGINS_H

#include "designerwidgetplugin.h"

class DKNetOnlineContentPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit DKNetOnlineContentPlugin(QObject *parent = nullptr);
};

class DKNetOnlineContentMinimizedPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit DKNetOnlineContentMinimizedPlugin(QObject *parent = nullptr);
};

class DKNetFpDataSelectorPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit DKNetFpDataSelectorPlugin(QObject *parent = nullptr);
};

#endif // DKNETCLIENTPLUGINS_H
