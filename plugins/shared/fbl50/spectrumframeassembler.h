#ifndef SPECTRUMFRAMEASSEMBLER_H
#define SPECTRUMFRAMEASSEMBLER_H

#include <QByteArray>
#include <QVector>

// Collects the frames of a unit's spectrum stream. A 2-byte header (big-endian) announces
// the samples per frame; each 65-byte block carries its number n and 32 big-endian signed
// samples, frame positions n * 32 to n * 32 + 31. Anything else is dropped.
class SpectrumFrameAssembler
{
public:
    enum class Result {
        Ignored,
        CountAnnounced, // a count frames can be collected for: set the view to it
        BlockTaken,
        FrameComplete, // takeFrame() holds the samples
    };

    static constexpr int HeaderBytes = 2;
    static constexpr int BlockSamples = 32;
    static constexpr int BlockBytes = 1 + 2 * BlockSamples;
    // The unit numbers samples in 8 bits: a frame is at most 8 blocks.
    static constexpr int MaxSamples = 256;

    // viewSamples is the count the spectrum view transforms: blocks are collected only while
    // the announced count equals it.
    Result take(const QByteArray &packet, int viewSamples);

    // From the last header; 0 until the first.
    int announcedCount() const { return m_announced; }
    // The last complete frame; empty once taken.
    QVector<qint16> takeFrame();

    // Only whole blocks fill a frame without gaps, and past 256 the block number wraps.
    static bool isCollectable(int count);

private:
    Result takeHeader(const QByteArray &packet);
    Result takeBlock(const QByteArray &packet, int viewSamples);

    int m_announced = 0;
    // The frame being collected; empty until its block 0.
    QVector<qint16> m_collecting;
    QVector<qint16> m_complete;
};

#endif // SPECTRUMFRAMEASSEMBLER_H
