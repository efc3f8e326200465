#ifndef SPECTRUMPEAK_H
#define SPECTRUMPEAK_H

#include <FftWidget.h>

#include <cmath>

// The bin a spectrum view shows highest. Its points are packed as FftWidget says: bin 0,
// bin n/2, then the real and imaginary part of bins 1 to n/2 - 1. Header only; for tests
// that link the widget library.
inline int peakBin(const FftWidget *spectrum)
{
    const QVector<float> points = spectrum->points();
    int peak = 0;
    float highest = std::abs(points.at(0));
    for (int bin = 1; bin < points.size() / 2; ++bin) {
        const float magnitude = std::hypot(points.at(2 * bin), points.at(2 * bin + 1));
        if (magnitude > highest) {
            highest = magnitude;
            peak = bin;
        }
    }
    return peak;
}

#endif // SPECTRUMPEAK_H
