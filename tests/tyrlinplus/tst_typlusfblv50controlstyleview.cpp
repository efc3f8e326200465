#include "bankpageunit.h"
#include "fbl50unit.h"
#include "formfixture.h"
#include "recordingparent.h"
#include "serialtestmain.h"

#include <typlusfblv50controlstyleview.h>
#include <typlusfblv50mainview.h>
#include <zvdata.h>

#include <QLabel>
#include <QSpinBox>
#include <QtTest>

namespace {

const char Highlight[] = "background-color: rgb(225, 235, 255);";

struct StickRow
{
    const char *spinBox;
    quint16 bank1Id;
};

// The spin boxes and the bank-1 ids they stand for.
const QList<StickRow> StickRows = {
        {"sbCustomRate_Aileron", 10802},    {"sbCustomRate_Elevator", 10803},
        {"sbCustomExpo_Aileron", 10804},    {"sbCustomExpo_Elevator", 10805},
        {"sbCustomExpo_Collective", 10806}, {"sbCustomRate_Rudder", 10807},
        {"sbCustomExpo_Rudder", 10808},
};

QSpinBox *findSpinBox(const QWidget *page, const char *name)
{
    return page->findChild<QSpinBox *>(QLatin1String(name));
}

} // namespace

// The control-style page of each bank on a simulated unit: what it reads and when, what it
// shows, what it writes, and how the main view and the setup page reach it and leave it.
class tst_TYPlusFBLv50ControlStyleView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void showReadsTheBankOnce_data();
    void showReadsTheBankOnce();
    void valuesOutsideTheRangeAreNotWrittenBack();
    void pendingChangeIsHighlighted();
    void changeWritesTheBankId_data();
    void changeWritesTheBankId();
    void changesOfABurstAreWrittenTogether();
    void visitsFromTheSetupPage_data();
    void visitsFromTheSetupPage();
    void headerKeepsItsBankInGerman();
    void unitGoneWhileThePageIsShown();

private:
    FBLv50Device *device() const { return m_unit->device(); }
    ZVData *data() const { return m_unit->data(); }

    std::unique_ptr<BankPageUnit> m_unit;
};

void tst_TYPlusFBLv50ControlStyleView::initTestCase()
{
    m_unit = std::make_unique<BankPageUnit>();
    QVERIFY(m_unit->start());
}

void tst_TYPlusFBLv50ControlStyleView::cleanupTestCase()
{
    m_unit.reset();
}

void tst_TYPlusFBLv50ControlStyleView::showReadsTheBankOnce_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<QString>("header");
    QTest::newRow("bank 1") << 0 << "Control Style - Bank 1";
    QTest::newRow("bank 2") << 1 << "Control Style - Bank 2";
    QTest::newRow("bank 3") << 2 << "Control Style - Bank 3";
}

// The first show reads the bank's seven ids in one request and shows the unit's ranges,
// defaults and values; a second show reads nothing, and nothing shown is written back.
void tst_TYPlusFBLv50ControlStyleView::showReadsTheBankOnce()
{
    QFETCH(int, bank);
    QFETCH(QString, header);
    RecordingParent parent(device());
    TYPlusFBLv50ControlStyleView page(device(), &parent, bank);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_81"))->text(), header);
    m_unit->sim().clearRequests();

    page.show();
    page.hide();
    page.show();

    QCOMPARE(valueReads(m_unit->sim().requests()), QList<IdValue>({{bank * 1000 + 10802, 7}}));
    QCOMPARE(data()->pendingEntryCount(), 0);
    for (const StickRow &row : StickRows)
        QCOMPARE(findSpinBox(&page, row.spinBox)->value(), bankPageValue(row.bank1Id, bank));
    const QSpinBox *collective = findSpinBox(&page, "sbCustomExpo_Collective");
    QCOMPARE(collective->minimum(), -50);
    QCOMPARE(collective->maximum(), 50);
    QCOMPARE(collective->toolTip(), QStringLiteral("Value: -50 - 50 (default: 5)"));
    QCOMPARE(findSpinBox(&page, "sbCustomRate_Rudder")->toolTip(),
             QStringLiteral("Value: 10 - 125 (default: 80)"));
    QVERIFY(parent.switches.isEmpty());
}

// A unit's value beyond its own range shows as the nearest the box can hold; the box's own
// correction is not a change of the user's.
void tst_TYPlusFBLv50ControlStyleView::valuesOutsideTheRangeAreNotWrittenBack()
{
    Fbl50Unit unit([](SimProfile &profile) {
        giveBankPageParameters(profile);
        for (SimParameter &parameter : profile.application->parameters) {
            if (parameter.id == 11802)
                parameter.value = 150;
            if (parameter.id == 11806)
                parameter.value = -60;
        }
    });
    QVERIFY(unit.start());
    TYPlusFBLv50ControlStyleView page(unit.device(), nullptr, 1);
    page.show();
    QCOMPARE(findSpinBox(&page, "sbCustomRate_Aileron")->value(), 125);
    QCOMPARE(findSpinBox(&page, "sbCustomExpo_Collective")->value(), -50);
    QCOMPARE(unit.device()->findChild<ZVData *>()->pendingEntryCount(), 0);
    // Reported again outside a read, as after a write of another page.
    emit unit.device()->entryChanged(ZVDataEntry(11802, 0, 10, 125, 85, 5, 5));
    QCOMPARE(findSpinBox(&page, "sbCustomRate_Aileron")->value(), 10);
    QCOMPARE(unit.device()->findChild<ZVData *>()->pendingEntryCount(), 0);
}

// Marked while the unit still holds another value, unmarked once it was stored.
void tst_TYPlusFBLv50ControlStyleView::pendingChangeIsHighlighted()
{
    TYPlusFBLv50ControlStyleView page(device(), nullptr, 2);
    QSpinBox *rate = findSpinBox(&page, "sbCustomRate_Elevator");
    const int requests = m_unit->sim().requestCount();

    emit device()->entryChanged(ZVDataEntry(12803, 0, 10, 125, 85, 90, 85));
    QCOMPARE(rate->value(), 90);
    QCOMPARE(rate->styleSheet(), QString::fromLatin1(Highlight));

    emit device()->entryChanged(ZVDataEntry(12803, 0, 10, 125, 85, 90, 90));
    QCOMPARE(rate->styleSheet(), QString());
    // Another bank's id is not this page's.
    emit device()->entryChanged(ZVDataEntry(11803, 0, 10, 125, 85, 70, 85));
    QCOMPARE(rate->value(), 90);
    QCOMPARE(m_unit->sim().requestCount(), requests);
}

void tst_TYPlusFBLv50ControlStyleView::changeWritesTheBankId_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<int>("id");
    QTest::newRow("bank 2 aileron rate") << 1 << "sbCustomRate_Aileron" << 11802;
    QTest::newRow("bank 1 elevator rate") << 0 << "sbCustomRate_Elevator" << 10803;
    QTest::newRow("bank 3 aileron expo") << 2 << "sbCustomExpo_Aileron" << 12804;
    QTest::newRow("bank 1 elevator expo") << 0 << "sbCustomExpo_Elevator" << 10805;
    QTest::newRow("bank 2 collective expo") << 1 << "sbCustomExpo_Collective" << 11806;
    QTest::newRow("bank 3 rudder rate") << 2 << "sbCustomRate_Rudder" << 12807;
    QTest::newRow("bank 2 rudder expo") << 1 << "sbCustomExpo_Rudder" << 11808;
}

// A step of the user's is written to the bank's id by autostore, and comes back unmarked.
void tst_TYPlusFBLv50ControlStyleView::changeWritesTheBankId()
{
    QFETCH(int, bank);
    QFETCH(QString, spinBox);
    QFETCH(int, id);
    TYPlusFBLv50ControlStyleView page(device(), nullptr, bank);
    page.show();
    QSpinBox *box = findSpinBox(&page, qPrintable(spinBox));
    const int shown = box->value();

    QCOMPARE(writesOfAStepUp(box, m_unit->sim(), data()),
             QList<QList<IdValue>>({{{id, shown + 1}}}));
    QCOMPARE(box->value(), shown + 1);
    QCOMPARE(box->styleSheet(), QString());
}

// Changes made within the autostore delay go to the unit in one write.
void tst_TYPlusFBLv50ControlStyleView::changesOfABurstAreWrittenTogether()
{
    TYPlusFBLv50ControlStyleView page(device(), nullptr, 0);
    page.show();
    QSpinBox *aileron = findSpinBox(&page, "sbCustomExpo_Aileron");
    QSpinBox *rudder = findSpinBox(&page, "sbCustomExpo_Rudder");
    const int aileronShown = aileron->value();
    const int rudderShown = rudder->value();
    m_unit->sim().clearRequests();

    QTest::keyClick(aileron, Qt::Key_Down);
    QTest::keyClick(rudder, Qt::Key_Up);
    QTest::keyClick(rudder, Qt::Key_Up);

    QTRY_VERIFY(!writes(m_unit->sim().requests()).isEmpty());
    QTRY_COMPARE(data()->pendingEntryCount(), 0);
    QCOMPARE(writes(m_unit->sim().requests()),
             QList<QList<IdValue>>({{{10804, aileronShown - 1}, {10808, rudderShown + 2}}}));
}

void tst_TYPlusFBLv50ControlStyleView::visitsFromTheSetupPage_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("subview");
    QTest::addColumn<int>("firstId");
    QTest::addColumn<int>("presetPoint");
    QTest::newRow("bank 1") << "lblParameterOverviewBCustom" << 2 << 10802 << 1;
    QTest::newRow("bank 2") << "lblParameterOverviewBCustom_2" << 3 << 11802 << 22;
    QTest::newRow("bank 3") << "lblParameterOverviewBCustom_3" << 4 << 12802 << 25;
}

// Row B's link of a bank opens that bank's page, which reads its ids once per visit; going
// back re-reads the bank's control-style preset, and the next visit reads the ids again.
void tst_TYPlusFBLv50ControlStyleView::visitsFromTheSetupPage()
{
    QFETCH(QString, link);
    QFETCH(int, subview);
    QFETCH(int, firstId);
    QFETCH(int, presetPoint);
    TYPlusFBLv50MainView main(device(), nullptr);
    main.show();
    ZVDeviceView *setupPage = main.subview(TYPlusFBLv50MainView::EasySetup);
    ZVDeviceView *page = main.subview(subview);
    QVERIFY(qobject_cast<TYPlusFBLv50ControlStyleView *>(page));

    for (int visit = 0; visit < 2; ++visit) {
        m_unit->sim().clearRequests();
        activateLink(setupPage, qPrintable(link), "customControlBehavior");
        QCOMPARE(main.shownSubview(), page);
        QVERIFY(page->isVisible());
        main.hide();
        main.show();
        QCOMPARE(valueReads(m_unit->sim().requests()), QList<IdValue>({{firstId, 7}}));
        QVERIFY(presetReads(m_unit->sim().requests()).isEmpty());

        m_unit->sim().clearRequests();
        activateLink(page, "lblBack", "mainView");
        QCOMPARE(main.shownSubview(), setupPage);
        QCOMPARE(presetReads(m_unit->sim().requests()), QList<IdValue>({{3, presetPoint}}));
        QVERIFY(valueReads(m_unit->sim().requests()).isEmpty());
    }
}

// After a change of language the bank-3 page still names bank 3, and every text the page and
// its form set has its German translation.
void tst_TYPlusFBLv50ControlStyleView::headerKeepsItsBankInGerman()
{
    TYPlusFBLv50ControlStyleView page(device(), nullptr, 2);
    const auto *header = page.findChild<QLabel *>(QStringLiteral("label_81"));
    const GermanShow shown = showInGerman(&page, header,
                                          {QStringLiteral("TYPlusFBLv50ControlStyleView"),
                                           QStringLiteral("TYPlusFBLv50ControlStyleWidget")});

    QVERIFY(shown.header.endsWith(QLatin1String(" 3")));
    QVERIFY(shown.header != QLatin1String("Control Style - Bank 3"));
    QCOMPARE(header->text(), QStringLiteral("Control Style - Bank 3"));
    QCOMPARE(shown.looked.size(), 2);
    QVERIFY2(shown.untranslated.isEmpty(), qPrintable(shown.untranslated.join(" | ")));
}

// The device deletes its main view after itself: the page taken out of the view then reads
// no preset from the device that is gone.
void tst_TYPlusFBLv50ControlStyleView::unitGoneWhileThePageIsShown()
{
    auto unit = std::make_unique<Fbl50Unit>(&giveBankPageParameters, [](ZVDevice *device) {
        return new TYPlusFBLv50MainView(device, nullptr);
    });
    QVERIFY(unit->start());
    auto *main = qobject_cast<TYPlusFBLv50MainView *>(unit->mainView());
    QVERIFY(main);
    QPointer<ZVDeviceView> page = main->subview(TYPlusFBLv50MainView::ControlStyleBank2);
    main->switchSubview(TYPlusFBLv50MainView::ControlStyleBank2);
    main->show();
    QVERIFY(page->isVisible());
    const QPointer<ZVDeviceView> mainView = main;

    delete unit->device();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!mainView);
    QVERIFY(!page);
    unit.reset();
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50ControlStyleView)

#include "tst_typlusfblv50controlstyleview.moc"
