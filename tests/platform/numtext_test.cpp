#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

using platform::fmt;
using platform::object_from_text;

TEST(ObjectFromText, ReadsTheNumberAtTheStartAndTellsWhereItEnds) {
    // `end`: where the number ends, counted by hand; -1 where none is read.
    struct Case { const char* text; int status; double value; int end; };
    const Case cases[] = {
        {"12.5", 0, 12.5, 4},     {"  -3", 0, -3, 4},       {"12,5", 0, 12, 2},
        {"1e3x", 0, 1000, 3},     {"2.5E-1", 0, 0.25, 6},   {"7e", 0, 7, 1},
        {"+4", 0, 4, 2},          {".5", 0, 0.5, 2},        {"5.", 0, 5, 2},
        {"", -1, 0, -1},          {"   ", -1, 0, -1},       {"abc", 1, 0, -1},
        {"-", 1, 0, -1},          {"/12", 1, 0, -1},        {"2100.000\r\n", 0, 2100, 8},
        {"1.2.3", 0, 1.2, 3},     {"\t1.5E+01Y", 0, 15, 8}, {"3e+", 0, 3, 1},
        {"1e400 ", 0, HUGE_VAL, 5},
    };
    for (const auto& c : cases) {
        size_t end = 99;
        auto r = object_from_text(c.text, &end);
        EXPECT_EQ(r.status, c.status) << c.text;
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(end, c.end < 0 ? 99 : size_t(c.end)) << c.text;
        EXPECT_EQ(object_from_text(c.text).value, r.value) << c.text;
    }
}

TEST(ObjectFromText, ReadsEveryDecimalToTheDoubleTheCLibraryReads) {
    // The C library's strtod under the C locale is the reference: decimals of
    // up to 18 digits with the point anywhere among them or none, signs,
    // leading and trailing zeros, and exponents, so that both the short
    // decimals read at once and the longer ones are compared bit for bit.
    locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    std::mt19937_64 rng(53);
    for (int i = 0; i < 200000; ++i) {
        std::string text = rng() % 3 == 0 ? "-" : rng() % 5 == 0 ? "+" : "";
        const int digits = 1 + static_cast<int>(rng() % 18);
        const int point = static_cast<int>(rng() % (digits + 2));  // digits + 1: no point
        for (int k = 0; k < digits; ++k) {
            if (k == point) text += '.';
            text += static_cast<char>('0' + (rng() % 4 == 0 ? 0 : rng() % 10));
        }
        if (point == digits) text += '.';
        if (rng() % 8 == 0) {
            text += 'e';
            text += std::to_string(static_cast<int>(rng() % 41) - 20);
        }
        const double want = strtod_l(text.c_str(), nullptr, c);
        const platform::Parsed r = object_from_text(text);
        ASSERT_EQ(r.status, 0) << text;
        ASSERT_EQ(std::signbit(r.value), std::signbit(want)) << text;
        ASSERT_EQ(r.value, want) << text;
    }
    freelocale(c);
}

TEST(Fmt, PrintsWithoutTheLocale) {
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(fmt("%1.4f", 2000.0), "2000.0000");
    EXPECT_EQ(fmt("%1.2f mm ", 0.1), "0.10 mm ");
    EXPECT_EQ(fmt("%d ", 600), "600 ");
    EXPECT_EQ(fmt("%d", 7.9), "7");
    EXPECT_EQ(fmt("%d x %d", 1919.0, 1080.0), "1919 x 1080");
    EXPECT_EQ(fmt("%d", -7.9), "-7");
    EXPECT_EQ(fmt("%d", std::nan("")), "0");
    EXPECT_EQ(fmt("%d", 1e300), "9223372036854775807");
    EXPECT_EQ(fmt("Dist:%1.2f Angle:%1.2f", 3.14159, 90.0), "Dist:3.14 Angle:90.00");
    if (old) std::setlocale(LC_NUMERIC, "C");
}

TEST(PutFixed3, WritesWhatPrintfWritesForThreeDecimals) {
    // The C library's "%.3f" is the reference: values a drawing holds
    // (multiples of machine steps), the neighbours of every kind of half
    // (where rounding to even and the product's error matter), every
    // magnitude up to and beyond where whole-number digits stop, negatives,
    // zeros and the values that are no numbers.
    std::vector<double> xs = {0.0, -0.0, 0.0005, -0.0005, 0.0625, 0.1875, -0.3125, 1e-300, -1e-300,
                              1099511627.776, 1099511627.7755, 1e9, 1e12, 1e15, 1e300, -1.7976931348623157e308,
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 rng(34);
    const double resolutions[] = {0.025, 0.01, 0.0625, 0.001, 1.0 / 3, 0.0001, 7.77e-7};
    for (int i = 0; i < 60000; ++i) {
        const long long steps = static_cast<long long>(rng() % 200000001) - 100000000;
        xs.push_back(static_cast<double>(steps) * resolutions[i % 7]);
        const double half = (static_cast<double>(rng() % 2000000001) - 1000000000 + 0.5) / 1000;
        xs.push_back(half);
        xs.push_back(std::nextafter(half, 0.0));
        xs.push_back(std::nextafter(half, 1e300));
        const double scale = std::pow(10.0, static_cast<int>(rng() % 22) - 9);
        xs.push_back((static_cast<double>(rng() % 2000001) - 1000000) * scale / 997);
    }
    for (const double edge : {1099511627.776, 1e9, 4503599627370.496})
        for (double x = edge, k = 0; k < 40; ++k, x = std::nextafter(x, 0.0)) xs.push_back(x);
    char want[400], got[platform::kFixed3Room + 1];
    const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const locale_t old = uselocale(c);
    for (const double x : xs) {
        std::snprintf(want, sizeof want, "%.3f", x);
        char* end = platform::put_fixed3(got, got + platform::kFixed3Room, x);
        EXPECT_EQ(std::string(got, end), want) << std::hexfloat << x;
        if (std::string(got, end) != want) break;
    }
    uselocale(old);
    freelocale(c);
}
