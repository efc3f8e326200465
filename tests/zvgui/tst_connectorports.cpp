/*
 * Tests the TYPMainPort and TYPSidePort connector diagrams by rendering them at their default
 * sizes and sampling pixels at the hole centres. Separate tests cover the status-to-colour rule,
 * the PinStatus values, which hole each pin slot and property lights, which changes repaint, the
 * colour properties, the minimum sizes, and whether the pixel-sized labels fit their boxes. Hole
 * positions come from the fixed points and from the columnTop and sideHole helpers, so they hold
 * only at 220 x 180 and 300 x 180.
 */
#include "eventcounter.h"
#include "widgetprobe.h"

#include "typmainport.h"
#include "typsideport.h"

#include <QMetaEnum>
#include <QtTest>

namespace {

// These are the colours a fresh port uses for its three states; colorsByProperty shows that they
// can be replaced.
const QColor undefinedColor(139, 90, 29);
const QColor operationalColor(118, 238, 0);
const QColor faultyColor(238, 0, 0);

// Centres of the holes on the default sizes (220 x 180 and 300 x 180).
const QPoint sysTop(36, 49);
const QPoint aprTop(57, 49);
const QPoint aprMiddle(57, 66);
const QPoint aprBottom(57, 83);
const QPoint powerSwitch1(183, 119);
const QPoint powerSwitch2(183, 137);

// The main-port grid has eight columns 21 pixels apart, with rows 17 apart from row 49 down.
// Column 2 is at (78, 49), and APR is column 1.
QPoint columnTop(int column)
{
    return QPoint(36 + 21 * column, 49);
}

// The side-port holes lie in one row, 12 pixels apart; hole 3, for example, is at (96, 59).
QPoint sideHole(int hole)
{
    return QPoint(60 + 12 * hole, 59);
}

// Light grey label ink on the black body.
QRect labelInk(const QImage &image, const QRect &area)
{
    // The rect stays empty until a light pixel is found, and each such pixel widens it. An area
    // with no ink therefore gives a zero-width rect, which labelsFitTheirBoxes rejects.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 90)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QImage renderMain(TYPMainPort &port)
{
    // The port is drawn at the size that the hole coordinates above assume.
    return renderWidget(port, QSize(220, 180));
}

QImage renderSide(TYPSidePort &port)
{
    return renderWidget(port, QSize(300, 180));
}

} // namespace

class tst_ConnectorPorts : public QObject
{
    Q_OBJECT

private slots:
    void statusColors_data();
    void statusColors();
    void newDiagramIsUndefined();
    void mainPortPins_data();
    void mainPortPins();
    void sysPinStatuses_data();
    void sysPinStatuses();
    void undefinedStatusCountsAsSet();
    void repaints();
    void sidePortPins_data();
    void sidePortPins();
    void colorsByProperty();
    void minimumSizes();
    void labelsFitTheirBoxes_data();
    void labelsFitTheirBoxes();
};

void tst_ConnectorPorts::statusColors_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QColor>("color");

    // Only 0 and -1 have colours of their own; any other value, such as 255, 7 or -2, draws as
    // faulty.
    QTest::newRow("operational") << 0 << operationalColor;
    QTest::newRow("undefined") << -1 << undefinedColor;
    QTest::newRow("faulty") << 255 << faultyColor;
    QTest::newRow("any other") << 7 << faultyColor;
    QTest::newRow("negative") << -2 << faultyColor;
}

void tst_ConnectorPorts::statusColors()
{
    QFETCH(int, status);
    QFETCH(QColor, color);
    TYPMainPort port;
    QCOMPARE(port.colorByStatus(status), color);

    // The enum on AbstractPort must carry the same values that colorByStatus tells apart.
    const QMetaObject &meta = AbstractPort::staticMetaObject;
    const QMetaEnum pinStatus = meta.enumerator(meta.indexOfEnumerator("PinStatus"));
    QCOMPARE(pinStatus.keyToValue("Undefined"), -1);
    QCOMPARE(pinStatus.keyToValue("Operational"), 0);
    QCOMPARE(pinStatus.keyToValue("Faulty"), 255);
}

void tst_ConnectorPorts::newDiagramIsUndefined()
{
    TYPMainPort main;
    const QImage mainImage = renderMain(main);
    // All 24 grid holes and both power-switch holes start in the undefined colour, as do all six
    // side holes.
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 3; ++row)
            QVERIFY(sameColor(mainImage.pixel(columnTop(column) + QPoint(0, 17 * row)),
                              undefinedColor));
    }
    QVERIFY(sameColor(mainImage.pixel(powerSwitch1), undefinedColor));
    QVERIFY(sameColor(mainImage.pixel(powerSwitch2), undefinedColor));

    TYPSidePort side;
    const QImage sideImage = renderSide(side);
    for (int hole = 0; hole < 6; ++hole)
        QVERIFY(sameColor(sideImage.pixel(sideHole(hole)), undefinedColor));
}

void tst_ConnectorPorts::mainPortPins_data()
{
    QTest::addColumn<QByteArray>("pin");
    QTest::addColumn<uint>("number");
    QTest::addColumn<QPoint>("hole");

    // Pins are numbered 0 to 10. AUX, PIT and RUD share the APR column, from bottom to top.
    QTest::newRow("SYS") << QByteArray("SysPin") << 0u << sysTop;
    QTest::newRow("AUX") << QByteArray("AuxPin") << 1u << aprBottom;
    QTest::newRow("PIT") << QByteArray("PitPin") << 2u << aprMiddle;
    QTest::newRow("RUD") << QByteArray("RudPin") << 3u << aprTop;
    QTest::newRow("ELE") << QByteArray("ElePin") << 4u << columnTop(2);
    QTest::newRow("AIL") << QByteArray("AilPin") << 5u << columnTop(3);
    QTest::newRow("CH1") << QByteArray("Ch1Pin") << 6u << columnTop(4);
    QTest::newRow("CH2") << QByteArray("Ch2Pin") << 7u << columnTop(5);
    QTest::newRow("CH3") << QByteArray("Ch3Pin") << 8u << columnTop(6);
    QTest::newRow("CH4") << QByteArray("Ch4Pin") << 9u << columnTop(7);
    QTest::newRow("PWRSW") << QByteArray("PwrswPin") << 10u << powerSwitch1;
}

// Each pin has a slot set<Name>Pin(int) and an int property <NAME>Pin.
void tst_ConnectorPorts::mainPortPins()
{
    QFETCH(QByteArray, pin);
    QFETCH(uint, number);
    QFETCH(QPoint, hole);

    TYPMainPort port;
    // The property name is derived from the slot name: SysPin loses Pin to become Sys, is
    // upper-cased to SYS, and gains Pin again, giving SYSPin.
    const QByteArray property = pin.left(pin.size() - 3).toUpper() + "Pin";
    // invokeMethod returns false when no slot of that name takes an int.
    QVERIFY(QMetaObject::invokeMethod(&port, "set" + pin, Q_ARG(int, 0)));
    QCOMPARE(port.pinStatus(number), 0);
    QCOMPARE(port.property(property).toInt(), 0);
    QImage image = renderMain(port);
    QVERIFY(sameColor(image.pixel(hole), operationalColor));
    // The power switch lights both of its holes.
    if (number == TYPMainPort::PowerSwitch)
        QVERIFY(sameColor(image.pixel(powerSwitch2), operationalColor));

    // Setting the property must reach the same status as calling the slot.
    QVERIFY(port.setProperty(property, 255));
    QCOMPARE(port.pinStatus(number), 255);
    image = renderMain(port);
    QVERIFY(sameColor(image.pixel(hole), faultyColor));

    // Every other hole stays undefined.
    int coloured = 0;
    // The power switch lies outside the grid, so it leaves no grid hole coloured; any other pin
    // leaves only its own hole coloured.
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (!sameColor(image.pixel(columnTop(column) + QPoint(0, 17 * row)), undefinedColor))
                ++coloured;
        }
    }
    QCOMPARE(coloured, number == TYPMainPort::PowerSwitch ? 0 : 1);
}

void tst_ConnectorPorts::sysPinStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0") << 0 << operationalColor;
    QTest::newRow("255") << 255 << faultyColor;
    QTest::newRow("7") << 7 << faultyColor;
    QTest::newRow("-1") << -1 << undefinedColor;
}

void tst_ConnectorPorts::sysPinStatuses()
{
    QFETCH(int, status);
    QFETCH(QColor, color);
    TYPMainPort port;
    // A different value is stored first, 255 before 0 and 0 before anything else, so that the
    // second call is a real change.
    port.setSysPin(0 == status ? 255 : 0);
    port.setSysPin(status);
    QVERIFY(sameColor(renderMain(port).pixel(sysTop), color));
}

void tst_ConnectorPorts::undefinedStatusCountsAsSet()
{
    TYPMainPort port;
    port.resize(220, 180);
    port.show();
    QVERIFY(QTest::qWaitForWindowExposed(&port));
    // Paints are counted only from here on, after those of the first exposure.
    EventCounter paints(&port, QEvent::Paint);

    port.setSysPin(-1); // not in the map yet: stored, repainted
    QCOMPARE(paints.count, 1);
    QCOMPARE(port.sysPin(), -1);
    // Setting the same value again paints nothing more.
    port.setSysPin(-1);
    QCOMPARE(paints.count, 1);
}

void tst_ConnectorPorts::repaints()
{
    TYPSidePort port;
    port.resize(300, 180);
    port.show();
    QVERIFY(QTest::qWaitForWindowExposed(&port));
    EventCounter paints(&port, QEvent::Paint);

    // The counts are read with no event processing between calls, so each repaint must arrive at
    // once.
    port.setRx1Pin(0);
    QCOMPARE(paints.count, 1);
    port.setRx1Pin(0);
    QCOMPARE(paints.count, 1);
    // clear paints every time, even twice in a row, and afterwards rx1Pin reads -1.
    port.clear();
    QCOMPARE(paints.count, 2);
    QCOMPARE(port.rx1Pin(), -1);
    port.clear();
    QCOMPARE(paints.count, 3);
    // A colour change repaints as well.
    port.setColorFaulty(Qt::magenta);
    QCOMPARE(paints.count, 4);
}

void tst_ConnectorPorts::sidePortPins_data()
{
    QTest::addColumn<QByteArray>("pin");
    QTest::addColumn<uint>("number");
    QTest::addColumn<int>("hole");

    // Each side pin lights one hole: RX1 lights hole 3, RX2 hole 2 and AUX2 hole 1.
    QTest::newRow("RX1") << QByteArray("Rx1Pin") << 0u << 3;
    QTest::newRow("RX2") << QByteArray("Rx2Pin") << 1u << 2;
    QTest::newRow("AUX2") << QByteArray("Aux2Pin") << 2u << 1;
}

void tst_ConnectorPorts::sidePortPins()
{
    QFETCH(QByteArray, pin);
    QFETCH(uint, number);
    QFETCH(int, hole);

    TYPSidePort port;
    const QByteArray property = pin.left(pin.size() - 3).toUpper() + "Pin";
    QVERIFY(QMetaObject::invokeMethod(&port, "set" + pin, Q_ARG(int, 0)));
    QCOMPARE(port.pinStatus(number), 0);
    QCOMPARE(port.property(property).toInt(), 0);
    const QImage image = renderSide(port);
    for (int h = 0; h < 6; ++h)
        QVERIFY(sameColor(image.pixel(sideHole(h)), h == hole ? operationalColor : undefinedColor));
}

void tst_ConnectorPorts::colorsByProperty()
{
    TYPMainPort port;
    // The colours are set by property name and read back through both the getter and the property.
    QVERIFY(port.setProperty("operational", QColor(Qt::cyan)));
    QVERIFY(port.setProperty("faulty", QColor(Qt::magenta)));
    QVERIFY(port.setProperty("undefined", QColor(Qt::yellow)));
    QCOMPARE(port.colorOperational(), QColor(Qt::cyan));
    QCOMPARE(port.property("faulty").value<QColor>(), QColor(Qt::magenta));
    port.setSysPin(0);
    // Status 3 is neither 0 nor -1, so RUD draws as faulty (magenta). PIT is never set, so it
    // draws as undefined (yellow).
    port.setRudPin(3);
    const QImage image = renderMain(port);
    QVERIFY(sameColor(image.pixel(sysTop), Qt::cyan));
    QVERIFY(sameColor(image.pixel(aprTop), Qt::magenta));
    QVERIFY(sameColor(image.pixel(aprMiddle), Qt::yellow));
}

void tst_ConnectorPorts::minimumSizes()
{
    // These are the defaults that renderMain and renderSide use.
    QCOMPARE(TYPMainPort().minimumSizeHint(), QSize(220, 180));
    QCOMPARE(TYPSidePort().minimumSizeHint(), QSize(300, 180));
}

void tst_ConnectorPorts::labelsFitTheirBoxes_data()
{
    QTest::addColumn<bool>("main");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("alignment");

    // Main port: label row at (26, 25), columns 21 wide, 8 high, centred.
    const char *columns[] = {"SYS", "APR", "ELE", "AIL", "CH1", "CH2", "CH3", "CH4"};
    // Column k's box starts at x = 26 + 21k; CH4 (k = 7), for example, spans x 173 to 193.
    for (int k = 0; k < 8; ++k) {
        QTest::newRow(columns[k]) << true << QRect(26 + 21 * k, 25, 21, 8) << int(Qt::AlignCenter);
    }
    // Side port: label row at (54, 77), 10 high.
    QTest::newRow("AUX2") << false << QRect(51, 77, 24, 10) << int(Qt::AlignLeft);
    QTest::newRow("RX2") << false << QRect(78, 77, 18, 10) << int(Qt::AlignLeft);
    QTest::newRow("RX1") << false << QRect(96, 77, 18, 10) << int(Qt::AlignRight);
}

// The labels are laid out in pixels, so their font is sized in pixels: each
// text stands whole in its box at any font resolution, clear of the edges
// that would cut it.
void tst_ConnectorPorts::labelsFitTheirBoxes()
{
    QFETCH(bool, main);
    QFETCH(QRect, box);
    QFETCH(int, alignment);

    // Both ports are built so that the dpi in the message comes from a main port even when the
    // side port is the one drawn.
    TYPMainPort mainPort;
    TYPSidePort sidePort;
    const QImage image = main ? renderMain(mainPort) : renderSide(sidePort);
    const QRect ink = labelInk(image, box);
    const QString where = QStringLiteral("ink %1,%2 %3x%4 at %5 dpi")
                                  .arg(ink.x())
                                  .arg(ink.y())
                                  .arg(ink.width())
                                  .arg(ink.height())
                                  .arg(mainPort.logicalDpiY());
    // The ink must be at least 4 by 8 pixels, so a label shrunk to a speck fails.
    QVERIFY2(ink.height() >= 4 && ink.width() >= 8, qPrintable(where));
    // For every label, the bottom of the ink must stay above the box's last row.
    QVERIFY2(ink.bottom() < box.bottom(), qPrintable(where));
    // AlignCenter holds both AlignHCenter and AlignVCenter, so main-port labels are checked on all
    // four sides. Left-aligned labels are checked only on the right, and right-aligned ones only
    // on the left.
    if (alignment & (Qt::AlignLeft | Qt::AlignHCenter))
        QVERIFY2(ink.right() < box.right(), qPrintable(where));
    if (alignment & (Qt::AlignRight | Qt::AlignHCenter))
        QVERIFY2(ink.left() > box.left(), qPrintable(where));
    if (alignment & Qt::AlignVCenter)
        QVERIFY2(ink.top() > box.top(), qPrintable(where));
}

QTEST_MAIN(tst_ConnectorPorts)
#include "tst_connectorports.moc"
