// The settings record shown on the controls of the main and settings windows.
#include "windows/show_config.h"

#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "settings/elements.h"
#include "settings/settings.h"
#include "windows/settings_window_fields.h"

namespace windows {

namespace {

void show(platform::Control c, std::string_view format, double v) {
    if (c) platform::set_text(c, platform::fmt(format, v));
}

void show_text(platform::Control c, const char* text) {
    if (text && c) platform::set_text(c, text);
}

}  // namespace

void apply_config_and_show() {
    using namespace handles;
    using namespace settings;
    settings::apply_config();

    show(straightSpeedField, "%d ", element(kElemStraightSpeed));
    show(curvedSpeedField, "%d ", element(kElemCurvedSpeed));
    show(headRotationSpeedField, "%d ", element(kElemHeadRotationSpeed));
    show(straightThresholdField, "%d ", element(kElemStraightThreshold));
    show(interpolationLimitField, "%d ", element(kElemInterpolationLimit));
    show(pauseTriggerAngleField, "%d ", element(kElemPauseTriggerAngle));
    if (pauseEnabledCheck) platform::set_check(pauseEnabledCheck, whole_number(element(kElemPauseEnabled)) == 1);
    show(pauseMsField, "%d ", element(kElemPauseMs));

    show_text(scalePrecisionCombo, scale_precision_text(element(kElemScalePrecision)));
    show_text(scaleModeCombo, scale_mode_text(scaleMode));

    show(filletRadiusField, "%1.2f", filletRadius);

    // Written as the combo box's own items write it, so a half degree reads
    // "0.5" and not "0" (the whole-number format would show an angle that is
    // not the one in use).
    show_curve_angle();

    const platform::Control radios[4] = {machineTypeRadio1, machineTypeRadio2, machineTypeRadio3,
                                         machineTypeRadio4};
    if (machineType >= 1 && machineType <= 4 && radios[machineType - 1])
        platform::set_check(radios[machineType - 1], true);
    show_machine_type();

    show(gridSpacingField, "%1.3f", element(kElemGridSpacing));
    show(gridMajorEveryField, "%1.3f", element(kElemGridMajorEvery));
    show(blockStartField, "%1.3f", element(kElemBlockStart));
    show(blockLengthXField, "%1.3f", element(kElemBlockLengthX));
    show(blockHeightYField, "%1.3f", element(kElemBlockHeightY));
    if (blockShowCheck) platform::set_check(blockShowCheck, element(kElemBlockShow) == 1);

    show(snapField, "%1.4f", element(kElemSnapSize));
}

}  // namespace windows
