// The first picture set, places 1 to 27, which starts the chain that builds
// the whole store.
#include "profiles/profiles.h"
#include "resources/command_pictures.h"
#include "resources/view_pictures.h"
#include "resources/profile_icon.h"
#include "resources/store.h"

namespace resources {

void build_builtin_images_a() {
    reset_resources_state();
    for (int place = 1; place <= 13; ++place) store_picture(place, compose_command_picture(place));
    for (int place = 14; place <= 17; ++place) store_picture(place, compose_view_picture(place));
    // Profile icon n shows the table of profile n fitted to the tile; icon
    // 10 its plan.
    for (int icon = 1; icon <= 9; ++icon) {
        model::Drawing table = profiles::make_stroke_profile(icon);
        store_picture(17 + icon, profile_icon(table.empty() ? model::Entity{} : table.front(),
                                              profile_icon_layout(icon)));
    }
    store_picture(27, profile10_icon());
    build_builtin_images_b();
}

}  // namespace resources
