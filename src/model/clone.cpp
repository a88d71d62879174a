#include "model/clone.h"

#include "model/curves.h"
#include "model/queries.h"

#include <algorithm>
#include <cstddef>

namespace model {

namespace {

bool connected(CloneKind kind) { return kind == CloneKind::kRight || kind == CloneKind::kUp; }
bool rightward(CloneKind kind) { return kind == CloneKind::kRight || kind == CloneKind::kRightNc; }

Entity* selected_entity() {
    if (selectedIndex < 1 || selectedIndex > static_cast<int>(drawing.size())) return nullptr;
    return &drawing[static_cast<std::size_t>(selectedIndex - 1)];
}

// The last entity in cutting order with a marked point, or nullptr.
const Entity* last_marked_entity() {
    for (auto e = drawing.rbegin(); e != drawing.rend(); ++e)
        for (const auto& p : *e)
            if (p.selected == 1) return &*e;
    return nullptr;
}

// The last marked entity as a step copies it. A right connected step of an
// open entity whose ends lie at the same height leaves out its first point:
// the cut runs on from the previous part's end straight into the copy.
Entity marked_source(CloneKind kind) {
    const Entity* e = last_marked_entity();
    if (e == nullptr) return {};
    Entity src = *e;
    if (kind == CloneKind::kRight && selectedClosed == 0 && src.size() >= 2 && src.front().y == src.back().y)
        src.erase(src.begin());
    return src;
}

}  // namespace

Entity clone_source(CloneKind kind) {
    if (connected(kind) && selected_entity() == nullptr) return {};
    return cloneBuffer.empty() ? marked_source(kind) : cloneBuffer;
}

long long clone_result_points(CloneKind kind, long long count) {
    long long n = 0;
    for (const auto& e : drawing) n += static_cast<long long>(e.size());
    if (count < 1) return n;
    const Entity source = clone_source(kind);
    long long per = static_cast<long long>(source.size());
    if (per == 0) return n;
    if (kind == CloneKind::kRight && selectedClosed == 1) per += 2;
    if (kind == CloneKind::kUp) per += 3;
    // Past the capacity the exact number does not matter; it must not overflow.
    return n + std::min(count, kMaxCurvePoints + 1) * per;
}

CloneReport clone_steps(CloneKind kind, double space, int count) {
    CloneReport report;
    if (count < 1) return report;
    if (connected(kind) && selected_entity() == nullptr) return report;
    if (clone_result_points(kind, count) > kMaxCurvePoints) return report;
    // Every step after the first takes the same source: the buffer filled by
    // the first one, or (CLONE UP NC, which never fills it) the same marked
    // entity, as its copies come out unmarked.
    const bool fromBuffer = !cloneBuffer.empty();
    const Entity source = fromBuffer ? cloneBuffer : marked_source(kind);
    if (source.empty()) return report;
    if (!fromBuffer) cloneEndX = source.back().x;
    if (connected(kind)) {
        Entity& sel = *selected_entity();
        sel.reserve(sel.size() + static_cast<std::size_t>(count) * (source.size() + 3));
    } else {
        drawing.reserve(drawing.size() + static_cast<std::size_t>(count));
    }
    for (int step = 0; step < count; ++step) {
        const bool bufferAtStart = !cloneBuffer.empty();
        if (bufferAtStart) {
            report.bufferStatus = true;
            report.bufferEntityNo = kind == CloneKind::kUp ? selectedIndex : newEntityNo;
        }
        if (kind != CloneKind::kUpNc && !bufferAtStart) cloneBuffer = source;
        if (kind == CloneKind::kRight) {
            report.bufferStatus = true;
            report.bufferEntityNo = newEntityNo;
        }
        const double dx = rightward(kind) ? objectWidth + space : 0.0;
        const double dy = rightward(kind) ? 0.0 : objectHeight + space;
        const XY first{source.front().x + dx, source.front().y + dy};
        double copyMinX = 100000, copyMinY = 100000;
        if (connected(kind)) {
            Entity& sel = *selected_entity();
            auto link = [&](double x, double y) { sel.push_back(PointRow{selectedIndex, 0, x, y, 0, 0, 1}); };
            if (kind == CloneKind::kRight && selectedClosed == 1) {
                link(cloneEndX, boundsMinY - space / 2);
                link(first.x, boundsMinY - space / 2);
            } else if (kind == CloneKind::kUp) {
                link(cloneEndX, boundsMinY);
                link(boundsMinX, boundsMinY);
                link(boundsMinX, first.y);
            }
            for (PointRow p : source) {
                p.entity_no = selectedIndex;
                p.x += dx;
                p.y += dy;
                copyMinX = std::min(copyMinX, p.x);
                copyMinY = std::min(copyMinY, p.y);
                sel.push_back(p);
            }
        } else {
            count_entities();
            const int no = entityCount + 1;
            Entity copy = source;
            int k = 0;
            for (auto& p : copy) {
                p.entity_no = no;
                p.point_no = ++k;
                p.x += dx;
                p.y += dy;
                if (kind == CloneKind::kUpNc) p.selected = 0;
            }
            if (kind == CloneKind::kUpNc) newEntityNo = no;
            drawing.push_back(std::move(copy));
            if (kind == CloneKind::kRightNc) {
                // The selected entity loses its marks (the copies keep theirs).
                if (Entity* sel = selected_entity())
                    for (auto& p : *sel) p.selected = 0;
            }
        }
        cloneEndX = source.back().x + dx;
        if (rightward(kind))
            objectWidth += boundsWidth + space;
        else
            objectHeight += boundsHeight + space;
        if (kind == CloneKind::kUp) {
            boundsMinY = copyMinY;
            boundsMinX = std::min(boundsMinX, copyMinX);
        }
        ++report.copies;
    }
    if (connected(kind)) {
        // Numbered and unmarked once at the end: the same as after every step.
        Entity& sel = *selected_entity();
        int k = 0;
        for (auto& p : sel) {
            p.point_no = ++k;
            p.selected = 0;
        }
        lastEditedEntity = sel;
        measure_new_size();
    }
    return report;
}

CloneReport clone_right_step(double space) { return clone_steps(CloneKind::kRight, space, 1); }
CloneReport clone_right_nc_step(double space) { return clone_steps(CloneKind::kRightNc, space, 1); }
CloneReport clone_up_step(double space) { return clone_steps(CloneKind::kUp, space, 1); }
CloneReport clone_up_nc_step(double space) { return clone_steps(CloneKind::kUpNc, space, 1); }

std::string clone_count_refusal(long long count, long long points) {
    std::string need = points > kMaxCurvePoints ? "more than " + std::to_string(kMaxCurvePoints)
                                                : std::to_string(points);
    return "TOO MANY COPIES\n\n" + std::to_string(count) + " copies would make a drawing of " + need +
           " points; the cutting path holds at most " + std::to_string(kMaxCurvePoints) +
           ".\nLower the 'Pcs' number.";
}

}  // namespace model
