// KM5x1 FBL 4.1 and 4.2 units found by the driver's scan: their windows as a user works them,
// with the unit's request log.
#include "scannedkm5x1.h"
#include "serialtestmain.h"
#include "testpaths.h"
#include "typing.h"
#include "userclicks.h"

#include <restorepoint.h>
#include <restorepointlistwidget.h>
#include <simapplication.h>
#include <simfirmwareimage.h>
#include <simunitstate.h>
#include <subviewmainview.h>
#include <zvdata.h>
#include <zvdevice.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Sub-view indices, passed to switchSubview() and to widget() for controls that are not on the
// setup page; Setup (0) is the page shown after a scan.
enum Subview { Setup = 0, SwashplateMixer = 1, ControlBehaviour = 2, Zizezod = 3 };

// Compared character for character with a frame's style sheet, so a cell styled in any other way
// is not counted as tinted.
const QString CellTint = QStringLiteral(".QFrame { background-color: rgb(225, 235, 255); }");

// The option cells of the page that show a pending change's stored value.
int tintedCells(QWidget *page)
{
    // Counts every QFrame under the page whose style sheet equals CellTint; 0 means no cell shows
    // a pending change.
    int count = 0;
    for (const QFrame *frame : page->findChildren<QFrame *>()) {
        if (frame->styleSheet() == CellTint)
            ++count;
    }
    return count;
}

void addKinds()
{
    // Only the kind column; each data function adds its own columns after it.
    QTest::addColumn<QString>("kind");
}

// A mouse click on the link a label shows at its left, as a user follows it.
bool followLink(QLabel *label)
{
    // A null or hidden label returns false, so the caller's QVERIFY fails and no click is sent.
    if (!label || !label->isVisible())
        return false;
    // The x position is the contents rect's left plus margin and indent plus half the width of the
    // plain text, e.g. left 2, margin 0, indent 0 and text 80 wide gives x = 42, at the vertical
    // centre; converting from HTML keeps the tags out of the width.
    const QRect text = label->contentsRect();
    const int width = label->fontMetrics().horizontalAdvance(
            QTextDocumentFragment::fromHtml(label->text()).toPlainText());
    const QPoint at(text.left() + label->margin() + label->indent() + width / 2, text.center().y());
    // The pointer is moved onto the link first and then clicked, as a user's mouse would be.
    QTest::mouseMove(label, at);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

// Turns a braced list into a QList<IdValue>, so it can go into a data row or be compared with
// written batches.
QList<IdValue> pairs(std::initializer_list<IdValue> list)
{
    return QList<IdValue>(list);
}

} // namespace

class tst_KM5x1FBL4xE2E : public QObject
{
    Q_OBJECT

private slots:
    void valuesShown_data();
    void valuesShown();
    void clickWritesOnce_data();
    void clickWritesOnce();
    void autostoreWritesAboutASecondLater();
    void pendingChangeUndoneAndSaved();
    void gearRatioFromTheLists();
    void typedGearRatio();
    void softStartChangesOnlyItsBit();
    void governorOffDisablesItsRows();
    void swashplateMixerPreset();
    void activateWritesZero_data();
    void activateWritesZero();
    void rateSpinWritesItsId();
    void customLinksOpenTheirPages_data();
    void customLinksOpenTheirPages();
    void restorePoints();
    void updateFromFile();
    void germanAndBack_data();
    void germanAndBack();

private:
    // Returns null when the scan fails; otherwise clears the unit's request log, so later checks
    // see only the requests the test itself caused.
    std::unique_ptr<ScannedKM5x1> scanned(const QString &kind = QStringLiteral("km5x1-fbl42"))
    {
        auto unit = std::make_unique<ScannedKM5x1>();
        if (!unit->scan(kind))
            return nullptr;
        unit->unit->clearRequests();
        return unit;
    }
};

void tst_KM5x1FBL4xE2E::valuesShown_data()
{
    addKinds();
    QTest::addColumn<QString>("features");
    QTest::newRow("4.1") << "km5x1-fbl41" << "Governor, AttitudeControl";
    QTest::newRow("4.2") << "km5x1-fbl42" << "Governor, AttitudeControl";
    QTest::newRow("4.2 without the governor") << "km5x1-fbl42-nogovernor" << "AttitudeControl";
}

void tst_KM5x1FBL4xE2E::valuesShown()
{
    QFETCH(QString, kind);
    auto unit = scanned(kind);
    QVERIFY(unit);
    // QTEST compares the label with the row's "features" column.
    QTEST(unit->widget<QLabel>("lblDevInfoFWFeatures")->text(), "features");
    // 249 = 950: the preset 9.50; 270 = 905: the typed ratio.
    QVERIFY(unit->widget<QAbstractButton>("rbGearRatioPreset")->isChecked());
    QCOMPARE(unit->widget<QComboBox>("cmbGovernorF")->currentText(), QStringLiteral("9"));
    QCOMPARE(unit->widget<QComboBox>("cmbGovernorGH")->currentText(), QStringLiteral("50"));
    QCOMPARE(unit->widget<QLineEdit>("lineEditCustomGearRatio")->text(), QStringLiteral("09.05"));
    QCOMPARE(unit->widget<QSpinBox>("sbMaximumTilt")->value(), 45);
    QVERIFY(unit->widget<QAbstractButton>("rbParameterAttitudeControl5")->isChecked());
    QVERIFY(unit->widget<QAbstractButton>("rbSetupSwashFrequ1")->isChecked());
    // Only checked when the page has a soft-start box.
    if (auto *softStart = unit->widget<QCheckBox>("cb_noSoftstart"))
        QVERIFY(!softStart->isChecked());
    // Controls on other sub-views are looked up by passing the sub-view index.
    QCOMPARE(unit->widget<QSpinBox>("sbCustomRate_Rudder", ControlBehaviour)->value(), 110);
    QCOMPARE(unit->widget<QSpinBox>("sbCustomExpo_Collective", ControlBehaviour)->value(), -10);
    QCOMPARE(unit->widget<QSpinBox>("sbCustomSwashplateMixerPhaseAngle", SwashplateMixer)->value(),
             30);
    // Merely showing the values leaves nothing pending and writes nothing.
    QCOMPARE(unit->data()->pendingEntryCount(), 0);
    QVERIFY(unit->written().isEmpty());
}

void tst_KM5x1FBL4xE2E::clickWritesOnce_data()
{
    addKinds();
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<IdValue>>("written");
    for (const char *kind : {"km5x1-fbl41", "km5x1-fbl42"}) {
        // Row E: the dead band of the cyclic goes to the rudder as well.
        QTest::addRow("%s: deadband 4", kind)
                << kind << "rbParameterStickDeadband4" << pairs({{161, 4}, {163, 4}});
        // Each expected list is one batch; the outer list in clickWritesOnce holds it alone, so
        // the click must lead to exactly one write.
        QTest::addRow("%s: 120 Hz", kind) << kind << "rbSetupSwashFrequ3" << pairs({{110, 3}});
        QTest::addRow("%s: nitro", kind) << kind << "rbSetupGovType_N" << pairs({{247, 2}});
    }
}

void tst_KM5x1FBL4xE2E::clickWritesOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, button);
    QFETCH(QList<IdValue>, written);
    auto unit = scanned(kind);
    QVERIFY(unit);
    QVERIFY(unit->click(button.toLatin1().constData()));
    // The pending entries are flushed by hand, so the write does not wait for autostore.
    unit->data()->writePendingEntries();
    QCOMPARE(unit->writtenOnceSettled(), QList<QList<IdValue>>{written});
}

// Autostore: the change goes out alone about a second after the click, and the stored
// value's cell loses its tint.
void tst_KM5x1FBL4xE2E::autostoreWritesAboutASecondLater()
{
    auto unit = scanned();
    QVERIFY(unit);
    auto *autostore = unit->view->findChild<QCheckBox *>(QStringLiteral("chkSaveSettingsAutomatically"));
    QVERIFY(autostore);
    autostore->setChecked(true);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(unit->click("rbSetupSwashFrequ3"));
    // 300 ms after the click nothing has gone out yet; the write then has to arrive between 800
    // and 3000 ms after the clock was started just before the click.
    QTest::qWait(300);
    QVERIFY(unit->written().isEmpty());
    QCOMPARE(unit->writtenOnceSettled(), QList<QList<IdValue>>{pairs({{110, 3}})});
    QVERIFY2(clock.elapsed() >= 800 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    // QTRY_COMPARE, because the tint is cleared only after the write has been stored.
    QTRY_COMPARE(tintedCells(unit->page(Setup)), 0);
    autostore->setChecked(false);
}

void tst_KM5x1FBL4xE2E::pendingChangeUndoneAndSaved()
{
    auto unit = scanned();
    QVERIFY(unit);
    QVERIFY(unit->click("rbParameterPitchBoost5"));
    // The click leaves one pending entry, and its cell is tinted.
    QCOMPARE(unit->statusText("lblPendingSettingsCount"), QStringLiteral("1"));
    QVERIFY(tintedCells(unit->page(Setup)) > 0);
    auto *undo = unit->view->findChild<QPushButton *>(QStringLiteral("btnUndoPendingSettings"));
    QVERIFY(clickAsUser(undo, "btnUndoPendingSettings"));
    QCOMPARE(unit->statusText("lblPendingSettingsCount"), QStringLiteral("0"));
    // Undo brings back the unit's value, which this page shows as option 0.
    QVERIFY(unit->widget<QAbstractButton>("rbParameterPitchBoost0")->isChecked());
    QCOMPARE(tintedCells(unit->page(Setup)), 0);
    // 1.5 s is longer than the roughly one second autostore takes in the test above, so an undone
    // change sent later would show up here.
    QTest::qWait(1500);
    QVERIFY(unit->written().isEmpty());

    // The spin box of the dead band writes the rudder's as well; "Save now" sends it.
    auto *deadband = unit->widget<QSpinBox>("sbParameterStickDeadbandCustomVal");
    // The tab is shown first, so the spin box is visible when its value is changed.
    ScannedKM5x1::showTabOf(deadband);
    deadband->setValue(7);
    // Two pending entries: the dead band itself (162) and the rudder's copy (164).
    QCOMPARE(unit->statusText("lblPendingSettingsCount"), QStringLiteral("2"));
    QVERIFY(unit->written().isEmpty());
    auto *save = unit->view->findChild<QPushButton *>(QStringLiteral("btnSavePendingSettings"));
    QVERIFY(clickAsUser(save, "btnSavePendingSettings"));
    QCOMPARE(unit->writtenOnceSettled(), QList<QList<IdValue>>{pairs({{162, 7}, {164, 7}})});
}

void tst_KM5x1FBL4xE2E::gearRatioFromTheLists()
{
    auto unit = scanned();
    QVERIFY(unit);
    auto *integers = unit->widget<QComboBox>("cmbGovernorF");
    auto *hundredths = unit->widget<QComboBox>("cmbGovernorGH");
    ScannedKM5x1::showTabOf(integers);
    // Choosing 12 and 05 should write 249 = 12 * 100 + 5 = 1205.
    integers->setCurrentIndex(integers->findText(QStringLiteral("12")));
    hundredths->setCurrentIndex(hundredths->findText(QStringLiteral("05")));
    unit->data()->writePendingEntries();
    const QList<QList<IdValue>> written = unit->writtenOnceSettled();
    QVERIFY(!written.isEmpty());
    // Only the last batch is compared, so earlier batches are not checked.
    QCOMPARE(written.last(), pairs({{249, 1205}}));
    QCOMPARE(unit->unit->requests().isEmpty(), false);
}

void tst_KM5x1FBL4xE2E::typedGearRatio()
{
    auto unit = scanned();
    QVERIFY(unit);
    auto *ratio = unit->widget<QLineEdit>("lineEditCustomGearRatio");
    ScannedKM5x1::showTabOf(ratio);
    // Typing "9.5" is stored as 270 = 9.50 * 100 = 950, and the field is then shown as "09.50".
    typeInto(ratio, QStringLiteral("9.5"));
    unit->data()->writePendingEntries();
    QCOMPARE(unit->writtenOnceSettled(), QList<QList<IdValue>>{pairs({{270, 950}})});
    QCOMPARE(ratio->text(), QStringLiteral("09.50"));
}

// Soft start is bit 0x04 of 193 (0x01 on the unit): the others stay.
void tst_KM5x1FBL4xE2E::softStartChangesOnlyItsBit()
{
    auto unit = scanned();
    QVERIFY(unit);
    QVERIFY(unit->click("cb_noSoftstart"));
    unit->data()->writePendingEntries();
    // The unit holds 0x01; setting bit 0x04 gives 0x01 | 0x04 = 0x05, so the other bits stay as
    // they were.
    QCOMPARE(unit->writtenOnceSettled(), QList<QList<IdValue>>{pairs({{193, 0x05}})});
}

void tst_KM5x1FBL4xE2E::governorOffDisablesItsRows()
{
    auto unit = scanned();
    QVERIFY(unit);
    QVERIFY(unit->widget("frmGovernorSetupBox")->isEnabled());
    // Choosing no governor disables the governor rows and writes 247 = 0, where nitro is 2.
    QVERIFY(unit->click("rbSetupGovType_noGov"));
    for (const char *name : {"frmGovernorSetupBox", "frmParameterOverviewI0",
                             "frmParameterOverviewK3"})
        QVERIFY2(!unit->widget(name)->isEnabled(), name);
    unit->data()->writePendingEntries();
    QCOMPARE(unit->writtenOnceSettled(), QList<QList<IdValue>>{pairs({{247, 0}})});
}

// The 140° preset at the unit's phase of 30°: the layout in one write, which carries what
// differs from the unit's 120° layout (the mixing type and ratios are the same).
void tst_KM5x1FBL4xE2E::swashplateMixerPreset()
{
    auto unit = scanned();
    QVERIFY(unit);
    unit->view->switchSubview(SwashplateMixer);
    auto *preset = unit->widget<QComboBox>("cmbCustomSwashplateMixerPreset", SwashplateMixer);
    QVERIFY(preset);
    const int index = preset->findText(QStringLiteral("140°"));
    QVERIFY(index >= 0);
    preset->setCurrentIndex(index);
    unit->data()->writePendingEntries();
    // Servo 1 stays at the phase of 30, so only servos 2 and 3 (ids 138 and 139) are written, with
    // 170 and 250.
    QCOMPARE(unit->writtenOnceSettled(),
             QList<QList<IdValue>>{pairs({{138, 170}, {139, 250}})});
    const QList<int> angles{30, 170, 250};
    for (int servo = 1; servo <= 3; ++servo) {
        const QByteArray box = "sbCustomSwashplateMixerServo" + QByteArray::number(servo) + "Angle";
        QCOMPARE(unit->widget<QSpinBox>(box.constData(), SwashplateMixer)->value(),
                 angles.at(servo - 1));
    }
    // After the flush nothing of the preset is still pending.
    QCOMPARE(unit->data()->pendingEntryCount(), 0);
}

void tst_KM5x1FBL4xE2E::activateWritesZero_data()
{
    QTest::addColumn<int>("subview");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("id");
    QTest::newRow("swashplate mixer")
            << int(SwashplateMixer) << "btnCustomSwashplateMixerActivate" << 135;
    QTest::newRow("torque precompensation") << int(Zizezod) << "btnCustomZizeZodActivate" << 225;
    QTest::newRow("control behaviour")
            << int(ControlBehaviour) << "btnCustomControlBehaveActivate" << 234;
}

void tst_KM5x1FBL4xE2E::activateWritesZero()
{
    QFETCH(int, subview);
    QFETCH(QString, button);
    QFETCH(int, id);
    auto unit = scanned();
    QVERIFY(unit);
    // The sub-view is shown before its button is clicked; each activate button writes 0 to its own
    // id.
    unit->view->switchSubview(subview);
    QVERIFY(unit->click(button.toLatin1().constData(), subview));
    unit->data()->writePendingEntries();
    QCOMPARE(unit->writtenOnceSettled(), QList<QList<IdValue>>{pairs({{id, 0}})});
}

void tst_KM5x1FBL4xE2E::rateSpinWritesItsId()
{
    auto unit = scanned();
    QVERIFY(unit);
    unit->view->switchSubview(ControlBehaviour);
    auto *rate = unit->widget<QSpinBox>("sbCustomRate_Aileron", ControlBehaviour);
    QVERIFY(rate);
    // The aileron rate starts at 100; one Up key should step it to 101 and write only id 235.
    QCOMPARE(rate->value(), 100);
    rate->setFocus();
    QTest::keyClick(rate, Qt::Key_Up);
    unit->data()->writePendingEntries();
    QCOMPARE(unit->writtenOnceSettled(), QList<QList<IdValue>>{pairs({{235, 101}})});
}

void tst_KM5x1FBL4xE2E::customLinksOpenTheirPages_data()
{
    addKinds();
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("subview");
    for (const char *kind : {"km5x1-fbl41", "km5x1-fbl42"}) {
        QTest::addRow("%s: swashplate mixer", kind)
                << kind << "lblSetupOverviewHCustom" << int(SwashplateMixer);
        QTest::addRow("%s: control behaviour", kind)
                << kind << "lblParameterOverviewBCustom" << int(ControlBehaviour);
        QTest::addRow("%s: torque precompensation", kind)
                << kind << "lblParameterOverviewFCustom" << int(Zizezod);
    }
}

void tst_KM5x1FBL4xE2E::customLinksOpenTheirPages()
{
    QFETCH(QString, kind);
    QFETCH(QString, link);
    QFETCH(int, subview);
    auto unit = scanned(kind);
    QVERIFY(unit);
    auto *label = unit->widget<QLabel>(link.toLatin1().constData());
    QVERIFY(label);
    ScannedKM5x1::showTabOf(label);
    QVERIFY(followLink(label));
    // QTRY, because the sub-view may switch after the click; the lblBack label on the sub-view
    // then leads back to Setup.
    QTRY_COMPARE(unit->view->shownSubview(), unit->view->subview(subview));
    QVERIFY(followLink(unit->widget<QLabel>("lblBack", subview)));
    QTRY_COMPARE(unit->view->shownSubview(), unit->view->subview(Setup));
    // Moving between pages writes nothing.
    QVERIFY(unit->written().isEmpty());
}

// Restore points are filed under the KM5x1 FBL profile (5) and listed; a loaded one writes
// only its own values.
void tst_KM5x1FBL4xE2E::restorePoints()
{
    auto unit = scanned();
    QVERIFY(unit);
    // Restore points are filed in a temporary folder, which is removed when it goes out of scope.
    QTemporaryDir folder;
    auto *list = unit->widget<RestorePointListWidget>("restorePointList");
    QVERIFY(list);
    list->setCustomStoragePath(folder.path());
    // Prompts answer yes, so creating the restore point does not stop at a question.
    unit->prompts->answer = true;
    QVERIFY(unit->click("btnBackupRestoreCreateRestorepoint"));
    const QList<RestorePoint> filed = RestorePoint::loadAll(folder.path());
    QCOMPARE(filed.size(), 1);
    QCOMPARE(int(filed.first().profile()), 5);
    QCOMPARE(list->findChild<QTableView *>()->model()->rowCount(), 1);

    auto *device = qobject_cast<ZVDevice *>(unit->device);
    QVERIFY(device);
    // A point for this device's serial number and firmware holding two values, sent the same way
    // as a selection in the list.
    RestorePoint point(RestorePoint::KM5x1_FBL, device->serialNumber(), device->firmwareVersion());
    point.addEntry(110, 3);
    point.addEntry(273, 300);
    emit list->restorePointSelected(point);
    unit->data()->writePendingEntries();
    QCOMPARE(unit->writtenOnceSettled(), QList<QList<IdValue>>{pairs({{110, 3}, {273, 300}})});
    // 273 = 300 is shown in the tilt box as 30, just as the unit's value is shown there as 45.
    QCOMPARE(unit->widget<QSpinBox>("sbMaximumTilt")->value(), 30);
}

void tst_KM5x1FBL4xE2E::updateFromFile()
{
    auto unit = scanned();
    QVERIFY(unit);
    // The file dialog's answer is a path in the units folder, where the update file is written
    // first.
    unit->prompts->fileName = unit->units.filePath(QStringLiteral("update.upd"));
    unit->prompts->answer = true;
    QVERIFY(writeUpdateFile(unit->prompts->fileName, QStringLiteral("km5x1-fbl42")));
    QVERIFY(unit->click("btnUpdateFirmwareUpdateFromFile"));
    // Exactly one file dialog is expected for the update.
    QCOMPARE(unit->prompts->fileDialogs.size(), 1);
    // Reset into the bootloader, then every chunk of the image.
    const QList<QByteArray> resets = unit->unit->requestData(SimAppCommand::Reset);
    QCOMPARE(resets.size(), 1);
    QVERIFY(resets.first().endsWith('B'));
    int chunks = 0;
    // The simulated unit's state is read inside withState(); the number of chunks it received must
    // match the image's chunk count.
    unit->unit->withState([&](SimUnitState &state) { chunks = state.receivedChunks(); });
    QCOMPARE(chunks, SimFirmwareImage::chunks(QStringLiteral("km5x1-fbl42")).size());
}

void tst_KM5x1FBL4xE2E::germanAndBack_data()
{
    addKinds();
    QTest::addColumn<QString>("revision");
    // The revision label's expected text for each kind.
    QTest::newRow("4.1") << "km5x1-fbl41" << "1102";
    QTest::newRow("4.2") << "km5x1-fbl42" << "1234";
}

// A language change sets the texts the page made from the unit's values again, and changes
// nothing on the unit.
void tst_KM5x1FBL4xE2E::germanAndBack()
{
    QFETCH(QString, kind);
    auto unit = scanned(kind);
    QVERIFY(unit);
    auto *ratio = unit->widget<QLineEdit>("lineEditCustomGearRatio");
    auto *frequency = unit->widget<QSpinBox>("sbSetupSwashFrequCustomVal");
    const QString englishTip = frequency->toolTip();
    QVERIFY(englishTip.startsWith(QLatin1String("Value: ")));

    QTranslator german;
    QVERIFY(german.load(buildPath(QStringLiteral(KM5X1_CATALOGUE))));
    QCoreApplication::installTranslator(&german);
    // Posted LanguageChange events are sent at once, so the widgets are translated again before
    // the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(unit->widget<QAbstractButton>("rbSetupGovType_noGov")->text(),
             QStringLiteral("ausgeschaltet*"));
    // The German tooltip is expected to be the English one with "Value" turned into "Wert" and
    // "default" into "Vorgabe", the numbers unchanged.
    QCOMPARE(frequency->toolTip(),
             QString(englishTip).replace(QLatin1String("Value"), QLatin1String("Wert"))
                     .replace(QLatin1String("default"), QLatin1String("Vorgabe")));
    // The gear ratio text that was made from the unit's value stays the same in both languages.
    QCOMPARE(ratio->text(), QStringLiteral("09.05"));
    QTEST(unit->widget<QLabel>("lblRnDInfoSVNRevision")->text(), "revision");
    QCOMPARE(unit->data()->pendingEntryCount(), 0);

    // Removing the translator and sending LanguageChange again should bring back the English
    // texts.
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(unit->widget<QAbstractButton>("rbSetupGovType_noGov")->text(),
             QStringLiteral("deactivated*"));
    QCOMPARE(frequency->toolTip(), englishTip);
    QCOMPARE(ratio->text(), QStringLiteral("09.05"));
    QTEST(unit->widget<QLabel>("lblRnDInfoSVNRevision")->text(), "revision");
    QCOMPARE(unit->data()->pendingEntryCount(), 0);
    // The 200 ms wait gives a delayed write time to show up before the log is checked.
    QTest::qWait(200);
    QVERIFY(unit->written().isEmpty());
}

SERIAL_TEST_MAIN(tst_KM5x1FBL4xE2E)
#include "tst_km5x1fbl4xe2e.moc"
