/*
 * Computes and draws the spectrum of one block of samples. updatePoints copies samplingInterval()
 * samples into floats, transforms them in place with fftr1 and keeps the packed result in the
 * private points. paintEvent turns that result into outlined bars above a strip of frequency
 * labels drawn by paintLabels. The static transforms build on each other: fftcn runs fftc1 along
 * every dimension, fftr1 wraps a half-length fftc1 in a split step, and fftrn does the same over
 * many dimensions with fftcn, keeping each line's top bin in a separate array. A new interval
 * takes effect only with the next block; the display always follows the block held.
 */
#include "FftWidget.h"
#include "fftwidget_p.h"

#include <QPainter>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <new>

namespace {

using Complex = std::complex<float>;

bool isPowerOfTwo(int n)
{
    // n & (n - 1) clears the lowest set bit, so it is zero only for powers of two: 8 & 7 is 0, but
    // 12 & 11 is 8. The n >= 1 test rejects 0, which the mask test alone would pass.
    return n >= 1 && (n & (n - 1)) == 0;
}

int direction(int isign)
{
    // Any negative isign selects the inverse; zero and positive values both mean forward.
    return isign < 0 ? -1 : 1;
}

// One bin of the split step between a half-length complex transform and the
// real transform: (a + b*)/2 + t (a - b*)/2.
Complex splitBin(Complex a, Complex b, Complex t)
{
    const Complex bc = std::conj(b);
    return 0.5f * (a + bc) + 0.5f * t * (a - bc);
}

// Index of the line at the negated coordinates (each coordinate c becomes
// (size - c) mod size) among the lines of the leading dimensions.
int mirroredLine(int line, int count, const int *dims)
{
    int mirrored = 0;
    int weight = 1;
    for (int d = count - 1; d >= 0; --d) {
        const int coordinate = line % dims[d];
        line /= dims[d];
        mirrored += ((dims[d] - coordinate) % dims[d]) * weight;
        weight *= dims[d];
    }
    return mirrored;
}

} // namespace

FftWidget::FftWidget(QWidget *parent)
    : QFrame(parent)
    , d_ptr(new FftWidgetPrivate(this))
{ }

FftWidget::~FftWidget() = default;

int FftWidget::samplingInterval() const
{
    Q_D(const FftWidget);
    return d->samplingInterval;
}

int FftWidget::margin() const
{
    Q_D(const FftWidget);
    return d->margin;
}

QVector<float> FftWidget::points() const
{
    Q_D(const FftWidget);
    return d->points;
}

// Two is the least, because fftr1 works on n/2 complex values.
bool FftWidget::isValidInterval(int interval)
{
    return interval >= 2 && isPowerOfTwo(interval);
}

void FftWidget::setSamplingInterval(int interval)
{
    Q_D(FftWidget);
    if (!isValidInterval(interval)) {
        qWarning() << "FftWidget: ignoring sampling interval" << interval
                   << "(not a power of two of at least 2)";
        return;
    }
    // Neither the held spectrum nor the display changes here; the new count is used by the next
    // updatePoints.
    d->samplingInterval = interval;
}

void FftWidget::setSampleMargin(int interval)
{
    Q_D(FftWidget);
    // The value is not checked. paintEvent uses it both as the gap in pixels between bars and in
    // the sum that shares out the bar width.
    d->margin = interval;
}

void FftWidget::updatePoints(const qint16 *dataSet)
{
    Q_D(FftWidget);
    // Only a null pointer is rejected; the caller must supply at least samplingInterval() samples.
    if (!dataSet)
        return;
    QVector<float> points(d->samplingInterval);
    std::copy(dataSet, dataSet + d->samplingInterval, points.begin());
    fftr1(points.data(), points.size(), 1);
    // The transformed block replaces the old one as a whole, so points always holds one complete
    // packed spectrum.
    d->points = points;
    update();
}

void FftWidget::updatePoints(const QVector<qint16> &samples)
{
    Q_D(FftWidget);
    // This overload can check the length before handing the data to the pointer overload.
    if (samples.size() < d->samplingInterval) {
        qWarning() << "FftWidget: ignoring a block of" << samples.size() << "samples, expected"
                   << d->samplingInterval;
        return;
    }
    updatePoints(samples.constData());
}

void FftWidget::fftc1(float *data, int n, int skip, int isign)
{
    // Bad arguments return silently and leave data untouched. n = 1 passes, and every loop then
    // does nothing.
    if (!data || !isPowerOfTwo(n) || skip < 1)
        return;
    const int sign = direction(isign);
    // Complex element i has its real part at float 2*i*skip and its imaginary part in the next
    // float, so fftcn can transform a column of strided elements in place.
    auto re = [data, skip](int i) -> float & {
        return data[2 * i * skip];
    };
    auto im = [data, skip](int i) -> float & {
        return data[2 * i * skip + 1];
    };

    // Bit-reversal permutation. j holds i with its bits reversed and is advanced from the top bit
    // down: set bits are cleared until the first clear bit, which is then set. Swapping only when
    // j > i swaps each pair once; for n = 8, 1 pairs with 4 and 3 with 6.
    for (int i = 0, j = 0; i < n; ++i) {
        if (j > i) {
            std::swap(re(i), re(j));
            std::swap(im(i), im(j));
        }
        int bit = n >> 1;
        while (bit >= 1 && (j & bit)) {
            j ^= bit;
            bit >>= 1;
        }
        j |= bit;
    }

    const float twoPi = 6.28318530717958647692f;
    // Butterfly stages of span m = 2, 4, ..., n. The twiddle w = e^(sign*2*pi*i*j/m) is advanced
    // by repeated multiplication with e^(sign*2*pi*i/m), so cos and sin are computed once per
    // stage.
    for (int m = 2; m <= n; m <<= 1) {
        const int half = m / 2;
        const float theta = sign * twoPi / m;
        const float stepRe = std::cos(theta);
        const float stepIm = std::sin(theta);
        float wr = 1.0f;
        float wi = 0.0f;
        for (int j = 0; j < half; ++j) {
            for (int a = j; a < n; a += m) {
                const int b = a + half;
                // t = w*x[b]; x[b] is written before x[a] so that both updates use the old x[a].
                const float tr = wr * re(b) - wi * im(b);
                const float ti = wr * im(b) + wi * re(b);
                re(b) = re(a) - tr;
                im(b) = im(a) - ti;
                re(a) += tr;
                im(a) += ti;
            }
            // The imaginary update still needs the old real part after wr has been overwritten.
            const float previous = wr;
            wr = wr * stepRe - wi * stepIm;
            wi = wi * stepRe + previous * stepIm;
        }
    }

    // Only the inverse divides, so forward then inverse gives back the input. For n = 4, the
    // forward transform of [1, 0, 0, 0] is all ones, and the inverse sums these to 4 at index 0
    // and divides back to 1.
    if (sign < 0) {
        for (int i = 0; i < n; ++i) {
            re(i) /= n;
            im(i) /= n;
        }
    }
}

void FftWidget::fftcn(float *data, int ndim, const int *dims, int isign)
{
    if (!data || !dims || ndim < 1 || !std::all_of(dims, dims + ndim, isPowerOfTwo))
        return;
    // total is the number of complex elements in the whole array.
    int total = 1;
    for (int d = 0; d < ndim; ++d)
        total *= dims[d];

    // Dimensions are done from the last, with stride 1, to the first. stride is the distance in
    // complex elements between neighbours along the current dimension. With dims {4, 8}: first 4
    // lines of 8 with stride 1, starting at 0, 8, 16 and 24; then 8 columns of 4 with stride 8,
    // starting at 0 to 7. Each inverse pass divides by its own size, so the whole inverse divides
    // by total.
    int stride = 1;
    for (int d = ndim - 1; d >= 0; --d) {
        const int n = dims[d];
        const int block = n * stride;
        for (int outer = 0; outer < total; outer += block) {
            for (int inner = 0; inner < stride; ++inner)
                fftc1(data + 2 * (outer + inner), n, stride, isign);
        }
        stride = block;
    }
}

void FftWidget::fftr1(float *data, int n, int isign)
{
    if (!data || !isValidInterval(n))
        return;
    const int sign = direction(isign);
    // The forward pass first transforms the n reals as n/2 complex values, with even samples as
    // real parts and odd samples as imaginary parts; the inverse does this step last.
    if (sign > 0)
        fftc1(data, n / 2, 1, 1);

    // theta carries no sign; the direction enters through sign in the combining formulas. The
    // twiddle e^(i*theta*k) is advanced by one multiplication per k, before the first use at k =
    // 1.
    const double theta = 2.0 * M_PI / n;
    const float stepRe = std::cos(static_cast<float>(theta));
    const float stepIm = std::sin(static_cast<float>(theta));
    float wr = 1.0f;
    float wi = 0.0f;
    // Complex element k (low) and element n/2 - k (high, at float n - 2k) are combined as a pair.
    // k stays below n/4, so each pair is visited once.
    for (int k = 1; k < n / 4; ++k) {
        const float previous = wr;
        wr = wr * stepRe - wi * stepIm;
        wi = wi * stepRe + previous * stepIm;

        float *low = data + 2 * k;
        float *high = data + n - 2 * k;
        const float a = low[0];
        const float b = low[1];
        const float c = high[0];
        const float d = high[1];
        low[0] = 0.5f * (a + c + sign * wr * (b + d) + wi * (a - c));
        low[1] = 0.5f * (b - d - sign * wr * (a - c) + wi * (b + d));
        high[0] = 0.5f * (a + c - sign * wr * (b + d) - wi * (a - c));
        high[1] = 0.5f * (d - b - sign * wr * (a - c) + wi * (b + d));
    }

    // Bins 0 and n/2 are both real. From Z0 = data[0] + i*data[1] they are Re + Im and Re - Im.
    // For input [1, 2, 3, 4], the complex pass gives Z0 = 4 + 6i, so X0 = 10 and X2 = -2.
    const float first = data[0];
    data[0] = first + data[1];
    data[1] = first - data[1];
    // This undoes the packing above, then the complex pass. From [10, -2, -2, -2]: 8 and 12 are
    // halved to 4 and 6, and the inverse of (4+6i, -2-2i) gives back 1+2i and 3+4i, that is [1, 2,
    // 3, 4].
    if (sign < 0) {
        data[0] *= 0.5f;
        data[1] *= 0.5f;
        fftc1(data, n / 2, 1, -1);
    }
}

void FftWidget::fftrn(float *data, float *nyquist, int ndim, const int *dims, int isign)
{
    if (!data || !nyquist || !dims || ndim < 1 || !std::all_of(dims, dims + ndim, isPowerOfTwo)
        || dims[ndim - 1] < 2)
        return;

    // The lines are transformed as complex values of half the last dimension.
    std::unique_ptr<int[]> shape(new (std::nothrow) int[ndim]);
    // The allocation does not throw; on failure there is a warning and the data is left as it was.
    if (!shape) {
        qWarning() << "FftWidget::fftrn: out of memory, data left untransformed";
        return;
    }
    std::copy(dims, dims + ndim, shape.get());
    const int last = ndim - 1;
    const int half = shape[last] /= 2;
    int lines = 1;
    for (int d = 0; d < last; ++d)
        lines *= dims[d];

    const int sign = direction(isign);
    const double theta = 2.0 * M_PI / dims[last];
    // w(k) = e^(i*theta*k) with theta = 2*pi/L. The forward factor is -i*w(k) and the inverse
    // factor is its conjugate, i*conj(w(k)).
    auto twiddle = [sign, theta](int k) {
        const Complex w(static_cast<float>(std::cos(theta * k)),
                        static_cast<float>(std::sin(theta * k)));
        return sign > 0 ? Complex(0, -1) * w : Complex(0, 1) * std::conj(w);
    };
    // A std::complex<float> has the layout of two adjacent floats, so the float arrays can be read
    // as complex values; top holds one complex value per line.
    Complex *bins = reinterpret_cast<Complex *>(data);
    Complex *top = reinterpret_cast<Complex *>(nyquist);
    auto at = [bins, half](int line, int k) -> Complex & {
        return bins[line * half + k];
    };

    if (sign > 0) {
        fftcn(data, ndim, shape.get(), 1);
        // Bin 0 of every line is copied to top first, because splitting overwrites bin 0 while its
        // mirrored line may still need the old value.
        for (int line = 0; line < lines; ++line)
            top[line] = at(line, 0);
        for (int line = 0; line < lines; ++line) {
            const int mirror = mirroredLine(line, last, dims);
            if (mirror < line)
                continue;
            const Complex a = top[line];
            const Complex b = top[mirror];
            // The partner of bin 0 is bin half, which wraps to 0, so bin 0 and the top bin both
            // come from the two copied values.
            at(line, 0) = splitBin(a, b, twiddle(0));
            top[line] = splitBin(a, b, twiddle(half));
            at(mirror, 0) = splitBin(b, a, twiddle(0));
            top[mirror] = splitBin(b, a, twiddle(half));
        }
    } else {
        // Each line is independent here: bin 0 is rebuilt from itself and the top bin of the
        // mirrored line, and nyquist is only read.
        for (int line = 0; line < lines; ++line)
            at(line, 0) = splitBin(at(line, 0), top[mirroredLine(line, last, dims)], twiddle(0));
    }

    // Bin k of a line is paired with bin half - k of the mirrored line, for k up to half/2. When k
    // is not its own partner, the visits from line and from mirror write four different cells.
    // When k == half - k (k = 2 for half = 4), both visits would touch the same two cells, so only
    // the lower line does the work. For L = 2 the loop is empty.
    for (int k = 1; 2 * k <= half; ++k) {
        const int partner = half - k;
        for (int line = 0; line < lines; ++line) {
            const int mirror = mirroredLine(line, last, dims);
            if (k == partner && mirror < line)
                continue;
            const Complex a = at(line, k);
            const Complex b = at(mirror, partner);
            at(line, k) = splitBin(a, b, twiddle(k));
            at(mirror, partner) = splitBin(b, a, twiddle(partner));
        }
    }

    // The complex inverse over the halved shape finishes the job and divides by the number of
    // complex values.
    if (sign < 0)
        fftcn(data, ndim, shape.get(), -1);
}

void FftWidget::paintEvent(QPaintEvent *event)
{
    Q_D(FftWidget);
    QFrame::paintEvent(event);

    // Drawn from the block actually held, so an interval raised since the
    // last block cannot read past it.
    const QVector<float> &points = d->points;
    const int n = points.size();
    // Bins 0 to n/2 give n/2 + 1 bars. Each bar's height is the absolute value of the float read
    // for its bin: floats 0 and 1 for bins 0 and n/2, and float 2k otherwise. For n = 8, the five
    // bars come from floats 0, 2, 4, 6 and 1.
    const int bars = n / 2 + 1;
    QVector<float> values(bars);
    values[0] = std::fabs(points.at(0));
    values[n / 2] = std::fabs(points.at(1));
    for (int k = 1; k < n / 2; ++k)
        values[k] = std::fabs(points.at(2 * k));

    // 15 pixels at the bottom are kept for the labels.
    const int available = height() - 15;
    // A bar reaches one pixel above its height; one more keeps the tallest
    // bar's top line, drawn across a pixel boundary, inside the widget.
    const int tallest = available - 2;
    const float largest = *std::max_element(values.cbegin(), values.cend());
    // If every value is zero, scale falls back to tallest, so each bar gets height 0 and nothing
    // is divided by zero. With a height of 115, tallest is 98; if the largest value is 49, the
    // scale is 2.
    const float scale = largest == 0.0f ? tallest : tallest / largest;
    // The width left after the n/2 gaps is shared among the bars. Width 300, n = 8 and margin 4
    // give (300 - 16) / 5 = 56.
    const int barWidth = (width() - (n / 2) * d->margin) / bars;

    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::blue), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the baseline, so bars grow upwards into negative y.
    painter.translate(0, available);
    int x = 0;
    for (float value : values) {
        const int h = static_cast<int>(value * scale);
        // The rectangle runs from -h-1 to 0, so a zero value still shows as a flat outline one
        // pixel high.
        painter.drawRect(QRectF(QPointF(x, -h - 1), QPointF(x + barWidth - 1, 0)));
        x += barWidth + d->margin;
    }

    painter.setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Moves the origin to the widget's bottom edge, which becomes the baseline of the labels.
    painter.translate(0, 15);
    d->paintLabels(painter, barWidth + d->margin, bars);
}

// The bars span 0 to 500 Hz; the labels sit at fixed shares of that width,
// "500Hz" at the last bar. A label that would run past the right edge (the
// last bar is narrower than its text) is moved left until it fits.
void FftWidgetPrivate::paintLabels(QPainter &painter, int step, int bars) const
{
    Q_Q(const FftWidget);
    static const struct
    {
        const char *text;
        int percent;
    } labels[] = {{"0Hz", 0},    {"80Hz", 16},  {"160Hz", 32},
                  {"250Hz", 50}, {"330Hz", 66}, {"410Hz", 82}};
    // span is the width of all bars with their gaps.
    const int span = step * bars;
    auto paintLabel = [&painter, q](int x, const QString &text) {
        const QRect ink = painter.fontMetrics().boundingRect(text);
        // What must fit is the ink's right end, ink.x() + ink.width(), measured from the drawing
        // point. A text wider than the widget is pinned at 0. With a width of 300 and ink from 0
        // to 30, x is at most 270.
        x = std::max(0, std::min(x, q->width() - (ink.x() + ink.width())));
        painter.drawText(x, 0, text);
    };
    for (const auto &label : labels)
        paintLabel(span * label.percent / 100, QString::fromLatin1(label.text));
    // Starts at the left edge of the last bar, the one for bin n/2.
    paintLabel((bars - 1) * step, QStringLiteral("500Hz"));
}
