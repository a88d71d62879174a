// Shared set-up of the editor tests: the drawing area, its back buffer, the
// strips and the editor's buttons as start-up makes them, wired as the program
// wires them, and an operator's hand: pointer moves and clicks given in
// drawing millimetres.
#pragma once

#include "support/program_fixture.h"
#include "windows/handles.h"
#include "resources/picture_faces.h"
#include "app/wiring.h"
#include "editor/editor.h"
#include "model/drawing.h"
#include "model/queries.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "view/view.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace edtest {

using platform::rgb;

inline const std::string kIdle = "                          - IDLE -                            ";
inline const std::string kBusyText = "OTHER FUNCTION STILL ACTIVE - RMOUSE OR ESC TO CLOSE ";

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        kelvortest::reset_program();
        model::clear_undo();
        settings::parse_config_line(settings::defaultConfigLine, settings::configRecord);
        settings::resolutionX = settings::resolutionY = settings::resolutionZ = 0.025;
        // Aids off unless a test turns them on.
        settings::set_element(57, 0);  // grid snap
        settings::set_element(58, 5);  // snap size
        settings::set_osnapEnd(0);
        settings::set_element(19, 0);
        settings::set_orthoOn(0);
        settings::set_element(25, 0);
        editor::popupOpen = 0;
        // 1 pixel per millimetre with the origin in the area's bottom-left corner.
        set_view(1.0, 0.0, 0.0);

        using namespace handles;
        using platform::Kind;
        mainWindow = platform::create(Kind::Window, "", 0, 0, 0, 1920, 1080);
        canvas = platform::create(Kind::ChildWindow, "", mainWindow, 20, 105, 1700, 825);
        canvasPixmap = platform::create(Kind::Pixmap, "", canvas, 0, 0, 1700, 825);
        statusStrip = platform::create(Kind::Strip, "", mainWindow, 398, 1, 895, 32);
        promptStrip = platform::create(Kind::Strip, "", mainWindow, 810, 937, 719, 32);
        lineButton = platform::create(Kind::PictureButton, "LINE", mainWindow, 9, 20, 100, 36);
        undoButton = platform::create(Kind::PictureButton, "UNDO LAST CHANGE", mainWindow, 485, 862, 150, 36);
        snapButton = platform::create(Kind::PictureButton, "F9 SNAP ON", mainWindow, 1389, 862, 130, 36);
        osnapEndButton = platform::create(Kind::PictureButton, "OSNAP", mainWindow, 805, 862, 150, 36);
        orthoButton = platform::create(Kind::PictureButton, "F8 ORTHO ON", mainWindow, 1248, 862, 130, 36);
        gridButton = platform::create(Kind::PictureButton, "GRID", mainWindow, 1248, 899, 130, 36);
        controllerWindow = platform::create(Kind::Window, "", mainWindow, 100, 100, 600, 700);
        blockShowCheck = platform::create(Kind::CheckBox, "Show", controllerWindow, 10, 10, 80, 20);
        platform::on_paint(canvas, view::Paint);
        app::wire_editor();
        paint();
    }

    void TearDown() override {
        platform::test::reset();
        using namespace handles;
        mainWindow = canvas = canvasPixmap = statusStrip = promptStrip = 0;
        lineButton = undoButton = snapButton = osnapEndButton = orthoButton = gridButton = 0;
        controllerWindow = blockShowCheck = 0;
    }

public:
    static void set_view(double scale, double ox, double oy) {
        view::viewScale = scale;
        view::viewOriginX = ox;
        view::viewOriginY = oy;
    }

    static void paint() {
        view::redrawFlag = 1;
        platform::repaint(handles::canvas);
    }

    // Canvas pixels of a drawing point (exact when x * scale and y * scale are whole).
    static int col(double x) { return view::pixel_col(x); }
    static int row(double y) { return view::pixel_row(y); }

    static void mouse(int event, int x, int y, int flags = 0) {
        platform::test::mouse(handles::canvas, event, x, y, flags);
    }
    static void move_px(int x, int y) { mouse(platform::WM_MOUSEMOVE, x, y); }
    static void move(double x, double y) { move_px(col(x), row(y)); }
    // A left click where the pointer was last moved to.
    static void press() { mouse(platform::WM_LBUTTONDOWN, view::cursorPixelX, view::cursorPixelY); }
    // Moves to (x, y), then presses there.
    static void click(double x, double y) {
        move(x, y);
        mouse(platform::WM_LBUTTONDOWN, col(x), row(y));
    }
    static void right() { mouse(platform::WM_RBUTTONDOWN, 10, 10); }

    static void line_button() { platform::test::click(handles::lineButton); }
    static void undo_button() { platform::test::click(handles::undoButton); }

    static const std::vector<platform::test::Box>& boxes() { return platform::test::boxes(); }

    static model::PointRow pt(int e, int p, double x, double y, int closed = 0, int sel = 0) {
        model::PointRow r;
        r.entity_no = e;
        r.point_no = p;
        r.x = x;
        r.y = y;
        r.closed_flag = closed;
        r.selected = sel;
        return r;
    }
    // An entity through the given points, numbered as position `e`.
    static model::Entity entity(int e, std::vector<std::pair<double, double>> xy) {
        model::Entity out;
        int p = 0;
        for (auto [x, y] : xy) out.push_back(pt(e, ++p, x, y));
        return out;
    }

    // The points of entity `e` (1-based) as (x, y) pairs.
    static std::vector<std::pair<double, double>> xy_of(int e) {
        std::vector<std::pair<double, double>> out;
        for (const auto& p : model::drawing.at(static_cast<std::size_t>(e - 1))) out.push_back({p.x, p.y});
        return out;
    }

    // Whether entity_no and point_no of every point equal its positions.
    static bool numbered() {
        for (std::size_t i = 0; i < model::drawing.size(); ++i)
            for (std::size_t j = 0; j < model::drawing[i].size(); ++j)
                if (model::drawing[i][j].entity_no != static_cast<int>(i) + 1 ||
                    model::drawing[i][j].point_no != static_cast<int>(j) + 1)
                    return false;
        return true;
    }

    static int marked_points() {
        int n = 0;
        for (const auto& e : model::drawing)
            for (const auto& p : e) n += p.selected;
        return n;
    }

    static const path::PathRecord& record(int i) { return path::masterBufferAddr[i]; }
};

using XYs = std::vector<std::pair<double, double>>;

}  // namespace edtest
