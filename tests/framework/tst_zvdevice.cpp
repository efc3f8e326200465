/*
 * Tests the device classes through PollingTestDevice: version strings, the stack of overriding
 * views and the message panels, main-view announcements, deletion of views after the device is
 * gone, initialization and keep-alive polling, forwarding of data and preset signals to the view,
 * queued reads on setData, and how stored settings such as name and autostore reach the data set.
 * Tests that build only a TestDriver need no unit; the others start a SimulatedDevice by profile
 * name and talk to it over the event loop, so they wait with signal spies and timeouts.
 */
#include "pollingtestdevice.h"
#include "serialtestmain.h"
#include "simulateddevice.h"
#include "testdriver.h"

#include <rotavisdriverconfig.h>
#include <tycommandv5.h>
#include <zvdata.h>
#include <zvmessageview.h>
#include <zvpreset.h>

#include <QLabel>

namespace {

// Both helpers read labels of whatever widget is current, so they fit only while a message panel
// is shown.
QString shownHeader(const RotavisDevice &device)
{
    return device.currentWidget()->findChild<QLabel *>("lblTask")->text();
}
QString shownDescription(const RotavisDevice &device)
{
    return device.currentWidget()->findChild<QLabel *>("lblDescription")->text();
}

} // namespace

class tst_ZVDevice : public QObject
{
    Q_OBJECT

private slots:
    void versionTexts();
    void viewStack_data();
    void viewStack();
    void restoreViewOnEmptyStackShowsPermanentError();
    void showErrorAndSuccessPanels();
    void setMainViewAnnouncesTheWidget();
    void destructorSchedulesViewsForDeletion();
    void initializeTwiceVerifiesOnce();
    void failingKeepAliveEjects();
    void pingingOffNeverEjects();
    void menuCommandFromInsideThePoll();
    void dataAndPresetSignalsAreForwarded();
    void setDataQueuesReadOnlyForARange();
    void setConfigNamesAndSetsAutostore();
    void attachedDataSetFollowsTheStoredAutostore_data();
    void attachedDataSetFollowsTheStoredAutostore();
};

void tst_ZVDevice::versionTexts()
{
    TestDriver driver;
    PollingTestDevice device(&driver, SYSPort());
    device.setFirmwareVersion(4, 2, 7);
    device.setDataVersion(3, 12);
    // Firmware shows three dotted parts, data two; hardware reads "0.0" when nothing set it.
    QCOMPARE(device.firmwareVersion(), QStringLiteral("4.2.7"));
    QCOMPARE(device.firmwareVersionMinor(), 2);
    QCOMPARE(device.dataVersion(), QStringLiteral("3.12"));
    QCOMPARE(device.dataVersionMinor(), 12);
    QCOMPARE(device.hardwareVersion(), QStringLiteral("0.0"));
}

// Steps: o<x> overrideView, r restoreView, e showError, s showView, m showMainView.
// Expected: the page shown after each step; E is the error panel.
void tst_ZVDevice::viewStack_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown");
    // Traced: a is pushed over X, b over a, the first restore pops back to a and the second to the
    // main view X.
    QTest::newRow("two overrides, two restores") << "oa ob r r"
                                                 << "a b a X";
    QTest::newRow("error empties the stack") << "oa ob e r"
                                             << "a b E E";
    // showView clears the stack, so the next restore finds it empty and shows the error panel.
    QTest::newRow("showView empties the stack") << "oa sb r"
                                                << "a b E";
    QTest::newRow("main view empties the stack") << "oa m r"
                                                 << "a X E";
    // The same page pushed twice counts as two entries, so two restores are needed to reach X.
    QTest::newRow("override the same page twice") << "oa oa r r"
                                                  << "a a a X";
}

void tst_ZVDevice::viewStack()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    TestDriver driver;
    PollingTestDevice device(&driver, SYSPort());
    // X is the main view; a and b are pushed or shown by the steps.
    QMap<QChar, ZVDeviceView *> pages;
    for (QChar name : {QChar('X'), QChar('a'), QChar('b')})
        pages.insert(name, new TestPage(&device));
    device.setMainView(pages.value('X'));

    QStringList seen;
    for (const QString &step : steps.split(' ')) {
        switch (step.at(0).toLatin1()) {
        case 'o':
            device.overrideView(pages.value(step.at(1)));
            break;
        case 'r':
            device.restoreView();
            break;
        case 'e':
            device.showError(QStringLiteral("h"), QStringLiteral("d"));
            break;
        case 's':
            device.showView(pages.value(step.at(1)));
            break;
        case 'm':
            device.showMainView();
            break;
        }
        // Any widget not among the pages is reported as E and must then be a message panel.
        const QChar name = pages.key(static_cast<ZVDeviceView *>(device.currentWidget()), 'E');
        if (name == 'E')
            QVERIFY(qobject_cast<ZVMessageView *>(device.currentWidget()));
        seen.append(name);
    }
    QCOMPARE(seen.join(' '), shown);
    qDeleteAll(pages);
}

void tst_ZVDevice::restoreViewOnEmptyStackShowsPermanentError()
{
    TestDriver driver;
    PollingTestDevice device(&driver, SYSPort());
    TestPage page(&device);
    device.setMainView(&page);
    // Restoring with nothing pushed shows an internal error panel and leaves the device in the
    // Initializing state.
    device.restoreView();
    auto *panel = qobject_cast<ZVMessageView *>(device.currentWidget());
    QVERIFY(panel);
    QCOMPARE(panel->type(), ZVMessageView::Error);
    QCOMPARE(shownHeader(device), QStringLiteral("Internal Error"));
    QCOMPARE(shownDescription(device),
             QStringLiteral("A permanent error occured. Please restart your device."));
    QCOMPARE(device.currentState(), RotavisDevice::Initializing);
    // The stack stays empty.
    device.restoreView();
    QCOMPARE(device.currentWidget(), panel);
}

void tst_ZVDevice::showErrorAndSuccessPanels()
{
    TestDriver driver;
    PollingTestDevice device(&driver, SYSPort());
    device.showSuccess(QStringLiteral("Done"), QStringLiteral("All good"));
    auto *success = qobject_cast<ZVMessageView *>(device.currentWidget());
    QVERIFY(success);
    QCOMPARE(success->type(), ZVMessageView::Success);
    // lblHeader holds the panel kind's title, while lblTask holds the header passed in.
    QCOMPARE(success->findChild<QLabel *>("lblHeader")->text(), QStringLiteral("Success"));
    QCOMPARE(shownHeader(device), QStringLiteral("Done"));
    QCOMPARE(shownDescription(device), QStringLiteral("All good"));

    device.showError(QStringLiteral("Broken"), QStringLiteral("Try again"));
    auto *error = qobject_cast<ZVMessageView *>(device.currentWidget());
    QCOMPARE(error->type(), ZVMessageView::Error);
    QCOMPARE(error->findChild<QLabel *>("lblHeader")->text(), QStringLiteral("Error"));
    QCOMPARE(shownHeader(device), QStringLiteral("Broken"));
    // Both panels are reused.
    device.showSuccess(QStringLiteral("Again"), QString());
    // Showing success again brings back the same panel object rather than a new one.
    QCOMPARE(device.currentWidget(), success);
}

void tst_ZVDevice::setMainViewAnnouncesTheWidget()
{
    TestDriver driver;
    PollingTestDevice device(&driver, SYSPort());
    TestPage page(&device);
    QSignalSpy changes(&device, &RotavisDevice::deviceChanged);
    device.setMainView(&page);
    QCOMPARE(device.currentWidget(), &page);
    QCOMPARE(changes.count(), 1);
    // The first signal argument names the kind of change; setting the main view emits exactly one,
    // of kind WidgetChanged.
    QCOMPARE(changes.at(0).at(0).toInt(), int(RotavisDevice::WidgetChanged));
}

void tst_ZVDevice::destructorSchedulesViewsForDeletion()
{
    TestDriver driver;
    auto *device = new PollingTestDevice(&driver, SYSPort());
    QPointer<ZVDeviceView> main = new TestPage(device);
    QPointer<ZVDeviceView> other = new TestPage(device);
    device->setMainView(main);
    device->overrideView(other);
    delete device;
    // Right after the delete both views still exist; QPointer turns null once they are deleted.
    QVERIFY(main);
    QVERIFY(other);
    // QTRY_VERIFY spins the event loop until the deletion has happened.
    QTRY_VERIFY(!main && !other);
}

void tst_ZVDevice::initializeTwiceVerifiesOnce()
{
    SimulatedDevice sim(QStringLiteral("gen3"));
    QVERIFY(sim.start());
    PollingTestDevice &device = *sim.device;
    // Starting the simulated device already verified once; initialize verifies again and returns
    // true only the first time, the second call adds no verify.
    QCOMPARE(device.verifyCalls(), 1);
    QVERIFY(!device.isInitialized());
    QVERIFY(device.initialize());
    QVERIFY(device.isInitialized());
    QVERIFY(!device.initialize());
    QCOMPARE(device.verifyCalls(), 2);
    // One ping was queued: the first turn of the event loop verifies once.
    QCoreApplication::processEvents();
    QCOMPARE(device.verifyCalls(), 3);
    QSignalSpy polled(&device, &PollingTestDevice::polled);
    QVERIFY(polled.wait(1000));
    // The first poll reads the versions the gen3 profile reports.
    QCOMPARE(device.firmwareVersion(), QStringLiteral("3.2.0"));
    QCOMPARE(device.hardwareVersion(), QStringLiteral("2.1"));
    QCOMPARE(device.dataVersion(), QStringLiteral("3.2"));
}

void tst_ZVDevice::failingKeepAliveEjects()
{
    SimulatedDevice sim(QStringLiteral("gen3"));
    QVERIFY(sim.start());
    QVERIFY(sim.device->initialize());
    QSignalSpy lost(&sim.driver, &RotavisDriver::deviceLost);
    // The fault spoils the next keep-alive reply; the driver is expected to emit deviceLost,
    // remove the device exactly once, and the unit to see it ejected.
    sim.unit.addFault(SimFault(SimFault::WrongCommand));
    QVERIFY(lost.wait(2000));
    QCOMPARE(sim.driver.removeCalls(), 1);
    QTRY_VERIFY(sim.ejected());
}

void tst_ZVDevice::pingingOffNeverEjects()
{
    SimulatedDevice sim(QStringLiteral("gen3"));
    QVERIFY(sim.start());
    PollingTestDevice *device = sim.device;
    QVERIFY(device->initialize());
    // processEvents runs what was queued before pinging was turned off, so the request count taken
    // next is the baseline.
    device->disablePinging();
    QCoreApplication::processEvents();
    const int requests = sim.unit.requestCount();
    sim.unit.addFault(SimFault(SimFault::WrongCommand));
    // Several ticks pass without a request and without ejection.
    QVERIFY(!QTest::qWaitFor([&] { return sim.unit.requestCount() != requests; }, 450));
    // Even with a fault waiting, the state stays Initializing while pinging is off.
    QCOMPARE(device->currentState(), RotavisDevice::Initializing);
    // The chain went on: the next tick checks again and ejects.
    device->enablePinging();
    QTRY_VERIFY_WITH_TIMEOUT(sim.driver.removeCalls() == 1, 1000);
}

void tst_ZVDevice::menuCommandFromInsideThePoll()
{
    SimulatedDevice sim(QStringLiteral("gen5"));
    QVERIFY(sim.start());
    PollingTestDevice *device = sim.device;
    int answered = 0;
    // An exit-menu command is sent from the polled slot, inside the poll; at least three answers
    // and no ejection are expected.
    connect(device, &PollingTestDevice::polled, device, [&] {
        if (device->isInitialized() && TYCommandV5(device->port()).sendExitMenu())
            ++answered;
    });
    QVERIFY(device->initialize());
    QTRY_VERIFY(answered >= 3);
    QVERIFY(!sim.ejected());
}

void tst_ZVDevice::dataAndPresetSignalsAreForwarded()
{
    TestDriver driver;
    PollingTestDevice device(&driver, SYSPort());
    TestPage page(&device);
    auto *data = new ZVData(&device, ZVData::CommandV4, nullptr);
    auto *preset = new ZVPreset(&device);
    device.setData(data);
    device.setPreset(preset);
    QCOMPARE(device.data(), data);
    // The device hands out the data set and its model as given, and takes ownership of both
    // objects.
    QCOMPARE(device.dataModel(), data->model());
    QVERIFY(device.hasData());
    QVERIFY(device.hasPreset());
    QCOMPARE(data->parent(), &device);
    QCOMPARE(preset->parent(), &device);

    QSignalSpy definitions(&device, &ZVDevice::entryDefinitionChanged);
    QSignalSpy changes(&device, &ZVDevice::entryChanged);
    QSignalSpy pending(&device, &ZVDevice::entryPendingChanged);
    int forwardedValue = -1;
    connect(&device, &ZVDevice::entryChanged, this,
            [&](const ZVDataEntry &forwarded) { forwardedValue = forwarded.value(); });
    // Only the last constructor argument is checked downstream: the forwarded entry's value is 7.
    const ZVDataEntry entry(200, 0x20, 0, 100, 50, 7);
    emit data->entryDefinitionChanged(entry);
    emit data->entryChanged(entry);
    emit data->entryPendingChanged(entry);
    emit data->pendingEntryCountChanged(4);
    emit preset->presetUpdated(qMakePair(2, 5), 130);
    QCOMPARE(definitions.count(), 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(pending.count(), 1);
    QCOMPARE(forwardedValue, 7);
    // TestPage records the pending counts and preset updates that reach it through the device.
    QCOMPARE(page.pendingCounts, QList<int>{4});
    QCOMPARE(page.presets.size(), 1);
    QCOMPARE(page.presets.at(0).first, qMakePair(2, 5));
    QCOMPARE(page.presets.at(0).second, 130);

    // A replaced data set is no longer heard.
    auto *second = new ZVData(&device, ZVData::CommandV4, nullptr);
    device.setData(second);
    // The 9 from the replaced set must not appear in the recorded counts.
    emit data->pendingEntryCountChanged(9);
    emit second->pendingEntryCountChanged(1);
    QCOMPARE(page.pendingCounts, QList<int>({4, 1}));
}

void tst_ZVDevice::setDataQueuesReadOnlyForARange()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    PollingTestDevice *device = sim.device;

    auto *idle = new ZVData(device, ZVData::CommandV4, nullptr);
    QSignalSpy idleFinished(idle, &ZVData::dataUpdateFinished);
    // With first and last id equal, no read finishes within 300 ms.
    device->setData(idle, 120, 120);
    QVERIFY(!idleFinished.wait(300));

    auto *data = new ZVData(device, ZVData::CommandV4, nullptr);
    QSignalSpy finished(data, &ZVData::dataUpdateFinished);
    device->setData(data, 110, 125);
    // setData only queues the read; it runs once the event loop turns.
    QCOMPARE(finished.count(), 0); // queued, not run at once
    QVERIFY(finished.wait(3000));
    // The read covered the range up to its last id, 125.
    QCOMPARE(data->entryById(125).id(), quint16(125));
}

void tst_ZVDevice::setConfigNamesAndSetsAutostore()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    PollingTestDevice *device = sim.device;
    auto *data = new ZVData(device, ZVData::CommandV4, nullptr);
    QSignalSpy finished(data, &ZVData::dataUpdateFinished);
    device->setData(data, 110, 115);
    QVERIFY(finished.wait(3000));

    // config returns a copy; changes take effect only through setConfig, which emits deviceChanged
    // once.
    RotavisDeviceConfig config = device->config();
    config.setValue(QStringLiteral("deviceName"), QStringLiteral("Heli"));
    config.setValue(QStringLiteral("autostore"), false);
    QSignalSpy changed(device, &RotavisDevice::deviceChanged);
    device->setConfig(config);
    QCOMPARE(device->name(), QStringLiteral("Heli"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(device->config().value(QStringLiteral("deviceName")).toString(),
             QStringLiteral("Heli"));

    // Autostore off: a change stays pending.
    sim.unit.clearRequests();
    QVERIFY(data->setValue(110, 60));
    QVERIFY(!QTest::qWaitFor([&] { return data->pendingEntryCount() == 0; }, 1300));
    const QList<SimRequest> requests = sim.unit.requests();
    // The tests treat a request with command 4 as the write of a change; none may reach the unit
    // here.
    QVERIFY(std::none_of(requests.cbegin(), requests.cend(),
                         [](const SimRequest &r) { return r.frame.command == 4; }));
}

void tst_ZVDevice::attachedDataSetFollowsTheStoredAutostore_data()
{
    QTest::addColumn<QVariant>("stored"); // in the device defaults; invalid: none
    QTest::addColumn<bool>("written");
    QTest::newRow("on") << QVariant(true) << true;
    QTest::newRow("off") << QVariant(false) << false;
    // As the pending-changes bar reads it.
    QTest::newRow("none") << QVariant() << false;
}

// The data set writes a change by itself exactly when the device's settings say so, from its
// attachment on: no setConfig is needed for it.
void tst_ZVDevice::attachedDataSetFollowsTheStoredAutostore()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, written);
    SimulatedDevice sim(QStringLiteral("gen4"));
    // The setting goes into the driver's device defaults before start, so the device has it when
    // the data set attaches.
    if (stored.isValid())
        sim.driver.config().insertValue(QStringLiteral("autostore"), stored,
                                        RotavisDriverConfig::DeviceDefaults);
    QVERIFY(sim.start());
    auto *data = new ZVData(sim.device, ZVData::CommandV4, nullptr);
    QSignalSpy finished(data, &ZVData::dataUpdateFinished);
    sim.device->setData(data, 110, 115);
    QVERIFY(finished.wait(3000));

    sim.unit.clearRequests();
    QVERIFY(data->setValue(110, 60));
    // qWaitFor is true only if the pending count drops to zero within two seconds, which must
    // match whether a command 4 request was sent.
    QCOMPARE(QTest::qWaitFor([&] { return data->pendingEntryCount() == 0; }, 2000), written);
    const QList<SimRequest> requests = sim.unit.requests();
    QCOMPARE(std::any_of(requests.cbegin(), requests.cend(),
                         [](const SimRequest &r) { return r.frame.command == 4; }),
             written);
}

SERIAL_TEST_MAIN(tst_ZVDevice)
#include "tst_zvdevice.moc"
