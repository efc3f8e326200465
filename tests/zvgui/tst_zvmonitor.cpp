/*
 * Drives ZVMonitor through its C++ accessors, its numbered slots and properties, and offscreen
 * renders, checking the curve arithmetic, the mapping of values to pixels, clamping, when it
 * repaints and what it draws. Each test builds its own monitor, so no state passes between tests.
 * Data-driven tests pair a *_data function, which adds columns and rows, with a body that QFETCHes
 * them by the same names. Render tests use renderWidget and the colour helpers from widgetprobe.h
 * at 110 by 110, where the mapping test fixes the pixel positions of the centre and of ±100.
 */
#include "eventcounter.h"
#include "widgetprobe.h"

#include "zvmonitor.h"

#include <QSpinBox>
#include <QtTest>

class tst_ZVMonitor : public QObject
{
    Q_OBJECT

private slots:
    void curveValue_data();
    void curveValue();
    void gainIsTheValueAtHundred();
    void badCurveIndex();
    void mapping_data();
    void mapping();
    void clamping_data();
    void clamping();
    void repaintsOnlyOnChange();
    void numberedSlotsAndProperties_data();
    void numberedSlotsAndProperties();
    void formConnectsByName();
    void drawsAxesGridAndCurve();
    void zeroGainFollowsHorizontalAxis();
    void tallWidgetDrawsFlatCurves();
    void highlightDrawsTheSame();
};

void tst_ZVMonitor::curveValue_data()
{
    // The curve index is fixed at 0; each row sets the exponential rate and gives the expected
    // value for one positive input, and the body checks the negated input as well.
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");

    // With rate 0 the curve is the identity, so each output equals its input.
    QTest::newRow("rate 0, 1") << 0 << 1 << 1;
    QTest::newRow("rate 0, 50") << 0 << 50 << 50;
    QTest::newRow("rate 0, 150") << 0 << 150 << 150;
    // Positive and negative rates bend the curve in opposite directions: at input 50 a rate of 125
    // gives 25 and a rate of -125 gives 75.
    QTest::newRow("rate 125, 1") << 125 << 1 << 0;
    QTest::newRow("rate 125, 50") << 125 << 50 << 25;
    QTest::newRow("rate 125, 150") << 125 << 150 << 225;
    QTest::newRow("rate -125, 1") << -125 << 1 << 2;
    QTest::newRow("rate -125, 50") << -125 << 50 << 75;
    QTest::newRow("rate -125, 150") << -125 << 150 << 75;
}

void tst_ZVMonitor::curveValue()
{
    QFETCH(int, rate);
    QFETCH(int, input);
    QFETCH(int, expected);

    ZVMonitor monitor;
    monitor.setExponentialRate(0, rate);
    // Checking -input against -expected requires the curve to be odd-symmetric about the origin.
    QCOMPARE(monitor.calcValue(0, input), expected);
    QCOMPARE(monitor.calcValue(0, -input), -expected);
}

void tst_ZVMonitor::gainIsTheValueAtHundred()
{
    ZVMonitor monitor;
    // For every rate from -125 to 125 in steps of 25, the output at ±100 must equal ±gain exactly,
    // including the smallest gains 0 and 1.
    for (int gain : {0, 1, 37, 100}) {
        monitor.setLinearGain(0, gain);
        for (int rate = -125; rate <= 125; rate += 25) {
            monitor.setExponentialRate(0, rate);
            QCOMPARE(monitor.calcValue(0, 100), gain);
            QCOMPARE(monitor.calcValue(0, -100), -gain);
        }
    }
}

void tst_ZVMonitor::badCurveIndex()
{
    ZVMonitor monitor;
    // -1 lies below the first curve and 4 past the last curve the numbered slots 1 to 4 reach;
    // setters must ignore both, and getters must return 0 or an invalid colour.
    for (int curve : {-1, 4}) {
        monitor.setLinearGain(curve, 50);
        monitor.setExponentialRate(curve, 50);
        monitor.setColor(curve, Qt::red);
        QCOMPARE(monitor.calcValue(curve, 100), 0);
        QCOMPARE(monitor.linearGain(curve), 0);
        QCOMPARE(monitor.exponentialRate(curve), 0);
        QVERIFY(!monitor.color(curve).isValid());
    }
    // The ignored out-of-range calls must leave every real curve at its defaults: gain 100, rate
    // 0, black.
    for (int curve = 0; curve < ZVMonitor::m_iCurveCount; ++curve) {
        QCOMPARE(monitor.linearGain(curve), 100);
        QCOMPARE(monitor.exponentialRate(curve), 0);
        QCOMPARE(monitor.color(curve), QColor(Qt::black));
    }
}

void tst_ZVMonitor::mapping_data()
{
    // At 110 by 110 value 0 maps to the centre pixel 55, x falls and y rises as the value grows,
    // and ±150 land on the edges 0 and 110.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");

    QTest::newRow("-150") << -150 << 110 << 0;
    QTest::newRow("-100") << -100 << 92 << 19;
    QTest::newRow("0") << 0 << 55 << 55;
    // 100 maps to 19 and 92, which lie 36 and 37 pixels from the centre, so these rows pin the
    // rounding of both functions.
    QTest::newRow("100") << 100 << 19 << 92;
    QTest::newRow("150") << 150 << 0 << 110;
}

void tst_ZVMonitor::mapping()
{
    QFETCH(int, value);
    QFETCH(int, x);
    QFETCH(int, y);

    ZVMonitor monitor;
    // absX and absY depend on the widget size, so the resize must come before them; the widget
    // need not be shown.
    monitor.resize(110, 110);
    QCOMPARE(monitor.absX(value), x);
    QCOMPARE(monitor.absY(value), y);
}

void tst_ZVMonitor::clamping_data()
{
    // Properties are set by name, as a form would set them; gain clamps to 0..100 and rate to
    // -125..125, and both bounds are themselves kept.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");

    QTest::newRow("gain 150") << QByteArray("linearGain1") << 150 << 100;
    QTest::newRow("gain -5") << QByteArray("linearGain1") << -5 << 0;
    QTest::newRow("gain 0") << QByteArray("linearGain1") << 0 << 0;
    QTest::newRow("rate -200") << QByteArray("exponentialRate1") << -200 << -125;
    QTest::newRow("rate 126") << QByteArray("exponentialRate1") << 126 << 125;
    QTest::newRow("rate -125") << QByteArray("exponentialRate1") << -125 << -125;
    QTest::newRow("rate 125") << QByteArray("exponentialRate1") << 125 << 125;
}

void tst_ZVMonitor::clamping()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, stored);

    ZVMonitor monitor;
    // setProperty returns false if the property is missing or the value cannot be converted, so
    // this also checks that the property exists and is writable.
    QVERIFY(monitor.setProperty(property, value));
    QCOMPARE(monitor.property(property).toInt(), stored);
}

void tst_ZVMonitor::repaintsOnlyOnChange()
{
    ZVMonitor monitor;
    monitor.resize(110, 110);
    monitor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&monitor));
    // The counter is attached only after the window is exposed, so the paints of the first showing
    // are not counted.
    EventCounter paints(&monitor, QEvent::Paint);

    // None of these three calls stores anything new: 100 and 0 are the defaults and 150 clamps to
    // 100, so none may repaint.
    monitor.setLinearGain1(100);
    monitor.setExponentialRate1(0);
    monitor.setLinearGain1(150); // clamps to the stored 100
    QCOMPARE(paints.count, 0);

    // Counts are read straight after each setter, so a real change must paint before the setter
    // returns, not on a later pass of the event loop.
    monitor.setLinearGain1(40);
    QCOMPARE(paints.count, 1);
    monitor.setExponentialRate1(30);
    QCOMPARE(paints.count, 2);
    monitor.setColor1(Qt::black); // colours repaint even when unchanged
    QCOMPARE(paints.count, 3);

    // Highlighting must not repaint; highlightDrawsTheSame also shows that it leaves the rendered
    // image unchanged.
    monitor.highlight1();
    monitor.unhighlight();
    QCOMPARE(paints.count, 3);
}

void tst_ZVMonitor::numberedSlotsAndProperties_data()
{
    // Rows carry the zero-based curve index; the body derives the one-based suffix used in slot
    // and property names.
    QTest::addColumn<int>("curve");
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("curve %d", n) << n - 1;
}

// Device forms connect to these slots by name and set these properties.
void tst_ZVMonitor::numberedSlotsAndProperties()
{
    QFETCH(int, curve);
    // The suffix is a QByteArray so that it can be concatenated into the names passed to the
    // meta-object calls.
    const QByteArray n = QByteArray::number(curve + 1);
    ZVMonitor monitor;
    const QMetaObject *meta = monitor.metaObject();

    // indexOfSlot expects a normalized signature, so the parentheses are spelled out.
    for (const QByteArray &slot : {QByteArray("unhighlight()"), "highlight" + n + "()"})
        QVERIFY2(meta->indexOfSlot(slot) >= 0, slot);

    // invokeMethod returns false if no slot of that name takes the given argument type, so each
    // call also proves that the slot exists.
    QVERIFY(QMetaObject::invokeMethod(&monitor, "setLinearGain" + n, Q_ARG(int, 42)));
    QVERIFY(QMetaObject::invokeMethod(&monitor, "setExponentialRate" + n, Q_ARG(int, -60)));
    QVERIFY(QMetaObject::invokeMethod(&monitor, "setColor" + n, Q_ARG(QColor, QColor(Qt::red))));
    QCOMPARE(monitor.linearGain(curve), 42);
    QCOMPARE(monitor.exponentialRate(curve), -60);
    QCOMPARE(monitor.color(curve), QColor(Qt::red));

    QCOMPARE(monitor.property("linearGain" + n).toInt(), 42);
    QCOMPARE(monitor.property("exponentialRate" + n).toInt(), -60);
    QCOMPARE(monitor.property("color" + n).value<QColor>(), QColor(Qt::red));

    // Writes through properties must reach the same per-curve storage that the getters read.
    QVERIFY(monitor.setProperty("linearGain" + n, 7));
    QVERIFY(monitor.setProperty("exponentialRate" + n, 8));
    QVERIFY(monitor.setProperty("color" + n, QColor(Qt::blue)));
    QCOMPARE(monitor.linearGain(curve), 7);
    QCOMPARE(monitor.exponentialRate(curve), 8);
    QCOMPARE(monitor.color(curve), QColor(Qt::blue));
    // Only the addressed curve may change; every other curve keeps the default gain of 100.
    for (int other = 0; other < ZVMonitor::m_iCurveCount; ++other) {
        if (other != curve)
            QCOMPARE(monitor.linearGain(other), 100);
    }
}

void tst_ZVMonitor::formConnectsByName()
{
    ZVMonitor monitor;
    // The gain spin box keeps its default range of 0 to 99, which is enough for 65.
    QSpinBox gain;
    QSpinBox rate;
    // The default spin box range stops at 0, so it is widened; otherwise -30 could not reach the
    // slot.
    rate.setRange(-200, 200);
    // String-based connect resolves the slot at run time and returns false if the name or
    // signature does not match.
    QVERIFY(connect(&gain, SIGNAL(valueChanged(int)), &monitor, SLOT(setLinearGain1(int))));
    QVERIFY(connect(&rate, SIGNAL(valueChanged(int)), &monitor, SLOT(setExponentialRate1(int))));
    gain.setValue(65);
    rate.setValue(-30);
    QCOMPARE(monitor.linearGain(0), 65);
    QCOMPARE(monitor.exponentialRate(0), -30);
}

void tst_ZVMonitor::drawsAxesGridAndCurve()
{
    ZVMonitor monitor;
    // The default curve, at gain 100 and rate 0, is the straight diagonal; 55 is the centre, and
    // 19 and 92 are the ±100 positions from the mapping test.
    const QImage image = renderWidget(monitor, QSize(110, 110));

    QVERIFY(sameColor(image.pixel(30, 55), Qt::black));     // horizontal axis
    QVERIFY(sameColor(image.pixel(55, 30), Qt::black));     // vertical axis
    QVERIFY(sameColor(image.pixel(19, 75), Qt::lightGray)); // x = 100
    QVERIFY(sameColor(image.pixel(92, 30), Qt::lightGray)); // x = -100
    QVERIFY(sameColor(image.pixel(75, 92), Qt::lightGray)); // y = 100
    QVERIFY(sameColor(image.pixel(30, 19), Qt::lightGray)); // y = -100
    // The default curve runs from the bottom left to the top right corner.
    QVERIFY(sameColor(image.pixel(monitor.absX(50), monitor.absY(50)), Qt::black, 60));
    QVERIFY(isBackground(image.pixel(monitor.absX(50), monitor.absY(-50))));
}

void tst_ZVMonitor::zeroGainFollowsHorizontalAxis()
{
    ZVMonitor monitor;
    monitor.setColor(0, Qt::red);
    QImage image = renderWidget(monitor, QSize(110, 110));
    // Row 54 lies just above the horizontal axis at 55; the default diagonal crosses it only near
    // the centre, so no red is expected at x = 30.
    QVERIFY(!sameColor(image.pixel(30, 54), Qt::red, 60));

    monitor.setLinearGain(0, 0);
    image = renderWidget(monitor, QSize(110, 110));
    // With gain 0 the curve lies along the axis; red at (80, 55) shows that the curve is drawn
    // over the black axis.
    QVERIFY(sameColor(image.pixel(30, 54), Qt::red, 60));
    QVERIFY(sameColor(image.pixel(80, 55), Qt::red, 60));
}

// The vertical scale is (H - 2W) / 300 per unit, so a widget twice as high
// as wide shows every curve on the middle line.
void tst_ZVMonitor::tallWidgetDrawsFlatCurves()
{
    ZVMonitor monitor;
    // Curve 2 gets the strongest rate, so a bent curve must flatten as well as the straight
    // defaults.
    monitor.setExponentialRate(1, 125);
    const QImage image = renderWidget(monitor, QSize(110, 220));
    // These columns stay clear of 19, 55 and 92, where the vertical grid lines and axis are drawn
    // at a width of 110 and would fill the whole height.
    for (int x : {5, 30, 70, 100}) {
        for (int y = 0; y < image.height(); ++y) {
            // Rows 108 to 111 leave room for antialiasing around the middle row 110.
            if (!isBackground(image.pixel(x, y)))
                QVERIFY2(y >= 108 && y <= 111,
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
        // Something must be drawn on row 110 itself, so an empty image cannot pass.
        QVERIFY(!isBackground(image.pixel(x, 110)));
    }
}

void tst_ZVMonitor::highlightDrawsTheSame()
{
    ZVMonitor monitor;
    // A non-default colour lets any colour change made by highlighting show up in the comparison.
    monitor.setColor1(Qt::darkGreen);
    const QImage before = renderWidget(monitor, QSize(110, 110));
    monitor.highlight1();
    // QImage equality compares every pixel, so highlighting must not alter any drawing.
    QCOMPARE(renderWidget(monitor, QSize(110, 110)), before);
}

QTEST_MAIN(tst_ZVMonitor)
#include "tst_zvmonitor.moc"
