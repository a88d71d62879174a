// The look that start-up gives the controls: background and text colours,
// fonts and the one tool-tip, checked on what the controls show. Drawable
// strips are read through their pixels; fields, labels and group boxes are
// rendered by Qt and their most frequent colour is taken as their background.
// (This test reaches the Qt widgets behind the controls, as app code may.)
#include "app/program_colours.h"
#include "windows/handles.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "view/view_state.h"
#include "windows/entry_fields.h"
#include "platform/test_api.h"

#include <QApplication>
#include <QImage>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {
using namespace handles;
using platform::Colour;
using platform::rgb;
namespace pt = platform::test;

// The Qt widget that shows control `c`: the one with the control's place and
// size whose parent has the size of the control's parent (or of its client
// area inside a one-pixel border).
QWidget* widget_of(Control c) {
    int x, y, w, h, px, py, pw, ph;
    platform::get_position(c, x, y, w, h);
    platform::get_position(platform::parent_of(c), px, py, pw, ph);
    const QRect want(x, y, w, h);
    QWidget* found = nullptr;
    int hits = 0;
    for (QWidget* wgt : QApplication::allWidgets()) {
        QWidget* p = wgt->parentWidget();
        if (!p || wgt->geometry() != want) continue;
        if (p->size() != QSize(pw, ph) && p->size() != QSize(pw - 2, ph - 2)) continue;
        found = wgt;
        ++hits;
    }
    return hits == 1 ? found : nullptr;
}

// The colour most of the control's rendered pixels have.
Colour main_colour(QWidget* w) {
    QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> count;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++count[img.pixel(x, y) & 0xFFFFFF];
    QRgb best = 0;
    int most = -1;
    for (auto [px, n] : count)
        if (n > most) best = px, most = n;
    return rgb(qRed(best), qGreen(best), qBlue(best));
}

// Whether two colours differ by at most `d` in each component.
bool near(Colour a, Colour b, int d) {
    return std::abs(platform::red_of(a) - platform::red_of(b)) <= d &&
           std::abs(platform::green_of(a) - platform::green_of(b)) <= d &&
           std::abs(platform::blue_of(a) - platform::blue_of(b)) <= d;
}

std::string rgb_text(Colour c) {
    return std::to_string(platform::red_of(c)) + "," + std::to_string(platform::green_of(c)) + "," +
           std::to_string(platform::blue_of(c));
}

// The width and height of `text` on a fresh surface in the given font.
std::pair<int, int> extent_in_font(int points, const std::string& text) {
    Control s = platform::create(platform::Kind::Pixmap, "", 0, 0, 0, 400, 60);
    platform::set_font(s, "Anka/coder", points, 0);
    int w = 0, h = 0;
    platform::text_extent(s, text, w, h);
    return {w, h};
}
std::pair<int, int> extent_on(Control c, const std::string& text) {
    int w = 0, h = 0;
    platform::text_extent(c, text, w, h);
    return {w, h};
}

const std::string kSample = "Machine type 0123456789 - IDLE -";

class Appearance : public ::testing::Test {
protected:
    void SetUp() override {
        pt::reset();
        pt::set_screen_size(1920, 1080);
        ASSERT_TRUE(app::start_up());
    }
};

TEST_F(Appearance, NamedColoursAndColourVariablesHaveTheirValues) {
    struct Case { const char* name; Colour have; int r, g, b; };
    for (Case c : {Case{"BLACK", app::BLACK, 0, 0, 0},
                   Case{"NAVYBLUE", app::NAVYBLUE, 85, 170, 238},
                   Case{"BRIGHTBLUE", app::BRIGHTBLUE, 0, 0, 255},
                   Case{"GREEN", app::GREEN, 0, 128, 0},
                   Case{"CYAN", app::CYAN, 0, 128, 128},
                   Case{"SKYBLUE", app::SKYBLUE, 0, 128, 255},
                   Case{"BRIGHTGREEN", app::BRIGHTGREEN, 0, 255, 0},
                   Case{"BRIGHTCYAN", app::BRIGHTCYAN, 0, 255, 255},
                   Case{"MAGENTA", app::MAGENTA, 128, 0, 128},
                   Case{"GRAY", app::GRAY, 128, 128, 128},
                   Case{"WHITE (a light grey)", app::WHITE, 224, 224, 224},
                   Case{"BRIGHTRED", app::BRIGHTRED, 255, 0, 0},
                   Case{"ORANGE", app::ORANGE, 255, 176, 96},
                   Case{"PINK", app::PINK, 255, 176, 176},
                   Case{"YELLOW", app::YELLOW, 255, 255, 0},
                   Case{"BRIGHTWHITE", app::BRIGHTWHITE, 255, 255, 255},
                   Case{"stripColor", app::stripColor, 235, 185, 200},
                   Case{"canvasBackColor (near-black)", view::canvasBackColor, 1, 1, 1},
                   Case{"gridMajorColor", view::gridMajorColor, 52, 32, 52},
                   Case{"gridMinorColor", view::gridMinorColor, 40, 55, 40},
                   Case{"areaBoxColor", view::areaBoxColor, 2, 47, 25},
                   Case{"runBackColor", view::runBackColor, 80, 130, 130},
                   Case{"gridGroupColor", windows::gridGroupColor, 170, 165, 255}}) {
        EXPECT_EQ(c.have, c.r + 256 * c.g + 65536 * c.b) << c.name;
    }
}

TEST_F(Appearance, FieldsLabelsAndGroupsShowTheirBackgrounds) {
    // The window style shades the inside of a group box's frame by a few
    // steps; every other control shows its colour exactly.
    struct Case { const char* what; Control c; Colour background; int shade = 0; };
    for (Case c : {Case{"snapField", snapField, rgb(255, 255, 0)},
                   Case{"filletRadiusField", filletRadiusField, rgb(0, 255, 255)},
                   Case{"xStartField", xStartField, rgb(0, 255, 0)},
                   Case{"yStartField", yStartField, rgb(0, 255, 0)},
                   Case{"label Fillet Radius", app::filletRadiusLabel, rgb(190, 190, 245)},
                   Case{"label ACTUAL SNAP SIZE", handles::snapSizeLabel, rgb(255, 255, 130)},
                   Case{"label Curve angle", app::curveAngleLabel, rgb(255, 170, 170)},
                   Case{"scalePrecisionLabel", scalePrecisionLabel, rgb(224, 224, 224)},
                   Case{"scaleModeLabel", scaleModeLabel, rgb(224, 224, 224)},
                   Case{"GRID group", gridGroup, rgb(170, 165, 255), 3},
                   Case{"FOAM BLOCK group", foamBlockGroup, rgb(0, 255, 255), 3},
                   Case{"CUTTING SPEED group", speedGroup, rgb(255, 255, 0), 3}}) {
        SCOPED_TRACE(c.what);
        QWidget* w = widget_of(c.c);
        ASSERT_NE(w, nullptr);
        const Colour shown = main_colour(w);
        if (c.shade == 0) {
            EXPECT_EQ(rgb_text(shown), rgb_text(c.background));
        } else {
            EXPECT_TRUE(near(shown, c.background, c.shade)) << rgb_text(shown);
        }
    }
}

TEST_F(Appearance, ControlsWithoutColoursOfTheirOwnKeepTheDefaults) {
    // Fresh controls of the same kinds show the toolkit's defaults.
    Control plainField = platform::create(platform::Kind::EditField, "0", mainWindow, 0, 1060, 41, 19);
    Control plainLabel = platform::create(platform::Kind::Label, "Pcs", mainWindow, 60, 1060, 27, 21);
    ASSERT_NE(widget_of(plainField), nullptr);
    ASSERT_NE(widget_of(plainLabel), nullptr);
    const Colour field = main_colour(widget_of(plainField));
    const Colour label = main_colour(widget_of(plainLabel));
    struct Case { const char* what; Control c; Colour expected; };
    for (Case c : {Case{"fileNameField", fileNameField, field},
                   Case{"spaceUpField", spaceUpField, field},
                   Case{"pcsRightField", pcsRightField, field}}) {
        SCOPED_TRACE(c.what);
        QWidget* w = widget_of(c.c);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(rgb_text(main_colour(w)), rgb_text(c.expected));
    }
    // The start labels beside the green fields keep the default face too.
    for (const char* caption : {"X-Start at (mm)", "Y-Start at (mm)"}) {
        SCOPED_TRACE(caption);
        for (const auto& row : app::main_window_controls())
            if (std::string(row.caption) == caption) {
                QWidget* w = widget_of(app::id_of(row));
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(rgb_text(main_colour(w)), rgb_text(label));
            }
    }
}

TEST_F(Appearance, StripsAndTheDrawingAreaHaveTheirColours) {
    // Before the first tick nothing has painted over the backgrounds.
    EXPECT_EQ(rgb_text(platform::get_pixel(statusStrip, 890, 16)), "235,185,200");
    EXPECT_EQ(rgb_text(platform::get_pixel(canvas, 10, 10)), "1,1,1");
    EXPECT_EQ(rgb_text(platform::pen_color(canvas)), "255,0,0");
    EXPECT_EQ(rgb_text(platform::get_pixel(machineTypeLabel, 420, 28)), "0,0,0");

    // Text written on the machine-type strip comes out yellow on black.
    platform::set_pen_pos(machineTypeLabel, 4, 4);
    platform::draw_text(machineTypeLabel, "WWWW");
    int yellow = 0, other = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 100; ++x) {
            Colour p = platform::get_pixel(machineTypeLabel, x, y);
            if (p == rgb(255, 255, 0)) ++yellow;
            else if (p != rgb(0, 0, 0)) ++other;
        }
    EXPECT_GT(yellow, 20);
    EXPECT_EQ(other, 0);

    // After the first tick the idle text covers the left part of the status
    // strip only; its right end keeps the strip colour.
    pt::fire_timer(mainWindow, 1);
    EXPECT_EQ(rgb_text(platform::get_pixel(statusStrip, 890, 16)), "235,185,200");
}

TEST_F(Appearance, StripsDrawingAreaAndHintsUseTheirFontSizes) {
    const auto in12 = extent_in_font(12, kSample), in14 = extent_in_font(14, kSample);
    ASSERT_NE(in12, in14);
    EXPECT_EQ(extent_on(machineTypeLabel, kSample), in12);
    EXPECT_EQ(extent_on(statusStrip, kSample), in14);
    EXPECT_EQ(extent_on(promptStrip, kSample), in14);
    // The drawing area's text font is set by the first tick.
    EXPECT_NE(extent_on(canvas, kSample), in12);
    pt::fire_timer(mainWindow, 1);
    EXPECT_EQ(extent_on(canvas, kSample), in12);
    // Every face falls back to the same monospaced one.
    EXPECT_EQ(platform::resolved_font_family(statusStrip),
              platform::resolved_font_family(machineTypeLabel));

    // The one tool-tip: "About" on the about button, in 11-point type
    // (15 pixels at 96 pixels per inch) of the same face, normal weight.
    QWidget* about = widget_of(aboutButton);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->toolTip().toStdString(), "About");
    const QFont hint = QToolTip::font();
    EXPECT_EQ(hint.pixelSize(), 15);
    EXPECT_FALSE(hint.bold());
    EXPECT_FALSE(hint.italic());
    EXPECT_EQ(hint.family().toStdString(), platform::resolved_font_family(statusStrip));
    for (Control c : {helpButton, webHelpButton, minimizeButton}) {
        ASSERT_NE(widget_of(c), nullptr);
        EXPECT_TRUE(widget_of(c)->toolTip().isEmpty()) << c;
    }
}

}  // namespace
