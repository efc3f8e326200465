#ifndef ZVGUIPLUGINS_H
#define ZVGUIPLUGINS_H

#include "zvguiwidgetplugin.h"

class ZVSwashplatePlugin : public ZVGuiWidgetPlugin
{
    Q_OBJECT

public:
    explicit ZVSwashplatePlugin(QObject *parent = nullptr);
};

class ZVMonitorPlugin : public ZVGuiWidgetPlugin
{
    Q_OBJECT

public:
    explicit ZVMonitorPlugin(QObject *parent = nullptr);
};

class RestorePointListWidgetPlugin : public ZVGuiWidgetPlugin
{
    Q_OBJECT

public:
    explicit RestorePointListWidgetPlugin(QObject *parent = nullptr);
};

class TYPMainPortPlugin : public ZVGuiWidgetPlugin
{
    Q_OBJECT

public:
    explicit TYPMainPortPlugin(QObject *parent = nullptr);
};

class TYPSidePortPlugin : public ZVGuiWidgetPlugin
{
    Q_OBJECT

public:
    explicit TYPSidePortPlugin(QObject *parent = nullptr);
};

class CheckMarkPlugin : public ZVGuiWidgetPlugin
{
    Q_OBJECT

public:
    explicit CheckMarkPlugin(QObject *parent = nullptr);
};

class DialPlugin : public ZVGuiWidgetPlugin
{
    Q_OBJECT

public:
    explicit DialPlugin(QObject *parent = nullptr);
};

class LEDPlugin : public ZVGuiWidgetPlugin
{
    Q_OBJECT

public:
    explicit LEDPlugin(QObject *parent = nullptr);
};

class ZVInterfaceSelectorPlugin : public ZVGuiWidgetPlugin
{
    Q_OBJECT

public:
    explicit ZVInterfaceSelectorPlugin(QObject *parent = nullptr);
};

class FftWidgetPlugin : public ZVGuiWidgetPlugin
{
    Q_OBJECT

public:
    explicit FftWidgetPlugin(QObject *parent = nullptr);
};

#endif // ZVGUIPLUGINS_H
