#ifndef ZVPRESET_H
#define ZVPRESET_H

#include <QObject>
#include <QPair>
#include <QScopedPointer>

class ZVDevice;
class ZVPresetPrivate;

// The 8-bit preset of every point of a fifth-generation unit's own menus,
// addressed as (menu, point): menu 2 is the setup menu, 3 the parameter menu.
class ZVPreset : public QObject
{
    Q_OBJECT

public:
    using MenuType = quint8;
    using Point = quint8;

    // The device owns the preset store.
    explicit ZVPreset(ZVDevice *device);
    ~ZVPreset() override;

signals:
    void presetUpdated(QPair<int, int> menuPoint, int value);
    void progressViewUpdated(quint8 level);
    void dataUpdateFinished();

public slots:
    void setValueForMenuPoint(ZVPreset::MenuType menu, ZVPreset::Point point, int value);
    bool reload(ZVPreset::MenuType menu, ZVPreset::Point point);
    void reload();

private:
    Q_DECLARE_PRIVATE(ZVPreset)
    QScopedPointer<ZVPresetPrivate> d_ptr;
};

#endif // ZVPRESET_H
