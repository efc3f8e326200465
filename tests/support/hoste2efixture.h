#ifndef HOSTE2EFIXTURE_H
#define HOSTE2EFIXTURE_H

#include "netsimserver.h"

#include <QPointer>
#include <QTemporaryDir>

class PluginManager;
class QAbstractItemModel;
class QWidget;
class Rotavis;
class RotavisDevice;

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
// The link server offers no newer version, so the first show of the process
// ends in the log-on dialog, which showWindow() closes.
class HostE2eFixture
{
public:
    HostE2eFixture();
    ~HostE2eFixture();
    HostE2eFixture(const HostE2eFixture &) = delete;
    HostE2eFixture &operator=(const HostE2eFixture &) = delete;

    // Starts the servers and points the host's settings at them.
    bool start();
    QString errorString() const { return m_error; }
    NetSimServer &server() { return m_server; }

    // Builds and shows a new main window; false when the first show's log-on
    // dialog did not come.
    bool showWindow();
    // Takes the window down the way the program does at its end.
    void closeWindow();
    Rotavis *window() const { return m_window; }

    PluginManager *pluginManager() const;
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
    QString m_error;
};

#endif // HOSTE2EFIXTURE_H
