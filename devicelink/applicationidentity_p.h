#ifndef APPLICATIONIDENTITY_P_H
#define APPLICATIONIDENTITY_P_H

#include <cortexserial.h>

#include <QByteArray>
#include <QString>

#include <optional>

class SYSPort;

// The identity a unit's application reports: 24 bytes in the first generation, followed by
// the init code from the second on.
struct ApplicationIdentity
{
    static constexpr int Size = 24;
    static constexpr int SizeWithInitCode = 26;

    // Asks the application for its information; nothing unless the reply has exactly size bytes.
    static std::optional<ApplicationIdentity> read(SYSPort &port, int size);

    void assignTo(unsigned short &hardwareMajor, unsigned char &hardwareMinor,
                  unsigned short &firmwareMajor, unsigned short &firmwareMinor,
                  unsigned short &firmwarePatch, unsigned short &dataMajor,
                  unsigned char &dataMinor, CortexSerial &serial) const;

    // Decimal "major.minor", "major.minor.patch", "major.minor" and serial form 0.
    void assignTexts(QString &hardware, QString &firmware, QString &data,
                     QString &uniqueIdentifier) const;
    QString uniqueIdentifier() const;

    unsigned short hardwareMajor;
    unsigned char hardwareMinor;
    unsigned short firmwareMajor;
    unsigned short firmwareMinor;
    unsigned short firmwarePatch;
    unsigned short dataMajor;
    unsigned char dataMinor;
    CortexSerial serial;
    unsigned short initCode = 0;

private:
    explicit ApplicationIdentity(const QByteArray &reply);
};

#endif // APPLICATIONIDENTITY_P_H
