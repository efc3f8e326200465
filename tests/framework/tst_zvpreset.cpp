/*
 * Checks how ZVPreset reads and writes the presets of a simulated unit: the menu point values it
 * announces, the progress levels it reports, the requests it sends and when the device gets
 * ejected. Each test builds a SimulatedDevice from presetUnit, attaches QSignalSpy objects to
 * ZVPreset's signals, makes one call and compares the recordings with lists built by
 * menuAnnouncements and the two level tables. Reads fail where presetUnit leaves menu 3 point 0
 * out. Writes fail where a fault is added to Menu replies.
 */
#include "serialtestmain.h"
#include "simapplication.h"
#include "simulateddevice.h"

#include <simulatedunitfixture.h>

#include <hexbytes.h>
#include <spyarguments.h>
#include <zvpreset.h>

#include <QtTest>

namespace {

using MenuPoint = QPair<int, int>;

// Menu 2 point p holds 3p, menu 3 point p holds 200 + p; menu 3 point 0 is left out on request.
SimProfile presetUnit(bool withMenuThreePointZero = true)
{
    SimProfile profile = SimProfiles::application(5);
    // 28 points per menu; the largest values, 3 * 27 = 81 and 200 + 27 = 227, both fit in a
    // quint8.
    for (quint8 point = 0; point < 28; ++point) {
        profile.application->presets.insert(SimMenuPoint{2, point}.key(), quint8(3 * point));
        // Without menu 3 point 0, the first read of the second menu fails, which the failure tests
        // rely on.
        if (point > 0 || withMenuThreePointZero)
            profile.application->presets.insert(SimMenuPoint{3, point}.key(), quint8(200 + point));
    }
    return profile;
}

// One presetUpdated emission, comparable as a whole so QCOMPARE can match lists of them.
struct Announcement
{
    MenuPoint menuPoint;
    int value;
    bool operator==(const Announcement &other) const
    {
        return menuPoint == other.menuPoint && value == other.value;
    }
};

// Gives QCOMPARE a readable form for a differing list element.
char *toString(const Announcement &announcement)
{
    return QTest::toString(QStringLiteral("(%1, %2) = %3")
                                   .arg(announcement.menuPoint.first)
                                   .arg(announcement.menuPoint.second)
                                   .arg(announcement.value));
}

// Each spy entry is one emission: the menu point first, then the value.
QList<Announcement> announcements(const QSignalSpy &spy)
{
    QList<Announcement> result;
    for (const QList<QVariant> &arguments : spy)
        result.append({arguments.at(0).value<MenuPoint>(), arguments.at(1).toInt()});
    return result;
}

// For example, menu 2 with firstValue 0 and step 3 gives (2, 0) = 0, (2, 1) = 3, up to (2, 27) =
// 81, matching presetUnit.
QList<Announcement> menuAnnouncements(int menu, int firstValue, int step)
{
    QList<Announcement> result;
    for (int point = 0; point < 28; ++point)
        result.append({{menu, point}, firstValue + step * point});
    return result;
}

// One level per point of each menu; the parameter menu's levels continue where the setup menu's
// end.
const QList<quint8> SetupMenuLevels = {0,  2,  4,  6,  8,  9,  11, 13, 15, 17, 18, 20, 22, 24,
                                       25, 27, 29, 31, 33, 34, 36, 38, 40, 42, 43, 45, 47, 49};
const QList<quint8> ParameterMenuLevels = {50, 52, 54, 56, 58, 59, 61, 63, 65, 67, 68, 70, 72, 74,
                                           75, 77, 79, 81, 83, 84, 86, 88, 90, 92, 93, 95, 97, 99};

} // namespace

class tst_ZVPreset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fullReadAnnouncesEveryPointInOrder();
    void fullReadFailingInTheSecondMenuEjects();
    void singlePointRead();
    void singlePointFailureLeavesTheDeviceConnected();
    void writeAnnouncesTheWrittenValue_data();
    void writeAnnouncesTheWrittenValue();
    void failedWriteEjects();
};

void tst_ZVPreset::initTestCase()
{
    // Registered so the spies can record the MenuPoint argument of presetUpdated.
    qRegisterMetaType<MenuPoint>();
}

void tst_ZVPreset::fullReadAnnouncesEveryPointInOrder()
{
    SimulatedDevice fixture(presetUnit(), 0);
    QVERIFY(fixture.start());
    // Drops the traffic of start() so only the reload's requests are counted.
    fixture.unit.clearRequests();
    ZVPreset presets(fixture.device);
    QSignalSpy updated(&presets, &ZVPreset::presetUpdated);
    QSignalSpy progress(&presets, &ZVPreset::progressViewUpdated);
    QSignalSpy finished(&presets, &ZVPreset::dataUpdateFinished);

    presets.reload();

    QCOMPARE(announcements(updated), menuAnnouncements(2, 0, 3) + menuAnnouncements(3, 200, 1));
    QCOMPARE(firstArguments<quint8>(progress), SetupMenuLevels + ParameterMenuLevels);
    QCOMPARE(finished.count(), 1);
    // A full read leaves the device Ready, while a single point read leaves it Initializing.
    QCOMPARE(fixture.device->currentState(), RotavisDevice::Ready);
    QCOMPARE(fixture.driver.removeCalls(), 0);
    const QList<SimRequest> requests = fixture.takeRequests();
    // One request per point: 28 points in each of two menus.
    QCOMPARE(requests.size(), 56);
    QCOMPARE(requests.first().frame.command, SimAppCommand::Menu);
    // The first and last frames pin the order in which points are read.
    QCOMPARE(requests.first().frame.data, hex("030200"));
    QCOMPARE(requests.last().frame.data, hex("03031B"));
}

void tst_ZVPreset::fullReadFailingInTheSecondMenuEjects()
{
    SimulatedDevice fixture(presetUnit(false), 0);
    QVERIFY(fixture.start());
    fixture.unit.clearRequests();
    ZVPreset presets(fixture.device);
    QSignalSpy updated(&presets, &ZVPreset::presetUpdated);
    QSignalSpy progress(&presets, &ZVPreset::progressViewUpdated);
    QSignalSpy finished(&presets, &ZVPreset::dataUpdateFinished);
    RotavisDevice::State stateWhenEjected = RotavisDevice::Initializing;
    // Captures the state at the moment the driver reports the loss, proving the device was already
    // Ejected then; the initial Initializing makes the check fail if the signal never fires.
    connect(&fixture.driver, &RotavisDriver::deviceLost, this,
            [&](QObject *) { stateWhenEjected = fixture.device->currentState(); });

    presets.reload();

    // Only the first menu is announced; nothing from menu 3 reaches the page.
    QCOMPARE(announcements(updated), menuAnnouncements(2, 0, 3));
    QCOMPARE(firstArguments<quint8>(progress), SetupMenuLevels);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(fixture.driver.removeCalls(), 1);
    QCOMPARE(stateWhenEjected, RotavisDevice::Ejected);
    QCOMPARE(fixture.device->currentState(), RotavisDevice::Ejected);
    // The 28 reads of menu 2 plus the failing read of menu 3 point 0; no request follows the
    // failure.
    QCOMPARE(fixture.takeRequests().size(), 29);
}

void tst_ZVPreset::singlePointRead()
{
    SimulatedDevice fixture(presetUnit(), 0);
    QVERIFY(fixture.start());
    ZVPreset presets(fixture.device);
    QSignalSpy updated(&presets, &ZVPreset::presetUpdated);

    // A single point read returns whether it succeeded; 200 + 27 = 227 is announced.
    QVERIFY(presets.reload(3, 27));

    QCOMPARE(announcements(updated), QList<Announcement>({{{3, 27}, 227}}));
    QCOMPARE(fixture.device->currentState(), RotavisDevice::Initializing);
}

void tst_ZVPreset::singlePointFailureLeavesTheDeviceConnected()
{
    SimulatedDevice fixture(presetUnit(false), 0);
    QVERIFY(fixture.start());
    ZVPreset presets(fixture.device);
    QSignalSpy updated(&presets, &ZVPreset::presetUpdated);

    // Menu 3 point 0 is absent, so the read fails, yet unlike a failing full read it neither
    // ejects nor removes the device.
    QVERIFY(!presets.reload(3, 0));

    QCOMPARE(updated.count(), 0);
    QCOMPARE(fixture.driver.removeCalls(), 0);
    QCOMPARE(fixture.device->currentState(), RotavisDevice::Initializing);
}

void tst_ZVPreset::writeAnnouncesTheWrittenValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("stored");
    QTest::newRow("one byte") << 7 << hex("04020507") << 7;
    // 300 is above a byte, so the unit keeps 300 - 256 = 44.
    QTest::newRow("above a byte") << 300 << hex("0402052C") << 44;
}

void tst_ZVPreset::writeAnnouncesTheWrittenValue()
{
    QFETCH(int, value);
    QFETCH(QByteArray, request);
    QFETCH(int, stored);
    SimulatedDevice fixture(presetUnit(), 0);
    QVERIFY(fixture.start());
    fixture.unit.clearRequests();
    ZVPreset presets(fixture.device);
    QSignalSpy updated(&presets, &ZVPreset::presetUpdated);

    presets.setValueForMenuPoint(2, 5, value);

    // The page hears the value it asked for, the unit keeps its low byte.
    QCOMPARE(announcements(updated), QList<Announcement>({{{2, 5}, value}}));
    const QList<SimRequest> requests = fixture.takeRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().frame.data, request);
    // Reads the unit's own store to show what was written, independent of the announcement.
    fixture.unit.withState([&](SimUnitState &state) {
        QCOMPARE(int(*state.preset({2, 5})), stored);
    });
    QCOMPARE(fixture.driver.removeCalls(), 0);
}

void tst_ZVPreset::failedWriteEjects()
{
    SimulatedDevice fixture(presetUnit(), 0);
    QVERIFY(fixture.start());
    ZVPreset presets(fixture.device);
    QSignalSpy updated(&presets, &ZVPreset::presetUpdated);
    // With the Menu reply altered, the write fails.
    fixture.unit.addFault(SimFault::replyData(hex("01")).onCommand(SimAppCommand::Menu));

    presets.setValueForMenuPoint(2, 5, 9);

    // A failed write announces nothing and ejects the device, unlike a failed single point read.
    QCOMPARE(updated.count(), 0);
    QCOMPARE(fixture.driver.removeCalls(), 1);
    QCOMPARE(fixture.device->currentState(), RotavisDevice::Ejected);
}

SERIAL_TEST_MAIN(tst_ZVPreset)
#include "tst_zvpreset.moc"
