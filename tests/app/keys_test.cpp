// Keys in the running program, typed as the operator types them: real key
// events to the main window and the settings window, through Qt's routing
// and the window layer's dispatch to the fields' KeyUp handlers and the
// program-wide hook.
#include "windows/handles.h"
#include "app/startup.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include "support/program_fixture.h"

#include <filesystem>
#include <string>

namespace {
using namespace handles;
namespace pt = platform::test;

class Keys : public ::testing::Test {
protected:
    void SetUp() override {
        pt::reset();
        pt::set_screen_size(1920, 1080);
        kelvortest::remove_settings_file();
        ASSERT_TRUE(app::start_up());
        ASSERT_TRUE(pt::fire_timer(mainWindow, 1));  // the first tick applies the settings
        platform::open_window(mainWindow, 3);         // as the message loop shows it
        platform::do_events();
        pt::clear_boxes();
    }
    void TearDown() override {
        kelvortest::remove_settings_file();
    }
    static void click(platform::Control c) { pt::send_click(c); }
    // Replaces the field's text by typing and ends it with Enter.
    static void type_enter(platform::Control field, const std::string& text) {
        pt::send_key(field, 'A', platform::MOD_CTRL);  // select all
        pt::send_text(field, text);
        pt::send_key(field, platform::VK_RETURN);
    }
};

TEST_F(Keys, EnterInTheGridBlockAndSnapFieldsReachesTheirHandlers) {
    click(settingsButton);
    ASSERT_TRUE(platform::is_visible(controllerWindow));
    struct Case {
        platform::Control* field;
        const char* typed;
        int element;
        double value;
        platform::Control* group;
    };
    const Case cases[] = {
        {&gridSpacingField, "12.5", 55, 12.5, &gridGroup},
        {&gridMajorEveryField, "4", 56, 4, &gridGroup},
        {&blockStartField, "75", 89, 75, &foamBlockGroup},
        {&blockLengthXField, "2500", 90, 2500, &foamBlockGroup},
        {&blockHeightYField, "900", 91, 900, &foamBlockGroup},
        {&snapField, "2.5", 58, 2.5, &gridGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::set_text(*c.group, "caption");
        type_enter(*c.field, c.typed);
        EXPECT_DOUBLE_EQ(settings::element(c.element), c.value);
        EXPECT_EQ(platform::get_text(*c.group), "UPDATED ");
        EXPECT_EQ(platform::get_text(*c.field), platform::fmt("%1.3f", c.value));
    }
    // A key other than Enter leaves the entry open.
    pt::send_key(snapField, 'A', platform::MOD_CTRL);
    pt::send_text(snapField, "7");
    pt::send_key(snapField, platform::VK_TAB);
    EXPECT_DOUBLE_EQ(settings::element(58), 2.5);
}

TEST_F(Keys, F8AndF9SwitchOrthoAndSnapFromEitherWindow) {
    click(settingsButton);
    ASSERT_TRUE(platform::is_visible(controllerWindow));
    const int ortho = settings::orthoOn(), snap = static_cast<int>(settings::element(57));
    // The focus in a main-window field, in the drawing area, in a settings field.
    int presses = 0;
    for (platform::Control where : {snapField, canvas, gridSpacingField, straightSpeedField}) {
        SCOPED_TRACE(where);
        pt::send_key(where, 119);  // F8
        pt::send_key(where, 120);  // F9
        ++presses;
        EXPECT_EQ(settings::orthoOn(), presses % 2 ? 1 - ortho : ortho);
        EXPECT_EQ(static_cast<int>(settings::element(57)), presses % 2 ? 1 - snap : snap);
    }
    // The toggle's picture follows the key as it follows a click.
    pt::send_key(snapField, 119);
    const platform::Control afterKey = platform::bitmap_of(orthoButton);
    click(orthoButton);
    click(orthoButton);
    EXPECT_EQ(platform::bitmap_of(orthoButton), afterKey);
}

TEST_F(Keys, TheCurveAngleCanBeTypedAndTheFocusMovesOnlyOnEnterOrAChoice) {
    for (const char* typed : {"0.5", "20", "45"}) {
        SCOPED_TRACE(typed);
        pt::send_key(curveAngleCombo, 'A', platform::MOD_CTRL);
        pt::send_text(curveAngleCombo, typed);
        EXPECT_EQ(platform::get_text(curveAngleCombo), typed);  // the focus stayed in the box
        EXPECT_NE(platform::focus(), canvas);
        pt::send_key(curveAngleCombo, platform::VK_RETURN);
        EXPECT_EQ(platform::focus(), canvas);
        EXPECT_DOUBLE_EQ(settings::curveAngle, std::stod(typed));
    }
    // A refused angle does not stay in the box once Enter ends the entry.
    pt::send_key(curveAngleCombo, 'A', platform::MOD_CTRL);
    pt::send_text(curveAngleCombo, "0");
    pt::send_key(curveAngleCombo, platform::VK_RETURN);
    EXPECT_DOUBLE_EQ(settings::curveAngle, 45);
    EXPECT_EQ(platform::get_text(curveAngleCombo), "45");
    // A choice from the dropped-down list takes the angle and hands the focus on.
    platform::set_focus(snapField);
    pt::send_key(curveAngleCombo, 115);  // F4
    ASSERT_GT(pt::dropped_list_height(curveAngleCombo), 0);
    pt::send_key(curveAngleCombo, platform::VK_DOWN);
    pt::send_key(curveAngleCombo, platform::VK_RETURN);
    EXPECT_EQ(pt::dropped_list_height(curveAngleCombo), 0);
    EXPECT_EQ(platform::focus(), canvas);
    EXPECT_DOUBLE_EQ(settings::curveAngle, std::stod(platform::get_text(curveAngleCombo)));
    EXPECT_NE(settings::curveAngle, 45);
}

}  // namespace
