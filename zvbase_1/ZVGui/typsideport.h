/*
 * Declares the side-port widget on AbstractPort: three int properties, RX1, RX2 and AUX2, each
 * forwarding to the stored pin status under its enum value, which paintEvent reads back to colour
 * the labelled holes.
 */
#ifndef TYPSIDEPORT_H
#define TYPSIDEPORT_H

#include "abstractport.h"

// The unit's side connector: six holes, three of them labelled.
class ZVGUI_EXPORT TYPSidePort : public AbstractPort
{
    Q_OBJECT
    Q_PROPERTY(int RX1Pin READ rx1Pin WRITE setRx1Pin)
    Q_PROPERTY(int RX2Pin READ rx2Pin WRITE setRx2Pin)
    Q_PROPERTY(int AUX2Pin READ aux2Pin WRITE setAux2Pin)

public:
    // Indices into AbstractPort's statuses; the painted order AUX2, RX2, RX1 comes from a table in
    // paintEvent.
    enum Pin : uint { Rx1, Rx2, Aux2 };

    explicit TYPSidePort(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

    int rx1Pin() const { return pinStatus(Rx1); }
    int rx2Pin() const { return pinStatus(Rx2); }
    int aux2Pin() const { return pinStatus(Aux2); }

public slots:
    void setRx1Pin(int status) { setPinStatus(Rx1, status); }
    void setRx2Pin(int status) { setPinStatus(Rx2, status); }
    void setAux2Pin(int status) { setPinStatus(Aux2, status); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // TYPSIDEPORT_H
