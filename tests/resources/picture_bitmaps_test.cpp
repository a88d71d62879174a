// Pictures of the store becoming button bitmaps: a drawn picture keeps every
// pixel's colour, a place holding only its placeholder (or nothing readable)
// gives no bitmap, and the buttons then keep their plain faces.
#include "pictures_fixture.h"

#include "platform/test_api.h"
#include "resources/picture_bitmaps.h"
#include "resources/picture_faces.h"
#include "resources/store.h"

#include <gtest/gtest.h>

namespace {

using resources::Canvas;
using resources::Colour;

// Reads row by row, the same order as Canvas::pixels, so the result compares directly with a
// canvas's pixel vector.
std::vector<Colour> bitmap_colours(platform::Control bitmap) {
    int w = 0, h = 0;
    platform::bitmap_size(bitmap, w, h);
    std::vector<Colour> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(platform::get_pixel(bitmap, x, y));
    return out;
}

class PictureBitmaps : public ::testing::Test {
protected:
    void SetUp() override {
        platform::test::reset();
        resources::reset_resources_state();
        // Sizing the store to its full count lets tests write an entry at index place - 1 without
        // growing it.
        resources::builtinImages.resize(resources::builtinImageCount);
    }
    void TearDown() override {
        resources::reset_resources_state();
        platform::test::reset();
    }
    // A picture of the place's size, its pixels numbered through `colours` colours.
    static Canvas many_colours(int place, int colours) {
        const auto& info = resources::place_info(place);
        Canvas c = resources::make_canvas(info.width, info.height, 0);
        for (size_t i = 0; i < c.pixels.size(); ++i)
            c.pixels[i] = platform::rgb(static_cast<int>(i % colours) % 256, static_cast<int>(i % colours) / 256, 9);
        return c;
    }
};

TEST_F(PictureBitmaps, APlaceIsDrawnUnlessItHoldsNothingRefusedRowsOrItsPlaceholder) {
    resources::store_placeholder(10);
    Canvas nearly = resources::placeholder_canvas(12);
    nearly.pixels[5 * nearly.width + 7] = resources::hex(0x808080);  // two colours still
    resources::store_picture(12, nearly);
    resources::store_picture(13, many_colours(13, 3));
    resources::builtinImages[14 - 1] = {"160 36 1 2", "ab c #FFFFFF"};  // its pixel rows missing
    struct Case { int place; bool drawn; };
    // Place 10 holds only its placeholder and 11 was never stored. Place 12 is a placeholder with
    // one pixel changed, 13 is a three-colour picture and 14 is an entry with no pixel rows.
    for (Case c : {Case{10, false}, Case{11, false}, Case{12, true}, Case{13, true}, Case{14, false}}) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(resources::picture_drawn(c.place), c.drawn);
        // A nonzero bitmap handle must come back exactly when the place counts as drawn.
        EXPECT_EQ(resources::picture_bitmap(c.place) != 0, c.drawn);
    }
    EXPECT_FALSE(resources::picture_drawn(0));
    EXPECT_FALSE(resources::picture_drawn(84));
}

TEST_F(PictureBitmaps, ABitmapHoldsEveryPixelInItsExactColourPastTwoHundredFiftySixColours) {
    // Counts past 256 need a nonzero green channel, so a bitmap that kept only 256 distinct
    // colours would lose pixels.
    for (int colours : {2, 16, 256, 300, 2266}) {
        SCOPED_TRACE(colours);
        Canvas picture = many_colours(17, colours);
        resources::store_picture(17, picture);
        platform::Control bitmap = resources::picture_bitmap(17);
        ASSERT_NE(bitmap, 0);
        EXPECT_EQ(bitmap_colours(bitmap), picture.pixels);
    }
}

TEST_F(PictureBitmaps, NoneBecomesTheTransparentMagenta) {
    resources::builtinImages[65 - 1] = {"2 1 2 1", "a        c None", "b        c #102030", "ab"};
    platform::Control bitmap = resources::picture_bitmap(65);
    ASSERT_NE(bitmap, 0);
    // The None pixel comes out as xpmTransparentColour, and the other pixel keeps its exact stated
    // colour.
    EXPECT_EQ(bitmap_colours(bitmap),
              (std::vector<Colour>{resources::xpmTransparentColour, platform::rgb(0x10, 0x20, 0x30)}));
}

TEST_F(PictureBitmaps, ButtonsShowTheDrawnPicturesAndPlainFacesForTheRest) {
    Canvas scale = many_colours(10, 5);
    resources::store_picture(10, scale);
    resources::store_placeholder(37);
    // Place 10 backs the SCALE button. Place 37, holding only a placeholder, must still yield a
    // 160 by 36 bitmap for FILLET, drawn as a plain face rather than the placeholder's pixels.
    resources::make_button_bitmaps();
    EXPECT_EQ(bitmap_colours(resources::button_bitmap("SCALE")), scale.pixels);
    platform::Control fillet = resources::button_bitmap("FILLET");
    ASSERT_NE(fillet, 0);
    int w = 0, h = 0;
    platform::bitmap_size(fillet, w, h);
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 36);
    EXPECT_NE(bitmap_colours(fillet), resources::placeholder_canvas(37).pixels);
}

// Whatever the store holds drawn today, each button shows exactly that.
TEST_F(PictureBitmaps, EveryDrawnPictureOfTheBuiltStoreIsTheBitmapOfItsButton) {
    // Uses the store built once for the whole program, then builds every button bitmap from it.
    resources::builtinImages = resources_test::built_store();
    resources::make_button_bitmaps();
    int drawn = 0;
    for (int place = 1; place <= resources::builtinImageCount; ++place) {
        const auto& info = resources::place_info(place);
        // Skips places that are not shown, places from 82 up, and pictures that are not drawn.
        if (!info.shown || place >= 82 || !resources::picture_drawn(place)) continue;
        // The buttons name profile icons by number, the others by lettering.
        std::string lettering = place >= 18 && place <= 28
                                    ? "PROFILE " + std::to_string(place == 28 ? 11 : place - 17)
                                    : info.shows;
        SCOPED_TRACE(lettering);
        platform::Control bitmap = resources::button_bitmap(lettering);
        ASSERT_NE(bitmap, 0);
        // The bitmap must match the place read back through the XPM reader.
        EXPECT_EQ(bitmap_colours(bitmap), resources_test::read_place(place).colours);
        ++drawn;
    }
    EXPECT_GE(drawn, 27) << "places 1 to 27 at least are drawn";
}

}  // namespace
