// How soon a Tyrlin Plus FBL 5.0 unit is found: the time from its link appearing, with the
// driver already scanning every 500 ms as the host's orchestrator runs it, to the device
// listed, and to its first full read done. The unit sends at the wire rate of a real adapter.
// Held against one tick plus the wire time of the probe frames.
#include "loadeddriver.h"
#include "wiretime.h"

#include <simulatedunit.h>
#include <testhome.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr int TickMs = 500;
// The FBL 4.0, FBL 3.2 and FBL 5.0 probes: one application-info request each.
constexpr int ProbeFrames = 3;

int fail(const char *message)
{
    std::fprintf(stderr, "detect: %s\n", message);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    useOwnHomeFolder();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    QTemporaryDir folder;
    LoadedDriver plugin;
    if (!folder.isValid() || !plugin.load())
        return fail("no plug-in or no folder");
    plugin.startScanning(TickMs);
    // The host runs a while before the unit comes; the link appears between two ticks.
    QTest::qWait(TickMs + TickMs / 3);

    SimulatedUnit unit(QStringLiteral("tyrlinplus-fbl50"));
    unit.setBaudRate(BaudRate);
    QElapsedTimer clock;
    if (!unit.start(folder.path()))
        return fail("the unit did not start");
    clock.start();
    LoadedDriver::setExtraPorts({unit.portPath()});

    RotavisDevice *device = nullptr;
    if (!QTest::qWaitFor([&] { return !plugin.devices().isEmpty(); }, 20 * TickMs))
        return fail("the unit was not listed");
    const double listed = clock.nsecsElapsed() / 1e9;
    device = plugin.devices().first();
    if (!QTest::qWaitFor([&] { return device->currentState() == RotavisDevice::Ready; }, 60000))
        return fail("the first read did not end");
    const double read = clock.nsecsElapsed() / 1e9;
    plugin.stopScanning();

    const QList<SimRequest> requests = unit.requests();
    const double probeWire = wireSeconds(requests.mid(0, ProbeFrames));
    const double reference = TickMs / 1000.0 + probeWire;
    std::printf("listed after %.3f s, first full read done after %.3f s\n", listed, read);
    std::printf("reference: one %d ms tick + %.4f s wire time of %d probe frames = %.3f s\n",
                TickMs, probeWire, ProbeFrames, reference);
    std::printf("ratio=%.2f\n", listed / reference);
    return 0;
}
