// The facts the picture descriptions state, as tables checked against the
// composed pictures: colours at named pixels and areas, ink boxes (where
// lettering starts and ends and which rows it keeps to, where an icon
// lies) and the colours an element is made of.
#pragma once

#include "pictures_fixture.h"

#include <functional>
#include <vector>

namespace resources_test {

// Every pixel of x0..x1, y0..y1 has `colour` (a single pixel: x0 == x1,
// y0 == y1).
struct AreaFact {
    int place;
    int x0, x1, y0, y1;
    const char* colour;
};
inline AreaFact px(int place, int x, int y, const char* colour) { return {place, x, x, y, y, colour}; }

// What an ink box is measured against: the row's colour at a column that
// nothing is drawn on, one flat colour, or a blank the picture is drawn on.
struct Ground {
    int plainX = -1;
    const char* flat = nullptr;
    Picture (*blank)() = nullptr;
};
inline Ground plain(int x) { return Ground{x, nullptr, nullptr}; }
inline Ground flat(const char* colour) { return Ground{-1, colour, nullptr}; }
inline Ground on_blank(Picture (*blank)()) { return Ground{-1, nullptr, blank}; }

// The pixels of `search` that differ from the ground form exactly `ink`.
struct InkFact {
    int place;
    Box search;
    Box ink;
    Ground ground;
};

// Each colour occurs in the box at least once.
struct ColourSetFact {
    int place;
    Box where;
    std::vector<const char*> colours;
};

// Every pixel of the box lies, channel by channel, between the two colours
// of a stated range ("#84B4E8-#83BEF9"), ends included.
struct RangeFact {
    int place;
    Box where;
    const char* from;
    const char* to;
};

// An ink fact whose expected box is `nothing` holds when the search finds
// no pixel off the ground.
inline const Box nothing{};

// Checks the kinds; a failure names the place and the fact.
void expect_areas(const std::vector<AreaFact>& facts);
void expect_ink(const std::vector<InkFact>& facts);
void expect_colour_sets(const std::vector<ColourSetFact>& facts);
void expect_ranges(const std::vector<RangeFact>& facts);

}  // namespace resources_test
