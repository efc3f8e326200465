// The hidden RnD reset of the FBL 3.2 setup page on a unit the plug-in's scan found: the
// unit restarts, its device is lost, and the next scan finds the unit again.
#include "loadeddriver.h"
#include "serialtestmain.h"
#include "simapplication.h"

#include <rotavisdevice.h>
#include <simfault.h>
#include <simprofileloader.h>
#include <simulatedunit.h>

#include <QAbstractButton>
#include <QTemporaryDir>

#include <memory>

class tst_TYPlusFBLv3240Rescan : public QObject
{
    Q_OBJECT

private slots:
    void resetUnitIsFoundAgain();
};

void tst_TYPlusFBLv3240Rescan::resetUnitIsFoundAgain()
{
    LoadedDriver plugin;
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
    QTemporaryDir folder;
    SimulatedUnit unit(SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl32")));
    QVERIFY(unit.start(folder.path()));
    LoadedDriver::setExtraPorts({unit.portPath()});
    QVERIFY(plugin.scan());
    QCOMPARE(plugin.devices().size(), 1);
    RotavisDevice *device = plugin.devices().first();
    const QString identifier = device->uniqueIdentifier();
    QAbstractButton *reset = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
            device->currentWidget()
                    && (reset = device->currentWidget()->findChild<QAbstractButton *>(
                                QStringLiteral("btnRnDResetToApplication"))),
            15000);
    unit.clearRequests();

    reset->click();
    QStringList resets;
    for (const SimRequest &request : unit.requests()) {
        if (request.frame.command == SimAppCommand::Reset)
            resets << QString::fromLatin1(request.frame.data.toHex());
    }
    // The guard, then the action's letter complemented and plain.
    QCOMPARE(resets, QStringList{QStringLiteral("52564953ad52")});

    // The unit is silent while it restarts: its device is lost.
    unit.addFault(SimFault(SimFault::NoAnswer).times(10));
    QTRY_VERIFY_WITH_TIMEOUT(plugin.devices().isEmpty(), 15000);
    // Once it answers again, a scan finds it.
    QTRY_VERIFY_WITH_TIMEOUT(plugin.scan() && plugin.devices().size() == 1, 30000);
    QCOMPARE(plugin.devices().first()->uniqueIdentifier(), identifier);
    LoadedDriver::setExtraPorts({});
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv3240Rescan)
#include "tst_typlusfblv3240rescan.moc"
