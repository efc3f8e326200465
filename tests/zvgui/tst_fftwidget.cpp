/*
 * Tests FftWidget's static transforms and how the widget turns sample blocks into bars and labels.
 * fftr1, fftc1, fftcn and fftrn run in place on random integer data and are checked against a
 * brute-force DFT, then run in reverse to get the input back. The widget tests pass qint16 blocks
 * to updatePoints and read the packed spectrum from points(). They also render the widget through
 * renderWidget from widgetprobe.h and probe pixel columns with columnDrawn and labelRuns. Each
 * test builds its own widget and data, so no state carries from one test to the next.
 */
#include "widgetprobe.h"

#include "FftWidget.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <complex>
#include <vector>

using Complex = std::complex<double>;

namespace {

// Reference transform with the widget's sign convention (positive exponent,
// no normalisation) over data of the given shape, last dimension fastest.
std::vector<Complex> referenceDft(const std::vector<Complex> &input, const std::vector<int> &dims)
{
    // Direct O(total²) sum: each output index k adds every input j, turned by the phase the two
    // coordinate sets give, so it stays slow but simple for the small sizes used here.
    const int total = int(input.size());
    std::vector<Complex> output(input.size());
    // Splits a flat index into coordinates, last dimension fastest: with dims {4, 2, 8}, index 21
    // gives c[2] = 21 % 8 = 5, then 2 gives c[1] = 0, then 1 gives c[0] = 1, and 1·16 + 0·8 + 5 =
    // 21.
    auto coordinates = [&dims](int index) {
        std::vector<int> c(dims.size());
        for (int d = int(dims.size()) - 1; d >= 0; --d) {
            c[d] = index % dims[d];
            index /= dims[d];
        }
        return c;
    };
    for (int k = 0; k < total; ++k) {
        const std::vector<int> kc = coordinates(k);
        Complex sum = 0;
        for (int j = 0; j < total; ++j) {
            const std::vector<int> jc = coordinates(j);
            double phase = 0;
            // The phase is summed in whole turns and multiplied by 2π only once, below.
            for (size_t d = 0; d < dims.size(); ++d)
                phase += double(jc[d]) * kc[d] / dims[d];
            sum += input[j] * std::polar(1.0, 2 * M_PI * phase);
        }
        output[k] = sum;
    }
    return output;
}

// Same seed, same sequence, so a failing row repeats exactly; bounded(2000) - 1000 gives integers
// from -1000 to 999, which a float holds without rounding.
std::vector<float> randomSamples(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    std::vector<float> samples(count);
    for (float &sample : samples)
        sample = float(random.bounded(2000) - 1000);
    return samples;
}

// Single precision over n terms of up to 1000: compare to a share of the scale.
void compareNear(double actual, double expected, double scale, const char *what, int index)
{
    // Callers pass 1000·n as the scale, the largest a bin can reach; for n = 256 the allowed error
    // is 2e-5 · 256000 = 5.12.
    QVERIFY2(std::fabs(actual - expected) <= 2e-5 * scale,
             qPrintable(QStringLiteral("%1[%2]: %3 instead of %4")
                                .arg(QLatin1String(what))
                                .arg(index)
                                .arg(actual)
                                .arg(expected)));
}

// Each sample is rounded to the nearest integer; a phase of -π/2 turns the cosine into a sine.
QVector<qint16> wave(int n, int cycles, double amplitude, double phase)
{
    QVector<qint16> samples(n);
    for (int j = 0; j < n; ++j)
        samples[j] = qint16(std::lround(amplitude * std::cos(2 * M_PI * cycles * j / n + phase)));
    return samples;
}

// Both ends of the row range count; true as soon as one pixel is not background.
bool columnDrawn(const QImage &image, int x, int fromY, int toY)
{
    for (int y = fromY; y <= toY; ++y) {
        if (!isBackground(image.pixel(x, y)))
            return true;
    }
    return false;
}

// Columns of label ink on the bottom band, as runs split by gaps wider than
// those between letters: one run per label while the labels stand apart.
QVector<QPair<int, int>> labelRuns(const QImage &image, int gap)
{
    QVector<QPair<int, int>> runs;
    // Starting at gap lets the first ink column open a run even at x 0, so runs.last() below
    // always has a run to extend.
    int blank = gap;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        // Only the bottom 12 rows, where the labels stand, are searched; gray below 128 counts as
        // ink.
        for (int y = image.height() - 12; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (!ink) {
            ++blank;
            continue;
        }
        // A gap of at least gap blank columns opens a new run; shorter gaps, such as those between
        // letters, extend the current one.
        if (blank >= gap)
            runs.append({x, x});
        runs.last().second = x;
        blank = 0;
    }
    return runs;
}

} // namespace

class tst_FftWidget : public QObject
{
    Q_OBJECT

private slots:
    void realTransformMatchesReference_data();
    void realTransformMatchesReference();
    void realTransformRoundTrip();
    void complexTransformMatchesReference_data();
    void complexTransformMatchesReference();
    void complexTransformWithStride();
    void multiDimensionalComplex();
    void multiDimensionalReal_data();
    void multiDimensionalReal();
    void invalidSizesLeaveDataAlone();
    void cosineLandsInItsBin_data();
    void cosineLandsInItsBin();
    void constantBlockIsAllDc();
    void samplingInterval_data();
    void samplingInterval();
    void shortBlockIsIgnored();
    void emptySpectrum();
    void labels();
    void labelsStayInside_data();
    void labelsStayInside();
    void oneBinFillsTheHeight();
    void tallestBarKeepsItsTop();
    void barsShowTheRealPart();
    void raisedIntervalPaintsTheBlockHeld();
};

void tst_FftWidget::realTransformMatchesReference_data()
{
    QTest::addColumn<int>("n");
    // Powers of two from the smallest real size up to 256.
    for (int n : {2, 4, 8, 16, 64, 256})
        QTest::addRow("%d", n) << n;
}

void tst_FftWidget::realTransformMatchesReference()
{
    QFETCH(int, n);
    // Seeding with n gives each row its own data.
    std::vector<float> data = randomSamples(n, quint32(n));
    const std::vector<Complex> expected
            = referenceDft(std::vector<Complex>(data.begin(), data.end()), {n});

    // Packed result: data[0] is X0 and data[1] is X(n/2), both real for real input, then bin k as
    // data[2k] and data[2k+1]; for n 8, data[6] and data[7] hold X3.
    FftWidget::fftr1(data.data(), n, 1);

    const double scale = 1000.0 * n;
    compareNear(data[0], expected[0].real(), scale, "X0", 0);
    compareNear(data[1], expected[n / 2].real(), scale, "Xn/2", n / 2);
    for (int k = 1; k < n / 2; ++k) {
        compareNear(data[2 * k], expected[k].real(), scale, "Re", k);
        compareNear(data[2 * k + 1], expected[k].imag(), scale, "Im", k);
    }
}

void tst_FftWidget::realTransformRoundTrip()
{
    for (int n : {2, 8, 128}) {
        const std::vector<float> original = randomSamples(n, 7);
        std::vector<float> data = original;
        FftWidget::fftr1(data.data(), n, 1);
        // The test applies no scaling after the inverse, so it expects fftr1 with direction -1 to
        // undo the forward transform completely.
        FftWidget::fftr1(data.data(), n, -1);
        for (int i = 0; i < n; ++i)
            compareNear(data[i], original[i], 1000.0 * n, "x", i);
    }
}

void tst_FftWidget::complexTransformMatchesReference_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("direction");
    // n 1 checks that a single value comes back unchanged in both directions.
    for (int n : {1, 2, 8, 32}) {
        QTest::addRow("%d forward", n) << n << 1;
        QTest::addRow("%d inverse", n) << n << -1;
    }
}

void tst_FftWidget::complexTransformMatchesReference()
{
    QFETCH(int, n);
    QFETCH(int, direction);
    std::vector<float> data = randomSamples(2 * n, 3);
    std::vector<Complex> input(n);
    // The inverse reference uses a conjugate identity: conj of the positive-exponent sum over
    // conj(x) is the negative-exponent sum over x, so referenceDft serves both directions.
    for (int i = 0; i < n; ++i)
        input[i] = direction > 0 ? Complex(data[2 * i], data[2 * i + 1])
                                 : std::conj(Complex(data[2 * i], data[2 * i + 1]));
    std::vector<Complex> expected = referenceDft(input, {n});
    if (direction < 0) {
        // The inverse uses the negative exponent and divides by n.
        for (Complex &value : expected)
            value = std::conj(value) / double(n);
    }

    // Arguments are data, count, stride in complex values and direction; the values are
    // interleaved real and imaginary floats.
    FftWidget::fftc1(data.data(), n, 1, direction);
    for (int k = 0; k < n; ++k) {
        compareNear(data[2 * k], expected[k].real(), 1000.0 * n, "Re", k);
        compareNear(data[2 * k + 1], expected[k].imag(), 1000.0 * n, "Im", k);
    }
}

void tst_FftWidget::complexTransformWithStride()
{
    const int n = 8;
    // 4n floats: n complex values, each followed by a complex gap that the stride must skip.
    const std::vector<float> original = randomSamples(4 * n, 11);
    std::vector<float> data = original;
    std::vector<Complex> input(n);
    for (int i = 0; i < n; ++i)
        input[i] = Complex(original[4 * i], original[4 * i + 1]);
    const std::vector<Complex> expected = referenceDft(input, {n});

    FftWidget::fftc1(data.data(), n, 2, 1);
    for (int k = 0; k < n; ++k) {
        compareNear(data[4 * k], expected[k].real(), 1000.0 * n, "Re", k);
        compareNear(data[4 * k + 1], expected[k].imag(), 1000.0 * n, "Im", k);
        // The skipped gap values must come back bit for bit.
        QCOMPARE(data[4 * k + 2], original[4 * k + 2]);
        QCOMPARE(data[4 * k + 3], original[4 * k + 3]);
    }
}

void tst_FftWidget::multiDimensionalComplex()
{
    const std::vector<int> dims{4, 2, 8};
    const int total = 4 * 2 * 8;
    const std::vector<float> original = randomSamples(2 * total, 5);
    std::vector<Complex> input(total);
    for (int i = 0; i < total; ++i)
        input[i] = Complex(original[2 * i], original[2 * i + 1]);
    const std::vector<Complex> expected = referenceDft(input, dims);

    std::vector<float> data = original;
    // Rank 3 over dims {4, 2, 8}, row-major like the reference, with the last dimension fastest.
    FftWidget::fftcn(data.data(), 3, dims.data(), 1);
    for (int k = 0; k < total; ++k) {
        compareNear(data[2 * k], expected[k].real(), 1000.0 * total, "Re", k);
        compareNear(data[2 * k + 1], expected[k].imag(), 1000.0 * total, "Im", k);
    }
    // The inverse returns every float to its original within tolerance, so the division by the
    // total count happens inside fftcn.
    FftWidget::fftcn(data.data(), 3, dims.data(), -1);
    for (int i = 0; i < 2 * total; ++i)
        compareNear(data[i], original[i], 1000.0 * total, "x", i);
}

void tst_FftWidget::multiDimensionalReal_data()
{
    QTest::addColumn<QVector<int>>("dims");
    QTest::newRow("16") << QVector<int>{16};
    QTest::newRow("4 x 8") << QVector<int>{4, 8};
    QTest::newRow("2 x 4 x 2") << QVector<int>{2, 4, 2};
    // 8 x 4 against 4 x 8 changes which dimension is packed per line.
    QTest::newRow("8 x 4") << QVector<int>{8, 4};
}

// Each line keeps the bins 0 .. L/2-1, the Nyquist array the bin L/2.
void tst_FftWidget::multiDimensionalReal()
{
    QFETCH(QVector<int>, dims);
    const std::vector<int> shape(dims.begin(), dims.end());
    int total = 1;
    for (int size : shape)
        total *= size;
    // For 4 x 8, length is 8 and lines is 4.
    const int length = shape.back();
    const int lines = total / length;
    const std::vector<float> original = randomSamples(total, 9);
    const std::vector<Complex> expected
            = referenceDft(std::vector<Complex>(original.begin(), original.end()), shape);

    std::vector<float> data = original;
    // Two floats per line, set to -1 so an entry the call leaves unwritten fails its comparison.
    std::vector<float> nyquist(2 * lines, -1.0f);
    FftWidget::fftrn(data.data(), nyquist.data(), int(shape.size()), shape.data(), 1);
    QCOMPARE(shape.back(), length);
    for (int line = 0; line < lines; ++line) {
        for (int k = 0; k < length / 2; ++k) {
            const Complex value = expected[line * length + k];
            const int at = 2 * (line * length / 2 + k);
            compareNear(data[at], value.real(), 1000.0 * total, "Re", line * length + k);
            compareNear(data[at + 1], value.imag(), 1000.0 * total, "Im", line * length + k);
        }
        // Bin length/2 of each line comes only from the Nyquist array, 2·line and 2·line + 1.
        const Complex top = expected[line * length + length / 2];
        compareNear(nyquist[2 * line], top.real(), 1000.0 * total, "Nyquist re", line);
        compareNear(nyquist[2 * line + 1], top.imag(), 1000.0 * total, "Nyquist im", line);
    }

    // The inverse takes both arrays back to the original real samples.
    FftWidget::fftrn(data.data(), nyquist.data(), int(shape.size()), shape.data(), -1);
    for (int i = 0; i < total; ++i)
        compareNear(data[i], original[i], 1000.0 * total, "x", i);
}

void tst_FftWidget::invalidSizesLeaveDataAlone()
{
    const std::vector<float> original = randomSamples(48, 1);
    std::vector<float> data = original;
    std::vector<float> nyquist(16);
    const int notPowerOfTwo[] = {3, 8};
    const int oddLast[] = {8, 1};

    // Each call below gets a size or stride the test expects to be refused: 12 and 6 are not
    // powers of two, 1 and 0 are too short, stride 0, a dimension of 3, and a last dimension of 1.
    FftWidget::fftr1(data.data(), 12, 1);
    FftWidget::fftr1(data.data(), 1, 1);
    FftWidget::fftr1(data.data(), 0, 1);
    FftWidget::fftc1(data.data(), 6, 1, 1);
    FftWidget::fftc1(data.data(), 4, 0, 1);
    FftWidget::fftcn(data.data(), 2, notPowerOfTwo, 1);
    FftWidget::fftrn(data.data(), nyquist.data(), 2, notPowerOfTwo, 1);
    FftWidget::fftrn(data.data(), nyquist.data(), 2, oddLast, 1);
    // Shape {8} alone is valid here, so the refused input is the null Nyquist pointer.
    FftWidget::fftrn(data.data(), nullptr, 1, oddLast, 1);
    // Vector comparison is exact, element by element: no call may touch the data.
    QCOMPARE(data, original);
}

void tst_FftWidget::cosineLandsInItsBin_data()
{
    QTest::addColumn<int>("cycles");
    QTest::addColumn<double>("phase");
    QTest::addColumn<double>("real");
    QTest::addColumn<double>("imaginary");

    // 128 samples of amplitude 1000: the bin holds n * amplitude / 2.
    QTest::newRow("cosine 1") << 1 << 0.0 << 64000.0 << 0.0;
    QTest::newRow("cosine 5") << 5 << 0.0 << 64000.0 << 0.0;
    QTest::newRow("cosine 63") << 63 << 0.0 << 64000.0 << 0.0;
    // With the positive exponent, the sine's bin is +i·n·A/2 = +64000i; the usual negative
    // exponent would give -64000i.
    QTest::newRow("sine 5") << 5 << -M_PI / 2 << 0.0 << 64000.0;
}

void tst_FftWidget::cosineLandsInItsBin()
{
    QFETCH(int, cycles);
    QFETCH(double, phase);
    QFETCH(double, real);
    QFETCH(double, imaginary);

    // A default view takes 128-sample blocks, as the size check below shows.
    FftWidget view;
    view.updatePoints(wave(128, cycles, 1000, phase));
    const QVector<float> points = view.points();
    QCOMPARE(points.size(), 128);
    // Rounding the samples to integers leaves a little in every bin.
    const double tolerance = 150;
    // points() uses fftr1's packed layout: bin k at 2k and 2k+1, DC at 0 and Nyquist at 1.
    QVERIFY(std::fabs(points[2 * cycles] - real) < tolerance);
    QVERIFY(std::fabs(points[2 * cycles + 1] - imaginary) < tolerance);
    QVERIFY(std::fabs(points[0]) < tolerance);
    QVERIFY(std::fabs(points[1]) < tolerance);
    // Every other bin up to 63, just below Nyquist, must hold only rounding noise.
    for (int k = 1; k < 64; ++k) {
        if (k == cycles)
            continue;
        QVERIFY(std::fabs(points[2 * k]) < tolerance);
        QVERIFY(std::fabs(points[2 * k + 1]) < tolerance);
    }
}

void tst_FftWidget::constantBlockIsAllDc()
{
    FftWidget view;
    // The block size follows the interval, so 32 samples make a full block.
    view.setSamplingInterval(32);
    view.updatePoints(QVector<qint16>(32, -300));
    const QVector<float> points = view.points();
    QCOMPARE(points.size(), 32);
    // The DC bin is the plain sum, 32 · -300 = -9600, which a float holds exactly.
    QCOMPARE(points[0], -9600.0f);
    for (int i = 1; i < 32; ++i)
        QVERIFY(std::fabs(points[i]) < 0.01f);
}

void tst_FftWidget::samplingInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("stored");

    QTest::newRow("64") << 64 << 64;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("256") << 256 << 256;
    // Values that are not powers of two, and values of one or less, are replaced by 128 with a
    // warning.
    QTest::newRow("100") << 100 << 128;
    QTest::newRow("48") << 48 << 128;
    QTest::newRow("1") << 1 << 128;
    QTest::newRow("0") << 0 << 128;
    QTest::newRow("-64") << -64 << 128;
}

// The transform only takes powers of two; a device announcing another count
// must not make the view read or write past its block.
void tst_FftWidget::samplingInterval()
{
    QFETCH(int, interval);
    QFETCH(int, stored);

    FftWidget view;
    // ignoreMessage also fails the test if the warning never comes, so the accepted rows must stay
    // silent.
    if (stored != interval)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignoring sampling interval"));
    // setProperty goes through the meta-object, so this also checks that samplingInterval is a
    // writable property.
    QVERIFY(view.setProperty("samplingInterval", interval));
    QCOMPARE(view.samplingInterval(), stored);
    // Changing the interval leaves the 128 held points as they are.
    QCOMPARE(view.points().size(), 128);
}

void tst_FftWidget::shortBlockIsIgnored()
{
    FftWidget view;
    // DC of 128 samples of 10 is 1280.
    view.updatePoints(QVector<qint16>(128, 10));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignoring a block of 127 samples"));
    view.updatePoints(QVector<qint16>(127, 99));
    // The refused 127-sample block leaves the earlier spectrum in place.
    QCOMPARE(view.points().at(0), 1280.0f);
}

void tst_FftWidget::emptySpectrum()
{
    FftWidget view;
    const QImage image = renderWidget(view, QSize(300, 100));
    // The base line sits 15 pixels above the bottom, leaving a band for the labels.
    const int base = 100 - 15;

    // 65 flat outlines on the base line, 4 pixels apart (bar width 2, margin 2).
    for (int bar = 0; bar < 65; ++bar)
        QVERIFY2(columnDrawn(image, 4 * bar + 1, base - 1, base), qPrintable(QString::number(bar)));
    // Column 262 lies past the last bar, which covers 256 and 257.
    QVERIFY(!columnDrawn(image, 262, base - 1, base));
    // Every seventh column, from the top down to 3 above the base, must stay blank: empty bars
    // draw nothing above it.
    for (int x = 0; x < 300; x += 7)
        QVERIFY(!columnDrawn(image, x, 0, base - 3));
}

// Labels stand on the bottom edge at shares of the bars' span; on 1000 pixels
// the step is 15, so "500Hz" starts at the last bar, x 960.
void tst_FftWidget::labels()
{
    FftWidget view;
    const QImage image = renderWidget(view, QSize(1000, 100));
    // Looks for near-black label pixels in the bottom 12 rows across an inclusive column range.
    auto textAt = [&image](int from, int to) {
        for (int x = from; x <= to; ++x) {
            for (int y = 88; y < 100; ++y) {
                if (sameColor(image.pixel(x, y), Qt::black, 100))
                    return true;
            }
        }
        return false;
    };
    for (int x : {0, 156, 312, 487, 643, 799, 960})
        QVERIFY2(textAt(x, x + 6), qPrintable(QString::number(x)));
    // These ranges cover the blank space before the last label and between the first two.
    QVERIFY(!textAt(940, 956));
    QVERIFY(!textAt(140, 152));
}

void tst_FftWidget::labelsStayInside_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("margin");
    for (int margin : {0, 2}) {
        // Widths run from narrow, where labels may touch, to wider than the default.
        for (int width : {200, 300, 420, 541, 600, 650, 777, 1000, 1300}) {
            QTest::addRow("%d wide, margin %d", width, margin) << width << margin;
        }
    }
}

// "500Hz" starts at the last bar, which is narrower than the text: it moves
// left as far as it must to stand whole inside the widget.
void tst_FftWidget::labelsStayInside()
{
    QFETCH(int, width);
    QFETCH(int, margin);
    FftWidget view;
    view.setSampleMargin(margin);
    const QImage image = renderWidget(view, QSize(width, 100));

    const QFontMetrics metrics = view.fontMetrics();
    // A third of the font height is wider than the space between letters but narrower than the
    // space between labels.
    const QVector<QPair<int, int>> runs = labelRuns(image, metrics.height() / 3);
    QVERIFY(!runs.isEmpty());
    // The first label starts at the left edge.
    QVERIFY(runs.first().first < 3);
    const int lastWidth = runs.last().second - runs.last().first + 1;
    const int textWidth = metrics.boundingRect(QStringLiteral("500Hz")).width();
    // Three pixels of slack allow for antialiasing at the ends; a last label clipped by the right
    // edge would fall shorter.
    QVERIFY2(lastWidth >= textWidth - 3,
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(lastWidth).arg(textWidth)));
    // From 420 pixels wide, all seven labels stand apart; narrower widths may merge runs, so only
    // the count is left out.
    if (width >= 420)
        QCOMPARE(runs.size(), 7);
}

void tst_FftWidget::oneBinFillsTheHeight()
{
    FftWidget view;
    // Bar k covers columns 4k and 4k+1, so the five-cycle bin is drawn at 20 and 21.
    view.updatePoints(wave(128, 5, 1000, 0));
    const QImage image = renderWidget(view, QSize(300, 100));
    // The one nonzero bin reaches row 2 at the top and passes row 50.
    QVERIFY(columnDrawn(image, 20, 2, 2) && columnDrawn(image, 20, 50, 50));
    // Columns 16 and 25 belong to bars 4 and 6, which stay near the base.
    QVERIFY(!columnDrawn(image, 16, 2, 80) && !columnDrawn(image, 25, 2, 80));
}

// A constant block: the DC bar is the tallest, and its top line is drawn
// inside the widget, not cut off by its upper edge.
void tst_FftWidget::tallestBarKeepsItsTop()
{
    FftWidget view;
    // Four samples give three bars; the DC bin holds 4000 and the others 0.
    view.setSamplingInterval(4);
    view.updatePoints(QVector<qint16>(4, 1000));
    const QImage image = renderWidget(view, QSize(300, 100));
    // Three bars 98 pixels wide: the first one's middle column.
    QVERIFY(columnDrawn(image, 49, 0, 2));
    // The bar is an outline, so its middle column shows only the top edge.
    QVERIFY(!columnDrawn(image, 49, 4, 80));
}

// A cosine of 5 cycles and a sine of 10 cycles, twice as strong: the sine's
// bin has no real part, so its bar stays flat and the cosine's fills the
// height. Drawn by modulus, bar 10 would be the tallest.
void tst_FftWidget::barsShowTheRealPart()
{
    const QVector<qint16> cosine = wave(128, 5, 1000, 0);
    const QVector<qint16> sine = wave(128, 10, 2000, -M_PI / 2);
    QVector<qint16> samples(128);
    for (int j = 0; j < 128; ++j)
        samples[j] = qint16(cosine[j] + sine[j]);

    FftWidget view;
    view.updatePoints(samples);
    const QImage image = renderWidget(view, QSize(300, 100));
    // Bar 5, the cosine, reaches the top.
    QVERIFY(columnDrawn(image, 20, 2, 2));
    // Columns 40 and 41 are bar 10, whose real part is zero.
    QVERIFY(!columnDrawn(image, 40, 2, 80));
    QVERIFY(!columnDrawn(image, 41, 2, 80));
}

void tst_FftWidget::raisedIntervalPaintsTheBlockHeld()
{
    FftWidget view;
    view.updatePoints(QVector<qint16>(128, 500));
    const QImage before = renderWidget(view, QSize(300, 100));
    // Raising the interval changes only the size of later blocks.
    view.setSamplingInterval(256);
    // Without a new block, the painting is the same pixel for pixel.
    QCOMPARE(renderWidget(view, QSize(300, 100)), before);
    // A constant block has only DC, so column 0 runs from the top past the middle.
    QVERIFY(columnDrawn(before, 0, 2, 2) && columnDrawn(before, 0, 50, 50));
}

QTEST_MAIN(tst_FftWidget)
#include "tst_fftwidget.moc"
