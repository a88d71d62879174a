// The join tool: arming, the four cases with their prompts and boxes, the
// tolerances, the selection after a join, undo, and the right button.
#include "edit_tools_fixture.h"

#include <cmath>

namespace edtest {
namespace {

class Join : public EditToolsTest {
protected:
    static void join_button() { platform::test::click(handles::joinButton); }
    // Entities far from each other and from the clicks, numbered 1..n.
    static void filler(int n) {
        model::drawing.clear();
        for (int i = 1; i <= n; ++i)
            model::drawing.push_back(entity(i, {{500.0 + 20 * i, 500}, {500.0 + 20 * i, 520}}));
    }
    static void put(int position, XYs xy) { model::drawing.at(position - 1) = entity(position, xy); }
};

TEST_F(Join, ArmingAndTheRightButton) {
    join_button();
    EXPECT_EQ(editor::joinMode, 1);
    EXPECT_EQ(editor::busyFlag, 1);
    EXPECT_EQ(view::statusText, " JOIN MODE - LMOUSE TO JOINING POINT OR RIGHT MOUSE TO END ");
    EXPECT_EQ(view::statusColor, rgb(0, 128, 255));
    join_button();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, kBusyText);
    right();
    EXPECT_EQ(editor::joinMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(view::statusText, kIdle);
}

// Entity 3 ends at (100, 50), entity 7 starts at (103, 50); a click at
// (101, 50) joins them, through real Qt events.
TEST_F(Join, EndToStartJoinsTwoEntitiesThroughQt) {
    show_windows();
    filler(8);
    put(3, {{60, 50}, {80, 60}, {100, 50}});
    put(7, {{103, 50}, {120, 40}, {140, 50}});
    path::prepare_path();
    platform::test::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, 5, 5);
    platform::test::click(handles::joinButton);
    qt_click(101, 50);
    ASSERT_EQ(model::drawing.size(), 7u);
    EXPECT_EQ(xy_of(3), (XYs{{60, 50}, {80, 60}, {100, 50}, {120, 40}, {140, 50}}));
    EXPECT_EQ(xy_of(7)[0].first, 500 + 20 * 8) << "the entities after the removed one moved up";
    EXPECT_TRUE(numbered());
    EXPECT_EQ(view::promptText, " OBJECTS 3 AND 7 JOINED, INSERTED GAP: 3.00");
    EXPECT_EQ(model::undo_depth(), 1u);
    EXPECT_EQ(editor::joinMode, 1) << "the tool stays armed";
    // The join point is now inside the joined entity: nothing to join there.
    qt_click(101, 50);
    EXPECT_EQ(view::promptText, "NOTHING FOUND TO JOIN IN SELECTED AREA ");
    EXPECT_EQ(model::undo_depth(), 1u);
    // Undo (after the right button ends the tool) brings both back.
    qt_right();
    undo_button();
    ASSERT_EQ(model::drawing.size(), 8u);
    EXPECT_EQ(xy_of(7), (XYs{{103, 50}, {120, 40}, {140, 50}}));
}

TEST_F(Join, TwoStartsOrTwoEndsMeetingAtOnePoint) {
    filler(2);
    put(1, {{50, 50}, {0, 50}});  // both start at (50, 50)
    put(2, {{50, 50}, {50, 0}});
    join_button();
    settle_click(50, 50);
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{0, 50}, {50, 50}, {50, 0}}));
    EXPECT_EQ(view::promptText, " OBJECTS 2 AND 1 JOINED, INSERTED GAP: 0.00");

    filler(2);
    put(1, {{0, 0}, {50, 50}});
    put(2, {{100, 0}, {50, 50}});
    settle_click(50, 50);
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {50, 50}, {100, 0}})) << "ends at the second entity's start";
    EXPECT_EQ(view::promptText, " OBJECTS 1 AND 2 JOINED, INSERTED GAP: 0.00");
    EXPECT_TRUE(numbered());
}

TEST_F(Join, TwoEndsApartLeaveOutTheSecondEntitysLastPoint) {
    filler(2);
    put(1, {{0, 0}, {48, 50}});
    put(2, {{100, 0}, {80, 30}, {52, 50}});
    join_button();
    settle_click(50, 50);
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {48, 50}, {80, 30}, {100, 0}}));
    EXPECT_EQ(view::promptText, " OBJECTS 1 AND 2 JOINED, INSERTED GAP: 4.00");
}

TEST_F(Join, ClosingOneEntity) {
    // Start 1 mm, end 8 mm from the click.
    filler(1);
    put(1, {{101, 100}, {150, 150}, {100, 108}});
    join_button();
    settle_click(100, 100);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "THERE IS DISTANCE OF: 8.06 mm BETWEEN OBJECT\nLAST POINT WILL BE REALOCATED ");
    EXPECT_EQ(boxes()[0].title, "Warning");
    EXPECT_EQ(boxes()[0].style, platform::kStyleNotice);
    EXPECT_EQ(xy_of(1), (XYs{{101, 100}, {150, 150}, {101, 100}}));
    EXPECT_TRUE(numbered());
    EXPECT_EQ(view::promptText, " OBJECTS 1 AND 1 JOINED, INSERTED GAP: 8.06");
    EXPECT_EQ(model::undo_depth(), 1u);
    // Now it is closed: the box says so, the status goes idle, the tool stays.
    settle_click(100, 100);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "OBJECT ALREADY CLOSED ");
    EXPECT_EQ(boxes()[1].title, "WARNING");
    EXPECT_EQ(view::statusText, kIdle);
    EXPECT_EQ(editor::joinMode, 1);
    EXPECT_EQ(model::undo_depth(), 2u);
    EXPECT_EQ(xy_of(1), (XYs{{101, 100}, {150, 150}, {101, 100}}));
}

// Both limits are strict: an end 10 mm away is not near, 9.99 mm is; a start
// 2.5 mm away is not near. One near end alone is too far to join.
TEST_F(Join, Tolerances) {
    const std::pair<XYs, const char*> cases[] = {
        {{{300, 300}, {109.99, 100}}, "TOO LONG DISTANCE TO JOIN IN SELECTED AREA "},
        {{{300, 300}, {110, 100}}, "NOTHING FOUND TO JOIN IN SELECTED AREA "},
        {{{102.49, 100}, {300, 300}}, "TOO LONG DISTANCE TO JOIN IN SELECTED AREA "},
        {{{102.5, 100}, {300, 300}}, "NOTHING FOUND TO JOIN IN SELECTED AREA "},
    };
    join_button();
    for (const auto& [xy, prompt] : cases) {
        SCOPED_TRACE(prompt);
        filler(1);
        put(1, xy);
        settle_click(100, 100);
        EXPECT_EQ(view::promptText, prompt);
        EXPECT_EQ(xy_of(1), xy);
        EXPECT_EQ(model::undo_depth(), 0u);
    }
}

// A join that removes an entity keeps the selection on the entity it named
// (or on the joined one), so the commands that act on it find the right one.
TEST_F(Join, TheSelectionFollowsTheJoin) {
    // The ending entity first, then the starting one first; each selected in turn.
    for (bool endFirst : {true, false}) {
        for (int selected : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << endFirst << " " << selected);
            filler(3);
            put(endFirst ? 1 : 2, {{0, 0}, {100, 50}});
            put(endFirst ? 2 : 1, {{103, 50}, {150, 0}});
            select_all(selected);
            const bool joinedOne = selected != 3;
            const XYs before = xy_of(selected);
            editor::joinMode = 0;
            editor::busyFlag = 0;
            join_button();
            settle_click(101, 50);
            ASSERT_EQ(model::drawing.size(), 2u);
            EXPECT_EQ(editor::selectedIndex, joinedOne ? 1 : 2);
            if (joinedOne) {
                EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {100, 50}, {150, 0}}));
            } else {
                EXPECT_EQ(xy_of(2), before);
            }
            // The right button ends the tool and the selection quietly.
            right();
            EXPECT_EQ(editor::busyFlag, 0);
            EXPECT_EQ(editor::selectionActive, 0);
            EXPECT_TRUE(boxes().empty());
        }
    }
}

// The cursor labels of both tools replace the position label: the pixels a
// move leaves right of the pointer equal the expected lines written at the
// label place on a clean copy of the back buffer.
TEST_F(Join, JoinAndInsertPointLabels) {
    struct Case {
        void (*arm)();
        std::vector<std::pair<int, const char*>> lines;  // offset below the label place, text
    };
    const Case cases[] = {
        {[] { platform::test::click(handles::joinButton); }, {{15, "JOIN TWO OBJECT "}}},
        {[] { platform::test::click(handles::insertPointButton); },
         {{0, "SELECT POSITION "}, {15, "TO INSERT NEW POINT"}}},
    };
    const int x = 400, y = 400;
    for (const Case& c : cases) {
        model::drawing = {entity(1, {{0, 0}, {10, 0}})};
        select_all(1);
        c.arm();
        move_px(x, y);
        move_px(x, y);
        auto grab = [&] {
            std::vector<platform::Colour> px;
            for (int r = y - 45; r < y; ++r)
                for (int q = x + 28; q < 1700; ++q) px.push_back(platform::get_pixel(handles::canvas, q, r));
            return px;
        };
        const std::vector<platform::Colour> shown = grab();
        const platform::Control s = handles::canvas;
        platform::copy_pixmap(s, 0, 0, handles::canvasPixmap);
        platform::set_text_color(s, rgb(0, 128, 255));
        for (auto [dy, text] : c.lines) {
            platform::set_pen_pos(s, x + 28, y - 40 + dy);
            platform::draw_text(s, text);
        }
        EXPECT_TRUE(grab() == shown);
        right();
        editor::joinMode = 0;
    }
}

}  // namespace
}  // namespace edtest
