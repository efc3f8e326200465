#include <pluginpictures.h>

// The firm's logo, the adapter's picture and the message panels' pictures. Linking the plug-in's
// objects registers them.
const PluginPictures &pluginPictures()
{
    static const QString small = QStringLiteral(":/Plexo/Resources/png/small/");
    static const QString mid = QStringLiteral(":/Plexo/Resources/png/mid/");
    static const PluginPictures plugin{
            nullptr,
            {{small, {QStringLiteral("tembri.png")}, 107, 24},
             {mid, {QStringLiteral("plexo_3D.png")}, 100, 44},
             {mid, {QStringLiteral("warning.png"), QStringLiteral("communication.png")}, 64, 51}}};
    return plugin;
}
