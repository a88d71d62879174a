// The SELECT, MOVE and COPY buttons on top of the editor set-up, and the
// operator's steps these tools take: settling the pointer (the overlays lag
// one move), a double click, and a drawing loaded with its path built.
#pragma once

#include "editor_fixture.h"
#include "model/undo_stack.h"

namespace edtest {

class SelectionTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        using namespace handles;
        using platform::Kind;
        selectButton = platform::create(Kind::PictureButton, "F5 SELECT ENTITY", mainWindow, 5, 862, 160, 36);
        moveButton = platform::create(Kind::PictureButton, "F6 MOVE SEL.", mainWindow, 966, 862, 140, 36);
        copyButton = platform::create(Kind::PictureButton, "F7 COPY SEL.", mainWindow, 1107, 862, 140, 36);
        app::wire_editor();
    }
    void TearDown() override {
        handles::selectButton = handles::moveButton = handles::copyButton = 0;
        EditorTest::TearDown();
    }

public:
    static void select_button() { platform::test::click(handles::selectButton); }
    static void move_button() { platform::test::click(handles::moveButton); }
    static void copy_button() { platform::test::click(handles::copyButton); }
    // Two moves to (x, y): the first puts the cursor there, the second lets
    // what lags one move behind catch up.
    static void settle(double x, double y) {
        move(x, y);
        move(x, y);
    }
    // Settles on (x, y) and double-clicks there: the first press arrives as
    // a plain left button, the second as the double click.
    static void double_click(double x, double y) {
        settle(x, y);
        mouse(platform::WM_LBUTTONDOWN, col(x), row(y));
        mouse(platform::WM_LBUTTONDBLCLK, col(x), row(y));
    }
    // Settles on (x, y), then clicks there.
    static void settled_click(double x, double y) {
        settle(x, y);
        press();
    }
    // The drawing becomes `d`, its cutting path is built and the area painted.
    static void load(model::Drawing d) {
        model::drawing = std::move(d);
        path::rebuild_buffer();
        paint();
    }
    static void mark(int e, std::initializer_list<int> points) {
        for (int p : points) model::drawing.at(e - 1).at(p - 1).selected = 1;
    }
    static std::vector<int> marks_of(int e) {
        std::vector<int> out;
        for (const auto& p : model::drawing.at(e - 1)) out.push_back(p.selected);
        return out;
    }
    // Whether the screen shows something other than the back buffer at (x, y).
    static bool overlay_at(int x, int y) {
        return platform::get_pixel(handles::canvas, x, y) != platform::get_pixel(handles::canvasPixmap, x, y);
    }
    static platform::Colour screen_at(int x, int y) { return platform::get_pixel(handles::canvas, x, y); }
};

}  // namespace edtest
