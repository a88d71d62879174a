// FLIP VERTICAL / FLIP HORIZONTAL turn the selected entity over in place;
// MIRROR UP / MIRROR RIGHT append a mirrored, marked copy 3 mm above or to the
// right of it. Each reflection is about a line taken from the entity's own
// extent, so entities of zero width or height and negative coordinates come
// out right.
#include "editor/editor.h"
#include "model/drawing.h"
#include "model/queries.h"
#include "model/undo_stack.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "view/view.h"
#include "editor/tool_support.h"

#include <algorithm>

namespace editor {

namespace {

// Distance from the entity's edge to the mirror line (the copy lies twice as far).
constexpr double kMirrorGap = 1.5;

enum class Reflect { kFlipVertical, kFlipHorizontal, kMirrorUp, kMirrorRight };

struct Extent {
    double minX, maxX, minY, maxY;
};

Extent extent_of(const model::Entity& e) {
    Extent b{e.front().x, e.front().x, e.front().y, e.front().y};
    for (const auto& p : e) {
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

void reflect(Reflect how, const char* refusal) {
    if (selectionActive != 1) {
        platform::message_box(refusal, "Info message", platform::kStyleNotice);
        return;
    }
    model::selection_bounds();
    model::Entity* e = entity_at(selectedIndex);
    if (e == nullptr) return;
    model::push_undo();
    model::workEntity.clear();
    const Extent b = extent_of(*e);
    // The reflection x -> 2c - x (or y -> 2c - y) about the chosen line.
    const bool aboutHorizontal = how == Reflect::kFlipVertical || how == Reflect::kMirrorUp;
    const double c = how == Reflect::kFlipVertical     ? (b.minY + b.maxY) / 2
                     : how == Reflect::kFlipHorizontal ? (b.minX + b.maxX) / 2
                     : how == Reflect::kMirrorUp       ? b.maxY + kMirrorGap
                                                       : b.maxX + kMirrorGap;
    auto image = [&](model::PointRow& p) {
        if (aboutHorizontal)
            p.y = 2 * c - p.y;
        else
            p.x = 2 * c - p.x;
    };
    if (how == Reflect::kFlipVertical || how == Reflect::kFlipHorizontal) {
        for (auto& p : *e) image(p);
        tool::refresh_path();
        return;
    }
    model::count_entities();
    const int no = model::lastEntityIndex + 1;
    int k = 0;
    for (const auto& src : *e) {
        model::PointRow p{no, ++k, src.x, src.y, 0, 0, 1};
        image(p);
        model::workEntity.push_back(p);
    }
    model::drawing.push_back(model::workEntity);
    tool::refresh_path();
}

}  // namespace

void on_Click_but_flip_vert() { reflect(Reflect::kFlipVertical, "Nothing selected to flip"); }
void on_Click_but_flip_hor() { reflect(Reflect::kFlipHorizontal, "Nothing selected to flip"); }
void on_Click_but_mirror_up() { reflect(Reflect::kMirrorUp, "Nothing selected to mirror"); }
void on_Click_but_mirror_rg() { reflect(Reflect::kMirrorRight, "Nothing selected to mirror"); }

}  // namespace editor
