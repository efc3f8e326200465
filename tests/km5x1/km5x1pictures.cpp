#include <km5x1resources.h>
#include <pluginpictures.h>

// The family icon of the header bands, the status-LED pictures and the tab pictures; the FBL 5.0
// form's header bands name a picture that the plug-in does not carry.
const PluginPictures &pluginPictures()
{
    static const QString small = QStringLiteral(":/KM5x1/Resources/png/small/");
    static const PluginPictures plugin{
            &initKM5x1Resources,
            {{small, {QStringLiteral("harlok.png")}, 32, 24},
             {small,
              statusLedPictures()
                      + QStringList{QStringLiteral("StatusLED_purpleBlink.png"),
                                    QStringLiteral("purple_flash.png"),
                                    QStringLiteral("rot_blau.png")},
              20, 20},
             {QStringLiteral(":/KM5x1/Resources/png/mid/"), tabPictures(), 64, 51},
             {small, {QStringLiteral("zorvan.png")}, 0, 0}}};
    return plugin;
}
