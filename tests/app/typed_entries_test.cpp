// Values typed with real keys into the real fields of the started program:
// what is in force while the operator types and after Enter (or CLOSE, or
// the focus leaving the box), what the field and its caption show, and what
// EXIT writes to kelvor.cfg, read back from the file. A refused entry leaves
// the value that was in force before the typing began, never one met on the
// way ("99" on the way to "99999999999"), and the field shows it again.
#include "app/exit.h"
#include "settings/settings_fixture.h"
#include "shown_program.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/elements.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace handles;
namespace pt = platform::test;
using settings_test::config_file;
using settings_test::slurp;

constexpr double kPi = 3.141592653589793;

class TypedEntries : public apptest::ReadyProgram {
protected:
    // Replaces the control's text as the operator does: Ctrl+A selects it,
    // the characters typed replace it (Backspace empties it for "").
    static void type(Control c, std::string_view text) {
        pt::send_key(c, 'A', platform::MOD_CTRL);
        if (text.empty()) pt::send_key(c, platform::VK_BACK);
        pt::send_text(c, text);
    }
    static void type_enter(Control c, std::string_view text) {
        type(c, text);
        pt::send_key(c, platform::VK_RETURN);
    }
    static std::string text(Control c) { return platform::get_text(c); }

    // EXIT by its button; the record as the next start reads it from the file.
    static settings::ConfigRecord exit_and_read_back() {
        pt::send_click(exitButton);
        settings::ConfigRecord r;
        EXPECT_EQ(settings::read_config_text(slurp(config_file()), r), settings::ConfigNotice::None);
        return r;
    }
    static double element(const settings::ConfigRecord& r, int k) { return r.at(size_t(k - 1)); }

    void open_settings_window() {
        pt::send_click(settingsButton);
        ASSERT_TRUE(platform::is_visible(controllerWindow));
    }
};

TEST_F(TypedEntries, CurveAngleBoxRefusesAWholeEntryAndShowsTheAngleInForce) {
    // The default step is 4 degrees; each entry starts from it.
    struct Case {
        const char* typed;
        double inForce;   // after Enter
        const char* shown;
    };
    const Case cases[] = {
        {"99999999999", 4, "4"},  // "9" and "99" are angles on the way
        {"1e400", 4, "4"},        // "1" is an angle on the way
        {"1e4", 4, "4"},
        {"360.5", 4, "4"},
        {"0", 4, "4"},
        {"-5", 4, "4"},
        {"abc", 4, "4"},
        {"", 4, "4"},
        {"0.009", 4, "4"},
        {"0.5", 0.5, "0.5"},  // "0" and "0." on the way are refused
        {"0.01", 0.01, "0.01"},
        {"360", 360, "360"},
        {"12", 12, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        type_enter(curveAngleCombo, "4");
        ASSERT_EQ(settings::curveAngle, 4);
        type_enter(curveAngleCombo, c.typed);
        EXPECT_DOUBLE_EQ(settings::curveAngle, c.inForce);
        EXPECT_DOUBLE_EQ(settings::cfg(settings::kElemCurveAngle), c.inForce);
        EXPECT_DOUBLE_EQ(settings::curveStepRad, c.inForce * kPi / 180);
        EXPECT_EQ(text(curveAngleCombo), c.shown);
        EXPECT_EQ(platform::focus(), canvas);  // Enter hands the drawing area the keyboard
    }
}

TEST_F(TypedEntries, CurveAngleWhileTypingAndWhatExitStores) {
    type_enter(curveAngleCombo, "12");
    // Halfway through a refused entry the angle in force is the one from
    // before the typing, not the prefix typed so far.
    type(curveAngleCombo, "9999");
    EXPECT_DOUBLE_EQ(settings::curveAngle, 12);
    EXPECT_EQ(text(curveAngleCombo), "9999");  // left as typed until the entry ends
    pt::send_text(curveAngleCombo, "9999999");
    pt::send_key(curveAngleCombo, platform::VK_RETURN);
    EXPECT_DOUBLE_EQ(settings::curveAngle, 12);
    EXPECT_EQ(text(curveAngleCombo), "12");
    // An entry not ended by Enter: EXIT stores the angle in force.
    type(curveAngleCombo, "1e400");
    EXPECT_DOUBLE_EQ(settings::curveAngle, 12);
    EXPECT_DOUBLE_EQ(element(exit_and_read_back(), settings::kElemCurveAngle), 12);
}

TEST_F(TypedEntries, CurveAngleEntryEndsWhenTheFocusLeavesTheBox) {
    // Typed and left by a click into the drawing area: a usable angle stays
    // in force, a refused text is replaced by the angle in force.
    type(curveAngleCombo, "7");
    pt::send_click(canvas);
    EXPECT_DOUBLE_EQ(settings::curveAngle, 7);
    EXPECT_EQ(text(curveAngleCombo), "7");
    type(curveAngleCombo, "-5");
    pt::send_click(canvas);
    EXPECT_DOUBLE_EQ(settings::curveAngle, 7);
    EXPECT_EQ(text(curveAngleCombo), "7");
    // The next entry starts from the angle that was in force when it began.
    type_enter(curveAngleCombo, "abc");
    EXPECT_DOUBLE_EQ(settings::curveAngle, 7);
    EXPECT_EQ(text(curveAngleCombo), "7");
    EXPECT_DOUBLE_EQ(element(exit_and_read_back(), settings::kElemCurveAngle), 7);
}

TEST_F(TypedEntries, ScaleBoxesRefuseATextThatNamesNoChoice) {
    // The defaults are "high" (code 3, factors 1.0001 and 0.9999) and "2D" (1).
    struct Case {
        Control* combo;
        Control* label;
        const char* typed;
        int code;  // elements 23 and 24 after Enter
        const char* shown;
        const char* caption;
    };
    const Case cases[] = {
        {&scalePrecisionCombo, &scalePrecisionLabel, "Low", 3, "high", "ERR"},
        {&scalePrecisionCombo, &scalePrecisionLabel, "lowx", 3, "high", "ERR"},  // "low" on the way
        {&scalePrecisionCombo, &scalePrecisionLabel, "", 3, "high", "ERR"},
        {&scalePrecisionCombo, &scalePrecisionLabel, "medium", 2, "medium", "UPDATED"},
        {&scaleModeCombo, &scaleModeLabel, "3D", 1, "2D", "ERR"},
        {&scaleModeCombo, &scaleModeLabel, "1D V", 3, "1D V", "UPDATED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool precision = *c.combo == scalePrecisionCombo;
        pt::fire_timer(scaleModeCombo, 1);  // plain captions first
        type_enter(*c.combo, c.typed);
        const int element = precision ? settings::kElemScalePrecision : settings::kElemScaleMode;
        EXPECT_DOUBLE_EQ(settings::cfg(element), c.code);
        if (precision) {
            const double up[] = {1.01, 1.001, 1.0001};
            EXPECT_DOUBLE_EQ(settings::scaleUpFactor, up[c.code - 1]);
        } else {
            EXPECT_DOUBLE_EQ(settings::scaleMode, c.code);
        }
        EXPECT_EQ(text(*c.combo), c.shown);
        EXPECT_EQ(text(*c.label), c.caption);
        EXPECT_EQ(platform::timer_running(scaleModeCombo, 1), std::string(c.caption) == "UPDATED");
        // Put the default back for the next case.
        type_enter(*c.combo, precision ? "high" : "2D");
    }
    type_enter(scalePrecisionCombo, "low");
    type_enter(scaleModeCombo, "1D H");
    type(scaleModeCombo, "1D");  // not ended: the mode in force stays
    const settings::ConfigRecord r = exit_and_read_back();
    EXPECT_DOUBLE_EQ(element(r, settings::kElemScalePrecision), 1);
    EXPECT_DOUBLE_EQ(element(r, settings::kElemScaleMode), 2);
}

TEST_F(TypedEntries, SpeedGroupFieldsKeepTheirRangesAtClose) {
    // The defaults: threshold 70 mm, interpolation limit 25 degrees, trigger
    // angle 88 degrees, pause 600 ms. Each row: typed into its field, CLOSE.
    struct Case {
        Control* field;
        int element;
        const char* typed;
        bool taken;
        double stored;
    };
    const Case cases[] = {
        {&straightThresholdField, 17, "-5", false, 70},
        {&straightThresholdField, 17, "-0.5", false, 70},
        {&straightThresholdField, 17, "0", true, 0},
        {&straightThresholdField, 17, "120", true, 120},
        {&interpolationLimitField, 18, "-5", false, 25},
        {&interpolationLimitField, 18, "180.5", false, 25},
        {&interpolationLimitField, 18, "180", true, 180},
        {&interpolationLimitField, 18, "0", true, 0},
        {&pauseTriggerAngleField, 22, "-5", false, 88},
        {&pauseTriggerAngleField, 22, "181", false, 88},
        {&pauseTriggerAngleField, 22, "99999999999", false, 88},
        {&pauseTriggerAngleField, 22, "180", true, 180},
        {&pauseTriggerAngleField, 22, "0", true, 0},
        {&pauseMsField, 21, "-1", false, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + " \"" + c.typed + "\"");
        SetUp();
        open_settings_window();
        type(*c.field, c.typed);
        pt::send_click(settingsCloseButton);
        EXPECT_DOUBLE_EQ(settings::cfg(c.element), c.stored);
        if (c.element == 18) {
            EXPECT_DOUBLE_EQ(settings::interpolationLimit, c.stored);
        }
        EXPECT_EQ(text(speedGroup), c.taken ? " CUTTING SPEED and STRATEGY " : "ERR");
        EXPECT_EQ(platform::is_visible(controllerWindow), !c.taken);
        if (!c.taken) {
            EXPECT_EQ(text(*c.field), platform::fmt("%d ", c.stored));
        }
        EXPECT_DOUBLE_EQ(element(exit_and_read_back(), c.element), c.stored);
    }
}

TEST_F(TypedEntries, GridBlockAndSnapFieldsKeepTheirRangesOnEnter) {
    // The defaults: grid 50 mm, major lines every 10, block start 50, length
    // 2100, height 1250, snap 5 mm. A refused entry shows the value in force
    // again, in the format the field shows it, and "ERR" in the group.
    struct Case {
        Control* field;
        int element;
        const char* typed;
        double stored;
        const char* shown;
    };
    const Case cases[] = {
        {&gridSpacingField, 55, "-5", 50, "50.000"},
        {&gridSpacingField, 55, "0.009", 50, "50.000"},
        {&gridSpacingField, 55, "99999999999", 50, "50.000"},
        {&gridSpacingField, 55, "0.01", 0.01, "0.010"},
        {&gridSpacingField, 55, "100000", 100000, "100000.000"},
        {&gridMajorEveryField, 56, "0", 10, "10.000"},
        {&gridMajorEveryField, 56, "100001", 10, "10.000"},
        {&gridMajorEveryField, 56, "1", 1, "1.000"},
        {&blockStartField, 89, "-5", 50, "50.000"},  // no sign in these fields
        {&blockStartField, 89, "100001", 50, "50.000"},
        {&blockLengthXField, 90, "100001", 2100, "2100.000"},
        {&blockHeightYField, 91, "0", 1250, "1250.000"},
        {&blockHeightYField, 91, "100000", 100000, "100000.000"},
        {&snapField, 58, "100001", 5, "5.0000"},
        {&snapField, 58, "100000", 100000, "100000.000"},
        {&snapField, 58, "0.1", 0.1, "0.100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + " \"" + c.typed + "\"");
        SetUp();
        if (c.element != 58) open_settings_window();
        type_enter(*c.field, c.typed);
        EXPECT_DOUBLE_EQ(settings::cfg(c.element), c.stored);
        EXPECT_EQ(text(*c.field), c.shown);
        if (c.element == 55) {
            EXPECT_DOUBLE_EQ(settings::gridSpacing, c.stored);
        }
        if (c.element == 91) {
            EXPECT_DOUBLE_EQ(settings::blockHeightY, c.stored);
        }
        const double before = settings_test::kDefaults[size_t(c.element - 1)];
        if (c.element != 58) {  // the snap field's refusal is told in the main window
            const Control group = c.element <= 56 ? gridGroup : foamBlockGroup;
            EXPECT_EQ(text(group), c.stored == before ? "ERR" : "UPDATED ");
            EXPECT_EQ(platform::timer_running(group, 1), c.stored != before);
        }
        EXPECT_DOUBLE_EQ(element(exit_and_read_back(), c.element), c.stored);
    }
}

}  // namespace
