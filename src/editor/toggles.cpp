// The drawing-aid switches: grid snap, end-point snap, orthogonal mode, the
// grid and the foam-block frame. Each flips its variable, keeps the matching
// settings element in step (so EXIT saves it) and swaps the button's picture.
#include "windows/handles.h"
#include "editor/editor.h"
#include "platform/platform.h"
#include "resources/picture_faces.h"
#include "settings/elements.h"
#include "settings/settings_state.h"
#include "view/view.h"

namespace editor {

namespace {

void show_picture(platform::Control button, const char* lettering) {
    platform::set_bitmap(button, resources::button_bitmap(lettering));
}

void redraw_canvas() { view::request_redraw(); }

}  // namespace

// Any nonzero value counts as on. The settings element is written, so the saved settings follow
// the button.
void onclick_snaps() {
    if (settings::element(settings::kElemSnapOn) != 0) {
        settings::set_element(settings::kElemSnapOn, 0);
        show_picture(handles::snapButton, "SNAP OFF");
    } else {
        settings::set_element(settings::kElemSnapOn, 1);
        show_picture(handles::snapButton, "SNAP ON");
    }
}

void onclick_osnap_e_but() {
    if (settings::osnapEnd() != 0) {
        settings::set_osnapEnd(0);
        show_picture(handles::osnapEndButton, "OSNAP END DISABLED");
    } else {
        settings::set_osnapEnd(1);
        show_picture(handles::osnapEndButton, "OSNAP END ENABLED");
    }
}

// Flips orthoOn through its setter; the button's picture names the new state.
void on_Click_orthox() {
    if (settings::orthoOn() != 0) {
        settings::set_orthoOn(0);
        show_picture(handles::orthoButton, "ORTHO OFF");
    } else {
        settings::set_orthoOn(1);
        show_picture(handles::orthoButton, "ORTHO ON");
    }
}

// The state is read from the kElemGridOn element but written through set_gridOn. The redraw shows
// or hides the grid at once.
void on_click_gridon() {
    if (settings::element(settings::kElemGridOn) != 0) {
        settings::set_gridOn(0);
        show_picture(handles::gridButton, "GRID OFF");
    } else {
        settings::set_gridOn(1);
        show_picture(handles::gridButton, "GRID ON");
    }
    redraw_canvas();
}

// The checkbox state is followed rather than flipped. The frame is drawn before the redraw is
// requested.
void on_click_block() {
    if (platform::is_checked(handles::blockShowCheck)) {
        view::blockFrameOn = 1;
        view::draw_block_frame();
    } else {
        view::blockFrameOn = 0;
    }
    redraw_canvas();
}

// Sets all four buttons' pictures from the current settings. Unlike show_picture, it skips a null
// button or a missing bitmap. Osnap, grid and snap show on only for exactly 1, while ortho shows
// off only for 0.
void show_toggle_faces() {
    using namespace handles;
    const auto face = [](platform::Control button, const char* lettering) {
        if (!button) return;
        if (platform::Control bitmap = resources::button_bitmap(lettering))
            platform::set_bitmap(button, bitmap);
    };
    face(osnapEndButton, settings::osnapEnd() == 1 ? "OSNAP END ENABLED" : "OSNAP END DISABLED");
    face(orthoButton, settings::orthoOn() == 0 ? "ORTHO OFF" : "ORTHO ON");
    face(gridButton, settings::gridOn() == 1 ? "GRID ON" : "GRID OFF");
    face(snapButton, settings::element(settings::kElemSnapOn) == 1 ? "SNAP ON" : "SNAP OFF");
}

}  // namespace editor
