/*
 * Tests availableSerialPorts, SerialPortFilter::accepts and isCallOutName. Before each test, init
 * clears ROTAVIS_EXTRA_PORTS, takes a snapshot of the platform's ports, and makes a temporary
 * folder. link() opens a pseudo-terminal through PtyPeer and symlinks it into that folder, so that
 * entries of the variable point at real character devices. extraPorts() lists the ports again and
 * drops those in the snapshot, so tests see only the ports added by the variable. cleanup clears
 * the variable again and destroys the peers.
 */
#include <messagecapture.h>
#include <ptypeer.h>
#include <serialportlist.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// QTest data columns need these types registered as metatypes.
Q_DECLARE_METATYPE(SerialPortRecord)
Q_DECLARE_METATYPE(SerialPortFilter)

namespace {

const QByteArray Variable("ROTAVIS_EXTRA_PORTS");

// The path is derived from the name: port("ttyS0", "Bluetooth") gives {"ttyS0", "/dev/ttyS0",
// "Bluetooth"}.
SerialPortRecord port(const QString &name, const QString &description = QString())
{
    return {name, QStringLiteral("/dev/") + name, description};
}

} // namespace

// The one list of serial ports: the platform's and the extra ones of ROTAVIS_EXTRA_PORTS.
class tst_SerialPortList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void extraPortsFollowThePlatformPorts();
    void badEntriesAreSkipped_data();
    void badEntriesAreSkipped();
    void filterAppliesToTheList();
    void filter_data();
    void filter();
    void callOutNames_data();
    void callOutNames();

private:
    // Links a new pseudo-terminal in the folder under the name.
    QString link(const QString &name);
    QList<SerialPortRecord> extraPorts(const SerialPortFilter &filter = {}) const;

    // Reset in each init, so the previous test's folder and links are removed with its
    // QTemporaryDir.
    QScopedPointer<QTemporaryDir> m_folder;
    // The peers stay alive for the whole test, so each link keeps pointing at an open
    // pseudo-terminal.
    std::vector<std::unique_ptr<PtyPeer>> m_peers;
    QList<SerialPortRecord> m_platformPorts;
};

void tst_SerialPortList::init()
{
    // Cleared before the snapshot, so the snapshot holds only the platform's own ports.
    qunsetenv(Variable);
    m_platformPorts = availableSerialPorts();
    m_folder.reset(new QTemporaryDir);
    QVERIFY(m_folder->isValid());
}

void tst_SerialPortList::cleanup()
{
    qunsetenv(Variable);
    m_peers.clear();
}

QString tst_SerialPortList::link(const QString &name)
{
    // A peer is stored even when it failed; the empty return value is the only failure signal, and
    // callers check it with isEmpty().
    m_peers.push_back(std::make_unique<PtyPeer>());
    const QString path = m_folder->filePath(name);
    // QFile::link makes a symbolic link and fails if the name already exists in the folder.
    if (!m_peers.back()->isValid() || !QFile::link(m_peers.back()->portPath(), path))
        return QString();
    return path;
}

QList<SerialPortRecord> tst_SerialPortList::extraPorts(const SerialPortFilter &filter) const
{
    const QList<SerialPortRecord> ports = availableSerialPorts(filter);
    QList<SerialPortRecord> extra;
    for (const SerialPortRecord &record : ports) {
        // Compared with SerialPortRecord's operator==, so a port counts as extra only if no
        // snapshot record equals it.
        if (!m_platformPorts.contains(record))
            extra.append(record);
    }
    return extra;
}

void tst_SerialPortList::extraPortsFollowThePlatformPorts()
{
    const QString alpha = link(QStringLiteral("cu.rvsim-alpha"));
    const QString beta = link(QStringLiteral("cu.rvsim-beta"));
    QVERIFY(!alpha.isEmpty() && !beta.isEmpty());
    // Beta is listed before alpha, so the expected order below shows that entries keep the
    // variable's order and are not sorted.
    qputenv(Variable, QFile::encodeName(beta + ':' + alpha));

    const QList<SerialPortRecord> ports = availableSerialPorts();
    // Each extra port's name is the link's file name, its path is the link itself, and it has no
    // description.
    const QList<SerialPortRecord> expected{{"cu.rvsim-beta", beta, QString()},
                                           {"cu.rvsim-alpha", alpha, QString()}};
    // The platform ports come first, in the same order as in the snapshot.
    QCOMPARE(ports.mid(0, m_platformPorts.size()), m_platformPorts);
    QCOMPARE(ports.mid(m_platformPorts.size()), expected);
}

void tst_SerialPortList::badEntriesAreSkipped_data()
{
    // Rows without %1 are left unchanged by arg(); rows with it get the folder's absolute path.
    QTest::addColumn<QString>("entry"); // %1: the test's folder
    QTest::addColumn<QString>("problem");

    // An empty entry makes the variable start with ':', which leaves an empty field before the
    // good path.
    QTest::newRow("empty entry") << QString() << "empty entry";
    QTest::newRow("relative path") << "ports/cu.relative"
                                   << "not an absolute path";
    QTest::newRow("regular file") << "%1/cu.file"
                                  << "not a character device";
    QTest::newRow("folder") << "%1"
                            << "not a character device";
    QTest::newRow("missing path") << "%1/cu.missing"
                                  << "does not exist";
}

void tst_SerialPortList::badEntriesAreSkipped()
{
    QFETCH(QString, entry);
    QFETCH(QString, problem);

    const QString good = link(QStringLiteral("cu.rvsim-gen4"));
    QVERIFY(!good.isEmpty());
    // Opening for writing creates the regular file that the "regular file" row points at; the
    // other rows do not use it.
    QFile file(m_folder->filePath(QStringLiteral("cu.file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    entry = entry.arg(m_folder->path());
    qputenv(Variable, QFile::encodeName(entry + ':' + good));

    QList<SerialPortRecord> extra;
    {
        const MessageCapture messages;
        extra = extraPorts();
        // Exactly one line is expected, so the good entry after the bad one must not log anything.
        QCOMPARE(messages.lines(),
                 QStringList{QStringLiteral("ROTAVIS_EXTRA_PORTS entry \"%1\" skipped: %2")
                                     .arg(entry, problem)});
    }
    // The bad entry is skipped but the list goes on: the good link after it is still reported.
    QCOMPARE(extra, QList<SerialPortRecord>({{"cu.rvsim-gen4", good, QString()}}));
}

void tst_SerialPortList::filterAppliesToTheList()
{
    const QString callOut = link(QStringLiteral("cu.rvsim-gen5"));
    const QString callIn = link(QStringLiteral("tty.rvsim-gen5"));
    const QString excluded = link(QStringLiteral("cu.rvsim-bl2"));
    qputenv(Variable, QFile::encodeName(callOut + ':' + callIn + ':' + excluded));

    SerialPortFilter filter;
    // Drops the tty. link, whose name is not a call-out name.
    filter.callOutNamesOnly = true;
    // listedPortsExcluded is not set here; the filter rows show its default excludes listed names,
    // so cu.rvsim-bl2 is dropped and only cu.rvsim-gen5 remains.
    filter.listedPorts = QStringList{"cu.rvsim-bl2"};
    QCOMPARE(extraPorts(filter), QList<SerialPortRecord>({{"cu.rvsim-gen5", callOut, QString()}}));
}

void tst_SerialPortList::filter_data()
{
    QTest::addColumn<SerialPortFilter>("filter");
    QTest::addColumn<SerialPortRecord>("port");
    QTest::addColumn<bool>("accepted");

    SerialPortFilter listed;
    // Descriptions are matched without regard to case and anywhere in the text, as the three rows
    // after the first show.
    listed.skippedDescriptions = QStringList{"bluetooth"};
    // A default filter accepts any port, even one with a skipped-looking description.
    QTest::newRow("any port") << SerialPortFilter() << port("ttyS0", "Bluetooth") << true;
    QTest::newRow("bluetooth") << listed << port("cu.a", "bluetooth") << false;
    QTest::newRow("BLUETOOTH") << listed << port("cu.a", "Incoming BLUETOOTH port") << false;
    QTest::newRow("BlueTooth") << listed << port("cu.a", "My BlueTooth Modem") << false;
    QTest::newRow("other description") << listed << port("ttyS0", "Cablo USB") << true;

    // A driver's scan: call-out devices, never the Bluetooth port, and the user's list.
    SerialPortFilter scan = listed;
    scan.callOutNamesOnly = true;
    // Names are matched with case, so the lower-case spelling in the next row but one passes.
    scan.skippedNames = QStringList{"cu.Bluetooth-Incoming-Port"};
    QTest::newRow("call-out device") << scan << port("cu.usbserial-A") << true;
    QTest::newRow("call-in device") << scan << port("tty.usbserial-A") << false;
    // Fails only the call-out rule: ttyS0 is not a call-out name.
    QTest::newRow("built-in serial port") << scan << port("ttyS0") << false;
    QTest::newRow("incoming port") << scan << port("cu.Bluetooth-Incoming-Port") << false;
    QTest::newRow("incoming port, other case")
            << scan << port("cu.bluetooth-incoming-port") << true;

    SerialPortFilter excluding = scan;
    // Listed names are also matched with case, as the "other case" row shows.
    excluding.listedPorts = QStringList{"cu.usbserial-A"};
    QTest::newRow("all ports, listed") << excluding << port("cu.usbserial-A") << false;
    QTest::newRow("all ports, other case") << excluding << port("cu.USBserial-A") << true;
    QTest::newRow("all ports, not listed") << excluding << port("cu.usbserial-B") << true;
    // Being absent from the exclusion list does not override the description rule.
    QTest::newRow("all ports, listed bluetooth") << excluding << port("cu.b", "bluetooth") << false;

    SerialPortFilter including = excluding;
    // Turns the list from exclusion to inclusion: only listed names pass, with case, and the other
    // rules still apply.
    including.listedPortsExcluded = false;
    QTest::newRow("listed ports, listed") << including << port("cu.usbserial-A") << true;
    QTest::newRow("listed ports, other case") << including << port("cu.USBserial-A") << false;
    QTest::newRow("listed ports, not listed") << including << port("cu.usbserial-B") << false;
    including.listedPorts.append("ttyS0");
    // Listed, yet rejected because callOutNamesOnly still holds.
    QTest::newRow("listed call-in device") << including << port("ttyS0") << false;
    including.listedPorts.clear();
    // In inclusion mode an empty list accepts nothing.
    QTest::newRow("empty list of ports") << including << port("cu.usbserial-A") << false;
}

void tst_SerialPortList::filter()
{
    QFETCH(SerialPortFilter, filter);
    QFETCH(SerialPortRecord, port);
    QFETCH(bool, accepted);
    QCOMPARE(filter.accepts(port), accepted);
}

void tst_SerialPortList::callOutNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("callOut");

    QTest::newRow("call-out device") << "cu.usbserial-A" << true;
    QTest::newRow("simulated unit") << "cu.rvsim-gen4" << true;
    QTest::newRow("call-in device") << "tty.usbserial-A" << false;
    // The "cu." prefix is matched with case.
    QTest::newRow("other case") << "CU.usbserial-A" << false;
    QTest::newRow("built-in port") << "ttyS0" << false;
    QTest::newRow("Bluetooth link") << "rfcomm0" << false;
#ifdef Q_OS_LINUX
    // On Linux the USB adapter names count as call-out names, though they lack the "cu." prefix.
    QTest::newRow("USB adapter") << "ttyUSB0" << true;
    QTest::newRow("USB modem class adapter") << "ttyACM1" << true;
#endif
}

void tst_SerialPortList::callOutNames()
{
    QFETCH(QString, name);
    QFETCH(bool, callOut);
    QCOMPARE(isCallOutName(name), callOut);
}

QTEST_GUILESS_MAIN(tst_SerialPortList)
#include "tst_serialportlist.moc"
