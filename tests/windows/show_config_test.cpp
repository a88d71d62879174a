// Applying the record: working values, control texts, ticks, radio buttons,
// toggle pictures and the derived machine parameters.
#include "controls_fixture.h"

#include "model/drawing.h"

#include <cmath>
#include <map>

using namespace settings_test;

namespace {

constexpr double kPi = 3.141592653589793;

// Builds a record line from the default values with the given elements replaced. Element numbers
// start at 1, so element 5 is stored at index 4.
std::string line_with(const std::map<int, double>& changes) {
    std::vector<double> v(kDefaults);
    for (auto [k, value] : changes) v[k - 1] = value;
    return settings::format_config_line(v);
}

}  // namespace

using ApplyConfig = ControlsFixture;

TEST_F(ApplyConfig, DefaultRecordFillsEveryControl) {
    using namespace handles;
    // Puts one row into the drawing before applying, so the final check can show that applying
    // cleared it.
    model::drawing.push_back({model::PointRow{1, 1, 5, 5, 0, 0, 0}});
    start_with_defaults();

    const std::pair<platform::Control, const char*> texts[] = {
        {straightSpeedField, "2700 "}, {curvedSpeedField, "1700 "}, {headRotationSpeedField, "600 "},
        {straightThresholdField, "70 "}, {interpolationLimitField, "25 "},
        {pauseTriggerAngleField, "88 "}, {pauseMsField, "600 "}, {scalePrecisionCombo, "high"},
        {scaleModeCombo, "2D"}, {filletRadiusField, "100000.00"}, {curveAngleCombo, "4"},
        {gridSpacingField, "50.000"}, {gridMajorEveryField, "10.000"}, {blockStartField, "50.000"},
        {blockLengthXField, "2100.000"}, {blockHeightYField, "1250.000"}, {snapField, "5.0000"},
    };
    for (auto [c, want] : texts) EXPECT_EQ(text(c), want);
    EXPECT_TRUE(platform::is_checked(pauseEnabledCheck));
    EXPECT_TRUE(platform::is_checked(blockShowCheck));
    EXPECT_FALSE(platform::is_checked(machineTypeRadio1));
    EXPECT_TRUE(platform::is_checked(machineTypeRadio2));
    EXPECT_FALSE(platform::is_checked(machineTypeRadio3));
    EXPECT_FALSE(platform::is_checked(machineTypeRadio4));

    // Each toggle has two faces of its own, so the checks below can tell them apart.
    for (auto [on, off] : {std::pair{"OSNAP END ENABLED", "OSNAP END DISABLED"},
                           std::pair{"ORTHO ON", "ORTHO OFF"}, std::pair{"GRID ON", "GRID OFF"},
                           std::pair{"SNAP ON", "SNAP OFF"}}) {
        // Each picture must exist, and its on and off versions must differ. Otherwise the picture
        // checks below would pass whichever way a toggle was set.
        ASSERT_NE(resources::button_bitmap(on), 0) << on;
        ASSERT_NE(resources::button_bitmap(off), 0) << off;
        ASSERT_NE(resources::button_bitmap(on), resources::button_bitmap(off)) << on;
    }
    EXPECT_EQ(platform::bitmap_of(osnapEndButton), resources::button_bitmap("OSNAP END ENABLED"));
    EXPECT_EQ(platform::bitmap_of(orthoButton), resources::button_bitmap("ORTHO OFF"));
    EXPECT_EQ(platform::bitmap_of(gridButton), resources::button_bitmap("GRID ON"));
    EXPECT_EQ(platform::bitmap_of(snapButton), resources::button_bitmap("SNAP ON"));

    // 0.0031 mm is less than half a step.
    EXPECT_EQ(settings::machinePosX, 0);
    EXPECT_EQ(settings::machinePosY, 0);
    EXPECT_EQ(settings::machinePosZ, 0);
    // Each axis moves 0.025 mm per step.
    EXPECT_DOUBLE_EQ(settings::resolutionX, 0.025);
    EXPECT_DOUBLE_EQ(settings::resolutionY, 0.025);
    EXPECT_DOUBLE_EQ(settings::resolutionZ, 0.025);
    EXPECT_DOUBLE_EQ(settings::scaleUpFactor, 1.0001);
    EXPECT_DOUBLE_EQ(settings::scaleDownFactor, 0.9999);
    EXPECT_DOUBLE_EQ(settings::scaleMode, 1);
    // 4 degrees gives 4 × π / 180, about 0.0698132 rad.
    EXPECT_NEAR(settings::curveStepRad, 0.0698132, 1e-7);
    EXPECT_DOUBLE_EQ(settings::curveAngle, 4);
    EXPECT_DOUBLE_EQ(settings::interpolationLimit, 25);
    EXPECT_EQ(settings::osnapEnd(), 1);
    EXPECT_EQ(settings::orthoOn(), 0);
    EXPECT_EQ(settings::keyF7Flag, 1);
    EXPECT_DOUBLE_EQ(settings::filletRadius, 100000);
    EXPECT_EQ(settings::machineType, 2);
    EXPECT_EQ(settings::machineTypeText, "Machine type: Endless 540\u00B0- PU Foam CNC");
    EXPECT_EQ(settings::gridOn(), 1);
    EXPECT_DOUBLE_EQ(view::viewScale, 0.61);
    // Applying ends by clearing the drawing area.
    EXPECT_TRUE(model::drawing.empty());
}

TEST_F(ApplyConfig, RecordValuesShownAsTheyAre) {
    using namespace handles;
    // Element 5 holds 100.025 mm, which is 4001 steps of 0.025 mm. Element 6 holds -2.5 mm, which
    // is -100 steps.
    const std::string line = line_with({{5, 100.025}, {6, -2.5}, {14, 2700.9}, {19, 0}, {20, 0},
                                        {25, 2}, {50, 0.5}, {54, 0}, {57, 2}, {92, 0}});
    platform::set_text(scalePrecisionCombo, "left alone");
    platform::set_text(scaleModeCombo, "left too");
    put_config(line);
    // The record goes through the file reader first. The out-of-list choices are then written
    // straight into the record, so applying sees values the reader would have replaced.
    windows::read_config_file_and_show_notices();
    // Choices outside their lists: the file reader gives them their defaults,
    // but a record that holds them is still applied as it stands.
    settings::set_element(23, 7);
    settings::set_element(24, 9);
    settings::set_element(51, 9);
    app::apply_config_and_redraw();

    EXPECT_EQ(settings::machinePosX, 4001);
    EXPECT_EQ(settings::machinePosY, -100);
    // The field shows only the whole part of 2700.9 with a trailing space, but element 14 keeps
    // the fraction.
    EXPECT_EQ(text(straightSpeedField), "2700 ");
    EXPECT_DOUBLE_EQ(settings::element(14), 2700.9);
    EXPECT_FALSE(platform::is_checked(pauseEnabledCheck));
    // A precision or mode outside 1 to 3 leaves combo boxes and factors alone.
    EXPECT_EQ(text(scalePrecisionCombo), "left alone");
    EXPECT_EQ(text(scaleModeCombo), "left too");
    // These factors are not recomputed from the out-of-range precision, so they are not the 1.0001
    // and 0.9999 that the default record gives.
    EXPECT_DOUBLE_EQ(settings::scaleUpFactor, 1.01);
    EXPECT_DOUBLE_EQ(settings::scaleDownFactor, 0.99);
    // A half degree shows as its list item and steps by half a degree.
    EXPECT_EQ(text(curveAngleCombo), "0.5");
    EXPECT_DOUBLE_EQ(settings::curveStepRad, 0.5 * kPi / 180);
    // No radio button for type 9: the type stays as read.
    for (auto r : {machineTypeRadio1, machineTypeRadio2, machineTypeRadio3, machineTypeRadio4})
        EXPECT_FALSE(platform::is_checked(r));
    EXPECT_EQ(settings::machineType, 9);
    EXPECT_DOUBLE_EQ(settings::element(51), 9);
    EXPECT_FALSE(platform::is_checked(blockShowCheck));

    EXPECT_EQ(platform::bitmap_of(osnapEndButton), resources::button_bitmap("OSNAP END DISABLED"));
    // The ortho and snap elements follow different rules. Ortho counts any non-zero value as on,
    // while snap shows on only for exactly 1.
    EXPECT_EQ(platform::bitmap_of(orthoButton), resources::button_bitmap("ORTHO ON"));  // not 0
    EXPECT_EQ(platform::bitmap_of(gridButton), resources::button_bitmap("GRID OFF"));
    EXPECT_EQ(platform::bitmap_of(snapButton), resources::button_bitmap("SNAP OFF"));  // only 1 is on
}

TEST_F(ApplyConfig, SavedPositionIsRoundedHalfUpToWholeSteps) {
    // Elements 5 to 7 in mm over 0.025 mm a step; a half step rounds upwards,
    // for negative positions too, a little less than half a step down.
    struct Case { double mm[3]; long long steps[3]; };
    const Case cases[] = {
        {{2.5125, -2.5125, 10.0130}, {101, -100, 401}},       // 100.5, -100.5, 400.52
        {{-10.0130, 10.0120, -10.0120}, {-401, 400, -400}},   // -400.52, 400.48, -400.48
        {{0.0124, -0.0124, 0.0126}, {0, 0, 1}},               // 0.496, -0.496, 0.504
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mm[0]);
        const std::string line = line_with({{5, c.mm[0]}, {6, c.mm[1]}, {7, c.mm[2]}});
        // Each case applies a full record again, so no case sees positions left by the one before.
        start_with(&line);
        EXPECT_EQ(settings::machinePosX, c.steps[0]);
        EXPECT_EQ(settings::machinePosY, c.steps[1]);
        EXPECT_EQ(settings::machinePosZ, c.steps[2]);
    }
}

TEST_F(ApplyConfig, CurveAngleTheCurveRoutinesCannotUseFallsBackToFourDegrees) {
    // 0, negatives and anything above 360 are rejected, and so is a value as small as 1e-7. Each
    // one resets the record, the working angle and the combo to 4 degrees.
    for (double bad : {0.0, -5.0, 360.5, 1000.0, 1e-7}) {
        SCOPED_TRACE(bad);
        const std::string line = line_with({{50, bad}});
        start_with(&line);
        EXPECT_DOUBLE_EQ(settings::curveAngle, 4);
        EXPECT_DOUBLE_EQ(settings::element(50), 4);
        EXPECT_DOUBLE_EQ(settings::curveStepRad, 4 * kPi / 180);
        EXPECT_EQ(text(handles::curveAngleCombo), "4");
    }
    // 360 is taken as it is, so the upper limit includes 360 itself.
    const std::string full = line_with({{50, 360}});
    start_with(&full);
    EXPECT_DOUBLE_EQ(settings::curveAngle, 360);
}

TEST_F(ApplyConfig, MachineTypeRadioPicksTheCaption) {
    const char* captions[] = {
        "Machine type: Oscillating - PU Foam CNC ",
        "Machine type: Endless 540\u00B0- PU Foam CNC",
        "Machine type: Endless 720\u00B0- PU Foam CNC",
        "Machine type: Cutting wire - PU Foam - zEZUV",
    };
    // Type n selects captions[n - 1]. The type 1 caption keeps its trailing space.
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        // As at a fresh start: no radio button ticked yet.
        for (auto r : {handles::machineTypeRadio1, handles::machineTypeRadio2,
                       handles::machineTypeRadio3, handles::machineTypeRadio4})
            platform::set_check(r, false);
        const std::string line = line_with({{51, type}});
        start_with(&line);
        EXPECT_EQ(settings::machineType, type);
        EXPECT_EQ(settings::machineTypeText, captions[type - 1]);
    }
}
