// Start-up in order: the built-in defaults, what each stage has done when the
// missing-file notices appear, the program state when the main window is
// first shown, what the first tick writes into the controls, the drawing
// area's mouse held by the splash, and the ways the process ends.
#include "app/program_colours.h"
#include "windows/handles.h"
#include "app/startup.h"
#include "editor/editor.h"
#include "editor/editor_state.h"
#include "editor/undo.h"
#include "import/import_state.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "path/prepare.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "resources/picture_faces.h"
#include "settings/settings.h"
#include "view/view.h"
#include "view/view_state.h"
#include "platform/test_api.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/program_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace handles;
namespace pt = platform::test;

// The built-in default settings, element 1 to 92.
const std::vector<double> kDefaults = {
    2000, 1000, 900, 0, 0, 0, 0.0031, 0, 1, 2,            // 1-10
    3, 0, 6, 2700, 1700, 600, 70, 25, 1, 1,               // 11-20
    600, 88, 3, 1, 0, 100000, 100000, 100000, 0, 55,      // 21-30
    55, 55, 33, 33, 33, 33, 10, 55, 300, 0.61,            // 31-40
    1, 0, 0, 0, 0, 0, 0, 0, 0, 4,                         // 41-50
    2, 50, 50, 1, 50, 10, 1, 5, 0, 1,                     // 51-60
    2, 3, 4, 0, 5, 6, 7, 8, 0, 9,                         // 61-70
    10, 11, 12, 0, 10, 20, 20, 100, 1, 0,                 // 71-80
    0, 0, 90, 90, 56, 0, 1242, 36, 50, 2100,              // 81-90
    1250, 1,                                              // 91-92
};

// Writes a configuration file: the defaults with the given elements changed.
void write_config(const std::vector<std::pair<int, double>>& changes) {
    settings::ConfigRecord record(kDefaults.begin(), kDefaults.end());
    // Elements are numbered from 1 and the record from 0, so {5, 11} writes index 4. Changes apply
    // in order, and a repeated element keeps its last value.
    for (auto [k, v] : changes) record[static_cast<size_t>(k - 1)] = v;
    // The whole record goes out as the single line that format_config_line makes from it. Because
    // ASSERT_TRUE sits in a void helper, a failed write fails the test but returns only from
    // write_config.
    ASSERT_TRUE(platform::write_file(settings::kConfigPath, settings::format_config_line(record)));
}

// The file's text, or "(none)" when it can't be read, so a test can tell that no file was written
// at all from a file that was written and changed.
std::string config_file_text() {
    std::string text;
    return platform::read_file(settings::kConfigPath, text) ? text : std::string("(none)");
}

// Each test starts with no settings file, a reset test platform and a 1920 x 1080 screen; a width
// of 1920 is the narrowest that start-up accepts.
class StartUpSequence : public ::testing::Test {
protected:
    void SetUp() override {
        // The file is removed before the platform reset, so start-up in every test reads a missing
        // file.
        remove_config();
        pt::reset();
        pt::set_screen_size(1920, 1080);
    }
    void TearDown() override { remove_config(); }
    static void remove_config() {
        kelvortest::remove_settings_file();
    }
    // Start-up and the first tick, as the running program has them 100 ms
    // after the message loop began.
    static void start_and_tick() {
        // A failed start-up returns from this helper only, and ASSERT_TRUE in the test body stops
        // the test as well.
        ASSERT_TRUE(app::start_up());
        // Timer 1 on the main window is the first tick; the tests fire it by hand because no
        // message loop runs.
        ASSERT_TRUE(pt::fire_timer(mainWindow, 1));
    }
};

TEST_F(StartUpSequence, WithoutAFileTheSettingsAreTheBuiltInDefaults) {
    // Only the settings stage runs here; no window is created.
    app::startup_settings();
    EXPECT_EQ(settings::configRecord, kDefaults);
    const std::string& line = settings::defaultConfigLine;
    // Each of the 92 elements is written with four decimals and a trailing '@', as the first
    // ("2000.0000@") and last ("1.0000@") show.
    EXPECT_EQ(line.size(), 717u);
    EXPECT_EQ(line.substr(0, 10), "2000.0000@");
    EXPECT_EQ(line.substr(line.size() - 7), "1.0000@");
}

TEST_F(StartUpSequence, MissingFileNoticeComesBeforeAnyWindowAndAgainAtTheTick) {
    struct Seen {
        bool mainWindowExists, importWindowExists;
        double resolution;
        std::string status;
    };
    std::vector<Seen> seen;
    // Only the missing-file notices are recorded, each with a snapshot of the windows, the
    // resolution and the status strip at the moment it appears.
    pt::on_box([&](const pt::Box& b) {
        if (b.title != settings::kMissingFileTitle) return;
        seen.push_back({platform::exists(mainWindow), platform::exists(importDxfWindow),
                        settings::resolutionX, view::statusText});
    });
    ASSERT_TRUE(app::start_up());
    ASSERT_EQ(seen.size(), 1u);
    // Stage 1: the import window that owns the loaders' dialogs exists, the
    // main window does not yet.
    EXPECT_TRUE(seen[0].importWindowExists);
    EXPECT_FALSE(seen[0].mainWindowExists);

    // A drawing is put in place before the tick so that the test can see the tick clear it.
    model::drawing = {{model::PointRow{1, 1, 10, 10}, model::PointRow{1, 2, 20, 20}}};
    ASSERT_TRUE(pt::fire_timer(mainWindow, 1));
    ASSERT_EQ(seen.size(), 2u);
    // At the tick the notice comes after the drawing area was cleared and
    // before the settings are applied.
    EXPECT_TRUE(seen[1].mainWindowExists);
    // At the notice the resolution is still 1 from start-up; once the tick has applied the
    // settings it is 0.025.
    EXPECT_EQ(seen[1].resolution, 1.0);
    EXPECT_EQ(seen[1].status, "INITIALIZING  ... ");
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_EQ(settings::resolutionX, 0.025);
    EXPECT_EQ(view::statusText, view::kIdleStatus);
}

TEST_F(StartUpSequence, StateWhenTheMainWindowIsFirstShown) {
    // Every element written here differs from its default, so each value below shows which reading
    // produced it.
    write_config({{5, 11}, {6, 12}, {7, 13}, {8, 14}, {40, 2}, {52, 120}, {53, 80}, {54, 1.6},
                  {55, 20}, {56, 10}, {89, 30}, {90, 1500}, {91, 900}, {92, 1}});
    ASSERT_TRUE(app::start_up());

    struct Value { const char* name; double have, expected; };
    // Values of different types are cast to double so that one loop can compare them all and name
    // the one that differs.
    for (Value v : {Value{"machinePosX", double(settings::machinePosX), 0},
                    Value{"machinePosY", double(settings::machinePosY), 0},
                    Value{"machinePosZ", double(settings::machinePosZ), 0},
                    Value{"resolutionX", settings::resolutionX, 1},
                    Value{"resolutionY", settings::resolutionY, 1},
                    Value{"resolutionZ", settings::resolutionZ, 1},
                    Value{"gridOn (element 54 cut)", double(settings::gridOn()), 1},
                    Value{"gridSpacing", settings::gridSpacing, 20},
                    Value{"gridMajorSpacing", settings::gridMajorSpacing, 200},
                    Value{"blockStart", settings::blockStart, 30},
                    Value{"blockLengthX", settings::blockLengthX, 1500},
                    Value{"blockHeightY", settings::blockHeightY, 900},
                    Value{"blockShow (0 again in stage 5)", double(settings::blockShow), 0},
                    Value{"blockFrameOn", double(view::blockFrameOn), 1},
                    Value{"machineType", double(settings::machineType), 0},
                    Value{"curveStepRad", settings::curveStepRad, 0.0698132},
                    Value{"scaleUpFactor", settings::scaleUpFactor, 1.01},
                    Value{"scaleDownFactor", settings::scaleDownFactor, 0.99},
                    Value{"masterRecordCount", double(path::masterRecordCount), 0},
                    Value{"runEnd", double(path::runEnd), 1},
                    Value{"simDelay", double(path::simDelay), 5000},
                    Value{"viewOriginX (element 52)", view::viewOriginX, 120},
                    Value{"viewOriginY (element 53)", view::viewOriginY, 80},
                    Value{"viewScale (element 40)", view::viewScale, 2},
                    Value{"redrawFlag", double(view::redrawFlag), 1},
                    Value{"busyFlag", double(editor::busyFlag), 0},
                    Value{"lineMode", double(editor::lineMode), 0},
                    Value{"selectionActive", double(editor::selectionActive), 0},
                    Value{"selectedIndex", double(model::selectedIndex), 1},
                    Value{"selectedClosed", double(model::selectedClosed), 0},
                    Value{"popupOpen", double(editor::popupOpen), 1}}) {
        EXPECT_EQ(v.have, v.expected) << v.name;
    }
    EXPECT_EQ(model::selectedPolyType, "OPEN");
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_TRUE(model::undoStack.empty());
    // (The path block itself is kept for reuse across runs of start-up in
    // one process, so only its counts are checked.)
    EXPECT_EQ(path::masterDrawCount, 0);
    // The zoom box holds four zeros until a zoom sets it.
    EXPECT_EQ(model::zoomBox, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(view::statusText, "INITIALIZING  ... ");
    EXPECT_EQ(view::statusColor, app::stripColor);
    EXPECT_EQ(view::promptText, "");
    EXPECT_EQ(import::versionText, "Kelvor  KV ., 14.1.2024");

    // The tick replaces the view, the resolutions and blockShow, and keeps
    // the grid and the block of the first reading.
    ASSERT_TRUE(pt::fire_timer(mainWindow, 1));
    // The tick replaces the file's view with the built-in one: element 53 goes from the file's 80
    // to the default 50, and element 40 from 2 to 0.61. Both the view and the settings record take
    // these values.
    EXPECT_EQ(settings::resolutionY, 0.025);
    EXPECT_EQ(settings::resolutionZ, 0.025);
    EXPECT_EQ(settings::blockShow, 1);
    EXPECT_EQ(settings::machineType, 2);
    EXPECT_EQ(settings::blockLengthX, 1500);
    EXPECT_EQ(settings::gridMajorSpacing, 200);
    EXPECT_EQ(view::viewOriginY, 50.0);
    EXPECT_EQ(settings::element(53), 50.0);
    EXPECT_EQ(view::viewScale, 0.61);
    EXPECT_EQ(settings::element(40), 0.61);
}

TEST_F(StartUpSequence, FirstTickWritesTheSettingsIntoTheControls) {
    // Each case holds the file's curve angle, precision and mode, and the combo texts the tick
    // must show.
    struct Case {
        double curve, precision, mode;
        const char *curveText, *precisionText, *modeText;
    };
    // A precision or mode outside its list is no setting the program can use:
    // it takes its default.
    for (Case c : {Case{4, 3, 1, "4", "high", "2D"}, Case{1, 1, 2, "1", "low", "1D H"},
                   Case{135, 2, 3, "135", "medium", "1D V"}, Case{10, 0, 4, "10", "high", "2D"},
                   Case{20, 4, 0, "20", "high", "2D"}, Case{30, 2.5, 1.5, "30", "high", "2D"}}) {
        // Each iteration starts up again in the same test, so the trace names the case that
        // failed.
        SCOPED_TRACE("curve angle " + platform::fmt("%1.1f", c.curve));
        // Without this reset, controls and boxes left by the previous iteration's start-up would
        // still be there.
        pt::reset();
        // Besides the three values under test, the snap size (element 58) and the fillet radius
        // (element 26) are written as 2.5 and 12, and the tick shows them as "2.5000" and "12.00".
        write_config({{50, c.curve}, {23, c.precision}, {24, c.mode}, {58, 2.5}, {26, 12}});
        ASSERT_TRUE(app::start_up());
        // Before the tick the combos and snap field are still empty, and the fillet field shows
        // "25".
        EXPECT_EQ(platform::get_text(curveAngleCombo), "");
        EXPECT_EQ(platform::get_text(filletRadiusField), "25");
        EXPECT_EQ(platform::get_text(snapField), "");
        ASSERT_TRUE(pt::fire_timer(mainWindow, 1));
        // Precision 0, 4 or 2.5 shows "high" and mode 4, 0 or 1.5 shows "2D", the same as the
        // first case's 3 and 1, the file's default elements 23 and 24.
        EXPECT_EQ(platform::get_text(curveAngleCombo), c.curveText);
        EXPECT_EQ(platform::get_text(scalePrecisionCombo), c.precisionText);
        EXPECT_EQ(platform::get_text(scaleModeCombo), c.modeText);
        EXPECT_EQ(platform::get_text(snapField), "2.5000");
        EXPECT_EQ(platform::get_text(filletRadiusField), "12.00");
        // The item lists stay as they were made.
        EXPECT_EQ(platform::items(curveAngleCombo).size(), 25u);
        EXPECT_EQ(platform::items(scaleModeCombo).size(), 3u);
    }
}

// A half-degree step is written as its list item "0.5", not cut to "0".
// Disabled until the settings code writes the combo text that way (it
// formats the angle as a whole number today).
TEST_F(StartUpSequence, HalfDegreeCurveAngleShowsAsItsListItem) {
    write_config({{50, 0.5}});
    start_and_tick();
    EXPECT_EQ(platform::get_text(curveAngleCombo), "0.5");
}

TEST_F(StartUpSequence, DrawingAreaIgnoresTheMouseUntilTheSplashIsClosed) {
    start_and_tick();
    // The LINE button arms drawing (busyFlag 1) while the splash is up, so an entity would appear
    // if a canvas click got through.
    pt::click(lineButton);  // buttons work while the splash holds the mouse
    ASSERT_EQ(editor::busyFlag, 1);
    for (int event : {platform::WM_LBUTTONDOWN, platform::WM_MOUSEMOVE, platform::WM_LBUTTONDBLCLK})
        pt::mouse(canvas, event, 300, 300);
    EXPECT_TRUE(model::drawing.empty());

    // Firing the splash's own timer does not free the drawing area.
    ASSERT_TRUE(pt::fire_timer(splashPopup, 1));
    pt::mouse(canvas, platform::WM_LBUTTONDOWN, 300, 300);
    EXPECT_TRUE(model::drawing.empty()) << "the splash still holds the mouse";
    // A pointer move over the splash closes it, and popupOpen drops to 0.
    pt::mouse(splashPopup, platform::WM_MOUSEMOVE, 5, 5);
    ASSERT_EQ(editor::popupOpen, 0);
    // The first button press after closing is still swallowed. Only a press that follows a canvas
    // move places the first point.
    pt::mouse(canvas, platform::WM_LBUTTONDOWN, 300, 300);
    EXPECT_TRUE(model::drawing.empty()) << "the click that came with the closing move";
    pt::mouse(canvas, platform::WM_MOUSEMOVE, 300, 300);
    pt::mouse(canvas, platform::WM_LBUTTONDOWN, 300, 300);
    EXPECT_EQ(model::drawing.size(), 1u);
}

TEST_F(StartUpSequence, SpeedBarStartsAt40WhileTheDelayStays5000UntilItIsMoved) {
    start_and_tick();
    // At start the bar's position and the delay disagree: 40 against 5000.
    EXPECT_EQ(platform::scroll_pos(speedBar), 40);
    EXPECT_EQ(path::simDelay, 5000);
    // Moving to 41 gives a delay of 41000, so once the bar is used the delay follows its position.
    pt::scroll(speedBar, 41);
    EXPECT_EQ(path::simDelay, 41000);
}

TEST_F(StartUpSequence, FinalNestMovesTheDrawingToTheStartFields) {
    start_and_tick();
    // The start fields give the nest's lowest corner: x 100, y 20.
    platform::set_text(xStartField, "100");
    platform::set_text(yStartField, "20");
    // The drawing's lowest x is 55 and lowest y is 5, so the nest shifts everything by +45, +15.
    // For example, entity 1's (70, 30) becomes (115, 45).
    model::drawing = {
        {model::PointRow{1, 1, 70, 30}, model::PointRow{1, 2, 90, 30}},
        {model::PointRow{2, 1, 60, 5}, model::PointRow{2, 2, 55, 10}},
    };
    path::prepare_path();
    path::rebuild_buffer();
    const size_t undoBefore = model::undoStack.size();
    pt::click(finalNestButton);
    ASSERT_EQ(model::drawing.size(), 2u);
    // Entity 2 gains a point in front at x 0, y 20. Its own points then follow, shifted to x 105
    // and x 100.
    ASSERT_EQ(model::drawing[1].size(), 3u);
    EXPECT_EQ(model::drawing[1][0].x, 0.0);
    EXPECT_EQ(model::drawing[1][0].y, 20.0);
    EXPECT_EQ(model::drawing[1][1].x, 105.0);
    EXPECT_EQ(model::drawing[1][2].x, 100.0);
    EXPECT_EQ(model::drawing[0][0].x, 115.0);
    EXPECT_EQ(model::drawing[0][0].y, 45.0);
    // The nest pushes exactly one undo step.
    EXPECT_EQ(model::undoStack.size(), undoBefore + 1);

    // With an empty drawing the nest refuses with a message box and changes nothing.
    model::drawing.clear();
    pt::clear_boxes();
    pt::click(finalNestButton);
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text, "DRAWING AREA EMPTY, THERE IS NO OBJECT FOR NESTING");
}

TEST_F(StartUpSequence, ProfileButtonsInsertTheTablesBuiltAtStartUp) {
    start_and_tick();
    ASSERT_TRUE(model::drawing.empty());
    // The tables built at start-up give 271 points for button 11 and 205 for button 10.
    pt::click(strokeButton11);
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(model::drawing[0].size(), 271u);
    pt::click(strokeButton10);
    ASSERT_EQ(model::drawing.size(), 2u);
    // The second profile is inserted beside the first, starting at x 265.
    EXPECT_EQ(model::drawing[1].front().x, 265.0);
    EXPECT_EQ(model::drawing[1].size(), 205u);
    // The path is rebuilt for both profiles, one record per point: 271 + 205 = 476.
    EXPECT_EQ(path::masterRecordCount, 271 + 205);
}

TEST_F(StartUpSequence, ACloseRequestFromOutsideWritesNothingAndEndsWithCode0) {
    write_config({{5, 12.5}});
    const std::string before = config_file_text();
    start_and_tick();
    // This changes a value that a settings write would save, so an unchanged file shows that the
    // close wrote nothing.
    settings::machinePosX = 4000;  // the machine position has moved since the start
    // The window manager's close request arrives once the message loop runs;
    // a loop that fails to end is ended with 1 after a while instead.
    QTimer::singleShot(0, [] { platform::close_window(mainWindow); });
    // If the loop doesn't end, this exits it with 1 after five seconds, so the test fails on the
    // code instead of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(platform::run_message_loop(mainWindow, 3), 0);
    EXPECT_EQ(config_file_text(), before);
}

TEST_F(StartUpSequence, OnlyTheWidthDecidesAndAnAbortWritesNothing) {
    struct Case { int w, h; bool starts; };
    for (Case c : {Case{1920, 600, true}, Case{1920, 1080, true}, Case{3840, 2160, true},
                   Case{1919, 1080, false}, Case{1919, 2000, false}, Case{1280, 1024, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        remove_config();
        pt::reset();
        pt::set_screen_size(c.w, c.h);
        EXPECT_EQ(app::start_up(), c.starts);
        int aborts = 0;
        for (const auto& b : pt::boxes()) aborts += b.title == "PROGRAM ABORT";
        EXPECT_EQ(aborts, c.starts ? 0 : 1);
        EXPECT_EQ(platform::exists(canvas), c.starts);
        // Start-up never shows the main window itself; the message loop does that.
        EXPECT_FALSE(platform::is_visible(mainWindow));
        // The file was read (and found missing); nothing wrote one.
        EXPECT_EQ(config_file_text(), "(none)");
        if (!c.starts) {
            // Only the first line of the abort text is compared, and it names the screen size that
            // was refused.
            const std::string& text = pt::boxes().back().text;
            EXPECT_EQ(text.substr(0, text.find('\n')),
                      "KELVOR  can't work in current screen resolution : " +
                          std::to_string(c.w) + " x " + std::to_string(c.h));
        }
    }
}

TEST_F(StartUpSequence, TheSnapButtonShowsItsFlagFromTheFirstTickAndAfterEveryF9) {
    // The file's grid-snap value, the face after the tick, then after two F9s.
    struct Case {
        double snapOn;
        const char *tick, *first, *second;
    };
    // The file's value, then the face after the tick, then after one F9 and after a second F9.
    const Case cases[] = {
        {1, "SNAP ON", "SNAP OFF", "SNAP ON"},
        {0, "SNAP OFF", "SNAP ON", "SNAP OFF"},
        {2, "SNAP OFF", "SNAP OFF", "SNAP ON"},  // only 1 is on; the first F9 stores 0
        {0.5, "SNAP OFF", "SNAP OFF", "SNAP ON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.snapOn);
        pt::reset();
        pt::set_screen_size(1920, 1080);
        write_config({{57, c.snapOn}});
        ASSERT_TRUE(app::start_up());
        // Faces are compared as the bitmap handles that resources keeps for each caption, so both
        // must exist first.
        const platform::Control on = resources::button_bitmap("SNAP ON");
        ASSERT_NE(on, 0);
        ASSERT_NE(resources::button_bitmap("SNAP OFF"), 0);
        // The button is created showing SNAP ON whatever the file holds; the tick then sets the
        // face from the flag.
        EXPECT_EQ(platform::bitmap_of(snapButton), on) << "the creation face";
        ASSERT_TRUE(pt::fire_timer(mainWindow, 1));
        EXPECT_EQ(platform::bitmap_of(snapButton), resources::button_bitmap(c.tick));
        platform::open_window(mainWindow, 3);  // as the message loop shows it
        platform::do_events();
        // Key code 120 is F9, sent once to the drawing area and once to the snap field; each press
        // toggles the flag from either control.
        pt::send_key(canvas, 120);
        EXPECT_EQ(platform::bitmap_of(snapButton), resources::button_bitmap(c.first));
        pt::send_key(snapField, 120);
        EXPECT_EQ(platform::bitmap_of(snapButton), resources::button_bitmap(c.second));
        // The stored element ends as exactly 0 or 1, matching the last face shown, even when the
        // file held 2 or 0.5.
        EXPECT_EQ(settings::element(57), std::string(c.second) == "SNAP ON" ? 1 : 0);
    }
}

}  // namespace
