// The settings record shown on the controls of the main and settings windows.
#pragma once

namespace windows {

// settings::apply_config, then the record onto the controls. Needs the
// controls of the main and settings windows. The toggle faces, the zoom and
// the cleared drawing area that complete it are app::apply_config_and_redraw's.
void apply_config_and_show();

}  // namespace windows
