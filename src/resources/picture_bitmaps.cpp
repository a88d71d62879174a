// A place that is not drawn yet holds its placeholder: a two-colour picture
// of a grey ground in a darker frame. Only a picture of two colours at most
// can be one, so the pixel comparison runs for those alone.
#include "resources/picture_bitmaps.h"

#include "resources/store.h"
#include "resources/xpm.h"

#include <utility>

namespace resources {

namespace {

// The picture at `place` read back; false when the store holds nothing there
// that our reader takes, or only the placeholder.
bool read_drawn(int place, XpmPixels& out) {
    const BuiltinImage& rows = builtin_image(place);
    if (rows.empty() || parseXpm(rows, out) != xpmAccepted) return false;
    if (out.palette.size() > 2) return true;
    return xpm_colours(out) != placeholder_canvas(place).pixels;
}

}  // namespace

bool picture_drawn(int place) {
    XpmPixels pixels;
    return read_drawn(place, pixels);
}

platform::Control picture_bitmap(int place) {
    XpmPixels pixels;
    return read_drawn(place, pixels) ? bitmapFromPixels(std::move(pixels)) : 0;
}

}  // namespace resources
