// Our XPM reader and writer: the accepted forms, the refusal codes and
// malformed pictures that must be refused without reading past their rows.
#include "resources/canvas.h"
#include "resources/xpm.h"

#include "platform/platform.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace resources_test {
namespace {

using resources::BuiltinImage;
using resources::hex;
using resources::parseXpm;
using resources::XpmPixels;

// 3 x 2, two characters per pixel, keys "  " (with blanks) and "X ".
BuiltinImage small_picture() {
    // The pixel rows split into two-character keys: "  X   " reads as "  ", "X ", "  ", which
    // gives palette indices 0, 1, 0, and "X X X " gives 1, 1, 1.
    return {"3 2 2 2", "   c #CB9645", "X  c #000000", "  X   ", "X X X "};
}

// Palette entries follow the order of the colour rows, and the pixels are stored row by row as
// indices into that palette.
TEST(XpmReader, ReadsPaletteInRowOrderAndPixelsByKey) {
    XpmPixels p;
    ASSERT_EQ(parseXpm(small_picture(), p), resources::xpmAccepted);
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 2);
    ASSERT_EQ(p.palette.size(), 2u);
    EXPECT_EQ(p.palette[0], platform::rgb(0xCB, 0x96, 0x45));
    EXPECT_EQ(p.palette[1], platform::rgb(0, 0, 0));
    // This is the row-major trace from small_picture: the first row gives 0, 1, 0 and the second
    // gives 1, 1, 1.
    EXPECT_EQ(p.pixels, (std::vector<int>{0, 1, 0, 1, 1, 1}));
}

// The run of blanks between a key and its "c" is not counted, so "@        c" and "@ c" define the
// same key "@".
TEST(XpmReader, EightSpacesBeforeTheLetterReadLikeOne) {
    BuiltinImage eight = {"2 1 2 1", "@        c #000000", ".        c #FFFFFF", "@."};
    BuiltinImage one = {"2 1 2 1", "@ c #000000", ". c #FFFFFF", "@."};
    XpmPixels a, b;
    ASSERT_EQ(parseXpm(eight, a), resources::xpmAccepted);
    ASSERT_EQ(parseXpm(one, b), resources::xpmAccepted);
    EXPECT_EQ(a.palette, b.palette);
    EXPECT_EQ(a.pixels, b.pixels);
}

// Extra blanks around and between the four header numbers are skipped, and lower-case hex digits
// read like upper-case ones.
TEST(XpmReader, HeaderSpacesAndLowerCaseDigitsAreTolerated) {
    BuiltinImage rows = {"  1  1   1    1  ", "a c #c0ffee", "a"};
    XpmPixels p;
    ASSERT_EQ(parseXpm(rows, p), resources::xpmAccepted);
    EXPECT_EQ(p.palette[0], hex(0xC0FFEE));
}

// The key here is a single blank. "None" stores xpmTransparentColour in the palette, and
// xpm_colours maps index 0 back to that colour, which is magenta.
TEST(XpmReader, NoneGivesTheTransparentMagenta) {
    BuiltinImage rows = {"2 1 2 1", "         c None", "x        c #800000", " x"};
    XpmPixels p;
    ASSERT_EQ(parseXpm(rows, p), resources::xpmAccepted);
    EXPECT_EQ(p.palette[0], resources::xpmTransparentColour);
    EXPECT_EQ(resources::xpm_colours(p)[0], platform::rgb(255, 0, 255));
}

TEST(XpmReader, AKeyMayBeTheLetterCItself) {
    // The search for "c " starts after the key.
    BuiltinImage rows = {"2 1 2 1", "c c #111111", "  c #222222", "c "};
    XpmPixels p;
    ASSERT_EQ(parseXpm(rows, p), resources::xpmAccepted);
    // The key "c" gets palette index 0 and the blank key gets index 1, so the pixel row "c " reads
    // as 0, 1.
    EXPECT_EQ(p.pixels, (std::vector<int>{0, 1}));
}

// The field what labels a failing case in the test output, rows is the picture, and code is the
// refusal value parseXpm must return.
struct Refusal {
    const char* what;
    BuiltinImage rows;
    int code;
};

TEST(XpmReader, RefusesMalformedPicturesWithTheirCodes) {
    // Several cases break more than one rule, such as 300 colours with no colour rows at all.
    // Their expected code shows which check runs first: the header, then the colour rows, then the
    // pixel rows.
    const Refusal cases[] = {
        {"no rows at all", {}, resources::xpmBadHeader},
        {"third header word not a number", {"1 1 x 1", "a c #000000", "a"}, resources::xpmBadHeader},
        {"header of three words", {"1 1 1", "a c #000000", "a"}, resources::xpmBadHeader},
        {"signed header number", {"1 -1 1 1", "a c #000000", "a"}, resources::xpmBadHeader},
        {"zero width", {"0 1 1 1", "a c #000000", ""}, resources::xpmBadHeader},
        {"three characters per pixel", {"1 1 1 3", "abc c #000000", "abc"}, resources::xpmBadHeader},
        {"more colours than one-character keys", {"1 1 300 1"}, resources::xpmBadHeader},
        {"huge width", {"999999999 1 1 1", "a c #000000", "a"}, resources::xpmBadHeader},
        {"colour row without c and space", {"1 1 1 1", "a #000000", "a"}, resources::xpmBadColour},
        {"colour of five digits", {"1 1 1 1", "a c #00000", "a"}, resources::xpmBadColour},
        {"colour of seven digits", {"1 1 1 1", "a c #0000000", "a"}, resources::xpmBadColour},
        {"colour with a non-hex digit", {"1 1 1 1", "a c #00G000", "a"}, resources::xpmBadColour},
        {"colour name", {"1 1 1 1", "a c black", "a"}, resources::xpmBadColour},
        {"empty colour row", {"1 1 1 1", "", "a"}, resources::xpmBadColour},
        {"colour rows missing", {"1 1 2 1", "a c #000000"}, resources::xpmBadPixels},
        {"pixel row missing", {"1 2 1 1", "a c #000000", "a"}, resources::xpmBadPixels},
        {"pixel row too short", {"2 1 1 2", "aa c #000000", "aa "}, resources::xpmBadPixels},
        {"pixel row too long", {"1 1 1 1", "a c #000000", "aa"}, resources::xpmBadPixels},
        {"key no colour row defines", {"2 1 1 1", "a c #000000", "ab"}, resources::xpmBadPixels},
        {"key defined twice", {"1 1 2 1", "a c #000000", "a c #FFFFFF", "a"}, resources::xpmBadPixels},
    };
    for (const Refusal& r : cases) {
        XpmPixels p;
        // Setting a non-zero width before the call shows that a refusal clears the output rather
        // than leaving the earlier value in place.
        p.width = 7;  // a refusal must leave nothing behind
        EXPECT_EQ(parseXpm(r.rows, p), r.code) << r.what;
        EXPECT_EQ(p.width, 0) << r.what;
        EXPECT_TRUE(p.palette.empty() && p.pixels.empty()) << r.what;
    }
}

// The same XpmPixels is reused across parses, so any key table left over from one call would let
// the next picture's undefined key through.
TEST(XpmReader, KeysOfOnePictureAreUnknownToTheNext) {
    // Each picture defines "ab" (or "a") and is accepted or refused at a
    // different step; the next picture uses that key without defining it.
    const BuiltinImage defining[] = {
        {"1 1 2 2", "ab c #000000", "cd c #FFFFFF", "ab"},        // accepted
        {"1 1 2 2", "ab c #000000", "cd c red", "ab"},            // refused colour
        {"1 1 2 2", "ab c #000000", "ab c #FFFFFF", "ab"},        // key defined twice
        {"1 1 2 2", "ab c #000000", "cd c #FFFFFF", "xy"},        // unknown key
        {"1 1 3 2", "ab c #000000", "cd c #FFFFFF"},              // rows missing
        {"1 1 1 1", "a c #000000", "a"},                          // one-character key
    };
    const BuiltinImage usingKeys[] = {{"1 1 1 2", "cd c #000000", "ab"},
                                      {"1 1 1 1", "z c #000000", "a"}};
    for (const BuiltinImage& first : defining) {
        XpmPixels p;
        // The result is ignored here; only what this parse might leave behind matters.
        parseXpm(first, p);
        for (const BuiltinImage& next : usingKeys)
            EXPECT_EQ(parseXpm(next, p), resources::xpmBadPixels) << first[1] << " then " << next[2];
        // Parsing the same picture twice must give the same code, so nothing left from the first
        // call changes the outcome of the second.
        EXPECT_EQ(parseXpm(first, p), parseXpm(first, p)) << first[1];
    }
}

TEST(XpmReader, AHeaderErrorWinsOverBrokenRowsAndAColourErrorOverMissingPixels) {
    XpmPixels p;
    // The header is refused before the missing colour and pixel rows are looked at.
    EXPECT_EQ(parseXpm({"1 1 one 1"}, p), resources::xpmBadHeader);
    // The height of 5 means pixel rows are missing, but the colour name "red" is refused first, so
    // the result is xpmBadColour.
    EXPECT_EQ(parseXpm({"1 5 1 1", "a c red"}, p), resources::xpmBadColour);
}

// The write_xpm arguments are the width, the height, the colours in row-major order, the
// characters per pixel and the key spacing. Keys are handed out as each new colour first appears.
TEST(XpmWriter, WritesTheColoursUsedInOrderOfFirstAppearance) {
    const resources::Colour a = hex(0x102030), b = hex(0xFFFFFF);
    BuiltinImage rows =
        resources::write_xpm(3, 2, {a, b, a, b, b, b}, 2, resources::KeySpacing::One);
    // The expected row count is one header row, two colour rows (one per distinct colour) and two
    // pixel rows.
    ASSERT_EQ(rows.size(), 1u + 2 + 2);
    EXPECT_EQ(rows[0], "3 2 2 2");
    EXPECT_EQ(rows[1], "   c #102030");  // the first key is two blanks
    EXPECT_EQ(rows[2], "!  c #FFFFFF");
    // The first pixel row is a, b, a, written as the keys "  ", "! " and "  ".
    EXPECT_EQ(rows[3], "  !   ");
    XpmPixels p;
    ASSERT_EQ(parseXpm(rows, p), resources::xpmAccepted);
    EXPECT_EQ(resources::xpm_colours(p), (std::vector<resources::Colour>{a, b, a, b, b, b}));
}

// With 200 colours and two characters per key, the first character runs through its 92 allowed
// characters before the second character advances.
TEST(XpmWriter, KeysAvoidQuoteQuestionMarkAndBackslashAndRunFirstCharacterFastest) {
    std::vector<resources::Colour> colours;
    for (int i = 0; i < 200; ++i) colours.push_back(platform::rgb(i, 0, 0));
    BuiltinImage rows = resources::write_xpm(200, 1, colours, 2, resources::KeySpacing::One);
    ASSERT_EQ(rows[0], "200 1 200 2");
    for (int i = 0; i < 200; ++i) {
        std::string key = rows[1 + i].substr(0, 2);
        EXPECT_EQ(key.find_first_of("\"?\\"), std::string::npos) << key;
    }
    // Index 91 takes the last first character "~". Index 92 wraps the first character back to
    // blank and moves the second character on to "!".
    EXPECT_EQ(rows[1 + 91].substr(0, 2), "~ ");  // the 92nd and last first character
    EXPECT_EQ(rows[1 + 92].substr(0, 2), " !");
    XpmPixels p;
    ASSERT_EQ(parseXpm(rows, p), resources::xpmAccepted);
    EXPECT_EQ(resources::xpm_colours(p), colours);
}

// Colours met again after many others keep the key they were given first.
TEST(XpmWriter, AColourMetAgainAfterManyOthersKeepsItsKey) {
    std::vector<resources::Colour> colours;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 150; ++i) colours.push_back(platform::rgb(0, i, 7));
    BuiltinImage rows = resources::write_xpm(150, 2, colours, 2, resources::KeySpacing::One);
    ASSERT_EQ(rows.size(), 1u + 150 + 2);
    EXPECT_EQ(rows[0], "150 2 150 2");
    // Both rows repeat the same 150 colours, so equal row text shows that each colour keeps the
    // key it was given in the first row.
    EXPECT_EQ(rows[151], rows[152]);
    XpmPixels p;
    ASSERT_EQ(parseXpm(rows, p), resources::xpmAccepted);
    EXPECT_EQ(resources::xpm_colours(p), colours);
}

// Eight spacing puts eight blanks between a key and its "c". The colour passed as the last
// argument is written as "None", and the second key is "." rather than "!".
TEST(XpmWriter, EightSpacePicturesUseTheToolkitKeysAndNoneForTransparent) {
    const resources::Colour none = resources::xpmTransparentColour;
    BuiltinImage rows = resources::write_xpm(2, 1, {none, hex(0x800000)}, 1,
                                             resources::KeySpacing::Eight, none);
    EXPECT_EQ(rows[1], "         c None");
    EXPECT_EQ(rows[2], ".        c #800000");
    EXPECT_EQ(rows[3], " .");
}

// One character per pixel gives only 92 keys, so 93 colours throw std::length_error.
TEST(XpmWriter, RefusesMoreColoursThanItsKeysCanTell) {
    std::vector<resources::Colour> colours;
    for (int i = 0; i < 93; ++i) colours.push_back(platform::rgb(i, 1, 2));
    EXPECT_THROW(resources::write_xpm(93, 1, colours, 1, resources::KeySpacing::One),
                 std::length_error);
}

TEST(XpmBitmap, MakesABitmapOfThePictureSizeAndColours) {
    XpmPixels p;
    ASSERT_EQ(parseXpm(small_picture(), p), resources::xpmAccepted);
    platform::Control bitmap = resources::bitmapFromPixels(p);
    ASSERT_NE(bitmap, 0);
    int w = 0, h = 0;
    platform::bitmap_size(bitmap, w, h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    // The bitmap's pixels are read back by copying it onto a 3 x 2 pixmap surface.
    platform::Control surface = platform::create(platform::Kind::Pixmap, "", 0, 0, 0, 3, 2);
    platform::copy_pixmap(surface, 0, 0, bitmap);
    // Pixel (0,0) has the key "  ", which maps to #CB9645, and pixel (1,0) has the key "X ", which
    // maps to black.
    EXPECT_EQ(platform::get_pixel(surface, 0, 0), hex(0xCB9645));
    EXPECT_EQ(platform::get_pixel(surface, 1, 0), hex(0x000000));
    // A picture with no pixels gives the handle 0 instead of a bitmap.
    EXPECT_EQ(resources::bitmapFromPixels(XpmPixels{}), 0);
}

}  // namespace
}  // namespace resources_test
