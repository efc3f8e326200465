/*
 * Describes each library widget for the designer and ties each description to a plugin class.
 * Every description is a constant in an unnamed namespace giving class name, group, icon path, a
 * text, object name, default size, header path and a factory from createWidgetOf. Each plugin
 * constructor passes its own description, with the parent, on to DesignerWidgetPlugin.
 */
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

// Forms live two folders below the source root.
#define ZVGUI_HEADER(name) "../../zvbase_1/ZVGui/" name ".h"

namespace {

// Group name shared by every description here except the check mark's, which uses its own group
// and a null icon.
const char group[] = "ZORVAN";
// Qt resource path of the icon that the grouped descriptions share.
const char icon[] = ":/ZVGui/Resources/zorvan.ico";

// clang-format off
const DesignerWidgetDescription swashplate{"ZVSwashplate", group, icon, "Swashplate Visualizer",
        "zVSwashplate", {100, 100}, ZVGUI_HEADER("zvswashplate"), createWidgetOf<ZVSwashplate>};
const DesignerWidgetDescription monitor{"ZVMonitor", group, icon, "Curve Visualizer",
        "zVMonitor", {100, 100}, ZVGUI_HEADER("zvmonitor"), createWidgetOf<ZVMonitor>};
const DesignerWidgetDescription restorePointList{"RestorePointListWidget", group, icon, "",
        "restorePointList", {100, 100}, ZVGUI_HEADER("restorepointlistwidget"),
        createWidgetOf<RestorePointListWidget>};
// The two port widgets get wider default sizes than the 100 by 100 that many of the others use.
const DesignerWidgetDescription mainPort{"TYPMainPort", group, icon, "",
        "tYPMainPort", {220, 180}, ZVGUI_HEADER("typmainport"), createWidgetOf<TYPMainPort>};
const DesignerWidgetDescription sidePort{"TYPSidePort", group, icon, "",
        "tYPSidePort", {300, 180}, ZVGUI_HEADER("typsideport"), createWidgetOf<TYPSidePort>};
const DesignerWidgetDescription checkMark{"CheckMark", "Other Plugins", nullptr, "",
        "checkMark", {21, 16}, ZVGUI_HEADER("checkmark"), createWidgetOf<CheckMark>};
const DesignerWidgetDescription dial{"Dial", group, icon, "",
        "dial", {100, 100}, ZVGUI_HEADER("dial"), createWidgetOf<Dial>};
const DesignerWidgetDescription led{"Led", group, icon, "",
        "led", {41, 41}, ZVGUI_HEADER("led"), createWidgetOf<Led>};
const DesignerWidgetDescription interfaceSelector{"ZVInterfaceSelector", group, icon,
        "Interface Selector", "interfaceSelector", {100, 100}, ZVGUI_HEADER("zvinterfaceselector"),
        createWidgetOf<ZVInterfaceSelector>};
// The header macro keeps the name's case, so this resolves to ../../zvbase_1/ZVGui/FftWidget.h,
// the same spelling as the include above.
const DesignerWidgetDescription fftWidget{"FftWidget", group, icon, "FFT Visualizer",
        "FftWidget", {300, 100}, ZVGUI_HEADER("FftWidget"), createWidgetOf<FftWidget>};
// clang-format on

} // namespace

// Each constructor only forwards its matching description and the parent. Adding a widget takes a
// description here, a class in zvguiplugins.h and an entry in the collection's list.
ZVSwashplatePlugin::ZVSwashplatePlugin(QObject *parent)
    : DesignerWidgetPlugin(swashplate, parent)
{ }

ZVMonitorPlugin::ZVMonitorPlugin(QObject *parent)
    : DesignerWidgetPlugin(monitor, parent)
{ }

RestorePointListWidgetPlugin::RestorePointListWidgetPlugin(QObject *parent)
    : DesignerWidgetPlugin(restorePointList, parent)
{ }

TYPMainPortPlugin::TYPMainPortPlugin(QObject *parent)
    : DesignerWidgetPlugin(mainPort, parent)
{ }

TYPSidePortPlugin::TYPSidePortPlugin(QObject *parent)
    : DesignerWidgetPlugin(sidePort, parent)
{ }

CheckMarkPlugin::CheckMarkPlugin(QObject *parent)
    : DesignerWidgetPlugin(checkMark, parent)
{ }

DialPlugin::DialPlugin(QObject *parent)
    : DesignerWidgetPlugin(dial, parent)
{ }

LEDPlugin::LEDPlugin(QObject *parent)
    : DesignerWidgetPlugin(led, parent)
{ }

ZVInterfaceSelectorPlugin::ZVInterfaceSelectorPlugin(QObject *parent)
    : DesignerWidgetPlugin(interfaceSelector, parent)
{ }

FftWidgetPlugin::FftWidgetPlugin(QObject *parent)
    : DesignerWidgetPlugin(fftWidget, parent)
{ }
