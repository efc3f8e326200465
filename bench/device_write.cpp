// Fifteen changes of a generation-5 device written by one autostore burst, from the moment
// the autostore delay ends to the unit's last reply, against a simulated unit that sends at the
// wire rate of a real adapter; held against the time the write's frames need on the wire. The
// median of several bursts.

#include "paceddevice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int AutostoreDelayMs = 1000;
constexpr int Changes = 15;
constexpr int Bursts = 7;

int fail(const char *message)
{
    std::fprintf(stderr, "device_write: %s\n", message);
    return 1;
}

// Changes the first entries (each burst to other values), lets the autostore write them and
// measures from the autostore firing to the unit's last reply. A timer of the autostore delay
// started just before the last change fires just before the autostore does and marks the moment.
bool writeOneBurst(ZVData *data, const QList<ZVDataEntry> &entries, int burst, double &measured)
{
    QElapsedTimer clock;
    qint64 firedNs = -1;
    QTimer firing;
    firing.setSingleShot(true);
    firing.setTimerType(Qt::PreciseTimer);
    QObject::connect(&firing, &QTimer::timeout, [&] { firedNs = clock.nsecsElapsed(); });
    clock.start();
    for (int change = 0; change < Changes; ++change) {
        const ZVDataEntry &entry = entries.at(change);
        const int value = entry.min()
                + (entry.def() - entry.min() + burst + 1) % (entry.max() - entry.min() + 1);
        if (change == Changes - 1)
            firing.start(AutostoreDelayMs);
        data->setValue(entry.id(), value);
    }
    // The count is announced right after the last reply; take the time there, not when the
    // waiting loop gets round to it.
    qint64 writtenNs = -1;
    const QMetaObject::Connection written
            = QObject::connect(data, &ZVData::pendingEntryCountChanged, [&](int count) {
                  if (count == 0)
                      writtenNs = clock.nsecsElapsed();
              });
    QSignalSpy pendingCount(data, &ZVData::pendingEntryCountChanged);
    const bool done = pendingCount.wait(AutostoreDelayMs + 5000);
    QObject::disconnect(written);
    if (!done || data->pendingEntryCount() != 0 || firedNs < 0 || writtenNs < 0)
        return false;
    measured = (writtenNs - firedNs) / 1e9;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    renderOffscreenUnlessSet();
    QApplication app(argc, argv);

    PacedDevice unit;
    if (!unit.start())
        return fail("cannot start the simulated unit");
    const bool complete = unit.readAll();
    const QList<ZVDataEntry> entries = unit.data->allEntries();
    if (!complete || entries.size() < Changes)
        return fail("the read failed");
    std::vector<double> ratios;
    for (int burst = 0; burst < Bursts; ++burst) {
        unit.sim.unit.clearRequests();
        double measured = 0;
        if (!writeOneBurst(unit.data, entries, burst, measured))
            return fail("the write failed");
        const QList<SimRequest> requests = unit.sim.takeRequests();
        const double wire = wireSeconds(requests);
        std::printf("burst %d: %d changes in %d requests, measured=%.4f s wire=%.4f s\n", burst + 1,
                    Changes, requests.size(), measured, wire);
        ratios.push_back(measured / wire);
    }
    // A burst lasts a few milliseconds, so the median keeps one late wake-up from deciding.
    std::sort(ratios.begin(), ratios.end());
    std::printf("ratio=%.2f\n", ratios.at(ratios.size() / 2));
    return 0;
}
