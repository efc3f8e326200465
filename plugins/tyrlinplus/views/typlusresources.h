#ifndef TYPLUSRESOURCES_H
#define TYPLUSRESOURCES_H

// The family's default device picture, shown unless the user chose a picture of their own.
extern const char C_DeviceDefaultImage[];

// Registers the family's pictures; a static library's resources are not registered on their
// own. Every page calls it before it builds its form.
void initTYPlusResources();

#endif // TYPLUSRESOURCES_H
