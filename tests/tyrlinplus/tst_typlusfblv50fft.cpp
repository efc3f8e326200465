/*
 * Widget-level tests of the FFT tab. Each test builds the setup form, wraps its start button,
 * sensor button group and spectrum view in a VibrationAnalysis, and drives it through mouse clicks
 * or through packets passed straight to takePacket. The click tests check that startRequested
 * carries the checked sensor's index, that stopRequested follows a second click, that the caption
 * switches between Activate and Stop, and that the sensor buttons lock while a run is active. The
 * packet tests feed a two-byte count header and then sample blocks, and check the count and the
 * points of the spectrum view.
 */
#include "typlusfbl50form.h"
#include "widgettestcase.h"

#include <FftWidget.h>
#include <spectrumpeak.h>
#include <vibrationanalysis.h>

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

#include <memory>

namespace {

// The tests compare button texts with these untranslated captions.
const char PageContext[] = "TYPlusFBLv50EasySetupView";
const VibrationAnalysis::Texts Captions = {PageContext, "Activate", "Stop"};

// Big-endian count: 128 gives bytes 0x00 0x80, and 300 gives 0x01 0x2C.
QByteArray header(quint16 count)
{
    return QByteArray(1, char(count >> 8)) + char(count & 0xff);
}

// The FFT tab of the form, its start button wired to the analysis as the page wires it.
struct FftTab
{
    // setupUi must run first so the widget pointers handed to VibrationAnalysis exist.
    FftTab()
    {
        ui.setupUi(&form);
        analysis = std::make_unique<VibrationAnalysis>(
                VibrationAnalysis::Widgets{ui.pb_startFft, ui.btnGrpFft, ui.FFTWidget}, Captions);
        QObject::connect(ui.pb_startFft, &QPushButton::clicked, analysis.get(),
                         &VibrationAnalysis::toggle);
    }

    // The order matters: a button's index here is the sensor number expected in startRequested,
    // from Gyro X at 0 to Acc Z at 5.
    QList<QRadioButton *> sensors() const
    {
        return {ui.radioButton,    ui.radioButton_2,  ui.radioButton_3,
                ui.radioButton_10, ui.radioButton_11, ui.radioButton_12};
    }
    // True only when every sensor button has the given enabled state.
    bool sensorsEnabled(bool enabled) const
    {
        const QList<QRadioButton *> buttons = sensors();
        return std::all_of(buttons.cbegin(), buttons.cend(),
                           [enabled](const QRadioButton *b) { return b->isEnabled() == enabled; });
    }
    void feed(const QList<QByteArray> &packets)
    {
        for (const QByteArray &packet : packets)
            analysis->takePacket(packet);
    }

    // Declared before ui and analysis, so it is destroyed last and its widgets outlive the
    // analysis that points to them.
    QWidget form;
    Ui_TYPlusFBLv50EasySetupWidget ui;
    std::unique_ptr<VibrationAnalysis> analysis;
};

} // namespace

// The vibration tab: Activate and Stop, and the spectrum frames going to the view.
class tst_TYPlusFBLv50Fft : public WidgetTestCase
{
    Q_OBJECT

private slots:
    void activateStartsTheCheckedSensor_data();
    void activateStartsTheCheckedSensor();
    void stopFreesTheSensorChoice();
    void languageChangeKeepsTheAnalysisRunning();
    void completeFrameReachesTheView();
    void smallCountLeavesTheView();
};

// Each row pairs a button index in sensors() with the sensor byte that Activate must emit.
void tst_TYPlusFBLv50Fft::activateStartsTheCheckedSensor_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("sensor");
    QTest::newRow("Gyro X") << 0 << 0;
    QTest::newRow("Gyro Y") << 1 << 1;
    QTest::newRow("Gyro Z") << 2 << 2;
    QTest::newRow("Acc X") << 3 << 3;
    QTest::newRow("Acc Y") << 4 << 4;
    QTest::newRow("Acc Z") << 5 << 5;
}

void tst_TYPlusFBLv50Fft::activateStartsTheCheckedSensor()
{
    QFETCH(int, button);
    QFETCH(int, sensor);
    FftTab tab;
    QSignalSpy started(tab.analysis.get(), &VibrationAnalysis::startRequested);
    QSignalSpy stopped(tab.analysis.get(), &VibrationAnalysis::stopRequested);
    // The click checks the radio button before Activate reads the group.
    QTest::mouseClick(tab.sensors().at(button), Qt::LeftButton);
    QVERIFY(tab.sensors().at(button)->isChecked());

    QTest::mouseClick(tab.ui.pb_startFft, Qt::LeftButton);
    QCOMPARE(started.size(), 1);
    // This is the first argument of the single emission.
    QCOMPARE(started.first().first().value<uchar>(), uchar(sensor));
    QCOMPARE(stopped.size(), 0);
    QVERIFY(tab.analysis->isRunning());
    QCOMPARE(tab.ui.pb_startFft->text(), QStringLiteral("Stop"));
    QVERIFY(tab.sensorsEnabled(false));
}

void tst_TYPlusFBLv50Fft::stopFreesTheSensorChoice()
{
    FftTab tab;
    QSignalSpy started(tab.analysis.get(), &VibrationAnalysis::startRequested);
    QSignalSpy stopped(tab.analysis.get(), &VibrationAnalysis::stopRequested);
    // Acc Z is checked when the form is built.
    QTest::mouseClick(tab.ui.pb_startFft, Qt::LeftButton);
    // The second click on the same button toggles the run off again.
    QTest::mouseClick(tab.ui.pb_startFft, Qt::LeftButton);
    QCOMPARE(started.size(), 1);
    // 5 is Acc Z, the sensor checked by default.
    QCOMPARE(started.first().first().value<uchar>(), uchar(5));
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!tab.analysis->isRunning());
    QCOMPARE(tab.ui.pb_startFft->text(), QStringLiteral("Activate"));
    QVERIFY(tab.sensorsEnabled(true));

    // Another sensor for the next run.
    QTest::mouseClick(tab.ui.radioButton_2, Qt::LeftButton);
    QTest::mouseClick(tab.ui.pb_startFft, Qt::LeftButton);
    QCOMPARE(started.size(), 2);
    QCOMPARE(started.last().first().value<uchar>(), uchar(1));
}

void tst_TYPlusFBLv50Fft::languageChangeKeepsTheAnalysisRunning()
{
    FftTab tab;
    QSignalSpy started(tab.analysis.get(), &VibrationAnalysis::startRequested);
    QSignalSpy stopped(tab.analysis.get(), &VibrationAnalysis::stopRequested);
    QTest::mouseClick(tab.ui.pb_startFft, Qt::LeftButton);
    // The form's texts come back, the caption with them; the analysis still runs.
    tab.ui.retranslateUi(&tab.form);
    QCOMPARE(tab.ui.pb_startFft->text(), QStringLiteral("Activate"));
    // Only the analysis knows it is running, so it restores Stop.
    tab.analysis->retranslate();
    QCOMPARE(tab.ui.pb_startFft->text(), QStringLiteral("Stop"));

    QTest::mouseClick(tab.ui.pb_startFft, Qt::LeftButton);
    QCOMPARE(started.size(), 1);
    QCOMPARE(stopped.size(), 1);
    QVERIFY(tab.sensorsEnabled(true));
}

void tst_TYPlusFBLv50Fft::completeFrameReachesTheView()
{
    FftTab tab;
    FftWidget *spectrum = tab.ui.FFTWidget;
    // Set to 64 first, so that the check after the header shows the header changed it to 128.
    spectrum->setSamplingInterval(64);
    const QVector<float> empty = spectrum->points();

    // A sine of 6 periods over 128 samples, split into blocks.
    const QList<QByteArray> blocks = sineBlocks(128, 6);
    tab.feed({header(128)});
    QCOMPARE(spectrum->samplingInterval(), 128);
    // Three blocks are not a full frame, so the view must stay as it was.
    tab.feed(blocks.mid(0, 3));
    QCOMPARE(spectrum->points(), empty);
    tab.feed(blocks.mid(3));
    QCOMPARE(spectrum->points().size(), 128);
    // The peak bin equals the sine's periods per frame.
    QCOMPARE(peakBin(spectrum), 6);

    // The next frame, a sine of 3 periods, without a header of its own.
    tab.feed(sineBlocks(128, 3));
    QCOMPARE(peakBin(spectrum), 3);
}

void tst_TYPlusFBLv50Fft::smallCountLeavesTheView()
{
    FftTab tab;
    FftWidget *spectrum = tab.ui.FFTWidget;
    // 64 is accepted as a count; the checks below show it is kept.
    tab.feed({header(64)});
    QCOMPARE(spectrum->samplingInterval(), 64);
    const QVector<float> before = spectrum->points();

    // Below 32 the view keeps its count, and blocks that fit neither count are dropped.
    tab.feed({header(16)});
    QCOMPARE(spectrum->samplingInterval(), 64);
    tab.feed(sineBlocks(64, 2));
    // The view's points are unchanged after these blocks.
    QCOMPARE(spectrum->points(), before);
}

QTEST_MAIN(tst_TYPlusFBLv50Fft)
#include "tst_typlusfblv50fft.moc"
