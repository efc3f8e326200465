#ifndef FFTWIDGET_H
#define FFTWIDGET_H

#include "zvgui_global.h"

#include <QFrame>
#include <QScopedPointer>
#include <QVector>

class FftWidgetPrivate;

// Vibration spectrum of one block of samples: one outlined bar per frequency
// bin from 0 to the Nyquist frequency, over a fixed 0..500 Hz scale.
class ZVGUI_EXPORT FftWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int samplingInterval READ samplingInterval WRITE setSamplingInterval)
    Q_PROPERTY(int margin READ margin WRITE setSampleMargin)

public:
    explicit FftWidget(QWidget *parent = nullptr);
    ~FftWidget() override;

    int samplingInterval() const;
    int margin() const;

    // The transformed values of the last block, packed as fftr1 leaves them.
    QVector<float> points() const;

    // Transforms in place, single precision, forward direction (isign +1)
    // with a positive exponent and no normalisation; the inverse (isign -1)
    // divides so that forward and inverse give back the input. Sizes must be
    // powers of two; other sizes leave the data untouched.
    //
    // fftc1: n interleaved complex values, every skip-th complex element.
    static void fftc1(float *data, int n, int skip, int isign);
    // fftcn: complex data of the given shape, last dimension fastest.
    static void fftcn(float *data, int ndim, const int *dims, int isign);
    // fftr1: n real values; result X0, X(n/2), then Re/Im of X1 .. X(n/2-1).
    static void fftr1(float *data, int n, int isign);
    // fftrn: real data of the given shape (last dimension even, at least 2).
    // Each line along the last dimension holds the complex bins 0 .. L/2-1,
    // and nyquist (two floats per line) the complex bin L/2.
    static void fftrn(float *data, float *nyquist, int ndim, const int *dims, int isign);

    static bool isValidInterval(int interval);

public slots:
    // Accepts powers of two from 2 up; the transform cannot take other counts.
    void setSamplingInterval(int interval);
    void setSampleMargin(int interval);
    // Reads samplingInterval() samples from dataSet.
    void updatePoints(const qint16 *dataSet);
    // Transforms the first samplingInterval() samples; a shorter block is ignored.
    void updatePoints(const QVector<qint16> &samples);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DECLARE_PRIVATE(FftWidget)
    QScopedPointer<FftWidgetPrivate> d_ptr;
};

#endif // FFTWIDGET_H
