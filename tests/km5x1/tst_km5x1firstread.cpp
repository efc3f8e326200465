// The first read of a KM5x1 unit's parameters: the FBL 4.x devices read ids 110 to 310, the
// FBL 5.0 device ids 1000 to 12821 and then its menu presets, under one progress panel that
// the parameters fill to half and the presets to the end.
#include "testdriver.h"

#include <cortexserial.h>
#include <fbl50requestlog.h>
#include <km5x1fblv4.h>
#include <km5x1fblv42.h>
#include <km5x1fblv50.h>
#include <simprofileloader.h>
#include <simulatedunit.h>
#include <zvdata.h>
#include <zvdataentry.h>
#include <zvmessageview.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using MakeDevice = ZVDevice *(*)(RotavisDriver *, const QString &, const QString &,
                                 const FamilyViewFactory &);

// Builds the given device class from the driver, port, identifier and main-view factory, so Makers
// can pick a device class by a generation index at run time.
template<class Device>
ZVDevice *make(RotavisDriver *driver, const QString &port, const QString &identifier,
               const FamilyViewFactory &mainView)
{
    return new Device(driver, port, identifier, mainView);
}

// The unit's parameter ids from first to last.
QList<int> unitIds(const SimProfile &profile, int first, int last)
{
    // Keeps the profile's order, and both bounds are inclusive, so first 110 and last 310 keep 110
    // and 310. Because readIds sorts its result, the comparison in the test holds only if the
    // profile lists these parameters in ascending id order.
    QList<int> ids;
    for (const SimParameter &parameter : profile.application->parameters) {
        if (parameter.id >= first && parameter.id <= last)
            ids << parameter.id;
    }
    return ids;
}

// The enumerators index Makers, so their order must match the array's: FBLv41 is 0 and picks
// KM5x1_FBL_v4, FBLv50 is 2 and picks KM5x1FBLv50.
enum Generation { FBLv41, FBLv42, FBLv50 };
const MakeDevice Makers[] = {&make<KM5x1_FBL_v4>, &make<KM5x1_FBL_v42>, &make<KM5x1FBLv50>};

// Sorted, so the comparison does not depend on the order in which the device added its entries.
QList<int> readIds(const ZVData *data)
{
    QList<int> ids;
    for (const ZVDataEntry &entry : data->allEntries())
        ids << entry.id();
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class tst_KM5x1FirstRead : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points the standard locations at test folders, so the drivers' storage never
    // touches the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void readsTheGenerationsIds_data();
    void readsTheGenerationsIds();
};

void tst_KM5x1FirstRead::readsTheGenerationsIds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("readsPresets");

    // Both FBL 4.x rows expect the same id range and no presets, though each builds a different
    // device class.
    QTest::newRow("FBL 4.1") << "km5x1-fbl41" << int(FBLv41) << 110 << 310 << false;
    QTest::newRow("FBL 4.2") << "km5x1-fbl42" << int(FBLv42) << 110 << 310 << false;
    QTest::newRow("FBL 5.0") << "km5x1-fbl50" << int(FBLv50) << 1000 << 12821 << true;
}

void tst_KM5x1FirstRead::readsTheGenerationsIds()
{
    QFETCH(QString, kind);
    QFETCH(int, generation);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, readsPresets);
    const SimProfile profile = SimProfileLoader::load(kind);
    SimulatedUnit unit(profile);
    QTemporaryDir folder;
    QVERIFY(unit.start(folder.path()));
    TestDriver driver(QStringLiteral("KM5x1"));

    // QPointer becomes null if the view is destroyed, so the comparisons with mainView never touch
    // a deleted object.
    QPointer<ZVDeviceView> mainView;
    const QString identifier
            = CortexSerial::fromData(profile.serial).toString(CortexSerial::UniqueIdentifier);
    // The factory runs when the device asks for its main view; the success view it stores lets the
    // handler and the final wait tell the main view from the panels shown during the read.
    std::unique_ptr<ZVDevice> device(
            Makers[generation](&driver, unit.portPath(), identifier, [&mainView](ZVDevice *device) {
                mainView = new ZVMessageView(device, ZVMessageView::Success);
                return mainView.data();
            }));
    QList<int> progress;
    QStringList panels;
    // Counts only WidgetChanged events that bring up a non-main widget: each one adds its header
    // text to panels, and each of its progress bars reports every value into progress.
    connect(device.get(), &RotavisDevice::deviceChanged, this, [&](int flags) {
        QWidget *widget = device->currentWidget();
        if (!(flags & RotavisDevice::WidgetChanged) || !widget || widget == mainView)
            return;
        const auto *header = widget->findChild<QLabel *>(QStringLiteral("lblHeader"));
        // A panel without a header label still adds an empty string, so it still lengthens panels
        // and fails the single-panel check.
        panels << (header ? header->text() : QString());
        if (auto *bar = widget->findChild<QProgressBar *>())
            connect(bar, &QProgressBar::valueChanged, this, [&](int value) { progress << value; });
    });
    // Ready alone does not prove the read ended, so the wait also needs the main view back in
    // front; it gives up after 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(device->currentState() == RotavisDevice::Ready
                                     && device->currentWidget() == mainView,
                             20000);

    const auto *data = device->findChild<ZVData *>();
    QVERIFY(data);
    QCOMPARE(readIds(data), unitIds(profile, first, last));
    // The unit's request log must hold preset reads exactly in the rows that expect them.
    QCOMPARE(!presetReads(unit.requests()).isEmpty(), readsPresets);
    if (readsPresets) {
        // Exactly one panel for the whole read, so the parameter read and the preset read share
        // it.
        QCOMPARE(panels, QStringList(QStringLiteral("Collecting Information")));
        QVERIFY(progress.contains(50));
        QCOMPARE(progress.last(), 100);
        // Non-decreasing values with a 50 and a final 100, so the presets continue the bar from
        // half rather than restarting at 0.
        QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
    }
}

QTEST_MAIN(tst_KM5x1FirstRead)
#include "tst_km5x1firstread.moc"
