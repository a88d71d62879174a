// The first picture set, places 1 to 27, which starts the chain that builds
// the whole store.
#include "resources/pictures.h"
#include "resources/store.h"

namespace resources {

void build_builtin_images_a() {
    reset_resources_state();
    for (int place = 1; place <= 13; ++place) store_picture(place, compose_command_picture(place));
    for (int place = 14; place <= 17; ++place) store_picture(place, compose_view_picture(place));
    for (int place = 18; place <= 27; ++place) store_placeholder(place);
    build_builtin_images_b();
}

}  // namespace resources
