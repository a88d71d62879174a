// The measuring tools: the distance between two picked points, and the
// segment under the pointer with its tolerance, its read-outs and its
// selection.
#include "reshape_fixture.h"

#include "settings/settings_state.h"

namespace edtest {
namespace {

namespace pt = platform::test;

using Measure = ReshapeToolTest;

// Driven by real pointer events.
TEST_F(Measure, TwoClicksReportTheDistanceBetweenThem) {
    show_windows();
    pt::click(handles::distanceButton);
    EXPECT_EQ(editor::measureMode, 1);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(view::statusText, "LENGTH MEASUREMENT - LMOUSE SELECT - RMOUSE EXIT  ");
    real_pick(10, 10);
    EXPECT_EQ(editor::measureMode, 2);
    EXPECT_EQ(view::statusText, "DISTANCE MEASUREMENT - PRESS THE SECOND POINT  ");
    // The band measures to where the cursor was drawn one move before: the
    // pointer passes (40, 50) on its way to the click at (41, 50).
    real_pick(41, 50);
    EXPECT_EQ(editor::measureMode, 0);
    EXPECT_EQ(view::promptText, " DISTANCE: 50.00 mm");
    EXPECT_EQ(view::statusText, kIdle);

    pt::click(handles::distanceButton);
    pick(10, 10);
    pick(10, 10);
    EXPECT_EQ(view::promptText, " DISTANCE: 0.00 mm");
}

TEST_F(Measure, TheDistanceSnapsToTheGridAndASnapSizeOfZeroBecomesOne) {
    set_view(10, 0, 0);
    settings::set_element(settings::kElemSnapOn, 1);
    settings::set_element(settings::kElemSnapSize, 0);
    pt::click(handles::distanceButton);
    pick(0, 0);
    move(10.4, 0);
    EXPECT_EQ(settings::element(settings::kElemSnapSize), 1);
    EXPECT_EQ(editor::mouseX, 10);
}

TEST_F(Measure, TheButtonsRefuseWhileBusy) {
    model::drawing = {entity(1, {{0, 0}, {10, 0}})};
    model::drawing[0][0].selected = 1;
    editor::busyFlag = 1;
    pt::click(handles::distanceButton);
    pt::click(handles::segmSelectButton);  // silently
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, kBusyText);
    EXPECT_EQ(editor::measureMode, 0);
    EXPECT_EQ(marked_points(), 1);
}

// The tolerance is 5 - viewScale mm, 0.3 when that is below 1; a pointer at
// the tolerance itself misses.
TEST_F(Measure, TheSegmentToleranceFollowsTheScale) {
    struct Case {
        double scale, tolerance;
    };
    for (Case c : {Case{0.5, 4.5}, Case{2, 3}, Case{4, 1}, Case{4.5, 0.3}}) {
        SCOPED_TRACE(c.scale);
        set_view(c.scale, 0, 0);
        model::drawing = {entity(1, {{0, 0}, {100, 0}})};
        editor::measureMode = editor::kMeasureSegmentHover;
        editor::mouseX = 0, editor::mouseY = c.tolerance * 0.99;
        editor::segment_hover();
        EXPECT_EQ(editor::hoverLength, 100);
        editor::mouseY = c.tolerance;
        editor::segment_hover();
        EXPECT_EQ(editor::hoverLength, 0);
    }
}

TEST_F(Measure, TheSegmentSearchPicksTheFirstSegmentInCuttingOrder) {
    model::drawing = {entity(1, {{0, 0}, {10, 0}, {10, 10}}),             // open
                      entity(2, {{50, 0}, {50, 0}, {60, 0}}),             // a duplicated point
                      entity(3, {{100, 0}, {110, 0}, {110, 10}, {100, 0}}),  // closed
                      entity(4, {{101, 1}, {121, 1}})};
    pt::click(handles::segmSelectButton);
    struct Case {
        double x, y;
        int entity, point;  // 0: nothing highlighted
    };
    const Case cases[] = {
        {10, 11, 0, 0},   // the open entity's last point only
        {10, 1, 1, 2},    // its middle point
        {50, 1, 0, 0},    // the zero-length segment: drawn, never kept
        {100, 1, 3, 1},   // entity 3's start, before entity 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        move(c.x, c.y);
        EXPECT_EQ(editor::hoverLength > 0, c.entity != 0);
        if (c.entity == 0) continue;
        EXPECT_EQ(editor::hoverSegment.entity, c.entity);
        EXPECT_EQ(editor::hoverSegment.point, c.point);
    }
}

TEST_F(Measure, AClickSelectsTheSegmentAndMarksItsEnds) {
    struct Case {
        XYs points;
        const char* prompt;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 10}, {30, 10}}, "SEGMENT: Length:14.14 Angle:45.00"},
        {{{10, 10}, {0, 0}, {30, 10}}, "SEGMENT: Length:14.14 Angle:225.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        model::drawing = {entity(1, {{500, 500}, {600, 500}}), entity(2, c.points)};
        model::drawing[0][0].selected = 1;
        pt::click(handles::segmSelectButton);
        EXPECT_EQ(view::statusText, "SEGMENT SELECTION ACTIV - LMOUSE SELECT - RMOUSE EXIT  ");
        EXPECT_EQ(marked_points(), 0);  // entering clears every mark
        pick(c.points[0].first + 1, c.points[0].second);
        EXPECT_EQ(view::promptText, c.prompt);
        EXPECT_EQ(editor::measureMode, 0);
        EXPECT_EQ(editor::hoverLength, 0);
        EXPECT_EQ(editor::selectionActive, 1);
        EXPECT_EQ(editor::selectedIndex, 2);
        EXPECT_EQ(model::drawing[1][0].selected + model::drawing[1][1].selected, 2);
        EXPECT_EQ(marked_points(), 2);
    }
}

TEST_F(Measure, TheRightButtonEndsSegmentMeasurementAndItsReadouts) {
    model::drawing = {entity(1, {{0, 0}, {100, 0}})};
    pt::click(handles::segmSelectButton);
    pick(200, 200);  // nothing under the pointer: the mode stays
    EXPECT_EQ(editor::measureMode, 4);
    move(1, 1);
    EXPECT_EQ(editor::hoverLength, 100);
    right();
    EXPECT_EQ(editor::measureMode, 0);
    EXPECT_EQ(editor::hoverLength, 0);
    EXPECT_EQ(view::statusText, kIdle);
    // The distance tool's right button in either state ends it.
    for (int clicks : {0, 1}) {
        pt::click(handles::distanceButton);
        if (clicks) pick(5, 5);
        right();
        EXPECT_EQ(editor::measureMode, 0);
    }
}

}  // namespace
}  // namespace edtest
