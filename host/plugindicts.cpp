/*
 * Two flat list models over the plug-in manager's driver and device lists. Each model is a child
 * of the manager and finds it again through its parent. Neither keeps rows of its own: every call
 * copies the manager's current list and checks the row against that copy.
 */
#include "plugindicts.h"

#include "pluginmanager.h"

#include <rotavisdevice.h>
#include <rotavisdriver.h>

#include <QWidget>

PluginDict::PluginDict(PluginManager *manager)
    : QAbstractListModel(manager)
{ }

PluginManager *PluginDict::manager() const
{
    return static_cast<PluginManager *>(parent());
}

int PluginDict::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so any valid parent has no children.
    return parent.isValid() ? 0 : manager()->drivers().size();
}

QVariant PluginDict::data(const QModelIndex &index, int role) const
{
    const QList<RotavisDriver *> drivers = manager()->drivers();
    if (!index.isValid() || index.row() >= drivers.size())
        return QVariant();
    const RotavisDriver *driver = drivers.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return driver->name();
    case Qt::UserRole:
        // The widget pointer is wrapped in the QVariant, so a view reading this role gets the
        // driver's widget itself.
        return QVariant::fromValue(driver->configurationWidget());
    default:
        return QVariant();
    }
}

QWidget *PluginDict::configurationWidget(int row) const
{
    const QList<RotavisDriver *> drivers = manager()->drivers();
    return row >= 0 && row < drivers.size() ? drivers.at(row)->configurationWidget() : nullptr;
}

DeviceDict::DeviceDict(PluginManager *manager)
    : QAbstractListModel(manager)
{ }

PluginManager *DeviceDict::manager() const
{
    return static_cast<PluginManager *>(parent());
}

int DeviceDict::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : manager()->devices().size();
}

QVariant DeviceDict::data(const QModelIndex &index, int role) const
{
    const QList<RotavisDevice *> devices = manager()->devices();
    if (!index.isValid() || index.row() >= devices.size())
        return QVariant();
    const RotavisDevice *device = devices.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return device->name();
    case Qt::DecorationRole:
        return device->icon();
    case Qt::UserRole:
        return device->description();
    default:
        return QVariant();
    }
}

QWidget *DeviceDict::widget(int row) const
{
    const QList<RotavisDevice *> devices = manager()->devices();
    return row >= 0 && row < devices.size() ? devices.at(row)->currentWidget() : nullptr;
}
