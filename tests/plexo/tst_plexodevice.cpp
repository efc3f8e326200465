#include "hexbytes.h"
#include "plexoimage.h"
#include "plexomainview.h"
#include "plexotestsupport.h"
#include "formcheck.h"
#include "unplugging.h"
#include "widgettestcase.h"

#include <dkn.h>
#include <dknetdatadescriptor.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

// The device on a simulated adapter: identity reads, the keep-alive, and its lifetime when the
// adapter goes.
class tst_PlexoDevice : public WidgetTestCase
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_fixture.start()); }
    void cleanup() { m_fixture.stop(); }

    void constructionReadsTheIdentityTwice();
    void keepAliveReadsTwiceASecond();
    void pingingOffSkipsTheReads();
    void adapterGoneEjects_data();
    void adapterGoneEjects();
    void unplugWhileAsking_data();
    void unplugWhileAsking();

private:
    PlexoDeviceFixture m_fixture;
};

void tst_PlexoDevice::constructionReadsTheIdentityTwice()
{
    Plexo *device = m_fixture.connectDevice();
    QVERIFY(device);
    // Two reads at construction; the page's content list waits for the service in a nested
    // event loop, in which the first keep-alive tick may already run.
    const QList<SimPlexoRequest> reads = m_fixture.adapter().requests();
    QVERIFY(reads.size() >= 2);
    for (const SimPlexoRequest &read : reads)
        QCOMPARE(read.bytes, hex("C10000"));
    QCOMPARE(device->currentState(), RotavisDevice::Initializing);
    // The port's short name: the adapter's port path without its folder.
    const QString shortName = m_fixture.adapter().portPath().section(QLatin1Char('/'), -1);
    QVERIFY(!shortName.isEmpty());
    QCOMPARE(device->description(),
             QStringLiteral("Plexo on %1 - %2").arg(shortName, PlexoTestUid));
    QCOMPARE(device->name(), QStringLiteral("Plexo"));
    QVERIFY(!device->icon().isNull());
    auto *page = qobject_cast<PlexoMainView *>(device->currentWidget());
    QVERIFY(page);
    QCOMPARE(shownText(page, "lblDevInfoFWVer"), QStringLiteral("7"));
    QCOMPARE(shownText(page, "lblDevInfoBLVer"), QStringLiteral("3"));
    QCOMPARE(shownText(page, "lblDevInfoSerial"), PlexoTestUid);
}

void tst_PlexoDevice::keepAliveReadsTwiceASecond()
{
    QVERIFY(m_fixture.connectDevice());
    QTRY_VERIFY_WITH_TIMEOUT(m_fixture.adapter().requests(0xC1).size() >= 5, 3000);
    const QList<SimPlexoRequest> reads = m_fixture.adapter().requests(0xC1);
    for (int i = 3; i < reads.size(); ++i) {
        const qint64 gap = reads.at(i).pieceTimesMs.first() - reads.at(i - 1).pieceTimesMs.first();
        QVERIFY2(gap >= 480 && gap < 900, qPrintable(QString::number(gap)));
    }
}

void tst_PlexoDevice::pingingOffSkipsTheReads()
{
    Plexo *device = m_fixture.connectDevice();
    QVERIFY(device);
    device->disablePinging();
    const int before = m_fixture.adapter().requests(0xC1).size();
    QTest::qWait(1200);
    QCOMPARE(m_fixture.adapter().requests(0xC1).size(), before);
    device->enablePinging();
    QTRY_VERIFY_WITH_TIMEOUT(m_fixture.adapter().requests(0xC1).size() > before, 1000);
}

void tst_PlexoDevice::adapterGoneEjects_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("withinMs");
    QTest::newRow("other serial") << "swap" << 1500;
    QTest::newRow("unplugged") << "unplug" << 1500;
    QTest::newRow("silent") << "silent" << 7000;
}

void tst_PlexoDevice::adapterGoneEjects()
{
    QFETCH(QString, fault);
    QFETCH(int, withinMs);
    Plexo *device = m_fixture.connectDevice();
    QVERIFY(device);
    QSignalSpy lost(&m_fixture.driver(), &RotavisDriver::deviceLost);
    if (fault == QLatin1String("swap"))
        m_fixture.adapter().swapSerialAfter(1, hex("0102030405060708090A0B0C"));
    else if (fault == QLatin1String("unplug"))
        m_fixture.adapter().unplug();
    else
        m_fixture.adapter().addFault(SimFault(SimFault::NoAnswer));
    QVERIFY(lost.wait(withinMs));
    QCOMPARE(device->currentState(), RotavisDevice::Ejected);
}

// The adapter pulled while its page asks before a firmware update: the program goes on, the
// device is ejected once and freed after the question returned.
void tst_PlexoDevice::unplugWhileAsking_data()
{
    QTest::addColumn<int>("answer");
    // Yes: the update's own check fails and ejects after its error panel.
    QTest::newRow("firmware question, yes") << int(QMessageBox::Yes);
    // No: the keep-alive runs again and ejects.
    QTest::newRow("firmware question, no") << int(QMessageBox::No);
}

void tst_PlexoDevice::unplugWhileAsking()
{
    QFETCH(int, answer);
    const QPointer<Plexo> device(m_fixture.connectDevice());
    QVERIFY(device);
    QSignalSpy lost(&m_fixture.driver(), &RotavisDriver::deviceLost);
    const QPointer<QWidget> page(device->currentWidget());
    QVERIFY(page);
    bool asked = false;
    whenModalShown([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        asked = true;
        // The keep-alive is off while the question is open.
        QVERIFY(loseWhileWaiting(m_fixture.adapter(), UnitLoss::Unplugged, device, false));
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    const DKNetDataDescriptor firmware = DKNetDataDescriptor::commonData(
            1, dkn::Plexo, dkn::Firmware, QStringLiteral("FW 2"), QStringLiteral("fw.bin"), 0,
            QDateTime(), QDateTime());
    QMetaObject::invokeMethod(page, "dknetOnlineContentReady", Q_ARG(DKNetDataDescriptor, firmware),
                              Q_ARG(QByteArray, plexoTestImage(plexoTestPayload(64))));
    QVERIFY(asked);
    QVERIFY2(device, "freed while its page's question ran");

    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
    QTRY_VERIFY(device.isNull());
    QTRY_VERIFY(page.isNull());
    QCOMPARE(lost.count(), 1);
}

QTEST_MAIN(tst_PlexoDevice)
#include "tst_plexodevice.moc"
