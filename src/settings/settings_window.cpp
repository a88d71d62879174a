// The settings window's handlers, the curve-angle combo box and the
// machine-type caption strip.
#include "settings/elements.h"
#include "settings/settings.h"

#include "platform/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"

namespace settings {

namespace {

const char* const kMachineTypeCaptions[4] = {
    "Machine type: Oscillating - PU Foam CNC ",
    "Machine type: Endless 540\u00B0- PU Foam CNC",
    "Machine type: Endless 720\u00B0- PU Foam CNC",
    "Machine type: Cutting wire - PU Foam - zEZUV",
};

double number_in(platform::Control c) {
    return c ? platform::object_from_text(platform::get_text(c)).value : 0.0;
}

// Element k := the number in `field`. A number the file could not hold keeps
// the element as it was, and the field shows the kept value again.
void take_field(platform::Control field, int k) {
    double v = number_in(field);
    if (fits_config_file(v)) {
        cfg(k) = v;
    } else if (field) {
        platform::set_text(field, platform::fmt("%d ", cfg(k)));
    }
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

    take_field(straightSpeedField, kElemStraightSpeed);
    take_field(curvedSpeedField, kElemCurvedSpeed);
    take_field(headRotationSpeedField, kElemHeadRotationSpeed);
    take_field(straightThresholdField, kElemStraightThreshold);
    take_field(interpolationLimitField, kElemInterpolationLimit);
    take_field(pauseMsField, kElemPauseMs);
    take_field(pauseTriggerAngleField, kElemPauseTriggerAngle);
    take_cutting_elements();

    const bool pause = pauseEnabledCheck && platform::is_checked(pauseEnabledCheck);
    cfg(kElemPauseEnabled) = pause ? 1 : 0;
    pauseEnabled = pause ? 1 : 0;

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
