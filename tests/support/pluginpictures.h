#ifndef PLUGINPICTURES_H
#define PLUGINPICTURES_H

#include <QList>
#include <QString>
#include <QStringList>

// What the picture-size test of a plug-in (tests/support/tst_pluginpicturesizes.cpp) needs of
// it: the pictures its forms are laid out for. Each plug-in's test defines pluginPictures().
struct PluginPictures
{
    // Files under one folder of the plug-in's resources, all of one size; a path that no
    // resource holds loads as an empty picture, 0 x 0.
    struct Files
    {
        QString folder;
        QStringList names;
        int width;
        int height;
    };

    // Registers the plug-in's resources; null where linking its objects registers them.
    void (*registerResources)();
    QList<Files> files;
};

const PluginPictures &pluginPictures();

// The pictures of the six status-LED states that every LED row shows, and the pictures beside
// the backup, firmware and diagnostic boxes.
inline QStringList statusLedPictures()
{
    return {QStringLiteral("StatusLED_black.png"),     QStringLiteral("StatusLED_purple.png"),
            QStringLiteral("StatusLED_redBlink.png"),  QStringLiteral("StatusLED_red.png"),
            QStringLiteral("StatusLED_blueBlink.png"), QStringLiteral("StatusLED_blue.png")};
}

inline QStringList tabPictures()
{
    return {QStringLiteral("archive.png"), QStringLiteral("warning.png"),
            QStringLiteral("diagnostic.png")};
}

#endif // PLUGINPICTURES_H
