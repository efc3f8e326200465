#ifndef SIMPACER_H
#define SIMPACER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

// Puts bytes on the line in order of their due time. With a baud rate it
// sends no faster than the wire carries them (10 bits per byte); without one
// it sends each piece whole as soon as it is due.
class SimPacer : public QObject
{
    Q_OBJECT

public:
    // Writes what it can; returns the bytes taken, 0 when the line is full
    // for now, -1 when it is gone.
    using Writer = std::function<qint64(const QByteArray &)>;

    SimPacer(Writer writer, int baudRate, QObject *parent = nullptr);

    void send(const QByteArray &bytes, int delayMs = 0);
    void clear();

private:
    struct Item
    {
        qint64 dueNs;
        QByteArray bytes;
    };

    void flush();

    Writer m_writer;
    qint64 m_byteNs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QList<Item> m_queue;
    int m_sent = 0; // bytes of the first item already on the line
    qint64 m_lineFreeNs = 0;
};

#endif // SIMPACER_H
