#ifndef KM5X0RESOURCES_H
#define KM5X0RESOURCES_H

class QIcon;

// The family's default device picture, shown unless the user chose a picture of their own.
// Internal linkage: other families name their picture alike, and a program may hold several.
constexpr char C_DeviceDefaultImage[] = ":/KM5x0/Resources/png/mid/device.png";

// The firmware that brings a unit in its bootloader back to an application that reports its
// serial number, keeping the unit's settings.
constexpr char C_RestoreFirmwareImage[] = ":/KM5x0/Resources/firmware/firmware_0_0_0.upd";

// Registers the plug-in's pictures (:/KM5x0/Resources/png/...) and restore firmware, which the
// pages, the forms and the driver share; a static library's resources are not registered on
// their own. Whoever shows one calls it first.
void initKM5x0Resources();

// The family's icon, shown for the driver and every device.
QIcon km5x0Icon();

#endif // KM5X0RESOURCES_H
