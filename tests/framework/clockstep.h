#ifndef CLOCKSTEP_H
#define CLOCKSTEP_H

#include <QDateTime>

// Returns once the clock reads later than the time stamp, so that the next entry made carries
// a later stamp. Polls the clock, which moves on within a millisecond.
inline void waitPast(qint64 timeStamp)
{
    while (QDateTime::currentMSecsSinceEpoch() <= timeStamp) { }
}

#endif // CLOCKSTEP_H
