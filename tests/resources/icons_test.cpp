// The icons of places 1 to 17 as wholes: what one icon shares with its
// sibling and the mirror images. (Their stated pixels and boxes are in
// first_set_facts_test.)
#include "pictures_fixture.h"

namespace resources_test {
namespace {

std::string at(const Picture& p, int x, int y) { return colour_name(p.at(x, y)); }

// Place 4's arrow region must match place 2's shifted 2 pixels right, and its bars must match
// place 2's shifted 6 pixels right. For example, p2 at (16,10) is compared with p4 at (22,10).
TEST(CloneIcons, CloneUpMovesArrowAndBarsOfCloneUpNc) {
    Picture p2 = read_place(2), p4 = read_place(4);
    for (int y = 14; y <= 26; ++y)
        for (int x = 5; x <= 10; ++x) EXPECT_EQ(p4.at(x + 2, y), p2.at(x, y));
    // The bars moved (their left edge, x 15, meets the bracket in place 4).
    for (int y = 10; y <= 26; ++y)
        for (int x = 16; x <= 36; ++x) EXPECT_EQ(p4.at(x + 6, y), p2.at(x, y)) << x << "," << y;
}

TEST(GridToggle, BothPicturesShareTheGridAndDifferInItsColour) {
    Picture off = read_place(7), on = read_place(8);
    for (int y = 5; y <= 30; ++y)
        for (int x = 11; x <= 36; ++x) {
            // Only where the lines fall is compared: a pixel is grid line in the off picture if it
            // is #ACAEB1 and in the on picture if it is #3385FF, and the two must agree at every
            // pixel in the square.
            bool lineOff = at(off, x, y) == "#ACAEB1", lineOn = at(on, x, y) == "#3385FF";
            EXPECT_EQ(lineOff, lineOn) << x << "," << y;
        }
    // These nine points lie between the grid lines. Each must be white or #F4F5F7 in the on
    // picture, and the same colour in the off picture.
    for (int x : {13, 22, 31})
        for (int y : {7, 16, 25}) {
            std::string c = at(on, x, y);
            EXPECT_TRUE(c == "#FFFFFF" || c == "#F4F5F7") << c;
            EXPECT_EQ(at(off, x, y), c);
        }
}

TEST(FlipPictures, SameBlockInBothOnlyTheArrowTellsThemApart) {
    Picture h = read_place(11), v = read_place(13);
    for (int y = 12; y <= 27; ++y)
        for (int x = 9; x <= 31; ++x) {
            // A pixel counts as face when it equals column 156 of its row. The vertical picture is
            // read 3 right and 1 up, so h at (9,12) pairs with v at (12,11).
            bool faceH = h.at(x, y) == h.at(156, y), faceV = v.at(x + 3, y - 1) == v.at(156, y - 1);
            EXPECT_EQ(faceH, faceV) << x << "," << y;
            // Where the pixel is not face, both pictures must hold the very same colour, not just
            // both be non-face.
            if (!faceH) {
                EXPECT_EQ(v.at(x + 3, y - 1), h.at(x, y)) << x << "," << y;
            }
        }
    EXPECT_NE(at(h, 22, 17), "#FFE956");  // inside the notch: face
}

TEST(MirrorUp, TheLowerShapeIsTheUpperOneMirroredInWhite) {
    Picture p = read_place(12);
    for (int y = 4; y <= 13; ++y)
        for (int x = 11; x <= 32; ++x) {
            // Row y is paired with row 32 - y, so 4 pairs with 28 and 13 with 19. Black must match
            // exactly, and the upper yellow #FFEE05 must stand exactly where the lower shape is
            // white.
            std::string top = at(p, x, y), bottom = at(p, x, 32 - y);
            EXPECT_EQ(top == "#000000", bottom == "#000000") << x << "," << y;
            EXPECT_EQ(top == "#FFEE05", bottom == "#FFFFFF") << x << "," << y;
        }
}

TEST(MirrorRight, TheRightShapeIsTheLeftOneMirroredAboutTheDottedLine) {
    Picture p = read_place(14);
    for (int y = 6; y <= 27; ++y)
        for (int x = 10; x <= 19; ++x) {
            // Column x is paired with 44 - x, so 10 pairs with 34 and 19 with 25, about the axis
            // at x 22. Only black is compared.
            bool black = at(p, x, y) == "#000000";
            EXPECT_EQ(black, at(p, 44 - x, y) == "#000000") << x << "," << y;
        }
}

}  // namespace
}  // namespace resources_test
