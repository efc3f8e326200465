#ifndef FBL50STATUSLINE_H
#define FBL50STATUSLINE_H

#include <QLabel>
#include <QPixmap>
#include <QtTest>

#include <functional>

// What both families' FBL 5.0 main view tests read of the status line.

// A label of the status line; the setup page has labels of the same names.
inline QLabel *statusLineLabel(const QWidget *view, const char *name)
{
    const auto *bar
            = view->findChild<QWidget *>(QStringLiteral("frmSaveChangesAutomaticallyHeader"));
    return bar ? bar->findChild<QLabel *>(QLatin1String(name)) : nullptr;
}

// The picture as it is, unscaled (devicepicturetesting.h has the scaled comparison).
inline bool showsStatusPicture(const QLabel *label, const QString &picture)
{
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    return !shown.isNull() && shown.toImage() == QPixmap(picture).toImage();
}

// The current test row's columns "status", "gyro", "gyroPicture", "attitudeShown", "attitude"
// and "attitudePicture" against the view's status line.
inline void verifyStatusLineRow(const QWidget *view)
{
    const auto label = [view](const char *name) {
        return statusLineLabel(view, name);
    };
    QTEST(label("lbl_systemStatus")->text(), "status");
    QTEST(label("lbl_gyroGain")->text(), "gyro");
    QFETCH(QString, gyroPicture);
    QVERIFY(showsStatusPicture(label("lbl_gyroGainIcn"), gyroPicture));
    QVERIFY(!label("lbl_gyroGainText")->isHidden());
    QFETCH(bool, attitudeShown);
    QCOMPARE(!label("lbl_attitudeGain")->isHidden(), attitudeShown);
    QCOMPARE(!label("lbl_attitudeGainIcn")->isHidden(), attitudeShown);
    QVERIFY(!label("lbl_attitudeGainText")->isHidden());
    QTEST(label("lbl_attitudeGain")->text(), "attitude");
    QFETCH(QString, attitudePicture);
    QVERIFY(showsStatusPicture(label("lbl_attitudeGainIcn"), attitudePicture));
}

// With bank switching reported on, the current row's "packet" shows its "bank" in place of
// the gain; reported off again, the next packet shows the gain.
inline void verifyBankDisplayRow(const QWidget *view,
                                 const std::function<void(bool)> &reportBankSwitch,
                                 const std::function<void(const QByteArray &)> &send)
{
    const auto label = [view](const char *name) {
        return statusLineLabel(view, name);
    };
    QFETCH(QByteArray, packet);
    reportBankSwitch(true);
    send(packet);
    QTEST(label("lbl_gyroGain")->text(), "bank");
    QVERIFY(label("lbl_gyroGainText")->isHidden());
    QVERIFY(label("lbl_gyroGainIcn")->isHidden());

    reportBankSwitch(false);
    send(QByteArray::fromHex("20000C0000"));
    QCOMPARE(label("lbl_gyroGain")->text(), QStringLiteral("12 HL"));
    QVERIFY(!label("lbl_gyroGainText")->isHidden());
    QVERIFY(!label("lbl_gyroGainIcn")->isHidden());
}

// The status text changes only with the state or a gain: a marker put on the label shows
// whether a packet rewrote it.
inline void verifyStatusTextFollowsStateAndGains(
        const QWidget *view, const std::function<void(const QByteArray &)> &send)
{
    QLabel *status = statusLineLabel(view, "lbl_systemStatus");
    send(QByteArray::fromHex("20000C000D"));
    QCOMPARE(status->text(), QStringLiteral("System ready"));

    status->setText(QStringLiteral("marker"));
    send(QByteArray::fromHex("20000C000D"));
    QCOMPARE(status->text(), QStringLiteral("marker"));

    send(QByteArray::fromHex("20000D000D"));
    QCOMPARE(status->text(), QStringLiteral("System ready"));

    status->setText(QStringLiteral("marker"));
    send(QByteArray::fromHex("20000D000E"));
    QCOMPARE(status->text(), QStringLiteral("System ready"));

    status->setText(QStringLiteral("marker"));
    send(QByteArray::fromHex("02"));
    QCOMPARE(status->text(), QStringLiteral("Radio init"));
}

#endif // FBL50STATUSLINE_H
