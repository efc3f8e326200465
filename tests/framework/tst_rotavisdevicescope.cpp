#include "testdriver.h"

#include <rotavisdevicescope.h>
#include <testhome.h>

#include <QDialog>
#include <QPointer>
#include <QtTest>

#include <memory>
#include <vector>

// The device's operations hold it: an ejected device is freed when the last scope ends, and
// ejection itself retires the page shown.
class tst_RotavisDeviceScope : public QObject
{
    Q_OBJECT

public:
    static void initMain() { useOwnHomeFolder(); }

private slots:
    void freedAfterTheLastScope_data();
    void freedAfterTheLastScope();
    void scopeTellsTheEjection();
    void ejectionRetiresTheShownPage();
    void driverDeletedWhileAScopeIsHeld();
};

void tst_RotavisDeviceScope::freedAfterTheLastScope_data()
{
    QTest::addColumn<int>("scopes");
    QTest::newRow("none held") << 0;
    QTest::newRow("one held") << 1;
    QTest::newRow("nested") << 3;
}

void tst_RotavisDeviceScope::freedAfterTheLastScope()
{
    QFETCH(int, scopes);
    TestDriver driver;
    const QPointer<TestDevice> device = new TestDevice(&driver, QStringLiteral("A"));
    driver.addDevice(device);
    QSignalSpy lost(&driver, &RotavisDriver::deviceLost);
    std::vector<std::unique_ptr<RotavisDeviceScope>> held;
    for (int i = 0; i < scopes; ++i)
        held.push_back(std::make_unique<RotavisDeviceScope>(device));

    device->ejectDevice();
    // Ejected at once, whatever runs.
    QCOMPARE(lost.count(), 1);
    QCOMPARE(device->currentState(), RotavisDevice::Ejected);
    while (!held.empty()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(device);
        held.pop_back();
    }
    QTRY_VERIFY(device.isNull());
    QCOMPARE(lost.count(), 1);
}

void tst_RotavisDeviceScope::scopeTellsTheEjection()
{
    TestDriver driver;
    const QPointer<TestDevice> device = new TestDevice(&driver, QStringLiteral("A"));
    {
        const RotavisDeviceScope scope(device);
        QVERIFY(!scope.ejected());
        device->ejectDevice();
        QVERIFY(scope.ejected());
        // A second ejection changes nothing.
        device->ejectDevice();
        QVERIFY(device);
    }
    QTRY_VERIFY(device.isNull());
}

void tst_RotavisDeviceScope::ejectionRetiresTheShownPage()
{
    TestDriver driver;
    const QPointer<TestDevice> device = new TestDevice(&driver, QStringLiteral("A"));
    const QPointer<QWidget> page = new QWidget;
    device->setWidget(page);
    page->show();
    // A dialog over a widget of the page, and a window of someone else's.
    auto *inner = new QWidget(page);
    const QPointer<QDialog> dialog = new QDialog(inner);
    dialog->show();
    QWidget elsewhere;
    elsewhere.show();
    const RotavisDeviceScope scope(device);

    device->ejectDevice();
    QVERIFY(!page->isEnabled());
    QVERIFY(dialog && !dialog->isVisible());
    QVERIFY(elsewhere.isVisible());
    delete page.data();
}

// The program ends while an operation still waits: the driver takes the device with it.
void tst_RotavisDeviceScope::driverDeletedWhileAScopeIsHeld()
{
    auto driver = std::make_unique<TestDriver>();
    const QPointer<TestDevice> device = new TestDevice(driver.get(), QStringLiteral("A"));
    const RotavisDeviceScope scope(device);
    driver.reset();
    QVERIFY(device.isNull());
    QVERIFY(scope.ejected());
}

QTEST_MAIN(tst_RotavisDeviceScope)
#include "tst_rotavisdevicescope.moc"
