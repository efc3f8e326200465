/*
 * Produces the vibration spectrum one reply per call. Step 0 sends the sample count as a 16-bit
 * value. Each later step sends a block index byte followed by 32 samples, and the last block wraps
 * back to the count.
 */
#include "simspectrum.h"

#include "simbytes.h"

#include <QtMath>

SimSpectrum::SimSpectrum(int sampleCount)
    : m_samples(sampleCount)
{ }

QByteArray SimSpectrum::next(quint8 axis)
{
    if (axis != m_axis) {
        m_axis = axis;
        m_step = 0;
    }
    QByteArray reply;
    if (m_step == 0) {
        SimBytes::appendU16(reply, quint16(m_samples));
    } else {
        const int block = m_step - 1;
        reply.append(char(block));
        for (int i = 0; i < BlockSamples; ++i)
            SimBytes::appendU16(reply, quint16(sample(axis, block * BlockSamples + i, m_samples)));
    }
    // With 128 samples the cycle has 128 / 32 + 1 = 5 steps: the count, blocks 0 to 3, then the
    // count again.
    m_step = (m_step + 1) % (m_samples / BlockSamples + 1);
    return reply;
}

qint16 SimSpectrum::sample(quint8 axis, int index, int sampleCount)
{
    const double phase = 2.0 * M_PI * (axis + 1) * index / sampleCount;
    return qint16(qRound(Amplitude * qSin(phase)));
}
