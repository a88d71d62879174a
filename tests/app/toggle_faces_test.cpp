// The ortho and end-point-snap toggles show the face their working flag
// says: from the first tick on, after F8 typed in the running program and
// after clicks on the end-point-snap button.
#include "windows/handles.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "resources/picture_faces.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include "support/program_fixture.h"

#include <filesystem>

namespace {
using namespace handles;
namespace pt = platform::test;

constexpr int kF8 = 119;

class ToggleFaces : public ::testing::Test {
protected:
    void SetUp() override {
        pt::reset();
        pt::set_screen_size(1920, 1080);
        kelvortest::remove_settings_file();
        ASSERT_TRUE(app::start_up());
    }
    static platform::Control face(const char* lettering) { return resources::button_bitmap(lettering); }
};

TEST_F(ToggleFaces, FirstTickThenF8FlipTheOrthoFace) {
    // Before the tick the button shows the picture it was made with.
    EXPECT_EQ(platform::bitmap_of(orthoButton), face("ORTHO ON"));
    EXPECT_EQ(platform::bitmap_of(osnapEndButton), face("OSNAP END DISABLED"));
    ASSERT_TRUE(pt::fire_timer(mainWindow, 1));
    platform::open_window(mainWindow, 3);
    ASSERT_EQ(settings::orthoOn(), 0);
    EXPECT_EQ(platform::bitmap_of(orthoButton), face("ORTHO OFF"));
    EXPECT_EQ(platform::bitmap_of(osnapEndButton), face("OSNAP END ENABLED"));
    for (int press = 1; press <= 3; ++press) {
        pt::send_key(canvas, kF8);
        const bool on = press % 2 == 1;
        EXPECT_EQ(settings::orthoOn(), on ? 1 : 0) << press;
        EXPECT_EQ(settings::element(25), on ? 1 : 0) << press;
        EXPECT_EQ(platform::bitmap_of(orthoButton), face(on ? "ORTHO ON" : "ORTHO OFF")) << press;
    }
}

TEST_F(ToggleFaces, EndPointSnapClicksFlipItsFace) {
    ASSERT_TRUE(pt::fire_timer(mainWindow, 1));
    platform::open_window(mainWindow, 3);
    for (int click = 1; click <= 2; ++click) {
        pt::click(osnapEndButton);
        const bool on = click % 2 == 0;
        EXPECT_EQ(settings::osnapEnd(), on ? 1 : 0) << click;
        EXPECT_EQ(platform::bitmap_of(osnapEndButton), face(on ? "OSNAP END ENABLED" : "OSNAP END DISABLED"))
            << click;
    }
}

}  // namespace
