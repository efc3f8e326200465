// How soon an FBL 5.0 unit's main page is shown: the time from its device being created to
// the main view shown in its place, through the identity check, the first full read of the
// parameters, the presets and the pages built. The unit sends at the wire rate of a real
// adapter. Held against the wire time of the frames exchanged in that time.
#include "wiretime.h"

#include <cortexserial.h>
#include <simprofileloader.h>
#include <simulatedunit.h>
#include <testdriver.h>
#include <testhome.h>
#include <typlusfblv50.h>
#include <typlusfblv50mainview.h>
#include <zvdata.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

int fail(const char *message)
{
    std::fprintf(stderr, "fbl50_connect: %s\n", message);
    return 1;
}

// By the time a unit is plugged in, the program's window is on the screen and its start-up has
// loaded the image plug-ins; the clock should not count those for the unit.
bool warmUpAsTheProgramIs()
{
    QImageReader::supportedImageFormats();
    QLabel window(QStringLiteral("Rotavis"));
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Frames and wire time by command, to see where the time goes.
void printFrames(const QList<SimRequest> &requests)
{
    QMap<int, QList<SimRequest>> byCommand;
    for (const SimRequest &request : requests)
        byCommand[request.frame.command] << request;
    for (auto it = byCommand.cbegin(); it != byCommand.cend(); ++it)
        std::printf("  command %2d: %4d frames, %.3f s on the wire\n", it.key(),
                    int(it.value().size()), wireSeconds(it.value()));
}

} // namespace

int main(int argc, char *argv[])
{
    useOwnHomeFolder();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    const SimProfile profile = SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl50"));
    SimulatedUnit unit(profile);
    unit.setBaudRate(BaudRate);
    QTemporaryDir folder;
    if (!folder.isValid() || !unit.start(folder.path()))
        return fail("the unit did not start");
    const QString identifier
            = CortexSerial::fromData(profile.serial).toString(CortexSerial::UniqueIdentifier);
    TestDriver driver;
    if (!warmUpAsTheProgramIs())
        return fail("no window could be shown");

    QElapsedTimer clock;
    clock.start();
    QPointer<ZVDeviceView> mainView;
    double building = 0;
    double built = 0;
    QPointer<TYPlusFBLv50> device
            = new TYPlusFBLv50(&driver, unit.portPath(), identifier, [&](ZVDevice *created) {
                  building = clock.nsecsElapsed() / 1e9;
                  mainView = new TYPlusFBLv50MainView(created, nullptr);
                  built = clock.nsecsElapsed() / 1e9;
                  return mainView.data();
              });
    // The parameters read: the presets follow, then the main page is shown.
    double parametersRead = 0;
    if (ZVData *data = device->findChild<ZVData *>())
        QObject::connect(data, &ZVData::dataUpdateFinished,
                         [&] { parametersRead = clock.nsecsElapsed() / 1e9; });
    const bool shown = QTest::qWaitFor(
            [&] {
                return device && device->currentState() == RotavisDevice::Ready && mainView
                        && device->currentWidget() == mainView;
            },
            120000);
    const double measured = clock.nsecsElapsed() / 1e9;
    if (!shown)
        return fail("the main page was not shown");
    const QList<SimRequest> requests = unit.requests();
    delete device;

    const double wire = wireSeconds(requests);
    std::printf("main page shown after %.3f s; its pages built from %.3f s to %.3f s\n", measured,
                building, built);
    std::printf("parameters read after %.3f s, presets read after them\n", parametersRead);
    std::printf("wire time of the %d frames exchanged: %.3f s\n", int(requests.size()), wire);
    printFrames(requests);
    std::printf("ratio=%.2f\n", measured / wire);
    return 0;
}
