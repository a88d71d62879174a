// The store of the 83 built-in pictures, `builtinImages`, by place 1 to 83.
//
// Start-up builds it once (build_builtin_images_a, which goes on to the
// second and third sets); afterwards it is only read. Each place is composed
// on a Canvas and written as XPM rows in its place's form (size, characters
// per pixel, key spacing); a place whose picture is not drawn yet holds a
// placeholder of the right form.
#pragma once

#include "platform/state_list.h"
#include "resources/canvas.h"
#include "resources/xpm.h"

#include <vector>

namespace resources {

constexpr int builtinImageCount = 83;

// The fixed form of a place.
struct PlaceInfo {
    int place;
    int width;
    int height;
    int charsPerPixel;
    KeySpacing spacing;
    const char* shows;  // the lettering, or what the picture shows
    bool shown;         // whether any control ever shows it
};
// place 1..83.
const PlaceInfo& place_info(int place);

// ---------------------------------------------------------------- state
// The pictures by place, index place - 1; empty until start-up builds them.
using BuiltinImages = std::vector<BuiltinImage>;
#define KELVOR_RESOURCES_STATE(X) X(BuiltinImages, builtinImages, {})
KELVOR_DECLARE_STATE(KELVOR_RESOURCES_STATE)
void reset_resources_state();
// The picture at `place` (1..83); an empty picture when not built.
const BuiltinImage& builtin_image(int place);

// ---------------------------------------------------------------- building
// Places 1 to 27, then build_builtin_images_b.
void build_builtin_images_a();
// Places 28 to 48, then build_builtin_images_c.
void build_builtin_images_b();
// Places 49 to 83.
void build_builtin_images_c();

// Writes a composed picture into its place, in the place's form.
void store_picture(int place, const Canvas& picture);
// The placeholder of a place not drawn yet: its size and form, a plain grey
// face in a darker frame ("None" for the ground of place 65).
Canvas placeholder_canvas(int place);
void store_placeholder(int place);

}  // namespace resources
