#include "zvguiplugins.h"

#include "FftWidget.h"
#include "checkmark.h"
#include "dial.h"
#include "led.h"
#include "restorepointlistwidget.h"
#include "typmainport.h"
#include "typsideport.h"
#include "zvinterfaceselector.h"
#include "zvmonitor.h"
#include "zvswashplate.h"

namespace {

const char group[] = "ZORVAN";

// clang-format off
const ZVGuiWidgetDescription swashplate{"ZVSwashplate", group, true, "Swashplate Visualizer",
        "zVSwashplate", {100, 100}, "zvswashplate", createWidgetOf<ZVSwashplate>};
const ZVGuiWidgetDescription monitor{"ZVMonitor", group, true, "Curve Visualizer",
        "zVMonitor", {100, 100}, "zvmonitor", createWidgetOf<ZVMonitor>};
const ZVGuiWidgetDescription restorePointList{"RestorePointListWidget", group, true, "",
        "restorePointList", {100, 100}, "restorepointlistwidget",
        createWidgetOf<RestorePointListWidget>};
const ZVGuiWidgetDescription mainPort{"TYPMainPort", group, true, "",
        "tYPMainPort", {220, 180}, "typmainport", createWidgetOf<TYPMainPort>};
const ZVGuiWidgetDescription sidePort{"TYPSidePort", group, true, "",
        "tYPSidePort", {300, 180}, "typsideport", createWidgetOf<TYPSidePort>};
const ZVGuiWidgetDescription checkMark{"CheckMark", "Other Plugins", false, "",
        "checkMark", {21, 16}, "checkmark", createWidgetOf<CheckMark>};
const ZVGuiWidgetDescription dial{"Dial", group, true, "",
        "dial", {100, 100}, "dial", createWidgetOf<Dial>};
const ZVGuiWidgetDescription led{"Led", group, true, "",
        "led", {41, 41}, "led", createWidgetOf<Led>};
const ZVGuiWidgetDescription interfaceSelector{"ZVInterfaceSelector", group, true,
        "Interface Selector", "interfaceSelector", {100, 100}, "zvinterfaceselector",
        createWidgetOf<ZVInterfaceSelector>};
const ZVGuiWidgetDescription fftWidget{"FftWidget", group, true, "FFT Visualizer",
        "FftWidget", {300, 100}, "FftWidget", createWidgetOf<FftWidget>};
// clang-format on

} // namespace

ZVSwashplatePlugin::ZVSwashplatePlugin(QObject *parent)
    : ZVGuiWidgetPlugin(swashplate, parent)
{ }

ZVMonitorPlugin::ZVMonitorPlugin(QObject *parent)
    : ZVGuiWidgetPlugin(monitor, parent)
{ }

RestorePointListWidgetPlugin::RestorePointListWidgetPlugin(QObject *parent)
    : ZVGuiWidgetPlugin(restorePointList, parent)
{ }

TYPMainPortPlugin::TYPMainPortPlugin(QObject *parent)
    : ZVGuiWidgetPlugin(mainPort, parent)
{ }

TYPSidePortPlugin::TYPSidePortPlugin(QObject *parent)
    : ZVGuiWidgetPlugin(sidePort, parent)
{ }

CheckMarkPlugin::CheckMarkPlugin(QObject *parent)
    : ZVGuiWidgetPlugin(checkMark, parent)
{ }

DialPlugin::DialPlugin(QObject *parent)
    : ZVGuiWidgetPlugin(dial, parent)
{ }

LEDPlugin::LEDPlugin(QObject *parent)
    : ZVGuiWidgetPlugin(led, parent)
{ }

ZVInterfaceSelectorPlugin::ZVInterfaceSelectorPlugin(QObject *parent)
    : ZVGuiWidgetPlugin(interfaceSelector, parent)
{ }

FftWidgetPlugin::FftWidgetPlugin(QObject *parent)
    : ZVGuiWidgetPlugin(fftWidget, parent)
{ }
