// The custom ZizeZod page on a simulated FBL 4.2 unit: the direction with its highlight, the
// three values with their bars and ranges, the status of id 225, and a language change.
#include "custompagetables.h"
#include "formcheck.h"
#include "serialtestmain.h"
#include "typlusforms.h"
#include "typlussetupunit.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

// Fixture for the custom ZizeZod page on a simulated FBL 4.2 unit. The optional change is a
// callable that edits the simulated image before the unit starts, such as collectiveDefaultsTo20
// or withValue(225, stored). The default nullptr leaves the profile as loaded.
struct ZizezodPage : TYPlusSetupUnit
{
    explicit ZizezodPage(const ProfileChange &change = nullptr)
        : TYPlusSetupUnit(Generation::FBLv42, change)
    {
        // Sets the main-view page that this fixture works on. open() and start() below then act on
        // the custom ZizeZod page and not on another one.
        pageIndex = TYPlusMainView::CustomZizezod;
    }

    // Shorthand for rereading a single parameter. The list holds one id/value pair, and the same
    // id fills both remaining arguments of the base reread.
    bool reread(quint16 id, qint16 value) { return TYPlusSetupUnit::reread({{id, value}}, id, id); }
};

// The collective value's definition: -100 to 100, default 20.
void collectiveDefaultsTo20(SimApplicationImage &image)
{
    // Changes only the entry with id 227, so the cyclic and asymmetry definitions keep their own
    // defaults. A profile without id 227 is left as it was.
    for (SimParameter &parameter : image.parameters) {
        if (parameter.id == 227)
            parameter.def = 20;
    }
}

} // namespace

class tst_TYPlusCustomZizezodView : public QObject
{
    Q_OBJECT

private slots:
    void showsTheUnitsValuesWritingNothing();
    void definitionGivesRangeAndToolTip();
    void valueEditsWriteAtOnce_data();
    void valueEditsWriteAtOnce();
    void directionClickIsPendingUntilWritten();
    void directionOfNoButtonKeepsTheCheck();
    void status_data();
    void status();
    void activateThenWriteMakesItActive();
    void languageChangeShowsTheStatusAgain();
    void backLinkShowsTheSetupPage();
};

// Opening the page fills each widget from the unit: the direction check is on Nor, cyclic is -15,
// collective is 20 and asymmetry is 5. Each bar carries its spin box's value. The last two checks
// prove that only reading the unit queues nothing and sends nothing back.
void tst_TYPlusCustomZizezodView::showsTheUnitsValuesWritingNothing()
{
    ZizezodPage page;
    QVERIFY(page.open());
    QVERIFY(page.child<QRadioButton>("rbCustomZizeZodDirectionNor")->isChecked());
    QCOMPARE(page.child<QSpinBox>("sbCustomZizeZodCyclic")->value(), -15);
    QCOMPARE(page.child<QProgressBar>("pbCustomZizeZodCyclic")->value(), -15);
    QCOMPARE(page.child<QSpinBox>("sbCustomZizeZodCollective")->value(), 20);
    QCOMPARE(page.child<QProgressBar>("pbCustomZizeZodCollective")->value(), 20);
    QCOMPARE(page.child<QSpinBox>("sbCustomZizeZodAsymmetry")->value(), 5);
    QCOMPARE(page.child<QProgressBar>("pbCustomZizeZodAsymmetry")->minimum(), -100);
    QCOMPARE(page.child<QLabel>("lblCustomZizeZodStatus")->text(), QStringLiteral("Inactive"));
    QCOMPARE(page.data->pendingEntryCount(), 0);
    QCOMPARE(page.writes(), 0);
}

// Uses start() with the edited profile. The spin box and bar ranges both come from the parameter's
// definition, and the tooltip is built from its minimum, maximum and default: -100, 100 and 20
// give "Value: -100 - 100 (default: 20)".
void tst_TYPlusCustomZizezodView::definitionGivesRangeAndToolTip()
{
    ZizezodPage page(collectiveDefaultsTo20);
    QVERIFY(page.start());
    auto *collective = page.child<QSpinBox>("sbCustomZizeZodCollective");
    auto *bar = page.child<QProgressBar>("pbCustomZizeZodCollective");
    QCOMPARE(collective->minimum(), -100);
    QCOMPARE(collective->maximum(), 100);
    QCOMPARE(bar->minimum(), -100);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(collective->toolTip(), QStringLiteral("Value: -100 - 100 (default: 20)"));
}

// Each row pairs a spin box and its bar with the parameter id it edits: cyclic 228, collective
// 227, asymmetry 229. The direction uses 226 and the status uses 225 in the tests below.
void tst_TYPlusCustomZizezodView::valueEditsWriteAtOnce_data()
{
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("id");
    QTest::newRow("cyclic") << "sbCustomZizeZodCyclic"
                            << "pbCustomZizeZodCyclic" << 228;
    QTest::newRow("collective") << "sbCustomZizeZodCollective"
                                << "pbCustomZizeZodCollective" << 227;
    QTest::newRow("asymmetry") << "sbCustomZizeZodAsymmetry"
                               << "pbCustomZizeZodAsymmetry" << 229;
}

// An edit takes effect in the data at once, moves the bar and tints the box as pending, with
// exactly one pending entry. Only writeAll puts -42 on the unit, and the written value clears the
// tint.
void tst_TYPlusCustomZizezodView::valueEditsWriteAtOnce()
{
    QFETCH(QString, spinBox);
    QFETCH(QString, bar);
    QFETCH(int, id);
    ZizezodPage page;
    QVERIFY(page.open());
    auto *box = page.page()->findChild<QSpinBox *>(spinBox);
    box->setValue(-42);
    QCOMPARE(page.current(quint16(id)), -42);
    QCOMPARE(page.page()->findChild<QProgressBar *>(bar)->value(), -42);
    QCOMPARE(box->styleSheet(), Tint);
    QCOMPARE(page.data->pendingEntryCount(), 1);
    QVERIFY(page.writeAll());
    QCOMPARE(page.unitValue(quint16(id)), qint16(-42));
    QCOMPARE(box->styleSheet(), QString());
}

// Clicking Rev queues direction -1 and checks Rev at once. While the value is pending, the Nor
// frame (the direction the unit still holds) carries CellTint and the Rev frame none. After the
// write the unit holds -1 and the Nor highlight is gone.
void tst_TYPlusCustomZizezodView::directionClickIsPendingUntilWritten()
{
    ZizezodPage page;
    QVERIFY(page.open());
    page.child<QRadioButton>("rbCustomZizeZodDirectionRev")->click();
    QCOMPARE(page.current(226), -1);
    QVERIFY(page.child<QRadioButton>("rbCustomZizeZodDirectionRev")->isChecked());
    QCOMPARE(page.child<QWidget>("frmCustomZizeZodDirectionNor")->styleSheet(), CellTint);
    QCOMPARE(page.child<QWidget>("frmCustomZizeZodDirectionRev")->styleSheet(), QString());
    QVERIFY(page.writeAll());
    QCOMPARE(page.unitValue(226), qint16(-1));
    QCOMPARE(page.child<QWidget>("frmCustomZizeZodDirectionNor")->styleSheet(), QString());
}

// A reread value of 0 for id 226 matches neither button (Rev stands for -1). The check therefore
// stays where it was, and the reread neither queues nor writes anything.
void tst_TYPlusCustomZizezodView::directionOfNoButtonKeepsTheCheck()
{
    ZizezodPage page;
    QVERIFY(page.open());
    QVERIFY(page.reread(226, 0));
    QVERIFY(page.child<QRadioButton>("rbCustomZizeZodDirectionNor")->isChecked());
    QVERIFY(!page.child<QRadioButton>("rbCustomZizeZodDirectionRev")->isChecked());
    QCOMPARE(page.data->pendingEntryCount(), 0);
    QCOMPARE(page.writes(), 0);
}

void tst_TYPlusCustomZizezodView::status_data()
{
    // The shared table supplies the stored and chosen columns fetched by status().
    CustomPageTables::addStatusRows();
}

void tst_TYPlusCustomZizezodView::status()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    // The unit starts with id 225 at the stored value. The chosen value is then set in the data
    // without being written, so checkStatus sees both the unit's value and a pending one.
    ZizezodPage page(withValue(225, stored));
    QVERIFY(page.open());
    page.data->setValue(225, chosen);
    CustomPageTables::checkStatus(page.page(), QStringLiteral("lblCustomZizeZodStatus"),
                                  QStringLiteral("btnCustomZizeZodActivate"));
}

// A second click on Activate while the first is still pending emits no new pending change. After
// the write, the unit holds 0 at id 225, the label reads Active and the button is hidden.
void tst_TYPlusCustomZizezodView::activateThenWriteMakesItActive()
{
    ZizezodPage page;
    QVERIFY(page.open());
    auto *activate = page.child<QPushButton>("btnCustomZizeZodActivate");
    QSignalSpy changes(page.data, &ZVData::entryPendingChanged);
    activate->click();
    activate->click();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(page.child<QLabel>("lblCustomZizeZodStatus")->text(), QStringLiteral("Pending"));
    QVERIFY(page.writeAll());
    QCOMPARE(page.unitValue(225), qint16(0));
    QCOMPARE(page.child<QLabel>("lblCustomZizeZodStatus")->text(), QStringLiteral("Active"));
    QVERIFY(activate->isHidden());
}

// The German catalogues are in force only inside the block; leaving it restores English. Both the
// status text and the cyclic tooltip (default 0) are rebuilt in each language, while the value
// stays at -15 and nothing is queued or written.
void tst_TYPlusCustomZizezodView::languageChangeShowsTheStatusAgain()
{
    ZizezodPage page;
    QVERIFY(page.open());
    auto *status = page.child<QLabel>("lblCustomZizeZodStatus");
    auto *cyclic = page.child<QSpinBox>("sbCustomZizeZodCyclic");
    {
        GermanCatalogues german(TYPlusForms::cataloguePrefixes());
        QCOMPARE(status->text(), QStringLiteral("Inaktiv"));
        QCOMPARE(cyclic->toolTip(), QStringLiteral("Wert: -100 - 100 (Vorgabe: 0)"));
        QCOMPARE(cyclic->value(), -15);
    }
    QCOMPARE(status->text(), QStringLiteral("Inactive"));
    QCOMPARE(cyclic->toolTip(), QStringLiteral("Value: -100 - 100 (default: 0)"));
    QCOMPARE(page.data->pendingEntryCount(), 0);
    QCOMPARE(page.writes(), 0);
}

void tst_TYPlusCustomZizezodView::backLinkShowsTheSetupPage()
{
    ZizezodPage page;
    QVERIFY(page.open());
    // Emits the back label's link signal directly with the "mainView" link. The view then shows
    // the EasySetup subview.
    emit page.child<QLabel>("lblBack")->linkActivated(QStringLiteral("mainView"));
    QCOMPARE(page.view->shownSubview(), page.view->subview(TYPlusMainView::EasySetup));
}

SERIAL_TEST_MAIN(tst_TYPlusCustomZizezodView)
#include "tst_typluscustomzizezodview.moc"
