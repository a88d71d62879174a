// The places of the picture store and the writing of pictures into them.
#include "resources/store.h"

#include <stdexcept>

namespace resources {
namespace {

// These are short names for the two key spacings used in the table below.
constexpr KeySpacing One = KeySpacing::One;
constexpr KeySpacing Eight = KeySpacing::Eight;

// There is one row per place, in place order; place_info finds a row by position (place - 1), not
// by its first field, so rows must stay ordered. Width and height are what store_picture demands
// of a picture, while the chars-per-pixel count and key spacing go to write_xpm.
const PlaceInfo kPlaces[builtinImageCount] = {
    {1, 160, 36, 2, One, "CLONE RGT NC", true},
    {2, 160, 36, 2, One, "CLONE UP NC", true},
    {3, 160, 36, 2, One, "CLONE RIGHT", true},
    {4, 160, 36, 2, One, "CLONE UP", true},
    {5, 140, 36, 2, One, "FINAL NEST", true},
    {6, 200, 36, 2, One, "logo", false},
    {7, 140, 36, 2, One, "GRID OFF", true},
    {8, 140, 36, 2, One, "GRID ON", true},
    {9, 160, 36, 2, One, "ROTATE", false},
    {10, 140, 36, 2, One, "SCALE", true},
    {11, 160, 36, 2, One, "FLIP HORIZON", true},
    {12, 160, 36, 2, One, "MIRROR UP", true},
    {13, 160, 36, 2, One, "FLIP VERTICAL", true},
    {14, 160, 36, 2, One, "MIRROR RIGHT", true},
    {15, 160, 36, 2, One, "DISTANCE", true},
    {16, 160, 36, 2, One, "ZOOM TO BLOCK", true},
    {17, 160, 36, 2, One, "PAN", true},
    {18, 46, 46, 2, One, "profile icon 1", true},
    {19, 46, 46, 2, One, "profile icon 2", true},
    {20, 46, 46, 2, One, "profile icon 3", true},
    {21, 46, 46, 2, One, "profile icon 4", true},
    {22, 46, 46, 2, One, "profile icon 5", true},
    {23, 46, 46, 2, One, "profile icon 6", true},
    {24, 46, 46, 2, One, "profile icon 7", true},
    {25, 46, 46, 2, One, "profile icon 8", true},
    {26, 46, 46, 2, One, "profile icon 9", true},
    {27, 46, 46, 2, One, "profile icon 10", true},
    {28, 46, 46, 2, One, "profile icon 11", true},
    {29, 160, 36, 2, One, "POINT", true},
    {30, 160, 36, 2, One, "ELLIPSE", true},
    {31, 160, 36, 2, One, "ARC 2", true},
    {32, 160, 36, 2, One, "ARC 1", true},
    {33, 160, 36, 2, One, "RECTANGLE", true},
    {34, 160, 36, 2, One, "CIRCLE", true},
    {35, 160, 36, 2, One, "SPLINE", true},
    {36, 160, 36, 2, One, "LINE", true},
    {37, 160, 36, 2, One, "FILLET", true},
    {38, 160, 36, 2, One, "INSERT POINT", true},
    {39, 160, 36, 2, One, "JOIN", true},
    {40, 160, 36, 2, One, "REORDER", true},
    {41, 160, 36, 2, One, "SEGM. SELECT", true},
    {42, 160, 36, 2, One, "PLATES", true},
    {43, 160, 36, 2, One, "2D/3D GRID", true},
    {44, 160, 36, 2, One, "LOAD CNC FILE", true},
    {45, 160, 36, 2, One, "OUTPUT LOCATION", false},
    {46, 160, 36, 2, One, "SIMULATE", true},
    {47, 160, 36, 2, One, "SNAP OFF", true},
    {48, 160, 36, 2, One, "SNAP ON", true},
    {49, 160, 36, 2, One, "ORTHO OFF", true},
    {50, 160, 36, 2, One, "ORTHO ON", true},
    {51, 160, 36, 2, One, "MOVE", true},
    {52, 160, 36, 2, One, "COPY", true},
    {53, 160, 36, 2, One, "OSNAP END DISABLED", true},
    {54, 160, 36, 2, One, "OSNAP END ENABLED", true},
    {55, 160, 36, 2, One, "DELETE", true},
    {56, 160, 36, 2, One, "UNDO", true},
    {57, 160, 36, 2, One, "CHANGE DIR", true},
    {58, 160, 36, 2, One, "SELECT", true},
    {59, 160, 36, 2, One, "SET START PT", true},
    {60, 160, 36, 2, One, "SETINGS", true},
    {61, 160, 36, 2, One, "SAVE DXF", true},
    {62, 160, 36, 2, One, "SAVE CNC FILE", true},
    {63, 160, 36, 2, One, "IMPORT DXF", true},
    {64, 140, 40, 2, One, "DISTANCE (blue)", false},
    {65, 24, 24, 1, Eight, "cross", false},
    {66, 34, 34, 1, Eight, "gear", false},
    {67, 32, 32, 1, Eight, "undo arrow", false},
    {68, 60, 34, 1, Eight, "RUN", false},
    {69, 56, 42, 1, Eight, "JOG", false},
    {70, 24, 24, 1, Eight, "arrow left", false},
    {71, 24, 24, 1, Eight, "arrow right", false},
    {72, 24, 24, 1, Eight, "arrow up", false},
    {73, 24, 24, 1, Eight, "arrow down", false},
    {74, 24, 34, 1, Eight, "long arrow down", false},
    {75, 24, 34, 1, Eight, "long arrow up", false},
    {76, 32, 32, 1, Eight, "STOP", false},
    {77, 32, 32, 1, Eight, "ON", false},
    {78, 101, 35, 2, Eight, "EXIT", true},
    {79, 160, 36, 2, One, "LOAD CNC FILE (copy of place 44)", false},
    {80, 113, 41, 2, Eight, "CLOSE", true},
    {81, 101, 35, 2, Eight, "CLEAR BUFFER", true},
    {82, 741, 334, 2, One, "splash", true},
    {83, 938, 802, 2, One, "key help", true},
};

// The ground of place 65 is transparent; nothing else is.
constexpr int kTransparentPlace = 65;

// Out-of-range lookups in builtin_image get this default image. It is a function-local static
// built on first use, so the returned reference stays valid.
const BuiltinImage& empty_image() {
    static const BuiltinImage empty;
    return empty;
}

}  // namespace

// Places are 1-based: 0, negatives and anything past builtinImageCount throw std::out_of_range.
const PlaceInfo& place_info(int place) {
    if (place < 1 || place > builtinImageCount) throw std::out_of_range("no such picture place");
    return kPlaces[place - 1];
}

void reset_resources_state() { KELVOR_RESET_STATE(KELVOR_RESOURCES_STATE) }

// The bound is the vector's current size, which can be below the count until store_picture first
// resizes it. Unlike place_info, a bad place yields the empty image instead of throwing.
const BuiltinImage& builtin_image(int place) {
    if (place < 1 || place > static_cast<int>(builtinImages.size())) return empty_image();
    return builtinImages[place - 1];
}

// place_info throws first for a bad place. A picture whose size differs from the table's is then
// rejected with std::invalid_argument before anything is written.
void store_picture(int place, const Canvas& picture) {
    const PlaceInfo& info = place_info(place);
    if (picture.width != info.width || picture.height != info.height)
        throw std::invalid_argument("picture does not fit its place");
    // The first store grows the vector to the full count, so places can be written in any order;
    // later stores leave its size alone.
    if (builtinImages.size() != builtinImageCount) builtinImages.resize(builtinImageCount);
    // Only place 65 gives write_xpm a transparent colour; every other place passes -1.
    builtinImages[place - 1] =
        write_xpm(picture.width, picture.height, picture.pixels, info.charsPerPixel, info.spacing,
                  place == kTransparentPlace ? xpmTransparentColour : -1);
}

// The canvas takes the table's size, so it always passes store_picture's size check. For example,
// place 66 gives a 34 x 34 light-grey canvas with a one-pixel mid-grey frame, and place 65 gets
// the transparent ground, matching store_picture's rule.
Canvas placeholder_canvas(int place) {
    const PlaceInfo& info = place_info(place);
    Colour ground = place == kTransparentPlace ? xpmTransparentColour : hex(0xD8D8D8);
    Canvas c = make_canvas(info.width, info.height, ground);
    frame_rect(c, 0, 0, info.width - 1, info.height - 1, hex(0x808080));
    return c;
}

// A bad place throws std::out_of_range, from place_info inside placeholder_canvas.
void store_placeholder(int place) { store_picture(place, placeholder_canvas(place)); }

}  // namespace resources
