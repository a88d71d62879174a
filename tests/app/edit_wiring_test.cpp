// JOIN, INSERT POINT, the four clone buttons and the order dialog's buttons
// reach their handlers, clicked by real mouse events, once start-up has built
// and wired the main window.
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "model/queries.h"
#include "model/undo_stack.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace pt = platform::test;

class EditWiring : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        kelvortest::ProgramTest::SetUp();
        ASSERT_TRUE(kelvortest::start_program());
        platform::open_window(handles::mainWindow, 3);
        platform::do_events();
        // Two closed 10 x 10 squares; the first one selected.
        model::drawing.clear();
        for (int e = 1; e <= 2; ++e) {
            model::Entity sq;
            const double x0 = 100.0 * (e - 1);
            int k = 0;
            for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}, {0., 0.}})
                sq.push_back(model::PointRow{e, ++k, x0 + x, y, 0, 0, e == 1 ? 1 : 0});
            model::drawing.push_back(sq);
        }
        model::selectionActive = 1;
        model::selectedIndex = 1;
        model::selectedClosed = 1;
        model::selection_bounds();
    }
    // A press and release of the left button in the middle of `button`, as
    // real Qt events.
    static void press(platform::Control button) { pt::send_click(button); }
};

TEST_F(EditWiring, CloneButtonsUseTheGroupsFields) {
    EXPECT_EQ(platform::get_text(handles::spaceRightField), "0");
    EXPECT_EQ(platform::get_text(handles::pcsUpField), "1");
    press(handles::cloneUpNcButton);
    EXPECT_EQ(model::drawing.size(), 3u);
    platform::set_text(handles::pcsRightField, "2");
    press(handles::cloneRightNcButton);
    EXPECT_EQ(model::drawing.size(), 5u);
    press(handles::cloneUpButton);
    press(handles::cloneRightButton);
    EXPECT_GT(model::drawing[0].size(), 5u);
    EXPECT_EQ(model::undo_depth(), 4u);
}

TEST_F(EditWiring, JoinInsertPointAndOrder) {
    press(handles::joinButton);
    EXPECT_EQ(editor::joinMode, 1);
    press(handles::insertPointButton);
    EXPECT_EQ(pt::boxes().size(), 1u) << "busy";
    editor::joinMode = 0;
    editor::busyFlag = 0;
    press(handles::insertPointButton);
    EXPECT_EQ(editor::insertPointMode, 1);
    editor::insertPointMode = 0;
    editor::busyFlag = 0;
    press(handles::reorderButton);
    EXPECT_TRUE(platform::is_visible(handles::orderWindow));
    platform::set_text(handles::orderNumberField, "2");
    press(handles::orderAcceptButton);
    EXPECT_FALSE(platform::is_visible(handles::orderWindow));
    EXPECT_EQ(model::drawing[1][0].x, 0);
}

// An order number typed beyond the int range is refused like any other
// number outside the drawing, and the dialog stays open for another try.
TEST_F(EditWiring, OrderNumberBeyondTheIntRangeIsRefused) {
    press(handles::reorderButton);
    ASSERT_TRUE(platform::is_visible(handles::orderWindow));
    for (const char* typed : {"99999999999", "4294967297", "-99999999999"}) {
        SCOPED_TRACE(typed);
        pt::clear_boxes();
        platform::set_text(handles::orderNumberField, "");
        pt::send_text(handles::orderNumberField, typed);
        press(handles::orderAcceptButton);
        ASSERT_EQ(pt::boxes().size(), 1u);
        EXPECT_EQ(pt::boxes()[0].text, "OUT OF RANGE - VALUE BETWEEN 1 AND 2 EXPECTED\nTRY AGAIN");
        EXPECT_TRUE(platform::is_visible(handles::orderWindow));
        EXPECT_EQ(model::drawing[0][0].x, 0);
    }
}

}  // namespace
