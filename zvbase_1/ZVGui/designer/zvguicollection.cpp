/*
 * Builds the designer collection from one plugin object per widget: ten plugins, created in the
 * constructor and passed with the parent to DesignerWidgetCollection.
 */
#include "zvguicollection.h"

#include "zvguiplugins.h"

ZVGuiCollection::ZVGuiCollection(QObject *parent)
    : DesignerWidgetCollection({new ZVSwashplatePlugin, new ZVMonitorPlugin,
                                new RestorePointListWidgetPlugin, new TYPMainPortPlugin,
                                new TYPSidePortPlugin, new CheckMarkPlugin, new DialPlugin,
                                new LEDPlugin, new ZVInterfaceSelectorPlugin, new FftWidgetPlugin},
                               parent)
{ }
