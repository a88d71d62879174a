// The grid, foam-block and snap-size entry fields, the snap-size buttons, the
// scale combo boxes, the curve-angle combo box and the caption timers.
#include "controls_fixture.h"
#include "windows/entry_fields.h"
#include "platform/test_api.h"

#include <cmath>

using namespace settings_test;

// Every test starts from the defaults as start-up leaves them: grid spacing 50 with major lines
// every 10, snap as in force, and a foam block of start 50, length 2100 and height 1250.
class EntryFields : public ControlsFixture {
protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        start_with_defaults();
        // Zeroed again so the redraw of apply_config_and_redraw is not counted.
        canvasPaints = 0;
    }
    // Timer 1 on a group box (or on scaleModeCombo for the two scale labels) is the one that puts
    // the caption back.
    static bool timer(platform::Control c) { return platform::timer_running(c, 1); }
    // The caption timer's interval while it runs, 0 when it does not.
    static int timer_ms(platform::Control c) { return platform::test::timer_interval(c, 1); }
};

TEST_F(EntryFields, GridEntryAcceptedThenCaptionRestoredByTheTimer) {
    using namespace handles;
    // Set without Enter: the Enter in the spacing field takes both grid fields together.
    platform::set_text(gridMajorEveryField, "10.000");
    type_enter(gridSpacingField, "25");

    // Accepted values are written back with three decimals.
    EXPECT_EQ(text(gridSpacingField), "25.000");
    EXPECT_EQ(text(gridMajorEveryField), "10.000");
    EXPECT_DOUBLE_EQ(settings::element(55), 25);
    EXPECT_DOUBLE_EQ(settings::element(56), 10);
    EXPECT_DOUBLE_EQ(settings::gridSpacing, 25);
    // The major spacing is the spacing times the count: 25 times 10 gives 250.
    EXPECT_DOUBLE_EQ(settings::gridMajorSpacing, 250);
    EXPECT_GT(canvasPaints, 0);
    EXPECT_EQ(text(gridGroup), "UPDATED ");
    // After an accepted entry the focus goes to the group box, away from the field.
    EXPECT_EQ(platform::focus(), gridGroup);
    EXPECT_EQ(timer_ms(gridGroup), 900);

    // One tick puts back the captions of both groups and stops both timers.
    ASSERT_TRUE(platform::test::fire_timer(gridGroup, 1));
    EXPECT_EQ(text(gridGroup), " GRID / SNAP ");
    EXPECT_EQ(text(foamBlockGroup), " FOAM BLOCK DIMENSION ");
    EXPECT_FALSE(timer(gridGroup));
    EXPECT_FALSE(timer(foamBlockGroup));
}

// Either grid field's Enter checks both: 20 every 4 gives a major spacing of 80.
TEST_F(EntryFields, EnterInTheSecondGridFieldRunsTheWholeCheck) {
    using namespace handles;
    platform::set_text(gridSpacingField, "20");
    platform::set_text(gridMajorEveryField, "4");
    platform::test::key_up(gridMajorEveryField, platform::VK_RETURN);
    EXPECT_EQ(text(gridSpacingField), "20.000");
    EXPECT_EQ(text(gridMajorEveryField), "4.000");
    // Twenty every four: 20 times 4 is 80.
    EXPECT_DOUBLE_EQ(settings::gridMajorSpacing, 80);
}

TEST_F(EntryFields, RefusedTextsShowErrAndStoreNothing) {
    using namespace handles;
    const char* refused[] = {
        "0", "0.000", ".5", "-5", "5,5", " 5", "5 ", "abc", "/5",
        "1000000000",                   // its "%1.4f" text is too long for the file
        "99999999999999999999999999999999",
    };
    for (const char* t : refused) {
        SCOPED_TRACE(t);
        // Called directly to restore the caption, so each case starts without a leftover "ERR" or
        // "UPDATED ".
        windows::onTimer_sgTimer(1);  // a clean caption first
        // A count that would be accepted; the refusal of the spacing still puts 10.000 back, as
        // the check below shows.
        platform::set_text(gridMajorEveryField, "7");
        canvasPaints = 0;
        type_enter(gridSpacingField, t);
        EXPECT_EQ(text(gridGroup), "ERR");
        // No timer runs after a refusal, so "ERR" stays until an entry of the same group is taken.
        EXPECT_FALSE(timer(gridGroup));
        EXPECT_EQ(text(gridSpacingField), "50.000");  // the spacing in force, selected
        // The second field is not taken, and shows the count in force.
        EXPECT_EQ(text(gridMajorEveryField), "10.000");
        EXPECT_DOUBLE_EQ(settings::element(56), 10);
        EXPECT_DOUBLE_EQ(settings::element(55), 50);
        EXPECT_DOUBLE_EQ(settings::gridSpacing, 50);
        // A refused entry redraws nothing.
        EXPECT_EQ(canvasPaints, 0);
    }
}

// The number is read from the start of the text and stops at the first character that cannot
// continue it: "2.5.1" gives 2.5, "5/2" gives 5, "007" gives 7.
TEST_F(EntryFields, AcceptedTextsAreReadUpToTheFirstNonNumber) {
    using namespace handles;
    struct Case { const char* typed; double value; const char* shown; };
    const Case cases[] = {
        {"2.5.1", 2.5, "2.500"},
        {"5/2", 5, "5.000"},
        {"0.25", 0.25, "0.250"},
        {"007", 7, "7.000"},
        {"100000", 100000, "100000.000"},  // the largest snap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type_enter(snapField, c.typed);
        EXPECT_EQ(text(snapField), c.shown);
        EXPECT_DOUBLE_EQ(settings::element(58), c.value);
        // The snap field reports in the grid group's caption.
        EXPECT_EQ(text(gridGroup), "UPDATED ");
    }
}

TEST_F(EntryFields, EmptyFieldOrAnotherKeyChangesNothing) {
    using namespace handles;
    // Starts from a clean caption, so an untouched caption shows that nothing was checked.
    windows::onTimer_sgTimer(1);
    platform::set_text(gridMajorEveryField, "0");  // would be refused if it were checked
    // An empty field ends the handler before any check: the "0" in the other field is neither
    // refused nor rewritten.
    type_enter(gridSpacingField, "");
    EXPECT_EQ(text(gridGroup), " GRID / SNAP ");
    EXPECT_FALSE(timer(gridGroup));
    EXPECT_EQ(text(gridMajorEveryField), "0");

    platform::test::type_text(gridSpacingField, "30");
    platform::test::key_up(gridSpacingField, 'A');
    // Neither a letter key nor Tab counts as Enter, so the typed "30" stays as text and element 55
    // keeps 50.
    platform::test::key_up(gridSpacingField, platform::VK_TAB);
    EXPECT_EQ(text(gridSpacingField), "30");
    EXPECT_DOUBLE_EQ(settings::element(55), 50);
    EXPECT_EQ(text(gridGroup), " GRID / SNAP ");
}

// The two grid fields are taken or refused on their own: a refused count does not undo an accepted
// spacing.
TEST_F(EntryFields, RefusedMajorEveryKeepsTheAcceptedSpacing) {
    using namespace handles;
    platform::set_text(gridMajorEveryField, "0");
    type_enter(gridSpacingField, "40");
    EXPECT_DOUBLE_EQ(settings::element(55), 40);
    EXPECT_DOUBLE_EQ(settings::gridSpacing, 40);
    EXPECT_DOUBLE_EQ(settings::element(56), 10);
    EXPECT_EQ(text(gridGroup), "ERR");
    // The refusal of the count is the last word on the caption.
    EXPECT_FALSE(timer(gridGroup));  // the spacing's acceptance does not take "ERR" away
    EXPECT_EQ(text(gridMajorEveryField), "10.000");
    // The spacing taken goes with the count in force: the grid is drawn
    // again with both, never with the new spacing and the old major lines.
    EXPECT_DOUBLE_EQ(settings::gridMajorSpacing, 400);
    EXPECT_GT(canvasPaints, 0);
}

// Each group has its own caption and timer; the grid group's tick does not clear the block group's
// "ERR".
TEST_F(EntryFields, AnErrStaysWhileTheOtherGroupsTimerRestoresItsOwnCaption) {
    using namespace handles;
    type_enter(gridSpacingField, "25");
    ASSERT_EQ(text(gridGroup), "UPDATED ");
    type_enter(blockHeightYField, "-5");
    ASSERT_EQ(text(foamBlockGroup), "ERR");
    ASSERT_TRUE(platform::test::fire_timer(gridGroup, 1));
    EXPECT_EQ(text(gridGroup), " GRID / SNAP ");
    EXPECT_EQ(text(foamBlockGroup), "ERR");

    // The refusal ends when an entry of its own group is taken.
    type_enter(blockHeightYField, "900");
    // The height of 900 is accepted, which starts the block group's own timer.
    EXPECT_EQ(text(foamBlockGroup), "UPDATED ");
    ASSERT_TRUE(platform::test::fire_timer(foamBlockGroup, 1));
    EXPECT_EQ(text(foamBlockGroup), " FOAM BLOCK DIMENSION ");
}

TEST_F(EntryFields, FoamBlockFieldsAreCheckedOneByOne) {
    using namespace handles;
    // Start position, length X and height Y as typed, then Enter in the
    // length field; the defaults are 50, 2100 and 1250. A refused field shows
    // its value in force again and the next one is still checked; any refused
    // field leaves "ERR", with no timer to take it away; the drawing is
    // repainted always.
    struct Case {
        const char* what;
        const char* typed[3];
        double stored[3];
        const char* shown[3];
        const char* caption;
        int timerMs;
    };
    const Case cases[] = {
        {"length refused", {"75", "0", "800"}, {75, 2100, 800}, {"75.000", "2100.000", "800.000"},
         "ERR", 0},
        {"start refused", {"-5", "1800", "900"}, {50, 1800, 900}, {"50.000", "1800.000", "900.000"},
         "ERR", 0},
        // The timer the first two started would take "ERR" away: it is stopped.
        {"height refused", {"75", "1800", "-1"}, {75, 1800, 1250}, {"75.000", "1800.000", "1250.000"},
         "ERR", 0},
        {"none refused", {"75", "1800", "900"}, {75, 1800, 900}, {"75.000", "1800.000", "900.000"},
         "UPDATED ", 900},
        {"all refused", {".5", "0", "0.000"}, {50, 2100, 1250}, {"50.000", "2100.000", "1250.000"}, "ERR", 0},
    };
    // The three block fields in order: start position, length X and height Y.
    const int elements[] = {89, 90, 91};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds all the controls and reloads the defaults, so each case starts from 50, 2100
        // and 1250.
        SetUp();
        const Control fields[] = {blockStartField, blockLengthXField, blockHeightYField};
        for (int i = 0; i < 3; ++i) platform::set_text(fields[i], c.typed[i]);
        // Enter in the middle field checks all three fields, not only the one with the key.
        platform::test::key_up(blockLengthXField, platform::VK_RETURN);
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(settings::element(elements[i]), c.stored[i]) << "element " << elements[i];
            EXPECT_EQ(text(fields[i]), c.shown[i]);
        }
        EXPECT_DOUBLE_EQ(settings::blockStart, c.stored[0]);
        EXPECT_DOUBLE_EQ(settings::blockLengthX, c.stored[1]);
        EXPECT_DOUBLE_EQ(settings::blockHeightY, c.stored[2]);
        EXPECT_EQ(text(foamBlockGroup), c.caption);
        // 0 stands for no timer running, as timer_ms returns.
        EXPECT_EQ(timer_ms(foamBlockGroup), c.timerMs);
        EXPECT_GT(canvasPaints, 0);
    }
}

TEST_F(EntryFields, FoamBlockTimerRestoresBothGroupsAndStops) {
    using namespace handles;
    type_enter(blockHeightYField, "900");
    EXPECT_EQ(platform::get_text(foamBlockGroup), "UPDATED ");
    ASSERT_EQ(timer_ms(foamBlockGroup), 900);
    ASSERT_TRUE(platform::test::fire_timer(foamBlockGroup, 1));
    EXPECT_EQ(text(foamBlockGroup), " FOAM BLOCK DIMENSION ");
    EXPECT_EQ(text(gridGroup), " GRID / SNAP ");
    EXPECT_FALSE(timer(foamBlockGroup));
    EXPECT_FALSE(timer(gridGroup));
    // A stopped timer cannot be fired again: fire_timer returns false.
    EXPECT_FALSE(platform::test::fire_timer(foamBlockGroup, 1));
}

TEST_F(EntryFields, SnapFieldReportsInTheGridGroupWhileTheWindowIsHidden) {
    using namespace handles;
    // The settings window is not shown at start, yet the snap field still has a group caption to
    // report in.
    ASSERT_FALSE(platform::is_visible(controllerWindow));
    type_enter(snapField, "2.5");
    EXPECT_EQ(text(snapField), "2.500");
    EXPECT_DOUBLE_EQ(settings::element(58), 2.5);
    EXPECT_EQ(text(gridGroup), "UPDATED ");
    EXPECT_EQ(timer_ms(gridGroup), 900);
    // A snap change redraws nothing.
    EXPECT_EQ(canvasPaints, 0);

    type_enter(snapField, "-1");
    EXPECT_EQ(text(gridGroup), "ERR");
    // A refused snap keeps the last snap taken, 2.5, not the default.
    EXPECT_DOUBLE_EQ(settings::element(58), 2.5);
}

// Unlike typed entries, which show three decimals, the buttons write four.
TEST_F(EntryFields, SnapSizeButtonsWriteFourDecimals) {
    using namespace handles;
    struct Case { platform::Control* button; double size; const char* shown; };
    const Case cases[] = {
        {&snapSizeButton01, 0.1, "0.1000"},
        {&snapSizeButton1, 1, "1.0000"},
        {&snapSizeButton5, 5, "5.0000"},
        {&snapSizeButton10, 10, "10.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        platform::test::click(*c.button);
        EXPECT_DOUBLE_EQ(settings::element(58), c.size);
        EXPECT_EQ(text(snapField), c.shown);
    }
}

// The codes 1 to 3 go with step factors of 1 plus or minus 0.01, 0.001 and 0.0001.
TEST_F(EntryFields, ScalePrecisionCombo) {
    using namespace handles;
    struct Case { const char* item; int code; double up, down; };
    const Case cases[] = {
        {"low", 1, 1.01, 0.99}, {"medium", 2, 1.001, 0.999}, {"high", 3, 1.0001, 0.9999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        platform::test::choose_item(scalePrecisionCombo, c.item);
        EXPECT_DOUBLE_EQ(settings::element(23), c.code);
        EXPECT_DOUBLE_EQ(settings::scaleUpFactor, c.up);
        EXPECT_DOUBLE_EQ(settings::scaleDownFactor, c.down);
        EXPECT_EQ(text(scalePrecisionLabel), "UPDATED");
    }
    // A text that matches no item exactly changes nothing and, since
    // nothing was updated, says nothing.
    platform::test::fire_timer(scaleModeCombo, 1);
    // "Low" differs from the item "low" in case, so it matches nothing and element 23 keeps 3 from
    // the last choice.
    platform::test::type_text(scalePrecisionCombo, "Low");
    EXPECT_DOUBLE_EQ(settings::element(23), 3);
    EXPECT_DOUBLE_EQ(settings::scaleUpFactor, 1.0001);
    EXPECT_EQ(text(scalePrecisionLabel), "SCALE precision");
    // The timer is not started again when nothing is taken.
    EXPECT_EQ(timer_ms(scaleModeCombo), 0);
}

TEST_F(EntryFields, ScaleModeComboAndTheSharedTimer) {
    using namespace handles;
    // The items' codes: "2D" is 1, "1D H" is 2, "1D V" is 3.
    const std::pair<const char*, int> cases[] = {{"1D H", 2}, {"1D V", 3}, {"2D", 1}};
    for (auto [item, code] : cases) {
        SCOPED_TRACE(item);
        platform::test::choose_item(scaleModeCombo, item);
        EXPECT_DOUBLE_EQ(settings::element(24), code);
        EXPECT_DOUBLE_EQ(settings::scaleMode, code);
    }
    // No item reads "3D": element 24 keeps 1 from "2D".
    platform::test::type_text(scaleModeCombo, "3D");
    EXPECT_DOUBLE_EQ(settings::element(24), 1);
    platform::test::choose_item(scalePrecisionCombo, "low");
    EXPECT_EQ(text(scaleModeLabel), "UPDATED");
    EXPECT_EQ(text(scalePrecisionLabel), "UPDATED");
    // One timer on scaleModeCombo serves both scale labels, started by either combo box.
    EXPECT_EQ(timer_ms(scaleModeCombo), 900);

    // Its tick restores both labels and stops it.
    ASSERT_TRUE(platform::test::fire_timer(scaleModeCombo, 1));
    EXPECT_EQ(text(scaleModeLabel), "SCALE mode");
    EXPECT_EQ(text(scalePrecisionLabel), "SCALE precision");
    EXPECT_FALSE(timer(scaleModeCombo));
}

TEST_F(EntryFields, CurveAngleCombo) {
    using namespace handles;
    constexpr double kPi = 3.141592653589793;
    platform::test::choose_item(curveAngleCombo, "0.5");
    EXPECT_DOUBLE_EQ(settings::curveAngle, 0.5);
    EXPECT_DOUBLE_EQ(settings::element(50), 0.5);
    // Both the angle in radians and the curve step follow the new angle: 0.5 degrees is 0.5·π/180.
    EXPECT_DOUBLE_EQ(settings::curveAngleRad, 0.5 * kPi / 180);
    EXPECT_DOUBLE_EQ(settings::curveStepRad, 0.5 * kPi / 180);
    // Choosing an item sends the focus back to the drawing.
    EXPECT_EQ(platform::focus(), canvas);

    // Angles the curve routines cannot step by keep the previous angle.
    for (const char* bad : {"0", "-3", "abc", "", "360.5", "1e9", "0.009", "1e-9"}) {
        SCOPED_TRACE(bad);
        platform::test::type_text(curveAngleCombo, bad);
        EXPECT_DOUBLE_EQ(settings::curveAngle, 0.5);
        EXPECT_DOUBLE_EQ(settings::element(50), 0.5);
        EXPECT_DOUBLE_EQ(settings::curveStepRad, 0.5 * kPi / 180);
    }
    // The ends 360 and 0.01 are taken, while 360.5 and 0.009 above are not.
    platform::test::type_text(curveAngleCombo, "360");
    EXPECT_DOUBLE_EQ(settings::curveAngle, 360);
    platform::test::type_text(curveAngleCombo, "0.01");
    EXPECT_DOUBLE_EQ(settings::curveAngle, 0.01);
    // "7 deg" is read up to the blank and gives 7.
    platform::test::type_text(curveAngleCombo, "7 deg");
    EXPECT_DOUBLE_EQ(settings::curveAngle, 7);
}

TEST_F(EntryFields, EntriesTheNextStartWouldReplaceAreRefused) {
    using namespace handles;
    // The block group's caption tells the last of its three fields.
    struct Case { platform::Control* field; const char* typed; int element; bool accepted; };
    const Case cases[] = {
        {&blockHeightYField, "999999999", 91, false},  // fits the file, but no screen draws it
        {&blockHeightYField, "100000", 91, true},
        {&blockLengthXField, "100001", 90, false},
        {&gridSpacingField, "0.001", 55, false},       // no zoom shows such a grid
        {&gridSpacingField, "0.01", 55, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const double before = settings::element(c.element);
        type_enter(*c.field, c.typed);
        EXPECT_DOUBLE_EQ(settings::element(c.element), c.accepted ? std::stod(c.typed) : before);
        // Whatever the outcome, the element stays one the file read would accept, so the next
        // start keeps it.
        EXPECT_TRUE(settings::usable_element(c.element, settings::element(c.element)));
        // The length field is not the last of the block's three, so the caption tells the accepted
        // height after it and not the length's refusal; that case is left out.
        if (c.element != 90) {
            EXPECT_EQ(text(c.element == 55 ? gridGroup : foamBlockGroup), c.accepted ? "UPDATED " : "ERR");
        }
    }
}

TEST_F(EntryFields, RefusedOverlongEntryKeepsTheFileReadable) {
    using namespace handles;
    // Ten digits are refused, and the height stays at the default 1250.
    type_enter(blockHeightYField, "1234567890");
    EXPECT_EQ(text(foamBlockGroup), "ERR");
    EXPECT_DOUBLE_EQ(settings::element(91), 1250);

    // EXIT writes the settings in force to the file.
    app::onClick_go_exit();
    // Boxes from EXIT are dropped, so only those of the read are checked.
    platform::test::clear_boxes();
    windows::read_config_file_and_show_notices();
    // The file EXIT wrote reads without any notice: the refused entry never reached it.
    EXPECT_TRUE(boxes().empty());
    EXPECT_DOUBLE_EQ(settings::element(91), 1250);
}
