/*
 * Drives a simulated KM5x1 FBL 5.0 unit through its real main view. startUnit builds the unit with
 * a factory for KM5x1FBLv50MainView, starts it, shows the view and clears the requests made during
 * start, so later checks see only what a test causes. Activating a link label on subview 0 must
 * show a numbered sub-page whose back label returns to subview 0. One slot edits the phase angle
 * on the mixer page and waits for the write to reach the unit. Another records translations while
 * all pages and a set of status packets are shown, requiring German in each page's context.
 */
#include "fbl50subpagechecks.h"
#include "serialtestmain.h"
#include "testpaths.h"

#include <km5x1fblv50.h>
#include <km5x1fblv50controlstyleview.h>
#include <km5x1fblv50mainview.h>
#include <km5x1fblv50quicktrimview.h>
#include <km5x1fblv50swashplatemixerview.h>
#include <km5x1fblv50zizezodview.h>

#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

using namespace Fbl50Subpage;

namespace {

// The unit read and its main view shown, as the program shows it.
std::unique_ptr<Fbl50SimUnit> startUnit(const Fbl50SimUnit::ProfileEdit &edit = {})
{
    // The unit kind pairs the kind string with a maker for KM5x1FBLv50, and the lambda creates the
    // parentless view the unit shows.
    auto unit = std::make_unique<Fbl50SimUnit>(
            Fbl50UnitKind{QStringLiteral("km5x1-fbl50"), Fbl50UnitKind::maker<KM5x1FBLv50>()}, edit,
            [](ZVDevice *device) { return new KM5x1FBLv50MainView(device, nullptr); });
    // A unit that fails to start gives nullptr, which every test checks with QVERIFY before using
    // it.
    if (!unit->start())
        return nullptr;
    // The view is shown at a fixed size, as the program shows it, before any link is activated.
    unit->mainView()->resize(1200, 800);
    unit->mainView()->show();
    // Clearing here discards the traffic from starting, so later request checks see only what the
    // test itself triggers.
    unit->sim().clearRequests();
    return unit;
}

KM5x1FBLv50MainView *mainView(Fbl50SimUnit &unit)
{
    // The cast relies on startUnit's factory, which creates only KM5x1FBLv50MainView.
    return static_cast<KM5x1FBLv50MainView *>(unit.mainView());
}

} // namespace

// The KM5x1 FBL 5.0 sub-pages in the main view of a simulated unit: the setup page's links to
// them and back, the virtual swash rotation written to the unit, and their own texts in German.
class tst_KM5x1FBLv50Subpages : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so the settings these tests store stay
    // apart from a user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void linksOpenTheirPagesAndBack_data();
    void linksOpenTheirPagesAndBack();
    void swashRotationIsWritten();
    void pageTextsHaveTheirGerman();
};

void tst_KM5x1FBLv50Subpages::linksOpenTheirPagesAndBack_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("subview");
    QTest::addColumn<QString>("pageClass");
    QTest::addColumn<QString>("back");
    // Each row gives the link on subview 0, the subview index it must open, the page class and its
    // back label; the rate banks share one class at indexes 2 to 4, the revo-mix banks at 5 to 7,
    // and quick trim's back label is spelled lbl_back.
    QTest::newRow("swash mixing") << "lblSetupOverviewHCustom" << 1
                                  << "KM5x1FBLv50SwashplateMixerView"
                                  << "lblBack";
    QTest::newRow("rates bank 1") << "lblParameterOverviewBCustom" << 2
                                  << "KM5x1FBLv50ControlStyleView"
                                  << "lblBack";
    QTest::newRow("rates bank 2") << "lblParameterOverviewBCustom_2" << 3
                                  << "KM5x1FBLv50ControlStyleView"
                                  << "lblBack";
    QTest::newRow("rates bank 3") << "lblParameterOverviewBCustom_3" << 4
                                  << "KM5x1FBLv50ControlStyleView"
                                  << "lblBack";
    QTest::newRow("revo-mix bank 1")
            << "lblParameterOverviewFCustom" << 5 << "KM5x1FBLv50ZizezodView"
            << "lblBack";
    QTest::newRow("revo-mix bank 2")
            << "lblParameterOverviewFCustom_2" << 6 << "KM5x1FBLv50ZizezodView"
            << "lblBack";
    QTest::newRow("revo-mix bank 3")
            << "lblParameterOverviewFCustom_3" << 7 << "KM5x1FBLv50ZizezodView"
            << "lblBack";
    QTest::newRow("quick trim") << "lblParameterOverviewACustom" << 8 << "KM5x1FBLv50QuickTrimView"
                                << "lbl_back";
}

void tst_KM5x1FBLv50Subpages::linksOpenTheirPagesAndBack()
{
    QFETCH(QString, link);
    QFETCH(int, subview);
    QFETCH(QString, back);
    auto unit = startUnit();
    QVERIFY(unit);
    KM5x1FBLv50MainView *main = mainView(*unit);
    activateLink(main->subview(0), qPrintable(link));
    // Pointers are compared, so the link must switch to that exact subview instance and not just
    // to some page of the right class.
    QCOMPARE(main->shownSubview(), main->subview(subview));
    QTEST(QString::fromLatin1(main->shownSubview()->metaObject()->className()), "pageClass");

    // Following the back label must return to the same subview 0 instance.
    activateLink(main->shownSubview(), qPrintable(back));
    QCOMPARE(main->shownSubview(), main->subview(0));
}

// An edit of the virtual rotation reaches the unit rather than being shown until the next read.
void tst_KM5x1FBLv50Subpages::swashRotationIsWritten()
{
    // Parameter 1160 is set up in the simulated profile before the unit starts, so the page has a
    // value to read and the write can be checked against it.
    auto unit = startUnit([](SimProfile &profile) { setParameter(profile, 1160, 0, 359, 0, 0); });
    QVERIFY(unit);
    KM5x1FBLv50MainView *main = mainView(*unit);
    activateLink(main->subview(0), "lblSetupOverviewHCustom");
    auto *page = qobject_cast<KM5x1FBLv50SwashplateMixerView *>(main->shownSubview());
    QVERIFY(page);
    // Setting 30 must cause a write, and the unit's stored value of 1160 must then read 30.
    page->findChild<QSpinBox *>(QStringLiteral("sb_swashPhaseAngle"))->setValue(30);
    QVERIFY(waitForWrite(*unit));
    QCOMPARE(unitValue(*unit, 1160), 30);
}

// The texts the pages set themselves (bank titles, tool tips, status line) have their German in
// the pages' own contexts.
void tst_KM5x1FBLv50Subpages::pageTextsHaveTheirGerman()
{
    auto unit = startUnit();
    QVERIFY(unit);
    QTranslator german;
    QVERIFY(german.load(buildPath(QStringLiteral(KM5X1_PAGES_CATALOGUE))));
    RecordingTranslator recorder(&german);
    QCoreApplication::installTranslator(&recorder);
    {
        // A second main view on the same device is built while the recorder is installed, so its
        // construction texts are recorded; it is destroyed at the closing brace, before the
        // translator is removed.
        KM5x1FBLv50MainView view(unit->device(), nullptr);
        view.resize(1200, 800);
        view.show();
        // Switching to subviews 1 to 8 in turn makes each sub-page set its own texts.
        for (int index = 1; index < 9; ++index)
            view.switchSubview(index);
        for (const char *packet :
             {"00", "01", "02", "2101", "2102", "2103", "2104", "20000C000D", "20FFF40000"}) {
            QByteArray status = QByteArray::fromHex(packet);
            emit unit->device()->systemStatusUpdated(status);
        }
    }
    QCoreApplication::removeTranslator(&recorder);
    const QStringList contexts
            = {"KM5x1FBLv50MainView", "KM5x1FBLv50ControlStyleView", "KM5x1FBLv50ZizezodView",
               "KM5x1FBLv50SwashplateMixerView", "KM5x1FBLv50QuickTrimView"};
    QSet<QString> seen;
    QStringList untranslated;
    for (const auto &lookup : qAsConst(recorder.lookups))
        seen << lookup.first;
    for (const auto &lookup : qAsConst(recorder.untranslated)) {
        // Untranslated texts in other contexts, such as Qt's own, are ignored.
        if (contexts.contains(lookup.first))
            untranslated << lookup.first + QLatin1String(": ") + lookup.second;
    }
    for (const QString &context : contexts)
        QVERIFY2(seen.contains(context), qPrintable(context));
    // All missing texts are joined into one message, as "context: source" separated by " | ".
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
}

SERIAL_TEST_MAIN(tst_KM5x1FBLv50Subpages)

#include "tst_km5x1fblv50subpages.moc"
