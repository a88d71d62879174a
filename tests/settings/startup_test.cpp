// The settings through the program's own start-up and first timer tick: a
// missing or damaged file, what the controls show afterwards, and EXIT.
#include "settings_fixture.h"

#include "platform/handles.h"
#include "resources/picture_faces.h"
#include "app/startup.h"
#include "platform/test_api.h"

using namespace settings_test;

namespace {

struct StartCase {
    const char* name;
    const char* contents;  // nullptr: no file
    const std::string* text;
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
    const StartCase cases[] = {
        {"missing", nullptr, &settings::kMissingFileText},
        {"empty token", "1.0000@@2.0000@", &settings::kDamagedFileText},
        {"too long", "12345678901234567@", &settings::kDamagedFileText},
        {"sign alone", "5.0000@-@", &settings::kDamagedFileText},
        {"no number at the start", "5.0000@/5.0000@", &settings::kDamagedFileText},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::reset();
        remove_config();
        start(c.contents);

        // The notice at stage 1 and again at the first tick.
        ASSERT_EQ(boxes().size(), 2u);
        EXPECT_EQ(boxes()[0].text, *c.text);
        EXPECT_EQ(boxes()[1].text, *c.text);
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
        EXPECT_TRUE(boxes().empty());
        const std::string written = slurp(config_file());
        EXPECT_EQ(written.size(), 717u);
        EXPECT_EQ(written, settings::defaultConfigLine);
    }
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
