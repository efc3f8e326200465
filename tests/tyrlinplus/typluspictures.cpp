#include <pluginpictures.h>
#include <typlusresources.h>

// The brand picture of the header bands, the status-LED pictures and the tab pictures.
const PluginPictures &pluginPictures()
{
    static const QString small = QStringLiteral(":/TYPlus/Resources/png/small/");
    static const PluginPictures plugin{
            &initTYPlusResources,
            {{small, {QStringLiteral("zorvan.png")}, 24, 24},
             {small,
              statusLedPictures()
                      + QStringList{QStringLiteral("purple_flash.png"),
                                    QStringLiteral("rot_blau.png")},
              20, 20},
             {QStringLiteral(":/TYPlus/Resources/png/mid/"), tabPictures(), 64, 51}}};
    return plugin;
}
