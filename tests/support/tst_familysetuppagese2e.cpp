// A family's FBL 3.x and 4.0 setup pages of units that the driver's scan found, their windows
// shown offscreen, every write read back from the unit's request log.
#include "familysetuppages.h"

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

const QString CellTint = QStringLiteral(".QFrame { background-color: rgb(225, 235, 255); }");

// Values given to one parameter of the unit before it starts.
ProfileEdit withValues(const QList<QPair<quint16, int>> &values)
{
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

using UnitValues = QList<QPair<quint16, int>>;
Q_DECLARE_METATYPE(UnitValues)

// A unit found by the family driver's scan.
struct ScannedFamilyUnit : ScannedUnit
{
    ScannedFamilyUnit()
        : ScannedUnit(familySetupPages().makeDriver)
    { }
    bool scan(const QString &kind, const ProfileEdit &edit = {})
    {
        if (!ScannedUnit::scan(kind, edit))
            return false;
        view->window()->resize(1300, 800);
        return true;
    }
    QWidget *page() const { return ScannedUnit::page(0); }
    bool nothingWritten() const
    {
        QTest::qWait(1300);
        return data()->pendingEntryCount() == 0 && written().isEmpty();
    }
};

class tst_FamilySetupPagesE2e : public QObject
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

void tst_FamilySetupPagesE2e::valuesAreShownAndNothingIsWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("checked");
    for (const FamilySetupPages::Shown &shown : familySetupPages().shown)
        QTest::newRow(shown.row) << shown.kind << shown.checked;
}

// One option checked per row, nothing tinted, ranges and tool tips from the definitions; the
// custom value above its range is shown clamped and not written back.
void tst_FamilySetupPagesE2e::valuesAreShownAndNothingIsWritten()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, checked);
    ScannedFamilyUnit unit;
    QVERIFY(unit.scan(kind));
    for (const QString &name : checked)
        QVERIFY2(unit.widget<QAbstractButton>(name.toLatin1().constData())->isChecked(),
                 qPrintable(name));
    for (QButtonGroup *group : unit.page()->findChildren<QButtonGroup *>()) {
        int count = 0;
        for (QAbstractButton *button : group->buttons())
            count += button->isChecked() ? 1 : 0;
        QVERIFY2(count == 1, qPrintable(group->objectName()));
    }
    for (QWidget *child : unit.page()->findChildren<QWidget *>())
        QVERIFY2(!child->styleSheet().contains(QLatin1String("225, 235, 255")),
                 qPrintable(child->objectName()));
    const FamilySetupPages::Clamped &clamped = familySetupPages().clamped;
    auto *box = unit.widget<QSpinBox>(clamped.spinBox);
    QCOMPARE(box->maximum(), clamped.maximum);
    QCOMPARE(box->value(), clamped.maximum);
    QCOMPARE(box->toolTip(), clamped.englishToolTip);
    for (const auto &value : familySetupPages().customValues)
        QCOMPARE(unit.widget<QSpinBox>(value.first)->value(), value.second);
    QVERIFY(unit.nothingWritten());
}

void tst_FamilySetupPagesE2e::choicesReachTheUnitInOneWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<UnitValues>("unitValues");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QList<IdValue>>("written");
    for (const FamilySetupPages::Choice &choice : familySetupPages().choices)
        QTest::newRow(choice.row) << choice.kind << choice.unitValues << choice.actions
                                  << choice.written;
}

void tst_FamilySetupPagesE2e::choicesReachTheUnitInOneWrite()
{
    QFETCH(QString, kind);
    QFETCH(QList<IdValue>, written);
    QFETCH(UnitValues, unitValues);
    QFETCH(QStringList, actions);
    ScannedFamilyUnit unit;
    QVERIFY(unit.scan(kind, withValues(unitValues)));
    for (const QString &action : actions) {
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
    QCOMPARE(unit.writtenOnceSettled(), QList<QList<IdValue>>{written});
}

// Autostore off: the stored option's cell is tinted; Undo checks it again and sends nothing.
void tst_FamilySetupPagesE2e::undoWithoutAutostoreSendsNothing()
{
    ScannedFamilyUnit unit;
    QVERIFY(unit.scan(familySetupPages().kinds.first()));
    auto *autostore = unit.view->findChild<QCheckBox *>(QStringLiteral("chkSaveSettingsAutomatically"));
    if (autostore->isChecked())
        autostore->click();
    QVERIFY(unit.click("rbSetupSwashFrequ2"));
    QCOMPARE(unit.widget("frmSetupOverviewB3")->styleSheet(), CellTint);
    unit.view->findChild<QPushButton *>(QStringLiteral("btnUndoPendingSettings"))->click();
    QTRY_VERIFY(unit.widget<QAbstractButton>("rbSetupSwashFrequ3")->isChecked());
    QCOMPARE(unit.widget("frmSetupOverviewB3")->styleSheet(), QString());
    QVERIFY(unit.nothingWritten());
}

// A new restore point is listed at once under the family's profile; a loaded one writes only
// the value it changes.
void tst_FamilySetupPagesE2e::restorePoints()
{
    ScannedFamilyUnit unit;
    const FamilySetupPages &family = familySetupPages();
    QVERIFY(unit.scan(family.kinds.last()));
    auto *list = unit.widget<RestorePointListWidget>("restorePointList");
    QCOMPARE(list->profile(), family.restorePointProfile);
    auto *table = list->findChild<QTableView *>();
    const int before = table->model()->rowCount();
    QVERIFY(unit.click("btnBackupRestoreCreateRestorepoint"));
    QCOMPARE(table->model()->rowCount(), before + 1);

    auto *device = qobject_cast<ZVDevice *>(unit.device);
    QVERIFY(device);
    RestorePoint point(family.restorePointProfile, device->serialNumber(),
                       device->firmwareVersion());
    point.addEntry(0x1000, 2);
    point.addEntry(0x1128, 3);
    unit.prompts->answer = true;
    emit list->restorePointSelected(point);
    const QList<QList<IdValue>> onlyItsOwn{{{0x1000, 2}}};
    QCOMPARE(unit.writtenOnceSettled(), onlyItsOwn);
    QVERIFY(unit.widget<QAbstractButton>("rbSetupSwashFrequ2")->isChecked());
}

void tst_FamilySetupPagesE2e::customLinksShowTheirPages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("subview");
    for (const QString &unit : familySetupPages().kinds) {
        const QByteArray kind = unit.toLatin1();
        QTest::addRow("%s: mixer", kind.constData()) << unit << "lblSetupOverviewHCustom" << 1;
        QTest::addRow("%s: control behaviour", kind.constData())
                << unit << "lblParameterOverviewBCustom" << 2;
        QTest::addRow("%s: precompensation", kind.constData())
                << unit << "lblParameterOverviewFCustom" << 3;
    }
}

void tst_FamilySetupPagesE2e::customLinksShowTheirPages()
{
    QFETCH(QString, kind);
    QFETCH(QString, link);
    QFETCH(int, subview);
    ScannedFamilyUnit unit;
    QVERIFY(unit.scan(kind));
    QVERIFY(unit.view->subview(subview));
    auto *label = unit.widget<QLabel>(link.toLatin1().constData());
    emit label->linkActivated(QStringLiteral("whatever"));
    QCOMPARE(unit.view->findChild<QScrollArea *>(QStringLiteral("display"))->widget(),
             unit.view->subview(subview));
}

// German and back: the range tool tips follow the language, nothing becomes pending.
void tst_FamilySetupPagesE2e::germanAndBackWritesNothing()
{
    ScannedFamilyUnit unit;
    const FamilySetupPages &family = familySetupPages();
    QVERIFY(unit.scan(family.languageKind));
    auto *box = unit.widget<QSpinBox>(family.clamped.spinBox);
    QCOMPARE(box->toolTip(), family.clamped.englishToolTip);
    QTranslator catalogue;
    QVERIFY(catalogue.load(family.catalogue));
    QCoreApplication::installTranslator(&catalogue);
    QTRY_COMPARE(box->toolTip(), family.clamped.germanToolTip);
    QCoreApplication::removeTranslator(&catalogue);
    QTRY_COMPARE(box->toolTip(), family.clamped.englishToolTip);
    for (const auto &list : family.listTexts)
        QCOMPARE(unit.widget<QComboBox>(list.first)->currentText(), list.second);
    QVERIFY(unit.nothingWritten());
}

// The RnD tab is not among the tabs; it carries the init code and the parameters.
void tst_FamilySetupPagesE2e::serviceTabIsHiddenButFilled()
{
    ScannedFamilyUnit unit;
    QVERIFY(unit.scan(familySetupPages().kinds.last(),
                      [](SimProfile &profile) { profile.application->initCode = 171; }));
    auto *tabs = unit.widget<QTabWidget>("tabWidget");
    QCOMPARE(tabs->indexOf(unit.widget("tabRnD")), -1);
    QCOMPARE(unit.widget<QLabel>("lblRnDInfoInitCode")->text(), QStringLiteral("0x00ab"));
    QVERIFY(unit.widget<QTableView>("tableViewRnDEEPROM")->model()->rowCount() > 0);
}

void tst_FamilySetupPagesE2e::unitLostDuringAWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("unplugged"); // else it falls silent
    for (const QString &unit : familySetupPages().kinds) {
        const QByteArray kind = unit.toLatin1();
        QTest::addRow("%s, unplugged", kind.constData()) << unit << true;
        QTest::addRow("%s, falls silent", kind.constData()) << unit << false;
    }
}

// The unit goes while the page's change is written: the device is lost once and goes with its
// window and pages; nothing freed is touched (run under the sanitizer build too).
void tst_FamilySetupPagesE2e::unitLostDuringAWrite()
{
    QFETCH(QString, kind);
    QFETCH(bool, unplugged);
    ScannedFamilyUnit unit;
    QVERIFY(unit.scan(kind));
    const QPointer<RotavisDevice> device(unit.device);
    const QPointer<QWidget> window(unit.view);
    const QPointer<QWidget> page(unit.page());
    QSignalSpy lost(&unit.driver->driver, &RotavisDriver::deviceLost);
    auto *autostore = unit.view->findChild<QCheckBox *>(QStringLiteral("chkSaveSettingsAutomatically"));
    if (autostore->isChecked())
        autostore->click();
    QVERIFY(unit.click("rbSetupSwashFrequ2"));

    // Unplugged when the write arrives, or silent from it on, keep-alive included: the save
    // sends the write before the event loop runs the next keep-alive, so it is logged by the
    // time the click returns, first or after the one keep-alive repeated before the clear that
    // can still be logged after it.
    if (unplugged)
        unit.unit->addFault(SimFault(SimFault::Unplug).onCommand(SimAppCommand::WriteWorking));
    else
        unit.unit->addFault(SimFault(SimFault::NoAnswer).times(-1));
    unit.unit->clearRequests();
    unit.view->findChild<QPushButton *>(QStringLiteral("btnSavePendingSettings"))->click();
    QCOMPARE(unit.unit->commandsFrom(SimAppCommand::WriteWorking, 1).value(0),
             quint8(SimAppCommand::WriteWorking));
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(device.isNull(), 10000);
    QTRY_VERIFY(window.isNull());
    QTRY_VERIFY(page.isNull());
    QCOMPARE(lost.count(), 1);
}

SERIAL_TEST_MAIN(tst_FamilySetupPagesE2e)
#include "tst_familysetuppagese2e.moc"
