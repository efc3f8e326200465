// The KM5x0 FBL 3.1 and 4.0 setup pages of units that the driver's scan found, their windows
// shown offscreen, every write read back from the unit's request log.
#include <fbl50requestlog.h>
#include <km5x0driver.h>
#include <processdriver.h>
#include <scriptedprompts.h>
#include <serialtestmain.h>
#include <simulatedunits.h>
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

class tst_KM5x0FBLPagesE2e : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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

private:
    bool scan(const QString &kind, const ProfileEdit &edit = {});
    QWidget *page() const { return m_view->subview(0); }
    template<class T = QWidget>
    T *widget(const char *name) const
    {
        T *found = page()->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("The page has no %s", name);
        return found;
    }
    bool click(const char *name) const { return clickAsUser(widget<QAbstractButton>(name), name); }
    ZVData *data() const { return m_device->findChild<ZVData *>(); }
    // The writes the unit received, once nothing is pending any more.
    QList<QList<IdValue>> writtenOnceSettled() const;

    ScriptedPrompts *m_prompts = nullptr;
    SimulatedUnits *m_units = nullptr;
    SimulatedUnit *m_unit = nullptr;
    std::unique_ptr<ProcessDriver> m_driver;
    RotavisDevice *m_device = nullptr;
    SubviewMainView *m_view = nullptr;
};

void tst_KM5x0FBLPagesE2e::init()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
    m_units = new SimulatedUnits;
}

void tst_KM5x0FBLPagesE2e::cleanup()
{
    m_driver.reset();
    delete m_units;
    m_units = nullptr;
    ZVDevicePrompts::setInstance(nullptr);
    m_device = nullptr;
    m_view = nullptr;
}

bool tst_KM5x0FBLPagesE2e::scan(const QString &kind, const ProfileEdit &edit)
{
    m_unit = m_units->start(profile(kind, edit));
    if (!m_unit)
        return false;
    m_driver = makeProcessDriver<KM5x0Driver>();
    if (!m_driver->scan() || m_driver->devices().size() != 1)
        return false;
    m_device = m_driver->devices().first();
    const auto shownView = [this] {
        QWidget *shown = m_device->currentWidget();
        auto *found = qobject_cast<SubviewMainView *>(shown);
        return found ? found : (shown ? shown->findChild<SubviewMainView *>() : nullptr);
    };
    if (!QTest::qWaitFor(
                [&] {
                    return m_device->currentState() == RotavisDevice::Ready && shownView();
                },
                20000))
        return false;
    m_view = shownView();
    m_view->window()->resize(1300, 800);
    m_view->window()->show();
    m_unit->clearRequests();
    return true;
}

QList<QList<IdValue>> tst_KM5x0FBLPagesE2e::writtenOnceSettled() const
{
    if (!QTest::qWaitFor(
                [this] { return !writes(m_unit->requests()).isEmpty() && data()->pendingEntryCount() == 0; },
                8000))
        qWarning("the unit received no write, or a change is still pending");
    return writes(m_unit->requests());
}

void tst_KM5x0FBLPagesE2e::valuesAreShownAndNothingIsWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("checked");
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
    QVERIFY(scan(kind));
    for (const QString &name : checked)
        QVERIFY2(widget<QAbstractButton>(name.toLatin1().constData())->isChecked(),
                 qPrintable(name));
    for (QButtonGroup *group : page()->findChildren<QButtonGroup *>()) {
        int count = 0;
        for (QAbstractButton *button : group->buttons())
            count += button->isChecked() ? 1 : 0;
        QVERIFY2(count == 1, qPrintable(group->objectName()));
    }
    for (QWidget *child : page()->findChildren<QWidget *>())
        QVERIFY2(!child->styleSheet().contains(QLatin1String("225, 235, 255")),
                 qPrintable(child->objectName()));
    auto *pitchingUp = widget<QSpinBox>("sbParameterSwashPitchingUpCustomVal");
    QCOMPARE(pitchingUp->maximum(), 100);
    QCOMPARE(pitchingUp->value(), 100);
    QCOMPARE(pitchingUp->toolTip(), QStringLiteral("Value: 0 - 100 (default: 50)"));
    QCOMPARE(widget<QSpinBox>("sbSetupTailPulseCustomVal")->value(), 1000);
    QTest::qWait(1300);
    QCOMPARE(data()->pendingEntryCount(), 0);
    QCOMPARE(writes(m_unit->requests()), QList<QList<IdValue>>());
}

void tst_KM5x0FBLPagesE2e::choicesReachTheUnitInOneWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QList<IdValue>>("written");
    QTest::newRow("65 Hz") << "km5x0-fbl31-setup" << QStringList{"rbSetupSwashFrequ2"}
                           << QList<IdValue>{{0x1000, 2}};
    // The unit holds servo directions no option carries (-1, 1, -1).
    QTest::newRow("nor | rev | nor") << "km5x0-fbl31-servos" << QStringList{"rbSetupSwashServoDir2"}
                                     << QList<IdValue>{{0x1010, 1}, {0x1011, -1}, {0x1012, 1}};
    QTest::newRow("Preset 3") << "km5x0-fbl31-setup" << QStringList{"rbParameterStickDeadband3"}
                              << QList<IdValue>{{0x1098, 3}, {0x10a0, 3}};
    QTest::newRow("deadband 25")
            << "km5x0-fbl31-setup" << QStringList{"sbParameterStickDeadbandCustomVal=25"}
            << QList<IdValue>{{0x109c, 25}, {0x10a4, 25}};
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
    if (kind == QLatin1String("km5x0-fbl31-servos")) {
        kind = QStringLiteral("km5x0-fbl31-setup");
        edit = withValues({{0x1010, -1}, {0x1011, 1}, {0x1012, -1}});
    }
    QVERIFY(scan(kind, edit));
    for (const QString &action : actions) {
        const QStringList parts = action.split(QLatin1Char('='));
        const QByteArray name = parts.first().toLatin1();
        if (parts.size() == 1) {
            QVERIFY(click(name.constData()));
        } else if (name.startsWith("cmb")) {
            auto *list = widget<QComboBox>(name.constData());
            showTabOf(list);
            list->setCurrentText(parts.at(1));
        } else {
            auto *box = widget<QSpinBox>(name.constData());
            showTabOf(box);
            box->setValue(parts.at(1).toInt());
        }
    }
    QCOMPARE(writtenOnceSettled(), QList<QList<IdValue>>{written});
}

// Autostore off: the stored option's cell is tinted; Undo checks it again and sends nothing.
void tst_KM5x0FBLPagesE2e::undoWithoutAutostoreSendsNothing()
{
    QVERIFY(scan(QStringLiteral("km5x0-fbl31-setup")));
    auto *autostore = m_view->findChild<QCheckBox *>(QStringLiteral("chkSaveSettingsAutomatically"));
    if (autostore->isChecked())
        autostore->click();
    QVERIFY(click("rbSetupSwashFrequ2"));
    QCOMPARE(widget("frmSetupOverviewB3")->styleSheet(), CellTint);
    m_view->findChild<QPushButton *>(QStringLiteral("btnUndoPendingSettings"))->click();
    QTRY_VERIFY(widget<QAbstractButton>("rbSetupSwashFrequ3")->isChecked());
    QCOMPARE(widget("frmSetupOverviewB3")->styleSheet(), QString());
    QCOMPARE(data()->pendingEntryCount(), 0);
    QTest::qWait(1300);
    QCOMPARE(writes(m_unit->requests()), QList<QList<IdValue>>());
}

// A new restore point is listed at once under the family's profile; a loaded one writes only
// the value it changes.
void tst_KM5x0FBLPagesE2e::restorePoints()
{
    QVERIFY(scan(QStringLiteral("km5x0-fbl40-setup")));
    auto *list = widget<RestorePointListWidget>("restorePointList");
    QCOMPARE(list->profile(), RestorePoint::KM5x0);
    auto *table = list->findChild<QTableView *>();
    const int before = table->model()->rowCount();
    QVERIFY(click("btnBackupRestoreCreateRestorepoint"));
    QCOMPARE(table->model()->rowCount(), before + 1);

    auto *unit = qobject_cast<ZVDevice *>(m_device);
    QVERIFY(unit);
    RestorePoint point(RestorePoint::KM5x0, unit->serialNumber(), unit->firmwareVersion());
    point.addEntry(0x1000, 2);
    point.addEntry(0x1128, 3);
    m_prompts->answer = true;
    emit list->restorePointSelected(point);
    const QList<QList<IdValue>> onlyItsOwn{{{0x1000, 2}}};
    QCOMPARE(writtenOnceSettled(), onlyItsOwn);
    QVERIFY(widget<QAbstractButton>("rbSetupSwashFrequ2")->isChecked());
}

void tst_KM5x0FBLPagesE2e::customLinksShowTheirPages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("subview");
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
    QVERIFY(scan(kind));
    if (!m_view->subview(subview))
        QSKIP("This build's window has no custom pages");
    auto *label = widget<QLabel>(link.toLatin1().constData());
    emit label->linkActivated(QStringLiteral("whatever"));
    QCOMPARE(m_view->findChild<QScrollArea *>(QStringLiteral("display"))->widget(),
             m_view->subview(subview));
}

// German and back: the range tool tips follow the language, nothing becomes pending.
void tst_KM5x0FBLPagesE2e::germanAndBackWritesNothing()
{
    QVERIFY(scan(QStringLiteral("km5x0-fbl40-ratio1300")));
    auto *bailout = widget<QSpinBox>("sbParameterGovernorBailoutCustomVal");
    QCOMPARE(bailout->toolTip(), QStringLiteral("Value: 10 - 500 (default: 70)"));
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(KM5X0_CATALOGUE)));
    QCoreApplication::installTranslator(&catalogue);
    QTRY_COMPARE(bailout->toolTip(), QStringLiteral("Wert: 10 - 500 (Werkseinstellung: 70)"));
    QCoreApplication::removeTranslator(&catalogue);
    QTRY_COMPARE(bailout->toolTip(), QStringLiteral("Value: 10 - 500 (default: 70)"));
    QCOMPARE(widget<QComboBox>("cmbGovernorG")->currentText(), QStringLiteral("8"));
    QTest::qWait(1300);
    QCOMPARE(data()->pendingEntryCount(), 0);
    QCOMPARE(writes(m_unit->requests()), QList<QList<IdValue>>());
}

// The RnD tab is not among the tabs; on 4.0 it carries the init code and the parameters.
void tst_KM5x0FBLPagesE2e::serviceTabIsHiddenButFilled()
{
    QVERIFY(scan(QStringLiteral("km5x0-fbl40-setup"),
                 [](SimProfile &profile) { profile.application->initCode = 171; }));
    auto *tabs = widget<QTabWidget>("tabWidget");
    QCOMPARE(tabs->indexOf(widget("tabRnD")), -1);
    QCOMPARE(widget<QLabel>("lblRnDInfoInitCode")->text(), QStringLiteral("0x00ab"));
    QVERIFY(widget<QTableView>("tableViewRnDEEPROM")->model()->rowCount() > 0);
}

SERIAL_TEST_MAIN(tst_KM5x0FBLPagesE2e)
#include "tst_km5x0fblpagese2e.moc"
