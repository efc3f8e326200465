#ifndef ZVINTERFACESELECTOR_H
#define ZVINTERFACESELECTOR_H

#include "zvgui_global.h"

#include <QList>
#include <QScopedPointer>
#include <QString>
#include <QWidget>

#include <functional>

class ZVInterfaceSelectorPrivate;

// Lets the user pick the serial interface a device is reached through. It
// opens nothing itself: the owner acts on connectTriggered and
// disconnectTriggered, and calls portDiscovery to refresh the list.
class ZVGUI_EXPORT ZVInterfaceSelector : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool showDisconnectButton READ showDisconnectButton WRITE setShowDisconnectButton)

public:
    struct PortInfo
    {
        QString name;
        QString description;
    };
    using PortListProvider = std::function<QList<PortInfo>()>;

    explicit ZVInterfaceSelector(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    // Lists the ports the provider returns instead of the system's port list.
    explicit ZVInterfaceSelector(PortListProvider provider, QWidget *parent = nullptr,
                                 Qt::WindowFlags f = Qt::WindowFlags());
    ~ZVInterfaceSelector() override;

    bool showDisconnectButton() const;
    bool isConnected() const;

    // The system's port list: the platform's ports and the extra ports, simulated units' links
    // among them.
    static QList<PortInfo> availablePorts();

signals:
    void connectTriggered(const QString &portname);
    void disconnectTriggered();

public slots:
    void setShowDisconnectButton(bool show);
    void connect(const QString &portname);
    void connect();
    void disconnect();
    void portDiscovery();

private slots:
    void on_btnConnect_clicked();
    void on_btnDisconnect_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(ZVInterfaceSelector)
    QScopedPointer<ZVInterfaceSelectorPrivate> d_ptr;
};

#endif // ZVINTERFACESELECTOR_H
