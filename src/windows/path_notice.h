// The cutting path rebuilt where the operator sees it: its notice, when the
// rebuild has one, shown as a box.
#pragma once

namespace windows {

// path::rebuild_buffer, then the box of a rebuild that stopped early (the
// drawing holds more points than the path, a point has no machine position,
// no memory for the block), as path::rebuild_buffer tells it: the first two
// once per new reason, the last at every rebuild.
void rebuild_buffer_and_show_notice();

// After the drawing changed: path::prepare_path (the repeated points dropped,
// the travel directions set), then rebuild_buffer_and_show_notice.
void prepare_and_rebuild_path_showing_notice();

// The same for a drawing that took the place of the last one (an import, a
// made program): its notice comes whatever the last drawing's rebuild told.
void prepare_and_rebuild_new_drawing_showing_notice();

}  // namespace windows
