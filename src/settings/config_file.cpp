// The configuration file: one line of numbers, each "%1.4f" and "@".
#include "settings/settings.h"

#include "platform/numtext.h"
#include "platform/platform.h"

#include <cmath>
#include <limits>

namespace settings {

namespace {

constexpr size_t kMaxTokenChars = 14;
// The longest settings file EXIT writes is the record with every value at
// its widest, each followed by its "@". A file is read up to a thousand times
// that, room enough for values beyond the record's and for lines after the
// first that nobody reads; a longer one cannot be a settings file, and
// reading it would only keep the start waiting or take the memory.
constexpr std::size_t kMaxConfigFileBytes = std::size_t(kRecordSize) * (kMaxTokenChars + 1) * 1000;
// The place of a token that is no number: it takes its element's default.
constexpr double kUnreadableToken = std::numeric_limits<double>::quiet_NaN();

// The characters a token keeps: "+" to "9" in character code.
bool is_token_char(char c) { return c >= '+' && c <= '9'; }
// Blanks, tabs, line ends and the other control characters: nothing an
// operator would take for a value.
bool is_blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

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
    bool held = false;  // a character other than a blank since the last "@"
    std::size_t unreadable = 0;
    for (char c : line) {
        if (c == '$') break;
        if (is_token_char(c)) {
            if (token.size() < kMaxTokenChars) token += c;
            else tooLong = true;
        }
        if (c != '@') {
            held = held || !is_blank(c);
            continue;
        }
        // Nothing between two terminators is a value missing, not one that
        // cannot be read: every later value would move one element down.
        if (!held) return LineStatus::Damaged;
        // A token that holds something but is no number ("nan" and "inf"
        // leave it empty, a sign alone, too long) costs only its own element.
        const platform::Parsed p = platform::object_from_text(token);
        const bool readable = !tooLong && p.status == 0;
        record.push_back(readable ? p.value : kUnreadableToken);
        if (!readable) ++unreadable;
        token.clear();
        tooLong = false;
        held = false;
    }
    // Something after the last terminator is a value that lost its "@".
    if (held) return LineStatus::Damaged;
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

std::optional<double> as_written(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const std::string text = platform::fmt("%1.4f", value);
    if (text.size() > kMaxTokenChars) return std::nullopt;
    return platform::object_from_text(text).value;
}

bool fits_config_file(double value) { return as_written(value).has_value(); }

ConfigNotice read_config_text(std::string_view contents, ConfigRecord& record,
                              std::vector<ReplacedElement>* replaced) {
    if (replaced) replaced->clear();
    // A line with fewer values than the record (an empty file among them) has
    // lost a terminator or a value somewhere, so no value can be trusted to
    // stand in its own element.
    if (parse_config_line(first_line(contents), record) == LineStatus::Damaged ||
        record.size() < static_cast<size_t>(kRecordSize)) {
        parse_config_line(defaultConfigLine, record);
        return ConfigNotice::Damaged;
    }
    // The file holds four decimals: a value with more (typed into the file by
    // hand) is read as EXIT will write it, so this run and the next one work
    // with the same record.
    for (double& v : record)
        if (const std::optional<double> w = as_written(v)) v = *w;
    // A value EXIT could not write back would make the next start throw the
    // whole file away; one the view or the curves cannot work with would stall
    // them. Either takes its default.
    std::vector<ReplacedElement> unusable = replace_unusable(record);
    if (replaced) *replaced = std::move(unusable);
    return ConfigNotice::None;
}

std::vector<platform::Message> read_config_file() {
    std::vector<platform::Message> notices;
    configPath = kConfigPath;
    configFileState = ConfigFileState::Whole;
    configReadFailure.clear();
    std::string contents, reason;
    if (!platform::read_file(configPath, contents, &reason, kMaxConfigFileBytes)) {
        if (reason == platform::kNoSuchFile) {
            notices.push_back({kMissingFileText, kMissingFileTitle, platform::kStyleError});
        } else {
            // The file is there: EXIT must not put the defaults in its place.
            configFileState = ConfigFileState::Unreadable;
            configReadFailure = reason;
            notices.push_back({kUnreadableFileText + reason + kUnreadableFileEnd, kMissingFileTitle,
                               platform::kStyleError});
        }
        contents = defaultConfigLine;
    }
    std::vector<ReplacedElement> replaced;
    if (read_config_text(contents, configRecord, &replaced) == ConfigNotice::Damaged) {
        configFileState = ConfigFileState::Damaged;
        notices.push_back({kDamagedFileText + kDamagedFileKept, kDamagedFileTitle, platform::kStylePlain});
    }
    if (!replaced.empty()) {
        // The operator's values are in the file still: EXIT must not write
        // the defaults over them without a copy.
        configFileState = ConfigFileState::Replaced;
        notices.push_back(
            {unusable_settings_text(replaced) + kUnusableFileKept, kMissingFileTitle, platform::kStyleNotice});
    }
    return notices;
}

namespace {

platform::Message not_saved(const std::string& path, const std::string& why) {
    return {why + kNotSavedText, kSaveErrorTitlePrefix + path, platform::kStyleError};
}

// What EXIT says of a file it keeps, by why it keeps it.
struct KeptTexts {
    const std::string& kept;
    const std::string& notKept;
};
KeptTexts kept_texts(ConfigFileState state) {
    if (state == ConfigFileState::Replaced) return {kKeptUnusableText, kNotKeptUnusableText};
    return {kKeptDamagedText, kNotKeptDamagedText};
}

// Keeps the file at `path` as path.bad (`kept` tells whether there was one
// to keep). What stops that comes back.
std::optional<platform::Message> keep_old_file(const std::string& path, const KeptTexts& texts, bool& kept) {
    const std::string bad = path + kKeptFileSuffix;
    std::string old, reason;
    kept = false;
    if (!platform::read_file(path, old, &reason, kMaxConfigFileBytes)) {
        if (reason == platform::kNoSuchFile) return std::nullopt;  // gone since: nothing to keep
        return not_saved(path, texts.notKept + bad + "\n" + reason);
    }
    if (!platform::write_file(bad, old, &reason)) return not_saved(path, texts.notKept + bad + "\n" + reason);
    kept = true;
    return std::nullopt;
}

}  // namespace

ConfigWrite write_config_file(const std::string& path, const ConfigRecord& record) {
    const bool readFile = path == configPath;
    if (readFile && configFileState == ConfigFileState::Unreadable)
        return {false, not_saved(path, kNotSavedUnreadableText + configReadFailure)};
    const KeptTexts texts = kept_texts(configFileState);
    bool kept = false;
    if (readFile && (configFileState == ConfigFileState::Damaged || configFileState == ConfigFileState::Replaced))
        if (auto refusal = keep_old_file(path, texts, kept)) return {false, refusal};
    if (std::string reason; !platform::write_file(path, format_config_line(record), &reason))
        return {false, platform::Message{kSaveErrorText + "\n" + reason, kSaveErrorTitlePrefix + path,
                                         platform::kStyleError}};
    if (readFile) configFileState = ConfigFileState::Whole;
    if (!kept) return {true, std::nullopt};
    return {true, platform::Message{texts.kept + path + kKeptFileSuffix, kMissingFileTitle, platform::kStyleNotice}};
}

}  // namespace settings
