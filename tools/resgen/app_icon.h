#pragma once

#include "indexed_image.h"

namespace morvo::resgen {

// The two pictures of the program's icon, both in the 16-colour palette.
IndexedImage bigIcon();    // 32 x 32: the name over the four starting discs
IndexedImage smallIcon();  // 16 x 16: a generic program picture
// 64 x 64: the big picture in the middle of a white square, inside the
// circle that platforms which mask icons to a shape keep.
IndexedImage maskableIcon();

// The standard 16-colour palette the icon images are stored with.
const std::vector<Rgb> &iconPalette();

}  // namespace morvo::resgen
