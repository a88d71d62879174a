// The settings window (controllerWindow): machine type, cutting speeds and
// pause rule, grid and foam block. Created hidden in three start-up stages.
#include "app/settings_window.h"

#include "windows/handles.h"
#include "resources/picture_faces.h"
#include "windows/entry_fields.h"
#include "platform/platform.h"

namespace app {

namespace {

using platform::Control;
using platform::Kind;

// Passes everything to platform::create with the style defaulting to 0 and returns the new id; the
// labels below discard it, so they keep no handle.
Control make(Kind kind, const char* caption, Control parent, int x, int y, int w, int h,
             long style = 0) {
    return platform::create(kind, caption, parent, x, y, w, h, style);
}

// A label and the entry field beside it in the speed group.
Control speed_row(const char* label, int labelY, int labelW, int fieldY, const char* text) {
    // handles::speedGroup is read at each call, so create_controller_window sets it before the
    // first row. The label sits at x 10 with the given width, the field at x 230, 40 wide.
    make(Kind::Label, label, handles::speedGroup, 10, labelY, labelW, 20);
    // The field's y is passed apart from the label's because the first three fields sit 2 pixels
    // higher, at 18, 38 and 58.
    return make(Kind::EditField, text, handles::speedGroup, 230, fieldY, 40, 20);
}

}  // namespace

// Makes controllerWindow on mainWindow, so mainWindow must already exist; the other two functions
// here put their groups on controllerWindow and must run after this one.
void create_controller_window() {
    using namespace handles;
    controllerWindow = make(Kind::Window, "Controller parameters setup  ", mainWindow, 10, 40, 1690,
                            815, platform::WS_CHILD | platform::WS_POPUP | platform::WS_BORDER);
    speedGroup = make(Kind::GroupBox, " CUTTING SPEED and STRATEGY ", controllerWindow, 1350, 20,
                      280, 260);
    // The rows step down 20 pixels from y 20 to 100; a label 210 wide from x 10 ends at 220, short
    // of the fields at 230.
    straightSpeedField = speed_row("STRAIGHT cutting speed [mm/min]", 20, 190, 18, "");
    curvedSpeedField = speed_row("CURVED cutting speed [mm/min]", 40, 190, 38, "");
    headRotationSpeedField = speed_row("HEAD rotation speed [mm/min]", 60, 190, 58, "");
    straightThresholdField = speed_row("STRAIGHT speed threshold [mm]", 80, 210, 80, "");
    interpolationLimitField = speed_row("INTERPOLATION limit degree [deg]", 100, 210, 100, "");
    pauseEnabledCheck = make(Kind::CheckBox, "Enable pause on larger angle change", speedGroup, 10,
                             158, 195, 20);
    make(Kind::Label, "Angle to trigger pause insertion", speedGroup, 10, 178, 150, 20);
    pauseTriggerAngleField = make(Kind::EditField, "60", speedGroup, 230, 178, 40, 20);
    make(Kind::Label, "Pause (mSec)", speedGroup, 10, 198, 80, 20);
    pauseMsField = make(Kind::EditField, "600", speedGroup, 230, 198, 40, 20);
}

// Each group handle is stored before the labels, check box and fields that use it; the grid's two
// fields come after the foam-block ones, which works because gridGroup is already set.
void create_settings_groups() {
    using namespace handles;
    gridGroup = make(Kind::GroupBox, " GRID ", controllerWindow, 1130, 20, 200, 150);
    make(Kind::Label, "Grid spacing", gridGroup, 10, 45, 70, 16);
    make(Kind::Label, "Major lines every", gridGroup, 10, 70, 90, 16);

    foamBlockGroup = make(Kind::GroupBox, " FOAM BLOCK DIMENSION ", controllerWindow, 920, 20, 190,
                          150);
    blockShowCheck = make(Kind::CheckBox, "Show", foamBlockGroup, 10, 20, 70, 20);
    make(Kind::Label, "Start position", foamBlockGroup, 10, 45, 70, 16);
    make(Kind::Label, "Length X", foamBlockGroup, 10, 70, 90, 16);
    make(Kind::Label, "Height Y", foamBlockGroup, 10, 95, 90, 16);
    blockStartField = make(Kind::EditField, "", foamBlockGroup, 110, 43, 60, 20);
    // Length X and the major-lines count use DigitsField, the other entries EditField.
    blockLengthXField = make(Kind::DigitsField, "", foamBlockGroup, 110, 68, 60, 20);
    blockHeightYField = make(Kind::EditField, "", foamBlockGroup, 110, 93, 60, 20);

    gridSpacingField = make(Kind::EditField, "", gridGroup, 110, 43, 60, 20);
    gridMajorEveryField = make(Kind::DigitsField, "", gridGroup, 110, 68, 60, 20);

    // The machine-type group ends this stage with two radios; create_settings_controls adds the
    // other two to it.
    machineTypeGroup = make(Kind::GroupBox, "MACHINE TYPE ", controllerWindow, 20, 20, 220, 180);
    machineTypeRadio1 = make(Kind::RadioButton, "Oscillating - PU Foam CNC", machineTypeGroup, 16,
                             20, 190, 20);
    machineTypeRadio2 = make(Kind::RadioButton, "Dezodur 540 - OR Udod ADE", machineTypeGroup, 16,
                             40, 190, 20);
}

void create_settings_controls() {
    using namespace handles;
    // Radios 3 and 4 keep the 20-pixel step, at y 60 and 80.
    machineTypeRadio3 = make(Kind::RadioButton, "Endless 720 - PU Foam CNC", machineTypeGroup, 16,
                             60, 190, 20);
    machineTypeRadio4 = make(Kind::RadioButton, "Cutting wire - PU Foam - zEZUV", machineTypeGroup,
                             16, 80, 190, 20);
    make(Kind::GroupBox, "CAD PROPERTIES ", controllerWindow, 260, 20, 320, 180);
    make(Kind::GroupBox, "APPERANCE SETINGS ", controllerWindow, 600, 20, 300, 180);
    settingsCloseButton = make(Kind::PictureButton, " CLOSE  ", controllerWindow, 1550, 755, 113, 41);
    // The bitmap is set only when button_bitmap returns a nonzero id; otherwise the button keeps
    // its caption.
    if (Control face = resources::button_bitmap("CLOSE")) platform::set_bitmap(settingsCloseButton, face);

    // The group colours are set last, once every group exists; windows::gridGroupColor is read at
    // this moment.
    platform::set_background(gridGroup, windows::gridGroupColor);
    platform::set_background(foamBlockGroup, platform::rgb(0, 255, 255));
    platform::set_background(speedGroup, platform::rgb(255, 255, 0));
}

}  // namespace app
