// FLIP VERTICAL, FLIP HORIZONTAL, MIRROR UP and MIRROR RIGHT.
#include "commands_fixture.h"

#include <cmath>
#include <cstddef>

namespace edtest {
namespace {

using FlipMirror = CommandTest;

// An open three-point hook whose points span x 0..10 and y 0..5; the flip cases reflect it inside
// that span.
const XYs kHook{{0, 0}, {10, 0}, {10, 5}};
// A closed rectangle spanning x 10..30 and y 10..20, its last point repeating its first.
const XYs kRect{{10, 10}, {30, 10}, {30, 20}, {10, 20}, {10, 10}};

// One flip case: the button clicked through the test click, the entity's points before it, and the
// points expected after it.
struct FlipCase {
    const char* name;
    handles::Control* button;
    XYs source;
    XYs result;
};

// A flip reflects the points inside the entity's own span and keeps their order: vertically y
// becomes ymin + ymax - y, so the hook's (0, 0) goes to (0, 5); the negative case spans x
// -30..-10, so x becomes -40 - x and -30 maps to -10.
TEST_F(FlipMirror, FlipsInPlace) {
    // The zero-width case has equal xmin and xmax, so only the vertical reflection moves anything.
    const FlipCase cases[] = {
        {"vertical", &handles::flipVerticalButton, kHook, {{0, 5}, {10, 5}, {10, 0}}},
        {"horizontal", &handles::flipHorizontalButton, kHook, {{10, 0}, {0, 0}, {0, 5}}},
        // A vertical line flipped upside down, and a shape at negative coordinates.
        {"zero width", &handles::flipVerticalButton, {{-4, -2}, {-4, 6}}, {{-4, 6}, {-4, -2}}},
        {"negative", &handles::flipHorizontalButton, {{-30, -1}, {-10, -1}, {-10, -9}},
         {{-10, -1}, {-30, -1}, {-30, -9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model::drawing = {entity(1, c.source)};
        select_all(1);
        // The undo stack is emptied first, so a depth of exactly 1 shows that each flip pushes one
        // snapshot.
        model::clear_undo();
        platform::test::click(*c.button);
        EXPECT_EQ(xy_of(1), c.result);
        EXPECT_EQ(model::undo_depth(), 1u);
        // Every point stays marked and the selection stays on after the flip.
        EXPECT_EQ(marked_points(), static_cast<int>(c.source.size()));
        EXPECT_EQ(editor::selectionActive, 1);
    }
}

// Every coordinate is a short binary fraction, so two reflections in double precision round
// nowhere and exact equality can be asserted.
TEST_F(FlipMirror, FlipTwiceRestoresExactly) {
    // These values are not on any grid, so this also shows that nothing is snapped during the
    // flip.
    const XYs odd{{0.5, 0.25}, {7.75, 1.875}, {3.125, 12.625}};
    model::drawing = {entity(1, odd)};
    select_all(1);
    editor::on_Click_but_flip_vert();
    editor::on_Click_but_flip_vert();
    EXPECT_EQ(xy_of(1), odd);
}

// A mirror leaves the source alone and appends a reflected copy 3 mm past its far edge: up maps y
// to 2 * 20 + 3 - y (10 goes to 33), right maps x to 2 * 30 + 3 - x (10 goes to 53).
TEST_F(FlipMirror, MirrorCopiesAboveAndRight) {
    struct Case {
        handles::Control* button;
        XYs copy;
    } cases[] = {
        {&handles::mirrorUpButton, {{10, 33}, {30, 33}, {30, 23}, {10, 23}, {10, 33}}},
        {&handles::mirrorRightButton, {{53, 10}, {33, 10}, {33, 20}, {53, 20}, {53, 10}}},
    };
    for (const auto& c : cases) {
        // The two-point entity in front makes the rectangle entity 2 and its copy entity 3, which
        // tests the numbering and the offsets of the copy's path records.
        model::drawing = {entity(1, {{0, 0}, {1, 0}}), entity(2, kRect)};
        select_all(2);
        platform::test::click(*c.button);
        ASSERT_EQ(model::drawing.size(), 3u);
        EXPECT_EQ(xy_of(2), kRect);
        EXPECT_EQ(xy_of(3), c.copy);
        EXPECT_TRUE(numbered());
        for (const auto& p : model::drawing[2]) EXPECT_EQ(p.selected, 1);
        // The copy's first point carries closed flag 0 even though the rectangle is closed.
        EXPECT_EQ(model::drawing[2][0].closed_flag, 0);
        EXPECT_EQ(editor::selectedIndex, 2);
        // The cutting path holds the copy too, after the two entities, as
        // motor steps of 0.025 mm, marked, its last record ending it.
        ASSERT_EQ(path::masterRecordCount, 2 + 5 + 5);
        // The copy's records start at index 7, after the filler's 2 and the rectangle's 5.
        for (std::size_t k = 0; k < c.copy.size(); ++k) {
            SCOPED_TRACE(k);
            const path::PathRecord& r = record(static_cast<int>(7 + k));
            EXPECT_EQ(r.entity_no, 3);
            EXPECT_EQ(r.point_no, static_cast<int>(k + 1));
            // At 40 steps a millimetre, 53 mm becomes 2120 steps.
            EXPECT_EQ(r.x_steps, std::lround(c.copy[k].first * 40));
            EXPECT_EQ(r.y_steps, std::lround(c.copy[k].second * 40));
            EXPECT_EQ(r.flag, 1);
            // Only the copy's last record carries z_steps 5, the mark that ends a contour.
            EXPECT_EQ(r.z_steps, k + 1 == c.copy.size() ? 5 : 0);
        }
        // Index 6 is the rectangle's last record, so appending the copy left the source's end mark
        // in place.
        EXPECT_EQ(record(6).z_steps, 5);  // the source still ends where it did
    }
}

// A zero-height line at y = 0 is still copied 3 mm to the right of its end.
TEST_F(FlipMirror, MirrorRightOfAFlatLineAtTheAxis) {
    // The line's x span is 0..10, so x becomes 23 - x: 0 goes to 23 and 10 goes to 13, with y left
    // at 0.
    model::drawing = {entity(1, {{0, 0}, {10, 0}})};
    select_all(1);
    editor::on_Click_but_mirror_rg();
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(xy_of(2), (XYs{{23, 0}, {13, 0}}));
}

// Each command is called directly with nothing selected.
TEST_F(FlipMirror, NothingSelectedIsRefusedWithoutASnapshot) {
    const std::pair<void (*)(), const char*> cmds[] = {
        {editor::on_Click_but_flip_vert, "Nothing selected to flip"},
        {editor::on_Click_but_flip_hor, "Nothing selected to flip"},
        {editor::on_Click_but_mirror_up, "Nothing selected to mirror"},
        {editor::on_Click_but_mirror_rg, "Nothing selected to mirror"},
    };
    model::drawing = {entity(1, kRect)};
    // The boxes are cleared for each command, so every refusal must show exactly one box.
    for (auto [cmd, text] : cmds) {
        platform::test::clear_boxes();
        cmd();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, text);
        EXPECT_EQ(boxes()[0].title, "Info message");
    }
    // After all four refusals the undo stack is still empty, so none of them took a snapshot.
    EXPECT_EQ(model::undo_depth(), 0u);
    EXPECT_EQ(xy_of(1), kRect);
}

}  // namespace
}  // namespace edtest
