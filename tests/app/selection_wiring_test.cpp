// SELECT, MOVE and COPY in the started program, clicked by real mouse events:
// each button reaches its own handler.
#include "support/program_fixture.h"
#include "editor/editor_state.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

namespace {
namespace pt = platform::test;

class SelectionWiring : public kelvortest::ProgramTest {};

TEST_F(SelectionWiring, EachButtonReachesItsHandler) {
    ASSERT_TRUE(kelvortest::start_program());
    platform::open_window(handles::mainWindow, 3);
    platform::do_events();
    struct Case { platform::Control button; const char* text; };
    const Case cases[] = {
        {handles::selectButton, "NO ANY ENTITY TO SELECT"},
        {handles::moveButton, "Nothing selected to move"},
        {handles::copyButton, "Nothing selected to copy"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        pt::clear_boxes();
        pt::send_click(k.button);
        ASSERT_EQ(pt::boxes().size(), 1u);
        EXPECT_EQ(pt::boxes()[0].text, k.text);
        EXPECT_EQ(pt::boxes()[0].title, "Info message");
    }
    EXPECT_EQ(editor::busyFlag, 0);
}

}  // namespace
