// Drawing the cutting-path buffer: entity colours, start and end marks and
// labels, selected segments, turn labels, the long-path notice, the plain
// view, the spline's control points, and what is never read.
#include "view_fixture.h"

namespace viewtest {
namespace {

constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kCyan = rgb(0, 255, 255);
constexpr Colour kBlue = rgb(0, 128, 255);
constexpr Colour kYellow = rgb(255, 255, 0);
constexpr Colour kGreen = rgb(0, 255, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kEndGrey = rgb(224, 224, 224);
constexpr Colour kInterp = rgb(85, 170, 238);

// A plain background at scale 1 with the origin in the bottom-left corner:
// drawing (x, y) mm lands on pixel (x, 825 - y).
class ToolpathTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        settings::set_gridOn(0);
        view::blockFrameOn = 0;
        view::viewScale = 1;
        view::viewOriginX = 0;
        view::viewOriginY = 0;
        platform::set_font(handles::canvasPixmap, "Anka/coder", 14);
    }

    // The pixels of [x1, x2) x [y1, y2) match `text` written at (x, y) in
    // `colour` on the plain background.
    static void expect_label(int x, int y, const std::string& text, Colour colour, int x1, int y1,
                             int x2, int y2) {
        platform::Control ref =
            text_reference(1700, 825, kBack, x, y, text, colour, "Anka/coder", 14);
        EXPECT_EQ(differing_pixels(handles::canvasPixmap, ref, x1, y1, x2, y2), 0) << text;
        EXPECT_TRUE(any_pixel(handles::canvasPixmap, x1, y1, x2, y2, colour)) << text;
    }

    // Nothing but the background (and the axes at the edges) in the area.
    static bool blank() {
        for (int y = 5; y < 815; y += 3)
            for (int x = 5; x < 1690; x += 3)
                if (px(x, y) != kBack) return false;
        return true;
    }
};

TEST_F(ToolpathTest, EmptyBufferDrawsOnlyTheBackground) {
    paint();
    EXPECT_TRUE(blank());
    // A block that holds a record the counters do not count is not read.
    use_buffer({rec(1, 1, 500, 400, true, 0, 1)});
    path::masterRecordCount = path::masterDrawCount = 0;
    paint();
    EXPECT_TRUE(blank());
    // Counters without a block: nothing is read either.
    buffer_.clear();
    path::masterBufferAddr = nullptr;
    path::masterRecordCount = path::masterDrawCount = 3;
    paint();
    EXPECT_TRUE(blank());
    path::masterRecordCount = 0;
    paint();
    EXPECT_TRUE(blank());
}

TEST_F(ToolpathTest, DrawingIsNeverReadOnlyTheBuffer) {
    model::drawing = {{{1, 1, 300, 300, 0, 0, 0}, {1, 2, 600, 300, 0, 0, 0}}};
    paint();
    EXPECT_TRUE(blank());
}

TEST_F(ToolpathTest, OnePointEntityHasEndMarkOnly) {
    use_buffer({rec(1, 1, 500, 400, true)});
    paint();
    EXPECT_EQ(px(495, 425), kEndGrey);
    EXPECT_EQ(px(500, 420), kEndGrey);
    EXPECT_EQ(px(504, 429), kEndGrey);
    EXPECT_NE(px(505, 425), kEndGrey);
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 480, 410, 520, 440, kRed));
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 480, 410, 620, 440, kGreen));
    expect_label(500, 400, " 1E", kWhite, 506, 395, 600, 419);
}

TEST_F(ToolpathTest, RecordLandsOnThePixelOfItsMillimetres) {
    // One wheel step in from the home view: 1250 mm * 0.73 + 50 = 962.5, a
    // half pixel that rounds up. The record (50000 steps) must land on the
    // same column as the block frame drawn from the same 1250 mm.
    view::viewScale = 0.73;
    view::viewOriginX = view::viewOriginY = 50;
    view::blockFrameOn = 1;
    settings::blockStart = 50;
    settings::blockLengthX = 1250;
    settings::blockHeightY = 500;
    use_buffer({rec(1, 1, 1250, 100, true)});
    paint();
    ASSERT_EQ(view::blockFrameRight, 963);
    ASSERT_EQ(view::pixel_col(1250), 963);
    // End square +-5 around (963, 825 - 123): columns 958 to 967.
    EXPECT_EQ(px(958, 702), kEndGrey);
    EXPECT_EQ(px(967, 700), kEndGrey);
    EXPECT_NE(px(957, 702), kEndGrey);
    EXPECT_EQ(px(963, 697), kEndGrey);
}

// A pixel position beyond the int range (a point kilometres away at a high
// zoom) is held far off the screen on its own side, never wrapped round.
TEST_F(ToolpathTest, PixelsFarOffTheScreenAreHeldOnTheirSide) {
    const struct {
        double v;
        int want;
    } cases[] = {
        {0.4, 0}, {0.5, 1}, {-0.5, 0}, {-2.6, -3}, {999999999.0, 999999999},
        {2147483648.0, 1000000000}, {1e10, 1000000000}, {-1e10, -1000000000},
        {1e300, 1000000000}, {-1e300, -1000000000}, {HUGE_VAL, 1000000000},
    };
    for (const auto& c : cases) EXPECT_EQ(view::to_pixel(c.v), c.want) << c.v;
    view::viewScale = 200;
    view::viewOriginX = view::viewOriginY = 50;
    EXPECT_EQ(view::pixel_col(50000000), 1000000000);
    EXPECT_EQ(view::pixel_row(-50000000), 825 - -1000000000);
    // 50 km along X from (1, 1) mm at the largest zoom: the first segment
    // runs to the right edge, from (250, 575).
    use_buffer({rec(1, 1, 1, 1), rec(1, 2, 50000000, 1, true)});
    paint();
    EXPECT_EQ(px(1000, 575), kRed);
    EXPECT_EQ(px(1695, 575), kRed);
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 0, 570, 240, 580, kRed));
}

TEST_F(ToolpathTest, TwoPointEntityHasStartSquareLabelsAndRedFirstSegment) {
    use_buffer({rec(1, 1, 300, 300), rec(1, 2, 600, 300, true)});
    paint();
    // Start square +-7 around point 1 (300, 525), outline only.
    EXPECT_EQ(px(293, 525), kRed);
    EXPECT_EQ(px(300, 518), kRed);
    EXPECT_EQ(px(306, 531), kRed);
    EXPECT_EQ(px(296, 522), kBack);
    // The first segment, red, up to the end square.
    EXPECT_EQ(px(450, 525), kRed);
    EXPECT_EQ(px(594, 525), kRed);
    EXPECT_EQ(px(595, 525), kEndGrey);
    EXPECT_EQ(px(600, 520), kEndGrey);
    expect_label(300, 525, " 1S", kGreen, 308, 527, 400, 545);
    expect_label(600, 500, " 1E", kWhite, 606, 495, 700, 519);
}

// The records of a straight run are drawn as one line; the entity's last
// record, though it carries straight on like those before it, still gets its
// end square and label, also where it opens or closes a stretch of the walk
// (512 records) and with another entity after it.
TEST_F(ToolpathTest, AnEntityEndingStraightOnHasItsEndSquareAndLabel) {
    struct Case {
        const char* what;
        int points;
        bool upwards;  // a vertical run at 90 degrees instead of a horizontal one
        bool another;  // a second entity follows
    };
    const Case cases[] = {
        {"two segments", 3, false, false},
        {"three segments", 4, false, false},
        {"five segments", 6, false, false},
        {"five segments upwards", 6, true, false},
        {"five segments, another entity after it", 6, false, true},
        {"ending the first stretch", 512, false, false},
        {"ending one record into the second stretch", 513, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Horizontal from (100, 400) to (1000, 400) mm, or upwards from
        // (800, 100) to (800, 700) mm; the end's pixel is (1000, 425) or (800, 125).
        std::vector<path::PathRecord> r;
        for (int k = 0; k < c.points; ++k) {
            const double t = double(k) / (c.points - 1);
            const bool last = k == c.points - 1;
            if (c.upwards) r.push_back(rec(1, k + 1, 800, 100 + 600 * t, last, 90));
            else r.push_back(rec(1, k + 1, 100 + 900 * t, 400, last, 0));
        }
        if (c.another) {
            r.push_back(rec(2, 1, 300, 200));
            r.push_back(rec(2, 2, 400, 200, true));
        }
        use_buffer(r);
        paint();
        const int col = c.upwards ? 800 : 1000, row = c.upwards ? 125 : 425;
        // The square's outline, +-5 around the end: right and bottom edges
        // one pixel in.
        EXPECT_EQ(px(col, row - 5), kEndGrey);
        EXPECT_EQ(px(col - 5, row - 3), kEndGrey);
        EXPECT_EQ(px(col + 4, row - 3), kEndGrey);
        EXPECT_EQ(px(col + 2, row + 4), kEndGrey);
        EXPECT_NE(px(col + 5, row - 3), kEndGrey);
        expect_label(col, row - 25, " 1E", kWhite, col + 6, row - 30, col + 100, row - 6);
        // The line itself runs up to the square in the entity's colour.
        EXPECT_EQ(c.upwards ? px(col, row + 40) : px(col - 40, row), kYellow);
    }
}

TEST_F(ToolpathTest, MarkedFirstPointChangesStartColoursAndGetsPointMark) {
    use_buffer({rec(1, 1, 300, 300, false, 0, 1), rec(1, 2, 600, 300, true, 0, 1)});
    paint();
    EXPECT_EQ(px(293, 525), kCyan);
    EXPECT_EQ(px(450, 525), kBlue);  // not the selected-segment colour
    EXPECT_EQ(px(300, 525), kBlack);
    EXPECT_EQ(px(297, 525), kWhite);
    EXPECT_EQ(px(302, 527), kWhite);
}

TEST_F(ToolpathTest, SegmentsTakeTheirEntityColour) {
    const Colour expected[] = {kYellow, kGreen, rgb(255, 176, 176), rgb(255, 176, 96),
                               rgb(255, 176, 96), rgb(255, 176, 96)};
    std::vector<path::PathRecord> r;
    for (int e = 1; e <= 6; ++e) {
        r.push_back(rec(e, 1, 100, 100.0 * e));
        r.push_back(rec(e, 2, 200, 100.0 * e));
        r.push_back(rec(e, 3, 300, 100.0 * e, true));
    }
    use_buffer(r);
    paint();
    for (int e = 1; e <= 6; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(px(250, 825 - 100 * e), expected[e - 1]);
        EXPECT_EQ(px(150, 825 - 100 * e), kRed);
    }
}

TEST_F(ToolpathTest, SegmentIsSelectedOnlyWhenBothEndsAreMarked) {
    // Points 2 and 3 marked: segment 2-3 thick cyan, 3-4 in the entity colour.
    use_buffer({rec(1, 1, 100, 500), rec(1, 2, 200, 500, false, 0, 1),
                rec(1, 3, 300, 500, false, 0, 1), rec(1, 4, 400, 500), rec(1, 5, 500, 500, true)});
    paint();
    for (int row : {324, 325, 326}) EXPECT_EQ(px(250, row), kCyan) << row;
    EXPECT_EQ(px(350, 325), kYellow);
    EXPECT_EQ(px(350, 324), kBack);
    EXPECT_EQ(px(450, 325), kYellow);
    // Both marked points carry the white and black mark.
    EXPECT_EQ(px(200, 325), kBlack);
    EXPECT_EQ(px(300, 325), kBlack);
    EXPECT_EQ(px(303 - 6, 325), kWhite);

    // A marked point alone: no selected segment on either side.
    use_buffer({rec(1, 1, 100, 500), rec(1, 2, 200, 500), rec(1, 3, 300, 500, false, 0, 1),
                rec(1, 4, 400, 500), rec(1, 5, 500, 500, true)});
    paint();
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 0, 300, 1700, 350, kCyan));
    EXPECT_EQ(px(250, 325), kYellow);
    EXPECT_EQ(px(350, 325), kYellow);
    EXPECT_EQ(px(300, 325), kBlack);
}

TEST_F(ToolpathTest, LastRecordsOwnMarksAreNeverDrawn) {
    use_buffer({rec(1, 1, 100, 500), rec(1, 2, 200, 500), rec(1, 3, 300, 500, true, 0, 1)});
    paint();
    EXPECT_NE(px(300, 325), kBlack);
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 294, 321, 306, 331, kWhite));
}

TEST_F(ToolpathTest, TurnsAreNumberedInBufferOrderAtEveryRepaint) {
    // A vertical run; the travel direction turns by more than 180 degrees into
    // points 3 and 5, so points 2 and 4 get " R1" and " R2".
    use_buffer({rec(1, 1, 200, 700, false, 0), rec(1, 2, 200, 550, false, 0),
                rec(1, 3, 200, 400, false, 200), rec(1, 4, 200, 250, false, 200),
                rec(1, 5, 200, 100, true, 10)});
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        paint();
        // Point 2 at (200, 275): filled red +-4 under the interpolation mark +-3.
        EXPECT_EQ(px(196, 272), kRed);
        EXPECT_EQ(px(197, 275), kInterp);
        EXPECT_EQ(px(196, 575), kRed);  // point 4 at (200, 575)
        expect_label(200, 270, " R1", kRed, 206, 280, 300, 300);
        expect_label(200, 570, " R2", kRed, 206, 580, 300, 600);
    }
}

TEST_F(ToolpathTest, InterpolationMarkNeverAtTheFirstPoint) {
    settings::interpolationLimit = 25;
    use_buffer({rec(1, 1, 200, 700, false, 90), rec(1, 2, 200, 550, false, 0),
                rec(1, 3, 200, 400, true, 40)});
    paint();
    // Point 1 (200, 125): the turn into point 2 is 90 degrees, beyond the limit.
    EXPECT_EQ(px(197, 125), kBack);
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 190, 115, 210, 135, kInterp));
    // Point 2 (200, 275): 40 degrees beyond the limit.
    EXPECT_EQ(px(197, 275), kInterp);
    // Up to the limit: no mark.
    settings::interpolationLimit = 40;
    paint();
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 190, 265, 210, 285, kInterp));
}

TEST_F(ToolpathTest, ChangesInsideAnEntityAreMarkedAgainstTheLimitAsItIs) {
    // A straight run whose direction changes by `change` degrees into point
    // 4, so that point 3 (200, 425) is marked: its ring of +-3 when the change
    // is above the limit, its filled red square of +-4 when the change is a
    // turn (over 180), nothing when neither. The limits are fractional,
    // negative (every change is above it, none too) or not a number (no
    // change is above it).
    struct Case {
        double limit;
        int change;
        Colour at197;  // the ring's column, off the line
        Colour at196;  // outside the ring, inside the turn's square
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {25.5, 25, kBack, kBack},    {25.5, 26, kInterp, kBack}, {25.5, -26, kInterp, kBack},
        {0.5, 0, kBack, kBack},      {0.5, 1, kInterp, kBack},   {-1, 0, kInterp, kBack},
        {-0.5, 3, kInterp, kBack},   {nan, 90, kBack, kBack},    {nan, 181, kRed, kRed},
        {1e300, 180, kBack, kBack},  {1e300, -181, kRed, kRed},  {180.5, 181, kInterp, kRed},
        {179.5, 180, kInterp, kBack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", change " << c.change);
        settings::interpolationLimit = c.limit;
        use_buffer({rec(1, 1, 200, 700, false, 0), rec(1, 2, 200, 550, false, 0), rec(1, 3, 200, 400, false, 0),
                    rec(1, 4, 200, 250, false, c.change), rec(1, 5, 200, 100, true, c.change)});
        paint();
        EXPECT_EQ(px(197, 425), c.at197);
        EXPECT_EQ(px(196, 425), c.at196);
        EXPECT_EQ(px(200, 500), kYellow);  // the run itself goes on
    }
}

TEST_F(ToolpathTest, DrawingOrderOfSegmentsAndMarksIsKept) {
    settings::interpolationLimit = 360;
    // Point 3 is marked; the path then turns back over it.
    use_buffer({rec(1, 1, 100, 400), rec(1, 2, 200, 400), rec(1, 3, 300, 400, false, 0, 1),
                rec(1, 4, 400, 400), rec(1, 5, 300, 400), rec(1, 6, 300, 300, true)});
    paint();
    // The mark lies over the segments drawn before it ...
    EXPECT_EQ(px(299, 425), kBlack);
    EXPECT_EQ(px(297, 425), kWhite);
    // ... and the segment back from point 4, drawn after it, over the mark.
    EXPECT_EQ(px(301, 425), kYellow);
    EXPECT_EQ(px(302, 425), kYellow);
}

TEST_F(ToolpathTest, ALongEntityIsOneUnbrokenLineThroughEveryRecord) {
    // A spiral of 1,500 points, each a pixel or two from the last, drawn in
    // pieces of the buffer at a time: away from its start and end marks it
    // must have exactly the pixels of one polyline through all its points
    // (the first segment red, the rest in the entity's yellow).
    constexpr int kPoints = 1500;
    std::vector<path::PathRecord> r;
    std::vector<int> xy;
    for (int k = 0; k < kPoints; ++k) {
        const double a = k * 0.006, radius = 60 + k * 0.2;
        const int col = 800 + static_cast<int>(std::lround(radius * std::cos(a)));
        const int row = 412 + static_cast<int>(std::lround(radius * std::sin(a)));
        r.push_back(rec(1, k + 1, col, 825 - row, k == kPoints - 1));
        xy.push_back(col);
        xy.push_back(row);
    }
    use_buffer(r);
    paint();
    platform::Control ref = platform::create(platform::Kind::Pixmap, "", 0, 0, 0, 1700, 825);
    platform::set_pen_color(ref, kBack);
    platform::draw_rectangle(ref, true, 0, 0, 1700, 825);
    platform::set_pen_color(ref, kRed);
    platform::draw_polyline(ref, xy.data(), 2);
    platform::set_pen_color(ref, kYellow);
    platform::draw_polyline(ref, xy.data() + 2, kPoints - 1);
    auto near_an_end = [&](int x, int y) {
        for (int k : {0, kPoints - 1})
            if (std::abs(x - xy[2 * k]) < 130 && std::abs(y - xy[2 * k + 1]) < 130) return true;
        return false;
    };
    int compared = 0, differing = 0;
    for (int y = 20; y < 805; ++y)
        for (int x = 20; x < 1680; ++x) {
            if (near_an_end(x, y)) continue;
            ++compared;
            differing += px(x, y) != platform::get_pixel(ref, x, y);
        }
    EXPECT_EQ(differing, 0) << "of " << compared;
    EXPECT_TRUE(any_pixel(handles::canvasPixmap, 1050, 380, 1130, 450, kYellow));  // the outer turns are there
}

TEST_F(ToolpathTest, LongPathShowsTheWaitNoticeOnTheScreen) {
    struct Case {
        int records;
        bool notice;
    };
    for (Case c : {Case{20000, false}, Case{20001, true}}) {
        SCOPED_TRACE(c.records);
        std::vector<path::PathRecord> r;
        for (int i = 1; i <= c.records; ++i)
            r.push_back(rec(1, i, 100 + (i % 1000), 700, i == c.records));
        use_buffer(r);
        paint();  // the screen now holds the back buffer
        view::draw_toolpath();
        const std::string text = "PLEASE WAIT - RECALCULATING DATA";
        platform::Control ref = text_reference(1700, 825, kBack, 500, 250, text, kYellow,
                                               "Anka/coder", 30);
        const int diff = differing_pixels(handles::canvas, ref, 480, 240, 1500, 300);
        if (c.notice)
            EXPECT_EQ(diff, 0);
        else
            EXPECT_FALSE(any_pixel(handles::canvas, 480, 240, 1500, 300, kYellow));
        // The back buffer never holds it.
        EXPECT_FALSE(any_pixel(handles::canvasPixmap, 480, 240, 1500, 300, kYellow));
    }
    // The canvas font is back at 14 afterwards.
    platform::set_text_color(handles::canvas, kWhite);
    platform::set_pen_pos(handles::canvas, 100, 400);
    platform::draw_text(handles::canvas, "R1 E5");
    platform::Control ref14 =
        text_reference(1700, 825, kBack, 100, 400, "R1 E5", kWhite, "Anka/coder", 14);
    EXPECT_EQ(differing_pixels(handles::canvas, ref14, 90, 390, 300, 440), 0);
}

TEST_F(ToolpathTest, PlainViewInSegmentMeasureMode) {
    editor::measureMode = 4;
    use_buffer({rec(1, 1, 300, 300), rec(1, 2, 600, 300, true)});
    paint();
    // Point 1 (300, 525): red outline +-5, black +-4, then the point mark.
    EXPECT_EQ(px(295, 525), kRed);
    EXPECT_EQ(px(296, 521), kBlack);
    EXPECT_EQ(px(297, 525), kWhite);
    EXPECT_EQ(px(300, 525), kBlack);
    EXPECT_EQ(px(450, 525), kRed);
    // The last point gets its point mark too, but no end square or label.
    EXPECT_EQ(px(597, 525), kWhite);
    EXPECT_EQ(px(600, 525), kBlack);
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 580, 490, 700, 540, kEndGrey));
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 290, 500, 420, 560, kGreen));
}

TEST_F(ToolpathTest, SplineControlPointsShowTheirState) {
    use_buffer({rec(1, 1, 100, 600, true)});
    model::polylineInProgress = {{100, 100, 0}, {300, 100, 1}, {500, 100, 2}, {700, 100, 7}};
    paint();
    const Colour fill[] = {kBlue, kGreen, kRed, kBlack};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const int col = 100 + 200 * k;
        // Row 725 itself carries the dotted line to the next point.
        EXPECT_EQ(px(col, 722), fill[k]);
        EXPECT_EQ(px(col - 5, 722), fill[k]);
        EXPECT_EQ(px(col - 7, 725), kYellow);
        EXPECT_EQ(px(col + 6, 731), kYellow);
    }
}

}  // namespace
}  // namespace viewtest
