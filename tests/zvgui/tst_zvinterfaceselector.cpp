/*
 * Exercises ZVInterfaceSelector, a port picker whose port list comes from a function passed to its
 * constructor. The Fixture builds the selector with a lambda over its own ports, so a test edits
 * f.ports and calls portDiscovery to simulate ports appearing, vanishing or repeating. init clears
 * the fixture before each test, and buildWith fills the list with one shared description before
 * building. The tests cover Bluetooth filtering, listing order, connect and disconnect signals,
 * the enabled state of the three controls, the showDisconnectButton property, and the slots and
 * signals visible to the meta-object system.
 */
#include "zvinterfaceselector.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Ports = QList<ZVInterfaceSelector::PortInfo>;

class tst_ZVInterfaceSelector : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initialForm();
    void bluetoothPortsAreNeverListed_data();
    void bluetoothPortsAreNeverListed();
    void goneAndReturningPorts();
    void connectButton();
    void connectSelectsTheNamedPort();
    void unknownNameWhileConnectedDisconnects();
    void namesAreCaseSensitive();
    void reconnectEmitsBoth();
    void emptyListEmitsNothing();
    void disconnectWhileNotConnected();
    void disconnectButtonVisibility();
    void slotsAndSignalsByName();

private:
    // Holds the fake port source, the selector under test and its child controls, looked up by
    // object name.
    struct Fixture
    {
        // Read by the lambda every time the selector asks, so edits after build show up on the
        // next discovery.
        Ports ports;
        QScopedPointer<ZVInterfaceSelector> selector;
        QComboBox *combo = nullptr;
        QPushButton *connectButton = nullptr;
        QPushButton *disconnectButton = nullptr;

        void build()
        {
            // The lambda captures this and returns a copy of ports; the selector is owned by the
            // same fixture, so it never outlives the list it reads.
            selector.reset(new ZVInterfaceSelector([this] { return ports; }));
            combo = selector->findChild<QComboBox *>(QStringLiteral("cmbPortList"));
            connectButton = selector->findChild<QPushButton *>(QStringLiteral("btnConnect"));
            disconnectButton = selector->findChild<QPushButton *>(QStringLiteral("btnDisconnect"));
            // The test fails here if any control has been renamed in the form.
            QVERIFY(combo && connectButton && disconnectButton);
        }

        // Combo entries in display order, which the listing tests compare against exactly.
        QStringList listed() const
        {
            QStringList names;
            for (int i = 0; i < combo->count(); ++i)
                names << combo->itemText(i);
            return names;
        }

        // Connected means the list and Connect are locked and only Disconnect is usable;
        // controlsDisconnected checks the exact opposite.
        bool controlsConnected() const
        {
            return !combo->isEnabled() && !connectButton->isEnabled()
                    && disconnectButton->isEnabled();
        }

        bool controlsDisconnected() const
        {
            return combo->isEnabled() && connectButton->isEnabled()
                    && !disconnectButton->isEnabled();
        }
    };

    void buildWith(const QStringList &names);

    Fixture f;
};

void tst_ZVInterfaceSelector::init()
{
    // Each test starts with no selector and an empty port list, even when the previous test
    // stopped halfway.
    f.selector.reset();
    f.ports.clear();
}

void tst_ZVInterfaceSelector::buildWith(const QStringList &names)
{
    for (const QString &name : names)
        f.ports.append({name, QStringLiteral("USB serial adapter")});
    f.build();
}

void tst_ZVInterfaceSelector::initialForm()
{
    buildWith({QStringLiteral("cu.usbserial-A"), QStringLiteral("ttyUSB0")});
    ZVInterfaceSelector &selector = *f.selector;
    QCOMPARE(selector.objectName(), QStringLiteral("ZVInterfaceSelectorDlg"));
    QCOMPARE(f.listed(), QStringList({"cu.usbserial-A", "ttyUSB0"}));
    QVERIFY(f.controlsDisconnected());
    QVERIFY(!selector.isConnected());
    QCOMPARE(f.connectButton->text(), QStringLiteral("Connect"));
    QCOMPARE(f.disconnectButton->text(), QStringLiteral("Disconnect"));

    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // Both controls exist in the form but must stay hidden once the window is shown.
    auto *star = selector.findChild<QLabel *>(QStringLiteral("lblPortDiscovered"));
    auto *autodetect = selector.findChild<QPushButton *>(QStringLiteral("btnAutodetect"));
    QVERIFY(star && autodetect);
    QVERIFY(!star->isVisible());
    QVERIFY(!autodetect->isVisible());
    QVERIFY(star->hasScaledContents());
    // Fails if the star image resource is not compiled into the test binary.
    QVERIFY(!QPixmap(QStringLiteral(":/ZVGui/Resources/star.png")).isNull());
    QCOMPARE(star->toolTip(), QStringLiteral("New Communication-Interface detected..."));
    QVERIFY(selector.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title().contains("Cablo"));
}

void tst_ZVInterfaceSelector::bluetoothPortsAreNeverListed_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("listed");

    // Any description containing "bluetooth" in any letter case is dropped; an empty description
    // is kept.
    QTest::newRow("capitals") << QStringLiteral("BLUETOOTH") << false;
    QTest::newRow("lower case") << QStringLiteral("incoming bluetooth port") << false;
    QTest::newRow("mixed case") << QStringLiteral("My BlueTooth Modem") << false;
    QTest::newRow("other") << QStringLiteral("Cablo USB interface") << true;
    QTest::newRow("none") << QString() << true;
}

void tst_ZVInterfaceSelector::bluetoothPortsAreNeverListed()
{
    QFETCH(QString, description);
    QFETCH(bool, listed);

    // The candidate sits between two ordinary ports, so the expected list also checks that the
    // others keep their order.
    f.ports = {{QStringLiteral("ttyS0"), QStringLiteral("serial")},
               {QStringLiteral("candidate"), description},
               {QStringLiteral("ttyUSB1"), QStringLiteral("serial")}};
    f.build();
    const QStringList expected = listed ? QStringList{"ttyS0", "candidate", "ttyUSB1"}
                                        : QStringList{"ttyS0", "ttyUSB1"};
    QCOMPARE(f.listed(), expected);
}

void tst_ZVInterfaceSelector::goneAndReturningPorts()
{
    buildWith({"a", "b", "c"});
    const Ports all = f.ports;

    // Port "b" vanishes and discovery removes it from the combo.
    f.ports = {all.at(0), all.at(2)};
    f.selector->portDiscovery();
    QCOMPARE(f.listed(), QStringList({"a", "c"}));

    f.ports = all;
    f.selector->portDiscovery();
    // Existing entries keep their positions and a returning port is appended, giving a, c, b
    // rather than a, b, c.
    QCOMPARE(f.listed(), QStringList({"a", "c", "b"}));

    f.ports.append({QStringLiteral("a"), QString()}); // listed twice by the platform
    f.selector->portDiscovery();
    // A name reported twice still yields a single combo entry.
    QCOMPARE(f.listed(), QStringList({"a", "c", "b"}));
}

void tst_ZVInterfaceSelector::connectButton()
{
    buildWith({"ttyUSB0", "ttyUSB1"});
    QSignalSpy connected(f.selector.data(), &ZVInterfaceSelector::connectTriggered);
    QSignalSpy disconnected(f.selector.data(), &ZVInterfaceSelector::disconnectTriggered);
    // Connect emits the combo's current text, so picking index 1 must produce "ttyUSB1".
    f.combo->setCurrentIndex(1);

    QTest::mouseClick(f.connectButton, Qt::LeftButton);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("ttyUSB1"));
    QVERIFY(f.selector->isConnected());
    QVERIFY(f.controlsConnected());

    QTest::mouseClick(f.disconnectButton, Qt::LeftButton);
    QCOMPARE(disconnected.count(), 1);
    // Disconnecting must not emit connectTriggered again, so the count stays at one.
    QCOMPARE(connected.count(), 1);
    QVERIFY(!f.selector->isConnected());
    QVERIFY(f.controlsDisconnected());
}

void tst_ZVInterfaceSelector::connectSelectsTheNamedPort()
{
    buildWith({"ttyUSB0", "ttyUSB1", "ttyACM0"});
    QSignalSpy connected(f.selector.data(), &ZVInterfaceSelector::connectTriggered);
    // Connecting by name moves the combo to the matching entry before emitting.
    f.selector->connect(QStringLiteral("ttyACM0"));
    QCOMPARE(f.combo->currentText(), QStringLiteral("ttyACM0"));
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("ttyACM0"));
}

void tst_ZVInterfaceSelector::unknownNameWhileConnectedDisconnects()
{
    buildWith({"ttyUSB0"});
    // Without an argument the current combo item is used.
    f.selector->connect();
    QVERIFY(f.selector->isConnected());
    // The spies are created after the first connect, so only the emissions caused by the call
    // below are counted.
    QSignalSpy connected(f.selector.data(), &ZVInterfaceSelector::connectTriggered);
    QSignalSpy disconnected(f.selector.data(), &ZVInterfaceSelector::disconnectTriggered);

    // A name absent from the list while connected drops the existing connection and emits nothing
    // for the unknown port.
    f.selector->connect(QStringLiteral("ttyUSB9"));
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(connected.count(), 0);
    QVERIFY(!f.selector->isConnected());
    QVERIFY(f.controlsDisconnected());
}

void tst_ZVInterfaceSelector::namesAreCaseSensitive()
{
    buildWith({"cu.USBserial"});
    QSignalSpy connected(f.selector.data(), &ZVInterfaceSelector::connectTriggered);
    // Differs from the listed port only in letter case, which counts as no match: no signal and no
    // state change.
    f.selector->connect(QStringLiteral("cu.usbserial"));
    QCOMPARE(connected.count(), 0);
    QVERIFY(!f.selector->isConnected());
}

void tst_ZVInterfaceSelector::reconnectEmitsBoth()
{
    buildWith({"ttyUSB0", "ttyUSB1"});
    f.selector->connect(QStringLiteral("ttyUSB0"));
    QSignalSpy connected(f.selector.data(), &ZVInterfaceSelector::connectTriggered);
    QSignalSpy disconnected(f.selector.data(), &ZVInterfaceSelector::disconnectTriggered);

    // Switching ports while connected emits one disconnect and one connect, and the state stays
    // connected.
    f.selector->connect(QStringLiteral("ttyUSB1"));
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("ttyUSB1"));
    QVERIFY(f.selector->isConnected());
    QVERIFY(f.controlsConnected());
}

void tst_ZVInterfaceSelector::emptyListEmitsNothing()
{
    buildWith({});
    QSignalSpy connected(f.selector.data(), &ZVInterfaceSelector::connectTriggered);
    // With an empty list neither the button nor the slot emits, and the controls stay unlocked.
    QTest::mouseClick(f.connectButton, Qt::LeftButton);
    f.selector->connect();
    QCOMPARE(connected.count(), 0);
    QVERIFY(!f.selector->isConnected());
    QVERIFY(f.controlsDisconnected());
}

void tst_ZVInterfaceSelector::disconnectWhileNotConnected()
{
    buildWith({"ttyUSB0"});
    QSignalSpy disconnected(f.selector.data(), &ZVInterfaceSelector::disconnectTriggered);
    // The controls are forced to look connected while the selector is not; disconnect() must emit
    // nothing yet still restore the unlocked layout.
    f.combo->setEnabled(false);
    f.connectButton->setEnabled(false);
    f.disconnectButton->setEnabled(true);
    f.selector->disconnect();
    QCOMPARE(disconnected.count(), 0);
    QVERIFY(f.controlsDisconnected());
}

void tst_ZVInterfaceSelector::disconnectButtonVisibility()
{
    buildWith({"ttyUSB0"});
    ZVInterfaceSelector &selector = *f.selector;
    QCOMPARE(selector.property("showDisconnectButton").toBool(), false); // not shown yet
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QCOMPARE(selector.showDisconnectButton(), true);
    // setProperty returns true only for a declared, writable property, so this also checks that
    // the property has a setter.
    QVERIFY(selector.setProperty("showDisconnectButton", false));
    QCOMPARE(selector.showDisconnectButton(), false);
    QVERIFY(f.disconnectButton->isHidden());
}

void tst_ZVInterfaceSelector::slotsAndSignalsByName()
{
    const QMetaObject &meta = ZVInterfaceSelector::staticMetaObject;
    for (const char *slot : {"setShowDisconnectButton(bool)", "connect(QString)", "connect()",
                             "disconnect()", "portDiscovery()"})
        QVERIFY2(meta.indexOfSlot(slot) >= meta.methodOffset(), slot);
    for (const char *signal : {"connectTriggered(QString)", "disconnectTriggered()"})
        QVERIFY2(meta.indexOfSignal(signal) >= meta.methodOffset(), signal);
}

QTEST_MAIN(tst_ZVInterfaceSelector)
#include "tst_zvinterfaceselector.moc"
