/*
 * registerResources has an empty body, so calling it does nothing.
 */
#include "km5x1pagepictures.h"

namespace KM5x1PagePictures {

void registerResources()
{ }

} // namespace KM5x1PagePictures
