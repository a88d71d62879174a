// The controls the settings handlers write: the main window's fields, combo
// boxes, toggles and strips, and the settings window as start-up builds it,
// with the settings handlers attached.
#pragma once

#include "settings/settings_fixture.h"
#include "app/settings_handlers.h"

#include "app/exit.h"
#include "windows/handles.h"
#include "resources/picture_faces.h"
#include "app/settings_window.h"
#include "windows/config_notices.h"
#include "app/wiring.h"
#include "view/view_state.h"
#include "platform/test_api.h"

namespace settings_test {

// Each test gets the main window's controls in the handles the settings handlers use, plus the
// settings window made by the same four start-up calls. Nothing is loaded into them yet: a derived
// fixture calls start_with or start_with_defaults after this SetUp to bring the settings in as
// start-up does.
class ControlsFixture : public SettingsFixture {
protected:
    void SetUp() override {
        // The base fixture runs first, so its settings state is in place before any control
        // exists.
        SettingsFixture::SetUp();
        // Clears the view state left by an earlier test, since the settings handlers and the
        // redraw work on it.
        view::reset_view_state();
        using namespace handles;
        using platform::Kind;
        // Every control sits at 0,0 and only its parent and size vary; 100 by 20 serves the plain
        // fields, buttons and combo boxes.
        auto make = [](Kind k, const char* caption, platform::Control parent, int w = 100,
                       int h = 20) { return platform::create(k, caption, parent, 0, 0, w, h); };

        mainWindow = make(Kind::Window, "", 0, 1920, 1080);
        canvas = make(Kind::ChildWindow, "", mainWindow, 1700, 825);
        machineTypeLabel = make(Kind::Strip, "", mainWindow, 430, 32);
        snapField = make(Kind::EditField, "", mainWindow);
        filletRadiusField = make(Kind::EditField, "25", mainWindow);
        curveAngleCombo = make(Kind::ComboBox, "", mainWindow);
        // These item texts are what choose_item matches and what typed combo text is compared
        // against, so a test item such as "Low" matches none of them.
        for (const char* item : {"0.5", "1", "2", "3", "4", "5", "10", "45", "90", "135"})
            platform::add_item(curveAngleCombo, item);
        scalePrecisionLabel = make(Kind::Label, "SCALE precision", mainWindow);
        scalePrecisionCombo = make(Kind::ComboBox, "", mainWindow);
        for (const char* item : {"low", "medium", "high"}) platform::add_item(scalePrecisionCombo, item);
        scaleModeLabel = make(Kind::Label, "SCALE mode", mainWindow);
        scaleModeCombo = make(Kind::ComboBox, "", mainWindow);
        for (const char* item : {"2D", "1D H", "1D V"}) platform::add_item(scaleModeCombo, item);
        snapSizeButton01 = make(Kind::PushButton, "0.1 mm", mainWindow);
        snapSizeButton1 = make(Kind::PushButton, "1 mm", mainWindow);
        snapSizeButton5 = make(Kind::PushButton, "5 mm", mainWindow);
        snapSizeButton10 = make(Kind::PushButton, "10 mm", mainWindow);
        snapButton = make(Kind::PictureButton, "F9 SNAP ON", mainWindow, 160, 36);
        osnapEndButton = make(Kind::PictureButton, "", mainWindow, 160, 36);
        orthoButton = make(Kind::PictureButton, "F8 ORTHO ON", mainWindow, 160, 36);
        gridButton = make(Kind::PictureButton, "GRID", mainWindow, 140, 36);
        settingsButton = make(Kind::PictureButton, "SETINGS", mainWindow, 160, 36);
        exitButton = make(Kind::PictureButton, "EXIT", mainWindow, 101, 35);
        resources::make_button_bitmaps();

        // The order holds: the controller window, then its groups, then their controls, and only
        // then wire_settings, which attaches the handlers to controls that must already exist.
        app::create_controller_window();
        app::create_settings_groups();
        app::create_settings_controls();
        app::wire_settings();

        // Zeroed after all the controls are made, so only paints a test causes are counted.
        canvasPaints = 0;
        // Each paint of the canvas adds one; tests use the count to tell whether a change redrew
        // the drawing.
        platform::on_paint(canvas, [this](int, int, int, int) { ++canvasPaints; });
    }

    // The settings as the first timer tick leaves them.
    void start_with(const std::string* fileContents) {
        // A null pointer writes no file, so the read meets whatever the base fixture left.
        if (fileContents) put_config(*fileContents);
        windows::read_config_file_and_show_notices();
        // Pushes the record read into the controls and the derived values and redraws, as the
        // first timer tick does.
        app::apply_config_and_redraw();
        // Drops the boxes of the start, so a test sees only the boxes its own actions raise.
        platform::test::clear_boxes();
    }
    void start_with_defaults() { start_with(nullptr); }

    // The handlers act on the key-up of Enter; typing alone, or the key-up of another key, takes
    // nothing.
    static void type_enter(platform::Control field, std::string_view text) {
        platform::test::type_text(field, text);
        platform::test::key_up(field, platform::VK_RETURN);
    }

    static std::string text(platform::Control c) { return platform::get_text(c); }

    // Reset by SetUp and, where a test needs it, again before the action it checks.
    int canvasPaints = 0;
};

}  // namespace settings_test
