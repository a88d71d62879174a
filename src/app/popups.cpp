// Each pop-up shows its pixmap from the top-left corner of its client area;
// the border cuts the picture's right and bottom edge off. A pop-up paints
// its picture again whenever it is repainted, so a window that covered it
// takes nothing of the picture with it.
#include "app/popups.h"

#include "app/startup.h"
#include "editor/editor_state.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "resources/picture_faces.h"

namespace app {

using namespace handles;

namespace {

constexpr int kShowNormal = 0;
constexpr int kSplashPlace = 82, kKeyHelpPlace = 83;

// A pop-up's picture (or its plain face while the picture is not drawn yet)
// goes into its pixmap when the pop-up first opens: a pop-up that is never
// opened holds no pixels.
void open_popup(platform::Control popup, platform::Control pixmap, int place, bool& picturePut) {
    if (!picturePut) {
        resources::put_popup_picture(pixmap, place);
        picturePut = true;
    }
    platform::open_window(popup, kShowNormal);
    platform::copy_pixmap(popup, 0, 0, pixmap);
}

void close_on_move(platform::Control popup, int event) {
    if (event != platform::WM_MOUSEMOVE) return;
    platform::close_window(popup);
    editor::popupOpen = 0;
    editor::popupJustClosed = 1;
}

}  // namespace

void on_Timer_Lstart(int) {
    platform::stop_timer(splashPopup, 1);
    open_popup(splashPopup, splashPixmap, kSplashPlace, splashPicturePut);
}

void onClick_kel() {
    editor::popupOpen = 1;
    open_popup(splashPopup, splashPixmap, kSplashPlace, splashPicturePut);
}

void onClick_leg() {
    editor::popupOpen = 1;
    open_popup(keyHelpPopup, keyHelpPixmap, kKeyHelpPlace, keyHelpPicturePut);
}

void onMouse_lstart(int event, int, int, int) { close_on_move(splashPopup, event); }
void onMouse_mstart(int event, int, int, int) { close_on_move(keyHelpPopup, event); }

void onPaint_splash(int, int, int, int) { platform::copy_pixmap(splashPopup, 0, 0, splashPixmap); }
void onPaint_keyhelp(int, int, int, int) { platform::copy_pixmap(keyHelpPopup, 0, 0, keyHelpPixmap); }

}  // namespace app
