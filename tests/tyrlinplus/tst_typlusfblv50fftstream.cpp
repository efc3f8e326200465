#include "loadeddriver.h"
#include "serialtestmain.h"
#include "simapplication.h"

#include <FftWidget.h>
#include <hexbytes.h>
#include <simfault.h>
#include <simulatedunit.h>
#include <spectrumpeak.h>

#include <QAbstractButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

namespace {

const QByteArray StatusPoll = hex("01");

bool showsASpectrum(const FftWidget *spectrum)
{
    const QVector<float> points = spectrum->points();
    return std::any_of(points.cbegin(), points.cend(), [](float point) { return point != 0; });
}

} // namespace

// Vibration analysis on a simulated FBL 5.0 unit that the plug-in's scan found: the setup
// page's FFT tab asks for a sensor's spectrum and shows what the unit streams.
class tst_TYPlusFBLv50FftStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void accZShowsItsSpectrumUntilStop();
    void badPacketsFromTheUnitAreDropped();
    void languageChangeLeavesTheAnalysisRunning();

private:
    // The unit found, read and ready, its setup page on the FFT tab.
    bool connectUnit();
    // A spectrum block or two went to the page.
    bool waitForSpectrumPolls();
    template<class T>
    T *pageChild(const char *name) const
    {
        return m_device ? m_device->currentWidget()->findChild<T *>(QLatin1String(name)) : nullptr;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<SimulatedUnit> m_unit;
    std::unique_ptr<LoadedDriver> m_plugin;
    RotavisDevice *m_device = nullptr;
};

void tst_TYPlusFBLv50FftStream::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

void tst_TYPlusFBLv50FftStream::init()
{
    m_plugin = std::make_unique<LoadedDriver>();
    QVERIFY2(m_plugin->load(), qPrintable(m_plugin->errorString()));
    m_unit = std::make_unique<SimulatedUnit>(QStringLiteral("tyrlinplus-fbl50"));
    QVERIFY(m_unit->start(m_folder.path()));
    LoadedDriver::setExtraPorts({m_unit->portPath()});
}

void tst_TYPlusFBLv50FftStream::cleanup()
{
    m_device = nullptr;
    QDir(m_plugin->driver()->storagePath(QString())).removeRecursively();
    m_plugin.reset();
    m_unit.reset();
    LoadedDriver::setExtraPorts({});
}

bool tst_TYPlusFBLv50FftStream::connectUnit()
{
    if (!m_plugin->scan() || m_plugin->devices().size() != 1)
        return false;
    m_device = m_plugin->devices().first();
    // Read, and back from the progress panel to its page.
    QAbstractButton *start = nullptr;
    if (!QTest::qWaitFor(
                [&] {
                    start = pageChild<QAbstractButton>("pb_startFft");
                    return m_device->currentState() == RotavisDevice::Ready && start;
                },
                15000))
        return false;
    auto *tabs = pageChild<QTabWidget>("tabWidget");
    if (!tabs)
        return false;
    tabs->setCurrentWidget(pageChild<QWidget>("tabFft"));
    // The page unlocks once the unit reports itself ready.
    return QTest::qWaitFor([start] { return start->isEnabled(); }, 10000);
}

bool tst_TYPlusFBLv50FftStream::waitForSpectrumPolls()
{
    return QTest::qWaitFor(
            [this] { return m_unit->requestData(SimAppCommand::Spectrum).size() >= 2; }, 10000);
}

void tst_TYPlusFBLv50FftStream::accZShowsItsSpectrumUntilStop()
{
    QVERIFY(connectUnit());
    auto *start = pageChild<QAbstractButton>("pb_startFft");
    auto *accZ = pageChild<QAbstractButton>("radioButton_12");
    auto *spectrum = pageChild<FftWidget>("FFTWidget");
    QVERIFY(accZ->isChecked());
    QVERIFY(!showsASpectrum(spectrum));

    m_unit->clearRequests();
    start->click();
    QCOMPARE(start->text(), QStringLiteral("Stop"));
    QVERIFY(!accZ->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(showsASpectrum(spectrum), 10000);
    // The simulated sensor n shakes at n + 1 periods per frame of 128 samples.
    QCOMPARE(spectrum->samplingInterval(), 128);
    QCOMPARE(peakBin(spectrum), 6);
    // Nothing else is asked for from the first spectrum request on, and at most one request
    // comes before it: a status poll sent before the clear can still be logged after it.
    const QList<quint8> streaming = m_unit->commandsFrom(SimAppCommand::Spectrum, 1);
    QVERIFY(!streaming.isEmpty());
    QCOMPARE(streaming.count(SimAppCommand::Spectrum), streaming.size());
    const QList<QByteArray> spectra = m_unit->requestData(SimAppCommand::Spectrum);
    QVERIFY(std::all_of(spectra.cbegin(), spectra.cend(),
                        [](const QByteArray &data) { return data == hex("05"); }));

    start->click();
    QCOMPARE(start->text(), QStringLiteral("Activate"));
    QVERIFY(accZ->isEnabled());
    m_unit->clearRequests();
    // Status polls again, and no spectrum request but the one that may still be on its way at
    // the click and be logged after the clear, before the first poll.
    QTRY_VERIFY(m_unit->requestData(SimAppCommand::Menu).count(StatusPoll) >= 3);
    QVERIFY(!m_unit->commandsFrom(SimAppCommand::Menu, 1).contains(SimAppCommand::Spectrum));
}

void tst_TYPlusFBLv50FftStream::badPacketsFromTheUnitAreDropped()
{
    QVERIFY(connectUnit());
    auto *start = pageChild<QAbstractButton>("pb_startFft");
    auto *spectrum = pageChild<FftWidget>("FFTWidget");
    pageChild<QAbstractButton>("radioButton_2")->click();

    // The unit's header and block 0, then counts of no use, packets of wrong sizes and a
    // block out of order, before its stream goes on.
    const QList<QByteArray> bad = {hex("0010"),          hex("0064"),
                                   hex("012C"),          QByteArray(64, '\x01'),
                                   QByteArray(66, '\0'), hex("02") + QByteArray(64, '\x7f')};
    m_unit->clearRequests();
    for (int i = 0; i < bad.size(); ++i)
        m_unit->addFault(
                SimFault::replyData(bad.at(i)).onCommand(SimAppCommand::Spectrum).atRequest(3 + i));
    start->click();
    QVERIFY(QTest::qWaitFor([&] { return m_unit->requestCount() >= 3 + bad.size(); }, 10000));
    QVERIFY(!showsASpectrum(spectrum));
    QCOMPARE(spectrum->samplingInterval(), 128);

    // Gyro Y shakes at 2 periods per frame.
    QTRY_VERIFY_WITH_TIMEOUT(showsASpectrum(spectrum), 10000);
    QCOMPARE(peakBin(spectrum), 2);
    QCOMPARE(m_device->currentState(), RotavisDevice::Ready);
}

void tst_TYPlusFBLv50FftStream::languageChangeLeavesTheAnalysisRunning()
{
    QVERIFY(connectUnit());
    auto *start = pageChild<QAbstractButton>("pb_startFft");
    m_unit->clearRequests();
    start->click();
    QVERIFY(waitForSpectrumPolls());

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/TYPlus/translations/tyrlinplus_de")));
    QCoreApplication::installTranslator(&german);
    QTRY_COMPARE(start->text(), QStringLiteral("Stopp"));
    QVERIFY(!pageChild<QAbstractButton>("radioButton_12")->isEnabled());

    // Still a Stop: the unit goes back to status polls, after at most the one spectrum request
    // still on its way at the click.
    start->click();
    QCOMPARE(start->text(), QStringLiteral("Aktivieren"));
    m_unit->clearRequests();
    QTRY_VERIFY(m_unit->requestData(SimAppCommand::Menu).count(StatusPoll) >= 2);
    QVERIFY(!m_unit->commandsFrom(SimAppCommand::Menu, 1).contains(SimAppCommand::Spectrum));
    QCoreApplication::removeTranslator(&german);
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50FftStream)
#include "tst_typlusfblv50fftstream.moc"
