/*
 * Runs firmware uploads against a simulated adapter through PlexoDeviceFixture, which init starts
 * and cleanup stops for every test. Each test connects a Plexo, calls updateFirmware and then
 * checks the panel shown and the requests the adapter recorded per command byte. It also checks
 * how long it takes until the driver reports deviceLost. A successful upload sends one 0xCA
 * request carrying the image, then one 0xC2 request. A refused upload shows an error panel and
 * sends no 0xC2. An upload refused before sending sends no 0xCA at all.
 */
#include "hexbytes.h"
#include "plexoerrorview.h"
#include "plexoimage.h"
#include "plexosuccessview.h"
#include "plexotestsupport.h"
#include "widgettestcase.h"

#include <QElapsedTimer>
#include <QtTest>

// Firmware uploads to a simulated adapter: panels, what goes on the line and when the device
// leaves.
class tst_PlexoUpload : public WidgetTestCase
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_fixture.start()); }
    void cleanup() { m_fixture.stop(); }

    void uploadSucceeds();
    void uploadRefused();
    void uploadRefusedBeforeSending_data();
    void uploadRefusedBeforeSending();

private:
    PlexoDeviceFixture m_fixture;
};

void tst_PlexoUpload::uploadSucceeds()
{
    Plexo *device = m_fixture.connectDevice();
    QVERIFY(device);
    QSignalSpy lost(&m_fixture.driver(), &RotavisDriver::deviceLost);
    QList<QWidget *> shown;
    // Counts only changes whose flags are exactly WidgetChanged, recording the widget shown at
    // that moment.
    connect(device, &RotavisDevice::deviceChanged, this, [&](int flags) {
        if (flags == RotavisDevice::WidgetChanged)
            shown.append(device->currentWidget());
    });
    const QByteArray image = plexoTestImage(plexoTestPayload(300));
    QElapsedTimer clock;
    // The clock starts after updateFirmware returns, so the timings below run from its return. The
    // panels are already shown at that point.
    device->updateFirmware(image);
    clock.start();

    // Two widget changes are expected, and the second one is the success panel.
    QCOMPARE(shown.size(), 2);
    QVERIFY(qobject_cast<PlexoSuccessView *>(shown.last()));
    QCOMPARE(shownText(shown.last(), "lblHeader"), QStringLiteral("Update finished successfully"));
    QCOMPARE(shownText(shown.last(), "lblDescription"),
             QStringLiteral("The update finished successfully. Rebooting device..."));
    QVERIFY(!device->isPinging());
    // Exactly one 0xCA request is recorded, and its payload is the whole image unchanged.
    const QList<SimPlexoRequest> uploads = m_fixture.adapter().requests(0xCA);
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads.first().payload(), image);
    // The 0xC2 request may come later, so it is polled.
    QTRY_COMPARE(m_fixture.adapter().requests(0xC2).size(), 1);

    QVERIFY(lost.wait(4000));
    // The device may not be lost before about 2.9 s after the call returned; the wait allows up to
    // 4 s.
    QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
}

void tst_PlexoUpload::uploadRefused()
{
    Plexo *device = m_fixture.connectDevice();
    QVERIFY(device);
    QSignalSpy lost(&m_fixture.driver(), &RotavisDriver::deviceLost);
    // The fault makes the adapter answer 0xCA with these reply bytes instead of its usual reply.
    m_fixture.adapter().addFault(SimFault::replyData(hex("0A0001")).onCommand(0xCA));
    device->updateFirmware(plexoTestImage(plexoTestPayload(50)));
    QElapsedTimer clock;
    clock.start();
    auto *panel = qobject_cast<PlexoErrorView *>(device->currentWidget());
    QVERIFY(panel);
    QCOMPARE(shownText(panel, "lblErrorName"), QStringLiteral("Update failed"));
    QVERIFY(lost.wait(6000));
    // After a refusal, the loss comes no sooner than about 4.9 s, and no 0xC2 request is ever
    // sent.
    QVERIFY2(clock.elapsed() >= 4900, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_fixture.adapter().requests(0xC2).size(), 0);
}

void tst_PlexoUpload::uploadRefusedBeforeSending_data()
{
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("other adapter") << true << plexoTestImage(plexoTestPayload(50));
    QTest::newRow("empty image") << false << QByteArray();
}

void tst_PlexoUpload::uploadRefusedBeforeSending()
{
    QFETCH(bool, swapped);
    QFETCH(QByteArray, image);
    Plexo *device = m_fixture.connectDevice();
    QVERIFY(device);
    // With pinging off, the adapter sees only the requests this test causes.
    device->disablePinging();
    if (swapped) {
        // Another adapter on the port while the user was asked.
        m_fixture.adapter().swapSerialAfter(1, hex("0102030405060708090A0B0C"));
        QString seen;
        QVERIFY(Plexo::verify(device->port(), seen));
        QCOMPARE(seen, PlexoTestUid);
    }
    QSignalSpy lost(&m_fixture.driver(), &RotavisDriver::deviceLost);
    device->updateFirmware(image);
    QVERIFY(qobject_cast<PlexoErrorView *>(device->currentWidget()));
    QVERIFY(lost.wait(6000));
    // In both rows the update stops before any 0xCA request reaches the adapter.
    QCOMPARE(m_fixture.adapter().requests(0xCA).size(), 0);
}

QTEST_MAIN(tst_PlexoUpload)
#include "tst_plexoupload.moc"
