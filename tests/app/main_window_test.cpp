// The windows start-up builds, as the operator must find them: the child
// controls of the settings window, the two calculator windows, the arc and
// order dialogs and the NC loading window, each with its kind, caption (or
// text at creation), place, size and the handle other code reaches it by,
// written down here on their own and looked up among everything that exists;
// and the facts of the main window's layout that are easy to get wrong (its
// controls one by one: layout_table_test).
#include "windows/handles.h"
#include "resources/picture_faces.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "support/created_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {
using namespace handles;
using platform::Kind;
namespace pt = platform::test;

// Here BAR means a progress bar (the NC loading window's), unlike the scroll-bar alias of the same
// name in layout_table_test.
constexpr Kind PB = Kind::PushButton, PIC = Kind::PictureButton, LBL = Kind::Label,
               GRP = Kind::GroupBox, EDT = Kind::EditField, DIG = Kind::DigitsField,
               CHK = Kind::CheckBox, RAD = Kind::RadioButton, BAR = Kind::ProgressBar;

// One child control of a tool window or of one of its groups. The expected look is stored directly
// as a Seen, so no conversion step is needed as in the main window's table.
struct Child {
    // This is a pointer to the parent's handle variable, read only when a test runs. A group box
    // such as speedGroup appears both as a child of controllerWindow and as the parent of its own
    // rows.
    Control* parent;  // the window or group box it lies in
    testsupport::Seen seen;
    Control* handle = nullptr;  // the handle that names it, if any
};

// The rows are built once on first call and shared by all tests. Each group counts once toward
// controllerWindow's tally, and its contents count toward the group's own.
const std::vector<Child>& tool_window_children() {
    static const std::vector<Child> rows = {
        // The settings window: its groups and CLOSE.
        {&controllerWindow, {GRP, " CUTTING SPEED and STRATEGY ", 1350, 20, 280, 260}, &speedGroup},
        {&controllerWindow, {GRP, " GRID ", 1130, 20, 200, 150}, &gridGroup},
        {&controllerWindow, {GRP, " FOAM BLOCK DIMENSION ", 920, 20, 190, 150}, &foamBlockGroup},
        {&controllerWindow, {GRP, "MACHINE TYPE ", 20, 20, 220, 180}, &machineTypeGroup},
        {&controllerWindow, {GRP, "CAD PROPERTIES ", 260, 20, 320, 180}},
        {&controllerWindow, {GRP, "APPERANCE SETINGS ", 600, 20, 300, 180}},
        {&controllerWindow, {PIC, " CLOSE  ", 1550, 755, 113, 41}, &settingsCloseButton},
        {&speedGroup, {LBL, "STRAIGHT cutting speed [mm/min]", 10, 20, 190, 20}},
        {&speedGroup, {EDT, "", 230, 18, 40, 20}, &straightSpeedField},
        {&speedGroup, {LBL, "CURVED cutting speed [mm/min]", 10, 40, 190, 20}},
        {&speedGroup, {EDT, "", 230, 38, 40, 20}, &curvedSpeedField},
        {&speedGroup, {LBL, "HEAD rotation speed [mm/min]", 10, 60, 190, 20}},
        {&speedGroup, {EDT, "", 230, 58, 40, 20}, &headRotationSpeedField},
        {&speedGroup, {LBL, "STRAIGHT speed threshold [mm]", 10, 80, 210, 20}},
        {&speedGroup, {EDT, "", 230, 80, 40, 20}, &straightThresholdField},
        {&speedGroup, {LBL, "INTERPOLATION limit degree [deg]", 10, 100, 210, 20}},
        {&speedGroup, {EDT, "", 230, 100, 40, 20}, &interpolationLimitField},
        {&speedGroup, {CHK, "Enable pause on larger angle change", 10, 158, 195, 20}, &pauseEnabledCheck},
        {&speedGroup, {LBL, "Angle to trigger pause insertion", 10, 178, 150, 20}},
        {&speedGroup, {EDT, "60", 230, 178, 40, 20}, &pauseTriggerAngleField},
        {&speedGroup, {LBL, "Pause (mSec)", 10, 198, 80, 20}},
        {&speedGroup, {EDT, "600", 230, 198, 40, 20}, &pauseMsField},
        {&machineTypeGroup, {RAD, "Oscillating - PU Foam CNC", 16, 20, 190, 20}, &machineTypeRadio1},
        {&machineTypeGroup, {RAD, "Dezodur 540 - OR Udod ADE", 16, 40, 190, 20}, &machineTypeRadio2},
        {&machineTypeGroup, {RAD, "Endless 720 - PU Foam CNC", 16, 60, 190, 20}, &machineTypeRadio3},
        {&machineTypeGroup, {RAD, "Cutting wire - PU Foam - zEZUV", 16, 80, 190, 20}, &machineTypeRadio4},
        {&gridGroup, {LBL, "Grid spacing", 10, 45, 70, 16}},
        {&gridGroup, {LBL, "Major lines every", 10, 70, 90, 16}},
        {&gridGroup, {EDT, "", 110, 43, 60, 20}, &gridSpacingField},
        {&gridGroup, {DIG, "", 110, 68, 60, 20}, &gridMajorEveryField},
        {&foamBlockGroup, {CHK, "Show", 10, 20, 70, 20}, &blockShowCheck},
        {&foamBlockGroup, {LBL, "Start position", 10, 45, 70, 16}},
        {&foamBlockGroup, {LBL, "Length X", 10, 70, 90, 16}},
        {&foamBlockGroup, {LBL, "Height Y", 10, 95, 90, 16}},
        {&foamBlockGroup, {EDT, "", 110, 43, 60, 20}, &blockStartField},
        {&foamBlockGroup, {DIG, "", 110, 68, 60, 20}, &blockLengthXField},
        {&foamBlockGroup, {EDT, "", 110, 93, 60, 20}, &blockHeightYField},
        // The sheet calculator.
        {&sheetCalcWindow, {LBL, " X Start position (mm)", 10, 10, 180, 20}},
        {&sheetCalcWindow, {LBL, " Y Start position (mm)", 10, 30, 180, 20}},
        {&sheetCalcWindow, {EDT, "40", 150, 10, 60, 20}, &sheetXStartField},
        {&sheetCalcWindow, {EDT, "5", 150, 30, 60, 20}, &sheetYStartField},
        {&sheetCalcWindow, {LBL, " X length (mm)", 10, 50, 180, 20}},
        {&sheetCalcWindow, {EDT, "2050", 150, 50, 60, 20}, &sheetXLengthField},
        {&sheetCalcWindow, {LBL, "Thicknes - 1", 10, 100, 100, 20}},
        {&sheetCalcWindow, {LBL, "Thicknes - 2", 10, 120, 100, 20}},
        {&sheetCalcWindow, {LBL, "Thicknes - 3", 10, 140, 100, 20}},
        {&sheetCalcWindow, {LBL, "Foam block in high needed", 10, 163, 160, 20}},
        {&sheetCalcWindow, {LBL, "mm", 125, 100, 20, 20}},
        {&sheetCalcWindow, {LBL, "mm", 125, 120, 20, 20}},
        {&sheetCalcWindow, {LBL, "mm", 125, 140, 20, 20}},
        {&sheetCalcWindow, {LBL, "Pcs", 215, 100, 40, 20}},
        {&sheetCalcWindow, {LBL, "Pcs", 215, 120, 40, 20}},
        {&sheetCalcWindow, {LBL, "Pcs", 215, 140, 40, 20}},
        {&sheetCalcWindow, {LBL, "mm", 215, 160, 40, 20}},
        {&sheetCalcWindow, {EDT, "20", 70, 100, 50, 20}, &sheetThicknessField1},
        {&sheetCalcWindow, {EDT, "", 70, 120, 50, 20}, &sheetThicknessField2},
        {&sheetCalcWindow, {EDT, "", 70, 140, 50, 20}, &sheetThicknessField3},
        {&sheetCalcWindow, {EDT, "10", 160, 100, 50, 20}, &sheetCountField1},
        {&sheetCalcWindow, {EDT, "", 160, 120, 50, 20}, &sheetCountField2},
        {&sheetCalcWindow, {EDT, "", 160, 140, 50, 20}, &sheetCountField3},
        {&sheetCalcWindow, {EDT, "", 160, 160, 50, 20}, &sheetHeightField},
        {&sheetCalcWindow, {PB, "MAKE A PROGRAM", 10, 220, 200, 30}, &sheetMakeButton},
        {&sheetCalcWindow, {PB, "ANALYZE", 10, 185, 200, 30}, &sheetAnalyzeButton},
        {&sheetCalcWindow, {PB, "CLOSE", 10, 255, 200, 30}, &sheetCloseButton},
        // The rectangle maker.
        {&rectMakerWindow, {LBL, " X Start position (mm)", 10, 120, 180, 20}},
        {&rectMakerWindow, {LBL, " Y Start position (mm)", 10, 140, 180, 20}},
        {&rectMakerWindow, {EDT, "100", 150, 120, 60, 20}, &rectXStartField},
        {&rectMakerWindow, {EDT, "10", 150, 140, 60, 20}, &rectYStartField},
        {&rectMakerWindow, {LBL, " X length (mm)", 10, 160, 180, 20}},
        {&rectMakerWindow, {EDT, "180", 150, 160, 60, 20}, &rectXLengthField},
        {&rectMakerWindow, {CHK, "VERTICAL CYCLE MODE", 15, 70, 140, 20}, &verticalCycleCheck},
        {&rectMakerWindow, {LBL, " Y length (mm)", 10, 180, 180, 20}},
        {&rectMakerWindow, {LBL, " Horizontal overrun  (mm)", 10, 260, 180, 20}},
        {&rectMakerWindow, {EDT, "80", 150, 180, 60, 20}, &rectYLengthField},
        {&rectMakerWindow, {LBL, " Required block width (X)", 10, 310, 160, 20}},
        {&rectMakerWindow, {LBL, " Required block height (Y)", 10, 330, 160, 20}},
        {&rectMakerWindow, {LBL, " Required block width (X2)", 10, 350, 160, 20}},
        {&rectMakerWindow, {EDT, "", 150, 310, 60, 20}, &rectWidthResultField},
        {&rectMakerWindow, {EDT, "", 150, 330, 60, 20}, &rectHeightResultField},
        {&rectMakerWindow, {EDT, "", 150, 350, 60, 20}, &rectWidth2ResultField},
        {&rectMakerWindow, {LBL, " Pcs along X", 10, 220, 100, 20}},
        {&rectMakerWindow, {LBL, " Pcs along Y", 10, 240, 100, 20}},
        {&rectMakerWindow, {LBL, " Vertical overrun (mm) ", 10, 280, 150, 20}},
        {&rectMakerWindow, {EDT, "5", 150, 220, 60, 20}, &rectCountXField},
        {&rectMakerWindow, {EDT, "10", 150, 240, 60, 20}, &rectCountYField},
        {&rectMakerWindow, {EDT, "20", 150, 260, 60, 20}, &rectOverrunHField},
        {&rectMakerWindow, {EDT, "4", 150, 280, 60, 20}, &rectOverrunVField},
        {&rectMakerWindow, {PB, "ANALYZE", 10, 380, 200, 25}, &rectAnalyzeButton},
        {&rectMakerWindow, {PB, "MAKE A PROGRAM", 10, 410, 200, 25}, &rectMakeButton},
        {&rectMakerWindow, {PB, "CLOSE ", 10, 440, 200, 20}, &rectCloseButton},
        // The arc dialog.
        {&arcDialog, {LBL, " ENTER PARAMETERS FOR ARC THEN PRESS 'ACCEPT' ", 10, 5, 300, 18}},
        {&arcDialog, {LBL, " HINT-1: ARC ANGLES ENTER IN CLOCKWISE DIRECTION ", 10, 150, 300, 18}},
        {&arcDialog, {LBL, " HINT-2: IF THE ANGLES ARE NOT ENTERED THE CIRCLE ", 10, 180, 300, 18}},
        {&arcDialog, {LBL, "                WILL BE CREATED WITH GIVEN RADIUS ", 10, 200, 300, 18}},
        {&arcDialog, {LBL, " HINT-3: DETERMINE THE SMOOTHNESS IN 'CURVE ANGLE' EDIT BOX", 10, 230, 370, 18}},
        {&arcDialog, {EDT, " ", 195, 40, 40, 20}, &arcRadiusField},
        {&arcDialog, {LBL, " RADIUS [mm]", 110, 40, 90, 18}},
        {&arcDialog, {EDT, " ", 195, 60, 40, 20}, &arcAngle1Field},
        {&arcDialog, {LBL, " ANGLE-1 [deg]", 110, 60, 90, 18}},
        {&arcDialog, {EDT, " ", 195, 80, 40, 20}, &arcAngle2Field},
        {&arcDialog, {LBL, " ANGLE-2 [deg]", 110, 80, 90, 18}},
        {&arcDialog, {PB, "ACCEPT", 300, 320, 80, 20}, &arcAcceptButton},
        // The cutting-order dialog.
        {&orderWindow, {EDT, "1", 295, 0, 40, 20}, &orderNumberField},
        {&orderWindow, {PB, "ACCEPT", 350, 0, 60, 20}, &orderAcceptButton},
        {&orderWindow, {LBL, "ENTER NEW ORDER NUMBER - FROM 1 TO ", 10, 2, 280, 16}, &orderRangeLabel},
        // The NC loading window.
        {&ncLoadWindow, {LBL, "Loading . . .", 10, 37, 70, 20}},
        {&ncLoadWindow, {LBL, "? ? ?", 20, 10, 430, 20}},
        {&ncLoadWindow, {LBL, "", 370, 10, 120, 20}},
        {&ncLoadWindow, {BAR, "", 90, 35, 400, 18}},
    };
    // Returned by reference, so every loop walks the one static table.
    return rows;
}

// The windows the table's controls lie in, with their captions.
const std::vector<std::pair<Control*, const char*>>& tool_windows() {
    // The captions are compared exactly, leading and trailing spaces included. The arc and order
    // dialogs must have empty captions.
    static const std::vector<std::pair<Control*, const char*>> rows = {
        {&controllerWindow, "Controller parameters setup  "},
        {&sheetCalcWindow, "Plain sheet calculator "},
        {&rectMakerWindow, " Rectangle maker"},
        {&arcDialog, ""},
        {&orderWindow, ""},
        {&ncLoadWindow, "File loading and calculating"},
    };
    return rows;
}

// The setup is the same as the Layout fixture: a fresh start-up on a 1920 x 1080 screen, no timer
// tick, and a view of the created controls made only once start_up has succeeded.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        pt::reset();
        pt::set_screen_size(1920, 1080);
        ASSERT_TRUE(app::start_up());
        created.emplace();
    }
    // The picture button of the main window or one of its groups with this
    // caption and place.
    Control find_picture_button(const std::string& caption, int x, int y) const {
        // The search covers the main window and its two groups, which is where all picture buttons
        // other than CLOSE lie.
        for (Control parent : {mainWindow, drawGroup, cloningGroup})
            for (Control c : created->in(parent)) {
                int cx, cy, w, h;
                platform::get_position(c, cx, cy, w, h);
                // A button is identified by kind, caption and top-left corner together. Captions
                // repeat ("DISTANCE", "POINT", "") and only the place tells the buttons apart.
                // Size is not compared.
                if (platform::kind_of(c) == PIC && platform::get_text(c) == caption && cx == x && cy == y)
                    return c;
            }
        // Returns 0 when nothing matched, and the caller asserts against that.
        return 0;
    }
    std::optional<testsupport::CreatedControls> created;
};

TEST_F(MainWindow, EveryControlOfTheToolWindowsIsCreatedOnceWithItsCaptionPlaceAndSize) {
    for (const Child& row : tool_window_children()) {
        // The trace labels any failure with the row being checked.
        SCOPED_TRACE(describe(row.seen));
        // If the parent window is missing, the test stops here instead of searching inside a
        // handle that does not exist.
        ASSERT_TRUE(platform::exists(*row.parent));
        const std::vector<Control> hits = created->matching(*row.parent, row.seen);
        // Exactly one hit is required. Zero means missing or misplaced, two means created twice.
        // hits[0] below relies on this ASSERT.
        ASSERT_EQ(hits.size(), 1u);
        if (row.handle) {
            // Only named rows check the handle, so two swapped handles fail even when both
            // controls look right.
            EXPECT_EQ(*row.handle, hits[0]) << "the handle names another control";
        }
    }
    // The structured binding copies the pair of pointers. *window is read now, after start-up.
    for (auto [window, caption] : tool_windows()) EXPECT_EQ(platform::get_text(*window), caption);
}

TEST_F(MainWindow, NothingLiesInTheToolWindowsThatTheTablesLack) {
    // Distinct parents are collected in first-seen order. This takes in the group boxes as well as
    // the windows, so each group's contents are checked on their own.
    std::vector<Control*> parents;
    for (const Child& row : tool_window_children())
        if (std::find(parents.begin(), parents.end(), row.parent) == parents.end()) parents.push_back(row.parent);
    for (Control* parent : parents) {
        int expected = 0;
        // The bool adds 0 or 1, counting the table rows that lie in this parent.
        for (const Child& row : tool_window_children()) expected += row.parent == parent;
        const std::vector<Control> found = created->in(*parent);
        // The count catches a duplicate that looks exactly like a listed control, which the listed
        // check below would accept.
        EXPECT_EQ(static_cast<int>(found.size()), expected) << "in \"" << platform::get_text(*parent) << "\"";
        for (Control c : found) {
            bool listed = false;
            for (const Child& row : tool_window_children())
                listed = listed || (row.parent == parent && created->looks_like(c, row.seen));
            int x, y, w, h;
            // The position is read only for the failure message.
            platform::get_position(c, x, y, w, h);
            EXPECT_TRUE(listed) << "\"" << platform::get_text(c) << "\" at " << x << "," << y;
        }
    }
}

TEST_F(MainWindow, ToolWindowControlsStartUnticked) {
    // Until the first timer tick fills them from the settings, no box is
    // ticked and no machine type chosen; only the rectangle maker's vertical
    // cycle starts ticked.
    for (Control c : {pauseEnabledCheck, blockShowCheck, machineTypeRadio1, machineTypeRadio2,
                      machineTypeRadio3, machineTypeRadio4})
        EXPECT_FALSE(platform::is_checked(c)) << platform::get_text(c);
    // Start-up must leave this box ticked, because no timer tick has run in this fixture to change
    // it.
    EXPECT_TRUE(platform::is_checked(verticalCycleCheck));
    // CLOSE shows its 113 x 41 picture.
    Control bmp = platform::bitmap_of(settingsCloseButton);
    EXPECT_EQ(bmp, resources::button_bitmap("CLOSE"));
    int w = 0, h = 0;
    platform::bitmap_size(bmp, w, h);
    // Picture and button are the same size, 113 x 41, unlike the draw group's buttons, which are
    // larger than their pictures.
    EXPECT_EQ(w, 113);
    EXPECT_EQ(h, 41);
}

TEST_F(MainWindow, MainWindowIsAFramelessScreen) {
    int x, y, w, h;
    // The main window must cover the 1920 x 1080 screen that SetUp set, starting at 0,0.
    platform::get_position(mainWindow, x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({0, 0, 1920, 1080}));
    EXPECT_EQ(platform::kind_of(mainWindow), platform::Kind::Window);
    platform::get_position(canvas, x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({5, 35, 1700, 825}));
    // The canvas pixmap's surface must equal the canvas's 1700 x 825, so the drawing surface
    // covers the visible area exactly.
    platform::surface_size(canvasPixmap, w, h);
    EXPECT_EQ(w, 1700);
    EXPECT_EQ(h, 825);
}

TEST_F(MainWindow, PictureButtonsShowTheirPictureNotTheirCaption) {
    struct Case { const char* caption; int x, y; const char* picture; int pw, ph; };
    // Two rows share "DISTANCE" and two share "POINT" but show different pictures. The place
    // passed to find_picture_button decides which button each row means.
    for (Case c : {Case{"DISTANCE", 5, 899, "SEGM. SELECT", 160, 36},
                   Case{"DISTANCE", 325, 936, "DISTANCE", 160, 36},
                   Case{"CH ORDER", 165, 899, "REORDER", 160, 36},
                   Case{"POINT", 485, 899, "INSERT POINT", 160, 36},
                   Case{"POINT", 9, 282, "POINT", 160, 36},
                   Case{"SHEETS CALC", 1750, 355, "PLATES", 160, 36},
                   Case{"RECTANGLES", 1750, 395, "2D/3D GRID", 160, 36},
                   Case{"OPEN NC FILE", 1750, 123, "LOAD CNC FILE", 160, 36},
                   Case{"WRITE DXF FILE", 1750, 161, "SAVE DXF", 160, 36},
                   Case{"MAKE NC PROGRAM  ", 1750, 198, "SAVE CNC FILE", 160, 36},
                   Case{"F6 MOVE SEL.", 966, 862, "MOVE", 160, 36},
                   Case{"GRID", 1248, 899, "GRID ON", 140, 36},
                   Case{"STROKE11", 242, 978, "PROFILE 11", 46, 46},
                   Case{"", 1554, 1043, "EXIT", 101, 35},
                   Case{"", 1454, 1043, "CLEAR BUFFER", 101, 35}}) {
        SCOPED_TRACE(std::string(c.caption) + " -> " + c.picture);
        Control id = find_picture_button(c.caption, c.x, c.y);
        // A zero id means no picture button has that caption at that place.
        ASSERT_NE(id, 0);
        Control bmp = platform::bitmap_of(id);
        // This compares bitmap handles, so the button must show the exact object the resource
        // lookup returns for that lettering.
        EXPECT_EQ(bmp, resources::button_bitmap(c.picture));
        int w = 0, h = 0;
        platform::bitmap_size(bmp, w, h);
        EXPECT_EQ(w, c.pw);
        EXPECT_EQ(h, c.ph);
    }
    // The toggles' other faces.
    for (const char* alt : {"GRID OFF", "SNAP OFF", "ORTHO OFF", "OSNAP END ENABLED"})
        EXPECT_NE(resources::button_bitmap(alt), 0) << alt;
}

TEST_F(MainWindow, CombosSpeedBarAndFieldsStartAsTheLayoutSays) {
    // Comparing whole vectors fails on any missing, extra or reordered item and prints both lists.
    EXPECT_EQ(platform::items(curveAngleCombo),
              (std::vector<std::string>{"0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                        "11", "12", "13", "14", "15", "16", "17", "18", "20", "45",
                                        "60", "72", "90", "135"}));
    EXPECT_EQ(platform::items(scalePrecisionCombo),
              (std::vector<std::string>{"low", "medium", "high"}));
    EXPECT_EQ(platform::items(scaleModeCombo), (std::vector<std::string>{"2D", "1D H", "1D V"}));
    // All three combos start with empty text even though they hold items, so no item is chosen
    // when they are created.
    for (Control c : {curveAngleCombo, scalePrecisionCombo, scaleModeCombo})
        EXPECT_EQ(platform::get_text(c), "");
    // The speed bar must start at position 40.
    EXPECT_EQ(platform::scroll_pos(speedBar), 40);
    EXPECT_EQ(platform::get_text(fileNameField), "No file loaded");
    EXPECT_EQ(platform::get_text(aboutButton), "KELVOR v3.O3");
    EXPECT_EQ(platform::get_text(webHelpButton), "KELVOR WEB HELP ");
}

TEST_F(MainWindow, WindowsOtherThanTheMainWindowStartHidden) {
    // importDxfWindow appears only in this list, so its only start-up requirement here is that it
    // stays hidden.
    for (Control c : {runWindow, splashPopup, keyHelpPopup, arcDialog, orderWindow, ncLoadWindow,
                      ncFileViewer, importDxfWindow, sheetCalcWindow, rectMakerWindow})
        EXPECT_FALSE(platform::is_visible(c)) << c;
}

}  // namespace
