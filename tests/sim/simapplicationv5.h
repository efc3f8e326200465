#ifndef SIMAPPLICATIONV5_H
#define SIMAPPLICATIONV5_H

#include "simapplication.h"

// Generation 5: discovery with complete 10-byte records, the unit's own menus
// driven from the computer (menu points, status, stick input, presets),
// vibration spectra, log and debug queries.
class SimApplicationV5 : public SimApplicationV4
{
public:
    using SimApplicationV4::SimApplicationV4;

    SimOutcome handle(quint8 command, const QByteArray &data) override;

protected:
    SimOutcome discovery(const QByteArray &data) override;

private:
    SimOutcome menu(const QByteArray &data);
    SimOutcome enterMenuPoint(quint8 menu, quint8 point);
    QByteArray statusPacket();
    SimOutcome spectrum(const QByteArray &data);
    SimOutcome debug();
};

#endif // SIMAPPLICATIONV5_H
