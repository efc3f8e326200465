/*
 * Private selector state: the generated form, the port names with their list model, the connection
 * flag and the port-list provider.
 */
#ifndef ZVINTERFACESELECTOR_P_H
#define ZVINTERFACESELECTOR_P_H

#include "ui_zvinterfaceselector.h"
#include "zvinterfaceselector.h"

#include <QStringList>
#include <QStringListModel>

class ZVInterfaceSelectorPrivate
{
public:
    explicit ZVInterfaceSelectorPrivate(ZVInterfaceSelector::PortListProvider provider)
        : provider(std::move(provider))
    { }

    // Exactly one side stays usable. While connected only Disconnect is enabled; otherwise only
    // the port list and Connect are.
    void setControlsConnected(bool connected)
    {
        form.cmbPortList->setEnabled(!connected);
        form.btnConnect->setEnabled(!connected);
        form.btnDisconnect->setEnabled(connected);
    }

    Ui_ZVInterfaceSelectorDlg form;
    QStringList knownPorts;
    QStringListModel portModel;
    bool connected = false;
    ZVInterfaceSelector::PortListProvider provider;
};

#endif // ZVINTERFACESELECTOR_P_H
