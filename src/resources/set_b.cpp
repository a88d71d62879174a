// The second picture set, places 28 to 48: profile icon 11 and the faces of
// the drawing-tool, editing-tool, calculator, file, simulation and snap
// buttons. Places not drawn yet hold their placeholders.
#include "resources/snap_pictures.h"
#include "resources/store.h"
#include "resources/tool_pictures.h"

namespace resources {

void build_builtin_images_b() {
    store_placeholder(28);
    for (int place = 29; place <= 36; ++place) store_picture(place, compose_tool_picture(place));
    for (int place = 37; place <= 46; ++place) store_placeholder(place);
    store_picture(47, snap_off_picture());
    store_placeholder(48);
    build_builtin_images_c();
}

}  // namespace resources
