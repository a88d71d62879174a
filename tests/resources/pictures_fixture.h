// The built store, read back through our own reader, for the picture tests.
#pragma once

#include "resources/store.h"
#include "resources/xpm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace resources_test {

using resources::Colour;
using resources::hex;

// A place read back: its colours by pixel.
struct Picture {
    int width = 0, height = 0;
    std::vector<Colour> colours;
    Colour at(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
};

// Builds the store once for the whole test program.
inline const std::vector<resources::BuiltinImage>& built_store() {
    static const std::vector<resources::BuiltinImage> store = [] {
        resources::build_builtin_images_a();
        return resources::builtinImages;
    }();
    return store;
}

inline Picture read_place(int place) {
    resources::XpmPixels pixels;
    int code = resources::parseXpm(built_store()[place - 1], pixels);
    EXPECT_EQ(code, resources::xpmAccepted) << "place " << place;
    return Picture{pixels.width, pixels.height, resources::xpm_colours(pixels)};
}

inline std::string colour_name(Colour c) { return resources::xpm_colour_text(c); }

}  // namespace resources_test

namespace resources_test {

// The smallest box holding every pixel of x0..x1, y0..y1 that differs from
// its row's colour at column `plainX` (a column of the face that nothing is
// drawn on). Empty (x0 > x1) when there is none.
struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool empty() const { return x0 > x1; }
    void add(int x, int y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    bool holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

inline Box ink_box(const Picture& p, int x0, int x1, int y0, int y1, int plainX) {
    Box box;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (p.at(x, y) != p.at(plainX, y)) box.add(x, y);
    return box;
}

// Pixels where two pictures of one size differ, outside the boxes given.
inline int differences_outside(const Picture& a, const Picture& b, std::initializer_list<Box> boxes) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            bool excluded = false;
            for (const Box& box : boxes) excluded = excluded || box.holds(x, y);
            if (!excluded && a.at(x, y) != b.at(x, y)) ++count;
        }
    return count;
}

inline Box box(int x0, int x1, int y0, int y1) { return Box{x0, y0, x1, y1}; }

// Whether a found box is exactly x0..x1, y0..y1.
inline ::testing::AssertionResult box_is(const Box& b, int x0, int x1, int y0, int y1) {
    if (b.x0 == x0 && b.x1 == x1 && b.y0 == y0 && b.y1 == y1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "box x " << b.x0 << "-" << b.x1 << ", y " << b.y0
                                         << "-" << b.y1 << " instead of x " << x0 << "-" << x1
                                         << ", y " << y0 << "-" << y1;
}

// The box of pixels where a picture differs from a ground, inside x0..x1, y0..y1.
inline Box differing(const Picture& p, const Picture& ground, int x0, int x1, int y0, int y1) {
    Box b;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (p.at(x, y) != ground.at(x, y)) b.add(x, y);
    return b;
}

// A composed canvas as a picture.
inline Picture of(const resources::Canvas& c) { return Picture{c.width, c.height, c.pixels}; }

}  // namespace resources_test
