#ifndef NETSIMSTORE_H
#define NETSIMSTORE_H

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct NetSimAccount
{
    int id = 0;
    QString login;
    QString password;
    QString status;
    QString realName;
    bool active = true;
    QDateTime created;
    QDateTime modified;
};

struct NetSimDeviceType
{
    int id = 0;
    QString name;
    QString uidDescriptor;
    QDateTime created;
};

// One downloadable item: type 1 common (for every device of its type) or 2
// custom (for one device, named by its unique identifier).
struct NetSimItem
{
    int id = 0;
    int type = 1;
    QString dataType; // "firmware" or "pdfDocument"
    int deviceTypeId = 0;
    QString uid;
    QString description;
    QString filename;
    QString status = QStringLiteral("done");
    QString error;
    QDateTime created;
    QDateTime modified;
    QByteArray bytes;
    int checksum = 0; // as listed; checksumOf(bytes) unless set wrong on purpose
};

// The accounts, device types and content of the local service, in memory.
class NetSimStore
{
public:
    // A few accounts, all device types and items that cover every list and
    // cache case (see the ids below).
    static NetSimStore sample();

    // CRC-16/X.25 of the bytes, as the service lists it.
    static int checksumOf(const QByteArray &bytes);
    static QByteArray samplePdf(const QString &title);
    static QByteArray sampleFirmware(quint16 major, quint16 minor, quint16 patch);

    NetSimAccount *account(const QString &login);
    NetSimItem *item(int id);
    int nextAccountId() const;

    QList<NetSimAccount> accounts;
    QList<NetSimDeviceType> deviceTypes;
    QList<NetSimItem> items;
};

// Ids and values of the sample store.
namespace NetSimSample {
const char Login[] = "pilot@example.com";
const char Password[] = "Rotor#2024";
const char RealName[] = "Test Pilot";
const int UserId = 17;
const char InactiveLogin[] = "waiting@example.com";
const char DeviceUid[] = "0123456789ABCDEF01234567";

const int TyrlinPlus = 4;
const int FirmwareItem = 101;       // common firmware image
const int ManualItem = 102;         // common PDF, cacheable
const int DraftItem = 103;          // common PDF whose status is not "done"
const int WithdrawnItem = 104;      // common PDF with an error text
const int CustomFirmwareItem = 105; // custom firmware for DeviceUid
const int EscapingItem = 106;       // common PDF named "../escape.pdf"
const int WrongChecksumItem = 107;  // common PDF listed with a wrong checksum
const int OtherDeviceItem = 108;    // common PDF of device type 5
} // namespace NetSimSample

#endif // NETSIMSTORE_H
