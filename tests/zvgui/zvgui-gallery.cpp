// Shows every widget of the library in one window and saves a screenshot:
//   xvfb-run -a build/tests/zvgui-gallery [--language de] build/zvgui-gallery.png
// For looking at the widgets; the tests check their geometry.
#include "FftWidget.h"
#include "checkmark.h"
#include "dial.h"
#include "galleryapplication.h"
#include "led.h"
#include "restorepointlistwidget.h"
#include "typmainport.h"
#include "typsideport.h"
#include "zvinterfaceselector.h"
#include "zvmonitor.h"
#include "zvswashplate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace {

// Wraps a widget in a titled, centred group box; a fixed size is applied only when one is given,
// and otherwise the widget keeps its own size hint. The layout reparents the content to the box,
// which then owns it.
QWidget *framed(const QString &title, QWidget *content, const QSize &size = QSize())
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    if (size.isValid())
        content->setFixedSize(size);
    layout->addWidget(content, 0, Qt::AlignCenter);
    return box;
}

// Builds n samples of a periodic signal made of cosines at 9, 23 and 41 cycles per window plus an
// offset of 60; the largest possible sum, 1330, fits a qint16.
QVector<qint16> vibration(int n)
{
    QVector<qint16> samples(n);
    for (int j = 0; j < n; ++j) {
        const double t = 2 * M_PI * j / n;
        samples[j] = qint16(800 * std::cos(9 * t) + 350 * std::cos(23 * t) + 120 * std::cos(41 * t)
                            + 60);
    }
    return samples;
}

} // namespace

int main(int argc, char *argv[])
{
    GalleryApplication app(argc, argv);
    // The first positional argument names the output image; without one the file goes to the
    // current directory.
    const QString target = app.positionalArguments().value(0, QStringLiteral("zvgui-gallery.png"));

    auto *monitor = new ZVMonitor;
    monitor->setFrameShape(QFrame::Box);
    monitor->setColor1(Qt::darkBlue);
    monitor->setExponentialRate1(60);
    monitor->setColor2(Qt::darkRed);
    monitor->setLinearGain2(70);
    // Curve 1 uses a positive rate and curve 2 a smaller gain with a negative rate, so curves bent
    // both ways appear.
    monitor->setExponentialRate2(-40);

    auto *swashplate = new ZVSwashplate;
    swashplate->setRange(0, 359);
    swashplate->setType(ZVSwashplate::FourPoint);
    swashplate->setGlobalRotation(true);
    swashplate->setAngle4(300);
    swashplate->setRatio2Percent(65.0);
    // The value is set after the angles and ratios; with global rotation on, the plate is drawn
    // turned by 15 degrees.
    swashplate->setValue(15);

    // Without a gap between bars, as the device pages show it.
    auto *spectrum = new FftWidget;
    spectrum->setFrameShape(QFrame::Box);
    spectrum->setSampleMargin(0);
    // The sample buffer is sized from the widget's own sampling interval.
    spectrum->updatePoints(vibration(spectrum->samplingInterval()));

    auto *dial = new Dial;
    dial->setRange(-60, 60);
    dial->setValue(25);

    auto *ledOn = new Led;
    ledOn->setText(QStringLiteral("Gyro"));
    ledOn->setChecked(true);
    auto *ledOff = new Led;
    ledOff->setText(QStringLiteral("Receiver"));
    auto *checked = new CheckMark;
    checked->setText(QStringLiteral("Calibrate"));
    checked->setChecked(true);
    auto *unchecked = new CheckMark;
    unchecked->setText(QStringLiteral("Not calibrated"));
    auto *indicators = new QWidget;
    auto *indicatorLayout = new QGridLayout(indicators);
    indicatorLayout->addWidget(ledOn, 0, 0);
    indicatorLayout->addWidget(ledOff, 1, 0);
    indicatorLayout->addWidget(checked, 0, 1);
    indicatorLayout->addWidget(unchecked, 1, 1);

    auto *mainPort = new TYPMainPort;
    mainPort->setSysPin(AbstractPort::Operational);
    mainPort->setRudPin(AbstractPort::Operational);
    mainPort->setPitPin(AbstractPort::Faulty);
    mainPort->setElePin(AbstractPort::Operational);
    mainPort->setPwrswPin(AbstractPort::Operational);
    auto *sidePort = new TYPSidePort;
    sidePort->setRx1Pin(AbstractPort::Operational);
    sidePort->setAux2Pin(AbstractPort::Faulty);

    // The lambda returns the same single port every time, so the list shown does not depend on the
    // machine running the gallery.
    auto *selector = new ZVInterfaceSelector([] {
        return QList<ZVInterfaceSelector::PortInfo>{
                {QStringLiteral("cu.usbserial-CABLO01"), QString()}};
    });

    // The temporary directory lives until main returns, so the restore points written into it stay
    // readable while the list shows them, and they are removed at exit.
    QTemporaryDir backups;
    for (const QString &description :
         {QStringLiteral("Before maiden flight"), QStringLiteral("Tail gain raised")}) {
        // Both restore points share profile, serial and firmware strings and differ only in
        // description.
        RestorePoint backup(RestorePoint::TyrlinPlus_FBL,
                            QStringLiteral("0A1B2C3D-4E5F6071-8293A4B5"), QStringLiteral("4.2.1"));
        backup.setDescription(description);
        backup.writeToFile(backups.path(), QString());
    }
    auto *restorePoints = new RestorePointListWidget;
    restorePoints->setProfile(RestorePoint::TyrlinPlus_FBL);
    // The list uses the profile the points were written with and reads them from the temporary
    // directory.
    restorePoints->setCustomStoragePath(backups.path());

    // The window lives on the stack; the layouts reparent every framed widget to it, so all of
    // them are destroyed with it.
    QWidget window;
    window.setWindowTitle(QStringLiteral("ZVGui widgets"));
    auto *grid = new QGridLayout(&window);
    grid->addWidget(framed(QStringLiteral("ZVSwashplate"), swashplate, QSize(200, 200)), 0, 0);
    grid->addWidget(framed(QStringLiteral("ZVMonitor"), monitor, QSize(110, 110)), 0, 1);
    grid->addWidget(framed(QStringLiteral("Dial"), dial, QSize(100, 100)), 0, 2);
    grid->addWidget(framed(QStringLiteral("Led, CheckMark"), indicators), 0, 3);
    grid->addWidget(framed(QStringLiteral("TYPMainPort"), mainPort, QSize(220, 180)), 1, 0);
    grid->addWidget(framed(QStringLiteral("TYPSidePort"), sidePort, QSize(300, 180)), 1, 1, 1, 2);
    grid->addWidget(framed(QStringLiteral("FftWidget"), spectrum, QSize(540, 180)), 1, 3);
    grid->addWidget(framed(QStringLiteral("ZVInterfaceSelector"), selector), 2, 0, 1, 2);
    // At the form's own width, as the backup pages embed it.
    grid->addWidget(
            framed(QStringLiteral("RestorePointListWidget"), restorePoints, QSize(642, 200)), 2, 2,
            1, 2);
    window.show();

    // Give the window manager-less X server a moment to map and paint.
    int status = 1;
    QTimer::singleShot(500, &app, [&] {
        // grabWindow copies what the screen shows for the window's native handle, so the window
        // must already be mapped and painted.
        const QPixmap shot = window.windowHandle()->screen()->grabWindow(window.winId());
        // status stays 1 unless the save succeeds, and main returns it once quit has ended the
        // event loop.
        status = shot.save(target) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return status;
}
