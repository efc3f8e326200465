/*
 * Tests the multirotor easy-setup page on a simulated unit through SetupUnit. Clicking an option
 * button or changing a custom spin box must leave pending entries for exactly the listed ids, and
 * one writeAll must send them in a single request. Values already stored on the unit must check
 * the matching button without writing anything. The device overview, retranslation, custom-page
 * links and restore points are checked against the profile. Each test builds its own unit from
 * multirotor(), optionally with a lambda that edits the simulated image first, and opens or starts
 * it before touching any widget.
 */
#include "messagecapture.h"
#include "multirotorunit.h"
#include "setupunit.h"
#include "simapplication.h"

#include <restorepoint.h>
#include <restorepointlistwidget.h>
#include <typlusmrv01.h>
#include <typlusmrv01mainview.h>

#include <QButtonGroup>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

namespace {

using Values = QList<QPair<quint16, qint32>>;

} // namespace

// Registering Values as a metatype lets a list of id/value pairs serve as a QTest data column.
Q_DECLARE_METATYPE(Values)

// The multirotor setup page on a simulated unit: what each choice writes, how the unit's
// values are shown, the device overview, the links to the custom pages and restore points.
// The unit stores mounting 0, copter type 1 ("Tri"), frame rate 2 ("70 Hz") with 50 Hz
// custom, control behaviour 2, pitching up 2, heading lock 2, attitude mode 1.
class tst_TYPlusMRSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void choiceWritesItsParameters_data();
    void choiceWritesItsParameters();
    void customValueWritesItsParameters_data();
    void customValueWritesItsParameters();
    void unitValueChecksItsOption_data();
    void unitValueChecksItsOption();
    void pendingChoiceMarksTheStoredCell();
    void customRangeComesFromTheDefinition();
    void deviceOverview_data();
    void deviceOverview();
    void languageChangeKeepsTheUnitsFacts();
    void linkOpensItsCustomPage_data();
    void linkOpensItsCustomPage();
    void restorePointOfTheMultirotorProfile();
};

void tst_TYPlusMRSetup::initTestCase()
{
    // Test mode points QStandardPaths at test-specific locations, so no files are written into the
    // user's own folders.
    QStandardPaths::setTestModeEnabled(true);
}

// Each row clicks one button and lists every id it must change, with the new value. The deadband
// preset is the only choice that sets two ids, 138 and 140. The frame-rate buttons carry values
// one below their names from C4 on, so rbSetupC4 writes 3 and rbSetupC7 writes 6.
void tst_TYPlusMRSetup::choiceWritesItsParameters_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Values>("written");
    QTest::newRow("inv./back") << "rbSetupMounting6" << Values{{162, 6}};
    QTest::newRow("Hexa") << "rbSetupB3" << Values{{113, 3}};
    QTest::newRow("copter custom") << "rbSetupB0" << Values{{113, 0}};
    QTest::newRow("120 Hz") << "rbSetupC4" << Values{{110, 3}};
    QTest::newRow("450 Hz") << "rbSetupC7" << Values{{110, 6}};
    QTest::newRow("pro") << "rbParameterControlBehavior3" << Values{{225, 3}};
    QTest::newRow("pitching up high") << "rbParameterSwashPitchingUp4" << Values{{213, 4}};
    QTest::newRow("heading lock very high") << "rbParameterTailHeadlinglockGain5"
                                            << Values{{218, 5}};
    QTest::newRow("Preset 3") << "rbParameterStickDeadband3" << Values{{138, 3}, {140, 3}};
    QTest::newRow("3D - Mode") << "rbParameterAttitudeControl3" << Values{{236, 3}};
    QTest::newRow("attitude off") << "rbParameterAttitudeControl0" << Values{{236, 0}};
}

void tst_TYPlusMRSetup::choiceWritesItsParameters()
{
    QFETCH(QString, button);
    QFETCH(Values, written);
    SetupUnit unit(multirotor());
    QVERIFY(unit.open());
    unit.click(qPrintable(button));
    // The pending count must equal the number of listed ids, so a click changes nothing beyond
    // them.
    QCOMPARE(unit.data->pendingEntryCount(), written.size());
    QVERIFY(unit.writeAll());
    // Both deadband ids go in one request.
    QCOMPARE(unit.writes(), 1);
    // Unit values are read back as 16-bit, so each expected int is narrowed the same way before
    // comparing.
    for (const auto &value : written)
        QCOMPARE(unit.unitValue(value.first), qint16(value.second));
}

// Each custom spin box writes the id just past the one its choice writes. The frame rate goes to
// 111 beside 110, the deadband to 139 and 141 beside 138 and 140, pitching up to 214 and heading
// lock to 219.
void tst_TYPlusMRSetup::customValueWritesItsParameters_data()
{
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<int>("value");
    QTest::addColumn<Values>("written");
    QTest::newRow("frame rate") << "sbSetupFrameRateCustomvalue" << 400 << Values{{111, 400}};
    QTest::newRow("deadband") << "sbParameterStickDeadbandCustomVal" << 7
                              << Values{{139, 7}, {141, 7}};
    QTest::newRow("pitching up") << "sbParameterSwashPitchingUpCustomVal" << 120
                                 << Values{{214, 120}};
    QTest::newRow("heading lock") << "sbParameterTailHeadinglockGainCustomVal" << 80
                                  << Values{{219, 80}};
}

void tst_TYPlusMRSetup::customValueWritesItsParameters()
{
    QFETCH(QString, spinBox);
    QFETCH(int, value);
    QFETCH(Values, written);
    SetupUnit unit(multirotor());
    QVERIFY(unit.open());
    // setValue stands in for the user's edit. The pending entries must appear with no further
    // step.
    unit.child<QSpinBox>(qPrintable(spinBox))->setValue(value);
    QCOMPARE(unit.data->pendingEntryCount(), written.size());
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.writes(), 1);
    for (const auto &pair : written)
        QCOMPARE(unit.unitValue(pair.first), qint16(pair.second));
}

// Each row stores one value on the unit and names the button that must then be checked in the
// given group. An empty name means no button may be checked, as for copter type 9 and attitude
// mode 7. Frame-rate value 4 checks rbSetupC5, matching the offset seen with the clicks.
void tst_TYPlusMRSetup::unitValueChecksItsOption_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("checked"); // none: no button checked
    QTest::newRow("mounting 5") << 162 << 5 << "btnGrpSetupOverviewA" << "rbSetupMounting5";
    QTest::newRow("Octo") << 113 << 4 << "btnGrpSetupOverviewB" << "rbSetupB4";
    // The custom frame rate itself is in 111.
    QTest::newRow("frame rate custom") << 110 << 0 << "btnGrpSetupOverviewC" << "rbSetupC0";
    QTest::newRow("270 Hz") << 110 << 4 << "btnGrpSetupOverviewC" << "rbSetupC5";
    QTest::newRow("transmitter") << 225 << 5 << "btnGrpParameterOverviewB"
                                 << "rbParameterControlBehavior5";
    QTest::newRow("Preset 5") << 138 << 5 << "btnGrpParameterOverviewE"
                              << "rbParameterStickDeadband5";
    QTest::newRow("Flight trainer") << 236 << 5 << "btnGrpParameterOverviewF"
                                    << "rbParameterAttitudeControl5";
    QTest::newRow("copter type 9") << 113 << 9 << "btnGrpSetupOverviewB" << "";
    QTest::newRow("attitude mode 7") << 236 << 7 << "btnGrpParameterOverviewF" << "";
}

void tst_TYPlusMRSetup::unitValueChecksItsOption()
{
    QFETCH(int, id);
    QFETCH(int, value);
    QFETCH(QString, group);
    QFETCH(QString, checked);
    // The lambda edits the image before the unit starts. It raises the parameter's max where
    // needed, so a value past the buttons, such as 9, can still be stored.
    SetupUnit unit(multirotor(), [id, value](SimApplicationImage &image) {
        for (auto &parameter : image.parameters) {
            if (parameter.id == id) {
                parameter.max = qMax(parameter.max, value);
                parameter.value = value;
            }
        }
    });
    QVERIFY(unit.open());
    QAbstractButton *shown = unit.child<QButtonGroup>(qPrintable(group))->checkedButton();
    // A null checkedButton maps to an empty name, which matches the rows that expect no button.
    QCOMPARE(shown ? shown->objectName() : QString(), checked);
    // Showing is no click.
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

// The unit stores Tri. Choosing Quad tints the stored Tri cell with CellTint while the new cell
// stays plain. After the write the tint clears and Quad stays checked.
void tst_TYPlusMRSetup::pendingChoiceMarksTheStoredCell()
{
    SetupUnit unit(multirotor());
    QVERIFY(unit.open());
    QVERIFY(unit.checked("rbSetupB1"));
    QCOMPARE(unit.sheet("frmSetupOverviewB1"), QString());
    unit.click("rbSetupB2"); // "Quad*"
    QVERIFY(unit.checked("rbSetupB2"));
    QCOMPARE(unit.sheet("frmSetupOverviewB1"), CellTint);
    QCOMPARE(unit.sheet("frmSetupOverviewB2"), QString());
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.sheet("frmSetupOverviewB1"), QString());
    QVERIFY(unit.checked("rbSetupB2"));
}

// The frame-rate box must take 40 to 500 with 50 shown. The same numbers reappear in its tooltip,
// and merely opening the page must not write anything.
void tst_TYPlusMRSetup::customRangeComesFromTheDefinition()
{
    SetupUnit unit(multirotor());
    QVERIFY(unit.open());
    auto *frameRate = unit.child<QSpinBox>("sbSetupFrameRateCustomvalue");
    QCOMPARE(frameRate->minimum(), 40);
    QCOMPARE(frameRate->maximum(), 500);
    QCOMPARE(frameRate->value(), 50);
    QCOMPARE(frameRate->toolTip(), QStringLiteral("Value: 40 - 500 (default: 50)"));
    QCOMPARE(frameRate->suffix(), QStringLiteral("  hz"));
    auto *deadband = unit.child<QSpinBox>("sbParameterStickDeadbandCustomVal");
    QCOMPARE(deadband->maximum(), 50);
    QCOMPARE(deadband->value(), 5);
    QCOMPARE(unit.writes(), 0);
}

// The feature text and firmware version depend on the profile kind. Only the 0.1.5 profile lists
// the SRXL option.
void tst_TYPlusMRSetup::deviceOverview_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("features");
    QTest::addColumn<QString>("firmware");
    QTest::newRow("SRXL option") << "tyrlinplus-mr01"
                                 << "AttitudeControl, KM900 SRXL compatibility (!)" << "0.1.5";
    // No governor is listed, whatever the bits say.
    QTest::newRow("without") << "tyrlinplus-mr01-nosrxl" << "AttitudeControl" << "0.1.0";
}

void tst_TYPlusMRSetup::deviceOverview()
{
    QFETCH(QString, kind);
    SetupUnit unit(multirotor(kind));
    {
        // The capture lives only inside this block, so it sees only the warnings raised while the
        // unit starts.
        MessageCapture messages;
        QVERIFY(unit.start());
        // The form has no reload button and no swash-plate or ZizeZod link: nothing is missed.
        QVERIFY2(messages.warnings().isEmpty(), messages.warningText().constData());
    }
    QTEST(unit.child<QLabel>("lblDevInfoFWFeatures")->text(), "features");
    QTEST(unit.child<QLabel>("lblDevInfoFWVer")->text(), "firmware");
    QCOMPARE(unit.child<QLabel>("lblDevInfoHWVer")->text(), QStringLiteral("2.1"));
    QCOMPARE(unit.child<QLabel>("lblDevInfoSerial")->text(), unit.device->serialNumber());
    QCOMPARE(unit.child<QLabel>("lblRnDInfoSVNRevision")->text(), QStringLiteral("515"));
    // The init code must be "0x" followed by four more characters, six in all.
    QVERIFY(unit.child<QLabel>("lblRnDInfoInitCode")->text().startsWith(QLatin1String("0x")));
    QCOMPARE(unit.child<QLabel>("lblRnDInfoInitCode")->text().size(), 6);
    // The page must show these five tabs with no RnD title. The RnD EEPROM table must still exist
    // as a child.
    auto *tabs = unit.child<QTabWidget>("tabWidget");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, (QStringList{"Device Overview", "Setup Overview", "Parameter Overview",
                                  "Backup and Restore", "Update Firmware"}));
    QVERIFY(unit.child<QWidget>("tableViewRnDEEPROM"));
}

// After a LanguageChange, the labels filled from the unit must still show the device's facts
// rather than the form's texts. The stored copter type must stay checked, the five tabs must
// remain, and nothing may be written.
void tst_TYPlusMRSetup::languageChangeKeepsTheUnitsFacts()
{
    SetupUnit unit(multirotor());
    QVERIFY(unit.open());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(unit.page(), &change);
    QCOMPARE(unit.child<QLabel>("lblDevInfoFWFeatures")->text(),
             QStringLiteral("AttitudeControl, KM900 SRXL compatibility (!)"));
    QCOMPARE(unit.child<QLabel>("lblRnDInfoSVNRevision")->text(), QStringLiteral("515"));
    QVERIFY(unit.checked("rbSetupB1"));
    QCOMPARE(unit.child<QTabWidget>("tabWidget")->count(), 5);
    QCOMPARE(unit.writes(), 0);
}

// Each row pairs a link label with the href target the page switches on and the subview that
// target must show.
void tst_TYPlusMRSetup::linkOpensItsCustomPage_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("subview");
    QTest::newRow("copter type") << "lblSetupOverviewBCustom" << "customCopterType"
                                 << int(TYPlusMRv01MainView::CustomCopterType);
    QTest::newRow("control behaviour") << "lblParameterOverviewBCustom" << "customControlBehavior"
                                       << int(TYPlusMRv01MainView::CustomControlBehave);
}

void tst_TYPlusMRSetup::linkOpensItsCustomPage()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(int, subview);
    SetupUnit unit(multirotor());
    QVERIFY(unit.open());
    auto *label = unit.child<QLabel>(qPrintable(link));
    QVERIFY(label->text().contains(QStringLiteral("href=\"%1\"").arg(target)));
    // Emitting linkActivated directly stands in for a click on the link, with the target string as
    // its argument.
    emit label->linkActivated(target);
    QCOMPARE(unit.view->shownSubview(), unit.view->subview(subview));
    QCOMPARE(unit.writes(), 0);
}

// The restore list is pointed into the unit's temporary folder, so loadAll finds only the point
// just created. That point must carry the device's serial, the stored values 113 = 1 and 236 = 1,
// and the raw profile number 4.
void tst_TYPlusMRSetup::restorePointOfTheMultirotorProfile()
{
    SetupUnit unit(multirotor());
    QVERIFY(unit.open());
    auto *list = unit.child<RestorePointListWidget>("restorePointList");
    QCOMPARE(int(list->profile()), int(RestorePoint::TyrlinPlus_MR));
    list->setCustomStoragePath(unit.folder.filePath(QStringLiteral("points")));
    unit.click("btnBackupRestoreCreateRestorepoint");
    const QList<RestorePoint> points = RestorePoint::loadAll(list->storagePath());
    QCOMPARE(points.size(), 1);
    QCOMPARE(int(points.first().profile()), 4);
    QCOMPARE(points.first().uniqueIdentifier(), unit.device->serialNumber());
    QCOMPARE(points.first().entries().value(113), 1);
    QCOMPARE(points.first().entries().value(236), 1);
}

QTEST_MAIN(tst_TYPlusMRSetup)
#include "tst_typlusmrsetup.moc"
