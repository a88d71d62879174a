// Lettering helpers of the large pictures and the glossy buttons.
#include "resources/picture_text.h"

#include <algorithm>
#include <cmath>

namespace resources {
namespace {

constexpr GlyphText kSmall[] = {
    {'a', "4,3 4,9|4,4 3,3 1,3 0,4 0,8 1,9 3,9 4,8"},
    {'b', "0,0 0,9|0,4 1,3 3,3 4,4 4,8 3,9 1,9 0,8"},
    {'c', "4,4 3,3 1,3 0,4 0,8 1,9 3,9 4,8"},
    {'d', "4,0 4,9|4,4 3,3 1,3 0,4 0,8 1,9 3,9 4,8"},
    {'e', "0,6 4,6 4,4 3,3 1,3 0,4 0,8 1,9 3,9 4,8"},
    {'f', "4,1 3,0 2,0 1,1 1,9|0,3 3,3"},
    {'g', "4,3 4,11 3,12 1,12 0,11|4,4 3,3 1,3 0,4 0,8 1,9 3,9 4,8"},
    {'h', "0,0 0,9|0,4 1,3 3,3 4,4 4,9"},
    {'i', "2,3 2,9|2,1"},
    {'j', "3,3 3,11 2,12 1,12|3,1"},
    {'k', "0,0 0,9|4,3 0,7|1.5,6 4,9"},
    {'l', "2,0 2,9"},
    {'m', "0,3 0,9|0,4 1,3 2,4 2,9|2,4 3,3 4,4 4,9"},
    {'n', "0,3 0,9|0,4 1,3 3,3 4,4 4,9"},
    {'o', "1,3 3,3 4,4 4,8 3,9 1,9 0,8 0,4 1,3"},
    {'p', "0,3 0,12|0,4 1,3 3,3 4,4 4,8 3,9 1,9 0,8"},
    {'q', "4,3 4,12|4,4 3,3 1,3 0,4 0,8 1,9 3,9 4,8"},
    {'r', "0,3 0,9|0,5 2,3 4,3"},
    {'s', "4,4 3,3 1,3 0,4 0,5 1,6 3,6 4,7 4,8 3,9 1,9 0,8"},
    {'t', "2,0 2,8 3,9 4,9|0,3 4,3"},
    {'u', "0,3 0,8 1,9 3,9 4,8|4,3 4,9"},
    {'w', "0,3 1,9 2,5 3,9 4,3"},
    {'x', "0,3 4,9|4,3 0,9"},
    {'y', "0,3 2,9|4,3 1,12"},
    {'z', "0,3 4,3 0,9 4,9"},
};

// The advance of a character as a share of the pitch.
double advance_share(char ch, bool proportional) {
    if (!proportional) return 1.0;
    if (std::string_view(" .,:;!|'il1Ijtf/r()").find(ch) != std::string_view::npos) return 0.6;
    if (std::string_view("MWmw").find(ch) != std::string_view::npos) return 1.3;
    return 1.0;
}

}  // namespace

const GlyphTable& sheet_glyphs() {
    static const GlyphTable table = [] {
        GlyphTable t = plain_capitals();
        enter_glyphs(t, kSmall);
        return t;
    }();
    return table;
}

PixelBox ink_bounds(const Canvas& c, Colour ground, int x0, int y0, int x1, int y1) {
    PixelBox b{1 << 20, 1 << 20, -1, -1};
    for (int y = std::max(0, y0); y <= std::min(c.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(c.width - 1, x1); ++x)
            if (c.pixels[static_cast<size_t>(y) * c.width + x] != ground) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

PixelBox ink_bounds(const Canvas& c, Colour ground) {
    return ink_bounds(c, ground, 0, 0, c.width - 1, c.height - 1);
}

void draw_lettering_from(Canvas& c, std::string_view text, int inkX, int top,
                         const LetterFace& face, Colour ink) {
    const Colour ground = pixel(c, inkX, top);
    const int margin = 4;
    // Where the ink starts across does not depend on the row, and only the
    // first glyph that draws anything reaches the first ink column: the
    // probe is the text up to it.
    size_t first = 0;
    while (first < text.size() && (static_cast<unsigned char>(text[first]) >= 128 ||
                                   (*face.glyphs)[static_cast<unsigned char>(text[first])].empty()))
        ++first;
    const std::string_view lead = text.substr(0, std::min(first + 1, text.size()));
    Canvas probe = make_canvas(face.advance * static_cast<int>(lead.size()) + 2 * margin,
                               static_cast<int>(13 * face.scaleY) + 2 * margin, ground);
    draw_lettering(probe, lead, margin, margin, face, ink);
    const PixelBox b = ink_bounds(probe, ground);
    const int shift = b.empty() ? 0 : b.x0 - margin;
    draw_lettering(c, text, inkX - shift, top, face, ink);
}

void draw_letter_in_columns(Canvas& c, char ch, int x0, int x1, int top, const LetterFace& face,
                            Colour ink) {
    // Measured on the ground that shows the faintest spill of this ink:
    // black under light ink, white under dark.
    const int lightness = platform::red_of(ink) + platform::green_of(ink) + platform::blue_of(ink);
    const Colour ground = lightness > 382 ? hex(0x000000) : hex(0xFFFFFF);
    const std::string_view text(&ch, 1);
    const int width = x1 - x0 + 1, margin = 4;
    const auto ink_box = [&](const LetterFace& f) {
        Canvas probe = make_canvas(static_cast<int>(6 * f.scaleX) + 2 * margin + f.advance,
                                   static_cast<int>(13 * f.scaleY) + 2 * margin, ground);
        draw_lettering(probe, text, margin, margin, f, ink);
        return ink_bounds(probe, ground);
    };
    // The ink widens with the stretch, in steps of whole pixels: eighths of
    // a grid unit find every width. A letter too narrow for the face's
    // offset against the stripes (the spill alone would pass the width) is
    // set on the pixel centres instead.
    const auto fit = [&](double phase, LetterFace& f, PixelBox& b) {
        f = face;
        f.phase = phase;
        for (int eighths = 0; eighths <= 32; ++eighths) {  // 0: the narrowest, one upright
            f.scaleX = eighths / 8.0;
            b = ink_box(f);
            if (!b.empty() && b.x1 - b.x0 + 1 >= width) return b.x1 - b.x0 + 1 == width;
        }
        return false;
    };
    LetterFace f;
    PixelBox b{};
    if (!fit(face.phase, f, b)) fit(0.0, f, b);
    draw_lettering(c, text, x0 - (b.x0 - margin), top, f, ink);
}

namespace {

// The strokes of each character of a smooth text at a size, in pixels.
using PlacedGlyph = std::vector<std::vector<Point>>;
std::vector<PlacedGlyph> placed_glyphs(const SmoothText& t, double x, double top, double scaleX,
                                       double scaleY) {
    const GlyphTable& glyphs = sheet_glyphs();
    std::vector<PlacedGlyph> placed;
    double at = x;
    for (char ch : t.text) {
        const unsigned char code = static_cast<unsigned char>(ch);
        PlacedGlyph strokes;
        if (code < 128)
            for (const std::vector<Point>& stroke : glyphs[code]) {
                std::vector<Point> line;
                for (const Point& p : stroke) line.push_back({at + p.x * scaleX, top + p.y * scaleY});
                strokes.push_back(std::move(line));
            }
        placed.push_back(std::move(strokes));
        at += t.pitch * (t.pitchScales ? scaleX : 1.0) * advance_share(ch, t.proportional);
    }
    return placed;
}

}  // namespace

void draw_smooth_text(Canvas& c, const SmoothText& t, double x, double top, double scaleX,
                      double scaleY, Colour ink) {
    for (const PlacedGlyph& glyph : placed_glyphs(t, x, top, scaleX, scaleY))
        for (const std::vector<Point>& line : glyph) smooth_polyline(c, line, t.stroke, ink);
}

void fit_smooth_text(Canvas& c, const SmoothText& t, int x0, int y0, int x1, int y1, Colour ink) {
    const Colour ground = pixel(c, x0, y0);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    const int margin = static_cast<int>(t.stroke) + 4;
    const double reach = t.stroke / 2.0 + 0.5;
    // The ink box of the text drawn on a probe large enough for the whole
    // text at the scale measured, so that its ink grows steadily with the
    // scale. A glyph inks only pixels whose centres lie within the reach of
    // its strokes, and the ink of the text is the union of its glyphs' ink:
    // a glyph whose reach lies inside the box found so far cannot widen it
    // and is not drawn.
    // One probe serves every measurement: it grows when a size needs more,
    // what a measurement draws is wiped afterwards, and what lies beyond the
    // size a measurement asks for is not looked at.
    Canvas probe;
    // `across` and `down` say which extent of the box is wanted: a glyph
    // is drawn only when it could widen a wanted one (the box's other
    // extent is then not to be relied on).
    auto measure = [&](double sx, double sy, bool across = true, bool down = true) {
        const double advance = t.pitch * (t.pitchScales ? sx : 1.0) * 1.3;
        const int pw = std::max(static_cast<int>(advance * t.text.size() + 5 * sx) + 2 * margin, w + 2 * margin);
        const int ph = std::max(static_cast<int>(13 * sy) + 2 * margin, h + 2 * margin);
        if (probe.width < pw || probe.height < ph)
            probe = make_canvas(std::max(probe.width, pw), std::max(probe.height, ph), ground);
        std::vector<PlacedGlyph> glyphs = placed_glyphs(t, margin, margin, sx, sy);
        std::vector<PixelBox> reaches;
        for (const PlacedGlyph& g : glyphs) {
            double gx0 = 1e9, gy0 = 1e9, gx1 = -1e9, gy1 = -1e9;
            for (const std::vector<Point>& line : g)
                for (const Point& p : line) {
                    gx0 = std::min(gx0, p.x);
                    gx1 = std::max(gx1, p.x);
                    gy0 = std::min(gy0, p.y);
                    gy1 = std::max(gy1, p.y);
                }
            reaches.push_back({std::max(0, static_cast<int>(std::floor(gx0 - reach)) + 1),
                               std::max(0, static_cast<int>(std::floor(gy0 - reach)) + 1),
                               std::min(pw - 1, static_cast<int>(std::ceil(gx1 + reach)) - 1),
                               std::min(ph - 1, static_cast<int>(std::ceil(gy1 + reach)) - 1)});
        }
        // The glyphs reaching furthest out first, so that the rest fall
        // inside the box they give.
        std::vector<size_t> order(glyphs.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        const auto outermost = [&](auto key) {
            return *std::min_element(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
        };
        std::vector<size_t> first;
        if (!order.empty()) {
            first.push_back(outermost([&](size_t i) { return reaches[i].x0; }));
            first.push_back(outermost([&](size_t i) { return -reaches[i].x1; }));
            first.push_back(outermost([&](size_t i) { return reaches[i].y0; }));
            first.push_back(outermost([&](size_t i) { return -reaches[i].y1; }));
        }
        for (size_t i : order) first.push_back(i);
        PixelBox found{1 << 20, 1 << 20, -1, -1};
        std::vector<bool> drawn(glyphs.size(), false);
        for (size_t i : first) {
            const PixelBox& r = reaches[i];
            if (drawn[i] || glyphs[i].empty() || r.x0 > r.x1 || r.y0 > r.y1) continue;
            if (!found.empty() && (!across || (r.x0 >= found.x0 && r.x1 <= found.x1)) &&
                (!down || (r.y0 >= found.y0 && r.y1 <= found.y1)))
                continue;
            drawn[i] = true;
            for (const std::vector<Point>& line : glyphs[i]) smooth_polyline(probe, line, t.stroke, ink);
            const PixelBox b = ink_bounds(probe, ground, r.x0, r.y0, r.x1, r.y1);
            if (b.empty()) continue;
            found = {std::min(found.x0, b.x0), std::min(found.y0, b.y0), std::max(found.x1, b.x1),
                     std::max(found.y1, b.y1)};
        }
        // Wipe the drawn glyphs, as far as their strokes reach.
        for (size_t i = 0; i < glyphs.size(); ++i)
            if (drawn[i])
                for (const std::vector<Point>& line : glyphs[i]) {
                    const Bounds lb = bounds_of(line);
                    fill_rect(probe, std::max(0, static_cast<int>(std::floor(lb.x0 - reach))),
                              std::max(0, static_cast<int>(std::floor(lb.y0 - reach))),
                              std::min(probe.width - 1, static_cast<int>(std::ceil(lb.x1 + reach))),
                              std::min(probe.height - 1, static_cast<int>(std::ceil(lb.y1 + reach))), ground);
                }
        return found;
    };
    // The smallest scales whose ink is as wide and as high as the box: ink
    // grows with its scale, so halving the interval finds them.
    auto smallest = [&](auto&& reaches) {
        double lo = 0.1, hi = 16.0;
        for (int i = 0; i < 18; ++i) {
            double mid = (lo + hi) / 2;
            (reaches(mid) ? hi : lo) = mid;
        }
        return hi;
    };
    // Width and height hang together a little (a slanted stroke's ends), so
    // each is found again with the other's scale.
    double sx = 1.0, sy = 1.0;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            const PixelBox b = measure(sx, sy);
            if (b.x1 - b.x0 + 1 == w && b.y1 - b.y0 + 1 == h) break;
        }
        sx = smallest([&](double s) {
            PixelBox b = measure(s, sy, true, false);
            return b.x1 - b.x0 + 1 >= w;
        });
        sy = smallest([&](double s) {
            PixelBox b = measure(sx, s, false, true);
            return b.y1 - b.y0 + 1 >= h;
        });
    }
    const PixelBox b = measure(sx, sy);
    draw_smooth_text(c, t, margin + x0 - b.x0, margin + y0 - b.y0, sx, sy, ink);
}

void hard_letter(Canvas& c, char ch, int x, int top, int w, int h, Colour ink) {
    const unsigned char code = static_cast<unsigned char>(ch);
    if (code >= 128) return;
    for (const std::vector<Point>& stroke : plain_capitals()[code]) {
        std::vector<Point> line;
        for (const Point& p : stroke)
            line.push_back({x + std::round(p.x * (w - 1) / 4.0), top + std::round(p.y * (h - 1) / 9.0)});
        crisp_polyline(c, line, ink);
    }
}

}  // namespace resources
