// The configuration file: one line of numbers, each "%1.4f" and "@".
#include "settings/settings.h"

#include "platform/numtext.h"
#include "platform/platform.h"

#include <cmath>
#include <limits>

namespace settings {

namespace {

constexpr size_t kMaxTokenChars = 14;
// The place of a token that is no number: it takes its element's default.
constexpr double kUnreadableToken = std::numeric_limits<double>::quiet_NaN();

// The characters a token keeps: "+" to "9" in character code.
bool is_token_char(char c) { return c >= '+' && c <= '9'; }

// The file's first line; CR LF, LF and CR all end it.
std::string_view first_line(std::string_view text) {
    size_t end = text.find_first_of("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

}  // namespace

LineStatus parse_config_line(std::string_view line, ConfigRecord& record) {
    record.clear();
    std::string token;
    bool tooLong = false;
    std::size_t unreadable = 0;
    for (char c : line) {
        if (c == '$') break;
        if (is_token_char(c)) {
            if (token.size() < kMaxTokenChars) token += c;
            else tooLong = true;
        }
        if (c == '@') {
            // One token that is no number (empty, as "nan" or "inf" leave it,
            // a sign alone, too long) costs only its own element.
            const platform::Parsed p = platform::object_from_text(token);
            const bool readable = !tooLong && p.status == 0;
            record.push_back(readable ? p.value : kUnreadableToken);
            if (!readable) ++unreadable;
            token.clear();
            tooLong = false;
        }
    }
    return !record.empty() && unreadable == record.size() ? LineStatus::Damaged : LineStatus::Ok;
}

std::string format_config_line(const ConfigRecord& record) {
    std::string line;
    line.reserve(record.size() * 12);
    for (double v : record) {
        line += platform::fmt("%1.4f", v);
        line += '@';
    }
    return line;
}

bool fits_config_file(double value) {
    return std::isfinite(value) && platform::fmt("%1.4f", value).size() <= kMaxTokenChars;
}

ConfigNotice read_config_text(std::string_view contents, ConfigRecord& record,
                              std::vector<ReplacedElement>* replaced) {
    if (replaced) replaced->clear();
    if (parse_config_line(first_line(contents), record) == LineStatus::Damaged) {
        parse_config_line(defaultConfigLine, record);
        return ConfigNotice::Damaged;
    }
    // The file holds four decimals: a value with more (typed into the file by
    // hand) is read as EXIT will write it, so this run and the next one work
    // with the same record.
    for (double& v : record)
        if (fits_config_file(v)) v = platform::object_from_text(platform::fmt("%1.4f", v)).value;
    // A value EXIT could not write back would make the next start throw the
    // whole file away; one the view or the curves cannot work with would stall
    // them. Either takes its default.
    std::vector<ReplacedElement> unusable = replace_unusable(record);
    if (replaced) *replaced = std::move(unusable);
    // A line that is whole but short (an empty file among them): the rest of
    // the program reads all 92 elements, so the missing ones take their
    // defaults and the operator is told.
    if (record.size() < static_cast<size_t>(kRecordSize)) {
        ConfigRecord defaults;
        parse_config_line(defaultConfigLine, defaults);
        for (size_t i = record.size(); i < defaults.size(); ++i) record.push_back(defaults[i]);
        return ConfigNotice::Short;
    }
    return ConfigNotice::None;
}

std::vector<platform::Message> read_config_file() {
    std::vector<platform::Message> notices;
    configPath = kConfigPath;
    std::string contents;
    if (!platform::read_file(configPath, contents)) {
        notices.push_back({kMissingFileText, kMissingFileTitle, platform::kStyleError});
        contents = defaultConfigLine;
    }
    configLine = std::string(first_line(contents));
    std::vector<ReplacedElement> replaced;
    switch (read_config_text(contents, configRecord, &replaced)) {
    case ConfigNotice::Damaged:
        notices.push_back({kDamagedFileText, kDamagedFileTitle, platform::kStylePlain});
        break;
    case ConfigNotice::Short:
        notices.push_back({kShortFileText, kMissingFileTitle, platform::kStyleNotice});
        break;
    case ConfigNotice::None:
        break;
    }
    if (!replaced.empty())
        notices.push_back({unusable_settings_text(replaced), kMissingFileTitle, platform::kStyleNotice});
    return notices;
}

std::optional<platform::Message> write_config_file(const std::string& path, const ConfigRecord& record) {
    if (platform::write_file(path, format_config_line(record))) return std::nullopt;
    return platform::Message{kSaveErrorText, kSaveErrorTitlePrefix + path, platform::kStyleError};
}

}  // namespace settings
