#ifndef FBLV50STATUSLINE_H
#define FBLV50STATUSLINE_H

#include <QObject>
#include <QScopedPointer>

class FBLv50Device;
class FBLv50EasySetupView;
class FBLv50StatusLinePrivate;
class QLabel;

// The status line of the FBL 5.0 main view: the unit's start-up phase or open device menu,
// its gyro gain or, with bank switching, its active bank, and its attitude-control gain, each
// gain beside an LED picture. An open menu's packets go on to the setup page.
class FBLv50StatusLine : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        QLabel *status;
        QLabel *gyroGain;
        QLabel *gyroLed;
        QLabel *gyroCaption; // hidden while the line shows the bank
        QLabel *attitudeGain;
        QLabel *attitudeLed;
    };
    // Translated in the context of the family's main view.
    struct Texts
    {
        const char *context;
        const char *powerUp;
        const char *sensorInit;
        const char *radioInit;
        const char *systemReady;
        const char *menuOpen; // after the menu's name
        const char *parameterMenu;
        const char *setupMenu;
        const char *receiverMenu;
        const char *unknownMenu;
        const char *bank[3];         // with bank switching, by the gyro channel: high, middle, low
        const char *gyroHeadingLock; // after a gain in heading-lock mode
        const char *gyroNormal;      // after a gain in normal mode
        const char *off;
    };
    // The family's pictures of the LED.
    struct Leds
    {
        const char *off;
        const char *headingLock;
        const char *normal;
        const char *attitude;
    };

    FBLv50StatusLine(const Widgets &widgets, const Texts &texts, const Leds &leds,
                     FBLv50EasySetupView *setupPage, QObject *parent = nullptr);
    ~FBLv50StatusLine() override;

    // Follows the unit's status packets.
    void follow(FBLv50Device *device);
    // The next packet shows the state's text again, in the current language.
    void retranslate();

public slots:
    void showStatus(QByteArray &status);
    void setBankSwitchActive(bool active);

private:
    QScopedPointer<FBLv50StatusLinePrivate> d_ptr;
    Q_DECLARE_PRIVATE(FBLv50StatusLine)
};

#endif // FBLV50STATUSLINE_H
