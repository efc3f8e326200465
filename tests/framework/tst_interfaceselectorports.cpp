/*
 * Starts a simulated unit and exposes its port to the interface selector through the
 * ROTAVIS_EXTRA_PORTS environment variable. It then checks three things: that the selector's combo
 * box lists the port, that connecting to it emits connectTriggered with the port name, and that a
 * new portDiscovery drops it once the unit is stopped and the variable unset.
 */
#include <simulatedunit.h>
#include <zvinterfaceselector.h>

#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The interface selector lists what the system's port list holds, simulated units included.
class tst_InterfaceSelectorPorts : public QObject
{
    Q_OBJECT

private slots:
    void listsASimulatedUnit();
};

void tst_InterfaceSelectorPorts::listsASimulatedUnit()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SimulatedUnit unit(QStringLiteral("gen4"));
    QVERIFY2(unit.start(folder.path()), qPrintable(unit.errorString()));
    // Set before the selector is built, because the combo box is read right after construction,
    // with no discovery call in between.
    qputenv("ROTAVIS_EXTRA_PORTS", QFile::encodeName(unit.portPath()));

    ZVInterfaceSelector selector;
    auto *combo = selector.findChild<QComboBox *>(QStringLiteral("cmbPortList"));
    QVERIFY(combo);
    const int index = combo->findText(QStringLiteral("cu.rvsim-gen4"));
    QVERIFY(index >= 0);

    QSignalSpy connected(&selector, &ZVInterfaceSelector::connectTriggered);
    selector.connect(QStringLiteral("cu.rvsim-gen4"));
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("cu.rvsim-gen4"));

    unit.stop();
    qunsetenv("ROTAVIS_EXTRA_PORTS");
    selector.portDiscovery();
    QCOMPARE(combo->findText(QStringLiteral("cu.rvsim-gen4")), -1);
}

QTEST_MAIN(tst_InterfaceSelectorPorts)
#include "tst_interfaceselectorports.moc"
