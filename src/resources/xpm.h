// The text form of the built-in pictures (XPM 3 rows without the C
// declaration), our reader of it and the writer that turns a composed
// picture into it.
//
// A picture is: one header row "W H N C" (width, height, colour count,
// characters per pixel), N colour rows "<key> c #RRGGBB" (or "c None"), then H
// pixel rows of exactly W * C characters. Keys may contain spaces, so rows are
// cut by position, never split at spaces.
#pragma once

#include "platform/platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace resources {

using platform::Colour;

// One built-in picture as its text rows, header first.
using BuiltinImage = std::vector<std::string>;

// The colour that "None" stands for: the toolkit's transparent magenta.
constexpr Colour xpmTransparentColour = platform::rgb(255, 0, 255);

// Refusal codes of parseXpm. The first two are the toolkit's own; the third
// refuses what the toolkit left undetected (missing rows, rows of the wrong
// length, keys no colour row defines, a key defined twice), so that a broken
// picture never reads outside its rows.
constexpr int xpmAccepted = 0;
constexpr int xpmBadHeader = -3;  // the first four header words are not all usable numbers
constexpr int xpmBadColour = -4;  // a colour row without "c ", or a colour of neither form
constexpr int xpmBadPixels = -5;  // too few rows, a row of the wrong length, an unknown key

// What parseXpm gives for an accepted picture: the palette in colour-row
// order and, row by row from the top, each pixel's palette position.
struct XpmPixels {
    int width = 0;
    int height = 0;
    std::vector<Colour> palette;
    std::vector<int> pixels;  // width * height palette positions
};

// Reads a picture. Returns xpmAccepted and fills `out`, or a refusal code and
// leaves `out` empty. Header: runs of spaces separate like one; the first four
// words must be whole numbers with W, H, N >= 1 and C 1 or 2. Colour: the text
// after the first "c " that follows the key, "None" or "#" and six hex digits
// of either case.
int parseXpm(const BuiltinImage& rows, XpmPixels& out);

// The colour of every pixel, row by row (palette looked up).
std::vector<Colour> xpm_colours(const XpmPixels& picture);

// A bitmap of the picture's size and colours through the window layer;
// "None" pixels keep the magenta of xpmTransparentColour. 0 for an empty one.
platform::Control bitmapFromPixels(const XpmPixels& picture);
// The same from a picture that is not needed afterwards: its palette
// positions become the colours in place, without a second copy of them.
platform::Control bitmapFromPixels(XpmPixels&& picture);

// -------------------------------------------------------------- writing
// How many spaces stand between a colour row's key and its "c".
enum class KeySpacing { One, Eight };

// Writes w * h colours (row by row) as a picture with `charsPerPixel` 1 or 2.
// The palette is the colours in order of first appearance, so the header's
// count is exactly the colours used. One-space pictures take their keys from
// an alphabet of the 92 printable characters other than the double quote, the
// question mark and the backslash; eight-space pictures from the toolkit's
// set of 91 characters. The first key character runs fastest. `transparent`,
// when not -1, is written as "None". Throws std::length_error when the
// picture has more colours than its keys can tell apart.
BuiltinImage write_xpm(int w, int h, const std::vector<Colour>& pixels, int charsPerPixel,
                       KeySpacing spacing, Colour transparent = -1);

// "#RRGGBB" for a colour.
std::string xpm_colour_text(Colour c);

}  // namespace resources
