// The settings through the program's own start-up and first timer tick: a
// missing or damaged file, what the controls show afterwards, and EXIT.
#include "settings_fixture.h"

#include "windows/handles.h"
#include "resources/picture_faces.h"
#include "app/startup.h"
#include "platform/test_api.h"

using namespace settings_test;

namespace {

struct StartCase {
    const char* name;
    const char* contents;  // nullptr: no file
    std::string text;
};

class StartUp : public SettingsFixture {
protected:
    void start(const char* contents) {
        platform::test::set_screen_size(1920, 1080);
        if (contents) put_config(contents);
        ASSERT_TRUE(app::start_up());
        ASSERT_TRUE(platform::test::fire_timer(handles::mainWindow, 1));
    }
};

}  // namespace

TEST_F(StartUp, MissingOrDamagedFileStartsOnTheDefaultsAndExitWritesThem) {
    const std::string damaged = settings::kDamagedFileText + settings::kDamagedFileKept;
    const StartCase cases[] = {
        {"missing", nullptr, settings::kMissingFileText},
        {"too long", "12345678901234567@", damaged},
        {"not one number", "nan@@-@/5.0000@", damaged},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::reset();
        remove_config();
        start(c.contents);

        // The notice at stage 1 and again at the first tick.
        ASSERT_EQ(boxes().size(), 2u);
        EXPECT_EQ(boxes()[0].text, c.text);
        EXPECT_EQ(boxes()[1].text, c.text);
        // The home view the tick stores (50, 50, 0.61) is the default view.
        EXPECT_EQ(settings::configRecord, settings::ConfigRecord(kDefaults.begin(), kDefaults.end()));

        using namespace handles;
        const std::pair<platform::Control, const char*> texts[] = {
            {straightSpeedField, "2700 "}, {interpolationLimitField, "25 "},
            {pauseTriggerAngleField, "88 "}, {pauseMsField, "600 "}, {gridSpacingField, "50.000"},
            {blockLengthXField, "2100.000"}, {snapField, "5.0000"}, {curveAngleCombo, "4"},
            {scalePrecisionCombo, "high"}, {scaleModeCombo, "2D"}, {filletRadiusField, "100000.00"},
        };
        for (auto [control, want] : texts) EXPECT_EQ(platform::get_text(control), want);
        EXPECT_TRUE(platform::is_checked(machineTypeRadio2));
        EXPECT_TRUE(platform::is_checked(pauseEnabledCheck));
        EXPECT_TRUE(platform::is_checked(blockShowCheck));
        EXPECT_EQ(platform::bitmap_of(gridButton), resources::button_bitmap("GRID ON"));
        EXPECT_EQ(platform::bitmap_of(snapButton), resources::button_bitmap("SNAP ON"));
        EXPECT_EQ(platform::bitmap_of(orthoButton), resources::button_bitmap("ORTHO OFF"));
        EXPECT_EQ(platform::bitmap_of(osnapEndButton), resources::button_bitmap("OSNAP END ENABLED"));
        EXPECT_DOUBLE_EQ(settings::resolutionX, 0.025);
        EXPECT_EQ(settings::machineType, 2);

        platform::test::clear_boxes();
        platform::test::click(exitButton);
        const std::string written = slurp(config_file());
        EXPECT_EQ(written.size(), 717u);
        EXPECT_EQ(written, settings::defaultConfigLine);
        // A damaged file is kept beside the new one, and EXIT says so.
        const auto kept = std::filesystem::path(config_file().string() + ".bad");
        if (!c.contents) {
            EXPECT_TRUE(boxes().empty());
            EXPECT_FALSE(std::filesystem::exists(kept));
            continue;
        }
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "Kelvor.cfg was damaged: the old file is kept as C:\\kelvor\\kelvor.cfg.bad");
        EXPECT_EQ(slurp(kept), c.contents);
        std::filesystem::remove(kept);
    }
}

TEST_F(StartUp, OneUnreadableTokenIsNamedAndExitWritesBackTheRest) {
    // The operator's own speeds and grid, and one token that is no number
    // in the pause: only the pause takes its default.
    std::vector<std::string> tokens = default_tokens();
    tokens[13] = "2500.0000";  // 14 STRAIGHT cutting speed
    tokens[14] = "1500.0000";  // 15 CURVED cutting speed
    tokens[54] = "25.0000";    // 55 Grid spacing
    tokens[20] = "inf";        // 21 Pause (mSec)
    const std::string line = line_of_tokens(tokens);
    start(line.c_str());

    const std::string notice = settings::kUnusableFileText + "\n  21 Pause (mSec): ?\n" + settings::kUnusableFileEnd +
                               "\n\nEXIT keeps the old file as kelvor.cfg.bad before saving the settings";
    ASSERT_EQ(boxes().size(), 2u);  // at stage 1 and again at the first tick
    EXPECT_EQ(boxes()[0].text, notice);
    EXPECT_EQ(boxes()[1].text, notice);
    using namespace handles;
    EXPECT_EQ(platform::get_text(straightSpeedField), "2500 ");
    EXPECT_EQ(platform::get_text(curvedSpeedField), "1500 ");
    EXPECT_EQ(platform::get_text(pauseMsField), "600 ");
    EXPECT_EQ(platform::get_text(gridSpacingField), "25.000");

    platform::test::clear_boxes();
    platform::test::click(exitButton);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              "Kelvor.cfg held settings the program could not use: the old file is kept as C:\\kelvor\\kelvor.cfg.bad");
    EXPECT_EQ(slurp(kept_config_file()), line);
    tokens[20] = "600.0000";
    EXPECT_EQ(slurp(config_file()), line_of_tokens(tokens));
}

TEST_F(StartUp, ExitFileReadsBackToTheSameRecord) {
    start(nullptr);
    platform::test::click(handles::exitButton);
    const settings::ConfigRecord saved = settings::configRecord;

    platform::test::reset();
    platform::test::clear_boxes();
    start(nullptr);  // the file is there now
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(settings::configRecord, saved);
}
