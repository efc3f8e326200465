#include "widgetprobe.h"

#include "dial.h"

#include <QtTest>

namespace {

// The face is white, so the dial is drawn over a colour of its own.
const QColor background(0, 128, 128);

QImage renderDial(Dial &dial, const QSize &size = QSize(100, 100))
{
    return renderWidget(dial, size, background);
}

} // namespace

class tst_Dial : public QObject
{
    Q_OBJECT

private slots:
    void face();
    void needle_data();
    void needle();
    void needleSize_data();
    void needleSize();
    void noNeedleForAnEmptyRange();
    void ticksPointerAndLabels();
    void heightOnlyMovesTheCentre();
};

// On 100 pixels: face radius 20 around the centre (50, 50).
void tst_Dial::face()
{
    Dial dial;
    dial.setRange(-60, 60);
    const QImage image = renderDial(dial);
    QVERIFY(sameColor(image.pixel(50, 35), Qt::white));
    QVERIFY(sameColor(image.pixel(50, 68), Qt::white));
    QVERIFY(sameColor(image.pixel(60, 27), background));
    QVERIFY(sameColor(image.pixel(72, 50), background));
}

void tst_Dial::needle_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QPoint>("onNeedle");
    QTest::addColumn<QPoint>("offNeedle");

    // The bar spans 18 either side of the centre and 2 across, and turns by
    // value * 210 / range degrees, not offset by the minimum.
    QTest::newRow("0 lies flat") << -60 << 60 << 0 << QPoint(66, 50) << QPoint(50, 60);
    QTest::newRow("60 turns by 105") << -60 << 60 << 60 << QPoint(47, 62) << QPoint(62, 50);
    QTest::newRow("-60 turns by -105") << -60 << 60 << -60 << QPoint(47, 38) << QPoint(62, 50);
    QTest::newRow("99 of 0..99 turns by 210") << 0 << 99 << 99 << QPoint(40, 44) << QPoint(62, 50);
}

void tst_Dial::needle()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QPoint, onNeedle);
    QFETCH(QPoint, offNeedle);

    Dial dial;
    dial.setRange(minimum, maximum);
    dial.setValue(value);
    const QImage image = renderDial(dial);
    QVERIFY(sameColor(image.pixel(onNeedle), Qt::lightGray, 20));
    QVERIFY(sameColor(image.pixel(offNeedle), Qt::white));
}

void tst_Dial::needleSize_data()
{
    QTest::addColumn<int>("width");

    QTest::newRow("100 wide: 2 either side") << 100;
    QTest::newRow("200 wide: 5 either side") << 200;
}

// The flat bar has its corners at (-(r - a), a) and (r - a, -a), with
// r = width / 5 and a = width / 40: its outline lies on those rows and
// columns, so the pixels just outside them on either side are touched alike
// and the row beyond the lower edge is still the face.
void tst_Dial::needleSize()
{
    QFETCH(int, width);
    const int r = width / 5;
    const int a = width / 40;
    const int centre = width / 2;

    Dial dial;
    dial.setRange(-60, 60);
    const QImage image = renderDial(dial, QSize(width, width));
    QVERIFY(sameColor(image.pixel(centre, centre + a - 1), Qt::lightGray, 20));
    QVERIFY(sameColor(image.pixel(centre, centre - a + 1), Qt::lightGray, 20));
    QVERIFY(sameColor(image.pixel(centre, centre + a + 1), Qt::white));
    QVERIFY(sameColor(image.pixel(centre, centre + a), QColor(image.pixel(centre, centre - a - 1)),
                      2));
    QVERIFY(sameColor(image.pixel(centre + r - a, centre),
                      QColor(image.pixel(centre - (r - a) - 1, centre)), 2));
}

void tst_Dial::noNeedleForAnEmptyRange()
{
    Dial dial;
    dial.setRange(5, 5);
    const QImage image = renderDial(dial);
    QVERIFY(sameColor(image.pixel(62, 50), Qt::white));
    QVERIFY(sameColor(image.pixel(38, 50), Qt::white));
    QVERIFY(darkIn(image, QRect(49, 73, 2, 3))); // ticks still drawn
}

void tst_Dial::ticksPointerAndLabels()
{
    Dial dial;
    dial.setRange(-60, 60);
    const QImage image = renderDial(dial);

    // Ticks from radius 22 to 27, from straight below through the left to
    // straight above; none on the right.
    QVERIFY(darkIn(image, QRect(49, 73, 2, 3)));
    QVERIFY(darkIn(image, QRect(49, 24, 2, 3)));
    QVERIFY(darkIn(image, QRect(32, 65, 3, 3)));  // 45 degrees down-left
    QVERIFY(!darkIn(image, QRect(49, 70, 2, 2))); // inside the ticks' radius
    QVERIFY(!darkIn(image, QRect(49, 79, 2, 3))); // beyond it
    QVERIFY(!darkIn(image, QRect(72, 40, 8, 20)));

    // The arrowhead points at the face with its tip 22 left of the centre.
    QVERIFY(sameColor(image.pixel(20, 50), Qt::black, 60));
    QVERIFY(sameColor(image.pixel(14, 50), background));

    // "-" lower right and "+" upper right, 10 pixels.
    QVERIFY(darkIn(image, QRect(65, 65, 10, 12)));
    QVERIFY(darkIn(image, QRect(63, 21, 10, 12)));
    QVERIFY(!darkIn(image, QRect(63, 40, 12, 20)));
}

void tst_Dial::heightOnlyMovesTheCentre()
{
    Dial dial;
    dial.setRange(-60, 60);
    dial.setValue(25);
    const QImage square = renderDial(dial);
    const QImage tall = renderDial(dial, QSize(100, 160));
    QCOMPARE(tall.copy(0, 30, 100, 100), square);
}

QTEST_MAIN(tst_Dial)
#include "tst_dial.moc"
