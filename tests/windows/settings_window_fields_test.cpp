// The settings window: opening, the fields as left, CLOSE taking the machine
// type, speeds, pauses and curve angle over.
#include "controls_fixture.h"
#include "windows/settings_window_fields.h"
#include "platform/test_api.h"

#include <cmath>

using namespace settings_test;

class SettingsWindow : public ControlsFixture {
protected:
    // The colour of the speed group where none of its controls lies.
    static platform::Colour speed_group_back() {
        // Grabs the speed group's pixels and reads the one at row 245, column 140. A grab of 245
        // rows or fewer gives -1, so any colour comparison against it fails.
        int w = 0, h = 0;
        const std::vector<platform::Colour> px = platform::test::grab(handles::speedGroup, w, h);
        return h > 245 ? px[size_t(245 * w + 140)] : -1;
    }
    void SetUp() override {
        ControlsFixture::SetUp();
        // Every test starts from the default record. The windows are built, but the settings
        // window has not been opened.
        start_with_defaults();
        // The paint count restarts here, so a later check that paints happened counts only what
        // the test itself caused.
        canvasPaints = 0;
    }
};

// Until the settings button is clicked, the window exists as a hidden child of the main window.
// Its group captions, field kinds and CLOSE picture are already in place.
TEST_F(SettingsWindow, IsBuiltHiddenWithItsCaptionsAndOpensOnSetings) {
    using namespace handles;
    EXPECT_FALSE(platform::is_visible(controllerWindow));
    EXPECT_EQ(platform::parent_of(controllerWindow), mainWindow);
    EXPECT_EQ(text(speedGroup), " CUTTING SPEED and STRATEGY ");
    EXPECT_EQ(text(gridGroup), " GRID ");
    EXPECT_EQ(text(foamBlockGroup), " FOAM BLOCK DIMENSION ");
    EXPECT_EQ(text(machineTypeGroup), "MACHINE TYPE ");
    EXPECT_EQ(platform::kind_of(gridMajorEveryField), platform::Kind::DigitsField);
    EXPECT_EQ(platform::kind_of(blockLengthXField), platform::Kind::DigitsField);
    EXPECT_EQ(platform::kind_of(blockStartField), platform::Kind::EditField);
    EXPECT_EQ(platform::bitmap_of(settingsCloseButton), resources::button_bitmap("CLOSE"));

    platform::test::click(settingsButton);
    EXPECT_TRUE(platform::is_visible(controllerWindow));
    EXPECT_EQ(text(straightSpeedField), "2700 ");
}

// A CLOSE with nothing typed writes every field's current default back into its element.
TEST_F(SettingsWindow, CloseWithTheDefaultFieldsStoresTheDefaults) {
    using namespace handles;
    platform::test::click(settingsButton);
    platform::test::click(settingsCloseButton);

    // Pairs of element number and the value expected after CLOSE. Element 20 is the pause tick (1
    // when ticked), 50 is the curve angle and 51 is the machine type.
    const std::pair<int, double> stored[] = {{14, 2700}, {15, 1700}, {16, 600}, {17, 70},
                                             {18, 25},   {21, 600},  {22, 88},  {20, 1},
                                             {50, 4},    {51, 2}};
    for (auto [k, v] : stored) EXPECT_DOUBLE_EQ(settings::element(k), v) << "element " << k;
    // Closing also refreshes the working limit from element 18, which is 25 here.
    EXPECT_DOUBLE_EQ(settings::interpolationLimit, 25);
    EXPECT_FALSE(platform::is_visible(controllerWindow));
    EXPECT_EQ(platform::focus(), mainWindow);
    // CLOSE repaints the drawing canvas at least once.
    EXPECT_GT(canvasPaints, 0);
}

TEST_F(SettingsWindow, SpeedFieldsTakeTheLeadingNumberAndRefuseWhatNoMachineRuns) {
    using namespace handles;
    struct Case {
        platform::Control field;
        int element;
        const char* typed;
        bool taken;
        double stored;  // the element afterwards
    };
    // The cases run in order against one shared record, so a refused case expects what the case
    // before it left. After "1" is taken, each refused straight-speed entry expects 1, not the
    // default 2700.
    const Case cases[] = {
        {straightSpeedField, 14, "1500 mm/min", true, 1500},
        {straightSpeedField, 14, "  2100.5", true, 2100.5},
        {straightSpeedField, 14, "1", true, 1},  // the slowest feed, F1
        {straightSpeedField, 14, "abc", false, 1},
        {straightSpeedField, 14, "", false, 1},
        {straightSpeedField, 14, "-40", false, 1},
        {straightSpeedField, 14, "0", false, 1},
        {curvedSpeedField, 15, "0.4", false, 1700},  // would be F0
        {headRotationSpeedField, 16, "-600", false, 600},
        {pauseMsField, 21, "-1", false, 600},
        {pauseMsField, 21, "0", true, 0},
        {straightThresholdField, 17, "x70", false, 70},
        {straightThresholdField, 17, "0", true, 0},
    };
    // Each case opens the window, types into one field and presses CLOSE once.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + " \"" + c.typed + "\"");
        platform::test::click(settingsButton);
        platform::test::type_text(c.field, c.typed);
        platform::test::click(settingsCloseButton);
        EXPECT_DOUBLE_EQ(settings::element(c.element), c.stored);
        if (c.taken) {
            // When an entry is taken, its text is kept exactly as typed, trailing units or leading
            // spaces included, while the element gets only the number.
            EXPECT_EQ(text(c.field), c.typed);  // not rewritten
            EXPECT_EQ(text(speedGroup), " CUTTING SPEED and STRATEGY ");
            EXPECT_FALSE(platform::is_visible(controllerWindow));
            continue;
        }
        // Refused as the grid fields refuse: the old value stays and is
        // shown, the group says "ERR" in red, and the window stays open.
        EXPECT_EQ(text(c.field), platform::fmt("%d ", c.stored));
        EXPECT_EQ(text(speedGroup), "ERR");
        // The red is checked at a spot in the speed group that no control covers. That spot shows
        // the group's own background.
        EXPECT_EQ(speed_group_back(), platform::rgb(255, 0, 0));
        EXPECT_TRUE(platform::is_visible(controllerWindow));
        // The field as it shows now is taken: CLOSE again closes.
        platform::test::click(settingsCloseButton);
        EXPECT_EQ(text(speedGroup), " CUTTING SPEED and STRATEGY ");
        EXPECT_EQ(speed_group_back(), platform::rgb(255, 255, 0));
        EXPECT_FALSE(platform::is_visible(controllerWindow));
    }
}

// One refused field does not stop the others. In a single CLOSE, the curved speed and the radio
// choice are still stored while the straight speed keeps 2700.
TEST_F(SettingsWindow, ARefusedFieldDoesNotStopTheOthers) {
    using namespace handles;
    platform::test::click(settingsButton);
    platform::test::type_text(straightSpeedField, "abc");
    platform::test::type_text(curvedSpeedField, "1234");
    platform::test::click(machineTypeRadio4);
    platform::test::click(settingsCloseButton);
    EXPECT_DOUBLE_EQ(settings::element(14), 2700);
    EXPECT_DOUBLE_EQ(settings::element(15), 1234);
    EXPECT_DOUBLE_EQ(settings::element(51), 4);
    EXPECT_EQ(text(speedGroup), "ERR");
}

// Pressing Enter in a speed field leaves the element alone. The typed 1234 reaches element 15 only
// through CLOSE.
TEST_F(SettingsWindow, SpeedTakesEffectOnlyAtClose) {
    using namespace handles;
    platform::test::click(settingsButton);
    platform::test::type_text(curvedSpeedField, "1234");
    platform::test::key_up(curvedSpeedField, platform::VK_RETURN);
    EXPECT_DOUBLE_EQ(settings::element(15), 1700);
    platform::test::click(settingsCloseButton);
    EXPECT_DOUBLE_EQ(settings::element(15), 1234);
}

// The window is never opened here, yet CLOSE still reads both fields. 1e12 and -5e9 parse as
// numbers but are refused, and each field goes back to "600 ".
TEST_F(SettingsWindow, NumberTheFileCannotHoldKeepsTheStoredValue) {
    using namespace handles;
    platform::test::type_text(headRotationSpeedField, "1e12");
    platform::test::type_text(pauseMsField, "-5e9");
    platform::test::click(settingsCloseButton);
    EXPECT_DOUBLE_EQ(settings::element(16), 600);
    EXPECT_DOUBLE_EQ(settings::element(21), 600);
    EXPECT_EQ(text(headRotationSpeedField), "600 ");
    EXPECT_EQ(text(pauseMsField), "600 ");
}

TEST_F(SettingsWindow, PauseCheckAndTriggerAngle) {
    using namespace handles;
    // The pause box starts ticked under the defaults, so a single click leaves it unticked.
    platform::test::click(pauseEnabledCheck);  // unticks it
    ASSERT_FALSE(platform::is_checked(pauseEnabledCheck));
    platform::test::type_text(pauseTriggerAngleField, "45");
    platform::test::click(settingsCloseButton);
    // An unticked pause box stores 0 in element 20. The trigger angle typed alongside it still
    // goes to element 22.
    EXPECT_DOUBLE_EQ(settings::element(20), 0);
    EXPECT_DOUBLE_EQ(settings::element(22), 45);
}

// Clicking radio buttons only moves the tick. The working type and element 51 keep 2 until CLOSE
// copies the ticked button's number into both and picks its caption.
TEST_F(SettingsWindow, MachineTypeChangesOnlyAtClose) {
    using namespace handles;
    platform::test::click(settingsButton);
    platform::test::click(machineTypeRadio3);
    platform::test::click(machineTypeRadio4);
    EXPECT_FALSE(platform::is_checked(machineTypeRadio3));
    EXPECT_FALSE(platform::is_checked(machineTypeRadio2));
    EXPECT_EQ(settings::machineType, 2);
    EXPECT_DOUBLE_EQ(settings::element(51), 2);

    platform::test::click(settingsCloseButton);
    EXPECT_EQ(settings::machineType, 4);
    EXPECT_DOUBLE_EQ(settings::element(51), 4);
    EXPECT_EQ(settings::machineTypeText, "Machine type: Cutting wire - PU Foam - zEZUV");
}

TEST_F(SettingsWindow, NoRadioTickedLeavesTheMachineType) {
    using namespace handles;
    // Radio buttons of one group cannot all be unticked by a click, and the
    // file reader gives a type outside 1 to 4 its default; a record whose
    // type has no radio button is set here.
    settings::set_element(51, 9);
    settings::machineType = 9;
    // Unticking button 2, the default type's button, leaves no button in the group ticked.
    platform::set_check(machineTypeRadio2, false);
    // With nothing ticked, CLOSE keeps the type and element 51 at the out-of-range 9.
    platform::test::click(settingsCloseButton);
    EXPECT_EQ(settings::machineType, 9);
    EXPECT_DOUBLE_EQ(settings::element(51), 9);
}

TEST_F(SettingsWindow, CloseTakesTheCurveAngleOver) {
    using namespace handles;
    constexpr double kPi = 3.141592653589793;
    platform::set_text(curveAngleCombo, "12");
    platform::test::click(settingsCloseButton);
    EXPECT_DOUBLE_EQ(settings::element(50), 12);
    // A combo text of "12" gives a step of 12 × π / 180, about 0.2094 rad.
    EXPECT_DOUBLE_EQ(settings::curveStepRad, 12 * kPi / 180);

    // An angle of 0 is not taken, so both element 50 and the step keep the 12 from the previous
    // CLOSE.
    platform::set_text(curveAngleCombo, "0");  // as a record angle of 0.5 shows
    platform::test::click(settingsCloseButton);
    EXPECT_DOUBLE_EQ(settings::element(50), 12);
    EXPECT_DOUBLE_EQ(settings::curveStepRad, 12 * kPi / 180);
}

TEST_F(SettingsWindow, FieldsStayAsLeftFromOneOpeningToTheNext) {
    using namespace handles;
    platform::test::click(settingsButton);
    // Text typed without Enter still stays in the field until the window is opened again.
    platform::test::type_text(gridSpacingField, "33");  // no Enter
    platform::test::type_text(straightSpeedField, "999");
    platform::test::click(settingsCloseButton);
    // Changing the record while the window is hidden does not rewrite its fields when it opens
    // again. The field still shows "999", not 1.
    settings::set_element(14, 1);  // the record changes behind the window
    platform::test::click(settingsButton);
    EXPECT_EQ(text(gridSpacingField), "33");
    EXPECT_EQ(text(straightSpeedField), "999");
    // Element 55 is still 50, so the grid text sitting unconfirmed in its field has not been
    // stored.
    EXPECT_DOUBLE_EQ(settings::element(55), 50);
}

TEST_F(SettingsWindow, MachineTypeStripIsFilledAndLettered) {
    using namespace handles;
    const platform::Colour fill = platform::rgb(10, 20, 30);
    platform::set_pen_color(machineTypeLabel, fill);
    platform::set_text_color(machineTypeLabel, platform::rgb(255, 255, 255));
    // The machine-type strip is painted with the label's pen colour, and its text is drawn in the
    // label's text colour.
    windows::show_machine_type();

    // Two pixels at opposite ends of the strip carry the fill colour, so the fill covers the strip
    // from end to end.
    EXPECT_EQ(platform::get_pixel(machineTypeLabel, 0, 3), fill);
    EXPECT_EQ(platform::get_pixel(machineTypeLabel, 419, 31), fill);
    // Counts pixels in the band where the text is drawn that differ from the fill. Any such pixel
    // shows that text was drawn.
    int lettered = 0;
    for (int x = 8; x < 300; ++x)
        for (int y = 8; y < 24; ++y)
            if (platform::get_pixel(machineTypeLabel, x, y) != fill) ++lettered;
    EXPECT_GT(lettered, 0);
}
