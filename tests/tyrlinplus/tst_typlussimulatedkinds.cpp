// The simulated Tyrlin Plus units, unchanged, hold what a configured unit would: every option
// row of every page shows a selected option, and the FBL 5.0 swash-plate mixer a 120° layout
// with its three servos at 100 %.
#include "fbl50unit.h"
#include "serialtestmain.h"
#include "typlussetupunit.h"

#include <subviewmainview.h>
#include <typlusfblv50mainview.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

Q_DECLARE_METATYPE(Generation)

class tst_TYPlusSimulatedKinds : public QObject
{
    Q_OBJECT

private slots:
    void setupPagesSelectAnOptionInEveryRow_data();
    void setupPagesSelectAnOptionInEveryRow();
    void fbl50PagesSelectAnOptionInEveryRow();
    void fbl50MixerIs120DegreesAt100Percent();
};

namespace {

// The option rows of the page that show no selected option, by group name.
QString rowsWithoutSelection(const QWidget *page)
{
    QStringList rows;
    const QList<QButtonGroup *> groups = page->findChildren<QButtonGroup *>();
    for (const QButtonGroup *group : groups) {
        const QList<QAbstractButton *> buttons = group->buttons();
        if (std::none_of(buttons.cbegin(), buttons.cend(),
                         [](const QAbstractButton *button) { return button->isChecked(); }))
            rows << group->objectName();
    }
    rows.sort();
    return rows.join(QLatin1String(", "));
}

// Shows each sub-view of the main view in turn, as a user browsing the pages would (some read
// their values when shown), and checks its option rows; returns how many rows it checked.
int checkEverySubview(SubviewMainView *view)
{
    view->show();
    int rows = 0;
    for (int index = 0; view->subview(index); ++index) {
        view->switchSubview(index);
        ZVDeviceView *page = view->subview(index);
        rows += page->findChildren<QButtonGroup *>().size();
        [&] {
            QTRY_COMPARE_WITH_TIMEOUT(rowsWithoutSelection(page), QString(), 5000);
        }();
        if (QTest::currentTestFailed()) {
            qWarning("on sub-view %d", index);
            break;
        }
    }
    return rows;
}

} // namespace

void tst_TYPlusSimulatedKinds::setupPagesSelectAnOptionInEveryRow_data()
{
    QTest::addColumn<Generation>("generation");
    QTest::newRow("tyrlinplus-fbl32") << Generation::FBLv32;
    QTest::newRow("tyrlinplus-fbl40") << Generation::FBLv40;
    QTest::newRow("tyrlinplus-fbl41") << Generation::FBLv41;
    QTest::newRow("tyrlinplus-fbl42") << Generation::FBLv42;
}

void tst_TYPlusSimulatedKinds::setupPagesSelectAnOptionInEveryRow()
{
    QFETCH(Generation, generation);
    TYPlusSetupUnit unit(generation);
    QVERIFY(unit.start());
    const int rows = checkEverySubview(unit.view);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(rows >= 16);
    // The swash mixing row holds the 120° preset.
    const auto *mixing
            = unit.view->subview(TYPlusMainView::EasySetup)
                      ->findChild<QAbstractButton *>(QStringLiteral("rbSetupSwashMixer3"));
    QVERIFY(mixing);
    QCOMPARE(mixing->text(), QStringLiteral("120°*"));
    QVERIFY(mixing->isChecked());
}

void tst_TYPlusSimulatedKinds::fbl50PagesSelectAnOptionInEveryRow()
{
    Fbl50Unit unit({}, [](ZVDevice *device) { return new TYPlusFBLv50MainView(device, nullptr); });
    QVERIFY(unit.start());
    const int rows = checkEverySubview(static_cast<SubviewMainView *>(unit.mainView()));
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(rows >= 40);
}

void tst_TYPlusSimulatedKinds::fbl50MixerIs120DegreesAt100Percent()
{
    Fbl50Unit unit({}, [](ZVDevice *device) { return new TYPlusFBLv50MainView(device, nullptr); });
    QVERIFY(unit.start());
    auto *view = static_cast<TYPlusFBLv50MainView *>(unit.mainView());
    view->show();
    view->switchSubview(TYPlusFBLv50MainView::SwashplateMixer);
    const QWidget *page = view->subview(TYPlusFBLv50MainView::SwashplateMixer);
    QList<int> angles;
    QList<double> ratios;
    for (int servo = 1; servo <= 4; ++servo) {
        const auto *angle = page->findChild<QSpinBox *>(
                QStringLiteral("sbCustomSwashplateMixerServo%1Angle").arg(servo));
        const auto *ratio = page->findChild<QDoubleSpinBox *>(
                QStringLiteral("sbCustomSwashplateMixerServo%1Ratio").arg(servo));
        QVERIFY(angle && ratio);
        angles << angle->value();
        ratios << ratio->value();
    }
    QCOMPARE(angles, QList<int>({0, 120, 240, 0}));
    QCOMPARE(ratios, QList<double>({100.0, 100.0, 100.0, 0.0}));
    const auto *eccpm = page->findChild<QAbstractButton *>(QStringLiteral("rb_eCCPMOn"));
    QVERIFY(eccpm);
    QVERIFY(eccpm->isChecked());
    // The setup page's swash-mixing row says the same.
    const auto *mixing
            = view->subview(TYPlusFBLv50MainView::EasySetup)
                      ->findChild<QAbstractButton *>(QStringLiteral("rbSetupSwashMixer3"));
    QVERIFY(mixing);
    QVERIFY(mixing->isChecked());
}

SERIAL_TEST_MAIN(tst_TYPlusSimulatedKinds)
#include "tst_typlussimulatedkinds.moc"
