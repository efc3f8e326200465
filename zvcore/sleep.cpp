/*
 * Sleeping forwards to QThread::msleep; the constructor ignores its resolution argument.
 */
#include "sleep.h"

#include <QThread>

Sleep::Sleep(unsigned long)
{ }

Sleep::~Sleep() = default;

void Sleep::sleep(unsigned long ms)
{
    QThread::msleep(ms);
}
