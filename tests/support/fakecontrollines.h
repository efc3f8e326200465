#ifndef FAKECONTROLLINES_H
#define FAKECONTROLLINES_H

#include "serialcontrollines.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <functional>

// The modem lines of a station adapter in memory, for port handles in tests: the ring
// indicator tells that a device is inserted, RTS switches the supply and the red LED off
// while asserted, DTR lights the green LED. Records every change of the LEDs.
class FakeControlLines : public SerialControlLines
{
public:
    struct Leds
    {
        bool red;
        bool green;
        bool operator==(const Leds &other) const
        {
            return red == other.red && green == other.green;
        }
    };

    bool setRequestToSend(bool asserted) override
    {
        std::function<void(bool)> supplyChanged;
        {
            QMutexLocker locker(&m_mutex);
            if (asserted != m_rts)
                supplyChanged = m_onSupply;
            if (asserted && !m_rts)
                ++m_powerOffs;
            m_rts = asserted;
            ++m_writes;
            recordLeds();
        }
        if (supplyChanged)
            supplyChanged(!asserted);
        return true;
    }
    bool isRequestToSend() const override
    {
        QMutexLocker locker(&m_mutex);
        return m_rts;
    }
    bool setDataTerminalReady(bool asserted) override
    {
        QMutexLocker locker(&m_mutex);
        m_dtr = asserted;
        ++m_writes;
        recordLeds();
        return true;
    }
    bool isDataTerminalReady() const override
    {
        QMutexLocker locker(&m_mutex);
        return m_dtr;
    }
    bool isRingIndicator() const override
    {
        QMutexLocker locker(&m_mutex);
        return m_ring;
    }

    void setDeviceInserted(bool inserted)
    {
        QMutexLocker locker(&m_mutex);
        m_ring = inserted;
    }
    // Called whenever the supply goes off or on, with the new state, for example to restart a
    // simulated device or keep it silent while it has no power.
    void setSupplyHandler(const std::function<void(bool on)> &handler)
    {
        QMutexLocker locker(&m_mutex);
        m_onSupply = handler;
    }
    int powerOffCount() const
    {
        QMutexLocker locker(&m_mutex);
        return m_powerOffs;
    }
    // How often the outputs were switched, changed or not.
    int lineWrites() const
    {
        QMutexLocker locker(&m_mutex);
        return m_writes;
    }
    // The LED states, one entry for each change.
    QList<Leds> ledHistory() const
    {
        QMutexLocker locker(&m_mutex);
        return m_history;
    }
    Leds leds() const
    {
        QMutexLocker locker(&m_mutex);
        return {!m_rts, m_dtr};
    }

private:
    void recordLeds()
    {
        const Leds now{!m_rts, m_dtr};
        if (m_history.isEmpty() || !(m_history.last() == now))
            m_history.append(now);
    }

    mutable QMutex m_mutex;
    bool m_rts = false;
    bool m_dtr = false;
    bool m_ring = false;
    int m_powerOffs = 0;
    int m_writes = 0;
    QList<Leds> m_history;
    std::function<void(bool)> m_onSupply;
};

#endif // FAKECONTROLLINES_H
