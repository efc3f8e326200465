#include <km5x0resources.h>
#include <pluginpictures.h>

// The family icon of the header bands, the status-LED pictures and the tab pictures.
const PluginPictures &pluginPictures()
{
    static const QString small = QStringLiteral(":/KM5x0/Resources/png/small/");
    static const PluginPictures plugin{
            &initKM5x0Resources,
            {{small, {QStringLiteral("harlok.png")}, 32, 24},
             {small, statusLedPictures(), 20, 20},
             {QStringLiteral(":/KM5x0/Resources/png/mid/"), tabPictures(), 64, 51}}};
    return plugin;
}
