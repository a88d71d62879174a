// The third picture set, places 49 to 83: the editing-row, column, exit,
// clear and close buttons, the small icons, the splash and the key help.
// Place 79 is row for row the picture of place 44.
//
// The pictures are constants. A program builds the store once; where the
// store is built again and again in one process (the tests start the
// program many times), the set's rows are kept from the second build on and
// copied into the store at every later one, so that a single start-up holds
// the large pictures only once.
#include "resources/store.h"
#include "resources/edit_row_pictures.h"
#include "resources/column_pictures.h"
#include "resources/small_pictures.h"
#include "resources/glossy_pictures.h"
#include "resources/splash_picture.h"
#include "resources/key_help_picture.h"

#include <algorithm>

namespace resources {
namespace {

constexpr int kFirst = 49, kLast = 83, kCopyOf44 = 79;

void compose_third_set() {
    for (int place = 49; place <= 59; ++place) store_picture(place, compose_edit_row_picture(place));
    for (int place = 60; place <= 63; ++place) store_picture(place, compose_column_picture(place));
    for (int place = 64; place <= 77; ++place) store_picture(place, compose_small_picture(place));
    store_picture(78, compose_glossy_picture(78));
    store_picture(80, compose_glossy_picture(80));
    store_picture(81, compose_glossy_picture(81));
    store_picture(82, splash_picture());
    store_picture(83, key_help_picture());
}

}  // namespace

void build_builtin_images_c() {
    static int builds = 0;
    static BuiltinImages kept;
    if (builtinImages.size() != builtinImageCount) builtinImages.resize(builtinImageCount);
    if (!kept.empty()) {
        std::copy(kept.begin(), kept.end(), builtinImages.begin() + (kFirst - 1));
    } else {
        compose_third_set();
        if (++builds >= 2)
            kept.assign(builtinImages.begin() + (kFirst - 1), builtinImages.begin() + kLast);
    }
    builtinImages[kCopyOf44 - 1] = builtinImages[43];
}

}  // namespace resources
