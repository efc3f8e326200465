#ifndef SIMFIRMWARE_H
#define SIMFIRMWARE_H

#include <QByteArray>

#include <memory>
#include <optional>

class SimUnitState;

// What a firmware answers to one request: the reply data, and bytes that
// some commands send between the echo and the reply frame.
struct SimAnswer
{
    QByteArray data;
    QByteArray leadingBytes;
};

using SimOutcome = std::optional<SimAnswer>; // no value: the firmware stays silent

// The firmware that runs on a unit and answers the requests to its subscriber.
// Firmware objects keep no state of their own; everything lives in the unit.
class SimFirmware
{
public:
    explicit SimFirmware(SimUnitState &state);
    virtual ~SimFirmware();

    // The application of the unit's protocol generation, or its bootloader.
    static std::unique_ptr<SimFirmware> running(SimUnitState &state);

    virtual quint8 subscriber() const = 0;
    virtual SimOutcome handle(quint8 command, const QByteArray &data) = 0;

protected:
    static SimOutcome reply(const QByteArray &data = QByteArray());
    static SimOutcome status(quint8 value) { return reply(QByteArray(1, char(value))); }

    // Every firmware resets on the guard, the complement of a code letter and
    // the letter itself; it stays silent for a letter it does not know.
    SimOutcome reset(const QByteArray &data);
    virtual bool acceptsReset(char code) const; // 'R' and 'B'
    virtual void restart(char code) = 0;

    SimUnitState &m_state;
};

#endif // SIMFIRMWARE_H
