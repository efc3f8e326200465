// The smallest device plug-in: a plug-in object that reaches the project's
// libraries and carries a translation.
#include "zvcore.h"

#include <QObject>

class ProbeDriver : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.rotavis.tests.ProbeDriver")

public:
    Q_INVOKABLE quint16 checksum(const QByteArray &bytes) const { return ZVCore::crc16(bytes, 0); }
    Q_INVOKABLE QString deviceName() const { return tr("Gyro unit"); }
};

// Not exported: plug-ins keep their symbols to themselves.
extern "C" int probeDriverInternal()
{
    return 1;
}

#include "probedriver.moc"
