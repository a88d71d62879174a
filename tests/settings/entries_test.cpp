// The settings used without any window: the file's notices and a failed
// write come back as values, the typed numbers are checked from their text,
// and none of it shows a box.
#include "settings_fixture.h"
#include "settings/elements.h"

#include <filesystem>
#include <limits>
#include <utility>

using namespace settings_test;

using Alone = SettingsFixture;

TEST_F(Alone, TheFileNoticesComeBackInOrderAndNoBoxIsShown) {
    // A missing file gives only its own notice; a damaged line the warning; a
    // whole line with an unusable curve angle the notice naming the element.
    {
        const auto notices = settings::read_config_file();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].text, "Unable to find Kelvor.cfg file \nInitializing with default parameters");
        EXPECT_EQ(notices[0].style, 0x2010);
        EXPECT_EQ(settings::configRecord.size(), 92u);
    }
    {
        put_config("no numbers here@");
        const auto notices = settings::read_config_file();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].title, "  KELVOR.,        Error initializing  ");
        EXPECT_EQ(notices[0].style, 0);
        EXPECT_EQ(settings::configRecord, std::vector<double>(kDefaults.begin(), kDefaults.end()));
    }
    {
        std::vector<double> values(kDefaults);
        values[settings::kElemCurveAngle - 1] = 0;
        put_config(line_of(values));
        const auto notices = settings::read_config_file();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].text, settings::kUnusableFileText + "\n  50 Curve angle: 0.0000\n" +
                                       settings::kUnusableFileEnd +
                                       "\n\nEXIT keeps the old file as kelvor.cfg.bad before saving the settings");
        EXPECT_DOUBLE_EQ(settings::element(settings::kElemCurveAngle), 4);
    }
    EXPECT_TRUE(boxes().empty());
}

// The longest line EXIT writes: 92 values as wide as the file holds them,
// each with its "@". A file up to a thousand times that (more values than the
// record, lines after the first) is read; a longer one is no settings file,
// and start-up says so and goes on with the defaults.
TEST_F(Alone, ASettingsFileIsReadUpToAThousandTimesTheLongestLine) {
    const std::size_t longestLine = 92 * std::string("-99999999.9999@").size();
    std::vector<double> values(kDefaults);
    values[13] = 2500;  // 14 STRAIGHT cutting speed
    const std::string line = line_of(values) + "\n";
    const std::string unreadable = "Unable to read Kelvor.cfg file \nIt is larger than any file of its kind can be.\n"
                                   "Initializing with default parameters\nEXIT will leave the file as it is";
    for (std::size_t size : {1000 * longestLine, 1000 * longestLine + 1}) {
        SCOPED_TRACE(size);
        put_config(line + std::string(size - line.size(), 'x'));
        const auto notices = settings::read_config_file();
        if (size == 1000 * longestLine) {
            EXPECT_TRUE(notices.empty());
            EXPECT_DOUBLE_EQ(settings::element(14), 2500);
        } else {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].text, unreadable);
            EXPECT_EQ(notices[0].style, 0x2010);
            EXPECT_EQ(settings::configRecord, std::vector<double>(kDefaults.begin(), kDefaults.end()));
        }
    }
}

TEST_F(Alone, AFailedWriteComesBackAsTheSaveErrorAndNoBoxIsShown) {
    std::filesystem::create_directories(config_file() / "inner");
    const settings::ConfigWrite failure = settings::write_config_file(settings::kConfigPath, {1, 2, 3});
    EXPECT_FALSE(failure.written);
    ASSERT_TRUE(failure.notice.has_value());
    EXPECT_EQ(failure.notice->text, "Save File Error\nIt is a folder, not a file.");
    EXPECT_EQ(failure.notice->title, "Unable to create the file C:\\kelvor\\kelvor.cfg");
    EXPECT_EQ(failure.notice->style, 0x2010);
    EXPECT_TRUE(boxes().empty());

    std::filesystem::remove_all(config_file());
    const settings::ConfigWrite done = settings::write_config_file(settings::kConfigPath, {1, 2, 3});
    EXPECT_TRUE(done.written);
    EXPECT_FALSE(done.notice.has_value());
    EXPECT_EQ(slurp(config_file()), "1.0000@2.0000@3.0000@");
}

TEST(CheckNumberText, PlainPositiveNumbersTheElementCanUse) {
    using settings::EntryStatus;
    const struct {
        const char* text;
        int element;
        EntryStatus status;
        double value;
    } cases[] = {
        {"", 0, EntryStatus::Empty, 0},
        {"25", 0, EntryStatus::Accepted, 25},
        {"2.5.1", 0, EntryStatus::Accepted, 2.5},
        {"5/2", 0, EntryStatus::Accepted, 5},
        {".5", 0, EntryStatus::Refused, 0},
        {"-5", 0, EntryStatus::Refused, 0},
        {"5 ", 0, EntryStatus::Refused, 0},
        {"0.000", 0, EntryStatus::Refused, 0},
        {"1000000000", 0, EntryStatus::Refused, 0},                 // too long for the file
        {"0.005", settings::kElemGridSpacing, EntryStatus::Refused, 0},  // below 0.01 mm
        {"0.005", 0, EntryStatus::Accepted, 0.005},
        {"200000", settings::kElemBlockLengthX, EntryStatus::Refused, 0},  // over 100 m
        {"0.5", settings::kElemHeadRotationSpeed, EntryStatus::Refused, 0},  // below 1 mm/min
        {"1", settings::kElemHeadRotationSpeed, EntryStatus::Accepted, 1},
        {"0.00004", settings::kElemSnapSize, EntryStatus::Refused, 0},  // the file would hold 0.0000
        {"0.0001", settings::kElemSnapSize, EntryStatus::Accepted, 0.0001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const settings::NumberEntry e = settings::check_number_text(c.text, c.element);
        EXPECT_EQ(e.status, c.status);
        EXPECT_DOUBLE_EQ(e.value, c.value);
    }
}

TEST(RecordElements, ReadingNeverChangesTheRecord) {
    settings::reset_settings_state();  // a record not read yet is empty
    EXPECT_DOUBLE_EQ(settings::element(settings::kElemSnapSize), 0);
    EXPECT_DOUBLE_EQ(settings::element(0), 0);
    EXPECT_TRUE(settings::configRecord.empty());
    // Only the file decides the record's length: a write beyond it is dropped.
    settings::configRecord.assign(3, 1.0);
    settings::set_element(3, 2.5);
    settings::set_element(4, 9);
    settings::set_element(0, 9);
    EXPECT_EQ(settings::configRecord, (settings::ConfigRecord{1, 1, 2.5}));
    EXPECT_DOUBLE_EQ(settings::element(3), 2.5);
    EXPECT_DOUBLE_EQ(settings::element(4), 0);
    EXPECT_EQ(settings::configRecord.size(), 3u);
}

TEST(RecordElements, WholeNumbersAreTruncatedTowardZero) {
    const std::pair<double, int> cases[] = {
        {1, 1}, {1.9, 1}, {0.5, 0}, {-0.5, 0}, {-2.9, -2}, {4e9, 0}, {-4e9, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (auto [v, whole] : cases) EXPECT_EQ(settings::whole_number(v), whole) << v;
}

TEST(TakeElementText, OnlyAValueTheElementCanUseIsStored) {
    settings::reset_settings_state();
    settings::configRecord.assign(settings::kRecordSize, 0.0);
    settings::set_element(settings::kElemStraightSpeed, 2700);
    settings::set_element(settings::kElemPauseMs, 600);
    EXPECT_TRUE(settings::take_element_text(settings::kElemStraightSpeed, "3100 mm"));
    EXPECT_DOUBLE_EQ(settings::element(settings::kElemStraightSpeed), 3100);
    for (const char* refused : {"0.5", "abc", ""}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(settings::take_element_text(settings::kElemStraightSpeed, refused));
        EXPECT_DOUBLE_EQ(settings::element(settings::kElemStraightSpeed), 3100);
    }
    EXPECT_FALSE(settings::take_element_text(settings::kElemPauseMs, "-1"));
    EXPECT_TRUE(settings::take_element_text(settings::kElemPauseMs, "0"));
    EXPECT_DOUBLE_EQ(settings::element(settings::kElemPauseMs), 0);
}

TEST(ScaleCodes, TextsAndCodesOfThePrecisionAndTheMode) {
    EXPECT_EQ(settings::scale_precision_code("medium"), 2);
    EXPECT_EQ(settings::scale_precision_code("Medium"), 0);
    EXPECT_EQ(settings::scale_mode_code("1D V"), 3);
    EXPECT_EQ(settings::scale_mode_code("1D"), 0);
    EXPECT_STREQ(settings::scale_precision_text(3), "high");
    EXPECT_STREQ(settings::scale_mode_text(1), "2D");
    EXPECT_EQ(settings::scale_precision_text(2.5), nullptr);
    EXPECT_EQ(settings::scale_mode_text(4), nullptr);

    settings::reset_settings_state();
    settings::set_scale_precision(3);
    EXPECT_DOUBLE_EQ(settings::scaleUpFactor, 1.0001);
    EXPECT_DOUBLE_EQ(settings::scaleDownFactor, 0.9999);
    settings::set_scale_precision(0);  // no code: nothing changes
    EXPECT_EQ(settings::scalePrecision, 3);
}
