// The drawing-tool faces (places 29 to 36) and the SNAP OFF face (place 47).
#include "pictures_fixture.h"

#include "resources/faces.h"
#include "resources/tool_pictures.h"

namespace resources_test {
namespace {

// Returns the pixel's colour as a name so failures print readable hex.
std::string at(const Picture& p, int x, int y) { return colour_name(p.at(x, y)); }

// firstCell is the x where the name's lettering begins. glyph is the exact box the drawn icon's
// ink fills.
struct Tool {
    int place;
    const char* name;
    int firstCell;
    Box glyph;
    const char* yellow;  // the markers' yellow (nullptr: POINT's dot)
};
// Each firstCell must agree with tool_first_cell for the name's length, as the centring test below
// checks.
const Tool kTools[] = {
    {29, "POINT", 75, box(24, 29, 15, 20), nullptr},
    {30, "ELLIPSE", 66, box(14, 40, 9, 28), "#FFF41A"},
    {31, "ARC 2", 75, box(14, 39, 4, 29), "#FFD608"},
    {32, "ARC 1", 75, box(15, 38, 5, 30), "#FFF30D"},
    {33, "RECTANGLE", 57, box(14, 39, 7, 24), "#FFF200"},
    {34, "CIRCLE", 71, box(15, 39, 6, 30), "#FFE91F"},
    {35, "SPLINE", 71, box(15, 39, 6, 30), "#EAFF00"},
    {36, "LINE", 80, box(15, 38, 7, 28), "#FFF700"},
};

// The face by row: 2..33, then the frame sides, as the tool face gives them.
const char* const kFaceRows[] = {
    "#C7D2D2", "#D6E1E1", "#D6E1E1", "#DAE5E6", "#DFEAEB", "#E3EEEF", "#E6F1F3", "#E9F4F5",
    "#EBF6F8", "#EBF6F7", "#E9F4F5", "#E8F2F3", "#E6F0F1", "#E4EEEF", "#E3ECED", "#E1EAEB",
    "#E0E8E9", "#DEE6E7", "#DCE4E5", "#DBE3E4", "#DAE1E2", "#D8DFE0", "#D7DDDE", "#D5DCDD",
    "#D4DADA", "#D4D7D8", "#D3D5D5", "#D3D3D3", "#D2D2D2", "#D1D1D1", "#D0D0D0", "#D0D0D0"};
// Colours of the side columns 1 and 158 for rows 2 to 33, indexed by y − 2.
const char* const kSideRows[] = {
    "#343434", "#373737", "#373737", "#383838", "#3A3A3A", "#3B3B3B", "#3C3C3C", "#3C3C3C",
    "#3D3D3D", "#3D3D3D", "#3C3C3C", "#3C3C3C", "#3C3C3C", "#3B3B3B", "#3A3A3A", "#3A3A3A",
    "#3A3A3A", "#393939", "#393939", "#383838", "#373737", "#373737", "#373737", "#363636",
    "#363636", "#363636", "#353535", "#353535", "#353535", "#343434", "#343434", "#343434"};

// The outer pixel ring is #F0F0F0. Row 1 is #2E2E2E and row 34 is #343434 across x 1 to 158.
// Inside, each row is one colour from kFaceRows. The inner ASSERT stops at the first mismatch
// instead of reporting up to 156 per row.
TEST(ToolFaces, RingFrameAndRowTableAreExact) {
    Picture face{160, 36, resources::tool_face().pixels};
    for (int x = 0; x < 160; ++x) {
        EXPECT_EQ(at(face, x, 0), "#F0F0F0");
        EXPECT_EQ(at(face, x, 35), "#F0F0F0");
        if (x >= 1 && x <= 158) {
            EXPECT_EQ(at(face, x, 1), "#2E2E2E") << x;
            EXPECT_EQ(at(face, x, 34), "#343434") << x;
        }
    }
    for (int y = 0; y < 36; ++y) {
        EXPECT_EQ(at(face, 0, y), "#F0F0F0");
        EXPECT_EQ(at(face, 159, y), "#F0F0F0");
    }
    for (int y = 2; y <= 33; ++y) {
        EXPECT_EQ(at(face, 1, y), kSideRows[y - 2]) << y;
        EXPECT_EQ(at(face, 158, y), kSideRows[y - 2]) << y;
        for (int x = 2; x <= 157; ++x) ASSERT_EQ(at(face, x, y), kFaceRows[y - 2]) << x << "," << y;
    }
}

// Each tool picture must equal the bare face everywhere except its glyph box and its lettering
// cells.
TEST(ToolFaces, EveryToolDiffersFromTheFaceOnlyInItsGlyphAndLettering) {
    Picture face{160, 36, resources::tool_face().pixels};
    for (const Tool& t : kTools) {
        Picture p = read_place(t.place);
        ASSERT_EQ(p.width, 160);
        ASSERT_EQ(p.height, 36);
        int n = static_cast<int>(std::string(t.name).size());
        // Letter cells are 9 pixels wide on rows 11 to 22. LINE has 4 characters starting at 80,
        // so its cells span x 80 to 115.
        Box cells = box(t.firstCell, t.firstCell + 9 * n - 1, 11, 22);
        EXPECT_EQ(differences_outside(p, face, {t.glyph, cells}), 0) << t.name;
        // The glyph fills its own box exactly; the lettering keeps to rows
        // 11-22 and starts in its first cell.
        EXPECT_TRUE(box_is(ink_box(p, 2, 50, 2, 33, 45), t.glyph.x0, t.glyph.x1, t.glyph.y0,
                           t.glyph.y1))
            << t.name;
        // The lettering's ink is searched only right of x 50, clear of the glyph area.
        Box ink = ink_box(p, 51, 157, 2, 33, 150);
        EXPECT_GE(ink.y0, 11) << t.name;
        EXPECT_LE(ink.y1, 22) << t.name;
        EXPECT_EQ(ink.x0, t.firstCell) << t.name;
        EXPECT_LE(ink.x1, t.firstCell + 9 * n - 1) << t.name;
    }
}

// Sample pairs: 4 characters start at 80, 5 at 75, 6 at 71, 7 at 66 and 9 at 57.
TEST(ToolFaces, NamesStartWhereTheCentringRuleSays) {
    for (const Tool& t : kTools)
        EXPECT_EQ(resources::tool_first_cell(static_cast<int>(std::string(t.name).size())),
                  t.firstCell)
            << t.name;
}

// Row 15 is scanned from x 80 for the first pixel with little green and some red, which is the
// stroke's purple core. The ASSERT also fails when nothing is found, because stroke then stays at
// −1.
TEST(ToolFaces, LetteringIsBlackWithSubPixelFringes) {
    // The L of LINE: an upright stroke at the first cell, purple in the
    // middle, yellowish on its left, cyan-green on its right.
    Picture p = read_place(36);
    int stroke = -1;
    for (int x = 80; x <= 88 && stroke < 0; ++x) {
        Colour c = p.at(x, 15);
        if (platform::green_of(c) < 0x20 && platform::red_of(c) > 0x30) stroke = x;
    }
    ASSERT_GE(stroke, 81);
    // The row colour at x 150 is taken from past the lettering. The left fringe must have at least
    // 30 less blue than it (yellowish), and the right fringe at least 30 less red (cyan-green).
    Colour row = p.at(150, 15), left = p.at(stroke - 1, 15), right = p.at(stroke + 1, 15);
    EXPECT_LT(platform::blue_of(left), platform::blue_of(row) - 30);
    EXPECT_LT(platform::red_of(right), platform::red_of(row) - 30);
}

// ------------------------------------------------------------ SNAP OFF
const char* const kSnapRows[] = {
    "#C7D2D2", "#D6E1E1", "#D6E1E1", "#DAE5E5", "#DEE9E9", "#E2EDEE", "#E5F0F1", "#E7F2F4",
    "#EAF5F7", "#EBF6F8", "#EAF4F6", "#E8F2F4", "#E7F1F2", "#E5EFF0", "#E4EDEE", "#E2EBEC",
    "#E1E9EA", "#DFE8E9", "#DEE6E7", "#DCE4E5", "#DBE3E4", "#DAE1E2", "#D9E0E1", "#D7DEDF",
    "#D6DCDD", "#D4DADB", "#D3D8D9", "#D1D6D7", "#D0D5D6", "#CED3D4", "#CDD2D3", "#CCD1D2",
    "#CCD1D2", "#CCD1D2"};
// SNAP OFF's side columns are x 0 and 159 for rows 1 to 34, indexed by y − 1. Its frame sits on
// the outermost pixels, unlike the tool face's #F0F0F0 ring.
const char* const kSnapSides[] = {
    "#323535", "#363838", "#363838", "#363939", "#373A3A", "#383B3B", "#393C3C", "#393C3C",
    "#3A3D3D", "#3A3D3D", "#3A3D3D", "#3A3C3D", "#3A3C3D", "#393B3C", "#393B3B", "#393B3B",
    "#383A3A", "#383A3A", "#37393A", "#363839", "#363839", "#363838", "#363838", "#353737",
    "#353737", "#353737", "#343636", "#343535", "#343535", "#333435", "#333435", "#333435",
    "#333435", "#333435"};

// Rows are spot-checked at five columns rather than across the full width.
TEST(SnapOffFace, FrameIsOutermostAndRowsFollowTheirTable) {
    Picture p = read_place(47);
    for (int x = 0; x < 160; ++x) {
        EXPECT_EQ(at(p, x, 0), "#2D2F2F");
        EXPECT_EQ(at(p, x, 35), "#333435");
    }
    for (int y = 1; y <= 34; ++y) {
        EXPECT_EQ(at(p, 0, y), kSnapSides[y - 1]) << y;
        EXPECT_EQ(at(p, 159, y), kSnapSides[y - 1]) << y;
        for (int x : {1, 5, 45, 140, 158}) EXPECT_EQ(at(p, x, y), kSnapRows[y - 1]) << x << "," << y;
    }
}

// The node grid is 3 × 3 squares of 4 × 4 pixels at a 9-pixel pitch from (14,6). Each has a
// #E0E0E0 border and a 2 × 2 centre. The centre is white except the middle column's lower two
// nodes, which are #F4F5F7.
TEST(SnapOffFace, NodeGridAndLettering) {
    Picture p = read_place(47);
    EXPECT_TRUE(box_is(ink_box(p, 1, 50, 1, 34, 45), 14, 35, 6, 27));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            int x0 = 14 + 9 * col, y0 = 6 + 9 * row;
            const char* centre = col == 1 && row >= 1 ? "#F4F5F7" : "#FFFFFF";
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx) {
                    bool inner = dx >= 1 && dx <= 2 && dy >= 1 && dy <= 2;
                    EXPECT_EQ(at(p, x0 + dx, y0 + dy), inner ? centre : "#E0E0E0");
                }
        }
    // The connectors run 5 pixels between nodes. For i = 0 and j = 0, row 8 is grey at x 18 to 22,
    // between the nodes at x 14 to 17 and 23 to 26.
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 5; ++k)
            for (int j : {0, 1}) {
                EXPECT_EQ(at(p, 18 + 9 * j + k, 8 + 9 * i), "#ACAEB1");
                EXPECT_EQ(at(p, 16 + 9 * i, 10 + 9 * j + k), "#ACAEB1");
            }
    // Rows 2 and 3 are one row of pixels, and so are 32, 33 and 34.
    for (int x = 0; x < 160; ++x) {
        EXPECT_EQ(p.at(x, 2), p.at(x, 3));
        EXPECT_EQ(p.at(x, 32), p.at(x, 33));
        EXPECT_EQ(p.at(x, 33), p.at(x, 34));
    }
    Box ink = ink_box(p, 51, 158, 1, 34, 150);
    // "SNAP OFF" has 8 characters, so its cells span 62 to 62 + 72 − 1 = 133. The fifth cell, the
    // space, spans x 98 to 106.
    EXPECT_EQ(resources::tool_first_cell(8), 62);
    EXPECT_EQ(ink.x0, 62);
    EXPECT_LE(ink.x1, 133);
    EXPECT_GE(ink.y0, 11);
    EXPECT_LE(ink.y1, 22);
    // The empty fifth cell holds nothing.
    EXPECT_TRUE(ink_box(p, 98, 106, 1, 34, 150).empty());
}

// The header's first two numbers must be 160 and 36 and its last must be 2 characters per key,
// with no None anywhere in these places.
TEST(SecondSet, DrawnPlacesAreOpaqueTwoCharacterPictures) {
    for (int place : {29, 30, 31, 32, 33, 34, 35, 36, 47}) {
        const resources::BuiltinImage& image = built_store()[place - 1];
        ASSERT_FALSE(image.empty());
        std::string header = image.front();
        EXPECT_EQ(header.substr(0, 7), "160 36 ") << place;
        EXPECT_EQ(header.substr(header.size() - 2), " 2") << place;
        for (const std::string& row : image) EXPECT_EQ(row.find("None"), std::string::npos);
    }
}

}  // namespace
}  // namespace resources_test
