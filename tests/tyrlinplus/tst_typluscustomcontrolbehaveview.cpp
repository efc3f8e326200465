// The custom control-behaviour page against a simulated FBL 4.x unit: the status of id 234,
// the spin boxes of ids 235-241 with their highlight, the curves and the back link.
#include "custompagefixture.h"
#include "custompagetables.h"
#include "formcheck.h"
#include "serialtestmain.h"
#include "typlusforms.h"

#include <typluscustomcontrolbehaveview.h>
#include <zvmonitor.h>

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

using Page = CustomPageFixture<TYPlusCustomControlBehaveView>;

} // namespace

// Every slot builds its own Page and needs start() to succeed before it looks up any child widget.
class tst_TYPlusCustomControlBehaveView : public QObject
{
    Q_OBJECT

private slots:
    void showsTheUnitsValuesAndWritesNothing();
    void status_data();
    void status();
    void activateSelectsTheCustomBehaviourOnly();
    void pendingValueIsHighlightedUntilWritten();
    void userValueBecomesPending();
    void rateAbove100DrawsAs100();
    void otherIdsChangeNothing();
    void backLinkShowsTheSetupPage();
    void languageChangeShowsTheStatusAgain();
};

void tst_TYPlusCustomControlBehaveView::showsTheUnitsValuesAndWritesNothing()
{
    Page page;
    QVERIFY(page.start());
    QCOMPARE(page.child<QSpinBox>("sbCustomRate_Aileron")->value(), 85);
    QCOMPARE(page.child<QSpinBox>("sbCustomRate_Elevator")->value(), 85);
    QCOMPARE(page.child<QSpinBox>("sbCustomExpo_Aileron")->value(), 30);
    QCOMPARE(page.child<QSpinBox>("sbCustomExpo_Elevator")->value(), 30);
    QCOMPARE(page.child<QSpinBox>("sbCustomExpo_Collective")->value(), 5);
    QCOMPARE(page.child<QSpinBox>("sbCustomRate_Rudder")->value(), 80);
    // The curve check below uses the rudder's rate 80 and expo 50: (75·100 + 50·100)·80/12500 =
    // 12500·80/12500 = 80, so at input 100 the curve reaches the rate.
    QCOMPARE(page.child<QSpinBox>("sbCustomExpo_Rudder")->value(), 50);
    // The curves follow the values shown.
    QCOMPARE(page.child<ZVMonitor>("zVMonitor_3")->calcValue(0, 100),
             (75 * 100 + 50 * 100) * 80 / 12500);
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    // Both counts at zero show that loading the page neither queued a change nor sent anything to
    // the unit.
    QCOMPARE(page.unit.takeWrites(), 0);
}

void tst_TYPlusCustomControlBehaveView::status_data()
{
    // The rows come from the shared table and supply the stored and chosen columns that status()
    // fetches.
    CustomPageTables::addStatusRows();
}

void tst_TYPlusCustomControlBehaveView::status()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    // The fixture starts from stored, and id 234 is moved to chosen only after start(), so the
    // label and button must follow a change arriving from the unit, not just the value present
    // when the page was built.
    Page page(stored);
    QVERIFY(page.start());
    page.unit.data->setValue(234, chosen);

    CustomPageTables::checkStatus(page.view.data(), QStringLiteral("lblCustomControlBehaveStatus"),
                                  QStringLiteral("btnCustomControlBehaveActivate"));
}

void tst_TYPlusCustomControlBehaveView::activateSelectsTheCustomBehaviourOnly()
{
    // With 3 stored, the click must set id 234 to 0 and leave exactly one pending entry, so no
    // other id is touched.
    Page page(3);
    QVERIFY(page.start());
    page.child<QPushButton>("btnCustomControlBehaveActivate")->click();
    QCOMPARE(page.current(234), 0);
    QCOMPARE(page.unit.data->pendingEntryCount(), 1);
    QVERIFY(page.unit.data->entryById(234).isModified());
}

void tst_TYPlusCustomControlBehaveView::pendingValueIsHighlightedUntilWritten()
{
    Page page;
    QVERIFY(page.start());
    auto *rate = page.child<QSpinBox>("sbCustomRate_Aileron");
    // Setting 235 from the unit side makes it pending: the spin box shows 110 at once and gets the
    // light-blue background.
    page.unit.data->setValue(235, 110);
    QCOMPARE(rate->value(), 110);
    QCOMPARE(rate->styleSheet(), QStringLiteral("background-color: rgb(225, 235, 255);"));

    // The spy is attached before writePendingEntries() so that the entryChanged emitted by the
    // write is caught; afterwards the value stays 110, the background is cleared and exactly one
    // write reached the unit.
    QSignalSpy written(page.unit.data, &ZVData::entryChanged);
    page.unit.data->writePendingEntries();
    QVERIFY(!written.isEmpty());
    QCOMPARE(rate->value(), 110);
    QCOMPARE(rate->styleSheet(), QString());
    QCOMPARE(page.unit.takeWrites(), 1);
}

void tst_TYPlusCustomControlBehaveView::userValueBecomesPending()
{
    Page page;
    QVERIFY(page.start());
    // An edit in the widget goes into the unit as a pending value: 239 reads -12 while its
    // original value stays 5, and a negative expo is accepted.
    page.child<QSpinBox>("sbCustomExpo_Collective")->setValue(-12);
    QCOMPARE(page.current(239), -12);
    QCOMPARE(page.unit.data->entryById(239).value(ZVDataEntry::OriginalValue), 5);
    QCOMPARE(page.unit.data->pendingEntryCount(), 1);
}

void tst_TYPlusCustomControlBehaveView::rateAbove100DrawsAs100()
{
    Page page;
    QVERIFY(page.start());
    auto *rate = page.child<QSpinBox>("sbCustomRate_Elevator");
    auto *monitor = page.child<ZVMonitor>("zVMonitor_6");
    // The curve is sampled at rate 100 over x = -150..150, which is 301 points, stored so that x
    // maps to index x + 150; for example, x = -150 goes to index 0.
    rate->setValue(100);
    QVector<int> at100;
    for (int x = -150; x <= 150; ++x)
        at100.append(monitor->calcValue(0, x));
    rate->setValue(125);
    // The stored rate keeps 125 and only the drawing is capped, so every sample must match the
    // rate-100 curve.
    QCOMPARE(page.current(236), 125);
    for (int x = -150; x <= 150; ++x)
        QCOMPARE(monitor->calcValue(0, x), at100.at(x + 150));
}

void tst_TYPlusCustomControlBehaveView::otherIdsChangeNothing()
{
    Page page;
    QVERIFY(page.start());
    const QStringList before = CustomPageTables::spinBoxStates(page.view.data());
    const QString status = page.child<QLabel>("lblCustomControlBehaveStatus")->text();

    // Ids 233 and 242 lie just outside the page's ids 234..241, so neither the spin boxes nor the
    // status text may change.
    page.unit.data->setValue(233, 1);
    page.unit.data->setValue(242, 2);

    QCOMPARE(CustomPageTables::spinBoxStates(page.view.data()), before);
    QCOMPARE(page.child<QLabel>("lblCustomControlBehaveStatus")->text(), status);
}

void tst_TYPlusCustomControlBehaveView::backLinkShowsTheSetupPage()
{
    Page page;
    QVERIFY(page.start());
    // An arbitrary target string still leads to one switch to index 0, so the slot does not depend
    // on the link text.
    emit page.child<QLabel>("lblBack")->linkActivated(QStringLiteral("somewhereElse"));
    QCOMPARE(page.parent->switches, QList<int>({0}));
}

// The status word comes from the unit's value: it follows the language, and nothing is written.
void tst_TYPlusCustomControlBehaveView::languageChangeShowsTheStatusAgain()
{
    Page page(3);
    QVERIFY(page.start());
    auto *status = page.child<QLabel>("lblCustomControlBehaveStatus");
    QCOMPARE(status->text(), QStringLiteral("Inactive"));
    {
        GermanCatalogues german(TYPlusForms::cataloguePrefixes());
        QCOMPARE(status->text(), QStringLiteral("Inaktiv"));
        QCOMPARE(page.child<QLabel>("label_81")->text(),
                 QStringLiteral("Parameter: Steuerverhalten"));
        QCOMPARE(page.child<QSpinBox>("sbCustomRate_Aileron")->value(), 85);
    }
    // Once the catalogues are gone, the English word and the red colour of the inactive state
    // return, and the language round trip left nothing pending or written.
    QCOMPARE(status->text(), QStringLiteral("Inactive"));
    QCOMPARE(status->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.unit.takeWrites(), 0);
}

SERIAL_TEST_MAIN(tst_TYPlusCustomControlBehaveView)
#include "tst_typluscustomcontrolbehaveview.moc"
