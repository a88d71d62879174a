#include "path/buffer.h"

#include "model/assemble.h"
#include "model/drawing.h"
#include "path/interpolate.h"
#include "path/prepare.h"
#include "platform/numtext.h"
#include "settings/settings_state.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <unistd.h>

namespace path {

namespace {

enum Fault { kNone = 0, kFull = 1, kOutOfRange = 2, kNoMemory = 3 };

// Whole degrees of a stored direction, truncated toward zero.
int32_t whole_degrees(double direction_div10) {
    const double d = std::trunc(direction_div10 * 10);
    if (!std::isfinite(d)) return 0;
    if (d > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (d < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

long long drawing_points() {
    long long n = 0;
    for (const model::Entity& e : model::drawing) n += static_cast<long long>(e.size());
    return n;
}

// The notice of a rebuild that stopped early. A drawing that stays too large,
// or keeps a point without a machine position, is told once per new reason,
// not again at every selection change or keyboard move of the same drawing.
// A rebuild without memory for the block is told every time: the drawing is
// then not shown at all, and nothing but the box says why.
std::optional<platform::Message> report(int fault, const model::PointRow* at) {
    if (fault == bufferFault && fault != kNoMemory) return std::nullopt;
    bufferFault = fault;
    if (fault == kFull) {
        return platform::Message{
            "THE DRAWING HAS MORE POINTS THAN THE CUTTING PATH CAN HOLD\n\nOnly the first " +
                platform::fmt("%d", kMaxRecords) + " points are shown, simulated and written out.",
            "ATTENTION", platform::kStyleNotice};
    }
    if (fault == kOutOfRange && at) {
        return platform::Message{
            "POINT OUT OF RANGE: entity " + platform::fmt("%d", at->entity_no) + ", point " +
                platform::fmt("%d", at->point_no) +
                " has no valid machine position.\n\nThe cutting path ends before this point.",
            "ATTENTION", platform::kStyleNotice};
    }
    if (fault == kNoMemory)
        return platform::Message{"NOT ENOUGH MEMORY FOR THE CUTTING PATH", "Error ", platform::kStyleError};
    return std::nullopt;
}

}  // namespace

namespace {

// mm_to_steps, made part of the loops that call it for every point.
[[gnu::always_inline]] inline bool to_steps(double mm, double resolution, int& steps) {
    const double q = mm / resolution;
    // Beyond 1e12 the rounding's own arithmetic loses its precision; such a
    // value is far outside 32 bits anyway.
    if (!std::isfinite(q) || std::fabs(q) > 1e12) return false;
    const long long r = model::round_half_up(q);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return false;
    steps = static_cast<int>(r);
    return true;
}

}  // namespace

// to_steps and whole_degrees for the records of a rebuild. The values a
// drawing holds lie well inside 32 bits, where the rounding and the
// truncation need no branch; anything else takes the general way.
constexpr double kWellInside32Bits = 2147483000.0;

[[gnu::always_inline]] inline bool record_steps(double mm, double resolution, int& steps) {
    const double q = mm / resolution;
    if (std::fabs(q) < kWellInside32Bits) {
        steps = platform::round_half_up_to_int(q);
        return true;
    }
    return to_steps(mm, resolution, steps);
}

[[gnu::always_inline]] inline int32_t record_degrees(double direction_div10) {
    const double d = direction_div10 * 10;
    if (std::fabs(d) < kWellInside32Bits) return static_cast<int32_t>(d);
    return whole_degrees(direction_div10);
}

bool mm_to_steps(double mm, double resolution, int& steps) { return to_steps(mm, resolution, steps); }

bool has_machine_position(double x, double y) {
    int steps = 0;
    return to_steps(x, settings::resolutionX, steps) && to_steps(y, settings::resolutionY, steps);
}

std::optional<platform::Message> rebuild_buffer() {
    ++bufferGeneration;
    // The block is allocated once and reused by every later rebuild.
    if (!masterBufferAddr) masterBufferAddr = new (std::nothrow) PathRecord[kMaxRecords];
    masterRecordCount = 0;
    masterDrawCount = 0;
    masterBytePos = 0;
    if (!masterBufferAddr) {
        bufferLeftOut = drawing_points();
        return report(kNoMemory, nullptr);
    }

    const double rx = settings::resolutionX, ry = settings::resolutionY;
    int fault = kNone;
    const model::PointRow* faultPoint = nullptr;
    int count = 0;
    for (const model::Entity& e : model::drawing) {
        // The records of this entity that fit, written where they belong.
        const std::size_t n = e.size();
        const auto room = static_cast<std::size_t>(kMaxRecords - count);
        const std::size_t fits = n < room ? n : room;
        PathRecord* const out = masterBufferAddr + count;
        std::size_t j = 0;
        for (; j < fits; ++j) {
            const model::PointRow& p = e[j];
            PathRecord& r = out[j];
            if (!record_steps(p.x, rx, r.x_steps) || !record_steps(p.y, ry, r.y_steps)) {
                fault = kOutOfRange;
                faultPoint = &p;
                break;
            }
            r.entity_no = p.entity_no;
            r.point_no = p.point_no;
            r.z_steps = 0;
            r.direction = record_degrees(p.direction_div10);
            r.flag = p.selected;
        }
        count += static_cast<int>(j);
        if (fault != kNone) break;
        if (j < n) {
            fault = kFull;
            break;
        }
        if (n > 0) out[n - 1].z_steps = kEntityEndMark;
    }
    masterRecordCount = count;
    masterDrawCount = count;
    masterBytePos = static_cast<long long>(count) * static_cast<long long>(sizeof(PathRecord));
    bufferLeftOut = fault == kNone ? 0 : drawing_points() - count;
    return report(fault, faultPoint);
}

bool clear_path_buffer() {
    const bool cleared = masterRecordCount > 0;
    if (cleared) {
        ++bufferGeneration;
        masterRecordCount = 0;
        masterDrawCount = 0;
        runRecordIndex = 0;
        model::drawing.clear();
        model::workEntity.clear();
        model::workDrawing.clear();
        model::importPieces = {};
        if (importFileHandle > 0) {
            ::close(importFileHandle);
            // Forget the closed descriptor so that a later clear cannot close
            // a file that has since been given the same number.
            importFileHandle = 0;
        }
        settings::machinePosX = 0;
        settings::machinePosY = 0;
    }
    runRecordIndex = 0;
    forget_buffer_fault();
    return cleared;
}

void forget_buffer_fault() {
    bufferFault = 0;
    bufferLeftOut = 0;
}

void reset_drawing_and_path_state() {
    model::reset_drawing_state();
    ncHeaderLine.clear();
    pathLastStepRight = 0;
}

void reset_run_counters() {
    if (masterRecordCount <= 0) return;
    runRecordIndex = 0;
    settings::machinePosX = 0;
    settings::machinePosY = 0;
}

void reset_path_state() {
    KELVOR_RESET_STATE(KELVOR_PATH_STATE)
    reset_step_tables();
}

}  // namespace path
