/*
 * The private state of a probe session: its port record, its SYSPort and whether opening
 * succeeded.
 */
#ifndef PROBESESSION_P_H
#define PROBESESSION_P_H

#include "probesession.h"

class ProbeSessionPrivate
{
public:
    ProbeSessionPrivate(const SerialPortRecord &record, const ProbeTiming &timing);

    const SerialPortRecord record;
    SYSPort port;
    bool open = false;
};

#endif // PROBESESSION_P_H
