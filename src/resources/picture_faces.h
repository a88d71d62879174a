// Button bitmaps: one bitmap for every picture that a picture button shows,
// made once at start-up and kept for the whole run.
#pragma once

#include "platform/platform.h"

#include <string_view>

namespace resources {

// Makes the bitmaps of every picture shown on a button (start-up stage 5):
// the store's drawn picture, or a plain face where the place is not drawn.
void make_button_bitmaps();

// The bitmap of the picture with this lettering, as the button tables name
// it: "SNAP ON", "SNAP OFF", "GRID ON", "GRID OFF", "ORTHO ON", "ORTHO OFF",
// "OSNAP END ENABLED", "OSNAP END DISABLED", "LINE", "CLEAR BUFFER",
// "PROFILE 1" ... "PROFILE 11". 0 when no such picture has a bitmap.
platform::Control button_bitmap(std::string_view lettering);

// A plain face for a picture not drawn yet (its place in the picture store,
// its lettering and size) as a bitmap.
platform::Control picture_face(int place, std::string_view lettering, int w, int h);

// Puts the pop-up picture of `place` (82 the splash, 83 the key help) into
// its pixmap at (0, 0): the store's drawn picture, else a plain face.
void put_popup_picture(platform::Control pixmap, int place);

}  // namespace resources
