#ifndef PLEXOPORT_P_H
#define PLEXOPORT_P_H

#include <QList>

// One write of a request: the adapter takes at most 20 bytes at a time and needs a short
// pause after a full piece.
struct PlexoPiece
{
    int size;
    bool pauseAfter;

    bool operator==(const PlexoPiece &other) const
    {
        return size == other.size && pauseAfter == other.pauseAfter;
    }
};

constexpr int PlexoPieceSize = 20;
constexpr unsigned long PlexoPiecePauseMs = 5;

// The pieces a request of the size goes out in.
QList<PlexoPiece> plexoPiecePlan(int requestSize);

#endif // PLEXOPORT_P_H
