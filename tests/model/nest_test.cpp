// Moving the drawing to the block start, and FINAL NEST with its lead-in.
#include "support/program_fixture.h"
#include "windows/handles.h"
#include "editor/editor.h"
#include "model/drawing.h"
#include "model/nest.h"
#include "model/queries.h"
#include "path/buffer.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view_state.h"

#include "support/drawing_builders.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using model::Entity;
using model::PointRow;

struct P {
    double x, y;
};

model::Entity entity(int no, const std::vector<P>& pts) { return testsupport::entity(no, pts); }

std::vector<P> points(const Entity& e) {
    std::vector<P> v;
    for (const PointRow& r : e) v.push_back({r.x, r.y});
    return v;
}

void expect_points(const Entity& e, const std::vector<P>& want, const char* what) {
    const auto got = points(e);
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << what << " point " << i + 1;
        EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << what << " point " << i + 1;
    }
}

class Placement : public ::testing::Test {
protected:
    void SetUp() override {
        platform::test::reset();
        platform::test::clear_boxes();
        kelvortest::reset_program();
        model::clear_undo();
        settings::resolutionX = settings::resolutionY = 0.025;
        settings::machineType = 1;
        settings::blockStart = 50;
    }
    void TearDown() override {
        handles::mainWindow = handles::xStartField = handles::yStartField = 0;
        model::drawing.clear();
    }
    void make_fields(const char* xs, const char* ys) {
        handles::mainWindow = platform::create(platform::Kind::Window, "", 0, 0, 0, 400, 300);
        handles::xStartField =
            platform::create(platform::Kind::EditField, xs, handles::mainWindow, 0, 0, 50, 20);
        handles::yStartField =
            platform::create(platform::Kind::EditField, ys, handles::mainWindow, 0, 30, 50, 20);
    }
};

TEST_F(Placement, ShiftToBlockStart) {
    struct Case {
        const char* what;
        std::vector<P> in, out;
    };
    const std::vector<Case> cases = {
        {"imported square", {{-20, 10}, {0, 10}, {0, 30}, {-20, 30}, {-20, 10}},
         {{55, 5}, {75, 5}, {75, 25}, {55, 25}, {55, 5}}},
        {"already in place", {{55, 5}, {60, 9}}, {{55, 5}, {60, 9}}},
        {"moved left and down", {{300, 200}, {310, 220}}, {{55, 5}, {65, 25}}},
        {"beyond any fixed start value", {{3000000, 2500000}, {3000010, 2500000}},
         {{55, 5}, {65, 5}}},
    };
    for (const Case& c : cases) {
        model::drawing = {entity(1, c.in)};
        model::shift_to_block_start(settings::blockStart);
        expect_points(model::drawing[0], c.out, c.what);
        EXPECT_DOUBLE_EQ(model::boundsMinX, c.in[0].x) << c.what;
    }
    model::drawing.clear();
    model::shift_to_block_start(settings::blockStart);
    EXPECT_TRUE(model::drawing.empty());
}

TEST_F(Placement, FinalNestMovesToTheStartFieldsWithALeadIn) {
    make_fields("100", "20");
    model::drawing = {entity(1, {{70, 10}, {90, 30}}), entity(2, {{60, 5}, {55, 8}, {60, 10}})};
    model::drawing[1][0].closed_flag = 1;
    model::drawing[1][0].selected = 1;
    path::rebuild_buffer();
    const model::Drawing before = model::drawing;
    view::viewScale = 2.0;
    view::viewOriginX = 300;

    editor::onClick_final_update();

    ASSERT_EQ(model::undo_depth(), 1u);
    const model::Drawing saved = model::snapshot_drawing(model::undoStack.back());
    ASSERT_EQ(saved.size(), before.size());
    expect_points(saved[1], points(before[1]), "undo snapshot");

    expect_points(model::drawing[0], {{115, 25}, {135, 45}}, "entity 1");
    expect_points(model::drawing[1], {{0, 20}, {105, 20}, {100, 23}, {105, 25}}, "entity 2");
    const PointRow& lead = model::drawing[1][0];
    EXPECT_EQ(lead.entity_no, 2);
    EXPECT_EQ(lead.closed_flag, 1);
    EXPECT_EQ(lead.selected, 1);
    for (std::size_t j = 0; j < model::drawing[1].size(); ++j)
        EXPECT_EQ(model::drawing[1][j].point_no, static_cast<int>(j + 1));
    EXPECT_EQ(model::boundsMinX, 55);
    EXPECT_EQ(model::boundsMinY, 5);

    // The path was prepared and rebuilt, and the home view shown.
    ASSERT_EQ(path::masterRecordCount, 6);
    EXPECT_EQ(path::masterBufferAddr[2].x_steps, 0);
    EXPECT_EQ(path::masterBufferAddr[2].y_steps, 800);
    EXPECT_EQ(path::masterBufferAddr[3].direction, 360);  // lead-in runs towards +X
    EXPECT_DOUBLE_EQ(view::viewScale, 0.61);
    EXPECT_DOUBLE_EQ(view::viewOriginX, 50);
    EXPECT_TRUE(platform::test::boxes().empty());
}

TEST_F(Placement, FinalNestFieldCases) {
    struct Case {
        const char* what;
        const char* xs;
        const char* ys;
        double minX, minY;
    };
    const Case cases[] = {
        {"letters count as 0", "abc", "12", 0, 12},
        {"both letters", "x", "y", 0, 0},
        {"number with trailing text", "7.5mm", " 3", 7.5, 3},
    };
    for (const Case& c : cases) {
        platform::test::reset();
        make_fields(c.xs, c.ys);
        model::drawing = {entity(1, {{70, 9}, {60, 5}, {80, 5}})};
        path::rebuild_buffer();
        editor::onClick_final_update();
        // The smallest point, now behind the lead-in, is where the fields say.
        ASSERT_EQ(model::drawing[0].size(), 4u) << c.what;
        EXPECT_DOUBLE_EQ(model::drawing[0][2].x, c.minX) << c.what;
        EXPECT_DOUBLE_EQ(model::drawing[0][2].y, c.minY) << c.what;
        EXPECT_EQ(model::drawing[0][0].x, 0) << c.what;
        EXPECT_DOUBLE_EQ(model::drawing[0][0].y, c.minY + 4) << c.what;
    }
}

TEST_F(Placement, FinalNestLeadInGoesToTheFirstEntityAtTheSmallestX) {
    make_fields("10", "0");
    model::drawing = {entity(1, {{30, 9}, {40, 9}}), entity(2, {{20, 4}, {25, 4}}),
                      entity(3, {{20, 0}, {22, 1}})};
    path::rebuild_buffer();
    editor::onClick_final_update();
    EXPECT_EQ(model::drawing[0].size(), 2u);
    ASSERT_EQ(model::drawing[1].size(), 3u);
    EXPECT_EQ(model::drawing[2].size(), 2u);
    expect_points(model::drawing[1], {{0, 4}, {10, 4}, {15, 4}}, "entity 2");
}

TEST_F(Placement, FinalNestOnADrawingBeyondAnyFixedStartValue) {
    make_fields("100", "20");
    model::drawing = {entity(1, {{30000, 25000}, {30010, 25000}}),
                      entity(2, {{25000, 21000}, {25005, 21000}})};
    path::rebuild_buffer();
    editor::onClick_final_update();
    expect_points(model::drawing[0], {{5100, 4020}, {5110, 4020}}, "entity 1");
    expect_points(model::drawing[1], {{0, 20}, {100, 20}, {105, 20}}, "entity 2");
}

TEST_F(Placement, FinalNestPressedAgain) {
    make_fields("10", "0");
    model::drawing = {entity(1, {{60, 5}, {80, 5}})};
    path::rebuild_buffer();
    editor::onClick_final_update();
    expect_points(model::drawing[0], {{0, 0}, {10, 0}, {30, 0}}, "first press");
    // The old lead-in is now the smallest x: everything moves by X-Start once
    // more and a new lead-in goes in front.
    editor::onClick_final_update();
    expect_points(model::drawing[0], {{0, 0}, {10, 0}, {20, 0}, {40, 0}}, "second press");
    // With X-Start 0 the new lead-in repeats the old one and is dropped.
    platform::set_text(handles::xStartField, "0");
    editor::onClick_final_update();
    expect_points(model::drawing[0], {{0, 0}, {10, 0}, {20, 0}, {40, 0}}, "third press");
    EXPECT_EQ(model::undo_depth(), 3u);
    // Undo gives back the drawing from before the last press.
    expect_points(model::snapshot_drawing(model::undoStack.front())[0], {{60, 5}, {80, 5}},
                  "first snapshot");
}

TEST_F(Placement, FinalNestRefusals) {
    make_fields("100", "20");
    editor::onClick_final_update();
    ASSERT_EQ(platform::test::boxes().size(), 1u);
    EXPECT_EQ(platform::test::boxes()[0].text, "DRAWING AREA EMPTY, THERE IS NO OBJECT FOR NESTING");
    EXPECT_EQ(platform::test::boxes()[0].title, "Info ");
    EXPECT_EQ(platform::test::boxes()[0].style, 0x2030);
    EXPECT_EQ(model::undo_depth(), 0u);

    // A drawing whose cutting path has not been built yet: nothing happens.
    model::drawing = {entity(1, {{60, 5}, {80, 5}})};
    editor::onClick_final_update();
    expect_points(model::drawing[0], {{60, 5}, {80, 5}}, "unbuilt");
    EXPECT_EQ(model::undo_depth(), 0u);
    EXPECT_EQ(platform::test::boxes().size(), 1u);
}

}  // namespace
