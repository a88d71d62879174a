// Set-up of the tests of the fillet, scale and measuring tools: their buttons
// and the radius field created and wired as the program wires them (with the
// join, insert-point and clone controls of edit_tools_fixture.h), and the
// operator's pointer: each click comes after two pointer moves to the same
// place (the tools draw from where the cursor was last drawn, one move late).
#pragma once

#include "edit_tools_fixture.h"
#include "editor/editor_state.h"
#include "editor/fillet_tool.h"
#include "editor/scale_tool.h"
#include "editor/measure_tools.h"
#include "editor/key_moves.h"

namespace edtest {

class ReshapeToolTest : public EditToolsTest {
protected:
    void SetUp() override {
        EditToolsTest::SetUp();
        using namespace handles;
        using platform::Kind;
        // Right of the drawing area, clear of the pointer's clicks.
        filletButton = platform::create(Kind::PictureButton, "FILLET", mainWindow, 1800, 600, 100, 36);
        scaleButton = platform::create(Kind::PictureButton, "SCALE", mainWindow, 1800, 640, 100, 36);
        distanceButton = platform::create(Kind::PictureButton, "DISTANCE", mainWindow, 1800, 680, 100, 36);
        segmSelectButton = platform::create(Kind::PictureButton, "SEGM. SELECT", mainWindow, 1800, 720, 100, 36);
        filletRadiusField = platform::create(Kind::EditField, "25", mainWindow, 1800, 760, 60, 18);
        app::wire_editor();
    }
    void TearDown() override {
        using namespace handles;
        filletButton = scaleButton = distanceButton = segmSelectButton = filletRadiusField = 0;
        EditToolsTest::TearDown();
    }

public:
    // Two moves to (x, y) mm, then a left press there.
    static void pick(double x, double y) {
        move(x, y);
        click(x, y);
    }
    // The same with real Qt events into the shown main window; Qt drops a
    // move to where the pointer already is, so the pointer comes from the
    // pixel to the left.
    static void real_pick(double x, double y) {
        namespace pt = platform::test;
        pt::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, col(x) - 1, row(y));
        pt::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, col(x), row(y));
        pt::send_mouse(handles::canvas, platform::WM_LBUTTONDOWN, col(x), row(y));
        pt::send_mouse(handles::canvas, platform::WM_LBUTTONUP, col(x), row(y));
    }
    // A closed rectangle 100 x 50 from (0, 0) as entity 1, selected with
    // every point marked.
    static void selected_rectangle() {
        model::drawing = {entity(1, {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}})};
        model::drawing[0][0].closed_flag = 1;
        select_all(1);
        model::selectedClosed = 1;
        path::prepare_path();
        path::rebuild_buffer();
    }
};

}  // namespace edtest
