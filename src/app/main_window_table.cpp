// The layout of the main window and of the windows that start-up creates
// with it: one row per control, in the order of creation.
#include "windows/handles.h"
#include "app/main_window.h"
#include "view/view_state.h"

namespace app {
namespace {
using platform::Kind;
using namespace handles;

// Short names for the kinds used in the rows. Each is a compile-time platform::Kind, so a row that
// reads PIC is the same as one that spells Kind::PictureButton; they change nothing in what is
// created.
constexpr Kind PB = Kind::PushButton, PIC = Kind::PictureButton, LBL = Kind::Label,
               GRP = Kind::GroupBox, EDT = Kind::EditField, CMB = Kind::ComboBox,
               STRIP = Kind::Strip, BAR = Kind::ScrollBar;

// MW holds the address of the mainWindow variable, not its id. The tables are built once, possibly
// while mainWindow is still 0, and create_controls reads *MW only when a row is created, so rows
// created after create_main_window get the real window as their parent; a row created before it
// would get parent 0.
Control* const MW = &mainWindow;
// The DRAW group is a stage-3 row, while its eight picture buttons are stage 6, so the group
// already has an id when they read it. Their places fit its 180 by 350 size: the lowest, POINT,
// runs from y 282 to 320.
Control* const DG = &drawGroup;
// The CLONING group row comes before its Space and Pcs labels and fields in the same stage-3
// block; since create_controls walks rows in table order, that order is what lets them find its
// id. Its four clone buttons follow at stage 6, at y 17, 76, 140 and 200, the last ending at 236
// within its 245-pixel height.
Control* const CG = &cloningGroup;

}  // namespace

// Row fields in order: handle, kind, caption, parent, x, y, w, h, picture lettering, stage, and an
// optional style that stays 0 here. The vector is built on the first call and kept, so the same
// rows at the same addresses come back every time, which id_of needs for unnamed rows. Caption and
// picture lettering are separate: the SCALE DOWN button gets its bitmap from the lettering SCALE,
// and EXIT and CLEAR BUFFER have an empty caption and only a picture.
const std::vector<ControlSpec>& main_window_controls() {
    static const std::vector<ControlSpec> rows = {
        // ---- stage 3: strips, the cloning group, file name, draw group, start fields
        {&statusStrip, STRIP, "", MW, 398, 1, 895, 32, nullptr, 3},
        {&promptStrip, STRIP, "", MW, 810, 937, 719, 32, nullptr, 3},
        {&bottomStrip, STRIP, "", MW, 1500, 1050, 338, 16, nullptr, 3},
        {&cloningGroup, GRP, " CLONING OBJECTS", MW, 1740, 830, 180, 245, nullptr, 3},
        {nullptr, LBL, "Space", CG, 10, 58, 32, 20, nullptr, 3},
        {&spaceUpField, EDT, "0", CG, 44, 55, 28, 20, nullptr, 3},
        {nullptr, LBL, "Pcs", CG, 75, 58, 26, 20, nullptr, 3},
        {&pcsUpField, EDT, "1", CG, 96, 55, 28, 20, nullptr, 3},
        {nullptr, LBL, "Space", CG, 10, 180, 32, 20, nullptr, 3},
        {&spaceRightField, EDT, "0", CG, 44, 178, 28, 20, nullptr, 3},
        {nullptr, LBL, "Pcs", CG, 75, 180, 26, 20, nullptr, 3},
        {&pcsRightField, EDT, "1", CG, 96, 178, 28, 20, nullptr, 3},
        {&fileNameField, EDT, "No file loaded", MW, 1750, 98, 160, 25, nullptr, 3},
        {&drawGroup, GRP, " DRAW ", MW, 1740, 465, 180, 350, nullptr, 3},
        {nullptr, LBL, "X-Start at (mm)", MW, 1534, 903, 70, 20, nullptr, 3},
        {nullptr, LBL, "Y-Start at (mm)", MW, 1534, 919, 70, 20, nullptr, 3},
        {&filletRadiusLabel, LBL, "Fillet Radius", MW, 1645, 903, 57, 17, nullptr, 3},
        {&yStartField, EDT, "0", MW, 1605, 918, 40, 18, nullptr, 3},
        {&xStartField, EDT, "0", MW, 1605, 901, 40, 18, nullptr, 3},

        // ---- stage 5: fields, view-tool buttons, top row, machine type, most buttons
        {&snapField, EDT, "", MW, 1645, 861, 60, 18, nullptr, 5},
        {&filletRadiusField, EDT, "25", MW, 1645, 918, 60, 18, nullptr, 5},
        {&panButton, PIC, "PAN", MW, 5, 936, 160, 36, "PAN", 5},
        {&zoomToBlockButton, PIC, "ZOOM TO BLOCK", MW, 165, 936, 160, 36, "ZOOM TO BLOCK", 5},
        {&distanceButton, PIC, "DISTANCE", MW, 325, 936, 160, 36, "DISTANCE", 5},
        {&scaleButton, PIC, "SCALE DOWN", MW, 1107, 899, 140, 36, "SCALE", 5},
        {&mirrorRightButton, PIC, "MIRROR RIGHT", MW, 805, 899, 160, 36, "MIRROR RIGHT", 5},
        {&flipVerticalButton, PIC, "FLIP VERTICAL", MW, 485, 935, 160, 36, "FLIP VERTICAL", 5},
        {&flipHorizontalButton, PIC, "FLIP HORIZONTAL", MW, 645, 935, 160, 36, "FLIP HORIZON", 5},
        {&aboutButton, PB, "KELVOR v3.O3", MW, 2, 3, 160, 30, nullptr, 5},
        {&helpButton, PB, "HELP", MW, 162, 3, 100, 30, nullptr, 5},
        {&webHelpButton, PB, "KELVOR WEB HELP ", MW, 263, 3, 120, 30, nullptr, 5},
        {&minimizeButton, PB, "MINIMIZE", MW, 1645, 3, 60, 30, nullptr, 5},
        {&machineTypeLabel, STRIP, "", MW, 1205, 2, 430, 32, nullptr, 5},
        {&writeDxfButton, PIC, "WRITE DXF FILE", MW, 1750, 161, 160, 36, "SAVE DXF", 5},
        {&makeNcButton, PIC, "MAKE NC PROGRAM  ", MW, 1750, 198, 160, 36, "SAVE CNC FILE", 5},
        {&settingsButton, PIC, "SETINGS", MW, 1750, 235, 160, 36, "SETINGS", 5},
        {&simulateButton, PIC, "SIMULATE", MW, 1750, 273, 160, 37, "SIMULATE", 5},
        {&speedBar, BAR, "SPEED", MW, 1750, 312, 160, 30, nullptr, 5},
        {&selectButton, PIC, "F5 SELECT ENTITY", MW, 5, 862, 160, 36, "SELECT", 5},
        {&setStartPtButton, PIC, "SET START PT", MW, 165, 862, 160, 36, "SET START PT", 5},
        {&changeDirButton, PIC, "CHANGE DIRECTION  ", MW, 325, 862, 160, 36, "CHANGE DIR", 5},
        {&undoButton, PIC, "UNDO LAST CHANGE", MW, 485, 862, 160, 36, "UNDO", 5},
        {&deleteButton, PIC, "F10 DELETE SEL.", MW, 645, 862, 160, 36, "DELETE", 5},
        {&osnapEndButton, PIC, "OSNAP_END_E", MW, 805, 862, 160, 36, "OSNAP END DISABLED", 5},
        {&moveButton, PIC, "F6 MOVE SEL.", MW, 966, 862, 140, 36, "MOVE", 5},
        {&copyButton, PIC, "F7 COPY SEL.", MW, 1107, 862, 140, 36, "COPY", 5},
        {&orthoButton, PIC, "F8 ORTHO ON", MW, 1248, 862, 140, 36, "ORTHO ON", 5},
        {&snapButton, PIC, "F9 SNAP ON", MW, 1389, 862, 140, 36, "SNAP ON", 5},
        {&segmSelectButton, PIC, "DISTANCE", MW, 5, 899, 160, 36, "SEGM. SELECT", 5},
        {&mirrorUpButton, PIC, "MIRROR UP", MW, 645, 899, 160, 36, "MIRROR UP", 5},
        {&filletButton, PIC, "F10 FILLET", MW, 966, 899, 140, 36, "FILLET", 5},
        {&gridButton, PIC, "GRID", MW, 1248, 899, 140, 36, "GRID ON", 5},
        {&finalNestButton, PIC, "FINAL NEST", MW, 1389, 899, 140, 36, "FINAL NEST", 5},
        {&strokeButton1, PIC, "STROKE1", MW, 5, 1022, 46, 46, "PROFILE 1", 5},
        {&strokeButton2, PIC, "STROKE2", MW, 52, 1022, 46, 46, "PROFILE 2", 5},
        {&strokeButton3, PIC, "STROKE3", MW, 5, 978, 46, 46, "PROFILE 3", 5},
        {&strokeButton4, PIC, "STROKE4", MW, 52, 978, 46, 46, "PROFILE 4", 5},
        {&strokeButton5, PIC, "STROKE5", MW, 99, 977, 46, 46, "PROFILE 5", 5},
        {&strokeButton6, PIC, "STROKE6", MW, 99, 1023, 46, 46, "PROFILE 6", 5},
        {&strokeButton7, PIC, "STROKE7", MW, 145, 1023, 46, 46, "PROFILE 7", 5},
        {&strokeButton8, PIC, "STROKE8", MW, 145, 978, 46, 46, "PROFILE 8", 5},
        {&strokeButton9, PIC, "STROKE9", MW, 192, 978, 46, 46, "PROFILE 9", 5},
        {&strokeButton10, PIC, "STROKE10", MW, 192, 1023, 46, 46, "PROFILE 10", 5},
        {&strokeButton11, PIC, "STROKE11", MW, 242, 978, 46, 46, "PROFILE 11", 5},
        {&snapSizeLabel, LBL, "ACTUAL SNAP SIZE", MW, 1534, 863, 108, 16, nullptr, 5},
        {&snapSizeButton01, PB, "0.1 mm", MW, 1532, 880, 40, 18, nullptr, 5},
        {&snapSizeButton1, PB, "1 mm", MW, 1574, 880, 40, 18, nullptr, 5},
        {&snapSizeButton5, PB, "5 mm", MW, 1616, 880, 40, 18, nullptr, 5},
        {&snapSizeButton10, PB, "10 mm", MW, 1658, 880, 40, 18, nullptr, 5},

        // ---- stage 6: combo corner, EXIT and CLEAR BUFFER, the remaining picture buttons
        {&curveAngleLabel, LBL, "Curve angle [ARC-Bulge]", MW, 1534, 939, 122, 17, nullptr, 6},
        {&curveAngleCombo, CMB, "", MW, 1660, 938, 44, 120, nullptr, 6},
        {&scalePrecisionLabel, LBL, "SCALE precision", MW, 1534, 960, 95, 20, nullptr, 6},
        {&scalePrecisionCombo, CMB, "", MW, 1650, 960, 54, 80, nullptr, 6},
        {&scaleModeLabel, LBL, "SCALE mode", MW, 1534, 982, 95, 20, nullptr, 6},
        {&scaleModeCombo, CMB, "", MW, 1650, 982, 54, 80, nullptr, 6},
        {&exitButton, PIC, "", MW, 1554, 1043, 100, 35, "EXIT", 6},
        {&clearBufferButton, PIC, "", MW, 1454, 1043, 100, 35, "CLEAR BUFFER", 6},
        {&importDxfButton, PIC, "IMPORT DXF", MW, 1750, 62, 160, 36, "IMPORT DXF", 6},
        {&openNcButton, PIC, "OPEN NC FILE", MW, 1750, 123, 160, 36, "LOAD CNC FILE", 6},
        {&sheetCalcButton, PIC, "SHEETS CALC", MW, 1750, 355, 160, 36, "PLATES", 6},
        {&rectMakerButton, PIC, "RECTANGLES", MW, 1750, 395, 160, 36, "2D/3D GRID", 6},
        {&reorderButton, PIC, "CH ORDER", MW, 165, 899, 160, 36, "REORDER", 6},
        {&insertPointButton, PIC, "POINT", MW, 485, 899, 160, 36, "INSERT POINT", 6},
        {&joinButton, PIC, "JOIN", MW, 325, 899, 160, 36, "JOIN", 6},
        {&lineButton, PIC, "LINE", DG, 9, 20, 162, 38, "LINE", 6},
        {&splineButton, PIC, "SPLINE", DG, 9, 57, 162, 38, "SPLINE", 6},
        {&circleButton, PIC, "CIRCLE", DG, 9, 95, 162, 38, "CIRCLE", 6},
        {&rectangleButton, PIC, "RECTANGLE", DG, 9, 133, 162, 38, "RECTANGLE", 6},
        {&arc1Button, PIC, "ARC 1", DG, 9, 171, 162, 38, "ARC 1", 6},
        {&arc2Button, PIC, "ARC 2", DG, 9, 208, 162, 38, "ARC 2", 6},
        {&ellipseButton, PIC, "ELLIPSE", DG, 9, 244, 162, 38, "ELLIPSE", 6},
        {&pointButton, PIC, "POINT", DG, 9, 282, 162, 38, "POINT", 6},
        {&cloneUpButton, PIC, "CLONE UP", CG, 10, 17, 160, 36, "CLONE UP", 6},
        {&cloneUpNcButton, PIC, "CLONE UP NC", CG, 10, 76, 160, 36, "CLONE UP NC", 6},
        {&cloneRightButton, PIC, "CLONE RIGHT", CG, 10, 140, 160, 36, "CLONE RIGHT", 6},
        {&cloneRightNcButton, PIC, "CLONE RIGHT NC", CG, 10, 200, 160, 36, "CLONE RGT NC", 6},
    };
    // A reference to the static vector is returned; id_of finds unnamed rows by address, so a row
    // taken from a copy of this vector would give 0.
    return rows;
}

// The windows other than mainWindow's controls, each followed by its own controls. Rows that fill
// the last field give a window style: WS_BORDER for the two calculators, the dialogs and the
// loader, WS_CHILD with WS_BORDER for the drawing area and the two pop-ups, and all three for the
// NC file viewer; runWindow and every other row keep 0, the kind's default. The stage-3
// calculators lie on mainWindow, so they need it to exist already when this table's stage 3 is
// created.
const std::vector<ControlSpec>& other_window_controls() {
    using platform::WS_BORDER;
    using platform::WS_CHILD;
    using platform::WS_POPUP;
    // These pointers are locals, but the static vector copies them when it is built on the first
    // call, so only their values at that moment count; they point at the global handle variables,
    // whose ids create_controls reads later, row by row.
    Control* const CV = &canvas;
    // The arc dialog is a stage-5 row on the drawing area, placed before its labels, radius and
    // angle fields and ACCEPT button.
    Control* const AD = &arcDialog;
    // The order window likewise comes before its number field, ACCEPT button and range label.
    Control* const OD = &orderWindow;
    // The sheet calculator is the first stage-3 row here, so its labels, fields and buttons after
    // it find its id.
    Control* const SC = &sheetCalcWindow;
    // The rectangle maker, also stage 3, holds the rows after it, from its start fields down to
    // its CLOSE button.
    Control* const RM = &rectMakerWindow;
    // canvas, at 5, 35, and runWindow, at 6, 40, both take view::kCanvasWidth by
    // view::kCanvasHeight, as does canvasPixmap on the drawing area. The splash and key-help
    // pixmaps have a null parent, so create_controls passes 0 for them. The NC file viewer's CLOSE
    // button and text take &ncFileViewer directly and follow it. The loader window is stage 6 but
    // sits on the drawing area, a stage-5 row; its progress bar runs from x 90 to 490 inside its
    // 500-pixel width.
    static const std::vector<ControlSpec> rows = {
        // ---- stage 3: the block calculator windows
        {&sheetCalcWindow, Kind::Window, "Plain sheet calculator ", MW, 1450, 80, 260, 320, nullptr, 3,
         WS_BORDER},
        {nullptr, LBL, " X Start position (mm)", SC, 10, 10, 180, 20, nullptr, 3},
        {nullptr, LBL, " Y Start position (mm)", SC, 10, 30, 180, 20, nullptr, 3},
        {&sheetXStartField, EDT, "40", SC, 150, 10, 60, 20, nullptr, 3},
        {&sheetYStartField, EDT, "5", SC, 150, 30, 60, 20, nullptr, 3},
        {nullptr, LBL, " X length (mm)", SC, 10, 50, 180, 20, nullptr, 3},
        {&sheetXLengthField, EDT, "2050", SC, 150, 50, 60, 20, nullptr, 3},
        {nullptr, LBL, "Thicknes - 1", SC, 10, 100, 100, 20, nullptr, 3},
        {nullptr, LBL, "Thicknes - 2", SC, 10, 120, 100, 20, nullptr, 3},
        {nullptr, LBL, "Thicknes - 3", SC, 10, 140, 100, 20, nullptr, 3},
        {nullptr, LBL, "Foam block in high needed", SC, 10, 163, 160, 20, nullptr, 3},
        {nullptr, LBL, "mm", SC, 125, 100, 20, 20, nullptr, 3},
        {nullptr, LBL, "mm", SC, 125, 120, 20, 20, nullptr, 3},
        {nullptr, LBL, "mm", SC, 125, 140, 20, 20, nullptr, 3},
        {nullptr, LBL, "Pcs", SC, 215, 100, 40, 20, nullptr, 3},
        {nullptr, LBL, "Pcs", SC, 215, 120, 40, 20, nullptr, 3},
        {nullptr, LBL, "Pcs", SC, 215, 140, 40, 20, nullptr, 3},
        {nullptr, LBL, "mm", SC, 215, 160, 40, 20, nullptr, 3},
        {&sheetThicknessField1, EDT, "20", SC, 70, 100, 50, 20, nullptr, 3},
        {&sheetThicknessField2, EDT, "", SC, 70, 120, 50, 20, nullptr, 3},
        {&sheetThicknessField3, EDT, "", SC, 70, 140, 50, 20, nullptr, 3},
        {&sheetCountField1, EDT, "10", SC, 160, 100, 50, 20, nullptr, 3},
        {&sheetCountField2, EDT, "", SC, 160, 120, 50, 20, nullptr, 3},
        {&sheetCountField3, EDT, "", SC, 160, 140, 50, 20, nullptr, 3},
        {&sheetHeightField, EDT, "", SC, 160, 160, 50, 20, nullptr, 3},
        {&sheetMakeButton, PB, "MAKE A PROGRAM", SC, 10, 220, 200, 30, nullptr, 3},
        {&sheetAnalyzeButton, PB, "ANALYZE", SC, 10, 185, 200, 30, nullptr, 3},
        {&sheetCloseButton, PB, "CLOSE", SC, 10, 255, 200, 30, nullptr, 3},
        {&rectMakerWindow, Kind::Window, " Rectangle maker", MW, 1500, 100, 230, 500, nullptr, 3,
         WS_BORDER},
        {nullptr, LBL, " X Start position (mm)", RM, 10, 120, 180, 20, nullptr, 3},
        {nullptr, LBL, " Y Start position (mm)", RM, 10, 140, 180, 20, nullptr, 3},
        {&rectXStartField, EDT, "100", RM, 150, 120, 60, 20, nullptr, 3},
        {&rectYStartField, EDT, "10", RM, 150, 140, 60, 20, nullptr, 3},
        {nullptr, LBL, " X length (mm)", RM, 10, 160, 180, 20, nullptr, 3},
        {&rectXLengthField, EDT, "180", RM, 150, 160, 60, 20, nullptr, 3},
        {&verticalCycleCheck, Kind::CheckBox, "VERTICAL CYCLE MODE", RM, 15, 70, 140, 20, nullptr, 3},
        {nullptr, LBL, " Y length (mm)", RM, 10, 180, 180, 20, nullptr, 3},
        {nullptr, LBL, " Horizontal overrun  (mm)", RM, 10, 260, 180, 20, nullptr, 3},
        {&rectYLengthField, EDT, "80", RM, 150, 180, 60, 20, nullptr, 3},
        {nullptr, LBL, " Required block width (X)", RM, 10, 310, 160, 20, nullptr, 3},
        {nullptr, LBL, " Required block height (Y)", RM, 10, 330, 160, 20, nullptr, 3},
        {nullptr, LBL, " Required block width (X2)", RM, 10, 350, 160, 20, nullptr, 3},
        {&rectWidthResultField, EDT, "", RM, 150, 310, 60, 20, nullptr, 3},
        {&rectHeightResultField, EDT, "", RM, 150, 330, 60, 20, nullptr, 3},
        {&rectWidth2ResultField, EDT, "", RM, 150, 350, 60, 20, nullptr, 3},
        {nullptr, LBL, " Pcs along X", RM, 10, 220, 100, 20, nullptr, 3},
        {nullptr, LBL, " Pcs along Y", RM, 10, 240, 100, 20, nullptr, 3},
        {nullptr, LBL, " Vertical overrun (mm) ", RM, 10, 280, 150, 20, nullptr, 3},
        {&rectCountXField, EDT, "5", RM, 150, 220, 60, 20, nullptr, 3},
        {&rectCountYField, EDT, "10", RM, 150, 240, 60, 20, nullptr, 3},
        {&rectOverrunHField, EDT, "20", RM, 150, 260, 60, 20, nullptr, 3},
        {&rectOverrunVField, EDT, "4", RM, 150, 280, 60, 20, nullptr, 3},
        {&rectAnalyzeButton, PB, "ANALYZE", RM, 10, 380, 200, 25, nullptr, 3},
        {&rectMakeButton, PB, "MAKE A PROGRAM", RM, 10, 410, 200, 25, nullptr, 3},
        {&rectCloseButton, PB, "CLOSE ", RM, 10, 440, 200, 20, nullptr, 3},

        // ---- stage 5: drawing area, simulation window, pop-ups, tool dialogs
        {&canvas, Kind::ChildWindow, "", MW, 5, 35, view::kCanvasWidth, view::kCanvasHeight, nullptr, 5, WS_CHILD | WS_BORDER},
        {&runWindow, Kind::Window, "", MW, 6, 40, view::kCanvasWidth, view::kCanvasHeight, nullptr, 5},
        {&splashPopup, Kind::ChildWindow, "", CV, 650, 400, 741, 332, nullptr, 5, WS_CHILD | WS_BORDER},
        {&keyHelpPopup, Kind::ChildWindow, "", CV, 500, 10, 936, 800, nullptr, 5, WS_CHILD | WS_BORDER},
        {&splashPixmap, Kind::Pixmap, "", nullptr, 0, 0, 741, 334, nullptr, 5},
        {&keyHelpPixmap, Kind::Pixmap, "", nullptr, 0, 0, 938, 802, nullptr, 5},
        {&arcDialog, Kind::Window, "", CV, 450, 250, 400, 380, nullptr, 5, WS_BORDER},
        {nullptr, LBL, " ENTER PARAMETERS FOR ARC THEN PRESS 'ACCEPT' ", AD, 10, 5, 300, 18, nullptr, 5},
        {nullptr, LBL, " HINT-1: ARC ANGLES ENTER IN CLOCKWISE DIRECTION ", AD, 10, 150, 300, 18, nullptr, 5},
        {nullptr, LBL, " HINT-2: IF THE ANGLES ARE NOT ENTERED THE CIRCLE ", AD, 10, 180, 300, 18, nullptr, 5},
        {nullptr, LBL, "                WILL BE CREATED WITH GIVEN RADIUS ", AD, 10, 200, 300, 18, nullptr, 5},
        {nullptr, LBL, " HINT-3: DETERMINE THE SMOOTHNESS IN 'CURVE ANGLE' EDIT BOX", AD, 10, 230, 370, 18, nullptr, 5},
        {&arcRadiusField, EDT, " ", AD, 195, 40, 40, 20, nullptr, 5},
        {nullptr, LBL, " RADIUS [mm]", AD, 110, 40, 90, 18, nullptr, 5},
        {&arcAngle1Field, EDT, " ", AD, 195, 60, 40, 20, nullptr, 5},
        {nullptr, LBL, " ANGLE-1 [deg]", AD, 110, 60, 90, 18, nullptr, 5},
        {&arcAngle2Field, EDT, " ", AD, 195, 80, 40, 20, nullptr, 5},
        {nullptr, LBL, " ANGLE-2 [deg]", AD, 110, 80, 90, 18, nullptr, 5},
        {&arcAcceptButton, PB, "ACCEPT", AD, 300, 320, 80, 20, nullptr, 5},
        {&orderWindow, Kind::Window, "", CV, 450, 450, 450, 60, nullptr, 5, WS_BORDER},
        {&orderNumberField, EDT, "1", OD, 295, 0, 40, 20, nullptr, 5},
        {&orderAcceptButton, PB, "ACCEPT", OD, 350, 0, 60, 20, nullptr, 5},
        {&orderRangeLabel, LBL, "ENTER NEW ORDER NUMBER - FROM 1 TO ", OD, 10, 2, 280, 16, nullptr, 5},
        {&ncFileViewer, Kind::Window, "NC file content", MW, 30, 40, 805, 450, nullptr, 5,
         WS_CHILD | WS_BORDER | WS_POPUP},
        {&ncViewerCloseButton, PB, "CLOSE", &ncFileViewer, 160, 410, 60, 20, nullptr, 5},
        {&ncViewerText, Kind::RichEdit, "", &ncFileViewer, 1, 1, 800, 400, nullptr, 5},
        {&canvasPixmap, Kind::Pixmap, "", CV, 0, 0, view::kCanvasWidth, view::kCanvasHeight, nullptr, 5},
        // ---- stage 6: the NC loader's progress window and its controls
        {&ncLoadWindow, Kind::Window, "File loading and calculating", CV, 260, 360, 500, 80, nullptr, 6,
         WS_BORDER},
        {nullptr, LBL, "Loading . . .", &ncLoadWindow, 10, 37, 70, 20, nullptr, 6},
        {&infoLabel, LBL, "? ? ?", &ncLoadWindow, 20, 10, 430, 20, nullptr, 6},
        {nullptr, LBL, "", &ncLoadWindow, 370, 10, 120, 20, nullptr, 6},
        {&ncLoadProgressBar, Kind::ProgressBar, "", &ncLoadWindow, 90, 35, 400, 18, nullptr, 6},
    };
    // The same static vector comes back on each call, so create_calculator_windows,
    // create_stage5_windows and create_stage6_controls walk one set of rows, each taking only the
    // rows of its own stage.
    return rows;
}

}  // namespace app
