#include "formcheck.h"
#include "hoste2efixture.h"
#include "hosttest.h"
#include "pluginmanager.h"
#include "rotavis.h"
#include "simulatedunits.h"
#include "titlewidget.h"

#include <messagecapture.h>
#include <rotavisdevice.h>
#include <rotavisdriver.h>
#include <simprofileloader.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QLoggingCategory>
#include <QRadioButton>

namespace {

const int ScanTimeout = 15000;

QString description(const QString &kind, const SimProfile &profile)
{
    return QStringLiteral("Tyrlin Plus on cu.rvsim-%1 - %2").arg(kind, serialNumber(profile));
}

// The page, or the widget inside it, of that class; null when there is none.
QWidget *pageOfClass(QWidget *page, const QString &className)
{
    if (!page)
        return nullptr;
    const QList<QWidget *> widgets = QList<QWidget *>{page} + page->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (className == QLatin1String(widget->metaObject()->className()))
            return widget;
    }
    return nullptr;
}

// Counts the scans that a driver finished: each one hands its end to the driver's thread.
class ScanCounter : public QObject
{
public:
    explicit ScanCounter(QObject *driver) { driver->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

enum class Waiting { LoadingWindow, PictureFileDialog };

} // namespace

Q_DECLARE_METATYPE(Waiting)

// The program's main window and plug-in manager with the Tyrlin Plus plug-in, the only one in
// the driver folder, scanning simulated units on pseudo-terminals as the program does.
class tst_TYPlusHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unitIsListedWithItsPageAndRead_data();
    void unitIsListedWithItsPageAndRead();
    void twoUnitsAreBothListed();
    void unpluggingRemovesTheRow();
    void recoveryPageUpdatesTheUnitBackToItsApplication();
    void onlySelectedPortsWithAnEmptyListProbesNothing();
    void unitFallingSilentIsNotListedAndTheScanGoesOn();
    void unitLostWhileAPageWaits_data();
    void unitLostWhileAPageWaits();

private:
    SimulatedUnits m_units;
    HostE2eFixture m_host;
};

void tst_TYPlusHost::initTestCase()
{
    QLoggingCategory::setFilterRules(
            QStringLiteral("rotavis.scan.debug=true\nrotavis.device.debug=true"));
    m_host.startOffline();

    // The first show of the process offers the log-on, which reports the unreachable service
    // in a box of its own: the window's first show closes both, so that no test meets them.
    QVERIFY(m_host.showWindow());
    const QStringList dialogs = m_host.firstShowDialogs();
    QCOMPARE(dialogs.size(), 2);
    QVERIFY2(dialogs.contains(QStringLiteral("LogonDialog")), qPrintable(dialogs.join(' ')));

    const QList<RotavisDriver *> drivers = m_host.pluginManager()->drivers();
    QCOMPARE(drivers.size(), 1);
    QCOMPARE(drivers.first()->name(), QStringLiteral("Tyrlin Plus"));
    m_host.closeWindow();
}

void tst_TYPlusHost::init()
{
    QVERIFY(m_host.showWindow());
    QVERIFY(m_host.pluginManager()->isStarted());
}

void tst_TYPlusHost::cleanup()
{
    // Every test starts from the driver's defaults.
    QDir(m_host.driver(0)->storagePath(QString())).removeRecursively();
    m_host.closeWindow();
    m_units.clear();
}

void tst_TYPlusHost::unitIsListedWithItsPageAndRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("page"); // empty: not looked for
    QTest::addColumn<int>("parameters");
    QTest::addColumn<QString>("someName");

    QTest::newRow("FBL 3.2") << "tyrlinplus-fbl32"
                             << "TYPlusFBLv32MainView" << 147 << "TailServo_FrequencyID";
    QTest::newRow("FBL 4.0") << "tyrlinplus-fbl40"
                             << "TYPlusFBLv40MainView" << 147 << "Poti1_Parameter";
    QTest::newRow("FBL 4.1") << "tyrlinplus-fbl41"
                             << "TYPlusFBLv41MainView" << 147 << "ControlBehaviour_ID";
    QTest::newRow("FBL 4.2") << "tyrlinplus-fbl42"
                             << "TYPlusFBLv42MainView" << 147 << "TailDynamic_";
    // The name table's 189 ids and 1111, which it leaves unnamed.
    QTest::newRow("FBL 5.0") << "tyrlinplus-fbl50" << QString() << 190 << "AttitudeBoostPitch_Fm3";
    QTest::newRow("unsupported firmware") << "tyrlinplus-unsupported"
                                          << "TYPlusCompatibilityView" << 0 << QString();
    QTest::newRow("recovery") << "tyrlinplus-recovery"
                              << "TYPlusRecoveryView" << 0 << QString();
}

void tst_TYPlusHost::unitIsListedWithItsPageAndRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, page);
    QFETCH(int, parameters);
    QFETCH(QString, someName);
    const SimProfile unit = SimProfileLoader::load(kind);
    QVERIFY(m_units.start(unit));

    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), 1, ScanTimeout);
    const QModelIndex row = m_host.devices()->index(0, 0);
    QCOMPARE(row.data().toString(), QStringLiteral("Tyrlin Plus"));
    QCOMPARE(row.data(Qt::UserRole).toString(), description(kind, unit));
    QVERIFY(!row.data(Qt::DecorationRole).value<QIcon>().isNull());
    // Alone in the list, it is selected: its page is shown under its name and description.
    QCOMPARE(m_host.deviceLabel(), QStringLiteral("Tyrlin Plus (%1)").arg(description(kind, unit)));
    RotavisDevice *device = m_host.device(0);
    QVERIFY(device);
    QCOMPARE(m_host.shownPage(), device->currentWidget());

    if (parameters > 0) {
        QTRY_COMPARE_WITH_TIMEOUT(device->currentState(), RotavisDevice::Ready, ScanTimeout);
        const QStringList names = parameterNames(device);
        QCOMPARE(names.size(), parameters);
        QVERIFY(names.contains(someName));
    } else {
        QVERIFY(parameterNames(device).isEmpty());
    }
    if (!page.isEmpty()) {
        QWidget *view = pageOfClass(m_host.shownPage(), page);
        QVERIFY2(view, qPrintable(page));
        QTRY_VERIFY(view->isVisible());
    }
}

void tst_TYPlusHost::twoUnitsAreBothListed()
{
    const SimProfile fbl40 = SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl40"));
    const SimProfile recovery = SimProfileLoader::load(QStringLiteral("tyrlinplus-recovery"));
    QVERIFY(m_units.start(fbl40));
    QVERIFY(m_units.start(recovery));

    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), 2, ScanTimeout);
    QStringList descriptions;
    for (int row = 0; row < 2; ++row)
        descriptions << m_host.devices()->index(row, 0).data(Qt::UserRole).toString();
    descriptions.sort();
    QCOMPARE(descriptions,
             QStringList({description(QStringLiteral("tyrlinplus-fbl40"), fbl40),
                          description(QStringLiteral("tyrlinplus-recovery"), recovery)}));
}

void tst_TYPlusHost::unpluggingRemovesTheRow()
{
    SimulatedUnit *unit = m_units.start(QStringLiteral("tyrlinplus-fbl41"));
    QVERIFY(unit);
    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), 1, ScanTimeout);
    QVERIFY(!qobject_cast<TitleWidget *>(m_host.shownPage()));

    unit->unplug();
    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), 0, ScanTimeout);
    QVERIFY(qobject_cast<TitleWidget *>(m_host.shownPage()));
    QVERIFY(m_host.deviceLabel().isEmpty());
}

void tst_TYPlusHost::recoveryPageUpdatesTheUnitBackToItsApplication()
{
    const QString file = m_units.filePath(QStringLiteral("fbl42.upd"));
    QVERIFY(writeUpdateFile(file, QStringLiteral("tyrlinplus-fbl42")));
    QVERIFY(m_units.start(QStringLiteral("tyrlinplus-recovery")));
    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), 1, ScanTimeout);
    QWidget *page = pageOfClass(m_host.shownPage(), QStringLiteral("TYPlusRecoveryView"));
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());

    // The user picks the update file; the unit waits in its bootloader already.
    QString caption;
    whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        caption = dialog->windowTitle();
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept();
    });
    page->findChild<QAbstractButton *>(QStringLiteral("btnUpdateFirmwareUpdateFromFile"))->click();
    QTRY_COMPARE(caption, QStringLiteral("Open update file..."));

    // Updated, the recovery device goes, and the next scans find the unit's application.
    QTRY_VERIFY_WITH_TIMEOUT(
            pageOfClass(m_host.shownPage(), QStringLiteral("TYPlusFBLv42MainView")),
            2 * ScanTimeout);
    QCOMPARE(m_host.devices()->rowCount(), 1);
    QCOMPARE(m_host.device(0)->metaObject()->className(), "TYPlusFBLv42");
}

void tst_TYPlusHost::onlySelectedPortsWithAnEmptyListProbesNothing()
{
    // Chosen in the program's driver-settings dialog, before any unit is there.
    whenModalShown([this](QWidget *dialog) {
        m_host.driver(0)
                ->configurationWidget()
                ->findChild<QRadioButton *>(QStringLiteral("rbConnectOnNoPort"))
                ->click();
        static_cast<QDialog *>(dialog)->accept();
    });
    m_host.window()->findChild<QAction *>(QStringLiteral("actionConfigurePlugins"))->trigger();

    ScanCounter scans(m_host.driver(0));
    SimulatedUnit *unit = m_units.start(QStringLiteral("tyrlinplus-fbl40"));
    QVERIFY(unit);
    // The second scan that ends started after the unit was there.
    QTRY_VERIFY_WITH_TIMEOUT(scans.count() >= 2, ScanTimeout);
    QCOMPARE(m_host.devices()->rowCount(), 0);
    QVERIFY(unit->requests().isEmpty());
}

void tst_TYPlusHost::unitFallingSilentIsNotListedAndTheScanGoesOn()
{
    // The bad unit comes first; the device made for it finds silence after the probe.
    SimulatedUnit *bad
            = m_units.start(SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl40")), "a-bad");
    QVERIFY(bad);
    bad->addFault(SimFault(SimFault::NoAnswer).fromRequest(2));
    MessageCapture log;
    QVERIFY(m_units.start(SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl42")), "b-good"));

    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), 1, ScanTimeout);
    QVERIFY(m_host.devices()
                    ->index(0, 0)
                    .data(Qt::UserRole)
                    .toString()
                    .contains(" on cu.b-good - "));
    const QStringList lines
            = log.lines().filter(QStringLiteral("cu.a-bad")).filter(QStringLiteral("ejected"));
    QVERIFY2(!lines.isEmpty(), qPrintable(log.lines().join('\n')));
}

void tst_TYPlusHost::unitLostWhileAPageWaits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Waiting>("waiting");
    QTest::newRow("FBL 5.0 loading window") << "tyrlinplus-fbl50" << Waiting::LoadingWindow;
    QTest::newRow("personalisation picture dialog")
            << "tyrlinplus-fbl41" << Waiting::PictureFileDialog;
}

// The unit goes while its device waits in a nested loop: the program goes on, the row goes,
// the start page returns, and the unit plugged in again is listed again.
void tst_TYPlusHost::unitLostWhileAPageWaits()
{
    QFETCH(QString, kind);
    QFETCH(Waiting, waiting);
    SimulatedUnit *unit = nullptr;
    QMetaObject::Connection discovered;
    if (waiting == Waiting::LoadingWindow) {
        // The first block of the first read answers late, so that the keep-alive is due when
        // the loading window shows it; from then on the unit is silent.
        discovered = connect(m_host.driver(0), &RotavisDriver::deviceDiscovered, this, [&] {
            const int next = unit->requestCount() + 1;
            unit->addFault(SimFault::slowAnswer(150).atRequest(next));
            unit->addFault(SimFault(SimFault::NoAnswer).fromRequest(next + 1).times(-1));
        });
    }
    unit = m_units.start(kind);
    QVERIFY(unit);
    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), 1, ScanTimeout);

    if (waiting == Waiting::PictureFileDialog) {
        QTRY_COMPARE_WITH_TIMEOUT(m_host.device(0)->currentState(), RotavisDevice::Ready,
                                  ScanTimeout);
        auto *customize = m_host.shownPage()->findChild<QLabel *>(
                QStringLiteral("lblCustomizeDevice"));
        QVERIFY(customize);
        emit customize->linkActivated(QString());
        QWidget *personalize = pageOfClass(m_host.shownPage(),
                                           QStringLiteral("TYPlusPersonalizeView"));
        QVERIFY(personalize);
        const QString picture = m_units.filePath(QStringLiteral("picture.png"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        bool rowGoneWhileOpen = false;
        whenModalShown([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            const QPointer<QFileDialog> open(dialog);
            unit->unplug();
            rowGoneWhileOpen = QTest::qWaitFor(
                    [&] { return m_host.devices()->rowCount() == 0; }, ScanTimeout);
            // The ejection closes the dialog; one left open still gets its answer.
            if (open && open->isVisible()) {
                open->selectFile(picture);
                static_cast<QDialog *>(open.data())->accept();
            }
        });
        personalize->findChild<QAbstractButton *>(QStringLiteral("btnImageLoadFromFile"))
                ->click();
        QVERIFY(rowGoneWhileOpen);
    }

    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), 0, ScanTimeout);
    QTRY_VERIFY(qobject_cast<TitleWidget *>(m_host.shownPage()));
    QVERIFY(m_host.deviceLabel().isEmpty());

    // Plugged in again, it is listed again.
    disconnect(discovered);
    QVERIFY(m_units.start(kind));
    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), 1, ScanTimeout);
}

HOST_TEST_MAIN(tst_TYPlusHost)
#include "tst_typlushost.moc"
