#ifndef KM5X1PAGEPICTURES_H
#define KM5X1PAGEPICTURES_H

// The family's pictures that the pages show, named by resource path: they resolve once the
// plug-in's resources are registered.
namespace KM5x1PagePictures {

constexpr char DefaultImage[] = ":/KM5x1/Resources/png/mid/device.png";

// Registers the plug-in's resources before a page builds its form.
void registerResources();

} // namespace KM5x1PagePictures

#endif // KM5X1PAGEPICTURES_H
