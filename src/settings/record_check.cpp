// Which values of the settings record the program can use. Every value must
// survive the file (EXIT writes it back); beyond that each element has the
// range its meaning allows, in one table that the file reader and the entry
// fields both check against:
// - a cutting speed must make the machine move, a pause or a length cannot
//   be negative, an angle between two directions lies within a half turn;
// - the view, the grid, the snap, the foam block and the curve step must lie
//   where the drawing area and the curve routines can work with them;
// - a choice (the machine type, the scale precision and mode) and a count
//   (major grid lines) are whole numbers within their list;
// - the switches need no check (the program takes their whole part), and
//   the elements nothing reads may hold any value the file can.
#include "settings/elements.h"
#include "settings/settings.h"

#include "platform/numtext.h"

#include <cmath>

namespace settings {

namespace {

// A foam block, grid or snap larger than this (100 m) is no foam block: its
// frame, at the largest zoom, would lie far outside any pixel the screen can hold.
constexpr double kLargestBlockMm = 100000;
// The grid's smallest spacing: below it no zoom shows two lines two pixels apart.
constexpr double kSmallestGridMm = 0.01;
// The drawing area holds every pixel position within this many pixels of the
// screen; an origin beyond it would put the drawing where no pixel lies.
constexpr double kFarthestOriginPx = 1e9;
// A cutting speed is written into the NC program as a whole feed: below
// 1 mm/min it would read F0, and the machine would not move.
constexpr double kSlowestSpeed = 1;
// The curve routines step round a circle by the curve angle: a step too
// small to move the angle on would never end, and one a little larger would
// ask for hundreds of millions of points. A hundredth of a degree (36,000
// points a circle) is far finer than any blade can follow; a step of more
// than a full turn is no step.
constexpr double kMinCurveAngle = 0.01;
constexpr double kFullTurn = 360;
// The turn between two directions of the cutting path lies within a half turn.
constexpr double kHalfTurn = 180;
// Above this nothing fits the file anyway.
constexpr double kNoLimit = 1e9;

// What a range asks of a value.
enum class Kind {
    Any,       // read by nothing, or a position: any value the file holds
    Switch,    // on or off: the program takes the whole part, any value goes
    Range,     // lo <= v <= hi
    AboveLo,   // lo < v <= hi: lo itself means nothing
    Whole,     // a whole number, lo <= v <= hi
};

struct ElementRange {
    int first, last;   // the elements (1-based) it covers
    Kind kind;
    double lo, hi;
    const char* name;  // the caption the operator knows it by, for the notice
};

// Every element of the record, in order.
constexpr ElementRange kRanges[] = {
    {1, 4, Kind::Any, 0, 0, nullptr},                      // no effect
    {5, 8, Kind::Any, 0, 0, nullptr},                      // machine positions, either side of 0
    {9, 13, Kind::Any, 0, 0, nullptr},                     // no effect
    {14, 14, Kind::Range, kSlowestSpeed, kNoLimit, "STRAIGHT cutting speed [mm/min]"},
    {15, 15, Kind::Range, kSlowestSpeed, kNoLimit, "CURVED cutting speed [mm/min]"},
    {16, 16, Kind::Range, kSlowestSpeed, kNoLimit, "HEAD rotation speed [mm/min]"},
    // 0 cuts every move at the straight speed.
    {17, 17, Kind::Range, 0, kNoLimit, "STRAIGHT speed threshold [mm]"},
    {18, 18, Kind::Range, 0, kHalfTurn, "INTERPOLATION limit degree [deg]"},
    {19, 20, Kind::Switch, 0, 0, nullptr},                 // end-point snap, pause on
    {21, 21, Kind::Range, 0, kNoLimit, "Pause (mSec)"},
    {22, 22, Kind::Range, 0, kHalfTurn, "Angle to trigger pause insertion"},
    {23, 23, Kind::Whole, 1, 3, "SCALE precision"},
    {24, 24, Kind::Whole, 1, 3, "SCALE mode"},
    {25, 25, Kind::Switch, 0, 0, nullptr},                 // orthogonal drawing
    {26, 26, Kind::AboveLo, 0, kNoLimit, "Fillet Radius"},
    {27, 39, Kind::Any, 0, 0, nullptr},                    // no effect
    // The wheel stops at about 201 pixels per millimetre, but fitting the
    // view to a small drawing (F4) goes far beyond; the drawing area holds
    // its pixels at any zoom, and every start resets the view anyway.
    {40, 40, Kind::AboveLo, 0, kNoLimit, "zoom"},
    {41, 41, Kind::Switch, 0, 0, nullptr},                 // the F7 flag
    {42, 49, Kind::Any, 0, 0, nullptr},                    // no effect
    {50, 50, Kind::Range, kMinCurveAngle, kFullTurn, "Curve angle"},
    {51, 51, Kind::Whole, 1, 4, "Machine type"},
    {52, 52, Kind::Range, -kFarthestOriginPx, kFarthestOriginPx, "view origin X"},
    {53, 53, Kind::Range, -kFarthestOriginPx, kFarthestOriginPx, "view origin Y"},
    {54, 54, Kind::Switch, 0, 0, nullptr},                 // grid shown
    {55, 55, Kind::Range, kSmallestGridMm, kLargestBlockMm, "Grid spacing"},
    {56, 56, Kind::Whole, 1, kLargestBlockMm, "Major lines every"},
    {57, 57, Kind::Switch, 0, 0, nullptr},                 // grid snap
    {58, 58, Kind::AboveLo, 0, kLargestBlockMm, "ACTUAL SNAP SIZE"},
    {59, 88, Kind::Any, 0, 0, nullptr},                    // no effect
    {89, 89, Kind::Range, -kLargestBlockMm, kLargestBlockMm, "Start position"},
    {90, 90, Kind::AboveLo, 0, kLargestBlockMm, "Length X"},
    {91, 91, Kind::AboveLo, 0, kLargestBlockMm, "Height Y"},
    {92, 92, Kind::Switch, 0, 0, nullptr},                 // block frame shown at load
};

// Each element has exactly one row.
constexpr bool covers_each_element_once() {
    int next = 1;
    for (const ElementRange& r : kRanges) {
        if (r.first != next || r.last < r.first) return false;
        next = r.last + 1;
    }
    return next == kRecordSize + 1;
}
static_assert(covers_each_element_once());

const ElementRange* range_of(int element) {
    for (const ElementRange& r : kRanges)
        if (element >= r.first && element <= r.last) return &r;
    return nullptr;
}

bool within(const ElementRange& r, double v) {
    switch (r.kind) {
    case Kind::Any:
    case Kind::Switch: return true;
    case Kind::Range: return v >= r.lo && v <= r.hi;
    case Kind::AboveLo: return v > r.lo && v <= r.hi;
    case Kind::Whole: return v == std::trunc(v) && v >= r.lo && v <= r.hi;
    }
    return false;
}

}  // namespace

bool usable_element(int element, double v) {
    const std::optional<double> written = as_written(v);
    if (!written) return false;
    const ElementRange* r = range_of(element);
    if (!r) return true;  // beyond the record: read by nothing
    // Usable now and after EXIT: the file keeps four decimals, so a value
    // that only its rounding puts outside (a length of 0.00004) is refused too.
    return within(*r, v) && within(*r, *written);
}

bool usable_curve_angle(double degrees) { return usable_element(kElemCurveAngle, degrees); }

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
        const ElementRange* range = range_of(r.element);
        if (range && range->name) text += std::string(" ") + range->name;
        text += ": " + (std::isfinite(r.value) ? platform::fmt("%1.4f", r.value) : std::string("?"));
    }
    text += "\n" + kUnusableFileEnd;
    return text;
}

}  // namespace settings
