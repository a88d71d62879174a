// The editor tests' set-up with the command buttons of the main window
// created and wired as the program wires them.
#pragma once

#include "editor_fixture.h"

namespace edtest {

class CommandTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        using namespace handles;
        using platform::Kind;
        // Each of the twelve command buttons is created at x 1800 and stacked 40 pixels below the
        // last; `y += 40` is evaluated before the call, so the first sits at y 40 and the last at
        // y 480.
        Control* buttons[] = {&deleteButton, &changeDirButton, &flipVerticalButton, &flipHorizontalButton,
                              &mirrorUpButton, &mirrorRightButton, &setStartPtButton, &cloneUpButton,
                              &cloneUpNcButton, &cloneRightButton, &cloneRightNcButton, &reorderButton};
        int y = 0;
        for (Control* b : buttons) *b = platform::create(Kind::PictureButton, "", mainWindow, 1800, y += 40, 100, 36);
        // The order dialog is a child of the drawing area, and its label, number field and ACCEPT
        // button are children of the dialog.
        orderWindow = platform::create(Kind::Window, "", canvas, 450, 450, 450, 60);
        // The label ends in "TO " because the reorder command is expected to append the entity
        // count, giving "... FROM 1 TO 4" in the order tests.
        orderRangeLabel = platform::create(Kind::Label, "ENTER NEW ORDER NUMBER - FROM 1 TO ", orderWindow, 10, 2, 280, 16);
        orderNumberField = platform::create(Kind::EditField, "1", orderWindow, 300, 2, 60, 20);
        orderAcceptButton = platform::create(Kind::PushButton, "ACCEPT", orderWindow, 370, 2, 70, 20);
        // The base SetUp already called wire_editor, but before these handles existed; calling it
        // again lets the new buttons and the order dialog be wired too.
        app::wire_editor();
    }

public:
    // Both `index` and the entries of `marked` are 1-based, and `at` throws for an entity or point
    // that does not exist. `closed` lands in model::selectedClosed.
    static void select(int index, std::vector<int> marked, int closed = 0) {
        for (int p : marked) model::drawing.at(index - 1).at(p - 1).selected = 1;
        editor::selectionActive = 1;
        editor::selectedIndex = index;
        model::selectedClosed = closed;
    }
    // Unlike select, this leaves model::selectedClosed as the previous test step left it.
    static void select_all(int index) {
        for (auto& p : model::drawing.at(index - 1)) p.selected = 1;
        editor::selectionActive = 1;
        editor::selectedIndex = index;
    }
};

}  // namespace edtest
