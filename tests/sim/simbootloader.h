#ifndef SIMBOOTLOADER_H
#define SIMBOOTLOADER_H

#include "simfirmware.h"

// Bootloader of generation 1: reset, update chunks, one-byte hardware
// information. Its frames carry no CRC.
class SimBootloaderV1 : public SimFirmware
{
public:
    using SimFirmware::SimFirmware;

    quint8 subscriber() const override;
    SimOutcome handle(quint8 command, const QByteArray &data) override;

protected:
    void restart(char code) override;
    virtual SimOutcome chunk(const QByteArray &data);
    quint8 hardwareByte() const;
};

// Generation 2: two more reset codes, bytes before a chunk's acknowledgement,
// and a 16-byte information with the chip serial.
class SimBootloaderV2 : public SimBootloaderV1
{
public:
    using SimBootloaderV1::SimBootloaderV1;

    SimOutcome handle(quint8 command, const QByteArray &data) override;

protected:
    bool acceptsReset(char code) const override;
    SimOutcome chunk(const QByteArray &data) override;

private:
    SimOutcome information();
};

#endif // SIMBOOTLOADER_H
