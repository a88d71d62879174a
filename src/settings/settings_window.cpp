// The settings window's handlers, the curve-angle combo box and the
// machine-type caption strip.
#include "settings/elements.h"
#include "settings/settings.h"

#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"

#include <utility>

namespace settings {

namespace {

const char* const kMachineTypeCaptions[4] = {
    "Machine type: Oscillating - PU Foam CNC ",
    "Machine type: Endless 540\u00B0- PU Foam CNC",
    "Machine type: Endless 720\u00B0- PU Foam CNC",
    "Machine type: Cutting wire - PU Foam - zEZUV",
};

const char* const kSpeedGroupCaption = " CUTTING SPEED and STRATEGY ";
constexpr platform::Colour kSpeedGroupBack = platform::rgb(255, 255, 0);
constexpr platform::Colour kRefusedBack = platform::rgb(255, 0, 0);

double number_in(platform::Control c) {
    return c ? platform::object_from_text(platform::get_text(c)).value : 0.0;
}

// Element k := the number in `field`. A text that does not start with a
// number, or a number the element cannot use (a speed below 1 mm/min, a
// negative pause, one the file could not hold), is refused: the element
// keeps its value and the field shows it again. False when refused.
bool take_field(platform::Control field, int k) {
    if (!field) return true;
    const platform::Parsed p = platform::object_from_text(platform::get_text(field));
    if (p.status == 0 && usable_element(k, p.value)) {
        cfg(k) = p.value;
        return true;
    }
    platform::set_text(field, platform::fmt("%d ", cfg(k)));
    return false;
}

// The curve step typed or chosen in the combo box; an angle the curve
// routines cannot use keeps the previous step. Once the entry is finished
// (a list choice, Enter, CLOSE) a refused angle is not left standing in the
// box: it shows the step in use again. While the operator types, the box
// keeps what was typed, since "0" is on the way to "0.5".
void take_curve_angle(bool finished) {
    double degrees = number_in(handles::curveAngleCombo);
    if (usable_curve_angle(degrees)) set_curve_angle(degrees);
    else if (finished && handles::curveAngleCombo) show_curve_angle();
}

}  // namespace

void show_machine_type() {
    using namespace handles;
    const platform::Control radios[4] = {machineTypeRadio1, machineTypeRadio2, machineTypeRadio3,
                                         machineTypeRadio4};
    for (int k = 1; k <= 4; ++k) {
        if (radios[k - 1] && platform::is_checked(radios[k - 1])) {
            cfg(kElemMachineType) = k;
            machineType = k;
            machineTypeText = kMachineTypeCaptions[k - 1];
            break;
        }
    }
    if (!machineTypeLabel) return;
    platform::draw_rectangle(machineTypeLabel, true, 0, 3, 420, 32);
    platform::set_pen_pos(machineTypeLabel, 8, 8);
    if (!machineTypeText.empty()) platform::draw_text(machineTypeLabel, machineTypeText);
}

void onclick_main_cfg() {
    platform::open_window(handles::controllerWindow, 0);
}

void onClick_cntrl_update() {
    using namespace handles;
    take_curve_angle(true);
    show_machine_type();

    // Every field is taken on its own; a refused one does not stop the others.
    bool taken = true;
    const std::pair<platform::Control, int> fields[] = {
        {straightSpeedField, kElemStraightSpeed},
        {curvedSpeedField, kElemCurvedSpeed},
        {headRotationSpeedField, kElemHeadRotationSpeed},
        {straightThresholdField, kElemStraightThreshold},
        {interpolationLimitField, kElemInterpolationLimit},
        {pauseMsField, kElemPauseMs},
        {pauseTriggerAngleField, kElemPauseTriggerAngle},
    };
    for (const auto& [field, element] : fields) taken = take_field(field, element) && taken;
    take_cutting_elements();

    const bool pause = pauseEnabledCheck && platform::is_checked(pauseEnabledCheck);
    cfg(kElemPauseEnabled) = pause ? 1 : 0;
    pauseEnabled = pause ? 1 : 0;

    // A refused entry is shown in the group's caption, as the grid and block
    // fields show theirs, and the window stays open so that it is seen.
    if (speedGroup) {
        platform::set_background(speedGroup, taken ? kSpeedGroupBack : kRefusedBack);
        platform::set_text(speedGroup, taken ? kSpeedGroupCaption : "ERR");
    }
    if (!taken) return;
    platform::close_window(controllerWindow);
    if (mainWindow) platform::set_focus(mainWindow);
}

// Typing goes on in the box; a choice from the list hands the focus back to
// the drawing area.
void smothies() {
    const bool chosen = platform::change_notification() == platform::CBN_SELCHANGE;
    take_curve_angle(chosen);
    if (chosen && handles::canvas) platform::set_focus(handles::canvas);
}

void on_lost_curve_angle(int key, int) {
    if (key != platform::VK_RETURN) return;
    take_curve_angle(true);
    if (handles::canvas) platform::set_focus(handles::canvas);
}

}  // namespace settings
