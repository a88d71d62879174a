// Start-up: the screen check, the state before and after the first tick, and
// the splash pop-up that holds the drawing area's mouse until it is closed.
#include "windows/handles.h"
#include "resources/picture_faces.h"
#include "app/startup.h"
#include "editor/editor_state.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "windows/config_notices.h"
#include "view/view.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include "support/memory_limit.h"
#include "support/program_fixture.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
using namespace handles;
namespace pt = platform::test;

// Each test starts from a reset platform with a 1920 x 1080 screen, the narrowest that passes the
// check. TearDown deletes the settings file so that a file one test leaves behind does not reach
// the next.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        pt::reset();
        pt::set_screen_size(1920, 1080);
    }
    void TearDown() override {
        kelvortest::remove_settings_file();
    }
    // The comparison adds 1 for each box shown so far whose title matches exactly, so the count
    // covers every box since the last reset.
    static int boxes_titled(const std::string& title) {
        int n = 0;
        for (const auto& b : pt::boxes()) n += b.title == title;
        return n;
    }
};

// The cases show that only the width decides: 1919 x 1080 fails, while 1920 x 600 passes. A
// failing check shows exactly one box and a passing one shows none.
TEST_F(StartUp, ScreenCheckTestsOnlyTheWidth) {
    struct Case { int w, h; bool passes; };
    for (Case c : {Case{1919, 1080, false}, Case{1600, 900, false}, Case{1920, 1080, true},
                   Case{1920, 600, true}, Case{2560, 1440, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        // The reset is needed per case, or the boxes of earlier cases would be counted by the size
        // check.
        pt::reset();
        pt::set_screen_size(c.w, c.h);
        EXPECT_EQ(app::screen_check(), c.passes);
        EXPECT_EQ(pt::boxes().size(), c.passes ? 0u : 1u);
    }
}

TEST_F(StartUp, NarrowScreenShowsTheAbortBoxAndEndsWithCode1) {
    pt::set_screen_size(1919, 1080);
    EXPECT_FALSE(app::start_up());
    ASSERT_EQ(boxes_titled("PROGRAM ABORT"), 1);
    const auto& box = pt::boxes().back();
    EXPECT_EQ(box.title, "PROGRAM ABORT");
    EXPECT_EQ(box.style, 16);
    EXPECT_EQ(box.text,
              "KELVOR  can't work in current screen resolution : 1919 x 1080\n"
              "Please change the SCREEN RESOLUTION to 1920 x 1080 [FULL HD] or higher, also "
              "check  DISPLAY SCALE it must be set to 100% ");
    // The error report file is named before the check; nothing of stage 5 is made.
    EXPECT_EQ(platform::error_report_file(), "c:\\Kelvor\\error.txt");
    // The main window already exists but stays hidden, and the drawing area is never made when the
    // check fails.
    EXPECT_TRUE(platform::exists(mainWindow));
    EXPECT_FALSE(platform::is_visible(mainWindow));
    EXPECT_FALSE(platform::exists(canvas));

    // The reset clears the box and windows left by start_up so that run_program starts fresh. A
    // 1600 x 900 screen is too narrow as well, and run_program turns the failed start into exit
    // code 1.
    pt::reset();
    pt::set_screen_size(1600, 900);
    EXPECT_EQ(app::run_program(), 1);
}

// Memory that runs out while the program starts, before any command could be
// stopped, ends it with a box that says so and exit code 1 (here it runs out
// at three depths of the start, in the program's own stages); the settings
// file is not made.
TEST_F(StartUp, MemoryThatRunsOutWhileStartingEndsTheProgramWithABox) {
    // The address-space limit cannot be used under AddressSanitizer, so the test is skipped there.
    if (testsupport::kAddressSanitizer) GTEST_SKIP() << testsupport::kNoLimitUnderSanitizer;
    // The threadsafe style runs each death-test body in a freshly started child process, so the
    // limit set inside it does not touch this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    kelvortest::remove_settings_file();
    // The three limits are 1, 4 and 6 MiB (1 << 20 = 1048576 bytes, and so on) above the current
    // use, each giving the start a different amount of room before memory runs out.
    for (const std::size_t more : {std::size_t(1) << 20, std::size_t(4) << 20, std::size_t(6) << 20}) {
        SCOPED_TRACE(more);
        // The child exits 0 only when run_program returned 1 and the last box carried the
        // out-of-memory text in error style. The printed line must also match "code 1 told 1", and
        // _Exit ends the child without running static destructors.
        EXPECT_EXIT(
            {
                testsupport::limit_address_space_to_more_than_now(more);
                const int code = app::run_program();
                const bool told = !pt::boxes().empty() && pt::boxes().back().text == app::kNoMemoryToStart &&
                                  pt::boxes().back().style == platform::kStyleError;
                std::fprintf(stderr, "code %d told %d\n", code, told);
                std::_Exit(code == 1 && told ? 0 : 2);
            },
            ::testing::ExitedWithCode(0), "code 1 told 1");
        // This check runs in the parent after the child has ended, so it sees what the child left
        // on disk.
        EXPECT_FALSE(std::filesystem::exists(platform::map_path("C:\\kelvor\\kelvor.cfg")));
    }
}

// After start_up a fatal signal kills the child. The parent then reads the report that the child
// wrote before dying.
TEST_F(StartUp, AfterStartUpAFatalErrorIsReportedToTheErrorFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto report = platform::map_path("c:\\Kelvor\\error.txt");
    std::error_code ec;
    // An old report is removed first so the check below can only pass on a fresh one; the
    // error_code form throws nothing when the file is absent.
    std::filesystem::remove(report, ec);
    EXPECT_EXIT(
        {
            app::start_up();
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "fatal signal 11");
    std::string text;
    ASSERT_TRUE(platform::read_file("c:\\Kelvor\\error.txt", text));
    EXPECT_EQ(text, "KELVOR - unrecoverable internal error: fatal signal 11 (invalid memory access)\n");
    std::filesystem::remove(report, ec);
}

// Before the first tick the splash counts as an open pop-up (popupOpen 1), and timer 1 waits on
// both the main window and the hidden splash.
TEST_F(StartUp, BeforeTheFirstTickTheProgramIsInitializing) {
    ASSERT_TRUE(app::start_up());
    EXPECT_EQ(view::statusText, "INITIALIZING  ... ");
    EXPECT_EQ(view::promptText, "");
    EXPECT_EQ(editor::popupOpen, 1);
    // The value 1.0 holds only until the tick; FirstTickAppliesTheSettingsAndGoesIdle expects
    // 0.025 afterwards.
    EXPECT_EQ(settings::resolutionX, 1.0);
    EXPECT_TRUE(platform::timer_running(mainWindow, 1));
    EXPECT_TRUE(platform::timer_running(splashPopup, 1));
    EXPECT_FALSE(platform::is_visible(splashPopup));
    EXPECT_EQ(platform::get_text(snapField), "");
    EXPECT_EQ(platform::get_text(filletRadiusField), "25");
    EXPECT_EQ(platform::get_text(curveAngleCombo), "");
    // The toggles show their creation pictures whatever the settings say.
    EXPECT_EQ(platform::bitmap_of(gridButton), resources::button_bitmap("GRID ON"));
    EXPECT_EQ(platform::bitmap_of(snapButton), resources::button_bitmap("SNAP ON"));
    EXPECT_EQ(platform::bitmap_of(orthoButton), resources::button_bitmap("ORTHO ON"));
    EXPECT_EQ(platform::bitmap_of(osnapEndButton), resources::button_bitmap("OSNAP END DISABLED"));
}

// Timer 1 of the main window fires once. It is stopped afterwards, and the settings are applied at
// that point.
TEST_F(StartUp, FirstTickAppliesTheSettingsAndGoesIdle) {
    ASSERT_TRUE(app::start_up());
    // The missing-file notice is counted before the tick to show that start_up already showed it
    // once.
    const int noticesBefore = boxes_titled(settings::kMissingFileTitle);
    ASSERT_TRUE(pt::fire_timer(mainWindow, 1));
    EXPECT_FALSE(platform::timer_running(mainWindow, 1));
    // Without a configuration file the notice comes once more, at the tick.
    EXPECT_EQ(noticesBefore, 1);
    EXPECT_EQ(boxes_titled(settings::kMissingFileTitle), 2);
    EXPECT_EQ(view::statusText, view::kIdleStatus);
    // The default view after the tick: origin (50, 50) and scale 0.61.
    EXPECT_EQ(view::viewOriginX, 50.0);
    EXPECT_EQ(view::viewOriginY, 50.0);
    EXPECT_EQ(view::viewScale, 0.61);
    EXPECT_EQ(settings::resolutionX, 0.025);
    EXPECT_EQ(platform::pen_mix_mode(canvas), platform::R2_XORPEN);
    EXPECT_EQ(platform::get_text(snapField), "5.0000");
    // Default settings: end snap on (19 = 1), ortho off (25 = 0).
    EXPECT_EQ(platform::bitmap_of(osnapEndButton), resources::button_bitmap("OSNAP END ENABLED"));
    EXPECT_EQ(platform::bitmap_of(orthoButton), resources::button_bitmap("ORTHO OFF"));
}

// The file sets scale 2 (element 40), origin X 120 (52), grid 20 (55) and major lines every 10
// (56), so start_up shows major spacing 200 = 20 x 10. The tick puts the view back to 0.61 and 50
// and writes those into elements 40 and 52, while the grid keeps 20 and 200.
TEST_F(StartUp, ViewOfTheFileHoldsOnlyUntilTheFirstTickButTheGridStays) {
    // The defaults are loaded into configRecord first so that only the four elements set next
    // differ from them.
    windows::read_config_file_and_show_notices();  // the defaults
    settings::set_element(40, 2.0);
    settings::set_element(52, 120.0);
    settings::set_element(55, 20.0);
    settings::set_element(56, 10.0);
    ASSERT_TRUE(platform::write_file(settings::kConfigPath,
                                     settings::format_config_line(settings::configRecord)));
    // The reset clears the boxes of the default read; the written file is still read by start_up.
    pt::reset();
    pt::set_screen_size(1920, 1080);
    ASSERT_TRUE(app::start_up());
    EXPECT_EQ(view::viewScale, 2.0);
    EXPECT_EQ(view::viewOriginX, 120.0);
    EXPECT_EQ(settings::gridSpacing, 20.0);
    EXPECT_EQ(settings::gridMajorSpacing, 200.0);
    pt::fire_timer(mainWindow, 1);
    EXPECT_EQ(settings::gridSpacing, 20.0);
    EXPECT_EQ(settings::gridMajorSpacing, 200.0);
    EXPECT_EQ(view::viewScale, 0.61);
    EXPECT_EQ(view::viewOriginX, 50.0);
    EXPECT_EQ(settings::element(40), 0.61);
    EXPECT_EQ(settings::element(52), 50.0);
}

// The splash timer fires after the main tick. It stops, and the splash is shown holding popupOpen
// at 1.
TEST_F(StartUp, SplashHoldsTheMouseUntilTheMouseMovesOverIt) {
    ASSERT_TRUE(app::start_up());
    pt::fire_timer(mainWindow, 1);
    ASSERT_TRUE(pt::fire_timer(splashPopup, 1));
    EXPECT_FALSE(platform::timer_running(splashPopup, 1));
    EXPECT_TRUE(platform::is_visible(splashPopup));
    EXPECT_EQ(editor::popupOpen, 1);
    // A press or a wheel turn without a move leaves it shown.
    pt::mouse(splashPopup, platform::WM_LBUTTONDOWN, 10, 10);
    // The wheel delta travels in the high word of the parameter: 120 * 65536 puts 120 there.
    pt::mouse(splashPopup, platform::WM_MOUSEWHEEL, 10, 10, 120 * 65536);
    EXPECT_TRUE(platform::is_visible(splashPopup));
    EXPECT_EQ(editor::popupOpen, 1);
    // Moving from (10, 10) to (12, 10) is a real move, and only that closes the splash and drops
    // popupOpen to 0.
    pt::mouse(splashPopup, platform::WM_MOUSEMOVE, 12, 10);
    EXPECT_FALSE(platform::is_visible(splashPopup));
    EXPECT_EQ(editor::popupOpen, 0);
}

}  // namespace
