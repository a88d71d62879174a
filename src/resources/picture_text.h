// Lettering helpers of the large pictures and the glossy buttons: the
// sheet glyphs (capitals and small letters on the lettering grid, small
// letters from grid row 3, descenders to row 12), text placed by its ink,
// smoothed text fitted into a box, and hard-edged pixel capitals.
#pragma once

#include "resources/canvas.h"
#include "resources/lettering.h"

#include <string_view>

namespace resources {

// The plain capitals with the small letters a-z added.
const GlyphTable& sheet_glyphs();

// The box of the pixels of x0..x1, y0..y1 that differ from `ground` (x0 > x1
// when there is none).
struct PixelBox {
    int x0, y0, x1, y1;
    bool empty() const { return x0 > x1; }
};
PixelBox ink_bounds(const Canvas& c, Colour ground, int x0, int y0, int x1, int y1);
PixelBox ink_bounds(const Canvas& c, Colour ground);

// Sub-pixel lettering (draw_lettering) moved so that its first ink column
// is `inkX`; `top` is the capitals' top row. The ground under the line is
// taken as flat, the colour found at (inkX, top).
void draw_lettering_from(Canvas& c, std::string_view text, int inkX, int top,
                         const LetterFace& face, Colour ink);

// One sub-pixel glyph of `face` stretched across so that its ink fills the
// columns x0..x1 exactly (a proportional letter's own box), capitals from
// row `top`. The narrowest stretch that reaches the width is taken.
void draw_letter_in_columns(Canvas& c, char ch, int x0, int x1, int top, const LetterFace& face,
                            Colour ink);

// Smoothed (grey anti-aliased) text of `stroke`-wide lines, sized and moved
// so that its ink fills exactly x0..x1, y0..y1. `pitch` is the advance per
// character; proportional text gives narrow characters less and M and W
// more. The ground under the box is taken as flat.
struct SmoothText {
    std::string_view text;
    double pitch;
    double stroke;
    bool proportional = false;
    // When set, `pitch` is in grid units and grows with the scale across.
    bool pitchScales = false;
};
void fit_smooth_text(Canvas& c, const SmoothText& t, int x0, int y0, int x1, int y1, Colour ink);
// The same text at a given size: grid point (gx, gy) of character i lands
// at (x + advance(i) + gx * scaleX, top + gy * scaleY).
void draw_smooth_text(Canvas& c, const SmoothText& t, double x, double top, double scaleX,
                      double scaleY, Colour ink);

// Hard-edged capitals: the glyph's strokes as crisp lines in a box of w x h
// pixels at x, top.
void hard_letter(Canvas& c, char ch, int x, int top, int w, int h, Colour ink);

}  // namespace resources
