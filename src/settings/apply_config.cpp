// Carrying the settings record into the working values and onto the controls.
#include "settings/elements.h"
#include "settings/settings.h"

#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"

#include <cmath>
#include <iterator>

namespace settings {

namespace {

constexpr double kStepMm = 0.025;
constexpr double kPi = 3.141592653589793;
// The curve step of the default record, used when a file holds an angle the
// curve routines cannot work with.
constexpr double kDefaultCurveAngle = 4.0;

void show(platform::Control c, std::string_view format, double v) {
    if (c) platform::set_text(c, platform::fmt(format, v));
}

}  // namespace

// The curve routines step round a circle by this angle: a step too small to
// move the angle on would never end, and one a little larger would ask for
// hundreds of millions of points. A hundredth of a degree (36,000 points a
// circle) is far finer than any blade can follow.
constexpr double kMinCurveAngle = 0.01;

bool usable_curve_angle(double degrees) {
    return std::isfinite(degrees) && degrees >= kMinCurveAngle && degrees <= 360;
}

void set_curve_angle(double degrees) {
    curveAngle = degrees;
    curveAngleRad = degrees * kPi / 180;
    cfg(kElemCurveAngle) = degrees;
    curveStepRad = curveAngleRad;
}

void take_cutting_elements() {
    straightSpeed = cfg(kElemStraightSpeed);
    curvedSpeed = cfg(kElemCurvedSpeed);
    headRotationSpeed = cfg(kElemHeadRotationSpeed);
    straightThreshold = cfg(kElemStraightThreshold);
    interpolationLimit = cfg(kElemInterpolationLimit);
    pauseMs = cfg(kElemPauseMs);
    pauseTriggerAngle = cfg(kElemPauseTriggerAngle) / 10;
}

void show_curve_angle() {
    show(handles::curveAngleCombo, "%g", curveAngle);
}

void apply_config() {
    using namespace handles;

    // 1. Machine position: millimetres to whole steps.
    machinePosX = static_cast<long long>(platform::round_half_up(cfg(kElemSavedPosX) / kStepMm));
    machinePosY = static_cast<long long>(platform::round_half_up(cfg(kElemSavedPosY) / kStepMm));
    machinePosZ = static_cast<long long>(platform::round_half_up(cfg(kElemSavedPosZ) / kStepMm));
    machinePos4 = cfg(kElemSavedPos4);

    // 2-4. Speeds, interpolation limit and the pause rule.
    show(straightSpeedField, "%d ", cfg(kElemStraightSpeed));
    show(curvedSpeedField, "%d ", cfg(kElemCurvedSpeed));
    show(headRotationSpeedField, "%d ", cfg(kElemHeadRotationSpeed));
    show(straightThresholdField, "%d ", cfg(kElemStraightThreshold));
    show(interpolationLimitField, "%d ", cfg(kElemInterpolationLimit));
    show(pauseTriggerAngleField, "%d ", cfg(kElemPauseTriggerAngle));
    take_cutting_elements();
    pauseEnabled = whole_element(kElemPauseEnabled);
    if (pauseEnabledCheck) platform::set_check(pauseEnabledCheck, whole_element(kElemPauseEnabled) == 1);
    show(pauseMsField, "%d ", cfg(kElemPauseMs));

    // 5. End-point snap: its switch is element 19 itself; the toggle faces
    // are put on by the caller (app::apply_config).

    // 6. Scale precision.
    const double precision = cfg(kElemScalePrecision);
    const char* precisionText = nullptr;
    if (precision == 1) {
        scaleUpFactor = 1.01, scaleDownFactor = 0.99, precisionText = "low";
    } else if (precision == 2) {
        scaleUpFactor = 1.001, scaleDownFactor = 0.999, precisionText = "medium";
    } else if (precision == 3) {
        scaleUpFactor = 1.0001, scaleDownFactor = 0.9999, precisionText = "high";
    }
    if (precisionText) {
        scalePrecision = static_cast<int>(precision);
        if (scalePrecisionCombo) platform::set_text(scalePrecisionCombo, precisionText);
    }

    // 7. Scale mode.
    scaleMode = cfg(kElemScaleMode);
    const char* modeText = scaleMode == 1 ? "2D" : scaleMode == 2 ? "1D H" : scaleMode == 3 ? "1D V" : nullptr;
    if (modeText && scaleModeCombo) platform::set_text(scaleModeCombo, modeText);

    // 8. Orthogonal mode: element 25.

    // 9-11. Fillet radius, F7 flag (the zoom, element 40, is the view's).
    filletRadius = cfg(kElemFilletRadius);
    show(filletRadiusField, "%1.2f", filletRadius);
    keyF7Flag = whole_element(kElemKeyF7Flag);

    // 12. Curve step. An angle of 0 or below, or above a full turn, would stall
    // the curve routines; the default step is used instead.
    if (!usable_curve_angle(cfg(kElemCurveAngle))) cfg(kElemCurveAngle) = kDefaultCurveAngle;
    set_curve_angle(cfg(kElemCurveAngle));
    // Written as the combo box's own items write it, so a half degree reads
    // "0.5" and not "0" (the whole-number format would show an angle that is
    // not the one in use).
    show_curve_angle();

    // 13-14. Machine type.
    machineType = whole_element(kElemMachineType);
    const platform::Control radios[4] = {machineTypeRadio1, machineTypeRadio2, machineTypeRadio3,
                                         machineTypeRadio4};
    if (machineType >= 1 && machineType <= 4 && radios[machineType - 1])
        platform::set_check(radios[machineType - 1], true);
    show_machine_type();

    // 15. Grid: element 54.

    // 16-17. Grid and foam-block fields; their working copies were set at start.
    show(gridSpacingField, "%1.3f", cfg(kElemGridSpacing));
    show(gridMajorEveryField, "%1.3f", cfg(kElemGridMajorEvery));
    show(blockStartField, "%1.3f", cfg(kElemBlockStart));
    show(blockLengthXField, "%1.3f", cfg(kElemBlockLengthX));
    show(blockHeightYField, "%1.3f", cfg(kElemBlockHeightY));
    blockShow = whole_element(kElemBlockShow);
    if (blockShowCheck) platform::set_check(blockShowCheck, cfg(kElemBlockShow) == 1);

    // 18-19. Grid snap (element 57) and its size.
    show(snapField, "%1.4f", cfg(kElemSnapSize));

    // 20.
    derive_machine_params();
}

// The run factors of the four axes, in the table's order: for each axis its
// first, third, second and fourth factor element, in percent.
constexpr int kRunFactorElements[16] = {60, 62, 61, 63, 65, 67, 66, 68, 70, 72, 71, 73, 75, 77, 76, 78};

void derive_machine_params() {
    resolutionX = kStepMm;
    resolutionY = kStepMm;
    resolutionZ = kStepMm;
    runFactorTable.assign(30, 0.0);
    for (size_t i = 0; i < std::size(kRunFactorElements); ++i)
        runFactorTable[i] = cfg(kRunFactorElements[i]) / 100;
}

void reset_settings_state() { KELVOR_RESET_STATE(KELVOR_SETTINGS_STATE) }

}  // namespace settings
