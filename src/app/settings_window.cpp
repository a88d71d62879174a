#include "app/settings_window.h"

namespace app {

void create_controller_window() {}
void create_settings_groups() {}
void create_settings_controls() {}

}  // namespace app
