// The KM5x0 FBL 3.1 and 4.0 setup pages of units that the driver's scan found, their windows
// shown offscreen, every write read back from the unit's request log.
#include <km5x0driver.h>
#include <simapplication.h>
#include <simfault.h>
#include <scannedunit.h>
#include <serialtestmain.h>
#include <userclicks.h>

#include <restorepoint.h>
#include <restorepointlistwidget.h>
#include <subviewmainview.h>
#include <zvdata.h>
#include <zvdevice.h>
#include <zvdeviceprompts.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>
#include <QPointer>
#include <QtTest>

namespace {

// The style a pending cell gets; checks compare against this string or look for its colour.
const QString CellTint = QStringLiteral(".QFrame { background-color: rgb(225, 235, 255); }");

// Values given to one parameter of the unit before it starts.
ProfileEdit withValues(const QList<QPair<quint16, int>> &values)
{
    // Each pair sets every parameter of the application with that id; a pair with no matching id
    // changes nothing, and for a repeated id the later pair wins.
    return [values](SimProfile &profile) {
        for (SimParameter &parameter : profile.application->parameters) {
            for (const auto &value : values) {
                if (parameter.id == value.first)
                    parameter.value = value.second;
            }
        }
    };
}

} // namespace

// A KM5x0 unit found by the KM5x0 driver's scan.
struct ScannedKM5x0 : ScannedUnit
{
    ScannedKM5x0()
        : ScannedUnit(&makeProcessDriver<KM5x0Driver>)
    { }
    // Fails when the base scan fails; the window is then resized so the pages lay out at one fixed
    // size in every test.
    bool scan(const QString &kind, const ProfileEdit &edit = {})
    {
        if (!ScannedUnit::scan(kind, edit))
            return false;
        view->window()->resize(1300, 800);
        return true;
    }
    // The first page of the scanned unit's view.
    QWidget *page() const { return ScannedUnit::page(0); }
    // Waits 1.3 s, longer than the autostore delay, then requires that nothing is pending and
    // nothing was written; the wait blocks the caller.
    bool nothingWritten() const
    {
        QTest::qWait(1300);
        return data()->pendingEntryCount() == 0 && written().isEmpty();
    }
};

class tst_KM5x0FBLPagesE2e : public QObject
{
    Q_OBJECT

private slots:
    void valuesAreShownAndNothingIsWritten_data();
    void valuesAreShownAndNothingIsWritten();
    void choicesReachTheUnitInOneWrite_data();
    void choicesReachTheUnitInOneWrite();
    void undoWithoutAutostoreSendsNothing();
    void restorePoints();
    void customLinksShowTheirPages_data();
    void customLinksShowTheirPages();
    void germanAndBackWritesNothing();
    void serviceTabIsHiddenButFilled();
    void unitLostDuringAWrite_data();
    void unitLostDuringAWrite();
};

void tst_KM5x0FBLPagesE2e::valuesAreShownAndNothingIsWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("checked");
    // The options the FBL 3.1 setup unit shows checked; FBL 4.0 shows the same plus five governor
    // options.
    const QStringList shared{"rbSetupMounting1", "rbSetupSwashFrequ3", "rbSetupTailPulse2",
                             "rbSetupTailFrequ2", "rbSetupTailSensorRev", "rbSetupSwashMixer4",
                             "rbSetupSwashServoDir3", "rbSetupSwashSensorDir1",
                             "rbSetupPiroOptRev", "rbParameterControlBehavior3",
                             "rbParameterSwashPitchingUp4", "rbParameterTailHeadlinglockGain2",
                             "rbParameterStickDeadband4", "rbParameterTailZizeZod2",
                             "rbParameterCyclicResponse2", "rbParameterPitchBoost3"};
    QTest::newRow("FBL 3.1") << "km5x0-fbl31-setup" << shared;
    QTest::newRow("FBL 4.0")
            << "km5x0-fbl40-setup"
            << shared + QStringList{"rbGovernorOn", "rbGovernorRPMPrescaler3",
                                    "rbParameterGovernorThrottleResponse5",
                                    "rbParameterGovernorInitialRPMSpoolUp2",
                                    "rbParameterGovernorBailout4"};
}

// One option checked per row, nothing tinted, ranges and tool tips from the definitions; the
// pitching-up value above its range is shown clamped and not written back.
void tst_KM5x0FBLPagesE2e::valuesAreShownAndNothingIsWritten()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, checked);
    ScannedKM5x0 unit;
    QVERIFY(unit.scan(kind));
    // Each listed option must be checked, and a failure names the one that is not.
    for (const QString &name : checked)
        QVERIFY2(unit.widget<QAbstractButton>(name.toLatin1().constData())->isChecked(),
                 qPrintable(name));
    // Every button group on the page has exactly one checked button, neither none nor two.
    for (QButtonGroup *group : unit.page()->findChildren<QButtonGroup *>()) {
        int count = 0;
        for (QAbstractButton *button : group->buttons())
            count += button->isChecked() ? 1 : 0;
        QVERIFY2(count == 1, qPrintable(group->objectName()));
    }
    // Opening marks nothing pending: no child's style sheet carries the pending tint's colour.
    for (QWidget *child : unit.page()->findChildren<QWidget *>())
        QVERIFY2(!child->styleSheet().contains(QLatin1String("225, 235, 255")),
                 qPrintable(child->objectName()));
    auto *pitchingUp = unit.widget<QSpinBox>("sbParameterSwashPitchingUpCustomVal");
    QCOMPARE(pitchingUp->maximum(), 100);
    // The spin box tops out at 100 and shows 100, the unit's value above range clamped to the
    // maximum.
    QCOMPARE(pitchingUp->value(), 100);
    QCOMPARE(pitchingUp->toolTip(), QStringLiteral("Value: 0 - 100 (default: 50)"));
    QCOMPARE(unit.widget<QSpinBox>("sbSetupTailPulseCustomVal")->value(), 1000);
    // The clamped value is not sent back.
    QVERIFY(unit.nothingWritten());
}

void tst_KM5x0FBLPagesE2e::choicesReachTheUnitInOneWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("actions");
    // Actions are object names to click, or name=value: a cmb name sets a list's text, any other a
    // spin box's value. The written column is the one write expected.
    QTest::addColumn<QList<IdValue>>("written");
    QTest::newRow("65 Hz") << "km5x0-fbl31-setup" << QStringList{"rbSetupSwashFrequ2"}
                           << QList<IdValue>{{0x1000, 2}};
    // The unit holds servo directions no option carries (-1, 1, -1).
    QTest::newRow("nor | rev | nor") << "km5x0-fbl31-servos" << QStringList{"rbSetupSwashServoDir2"}
                                     << QList<IdValue>{{0x1010, 1}, {0x1011, -1}, {0x1012, 1}};
    QTest::newRow("Preset 3") << "km5x0-fbl31-setup" << QStringList{"rbParameterStickDeadband3"}
                              << QList<IdValue>{{0x1098, 3}, {0x10a0, 3}};
    // A single value of 25 goes to two addresses in one write.
    QTest::newRow("deadband 25")
            << "km5x0-fbl31-setup" << QStringList{"sbParameterStickDeadbandCustomVal=25"}
            << QList<IdValue>{{0x109c, 25}, {0x10a4, 25}};
    // Two options on different rows still make a single write of both.
    QTest::newRow("560 Hz with 1520 us")
            << "km5x0-fbl31-setup" << QStringList{"rbSetupTailPulse3", "rbSetupTailFrequ5"}
            << QList<IdValue>{{0x1058, 1}, {0x1060, 3}};
    // The unit's 13.00 shows as 8.00.
    QTest::newRow("4.0: 9 then 50")
            << "km5x0-fbl40-ratio1300" << QStringList{"cmbGovernorG=9", "cmbGovernorHI=50"}
            << QList<IdValue>{{0x1198, 950}};
    QTest::newRow("4.0: prescaler off") << "km5x0-fbl40-setup"
                                        << QStringList{"rbGovernorRPMPrescaler1"}
                                        << QList<IdValue>{{0x1194, 1}};
}

void tst_KM5x0FBLPagesE2e::choicesReachTheUnitInOneWrite()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, actions);
    QFETCH(QList<IdValue>, written);
    ProfileEdit edit;
    // A pseudo kind: the unit starts as km5x0-fbl31-setup with servo directions -1, 1 and -1,
    // which no option on the page carries.
    if (kind == QLatin1String("km5x0-fbl31-servos")) {
        kind = QStringLiteral("km5x0-fbl31-setup");
        edit = withValues({{0x1010, -1}, {0x1011, 1}, {0x1012, -1}});
    }
    ScannedKM5x0 unit;
    QVERIFY(unit.scan(kind, edit));
    for (const QString &action : actions) {
        // Splitting at = gives one part for a click and two for a value.
        const QStringList parts = action.split(QLatin1Char('='));
        const QByteArray name = parts.first().toLatin1();
        if (parts.size() == 1) {
            QVERIFY(unit.click(name.constData()));
        } else if (name.startsWith("cmb")) {
            auto *list = unit.widget<QComboBox>(name.constData());
            showTabOf(list);
            list->setCurrentText(parts.at(1));
        } else {
            auto *box = unit.widget<QSpinBox>(name.constData());
            showTabOf(box);
            box->setValue(parts.at(1).toInt());
        }
    }
    // After the page settles, exactly one write with exactly these pairs is expected; a second
    // write or a missing pair fails the row.
    QCOMPARE(unit.writtenOnceSettled(), QList<QList<IdValue>>{written});
}

// Autostore off: the stored option's cell is tinted; Undo checks it again and sends nothing.
void tst_KM5x0FBLPagesE2e::undoWithoutAutostoreSendsNothing()
{
    ScannedKM5x0 unit;
    QVERIFY(unit.scan(QStringLiteral("km5x0-fbl31-setup")));
    auto *autostore = unit.view->findChild<QCheckBox *>(QStringLiteral("chkSaveSettingsAutomatically"));
    // Turned off only if on, so the click below stays pending instead of being stored.
    if (autostore->isChecked())
        autostore->click();
    QVERIFY(unit.click("rbSetupSwashFrequ2"));
    // The frequency row's cell takes exactly the pending style.
    QCOMPARE(unit.widget("frmSetupOverviewB3")->styleSheet(), CellTint);
    unit.view->findChild<QPushButton *>(QStringLiteral("btnUndoPendingSettings"))->click();
    // Undo puts back rbSetupSwashFrequ3, the option the unit holds; QTRY since it may land after
    // the click returns.
    QTRY_VERIFY(unit.widget<QAbstractButton>("rbSetupSwashFrequ3")->isChecked());
    // The tint is removed entirely, leaving an empty style sheet.
    QCOMPARE(unit.widget("frmSetupOverviewB3")->styleSheet(), QString());
    QVERIFY(unit.nothingWritten());
}

// A new restore point is listed at once under the family's profile; a loaded one writes only
// the value it changes.
void tst_KM5x0FBLPagesE2e::restorePoints()
{
    ScannedKM5x0 unit;
    QVERIFY(unit.scan(QStringLiteral("km5x0-fbl40-setup")));
    auto *list = unit.widget<RestorePointListWidget>("restorePointList");
    // The list belongs to the KM5x0 restore-point profile.
    QCOMPARE(list->profile(), RestorePoint::KM5x0);
    auto *table = list->findChild<QTableView *>();
    const int before = table->model()->rowCount();
    QVERIFY(unit.click("btnBackupRestoreCreateRestorepoint"));
    // The new point shows in the table right after the click, with no wait.
    QCOMPARE(table->model()->rowCount(), before + 1);

    auto *device = qobject_cast<ZVDevice *>(unit.device);
    QVERIFY(device);
    // A point for this device's serial number and firmware holding two values; 0x1128 at 3 is what
    // the unit holds already.
    RestorePoint point(RestorePoint::KM5x0, device->serialNumber(), device->firmwareVersion());
    point.addEntry(0x1000, 2);
    point.addEntry(0x1128, 3);
    // The prompt before loading is answered yes.
    unit.prompts->answer = true;
    // Emitting the list's signal loads the point as a selection in the list would.
    emit list->restorePointSelected(point);
    const QList<QList<IdValue>> onlyItsOwn{{{0x1000, 2}}};
    // Only 0x1000 is written, and the page shows the loaded option.
    QCOMPARE(unit.writtenOnceSettled(), onlyItsOwn);
    QVERIFY(unit.widget<QAbstractButton>("rbSetupSwashFrequ2")->isChecked());
}

void tst_KM5x0FBLPagesE2e::customLinksShowTheirPages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("subview");
    // Each version has three custom links, leading to subviews 1, 2 and 3.
    for (const char *kind : {"km5x0-fbl31-setup", "km5x0-fbl40-setup"}) {
        QTest::addRow("%s: mixer", kind) << kind << "lblSetupOverviewHCustom" << 1;
        QTest::addRow("%s: control behaviour", kind) << kind << "lblParameterOverviewBCustom" << 2;
        QTest::addRow("%s: precompensation", kind) << kind << "lblParameterOverviewFCustom" << 3;
    }
}

void tst_KM5x0FBLPagesE2e::customLinksShowTheirPages()
{
    QFETCH(QString, kind);
    QFETCH(QString, link);
    QFETCH(int, subview);
    ScannedKM5x0 unit;
    QVERIFY(unit.scan(kind));
    // The subview must exist before its link is followed.
    QVERIFY(unit.view->subview(subview));
    auto *label = unit.widget<QLabel>(link.toLatin1().constData());
    // The link text is arbitrary; which subview shows depends on the label alone.
    emit label->linkActivated(QStringLiteral("whatever"));
    // The followed subview becomes the widget of the display scroll area.
    QCOMPARE(unit.view->findChild<QScrollArea *>(QStringLiteral("display"))->widget(),
             unit.view->subview(subview));
}

// German and back: the range tool tips follow the language, nothing becomes pending.
void tst_KM5x0FBLPagesE2e::germanAndBackWritesNothing()
{
    ScannedKM5x0 unit;
    // The ratio1300 kind, whose governor value 13.00 shows as 8.
    QVERIFY(unit.scan(QStringLiteral("km5x0-fbl40-ratio1300")));
    auto *bailout = unit.widget<QSpinBox>("sbParameterGovernorBailoutCustomVal");
    QCOMPARE(bailout->toolTip(), QStringLiteral("Value: 10 - 500 (default: 70)"));
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(KM5X0_CATALOGUE)));
    // Installing a translator posts a language-change event; QTRY waits for the tool tip to be
    // redone in German.
    QCoreApplication::installTranslator(&catalogue);
    QTRY_COMPARE(bailout->toolTip(), QStringLiteral("Wert: 10 - 500 (Werkseinstellung: 70)"));
    // Removing it brings the English text back the same way.
    QCoreApplication::removeTranslator(&catalogue);
    QTRY_COMPARE(bailout->toolTip(), QStringLiteral("Value: 10 - 500 (default: 70)"));
    // The governor list still shows 8 after both language changes.
    QCOMPARE(unit.widget<QComboBox>("cmbGovernorG")->currentText(), QStringLiteral("8"));
    QVERIFY(unit.nothingWritten());
}

// The RnD tab is not among the tabs; on 4.0 it carries the init code and the parameters.
void tst_KM5x0FBLPagesE2e::serviceTabIsHiddenButFilled()
{
    ScannedKM5x0 unit;
    QVERIFY(unit.scan(QStringLiteral("km5x0-fbl40-setup"),
                 [](SimProfile &profile) { profile.application->initCode = 171; }));
    auto *tabs = unit.widget<QTabWidget>("tabWidget");
    // The RnD tab exists as a widget but is not one of the tab widget's pages.
    QCOMPARE(tabs->indexOf(unit.widget("tabRnD")), -1);
    // 171 shows as four hex digits.
    QCOMPARE(unit.widget<QLabel>("lblRnDInfoInitCode")->text(), QStringLiteral("0x00ab"));
    // The EEPROM table has at least one row.
    QVERIFY(unit.widget<QTableView>("tableViewRnDEEPROM")->model()->rowCount() > 0);
}

void tst_KM5x0FBLPagesE2e::unitLostDuringAWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("unplugged"); // else it falls silent
    QTest::newRow("FBL 3.1, unplugged") << "km5x0-fbl31-setup" << true;
    QTest::newRow("FBL 3.1, falls silent") << "km5x0-fbl31-setup" << false;
    QTest::newRow("FBL 4.0, unplugged") << "km5x0-fbl40-setup" << true;
    QTest::newRow("FBL 4.0, falls silent") << "km5x0-fbl40-setup" << false;
}

// The unit goes while the page's change is written: the device is lost once and goes with its
// window and pages; nothing freed is touched (run under the sanitizer build too).
void tst_KM5x0FBLPagesE2e::unitLostDuringAWrite()
{
    QFETCH(QString, kind);
    QFETCH(bool, unplugged);
    ScannedKM5x0 unit;
    QVERIFY(unit.scan(kind));
    // Guarded pointers turn null when each object is deleted, so the test can wait for that
    // without touching freed memory.
    const QPointer<RotavisDevice> device(unit.device);
    const QPointer<QWidget> window(unit.view);
    const QPointer<QWidget> page(unit.page());
    QSignalSpy lost(&unit.driver->driver, &RotavisDriver::deviceLost);
    auto *autostore = unit.view->findChild<QCheckBox *>(QStringLiteral("chkSaveSettingsAutomatically"));
    // With autostore off the write only goes out on Save, so the fault can be set up first.
    if (autostore->isChecked())
        autostore->click();
    // Makes one change pending.
    QVERIFY(unit.click("rbSetupSwashFrequ2"));

    // Unplugged when the write arrives, or silent from it on, keep-alive included: the save
    // sends the write before the event loop runs the next keep-alive.
    if (unplugged)
        unit.unit->addFault(SimFault(SimFault::Unplug).onCommand(SimAppCommand::WriteWorking));
    else
        unit.unit->addFault(SimFault(SimFault::NoAnswer).times(-1));
    // Cleared after the fault is set, so the save's write is first in the log.
    unit.unit->clearRequests();
    unit.view->findChild<QPushButton *>(QStringLiteral("btnSavePendingSettings"))->click();
    // The save sends at once, within the click.
    QVERIFY(!unit.unit->requests().isEmpty());
    // The first request is the write, not a keep-alive.
    QCOMPARE(unit.unit->requests().first().frame.command, quint8(SimAppCommand::WriteWorking));
    // The loss is reported within 15 s, then the device is deleted, and its window and page after
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(device.isNull(), 10000);
    QTRY_VERIFY(window.isNull());
    QTRY_VERIFY(page.isNull());
    // Checked again at the end: the device is lost once only.
    QCOMPARE(lost.count(), 1);
}

SERIAL_TEST_MAIN(tst_KM5x0FBLPagesE2e)
#include "tst_km5x0fblpagese2e.moc"
