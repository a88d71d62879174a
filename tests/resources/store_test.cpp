// The store: all 83 places in their text form, read back by our reader.
#include "pictures_fixture.h"

#include <set>
#include <sstream>

namespace resources_test {
namespace {

// The header's four numbers.
std::vector<int> header_numbers(const std::string& row) {
    // Reads whitespace-separated integers until the first token that is not a number. A malformed
    // header therefore yields fewer than four values, and the callers' size checks catch that.
    std::istringstream in(row);
    std::vector<int> n;
    int v;
    while (in >> v) n.push_back(v);
    return n;
}

// Places 65 to 78, 80 and 81 put eight spaces between the key and "c" in their colour rows. Every
// other place puts one.
bool eight_spaces(int place) {
    return (place >= 65 && place <= 78) || place == 80 || place == 81;
}

// Each place is checked on its own terms. Width and height must match place_info. There must be
// exactly 1 + colours + height rows. Every colour row must read key, gap, then None or #RRGGBB.
// The keys used in the pixel rows must be exactly the keys defined.
TEST(PictureStore, EveryPlaceHasItsFormRowCountsAndKeySpacing) {
    const auto& store = built_store();
    ASSERT_EQ(store.size(), 83u);
    for (int place = 1; place <= 83; ++place) {
        SCOPED_TRACE("place " + std::to_string(place));
        const resources::BuiltinImage& rows = store[place - 1];
        const resources::PlaceInfo& info = resources::place_info(place);
        ASSERT_FALSE(rows.empty());
        std::vector<int> h = header_numbers(rows[0]);
        ASSERT_EQ(h.size(), 4u);
        // Rebuilding the header with single spaces and comparing it to the original rejects
        // leading zeros, doubled spaces and trailing text that the stream parse alone would
        // accept.
        EXPECT_EQ(rows[0], std::to_string(h[0]) + " " + std::to_string(h[1]) + " " +
                               std::to_string(h[2]) + " " + std::to_string(h[3]));
        EXPECT_EQ(h[0], info.width);
        EXPECT_EQ(h[1], info.height);
        // Places 65 to 77 use one character per key; every other place, including 78, uses two.
        EXPECT_EQ(h[3], (place >= 65 && place <= 77) ? 1 : 2);
        const int n = h[2], c = h[3];
        ASSERT_EQ(rows.size(), static_cast<size_t>(1 + n + info.height));
        const std::string gap = eight_spaces(place) ? "        c " : " c ";
        std::set<std::string> keys, colours;
        int noneRows = 0;
        for (int i = 0; i < n; ++i) {
            const std::string& row = rows[1 + i];
            // The key is the first c characters, so the gap starts at column c. For place 1, with
            // c = 2, the gap is compared at columns 2 and 3.
            std::string key = row.substr(0, c);
            EXPECT_EQ(row.substr(c, gap.size()), gap) << row;
            std::string colour = row.substr(c + gap.size());
            if (colour != "None") {
                ASSERT_EQ(colour.size(), 7u) << row;
                EXPECT_EQ(colour[0], '#');
                EXPECT_EQ(colour.find_first_not_of("0123456789ABCDEF", 1), std::string::npos);
            }
            // None is allowed only at place 65, and the count below requires it there exactly
            // once.
            if (colour == "None") {
                EXPECT_EQ(place, 65) << row;
            }
            noneRows += colour == "None";
            // Keys must be printable ASCII with no double quote, question mark or backslash.
            EXPECT_EQ(key.find_first_of("\"?\\"), std::string::npos);
            for (char ch : key) EXPECT_TRUE(ch >= 32 && ch < 127);
            keys.insert(key);
            colours.insert(colour);
        }
        EXPECT_EQ(noneRows, place == 65 ? 1 : 0);
        // Set sizes equal n only when no key and no colour is repeated among the colour rows.
        EXPECT_EQ(keys.size(), static_cast<size_t>(n)) << "keys differ";
        EXPECT_EQ(colours.size(), static_cast<size_t>(n)) << "colours differ";
        std::set<std::string> used;
        for (int y = 0; y < info.height; ++y) {
            const std::string& row = rows[1 + n + y];
            // Each pixel row holds width keys of c characters. A 160-wide picture with c = 2 gives
            // 320 characters.
            ASSERT_EQ(row.size(), static_cast<size_t>(info.width * c));
            for (int x = 0; x < info.width; ++x) used.insert(row.substr(x * c, c));
        }
        // Equal sets mean every used key is defined and every defined key appears somewhere in the
        // pixel rows.
        EXPECT_EQ(used, keys) << "every colour row is used, every key defined";
    }
}

// The first colour row starts with a two-space key followed by the one-space gap. The first pixel
// row is 160 × 2 = 320 characters.
TEST(PictureStore, PlaceOneStartsWithATwoBlankKeyAndHasItsRowCount) {
    const resources::BuiltinImage& rows = built_store()[0];
    std::vector<int> h = header_numbers(rows[0]);
    EXPECT_EQ(h[0], 160);
    EXPECT_EQ(h[1], 36);
    EXPECT_EQ(rows.size(), static_cast<size_t>(1 + h[2] + 36));
    EXPECT_EQ(rows[1].substr(0, 3), "   ");  // key "  " then one blank
    EXPECT_EQ(rows[1 + h[2]].size(), 320u);
}

// Place 14 is 36 rows high with 320-character rows. Place 27 is 46 by 46 with two-character keys,
// so each row is 46 × 2 = 92 characters.
TEST(PictureStore, TheSmallestAndProfilePicturesHaveTheirRowLengths) {
    std::vector<int> h14 = header_numbers(built_store()[13][0]);
    EXPECT_EQ(built_store()[13].size(), static_cast<size_t>(1 + h14[2] + 36));
    EXPECT_EQ(built_store()[13].back().size(), 320u);
    std::vector<int> h27 = header_numbers(built_store()[26][0]);
    EXPECT_EQ(h27[0], 46);
    EXPECT_EQ(built_store()[26].size(), static_cast<size_t>(1 + h27[2] + 46));
    EXPECT_EQ(built_store()[26].back().size(), 92u);
}

// Store indexes are place minus one, so index 78 is place 79 and index 43 is place 44.
TEST(PictureStore, PlaceSeventyNineIsRowForRowPlaceFortyFour) {
    EXPECT_EQ(built_store()[78], built_store()[43]);
}

// Place 65's ground reads back as magenta at corners (0,0) and (23,23). Every other place must
// parse and have no palette entry equal to the transparent colour.
TEST(PictureStore, OnlyPlaceSixtyFiveReadsTransparentAndItsGroundIsMagenta) {
    Picture p = read_place(65);
    EXPECT_EQ(p.at(0, 0), platform::rgb(255, 0, 255));
    EXPECT_EQ(p.at(23, 23), platform::rgb(255, 0, 255));
    for (int place = 1; place <= 83; ++place) {
        if (place == 65) continue;
        resources::XpmPixels pixels;
        ASSERT_EQ(resources::parseXpm(built_store()[place - 1], pixels), resources::xpmAccepted);
        for (Colour colour : pixels.palette)
            EXPECT_NE(colour, resources::xpmTransparentColour) << "place " << place;
    }
}

// Because before is its own copy, it survives the reset and rebuild for comparison. After the
// reset, valid place 1 and out-of-range places 0 and 84 all come back empty.
TEST(PictureStore, BuildingAgainGivesTheSameRowsAndResetEmptiesIt) {
    const auto before = built_store();
    resources::build_builtin_images_a();
    EXPECT_EQ(resources::builtinImages, before);
    resources::reset_resources_state();
    EXPECT_TRUE(resources::builtin_image(1).empty());
    EXPECT_TRUE(resources::builtin_image(0).empty());
    EXPECT_TRUE(resources::builtin_image(84).empty());
    resources::build_builtin_images_a();
    EXPECT_EQ(resources::builtin_image(17), before[16]);
}

// All four corner pixels of each listed place must be #F0F0F0.
TEST(PictureStore, AShownPictureCornerIsOpaqueLightGrey) {
    for (int place : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 27}) {
        Picture p = read_place(place);
        for (int x : {0, p.width - 1})
            for (int y : {0, p.height - 1})
                EXPECT_EQ(colour_name(p.at(x, y)), "#F0F0F0") << "place " << place;
    }
}

}  // namespace
}  // namespace resources_test
