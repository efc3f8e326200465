#ifndef SIMSPECTRUM_H
#define SIMSPECTRUM_H

#include <QByteArray>

// The vibration samples a unit hands out while its analysis runs: first the
// sample count, then the samples in blocks of 32, then the count again. The
// samples of axis n are a sine of n + 1 periods per spectrum, so the peak
// lies in bin n + 1.
class SimSpectrum
{
public:
    static constexpr int BlockSamples = 32;
    static constexpr int Amplitude = 1000;

    explicit SimSpectrum(int sampleCount = 128);

    // Asking for another axis starts the sequence again.
    QByteArray next(quint8 axis);

private:
    static qint16 sample(quint8 axis, int index, int sampleCount);

    int m_samples;
    int m_step = 0; // 0: the count comes next, k: block k - 1
    int m_axis = -1;
};

#endif // SIMSPECTRUM_H
