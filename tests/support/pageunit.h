#ifndef PAGEUNIT_H
#define PAGEUNIT_H

#include "simulateddevice.h"

#include <devicepicturetesting.h>

#include <simprofile.h>
#include <simulatedunitfixture.h>
#include <zvdata.h>

#include <QList>
#include <QMap>
#include <QPair>

#include <functional>

// A change to a simulated unit's table before it starts.
using UnitChange = std::function<void(SimApplicationImage &)>;

// The values of each write request among the requests, by address.
QList<QMap<quint16, qint16>> writtenValues(const QList<SimRequest> &requests);
// The ids of each write request among the requests, each request's in ascending order; idAt
// gives the id the unit keeps at an address.
QList<QList<int>> writtenIds(const QList<SimRequest> &requests,
                             const std::function<int(quint16 address)> &idAt);

// An FBL 4.x unit (command generation 4) whose ids first to last are read into the device's
// data set as a family's device reads them.
struct PageUnit
{
    // A unit holding the custom control-behaviour ids 234-241 and their neighbours 233 and
    // 242, each at an address of its own. 234 chooses the behaviour: 0 the custom one; 235
    // holds the aileron rate.
    explicit PageUnit(int controlBehaviour = 3, int aileronRate = 85);
    // The unit of a stored profile, changed before it starts.
    PageUnit(const QString &profile, quint16 first, quint16 last, const UnitChange &change = {});

    // The unit started, the device verified and the first read done.
    bool start();
    PollingTestDevice *device() const { return sim.device; }
    // The write requests the unit received since the last call.
    int takeWrites();
    // The ids of each write request since the last call, each request's in ascending order.
    QList<QList<int>> takeWrittenIds();
    // What the unit holds now.
    qint16 unitValue(quint16 id);
    // The unit's values changed behind the device's back, then ids first to last read again.
    bool reread(const QList<QPair<quint16, qint32>> &values);

    SimulatedDevice sim;
    ZVData *data = nullptr;
    quint16 first = 233;
    quint16 last = 242;

private:
    PageUnit(const SimProfile &profile, quint16 first, quint16 last);
    quint16 address(quint16 id) const;
    int idAt(quint16 address) const;

    QList<SimParameter> m_parameters;
};

#endif // PAGEUNIT_H
