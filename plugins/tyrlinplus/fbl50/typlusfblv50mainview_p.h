#ifndef TYPLUSFBLV50MAINVIEW_P_H
#define TYPLUSFBLV50MAINVIEW_P_H

#include "typlusfblv50easysetupview.h"
#include "typlusfblv50mainview.h"
#include <forms/TYPlusFBLv50MainWidget.h>

#include <subviewmainview_p.h>

class TYPlusFBLv50MainViewPrivate : public SubviewMainViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50MainView)

public:
    TYPlusFBLv50MainViewPrivate();

    QString statusText(const QByteArray &status) const;
    QString menuName(qint8 menu) const;
    void showGyroGain(qint16 gyro);
    void showAttitudeGain(qint16 attitude);
    void showGain(QLabel *value, QLabel *led, const QString &text, const char *picture);
    void noteShownGain(qint16 &lastShown, qint16 gain);

    Ui_TYPlusFBLv50MainWidget ui;
    TYPlusFBLv50EasySetupView *setupPage = nullptr;
    // The state whose text the status label shows; NoState forces the next packet's text.
    static constexpr quint8 NoState = 255;
    quint8 lastShownState = NoState;
    qint16 lastGyroValue = 0;
    qint16 lastAttitudeValue = 0;
    bool bankSwitchActive = false;
};

#endif // TYPLUSFBLV50MAINVIEW_P_H
