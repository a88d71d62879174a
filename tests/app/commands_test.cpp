// The main window's own commands in the started program: CLEAR BUFFER with
// its question, MINIMIZE and the web help page, clicked as the operator does.
#include "app/commands.h"
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "windows/handles.h"
#include "platform/test_api.h"
#include "settings/settings_state.h"
#include "support/drawing_builders.h"
#include "shown_program.h"
#include "view/view_state.h"

#include <gtest/gtest.h>

namespace {
using namespace handles;
namespace pt = platform::test;

class Commands : public apptest::ShownProgram {
protected:
    // Two contours with their cutting path, the first selected, one undo step
    // and a clone row kept.
    static void drawing_with_path() {
        using testsupport::XY;
        model::drawing = {testsupport::entity(1, std::vector<XY>{{10, 10}, {100, 10}, {100, 80}}),
                          testsupport::entity(2, std::vector<XY>{{200, 10}, {300, 60}})};
        path::rebuild_buffer();
        model::push_undo();
        model::cloneBuffer = model::drawing.front();
        model::selectionActive = 1;
        settings::machinePosX = 400;
        settings::machinePosY = 300;
        settings::machinePosZ = 7;
    }
    // A left click by real Qt mouse events in the middle of the button.
    static void press(Control button) {
        int x, y, w, h;
        platform::get_position(button, x, y, w, h);
        pt::send_mouse(button, platform::WM_LBUTTONDOWN, w / 2, h / 2);
        pt::send_mouse(button, platform::WM_LBUTTONUP, w / 2, h / 2);
    }
};

TEST_F(Commands, ClearBufferAsksAndAnythingButYesKeepsEverything) {
    drawing_with_path();
    view::promptText = " SOME PROMPT ";
    ASSERT_GT(path::masterRecordCount, 0);
    for (int answer : {platform::IDNO, platform::IDCANCEL}) {
        pt::clear_boxes();
        pt::queue_answer(answer);
        press(clearBufferButton);
        ASSERT_EQ(pt::boxes().size(), 1u);
        EXPECT_EQ(pt::boxes()[0].text, " Want's to clear DRAWING AREA ?  ");
        EXPECT_EQ(pt::boxes()[0].title, "CAUTION");
        EXPECT_EQ(pt::boxes()[0].style, 36);
        EXPECT_EQ(model::drawing.size(), 2u);
        EXPECT_EQ(model::undo_depth(), 1u);
        EXPECT_EQ(model::selectionActive, 1);
        EXPECT_EQ(view::promptText, " SOME PROMPT ");
        EXPECT_EQ(settings::machinePosX, 400);
    }
}

TEST_F(Commands, ClearBufferOnYesEmptiesDrawingPathUndoAndCloneBuffers) {
    drawing_with_path();
    pt::queue_answer(platform::IDYES);
    press(clearBufferButton);
    EXPECT_EQ(view::promptText, " DRAWING AREA CLEARED ");
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_EQ(model::undo_depth(), 0u);
    EXPECT_TRUE(model::cloneBuffer.empty());
    EXPECT_EQ(model::selectionActive, 0);
    EXPECT_EQ(path::masterRecordCount, 0);
    // The run starts from the beginning again; Z is kept.
    EXPECT_EQ(settings::machinePosX, 0);
    EXPECT_EQ(settings::machinePosY, 0);
    EXPECT_EQ(settings::machinePosZ, 7);

    // UNDO right after it finds nothing to put back.
    pt::clear_boxes();
    pt::click(undoButton);
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text, "Nothing to UNDO - undo buffer empty");
}

TEST_F(Commands, ClearBufferOnAnEmptyDrawingAndWithAToolArmed) {
    pt::queue_answer(platform::IDYES);
    pt::click(clearBufferButton);
    EXPECT_EQ(view::promptText, " DRAWING AREA CLEARED ");
    EXPECT_TRUE(model::drawing.empty());

    // The line tool stays armed.
    pt::click(lineButton);
    ASSERT_EQ(editor::lineMode, 1);
    drawing_with_path();
    pt::queue_answer(platform::IDYES);
    pt::click(clearBufferButton);
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_EQ(editor::lineMode, 1);
    EXPECT_EQ(editor::busyFlag, 1);
}

TEST_F(Commands, MinimizeShowsTheMainWindowMinimised) {
    EXPECT_FALSE(pt::minimised(mainWindow));
    press(minimizeButton);
    EXPECT_TRUE(pt::minimised(mainWindow));
}

TEST_F(Commands, WebHelpOpensTheAddressOfTheSettings) {
    press(webHelpButton);
    ASSERT_EQ(pt::opened_addresses().size(), 1u);
    EXPECT_EQ(pt::opened_addresses()[0], "https://example.org/kelvor/help");
    EXPECT_EQ(settings::webHelpAddress, settings::kWebHelpAddress);

    settings::webHelpAddress = "https://example.org/another/page?a=1&b=2";
    pt::click(webHelpButton);
    ASSERT_EQ(pt::opened_addresses().size(), 2u);
    EXPECT_EQ(pt::opened_addresses()[1], "https://example.org/another/page?a=1&b=2");
    EXPECT_TRUE(pt::boxes().empty()) << "nothing is reported";
}

}  // namespace
