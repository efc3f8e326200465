#include "formcheck.h"
#include "plexoimage.h"
#include "plexotestsupport.h"
#include "unplugging.h"
#include "widgettestcase.h"

#include <dkn.h>
#include <dknetdatadescriptor.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

// The adapter pulled while its page asks before a firmware update: the program goes on, the
// device is ejected once and freed after the question returned.
class tst_PlexoUnplug : public WidgetTestCase
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_fixture.start()); }
    void cleanup() { m_fixture.stop(); }
    void unplugWhileAsking_data();
    void unplugWhileAsking();

private:
    PlexoDeviceFixture m_fixture;
};

void tst_PlexoUnplug::unplugWhileAsking_data()
{
    QTest::addColumn<int>("answer");
    // Yes: the update's own check fails and ejects after its error panel.
    QTest::newRow("firmware question, yes") << int(QMessageBox::Yes);
    // No: the keep-alive runs again and ejects.
    QTest::newRow("firmware question, no") << int(QMessageBox::No);
}

void tst_PlexoUnplug::unplugWhileAsking()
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

QTEST_MAIN(tst_PlexoUnplug)
#include "tst_plexounplug.moc"
