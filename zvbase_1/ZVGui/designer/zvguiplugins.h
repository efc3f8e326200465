/*
 * Declares one plugin class per designer widget. Each is a DesignerWidgetPlugin whose only
 * addition is a constructor that supplies that widget's fixed description from zvguiplugins.cpp.
 */
#ifndef ZVGUIPLUGINS_H
#define ZVGUIPLUGINS_H

#include "designerwidgetplugin.h"

class ZVSwashplatePlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit ZVSwashplatePlugin(QObject *parent = nullptr);
};

class ZVMonitorPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit ZVMonitorPlugin(QObject *parent = nullptr);
};

class RestorePointListWidgetPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit RestorePointListWidgetPlugin(QObject *parent = nullptr);
};

class TYPMainPortPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit TYPMainPortPlugin(QObject *parent = nullptr);
};

class TYPSidePortPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit TYPSidePortPlugin(QObject *parent = nullptr);
};

// Its description places it under "Other Plugins" with no icon, unlike the other plugins.
class CheckMarkPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit CheckMarkPlugin(QObject *parent = nullptr);
};

class DialPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit DialPlugin(QObject *parent = nullptr);
};

class LEDPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit LEDPlugin(QObject *parent = nullptr);
};

class ZVInterfaceSelectorPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit ZVInterfaceSelectorPlugin(QObject *parent = nullptr);
};

// Its description names the header with the FftWidget spelling, so renaming that header means
// changing the description too.
class FftWidgetPlugin : public DesignerWidgetPlugin
{
    Q_OBJECT

public:
    explicit FftWidgetPlugin(QObject *parent = nullptr);
};

#endif // ZVGUIPLUGINS_H
