// Locale-free conversion between numbers and text, shared by every subsystem.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct Parsed {
    int status;    // 0 success, -1 only blanks (or empty), 1 not a number
    double value;  // 0 on failure
};

// Up to this many digits, a decimal's digits taken as one whole number are
// an exact double (below 2^53), and so is every power of ten they may be
// divided by; a division is rounded correctly, so their quotient is the
// double nearest the decimal, what any correct parser gives.
inline constexpr int kExactDecimalDigits = 15;
// The decimal whose digits, read as one whole number, are `digits`, with
// `after` of them after the point (at most kExactDecimalDigits in all).
inline double exact_decimal(uint64_t digits, int after, bool negative) {
    constexpr double kTens[kExactDecimalDigits + 1] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double q = static_cast<double>(digits) / kTens[after];
    return negative ? -q : q;
}

// Reads one number at the start of `text` after leading blanks (optional
// sign, digits, optional fraction, optional exponent); what follows is ignored.
// `end`, when given, is set to the position just past the number when one
// was read (an E without digits after it is no part of the number).
Parsed object_from_text(std::string_view text, size_t* end = nullptr);

// printf-style formatting of one number with the C locale, whatever the
// process locale says: fmt("%1.4f", 2000.0) == "2000.0000",
// fmt("%d ", 7) == "7 ". The format holds exactly one conversion
// (%f with optional width/precision, %d, %g, %x, %s not allowed).
std::string fmt(std::string_view format, double value);
std::string fmt(std::string_view format, long long value);
inline std::string fmt(std::string_view format, int value) { return fmt(format, static_cast<long long>(value)); }
// The largest whole number not above x, as std::floor gives it (signed
// zeros and all), without a library call for the values a drawing holds:
// the drawing area rounds every record of the path at every repaint.
inline double floor_of(double x) {
    if (x == 0 || !(x > -4.5e15 && x < 4.5e15)) return std::floor(x);
    // Truncated, then one down below zero; no branch on the fraction.
    const double t = static_cast<double>(static_cast<long long>(x));
    return t - static_cast<double>(t > x);
}
// Rounds to a whole number (returned as a double), halves upwards also for
// negative numbers (2.5 -> 3, -2.5 -> -2), tested as x*1000 - floor(x)*1000 >= 500.
inline double round_half_up(double x) {
    if (x == 0) return x;  // keeps the sign of a zero, which f + 0 would not
    const double f = floor_of(x);
    // The fraction is tested in thousandths, as the program always has: this
    // decides the halves of values such as 2.4995 the same way every time.
    return f + static_cast<double>(x * 1000 - f * 1000 >= 500);
}
// round_half_up(x) made an int, for an x whose result fits in one (a pixel
// position): the same result without a branch, so that a loop over many
// points keeps the processor's pipeline full. Truncating to an int is exact
// for every such x.
inline int round_half_up_to_int(double x) {
    const double t = static_cast<double>(static_cast<int>(x));
    const double f = t - static_cast<double>(t > x);
    return static_cast<int>(f + static_cast<double>(x * 1000 - f * 1000 >= 500));
}

// Two numbers in one format ("%d x %d", "Dist:%1.2f Angle:%1.2f").
std::string fmt(std::string_view format, double a, double b);

// Writes what fmt("%1.3f", v) gives at `first` and returns the end, for the
// million coordinates of a long NC program: no allocation, and for the values
// a drawing holds, whole-number digits instead of the general conversion.
// The room up to `last` must hold kFixed3Room characters.
constexpr size_t kFixed3Room = 320;  // "-", 309 digits of the largest double, ".", 3 decimals
char* put_fixed3(char* first, char* last, double v);

}  // namespace platform
