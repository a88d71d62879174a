#include "platform/numtext.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace platform {

Parsed object_from_text(std::string_view text, size_t* end) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    if (i == text.size()) return {-1, 0.0};
    size_t start = i;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || negative) ++i;
    // The digits are gathered as one whole number as they are passed over.
    uint64_t whole = 0;
    size_t digits = 0, after = 0;
    const auto take_digits = [&] {
        const size_t from = i;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            whole = whole * 10 + static_cast<uint64_t>(text[i] - '0');  // wraps beyond 19 digits: not used then
        return i - from;
    };
    digits = take_digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        after = take_digits();
        digits += after;
    }
    if (digits == 0) return {1, 0.0};
    size_t past = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) { ++j; ++expDigits; }
        if (expDigits > 0) past = j;
    }
    if (past == i && digits <= static_cast<size_t>(kExactDecimalDigits)) {
        // Without an exponent and with this few digits: the double nearest
        // the decimal, what from_chars gives, read without its general
        // conversion.
        if (end) *end = past;
        return {0, exact_decimal(whole, static_cast<int>(after), negative)};
    }
    std::string_view num = text.substr(start, past - start);
    if (!num.empty() && num[0] == '+') num.remove_prefix(1);
    double value = 0.0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow; strtod under the C locale gives +-inf or 0.
        std::string copy(num);
        locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
        value = strtod_l(copy.c_str(), nullptr, c);
        freelocale(c);
    } else if (res.ec != std::errc()) {
        return {1, 0.0};
    }
    if (end) *end = past;
    return {0, value};
}

namespace {
// Runs snprintf under the C locale for this thread only.
template <typename... Args>
std::string c_printf(std::string_view format, Args... args) {
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    locale_t old = uselocale(c);
    std::string f(format);
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, f.c_str(), args...);
    std::string out;
    if (n >= 0 && n < static_cast<int>(sizeof buf)) {
        out.assign(buf, n);
    } else if (n >= 0) {
        out.resize(n + 1);
        std::snprintf(out.data(), out.size(), f.c_str(), args...);
        out.resize(n);
    }
    uselocale(old);
    return out;
}

bool is_integer_format(std::string_view format) {
    size_t p = format.find('%');
    while (p != std::string_view::npos && p + 1 < format.size()) {
        size_t q = p + 1;
        if (format[q] == '%') { p = format.find('%', q + 1); continue; }
        while (q < format.size() && std::string_view("-+ #0123456789.l").find(format[q]) != std::string_view::npos) ++q;
        return q < format.size() && (format[q] == 'd' || format[q] == 'i' || format[q] == 'x' || format[q] == 'X');
    }
    return false;
}

// Rewrites %d / %i conversions to %lld so a long long can be passed.
std::string widen_int(std::string_view format) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        out += format[i];
        if (format[i] != '%') continue;
        size_t q = i + 1;
        if (q < format.size() && format[q] == '%') { out += '%'; i = q; continue; }
        while (q < format.size() && std::string_view("-+ #0123456789.").find(format[q]) != std::string_view::npos) out += format[q++];
        while (q < format.size() && format[q] == 'l') ++q;
        if (q < format.size() && std::string_view("dixX").find(format[q]) != std::string_view::npos) out += "ll";
        i = q - 1;
    }
    return out;
}
}  // namespace

// A double as an integer conversion takes it: cut toward zero, NaN as 0 and
// values beyond the range held at its ends (a plain cast would be undefined).
static long long to_integer(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2233720368547758e18) return std::numeric_limits<long long>::max();
    if (value <= -9.2233720368547758e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

std::string fmt(std::string_view format, double value) {
    if (is_integer_format(format)) return c_printf(widen_int(format), to_integer(value));
    return c_printf(format, value);
}

std::string fmt(std::string_view format, long long value) {
    if (is_integer_format(format)) return c_printf(widen_int(format), value);
    return c_printf(format, static_cast<double>(value));
}

char* put_fixed3(char* first, char* last, double v) {
    // Below 2^40 thousandths, a * 1000 lies within 2^-14 of the exact
    // thousandfold: the nearest whole number to it is the exact value's
    // rounded thousandths, unless it lies so near a half that the error could
    // cross it, which the general conversion (exact, halves to even as printf
    // rounds) decides. Not-a-number and the infinities take that way too.
    constexpr double kFastBelow = 1099511627776.0 / 1000;
    const double a = std::fabs(v);
    if (a < kFastBelow) {
        const double scaled = a * 1000;
        const long long whole = static_cast<long long>(scaled);
        const double fraction = scaled - static_cast<double>(whole);  // exact
        if (std::fabs(fraction - 0.5) > 1.0 / 4096) {
            const long long thousandths = whole + (fraction > 0.5 ? 1 : 0);
            char* p = first;
            if (std::signbit(v)) *p++ = '-';  // as printf: "-0.000" for a negative that rounds to 0
            p = std::to_chars(p, last, thousandths / 1000).ptr;
            const int decimals = static_cast<int>(thousandths % 1000);
            p[0] = '.';
            p[1] = static_cast<char>('0' + decimals / 100);
            p[2] = static_cast<char>('0' + decimals / 10 % 10);
            p[3] = static_cast<char>('0' + decimals % 10);
            return p + 4;
        }
    }
    return std::to_chars(first, last, v, std::chars_format::fixed, 3).ptr;
}

std::string fmt(std::string_view format, double a, double b) {
    // Each conversion decides its own type.
    size_t p = format.find('%');
    while (p != std::string_view::npos && p + 1 < format.size() && format[p + 1] == '%') p = format.find('%', p + 2);
    size_t second = p == std::string_view::npos ? p : format.find('%', p + 1);
    if (second == std::string_view::npos) return fmt(format, a);
    return fmt(format.substr(0, second), a) + fmt(format.substr(second), b);
}

}  // namespace platform
