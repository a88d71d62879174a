// The drawing tools in the running program, used as the operator uses them:
// real Qt mouse events on the DRAW group's buttons and on the drawing area,
// through Qt's routing and the handlers start-up binds, and the drawing
// checked afterwards.
#include "windows/handles.h"
#include "app/startup.h"
#include "editor/editor.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings.h"
#include "settings/settings_state.h"
#include "support/program_fixture.h"
#include "view/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {
using namespace handles;
namespace pt = platform::test;
using platform::WM_LBUTTONDOWN;
using platform::WM_LBUTTONUP;
using platform::WM_MOUSEMOVE;
using platform::WM_RBUTTONDOWN;
using platform::WM_RBUTTONUP;

struct Px {
    int x, y;
};

class DrawingTools : public ::testing::Test {
protected:
    void SetUp() override {
        pt::reset();
        kelvortest::remove_settings_file();
        ASSERT_TRUE(kelvortest::start_program());
        platform::open_window(mainWindow, 3);
        platform::do_events();
        editor::popupOpen = 0;  // as after the splash
        settings::set_element(settings::kElemSnapOn, 0);
        settings::set_osnapEnd(0);
        settings::set_orthoOn(0);
        settings::set_curve_angle(4);
        model::drawing.clear();
        pt::clear_boxes();
    }
    void TearDown() override {
        kelvortest::remove_settings_file();
        kelvortest::reset_program();
    }

    // A press and release in the middle of a button.
    static void press_button(platform::Control c) { pt::send_click(c); }
    // Qt delivers no move to where the pointer already is, so an operator's
    // pointer comes to rest with a last move beside the point aimed at: the
    // rubber bands, which lag one move behind, then end exactly at p. The
    // button is then pressed where the pointer rests (a press elsewhere
    // moves the pointer there first).
    static void band_to(Px p) {
        pt::send_mouse(canvas, WM_MOUSEMOVE, p.x, p.y);
        pt::send_mouse(canvas, WM_MOUSEMOVE, p.x + 1, p.y);
    }
    static void press(Px p) {
        pt::send_mouse(canvas, WM_LBUTTONDOWN, p.x, p.y);
        pt::send_mouse(canvas, WM_LBUTTONUP, p.x, p.y);
    }
    // A move to p and a click there.
    static void click(Px p) {
        pt::send_mouse(canvas, WM_MOUSEMOVE, p.x, p.y);
        press(p);
    }
    static void right(Px p) {
        pt::send_mouse(canvas, WM_RBUTTONDOWN, p.x, p.y);
        pt::send_mouse(canvas, WM_RBUTTONUP, p.x, p.y);
    }
    // The drawing point (mm) under canvas pixel p.
    static double mm_x(Px p) { return (p.x - view::viewOriginX) / view::viewScale; }
    static double mm_y(Px p) { return (825 - (p.y + view::viewOriginY)) / view::viewScale; }
    static void expect_at(const model::PointRow& r, Px p) {
        EXPECT_NEAR(r.x, mm_x(p), 1e-6);
        EXPECT_NEAR(r.y, mm_y(p), 1e-6);
    }
    static void expect_idle() {
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_EQ(view::statusText, view::kIdleStatus);
    }
    static const model::Entity& only_entity() {
        EXPECT_EQ(model::drawing.size(), 1u);
        return model::drawing.at(0);
    }
};

TEST_F(DrawingTools, LineFromTwoClicks) {
    press_button(lineButton);
    EXPECT_EQ(editor::lineMode, 1);
    const Px a{300, 500}, b{500, 400};
    click(a);
    click(b);
    right(b);
    expect_idle();
    const model::Entity& e = only_entity();
    ASSERT_EQ(e.size(), 2u);
    expect_at(e[0], a);
    expect_at(e[1], b);
}

TEST_F(DrawingTools, Arc1FromThreeClicks) {
    press_button(arc1Button);
    EXPECT_EQ(editor::arc1Mode, 1);
    const Px c{600, 400};
    click(c);
    band_to({c.x + 100, c.y});  // radius and angle 0
    press({c.x + 101, c.y});
    band_to({c.x, c.y - 100});  // angle 90
    press({c.x + 1, c.y - 100});
    expect_idle();
    const model::Entity& e = only_entity();
    ASSERT_EQ(e.size(), 69u);
    EXPECT_NEAR(e.front().x, mm_x({c.x + 100, c.y}), 0.006);  // rounded to 2 decimals
    EXPECT_NEAR(e.front().y, mm_y(c), 0.006);
    EXPECT_NEAR(e.back().x, mm_x(c), 0.01);
    EXPECT_NEAR(e.back().y, mm_y({c.x, c.y - 100}), 0.01);
}

TEST_F(DrawingTools, Arc2FromACentreClickAndTheDialog) {
    press_button(arc2Button);
    EXPECT_EQ(editor::arc2Mode, 1);
    const Px c{300, 300};
    click(c);
    ASSERT_TRUE(platform::is_visible(arcDialog));
    pt::type_text(arcRadiusField, "25");
    press_button(arcAcceptButton);
    EXPECT_FALSE(platform::is_visible(arcDialog));
    expect_idle();
    EXPECT_EQ(editor::arc2Mode, 0);
    const model::Entity& e = only_entity();
    ASSERT_EQ(e.size(), 92u);
    EXPECT_NEAR(e.front().x, std::round((mm_x(c) + 25) * 100) / 100, 1e-9);
    EXPECT_NEAR(e.front().y, std::round(mm_y(c) * 100) / 100, 1e-9);
}

TEST_F(DrawingTools, CircleFromTheCentreAndTheRightButton) {
    press_button(circleButton);
    EXPECT_EQ(editor::circleMode, 1);
    const Px c{600, 400}, to{550, 380};
    click(c);
    band_to(to);
    right({to.x + 1, to.y});  // where the pointer rests
    expect_idle();
    const model::Entity& e = only_entity();
    ASSERT_EQ(e.size(), 91u);
    const double r = mm_x(c) - mm_x(to);
    for (const auto& p : e) EXPECT_NEAR(std::hypot(p.x - mm_x(c), p.y - mm_y(c)), r, 2e-3);
    EXPECT_NEAR(e.front().x, mm_x(c) + r, 1e-3);
}

TEST_F(DrawingTools, RectangleFromTheFirstCornerAndTheRightButton) {
    press_button(rectangleButton);
    EXPECT_EQ(editor::rectangleMode, 1);
    const Px a{300, 500}, b{450, 380};
    click(a);
    pt::send_mouse(canvas, WM_MOUSEMOVE, b.x, b.y);
    right(b);
    expect_idle();
    const model::Entity& e = only_entity();
    ASSERT_EQ(e.size(), 5u);
    expect_at(e[0], a);
    expect_at(e[1], {a.x, b.y});
    expect_at(e[2], b);
    expect_at(e[3], {b.x, a.y});
    expect_at(e[4], a);
}

TEST_F(DrawingTools, SplinePlacedThenAPointDragged) {
    press_button(splineButton);
    EXPECT_EQ(editor::splineMode, 1);
    const Px p1{300, 500}, p2{400, 300}, p3{500, 500}, to{400, 250};
    click(p1);
    click(p2);
    click(p3);
    ASSERT_EQ(only_entity().size(), 91u);
    const double yBefore = only_entity()[45].y;
    right(p3);
    EXPECT_EQ(editor::splineMode, 10);
    click({p2.x + 3, p2.y});  // near enough to pick it
    EXPECT_EQ(editor::splineMode, 11);
    band_to(to);
    EXPECT_NEAR(editor::splinePoints[1].y, mm_y(to), 1e-9);
    right({to.x + 1, to.y});  // drop
    right({to.x + 1, to.y});  // end
    expect_idle();
    EXPECT_EQ(editor::splineMode, 0);
    const model::Entity& e = only_entity();
    ASSERT_EQ(e.size(), 91u);
    expect_at(e.front(), p1);
    expect_at(e.back(), p3);
    EXPECT_GT(e[45].y, yBefore) << "the middle of the curve followed the dragged point up";
}

TEST_F(DrawingTools, EllipseAndPointDoNothing) {
    const std::string status = view::statusText, prompt = view::promptText;
    for (platform::Control b : {ellipseButton, pointButton}) {
        press_button(b);
        EXPECT_TRUE(pt::boxes().empty());
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_EQ(view::statusText, status);
        EXPECT_EQ(view::promptText, prompt);
        click({400, 400});
        EXPECT_TRUE(model::drawing.empty());
        EXPECT_EQ(model::undo_depth(), 0u);
    }
}

}  // namespace
