#ifndef SIMULATEDUNITFIXTURE_H
#define SIMULATEDUNITFIXTURE_H

#include <simulatedunit.h>
#include <sysport.h>

#include <QTemporaryDir>

// A simulated unit with an open system port to it. The port makes one attempt per
// transaction unless told otherwise, so the request log shows every frame sent.
class SimulatedUnitFixture
{
public:
    explicit SimulatedUnitFixture(const SimProfile &profile, unsigned int retries = 0);
    ~SimulatedUnitFixture();

    bool start();
    SimulatedUnit &unit() { return m_unit; }
    SYSPort &port() { return m_port; }

    // The data of the requests logged since the last call, in order.
    QList<QByteArray> takeRequestData();

private:
    QTemporaryDir m_folder;
    SimulatedUnit m_unit;
    SYSPort m_port;
    unsigned int m_retries;
};

namespace SimProfiles {

// Serial bytes in the order the computer builds its serial from.
QByteArray serial();

SimParameter parameter(quint16 id, quint16 address, int min, int max, int def, int value);

// A running application of the given protocol generation: hardware 2.1, firmware 4.2.7,
// data 3.5, init code 0x1234, features 0x00A5, revision 4711.
SimProfile application(int generation, const QList<SimParameter> &parameters = {});
// A unit waiting in its bootloader: hardware 2.1, id 0x5A.
SimProfile bootloader(int generation);

} // namespace SimProfiles

#endif // SIMULATEDUNITFIXTURE_H
