// The second picture set, places 28 to 48: profile icon 11 and the faces of
// the drawing-tool, editing-tool, calculator, file, simulation and snap
// buttons.
#include "resources/profile11_picture.h"
#include "resources/editing_pictures.h"
#include "resources/calculator_pictures.h"
#include "resources/file_pictures.h"
#include "resources/snap_pictures.h"
#include "resources/store.h"
#include "resources/tool_pictures.h"

namespace resources {

void build_builtin_images_b() {
    store_picture(28, stroke11_picture());
    for (int place = 29; place <= 36; ++place) store_picture(place, compose_tool_picture(place));
    for (int place = 37; place <= 41; ++place) store_picture(place, compose_editing_picture(place));
    store_picture(42, plates_picture());
    store_picture(43, grid2d3d_picture());
    store_picture(44, load_cnc_file_picture());
    store_picture(45, output_location_picture());
    store_picture(46, simulate_picture());
    store_picture(47, snap_off_picture());
    store_picture(48, snap_on_picture());
    build_builtin_images_c();
}

}  // namespace resources
