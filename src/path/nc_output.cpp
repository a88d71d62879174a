// NC program writer. Layout of the program (see the README, "NC program layout"):
// header comment, piece/time/angle comments, the opening blocks, a rapid move
// to the first entity's start, then per entity cutting moves through its
// points (and, between entities, a cutting move to the next start), with a
// feed per segment length and dwells at sharp corners of the drawing, and the
// closing blocks. Every move block carries its G word, X and Y; no move block
// repeats the position before it.
#include "path/nc_output.h"

#include "path/buffer.h"
#include "path/prepare.h"
#include "model/drawing.h"
#include "model/geometry.h"
#include "platform/numtext.h"
#include "settings/elements.h"
#include "settings/settings_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace path {
namespace {

constexpr int kOpeningBlocks = 3;
// What the opening adds to the header at most: the three comments (a piece
// count and hours of up to 19 digits, an angle of 0 to 180) and the three
// opening blocks.
constexpr size_t kOpeningRoom = 160;
// The moves are written in parts of this size: blocks the allocator takes
// from the heap and finds again at the next save, where one text of a large
// program would be mapped afresh, and its pages met for the first time, at
// every save.
constexpr size_t kNcPartBytes = size_t(1) << 20;

// Direction change (degrees, 0..180) between two non-zero segment vectors.
double turn_angle(double ax, double ay, double bx, double by) {
    double cross = ax * by - ay * bx;
    double dot = ax * bx + ay * by;
    return std::atan2(std::fabs(cross), dot) * 180.0 / model::piValue;
}

// Room for any block the writer makes: two coordinates of up to 309 digits
// each ("%1.3f" of the largest double), a feed and the words around them.
constexpr size_t kXYRoom = 2 * platform::kFixed3Room + 8;
constexpr size_t kBlockRoom = kXYRoom + 64;

char* put_text(char* p, std::string_view text) {
    return std::copy(text.begin(), text.end(), p);
}

// A move's coordinate words, " X<x> Y<y>"; two moves with the same words are
// the same machine position.
struct XYWords {
    char text[kXYRoom];
    size_t size = 0;

    void set(double x, double y) {
        char* const end = text + kXYRoom;
        char* p = put_text(text, " X");
        p = platform::put_fixed3(p, end, x);
        p = put_text(p, " Y");
        p = platform::put_fixed3(p, end, y);
        size = static_cast<size_t>(p - text);
    }
    bool operator==(const XYWords& o) const {
        return size == o.size && std::memcmp(text, o.text, size) == 0;
    }
};

// The numbered blocks of a program, written into parts of `partBytes` at
// most: each block is put together in a small buffer and appended in one
// piece to the last part, or to a new one when it would not fit.
class Blocks {
public:
    explicit Blocks(size_t partBytes) : partBytes_(partBytes) {}
    std::vector<std::string> parts;
    int number = 0;

    // "N<number> " opens a block; the words follow, the line feed ends it.
    Blocks& open() {
        ++number;
        at_ = put_text(line_, "N");
        at_ = std::to_chars(at_, line_ + kBlockRoom, number).ptr;
        *at_++ = ' ';
        return *this;
    }
    Blocks& word(std::string_view w) {
        at_ = put_text(at_, w);
        return *this;
    }
    Blocks& words(const XYWords& xy) { return word({xy.text, xy.size}); }
    Blocks& whole(long long v) {
        at_ = std::to_chars(at_, line_ + kBlockRoom, v).ptr;
        return *this;
    }
    void close() {
        *at_++ = '\n';
        const size_t size = static_cast<size_t>(at_ - line_);
        if (parts.empty() || parts.back().capacity() - parts.back().size() < size) {
            parts.emplace_back();
            parts.back().reserve(partBytes_);
        }
        parts.back().append(line_, size);
    }
    void line(std::string_view w) { open().word(w).close(); }

private:
    size_t partBytes_;
    char line_[kBlockRoom];
    char* at_ = line_;
};

std::string time_text(double seconds) {
    long long total = std::llround(seconds);
    long long h = total / 3600, m = (total / 60) % 60, s = total % 60;
    // GCC 12 at -O3 warns (-Wrestrict) inside its own inlined string code
    // when a literal is put before a temporary string: nothing overlaps here.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    auto two = [](long long v) { return (v < 10 ? "0" : "") + platform::fmt("%d", v); };
#pragma GCC diagnostic pop
    return platform::fmt("%d", h) + ":" + two(m) + ":" + two(s);
}

}  // namespace

NcSettings current_nc_settings() {
    NcSettings s;
    s.resolutionX = settings::resolutionX;
    s.resolutionY = settings::resolutionY;
    s.straightSpeed = settings::element(settings::kElemStraightSpeed);
    s.curvedSpeed = settings::element(settings::kElemCurvedSpeed);
    s.straightThreshold = settings::element(settings::kElemStraightThreshold);
    s.pauseEnabled = settings::element(settings::kElemPauseEnabled) != 0.0;
    s.pauseMs = settings::element(settings::kElemPauseMs);
    s.pauseTriggerAngle = settings::element(settings::kElemPauseTriggerAngle);
    return s;
}

std::vector<std::string> nc_program_parts(const PathRecord* records, int count, const NcSettings& s,
                                          const std::string& header,
                                          const std::vector<model::XY>& drawingPoints) {
    // The moves are written first, into parts of their own: the comments
    // before them carry the piece count, the cutting time and the sharpest
    // corner of the whole path. The opening then becomes the first part.
    Blocks moves(kNcPartBytes);
    moves.number = kOpeningBlocks;
    int pieces = 0;
    double cutMinutes = 0.0;
    double dwellMs = 0.0;
    double minAngle = 180.0;
    const long long pauseMs = s.pauseMs > 0 ? std::llround(s.pauseMs) : 0;

    // Where record k takes the machine, and where the drawing has that point:
    // the turns are judged on the drawing's millimetres, since points rounded
    // to machine steps turn a fine curve into a staircase of false corners.
    auto machine = [&](int k) {
        return model::XY{records[k].x_steps * s.resolutionX, records[k].y_steps * s.resolutionY};
    };
    auto drawn = [&](int k) {
        return static_cast<size_t>(k) < drawingPoints.size() ? drawingPoints[static_cast<size_t>(k)]
                                                               : machine(k);
    };

    // A cutting move of `length` to (x, y); none when it would not move the
    // machine (the same coordinates as the last move block). The words of the
    // last move and of this one take turns in two buffers.
    XYWords xy[2];
    int last = 0;
    model::XY at{0, 0};
    long long lastFeed = -1;
    auto cut_to = [&](model::XY to, double length, double feed) {
        XYWords& words = xy[last ^ 1];
        words.set(to.x, to.y);
        if (words == xy[last]) return;
        const long long f = std::llround(feed);
        moves.open().word("G01").words(words);
        if (f != lastFeed) {
            moves.word(" F").whole(f);
            lastFeed = f;
        }
        moves.close();
        if (f > 0) cutMinutes += length / static_cast<double>(f);
        last ^= 1;
        at = to;
    };
    auto length_to = [&](model::XY to) { return std::hypot(to.x - at.x, to.y - at.y); };

    int i = 0;
    while (i < count) {
        // One entity: from record i up to the record marked as its last point.
        int end = i;
        while (end < count - 1 && records[end].z_steps != kEntityEndMark) ++end;
        ++pieces;

        if (i == 0) {
            // To the first entity's start at the rapid rate: the tool is not in the foam yet.
            at = machine(0);
            xy[last].set(at.x, at.y);
            moves.open().word("G00").words(xy[last]).close();
        } else {
            // Between two entities the blade or the wire stays in the foam
            // block: the way to the next start is cut, at the straight speed.
            const model::XY start = machine(i);
            cut_to(start, length_to(start), s.straightSpeed);
        }

        bool haveDir = false;
        double dirX = 0, dirY = 0;
        model::XY previous = drawn(i);
        for (int k = i + 1; k <= end; ++k) {
            const model::XY here = drawn(k);
            const double dx = here.x - previous.x, dy = here.y - previous.y;
            if (dx != 0.0 || dy != 0.0) {
                if (haveDir) {
                    const double turn = turn_angle(dirX, dirY, dx, dy);
                    minAngle = std::min(minAngle, 180.0 - turn);
                    if (s.pauseEnabled && pauseMs > 0 && turn > s.pauseTriggerAngle) {
                        moves.open().word("G04 P").whole(pauseMs).close();
                        dwellMs += static_cast<double>(pauseMs);
                    }
                }
                haveDir = true;
                dirX = dx;
                dirY = dy;
            }
            previous = here;
            const model::XY to = machine(k);
            const double len = length_to(to);
            cut_to(to, len, len >= s.straightThreshold ? s.straightSpeed : s.curvedSpeed);
        }
        i = end + 1;
    }
    moves.line("M5");
    moves.line("M30");

    std::string opening;
    opening.reserve(header.size() + kOpeningRoom);
    opening = header;
    if (!opening.empty() && opening.back() != '\n') opening += '\n';
    opening += platform::fmt("( PCS - %d )", pieces) + "\n";
    const double openingDwellMs = 3000.0;
    opening += "( TIME - " + time_text(cutMinutes * 60.0 + (dwellMs + openingDwellMs) / 1000.0) +
               " )\n";
    opening += "( MIN ANGLE:" + platform::fmt("%1.2f ", minAngle) + ")\n";

    // Opening blocks: blade on, let it come up to speed, then the modes
    // (millimetres, absolute coordinates, XY plane). The moves were numbered
    // on from them.
    Blocks open(kOpeningRoom);
    open.line("M03");
    open.line("G04 P3000");
    open.line("G21 G90 G17");
    opening += open.parts.front();
    moves.parts.insert(moves.parts.begin(), std::move(opening));
    return std::move(moves.parts);
}

std::string nc_program_text(const PathRecord* records, int count, const NcSettings& s,
                            const std::string& header, const std::vector<model::XY>& drawingPoints) {
    const std::vector<std::string> parts = nc_program_parts(records, count, s, header, drawingPoints);
    size_t size = 0;
    for (const std::string& part : parts) size += part.size();
    std::string out;
    out.reserve(size);
    for (const std::string& part : parts) out += part;
    return out;
}

std::vector<model::XY> drawing_points_of(const PathRecord* records, int count, const model::Drawing& d,
                                         double resolutionX, double resolutionY) {
    std::vector<model::XY> out;
    out.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k) {
        const PathRecord& r = records[k];
        const size_t e = static_cast<size_t>(r.entity_no) - 1, p = static_cast<size_t>(r.point_no) - 1;
        int sx = 0, sy = 0;
        const bool known = r.entity_no >= 1 && r.point_no >= 1 && e < d.size() && p < d[e].size() &&
                           mm_to_steps(d[e][p].x, resolutionX, sx) && mm_to_steps(d[e][p].y, resolutionY, sy) &&
                           sx == r.x_steps && sy == r.y_steps;
        out.push_back(known ? model::XY{d[e][p].x, d[e][p].y}
                            : model::XY{r.x_steps * resolutionX, r.y_steps * resolutionY});
    }
    return out;
}

std::string nc_feed_refusal(const NcSettings& s) {
    const std::pair<double, const char*> feeds[] = {{s.straightSpeed, "STRAIGHT cutting speed [mm/min]"},
                                                    {s.curvedSpeed, "CURVED cutting speed [mm/min]"}};
    for (const auto& [speed, caption] : feeds) {
        // F is written as a whole number: below half a millimetre a minute it reads F0.
        if (std::isfinite(speed) && std::llround(speed) > 0) continue;
        return "NO NC PROGRAM WITHOUT A FEED\n\n\"" + std::string(caption) + "\" is " +
               platform::fmt("%g", speed) +
               ": the machine would not cut.\n\nEnter a speed of at least 1 in the settings window.";
    }
    return "";
}

std::string incomplete_path_question(long long leftOut) {
    return "THE CUTTING PATH IS INCOMPLETE\n\n" + platform::fmt("%d", leftOut) +
           " points of the drawing are not in it: the NC program would end before the drawing does."
           "\n\nWrite it anyway ?";
}

std::vector<std::string> current_nc_program() {
    const std::string header = ncHeaderLine.empty() ? std::string(kNcHeaderText) : ncHeaderLine;
    const NcSettings settings = current_nc_settings();
    return nc_program_parts(masterBufferAddr, masterRecordCount, settings, header,
                           drawing_points_of(masterBufferAddr, masterRecordCount, model::drawing,
                                             settings.resolutionX, settings.resolutionY));
}

}  // namespace path
