/*
 * Lets the user pick a serial port and connect to it. Port names come from a provider function, by
 * default availablePorts over availableSerialPorts; portDiscovery drops ports described as
 * Bluetooth and merges the rest into a known list that feeds the combo's string model. connect and
 * disconnect keep a connected flag, switch the controls through the private part and emit
 * connectTriggered or disconnectTriggered; the widget itself opens no port.
 */
#include "zvinterfaceselector.h"
#include "zvinterfaceselector_p.h"

#include <serialportlist.h>

#include <QEvent>

#include <algorithm>

ZVInterfaceSelector::ZVInterfaceSelector(QWidget *parent, Qt::WindowFlags f)
    : ZVInterfaceSelector(&ZVInterfaceSelector::availablePorts, parent, f)
{ }

ZVInterfaceSelector::ZVInterfaceSelector(PortListProvider provider, QWidget *parent,
                                         Qt::WindowFlags f)
    : QWidget(parent, f)
    , d_ptr(new ZVInterfaceSelectorPrivate(std::move(provider)))
{
    Q_D(ZVInterfaceSelector);
    d->form.setupUi(this);
    d->form.cmbPortList->setModel(&d->portModel);
    d->form.lblPortDiscovered->hide();
    d->form.btnAutodetect->hide();
    // The first discovery runs here, so the combo is filled before the widget is shown.
    portDiscovery();
}

ZVInterfaceSelector::~ZVInterfaceSelector() = default;

QList<ZVInterfaceSelector::PortInfo> ZVInterfaceSelector::availablePorts()
{
    QList<PortInfo> ports;
    const QList<SerialPortRecord> available = availableSerialPorts();
    for (const SerialPortRecord &port : available)
        ports.append({port.name, port.description});
    return ports;
}

bool ZVInterfaceSelector::showDisconnectButton() const
{
    Q_D(const ZVInterfaceSelector);
    return d->form.btnDisconnect->isVisible();
}

void ZVInterfaceSelector::setShowDisconnectButton(bool show)
{
    Q_D(ZVInterfaceSelector);
    d->form.btnDisconnect->setVisible(show);
}

bool ZVInterfaceSelector::isConnected() const
{
    Q_D(const ZVInterfaceSelector);
    return d->connected;
}

void ZVInterfaceSelector::connect(const QString &portname)
{
    Q_D(ZVInterfaceSelector);
    // Connecting while connected disconnects first, so disconnectTriggered is emitted before the
    // new connectTriggered.
    if (d->connected)
        disconnect();

    QString port = portname;
    // Empty means the combo's current text; a given name must appear in the combo exactly, case
    // included, or the call returns, with any earlier connection already dropped.
    if (port.isEmpty()) {
        port = d->form.cmbPortList->currentText();
    } else {
        const int index
                = d->form.cmbPortList->findText(port, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            return;
        d->form.cmbPortList->setCurrentIndex(index);
    }
    // An empty combo gives an empty text, and nothing is connected.
    if (port.isEmpty())
        return;

    d->setControlsConnected(true);
    d->connected = true;
    emit connectTriggered(port);
}

void ZVInterfaceSelector::connect()
{
    connect(QString());
}

void ZVInterfaceSelector::disconnect()
{
    Q_D(ZVInterfaceSelector);
    // The controls are reset every time, but the signal fires only when a connection was open, so
    // repeated calls emit it once.
    d->setControlsConnected(false);
    if (!d->connected)
        return;
    d->connected = false;
    emit disconnectTriggered();
}

void ZVInterfaceSelector::portDiscovery()
{
    Q_D(ZVInterfaceSelector);
    QStringList found;
    const QList<PortInfo> ports = d->provider();
    for (const PortInfo &port : ports) {
        // Case-insensitive match on the description, so ports described as Bluetooth never reach
        // the combo.
        if (!port.description.contains(QLatin1String("bluetooth"), Qt::CaseInsensitive))
            found.append(port.name);
    }

    QStringList &known = d->knownPorts;
    // Known ports that are still present keep their order, then new ones are appended, so existing
    // rows don't move: known [A, B, C] with found [C, D, A] gives [A, C, D].
    known.erase(std::remove_if(known.begin(), known.end(),
                               [&found](const QString &name) { return !found.contains(name); }),
                known.end());
    for (const QString &name : qAsConst(found)) {
        if (!known.contains(name))
            known.append(name);
    }
    d->portModel.setStringList(known);
}

void ZVInterfaceSelector::on_btnConnect_clicked()
{
    connect(QString());
}

void ZVInterfaceSelector::on_btnDisconnect_clicked()
{
    disconnect();
}

void ZVInterfaceSelector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        Q_D(ZVInterfaceSelector);
        d->form.retranslateUi(this);
    }
    QWidget::changeEvent(event);
}
