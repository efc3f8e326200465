#ifndef FBLV50UNITMENU_H
#define FBLV50UNITMENU_H

#include <QtGlobal>

// What the menu following, the receiver teach-in and the setting rows ask of the unit: its own
// menu points, stick input, and the parameters and presets they read, write or reload. The
// setup page supplies it.
class FBLv50UnitMenu
{
public:
    virtual ~FBLv50UnitMenu() = default;

    virtual bool enterMenuPoint(uchar menu, uchar point) = 0;
    virtual bool exitCurrentMenu() = 0;
    virtual bool resetMenuPoint(uchar menu, uchar point) = 0;
    virtual bool startReceiverScan() = 0;
    // Without the progress panel.
    virtual void reloadQuietly(quint16 idFrom, quint16 idTo, int idIncrement = 1) = 0;
    virtual qint32 currentValue(quint16 id) const = 0;
    virtual void setValue(quint16 id, qint32 value) = 0;
    virtual void setGovernorEnabled(bool enabled) = 0;
    // False while the receiver is a standard one, whose rows show no channels.
    virtual void setSingleLineReceiver(bool singleLine) = 0;
    virtual qint32 defaultValue(quint16 id) const = 0;
    // Written to the unit at once.
    virtual void setPresetForMenuPoint(int menu, int point, int value) = 0;
    virtual bool sendStickControl(uchar channel, qint16 value) = 0;
    // Asks the main view to show one of its pages.
    virtual void switchSubview(int index) = 0;
};

#endif // FBLV50UNITMENU_H
