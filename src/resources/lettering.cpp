// The capitals and their sub-pixel rasteriser.
#include "resources/lettering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace resources {
namespace {

constexpr GlyphText kCapitals[] = {
    {'A', "0,9 0,2 1,0 3,0 4,2 4,9|0,5 4,5"},
    {'B', "0,0 3,0 4,1 4,3 3,4 0,4|3,4 4,5 4,8 3,9 0,9 0,0"},
    {'C', "4,1 3,0 1,0 0,1 0,8 1,9 3,9 4,8"},
    {'D', "0,0 2,0 4,2 4,7 2,9 0,9 0,0"},
    {'E', "4,0 0,0 0,9 4,9|0,4 3,4"},
    {'F', "4,0 0,0 0,9|0,4 3,4"},
    {'G', "4,1 3,0 1,0 0,1 0,8 1,9 3,9 4,8 4,5 2,5"},
    {'H', "0,0 0,9|4,0 4,9|0,4 4,4"},
    {'I', "0,0 4,0|2,0 2,9|0,9 4,9"},
    {'J', "1,0 4,0 4,8 3,9 1,9 0,8 0,7"},
    {'K', "0,0 0,9|4,0 0,5|1.6,3 4,9"},
    {'L', "0,0 0,9 4,9"},
    {'M', "0,9 0,0 2,5 4,0 4,9"},
    {'N', "0,9 0,0 4,9 4,0"},
    {'O', "1,0 3,0 4,1 4,8 3,9 1,9 0,8 0,1 1,0"},
    {'P', "0,9 0,0 3,0 4,1 4,4 3,5 0,5"},
    {'Q', "1,0 3,0 4,1 4,8 3,9 1,9 0,8 0,1 1,0|2.5,7 4,9"},
    {'R', "0,9 0,0 3,0 4,1 4,3 3,4 0,4|2,4 4,9"},
    {'S', "4,1 3,0 1,0 0,1 0,3 1,4 3,4 4,5 4,8 3,9 1,9 0,8"},
    {'T', "0,0 4,0|2,0 2,9"},
    {'U', "0,0 0,8 1,9 3,9 4,8 4,0"},
    {'V', "0,0 2,9 4,0"},
    {'W', "0,0 1,9 2,4 3,9 4,0"},
    {'X', "0,0 4,9|4,0 0,9"},
    {'Y', "0,0 2,4.5 4,0|2,4.5 2,9"},
    {'Z', "0,0 4,0 0,9 4,9"},
    {'0', "1,0 3,0 4,1 4,8 3,9 1,9 0,8 0,1 1,0|3.5,1.5 0.5,7.5"},
    {'1', "1,2 2,0 2,9|0,9 4,9"},
    {'2', "0,1 1,0 3,0 4,1 4,3 0,9 4,9"},
    {'3', "0,1 1,0 3,0 4,1 4,3 3,4 1,4|3,4 4,5 4,8 3,9 1,9 0,8"},
    {'4', "3,9 3,0 0,6 4,6"},
    {'5', "4,0 0,0 0,4 3,4 4,5 4,8 3,9 1,9 0,8"},
    {'6', "4,1 3,0 1,0 0,1 0,8 1,9 3,9 4,8 4,5 3,4 0,4"},
    {'7', "0,0 4,0 1,9"},
    {'8', "1,0 3,0 4,1 4,3 3,4 1,4 0,3 0,1 1,0|1,4 0,5 0,8 1,9 3,9 4,8 4,5 3,4"},
    {'9', "0,8 1,9 3,9 4,8 4,1 3,0 1,0 0,1 0,4 1,5 4,5"},
    {'.', "2,9"},
    {'/', "0,9 4,0"},
    {'-', "0.5,5 3.5,5"},
    {':', "2,2|2,7"},
    {'+', "2,2 2,7|0,4.5 4,4.5"},
    {'(', "3,0 1.5,2 1.5,7 3,9"},
    {')', "1,0 2.5,2 2.5,7 1,9"},
    {'v', "0,3 2,9 4,3"},
};

// A grid coordinate in pixels; whole grid units land on pixel centres so
// that straight strokes stay crisp at any scale.
double place(double origin, double grid, double scale) {
    double v = origin + grid * scale;
    return grid == std::floor(grid) ? std::round(v) : v;
}

// How much of the ink a stripe's coverage shows: slightly less than linear,
// so a half-covered stripe keeps a little more of the ground.
double ink_share(double coverage) { return std::pow(std::clamp(coverage, 0.0, 1.0), 1.15); }

// The ink a pixel's stripe shows for the summed coverage of it and its two
// neighbours: each stripe is covered in eighths, so the sum is one of 25
// values and its share is looked up.
double filtered_share(double summed) {
    static const auto shares = [] {
        std::array<double, 25> t{};
        for (int n = 0; n < 25; ++n) t[static_cast<size_t>(n)] = ink_share((n / 8.0) / 3.0);
        return t;
    }();
    return shares[static_cast<size_t>(std::lround(summed * 8))];
}

}  // namespace

void enter_glyphs(GlyphTable& table, std::span<const GlyphText> glyphs) {
    for (const GlyphText& g : glyphs) table[static_cast<unsigned char>(g.ch)] = parse_glyph_strokes(g.strokes);
}

GlyphStrokes parse_glyph_strokes(const char* text) {
    GlyphStrokes strokes;
    std::vector<Point> line;
    std::string token;
    auto flush_token = [&] {
        if (token.empty()) return;
        size_t comma = token.find(',');
        line.push_back({std::stod(token.substr(0, comma)), std::stod(token.substr(comma + 1))});
        token.clear();
    };
    for (const char* p = text;; ++p) {
        if (*p == ' ' || *p == '|' || *p == '\0') {
            flush_token();
            if ((*p == '|' || *p == '\0') && !line.empty()) {
                strokes.push_back(line);
                line.clear();
            }
            if (*p == '\0') break;
        } else {
            token += *p;
        }
    }
    return strokes;
}

namespace {

// The stripe coverage of one glyph of a face: three stripes per pixel (red,
// green and blue from the left), each the share of its eight samples (two
// across, four down) that lie within half the stroke of the glyph's strokes.
// Stripe j stands at x (first + j - 1) / 3 - 1 / 3 from the pixel column
// in which the glyph's origin lies, row r at r - 1 from the capitals' top.
struct GlyphCover {
    int first = 0;  // the first stripe, counted in stripes from that column
    int stripes = 0;
    int rows = 0;
    std::vector<double> cover;
};

GlyphCover measure_glyph(const LetterFace& face, unsigned char ch, double frac) {
    constexpr double kAcross[2] = {-1.0 / 12, 1.0 / 12};
    constexpr double kDown[4] = {-0.375, -0.125, 0.125, 0.375};
    const double half = face.stroke / 2.0;
    // The glyph's strokes in pixels, as segments.
    std::vector<std::pair<Point, Point>> segments;
    double minX = 1e9, maxX = -1e9, lowest = 0;
    for (const std::vector<Point>& stroke : (*face.glyphs)[ch]) {
        std::vector<Point> line;
        for (const Point& p : stroke) {
            line.push_back({place(frac, p.x, face.scaleX) + face.phase, place(0, p.y, face.scaleY)});
            minX = std::min(minX, line.back().x);
            maxX = std::max(maxX, line.back().x);
            lowest = std::max(lowest, line.back().y);
        }
        if (line.size() == 1) segments.push_back({line[0], line[0]});
        for (size_t k = 1; k < line.size(); ++k) segments.push_back({line[k - 1], line[k]});
    }
    // Only the stripes and rows the glyph can reach; for each sample, only
    // the segments whose box, widened by half the stroke, holds it.
    GlyphCover g;
    g.first = static_cast<int>(std::floor((minX - half) * 3));
    g.stripes = static_cast<int>(std::ceil((maxX + half) * 3)) + 2 - g.first + 1;
    g.rows = static_cast<int>(std::ceil(lowest + half + 0.375)) + 2;
    g.cover.assign(static_cast<size_t>(g.stripes) * g.rows, 0.0);
    struct Reach {
        Point a, b;
        double x0, x1, y0, y1;
    };
    const double widen = half + 1e-9;
    std::vector<Reach> reaches;
    for (const auto& [a, b] : segments)
        reaches.push_back({a, b, std::min(a.x, b.x) - widen, std::max(a.x, b.x) + widen,
                           std::min(a.y, b.y) - widen, std::max(a.y, b.y) + widen});
    std::vector<const Reach*> near;
    for (int r = 0; r < g.rows; ++r) {
        const double y = r - 1;
        near.clear();
        for (const Reach& e : reaches)
            if (e.y1 >= y + kDown[0] && e.y0 <= y + kDown[3]) near.push_back(&e);
        if (near.empty()) continue;
        double* row = &g.cover[static_cast<size_t>(r) * g.stripes];
        for (int j = 0; j < g.stripes; ++j) {
            const double sx = (g.first + j - 1) / 3.0 - 1.0 / 3.0;
            int hits = 0;
            for (double dx : kAcross)
                for (double dy : kDown) {
                    const Point p{sx + dx, y + dy};
                    for (const Reach* e : near)
                        if (p.x >= e->x0 && p.x <= e->x1 && p.y >= e->y0 && p.y <= e->y1 &&
                            segment_distance(p, e->a, e->b) <= half) {
                            ++hits;
                            break;
                        }
                }
            row[j] = hits / 8.0;
        }
    }
    return g;
}

// The coverage of a glyph, measured the first time it is asked for: the
// pictures repeat a few faces and their letters many times.
const GlyphCover& glyph_cover(const LetterFace& face, unsigned char ch, double frac) {
    using Key = std::tuple<const GlyphTable*, unsigned char, double, double, double, double, double>;
    static std::map<Key, GlyphCover> measured;
    const Key key{face.glyphs, ch, frac, face.scaleX, face.scaleY, face.stroke, face.phase};
    auto it = measured.find(key);
    if (it == measured.end()) it = measured.emplace(key, measure_glyph(face, ch, frac)).first;
    return it->second;
}

// The faint rows beside level strokes: above each level pixel whose upper
// neighbour holds no ink, and under the bottom row of curved glyphs.
void soften_level_strokes(Canvas& c, std::string_view text, int cellX, int top,
                          const LetterFace& face, Colour ink,
                          const std::vector<std::pair<int, int>>& level,
                          const std::vector<double>& cover, int stripes, int x0, int y0) {
    if (face.above <= 0 && face.below <= 0) return;
    const int rows = static_cast<int>(cover.size()) / stripes;
    const auto bare = [&](int x, int y) {
        const int r = y - y0, red = 3 * (x - x0) + 1;
        if (r < 0 || r >= rows) return true;
        const double* row = &cover[static_cast<size_t>(r) * stripes];
        for (int m = red - 1; m <= red + 3; ++m)
            if (row[m] > 0) return false;
        return true;
    };
    const int bottom = top + static_cast<int>(std::lround(9 * face.scaleY));
    const auto listed = [&](const char* glyphs, int x) {
        const int cell = (x - cellX) / face.advance;
        if (x < cellX || cell >= static_cast<int>(text.size())) return false;
        return std::string_view(glyphs).find(text[static_cast<size_t>(cell)]) != std::string_view::npos;
    };
    for (auto [x, y] : level) {
        if (face.above > 0 && (!face.aboveOnly || listed(face.aboveOnly, x)) && bare(x, y - 1))
            blend(c, x, y - 1, ink, face.above);
        if (face.below > 0 && y == bottom && listed(face.curvedBottoms, x) && bare(x, y + 1))
            blend(c, x, y + 1, ink, face.below);
    }
}

}  // namespace

const GlyphTable& plain_capitals() {
    static const GlyphTable table = [] {
        GlyphTable t{};
        enter_glyphs(t, kCapitals);
        return t;
    }();
    return table;
}

LetterFace button_lettering() { return LetterFace{&plain_capitals(), 9, 1.0, 1.0, 1.0, 1.0}; }

const GlyphTable& wide_capitals() {
    static const GlyphTable table = [] {
        // The plain capitals stretched to seven columns (grid x 0..4 to
        // pixels 0..6), then the glyphs whose bars stop a column short.
        GlyphTable t = plain_capitals();
        for (GlyphStrokes& glyph : t)
            for (std::vector<Point>& stroke : glyph)
                for (Point& p : stroke) p.x = std::round(p.x * 1.5);
        const GlyphText narrower[] = {
            {'E', "5,0 0,0 0,9 5,9|0,4 4,4"},
            {'T', "0,0 5,0|3,0 3,9"},
            {'2', "0,1 1,0 4,0 5,1 5,3 0,9 5,9"},
            {'1', "3,2 4,0 4,9"},
        };
        enter_glyphs(t, narrower);
        return t;
    }();
    return table;
}

void draw_editing_lettering(Canvas& c, std::string_view text, int cellX) {
    LetterFace face = button_lettering();
    face.above = face.below = 0.14;
    face.aboveOnly = "CGOS";
    face.curvedBottoms = "CGOSJ";
    draw_lettering(c, text, cellX, 12, face, hex(0x000000));
}

void draw_tool_lettering(Canvas& c, std::string_view text, int cellX) {
    draw_lettering(c, text, cellX, 12,
                   LetterFace{&wide_capitals(), 9, 1.0, 1.0, 1.0, 1.0, 0.14, 0.08, "CGOS"},
                   hex(0x000000));
}

void draw_button_lettering(Canvas& c, std::string_view text, int cellX, int top) {
    draw_lettering(c, text, cellX, top, button_lettering(), hex(0x000000));
}

void draw_lettering(Canvas& c, std::string_view text, int cellX, int top, const LetterFace& face,
                    Colour ink) {
    if (text.empty()) return;
    const int x0 = cellX - 1;
    const int x1 = cellX + face.advance * static_cast<int>(text.size()) + 1;
    const int y0 = top - 1;
    // Rows down to the lowest point of the glyphs drawn (a descender reaches
    // below the capitals' bottom row 9).
    double lowest = 9;
    for (char ch : text)
        if (static_cast<unsigned char>(ch) < 128)
            for (const std::vector<Point>& stroke : (*face.glyphs)[static_cast<unsigned char>(ch)])
                for (const Point& p : stroke) lowest = std::max(lowest, p.y);
    const int y1 = top + static_cast<int>(std::ceil(lowest * face.scaleY)) + 1;
    const int rows = y1 - y0 + 1;
    // Stripe coverage of the whole line: three stripes per pixel (red, green,
    // blue from the left), plus one on either side. Stripe s lies at column
    // x0 + (s - 1) / 3 - 1 / 3.
    const int stripes = 3 * (x1 - x0 + 1) + 2;
    std::vector<double> cover(static_cast<size_t>(stripes) * rows, 0.0);

    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        if (ch >= 128 || (*face.glyphs)[ch].empty()) continue;
        // The glyph's coverage, found once for its face and its place
        // between two pixel columns, laid onto the line's stripes.
        const double originX = cellX + static_cast<double>(face.advance) * i + face.left;
        const double base = std::floor(originX);
        const GlyphCover& g = glyph_cover(face, ch, originX - base);
        const int shift = 3 * (static_cast<int>(base) - x0);
        for (int r = 0; r < g.rows; ++r) {
            const int y = top - 1 + r;
            if (y > y1) break;
            double* row = &cover[static_cast<size_t>(y - y0) * stripes];
            const double* from = &g.cover[static_cast<size_t>(r) * g.stripes];
            for (int j = 0; j < g.stripes; ++j) {
                const int s = shift + g.first + j;
                if (s >= 0 && s < stripes) row[s] = std::max(row[s], from[j]);
            }
        }
    }

    // Whether the three stripes of pixel (x, y) are (nearly) fully inked; the
    // outer corner of a bar meeting an upright loses a little to the round
    // stroke ends, hence the margin.
    const auto solid = [&](int x, int y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        const double* row = &cover[static_cast<size_t>(y - y0) * stripes];
        const int red = 3 * (x - x0) + 1;
        return row[red] >= 0.7 && row[red + 1] >= 0.7 && row[red + 2] >= 0.7;
    };
    std::vector<std::pair<int, int>> level;  // pixels on level strokes
    for (int y = y0; y <= y1; ++y) {
        const double* row = &cover[static_cast<size_t>(y - y0) * stripes];
        for (int x = x0; x <= x1; ++x) {
            if (!inside(c, x, y)) continue;
            const int red = 3 * (x - x0) + 1;  // the pixel's red stripe
            double share[3];
            for (int k = 0; k < 3; ++k) {
                int m = red + k;
                share[k] = filtered_share(row[m - 1] + row[m] + row[m + 1]);
            }
            // A solid pixel beside another one lies on a level stroke (a bar,
            // or where a bar meets an upright), and one with no solid pixel
            // above or below is a dot: pure ink, no stripe of the ground left
            // over from the filter. Uprights keep their coloured middle.
            if (solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) ||
                                (!solid(x, y - 1) && !solid(x, y + 1)))) {
                share[0] = share[1] = share[2] = 1.0;
                level.push_back({x, y});
            }
            if (share[0] <= 0 && share[1] <= 0 && share[2] <= 0) continue;
            const Colour bg = pixel(c, x, y);
            auto channel = [](int g, int i, double t) {
                return std::clamp(static_cast<int>(std::lround(g + (i - g) * t)), 0, 255);
            };
            put(c, x, y,
                platform::rgb(channel(platform::red_of(bg), platform::red_of(ink), share[0]),
                              channel(platform::green_of(bg), platform::green_of(ink), share[1]),
                              channel(platform::blue_of(bg), platform::blue_of(ink), share[2])));
        }
    }
    soften_level_strokes(c, text, cellX, top, face, ink, level, cover, stripes, x0, y0);
}

}  // namespace resources
