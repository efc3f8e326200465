#include "zvguicollection.h"

#include "zvguiplugins.h"

ZVGuiCollection::ZVGuiCollection(QObject *parent)
    : QObject(parent)
{
    m_widgets << new ZVSwashplatePlugin << new ZVMonitorPlugin << new RestorePointListWidgetPlugin
              << new TYPMainPortPlugin << new TYPSidePortPlugin << new CheckMarkPlugin
              << new DialPlugin << new LEDPlugin << new ZVInterfaceSelectorPlugin
              << new FftWidgetPlugin;
}

ZVGuiCollection::~ZVGuiCollection()
{
    qDeleteAll(m_widgets);
}

QList<QDesignerCustomWidgetInterface *> ZVGuiCollection::customWidgets() const
{
    return m_widgets;
}
