#ifndef FBL50REQUESTLOG_H
#define FBL50REQUESTLOG_H

#include <simdevice.h>

#include <QList>
#include <QPair>
#include <QStringList>

class QSpinBox;
class SimulatedUnit;
class ZVData;

using IdValue = QPair<int, int>;

// Of an FBL 5.0 unit's request log: the first id and the record count of each value read, the
// (menu, point) of each preset read, and the (id, value) pairs of each write, by id.
QList<IdValue> valueReads(const QList<SimRequest> &requests);
QList<IdValue> presetReads(const QList<SimRequest> &requests);
QList<QList<IdValue>> writes(const QList<SimRequest> &requests);

// The menu requests that move the unit, in hex: enter (and leave) points, stick input.
QStringList menuMoves(const QList<SimRequest> &requests);
// The data of each request of the command, in hex.
QStringList requestsOf(const QList<SimRequest> &requests, quint8 command);

// The writes the unit received for one step up of the user's on the box, once nothing is
// pending any more.
QList<QList<IdValue>> writesOfAStepUp(QSpinBox *box, SimulatedUnit &sim, const ZVData *data);

#endif // FBL50REQUESTLOG_H
