// The checkers of the stated-facts tables.
#include "picture_facts.h"

#include <map>

namespace resources_test {
namespace {

// Caches each place's read-back picture in a static map so that many facts about one place parse
// it once. References stay valid because inserting into a std::map does not move existing nodes.
const Picture& picture(int place) {
    static std::map<int, Picture> read;
    auto it = read.find(place);
    if (it == read.end()) it = read.emplace(place, read_place(place)).first;
    return it->second;
}

// Skips the leading '#' and reads the rest as hexadecimal, so "#84B4E8" becomes 0x84B4E8.
Colour parse(const char* colour) { return hex(std::stoul(colour + 1, nullptr, 16)); }

// Builds the failure label, for example "place 12 x 3-5 y 0-1".
std::string where(int place, const Box& b) {
    return "place " + std::to_string(place) + " x " + std::to_string(b.x0) + "-" +
           std::to_string(b.x1) + " y " + std::to_string(b.y0) + "-" + std::to_string(b.y1);
}

}  // namespace

void expect_areas(const std::vector<AreaFact>& facts) {
    for (const AreaFact& f : facts) {
        const Picture& p = picture(f.place);
        int wrong = 0;
        std::string first;
        for (int y = f.y0; y <= f.y1; ++y)
            for (int x = f.x0; x <= f.x1; ++x)
                if (p.at(x, y) != parse(f.colour) && wrong++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y) + " is " + colour_name(p.at(x, y));
        EXPECT_EQ(wrong, 0) << where(f.place, box(f.x0, f.x1, f.y0, f.y1)) << " should be " << f.colour
                            << "; " << first;
    }
}

void expect_ink(const std::vector<InkFact>& facts) {
    for (const InkFact& f : facts) {
        const Picture& p = picture(f.place);
        // The blank picture is built once per fact and only when the ground is a blank.
        const Picture blank = f.ground.blank ? f.ground.blank() : Picture{};
        Box found;
        for (int y = f.search.y0; y <= f.search.y1; ++y)
            for (int x = f.search.x0; x <= f.search.x1; ++x) {
                // The ground is chosen in order: the blank's pixel, else the flat colour, else
                // this row's colour at column plainX.
                const Colour ground = f.ground.blank  ? blank.at(x, y)
                                      : f.ground.flat ? parse(f.ground.flat)
                                                      : p.at(f.ground.plainX, y);
                if (p.at(x, y) != ground) found.add(x, y);
            }
        // An expected box of `nothing` has x0 > x1, which means no pixel off the ground may be
        // found.
        if (f.ink.empty()) {
            EXPECT_TRUE(found.empty()) << "ink in " << where(f.place, f.search) << ": "
                                       << where(f.place, found);
        } else {
            EXPECT_TRUE(box_is(found, f.ink.x0, f.ink.x1, f.ink.y0, f.ink.y1))
                << "ink in " << where(f.place, f.search);
        }
    }
}

void expect_colour_sets(const std::vector<ColourSetFact>& facts) {
    for (const ColourSetFact& f : facts) {
        const Picture& p = picture(f.place);
        for (const char* colour : f.colours) {
            bool found = false;
            // Both loops stop at the first pixel of the colour.
            for (int y = f.where.y0; y <= f.where.y1 && !found; ++y)
                for (int x = f.where.x0; x <= f.where.x1 && !found; ++x) found = p.at(x, y) == parse(colour);
            EXPECT_TRUE(found) << colour << " in " << where(f.place, f.where);
        }
    }
}

void expect_ranges(const std::vector<RangeFact>& facts) {
    for (const RangeFact& f : facts) {
        const Picture& p = picture(f.place);
        const Colour a = parse(f.from), b = parse(f.to);
        for (int y = f.where.y0; y <= f.where.y1; ++y)
            for (int x = f.where.x0; x <= f.where.x1; ++x) {
                const Colour c = p.at(x, y);
                bool inside = true;
                // Each channel must lie between the two ends in either order. For #84B4E8-#83BEF9,
                // red may be 0x83..0x84, green 0xB4..0xBE and blue 0xE8..0xF9.
                for (int (*of)(Colour) : {platform::red_of, platform::green_of, platform::blue_of})
                    inside = inside && of(c) >= std::min(of(a), of(b)) && of(c) <= std::max(of(a), of(b));
                // There is one expectation per pixel, so every pixel out of range is reported.
                EXPECT_TRUE(inside) << colour_name(c) << " at " << x << "," << y << " of "
                                    << where(f.place, f.where) << " outside " << f.from << "-" << f.to;
            }
    }
}

}  // namespace resources_test
