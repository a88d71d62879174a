// Turning the pictures of the store into bitmaps.
#pragma once

#include "platform/platform.h"

namespace resources {

// Whether the store holds a drawn picture at `place`: one our reader takes
// that is not the place's placeholder.
bool picture_drawn(int place);

// The bitmap of the drawn picture at `place`, every pixel in its palette
// colour ("None" as the toolkit's transparent magenta); 0 when the store
// holds no drawn picture there.
platform::Control picture_bitmap(int place);

}  // namespace resources
