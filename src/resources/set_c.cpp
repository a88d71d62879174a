// The third picture set, places 49 to 83: the editing-row, column, exit,
// clear and close buttons, the small icons, the splash and the key help.
// Not drawn yet: each place holds its placeholder, except place 79, which is
// always row for row the picture of place 44.
#include "resources/store.h"

namespace resources {

void build_builtin_images_c() {
    for (int place = 49; place <= 83; ++place) {
        if (place == 79)
            builtinImages[78] = builtinImages[43];
        else
            store_placeholder(place);
    }
}

}  // namespace resources
