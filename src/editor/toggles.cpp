// The drawing-aid switches: grid snap, end-point snap, orthogonal mode, the
// grid and the foam-block frame. Each flips its variable, keeps the matching
// settings element in step (so EXIT saves it) and swaps the button's picture.
#include "app/handles.h"
#include "app/picture_faces.h"
#include "editor/editor.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"

namespace editor {

namespace {

void show_picture(platform::Control button, const char* lettering) {
    platform::set_bitmap(button, app::button_bitmap(lettering));
}

void redraw_canvas() {
    view::redrawFlag = 1;
    platform::repaint(handles::canvas);
}

}  // namespace

void onclick_snaps() {
    if (settings::cfg(57) != 0) {
        settings::cfg(57) = 0;
        show_picture(handles::snapButton, "SNAP OFF");
    } else {
        settings::cfg(57) = 1;
        show_picture(handles::snapButton, "SNAP ON");
    }
}

void onclick_osnap_e_but() {
    if (settings::osnapEnd != 0) {
        settings::osnapEnd = 0;
        settings::cfg(19) = 0;
        show_picture(handles::osnapEndButton, "OSNAP END DISABLED");
    } else {
        settings::osnapEnd = 1;
        settings::cfg(19) = 1;
        show_picture(handles::osnapEndButton, "OSNAP END ENABLED");
    }
}

void on_Click_orthox() {
    if (settings::orthoOn != 0) {
        settings::orthoOn = 0;
        settings::cfg(25) = 0;
        show_picture(handles::orthoButton, "ORTHO OFF");
    } else {
        settings::orthoOn = 1;
        settings::cfg(25) = 1;
        show_picture(handles::orthoButton, "ORTHO ON");
    }
}

void on_click_gridon() {
    if (settings::cfg(54) != 0) {
        settings::cfg(54) = 0;
        view::gridOn = 0;
        show_picture(handles::gridButton, "GRID OFF");
    } else {
        settings::cfg(54) = 1;
        view::gridOn = 1;
        show_picture(handles::gridButton, "GRID ON");
    }
    redraw_canvas();
}

void on_click_block() {
    if (platform::is_checked(handles::blockShowCheck)) {
        view::blockFrameOn = 1;
        view::draw_block_frame();
    } else {
        view::blockFrameOn = 0;
    }
    redraw_canvas();
}

}  // namespace editor
