// The configuration file read with its notices shown as boxes, written
// through a temporary file with the box of a failed write, and independent of
// the locale.
#include "settings/settings_fixture.h"
#include "platform/test_api.h"
#include "support/full_disk.h"
#include "windows/config_notices.h"

#include <clocale>
#include <cmath>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace settings_test;
using settings::ConfigRecord;

namespace {

// How the notice of values the program cannot use ends: where EXIT keeps the file.
const std::string kKeptOldFile = "\n\nEXIT keeps the old file as kelvor.cfg.bad before saving the settings";

void expect_boxes(const std::vector<platform::test::Box>& got, const std::string& text,
                  const std::string& title, int style, size_t count = 1) {
    ASSERT_EQ(got.size(), count);
    for (const auto& b : got) {
        EXPECT_EQ(b.text, text);
        EXPECT_EQ(b.title, title);
        EXPECT_EQ(b.style, style);
    }
}

}  // namespace

using ReadConfig = SettingsFixture;

TEST_F(ReadConfig, MissingFileGivesDefaultsWithTheNotice) {
    settings::configPath = "somewhere else";
    windows::read_config_file_and_show_notices();
    EXPECT_EQ(settings::configPath, "C:\\kelvor\\kelvor.cfg");
    EXPECT_EQ(settings::configRecord, ConfigRecord(kDefaults.begin(), kDefaults.end()));
    expect_boxes(boxes(),
                 "Unable to find Kelvor.cfg file \nInitializing with default parameters",
                 " Caution                                  ", 0x2010);
    EXPECT_EQ(settings::kMissingFileTitle.size(), 8u + 34u);
}

TEST_F(ReadConfig, OneUnreadableTokenCostsOnlyItsElement) {
    // The defaults with two elements of the operator's own (14 and 55), and
    // element 15 spoilt: only element 15 takes its default, the notice names
    // it, and EXIT writes the operator's values back.
    const std::string bad[] = {"nan", "inf", "-", "/5.0000", "1000000000.0000", "1234567890123456"};
    for (const std::string& token : bad) {
        SCOPED_TRACE("token \"" + token + "\"");
        platform::test::clear_boxes();
        std::vector<std::string> tokens = default_tokens();
        tokens[13] = "2500.0000";
        tokens[54] = "25.0000";
        tokens[14] = token;
        put_config(line_of_tokens(tokens));
        windows::read_config_file_and_show_notices();

        std::vector<double> want(kDefaults);
        want[13] = 2500;
        want[54] = 25;
        EXPECT_EQ(settings::configRecord, ConfigRecord(want.begin(), want.end()));
        expect_boxes(boxes(),
                     settings::kUnusableFileText + "\n  15 CURVED cutting speed [mm/min]: ?\n" +
                         settings::kUnusableFileEnd + kKeptOldFile,
                     settings::kMissingFileTitle, 0x2030);
        ASSERT_TRUE(windows::write_config_file_and_show_notice(settings::configPath, settings::configRecord));
        EXPECT_EQ(slurp(config_file()), line_of(want));
    }
}

// The damaged-file box: its own words, and where EXIT keeps the file.
const std::string kDamagedBox = std::string(19, ' ') + "W A R N N I N G  ! \n\n" + std::string(14, ' ') +
                                "Configuration file demaged \n\n" +
                                "System will be initialized with default parameters\n\n"
                                "EXIT keeps the damaged file as kelvor.cfg.bad before saving the settings";

TEST_F(ReadConfig, ALineWithoutOneNumberGivesDefaultsWithTheWarning) {
    const std::string damaged[] = {"@", "nan@inf@", "-@/5.0000@", "1000000000.0000@12345678901234567@"};
    for (const std::string& contents : damaged) {
        SCOPED_TRACE(contents);
        platform::test::clear_boxes();
        put_config(contents);
        windows::read_config_file_and_show_notices();
        EXPECT_EQ(settings::configRecord, ConfigRecord(kDefaults.begin(), kDefaults.end()));
        expect_boxes(boxes(), kDamagedBox, "  KELVOR.,        Error initializing  ", 0);
        EXPECT_EQ(settings::configPath, "C:\\kelvor\\kelvor.cfg");
    }
}

TEST_F(ReadConfig, ALineWhoseValuesAreNotInPlaceIsDamaged) {
    // The operator's own straight speed (14), curved speed (15), grid (55) and
    // block (89 to 91), then one terminator too many or too few: read as it
    // stands, every value after the fault would move one element.
    std::vector<std::string> tokens = default_tokens();
    tokens[13] = "2500.0000";
    tokens[14] = "1500.0000";
    tokens[54] = "25.0000";
    tokens[88] = "60.0000";
    tokens[89] = "1800.0000";
    tokens[90] = "900.0000";
    const std::string whole = line_of_tokens(tokens);
    const size_t after14 = whole.find("2500.0000@") + 10;
    struct Case { const char* name; std::string contents; };
    const Case cases[] = {
        {"@@ after element 14", whole.substr(0, after14) + "@" + whole.substr(after14)},
        {"the @ after element 14 deleted", whole.substr(0, after14 - 1) + whole.substr(after14)},
        {"the @ after element 1 deleted", whole.substr(0, 9) + whole.substr(10)},
        // "0.00000.0000" still starts with a number: only the count shows it.
        {"the @ between elements 4 and 5 deleted", whole.substr(0, 35) + whole.substr(36)},
        {"one @ too many at the end", whole + "@"},
        {"one @ too many at the start", "@" + whole},
        {"only blanks between two @", whole.substr(0, after14) + "  @" + whole.substr(after14)},
        {"the last @ deleted", whole.substr(0, whole.size() - 1)},
        {"element 92 missing", whole.substr(0, whole.rfind('@', whole.size() - 2) + 1)},
        {"a value after the last @ without its own", whole + "7.0000"},
        {"an empty file", ""},
        {"an empty first line", "\n" + whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::clear_boxes();
        put_config(c.contents);
        windows::read_config_file_and_show_notices();
        EXPECT_EQ(settings::configRecord, ConfigRecord(kDefaults.begin(), kDefaults.end()));
        expect_boxes(boxes(), kDamagedBox, "  KELVOR.,        Error initializing  ", 0);
        EXPECT_EQ(settings::configFileState, settings::ConfigFileState::Damaged);
    }
    // The same values with every terminator in place are read as they stand.
    platform::test::clear_boxes();
    put_config(whole);
    windows::read_config_file_and_show_notices();
    EXPECT_TRUE(boxes().empty());
    EXPECT_DOUBLE_EQ(settings::element(14), 2500);
    EXPECT_DOUBLE_EQ(settings::element(15), 1500);
    EXPECT_DOUBLE_EQ(settings::element(89), 60);
    EXPECT_DOUBLE_EQ(settings::element(91), 900);
    EXPECT_EQ(settings::configFileState, settings::ConfigFileState::Whole);
}

TEST_F(ReadConfig, OnlyTheFirstLineCountsWhateverItsEnd) {
    std::vector<double> values(kDefaults);
    values[13] = 3.5;
    values[54] = 3.5;
    const std::string line = line_of(values);
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        platform::test::clear_boxes();
        put_config(line + end + "1@@2@ a damaged second line\n");
        windows::read_config_file_and_show_notices();
        EXPECT_EQ(settings::configRecord, ConfigRecord(values.begin(), values.end()));
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(ReadConfig, ExtraValuesAreKeptAndWrittenBack) {
    std::vector<double> values(kDefaults);
    values.push_back(-12.5);
    put_config(line_of(values));
    windows::read_config_file_and_show_notices();
    ASSERT_EQ(settings::configRecord.size(), 93u);
    EXPECT_DOUBLE_EQ(settings::configRecord[92], -12.5);
    ASSERT_TRUE(windows::write_config_file_and_show_notice(settings::configPath, settings::configRecord));
    EXPECT_EQ(slurp(config_file()), line_of(values));
}

TEST_F(ReadConfig, ValuesTheProgramCannotUseTakeTheirDefaultsAndAreNamed) {
    // Each line holds the defaults with one element changed (a 93rd element
    // where the element number is 93).
    struct Case { int element; std::string token; bool usable; const char* named; };
    const Case cases[] = {
        {5, "12345678901234", false, "\n  5: 12345678901234.0000"},  // EXIT could not write it back
        {14, "1000000000", false, "\n  14 STRAIGHT cutting speed [mm/min]: 1000000000.0000"},
        {90, "999999999", false, "\n  90 Length X: 999999999.0000"},  // no screen draws that block
        {91, "0", false, "\n  91 Height Y: 0.0000"},
        {89, "-200000", false, "\n  89 Start position: -200000.0000"},
        {55, "0.0001", false, "\n  55 Grid spacing: 0.0001"},
        {56, "0", false, "\n  56 Major lines every: 0.0000"},
        {50, "0", false, "\n  50 Curve angle: 0.0000"},
        {40, "-1", false, "\n  40 zoom: -1.0000"},
        {93, "99999999999", false, "\n  93: 99999999999.0000"},
        {90, "100000", true, nullptr},  // the largest block
        {55, "0.01", true, nullptr},    // the finest grid
        {89, "-5", true, nullptr},
        // Feeds no machine can run, and choices outside their lists.
        {14, "-2700", false, "\n  14 STRAIGHT cutting speed [mm/min]: -2700.0000"},
        {15, "-1700", false, "\n  15 CURVED cutting speed [mm/min]: -1700.0000"},
        {16, "-600", false, "\n  16 HEAD rotation speed [mm/min]: -600.0000"},
        {14, "0", false, "\n  14 STRAIGHT cutting speed [mm/min]: 0.0000"},
        {15, "0.5", false, "\n  15 CURVED cutting speed [mm/min]: 0.5000"},  // F0 in the program
        {21, "-1", false, "\n  21 Pause (mSec): -1.0000"},
        {51, "99", false, "\n  51 Machine type: 99.0000"},
        {51, "0", false, "\n  51 Machine type: 0.0000"},
        {51, "2.5", false, "\n  51 Machine type: 2.5000"},
        {23, "4", false, "\n  23 SCALE precision: 4.0000"},
        {24, "99", false, "\n  24 SCALE mode: 99.0000"},
        {14, "1", true, nullptr},       // the slowest speed
        {21, "0", true, nullptr},       // no pause
        {51, "4", true, nullptr},
        {23, "1", true, nullptr},
        {24, "3", true, nullptr},
        // Lengths and angles no cutting can have: a threshold below 0 would
        // cut every move at the straight speed, a trigger angle below 0 pause
        // at every arc point; a turn between two directions is at most 180.
        {17, "-5", false, "\n  17 STRAIGHT speed threshold [mm]: -5.0000"},
        {18, "-5", false, "\n  18 INTERPOLATION limit degree [deg]: -5.0000"},
        {22, "-5", false, "\n  22 Angle to trigger pause insertion: -5.0000"},
        {18, "180.0001", false, "\n  18 INTERPOLATION limit degree [deg]: 180.0001"},
        {22, "181", false, "\n  22 Angle to trigger pause insertion: 181.0000"},
        {17, "0", true, nullptr},       // every move at the straight speed
        {18, "0", true, nullptr},
        {18, "180", true, nullptr},
        {22, "0", true, nullptr},
        {22, "180", true, nullptr},
        // A fillet, a snap and a curve step need a size; major grid lines are counted.
        {26, "0", false, "\n  26 Fillet Radius: 0.0000"},
        {26, "-5", false, "\n  26 Fillet Radius: -5.0000"},
        {26, "0.0001", true, nullptr},
        {58, "0", false, "\n  58 ACTUAL SNAP SIZE: 0.0000"},
        {58, "-5", false, "\n  58 ACTUAL SNAP SIZE: -5.0000"},
        {58, "100000.0001", false, "\n  58 ACTUAL SNAP SIZE: 100000.0001"},
        {58, "0.0001", true, nullptr},
        {58, "100000", true, nullptr},
        {50, "360.0001", false, "\n  50 Curve angle: 360.0001"},
        {50, "0.0099", false, "\n  50 Curve angle: 0.0099"},
        {50, "360", true, nullptr},
        {50, "0.01", true, nullptr},
        {56, "2.5", false, "\n  56 Major lines every: 2.5000"},
        {56, "1", true, nullptr},
        {40, "0.00004", false, "\n  40 zoom: 0.0000"},  // 0 once the file has rounded it
        {40, "400", true, nullptr},  // F4 on a drawing of a few millimetres
        // A view origin off the screen, switches and elements nothing reads take any value.
        {52, "-5", true, nullptr},
        {53, "999999999", true, nullptr},
        {19, "-5", true, nullptr},
        {92, "7", true, nullptr},
        {1, "-5", true, nullptr},
        {75, "-100", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token + " in " + std::to_string(c.element));
        platform::test::clear_boxes();
        std::vector<std::string> tokens = default_tokens();
        if (c.element == 93) tokens.push_back(c.token);
        else tokens[size_t(c.element - 1)] = c.token;
        put_config(line_of_tokens(tokens));
        windows::read_config_file_and_show_notices();
        const size_t k = size_t(c.element - 1);
        ASSERT_GT(settings::configRecord.size(), k);
        if (c.usable) {
            EXPECT_TRUE(boxes().empty());
            EXPECT_DOUBLE_EQ(settings::configRecord[k], std::stod(c.token));
            continue;
        }
        EXPECT_DOUBLE_EQ(settings::configRecord[k], c.element == 93 ? 0.0 : kDefaults[k]);
        expect_boxes(boxes(),
                     settings::kUnusableFileText + c.named + "\n" + settings::kUnusableFileEnd + kKeptOldFile,
                     settings::kMissingFileTitle, 0x2030);
        // What EXIT writes of it is read back whole at the next start.
        ASSERT_TRUE(windows::write_config_file_and_show_notice(settings::configPath, settings::configRecord));
        platform::test::clear_boxes();
        const settings::ConfigRecord written = settings::configRecord;
        windows::read_config_file_and_show_notices();
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(settings::configRecord, written);
    }
}

TEST_F(ReadConfig, EveryUnusableElementIsNamedInOneNotice) {
    std::vector<double> values(kDefaults);
    values[54] = 0.0001;  // 55
    values[89] = 5e8;     // 90
    put_config(line_of(values));
    windows::read_config_file_and_show_notices();
    expect_boxes(boxes(),
                 settings::kUnusableFileText + "\n  55 Grid spacing: 0.0001\n  90 Length X: 500000000.0000\n" +
                     settings::kUnusableFileEnd + kKeptOldFile,
                 settings::kMissingFileTitle, 0x2030);
    EXPECT_DOUBLE_EQ(settings::element(55), 50);
    EXPECT_DOUBLE_EQ(settings::element(90), 2100);
}

using WriteConfig = SettingsFixture;

TEST_F(WriteConfig, DefaultRecordWritesTheDefaultLineAndReadsBack) {
    std::filesystem::remove_all(config_file().parent_path());  // the folder is created
    ConfigRecord defaults(kDefaults.begin(), kDefaults.end());
    ASSERT_TRUE(windows::write_config_file_and_show_notice(settings::kConfigPath, defaults));
    const std::string written = slurp(config_file());
    EXPECT_EQ(written.size(), 717u);
    EXPECT_EQ(written, settings::defaultConfigLine);
    EXPECT_TRUE(boxes().empty());

    windows::read_config_file_and_show_notices();
    EXPECT_EQ(settings::configRecord, defaults);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(WriteConfig, FailedWriteShowsTheBoxAndLeavesWhatWasThere) {
    // The file's place is taken by a folder: the rename cannot replace it.
    auto p = config_file();
    std::filesystem::create_directories(p / "inner");
    settings::configPath = settings::kConfigPath;
    EXPECT_FALSE(windows::write_config_file_and_show_notice(settings::configPath, {1, 2, 3}));
    expect_boxes(boxes(), "Save File Error\nIt is a folder, not a file.",
                 "Unable to create the file C:\\kelvor\\kelvor.cfg", 0x2010);
    EXPECT_TRUE(std::filesystem::is_directory(p / "inner"));
}

TEST_F(WriteConfig, FailedWriteKeepsTheOldFile) {
    put_config("old contents");
    const auto dir = config_file().parent_path();
    // Make the folder refuse new files: permissions for a normal user, the
    // immutable flag for root.
    bool locked = false;
    int fd = -1;
    if (geteuid() != 0) {
        locked = chmod(dir.c_str(), 0555) == 0;
    } else {
        fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            locked = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    if (!locked) {
        if (fd >= 0) close(fd);
        GTEST_SKIP() << "cannot make the folder read-only here";
    }
    const bool written = windows::write_config_file_and_show_notice(settings::kConfigPath, {1, 2, 3});
    if (geteuid() != 0) {
        chmod(dir.c_str(), 0755);
    } else {
        int flags = 0;
        ioctl(fd, FS_IOC_GETFLAGS, &flags);
        flags &= ~FS_IMMUTABLE_FL;
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
        close(fd);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(slurp(config_file()), "old contents");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Save File Error\nThere is no permission to write in its folder.");
}

TEST_F(WriteConfig, OnAFullDiskTheBoxIsShownAndTheOldFileStays) {
    testsupport::FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system here";
    const std::string file = disk.path("kelvor.cfg").string();
    { std::ofstream(file) << settings::defaultConfigLine; }
    disk.fill();
    // 717 characters: far below a write buffer, so only the flush meets the full disk.
    ConfigRecord record(kDefaults.begin(), kDefaults.end());
    record[4] = 12.5;
    EXPECT_FALSE(windows::write_config_file_and_show_notice(file, record));
    expect_boxes(boxes(), "Save File Error\nThe disk is full.", "Unable to create the file " + file, 0x2010);
    EXPECT_EQ(slurp(file), settings::defaultConfigLine);
}

TEST_F(WriteConfig, FileDoesNotDependOnTheLocale) {
    const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    std::string old = std::setlocale(LC_ALL, nullptr);
    const char* used = nullptr;
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name)) { used = name; break; }
    if (!used) GTEST_SKIP() << "no locale with a decimal comma is installed";

    ConfigRecord record(kDefaults.begin(), kDefaults.end());
    record[4] = -1234.5678;
    const bool written = windows::write_config_file_and_show_notice(settings::kConfigPath, record);
    const std::string text = slurp(config_file());
    windows::read_config_file_and_show_notices();
    const ConfigRecord back = settings::configRecord;
    std::setlocale(LC_ALL, old.c_str());

    ASSERT_TRUE(written) << used;
    EXPECT_EQ(text, line_of(std::vector<double>(record.begin(), record.end())));
    EXPECT_EQ(text.find(','), std::string::npos);
    EXPECT_EQ(back, record);
    EXPECT_TRUE(boxes().empty());
}
