// The settings window (controllerWindow) and its groups.
#pragma once

namespace app {

// Start-up stage 3: controllerWindow with its speed and strategy groups.
void create_controller_window();
// Start-up stage 5: the grid, foam-block and machine-type groups.
void create_settings_groups();
// Start-up stage 6: the remaining controls, colours and fonts of the window.
void create_settings_controls();

}  // namespace app
