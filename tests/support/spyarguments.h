#ifndef SPYARGUMENTS_H
#define SPYARGUMENTS_H

#include <QList>
#include <QSignalSpy>

// The first argument of every signal a spy caught, in order.
template<typename T>
QList<T> firstArguments(const QSignalSpy &spy)
{
    QList<T> result;
    for (const QList<QVariant> &arguments : spy)
        result.append(arguments.at(0).value<T>());
    return result;
}

#endif // SPYARGUMENTS_H
