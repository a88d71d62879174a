// Masks of a canvas: pixels set one by one in every direction, so that the
// mask's box grows each way, keep their places; pixels off the canvas never
// belong; a shifted mask is cut at the canvas's edge.
#include "resources/shapes.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {
using resources::Mask;

// Probes a border five pixels wide beyond every side of the mask, so an off-canvas point that
// wrongly belongs shows up as an extra pair. An example is x = -1 or x = width.
std::set<std::pair<int, int>> pixels_of(const Mask& m) {
    std::set<std::pair<int, int>> in;
    for (int y = -5; y < m.height + 5; ++y)
        for (int x = -5; x < m.width + 5; ++x)
            if (resources::in_mask(m, x, y)) in.insert({x, y});
    return in;
}

TEST(Masks, PixelsSetInEveryDirectionKeepTheirPlaces) {
    const resources::Canvas c = resources::make_canvas(100, 80, 0);
    Mask m = resources::make_mask(c);
    EXPECT_TRUE(pixels_of(m).empty());
    // Only the nine points on the canvas are wanted. The last four calls below each lie one step
    // past an edge of the 100 by 80 canvas and must be dropped.
    const std::set<std::pair<int, int>> wanted = {{50, 40}, {51, 40}, {10, 41}, {99, 39}, {50, 0},
                                                  {0, 79},  {99, 79}, {0, 0},  {30, 60}};
    // The points go out from the middle left, right, up and down in turn, so later pixels widen
    // the mask's box on each side after earlier ones were set.
    for (auto [x, y] : {std::pair{50, 40}, {51, 40}, {10, 41}, {99, 39}, {50, 0}, {0, 79}, {99, 79},
                        {0, 0}, {30, 60}, {-1, 5}, {100, 5}, {5, -1}, {5, 80}})
        resources::mask_pixel(m, x, y);
    EXPECT_EQ(pixels_of(m), wanted);
    // The box reaches the canvas corners because (0,0) and (99,79) were set. The dropped points
    // must not stretch it to -1, 100 or 80.
    const resources::MaskBounds b = resources::mask_bounds(m);
    EXPECT_EQ(b.x0, 0);
    EXPECT_EQ(b.y0, 0);
    EXPECT_EQ(b.x1, 99);
    EXPECT_EQ(b.y1, 79);

    Mask few = resources::make_mask(c);
    resources::mask_rect(few, 20, 30, 22, 31);
    const resources::MaskBounds fb = resources::mask_bounds(few);
    // Packs x and y as x*1000+y so one comparison checks both. For example, (20,30) gives 20030.
    EXPECT_EQ(fb.x0 * 1000 + fb.y0, 20 * 1000 + 30);
    EXPECT_EQ(fb.x1 * 1000 + fb.y1, 22 * 1000 + 31);
    // The rectangle's ends are inclusive: 3 columns by 2 rows make 6 pixels.
    EXPECT_EQ(pixels_of(few).size(), 6u);
}

TEST(Masks, AShiftedMaskIsCutAtTheCanvasEdge) {
    const resources::Canvas c = resources::make_canvas(40, 30, 0);
    Mask m = resources::make_mask(c);
    resources::mask_rect(m, 30, 10, 35, 12);
    // The rectangle x 30..35, y 10..12 moves to x 38..43, y 26..28. On a 40-wide canvas only
    // columns 38 and 39 remain, which is 6 pixels.
    const Mask moved = resources::shifted(m, 8, 16);
    std::set<std::pair<int, int>> wanted;
    for (int y = 26; y <= 28; ++y)
        for (int x = 38; x <= 39; ++x) wanted.insert({x, y});
    EXPECT_EQ(pixels_of(moved), wanted);
    // Shifting an empty mask leaves nothing.
    EXPECT_TRUE(pixels_of(resources::shifted(resources::make_mask(c), 3, 3)).empty());
}

}  // namespace
