// The drawing area's back buffer: paint rule, grid, axes, foam-block frame,
// the home view and the zoom to the imported drawing's extents.
#include "view_fixture.h"

#include "app/wiring.h"
#include "platform/test_api.h"

#include <cmath>

namespace viewtest {
namespace {

using view::gridMajorColor;
using view::gridMinorColor;

constexpr Colour kFrame = rgb(0, 128, 128);
constexpr Colour kMajor = rgb(52, 32, 52);
constexpr Colour kMinor = rgb(40, 55, 40);
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kGreen = rgb(0, 255, 0);

using BackgroundTest = ViewTest;

TEST_F(BackgroundTest, DefaultFrameSpansItsPixelBox) {
    paint();
    EXPECT_EQ(view::blockFrameLeft, 81);
    EXPECT_EQ(view::blockFrameRight, 1331);
    EXPECT_EQ(view::blockFrameBottom, 775);
    EXPECT_EQ(view::blockFrameTop, 12);
    // The four sides in the frame colour, nothing of it outside the box.
    EXPECT_EQ(px(81, 400), kFrame);
    EXPECT_EQ(px(1330, 400), kFrame);
    EXPECT_EQ(px(700, 12), kFrame);
    EXPECT_EQ(px(700, 774), kFrame);
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 1334, 0, 1700, 825, kFrame));
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 0, 0, 78, 825, kFrame));
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 0, 0, 1700, 9, kFrame));
}

TEST_F(BackgroundTest, DefaultGridLinesLieAtTheirRowsAndColumns) {
    paint();
    // Major lines every 500 mm: rows 775 - round(v * 0.61) and columns 81 + round(v * 0.61).
    for (int row : {470, 165}) {
        EXPECT_EQ(px(200, row - 1), kMajor) << "row " << row;
        EXPECT_EQ(px(200, row + 1), kMajor) << "row " << row;
    }
    for (int col : {386, 691, 996, 1301}) {
        EXPECT_EQ(px(col - 1, 300), kMajor) << "column " << col;
        EXPECT_EQ(px(col + 1, 300), kMajor) << "column " << col;
    }
    // Minor lines every 50 mm, one pixel wide; drawn after the major lines,
    // so where both fall together the minor line runs down the middle.
    EXPECT_EQ(px(200, 744), kMinor);
    EXPECT_EQ(px(200, 743), view::canvasBackColor);
    EXPECT_EQ(px(112, 300), kMinor);
    EXPECT_EQ(px(386, 300), kMinor);
    EXPECT_EQ(px(200, 470), kMinor);
    // The grid covers only the block.
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 1340, 0, 1700, 825, kMinor));
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 1340, 0, 1700, 825, kMajor));
    EXPECT_EQ(settings::configRecord[53], 1.0);
}

TEST_F(BackgroundTest, AxesCrossAtTheOrigin) {
    paint();
    EXPECT_EQ(px(2, 775), kRed);
    EXPECT_EQ(px(40, 775), kRed);
    EXPECT_EQ(px(1695, 775), kRed);
    EXPECT_NE(px(1696, 775), kRed);
    EXPECT_EQ(px(50, 2), kGreen);
    EXPECT_EQ(px(50, 820), kGreen);
    EXPECT_NE(px(50, 821), kGreen);
}

TEST_F(BackgroundTest, FrameLabelNamesTheBlockSizeBelowItsCorner) {
    platform::set_font(handles::canvasPixmap, "Anka/coder", 14);
    paint();
    const std::string expected = "BLOCK: X2100 * Y1250 mm";
    platform::Control ref =
        text_reference(1700, 825, kBack, 81, 785, expected, rgb(255, 255, 0), "Anka/coder", 14);
    EXPECT_EQ(differing_pixels(handles::canvasPixmap, ref, 60, 780, 700, 825), 0);
    EXPECT_TRUE(any_pixel(handles::canvasPixmap, 81, 785, 700, 825, rgb(255, 255, 0)));
    // A fraction of the block size is dropped, not rounded.
    settings::blockLengthX = 2100.9;
    settings::blockHeightY = 1250.6;
    paint();
    EXPECT_EQ(differing_pixels(handles::canvasPixmap, ref, 60, 780, 700, 825), 0);
}

TEST_F(BackgroundTest, GridOffLeavesAxesAndFrame) {
    settings::set_gridOn(0);
    paint();
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 0, 0, 1700, 825, kMinor));
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 0, 0, 1700, 825, kMajor));
    EXPECT_EQ(px(81, 400), kFrame);
    EXPECT_EQ(px(40, 775), kRed);
    EXPECT_EQ(px(50, 300), kGreen);
    EXPECT_EQ(settings::configRecord[53], 0.0);
}

TEST_F(BackgroundTest, FrameOffLeavesGridWithoutFrame) {
    view::blockFrameOn = 0;
    paint();
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 0, 0, 1700, 825, kFrame));
    EXPECT_EQ(px(112, 300), kMinor);
    EXPECT_EQ(px(385, 300), kMajor);
}

TEST_F(BackgroundTest, FrameShowsByGridFrameAndSplineDrag) {
    struct Case {
        int grid, frame, spline;
        bool shown;
    };
    // While a spline point is dragged the frame comes only with the grid.
    const Case cases[] = {
        {1, 1, 0, true}, {0, 1, 0, true}, {1, 1, 11, true}, {0, 1, 11, false},
        {1, 0, 0, false}, {0, 0, 11, false}, {0, 1, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grid " << c.grid << " frame " << c.frame << " spline "
                                        << c.spline);
        settings::set_gridOn(c.grid);
        view::blockFrameOn = c.frame;
        editor::splineMode = c.spline;
        paint();
        // The right side's inner pixels: the grid's last column covers the rest
        // when the frame lies under the grid.
        EXPECT_EQ(px(1329, 400) == kFrame, c.shown);
        EXPECT_EQ(any_pixel(handles::canvasPixmap, 81, 785, 400, 805, rgb(255, 255, 0)), c.shown);
        EXPECT_EQ(px(40, 775), kRed);  // the axes in every case
        EXPECT_EQ(px(50, 300), kGreen);
    }
}

TEST_F(BackgroundTest, NonPositiveGridSpacingDrawsNoSuchLines) {
    struct Case {
        double minor, major;
    };
    for (Case c : {Case{0, 500}, Case{-50, 500}, Case{50, 0}, Case{50, -10}, Case{0, 0},
                   Case{std::nan(""), 500}}) {
        SCOPED_TRACE(testing::Message() << "minor " << c.minor << " major " << c.major);
        settings::gridSpacing = c.minor;
        settings::gridMajorSpacing = c.major;
        paint();  // returns: no endless loop
        const bool minorOk = c.minor > 0;
        const bool majorOk = c.major > 0;
        EXPECT_EQ(any_pixel(handles::canvasPixmap, 100, 100, 1300, 700, kMinor), minorOk);
        EXPECT_EQ(any_pixel(handles::canvasPixmap, 100, 100, 1300, 700, kMajor), majorOk);
        EXPECT_EQ(px(81, 400), kFrame);
    }
}

// Column and row of the grid line at v mm from the block's corner, as the
// default view places it.
int grid_col(double v) { return 81 + static_cast<int>(std::floor(v * 0.61 + 0.5)); }
int grid_row(double v) { return 775 - static_cast<int>(std::floor(v * 0.61 + 0.5)); }

TEST_F(BackgroundTest, AHugeBlockDrawsTheLinesOnTheCanvasAtTheirPlaces) {
    // Twenty million lines each way; those on the canvas are drawn as before.
    settings::blockLengthX = 999999999;
    settings::blockHeightY = 999999999;
    paint();
    for (int k : {1, 7, 26, 39, 52}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(px(grid_col(50.0 * k), 300), kMinor);
        EXPECT_EQ(px(grid_col(50.0 * k) + 2, 300), kBack);
    }
    for (int k : {1, 7, 13, 25}) EXPECT_EQ(px(200, grid_row(50.0 * k)), kMinor) << k;
    EXPECT_EQ(px(grid_col(500.0 * 5) - 1, 300), kMajor);
    // The grid reaches the canvas's far edges.
    EXPECT_TRUE(any_pixel(handles::canvasPixmap, 1660, 100, 1700, 700, kMinor));
    EXPECT_TRUE(any_pixel(handles::canvasPixmap, 100, 0, 1300, 20, kMinor));
}

TEST_F(BackgroundTest, LinesCloserThanTwoPixelsAreNotDrawn) {
    struct Case { double minor; bool drawn; };
    for (Case c : {Case{3, false},      // 1.83 pixels apart
                   Case{3.3, true},     // 2.01
                   Case{0.0001, false},
                   Case{1e-300, false}}) {
        SCOPED_TRACE(c.minor);
        settings::gridSpacing = c.minor;
        settings::gridMajorSpacing = 500;
        paint();  // returns at once however fine the grid
        EXPECT_EQ(any_pixel(handles::canvasPixmap, 100, 100, 1300, 700, kMinor), c.drawn);
        EXPECT_TRUE(any_pixel(handles::canvasPixmap, 100, 100, 1300, 700, kMajor));
    }
    // Zoomed in, the same fine spacing shows.
    settings::gridSpacing = 3;
    view::viewScale = 1;
    paint();
    EXPECT_TRUE(any_pixel(handles::canvasPixmap, 100, 100, 1300, 700, kMinor));
}

TEST_F(BackgroundTest, ABlockFarOutsideTheCanvasDrawsNoGrid) {
    struct Case { double originX, originY; };
    for (Case c : {Case{-1e7, 50}, Case{50, -1e7}, Case{2e6, 50}, Case{50, 2e6}}) {
        SCOPED_TRACE(testing::Message() << c.originX << ", " << c.originY);
        view::viewOriginX = c.originX;
        view::viewOriginY = c.originY;
        paint();
        EXPECT_FALSE(any_pixel(handles::canvasPixmap, 0, 0, 1700, 825, kMinor));
        EXPECT_FALSE(any_pixel(handles::canvasPixmap, 0, 0, 1700, 825, kMajor));
    }
}

TEST_F(BackgroundTest, PaintWithoutRedrawFlagOnlyCopies) {
    paint();
    EXPECT_EQ(view::redrawFlag, 0);
    EXPECT_EQ(platform::get_pixel(handles::canvas, 200, 744), kMinor);
    settings::set_gridOn(0);
    view::Paint(0, 0, 1700, 825);
    EXPECT_EQ(px(200, 744), kMinor);  // the back buffer is kept
    // ... and copied over whatever was drawn straight on the canvas.
    platform::set_pen_color(handles::canvas, rgb(9, 9, 9));
    platform::draw_rectangle(handles::canvas, true, 0, 0, 1700, 825);
    view::Paint(0, 0, 1700, 825);
    EXPECT_EQ(differing_pixels(handles::canvas, handles::canvasPixmap, 0, 0, 1700, 825), 0);
}

TEST_F(BackgroundTest, ResetViewRestoresHomeViewAndStoresIt) {
    view::viewScale = 2;
    view::viewOriginX = 10;
    view::viewOriginY = 20;
    view::reset_view();
    EXPECT_DOUBLE_EQ(view::viewScale, 0.61);
    EXPECT_DOUBLE_EQ(view::viewOriginX, 50);
    EXPECT_DOUBLE_EQ(view::viewOriginY, 50);
    EXPECT_DOUBLE_EQ(settings::configRecord[39], 0.61);
    EXPECT_DOUBLE_EQ(settings::configRecord[51], 50);
    EXPECT_DOUBLE_EQ(settings::configRecord[52], 50);
    // Repainted at once: the home view's frame is on the screen.
    EXPECT_EQ(view::redrawFlag, 0);
    EXPECT_EQ(platform::get_pixel(handles::canvas, 81, 400), kFrame);
}

TEST_F(BackgroundTest, ViewStoresSkipElementsAShortRecordLacks) {
    settings::configRecord.assign(45, 7.0);
    view::reset_view();
    EXPECT_EQ(settings::configRecord.size(), 45u);
    EXPECT_DOUBLE_EQ(settings::configRecord[39], 0.61);
    settings::configRecord.clear();
    model::zoomBox = {900, -100, 350, -50};
    view::zoom_to_box();
    paint();
    EXPECT_TRUE(settings::configRecord.empty());
}

TEST_F(BackgroundTest, ButtonsAndStripsAreWired) {
    handles::panButton = platform::create(platform::Kind::PictureButton, "PAN", handles::mainWindow,
                                          0, 0, 40, 40);
    handles::zoomToBlockButton = platform::create(platform::Kind::PictureButton, "ZOOM TO BLOCK",
                                                  handles::mainWindow, 40, 0, 40, 40);
    app::wire_view();
    view::viewScale = 3;
    platform::test::click(handles::zoomToBlockButton);
    EXPECT_DOUBLE_EQ(view::viewScale, 0.61);
    platform::test::click(handles::panButton);
    EXPECT_EQ(view::panMode, 1);
    // The strips' own paint handlers draw their black frame when exposed.
    for (platform::Control strip : {handles::statusStrip, handles::promptStrip}) {
        platform::set_pen_color(strip, rgb(9, 9, 9));
        platform::draw_rectangle(strip, true, 0, 0, 895, 32);
    }
    platform::repaint(handles::statusStrip);
    platform::repaint(handles::promptStrip);
    EXPECT_EQ(platform::get_pixel(handles::statusStrip, 400, 1), rgb(0, 0, 0));
    EXPECT_EQ(platform::get_pixel(handles::promptStrip, 400, 1), rgb(0, 0, 0));
    handles::panButton = handles::zoomToBlockButton = 0;
}

struct ZoomCase {
    const char* name;
    std::array<double, 4> box;  // largest x, smallest x, largest y, smallest y
    double scale;               // expected viewScale (start 0.61)
    double originX, originY;
    std::array<double, 4> boxAfter;
};

TEST_F(BackgroundTest, ZoomToBoxFitsTheImportedExtents) {
    const ZoomCase cases[] = {
        {"cleared box keeps the scale", {0, 0, 0, 0}, 0.61, 4, 6, {0, 0, 1, 1}},
        {"wide drawing fits the width", {900, -100, 350, -50}, 1.666, 170, 89,
         {900, -100, 350, -50}},
        {"half as high as wide fits the height", {1000, 0, 600, 0}, 825.0 / 600 * 0.98, 4, 6,
         {1000, 0, 600, 0}},
        {"tall drawing keeps the scale", {100, 0, 300, -20}, 0.61, 4, 18, {100, 0, 300, -20}},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        view::viewScale = 0.61;
        model::zoomBox = c.box;
        view::zoom_to_box();
        EXPECT_NEAR(view::viewScale, c.scale, 1e-12);
        EXPECT_DOUBLE_EQ(view::viewOriginX, c.originX);
        EXPECT_DOUBLE_EQ(view::viewOriginY, c.originY);
        EXPECT_EQ(model::zoomBox, c.boxAfter);
        EXPECT_DOUBLE_EQ(settings::configRecord[39], view::viewScale);
        EXPECT_DOUBLE_EQ(settings::configRecord[51], c.originX);
        EXPECT_DOUBLE_EQ(settings::configRecord[52], c.originY);
        EXPECT_EQ(view::redrawFlag, 0);  // repainted
    }
}

}  // namespace
}  // namespace viewtest
