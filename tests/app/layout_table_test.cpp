// The main window as the operator must find it, written down here on its own
// (not taken from the program's layout table): every control with its parent,
// kind, caption, place, size, the handle other code reaches it by and, for a
// picture button, the picture it shows. The created controls are looked up
// among everything that exists after start-up, so a wrong number in the
// program's table, a missing or extra control, or two swapped handles fail.
#include "windows/handles.h"
#include "resources/picture_faces.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "support/created_controls.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {
using namespace handles;
using platform::Kind;
namespace pt = platform::test;

// Short aliases keep each table row on one line. Here BAR is a scroll bar; the other test file
// uses the same alias for a progress bar.
constexpr Kind PB = Kind::PushButton, PIC = Kind::PictureButton, LBL = Kind::Label,
               GRP = Kind::GroupBox, EDT = Kind::EditField, CMB = Kind::ComboBox,
               STRIP = Kind::Strip, BAR = Kind::ScrollBar;

// Parent names a row's container rather than holding its handle. parent_handle turns it into the
// handle when a test runs, after start-up has created the windows.
enum Parent { MW, DG, CG };

// One row of the layout: where a control lies and what it looks like, plus an optional handle and
// picture. Rows that are not picture buttons leave picture, pw and ph at their defaults, and those
// fields are read only for PIC rows.
struct Expected {
    Parent parent;
    Kind kind;
    const char* caption;
    int x, y, w, h;
    // This points at the handle variable and is read only when a test compares, so it sees
    // whatever value start-up stored there.
    Control* handle = nullptr;      // the handle that names it, if any
    const char* picture = nullptr;  // lettering of the picture a picture button shows
    // The picture's size can differ from the button's. The draw group's buttons are 162 x 38 with
    // 160 x 36 pictures, and the 140-wide buttons mostly carry 160-wide pictures.
    int pw = 0, ph = 0;             // that picture's size
};

// The function-local static is built on first use and then shared by every test in the file. The
// row order matters only for the order in which failures are reported.
const std::vector<Expected>& expected_controls() {
    static const std::vector<Expected> rows = {
        // Top row.
        {MW, PB, "KELVOR v3.O3", 2, 3, 160, 30, &aboutButton},
        {MW, PB, "HELP", 162, 3, 100, 30, &helpButton},
        {MW, PB, "KELVOR WEB HELP ", 263, 3, 120, 30, &webHelpButton},
        {MW, STRIP, "", 398, 1, 895, 32, &statusStrip},
        {MW, STRIP, "", 1205, 2, 430, 32, &machineTypeLabel},
        {MW, PB, "MINIMIZE", 1645, 3, 60, 30, &minimizeButton},
        // Right-hand column.
        {MW, PIC, "IMPORT DXF", 1750, 62, 160, 36, nullptr, "IMPORT DXF", 160, 36},
        {MW, EDT, "No file loaded", 1750, 98, 160, 25, &fileNameField},
        {MW, PIC, "OPEN NC FILE", 1750, 123, 160, 36, nullptr, "LOAD CNC FILE", 160, 36},
        {MW, PIC, "WRITE DXF FILE", 1750, 161, 160, 36, nullptr, "SAVE DXF", 160, 36},
        {MW, PIC, "MAKE NC PROGRAM  ", 1750, 198, 160, 36, nullptr, "SAVE CNC FILE", 160, 36},
        {MW, PIC, "SETINGS", 1750, 235, 160, 36, nullptr, "SETINGS", 160, 36},
        {MW, PIC, "SIMULATE", 1750, 273, 160, 37, nullptr, "SIMULATE", 160, 36},
        {MW, BAR, "SPEED", 1750, 312, 160, 30, &speedBar},
        {MW, PIC, "SHEETS CALC", 1750, 355, 160, 36, nullptr, "PLATES", 160, 36},
        {MW, PIC, "RECTANGLES", 1750, 395, 160, 36, nullptr, "2D/3D GRID", 160, 36},
        {MW, GRP, " DRAW ", 1740, 465, 180, 350, &drawGroup},
        {MW, GRP, " CLONING OBJECTS", 1740, 830, 180, 245, &cloningGroup},
        // The draw group: buttons 162 x 38, pictures 160 x 36.
        {DG, PIC, "LINE", 9, 20, 162, 38, nullptr, "LINE", 160, 36},
        {DG, PIC, "SPLINE", 9, 57, 162, 38, nullptr, "SPLINE", 160, 36},
        {DG, PIC, "CIRCLE", 9, 95, 162, 38, nullptr, "CIRCLE", 160, 36},
        {DG, PIC, "RECTANGLE", 9, 133, 162, 38, nullptr, "RECTANGLE", 160, 36},
        {DG, PIC, "ARC 1", 9, 171, 162, 38, nullptr, "ARC 1", 160, 36},
        {DG, PIC, "ARC 2", 9, 208, 162, 38, nullptr, "ARC 2", 160, 36},
        {DG, PIC, "ELLIPSE", 9, 244, 162, 38, nullptr, "ELLIPSE", 160, 36},
        {DG, PIC, "POINT", 9, 282, 162, 38, nullptr, "POINT", 160, 36},
        // The cloning group.
        {CG, PIC, "CLONE UP", 10, 17, 160, 36, nullptr, "CLONE UP", 160, 36},
        {CG, LBL, "Space", 10, 58, 32, 20},
        {CG, EDT, "0", 44, 55, 28, 20, &spaceUpField},
        {CG, LBL, "Pcs", 75, 58, 26, 20},
        {CG, EDT, "1", 96, 55, 28, 20, &pcsUpField},
        {CG, PIC, "CLONE UP NC", 10, 76, 160, 36, nullptr, "CLONE UP NC", 160, 36},
        {CG, PIC, "CLONE RIGHT", 10, 140, 160, 36, nullptr, "CLONE RIGHT", 160, 36},
        {CG, LBL, "Space", 10, 180, 32, 20},
        {CG, EDT, "0", 44, 178, 28, 20, &spaceRightField},
        {CG, LBL, "Pcs", 75, 180, 26, 20},
        {CG, EDT, "1", 96, 178, 28, 20, &pcsRightField},
        {CG, PIC, "CLONE RIGHT NC", 10, 200, 160, 36, nullptr, "CLONE RGT NC", 160, 36},
        // Button rows under the drawing area, every button 36 high.
        {MW, PIC, "F5 SELECT ENTITY", 5, 862, 160, 36, nullptr, "SELECT", 160, 36},
        {MW, PIC, "SET START PT", 165, 862, 160, 36, nullptr, "SET START PT", 160, 36},
        {MW, PIC, "CHANGE DIRECTION  ", 325, 862, 160, 36, nullptr, "CHANGE DIR", 160, 36},
        {MW, PIC, "UNDO LAST CHANGE", 485, 862, 160, 36, &undoButton, "UNDO", 160, 36},
        {MW, PIC, "F10 DELETE SEL.", 645, 862, 160, 36, nullptr, "DELETE", 160, 36},
        {MW, PIC, "OSNAP_END_E", 805, 862, 160, 36, &osnapEndButton, "OSNAP END DISABLED", 160, 36},
        {MW, PIC, "F6 MOVE SEL.", 966, 862, 140, 36, nullptr, "MOVE", 160, 36},
        {MW, PIC, "F7 COPY SEL.", 1107, 862, 140, 36, nullptr, "COPY", 160, 36},
        {MW, PIC, "F8 ORTHO ON", 1248, 862, 140, 36, &orthoButton, "ORTHO ON", 160, 36},
        {MW, PIC, "F9 SNAP ON", 1389, 862, 140, 36, &snapButton, "SNAP ON", 160, 36},
        {MW, PIC, "DISTANCE", 5, 899, 160, 36, nullptr, "SEGM. SELECT", 160, 36},
        {MW, PIC, "CH ORDER", 165, 899, 160, 36, nullptr, "REORDER", 160, 36},
        {MW, PIC, "JOIN", 325, 899, 160, 36, nullptr, "JOIN", 160, 36},
        {MW, PIC, "POINT", 485, 899, 160, 36, nullptr, "INSERT POINT", 160, 36},
        {MW, PIC, "MIRROR UP", 645, 899, 160, 36, nullptr, "MIRROR UP", 160, 36},
        {MW, PIC, "MIRROR RIGHT", 805, 899, 160, 36, nullptr, "MIRROR RIGHT", 160, 36},
        {MW, PIC, "F10 FILLET", 966, 899, 140, 36, nullptr, "FILLET", 160, 36},
        {MW, PIC, "SCALE DOWN", 1107, 899, 140, 36, nullptr, "SCALE", 140, 36},
        {MW, PIC, "GRID", 1248, 899, 140, 36, &gridButton, "GRID ON", 140, 36},
        {MW, PIC, "FINAL NEST", 1389, 899, 140, 36, &finalNestButton, "FINAL NEST", 140, 36},
        {MW, PIC, "PAN", 5, 936, 160, 36, &panButton, "PAN", 160, 36},
        {MW, PIC, "ZOOM TO BLOCK", 165, 936, 160, 36, &zoomToBlockButton, "ZOOM TO BLOCK", 160, 36},
        {MW, PIC, "DISTANCE", 325, 936, 160, 36, nullptr, "DISTANCE", 160, 36},
        {MW, PIC, "FLIP VERTICAL", 485, 935, 160, 36, nullptr, "FLIP VERTICAL", 160, 36},
        {MW, PIC, "FLIP HORIZONTAL", 645, 935, 160, 36, nullptr, "FLIP HORIZON", 160, 36},
        {MW, STRIP, "", 810, 937, 719, 32, &promptStrip},
        // Profile buttons, 46 x 46, in their irregular order.
        {MW, PIC, "STROKE1", 5, 1022, 46, 46, nullptr, "PROFILE 1", 46, 46},
        {MW, PIC, "STROKE2", 52, 1022, 46, 46, nullptr, "PROFILE 2", 46, 46},
        {MW, PIC, "STROKE3", 5, 978, 46, 46, nullptr, "PROFILE 3", 46, 46},
        {MW, PIC, "STROKE4", 52, 978, 46, 46, nullptr, "PROFILE 4", 46, 46},
        {MW, PIC, "STROKE5", 99, 977, 46, 46, nullptr, "PROFILE 5", 46, 46},
        {MW, PIC, "STROKE6", 99, 1023, 46, 46, nullptr, "PROFILE 6", 46, 46},
        {MW, PIC, "STROKE7", 145, 1023, 46, 46, nullptr, "PROFILE 7", 46, 46},
        {MW, PIC, "STROKE8", 145, 978, 46, 46, nullptr, "PROFILE 8", 46, 46},
        {MW, PIC, "STROKE9", 192, 978, 46, 46, nullptr, "PROFILE 9", 46, 46},
        {MW, PIC, "STROKE10", 192, 1023, 46, 46, nullptr, "PROFILE 10", 46, 46},
        {MW, PIC, "STROKE11", 242, 978, 46, 46, nullptr, "PROFILE 11", 46, 46},
        // Snap, start, fillet and combo corner.
        {MW, LBL, "ACTUAL SNAP SIZE", 1534, 863, 108, 16},
        {MW, EDT, "", 1645, 861, 60, 18, &snapField},
        {MW, PB, "0.1 mm", 1532, 880, 40, 18, &snapSizeButton01},
        {MW, PB, "1 mm", 1574, 880, 40, 18, &snapSizeButton1},
        {MW, PB, "5 mm", 1616, 880, 40, 18, &snapSizeButton5},
        {MW, PB, "10 mm", 1658, 880, 40, 18, &snapSizeButton10},
        {MW, LBL, "X-Start at (mm)", 1534, 903, 70, 20},
        {MW, EDT, "0", 1605, 901, 40, 18, &xStartField},
        {MW, LBL, "Y-Start at (mm)", 1534, 919, 70, 20},
        {MW, EDT, "0", 1605, 918, 40, 18, &yStartField},
        {MW, LBL, "Fillet Radius", 1645, 903, 57, 17},
        {MW, EDT, "25", 1645, 918, 60, 18, &filletRadiusField},
        {MW, LBL, "Curve angle [ARC-Bulge]", 1534, 939, 122, 17},
        {MW, CMB, "", 1660, 938, 44, 120, &curveAngleCombo},
        {MW, LBL, "SCALE precision", 1534, 960, 95, 20, &scalePrecisionLabel},
        {MW, CMB, "", 1650, 960, 54, 80, &scalePrecisionCombo},
        {MW, LBL, "SCALE mode", 1534, 982, 95, 20, &scaleModeLabel},
        {MW, CMB, "", 1650, 982, 54, 80, &scaleModeCombo},
        // Bottom edge.
        {MW, PIC, "", 1454, 1043, 100, 35, &clearBufferButton, "CLEAR BUFFER", 101, 35},
        {MW, STRIP, "", 1500, 1050, 338, 16, &bottomStrip},
        {MW, PIC, "", 1554, 1043, 100, 35, &exitButton, "EXIT", 101, 35},
    };
    // Callers get a reference, so the table is never copied per test or per loop.
    return rows;
}

// Returns the handle's current value, so it must be called after app::start_up has filled the
// handles.
Control parent_handle(Parent p) {
    switch (p) {
    case MW: return mainWindow;
    case DG: return drawGroup;
    case CG: return cloningGroup;
    }
    // Reached only for a value outside the enum. 0 is also the value these tests treat as "no
    // control".
    return 0;
}

// The match key is kind, caption and rectangle only. The handle and picture are checked
// separately, so a control with the right look but the wrong handle is still found, and the handle
// check then fails.
testsupport::Seen seen(const Expected& e) { return {e.kind, e.caption, e.x, e.y, e.w, e.h}; }

// The fixture starts a fresh program for every test and keeps a view of the controls that start-up
// created.
class Layout : public ::testing::Test {
protected:
    // The screen size is set before start-up because the main window is expected to fill it
    // exactly: 0,0,1920,1080. No timer tick is fired, so controls are seen as created, before any
    // settings are applied.
    void SetUp() override {
        pt::reset();
        pt::set_screen_size(1920, 1080);
        ASSERT_TRUE(app::start_up());
        // The optional lets this object be built only after start_up succeeded, so it gathers the
        // started program's controls. If the ASSERT fails, gtest skips the test body, so the empty
        // optional is never dereferenced.
        created.emplace();
    }
    std::vector<Control> controls_in(Control parent) const { return created->in(parent); }
    static bool matches(Control c, const Expected& e) {
        return testsupport::CreatedControls::looks_like(c, seen(e));
    }
    std::optional<testsupport::CreatedControls> created;
};

// Each row must match exactly one child of its parent. Zero hits means the control is missing or
// has a wrong number. Two hits means it was created twice.
TEST_F(Layout, EveryControlIsCreatedOnceWithItsKindCaptionPlaceAndSize) {
    for (const Expected& e : expected_controls()) {
        // The caption alone does not identify a row: "DISTANCE", "POINT" and "" each occur more
        // than once. The trace therefore adds the place.
        SCOPED_TRACE(std::string("\"") + e.caption + "\" at " + std::to_string(e.x) + "," +
                     std::to_string(e.y));
        std::vector<Control> hits;
        for (Control c : controls_in(parent_handle(e.parent)))
            if (matches(c, e)) hits.push_back(c);
        // ASSERT rather than EXPECT, because hits[0] below needs exactly one element. The first
        // failing row ends the test.
        ASSERT_EQ(hits.size(), 1u);
        // Only rows that carry a handle check it. Two swapped handles both fail here even though
        // each control's look matched.
        if (e.handle) {
            EXPECT_EQ(*e.handle, hits[0]) << "the handle names another control";
        }
    }
}

// This is the reverse check: everything found under a parent must be in the table.
TEST_F(Layout, NoControlLiesInTheMainWindowOrItsGroupsThatTheLayoutLacks) {
    for (Parent p : {MW, DG, CG}) {
        int expected = 0;
        // The bool adds 0 or 1, so this counts the table's rows for parent p.
        for (const Expected& e : expected_controls()) expected += e.parent == p;
        std::vector<Control> found = controls_in(parent_handle(p));
        // The count catches an extra control that looks exactly like a listed one. Such a
        // duplicate would pass the listed check below, but it makes found larger than expected.
        EXPECT_EQ(static_cast<int>(found.size()), expected) << "parent " << p;
        for (Control c : found) {
            bool listed = false;
            for (const Expected& e : expected_controls())
                listed = listed || (e.parent == p && matches(c, e));
            // The position is read only to name the unlisted control in the failure message.
            int x, y, w, h;
            platform::get_position(c, x, y, w, h);
            EXPECT_TRUE(listed) << "\"" << platform::get_text(c) << "\" at " << x << "," << y;
        }
    }
}

// Every PIC row must find its button, carry the bitmap that resources::button_bitmap gives for its
// lettering, and have that bitmap at the listed size.
TEST_F(Layout, EachPictureButtonShowsItsOwnPictureAtThePicturesSize) {
    std::set<Control> bitmaps;
    int buttons = 0;
    for (const Expected& e : expected_controls()) {
        if (e.kind != PIC) continue;
        SCOPED_TRACE(std::string("\"") + e.caption + "\" shows " + e.picture);
        ++buttons;
        // If several controls matched, the last one would be kept. The first test already demands
        // exactly one.
        Control id = 0;
        for (Control c : controls_in(parent_handle(e.parent)))
            if (matches(c, e)) id = c;
        // 0 means no child matched the row.
        ASSERT_NE(id, 0);
        Control bmp = platform::bitmap_of(id);
        ASSERT_NE(bmp, 0);
        // This compares bitmap handles, so the button must show the very bitmap object that the
        // resource lookup returns for that lettering.
        EXPECT_EQ(bmp, resources::button_bitmap(e.picture));
        int w = 0, h = 0;
        platform::bitmap_size(bmp, w, h);
        EXPECT_EQ(w, e.pw);
        EXPECT_EQ(h, e.ph);
        bitmaps.insert(bmp);
    }
    // 46 on the window, 8 in the draw group, 4 in the cloning group, and no
    // two of them share a picture.
    EXPECT_EQ(buttons, 58);
    // The set drops repeated handles, so any two buttons sharing one bitmap make it smaller than
    // the button count.
    EXPECT_EQ(bitmaps.size(), 58u);
}

TEST_F(Layout, WindowsLieWhereTheyBelongAndOnlyTheDrawingAreaIsOpen) {
    // Each top-level window and popup, with its parent, rectangle, and whether it is visible
    // straight after start-up.
    struct Win {
        Control* handle;
        Control* parent;
        int x, y, w, h;
        bool open;
    };
    // The main window has no parent. Pointing at a local 0 lets its row use the same parent
    // comparison as the others.
    Control none = 0;
    for (Win c : {Win{&mainWindow, &none, 0, 0, 1920, 1080, false},  // shown by the message loop
                  Win{&canvas, &mainWindow, 5, 35, 1700, 825, true},
                  Win{&runWindow, &mainWindow, 6, 40, 1700, 825, false},
                  Win{&controllerWindow, &mainWindow, 10, 40, 1690, 815, false},
                  Win{&sheetCalcWindow, &mainWindow, 1450, 80, 260, 320, false},
                  Win{&rectMakerWindow, &mainWindow, 1500, 100, 230, 500, false},
                  Win{&ncFileViewer, &mainWindow, 30, 40, 805, 450, false},
                  Win{&splashPopup, &canvas, 650, 400, 741, 332, false},
                  Win{&keyHelpPopup, &canvas, 500, 10, 936, 800, false},
                  Win{&arcDialog, &canvas, 450, 250, 400, 380, false},
                  Win{&orderWindow, &canvas, 450, 450, 450, 60, false},
                  Win{&ncLoadWindow, &canvas, 260, 360, 500, 80, false}}) {
        // The numeric handle tells which row failed, because Win has no caption.
        SCOPED_TRACE("window " + std::to_string(*c.handle));
        // Existence is asserted first so the queries below never run on a handle that start-up did
        // not create.
        ASSERT_TRUE(platform::exists(*c.handle));
        EXPECT_EQ(platform::parent_of(*c.handle), *c.parent);
        int x, y, w, h;
        platform::get_position(*c.handle, x, y, w, h);
        // Comparing vectors prints all four numbers at once when any one of them differs.
        EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({c.x, c.y, c.w, c.h}));
        // is_visible is compared both ways. The canvas must be open, and every other window here,
        // including the main window before the message loop shows it, must still be hidden.
        EXPECT_EQ(platform::is_visible(*c.handle), c.open);
    }
    EXPECT_EQ(platform::get_text(mainWindow), "KELVor v3.03 KV ., 1/2024");
    // The canvas's pixmap is a separate handle, and it must be a Pixmap whose parent is the
    // canvas.
    EXPECT_EQ(platform::kind_of(canvasPixmap), Kind::Pixmap);
    EXPECT_EQ(platform::parent_of(canvasPixmap), canvas);
}

}  // namespace
