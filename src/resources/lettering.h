// Lettering of the button pictures: monospaced capitals drawn with RGB
// sub-pixel smoothing over whatever the canvas holds.
//
// A glyph is a set of strokes (polylines) on a grid whose points are the
// pixel centres of a 5 x 10 box at the base size: x 0..4, y 0..9, top-left
// first. It is rasterised at three samples per pixel across (the red, green
// and blue stripes), each stripe filtered with its two neighbours, so that a
// one-pixel upright stroke gives a dark purple pixel (no green, a little red
// and blue left) between a yellowish pixel (blue lowered) on its left and a
// cyan-green one (red lowered) on its right, while level strokes stay solid.
#pragma once

#include "resources/canvas.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace resources {

// The strokes of one glyph, in grid units.
using GlyphStrokes = std::vector<std::vector<Point>>;
// Glyphs by character code (0..127); an empty entry draws nothing (space).
using GlyphTable = std::array<GlyphStrokes, 128>;

// Strokes written as text: polylines of "x,y" points separated by spaces,
// polylines separated by '|'.
GlyphStrokes parse_glyph_strokes(const char* text);

// One glyph written as text, for tables of glyphs.
struct GlyphText {
    char ch;
    const char* strokes;
};

// Enters each glyph of `glyphs` into `table`, replacing what stood there.
void enter_glyphs(GlyphTable& table, std::span<const GlyphText> glyphs);

// The plain capitals: A-Z, 0-9, space, . / - : + ( ) and the lower-case v,
// every capital 5 pixels wide at the base size (7 with its fringes).
const GlyphTable& plain_capitals();

// Where and how large the glyphs of a line are drawn.
struct LetterFace {
    const GlyphTable* glyphs;
    int advance = 9;       // pixels per character cell (a space takes one)
    double left = 1.0;     // column of the cell at which grid x 0 stands
    double scaleX = 1.0;   // pixels per grid unit across (1: 5-pixel glyphs)
    double scaleY = 1.0;   // pixels per grid unit down (1: 10-row capitals)
    double stroke = 1.0;   // stroke width in pixels
    // A faint row of ink over the pixel above every level stroke (and under
    // the bottom row of the glyphs named in `curvedBottoms`), as a share of
    // the ink; 0 leaves them bare.
    double above = 0.0;
    double below = 0.0;
    const char* curvedBottoms = "";
    const char* aboveOnly = nullptr;  // the glyphs that get the row above (null: all)
    // Where the strokes stand against the sub-pixel stripes: moved this far
    // across (pixels) after they are put on pixel centres. A sixth of a
    // pixel to the left centres an upright between its red and green
    // stripes, which tints it yellow, its left neighbour blue and its right
    // neighbour red.
    double phase = 0.0;
};

// The 9-pixel lettering of the command buttons: 5-pixel capitals in 9-pixel
// cells, 10 rows high, each glyph's ink with fringes 7 pixels wide starting
// at its cell's first column.
LetterFace button_lettering();

// Draws `text` with its first cell at column `cellX` and the capitals' top
// row at `top`, in `ink`, sub-pixel smoothed over the canvas.
void draw_lettering(Canvas& c, std::string_view text, int cellX, int top, const LetterFace& face,
                    Colour ink);

// The command buttons' line: black button_lettering with its capitals on
// rows top..top+9.
void draw_button_lettering(Canvas& c, std::string_view text, int cellX, int top = 12);

// The wider capitals of the grey tool faces: seven columns of ink from the
// second column of the cell, fringes included up to its last (E, T and the
// digits 1 and 2 keep their bars within six columns).
const GlyphTable& wide_capitals();
// The editing faces' black line: button_lettering whose curved capitals
// (C, G, O, S) reach faintly into the rows above and below, the J's hook below.
void draw_editing_lettering(Canvas& c, std::string_view text, int cellX);
// The grey tool faces' black line of wide_capitals, capitals on rows 12-21.
void draw_tool_lettering(Canvas& c, std::string_view text, int cellX);

// Columns of the ink (fringes included) of n cells of button_lettering from
// cellX: cellX .. cellX + 9n - 3.
constexpr int lettering_last_column(int cellX, int n) { return cellX + 9 * n - 3; }
// The first cell that centres n cells' ink on `centre` (the half pixel left
// over going to the left): centre - floor((9n - 3) / 2).
constexpr int centred_first_cell(int n, int centre) { return centre - (9 * n - 3) / 2; }

}  // namespace resources
