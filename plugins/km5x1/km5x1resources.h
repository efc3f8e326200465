#ifndef KM5X1RESOURCES_H
#define KM5X1RESOURCES_H

class QIcon;

// The family's default device picture, shown unless the user chose a picture of their own.
// Internal linkage: other families name their picture alike, and a program may hold several.
constexpr char C_DeviceDefaultImage[] = ":/KM5x1/Resources/png/mid/device.png";

// Registers the plug-in's pictures (:/KM5x1/Resources/png/...), which the pages, the forms and
// the driver share; a static library's resources are not registered on their own. Whoever shows
// one calls it first.
void initKM5x1Resources();

// The family's icon, shown for the driver and every device.
QIcon km5x1Icon();

#endif // KM5X1RESOURCES_H
