#ifndef ARMCOMMAND_H
#define ARMCOMMAND_H

#include "armport.h"

#include <QObject>

// The commands of a microcontroller's built-in serial bootloader that a production run needs:
// reach the bootloader, set or lift the read-out protection, erase the flash, read the chip's
// unique identifier, write an image and read it back. Every command blocks and is true only
// when each of its exchanges was acknowledged; nothing is retried.
class ZVCOM_EXPORT ARMCommand : public QObject, public ARMPort
{
    Q_OBJECT

public:
    explicit ARMCommand(const QString &portName);
    explicit ARMCommand(const ARMPort &port);

    // Restarts the device by cycling its supply, then synchronises with its bootloader. A
    // negative power-off time uses the port's delay; a negative time-out the port's time-out.
    bool connectDevice(int timeoutMs, int powerOffMs);
    // Both restart the chip and connect again with the same times. Lifting the protection
    // erases the flash.
    bool readoutProtect(int timeoutMs, int powerOffMs);
    bool readoutUnprotect(int timeoutMs, int powerOffMs);
    // The time-out must cover the erase of the whole flash.
    bool eraseGlobal(int timeoutMs);
    // The 96-bit identifier as 24 upper-case hex digits, highest address first.
    bool readSerial(QByteArray &identifier, int timeoutMs);
    bool writeData(quint32 address, const QByteArray &data, int timeoutMs);
    bool verifyData(quint32 address, const QByteArray &data, int timeoutMs);

signals:
    void dataWritten(int size);
    void dataVerified(int size);

private:
    bool acknowledged(const QByteArray &request, int timeoutMs);
    bool changeProtection(quint8 command, int timeoutMs, int powerOffMs);
    bool startMemoryAccess(quint8 command, quint32 address, int timeoutMs);
};

#endif // ARMCOMMAND_H
