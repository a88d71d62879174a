// Checking the numbers the operator types for the settings record.
#include "settings/settings.h"

#include "platform/numtext.h"

namespace settings {

namespace {

// Only "." to "9" in character code: ".", "/" and the digits.
bool plain_number_text(std::string_view text) {
    if (text.front() == '.') return false;
    for (char c : text)
        if (c < '.' || c > '9') return false;
    return true;
}

}  // namespace

NumberEntry check_number_text(std::string_view text, int element) {
    if (text.empty()) return {EntryStatus::Empty, 0};
    if (!plain_number_text(text)) return {EntryStatus::Refused, 0};
    const double v = platform::object_from_text(text).value;
    // A value the configuration file could not hold would make the next start
    // throw the whole file away, and one the element cannot be used with would
    // be replaced at the next start: both are refused here.
    if (v == 0 || !fits_config_file(v) || (element && !usable_element(element, v)))
        return {EntryStatus::Refused, 0};
    return {EntryStatus::Accepted, v};
}

std::optional<double> element_from_text(int k, std::string_view text) {
    const platform::Parsed p = platform::object_from_text(text);
    if (p.status != 0 || !usable_element(k, p.value)) return std::nullopt;
    return p.value;
}

bool take_element_text(int k, std::string_view text) {
    const std::optional<double> v = element_from_text(k, text);
    if (v) set_element(k, *v);
    return v.has_value();
}

}  // namespace settings
