#ifndef SPECTRUMPEAK_H
#define SPECTRUMPEAK_H

#include <FftWidget.h>

#include <QByteArray>
#include <QList>
#include <QtMath>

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

// The unit's spectrum blocks of one frame of count samples holding a sine of the given periods:
// the block number, then 32 samples, each signed 16-bit big-endian.
inline QList<QByteArray> sineBlocks(int count, int periods)
{
    QList<QByteArray> blocks;
    for (int n = 0; n < count / 32; ++n) {
        QByteArray block(1, char(n));
        for (int i = n * 32; i < (n + 1) * 32; ++i) {
            const auto sample
                    = quint16(qint16(qRound(1000 * qSin(2 * M_PI * periods * i / count))));
            block.append(char(sample >> 8)).append(char(sample & 0xff));
        }
        blocks << block;
    }
    return blocks;
}

#endif // SPECTRUMPEAK_H
