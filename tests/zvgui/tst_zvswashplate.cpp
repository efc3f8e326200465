/*
 * Exercises ZVSwashplate, a QAbstractSlider whose value rotates the per-servo angles, through its
 * numbered setters, properties, slots and signals and through offscreen renders. The angle, ratio
 * and colour setters are checked for wrapping, clamping and truncation, and for emitting
 * angleChanged, ratioChanged or colorChanged only on a real change. QSignalSpy records the
 * emissions, and the angles helper turns them into (servo, angle) pairs for comparison. Render
 * tests draw at 200 by 200, where the centre is (100, 100) and a full spoke ends 70 pixels out,
 * and use colorNear to look for each servo's colour near the expected spoke ends.
 */
#include "eventcounter.h"
#include "widgetprobe.h"

#include "zvswashplate.h"

#include <QDoubleSpinBox>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>

using AngleList = QList<QPair<int, int>>;
// Registering the list type lets it serve as a QTest data column.
Q_DECLARE_METATYPE(AngleList)

namespace {

// Each spy record holds the signal's arguments in order, here the servo index and then the angle.
AngleList angles(const QSignalSpy &spy)
{
    AngleList result;
    for (const QList<QVariant> &arguments : spy)
        result.append({arguments.at(0).toInt(), arguments.at(1).toInt()});
    return result;
}

// Whether any pixel within one pixel of the point has the colour.
bool colorNear(const QImage &image, const QPoint &point, const QColor &color)
{
    // The 3 by 3 search absorbs rounding and antialiasing at spoke ends; the point must lie at
    // least one pixel inside the image.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Tolerance 40, looser than the default 8, lets blended edge pixels count.
            if (sameColor(image.pixel(point + QPoint(dx, dy)), color, 40))
                return true;
        }
    }
    return false;
}

} // namespace

class tst_ZVSwashplate : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setValueEmitsEveryAngle_data();
    void setValueEmitsEveryAngle();
    void setAngle_data();
    void setAngle();
    void ratios_data();
    void ratios();
    void colors();
    void unchangedValuesDoNothing();
    void numberedSlotsAndProperties_data();
    void numberedSlotsAndProperties();
    void typeAndRotationByName();
    void formConnectsByName();
    void spokeEnds_data();
    void spokeEnds();
    void directionArrowAndCircles();
    void allRatiosZeroDrawsDotsAtCentre();
    void smallWidgetDrawsDotsAtCentre();
    void threePointIgnoresFourthServo();
};

void tst_ZVSwashplate::defaults()
{
    ZVSwashplate view;
    // Besides the type and rotation defaults, the slider keeps QAbstractSlider's default range of
    // 0 to 99, and every ratio starts at 1000, which is 100 % in the tenths that the percent
    // setters use.
    QCOMPARE(view.type(), ZVSwashplate::ThreePoint);
    QCOMPARE(view.useGlobalRotation(), false);
    QCOMPARE(view.minimum(), 0);
    QCOMPARE(view.maximum(), 99);
    // Servo 4 starts at angle 0, like servo 1.
    const int expectedAngles[] = {0, 120, 240, 0};
    const QColor expectedColors[] = {Qt::red, Qt::green, Qt::blue, Qt::black};
    for (int servo = 0; servo < 4; ++servo) {
        QCOMPARE(view.angle(servo), expectedAngles[servo]);
        QCOMPARE(view.ratio(servo), 1000);
        QCOMPARE(view.color(servo), expectedColors[servo]);
    }
}

void tst_ZVSwashplate::setValueEmitsEveryAngle_data()
{
    QTest::addColumn<bool>("fourPoint");
    QTest::addColumn<bool>("globalRotation");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<AngleList>("emitted");

    // Each emitted angle is the servo's stored angle plus the slider value: 0, 120 and 240 plus
    // 30.
    QTest::newRow("three servos") << false << false << 30 << 30
                                  << AngleList{{0, 30}, {1, 150}, {2, 270}};
    // Turning on global rotation does not change what setValue emits.
    QTest::newRow("three servos, rotation drawn")
            << false << true << 30 << 30 << AngleList{{0, 30}, {1, 150}, {2, 270}};
    QTest::newRow("four servos") << true << false << 30 << 30
                                 << AngleList{{0, 30}, {1, 150}, {2, 270}, {3, 30}};
    // The emitted angles use the raw -10, not the clamped value, while the slider itself stays at
    // its minimum of 0.
    QTest::newRow("below the range")
            << false << false << -10 << 0 << AngleList{{0, -10}, {1, 110}, {2, 230}};
}

void tst_ZVSwashplate::setValueEmitsEveryAngle()
{
    QFETCH(bool, fourPoint);
    QFETCH(bool, globalRotation);
    QFETCH(int, value);
    QFETCH(int, sliderValue);
    QFETCH(AngleList, emitted);

    ZVSwashplate view;
    view.setRange(0, 359);
    view.setType(fourPoint ? ZVSwashplate::FourPoint : ZVSwashplate::ThreePoint);
    view.setGlobalRotation(globalRotation);
    QSignalSpy spy(&view, &ZVSwashplate::angleChanged);
    // valueChanged fires only when the slider value actually changes, so the below-range row,
    // clamped to the starting 0, expects none.
    QSignalSpy sliderSpy(&view, &QAbstractSlider::valueChanged);

    view.setValue(value);
    QCOMPARE(angles(spy), emitted);
    QCOMPARE(view.value(), sliderValue);
    QCOMPARE(sliderSpy.count(), sliderValue != 0 ? 1 : 0);
}

void tst_ZVSwashplate::setAngle_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("globalRotation");
    QTest::addColumn<int>("stored");
    QTest::addColumn<AngleList>("emitted");

    // Negative angles wrap up by 360 until they are in range: -90 gives 270, -1 gives 359 and -361
    // gives 359; angles above 359 are stored as given.
    QTest::newRow("-90") << -90 << false << 270 << AngleList{{1, 270}};
    QTest::newRow("-1") << -1 << false << 359 << AngleList{{1, 359}};
    QTest::newRow("-360") << -360 << false << 0 << AngleList{{1, 0}};
    QTest::newRow("-361") << -361 << false << 359 << AngleList{{1, 359}};
    QTest::newRow("400 kept") << 400 << false << 400 << AngleList{{1, 400}};
    // Servo 2 already holds 120, so setting 120, or -240, which wraps to it, must emit nothing.
    QTest::newRow("unchanged") << 120 << false << 120 << AngleList{};
    QTest::newRow("-240 wraps to the stored 120") << -240 << false << 120 << AngleList{};
    // Without global rotation setAngle2 emits only the stored angle; with it the slider value 45
    // is added, so 270 goes out as 315 while angle2 still returns 270.
    QTest::newRow("with rotation") << -90 << true << 270 << AngleList{{1, 315}};
}

void tst_ZVSwashplate::setAngle()
{
    QFETCH(int, angle);
    QFETCH(bool, globalRotation);
    QFETCH(int, stored);
    QFETCH(AngleList, emitted);

    ZVSwashplate view;
    view.setRange(0, 359);
    // The slider value is set before the spy starts, so only setAngle2's emissions are recorded.
    view.setValue(45);
    view.setGlobalRotation(globalRotation);
    QSignalSpy spy(&view, &ZVSwashplate::angleChanged);

    view.setAngle2(angle);
    QCOMPARE(view.angle2(), stored);
    QCOMPARE(angles(spy), emitted);
}

void tst_ZVSwashplate::ratios_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("stored");

    // Percent values are multiplied by 10 and truncated: 45.5 gives 455 and 99.99 gives 999;
    // negative input in either form clamps to 0.
    QTest::newRow("45.5 %") << QByteArray("setRatio2Percent") << QVariant(45.5) << 455;
    QTest::newRow("99.99 % truncates") << QByteArray("setRatio2Percent") << QVariant(99.99) << 999;
    QTest::newRow("-3 %") << QByteArray("setRatio2Percent") << QVariant(-3.0) << 0;
    QTest::newRow("tenths") << QByteArray("setRatio2") << QVariant(1250) << 1250;
    QTest::newRow("negative tenths") << QByteArray("setRatio2") << QVariant(-7) << 0;
}

void tst_ZVSwashplate::ratios()
{
    QFETCH(QByteArray, slot);
    QFETCH(QVariant, value);
    QFETCH(int, stored);

    ZVSwashplate view;
    QSignalSpy spy(&view, &ZVSwashplate::ratioChanged);
    // The variant's type selects a double argument for the percent slot and an int for the tenths
    // slot, because invokeMethod matches the argument type by name.
    const bool invoked = value.type() == QVariant::Double
            ? QMetaObject::invokeMethod(&view, slot, Q_ARG(double, value.toDouble()))
            : QMetaObject::invokeMethod(&view, slot, Q_ARG(int, value.toInt()));
    QVERIFY(invoked);
    QCOMPARE(view.ratio(1), stored);
    // Every row stores a value other than the default 1000, so exactly one ratioChanged with servo
    // index 1 is expected.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(0).at(1).toInt(), stored);
}

void tst_ZVSwashplate::colors()
{
    ZVSwashplate view;
    QSignalSpy spy(&view, &ZVSwashplate::colorChanged);
    // Blue is already servo 3's colour, so no signal is emitted; the emitted index is zero-based,
    // 2 for servo 3.
    view.setColor3(Qt::blue);
    QCOMPARE(spy.count(), 0);
    view.setColor3(Qt::cyan);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(spy.at(0).at(1).value<QColor>(), QColor(Qt::cyan));
    QCOMPARE(view.color3(), QColor(Qt::cyan));
}

void tst_ZVSwashplate::unchangedValuesDoNothing()
{
    ZVSwashplate view;
    view.resize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    EventCounter paints(&view, QEvent::Paint);
    QSignalSpy angleSpy(&view, &ZVSwashplate::angleChanged);
    QSignalSpy ratioSpy(&view, &ZVSwashplate::ratioChanged);
    QSignalSpy colorSpy(&view, &ZVSwashplate::colorChanged);

    // None of these calls stores anything new: -360 wraps to the stored 0, 100 % equals the stored
    // 1000, red is the default, and servo indices 4 and -1 are out of range.
    view.setAngle1(0);
    view.setAngle1(-360);
    view.setRatio1(1000);
    view.setRatio1Percent(100.0);
    view.setColor1(Qt::red);
    view.setAngle(4, 10);
    view.setRatio(-1, 10);
    view.setColor(4, Qt::cyan);
    QCOMPARE(paints.count, 0);
    QCOMPARE(angleSpy.count() + ratioSpy.count() + colorSpy.count(), 0);

    // Each real change must repaint before the setter returns, with one paint per call.
    view.setAngle1(10);
    QCOMPARE(paints.count, 1);
    view.setRatio1(900);
    QCOMPARE(paints.count, 2);
    view.setColor1(Qt::darkRed);
    QCOMPARE(paints.count, 3);
}

void tst_ZVSwashplate::numberedSlotsAndProperties_data()
{
    QTest::addColumn<int>("servo");
    // Rows carry zero-based servo indices; the body builds the one-based name suffix.
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("servo %d", n) << n - 1;
}

// The mixer forms connect spin boxes to these slots by name.
void tst_ZVSwashplate::numberedSlotsAndProperties()
{
    QFETCH(int, servo);
    const QByteArray n = QByteArray::number(servo + 1);
    ZVSwashplate view;

    QVERIFY(QMetaObject::invokeMethod(&view, "setAngle" + n, Q_ARG(int, 33)));
    QVERIFY(QMetaObject::invokeMethod(&view, "setRatio" + n, Q_ARG(int, 640)));
    QVERIFY(QMetaObject::invokeMethod(&view, "setColor" + n, Q_ARG(QColor, QColor(Qt::cyan))));
    QCOMPARE(view.angle(servo), 33);
    QCOMPARE(view.ratio(servo), 640);
    QCOMPARE(view.color(servo), QColor(Qt::cyan));
    // 12.5 % becomes 125 tenths through the same truncating conversion as in the ratios test.
    QVERIFY(QMetaObject::invokeMethod(&view, "setRatio" + n + "Percent", Q_ARG(double, 12.5)));
    QCOMPARE(view.ratio(servo), 125);

    QCOMPARE(view.property("angle" + n).toInt(), 33);
    QCOMPARE(view.property("ratio" + n).toInt(), 125);
    QCOMPARE(view.property("color" + n).value<QColor>(), QColor(Qt::cyan));
    // The angle property goes through the same wrapping, so -10 reads back as 350.
    QVERIFY(view.setProperty("angle" + n, -10));
    QVERIFY(view.setProperty("ratio" + n, 700));
    QVERIFY(view.setProperty("color" + n, QColor(Qt::magenta)));
    QCOMPARE(view.angle(servo), 350);
    QCOMPARE(view.ratio(servo), 700);
    QCOMPARE(view.color(servo), QColor(Qt::magenta));
}

void tst_ZVSwashplate::typeAndRotationByName()
{
    ZVSwashplate view;
    const QMetaObject *meta = view.metaObject();
    // The enum must be known to the meta-object so that the type property can be set from the key
    // string "FourPoint" below.
    const QMetaEnum swashType = meta->enumerator(meta->indexOfEnumerator("SwashType"));
    QVERIFY(swashType.isValid());
    QCOMPARE(swashType.keyToValue("ThreePoint"), 0);
    QCOMPARE(swashType.keyToValue("FourPoint"), 1);

    // Signatures are given in normalized form, as indexOfSignal and indexOfSlot require; the slot
    // takes the enum by its qualified name.
    for (const char *signal :
         {"angleChanged(int,int)", "ratioChanged(int,int)", "colorChanged(int,QColor)"})
        QVERIFY2(meta->indexOfSignal(signal) >= 0, signal);
    for (const char *slot :
         {"setValue(int)", "setType(ZVSwashplate::SwashType)", "setGlobalRotation(bool)"})
        QVERIFY2(meta->indexOfSlot(slot) >= 0, slot);

    QVERIFY(view.setProperty("type", "FourPoint"));
    QCOMPARE(view.type(), ZVSwashplate::FourPoint);
    QVERIFY(view.setProperty("useGlobalRotation", true));
    QCOMPARE(view.useGlobalRotation(), true);
    QVERIFY(QMetaObject::invokeMethod(&view, "setGlobalRotation", Q_ARG(bool, false)));
    QCOMPARE(view.property("useGlobalRotation").toBool(), false);
}

void tst_ZVSwashplate::formConnectsByName()
{
    ZVSwashplate view;
    view.setRange(0, 359);
    QSpinBox rotation;
    rotation.setRange(0, 359);
    QDoubleSpinBox ratio;
    // Rotation drives the slider value, so one change emits angleChanged for each of the three
    // default servos.
    QVERIFY(connect(&rotation, SIGNAL(valueChanged(int)), &view, SLOT(setValue(int))));
    // QDoubleSpinBox keeps its default range of 0 to 99.99, so 80.5 reaches the slot and is stored
    // as 805.
    QVERIFY(connect(&ratio, SIGNAL(valueChanged(double)), &view, SLOT(setRatio3Percent(double))));
    QSignalSpy spy(&view, &ZVSwashplate::angleChanged);
    rotation.setValue(20);
    ratio.setValue(80.5);
    QCOMPARE(view.value(), 20);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(view.ratio(2), 805);
}

void tst_ZVSwashplate::spokeEnds_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("ratio2");
    QTest::addColumn<QPoint>("end1");
    QTest::addColumn<QPoint>("end2");
    QTest::addColumn<QPoint>("end3");

    // At 200 by 200 a full spoke is 70 pixels long, measured clockwise from straight up; servo 2
    // at 120 degrees ends near 100 + 70·sin 120 ≈ 160 across and 100 + 35 = 135 down.
    QTest::newRow("defaults") << 0 << 1000 << QPoint(100, 30) << QPoint(160, 135)
                              << QPoint(39, 135);
    // Ratio 500 halves only servo 2's spoke, giving 30 and 17.5 pixels from the centre, or (130,
    // 117); the others keep full length because the largest ratio is still 1000.
    QTest::newRow("ratio 2 at 500")
            << 0 << 500 << QPoint(100, 30) << QPoint(130, 117) << QPoint(39, 135);
    // Rotation 90 turns every spoke a quarter turn clockwise, so servo 1 points right to (170,
    // 100).
    QTest::newRow("turned by 90") << 90 << 1000 << QPoint(170, 100) << QPoint(65, 160)
                                  << QPoint(65, 39);
}

void tst_ZVSwashplate::spokeEnds()
{
    QFETCH(int, rotation);
    QFETCH(int, ratio2);
    QFETCH(QPoint, end1);
    QFETCH(QPoint, end2);
    QFETCH(QPoint, end3);

    ZVSwashplate view;
    view.setRange(0, 359);
    view.setGlobalRotation(true);
    view.setValue(rotation);
    view.setRatio2(ratio2);
    const QImage image = renderWidget(view, QSize(200, 200));
    QVERIFY(colorNear(image, end1, Qt::red));
    QVERIFY(colorNear(image, end2, Qt::green));
    QVERIFY(colorNear(image, end3, Qt::blue));
}

void tst_ZVSwashplate::directionArrowAndCircles()
{
    ZVSwashplate view;
    view.setColor1(Qt::black);
    const QImage image = renderWidget(view, QSize(200, 200));
    // A grey of half intensity is expected at these points; two rows are tried at x = 12 because
    // the line may round to either.
    const QColor halfBlack(127, 127, 127);
    QVERIFY(sameColor(image.pixel(15, 100), halfBlack, 12));
    QVERIFY(sameColor(image.pixel(12, 22), halfBlack, 12)
            || sameColor(image.pixel(12, 23), halfBlack, 12));

    // The dotted circles span (30, 30) to (169, 169): something is drawn on
    // each side, nothing outside.
    auto columnDrawn = [&image](int x) {
        // Rows 60 to 139 keep to the middle of each side of the circles.
        for (int y = 60; y < 140; ++y) {
            if (!isBackground(image.pixel(x, y)))
                return true;
        }
        return false;
    };
    QVERIFY(columnDrawn(30));
    QVERIFY(columnDrawn(169));
    // Columns 27 and 173 lie just outside the circles' span, so nothing may be drawn there.
    QVERIFY(!columnDrawn(27));
    QVERIFY(!columnDrawn(173));
}

void tst_ZVSwashplate::allRatiosZeroDrawsDotsAtCentre()
{
    ZVSwashplate view;
    // With every ratio at 0 all spokes collapse to the centre; the blue dot of servo 3 is the one
    // seen there, and the usual spoke ends at (100, 30) and (30, 100) stay empty.
    for (int servo = 0; servo < 4; ++servo)
        view.setRatio(servo, 0);
    const QImage image = renderWidget(view, QSize(200, 200));
    QVERIFY(colorNear(image, QPoint(100, 100), Qt::blue));
    QVERIFY(isBackground(image.pixel(100, 30)));
    QVERIFY(isBackground(image.pixel(30, 100)));
}

void tst_ZVSwashplate::smallWidgetDrawsDotsAtCentre()
{
    ZVSwashplate view;
    // At 60 by 60 only dots at the centre (30, 30) are expected, and points 10 and 15 pixels out
    // must stay empty.
    const QImage image = renderWidget(view, QSize(60, 60));
    QVERIFY(colorNear(image, QPoint(30, 30), Qt::blue));
    for (const QPoint &point : {QPoint(30, 20), QPoint(45, 30), QPoint(30, 45)})
        QVERIFY(isBackground(image.pixel(point)));
}

void tst_ZVSwashplate::threePointIgnoresFourthServo()
{
    ZVSwashplate view;
    // Servo 4 gets a larger ratio than the others, a downward angle and its own colour, so in the
    // three-point type it must change neither the scale nor the image.
    view.setAngle4(180);
    view.setColor4(Qt::magenta);
    view.setRatio4(2000);
    QImage image = renderWidget(view, QSize(200, 200));
    QVERIFY(colorNear(image, QPoint(100, 30), Qt::red)); // scale unchanged by servo 4
    QVERIFY(!colorNear(image, QPoint(100, 170), Qt::magenta));

    view.setType(ZVSwashplate::FourPoint);
    image = renderWidget(view, QSize(200, 200));
    // In the four-point type the largest ratio, 2000, sets the full length: servo 1 at 1000 now
    // reaches only 35 pixels, to (100, 65), and servo 4 reaches the full 70 pixels down to (100,
    // 170).
    QVERIFY(colorNear(image, QPoint(100, 65), Qt::red)); // now scaled by ratio 2000
    QVERIFY(colorNear(image, QPoint(100, 170), Qt::magenta));
}

QTEST_MAIN(tst_ZVSwashplate)
#include "tst_zvswashplate.moc"
