#include "simrequestparser.h"

namespace {

// A chunk of 65535 bytes plus its prefix, every byte escaped, with header
// and trailer.
constexpr int MaxFrameSize = 2 * (65535 + 2) + 4;

bool isFrameStart(char byte)
{
    const quint8 value = quint8(byte);
    return value >= 0xE0 && value <= 0xE6;
}

} // namespace

QList<SimRequestParser::Piece> SimRequestParser::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    QList<Piece> pieces;
    while (takeNoise(pieces) || takeFrame(pieces)) { }
    return pieces;
}

bool SimRequestParser::takeNoise(QList<Piece> &pieces)
{
    int length = 0;
    while (length < m_buffer.size() && !isFrameStart(m_buffer.at(length)))
        ++length;
    // A frame start that never ends is noise as well.
    if (length == 0 && m_buffer.size() > MaxFrameSize)
        length = 1;
    if (length == 0)
        return false;
    take(pieces, length, false);
    return true;
}

bool SimRequestParser::takeFrame(QList<Piece> &pieces)
{
    if (m_buffer.size() < 2)
        return false;
    const char h0 = m_buffer.at(0);
    const char h1 = m_buffer.at(1);
    if (h1 & 0x01) {
        take(pieces, 2, true);
        return true;
    }
    const int end = m_buffer.indexOf(h0, 2);
    if (end < 0 || end + 1 >= m_buffer.size())
        return false;
    if (m_buffer.at(end + 1) == char(h1 | 0x01))
        take(pieces, end + 2, true);
    else
        take(pieces, end, false); // a broken frame; the copy may start the next one
    return true;
}

void SimRequestParser::take(QList<Piece> &pieces, int length, bool isFrame)
{
    const QByteArray bytes = m_buffer.left(length);
    m_buffer.remove(0, length);
    if (!isFrame && !pieces.isEmpty() && !pieces.last().isFrame)
        pieces.last().bytes.append(bytes);
    else
        pieces.append({bytes, isFrame});
}
