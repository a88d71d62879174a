// Profile icons 1 to 10 (places 18 to 27): the tile, the end marks and the
// outline of each profile fitted onto the tile, checked against the tables.
#include "pictures_fixture.h"

#include "profiles/profiles.h"
#include "resources/faces.h"

#include <cmath>

namespace resources_test {
namespace {

std::string at(const Picture& p, int x, int y) { return colour_name(p.at(x, y)); }

// The facts each icon states: mark centres, the rows the outline covers
// (marks left out), its mark kind and line.
struct IconFacts {
    int icon;
    double leftX, rightX, markY;
    int firstRow, lastRow;
    bool squares;
    enum Line { Hard, Smooth, HardShadowed } line;
};

const IconFacts kIcons[] = {
    {1, 11, 32, 16, 16, 35, false, IconFacts::Hard},
    {2, 12.5, 33.5, 20, 20, 29, true, IconFacts::Hard},
    {3, 12.5, 35.5, 13, 13, 34, true, IconFacts::Hard},
    {4, 11, 32, 16, 16, 32, false, IconFacts::Smooth},
    {5, 10, 34, 38, 19, 38, false, IconFacts::Smooth},
    {6, 5, 39, 38, 26, 38, false, IconFacts::Smooth},
    {7, 11, 32, 9, 10, 39, false, IconFacts::Smooth},
    {8, 5, 39, 16, 16, 26, false, IconFacts::Smooth},
    {9, 5, 39, 16, 16, 38, false, IconFacts::Smooth},
    {10, 6, 40, 38, 23, 38, false, IconFacts::HardShadowed},
};

// The box a mark covers.
Box mark_box(const IconFacts& f, double cx) {
    if (f.squares) {
        int x0 = static_cast<int>(std::lround(cx - 1.5));
        return box(x0, x0 + 3, static_cast<int>(f.markY) - 2, static_cast<int>(f.markY) + 2);
    }
    return box(static_cast<int>(cx) - 2, static_cast<int>(cx) + 2, static_cast<int>(f.markY) - 2,
               static_cast<int>(f.markY) + 2);
}

// Pixels of the outline: what differs from the tile's face, marks left out.
std::vector<std::pair<int, int>> outline_pixels(const Picture& p, const IconFacts& f) {
    Box left = mark_box(f, f.leftX), right = mark_box(f, f.rightX);
    std::vector<std::pair<int, int>> pixels;
    for (int y = 1; y <= 44; ++y)
        for (int x = 1; x <= 44; ++x)
            if (p.at(x, y) != resources::tile_face_colour(x, y) && !left.holds(x, y) &&
                !right.holds(x, y))
                pixels.push_back({x, y});
    return pixels;
}

TEST(ProfileTile, RoundedCornersGreenFrameAndCreamRows) {
    for (const IconFacts& f : kIcons) {
        SCOPED_TRACE("icon " + std::to_string(f.icon));
        Picture p = read_place(17 + f.icon);
        ASSERT_EQ(p.width, 46);
        ASSERT_EQ(p.height, 46);
        for (int x : {0, 45})
            for (int y : {0, 45}) EXPECT_EQ(at(p, x, y), "#F0F0F0");
        for (int x : {1, 44})
            for (int y : {0, 45}) EXPECT_EQ(at(p, x, y), "#75895B");
        for (int x : {0, 45})
            for (int y : {1, 44}) EXPECT_EQ(at(p, x, y), "#4C6F23");
        for (int k = 2; k <= 43; ++k) {
            EXPECT_EQ(at(p, k, 0), "#376206");
            EXPECT_EQ(at(p, k, 45), "#376206");
            EXPECT_EQ(at(p, 0, k), "#376206");
            EXPECT_EQ(at(p, 45, k), "#376206");
        }
        const std::pair<int, const char*> rows[] = {
            {1, "#FFFFF6"},  {2, "#FFFFF5"},  {14, "#FAF9E9"}, {15, "#FAF8E6"}, {30, "#FAF8E6"},
            {36, "#FAF8E6"}, {37, "#F6F3E1"}, {42, "#F4F0DD"}, {43, "#ECE1C9"}, {44, "#E3D1B8"}};
        for (auto [row, colour] : rows) {
            EXPECT_EQ(at(p, 1, row), colour) << row;
            EXPECT_EQ(at(p, 2, row), colour) << row;
        }
        EXPECT_EQ(at(p, 44, 22), "#F3EED9");  // the darker right-hand columns
        EXPECT_NE(at(p, 43, 22), "#FAF8E6");
    }
}

TEST(ProfileIcons, BothEndsCarryTheSameMarkAtTheirCentres) {
    for (const IconFacts& f : kIcons) {
        SCOPED_TRACE("icon " + std::to_string(f.icon));
        Picture p = read_place(17 + f.icon);
        Box left = mark_box(f, f.leftX), right = mark_box(f, f.rightX);
        for (int y = left.y0; y <= left.y1; ++y)
            for (int x = left.x0; x <= left.x1; ++x)
                EXPECT_EQ(p.at(x, y), p.at(x - left.x0 + right.x0, y)) << x << "," << y;
        if (f.squares) {
            for (int y = left.y0; y <= left.y1; ++y)
                for (int x = left.x0; x <= left.x1; ++x) {
                    bool ring = x == left.x0 || x == left.x1 || y == left.y0 || y == left.y1;
                    EXPECT_EQ(at(p, x, y), ring ? "#000000" : "#FFF200") << x << "," << y;
                }
        } else {
            const int cx = static_cast<int>(f.leftX), cy = static_cast<int>(f.markY);
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    bool corner = std::abs(dx) == 2 && std::abs(dy) == 2;
                    bool ring = std::abs(dx) == 2 || std::abs(dy) == 2;
                    EXPECT_EQ(at(p, cx + dx, cy + dy),
                              corner ? "#D4D2D2" : ring ? "#000000" : "#FFFF00");
                }
        }
        double apart = f.rightX - f.leftX, middle = (f.leftX + f.rightX) / 2;
        EXPECT_GE(apart, 21);
        EXPECT_LE(apart, 34);
        EXPECT_GE(middle, 21.5);
        EXPECT_LE(middle, 24);
    }
}

TEST(ProfileIcons, OutlineCoversItsRowsInItsLineStyle) {
    for (const IconFacts& f : kIcons) {
        SCOPED_TRACE("icon " + std::to_string(f.icon));
        Picture p = read_place(17 + f.icon);
        auto pixels = outline_pixels(p, f);
        ASSERT_FALSE(pixels.empty());
        int top = 99, bottom = -1, greys = 0, blacks = 0, soft = 0;
        for (auto [x, y] : pixels) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            std::string c = at(p, x, y);
            if (c == "#000000") ++blacks;
            else if (c == "#D4D2D2") ++soft;
            else ++greys;
        }
        EXPECT_EQ(top, f.firstRow);
        EXPECT_EQ(bottom, f.lastRow);
        EXPECT_GT(blacks, 5);
        switch (f.line) {
            case IconFacts::Hard: EXPECT_EQ(greys + soft, 0); break;
            case IconFacts::Smooth: EXPECT_GT(greys, 10); break;
            case IconFacts::HardShadowed:
                EXPECT_EQ(greys, 0);
                EXPECT_GT(soft, 10);
                break;
        }
    }
}

TEST(ProfileIcons, OutlineFollowsTheProfileTableFittedToTheTile) {
    for (const IconFacts& f : kIcons) {
        if (f.icon == 10) continue;  // drawn to its plan: IconTenShows...
        SCOPED_TRACE("icon " + std::to_string(f.icon));
        Picture p = read_place(17 + f.icon);
        model::Drawing table = profiles::make_stroke_profile(f.icon);
        ASSERT_EQ(table.size(), 1u);
        const model::Entity& points = table.front();
        // The fit the facts give: the ends on the mark centres, the far side
        // of the profile on the far outline row.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const model::PointRow& r : points) {
            minX = std::min(minX, r.x);
            maxX = std::max(maxX, r.x);
            minY = std::min(minY, r.y);
            maxY = std::max(maxY, r.y);
        }
        const double endX0 = std::min(points.front().x, points.back().x);
        const double endX1 = std::max(points.front().x, points.back().x);
        const double endY = points.front().y;
        ASSERT_DOUBLE_EQ(points.back().y, endY);
        const bool endsAtTop = f.lastRow > f.markY;
        // Where the outline's ends stand: on the mark centres, or further in
        // when the outline leaves its ends along the marks' row (beside the
        // dots for the posts of 5, 6 and 10), or half a row below them (7).
        const double inset = f.icon == 4 ? 1.5 : (f.icon == 5 || f.icon == 6) ? 3 : 0;
        const double endRow = f.markY + (f.icon == 7 ? 0.5 : 0);
        const double sx = (f.rightX - f.leftX - 2 * inset) / (endX1 - endX0);
        const double farRow = endsAtTop ? f.lastRow : f.firstRow;
        const double sy = (farRow - endRow) / (endY - (endsAtTop ? minY : maxY));
        auto fit = [&](const model::PointRow& r) {
            return resources::Point{f.leftX + inset + (r.x - endX0) * sx, endRow + (endY - r.y) * sy};
        };
        // Orientation: a groove opens upwards, an arch rises.
        EXPECT_EQ(endsAtTop, endY == maxY);
        EXPECT_EQ(!endsAtTop, endY == minY);
        const double ratio = sx / sy;
        EXPECT_GT(ratio, 1 / 1.3);
        EXPECT_LT(ratio, 1.3);
        auto pixels = outline_pixels(p, f);
        Box left = mark_box(f, f.leftX), right = mark_box(f, f.rightX);
        // Every point of the table lies on the drawn outline (or under a mark)...
        for (const model::PointRow& r : points) {
            resources::Point q = fit(r);
            bool covered = left.holds(std::lround(q.x), std::lround(q.y)) ||
                           right.holds(std::lround(q.x), std::lround(q.y));
            for (auto [x, y] : pixels)
                covered = covered || std::hypot(x - q.x, y - q.y) <= 1.0;
            EXPECT_TRUE(covered) << "point " << r.point_no << " at " << q.x << "," << q.y;
        }
        // ...and every outline pixel lies on the fitted table.
        for (auto [x, y] : pixels) {
            double nearest = 1e9;
            for (size_t i = 1; i < points.size(); ++i) {
                resources::Point a = fit(points[i - 1]), b = fit(points[i]);
                double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
                double t = len2 > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / len2, 0.0, 1.0) : 0;
                nearest = std::min(nearest, std::hypot(a.x + t * vx - x, a.y + t * vy - y));
            }
            EXPECT_LE(nearest, 1.2) << x << "," << y;
        }
    }
}

TEST(ProfileIcons, TSlotIsDrawnAsTwoLinesWithATwoPixelGap) {
    Picture p = read_place(18);
    for (int y = 20; y <= 33; ++y) {
        std::string row;
        for (int x = 18; x <= 27; ++x) row += at(p, x, y) == "#000000" ? '#' : '.';
        EXPECT_NE(row.find("#..#"), std::string::npos) << y << ": " << row;
        EXPECT_EQ(std::count(row.begin(), row.end(), '#'), 2) << y << ": " << row;
    }
}

// Two posts carrying three flat arches separated by two narrow grooves:
// the arches level, each groove two walls round a slot, the whole drawing
// its own mirror image about the middle of the marks (x 23).
TEST(ProfileIcons, IconTenShowsTwoPostsThreeFlatArchesAndTwoNarrowGrooves) {
    Picture p = read_place(27);
    const auto black = [&](int x, int y) { return p.at(x, y) == hex(0x000000); };
    // The top row of the outline, 23: the arches' pixels, level.
    int level = 0;
    for (int x = 9; x <= 37; ++x) level += black(x, 23);
    EXPECT_GE(level, 20);
    for (int x = 9; x <= 37; ++x)
        for (int y = 1; y <= 22; ++y) EXPECT_FALSE(black(x, y)) << x << "," << y;
    // Each groove: two walls with one pixel of the field between them, down
    // to one floor row.
    int grooves = 0;
    for (int x = 12; x <= 34; ++x) {
        bool wall = true, slot = true;
        for (int y = 25; y <= 33; ++y) {
            wall = wall && black(x, y) && black(x + 2, y);
            slot = slot && !black(x + 1, y);
        }
        if (wall && slot) {
            ++grooves;
            int floor = 25;
            while (floor < 44 && !black(x + 1, floor)) ++floor;
            EXPECT_TRUE(black(x, floor) && black(x + 2, floor)) << x;
            EXPECT_LT(floor, 38) << x;
        }
    }
    EXPECT_EQ(grooves, 2);
    // The posts: upright black columns beside the marks, down to row 38.
    for (int y = 26; y <= 37; ++y) {
        EXPECT_TRUE(black(10, y)) << y;
        EXPECT_TRUE(black(36, y)) << y;
    }
    for (int y = 1; y <= 44; ++y)
        for (int x = 1; x <= 44; ++x)
            if (x != 23 && (black(x, y) || colour_name(p.at(x, y)) == "#D4D2D2")) {
                EXPECT_EQ(p.at(46 - x, y), p.at(x, y)) << x << "," << y;
            }
}

TEST(ProfileIcons, IconTenIsOutOfProportionWithAGreyLineInsideItsRaisedParts) {
    const IconFacts& f = kIcons[9];
    EXPECT_NEAR((f.rightX - f.leftX) / (f.markY - f.firstRow), 2.3, 0.05);
    Picture p = read_place(27);
    // The grey runs under the level tops of the arches, never above them.
    int under = 0;
    for (int x = 8; x <= 38; ++x)
        for (int y = 2; y <= 37; ++y)
            if (at(p, x, y) == "#D4D2D2") {
                bool blackAbove = false;
                for (int k = 1; k <= 2; ++k) blackAbove = blackAbove || at(p, x, y - k) == "#000000";
                bool blackBeside = at(p, x - 1, y) == "#000000" || at(p, x + 1, y) == "#000000";
                EXPECT_TRUE(blackAbove || blackBeside) << x << "," << y;
                under += blackAbove;
            }
    EXPECT_GT(under, 10);
}

}  // namespace
}  // namespace resources_test
