/*
 * Declares the main-port widget on top of AbstractPort: one int property per pin, each getter and
 * setter forwarding to pinStatus or setPinStatus with the pin's enum value. The statuses therefore
 * live in AbstractPort, and paintEvent reads them back through pinColor when drawing.
 */
#ifndef TYPMAINPORT_H
#define TYPMAINPORT_H

#include "abstractport.h"

// The unit's main connector strip: eight three-pin columns, the power-switch
// socket and the plug outline, each pin in the colour of its status.
class ZVGUI_EXPORT TYPMainPort : public AbstractPort
{
    Q_OBJECT
    Q_PROPERTY(int SYSPin READ sysPin WRITE setSysPin)
    Q_PROPERTY(int AUXPin READ auxPin WRITE setAuxPin)
    Q_PROPERTY(int PITPin READ pitPin WRITE setPitPin)
    Q_PROPERTY(int RUDPin READ rudPin WRITE setRudPin)
    Q_PROPERTY(int ELEPin READ elePin WRITE setElePin)
    Q_PROPERTY(int AILPin READ ailPin WRITE setAilPin)
    Q_PROPERTY(int CH1Pin READ ch1Pin WRITE setCh1Pin)
    Q_PROPERTY(int CH2Pin READ ch2Pin WRITE setCh2Pin)
    Q_PROPERTY(int CH3Pin READ ch3Pin WRITE setCh3Pin)
    Q_PROPERTY(int CH4Pin READ ch4Pin WRITE setCh4Pin)
    Q_PROPERTY(int PWRSWPin READ pwrswPin WRITE setPwrswPin)

public:
    // Values are the indices passed to pinStatus and setPinStatus; the drawing position comes from
    // the columns table instead, e.g. Rud is 3 but drawn at the top of the second column.
    enum Pin : uint { Sys, Aux, Pit, Rud, Ele, Ail, Ch1, Ch2, Ch3, Ch4, PowerSwitch };

    explicit TYPMainPort(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

    int sysPin() const { return pinStatus(Sys); }
    int auxPin() const { return pinStatus(Aux); }
    int pitPin() const { return pinStatus(Pit); }
    int rudPin() const { return pinStatus(Rud); }
    int elePin() const { return pinStatus(Ele); }
    int ailPin() const { return pinStatus(Ail); }
    int ch1Pin() const { return pinStatus(Ch1); }
    int ch2Pin() const { return pinStatus(Ch2); }
    int ch3Pin() const { return pinStatus(Ch3); }
    int ch4Pin() const { return pinStatus(Ch4); }
    // One status colours both holes of the power-switch socket.
    int pwrswPin() const { return pinStatus(PowerSwitch); }

public slots:
    // The setters are slots, so a status signal can be connected straight to a pin.
    void setSysPin(int status) { setPinStatus(Sys, status); }
    void setAuxPin(int status) { setPinStatus(Aux, status); }
    void setPitPin(int status) { setPinStatus(Pit, status); }
    void setRudPin(int status) { setPinStatus(Rud, status); }
    void setElePin(int status) { setPinStatus(Ele, status); }
    void setAilPin(int status) { setPinStatus(Ail, status); }
    void setCh1Pin(int status) { setPinStatus(Ch1, status); }
    void setCh2Pin(int status) { setPinStatus(Ch2, status); }
    void setCh3Pin(int status) { setPinStatus(Ch3, status); }
    void setCh4Pin(int status) { setPinStatus(Ch4, status); }
    void setPwrswPin(int status) { setPinStatus(PowerSwitch, status); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor pinColor(int pin) const;
    void paintPlug(QPainter &painter, int w, int h, int columnWidth, int fontSize) const;
};

#endif // TYPMAINPORT_H
