// The settings window's handlers, the curve-angle combo box and the
// machine-type caption strip.
#include "windows/settings_window_fields.h"

#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "settings/elements.h"
#include "settings/settings.h"
#include "windows/entry_fields.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace windows {

namespace {

using namespace settings;

const char* const kSpeedGroupCaption = " CUTTING SPEED and STRATEGY ";
constexpr platform::Colour kSpeedGroupBack = platform::rgb(255, 255, 0);
// Where the machine-type caption starts, and the room it leaves at the right.
constexpr int kMachineTextLeft = 8, kMachineTextRightMin = 2;

// Element k := the number in `field` (settings::take_element_text). A
// refused text leaves the element as it was, and the field shows it again.
// False when refused.
bool take_field(platform::Control field, int k) {
    if (!field) return true;
    if (take_element_text(k, platform::get_text(field))) return true;
    platform::set_text(field, platform::fmt("%d ", element(k)));
    return false;
}

// The angle the curve-angle box's text gives, when the curve routines can
// step by it; none for any other text.
std::optional<double> typed_curve_angle() {
    if (!handles::curveAngleCombo) return std::nullopt;
    return element_from_text(kElemCurveAngle, platform::get_text(handles::curveAngleCombo));
}

// While the operator types, a text that is a usable angle takes effect at
// once; any other text (on its way to one, as "0" is to "0.5", or not) puts
// back the step that was in force when the typing began, never the last one
// met on the way ("99" on the way to "99999999999").
void take_typed_curve_angle() {
    if (std::isnan(curveAngleBeforeEntry)) curveAngleBeforeEntry = curveAngle;
    set_curve_angle(typed_curve_angle().value_or(curveAngleBeforeEntry));
}

// The entry is finished (a list choice, Enter, the focus leaving the box,
// CLOSE): a usable angle stays in force; a refused text leaves the step that
// was in force before the typing began, and the box shows that step again.
void finish_curve_angle_entry() {
    if (const std::optional<double> typed = typed_curve_angle()) {
        set_curve_angle(*typed);
    } else {
        if (!std::isnan(curveAngleBeforeEntry)) set_curve_angle(curveAngleBeforeEntry);
        if (handles::curveAngleCombo) show_curve_angle();
    }
    curveAngleBeforeEntry = kNoEntryOpen;
}

}  // namespace

void show_curve_angle() {
    if (handles::curveAngleCombo)
        platform::set_text(handles::curveAngleCombo, platform::fmt("%g", settings::curveAngle));
}

void show_machine_type() {
    using namespace handles;
    const platform::Control radios[4] = {machineTypeRadio1, machineTypeRadio2, machineTypeRadio3,
                                         machineTypeRadio4};
    for (int k = 1; k <= 4; ++k) {
        if (radios[k - 1] && platform::is_checked(radios[k - 1])) {
            set_machine_type(k);
            break;
        }
    }
    if (!machineTypeLabel) return;
    // The whole strip is cleared, so that no end of a longer caption stays
    // behind a shorter one.
    int x, y, w, h;
    platform::get_position(machineTypeLabel, x, y, w, h);
    platform::draw_rectangle(machineTypeLabel, true, 0, 3, w, 32);
    if (machineTypeText.empty()) return;
    // A caption starts 8 pixels in; one too long for that is centred, so that
    // its last letter is not cut off at the strip's edge.
    int textW, textH;
    platform::text_extent(machineTypeLabel, machineTypeText, textW, textH);
    const bool fits = kMachineTextLeft + textW + kMachineTextRightMin <= w;
    const int left = fits ? kMachineTextLeft : std::max(0, (w - textW) / 2);
    platform::set_pen_pos(machineTypeLabel, left, 8);
    platform::draw_text(machineTypeLabel, machineTypeText);
}

void onclick_main_cfg() {
    platform::open_window(handles::controllerWindow, 0);
}

void take_settings_window_entries() {
    using namespace handles;
    finish_curve_angle_entry();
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
    take_interpolation_limit();

    const bool pause = pauseEnabledCheck && platform::is_checked(pauseEnabledCheck);
    set_element(kElemPauseEnabled, pause ? 1 : 0);

    // A refused entry is shown in the group's caption, as the grid and block
    // fields show theirs, and the window stays open so that it is seen.
    if (speedGroup) {
        platform::set_background(speedGroup, taken ? kSpeedGroupBack : kRefusedBack);
        platform::set_text(speedGroup, taken ? kSpeedGroupCaption : kRefusedCaption);
    }
    if (!taken) return;
    platform::close_window(controllerWindow);
    if (mainWindow) platform::set_focus(mainWindow);
}

// Typing goes on in the box; a choice from the list hands the focus back to
// the drawing area.
void smothies() {
    switch (platform::change_notification()) {
    case platform::CBN_SELCHANGE:
        finish_curve_angle_entry();
        if (handles::canvas) platform::set_focus(handles::canvas);
        break;
    case platform::CBN_KILLFOCUS:
        finish_curve_angle_entry();
        break;
    default:
        take_typed_curve_angle();
        break;
    }
}

void on_lost_curve_angle(int key, int) {
    if (key != platform::VK_RETURN) return;
    finish_curve_angle_entry();
    if (handles::canvas) platform::set_focus(handles::canvas);
}

}  // namespace windows
