// The busy rule: while a tool owns the mouse, every command that tests
// busyFlag shows the busy box and leaves the drawing as it was.
#include "reshape_fixture.h"

#include "editor/calculators.h"

namespace edtest {
namespace {

using BusyRule = ReshapeToolTest;

// Each of the 19 commands runs on the same starting state, with busyFlag set by hand and no tool
// armed. Each must show exactly one busy box and leave the drawing, the five marked points and the
// flags as they were.
TEST_F(BusyRule, CommandsRefuseWhileBusy) {
    const std::pair<const char*, void (*)()> commands[] = {
        {"line", editor::on_Click_but_ip_line},
        {"arc 1", editor::on_Click_but_ip_arc1},
        {"circle", editor::on_Click_but_ip_tube},
        {"rectangle", editor::on_Click_but_ip_recta},
        {"spline", editor::on_Click_but_ip_spline},
        {"delete", editor::on_Click_del_sel},
        {"reverse", editor::onClick_rev_cut},
        {"start point", editor::select_st_pt},
        {"order", editor::change_order},
        {"undo", editor::onClick_undobuff},
        {"fillet", editor::on_but_filleter},
        {"scale", editor::onclick_scale_dn},
        {"distance", editor::measure2},
        {"rectangles", editor::on_Click_but_cube},
        {"select", editor::sel_com_ent},
        {"move", editor::on_Click_move},
        {"copy", editor::on_Click_copy},
        {"join", editor::on_Click_join},
        {"insert point", editor::on_Click_ins_knot},
    };
    const XYs square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (auto [name, command] : commands) {
        SCOPED_TRACE(name);
        model::drawing = {entity(1, square), entity(2, {{50, 0}, {60, 0}})};
        // With the closed flag on entity 1's first record and selectedClosed set, commands that
        // look at a closed selection have one to act on.
        model::drawing[0][0].closed_flag = 1;
        select_all(1);
        model::selectedClosed = 1;
        editor::busyFlag = 1;
        platform::test::clear_boxes();
        // The command is called directly as its handler, not through a button.
        command();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, kBusyText);
        EXPECT_EQ(boxes()[0].title, "Illogical action");
        ASSERT_EQ(model::drawing.size(), 2u);
        EXPECT_EQ(xy_of(1), square);
        EXPECT_EQ(marked_points(), 5);
        EXPECT_EQ(editor::selectionActive, 1);
        EXPECT_EQ(editor::busyFlag, 1);
        // All fourteen mode flags start at 0 here. Any flag that is nonzero afterwards means the
        // command armed its tool despite the busy rule.
        for (int mode : {editor::lineMode, editor::arc1Mode, editor::circleMode, editor::rectangleMode,
                         editor::startPointMode, editor::filletMode, editor::scaleToolMode, editor::measureMode,
                         editor::selectMode, editor::moveMode, editor::copyMode, editor::joinMode,
                         editor::insertPointMode, editor::splineMode})
            EXPECT_EQ(mode, 0);
    }
}

}  // namespace
}  // namespace edtest
