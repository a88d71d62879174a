// The cutting path rebuilt by the handlers: a rebuild that stops early shows
// its notice as a box, once per new reason and again for a new drawing; one
// that does not shows nothing.
#include "support/program_fixture.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "platform/test_api.h"
#include "settings/settings_state.h"
#include "windows/path_notice.h"

#include <gtest/gtest.h>

namespace {

using platform::test::boxes;

class RebuildNotice : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        settings::resolutionX = settings::resolutionY = 1.0;
    }
    static void load(double x) {
        model::drawing = {{{1, 1, 1, 1}, {1, 2, x, 0}, {1, 3, 2, 2}}};
        windows::rebuild_buffer_and_show_notice();
    }
};

TEST_F(RebuildNotice, APointWithoutMachinePositionIsToldOnceInABox) {
    load(3e9);
    EXPECT_EQ(path::masterRecordCount, 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text.rfind("POINT OUT OF RANGE", 0), 0u);
    EXPECT_NE(boxes()[0].text.find("point 2"), std::string::npos);
    EXPECT_EQ(boxes()[0].style, 0x2030);

    // The same fault again: no second box.
    windows::rebuild_buffer_and_show_notice();
    EXPECT_EQ(boxes().size(), 1u);

    // A new drawing in the place of the last, with the same fault: told again.
    model::drawing = {{{1, 1, 5, 5}, {1, 2, 4e9, 0}}};
    windows::prepare_and_rebuild_new_drawing_showing_notice();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text.rfind("POINT OUT OF RANGE", 0), 0u);
}

TEST_F(RebuildNotice, AWholePathShowsNothing) {
    load(5);
    EXPECT_EQ(path::masterRecordCount, 3);
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
