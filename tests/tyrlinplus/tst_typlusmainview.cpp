// The FBL 3.2-4.2 main views against a simulated FBL 4.x unit: sub-view switching, the
// pending-changes bar with autostore, save and undo, the update notice and ownership.
#include "formcheck.h"
#include "messagecapture.h"
#include "pageunit.h"
#include "serialtestmain.h"
#include "typlusforms.h"

#include <rotavisdeviceconfig.h>
#include <typluscustomcontrolbehaveview.h>
#include <typlusfblmainviews.h>

#include <QCheckBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollArea>

#include <functional>

// This lets a view factory be a column of QTest data rows.
Q_DECLARE_METATYPE(std::function<TYPlusMainView *(ZVDevice *)>)

namespace {

using MainViewFactory = std::function<TYPlusMainView *(ZVDevice *)>;

// Until the generation's setup pages exist, a plain page stands in as sub-view 0.
template<class View>
class WithSetupPage : public View
{
public:
    // The real view is built with no parent. A TestPage, parented to the view and so deleted with
    // it, becomes the EasySetup sub-view and is shown at once, so every test starts on that page.
    explicit WithSetupPage(ZVDevice *device)
        : View(device, nullptr)
    {
        setupPage = new TestPage(device, this);
        this->setSubview(TYPlusMainView::EasySetup, setupPage);
        this->switchSubview(TYPlusMainView::EasySetup);
    }
    TestPage *setupPage;
};

template<class View>
MainViewFactory factory()
{
    // Each call returns a new wrapped view. This lets data rows choose the generation while
    // MainView stays the same.
    return [](ZVDevice *device) {
        return new WithSetupPage<View>(device);
    };
}

// MainView pairs a simulated unit with a view made for its device. start returns false without a
// view when the unit does not start, and uses the FBL 4.2 view by default.
struct MainView
{
    bool start(const MainViewFactory &create = factory<TYPlusFBLv42MainView>())
    {
        if (!unit.start())
            return false;
        view.reset(create(unit.device()));
        return true;
    }
    template<class T>
    T *child(const char *name) const
    {
        // The child is found by object name anywhere under the view; the result is null when no
        // child has that name.
        return view->findChild<T *>(QLatin1String(name));
    }
    bool autostoreSetting() const
    {
        // This reads the device's stored config, so it shows what the checkbox saved, not the
        // checkbox itself. An absent key reads as false.
        return unit.device()->config().value(QStringLiteral("autostore")).toBool();
    }

    // unit is declared before view, so view is destroyed first, while the unit's device still
    // exists.
    PageUnit unit;
    QScopedPointer<TYPlusMainView> view;
};

} // namespace

class tst_TYPlusMainView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheSetupPageAndSwitches();
    void undefinedIndexLogsAndShowsTheSetupPage_data();
    void undefinedIndexLogsAndShowsTheSetupPage();
    void switchingToTheShownPageKeepsIt();
    void customPageBackLinkReturns();
    void countFollowsTheDevice();
    void tickingAutostoreWritesPendingAtOnce();
    void untickingAutostoreStoresFalseAndWritesNothing();
    void saveAndUndo();
    void showingFollowsTheSetting_data();
    void showingFollowsTheSetting();
    void updateNotice_data();
    void updateNotice();
    void subviewsAreDeletedWithTheView();
    void languageChangeKeepsTheShownPage();
};

void tst_TYPlusMainView::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.device.debug=true"));
}

void tst_TYPlusMainView::showsTheSetupPageAndSwitches()
{
    MainView main;
    QVERIFY(main.start());
    auto *display = main.child<QScrollArea>("display");
    // The scroll area holds the sub-view itself, and no child named scrollAreaWidgetContents
    // remains under the view.
    QCOMPARE(display->widget(), main.view->subview(TYPlusMainView::EasySetup));
    QVERIFY(!main.child<QWidget>("scrollAreaWidgetContents"));

    main.view->switchSubview(TYPlusMainView::CustomControlBehave);
    QVERIFY(qobject_cast<TYPlusCustomControlBehaveView *>(display->widget()));
}

void tst_TYPlusMainView::undefinedIndexLogsAndShowsTheSetupPage_data()
{
    QTest::addColumn<MainViewFactory>("create");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    // Both indexes are out of range for each generation, and the expected warning names the
    // concrete view class.
    QTest::newRow("FBL 4.2, 4") << factory<TYPlusFBLv42MainView>() << 4
                                << "Warning: TYPlusFBLv42MainView::switchSubview undefined index 4";
    QTest::newRow("FBL 4.2, -1")
            << factory<TYPlusFBLv42MainView>() << -1
            << "Warning: TYPlusFBLv42MainView::switchSubview undefined index -1";
    QTest::newRow("FBL 4.1, 4") << factory<TYPlusFBLv41MainView>() << 4
                                << "Warning: TYPlusFBLv41MainView::switchSubview undefined index 4";
    QTest::newRow("FBL 4.0, -1")
            << factory<TYPlusFBLv40MainView>() << -1
            << "Warning: TYPlusFBLv40MainView::switchSubview undefined index -1";
    QTest::newRow("FBL 3.2, 4") << factory<TYPlusFBLv32MainView>() << 4
                                << "Warning: TYPlusFBLv32MainView::switchSubview undefined index 4";
}

void tst_TYPlusMainView::undefinedIndexLogsAndShowsTheSetupPage()
{
    QFETCH(MainViewFactory, create);
    QFETCH(int, index);
    QFETCH(QString, line);
    MainView main;
    QVERIFY(main.start(create));
    // Switching away first means the fallback to EasySetup is a real change, not the start state.
    main.view->switchSubview(TYPlusMainView::CustomControlBehave);

    // Capturing starts just before the bad switch. The comparison then demands that this switch
    // logs exactly one line.
    MessageCapture capture;
    main.view->switchSubview(index);
    QCOMPARE(capture.lines(), QStringList{line});
    QCOMPARE(main.child<QScrollArea>("display")->widget(),
             main.view->subview(TYPlusMainView::EasySetup));
}

void tst_TYPlusMainView::switchingToTheShownPageKeepsIt()
{
    MainView main;
    QVERIFY(main.start());
    // The view is shown so that the check on isVisible after the second switch means something.
    main.view->show();
    main.view->switchSubview(TYPlusMainView::CustomControlBehave);
    ZVDeviceView *custom = main.view->subview(TYPlusMainView::CustomControlBehave);
    // Switching again to the sub-view already shown must keep the same widget and keep it visible.
    main.view->switchSubview(TYPlusMainView::CustomControlBehave);
    QCOMPARE(main.child<QScrollArea>("display")->widget(), custom);
    QVERIFY(custom->isVisible());
}

void tst_TYPlusMainView::customPageBackLinkReturns()
{
    MainView main;
    QVERIFY(main.start());
    main.view->switchSubview(TYPlusMainView::CustomControlBehave);
    // The back label's link with "mainView" returns the display to the EasySetup page.
    emit main.child<QLabel>("lblBack")->linkActivated(QStringLiteral("mainView"));
    QCOMPARE(main.child<QScrollArea>("display")->widget(),
             main.view->subview(TYPlusMainView::EasySetup));
}

void tst_TYPlusMainView::countFollowsTheDevice()
{
    MainView main;
    QVERIFY(main.start());
    auto *count = main.child<QLabel>("lblPendingSettingsCount");
    QCOMPARE(count->text(), QStringLiteral("0"));
    // Two pending values, for ids 235 and 236, give "2"; undoing them brings the count back to
    // "0".
    main.unit.data->setValues({{235, 90}, {236, 91}});
    QCOMPARE(count->text(), QStringLiteral("2"));
    main.unit.data->undoPendingEntries();
    QCOMPARE(count->text(), QStringLiteral("0"));
}

void tst_TYPlusMainView::tickingAutostoreWritesPendingAtOnce()
{
    MainView main;
    QVERIFY(main.start());
    main.view->show();
    // Three pending values are set, and ticking autostore must send them to the unit in a single
    // write.
    main.unit.data->setValues({{235, 90}, {237, 40}, {240, 100}});
    QCOMPARE(main.unit.data->pendingEntryCount(), 3);

    main.child<QCheckBox>("chkSaveSettingsAutomatically")->click();
    QCOMPARE(main.unit.data->pendingEntryCount(), 0);
    QCOMPARE(main.unit.takeWrites(), 1);
    QVERIFY(main.autostoreSetting());
    QVERIFY(main.child<QPushButton>("btnSavePendingSettings")->isHidden());
    QVERIFY(main.child<QPushButton>("btnUndoPendingSettings")->isHidden());
    QCOMPARE(main.child<QLabel>("lblPendingSettingsCount")->text(), QStringLiteral("0"));
    int onUnit = 0;
    // The value 40 given to id 237 is expected back from the simulated unit's parameter 0x0404, so
    // the write reached the unit.
    main.unit.sim.unit.withState(
            [&](SimUnitState &state) { onUnit = state.parameters().value(0x0404); });
    QCOMPARE(onUnit, 40);
}

void tst_TYPlusMainView::untickingAutostoreStoresFalseAndWritesNothing()
{
    MainView main;
    QVERIFY(main.start());
    main.view->show();
    auto *autostore = main.child<QCheckBox>("chkSaveSettingsAutomatically");
    autostore->click();
    QVERIFY(main.autostoreSetting());
    // Writes from the tick are drained, so the count below covers only what happens after the
    // untick.
    main.unit.takeWrites();
    main.unit.data->setValue(235, 95);
    // The untick comes before the autostore delay is up.
    autostore->click();
    QVERIFY(!main.autostoreSetting());
    QVERIFY(!main.child<QPushButton>("btnSavePendingSettings")->isHidden());
    QVERIFY(!main.child<QPushButton>("btnUndoPendingSettings")->isHidden());
    // The change to id 235 stays pending and is not written.
    QCOMPARE(main.unit.data->pendingEntryCount(), 1);
    QCOMPARE(main.unit.takeWrites(), 0);
}

void tst_TYPlusMainView::saveAndUndo()
{
    MainView main;
    QVERIFY(main.start());
    main.view->show();
    // Id 241 is set to 60 and undone, which restores 50 with no write. Setting 61 and saving then
    // empties the pending list with one write.
    main.unit.data->setValue(241, 60);
    main.child<QPushButton>("btnUndoPendingSettings")->click();
    QCOMPARE(main.unit.data->entryById(241).value(), 50);
    QCOMPARE(main.unit.takeWrites(), 0);

    main.unit.data->setValue(241, 61);
    main.child<QPushButton>("btnSavePendingSettings")->click();
    QCOMPARE(main.unit.data->pendingEntryCount(), 0);
    QCOMPARE(main.unit.takeWrites(), 1);
}

void tst_TYPlusMainView::showingFollowsTheSetting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("tickedBefore");
    QTest::addColumn<bool>("ticked");
    // An absent setting means unticked. Otherwise the stored setting, not the box's earlier state,
    // decides the state after show.
    QTest::newRow("absent") << QVariant() << false << false;
    QTest::newRow("false, box ticked") << QVariant(false) << true << false;
    QTest::newRow("true, box unticked") << QVariant(true) << false << true;
    QTest::newRow("true, box ticked") << QVariant(true) << true << true;
}

void tst_TYPlusMainView::showingFollowsTheSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, tickedBefore);
    QFETCH(bool, ticked);
    MainView main;
    QVERIFY(main.start());
    if (setting.isValid()) {
        RotavisDeviceConfig config = main.unit.device()->config();
        config.setValue(QStringLiteral("autostore"), setting);
        main.unit.device()->setConfig(config);
    }
    auto *autostore = main.child<QCheckBox>("chkSaveSettingsAutomatically");
    {
        // Signals are blocked so that setting the box before show does not reach the view and
        // store a setting.
        const QSignalBlocker quiet(autostore);
        autostore->setChecked(tickedBefore);
    }
    main.view->show();
    QCOMPARE(autostore->isChecked(), ticked);
    QCOMPARE(main.autostoreSetting(), ticked);
    // The save button is expected hidden only when showing turns an unticked box into a ticked
    // one.
    QCOMPARE(main.child<QPushButton>("btnSavePendingSettings")->isHidden(),
             ticked && ticked != tickedBefore);
}

void tst_TYPlusMainView::updateNotice_data()
{
    QTest::addColumn<MainViewFactory>("create");
    QTest::addColumn<int>("firmwareMinor");
    QTest::addColumn<bool>("shown");
    QTest::newRow("FBL 3.2 at 3.2.0") << factory<TYPlusFBLv32MainView>() << 2 << false;
    QTest::newRow("FBL 3.2 at 3.1.0") << factory<TYPlusFBLv32MainView>() << 1 << true;
    QTest::newRow("FBL 3.2 at 3.0.0") << factory<TYPlusFBLv32MainView>() << 0 << true;
    QTest::newRow("FBL 4.0") << factory<TYPlusFBLv40MainView>() << 0 << false;
    QTest::newRow("FBL 4.1") << factory<TYPlusFBLv41MainView>() << 1 << false;
    QTest::newRow("FBL 4.2") << factory<TYPlusFBLv42MainView>() << 0 << false;
}

void tst_TYPlusMainView::updateNotice()
{
    QFETCH(MainViewFactory, create);
    QFETCH(int, firmwareMinor);
    MainView main;
    QVERIFY(main.unit.start());
    // The firmware version is set before the view is created. Only the FBL 3.2 view is expected to
    // show the notice, and only for minors below 2.
    main.unit.device()->setFirmwareVersion(3, ushort(firmwareMinor), 0);
    main.view.reset(create(main.unit.device()));
    QTEST(!main.child<QFrame>("frmUpdateNoticeBox")->isHidden(), "shown");
}

void tst_TYPlusMainView::subviewsAreDeletedWithTheView()
{
    MainView main;
    QVERIFY(main.start());
    // QPointer becomes null when its object is deleted. Resetting the view must delete both the
    // shown and the hidden sub-view.
    QPointer<ZVDeviceView> shown = main.view->subview(TYPlusMainView::EasySetup);
    QPointer<ZVDeviceView> hidden = main.view->subview(TYPlusMainView::CustomControlBehave);
    QVERIFY(shown && hidden);
    main.view.reset();
    QVERIFY(!shown);
    QVERIFY(!hidden);
}

void tst_TYPlusMainView::languageChangeKeepsTheShownPage()
{
    MainView main;
    QVERIFY(main.start());
    main.view->switchSubview(TYPlusMainView::CustomControlBehave);
    main.unit.data->setValue(238, 44);
    {
        // The German catalogues apply only inside this block, and the texts must change while they
        // do.
        GermanCatalogues german(TYPlusForms::cataloguePrefixes());
        QCOMPARE(main.child<QPushButton>("btnSavePendingSettings")->text(),
                 QStringLiteral("Jetzt speichern"));
        QCOMPARE(main.child<QLabel>("lblUpdateInformation")->text(),
                 QStringLiteral("Aktualisierungshinweis"));
    }
    // After the language change, the custom page is still shown and the pending count from id 238
    // is kept.
    QCOMPARE(main.child<QScrollArea>("display")->widget(),
             main.view->subview(TYPlusMainView::CustomControlBehave));
    QCOMPARE(main.child<QLabel>("lblPendingSettingsCount")->text(), QStringLiteral("1"));
}

SERIAL_TEST_MAIN(tst_TYPlusMainView)
#include "tst_typlusmainview.moc"
