#ifndef TAILSERVOUNIT_H
#define TAILSERVOUNIT_H

// A simulated unit holding just the four tail-servo parameters a family's parameter set keeps
// consistent, and the set read from it: for the tests of each family's tail frame-rate rule.
// Header only; link serial_testsupport and devicelink_simfixture.

#include <simulateddevice.h>
#include <simulatedunitfixture.h>
#include <zvdata.h>
#include <zvmessageview.h>

#include <QMap>
#include <QSignalSpy>
#include <QTest>

using TailServoValues = QMap<quint16, qint32>;

// Where a family keeps the four parameters.
struct TailServoLayout
{
    int generation;
    quint16 frameRate;
    quint16 frameRateCustom;
    quint16 centerPulse;
    quint16 centerPulseCustom;
    // The unit's addresses of the four, in that order.
    quint16 addresses[4];
    int frameRateCustomDefault;

    // A unit holding the four with these stored values.
    SimProfile unit(const TailServoValues &stored) const
    {
        using SimProfiles::parameter;
        return SimProfiles::application(
                generation,
                {parameter(frameRate, addresses[0], 0, 5, 1, stored.value(frameRate)),
                 parameter(frameRateCustom, addresses[1], 0, 1000, frameRateCustomDefault,
                           stored.value(frameRateCustom)),
                 parameter(centerPulse, addresses[2], 0, 3, 3, stored.value(centerPulse)),
                 parameter(centerPulseCustom, addresses[3], -2000, 30000, 1520,
                           stored.value(centerPulseCustom))});
    }
    TailServoValues stored(int rate, int customRate, int pulse, int customPulse) const
    {
        return {{frameRate, rate},
                {frameRateCustom, customRate},
                {centerPulse, pulse},
                {centerPulseCustom, customPulse}};
    }
};

// The family's parameter set of the unit, read; null when the read failed.
template<class Parameters>
Parameters *readTailServoUnit(SimulatedDevice &sim, int timeout)
{
    if (!sim.start() || !sim.device->initialize())
        return nullptr;
    sim.device->setMainView(new ZVMessageView(sim.device, ZVMessageView::Success));
    auto *data = new Parameters(sim.device);
    QSignalSpy finished(data, &ZVData::dataUpdateFinished);
    sim.device->setData(data, Parameters::idMin, Parameters::idMax);
    return finished.wait(timeout) && data->isLoaded() ? data : nullptr;
}

// The rule on a unit holding the stored values: after the change the frame rate and custom rate
// are these with this many entries pending, and another check changes nothing.
template<class Parameters>
void checkFrameRateRule(const TailServoLayout &layout, const TailServoValues &stored,
                        const TailServoValues &change, int frameRate, int customFrameRate,
                        int pending)
{
    SimulatedDevice sim(layout.unit(stored));
    Parameters *data = readTailServoUnit<Parameters>(sim, 10000);
    QVERIFY(data);
    data->setAutostore(false);
    QVERIFY(data->setValues(change));
    QCOMPARE(data->entryById(layout.frameRate).value(ZVDataEntry::CurrentValue), frameRate);
    QCOMPARE(data->entryById(layout.frameRateCustom).value(ZVDataEntry::CurrentValue),
             customFrameRate);
    QCOMPARE(data->pendingEntryCount(), pending);
    QVERIFY(!data->solveConstrains());
}

#endif // TAILSERVOUNIT_H
