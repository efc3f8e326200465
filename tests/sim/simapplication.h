#ifndef SIMAPPLICATION_H
#define SIMAPPLICATION_H

#include "simfirmware.h"

#include <QList>
#include <QPair>

// Command numbers of the application firmware.
namespace SimAppCommand {
enum : quint8 {
    Reset = 0,
    Information = 1,
    Discovery = 2,
    ReadValue = 3,
    WriteWorking = 4,
    WriteSpare = 5,
    CopyStores = 6,
    Menu = 7,
    Spectrum = 8,
    Log = 9,
    LiveData = 10, // generation 5: debug query without data
    Connect = 11,
};
} // namespace SimAppCommand

// Application firmware of protocol generation 1: reset, 24-byte identity,
// parameter discovery in blocks, value reads, single writes and the copy
// between the two parameter stores. Each later generation derives from the
// one before and changes or adds commands.
class SimApplicationV1 : public SimFirmware
{
public:
    using SimFirmware::SimFirmware;

    quint8 subscriber() const override;
    SimOutcome handle(quint8 command, const QByteArray &data) override;

protected:
    void restart(char code) override;
    virtual SimOutcome information(const QByteArray &data);
    virtual SimOutcome discovery(const QByteArray &data);
    virtual SimOutcome write(quint8 command, const QByteArray &data);

    QByteArray identity() const;
    // Command 4 writes the working store, command 5 the spare one; status 1
    // when an address is unknown, and then nothing is written.
    SimOutcome store(quint8 command, const QList<QPair<quint16, quint16>> &values);

private:
    SimOutcome readValue(const QByteArray &data);
    SimOutcome copy(const QByteArray &data);
};

// Generation 2: the identity carries the init code.
class SimApplicationV2 : public SimApplicationV1
{
public:
    using SimApplicationV1::SimApplicationV1;

protected:
    SimOutcome information(const QByteArray &data) override;
};

// Generation 3: reset with factory defaults, up to 15 values per write, and
// the keep-alive handshake.
class SimApplicationV3 : public SimApplicationV2
{
public:
    using SimApplicationV2::SimApplicationV2;

    SimOutcome handle(quint8 command, const QByteArray &data) override;

protected:
    bool acceptsReset(char code) const override;
    SimOutcome write(quint8 command, const QByteArray &data) override;

private:
    SimOutcome connect(const QByteArray &data);
};

// Generation 4: single information items (feature bits, source revision)
// and live data.
class SimApplicationV4 : public SimApplicationV3
{
public:
    using SimApplicationV3::SimApplicationV3;

    SimOutcome handle(quint8 command, const QByteArray &data) override;

protected:
    SimOutcome information(const QByteArray &data) override;

private:
    SimOutcome liveData(const QByteArray &data);
};

#endif // SIMAPPLICATION_H
