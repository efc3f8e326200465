/*
 * Tests the Led and CheckMark indicators, two QCheckBox subclasses that IndicatorCheckBox's
 * meta-object places under one base. Each test renders a widget through widgetprobe.h and checks
 * chosen pixels against the expected colours within a tolerance, or finds the last painted column.
 * Other tests drive presses and named slots and count the toggled and clicked signals. A layout
 * test checks that sizeHint covers everything painted, in both layout directions.
 */
#include "widgetprobe.h"

#include "checkmark.h"
#include "led.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Colours the painting is expected to use, compared with a per-check tolerance.
const QColor lampOn(255, 165, 0);
const QColor tickGreen(0, 100, 0);
const QColor crossRed(255, 0, 0);

// The last column that holds anything but background.
int lastDrawnColumn(const QImage &image)
{
    // Scans from the right edge and stops at the first column with ink; -1 means nothing was
    // painted.
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (!isBackground(image.pixel(x, y)))
                return x;
        }
    }
    return -1;
}

} // namespace

class tst_Indicators : public QObject
{
    Q_OBJECT

private slots:
    void ledLamp_data();
    void ledLamp();
    void ledText();
    void ledRightToLeftWithoutText();
    void checkMarkTickAndCross();
    void flipping_data();
    void flipping();
    void nonCheckableCheckMarkIgnoresPresses();
    void slotsByName();
    void sizeHintHoldsText_data();
    void sizeHintHoldsText();
};

void tst_Indicators::ledLamp_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("checked") << true << lampOn;
    QTest::newRow("not checked") << false << QColor(Qt::black);
}

// 41 pixels high: a lamp of diameter 26 with its corner at (7, 7).
void tst_Indicators::ledLamp()
{
    QFETCH(bool, checked);
    QFETCH(QColor, fill);

    Led led;
    led.setChecked(checked);
    const QImage image = renderWidget(led, QSize(41, 41));
    // Points just inside the lamp's edge at 7 and 33, plus its centre.
    for (const QPoint &point : {QPoint(20, 20), QPoint(9, 20), QPoint(31, 20), QPoint(20, 9)})
        QVERIFY(sameColor(image.pixel(point), fill, 20));
    // Points two pixels outside the lamp on each side.
    for (const QPoint &point : {QPoint(5, 20), QPoint(35, 20), QPoint(20, 5), QPoint(20, 35)})
        QVERIFY(isBackground(image.pixel(point)));
}

void tst_Indicators::ledText()
{
    Led led;
    led.setText(QStringLiteral("Ready"));
    const QImage image = renderWidget(led, QSize(120, 41));
    // Columns 34 to 49, between lamp and text, hold no text ink.
    QVERIFY(!colorIn(image, QRect(34, 0, 16, 41), Qt::black, 100));
    // The text begins within columns 51 to 54.
    QVERIFY(colorIn(image, QRect(51, 10, 4, 20), Qt::black, 100));
}

// An empty text counts as 10 pixels wide: the lamp's corner lands at
// 12 + 30 - 13 = 29.
void tst_Indicators::ledRightToLeftWithoutText()
{
    Led led;
    led.setLayoutDirection(Qt::RightToLeft);
    led.setChecked(true);
    const QImage image = renderWidget(led, QSize(80, 41));
    // Columns 31 and 42 lie inside the lamp's span, 29 to 55.
    QVERIFY(sameColor(image.pixel(42, 20), lampOn, 20));
    QVERIFY(sameColor(image.pixel(31, 20), lampOn, 20));
    // Columns 27 and 57 fall just outside that span.
    QVERIFY(isBackground(image.pixel(27, 20)));
    QVERIFY(isBackground(image.pixel(57, 20)));
}

// 16 pixels high: tick (2, 8) - (8, 14) - (14, 2), cross (4, 6) - (12, 12),
// pens 3 wide.
void tst_Indicators::checkMarkTickAndCross()
{
    CheckMark mark;
    QImage image = renderWidget(mark, QSize(21, 16));
    // (8, 9) is the middle of the cross.
    QVERIFY(sameColor(image.pixel(8, 9), crossRed, 30));
    // The cross starts at (4, 6); antialiasing may place the ink in either row.
    QVERIFY(sameColor(image.pixel(5, 7), crossRed, 60)
            || sameColor(image.pixel(5, 8), crossRed, 60));
    QVERIFY(sameColor(image.pixel(11, 11), crossRed, 60));
    // Unchecked, no green appears anywhere.
    QVERIFY(!colorIn(image, QRect(0, 0, 21, 16), tickGreen, 30));
    QVERIFY(isBackground(image.pixel(8, 3)));

    mark.setChecked(true);
    image = renderWidget(mark, QSize(21, 16));
    // (5, 11) and (11, 8) lie on the tick's two strokes, and (8, 14) is its corner.
    QVERIFY(sameColor(image.pixel(5, 11), tickGreen, 30));
    QVERIFY(sameColor(image.pixel(11, 8), tickGreen, 30));
    QVERIFY(sameColor(image.pixel(8, 14), tickGreen, 30));
    QVERIFY(!colorIn(image, QRect(0, 0, 21, 16), crossRed, 30));
}

void tst_Indicators::flipping_data()
{
    QTest::addColumn<bool>("led");
    QTest::newRow("Led") << true;
    QTest::newRow("CheckMark") << false;
}

// Both flip on a press of any button and leave the release alone.
void tst_Indicators::flipping()
{
    QFETCH(bool, led);
    // The cast gives both branches the type QCheckBox *; the scoped pointer deletes the widget at
    // the end.
    QScopedPointer<QCheckBox> box(led ? static_cast<QCheckBox *>(new Led) : new CheckMark);
    box->resize(41, 41);
    QSignalSpy toggled(box.data(), &QAbstractButton::toggled);
    QSignalSpy clicked(box.data(), &QAbstractButton::clicked);

    QTest::mousePress(box.data(), Qt::LeftButton);
    QVERIFY(box->isChecked());
    // A release changes nothing.
    QTest::mouseRelease(box.data(), Qt::LeftButton);
    QVERIFY(box->isChecked());
    // A right-button press flips the state too.
    QTest::mousePress(box.data(), Qt::RightButton);
    QVERIFY(!box->isChecked());

    // invokeMethod calls by name, so these reach the indicators' own slots.
    QVERIFY(QMetaObject::invokeMethod(box.data(), "click"));
    QVERIFY(box->isChecked());
    QVERIFY(QMetaObject::invokeMethod(box.data(), "toggle"));
    QVERIFY(!box->isChecked());
    QVERIFY(QMetaObject::invokeMethod(box.data(), "setChecked", Q_ARG(bool, true)));
    QVERIFY(box->isChecked());

    // Two presses and three slot calls make five toggles.
    QCOMPARE(toggled.count(), 5);
    // Neither the presses nor the indicators' click slot emit clicked.
    QCOMPARE(clicked.count(), 0);
}

void tst_Indicators::nonCheckableCheckMarkIgnoresPresses()
{
    CheckMark mark;
    mark.resize(21, 16);
    // A non-checkable mark must stay unchecked through a press, click and toggle.
    mark.setCheckable(false);
    QTest::mousePress(&mark, Qt::LeftButton);
    QVERIFY(!mark.isChecked());
    mark.click();
    mark.toggle();
    QVERIFY(!mark.isChecked());
}

// The indicators' own slots, not the check box's, answer these names.
void tst_Indicators::slotsByName()
{
    // methodOffset is the index of IndicatorCheckBox's first own method; a slot found at or above
    // it is declared there or below, not in QAbstractButton.
    const int ownSlots = IndicatorCheckBox::staticMetaObject.methodOffset();
    for (const QMetaObject *meta : {&Led::staticMetaObject, &CheckMark::staticMetaObject}) {
        for (const char *slot : {"click()", "toggle()", "setChecked(bool)"})
            QVERIFY2(meta->indexOfSlot(slot) >= ownSlots, slot);
    }
}

void tst_Indicators::sizeHintHoldsText_data()
{
    QTest::addColumn<bool>("led");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Eight rows: both indicators, with and without text, in both directions.
    for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char *suffix = direction == Qt::LeftToRight ? "" : ", right to left";
        QTest::addRow("Led%s", suffix) << true << QStringLiteral("Gyro") << direction;
        QTest::addRow("Led without text%s", suffix) << true << QString() << direction;
        QTest::addRow("CheckMark%s", suffix) << false << QStringLiteral("Calibrate") << direction;
        QTest::addRow("CheckMark without text%s", suffix) << false << QString() << direction;
    }
}

// In a layout the indicator gets the width it asks for: everything it paints
// on a wider widget of that height falls inside it.
void tst_Indicators::sizeHintHoldsText()
{
    QFETCH(bool, led);
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, direction);

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *box = led ? static_cast<QCheckBox *>(new Led) : new CheckMark;
    box->setText(text);
    box->setLayoutDirection(direction);
    layout->addWidget(box);
    // The stretch takes the spare width, so the box keeps the width it asks for.
    layout->addStretch();
    window.show();
    // Waiting for exposure lets the layout assign the final size.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QSize given = box->size();
    QCOMPARE(given, box->sizeHint());
    // Rendered 100 pixels wider than its hint, the widget must still paint nothing past the hinted
    // width.
    const QImage wide = renderWidget(*box, given + QSize(100, 0));
    QVERIFY2(lastDrawnColumn(wide) < given.width(),
             qPrintable(QStringLiteral("drawn to %1, %2 wide")
                                .arg(lastDrawnColumn(wide))
                                .arg(given.width())));
    // The height must exceed the font height so the text is not clipped.
    QVERIFY(given.height() > box->fontMetrics().height());
}

QTEST_MAIN(tst_Indicators)
#include "tst_indicators.moc"
