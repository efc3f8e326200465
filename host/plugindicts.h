#ifndef PLUGINDICTS_H
#define PLUGINDICTS_H

#include <QAbstractListModel>

class PluginManager;

// The plug-in manager's loaded drivers as a list: name, and the driver's
// configuration widget under Qt::UserRole. Reads the manager's list at every call.
class PluginDict : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit PluginDict(PluginManager *manager);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Null for a row beyond the list.
    QWidget *configurationWidget(int row) const;

private:
    // Row insertions and resets follow the manager's list.
    friend class PluginManagerPrivate;
    PluginManager *manager() const;
};

// The devices the drivers announced, in discovery order: name, icon, and the
// description under Qt::UserRole. Reads the manager's list at every call.
class DeviceDict : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit DeviceDict(PluginManager *manager);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The current widget of the device in that row; null for a row beyond the list.
    QWidget *widget(int row) const;

private:
    friend class PluginManagerPrivate;
    PluginManager *manager() const;
};

#endif // PLUGINDICTS_H
