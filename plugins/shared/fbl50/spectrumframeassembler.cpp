/*
 * Sorts each spectrum packet by its size into a header or a block. It checks each block against
 * both the announced count and the view's count, and writes the block into the frame in progress.
 * The frame's last block moves it to the completed frame, which takeFrame hands out once.
 */
#include "spectrumframeassembler.h"

#include <QtEndian>

#include <utility>

SpectrumFrameAssembler::Result SpectrumFrameAssembler::take(const QByteArray &packet,
                                                            int viewSamples)
{
    switch (packet.size()) {
    case HeaderBytes:
        return takeHeader(packet);
    case BlockBytes:
        return takeBlock(packet, viewSamples);
    default:
        return Result::Ignored;
    }
}

QVector<qint16> SpectrumFrameAssembler::takeFrame()
{
    // This leaves m_complete empty, so a second call before the next frame returns an empty
    // vector.
    return std::exchange(m_complete, {});
}

bool SpectrumFrameAssembler::isCollectable(int count)
{
    return count >= BlockSamples && count <= MaxSamples && count % BlockSamples == 0;
}

SpectrumFrameAssembler::Result SpectrumFrameAssembler::takeHeader(const QByteArray &packet)
{
    m_announced = qFromBigEndian<quint16>(packet.constData());
    // A header starts the next frame; a frame it cut short would mix two counts.
    m_collecting.clear();
    // A count of 96 is collectable, as three blocks; 100 or 288 is not, and then every block is
    // ignored until the next header.
    return isCollectable(m_announced) ? Result::CountAnnounced : Result::Ignored;
}

SpectrumFrameAssembler::Result SpectrumFrameAssembler::takeBlock(const QByteArray &packet,
                                                                 int viewSamples)
{
    if (!isCollectable(m_announced) || m_announced != viewSamples)
        return Result::Ignored;
    const int block = quint8(packet.at(0));
    const int first = block * BlockSamples;
    // With 96 announced, block 2 covers positions 64 to 95 and passes; block 3 would reach 127 and
    // is dropped.
    if (first + BlockSamples > m_announced)
        return Result::Ignored;
    // Block 0 starts a zero-filled frame of the announced size; a later block with no frame
    // started is dropped.
    if (block == 0)
        m_collecting = QVector<qint16>(m_announced, 0);
    else if (m_collecting.isEmpty())
        return Result::Ignored;

    const char *samples = packet.constData() + 1;
    for (int i = 0; i < BlockSamples; ++i)
        m_collecting[first + i] = qFromBigEndian<qint16>(samples + 2 * i);

    // The frame completes on block count / 32 - 1, for example block 2 of a 96-sample frame.
    if (block + 1 < m_announced / BlockSamples)
        return Result::BlockTaken;
    m_complete = std::exchange(m_collecting, {});
    return Result::FrameComplete;
}
