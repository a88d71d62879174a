// Which values of the settings record the program can use: every value must
// survive the file (EXIT writes it back); the view and the curve routines
// need their elements within the range they can work with; a cutting speed
// must make the machine move and a pause cannot be negative; a choice (the
// machine type, the scale precision and mode) must be one of its values. The
// switches need no check: the program takes their whole part.
#include "settings/elements.h"
#include "settings/settings.h"

#include "platform/numtext.h"

#include <cmath>

namespace settings {

namespace {

// A foam block or grid larger than this (100 m) is no foam block: its frame,
// at the largest zoom, would lie far outside any pixel the screen can hold.
constexpr double kLargestBlockMm = 100000;
// The grid's smallest spacing: below it no zoom shows two lines two pixels apart.
constexpr double kSmallestGridMm = 0.01;
// The largest zoom the wheel reaches is about 201 pixels per millimetre.
constexpr double kLargestViewScale = 250;
// A cutting speed is written into the NC program as a whole feed: below
// 1 mm/min it would read F0, and the machine would not move.
constexpr double kSlowestSpeed = 1;
// Above this nothing fits the file anyway.
constexpr double kNoUpperLimit = 1e9;

struct Range {
    int element;
    double lo, hi;
    bool aboveLo;      // lo itself is not usable
    bool whole;        // a choice: only whole numbers
    const char* name;  // the caption the operator knows it by
};

const Range kRanges[] = {
    {kElemViewScale, 0, kLargestViewScale, true, false, "zoom"},
    {kElemGridSpacing, kSmallestGridMm, kLargestBlockMm, false, false, "Grid spacing"},
    {kElemGridMajorEvery, 1, kLargestBlockMm, false, false, "Major lines every"},
    {kElemBlockStart, -kLargestBlockMm, kLargestBlockMm, false, false, "Start position"},
    {kElemBlockLengthX, 0, kLargestBlockMm, true, false, "Length X"},
    {kElemBlockHeightY, 0, kLargestBlockMm, true, false, "Height Y"},
    {kElemStraightSpeed, kSlowestSpeed, kNoUpperLimit, false, false, "STRAIGHT cutting speed [mm/min]"},
    {kElemCurvedSpeed, kSlowestSpeed, kNoUpperLimit, false, false, "CURVED cutting speed [mm/min]"},
    {kElemHeadRotationSpeed, kSlowestSpeed, kNoUpperLimit, false, false, "HEAD rotation speed [mm/min]"},
    {kElemPauseMs, 0, kNoUpperLimit, false, false, "Pause (mSec)"},
    {kElemMachineType, 1, 4, false, true, "Machine type"},
    {kElemScalePrecision, 1, 3, false, true, "SCALE precision"},
    {kElemScaleMode, 1, 3, false, true, "SCALE mode"},
};

const Range* range_of(int element) {
    for (const Range& r : kRanges)
        if (r.element == element) return &r;
    return nullptr;
}

}  // namespace

bool usable_element(int element, double v) {
    if (!fits_config_file(v)) return false;
    if (element == kElemCurveAngle) return usable_curve_angle(v);
    const Range* r = range_of(element);
    if (!r) return true;
    if (r->whole && v != std::trunc(v)) return false;
    return (r->aboveLo ? v > r->lo : v >= r->lo) && v <= r->hi;
}

std::vector<ReplacedElement> replace_unusable(ConfigRecord& record) {
    ConfigRecord defaults;
    parse_config_line(defaultConfigLine, defaults);
    std::vector<ReplacedElement> replaced;
    for (size_t i = 0; i < record.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        if (usable_element(k, record[i])) continue;
        replaced.push_back({k, record[i]});
        // Elements beyond the default record are read by nothing: 0 keeps them.
        record[i] = i < defaults.size() ? defaults[i] : 0.0;
    }
    return replaced;
}

std::string unusable_settings_text(const std::vector<ReplacedElement>& replaced) {
    std::string text = kUnusableFileText;
    for (const ReplacedElement& r : replaced) {
        text += "\n  " + platform::fmt("%d", r.element);
        if (r.element == kElemCurveAngle) text += " Curve angle";
        else if (const Range* range = range_of(r.element)) text += std::string(" ") + range->name;
        text += ": " + (std::isfinite(r.value) ? platform::fmt("%1.4f", r.value) : std::string("?"));
    }
    text += "\n" + kUnusableFileEnd;
    return text;
}

}  // namespace settings
