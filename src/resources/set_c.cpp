// The third picture set, places 49 to 83: the editing-row, column, exit,
// clear and close buttons, the small icons, the splash and the key help.
// Place 79 is row for row the picture of place 44.
#include "resources/store.h"
#include "resources/third_set.h"

namespace resources {

void build_builtin_images_c() {
    for (int place = 49; place <= 59; ++place) store_picture(place, compose_edit_row_picture(place));
    for (int place = 60; place <= 63; ++place) store_picture(place, compose_column_picture(place));
    for (int place = 64; place <= 77; ++place) store_picture(place, compose_small_picture(place));
    store_picture(78, compose_glossy_picture(78));
    builtinImages[78] = builtinImages[43];
    store_picture(80, compose_glossy_picture(80));
    store_picture(81, compose_glossy_picture(81));
    store_picture(82, splash_picture());
    store_picture(83, key_help_picture());
}

}  // namespace resources
