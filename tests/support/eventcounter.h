#ifndef EVENTCOUNTER_H
#define EVENTCOUNTER_H

#include <QEvent>
#include <QObject>

// Counts the events of one type that an object receives.
class EventCounter : public QObject
{
public:
    EventCounter(QObject *object, QEvent::Type type)
        : m_type(type)
    {
        object->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

#endif // EVENTCOUNTER_H
