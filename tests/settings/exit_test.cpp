// EXIT: the machine position into the record, the file written whole, and
// the main window closed whatever the outcome.
#include "windows/controls_fixture.h"
#include "app/settings_handlers.h"
#include "model/drawing.h"
#include "view/view.h"
#include "platform/test_api.h"

using namespace settings_test;

using ExitCommand = ControlsFixture;

TEST_F(ExitCommand, WithoutAFileDefaultsAreWrittenAndReadBack) {
    windows::read_config_file();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, settings::kMissingFileText);
    app::apply_config();
    platform::test::clear_boxes();
    platform::open_window(handles::mainWindow, 0);

    platform::test::click(handles::exitButton);
    const std::string written = slurp(config_file());
    EXPECT_EQ(written.size(), 717u);
    EXPECT_EQ(written, settings::defaultConfigLine);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(platform::is_visible(handles::mainWindow));

    const settings::ConfigRecord before = settings::configRecord;
    settings::reset_settings_state();
    windows::read_config_file();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(settings::configRecord, before);
}

TEST_F(ExitCommand, StoresTheMachinePositionInMillimetres) {
    windows::read_config_file();
    app::apply_config();
    settings::machinePosX = 4000;
    settings::machinePosY = -41;
    settings::machinePosZ = 0;  // unmoved: element 7 keeps its 0.0031
    app::onClick_go_exit();

    EXPECT_DOUBLE_EQ(settings::cfg(5), 100);
    EXPECT_DOUBLE_EQ(settings::cfg(6), -1.025);
    EXPECT_DOUBLE_EQ(settings::cfg(7), 0.0031);
    EXPECT_EQ(settings::fileOutData, settings::configRecord);
    const std::string written = slurp(config_file());
    EXPECT_EQ(written.rfind("2000.0000@1000.0000@900.0000@0.0000@100.0000@-1.0250@0.0031@", 0), 0u);

    // The next start turns the millimetres back into the same steps.
    settings::reset_settings_state();
    windows::read_config_file();
    app::apply_config();
    EXPECT_EQ(settings::machinePosX, 4000);
    EXPECT_EQ(settings::machinePosY, -41);
}

TEST_F(ExitCommand, ShortRecordWritesNothing) {
    put_config("old");
    settings::configRecord.assign(10, 1.0);
    app::onClick_go_exit();
    EXPECT_EQ(slurp(config_file()), "old");
    EXPECT_TRUE(boxes().empty());

    settings::configRecord.assign(11, 1.0);
    app::onClick_go_exit();
    // Elements 5 to 7 take the machine position, 0 steps.
    std::string eleven;
    for (int i = 1; i <= 11; ++i) eleven += i >= 5 && i <= 7 ? "0.0000@" : "1.0000@";
    EXPECT_EQ(slurp(config_file()), eleven);
}

TEST_F(ExitCommand, FailedWriteIsReportedAndTheProgramStillEnds) {
    windows::read_config_file();
    app::apply_config();
    platform::test::clear_boxes();
    std::filesystem::create_directories(config_file());  // the file's place is taken
    platform::open_window(handles::mainWindow, 0);

    app::onClick_go_exit();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Save File Error");
    EXPECT_EQ(boxes()[0].title, "Unable to create the file C:\\kelvor\\kelvor.cfg");
    EXPECT_EQ(boxes()[0].style, 0x2010);
    EXPECT_FALSE(platform::is_visible(handles::mainWindow));
}

TEST_F(ExitCommand, SettingsChangedDuringTheRunAreSaved) {
    using namespace handles;
    windows::read_config_file();
    app::apply_config();
    type_enter(gridSpacingField, "20");
    platform::test::click(snapSizeButton1);
    platform::test::choose_item(scaleModeCombo, "1D V");
    platform::test::click(machineTypeRadio1);
    platform::test::click(settingsCloseButton);
    app::onClick_go_exit();

    settings::reset_settings_state();
    windows::read_config_file();
    EXPECT_DOUBLE_EQ(settings::cfg(55), 20);
    EXPECT_DOUBLE_EQ(settings::cfg(58), 1);
    EXPECT_DOUBLE_EQ(settings::cfg(24), 3);
    EXPECT_DOUBLE_EQ(settings::cfg(51), 1);
}

TEST_F(ExitCommand, AViewFittedToASmallDrawingIsSavedWithoutANotice) {
    // F4 on an imported drawing of 3 x 2 mm zooms to about 400 pixels per
    // millimetre, beyond what the wheel reaches; the next start must read
    // the saved zoom and origin without calling them unusable.
    windows::read_config_file();
    app::apply_config();
    model::zoomBox = {3, 0, 2, 0};
    view::zoom_to_box();
    ASSERT_GT(settings::cfg(40), 300);
    app::onClick_go_exit();

    settings::reset_settings_state();
    platform::test::clear_boxes();
    windows::read_config_file();
    EXPECT_TRUE(boxes().empty());
    EXPECT_GT(settings::cfg(40), 300);
}
