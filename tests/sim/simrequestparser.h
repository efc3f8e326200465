#ifndef SIMREQUESTPARSER_H
#define SIMREQUESTPARSER_H

#include <QByteArray>
#include <QList>

// Cuts the byte stream the computer sends into request frames and the noise
// between them. A frame ends at the first raw copy of its header byte 0 after
// position 1, which escaping keeps out of the block, followed by the trailer's
// second byte.
class SimRequestParser
{
public:
    struct Piece
    {
        QByteArray bytes;
        bool isFrame = false;
    };

    // The pieces completed by these bytes, in order of arrival; the start of
    // an unfinished frame is kept for the next call.
    QList<Piece> feed(const QByteArray &bytes);
    int pendingSize() const { return m_buffer.size(); }

private:
    bool takeNoise(QList<Piece> &pieces);
    bool takeFrame(QList<Piece> &pieces);
    void take(QList<Piece> &pieces, int length, bool isFrame);

    QByteArray m_buffer;
};

#endif // SIMREQUESTPARSER_H
