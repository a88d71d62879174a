// Carrying the settings record into the working values.
#include "settings/elements.h"
#include "settings/settings.h"

#include "platform/numtext.h"

#include <numbers>

namespace settings {

namespace {

constexpr double kStepMm = 0.025;
// The curve step of the default record, used when a file holds an angle the
// curve routines cannot work with.
constexpr double kDefaultCurveAngle = 4.0;

// The code (1 to 3) of a value, or 0 when it is none.
int code_of(double v) { return v == 1 ? 1 : v == 2 ? 2 : v == 3 ? 3 : 0; }

}  // namespace

void set_curve_angle(double degrees) {
    curveAngle = degrees;
    curveAngleRad = degrees * std::numbers::pi / 180;
    set_element(kElemCurveAngle, degrees);
    curveStepRad = curveAngleRad;
}

void take_interpolation_limit() { interpolationLimit = element(kElemInterpolationLimit); }

void set_machine_type(int k) {
    if (k < 1 || k > 4) return;
    set_element(kElemMachineType, k);
    machineType = k;
    machineTypeText = kMachineTypeCaptions[k - 1];
}

int scale_precision_code(std::string_view text) {
    for (int k = 1; k <= 3; ++k)
        if (text == kScalePrecisions[k - 1].text) return k;
    return 0;
}

int scale_mode_code(std::string_view text) {
    for (int k = 1; k <= 3; ++k)
        if (text == kScaleModeTexts[k - 1]) return k;
    return 0;
}

const char* scale_precision_text(double code) {
    const int k = code_of(code);
    return k ? kScalePrecisions[k - 1].text : nullptr;
}

const char* scale_mode_text(double code) {
    const int k = code_of(code);
    return k ? kScaleModeTexts[k - 1] : nullptr;
}

void set_scale_precision(int code) {
    if (code < 1 || code > 3) return;
    set_element(kElemScalePrecision, code);
    scalePrecision = code;
    scaleUpFactor = kScalePrecisions[code - 1].up;
    scaleDownFactor = kScalePrecisions[code - 1].down;
}

void set_scale_mode(int code) {
    if (code < 1 || code > 3) return;
    set_element(kElemScaleMode, code);
    scaleMode = code;
}

void apply_config() {
    // Machine position: millimetres to whole steps.
    machinePosX = static_cast<long long>(platform::round_half_up(element(kElemSavedPosX) / kStepMm));
    machinePosY = static_cast<long long>(platform::round_half_up(element(kElemSavedPosY) / kStepMm));
    machinePosZ = static_cast<long long>(platform::round_half_up(element(kElemSavedPosZ) / kStepMm));

    // The interpolation limit; the speeds, the pause switch and the pause
    // rule are read from the record by the NC writer.
    take_interpolation_limit();

    // End-point snap, orthogonal mode, the grid and its snap are their
    // elements themselves (19, 25, 54, 57); the zoom (40) is the view's.
    set_scale_precision(code_of(element(kElemScalePrecision)));
    scaleMode = element(kElemScaleMode);

    filletRadius = element(kElemFilletRadius);
    keyF7Flag = whole_number(element(kElemKeyF7Flag));

    // An angle of 0 or below, or above a full turn, would stall the curve
    // routines; the default step is used instead.
    if (!usable_curve_angle(element(kElemCurveAngle))) set_element(kElemCurveAngle, kDefaultCurveAngle);
    set_curve_angle(element(kElemCurveAngle));

    machineType = whole_number(element(kElemMachineType));
    set_machine_type(machineType);

    // The grid and foam-block working copies were set at start.
    blockShow = element(kElemBlockShow);

    derive_machine_params();
}

void derive_machine_params() {
    resolutionX = kStepMm;
    resolutionY = kStepMm;
    resolutionZ = kStepMm;
}

void reset_settings_state() { KELVOR_RESET_STATE(KELVOR_SETTINGS_STATE) }

}  // namespace settings
