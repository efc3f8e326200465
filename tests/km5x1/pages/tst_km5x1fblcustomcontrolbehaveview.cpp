// The KM5x1 custom control-behaviour page against a simulated FBL 4.x unit: the status of
// id 234, the spin boxes of ids 235-241, values outside the form's ranges and the back link.
#include "custompagefixture.h"
#include "custompagetables.h"
#include "serialtestmain.h"

#include <km5x1fblcustomcontrolbehaveview.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

using Page = CustomPageFixture<KM5x1_FBL_CustomControlBehaveView>;

} // namespace

// Every test builds its own Page and checks start() first, so no state carries over; values set on
// unit.data act as the unit's side, while pendingEntryCount() and takeWrites() show what the page
// queued and what it wrote.
class tst_KM5x1FBLCustomControlBehaveView : public QObject
{
    Q_OBJECT

private slots:
    void showsTheUnitsValuesAndWritesNothing();
    void status_data();
    void status();
    void activateSelectsTheCustomBehaviourOnly();
    void spinBoxWritesItsId_data();
    void spinBoxWritesItsId();
    void rateBelowTheRangeShowsTheBound();
    void otherIdsChangeNothing();
    void backLinkShowsTheSetupPage();
};

void tst_KM5x1FBLCustomControlBehaveView::showsTheUnitsValuesAndWritesNothing()
{
    Page page;
    QVERIFY(page.start());
    // The spin box rows below map these boxes to ids 235, 239 and 241, so 85, 5 and 50 are the
    // default fixture's values for those ids.
    QCOMPARE(page.child<QSpinBox>("sbCustomRate_Aileron")->value(), 85);
    QCOMPARE(page.child<QSpinBox>("sbCustomExpo_Collective")->value(), 5);
    QCOMPARE(page.child<QSpinBox>("sbCustomExpo_Rudder")->value(), 50);
    // Filling the boxes from the unit must not count as an edit: nothing is queued and nothing is
    // sent.
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.unit.takeWrites(), 0);
}

void tst_KM5x1FBLCustomControlBehaveView::status_data()
{
    CustomPageTables::addStatusRows();
}

void tst_KM5x1FBLCustomControlBehaveView::status()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    Page page(stored);
    QVERIFY(page.start());
    // Id 234 is changed after start, so the status has to follow live updates and not only the
    // value read at start-up.
    page.unit.data->setValue(234, chosen);

    CustomPageTables::checkStatus(page.view.data(), QStringLiteral("lblCustomControlBehaveStatus"),
                                  QStringLiteral("btnCustomControlBehaveActivate"));
}

void tst_KM5x1FBLCustomControlBehaveView::activateSelectsTheCustomBehaviourOnly()
{
    Page page(2);
    QVERIFY(page.start());
    // With id 234 at 2, activating sets it to 0 and queues just that one entry, and the label
    // reads Pending until the entry is written.
    page.child<QPushButton>("btnCustomControlBehaveActivate")->click();
    QCOMPARE(page.current(234), 0);
    QCOMPARE(page.unit.data->pendingEntryCount(), 1);
    QCOMPARE(page.child<QLabel>("lblCustomControlBehaveStatus")->text(), QStringLiteral("Pending"));
}

void tst_KM5x1FBLCustomControlBehaveView::spinBoxWritesItsId_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    // The rows cover ids 235 to 241, and values such as -50 and 0 must reach the unit unchanged;
    // each value differs from the start values checked above, so setValue really changes the box.
    QTest::newRow("aileron rate") << "sbCustomRate_Aileron" << 235 << 110;
    QTest::newRow("elevator rate") << "sbCustomRate_Elevator" << 236 << 60;
    QTest::newRow("aileron expo") << "sbCustomExpo_Aileron" << 237 << 12;
    QTest::newRow("elevator expo") << "sbCustomExpo_Elevator" << 238 << 125;
    QTest::newRow("collective expo") << "sbCustomExpo_Collective" << 239 << -50;
    QTest::newRow("rudder rate") << "sbCustomRate_Rudder" << 240 << 125;
    QTest::newRow("rudder expo") << "sbCustomExpo_Rudder" << 241 << 0;
}

void tst_KM5x1FBLCustomControlBehaveView::spinBoxWritesItsId()
{
    QFETCH(QString, box);
    QFETCH(int, id);
    QFETCH(int, value);
    Page page;
    QVERIFY(page.start());
    page.view->findChild<QSpinBox *>(box)->setValue(value);
    QCOMPARE(page.current(quint16(id)), value);
    QCOMPARE(page.unit.data->pendingEntryCount(), 1);
    // The light blue background marks a box whose value is queued but not yet written.
    QCOMPARE(page.view->findChild<QSpinBox *>(box)->styleSheet(),
             QStringLiteral("background-color: rgb(225, 235, 255);"));

    // The spy exists before writePendingEntries() so a synchronous entryChanged is not missed; if
    // none has arrived, wait() gives an asynchronous write up to 5 s.
    QSignalSpy written(page.unit.data, &ZVData::entryChanged);
    page.unit.data->writePendingEntries();
    QVERIFY(!written.isEmpty() || written.wait(5000));
    // Once the single queued entry has been written, the box loses its pending colour.
    QCOMPARE(page.unit.takeWrites(), 1);
    QCOMPARE(page.view->findChild<QSpinBox *>(box)->styleSheet(), QString());
}

// A rate of 5 is below the form's range: the box shows 10, and showing it writes nothing.
void tst_KM5x1FBLCustomControlBehaveView::rateBelowTheRangeShowsTheBound()
{
    // The fixture is built with 3 and 5; the check below shows that id 235 then holds 5.
    Page page(3, 5);
    QVERIFY(page.start());
    QCOMPARE(page.child<QSpinBox>("sbCustomRate_Aileron")->value(), 10);
    // Id 235 still reads 5, so the clamping done by the box did not flow back to the unit.
    QCOMPARE(page.current(235), 5);
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.unit.takeWrites(), 0);
}

void tst_KM5x1FBLCustomControlBehaveView::otherIdsChangeNothing()
{
    Page page;
    QVERIFY(page.start());
    const QStringList before = CustomPageTables::spinBoxStates(page.view.data());
    const QString status = page.child<QLabel>("lblCustomControlBehaveStatus")->text();

    // 233 and 242 are the ids just outside 234 to 241, so neither may move a box or the status
    // label.
    page.unit.data->setValue(233, 1);
    page.unit.data->setValue(242, 2);

    QCOMPARE(CustomPageTables::spinBoxStates(page.view.data()), before);
    QCOMPARE(page.child<QLabel>("lblCustomControlBehaveStatus")->text(), status);
}

void tst_KM5x1FBLCustomControlBehaveView::backLinkShowsTheSetupPage()
{
    Page page;
    QVERIFY(page.start());
    // The link text is arbitrary: whatever it names, the page asks its parent for exactly one
    // switch, to index 0.
    emit page.child<QLabel>("lblBack")->linkActivated(QStringLiteral("somewhereElse"));
    QCOMPARE(page.parent->switches, QList<int>({0}));
}

SERIAL_TEST_MAIN(tst_KM5x1FBLCustomControlBehaveView)
#include "tst_km5x1fblcustomcontrolbehaveview.moc"
