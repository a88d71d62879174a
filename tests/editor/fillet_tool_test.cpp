// The fillet tool: arming and its refusals, an inner and a start corner, the
// ends of an open polyline, a radius clamped to the shorter segment, a radius
// that is no number, and UNDO after a fillet.
#include "reshape_fixture.h"

#include "settings/settings_state.h"

#include <cmath>

namespace edtest {
namespace {

namespace pt = platform::test;

constexpr platform::Colour kSelectedSegment = rgb(0, 255, 255);
constexpr platform::Colour kEntityOneSegment = rgb(255, 255, 0);
constexpr platform::Colour kMarkedFirstSegment = rgb(0, 128, 255);
constexpr platform::Colour kFirstSegment = rgb(255, 0, 0);

class Fillet : public ReshapeToolTest {
protected:
    static platform::Colour screen_at(double x, double y) { return platform::get_pixel(handles::canvas, col(x), row(y)); }
    static std::vector<int> record_flags() {
        std::vector<int> out;
        for (int i = 0; i < path::masterRecordCount; ++i) out.push_back(record(i).flag);
        return out;
    }
    static void arm(const char* radius) {
        platform::set_text(handles::filletRadiusField, radius);
        pt::click(handles::filletButton);
    }
};

TEST_F(Fillet, TheButtonRefusesWithoutSelectionAndWhileBusy) {
    model::drawing = {entity(1, {{0, 0}, {10, 0}, {10, 10}})};
    pt::click(handles::filletButton);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "NO ANY ENTITY TO SELECT");
    EXPECT_EQ(boxes()[0].title, "Info message");
    EXPECT_EQ(boxes()[0].style, platform::kStyleNotice);
    EXPECT_EQ(editor::filletMode, 0);

    select_all(1);
    editor::busyFlag = 1;
    pt::click(handles::filletButton);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, kBusyText);
    EXPECT_EQ(editor::filletMode, 0);

    editor::busyFlag = 0;
    pt::click(handles::filletButton);
    EXPECT_EQ(editor::filletMode, 1);
    EXPECT_EQ(editor::busyFlag, 0);  // other tools may still be started
    EXPECT_EQ(view::statusText, " FILLET SELECTION MODE - LMOUSE TO POINT RMOUSE TO EXIT   ");
}

// Driven by real pointer events: the label shows the field's radius and
// stores it, the click rounds the corner nearest the pointer.
TEST_F(Fillet, AnInnerCornerBecomesAnArcStartingOnTheSegmentFromThePreviousCorner) {
    show_windows();
    selected_rectangle();
    arm("10");
    const std::size_t undo = model::undoStack.size();
    real_pick(97, 4);  // nearest (100, 0)
    EXPECT_DOUBLE_EQ(settings::element(settings::kElemFilletRadius), 10);
    const model::Entity& e = model::drawing.at(0);
    const std::size_t arcPoints = model::filletArc.size();
    ASSERT_GT(arcPoints, 2u);
    EXPECT_EQ(e.size(), 5 + arcPoints - 1);
    EXPECT_NEAR(e[1].x, 90, 0.005);  // first arc point on the segment from (0, 0)
    EXPECT_NEAR(e[1].y, 0, 0.005);
    EXPECT_NEAR(e[arcPoints].x, 100, 0.005);
    EXPECT_NEAR(e[arcPoints].y, 10, 0.005);
    for (std::size_t k = 1; k <= arcPoints; ++k)
        EXPECT_NEAR(std::hypot(e[k].x - 90, e[k].y - 10), 10, 0.01);
    EXPECT_EQ(e.front().closed_flag, 1);
    EXPECT_TRUE(numbered());
    EXPECT_EQ(marked_points(), static_cast<int>(e.size()));
    EXPECT_EQ(model::undoStack.size(), undo + 1);
    EXPECT_EQ(view::promptText, " FILLET CREATED WITH RADIUS : 10.00 mm");
    EXPECT_EQ(editor::filletMode, 1);  // ready for the next corner
}

TEST_F(Fillet, TheStartCornerOfAClosedContourMovesItsStartToTheArc) {
    selected_rectangle();
    arm("10");
    pick(-300, -300);  // far away: still the nearest corner, (0, 0)
    const model::Entity& e = model::drawing.at(0);
    EXPECT_NEAR(e.front().x, 0, 0.005);
    EXPECT_NEAR(e.front().y, 10, 0.005);
    EXPECT_EQ(e.front().x, e.back().x);
    EXPECT_EQ(e.front().y, e.back().y);
    EXPECT_EQ(e.front().closed_flag, 1);
    for (const auto& p : e) EXPECT_FALSE(p.x == 0 && p.y == 0);
    EXPECT_EQ(e.size(), model::filletArc.size() + 3 + 1);
    EXPECT_TRUE(numbered());
}

// The ends of an open polyline have no corner; nor has the closing point of
// an entity flagged closed whose last point is not its first: the tool ends
// and the selection is dropped, the snapshot of the click stays. The drawing
// area shows it at once: the entity in its own colours (its first segment
// red, the next in entity 1's yellow) instead of the selection's, and no
// record of the cutting path carries the mark. Real pointer events, at 4
// pixels a millimetre from (100, 100), clear of the pointer's label.
TEST_F(Fillet, AnEndPointIsRefusedAndEndsTheTool) {
    struct Case {
        const char* name;
        XYs points;
        int closed;
        double x, y;
    };
    const Case cases[] = {
        {"open, first point", {{0, 0}, {50, 0}, {50, 50}}, 0, 1, 1},
        {"open, last point", {{0, 0}, {50, 0}, {50, 50}}, 0, 49, 49},
        {"flagged closed, last point", {{0, 0}, {50, 0}, {50, 50}, {0, 50}}, 1, 1, 49},
        {"a single point", {{5, 5}}, 1, 5, 5},
    };
    show_windows();
    set_view(4, 100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pt::clear_boxes();
        model::drawing = {entity(1, c.points)};
        select_all(1);
        model::selectedClosed = c.closed;
        path::prepare_path();
        path::rebuild_buffer();
        paint();
        const bool segments = c.points.size() > 2;
        if (segments) {
            ASSERT_EQ(screen_at(25, 0), kMarkedFirstSegment);
            ASSERT_EQ(screen_at(50, 25), kSelectedSegment);
        }
        ASSERT_EQ(record_flags(), std::vector<int>(c.points.size(), 1));
        arm("10");
        const std::size_t undo = model::undoStack.size();
        real_pick(c.x, c.y);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "NOT POSSIBLE TO MAKE FILET ON FIRST OR LAST POINT IN OPEN POLYLINE");
        EXPECT_EQ(boxes()[0].title, "FAULT ACTION");
        EXPECT_EQ(xy_of(1), c.points);
        EXPECT_EQ(editor::filletMode, 0);
        EXPECT_EQ(editor::selectionActive, 0);
        EXPECT_EQ(marked_points(), 0);
        EXPECT_EQ(view::statusText, kIdle);
        EXPECT_EQ(model::undoStack.size(), undo + 1);
        EXPECT_EQ(record_flags(), std::vector<int>(c.points.size(), 0));
        if (segments) {
            EXPECT_EQ(screen_at(25, 0), kFirstSegment);
            EXPECT_EQ(screen_at(50, 25), kEntityOneSegment);
        }
    }
}

TEST_F(Fillet, ARadiusTooLargeIsClampedToTheShorterSegment) {
    selected_rectangle();
    arm("80");
    pick(100, 0);
    const model::Entity& e = model::drawing.at(0);
    const std::size_t arcPoints = model::filletArc.size();
    EXPECT_NEAR(e[arcPoints].x, 100, 0.005);  // the arc ends at (100, 50)
    EXPECT_NEAR(e[arcPoints].y, 50, 0.005);
    EXPECT_EQ(view::promptText, " FILLET CREATED WITH RADIUS : 50.00 mm");
}

TEST_F(Fillet, AnEmptyRadiusIsRefusedAndTheToolStaysOn) {
    selected_rectangle();
    arm("");
    move(100, 0);
    // No fillet has a radius of 0: the stored radius stays for the next start.
    EXPECT_DOUBLE_EQ(settings::element(settings::kElemFilletRadius), 100000);
    const XYs before = xy_of(1);
    const std::size_t undo = model::undoStack.size();
    pick(100, 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "IT IS NOT POSSIBLE TO CREATE FILLET AT THE GIVEN POSITION");
    EXPECT_EQ(xy_of(1), before);
    EXPECT_EQ(editor::filletMode, 1);
    EXPECT_EQ(model::undoStack.size(), undo + 1);
    // UNDO takes back the refused click's snapshot: the drawing stays.
    undo_button();
    EXPECT_EQ(xy_of(1), before);
    EXPECT_EQ(editor::filletMode, 0);
}

TEST_F(Fillet, ARadiusNoFilletCanHaveIsRefusedAndNotStored) {
    for (const char* radius : {"-5", "0", "1e400", "abc"}) {
        SCOPED_TRACE(radius);
        SetUp();
        selected_rectangle();
        arm(radius);
        move(100, 0);
        const XYs before = xy_of(1);
        pick(100, 0);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "IT IS NOT POSSIBLE TO CREATE FILLET AT THE GIVEN POSITION");
        EXPECT_EQ(xy_of(1), before);
        EXPECT_DOUBLE_EQ(settings::element(settings::kElemFilletRadius), 100000);
    }
    // A radius a fillet can have is kept for the next start.
    arm("10");
    move(100, 0);
    EXPECT_DOUBLE_EQ(settings::element(settings::kElemFilletRadius), 10);
}

TEST_F(Fillet, UndoRestoresTheCornerAndTheRightButtonEndsTheTool) {
    selected_rectangle();
    const XYs before = xy_of(1);
    arm("10");
    pick(100, 50);
    EXPECT_NE(xy_of(1), before);
    undo_button();
    EXPECT_EQ(xy_of(1), before);

    select_all(1);
    arm("10");
    right();
    EXPECT_EQ(editor::filletMode, 0);
    EXPECT_EQ(editor::selectionActive, 0);
    EXPECT_EQ(marked_points(), 0);
    pick(100, 50);
    EXPECT_EQ(xy_of(1), before);
}

}  // namespace
}  // namespace edtest
