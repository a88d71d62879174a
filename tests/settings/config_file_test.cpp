// The configuration file's text: the default line, parsing and which values
// survive the file.
#include "settings_fixture.h"

#include <cmath>

using namespace settings_test;
using settings::ConfigRecord;
using settings::LineStatus;

TEST(DefaultLine, Holds92ValuesIn717CharactersAndRoundTrips) {
    ASSERT_EQ(kDefaults.size(), 92u);
    const std::string& line = settings::defaultConfigLine;
    EXPECT_EQ(line.size(), 717u);
    EXPECT_EQ(line.rfind("2000.0000@1000.0000@900.0000@", 0), 0u);
    EXPECT_TRUE(line.ends_with("1250.0000@1.0000@"));
    EXPECT_EQ(line, line_of(kDefaults));

    ConfigRecord r;
    ASSERT_EQ(settings::parse_config_line(line, r), LineStatus::Ok);
    EXPECT_EQ(r, ConfigRecord(kDefaults.begin(), kDefaults.end()));
    EXPECT_EQ(settings::format_config_line(r), line);
}

TEST(DefaultLine, EveryDefaultLiesWithinItsElementsRange) {
    for (size_t i = 0; i < kDefaults.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i + 1));
        EXPECT_TRUE(settings::usable_element(static_cast<int>(i) + 1, kDefaults[i]));
    }
    ConfigRecord r(kDefaults.begin(), kDefaults.end());
    EXPECT_TRUE(settings::replace_unusable(r).empty());
}

TEST(ParseConfigLine, TokensAndTerminators) {
    constexpr double kNo = NAN;  // a token that is no number keeps its place
    struct Case {
        const char* line;
        LineStatus status;
        std::vector<double> values;  // checked when the line is whole
    };
    const Case cases[] = {
        {"1@2@3@", LineStatus::Ok, {1, 2, 3}},
        {"1e5@", LineStatus::Ok, {15}},              // letters are skipped
        {"2 700.5@", LineStatus::Ok, {2700.5}},      // so are blanks
        {"1,5@", LineStatus::Ok, {1}},               // the number stops at the comma
        {"12-3@", LineStatus::Ok, {12}},
        {"-5.2500@+7.0000@", LineStatus::Ok, {-5.25, 7}},
        {"1@2@$3@", LineStatus::Ok, {1, 2}},        // "$" ends the line
        {"1@$@@@garbage", LineStatus::Ok, {1}},
        {"1@2@ \t\r\x1a", LineStatus::Ok, {1, 2}},  // blanks and control characters after the last "@"
        {"", LineStatus::Ok, {}},
        {"999999999.9999@", LineStatus::Ok, {999999999.9999}},  // 14 characters
        {"-99999999.9999@", LineStatus::Ok, {-99999999.9999}},
        // Tokens that hold something but are no number cost only their own element.
        {"1@nan@3@", LineStatus::Ok, {1, kNo, 3}},    // letters leave an empty token
        {"1@ inf @3@", LineStatus::Ok, {1, kNo, 3}},
        {"inf@2@", LineStatus::Ok, {kNo, 2}},
        {"1@-@", LineStatus::Ok, {1, kNo}},           // a lone sign
        {"/5@1@", LineStatus::Ok, {kNo, 1}},          // a slash before the digits
        {"1@1000000000.0000@", LineStatus::Ok, {1, kNo}},     // 15 characters
        {"1@1234567890123456@2@", LineStatus::Ok, {1, kNo, 2}},  // 16 characters
        // A value missing: every later one would stand one element too early.
        {"1@@2@", LineStatus::Damaged, {}},           // two terminators in a row
        {"1@2@@", LineStatus::Damaged, {}},           // one too many at the end
        {"@1@2@", LineStatus::Damaged, {}},           // one at the start
        {"1@ \t@2@", LineStatus::Damaged, {}},        // only blanks between them
        {"@", LineStatus::Damaged, {}},
        // A value that lost its terminator, at the end or before "$".
        {"1@2@3", LineStatus::Damaged, {}},
        {"1@2@123456789012345", LineStatus::Damaged, {}},
        {"1@2$3@", LineStatus::Damaged, {}},
        {"1@2@ end", LineStatus::Damaged, {}},
        // Not one number: no settings line at all.
        {"nan@inf@-@/5@", LineStatus::Damaged, {}},
        {"1000000000.0000@", LineStatus::Damaged, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ConfigRecord r{42};
        EXPECT_EQ(settings::parse_config_line(c.line, r), c.status);
        if (c.status != LineStatus::Ok) continue;
        ASSERT_EQ(r.size(), c.values.size());
        for (size_t i = 0; i < r.size(); ++i) {
            if (std::isnan(c.values[i])) EXPECT_TRUE(std::isnan(r[i])) << "element " << i + 1;
            else EXPECT_DOUBLE_EQ(r[i], c.values[i]);
        }
    }
}

TEST(FitsConfigFile, OnlyValuesThatReadBack) {
    struct Case { double v; bool fits; };
    const Case cases[] = {
        {0, true},
        {999999999.9999, true},
        {999999999.99999, false},  // rounds up to ten digits
        {1e9, false},
        {-99999999.9999, true},
        {-1e8, false},
        {INFINITY, false},
        {-INFINITY, false},
        {NAN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(settings::fits_config_file(c.v), c.fits);
        // Whatever fits is read back to four decimals.
        if (c.fits) {
            ConfigRecord r;
            ASSERT_EQ(settings::parse_config_line(settings::format_config_line({c.v}), r),
                      LineStatus::Ok);
            EXPECT_NEAR(r.at(0), c.v, 5e-5);
        }
    }
}

TEST(ReadConfigText, ValuesWithMoreDecimalsThanTheFileHoldsReadAsExitWritesThem) {
    // Hand-written values with five or more decimals: the record holds them as
    // the file form writes them back, so EXIT and the next start agree.
    const struct {
        const char* token;
        double value;
    } cases[] = {{"20.00242", 20.0024}, {"0.00625", 0.0063}, {"-1.23456", -1.2346}, {"7.5", 7.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        std::string line = settings::defaultConfigLine;
        line += std::string(c.token) + "@";
        settings::ConfigRecord record;
        ASSERT_EQ(settings::read_config_text(line, record), settings::ConfigNotice::None);
        ASSERT_EQ(record.size(), 93u);
        EXPECT_EQ(record[92], c.value);
        settings::ConfigRecord again;
        settings::read_config_text(settings::format_config_line(record), again);
        EXPECT_EQ(again, record);
    }
}
