#ifndef TYRLINRESOURCES_H
#define TYRLINRESOURCES_H

class QIcon;

// The family's default device picture, shown unless the user chose a picture of their own.
// Internal linkage: other families name their picture alike, and a program may hold several.
constexpr char C_DeviceDefaultImage[] = ":/Tyrlin/Resources/png/mid/tyrlin_3D.png";

// The firmware that brings a unit in its bootloader back to an application that reports its
// serial number, keeping the unit's settings.
constexpr char C_RestoreFirmwareImage[] = ":/Tyrlin/Resources/firmware/firmware_0_0_0.upd";

// Registers the plug-in's pictures (:/Tyrlin/Resources/png/...) and restore firmware, which
// the pages, the forms and the driver share; a static library's resources are not registered
// on their own. Whoever shows one calls it first.
void initTyrlinResources();

// The family's icon, shown for the driver and every device.
QIcon tyrlinIcon();

#endif // TYRLINRESOURCES_H
