// Every command that clears the drawing or puts another in its place leaves
// nothing selected: the entity that was picked is gone, and a command that
// works on the selection afterwards must not take whatever stands at its
// place now (a made or loaded program the operator never picked).
#include "app/startup.h"
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "path/path_state.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings.h"
#include "settings/settings_state.h"
#include "view/view.h"
#include "view/view_state.h"

#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using namespace handles;
namespace pt = platform::test;
using platform::WM_LBUTTONDOWN;
using platform::WM_LBUTTONUP;
using platform::WM_MOUSEMOVE;
using platform::WM_RBUTTONDOWN;
using platform::WM_RBUTTONUP;

const std::string kNcFile = std::string(KELVOR_FIXTURES_DIR) + "/nc/gen_comments_crlf.nc";
const std::string kDxfFile = std::string(KELVOR_FIXTURES_DIR) + "/dxf/gen_r2000_lwpolyline_10_vertices_crlf.dxf";

class ReplacedDrawing : public ::testing::Test {
protected:
    void SetUp() override { kelvortest::remove_settings_file(); }
    // The program started afresh, its window shown for the pointer's events.
    static bool start() {
        if (!kelvortest::start_program()) return false;
        platform::open_window(mainWindow, 3);
        platform::do_events();
        editor::popupOpen = 0;  // as after the splash
        settings::set_element(settings::kElemSnapOn, 0);
        settings::set_osnapEnd(0);
        settings::set_orthoOn(0);
        pt::clear_boxes();
        return true;
    }
    void TearDown() override {
        kelvortest::remove_settings_file();
        kelvortest::reset_program();
    }

    static void click_canvas(int x, int y) {
        pt::send_mouse(canvas, WM_MOUSEMOVE, x, y);
        pt::send_mouse(canvas, WM_LBUTTONDOWN, x, y);
        pt::send_mouse(canvas, WM_LBUTTONUP, x, y);
    }
    // The button that opens a file, `answer` to the clearing question, then
    // `file` chosen in the dialog.
    static void open_file(int answer, const std::string& file, platform::Control button) {
        pt::queue_answer(answer);
        pt::queue_file(file);
        pt::click(button);
    }
    // LINE, two clicks and the right button: the line drawn is the selection.
    static void draw_a_line() {
        pt::send_click(lineButton);
        click_canvas(300, 500);
        click_canvas(500, 400);
        pt::send_mouse(canvas, WM_RBUTTONDOWN, 500, 400);
        pt::send_mouse(canvas, WM_RBUTTONUP, 500, 400);
    }
};

TEST_F(ReplacedDrawing, CommandsThatClearOrReplaceTheDrawingLeaveNothingSelected) {
    struct Case {
        const char* what;
        std::function<void()> command;
        std::size_t entitiesAfter;  // the made or loaded program, after the line set aside
    };
    const Case cases[] = {
        {"CLEAR BUFFER, YES",
         [] {
             pt::queue_answer(platform::IDYES);
             pt::click(clearBufferButton);
         },
         0},
        {"RECTANGLES, CLOSE",
         [] {
             pt::click(rectMakerButton);
             pt::click(rectCloseButton);
         },
         0},
        {"RECTANGLES, MAKE A PROGRAM, CLOSE",
         [] {
             pt::click(rectMakerButton);
             pt::click(rectMakeButton);
             pt::click(rectCloseButton);
         },
         1},
        {"SHEETS CALC, MAKE A PROGRAM",
         [] {
             pt::click(sheetCalcButton);
             pt::click(sheetMakeButton);
         },
         1},
        {"OPEN NC FILE, YES to clearing",
         [] { open_file(platform::IDYES, kNcFile, openNcButton); },
         1},
        {"IMPORT DXF, YES to clearing",
         [] { open_file(platform::IDYES, kDxfFile, importDxfButton); },
         1},
        {"IMPORT DXF, NO to clearing",
         [] { open_file(platform::IDNO, kDxfFile, importDxfButton); },
         2},  // the line set aside comes back before the file's entity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(start());
        draw_a_line();
        ASSERT_EQ(model::drawing.size(), 1u);
        ASSERT_EQ(editor::selectionActive, 1);
        ASSERT_EQ(editor::selectedIndex, 1);

        c.command();
        EXPECT_EQ(editor::selectionActive, 0);
        ASSERT_EQ(model::drawing.size(), c.entitiesAfter);
        if (c.entitiesAfter > 0) {
            EXPECT_GT(model::drawing.back().size(), 2u);  // not the line
        }
        const std::size_t entities = model::drawing.size();
        const int records = path::masterRecordCount;
        const std::string status = view::statusText, prompt = view::promptText;

        // The commands that work on the selection find none: SCALE and
        // MIRROR UP refuse, the strips stay as the command left them (no
        // tool is armed), and neither the drawing nor the cutting path changes.
        pt::clear_boxes();
        pt::click(scaleButton);
        pt::click(mirrorUpButton);
        std::vector<std::string> shown;
        for (const pt::Box& b : pt::boxes()) shown.push_back(b.text);
        EXPECT_EQ(shown, (std::vector<std::string>{"Nothing selected to scale", "Nothing selected to mirror"}));
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_EQ(view::statusText, status);
        EXPECT_EQ(view::promptText, prompt);
        EXPECT_EQ(model::drawing.size(), entities);
        EXPECT_EQ(path::masterRecordCount, records);
        pt::clear_boxes();
    }
}

}  // namespace
