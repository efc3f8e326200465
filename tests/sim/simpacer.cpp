#include "simpacer.h"

#include <chrono>
#include <thread>

namespace {

constexpr qint64 NsPerMs = 1000000;
constexpr qint64 BitsPerByte = 10; // start, 8 data, stop
constexpr int RetryMs = 1;

} // namespace

SimPacer::SimPacer(Writer writer, int baudRate, QObject *parent)
    : QObject(parent)
    , m_writer(std::move(writer))
    , m_byteNs(baudRate > 0 ? BitsPerByte * 1000 * NsPerMs / baudRate : 0)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SimPacer::flush);
}

void SimPacer::send(const QByteArray &bytes, int delayMs)
{
    if (bytes.isEmpty())
        return;
    const qint64 due = m_clock.nsecsElapsed() + qint64(delayMs) * NsPerMs;
    int position = m_queue.size();
    while (position > (m_sent > 0 ? 1 : 0) && m_queue.at(position - 1).dueNs > due)
        --position;
    m_queue.insert(position, {due, bytes});
    flush();
}

void SimPacer::clear()
{
    m_timer.stop();
    m_queue.clear();
    m_sent = 0;
}

void SimPacer::flush()
{
    for (;;) {
        const qint64 now = m_clock.nsecsElapsed();
        bool lineFull = false;
        while (!m_queue.isEmpty() && m_queue.first().dueNs <= now) {
            const Item &head = m_queue.first();
            qint64 count = head.bytes.size() - m_sent;
            qint64 start = head.dueNs;
            if (m_byteNs > 0) {
                start = std::max(m_lineFreeNs, head.dueNs);
                if (start > now)
                    break;
                count = std::min(count, (now - start) / m_byteNs + 1);
            }
            const qint64 written = m_writer(head.bytes.mid(m_sent, int(count)));
            if (written < 0) {
                clear();
                return;
            }
            if (m_byteNs > 0)
                m_lineFreeNs = start + written * m_byteNs;
            m_sent += int(written);
            if (m_sent < head.bytes.size()) {
                lineFull = written < count;
                break;
            }
            m_queue.removeFirst();
            m_sent = 0;
        }
        if (m_queue.isEmpty())
            return;

        qint64 next = m_queue.first().dueNs;
        if (m_byteNs > 0)
            next = std::max(next, m_lineFreeNs);
        const qint64 waitNs = next - now;
        if (lineFull || waitNs >= NsPerMs) {
            // The timer counts whole milliseconds; what is left under one is waited out below.
            m_timer.start(lineFull ? RetryMs : int(waitNs / NsPerMs));
            return;
        }
        // Less than a timer's millisecond: waiting it out here lets the bytes leave at their
        // wire time instead of at the next whole millisecond, which would slow every short
        // exchange by up to a millisecond.
        if (waitNs > 0)
            std::this_thread::sleep_for(std::chrono::nanoseconds(waitNs));
    }
}
