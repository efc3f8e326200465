#ifndef HOSTE2EFIXTURE_H
#define HOSTE2EFIXTURE_H

#include "netsimserver.h"

#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

class PluginManager;
class QAbstractItemModel;
class QWidget;
class Rotavis;
class RotavisDevice;
class RotavisDriver;

// The program's main window for end-to-end tests, with the plug-ins of its own
// driver folder (see rotavis_add_host_e2e_test) and the local link server and
// online service, whose test certificate the process trusts and the client pins:
//
//   HostE2eFixture host;
//   QVERIFY2(host.start(), qPrintable(host.errorString()));
//   host.server().store().items << ...;
//   QVERIFY(host.showWindow());
//   QTRY_COMPARE(host.devices()->rowCount(), 1);
//
// The link server offers no newer version, or is out of reach, so the first
// show of the process ends in the log-on dialog, which showWindow() closes
// with the messages it puts on top of itself.
class HostE2eFixture
{
public:
    HostE2eFixture();
    ~HostE2eFixture();
    HostE2eFixture(const HostE2eFixture &) = delete;
    HostE2eFixture &operator=(const HostE2eFixture &) = delete;

    // Starts the servers and points the host's settings at them.
    bool start();
    // Points the host's settings at ports where nothing listens instead: neither
    // the link server nor the online service is in reach.
    void startOffline();
    QString errorString() const { return m_error; }
    NetSimServer &server() { return m_server; }

    // Builds and shows a new main window; false when the first show's log-on
    // dialog did not come.
    bool showWindow();
    // Takes the window down the way the program does at its end.
    void closeWindow();
    Rotavis *window() const { return m_window; }
    // The class names of the modal widgets that the first show brought, as closed.
    QStringList firstShowDialogs() const { return m_firstShowDialogs; }

    PluginManager *pluginManager() const;
    // The loaded driver at the index, in load order; null when there is none.
    RotavisDriver *driver(int index) const;
    // The device list as the window shows it.
    QAbstractItemModel *devices() const;
    // The listed device of the row; null when there is none.
    RotavisDevice *device(int row) const;
    // What the window's page area shows.
    QWidget *shownPage() const;
    QString deviceLabel() const;

private:
    QTemporaryDir m_folder;
    NetSimServer m_server;
    QPointer<Rotavis> m_window;
    QStringList m_firstShowDialogs;
    QString m_error;
};

#endif // HOSTE2EFIXTURE_H
