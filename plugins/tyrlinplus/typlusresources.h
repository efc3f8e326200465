#ifndef TYPLUSRESOURCES_H
#define TYPLUSRESOURCES_H

class QIcon;

// The family's default device picture, shown unless the user chose a picture of their own.
extern const char C_DeviceDefaultImage[];

// Registers the plug-in's pictures (:/TYPlus/Resources/png/...), which the pages, the forms and
// the driver share; a static library's resources are not registered on their own. Whoever shows
// one calls it first.
void initTYPlusResources();

// The family's icon: the brand logo, and its emblem drawn again for the 16-pixel lists, in
// which the logo scaled down blurs.
QIcon typlusIcon();

#endif // TYPLUSRESOURCES_H
