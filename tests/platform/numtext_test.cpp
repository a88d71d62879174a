#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using platform::fmt;
using platform::object_from_text;

TEST(ObjectFromText, ReadsTheNumberAtTheStart) {
    struct Case { const char* text; int status; double value; };
    const Case cases[] = {
        {"12.5", 0, 12.5},       {"  -3", 0, -3},         {"12,5", 0, 12},
        {"1e3x", 0, 1000},       {"2.5E-1", 0, 0.25},     {"7e", 0, 7},
        {"+4", 0, 4},            {".5", 0, 0.5},          {"5.", 0, 5},
        {"", -1, 0},             {"   ", -1, 0},          {"abc", 1, 0},
        {"-", 1, 0},             {"/12", 1, 0},           {"2100.000\r\n", 0, 2100},
    };
    for (const auto& c : cases) {
        auto r = object_from_text(c.text);
        EXPECT_EQ(r.status, c.status) << c.text;
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
    }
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
