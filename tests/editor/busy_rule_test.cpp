// The busy rule: while a tool owns the mouse, every command that tests
// busyFlag shows the busy box and leaves the drawing as it was.
#include "edit_tools_fixture.h"

namespace edtest {
namespace {

using BusyRule = EditToolsTest;

TEST_F(BusyRule, CommandsRefuseWhileBusy) {
    const std::pair<const char*, void (*)()> commands[] = {
        {"delete", editor::on_Click_del_sel},
        {"reverse", editor::onClick_rev_cut},
        {"start point", editor::select_st_pt},
        {"order", editor::change_order},
        {"join", editor::on_Click_join},
        {"insert point", editor::on_Click_ins_knot},
    };
    const XYs square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (auto [name, command] : commands) {
        SCOPED_TRACE(name);
        model::drawing = {entity(1, square)};
        model::drawing[0][0].closed_flag = 1;
        select_all(1);
        model::selectedClosed = 1;
        editor::busyFlag = 1;
        platform::test::clear_boxes();
        command();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, kBusyText);
        EXPECT_EQ(boxes()[0].title, "Illogical action");
        EXPECT_EQ(xy_of(1), square);
        EXPECT_EQ(marked_points(), 5);
        EXPECT_EQ(editor::selectionActive, 1);
        EXPECT_EQ(editor::startPointMode, 0);
        EXPECT_EQ(editor::joinMode, 0);
        EXPECT_EQ(editor::insertPointMode, 0);
    }
}

}  // namespace
}  // namespace edtest
