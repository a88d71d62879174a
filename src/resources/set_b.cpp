// The second picture set, places 28 to 48: profile icon 11 and the faces of
// the drawing-tool, editing-tool, calculator, file, simulation and snap
// buttons. Not drawn yet: each place holds its placeholder.
#include "resources/store.h"

namespace resources {

void build_builtin_images_b() {
    for (int place = 28; place <= 48; ++place) store_placeholder(place);
    build_builtin_images_c();
}

}  // namespace resources
